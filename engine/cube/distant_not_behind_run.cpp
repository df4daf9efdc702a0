// The group of the distant branch for a doubler's rearmost checker far back but
// already level with or below the top of the taker's run.
#include "engine/cube/distant_branch.h"

namespace corvell::cube {

namespace {

// Stepping down from below the doubler's rearmost checker: the first point that
// is the taker's rearmost outside checker or holds two or more taker checkers.
int highestTakerPointAboveHisRearChecker() {
    // The walk starts one point below oppBackBefore. This helper is reached only through
    // backCheckerNotBehindTheRun's oppBackBefore > 13 gate, so the first point tested is 13 or
    // higher. Example: with oppBackBefore = 20, myBackOutsideBefore = 15 and B(17) the first value
    // above 1 on the way down, the loop tests 19 and 18, stops at 17 and returns 17.
    int q = oppBackBefore - 1;
    while (q > 0 && q != myBackOutsideBefore && !(B(q) > 1)) --q;
    // The result is 0 when the walk runs down to the board's end, and myBackOutsideBefore when it
    // reaches that point first. takerPointsAboveHisRun turns both away by requiring q to be above
    // 12 and above myBackOutsideBefore.
    return q;
}

// Every rule sits behind the two-part gate and writes winChance directly, so when several fire,
// the last one in source order decides. For example, a position that meets the 60 rule and then
// the B(oppBackBefore) < -4 rule ends at 53, or at 56 if the rule after that also holds.
void midpointGame() {
    // Each half of the gate passes when any one of its terms holds. The first half fails only when
    // all four of its tests fail. The second half needs oppEnterChance below 97 or myPrimeLength
    // above 1.
    if ((featShots < 11 || B(oppPrimeLow - 1) > 1 || oppEnterChance < 89 || featOppBlotsInOppHomeBefore > 0) &&
        (oppEnterChance < 97 || myPrimeLength > 1)) {
        // Besides the exact test B(oppBackBefore) == -2 and myBackBefore < oppPrimeLow, this rule
        // chains many bracketed alternatives. Each bracket passes if any one of its terms holds,
        // so one failing term alone never blocks the rule.
        if (featMyTrappedBefore < 3 && B(13) < -1 && myEnterChance > 56 &&
            (oppPrimeLength < 3 || raceLead > -10 || featMyBlotsInOppHomeBefore < 2 || myEnterChance > 75) &&
            (oppPrimeLength < 3 || oppPrimeHigh < myBackBefore + 6 || cubeOuterPoints > 0 || myPrimeLength > 3) &&
            (B(1) < 2 || oppPrimeLength < 3 || oppPrimeHigh < 7 || B(13) > -3) && (B(24) < 1 || B(1) < 0 || oppPrimeLength < 3 || myBackBefore > 3) &&
            (B(1) < 2 || oppEscapeChance < 36 || myEnterChance > 89) && (B(1) < 2 || myEscapeChance > 20 || raceLead > 0) &&
            (oppBackBefore > myBackOutsideBefore + 5 || featMyBlotsInOppHomeBefore == 0 || oppPrimeLength < 3) &&
            (featShots < 11 || B(5) > -2 || myPrimeLength > 3) && (B(24) < 2 || oppBackBefore > 14) &&
            (raceLead > -20 || featMyCheckersOutsideHomeBefore < 10 || oppBackBefore > myBackOutsideBefore + 3) && myBackBefore < oppPrimeLow &&
            B(oppBackBefore) == -2) {
            winChance = 60;
        }
        // The five rules below run only when both B(12) > 1 and featShots < 11 hold. Each one that
        // fires replaces the level set by the one before it.
        if (B(12) > 1 && featShots < 11) {
            if (B(13) == -2 && myBackBefore > 1 && featMyTrappedBefore < 2 && oppBackBefore > 13 && B(oppBackBefore) == -2 &&
                (B(12) > 2 || featMyPointsAbovePrime > 1)) {
                winChance = 60;
            }
            if (oppBackBefore > 12) {
                if (B(oppBackBefore) < -4 || B(18) < -3) winChance = 53;
                // Example: featMyPointsAbovePrime = 2, myBackBefore = 8, oppBackBefore = 14 (which
                // is above 8 + 5) and oppPrimeHigh = 5 lift the 53 set on the line above to 56.
                if (featMyPointsAbovePrime > 1 && myBackBefore > 6 && oppBackBefore > myBackBefore + 5 && oppPrimeHigh < 6) winChance = 56;
            }
            // B(myPrimeHigh + 1) is the point one above myPrimeHigh, and the test asks for exactly
            // 1, not 1 or more.
            if (oppEscapeChance < myEscapeChance && oppEscapeChance < 25 && myPrimeLow < 20 && oppEnterChance < 75 && myEnterChance > oppEnterChance &&
                B(13) < -1 && oppBackBefore > 13 && B(oppBackBefore) < -1 && B(24) < 1 && B(myPrimeHigh + 1) == 1) {
                winChance = 59;
            }
            if (myPrimeLength > 3 && myPrimeHigh > 20 && myPrimeLow < 20 && oppBackBefore > myBackOutsideBefore && B(13) > -2 && oppPrimeLength < 4 &&
                myEnterChance > 75) {
                winChance = 53;
            }
            if (oppPrimeLength == 1 && myPrimeLength > 2 && myEnterChance > 75 && myBackBefore < 3 && featMyTrappedBefore < 3) winChance = 60;
        }
        // This rule sits outside the B(12) block, so it can fire for any B(12). When it fires it
        // replaces every earlier level in this function.
        if (oppPrimeHigh < 7 && B(1) < -1 && B(8) > -2 && B(6) > -3 && myEnterChance > 31 && featMyTrappedBefore < 2 && myBackBefore < oppPrimeLow &&
            myPrimeLength > 2) {
            winChance = 60;
        }
    }
}

// This function is called only with B(18) < -1 and B(12) > 1 already true, so each B(18) == -2
// test below narrows that to exactly -2. The last two rules sit outside the oppEnterChance < 97
// block, and because they come last they override it.
void doublerHoldsPoint18() {
    if (oppEnterChance < 97) {
        if (oppEnterChance < 75 && (B(5) > 1 || B(4) > 1)) winChance = 55;
        if (B(18) == -2 && B(13) == -2 && oppOutsideBefore == 4) winChance = 54;
        if (B(13) > -2) {
            if (B(17) > 2 && featMyAnchorsBefore > 0 && featShots < 11) winChance = 61;
            if (B(18) == -2 && featOppPointsInOppOuter == oppPrimeHigh - 6 && featShots < 11) {
                if (oppEscapeChance < 20 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 && featMyAnchorsBefore > 0) winChance = 58;
                if (myEnterChance > 75 && featMyTrappedBefore < 3 && B(1) < 2 && myEscapeChance > 20 &&
                    B(12) < featMyCheckersOutsideHomeBefore - featMyTrappedBefore) {
                    winChance = 57;
                }
            }
        }
        // Any B(13) above 1 also passes the B(13) > -2 block above. This 56 therefore replaces the
        // 61, 58 or 57 set there.
        if (B(13) > 1) winChance = 56;
        if (B(17) > 1 && oppPrimeLength < 4 && myPrimeLength > 1) {
            if (B(17) > 2 && myEnterChance > 75 && B(13) < -1) {
                if (featMyTrappedBefore < 2) winChance = 60;
                if (myEnterChance > 89) winChance = 59;
            }
            if (B(1) < 0 && myPrimeLength > 3) winChance = 52;
        }
        if (featMyTrappedBefore < 2 && myEscapeChance > 22) {
            if (oppPrimeHigh < myBackBefore + 6) winChance = 60;
            if (myPrimeLength > 1 && myEnterChance > 75) winChance = 58;
        }
        if (B(13) > -2 && cubeOuterPoints > 0 && B(1) > 1) {
            // B(7) + oppOutsideBefore == 2 holds, for example, with B(7) = 0 and oppOutsideBefore
            // = 2, or with B(7) = 2 and oppOutsideBefore = 0.
            if (oppPrimeLength < 8 && B(7) + oppOutsideBefore == 2 && (B(24) < 1 || B(oppPrimeHigh) == -2)) winChance = 61;
            if (oppPrimeLength < 7 && oppOutsideBefore == 2) winChance = 61;
        }
    }
    if (featMyAnchorsBefore + featMyTrappedBefore == 3 && myBackBefore > 1 && oppPrimeHigh < myBackBefore + 6 && oppPrimeLength < 4 && myEnterChance > 89) {
        winChance = 59;
    }
    // This is the last line in the function. It overrides every earlier level whenever
    // oppPrimeLength is exactly 1 and featMyTrappedBefore is below 2.
    if (oppPrimeLength == 1 && featMyTrappedBefore < 2) winChance = 54;
}

// midpointGame runs first, so every rule here, including those reached through
// doublerHoldsPoint18, can overwrite its result. The q rule at the end has the final say.
void takerPointsAboveHisRun() {
    midpointGame();
    if (raceLead > 0 && featMyTrappedBefore < 2 && myEnterChance > 75 && oppPrimeLength < 4) winChance = 56;
    if (raceLead > 10 && featMyCheckersOutsideHomeBefore < 3 && featMyTrappedBefore < 2) winChance = 60;
    if (B(18) < -1 && B(12) > 1) doublerHoldsPoint18();
    if (oppEnterChance < 56 && B(oppBackBefore) < -1 && oppPrimeLength < 4 && (B(oppPrimeLow - 1) > 1 || myEnterChance > 56)) winChance = 55;
    if (oppPrimeHigh < 7 && oppPrimeLength < 4 && oppBackBefore > 13 && myBackBefore < oppPrimeLow &&
        (B(oppBackBefore) < -1 || cubeDirectShotTargets > 1 || oppBackBefore > myBackOutsideBefore + 6) &&
        (oppOutsideBefore > 2 || B(oppBackBefore) < -1) && oppOutsideBefore > 1 && oppOutsideBefore < 4) {
        winChance = 47;
    }
    const int q = highestTakerPointAboveHisRearChecker();
    // This rule fires only when q is above 12, above myBackOutsideBefore and has B(q) > 1, so the
    // helper's two fallback returns never qualify.
    if (q > myBackOutsideBefore && B(13) > -3 && B(oppBackBefore) < -1 && B(12) > 1 && myBackBefore < oppPrimeLow && myEscapeChance > 15 &&
        oppEscapeChance < 42 && (myEnterChance > 75 || featOppPointsInOppOuter < 2 || B(oppBackBefore) < -2) &&
        (oppPrimeLength < 3 || featMyTrappedBefore < 2 || B(oppBackBefore) < -2) && q > 12 && B(q) > 1 && B(1) < 2 &&
        (B(7) > -3 || oppPrimeHigh < myBackBefore + 6) && (oppEscapeChance < 31 || myEnterChance > 75 || B(oppBackBefore) < -2) &&
        (raceLead > -10 || myEnterChance > 89 || B(1) < 0) && (myEnterChance < 97 || cubeOuterPoints > 1) &&
        (myPrimeLength > 1 || featMyTrappedBefore < 2 || B(1) < -2)) {
        winChance = 60;
    }
}

}  // namespace

// The public entry point. takerPointsAboveHisRun and the 51 rule run only when oppBackBefore > 13
// and myBackBefore > 0. The rules after that block run for any position and, taken in order,
// overwrite whatever the block produced.
void backCheckerNotBehindTheRun() {
    if (oppBackBefore > 13 && myBackBefore > 0) {
        if (featMyPointsAbovePrimeBefore > 0) takerPointsAboveHisRun();
        if (oppOutsideBefore < 7 && myEnterChance > 56 && oppPrimeLength < 3 && featMyTrappedBefore < 3 && (oppEnterChance < 56 || myPrimeLength > 3)) {
            winChance = 51;
        }
    }
    // The gate here is oppBackBefore > 12, one point looser than the block above. With
    // oppBackBefore = 13 this 59 rule can fire even though that block was skipped.
    if (oppBackBefore > 12 && oppOutsideBefore == 2 && myPrimeLength > 5 && featOppBlotsInOppHome > 0) winChance = 59;
    if (cubeDirectShotTargets > 1 && myPrimeLow < 20 && myPrimeHigh > 20 && oppPrimeLength < 3 && featMyTrappedBefore < 2 && oppOutsideBefore > 1 &&
        featShots < 10) {
        winChance = 52;
    }
    if (oppPrimeLength < 4) {
        if (raceLead > 0 && featMyTrappedBefore < 2 && myBackBefore > 0) {
            // Both nested rules give 59, so either condition is enough. The block needs raceLead >
            // 0, and the second rule tightens it to above 10.
            if (myBackBefore > 1 && oppBackBefore > 13) winChance = 59;
            if (raceLead > 10) winChance = 59;
        }
        if (oppPrimeHigh < 6 && myEnterChance > 31 && cubeHomeDistanceDiff < 0 && oppOutsideBefore > featMyCheckersOutsideHomeBefore) winChance = 56;
    }
    // This is the final rule of the group. The bracket passes, for example, with 1 anchor and 2
    // trapped (sum 3), or with any anchor count when featMyTrappedBefore is 0 or 1.
    if (B(7) > 1 && B(13) < -1 && raceLead > 0 && (featMyAnchorsBefore + featMyTrappedBefore == 3 || featMyTrappedBefore < 2)) winChance = 59;
}

}  // namespace corvell::cube
