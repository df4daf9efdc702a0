// The point-12 block shared by branches 2 and 1 of the middle-game combiner.
#include <gtest/gtest.h>

#include "engine/rules/combine.h"
#include "tests/engine/fixture.h"

using namespace corvell;

namespace {

class PointTwelveBlock : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        scoreTerm5 = 0;
        scoreTerm6 = 0;
        candidateScore = 1234;
    }
    // Point 12 given up with the rearmost checker below the opponent's run and the
    // opponent's outfield checkers above point 12: the rules of the long block run.
    static void givenUpBelowRun() {
        point(12, 5, 1);
        featMyBack = 5;
        featOppBackOutfield = 20;
        oppPrimeLow = 10;
        oppPrimeHigh = 12;
    }
};

TEST_F(PointTwelveBlock, UnchangedPointTwelve) {
    both(12, 2);
    featHomePointsGained = 2;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 10);

    both(12, 0);
    scoreTerm1 = -999;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 0);
    EXPECT_EQ(candidateScore, 1234);  // the block leaves the candidate score alone
    EXPECT_EQ(evalPath, EvalPathCode::None);
}

TEST_F(PointTwelveBlock, UnchangedPointTwelveLateHomeBlots) {
    both(12, 3);
    featOppBack = 25;
    myHomeBlots = 1;
    myPrimeLow = 19;
    featCoverRolls = 9;
    featOutfieldPointsGainedAhead = -1;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, -200);
}

// Newly made with the opponent's outfield checkers low: only the flat 10.
TEST_F(PointTwelveBlock, NewlyMadeSkipsBonusesButAddsTen) {
    point(12, 1, 2);
    oppBackOutsideBefore = 20;
    featOppBackOutfield = 12;
    scoreTerm5 = 5;
    scoreTerm6 = 5;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 10);
}

TEST_F(PointTwelveBlock, NewlyMadeWithAllBonuses) {
    point(12, 1, 2);
    point(20, -2, -2);
    oppBackOutsideBefore = 20;
    featOppBackOutfield = 20;
    oppPrimeLow = 5;
    scoreTerm5 = 5;
    scoreTerm6 = 5;
    featMyBackPastPrime = 10;
    myBackOutsideBefore = 5;
    myPrimeLowBefore = 10;
    minShots = 3;
    combine::sharedBlockBeforeBranches2And1();
    // 100 + 400 + 90 + (50 * 8 + 200) + 10
    EXPECT_EQ(scoreTerm1, 1200);

    workBoard[25] = -2;  // two opponent checkers on the bar: only the flat 10
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 10);
}

TEST_F(PointTwelveBlock, StillHeldButWeakened) {
    struct Case {
        int before, after, shots, pointValueGain, expected;
    };
    const Case cases[] = {
        {5, 3, 0, 0, 2 + 8},       // two checkers off: 2, and 8 * 2 - 8
        {5, 3, 11, 0, 2},          // many shots: no second rule
        {5, 3, 0, 4, 8},           // point value gained: no first rule
        {3, 4, 0, 0, 0},           // more checkers on point 12 than before
    };
    for (const Case& c : cases) {
        point(12, c.before, c.after);
        featShots = c.shots;
        featPointValueGain = c.pointValueGain;
        combine::sharedBlockBeforeBranches2And1();
        EXPECT_EQ(scoreTerm1, c.expected) << c.before << "->" << c.after << " shots " << c.shots;
    }
}

TEST_F(PointTwelveBlock, GivenUpWithOpponentOnBarOrRearmostAtMidpoint) {
    point(12, 5, 1);
    workBoard[25] = -2;
    featMyBack = 12;
    featOppAnchors = 2;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 0);

    workBoard[25] = 0;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 100);  // no shot: 50 per opponent anchor

    featShots = 1;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 0);
}

// The released-race rule replaces what the rules before it gathered.
TEST_F(PointTwelveBlock, ReleasedRaceReplacesEarlierValue) {
    givenUpBelowRun();
    oppBackBefore = 20;
    featHomePointsGained = 1;
    featPointValueGain = 3;
    minShotsAllReleased = 5;
    raceLead = 5;
    die2 = 4;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, -120);

    die2 = 5;  // the -100 of a turn without a longer run stays
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, -100);
}

// Many trapped checkers with the opponent past the mover's run: the structure
// term in a fixed fraction (single-precision 0.8).
TEST_F(PointTwelveBlock, StructureFractionWhenManyTrapped) {
    givenUpBelowRun();
    oppBackBefore = 20;
    featHomePointsGained = 1;
    featPointValueGain = 3;
    featMyTrappedBefore = 4;
    scoreTerm5 = 15;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, -12);

    scoreTerm5 = -1000;
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 800);
}

// With an opponent checker on the bar the block goes straight to the rules for
// the opponent's rearmost checker; the halving rounds ties to even.
TEST_F(PointTwelveBlock, OpponentOnBarHalvesWhenHisLastCheckerIsBack) {
    struct Case {
        int pointsAbovePrime, myOnePoint, expected;
    };
    const Case cases[] = {
        {1, 0, -5 - 100},   // 90 - 100 = -10, halved to -5, then fewer than two home points
        {0, 0, -50 - 100},  // -100 halved
        {1, 2, -10 - 100},  // the mover holds point 1: no halving
    };
    for (const Case& c : cases) {
        givenUpBelowRun();
        point(12, 5, 0);
        workBoard[25] = -1;
        oppBackBefore = 25;
        featOppBack = 25;
        myPrimeHigh = 20;
        featMyPointsAbovePrime = c.pointsAbovePrime;
        both(1, c.myOnePoint);
        combine::sharedBlockBeforeBranches2And1();
        EXPECT_EQ(scoreTerm1, c.expected) << c.pointsAbovePrime << " " << c.myOnePoint;
    }
}

TEST_F(PointTwelveBlock, MidpointTakenBackResetsToZero) {
    givenUpBelowRun();
    oppBackBefore = 20;
    point(13, -2, 2);
    combine::sharedBlockBeforeBranches2And1();
    EXPECT_EQ(scoreTerm1, 0);  // whatever came before, point 13 made

    point(13, -2, 0);
    combine::sharedBlockBeforeBranches2And1();
    // No longer run in the turn, no home point gained, four checkers off point 12.
    EXPECT_EQ(scoreTerm1, -100 - 100 - 200);
}

}  // namespace
