// Working values of the later blocks of the full cube rule base (module-level
// words of the rule base; nothing outside it reads them after the decision).
#pragma once

#include "engine/words.h"

namespace corvell::cube {

// Points from the low end of the doubler's run to his rear checker with spare material.
inline word cubeOppSparePoints = 0;
// The doubler's spare checkers on his unbroken run of points from point 1.
inline word cubeOppLowPointSpares = 0;
// 1 when an exemption keeps a double with the doubler's rear checker held behind a long taker run.
inline word cubeBarExemption = 0;
// Rolls the taker and the doubler need to bring their checkers home and bear them off.
inline word cubeMyRollEstimate = 0;
inline word cubeOppRollEstimate = 0;
// The taker's points below the doubler's highest home-board blot.
inline word cubeMyPointsBelowBlot = 0;

// The taker's rear checker is the last straggler behind the doubler's rear checker.
bool StragglerMark();
// The taker's run of four or more holds the doubler's rear checker.
bool PrimeTest();

}  // namespace corvell::cube
