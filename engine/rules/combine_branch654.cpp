// Branches 6, 5 and 4 of the middle-game combiner.
//
// Branch 6: the mover's rearmost checker past the opponent's run, the opponent's
// rearmost checker below the mover's run, the mover behind in the race.
// Branch 5: close contact with a safe play somewhere in the turn; shot-free plays
// are scored on a level of about 5000 with a sub-score in scoreTerm1.
// Branch 4: escaping is as likely as entering from the bar.
#include "engine/numbers.h"
#include "engine/rules/combine.h"

namespace corvell::combine {

namespace {

// ---------------------------------------------------------------------------
// Branch 6
// ---------------------------------------------------------------------------

// Walks from the mover's rearmost checker up to the opponent's rearmost one:
// rewards the mover's checkers that stay below it, counts the blots on the way
// (only while some play of the turn leaves fewer than 20 shots) and sums in
// scoreTerm2 every point content the walk does not score.
void routeScan(word& routeBlots) {
    for (int p = featMyBack; p <= oppBackBefore; ++p) {
        if (!(W(p) > 0 && W(24) < 4 && myPrimeLowBefore < 20)) {
            scoreTerm2 += W(p);
            continue;
        }
        if (W(p) > 1 && featOppBack - p < 7 && featHomeSpareChange == 0) candidateScore += 50 * (featOppBack - p);
        if (minShots >= 20) continue;
        if (p < 13 && myBackBefore < 12 && featBlotsInDirectRangeOutfield < 3 &&
            (oppOutsideBefore > 1 || myHomeBlots < 2))
            candidateScore += 150 * (oppBackBefore - p);
        if (W(p) == 1) routeBlots = static_cast<word>(routeBlots + 1);
        if (p == oppBackBefore - 1) candidateScore -= 100;
    }
}

// Points the mover keeps above the opponent's run.
void pointsAboveTheRun() {
    if (featMyPointsAbovePrime > 0) {
        if (featMyPointsAbovePrime > 1 && featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome > 1 &&
            featHomePointsGained < 1)
            candidateScore -= 600;
        candidateScore -= 20;
        if (oppOutsideBefore > 1) candidateScore += 200;
        candidateScore += 10 * featMyPointsAbovePrime + 5 * featMyBlotsInOppOuter;
    }
}

// A play that leaves more than 10 shots: the blots on the route, a poor entry.
void manyShotsOnTheRoute(word routeBlots) {
    if (featShots > 10) {
        if (featShots > 18 || featBlotsInDirectRange > 1) {
            if ((featBlotsInDirectRange > 1 || raceLead > -9) && myEscapeChance < 80)
                candidateScore -= 500 * routeBlots;
            if ((featBlotsInDirectRange > 1 || raceLead > -9) && raceLead > -6) candidateScore -= 500 * routeBlots;
            if (oppOutsideBefore == 2 && myEnterChance < 75) candidateScore = -10000;
        }
        if (myEnterChance < 75) {
            if (featMyBack < 7 && oppBackBefore > 13 && minShotsBestHomeGain > 10 &&
                featMyBlotsInMyOuter + featMyBlotsInOppOuter < 2)
                candidateScore += 2000;
            if (myEscapeChance < 26) candidateScore -= 1000;
        }
    }
}

// The distance kept to the opponent's rearmost checker, and his checker on 13.
void distanceToTheOpponentsBack(word routeBlots) {
    if (oppOutsideBefore == 1 && featOppBack < featMyBack + 7) candidateScore -= 4000;
    if (oppBackBefore < featMyBack + 2 && W(featMyBack) > 2) candidateScore -= 100;
    if (featOppBack - featMyBack > 5 && B(24) < 2 && featMyPointsAbovePrimeBefore == 1 && featMyBack == 12 &&
        featHomePointsGained == maxHomePointsGained && featShots == minShots)
        candidateScore += 2000 - myHomeBlots;
    if (routeBlots < 2 || myPrimeLength > 5 || featMyCheckersOutsideHomeBefore < 3 ||
        (featShots == minShots && featPointValueGain > -1))
        candidateScore += 100 * (oppBackBefore - featMyBack);
    if (oppBackBefore == 13) {
        if (featShots < 11) candidateScore += 300 - 120 * featMyPointsAbovePrime;
        if (scoreTerm5 < 0 && minShotsBestHomeGain < 11) {
            candidateScore -= 160;
            if (featPointValueGain < 0 && featHomePointsGained < maxHomePointsGained) candidateScore -= 900;
        }
        if (myPrimeHigh == maxRaisedPrimeHigh) candidateScore += scoreTerm6;
    }
}

// The mover behind in the race (raceLead < 0).
void behindInTheRace() {
    word routeBlots = 0;
    routeScan(routeBlots);
    pointsAboveTheRun();
    manyShotsOnTheRoute(routeBlots);
    distanceToTheOpponentsBack(routeBlots);
}

// The rearmost point of the start position held while the opponent's rearmost
// checker is below the mover's run.
void rearmostPointHeld() {
    if (myHomeBlots > 1 && featMyCheckersOutsideHome > 3) candidateScore -= 100 + 50 * myHomeBlots;
    if (myPrimeHigh > myPrimeHighBefore) candidateScore += 100 * featMyPointsAbovePrime;
    if (B(myBackBefore) > 1 && featOppBack < myPrimeLow) {
        if (oppBackBefore < myBackBefore + 6 && W(myBackBefore) > 1 && featMyCheckersOutsideHomeBefore > 4 &&
            raceLead < -6)
            candidateScore += 1000 * featMyPointsAbovePrime;
        candidateScore += 20 * (B(myBackBefore) - W(myBackBefore)) - 5 * featShots;
        if (W(featMyBack) > 1 && W(myBackBefore + 6) < -1) candidateScore += 1500;
        if (W(featMyBack) > 7) candidateScore -= 3000;
    }
    if (featMyCheckersOutsideHomeBefore < 5 && raceLead > -5 && featOppBack < featMyBack + 2)
        candidateScore = 1000 - 5 * W(featMyBack);
}

// The best home-board gain of the turn with no outfield blot in direct range.
void bestHomeGainWithoutOutfieldBlots() {
    if (featHomePointsGained == maxHomePointsGained && B(myBackBefore) < 3 && featBlotsInDirectRangeOutfield == 0) {
        if (oppBackBefore > 13 && featMyPointsAbovePrimeBefore > featMyPointsAbovePrime &&
            featMyCheckersOutsideHome - 2 * featMyPointsAbovePrime > 2 && W(featOppBack - 6) > 1)
            candidateScore += 500;
        if (featOppBack - featMyBack > 6 && featMyPointsAbovePrimeBefore < 2) {
            candidateScore += 600;
            if (featMyBack < 7 && oppOutsideBefore < 3) candidateScore += 1000;
        }
    }
}

// Hardly any escape for the rearmost checker.
void poorEscape() {
    if (myEscapeChance < 10) {
        if (raceLead < -15) candidateScore -= 100 * featShots;
        if (featShots < 11) candidateScore += 3000;
        if (featShots > minShots + 2) candidateScore -= 1800;
    }
    if (myEscapeChance > 50 && featHomePointsGained > -1 && featMyBack == minMyBack) candidateScore += 500;
}

// A shot-free play: levels for holding back against the opponent's rearmost point.
void shotFreeHoldingGame() {
    if (featShots == 0 && featHomePointsGained > -1) {
        if (W(oppBackBefore) < -1 && featOppBack > featMyBack + 5 && B(myBackBefore) < 4) {
            if (oppBackBefore == featMyBack + 6 && W(featMyBack) > 1 && myEnterChance < 56 &&
                featHomePointsGained > -1)
                candidateScore += 2500;
            if (oppBackBefore > maxMyBack + 5 && oppOutsideBefore > 3 &&
                (minShotsLongestPrime == 0 || featOutfieldPointsGainedAhead > 0 || W(13) < -1)) {
                candidateScore += 2000;
                if (featMyBack > 11 && B(12) < 4) candidateScore += 2000;
            }
        }
        if (raceLead > -14 && featMyCheckersOutsideHomeBefore > 2) {
            if (raceLead > -10 || oppBackOutsideBefore < myBackBefore + 4) candidateScore += 2000;
            if (myEscapeChance < 14 && oppBackBefore < featMyBack + 6 && oppBackBefore > myBackBefore + 6)
                candidateScore += 2000;
        }
    }
}

// Shots left while some play of the turn leaves fewer than 11.
void shotsWhenASaferPlayExists() {
    if (featShots > 10) {
        if (oppBackBefore > featMyBack + 6 || B(myBackBefore) > 1)
            candidateScore -= 1500 + 500 * (featMyPointsAbovePrimeBefore - featMyPointsAbovePrime);
        if (myEnterChance < 56) {
            candidateScore -= 500;
            if (featMyHomePointsBefore > 4) candidateScore -= 8000;
        }
    }
    if (maxMyBack > oppBackBefore && raceLead > -20 && oppBackBefore - myBackBefore < 7)
        candidateScore += 100 * featMyBack - 300 * featShots;
}

// ---------------------------------------------------------------------------
// Branch 5
// ---------------------------------------------------------------------------

// Whether a play that leaves shots is still scored on the level (levelFlag), and
// the fixed level for a rearmost checker far up against a strong opponent point.
word chooseTheBlock() {
    word levelFlag = 0;
    if (featShots < 20) {
        if (featMyBack > 12 && oppBackBefore - myBackBefore > 4 && featMyCheckersOutsideHomeBefore < 5 &&
            oppOutsideBefore + W(oppBackBefore) > 0 && (W(oppBackBefore) < -2 || B(13) < -1))
            candidateScore = 7000 + 500 * myPrimeLength - 100 * featShots - 1200 * featBlotsInDirectRangeOutfield;
        if (myEscapeChance > 70) levelFlag = 1;
        if (featMyCheckersOutsideHomeBefore == 2 && oppOutsideBefore > 4) levelFlag = 1;
    }
    if (featOppBlotsInOppHomeBefore > 1 && (myPrimeLengthBefore > 5 || featMyHomePointsBefore == 6)) levelFlag = 1;
    return levelFlag;
}

// The level and the first rules of the sub-score.
void levelStart() {
    candidateScore = 5000 - 2 * featMyBack;
    scoreTerm1 = 0;
    if (featHomePointsGained < 0) candidateScore -= 10;
    candidateScore -= 10 * featHomeSpareChange;
    if (maxMyBack < oppBackBefore && myBackBefore < 12) {
        if (featMyBack > myBackBefore) scoreTerm1 = 500 * (featMyBack - myBackBefore);
        if (B(myBackBefore) > 2) candidateScore += 200;
    }
    if (oppOutsideBefore == 2) {
        scoreTerm1 += 600;
        if (oppEscapeChance < 7 && featMyBack > myBackBefore) scoreTerm1 += 800;
    }
    if (maxRaisedPrimeHigh > myPrimeHighBefore + 1) {
        scoreTerm1 += featPointValueGain;
        if (featMyCheckersOutsideHomeBefore < 6 && featOutfieldPointsGainedAhead < 0) scoreTerm1 += 250;
    }
    if (featOppBlotsInMyHomeBefore > 0) scoreTerm1 += 10 * featHomePointsGained - 10 * myHomeBlots;
    if (featShots > 0 && featMyCheckersOutsideHomeBefore < 3 && myPrimeLength > 5 && myEscapeChance > 40)
        scoreTerm1 = 2000 + featShots;
}

// The highest made point of the mover below the opponent's rearmost checker,
// searched down to the mover's rearmost checker.
int upperMadePointBelowOppBack() {
    int q = featOppBack - 1;
    while (q > featMyBack && W(q) <= 1) --q;
    return q;
}

// Another made point between the mover's rearmost point and the opponent's
// rearmost checker, with the rearmost checker already in the outfield.
void madePointAboveTheRearmost(int upperMadePoint) {
    if (upperMadePoint > 12 && myBackBefore > 11) {
        if (featPointValueGain > -8 || featOppBack > myPrimeHighBefore) {
            if (oppBackBefore > myBackBefore + 2) {
                if (featOutfieldPointsGained > -1 && maxMyBack < myPrimeLowBefore) {
                    if (B(myBackBefore) == featMyCheckersOutsideHomeBefore && maxMyBack < myPrimeLowBefore - 2 &&
                        featMyCheckersOutsideHomeBefore < 5)
                        scoreTerm1 += 50 * W(featMyBack);
                    if (W(myPrimeHighBefore + 1) < -1 && oppBackOutsideBefore > oppPrimeHigh) scoreTerm1 += 12;
                    if (myBackBefore < 13) scoreTerm1 -= 4 * featOutfieldPointsGainedAhead;
                }
                scoreTerm1 += 5 * W(upperMadePoint) + 5 * featHomePointsGained + 10 * upperMadePoint -
                              5 * featHomeSpareChange;
            }
            if (myPrimeLow < 20 && myPrimeHigh > myPrimeHighBefore) {
                scoreTerm1 += 15;
                if (featOppBack > myPrimeHighBefore) scoreTerm1 += 10 * myPrimeLength;
            }
        }
        if (die1 < die2) {
            if (B(myBackBefore) > 3) scoreTerm1 += 20;
            scoreTerm1 += 100;
            if (featHomePointsGained < 0 || myPrimeLow > 20) scoreTerm1 -= 120;
        }
    }
}

// The rearmost point is the only made point below the opponent's rearmost checker.
void onlyTheRearmostPointBelow() {
    if (W(featMyBack) < 6 && raceLead > 0 &&
        (featOppBack < featMyBack + 3 || featOppBack < 18 || B(myBackBefore) > 2)) {
        if (featMyBack > myBackBefore) scoreTerm1 += 400;
        if (featOutfieldPointsGainedAhead < 0 && maxHomePointsGained == 0) scoreTerm1 += 300;
    }
    if (featMyCheckersOutsideHomeBefore == 2 && W(oppBackBefore) < -1 && W(19) > 0) scoreTerm1 += 2;
}

// The sub-score of the rearmost point: made, or not.
void rearmostPointSubScore() {
    if (W(featMyBack) > 1 && featMyBack < featOppBack) {
        scoreTerm1 += 40 * (featMyBack - myBackBefore) - W(featMyBack) - featShots;
        if (featMyCheckersOutsideHomeBefore > B(myBackBefore)) scoreTerm1 -= 8 * W(featMyBack);
        const int upperMadePoint = upperMadePointBelowOppBack();
        if (upperMadePoint > featMyBack) {
            madePointAboveTheRearmost(upperMadePoint);
        } else {
            onlyTheRearmostPointBelow();
        }
        if (featMyBack == 12 && featOutfieldPointsGainedAhead < 0) scoreTerm1 += 10;
    } else {
        if (featOppBlotsInOppHomeBefore < 2 || myEscapeChance < 36 || featMyPointsAbovePrime > 0 ||
            featMyBlotsInOppOuter > 1)
            scoreTerm1 -= 50 * featShots;
    }
}

// The rest of the sub-score: trapped opponent checkers, the race, point 24, and
// the sub-score replaced by the structure term against two outside checkers.
void subScoreByTrappedCheckersAndRace() {
    if (featOppTrappedBefore > 0) {
        if (featMyHomePoints < 5) scoreTerm1 += 5 * featOutfieldPointsGained + 50 * featHomePointsGained;
        if (featMyBack >= myPrimeLowBefore) scoreTerm1 += 4;
        return;
    }
    if (myBackBefore < 13 && oppBackBefore < featMyBack + 6) scoreTerm1 += 10 * raceLead;
    if (featMyCheckersOutsideHomeBefore > 4 && featOutfieldPointsGainedAhead < 0) {
        if (oppBackBefore > featMyBack + 4 && oppBackBefore < maxMyBack + 3) scoreTerm1 += 300;
        if (oppBackBefore <= featMyBack + 4 && myBackBefore == 12) scoreTerm1 += 300;
        if (featOppTrappedBefore == 0 && myBackBefore > 12) scoreTerm1 -= 40;
    }
    if (featMyPointsAbovePrime > 1 && W(24) > 2) scoreTerm1 -= 1;
    if (W(24) == 0 && featMyHomePointsBefore < 4) scoreTerm1 += 1;
    if (oppOutsideBefore == 2 && oppPrimeHigh < 6) {
        scoreTerm1 = scoreTerm5;
        if (W(featMyBack) == featMyCheckersOutsideHome) scoreTerm1 += 200 * (featMyBack - myBackBefore);
        scoreTerm1 -= 20 * myHomeBlots;
        if (myEnterChance < 75) scoreTerm1 -= 4 * featShots * featShots;
        if (featOppBlotsInOppHome == 0) scoreTerm1 -= 50 * featShots;
    }
    scoreTerm1 += featHomePointsGained;
}

// Fine adjustments of the level for rearmost checkers close to the opponent's.
void closeToTheOpponentsBack() {
    if (W(19) > 2 && B(myBackBefore) < 3) candidateScore += 5;
    if (featPointValueGain == maxPointValueGain) candidateScore += 5 * W(myPrimeHigh + 1);
}

// Fine adjustments of the level for the turn's most advanced rearmost checker.
void mostAdvancedRearmost() {
    if (featMyBack == maxMyBack) {
        if (B(24) < 2 || myPrimeLowBefore < 19) {
            candidateScore = ROUND_SCORE(static_cast<ext>(candidateScore) + static_cast<ext>(featCoverRolls) / 5);
            if (featPointValueGain < 0) candidateScore -= 1;
        } else {
            candidateScore += 20 * featHomePointsGained + myPrimeLength;
        }
        if (myPrimeLow < 20 && myPrimeLength > myPrimeLengthBefore)
            candidateScore = ROUND_SCORE(static_cast<ext>(candidateScore) + static_cast<ext>(scoreTerm5) / 10);
    }
}

// The level score: the sub-score added, then (for the sub-score at the turn's
// best) the outfield checkers and the run.
void levelScore() {
    candidateScore += scoreTerm1;
    scoreTerm2 = 0;
    if (scoreTerm1 != bestTerm1) return;
    for (int p = oppBackBefore; p <= 18; ++p) {
        if (W(p) > 0) {
            scoreTerm2 += W(p);
            candidateScore += 1;
        }
    }
    candidateScore += scoreTerm2;
    if (scoreTerm2 > 0) candidateScore += 2 * myPrimeLength;
    if (oppOutsideBefore > 2) candidateScore += 2 * myHomeBlots;
    candidateScore += 2 * W(myPrimeHigh + 1);
    if (myPrimeHighBefore == 24) candidateScore += 50 * featHomePointsGained + 10 * myPrimeLength;
    candidateScore += 6 * (featMyHomePoints - featMyHomePointsBefore) - featHomeSpareChange;
    if (featMyBack > 12 && featShots == 0) candidateScore += 5000;
    if (featOppBack - featMyBack < 4) {
        closeToTheOpponentsBack();
    } else {
        mostAdvancedRearmost();
    }
    if ((oppBackBefore > featMyBack + 3 || featMyCheckersOutsideHomeBefore + B(19) < 5) && raceLead > 0 &&
        oppOutsideBefore > 2 && featAttackersOnOppBlots == 0 && myEscapeChance < 10 &&
        myPrimeHigh == maxRaisedPrimeHigh)
        candidateScore += 100 * W(myPrimeHigh + 1) + 10 * myPrimeHigh;
    if (myPrimeLowBefore > 17) candidateScore += 5 * featMyHomePoints + W(myPrimeLow);
    if (myPrimeLow < 20) {
        if (B(24) < 2 && myPrimeLength == maxPrimeLength && myPrimeLowBefore > 17)
            candidateScore += 30 * featHomePointsGained + 20 - featMyCheckersOutsideHome;
        if (B(24) < 2 && myPrimeHigh > myPrimeHighBefore) candidateScore += 4;
        candidateScore += 5 - W(24);
        if (featMyHomePointsBefore < 3) candidateScore += scoreTerm5;
        if (myHomeBlots - myHomeBlotsBefore > 1) candidateScore -= 2;
    }
}

void levelBlock() {
    levelStart();
    rearmostPointSubScore();
    subScoreByTrappedCheckersAndRace();
    levelScore();
}

// The first blot of the start position met going down from point 18, stopping at
// the opponent's rearmost checker. With that checker above 18 there is no stop
// point on the way down, and the search stops at the mover's bar (point 0).
int startBlotPointFrom18() {
    const int stop = oppBackBefore <= 18 ? static_cast<int>(oppBackBefore) : 0;
    int b = 18;
    while (b > stop && B(b) != 1) --b;
    return b;
}

// The rearmost point of the start position broken to run with both checkers.
void rearmostPointBroken() {
    if ((myEnterChance > 56 && oppBackBefore - myBackBefore == 6) || oppPrimeHigh < 6) {
        if (featMyCheckersOutsideHome < 5 || featMyPointsAbovePrimeBefore < 2) {
            candidateScore = 6000 - 50 * featShots + featMyBack;
            if (featBlotsInDirectRangeOutfield == 1 && maxHomePointsGained < 1) candidateScore += 250;
            if (featMyCheckersOutsideHomeBefore > 5 || raceLead < 0) candidateScore -= 1000;
            if (oppPrimeLow < 5) candidateScore -= 100;
            if (W(myBackBefore) > 1) candidateScore -= 50 * featShots;
            if (oppOutsideBefore < 5 && oppPrimeHigh > 5) candidateScore = -50;
        }
        if (featMyCheckersOutsideHome == 5 && myPrimeLength == 5) {
            const int startBlotPoint = startBlotPointFrom18();
            if (die1 + startBlotPoint + die2 > 24) candidateScore = 6000 + 10 * featMyBack;
        }
        if (myBackBefore > 11) candidateScore -= 1000;
    }
}

// A play that leaves shots: fixed levels for a few position types.
void shotBlock() {
    if (myEscapeChance <= 20) return;
    if (featMyHomePoints == 6 && myEscapeChance > 31 && raceLead > 7 && featOppBlotsInOppHome > 0 &&
        oppBackBefore > myBackBefore + 5) {
        candidateScore = 5000 - featShots;
        if (myEnterChance > 56) candidateScore += 1000;
        return;
    }
    if (featShots >= 25 || featHomePointsGained < 0) return;
    if (W(myBackBefore) < B(myBackBefore) && B(myBackBefore) == 2 && myEnterChance > 31) {
        rearmostPointBroken();
    } else {
        if (featOppBlotsInOppHome > 2) candidateScore = 200 * featPointValueGain - featShots;
    }
}

// Giving up point 19 of the start position.
void point19GivenUp() {
    if (W(19) < 2 && B(19) > 1 && featMyBack < 17) {
        if (oppBackBefore > 19 && featMyBack < oppBackBefore - 4) {
            candidateScore -= 8000;
            if (featMyCheckersOutsideHome == 2) candidateScore = -20000;
        }
        if (oppBackBefore <= 19 && oppBackBefore > myBackBefore + 5 && featMyCheckersOutsideHomeBefore > 2 &&
            featMyCheckersOutsideHomeBefore == B(myBackBefore))
            candidateScore = ROUND_SCORE(static_cast<ext>(candidateScore) - 8000 + static_cast<ext>(scoreTerm5) / 10);
    }
}

// ---------------------------------------------------------------------------
// Branch 4
// ---------------------------------------------------------------------------

// Home-board gains, and the turn's plays all leaving more than 10 shots.
void homeGainsAndAShotFilledTurn() {
    if (myEnterChance < 75 || (myPrimeLowBefore > 19 && myCheckers > 4)) candidateScore += scoreTerm6;
    candidateScore += 20 * myHomeBlots + 200 * featHomePointsGained;
    if (minShots > 10) {
        if (featShots == minShotsHitOne) candidateScore += 10 * featHits;
        if (raceLead > 0) candidateScore -= 1000 * (featBlotsInDirectRangeOutfield + featBlotsBelowOppBack);
        if (featOppTrappedBefore > 0 && featPointValueGain > -1) candidateScore += 1000 * myPrimeLength;
    }
    if (myBackBefore < 13) candidateScore += featMyBack;
}

// Shots left by the play, or attackers on the opponent's blots when it is safe.
void shotsLeft() {
    if (featShots > 10) {
        if (featOppBack < myPrimeLow) {
            if (featShots > 18 && minShots < 11 && myEscapeChance < 50) candidateScore -= 3000 + scoreTerm5;
            candidateScore -= 300 + 2000 * maxHitsOutsideHome;
        }
        if (myEnterChance < 75 && myBackBefore > oppBackOutsideBefore) candidateScore -= 800;
    } else {
        candidateScore += 10 * featAttackersOnOppBlots;
    }
}

// The opponent on the bar against five home points.
void opponentOnTheBarAgainstFivePoints() {
    if (featOppBack == 25 && featMyHomePoints == 5) {
        if (featShots < 11 && featPointValueGain == maxPointValueGain && myPrimeHigh < 24 &&
            (featMyHomePointsBefore < 5 || myBackBefore > oppBackOutsideBefore || myEnterChance < 75))
            candidateScore += 600;
        if (featOppBlotsInMyHome > 0 || featOppBlotsInMyOuter > 0) candidateScore += 30 * featShots;
        if (featOppTrappedBefore == 1) {
            if (featShots < 2) candidateScore += 100 * featMyBlotsInMyOuter;
            if (W(oppBackOutsideBefore) == -1 && oppBackOutsideBefore < featMyBack + 7) candidateScore += 300;
            if (featHits == 0) candidateScore -= 50 * myHomeBlots;
        }
        if (featMyCheckersOutsideHome < 2) candidateScore += 50;
    }
}

// Behind in the race: trapping the opponent's checkers, holding the rearmost point.
void behindInTheRaceTrapping() {
    if (featHomePointsGained > -1 && featOppTrappedBefore < 2) {
        if (myPrimeHigh >= myPrimeHighBefore && myPrimeLow < 20 && featOppTrapped > 0 &&
            (myPrimeLength >= myPrimeLengthBefore || featHomePointsGained > 0) &&
            (oppBackBefore < 24 || featPointValueGain == maxPointValueGain)) {
            if (featHits > 0 && minShotsTrapping > 10) candidateScore += 3000;
            if (myPrimeLengthBefore < 5 && myPrimeLength > 4) candidateScore += 3000;
        }
        if (oppPrimeHigh < 4) candidateScore -= 10 * featMyPointsAbovePrime;
        if (featMyHomePoints > 4 && maxHitsOutsideHome == 0 && featOppBlotsInOppHome > 0 &&
            oppBackOutsideBefore > myBackBefore + 5)
            candidateScore += 2 * featMyCheckersOutsideHome + 100 * (featOppBackOutfield - featMyBack) - scoreTerm5;
        if (featOppBack < myPrimeLow && B(myBackBefore) > 1) {
            if (W(featMyBack) == 1) candidateScore -= 1000;
            if (W(myBackBefore) < 2) candidateScore -= scoreTerm5;
        }
    }
    candidateScore -= 5 * W(featMyBack) + 10 * featHomeSpareChange;
}

// Not behind in the race: blots at home, and the rearmost checkers at home.
void notBehindInTheRace() {
    if (myBackOutsideBefore > 19) candidateScore -= 50 * myHomeBlots;
    if (myBackOutsideBefore == myPrimeLowBefore && B(24) > 2 && featHomePointsGained > 0) candidateScore += 1400;
}

}  // namespace

void branch6() {
    evalPath = 6;
    candidateScore = scoreTerm5;
    scoreTerm2 = 0;
    if (raceLead < 0) behindInTheRace();
    rearmostPointHeld();
    bestHomeGainWithoutOutfieldBlots();
    poorEscape();
    if (myEscapeChance >= 40 && myEnterChance >= 56) return;
    if (featMyBlotsInOppOuter > 1) candidateScore -= 300 + 100 * featMyPointsAbovePrimeBefore;
    shotFreeHoldingGame();
    if (raceLead > 0) candidateScore += scoreTerm6;
    if (minShots >= 11) return;
    shotsWhenASaferPlayExists();
}

void branch5() {
    evalPath = 5;
    candidateScore = scoreTerm6 + scoreTerm5;
    const word levelFlag = chooseTheBlock();
    if (featShots == 0 || levelFlag == 1) {
        levelBlock();
    } else {
        shotBlock();
    }
    point19GivenUp();
}

void branch4() {
    evalPath = 4;
    candidateScore = scoreTerm3 + scoreTerm2 + scoreTerm5;
    homeGainsAndAShotFilledTurn();
    shotsLeft();
    opponentOnTheBarAgainstFivePoints();
    if (featEffectiveRaceLeadBefore < -1) {
        behindInTheRaceTrapping();
    } else {
        notBehindInTheRace();
    }
}

}  // namespace corvell::combine
