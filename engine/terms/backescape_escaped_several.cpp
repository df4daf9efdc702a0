// Back-checker term, last block, escaped arm, last part. Several checkers out
// (none or two or more were trapped before, none is now); then the closing
// corrections that every escaped candidate reaches: they pull the term back to
// the plain rearmost point, to 0 or below when the opponent's run is low or
// close above the rearmost checker's start, or the escape chance is high (with
// the first stack of three or more opponent checkers above that checker), when
// the mover trails the race, and for more than ten shots.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// Several checkers out, the opponent's rearmost checker above the mover's run
// and the mover's next checker out not at the bottom of his own run.
void severalOutAboveRunRules() {
    if (featMyBack > 11) {
        if (maxRaisedPrimeHigh == 0) {
            if (featMyBlotsInOppHomeBefore > 1 || featOppTrapped > featOppTrappedBefore) {
                scoreTerm6 += 500;
                if (maxHits + maxHomePointsGained < 3) scoreTerm6 += 500;
            }
            if (featOppTrapped > featOppTrappedBefore) scoreTerm6 += 1000;
            if (featShots == 0 && featShotsBefore > 2 && raceLead > 10) scoreTerm6 += 2000;
        }
        if (myBackOutsideBefore < 13 && (B(12) < 4 || featShots < 11) &&
            (oppOutsideBefore > 2 || featMyCheckersOutsideHomeBefore < 10)) {
            if (myBackBefore < 5 || W(17) < 5) scoreTerm6 += 1100;
            if (maxHits > 0 && minShotsHitOne > 10) scoreTerm6 += 1000;
            if (maxPrimeLength + featMyHomePointsBefore < 3) scoreTerm6 += 1000;
        }
    } else {
        if (featShots < 11) {
            if (featMyBack > 7 && myPrimeLength > myPrimeLengthBefore) scoreTerm6 += 100 * myPrimeLength + 300;
            if (myPrimeLength == maxPrimeLength && featMyTrappedBefore > 2 &&
                maxHitsOutsideHome + featOppTrappedBefore < 3)
                scoreTerm6 += 1500;
        }
    }
    if (minShots > 10 && featOppBlotsInOppHome > 1) scoreTerm6 += 100;
}

// The opponent's single point of his run: a rearmost checker that got past it.
void singlePointRunRules() {
    if (myEnterChance > 56) {
        if (myEnterChance == 97) {
            if (B(oppPrimeLow - 1) > 1 && featMyBack > die2 + myBackBefore)
                scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 4);
            if (featOppBack < 14 && raceLead < 0) scoreTerm6 = 0;
        }
        if (maxMyBack == 7 && B(7) > 1 && (B(12) > 2 || W(7) > 2) && (raceLead < 0 || myBackBefore == 1))
            scoreTerm6 = myBackBefore - featMyBack;
        if (raceLead < -5 && featOppBack < featMyBack + 5) scoreTerm6 = myBackBefore - featMyBack;
    }
    if (scoreTerm6 > 100) {
        if (featOppBackOutfield < oppBackOutsideBefore && featOppTrappedBefore > 1)
            scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 3);
        if (minShotsReleasing > 10 && myEnterChance < 75) {
            if (featPointValueGain < maxPointValueGain) scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 4);
            if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1 && myBackOutsideBefore > 12) scoreTerm6 = featMyBack;
        }
        if (featOppPointsInOppOuter + featOppBlotsInOppOuter == 0 && maxMyBack < oppBackOutsideBefore &&
            (minShotsReleasing > 10 || (oppBackBefore > myPrimeHighBefore && featPointValueGain < maxPointValueGain))) {
            scoreTerm6 = featMyBack + 160 - 6 * featShots;
            if (B(maxMyBack) == 1) scoreTerm6 += 200 - 20 * featShots;
        }
    }
}

// The first stack of three or more opponent checkers above the rearmost
// checker's start (or the top of his run): where it lies decides whether the
// term is cut back.
void stackAboveStartRules(SecondBranchLocals& L) {
    L.stackPoint = static_cast<word>(myBackBefore + 1);
    while (L.stackPoint < oppPrimeHigh && W(L.stackPoint) > -3) ++L.stackPoint;
    if (myEscapeChance > 30 && W(25) < -1) L.stackPoint = myBackBefore;
    if (featMyBlotsInOppHomeBefore == 0 && featOppBackOutfield < 7) L.stackPoint = myBackBefore;
    if (myPrimeLow > 19) L.stackPoint = 0;
    if (myEscapeChance < 20 && oppBlockersAheadBefore > 1 && featMyTrappedBefore == 1) {
        L.stackPoint = 0;
        scoreTerm6 += 200;
    }
    if (featOppAnchors + featMyHomePoints == 6) L.stackPoint = 0;
    if (oppBlockersAheadBefore > 0) {
        if (W(25) < -1) {
            if (featMyHomePoints > 4 && featOppTrapped > 0) L.stackPoint = 1;
            if (minShotsHitTwo < 11 && maxHitsOutsideHome > featOppTrapped - featOppTrappedBefore)
                scoreTerm6 = featMyBack;
            if (maxMyBack > 11) L.stackPoint = 0;
            if (B(25) > -2 && myPrimeHighBefore < 23) L.stackPoint = 0;
        }
        if (myBackOutsideBefore > 12 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4) L.stackPoint = 0;
    }
    if (L.stackPoint > 0 && W(L.stackPoint) > -3) {
        if (W(25) < -2 || featOppTrapped == featOppTrappedBefore || oppBackOutsideBefore < 7) {
            if (oppBackBefore == 25) {
                if (scoreTerm5 < bestTerm5 || maxHits > 0)
                    scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 20 + featMyBack - 3 * featMyPointsAbovePrime);
            } else {
                if (raceLead < -10 && myBackBefore == oppPrimeLow - 1 && (oppPrimeLength > 2 || W(6) > -2))
                    scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 10 + featMyBack);
            }
            if (featOppBack < 25 && oppBlockersAheadBefore < 2 && myBackOutsideBefore < 12) {
                if (oppBackOutsideBefore < 7 && oppBlockersAheadBefore == 0) scoreTerm6 = -50 * featMyBack;
                if (oppBackOutsideBefore < myBackBefore + 3 && myPrimeLength < maxPrimeLength)
                    scoreTerm6 = -50 * featMyBack;
            }
            if (W(25) < -1 && featMyPointsAbovePrimeBefore > 0) {
                if (myBackBefore > 3 && featOppBackOutfield > featMyBackPastPrime) scoreTerm6 = featMyBack;
                if (maxScoreTerm5 < 0 || featPointValueGain < 1 || featOppBlotsInOppOuter > 0) scoreTerm6 = featMyBack;
            }
        }
        if (oppBackBefore < 7) scoreTerm6 = featMyBack;
    }
}

// The opponent's run low or close above the rearmost checker's start, or a high
// escape chance.
void lowRunOrEasyEscapeRules(SecondBranchLocals& L) {
    if (scoreTerm6 > 0 && myEnterChance == 31 && featBlotsInDirectRangeOutfield > 2) scoreTerm6 = featMyBack;
    if (featBlotsInDirectRangeOutfield > 3) scoreTerm6 = featMyBack;
    if (featOppPointsInOppOuter + featMyTrappedBefore + featMyPointsAbovePrimeBefore == 1 && oppBackBefore < 25 &&
        oppPrimeHigh < 7 && W(oppPrimeHigh) == -2 && myEscapeChance > 30 && myPrimeLowBefore < 19 &&
        myBackOutsideBefore < myPrimeLowBefore)
        scoreTerm6 = featMyBack;
    if (oppPrimeLength == 1) singlePointRunRules();
    if (myBackOutsideBefore > 19) scoreTerm6 -= 10 * myHomeBlots;
    if (featOppBackOutfield == oppPrimeHigh || W(25) < -1) stackAboveStartRules(L);
}

// The mover trails the race by more than 7 pips.
void behindInRaceRules() {
    if (oppPrimeHigh < 6 && featMyTrappedBefore < featMyCheckersOutsideHomeBefore &&
        (myEnterChance > 56 || W(oppPrimeHigh) == -2))
        scoreTerm6 = -100 - featMyBack;
    if (myBackOutsideBefore > oppBackOutsideBefore && featOppBack < featMyBack + 6) scoreTerm6 = -100 - featMyBack;
    if (featMyTrappedBefore == 1) {
        if (featOppTrappedBefore == 0 && raceLead < -10 && B(featMyBack) > 1 && B(oppBackOutsideBefore) == -1 &&
            W(13) > -1)
            scoreTerm6 = -100 - featMyBack;
        if (oppPrimeLength < 5 || B(1) == -1) {
            if (oppBlockersAheadBefore == 0 && featMyBack == myPrimeLow) scoreTerm6 = featMyBack;
            if (featMyBack > featOppBackOutfield && featOppBlotsInOppOuter > 0 && featOppTrapped > featOppTrappedBefore)
                scoreTerm6 = featMyBack;
            if (featOppBack < featMyBack + 6 && raceLead < -10 && oppBackBefore < 14) scoreTerm6 -= 400;
            if (featOppBack < featMyBack + 7 && raceLead < -25 && featMyCheckersOutsideHomeBefore > 5)
                scoreTerm6 = 200 - featMyBack - 100 * myPrimeLength;
        }
        if (oppPrimeLength < 4 && featOppBackOutfield == oppPrimeHigh && oppPrimeHigh < 8 &&
            featMyCheckersOutsideHomeBefore > 3 && featOppTrapped < 2 && myPrimeLowBefore < oppBackBefore - 5) {
            if (myEnterChance > 56) scoreTerm6 = 100 - featMyBack;
            if (oppBackOutsideBefore < 7 && W(6) > -3 && minShotsBestHomeGain < 11) scoreTerm6 = -100 - featMyBack;
        }
        if (raceLead < -12 && featOppBack - featMyBack < 4) scoreTerm6 = 0;
        if (myBackBefore > 1 && myEscapeChance > 10 && featOppBack - featMyBack < 4 &&
            (oppPrimeLength < 4 || oppOutsideBefore - featMyCheckersOutsideHomeBefore < 1) &&
            oppEscapeChanceBefore < 36)
            scoreTerm6 = -1500 - featMyBack;
        if (featShots > 10 && featOppBack < 14 && myEnterChance > 31 && B(oppBackBefore) > -3)
            scoreTerm6 = -100 - featMyBack;
    }
}

// More than ten shots.
void manyShotsPenaltyRules() {
    if (minShots < 11 && oppPrimeLength < 4 && myEnterChance == 31) {
        if (oppPrimeLength == 1) scoreTerm6 -= 250;
        if (oppBackBefore == 25) scoreTerm6 -= 2000;
        if (scoreTerm6 > 0 && featMyBack < featOppBackOutfield && oppBlockersAheadBefore == 0) scoreTerm6 = 0;
    }
    if (raceLead < -10 && featOppPointsInOppOuter > 0 && featOppBack < featMyBack + 7) scoreTerm6 -= 2000;
}

}  // namespace

void severalCheckersOut() {
    if (oppBackOutsideBefore > 12 || featMyBlotsInOppHomeBefore > 1) {
        if (featOppBack > myPrimeHigh) {
            if (myBackOutsideBefore == myPrimeLowBefore) {
                scoreTerm6 += 1000 - 240 * featBlotsInDirectRangeOutfield * featBlotsInDirectRangeOutfield;
            } else {
                severalOutAboveRunRules();
            }
        }
    } else {
        if (W(25) > -2) {
            if (featShots < 11 && B(12) < 3) scoreTerm6 += 100;
            if (featMyBack > 12 && raceLead > 20) scoreTerm6 += 500;
            if (oppBackOutsideBefore < 7) scoreTerm6 -= 10;
        }
    }
}

void escapedClosingCorrections(SecondBranchLocals& L) {
    if (oppPrimeHigh < myBackBefore + 4 || myEscapeChance > 40) lowRunOrEasyEscapeRules(L);
    if (featOppBackOutfield < 6 && oppPrimeLength < 4) scoreTerm6 = featMyBack + 30;
    if (oppBackBefore == 25 && W(maxRaisedPrimeHigh) == -1 && oppPrimeLength < 5) scoreTerm6 = featMyBack;
    if (raceLead < -7) behindInRaceRules();
    if (featShots > 10) manyShotsPenaltyRules();
}

}  // namespace corvell::backescape
