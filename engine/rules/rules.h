// The phase rule sets and score combiners: each scores the candidate under
// evaluation into candidateScore and sets evalPath.
#pragma once

#include "engine/words.h"

namespace corvell {

void CombineContactScore();   // evalPath 1..6
void ScoreTrapped();          // 21
void ScoreClosedBoard();      // 60
void ScorePrimeGame();        // 61
void ScoreLateContact();      // 95
void ScoreBearIn();           // 96
void ScoreBearOffContact();   // 97
void ScoreRace();             // 98
void ScoreBearOff();          // 99

}  // namespace corvell
