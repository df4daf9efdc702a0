// The last rules of the hitting term's second bonus level: levels when no candidate
// keeps the mover's run or the home board holds five points, levels for a single
// trapped checker of the mover's (with a scan of the points beside the opponent's
// run), a strong home board ahead of the opponent's rearmost checker, and the
// divisions of the level.
#include "engine/terms/hitting.h"

namespace corvell::hitting {

// A level not yet above 2000: no candidate makes a run as long as the mover had,
// or the home board holds five points.
void secondBonusRunLostOrFiveHomePoints(HittingLocals& L) {
    if (L.hitBonus < 2001) {
        if (maxPrimeLength < myPrimeLengthBefore) {
            if (myPrimeLengthBefore < 6 && W(24) < 3 && B(24) > -2) {
                if (exposureVerdict > 0) L.hitBonus = 2000;
                if (myHomeBlots == 0 && (featOppTrappedBefore != 2 || myPrimeLowBefore > L.lastHitPoint - 6)) L.hitBonus = 2000;
            }
            if (minShots > 10) L.hitBonus = 2000;
        }
        if (featMyHomePoints == 5) {
            if (myPrimeLength >= myPrimeLengthBefore) {
                if (featMyHomePoints > featMyHomePointsBefore) {
                    if (W(25) < -1) {
                        L.hitBonus = 2000;
                        if (myPrimeHigh == 23 && B(24) < 0) L.hitBonus = 0;
                    }
                    if (featMyBack > 12 && featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) L.hitBonus = 2000;
                }
                if (featMyBack > 6 && featOppAnchors == 1) L.hitBonus = 2000;
            }
            if (featOppTrappedBefore < 2 && maxHitsOutsideHome == 0) {
                if (myHomeBlots == 0 && myBackBefore > oppPrimeHigh && raceLead > 10 && maxMyBack < 12) L.hitBonus = 2000;
                if (featMyTrappedBefore == 1 && myEscapeChance > 15) {
                    if (oppBackOutsideBefore < 13) {
                        if (featMyCheckersOutsideHome < 3) L.hitBonus = 2000;
                        if (featAttackersOnOppBlots > 0) L.hitBonus = 2001;
                    }
                    if (myPrimeHigh == 23 && exposureVerdict > 0) L.hitBonus = 2000;
                }
                if (featMyCheckersOutsideHomeBefore > oppOutsideBefore && featMyBack > featOppBackOutfield) {
                    if (myPrimeLengthBefore < 5 || myPrimeLowBefore > oppBackBefore - 6) {
                        if (myBackBefore > 7) L.hitBonus = 2000;
                        if (oppBackOutsideBefore < 6) L.hitBonus = 2000;
                    }
                    if (raceLead < 15 && featMyBack > 12 && myPrimeLowBefore > oppBackBefore - 4) L.hitBonus = 2001;
                }
            }
            if (exposureVerdict > 0) {
                if (W(25) < -1 && myEnterChance > 31 && featMyCheckersOutsideHomeBefore > 1 && myBackBefore < oppBackOutsideBefore &&
                    (featMyTrappedBefore + maxHitsOutsideHome + maxHomePointsGained > 0 || myEscapeChance > 18))
                    L.hitBonus = 2000;
                if (myEscapeChance > 30 && featOppBlotsInOppHomeBefore > 0) L.hitBonus = 2000;
                if (minShots > 10 && featOppBlotsInMyHomeBefore == 1 && featMyCheckersOutsideHomeBefore == 1) L.hitBonus = 2000;
            }
        }
    }
}

// Exactly one of the mover's checkers stood behind the opponent's run.
void secondBonusOneOfMineTrapped(HittingLocals& L) {
    if (featMyTrappedBefore == 1) {
        if (minShotsReleasing > 10 && featShots < minShotsHitOne + 3) {
            if (myBackOutsideBefore > 18 && maxHomePointsGained < 0) L.hitBonus = 2000;
            // The opponent's home board holds five points.
            if (myEnterChance == 31 && L.hitBonus < 2001) {
                if (featOppTrapped > featOppTrappedBefore && oppBlockersAheadBefore > 0) L.hitBonus = 2000;
                if (maxMyBack < oppPrimeLow && oppBackBefore < 25 && oppPrimeLength > 3 && minShotsHitTwo > 10) {
                    if (W(24) - B(24) < 3 || featHomePointsGained > 0 || myPrimeLength == maxPrimeLength) L.hitBonus = 2000;
                    if ((W(24) - B(24) < 3 || featHomePointsGained > 0 || myPrimeLength == maxPrimeLength) && (myPrimeLength == maxPrimeLength || oppBlockersAheadBefore > 0)) {
                        L.hitBonus = 2001;
                        if (featMyHomePointsBefore == 5) L.hitBonus = 3000;
                    }
                    if (oppPrimeLength == 5 && myBackOutsideBefore > 18) L.hitBonus = 2001 + 500 * oppBlockersAheadBefore;
                }
            }
        }
        // The hit traps more of his checkers and frees the mover's last one.
        if (featOppTrapped > featOppTrappedBefore && featMyTrapped == 0 && myEscapeChance < 25) {
            if (featShots < minShotsAllReleased + 3 && featMyTrappedBefore == 1 && minShotsReleasing > 10) {
                if (oppHomeHitFlag == 0) L.hitBonus = 2500;
                if (oppPrimeLength == 5 && featMyHomePointsBefore < 5) L.hitBonus = 2500;
            }
            if (featOppTrappedBefore < 2 && oppHomeHitFlag == 0 && myEnterChance < 75 && featBlotsInDirectRangeOutfield < 4) L.hitBonus = 2500;
        }
        if (oppBackBefore < 25 && myPrimeLength >= myPrimeLengthBefore) {
            if (featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter && maxMyBack == 7) L.hitBonus = 2000;
            // His blot just below his run, and the mover's checkers all well below its top.
            if (B(oppPrimeLow - 1) == -1 && oppPrimeHigh > maxMyBack + 5) {
                L.scanPoint = oppPrimeHigh - 6;
                // The first point from oppPrimeHigh - 5 up without two of his checkers.
                do {
                    L.scanPoint = L.scanPoint + 1;
                } while (W(L.scanPoint) < -1);
                if (L.scanPoint == oppPrimeLow - 1) {
                    L.runSideSum = 2 * oppPrimeLength;
                    // The cells oppPrimeLow .. oppPrimeLow + 6 after the move, one step at a time.
                    do {
                        L.scanPoint = L.scanPoint + 1;
                        L.runSideSum = L.runSideSum + W(L.scanPoint);
                    } while (!(L.scanPoint == oppPrimeLow + 6));
                    if (L.runSideSum < 0) L.hitBonus = 3000;
                }
            }
        }
    }
}

// A strong home board while the opponent's rearmost checker stood below the
// mover's run; otherwise the divisions of the level.
void secondBonusStrongHomeAndDivisions(HittingLocals& L) {
    if (oppBackBefore < myPrimeLowBefore && featMyHomePointsBefore > 2 && minShotsHitOne > 10 && myHomeBlots + featBlotsInDirectRangeOutfield < 3 && featHomePointsGained > -1) {
        if (myHomeBlots < 2 && featCoverRolls > 2 && featShots < minShotsHitOne + 5 && (minShots > 10 || raceLead + L.lastHitPoint - 25 < 21)) {
            if (featMyHomePointsBefore > 3 && myEscapeChance > 18 && featMyCheckersOutsideHomeBefore == 2) L.hitBonus = 2001;
            if (featEffectiveRaceLeadBefore < 0 && (myBackBefore < 12 || oppEscapeChance < 40)) L.hitBonus = 5000;
        }
        if (maxMyBack < oppPrimeLow && oppEscapeChance < 30) L.hitBonus = 5000;
    } else {
        // Two or more of his points in the mover's home board.
        if (featOppAnchors > 1) {
            if (myPrimeLength < 5 && featMyTrappedBefore < 4 && L.lastHitPoint != oppPrimeLow - 1) {
                if (myEnterChance < 89 || myHomeBlots > 0 || featHomePointsGained < maxHomePointsGained) L.hitBonus = ROUND(ext(L.hitBonus) / 10);
                if ((myEnterChance < 89 || myHomeBlots > 0 || featHomePointsGained < maxHomePointsGained) && featMyTrappedBefore > featMyTrapped) L.hitBonus = L.hitBonus * 2;
            }
            if (featOppBlotsInOppHome < featOppBlotsInOppHomeBefore) L.hitBonus = ROUND(ext(L.hitBonus) / 5);
        } else {
            // Some candidate of the turn leaves fewer than 11 shots.
            if (minShots < 11) {
                if (featShots > 21 && featMyHomePoints == 1 && featBlotsInDirectRange > 1) {
                    if (W(12) == 1) L.hitBonus = ROUND(ext(L.hitBonus) / 3);
                    if (myEnterChance < 75) L.hitBonus = 0;
                }
                if (W(25) == -1 && L.hitBonus < 4000 && myEscapeChance < 20 && featMyTrapped > 1 && oppBackOutsideBefore > myBackBefore + 5 &&
                    myPrimeLengthBefore + featMyHomePointsBefore > 2 && boardSixBelowOppBack() > 1 && myEnterChance < 89 && B(18) > -2 && myHomeBlots > 0 && W(19) > 1)
                    L.hitBonus = ROUND(ext(L.hitBonus) / 2);
            }
        }
    }
}

}  // namespace corvell::hitting
