// The back-checker term's last block: the escaped arm (no mover's checker left
// behind the opponent's run), its other arm, the early end of the term and the
// final rules.
//
// The block's parts are called directly on prepared words with scoreTerm6 set
// beforehand, so that each case shows what the part itself does; every expected
// value is traced by hand through the rules, and the comments name the rules
// that act. All other words keep the values of a clean engine.
#include <gtest/gtest.h>

#include <random>

#include "engine/terms/backescape.h"
#include "engine/terms/terms.h"
#include "engine/words.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

class BackEscapeLastTest : public fx::TermTest {
protected:
    static int runWhole(int start) {
        scoreTerm6 = start;
        backescape::SecondBranchLocals L;
        backescape::escapedAndFinal(L);
        return scoreTerm6;
    }
};

// ---------------------------------------------------------------------------
// Routing between the arms and the continuations
// ---------------------------------------------------------------------------

// An escaped candidate with 18 shots, the opponent's rearmost checker on his
// bar: one trapped checker before goes through the single-checker rules (only
// the 50 for a safest play above 11 shots applies) and skips the several-checker
// rules; none or two trapped before skip the former and take the several-checker
// rules, where the mover's next checker at the bottom of his own run adds 1000
// less 240 per outfield blot in direct range, squared. Then both reach the
// closing corrections and the final rules, which change nothing here.
TEST_F(BackEscapeLastTest, OneTrappedBeforeSkipsTheSeveralCheckerRules) {
    struct Case {
        int trappedBefore, outfieldBlotsInRange, expected;
    };
    const Case cases[] = {
        {1, 0, 1000 + 50},
        {1, 3, 1000 + 50},
        {0, 0, 1000 + 1000},
        {2, 1, 1000 + 760},
        {2, 2, 1000 + 40},
        {2, 3, 1000 - 1160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "trapped before " << c.trappedBefore << " blots in range "
                                          << c.outfieldBlotsInRange);
        SetUp();
        featMyTrapped = 0;
        myBackBefore = 1;
        oppPrimeLow = 5;
        oppPrimeHigh = 6;
        oppPrimeLength = 2;
        oppBackBefore = 13;
        featOppBack = 25;
        featOppBackOutfield = 10;
        featMyBack = 8;
        featShots = 18;
        myCheckers = 15;
        myBackOutsideBefore = 13;
        myPrimeLowBefore = 13;
        featMyBlotsInOppHomeBefore = 2;
        featMyTrappedBefore = static_cast<word>(c.trappedBefore);
        featBlotsInDirectRangeOutfield = static_cast<word>(c.outfieldBlotsInRange);
        EXPECT_EQ(runWhole(1000), c.expected);
    }
}

// The other arm, with the bar entering at 31 percent and the opponent's run
// reaching above point 6: a rearmost checker left alone on its point ends the
// term at once, so the final rules do not cut it to a tenth for the many checkers
// hit outside home. A rearmost point of two goes on through the other arm's rules
// (none adds here) to the final rules, which take the tenth (2005 to 200, ties to
// even).
TEST_F(BackEscapeLastTest, ABlotLeftBehindTheRunEndsTheTermAtOnce) {
    for (int rear : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "checkers on the rearmost point " << rear);
        SetUp();
        featMyTrapped = 1;
        maxMyBack = 5;
        oppPrimeLow = 4;
        oppPrimeHigh = 8;
        oppPrimeLength = 5;
        oppEscapeChanceBefore = 10;  // the opponent's escape chance fell
        myEnterChance = 31;
        featMyBack = 2;
        workBoard[2] = static_cast<word>(rear);
        maxHitsOutsideHome = 3;
        EXPECT_EQ(runWhole(2005), rear == 1 ? 2005 : 200);
    }
}

// An escaped candidate whose rearmost checker stood at or above the top of the
// opponent's run, or one with a checker still trapped, takes the other arm; with
// every play reaching his run and 11 or more shots it changes nothing there, and
// the final rules halve nothing either.
TEST_F(BackEscapeLastTest, TheOtherArmWithManyShotsChangesNothing) {
    struct Case {
        int trapped, myBack, expected;
    };
    const Case cases[] = {
        {0, 6, 777},  // at the top of the run: other arm
        {1, 2, 777},  // a checker left behind: other arm
    };
    for (const Case& c : cases) {
        SetUp();
        featMyTrapped = static_cast<word>(c.trapped);
        myBackBefore = static_cast<word>(c.myBack);
        oppPrimeLow = 4;
        oppPrimeHigh = 6;
        maxMyBack = 5;
        featShots = 11;
        EXPECT_EQ(runWhole(777), c.expected);
    }
}

// ---------------------------------------------------------------------------
// Escaped arm, first part: the back weight and the levels
// ---------------------------------------------------------------------------

// Five shots, a poor escape chance (weight 10 per point of the rearmost checker,
// 20 for few shots). A level set early (1998 when the opponent's outside
// checkers all stand on his rearmost point and point 12 is not held) keeps the
// poor-escape rules out, since they run only below 1000; without it they set 998
// (the rearmost checker past his outfield checkers), and against a four-point run
// well above the start add 1000 to whatever the term holds, a level of 1998 from
// the few-shot rule included.
TEST_F(BackEscapeLastTest, LevelsOf1000OrMoreShutOutThePoorEscapeRules) {
    struct Case {
        int oppOutside, race, escape, expected;
    };
    const Case cases[] = {
        {0, 11, 0, 1998},        // 998 for the race, then 1998: shut out
        {2, 11, 0, 1998 + 1000},  // 998 for the race, 998, then 1998 for few shots, +1000
        {2, 0, 0, 998 + 1000},    // only 998 from the poor-escape rules, +1000
        {2, 0, 25, 20},           // no weight, escape chance too good: just the 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "opp outside " << c.oppOutside << " race " << c.race << " escape "
                                          << c.escape);
        SetUp();
        scoreTerm6 = 0;
        featShots = 5;
        featMyBack = 4;
        featMyTrappedBefore = 2;
        featOppBack = 20;
        oppBackBefore = 20;
        oppOutsideBefore = static_cast<word>(c.oppOutside);
        raceLead = static_cast<word>(c.race);
        myEscapeChance = static_cast<word>(c.escape);
        myBackBefore = 1;
        oppPrimeHigh = 8;
        oppPrimeLength = 4;
        backescape::SecondBranchLocals L;
        backescape::escapedBackWeightAndShots(L);
        EXPECT_EQ(scoreTerm6, c.expected);
        EXPECT_EQ(L.backWeight, c.escape < 25 ? 10 : 0);
    }
}

// Point 1 held with two checkers, the opponent's point 13 and the race led: the
// 3000 level needs the turn's most hits outside home equal to the opponent's
// checkers on the bar at the start, which holds only when both are 0.
TEST_F(BackEscapeLastTest, ThreeThousandOnlyWithNoHitAndNoOpponentOnTheBar) {
    struct Case {
        int maxHitsOut, oppBar, expected;
    };
    const Case cases[] = {{0, 0, 3000}, {0, -1, 20}, {1, -1, 20}, {1, 0, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "most hits outside " << c.maxHitsOut << " bar " << c.oppBar);
        SetUp();
        scoreTerm6 = 0;
        featShots = 5;
        myEscapeChance = 30;
        featMyBack = 4;
        featMyTrappedBefore = 2;
        raceLead = 3;
        myBackBefore = 1;
        oppPrimeHigh = 8;
        featOppBack = 20;
        oppBackBefore = 20;
        oppOutsideBefore = 3;
        workBoard[20] = -2;
        workBoard[13] = -2;
        board[1] = 2;
        board[25] = static_cast<word>(c.oppBar);
        maxHitsOutsideHome = static_cast<word>(c.maxHitsOut);
        backescape::SecondBranchLocals L;
        backescape::escapedBackWeightAndShots(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Escaped arm, second part
// ---------------------------------------------------------------------------

// Twelve shots and two opponent checkers on the bar before and after: the term
// becomes the rearmost point + 60 - 5 per shot (9 here), and four times the
// rearmost point when the mover's run reaches point 24; a fair escape chance
// with few shots adds 700 - 80 per shot (only with 11 shots or fewer: not here).
TEST_F(BackEscapeLastTest, OpponentCheckersOnTheBarReplaceTheTerm) {
    struct Case {
        int primeHigh, escape, maxTerm5, expected;
    };
    const Case cases[] = {
        {24, 30, 300, 4 * 9},
        {20, 30, 300, 9 + 60 - 60},
        {24, 20, 300, 4 * 9},
        {24, 30, 200, 0},  // the structure terms not above 200: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "prime high " << c.primeHigh << " escape " << c.escape);
        SetUp();
        scoreTerm6 = 0;
        featShots = 12;
        featMyBack = 9;
        myBackBefore = 2;
        oppBackBefore = 20;
        featOppBack = 25;
        board[25] = -2;
        workBoard[25] = -2;
        maxScoreTerm5 = c.maxTerm5;
        myPrimeHigh = static_cast<word>(c.primeHigh);
        myEscapeChance = static_cast<word>(c.escape);
        backescape::SecondBranchLocals L;
        backescape::escapedShotCountOutfieldAndBar(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// Against the opponent's five-point run with few shots the term is replaced by
// 2500 per checker trapped before; the sum saturates for many trapped checkers
// (the later additions leave it at the top).
TEST_F(BackEscapeLastTest, FivePointRunLevelSaturates) {
    struct Case {
        int trappedBefore, expected;
    };
    // One trapped: 2500 + 3 x 3 + 500 (the later rules of the group add nothing).
    const Case cases[] = {{1, 2500 + 9 + 500}, {14, 32767}, {15, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "trapped before " << c.trappedBefore);
        SetUp();
        scoreTerm6 = 0;
        featShots = 5;
        featMyBack = 3;
        myBackBefore = 1;
        oppPrimeLow = 2;
        oppPrimeHigh = 6;
        oppPrimeLength = 5;
        featMyTrappedBefore = static_cast<word>(c.trappedBefore);
        backescape::SecondBranchLocals L;
        backescape::escapedShotCountOutfieldAndBar(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Escaped arm, third part: the single trapped checker got out
// ---------------------------------------------------------------------------

// The opponent on his bar, his outfield checker on 14 above every play's
// rearmost checker: the walk from the rearmost checker (on 8) to the next
// opponent checker must meet it at 14 with no other mover's checker on the way
// for the 1300; a positive exposure verdict adds 500 more with many shots for
// the safest play and the opponent on his bar at the start.
TEST_F(BackEscapeLastTest, WalkToTheNextOpponentCheckerAndTheExposureVerdict) {
    struct Case {
        int w10, w12, verdict, expected;
    };
    const Case cases[] = {
        {0, 0, 0, 1300},
        {1, 0, 0, 0},   // a second checker on the way
        {0, -1, 0, 0},  // the walk stops at a blot on 12
        {0, 0, 1, 1300 + 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "W10 " << c.w10 << " W12 " << c.w12 << " verdict " << c.verdict);
        SetUp();
        scoreTerm6 = 0;
        featMyTrappedBefore = 1;
        featShots = 5;
        minShots = 11;
        minShotsReleasing = 0;
        myCheckers = 15;
        featMyCheckersOutsideHomeBefore = 5;
        featOppBack = 25;
        oppBackBefore = 25;
        oppBackOutsideBefore = 14;
        myBackOutsideBefore = 10;
        board[10] = 1;
        featMyBack = 8;
        workBoard[8] = 1;
        workBoard[10] = static_cast<word>(c.w10);
        workBoard[12] = static_cast<word>(c.w12);
        workBoard[14] = -2;
        workBoard[25] = -1;
        exposureVerdict = static_cast<word>(c.verdict);
        backescape::SecondBranchLocals L;
        backescape::singleTrappedCheckerOut(L);
        EXPECT_EQ(scoreTerm6, c.expected);
        if (c.w12 == 0) {
            EXPECT_EQ(L.nextOppPoint, 14);
            EXPECT_EQ(L.checkersBehind, 1 + c.w10);
        }
    }
}

// A term above 300 with opponent checkers trapped before and his run short: two
// trapped halves it with ties to even, three or more set 300 less the shots.
TEST_F(BackEscapeLastTest, HalvingRoundsTiesToEven) {
    struct Case {
        int start, oppTrapped, expected;
    };
    const Case cases[] = {{301, 2, 150}, {303, 2, 152}, {302, 2, 151}, {301, 3, 300 - 30}, {300, 2, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << " opp trapped " << c.oppTrapped);
        SetUp();
        scoreTerm6 = c.start;
        featMyTrappedBefore = 1;
        featShots = 30;
        minShotsReleasing = 20;
        myCheckers = 15;
        featMyBack = 5;
        maxRaisedPrimeLength = 1;
        featOppTrappedBefore = static_cast<word>(c.oppTrapped);
        backescape::SecondBranchLocals L;
        backescape::singleTrappedCheckerOut(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Escaped arm, closing corrections
// ---------------------------------------------------------------------------

// The opponent's run tops out on 6, less than four points above the rearmost
// checker's start (3); the walk up from 4 stops at the top of the run, which
// holds two checkers, so with the opponent on his bar at the start and a worse
// structure term than the turn's best the term becomes term / 20 + rearmost
// point - 3 per point above the run, rounded once with ties to even. A stack of
// three on 5 stops the walk there and the term stays.
TEST_F(BackEscapeLastTest, StackWalkAndTheCompositeRounding) {
    struct Case {
        int start, w5, expected;
    };
    const Case cases[] = {
        {2010, 0, 104},  // 100.5 + 9 - 6 = 103.5
        {2030, 0, 104},  // 101.5 + 3 = 104.5
        {2050, 0, 106},  // 102.5 + 3 = 105.5
        {2010, -3, 2010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << " W5 " << c.w5);
        SetUp();
        scoreTerm6 = c.start;
        myBackBefore = 3;
        oppPrimeLow = 5;
        oppPrimeHigh = 6;
        oppPrimeLength = 3;
        featOppBackOutfield = 6;
        featMyTrappedBefore = 2;
        featMyBlotsInOppHomeBefore = 2;
        myPrimeLow = 18;
        oppBackBefore = 25;
        featOppBack = 25;
        featMyBack = 9;
        featMyPointsAbovePrime = 2;
        workBoard[5] = static_cast<word>(c.w5);
        workBoard[6] = -2;
        ASSERT_LT(scoreTerm5, bestTerm5);
        backescape::SecondBranchLocals L;
        backescape::escapedClosingCorrections(L);
        EXPECT_EQ(scoreTerm6, c.expected);
        EXPECT_EQ(L.stackPoint, c.w5 == 0 ? 6 : 5);
    }
}

// ---------------------------------------------------------------------------
// The other arm and the final rules
// ---------------------------------------------------------------------------

// The opponent's two-point run on 5-6 with his outfield checker on 6: the term
// is replaced by the turn's highest back-checker term so far (-30000 for the
// first candidate of the pre-pass), and the bonus of 700 for releasing plays
// with many shots is added to it. Without that (the releasing plays leaving
// fewer shots) the term keeps its value.
TEST_F(BackEscapeLastTest, OtherArmCopiesTheTurnsHighestTermThenAddsItsBonus) {
    struct Case {
        int maxTerm6, minShotsRel, expected;
    };
    const Case cases[] = {{-30000, 36, -30000 + 700}, {1200, 36, 1900}, {1200, 5, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "max term6 " << c.maxTerm6 << " min shots releasing " << c.minShotsRel);
        SetUp();
        scoreTerm6 = 100;
        featMyTrapped = 1;
        maxMyBack = 5;
        oppPrimeLow = 5;
        oppPrimeHigh = 6;
        oppPrimeLength = 2;
        oppEscapeChanceBefore = 10;
        featOppLeadOutfield = 13;
        featOppBackOutfield = 6;
        workBoard[6] = -2;
        minShots = 0;  // featShots = minShots, for the bonus's guard
        minShotsReleasing = static_cast<word>(c.minShotsRel);
        maxScoreTerm6 = c.maxTerm6;
        backescape::SecondBranchLocals L;
        EXPECT_EQ(backescape::otherArmOfLastBlock(L), backescape::LastBlockEnd::GoOnToFinalRules);
        EXPECT_EQ(scoreTerm6, c.expected);
        EXPECT_EQ(L.otherArmBonus, c.minShotsRel > 10 ? 700 : 0);
    }
}

// Few shots, nothing trapped of the mover's afterwards, a fair escape chance
// before: the term is divided by five with ties to even.
TEST_F(BackEscapeLastTest, OtherArmFifthRoundsToEven) {
    struct Case {
        int start, expected;
    };
    const Case cases[] = {{12, 2}, {13, 3}, {25, 5}, {-12, -2}};
    for (const Case& c : cases) {
        SetUp();
        scoreTerm6 = c.start;
        featMyTrapped = 1;
        maxMyBack = 5;
        oppPrimeLow = 4;
        oppPrimeHigh = 6;
        myEscapeChanceBefore = 51;
        featOppBack = 25;
        backescape::SecondBranchLocals L;
        backescape::otherArmOfLastBlock(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// Some candidate hits three or more checkers outside home: the term shrinks to a
// tenth, ties to even.
TEST_F(BackEscapeLastTest, FinalTenthRoundsToEven) {
    struct Case {
        int start, expected;
    };
    const Case cases[] = {{2005, 200}, {2015, 202}, {-999, -100}, {25, 2}, {35, 4}};
    for (const Case& c : cases) {
        SetUp();
        scoreTerm6 = c.start;
        maxHitsOutsideHome = 3;
        backescape::SecondBranchLocals L;
        backescape::finalRules(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// The opponent on the bar after a play that releases trapped checkers and traps
// his: 999 when the other conditions hold, 500 when his outfield checker stands on
// the top of his run (the last assignment counts), nothing otherwise; three or
// more released with few shots add 700 + 1000 for a poor escape + 500 for point 7
// not made.
TEST_F(BackEscapeLastTest, FinalTrapBonusAndReleasingThree) {
    struct Case {
        int outfield, trappedBefore, expected;
    };
    const Case cases[] = {
        {9, 1, 999},
        {6, 1, 500},
        {9, 3, 700 + 1000 + 500 + 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "outfield " << c.outfield << " trapped before " << c.trappedBefore);
        SetUp();
        scoreTerm6 = 0;
        featOppBack = 25;
        featMyTrapped = 0;
        featMyTrappedBefore = static_cast<word>(c.trappedBefore);
        featOppTrapped = 2;
        featOppTrappedBefore = 1;
        oppBackBefore = 20;
        minShotsHitOne = 5;
        myEscapeChance = 10;
        oppEscapeChance = 5;
        minShotsLongestPrime = 11;
        maxHomeGainWithHomeHit = 0;
        oppPrimeHigh = 6;
        featOppBackOutfield = static_cast<word>(c.outfield);
        featMyBack = 9;
        raceLead = 1;
        backescape::SecondBranchLocals L;
        backescape::finalRules(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Sweep
// ---------------------------------------------------------------------------

// Random words within their ranges (board indices in range as the engine keeps
// them): the block reads only cells 0..30 (the accessors assert otherwise in
// debug builds), both arms and both continuations are met, and when the other
// arm's early end applies the term is unchanged.
TEST_F(BackEscapeLastTest, RandomWordsStayOnTheBoard) {
    std::mt19937 rng(34);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int enters[] = {100, 97, 89, 75, 56, 31, 0};
    int escapedOne = 0, escapedSeveral = 0, other = 0, endedEarly = 0;
    for (int iter = 0; iter < 20000; ++iter) {
        fx::ResetEngine();
        for (int p = 0; p <= 25; ++p) {
            board[p] = static_cast<word>(pick(-4, 4));
            workBoard[p] = static_cast<word>(pick(0, 2) == 0 ? board[p] : pick(-4, 4));
        }
        board[25] = static_cast<word>(pick(-3, 0));
        workBoard[25] = static_cast<word>(pick(-3, 0));
        die1 = static_cast<word>(pick(1, 6));
        die2 = static_cast<word>(pick(die1, 6));
        featMyBack = static_cast<word>(pick(0, 25));
        featOppBack = static_cast<word>(pick(0, 1) ? 25 : pick(0, 24));
        featOppBackOutfield = static_cast<word>(pick(0, 18));
        featOppLeadOutfield = static_cast<word>(pick(0, 25));
        featMyBackPastPrime = static_cast<word>(pick(0, 25));
        myBackBefore = static_cast<word>(pick(0, 10));
        oppBackBefore = static_cast<word>(pick(6, 25));
        myBackOutsideBefore = static_cast<word>(pick(1, 25));
        oppBackOutsideBefore = static_cast<word>(pick(0, 24));
        maxMyBack = static_cast<word>(pick(0, 25));
        oppPrimeHigh = static_cast<word>(pick(1, 12));
        oppPrimeLow = static_cast<word>(pick(1, oppPrimeHigh));
        oppPrimeLength = static_cast<word>(pick(0, 6));
        myPrimeHigh = static_cast<word>(pick(13, 24));
        myPrimeHighBefore = static_cast<word>(pick(13, 24));
        myPrimeLow = static_cast<word>(pick(13, 24));
        myPrimeLowBefore = static_cast<word>(pick(1, 24));
        maxRaisedPrimeHigh = static_cast<word>(pick(0, 24));
        myEnterChance = static_cast<word>(enters[pick(0, 6)]);
        myEscapeChance = static_cast<word>(pick(0, 60));
        myEscapeChanceBefore = static_cast<word>(pick(0, 60));
        oppEscapeChance = static_cast<word>(pick(0, 60));
        oppEscapeChanceBefore = static_cast<word>(pick(0, 60));
        featShots = static_cast<word>(pick(0, 36));
        minShots = static_cast<word>(pick(0, featShots));
        minShotsReleasing = static_cast<word>(pick(0, 36));
        minShotsHitOne = static_cast<word>(pick(0, 36));
        minShotsHitTwo = static_cast<word>(pick(0, 36));
        minShotsAllReleased = static_cast<word>(pick(0, 36));
        featMyTrapped = static_cast<word>(pick(0, 3) == 0 ? pick(1, 3) : 0);
        featMyTrappedBefore = static_cast<word>(pick(0, 4));
        featOppTrapped = static_cast<word>(pick(0, 4));
        featOppTrappedBefore = static_cast<word>(pick(0, 4));
        featMyBlotsInOppHome = static_cast<word>(pick(0, 2));
        featBlotsInDirectRangeOutfield = static_cast<word>(pick(0, 4));
        maxHitsOutsideHome = static_cast<word>(pick(0, 3));
        maxHits = static_cast<word>(pick(maxHitsOutsideHome, 4));
        oppBlockersAheadBefore = static_cast<word>(pick(0, 4));
        raceLead = static_cast<word>(pick(-40, 40));
        exposureVerdict = static_cast<word>(pick(0, 2));
        maxScoreTerm6 = pick(0, 3) == 0 ? -30000 : pick(-1000, 3000);
        scoreTerm5 = pick(-500, 600);
        const int start = pick(-1500, 4000);

        const bool escaped = featMyTrapped == 0 && myBackBefore < oppPrimeHigh;
        const int result = runWhole(start);
        if (escaped) {
            (featMyTrappedBefore == 1 ? escapedOne : escapedSeveral) += 1;
        } else {
            ++other;
            const bool earlyEnd = maxMyBack >= oppPrimeLow && featShots < 11 &&
                                  !(myEscapeChanceBefore > 50 && featOppBack > myPrimeHigh) &&
                                  (myBackOutsideBefore < myPrimeLowBefore || oppEscapeChance < oppEscapeChanceBefore ||
                                   featOppBack < myBackOutsideBefore) &&
                                  myEnterChance == 31 && oppPrimeHigh > 6 && W(featMyBack) == 1;
            if (earlyEnd) {
                ++endedEarly;
                EXPECT_EQ(result, start);
            }
        }
    }
    EXPECT_GT(escapedOne, 1000);
    EXPECT_GT(escapedSeveral, 1000);
    EXPECT_GT(other, 1000);
    EXPECT_GT(endedEarly, 5);
}

}  // namespace
}  // namespace corvell
