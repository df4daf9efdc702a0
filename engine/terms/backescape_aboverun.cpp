// Back-checker term, first branch, rearmost checker still below the opponent's
// highest outfield checker: the rules for a rearmost checker that started above
// the opponent's run of points. They weigh escaping against the shots left,
// the race, the opponent's checkers on the bar and the mover's points above his
// run; one of them counts the mover's good follow-up rolls afresh.
#include "engine/engine.h"
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// The rearmost checker started low (below point 9): leaving it, point 13 held
// by the opponent, and the mover's point 12.
void lowRearCheckerRules() {
    // The group needs three things at once: B(myBackBefore) above W(myBackBefore),
    // maxHitsOutsideHome at 0, and W(25) at -1 or higher. The 2200 rule and the point-12 rules
    // that follow run either way.
    if (B(myBackBefore) > W(myBackBefore) && maxHitsOutsideHome == 0 && W(25) > -2) {
        if (featOppPointsInOppOuter > 0 && myBackOutsideBefore > 13 && maxHomePointsGained + B(0) == 0)
            scoreTerm6 += 1200;
        // The rules inside run only when W(13) is -2 or lower. The 300 bonus needs six conditions
        // together, among them a race lead above 10 and no shots before the move.
        if (W(13) < -1) {
            // With every part true, a start on point 7 collects 20 + 80 = 100, and 30 more when
            // B(12) is below 3.
            if ((featMyBack > myBackBefore || featShots == minShots) && featOppPointsInOppOuter > 0 &&
                (featOppTrappedBefore > 0 || featShots < 11)) {
                scoreTerm6 += 20;
                if (myBackBefore == 7) scoreTerm6 += 80;
                if (B(12) < 3) scoreTerm6 += 30;
            }
            if (oppBackOutsideBefore > myBackBefore + 6 && featMyPointsAbovePrimeBefore == 1 && raceLead > 10 &&
                featShotsBefore == 0 && B(7) > 2 && myEnterChance > 56)
                scoreTerm6 += 300;
        }
        if (B(myBackBefore) > 2) scoreTerm6 += 10;
        // Runs only when maxMyBack stays below the opponent's rearmost outside checker. The 2000
        // bonus falls by 500 per mover blot in the opponent's outer board, so one blot gives 1500
        // and four give 0.
        if (maxMyBack < oppBackOutsideBefore) {
            if (featMyPointsAbovePrimeBefore > 1 && featMyBlotsInOppOuter > 0 &&
                featMyBlotsInMyOuter > featMyBlotsInMyOuterBefore && myPrimeLength < 5 &&
                oppBackOutsideBefore < myBackBefore + 7)
                scoreTerm6 -= 300;
            if (featShots < 5 && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 3 && raceLead > 30 &&
                maxRaisedPrimeHigh + maxHits == 0 &&
                (featMyPointsAbovePrime < featMyPointsAbovePrimeBefore || featMyPointsAbovePrimeBefore == 1))
                scoreTerm6 += 2000 - 500 * featMyBlotsInOppOuter;
        }
    }
    // A drop of more than 14 shots from before the move, with B(myBackBefore) at 2 or more and
    // above W(myBackBefore), earns 2200 when no mover blot stays in the opponent's outer board.
    if (featShotsBefore - featShots > 14 && minShotsTrapping > 0 && B(myBackBefore) > 1 &&
        B(myBackBefore) > W(myBackBefore) && featMyBlotsInOppOuter == 0)
        scoreTerm6 += 2200;
    if (B(12) == 1) {
        // The bonus grows with B(25): 200 at 0 and 280 at 1.
        if (W(12) > 1 && oppBackOutsideBefore > 12) scoreTerm6 += 80 * B(25) + 200;
        // A charge of 20 per blot below the opponent's rearmost checker, so three such blots cost
        // 60.
        if (W(13) == -2) scoreTerm6 -= 20 * featBlotsBelowOppBack;
    }
}

// The opponent's rearmost checker stands below the mover's run.
void oppBackBelowMyRunRules() {
    if (raceLead > 0) {
        if (myEnterChance < 75) {
            // The product minShotsHitOne * maxHits must pass 10, so 11 shots with one hit
            // qualifies but 5 shots with two hits (10) does not.
            if (oppBackBefore < featMyBack + 6 && minShotsHitOne * maxHits > 10) scoreTerm6 += 300;
            if (myBackBefore < 7 && maxHitsOutsideHome == 0) scoreTerm6 += 1000;
        }
        if (featMyBack > 10) {
            if (myBackBefore > 12) scoreTerm6 += 300;
            if (B(12) - W(12) > 2) scoreTerm6 += 600;
        }
        if (B(myBackBefore) == 2 && featMyCheckersOutsideHome < 4 && minShotsHitOne > 10) scoreTerm6 -= 50;
    }
    // Once the rearmost checker stands above 12, each checker fewer outside the home board than
    // before earns 10, and each one more costs 10.
    if (featMyBack > 12) scoreTerm6 += 10 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
}

// The bonus for a rearmost checker that ran from below point 12 to point 12 or
// beyond: the last amount set wins, then a few adjustments, then it is added.
void runPastTwelveBonus() {
    // The amount starts at 0 on each call and every later assignment replaces it, so the last
    // matching rule wins. Only the race-lead additions and the final blot charge stack on top.
    word runBonus = 0;
    if (featShots == minShots) runBonus = 50;
    if (B(12) > 1) {
        if (featPointValueGain > -1 && maxMyBack < oppBackOutsideBefore) {
            if (featPointValueGain == maxPointValueGain) runBonus = 1000;
            // The order matters here: 500 first, then 0 when the shots exceed minShots by more
            // than 2, 1500 if home points were gained, and finally 400 or 50 when myPrimeHigh
            // trails maxRaisedPrimeHigh. For example, one home point gained with the prime behind
            // leaves 400.
            if (featOppBack == 25) {
                runBonus = 500;
                if (featShots > minShots + 2) runBonus = 0;
                if (featHomePointsGained > 0) runBonus = 1500;
                if (myPrimeHigh < maxRaisedPrimeHigh) {
                    runBonus = 400;
                    if (featHomePointsGained < 1) runBonus = 50;
                }
            }
            // These two assignments override every amount chosen above them in this branch.
            if (featShotsBefore > 15 && maxRaisedPrimeHigh == 0) runBonus = 1200;
            if (oppBackBefore == 20) runBonus = 1600;
            if (featMyBack > 11 && raceLead > 10) {
                if (W(13) < -1) {
                    if (featMyCheckersOutsideHomeBefore < 5) runBonus += 300;
                    if (W(12) < B(12) && oppBackOutsideBefore == 18) runBonus += 10;
                }
                // Takes off 2 per mover checker outside the home board, so 1600 with 5 such
                // checkers becomes 1590.
                runBonus -= 2 * featMyCheckersOutsideHome;
            }
        }
    } else {
        if (maxMyBack < oppBackOutsideBefore && maxHits + featShots == 0) runBonus = 500;
    }
    // Applied after either branch, so an amount of 0 can become -500 and is then added to the term
    // as a charge.
    if (featBlotsInDirectRangeOutfield > 2 || featMyBlotsInMyOuter > 2) runBonus -= 500;
    scoreTerm6 += runBonus;
}

// The rearmost checker started above point 11: the opponent's checkers around
// the mover's run, his bar, and the mover's follow-up rolls.
void rearAboveElevenRules() {
    if (featOppBack < featMyBack + 6) scoreTerm6 += 200;
    // Fires only when W one point above the mover's run is -2 or lower. Every shot then costs 3,
    // so 8 shots cost 24.
    if (W(myPrimeHigh + 1) < -1) {
        scoreTerm6 -= 3 * featShots;
        if (oppBackBefore == myPrimeHigh + 1 && B(myBackBefore) - W(myBackBefore) > 3) scoreTerm6 += 300;
        if (B(oppBackOutsideBefore) == -1 && oppBackBefore == 25 && featOppAnchors + featMyHomePoints == 6 &&
            featMyCheckersOutsideHomeBefore > 3)
            scoreTerm6 += 2000;
    }
    if (W(25) == 0) {
        if (myEscapeChance < 25 && oppPrimeHigh < oppBackBefore + 5 && featMyBlotsInMyOuter > 1) scoreTerm6 -= 200;
        if (W(18) < -1 && featOutfieldPointsGainedAhead < 1) scoreTerm6 += 40;
    }
    // CountFollowUpRolls refreshes featFollowUpRolls only on this path, so the test must follow
    // the call. The bonus needs a count within 2 of maxFollowUpRollsSafest, for example 20 against
    // a best of 22.
    if (featOppBlotsInMyHomeBefore + myHomeBlotsBefore == 0 && featShotsBefore > 10) {
        CountFollowUpRolls();
        if (featOppAnchors == 1 && featFollowUpRolls > maxFollowUpRollsSafest - 3) scoreTerm6 += 500;
    }
    scoreTerm6 += 10 * featOutfieldPointsGained;
    if (featMyHomePoints == 1) scoreTerm6 += 20;
    // A shot excess over the best play is tolerated up to 8, or only up to 6 when oppBackBefore is
    // below 24; beyond that, 300 is charged.
    if (featShots - minShots > 8 || (oppBackBefore < 24 && featShots - minShots > 6)) scoreTerm6 -= 300;
    if (featShots > minShotsTrapping + 3 && featOppTrapped == featOppTrappedBefore) scoreTerm6 -= 1000;
    if (myPrimeHigh == 24 && B(24) == -1 && maxHomePointsGained == 0) scoreTerm6 += 2200;
    if (W(24) < -1 && featShots > minShots && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) scoreTerm6 -= 500;
}

// The opponent's rearmost checker stands at or above the low end of the
// mover's run.
void oppBackAboveMyRunRules() {
    // runPastTwelveBonus is reached only from here, for a rearmost checker moved from below 12 to
    // 12 or above, with myEscapeChance below 45.
    if (W(25) > -2 && myEscapeChance < 45 && myBackBefore < 12 && featMyBack > 11) runPastTwelveBonus();
    if (featShots > minShots) {
        if (myEscapeChance < 20 && oppBackOutsideBefore < myBackBefore + 2 &&
            (myEscapeChance < 10 || oppOutsideBefore - featOppTrappedBefore < 3))
            scoreTerm6 -= 10;
        // With no mover point left above the run, each shot costs one.
        if (featMyPointsAbovePrime == 0) scoreTerm6 -= featShots;
        if (myEscapeChance == 0) scoreTerm6 -= 500;
        if (featOppBack < 25 && featMyCheckersOutsideHomeBefore > 1 && featOppAnchors == 0) scoreTerm6 -= 8;
        if (W(25) < -1) scoreTerm6 -= 5;
    }
    if (B(myBackBefore) > 1 && W(myBackBefore) == B(myBackBefore)) scoreTerm6 -= 10 * featMyBlotsInOppOuter;
    if (myBackBefore > 11) rearAboveElevenRules();
}

// Ahead in the race, or two or more opponent checkers trapped.
void aheadOrOppTrappedRules() {
    // Picks one of two groups by whether the opponent's rearmost checker at the start lies below
    // the low end of the mover's run.
    if (oppBackBefore < myPrimeLowBefore) {
        // The mover's highest point of two or more below the opponent's
        // rearmost checker (0 when there is none).
        word p = oppBackBefore - 1;
        while (p > 0 && W(p) < 2) --p;
        // The point found scales the bonus: a point held at 9 adds 90, and no point found adds 0.
        scoreTerm6 += 10 * p;
        oppBackBelowMyRunRules();
    } else {
        oppBackAboveMyRunRules();
    }
    // When myBackBefore equals maxMyBack, each point above the run given up adds 10 and each one
    // gained costs 10. For example, going from 2 points to 1 adds 10.
    if (myBackBefore == maxMyBack) scoreTerm6 += 10 * (featMyPointsAbovePrimeBefore - featMyPointsAbovePrime);
    // Charges 80 per point above the run. With two or more outer blots, each shot also costs 100,
    // so 6 shots cost 600.
    if (featOppBack < myPrimeLowBefore) {
        if (featMyBack < 13 && B(12) < 5) scoreTerm6 -= 50 * featOutfieldPointsGainedAhead;
        scoreTerm6 -= 80 * featMyPointsAbovePrime;
        if (featMyBlotsInOppOuter > 1) scoreTerm6 -= 100 * featShots;
    }
}

// At most 10 shots.
void tenShotsOrFewerRules() {
    // A race lead or two or more trapped opponent checkers send the candidate to the fuller group;
    // otherwise three small bonuses apply.
    if (raceLead > 0 || featOppTrapped > 1) {
        aheadOrOppTrappedRules();
    } else {
        if (myBackOutsideBefore < 13 && featMyBack < 7 && oppBackBefore < 25) scoreTerm6 += 100;
        // The bonus is 200 minus the shots, so a 3-shot play gets 197.
        if (featShots == minShots && featAttackersOnOppBlots > 1 && raceLead < 0) scoreTerm6 += 200 - featShots;
        if (W(25) == -1 && oppOutsideBefore == 2) scoreTerm6 += 300;
    }
    if (myBackBefore > 11 && myEnterChance < 75 && featMyBlotsInMyOuterBefore > 1) scoreTerm6 -= 8 * featShots;
    if (B(myBackBefore) == 1 && maxMyBack == 12) {
        if (featShots < minShots + 3 && myEnterChance < 56) scoreTerm6 += 400;
        if (featOppTrappedBefore > 0 && maxPointValueGain == 0) scoreTerm6 += 100;
    }
    if (W(25) < -1) {
        if (B(25) > -2 && oppBackOutsideBefore < myBackBefore + 3 && W(19) > 1) scoreTerm6 += 300;
        if (myBackBefore < 9 && featShots == 0 && featMyBack > 11) scoreTerm6 += 250;
    }
}

// More than 10 shots, while some play of the turn leaves fewer than 7.
void moreThanTenShotsRules() {
    if (minShots < 7) {
        if (raceLead > -10) {
            if (oppBackBefore < myPrimeLowBefore && maxHits == 0 &&
                (featMyCheckersOutsideHomeBefore < 4 || raceLead > 0)) {
                // The 400 charge can turn into a net gain of 300 when the four-outside,
                // two-on-the-rear-point case holds.
                scoreTerm6 -= 400;
                if (featMyCheckersOutsideHomeBefore == 4 && B(myBackBefore) == 2 && featShots < 16 &&
                    W(myBackBefore) < 2)
                    scoreTerm6 += 700;
            }
            if (featMyCheckersOutsideHomeBefore > 1 && featMyPointsAbovePrimeBefore + featHits == 0 &&
                myEscapeChance < 42)
                scoreTerm6 -= 200;
            // Applies only when the candidate leaves the count of trapped opponent checkers
            // unchanged.
            if (featOppTrappedBefore == featOppTrapped) {
                if (maxMyBack > 11) {
                    if (featMyBack < 12) {
                        if (oppBackOutsideBefore == 13 && maxHits < 2) scoreTerm6 -= 60;
                        if (featShotsBefore == 0) scoreTerm6 -= 300;
                    }
                    if (featBlotsInDirectRangeOutfield > 1) scoreTerm6 -= 120;
                } else {
                    if (oppBackOutsideBefore - maxMyBack > 3 && myEscapeChance < 20 &&
                        B(myBackBefore) + featMyPointsAbovePrimeBefore == 3)
                        scoreTerm6 -= 100;
                }
            }
        }
        // Both charges need minShotsHitOne at 10 or below, and they add up to 600 when both apply.
        if (minShotsHitOne < 11) {
            if (myEnterChance < 75) scoreTerm6 -= 300;
            if (maxHomeGainWithHomeHit > 0 && featShotsBefore < 11) scoreTerm6 -= 300;
        }
        if (myEnterChance < 56 && minShotsLongestPrime < 11 && minShotsHitOne > featShots) scoreTerm6 -= 500;
    }
}

// The rearmost checker started above the opponent's run of points.
void startedAboveOppRunRules() {
    if (myBackBefore < 9) lowRearCheckerRules();
    if (featMyBlotsInMyOuter > 1 && featOppBack < 25 && featShots > 0) scoreTerm6 -= 3 + 8 * featBlotsBelowOppBack;
    if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 2 && featShots > 8 && raceLead > 10 &&
        (featOppTrappedBefore == featOppTrapped || featShots > minShotsTrapping)) {
        if (featMyBlotsInOppOuter > 2) {
            // The charge scales: with B(25) at 1 and two home blots before, it is 3000 + 1500 +
            // 1000 = 5500.
            scoreTerm6 -= 3000 + 1500 * B(25) + 500 * myHomeBlotsBefore;
        } else {
            if (featShots - minShots > 8 && myEscapeChance < 20) scoreTerm6 -= 4000;
        }
    }
    // Ten shots or fewer go to one group; 11 or more go to the other.
    if (featShots < 11) {
        tenShotsOrFewerRules();
    } else {
        moreThanTenShotsRules();
    }
}

}  // namespace

void belowOutfieldAboveRunRules() {
    // Only when the opponent's rearmost checker at the start is also his rearmost outside checker:
    // a charge of 1 per mover checker outside the home board.
    if (oppBackBefore == oppBackOutsideBefore) scoreTerm6 -= featMyCheckersOutsideHome;
    // The whole above-run group needs the rearmost checker to have started higher than the top of
    // the opponent's run.
    if (myBackBefore > oppPrimeHigh) startedAboveOppRunRules();
    // Runs whatever happened above. With six home points, W(25) at -2 adds 2000.
    if (featMyHomePoints == 6) scoreTerm6 -= 1000 * W(25);
}

}  // namespace corvell::backescape
