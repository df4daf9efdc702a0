// The first blocks of the structure term: cover rolls, mid-point rules, the safe
// follow-up rule, home-board stacking with the ace-point heap, spares and outfield
// points, and the order in which the routine leaves its words.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/terms/structure.h"
#include "engine/terms/terms.h"
#include "tests/engine/fixture.h"

namespace corvell::fx {
namespace {

using structure::StructureLocals;

// A clean engine with a quiet start for the structure term: all fifteen checkers on
// the board, no run at the start (its words at 24), the opponent's rearmost checker
// on his bar at the start, the turn's best point value and home gain 0. Tests then
// set the few words a rule looks at.
class StructureTest : public TermTest {
protected:
    void SetUp() override {
        TermTest::SetUp();
        myCheckers = 15;
        myPrimeHighBefore = 24;
        myPrimeLowBefore = 24;
        oppBackBefore = 25;
        myEscapeChance = 100;
        maxHomePointsGained = 0;
        maxPointValueGain = 0;
    }

    // The mid-point 12 lightened from 5 to 3 below the opponent's rearmost checker
    // on 24, five shots, featMyBackPastPrime 12, and the words the mid-point rules
    // add for: five checkers outside and a point above the run at the start, two
    // blots in the mover's outfield and an outfield point gained ahead.
    static void midPointLightened() {
        point(12, 5, 3);
        featOppBack = 24;
        featShots = 5;
        featMyBackPastPrime = 12;
        featMyPointsAbovePrimeBefore = 1;
        featMyCheckersOutsideHomeBefore = 5;
        featMyBlotsInMyOuter = 2;
        myBackOutsideBefore = 12;
        featOutfieldPointsGainedAhead = 1;
        scoreTerm5 = 0;
    }
    // Points 19..24 after the candidate, from 19 up.
    static void homeAfter(std::initializer_list<int> counts) {
        int p = 19;
        for (int n : counts) workBoard[p++] = static_cast<word>(n);
    }
    // Points 19..24 before the candidate, from 19 up.
    static void homeBefore(std::initializer_list<int> counts) {
        int p = 19;
        for (int n : counts) board[p++] = static_cast<word>(n);
    }
    // The number of rolls marked in rollTable cells 100..166.
    static int coverMarks() {
        int n = 0;
        for (int i = 100; i <= 166; ++i) n += rollTable[i];
        return n;
    }
    // Whether the roll (d1, d2) is marked as a cover roll.
    static bool coverMarked(int d1, int d2) { return rollTable[100 + 10 * d1 + d2] == 1; }

    StructureLocals L;
};

// ---------------------------------------------------------------------------
// Cover rolls
// ---------------------------------------------------------------------------

// One blot on 21 with the opponent on the bar: 4 checkers on 19, 10 on 13.
// With a 2 the blot is covered from 19 and the other die is played from 13; 1-1 and
// 4-4 cover from further back (19 and 13); 3-5 brings one checker from 13 onto it.
TEST_F(StructureTest, CoverRollsForOneBlot) {
    both(25, -1);
    both(13, 10);
    both(19, 4);
    both(21, 1);
    featOppBack = 25;
    featMyBack = 13;
    featMyHomePoints = 1;
    myHomeBlots = 1;
    myPrimeLength = 1;
    myPrimeLow = 19;
    myPrimeHigh = 19;
    scoreTerm5 = 123;

    structure::countCoverRolls(L);

    EXPECT_EQ(featCoverRolls, 15);
    EXPECT_EQ(coverMarks(), 15);
    EXPECT_EQ(scoreTerm5, 0);
    for (int d = 1; d <= 6; ++d) {
        if (d == 2) continue;
        EXPECT_TRUE(coverMarked(2, d)) << d;
        EXPECT_TRUE(coverMarked(d, 2)) << d;
    }
    EXPECT_TRUE(coverMarked(1, 1));
    EXPECT_TRUE(coverMarked(2, 2));
    EXPECT_TRUE(coverMarked(4, 4));
    EXPECT_TRUE(coverMarked(3, 5));
    EXPECT_TRUE(coverMarked(5, 3));
    EXPECT_FALSE(coverMarked(3, 3));
    EXPECT_FALSE(coverMarked(5, 5));
    EXPECT_FALSE(coverMarked(6, 6));
    EXPECT_FALSE(coverMarked(1, 3));
    EXPECT_FALSE(coverMarked(4, 6));
    // Cells outside the roll grid stay 0.
    EXPECT_EQ(rollTable[100], 0);
    EXPECT_EQ(rollTable[117], 0);
    EXPECT_EQ(rollTable[160], 0);
}

// Two home blots three points apart: only the rolls that let one join the other
// count, that is every roll with a 3 and 1-2.
TEST_F(StructureTest, CoverRollsForTwoBlotsThreeApart) {
    both(25, -1);
    both(1, 13);
    both(20, 1);
    both(23, 1);
    featOppBack = 25;
    featMyBack = 1;
    myHomeBlots = 2;

    structure::countCoverRolls(L);

    EXPECT_EQ(featCoverRolls, 13);
    for (int d = 1; d <= 6; ++d) {
        EXPECT_TRUE(coverMarked(3, d)) << d;
        EXPECT_TRUE(coverMarked(d, 3)) << d;
    }
    EXPECT_TRUE(coverMarked(1, 2));
    EXPECT_TRUE(coverMarked(2, 1));
    EXPECT_FALSE(coverMarked(1, 1));
    EXPECT_FALSE(coverMarked(4, 5));
}

// Doublets that make a point and a second one with the same roll: each adds 1 to the
// term (2-2 .. 6-6 here, from 17 and 18); with the opponent's rearmost checker below
// the mover's rearmost outside checker at the start each sets the term to -2.
TEST_F(StructureTest, DoubletsMakingTwoPointsAdjustTheTerm) {
    both(25, -1);
    both(17, 4);
    both(18, 2);
    featOppBack = 25;
    featMyBack = 17;
    myPrimeLength = 2;
    myPrimeLow = 17;
    myPrimeHigh = 18;

    structure::countCoverRolls(L);
    EXPECT_EQ(scoreTerm5, 5);
    for (int d = 1; d <= 6; ++d) EXPECT_TRUE(coverMarked(d, d)) << d;

    oppBackBefore = 24;
    myBackOutsideBefore = 25;
    structure::countCoverRolls(L);
    EXPECT_EQ(scoreTerm5, -2);
}

// No blot to cover: rolls still count when they make a new point, with one checker
// from each of 13 and 15 (4-6) or with doublets (2-2 .. 6-6); 6-6 makes two points
// (19 and 21), which adds 1 to the term.
TEST_F(StructureTest, CoverRollsWithoutABlotMakeNewPoints) {
    both(25, -1);
    both(13, 3);
    both(15, 3);
    featOppBack = 25;
    featMyBack = 13;

    structure::countCoverRolls(L);

    EXPECT_EQ(featCoverRolls, 7);
    EXPECT_TRUE(coverMarked(4, 6));
    EXPECT_TRUE(coverMarked(6, 4));
    for (int d = 2; d <= 6; ++d) EXPECT_TRUE(coverMarked(d, d)) << d;
    EXPECT_FALSE(coverMarked(1, 1));
    EXPECT_FALSE(coverMarked(2, 4));
    EXPECT_EQ(scoreTerm5, 1);
}

// Hitting the opponent's blot on 20 from 15 counts when the mover's only home blot
// stands on the point the second die reaches from there.
TEST_F(StructureTest, CoverRollHitsAndGoesOnToTheHomeBlot) {
    both(22, -2);
    both(20, -1);
    both(16, 1);
    both(15, 3);
    both(23, 1);
    featOppBack = 22;
    featMyBack = 15;
    myHomeBlots = 1;

    structure::countCoverRolls(L);
    EXPECT_TRUE(coverMarked(5, 3));
    EXPECT_TRUE(coverMarked(3, 5));

    both(23, 0);
    myHomeBlots = 0;
    structure::countCoverRolls(L);
    EXPECT_FALSE(coverMarked(5, 3));
    EXPECT_FALSE(coverMarked(3, 5));
}

// The opponent's points below his rearmost checker on 6 push the start point below
// the mover's bar; points there hold nothing, so no source below point 0 serves.
TEST_F(StructureTest, CoverStartBelowTheBarFindsNoSource) {
    both(1, 2);
    both(2, 2);
    both(3, -2);
    both(4, -2);
    both(5, -2);
    both(6, -2);
    featOppBack = 6;
    featMyBack = 1;
    myPrimeLength = 2;
    myPrimeLow = 1;
    myPrimeHigh = 2;

    structure::countCoverRolls(L);
    EXPECT_EQ(featCoverRolls, 0);
    EXPECT_EQ(coverMarks(), 0);
}

// The fallback when no cover roll was found: 1 for each point holding three or more
// between the first gap below 24 and 19, then, with a blot on 19, 11 for each
// occupied point of 13..18.
TEST_F(StructureTest, CoverRollFallback) {
    homeAfter({1, 0, 0, 3, 1, 2});
    workBoard[18] = 1;
    workBoard[16] = 2;
    workBoard[13] = 5;
    scoreTerm5 = 7;

    structure::addCoverRolls(L);
    EXPECT_EQ(featCoverRolls, 34);
    EXPECT_EQ(scoreTerm5, 41);

    // Point 19 made: only the heavy point counts.
    workBoard[19] = 2;
    featCoverRolls = 0;
    scoreTerm5 = 0;
    structure::addCoverRolls(L);
    EXPECT_EQ(featCoverRolls, 1);
    EXPECT_EQ(scoreTerm5, 1);

    // A count found: no fallback, the count goes into the term.
    featCoverRolls = 5;
    scoreTerm5 = 0;
    structure::addCoverRolls(L);
    EXPECT_EQ(featCoverRolls, 5);
    EXPECT_EQ(scoreTerm5, 5);
}

// ---------------------------------------------------------------------------
// Mid-point rules
// ---------------------------------------------------------------------------

TEST_F(StructureTest, MidPointStaysMade) {
    midPointLightened();
    L.pointValueDiscount = 7;

    structure::applyMidPointRules(L);
    // 5 (8-point light) + 60 and 5 (outfield blots) + 2 (blots) + 12 (points ahead).
    EXPECT_EQ(scoreTerm5, 84);
    EXPECT_EQ(L.pointValueDiscount, 0);
}

TEST_F(StructureTest, MidPointRulesSkippedPastTheOpponentsOutfield) {
    midPointLightened();
    featMyBackPastPrime = 7;
    oppBackOutsideBefore = 12;

    structure::applyMidPointRules(L);
    EXPECT_EQ(scoreTerm5, 14);
}

TEST_F(StructureTest, MidPointLeftWithTheOpponentOnTheBar) {
    point(12, 5, 3);
    both(25, -1);
    both(17, 2);
    featOppBack = 25;
    featShots = 5;
    featMyBackPastPrime = 12;
    featMyBlotsInMyOuterBefore = 1;
    scoreTerm5 = 0;

    structure::applyMidPointRules(L);
    // 20 x 2 - 20, 40 for fewer outfield blots, 5 for the heavy mid-point.
    EXPECT_EQ(scoreTerm5, 65);
}

TEST_F(StructureTest, MidPointGivenUpSetsTheDiscount) {
    point(12, 2, 1);
    both(20, -2);
    both(13, -2);
    featOppBack = 20;
    maxHomePointsGained = 1;
    featMyPointsAbovePrimeBefore = 1;
    featMyBlotsInOppOuter = 3;
    scoreTerm5 = 0;

    structure::applyMidPointRules(L);
    EXPECT_EQ(L.pointValueDiscount, 40);
    EXPECT_EQ(scoreTerm5, -10 - 6);

    // One more condition fails: no discount.
    SetUp();
    L = StructureLocals{};
    point(12, 2, 1);
    both(20, -2);
    featOppBack = 20;
    maxHomePointsGained = 1;
    featMyPointsAbovePrimeBefore = 1;
    raceLead = -20;
    scoreTerm5 = 0;
    structure::applyMidPointRules(L);
    EXPECT_EQ(L.pointValueDiscount, 0);
    EXPECT_EQ(scoreTerm5, -10);
}

TEST_F(StructureTest, MidPointRulesNeedAnOpponentAboveIt) {
    point(12, 5, 3);
    featOppBack = 12;
    featShots = 5;
    featMyBackPastPrime = 12;
    featMyPointsAbovePrimeBefore = 1;
    scoreTerm5 = 0;
    L.pointValueDiscount = 7;

    structure::applyMidPointRules(L);
    EXPECT_EQ(scoreTerm5, 0);
    EXPECT_EQ(L.pointValueDiscount, 0);
}

// ---------------------------------------------------------------------------
// Safe follow-up rule
// ---------------------------------------------------------------------------

TEST_F(StructureTest, SafeFollowUpRuleRunsTheLookAhead) {
    // The mover is past the opponent: the look-ahead counts every roll as safe.
    both(20, 3);
    featMyBack = 20;
    featOppBack = 10;
    maxMyBack = 18;
    featShots = 2;
    minShots = 2;
    maxFollowUpRollsSafest = 36;
    myPrimeLowBefore = 18;
    scoreTerm5 = 0;

    structure::applySafeFollowUpRule(L);
    EXPECT_EQ(featFollowUpRolls, 36);
    EXPECT_EQ(scoreTerm5, 50 - 20 + 40);
}

TEST_F(StructureTest, SafeFollowUpRuleFlatWithTwoOnTheBar) {
    both(25, -2);
    featMyBack = 20;
    featOppBack = 25;
    maxMyBack = 18;
    featShots = 2;
    minShots = 2;
    myPrimeHighBefore = 19;
    featFollowUpRolls = 7;
    scoreTerm5 = 0;

    structure::applySafeFollowUpRule(L);
    EXPECT_EQ(featFollowUpRolls, 7);
    EXPECT_EQ(scoreTerm5, 40);

    // Not among the safest candidates: nothing.
    featShots = 3;
    scoreTerm5 = 0;
    structure::applySafeFollowUpRule(L);
    EXPECT_EQ(scoreTerm5, 0);
}

// ---------------------------------------------------------------------------
// Home-board stacking and the ace-point heap
// ---------------------------------------------------------------------------

class StructureStackingTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        homeAfter({0, 0, 5, 0, 0, 5});
        homeBefore({0, 0, 5, 0, 0, 5});
        myPrimeLength = 1;
        myPrimeLow = 21;
        myPrimeHigh = 21;
        featMyHomePoints = 2;
        scoreTerm5 = 0;
    }
};

// Five on 24: three find no room (overflow 3); five on 21 fit the two empty points
// above. 40 x 3 for the overflow, 1 for each point holding five.
TEST_F(StructureStackingTest, WorkedExample) {
    EXPECT_TRUE(structure::scoreHomeStacking(L));
    EXPECT_EQ(scoreTerm5, -122);
}

TEST_F(StructureStackingTest, ScanOffWithOneCheckerOutsideAtTheStart) {
    featMyCheckersOutsideHomeBefore = 1;
    EXPECT_TRUE(structure::scoreHomeStacking(L));
    EXPECT_EQ(scoreTerm5, 0);
}

TEST_F(StructureStackingTest, OverflowCostsMoreBehindTheOpponentsRun) {
    oppPrimeLow = 5;
    myBackBefore = 1;
    oppBackBefore = 24;
    featMyHomePoints = 2;  // run 1 + 2 home points < 4
    EXPECT_TRUE(structure::scoreHomeStacking(L));
    EXPECT_EQ(scoreTerm5, -122 - 300 - 180);

    scoreTerm5 = 0;
    featMyHomePoints = 3;
    EXPECT_TRUE(structure::scoreHomeStacking(L));
    EXPECT_EQ(scoreTerm5, -122 - 180);
}

TEST_F(StructureStackingTest, SixPointRunSkipsStackingAndSpares) {
    myPrimeLength = 6;
    EXPECT_FALSE(structure::scoreHomeStacking(L));
    EXPECT_EQ(scoreTerm5, 0);
}

class StructureAcePointTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        myPrimeLength = 1;
        myPrimeLow = 24;
        myPrimeHigh = 24;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 20;
        featMyHomePoints = 1;
        oppBackOutsideBefore = 10;
        featOppBack = 22;
        myBackOutsideBefore = 8;
        featMyCheckersOutsideHomeBefore = 4;
        scoreTerm5 = 0;
    }
};

TEST_F(StructureAcePointTest, ThreeCheckersOnTheAcePoint) {
    point(24, 0, 3);
    EXPECT_TRUE(structure::scoreHomeStacking(L));
    // Overflow 1 (40), then 50 x 2 + 10 x 4.
    EXPECT_EQ(scoreTerm5, -40 - 100 - 40);
}

TEST_F(StructureAcePointTest, PowerTermSaturates) {
    point(24, 0, 12);
    EXPECT_TRUE(structure::scoreHomeStacking(L));
    EXPECT_EQ(scoreTerm5, -32768);
}

TEST_F(StructureAcePointTest, NotWhenTheStartRunReachesTheAcePoint) {
    point(24, 0, 3);
    myPrimeHighBefore = 24;
    EXPECT_TRUE(structure::scoreHomeStacking(L));
    EXPECT_EQ(scoreTerm5, -40);
}

// ---------------------------------------------------------------------------
// Spares, slots and outfield points
// ---------------------------------------------------------------------------

TEST_F(StructureTest, SpareRewardedWhenTheDeepPointsAreUnchanged) {
    homeBefore({0, 0, 3, 2, 2, 2});
    homeAfter({0, 0, 3, 2, 2, 2});
    myPrimeLength = 4;
    myPrimeLow = 21;
    myPrimeHigh = 24;
    scoreTerm5 = 0;

    structure::scoreSparesSlotsAndOutfield(L);
    EXPECT_EQ(scoreTerm5, 6);  // 3 + 2 + 1 for the spare on 21
}

TEST_F(StructureTest, SparePenalisedWhenTheDeepPointsGain) {
    homeBefore({0, 0, 0, 0, 0, 2});
    homeAfter({0, 0, 3, 2, 2, 3});
    myPrimeLength = 4;
    myPrimeLow = 21;
    myPrimeHigh = 24;
    scoreTerm5 = 0;

    structure::scoreSparesSlotsAndOutfield(L);
    EXPECT_EQ(scoreTerm5, -12);  // 3 + 4 + 5 for the spare on 21; none for 24
}

TEST_F(StructureTest, CheckersTakenOffTheDeepPointsRaiseTheCoverRolls) {
    point(24, 3, 2);
    both(20, -2);
    featOppBack = 20;
    oppBackBefore = 20;
    myPrimeLength = 1;
    featCoverRolls = 4;
    scoreTerm5 = 0;

    structure::scoreSparesSlotsAndOutfield(L);
    EXPECT_EQ(scoreTerm5, 80);
    EXPECT_EQ(featCoverRolls, 10);

    // A negative point value: nothing.
    featPointValueGain = -1;
    featCoverRolls = 4;
    scoreTerm5 = 0;
    structure::scoreSparesSlotsAndOutfield(L);
    EXPECT_EQ(scoreTerm5, 0);
    EXPECT_EQ(featCoverRolls, 4);
}

TEST_F(StructureTest, NewBlotOnTheAcePoint) {
    point(24, 0, 1);
    point(12, 4, 3);
    point(22, 0, 1);
    myHomeBlots = 2;
    featMyHomePoints = 0;
    myBackBefore = 1;
    oppBackBefore = 20;
    myPrimeLength = 1;
    myPrimeHigh = 12;
    myPrimeLow = 12;
    scoreTerm5 = 0;

    structure::scoreSparesSlotsAndOutfield(L);
    // Blot: 5 + 20 (mid-point heavy), 1 (second home blot), 100 (mid-point was
    // heavy). Slot from nothing: 2 + 6 + 2.
    EXPECT_EQ(scoreTerm5, -5 - 20 - 1 - 100 - 2 - 6 - 2);
}

TEST_F(StructureTest, OutfieldCheckersTakenOffTheRun) {
    point(17, 3, 1);
    both(18, 2);
    both(19, 2);
    myPrimeLow = 18;
    myPrimeHigh = 19;
    myPrimeLength = 2;
    myPrimeHighBefore = 19;
    myPrimeLowBefore = 17;
    oppBackBefore = 24;
    featOppBack = 24;
    scoreTerm5 = 0;

    structure::scoreSparesSlotsAndOutfield(L);
    // Loss 2 on 17: 3 x 2 with the opponent above the run and a point value of 0,
    // then 0 home points gained - 2.
    EXPECT_EQ(scoreTerm5, -6 - 2);

    // The opponent right above the start run: only the second rule.
    oppBackBefore = 20;
    scoreTerm5 = 0;
    structure::scoreSparesSlotsAndOutfield(L);
    EXPECT_EQ(scoreTerm5, -2);
}

TEST_F(StructureTest, RunFromTwentyUp) {
    point(19, 0, 1);
    both(20, 2);
    both(21, 2);
    myPrimeLow = 20;
    myPrimeHigh = 21;
    myPrimeLength = 2;
    myHomeBlots = 1;
    scoreTerm5 = 0;

    structure::scoreSparesSlotsAndOutfield(L);
    EXPECT_EQ(scoreTerm5, 20);  // 20 x W[19] when 19 was empty

    // The opponent has more than one checker outside his home board.
    oppOutsideBefore = 2;
    scoreTerm5 = 0;
    structure::scoreSparesSlotsAndOutfield(L);
    EXPECT_EQ(scoreTerm5, 20 - 100);
}

TEST_F(StructureTest, HeapOnNineteen) {
    point(19, 5, 7);
    myPrimeLow = 19;
    myPrimeHigh = 19;
    myPrimeLength = 1;
    myPrimeHighBefore = 19;
    featMyHomePoints = 1;
    myEnterChance = 89;
    scoreTerm5 = 0;

    structure::scoreSparesSlotsAndOutfield(L);
    // Two more on the outfield-run point 19 (20), then the heap: 10 x (5 - 7), 140
    // and 30 while the opponent's board is weak.
    EXPECT_EQ(scoreTerm5, -20 - 20 - 140 - 30);

    myEnterChance = 75;
    scoreTerm5 = 0;
    structure::scoreSparesSlotsAndOutfield(L);
    EXPECT_EQ(scoreTerm5, -20 - 20);
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

// Checkers taken off the ace point made at the start, nothing to cover.
class StructureFrameTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        point(24, 3, 2);
        both(20, -2);
        featOppBack = 20;
        oppBackBefore = 20;
        featMyBack = 24;
        myPrimeLength = 1;
        featCoverRolls = 9;
        rollTable[111] = 1;
    }
};

// The count sets the term to 0 and rebuilds the marks; the cover rolls go into the
// term before the spare rules raise featCoverRolls by 6, which the term does not see.
TEST_F(StructureFrameTest, CountRunsWithMoreThanFourCheckers) {
    structure::scoreCoverAndHomeShape(L);
    EXPECT_EQ(featCoverRolls, 6);
    EXPECT_EQ(scoreTerm5, 80);
    EXPECT_EQ(rollTable[111], 0);
}

// Four or fewer checkers: no count; the term and featCoverRolls go on from their
// values on entry, and no fallback runs while featCoverRolls is not 0.
TEST_F(StructureFrameTest, NoCountWithFourCheckers) {
    myCheckers = 4;
    structure::scoreCoverAndHomeShape(L);
    EXPECT_EQ(featCoverRolls, 15);
    EXPECT_EQ(scoreTerm5, -999 + 9 + 80);
    EXPECT_EQ(rollTable[111], 1);
}

// The whole routine leaves featCoverRolls as the opening blocks set it.
TEST_F(StructureFrameTest, ScoreStructureLeavesTheCoverRolls) {
    ScoreStructure();
    EXPECT_EQ(featCoverRolls, 6);
    EXPECT_EQ(rollTable[111], 0);
}

// The spare rules read featPointValueGain as the candidate analysis left it.
TEST_F(StructureFrameTest, SpareRulesReadThePointValueOnEntry) {
    featPointValueGain = -1;
    structure::scoreCoverAndHomeShape(L);
    EXPECT_EQ(featCoverRolls, 0);
    EXPECT_EQ(scoreTerm5, 0);
}

// The family gate starts the deferred bonus; the branch for a turn without a point
// value of 0 or more does not reach the gate.
TEST_F(StructureTest, FamilyGateStartsTheDeferredBonus) {
    maxPointValueGain = 0;
    L.deferredBonus = 5;
    structure::scorePointValueFamilies(L);
    EXPECT_EQ(L.deferredBonus, 0);

    maxPointValueGain = -1;
    L.deferredBonus = 5;
    structure::scorePointValueFamilies(L);
    EXPECT_EQ(L.deferredBonus, 5);
}

}  // namespace
}  // namespace corvell::fx
