// The closed-board rule set on words set by hand: the score vector it builds,
// the closed-board value with the roll grades, the replacing rules, and the
// candidate score that only the candidates reaching the turn's best first word get.
#include <gtest/gtest.h>

#include "engine/rules/rules.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

// A quiet candidate: the mover's rearmost checkers on 2 (an anchor behind the
// opponent's points 5..8), a five-point run 19..23 with two on each point, the
// opponent's rearmost checker on 20. Hardly any rule fires: scoreTerm1 stays at
// 100 + the run's length.
class ClosedBoard : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        scoreTerm2 = 7;
        scoreTerm3 = 31;
        scoreTerm5 = 123;
        scoreTerm6 = 40;
        candidateScore = -9999;
        both(2, 2);
        for (int p = 19; p <= 23; ++p) both(p, 2);
        for (int p = 5; p <= 8; ++p) both(p, -2);
        both(20, 2);
        featMyBack = 2;
        myBackBefore = 2;
        maxMyBack = 2;
        featOppBack = 20;
        oppBackBefore = 20;
        oppPrimeHigh = 8;
        oppPrimeLow = 5;
        oppPrimeLength = 4;
        oppBackOutsideBefore = 10;
        myPrimeLength = 5;
        myPrimeLow = 19;
        myPrimeHigh = 23;
        myPrimeLengthBefore = 6;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 24;
        myEscapeChance = 50;
        featMyCheckersOutsideHomeBefore = 5;
        featMyCheckersOutsideHome = 5;
        myCheckers = 15;
        oppCheckers = 15;
        bestTerm2 = -1;  // no candidate of the turn ties on the blot word
    }

    // Scores the candidate as the best first word of the turn: a first run finds
    // scoreTerm1, the second runs with bestTerm1 set to it.
    static void RunAsBest() {
        ScoreClosedBoard();
        bestTerm1 = scoreTerm1;
        candidateScore = -9999;
        ScoreClosedBoard();
    }
};

TEST_F(ClosedBoard, ANewScoreVectorAndNoCandidateScoreBelowTheBest) {
    ScoreClosedBoard();
    EXPECT_EQ(evalPath, EvalPathCode::ClosedBoard);
    EXPECT_EQ(scoreTerm1, 105);
    EXPECT_EQ(scoreTerm2, 0);
    EXPECT_EQ(scoreTerm3, 0);
    EXPECT_EQ(scoreTerm4, 0);
    EXPECT_EQ(scoreTerm5, 0);
    EXPECT_EQ(scoreTerm6, 40);
    EXPECT_EQ(candidateScore, -9999);

    // From the prime game the candidate comes with a score of its own.
    bestTerm1 = 106;
    candidateScore = 3000;
    featHits = 2;
    ScoreClosedBoard();
    EXPECT_EQ(scoreTerm3, 2);
    EXPECT_EQ(candidateScore, 3000);
}

// The run reaches 24 and the rearmost checker is within six points of the
// opponent's run: scoreTerm1 restarts from the home blots and takes the roll
// grades, then the freed and hit checkers.
TEST_F(ClosedBoard, TheClosedBoardValueStartsFromTheHomeBlotsAndTheRollGrades) {
    fx::SetBoth({{14, 1}, {19, 4}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 1}, {25, -2}});
    featMyBack = 14;
    myBackBefore = 14;
    maxMyBack = 14;
    oppPrimeHigh = 17;
    oppPrimeLow = 12;
    myPrimeHigh = 24;
    raceLead = 10;
    myHomeBlots = 1;
    myBackOutsideBefore = 14;
    featOppBlotsInOppHomeBefore = 2;
    featOppBlotsInOppHome = 1;
    featOppTrappedBefore = 2;
    featHits = 1;
    scoreTerm1 = 0;
    RateClosedBoardRolls();
    const int grades = scoreTerm1;

    ScoreClosedBoard();
    // -100 home blot, +60 a blot of his hit at home, +20 nothing trapped of mine
    // while he has two trapped, +50 the hit (rearmost checker as far as it can
    // get), -5 rearmost checker and lowest run point holding five, +5 and +15 the hit.
    EXPECT_EQ(scoreTerm1, grades - 100 + 60 + 20 + 50 - 5 + 5 + 15);

    // A rearmost checker held on a point behind the run skips the whole value.
    fx::SetBoth({{14, 2}, {19, 4}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 1}, {25, -2}});
    ScoreClosedBoard();
    EXPECT_EQ(scoreTerm1, 105 + 5 + 15);
}

// Near the end (he has fewer than eight checkers, no hit in the turn) scoreTerm1
// is replaced by the height of the run and counts the checkers borne off.
TEST_F(ClosedBoard, NearTheEndTheRunHeightReplacesTheValue) {
    oppCheckers = 7;
    featMyHomePoints = 5;
    oppBackOutsideBefore = 1;
    maxMyBack = 19;
    offThisMove = 2;
    featOppBlotsInOppHome = 1;
    featHomePointsGained = -1;
    ScoreClosedBoard();
    EXPECT_EQ(scoreTerm1, 200 * (23 - 18) + 200 + 1000 - 1);
}

// A six-point run kept while the opponent's rearmost checker was below it and is
// now on the bar.
TEST_F(ClosedBoard, ARunKeptWithTheOpponentsLastCheckerHitAddsTheBigBonus) {
    myPrimeLength = 6;
    myPrimeHigh = 24;
    oppBackBefore = 18;
    featOppBack = 25;
    oppBackOutsideBefore = 18;
    maxMyBack = 19;
    ScoreClosedBoard();
    // 106, +100 for the run kept (no checker of his on the bar), and the bonus.
    EXPECT_EQ(scoreTerm1, 106 + 100 + 9999);
    featOppBack = 24;
    ScoreClosedBoard();
    EXPECT_EQ(scoreTerm1, 106 + 100);
}

// The candidate score: the level by the run at the start, the spares on the home
// points and the escape rules, for a candidate reaching the best first word.
TEST_F(ClosedBoard, TheLevelAndTheHomeSparesOfTheBestCandidates) {
    RunAsBest();
    EXPECT_EQ(candidateScore, 4000);

    myPrimeLengthBefore = 5;
    RunAsBest();
    EXPECT_EQ(candidateScore, 8000);
    oppCheckers = 14;
    RunAsBest();
    EXPECT_EQ(candidateScore, 5000);

    // Spares: two on 19 (x 15), one on 20 (x 10), and the bonus for both.
    myPrimeLengthBefore = 6;
    oppCheckers = 15;
    workBoard[19] = 4;
    workBoard[20] = 3;
    RunAsBest();
    EXPECT_EQ(scoreTerm4, 40);
    EXPECT_EQ(candidateScore, 4000 + 40 + 3);

    // More than one checker brought home: no spares count.
    featMyCheckersOutsideHome = 3;
    RunAsBest();
    EXPECT_EQ(scoreTerm4, 0);
    EXPECT_EQ(candidateScore, 4000 + 3);
}

// Hardly any escape: the mover's checkers on 2..6 above his run and the checkers
// freed, the latter once for each of the five home points.
TEST_F(ClosedBoard, WithoutEscapeTheFreedCheckersCountOncePerHomePoint) {
    myEscapeChance = 10;
    workBoard[4] = 1;
    featMyTrappedBefore = 3;
    featMyTrapped = 2;
    featMyHomePointsBefore = 6;
    RunAsBest();
    // 4 is reached from 21 with his run ending on 8: 100 x 1 x 3.
    EXPECT_EQ(candidateScore, 4000 + 300 + 5 * 100);
}

// The blot word ties the turn's best: with no blot to attack the rearmost
// checker's progress counts and the follow-up rolls are counted; with a blot word
// above 0 only the follow-up rolls.
TEST_F(ClosedBoard, ABlotWordTyingTheBestCountsTheFollowUpRolls) {
    bestTerm2 = 0;
    maxFollowUpRollsSafest = -1;
    RunAsBest();
    // 2 - W(2) = 0; featFollowUpRolls is set by the count.
    EXPECT_EQ(candidateScore, 4000);
    maxFollowUpRollsSafest = featFollowUpRolls;
    RunAsBest();
    EXPECT_EQ(candidateScore, 4000 + 100);

    // Opponent points passed on the way up count 100 each.
    myBackBefore = 1;
    featMyBack = 6;
    workBoard[6] = 1;
    workBoard[2] = 0;
    featFollowUpRolls = 0;
    maxFollowUpRollsSafest = -1;
    RunAsBest();
    // 5 is passed: +100; 6 - 1 = +5.
    EXPECT_EQ(candidateScore, 4000 + 100 + 5);
}

// The rearmost checker behind his run: each number it cannot play counts the
// outfield checkers that would play it onto an opponent checker.
TEST_F(ClosedBoard, NumbersTheRearmostCheckerCannotPlayAreCountedForTheOutfield) {
    myBackOutsideBefore = 10;
    oppBackOutsideBefore = 16;
    featMyBackPastPrime = 10;
    both(10, 2);
    both(13, -1);  // 10 + 3, and 2 + 3 = 5 is his point
    both(14, -2);  // 10 + 4, and 2 + 4 = 6 is his point
    both(15, -1);  // 10 + 5, and 2 + 5 = 7 is his point
    RunAsBest();
    EXPECT_EQ(candidateScore, 4000 + 50 + (50 - 100) + 50);
}

}  // namespace
}  // namespace corvell
