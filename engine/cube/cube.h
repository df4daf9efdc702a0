// The cube decision: whether the side about to roll doubles, and the answer.
#pragma once

#include <cstdint>

#include "engine/words.h"

namespace corvell {

// Judges a double for the side about to roll (the other side than sideToMove) on
// `board` in its unturned orientation and sets cubeDecision: 0 no double, 1 double
// and the doubled side should drop, 2 double and the doubled side should take.
void DecideCube();

// Working values of the decision. Inside the decision the side with positive
// counts on `board` is the one the analysis calls "my"; with sideToMove 0 the
// negative side doubles, with sideToMove 1 the positive side doubles.
inline word winChance = 0;         // the doubler's winning chance in percent (may leave 0..100)
inline word verifyFlag = 0;        // 99: let the verification rollout decide
inline word cubeOuterPoints = 0;   // positive side's points on 13..18 below its run
inline double rolloutDeadline = 0; // when the verification rollout stops (monotonic seconds)
// Pip counts weighted by the made points still to pass. Summed in 32 bits: behind
// several made points a 16-bit sum would pass 32767 and turn the estimate into nonsense.
inline std::int32_t cubeMyWeightedPips = 0;
inline std::int32_t cubeOppWeightedPips = 0;
inline word cubeOppOutsideCheckers = 0;  // in a race: the negative side's checkers outside its home

// The rule blocks the frame chooses among (each sets winChance and verifyFlag).
void CubeRaceBlock();
void CubeContactPrelude();
void CubePersonDoubleRules();
void CubeReducedRules();
// The full rule base for the computer's own double at full strength.
void CubeFullRuleBase();

}  // namespace corvell
