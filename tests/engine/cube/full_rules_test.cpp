// The full cube rule base: its cube features, the opening rules, the entry of the
// first block and the order of its rules, and the race-lead and back-checker
// blocks (the race formula, the large-lead block and the one-checker-outside block).
// The engine words are set directly; the taker is the positive side of `board`.
#include <gtest/gtest.h>

#include "engine/cube/first_block.h"
#include "engine/cube/full_rules.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

class CubeFullRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx::ResetEngine();
        sideToMove = 0;
        winChance = 0;
        verifyFlag = 0;
        myCheckers = 15;
        oppCheckers = 15;
        cubeMyWeightedPips = 0;
        cubeOppWeightedPips = 0;
        cubeOuterPoints = 0;
    }
};

TEST_F(CubeFullRulesTest, DirectShotTargetsCountBlotsWithinSixPointsAboveATakerChecker) {
    // The taker's rearmost checker on 5, its next on 13; doubler blots on 8, 11, 12 and 16.
    // The blot on 12 lies seven points above 5 and is out of direct range.
    fx::SetBefore({{5, 1}, {13, 2}, {8, -1}, {11, -1}, {12, -1}, {16, -1}, {20, -2}, {6, -5}});
    myBackBefore = 5;
    oppBackBefore = 20;
    featOppBlotsInOppHomeBefore = 2;
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeDirectShotTargets, 3);

    // With a taker checker on the bar the doubler's home blots count instead.
    board[0] = 1;
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeDirectShotTargets, 2);
}

TEST_F(CubeFullRulesTest, HomeDistanceIsTheTakersPipsToComeHomeLessTheDoublers) {
    fx::SetBefore({{5, 2}, {13, 3}, {8, -1}, {20, -2}});
    myBackBefore = 5;
    oppBackBefore = 20;
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeHomeDistanceDiff, 28 + 18 - 2 - 28);  // 16
}

TEST_F(CubeFullRulesTest, DoublerPointsBetweenTheRearmostCheckersAndAbovePoint12) {
    // The taker's rearmost checkers on 3; doubler points on 4, 6, 8, 13 and 15, a blot on 10.
    fx::SetBefore({{3, 2}, {19, 5}, {4, -2}, {6, -2}, {8, -3}, {10, -1}, {13, -2}, {15, -2}});
    myBackBefore = 3;
    oppBackBefore = 15;
    myPrimeLowBefore = 18;
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeOppPointsAhead, -1 + 5);  // 4, 6, 8, 13, 15
    EXPECT_EQ(cube::cubeOppPointsAbove12, 2);     // 13, 15

    // The doubler's rearmost checker at or above the bottom of the taker's run: -1.
    myPrimeLowBefore = 15;
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeOppPointsAhead, -1);

    // No doubler point between the two rearmost checkers: -1 as well.
    fx::SetBefore({{3, 2}, {15, -1}});
    myPrimeLowBefore = 18;
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeOppPointsAhead, -1);
    EXPECT_EQ(cube::cubeOppPointsAbove12, 0);
}

TEST_F(CubeFullRulesTest, RunPointsCountOccupiedOutfieldAndHeavyHomePoints) {
    // Six points from the run's low end 4: 4 (3 checkers) and 6 (4) count at home,
    // 5 (2 checkers) does not; 7 (a blot) and 8 count outside; 9 is empty.
    fx::SetBefore({{4, -3}, {5, -2}, {6, -4}, {7, -1}, {8, -2}, {1, 2}});
    oppPrimeLow = 4;
    oppPrimeHigh = 8;
    myEnterChance = 75;
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeOppRunPoints, 4);

    myEnterChance = 89;  // fewer than three doubler home points
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeOppRunPoints, 0);

    myEnterChance = 75;
    oppPrimeHigh = 5;  // the run ends below point 6
    cube::computeCubeFeatures();
    EXPECT_EQ(cube::cubeOppRunPoints, 0);
}

TEST_F(CubeFullRulesTest, HomePointsFromTheEnterChance) {
    const int chance[] = {100, 97, 89, 75, 56, 31, 0};
    for (int points = 0; points <= 6; ++points) {
        myEnterChance = static_cast<word>(chance[points]);
        cube::computeCubeFeatures();
        EXPECT_EQ(cube::cubeOppHomePoints, points) << "enter chance " << chance[points];
    }
}

TEST_F(CubeFullRulesTest, OpeningRulesTurnTheSignAndWeighTrappedCheckers) {
    // The taker's 2 trapped checkers with escape chance 20 (160) outweigh the doubler's
    // 3 with escape chance 50 (150).
    oppPrimeLength = 3;
    featMyTrapped = 2;
    myEscapeChance = 20;
    featOppTrapped = 3;
    oppEscapeChance = 50;
    winChance = 30;
    verifyFlag = 99;
    cube::openingRules();
    EXPECT_EQ(winChance, 66);
    EXPECT_EQ(verifyFlag, 0);

    // A one-point run traps nothing; the doubler's larger weighted count turns the sign.
    oppPrimeLength = 1;
    winChance = 30;
    cubeOppWeightedPips = 200;
    cubeMyWeightedPips = 150;
    cube::openingRules();
    EXPECT_EQ(winChance, -30);
}

// A doubler exposed to shots whose first rule gives 66 and a later rule of the same
// group calls the double off.
void SetShotsPosition() {
    featShots = 20;
    oppEscapeChance = 60;
    oppEnterChance = 75;
    featMyCheckersOutsideHome = 3;
    myEscapeChance = 50;
    myEnterChance = 89;
    featMyBack = 5;
    myBackBefore = 5;
    oppBackBefore = 20;
    oppBackOutsideBefore = 0;
    featEffectiveRaceLeadBefore = 0;
}

TEST_F(CubeFullRulesTest, TheLastRuleThatFiresWins) {
    SetShotsPosition();
    winChance = 50;
    cube::exposedToShotsGroup();
    EXPECT_EQ(winChance, 0);  // 66, then 0

    // Without the later rule the 66 stands.
    featEffectiveRaceLeadBefore = -10;
    winChance = 50;
    cube::exposedToShotsGroup();
    EXPECT_EQ(winChance, 66);
}

TEST_F(CubeFullRulesTest, FirstBlockNeedsTheSixPointOrThreeHomePoints) {
    struct Case {
        int six, enter, expected;
    };
    const Case cases[] = {
        {-1, 89, 50},  // two home points and not the 6-point: the block does not run
        {-2, 89, 0},   // the 6-point
        {0, 75, 0},    // three home points
    };
    for (const Case& c : cases) {
        SetUp();
        SetShotsPosition();
        board[6] = static_cast<word>(c.six);
        myEnterChance = static_cast<word>(c.enter);
        winChance = 50;
        cube::firstBlock();
        EXPECT_EQ(winChance, c.expected) << "6-point " << c.six << " enter chance " << c.enter;
    }
}

TEST_F(CubeFullRulesTest, WeakTakerHomeAgainstALowRunGivesADropUnlessALaterRuleFires) {
    // The taker holds at most one home point; its checker on 1 lies behind a doubler run
    // from 3 reaching above point 5.
    struct Case {
        int trapped, runLength, expected;
    };
    const Case cases[] = {
        {1, 4, 77},
        {2, 5, 70},  // a run longer than four points with two taker checkers behind it
    };
    for (const Case& c : cases) {
        SetUp();
        fx::SetBefore({{1, 1}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {7, -2}});
        oppEnterChance = 97;
        featMyAnchorsBefore = 0;
        featMyTrappedBefore = static_cast<word>(c.trapped);
        oppPrimeLength = static_cast<word>(c.runLength);
        oppPrimeLow = 3;
        oppPrimeHigh = 6;
        myBackBefore = 1;
        oppBackBefore = 20;
        winChance = 50;
        cube::weakTakerHomeGroup();
        EXPECT_EQ(winChance, c.expected) << "trapped " << c.trapped;
    }
}

TEST_F(CubeFullRulesTest, RearmostCheckersFirstAlternativeAndRunAheadOfTheRearmost) {
    // The doubler's rearmost checker below the taker's outside checkers and above the
    // taker's rearmost, the doubler 11 pips ahead with a point in its outer board.
    featMyBack = 3;
    oppBackBefore = 10;
    myBackOutsideBefore = 25;
    raceLead = -11;
    featOppPointsInOppOuter = 1;
    winChance = 50;
    cube::rearmostCheckersGroup();
    EXPECT_EQ(winChance, 66);

    featOppPointsInOppOuter = 0;
    winChance = 50;
    cube::rearmostCheckersGroup();
    EXPECT_EQ(winChance, 50);

    // A doubler run of four points on 3..6 against a taker checker on 1, the taker's
    // other checkers at home.
    SetUp();
    fx::SetBefore({{1, 1}, {19, 14}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {20, -2}});
    myBackOutsideBefore = 19;
    myBackBefore = 1;
    oppPrimeLength = 4;
    oppPrimeLow = 3;
    oppPrimeHigh = 6;
    oppBackBefore = 20;
    oppEnterChance = 56;
    winChance = 50;
    cube::runAheadOfRearmostGroup();
    EXPECT_EQ(winChance, 66);
}

// The taker's rearmost checker past the doubler's run, the doubler's below the top of
// the taker's run, close together and nearly even in the race.
void SetCloseRace() {
    featMyBack = 12;
    myBackBefore = 12;
    featOppBack = 14;
    oppBackBefore = 14;
    oppPrimeLow = 1;
    oppPrimeHigh = 3;
    myPrimeLow = 18;
    myPrimeHigh = 23;
    raceLead = -2;
    oppOutsideBefore = 3;
    cube::cubeOppPointsAhead = -1;
}

TEST_F(CubeFullRulesTest, RaceFormulaReplacesTheChanceAndADoubleAbove40IsTaken) {
    struct Case {
        int lead, before, chance, flag;
    };
    const Case cases[] = {
        {0, 0, 38, 99},     // 37.5 rounds to 38; not above 40, the flag stays
        {1, 0, 66, 0},      // 42.1875 gives 42: a double to take, no rollout
        {-8, 0, 0, 99},     // no lead at all
        {-16, 0, -38, 99},  // -37.5 rounds half to even
        {0, -10, -10, 99},  // the group is skipped at -10 or less
    };
    for (const Case& c : cases) {
        SetUp();
        SetCloseRace();
        featEffectiveRaceLead = static_cast<word>(c.lead);
        winChance = static_cast<word>(c.before);
        verifyFlag = 99;
        cube::raceLeadAndBackCheckerBlocks();
        EXPECT_EQ(winChance, c.chance) << "lead " << c.lead;
        EXPECT_EQ(verifyFlag, c.flag) << "lead " << c.lead;
    }
}

TEST_F(CubeFullRulesTest, TheRolloutRequestReadsTheChanceTheRuleBeforeItLeft) {
    // The doubler's rearmost checker trapped (escape chance 5) four points above the
    // taker's: no double (58); with the doubler 6 pips ahead that level asks for a rollout.
    SetCloseRace();
    featOppBack = 16;
    oppBackBefore = 16;
    myEnterChance = 75;
    oppEscapeChance = 5;
    raceLead = -6;
    myCheckers = 14;
    winChance = 0;
    cube::raceLeadAndBackCheckerBlocks();
    EXPECT_EQ(winChance, 58);
    EXPECT_EQ(verifyFlag, 99);
}

TEST_F(CubeFullRulesTest, LargeRaceLeadAsksForARolloutBelow66) {
    // No branch of the back-checker block applies.
    myBackBefore = 5;
    featMyBack = 5;
    oppPrimeLow = 1;
    oppPrimeHigh = 10;
    oppOutsideBefore = 4;
    oppBackBefore = 13;
    raceLead = -41;
    winChance = 50;
    cube::raceLeadAndBackCheckerBlocks();
    EXPECT_EQ(winChance, 50);
    EXPECT_EQ(verifyFlag, 99);

    // Already at 66: the block is skipped, whatever the lead.
    winChance = 66;
    verifyFlag = 0;
    raceLead = -100;
    cube::raceLeadAndBackCheckerBlocks();
    EXPECT_EQ(winChance, 66);
    EXPECT_EQ(verifyFlag, 0);

    // The taker far behind in checkers as well.
    winChance = 50;
    oppCheckers = 6;
    cube::raceLeadAndBackCheckerBlocks();
    EXPECT_EQ(winChance, 66);
}

TEST_F(CubeFullRulesTest, OneDoublerCheckerOutsideRulesRunInOrder) {
    struct Case {
        int lead, gap, oppCheckers, chance, flag;
    };
    const Case cases[] = {
        {-21, 5, 15, 70, 99},  // the level 70, a rollout asked for
        {-21, 3, 15, 75, 99},  // the rearmost checkers close together: 75 overrides 70
        {-21, 3, 11, 66, 0},   // the taker far behind in checkers: 66 without a rollout, last
        {5, 3, 11, 66, 0},     // the last rule holds whatever the race lead
    };
    for (const Case& c : cases) {
        SetUp();
        featMyBack = 12;
        myBackBefore = 12;
        featOppBack = static_cast<word>(12 + c.gap);
        oppBackBefore = static_cast<word>(12 + c.gap);
        oppPrimeLow = 1;
        oppPrimeHigh = 3;
        myPrimeLow = 18;
        myPrimeHigh = 23;
        oppOutsideBefore = 1;
        oppEscapeChance = 40;
        oppCheckers = static_cast<word>(c.oppCheckers);
        featEffectiveRaceLeadBefore = -21;
        cube::cubeOppPointsAhead = -1;
        raceLead = static_cast<word>(c.lead);
        cube::raceLeadAndBackCheckerBlocks();
        EXPECT_EQ(winChance, c.chance) << "lead " << c.lead << " gap " << c.gap;
        EXPECT_EQ(verifyFlag, c.flag) << "lead " << c.lead << " gap " << c.gap;
    }
}

}  // namespace
}  // namespace corvell
