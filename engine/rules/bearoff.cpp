// Bear-off rule set: scores a candidate while the mover bears off without
// contact. The ranking word is the number of next rolls that bear off everything;
// candidates reaching the turn's best get a detailed score, and fixed levels for
// the last checkers overwrite it.
#include "engine/rules/rules.h"

namespace corvell {

namespace {

void startBearOff() {
    evalPath = EvalPathCode::BearOff;
    candidateScore = 0;
    CountBearOffRolls();
    scoreTerm3 = offThisMove;
}

// With the last four checkers, checkers borne off now and spread blots count
// towards the ranking word.
void lastCheckers() {
    if (myCheckers < 5 && oppCheckers > 2) {
        scoreTerm1 = scoreTerm1 + 3 * scoreTerm3 + myHomeBlots;
        if (myCheckers == 4 && myHomeBlots == 0) scoreTerm1 = scoreTerm1 - 1;
    }
}

// In a turn where no play bears off more than one checker, a play that spreads
// the checkers over new home points may count as bearing one off.
void spreading() {
    if (maxOffThisMove == 1 && oppBearOffRolls == 0 && featMyBack == maxMyBack && myCheckers > 4) {
        const word homeSpread = (featMyHomePoints - featMyHomePointsBefore) + (myHomeBlots - myHomeBlotsBefore);
        if (homeSpread > 0 && scoreTerm3 == 1) candidateScore += 500;
        if (homeSpread > 1 && (die1 == die2 || (myCheckers > 6 && MOD(myCheckers, 2) == 0))) {
            scoreTerm3 = 1;
            candidateScore += 100;
        }
        if (B(19) > 4 && B(25 - die1 - die2) == 1 && B(19) - W(19) > 1) {
            scoreTerm3 = 1;
            candidateScore += 80;
        }
    }
}

void creditCheckersBorneOff() { candidateScore += scoreTerm3; }

// A play bearing off as many checkers as the best play of the turn.
void bearsOffAsManyAsBest() {
    if (maxOffThisMove == scoreTerm3) {
        candidateScore = candidateScore + 100 + 100 * scoreTerm3 + scoreTerm2 - featMyPips + 6 * featMyBack +
                         8 * myHomeBlots + 8 * featHomePointsGained;
        // Checkers moved off the rearmost point of the start position.
        if (B(myBackBefore) > 2) candidateScore += B(myBackBefore) - W(myBackBefore);
    }
}

void everyRollFinishes() {
    if (scoreTerm1 == 36) candidateScore = 36;
}

// Fixed levels for the end of the bear-off; later levels overwrite earlier ones.
void gammonDanger() {
    if (oppBearOffRolls > 0 && myCheckers + scoreTerm3 == 15)
        candidateScore = 1000 * scoreTerm3 + scoreTerm2 + myHomeBlots;
}

void fewPipsLeft() {
    if (featMyPips < 5) candidateScore = 3000;
}

void twoCheckersLeft() {
    if (myCheckers < 3) {
        candidateScore = 3500 + scoreTerm1;
        if (featMyPips < 4) candidateScore = 4500;
    }
}

void lastCheckerOff() {
    if (featMyBack > 24) candidateScore = 9990;
}

}  // namespace

void ScoreBearOff() {
    startBearOff();
    lastCheckers();
    if (scoreTerm1 == bestTerm1) {
        spreading();
        creditCheckersBorneOff();
        bearsOffAsManyAsBest();
        everyRollFinishes();
    }
    gammonDanger();
    fewPipsLeft();
    twoCheckersLeft();
    lastCheckerOff();
}

}  // namespace corvell
