// Groups of the distant branch while the doubler's rearmost checker lies behind
// the taker's run: each covers one feature of the position, under its own
// condition. The levels stand for no double, but for one double/take.
#include "engine/cube/distant_branch.h"

namespace corvell::cube {

namespace {

// The doubler's rearmost checker on the taker's points 22 to 24 or on the bar.
void doublerDeepInTakersBoard() {
    // The guard needs oppBackBefore from 22 to 25 and myPrimeLength of at least 2; if any part
    // fails, the group returns and winChance keeps whatever the earlier rule blocks set.
    if (!(B(24) < 1 && oppBackBefore > 21 && myPrimeLength > 1)) return;
    // Because oppBackBefore is at least 22 here, the index oppBackBefore - 6 runs from 16 to 19.
    // For example, with oppBackBefore at 25 the test reads B(19).
    if (B(oppBackBefore - 6) > 1) {
        // When several rules in this block match, the last one in source order decides winChance.
        // So a match of the 51 rule replaces 57, 46 or 49 set just above it.
        if (oppEscapeChance < 20 && myPrimeLength > 2 && myPrimeLow < 20) {
            if (myPrimeLength > 3) {
                if (myPrimeLow < oppBackBefore - 5 && myEnterChance > 75 && myEscapeChance > 20) winChance = 57;
                if (featOppTrappedBefore > featMyTrappedBefore && BOrEmpty(myPrimeLow - 2) > 1) winChance = 46;
            }
            if (oppEnterChance < 75 && featOppTrappedBefore > featMyTrappedBefore && featOppTrappedBefore > -B(myPrimeHigh + 1)) winChance = 49;
            if (oppPrimeLength < 3 && myEnterChance > 56 && featMyTrappedBefore < 4 && raceLead > 0) winChance = 51;
        }
        if (oppEscapeChance < 30 && myEnterChance > 31 && oppBackOutsideBefore < 6 && myBackBefore > oppPrimeHigh &&
            featMyHomePointsBefore == myPrimeHigh - 18) {
            winChance = 41;
        }
        if (featMyAnchorsBefore == 1 && featMyBlotsInOppHomeBefore == 0 && myBackBefore > 2 && featOppTrappedBefore > 1 && B(24) < 1 &&
            oppPrimeHigh < 7) {
            winChance = 47;
        }
    }
    // This rule sits outside the B(oppBackBefore - 6) test, so it applies to every position that
    // passed the guard. Because it comes last, a match replaces any level set above with 58.
    if (B(24) < -1 && oppPrimeLength < 4 && myEnterChance > 75 && featMyTrappedBefore < 3 && B(1) < 1) winChance = 58;
}

// The highest point below the doubler's run holding two or more taker checkers
// (-1 when there is none).
int highestTakerPointBelowDoublersRun() {
    // The scan starts just below the doubler's run and moves down. The p >= 0 check comes first,
    // so B is never read at -1. Example: oppPrimeLow 7, B(6) = 1 and B(5) = 2 give 5. If no point
    // down to 0 qualifies, the loop ends at -1.
    int p = oppPrimeLow - 1;
    while (p >= 0 && !(B(p) > 1)) --p;
    return p;
}

// The taker holds a point in the doubler's home board.
void takerAnchor() {
    // The whole group applies only when featMyAnchorsBefore is positive. Otherwise it returns at
    // once and leaves winChance untouched.
    if (!(featMyAnchorsBefore > 0)) return;
    if (oppEnterChance < 89 && oppPrimeLow > 2) {
        // The block splits on B(oppPrimeLow - 1). The first branch tests that point itself; the
        // else branch looks further down through highestTakerPointBelowDoublersRun. Since
        // oppPrimeLow > 2, the index read here is at least 2.
        if (B(oppPrimeLow - 1) > 1) {
            if (B(24) < -1 && myBackOutsideBefore < 19) winChance = 59;
            if (oppEnterChance < 89 && oppPrimeLength < 5 && oppPrimeLow > 3 && (oppEnterChance < 75 || oppPrimeLow > 5) && featMyTrappedBefore < 4 &&
                B(oppPrimeLow + 5) > -2 && myEnterChance > 31) {
                if (raceLead > 10 && oppBackBefore == 25) winChance = 51;
                if (oppBackBefore == 25 && B(24) < 3 && myPrimeLength > 1) winChance = 60;
            }
            // This block needs exactly two trapped and myBackBefore directly below oppPrimeLow.
            // Both inner rules can match, and then the later 59 wins over 51.
            if (featMyTrappedBefore == 2 && myBackBefore == oppPrimeLow - 1 && oppPrimeLow > 2) {
                if (B(24) < 1 && featOppTrappedBefore > 1 && B(20) > -2 && (oppEscapeChance < 30 || oppBackBefore == 25)) winChance = 51;
                if (oppEnterChance < 75 && myBackOutsideBefore < 19 && (B(19) > 2 || myPrimeLength > 1 || B(17) > 1) && myHomeBlots == 0 &&
                    featOppTrappedBefore > 1 && featOppAnchors == 0) {
                    winChance = 59;
                }
            }
        } else {
            // p > 2 rejects the -1 "none found" result as well as points 0 to 2, so B(p + 1)
            // always reads point 4 or higher.
            const int p = highestTakerPointBelowDoublersRun();
            if (p > 2 && B(p + 1) > -2 && B(24) < 2 && featMyTrappedBefore < 4 && myPrimeLow < 20 && raceLead < 0 && myBackBefore > 0 &&
                (oppPrimeLength < 4 || myPrimeLength > 2)) {
                // This 61 is the only level above 60 in this file. Traced through mapToVerdict, 61
                // > 60 sets cubeDecision 1, and 61 < 72 then turns it into 2. That holds unless a
                // later group or the common tail changes winChance first.
                winChance = 61;
            }
        }
        // This rule runs after both branches of the B(oppPrimeLow - 1) split. When myPrimeLength >
        // 2 and B(1) < -3, it replaces either branch's level with 50.
        if (myPrimeLength > 2 && B(1) < -3) winChance = 50;
    }
    // oppEnterChance is compared for equality with 31, so only that exact value lets this rule
    // through.
    if (myBackBefore > 2 && featMyTrappedBefore == 2 && myPrimeLow < 20 && B(12) > 1 && oppEnterChance == 31 && oppBackOutsideBefore < 12) {
        winChance = 50;
    }
    // B(myBackBefore + 6) > -2 gates the next two rule sets. Inside each set the later match wins;
    // for example, 58 replaces 56 when both conditions hold.
    if (B(myBackBefore + 6) > -2) {
        if (featMyTrappedBefore == 2 && myPrimeLow < 20 && myBackBefore > 2 && B(12) > 1 && myPrimeHigh > 19 && B(24) < 1) {
            if (B(18) < -1) winChance = 56;
            if (oppPrimeLength < 4 && myEnterChance > 75) winChance = 58;
        }
        if (featOppTrappedBefore > 1 && B(24) < 2 && featMyTrappedBefore < 4 && (B(3) > 1 || myBackBefore > 2)) {
            if (myPrimeHigh > 19 && oppPrimeLength < 5 && (oppPrimeLength < 4 || oppBackBefore == 25)) winChance = 49;
            if (myPrimeLength > 2 && featOppTrappedBefore > 2 && oppEnterChance < 97) winChance = 57;
        }
    }
    // Any one of B(4), B(5) or B(6) above 1 opens this set. Its six rules are checked in order,
    // and the last one that matches sets winChance.
    if ((B(4) > 1 || B(5) > 1 || B(6) > 1) && oppPrimeLength < 4 && myBackOutsideBefore < 19) {
        if (B(oppPrimeLow - 1) > 1 && oppPrimeLength > 2 && featOppTrappedBefore > 1 && myPrimeHigh > 20 && myPrimeLow < 20) winChance = 52;
        if (featMyAnchors == 1 && featOppPointsInOppOuter == 0 && myBackBefore > 0 && (myEnterChance > 31 || oppBackBefore == 25)) winChance = 60;
        if (oppEnterChance < 75 && oppBackBefore == 25) winChance = 60;
        if (myEnterChance > 75 && oppPrimeLength < 3 && featShots < 11 && featMyTrappedBefore < 4 && featOppTrappedBefore > 1) winChance = 54;
        if (oppEnterChance < 97 && featMyTrappedBefore < 5 && featOppTrappedBefore > 1 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 5 &&
            B(20) > -2) {
            winChance = 50;
        }
        if (B(18) < -1 && B(12) > 1 && featMyTrappedBefore < 4 && myBackBefore > 0) winChance = 59;
    }
    // This is the last rule of the group. When it matches, it replaces every level set above with
    // 56.
    if (oppPrimeLength < 3 && myEnterChance > 56 && B(8) > -1 && oppBackOutsideBefore == oppPrimeHigh && B(24) < 1 && oppBackBefore > 23) {
        winChance = 56;
    }
}

// This function is reached only from takerCheckerBelowItsRun, and only when myEnterChance exceeds
// 89. It runs after that function's own rules, so any level set here overrides theirs.
void takerEntersVeryEasily() {
    if (oppEnterChance < 97 && oppPrimeLength <= myPrimeLength && myPrimeLength > 1 && myBackOutsideBefore < 13 && featShots < 11 &&
        featMyTrappedBefore - featOppTrappedBefore < 2) {
        winChance = 59;
    }
    // This block applies with fewer than three trapped and oppPrimeLength below 4. Its rules
    // override one another in order; for example, 46 replaces 57 when both myBackBefore rules
    // match.
    if (featMyTrappedBefore < 3 && oppPrimeLength < 4) {
        if (featOppTrapped > 1 && featShots < 11 && (oppBackOutsideBefore > myBackOutsideBefore || B(24) < -1 || B(13) < -1 || B(1) < 2) &&
            (B(13) < -3 || B(12) < 4)) {
            winChance = 56;
        }
        if (myBackBefore > 1) {
            if (featMyBlotsInOppHome == 2) winChance = 57;
            if (featMyTrappedBefore < 2 && raceLead > 0 && (oppBackBefore == 24 || featShots < 11)) winChance = 46;
        }
        if (featOppTrappedBefore > 1 && featMyTrappedBefore < 3 && featMyAnchorsBefore == 0) winChance = 58;
        if (B(24) < -1 && B(18) > 0 && B(13) < -3) winChance = 55;
    }
    // The outer condition needs B(12) > 1, B(13) < -1, B(24) < 2 and oppEnterChance below 97.
    // Every rule inside it sets 55, so any single match gives the same result.
    if (B(12) > 1 && B(13) < -1 && B(24) < 2 && oppEnterChance < 97) {
        if (featMyBlotsInOppHomeBefore + featMyAnchorsBefore > 1 && featMyTrappedBefore < 4 && featShots < 11) {
            if (B(1) < 2 && cubeDirectShotTargets > 0) winChance = 55;
            if (featMyTrappedBefore - featOppTrappedBefore < 2 && oppBackBefore > 20) winChance = 55;
        }
        if (B(24) < -1 && B(18) > 0) winChance = 55;
    }
    // This check runs last and has no other condition. Whenever featOppTrappedBefore exceeds 2,
    // the result here is 51, whatever the rules above gave.
    if (featOppTrappedBefore > 2) winChance = 51;
}

// A taker checker outside the doubler's home board below the taker's run.
void takerCheckerBelowItsRun() {
    // myBackOutsideBefore must be below both 19 and myPrimeLow. If the guard fails, neither these
    // rules nor takerEntersVeryEasily run.
    if (!(oppPrimeLength < 5 && myPrimeLow < 20 && myBackOutsideBefore < 19 && myBackOutsideBefore < myPrimeLow)) return;
    if (oppPrimeHigh < myBackBefore + 6 && myPrimeHigh > 20 && oppEnterChance < 75) {
        if (myPrimeHigh > 21 && myBackOutsideBefore < 13 && oppBackOutsideBefore == oppPrimeHigh && myEnterChance > 31 &&
            oppPrimeHigh < myBackBefore + 6) {
            winChance = 50;
        }
        if (oppBackBefore > myPrimeHigh + 1 && raceLead > 5) winChance = 55;
    }
    if (cubeDirectShotTargets > 0 && B(7) > 1 && myBackBefore > 0 && B(24) < 1 && myPrimeLength > 1 && myEnterChance > 56) winChance = 56;
    if (oppPrimeLow > 4 && B(oppPrimeLow - 1) > 0 && myEnterChance > 75 && featMyTrappedBefore < 3 && oppBackBefore == 25 &&
        (myHomeBlots == 0 || myPrimeLength > 2)) {
        winChance = 59;
    }
    if (B(oppPrimeLow - 1) > 1 && myPrimeHigh > 20 && featMyTrappedBefore < 4 && (oppBackBefore == 25 || myEnterChance > 56) && oppEscapeChance < 25 &&
        myEscapeChance > 11) {
        winChance = 57;
    }
    if (myEnterChance > 56 && oppPrimeLength < 4 && myPrimeLength > 1) {
        if (myEnterChance > 75 && featMyTrappedBefore <= featOppTrappedBefore && featOppTrappedBefore > 1 && cubeDirectShotTargets > 0 &&
            myEscapeChance > 20 && B(20) > -2) {
            winChance = 51;
        }
        if (B(6) > -3 && B(7) > -2 && B(8) > -2 && (oppPrimeLength < 3 || featOppTrappedBefore > 2)) winChance = 54;
    }
    // This call comes after all the rules above, so its assignments take precedence over theirs.
    if (myEnterChance > 89) takerEntersVeryEasily();
}

// A short doubler's run and an easy entry for the taker.
void shortDoublerRunEasyEntry() {
    // The guard needs oppPrimeLength below 3 and myEnterChance above 75. Otherwise the group
    // leaves winChance unchanged.
    if (!(oppPrimeLength < 3 && myEnterChance > 75)) return;
    if (myPrimeLength > 1 || oppEscapeChance < 47) {
        if (B(8) > -2 && featMyAnchorsBefore == 1 && B(0) < 1 && oppBackBefore == 25) winChance = 58;
        if (oppPrimeLength < 3 && oppPrimeLow > 4 && myEnterChance > 75 && raceLead > 0 && myBackBefore > 0 && featMyTrappedBefore < 3 && featShots < 11 &&
            featMyBlotsInOppHome < 2 && B(24) < 1) {
            winChance = 58;
        }
    }
    // This rule sits outside the inner test. With oppBackBefore 25, fewer than three trapped and
    // featShots below 11, it replaces a 58 from either rule above with 57.
    if (oppBackBefore == 25 && featMyTrappedBefore < 3 && featShots < 11) winChance = 57;
}

// A long taker's run.
void longTakerRun() {
    // Every clause must hold; each parenthesised pair relaxes one condition. For example,
    // myPrimeHigh of 24 or more fails at once, as does any myPrimeLength shorter than
    // oppPrimeLength.
    if (myPrimeLength > 3 && myPrimeLength >= oppPrimeLength && myPrimeHigh < 24 &&
        (oppPrimeLength < 5 || oppPrimeHigh < myBackBefore + 6 || myPrimeLow < oppBackBefore - 5) && B(24) < 2 && myBackOutsideBefore < 19 &&
        featMyTrappedBefore < 3 && myEnterChance > 31 && (myPrimeLow < oppBackBefore - 5 || raceLead > -20 || myBackOutsideBefore < myPrimeLow) &&
        (oppBackOutsideBefore > 12 || myBackBefore == 25 || myPrimeLength > 4) && (myEnterChance > 56 || featOppBlotsInOppHome == 0) &&
        (myPrimeLow < oppBackBefore - 4 || oppEscapeChance < 10) && (myBackBefore > 0 || myPrimeLow < oppBackBefore - 5) &&
        (oppPrimeLow > 3 || oppPrimeLength < 4 || featMyTrappedBefore < 2) && (myPrimeLength > oppPrimeLength || myHomeBlots == 0)) {
        winChance = 59;
    }
}

// The taker's run reaching from the outfield into its home board.
void runFromTheOutfieldIntoTheHomeBoard() {
    // The guard needs the run to span myPrimeLow < 20 and myPrimeHigh > 19, with oppEscapeChance
    // below 30. Otherwise nothing in this group applies.
    if (!(myPrimeHigh > 19 && myPrimeLow < 20 && oppEscapeChance < 30)) return;
    if (oppEnterChance < 75 && myEnterChance > 75 && featMyTrappedBefore > 1 && oppPrimeLength < 4 && featShots < 11 && raceLead > 20) winChance = 59;
    if (oppPrimeLength < 3 && myEnterChance > 56 && B(0) < 2 && myPrimeHigh > 20 && B(12) > 1 && B(13) < -1) {
        if (B(oppBackBefore - 6) > 1 && myBackBefore > 0) winChance = 56;
        if (myEscapeChance > 30) winChance = 56;
    }
    if (featMyTrappedBefore < 2 && oppPrimeHigh < myBackBefore + 6) {
        if (raceLead > 0 && oppBackBefore > 22 && oppEscapeChance < 20 && oppBackOutsideBefore == oppPrimeHigh) winChance = 52;
        if (myPrimeLength > 3 && myPrimeLow < oppBackBefore - 5 && myBackOutsideBefore > oppBackOutsideBefore) winChance = 57;
    }
    // This block requires featOppTrappedBefore > 1, myEscapeChance > 15 and myEnterChance > 31.
    // Its last three rules all set 59, so any one match is enough.
    if (featOppTrappedBefore > 1 && myEscapeChance > 15 && myEnterChance > 31) {
        if ((featOppTrappedBefore > 2 || oppPrimeLow > 3) && (B(myPrimeHigh + 1) > -1 || myPrimeLength > 3) &&
            (myBackOutsideBefore < oppBackBefore - 6 || oppPrimeHigh < myBackBefore + 6) && oppEscapeChance < 25 && myBackBefore > 0 &&
            (oppBackBefore > myPrimeHigh + 1 || oppEnterChance < 75 || myEnterChance > 75) &&
            (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1 || B(1) < 2 || oppBackBefore == 25)) {
            winChance = 56;
        }
        if (B(17) > 1 && oppEnterChance < 89 && B(24) < 1 && myEnterChance > 56) {
            if (myEnterChance > 89) winChance = 59;
            if (B(1) < 0) winChance = 59;
            if (oppBackBefore == 25 || myPrimeLow < oppBackBefore - 5) winChance = 59;
        }
    }
}

// At most two taker's checkers trapped.
void fewTakerCheckersTrapped() {
    // The guard demands fewer than three trapped. With exactly two trapped, it also requires
    // featMyAnchorsBefore to be exactly 1.
    if (!(featMyTrappedBefore < 3 && oppPrimeHigh < myBackBefore + 6 && B(myBackBefore + 6) > -2 &&
          (featMyTrappedBefore < 2 || featMyAnchorsBefore == 1))) {
        return;
    }
    if (myBackBefore > 1 && oppPrimeLength < 4 && oppEscapeChance <= myEscapeChance && oppEnterChance < 97 &&
        (myPrimeLow < oppBackBefore - 5 || raceLead > -20 || myBackOutsideBefore < myPrimeLow)) {
        if ((featShots < 11 || oppPrimeLength < 3 || B(5) > 1) && (oppEscapeChance < 20 || B(13) > -1)) {
            if (myEnterChance > 31) winChance = 50;
            if (myBackBefore > oppPrimeHigh && oppBackBefore > 20) winChance = 50;
        }
        // This rule does not depend on the inner shot test. With oppBackBefore 25 or
        // oppEnterChance below 75, the level becomes 50 either way.
        if (oppBackBefore == 25 || oppEnterChance < 75) winChance = 50;
    }
    if (raceLead > 0) {
        if (featMyTrappedBefore < 2 && oppPrimeHigh < myBackBefore + 5 && myBackOutsideBefore == myPrimeLow && featShots < 11 &&
            myPrimeLow < oppBackBefore - 5) {
            winChance = 57;
        }
        if (raceLead > 20) {
            // This is the only zero in this file, the lowest level. Example: raceLead 25,
            // myBackBefore 3, oppPrimeHigh 6 and oppPrimeLength 4 give 6 < 7, so winChance becomes
            // 0. The next rule can still lift it to 57 when raceLead exceeds 30, and later groups
            // may reassign it.
            if (oppPrimeHigh < myBackBefore + 4 && oppPrimeLength < 5) winChance = 0;
            if (oppEnterChance < 89 && oppEscapeChance < 35 && raceLead > 30 && featMyTrappedBefore < 2 && featOppTrappedBefore > 2 &&
                myBackOutsideBefore < 19) {
                winChance = 57;
            }
        }
    }
}

// At most one taker's checker trapped.
void atMostOneTakerCheckerTrapped() {
    // The group needs featMyTrappedBefore below 2 and is skipped otherwise.
    if (!(featMyTrappedBefore < 2)) return;
    if (featOppTrappedBefore > 0) {
        if (myEnterChance > 75 && B(24) < 1 && myEscapeChance > 20 && myPrimeLength > 1 && myBackOutsideBefore < myPrimeLow) winChance = 58;
        if (myPrimeLength > 1 && oppBackBefore > myPrimeHigh + 1 && B(24) < 1 && oppEscapeChance < 30 && oppEnterChance < 89 && myEnterChance > 56 &&
            oppPrimeLength < 5 && oppPrimeLow > 3 && myBackBefore > 0) {
            winChance = 56;
        }
        if (myBackBefore > 0 && oppPrimeLength < 4 && featOppPointsInOppOuter + featOppBlotsInOppOuter == 0 && oppEnterChance < 75 &&
            myBackOutsideBefore > 12 && cubeDirectShotTargets > 0) {
            winChance = 55;
        }
    }
    // All three rules in this block set 52, so whichever condition holds, the outcome is the same.
    if (B(18) < -1 && myBackBefore < oppPrimeLow) {
        if (oppBackBefore == 25) winChance = 52;
        if (myEscapeChance > 11 && B(myBackBefore + 6) > -2 && oppEnterChance < 97) winChance = 52;
        if (myEscapeChance > 11 && oppEnterChance < 97) winChance = 52;
    }
    if (myEnterChance > 56 && B(24) < 2 && featOppBlotsInOppHome > 0 && oppPrimeLength < 4 && oppBackBefore == 25) winChance = 60;
    // Every clause must hold. oppBackBefore > myPrimeHigh + 1 places the doubler's rearmost
    // checker at least two points beyond the taker's run.
    if (featOppTrappedBefore > 2 && oppEscapeChance < 40 && oppPrimeLength < 5 && B(24) < 3 && oppBackBefore > myPrimeHigh + 1 && featShots < 11 &&
        B(19) > 1 && myEnterChance > 31 && (oppPrimeLength < 4 || myBackBefore > 0 || oppBackBefore == 25) &&
        (myPrimeLength > 2 || featOppTrappedBefore > 3 || raceLead > -10)) {
        winChance = 53;
    }
}

// By whether the taker holds point 12.
void takersPoint12() {
    // The two halves are mutually exclusive on B(12) > 1. As the last group called, any match here
    // sets the final level of groupsBehindTheRun.
    if (B(12) > 1) {
        if (featOppBlotsInMyOuter > 0 && myBackBefore > 0 && myEscapeChance > 11 && (featOppTrappedBefore > 1 || B(24) < 1) &&
            (B(2) + B(1) < 4 || myPrimeLength > 1) && (featOppTrappedBefore > 1 || myEscapeChance > 20 || oppBackBefore == 25) && myEnterChance > 56 &&
            featShots < 11 && B(24) < 1 && oppPrimeLength < 5 && (B(1) > 1 || featOppTrappedBefore > 1 || oppEnterChance < 75)) {
            if (oppBackBefore == 25) winChance = 60;
            if (myEnterChance > 89 && featMyTrappedBefore < 3) winChance = 60;
        }
        // cubeOuterPoints comes from DecideCube, which counts points 13 to 18 below myPrimeLow
        // with B(p) > 1. For example, two such points plus featMyBlotsInMyOuterBefore of 1 gives
        // 3, which passes the > 2 test.
        if (myPrimeLow < 20 && B(myPrimeHigh + 1) == 1 && B(myPrimeHigh + 2) > 1 && oppBackBefore == 25 && cubeOuterPoints + featMyBlotsInMyOuterBefore > 2) {
            winChance = 60;
        }
        if (oppBackBefore == 25 && myBackBefore > 0 && oppPrimeLength < 4 && myHomeBlots == 0 && featMyTrappedBefore < 5 && B(oppPrimeLow - 1) > 0 &&
            myEnterChance > 56 && oppBackOutsideBefore > 15 && B(oppBackOutsideBefore) < -1) {
            winChance = 60;
        }
        if (B(18) < -1 && myEscapeChance > 20 && myBackBefore < oppPrimeLow && oppBackBefore > myPrimeHigh + 1 && myBackBefore > 0 && raceLead > -20) {
            winChance = 50;
        }
    } else {
        // In the else half, all three rules set 60. They differ only in the extra condition that
        // admits the position.
        if (oppEscapeChance < 20 && oppBackOutsideBefore == oppPrimeHigh && oppPrimeHigh < myBackBefore + 6 && myPrimeLow < oppBackBefore - 5) {
            if (myPrimeLength > 4) winChance = 60;
            if (oppPrimeLength < 5 && featShots < 11) winChance = 60;
            if (myPrimeLength > 3 && oppBackBefore == 25) winChance = 60;
        }
    }
}

}  // namespace

// The groups run in a fixed order, and none skips the others. Each only assigns winChance and none
// touches verifyFlag, so the last matching rule in the sequence decides. With no match at all,
// winChance keeps the value it had on entry.
void groupsBehindTheRun() {
    doublerDeepInTakersBoard();
    takerAnchor();
    takerCheckerBelowItsRun();
    shortDoublerRunEasyEntry();
    longTakerRun();
    runFromTheOutfieldIntoTheHomeBoard();
    fewTakerCheckersTrapped();
    atMostOneTakerCheckerTrapped();
    takersPoint12();
}

}  // namespace corvell::cube
