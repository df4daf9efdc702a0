// Race rule set: scores a candidate while the mover races home. Three ranking
// words (rolls that bear off everything, the bear-off weight, rolls that bring
// everything home, each with rule adjustments) are compared with the turn's best;
// only candidates reaching the best get a detailed score. A last block gives
// large levels to contact positions that are played as races.
#include <algorithm>

#include "engine/rules/rules.h"
#include "engine/terms/terms.h"

namespace corvell {

namespace {

void startRaceWords() {
    evalPath = EvalPathCode::Race;
    scoreTerm4 = 0;
    scoreTerm5 = 0;
    CountBearOffRolls();
    scoreTerm6 = W(19) - B(19);
}

// The candidate keeps contact: no race words at all.
bool contactAfterMove() {
    if (featMyBack < featOppBack) {
        scoreTerm1 = 0;
        scoreTerm2 = 0;
        scoreTerm3 = 0;
        scoreTerm4 = 0;
        scoreTerm5 = 0;
        scoreTerm6 = 0;
        return true;
    }
    return false;
}

// Bringing the last checkers home: the bear-in counts and bonuses for the last
// outside checkers coming close to home.
void bearInWords() {
    if (maxMyBack < 19 || (myBackBefore < 13 && featMyCheckersOutsideHomeBefore == 1)) {
        CountBearInRolls();
        scoreTerm4 = scoreTerm4 + featHomePointsGained + myPrimeHigh + myHomeBlots;
        if (featMyBack > 12 && featMyCheckersOutsideHome < 2 && myPrimeHighBefore < 24) {
            scoreTerm1 = scoreTerm1 + featMyBack + 4 * (featMyHomePoints + myHomeBlots) + 4 * offThisMove;
            if (featMyBack > 15) scoreTerm1 = scoreTerm1 + 1;
        }
        if (maxMyBack > 7) scoreTerm4 = scoreTerm4 + 30 * scoreTerm6;
    } else {
        if (oppBackBefore > 6) scoreTerm6 = -scoreTerm6;
    }
}

void checkersBroughtIn() {
    if (featMyCheckersOutsideHome < 5 && featMyBack > 6) {
        if (myBackBefore > 12)
            scoreTerm3 += 5 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
        if (featMyCheckersOutsideHomeBefore < 5) {
            if (featMyBack > 12) {
                scoreTerm3 += featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome;
                if (maxMyBack < 19) scoreTerm3 += W(19) - B(19);
                if (B(myBackBefore) < 2 && maxMyBack < 18) scoreTerm3 -= featOutfieldPointsGained;
            }
            scoreTerm3 += 1 - featHomeSpareChange;
        }
    }
    if (featHomePointsGained < 0) scoreTerm3 += 10 * featHomePointsGained;
    if (oppCheckers > 4) {
        if (featMyBack > 18 && CEIL(static_cast<ext>(myCheckers) / 4) <= CEIL(static_cast<ext>(oppCheckers) / 2))
            scoreTerm2 += 100;
        if (featMyBack > 12) {
            if (featMyCheckersOutsideHome < 3 && featMyCheckersOutsideHomeBefore > featMyCheckersOutsideHome) {
                if (featMyBack == maxMyBack && featMyCheckersOutsideHomeBefore > 1) scoreTerm2 += 10;
                if (featMyCheckersOutsideHomeBefore > 3) scoreTerm2 += 10;
            }
            if (featMyCheckersOutsideHome < 5) scoreTerm2 += 10;
        }
        if (scoreTerm2 + scoreTerm1 == 0 && scoreTerm6 < 2 && myBackBefore > 6)
            scoreTerm3 -= 2 * featMyPointsAbovePrime;
    }
    if (myBackBefore > 6 && maxMyBack < 13)
        scoreTerm2 = scoreTerm2 + scoreTerm6 - (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
    if (oppCheckers > 10 && (featMyBack < 13 || featMyCheckersOutsideHome > 1)) {
        scoreTerm2 = 0;
        if (featMyCheckersOutsideHomeBefore < 3) scoreTerm3 = 0;
    }
    if (oppCheckers == 15) scoreTerm1 += 100;
}

// Outside checkers brought in, and the checkers on point 19 while the rearmost
// checker is still far from home.
void outsideCheckersAndPointNineteen() {
    scoreTerm5 = scoreTerm5 + featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome;
    if (featMyBack < 13) {
        if (W(19) < B(19)) scoreTerm2 -= 10;
        scoreTerm5 = std::max<int>(scoreTerm6, 0);
        if (scoreTerm5 == 1 && B(19 - die1) < 1 && B(19 - die2) < 1) scoreTerm5 = 0;
    }
}

// Leaving the opponent's home board while he is close to finishing or while a
// gammon threatens.
void leavingOppHome() {
    word oppHomeLeavers = 0;
    word oppHomeSquares = 0;
    if ((featMyBack < 7 || myBackBefore < 7) && (oppBearOffRolls > 0 || myCheckers == 15)) {
        for (int p = 0; p <= 6; ++p) {
            if (W(p) > 0) {
                oppHomeLeavers -= W(p);
                oppHomeSquares += p * p;
            }
            if (B(p) > 0) oppHomeLeavers += B(p);
        }
        if (oppCheckers < 11 && myBackBefore > oppBackBefore && maxMyBack < 19) {
            scoreTerm1 += 1000 * oppHomeLeavers;
            if (oppCheckers > 4) scoreTerm1 += 1000 * scoreTerm6;
        }
        if (maxMyBack < 7) {
            scoreTerm1 = scoreTerm1 + 200 * oppHomeLeavers + 5 * oppHomeSquares + featMyBack;
            if (oppCheckers - featMyCheckersInOppHome > 4) scoreTerm1 += 60 * scoreTerm6;
        } else {
            if (myCheckers == 15 && featMyBack < 7 && oppBearOffRolls > 0) scoreTerm1 = -99;
        }
    }
}

void rulesBeforeComparison() {
    if (featMyBack < oppPrimeLow && 2 < oppCheckers && oppCheckers < 6 && featMyBackPastPrime < 20)
        candidateScore = 9999;
    if (myBackBefore < 13 && featMyCheckersOutsideHomeBefore == 1 && maxMyBack < 13)
        scoreTerm2 += 10 * (featMyBack - myBackBefore);
}

// The detailed score of a candidate whose ranking words reach the turn's best.
void finalRaceScore() {
    if (featMyCheckersOutsideHomeBefore < 5 && B(myPrimeLowBefore) > 2 && W(myPrimeHighBefore + 1) > 0)
        scoreTerm5 += 10;
    candidateScore = scoreTerm4 + 1000 + featMyBack - myBackBefore + featMyBlotsInOppOuter + 10 * scoreTerm6;
    if (featMyCheckersOutsideHomeBefore > featMyCheckersOutsideHome) candidateScore += 100 * scoreTerm5;
    if (myPrimeHigh < myPrimeHighBefore) candidateScore += featHomePointsGained;
    if (scoreTerm3 == 0) {
        for (int p = 19; p <= 24; ++p) candidateScore += W(p) * (24 - p);
    } else {
        if (featMyBack > featOppBack) {
            // The pips still needed to bring every checker to point 19.
            for (int p = featMyBack; p <= 18; ++p) scoreTerm6 -= W(p) * (19 - p);
        }
        candidateScore += 5 * scoreTerm4 + 10 * scoreTerm6;
    }
    if (featMyBack > 12) candidateScore += 2 * myHomeBlots + 3 * featMyHomePoints + 1;
}

void contactPenalty() {
    if (featMyBack < featOppBack) candidateScore -= 5000;
}

// The rearmost checker is still behind the opponent's run.
void behindOppRun() {
    if (myPrimeLow < 20) {
        if (W(24) < 2 && myPrimeHigh >= myPrimeHighBefore) {
            if (featMyCheckersOutsideHome > 1) {
                candidateScore += 5000;
                if (featMyCheckersOutsideHomeBefore > oppOutsideBefore + 2) candidateScore += 4000;
            }
        } else {
            candidateScore = candidateScore - 100 * featMyCheckersOutsideHome + 10 * featMyBackPastPrime;
        }
    }
    ScoreStructure();
    candidateScore += 6000 + scoreTerm5;
    if (myEscapeChance > 50 && myBackOutsideBefore < 18 && oppCheckers > 4)
        candidateScore = candidateScore + 2000 - 100 * featMyBack;
    if (myEnterChance < 97 && oppCheckers - myCheckers < 2) candidateScore += 1000;
    if (myCheckers < 15 && myBackOutsideBefore < 12) candidateScore += 5000;
}

// The rearmost checker has passed the run but not the opponent's rearmost checker.
void belowOppRearmost() {
    if (featShots < 11) {
        const bool holdBack = oppBackBefore < myBackBefore + 7 &&
                              featMyCheckersOutsideHomeBefore > oppOutsideBefore &&
                              featMyCheckersOutsideHomeBefore > 2 &&
                              (myPrimeHighBefore < 22 || raceLead < 0 || featMyCheckersOutsideHomeBefore > 4) &&
                              raceLead < 6 &&
                              (oppBackOutsideBefore > myBackBefore + 1 || featMyCheckersOutsideHomeBefore > 3);
        if (holdBack) {
            candidateScore = 1600 + myPrimeLength + featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome;
            if (featHomePointsGained < 0) {
                candidateScore -= 5;
                if (myPrimeHigh == 24) candidateScore -= 500;
            }
            if (featMyBack > 12) candidateScore += 50;
            if (raceLead > -1 && featMyCheckersOutsideHomeBefore < 6 && maxMyBack > 14) candidateScore -= 500;
        }
        if (myEscapeChance > 50 && featMyCheckersOutsideHomeBefore > 1 && oppBackBefore > featMyBack + 6)
            candidateScore = 5000;
        candidateScore = candidateScore + featHomePointsGained - featMyCheckersOutsideHome + featOppBack - featMyBack;
        if (raceLead > 0) candidateScore += 2 * featMyBack;
        candidateScore -= W(24);
    }
    if (raceLead < -8 && oppOutsideBefore < 3 && oppPrimeHigh < 5 && oppCheckers == 15 &&
        featMyCheckersOutsideHomeBefore > 1)
        candidateScore = candidateScore + 18010 - featMyBack;
}

// Contact positions handed over as races, while the mover trails in the race.
void contactLevels() {
    if (minMyBack < oppBackBefore && oppBearOffRolls < 11 && featEffectiveRaceLeadBefore < 0 &&
        (featEffectiveRaceLeadBefore < -8 || oppCheckers - myCheckers < 10)) {
        if (myEscapeChance > 18 || oppBackBefore < 7 || myBackOutsideBefore > 11) {
            if (featMyBack < oppPrimeLow) {
                behindOppRun();
            } else if (oppBackBefore > 6 && featMyBack < oppBackBefore) {
                belowOppRearmost();
            }
        } else {
            if (myBackBefore > oppPrimeHigh && raceLead < 0 && featMyBack < featOppBack && featShots == 0 &&
                featOppBack > featMyBack + 2)
                candidateScore = 1000 + 50 * featPointValueGain - featMyBack;
        }
        candidateScore = candidateScore - B(myPrimeHigh + 1) + W(myPrimeHigh + 1) - 1;
    }
}

}  // namespace

void ScoreRace() {
    startRaceWords();
    if (!contactAfterMove()) {
        bearInWords();
        checkersBroughtIn();
    }
    outsideCheckersAndPointNineteen();
    leavingOppHome();
    rulesBeforeComparison();
    if (scoreTerm1 == bestTerm1 && scoreTerm2 == bestTerm2 && scoreTerm3 == bestTerm3) finalRaceScore();
    contactPenalty();
    contactLevels();
}

}  // namespace corvell
