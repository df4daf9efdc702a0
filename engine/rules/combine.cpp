// The middle-game combiner: picks one situation branch for a contact candidate
// from the start position, the turn-wide extremes and the candidate's race lead,
// and lets that branch combine the contact terms into candidateScore. Every
// branch sets its own start values and its code in evalPath (6 .. 1).
#include "engine/rules/combine.h"
#include "engine/rules/rules.h"

namespace corvell {

namespace {

// The mover's rearmost checker stands above the opponent's run and no play of
// the turn hits: only then are branches 6 and 5 tried.
bool pastTheRunWithNoHitInTheTurn() {
    return myBackBefore > oppPrimeHigh && maxHits == 0;
}

// Branch 6: the opponent's rearmost checker below the mover's run and the mover
// behind in the race.
bool behindInTheRacePastBothRuns() {
    return oppBackBefore < myPrimeLowBefore && featEffectiveRaceLeadBefore < -6 &&
           (featEffectiveRaceLeadBefore < -12 ||
            (featMyCheckersOutsideHomeBefore > 1 && oppOutsideBefore + featMyPointsAbovePrimeBefore < 2));
}

// Branch 5: the rearmost checkers close together and a safe play in the turn.
bool closeContactWithASafePlay() {
    return oppBackBefore - myBackBefore < 7 && minShots == 0 && raceLead > -7 &&
           myBackBefore < myPrimeLowBefore && featMyCheckersOutsideHomeBefore - oppOutsideBefore < 3 &&
           (oppBackBefore < 19 || oppBackBefore < myBackBefore + 6);
}

// Branch 4: escaping at least as likely as entering, and entering easy enough.
bool escapeAsLikelyAsEntering() {
    return myEscapeChanceBefore >= myEnterChance && (myEnterChance > oppEnterChanceBefore || myEnterChance > 60);
}

// Branch 3: the opponent in the mover's home board and the mover's rearmost
// checker past the opponent's run.
bool opponentInMyHomeBoardWhileIAmPast() {
    return oppBackBefore > 18 && myBackBefore > oppPrimeHigh &&
           (myBackBefore > oppBackOutsideBefore || myBackBefore > 12 || oppPrimeLength > 5 ||
            maxMyBack == myPrimeLowBefore || (maxMyBack > oppBackOutsideBefore && featEffectiveRaceLeadBefore > 10));
}

}  // namespace

void CombineContactScore() {
    if (pastTheRunWithNoHitInTheTurn()) {
        if (behindInTheRacePastBothRuns()) {
            combine::branch6();
            return;
        }
        if (closeContactWithASafePlay()) {
            combine::branch5();
            return;
        }
    }
    if (escapeAsLikelyAsEntering()) {
        combine::branch4();
        return;
    }
    if (opponentInMyHomeBoardWhileIAmPast()) {
        combine::branch3();
        return;
    }
    combine::sharedBlockBeforeBranches2And1();
    if (maxHits == 0) {
        combine::branch2();
    } else {
        combine::branch1();
    }
}

}  // namespace corvell
