// The shared best-play keeper, compiled here on a small storage of its own.
#include <gtest/gtest.h>

#include "engine/numbers.h"

namespace keeper {

using corvell::Score;
using corvell::word;

corvell::WordArray<801> moveStep1, moveStep2, moveStep3, moveStep4;
word chosenMove = 0;
Score candidateScore, bestScore;

#include "engine/shared/keep_best_move.inc"

// Runs a pass over candidates with these scores as the search does and returns
// the first moves (each candidate's index + 1) in list order.
std::vector<int> Pass(const std::vector<int>& scores, int startValue = -32000) {
    for (int i = 0; i < 801; ++i) {
        moveStep1[i] = static_cast<word>(i + 1);
        moveStep2[i] = static_cast<word>(100 + i);
        moveStep3[i] = static_cast<word>(200 + i);
        moveStep4[i] = static_cast<word>(300 + i);
    }
    bestScore = startValue;
    chosenMove = 0;
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
        candidateScore = scores[i];
        if (candidateScore >= bestScore) KeepBestMove(static_cast<word>(i));
    }
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) order.push_back(moveStep1[i]);
    return order;
}

}  // namespace keeper

using keeper::chosenMove;
using keeper::Pass;

TEST(KeepBestMove, TiedPlaysGatherAtTheFrontInTheOrderFound) {
    EXPECT_EQ(Pass({5, 3, 5, 1, 5}), (std::vector<int>{1, 3, 5, 4, 2}));
    EXPECT_EQ(chosenMove, 2);
    EXPECT_EQ(keeper::moveStep2[1], 102);  // all four lists move together
    EXPECT_EQ(keeper::moveStep4[2], 304);
}

TEST(KeepBestMove, AHigherScoreStartsANewTieAtIndexZero) {
    EXPECT_EQ(Pass({5, 5, 9, 5, 9}), (std::vector<int>{3, 5, 1, 4, 2}));
    EXPECT_EQ(chosenMove, 1);
    EXPECT_EQ(keeper::bestScore, 9);
}

TEST(KeepBestMove, ScoresBelowTheStartValueAreNeverKept) {
    Pass({-32500, -32768, -32001});
    EXPECT_EQ(chosenMove, 0);
    EXPECT_EQ(keeper::moveStep1[0], 1);
}

TEST(KeepBestMove, AFirstCandidateAtExactlyTheStartValueIsANewBestNotATieWithTheNext) {
    EXPECT_EQ(Pass({-32000, -32768, -32768}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chosenMove, 0);
    EXPECT_EQ(Pass({-32000, -32000}), (std::vector<int>{1, 2}));
    EXPECT_EQ(chosenMove, 1);
}
