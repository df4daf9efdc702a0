// The distant branch: the doubler's rearmost checker lies far back, more than five
// points beyond the taker's, while the taker usually holds a blocking run. Nearly
// every level stands for no double: the branch turns earlier estimates that
// would double into ones that do not.
#include "engine/cube/distant_branch.h"

namespace corvell::cube {

namespace {

// Called only from doublerOnTheBar when oppEnterChance is below 89. The caller's later rules can
// overwrite what this function sets.
void doublerOnTheBarWeakTakerBoard() {
    if (oppEscapeChance < 26 && myEscapeChance > 24 && featMyTrappedBefore < 3 && B(1) < 2) winChance = 60;
    // This block applies only when featOppTrappedBefore is at least featMyTrappedBefore. Within
    // it, later matches replace earlier ones.
    if (featOppTrappedBefore >= featMyTrappedBefore) {
        if (oppEnterChance < 75 && myPrimeLength > 1 && myPrimeLow < 20 && oppPrimeLength < 6) {
            if (myPrimeLength > 3 && featMyTrappedBefore < 2 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1) winChance = 57;
            if (B(24) < 1 && oppPrimeLength < 5) winChance = 59;
        }
        if (featMyTrappedBefore < 2 && oppPrimeHigh < myBackBefore + 6) {
            if (oppEnterChance < 75) {
                if (B(24) < 2 && myPrimeLength > 1) winChance = 50;
                if (myHomeBlots == 0 && cubeDirectShotTargets > 0) winChance = 58;
            }
            if (B(7) > 0 && B(24) < 1) winChance = 58;
            if (myBackBefore > oppBackOutsideBefore && B(19) > 2) winChance = 51;
        }
        if (featOppTrappedBefore > 1 && myPrimeHigh > 19 && B(24) < 1 && oppPrimeLength < 4 && myEnterChance > 56) winChance = 58;
    }
    if (B(myPrimeHigh + 1) == 1 && B(myPrimeHigh + 2) > 1 && B(24) < 2) {
        if (myEnterChance > 75 && B(oppPrimeLow - 1) > 0) winChance = 60;
        if (B(oppPrimeLow - 1) > 1 && oppPrimeLength < 5 && oppBackOutsideBefore < myBackBefore + 7) winChance = 58;
        if (oppPrimeLength < 5 && cubeOppRunPoints > 0 && oppEnterChance < 75) winChance = 55;
    }
    if (cubeDirectShotTargets > 0 && featMyTrappedBefore < 3 && B(oppPrimeLow - 1) == 2 && myBackBefore > 3 && oppPrimeLength < 3) winChance = 53;
    // oppEnterChance must equal exactly 31 for this block to apply.
    if (oppEnterChance == 31 && (oppPrimeLength < 5 || oppPrimeHigh < myBackBefore + 6) &&
        (myBackOutsideBefore < myPrimeLowBefore || featOppTrappedBefore > featMyTrappedBefore || featMyTrappedBefore < 2)) {
        if (featMyTrappedBefore < 2) {
            // winChance drops to 1 and verifyFlag is cleared. verificationRollout runs only when
            // verifyFlag is 99, so this estimate is not rolled out unless later code sets 99
            // again. The next rule can still raise winChance to 59 while verifyFlag stays 0.
            winChance = 1;
            verifyFlag = 0;
        }
        if (featMyTrappedBefore < 3 && myPrimeHigh > 20) winChance = 59;
    }
    // This block applies when oppEnterChance is below 75 and both runs have the stated lengths.
    // Its last matching rule decides the level.
    if (oppEnterChance < 75 && myPrimeLength > 1 && oppPrimeLength < 5) {
        if (myPrimeHigh > 21 && myPrimeLow < 20 && (myBackOutsideBefore < myPrimeLow || myPrimeHigh > 22) && B(1) < 2) winChance = 59;
        if (oppPrimeLength < 4) {
            if (featMyTrappedBefore < 3 && raceLead > 10 && B(24) < 3) winChance = 47;
            if (B(12) > 1 && oppOutsideBefore < 4 && featMyBlotsInOppHomeBefore == 0 && B(7) < 1) winChance = 59;
            if (myPrimeLength > 2 && B(24) < 1) winChance = 58;
        }
    }
}

// The doubler has a checker on the bar.
void doublerOnTheBar() {
    // Everything below needs oppBackBefore equal to 25. Otherwise the function returns and changes
    // nothing.
    if (!(oppBackBefore == 25)) return;
    if (oppEnterChance < 89) doublerOnTheBarWeakTakerBoard();
    if (myPrimeLength >= oppPrimeLength && myEnterChance >= oppEnterChance && myBackBefore > 0) {
        if (B(1) < 2 && featOppTrappedBefore >= featMyTrappedBefore && raceLead > -5) winChance = 50;
        if (B(24) < 1 && myPrimeLength == 1 && featMyTrappedBefore - featOppTrappedBefore < 2) winChance = 56;
    }
    if (B(17) > 1 && myPrimeHigh > 19 && B(18) > 0) {
        if (oppPrimeLength < 4 && featMyTrappedBefore < 2) winChance = 58;
        if (oppPrimeLength < 5 && featMyAnchorsBefore == 1 && myBackBefore > 1 && featMyTrappedBefore == 2) winChance = 59;
    }
    if (oppPrimeLength < 4 && myEnterChance > 56) {
        if (oppPrimeLength < 3 && myEnterChance > 75 && oppEnterChance < 97 && B(oppPrimeLow - 1) > 1 && featOppTrappedBefore > 1) winChance = 54;
        if (featMyTrappedBefore < 3 && featOppTrappedBefore > 1 && B(19) > 2 && B(17) > 1 && oppEnterChance < 97 && B(24) < 1 && B(20) > -2 &&
            myHomeBlots == 0) {
            winChance = 56;
        }
        if (myPrimeHigh > 19) {
            if (B(24) < 1 && B(1) < 0) winChance = 55;
            if (myPrimeHigh > 20 && featMyTrappedBefore < 3) winChance = 46;
        }
        if (oppPrimeLength < 3 && myPrimeLength < 2 && B(1) < 2 && featOppTrappedBefore > featMyTrappedBefore && featOppBlotsInMyHomeBefore > 1 &&
            myHomeBlots == 0) {
            winChance = 51;
        }
    }
    if (oppPrimeLength < 5 && myBackBefore > 1 && featOppTrappedBefore > 1 && (B(19) > 2 || myPrimeHigh > 19)) {
        if (featMyTrappedBefore == 2 && featMyAnchorsBefore == 1 && oppBackOutsideBefore < myBackBefore + 7) winChance = 57;
        if (featMyTrappedBefore < 2 && featOppTrappedBefore > 3) winChance = 58;
    }
    if (myEscapeChance < 30 && myPrimeLow < oppBackBefore - 5 && myPrimeLength > 2) {
        if (oppEscapeChance < 20 && oppPrimeLength < 4 && myBackBefore > 0) {
            if (myPrimeLength > 3 && myPrimeLow < 20 && (myBackOutsideBefore < myPrimeLow || myPrimeHigh > 21)) winChance = 55;
            if (featMyTrappedBefore < 3 || myEnterChance > 56) {
                if (featMyAnchorsBefore > 1) winChance = 54;
                if (myBackOutsideBefore < myPrimeLow && oppPrimeLow > 4 && B(1) < 2) winChance = 54;
            }
        }
        // This is an equality test, so only a myEnterChance of exactly 97 qualifies.
        if (myEnterChance == 97 && featMyTrappedBefore < 3) winChance = 60;
        if (myPrimeHigh > 20 && B(myPrimeHigh + 1) == 1 && oppPrimeLength < 5 && oppPrimeLow > 4 && B(12) > 1 && oppEscapeChance < 23) {
            winChance = 56;
        }
    }
}

// Closing rules, whatever the shot test gave.
void closingRules() {
    // Every clause must hold. oppBackBefore > myBackBefore + 5 restates the branch's distance
    // condition, and myBackBefore > 4 keeps the reads at myBackBefore to myBackBefore + 2 at point
    // 5 or above.
    if (myBackBefore > 4 && B(myBackBefore) > 1 && (oppPrimeLength < 3 || myBackBefore > oppPrimeHigh) && oppBackBefore > myBackBefore + 5 &&
        B(oppBackBefore) == -2 && oppEnterChance < 56 && myPrimeLength > 3 && myBackBefore > oppPrimeHigh && B(myBackBefore + 1) > -2 &&
        B(myBackBefore + 2) > -2) {
        // oppOutsideBefore of 3 or 4 gives 59, while exactly 2 with myPrimeLength above 4 gives
        // 57. Both paths clear verifyFlag, so verificationRollout skips them unless verifyFlag
        // becomes 99 again.
        if (oppOutsideBefore > 2 && oppOutsideBefore < 5) {
            winChance = 59;
            verifyFlag = 0;
        }
        if (oppOutsideBefore == 2 && myPrimeLow < 20 && myPrimeLength > 4) {
            winChance = 57;
            verifyFlag = 0;
        }
    }
    if (cubeDirectShotTargets > 1 && (oppEnterChance < 56 || myPrimeLength > 4) && oppPrimeLength < 4) winChance = 57;
    if (B(4) > 1 || B(5) > 1) {
        if (oppOutsideBefore == 2 && oppBackBefore < 12 && oppBackBefore > oppPrimeHigh && B(oppBackBefore - 6) > 1 && myPrimeLength > 4) {
            winChance = 59;
        }
        if (featMyAnchorsBefore > 1 && oppPrimeLength < 3 && myPrimeHigh > 19 && B(12) > 1 && B(24) < 1) winChance = 59;
        if (B(12) > 1 && B(13) < -1 && myBackBefore > 0 && featOppBlotsInMyOuter > 0 && featOppPointsInOppOuter == 0 && myBackOutsideBefore < 12 &&
            oppPrimeLength < 7) {
            winChance = 57;
        }
    }
    // Two rules in this block set 0 and the last sets 55. When a zero rule and the 55 rule both
    // match, 55 stands.
    if (oppBackBefore > myPrimeHigh && myBackBefore > 0 && myEnterChance > 56 && B(12) > 1 && featMyTrappedBefore < 3 && oppPrimeLow > 4) {
        if (oppPrimeLength < 5 && B(oppPrimeLow - 1) > 1 && B(19) > 2 && (B(24) < 1 || raceLead > -5) && (featOppTrapped > 1 || oppBackBefore == 25)) {
            winChance = 0;
        }
        if (B(13) < -1 && oppBackOutsideBefore > 13 && featOppBlotsInOppHomeBefore > 0 && featMyTrappedBefore == 1) winChance = 0;
        if (featOppTrappedBefore > 1 && oppBackBefore == 25 && myHomeBlots == 0 && oppPrimeLength < 3 && myEnterChance > 56 && B(24) < 2) {
            winChance = 55;
        }
    }
}

// The taker has no blocking run.
void noBlockingRun() {
    if (myEnterChance > 75 && oppEnterChance < 75 && myEscapeChance > 30 && featOppTrappedBefore > 1 && oppPrimeLength < 4 && myBackBefore > 0 &&
        featOppTrappedBefore >= featMyTrappedBefore) {
        winChance = 50;
    }
}

}  // namespace

// Entered by the taker-off-the-bar block when the doubler's rearmost checker lies
// more than five points beyond the taker's rearmost checker and more than two
// beyond his rearmost checker outside the doubler's home board.
void distantBackCheckerBranch() {
    // cubeRunExtensionFlag == 1 lets the test pass without either run condition. Example:
    // myPrimeLow 20, myPrimeLength 3 and the flag 0 fail the test, so only noBlockingRun runs and
    // closingRules is skipped.
    const bool runTest = myPrimeLow < 20 || myPrimeLength > 4 || cubeRunExtensionFlag == 1;
    if (!runTest) {
        noBlockingRun();
        return;
    }
    // With featShots of 20 or more, these groups are skipped and only closingRules runs.
    if (featShots < 20) {
        // groupsBehindTheRun runs after doublerOnTheBar and outfieldRunGroup, so any level it
        // assigns replaces theirs.
        if (oppBackBefore > myPrimeHigh) {
            doublerOnTheBar();
            outfieldRunGroup();
            groupsBehindTheRun();
        } else {
            backCheckerNotBehindTheRun();
        }
    }
    // closingRules runs after either outcome of the featShots test, so its matching rules have the
    // last word in this branch.
    closingRules();
}

}  // namespace corvell::cube
