// The last blocks of the full cube rule base: the doubler's home race, the
// doubler's last checker outside with its roll estimates and vetoes, and the
// final block that turns the level into the rule base's result (below 66: no
// double of its own, only the verification rollout may find one).
#include <cmath>

#include "engine/cube/full_rules.h"
#include "engine/cube/later_blocks.h"

namespace corvell::cube {

namespace {

// Both cases set 66 and run before lastOutsideChecker, whose vetoes can still turn a 66 from here
// back to 0.
void homeRace() {
    // This 66 also clears verifyFlag, so no rollout is requested for it; the else case leaves
    // verifyFlag as it was.
    if (oppBackBefore < 7 && raceLead < -20) {
        winChance = 66;
        verifyFlag = 0;
    } else if (myCheckers - oppCheckers > 7) {
        if (myCheckers - oppCheckers > 9 && oppOutsideBefore == 1 && oppBackOutsideBefore < myBackBefore && raceLead < -45) winChance = 66;
        if (oppBackBefore < myPrimeLow) winChance = 66;
    }
}

// Rolls each side needs: per outside checker its distance home in sevens (rounded
// at every point), plus half the checkers left, rounded up.
void rollEstimates() {
    // The loop reads points from myBackBefore to 18, counts only taker checkers (B > 0) and rounds
    // after each point. Example: two taker checkers on 10 and one on 18 give ROUND(2 * 15 / 7 =
    // 4.29) = 4, then ROUND(4 + 7 / 7) = 5. With 15 checkers left, CEILI(7.5) = 8 is added, for
    // 13.
    cubeMyRollEstimate = 0;
    for (int p = myBackBefore; p <= 18; ++p) {
        if (B(p) > 0) cubeMyRollEstimate = static_cast<word>(ROUND(cubeMyRollEstimate + B(p) * ((25 - p) / 7.0L)));
    }
    cubeMyRollEstimate = static_cast<word>(cubeMyRollEstimate + CEILI(myCheckers / 2.0L));
    // The doubler side uses only oppBackBefore, because the caller requires oppOutsideBefore == 1,
    // and oppCheckers - 1 leaves that checker out. oppBackBefore 8 with 15 checkers gives
    // ROUND(1.14 + 7) = 8.
    cubeOppRollEstimate = static_cast<word>(ROUND(oppBackBefore / 7.0L + CEIL((oppCheckers - 1) / 2.0L)));
}

// Every rule here assigns 66, so the function either leaves winChance alone or sets it to exactly
// 66, which can also lower a higher earlier level.
void doublerNeedsFewerRolls() {
    // This requires a gap of more than three rolls. With the estimates 13 and 8 above, 13 > 11
    // passes.
    if (cubeMyRollEstimate > cubeOppRollEstimate + 3) {
        if (myEnterChance < 56) {
            if (oppEscapeChance > 31 && featMyBlotsInMyOuter > 1) winChance = 66;
            if (oppEscapeChance > 20 && oppEnterChance > 56 && B(24) > 1) winChance = 66;
            if (myBackBefore == 0 && myPrimeLow > oppBackBefore - 5) winChance = 66;
        }
        if (oppEscapeChance > 35 && myBackBefore > oppPrimeLow) winChance = 66;
        if (myBackBefore > oppBackBefore - 6 && myPrimeLength < 5) winChance = 66;
        if (myPrimeLow > oppBackBefore - 5 && myBackBefore == 0 && featMyTrappedBefore > 1) winChance = 66;
        if (myPrimeLow > oppBackBefore - 4 && B(19) < 2) winChance = 66;
        if (oppEnterChance > 75 && myPrimeLength < 3 && myEnterChance < 56 && B(myPrimeHigh + 1) < 1) winChance = 66;
    }
    // This rule and the block below do not depend on the roll gap.
    if (oppPrimeLength > 4 && oppPrimeHigh > 5 && oppEscapeChance > 15 && featMyTrappedBefore > 0 && myPrimeLength < 4 &&
        (oppEnterChance > 31 || featMyTrappedBefore > 1)) {
        winChance = 66;
    }
    // The taker has more checkers left than the doubler. Inside, the gap tests step up from one to
    // three to ten rolls.
    if (myCheckers > oppCheckers) {
        if (oppEscapeChance > 31) winChance = 66;
        if (oppEscapeChance > 30 && cubeMyRollEstimate > cubeOppRollEstimate + 1) winChance = 66;
        if (oppBackBefore < myPrimeLow) winChance = 66;
        if (myPrimeLength < 3 && (featMyCheckersOutsideHome < 2 || oppEnterChance > 56) && (myPrimeHigh < 19 || B(24) > 1 || B(12) > 1)) {
            winChance = 66;
        }
        if (oppCheckers < 6 && raceLead < 0) winChance = 66;
        if (oppCheckers < 7 && oppPrimeLow == 1) winChance = 66;
        if (cubeMyRollEstimate > cubeOppRollEstimate + 1 && myPrimeLow > oppBackBefore - 4) winChance = 66;
        if (cubeMyRollEstimate > cubeOppRollEstimate + 3 && (oppEscapeChance > 15 || myPrimeLow > oppBackBefore - 5)) {
            if (myBackOutsideBefore == myPrimeLow || oppBackBefore == myPrimeHigh + 1) winChance = 66;
            if (oppEnterChance > 56 && featMyHomePointsBefore > myPrimeHigh - 17) winChance = 66;
            if (oppEscapeChance > 20 && oppCheckers < 10) winChance = 66;
        }
        if (cubeMyRollEstimate > cubeOppRollEstimate + 10) {
            if (oppEscapeChance > 31 && oppPrimeLow == 1) winChance = 66;
            if (myPrimeLength < 4 && oppPrimeLow == 1 && oppCheckers < 10) winChance = 66;
        }
    }
}

// Each veto sets winChance to 0, which sends homeRaceAndFinalBlocks into finalBelowDoubleLevel
// instead of keeping the double. Once one veto fires, later ones only repeat the 0.
void lastOutsideCheckerVetoes() {
    // The first group needs the taker to hold point 19, more than six doubler checkers left, and
    // more than three taker checkers outside its home board.
    if (B(19) > 1 && oppCheckers > 6 && featMyCheckersOutsideHome > 3 && (B(24) < 2 || oppEnterChance < 56)) {
        if ((myEscapeChance > 75 || myBackBefore > oppBackOutsideBefore) && oppBackBefore > myPrimeHigh) {
            if (oppBackBefore == 25 && featShots < 20 && myBackOutsideBefore < 13 && featMyBlotsInMyOuter + featOutfieldPointsGainedAhead > 1 &&
                oppCheckers > 9) {
                winChance = 0;
            }
            if (oppCheckers > 9 && featMyBlotsInOppOuter + featMyPointsAbovePrime + featMyBlotsInOppHome > 2) winChance = 0;
            if (myPrimeLength > 3 && oppCheckers > 10) winChance = 0;
        }
        if (oppBackBefore > myPrimeHigh && oppEscapeChance < 50 && myEnterChance > 31 && myBackBefore < oppBackOutsideBefore && oppPrimeLength == 1) {
            winChance = 0;
        }
        if (myPrimeLength > 3) {
            if (featMyBlotsInOppHome > 1 && oppBackBefore < myPrimeLow && oppBackBefore > myBackOutsideBefore) winChance = 0;
            if (oppBackBefore == 25 && myPrimeHigh > 21) winChance = 0;
            if (oppBackOutsideBefore == 6 && featMyAnchors > 0 && myBackBefore > 0) winChance = 0;
        }
    }
    if (oppCheckers > 6) {
        if (myPrimeLength > 4 && myPrimeLow < 20 && oppBackBefore > myBackOutsideBefore + 6 && myBackBefore < 7 && myBackBefore > 0) winChance = 0;
        if (oppCheckers > 10) {
            if (oppEscapeChance < 20 && B(oppBackBefore - 6) > 1 && myBackOutsideBefore < oppBackBefore - 6 && myEscapeChance > 10 &&
                oppBackOutsideBefore < 7 && myBackBefore > 0 && myBackBefore < oppPrimeLow) {
                winChance = 0;
            }
            if (oppEnterChance < 56 && myEnterChance > 31 && oppPrimeHigh == 6 && oppBackBefore > myPrimeHigh && myEscapeChance > 25) winChance = 0;
        }
        if (oppBackBefore == 25) {
            if (myHomeBlots > 0 && oppEnterChance == 31 && featMyBlotsInMyOuter + featOutfieldPointsGainedAhead > 0) winChance = 0;
        }
        if (oppBackBefore < 25 && oppBackBefore > myPrimeHigh) {
            if (myPrimeLength > 4) winChance = 0;
            if (oppEscapeChance < 15 && myPrimeLow < oppBackBefore - 5) {
                if (myEnterChance > 31) winChance = 0;
                // The sum is -4 when, for example, the doubler has two checkers on each of the two
                // top points of its run.
                if (myEnterChance == 31 && BOrEmpty(oppPrimeHigh - 1) + BOrEmpty(oppPrimeHigh) == -4) winChance = 0;
            }
        }
    }
    if (oppBackBefore == 25 && oppEnterChance < 75 && oppCheckers > 10) {
        if (oppEnterChance < 56 && myEscapeChance > 50) winChance = 0;
        if (myBackBefore > 12) winChance = 0;
        if (featAttackersOnOppBlots > 0) winChance = 0;
    }
}

// The doubler has one checker left outside his home board.
void lastOutsideChecker() {
    if (!(oppOutsideBefore == 1 && raceLead < 15 && (oppBackBefore < 25 || raceLead < 11))) return;
    // The roll estimates are computed only when the taker has at least as many checkers left.
    // Otherwise the two estimate cells keep older values, and the vetoes below do not read them.
    if (myCheckers >= oppCheckers) {
        rollEstimates();
        // doublerNeedsFewerRolls runs only when the taker's estimate is at least the doubler's;
        // with 13 against 8 it runs.
        if (cubeMyRollEstimate >= cubeOppRollEstimate) doublerNeedsFewerRolls();
    }
    // A closed doubler board with two or more taker checkers on the bar keeps the double.
    if (winChance > 65 && !(oppPrimeLength > 5 && oppPrimeLow == 1 && B(0) > 1)) lastOutsideCheckerVetoes();
}

void finalVerifyRulesTrappedDoubler() {
    // This starts by asking for the rollout (99). Every following rule can only clear it to 0, so
    // the rollout stays requested only if none of them match.
    verifyFlag = 99;
    if (oppEnterChance < 75) verifyFlag = 0;
    if (myEnterChance > 89 && oppPrimeLength < 3 && oppCheckers == 15) verifyFlag = 0;
    if (B(5) > 1 && B(13) < -1 && oppBackBefore > myPrimeHigh && myPrimeLow < 20) verifyFlag = 0;
    if (oppEscapeChance < myEscapeChance && raceLead > -20) verifyFlag = 0;
    if (oppPrimeLength == 1 && myEnterChance > 75) verifyFlag = 0;
    if (oppPrimeLength < 4 && myPrimeLength >= oppPrimeLength && oppBackBefore > myPrimeHigh && featMyTrappedBefore - featMyAnchorsBefore < 2) {
        verifyFlag = 0;
    }
}

// The doubler has at most one checker outside his home board.
void finalVerifyRulesDoublerNearlyHome() {
    // Every rule in this function only sets 99, so it can turn the rollout back on after its
    // caller's earlier clears. The division is in long double, so fractions count: featOppPips 20
    // gives 2.86, which is not below a checker difference of 2.
    if (oppCheckers == 1 && featOppPips / 7.0L < myCheckers - oppCheckers) verifyFlag = 99;
    if (oppBackBefore < 7) {
        if (raceLead < 0 && oppCheckers - myCheckers < 6) verifyFlag = 99;
        if (raceLead < -5 && oppCheckers - myCheckers < 7) verifyFlag = 99;
    }
    if (myPrimeLow > 19 && oppEscapeChance > 40 && myCheckers > oppCheckers && (myCheckers - oppCheckers > 3 || myBackBefore < oppPrimeLow)) {
        verifyFlag = 99;
    }
    if (myCheckers - oppCheckers > 8 && raceLead < -45) verifyFlag = 99;
    if (myCheckers - oppCheckers > 7 && oppCheckers < 6 && raceLead < -10) verifyFlag = 99;
    if (oppBackOutsideBefore < 7 && myCheckers == 15 && oppOutsideBefore == 1) {
        if (raceLead < 10 && featMyTrappedBefore > 0 && oppEscapeChance > 30 && myPrimeLow > 19) verifyFlag = 99;
        if (myCheckers - oppCheckers > 4 && oppEscapeChance > 10 && (oppEnterChance > 31 || myHomeBlots == 0) &&
            (myPrimeLength < 3 || raceLead < -60)) {
            verifyFlag = 99;
        }
        if (myCheckers - oppCheckers > 2 && oppEscapeChance > 15 && oppEnterChance > 31) verifyFlag = 99;
        if (myBackOutsideBefore > 18 && oppEscapeChance > 15 && oppCheckers < 10) verifyFlag = 99;
    }
    if (raceLead < -20 && oppBackBefore < 25 && myPrimeLow > oppBackBefore - 6 && featMyCheckersOutsideHome > 3 && oppEscapeChance > 10 &&
        oppEnterChance > 56 && (oppEscapeChance > 18 || oppBackBefore < myPrimeLow) &&
        (myBackBefore > oppBackOutsideBefore || featOppBlotsInOppHome == 0)) {
        verifyFlag = 99;
    }
    if (oppBackBefore < myPrimeLow && myBackBefore > 6 && raceLead < 0 && featMyCheckersOutsideHome > 1 && oppCheckers - myCheckers < 4) {
        verifyFlag = 99;
    }
    if (oppCheckers < 15 && featMyCheckersOutsideHomeBefore > 1 && myBackBefore < 13 && oppCheckers - myCheckers < 2 && raceLead < 1 &&
        myPrimeLow > 19) {
        verifyFlag = 99;
    }
}

// No full doubler run in front of the taker's rear checker.
void finalNoVerifyWithoutAFullDoublerRun() {
    if (oppCheckers > 5 && myPrimeLength > 2 && myPrimeLow < 20) {
        if (oppBackBefore == 25) {
            if (oppEscapeChance < 25 && oppEnterChance < 75 && B(24) < 2) verifyFlag = 0;
            if (myPrimeLength > 3) verifyFlag = 0;
        }
        if (myPrimeLength > 4 && oppBackBefore > myBackOutsideBefore + 6) verifyFlag = 0;
        if (oppBackBefore > myPrimeHigh && oppEscapeChance < 20) {
            if (oppCheckers > 10) verifyFlag = 0;
            if (oppCheckers > 8 && featMyBlotsInOppOuter + featMyPointsAbovePrime + featMyBlotsInOppHome > 2 &&
                (B(myPrimeHigh + 1) == 1 || B(myPrimeLow - 1) == 1)) {
                verifyFlag = 0;
            }
        }
    }
    if (featOppBlotsInOppHome > 0 && myBackBefore < oppBackOutsideBefore) {
        // This scans the doubler's home from 6 down to 2 for its highest blot (exactly one doubler
        // checker). If none is found, b ends at 1 and the test below fails, so point 1 is never
        // taken as the blot. Example: B(6) = -2, B(5) = 0, B(4) = -1 stops at b = 4.
        int b = 6;
        while (b >= 2 && B(b) != -1) --b;
        if (b >= 2 && myBackBefore < b && oppBackBefore > myPrimeHigh) {
            // This counts the points 1 to b - 1 holding any taker checker, a single one included.
            // With b = 4 it reads points 1 to 3, and two or more such points clear verifyFlag.
            cubeMyPointsBelowBlot = 0;
            for (int p = 1; p <= b - 1; ++p) {
                if (B(p) > 0) ++cubeMyPointsBelowBlot;
            }
            if (cubeMyPointsBelowBlot > 1) verifyFlag = 0;
        }
    }
    if (oppBackBefore == 25) {
        if (oppCheckers > 10 && oppEnterChance < 56 && oppPrimeLength < 4 && myBackBefore > 0) verifyFlag = 0;
        if (myBackBefore > 18 && myCheckers - oppCheckers < 6) verifyFlag = 0;
        if (myBackBefore > 12 && myCheckers - oppCheckers < 4 && raceLead > -20) verifyFlag = 0;
    }
}

// Below 66 the rule base offers no double of its own: only the rollout may.
void finalBelowDoubleLevel() {
    // The rules before the zeroing of winChance only touch verifyFlag. A later rule overrides an
    // earlier one, so the 99 rule after these clears wins over them.
    if (featOppTrappedBefore > 0 && oppPrimeLength < 6) verifyFlag = 0;
    if (oppCheckers - myCheckers > 3 && featMyTrappedBefore < 2 && featShots < 20) verifyFlag = 0;
    if (featOppTrappedBefore == 1 && myBackOutsideBefore > oppBackOutsideBefore && raceLead < -7 && oppEscapeChance > 20 && myBackOutsideBefore > 12) {
        finalVerifyRulesTrappedDoubler();
    }
    if (oppBackBefore > myPrimeLow && myBackBefore > oppPrimeLow && oppPrimeHigh < 5 && oppEscapeChance < 30 && myPrimeLow < 20) verifyFlag = 0;
    if (B(5) > 1 && B(12) > 1 && B(18) < -1) verifyFlag = 0;
    if (oppPrimeLength > 5 && myBackBefore < oppPrimeLow && oppPrimeLow > 1 && myPrimeHigh < 23 && oppBackBefore > myPrimeHigh && oppEscapeChance > 40) {
        verifyFlag = 99;
    }
    // From here winChance is 0 whatever value, positive or negative, reached this point. The rule
    // base then offers no double, and only verifyFlag decides whether the rollout runs.
    winChance = 0;
    if (featOppTrappedBefore == 1 && myPrimeLow > featOppBack - 4 && featMyBack < oppPrimeLow && oppPrimeLength > 1 && oppPrimeHigh > 5 &&
        oppBackOutsideBefore < 14 && raceLead < 0 && featOppBlotsOutsideMyHome < 2 && featMyHomePoints < 3) {
        verifyFlag = 99;
    }
    if (oppPrimeHigh < 6 && oppBackOutsideBefore == oppPrimeHigh) verifyFlag = 0;
    if (myPrimeLength == 5 && myPrimeLow < 20 && oppBackOutsideBefore == oppPrimeHigh && oppBackBefore > myPrimeHigh + 1) verifyFlag = 0;
    if (myPrimeLength > 3) {
        if (myPrimeLow < oppBackBefore - 5 && myBackBefore > oppBackOutsideBefore) verifyFlag = 0;
        if (oppPrimeLength == 1 && myEnterChance > 56 && oppBackBefore > 12 && cubeDirectShotTargets > 0) verifyFlag = 0;
    }
    if (raceLead > 0 && myBackBefore > oppPrimeHigh && oppBackBefore - myBackBefore > 2) verifyFlag = 0;
    if (featMyTrappedBefore < 2 && raceLead > 40 && oppPrimeLength < 5 && oppBackBefore > myBackBefore + 6) verifyFlag = 0;
    if (oppEnterChance < 56 && oppBackBefore == 25) verifyFlag = 0;
    if (featMyAnchors > 2) verifyFlag = 0;
    if (myBackBefore > oppBackOutsideBefore && myBackBefore > 6 && oppPrimeLength < 6) verifyFlag = 0;
    if (myEscapeChance > 50 && oppPrimeLength < 6 && oppCheckers >= myCheckers) verifyFlag = 0;
    // The nearly-home rules can only set 99, so they run after the clears above; the two rules
    // after them can clear it again.
    if (oppOutsideBefore == 1 || oppBackBefore < 7) finalVerifyRulesDoublerNearlyHome();
    if (oppCheckers == 15 && oppEscapeChance < 15 && oppBackOutsideBefore < 7 && oppBackBefore < 25 && myPrimeLow < oppBackBefore - 5) {
        verifyFlag = 0;
    }
    if (oppPrimeLength < 6 || myBackBefore > oppPrimeHigh) finalNoVerifyWithoutAFullDoublerRun();
}

// At 66 or more the level stands (or is withdrawn) without the rollout.
void finalAtDoubleLevel() {
    // This withdraws the double when the doubler has at least two more checkers left than the
    // taker and no taker checker is trapped. The withdrawal is final, since verifyFlag is cleared
    // in every case.
    if (oppCheckers - myCheckers > 1 && featMyTrapped == 0 && (oppPrimeLength < 5 || myHomeBlots + featBlotsInDirectRangeOutfield < 2)) {
        if (oppCheckers - myCheckers > 5 && (featMyTrappedBefore == 1 || featMyCheckersOutsideHomeBefore == 1) &&
            (oppPrimeLength < 6 || oppPrimeLow == 1)) {
            winChance = 0;
        }
        if (myBackBefore > 18 && raceLead > 40 && oppPrimeLength < 5) winChance = 0;
    }
    verifyFlag = 0;
}

}  // namespace

// Exactly one final function runs. The branch is chosen after homeRace and the
// last-outside-checker vetoes, so a veto's 0 lands in finalBelowDoubleLevel.
void homeRaceAndFinalBlocks() {
    homeRace();
    lastOutsideChecker();
    if (winChance < 66) {
        finalBelowDoubleLevel();
    } else {
        finalAtDoubleLevel();
    }
}

}  // namespace corvell::cube
