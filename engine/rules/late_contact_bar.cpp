// Late-contact rule set, no hit possible and an opponent checker on the bar at
// the start: the bar group. It adjusts the structure term, builds the first word
// on it, and ranks by the back checkers' value or the mover's occupied points.
#include "engine/rules/late_contact.h"

namespace corvell::late_contact {

namespace {

// No candidate gains point value: the structure term itself is adjusted.
void adjustStructure() {
    // The whole routine changes scoreTerm5 only when no candidate of the turn gains point value.
    if (maxPointValueGain == 0) {
        if (myHomeBlots == 1) {
            if (myHomeBlotsBefore == 1 && maxMyBack < 19 && myEscapeChance > 40) scoreTerm5 += 2500;
            if (myEnterChance < 75) {
                scoreTerm5 -= 500;
                if (oppEscapeChance < 10) scoreTerm5 -= 200;
            }
            scoreTerm5 -= 100;
            // Inside the one-home-blot branch, this means the candidate created that blot from
            // zero while more than two checkers stay trapped.
            if (myHomeBlots > myHomeBlotsBefore && featMyTrapped > 2) scoreTerm5 -= 1000;
        }
        if (myPrimeLow > 19 && (featMyBack == minMyBack || myBackBefore > oppBackOutsideBefore))
            scoreTerm5 += 10 * featMyBlotsInOppOuter + 2 * featMyBlotsInMyOuter + featOutfieldPointsGainedAhead;
        if (featMyBack > 18) {
            scoreTerm5 += 200 + 200 * myHomeBlots * featOppBlotsInOppHome;
            if (minShots > 10) scoreTerm5 += 100;
        }
        if (raceLead < -10 && featShots < 11) {
            if (featMyHomePoints > 4 || myPrimeLength > 4) {
                if (W(25) < -1) scoreTerm5 = 1000 + 100 * featCoverRolls;
                if (featMyBack < oppBackOutsideBefore && featAttackersOnOppBlots > 0)
                    scoreTerm5 += 200 + 10 * featAttackersOnOppBlots;
            }
            scoreTerm5 += featCoverRolls;
        }
        if (featMyBack > featOppBackOutfield && myEscapeChance < 33) scoreTerm5 += 500;
        if (featMyCheckersOutsideHomeBefore == 1) scoreTerm5 += 2 * featMyBack;
    }
}

void baseAndRun() {
    // Reads scoreTerm5, so adjustStructure must run first, as barGroup orders it.
    scoreTerm1 = 50 * offThisMove + scoreTerm5;
    if (B(myBackBefore) > 3 && B(myBackBefore) - W(myBackBefore) > 0) scoreTerm1 += 60;
    if (W(myBackBefore + die1) > 1) scoreTerm1 -= 10;
    if (featMyCheckersOutsideHome < 2) scoreTerm1 += 2 * featMyBack;
    if (featMyHomePointsBefore < 5 && oppBackOutsideBefore < 6)
        scoreTerm1 += 80 * myPrimeLength + 100 * (myPrimeHigh - myPrimeHighBefore) + 2 * featMyBlotsInMyOuter;
    if (W(25) < -1) {
        scoreTerm1 += 10 * featBlitzBuilders;
        if (myPrimeLow < 20 && myPrimeHigh > myPrimeHighBefore) scoreTerm1 += 500;
    }
    if (myBackBefore < myBackOutsideBefore && featMyBackPastPrime < myPrimeHigh - 5 && myPrimeLength == maxPrimeLength)
        scoreTerm1 += 50;
}

// The mover can escape: run edges, builders, closing out and the opponent's
// blots when he has borne off far more.
void escapeLikely() {
    // Nothing in escapeLikely happens unless myEscapeChance exceeds 60.
    if (myEscapeChance > 60) {
        if (myPrimeLength == maxPrimeLength) {
            if (W(myPrimeLow - 1) == 1) scoreTerm1 += 10;
            if ((myCheckers - oppCheckers > 7 || (oppBackOutsideBefore > 2 && myBackBefore > oppBackOutsideBefore)) &&
                myPrimeLow < 20) {
                if (myPrimeLength > 4 && W(25) == -1 && featMyBack < oppPrimeLow) scoreTerm1 += 1500;
                if (W(myPrimeHigh + 1) == 1 && featCoverRolls > 8 &&
                    (featHomePointsGained == maxHomePointsGained || maxPointValueGain < 2))
                    scoreTerm1 += 1000;
                if (W(24) < 2) scoreTerm1 += 1000;
            }
        }
        scoreTerm1 += 20 * featMyBlotsInMyOuter + 20 * featAttackersOnOppBlots + 10 * featMyBlotsInOppHome;
        if (myBackBefore < 12 && B(myPrimeHighBefore + 1) == 1) scoreTerm1 += 10 * featCoverRolls;
        if (oppOutsideBefore == 1 && featMyCheckersOutsideHomeBefore > 5 && myHomeBlotsBefore == 0 && maxMyBack < 13)
            scoreTerm1 += 40 * featMyBlotsInOppOuter + 15 * featMyPointsAbovePrime;
        if (featMyHomePoints > 4 && myHomeBlots == 1 && B(25) > -2 && featCoverRolls > 10 && maxMyBack < 19 &&
            featHomeSpareChange == 0 &&
            (oppCheckers < 8 || (myPrimeHighBefore != 22 && B(24) > 1) || (featOppBlotsInOppHome > 0 && B(24) < 1))) {
            scoreTerm1 += 500;
            if (featPointValueGain > -1)
                scoreTerm1 = 1000 + 200 * myPrimeLength + 1000 * myHomeBlotsBefore + 100 * featCoverRolls;
            if (oppCheckers > 13 && raceLead > -10) scoreTerm1 = -100;
        }
        if (myCheckers - oppCheckers > 10 && featOppBlotsInOppHome > 0 && maxMyBack < 19 && myPrimeLow < 20) {
            // Resets scoreTerm1 and rebuilds it from the prime's high end: a high end of 24 gives
            // 5000 + 3000 = 8000.
            scoreTerm1 = 5000 + 500 * (myPrimeHigh - 18);
            // Only a risen low end gets here, so the term is negative: moving from 19 to 20 costs
            // 10.
            if (myPrimeLow > myPrimeLowBefore) scoreTerm1 += 10 * (myPrimeLowBefore - myPrimeLow);
            if (featMyCheckersOutsideHomeBefore > 5 && (maxRaisedPrimeHigh > 0 || myPrimeLowBefore > 18))
                scoreTerm1 += 1000 * (myPrimeLength - myPrimeLengthBefore);
            scoreTerm1 += featShots;
            scoreTerm1 += 800 * myHomeBlots + featMyBlotsInOppHome;
            if (myPrimeLowBefore > 19) scoreTerm1 += 1000 * featHomePointsGained;
            if (myPrimeHigh > myPrimeHighBefore) scoreTerm1 += 500 * (myPrimeLength - myPrimeLengthBefore);
            if (myBackBefore > oppBackOutsideBefore) scoreTerm1 += featCoverRolls;
            if (myHomeBlotsBefore - myHomeBlots > 1) scoreTerm1 += 2000 * featHomePointsGained;
            if (featHomePointsGained < 0 || myPrimeHigh < myPrimeHighBefore) scoreTerm1 -= 5000;
        }
        // Applied after every reset above, so borne-off checkers count even when scoreTerm1 was
        // overwritten.
        scoreTerm1 += 2000 * offThisMove;
    }
}

// The mover's run reached point 24 at the start: closing out the opponent.
void closedBoardLevel() {
    // When this holds, scoreTerm1 is overwritten with 5000, discarding what baseAndRun and
    // escapeLikely built. It therefore runs after them.
    if (myPrimeHighBefore == 24 && featHomePointsGained == maxHomePointsGained && featOppBlotsInOppHomeBefore == 0) {
        scoreTerm1 = 5000;
        if (featMyHomePointsBefore == 5 && maxMyBack < 19)
            scoreTerm1 = ROUND_SCORE(static_cast<ext>(scoreTerm1) + static_cast<ext>(scoreTerm5) / 10);
        if (featMyBack > 12 && (offThisMove > 0 || myHomeBlots == 0)) {
            if (maxMyBack < 19)
                scoreTerm1 +=
                    featMyBack + 10 + 20 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
            if (featMyBack > 18) scoreTerm1 += 100;
        }
        if (featHomePointsGained == 0) {
            if (myHomeBlots > 0 && featMyHomePoints > 4) {
                scoreTerm1 += 50 * featMyBlotsInMyOuter;
                if (myEnterChance > 75) scoreTerm1 += 200;
            }
            scoreTerm1 += 2 * featOutfieldPointsGainedAhead + 5 * featMyBlotsInOppOuter + 10 * featMyCheckersOutsideHome;
            if (W(25) < -1) scoreTerm1 += 10 * featMyBlotsInMyOuter;
        }
        if (featOppBlotsInMyHome > 0 && featMyBlotsInMyOuter + featOutfieldPointsGainedAhead == 0) scoreTerm1 -= 100;
    }
}

// The second word: the back checkers' value, or the occupied points, with the
// outfield placement once the run reaches point 24.
void secondWord(word backValue) {
    // When myBackBefore is 7 or more, scoreTerm2 keeps whatever value it had before this call.
    if (myBackBefore < 7) scoreTerm2 = backValue;
    // A zero, including a zero backValue, falls back to counting points 1 to 18 with W(p)
    // positive. Nine such points and one checker off give 19.
    if (scoreTerm2 == 0) {
        int occupied = 0;
        for (int p = 1; p <= 18; ++p)
            if (W(p) > 0) ++occupied;
        scoreTerm2 = occupied + 10 * offThisMove;
    }
    if (myPrimeHigh == 24 && featMyCheckersOutsideHome > 1) {
        // Per occupied point, 7 to 11 each add 110 (100 - p plus 10 + p), 12 adds 88, 13 adds 87,
        // and 14 to 18 add 24 - p. A single W on a point above myPrimeLow - 3 takes 100 back.
        for (int p = 7; p <= 18; ++p) {
            if (W(p) > 0) {
                if (p > 13) scoreTerm2 += 24 - p;
                if (p < 14) {
                    scoreTerm2 += 100 - p;
                    if (p < 12) scoreTerm2 += 10 + p;
                }
                if (W(p) == 1 && p > myPrimeLow - 3) scoreTerm2 -= 100;
            }
        }
        scoreTerm2 += 12 * featMyBack;
    }
}

}  // namespace

// Order matters: adjustStructure feeds scoreTerm5 to baseAndRun, and closedBoardLevel's overwrite
// must follow escapeLikely. backValue is taken by value and only read by secondWord.
void barGroup(word backValue) {
    adjustStructure();
    baseAndRun();
    escapeLikely();
    closedBoardLevel();
    secondWord(backValue);
}

}  // namespace corvell::late_contact
