// The bar blocks of the full cube rule base: the doubler on the bar (keep rules
// and the call-off at 20), and the taker off the bar with its split into the
// distant and the close branch, the run-extension flag, the close branch's
// holding game and long-run rules, and the tail levels.
#include <gtest/gtest.h>

#include "engine/cube/full_rules.h"
#include "engine/cube/taker_blocks.h"
#include "tests/engine/fixture.h"

namespace corvell::cube {
namespace {

class CubeBarBlocksTest : public ::testing::Test {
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
        cubeBarKeepFlag = 0;
        cubeRunExtensionFlag = 0;
        cubeRaceSkipFlag = 0;
        cubeOpenPointsAhead = 0;
        cubeAnchorKeepFlag = 0;
        cubeOpenHomePointsAhead = 0;
    }
};

TEST_F(CubeBarBlocksTest, TwoOnTheBarWithoutAKeepRuleCallTheDoubleOff) {
    fx::SetBefore({{25, -2}});
    oppEnterChance = 0;  // no keep group opens
    verifyFlag = 99;
    doublerOnBarBlock();
    EXPECT_EQ(cubeBarKeepFlag, 0);
    EXPECT_EQ(verifyFlag, 0);
    EXPECT_EQ(winChance, 50);  // 20, then the weak-home-board rule 50

    // A keep rule (the taker's rearmost outside checker past 18, little escape).
    SetUp();
    fx::SetBefore({{25, -2}});
    oppEnterChance = 31;
    myBackOutsideBefore = 19;
    verifyFlag = 99;
    doublerOnBarBlock();
    EXPECT_EQ(cubeBarKeepFlag, 1);
    EXPECT_EQ(verifyFlag, 99);

    // One checker on the bar: no keep rules and no call-off.
    SetUp();
    fx::SetBefore({{25, -1}});
    oppEnterChance = 0;
    verifyFlag = 99;
    doublerOnBarBlock();
    EXPECT_EQ(verifyFlag, 99);
    EXPECT_EQ(winChance, 50);

    // Nobody on the bar: the block does nothing.
    SetUp();
    oppEnterChance = 0;
    doublerOnBarBlock();
    EXPECT_EQ(winChance, 70);
}

TEST_F(CubeBarBlocksTest, SplitIntoTheDistantAndTheCloseBranch) {
    // Only the close branch writes its working values.
    for (int distance : {6, 5}) {
        SetUp();
        myBackBefore = 2;
        oppBackBefore = static_cast<word>(2 + distance);
        myBackOutsideBefore = static_cast<word>(oppBackBefore - 3);
        oppPrimeLow = 6;
        oppPrimeHigh = 7;
        oppPrimeLength = 2;
        cubeOpenPointsAhead = 77;
        takerOffBarBlock();
        if (distance == 6) {
            EXPECT_EQ(cubeOpenPointsAhead, 77) << "distant branch";
        } else {
            EXPECT_NE(cubeOpenPointsAhead, 77) << "close branch";
        }
    }
    // Two taker checkers on the bar: nothing of the block runs.
    SetUp();
    fx::SetBefore({{0, 2}});
    myBackBefore = 0;
    oppBackBefore = 5;
    myBackOutsideBefore = 25;
    cubeOpenPointsAhead = 77;
    takerOffBarBlock();
    EXPECT_EQ(cubeOpenPointsAhead, 77);
}

TEST_F(CubeBarBlocksTest, RunExtensionFlag) {
    struct Case {
        int low, length, on19, on18, flag;
    };
    const Case cases[] = {
        {20, 3, 1, 1, 1},  // run 20..22, one on 19, one on 18
        {19, 3, 1, 1, 0},  // a run from 19
        {20, 2, 1, 1, 0},  // a run of two points
        {20, 3, 2, 1, 0},  // two on 19
        {20, 3, 1, 0, 0},  // nothing on 17 or 18
    };
    for (const Case& c : cases) {
        SetUp();
        fx::SetBefore({{19, c.on19}, {18, c.on18}});
        myPrimeLow = static_cast<word>(c.low);
        myPrimeLength = static_cast<word>(c.length);
        myBackOutsideBefore = 18;
        oppBackBefore = 10;
        takerOffBarBlock();
        EXPECT_EQ(cubeRunExtensionFlag, c.flag) << "low " << c.low << " length " << c.length << " on 19 " << c.on19;
    }
}

TEST_F(CubeBarBlocksTest, HoldingGameSingleAnchorAndItsSkip) {
    // The taker's anchor on 1 against the doubler's point on 6: four open points ahead.
    for (int escape : {0, 60}) {
        SetUp();
        fx::SetBefore({{1, 2}, {6, -3}});
        myBackBefore = 1;
        oppBackBefore = 6;
        featMyAnchorsBefore = 1;
        oppPrimeLow = 3;
        oppPrimeHigh = 4;
        oppPrimeLength = 2;
        oppEscapeChance = static_cast<word>(escape);
        takerOffBarBlock();
        EXPECT_EQ(cubeRaceSkipFlag, 0);
        EXPECT_EQ(cubeOpenPointsAhead, 4);
        EXPECT_EQ(cubeAnchorKeepFlag, 0);
        // Without the keep rules 60; with a single anchor, no run below 20 and an
        // easy escape for the doubler the open-point rules are skipped.
        EXPECT_EQ(winChance, escape == 0 ? 60 : 70) << "escape " << escape;
    }
}

TEST_F(CubeBarBlocksTest, HoldingGameRaceRuleSkipsTheRest) {
    fx::SetBefore({{1, 2}, {6, -3}});
    myBackBefore = 1;
    oppBackBefore = 6;
    featMyAnchorsBefore = 1;
    oppPrimeLow = 3;
    oppPrimeHigh = 4;
    oppPrimeLength = 2;
    raceLead = -11;
    oppEscapeChance = 51;
    takerOffBarBlock();
    EXPECT_EQ(cubeRaceSkipFlag, 1);
    EXPECT_EQ(cubeOpenPointsAhead, 0);
    EXPECT_EQ(winChance, 66);  // behind in the race with fewer than three anchors
}

TEST_F(CubeBarBlocksTest, PointFiveOrSixAboveTheBackCheckerTurnsTheHoldingGame) {
    // A doubler checker on the back checker's point + 5 (or a doubler point on +6)
    // lets the rule fire; an empty +5 with a blot on +6 blocks it.
    struct Case {
        int on6, on7, oppBack, chance;
    };
    const Case cases[] = {{-3, 0, 6, 58}, {0, -2, 7, 58}, {0, -1, 7, 70}};
    for (const Case& c : cases) {
        SetUp();
        fx::SetBefore({{1, 2}, {6, c.on6}, {7, c.on7}});
        myBackBefore = 1;
        oppBackBefore = static_cast<word>(c.oppBack);
        featMyAnchorsBefore = 1;
        oppPrimeLow = 4;
        oppPrimeHigh = 4;
        oppPrimeLength = 2;
        takerOffBarBlock();
        EXPECT_EQ(winChance, c.chance) << "6: " << c.on6 << " 7: " << c.on7;
    }
}

TEST_F(CubeBarBlocksTest, SixBelowTheDoublersRearmostCheckerOffTheBoardIsEmpty) {
    for (int oppBack : {4, 8}) {
        SetUp();
        fx::SetBefore({{2, 1}, {5, 1}, {oppBack, -2}});
        myCheckers = 10;  // no holding game
        myBackBefore = 0;
        oppBackBefore = static_cast<word>(oppBack);
        myPrimeLow = 10;
        myPrimeHigh = 13;
        myPrimeLength = 4;
        oppPrimeLength = 1;
        oppPrimeLow = 1;
        oppPrimeHigh = 0;
        myEnterChance = 56;
        featMyBlotsInOppHome = 2;
        oppOutsideBefore = 2;
        takerOffBarBlock();
        EXPECT_EQ(winChance, oppBack == 8 ? 56 : 70) << "doubler's rearmost on " << oppBack;
    }
}

TEST_F(CubeBarBlocksTest, SinglePointRunTailLevels) {
    // Every doubler checker outside his home board on 13: 60; one elsewhere: unchanged.
    for (int outside : {3, 4}) {
        SetUp();
        fx::SetBefore({{13, -3}});
        oppPrimeLength = 1;
        oppPrimeLow = 6;
        oppPrimeHigh = 6;
        myEnterChance = 56;
        myPrimeLow = 18;
        myPrimeHigh = 22;
        myPrimeLength = 5;
        myBackOutsideBefore = 17;
        oppBackBefore = 18;
        featMyPointsAbovePrime = 1;
        oppOutsideBefore = static_cast<word>(outside);
        takerOffBarBlock();
        EXPECT_EQ(winChance, outside == 3 ? 60 : 70);
    }

    // The one level of the block that doubles: 61.
    SetUp();
    fx::SetBefore({{12, 2}, {13, -2}});
    oppPrimeLength = 1;
    oppPrimeLow = 6;
    oppPrimeHigh = 6;
    myEnterChance = 89;
    oppEnterChance = 75;
    myPrimeLow = 18;
    myPrimeHigh = 20;
    myPrimeLength = 3;
    myBackOutsideBefore = 17;
    oppBackBefore = 18;
    oppEscapeChance = 20;
    featMyBlotsInOppHome = 2;
    takerOffBarBlock();
    EXPECT_EQ(winChance, 61);

    // The doubler on the bar against the taker's anchors: 12.
    SetUp();
    fx::SetBefore({{1, 2}, {12, 3}});
    oppPrimeLength = 1;
    oppPrimeLow = 6;
    oppPrimeHigh = 6;
    myEnterChance = 89;
    myBackBefore = 0;
    oppBackBefore = 25;
    myBackOutsideBefore = 12;
    featMyAnchorsBefore = 2;
    myEscapeChance = 50;
    takerOffBarBlock();
    EXPECT_EQ(winChance, 12);
}

}  // namespace
}  // namespace corvell::cube
