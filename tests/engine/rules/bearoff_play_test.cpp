// The bear-off rule set choosing among the real plays of a roll: every legal play
// is generated, applied and analysed, the turn's best ranking word and extremes
// are formed as the pre-pass does, and the play with the highest score is taken.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "tests/engine/rules/phase_fixture.h"

using namespace corvell;
using namespace corvell::testing_support;

namespace {

struct TurnChoice {
    int chosen = -1;
    bool lastOffPossible = false;  // some play bears off the last checker
    bool lastOffChosen = false;
    int maxOff = 0;
    int chosenOff = 0;
};

void applyAndAnalyse(int i) {
    const word index = static_cast<word>(i);
    ApplyCandidate(index);
    AnalyseCandidate();
}

TurnChoice chooseBearOffPlay(int a, int b) {
    sideToMove = 0;
    die1 = static_cast<word>(std::min(a, b));
    die2 = static_cast<word>(std::max(a, b));
    AnalysePosition();
    GenerateMoves();
    const int last = lastCandidate;

    TurnChoice t;
    maxOffThisMove = 0;
    maxMyBack = 0;
    for (int i = 0; i <= last; ++i) {
        applyAndAnalyse(i);
        maxOffThisMove = std::max(maxOffThisMove, offThisMove);
        maxMyBack = std::max(maxMyBack, featMyBack);
        if (featMyBack == 25) t.lastOffPossible = true;
    }
    bestTerm1 = -32768;
    for (int i = 0; i <= last; ++i) {
        applyAndAnalyse(i);
        ScoreBearOff();
        if (scoreTerm1 > bestTerm1) bestTerm1 = scoreTerm1;
    }
    int best = -32768;
    for (int i = 0; i <= last; ++i) {
        applyAndAnalyse(i);
        candidateScore = -9999;
        ScoreBearOff();
        if (candidateScore > best) {
            best = candidateScore;
            t.chosen = i;
            t.lastOffChosen = featMyBack == 25;
            t.chosenOff = offThisMove;
        }
    }
    t.maxOff = maxOffThisMove;
    return t;
}

int moverCheckers() {
    int n = 0;
    for (int p = 0; p <= 24; ++p) n += std::max(0, static_cast<int>(board[p]));
    return n;
}

class BearOffPlay : public PhaseRulesTest {};

TEST_F(BearOffPlay, BearsOffTheLastCheckersWhenItCan) {
    struct Case {
        const char* name;
        Points mover;
        int d1, d2;
    } cases[] = {
        {"23 and 24 with 2-1", {{23, 1}, {24, 1}}, 2, 1},
        {"20, 22 and 24 with 5-5", {{20, 1}, {22, 1}, {24, 1}}, 5, 5},
        {"19 and 21 with 6-4", {{19, 1}, {21, 1}}, 6, 4},
        {"two on 22 with 3-3", {{22, 2}}, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        place(board, c.mover);
        place(board, {{1, -5}, {2, -5}, {3, -5}});
        const TurnChoice t = chooseBearOffPlay(c.d1, c.d2);
        ASSERT_TRUE(t.lastOffPossible);
        EXPECT_TRUE(t.lastOffChosen);
    }
}

// Fifteen checkers home, the opponent out of reach: rolling on until every
// checker is off. Each turn bears off the last checkers when a play does.
TEST_F(BearOffPlay, BearsOffEveryChecker) {
    place(board, {{19, 3}, {20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, 2}});
    place(board, {{1, -5}, {2, -5}, {3, -5}});
    unsigned seed = 12345;
    int turns = 0;
    while (moverCheckers() > 0 && turns < 40) {
        seed = seed * 1103515245u + 12345u;
        const int a = static_cast<int>((seed >> 16) % 6) + 1;
        seed = seed * 1103515245u + 12345u;
        const int b = static_cast<int>((seed >> 16) % 6) + 1;
        SCOPED_TRACE(testing::Message() << "turn " << turns << " roll " << a << "-" << b);

        const int before = moverCheckers();
        const TurnChoice t = chooseBearOffPlay(a, b);
        ASSERT_GE(t.chosen, 0);
        if (t.lastOffPossible) {
            EXPECT_TRUE(t.lastOffChosen);
        }
        applyAndAnalyse(t.chosen);
        for (int p = 0; p <= 25; ++p) board[p] = workBoard[p];
        EXPECT_EQ(moverCheckers(), before - t.chosenOff);
        ++turns;
    }
    EXPECT_EQ(moverCheckers(), 0);
    EXPECT_LE(turns, 15);
}

}  // namespace
