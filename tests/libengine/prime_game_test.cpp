// The library's prime-game rule set on its own words.
#include <gtest/gtest.h>

#include "tests/libengine/prime_rule_sets_support.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryPrimeGame : public LibraryRuleSet {};

// Before: the mover's run 17..22 with three checkers on 16 (a run of seven from
// 16); after: his run 19..24. The opponent has a checker on his bar, a point on
// 17 and his points 1, 3, 4 and 5.
Board RunBelowTheTopBefore() {
    Board b = Position({{16, 3}, {17, 2}, {18, 2}, {19, 2}, {20, 2}, {21, 2}, {22, 2}});
    b[1] = -3;
    b[3] = -3;
    b[4] = -3;
    b[5] = -3;
    b[25] = -1;
    b[23] = -2;  // kept off the mover's run by the candidate below
    return b;
}

Board RunToTheTopAfter() {
    Board b = Position({{16, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}});
    b[1] = -3;
    b[3] = -3;
    b[4] = -3;
    b[5] = -3;
    b[25] = -1;
    b[17] = -2;
    return b;
}

}  // namespace

TEST_F(LibraryPrimeGame, ARunReachingTheTopPointLeavesWithTheClosedBoardPath) {
    // With the plan to attack, a blot-free outfield but one of his points in it
    // while he has one checker on the bar: the closed-board rules do not take the
    // candidate, yet the path is the closed board's.
    Analyse(RunBelowTheTopBefore(), RunToTheTopAfter());
    ASSERT_EQ(t::myPrimeLength, 6);
    ASSERT_EQ(t::myPrimeHigh, 24);
    ASSERT_EQ(t::featMyBack, 16);
    t::planFlag = 1;
    t::featEffectiveRaceLeadBefore = 0;
    t::OldScorePrimeGame();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::ClosedBoard);
    EXPECT_EQ(t::scoreTerm1, 36);  // not the closed board's first word
    EXPECT_EQ(t::scoreTerm2, 0);

    // Without the plan to attack the closed-board rules run, with the same path.
    Analyse(RunBelowTheTopBefore(), RunToTheTopAfter());
    t::planFlag = 0;
    t::featEffectiveRaceLeadBefore = 0;
    t::OldScorePrimeGame();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::ClosedBoard);
    EXPECT_NE(t::scoreTerm1, 36);
}

namespace {

// Three of the mover's checkers on 1 behind the opponent's run 2..6, his own run of
// five 16..20 and two on 24; the opponent's others on 12 and 13.
Board ThreeBehindBefore() {
    Board b = Position({{1, 3}, {16, 2}, {17, 2}, {18, 2}, {19, 2}, {20, 2}, {24, 2}});
    for (int p = 2; p <= 6; ++p) b[p] = -2;
    b[12] = -3;
    b[13] = -2;
    return b;
}

}  // namespace

TEST_F(LibraryPrimeGame, ThreeCheckersBehindKeepMinus9999UnlessOneMoves) {
    // A candidate that leaves all three on 1 (its other moves play no part here).
    const Board kept = ThreeBehindBefore();
    Analyse(ThreeBehindBefore(), kept);
    ASSERT_EQ(t::myPrimeLengthBefore, 5);
    ASSERT_EQ(t::myBackBefore, 1);
    ASSERT_LT(t::myEscapeChance, 50);
    t::maxPrimeLength = 6;
    t::OldScorePrimeGame();
    EXPECT_EQ(t::candidateScore, -9999);
    EXPECT_EQ(t::scoreTerm3, 36 - t::featShots);
}

TEST_F(LibraryPrimeGame, ThreeCheckersBehindOneMovedGoesToTheCombiner) {
    Board moved = ThreeBehindBefore();
    moved[1] = 2;
    moved[7] = 1;
    Analyse(ThreeBehindBefore(), moved);
    Analyse(ThreeBehindBefore(), moved);
    ASSERT_LT(t::myEscapeChance, 50);
    t::maxPrimeLength = 6;
    t::OldScorePrimeGame();
    EXPECT_GE(t::evalPath, 1);
    EXPECT_LE(t::evalPath, 6);
    EXPECT_NE(t::candidateScore, -9999);
}

TEST_F(LibraryPrimeGame, BearingInWithoutARunOfFiveKeepsTheFollowUpRolls) {
    // Every checker home after the candidate, the run 19..22 only: the
    // bear-off-with-contact rules do not run, the first word is the follow-up
    // rolls and the score only the shots left subtracted.
    Board before = Position({{15, 3}, {19, 3}, {20, 3}, {21, 3}, {22, 3}});
    before[24] = -2;
    before[1] = -5;
    before[2] = -5;
    before[3] = -3;
    Board after = before;
    after[15] = 0;
    after[21] = 5;
    after[23] = 1;
    Analyse(before, after);
    ASSERT_GT(t::featMyBack, 18);
    ASSERT_EQ(t::myPrimeLength, 4);
    t::maxPrimeLength = 6;
    t::candidateScore = 555;
    t::OldScorePrimeGame();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::PrimeGame);
    EXPECT_EQ(t::scoreTerm1, t::featFollowUpRolls);
    // (With minShots equal to the candidate's shots, the 5000 for more than ten
    // shots against a turn with ten or fewer cannot apply.)
    EXPECT_EQ(t::candidateScore, -t::featShots);
}

namespace {

// After: the mover's run 19..24 and three on 16; the opponent has one checker on
// the bar, a point on 17, his run 4..6 with a blot on 3 and points 1 and 2 below
// it. Before: the mover's 24 point not yet made (one checker there, four on 16).
Board BlotBelowHisRunAfter(int on5, bool blotOn12) {
    Board b = Position({{16, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}});
    b[25] = -1;
    b[17] = -2;
    b[1] = -2;
    b[2] = -2;
    b[3] = -1;
    b[4] = -2;
    b[5] = -on5;
    b[6] = -2;
    if (blotOn12) b[12] = -1;
    return b;
}

Board BlotBelowHisRunBefore(int on5, bool blotOn12) {
    Board b = BlotBelowHisRunAfter(on5, blotOn12);
    b[16] = 4;
    b[24] = 1;
    return b;
}

}  // namespace

TEST_F(LibraryPrimeGame, ABlotBelowHisRunWithPointsUnderItHandsOverToTheClosedBoard) {
    // His run 4..6, the blot on 3 and the points 2 and 1 make a stretch of six:
    // with a point of his holding three in 4..10 the closed-board rules take the
    // candidate.
    Analyse(BlotBelowHisRunBefore(3, false), BlotBelowHisRunAfter(3, false));
    ASSERT_EQ(t::oppPrimeLow, 4);
    ASSERT_EQ(t::myPrimeHigh, 24);
    t::planFlag = 1;
    t::featEffectiveRaceLeadBefore = 0;
    t::OldScorePrimeGame();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::ClosedBoard);
    EXPECT_NE(t::scoreTerm1, 36);

    // Every point of 4..10 with exactly two: no hand-over by that rule.
    Analyse(BlotBelowHisRunBefore(2, true), BlotBelowHisRunAfter(2, true));
    ASSERT_EQ(t::oppPrimeLow, 4);
    t::planFlag = 1;
    t::featEffectiveRaceLeadBefore = 0;
    t::OldScorePrimeGame();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::ClosedBoard);
    EXPECT_EQ(t::scoreTerm1, 36);

    // His run from point 1: the rule reads no point below his run's low point
    // minus one (the board's range check would stop a debug build).
    Board after = BlotBelowHisRunAfter(2, true);
    after[3] = -2;
    after[12] = 0;
    Board before = after;
    before[16] = 4;
    before[24] = 1;
    Analyse(before, after);
    ASSERT_EQ(t::oppPrimeLow, 1);
    t::planFlag = 1;
    t::OldScorePrimeGame();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::ClosedBoard);
}
