// Closed-board rule set: the mover's run reached his 24 point at the start of the
// turn and a full six-point prime is within reach. It builds a new score vector:
// scoreTerm1 the closed-board value (prime kept, trapped checkers freed, blots
// hit, the grades of the next rolls), scoreTerm2 the opponent blots between the
// mover's rearmost checker and point 18, scoreTerm3 the checkers hit, scoreTerm4
// the spares on the home points 19..23. Only a candidate whose scoreTerm1 equals
// the turn's best first word gets a candidateScore here; every other one keeps
// the candidateScore it came with, so the choice ranks by scoreTerm1 first.
#include "engine/engine.h"
#include "engine/rules/rules.h"

namespace corvell {

namespace {

void startScoreVector() {
    evalPath = EvalPathCode::ClosedBoard;
    scoreTerm1 = myPrimeLength + 100;
    scoreTerm2 = 0;
    scoreTerm3 = featHits;
    scoreTerm4 = 0;
    scoreTerm5 = 0;
}

// The run still reaches 24 and the opponent's run lies within six points of the
// mover's rearmost checker: the closed-board value proper, from the grades of
// the mover's next rolls and the checkers freed and hit.
void closedBoardValue() {
    if (oppPrimeHigh < featMyBack + 6 && myPrimeHigh == 24) {
        if (W(featMyBack) < 2 || featMyBack == oppPrimeLow - 1 || oppPrimeHigh < featMyBack + 2 ||
            oppPrimeLength == 5) {
            if (myPrimeLength > 5 || (raceLead > 0 && myBackBefore > 12)) {
                scoreTerm1 = -100 * myHomeBlots;
                RateClosedBoardRolls();
                if (myBackOutsideBefore > 12) scoreTerm1 += 20 * (featMyTrappedBefore - featMyTrapped);
            }
            scoreTerm1 += 60 * (featOppBlotsInOppHomeBefore - featOppBlotsInOppHome);
            if (featMyTrappedBefore > 1 && featMyAnchors + featMyAnchorsBefore == 0 &&
                W(myBackBefore) == B(myBackBefore) && maxMyBack > myBackBefore)
                scoreTerm1 = featMyBack;
            if (featMyTrapped == 0 && featOppTrappedBefore > 1) scoreTerm1 += 20;
            if (maxMyBack < oppPrimeLow) scoreTerm1 += 40 * (featMyTrappedBefore - featMyTrapped);
            if (W(24) > 3) {
                scoreTerm1 -= 75;
                if (myBackBefore > oppBackOutsideBefore) scoreTerm1 -= 75;
            }
            if (featMyCheckersOutsideHomeBefore > 2 && featMyBack > myBackBefore &&
                featMyPointsAbovePrimeBefore + featMyTrappedBefore == 0 && B(featMyBack) < 1 && W(18) > 0)
                scoreTerm1 += 20;
            if (myBackBefore == maxMyBack || featMyBack > oppPrimeHigh) scoreTerm1 += 50 * featHits;
        }
        if (W(featMyBack) + W(myPrimeLow) == 5 && featMyBack > myPrimeLow - 6) scoreTerm1 -= 5;
    }
}

// The mover's own checkers stuck behind the opponent's run.
void moversTrappedCheckers() {
    if (featMyBack == 1 && myEnterChance < 75) scoreTerm1 -= 5;
    if (myEscapeChance < 19) {
        if (featHomePointsGained > -1 && featMyBack < oppPrimeHigh) {
            if (oppPrimeLength > 3 && featMyHomePointsBefore < 6) scoreTerm1 -= 400 * featMyTrapped;
            if (maxMyBack < oppPrimeLow && scoreTerm6 > -1) {
                scoreTerm1 += scoreTerm6;
                scoreTerm1 -= W(featMyBack);
                if (oppPrimeHigh < featMyBack + 6) scoreTerm1 += 100 * featMyBack;
                if (featMyBack == oppPrimeLow - 1 && W(25) < -1) scoreTerm1 += 500;
            }
        }
        scoreTerm1 -= 100 * myHomeBlots;
    }
}

// Hits, the last checker outside, and the race near the end of the game.
void hitsAndTheLastCheckers() {
    scoreTerm1 += 5 * featHits;
    if (W(25) > -4 && myEscapeChance > 40) scoreTerm1 += 15 * featHits;
    if (featMyCheckersOutsideHomeBefore == 1 && featMyBack < 14) {
        if (myBackBefore > 6 && W(19) == 3) scoreTerm1 -= 10;
        if (oppPrimeHigh < 4) scoreTerm1 -= 100;
    }
    if (featOppBack < myPrimeLowBefore && featShots > 10 && raceLead < 0) scoreTerm1 -= 1000;
    if (oppCheckers < 8 && featMyHomePoints > 4 && maxHits == 0) {
        if (myBackBefore > oppBackOutsideBefore && maxMyBack > 18) scoreTerm1 = 200 * (myPrimeHigh - 18);
        scoreTerm1 += 100 * offThisMove;
        if (featOppBlotsInOppHome > 0) scoreTerm1 += 500 * offThisMove;
    }
    scoreTerm1 += featHomePointsGained;
}

// A six-point run kept from the start of the turn.
void runKeptFromTheStart() {
    if (myPrimeLengthBefore > 5) {
        if (maxMyBack < oppPrimeLow && oppBackOutsideBefore > oppPrimeHigh && oppPrimeHigh > 5)
            scoreTerm1 += 50 * (featMyTrappedBefore - featMyTrapped + featMyBlotsInOppHome);
        if (B(25) > -2 || featMyCheckersOutsideHomeBefore > 1) {
            scoreTerm1 += 100;
            if (maxMyBack < 19) scoreTerm1 += 200;
        }
        if (oppBackOutsideBefore < 5) scoreTerm1 += 25;
    }
}

// The run ended on 24 at the start: the mover's rearmost checkers coming round.
void runEndedOnTheTopPoint() {
    if (myPrimeLengthBefore < 6 || myBackBefore < 7) {
        if (maxMyBack < oppPrimeLow) {
            if (maxTrappedReleased == featMyTrappedBefore - featMyTrapped &&
                featMyCheckersOutsideHome - featMyTrapped == 1 && featMyBackPastPrime > myBackOutsideBefore)
                scoreTerm1 += featMyBackPastPrime - myBackOutsideBefore;
        } else {
            if (B(24) + B(23) + B(22) < W(23) + W(24) + W(22)) scoreTerm1 -= 25;
            if (featMyBackPastPrime > 18 && featMyBack < 19) scoreTerm1 = 0;
        }
    }
    if (featMyBack > 6) {
        if (featHits > 0 || myBackBefore > 6) {
            scoreTerm1 += 25;
            if (W(13) < -1) scoreTerm1 += 2 * featMyBack;
            if (myBackBefore > oppBackOutsideBefore && maxMyBack < 13) scoreTerm1 += 25 * W(20) + W(19);
        }
        if (myBackBefore < 6) scoreTerm1 += 1;
    }
    if (W(25) > -2 && myCheckers - oppCheckers > 4 && myBackBefore > oppBackOutsideBefore && featMyBack == maxMyBack)
        scoreTerm1 += 100;
}

// The run did not end on 24 at the start: checkers piled on 24.
void runEndedBelowTheTopPoint() {
    if (W(24) > 2) {
        scoreTerm1 -= 5;
        if (featMyCheckersOutsideHome == 1 && featMyBack < 12 && B(24) < 3) scoreTerm1 -= 50;
    }
}

// Opponent blots on the way from the mover's rearmost checker up to point 18.
void opponentBlotsOnTheWay() {
    for (int p = featMyBack; p <= 18; ++p) {
        if (W(p) == -1) {
            scoreTerm2 += 30;
            if ((featMyCheckersOutsideHomeBefore > 1 || oppCheckers < 15) && p - featMyBack < 7)
                scoreTerm2 += p - featMyBack;
            if (oppBackOutsideBefore - myBackBefore < 7 && myEscapeChance > 60 &&
                maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore)
                scoreTerm1 += 10 * (p - featMyBack);
        } else {
            if (B(p) == -1 && featAttackersOnOppBlots > 0 && B(featMyBack) < 1) scoreTerm1 += 100;
        }
    }
}

// The attack on the opponent's blots while the plan is to attack.
void attack() {
    scoreTerm1 += 10 * scoreTerm3;
    if (maxMyBack >= oppBackOutsideBefore || featMyBack == maxMyBack) scoreTerm1 += 50 * scoreTerm3;
    if (featMyBack < featOppBackOutfield) {
        opponentBlotsOnTheWay();
        if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore)
            scoreTerm1 += 25 * featAttackersOnOppBlots;
        if (myEscapeChance > 30 || featMyBack > oppPrimeHigh) {
            word attackWeight = 25;
            if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore) attackWeight = 150;
            if (oppCheckers < 15 || maxMyBack < 19) scoreTerm1 += featAttackersOnOppBlots * attackWeight;
            if (featMyCheckersOutsideHomeBefore > 2 || featMyBack > 12)
                scoreTerm1 += 50 * (featOppTrapped - featOppTrappedBefore);
        }
    }
    if (featMyBack > featOppBackOutfield && maxMyBack < 19) scoreTerm1 += 100 * featHits;
}

// A full prime made by the candidate.
void sixPointRun() {
    if (myPrimeLength > 5) {
        if (featMyAnchorsBefore > 0 && B(myBackBefore) > W(myBackBefore)) scoreTerm1 += 10;
        runKeptFromTheStart();
        if (myEscapeChance < 30 && oppPrimeLength > 2) scoreTerm1 += 100 * (featMyTrappedBefore - featMyTrapped);
        if (myPrimeHighBefore == 24) {
            runEndedOnTheTopPoint();
        } else {
            runEndedBelowTheTopPoint();
        }
        if (featMyBack > 12 && featMyCheckersOutsideHomeBefore == 1) scoreTerm2 = 2;
        if (planFlag > 0) attack();
        if (oppBackBefore < myPrimeLowBefore && featOppBack == 25) scoreTerm1 += 9999;
    }
}

// --- The candidate score, for the candidates that reach the turn's best scoreTerm1

void startLevel() {
    candidateScore = 4000;
    if (myPrimeLengthBefore < 6) {
        candidateScore = 8000;
        if (oppBackOutsideBefore < 6 || oppCheckers < 15) candidateScore = 5000;
    }
    if (scoreTerm1 > 899) {
        candidateScore += 10 * scoreTerm2;
        candidateScore += 500 * scoreTerm3;
    }
    if (W(25) > -5) candidateScore += 20 * featHits;
}

// Spares on the home points 19..23 (scoreTerm4), and the mover's checkers in the
// opponent's home board that the opponent's run no longer blocks.
void homeSpares() {
    static constexpr int kSpareWeight[5] = {15, 10, 6, 3, 1};  // points 19 .. 23
    for (int p = 19; p <= 23; ++p) {
        if (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome < 2 && W(p) > 2)
            scoreTerm4 += (W(p) - 2) * kSpareWeight[p - 19];
        if (myEscapeChance < 20 && myBackBefore < oppPrimeHigh) {
            if (W(p - 17) > 0 && oppPrimeHigh < p - 11) candidateScore += 100 * W(p - 17) * (p - 18);
            candidateScore += 100 * (featMyTrappedBefore - featMyTrapped);
        }
    }
    candidateScore += scoreTerm4;
    if (W(19) > 2 && W(20) > 2) candidateScore += 3;
}

// No opponent blot to attack: the opponent's points passed, the rearmost
// checker's progress and the bear-in.
void nothingToAttack() {
    for (int p = myBackBefore; p <= featMyBack; ++p) {
        if (W(p) < -1) candidateScore += 100;
    }
    candidateScore += featMyBack - W(featMyBack);
    if (featMyBack > oppPrimeHigh) candidateScore += 50 - 5 * featMyPointsAbovePrime;
    if (featMyBack > 13 && W(19) + featMyCheckersOutsideHome != 5) candidateScore += 100;
    if (myCheckers - oppCheckers > 8) candidateScore += 5 * (W(20) - 2) + 10 * (W(19) - 2);
    if (scoreTerm1 == 900 && featMyBack > 18) candidateScore += 100;
}

void bestAttackWord() {
    if (scoreTerm2 == bestTerm2) {
        if (scoreTerm2 == 0) nothingToAttack();
        CountFollowUpRolls();
        if (featFollowUpRolls == maxFollowUpRollsSafest) candidateScore += 100;
    }
}

// The rearmost checker still behind the opponent's run: for each number it
// cannot play (an opponent point that far ahead of it), an outfield checker that
// could play the number onto an opponent blot gains, one that meets an opponent
// point loses.
void outfieldCheckersAimingPastTheRun() {
    for (int d = 1; d <= 6; ++d) {
        if (!(featMyBack < oppPrimeLow && myBackOutsideBefore < oppBackOutsideBefore && W(featMyBack + d) < -1))
            continue;
        for (int q = featMyBackPastPrime; q <= oppBackOutsideBefore - 1; ++q) {
            if (!(W(q) > 0 && W(q + d) < 0)) continue;
            candidateScore += 50;
            if (W(q + d) < -1) candidateScore -= 100;
        }
    }
}

void candidateScoreForTheBest() {
    if (scoreTerm1 == bestTerm1) {
        startLevel();
        homeSpares();
        bestAttackWord();
        outfieldCheckersAimingPastTheRun();
    }
}

}  // namespace

void ScoreClosedBoard() {
    startScoreVector();
    closedBoardValue();
    moversTrappedCheckers();
    hitsAndTheLastCheckers();
    sixPointRun();
    candidateScoreForTheBest();
}

}  // namespace corvell
