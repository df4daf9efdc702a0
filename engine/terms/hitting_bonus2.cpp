// The second bonus level of the hitting term, and its first stretch of rules.
//
// The level starts again from 0, whatever the bar bonus did. A few first rules
// apply to every hitting candidate; then a candidate that traps more opponent
// checkers behind the mover's run takes the trapping-hit rules, any other the rules
// for hits that trap no further checker (which only apply while every hitting
// candidate of the turn hits in the mover's home board); then every candidate takes
// the closing rules and the divisions of the level. The level is added to the term
// and stays in hitBonus for the vetoes.
#include "engine/terms/hitting.h"

namespace corvell::hitting {

void scoreSecondBonus(HittingLocals& L) {
    L.hitBonus = 0;
    secondBonusFirstRules(L);
    if (featOppTrapped > featOppTrappedBefore) {
        secondBonusTrappingHits(L);
    } else {
        secondBonusNoFurtherTrap(L);
    }
    secondBonusTwoPointsBefore(L);
    secondBonusFourHomePoints(L);
    secondBonusBesideHisAnchor(L);
    secondBonusHomeGainWithHomeHit(L);
    secondBonusFewOppTrappedBefore(L);
    secondBonusRunLostOrFiveHomePoints(L);
    secondBonusOneOfMineTrapped(L);
    secondBonusStrongHomeAndDivisions(L);
    scoreTerm2 += L.hitBonus;
}

// ---------------------------------------------------------------------------
// First rules, for every hitting candidate
// ---------------------------------------------------------------------------

void secondBonusFirstRules(HittingLocals& L) {
    L.hitBonus = 0;
    // Every play that hits one checker leaves more than ten shots.
    if (minShotsHitOne > 10) {
        if (exposureVerdict > 0) {
            if (oppPrimeLength == 5 && maxMyBack == oppPrimeLow - 1 && (L.lastHitPoint < 24 || myEnterChance > 31)) L.hitBonus = 500;
            if (featOppTrapped > featOppTrappedBefore && featOppBackOutfield < 13 && oppEscapeChanceBefore < 26) L.hitBonus = 1000;
            if (minShotsBelowOppFivePrime > 10 && minShotsBelowOppFivePrime < 20) L.hitBonus = 1000;
        }
        if (featShots == minShots && myHomeBlots < myHomeBlotsBefore) L.hitBonus = 1000;
    }
}

// ---------------------------------------------------------------------------
// Hits that trap more opponent checkers behind the mover's run
// ---------------------------------------------------------------------------

void secondBonusTrappingHits(HittingLocals& L) {
    // One checker of the mover's trapped, and every releasing play leaves shots.
    if (featMyTrappedBefore == 1 && minShotsReleasing > 10 && B(25) > -2) {
        if (myHomeBlots == 0 && W(12) > 1 && myPrimeHigh >= maxRaisedPrimeHigh) L.hitBonus = 1000;
        if (featHits > 1 && minShotsHitTwo > 10) L.hitBonus = 1000;
    }
    // The opponent's rearmost checker did not stand on his bar.
    if (oppBackBefore < 25) {
        if (minShotsReleasing > 10 && myEscapeChance > 30) {
            if (featMyBlotsInOppHomeBefore > featMyBlotsInOppHome && myPrimeLength == maxPrimeLength && featBlotsBelowOppBack == 0) L.hitBonus = 1000;
            if (B(featMyBackPastPrime) == -1 && featMyBackPastPrime - die1 - die2 > -1 && W(featMyBackPastPrime - die1 - die2) < B(featMyBackPastPrime - die1 - die2)) L.hitBonus = 1000;
            if (exposureVerdict > 0 && featMyHomePointsBefore > 3) L.hitBonus = 1000;
            if (featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter && myHomeBlots == 0) L.hitBonus = 1000;
        }
        if (featShots < 11 || myPrimeHigh == maxRaisedPrimeHigh) {
            if (featMyHomePointsBefore > 3) L.hitBonus = 1000;
            if (featOppBlotsInOppHomeBefore > featOppBlotsInOppHome) L.hitBonus = 1000;
            if (myPrimeLength > myPrimeLengthBefore) L.hitBonus = 1000;
            if (maxMyBack < oppPrimeLow && maxHitsOutsideHome == 1 && featMyBlotsInOppHomeBefore - featMyBlotsInOppHome > 1 && featMyBack == oppPrimeLow - 1) L.hitBonus = 2000;
            if (featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter && myPrimeHigh >= maxRaisedPrimeHigh) L.hitBonus = 1000;
        }
        if (B(1) > 2 && B(featMyBackPastPrime) == -1) L.hitBonus = 2000;
        // The mover's rearmost checker is past the opponent's run.
        if (featMyBack > oppPrimeHigh && myBackBefore < 13) {
            if (oppEscapeChance < 60 && myEnterChance < 97 && featShots < 7) {
                if (featShots < 5) L.hitBonus = 2000;
                if (featShotsBefore > 10 && featOutfieldPointsGained > -1) L.hitBonus = 2000;
            }
            if (exposureVerdict > 0 && W(25) < -2) L.hitBonus = 2000;
            if (minShotsReleasing > 10 && featShots < 21 && myPrimeLength > 4) L.hitBonus = 2000;
        }
    }
    // The candidate also hits in the opponent's home board.
    if (featOppBlotsInOppHomeBefore > featOppBlotsInOppHome) {
        if (maxRaisedPrimeHigh == 0 && (minShotsHitOne - minShots < 10 || B(myBackBefore) > -1)) L.hitBonus = 2000;
        if (myEscapeChance < 20 && oppPrimeHigh > myBackBefore + 5) L.hitBonus = 2000;
        if (featHits > 1 && featHomePointsGained == 0 && maxHomeGainWithHomeHit == 1) L.hitBonus = 0;
    }
    // No own blot in the home board.
    if (myHomeBlots == 0) {
        if (oppBackBefore < 25 && maxHitsOutsideHome < 2 && W(25) == -1) {
            if (featShots < 4 && raceLead < 7) L.hitBonus = 2000;
            if (oppEscapeChance < 18) {
                if (featMyTrappedBefore == 0 && maxMyBack < 13) L.hitBonus = 2000;
                if (myHomeBlotsBefore == 0 && featMyHomePointsBefore > 3) L.hitBonus = 2000;
            }
        }
        if (maxRaisedPrimeHigh == 0 && featOppBlotsInOppHome > 0 && myEscapeChance >= oppEscapeChance) L.hitBonus = 2000;
        if (maxHitsOutsideHome - B(25) == 1 && L.lastHitPoint == oppPrimeLow - 1) L.hitBonus = 2000;
    }
    // The opponent had a checker in the outfield above his run.
    if (oppBackOutsideBefore > oppPrimeHigh && featShots < 18 && minShotsHitTwo > 10) {
        if (myHomeBlots == 0 || minShots > 10) {
            if (featOppBackOutfield < myBackOutsideBefore) {
                if (oppBackBefore < 25 && myPrimeLength >= myPrimeLengthBefore && maxMyBack < oppPrimeLow && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 4) L.hitBonus = 2000;
                if (featOppBackOutfield == oppPrimeHigh && featShots - minShots < 11) L.hitBonus = 2000;
            }
            if (B(0) > 0 && featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter) L.hitBonus = 2000;
        }
        if (oppEscapeChance < 20 && myEscapeChance > oppEscapeChance && myPrimeHigh > myPrimeHighBefore && myBackBefore < 12) L.hitBonus = 2200;
    }
    // No hitting candidate traps more checkers without leaving the mover's own trapped.
    if (hitTrapsFlag == 0) {
        if (B(25) > -2) {
            if (featShots < 21 && oppBackBefore < 25) L.hitBonus = 2000;
            if (myEnterChance > 75) {
                if (featOppTrappedBefore <= featMyTrappedBefore && (maxPrimeLength < 5 || maxRaisedPrimeHigh - myPrimeHighBefore < 2)) L.hitBonus = 2000;
                if (oppBackBefore < 25) {
                    L.hitBonus = 2000;
                    if (B(24) < -1 && featMyTrappedBefore < 2) L.hitBonus = 1000;
                }
            }
            if (myEscapeChance < 20) L.hitBonus = 2000;
            if (featMyTrappedBefore == 1) L.hitBonus = L.hitBonus + exposureVerdict;
            if (featOppBlotsInOppOuterBefore - featOppBlotsInOppOuter > 1) L.hitBonus = 2000;
        }
        if (featShots < 11 && maxHomePointsGained < 1) {
            if (W(7) != -1 && maxTrappedReleased > 1) L.hitBonus = L.hitBonus + 500;
            if (myPrimeLength > 4 && myPrimeLengthBefore < 5 && myPrimeLow < 20) L.hitBonus = 5000;
        }
    }
    // The best home gain of the turn clears the mover's home blots.
    const bool clearsHomeBlots = featHomePointsGained == maxHomePointsGained && myHomeBlots == 0 && myHomeBlotsBefore > 0;
    if (clearsHomeBlots) {
        L.hitBonus = L.hitBonus + 500;
    } else {
        if (minShots > 10) {
            L.hitBonus = L.hitBonus + 500;
        } else {
            // A poor escape for the mover, a safe play and a weak structure term.
            if (myEscapeChance < 20 && maxMyBack < oppPrimeLow && featShots < 10 && maxScoreTerm5 < 200) {
                if (oppBackBefore < 25 && featOutfieldPointsGained > -1 && (featMyAnchors > 0 || featMyAnchorsBefore == 0)) L.hitBonus = L.hitBonus + 550 - 5 * featShots;
                if (maxHitsOutsideHome - oppHomeHitFlag == 0 && W(oppBackOutsideBefore) > -1 && featOppBackOutfield < 13) L.hitBonus = 3000;
            } else {
                const bool runGrowsBelowHisOutfield = myPrimeLength - myPrimeLengthBefore > 1 && oppBackOutsideBefore > myPrimeLow;
                if (runGrowsBelowHisOutfield) {
                    L.hitBonus = L.hitBonus + 500;
                } else {
                    if (L.hitBonus == 0) {
                        if (featShots < 11 && myBackBefore < 12) L.hitBonus = 300;
                        if (B(oppPrimeHigh + 1) == -1 && W(oppPrimeHigh + 1) > -1 && oppBackBefore < 25) L.hitBonus = 500;
                        if (myEnterChance > 75) {
                            if (featShots < 24 && maxPointValueGain == 0 && (featShots < minShotsTrapping + 2 || W(12) > 1)) L.hitBonus = 1000;
                            if (featOppTrappedBefore == 0 && oppPrimeLength < 3) L.hitBonus = 1000;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace corvell::hitting
