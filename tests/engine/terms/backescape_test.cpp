// The back-checker term for a rearmost checker that already stands outside the
// opponent's home board (or past his outfield checkers or his run of points).
//
// Each case sets the engine words directly and gives the whole term, traced by
// hand through the rule list; the comments name the rules that contribute.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/engine.h"
#include "engine/terms/terms.h"
#include "engine/words.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

class BackEscapeTest : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        // Neutral values the cases below start from: no run of the mover's
        // before the move, free escape and entry, all fifteen checkers on the
        // board, turn-wide gains of 0.
        myPrimeHighBefore = 24;
        myPrimeLowBefore = 24;
        myEscapeChanceBefore = 100;
        oppEscapeChanceBefore = 100;
        myEscapeChance = 100;
        oppEscapeChance = 100;
        myCheckers = 15;
        maxHomePointsGained = 0;
        maxPointValueGain = 0;
    }

    static int run() {
        ScoreBackEscape();
        return scoreTerm6;
    }

    // Rearmost point 8 kept, the opponent's rearmost checker a blot on 15.
    // The race rules for a close race add 70 + 20 + 70 to the start value 8.
    static void keptPointBelowOutfield() {
        myBackBefore = 8;
        both(8, 2);
        featMyBack = 8;
        both(15, -1);
        featOppBackOutfield = 15;
        featOppBack = 15;
        oppBackBefore = 15;
        oppBackOutsideBefore = 15;
    }

    // A blot on 8 runs to 11 (or beyond) while the opponent's rearmost point
    // is 16: the group for a safe run when ahead with the opponent far above.
    static void blotRunsAheadOfOppBack(int to) {
        myBackBefore = 8;
        point(8, 1, 0);
        point(to, 0, 1);
        featMyBack = static_cast<word>(to);
        both(16, -2);
        oppBackBefore = 16;
        featOppBack = 16;
        featOppBackOutfield = 16;
        oppBackOutsideBefore = 16;
        myBackOutsideBefore = 8;
        raceLead = 8;
        minShots = 0;
        featOppTrappedBefore = 1;
        myEscapeChance = 20;
    }

    // Rearmost point 12 kept, a run on 20..22 and an opponent point X above it.
    static void keptTwelveBelowRun(int oppBack, int shots) {
        myBackBefore = 12;
        both(12, 2);
        featMyBack = 12;
        maxMyBack = 12;
        both(16, -1);
        featOppBackOutfield = 16;
        oppBackOutsideBefore = 16;
        both(oppBack, -2);
        oppBackBefore = static_cast<word>(oppBack);
        featOppBack = static_cast<word>(oppBack);
        for (int p = 20; p <= 22; ++p) both(p, 2);
        myPrimeLow = myPrimeLowBefore = 20;
        myPrimeHigh = myPrimeHighBefore = 22;
        myPrimeLength = myPrimeLengthBefore = 3;
        featMyHomePoints = featMyHomePointsBefore = 3;
        featOppAnchors = 1;
        featShots = static_cast<word>(shots);
        minShots = 0;
        raceLead = 1;
        featMyPointsAbovePrime = featMyPointsAbovePrimeBefore = 1;
        featMyCheckersOutsideHome = featMyCheckersOutsideHomeBefore = 2;
        myBackOutsideBefore = 12;
    }

    // A run of the mover's on 20..21, held since the start, two home points,
    // and the opponent's rearmost point an anchor on 22.
    static void runBelowOppAnchor() {
        both(22, -2);
        oppBackBefore = 22;
        featOppBack = 22;
        both(20, 2);
        both(21, 2);
        myPrimeLow = myPrimeLowBefore = 20;
        myPrimeHigh = myPrimeHighBefore = 21;
        myPrimeLength = myPrimeLengthBefore = 2;
        featOppAnchors = 1;
        featMyHomePoints = featMyHomePointsBefore = 2;
    }

    // Rearmost point 14, past the opponent's outfield blot on 10; a run on
    // 20..21 and an opponent anchor on 22 (the second case of the branch).
    static void pastOppOutfield() {
        myBackBefore = 14;
        both(14, 2);
        featMyBack = 14;
        maxMyBack = 14;
        both(10, -1);
        featOppBackOutfield = 10;
        oppBackOutsideBefore = 10;
        runBelowOppAnchor();
        featMyCheckersOutsideHome = featMyCheckersOutsideHomeBefore = 2;
        oppOutsideBefore = 3;
        featOppTrapped = 2;
        myBackOutsideBefore = 14;
        minShots = 0;
    }

    // Rearmost point 5 just past an opponent run on 3..4 (the second case,
    // entered because the rearmost checker is above the opponent's run).
    static void pastLowOppRun() {
        myBackBefore = 5;
        both(5, 2);
        featMyBack = 5;
        maxMyBack = 5;
        both(3, -2);
        both(4, -2);
        oppPrimeLow = 3;
        oppPrimeHigh = 4;
        oppPrimeLength = 2;
        featOppBackOutfield = 4;
        oppBackOutsideBefore = 4;
        runBelowOppAnchor();
        featMyCheckersOutsideHome = featMyCheckersOutsideHomeBefore = 2;
        featMyPointsAbovePrime = featMyPointsAbovePrimeBefore = 1;
        oppOutsideBefore = 2;
        featOppTrapped = 2;
        myBackOutsideBefore = 20;
        minShots = 0;
    }
};

// ---------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTest, StartsFromTheRearmostPointAndNegatesItWhenSeveralAreTrapped) {
    // Rearmost point 3 kept, in the first branch because it lies above the
    // opponent's (absent) run; the race rules add 120 + 20 + 120.
    myBackBefore = 3;
    both(3, 2);
    featMyBack = 3;
    both(15, -1);
    featOppBackOutfield = featOppBack = oppBackBefore = oppBackOutsideBefore = 15;
    featMyTrappedBefore = 2;
    myEnterChance = 97;

    featMyBackPastPrime = 13;
    EXPECT_EQ(run(), 3 + 260);
    featMyBackPastPrime = 10;
    EXPECT_EQ(run(), -3 + 260);
    featMyTrappedBefore = 1;
    EXPECT_EQ(run(), 3 + 260);
    featMyTrappedBefore = 2;
    myEnterChance = 89;
    EXPECT_EQ(run(), 3 + 260);
}

// The first branch is the only part of the term that adds 200 to the structure
// term (a home board with a blot at the start, nothing on the bar left
// unhit, few shots); it serves here as the mark that the first branch ran.
TEST_F(BackEscapeTest, ChoosesTheFirstBranchWhenTheRearmostCheckerIsOutside) {
    struct Case {
        int myBack, myLow, oppOutside, oppHigh;
        bool firstBranch;
    };
    const Case cases[] = {
        {14, 20, 10, 0, true},   // above point 6
        {7, 20, 10, 9, true},    // above point 6 only
        {5, 20, 4, 6, true},     // above the opponent's outfield checkers only
        {5, 20, 6, 4, true},     // above the opponent's run only
        {5, 20, 6, 6, false},    // none of the three
        {14, 14, 10, 0, false},  // not below the mover's run: the other tests do not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "myBackBefore " << c.myBack << " myPrimeLow " << c.myLow);
        SetUp();
        pastOppOutfield();
        minShotsHitTwo = 0;
        featOppBack = 25;
        workBoard[25] = -1;
        myPrimeHighBefore = 24;
        myHomeBlotsBefore = 1;
        myBackBefore = static_cast<word>(c.myBack);
        myPrimeLow = static_cast<word>(c.myLow);
        oppBackOutsideBefore = static_cast<word>(c.oppOutside);
        oppPrimeHigh = static_cast<word>(c.oppHigh);
        scoreTerm5 = 100;
        ScoreBackEscape();
        if (c.firstBranch) {
            EXPECT_EQ(scoreTerm5, 300);
            EXPECT_EQ(scoreTerm6, 14);
        } else {
            EXPECT_NE(scoreTerm5, 300);
        }
    }
}

// ---------------------------------------------------------------------------
// Below the opponent's outfield checkers: shots, leaving the rearmost point, race
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTest, KeptRearPointInACloseRace) {
    keptPointBelowOutfield();
    EXPECT_EQ(run(), 8 + 70 + 20 + 70);
}

TEST_F(BackEscapeTest, DistanceToTheOutfieldCheckerWeighsLessWithCheckersOnTheBar) {
    struct Case {
        int oppBar, oppBack, expected;
    };
    // 10 per point with none on the bar, 7 with one, 4 with two; with an
    // opponent checker on the bar the rules on his rearmost point stop.
    const Case cases[] = {{0, 15, 8 + 70 + 20 + 70}, {-1, 25, 8 + 49}, {-2, 25, 8 + 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oppBar);
        keptPointBelowOutfield();
        workBoard[25] = static_cast<word>(c.oppBar);
        featOppBack = static_cast<word>(c.oppBack);
        EXPECT_EQ(run(), c.expected);
    }
}

TEST_F(BackEscapeTest, AllSixHomePointsAddPerCheckerOnTheBar) {
    keptPointBelowOutfield();
    workBoard[25] = -2;
    featOppBack = 25;
    featMyHomePoints = 5;
    EXPECT_EQ(run(), 36);
    featMyHomePoints = 6;
    EXPECT_EQ(run(), 36 + 2000);
}

// The opponent's rearmost point is read before the point six below it.
TEST_F(BackEscapeTest, PointSixBelowTheOpponentsRearPoint) {
    struct Case {
        int after9, outsideBefore, maxBack, point12, expected;
    };
    const Case cases[] = {
        {2, 4, 8, 0, 2168},   // all hold
        {1, 4, 8, 0, 168},    // no point six below
        {2, 2, 8, 0, 168},    // no more checkers outside than on the rearmost point
        {2, 4, 10, 0, 168},   // some play runs too far, no point 12 to fall back on
        {2, 4, 10, 3, 2168},  // ... but a strong point 12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.after9 << " " << c.outsideBefore << " " << c.maxBack);
        SetUp();
        keptPointBelowOutfield();
        both(15, -2);
        point(9, 2, c.after9);
        both(12, c.point12);
        featMyCheckersOutsideHomeBefore = static_cast<word>(c.outsideBefore);
        maxMyBack = static_cast<word>(c.maxBack);
        EXPECT_EQ(run(), c.expected);
    }
}

TEST_F(BackEscapeTest, JumpToJustBelowTheOpponentsOutfieldChecker) {
    // 8 -> 14 with 16 held by the opponent: with a big die the jump earns
    // 10 x shots before + 800, otherwise the run into the outfield 100. Both
    // add the bonus against trapped checkers (900 + 100 + 40) and 200 for
    // reaching the outfield; 6 checkers outside cost 6.
    blotRunsAheadOfOppBack(14);
    featMyBlotsInMyOuter = 1;
    maxMyBack = 14;
    featMyCheckersOutsideHome = featMyCheckersOutsideHomeBefore = 6;
    featShotsBefore = 3;
    die2 = 4;
    EXPECT_EQ(run(), 14 + 830 + 900 + 100 + 40 + 200 - 6);
    die2 = 3;
    EXPECT_EQ(run(), 14 + 100 + 900 + 100 + 40 + 200 - 6);
}

TEST_F(BackEscapeTest, TrappedOpponentBonusByCheckersOutsideAndTheBar) {
    struct Case {
        int outside, outsideBefore, maxBack, oppBar, expected;
    };
    // 900 + 100 x opponent's bar at the start, when the mover has more than 5
    // checkers outside, or had fewer than 5, or no play passes the opponent's
    // outfield checkers; 100 and 40 in any case; the checkers outside cost 1
    // each.
    const Case cases[] = {
        {6, 6, 11, 0, 11 + 900 + 100 + 40 - 6},
        {6, 6, 11, -1, 11 + 800 + 100 + 40 - 6},
        {4, 6, 17, 0, 11 + 100 + 40 - 4},
        {4, 6, 11, 0, 11 + 900 + 100 + 40 - 4},
        {4, 4, 17, 0, 11 + 900 + 100 + 40 - 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.outside << " " << c.outsideBefore << " " << c.maxBack << " "
                                          << c.oppBar);
        SetUp();
        blotRunsAheadOfOppBack(11);
        featMyBlotsInOppOuter = 1;
        featMyCheckersOutsideHome = static_cast<word>(c.outside);
        featMyCheckersOutsideHomeBefore = static_cast<word>(c.outsideBefore);
        maxMyBack = static_cast<word>(c.maxBack);
        if (c.oppBar < 0) {
            board[25] = workBoard[25] = static_cast<word>(c.oppBar);
            featOppBack = 25;
        }
        EXPECT_EQ(run(), c.expected);
    }
}

TEST_F(BackEscapeTest, RunWhenAheadPaysForBreakingPointTwelve) {
    // 8 -> 11 with 3-3 while both checkers leave 12 for 15; the opponent holds
    // 13 and 20. The penalty for giving up point 12 is 200 + 250 per pip run.
    myBackBefore = 8;
    point(8, 1, 0);
    both(11, 2);
    point(12, 2, 0);
    point(14, 0, 1);
    point(15, 0, 2);
    both(23, 2);
    both(24, 2);
    featMyBack = 11;
    maxMyBack = 11;
    both(13, -2);
    both(20, -2);
    oppBackBefore = featOppBack = 20;
    featOppBackOutfield = oppBackOutsideBefore = 13;
    featOppLeadOutfield = 13;
    myPrimeLow = myPrimeHigh = 15;
    myPrimeLength = maxPrimeLength = 1;
    featMyHomePoints = featMyHomePointsBefore = 2;
    oppOutsideBefore = 4;
    raceLead = 12;
    minShots = 0;
    myEscapeChance = 25;
    featMyPointsAbovePrimeBefore = 2;
    featMyPointsAbovePrime = 1;
    featMyCheckersOutsideHomeBefore = 5;
    featMyBlotsInMyOuter = 1;
    myBackOutsideBefore = 8;
    die1 = 3;
    die2 = 3;
    // 300 (point 13 held), 56 + 100 (points above the run), 150 + 600 - 950
    // + 60 + 400 + 2000 - 80 (the run when ahead), 50 (a point above the run
    // given up), 100 (a lone rearmost checker), 5 + 3 (race), 150 (point 15
    // below the opponent), -80 (one point above his run left).
    const int expected =
        11 + 300 + 56 + 100 + 150 + 600 - 950 + 60 + 400 + 2000 - 80 + 50 + 100 + 5 + 3 + 150 - 80;
    EXPECT_EQ(run(), expected);
    point(12, 2, 1);  // one checker stays on 12: no penalty
    EXPECT_EQ(run(), expected + 950);
}

TEST_F(BackEscapeTest, OutfieldBlotsCostWhenAnyPlayHitsOrShotsAreLeft) {
    // One checker left on 8, the other to 12: 12 shots, every play leaves more
    // than 10. Two blots in the opponent's outfield cost 120 when some play
    // hits outside the home board, or when more than 3 shots are left and at
    // most one opponent checker is on the bar.
    struct Case {
        int hitsOutsideHome, oppBar, oppBack, expected;
    };
    const Case cases[] = {
        {0, 0, 20, 8 - 20 + 5 - 120 + 120},
        {1, -2, 25, 8 - 20 + 5 - 120},
        {0, -2, 25, 8 - 20 + 5},
        {0, -1, 25, 8 - 20 + 5 - 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hitsOutsideHome << " " << c.oppBar);
        SetUp();
        myBackBefore = 8;
        point(8, 2, 1);
        point(12, 0, 1);
        featMyBack = 8;
        maxMyBack = 12;
        both(15, -1);
        both(20, -2);
        featOppBackOutfield = oppBackOutsideBefore = 15;
        oppBackBefore = 20;
        featShots = 12;
        minShots = 11;
        myEscapeChance = 50;
        featMyBlotsInOppOuter = 2;
        myBackOutsideBefore = 8;
        maxHitsOutsideHome = static_cast<word>(c.hitsOutsideHome);
        workBoard[25] = static_cast<word>(c.oppBar);
        featOppBack = static_cast<word>(c.oppBack);
        EXPECT_EQ(run(), c.expected);
    }
}

TEST_F(BackEscapeTest, TwentyShotsOrMoreWithFewBlotsAhead) {
    // With every play leaving 11 or more shots and the race led: one blot
    // below the opponent's rearmost checker or in direct range (or exactly
    // one below it and none in the opponent's outfield) escapes the 100
    // penalty.
    struct Case {
        int below, direct, oppOuter, expected;
    };
    const Case cases[] = {
        {0, 1, 0, 168}, {1, 1, 0, 168}, {1, 1, 1, 68}, {0, 1, 1, 168}, {0, 0, 0, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.below << " " << c.direct << " " << c.oppOuter);
        SetUp();
        keptPointBelowOutfield();
        featShots = 20;
        minShots = 11;
        raceLead = 1;
        featBlotsBelowOppBack = static_cast<word>(c.below);
        featBlotsInDirectRangeOutfield = static_cast<word>(c.direct);
        featMyBlotsInOppOuter = static_cast<word>(c.oppOuter);
        EXPECT_EQ(run(), c.expected);
    }
    // A hit close to the fewest shots while the opponent has few checkers
    // outside his home board.
    SetUp();
    keptPointBelowOutfield();
    featShots = 20;
    minShots = 19;
    raceLead = 1;
    featBlotsInDirectRangeOutfield = 1;
    featHits = 1;
    EXPECT_EQ(run(), 168 + 4000);
}

TEST_F(BackEscapeTest, FarAheadSetsTheTermOutrightWhenTheOpponentHoldsThirteenAndHisAnchor) {
    // 7 -> 10 with both checkers, 12 ahead in the race, the opponent on 11,
    // 13, 15 and an anchor on 24: the term is set to 200 and the earlier rules
    // do not count; then 20, 225 + 100 + 3 (the run), 20 + 80 + 30 (point 13
    // held by the opponent).
    myBackBefore = 7;
    point(7, 2, 0);
    point(10, 0, 2);
    featMyBack = 10;
    both(11, -2);
    both(13, -2);
    both(15, -1);
    both(24, -2);
    featOppBackOutfield = oppBackOutsideBefore = 15;
    oppBackBefore = featOppBack = 24;
    featOppPointsInOppOuter = 1;
    myBackOutsideBefore = 7;
    raceLead = 12;
    myEnterChance = 97;
    EXPECT_EQ(run(), 200 + 20 + 225 + 100 + 3 + 20 + 80 + 30);

    // Rules before it change nothing.
    featOppAnchors = 2;
    featOutfieldPointsGained = -1;
    EXPECT_EQ(run(), 678);

    // Without the outright value the earlier rules count: start 10 and 20.
    featOppAnchors = 0;
    featOutfieldPointsGained = 0;
    myEnterChance = 89;
    EXPECT_EQ(run(), 10 + 20 + 225 + 100 + 3 + 20 + 80 + 30);
}

// ---------------------------------------------------------------------------
// Below the opponent's outfield checkers, rearmost checker above his run
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTest, HighestMoverPointBelowTheOpponentsRearmostChecker) {
    // Opponent's rearmost checker on 9, mover's points on 4 and 8: 10 x 8.
    myBackBefore = 4;
    both(4, 2);
    both(8, 2);
    featMyBack = 4;
    maxMyBack = 4;
    both(9, -1);
    oppBackBefore = featOppBack = featOppBackOutfield = oppBackOutsideBefore = 9;
    myBackOutsideBefore = 8;
    raceLead = 1;
    featMyPointsAbovePrime = featMyPointsAbovePrimeBefore = 2;
    featMyCheckersOutsideHome = 4;
    oppOutsideBefore = 1;
    // 250 + 20 + 50 (close race), -4 (checkers outside), -160 (points above
    // the opponent's run while his rearmost checker is below the mover's run).
    EXPECT_EQ(run(), 4 + 250 + 20 + 50 - 4 + 80 - 160);
    point(8, 2, 1);  // only point 4 is held
    EXPECT_EQ(run(), 4 + 250 + 20 + 50 - 4 + 40 - 160);
}

TEST_F(BackEscapeTest, RunPastTwelveBonusTakesTheLastAmountSet) {
    // 10 -> 12 onto the mover's point 12; the opponent on 15 and on 20 or 21.
    struct Case {
        int oppBack, oppBackAfter, oppBar, homeGained, raisedPrimeHigh, bonus;
    };
    const Case cases[] = {
        {20, 20, 0, 0, 0, 1600},   // 1000 for the best point value, then 1600 for point 20
        {21, 21, 0, 0, 0, 1000},   // the best point value only
        {21, 25, -1, 0, 0, 500},   // opponent on the bar after the move
        {21, 25, -1, 1, 0, 1500},  // ... and a home point gained
        {21, 25, -1, 1, 20, 400},  // ... but another play raises the run higher
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.oppBack << " " << c.oppBackAfter << " " << c.homeGained << " "
                                          << c.raisedPrimeHigh);
        SetUp();
        myBackBefore = 10;
        point(10, 1, 0);
        point(12, 2, 3);
        featMyBack = 12;
        maxMyBack = 12;
        both(15, -1);
        featOppBackOutfield = oppBackOutsideBefore = 15;
        both(c.oppBack, -2);
        oppBackBefore = static_cast<word>(c.oppBack);
        featOppBack = static_cast<word>(c.oppBackAfter);
        workBoard[25] = static_cast<word>(c.oppBar);
        both(19, 2);
        myPrimeLow = myPrimeHigh = myPrimeLowBefore = myPrimeHighBefore = 19;
        myPrimeLength = myPrimeLengthBefore = 1;
        raceLead = 1;
        myEscapeChance = 40;
        minShots = 0;
        minShotsHitTwo = 0;
        featMyPointsAbovePrime = featMyPointsAbovePrimeBefore = 1;
        featMyCheckersOutsideHome = featMyCheckersOutsideHomeBefore = 3;
        featMyHomePoints = featMyHomePointsBefore = 1;
        myBackOutsideBefore = 10;
        featHomePointsGained = static_cast<word>(c.homeGained);
        maxRaisedPrimeHigh = static_cast<word>(c.raisedPrimeHigh);
        EXPECT_EQ(run(), 12 + c.bonus);
    }
}

TEST_F(BackEscapeTest, ManyMoreShotsThanTheSafestPlay) {
    // More than 8 shots above the fewest, or more than 6 with the opponent's
    // rearmost checker below 24, cost 300. The opponent's point on 23, just
    // above the mover's run, costs 3 per shot.
    struct Case {
        int shots, oppBack, expected;
    };
    const Case cases[] = {
        {7, 23, 12 + 40 - 21 - 300},
        {7, 24, 12 + 40},
        {9, 24, 12 + 40 - 300},
        {9, 23, 12 + 40 - 27 - 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shots << " " << c.oppBack);
        SetUp();
        keptTwelveBelowRun(c.oppBack, c.shots);
        EXPECT_EQ(run(), c.expected);
    }
}

TEST_F(BackEscapeTest, FollowUpRollsAreCountedAfreshForTheCandidate) {
    keptTwelveBelowRun(24, 7);
    lastCandidate = 100;  // the count is skipped and gives 36
    featFollowUpRolls = 0;
    maxFollowUpRollsSafest = 38;

    featShotsBefore = 10;  // not counted: the value left by the analysis stays
    EXPECT_EQ(run(), 52);
    EXPECT_EQ(featFollowUpRolls, 0);

    featShotsBefore = 11;
    EXPECT_EQ(run(), 52 + 500);
    EXPECT_EQ(featFollowUpRolls, 36);

    featFollowUpRolls = 0;
    maxFollowUpRollsSafest = 39;
    EXPECT_EQ(run(), 52);
    EXPECT_EQ(featFollowUpRolls, 36);
}

TEST_F(BackEscapeTest, ManyOutfieldBlotsWhenFarAhead) {
    // Three blots in the opponent's outfield: 3000, less 1500 per opponent
    // checker on the bar at the start, plus 500 per home blot at the start.
    keptPointBelowOutfield();
    featShots = 9;
    raceLead = 11;
    board[25] = -1;
    featMyBlotsInOppOuter = 2;
    const int twoBlots = run();
    featMyBlotsInOppOuter = 3;
    EXPECT_EQ(run(), twoBlots - 1500);
    board[25] = 0;
    EXPECT_EQ(run(), twoBlots - 3000);
    board[25] = -1;
    myHomeBlotsBefore = 1;
    EXPECT_EQ(run(), twoBlots - 2000);
}

// ---------------------------------------------------------------------------
// Level with or past the opponent's outfield checkers
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTest, PastTheOutfieldTheSafetyValueReplacesTheTerm) {
    pastOppOutfield();
    // 30 x 11 (safety value), 20 + 14 (checkers outside, rearmost point),
    // -50 + 50 (rearmost point kept), -20 + 5 (opponent trapped, no shots), 5.
    EXPECT_EQ(run(), 330 + 20 + 14 - 50 + 50 - 20 + 5);
}

TEST_F(BackEscapeTest, RunLeftUnscoredKeepsTheStartValue) {
    pastOppOutfield();
    minShotsHitTwo = 0;
    EXPECT_EQ(run(), 14);
}

TEST_F(BackEscapeTest, SafetyWeightZeroOrOne) {
    pastLowOppRun();
    // No weight applies: the safety value is 0; 1000 for a rearmost checker
    // whose next point is the mover's run, -60 for as many checkers outside
    // as twice the points above the opponent's run.
    EXPECT_EQ(run(), 0 + 1000 - 60);
    raceLead = -1;  // few home points and behind in the race: weight 1
    EXPECT_EQ(run(), 11 + 1000 - 60);
}

TEST_F(BackEscapeTest, ShotsAboveElevenGiveANegativeSafetyValue) {
    pastLowOppRun();
    featMyPointsAbovePrime = featMyPointsAbovePrimeBefore = 0;
    myEscapeChance = 30;
    featShots = 13;
    minShots = 11;
    EXPECT_EQ(run(), -40 + 1000);

    // Bearing off with close to the fewest shots.
    offThisMove = 1;
    myCheckers = 14;
    EXPECT_EQ(run(), -40 + 1000 + 800);
}

TEST_F(BackEscapeTest, StructureTermAddedForATightOpponentSaturatesTheTerm) {
    // With the opponent on the bar after the move, a run raised above its old
    // top and the opponent unable to escape, the structure term is added. The
    // score word saturates: a sum past 32767 stays at 32767 instead of turning
    // negative.
    pastLowOppRun();
    featOppBack = 25;
    workBoard[25] = -1;
    myPrimeHigh = 22;
    oppEscapeChance = 5;
    scoreTerm5 = 0;
    // 0 (safety value), 50 + 0, -30 (rearmost checker still low), 1000, -60.
    EXPECT_EQ(run(), 0 + 50 + 0 - 30 + 1000 - 60);
    scoreTerm5 = 32767;
    EXPECT_EQ(run(), 32767 - 30 + 30 - 60);
}

TEST_F(BackEscapeTest, TrappingAnOpponentCheckerWithExtraShotsSubtracts999) {
    pastLowOppRun();
    featMyPointsAbovePrime = featMyPointsAbovePrimeBefore = 0;
    myEscapeChance = 30;
    featShots = 13;
    minShots = 10;
    raceLead = 21;
    EXPECT_EQ(run(), 5 - 999);
    raceLead = 20;
    EXPECT_EQ(run(), 5);
}

TEST_F(BackEscapeTest, OneCheckerLeftOutsideCountsEvenWhenTheRaceIsNotLed) {
    // One of the two checkers on 14 goes home: with one checker left outside
    // the group on checkers brought home runs although the race is not led.
    pastOppOutfield();
    point(14, 2, 1);
    workBoard[20] = 3;
    featMyCheckersOutsideHome = 1;
    // 330 + 20 + 14, 5 (one checker brought home), 50 (rearmost point broken),
    // -10 + 5, 80 (a lone checker left of the rearmost point).
    EXPECT_EQ(run(), 330 + 20 + 14 + 5 + 50 - 10 + 5 + 80);
}

TEST_F(BackEscapeTest, RunningBonusPastTheOutfieldCheckers) {
    // 10 -> 16 past the opponent's blot on 14, far ahead in the race.
    struct Case {
        int oppTrappedBefore, bigDie, bonus;
    };
    const Case cases[] = {
        {2, 2, 1500},  // 1200, +700, then replaced by 1500 for the trapped checkers
        {1, 2, 1900},  // 1200 + 700
        {1, 3, 1200},  // the die and the rearmost point reach 13
        {2, 3, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.oppTrappedBefore << " " << c.bigDie);
        SetUp();
        myBackBefore = 10;
        point(10, 1, 0);
        point(16, 0, 1);
        both(17, 2);
        featMyBack = 16;
        maxMyBack = 16;
        both(14, -1);
        featOppBackOutfield = oppBackOutsideBefore = 14;
        runBelowOppAnchor();
        featMyCheckersOutsideHome = featMyCheckersOutsideHomeBefore = 3;
        featOppTrapped = 2;
        oppOutsideBefore = 3;
        minShots = 0;
        myEscapeChanceBefore = 50;
        myEscapeChance = 25;
        raceLead = 25;
        featMyBlotsInMyOuter = 1;
        myBackOutsideBefore = 10;
        featOppTrappedBefore = static_cast<word>(c.oppTrappedBefore);
        die2 = static_cast<word>(c.bigDie);
        // 220 (safety value), 10 + bonus, 20 + 16 + 116 (rearmost checker in
        // the mover's outfield), 100 + 300 (home points), -30 + 10, 5.
        EXPECT_EQ(run(), 220 + 10 + c.bonus + 20 + 16 + 116 + 100 + 300 - 30 + 10 + 5);
    }
}

TEST_F(BackEscapeTest, HomeBoardWithABlotRaisesTheStructureTerm) {
    pastOppOutfield();
    minShotsHitTwo = 0;
    featOppBack = 25;
    workBoard[25] = -1;
    myPrimeHighBefore = 24;
    scoreTerm5 = -999;
    myHomeBlotsBefore = 0;
    EXPECT_EQ(run(), 14);
    EXPECT_EQ(scoreTerm5, -999);
    myHomeBlotsBefore = 1;
    EXPECT_EQ(run(), 14);
    EXPECT_EQ(scoreTerm5, -799);
}

TEST_F(BackEscapeTest, TwoOpponentAnchorsInTheHomeBoard) {
    pastOppOutfield();
    featOppAnchors = 2;
    EXPECT_EQ(run(), 14 + 50 + 200);
    maxPointValueGain = 1;
    EXPECT_EQ(run(), 14 + 50);
}

TEST_F(BackEscapeTest, ClosingRulesSetTheRearmostPointThenMayTake50) {
    pastOppOutfield();
    featOppAnchors = 2;
    maxHitsOutsideHome = 1;
    myPrimeLength = 5;
    EXPECT_EQ(run(), 14);
    // A blot joined on the rearmost point with an opponent point six above.
    point(14, 1, 2);
    workBoard[20] = -2;
    EXPECT_EQ(run(), 14 - 50);
}

// ---------------------------------------------------------------------------
// Random contact positions: every board read stays on the board
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTest, RandomContactPositionsStayOnTheBoard) {
    std::mt19937 rng(20240611);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int belowOutfield = 0;
    int pastOutfield = 0;
    int sixBelowRead = 0;  // candidates that reach the read of the point six below
    for (int iter = 0; iter < 10000; ++iter) {
        fx::ResetEngine();
        fx::RandomPosition(rng, board);
        if (iter % 2 == 1) fx::MakeOppRearPoint(board);
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        moveStep1[0] = 0;
        AnalysePosition();
        if (!(myBackBefore < oppBackBefore && myBackBefore <= 18)) continue;  // contact only

        int a = pick(1, 6);
        int b = pick(1, 6);
        die1 = static_cast<word>(std::min(a, b));
        die2 = static_cast<word>(std::max(a, b));
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        fx::PlayRandomCandidate(rng, die1, die2);
        AnalyseCandidate();
        if (!(myBackBefore < myPrimeLow &&
              (myBackBefore > 6 || myBackBefore > oppBackOutsideBefore || myBackBefore > oppPrimeHigh)))
            continue;

        // Turn-wide words around the candidate's own values; the shot count and
        // the race now and then drawn afresh (no board index depends on them).
        if (pick(0, 1)) featShots = static_cast<word>(pick(0, 12));
        minShots = static_cast<word>(pick(0, featShots));
        maxHits = static_cast<word>(pick(0, 1) ? featHits : std::max<int>(featHits, pick(0, 2)));
        maxHitsOutsideHome = static_cast<word>(pick(0, maxHits));
        maxMyBack = static_cast<word>(pick(featMyBack, std::max<int>(featMyBack, 24)));
        maxPrimeLength = static_cast<word>(std::max<int>(myPrimeLength, pick(0, 6)));
        maxHomePointsGained = static_cast<word>(std::max<int>(featHomePointsGained, pick(-1, 2)));
        maxPointValueGain = static_cast<word>(std::max<int>(featPointValueGain, pick(-1, 40)));
        maxRaisedPrimeHigh = static_cast<word>(pick(0, 1) ? 0 : pick(19, 24));
        minShotsHitOne = static_cast<word>(pick(0, 36));
        minShotsHitTwo = static_cast<word>(pick(0, 36));
        minShotsTrapping = static_cast<word>(pick(0, 36));
        minShotsReleasing = static_cast<word>(pick(0, 36));
        minShotsBestHomeGain = static_cast<word>(pick(0, 36));
        minShotsLongestPrime = static_cast<word>(pick(0, 36));
        maxFollowUpRollsSafest = static_cast<word>(pick(0, 36));
        maxHomeGainWithHomeHit = static_cast<word>(pick(0, 2));
        homeHitKeepsPrimeFlag = static_cast<word>(pick(0, 1));
        lastCandidate = static_cast<word>(pick(0, 150));
        raceLead = static_cast<word>(pick(0, 1) ? featRaceLead : pick(-15, 15));
        scoreTerm5 = pick(-400, 400);
        scoreTerm6 = -999;

        ScoreBackEscape();
        (featMyBack < featOppBackOutfield ? belowOutfield : pastOutfield) += 1;
        if (featMyBack < featOppBackOutfield && raceLead < 5 && featOppBack < myPrimeLow && maxHits == 0 &&
            featShots < 11 && W(featOppBack) == -2)
            ++sixBelowRead;
    }
    EXPECT_GT(belowOutfield, 100);
    EXPECT_GT(pastOutfield, 100);
    EXPECT_GT(sixBelowRead, 20);
}

}  // namespace
}  // namespace corvell
