// Middle-game combiner, the branch for an opponent still in the mover's home board
// (or on the bar) with the mover's rearmost checker above the opponent's run. The
// branch forms a follow-up term, sums the terms, and then scores by the fewest shots
// any candidate of the turn leaves: a block for turns where every play leaves more
// than 10 shots, one for turns with a safe play, one for the turns in between, and
// a tail that the last two share (last checkers outside home, the rearmost point, a
// trapped opponent checker, opponent blots in the home board).
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rules/combine.h"
#include "engine/rules/combine_branch3_locals.h"

namespace corvell::combine {

namespace {

using detail::Branch3Locals;

// The follow-up term (18, or the adjusted count of good follow-up rolls), the
// back-checker term tamed when the rearmost checker stood on the run's low point,
// and the sum of the terms.
void startWithFollowUpTerm() {
    evalPath = 3;
    scoreTerm1 = 18;
    if (featShots < 11 || minShots > 10) {
        CountFollowUpRolls();
        scoreTerm1 = featFollowUpRolls;
        if (featShots > 10) scoreTerm1 -= featShots;
        if (featHomePointsGained < 0 && minShotsBestHomeGain == 0) scoreTerm1 -= 4;
        if (featHomePointsGained == maxHomePointsGained && featMyBack >= myPrimeLowBefore && W(featMyBack) != 3) scoreTerm1 += 5;
        if (featOppAnchors > 1) scoreTerm1 += 2 * featCoverRolls;
    }
    if (myBackBefore == myPrimeLowBefore) scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 10);
    candidateScore = scoreTerm2 + scoreTerm1 + scoreTerm3 + scoreTerm5 + scoreTerm6;
    if (myEnterChance == 31 && myHomeBlots == 1) candidateScore -= 10 * (featMyBlotsInOppOuter + featMyBlotsInMyOuter);
}

// Every play leaves many shots: the least exposed plays with few outer blots get a
// bonus, plays with several outer blots lose.
void highShotSafety(Branch3Locals& local) {
    if (featShots < minShots + 6) {
        if (myBackBefore < 14 && featMyHomePoints > 1 && (minShotsHitOne > minShots + 2 || featHits > 0)) {
            if (featShots < minShots + 2 && (featShotsBefore > 10 || myBackOutsideBefore < 13)) local.bonusFlag = 1;
            if (featMyBlotsInOppOuter + myHomeBlots + featMyBlotsInMyOuter < 3 && featOutfieldPointsGained > -1) local.bonusFlag = 1;
            if (local.bonusFlag == 1 || (myBackBefore < oppBackOutsideBefore && featMyBack > featOppBackOutfield)) {
                candidateScore += 1000 - 80 * (featMyBlotsInMyOuter + featMyBlotsInOppOuter);
                if (minShots > 19) candidateScore += 10000;
            }
        }
    } else {
        if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1) candidateScore -= 2000;
    }
}

// Every play leaves many shots: an opponent checker on the bar (blitz, keeping the
// run, home points) or not (the run's low point left with a blot, a race behind).
void highShotOpponentBar() {
    if (featOppBack == 25) {
        if (W(25) < -1) candidateScore += 10 * featBlitzBuilders;
        if (maxPrimeLength < myPrimeLengthBefore) candidateScore += 200;
        if (myPrimeLengthBefore > 4 && myPrimeLowBefore < oppBackBefore - 5 && myEscapeChance < 20 && oppBackOutsideBefore == 6) {
            if (myBackBefore < myPrimeLowBefore) {
                candidateScore -= 1500;
            } else if (myPrimeLength == maxPrimeLength && myPrimeLength > 4 && minShotsLongestPrime > 10 && oppBackOutsideBefore < 7 &&
                       featShots == minShotsHitOne &&
                       (myEscapeChance > 30 || (B(oppBackOutsideBefore) > -3 && B(oppBackOutsideBefore - 1) > -3))) {
                candidateScore += 6000 - scoreTerm5;
            }
        }
        candidateScore += 200 * featHomePointsGained;
    } else {
        if (myBackBefore == myPrimeLowBefore && W(myPrimeLowBefore) == 1 && featHomePointsGained == 0 && featOppAnchors + featMyHomePoints < 6) {
            candidateScore -= 5000;
        }
        if (oppOutsideBefore < 3 && raceLead < 0 && featOppBack < 24) candidateScore -= 1000;
    }
}

// Turns in which every candidate leaves more than 10 shots.
void scoreHighShotTurn(Branch3Locals& local) {
    if (featOppBack - myBackBefore > 6) {
        highShotSafety(local);
        highShotOpponentBar();
    } else {
        if (featMyCheckersOutsideHome < 2 && featShots == minShots) candidateScore += 3000;
        candidateScore -= 40 * featShots;
        if (minShots == minShotsHitOne) candidateScore -= 500;
    }
    if (minShots < 20 && featBlotsBelowOppBack > 1) candidateScore -= 200;
}

// Turns whose safest play leaves 1 to 10 shots: a candidate within that range.
void fewShotsInShotTurn() {
    if (featHits > 0 && (raceLead < -10 || myBackBefore > 12)) candidateScore += 1000;
    if (myBackBefore > oppBackOutsideBefore) {
        if (oppOutsideBefore > 1 && featMyPointsAbovePrimeBefore > featMyPointsAbovePrime && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 2) {
            candidateScore += 200;
        }
    } else if (featMyBack > oppBackOutsideBefore) {
        if (featHomePointsGained > 0 && B(oppBackOutsideBefore) < -1) candidateScore += 50 * maxPointValueGain;
        if (myPrimeHighBefore < 19) candidateScore += 2000;
    }
    candidateScore += 5 * (featMyBack - myBackBefore) - 10 * featMyBlotsInOppOuter;
    if (myEscapeChanceBefore > 50) candidateScore += 20 * featMyBlotsInOppOuter;
    if (featShots < 3) {
        candidateScore += featCoverRolls;
        if (raceLead < 0) candidateScore += 2 * featCoverRolls;
    }
}

// Turns whose safest play leaves 1 to 10 shots: a candidate leaving 11 or more.
void manyShotsInShotTurn() {
    if ((myPrimeLength < 5 || oppPrimeLength > 2 || myEnterChance < 56) && (myEscapeChance < 20 || myPrimeHigh < maxRaisedPrimeHigh || featHits == 0)) {
        if (W(25) > -2) {
            if (minShots < 6) {
                if (myPrimeLow > oppBackBefore - 6 && raceLead > 0 && (oppOutsideBefore > 1 || myBackBefore < 12)) candidateScore -= 1600;
                candidateScore -= 400;
                if (oppBackBefore == 25 && myEnterChance < 56) candidateScore -= 2500;
            } else if (myBackBefore > oppBackOutsideBefore) {
                candidateScore -= 200;
                if (featMyHomePoints < 4) candidateScore -= 1000;
            }
            if (maxHits == 0 && oppBackBefore < maxMyBack + 6) candidateScore -= 3000;
        }
        if (oppBackBefore == 25 && myEscapeChance < 30 && featHits + featHomePointsGained == 0) candidateScore -= 2000;
    }
    candidateScore -= 100;
    if (featShots > 18 && oppOutsideBefore > 1) candidateScore -= 1000;
}

// Turns in which the safest play leaves 1 to 10 shots.
void scoreShotTurn() {
    if (featShots < 11) {
        fewShotsInShotTurn();
    } else {
        manyShotsInShotTurn();
    }
}

// The rearmost checker high up: the opponent holding the point above the mover's
// run, with the mover's last two checkers outside home.
void lastCheckersBelowOppPoint() {
    if (B(myPrimeHighBefore + 1) < -1) {
        if (W(featOppBack) < -1 && B(18) < 2) {
            if (W(featOppBack - 6) == 2 || W(featOppBack - 6) == featMyCheckersOutsideHome) {
                if (myBackBefore > 13 && myBackBefore > oppBackOutsideBefore && featMyCheckersOutsideHomeBefore > 3 && myBackBefore < featOppBack - 6 &&
                    featMyBack < 17 && (featOutfieldPointsGainedAhead < 1 || B(featOppBack - 6) < 2)) {
                    candidateScore = scoreTerm2 + scoreTerm1 + scoreTerm3 + scoreTerm5 + scoreTerm6 - 2500;
                    if (featMyCheckersOutsideHomeBefore > 5 || W(featMyBack) > 2) candidateScore += 1000;
                }
                if (featMyCheckersOutsideHomeBefore == 2 && myBackBefore < 16 && oppBackBefore < 25 &&
                    featMyCheckersOutsideHome == featMyCheckersOutsideHomeBefore && myBackBefore > oppBackOutsideBefore &&
                    (minShotsLongestPrime > 0 || myBackBefore < oppBackBefore - 6)) {
                    CountFollowUpRolls();
                    if (featFollowUpRolls < 25) candidateScore = scoreTerm5 - 8000;
                    if (featOppBack < myPrimeLow) candidateScore = ROUND_SCORE(static_cast<ext>(candidateScore) - F(0.8f) * scoreTerm5);
                }
            }
            if (maxHitsOutsideHome > 0 && featOppAnchors < 2) candidateScore += 800;
        } else {
            if (B(myBackBefore) == 1 && B(myPrimeHighBefore - 5) == 2 && W(myPrimeHighBefore - 5) == 0 && maxPrimeLength <= myPrimeLengthBefore) {
                candidateScore += 300;
            }
        }
    }
}

// The rearmost point lightened by a candidate with few shots.
void rearmostPointLightened() {
    if (B(myBackBefore) > W(myBackBefore)) {
        if (featShots < 7) {
            if (B(myBackBefore) == 2) {
                if (featMyBack == myPrimeLow && featOppTrappedBefore + B(oppBackBefore) == 0) candidateScore += 5 * raceLead;
                if (B(myBackBefore + 6) < -1 && myBackBefore < myPrimeLowBefore) candidateScore += 100 * featHits + 200 * featHomePointsGained;
            }
            if (oppBackBefore == 25) {
                if (maxRaisedPrimeLength == 0 && featMyBack > featOppBackOutfield) {
                    if (myPrimeLowBefore == 18 && featMyBack >= myPrimeLowBefore && oppEscapeChanceBefore > 6 &&
                        (featMyHomePointsBefore > 4 || maxHomePointsGained == 0) && featOppAnchors + featOppBlotsInMyHome < 2) {
                        candidateScore += 500 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome) + 6000 + featCoverRolls - scoreTerm5;
                    }
                    if (B(myBackBefore) > 1 && featMyCheckersOutsideHomeBefore > 2 && myBackBefore < myPrimeLowBefore) {
                        candidateScore += 5 * featMyBack + 100;
                        if (myBackBefore < myPrimeLowBefore - 2) candidateScore += 100;
                    }
                    if (featMyCheckersOutsideHomeBefore < 3) candidateScore += 10;
                }
                if (featOppAnchors + featMyHomePoints == 6 && featMyBlotsInMyOuterBefore < 3) candidateScore += maxScoreTerm5 - scoreTerm5;
            }
        }
        candidateScore += 2;
    }
    if (featMyCheckersOutsideHomeBefore < 3 && featFollowUpRolls == maxFollowUpRollsSafest && featMyBack > 16) candidateScore += 100;
}

// One checker left outside the home board.
void lastCheckerOutside() {
    if (myPrimeLow < featMyBack + 6) {
        if (featShots == minShots && featFollowUpRolls == maxFollowUpRollsSafest) candidateScore += 110;
        if (featMyCheckersOutsideHomeBefore > 1 && featOppBack < featMyBack + 6 && myBackBefore < 17) candidateScore += 1000;
    }
    if (minShotsHitOne > 10 && maxMyBack < myPrimeLowBefore && oppEscapeChance > 6) {
        if (myEscapeChance > 45 && myEnterChance > 56) candidateScore += 10 * featMyBack + 2000 * featOppAnchors;
        if (myPrimeHighBefore < 24 || featMyCheckersOutsideHomeBefore != 3) {
            candidateScore += 3 * featMyBack + 10 * (11 - featShots);
            if (featMyCheckersOutsideHomeBefore > 2) candidateScore += 100;
        }
    }
    if (maxHitsOutsideHome + oppBackBefore < 25) {
        if (maxMyBack == 18 && featMyCheckersOutsideHomeBefore < 4 && B(24) < -1 && oppBackOutsideBefore > 6) candidateScore += 3000;
        if (maxMyBack < oppBackOutsideBefore) candidateScore += 500;
    }
}

// A single trapped opponent checker: heavy points on the run cost, a long run and
// new home points gain.
void singleTrappedOpponent() {
    int p = myPrimeHigh;
    do {
        if (W(p) > 4) candidateScore -= 15;
        if (W(p) > 3) candidateScore -= 5;
        --p;
    } while (p >= 16);
    candidateScore -= 20 * myHomeBlots;
    if (featShots < 8) {
        if (raceLead < -7 && myPrimeLow < featOppBack - 5 && featPointValueGain > -1) candidateScore += 300;
        if (myPrimeLength == maxPrimeLength && myPrimeLengthBefore < 5) candidateScore += 200 * featHomePointsGained;
    }
    if (myPrimeLow < oppBackBefore - 5 && myPrimeLength > 4) candidateScore += 1200;
}

// The tail shared by every candidate of a turn whose safest play leaves at most
// 10 shots.
void sharedTail(const Branch3Locals& local) {
    if (myBackBefore > 12) {
        lastCheckersBelowOppPoint();
        if (maxMyBack < 18 || featShots == minShots) rearmostPointLightened();
        if (featMyCheckersOutsideHome == 1) lastCheckerOutside();
    }
    if (featMyCheckersOutsideHomeBefore == 2 && featMyPointsAbovePrime < featMyPointsAbovePrimeBefore && myBackBefore < oppBackOutsideBefore - 1) {
        candidateScore += 500 + local.shotPenalty;
    }
    if (featMyCheckersOutsideHome == 1 && featOppBack == 25 && featMyBack > 11 && featMyBlotsInMyOuterBefore + featMyCheckersOutsideHomeBefore == 2) {
        candidateScore += 100;
    }
    if (featOppTrappedBefore == 1 && raceLead < 10 && maxHitsOutsideHome == 0 && myEscapeChance > 10) singleTrappedOpponent();
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) {
        if (featOppTrapped - 2 * featOppAnchors > 1 && featOppAnchors > 0 && B(myPrimeHighBefore + 1) == -1 && featOppAnchors + featMyHomePoints == 5 &&
            oppPrimeLength < 4 && myEnterChance > 56) {
            candidateScore += 3000;
        }
        if (oppOutsideBefore < 3 && raceLead < 0 && myBackBefore > oppBackOutsideBefore && oppBackBefore < 21) candidateScore += 2400;
    }
    if (featShots == minShots || (featMyBack > 12 && featShots < 3)) {
        if (featMyBack > 12 || B(myBackBefore) > W(myBackBefore)) candidateScore += 10;
        if (myPrimeLength > 4 && featMyCheckersOutsideHomeBefore > 2) candidateScore += featCoverRolls;
    }
    if (featShots > minShots && featMyHomePointsBefore == 5 && featOutfieldPointsGained > 0) candidateScore -= 20;
}

}  // namespace

void branch3() {
    Branch3Locals local;
    startWithFollowUpTerm();
    if (minShots > 10) {
        scoreHighShotTurn(local);
        return;
    }
    if (minShots == 0) {
        detail::scoreSafePlayTurn(local);
    } else {
        scoreShotTurn();
    }
    sharedTail(local);
}

}  // namespace corvell::combine
