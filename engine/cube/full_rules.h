// The full rule base of the cube decision: the computer's own double at full
// strength in contact positions. The taker is the positive side of `board`, the
// doubler the negative side. Every rule whose condition holds runs, in order, and
// a later assignment to winChance overwrites an earlier one.
#pragma once

#include "engine/cube/cube.h"

namespace corvell::cube {

// Cube features of the full rule base, written once at its start and read by all
// its blocks. They live in work-array cells the last move search used for other
// things; the decision overwrites them.
// The doubler's blots within 1..6 points above a taker checker on the way from the
// taker's rearmost checker to point 18 (the doubler's home blots while the taker is
// on the bar).
inline word& cubeDirectShotTargets = workArray.a[50];
// The taker's pips still needed to bring its checkers home minus the doubler's.
inline word& cubeHomeDistanceDiff = workArray.a[51];
// -1 plus the doubler's made points between the two rearmost checkers while the
// doubler's rearmost lies below the taker's run; otherwise -1.
inline word& cubeOppPointsAhead = workArray.a[52];
// The doubler's made points on 13 up to its rearmost checker.
inline word& cubeOppPointsAbove12 = workArray.a[53];
// With three or more doubler home points and its run reaching above point 5: the
// points of the six from the run's low end that the doubler occupies (three or more
// checkers in its home board); otherwise 0.
inline word& cubeOppRunPoints = workArray.a[30];
// The doubler's made home points the taker's enter chance stands for (0..6).
inline word cubeOppHomePoints = 0;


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
