// The library's roll tables for the end game. Over the mover's 36 possible next
// rolls, played greedily on a copy of the position after the candidate
// (scratchBoard), OldCountBearOffRolls counts the checkers each roll bears off and
// marks the rolls that bring every checker home; OldCountBearInRolls counts the
// checkers each roll brings into the home board. Both orders of a non-doublet are
// written, so a sum over cells 11..66 weighs every roll as one of the 36.
//
// The counters play a roll by a few fixed rules, not by the full rules of the
// game: the first checker move of a roll uses the inner die b, every later one the
// outer die a. They leave rollTable and scratchBoard as they end.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// The count of the roll in play is kept in the score word that the table's total
// later replaces.
Score& bearOffCount = scoreTerm2;
Score& bearInCount = scoreTerm4;

// A checker still outside the home board: bring checkers in from the rearmost
// point up, the first by b and every later one by a, until the roll's moves run
// out. A scan that gets every checker home marks the roll in cells 110..165.
void BringCheckersHome(int a, int b, int& movesLeft) {
    int step = b;
    const int from = featMyBack;
    for (int p = from; p <= 18; ++p) {
        while (scratchBoard[p] > 0 && movesLeft > 0) {
            scratchBoard[p] = static_cast<word>(scratchBoard[p] - 1);
            scratchBoard[p + step] = static_cast<word>(scratchBoard[p + step] + 1);
            --movesLeft;
            step = a;
        }
        if (scratchBoard[p] > 0 && movesLeft == 0) return;
    }
    rollTable[99 + 10 * a + b] = 1;
    rollTable[99 + 10 * b + a] = 1;
}

// Every checker home, a non-doublet: the checkers borne off by a and b, from the
// points the dice name or, past them, from the rearmost point.
void BearOffNonDoublet(int a, int b, int& movesLeft) {
    int rear = featMyBack;
    if (scratchBoard[25 - a] > 0) {
        bearOffCount = 1;
        movesLeft = 1;
        scratchBoard[25 - a] = static_cast<word>(scratchBoard[25 - a] - 1);
    }
    if (movesLeft == 2 && a + rear > 24) {
        bearOffCount = 1;
        movesLeft = 1;
        scratchBoard[rear] = static_cast<word>(scratchBoard[rear] - 1);
    }
    while (rear < 24 && scratchBoard[rear] == 0) ++rear;
    if (scratchBoard[rear] == 0) movesLeft = 0;
    if (scratchBoard[25 - b] > 0) {
        bearOffCount += 1;
        movesLeft = 0;
    }
    if (movesLeft > 0 && b + rear > 24) {
        bearOffCount += 1;
        movesLeft = 0;
    }
    if (movesLeft == 2 && scratchBoard[25 - a - b] > 0) {
        bearOffCount = 1;
        movesLeft = 0;
    }
    if (movesLeft == 2 && a + rear + b > 24 && scratchBoard[rear] == 1) bearOffCount = 1;
    rollTable[10 * a + b] = bearOffCount;
    rollTable[10 * b + a] = bearOffCount;
    movesLeft = 0;
}

// Moves left over (a doublet with every checker home, or moves to spare after
// bringing the last checkers in): first the checkers that exact multiples of a
// bear off, then checkers from the rearmost home point upward by a.
void BearOffWithMovesLeft(int a, int b, int& movesLeft) {
    const int n = movesLeft;
    for (int k = 1; k <= n; ++k) {
        while (movesLeft >= k && scratchBoard[25 - a * k] > 0) {
            scratchBoard[25 - a * k] = static_cast<word>(scratchBoard[25 - a * k] - 1);
            movesLeft -= k;
            bearOffCount += 1;
        }
    }
    for (int p = 19; p <= 24; ++p) {
        while (movesLeft > 0 && scratchBoard[p] > 0) {
            scratchBoard[p] = static_cast<word>(scratchBoard[p] - 1);
            scratchBoard[p + a] = static_cast<word>(scratchBoard[p + a] + 1);
            --movesLeft;
            if (p + a > 24) bearOffCount += 1;
        }
    }
    if (rollTable[10 * a + b] == 0) rollTable[10 * a + b] = bearOffCount;
    if (rollTable[10 * b + a] == 0) rollTable[10 * b + a] = bearOffCount;
}

// Every checker home, a non-doublet: the checkers brought home by a and b.
void BringHomeNonDoublet(int a, int b, int& movesLeft, int& rear) {
    if (scratchBoard[19 - a] > 0) {
        bearInCount = 1;
        movesLeft = 1;
        scratchBoard[19 - a] = static_cast<word>(scratchBoard[19 - a] - 1);
    }
    if (movesLeft == 2 && a + rear > 18) {
        bearInCount = 1;
        movesLeft = 1;
        scratchBoard[rear] = static_cast<word>(scratchBoard[rear] - 1);
    }
    while (rear < 18 && scratchBoard[rear] == 0) ++rear;
    if (scratchBoard[rear] == 0) movesLeft = 0;
    if (movesLeft > 0 && (scratchBoard[19 - b] > 0 || b + rear > 18)) {
        bearInCount += 1;
        movesLeft = 0;
    }
    if (movesLeft == 2 && scratchBoard[19 - a - b] > 0) {
        bearInCount = 1;
        movesLeft = 0;
    }
    if (movesLeft == 2 && a + rear + b > 18 && scratchBoard[rear] == 1) bearInCount = 1;
    rollTable[10 * a + b] = bearInCount;
    rollTable[10 * b + a] = bearInCount;
    movesLeft = 0;
}

// A doublet: the checkers that exact multiples of a bring home, then checkers
// from the rearmost point upward by a.
void BringHomeDoublet(int a, int& movesLeft) {
    const int n = movesLeft;
    for (int k = 1; k <= n; ++k) {
        while (movesLeft >= k && 19 - a * k > 0 && scratchBoard[19 - a * k] > 0) {
            scratchBoard[19 - a * k] = static_cast<word>(scratchBoard[19 - a * k] - 1);
            movesLeft -= k;
            bearInCount += 1;
        }
    }
    const int from = featMyBack;
    for (int p = from; p <= 18; ++p) {
        while (movesLeft > 0 && scratchBoard[p] > 0) {
            scratchBoard[p] = static_cast<word>(scratchBoard[p] - 1);
            scratchBoard[p + a] = static_cast<word>(scratchBoard[p + a] + 1);
            --movesLeft;
            if (p + a > 18) bearInCount += 1;
        }
    }
    if (rollTable[11 * a] == 0) rollTable[11 * a] = bearInCount;
}

}  // namespace

void OldCountBearOffRolls() {
    rollTable.clear(11, 166);
    scoreTerm3 = 0;
    scoreTerm1 = 0;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int p = 1; p <= 24; ++p) scratchBoard[p] = workBoard[p];
            bearOffCount = 0;
            int movesLeft = a == b ? 4 : 2;
            if (featMyBack < 19) {
                BringCheckersHome(a, b, movesLeft);
            } else {
                scoreTerm3 = 36;
                if (movesLeft == 2) BearOffNonDoublet(a, b, movesLeft);
            }
            if (movesLeft > 0) BearOffWithMovesLeft(a, b, movesLeft);
        }
    }
    scoreTerm2 = 100 * offThisMove;
    for (int c = 11; c <= 66; ++c) {
        if (rollTable[c] >= myCheckers) scoreTerm1 += 1;
        if (rollTable[c] > 0) {
            scoreTerm2 += 9 + rollTable[c];
            if (oppBearOffRolls > 0) scoreTerm2 -= rollTable[c] + 8;
        }
        if (rollTable[99 + c] == 1) scoreTerm3 += 1;
    }
}

void OldCountBearInRolls() {
    rollTable.clear(11, 66);
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            const int from = featMyBack;
            for (int p = from; p <= 18; ++p) scratchBoard[p] = workBoard[p];
            bearInCount = 0;
            int rear = featMyBack;
            int movesLeft = a == b ? 4 : 2;
            if (a != b) {
                BringHomeNonDoublet(a, b, movesLeft, rear);
            } else {
                BringHomeDoublet(a, movesLeft);
            }
        }
    }
    int total = 0;
    for (int c = 11; c <= 66; ++c) total += rollTable[c];
    scoreTerm4 = total;
}

}  // namespace tessaron
