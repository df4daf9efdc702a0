// Back-checker term, last block, escaped arm, first part: no mover's checker is
// left behind the opponent's run and the rearmost checker started below its top.
// A weight per point of the rearmost checker's point, then the rules by the
// number of opponent rolls that hit: ten or fewer (the opponent's checkers above
// the mover's run, the race, a poor escape chance), or 11 to 17. Many of them
// set the term to a fixed level (998, 1998, ...); later rules still add to it.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// Ten or fewer shots, the opponent's rearmost checker above the mover's run.
void fewShotsOppAboveMyRunRules() {
    if (featMyTrappedBefore == 1 && featOppTrappedBefore == 0) scoreTerm6 += 100;
    if (maxHitsOutsideHome == 0) {
        if (featMyBack > 11) {
            scoreTerm6 += 50;
            if (oppBackBefore == 25 && featMyTrappedBefore == 1) scoreTerm6 += 50;
        }
        if (W(13) < -1) {
            if (myBackOutsideBefore > 12 && B(1) == 2) scoreTerm6 = 1200;
            if (featMyTrappedBefore > 1) scoreTerm6 += 50;
            if (featMyBack > 7) {
                if (oppBackBefore < 25) scoreTerm6 += 50;
                if (B(12) < 5) {
                    if (featMyBack > 11) {
                        if (myBackOutsideBefore < 12) scoreTerm6 = 998;
                        if (raceLead > 20 && maxHits + featBlotsInDirectRangeOutfield == 0) scoreTerm6 = 998;
                    }
                    if (B(1) > 1) scoreTerm6 = 998;
                }
            }
        }
    }
    if (myEnterChance == 31 && featHomePointsGained > 0) scoreTerm6 = 998;
    if (myEscapeChance < 30 && B(1) > -2) {
        if (featMyTrappedBefore == 1 && oppBackOutsideBefore > featMyBack + 6 && B(25) > -2) scoreTerm6 = 998;
        if (featMyBack > featOppBackOutfield && die1 + myBackBefore < 9) scoreTerm6 = 998;
    }
}

// Ten or fewer shots, the race: one trapped checker that got out, or else point
// 13 held by the opponent and the mover's points 1 and 7.
void fewShotsRaceRules() {
    if (raceLead > -8 && featOppTrappedBefore == 0) {
        if (maxHits == 0) {
            if (raceLead > 6) scoreTerm6 = 998;
            if (featMyTrappedBefore == 1 && oppPrimeLength > 2) scoreTerm6 = 998;
        }
        if (featMyBlotsInOppHomeBefore > 1 && myEnterChance < 89) scoreTerm6 = 1998;
        if (B(12) < 2 && W(oppBackBefore) == -oppOutsideBefore) scoreTerm6 = 1998;
    }
    if (raceLead > 0) {
        if (featMyTrappedBefore == 1) {
            if (featHomePointsGained == maxHomePointsGained) {
                if (featOppAnchors + featMyHomePoints == 6) scoreTerm6 = 998;
                if (featMyBack > featOppBackOutfield || myBackOutsideBefore > 12) scoreTerm6 += 100 - featShots;
                if (B(25) == -1 && featOppBlotsInMyHome == 0) {
                    if (B(12) < 3) scoreTerm6 += 150;
                    if (myEscapeChance < 42) {
                        if (oppBackOutsideBefore < 13) scoreTerm6 = 998;
                        if (maxMyBack < 12) scoreTerm6 = 998;
                    }
                }
            }
            if (myEscapeChance < 25) {
                scoreTerm6 = 998;
                if (featMyBack > 12 && featMyHomePointsBefore > 2) scoreTerm6 = 1998;
                if (W(24) - B(24) < 3) {
                    if (featHits > 0 && featMyBack > 11) scoreTerm6 = 1998;
                    if (featHomePointsGained > 0 && oppBackBefore < 25) scoreTerm6 = 1998;
                }
                if (maxHomePointsGained == 0 && oppBackOutsideBefore < featMyBack + 4 &&
                    myBackOutsideBefore < oppBackOutsideBefore)
                    scoreTerm6 = 1998;
            }
            if (B(7) > 1 && featOppTrappedBefore < 2) scoreTerm6 = 1998;
        } else {
            if (W(13) < -1 && B(12) < 4) {
                if (maxHitsOutsideHome == 0) {
                    if (B(7) > 1) scoreTerm6 = 998;
                    if (myEnterChance < 89 && featMyBlotsInOppHomeBefore == 2 && W(featMyBack) - B(featMyBack) > 1)
                        scoreTerm6 = 998;
                    if (featMyBack > 8 && maxRaisedPrimeHigh - myPrimeHighBefore < 2) {
                        if (oppBackBefore < 25 && B(oppBackBefore - 6) > 1) scoreTerm6 = 998;
                        if (featMyBack > 10 && (featMyBack > 11 || myBackOutsideBefore > 11)) scoreTerm6 = 1600;
                    }
                }
                if (B(1) == 2) {
                    if (die2 + die1 == 12) {
                        scoreTerm6 = 998;
                        if (featMyHomePointsBefore < 3 && oppBackBefore > 23) scoreTerm6 = 1998;
                    }
                    // Holds only when no candidate hits outside home and no
                    // opponent checker was on the bar (the bar count is negative).
                    if (B(17) < 4 && oppPrimeHigh > myBackBefore + 5 && maxHitsOutsideHome == B(25))
                        scoreTerm6 = 3000;
                }
            }
        }
    }
}

// Ten or fewer shots, a poor escape chance: the term below 1000 is raised to a
// level by the opponent checkers ahead and his run.
void fewShotsPoorEscapeRules() {
    if (myEscapeChance < 23 && featMyBack > featOppBackOutfield && featOppTrappedBefore > 2) scoreTerm6 = 1998;
    if (myEscapeChance < 20 && scoreTerm6 < 1000) {
        if ((featShots == 0 || featShots == minShots) && featOppBack > featMyBack + 5 && oppOutsideBefore > 1 &&
            oppBackBefore < 25)
            scoreTerm6 = 998;
        if (featMyTrappedBefore == 1 && oppBlockersAheadBefore > 1) scoreTerm6 = 998;
        if (featMyBack > featOppBackOutfield) {
            scoreTerm6 = 998;
            if (featMyTrappedBefore == 1 && raceLead > 0 && oppBlockersAheadBefore > 0) scoreTerm6 = 1998;
            if (featMyTrappedBefore > 1 && featOppTrapped > 1 && oppPrimeHigh > myBackBefore + 4) scoreTerm6 = 5000;
        }
        if (oppPrimeLength > 3) {
            if (featShots < 7 && (raceLead > 10 || featOppBack > myPrimeHigh)) {
                if (featShots < 6) scoreTerm6 = 1998;
                if (W(myBackOutsideBefore) <= B(myBackOutsideBefore)) scoreTerm6 = 1998;
            }
            if (oppPrimeHigh > myBackBefore + 5) scoreTerm6 += 1000;
        }
    }
    if (W(myBackOutsideBefore) > 2) scoreTerm6 -= 2;
}

// Ten or fewer shots.
void fewShotsRules() {
    if (featOppBack > myPrimeHigh) fewShotsOppAboveMyRunRules();
    fewShotsRaceRules();
    fewShotsPoorEscapeRules();
}

// 11 to 17 shots, several checkers trapped before or the opponent's outfield
// checkers above his run.
void moderateShotsTrappedRules() {
    if (featMyTrappedBefore > 1 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5 && oppBackBefore < 25 &&
        raceLead > 0) {
        if (featMyBack > featOppBackOutfield && myEnterChance > 75 && featBlotsInDirectRange == 0) scoreTerm6 = 998;
        if (myBackOutsideBefore > 13 && oppBackOutsideBefore > maxMyBack && oppBackBefore < myPrimeLowBefore)
            scoreTerm6 = 998;
    }
    if (oppBackOutsideBefore > oppPrimeHigh && B(7) < 2 && myEscapeChanceBefore < 50) {
        if (featOppTrapped > featOppTrappedBefore) {
            scoreTerm6 += 100;
            if (myEscapeChance < 20) scoreTerm6 += 200;
        } else {
            if (minShots > 10) {
                scoreTerm6 += 300;
            } else {
                if (featMyTrappedBefore == 1) {
                    if (oppPrimeLength > 2) {
                        if (featHits > 0) {
                            scoreTerm6 += 100;
                            if (featOppTrappedBefore == 1) scoreTerm6 += 100;
                        }
                        if (oppPrimeLow == 2 && featOppTrappedBefore > 0) scoreTerm6 = 998;
                    }
                    if (featBlitzBuilders > 1) scoreTerm6 += 40 * featAttackersOnOppBlots;
                }
            }
        }
    }
    if (oppBackBefore < 25) {
        if (featMyTrappedBefore == 2 && oppBackOutsideBefore > myBackBefore + 3 && raceLead > 0 &&
            B(myBackOutsideBefore) == 1 && W(myBackOutsideBefore) > 1)
            scoreTerm6 += 200;
        if (featMyTrappedBefore > 2 && minShotsHitOne > 10 && raceLead > 10 && myBackBefore < oppPrimeLow - 1)
            scoreTerm6 = 1998;
    }
}

// 11 to 17 shots, one trapped checker that got out and nothing to hit outside
// home: the opponent's point 13 and the escape chance.
void moderateShotsOneTrappedRules() {
    if (myBackBefore > 1 && W(13) == -2 && featOppBack > myPrimeHigh) scoreTerm6 += 150;
    if (featShots < minShotsReleasing + 4) {
        if (W(13) == -2 && oppBackBefore > 13) {
            if (featMyBlotsInMyOuter == 0 && W(featOppBack) < -2) scoreTerm6 = 1200;
            if (myEscapeChance < 31) {
                if (maxPointValueGain == 0 && oppPrimeHigh > myBackBefore + 5 && myEscapeChance < 19) scoreTerm6 = 998;
                if (maxHits == 0 && myEnterChance > 56 && (featMyBack > 11 || featMyBlotsInMyOuter == 0))
                    scoreTerm6 = 1998;
            }
        }
        if (myEscapeChance < 31 && (raceLead > 10 || featOppBack > myPrimeHigh)) {
            if (oppPrimeLength > 3 && B(7) < 2 && maxMyBack < 12 && featBlotsBelowOppBack == 0 &&
                oppBlockersAheadBefore > 0)
                scoreTerm6 = 998;
            if (myBackOutsideBefore > 12) scoreTerm6 = 998;
            if (oppPrimeHigh > myBackBefore + 5 && featMyBack > featOppBackOutfield) scoreTerm6 = 1998;
        }
    }
}

// 11 to 17 shots.
void moderateShotsRules() {
    if (featShots < 18) {
        moderateShotsTrappedRules();
        if (featOppBack < 25 && featMyTrappedBefore == 1 && maxHitsOutsideHome == 0) moderateShotsOneTrappedRules();
    }
}

}  // namespace

void escapedBackWeightAndShots(SecondBranchLocals& L) {
    if (featShots < 11) {
        scoreTerm6 += 20;
        if (myEscapeChance < 25) L.backWeight = 10;
        if (maxHitsOutsideHome + featMyTrappedBefore == 1 && featMyBlotsInOppOuter < 2 &&
            myPrimeLength == maxPrimeLength && myBackOutsideBefore < oppBackOutsideBefore && minShotsHitOne > 10 &&
            featOppTrappedBefore > 1)
            L.backWeight = 5;
    }
    if (oppBackOutsideBefore > featMyBack && oppPrimeHigh > 5 && featShots < 20 && W(25) > -2) {
        if (raceLead > 12 && W(25) == 0) {
            if (featShots == minShotsReleasing) L.backWeight = 10;
            if (featShots < 10 && featMyTrappedBefore + minShotsReleasing == 1) L.backWeight = 30;
        }
        if (featMyBack > 11) L.backWeight = 10;
        if (featShots < 10 && myEnterChance - oppPrimeLength < 96) L.backWeight = 10;
    }
    scoreTerm6 += featMyBack * L.backWeight;
    if (myEnterChance < 75 || oppPrimeLength > 3 || raceLead > -10) {
        if (featShots < 11) {
            fewShotsRules();
        } else {
            moderateShotsRules();
        }
    }
}

}  // namespace corvell::backescape
