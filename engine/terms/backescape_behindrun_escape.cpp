// Back-checker term, block behind the opponent's run, last rules: the escape
// of a rearmost checker that still stands below the run but less than six points
// below its top (how it can jump the run next turn, the opponent points in the
// way, anchors, point 7, the shots); otherwise, with a poor escape chance, the
// first point below the run the candidate newly occupies and an opponent blot
// above it; then the opponent's four-point run.
#include "engine/terms/backescape.h"

#include <algorithm>

namespace corvell::backescape {
namespace {

// One trapped checker with a fair race, or its other arm: the jump over the run.
void poorEscapeOneTrappedRules() {
    // The else arm also catches a single trapped checker whose race lead is −10 or worse.
    if (featMyTrappedBefore == 1 && raceLead > -10) {
        // The else arm is taken once the furthest candidate reaches the run's bottom or B(12) is 3
        // or more.
        if (maxMyBack < oppPrimeLow && B(12) < 3) {
            if (featShots < 11) {
                if (myBackOutsideBefore > 11 && raceLead > 0) {
                    scoreTerm6 += 400;
                    // When every test in this block holds, lines here stack to 5400.
                    if (oppBackBefore == 25) scoreTerm6 += 1000;
                }
                // Does not depend on the race test above. It only needs fewer than 11 shots and
                // exactly two checkers outside home.
                if (featMyCheckersOutsideHomeBefore == 2) scoreTerm6 += 4000;
            }
        } else {
            // Both bonuses below need W six points above the rearmost checker's new spot to be −1
            // or higher.
            if (W(featMyBack + 6) > -1) {
                if (oppBackBefore < myPrimeLow || oppPrimeLength == 5) scoreTerm6 += 1000;
                // Example: with minShotsReleasing at 12 this adds 1240.
                if (W(myPrimeHigh + 1) < -1 && maxHitsOutsideHome == 0) scoreTerm6 += 20 * minShotsReleasing + 1000;
            }
        }
    } else {
        // The hit count outside home must equal how much the opponent's trapped count grew, for
        // instance both zero.
        if (oppPrimeLength > 3 && maxTrappedReleased == 0 && featOppBack > myPrimeHigh && B(myBackBefore) > 1 &&
            maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore) {
            if (W(oppPrimeLow - 1) > 1) scoreTerm6 += 1400;
            if (featHits > 0) scoreTerm6 += 800;
        }
    }
}

// A poor escape chance: the opponent points near the rearmost checker, and the
// jump over the run.
void poorEscapeRules(SecondBranchLocals& L) {
    // Counts the points where W is below −1, over seven points: the starting point and the six
    // above it.
    int count = 0;
    for (int p = myBackBefore; p <= myBackBefore + 6; ++p) {
        if (W(p) < -1) ++count;
    }
    // The count stays in auxWord. twoTrappedAnchorWeightRules later uses it as its weight when
    // none of its own assignments replace it.
    L.auxWord = static_cast<word>(count);
    // Only five or more such points out of the seven earn the 300.
    if (L.auxWord > 4) scoreTerm6 += 300;
    if (oppPrimeLength > 2 && oppBackOutsideBefore > 12 && myBackOutsideBefore < oppBackBefore) {
        // Runs before the next line, and both sit behind the same gate.
        poorEscapeOneTrappedRules();
        // With oppHomeHitFlag at 0 this adds 200; at 1 it adds 100.
        if (featMyTrappedBefore == 1 && W(oppPrimeLow - 2) < -1) scoreTerm6 += 200 - 100 * oppHomeHitFlag;
    }
    // Any one of the three alternatives is enough.
    if (B(myBackBefore) > 1 || (raceLead > -30 && featOppTrappedBefore == 0) ||
        (minShotsHitOne > 10 && oppBackBefore == 25)) {
        scoreTerm6 += 100;
        // die2 > die1 compares the two dice as stored.
        if (B(featMyBack) < 2 || die2 > die1) scoreTerm6 += 100;
    }
}

// Two trapped at the start, no anchor given up and nothing to hit: the weight
// of the anchors when the rearmost checkers move up.
void twoTrappedAnchorWeightRules(SecondBranchLocals& L) {
    // Everything except the final +30 needs no trapped checker released.
    if (maxTrappedReleased == 0) {
        if ((myPrimeLength > 4 || maxPrimeLength < 5) && featShots < 20 && featPointValueGain > -2) {
            if (featMyBack == maxMyBack && B(featMyBack) < 2) {
                if (featMyAnchors == 1 && oppBackBefore == 25 && die2 < 4 && featMyBack < oppPrimeLow - 1 &&
                    die2 > die1)
                    scoreTerm6 -= 2000;
                if (featMyBackPastPrime == myPrimeLow) scoreTerm6 += 200;
                // Each anchor gained costs 100 and each anchor lost earns 100, for example 1→2
                // gives −100.
                scoreTerm6 -= 100 * (featMyAnchors - featMyAnchorsBefore);
            }
            // Example: with B(12) at 3 this adds 200. With B(12) above 5 it turns negative.
            scoreTerm6 += 500 - 100 * B(12);
            if (featOppTrapped < 4 && maxMyBack > myBackBefore + 1 &&
                (W(12) > 1 || (featShots < 11 && B(12) == 2))) {
                // Replaces the count from poorEscapeRules. The 700 drops to 100 when the raised
                // run top exceeds myPrimeHigh by two or more.
                L.auxWord = 700;
                if (maxRaisedPrimeHigh - myPrimeHigh > 1) L.auxWord = 100;
            }
            // Later assignments win: this overrides the line above, and the next line can zero
            // both.
            if (featMyBack == die2 + myBackBefore && B(featMyBack - die1) == 1) L.auxWord = 1000;
            if (featMyBack < 3 && myEnterChance > 75) L.auxWord = 0;
            if (maxMyBack > featMyBack || myEnterChance == 97)
                scoreTerm6 -= 400 * featMyAnchorsBefore + 450 * featBlotsBelowOppBack;
            // Example: anchors going 1→2 with weight 700 give 2100. With no assignment above, the
            // weight is the poorEscapeRules count or the 0 set at entry.
            scoreTerm6 += (featMyAnchorsBefore + featMyAnchors) * L.auxWord;
        }
        // Lies outside the long condition, so it only needs nothing released and the rearmost
        // outside checker past 12.
        if (myBackOutsideBefore > 12) scoreTerm6 += 500;
    }
    // Added whenever this function is called, released or not.
    scoreTerm6 += 30;
}

// One checker left trapped: point 12, the opponent on the bar, the mover's run.
void oneLeftTrappedRules() {
    // The else arm nets only 10 when W(25) is below −1.
    if (B(12) < 2) {
        if ((maxHitsOutsideHome == 0 || (oppPrimeLength > 3 && B(0) > 0)) && myEscapeChance < 20) {
            if (W(25) < 0 && featShots < 11) {
                if (maxMyBack < oppPrimeHigh && (featMyTrappedBefore > 1 || featHomePointsGained == maxHomePointsGained)) {
                    scoreTerm6 += 1500;
                    // The two bonuses above stack to 3000 with a run longer than three.
                    if (oppPrimeLength > 3) scoreTerm6 += 1500;
                }
                // Independent of the run test two lines up; it only needs fewer home blots than
                // before.
                if (myHomeBlots < myHomeBlotsBefore) scoreTerm6 += 1600;
            }
            if ((raceLead > 20 || featOppTrapped > 1) && maxMyBack < oppPrimeLow &&
                featMyBackPastPrime > featOppBackOutfield) {
                if (featMyCheckersOutsideHomeBefore == 1) scoreTerm6 += 2000;
                // The two bonuses can stack to 4400.
                if (myPrimeLength == maxPrimeLength) scoreTerm6 += 2400;
            }
        }
        scoreTerm6 += 10;
        // Example: a rearmost checker on 4 adds 80.
        if (oppPrimeLength > 3) scoreTerm6 += 20 * featMyBack;
    } else {
        scoreTerm6 += 50;
        if (W(25) < -1) scoreTerm6 -= 40;
    }
    // Applies in both arms: the trapped counts of the two sides sum to one and the furthest
    // candidate clears the run's top.
    if (featOppTrappedBefore + featMyTrappedBefore == 1 && maxMyBack > oppPrimeHigh && featMyBack < oppPrimeLow - 1)
        scoreTerm6 += 300;
}

// The run's top more than five points above the rearmost checker's start.
void runHighAboveStartRules(SecondBranchLocals& L) {
    // Needs an opponent blot in his outer board and fewer than 11 shots. Adds up to 900.
    if (featOppBack > myPrimeHigh && featShots < 11 && featOppBlotsInOppOuter > 0) {
        if (myEnterChance < 89 && B(myBackBefore) > 1) {
            scoreTerm6 += 200;
            if (featMyBack > 2) scoreTerm6 += 600;
        }
        scoreTerm6 += 20;
        if (featMyBlotsInOppHome - featMyBlotsInOppHomeBefore < 2) scoreTerm6 += 80;
    }
    if (W(7) < -1) scoreTerm6 += 10;
    // Must precede twoTrappedAnchorWeightRules below, which can fall back to the count it leaves
    // in auxWord.
    if (myEscapeChance < 20) poorEscapeRules(L);
    // An assignment, not an addition. Everything scoreTerm6 held, including what callers added
    // before entry, becomes −100, and later lines add on top.
    if (oppBackBefore < 14 && featMyTrappedBefore == 1 && featMyPointsAbovePrimeBefore > 1) scoreTerm6 = -100;
    if (featMyTrappedBefore == 1 || featMyHomePoints > 1 || myPrimeLength > myPrimeLengthBefore) {
        if (featOppBack > myPrimeHigh || raceLead > 0) {
            if (featMyCheckersOutsideHomeBefore < 6) {
                if (featMyPointsAbovePrimeBefore == 0 && B(myBackBefore) == featMyTrappedBefore)
                    scoreTerm6 += 400 - 200 * maxHitsOutsideHome;
                scoreTerm6 += 50;
                if (featMyCheckersOutsideHomeBefore - featMyCheckersInOppHome < 3) scoreTerm6 += 200;
            }
            if (myEnterChance < 97 || B(1) < featMyTrappedBefore) scoreTerm6 += 30;
            // Requires anchors not to decrease and no hits outside home.
            if (featMyTrappedBefore == 2 && featMyAnchors >= featMyAnchorsBefore && maxHitsOutsideHome == 0)
                twoTrappedAnchorWeightRules(L);
        }
        // Checked whatever happened in the block above, but only inside the outer gate.
        if (featMyTrapped == 1) oneLeftTrappedRules();
    }
}

// The run's top at most five points above the rearmost checker's start, and
// the candidate moves it up.
void runCloseAboveStartRules() {
    // Nothing here applies unless the rearmost checker actually moved up.
    if (featMyBack > myBackBefore) {
        if (oppPrimeLength > 1 && oppBackBefore < 25 && oppPrimeHigh > 5 && W(oppPrimeLow - 1) == 2 &&
            B(oppPrimeLow - 1) < 2)
            scoreTerm6 += 100;
        if (myBackBefore == 1 && W(7) > -2 && featMyBack < 4 &&
            (myBackOutsideBefore < 13 || featMyBlotsInMyOuterBefore < 2) && W(featMyBack) > B(featMyBack) &&
            W(featMyBack + 6) < -1)
            scoreTerm6 -= 20;
        // The largest bonus of this branch. It needs a hit, a new home point and B six above the
        // start below −1.
        if (B(myBackBefore + 6) < -1 && B(myBackBefore) > 1 && myEscapeChance < 20 && featHomePointsGained > 0 &&
            featHits > 0)
            scoreTerm6 += 3000;
    }
}

// One trapped checker at the start, the opponent's rearmost checker above the
// mover's run: the jump over the run.
void oneTrappedOppAboveMyRunRules() {
    // Everything except the last line needs the furthest candidate below the run's top.
    if (maxMyBack < oppPrimeHigh && (B(25) < -1 || myEscapeChance < 33)) {
        if (featMyBack > myBackBefore) {
            // The else arm covers either point six above the rearmost or furthest checker being at
            // −2 or below.
            if (W(featMyBack + 6) > -2 && B(maxMyBack + 6) > -2) {
                if (oppPrimeHigh > myBackBefore + 3 && (oppPrimeLength > 2 || myEnterChance < 75)) {
                    if (featShots < 4) {
                        scoreTerm6 += 100;
                        // Stacked with the line above, this gives 260 when shots are under 4.
                        if (myEnterChance < 75) scoreTerm6 += 160;
                    }
                    if (featMyCheckersOutsideHomeBefore == 1 && oppPrimeHigh > myBackBefore + 5) scoreTerm6 += 600;
                }
                // A stricter form of the outer test on the same point: −1 exactly fails it.
                if (W(featMyBack + 6) > -1) scoreTerm6 += 120;
            } else {
                // Equivalently, the run's top sits four points above the rearmost checker's new
                // spot.
                if (oppPrimeHigh == featMyBack + 4) scoreTerm6 -= 40;
            }
        }
        if (W(myBackBefore) != B(myBackBefore) && minShots > 10 && featShots == minShots) scoreTerm6 += 200;
        // The sum must be 6 while home points stay under 6, so the opponent's anchors must make up
        // the difference.
        if (featOppAnchors + featMyHomePointsBefore == 6 && featMyHomePointsBefore < 6) {
            // Example: three blots in the mover's outer board cost 60.
            scoreTerm6 -= 20 * featMyBlotsInMyOuter;
            if (oppBackOutsideBefore > myBackOutsideBefore) scoreTerm6 -= 20 * featMyBlotsInOppOuter;
        }
    }
    // Outside the block above, and only at an entry chance of exactly 31. Example:
    // minShotsReleasing 12 adds 36.
    if (myEnterChance == 31) scoreTerm6 += 3 * minShotsReleasing;
}

// One trapped checker at the start, the race or trapped opponent checkers in
// the mover's favour: the shots left and point 12.
void oneTrappedAheadRules() {
    if (W(25) > -2 && oppBackBefore > myPrimeHighBefore && myBackOutsideBefore > oppBackOutsideBefore &&
        oppEscapeChanceBefore > 6) {
        // Example: two blots in the mover's outer board and one in the opponent's cost 40.
        scoreTerm6 -= 15 * featMyBlotsInMyOuter + 10 * featMyBlotsInOppOuter;
        // Two points per cover roll, only when the move leaves no shots and gives up a point above
        // the run.
        if (featShots == 0 && featMyPointsAbovePrime < featMyPointsAbovePrimeBefore) scoreTerm6 += 2 * featCoverRolls;
    }
    // Skipped when the opponent's rearmost checker is on 25.
    if (featOppBack < 25) {
        if (featShots > 10) {
            if ((scoreTerm6 > 0 || myEscapeChance > 30) && minShots < 11 && featOppBack > myPrimeHigh &&
                featMyCheckersOutsideHomeBefore > 1)
                scoreTerm6 = featMyBack;
            scoreTerm6 -= 10 * featMyBlotsInOppOuter;
        } else {
            // Taken with 10 shots or fewer.
            if (minShotsReleasing > 10) {
                if (maxHits == 0) {
                    if (W(oppPrimeHigh + 2) > -1) {
                        if (oppBackBefore < myPrimeLowBefore && featMyBack < maxMyBack && maxTrappedReleased == 0) {
                            scoreTerm6 -= 300;
                            if (featMyBack == oppPrimeLow - 1) scoreTerm6 += 200;
                        }
                    } else {
                        // Equivalently, the run's top sits four points above the rearmost
                        // checker's new spot.
                        if (oppPrimeHigh + 2 == featMyBack + 6) {
                            scoreTerm6 -= 20;
                            if (B(12) < 2) scoreTerm6 -= 80;
                        }
                    }
                    if (myBackOutsideBefore < myPrimeLowBefore && B(7) < 2 && myEnterChance < 97)
                        scoreTerm6 += 100 - 10 * B(12);
                }
                // Example: a rearmost checker on 6 adds 30.
                if (featOppPointsInOppOuter == 0) scoreTerm6 += 5 * featMyBack;
            }
        }
        if (B(12) > 1 && myEscapeChance < 40) {
            if (W(12) < 2 && maxMyBack > 11 &&
                (featShots > 10 || featOppBackOutfield > 12 || featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1) &&
                minShotsReleasing < 18 && featOppPointsInOppOuter + featOppBlotsInOppOuter > 0) {
                scoreTerm6 -= 500;
                // Together the two penalties reach −2000 when myPrimeLowBefore is below 20.
                if (myPrimeLowBefore < 20) scoreTerm6 -= 1500;
            }
            if (myBackOutsideBefore < myBackBefore + 6 && featMyBackPastPrime > myBackBefore + 6 &&
                B(myBackOutsideBefore) > 1 && raceLead > 10 && W(13) > -2)
                scoreTerm6 -= 2000;
        }
    }
}

// One trapped checker at the start.
void oneTrappedAtStartRules() {
    // Splits on whether the opponent's rearmost checker lies above the mover's run as it stood
    // before the move.
    if (featOppBack > myPrimeHighBefore) {
        oneTrappedOppAboveMyRunRules();
    } else {
        // 15 per point moved up. Example: moving from 1 to 5 costs 60.
        if (raceLead < -10) scoreTerm6 -= 15 * (featMyBack - myBackBefore);
        if (myBackOutsideBefore > myBackBefore + 6 && raceLead > 5 && W(featMyBack + 6) > -2 &&
            featBlotsInDirectRangeOutfield == 0 && (minShotsAllReleased > 13 || maxMyBack < 11) &&
            maxHitsOutsideHome == 0 && oppBlockersAheadBefore < 2)
            scoreTerm6 += 180 * (featMyBack - myBackBefore);
        // Applies only with W six above the new spot at exactly −1.
        if (maxTrappedReleased == 0 && W(featMyBack + 6) == -1 && W(13) > -2) scoreTerm6 -= 400;
        if (featMyCheckersOutsideHomeBefore < 4 && oppBackOutsideBefore > myBackOutsideBefore && myBackBefore == 1 &&
            featMyBack > 1)
            scoreTerm6 += 100;
    }
    // Runs after either arm above.
    if (raceLead > 0 || featOppTrapped > 1) oneTrappedAheadRules();
}

// A first anchor made, or the only anchor given up.
void singleAnchorChangeRules(SecondBranchLocals& L) {
    // Only the transitions 0→1 and, in the else arm, 1→0 are scored. A change such as 1→2 scores
    // nothing here.
    if (featMyAnchors == 1 && featMyAnchorsBefore == 0) {
        if (oppBackBefore < 25 && oppPrimeLength > 1) {
            if (featShots < 11 && minShotsReleasing > 10) {
                if (raceLead > 0) {
                    if (featMyBack > 2) scoreTerm6 += 100;
                    // The move must use exactly die2 from the starting point and give the best run
                    // length.
                    if (maxHitsOutsideHome == 0 && myPrimeLength == maxPrimeLength && featMyBack == die2 + myBackBefore)
                        scoreTerm6 += 400;
                }
                // The sum of the two maxima must be zero.
                if (featOppTrappedBefore > 1 && oppBackOutsideBefore < 13 && featMyCheckersOutsideHomeBefore > 4 &&
                    maxHits + maxHomePointsGained == 0)
                    scoreTerm6 += 300;
            }
            // L.anchorBelowRun comes from the caller. Up to 100 here.
            if (maxScoreTerm5 < 100 && L.anchorBelowRun > 2 && featMyBlotsInOppHomeBefore < 3) {
                scoreTerm6 += 50;
                if (myEnterChance < 89) scoreTerm6 += 50;
            }
        }
    } else {
        if (featMyAnchorsBefore == 1 && featMyAnchors == 0) {
            // Splits on whether the run's top lies below point 7.
            if (oppPrimeHigh < 7) {
                // All nine tests must hold, including exactly two trapped before and the rearmost
                // checker not moved.
                if (raceLead < -10 && featOppBack < myPrimeLowBefore && myEnterChance > 31 && oppOutsideBefore < 3 &&
                    featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2 && featShots < 11 &&
                    featMyTrappedBefore == 2 && featMyBack == myBackBefore && oppPrimeLength < 3)
                    scoreTerm6 += 200;
                // Subtracts B(18) from the outside count before comparing it with 4.
                if (myBackBefore > 1 && featMyBlotsInOppOuter > 0 && oppHomeHitFlag == 0 && oppPrimeHigh > 5 &&
                    B(12) > 1 && featMyCheckersOutsideHomeBefore - B(18) > 4)
                    scoreTerm6 -= 100;
            } else {
                if (featOppBack < 25 && myBackOutsideBefore < 18 && (raceLead < 0 || myEscapeChance < 26)) {
                    if (featOppBack < myPrimeLow && featMyCheckersOutsideHomeBefore > 3 &&
                        myBackOutsideBefore < myPrimeLowBefore - 1) {
                        if (B(myBackOutsideBefore) > 1 && (B(12) > 2 || myEscapeChance < 19) &&
                            (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 4 || featMyTrappedBefore == 2))
                            scoreTerm6 -= 600;
                        // Stacked with the penalty above, this reaches −1800.
                        if (minShotsAllReleased == 0) scoreTerm6 -= 1200;
                    }
                    // Lies outside the tighter test above, so it only needs the outer gate and two
                    // or more outer blots.
                    if (myEnterChance < 75 && featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1) scoreTerm6 -= 500;
                }
            }
        }
    }
}

// The rearmost checker still below the run and within six points of its top.
void belowRunWithinReachRules(SecondBranchLocals& L) {
    // Example: with the rearmost checker starting on 2, a run top of 8 takes the high branch and a
    // top of 7 takes the close branch.
    if (oppPrimeHigh > myBackBefore + 5) {
        runHighAboveStartRules(L);
    } else {
        runCloseAboveStartRules();
    }
    // These two calls run after either branch above, and in this order.
    if (featMyTrappedBefore == 1) oneTrappedAtStartRules();
    singleAnchorChangeRules(L);
    // The point two below the run is on the board whenever it is read: with the
    // run starting on point 1 the rearmost checker is on the bar, so the run's
    // top is at most point 5, and an opponent point two above it would be his
    // highest point up to 7, the top of the run itself.
    if (oppPrimeLength > 2 && W(oppPrimeHigh + 2) < -1 && featMyBlotsInOppHome < 3 && featOppBack > myPrimeLowBefore &&
        W(oppPrimeLow - 2) > 0) {
        // Needs a four-point run and exactly one fewer anchor than the best candidate reaches. B
        // one below the run must be exactly 1, and B(12) at most 2.
        if (oppPrimeLength == 4 && maxMyAnchors - featMyAnchors == 1 && B(oppPrimeLow - 1) > 0 &&
            B(oppPrimeLow - 1) < 2 && B(12) < 3)
            scoreTerm6 += 1000;
        if (W(oppPrimeLow - 1) > 0) scoreTerm6 += 50;
    }
    // The W(7) > 1 arm can add up to 550. The other arm can subtract up to 670 (270 plus 400).
    if (B(7) > 1) {
        if (W(7) > 1) {
            if (featOppBack < 18 && myEnterChance > 56 && B(7) < 3 && myBackBefore < 5 &&
                (featMyCheckersOutsideHomeBefore > 5 || featMyPointsAbovePrimeBefore < 2))
                scoreTerm6 += 500;
            if (B(7) > W(7)) scoreTerm6 += 50;
        } else {
            if (featOppBackOutfield > 7 && featMyBack < 7) {
                if (W(7) == 1 && featMyCheckersOutsideHomeBefore > 5) {
                    scoreTerm6 -= 50;
                    // Together with the two lines around it, this makes −270 when every test
                    // holds.
                    if (featShots > 20) scoreTerm6 -= 200;
                }
                scoreTerm6 -= 20;
            }
            if (featShots > 10 && W(13) < 0 && maxHitsOutsideHome == 0) scoreTerm6 -= 400;
        }
    }
    // Example: with three blots across both outer boards this adds 415.
    if (oppBackOutsideBefore < 7 && myPrimeHigh < 24 && W(oppBackOutsideBefore) > -3 &&
        (featMyBack == myBackBefore || B(featMyBack) == -1) && myEscapeChance > 42 && B(25) > -2 && featOppTrapped < 5)
        scoreTerm6 += 400 + 5 * (featMyBlotsInMyOuter + featMyBlotsInOppOuter);
    // Example: with B at 2 and W at 0 on the starting point this adds 2. Each unit of W counts
    // five times as much as B.
    if (myEscapeChance < 31) scoreTerm6 += B(myBackBefore) - 5 * W(myBackBefore);
    if (minShots < 11 && featOppBlotsInOppHome > 0 && W(1) > 0 && featMyCheckersOutsideHome > 2) scoreTerm6 += 40;
    // Only when B(25) is exactly −1 and no candidate hits.
    if (featOppHomeBlotsAhead > 0 && maxHits == 0 && B(25) == -1 && maxMyBack < 12) scoreTerm6 += 400;
}

// A poor escape chance with fewer than five trapped: the first point below the
// run that the candidate newly occupies, and an opponent blot above it.
void newPointBelowRunRules(SecondBranchLocals& L) {
    if (myEscapeChance < 32 && featMyTrappedBefore < 5) {
        // Applies when the rearmost checker stays more than one point below the run's bottom.
        if (featMyBack < oppPrimeLow - 1 && W(featMyBack) > 2) scoreTerm6 -= 10;
        // The scan starts at point 1 when the run's top lies below point 6.
        int p = std::max(1, oppPrimeHigh - 5);
        while (!(p >= oppPrimeLow || (W(p) > 0 && B(p) < 1))) ++p;
        // A value equal to oppPrimeLow means no such point was found, and the next test then
        // fails.
        L.runScanPoint = static_cast<word>(p);
        // auxWord marks a point found in the search below; 0 means none.
        L.auxWord = 0;
        if (L.runScanPoint < oppPrimeLow && (myPrimeLength > 3 || featMyHomePoints > 1)) {
            if (myEnterChance > 56 || featMyAnchors > 0) {
                if (W(L.runScanPoint) == 1 && scoreTerm2 < 100) {
                    int q = L.runScanPoint + 1;
                    while (q <= L.runScanPoint + 6 && W(q) != -1) ++q;
                    // Example: scan point 3 with W(5) the first −1 stores 5. With no −1 within six
                    // points it stores 0.
                    L.auxWord = static_cast<word>(q <= L.runScanPoint + 6 ? q : 0);
                    scoreTerm6 += 10;
                    // After a successful search W there is −1, so the test turns on
                    // featMyTrappedBefore. Once cleared, the block below can run.
                    if (W(L.auxWord) == -1 && featMyTrappedBefore < 4) {
                        L.auxWord = 0;
                        scoreTerm6 += 50;
                    }
                }
                if (myEscapeChance < 20 && maxTrappedReleased == 0) {
                    if (featMyTrappedBefore > 2 && B(oppPrimeLow - 1) < 2 && oppPrimeHigh > maxMyBack + 5 &&
                        myEnterChance < 89)
                        scoreTerm6 += 500 * W(L.runScanPoint) + 500;
                    // auxWord is still nonzero only when a point was found with four trapped
                    // before, so the inner 150 then never applies.
                    if (L.auxWord == 0 && B(25) > -2 &&
                        (W(L.runScanPoint) > 1 || myBackOutsideBefore > 12 || featMyTrapped > 2)) {
                        if (featMyTrappedBefore < 4 && featMyBlotsInOppHome < 3) {
                            scoreTerm6 += 150;
                            if (myBackOutsideBefore > 12) scoreTerm6 += 500;
                        }
                        if (featMyAnchorsBefore > 1) scoreTerm6 += 400;
                        if (oppPrimeHigh > maxMyBack + 5) scoreTerm6 += 100;
                    }
                }
                // Example: with B(12) at 2 this adds 30.
                scoreTerm6 += 50 - 10 * B(12);
            } else {
                // Reached when the entry chance is 56 or less and there is no anchor.
                if (maxTrappedReleased == 0 && B(myBackBefore) > W(myBackBefore) && myBackOutsideBefore > 12)
                    scoreTerm6 += 2000;
            }
        }
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3)
            scoreTerm6 -= 2 * (featMyBlotsInOppHomeBefore - featMyBlotsInOppHome);
        if (W(1) > 0 && oppPrimeHigh > maxMyBack + 5 && oppPrimeLength < 6) scoreTerm6 += 8;
    }
}

// The opponent's four-point run high above the rearmost checker's start.
void fourPointRunRules(SecondBranchLocals& L) {
    if (oppPrimeLength == 4 && oppPrimeHigh > myBackBefore + 5) {
        // All five later tests must hold together with either form of the first.
        if ((oppPrimeHigh < featMyBack + 6 || W(oppPrimeLow - 1) > B(oppPrimeLow - 1)) && maxTrappedReleased == 0 &&
            featOppTrapped > featOppTrappedBefore && myPrimeLength == maxPrimeLength && featMyTrappedBefore > 1)
            scoreTerm6 += 1000;
        // Cleared so that the addition at the end adds nothing when the block below does not set
        // it.
        L.pendingBonus = 0;
        if (W(1) > 2) {
            scoreTerm6 -= 200;
            if (featOppTrappedBefore > 1) {
                scoreTerm6 -= 500;
                // The three penalties stack to −5200.
                if (B(12) < 2) scoreTerm6 -= 4500;
            }
        }
        // This test already requires W above B one below the run, so the bonus in the next block
        // starts at 600 or more.
        if (featOppBack == 25 && myBackOutsideBefore > 12 && featMyTrappedBefore > 2 &&
            W(oppPrimeLow - 1) > B(oppPrimeLow - 1) && myEnterChance > 56 && featPointValueGain > -1 &&
            maxTrappedReleased == 0 && myPrimeLow < 20) {
            if (featMyAnchors > 0) {
                // Example: with W at 3 and B at 0 this gives 1600. Both 2000 bonuses can raise it
                // to 5600.
                L.pendingBonus = 500 * (W(oppPrimeLow - 1) - B(oppPrimeLow - 1)) + 100;
                if (featShots < 11 && (maxRaisedPrimeHigh == 0 || B(oppPrimeLow - 1) < 1)) L.pendingBonus += 2000;
            }
            // Does not need an anchor.
            if (B(oppPrimeLow - 1) < 1) L.pendingBonus += 2000;
        }
        scoreTerm6 += L.pendingBonus;
    }
}

}  // namespace

// Entry point. It picks one of two scoring arms from where the rearmost checker ends up relative
// to the opponent's run, then always applies the four-point-run rules. Whatever has already
// accumulated in scoreTerm6 is carried in, and two rules below can overwrite it.
void escapeBelowRunAndFourPointRun(SecondBranchLocals& L) {
    // Reset first. poorEscapeRules and newPointBelowRunRules write auxWord, and
    // twoTrappedAnchorWeightRules falls back to whatever value is left in it.
    L.auxWord = 0;
    // Example: with the rearmost checker on 3 and the run on 4–8, 8 < 9 takes the within-reach
    // arm. With the run's top on 9, the new-point arm runs instead.
    if (featMyBack < oppPrimeLow && oppPrimeHigh < featMyBack + 6) {
        belowRunWithinReachRules(L);
    } else {
        newPointBelowRunRules(L);
    }
    // Runs after either arm, so its bonuses and penalties stack on theirs.
    fourPointRunRules(L);
}

}  // namespace corvell::backescape
