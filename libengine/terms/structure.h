// Inside the library's structure term: the blocks of OldScoreStructure in the order
// it runs them, spread over structure.cpp (cover rolls and spare checkers),
// structure_pointvalue.cpp (the point-value rules) and structure_exposure.cpp (the
// home-board, exposure and closing rules). Everything else calls OldScoreStructure
// (libengine/engine.h).
#pragma once

#include "libengine/words.h"

namespace tessaron::structure {

// Marks in rollTable cells 100..166 the mover's next rolls that cover or make a
// point where the candidate leaves a blot; scoreTerm5 starts at 0 and featCoverRolls
// takes the number of marks. Only for a mover with more than four checkers left.
void CountCoverRolls();
// With no cover roll found: 1 when a point near the home board has spares to bring.
void CoverRollsFallback();
// Stacking on the home points and the spares on the runs of made points ending at
// 24. Only while the mover's run is shorter than six.
void ScoreSpareCheckers();
// The point-value rules: the value of the points the candidate makes or breaks,
// finally 50 x featPointValueGain.
void ScorePointValueRules();
// The home-board rules or the exposure rules, then the closing rules of the term.
void ScoreHomeBoardAndExposureRules();

}  // namespace tessaron::structure
