// The closed-board roll grading: the sum of the 21 roll grades for positions
// whose rolls can be followed by hand, and what the last roll leaves on the
// scratch board (rollTable cells 0..36).
#include <gtest/gtest.h>

#include "engine/rules/rules.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

class ClosedBoardGrading : public fx::EngineTest {
protected:
    // Grades the candidate position `after` from scoreTerm1 = start.
    static int Grade(fx::Points after, int myBack, int start = 0) {
        fx::SetAfter(after);
        featMyBack = static_cast<word>(myBack);
        scoreTerm1 = start;
        RateClosedBoardRolls();
        return scoreTerm1;
    }
};

struct GradingCase {
    const char* what;
    fx::Points after;
    int myBack;
    int total;
};

// Worked by hand, roll by roll:
// - three checkers on 1 play every non-doublet from the rear (15 x 50) and every
//   doublet in four moves (6 x 25): 900;
// - a checker on 10 behind the opponent's points 11..16 with two checkers on each
//   home point: the home point 19 gives each non-doublet up to 4-5 (10 x 50),
//   6-6 takes 25 because the rearmost checker is above 6, the rest grade 0;
// - the same with three on 19 and 24: 19 is a spare for 1-2, 1-3, 1-4, 2-3 (50
//   each) and gives nothing to 2-4 and 3-4, which take 5 from point 20; only 1-1
//   moves four checkers from spares; 6-6 as before: 260;
// - every checker home, two on each home point: each non-doublet breaks a point
//   (5, raised to 50 with every checker home); the doublets 1-1 .. 5-5 move a
//   whole point, 6-6 bears off two from 19 and two from 20 (25 each): 900;
// - every checker home, three on 19 and two on the other points: the spare on 19
//   plays both dice up to a sum of 6, 2-5, 3-4, 3-5 and 4-5 break point 20 (50
//   each), the rolls with a 6 and a sum above 6 leave the smaller die unplayed
//   (0); 6-6 bears three off 19 and one off 20 and, with one checker left there,
//   grades 0: 500 + 5 x 25 = 625;
// - every checker home, three on 20..24 and 19 empty: non-doublets up to 4-5 play
//   from the spares (50), those with a 6 find no point from which a 6 lands below
//   26 (0); 5-5 bears three off 20 and grades 0, 6-6 bears off from the empty 19
//   (25): 625.
const GradingCase kGradingCases[] = {
    {"three on 1, two on each home point", {{1, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}}, 1, 900},
    {"behind a prime, two on each home point",
     {{10, 1}, {11, -2}, {12, -2}, {13, -2}, {14, -2}, {15, -2}, {16, -2},
      {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 4}},
     10, 75},
    {"behind a prime, three on 19 and 24",
     {{10, 1}, {11, -2}, {12, -2}, {13, -2}, {14, -2}, {15, -2}, {16, -2},
      {19, 3}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 3}},
     10, 260},
    {"all home, two on each point", {{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, -2}}, 19, 900},
    {"all home, three on 19", {{19, 3}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, -2}}, 19, 625},
    {"all home, 19 empty", {{20, 3}, {21, 3}, {22, 3}, {23, 3}, {24, 3}, {25, -2}}, 20, 625},
};

TEST_F(ClosedBoardGrading, SumsOfTheTwentyOneGradesForPositionsWorkedByHand) {
    for (const GradingCase& c : kGradingCases) {
        SCOPED_TRACE(c.what);
        fx::ResetEngine();
        EXPECT_EQ(Grade(c.after, c.myBack), c.total);
    }
}

// The grades are added to scoreTerm1 as it stands; the candidate position is
// copied for every roll and never changed.
TEST_F(ClosedBoardGrading, AddsToScoreTerm1AndLeavesTheCandidatePositionAlone) {
    const fx::Points after = {{1, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, -3}};
    EXPECT_EQ(Grade(after, 1, -200), 700);
    EXPECT_EQ(workBoard[1], 3);
    EXPECT_EQ(workBoard[25], -3);
    EXPECT_EQ(Grade(after, 1, 0), 900);
    // The last roll graded is 6-6: three checkers 1 -> 7, one on to 13; the
    // opponent's bar is not copied, the cells past 24 stay empty.
    EXPECT_EQ(rollTable[1], 0);
    EXPECT_EQ(rollTable[7], 2);
    EXPECT_EQ(rollTable[13], 1);
    EXPECT_EQ(rollTable[25], 0);
    for (int p = 26; p <= 36; ++p) EXPECT_EQ(rollTable[p], 0) << p;
}

// Bearing off from an empty home point drives its cell negative: 6-6 with 19
// empty takes four checkers off 19.
TEST_F(ClosedBoardGrading, BearingOffFromAnEmptyPointUsesUpTheMoves) {
    Grade({{20, 3}, {21, 3}, {22, 3}, {23, 3}, {24, 3}}, 20);
    EXPECT_EQ(rollTable[19], -4);
    EXPECT_EQ(rollTable[20], 3);
}

// A doublet from the rear hits a blot: the point keeps one checker, also when
// the move had to stop there.
TEST_F(ClosedBoardGrading, ADoubletHittingABlotLeavesOneCheckerOnThePoint) {
    Grade({{1, 1}, {7, -1}, {13, -2}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}}, 1);
    EXPECT_EQ(rollTable[1], 0);
    EXPECT_EQ(rollTable[7], 1);
    EXPECT_EQ(rollTable[13], -2);
}

// An opponent blot on the way of the rearmost checkers is hit and every roll
// plays in full (900). A made point there instead stops 2-2 altogether (0) and
// lets 1-1 move only the two checkers on 1, which grades 5: 855.
TEST_F(ClosedBoardGrading, ABlotOnTheWayIsHitWhereAPointBlocks) {
    EXPECT_EQ(Grade({{1, 2}, {3, -1}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}}, 1), 900);
    fx::ResetEngine();
    EXPECT_EQ(Grade({{1, 2}, {3, -2}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}}, 1), 855);
}

}  // namespace
}  // namespace corvell
