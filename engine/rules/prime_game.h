// The prime-game rule set's blocks: ScorePrimeGame runs the opening rules, then
// either the run-kept blocks (a run of six or more points after the candidate)
// or the short-run block, then the two blocks of the common part.
#pragma once

#include "engine/words.h"

namespace corvell::prime {

// The rule set's working words. All start at 0 on every call; their roles change
// from block to block (a bonus, a flag, a start point, a loop index, a weight).
struct PrimeLocals {
    word ruleValue = 0;
    word ruleFlag = 0;
    word rulePoint = 0;
};

// Start values and the opening rules (the attack word in scoreTerm2).
void openingRules(PrimeLocals& l);
// Run kept: extension, slot and hit rules.
void runKeptExtensionSlotAndHits(PrimeLocals& l);
// Run kept: the mover's rearmost checkers.
void runKeptRearmostCheckers(PrimeLocals& l);
// Run kept: the totals and the hand-over to the closed-board rule set.
void runKeptTotalsAndClosedBoard(PrimeLocals& l);
// The run shorter than six.
void shortRun(PrimeLocals& l);
// Common part: against the opponent's run.
void againstTheOpponentsRun(PrimeLocals& l);
// Common part: home board, blitz and last rules.
void homeBoardBlitzAndLastRules(PrimeLocals& l);

}  // namespace corvell::prime
