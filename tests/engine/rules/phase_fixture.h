// A small fixture for the late-phase rule sets, over the shared engine fixture:
// places checkers on the start position (board) and the candidate position
// (workBoard) and derives the few candidate words the bear-off and race counters
// and rule sets read, without running the full analysis.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/words.h"
#include "tests/engine/fixture.h"

namespace corvell::testing_support {

using Points = std::initializer_list<std::pair<int, int>>;  // {point, count}

// Every engine word in its known state (the shared engine fixture); the best
// ranking words at 0, so that a candidate whose words are 0 reaches them.
inline void clearEngineWords() {
    fx::ResetEngine();
    bestTerm1 = 0;
    bestTerm2 = 0;
    bestTerm3 = 0;
}

inline void place(WordArray<31>& b, Points pts) {
    for (auto [p, n] : pts) b[p] = static_cast<word>(n);
}

// The candidate words the counters and rule sets read, from workBoard and board:
// rearmost checkers of both sides, checker count, pips, home points and blots.
inline void deriveWords() {
    featMyBack = 25;
    for (int p = 24; p >= 0; --p)
        if (workBoard[p] > 0) featMyBack = static_cast<word>(p);
    featOppBack = 0;
    for (int p = 1; p <= 25; ++p)
        if (workBoard[p] < 0) featOppBack = static_cast<word>(p);
    myCheckers = 0;
    featMyPips = 0;
    featMyHomePoints = 0;
    myHomeBlots = 0;
    featMyCheckersOutsideHome = 0;
    for (int p = 0; p <= 24; ++p) {
        if (workBoard[p] <= 0) continue;
        myCheckers = static_cast<word>(myCheckers + workBoard[p]);
        featMyPips = static_cast<word>(featMyPips + workBoard[p] * (25 - p));
        if (p <= 18) featMyCheckersOutsideHome = static_cast<word>(featMyCheckersOutsideHome + workBoard[p]);
        if (p >= 19 && workBoard[p] > 1) featMyHomePoints += 1;
        if (p >= 19 && workBoard[p] == 1) myHomeBlots += 1;
    }
    myBackBefore = 25;
    for (int p = 24; p >= 0; --p)
        if (board[p] > 0) myBackBefore = static_cast<word>(p);
    oppBackBefore = 0;
    for (int p = 1; p <= 25; ++p)
        if (board[p] < 0) oppBackBefore = static_cast<word>(p);
    featMyCheckersOutsideHomeBefore = 0;
    for (int p = 0; p <= 18; ++p)
        if (board[p] > 0)
            featMyCheckersOutsideHomeBefore = static_cast<word>(featMyCheckersOutsideHomeBefore + board[p]);
}

class PhaseRulesTest : public ::testing::Test {
protected:
    void SetUp() override { clearEngineWords(); }

    // Start and candidate position: the mover's checkers in `after`, the start
    // position `before` (the same when empty).
    static void setPositions(Points after, Points before = {}) {
        place(workBoard, after);
        place(board, before.size() ? before : after);
        deriveWords();
    }
};

}  // namespace corvell::testing_support
