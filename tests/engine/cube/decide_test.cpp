// The cube decision's frame and short rule blocks: guards, the race formula, the
// contact prelude, the common tail's match rules, the verification rollout's
// sizing and stop conditions (with a scripted rollout step on the fake clock) and
// the mapping of the doubler's chance to the verdict.
#include <gtest/gtest.h>

#include <functional>

#include "engine/clock.h"
#include "engine/cube/frame.h"
#include "game/words.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

class CubeDecisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx::ResetEngine();
        opponentHuman = 0;
        cubeOff = 0;
        cubeOwner = 0;
        cubeValue = 1;
        matchLength = 0;
        whiteScore = 0;
        blackScore = 0;
        playMode = 0;
        demoTicks = 0;
        skillLevel = 0;
        sideToMove = 0;
        cubeDecision = 0;
        winChance = 0;
        verifyFlag = 0;
        rolloutTrials = 0;
        rolloutTrialsDone = 0;
        rolloutWins = 0;
        rolloutGammonWins = 0;
        myCheckers = 15;
        oppCheckers = 15;
        cube::rolloutStep = &ScriptedStep;
        script = {};
        steps = 0;
    }
    void TearDown() override { cube::rolloutStep = &RolloutStep; }

    // Each call of the scripted rollout step runs this.
    static inline std::function<void()> script;
    static inline int steps = 0;
    static void ScriptedStep() {
        ++steps;
        if (script) script();
    }
    // Plays `games` more games (never past rolloutTrials), `wins` of them won by the negative side.
    static void Play(int games, int wins) {
        const int n = std::min(games, rolloutTrials - rolloutTrialsDone);
        rolloutTrialsDone = static_cast<word>(rolloutTrialsDone + n);
        rolloutWins = static_cast<word>(rolloutWins + std::min(wins, n));
    }

    FakeClock clock;
    ScopedClock scoped{&clock};
};

TEST_F(CubeDecisionTest, WithTwoPersonsOrWithoutTheCubeNothingIsAnalysed) {
    for (int which = 0; which < 2; ++which) {
        SetUp();
        fx::SetBefore({{1, 2}, {24, -2}});
        if (which == 0) opponentHuman = 1; else cubeOff = 1;
        cubeDecision = 2;
        myCheckers = 77;  // the analysis would recount it
        DecideCube();
        EXPECT_EQ(cubeDecision, 0);
        EXPECT_EQ(myCheckers, 77);
    }
}

TEST_F(CubeDecisionTest, MappingOfTheDoublersChance) {
    struct Case {
        int length, side, white, cube, myBack, oppBack, chance, verdict;
    };
    const Case cases[] = {
        // Money play: 60 no double, 61..71 double/take, 72 and above double/drop.
        {0, 0, 0, 1, 5, 20, 60, 0},
        {0, 0, 0, 1, 5, 20, 61, 2},
        {0, 0, 0, 1, 5, 20, 71, 2},
        {0, 0, 0, 1, 5, 20, 72, 1},
        {0, 0, 0, 1, 5, 20, 112, 1},
        // Match, the person doubles: the computer drops unless a drop loses the match.
        {5, 1, 0, 1, 5, 20, 65, 1},
        {5, 1, 4, 1, 5, 20, 65, 2},
        {5, 1, 4, 1, 5, 20, 100, 1},
        // Match, the computer's double in contact needs 70; in a race 61 will do.
        {5, 0, 0, 1, 5, 20, 69, 0},
        {5, 0, 0, 1, 5, 20, 70, 2},
        {5, 0, 0, 1, 20, 5, 69, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        matchLength = static_cast<word>(c.length);
        sideToMove = static_cast<word>(c.side);
        whiteScore = static_cast<word>(c.white);
        cubeValue = static_cast<word>(c.cube);
        featMyBack = static_cast<word>(c.myBack);
        featOppBack = static_cast<word>(c.oppBack);
        winChance = static_cast<word>(c.chance);
        cube::mapToVerdict();
        EXPECT_EQ(cubeDecision, c.verdict) << "length " << c.length << " side " << c.side << " chance " << c.chance;
    }
}

TEST_F(CubeDecisionTest, MatchRulesOfTheCommonTail) {
    // The computer's double when both sides would win the match with this game: no double.
    matchLength = 3;
    whiteScore = 2;
    blackScore = 2;
    featMyBack = 5;
    featOppBack = 20;
    winChance = 90;
    verifyFlag = 99;
    cube::commonTail();
    EXPECT_EQ(winChance, 0);
    EXPECT_EQ(verifyFlag, 0);

    // Only the taker would: the doubler has nothing to lose, chance 100 and a drop.
    SetUp();
    matchLength = 3;
    whiteScore = 2;
    featMyBack = 5;
    featOppBack = 20;
    winChance = 30;
    verifyFlag = 99;
    cube::commonTail();
    EXPECT_EQ(winChance, 100);
    EXPECT_EQ(verifyFlag, 0);
    cube::mapToVerdict();
    EXPECT_EQ(cubeDecision, 1);

    // The person doubles and a drop would lose the match in contact: a take, no rollout.
    SetUp();
    matchLength = 3;
    whiteScore = 2;
    sideToMove = 1;
    featMyBack = 5;
    featOppBack = 20;
    winChance = 30;
    verifyFlag = 99;
    cube::commonTail();
    EXPECT_EQ(cubeDecision, 2);
    EXPECT_EQ(verifyFlag, 0);
}

TEST_F(CubeDecisionTest, RedoubleReplayDemoAndTopCubeRules) {
    // Money play, the doubler owns the cube and the taker has borne off nothing:
    // only the rollout could redouble, and none of its reasons holds here.
    cubeOwner = -1;
    winChance = 90;
    verifyFlag = 99;
    featMyBack = 5;
    featOppBack = 20;
    cube::commonTail();
    EXPECT_EQ(winChance, 0);
    EXPECT_EQ(verifyFlag, 0);
    // ... far behind in the race it asks the rollout.
    SetUp();
    cubeOwner = -1;
    featEffectiveRaceLeadBefore = -41;
    featMyBack = 5;
    featOppBack = 20;
    cube::commonTail();
    EXPECT_EQ(verifyFlag, 99);

    // During a log replay the rule value stands.
    SetUp();
    playMode = 1;
    verifyFlag = 99;
    winChance = 65;
    cube::commonTail();
    EXPECT_EQ(verifyFlag, 0);
    EXPECT_EQ(winChance, 65);

    // The demo verifies every double; at the top cube nothing is verified.
    SetUp();
    demoTicks = 1;
    winChance = 61;
    cube::commonTail();
    EXPECT_EQ(verifyFlag, 99);
    cubeValue = 64;
    cube::commonTail();
    EXPECT_EQ(verifyFlag, 0);
}

TEST_F(CubeDecisionTest, RaceFormula) {
    const int table[][2] = {{0, 38}, {8, 75}, {-8, 0}, {16, 112}, {-9, -5}};
    for (const auto& row : table) {
        SetUp();
        sideToMove = 1;  // the person's double: only the flag rules follow
        featEffectiveRaceLead = static_cast<word>(row[0]);
        CubeRaceBlock();
        EXPECT_EQ(winChance, row[1]) << "lead " << row[0];
        EXPECT_EQ(verifyFlag, 99);
    }
}

TEST_F(CubeDecisionTest, RaceWithBothSidesHomeAndTheTakerNotBehindInCheckers) {
    sideToMove = 0;
    featEffectiveRaceLead = 2;  // 10 x 75 / 16 = 46.875 -> 47
    featMyBack = 19;
    featOppBack = 6;
    myCheckers = 8;
    oppCheckers = 8;
    oppBackBefore = 6;
    raceLead = -3;
    fx::SetBefore({{19, 4}, {20, 4}, {6, -4}, {5, -4}});
    CubeRaceBlock();
    EXPECT_EQ(winChance, 76);
    EXPECT_EQ(verifyFlag, 0);
}

TEST_F(CubeDecisionTest, ContactPreludeWeighsTheMadePointsStillToPass) {
    // The positive side: 5 checkers on 5 (100 pips), a negative made point on 6
    // below its run doubles that to 200. The negative side: 2 on 6 and 6 on 23 (150).
    fx::SetBefore({{5, 5}, {6, -2}, {23, -6}});
    myPrimeLow = 20;
    oppPrimeHigh = 24;
    CubeContactPrelude();
    EXPECT_EQ(cubeMyWeightedPips, 200);
    EXPECT_EQ(cubeOppWeightedPips, 150);
    EXPECT_EQ(winChance, 25);
    // Equal counts: 0.
    fx::SetBefore({{5, 1}, {20, -1}});
    CubeContactPrelude();
    EXPECT_EQ(winChance, 0);
}

TEST_F(CubeDecisionTest, WeightedPipsDoNotOverflowBehindManyPoints) {
    // Fifteen checkers on the bar behind six made points: the running sum doubles
    // six times (375 x 64 = 24000 for the bar alone, more with the doubling of
    // later points) and stays a plain 32-bit count.
    fx::SetBefore({{0, 15}, {1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {24, -3}});
    myPrimeLow = 24;
    oppPrimeHigh = 24;
    CubeContactPrelude();
    EXPECT_EQ(cubeMyWeightedPips, 375 * 64);
    EXPECT_GE(winChance, 0);
    EXPECT_LE(winChance, 100);
}

TEST_F(CubeDecisionTest, ReducedRulesCallOffADoubleAgainstASixPointRun) {
    // winChance 70, the taker holds a run of six: no double, no rollout.
    winChance = 70;
    cubeMyWeightedPips = 100;
    cubeOppWeightedPips = 50;
    myPrimeLength = 6;
    oppPrimeLength = 3;
    myEnterChance = 56;
    CubeReducedRules();
    EXPECT_EQ(winChance, 0);
    EXPECT_EQ(verifyFlag, 0);
    // The doubler holds six points with a taker checker behind and can escape.
    SetUp();
    winChance = 10;
    cubeMyWeightedPips = 100;
    cubeOppWeightedPips = 50;
    oppPrimeLength = 6;
    oppPrimeLow = 7;
    oppPrimeHigh = 12;
    featMyBack = 3;
    oppEscapeChance = 55;
    CubeReducedRules();
    EXPECT_EQ(winChance, 100);
    EXPECT_EQ(verifyFlag, 0);
}

TEST_F(CubeDecisionTest, PersonsDoubleIsVerifiedWhenFarAhead) {
    winChance = 80;
    cubeMyWeightedPips = 50;
    cubeOppWeightedPips = 100;
    featOppBack = 20;
    featMyBack = 5;
    oppEnterChance = 89;
    oppEscapeChance = 40;
    myEnterChance = 75;  // the trapped-taker rule would call the rollout off ...
    CubePersonDoubleRules();
    EXPECT_EQ(winChance, 80);
    EXPECT_EQ(verifyFlag, 99);  // ... and the far-ahead rule asks for it again
}

TEST_F(CubeDecisionTest, RolloutSizeFollowsTheCheckersLeft) {
    const int table[][3] = {{15, 15, 36}, {5, 5, 90}, {1, 1, 114}};
    for (const auto& row : table) {
        SetUp();
        myCheckers = static_cast<word>(row[0]);
        oppCheckers = static_cast<word>(row[1]);
        verifyFlag = 99;
        int trialsSeen = 0;
        script = [&] {
            trialsSeen = rolloutTrials;
            Play(10, 5);
        };
        cube::verificationRollout();
        EXPECT_EQ(trialsSeen, row[2]);
        EXPECT_EQ(rolloutTrials, row[2]);
        EXPECT_EQ(rolloutTrialsDone, 0);
    }
}

TEST_F(CubeDecisionTest, PersonsDoubleRollsOutAtLeast99GamesAndStopsAtAClearTake) {
    sideToMove = 1;
    verifyFlag = 99;
    int firstTrials = 0;
    script = [&] {
        if (steps == 1) {
            firstTrials = rolloutTrials;
            Play(37, 16);  // 16 of 37: more than 40% for the taker
        } else {
            Play(1, 1);
        }
    };
    cube::verificationRollout();
    EXPECT_EQ(firstTrials, 99);
    EXPECT_EQ(steps, 2);  // the slice, then the closing game
    EXPECT_EQ(rolloutTrials, 38);
    // The taker won 17 of 38: the doubler's chance is 100 - 45 = 55.
    EXPECT_EQ(winChance, 100 - 45);
}

TEST_F(CubeDecisionTest, TimeLimitWaitsForTheFourthGame) {
    verifyFlag = 99;
    script = [&] {
        clock.Advance(7000);  // every slice runs past the deadline
        Play(1, 1);
    };
    cube::verificationRollout();
    EXPECT_EQ(steps, 5);  // four games, then the closing fifth
    EXPECT_EQ(rolloutTrials, 5);
    EXPECT_EQ(winChance, 100);
}

TEST_F(CubeDecisionTest, NoRolloutWhileAnotherRunsOrAtTheTopCube) {
    verifyFlag = 99;
    rolloutTrialsDone = 3;
    winChance = 65;
    cube::verificationRollout();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(winChance, 65);

    SetUp();
    fx::SetBefore({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {6, -5}, {8, -3}, {13, -5}, {24, -2}});
    cubeValue = 64;
    demoTicks = 1;
    DecideCube();
    EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace corvell
