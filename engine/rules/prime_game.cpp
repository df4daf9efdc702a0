// The prime-game rule set: scores a candidate when some play of the turn gives
// the mover a run of six or more points and his run does not yet end on 24.
#include "engine/rules/prime_game.h"

#include "engine/rules/rules.h"

namespace corvell {

namespace prime {

// The attack word (scoreTerm2): opponent blots to go after, the opponent's board
// gaps, or a veto on attacking; with no plan, a bonus for a safe play.
void openingRules(PrimeLocals& l) {
    if (planFlag > 0) {
        l.ruleFlag = featMyBack;
        if (myHomeBlotsBefore > 0 || featOppBlotsInMyHomeBefore > 0) l.ruleFlag = 1;
        for (int p = l.ruleFlag; p <= 18; ++p)
            if (W(p) == -1) scoreTerm2 += 1;
        if (W(25) < -2) scoreTerm2 = 0;
        if (scoreTerm2 == 0 && myBackBefore < oppBackOutsideBefore && W(25) > -2 && oppPrimeLength < 2 &&
            W(13) > -2) {
            if (myHomeBlots > 0 || myBackBefore > featOppBackOutfield || featMyBack < featOppBackOutfield)
                scoreTerm2 = oppBoardGaps;
            if (oppBlockersAheadBefore > 0 && W(myBackBefore) == featMyTrappedBefore && featMyBackPastPrime > 17)
                scoreTerm2 = 0;
            if (myPrimeLengthBefore < 5) scoreTerm2 = 0;
        }
        if (myBackBefore > oppBackOutsideBefore && maxMyBack > myPrimeLow - 1 && B(25) > -2) scoreTerm2 = 0;
        if (myPrimeHighBefore > 22 && featOppTrappedBefore > 1 && myBackOutsideBefore > 12) scoreTerm2 = 0;
        if (oppCheckers < 15 && 3 * featOppTrapped > myCheckers - oppCheckers) scoreTerm2 = 0;
        if (featShots > 10 && maxMyBack > oppBackOutsideBefore &&
            (myEscapeChance < 30 || (oppPrimeLength > 3 && oppPrimeHigh > 5)))
            scoreTerm2 = -100;
        if (myPrimeLength > 4 && myPrimeLow < 20 && W(myPrimeHighBefore + 1) > -1 &&
            featOppTrapped > featOppTrappedBefore && myEnterChance > 56 && myEscapeChance > 50) {
            candidateScore = 100 * featAttackersOnOppBlots + 1000;
            if (myCheckers > oppCheckers) candidateScore += 1000;
        }
    } else {
        if (featBlotsBelowOppBack == 0 && (oppBackBefore == 25 || myBackBefore < 12))
            candidateScore += 100 - 2 * featShots;
        if (W(oppBackOutsideBefore) == -1 && myEscapeChance > 70) scoreTerm2 = 1;
    }
}

}  // namespace prime

void ScorePrimeGame() {
    prime::PrimeLocals l;
    scoreTerm1 = 36;
    scoreTerm2 = 0;
    scoreTerm3 = 0;
    scoreTerm4 = 0;
    scoreTerm6 = 0;
    candidateScore = 0;
    prime::openingRules(l);
    l.ruleValue = 0;
    if (myPrimeLength > 5) {
        prime::runKeptExtensionSlotAndHits(l);
        prime::runKeptRearmostCheckers(l);
        prime::runKeptTotalsAndClosedBoard(l);
    } else {
        prime::shortRun(l);
    }
    prime::againstTheOpponentsRun(l);
    prime::homeBoardBlitzAndLastRules(l);
    evalPath = EvalPathCode::PrimeGame;
}

}  // namespace corvell
