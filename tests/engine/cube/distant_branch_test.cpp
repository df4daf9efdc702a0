// The distant branch of the cube rule base: the run test (without a blocking run
// only the last rule can fire), the shot test (with many shots only the closing
// group), the zero for a taker far ahead in the race, and the scan for the taker's
// highest point below the doubler's run.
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

}  // namespace
}  // namespace corvell::cube
