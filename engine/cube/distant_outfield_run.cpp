// The outfield-run group of the distant branch: the taker's blocking run reaches
// into the outfield and he has checkers free to build it. Every level here stands
// for no double.
#include "engine/cube/distant_branch.h"

namespace corvell::cube {

namespace {

// The function has two independent blocks. The second runs after the first, so its 59 replaces any
// level from the first. The first gate: oppOutsideBefore = 2, B(7) = 0 and featOppTrappedBefore =
// 1 give 2 + 0 - 1 = 1, which passes. The gate also demands featOppTrappedBefore > 0.
void fewDoublerCheckersOutside() {
    if (oppPrimeHigh < 8 && oppOutsideBefore + B(7) - featOppTrappedBefore < 2 && oppPrimeLength < 4 && myEnterChance > 31 &&
        featOppTrappedBefore > 0 && featMyAnchorsBefore > 0) {
        // This rule asks for featOppTrappedBefore > 1, which is stricter than the enclosing
        // block's > 0.
        if ((featMyAnchorsBefore > 1 || featMyTrappedBefore < 2) && featOppTrappedBefore > 1 && B(1) < 3) winChance = 50;
        if (oppBackOutsideBefore == oppPrimeHigh && myEnterChance > 56 && oppPrimeLength < 3 && featOppTrappedBefore > 1 &&
            myBackOutsideBefore < oppBackBefore - 6) {
            winChance = 55;
        }
        if (myPrimeLength > 2 && oppBackBefore > myPrimeHigh && myPrimeLow < oppBackBefore - 5 && B(1) > 1 && B(12) > 1 &&
            featMyBlotsInOppHome > 0) {
            winChance = 52;
        }
    }
    // Example with featOppTrappedBefore = 4: B(13) = -3 gives 4 + 3 = 7 and passes, while B(13) =
    // -2 gives 6 and fails.
    if (featOppTrappedBefore - B(13) > 6 && myEnterChance > 56) {
        if (B(1) < 2 && myBackBefore > 0 && featMyTrappedBefore < 3 && featOppBlotsInMyHome > 1 && oppEnterChance < 97) winChance = 59;
        if (B(24) < -1 && B(18) > 1) winChance = 59;
    }
}

// The first block needs featOppTrappedBefore > 2 and the second only > 1. The second runs later,
// so when both apply, its levels override the first's.
void doublerTrapped() {
    if (featOppTrappedBefore > 2) {
        if (oppPrimeLength < 4 && myEnterChance > 31) {
            // B(oppPrimeHigh) == -2 reads the point at oppPrimeHigh itself, and the rule needs
            // exactly -2 there.
            if (myBackBefore > 0 && oppPrimeHigh < 7 && B(8) > -2 && B(oppPrimeHigh) == -2 && B(1) < 2 && B(24) < 1 && featMyBlotsInOppHome == 0) {
                winChance = 58;
            }
            if (oppEnterChance < 89) {
                if (featMyTrappedBefore < 3 && (B(20) > -2 || featOppTrappedBefore > 3) && (myPrimeLength > 1 || B(17) > 1)) winChance = 55;
                if (myEnterChance > 56 && oppEscapeChance < 30 && myPrimeHigh > 19 && B(17) > 1 && B(24) < 1) winChance = 58;
            }
        }
        // myPrimeLow < oppBackBefore - 5 recurs throughout this file. For example, oppBackBefore =
        // 22 needs myPrimeLow of 16 or lower.
        if (myPrimeLow < oppBackBefore - 5 && oppPrimeHigh < myBackBefore + 6 && B(oppBackBefore) < -1 && myPrimeLength > 2 && B(1) < 2) {
            winChance = 58;
        }
        if (featOppTrappedBefore > 3 && featMyTrappedBefore < 2 && oppEscapeChance < 20) winChance = 58;
    }
    if (featOppTrappedBefore > 1 && featMyTrappedBefore < 3) {
        if (B(18) < -1 && oppPrimeLength < 5 && myEnterChance > 31) {
            if (myEnterChance > 75) winChance = 50;
            // This rule comes after the 50 rule, so when both fire the result is 58.
            if (oppEnterChance < 89 && B(13) > -2 && B(12) > 1) winChance = 58;
        }
        if (oppPrimeLength < 5 && oppEscapeChance < 20 && oppEnterChance < 97) {
            if (B(24) < 0 && oppEnterChance < 75 && myEnterChance > 56) winChance = 55;
            if (myPrimeLow < oppBackBefore - 5 && myPrimeLength > 2 && oppPrimeLength < 3 && featMyTrappedBefore < 2 && B(1) < -1 &&
                oppPrimeHigh < 7) {
                winChance = 55;
            }
        }
        // oppBackBefore > 23 and featOppPointsInOppOuter + featOppBlotsInOppOuter == 0 are both
        // required. The trapped test allows featMyTrappedBefore up to one below the sum: with 2
        // direct targets and 2 opp trapped, values up to 3 pass.
        if (oppBackBefore > 23 && featShots < 11 && featOppPointsInOppOuter + featOppBlotsInOppOuter == 0 &&
            featMyTrappedBefore < cubeDirectShotTargets + featOppTrappedBefore && myEnterChance > 31 && oppPrimeLow > 3) {
            winChance = 59;
        }
        // This is the last rule in the function. When it fires, its 60 stands over every earlier
        // level here.
        if (B(7) > 1 && oppPrimeLow > 3 && myPrimeLength > 1 && oppEscapeChance < 30 && myBackBefore > 0) winChance = 60;
    }
}

// The function returns at once unless myPrimeLength > 1 and myPrimeHigh > 19, so every rule below
// assumes both. Only the final block skips the oppPrimeLength < 5 gate, and it overrides the rest.
void runIntoTheHomeBoard() {
    if (!(myPrimeLength > 1 && myPrimeHigh > 19)) return;
    if (oppPrimeLength < 5) {
        if (myPrimeLength > 4 && B(24) < 1 && oppBackOutsideBefore < myBackBefore + 7 && featMyAnchorsBefore == 1 && featMyTrappedBefore == 2) {
            winChance = 58;
        }
        if (B(24) < -1 && myEnterChance > 56) {
            if (myPrimeHigh > 20) {
                if (oppPrimeLength < 3) winChance = 56;
                // This rule comes after the oppPrimeLength < 3 rule, so 58 replaces 56 when
                // oppBackOutsideBefore < 13 also holds.
                if (oppPrimeLength < 5 && oppBackOutsideBefore < 13) winChance = 58;
            }
            if (B(oppPrimeHigh) == -2 && B(8) > -2 && featMyTrappedBefore < 3 && B(17) > 1) winChance = 58;
        }
        // B(oppBackBefore - 6) reads the point six below oppBackBefore. For example, oppBackBefore
        // = 20 reads B(14).
        if (B(oppBackBefore - 6) > 1 && B(24) < 1 && oppPrimeLength < 4 && myBackBefore > 2 && oppPrimeHigh < myBackBefore + 6 &&
            myEnterChance > 75) {
            if (myPrimeLow < oppBackBefore - 5 && myPrimeLength > 2 && B(13) == -2 && oppBackOutsideBefore == 13 && featMyPointsAbovePrime > 0) {
                winChance = 58;
            }
            if (oppOutsideBefore < 8 && B(17) > 1) winChance = 58;
        }
        // This rule needs oppBackBefore to be exactly 25, not 25 or more.
        if (myBackBefore > 1 && featMyAnchorsBefore == 1 && oppBackOutsideBefore < 12 && oppBackBefore == 25) winChance = 53;
        if (myPrimeLow < oppBackBefore - 5 && myPrimeLength > 2 && oppEscapeChance < 20 && featShots < 11 && myEnterChance > 75 &&
            oppEnterChance < 89 && B(12) < 2 && featMyTrappedBefore < 3) {
            if ((featMyAnchorsBefore == 1 || featMyTrappedBefore < 2) && myBackOutsideBefore < myPrimeLow) winChance = 58;
            // This rule comes after the 58 rule, so an oppEnterChance below 75 lowers the level to
            // 55.
            if (oppEnterChance < 75) winChance = 55;
        }
    }
    // This block sits outside the oppPrimeLength < 5 gate, so it can fire for longer oppPrime runs
    // and overwrite the levels above.
    if (myPrimeHigh > 20 && featMyAnchorsBefore > 0 && B(oppBackBefore - 6) > 1) {
        if (myBackBefore > 2 && oppPrimeHigh < myBackBefore + 6 && myEnterChance > 31 && featMyBlotsInOppHomeBefore == 0 && oppEscapeChance < 20) {
            winChance = 56;
        }
        if (B(17) > 1 && myBackBefore > 2 && featMyTrappedBefore == 2) winChance = 55;
    }
}

// The function returns unless B(1) < -1, oppPrimeHigh > 5, oppPrimeLength < 5 and
// featOppTrappedBefore > 1 all hold.
void doublerHoldsTheAcePoint() {
    if (!(B(1) < -1 && oppPrimeHigh > 5 && oppPrimeLength < 5 && featOppTrappedBefore > 1)) return;
    // With myBackBefore = 3, this passes for oppPrimeHigh up to 8 or for oppBackOutsideBefore
    // exactly 9.
    if (oppPrimeHigh < myBackBefore + 6 || oppBackOutsideBefore == myBackBefore + 6) {
        if (myPrimeLength > 1 && myBackOutsideBefore < 13 && myEscapeChance > 25 && (featOppTrappedBefore > 2 || B(20) > -2)) winChance = 56;
        if (oppBackBefore > 21 && myPrimeLength > 2 && myBackOutsideBefore < 13 && B(13) > -2 && myBackBefore > 0 && B(12) > 1) winChance = 58;
        if (B(24) < -1) {
            if (oppEscapeChance < 30) winChance = 46;
            // This rule comes after the 46 rule, so when B(24) < -1 and myEnterChance > 56 it
            // raises the level to 50.
            if (myEnterChance > 56) winChance = 50;
        }
    }
    // This is the last rule in the function. It is outside the block above, so it replaces any
    // level set there.
    if (myPrimeLength > 2 && myPrimeLow < oppBackBefore - 5 && (myEnterChance > 56 || featMyAnchorsBefore > 0)) winChance = 53;
}

// The guard demands all six conditions at once. A failure of any one leaves winChance as the
// earlier groups set it.
void takerFreeToEscape() {
    if (!(featMyTrappedBefore < 2 && oppPrimeHigh < myBackBefore + 6 && myEscapeChance > 11 && myEnterChance > 56 && B(24) < 1 &&
          oppBackBefore > myPrimeHigh)) {
        return;
    }
    if (myEnterChance > 75 && oppPrimeLength < 3 && oppBackBefore > 22 && oppEnterChance < 97) winChance = 50;
    // B(myBackBefore + 6) reads the point six above myBackBefore. For example, myBackBefore = 4
    // reads B(10).
    if (featShots < 11 && raceLead > -20 && B(myBackBefore + 6) > -2) {
        if (raceLead > -10 || myPrimeLow < oppBackBefore - 5) {
            // The point compared with oppBackBefore - 5 is read as the low end of
            // the taker's run; the next rule overwrites this one when both apply.
            if (B(8) > -2 && myPrimeLow < oppBackBefore - 5) winChance = 58;
            // oppPrimeHigh < myBackBefore + 5 is one point tighter than the guard's myBackBefore +
            // 6.
            if (oppPrimeHigh < myBackBefore + 5 && B(20) > -2) winChance = 55;
        }
        // This rule sits outside the raceLead / myPrimeLow bracket but still inside the featShots
        // block. When it fires, it replaces the 58 or 55 set above.
        if (oppPrimeHigh < 7 && B(8) > -2) winChance = 58;
    }
}

void takerHoldsTheMidpoint() {
    if (!(featMyTrappedBefore < 3 && B(12) > 1 && oppPrimeLength < 5)) return;
    if (featOppBlotsInOppHomeBefore < 2 && myBackBefore > 0 && myEscapeChance > oppEscapeChance && B(myBackBefore + 6) < 2 && featShots < 10 &&
        oppBackBefore > 22 && myPrimeLength < 3 && myEnterChance > 56) {
        winChance = 58;
    }
    if (featMyAnchorsBefore == 1 && oppEnterChance < 89 && myPrimeLength > 1 && myEnterChance > 56) {
        if (myBackBefore > 1 && B(24) < 0) winChance = 59;
        if (cubeDirectShotTargets + featOppBlotsInMyHome > 1 && B(24) < 2) winChance = 56;
        if (myBackBefore > 2 && oppPrimeHigh < myBackBefore + 6 && B(24) < 1 && raceLead > 0) winChance = 51;
    }
    // The >= lets equal escape chances pass. For example, 18 against 18 qualifies, given
    // oppEscapeChance < 20.
    if (myEnterChance > 75 && oppEscapeChance < 20 && myEscapeChance >= oppEscapeChance) {
        if (B(24) < 1 && myPrimeLow < oppBackBefore - 5) winChance = 51;
        if (myPrimeLength > 3 && oppPrimeLength < 3) winChance = 56;
        if (cubeDirectShotTargets > 0 && oppEscapeChance < 20) winChance = 50;
        if (cubeDirectShotTargets > 1) winChance = 50;
    }
    // This is the final rule of the group. It overrides any level set above when its five point
    // and entry tests hold.
    if (B(18) < -1 && B(13) < -1 && B(12) > 1 && B(17) > 1 && myEnterChance > 75) winChance = 56;
}

void doublerEscapesBadly() {
    // This function has no guard, so this rule is tested for every position that reaches
    // outfieldRunGroup's calls.
    if (oppPrimeHigh < 6 && myPrimeLow < 20 && featOppTrappedBefore > 1 && featMyTrappedBefore < 3 && raceLead > 0) winChance = 50;
    if (myEnterChance > 31 && oppEscapeChance < 20) {
        if (oppPrimeHigh < 7 && featOppPointsInOppOuter == 0 && myEnterChance > 56 && myBackBefore > 0 && featOppTrappedBefore > 1) winChance = 55;
        if (oppPrimeLength < 3 && myBackBefore > 1 && featMyAnchorsBefore == 1 && featMyTrappedBefore == 2 && oppEnterChance < 89 &&
            myPrimeLow < oppBackBefore - 5 && myPrimeLength > 2) {
            winChance = 55;
        }
        if (myPrimeLow < oppBackBefore - 5 && featShots < 11 && featMyTrappedBefore == 2 && featMyAnchorsBefore == 1 &&
            oppPrimeHigh < myBackBefore + 5) {
            winChance = 51;
        }
        // myPrimeLow exactly oppBackBefore - 5 passes only through B(24) < -1. With oppBackBefore
        // = 22, myPrimeLow = 16 passes on its own, while 17 also needs B(24) < -1.
        if (myPrimeLength > 3 && B(oppBackBefore) < -1 && myPrimeLow < oppBackBefore - 4 && (myPrimeLow < oppBackBefore - 5 || B(24) < -1) &&
            oppBackOutsideBefore < 12 && myBackBefore > 0 && myBackOutsideBefore < myPrimeLow) {
            winChance = 58;
        }
        if (oppEscapeChance < 15 && myEscapeChance > 30 && oppBackBefore > 22 && B(myBackBefore + 6) > -2) winChance = 50;
    }
}

// The doubler holds the taker's point 24, or not.
void takersAcePoint() {
    // The two branches split on B(24). The else branch runs only when B(24) is -1 or higher.
    if (B(24) < -1) {
        if (B(1) < 2 && oppPrimeLength < 5) {
            if (B(13) < -2 && oppEnterChance < 97 && cubeDirectShotTargets > 0) winChance = 59;
            if (oppPrimeHigh < myBackBefore + 6 && featMyTrappedBefore < 3) {
                if (B(17) > 1 && oppEnterChance < 97 && cubeOppRunPoints > 1 && oppPrimeLow > 3) winChance = 60;
                if (B(18) > 1) winChance = 58;
            }
        }
        if (B(24) < -2 && B(18) > 1 && oppEscapeChance < 20) winChance = 55;
        if (oppEnterChance < 89 && myPrimeHigh > 19 && myPrimeLow < 20 && myBackBefore > 0 && oppPrimeLength < 5 && featMyTrappedBefore < 3) {
            winChance = 53;
        }
        if (oppPrimeLength < 5 && myEnterChance > 56 && oppEnterChance < 97 && myPrimeLow < 20 && myBackBefore > 0) {
            if (oppPrimeLength < 4) {
                if (myPrimeLow < 19 && oppPrimeHigh < 7 && myPrimeLength > 2) winChance = 55;
                if (B(17) > 2 && B(19) > 2) winChance = 57;
            }
            if (oppEscapeChance < 20 && B(18) > 1 && oppBackOutsideBefore < 12) winChance = 57;
        }
    } else {
        // Inside the else branch, B(24) < 1 narrows the range to at least -1 and below 1.
        if (B(23) < -1 && B(oppBackBefore - 6) > 1 && oppEnterChance < 89 && myPrimeLow < 20 && featMyTrappedBefore < 3 && oppPrimeLength < 5 &&
            myBackBefore > 0 && B(24) < 1) {
            if (myPrimeHigh > 19) winChance = 53;
            // This rule comes after the myPrimeHigh rule, so oppEscapeChance < 20 turns 53 into
            // 57.
            if (oppEscapeChance < 20) winChance = 57;
        }
    }
}

void takerEntersEasilyWithAShortDoublerRun() {
    if (oppPrimeLength < 4 && myEscapeChance > 20) {
        if (featShots < 11) {
            if (featMyTrappedBefore <= featOppTrappedBefore && featOppTrappedBefore > 1 && B(20) > -2 && cubeOuterPoints > 0 &&
                (B(13) < -4 || oppEnterChance < 97)) {
                winChance = 58;
            }
            if (featOppTrappedBefore > 1 && oppEnterChance < 75 && oppPrimeLength < 3) winChance = 56;
            if (myPrimeHigh > 20 && myPrimeLength > oppPrimeLength) winChance = 58;
            if (myEnterChance > 89 && oppEnterChance < myEnterChance && featMyTrappedBefore < 4 && B(24) < 1 && featOppTrappedBefore > 1) {
                winChance = 51;
            }
        }
        if (featMyAnchorsBefore == 1 && featMyTrappedBefore == 2 && featOppTrappedBefore > 1) {
            if (oppPrimeLow > 5 && featShots < 11 && B(myPrimeHigh + 1) > -2 && B(7) > -3 && B(8) > -3 && B(13) > -3) winChance = 59;
            if (myBackBefore > 2 && featOppPointsInOppOuter < 2) winChance = 52;
        }
    }
    // Any B(24) below -2 sets 57 whatever the block above gave. Only the block that follows can
    // change this level.
    if (B(24) < -2) winChance = 57;
    // The >= comparisons let equal run lengths and equal entry chances pass.
    if (myPrimeLength >= oppPrimeLength && myEnterChance >= oppEnterChance && featOppTrappedBefore > 1) {
        if (myPrimeLow < oppBackBefore - 5) {
            // featMyTrappedBefore - featOppTrappedBefore < 2 accepts 3 against 2 but rejects 4
            // against 2.
            if (oppPrimeLength < 4 && oppEnterChance < 97 && B(24) < 1 && featMyTrappedBefore - featOppTrappedBefore < 2) winChance = 59;
            if (myPrimeLength > 3 && featOppTrappedBefore >= featMyTrappedBefore && B(1) < 2) winChance = 50;
        }
        if (B(1) < 2 && featMyTrappedBefore <= featOppTrappedBefore && oppPrimeLength < 3) winChance = 58;
    }
}

// Every rule needs oppPrimeLength < 5 and featMyTrappedBefore < 3. Otherwise the function returns
// without changing winChance.
void takerEntersEasilyFewTrapped() {
    if (!(oppPrimeLength < 5 && featMyTrappedBefore < 3)) return;
    if (oppPrimeHigh < myBackBefore + 6 && featMyBlotsInOppHome < 2 && B(13) > -2 && myPrimeLow < oppBackBefore - 5 && myPrimeLength > 2 &&
        featOppBlotsInMyHome > 1) {
        winChance = 58;
    }
    if (oppEscapeChance < 20 && myEscapeChance > 15 && oppEnterChance < 97 && featOppTrappedBefore > 1 && featMyTrappedBefore < 3 &&
        myPrimeLow < oppBackBefore - 5 && B(24) < 1) {
        winChance = 54;
    }
    if (oppPrimeLength < 4 && myEnterChance > 75) {
        if (B(24) < -1) {
            if (B(1) < 2) {
                // This rule reads the two points just above myPrimeHigh. The first must be exactly
                // 1 and the second above 1.
                if (B(myPrimeHigh + 1) == 1 && B(myPrimeHigh + 2) > 1) winChance = 55;
                if (myPrimeLength >= oppPrimeLength && B(18) > 1) winChance = 57;
            }
            if (oppPrimeLength < 3 && featMyTrappedBefore < 3 && featOppPointsInOppOuter < 2 && B(13) < -1 && myHomeBlots == 0) winChance = 57;
        }
        if (featOppTrappedBefore > 1) {
            if (oppPrimeLength == 1 && B(8) > -3 && oppEnterChance < 97) winChance = 59;
            if (featMyTrappedBefore < 2 && featOppTrappedBefore > 1 && oppPrimeLength < 3 && B(24) < 1) winChance = 59;
            if (oppBackOutsideBefore < 12 && B(12) > 1 && myPrimeHigh > 19) winChance = 60;
        }
    }
    if (oppEnterChance < 89 && featOppTrappedBefore > 1) {
        if (featMyAnchorsBefore == 1 && oppPrimeHigh < myBackBefore + 6 && oppEscapeChance < 20 && raceLead > -10) winChance = 51;
        if (oppBackBefore > 22 && B(oppBackBefore - 6) > 1 && oppEscapeChance < 30 && B(24) < 1) winChance = 58;
        // This rule needs only myEnterChance > 89 inside the block. It replaces 51 or 58 from the
        // lines above, and the next rule may still change it.
        if (myEnterChance > 89) winChance = 56;
        if (myPrimeHigh > 19 && B(17) > 1 && oppBackOutsideBefore > myBackOutsideBefore && featShots < 11 && B(myPrimeHigh + 1) > -2) {
            winChance = 56;
        }
    }
}

// This function is called only from takerEntersEasily with B(24) < -1 already true. That caller's
// guard also fixes myEnterChance > 75, myPrimeLow < 20, myBackBefore > 0 and oppPrimeLength < 5
// for every rule here.
void doublerOnTakersAcePoint() {
    if (myPrimeLow < oppBackBefore - 5 && oppEnterChance < 97 && oppEscapeChance < 33) winChance = 58;
    if (oppPrimeLength < 4) {
        if (oppPrimeLength < 3 && featOppPointsInOppOuter < 2 && featMyTrappedBefore < 3 && (B(1) < 2 || featShots < 11)) winChance = 57;
        if (oppPrimeLength < 2) {
            if (myEnterChance > 75 && B(24) < -1 && featShots < 11 && B(1) < 2) winChance = 59;
            if (myBackBefore > 1) winChance = 59;
        }
        if (oppEnterChance < 97 && B(17) > 1 && featShots < 11 && featMyTrappedBefore < 3) winChance = 51;
        if (featOppTrappedBefore > 2) winChance = 58;
    }
    if (oppPrimeLength < 5) {
        if (oppEnterChance < 89 && oppBackOutsideBefore < 12 && featShots < 11) winChance = 59;
        if (myPrimeHigh > 19 && B(17) > 1) winChance = 57;
    }
    if (oppEnterChance < 89) {
        if ((B(18) > 1 || B(17) > 1) && oppBackOutsideBefore < 12 && featMyTrappedBefore < 3) winChance = 56;
        if (oppEnterChance < 75) winChance = 56;
    }
}

// The order is fixed: the two sub-groups run first, then the 56 rule, then the ace-point group,
// and last the B(1) rule. Each step may overwrite the one before.
void takerEntersEasily() {
    if (!(myEnterChance > 75 && myPrimeLow < 20 && myBackBefore > 0 && oppPrimeLength < 5)) return;
    takerEntersEasilyWithAShortDoublerRun();
    takerEntersEasilyFewTrapped();
    if (featOppTrappedBefore > 1 && myEscapeChance > oppEscapeChance && oppEscapeChance < 15 && B(1) < 2 &&
        (oppPrimeLength < 4 || oppPrimeHigh < myBackBefore + 6)) {
        winChance = 56;
    }
    if (B(24) < -1) doublerOnTakersAcePoint();
    // This is the last line of the group. When it fires, 59 stands over anything set inside
    // takerEntersEasily.
    if (B(1) < -1 && featMyTrappedBefore < 3) winChance = 59;
}

void takerRunAsLongAsTheDoublers() {
    if (myPrimeLength >= oppPrimeLength) {
        if (myEnterChance >= oppEnterChance && oppEnterChance < 89 && featOppTrappedBefore > 1 && B(oppBackBefore - 6) > 1 &&
            oppBackOutsideBefore == oppPrimeHigh) {
            winChance = 50;
        }
        if (myPrimeLength > 3 && myBackBefore > 0 && B(1) < 2 && B(24) < -1) winChance = 50;
        // The >= lets equal escape chances pass. Everything below also inherits myPrimeLength >=
        // oppPrimeLength.
        if (myEscapeChance >= oppEscapeChance) {
            if (featMyTrappedBefore - featOppTrappedBefore < 2 && raceLead > -20) {
                if (B(24) < 1) {
                    if (myEnterChance > 75 && oppEnterChance < myEnterChance && (oppBackBefore > myPrimeHigh + 1 || featShots < 11)) winChance = 55;
                    if (myEnterChance > 89 && B(1) < 2) winChance = 57;
                    if (myBackBefore > 0 && myPrimeHigh > 20 && B(17) > 1) winChance = 52;
                }
                // This rule uses featMyAnchors, not featMyAnchorsBefore, and needs exactly 1.
                if (featOppTrappedBefore >= featMyTrappedBefore && B(24) < 2 && myBackBefore > 1 && B(myBackBefore + 6) > -2 &&
                    featMyTrappedBefore < 3 && featMyAnchors == 1 && myEnterChance > 56) {
                    winChance = 58;
                }
            }
            if (myEnterChance > 56 && oppPrimeLength < 3 && oppEnterChance < 97 && B(17) > 1) {
                if (myPrimeLength > 2 && featOppTrappedBefore > 1 && featMyTrappedBefore < 3 && oppBackOutsideBefore < 12 &&
                    oppBackBefore > myBackOutsideBefore && featMyPointsAbovePrime > 0) {
                    winChance = 60;
                }
                if (B(8) > -2 && B(1) < -1 && featMyTrappedBefore < 5) winChance = 58;
            }
        }
    }
    if (myPrimeLength > 2 && oppPrimeLength < 3 && oppEnterChance < 97) {
        if (myEnterChance > 75 && B(1) < 2 && featMyAnchorsBefore > 0 && cubeDirectShotTargets > 0) winChance = 58;
        if (myPrimeLength > 3 && B(12) > 1) {
            if (featMyAnchorsBefore > 0 && myBackBefore > 0 && oppPrimeHigh < 7) winChance = 59;
            if (myPrimeLow < oppBackBefore - 5 && featMyTrappedBefore < 3) winChance = 51;
        }
    }
    if (oppBackBefore > 23 && oppEnterChance < 89 && myPrimeLength > 1 && myPrimeLow < 20) {
        // Besides B(17) > 0, this rule tests B(0) < 2 and B(1) < 1. Its two inner rules both give
        // 54, so either one is enough.
        if (featMyTrappedBefore < 3 && oppPrimeLength < 4 && myEnterChance > 56 && B(17) > 0 && B(0) < 2 && B(1) < 1) {
            if (myBackBefore > 0) winChance = 54;
            if (B(17) > 1) winChance = 54;
        }
        if (featMyAnchorsBefore == 1 && oppOutsideBefore < 3 && oppEscapeChance < 20) winChance = 55;
    }
}

}  // namespace

// Example: featMyCheckersOutsideHomeBefore = 8, featMyTrappedBefore = 3 and B(19) = 1 give 6,
// which passes, while B(19) = 0 gives 5 and returns. The ten groups then run in this fixed order,
// each able to overwrite winChance. takerRunAsLongAsTheDoublers runs last, so its firing rules
// decide.
void outfieldRunGroup() {
    if (!(myPrimeLow < 20 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore + B(19) > 5)) return;
    fewDoublerCheckersOutside();
    doublerTrapped();
    runIntoTheHomeBoard();
    doublerHoldsTheAcePoint();
    takerFreeToEscape();
    takerHoldsTheMidpoint();
    doublerEscapesBadly();
    takersAcePoint();
    takerEntersEasily();
    takerRunAsLongAsTheDoublers();
}

}  // namespace corvell::cube
