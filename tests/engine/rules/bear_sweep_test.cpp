// Random positions late in the game, with the mover's checkers at or near home
// and opponent checkers left behind them, through the bear-in and the
// bear-off-against-contact rule sets for every candidate: every board read stays
// inside the board (the accessors assert in debug builds) and each candidate
// ends with the rule set's code.
#include <gtest/gtest.h>

#include <random>

#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

void LatePosition(std::mt19937& rng, WordArray<31>& b) {
    b.clear(0, 30);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int myOff = pick(0, 1) == 0 ? pick(0, 13) : 0;
    const int myLow = pick(13, 22);
    for (int k = 0; k < 15 - myOff; ++k) {
        for (;;) {
            const int p = pick(myLow, 24);
            if (b[p] >= 0) {
                b[p] = static_cast<word>(b[p] + 1);
                break;
            }
        }
    }
    const int oppOff = pick(0, 2) == 0 ? pick(0, 12) : 0;
    const int oppBehind = pick(1, 4);
    for (int k = 0; k < 15 - oppOff; ++k) {
        for (;;) {
            const int p = k < oppBehind ? pick(myLow, 25) : pick(1, 12);
            if (b[p] <= 0) {
                b[p] = static_cast<word>(b[p] - 1);
                break;
            }
        }
    }
}

TEST(BearPhaseSweep, EveryCandidateStaysOnTheBoard) {
    std::mt19937 rng(37);
    int scored = 0;
    for (int n = 0; n < 400 && scored < 3000; ++n) {
        fx::ResetEngine();
        LatePosition(rng, board);
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        sideToMove = 0;
        die1 = static_cast<word>(std::uniform_int_distribution<int>(1, 6)(rng));
        die2 = static_cast<word>(std::uniform_int_distribution<int>(die1, 6)(rng));
        GenerateMoves();
        loopIndex = -1;
        AnalysePosition();
        if (!(myBackBefore <= oppBackBefore) || moveStep1[0] == 0) continue;
        PrepareCandidates();
        for (int i = 0; i <= lastCandidate; ++i) {
            for (int set = 0; set < 2; ++set) {
                loopIndex = static_cast<word>(i);
                ApplyCandidate(loopIndex);
                AnalyseCandidate();
                candidateScore = -9999;
                if (set == 0) {
                    ScoreBearIn();
                    ASSERT_TRUE(evalPath == EvalPathCode::BearIn || evalPath == EvalPathCode::BearOffContact)
                        << "position " << n << " play " << i;
                } else {
                    ScoreBearOffContact();
                    ASSERT_EQ(evalPath, EvalPathCode::BearOffContact) << "position " << n << " play " << i;
                }
                ++scored;
            }
        }
    }
    EXPECT_GT(scored, 500);
}

}  // namespace
}  // namespace corvell
