// The full rule base of the cube decision: the computer's own double at full
// strength in contact positions. The taker is the positive side of `board`, the
// doubler the negative side. Every rule whose condition holds runs, in order, and
// a later assignment to winChance overwrites an earlier one.
#pragma once

#include "engine/cube/cube.h"

namespace corvell::cube {

// The cube features of workArray cells 30 and 50..53, computed once per call.
void computeCubeFeatures();
// The sign of the prelude's estimate, the trapped-checker rule and verifyFlag 0.
void openingRules();
// The doubler holds its 6-point or three home points: groups A to E.
void firstBlock();
// Race-lead and back-checker blocks.
void raceLeadAndBackCheckerBlocks();
// The doubler has a checker on the bar.
void doublerOnBarBlock();
// The taker has at most one checker on the bar: head rules, the run-extension
// flag, the split into the distant or the close branch, and the tail rules.
void takerOffBarBlock();
// The distant branch of the block above (the doubler's rearmost checker far back).
void distantBackCheckerBranch();
// Prime, trap and entry blocks.
void primeTrapAndEntryBlocks();
// Straggler and race-lead blocks.
void stragglerAndRaceLeadBlocks();
// Bar and long-prime blocks.
void barAndLongPrimeBlocks();
// Home race, last outside checker and final blocks.
void homeRaceAndFinalBlocks();

}  // namespace corvell::cube
