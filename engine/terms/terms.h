// The contact evaluation terms of a candidate.
#pragma once

#include "engine/words.h"

namespace corvell {

// Structure and safety term: scoreTerm5, featCoverRolls, the rewritten featPointValueGain.
void ScoreStructure();
// Hitting term: scoreTerm2.
void ScoreHitting();
// Back-checker term: scoreTerm6.
void ScoreBackEscape();
// Home-blot exposure judgement: grade (the caller passes 0) and the exposed point.
void JudgeBlotExposure(word& grade, word& point);

}  // namespace corvell
