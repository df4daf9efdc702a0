// The close branch of the taker-off-the-bar block: the doubler's rearmost checker
// lies below the taker's run and near the taker's back checkers. A holding game
// first, then the taker's run below 20, the back-checker distance and the race.
#include "engine/cube/full_rules.h"
#include "engine/cube/taker_blocks.h"

namespace corvell::cube {

namespace {

// The open points in front of the taker's rearmost anchor (or rearmost checker
// without an anchor), up to the doubler's rearmost checker.
word countOpenPointsAhead() {
    // With an anchor, s moves up from myBackBefore to the first point where B(s) exceeds 1,
    // stopping at oppBackBefore. Without an anchor, s stays at myBackBefore.
    int s = myBackBefore;
    if (featMyAnchorsBefore > 0) {
        while (s < oppBackBefore && !(B(s) > 1)) ++s;
    }
    word n = 0;
    // Counts points above s, up to oppBackBefore, whose value is above -2. For example, with s at
    // 3, oppBackBefore at 9 and -2 on points 5 and 7, the four points 4, 6, 8 and 9 count.
    for (int p = s + 1; p <= oppBackBefore; ++p) {
        if (B(p) > -2) ++n;
    }
    return n;
}

// The open points in front of the taker's lowest made point, up to point 6.
word countOpenHomePointsAhead() {
    // Unlike the count above, this walk runs whether or not there is an anchor. If no point from
    // myBackBefore to 5 is above 1, s reaches 6 and the count is 0.
    int s = myBackBefore;
    while (s < 6 && !(B(s) > 1)) ++s;
    word n = 0;
    for (int p = s + 1; p <= 6; ++p) {
        if (B(p) > -2) ++n;
    }
    return n;
}

// The doubler's checkers on 7..oppBackBefore less the taker's there.
word countOppOutsideCheckers() {
    word n = 0;
    // Subtracts each value, so negative entries add to the total and positive ones reduce it. With
    // oppBackBefore below 7 the loop is empty and the result is 0.
    for (int p = 7; p <= oppBackBefore; ++p) n = static_cast<word>(n - B(p));
    return n;
}

// The single-anchor and open-point rules of the holding game.
void anchorRules() {
    // Stored in cubeOpenPointsAhead because holdingGame reads it after this call.
    cubeOpenPointsAhead = countOpenPointsAhead();
    // Reset on every call so that the 60 rule below sees only this position's keep decision.
    cubeAnchorKeepFlag = 0;
    if (featMyAnchorsBefore > 0 && B(oppBackBefore) < -1 && featShots < 20 && cubeOpenPointsAhead > 1) {
        if (featMyAnchorsBefore < 2) {
            if (myBackOutsideBefore > oppBackBefore && myBackBefore > 3 && B(6) < -3 && raceLead < 0) cubeAnchorKeepFlag = 1;
            // The doubler holds five of his home points.
            if (myEnterChance == 31) cubeAnchorKeepFlag = 1;
        }
        // When this holds, the verifyFlag and 60 rules are skipped, but any keep flag set above
        // stays.
        const bool skipOpenPointRules = featMyAnchorsBefore == 1 && myPrimeLow >= 20 && oppEscapeChance >= 50 && raceLead <= 20;
        if (!skipOpenPointRules) {
            if (raceLead < 20 && featMyAnchorsBefore < 2 && cubeOpenPointsAhead < 4 && featOppPointsInOppOuter < 4) {
                if (cubeOpenPointsAhead < 3 || featMyBlotsInOppHomeBefore > 0) verifyFlag = 99;
                if (myBackOutsideBefore > 18 && featMyTrappedBefore < 3) verifyFlag = 99;
            }
            // The keep flag acts only here: when set, it leaves winChance unchanged instead of 60.
            if (cubeAnchorKeepFlag == 0) winChance = 60;
        }
    }
    // Outside the anchor block, so it runs even when that block's entry test fails. Its 0
    // overrides a 60 from above.
    if (featMyTrappedBefore > 1 && myEnterChance > 75 && myBackBefore < 4 && oppPrimeLength < 3) winChance = 0;
}

void holdingGame() {
    // Reset so that a skip from an earlier position cannot carry over.
    cubeRaceSkipFlag = 0;
    if (raceLead < 0 && featMyAnchorsBefore < 3) winChance = 66;
    if (featMyAnchorsBefore > 1 && B(1) > 1 && B(24) == 0) winChance = 0;
    if (featMyAnchorsBefore < 3 && raceLead < -10) {
        if (oppEscapeChance > 50) cubeRaceSkipFlag = 1;
        if (myBackOutsideBefore > 18 && B(19) < 2) cubeRaceSkipFlag = 1;
        if (myBackOutsideBefore > 18 && B(20) < 2) cubeRaceSkipFlag = 1;
        if (myBackBefore > 4 && oppBackBefore - myBackBefore < 5 && myBackOutsideBefore > oppBackBefore) cubeRaceSkipFlag = 1;
    }
    // Zeroed before the return, so anything reading it after a skipped holding game sees 0 rather
    // than an earlier count.
    cubeOpenPointsAhead = 0;
    if (!(cubeRaceSkipFlag == 0)) return;
    // When anchorRules is skipped, cubeOpenPointsAhead stays 0. The == 2, > 1 and > 2 tests below
    // are then false, and the < 2 and < 3 tests true.
    if (myEnterChance > 31 || oppEnterChance < 89 || oppEscapeChance < 30) anchorRules();
    if (featMyTrappedBefore == 1 && myBackBefore > 0) {
        if (oppBackBefore > 7 && myBackOutsideBefore > oppBackBefore && cubeOpenPointsAhead == 2) {
            winChance = 60;
            verifyFlag = 99;
        }
        if (myEnterChance > 56 && oppPrimeLow == 6 && raceLead > 0) winChance = 60;
        if (raceLead > 0 && oppPrimeHigh < myBackBefore + 6 && myBackOutsideBefore > 12) {
            if (raceLead > 10 && oppEscapeChance < 30) winChance = 60;
            if (myEscapeChance > 15 && myEnterChance > oppEnterChance) winChance = 60;
            if (oppEscapeChance > 60 && myEscapeChance < 20 && myEnterChance < 75 && featOppPointsInOppOuter + featOppBlotsInOppOuter > 3) {
                verifyFlag = 99;
            }
        }
    }
    if (B(myBackBefore) < 3 && myBackBefore == oppPrimeLow - 1 && oppBackBefore - myBackBefore < 5 && featShots < 20 &&
        featMyTrappedBefore > 1 && oppBackBefore > 8 && (myEnterChance > 89 || raceLead > 0)) {
        winChance = 60;
    }
    // Needs three or more open points, oppBackBefore more than five above myBackBefore and a
    // one-point run. For example, myBackBefore 2 with oppBackBefore 8 meets the distance test, but
    // 7 does not.
    const bool openRunAhead = cubeOpenPointsAhead > 2 && oppBackBefore > myBackBefore + 5 && oppPrimeLength == 1 && B(oppBackBefore) > -3;
    if (raceLead < 0 && featMyBlotsInOppHomeBefore + featMyAnchorsBefore < 2 && !openRunAhead) {
        if (featOppBlotsInOppHomeBefore < 2 && featOppBlotsInOppOuter == 0 && myEnterChance < 97 && featOppPointsInOppOuter < 4) {
            if (cubeOpenPointsAhead < 2 || oppPrimeLength > 3 || myBackBefore > 3 || oppBackBefore - myBackBefore < 6) winChance = 66;
            if (oppEscapeChance > 30 && myPrimeLength < 3) winChance = 66;
            if (cubeOpenPointsAhead < 3 && oppPrimeLength > 2) winChance = 66;
            if (cubeOpenPointsAhead < 3 && featMyTrappedBefore == 1) winChance = 66;
            if (cubeOpenPointsAhead < 3 && B(myBackBefore) < 3) winChance = 66;
        }
    }
    // These last three rules run after the 66 group and can replace its value with 58, 60 or 61.
    if (cubeOpenPointsAhead > 1 && B(myBackBefore) > 1 && oppPrimeLow == myBackBefore + 3 && oppEscapeChance < 30 &&
        (B(myBackBefore + 5) != 0 || B(myBackBefore + 6) < -1)) {
        winChance = 58;
    }
    if (myEnterChance > 75 && oppPrimeLength < 3 && raceLead > 0) winChance = 60;
    if (oppOutsideBefore > featMyCheckersOutsideHomeBefore && myPrimeLength > 4 && myEscapeChance > 50) winChance = 61;
}

// Two anchors and the doubler's home board.
void twoAnchorRules() {
    // Every rule in this function sets winChance to 60. So the function only decides whether that
    // value replaces the one already there.
    if (myEnterChance > 56) {
        if (oppPrimeLow > 5 && oppBackBefore < 11 && myEnterChance > 75 && oppEscapeChance < 30) winChance = 60;
        if (B(1) > 1 && B(19) > 1 && B(5) > 2) {
            if (B(19) > 2) winChance = 60;
            if (oppEnterChance < 75) winChance = 60;
        }
        if (raceLead > -10 && myBackOutsideBefore < 19 && oppPrimeHigh < myBackBefore + 7 && oppPrimeLength < 5) winChance = 60;
    }
    if (myPrimeHigh > 20 && oppBackBefore > oppPrimeHigh && oppPrimeLength < 5) {
        // Computed only inside this block, the only place in the function that reads it.
        cubeOpenHomePointsAhead = countOpenHomePointsAhead();
        if (myPrimeHigh > 21) {
            if (B(1) < 3 && (cubeOpenHomePointsAhead > 1 || myBackOutsideBefore < 19)) winChance = 60;
            if (oppEnterChance < 56 && myPrimeLength > 4) winChance = 60;
        }
        // With a difference of exactly 3, this rule also needs B(myPrimeHigh + 1) to be 1. A
        // difference of 4 or more does not need it.
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 && oppPrimeLow < 5 &&
            (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 3 || B(myPrimeHigh + 1) == 1) && B(1) < 3 &&
            (cubeOpenHomePointsAhead > 1 || myBackOutsideBefore < 19)) {
            winChance = 60;
        }
    }
    if (B(5) > 1 && B(4) > 1 && oppPrimeLength < 3 && oppBackBefore > oppPrimeHigh && featOppPointsInOppOuter < 3 &&
        myBackOutsideBefore < 19 && oppEscapeChance < 40) {
        winChance = 60;
    }
    if (oppBackBefore < 12 && oppPrimeLength < 6) {
        if (myPrimeHigh > 19 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 3) winChance = 60;
        if (myPrimeHigh > 20 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2) winChance = 60;
    }
}

// The taker's run reaches below point 20.
void longRunRules() {
    // Each rule assigns and later ones win. For example, the 55 rule for a short one-point run
    // comes after the 56 and 59 rules of the run-of-five block, and replaces them when it fires.
    if (oppBackBefore > 12) {
        if (B(oppBackBefore) == -2 && oppPrimeLength < 5 && myBackBefore < oppPrimeLow) {
            if (oppEscapeChance < 20 && myBackBefore > 1 && B(myBackBefore) > 1 && B(myBackBefore + 1) > -2 && B(1) < -1 &&
                oppBackBefore > myBackOutsideBefore && raceLead < -40) {
                winChance = 59;
            }
            if (oppPrimeHigh < 17 && myEnterChance > 56 && oppPrimeLength < 2 && oppOutsideBefore < 5) winChance = 0;
        }
        if (oppOutsideBefore > 1) {
            if ((B(4) > 1 || B(5) > 1) && featMyTrappedBefore == 2 && oppPrimeHigh < 7 && myPrimeLength > 4 && raceLead > -10 &&
                featShots < 11 && cubeHomeDistanceDiff < 7) {
                winChance = 58;
            }
            if (myPrimeLength > 3 && myEnterChance > 89 && B(12) > 1 && featMyTrappedBefore > 0) winChance = 51;
        }
        if (featMyAnchorsBefore > 1 && B(13) > -2 && B(oppBackBefore) == -1 && oppBackBefore > myBackOutsideBefore && oppPrimeHigh > 6 &&
            featOppBlotsInOppOuter == 0) {
            winChance = 57;
        }
    }
    if (myPrimeLength > 3 && oppBackBefore > oppPrimeHigh && oppPrimeLength == 1 && B(6) > -3 && B(5) > 0) {
        if (featMyBlotsInOppHome + featMyAnchors > 1 && BOrEmpty(oppBackBefore - 6) > 0 && oppOutsideBefore == 2) winChance = 56;
        if (featMyPointsAbovePrime > 0 && oppBackBefore > 12 && featOppPointsInOppOuter == 0) winChance = 57;
    }
    if (myPrimeLength > 4 && featOppBlotsInOppOuter + featOppPointsInOppOuter < 2 && myBackBefore < 5 && oppPrimeHigh < 7 &&
        oppBackBefore > 12 && myEnterChance > 31) {
        if (myEnterChance > 56) {
            if (featMyAnchorsBefore < 2 && oppBackBefore == 13 && B(12) > 1) {
                if (B(8) > -3) winChance = 56;
                if (B(1) < 2 && featMyAnchorsBefore > 0 && B(13) < -2) winChance = 56;
            }
            if (featMyAnchorsBefore + featMyTrappedBefore == 3 && myBackBefore > 2 && oppPrimeLength < 3 &&
                featMyCheckersOutsideHomeBefore < 4) {
                winChance = 59;
            }
        }
        if (oppPrimeLength == 1 && featOppPointsInOppOuter == 0) winChance = 55;
    }
    // With exactly two anchors, twoAnchorRules may set 60. With three or more, the value becomes
    // 60 at once, whatever came before.
    if (featMyAnchorsBefore == 2 && oppEscapeChance < 50) twoAnchorRules();
    if (featMyAnchorsBefore > 2) winChance = 60;
    if (myEnterChance > 75 && myBackBefore < oppPrimeLow) {
        if (oppPrimeLow > 5) {
            if ((oppEnterChance < 75 || myPrimeLength > 3) && featMyAnchorsBefore > 0 && oppOutsideBefore < 9 && B(7) + B(6) > -6 &&
                oppPrimeLength < 4 && W(1) < 2 && oppBackBefore > 12 && B(myBackBefore + 6) > -2 &&
                (myBackBefore < 3 || B(3) > 1 || raceLead > 0)) {
                winChance = 60;
            }
            if (myEnterChance > 89 && myPrimeHigh > 19 && oppPrimeLength < 4 && oppBackBefore > 12) {
                if (oppPrimeLength < 3 && myBackBefore < oppPrimeLow - 1) winChance = 56;
                if (B(1) == 1 && featMyTrappedBefore == 2 && B(24) < 1 && B(12) < 5) winChance = 57;
            }
        }
        // Comes after the oppPrimeLow > 5 rules, so its 59 replaces their 60, 56 or 57 when it
        // fires.
        if (oppPrimeHigh < myBackBefore + 6 && featMyTrappedBefore < 3 && featMyBlotsInOppHomeBefore < 2 && raceLead > 10) winChance = 59;
    }
}

void distanceAndRaceRules() {
    if (myBackBefore > 4 && oppBackBefore < myBackBefore + 7) {
        if (featMyTrappedBefore == 2 && featMyAnchorsBefore == 1) {
            if (oppBackBefore > oppPrimeHigh && raceLead > -7) winChance = 60;
            if (raceLead > 10) winChance = 60;
        }
        if (featMyTrappedBefore == 1 && raceLead > -10 && oppBackBefore - myBackBefore == 6) winChance = 60;
    }
    // Reset before the race rules and filled only when the one-anchor test below passes. The count
    // read at the verifyFlag rule is therefore this position's.
    cubeOppOutsideCheckers = 0;
    if (raceLead > 0 && featMyTrappedBefore < 2 && oppPrimeLength < 4 && myBackOutsideBefore < oppBackBefore &&
        (B(1) < -1 || oppEnterChance < 56) && (oppEnterChance < 56 || oppEscapeChance < 20)) {
        if (myEnterChance > 56) winChance = 49;
        if (myBackBefore > 0 && oppPrimeLength < 3) winChance = 49;
    }
    if (B(5) > 1 && raceLead > 0 && (myBackBefore == 5 || oppPrimeLength < 3)) winChance = 55;
    if (myBackBefore > 12 && raceLead < 20 && cubeHomeDistanceDiff < 0 && oppOutsideBefore > 1 && featShots < 24 &&
        oppBackBefore > myBackBefore + 2) {
        winChance = 55;
        verifyFlag = 0;
    }
    if (raceLead > 8) {
        if (featMyTrappedBefore < 3 && oppPrimeLength < 4) {
            if (featMyTrappedBefore < 2 && oppBackBefore > myBackBefore + 6 && myEnterChance > 56 && myBackBefore > 0 &&
                featMyCheckersOutsideHomeBefore < oppOutsideBefore) {
                winChance = 47;
            }
            if (featMyAnchorsBefore == 1 && B(1) < 2) {
                cubeOppOutsideCheckers = countOppOutsideCheckers();
                // Reads winChance as left by the earlier rules of the branch. For example, a 66
                // from closeBackCheckerBranch, with 6 outside checkers and oppBackBefore 10, sets
                // 99.
                if (cubeOppOutsideCheckers < 7 && winChance > 60 && oppBackBefore < 12) verifyFlag = 99;
                if (oppEscapeChance < 20 && myEscapeChance > 22 && myBackBefore > 3) winChance = 60;
            }
        }
        // Inside raceLead > 8 but outside the trapped-count test, so it can override the 47 and 60
        // above.
        if (raceLead > 20 && B(1) < 2 && myEscapeChance > 40) winChance = 59;
    }
}

}  // namespace

void closeBackCheckerBranch() {
    if (!(oppBackBefore < myPrimeLow)) return;
    // The holding game needs the back checkers four to six points apart. For example, myBackBefore
    // 3 with oppBackBefore 8 is 5 apart.
    if (oppBackBefore < myBackBefore + 7 && myCheckers == 15 && oppBackBefore - myBackBefore > 3 &&
        (myBackBefore < oppPrimeLow || oppPrimeHigh < 5)) {
        holdingGame();
    }
    // This 66 comes after holdingGame, so it replaces that function's result when it fires.
    // longRunRules and distanceAndRaceRules can replace it in turn.
    if (myBackBefore < oppPrimeLow && myBackBefore > 4 && oppBackBefore - myBackBefore < 4) winChance = 66;
    if (myPrimeLow < 20) longRunRules();
    // Runs for every position that passes the entry test, after the other rules, so its
    // assignments have the last word.
    distanceAndRaceRules();
}

}  // namespace corvell::cube
