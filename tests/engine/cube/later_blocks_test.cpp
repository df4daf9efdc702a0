// The later blocks of the full cube rule base: the straggler test and the last
// straggler's spare count, the doubler's low-point spares, the full doubler run's
// two exclusive branches, the roll estimates of the doubler's last outside
// checker and their vetoes, the final block, and a sweep of random positions
// through the whole decision for both callers.
#include <gtest/gtest.h>

#include <random>

#include "engine/clock.h"
#include "engine/cube/frame.h"
#include "engine/cube/full_rules.h"
#include "engine/cube/later_blocks.h"
#include "game/words.h"
#include "tests/engine/fixture.h"

namespace corvell::cube {
namespace {

class CubeLaterBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx::ResetEngine();
        winChance = 70;
        verifyFlag = 0;
        myCheckers = 15;
        oppCheckers = 15;
        myPrimeLength = 0;
        myPrimeLow = 24;
        myPrimeHigh = 24;
        oppEnterChance = 100;
        myEscapeChance = 0;
        oppEscapeChance = 0;
        raceLead = 0;
        myHomeBlots = 0;
        oppOutsideBefore = 0;
    }
};

TEST_F(CubeLaterBlocksTest, StragglerTestStopsAtTheFirstTakerChecker) {
    for (int middle : {10, 14}) {
        SetUp();
        fx::SetBefore({{8, 1}, {middle, 1}, {20, 1}, {13, -2}});
        myBackBefore = 8;
        oppBackBefore = 13;
        raceLead = 5;
        EXPECT_EQ(StragglerMark(), middle == 14) << "taker checker on " << middle;
    }
    // One trapped checker with every other one past the doubler's rear checker,
    // even when the taker trails.
    SetUp();
    fx::SetBefore({{3, 1}, {20, 2}, {13, -2}});
    myBackBefore = 3;
    oppBackBefore = 13;
    raceLead = -30;
    featMyTrappedBefore = 1;
    myBackOutsideBefore = 20;
    EXPECT_TRUE(StragglerMark());
}

TEST_F(CubeLaterBlocksTest, LastStragglerCountsTheDoublersSpareMaterial) {
    // The doubler's run on 4..7 with three on 6, more checkers on 9 and on the bar: 3.
    fx::SetBefore({{4, -2}, {5, -2}, {6, -3}, {7, -2}, {9, -1}, {25, -1}, {20, 1}});
    featMyCheckersOutsideHome = 1;
    myBackBefore = 20;
    oppBackBefore = 25;
    oppBackOutsideBefore = 9;
    oppPrimeLow = 4;
    oppPrimeHigh = 7;
    oppPrimeLength = 4;
    featOppBack = 25;
    stragglerAndRaceLeadBlocks();
    EXPECT_EQ(cubeOppSparePoints, 3);

    // A run without spares and one checker above it: 1, and the double is withdrawn.
    SetUp();
    fx::SetBefore({{4, -2}, {5, -2}, {6, -2}, {7, -2}, {9, -1}, {20, 1}});
    featMyCheckersOutsideHome = 1;
    myBackBefore = 20;
    oppBackBefore = 9;
    oppBackOutsideBefore = 9;
    oppPrimeLow = 4;
    oppPrimeHigh = 7;
    oppPrimeLength = 4;
    featOppBack = 9;
    stragglerAndRaceLeadBlocks();
    EXPECT_EQ(cubeOppSparePoints, 1);
    EXPECT_EQ(winChance, 0);
}

TEST_F(CubeLaterBlocksTest, DoublersSparesOnHisRunFromPointOne) {
    // 3, 2 and 4 checkers on 1, 2 and 3, point 4 open: 1 + 0 + 2.
    fx::SetBefore({{0, 1}, {1, -3}, {2, -2}, {3, -4}, {10, 2}});
    myEnterChance = 56;
    oppPrimeLow = 2;
    oppPrimeHigh = 3;
    oppPrimeLength = 2;
    featMyAnchorsBefore = 0;
    featMyBlotsInOppHomeBefore = 1;
    barAndLongPrimeBlocks();
    EXPECT_EQ(cubeOppLowPointSpares, 3);
}

TEST_F(CubeLaterBlocksTest, FullDoublerRunTakesOneOfItsTwoBranches) {
    for (int myBack : {7, 3}) {
        SetUp();
        oppPrimeLength = 6;
        oppPrimeLow = 1;
        oppPrimeHigh = 6;
        featShots = 21;
        myBackBefore = static_cast<word>(myBack);
        oppBackBefore = 6;
        barAndLongPrimeBlocks();
        // Past the run: many shots make it 80. Behind it: no prime, 97 then 85.
        EXPECT_EQ(winChance, myBack == 7 ? 80 : 85) << "taker's rear checker on " << myBack;
    }
}

TEST_F(CubeLaterBlocksTest, RollEstimatesOfTheLastOutsideChecker) {
    // Two taker checkers on 18, the rest home: 2 + 8 = 10; the doubler's last
    // outside checker on 13 with 9 left: 13/7 + 4 = 5.857 -> 6.
    fx::SetBefore({{18, 2}, {19, 13}, {13, -1}, {1, -8}});
    myBackBefore = 18;
    myCheckers = 15;
    oppCheckers = 9;
    oppBackBefore = 13;
    oppOutsideBefore = 1;
    homeRaceAndFinalBlocks();
    EXPECT_EQ(cubeMyRollEstimate, 10);
    EXPECT_EQ(cubeOppRollEstimate, 6);

    // Rounded at every point: two on 15 give 2.857 -> 3; one each on 15 and 16
    // give 1.43 -> 1, then 1 + 1.29 -> 2.
    const int table[][3] = {{15, 2, 3 + 1}, {15, 1, 2 + 1}};
    for (const auto& row : table) {
        SetUp();
        if (row[1] == 2) {
            fx::SetBefore({{15, 2}, {13, -1}, {1, -1}});
        } else {
            fx::SetBefore({{15, 1}, {16, 1}, {13, -1}, {1, -1}});
        }
        myBackBefore = 15;
        myCheckers = 2;
        oppCheckers = 2;
        oppBackBefore = 13;
        oppOutsideBefore = 1;
        homeRaceAndFinalBlocks();
        EXPECT_EQ(cubeMyRollEstimate, row[2]);
    }
}

TEST_F(CubeLaterBlocksTest, VetoesOfTheLastOutsideCheckerAlsoWithoutEstimates) {
    for (int myBack : {13, 12}) {
        SetUp();
        winChance = 70;  // a double found by an earlier block
        myCheckers = 8;
        oppCheckers = 11;  // more checkers left: no estimates
        myBackBefore = static_cast<word>(myBack);
        oppBackBefore = 25;
        oppOutsideBefore = 1;
        oppBackOutsideBefore = 10;
        oppEnterChance = 56;
        cubeMyRollEstimate = 77;
        homeRaceAndFinalBlocks();
        EXPECT_EQ(cubeMyRollEstimate, 77);
        EXPECT_EQ(winChance, myBack == 13 ? 0 : 70);
        EXPECT_EQ(verifyFlag, 0);
    }
}

TEST_F(CubeLaterBlocksTest, FinalBlockBelowAndAtTheDoubleLevel) {
    for (int level : {65, 66}) {
        SetUp();
        winChance = static_cast<word>(level);
        verifyFlag = 99;
        oppBackOutsideBefore = 10;
        oppOutsideBefore = 5;
        oppBackBefore = 20;
        homeRaceAndFinalBlocks();
        if (level == 65) {
            EXPECT_EQ(winChance, 0);
            EXPECT_EQ(verifyFlag, 99);  // no rule here withdraws the rollout
        } else {
            EXPECT_EQ(winChance, 66);
            EXPECT_EQ(verifyFlag, 0);
        }
    }
}

// Every position, both callers: the decision reads nothing off the board (the
// sanitizers and the board accessors' checks watch) and gives the same verdict twice.
TEST(CubeDecisionSweep, RandomPositionsForBothCallers) {
    FakeClock clock;
    ScopedClock scoped(&clock);
    rolloutStep = [] {
        rolloutWins = static_cast<word>(rolloutTrials / 2);
        rolloutTrialsDone = rolloutTrials;
    };
    std::mt19937 rng(4242);
    for (int n = 0; n < 3000; ++n) {
        fx::ResetEngine();
        fx::RandomPosition(rng, board);
        for (int p = 0; p <= 25; ++p) workBoard[p] = board[p];
        opponentHuman = 0;
        cubeOff = 0;
        cubeOwner = 0;
        cubeValue = 1;
        matchLength = 0;
        playMode = 0;
        demoTicks = 0;
        skillLevel = static_cast<word>(n % 7 == 0 ? 1 : 0);
        const word side = static_cast<word>(n % 2);
        rolloutTrialsDone = 0;
        sideToMove = side;
        DecideCube();
        const word first = cubeDecision;
        sideToMove = side;
        DecideCube();
        ASSERT_EQ(cubeDecision, first) << "position " << n;
        ASSERT_GE(cubeDecision, 0);
        ASSERT_LE(cubeDecision, 2);
    }
    rolloutStep = &RolloutStep;
}

}  // namespace
}  // namespace corvell::cube
