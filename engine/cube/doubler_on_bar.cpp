// The bar block of the full cube rule base: the doubler has a checker on the bar.
// With two or more on the bar the keep rules look for a game that stays strong
// all the same; without one the double is called off. The rules after them set
// levels of 60 or below: no double, unless a later block or the rollout says so.
#include "engine/cube/full_rules.h"
#include "engine/cube/taker_blocks.h"

namespace corvell::cube {

namespace {

// Each rule can only set cubeBarKeepFlag to 1, and nothing here clears it. The outcome is
// therefore whether at least one rule matched, and the closing check applies only when none did.
void keepRules() {
    // The caller calls this only when B(25) < -1, so this block covers B(25) of -2 or -3.
    if (oppEnterChance > 56 && B(25) > -4 && myPrimeLength < 4) {
        if (oppEscapeChance > 40 && myEscapeChance < 30 && featMyTrappedBefore > 1) {
            if (myHomeBlots > 0 && featMyTrappedBefore > 3) cubeBarKeepFlag = 1;
            if (myEnterChance < 75 && oppPrimeLength > 3) cubeBarKeepFlag = 1;
        }
        if (featMyTrappedBefore > 3 && featOppTrappedBefore < 4 && oppEnterChance > 75 && myPrimeLength < 3) cubeBarKeepFlag = 1;
        if (myPrimeLength == 1 && oppEnterChance > 89 && featOppTrappedBefore < 4) cubeBarKeepFlag = 1;
        if (oppEnterChance > 89 && myEnterChance < 89 && featMyTrappedBefore > 3 && B(12) < 3) cubeBarKeepFlag = 1;
    }
    if (oppPrimeHigh > myBackBefore + 5 && oppEnterChance > 75 && featOppTrappedBefore < 3 && myPrimeLength < 4) {
        if (oppPrimeLength > 3 && oppPrimeHigh > 5 && B(1) > 1 && oppEnterChance > 89) cubeBarKeepFlag = 1;
        if (oppPrimeLength > 4) cubeBarKeepFlag = 1;
    }
    // The >= lets equal trapped counts pass. oppEnterChance > 0 rules out a zero entry chance.
    if (featMyTrappedBefore >= featOppTrappedBefore && myEscapeChance < 12 && oppEnterChance > 0) {
        // With equal trapped counts, featMyCheckersOutsideHomeBefore - featMyTrappedBefore must be
        // 0 or 1. With more of featMyTrappedBefore than featOppTrappedBefore, 2 is also allowed.
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3 && myPrimeLow > 18 && B(19) < 3 &&
            (featMyTrappedBefore > featOppTrappedBefore || featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2)) {
            cubeBarKeepFlag = 1;
        }
        if (myBackOutsideBefore > 18) cubeBarKeepFlag = 1;
        if (featMyTrappedBefore - featOppTrappedBefore > 0 && oppEnterChance > 31 && oppPrimeLength > myPrimeLength &&
            oppEscapeChance > 20) {
            cubeBarKeepFlag = 1;
        }
    }
    if (oppEscapeChance > myEscapeChance && myEscapeChance < 25 && oppEnterChance > 31) {
        if (myPrimeLow > 18 && B(24) > 1 && oppEscapeChance > 30 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3 &&
            B(25) > -3 && B(1) > 1 && myEscapeChance < 12) {
            cubeBarKeepFlag = 1;
        }
        if (oppEnterChance > 75 && B(25) > -3 && myPrimeLength < 4) {
            if (myHomeBlots > 0 && myEscapeChance < 25 && featMyTrappedBefore > 1 && B(oppPrimeLow - 1) < 2) {
                if (myEnterChance < 75) cubeBarKeepFlag = 1;
                if (featMyTrappedBefore > 2) cubeBarKeepFlag = 1;
                if (featOppTrappedBefore < 3 && myEscapeChance < 20 && oppEscapeChance > 30) cubeBarKeepFlag = 1;
            }
            if (oppPrimeLength > 4 && featMyTrappedBefore > 0 && (featMyTrappedBefore > 1 || featShots > 1)) cubeBarKeepFlag = 1;
        }
        if (featMyTrappedBefore > 0 && oppPrimeLength > 4 && oppEnterChance > 56 && B(17) < 2 && myPrimeLength == 1) {
            cubeBarKeepFlag = 1;
        }
        if (featMyTrappedBefore > 4 && myPrimeLength < 3 && featOppTrappedBefore < 3 && oppPrimeLength > 3) cubeBarKeepFlag = 1;
        if (B(24) > 0 && myEnterChance > 56 && myPrimeLength < 3 && B(1) > 1 && featMyTrappedBefore > 2 && myEscapeChance < 20) {
            cubeBarKeepFlag = 1;
        }
    }
    // The 20 can still be replaced, because doublerOnBarBlock runs its other groups afterward.
    // Nothing in this file sets verifyFlag back to nonzero.
    if (cubeBarKeepFlag == 0) {
        winChance = 20;
        verifyFlag = 0;
    }
}

// This function is reached only when oppEnterChance < 75. Its levels can be overwritten by the 54
// rule and by the two groups that run after it.
void weakHomeBoardRules() {
    if (raceLead > -20 && featMyTrappedBefore < 2 && oppBackOutsideBefore < myBackBefore + 4) winChance = 50;
    if (myBackBefore > 0 && myEnterChance > 56) {
        if (B(myPrimeHigh + 2) > 1 && oppEscapeChance < 30 && featOppTrappedBefore > 1 && featShots < 11 && myBackOutsideBefore < 18) {
            winChance = 50;
        }
        if (B(7) > 1 && featOppBlotsInOppOuter > 0) winChance = 50;
    }
    if (featMyTrappedBefore < 3 && featOppTrappedBefore > 1 && B(0) < 2 && myEscapeChance > 22) winChance = 53;
    if (featMyTrappedBefore < 2 && B(myBackBefore + 6) > -2 && oppPrimeHigh < myBackBefore + 6) {
        if (oppPrimeHigh < myBackBefore + 5 && featMyCheckersOutsideHome < 3) winChance = 51;
        if (oppBackOutsideBefore == oppPrimeHigh && myBackOutsideBefore < 13) winChance = 51;
    }
    if (cubeDirectShotTargets > 0) {
        if (myPrimeLow < 20 && (oppPrimeLength < 4 || B(13) > -2) && (oppPrimeLength < 5 || myBackBefore > oppPrimeHigh) &&
            (B(19) > 2 || B(18) + B(17) > 0 || myPrimeHigh > 20)) {
            winChance = 59;
        }
        if (cubeDirectShotTargets > 1) winChance = 59;
        // This rule comes after the two 59 rules, so when it also holds the level drops to 53.
        if (myBackBefore > 0 && featMyTrappedBefore < 3 && featMyBlotsInOppHomeBefore == 0) winChance = 53;
    }
    if (B(7) > 1 && featMyTrappedBefore < 2) winChance = 58;
    // This is the last rule of the group, and it overrides the direct-shot levels above.
    if (oppEnterChance < 56 && oppPrimeLength < 5 && (featMyTrappedBefore < 3 || myEscapeChance > 30) &&
        (featMyTrappedBefore < 2 || oppPrimeHigh < myBackBefore + 6 || B(oppPrimeLow - 1) > 0)) {
        winChance = 55;
    }
}

void acePointAndEntryRules() {
    if (B(1) < -1) {
        if (featMyAnchorsBefore > 0 && oppEscapeChance < 33 && B(24) < 2 && featMyTrappedBefore - featOppTrappedBefore < 2 &&
            myEnterChance > 31 && oppPrimeHigh < 7) {
            winChance = 60;
        }
        if (featMyTrappedBefore < 2 && myEnterChance > 56 && oppBackOutsideBefore < myBackBefore + 6) winChance = 60;
        if (B(24) < 1 && myEnterChance > 31 && oppPrimeLength < 5 && featOppTrappedBefore - B(18) > 3 && oppEscapeChance < 30) {
            winChance = 53;
        }
    }
    if (myEnterChance > 56 && B(1) < 2) {
        if (myEscapeChance > 33 && oppPrimeLength < 3 && featOppTrappedBefore > 1 && featMyTrappedBefore < 4 && myBackBefore > 0) {
            winChance = 55;
        }
        // One more rule stands here (level 58 when oppPrimeLength = 1, no doubler
        // point in his outer board and a taker run of two or more), but its last
        // test compares with 19 a value the rule base never names: that test
        // counts as false, so the rule never fires.
        if (myEscapeChance > 18 && oppEnterChance < 97) {
            if (B(myPrimeHigh + 1) == 1 && cubeOuterPoints > 1) winChance = 59;
            if (myEscapeChance > oppEscapeChance && B(24) < 0) winChance = 59;
        }
        if (myPrimeLow < 20 && B(24) < 1 && featMyTrappedBefore < 2 && oppEnterChance < 89 && myHomeBlots == 0) winChance = 51;
    }
    if (myEnterChance > 89) {
        if (oppEnterChance < 89) {
            if (oppEnterChance < 75) winChance = 50;
            if (myPrimeLow < 20 && B(24) < 2 && oppEscapeChance < 40) winChance = 50;
        }
        // This is the last rule in the function. When it fires, 40 replaces any 50 to 60 set
        // earlier.
        if (B(oppPrimeLow - 1) > 1 && featMyBlotsInOppHomeBefore == 0 && B(24) < 2) winChance = 40;
    }
}

void escapeAndRaceRules() {
    if (oppEnterChance < 89 && oppEscapeChance < 40) {
        if (myEnterChance > 75 && featMyTrappedBefore == 2 && B(24) < 3 && (featOppTrappedBefore > 1 || oppEscapeChance < 36)) {
            // The 2 set here can be replaced by the 0 rules that follow in the same block.
            winChance = 2;
        }
        if (oppEscapeChance < 30 && featMyTrappedBefore < 3) {
            if (myHomeBlots == 0 && oppBackOutsideBefore > 12 && myBackOutsideBefore < 19 && oppPrimeLength < 5 && myPrimeLength > 2 &&
                (B(1) < -1 || B(oppPrimeLow - 1) > 1)) {
                // This rule and the next one also clear verifyFlag. The 0 rules further down set
                // winChance alone.
                winChance = 0;
                verifyFlag = 0;
            }
            if (oppEscapeChance < myEscapeChance && oppEnterChance < 75) {
                winChance = 0;
                verifyFlag = 0;
            }
        }
        if (B(18) < -1 && B(13) < -1 && B(12) > 1 && featMyTrappedBefore < 3) winChance = 53;
    }
    if (raceLead > 20) {
        if (oppEnterChance < 75 && B(myPrimeHigh + 1) == 1 && oppPrimeLength < 3 && myEnterChance > 75) winChance = 50;
        if (myBackBefore > oppPrimeHigh && myHomeBlots == 0 && featMyCheckersOutsideHomeBefore < 3) winChance = 50;
    }
    if (oppEscapeChance < 20 && myEscapeChance > 10) {
        if (oppEnterChance < 75 && featMyTrappedBefore < 2) winChance = 0;
        // This rule comes after the 0 rule, so when both fire the result is 55.
        if (myEnterChance > 75 && myEscapeChance > 30) winChance = 55;
    }
    // This is the final rule of the block. It overrides every level set before it.
    if (featOppBlotsInOppHomeBefore > 0 && myBackBefore < 2 && myEscapeChance > 30) winChance = 0;
}

}  // namespace

// cubeBarKeepFlag is reset on every call before keepRules reads it, so a 1 left over from an
// earlier position cannot skip the fall-back. Everything depends on B(25) < 0. With B(25) = -1,
// keepRules is skipped but the other groups still run, and escapeAndRaceRules runs last.
void doublerOnBarBlock() {
    cubeBarKeepFlag = 0;
    if (B(25) < 0) {
        if (B(25) < -1) keepRules();
        if (oppEnterChance < 75) weakHomeBoardRules();
        // This rule is tested for any oppEnterChance. acePointAndEntryRules and
        // escapeAndRaceRules, which run after it, may overwrite its 54.
        if (oppBackOutsideBefore < myBackBefore + 7 && myPrimeLength > 2 && myBackOutsideBefore < 13 && myEnterChance > 56 && B(24) < 1) {
            winChance = 54;
        }
        acePointAndEntryRules();
        escapeAndRaceRules();
    }
}

}  // namespace corvell::cube
