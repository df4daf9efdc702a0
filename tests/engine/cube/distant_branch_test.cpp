// The distant branch of the cube rule base: the run test (without a blocking run
// only the last rule can fire), the shot test (with many shots only the closing
// group), the zero for a taker far ahead in the race, the scan for the taker's
// highest point below the doubler's run, and the group for a doubler's rearmost
// checker no longer behind the taker's run (its shot-or-entry condition and its
// scan for the taker's highest point above his rearmost outside checker).
#include <gtest/gtest.h>

#include "engine/cube/distant_branch.h"
#include "tests/engine/fixture.h"

namespace corvell::cube {
namespace {

class CubeDistantBranchTest : public ::testing::Test {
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
        cubeRunExtensionFlag = 0;
    }
};

TEST_F(CubeDistantBranchTest, WithoutABlockingRunOnlyTheLastRuleCanFire) {
    // Run 20..22 and nothing on 17 or 18: the run test fails. The closing group's
    // rule for two direct shot targets would give 57 but is not reached.
    myPrimeLow = 20;
    myPrimeHigh = 22;
    myPrimeLength = 3;
    cubeDirectShotTargets = 2;
    oppEnterChance = 50;
    oppPrimeLength = 2;
    distantBackCheckerBranch();
    EXPECT_EQ(winChance, 70);
    // The run can be extended to 19 at once: the run test holds.
    cubeRunExtensionFlag = 1;
    distantBackCheckerBranch();
    EXPECT_EQ(winChance, 57);

    // The last rule: the taker enters easily, the doubler does not, two doubler checkers trapped.
    SetUp();
    myPrimeLow = 20;
    myPrimeLength = 3;
    myEnterChance = 89;
    oppEnterChance = 56;
    myEscapeChance = 31;
    featOppTrappedBefore = 2;
    oppPrimeLength = 3;
    myBackBefore = 1;
    distantBackCheckerBranch();
    EXPECT_EQ(winChance, 50);
}

TEST_F(CubeDistantBranchTest, ManyShotsLeaveOnlyTheClosingGroup) {
    // The doubler on the bar against a weak taker board would set 60 in the first
    // group; with 20 shots only the closing group runs.
    for (int shots : {19, 20}) {
        SetUp();
        myPrimeLow = 18;
        myPrimeHigh = 21;
        myPrimeLength = 4;
        oppBackBefore = 25;
        oppEnterChance = 88;
        oppEscapeChance = 20;
        myEscapeChance = 30;
        myBackBefore = 2;
        featShots = static_cast<word>(shots);
        distantBackCheckerBranch();
        if (shots == 20) {
            EXPECT_EQ(winChance, 70);
        } else {
            EXPECT_NE(winChance, 70);
        }
    }
}

TEST_F(CubeDistantBranchTest, TakerFarAheadWithTheDoublersRunNearHisRearChecker) {
    for (int lead : {21, 20}) {
        SetUp();
        myBackBefore = 5;
        oppBackBefore = 22;
        myBackOutsideBefore = 5;
        myPrimeLow = 18;
        myPrimeHigh = 21;
        myPrimeLength = 4;
        oppPrimeLow = 5;
        oppPrimeHigh = 6;
        oppPrimeLength = 2;
        oppBackOutsideBefore = 0;
        raceLead = static_cast<word>(lead);
        distantBackCheckerBranch();
        if (lead == 21) {
            EXPECT_EQ(winChance, 0);
        } else {
            EXPECT_NE(winChance, 0);
        }
    }
}

TEST_F(CubeDistantBranchTest, HighestTakerPointBelowTheDoublersRun) {
    // The doubler's run from 6 with a taker blot on 5: the scan passes the blot and
    // finds the point on 4 (above 2), so the double/take level 61 is set; with the
    // point on 2 instead it is not.
    for (int low : {4, 2}) {
        SetUp();
        fx::SetBefore({{5, 1}, {low, 2}});
        featMyAnchorsBefore = 1;
        oppEnterChance = 75;
        oppPrimeLow = 6;
        oppPrimeHigh = 7;
        oppPrimeLength = 2;
        myPrimeLow = 18;
        myPrimeHigh = 20;
        myPrimeLength = 3;
        myBackBefore = low;
        myBackOutsideBefore = 18;
        oppBackBefore = 23;
        raceLead = -5;
        featShots = 15;
        oppEscapeChance = 5;  // the doubler escapes more easily: no later 50
        groupsBehindTheRun();
        if (low == 4) {
            EXPECT_EQ(winChance, 61);
        } else {
            EXPECT_NE(winChance, 61);
        }
    }
}

// The doubler's rearmost checker on 15, level with the taker's run: the rules of
// the not-behind-the-run group. Both cases below leave every other rule of the
// group unmet.
class CubeNotBehindTheRunTest : public CubeDistantBranchTest {
protected:
    void SetUp() override {
        CubeDistantBranchTest::SetUp();
        myBackBefore = 1;
        oppBackBefore = 15;
        featMyPointsAbovePrimeBefore = 1;
        myPrimeLow = 18;
        myPrimeHigh = 20;
        myPrimeLength = 3;
        oppPrimeLow = 4;
        oppPrimeHigh = 5;
        oppPrimeLength = 2;
        myEnterChance = 56;
        featMyTrappedBefore = 1;
    }
};

TEST_F(CubeNotBehindTheRunTest, DoublerOnTheAcePointNeedsFewShotsOrAWeakTakerBoard) {
    // Few shots (or a taker point below the doubler's run, a weak taker board or a
    // doubler blot at home) open the sub-group whose last rule gives 60 for a
    // doubler holding his ace point with a short run; with 15 shots and none of the
    // others it stays closed.
    for (int shots : {10, 15}) {
        SetUp();
        fx::SetBefore({{1, -2}, {15, -1}});
        featShots = static_cast<word>(shots);
        backCheckerNotBehindTheRun();
        EXPECT_EQ(winChance, shots == 10 ? 60 : 70) << shots << " shots";
    }
}

TEST_F(CubeNotBehindTheRunTest, TakerPointAboveTwelveBelowTheDoublersRearmostChecker) {
    // Stepping down from 14: a taker point on 14 is found first and lies above 12,
    // so the midpoint rule gives 60; without it the scan stops on the taker's point
    // 12, which is not above 12.
    struct Case {
        int point;
        int expected;
    } const cases[] = {{14, 60}, {0, 70}};
    for (const Case& c : cases) {
        SetUp();
        fx::SetBefore({{9, 1}, {12, 2}, {15, -2}, {c.point, c.point > 0 ? 2 : 0}});
        myBackOutsideBefore = 9;
        featShots = 15;
        myEscapeChance = 20;
        oppEscapeChance = 20;
        backCheckerNotBehindTheRun();
        EXPECT_EQ(winChance, c.expected) << "taker point on " << c.point;
    }
}

}  // namespace
}  // namespace corvell::cube
