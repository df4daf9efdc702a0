// Position analysis and candidate features.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

using fx::AnalyseMove;
using fx::AnalyseStart;
using fx::EngineTest;
using fx::Marked;
using fx::SetBoard;

class AnalysisTest : public EngineTest {};

TEST_F(AnalysisTest, StandardStartPositionWords) {
    SetBoard(board, fx::kStandardStart);
    SetBoard(workBoard, fx::kStandardStart);
    moveStep1[0] = 0;
    AnalysePosition();

    EXPECT_EQ(oppPrimeLength, 1);
    EXPECT_EQ(oppPrimeLow, 6);
    EXPECT_EQ(oppPrimeHigh, 6);
    EXPECT_EQ(myEnterChance, 97);
    EXPECT_EQ(oppCheckers, 15);
    EXPECT_EQ(oppOutsideBefore, 10);
    EXPECT_EQ(oppBoardGaps, 10);
    EXPECT_EQ(myBackBefore, 1);
    EXPECT_EQ(oppBackBefore, 24);
    EXPECT_EQ(myBackOutsideBefore, 12);
    EXPECT_EQ(oppBackOutsideBefore, 13);
    EXPECT_EQ(oppBlockersAheadBefore, 1);  // his five on 6, within 1..7
    EXPECT_EQ(loopIndex, -1);

    // The start-position copies of the candidate analysis.
    EXPECT_EQ(myPrimeLengthBefore, 1);
    EXPECT_EQ(myPrimeHighBefore, 19);
    EXPECT_EQ(myPrimeLowBefore, 19);
    EXPECT_EQ(featShotsBefore, 0);
    EXPECT_EQ(featMyHomePointsBefore, 1);
    EXPECT_EQ(featMyTrappedBefore, 2);
    EXPECT_EQ(featOppTrappedBefore, 2);
    EXPECT_EQ(featMyAnchorsBefore, 1);
    EXPECT_EQ(featMyCheckersOutsideHomeBefore, 10);
    EXPECT_EQ(oppEnterChanceBefore, 97);
    // 15 escaping rolls each way (5-5 and the sums of 7 and more that pass his
    // points 6 and 8 with a first step not on 6).
    EXPECT_EQ(myEscapeChanceBefore, 42);
    EXPECT_EQ(oppEscapeChanceBefore, 42);
    EXPECT_EQ(featEffectiveRaceLeadBefore, 0);
    // Escape above 31, but ten of his checkers outside; an even race.
    EXPECT_EQ(planFlag, 2);
    EXPECT_EQ(oppBearOffRolls, 0);
}

TEST_F(AnalysisTest, StandardStartAnalysedAsPosition) {
    SetBoard(board, fx::kStandardStart);
    SetBoard(workBoard, fx::kStandardStart);
    moveStep1[0] = 0;
    AnalysePosition();

    EXPECT_EQ(featMyBack, 1);
    EXPECT_EQ(featOppBack, 24);
    EXPECT_EQ(featOppBackOutfield, 13);
    EXPECT_EQ(featMyBackPastPrime, 12);
    EXPECT_EQ(featMyPips, 167);
    EXPECT_EQ(featOppPips, 167);
    EXPECT_EQ(featRaceLead, 0);
    EXPECT_EQ(featHomePointsGained, 0);
    EXPECT_EQ(featMyHomePoints, 1);
    EXPECT_EQ(myPrimeLength, 1);
    EXPECT_EQ(myPrimeLow, 19);
    EXPECT_EQ(myPrimeHigh, 19);
    EXPECT_EQ(oppEnterChance, 97);
    EXPECT_EQ(myCheckers, 15);
    EXPECT_EQ(featMyCheckersInOppHome, 2);
    EXPECT_EQ(featMyCheckersOutsideHome, 10);
    EXPECT_EQ(featHits, 0);
    EXPECT_EQ(featShots, 0);
    EXPECT_EQ(workArray[29], 0);
    EXPECT_EQ(workArray[45], 0);
}

TEST_F(AnalysisTest, EnterChanceByMadePoints) {
    const int expected[7] = {100, 97, 89, 75, 56, 31, 0};
    for (int n = 0; n <= 6; ++n) {
        fx::ResetEngine();
        // n points made by each side in its home board, the rest on 13 / 12.
        for (int k = 1; k <= n; ++k) {
            board[k] = -2;
            board[25 - k] = 2;
        }
        board[13] = static_cast<word>(15 - 2 * n);
        board[12] = static_cast<word>(-(15 - 2 * n));
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        moveStep1[0] = 0;
        AnalysePosition();
        EXPECT_EQ(myEnterChance, expected[n]) << "n = " << n;
        EXPECT_EQ(oppEnterChance, expected[n]) << "n = " << n;
    }
}

TEST_F(AnalysisTest, TwentyFiveEscapingRollsGiveSixtyNine) {
    // His points 1, 2 and 4: the run ends on 4. From the bar every non-doublet with
    // a 5 or 6 escapes (18), 2-3, 3-2, 3-4, 4-3 through the open 3 (4), and the
    // doublets 3-3, 5-5, 6-6 (3): 25 rolls.
    AnalyseStart({{1, -2}, {2, -2}, {4, -2}, {24, 2}, {20, 13}});
    EXPECT_EQ(oppPrimeHigh, 4);
    EXPECT_EQ(myEscapeChance, 69);
    EXPECT_EQ(myEscapeChanceBefore, 69);
}

TEST_F(AnalysisTest, BarCheckerCountsFromItsEntryPointInASearch) {
    const fx::Points position = {{0, 1}, {12, 4}, {17, 5}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}};
    fx::SetBoth(position);
    moveStep1[0] = 4;  // candidate 0 enters on point 4
    die1 = 4;
    AnalysePosition();
    EXPECT_EQ(myBackBefore, 4);

    // A checker on 3 is reached before the entry point.
    fx::SetBoth({{0, 1}, {3, 1}, {12, 3}, {17, 5}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}});
    AnalysePosition();
    EXPECT_EQ(myBackBefore, 3);

    // Outside a search the list is cleared first: no adjustment.
    fx::SetBoth(position);
    moveStep1[0] = 0;
    AnalysePosition();
    EXPECT_EQ(myBackBefore, 0);
}

TEST_F(AnalysisTest, BarAdjustmentStopsAtTheEndOfTheBoard) {
    // A stale list whose first play does not enter: the raise ends at 25.
    fx::SetBoth({{0, 15}, {6, -15}});
    moveStep1[0] = 125;
    die1 = 3;
    AnalysePosition();
    EXPECT_EQ(myBackBefore, 25);
}

TEST_F(AnalysisTest, OpponentBearOffRolls) {
    // All fifteen of the mover's checkers home; one opponent checker on point 5
    // (his 20): every roll bears it off but 1-1, 1-2, 2-1, 1-3, 3-1.
    const fx::Points home = {{19, 3}, {20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, 2}};
    fx::SetBoth(home);
    board[5] = workBoard[5] = -1;
    moveStep1[0] = 0;
    AnalysePosition();
    EXPECT_EQ(oppBearOffRolls, 31);
    EXPECT_FALSE(Marked(1, 1));
    EXPECT_FALSE(Marked(1, 2));
    EXPECT_FALSE(Marked(3, 1));
    EXPECT_TRUE(Marked(1, 4));
    EXPECT_TRUE(Marked(2, 2));

    // Two on point 3 and one on point 2: only 3-3 to 6-6; 2-2 leaves one.
    fx::SetBoth(home);
    board[3] = workBoard[3] = -2;
    board[2] = workBoard[2] = -1;
    AnalysePosition();
    EXPECT_EQ(oppBearOffRolls, 4);
    EXPECT_TRUE(Marked(3, 3));
    EXPECT_FALSE(Marked(2, 2));

    // Not counted with one of his checkers on the bar.
    fx::SetBoth(home);
    board[25] = workBoard[25] = -1;
    AnalysePosition();
    EXPECT_EQ(oppBearOffRolls, 0);
}

TEST_F(AnalysisTest, AnalysisClearsTheDieSelection) {
    diceSwapFlag = -777;
    AnalyseStart({{19, 2}, {20, 13}, {6, -15}});
    EXPECT_EQ(diceSwapFlag, 0);
}

// A middle-game position analysed as a position: the counting features.
TEST_F(AnalysisTest, CountingFeaturesOfAMiddleGamePosition) {
    AnalyseStart({{1, 2}, {9, 1}, {12, 3}, {14, 1}, {17, 2}, {19, 2}, {20, 3}, {22, 1},
                  {24, -2}, {16, -1}, {13, -4}, {8, -2}, {7, -1}, {6, -3}, {5, -1}, {3, -1}});

    EXPECT_EQ(oppPrimeHigh, 6);
    EXPECT_EQ(featMyBack, 1);
    EXPECT_EQ(featOppBack, 24);
    EXPECT_EQ(featOppBackOutfield, 16);
    EXPECT_EQ(featMyBackPastPrime, 9);
    EXPECT_EQ(featOppLeadOutfield, 7);
    EXPECT_EQ(oppEnterChance, 89);
    EXPECT_EQ(myPrimeHigh, 20);
    EXPECT_EQ(myPrimeLow, 19);
    EXPECT_EQ(myPrimeLength, 2);

    EXPECT_EQ(featMyTrapped, 2);
    EXPECT_EQ(featMyAnchors, 1);
    EXPECT_EQ(myEscapeChance, 42);
    EXPECT_EQ(featOppTrapped, 2);
    EXPECT_EQ(featOppAnchors, 1);
    EXPECT_EQ(oppEscapeChance, 33);

    EXPECT_EQ(featMyHomePoints, 2);
    EXPECT_EQ(featHomePointsAhead, 2);
    EXPECT_EQ(featHomeBreak, 0);
    EXPECT_EQ(featMyCheckersOutsideHome, 9);
    EXPECT_EQ(featMyCheckersInOppHome, 2);
    EXPECT_EQ(featMyPointsAbovePrime, 1);
    EXPECT_EQ(featMyPointsAbovePrimeAhead, 1);
    EXPECT_EQ(featOppBlotsOutsideMyHome, 4);
    EXPECT_EQ(featAttackersOnOppBlots, 5);
    EXPECT_EQ(featOppPointsInOppOuter, 1);

    EXPECT_EQ(featOppBlotsInOppHome, 2);
    EXPECT_EQ(featOppHomeBlotsAhead, 2);
    EXPECT_EQ(featBlotsBelowOppBack, 1);
    EXPECT_EQ(featBlotsBelowOppBackInHome, 1);
    EXPECT_EQ(featMyBlotsInOppHome, 0);
    EXPECT_EQ(featMyBackDepth, 12);
    EXPECT_EQ(featMyBlotsInOppOuter, 1);
    EXPECT_EQ(featOppBlotsInOppOuter, 1);
    EXPECT_EQ(featMyBlotsInMyOuter, 1);
    EXPECT_EQ(featOppBlotsInMyOuter, 1);
    EXPECT_EQ(myHomeBlots, 1);
    EXPECT_EQ(featOppBlotsInMyHome, 0);

    EXPECT_EQ(featOppPips, 165);
    EXPECT_EQ(featMyPips, 160);
    EXPECT_EQ(featRaceLead, 5);
    EXPECT_EQ(raceLead, 5);
    EXPECT_EQ(featEffectiveRaceLead, 5);

    // Blots on 9, 14 and 22: 18 rolls hit the one on 9, seven more the one on 14,
    // none more the one on 22. The count taken at 9 is replaced at point 17
    // (his rearmost 24 - 7) by the rolls added since.
    EXPECT_EQ(featShots, 25);
    EXPECT_EQ(hitRollCount, 25);
    EXPECT_EQ(featDistantShots, 7);
    EXPECT_EQ(featBlotsInDirectRange, 2);
    EXPECT_EQ(featBlotsInDirectRangeOutfield, 2);
    EXPECT_EQ(featHomeSpareChange, 0);
}

TEST_F(AnalysisTest, HitsCountCheckersSentToTheBar) {
    const fx::Points before = {{12, 2}, {19, 13}, {14, -1}, {16, -1}, {3, -13}};
    AnalyseMove(before, {{12, 1}, {14, 1}, {19, 13}, {16, -1}, {3, -13}, {25, -1}});
    EXPECT_EQ(featHits, 1);
    AnalyseMove(before, {{14, 1}, {16, 1}, {19, 13}, {3, -13}, {25, -2}});
    EXPECT_EQ(featHits, 2);
}

TEST_F(AnalysisTest, RunWithItsTopOnTwelve) {
    AnalyseMove({{5, 9}, {10, 2}, {11, 2}, {12, 2}, {3, -15}}, {{5, 9}, {10, 2}, {11, 2}, {12, 2}, {3, -15}});
    EXPECT_EQ(myPrimeHigh, 12);
    EXPECT_EQ(myPrimeLow, 10);
    EXPECT_EQ(myPrimeLength, 3);

    // No made point at all: length 0 with low and high 24.
    AnalyseMove({{10, 1}, {3, -15}}, {{10, 1}, {3, -15}});
    EXPECT_EQ(myPrimeLength, 0);
    EXPECT_EQ(myPrimeHigh, 24);
    EXPECT_EQ(myPrimeLow, 24);
}

TEST_F(AnalysisTest, HomeBlotInDirectRangeOfACheckerOnTheBar) {
    // A blot on 20 below the run 22..24 with an opponent checker on his bar.
    const fx::Points after = {{20, 1}, {22, 2}, {23, 2}, {24, 10}, {25, -1}, {3, -14}};
    AnalyseMove(after, after);
    EXPECT_EQ(myPrimeLow, 22);
    EXPECT_EQ(featBlotsInDirectRange, 1);
    EXPECT_EQ(featBlotsInDirectRangeOutfield, 0);

    // Nothing within six points above it: not counted.
    const fx::Points far = {{20, 1}, {22, 2}, {23, 2}, {24, 10}, {3, -15}};
    AnalyseMove(far, far);
    EXPECT_EQ(featBlotsInDirectRange, 0);
}

TEST_F(AnalysisTest, ReservedCellsStayZero) {
    workArray[29] = 77;
    workArray[45] = 77;
    AnalyseMove({{12, 2}, {19, 13}, {14, -1}, {3, -14}}, {{12, 1}, {14, 1}, {19, 13}, {3, -14}, {25, -1}});
    EXPECT_EQ(workArray[29], 0);
    EXPECT_EQ(workArray[45], 0);
}

TEST_F(AnalysisTest, HomePointGainAndBreak) {
    // 19 and 20 made, 22 given up with the opponent's checker on 24 above it.
    AnalyseMove({{19, 1}, {20, 1}, {21, 3}, {22, 2}, {14, 8}, {24, -2}, {3, -13}},
                {{19, 2}, {20, 2}, {21, 3}, {22, 0}, {14, 8}, {24, -2}, {3, -13}});
    EXPECT_EQ(featMyHomePoints, 3);
    EXPECT_EQ(featHomePointsGained, 1);
    EXPECT_EQ(featHomeBreak, 1);
    EXPECT_EQ(featNewHomePointTop, 0);  // his checker on 24

    // The same without his checker on 24: the highest new point is 20.
    AnalyseMove({{19, 1}, {20, 1}, {21, 3}, {22, 2}, {14, 8}, {3, -15}},
                {{19, 2}, {20, 2}, {21, 3}, {22, 0}, {14, 8}, {3, -15}});
    EXPECT_EQ(featNewHomePointTop, 20);
    EXPECT_EQ(featHomeBreak, 0);
}

// Point value with the opponent out of the home board: the first point above the
// kept home points weighs 34; when the candidate has fewer home points than the
// start position every home point weighs 32.
TEST_F(AnalysisTest, PointValueAfterContactInTheHomeBoard) {
    const fx::Points before = {{13, 2}, {19, 2}, {20, 2}, {21, 3}, {22, 3}, {23, 3}, {12, -5}, {5, -10}};
    fx::AnalyseStart(before);
    ASSERT_EQ(myPrimeHighBefore, 23);
    ASSERT_EQ(featMyHomePointsBefore, 5);

    // 23 given up for 24: h = 23, so -34 for 23 and +1 for 24.
    AnalyseMove(before, {{13, 2}, {19, 2}, {20, 2}, {21, 3}, {22, 3}, {23, 1}, {24, 2}, {12, -5}, {5, -10}});
    EXPECT_EQ(myPrimeHigh, 22);
    EXPECT_EQ(featHomePointsGained, 0);
    EXPECT_EQ(featPointValueGain, -33);

    // 23 given up, 24 not made: one home point less than at the start.
    AnalyseMove(before, {{13, 2}, {19, 2}, {20, 2}, {21, 3}, {22, 4}, {23, 1}, {24, 1}, {12, -5}, {5, -10}});
    EXPECT_EQ(featMyHomePoints, 4);
    EXPECT_EQ(featPointValueGain, -32);
}

// Point value after a hit that makes a home point: the limit point is the
// opponent's rearmost point of the start position, and the new point on the home
// marker weighs 59 - oppBackBefore.
TEST_F(AnalysisTest, PointValueOfAHomePointMadeOnHisBlot) {
    const fx::Points before = {{13, 9}, {16, 2}, {19, 2}, {20, 2}, {21, -1}, {24, -2}, {6, -12}};
    fx::AnalyseStart(before);
    ASSERT_EQ(oppBackBefore, 24);
    maxHomePointsGained = 1;
    minShots = 0;
    AnalyseMove(before, {{13, 9}, {19, 2}, {20, 2}, {21, 2}, {25, -1}, {24, -2}, {6, -12}});
    EXPECT_EQ(featOppBack, 25);
    EXPECT_EQ(featHits, 1);
    EXPECT_EQ(featHomePointsGained, 1);
    EXPECT_EQ(featOutfieldPointsGained, -1);  // 16 broken below the open 22
    EXPECT_EQ(featPointValueGain, 35);
}

// Point value with the opponent's anchor in the home board: outfield points
// below t - 6 weigh 2^(23 - h); a point made below the run ahead of his next
// checker adds its distance to that checker.
TEST_F(AnalysisTest, PointValueOfPointsAheadOfHisCheckers) {
    const fx::Points before = {{5, 9}, {7, 1}, {9, 1}, {12, 2}, {13, 2}, {16, -1}, {20, -2}, {6, -12}};
    fx::AnalyseStart(before);
    ASSERT_EQ(oppBackBefore, 20);
    ASSERT_EQ(myPrimeHighBefore, 13);
    AnalyseMove(before, {{5, 7}, {10, 2}, {12, 2}, {13, 2}, {14, 2}, {16, -1}, {20, -2}, {6, -12}});
    EXPECT_EQ(myPrimeHigh, 14);
    EXPECT_EQ(myPrimeLow, 12);
    EXPECT_EQ(featOutfieldPointsGainedAhead, 1);
    // 12 and 13 kept (16 each, cancelling), 14 new (51 - 14), 10 new ahead of
    // his blot on 16 (16 - 10).
    EXPECT_EQ(featPointValueGain, 37 + 6);
}

// Builders for a blitz with two of his checkers on the bar: 2 for points within
// six below the run's top, 1 further back, 0 further back when the outfield
// count says so.
TEST_F(AnalysisTest, BlitzBuilders) {
    fx::AnalyseStart({{9, 2}, {13, 2}, {16, 3}, {17, 2}, {19, 2}, {20, 2}, {22, 2}, {25, -2}, {6, -13}});
    ASSERT_EQ(myPrimeHigh, 20);
    AnalyseCandidate();
    EXPECT_EQ(featBlitzBuilders, 1 + 2 + 2);

    // A blot on 14 makes the outfield count 1: the points from 13 to 14 count 0.
    fx::AnalyseStart({{9, 1}, {13, 2}, {14, 1}, {16, 3}, {17, 2}, {19, 2}, {20, 2}, {22, 2}, {25, -2}, {6, -13}});
    AnalyseCandidate();
    EXPECT_EQ(featBlitzBuilders, 2 + 2);

    // One checker on the bar: no count.
    fx::AnalyseStart({{9, 2}, {13, 2}, {16, 3}, {17, 2}, {19, 2}, {20, 2}, {22, 2}, {25, -1}, {6, -14}});
    AnalyseCandidate();
    EXPECT_EQ(featBlitzBuilders, 0);
}

// Spare checkers on the home points, walked from 24 down; a run reaching below
// 20 swaps its top for point 18 and ends the walk there.
TEST_F(AnalysisTest, HomeSpareChange) {
    AnalyseMove({{18, 2}, {19, 3}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {3, -15}},
                {{18, 2}, {19, 1}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 4}, {3, -15}});
    EXPECT_EQ(featHomeSpareChange, 2 - 1);

    AnalyseMove({{18, 4}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 1}, {3, -15}},
                {{18, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 3}, {24, 1}, {3, -15}});
    EXPECT_EQ(myPrimeHigh, 23);
    EXPECT_EQ(myPrimeLow, 18);
    EXPECT_EQ(featHomeSpareChange, -1);
}

}  // namespace
}  // namespace corvell
