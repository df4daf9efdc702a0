// The middle-game combiner's branches 6, 5 and 4, called directly on words set
// by hand. Each fixture starts from a quiet candidate on which hardly any rule
// fires, so that a test sees the rules it switches on.
#include <gtest/gtest.h>

#include "engine/rules/combine.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

// The score words as the contact terms leave them.
void ContactTerms() {
    scoreTerm1 = -999;
    scoreTerm2 = 7;
    scoreTerm3 = 31;
    scoreTerm5 = 123;
    scoreTerm6 = 40;
    candidateScore = -9999;
}

// ---------------------------------------------------------------------------
// Branch 6
// ---------------------------------------------------------------------------

// The mover's rearmost checker (a blot) on 10, the opponent's rearmost point on
// 16, the mover's run 19..22; not behind in the race; every play leaves shots.
class CombineBranch6 : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        ContactTerms();
        myBackBefore = 10;
        featMyBack = 10;
        oppBackBefore = 16;
        featOppBack = 16;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 22;
        myPrimeLow = 19;
        myPrimeHigh = 22;
        myPrimeLength = 4;
        featMyCheckersOutsideHomeBefore = 8;
        featMyCheckersOutsideHome = 8;
        myEscapeChance = 30;
        myEnterChance = 100;
        featShots = 5;
        raceLead = 0;
        oppOutsideBefore = 2;
        both(10, 1);
        both(16, -2);
    }
};

TEST_F(CombineBranch6, AQuietCandidateNotBehindKeepsTheStructureTerm) {
    combine::branch6();
    EXPECT_EQ(evalPath, 6);
    EXPECT_EQ(candidateScore, 123);
    EXPECT_EQ(scoreTerm2, 0);
    EXPECT_EQ(scoreTerm1, -999);
    EXPECT_EQ(scoreTerm6, 40);
}

// Behind in the race: the route scan scores the mover's points below the
// opponent's rearmost checker and sums the rest into scoreTerm2.
TEST_F(CombineBranch6, TheRouteScanScoresTheMoversPointsAndSumsTheOthers) {
    raceLead = -3;
    minShots = 10;
    point(12, 3, 3);
    point(14, -2, -2);
    combine::branch6();
    // 10: +150 x 6 and a blot; 12: +50 x 4 and +150 x 4; then +100 x 6 for one blot.
    EXPECT_EQ(candidateScore, 123 + 900 + 200 + 600 + 600);
    EXPECT_EQ(scoreTerm2, -2 - 2);
}

TEST_F(CombineBranch6, ATurnWithTwentyShotsEverywhereSkipsTheOutfieldRewards) {
    raceLead = -3;
    minShots = 20;
    point(12, 3, 3);
    combine::branch6();
    EXPECT_EQ(candidateScore, 123 + 200 + 600);
}

TEST_F(CombineBranch6, FourOnTheAcePointSendsEveryPointContentToTheSum) {
    raceLead = -3;
    minShots = 10;
    point(12, 3, 3);
    point(24, 4, 4);
    combine::branch6();
    EXPECT_EQ(scoreTerm2, 1 + 3 - 2);
    EXPECT_EQ(candidateScore, 123 + 600);
}

TEST_F(CombineBranch6, NoScanPassWhenTheRearmostCheckerIsPastTheOpponentsBack) {
    raceLead = -3;
    minShots = 10;
    featMyBack = 17;
    combine::branch6();
    EXPECT_EQ(scoreTerm2, 0);
    // Only the distance rule, with a negative distance.
    EXPECT_EQ(candidateScore, 123 + 100 * (16 - 17));
}

// Two blots on the route and many shots: both blot penalties apply while
// not far behind, 1000 a blot.
TEST_F(CombineBranch6, TwoBlotPenaltiesCanApplyTogether) {
    raceLead = -3;
    minShots = 10;
    featShots = 19;
    point(12, 1, 1);
    combine::branch6();
    EXPECT_EQ(candidateScore, 123 + 900 + 600 - 2 * 1000);
    raceLead = -7;
    combine::branch6();
    EXPECT_EQ(candidateScore, 123 + 900 + 600 - 1000);
}

// A poor entry with two opponent checkers outside sets -10000, and later rules
// still subtract from it.
TEST_F(CombineBranch6, APoorEntrySetsMinusTenThousandAndLaterRulesStillCount) {
    raceLead = -3;
    minShots = 10;
    featShots = 19;
    myEnterChance = 50;
    featMyHomePointsBefore = 5;
    combine::branch6();
    // -10000, then +100 x 6 for the single route blot, -500 and -8000 for the entry.
    EXPECT_EQ(candidateScore, -10000 + 600 - 500 - 8000);
}

TEST_F(CombineBranch6, CloseBehindTheOpponentsBackReplacesTheScore) {
    featOppBack = 11;
    oppBackBefore = 11;
    both(16, 0);
    both(11, -2);
    point(10, 1, 3);
    featMyCheckersOutsideHomeBefore = 4;
    combine::branch6();
    EXPECT_EQ(candidateScore, 1000 - 5 * 3);
}

// A good escape with a good entry ends the branch before the outfield-blot rule.
TEST_F(CombineBranch6, AGoodEscapeAndEntryEndTheBranch) {
    featMyBlotsInOppOuter = 2;
    myEscapeChance = 45;
    myEnterChance = 56;
    combine::branch6();
    EXPECT_EQ(candidateScore, 123);
    myEnterChance = 55;
    combine::branch6();
    EXPECT_EQ(candidateScore, 123 - 300);
}

// ---------------------------------------------------------------------------
// Branch 5
// ---------------------------------------------------------------------------

// The mover's rearmost point on 10, the opponent's rearmost point on 16, a
// checker on 17; the mover's run 19..22 with one checker on 23. A candidate that
// leaves shots with a poor escape keeps the start sum.
class CombineBranch5 : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        ContactTerms();
        myBackBefore = 10;
        featMyBack = 10;
        oppBackBefore = 16;
        featOppBack = 16;
        maxMyBack = 12;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 22;
        myPrimeLengthBefore = 4;
        myPrimeLow = 19;
        myPrimeHigh = 22;
        myPrimeLength = 4;
        featMyCheckersOutsideHomeBefore = 2;
        featMyCheckersOutsideHome = 8;
        myEscapeChance = 10;
        myEnterChance = 100;
        oppOutsideBefore = 3;
        featShots = 5;
        both(10, 2);
        both(16, -2);
        both(17, 3);
        both(23, 1);
    }
};

TEST_F(CombineBranch5, ACandidateWithShotsAndAPoorEscapeKeepsTheStartSum) {
    combine::branch5();
    EXPECT_EQ(evalPath, 5);
    EXPECT_EQ(candidateScore, 40 + 123);
    EXPECT_EQ(scoreTerm1, -999);
    EXPECT_EQ(scoreTerm2, 7);
}

TEST_F(CombineBranch5, ARearmostCheckerUpAgainstAStrongPointGetsTheHighLevel) {
    myBackBefore = 13;
    featMyBack = 13;
    oppBackBefore = 18;
    featOppBack = 18;
    both(16, 0);
    both(10, 0);
    both(13, 2);
    both(18, -3);
    featMyCheckersOutsideHomeBefore = 4;
    oppOutsideBefore = 5;
    featBlotsInDirectRangeOutfield = 1;
    combine::branch5();
    EXPECT_EQ(candidateScore, 7000 + 500 * 4 - 100 * 5 - 1200);
    featShots = 20;  // twenty shots skip the level
    combine::branch5();
    EXPECT_EQ(candidateScore, 40 + 123);
}

// A shot-free candidate: the level 5000 - 2 x rearmost point, the sub-score in
// scoreTerm1; away from the turn's best sub-score only the sub-score is added.
TEST_F(CombineBranch5, AShotFreeCandidateIsScoredOnTheLevel) {
    featShots = 0;
    combine::branch5();
    // Sub-score: rearmost point made, 40 x 0 - 2 - 0, then +1 for an empty ace point.
    EXPECT_EQ(scoreTerm1, -1);
    EXPECT_EQ(scoreTerm2, 0);
    EXPECT_EQ(candidateScore, 5000 - 20 - 1);
}

TEST_F(CombineBranch5, AtTheTurnsBestSubScoreTheOutfieldAndTheRunCount) {
    featShots = 0;
    bestTerm1 = -1;
    combine::branch5();
    EXPECT_EQ(scoreTerm2, 3);
    // +1 and +3 for the checkers on 17, +2 x run length, +2 x the checker on 23,
    // +5 for the empty ace point, + the structure term for few home points.
    EXPECT_EQ(candidateScore, 5000 - 20 - 1 + 1 + 3 + 8 + 2 + 5 + 123);
}

// Two opponent checkers outside and his run low: the structure term replaces
// the sub-score built so far.
TEST_F(CombineBranch5, TwoOutsideCheckersReplaceTheSubScoreByTheStructureTerm) {
    featShots = 0;
    oppOutsideBefore = 2;
    oppPrimeHigh = 5;
    combine::branch5();
    EXPECT_EQ(scoreTerm1, 123);
    EXPECT_EQ(candidateScore, 5000 - 20 + 123);
}

// Breaking the two-checker rearmost point: the running level, and the search for
// a start-position blot from 18 down, which with the opponent's rearmost checker
// above 18 finds none and stops at the bar.
class CombineBranch5Run : public CombineBranch5 {
protected:
    void SetUp() override {
        CombineBranch5::SetUp();
        myEscapeChance = 30;
        point(10, 2, 1);
        both(16, 0);
        both(17, 0);
        oppBackBefore = 20;
        featOppBack = 20;
        both(20, -2);
        oppPrimeHigh = 5;
        featMyCheckersOutsideHome = 5;
        featMyCheckersOutsideHomeBefore = 5;
        myPrimeLength = 5;
        oppOutsideBefore = 0;
        die1 = 4;
        die2 = 5;
    }
};

TEST_F(CombineBranch5Run, WithoutAStartBlotBelow19TheRunningLevelStays) {
    combine::branch5();
    EXPECT_EQ(candidateScore, 6000 - 50 * 5 + 10 - 100);
}

TEST_F(CombineBranch5Run, AStartBlotFromWhichTheDiceBearPast24SetsTheLevel) {
    board[17] = 1;
    combine::branch5();
    EXPECT_EQ(candidateScore, 6000 + 10 * 10);
    die1 = 3;  // 3 + 17 + 4 = 24
    die2 = 4;
    combine::branch5();
    EXPECT_EQ(candidateScore, 6000 - 50 * 5 + 10 - 100);
}

TEST_F(CombineBranch5Run, TheSearchStopsAtTheOpponentsBackWhenThatIsOn18) {
    oppBackBefore = 18;
    featOppBack = 18;
    both(20, 0);
    both(18, -2);
    combine::branch5();
    EXPECT_EQ(candidateScore, 6000 + 10 * 10);
}

TEST_F(CombineBranch5, GivingUpPoint19AgainstAHomeBoardAnchorCosts8000OrEndsAtMinus20000) {
    oppBackBefore = 20;
    featOppBack = 20;
    point(19, 2, 1);
    combine::branch5();
    EXPECT_EQ(candidateScore, 40 + 123 - 8000);
    featMyCheckersOutsideHome = 2;
    combine::branch5();
    EXPECT_EQ(candidateScore, -20000);
}

// The rounding of the whole sum, ties to even.
TEST_F(CombineBranch5, GivingUpPoint19BelowAnOutfieldOpponentRoundsTheWholeSum) {
    point(19, 2, 1);
    point(10, 3, 3);
    featMyCheckersOutsideHomeBefore = 3;
    struct {
        int term5;
        int expected;
    } const cases[] = {{25, -7972}, {35, -7962}, {-5, -8006}};  // -7972.5, -7961.5, -8005.5
    for (const auto& c : cases) {
        scoreTerm6 = 0;
        scoreTerm5 = c.term5;
        combine::branch5();
        EXPECT_EQ(candidateScore, c.expected) << c.term5;
    }
}

// ---------------------------------------------------------------------------
// Branch 4
// ---------------------------------------------------------------------------

// The mover's rearmost point on 13, the opponent's rearmost checker on 16; not
// behind in the race; a candidate with 5 shots in a turn whose safest play
// leaves 5.
class CombineBranch4 : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        ContactTerms();
        myBackBefore = 13;
        featMyBack = 13;
        oppBackBefore = 16;
        featOppBack = 16;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 22;
        myPrimeLengthBefore = 4;
        myPrimeLow = 19;
        myPrimeHigh = 22;
        myPrimeLength = 4;
        myEnterChance = 100;
        myEscapeChance = 30;
        featShots = 5;
        minShots = 5;
        myCheckers = 15;
        both(13, 2);
        both(16, -2);
    }
};

TEST_F(CombineBranch4, TheStartSumTakesTheBackCheckerTermOnlyAgainstAStrongBoard) {
    struct {
        int enter;
        int primeLow;
        int checkers;
        int expected;
    } const cases[] = {
        {100, 19, 15, 31 + 7 + 123},      {74, 19, 15, 31 + 7 + 123 + 40}, {75, 19, 15, 31 + 7 + 123},
        {100, 20, 5, 31 + 7 + 123 + 40}, {100, 20, 4, 31 + 7 + 123},
    };
    for (const auto& c : cases) {
        myEnterChance = static_cast<word>(c.enter);
        myPrimeLowBefore = static_cast<word>(c.primeLow);
        myCheckers = static_cast<word>(c.checkers);
        combine::branch4();
        EXPECT_EQ(evalPath, 4);
        EXPECT_EQ(candidateScore, c.expected) << c.enter << " " << c.primeLow << " " << c.checkers;
    }
    EXPECT_EQ(scoreTerm1, -999);
    EXPECT_EQ(scoreTerm2, 7);
    EXPECT_EQ(scoreTerm6, 40);
}

TEST_F(CombineBranch4, TrappedOpponentCheckersCountOnlyWhenEveryPlayLeavesShots) {
    featOppTrappedBefore = 1;
    minShots = 10;
    combine::branch4();
    EXPECT_EQ(candidateScore, 161);
    minShots = 11;
    combine::branch4();
    EXPECT_EQ(candidateScore, 161 + 4000);
}

// Behind in the race with many shots: the structure term can be lost twice.
TEST_F(CombineBranch4, ManyShotsBehindInTheRaceCanLoseTheStructureTermTwice) {
    featShots = 19;
    minShots = 10;
    featEffectiveRaceLeadBefore = -2;
    point(13, 2, 1);
    combine::branch4();
    EXPECT_EQ(candidateScore, 161 - 3123 - 300 - 1000 - 123 - 5);
}

TEST_F(CombineBranch4, TheOpponentOnTheBarAgainstFiveHomePoints) {
    featOppBack = 25;
    featMyHomePoints = 5;
    maxPointValueGain = 0;
    featOppBlotsInMyHome = 1;
    featOppTrappedBefore = 1;
    oppBackOutsideBefore = 15;
    both(15, -1);
    myHomeBlots = 1;
    combine::branch4();
    // +20 a home blot, +600, +30 x shots, +300 a blot within reach, -50 a home
    // blot, +50 for fewer than two outside, -50 a home blot when not behind.
    EXPECT_EQ(candidateScore, 161 + 20 + 600 + 150 + 300 - 50 + 50 - 50);
}

TEST_F(CombineBranch4, NotBehindWithTheRearmostCheckersAtHomeAndAPointGained) {
    myBackOutsideBefore = 19;
    board[24] = 3;
    featHomePointsGained = 1;
    combine::branch4();
    EXPECT_EQ(candidateScore, 161 + 200 + 1400);
    featEffectiveRaceLeadBefore = -2;  // behind: the other rules instead
    combine::branch4();
    EXPECT_EQ(candidateScore, 161 + 200 - 10);
}

}  // namespace
}  // namespace corvell
