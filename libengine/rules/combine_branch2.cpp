// The library's middle-game combiner: the mid-point rules that branches 2 and 1
// share, and branch 2, for turns in which no candidate can hit.
//
// The mid-point rules judge in scoreTerm1 a candidate that makes or gives up the
// mover's point 12. Branch 2 adds rules on home-board spares and outfield
// builders to that word, sums the score words, and adjusts the sum by the race
// and by the shots the candidate leaves against the safest play of the turn.
#include "libengine/engine.h"
#include "libengine/rules/combine.h"

namespace tessaron::combine {

// ---------------------------------------------------------------------------
// The mid-point rules
// ---------------------------------------------------------------------------

namespace {

// Point 12 newly made.
void MidpointMade() {
    if (minShots > 0) scoreTerm1 += 100;
    if (scoreTerm5 > 0 && scoreTerm6 > 0) scoreTerm1 += 100;
    if (maxHits == 0 && maxMyBack < oppPrimeLow && (featMyAnchors > 0 || myEnterChance > 31 || featMyAnchorsBefore == 0) &&
        (featOppBackOutfield > 12 || (12 < featOppBack && featOppBack < 25)))
        scoreTerm1 += 500;
}

// Point 12 given up while the mover still has checkers behind it and the
// opponent's outfield checker sits above it.
void MidpointGivenUp() {
    if (featMyBlotsInOppHome == 1 && featMyBackPastPrime >= myBackOutsideBefore) scoreTerm1 -= 50;
    if (featOppBack > myPrimeHigh) {
        if (featMyHomePoints < 5 && (featPointValueGain < 1 || myPrimeLength < 3)) scoreTerm1 -= 500;
    } else {
        if (featOppBack > 13) scoreTerm1 -= 500;
    }
    if (featShots > 10 && featOppBack < 19 && featHomePointsGained < 1) scoreTerm1 -= 1500;
}

}  // namespace

void MidpointRules() {
    scoreTerm1 = 0;
    if (W(12) != B(12)) {
        if (W(12) > 1 && B(12) < 2) MidpointMade();
        if (W(12) <= 1 && featMyBack < 12 && B(12) > 1 && W(25) > -2 && 12 < featOppBackOutfield &&
            featOppBackOutfield < 19 && (W(featMyBack) > 1 || featMyBack < oppPrimeLow) &&
            (featHits == 0 || featMyBlotsInOppOuter > 1 || featMyBackPastPrime < 12) &&
            !(maxPointValueGain < 1 && maxMyBack < oppPrimeLow && featMyBackPastPrime > featOppBackOutfield &&
              featShots == 0))
            MidpointGivenUp();
    }
}

// ---------------------------------------------------------------------------
// Branch 2: no candidate of the turn can hit
// ---------------------------------------------------------------------------

namespace {

// Spares in the home board while an opponent checker is there or on the bar: a
// candidate that adds blots or checkers above two on the points from the
// opponent's rearmost checker up loses 50 for each, unless its structure term is
// within a tenth of the turn's best (the tenth is not rounded).
void HomeSpares() {
    if (featOppBack > 19) {
        word spares = 0;
        for (int p = featOppBack; p <= 24; ++p) {
            if (W(p) == 1) ++spares;
            if (W(p) > 2) spares = static_cast<word>(spares + W(p) - 2);
            if (B(p) == 1) --spares;
            if (B(p) > 2) spares = static_cast<word>(spares - (B(p) - 2));
        }
        if (scoreTerm5 + static_cast<ext>(maxScoreTerm5) / 10 < maxScoreTerm5) scoreTerm1 -= 50 * spares;
    }
}

// Builders on 13..18 for a blitz or for covering, when the run is kept and no
// candidate gains point value.
void OutfieldBuilders() {
    if (myPrimeLength >= myPrimeLengthBefore && maxPointValueGain == 0 && myHomeBlots == 0) {
        if (featCoverRolls > 0 && 18 < oppBackBefore && oppBackBefore < 25 && myBackBefore < 7 &&
            featHomePointsGained > -1 && featOutfieldPointsGained > -1 &&
            featMyBlotsInOppOuter + featMyBlotsInMyOuter < 3 && (W(12) > 1 || featOppBackOutfield < 12) &&
            (featShots < 11 || featShots == minShots || (featShots < 20 && W(18) == 1 && featOppBack > 23))) {
            word builders = 0;
            for (int p = 13; p <= 18; ++p) {
                if (W(p) > 0) builders = static_cast<word>(builders + W(p));
                if (B(p) > 0) builders = static_cast<word>(builders - B(p));
                if (p < myPrimeLow && W(p) > 1) scoreTerm1 += 30;
            }
            if (builders > 0) scoreTerm1 += 20 * featCoverRolls;
        }
        if (B(25) < -1 && maxCoverRollsNoPointLoss < 2) scoreTerm1 += 100 * featBlitzBuilders;
    }
}

void SumTheWords() {
    candidateScore = scoreTerm1 + scoreTerm2 + scoreTerm3 + scoreTerm5 + scoreTerm6;
    if (featOutfieldPointsGained < 0) candidateScore -= 1;
    if (featMyBack > 6 && W(featMyBack) == 1) candidateScore += minShots - featShots;
}

// Trailing with the opponent's rear in the outfield, and the mover escapes more
// easily than the opponent: every occupied point from the candidate's rearmost
// checker up scores its distance below the opponent's rearmost start point.
void AdvanceWhileTrailing() {
    word blots = 0;
    for (int p = featMyBack; p <= oppBackBefore; ++p) {
        if (W(p) > 0) {
            candidateScore += 200 * (oppBackBefore - p);
            if (W(p) == 1) ++blots;
        }
    }
    if (myPrimeLength > 5 || blots < 2) candidateScore += 100 * (oppBackBefore - featMyBack);
}

// The race: trailing with the opponent's rear in the outfield, the points held
// close below it and the advance; otherwise the rear checkers released or kept.
void Race() {
    if (raceLead < -10 && oppBackBefore < 19) {
        for (int p = myBackBefore; p <= oppBackBefore; ++p) {
            if (W(p) >= 2) {
                if (featHomePointsGained > -1 && p > oppBackBefore - 7) {
                    candidateScore += 200 + p;
                } else if (featShots < 11) {
                    candidateScore += 10 + p;
                }
            }
        }
        if (myEscapeChance - oppEscapeChance > 40) AdvanceWhileTrailing();
    } else {
        if (featMyTrappedBefore == 1 && maxMyBack < oppPrimeLow && oppPrimeHigh < featMyBack + 6 &&
            oppBackBefore < myPrimeLowBefore && featShots < 11)
            candidateScore += 1500 * (featMyBack - myBackBefore);
        if (featMyBack > 6 && maxPointValueGain < 0 && myBackBefore < 7)
            candidateScore += 500 + 10 * (featMyBack - myBackBefore);
        if (featMyBack > 6 && oppBackBefore < 19 && featShots == minShotsNoBackBlots && scoreTerm5 < 0)
            candidateScore -= scoreTerm5;
        if (featMyBack > 6 && featShots == 0 && B(25) == 0 && featMyTrappedBefore == 1 &&
            myPrimeLow > oppBackBefore - 6)
            candidateScore += 1000;
        if (featMyBack > 6 && myEscapeChance < 20 && oppBackBefore < myPrimeLow) candidateScore += 100;
        if (featMyCheckersOutsideHome < 5 && myBackOutsideBefore < featOppBack && featMyBackPastPrime > featOppBack)
            candidateScore += maxScoreTerm5 + 100;
        if (featMyTrappedBefore == 1 && myEscapeChance < 20) candidateScore += 2 * scoreTerm3;
    }
}

// More than 10 shots while some play leaves fewer than 11.
void ManyShotsAgainstASaferPlay() {
    if (raceLead > -10 || featOppBack > myPrimeHigh) {
        if (maxMyBackPastPrime > featOppBackOutfield && maxPointValueGain > 0 && featOppBack < 19 && maxScoreTerm5 > 0)
            candidateScore -= maxScoreTerm5;
        if (myBackBefore > 6) {
            if (featOppBack > 19) {
                if (featMyBack > 10 && featPointValueGain == 0 && scoreTerm6 < 100) candidateScore -= 100;
                if (maxMyBack > featOppBackOutfield) candidateScore -= 1000;
                if (featMyBack > oppPrimeHigh && B(myBackBefore) == 1 && scoreTerm5 < 500) candidateScore -= 999;
            } else {
                if (myEscapeChance < 30) candidateScore -= 2000;
            }
            if (featShots > 19 && myEscapeChance < 20) candidateScore -= 2000;
        } else {
            if (featShots < 20 && W(myPrimeHigh + 1) == -2 && myPrimeHigh < 24 && W(12) > 1 && myEnterChance > 56 &&
                maxScoreTerm5 < 200 && maxScoreTerm6 < 200 && myBackOutsideBefore < oppBackOutsideBefore &&
                myPrimeLength >= myPrimeLengthBefore)
                candidateScore += 3000;
        }
        if (W(25) == 0 && scoreTerm5 < 500 && scoreTerm6 < 200 && featMyBack < oppPrimeLow) {
            candidateScore -= 100;
            if (myPrimeLow > 19) candidateScore -= 400;
        }
    }
    if (maxScoreTerm5 < 100 && maxScoreTerm6 < 100) {
        if (featOppBack < myPrimeLow && minShotsNoBackBlots < 11) candidateScore -= 100;
        if (featOppBack < 25 && featMyBack < 13) candidateScore += 10 * featOutfieldPointsGainedAhead;
    }
    if (featShots > 24) candidateScore -= 5000;
    if (featShots > 19 && (myEnterChance == 31 || myEscapeChance < 50) && featOppBlotsInOppHome < 2 &&
        (minShotsReleasing == 36 || minShotsReleasing < featShots)) {
        candidateScore -= 1000;
        if (maxScoreTerm5 < 0) candidateScore -= 2000;
    }
    if (minShotsReleasing < featShots && W(12) < 2 && B(12) > 1 && oppBackBefore > 12) candidateScore -= 1000;
    candidateScore -= 10;
}

// 1 to 10 shots, with fewer than two opponent checkers on the bar.
void FewShotsAgainstASaferPlay() {
    if (raceLead < -10 && featHomePointsGained > -1 && myEscapeChance > 0 && featOppBack < myPrimeHigh &&
        (featMyAnchors > 0 || myEnterChance > 56)) {
        candidateScore += 100;
        if (myBackOutsideBefore > oppBackOutsideBefore || W(myBackOutsideBefore) == 0) candidateScore += 999;
    }
    if (featShots == minShotsNoBackBlots && raceLead > -10 && scoreTerm5 == maxScoreTerm5) candidateScore += 100;
    if (scoreTerm5 < 50 && scoreTerm6 < 50 && featMyBackPastPrime > featOppBackOutfield) candidateScore -= 100;
}

// No shot, or two or more opponent checkers on the bar after the candidate.
void NoShotAgainstASaferPlay() {
    if (raceLead > -10 && B(25) > -2) {
        if (maxMyBack < 7 && maxPointValueGain < 1) {
            if (featOppBack < 19 && featOppBackOutfield > featMyBackPastPrime) {
                if (featHomePointsGained < 0 && scoreTerm6 < 100) candidateScore -= scoreTerm5;
            } else {
                if (featHomePointsGained > 0 && maxPrimeLength < myPrimeLengthBefore) candidateScore -= scoreTerm5;
            }
        }
        if (oppBackBefore < 19 && featMyBack > 6 && myPrimeLength == maxPrimeLength) candidateScore += 100;
        if (raceLead > 10 && featMyBack > oppPrimeHigh && featMyBack == maxMyBack && featMyBack > myBackBefore &&
            featHomePointsGained > -1 && oppEscapeChance < 42)
            candidateScore += 2000;
    }
    if (featMyBack > featOppBackOutfield) candidateScore += 10;
    if (oppBackBefore < myPrimeLow && (oppPrimeLength > 3 || myEnterChance == 31)) candidateScore += 500;
}

// Some play leaves fewer than 11 shots.
void ShotsWithASaferPlay() {
    if (featShots > 10) {
        ManyShotsAgainstASaferPlay();
    } else if (0 < featShots && featShots <= 10 && W(25) > -2) {
        FewShotsAgainstASaferPlay();
    } else {
        NoShotAgainstASaferPlay();
    }
    if (featHomePointsGained < 0 && myEnterChance > 31) candidateScore -= 2000;
    if (myEscapeChance < 20 && featMyBack > oppPrimeHigh && W(25) > -2 && featShots < 4) candidateScore += 2000;
}

// Every play leaves 11 shots or more.
void ShotsWithoutASaferPlay() {
    if (maxPointValueGain == 0) {
        if (featOutfieldPointsGained < 0 || (featShots > 18 && featShots > minShots)) candidateScore -= 500;
        if (raceLead > -10 && featShots < 18 && (myBackBefore > oppPrimeHigh || scoreTerm6 > 900))
            candidateScore += 1000;
        if (featShots == minShots && scoreTerm6 > 900) candidateScore += 1000;
    }
    if (raceLead > -10 && oppBackBefore < myPrimeLowBefore && myEscapeChance < 60 && featShots > minShots &&
        scoreTerm5 > 0)
        candidateScore -= scoreTerm5;
    if (minShots > 19 && raceLead > -10 && myBackBefore < oppPrimeLength && featMyBack > oppPrimeLength)
        candidateScore += 1000;
    if (featShots == minShots && myBackOutsideBefore > oppBackBefore) candidateScore += featMyBack;
}

void LastRules() {
    if (myPrimeLength < myPrimeLengthBefore && myPrimeLowBefore < 20 && featOppBack > myPrimeHigh &&
        featMyBack < myPrimeLow)
        candidateScore -= 500;
    if (minShotsBestHomeGain > 10 && featShots == minShotsBestHomeGain && W(25) < 0 && featHomePointsGained > 0)
        candidateScore += 2000;
}

}  // namespace

void NoHitPossible() {
    evalPath = 2;
    HomeSpares();
    OutfieldBuilders();
    SumTheWords();
    Race();
    if (minShots < 11) ShotsWithASaferPlay();
    if (minShots >= 11) ShotsWithoutASaferPlay();
    LastRules();
}

}  // namespace tessaron::combine
