// A small fixture for the late-phase rule sets: clears the engine words, places
// checkers on the start position (board) and the candidate position (workBoard)
// and derives the few candidate words the bear-off and race counters read.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/words.h"

namespace corvell::testing_support {

using Points = std::initializer_list<std::pair<int, int>>;  // {point, count}

inline void clearEngineWords() {
    board.clear(0, 30);
    workBoard.clear(0, 30);
    workArray.clear(0, 63);
    scratchBoard.clear(0, 800);
    rollTable.clear(0, 800);

    oppPrimeLength = 0; oppPrimeLow = 1; oppPrimeHigh = 0;
    myEnterChance = 100; oppCheckers = 15; oppOutsideBefore = 0;
    myBackBefore = 0; oppBackBefore = 0; myBackOutsideBefore = 25; oppBackOutsideBefore = 0;
    myPrimeLengthBefore = 0; myPrimeHighBefore = 24; myPrimeLowBefore = 24;
    myEscapeChanceBefore = 0; myHomeBlotsBefore = 0; featShotsBefore = 0;
    featEffectiveRaceLeadBefore = 0; featMyHomePointsBefore = 0;
    featMyCheckersOutsideHomeBefore = 0; featMyPointsAbovePrimeBefore = 0;
    oppBearOffRolls = 0;

    myPrimeLength = 0; myPrimeLow = 24; myPrimeHigh = 24;
    oppEnterChance = 100; myEscapeChance = 0; oppEscapeChance = 0;
    myHomeBlots = 0; myCheckers = 0; raceLead = 0; offThisMove = 0;

    minShots = 0; maxHits = 0; maxMyBack = 0; minMyBack = 0; maxOffThisMove = 0;

    scoreTerm1 = -999; scoreTerm2 = -999; scoreTerm3 = -999;
    scoreTerm4 = -999; scoreTerm5 = -999; scoreTerm6 = -999;
    candidateScore = -9999;
    bestTerm1 = 0; bestTerm2 = 0; bestTerm3 = 0; bestTerm4 = 0; bestTerm5 = 0;
    evalPath = EvalPathCode::None;
    die1 = 1; die2 = 2;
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
