// Back-checker term, trapped-count block: the entry of the release group, the
// opening rules of its main arm (the reward for each checker freed), and the
// rules for a candidate that leaves exactly one checker trapped.
#include "engine/terms/backescape.h"

namespace corvell::backescape {

// The release group runs only while the opponent had at most one checker on
// his bar. Its main arm is for a weak opponent home board or anchors and blots
// of the mover's in it; the other arm otherwise.
ReleaseArm releaseGroupArm() {
    if (!(B(25) > -2)) return ReleaseArm::NotRun;
    if ((featOppAnchors < 3 && myEscapeChanceBefore < 42) || featMyBlotsInOppHomeBefore > 2 || featMyAnchors > 1 ||
        B(1) > 2)
        return ReleaseArm::Main;
    return ReleaseArm::Other;
}

namespace {

// One trapped checker left while some candidate gets its rearmost checker past
// the opponent's run.
void oneLeftSomeGetPast() {
    if (myEnterChance < 75 || myEscapeChance < 30) {
        if (featOppTrappedBefore == featOppTrapped) {
            if (featShots - minShotsReleasing > 10) {
                scoreTerm6 -= 200;
            } else {
                if (featMyAnchorsBefore + featMyTrappedBefore == 3 &&
                    (oppPrimeHigh > 6 || B(6) < -2 || featOppBack < 14)) {
                    scoreTerm6 -= 200;
                    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5)
                        scoreTerm6 += 50 * featOppTrappedBefore;
                    if (raceLead > 0 && maxMyBack < die2 + myBackBefore && featShots == 0 &&
                        oppBackOutsideBefore > myBackBefore + 3)
                        scoreTerm6 += 300;
                    if (minShotsAllReleased > 20) scoreTerm6 += 20;
                    if (featOppTrapped == 0 && featMyBackPastPrime < featOppBack && oppBlockersAheadBefore > 3)
                        scoreTerm6 -= 3000;
                }
            }
        }
    }
    if (myBackBefore > 3 && oppBackBefore < 14) scoreTerm6 -= 50;
}

// One trapped checker left, no candidate gets past the run, and some candidate
// holds an anchor while this one holds none: with nothing to hit, the escape
// chance and the race.
void anchorGivenUpNothingToHit() {
    if (myEscapeChance < 20) {
        if (oppBackBefore < myPrimeLowBefore && B(12) < 4) {
            if (oppPrimeHigh > maxMyBack + 6 && B(myBackBefore) > W(myBackBefore) &&
                featMyCheckersOutsideHomeBefore - featMyTrappedBefore - B(12) < 3)
                scoreTerm6 += 1000;
            if (featOutfieldPointsGainedAhead > 0) scoreTerm6 += 550;
        }
        if (featShots == 0 && oppBlockersAheadBefore < 2 && W(12) > B(12)) scoreTerm6 += 500;
        if (featMyAnchorsBefore + featMyTrappedBefore == 3 && oppBackBefore < 25 &&
            featMyCheckersOutsideHomeBefore > 5) {
            if (oppPrimeLength == 5 && featShots > minShots) scoreTerm6 -= 300;
            if (oppPrimeHigh < myBackBefore + 5 && B(13) == -2) scoreTerm6 -= 200;
        }
        if (featShots == 0) scoreTerm6 += 20;
    }
    if (raceLead < -10 && oppBackBefore < 18) {
        if (featShots > 10) scoreTerm6 -= 100;
        if (B(12) > 1 && myBackOutsideBefore < 12) scoreTerm6 -= 200;
    }
    if (B(oppPrimeLow - 1) > 1 && featOppBack < myPrimeLow) {
        scoreTerm6 -= 50;
        if (featHomePointsGained > 0) scoreTerm6 += 100;
        if (featMyAnchorsBefore > 1) scoreTerm6 -= 400;
        if (myBackBefore > 3 && W(13) > -2 && raceLead < 0) scoreTerm6 -= 200;
    }
    if (oppBackOutsideBefore == oppPrimeHigh && oppBackBefore < 25) scoreTerm6 -= 200;
    if (myBackOutsideBefore == myPrimeLowBefore && maxHomePointsGained < 1) {
        if (myEnterChance > 75) scoreTerm6 += 600;
        if (featMyBack < maxMyBack && featOppTrappedBefore > 1) scoreTerm6 -= 1000;
    }
}

// Two trapped at the start and opponent checkers trapped behind the mover's run.
void twoTrappedOppTrapped() {
    if (minShots > 10 && B(oppPrimeLow - 1) == 1) {
        if (oppPrimeLength > 3 && myEnterChance > 56) scoreTerm6 += 2500;
        if (oppPrimeLength == 5 && featShots < 18) scoreTerm6 += 500;
    }
    if (B(myBackOutsideBefore) == 1 && featMyBlotsInOppOuter == 0 && myEnterChance > 56 && oppPrimeLength < 4 &&
        (B(1) == 2 || featMyAnchorsBefore == 0))
        scoreTerm6 += 500;
    if (featMyPointsAbovePrime > 1 && myBackBefore > 2 && myBackOutsideBefore > 7) scoreTerm6 -= 130;
    if (maxHomePointsGained == 0) {
        if (myEnterChance > 56) {
            if (B(12) == 2) {
                if (W(13) == -2 && B(1) == featMyTrappedBefore) scoreTerm6 += 200;
                if (W(myBackBefore + 6) < -1) {
                    scoreTerm6 += 300;
                    if (oppPrimeHigh > myBackBefore + 5 && oppPrimeLength > 2) scoreTerm6 += 200;
                }
            }
            if (oppPrimeLength > 3 && B(25) < 0) scoreTerm6 += 50;
        }
        if (myBackOutsideBefore > myPrimeLowBefore - 5 && myPrimeLowBefore < oppBackBefore - 5 &&
            myEscapeChanceBefore < 33)
            scoreTerm6 += 400;
    }
    if (B(1) == 2 && featShots < 20 && oppBackOutsideBefore > oppPrimeHigh) {
        if (die1 + die2 == 10) {
            scoreTerm6 += 250;
            if (myBackOutsideBefore > 11 && B(12) < 3) scoreTerm6 += 500;
        }
        if (raceLead > 0 && maxHits == 0) scoreTerm6 += 100;
    }
}

// One trapped checker left, no candidate gets past the run, and some candidate
// holds an anchor while this one holds none.
void oneLeftAnchorGivenUp() {
    if (myBackBefore == oppPrimeLow - 1) {
        if (W(13) == -2 && oppBackOutsideBefore == 13 && myBackOutsideBefore < oppBackOutsideBefore &&
            featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1 &&
            (B(12) > 2 || (maxHitsOutsideHome == 0 && featShots > minShots)))
            scoreTerm6 -= 200;
        if (oppBackOutsideBefore < 12 && featMyPointsAbovePrimeBefore > 0 && oppBackOutsideBefore > 6)
            scoreTerm6 -= 200;
        if (featShots > minShots) scoreTerm6 -= 10;
    }
    scoreTerm6 += 50 * (featOppBlotsInOppHomeBefore - featOppBlotsInOppHome);
    if (maxHits == 0) {
        anchorGivenUpNothingToHit();
    } else {
        if (B(12) > 3) {
            if (maxHomeGainWithHomeHit > 0) scoreTerm6 -= 300;
            if (myEnterChance == 97 && B(1) > 1) scoreTerm6 += 150;
        }
    }
    if (hitTrapsFlag == 0 && featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter) scoreTerm6 += 100;
    // The shots and the race.
    if (featShots > 10 && minShots < 11) {
        if (oppPrimeHigh < myBackBefore + 6 && myBackOutsideBefore < myPrimeLowBefore && raceLead < -7 &&
            (B(13) != -2 || featOppTrappedBefore < 2))
            scoreTerm6 -= 200;
    } else {
        if (raceLead > 0) {
            if (featShots < 11) {
                if (featOppTrappedBefore > 2 && myEnterChance > 31 && oppBackOutsideBefore > 6 && B(0) == 0 &&
                    featMyTrappedBefore == 2 && B(7) < 1)
                    scoreTerm6 += 200 + 200 * featMyBlotsInOppHomeBefore;
                if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4) {
                    if (oppBackBefore < myPrimeLowBefore) scoreTerm6 += 100;
                    if (myBackOutsideBefore < 13 && oppBackBefore == 25) scoreTerm6 += 40 - 15 * featShots;
                }
                if (B(1) > 1) scoreTerm6 += 100;
            }
            if (oppPrimeHigh > featMyBack + 5) scoreTerm6 -= 100;
        }
    }
    if (featMyTrappedBefore == 2 && featOppTrappedBefore > 0) twoTrappedOppTrapped();
    // Other checkers outside and a poor escape chance.
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1 && myEscapeChance < 30) {
        if (W(25) == 0 && raceLead < -10 && myEnterChance < 75 && oppBackBefore > myPrimeHigh && W(13) > -1) {
            if (W(myBackBefore + 6) > -2) {
                scoreTerm6 -= 200;
                if (oppBackOutsideBefore > 11) scoreTerm6 -= 200;
            }
            if (myEnterChance == 31) scoreTerm6 -= 200;
        }
        if (featOppBackOutfield < 13 && featOppTrapped < 2) {
            scoreTerm6 -= 100;
            if (oppBackOutsideBefore < 7) scoreTerm6 -= 400;
        }
    }
}

// One trapped checker left, no candidate gets past the run, and no candidate
// holds an anchor or this one does.
void oneLeftAnchorNotGivenUp() {
    if (raceLead > -6 || featOppBack > myPrimeHigh) {
        if (featShots < 11 && maxHitsOutsideHome == 0) {
            if (raceLead > 0 || myEscapeChance < 32) {
                if (oppBackBefore < 25) {
                    scoreTerm6 += 150;
                    if (myEnterChance == 56) scoreTerm6 += 400 * featOppTrappedBefore;
                }
                scoreTerm6 += 200;
            }
            // A loss of 200 per point of the mover's run given up.
            if (myPrimeLength < myPrimeLengthBefore) scoreTerm6 += 200 * (myPrimeLength - myPrimeLengthBefore);
            if (oppPrimeLength > 4) scoreTerm6 += 1100;
            if (raceLead > 10 && featShots == minShotsLongestPrime && minShotsBestHomeGain > 10) scoreTerm6 += 500;
        }
        if (featOppTrapped > featOppTrappedBefore && minShots > 10) scoreTerm6 += 200;
        // Holds only when both are 0: the opponent had nobody on his bar and
        // no candidate hits outside the mover's home board.
        if (B(25) - maxHitsOutsideHome == 0 && W(7) < 2) {
            if (minMyBlotsInOppHomeHolding > 1) {
                if (myEscapeChance < 20 && myEnterChance == 56 && featMyBackPastPrime > featOppBackOutfield)
                    scoreTerm6 += 600;
                if (featMyBlotsInOppOuter < 2 && oppBackOutsideBefore > 12) {
                    scoreTerm6 += 150 - 50 * featMyBlotsInOppOuter;
                    if (oppPrimeLength > 3 && B(12) < 3) scoreTerm6 += 300;
                }
            }
            if (myEnterChance > 75 && W(7) > 0 && B(13) < -1 && featShots < minShotsReleasing + 5 &&
                myBackOutsideBefore == 12 && B(12) < 5 && maxPointValueGain == 0)
                scoreTerm6 += 400;
        }
    }
}

// Exactly one checker left trapped.
void oneTrappedLeft() {
    if (maxMyBack > oppPrimeLow) {
        oneLeftSomeGetPast();
    } else {
        if (maxMyAnchors > 0 && featMyAnchors == 0) {
            oneLeftAnchorGivenUp();
        } else {
            oneLeftAnchorNotGivenUp();
        }
        if (myEscapeChance < 20 && oppPrimeHigh > maxMyBack + 5) {
            if (oppBackOutsideBefore < 14 || featShots < 11) scoreTerm6 += 300 - 100 * featMyAnchorsBefore;
            if (featBlotsInDirectRange > 1 && featShots > 20) scoreTerm6 -= 200;
        }
        if (myBackOutsideBefore > 12 && featMyBlotsInOppHomeBefore > 1) scoreTerm6 += 30;
    }
    if (oppBackBefore < 25) {
        if (minShots > 10 && featShotsBefore == 0 && raceLead > 0 && myBackOutsideBefore > 11 &&
            (myBackBefore == 1 || featMyAnchorsBefore == 0)) {
            scoreTerm6 += 400;
            if (featMyBackPastPrime < featMyBack + 7) scoreTerm6 += 10;
        }
        if (featOppTrapped > featOppTrappedBefore && oppHomeHitFlag + myHomeBlots == 0) {
            scoreTerm6 += 100 * featMyBlotsInOppHomeBefore;
            if (myBackBefore < 3 && featOppTrappedBefore == 0) scoreTerm6 += 50;
        }
    }
}

}  // namespace

// The main arm's opening rules: each checker freed is worth 100 less the
// opponent's hitting rolls; then one trapped checker left.
void releaseOpeningAndOneTrapped() {
    scoreTerm6 += (featMyTrappedBefore - featMyTrapped) * (100 - featShots);
    if (myBackOutsideBefore > oppBackBefore && featOppBlotsInOppHome > 1) scoreTerm6 += 1000;
    if (myEnterChance == 31 && oppBlockersAheadBefore > 1 && myBackOutsideBefore < 13 &&
        (featMyTrapped == 1 || featShots > 10))
        scoreTerm6 -= (20 * featShots + 200 * featMyBlotsInOppHome);
    if (myBackBefore == oppPrimeLow - 1 && W(myBackBefore) > 1 && maxHits + featOppTrappedBefore == 0 &&
        myEnterChance < 75 && maxMyBack > myBackBefore)
        scoreTerm6 += 800;
    if (B(0) > 0 && featHits + featHomePointsGained > 1) scoreTerm6 += 50;
    if (featMyTrapped == 1) oneTrappedLeft();
}

}  // namespace corvell::backescape
