// The library's middle-game combiner, branch 1: some candidate of the turn can hit.
//
// It goes on from scoreTerm1 as the mid-point rules left it. A candidate that
// does not hit is judged by the shots it leaves against the safest play of the
// turn; a candidate that hits, by whether the hit is worth its shots. The branch
// may double or quarter the back-escape term, replace the shot word or veto the
// hit, and ends with the sum of the score words.
#include "libengine/engine.h"
#include "libengine/rules/combine.h"

namespace tessaron::combine {

namespace {

// The mover with many checkers trapped while the opponent is in his home board:
// the back-escape term counts double, and a home-board hit that gains no home
// point while opponent checkers are already trapped is vetoed.
void TrappedMover() {
    if (featMyTrappedBefore > 4 && oppBackBefore > 18 && scoreTerm6 > 500) {
        scoreTerm6 = 2 * scoreTerm6;
        if (HitsInHomeBoard() && featOppTrappedBefore > 1 && featHomePointsGained < 1) {
            scoreTerm2 = -999;
            scoreTerm1 -= 2000;
        }
    }
}

// A run made longer by two points or more while opponent checkers are behind it.
void LongerRunAgainstCheckersBehind() {
    if (myHomeBlotsBefore > myHomeBlots) scoreTerm1 += 500;
    if (myPrimeLow < featOppBack - 5) scoreTerm1 += 500;
    if (myPrimeLength == 5) scoreTerm1 += 500;
}

// A candidate that does not hit, in a turn where some play leaves fewer than 11
// shots.
void QuietPlayWithASaferPlay() {
    if (featShots > 10) {
        word penalty = 500;
        if (featShots > 19) penalty = 1000;
        if (featShots > 20 && myEscapeChance < 30 && myBackBefore > oppPrimeHigh) penalty = 2000;
        if (maxHits == 1 && featShots < 20) {
            if (myEscapeChance > 42) penalty = 0;
            if (myEnterChance > 75) penalty = 0;
            if (maxPrimeLength == myPrimeLengthBefore && maxHomePointsGained == 0 && maxPointValueGain > 0 &&
                featPointValueGain == maxPointValueGain)
                penalty = 0;
        }
        scoreTerm1 -= penalty + 10;
        if (featShots - minShots > 10 && featMyBlotsInOppOuter > 1 && featOppBackOutfield > 12) scoreTerm1 -= 500;
    } else if (0 < featShots && featShots <= 10) {
        if (featOppBack < 25 && featPointValueGain < 1) scoreTerm1 -= featShots;
    } else if (featShots == 0) {
        if (raceLead > -10) {
            if (featMyBack == myPrimeLow) scoreTerm1 += 500;
            if (12 < featMyBack && featMyBack < myPrimeLow && featMyBack == maxMyBack) scoreTerm1 += 500;
            scoreTerm1 += B(myBackBefore) - W(featMyBack) + featMyBack - myBackBefore;
        }
        if (oppPrimeLength > 4 && featHomePointsGained == maxHomePointsGained && maxHomePointsGained < 0)
            scoreTerm1 += 2000;
    }
}

// A candidate that does not hit, in a turn where every play leaves 11 shots or
// more.
void QuietPlayWithoutASaferPlay() {
    if (minShotsBestHomeGain < 11 && myPrimeLength < myPrimeLengthBefore) scoreTerm1 -= 2000;
    if (featShots > 19 && W(12) < 2 && B(12) > 1) scoreTerm1 -= 3000;
    if (minShots < 20 && featShots > 19) scoreTerm1 -= 100;
    if (featShots > 19 && featShots > minShots) {
        scoreTerm1 -= 500;
        if (featShots > 24) scoreTerm1 -= 1500;
    }
    if (featShots == minShots && myEscapeChance < 50 && featPointValueGain > 0) scoreTerm1 += 100;
}

// Home points lost or not gained, and the opponent's escape eased, by a candidate
// that does not hit.
void QuietPlayHomeBoard() {
    if (featHomePointsGained < 0 && maxHomePointsGained > featHomePointsGained) scoreTerm1 -= 500;
    if (minShotsBestHomeGain < 11 && featHomePointsGained == 0 && featOutfieldPointsGained < 0 &&
        maxPrimeLength == myPrimeLengthBefore)
        scoreTerm1 -= 2000;
    if (maxHitsOutsideHome > 0 && myEnterChance == 31 && hitTrapsFlag == 0 && oppEscapeChance > oppEscapeChanceBefore)
        scoreTerm1 -= 1000;
    if (scoreTerm5 == maxScoreTerm5 && W(25) < 0) scoreTerm1 += 10;
}

void QuietPlay() {
    if (oppBackBefore > myPrimeHighBefore && featShots < 18 && myPrimeLength - myPrimeLengthBefore > 1 &&
        oppBackBefore < 25)
        LongerRunAgainstCheckersBehind();
    if (minShots < 11) QuietPlayWithASaferPlay();
    if (minShots >= 11) QuietPlayWithoutASaferPlay();
    QuietPlayHomeBoard();
}

// A hitting candidate that leaves more than 10 shots while some play leaves fewer:
// a penalty unless the hit is the safest hit, the run is long, entering is easy,
// or both the hit and the structure are valued highly.
void HitLeavingManyShots() {
    word penalty = 500;
    if (featShots > 19) penalty = 1000;
    if (myHomeBlots > 0 && B(25) < 0 && myEscapeChance < 20 && myBackBefore > oppPrimeHigh) penalty = 2000;
    if (minShotsHitOne == featShots && B(25) > -1 && (raceLead < 20 || featMyBack < oppPrimeLow)) penalty = 0;
    if (minShotsLongestPrime > 10) penalty = 0;
    if (myEnterChance > 75) penalty = 0;
    if (scoreTerm2 > 999 && scoreTerm5 > 999) penalty = 0;
    if (myHomeBlots == 0 && myEnterChance > 75 && maxPointValueGain == 0 && featShots < 20 && W(25) < 0 &&
        featMyBlotsInMyOuter > 0 && scoreTerm5 > 0)
        scoreTerm1 += 50;
    scoreTerm1 -= penalty + 5;
}

// A hitting candidate in a turn where every play leaves 11 shots or more.
void HitWithoutASaferPlay() {
    if (featShots < 18 && myPrimeLength >= myPrimeLengthBefore && (featOppBlotsInMyHome > 0 || featShots == minShots)) {
        scoreTerm1 += 100;
        if (featOppTrapped > featOppTrappedBefore) scoreTerm1 += 500;
    }
    if (myEscapeChance == 6 && featShots == minShots && myEscapeChance < oppEscapeChance && featMyAnchors > 0)
        scoreTerm1 += 1000;
    // A home-board hit that gives up point value: the back-escape term counts a
    // quarter, rounded half to even.
    if (featPointValueGain < maxPointValueGain && HitsInHomeBoard())
        scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 4);
    if (minShots < 20 && HitsInHomeBoard() && raceLead > -10 && myBackBefore > oppPrimeHigh) scoreTerm1 -= 500;
    if (featShots > minShotsHitOne && featMyBlotsInOppOuter > 1 && featOppBackOutfield > 12) scoreTerm1 -= 500;
}

// A hitting candidate while opponent checkers are behind the mover's start run.
void HitAgainstCheckersBehind() {
    if (myPrimeLength - myPrimeLengthBefore > 1 && myPrimeLow < 20) LongerRunAgainstCheckersBehind();
    if (myBackBefore > oppPrimeHigh && oppPrimeLength > 2) scoreTerm3 = 3 * (36 - featShots - minShots);
    if (minShots < 11 && featShots > 10) HitLeavingManyShots();
    if (minShots < 11 && 0 < featShots && featShots <= 10) {
        if (featShots == minShots && minShots == minShotsBestHomeGain && myPrimeLength >= myPrimeLengthBefore &&
            featHits == maxHits && featHomePointsGained == maxHomePointsGained)
            scoreTerm1 += 2000;
    }
    if (minShots >= 11) HitWithoutASaferPlay();
}

// A hitting candidate with no opponent checker behind the mover's start run.
void HitWithNoCheckersBehind() {
    if (scoreTerm2 > 999 && featEffectiveRaceLeadBefore < -24) scoreTerm1 += 2000;
    if (featShots == minShotsReleasing && myEscapeChance < 30 && myEscapeChance >= oppEscapeChance)
        scoreTerm1 += 5000;
}

void HittingPlay() {
    if (oppBackBefore > myPrimeHighBefore) {
        HitAgainstCheckersBehind();
    } else {
        HitWithNoCheckersBehind();
    }
}

}  // namespace

void HitsPossible() {
    TrappedMover();
    if (featHits == 0) QuietPlay();
    if (featHits > 0) HittingPlay();
    evalPath = 1;
    candidateScore = scoreTerm1 + scoreTerm2 + scoreTerm3 + scoreTerm5 + scoreTerm6;
}

}  // namespace tessaron::combine
