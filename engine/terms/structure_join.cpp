// The structure term after its point-value families: the join rules, which apply
// while an opponent checker stands on his bar after the candidate, and the
// point-value discount section. The section chooses pointValueDiscount, the weight
// per unit of featPointValueGain taken off the term at its close (the exposure part
// later adds 50 per unit for every candidate, so 50 cancels the point value and 0
// keeps all of it), adds trapping and run bonuses, and rewrites featPointValueGain
// in place for everything evaluated after it.
//
// Rules keep their order, one statement each; the last assignment to the discount
// wins; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include "engine/engine.h"
#include "engine/terms/structure.h"

namespace corvell::structure {

namespace {

// ---------------------------------------------------------------------------
// Join rules
// ---------------------------------------------------------------------------

// The ace point newly made, or the run lengthened, while the run reaches below 20.
void scoreJoinRunBelowTwenty() {
    // The 24 point is made after the candidate and was not held by two or more of the mover's
    // checkers before. This case is chosen ahead of the run-growth rules in the else branch, so a
    // candidate that both makes the 24 and lengthens the run gets only these rules.
    if (Wpos(24) > 1 && Bpos(24) < 1) {
        // The 24 point newly made.
        if (Bpos(24) == -1) {
            // The two penalties here can stack: 200 from this line plus 300 from the next gives
            // -500 when both hold.
            if (featPointValueGain < maxPointValueGain && Bpos(17) < 1 && featMyHomePoints < 4) scoreTerm5 -= 200;
            // The 18 point is also newly made: it held fewer than two of the mover's checkers
            // before and two or more after.
            if (Bpos(18) < 2 && Wpos(18) > 1) scoreTerm5 -= 300;
        } else {
            // Reached for any other start value below 1, such as an empty 24 point.
            if (featMyHomePoints < 6) {
                // The home points gained exactly match how far the run top rose, or the run top
                // fell. Either way there is a 100 penalty, but only below six home points.
                if (featHomePointsGained == myPrimeHigh - myPrimeHighBefore || myPrimeHigh < myPrimeHighBefore)
                    scoreTerm5 -= 100;
                if (myPrimeLengthBefore > 4) scoreTerm5 -= 50;
            }
        }
    } else {
        // Only a run that got longer is scored here. A run of equal or shorter length adds nothing
        // in this branch.
        if (myPrimeLength > myPrimeLengthBefore) {
            // Point 25 held fewer than two opponent checkers before. Together with a gained
            // outfield point, this counts the same as a raised top.
            if (myPrimeHigh > myPrimeHighBefore || (Bpos(25) > -2 && featOutfieldPointsGained > 0)) {
                if (myPrimeHigh == myPrimeHighBefore + 2) {
                    // This is a floor, not an add: a gain of 0 or 1 becomes 2. The closing
                    // subtraction then multiplies it by the chosen discount.
                    if (featPointValueGain < 2) featPointValueGain = 2;
                    // The point just above the old top held a lone opponent checker, and the two
                    // counts sum to zero.
                    if (Bpos(myPrimeHighBefore + 1) == -1 && maxHitsOutsideHome + myHomeBlotsBefore == 0)
                        scoreTerm5 += 150;
                }
                scoreTerm5 += 50;
            }
            // The caller only runs this when the new low end is below 20. So this 100 rewards a
            // run whose old low end was 20 or higher and now reaches below 20.
            if (myPrimeLowBefore > 19) scoreTerm5 += 100;
        }
    }
}

// No home blot left: a single trapped opponent checker, and the run's growth.
void scoreJoinNoHomeBlot() {
    // Exactly one opponent checker was trapped before, and the run was shorter than five.
    if (featOppTrappedBefore == 1 && myPrimeLengthBefore < 5) {
        if (maxHitsOutsideHome == 0) {
            // Three alternatives open the gate, plus a cap on the raised top and the opponent's
            // old rearmost point, which must be held by two or more of the mover's checkers after.
            if ((featHomePointsGained > 0 || featMyHomePointsBefore == 5 ||
                 myPrimeLowBefore >= myPrimeLow + featHomeSpareChange) &&
                maxRaisedPrimeHigh + oppBackBefore < 24 && Wpos(oppBackBefore) > 1) {
                // Either the opponent's rearmost checker sat right above the old run top, or the
                // 19 point held fewer than two of the mover's checkers before.
                if (oppBackBefore == myPrimeHighBefore + 1 || Bpos(19) < 2) {
                    featPointValueGain = maxPointValueGain;
                    // This is 200 per home point gained, less 50. For example, one point gives
                    // +150 and none gives -50.
                    scoreTerm5 += 200 * featHomePointsGained - 50;
                    if (myPrimeLengthBefore > 3 && myPrimeLength == 1) featPointValueGain = -1;
                }
                if (maxHomePointsGained == 0 && myBackOutsideBefore > 12) featPointValueGain = maxPointValueGain;
            }
            // Each opponent home blot removed earns 5. The term goes negative if the candidate
            // leaves him more home blots.
            scoreTerm5 += 5 * (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome);
            if (oppBackBefore == 25) {
                if (myEscapeChance < 15) scoreTerm5 += 100;
                // The score is 100 times the home points gained times the mover's home blots
                // before. It is zero if either factor is zero.
                if (Bpos(myPrimeHighBefore + 1) < 1) scoreTerm5 += 100 * featHomePointsGained * myHomeBlotsBefore;
            }
        }
        // This sits outside the maxHitsOutsideHome test. Any run reaching below 20 whose top rose
        // by three or more takes the maximum point value.
        if (myPrimeLow < 20 && myPrimeHigh - myPrimeHighBefore > 2) featPointValueGain = maxPointValueGain;
    }
    // This applies to every candidate with no home blot after, whether or not an opponent checker
    // was trapped.
    if (minShots > 10) scoreTerm5 += 50 * myHomeBlotsBefore;
    if (myPrimeLength - myPrimeLengthBefore > 1 && featOppBlotsInOppHome < featOppBlotsInOppHomeBefore)
        scoreTerm5 += 200;
}

void applyJoinRules() {
    // The run top fell while the old low end was below 20. The mover had no home blots before, and
    // the opponent's home blot count is unchanged.
    if (myPrimeLowBefore < 20 && myPrimeHigh < myPrimeHighBefore && myHomeBlotsBefore == 0 &&
        featOppBlotsInMyHomeBefore == featOppBlotsInMyHome)
        scoreTerm5 -= 200;
    if (myPrimeLow < 20) scoreJoinRunBelowTwenty();
    // The 12 and 19 points together held more than eight of the mover's checkers before, and the
    // best candidate hits more than once outside home.
    if (Bpos(12) + Bpos(19) > 8 && maxHitsOutsideHome > 1) {
        // The score is 60 for each blot in the mover's outer board and 60 for each outfield point
        // gained ahead. Either count can make it smaller.
        scoreTerm5 += 60 * featMyBlotsInMyOuter + 60 * featOutfieldPointsGainedAhead;
        if (Wpos(19) < 3) scoreTerm5 -= 80;
    }
    if (myHomeBlots == 0) scoreJoinNoHomeBlot();
}

// ---------------------------------------------------------------------------
// Discount weights with opponent checkers behind the run
// ---------------------------------------------------------------------------

void chooseDiscountBehindRun(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    // The sum of hits, home points gained and mover checkers on 18 must be zero.
    if (featHits + featHomePointsGained + Wpos(18) == 0 && minShotsReleasing < 11 && featMyTrappedBefore > 1 &&
        featOppBack == 20 && myBackOutsideBefore == 12 && Wpos(12) < 2)
        D = 40;
    if (minShots == 0 && featShots > 5 && myEnterChance < 56 && myBackOutsideBefore > oppBackOutsideBefore &&
        featMyTrappedBefore == featMyTrapped && featHomePointsGained == 0)
        D = 50;
    // This whole block needs nothing of the mover trapped before and a race lead above 8.
    if (featMyTrappedBefore == 0 && raceLead > 8) {
        // Nothing of the mover trapped and ahead in the race.
        if (myBackBefore > 12 && featMyHomePointsBefore > 2 && featOppAnchors + featMyHomePoints < 6 &&
            myPrimeLength - myPrimeLengthBefore < 2 && (myPrimeLowBefore < 20 || Wpos(19) < 2) &&
            (myPrimeHigh - myPrimeHighBefore < 2 || featHomePointsGained < 2)) {
            // The mover's rearmost checker sat at the old run's low end, and the opponent's
            // rearmost checker sat just above its top.
            if (myBackBefore == myPrimeLowBefore && oppBackBefore == myPrimeHighBefore + 1 &&
                Wpos(oppBackBefore) > -1 && raceLead > 20)
                D = 50;
            if (featShots > minShots && featMyHomePointsBefore < 5) D = 50;
        }
        // The inner rules need the best candidate's rearmost mover checker above 11.
        if (maxMyBack > 11) {
            // The point above the old top holds two or more opponent checkers after the candidate.
            if (Wpos(myPrimeHighBefore + 1) < -1 && oppBackOutsideBefore > 12 && featMyBack < 13) {
                if (featMyPointsAbovePrime > 1) D = 40;
                if (maxMyBack >= myPrimeLowBefore) D = 50;
                if (featOppTrappedBefore > 2 && oppBackBefore < 24 && Wpos(oppBackBefore) > -1 &&
                    featHomePointsGained < 2)
                    D = 50;
            }
            // Three or more opponent checkers sit on the 13 point after, while the mover had two
            // or more on 12 before and has fewer than two there now.
            if (Wpos(13) < -2 && Bpos(12) > 1 && featMyBack < 9 && Wpos(12) < 2) D = 50;
            if (myBackBefore > oppBackOutsideBefore && featOppAnchors + featMyHomePointsBefore == 6 &&
                myPrimeLength < 5)
                D = 50;
        }
    }
    // This is the last rule of the function, so when it matches it overrides every earlier choice.
    if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 2 && myEnterChance < 75 && Wpos(25) > -2 &&
        featOppTrapped > featOppTrappedBefore && featShots - minShotsTrapping > 6)
        D = 50;
}

// ---------------------------------------------------------------------------
// Trapping and run rules for the best home gain
// ---------------------------------------------------------------------------

void scoreBestHomeGainTrapping() {
    // Every rule here needs the candidate to gain as many home points as the best candidate does.
    if (featHomePointsGained == maxHomePointsGained) {
        if (featOppTrapped > featOppTrappedBefore && myPrimeLow <= myPrimeLowBefore) {
            if (myPrimeLow < 20 && myPrimeHigh > myPrimeHighBefore && myPrimeLength == maxPrimeLength) {
                // The run now reaches below 20, its top rose, and it is as long as the longest
                // available run. That earns 200, or 700 with two or more home points gained.
                scoreTerm5 += 200;
                if (featHomePointsGained > 1) scoreTerm5 += 500;
            }
            // The score is 10 per cover roll minus 100. For example, 12 cover rolls give +20 and 8
            // give -20.
            if (featOppTrappedBefore > 0 && Bpos(myPrimeHigh + 1) == 1 && featShots == minShotsTrapping &&
                featMyBlotsInMyOuter + featMyBlotsInOppOuter < 3)
                scoreTerm5 += 10 * featCoverRolls - 100;
        }
        // The old run was four long, and the point five below its old top holds two or more of the
        // mover's checkers after.
        if (myPrimeLengthBefore == 4 && Wpos(myPrimeHighBefore - 5) > 1) {
            if (Bpos(myPrimeHighBefore + 1) < -1 && maxMyBack < 13) scoreTerm5 += 300;
            if (Bpos(myPrimeHighBefore - 5) == 1 && maxPrimeLength == 4 && featMyBack < myPrimeHighBefore - 5)
                scoreTerm5 += 200;
            // This is the largest bonus in the group. It needs the raised-top and mover-trapped
            // counts to sum to zero.
            if (Bpos(myPrimeHigh - 5) < 2 && featOppTrappedBefore > 1 && maxRaisedPrimeHigh + featMyTrappedBefore == 0 &&
                Wpos(myPrimeHighBefore + 1) > -2)
                scoreTerm5 += 1500;
        }
        if (featMyBack == myPrimeLow) {
            if (myBackBefore < myPrimeLowBefore && Wpos(myPrimeLow) < 4) scoreTerm5 += 200;
            if (featOppBack < 24 && featOppTrappedBefore > 2) {
                // This point value is the maximum, and the multiplier of 2500 is applied to
                // maxHomeGainWithHomeHit.
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 2500 * maxHomeGainWithHomeHit;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Home points gained: how the run grew
// ---------------------------------------------------------------------------

// The run's low end more than five points below the opponent's rearmost start point.
// p is where the run scan stopped, n the newly made points it counted.
void scoreRunFarBelowOpponent(StructureLocals& L, int p, int n) {
    word& D = L.pointValueDiscount;
    // The scan stopped at least two points above the run's top, with exactly one opponent checker
    // trapped.
    if (p > myPrimeHigh + 1 && featOppTrapped == 1 && myPrimeLowBefore < oppBackBefore - 5 && featMyHomePoints < 4 &&
        oppBackOutsideBefore < 12 && myBackOutsideBefore < myPrimeLowBefore && myHomeBlotsBefore == 0) {
        D = 50;
        if (featOutfieldPointsGained < 1) scoreTerm5 -= 200;
    }
    if (n > 0 && Bpos(p) > -1) {
        if (myPrimeLowBefore < 19 && (featBlotsBelowOppBack + D == 0 || myPrimeLength > 4) &&
            ((Wpos(p) == 2 && myHomeBlotsBefore > 0) || myPrimeLength >= myPrimeLengthBefore)) {
            if (myPrimeHigh >= maxRaisedPrimeHigh) {
                // The score is 100 per point of top raise plus 200. For example, a raise of two
                // gives +400.
                scoreTerm5 += 100 * (myPrimeHigh - myPrimeHighBefore) + 200;
                if (Bpos(myPrimeHighBefore + 1) == 1) scoreTerm5 += 400;
                if (maxPrimeLengthAheadOfOpp > 3 && myPrimeLength < 4) scoreTerm5 -= 400;
            } else {
                if (myPrimeLength == maxPrimeLength && featHomePointsGained == maxHomePointsGained &&
                    featHomePointsGained == 1 && featOppTrappedBefore == 1)
                    scoreTerm5 += 500;
            }
            if (oppEscapeChanceBefore > 32) scoreTerm5 += 900;
        }
        scoreTerm5 += 100;
        // The score is ten times the square of the home points gained, minus 10. For example, 2
        // gives +30, 1 gives 0 and 0 gives -10.
        if (myPrimeLow <= 18) scoreTerm5 += 10 * featHomePointsGained * featHomePointsGained - 10;
        if (featHomePointsGained == maxHomePointsGained) {
            if (myPrimeLength > 4) {
                // The opponent's rearmost checker stands at least two above the new top, and the
                // top rose by two or more.
                if (oppBackBefore > myPrimeHigh + 1 && myPrimeHigh > myPrimeHighBefore + 1) {
                    scoreTerm5 += 800;
                    if (featOppBackOutfield < 13) scoreTerm5 += 1000;
                }
                if (oppBackBefore > myPrimeHigh + 1) scoreTerm5 += 100;
            }
            if (myPrimeLength <= 4) {
                if (featMyHomePoints > 3 && myPrimeLengthBefore < 5 && myPrimeHigh >= myPrimeHighBefore)
                    featPointValueGain = maxPointValueGain;
            }
            // The old low end exceeds the sum of the best raised top and the new low end. This
            // holds only for small values, such as a raised top of 0.
            if (myPrimeLowBefore > maxRaisedPrimeHigh + myPrimeLow) scoreTerm5 += 100;
            if (myPrimeHigh == maxRaisedPrimeHigh && featMyHomePointsBefore == 1 &&
                myBackOutsideBefore > oppBackOutsideBefore)
                scoreTerm5 += 1000;
        }
    }
    // This is outside every gate above: any run of the longest available length with a raised top
    // adds 50.
    if (myPrimeLength == maxPrimeLength && myPrimeHigh > myPrimeHighBefore) scoreTerm5 += 50;
}

// The run's low end within five points of the opponent's rearmost start point.
void scoreRunNearOpponent() {
    // The 24 point is not made after the candidate, and the run reaches below 20.
    if (Wpos(24) < 2 && myPrimeLow < 20) {
        if (featHomePointsGained > 1) {
            if (featOutfieldPointsGained > -2 && maxPrimeLength < 3) {
                featPointValueGain = maxPointValueGain;
                // The score is 100 minus 100 per blot below the opponent's rearmost checker. For
                // example, one blot gives 0 and two give -100.
                scoreTerm5 += 100 - 100 * featBlotsBelowOppBack;
            }
        }
        if (featHomePointsGained == 1 && myPrimeHigh > myPrimeHighBefore + 1) {
            // The top rose by three or more, the point above the old top held a lone opponent
            // checker, and ten or fewer shots remain.
            if (myPrimeHigh > myPrimeHighBefore + 2 && Bpos(myPrimeHighBefore + 1) == -1 && featShots < 11)
                scoreTerm5 += 800;
            if (featOutfieldPointsGained + featHomePointsGained > 1) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 50;
            }
            if (Wpos(myPrimeLow - 2) > 1 && featOppBlotsInMyHomeBefore > 0 &&
                maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && featOutfieldPointsGainedAhead > -1) {
                if (featMyTrappedBefore == 0 && minShotsLongestPrime > 10) scoreTerm5 += 1000;
                if (Wpos(featOppBack - 6) > 1) scoreTerm5 += 100;
            }
        }
        // Every candidate in this branch gets these 2 points.
        scoreTerm5 += 2;
        // The opponent is on the bar, and the top rose by more than the best home gain.
        if (featOppBack == 25 && maxHomePointsGained < myPrimeHigh - myPrimeHighBefore) {
            featPointValueGain = maxPointValueGain;
            if (featShots - minShotsHitOne > 10 && myPrimeLow > 18) scoreTerm5 -= 100;
        }
        // The point above the old top has two or more opponent checkers after. The mover gained at
        // least two checkers on the next point, cut outer blots, and no candidate hits.
        if (Wpos(myPrimeHighBefore + 1) < -1 && Wpos(myPrimeHighBefore + 2) - Bpos(myPrimeHighBefore + 2) > 1 &&
            featMyBlotsInMyOuterBefore > featMyBlotsInMyOuter && maxHits == 0)
            scoreTerm5 += 200;
        if (myPrimeLength - myPrimeLengthBefore > 2) featPointValueGain = maxPointValueGain;
    }
    // This is outside the gate: the mover's rearmost checker moved up to or past the old low end.
    if (featMyBack > myBackBefore && featMyBack >= myPrimeLowBefore) scoreTerm5 += 100;
}

// More than ten shots left while a safer candidate exists: the point value is cut to 1.
void limitPointValueForShots() {
    // The candidate traps no new opponent checker, gains fewer than two home points and leaves the
    // opponent fewer than three home blots.
    if (featOppTrapped == featOppTrappedBefore && featHomePointsGained < 2 && featOppBlotsInOppHome < 3 &&
        myEscapeChance < 40) {
        // Any rule below that matches sets 1. No rule restores a larger value, so the order among
        // them does not matter.
        if (minShots == 0 && myPrimeLow > 18 && featOutfieldPointsGained < 0 &&
            featOppBackOutfield > featMyBackPastPrime && featMyBlotsInMyOuter + featMyBlotsInOppOuter > 2)
            featPointValueGain = 1;
        // Both the best-home-gain candidate and the single-hit candidate leave ten or fewer shots.
        if (minShotsBestHomeGain < 11 && minShotsHitOne < 11) {
            if (featOppBack < 25 && myPrimeHigh - myPrimeHighBefore < 2 &&
                (featMyBack < oppPrimeLow || maxHitsOutsideHome > 0) && featMyTrappedBefore == featMyTrapped)
                featPointValueGain = 1;
            if (featMyHomePoints < 3 && featBlotsBelowOppBack > 0 && featHits < 2 && myPrimeHigh == myPrimeHighBefore)
                featPointValueGain = 1;
        }
        if (featMyBlotsInOppOuter > 0 && myBackBefore > 8 && featOppBack < 25) featPointValueGain = 1;
    }
    // This is outside the gate. The race lead, less 12 per best hit outside home, must exceed 10.
    // For example, a lead of 30 with one hit gives 18.
    if (myBackBefore > 11 && raceLead - 12 * maxHitsOutsideHome > 10 && featShotsBefore < 11) featPointValueGain = 1;
}

// A single trapped opponent checker: the point value the candidate forgoes, weighted.
void scoreSingleTrappedOpponent(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    // w is the weight per unit of point value that the candidate falls short of the maximum.
    int w = 45;
    // If a lone mover checker sits just above the old top, the weight drops to 20.
    if (Wpos(myPrimeHighBefore + 1) == 1) w = 20;
    if (featOppTrapped == featOppTrappedBefore && minShotsLongestPrime < 11 && featHomePointsGained < 2 &&
        maxPrimeLength - myPrimeLength > 2) {
        // With no new trap and a much shorter run than available, the shortfall is not rewarded,
        // and the discount cancels the point value.
        w = 0;
        D = 50;
    }
    if (myPrimeLength == maxPrimeLength && myHomeBlotsBefore > myHomeBlots) scoreTerm5 += 50;
    // The mover is ahead and has two or more trapped, and a release leaving ten or fewer shots
    // exists. This takes a flat 800 penalty instead of the weighted bonus.
    if (raceLead > 0 && minShotsAllReleased < 11 && featMyTrappedBefore > 1 && maxMyBack > 10 &&
        (maxRaisedPrimeHigh == 0 || oppBackBefore > myPrimeHighBefore + 1)) {
        D = 50;
        scoreTerm5 -= 800;
    } else {
        // For example, with one point gained, w of 45, a maximum of 40 and a gain of 30, the score
        // is 100 + 450 + 30 = 580.
        scoreTerm5 += 100 * featHomePointsGained + w * (maxPointValueGain - featPointValueGain) + featPointValueGain;
    }
}

void scoreHomePointsGained(StructureLocals& L) {
    // There is a small penalty when die1 is lower than die2, the mover had more checkers on 19
    // before than after, and the point die1 above 19 held two or more.
    if (die1 < die2 && Wpos(19) < Bpos(19) && Bpos(die1 + 19) > 1) scoreTerm5 -= 3;

    // Run scan: newly made points on the five points above the run's low end, up to
    // the first point that held an opponent checker at the start (counted first).
    int p = myPrimeLow;
    // n counts made points and p ends on the stop point, which scoreRunFarBelowOpponent reads.
    int n = 0;
    // The loop runs at least once, so p ends between low+1 and low+5.
    do {
        p = p + 1;
        // A stop point that held an opponent checker is still counted if the mover now holds it
        // with two or more.
        if (Wpos(p) > 1 && Bpos(p) < 2) n = n + 1;
    } while (!(p == myPrimeLow + 5 || Bpos(p) < 0));
    // This overrides the scan count: any raised top makes n exactly 1.
    if (myPrimeHigh > myPrimeHighBefore) n = 1;

    // The run's new low end is more than five below the opponent's old rearmost point.
    if (myPrimeLow < oppBackBefore - 5) {
        scoreRunFarBelowOpponent(L, p, n);
    } else {
        scoreRunNearOpponent();
    }
    // The score is 10 per home point gained when the opponent's rearmost checker sat just above
    // the old top.
    if (oppBackBefore == myPrimeHighBefore + 1) scoreTerm5 += 10 * featHomePointsGained;
    // The point value is capped only when this candidate leaves more than ten shots and a
    // candidate with ten or fewer exists.
    if (featShots > 10 && minShots < 11) limitPointValueForShots();
    if (featMyBack == myPrimeLow) {
        // The score is 10 per home blot after, when the mover's rearmost checker is at the run's
        // low end.
        scoreTerm5 += 10 * myHomeBlots;
        if (myBackBefore < oppBackOutsideBefore && featOppAnchors < 2) scoreTerm5 += 500;
    }
    // Exactly one opponent checker was trapped before. The mover is trapped or not ahead, no
    // longer run ahead of the opponent was available, and the maximum point value exceeds 32.
    if (featOppTrappedBefore == 1 && oppBackBefore < 24 && myHomeBlots < 2 &&
        (myPrimeHigh - myPrimeHighBefore > 1 || (featOppBlotsInMyHome == 0 && myPrimeLength >= myPrimeLengthBefore) ||
         (featOppTrapped > 1 && myHomeBlots == 0)) &&
        (featMyTrappedBefore > 0 || raceLead < 1) && maxPrimeLengthAheadOfOpp == 0 && maxPointValueGain > 32)
        scoreSingleTrappedOpponent(L);
    // This small bonus applies to any candidate gaining outfield points ahead while home has fewer
    // than six points.
    if (featOutfieldPointsGainedAhead > 0 && featMyHomePoints < 6) scoreTerm5 += 5;
}

// No home point gained: only the discount weight and one penalty.
void discountNoHomePointGained(StructureLocals& L) {
    // This is only reached when no home point was gained.
    word& D = L.pointValueDiscount;
    if (featOutfieldPointsGained < 1) {
        // The discount of 20 keeps most of the point value.
        if (featMyHomePoints < 3 && featShots > minShotsAllReleased && myPrimeLength == myPrimeLengthBefore) D = 20;
        if (oppBackBefore < myPrimeHighBefore && minShotsAllReleased == 0 && featMyTrappedBefore > 0) D = 45;
    }
    // The candidate leaves more than ten shots, nothing of the mover is on point 25, and some
    // candidate hits.
    if (featShots > 10 && Wpos(25) == 0 && maxHits > 0) {
        if (featMyBlotsInOppOuter > 0 && minShots < 11 && myEnterChance < 97 && myBackBefore > oppPrimeHigh &&
            oppBackOutsideBefore > 12) {
            D = 45;
            // With a race lead above 5, the discount rises from 45 to 50.
            if (raceLead > 5) D = 50;
        }
        if (featMyBlotsInMyOuter > 0 && maxHitsOutsideHome == 0 && featMyTrappedBefore > 0 && minShotsHitOne < 18 &&
            myPrimeLength < 4) {
            // A lone opponent checker sits just above the run's top after the candidate.
            if (Wpos(myPrimeHigh + 1) == -1) D = 50;
            // The penalty is 100 when the candidate brings checkers home but still leaves shots
            // and does not close out entry.
            if (featMyCheckersOutsideHomeBefore > featMyCheckersOutsideHome && myEnterChance < 97) scoreTerm5 -= 100;
        }
    }
}

// ---------------------------------------------------------------------------
// Closing groups of the section
// ---------------------------------------------------------------------------

// Outfield points given up while opponent checkers stand behind the run.
void scoreOutfieldBehindRun(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    // The candidate gave up every point above the run that the mover held before. The exception is
    // a made point five below the top with an opponent escape chance under 30.
    if (featMyPointsAbovePrime == 0 && featMyPointsAbovePrimeBefore > 0 &&
        !(Wpos(myPrimeHigh - 5) > 1 && Bpos(myPrimeHigh - 5) < 2 && oppEscapeChance < 30)) {
        // The opponent's rearmost checker stands outside the outfield count of 12.
        if (featOppBackOutfield > 12) {
            if (maxHomePointsGained > 1 && featHomePointsGained < maxHomePointsGained && maxMyBack < 12 &&
                maxRaisedPrimeHigh == 0 && featOutfieldPointsGained < 1)
                D = 50;
            // More than ten shots are left while a candidate with ten or fewer exists, and the run
            // is under five or more than 18 shots are left.
            if (featShots > 10 && minShots < 11 && (myPrimeLength < 5 || featShots > 18)) {
                if (maxHits == 0 && maxRaisedPrimeLength == 0 && minShots == 0) {
                    scoreTerm5 -= 100;
                    // This only raises the discount, and it leaves a higher earlier value in
                    // place.
                    if (D < 30) D = 30;
                } else {
                    // The rules below need the mover's rearmost outside checker to have been on 12
                    // before.
                    if (myBackOutsideBefore == 12) {
                        if (featShots > 18) {
                            D = 50;
                            scoreTerm5 -= 200;
                        } else if (myPrimeLength == myPrimeLengthBefore) {
                            D = 50;
                            if (myHomeBlots > myHomeBlotsBefore) scoreTerm5 -= 200;
                        }
                    }
                }
            }
        }
        if (featOppBackOutfield <= 12) {
            // The score is 12 minus the count of mover checkers past the run. It goes negative
            // when that count exceeds 12.
            if (Bpos(12) > 1 && featOppTrappedBefore > 0) scoreTerm5 += 12 - featMyBackPastPrime;
        }
    }
    // The score is 30 per outfield point gained ahead, when the opponent's rearmost checker sat at
    // the top of his run.
    if (oppBackBefore == oppPrimeHigh) scoreTerm5 -= 30 * featOutfieldPointsGainedAhead;
    // The mover holds nothing on 19 before and fewer than two at the low end, and two or more
    // opponent checkers sit six below the low end after.
    if (Bpos(19) == 0 && Bpos(myPrimeLow) < 2 && Wpos(myPrimeLow - 6) < -1) {
        scoreTerm5 += 400;
        // Setting 0 keeps the full point value. scoreOpponentOnBar and the close can still replace
        // it.
        D = 0;
    }
}

// Two or more opponent checkers on his bar at the start, and the chances that add
// up to 139.
void scoreOpponentOnBar(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    // Two or more opponent checkers were on point 25 before.
    if (Bpos(25) < -1) {
        if (featHomePointsGained == 0 && myPrimeLength < 4 && maxMyBack < 13) {
            if (myPrimeLength - myPrimeLengthBefore == 1 && featOppBlotsInMyHome == featOppBlotsInMyHomeBefore &&
                myHomeBlotsBefore == 0 && die2 > die1)
                D = 50;
            // An old run topping at 24 is enough on its own.
            if (myPrimeHighBefore == 24) D = 50;
        }
        // The score is 100 per home point gained, applied without the inner gate.
        scoreTerm5 += 100 * featHomePointsGained;
        if (featOppAnchors + featMyHomePointsBefore == 6 && myBackBefore < 13) D = 50;
        if (myBackOutsideBefore > 12 && Wpos(24) < 2) D = 0;
    }
    // The header comment names the value 139. The rules below apply only on that exact sum.
    if (oppEnterChanceBefore + oppEscapeChanceBefore == 139) {
        // Any of three conditions opens the gate. This candidate must leave ten or fewer shots
        // where there were more than ten before, hold the 12 point, and no candidate may hit.
        if ((featPointValueGain == maxPointValueGain || featHomePointsGained == maxHomePointsGained ||
             minShotsBestHomeGain > 10) &&
            featShots < 11 && Wpos(12) > 1 && featShotsBefore > 10 && maxHits == 0)
            scoreTerm5 += 200 * featMyBlotsInMyOuter + 200 * featOutfieldPointsGained;
        if (featOppBack == 25) scoreTerm5 += 5 * featMyBlotsInMyOuter;
    }
}

// No opponent checker behind the run.
void scoreRunWithNothingBehind(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    // A home point was gained.
    if (featHomePointsGained > 0) {
        // The old top is below 22, no candidate raises the run, and this candidate matches the
        // best home gain.
        if (myPrimeHighBefore < 22 && maxRaisedPrimeLength == 0 && featHomePointsGained == maxHomePointsGained) {
            if (Wpos(myPrimeHighBefore + 2) > 1 && Bpos(myPrimeHighBefore + 2) < 2) {
                // This sets the point value to one below the maximum, so the close subtracts
                // almost the full discount.
                featPointValueGain = maxPointValueGain - 1;
                if (myPrimeLowBefore < 18) scoreTerm5 += 50;
                if (maxPrimeLength > myPrimeLengthBefore) scoreTerm5 += 250;
            } else if (Bpos(24) == 1 && Wpos(24) > 1 && maxPointValueGain > 30) {
                // The score is 50 per unit short of the maximum point value.
                if (myHomeBlotsBefore == 1) scoreTerm5 += 50 * (maxPointValueGain - featPointValueGain);
            } else {
                if (featMyHomePoints == 5) scoreTerm5 += 50 * (maxPointValueGain - featPointValueGain);
            }
        }
        // A new home point made from heavy points: the points between it and the
        // source of the first die all made.
        int p = featNewHomePointTop;
        // The block is skipped when featNewHomePointTop is not positive. The two source points
        // together held more than five of the mover's checkers before.
        if (p > 0 && Bpos(p - die1) + Bpos(p - die2) > 5) {
            const int q = p - die1;
            // The loop walks down from p and stops at the first point with fewer than two, or at
            // q.
            do {
                p = p - 1;
            } while (!(Wpos(p) < 2 || p == q));
            // Reaching q means every point strictly between the new point and q holds two or more.
            // For example, with a top of 22 and die1 of 3, points 21 and 20 are checked and the
            // loop stops at 19.
            if (p == q && myBackBefore < 13 && myHomeBlotsBefore < 2) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 30;
                if (Bpos(19) == 2) scoreTerm5 += 100;
            }
        }
    } else {
        if (featHomePointsGained <= 0) {
            // The run had its low end below 20 and now has it above 18. A point value of 0 makes
            // the closing subtraction remove nothing.
            if (myPrimeLowBefore < 20 && myPrimeLow > 18) featPointValueGain = 0;
            if (featOutfieldPointsGained == 0 && myPrimeLength - myPrimeLengthBefore < 2) D = 50;
        }
    }
}

// The close of the section: one more discount rule, then the weighted point value.
void subtractWeightedPointValue(StructureLocals& L) {
    // This is the last assignment before the subtraction, so three or more home blots before or
    // after override every earlier choice whenever the home gain falls short.
    if ((myHomeBlotsBefore > 2 || myHomeBlots > 2) && featHomePointsGained < maxHomePointsGained)
        L.pointValueDiscount = 50;
    // For example, a point value of 3 with a discount of 50 takes off 150.
    scoreTerm5 -= featPointValueGain * L.pointValueDiscount;
}

}  // namespace

// ---------------------------------------------------------------------------
// The block
// ---------------------------------------------------------------------------

void applyJoinAndPointValueDiscount(StructureLocals& L) {
    if (featOppBack == 25 && myPrimeLength < 7) applyJoinRules();

    // Gate of the discount section: a negative point value goes on to the exposure
    // part with the discount as it stands.
    if (featPointValueGain <= -1) return;
    // This 1 point applies whenever the point above the old top holds a lone mover checker after.
    if (Wpos(myPrimeHighBefore + 1) == 1) scoreTerm5 += 1;
    // The opponent's rearmost checker stands at or below the run's top after the candidate.
    if (featOppBack <= myPrimeHigh) {
        scoreRunWithNothingBehind(L);
    } else {
        chooseDiscountBehindRun(L);
        // These rules need the opponent's rearmost checker off point 25 at the start.
        if (oppBackBefore < 25) {
            // The conditions here, ending with the opponent holding more than four checkers on 12,
            // set the point value to its maximum.
            if (Bpos(1) == 2 && featMyBack > 3 && myEnterChance > 75 && myPrimeLengthBefore == 1 &&
                maxRaisedPrimeHigh < 21 && featOutfieldPointsGained > 0 && Bpos(12) > 4)
                featPointValueGain = maxPointValueGain;
            scoreBestHomeGainTrapping();
            if (featHomePointsGained > 0) {
                scoreHomePointsGained(L);
            } else {
                discountNoHomePointGained(L);
            }
            scoreOutfieldBehindRun(L);
        }
        // This runs for every candidate in this branch, including those whose opponent started on
        // point 25.
        scoreOpponentOnBar(L);
    }
    // Both branches end here, so every candidate that passes the gate has its weighted point value
    // subtracted.
    subtractWeightedPointValue(L);
}

}  // namespace corvell::structure
