// Branch 2 of the middle-game combiner: no candidate of the turn hits.
#include <gtest/gtest.h>

#include "engine/rules/combine.h"
#include "tests/engine/fixture.h"

using namespace corvell;

namespace {

// A quiet start: the terms sum to 100, every play of the turn leaves 11 shots and
// the mover's escape chance keeps the bar rules out. Rules not under test stay off.
class CombineBranch2 : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        scoreTerm1 = 10;
        scoreTerm3 = 20;
        scoreTerm5 = 30;
        scoreTerm6 = 40;
        minShots = 11;
        featShots = 11;
        myEscapeChance = 30;
    }
    // A safe play exists in the turn; this candidate leaves 12 shots, releases its
    // trapped checker and keeps an anchor while an opponent blot stands on point 3.
    static void blotBelowWithSafePlay(int myBack) {
        minShots = 0;
        featShots = 12;
        minShotsReleasing = 12;
        featOppBack = 5;
        featMyTrappedBefore = 1;
        featMyTrapped = 0;
        featOppBlotsInOppHome = 1;
        featPointValueGain = 0;
        maxPointValueGain = 0;
        featMyAnchors = 1;
        myEscapeChance = 50;
        both(3, -1);
        featMyBack = myBack;
    }
};

TEST_F(CombineBranch2, StartsFromTheSumOfTheTerms) {
    scoreTerm2 = -999;
    combine::branch2();
    EXPECT_EQ(evalPath, 2);
    EXPECT_EQ(scoreTerm2, 0);
    EXPECT_EQ(scoreTerm1, 10);
    EXPECT_EQ(candidateScore, 100);

    featOutfieldPointsGained = -1;
    combine::branch2();
    EXPECT_EQ(candidateScore, 99);
}

TEST_F(CombineBranch2, OutfieldBonusAndItsDivisor) {
    struct Case {
        const char* what;
        int pointTwelve, minReleasing, homeBlots, escape, directBlots, bonus, score;
    };
    // Points 16 and 17 held after the move (2 x 30) and two checkers gained on
    // 13..18 with cover rolls 10 (2 x 10 + 6 x 10): 140 before the divisor.
    const Case cases[] = {
        {"divisor 1", 3, 36, 0, 40, 0, 140, 240},
        {"more shots than the releasing play", 3, 5, 0, 40, 0, 70, 170},
        {"two home blots", 3, 36, 2, 40, 0, 28, 128},
        {"poor escape with many shots", 3, 36, 0, 30, 0, 28, 128},
        {"point 12 not held", 1, 36, 0, 40, 0, 0, 100},
        {"two blots in direct range take the bonus back", 3, 36, 0, 40, 2, 140, 100},
    };
    for (const Case& c : cases) {
        fx::ResetEngine();
        SetUp();
        maxPointValueGain = 0;
        featCoverRolls = 10;
        oppBackBefore = 20;
        myBackBefore = 3;
        featOppBackOutfield = 15;
        both(12, c.pointTwelve);
        both(17, 3);
        point(16, 0, 2);
        minShotsReleasing = c.minReleasing;
        myHomeBlots = c.homeBlots;
        myEscapeChance = c.escape;
        featBlotsInDirectRangeOutfield = c.directBlots;
        combine::branch2();
        EXPECT_EQ(scoreTerm2, c.bonus) << c.what;
        EXPECT_EQ(candidateScore, c.score) << c.what;
    }
}

// Behind in the race with a good escape: every mover's checker from his rearmost
// one up to the opponent's rearmost earns 200 per point of distance.
TEST_F(CombineBranch2, EscapeBonusWhenBehind) {
    struct Case {
        const char* what;
        int escape, shots, directBlots, nineBelow, score;
    };
    const Case cases[] = {
        {"escape above 60 counts the bonus twice", 70, 11, 0, 0, 100 + 1600 + 1600 + 2000},
        {"escape 50", 50, 11, 0, 0, 100 + 1600},
        {"escape not 40 above the opponent's", 40, 11, 0, 0, 100},
        {"point six below the opponent held", 70, 11, 0, 2, 100 + 5200 + 1000},
        {"many shots give half the bonus back", 70, 19, 0, 0, 100 + 5200 - 800},
        {"and 2000 per blot in direct range", 70, 19, 1, 0, 100 + 5200 - 800 - 2000},
    };
    for (const Case& c : cases) {
        fx::ResetEngine();
        SetUp();
        raceLead = -11;
        oppBackBefore = 15;
        myBackBefore = 10;
        featMyBack = 10;
        both(10, 2);
        point(12, 0, 2);
        both(9, c.nineBelow);
        myPrimeLength = 2;
        myEscapeChance = c.escape;
        featShots = c.shots;
        featBlotsInDirectRangeOutfield = c.directBlots;
        combine::branch2();
        EXPECT_EQ(candidateScore, c.score) << c.what;
    }
}

// A releasing play past the lowest opponent blot gains 500 and skips to the
// closing rules; below it the blot's point stays in the penalty word.
TEST_F(CombineBranch2, BlotBelowWithSafePlay) {
    blotBelowWithSafePlay(4);
    combine::branch2();
    EXPECT_EQ(candidateScore, 600);

    blotBelowWithSafePlay(2);
    combine::branch2();
    EXPECT_EQ(candidateScore, 100 - 10);
}

TEST_F(CombineBranch2, PenaltyWordKeepsBlotPointWhenPenaltyRulesSkipped) {
    blotBelowWithSafePlay(2);
    myBackBefore = 5;
    myPrimeHigh = 3;
    featOppBlotsInOppHomeBefore = 2;
    combine::branch2();
    EXPECT_EQ(candidateScore, 100 - 3 - 10);  // the blot's point 3 is subtracted
}

// The structure term in 0.9 (single precision): 86 - 13.4999996 rounds to 73.
TEST_F(CombineBranch2, StructureFractionUsesSinglePrecision) {
    struct Case {
        int structure, score;
    };
    const Case cases[] = {{15, 73 - 10}, {10, 72 - 10}};
    for (const Case& c : cases) {
        fx::ResetEngine();
        SetUp();
        scoreTerm1 = 11;
        scoreTerm5 = c.structure;
        minShots = 0;
        featShots = 12;
        both(12, 3);
        myEscapeChance = 60;
        combine::branch2();
        EXPECT_EQ(candidateScore, c.score) << c.structure;
    }
}

TEST_F(CombineBranch2, SafeCandidateBehindInRace) {
    minShots = 0;
    featShots = 0;
    oppBackBefore = 10;
    myPrimeLowBefore = 15;
    raceLead = -11;
    myEnterChance = 31;
    combine::branch2();
    EXPECT_EQ(candidateScore, 100 + 500 + 1200 + 100);

    workBoard[25] = -2;  // two opponent checkers on the bar: only the closing rule
    combine::branch2();
    EXPECT_EQ(candidateScore, 100 + 100);
}

TEST_F(CombineBranch2, EveryPlayLeavesManyShots) {
    struct Case {
        const char* what;
        int myBack, trappedBefore, score;
    };
    // One blot below the opponent's rearmost checker (100) and, with 20 shots or
    // more in every play, the blots in direct range or below it by weight.
    const Case cases[] = {
        {"past the opponent's run: 700 a blot", 5, 0, 100 - 100 - 1400},
        {"not past it: 100 a blot", 0, 0, 100 - 100 - 200},
        {"three trapped: no weight", 5, 3, 100 - 100},
    };
    for (const Case& c : cases) {
        fx::ResetEngine();
        SetUp();
        minShots = 20;
        featShots = 20;
        myBackBefore = c.myBack;
        featMyTrappedBefore = c.trappedBefore;
        featBlotsInDirectRangeOutfield = 1;
        featBlotsBelowOppBack = 1;
        combine::branch2();
        EXPECT_EQ(candidateScore, c.score) << c.what;
    }
}

TEST_F(CombineBranch2, BarRulesWeighBlotsInDirectRange) {
    myEscapeChance = 10;
    featBlotsInDirectRangeOutfield = 2;
    featShots = 12;
    combine::branch2();
    EXPECT_EQ(candidateScore, 100 - 600);

    featShots = 11;  // no more shots than the safest play
    combine::branch2();
    EXPECT_EQ(candidateScore, 100);

    featShots = 12;
    workBoard[25] = -2;  // the bar rules end at once
    combine::branch2();
    EXPECT_EQ(candidateScore, 100);
}

}  // namespace
