// The back-checker term's trapped-count block: how the candidate changed the
// number of the mover's checkers trapped behind the opponent's run.
//
// The block and its parts are called directly with scoreTerm6 set beforehand,
// so that each case gives the block's own contribution, traced by hand through
// its rules; the comments name what contributes. Words not set keep the values
// a clean engine gives them (fx::ResetEngine).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/engine.h"
#include "engine/terms/backescape.h"
#include "engine/terms/terms.h"
#include "engine/words.h"
#include "tests/engine/fixture.h"
#include "tests/engine/terms/backescape_fixture.h"

namespace corvell {
namespace {

class BackEscapeTrappedTest : public fx::TermTest {
protected:
    // The whole block from a term of `start`.
    static int runBlock(int start = 0) {
        backescape::SecondBranchLocals L;
        scoreTerm6 = start;
        backescape::trappedCountChange(L);
        return scoreTerm6;
    }
};

// ---------------------------------------------------------------------------
// The count unchanged, or changed to none trapped
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTrappedTest, UnchangedCountBigRollsAndThreeTrapped) {
    struct Case {
        int trapped, bar, d1, d2, expected;
    };
    const Case cases[] = {
        // 6-6 costs 300; nobody on the opponent's bar: entry at 97 with a good
        // escape 50, point 7 held with point 12 empty 100.
        {3, 0, 6, 6, -300 - 50 - 100},
        {3, -1, 6, 6, -300},
        {3, -1, 5, 6, 0},
        // Two trapped: none of these rules.
        {2, 0, 6, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "trapped " << c.trapped << " bar " << c.bar << " dice " << c.d1
                                          << "-" << c.d2);
        SetUp();
        featMyTrapped = featMyTrappedBefore = static_cast<word>(c.trapped);
        both(25, c.bar);
        both(7, 2);
        die1 = static_cast<word>(c.d1);
        die2 = static_cast<word>(c.d2);
        myEnterChance = 97;
        myEscapeChance = 50;
        EXPECT_EQ(runBlock(), c.expected);
    }
}

// None trapped before and none after: the outfield rules only.
TEST_F(BackEscapeTrappedTest, UnchangedCountNoneTrappedOutfieldRules) {
    featMyTrapped = featMyTrappedBefore = 0;
    die1 = die2 = 6;
    both(7, 2);  // would cost 100 with three trapped
    myBackOutsideBefore = 8;
    oppBackOutsideBefore = 10;
    both(12, 2);
    both(13, -2);
    featOppBlotsInOppOuterBefore = 2;
    featOppBlotsInOppOuter = 1;
    featMyBackPastPrime = 8;
    featOppBackOutfield = 7;
    maxHomePointsGained = 0;
    featOppBack = 9;
    both(9, -1);
    backescape::SecondBranchLocals L;
    L.point7Bonus = 77;
    scoreTerm6 = 0;
    backescape::trappedCountChange(L);
    // 10 x one opponent outer blot gone, 10 with nothing to hit and no points
    // gained, 50 for the opponent's blot just above the mover's outside checker.
    EXPECT_EQ(scoreTerm6, 10 + 10 + 50);
    EXPECT_EQ(L.point7Bonus, 0);
    // The opponent's rearmost outfield checker level with it: nothing.
    oppBackOutsideBefore = 8;
    EXPECT_EQ(runBlock(), 0);
}

// Every trapped checker freed: the outfield rules of the changed count, then
// the block ends (the new point 7 below would count if the still-trapped rules
// ran).
TEST_F(BackEscapeTrappedTest, AllFreedEndsAfterTheOutfieldRules) {
    featMyTrappedBefore = 2;
    featMyTrapped = 0;
    oppBackOutsideBefore = 7;
    featMyPointsAbovePrime = 1;
    featMyBlotsInOppOuter = 1;
    featOutfieldPointsGainedAhead = 1;
    point(7, 0, 2);
    featOppBackOutfield = 13;
    // 200 + 300 with a poor escape and few shots, 200 + 2 x 3 for the outfield
    // counts, 180 off with the opponent's 6 point open.
    EXPECT_EQ(runBlock(), 200 + 300 + 206 - 180);
    // The opponent's outfield checker on 9: only the later rules, none fire.
    oppBackOutsideBefore = 9;
    EXPECT_EQ(runBlock(), 0);
}

// ---------------------------------------------------------------------------
// The release group's continuations
// ---------------------------------------------------------------------------

// Three trapped, two left, behind a five-point run on 3..7 with an opponent
// blot on 8; 14 shots. Outcome by the opponent's bar at the start and by his
// home-board anchors:
//  - main arm: 86 for the checker freed (100 - 14), 200 when no play leaves
//    at most 10 shots and this one is close to the fewest, then the group's
//    closing 1000 for a five-point run no play passes with opponent checkers
//    trapped;
//  - other arm: 10 always, 60 for the opponent's blot on 7 gone, the same
//    closing 1000;
//  - two on his bar: none of the group; in every case the rest of the rules
//    add 500 for the blot above the run.
TEST_F(BackEscapeTrappedTest, ReleaseGroupContinuations) {
    struct Case {
        int bar, oppAnchors, expected;
    };
    const Case cases[] = {
        {0, 0, 86 + 200 + 1000 + 500},
        {-1, 0, 86 + 200 + 1000 + 500},
        {0, 3, 10 + 60 + 1000 + 500},
        {-1, 3, 10 + 60 + 1000 + 500},
        {-2, 0, 500},
        {-2, 3, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bar " << c.bar << " opponent anchors " << c.oppAnchors);
        SetUp();
        featMyTrappedBefore = 3;
        featMyTrapped = 2;
        featMyCheckersOutsideHomeBefore = 10;
        featShots = 14;
        minShots = 11;
        minShotsReleasing = 5;
        myEscapeChance = 50;
        myBackOutsideBefore = 10;
        oppPrimeLength = 5;
        oppPrimeLow = 3;
        oppPrimeHigh = 7;
        both(8, -1);
        point(7, -1, 0);
        oppBackBefore = 20;
        featOppTrappedBefore = 1;
        both(25, c.bar);
        featOppAnchors = static_cast<word>(c.oppAnchors);
        EXPECT_EQ(runBlock(), c.expected);
    }
}

// ---------------------------------------------------------------------------
// The new point 7
// ---------------------------------------------------------------------------

// Point 7 made with two anchors kept: the whole term so far is halved (ties to
// even), then the bonus 200 and 50 are added. One anchor kept: 1000 + 50, no
// halving.
TEST_F(BackEscapeTrappedTest, TwoAnchorsKeptHalveTheWholeTerm) {
    struct Case {
        int start, anchors, expected;
    };
    const Case cases[] = {
        {5, 2, 2 + 250},       {7, 2, 4 + 250},       {-5, 2, -2 + 250},   {-7, 2, -4 + 250},
        {1001, 2, 500 + 250},  {1003, 2, 502 + 250},  {5, 1, 5 + 1050},    {1001, 1, 1001 + 1050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << " anchors " << c.anchors);
        SetUp();
        point(7, 0, 2);
        featOppBackOutfield = 15;
        featMyAnchors = static_cast<word>(c.anchors);
        featMyAnchorsBefore = 2;
        featMyBack = 2;
        myBackBefore = 1;
        myEscapeChance = 50;
        oppBackBefore = 15;
        myPrimeLowBefore = 19;
        myPrimeLow = 19;
        featOppBack = 20;
        featMyTrappedBefore = 3;
        featMyTrapped = 2;
        backescape::SecondBranchLocals L;
        scoreTerm6 = c.start;
        backescape::pointSevenMade(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// The bonus amount with a poor escape: 300 + 100 per opponent outer point,
// halved when the opponent has a checker on his bar at the start; with two or
// more freed and point 12 empty, 350 - 50 x the checkers on point 7 more.
TEST_F(BackEscapeTrappedTest, PointSevenBonusHalvedWithOpponentOnBar) {
    struct Case {
        int b7, oppBack, trappedBefore, expected;
    };
    const Case cases[] = {
        {0, 24, 3, 400 + 50},
        {0, 25, 3, 200 + 50},
        {1, 25, 3, 100 + 50},  // only the 200
        {0, 25, 4, 200 + 250 + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "B7 " << c.b7 << " oppBack " << c.oppBack << " trapped before "
                                          << c.trappedBefore);
        SetUp();
        point(7, c.b7, 2);
        featOppBackOutfield = 15;
        featOppPointsInOppOuter = 1;
        maxMyBack = 3;
        myEscapeChance = 30;
        raceLead = 5;
        minShots = 5;
        oppBackBefore = static_cast<word>(c.oppBack);
        featOppBack = 25;
        featMyTrappedBefore = static_cast<word>(c.trappedBefore);
        featMyTrapped = 2;
        backescape::SecondBranchLocals L;
        scoreTerm6 = 0;
        backescape::pointSevenMade(L);
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// Small doublets and two opponent checkers on his bar.
TEST_F(BackEscapeTrappedTest, PointSevenDoubletsAndOpponentOnBar) {
    auto run = [](int start) {
        backescape::SecondBranchLocals L;
        scoreTerm6 = start;
        backescape::pointSevenMade(L);
        return static_cast<int>(scoreTerm6);
    };
    point(7, 0, 2);
    featOppBackOutfield = 15;
    myEscapeChance = 50;
    // A doublet with nothing of the opponent's on 7..12: the term is raised to
    // 200, never lowered.
    die1 = die2 = 2;
    EXPECT_EQ(run(-300), 200);
    EXPECT_EQ(run(150), 200);
    EXPECT_EQ(run(500), 500);
    oppBlockersAheadBefore = 2;
    EXPECT_EQ(run(-300), -300);
    // An opponent blot on 7..12: the bonus is -50 for the small doublet,
    // 100 with the opponent's rearmost checker below 19, and the 50.
    featOppBlotsInOppOuter = 1;
    EXPECT_EQ(run(-300), -300 + 100 - 50 + 50);
    // Not a doublet: two opponent checkers on his bar make the bonus -50;
    // with one the amount rules run and leave it 0.
    featOppBlotsInOppOuter = 0;
    die1 = 1;
    workBoard[25] = -2;
    EXPECT_EQ(run(0), 100 - 50 + 50);
    workBoard[25] = -1;
    EXPECT_EQ(run(0), 100 + 50);
}

// ---------------------------------------------------------------------------
// The opening rules and one trapped checker left
// ---------------------------------------------------------------------------

// Some candidate gets past the run: the shot rule and the anchor rules are
// exclusive; the anchor rules can lose 3200 together.
TEST_F(BackEscapeTrappedTest, OneLeftShotRuleOrAnchorRules) {
    struct Case {
        int shots, blockers, expected;
    };
    const Case cases[] = {
        // 100 - 11 for the checker freed, then 200 off for 11 more shots than
        // the safest release.
        {11, 4, 89 - 200},
        // 90, 200 off with anchors and trapped checkers three, 20 when every full
        // release leaves many shots, 3000 off with four opponent blockers.
        {10, 4, 90 - 200 + 20 - 3000},
        {10, 3, 90 - 200 + 20},
        // 100 - 12 for the one checker freed.
        {12, 4, 88 - 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shots " << c.shots << " blockers " << c.blockers);
        SetUp();
        featMyTrappedBefore = 2;
        featMyTrapped = 1;
        maxMyBack = 5;
        oppPrimeLow = 3;
        oppPrimeHigh = 7;
        myEnterChance = 56;
        featOppBack = 20;
        featMyAnchorsBefore = 1;
        minShotsReleasing = 0;
        featShots = static_cast<word>(c.shots);
        oppBlockersAheadBefore = static_cast<word>(c.blockers);
        scoreTerm6 = 0;
        backescape::releaseOpeningAndOneTrapped();
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// No candidate gets past and none holds an anchor: 200 lost per point of the
// mover's run given up.
TEST_F(BackEscapeTrappedTest, OneLeftRunGivenUp) {
    featMyTrappedBefore = 2;
    featMyTrapped = 1;
    featShots = 5;
    oppPrimeLow = 3;
    myEscapeChance = 40;
    myPrimeLengthBefore = 5;
    myPrimeLength = 5;
    scoreTerm6 = 0;
    backescape::releaseOpeningAndOneTrapped();
    EXPECT_EQ(scoreTerm6, 95);
    myPrimeLength = 3;
    scoreTerm6 = 0;
    backescape::releaseOpeningAndOneTrapped();
    EXPECT_EQ(scoreTerm6, 95 - 400);
    // Two left trapped: only the opening rule.
    featMyTrappedBefore = 3;
    featMyTrapped = 2;
    scoreTerm6 = 0;
    backescape::releaseOpeningAndOneTrapped();
    EXPECT_EQ(scoreTerm6, 95);
}

// ---------------------------------------------------------------------------
// Release rules by shot count
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTrappedTest, ReleaseByShotCountBothTables) {
    struct Case {
        const char* what;
        int shots, minShotsAll, enter, bar0, hitFlag, outsideBefore, w25, b12, expected;
    };
    const Case cases[] = {
        // At most 10 shots: nothing fires; 1500 when some play hits in the
        // opponent's home board only; 100 per opponent checker on his bar with
        // few other checkers outside; nothing at all with 3 on point 12.
        {"10 shots", 10, 5, 100, 0, 0, 10, 0, 0, 0},
        {"10 shots, home hit elsewhere", 10, 5, 100, 0, 1, 10, 0, 0, 1500},
        {"10 shots, two on the bar", 10, 5, 100, 0, 0, 4, -2, 0, 200},
        {"10 shots, point 12 stacked", 10, 5, 100, 0, 1, 4, -2, 3, 0},
        // More than 10: 5 off per shot when a safer play exists.
        {"11 shots", 11, 5, 100, 0, 0, 10, 0, 0, -55},
        {"14 shots", 14, 5, 100, 0, 0, 10, 0, 0, -70},
        // No safer play: 200 for a shot count near the safest.
        {"14 shots, none safer", 14, 11, 100, 0, 0, 10, 0, 0, 200},
        // A poor entry with a checker on the bar and both entry points open.
        {"14 shots, on the bar", 14, 5, 56, 1, 0, 10, 0, 0, 200 - 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        featMyTrappedBefore = 3;
        featMyTrapped = 2;
        minShotsReleasing = 5;
        oppBackBefore = 20;
        featShots = static_cast<word>(c.shots);
        minShots = static_cast<word>(c.minShotsAll);
        myEnterChance = static_cast<word>(c.enter);
        both(0, c.bar0);
        oppHomeHitFlag = static_cast<word>(c.hitFlag);
        featMyCheckersOutsideHomeBefore = static_cast<word>(c.outsideBefore);
        workBoard[25] = static_cast<word>(c.w25);
        both(12, c.b12);
        scoreTerm6 = 0;
        backescape::releaseByShotCount();
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Release rules by outcome
// ---------------------------------------------------------------------------

class ReleaseByOutcomeTest : public BackEscapeTrappedTest {
protected:
    void SetUp() override {
        BackEscapeTrappedTest::SetUp();
        featMyTrappedBefore = 3;
        featMyTrapped = 2;
        featMyCheckersOutsideHomeBefore = 10;
        featOppBack = 20;
        minShotsReleasing = 5;
        myBackOutsideBefore = 13;
        featShots = 5;
        featMyBackPastPrime = 9;
        die1 = 3;
        die2 = 4;
        // Every outcome goes on to the common rules, where an opponent stack on
        // 13 adds 5 x (9 - 7).
        workBoard[13] = -3;
    }
    static int run(backescape::SecondBranchLocals& L) {
        scoreTerm6 = 0;
        backescape::releaseByOutcome(L);
        return scoreTerm6;
    }
    static int run() {
        backescape::SecondBranchLocals L;
        return run(L);
    }
};

// One checker freed with a blot on 7..12: the checker on the point from which
// one checker reaches the rearmost past the run with both dice.
TEST_F(ReleaseByOutcomeTest, OneFreedWithOuterBlotReadsTheOriginPoint) {
    featMyBlotsInOppOuter = 1;
    featMyAnchors = 1;
    both(2, 1);
    backescape::SecondBranchLocals L;
    EXPECT_EQ(run(L), 6 * 9 + 10);
    EXPECT_EQ(L.originPoint, 2);
    EXPECT_EQ(&L.originPoint, &L.point7Bonus);
    // The outcome is taken even when the candidate also makes point 12.
    point(12, 1, 2);
    EXPECT_EQ(run(), 6 * 9 + 10);
    both(12, 0);
    // Nobody on point 2, or a 1 among the dice: nothing.
    both(2, 0);
    EXPECT_EQ(run(), 10);
    both(2, 1);
    die1 = 1;
    die2 = 6;
    EXPECT_EQ(run(), 10);
    // The point falls below the board: it is not read.
    die1 = 3;
    die2 = 4;
    featMyBackPastPrime = 6;
    EXPECT_EQ(run(L), -5);
    EXPECT_EQ(L.originPoint, -1);
}

TEST_F(ReleaseByOutcomeTest, PointTwelveMadeOrStrengthened) {
    point(12, 1, 2);
    EXPECT_EQ(run(), 100 + 10);
    // A doublet played in full with the mover's run low.
    diceToPlay = 4;
    EXPECT_EQ(run(), 10);
    // An opponent blot on 12 at the start, hit: 100 + 100.
    diceToPlay = 2;
    point(12, -1, 2);
    EXPECT_EQ(run(), 200 + 10);
}

// Two freed with few shots: the race lead itself; with 11 shots the fourth
// outcome instead, which finds nothing here.
TEST_F(ReleaseByOutcomeTest, SeveralFreedAddTheRaceLead) {
    featMyTrappedBefore = 4;
    raceLead = -7;
    oppBackOutsideBefore = 13;
    oppPrimeHigh = 6;
    EXPECT_EQ(run(), -7 + 10);
    featShots = 11;
    EXPECT_EQ(run(), 10);
}

// No blot on 7..12 (the fourth outcome), with the outside checker low.
TEST_F(ReleaseByOutcomeTest, NoOuterBlot) {
    featMyTrappedBefore = 4;
    featShots = 11;
    raceLead = -7;
    oppBackOutsideBefore = 13;
    oppPrimeHigh = 6;
    myBackOutsideBefore = 8;
    featMyBackPastPrime = 8;
    // The lone outside checker joined by the rearmost: 150.
    point(8, 1, 2);
    EXPECT_EQ(run(), 150);
    // Nothing there: an outfield point made 200 and 30 per possible hit.
    point(8, 0, 0);
    featOutfieldPointsGained = 1;
    maxHitsOutsideHome = 1;
    EXPECT_EQ(run(), 200 + 30);
}

// A blot on 7..12 and none of the first three outcomes: straight to the rules
// for every outcome.
TEST_F(ReleaseByOutcomeTest, NoOutcomeGoesToTheCommonRules) {
    featMyBlotsInOppOuter = 1;
    both(25, -1);
    EXPECT_EQ(run(), 10);
}

// ---------------------------------------------------------------------------
// The other arm and the five-point run
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTrappedTest, OtherReleaseArm) {
    featMyTrappedBefore = 3;
    featMyTrapped = 2;
    featShots = 5;
    oppPrimeHigh = 6;
    workBoard[25] = -2;
    featOppBlotsInOppOuterBefore = 1;
    // 100 + 50 for the checker freed, 100 lost per opponent checker on his bar,
    // 400 per opponent outer blot gone, 10 always.
    scoreTerm6 = 0;
    backescape::otherReleaseArm();
    EXPECT_EQ(scoreTerm6, 150 - 200 + 400 + 10);
    featShots = 11;
    scoreTerm6 = 0;
    backescape::otherReleaseArm();
    EXPECT_EQ(scoreTerm6, 10);
}

// A five-point run on 4..8 above a rearmost checker on 1 with an anchor: the
// dice that jump it with both together, else many trapped.
TEST_F(BackEscapeTrappedTest, FivePointRunJumpedByBothDice) {
    struct Case {
        int d1, d2, expected;
    };
    const Case cases[] = {
        {2, 2, 3000},  // 4 > 3 but 8 < 5 fails: 1000 + 1000 x 2 freed
        {3, 3, 3000},  // 4 > 4 fails
        {1, 5, 3000},
        // 1500 with the outside checkers far, 1000 + 1000 with one anchor and
        // the point below the run kept, 300 with fewer than 20 shots.
        {2, 6, 1500 + 2000 + 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dice " << c.d1 << "-" << c.d2);
        SetUp();
        oppPrimeLength = 5;
        oppPrimeLow = 4;
        oppPrimeHigh = 8;
        myBackBefore = 1;
        featMyAnchorsBefore = 1;
        featMyTrappedBefore = 4;
        featMyTrapped = 2;
        featMyCheckersOutsideHomeBefore = 10;
        oppBackOutsideBefore = 10;
        oppBackBefore = 20;
        featShots = 5;
        die1 = static_cast<word>(c.d1);
        die2 = static_cast<word>(c.d2);
        scoreTerm6 = 0;
        backescape::fivePointRunAndBarRules();
        EXPECT_EQ(scoreTerm6, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Random contact positions: every board read stays on the board
// ---------------------------------------------------------------------------

TEST_F(BackEscapeTrappedTest, RandomContactPositionsStayOnTheBoard) {
    std::mt19937 rng(33);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int unchanged = 0, allFreed = 0, groupSkipped = 0, mainArm = 0, otherArm = 0, oneLeft = 0, pointSeven = 0;
    for (int iter = 0; iter < 30000; ++iter) {
        fx::ResetEngine();
        if (iter % 3 == 0) {
            fx::RandomPosition(rng, board);
        } else {
            fx::RunPosition(rng, board);
        }
        // Now and then two more opponent checkers on his bar.
        if (iter % 5 == 0) {
            for (int k = 0; k < 2; ++k) {
                int p = 24;
                while (p > 0 && board[p] >= 0) --p;
                if (p == 0) break;
                board[p] = static_cast<word>(board[p] + 1);
                board[25] = static_cast<word>(board[25] - 1);
            }
        }
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        moveStep1[0] = 0;
        AnalysePosition();
        if (!(myBackBefore < oppBackBefore && myBackBefore <= 18)) continue;  // contact only

        int a = pick(1, 6);
        int b = pick(1, 6);
        die1 = static_cast<word>(std::min(a, b));
        die2 = static_cast<word>(std::max(a, b));
        diceToPlay = static_cast<word>(die1 == die2 ? 4 : 2);
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        fx::PlayRandomCandidate(rng, die1, die2);
        AnalyseCandidate();

        // Turn-wide words around the candidate's own values.
        if (pick(0, 1)) featShots = static_cast<word>(pick(0, 36));
        minShots = static_cast<word>(pick(0, featShots));
        maxHits = static_cast<word>(pick(0, 1) ? featHits : std::max<int>(featHits, pick(0, 2)));
        maxHitsOutsideHome = static_cast<word>(pick(0, maxHits));
        maxMyBack = static_cast<word>(pick(0, 1) ? featMyBack : pick(featMyBack, std::max<int>(featMyBack, 24)));
        maxPrimeLength = static_cast<word>(std::max<int>(myPrimeLength, pick(0, 6)));
        maxMyAnchors = static_cast<word>(std::max<int>(featMyAnchors, pick(0, 3)));
        maxHomePointsGained = static_cast<word>(std::max<int>(featHomePointsGained, pick(-1, 2)));
        maxPointValueGain = static_cast<word>(std::max<int>(featPointValueGain, pick(-1, 40)));
        maxBlitzBuilders = static_cast<word>(std::max<int>(featBlitzBuilders, pick(0, 12)));
        maxRaisedPrimeHigh = static_cast<word>(pick(0, 1) ? 0 : pick(19, 24));
        maxRaisedPrimeLength = static_cast<word>(pick(0, 6));
        maxTrappedReleased = static_cast<word>(pick(0, 1) ? 0 : pick(0, featMyTrappedBefore));
        maxHomeGainWithHomeHit = static_cast<word>(pick(0, 2));
        hitTrapsFlag = static_cast<word>(pick(0, 1));
        oppHomeHitFlag = static_cast<word>(pick(0, 1));
        minShotsHitOne = static_cast<word>(pick(0, 36));
        minShotsTrapping = static_cast<word>(pick(0, 36));
        minShotsReleasing = static_cast<word>(pick(0, 36));
        minShotsAllReleased = static_cast<word>(pick(0, 36));
        minShotsBestHomeGain = static_cast<word>(pick(0, 36));
        minShotsLongestPrime = static_cast<word>(pick(0, 36));
        minMyBlotsInOppHomeHolding = static_cast<word>(pick(0, 3));
        raceLead = static_cast<word>(pick(0, 1) ? featRaceLead : pick(-40, 40));

        backescape::SecondBranchLocals L;
        scoreTerm6 = pick(-2000, 2000);
        backescape::trappedCountChange(L);
        if (featMyTrapped == featMyTrappedBefore) {
            ++unchanged;
        } else if (featMyTrapped == 0) {
            ++allFreed;
        } else {
            if (W(7) > 1 && B(7) < 2) ++pointSeven;
            const backescape::ReleaseArm arm = backescape::releaseGroupArm();
            if (arm == backescape::ReleaseArm::NotRun) ++groupSkipped;
            if (arm == backescape::ReleaseArm::Main) ++mainArm;
            if (arm == backescape::ReleaseArm::Other) ++otherArm;
            if (arm == backescape::ReleaseArm::Main && featMyTrapped == 1) ++oneLeft;
        }
    }
    EXPECT_GT(unchanged, 100);
    EXPECT_GT(allFreed, 100);
    EXPECT_GT(groupSkipped, 50);
    EXPECT_GT(mainArm, 100);
    EXPECT_GT(otherArm, 50);
    EXPECT_GT(oneLeft, 100);
    EXPECT_GT(pointSeven, 20);
}

}  // namespace
}  // namespace corvell
