// The library's move generator and the application of one candidate.
//
// OldGenerateMoves lists every play the search considers for die1 <= die2 in the
// position `board` (turned to the mover's view for Black): plays of one or two
// checker moves in two passes, one per die order, then for a doublet the third and
// fourth checker moves; it keeps only plays of the greatest number of checker moves
// and, when only one die of a roll can be played, one play of the larger die.
//
// Order of the plays: first-pass plays before second-pass plays; within a pass by
// rising from-point of the first move; for one first move the continuation of the
// same checker first, then a second checker by rising from-point, then the one-move
// play; doublet extensions keep the order of the plays they extend.
//
// The lists hold 801 plays (indices 0..800); no stage adds a play beyond that.
#include "libengine/engine.h"

namespace tessaron {

namespace {

constexpr int kLastSlot = 800;

// A destination is open when it holds at most one opponent checker; every
// destination beyond 24 is open (cells 25..30 of the working board hold 0).
bool IsOpen(int t) { return W(t) >= -1; }

// The lowest point 0..23 holding a mover's checker, 24 when none does.
int RearmostChecker() {
    int p = 0;
    while (p < 24 && W(p) <= 0) ++p;
    return p;
}

// The lowest point 0..24 holding a mover's checker, 25 when none does.
int LowestChecker() {
    int p = 0;
    while (p <= 24 && W(p) <= 0) ++p;
    return p;
}

void ClearLists() {
    moveStep1.clear(0, kLastSlot);
    moveStep2.clear(0, kLastSlot);
    moveStep3.clear(0, kLastSlot);
    moveStep4.clear(0, kLastSlot);
    workArray.clear(0, kLastSlot);
}

// Copies board cells 0..24 into the working board; cells 25..30 stay empty.
void CopyBoardToWork() {
    for (int p = 0; p <= 24; ++p) workBoard[p] = board[p];
}

// Plays one checker move of the doublet stages on the working board: the checker
// leaves its from-point and the destination gains it; a destination that becomes
// 0 held an opponent blot and becomes 1. A checker moved beyond 24 is borne off
// and leaves the board.
void PlayOnWork(int code) {
    int from = code / 10;
    int to = from + code % 10;
    workBoard[from] = workBoard[from] - 1;
    if (to > 24) return;
    workBoard[to] = workBoard[to] + 1;
    if (workBoard[to] == 0) workBoard[to] = 1;
}

void ExchangePlays(int x, int y) {
    word t = moveStep1[x];
    moveStep1[x] = moveStep1[y];
    moveStep1[y] = t;
    t = moveStep2[x];
    moveStep2[x] = moveStep2[y];
    moveStep2[y] = t;
    t = moveStep3[x];
    moveStep3[x] = moveStep3[y];
    moveStep3[y] = t;
    t = moveStep4[x];
    moveStep4[x] = moveStep4[y];
    moveStep4[y] = t;
}

word MoveCodeOf(int from, int pips) { return static_cast<word>(10 * from + pips); }

// One pass of the two-move stage: first checker move with die a, second with die b.
void ListTwoMovePlays(int a, int b, bool secondPass) {
    const int j = RearmostChecker();
    for (int l = 0; l <= 24; ++l) {
        if (l > 0 && W(0) > 0) break;  // a checker on the bar must enter first
        const int end = l + a;
        if (!(W(l) > 0 && IsOpen(end))) continue;

        // The rearmost checker after the first move, and whether all are home then.
        int i = j;
        if (l == j && W(l) == 1) {
            i = l + 1;
            while (i != end && W(i) <= 0) ++i;
        }
        const bool home = i > 18;

        // Bearing off only with every checker home, by the exact number or from
        // the rearmost point.
        if (!(end < 25 || (home && (end == 25 || l == j)))) continue;

        if (lastCandidate > kLastSlot) return;  // no free slot is left
        moveStep1[lastCandidate] = MoveCodeOf(l, a);  // pending first move
        bool added = false;

        // The same checker goes on with the second die.
        if (end < 25 && IsOpen(end + b) && W(0) < 2 &&
            (end + b < 25 || (home && (end + b == 25 || end == i)))) {
            moveStep1[lastCandidate] = MoveCodeOf(l, a);
            moveStep2[lastCandidate] = MoveCodeOf(end, b);
            lastCandidate = lastCandidate + 1;
            diceToPlay = 2;
            added = true;
            // The first pass holds the same play in the other die order.
            if (secondPass && W(l + a) >= 0 && W(l + b) >= 0) {
                lastCandidate = lastCandidate - 1;
                moveStep1[lastCandidate] = 0;
                moveStep2[lastCandidate] = 0;
            }
        }

        // Another checker moves the second die.
        const int mFrom = (W(l) == 1 || (secondPass && W(0) < 2)) ? l + 1 : l;
        for (int m = mFrom; m <= 24; ++m) {
            if (W(m) > 0 && IsOpen(m + b) && m != end &&
                (m + b < 25 || (home && (m + b == 25 || m == i))) && lastCandidate <= kLastSlot) {
                moveStep1[lastCandidate] = MoveCodeOf(l, a);
                moveStep2[lastCandidate] = MoveCodeOf(m, b);
                lastCandidate = lastCandidate + 1;
                diceToPlay = 2;
                added = true;
            }
            if (W(0) >= 2) break;
        }

        // Otherwise the first move alone is a play; or the slot stays pending and
        // the next legal first move overwrites it.
        if (!added && (end < 25 || (home && (end == 25 || end == i)))) lastCandidate = lastCandidate + 1;

        if (diceToPlay == 0) diceToPlay = 1;
    }
}

// Turns the count of plays into the index of the last play; a pending first move
// with nothing before it that has two moves stays as the last play.
void CountToLastIndex() {
    const bool pendingStays = lastCandidate <= kLastSlot && moveStep1[lastCandidate] != 0 &&
                              (lastCandidate == 0 || moveStep2[lastCandidate - 1] == 0);
    if (!pendingStays) lastCandidate = lastCandidate - 1;
}

// The temporary play lists of the doublet stages: first moves in scratchBoard,
// second moves in rollTable, third moves in workArray.
word TempCode(int move, int k) {
    if (move == 0) return scratchBoard[k];
    if (move == 1) return rollTable[k];
    return workArray[k];
}

// One doublet stage: extends every play of `movesBefore` checker moves held in the
// temporary lists by one more checker move of d, from the from-point of the last
// move upward. A stage that adds nothing leaves lastCandidate at 0 (then -1).
void ExtendDoubletPlays(int d, int movesBefore) {
    lastCandidate = 0;
    for (int k = 0; k <= kLastSlot && TempCode(movesBefore - 1, k) != 0; ++k) {
        CopyBoardToWork();
        for (int s = 0; s < movesBefore; ++s) PlayOnWork(TempCode(s, k));
        const int c = LowestChecker();
        for (int p = TempCode(movesBefore - 1, k) / 10; p <= 24; ++p) {
            if (W(p) > 0 && IsOpen(p + d) && (p + d < 25 || (c > 18 && (p + d == 25 || p == c))) &&
                lastCandidate <= kLastSlot) {
                moveStep1[lastCandidate] = TempCode(0, k);
                moveStep2[lastCandidate] = TempCode(1, k);
                if (movesBefore == 2) {
                    moveStep3[lastCandidate] = MoveCodeOf(p, d);
                } else {
                    moveStep3[lastCandidate] = TempCode(2, k);
                    moveStep4[lastCandidate] = MoveCodeOf(p, d);
                }
                lastCandidate = lastCandidate + 1;
                diceToPlay = static_cast<word>(movesBefore + 1);
            }
            if (W(0) > 0) return;  // still a checker on the bar: the stage ends
        }
    }
}

// Doublets: third and fourth checker moves.
void ListDoubletPlays(int d) {
    scratchBoard.clear(0, kLastSlot);
    rollTable.clear(0, kLastSlot);
    int k = 0;
    for (int l = 0; l <= lastCandidate; ++l) {
        if (moveStep2[l] != 0) {
            scratchBoard[k] = moveStep1[l];
            rollTable[k] = moveStep2[l];
            ++k;
        }
    }
    ExtendDoubletPlays(d, 2);

    lastCandidate = lastCandidate - 1;
    k = 0;
    for (int l = 0; l <= lastCandidate; ++l) {
        if (moveStep3[l] != 0) {
            scratchBoard[k] = moveStep1[l];
            rollTable[k] = moveStep2[l];
            workArray[k] = moveStep3[l];
            ++k;
        }
    }
    ExtendDoubletPlays(d, 3);
    lastCandidate = lastCandidate - 1;
}

// Keeps only the plays of diceToPlay checker moves, compacted in their order.
void KeepPlaysOfMostMoves() {
    const int last = lastCandidate;
    lastCandidate = -1;
    int gap = 0;
    for (int l = 0; l <= last; ++l) {
        if ((diceToPlay == 4 && moveStep4[l] == 0) || (diceToPlay == 3 && moveStep3[l] == 0) ||
            (diceToPlay == 2 && moveStep2[l] == 0)) {
            moveStep1[l] = 0;
        }
        if (moveStep1[l] != 0) {
            lastCandidate = lastCandidate + 1;
            if (gap > 0) ExchangePlays(l, l - gap);
        } else {
            ++gap;
        }
    }
}

// When only one die can be played: the first play of a larger die than play 0's
// becomes the only play.
void KeepLargerDie() {
    for (int k = 1; k <= lastCandidate; ++k) {
        if (moveStep1[k] % 10 > moveStep1[0] % 10) {
            word t = moveStep1[0];
            moveStep1[0] = moveStep1[k];
            moveStep1[k] = t;
            lastCandidate = 0;
            return;
        }
    }
}

}  // namespace

void OldGenerateMoves() {
    ClearLists();
    if (sideToMove == 1) MirrorBoard();
    CopyBoardToWork();
    for (int p = 25; p <= 30; ++p) workBoard[p] = 0;
    lastCandidate = 0;
    diceToPlay = 0;

    ListTwoMovePlays(die1, die2, false);
    if (!(die1 == die2 || (W(0) >= 2 && moveStep1[0] > 0))) ListTwoMovePlays(die2, die1, true);
    CountToLastIndex();

    if (die1 == die2) ListDoubletPlays(die1);

    if (lastCandidate < 1) lastCandidate = 0;
    KeepPlaysOfMostMoves();
    if (diceToPlay == 1) KeepLargerDie();
    if (lastCandidate < 0) lastCandidate = 0;
}

void OldApplyCandidate(const word& i) {
    for (int p = 0; p <= 25; ++p) workBoard[p] = board[p];
    offThisMove = 0;
    const word codes[4] = {moveStep1[i], moveStep2[i], moveStep3[i], moveStep4[i]};
    for (word c : codes) {
        if (c <= 0) continue;
        const int from = c / 10;
        const int to = from + c % 10;
        workBoard[from] = workBoard[from] - 1;
        workBoard[to] = workBoard[to] + 1;
        if (workBoard[to] == 0) {  // it held one opponent checker: he goes to his bar
            workBoard[to] = 1;
            workBoard[25] = workBoard[25] - 1;
        }
        if (to > 24) {  // borne off
            workBoard[to] = workBoard[to] - 1;
            offThisMove = offThisMove + 1;
        }
    }
}

}  // namespace tessaron
