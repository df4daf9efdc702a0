// The middle-game combiner's branch for an opponent still in the mover's home
// board: the follow-up term, the high-shot block, the safe-play turns, the turns
// in between and the tail they share.
#include <gtest/gtest.h>

#include "engine/rules/combine.h"
#include "tests/engine/fixture.h"

using namespace corvell;

namespace {

class CombineBranch3 : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        zeroScoreWords();
        // The follow-up count leaves 36 unless the rearmost checker is on the
        // run's low point: no roll simulation in these tests.
        lastCandidate = 100;
        featMyBack = 10;
        featOppBack = 24;
        oppBackBefore = 24;
    }
    // The terms' sum as the branch forms it.
    static int termSum() { return scoreTerm2 + scoreTerm1 + scoreTerm3 + scoreTerm5 + scoreTerm6; }
};

// A candidate with 11 or more shots, in a turn with a play leaving at most 10,
// keeps the follow-up term at 18 without a count.
TEST_F(CombineBranch3, ManyShotsKeepEighteenWithoutCount) {
    minShots = 5;
    featShots = 11;
    featFollowUpRolls = 7;
    combine::branch3();
    EXPECT_EQ(evalPath, 3);
    EXPECT_EQ(scoreTerm1, 18);
    EXPECT_EQ(featFollowUpRolls, 7);
}

// Otherwise the follow-up count is made and adjusted.
TEST_F(CombineBranch3, FollowUpCountAdjusted) {
    minShots = 20;
    featShots = 12;
    featHomePointsGained = -1;
    minShotsBestHomeGain = 0;
    featOppAnchors = 2;
    featCoverRolls = 3;
    combine::branch3();
    EXPECT_EQ(featFollowUpRolls, 36);
    EXPECT_EQ(scoreTerm1, 36 - 12 - 4 + 6);

    fx::ResetEngine();
    SetUp();
    minShots = 3;
    featShots = 3;
    featHomePointsGained = 1;
    maxHomePointsGained = 1;
    myPrimeLowBefore = 9;  // the rearmost checker at or above the run's low point
    workBoard[10] = 2;
    combine::branch3();
    EXPECT_EQ(scoreTerm1, 36 + 5);
}

// The back-checker term is divided by 10 (ties to even) only when the rearmost
// checker stood on the run's low point; the sum takes the changed word.
TEST_F(CombineBranch3, BackCheckerTermDividedOnRunLowPoint) {
    struct Case {
        int term6;
        bool onLowPoint;
        int expected;
    };
    const Case cases[] = {{25, true, 2}, {35, true, 4}, {-25, true, -2}, {-26, true, -3}, {25, false, 25}};
    for (const Case& c : cases) {
        fx::ResetEngine();
        SetUp();
        minShots = 20;
        featShots = 20;
        featOppBack = 12;  // high-shot block, other arm: plain shot penalty
        featMyCheckersOutsideHome = 2;
        myBackBefore = 10;
        myPrimeLowBefore = c.onLowPoint ? 10 : 18;
        scoreTerm6 = c.term6;
        combine::branch3();
        EXPECT_EQ(scoreTerm6, c.expected) << c.term6;
        EXPECT_EQ(candidateScore, termSum() - 40 * 20) << c.term6;
    }
}

// Entering at 31 % with one home blot: outer blots cost 10 each.
TEST_F(CombineBranch3, OuterBlotsCostWithOneHomeBlot) {
    minShots = 20;
    featShots = 20;
    featOppBack = 12;
    myBackBefore = 10;
    featMyCheckersOutsideHome = 2;
    featMyBlotsInOppOuter = 1;
    featMyBlotsInMyOuter = 2;
    myHomeBlots = 1;
    myEnterChance = 31;
    combine::branch3();
    EXPECT_EQ(candidateScore, termSum() - 30 - 800);
    myEnterChance = 36;
    combine::branch3();
    EXPECT_EQ(candidateScore, termSum() - 800);
}

// Every play leaves many shots: the safety bonus, and 10000 more only when every
// play leaves 20 or more.
TEST_F(CombineBranch3, HighShotSafetyBonus) {
    struct Case {
        int minShots;
        int blotsBelow;
        int expected;
    };
    const Case cases[] = {{20, 2, 11000}, {19, 2, 1000 - 200}, {19, 0, 1000}};
    for (const Case& c : cases) {
        fx::ResetEngine();
        SetUp();
        minShots = c.minShots;
        featShots = c.minShots + 1;
        featOppBack = 25;
        myBackBefore = 12;
        featMyHomePoints = 2;
        featHits = 1;
        featBlotsBelowOppBack = c.blotsBelow;
        combine::branch3();
        EXPECT_EQ(candidateScore, termSum() + c.expected) << c.minShots;
    }
}

// Without the flag and without the rearmost checker past the opponent's outfield
// checkers there is no bonus; a play far above the fewest shots with two outer
// blots loses 2000.
TEST_F(CombineBranch3, HighShotNoBonusAndOuterBlots) {
    minShots = 12;
    featShots = 13;
    featOppBack = 25;
    myBackBefore = 12;
    featMyHomePoints = 2;
    featHits = 1;
    featMyBlotsInOppOuter = 2;
    featMyBlotsInMyOuter = 1;
    featOutfieldPointsGained = 0;
    combine::branch3();
    EXPECT_EQ(candidateScore, termSum());

    featShots = 18;
    combine::branch3();
    EXPECT_EQ(candidateScore, termSum() - 2000);
}

// The high-shot block ends the branch: the shared tail does not run.
TEST_F(CombineBranch3, HighShotOtherArmEndsBranch) {
    minShots = 12;
    featShots = 12;
    featOppBack = 12;
    myBackBefore = 8;
    featMyCheckersOutsideHome = 1;
    // the tail's bonus for two last checkers outside would apply
    featMyCheckersOutsideHomeBefore = 2;
    featMyPointsAbovePrimeBefore = 1;
    oppBackOutsideBefore = 12;
    combine::branch3();
    EXPECT_EQ(candidateScore, termSum() + 3000 - 40 * 12);
    minShotsHitOne = 12;
    combine::branch3();
    EXPECT_EQ(candidateScore, termSum() + 3000 - 40 * 12 - 500);
}

// Opponent not on the bar: leaving a blot on the run's low point costs 5000.
TEST_F(CombineBranch3, HighShotBlotOnRunLowPoint) {
    minShots = 15;
    featShots = 30;
    featOppBack = 24;
    myBackBefore = 14;
    myPrimeLowBefore = 14;
    workBoard[14] = 1;
    oppOutsideBefore = 5;
    combine::branch3();
    EXPECT_EQ(candidateScore, termSum() - 5000);
    workBoard[14] = 2;
    combine::branch3();
    EXPECT_EQ(candidateScore, termSum());
}

// A safe-play turn: with one home point before, the shot bound is 5 whatever
// the rules before it said; with two it is 4 (race lead under 10).
TEST_F(CombineBranch3, SafePlayShotLimit) {
    struct Case {
        int homePointsBefore;
        int shots;
        int expected;  // +10 below the bound, -10 at or above it
    };
    const Case cases[] = {{1, 4, 10}, {1, 5, -10}, {2, 3, 10}, {2, 4, -10}};
    for (const Case& c : cases) {
        fx::ResetEngine();
        SetUp();
        minShots = 0;
        featShots = c.shots;
        featOppAnchors = 2;
        featMyHomePoints = 5;
        featHomePointsGained = 2;
        myPrimeLength = 3;
        myPrimeLengthBefore = 1;
        minShotsLongestPrime = 6;  // would make the bound 7
        featMyHomePointsBefore = c.homePointsBefore;
        oppOutsideBefore = 1;
        featMyBack = 10;
        oppBackOutsideBefore = 12;
        featHomePointsGained = 0;
        combine::branch3();
        EXPECT_EQ(candidateScore, termSum() + c.expected) << c.homePointsBefore << " " << c.shots;
    }
}

// The shot penalty of a safe-play turn comes back as a bonus in the shared tail
// for a candidate that brings down a point above the run; in a turn without a
// safe play that bonus is a plain 500.
TEST_F(CombineBranch3, ShotPenaltyCarriedIntoTail) {
    auto setUpCandidate = [] {
        featShots = 15;
        oppBackOutsideBefore = 7;
        oppBackBefore = 24;
        raceLead = 5;
        myBackBefore = 5;
        featMyBack = 10;
        featMyCheckersOutsideHomeBefore = 2;
        featMyPointsAbovePrimeBefore = 1;
    };
    minShots = 0;
    setUpCandidate();
    combine::branch3();
    EXPECT_EQ(scoreTerm1, 18);
    EXPECT_EQ(candidateScore, 18 - 50 - 500 + 500 + 500);

    featMyPointsAbovePrimeBefore = 0;
    combine::branch3();
    EXPECT_EQ(candidateScore, 18 - 50 - 500);

    fx::ResetEngine();
    SetUp();
    minShots = 3;
    setUpCandidate();
    combine::branch3();
    EXPECT_EQ(candidateScore, 18 - 1600 - 400 - 100 + 500);
}

// A turn without a safe play, a candidate with few shots: cover rolls count once,
// three times while behind in the race.
TEST_F(CombineBranch3, ShotTurnFewShotsCoverRolls) {
    minShots = 2;
    featShots = 2;
    featMyBack = 14;
    myBackBefore = 12;
    featCoverRolls = 10;
    oppBackOutsideBefore = 12;
    combine::branch3();
    const int base = termSum() + 5 * 2;
    // rearmost checker past the opponent's outfield checkers, run top below 19
    EXPECT_EQ(candidateScore, base + 2000 + 10 + 10);
    raceLead = -1;
    combine::branch3();
    EXPECT_EQ(candidateScore, base + 2000 + 30 + 10);
}

// A single trapped opponent checker: points of the run from its top down to 16
// lose 20 with five or more checkers and 5 with four; lower points are not seen,
// and a run topping at 16 or lower is looked at on its top point only.
TEST_F(CombineBranch3, TrappedCheckerHeavyRunPoints) {
    struct Case {
        int top;
        fx::Points points;
        int expected;
    };
    const Case cases[] = {
        {18, {{18, 5}, {17, 4}, {16, 4}, {15, 5}}, -30},
        {16, {{16, 6}, {15, 5}}, -20},
        {14, {{14, 4}, {13, 5}}, -5},
        {18, {{18, 3}, {17, 2}}, 0},
    };
    for (const Case& c : cases) {
        int withPoints = 0;
        for (int pass = 0; pass < 2; ++pass) {
            fx::ResetEngine();
            SetUp();
            minShots = 5;
            featShots = 20;  // few rules in a shot turn: penalties only
            featOppTrappedBefore = 1;
            myEscapeChance = 11;
            myPrimeHigh = static_cast<word>(c.top);
            if (pass == 1) fx::SetAfter(c.points);
            combine::branch3();
            if (pass == 0) {
                withPoints = candidateScore;
            } else {
                EXPECT_EQ(candidateScore - withPoints, c.expected) << c.top;
            }
        }
    }
}

// Rearmost checker high with the opponent holding the point above the run: the
// score is formed again from the terms, less 2500, replacing what the candidate
// collected before.
TEST_F(CombineBranch3, TailResetsScoreBelowOpponentPoint) {
    minShots = 3;
    featShots = 3;
    scoreTerm2 = 100;
    scoreTerm5 = -40;
    myBackBefore = 14;
    myPrimeLowBefore = 19;
    featMyBack = 16;
    featOppBack = 21;
    myPrimeHighBefore = 20;
    board[21] = -2;
    workBoard[21] = -2;
    workBoard[15] = 2;
    featMyCheckersOutsideHomeBefore = 4;
    combine::branch3();
    EXPECT_EQ(scoreTerm1, 36);
    EXPECT_EQ(candidateScore, 100 + 36 - 40 - 2500 + 10);
}

// Two last checkers outside, still two after the play: the follow-up count is
// made again, and a run above the opponent's back checker takes 0.8 of the
// structure term off the score (single-precision factor, ties to even).
TEST_F(CombineBranch3, TailTwoLastCheckersStructureFraction) {
    minShots = 3;
    featShots = 3;
    scoreTerm5 = 15;
    myBackBefore = 14;
    myPrimeLowBefore = 19;
    featMyBack = 16;
    featOppBack = 21;
    myPrimeHighBefore = 20;
    board[21] = -2;
    workBoard[21] = -2;
    workBoard[15] = 2;
    featMyCheckersOutsideHomeBefore = 2;
    featMyCheckersOutsideHome = 2;
    combine::branch3();
    // 36 + 15 from the terms, + 10 for the rearmost checker's move, then less
    // ROUND(0.8 x 15) = 12, then + 10 for the fewest shots.
    EXPECT_EQ(candidateScore, 36 + 15 + 10 - 12 + 10);
    EXPECT_EQ(featFollowUpRolls, 36);
}

}  // namespace
