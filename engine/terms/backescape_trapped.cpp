// Back-checker term, second branch, third block: how the candidate changed the
// number of the mover's checkers trapped behind the opponent's run.
//
// A candidate that leaves the count as it was gets a few rules on big rolls,
// point 12 and the outfield. A candidate that changes it gets the rules on
// the opponent's outfield; when checkers stay trapped, the rules on a new
// point 7, on the shots, the release rules and the rules on the opponent's
// run and bar follow.
#include "engine/terms/backescape.h"

namespace corvell::backescape {

void trappedCountChange(SecondBranchLocals& L) {
    L.point7Bonus = 0;
    if (featMyTrapped == featMyTrappedBefore) {
        trappedCountUnchanged();
    } else {
        trappedCountChanged(L);
    }
}

// The number of trapped checkers unchanged (also none before and none after).
void trappedCountUnchanged() {
    // Three or more trapped.
    if (featMyTrappedBefore > 2) {
        if (die1 + die2 == 12) scoreTerm6 -= 300;
        if (B(25) == 0) {
            if (myEnterChance == 97 && myEscapeChance > 41) scoreTerm6 -= 50;
            if (minShotsReleasing > 10 && minShotsHitOne > 10 && featShots < 11 &&
                myPrimeLength - myPrimeLengthBefore > 1 && maxRaisedPrimeHigh == 0)
                scoreTerm6 += 100;
            if (B(7) > 1 && B(12) == 0) scoreTerm6 -= 100;
        }
    }
    // The mover's outside checkers below the opponent's outfield checkers.
    if (myBackOutsideBefore < oppBackOutsideBefore) {
        if (B(12) > 1 && B(13) < -1 && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 2)
            scoreTerm6 += 10 * (featOppBlotsInOppOuterBefore - featOppBlotsInOppOuter);
        if (featMyBackPastPrime > featOppBackOutfield) {
            if (oppBackBefore == 25 && featOppBlotsInMyOuter > 0) scoreTerm6 -= 50;
            if (maxHitsOutsideHome + featMyPointsAbovePrimeBefore + maxHomePointsGained == 0) scoreTerm6 += 10;
            if (B(myBackOutsideBefore) == 1 && featOppTrapped > featOppTrappedBefore &&
                featOppBackOutfield > myBackOutsideBefore)
                scoreTerm6 += 20;
            if (featOppBack < myBackOutsideBefore + 2 && B(featOppBack) == -1) scoreTerm6 += 50;
        }
        if (featMyHomePoints == 1 && featMyBackPastPrime == myPrimeLow) scoreTerm6 -= 50;
    }
}

// The number of trapped checkers changed.
void trappedCountChanged(SecondBranchLocals& L) {
    // The opponent's rearmost outfield checker low (below point 9).
    if (oppBackOutsideBefore < 9 && (oppBackOutsideBefore > 5 || myBackOutsideBefore > 12) &&
        (myBackOutsideBefore > 12 || featMyAnchors > 0 || myPrimeLengthBefore > 4 || featOppBackOutfield < 8)) {
        if (featMyTrapped == 0 && myEscapeChance < 30 && oppBackOutsideBefore > 6) {
            scoreTerm6 += 200;
            if (featShots < 20 && featMyCheckersOutsideHomeBefore < 7) scoreTerm6 += 300;
        }
        scoreTerm6 += 200 + 2 * (featMyPointsAbovePrime + featMyBlotsInOppOuter + featMyBlotsInMyOuter +
                                 featOutfieldPointsGainedAhead);
        if (oppBackBefore < 25 && B(6) > -2) scoreTerm6 -= 180;
        if (oppBackOutsideBefore == oppPrimeHigh && myEscapeChance > 20 && oppEscapeChance < 10 &&
            featMyAnchorsBefore + featMyBlotsInOppHomeBefore == 2 && featMyAnchors + featMyBlotsInOppHome < 2)
            scoreTerm6 -= 400;
        if (B(25) < -1) scoreTerm6 -= 100;
        if ((featMyTrappedBefore == 1 && myEscapeChance > 35) ||
            (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 6 && myBackOutsideBefore < myPrimeLowBefore)) {
            scoreTerm6 -= 200;
            if (featShots > 20) scoreTerm6 -= 50;
            if (myBackOutsideBefore == myPrimeLowBefore) scoreTerm6 += 100;
        }
    }
    // Many outfield blots.
    if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 2 && W(25) > -2 && raceLead > 0) {
        if (featBlotsInDirectRangeOutfield > 1 && featOppTrappedBefore < 2) scoreTerm6 -= 100;
        if (myEnterChance < 75 && featShots - minShotsTrapping > 6) scoreTerm6 -= 600;
    }
    if (featOppBack == 25 && oppPrimeLength == 5 && minShotsReleasing > 10 && featShots < 18 &&
        myBackOutsideBefore > 12 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4)
        scoreTerm6 += 1000;
    if (featMyTrapped > 0) stillTrapped(L);
}

// Checkers still trapped after the candidate. The release group runs only while
// the opponent had at most one checker on his bar: its main arm goes on to the
// group's closing rules past the other arm; without the group the rest of the
// rules follow at once.
void stillTrapped(SecondBranchLocals& L) {
    pointSevenMade(L);
    stillTrappedShotRules();
    const ReleaseArm arm = releaseGroupArm();
    if (arm == ReleaseArm::Main) {
        releaseOpeningAndOneTrapped();
        releaseByShotCount();
        releaseByOutcome(L);
    }
    if (arm == ReleaseArm::Other) otherReleaseArm();
    if (arm != ReleaseArm::NotRun) releaseGroupEnd();
    fivePointRunAndBarRules();
}

namespace {

// The point-7 bonus when the opponent has at most one checker on his bar after
// the candidate: its amount by the escape, the anchors and the dice; and a
// rearmost checker that started on point 5.
void pointSevenBonusAmount(SecondBranchLocals& L) {
    if (maxMyBack < 7 && myEscapeChance < 43 && (raceLead > 0 || featOppBack > myPrimeHigh)) {
        L.point7Bonus = 200;
        if (B(7) == 0 && featMyBlotsInOppHome - featMyBlotsInOppHomeBefore < 2)
            L.point7Bonus = 300 + 100 * featOppPointsInOppOuter;
        if (B(5) == 2) L.point7Bonus = 0;
        if (oppBackBefore == 25) {
            L.point7Bonus = ROUND(ext(L.point7Bonus) / 2);
            if (B(12) == 0 && featMyTrappedBefore - featMyTrapped > 1) L.point7Bonus += 350 - 50 * W(7);
        }
        if (myEnterChance == 97 && (featMyTrappedBefore < 3 || maxPointValueGain > 0)) L.point7Bonus = 50;
        if (minShots > 10) {
            L.point7Bonus = 500;
            if (myBackBefore < 2 && maxRaisedPrimeHigh == 0) L.point7Bonus = 1800;
        }
        if (B(1) > 1 && featMyTrappedBefore > featOppTrappedBefore) {
            if (featShots < 11) {
                L.point7Bonus = 1000;
                if (die1 != die2 && featMyAnchorsBefore - featMyAnchors < 2) L.point7Bonus = 2000;
            }
            if (W(7) > 2) L.point7Bonus += 200;
        }
        if (myEscapeChance < 20) {
            L.point7Bonus = 500;
            if (oppBackOutsideBefore > 12 && featShots < 11) L.point7Bonus = 800;
        }
        if (featMyTrappedBefore > 4) L.point7Bonus = 900;
    }
    // Nothing to hit outside the home board and the opponent's rearmost checker
    // below the mover's run: the anchors kept and the doublets.
    if (maxHitsOutsideHome == 0 && oppBackBefore < myPrimeLowBefore) {
        if (featMyBack == myBackBefore && die1 != die2) L.point7Bonus = 500;
        if (featMyBlotsInOppHomeBefore - featMyBlotsInOppHome > 1 && myEnterChance < 89) L.point7Bonus = 1400;
        if (featMyAnchorsBefore - featMyAnchors < 2 && myPrimeLow < 20) {
            if (W(1) > 0 && featOppTrappedBefore == 0) L.point7Bonus = 1800;
            if (die1 == die2 && die1 > 2 && die1 < 6) {
                L.point7Bonus = 1000;
                if (die1 < 5) L.point7Bonus = 2000;
            }
            if (featMyAnchors > 0 && featMyAnchorsBefore > 1) {
                L.point7Bonus = 1000;
                if (featMyTrappedBefore - featMyTrapped > 2) L.point7Bonus = 2000;
            }
            // Two anchors kept: the whole term so far is halved.
            if (featMyAnchors > 1) {
                L.point7Bonus = 200;
                scoreTerm6 = ROUND_SCORE(ext(static_cast<int>(scoreTerm6)) / 2);
            }
        } else {
            if (featMyAnchorsBefore > 1 && featShots < 11 && maxMyBack > oppPrimeHigh) L.point7Bonus = 1000;
        }
    }
    if (myBackBefore == 5) scoreTerm6 -= 150;
}

}  // namespace

// The candidate makes the mover's point 7 while checkers stay trapped.
void pointSevenMade(SecondBranchLocals& L) {
    if (W(7) > 1 && B(7) < 2) {
        if (featOppBackOutfield > 12) {
            if (die2 > die1 || featOppPointsInOppOuter + featOppBlotsInOppOuter > 0) {
                if (featMyAnchors > 0 && featOppBackOutfield > featMyBack + 6) {
                    L.point7Bonus = 100;
                    if (W(1) > 1) scoreTerm6 += 50;
                }
                if (W(25) > -2) {
                    pointSevenBonusAmount(L);
                } else {
                    L.point7Bonus = -50;
                }
                // Small doublets.
                if (die1 == die2 && die1 < 5) {
                    if (featOppTrappedBefore > 0 && featMyCheckersOutsideHome - featMyTrapped < 4) L.point7Bonus = -100;
                    if (featOppPointsInOppOuter == 0 || W(die1 + 7) < -1) L.point7Bonus = -50;
                }
                if (featOppBack < 19 && maxHitsOutsideHome == 0) scoreTerm6 += 100;
                scoreTerm6 += L.point7Bonus + 50;
            } else {
                if (oppBlockersAheadBefore < 2 && scoreTerm6 < 200) scoreTerm6 = 200;
            }
        }
        if (myEscapeChance < 20) scoreTerm6 += 50;
        if (oppBackOutsideBefore > myBackOutsideBefore && myBackOutsideBefore > 11 && maxPointValueGain < 1)
            scoreTerm6 += 50;
    }
}

// Many shots left while checkers stay trapped.
void stillTrappedShotRules() {
    if (featShots > 20) {
        if (minShots > 20) {
            if (maxPointValueGain < 1 && featShots < 25 && featBlotsInDirectRangeOutfield < 3) scoreTerm6 += 800;
        } else {
            if (featMyAnchorsBefore + featMyBlotsInOppHomeBefore > 1 && featMyAnchors + featMyBlotsInOppHome < 2) {
                if (featMyTrappedBefore > 3) scoreTerm6 -= 50;
                if (featBlotsInDirectRange > 1 && featOppBack < 25) scoreTerm6 -= 60;
            }
        }
        if (featMyTrapped == 1) scoreTerm6 -= 10 * (featShots - 20);
        if (featShots - minShots > 20 && featBlotsInDirectRangeOutfield > 1) scoreTerm6 -= 50;
    }
}

}  // namespace corvell::backescape
