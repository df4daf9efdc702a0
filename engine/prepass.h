// Blocks of the candidate pre-pass that are visible outside it (for tests).
#pragma once

#include "engine/words.h"

namespace corvell {

// Keeps the lexicographic best of (scoreTerm1 .. scoreTerm5) in bestTerm1 ..
// bestTerm5: raising a word sets the words after it to -32200, and the following
// words of the same candidate are then compared and raised in turn.
void KeepBestScoreVector();

}  // namespace corvell
