// Six blocks of the full cube rule base for positions in which the taker leads the
// race or has a last straggler behind the doubler's checkers, and in which one side
// has borne off clearly more checkers. Most of their rules withdraw a double.
#include "engine/cube/full_rules.h"
#include "engine/cube/later_blocks.h"

namespace corvell::cube {

namespace {

// This is the only rule of these blocks that touches verifyFlag; all the others set winChance.
void doublerOnAnUnbrokenRunFromOne() {
    if (oppPrimeLow == 1 && oppBackBefore == oppPrimeHigh) verifyFlag = 0;
}

// The taker's rear checker is the last straggler behind the doubler's rear checker.
bool stragglerTest() {
    bool mark = false;
    // The walk runs only when three things hold: the taker has a lone checker on his rearmost
    // point, the doubler's rearmost checker is at most six points further on, and the taker leads
    // the race.
    if (oppBackBefore < myBackBefore + 7 && B(myBackBefore) == 1 && raceLead > 0) {
        int p = myBackBefore + 1;
        while (p < oppBackBefore && !(B(p) > 0)) ++p;
        // The mark holds when no taker checker sits strictly between the two rear checkers. With
        // rear checkers on 10 and 14 and B(11) to B(13) all at most 0, p reaches 14; B(12) = 2
        // stops it at 12 and the mark stays false.
        mark = p >= oppBackBefore;
    }
    // This condition sets the mark on its own, whatever the walk found.
    if (featMyTrappedBefore == 1 && myBackOutsideBefore > oppBackBefore) mark = true;
    return mark;
}

void lastTakerCheckerSixBehind() {
    if (myBackBefore > oppPrimeHigh && oppBackBefore == myBackBefore + 6 && oppOutsideBefore == 2 && featShots < 11 && raceLead > 0) {
        winChance = 0;
    }
}

// Points from the low end of the doubler's run up to his rear checker that give
// him spare material.
word countOppSparePoints() {
    // Inside the run a point counts only with three or more doubler checkers; above the run any
    // doubler checker counts. With the run on 4 to 8, B(6) = -3, B(5) = -2 and one checker on a
    // rearmost 11, the count is 2. A run starting above the rearmost checker gives 0.
    word n = 0;
    for (int p = oppPrimeLow; p <= oppBackBefore; ++p) {
        if ((p > oppPrimeHigh && B(p) < 0) || (p <= oppPrimeHigh && B(p) < -2)) ++n;
    }
    return n;
}

// This is reached only through lastStraggler, after that function's own rules. Every rule here
// only zeroes winChance, so their order among themselves does not change the result.
void lastStragglerRaceRules() {
    if (oppBackBefore > 6) {
        if (raceLead > 10) {
            if (oppPrimeHigh < myBackBefore + 6 && oppBackBefore > oppPrimeHigh) {
                if (featShots < 11 && featOppTrappedBefore > oppOutsideBefore - 2 && myPrimeLength > 3 && oppBackBefore > myPrimeHigh) {
                    winChance = 0;
                }
                if (myEnterChance > 31) {
                    if (oppEnterChance < 56) {
                        if (myEnterChance > 56) winChance = 0;
                        if (oppPrimeLength < 4) winChance = 0;
                    }
                    if (B(1) < -1) winChance = 0;
                    if (myBackBefore > 0 && myEscapeChance > 20) winChance = 0;
                }
                if (oppBackBefore == 25 && myHomeBlots == 0 && oppPrimeLength < 5) {
                    if (oppEnterChance < 75) winChance = 0;
                    if (oppPrimeHigh < myBackBefore + 4) winChance = 0;
                }
            }
            if (oppPrimeLength < 3 && (myEnterChance > 31 || raceLead > 20) && (B(1) < -1 || myEnterChance > 56) &&
                (oppEnterChance < 75 || myBackOutsideBefore > 19) && (myEnterChance > 31 || featOppBlotsInOppHomeBefore == 0)) {
                winChance = 0;
            }
            if (oppPrimeLow > 4 && myEnterChance > 56 && featShots < 11 && featOppTrappedBefore > 2) winChance = 0;
        }
        if (oppCheckers - myCheckers > 7 && featShots < 19) winChance = 0;
    }
}

void lastStraggler(bool stragglerMark) {
    // Returns at once unless the taker has exactly one checker outside his home board or the
    // straggler mark is set.
    if (!(featMyCheckersOutsideHome == 1 || stragglerMark)) return;
    if (myBackBefore > oppBackOutsideBefore && featOppBack > oppPrimeHigh) {
        // cubeOppSparePoints is refreshed only when this condition holds; otherwise it keeps the
        // value left from an earlier call.
        cubeOppSparePoints = countOppSparePoints();
        if (cubeOppSparePoints < 2) winChance = 0;
    }
    if (featMyCheckersOutsideHome == 1 && oppBackBefore > myPrimeHigh && oppEscapeChance < 50 && oppPrimeLength < 4 && myEnterChance > 31) {
        winChance = 0;
    }
    if (myBackBefore > 0 && raceLead > 10 && featShots < 20) {
        if (oppBackBefore < myBackBefore + 6) {
            if (myEscapeChance > 12) winChance = 0;
            if (oppCheckers - myCheckers > 6) winChance = 0;
        }
        if (raceLead > 20 && oppPrimeLow > 6 && featShots == 0) winChance = 0;
        if (oppPrimeHigh < myBackBefore + 6 && B(myBackBefore + 6) > -2) {
            if (oppBackBefore == 25 && myCheckers < oppCheckers && myHomeBlots == 0) winChance = 0;
            if (raceLead > 40 && oppPrimeLength < 5 && oppOutsideBefore > 3 && myBackBefore > 1 &&
                (featShots == 0 || oppEnterChance < 75 || B(6) > -3)) {
                winChance = 0;
            }
        }
    }
    if (myBackBefore > oppPrimeHigh && raceLead > 10 && oppPrimeLength < 5 && myEnterChance > 31 &&
        (featOppBlotsInOppHomeBefore > 0 || oppPrimeLength < 4 || oppEnterChance < 56 || oppPrimeHigh < 6)) {
        winChance = 0;
    }
    // This group applies while the doubler has borne off nothing and the taker has borne off at
    // least one checker.
    if (oppCheckers == 15 && myCheckers < 15) {
        if (myBackBefore > 0) {
            if (featMyBack > oppPrimeHigh && raceLead > 0) winChance = 0;
            if (oppPrimeLow > 2 && myEnterChance > 31 && myBackOutsideBefore == myPrimeLow && featShots < 20 && raceLead > -10) winChance = 0;
        }
        if (myEscapeChance > 20) {
            if (raceLead > 20 && oppPrimeLength < 4 && myEnterChance > 31) winChance = 0;
            if (myBackBefore < 2 && featOppBlotsInOppHomeBefore > 1 && myEscapeChance > 30) winChance = 0;
        }
    }
    if (oppCheckers - myCheckers > 5 && myBackOutsideBefore > 20 && raceLead > 20 && featShots < 11) winChance = 0;
    if (raceLead > 50 && oppPrimeLength < 4 && myEnterChance > 56) winChance = 0;
    lastStragglerRaceRules();
}

void takerAllHome() {
    if (myBackBefore > 18) winChance = 0;
}

// A clear taker race lead.
void clearTakerRaceLead() {
    // Later assignments override earlier ones, so when several conditions hold, the last matching
    // level between 47 and 59 is kept.
    if (!(raceLead > 30 && featMyTrappedBefore < 4)) return;
    if (myEnterChance > 75) {
        if (myBackBefore == 5 && myPrimeLow > 19 && oppBackBefore < myPrimeLow) winChance = 59;
        if (featMyTrappedBefore < 3 && oppPrimeLength < 4 && myEnterChance > 89) winChance = 49;
    }
    if (oppBackBefore == 25 && oppPrimeHigh < myBackBefore + 6 && oppPrimeHigh > 6 && myPrimeLow > 18 && oppBackOutsideBefore == oppPrimeHigh) {
        winChance = 55;
    }
    if (featMyTrappedBefore < 2 && oppPrimeHigh < myBackBefore + 6) {
        if (oppPrimeLength < 5 && myEscapeChance > 10 && featShots < 18) {
            if (myEscapeChance > 11) {
                if (oppBackBefore == 25 && oppEnterChance < 75 && oppBackBefore > myBackOutsideBefore) winChance = 47;
                if (oppCheckers - myCheckers > 8) winChance = 53;
            }
            if (featShots < 11 && oppEnterChance < 75 && oppPrimeHigh < myBackBefore + 5 && cubeOppRunPoints < 2 && myEnterChance > 31 &&
                B(myBackBefore + 6) > -2) {
                winChance = 58;
            }
        }
        if (oppBackBefore == 25 && oppEnterChance < 89 && myHomeBlots == 0 && B(myBackBefore + 6) > -2 && myEnterChance > 56) winChance = 59;
    }
}

// The doubler has clearly more checkers left.
void doublerHasMoreCheckersLeft() {
    // The gate needs at least three more doubler checkers than taker checkers: 10 against 7
    // passes, 9 against 7 does not.
    if (!(oppCheckers > myCheckers + 2)) return;
    if (myCheckers == 1 && oppCheckers > 7) winChance = 0;
    if (raceLead > 10 && oppCheckers < 12 && myBackBefore > 0 && oppPrimeHigh < myBackBefore + 6) winChance = 0;
    // This comes after the zeroing rules, so with fewer than 3 taker checkers and more than 12
    // doubler checkers it replaces their 0 with 58.
    if (myCheckers < 3 && oppCheckers > 12) winChance = 58;
    if (oppCheckers > myCheckers + 4) {
        if (raceLead > 0 && oppBackBefore < myBackOutsideBefore && (oppPrimeLow > 3 || featOppBlotsInOppHomeBefore > 0)) winChance = 0;
        if (oppBackBefore > 7 && myEscapeChance > 30 && (featMyCheckersInOppHome < 2 || myBackBefore > 0)) winChance = 0;
        if (oppCheckers - myCheckers > 8) {
            if (oppCheckers == 15 && myBackBefore > oppPrimeHigh && myHomeBlots + featBlotsInDirectRangeOutfield < 3 && oppPrimeLength < 5) {
                winChance = 52;
            }
            // This is the last rule of the function, so whenever its nested conditions hold the
            // level is 40, whatever was set above.
            if (myCheckers < 3 && oppBackBefore > 6) winChance = 40;
        }
    }
}

}  // namespace

// Recomputes the test from the current values, so it matches the mark used by
// stragglerAndRaceLeadBlocks only while the values it reads are unchanged.
bool StragglerMark() { return stragglerTest(); }

// The mark is taken before any winChance rule runs and is passed to lastStraggler. Because the
// blocks run in this order, levels set by clearTakerRaceLead and doublerHasMoreCheckersLeft
// override zeros set by the straggler and all-home rules.
void stragglerAndRaceLeadBlocks() {
    doublerOnAnUnbrokenRunFromOne();
    const bool stragglerMark = stragglerTest();
    lastTakerCheckerSixBehind();
    lastStraggler(stragglerMark);
    takerAllHome();
    clearTakerRaceLead();
    doublerHasMoreCheckersLeft();
}

}  // namespace corvell::cube
