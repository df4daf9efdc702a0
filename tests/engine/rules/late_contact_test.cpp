#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "tests/engine/rules/phase_fixture.h"

using namespace corvell;
using namespace corvell::testing_support;

namespace {

class LateContact : public PhaseRulesTest {
protected:
    // A candidate that keeps contact: the mover's last checker on 3, the
    // opponent's on 10. No candidate of the turn passes him: no hand-over.
    static void keptPosition() {
        setPositions({{3, 1}, {20, 14}, {10, -1}, {2, -14}});
        minMyBack = 3;
        maxMyBack = 3;
    }
    // A candidate that breaks contact: the mover's last checker on 8, past the
    // opponent's point on 5; the race is even and no level rule fires.
    static void brokenPosition() {
        setPositions({{8, 1}, {22, 14}, {5, -2}, {2, -13}});
        minMyBack = 8;
        maxMyBack = 8;
        oppPrimeHigh = 10;
        myCheckers = 15;
    }
};

TEST_F(LateContact, GroupCodeFollowsTheTurnAndTheStartPosition) {
    struct Case {
        const char* name;
        void (*setUp)();
        int code;
    };
    const Case cases[] = {
        {"few checkers left", [] { oppCheckers = 4; myCheckers = 6; maxHits = 1; }, 8},
        {"some candidate hits", [] { maxHits = 1; }, 9},
        {"opponent on the bar at the start", [] { board[25] = -1; minMyBack = 3; }, 10},
        {"a mover checker stays back", [] {}, 11},
        {"no mover checker stays back", [] { minMyBack = 7; maxMyBack = 7; }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        keptPosition();
        c.setUp();
        ScoreLateContact();
        EXPECT_EQ(evalPath, EvalPathCode::LateContact);
        EXPECT_EQ(scoreTerm6, c.code);
    }
}

TEST_F(LateContact, FewCheckersGroupScoresHitsHomePointsAndTheRearmostCheckers) {
    keptPosition();
    oppCheckers = 4;
    myCheckers = 6;
    featHits = 1;
    featHomePointsGained = 1;
    featShots = 5;
    offThisMove = 1;
    ScoreLateContact();
    EXPECT_EQ(scoreTerm6, 8);
    EXPECT_EQ(scoreTerm1, 100 + 500 - 5 + 10 - 10 * 3 + 500);
}

TEST_F(LateContact, MissingTheBestVectorSinksToTheRaceLead) {
    keptPosition();
    featEffectiveRaceLead = -7;
    bestTerm1 = 1;  // another candidate ranked higher on the first word
    ScoreLateContact();
    EXPECT_EQ(candidateScore, -30000 - 7);

    clearEngineWords();
    keptPosition();
    featEffectiveRaceLead = 12;
    bestTerm2 = -3;
    ScoreLateContact();
    EXPECT_EQ(candidateScore, -30000 + 12);
}

TEST_F(LateContact, ReachingTheBestVectorRanksByTheThirdWord) {
    // The pre-pass: this candidate forms the turn's best vector.
    keptPosition();
    scoreTerm3 = 17;  // as the dispatch leaves it
    ScoreLateContact();
    const int first = scoreTerm1;
    const int second = scoreTerm2;

    clearEngineWords();
    keptPosition();
    bestTerm1 = first;
    bestTerm2 = second;
    scoreTerm3 = 17;
    ScoreLateContact();
    // Opponent's last checker on 10, not past the mover's run: no placement case.
    EXPECT_EQ(candidateScore, 17 + second);
}

TEST_F(LateContact, PrologueCountsExposedAndHitOpponentCheckersAsTrapped) {
    keptPosition();
    featOppBlotsInMyHome = 2;
    featHits = 1;
    ScoreLateContact();
    EXPECT_EQ(featOppTrapped, 3);

    clearEngineWords();
    keptPosition();
    featOppTrappedBefore = 1;
    featOppTrapped = 5;
    featOppBlotsInMyHome = 2;
    ScoreLateContact();
    EXPECT_EQ(featOppTrapped, 5);
}

// The contact-broken levels, each against the same candidate with no level rule:
// the closing sum builds on the level instead of on -30000, and where several
// level rules fire the last one wins.
TEST_F(LateContact, ContactBrokenLevelsLastRuleWins) {
    brokenPosition();
    ScoreLateContact();
    ASSERT_EQ(scoreTerm6, 0);
    const int base = candidateScore;
    ASSERT_LT(base, -29000);

    struct Case {
        const char* name;
        void (*setUp)();
        int level;
    };
    const Case cases[] = {
        {"ahead in the race, little escape", [] { raceLead = 1; }, 15000},
        {"single rearmost checker above his run", [] { oppPrimeHigh = 0; }, 15000},
        {"behind, escaping past his back checkers",
         [] {
             raceLead = -1;
             myEscapeChance = 60;
             oppBackOutsideBefore = 14;
             featMyCheckersOutsideHomeBefore = 4;
         },
         -31000},
        {"15000 then behind: behind wins",
         [] {
             oppPrimeHigh = 0;
             raceLead = -1;
             myEscapeChance = 60;
             oppBackOutsideBefore = 14;
             featMyCheckersOutsideHomeBefore = 4;
         },
         -31000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        brokenPosition();
        c.setUp();
        ScoreLateContact();
        EXPECT_EQ(candidateScore, base + 30000 + c.level);
    }
}

// The opponent can bear off next turn: the rearmost checker's level replaces the
// 15000 of an earlier rule. The bear-off counts read the opponent's bear-off rolls,
// so the base is taken with them too.
TEST_F(LateContact, OpponentBearingOffNextOverridesEarlierLevels) {
    brokenPosition();
    oppBearOffRolls = 1;
    ScoreLateContact();
    const int base = candidateScore;
    ASSERT_LT(base, -29000);

    clearEngineWords();
    brokenPosition();
    oppBearOffRolls = 1;
    oppPrimeHigh = 0;  // fires 15000 first
    myPrimeLowBefore = 20;
    ScoreLateContact();
    EXPECT_EQ(candidateScore, base + 30000 + 1000 * 8);
}

TEST_F(LateContact, HitOutsideHomeWhileAheadGivesTheEscapeLevelAlone) {
    brokenPosition();
    maxHitsOutsideHome = 1;
    featEffectiveRaceLead = 11;
    ScoreLateContact();
    EXPECT_EQ(candidateScore, 9999 + 8);

    clearEngineWords();
    brokenPosition();
    maxHitsOutsideHome = 1;
    featEffectiveRaceLead = 10;
    ScoreLateContact();
    EXPECT_EQ(candidateScore, -30000);
}

TEST_F(LateContact, AllHomeTurnEndsWithCodeTwenty) {
    brokenPosition();
    minMyBack = 19;
    maxMyBack = 20;
    ScoreLateContact();
    EXPECT_EQ(scoreTerm6, 20);
    EXPECT_EQ(evalPath, EvalPathCode::LateContact);
}

TEST_F(LateContact, ClearRaceIsHandedOverToTheRaceScorer) {
    brokenPosition();
    raceLead = 20;  // maxMyBack 8 passes the opponent's last checker on 5
    ScoreLateContact();
    EXPECT_EQ(evalPath, EvalPathCode::Race);
    EXPECT_EQ(scoreTerm6, 21);
}

class BackCheckers : public PhaseRulesTest {
protected:
    static int value() {
        word v = 0;
        ScoreBackCheckers(v);
        return v;
    }
};

TEST_F(BackCheckers, DepthOfTheRearmostChecker) {
    myEnterChance = 50;
    oppCheckers = 1;
    setPositions({{0, 1}, {10, -1}});  // on the bar, an opponent checker ahead
    EXPECT_EQ(value(), 600);

    clearEngineWords();
    myEnterChance = 50;
    oppCheckers = 1;
    setPositions({{6, 1}, {10, -1}});
    EXPECT_EQ(value(), 0);
}

TEST_F(BackCheckers, NoOpponentCheckerAheadGivesNoDepthValue) {
    myEnterChance = 50;
    oppCheckers = 1;
    setPositions({{2, 1}, {13, -1}});
    EXPECT_EQ(value(), 0);
}

TEST_F(BackCheckers, OpponentStackInHisHomeNearTheEnd) {
    myEnterChance = 50;
    oppCheckers = 3;
    setPositions({{19, 2}, {5, -3}});
    EXPECT_EQ(value(), 36);
}

}  // namespace

namespace {

// Outfield group: the safe-play bonuses on the first word, and the second word
// built from the structure term over the mover's checkers ahead of the opponent.
TEST_F(LateContact, OutfieldGroupWords) {
    setPositions({{3, 1}, {20, 14}, {10, -2}, {2, -13}}, {{3, 1}, {11, 2}, {20, 12}, {10, -2}, {2, -13}});
    minMyBack = 7;
    maxMyBack = 7;
    featShots = 3;
    scoreTerm5 = 40;
    ScoreLateContact();
    EXPECT_EQ(scoreTerm6, 12);
    // Opponent 10 ahead of the mover's 3: + 100; one checker outside: + 10; no
    // escape: + 500; exposure: - 5 x 3.
    EXPECT_EQ(scoreTerm1, 100 + 10 + 500 - 15);
    // Two opponent checkers on 10 count + 60; two checkers taken off 11: - 30.
    EXPECT_EQ(scoreTerm2, 40 + 60 - 30);
}

TEST_F(LateContact, BorneOffTailLevelReplacesTheGroupsFirstWord) {
    setPositions({{3, 1}, {20, 13}, {10, -2}, {2, -1}});
    minMyBack = 7;
    maxMyBack = 7;
    featShots = 3;
    myCheckers = 14;
    oppCheckers = 3;
    myPrimeHigh = 9;
    myPrimeLength = 2;
    featOppBlotsInOppHome = 1;
    ScoreLateContact();
    EXPECT_EQ(scoreTerm6, 12);
    EXPECT_EQ(scoreTerm1, 5000 + 200 * 2 + 10 * 3);
}

TEST_F(LateContact, BarGroupBuildsOnTheStructureTerm) {
    setPositions({{8, 1}, {20, 14}, {10, -1}, {2, -13}}, {{8, 1}, {20, 14}, {10, -1}, {2, -13}, {25, -1}});
    minMyBack = 8;
    maxMyBack = 8;
    myPrimeHighBefore = 24;
    scoreTerm5 = 123;
    ScoreLateContact();
    EXPECT_EQ(scoreTerm6, 10);
    // One checker outside home on 8: + 16; behind his outfield run: + 50.
    EXPECT_EQ(scoreTerm1, 123 + 16 + 50);
    // Rearmost checker started above the opponent's home: one occupied point.
    EXPECT_EQ(scoreTerm2, 1);
}

}  // namespace

namespace {

// Back-checker group: the opponent's hitting rolls on the mover's blots in the
// opponent's home board become the third word; with shots already counted the
// union is taken with the rolls the table holds, without shots the table starts
// afresh.
TEST_F(LateContact, BackCheckerGroupCountsTheUnionOfHittingRolls) {
    const auto prepare = [] {
        clearEngineWords();
        setPositions({{3, 1}, {20, 14}, {10, -1}, {2, -14}});
        minMyBack = 3;
        maxMyBack = 3;
        minShots = 5;
    };
    prepare();
    hitRollCount = 0;
    CountHittingRolls(word{3});
    const int alone = hitRollCount;
    ASSERT_GT(alone, 0);
    ASSERT_EQ(rollTable[11], 0);  // 1-1 does not reach the blot

    prepare();
    rollTable[11] = 1;  // left by the shot count of this evaluation
    featShots = 1;
    ScoreLateContact();
    EXPECT_EQ(scoreTerm6, 11);
    EXPECT_EQ(hitRollCount, alone + 1);
    EXPECT_EQ(scoreTerm3, alone + 1);

    prepare();
    rollTable[11] = 1;  // stale: no shots counted, the table is cleared first
    featShots = 0;
    ScoreLateContact();
    EXPECT_EQ(hitRollCount, alone);
    EXPECT_EQ(scoreTerm3, alone);
}

TEST_F(LateContact, BackCheckerGroupNegatesTheRollsWhenHeIsAllHome) {
    setPositions({{3, 1}, {20, 14}, {5, -1}, {2, -14}});
    minMyBack = 3;
    maxMyBack = 3;
    minShots = 5;
    ScoreLateContact();
    ASSERT_EQ(scoreTerm6, 11);
    EXPECT_LE(scoreTerm3, 0);
    EXPECT_EQ(scoreTerm3, -hitRollCount);
}

TEST_F(LateContact, BackCheckerGroupFirstWordIsTheValuePlusAThousand) {
    setPositions({{3, 1}, {20, 14}, {10, -1}, {2, -14}});
    minMyBack = 3;
    maxMyBack = 3;
    myPrimeHighBefore = 24;
    myPrimeLength = 7;  // a closed board kept: no first word
    ScoreLateContact();
    EXPECT_EQ(scoreTerm1, 0);
}

}  // namespace

namespace {

// Hitting group: a candidate that breaks point 19 while the opponent's last
// checker stands above the mover's run loses a positive first word; a negative
// one passes the veto unchanged.
TEST_F(LateContact, HittingGroupVetoesOnlyAPositiveFirstWord) {
    const auto prepare = [](int oppPips) {
        clearEngineWords();
        setPositions({{3, 1}, {20, 14}, {10, -1}, {2, -14}}, {{3, 1}, {19, 2}, {20, 12}, {10, -1}, {2, -14}});
        minMyBack = 3;
        maxMyBack = 3;
        maxHits = 1;
        featOppPips = static_cast<word>(oppPips);
    };
    prepare(50);
    ScoreLateContact();
    EXPECT_EQ(scoreTerm6, 9);
    EXPECT_EQ(scoreTerm1, 0);

    prepare(-5000);
    ScoreLateContact();
    EXPECT_LT(scoreTerm1, 0);
}

TEST_F(LateContact, HittingGroupThirdWord) {
    const auto prepare = [] {
        clearEngineWords();
        setPositions({{8, 1}, {20, 14}, {10, -1}, {2, -14}});
        minMyBack = 8;
        maxMyBack = 8;
        maxHits = 1;
        featShots = 4;
    };
    prepare();  // easy entry: the opponent's shots themselves
    ScoreLateContact();
    EXPECT_EQ(scoreTerm3, 4);

    prepare();
    myEnterChance = 50;  // no mover checker back: the safe rolls
    ScoreLateContact();
    EXPECT_EQ(scoreTerm3, 36 - 4);
}

}  // namespace

namespace {

// Every candidate brings all checkers home: a safe hit under a plan earns 2000.
TEST_F(LateContact, AllHomeSafeHitUnderAPlanEarnsTwoThousand) {
    const auto run = [](int plan) {
        clearEngineWords();
        setPositions({{8, 1}, {22, 14}, {5, -2}, {2, -13}});
        myCheckers = 15;
        oppPrimeHigh = 10;
        minMyBack = 19;
        maxMyBack = 20;
        workBoard[25] = -1;  // the candidate hits
        planFlag = static_cast<word>(plan);
        ScoreLateContact();
        EXPECT_EQ(scoreTerm6, 20);
        return static_cast<int>(candidateScore);
    };
    const int withoutPlan = run(0);
    EXPECT_EQ(run(1), withoutPlan + 2000);
}

// Handed to the race scorer with two checkers still in the opponent's home board:
// the race value less 100 per checker.
TEST_F(LateContact, HandOverToTheRaceChargesCheckersLeftBack) {
    const auto prepare = [] {
        clearEngineWords();
        setPositions({{8, 1}, {22, 14}, {5, -2}, {2, -13}});
        myCheckers = 15;
        oppPrimeHigh = 10;
        minMyBack = 8;
        maxMyBack = 8;
        raceLead = 20;
        featMyCheckersInOppHome = 2;
    };
    prepare();
    ScoreLateContact();
    ASSERT_EQ(scoreTerm6, 21);
    const int handedOver = candidateScore;

    prepare();
    candidateScore = 0;
    ScoreRace();
    EXPECT_EQ(handedOver, candidateScore - 200);
}

}  // namespace

namespace corvell {
namespace {

// Points counted down from a checker near the mover's start can fall below the
// board; the late-contact rules read them as empty points (no debug-build stop).
TEST(LateContactBoardReads, PointsBelowTheBoardAreEmpty) {
    workBoard.clear(0, 30);
    workBoard[0] = 2;
    workBoard[3] = 2;
    EXPECT_EQ(WOrEmpty(-3), 0);
    EXPECT_EQ(WOrEmpty(-1), 0);
    EXPECT_EQ(WOrEmpty(0), 2);
    EXPECT_EQ(WOrEmpty(3), 2);
}

}  // namespace
}  // namespace corvell
