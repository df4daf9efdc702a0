// The race-lead and back-checker blocks of the full rule base: a large race lead
// for the doubler, the rearmost checkers against the two runs, a doubler nearly
// home, and a doubler with one checker left outside its home board. They set
// winChance and verifyFlag; a later rule overwrites an earlier one.
#include "engine/cube/full_rules.h"
#include "engine/engine.h"

namespace corvell::cube {

namespace {

// The doubler leads the race by more than 40 pips.
void largeRaceLeadBlock() {
    // The block acts only while winChance is still below 66. Any one of the three tests raises
    // verifyFlag to 99, and winChance becomes 66 only when myCheckers exceeds oppCheckers by more
    // than 8.
    if (winChance < 66 && raceLead < -40) {
        if (oppBackBefore < 14) verifyFlag = 99;
        if (oppOutsideBefore < 2) verifyFlag = 99;
        if (featShots > 10) verifyFlag = 99;
        if (myCheckers - oppCheckers > 8) winChance = 66;
    }
}

// The rearmost checkers against the runs: at most one of three branches.
void backCheckersAgainstRunsBlock() {
    // The three branches are exclusive. This first one needs each side's rear checker below the
    // low end of the other side's run.
    if (myBackBefore < oppPrimeLow && oppBackBefore < myPrimeLow) {
        if (oppBackBefore < myBackOutsideBefore + 3 && oppOutsideBefore < featMyCheckersOutsideHomeBefore) {
            winChance = 67;
        }
        // In this group, the unconditional raceLead < -10 rule is tested after the narrower one.
        // Both set 66.
        if (oppBackBefore < 14 && featMyAnchorsBefore == 0 && myBackBefore > 1) {
            if (raceLead < -2 && oppEnterChance > 75 && myPrimeLength < 3 &&
                oppOutsideBefore <= featMyCheckersOutsideHomeBefore) {
                winChance = 66;
            }
            if (raceLead < -10) winChance = 66;
        }
        if (raceLead < -10) {
            if (oppOutsideBefore == 1 && featMyAnchorsBefore + featMyBlotsInOppHomeBefore < 2) winChance = 66;
            if (raceLead < -40 && B(oppBackBefore) == -1) winChance = 66;
            // Here 70 can be replaced by the 66 of the next rule when both fire.
            if (B(24) > 1 && myPrimeLow > 18) winChance = 70;
            if (B(1) > 1 && featMyTrappedBefore > 2 && featMyAnchorsBefore == 1 && B(13) < -1) winChance = 66;
        }
    } else if (featMyBack > oppPrimeHigh && featOppBack < myPrimeHigh) {
        // This group is skipped once winChance has reached 66. It needs the rear checkers less
        // than seven points apart.
        if (oppBackBefore - myBackBefore < 7 && winChance < 66) {
            if (oppBackBefore < 14 && raceLead < 5 && cubeHomeDistanceDiff > -10) {
                if (oppOutsideBefore < featMyCheckersOutsideHomeBefore || oppOutsideBefore < 3) {
                    if (featMyHomePointsBefore + myHomeBlots < cubeOppHomePoints + featOppBlotsInOppHomeBefore &&
                        oppEscapeChance > 50) {
                        winChance = 66;
                    }
                    if (oppOutsideBefore < 3 && featMyCheckersOutsideHomeBefore > 1 && myBackBefore < 12 &&
                        featShots > 11 && myEnterChance < 56) {
                        winChance = 69;
                    }
                }
                if (oppBackBefore - myBackBefore < 4 && raceLead < 1 && cubeHomeDistanceDiff > 5) winChance = 66;
            }
            if (raceLead < -2 && (cubeHomeDistanceDiff > 2 || featMyCheckersOutsideHomeBefore - oppOutsideBefore > 3)) {
                if (oppOutsideBefore <= featMyCheckersOutsideHomeBefore &&
                    featMyHomePointsBefore + myHomeBlots <= cubeOppHomePoints + featOppBlotsInOppHomeBefore) {
                    winChance = 66;
                }
                if (raceLead < -5 && oppBackBefore < 14 && myBackBefore > 7 && myBackBefore < 12 &&
                    B(myBackBefore) > 1) {
                    winChance = 66;
                }
            }
            // This group is skipped only when winChance is -10 or lower.
            if (winChance > -10) {
                if (raceLead < -10 && oppCheckers - myCheckers < 3) winChance = 66;
                if (raceLead < -5 && oppCheckers - myCheckers < 1) winChance = 66;
                if (raceLead < 10 && oppBackBefore < 13 && featMyCheckersOutsideHomeBefore >= oppOutsideBefore) {
                    winChance = 66;
                }
                if (myEnterChance > 56 && oppEscapeChance < 10 && oppBackBefore - myBackBefore > 3) winChance = 58;
                // verifyFlag can be set to 99 here and then cleared to 0 by the rules below that
                // set 66.
                if (winChance > 10 && raceLead < -5) verifyFlag = 99;
                if (featShots > 10 && raceLead < 6 && featMyCheckersOutsideHomeBefore >= oppOutsideBefore) {
                    verifyFlag = 99;
                }
                // The formula maps the effective lead x to (x + 8) * 75 / 16. For example, x = -4
                // gives 18.75 and x = 0 gives 37.5, which are kept. At x = 1 the result is 42.19,
                // which is above 40 and so becomes 66 with verifyFlag cleared.
                if (winChance < 66 && featOppBack - featMyBack < 3 && raceLead < -1) {
                    // The race formula on the doubler's effective lead.
                    winChance = static_cast<word>(ROUND((featEffectiveRaceLead + 8) * 75.0L / 16.0L));
                    if (winChance > 40) {
                        winChance = 66;
                        verifyFlag = 0;
                    }
                } else if (oppBackBefore - myBackBefore < 4 && oppBackBefore < 14) {
                    if (B(myBackBefore + 2) < -1 && oppOutsideBefore < featMyCheckersOutsideHomeBefore) {
                        winChance = 66;
                        verifyFlag = 0;
                    }
                    if (featShots > 18) {
                        winChance = 66;
                        verifyFlag = 0;
                    }
                }
                // This rule's third test reads a value the rule base never computes here:
                // the test counts as false and the rule never fires.
                const bool thirdValueAboveOne = false;
                if (winChance > 40 && raceLead < -8 && thirdValueAboveOne) {
                    winChance = 66;
                    verifyFlag = 0;
                }
            }
            if (raceLead < 0 && featMyCheckersOutsideHomeBefore - oppOutsideBefore > 2 &&
                (oppBackBefore < 14 || B(13) > -2)) {
                winChance = 66;
            }
            if (raceLead < -5 && cubeHomeDistanceDiff > 0) {
                if (featMyCheckersOutsideHomeBefore >= oppOutsideBefore) winChance = 66;
                if (cubeOppPointsAhead > 1) winChance = 66;
            }
        }
        // These rules sit outside the rear-gap group, so they apply whenever the second branch is
        // entered, even once winChance has reached 66.
        if (raceLead < -20 && featShots > 19) winChance = 66;
        if (oppOutsideBefore == 1 && raceLead < 10 && oppBackBefore < 14) winChance = 66;
        if (raceLead < -5 || (featMyCheckersOutsideHomeBefore - oppOutsideBefore > 0 && myBackBefore < 13)) {
            if (oppBackBefore < 14 && myBackBefore > oppBackBefore - 6 &&
                (featMyPointsAbovePrimeBefore > 1 || B(12) > 2)) {
                winChance = 70;
            }
            if (raceLead < -18 && cubeOppPointsAhead == 0 && B(oppBackBefore) > -3 && oppOutsideBefore > 4 &&
                oppEscapeChance > myEscapeChance) {
                winChance = 66;
            }
            if (raceLead < -10 && oppEscapeChance > 30 && myEscapeChance < 20) winChance = 66;
            if (raceLead < -15 && featMyPointsAbovePrimeBefore > 0 && oppBackBefore < 16) winChance = 66;
            if (raceLead < -7 && featMyCheckersOutsideHomeBefore >= oppOutsideBefore && oppBackBefore < 18) {
                if (myPrimeLength < 3) winChance = 66;
                if (cubeHomeDistanceDiff > 0 && B(oppBackBefore) == -1 && B(13) > -2) winChance = 66;
            }
            if (raceLead < -20) {
                if (oppBackBefore < 18 && B(12) < 3) winChance = 66;
                // Rear checkers fewer than four points apart raise the level to 75 and set
                // verifyFlag to 99. This replaces any 66 or 70 set earlier in the group.
                if (oppBackBefore - myBackBefore < 4) {
                    winChance = 75;
                    verifyFlag = 99;
                }
            }
        }
    } else if (myBackBefore > oppPrimeHigh) {
        // The third branch is reached only when neither earlier branch applies and the taker's
        // rear checker is above the top of the doubler's run.
        if (oppPrimeHigh > 5 && myEnterChance < 75) {
            if (B(myBackBefore) > 1 && B(myBackBefore + 6) < -1 && oppBackBefore > myBackBefore + 6 &&
                myPrimeLength == 1) {
                if (B(20) < -1 && oppBackOutsideBefore > myBackBefore + 5 && featShots > 10 &&
                    featMyCheckersOutsideHomeBefore > 2 && oppEnterChance > 31) {
                    winChance = 66;
                }
                if (oppPrimeLength > 3 && oppEscapeChance > 36 && B(17) == 0) winChance = 66;
            }
            if (B(20) < -1 && raceLead < 10 && featOppTrappedBefore == 2 && BOrEmpty(oppBackBefore - 6) < 2) {
                if (B(12) > 1 && featShots > 10) winChance = 66;
                // This rule tests a chance below 56 without naming which chance: the test
                // counts as false and the rule never fires.
                const bool unnamedChanceBelow56 = false;
                if (raceLead < -10 && featMyCheckersOutsideHomeBefore - oppOutsideBefore > 4 && unnamedChanceBelow56) {
                    winChance = 66;
                }
            }
            if (oppPrimeLength > 3 && myEnterChance < 56 && oppBackOutsideBefore < 14 && oppEnterChance > 56) {
                if (oppBackOutsideBefore > myBackBefore + 5 && featMyPointsAbovePrimeBefore > 0 &&
                    oppEscapeChance > 30 && myPrimeLength < 3) {
                    winChance = 66;
                }
                if (oppOutsideBefore < 3 && featOppTrappedBefore < 2 &&
                    featMyCheckersOutsideHomeBefore > oppOutsideBefore + 3 && raceLead < 0 &&
                    myBackBefore > oppBackBefore - 6) {
                    winChance = 66;
                }
            }
        }
        // From here to the end of the branch, all rules set 66 except one 69 at the end. Each
        // stands apart from the myEnterChance < 75 group above.
        if (oppOutsideBefore == 1 && raceLead < -10 && myBackBefore > oppBackBefore - 4 &&
            featMyCheckersOutsideHomeBefore > 2) {
            winChance = 66;
        }
        if (featOppTrappedBefore < 2 && raceLead < -5 && oppOutsideBefore < featMyCheckersOutsideHomeBefore) {
            if (myBackBefore > oppBackBefore - 3 && myEnterChance < oppEnterChance && B(6) + B(19) > 2) winChance = 66;
            if (oppOutsideBefore < 3 && raceLead < -40 && oppBackBefore < 25) winChance = 66;
            if (myPrimeLow > oppBackBefore - 6 && oppEscapeChance > 30 && oppBackOutsideBefore < 13 && raceLead < -10) {
                winChance = 66;
            }
        }
        // These rules need exactly one trapped doubler checker and a doubler lead of more than 7
        // pips.
        if (featOppTrappedBefore == 1 && raceLead < -7) {
            if (oppBackOutsideBefore == oppPrimeHigh) {
                if (oppEscapeChance > 24 && (oppEnterChance > 56 || oppBackBefore < 25) &&
                    (raceLead < -20 || featMyCheckersOutsideHomeBefore > 4)) {
                    winChance = 66;
                }
                if (oppEnterChance > 75 && myPrimeLength < 5 && myBackBefore == myPrimeLow && raceLead < -15 &&
                    featMyCheckersOutsideHomeBefore - oppOutsideBefore > 3 && myPrimeLow > oppBackBefore - 6) {
                    winChance = 66;
                }
            }
            if (oppEnterChance > 56 && myPrimeLength < 4) {
                if (myPrimeLength < 3 && BOrEmpty(oppBackBefore - 6) < 2 && oppBackBefore < 25 &&
                    oppEscapeChance > 20 && raceLead < -15 && featMyCheckersOutsideHomeBefore > 3 &&
                    myBackBefore > oppBackOutsideBefore) {
                    winChance = 66;
                }
                if (oppBackBefore < 22 && featMyCheckersOutsideHomeBefore - oppOutsideBefore > 2 && myBackBefore > 11) {
                    if (B(24) > 1) winChance = 66;
                    if (oppEnterChance > 75) winChance = 66;
                }
                if (raceLead < -20 && featMyCheckersOutsideHomeBefore - oppOutsideBefore > 2 &&
                    oppBackOutsideBefore < myBackBefore && myEnterChance < 75 && myPrimeLow > oppBackBefore - 4) {
                    winChance = 69;
                }
            }
        }
    }
}

// The doubler is nearly home while the taker still has checkers to bring in.
void doublerNearlyHomeBlock() {
    // All nine conditions must hold together. The rule can raise any earlier level to 66 without
    // touching verifyFlag.
    if (oppOutsideBefore < 3 && oppBackBefore < 23 && myPrimeLow > oppBackBefore - 5 &&
        featMyCheckersOutsideHomeBefore - oppOutsideBefore > 3 && raceLead < -20 && myBackBefore > 6 &&
        featMyPointsAbovePrimeBefore == 0 && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 2 &&
        featOppTrappedBefore < 2) {
        winChance = 66;
    }
}

// The doubler has one checker outside its home board.
void oneDoublerCheckerOutsideBlock() {
    if (oppOutsideBefore == 1) {
        if (raceLead < 0) {
            // Either test sets verifyFlag to 99 whenever the doubler leads the race.
            if (oppEscapeChance > 30 || myCheckers - oppCheckers > 4) verifyFlag = 99;
            if (myBackBefore > oppPrimeHigh && raceLead < -20 && oppBackBefore < myPrimeLow &&
                featMyAnchorsBefore < 2) {
                winChance = 70;
                // Rear checkers fewer than four points apart lift the 70 to 75 and set the flag
                // again.
                if (oppBackBefore - myBackBefore < 4) {
                    winChance = 75;
                    verifyFlag = 99;
                }
            }
        }
        // This rule is tested last. It can replace a 75 with 66 and clear a verifyFlag of 99 set
        // just above.
        if (oppBackBefore < myPrimeLow && myCheckers - oppCheckers > 3 && featEffectiveRaceLeadBefore < -20) {
            winChance = 66;
            verifyFlag = 0;
        }
    }
}

}  // namespace

// The four blocks run in this fixed order. An earlier block's level matters to a later one through
// tests such as winChance < 66.
void raceLeadAndBackCheckerBlocks() {
    largeRaceLeadBlock();
    backCheckersAgainstRunsBlock();
    doublerNearlyHomeBlock();
    oneDoublerCheckerOutsideBlock();
}

}  // namespace corvell::cube
