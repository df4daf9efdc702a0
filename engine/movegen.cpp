// Legal move generation and the making of one listed play.
//
// GenerateMoves lists every play the side to move may make with die1 and die2, in
// a fixed order that the rest of the engine relies on: ties keep list order, and
// the larger-die rule and the opening book work by index. It works in the engine
// view: the mover owns the positive counts and moves upward from its bar (point 0)
// to its home board (19..24); a destination of 25 or more is borne off.
//
// Non-doublets: a two-move pass with die1 first, then one with die2 first.
// Doublets: the two-move pass, then a three-move and a four-move stage that
// extend the plays of the stage before, using scratchBoard, rollTable and
// workArray as temporary lists. Then only the plays of the greatest length stay,
// and a single die is played with the larger value when possible.
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/textnum.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "platform/api.h"

namespace corvell {

namespace {

// The lists hold at most this many plays (indices 0..800).
constexpr int kListSize = 801;

// A point is blocked when it holds two or more opponent checkers; a destination
// of 25 or more (borne off) is never blocked.
bool isBlocked(int point) { return point < 25 && W(point) <= -2; }

// Appends a play to the candidate lists at index n unless the lists are full.
bool listPlay(int& n, int m1, int m2, int m3, int m4) {
    if (n >= kListSize) return false;
    moveStep1[n] = static_cast<word>(m1);
    moveStep2[n] = static_cast<word>(m2);
    moveStep3[n] = static_cast<word>(m3);
    moveStep4[n] = static_cast<word>(m4);
    ++n;
    return true;
}

// Removes the play just listed at index n - 1 again.
void unlistLastPlay(int& n) {
    --n;
    moveStep1[n] = 0;
    moveStep2[n] = 0;
    moveStep3[n] = 0;
    moveStep4[n] = 0;
}

// Clears the lists and the work cells, turns the board for Black and takes the
// mover's checkers into workBoard (the opponent's bar plays no part).
void prepareGeneration() {
    moveStep1.clear(0, 800);
    moveStep2.clear(0, 800);
    moveStep3.clear(0, 800);
    moveStep4.clear(0, 800);
    workArray.clear(0, 800);
    if (sideToMove == 1) MirrorBoard();
    for (int p = 0; p <= 24; ++p) workBoard[p] = board[p];
    workBoard[25] = 0;
    lastCandidate = 0;
    diceToPlay = 0;
}

// The lowest point 0..24 holding a mover's checker, 24 when none lies below 24.
int rearmostPoint() {
    for (int p = 0; p < 24; ++p) {
        if (W(p) > 0) return p;
    }
    return 24;
}

// The plays of one checker moving on that pass A took out because pass B lists
// them in the other order, in the order they were taken out.
using TakenOutPlays = std::vector<std::pair<int, int>>;

// One pass of the two-move stage: first die a, second die b. n is the next free
// index of the lists. Pass A (passB false) plays die1 first.
void listTwoMovePlays(int a, int b, bool passB, int& n, TakenOutPlays& takenOut) {
    const bool doublet = die1 == die2;
    const int onBar = W(0);
    const int r = rearmostPoint();
    for (int p = 0; p <= 24; ++p) {
        // A checker on the bar must enter first: nothing but the bar moves.
        if (p > 0 && onBar > 0) break;
        if (!(W(p) > 0 && !isBlocked(p + a))) continue;

        // The rearmost point after this first move.
        int rAfter = r;
        if (p == r && W(p) == 1) {
            rAfter = p + a;
            for (int x = p + 1; x < p + a && x <= 24; ++x) {
                if (W(x) > 0) {
                    rAfter = x;
                    break;
                }
            }
        }
        // Bearing off needs all checkers home and an exact throw or the rearmost point.
        if (p + a >= 25 && !(rAfter > 18 && (p == r || p + a == 25))) continue;

        if (diceToPlay == 0) diceToPlay = 1;
        const int before = n;

        // The same checker moving on.
        if (p + a < 25 && onBar < 2 && !isBlocked(p + a + b) &&
            (p + a + b < 25 || (rAfter > 18 && (p + a == rAfter || p + a + b == 25)))) {
            listPlay(n, 10 * p + a, 10 * (p + a) + b, 0, 0);
            diceToPlay = 2;
            // Pass B lists the same play in the other order when both touch-down
            // points are empty: take it out here.
            if (!passB && !doublet && die1 < die2 && p < 18 && W(p + die1) == 0 && W(p + die2) == 0) {
                unlistLastPlay(n);
                takenOut.emplace_back(10 * p + a, 10 * (p + a) + b);
            }
        }

        // Another checker. In pass B the plays of two checkers from the same
        // point were listed by pass A already.
        int qFrom = p;
        if (W(p) == 1 || (passB && onBar < 2)) qFrom = p + 1;
        const int qTo = onBar >= 2 ? p : 24;
        for (int q = qFrom; q <= qTo; ++q) {
            if (W(q) > 0 && q != p + a && !isBlocked(q + b) &&
                (q + b < 25 || (rAfter > 18 && (q == rAfter || q + b == 25)))) {
                listPlay(n, 10 * p + a, 10 * q + b, 0, 0);
                diceToPlay = 2;
            }
        }

        // No second move for this first move: the one-move play.
        if (n == before) listPlay(n, 10 * p + a, 0, 0, 0);
    }
}

// The other order of a taken-out play is not always legal (with the larger die
// first the checker may land behind another and then may not bear off). When no
// play of two moves is left in the lists, the taken-out plays are the only plays
// that use both dice: they are listed again, so that no play of one move stands
// in for them.
void relistTakenOutPlays(int& n, const TakenOutPlays& takenOut) {
    if (takenOut.empty()) return;
    for (int i = 0; i < n; ++i) {
        if (moveStep2[i] != 0) return;
    }
    for (const auto& [m1, m2] : takenOut) listPlay(n, m1, m2, 0, 0);
}

// Makes one checker move on workBoard for the doublet stages. A lone opponent
// checker on the destination is simply replaced; borne-off checkers collect in
// the cells from 25 up.
void makeScratchMove(int code) {
    const int from = FloorDiv10(code);
    const int to = code - 9 * from;
    workBoard[from] = static_cast<word>(workBoard[from] - 1);
    if (workBoard[to] == -1) {
        workBoard[to] = 1;
    } else {
        workBoard[to] = static_cast<word>(workBoard[to] + 1);
    }
}

// The lowest point 0..24 holding a mover's checker, 25 when none.
int lowestCheckerPoint() {
    for (int p = 0; p <= 24; ++p) {
        if (W(p) > 0) return p;
    }
    return 25;
}

// Saves the listed two-move plays (both moves made) into the temporary lists:
// first moves in scratchBoard, second moves in rollTable. Returns their number.
int saveTwoMovePlays() {
    scratchBoard.clear(0, 800);
    rollTable.clear(0, 800);
    int saved = 0;
    for (int i = 0; i <= lastCandidate; ++i) {
        if (moveStep1[i] != 0 && moveStep2[i] != 0) {
            scratchBoard[saved] = moveStep1[i];
            rollTable[saved] = moveStep2[i];
            ++saved;
        }
    }
    return saved;
}

// Saves the listed three-move plays into the temporary lists; third moves go to
// workArray. Returns their number.
int saveThreeMovePlays() {
    int saved = 0;
    for (int i = 0; i <= lastCandidate; ++i) {
        if (moveStep1[i] != 0 && moveStep2[i] != 0 && moveStep3[i] != 0) {
            scratchBoard[saved] = moveStep1[i];
            rollTable[saved] = moveStep2[i];
            workArray[saved] = moveStep3[i];
            ++saved;
        }
    }
    return saved;
}

// Extends every saved play of `movesMade` moves by one more move of die d, from
// the saved play's last from-point upward. The list starts again at index 0; a
// full list takes no more plays, but every saved play is still walked, so that
// workBoard ends with the position after the last saved play's moves.
void extendSavedPlays(int d, int saved, int movesMade) {
    int n = 0;
    for (int s = 0; s < saved; ++s) {
        const int first = scratchBoard[s];
        const int second = rollTable[s];
        const int third = movesMade == 3 ? workArray[s] : 0;
        const int last = movesMade == 3 ? third : second;

        for (int p = 0; p <= 24; ++p) workBoard[p] = board[p];
        makeScratchMove(first);
        makeScratchMove(second);
        if (movesMade == 3) makeScratchMove(third);
        const int rr = lowestCheckerPoint();
        const bool stillOnBar = W(0) > 0;

        for (int p = FloorDiv10(last); p <= 24; ++p) {
            if (W(p) > 0 && !isBlocked(p + d) && (p + d < 25 || (rr > 18 && (p == rr || p + d == 25)))) {
                const bool added = movesMade == 3 ? listPlay(n, first, second, third, 10 * p + d)
                                                  : listPlay(n, first, second, 10 * p + d, 0);
                if (added) diceToPlay = static_cast<word>(movesMade + 1);
            }
            // A checker still on the bar: only the bar may move.
            if (stillOnBar) break;
        }
        if (stillOnBar) break;
    }
    lastCandidate = static_cast<word>(n - 1);
    // A stage that lists nothing leaves the first play of the stage before.
    if (lastCandidate < 0) lastCandidate = 0;
}

// The doublet stages: three-move plays from the two-move plays, then four-move
// plays from the three-move plays.
void listDoubletPlays() {
    const int d = die1;
    int saved = saveTwoMovePlays();
    extendSavedPlays(d, saved, 2);
    saved = saveThreeMovePlays();
    extendSavedPlays(d, saved, 3);
}

// The move of a play that its last checker move must fill: 0 drops the play.
int lastRequiredMove(int i) {
    if (diceToPlay == 4) return moveStep4[i];
    if (diceToPlay == 3) return moveStep3[i];
    if (diceToPlay == 2) return moveStep2[i];
    if (diceToPlay == 1) return moveStep1[i];
    return moveStep1[i];
}

// Drops the plays shorter than diceToPlay and the empty ones; the rest move down
// to close the gaps, keeping their order.
void keepLongestPlays() {
    if (lastCandidate < 1) lastCandidate = 0;
    int kept = 0;
    for (int i = 0; i <= lastCandidate; ++i) {
        if (lastRequiredMove(i) == 0 || moveStep1[i] == 0) continue;
        if (kept != i) {
            moveStep1[kept] = moveStep1[i];
            moveStep2[kept] = moveStep2[i];
            moveStep3[kept] = moveStep3[i];
            moveStep4[kept] = moveStep4[i];
        }
        ++kept;
    }
    lastCandidate = static_cast<word>(kept - 1);
}

// When only one die can be played, the first play with a larger die than play 0
// takes its place and stays the only candidate.
void applyLargerDieRule() {
    if (diceToPlay != 1) return;
    const int firstDie = MOD(moveStep1[0], 10);
    for (int i = 1; i <= lastCandidate; ++i) {
        if (MOD(moveStep1[i], 10) > firstDie) {
            const word m1 = moveStep1[i], m2 = moveStep2[i], m3 = moveStep3[i], m4 = moveStep4[i];
            moveStep1[i] = moveStep1[0];
            moveStep2[i] = moveStep2[0];
            moveStep3[i] = moveStep3[0];
            moveStep4[i] = moveStep4[0];
            moveStep1[0] = m1;
            moveStep2[0] = m2;
            moveStep3[0] = m3;
            moveStep4[0] = m4;
            lastCandidate = 0;
            return;
        }
    }
}

// Drawn on the window's image but not yet shown.
bool indicatorWaiting = false;

// The running count of candidates examined, at the bottom left of the window;
// only outside rollouts and when there is room below the board. A synchronous
// show per candidate would cost more than the search itself: the count is drawn
// every time but shown at most once per display frame, and the search shows the
// last count when it ends.
void drawThinkingIndicator(int i) {
    if (!(rolloutTrialsDone == 0 && unit * 11 + boardTop + 26 < clientHeight - 19)) return;
    const Handle dc = GetDC(mainWindow);
    currentColour = static_cast<double>(GetPixel(dc, 90, clientHeight - 14));
    DrawShape(dc, 80, clientHeight - 14, 108, clientHeight - 3, 9999, 9999, 3);
    const std::string text = NumText(i + 1);
    DrawBoardText(dc, 108 - 6 * static_cast<int>(text.size()), clientHeight - 15, 0, 18, 0, text);
    ReleaseDCWithinFrame(mainWindow, dc);
    indicatorWaiting = true;
}

}  // namespace

void ShowThinkingIndicator() {
    if (!indicatorWaiting) return;
    indicatorWaiting = false;
    GdiFlush();
}

void GenerateMoves() {
    prepareGeneration();

    int n = 0;
    TakenOutPlays takenOut;
    listTwoMovePlays(die1, die2, false, n, takenOut);
    const bool skipPassB = die1 == die2 || (W(0) >= 2 && moveStep1[0] != 0);
    if (!skipPassB) listTwoMovePlays(die2, die1, true, n, takenOut);
    relistTakenOutPlays(n, takenOut);
    lastCandidate = static_cast<word>(n > 0 ? n - 1 : 0);

    if (die1 == die2) listDoubletPlays();

    keepLongestPlays();
    applyLargerDieRule();
    if (lastCandidate < 0) lastCandidate = 0;
}

void ApplyCandidate(const word& i) {
    drawThinkingIndicator(i);

    for (int p = 0; p <= 25; ++p) workBoard[p] = board[p];
    // Cells 26..30 are no part of the position; the generator's doublet stages
    // leave borne-off counts there that later rules would read.
    for (int p = 26; p <= 30; ++p) workBoard[p] = 0;
    offThisMove = 0;

    const word moves[4] = {moveStep1[i], moveStep2[i], moveStep3[i], moveStep4[i]};
    for (const word c : moves) {
        if (c == 0) continue;
        const int from = FloorDiv10(c);
        const int to = c - 9 * from;
        workBoard[from] = static_cast<word>(workBoard[from] - 1);
        if (to <= 24) {
            if (workBoard[to] == -1) {
                workBoard[25] = static_cast<word>(workBoard[25] - 1);
                workBoard[to] = 1;
            } else {
                workBoard[to] = static_cast<word>(workBoard[to] + 1);
            }
        } else {
            offThisMove = static_cast<word>(offThisMove + 1);
        }
    }
}

}  // namespace corvell
