#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/rules.h"
#include "tests/engine/rules/phase_fixture.h"

using namespace corvell;
using namespace corvell::testing_support;

namespace {

class BearOffRules : public PhaseRulesTest {
protected:
    // The turn's best ranking word for a turn whose only candidate is this one.
    static void rankAsBest() {
        ScoreBearOff();
        bestTerm1 = scoreTerm1;
    }
};

TEST_F(BearOffRules, FixedLevelsForTheLastCheckers) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> after, before;
        int offThisMove;
        int oppCheckers;
        int want;
    };
    const std::vector<Case> cases = {
        {"last checker borne off", {}, {{24, 1}}, 1, 15, 9990},
        {"last two of them borne off", {}, {{23, 1}, {24, 1}}, 2, 15, 9990},
        {"two left with three pips", {{23, 1}, {24, 1}}, {{20, 1}, {24, 1}}, 0, 15, 4500},
        // 15 rolls bear both off: every roll with a six, and the doublets from 2-2.
        {"two left on 19 and 24", {{19, 1}, {24, 1}}, {{17, 1}, {24, 1}}, 0, 2, 3500 + 15},
        // With the opponent's last checkers in play the two blots count as well.
        {"two left on 19 and 24, two blots", {{19, 1}, {24, 1}}, {{17, 1}, {24, 1}}, 0, 3, 3500 + 15 + 2},
        {"three left with four pips", {{23, 1}, {24, 2}}, {{20, 1}, {24, 2}}, 0, 15, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        for (auto [p, n] : c.after) workBoard[p] = static_cast<word>(n);
        for (auto [p, n] : c.before) board[p] = static_cast<word>(n);
        deriveWords();
        offThisMove = static_cast<word>(c.offThisMove);
        oppCheckers = static_cast<word>(c.oppCheckers);
        maxOffThisMove = offThisMove;
        maxMyBack = featMyBack;

        ScoreBearOff();

        EXPECT_EQ(evalPath, 99);
        EXPECT_EQ(candidateScore, c.want);
    }
}

TEST_F(BearOffRules, BelowTheBestRankingWordScoresZero) {
    setPositions({{20, 3}, {21, 3}, {22, 3}, {23, 3}, {24, 3}});
    maxMyBack = featMyBack;
    rankAsBest();
    bestTerm1 = bestTerm1 + 1;
    scoreTerm4 = 11;

    ScoreBearOff();

    EXPECT_EQ(candidateScore, 0);
    EXPECT_EQ(scoreTerm4, 11);  // left as the caller set it
}

// The opponent can finish next turn and the mover has borne off nothing yet:
// bearing off the first checker outranks every play that bears off none.
TEST_F(BearOffRules, GammonDangerFavoursTheFirstCheckerOff) {
    const Points before = {{19, 2}, {20, 3}, {21, 3}, {22, 3}, {23, 3}, {24, 1}};
    setPositions({{19, 2}, {20, 3}, {21, 3}, {22, 3}, {23, 3}}, before);
    offThisMove = 1;
    oppBearOffRolls = 10;
    maxOffThisMove = 1;
    maxMyBack = 19;
    ScoreBearOff();
    EXPECT_EQ(scoreTerm3, 1);
    EXPECT_EQ(candidateScore, 1000 + scoreTerm2 + myHomeBlots);
    const int bearsOne = candidateScore;

    clearEngineWords();
    setPositions({{19, 1}, {20, 4}, {21, 3}, {22, 3}, {23, 3}, {24, 1}}, before);
    oppBearOffRolls = 10;
    maxOffThisMove = 1;
    maxMyBack = 19;
    ScoreBearOff();
    EXPECT_EQ(candidateScore, scoreTerm2 + myHomeBlots);
    EXPECT_LT(candidateScore, bearsOne);
}

// No play of the turn bears off more than one checker and the opponent cannot
// finish: occupying two new home points counts as bearing one off after a
// doublet, and after another roll only with an even number of checkers above six.
TEST_F(BearOffRules, SpreadingCountsByParity) {
    for (int n = 5; n <= 15; ++n) {
        for (bool doublet : {false, true}) {
            SCOPED_TRACE(testing::Message() << n << " checkers, doublet " << doublet);
            clearEngineWords();
            for (int i = 0; i < n; ++i) {
                workBoard[20 + i % 5] += 1;
                board[20 + i % 5] += 1;
            }
            deriveWords();
            featMyHomePointsBefore = static_cast<word>(featMyHomePoints - 1);
            myHomeBlotsBefore = static_cast<word>(myHomeBlots - 1);
            maxOffThisMove = 1;
            maxMyBack = featMyBack;
            die1 = doublet ? 2 : 1;
            die2 = 2;
            rankAsBest();

            ScoreBearOff();

            const bool counts = doublet || (n > 6 && n % 2 == 0);
            EXPECT_EQ(scoreTerm3, counts ? 1 : 0);
            if (counts) {
                EXPECT_GT(candidateScore, 100);
            } else {
                EXPECT_EQ(candidateScore, 0);
            }
        }
    }
}

}  // namespace
