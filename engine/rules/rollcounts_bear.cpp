// Look-ahead counters for races and bear-offs: for each of the mover's 36 next
// rolls the roll is played on scratchBoard by fixed rules from the candidate
// position (workBoard), and the checkers it bears off or brings home are counted.
// The opponent's checkers are neither blocking nor tested: only positive cells
// count as the mover's checkers.
#include "engine/rules/rules.h"

namespace corvell {

namespace {

// One roll being played: the dice in visiting order, the checkers counted so far
// and the checker moves still to play.
struct RollPlay {
    int d1 = 0;
    int d2 = 0;
    word count = 0;
    word movesLeft = 0;
};

// The scratch position for one roll: points 0..lastPoint from the candidate.
void startRoll(RollPlay& r, int lastPoint) {
    for (int p = 0; p <= lastPoint; ++p) scratchBoard[p] = workBoard[p];
    r.count = 0;
    r.movesLeft = r.d1 == r.d2 ? 4 : 2;
}

// ---------------------------------------------------------------------------
// Bear-off counts
// ---------------------------------------------------------------------------

void clearBearOffCells() {
    rollTable.clear(11, 166);
    scoreTerm1 = 0;
    scoreTerm3 = 0;
}

// Checkers still outside: the rearmost are played first, the first move with d2
// and every later one with d1; a checker landing below the home board is played
// again when the scan reaches its point. A roll that brings every checker home
// is marked (both orders) unless the start position holds two or more checkers
// on point 12. Nothing is counted here.
void bringCheckersHome(RollPlay& r) {
    int die = r.d2;
    for (int p = featMyBack; p <= 18; ++p) {
        while (scratchBoard[p] > 0 && r.movesLeft > 0) {
            scratchBoard[p] -= 1;
            scratchBoard[p + die] += 1;
            r.movesLeft -= 1;
            die = r.d1;
        }
        if (scratchBoard[p] > 0) return;  // moves used up: a checker stays outside
    }
    if (B(12) < 2) {
        rollTable[99 + 10 * r.d1 + r.d2] = 1;
        rollTable[99 + 10 * r.d2 + r.d1] = 1;
    }
}

// Everything home: a non-doublet is judged die by die, d1 first, from the
// rearmost checker. The count is stored in both orders, overwriting, so the order
// with the larger die first (visited later) decides. Doublets go on to the
// bear-off phase with their four moves.
void bearOffWithTwoDice(RollPlay& r) {
    scoreTerm3 = 36;
    if (r.d1 == r.d2) return;
    int rear = featMyBack;
    if (scratchBoard[25 - r.d1] > 0) {
        r.count = 1;
        r.movesLeft = 1;
        scratchBoard[25 - r.d1] -= 1;
    } else if (r.movesLeft == 2 && r.d1 + rear > 24 && rear < 25) {
        // The first die bears the rearmost checker off with pips to spare (with
        // no checker left on the board there is nothing to bear off).
        r.count = 1;
        r.movesLeft = 1;
        scratchBoard[rear] -= 1;
    }
    while (rear <= 24 && scratchBoard[rear] <= 0) ++rear;
    if (rear > 24) r.movesLeft = 0;
    if (scratchBoard[25 - r.d2] > 0) {
        r.count += 1;
        r.movesLeft = 0;
    } else if (r.movesLeft > 0 && r.d2 + rear > 24) {
        r.count += 1;
        r.movesLeft = 0;
    }
    if (r.movesLeft == 2 && scratchBoard[25 - r.d1 - r.d2] > 0) {
        r.count = 1;
        r.movesLeft = 0;
    }
    if (r.movesLeft == 2 && r.d1 + rear + r.d2 > 24 && scratchBoard[rear] == 1) r.count = 1;
    rollTable[10 * r.d1 + r.d2] = r.count;
    rollTable[10 * r.d2 + r.d1] = r.count;
    r.movesLeft = 0;
}

// Moves left with every checker home (a doublet, or moves to spare after the last
// checkers came home): exact multiples of the die first when the turn started
// with checkers outside, then the rearmost checkers. For a non-doublet the first
// non-zero count of the two orders stands.
void bearOffRemaining(RollPlay& r) {
    if (r.movesLeft <= 0) return;
    const int m0 = r.movesLeft;
    if (myBackBefore < 19) {
        for (int k = 1; k <= m0; ++k) {
            while (r.movesLeft >= k && scratchBoard[25 - k * r.d1] > 0) {
                scratchBoard[25 - k * r.d1] -= 1;
                r.movesLeft -= k;
                r.count += 1;
            }
        }
    }
    for (int p = 19; p <= 24; ++p) {
        while (r.movesLeft > 0 && scratchBoard[p] > 0) {
            scratchBoard[p] -= 1;
            scratchBoard[p + r.d1] += 1;
            r.movesLeft -= 1;
            if (p + r.d1 > 24) r.count += 1;
        }
    }
    if (rollTable[10 * r.d1 + r.d2] == 0) rollTable[10 * r.d1 + r.d2] = r.count;
    if (rollTable[10 * r.d2 + r.d1] == 0) rollTable[10 * r.d2 + r.d1] = r.count;
}

void playRollForBearOff(int d1, int d2) {
    RollPlay r;
    r.d1 = d1;
    r.d2 = d2;
    startRoll(r, 24);
    if (featMyBack < 19) bringCheckersHome(r);
    if (featMyBack >= 19) bearOffWithTwoDice(r);
    bearOffRemaining(r);
}

// The sums over the 36 rolls: rolls that finish, the bear-off weight (each roll
// that bears off adds only 1 while the mover has borne off nothing and the
// opponent can finish next turn), and the rolls that bring everything home.
void sumBearOffCounts() {
    word finishing = 0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            if (rollTable[10 * d1 + d2] >= myCheckers) finishing += 1;
    scoreTerm1 = finishing;

    scoreTerm2 = 100 * offThisMove;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            const int n = rollTable[10 * d1 + d2];
            if (n > 0) {
                scoreTerm2 += 9 + n;
                if (oppBearOffRolls > 0 && myCheckers == 15) scoreTerm2 -= n + 8;
            }
        }
    }

    word marked = 0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            if (rollTable[99 + 10 * d1 + d2] == 1) marked += 1;
    scoreTerm3 = scoreTerm3 + marked;
}

// Every checker home: a bonus for checkers standing deeper than point 19.
void rearmostDepthBonus() {
    if (featMyBack > 19) scoreTerm2 = scoreTerm2 + 2 * (featMyBack - 19);
}

// ---------------------------------------------------------------------------
// Bear-in counts
// ---------------------------------------------------------------------------

// The first die is credited with one checker brought home, without taking it,
// when every outside checker is within six points of home, the rearmost outside
// checker of the scratch position comes home with d1, and at least one other
// checker stays outside for the second die to play.
bool firstDieCreditsRearmost(const RollPlay& r) {
    if (featMyBack <= 12) return false;
    int rear = -1;
    int outside = 0;
    for (int p = featMyBack; p <= 18; ++p) {
        if (scratchBoard[p] > 0) {
            if (rear < 0) rear = p;
            outside += scratchBoard[p];
        }
    }
    return rear >= 0 && r.d1 + rear > 18 && outside > 1;
}

// A non-doublet, die by die with d1 first; the count is stored in both orders,
// overwriting, so the order with the larger die first decides.
void bringInWithTwoDice(RollPlay& r) {
    if (scratchBoard[19 - r.d1] > 0) {
        r.count = 1;
        r.movesLeft = 1;
        scratchBoard[19 - r.d1] -= 1;
    } else if (firstDieCreditsRearmost(r)) {
        r.count = 1;
        r.movesLeft = 1;
    }
    int rear = featMyBack;
    while (rear <= 18 && scratchBoard[rear] <= 0) ++rear;
    const bool outsideLeft = rear <= 18;
    if (!outsideLeft) r.movesLeft = 0;
    if (outsideLeft && (scratchBoard[19 - r.d2] > 0 || r.d2 + rear > 18)) {
        r.count += 1;
        r.movesLeft = 0;
    }
    if (r.movesLeft == 2 && scratchBoard[19 - r.d1 - r.d2] > 0) {
        r.count = 1;
        r.movesLeft = 0;
    }
    if (r.movesLeft == 2 && r.d1 + rear + r.d2 > 18 && scratchBoard[rear] == 1) r.count = 1;
    rollTable[10 * r.d1 + r.d2] = r.count;
    rollTable[10 * r.d2 + r.d1] = r.count;
}

// A doublet: exact multiples of the die first, then the rearmost outside
// checkers. Checkers already home are never moved, so spare moves go unused.
void bringInWithDoublet(RollPlay& r) {
    const int d = r.d1;
    for (int k = 1; k <= 4; ++k) {
        while (r.movesLeft >= k && 19 - k * d > 0 && scratchBoard[19 - k * d] > 0) {
            scratchBoard[19 - k * d] -= 1;
            r.movesLeft -= k;
            r.count += 1;
        }
    }
    for (int p = featMyBack; p <= 18; ++p) {
        while (r.movesLeft > 0 && scratchBoard[p] > 0) {
            scratchBoard[p] -= 1;
            scratchBoard[p + d] += 1;
            r.movesLeft -= 1;
            if (p + d > 18) r.count += 1;
        }
    }
    rollTable[10 * d + d] = r.count;
}

}  // namespace

void CountBearOffRolls() {
    clearBearOffCells();
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) playRollForBearOff(d1, d2);
    sumBearOffCounts();
    rearmostDepthBonus();
}

void CountBearInRolls() {
    rollTable.clear(11, 66);
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            RollPlay r;
            r.d1 = d1;
            r.d2 = d2;
            startRoll(r, 18);
            if (d1 != d2)
                bringInWithTwoDice(r);
            else
                bringInWithDoublet(r);
        }
    }
    word sum = 0;
    for (int c = 11; c <= 66; ++c) sum += rollTable[c];
    scoreTerm4 = sum;
}

}  // namespace corvell
