// The library's race rule set: scores a candidate when the two sides no longer
// block each other (and is the race judgement that the bear-in and late-contact
// rule sets fall back on). The six score words come from the roll tables: rolls
// that bear everything off next turn, the bear-off weight, rolls that bring every
// checker home, checkers brought home over the 36 rolls, and the checkers this
// candidate brings in. Only candidates equal to the turn's best vector on its
// first three words get the full race score; the others keep a small position
// score. Leaving contact and lagging far behind cost 5000 each.
#include "libengine/engine.h"

namespace tessaron {

namespace {

void CountRaceRolls() {
    evalPath = EvalPathCode::Race;
    scoreTerm4 = 0;
    scoreTerm5 = 0;
    scoreTerm6 = 0;
    OldCountBearOffRolls();
    OldCountBearInRolls();
}

void ApplyVectorRules() {
    if (myCheckers == 15 && myBackBefore > 12 && featMyCheckersOutsideHome < 4) scoreTerm3 += 10;
    if (oppCheckers > 5 && scoreTerm1 + scoreTerm2 == 0 && scoreTerm3 == 1) scoreTerm3 = 0;
    if (featMyBack < featOppBack) ClearScoreWords();
    {
        int broughtIn = 0;
        for (int p = 19; p <= 24; ++p) broughtIn += W(p) - B(p);
        scoreTerm5 = broughtIn;
    }
    if (featMyBack < 13) {
        scoreTerm5 = W(19) - B(19);
        if (scoreTerm5 < 0) scoreTerm5 = 0;
        if (scoreTerm5 == 1 && B(19 - die1) < 1 && B(19 - die2) < 1) scoreTerm5 = 0;
    }
    if (oppCheckers > 10 && featMyBack < 19) scoreTerm2 = 0;
}

// Escape from the opponent's home board: the points 1..6 the mover still holds
// and the checkers this candidate takes out of them. A candidate that leaves a
// checker there has no race vector; one that got out counts its bear-in rolls.
void CountEscapeFromOppHome(int& pointsLeft, int& checkersOut) {
    if ((featMyBack < 7 || myBackBefore < 7) && (oppBearOffRolls > 0 || myCheckers == 15)) {
        for (int p = 1; p <= 6; ++p) {
            if (W(p) > 0) {
                pointsLeft = pointsLeft + 1;
                checkersOut = checkersOut - W(p);
            }
            if (B(p) > 0) checkersOut = checkersOut + B(p);
        }
        if (featMyBack < 7) {
            ClearScoreWords();
        } else {
            pointsLeft = scoreTerm3;
        }
    }
}

void ScoreBestRaceVector() {
    if ((myCheckers < 15 || scoreTerm1 + scoreTerm2 + scoreTerm3 + scoreTerm4 + scoreTerm5 + scoreTerm6 > 0) &&
        scoreTerm1 == bestTerm1 && scoreTerm2 == bestTerm2 && scoreTerm3 == bestTerm3) {
        candidateScore = 1000 + 100 * scoreTerm5 + scoreTerm4 + featMyBack - myBackBefore + featMyBlotsInOppOuter;
        if (featMyBack > 6) candidateScore += myHomeBlots + featMyHomePoints + 1;
        if (scoreTerm3 == 0) {
            for (int p = 19; p <= 24; ++p) {
                if (B(p) > W(p)) candidateScore -= 10;
            }
            candidateScore += 10 * (W(19) - B(19));
        }
    }
}

}  // namespace

void OldScoreRace() {
    CountRaceRolls();
    ApplyVectorRules();
    int pointsLeft = 0;
    int checkersOut = 0;
    CountEscapeFromOppHome(pointsLeft, checkersOut);
    candidateScore = 10 * pointsLeft + 100 * checkersOut + featMyBack;
    ScoreBestRaceVector();
    if (featMyBack < featOppBack) candidateScore -= 5000;
    if (featEffectiveRaceLeadBefore < -7 && (myEscapeChance > 20 || oppBackBefore < 7)) candidateScore -= 5000;
}

}  // namespace tessaron
