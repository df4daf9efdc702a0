// The library's middle-game combiner, branch 1 (some candidate of the turn can
// hit): quiet candidates against the safest play, hitting candidates, and the
// changes to the back-escape, hitting and shot words.
#include <gtest/gtest.h>

#include "tests/libengine/combiner_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryCombinerHits : public CombinerWords {
protected:
    void SetUp() override {
        CombinerWords::SetUp();
        // A hit is possible in the turn; the mover's rear behind the opponent's run
        // keeps the turn out of branch 3 whatever his rear does.
        t::maxHits = 1;
        t::myBackBefore = 1;
        t::oppPrimeHigh = 3;
        t::oppPrimeLow = 2;
        t::oppPrimeLength = 2;
        t::raceLead = -10;  // keeps the rules for a safe quiet play out
    }
};

// Opponent checkers behind the mover's start run, but none of the alternatives of
// branch 3 holding even when the mover's rear is past the opponent's run.
void CheckersBehindTheRun() {
    t::oppBackBefore = 20;
    t::myPrimeHighBefore = 18;
    t::oppBackOutsideBefore = 5;
    t::myPrimeLowBefore = 19;
}

// The candidate hits a blot of his in the mover's home board while his rear is
// behind the mover's start run, in a turn where every play leaves 11 shots.
void HomeHitEveryPlayManyShots() {
    CheckersBehindTheRun();
    t::featHits = 1;
    t::oppBackBefore = 20;
    t::myPrimeHighBefore = 18;
    t::featOppBlotsInMyHomeBefore = 2;
    t::featOppBlotsInMyHome = 1;
    t::minShots = 11;
    t::featShots = 18;  // no bonus for the hit's shots
    t::minShotsHitOne = 18;
}

}  // namespace

TEST_F(LibraryCombinerHits, SumOfTheWordsAtTheEnd) {
    EXPECT_EQ(Combine(70, 30, 200, 15), 315);
    EXPECT_EQ(t::evalPath, 1);
}

TEST_F(LibraryCombinerHits, HomeHitGivingUpPointValueQuartersTheBackEscapeTerm) {
    HomeHitEveryPlayManyShots();
    t::featPointValueGain = -1;
    t::maxPointValueGain = 0;
    // A quarter, rounded half to even: 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
    const int cases[][2] = {{6, 2}, {10, 2}, {14, 4}, {7, 2}, {2, 0}, {-6, -2}, {-10, -2}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Combine(0, 0, 0, c[0]), c[1]) << c[0];
        EXPECT_EQ(t::scoreTerm6, c[1]) << c[0];
    }
    // Point value kept as well as any play: the term stays whole.
    t::featPointValueGain = 0;
    EXPECT_EQ(Combine(0, 0, 0, 14), 14);
    // A hit outside the home board: whole as well.
    t::featPointValueGain = -1;
    t::featOppBlotsInMyHome = 2;
    EXPECT_EQ(Combine(0, 0, 0, 14), 14);
}

TEST_F(LibraryCombinerHits, TrappedMoverDoublesBackEscapeAndVetoesAHomeHit) {
    t::featMyTrappedBefore = 5;
    t::oppBackBefore = 20;
    t::myPrimeHighBefore = 20;  // his rear not behind the run: the hit rules add nothing
    t::minShotsReleasing = 36;
    EXPECT_EQ(Combine(0, 0, 0, 501), 1002);
    EXPECT_EQ(Combine(0, 0, 0, 500), 500);
    // A home-board hit that gains no home point while two of his are trapped.
    t::featHits = 1;
    t::featOppBlotsInMyHomeBefore = 1;
    t::featOppTrappedBefore = 2;
    EXPECT_EQ(Combine(800, 20, 0, 600), -2000 - 999 + 20 + 1200);
    EXPECT_EQ(t::scoreTerm2, -999);
    t::featHomePointsGained = 1;
    EXPECT_EQ(Combine(800, 20, 0, 600), 800 + 20 + 1200);
    // With a back-escape term of 500 or less neither happens.
    t::featHomePointsGained = 0;
    EXPECT_EQ(Combine(800, 20, 0, 500), 800 + 20 + 500);
}

TEST_F(LibraryCombinerHits, QuietPlayAgainstASaferPlay) {
    t::minShots = 4;
    struct Case {
        int shots, escape;
        int delta;
    };
    const Case cases[] = {
        {11, 0, -510},   // more than 10 shots
        {20, 0, -1010},  // more than 19
        {21, 29, -2010}, // more than 20 with poor escape and the rear past his run
        {21, 30, -1010},
        {12, 43, -10},   // one hit in the turn, fewer than 20 shots, good escape
        {20, 43, -1010}, // 20 shots: the escape does not help
        {4, 0, -4},      // a few shots: their number
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        t::featShots = c.shots;
        t::myEscapeChance = c.escape;
        t::myBackBefore = c.escape == 29 ? 4 : 1;  // above his run's top on 3
        EXPECT_EQ(Combine(0, 0, 0, 0), c.delta) << c.shots << " " << c.escape;
    }
    // Blots in his outfield far above the fewest shots.
    t::myBackBefore = 1;
    t::myEscapeChance = 0;
    t::featShots = 15;
    t::featMyBlotsInOppOuter = 2;
    t::featOppBackOutfield = 13;
    EXPECT_EQ(Combine(0, 0, 0, 0), -510 - 500);
    // Two hits possible: the one-hit exemptions do not apply.
    t::featMyBlotsInOppOuter = 0;
    t::featShots = 12;
    t::myEnterChance = 89;
    EXPECT_EQ(Combine(0, 0, 0, 0), -10);
    t::maxHits = 2;
    EXPECT_EQ(Combine(0, 0, 0, 0), -510);
}

TEST_F(LibraryCombinerHits, SafeQuietPlay) {
    // No shot, not trailing by 10: the rear point made at the start of the run and
    // the rear advanced.
    Board b{};
    b[1] = 2;
    Board w{};
    w[13] = 2;
    SetBefore(b);
    SetAfter(w);
    t::raceLead = -9;
    t::minShots = 0;
    t::featMyBack = 13;
    t::myPrimeLow = 13;
    // 500, then 2 - 2 + 13 - 1.
    EXPECT_EQ(Combine(0, 0, 0, 0), 512);
    // Rear above 12 and below the run, the highest of the turn.
    t::myPrimeLow = 14;
    t::maxMyBack = 13;
    EXPECT_EQ(Combine(0, 0, 0, 0), 512);
    t::maxMyBack = 14;
    EXPECT_EQ(Combine(0, 0, 0, 0), 12);
    // His long run and every play losing a home point, this one no more than any.
    t::raceLead = -10;
    t::oppPrimeLength = 5;
    t::featHomePointsGained = -1;
    t::maxHomePointsGained = -1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 2000);
}

TEST_F(LibraryCombinerHits, QuietPlayWhenEveryPlayLeavesManyShots) {
    // Every play leaves 11 or more: more than 24 loses 2000 (and 100 while some play
    // leaves fewer than 20) against a play with 19; 3000 more when it also gives up
    // the mid-point.
    t::minShots = 15;
    t::featShots = 19;
    const int nineteen = Combine(0, 0, 0, 0);
    t::featShots = 25;
    EXPECT_EQ(Combine(0, 0, 0, 0), nineteen - 2100);
    t::board[12] = 2;
    t::workBoard[12] = 1;
    EXPECT_EQ(Combine(0, 0, 0, 0), nineteen - 5100);
    // The fewest shots with point value gained and poor escape.
    t::board[12] = 0;
    t::workBoard[12] = 0;
    t::featShots = 15;
    t::featPointValueGain = 1;
    t::maxPointValueGain = 1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 100);
    // A shorter run while the best home gain could be safe.
    t::minShotsBestHomeGain = 10;
    t::myPrimeLengthBefore = 2;
    t::myPrimeLength = 1;
    t::maxPrimeLength = 1;
    t::featHomePointsGained = 0;
    EXPECT_EQ(Combine(0, 0, 0, 0), 100 - 2000);
}

TEST_F(LibraryCombinerHits, QuietPlayHomeBoard) {
    t::featHomePointsGained = -1;
    EXPECT_EQ(Combine(0, 0, 0, 0), -500);
    t::maxHomePointsGained = -1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
    // Easing his escape while a hit outside the home board traps nothing.
    t::maxHitsOutsideHome = 1;
    t::myEnterChance = 31;
    t::oppEscapeChance = 20;
    t::oppEscapeChanceBefore = 19;
    EXPECT_EQ(Combine(0, 0, 0, 0), -1000);
    t::hitTrapsFlag = 1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
    // The best structure with his checker on the bar.
    t::workBoard[25] = -1;
    t::maxScoreTerm5 = 40;
    EXPECT_EQ(Combine(0, 0, 40, 0), 50);
}

TEST_F(LibraryCombinerHits, HitLeavingManyShotsAgainstASaferPlay) {
    t::featHits = 1;
    t::oppBackBefore = 20;
    t::myPrimeHighBefore = 18;
    t::minShots = 5;
    t::featShots = 12;
    t::minShotsHitOne = 8;
    t::minShotsLongestPrime = 5;
    EXPECT_EQ(Combine(0, 0, 0, 0), -505);
    t::featShots = 20;
    EXPECT_EQ(Combine(0, 0, 0, 0), -1005);
    // The safest one-hit play: no penalty, unless one of his was on the bar at the
    // start.
    t::minShotsHitOne = 20;
    EXPECT_EQ(Combine(0, 0, 0, 0), -5);
    t::board[25] = -1;
    EXPECT_EQ(Combine(0, 0, 0, 0), -1005);
    // Both the hit and the structure valued highly.
    EXPECT_EQ(Combine(1000, 0, 1000, 0), 2000 - 5);
}

TEST_F(LibraryCombinerHits, SafestHitWithTheBestHomeGain) {
    t::featHits = 1;
    t::oppBackBefore = 20;
    t::myPrimeHighBefore = 18;
    t::minShots = 3;
    t::minShotsBestHomeGain = 3;
    t::featShots = 3;
    EXPECT_EQ(Combine(0, 0, 0, 0), 2000);
    t::maxHits = 2;
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
}

TEST_F(LibraryCombinerHits, HitReplacesTheShotWordAgainstHisRun) {
    t::featHits = 1;
    CheckersBehindTheRun();
    t::myBackBefore = 4;  // past his run to 3
    t::oppPrimeLength = 3;
    t::minShots = 12;
    t::featShots = 20;
    t::minShotsHitOne = 20;
    // 3 x (36 - 20 - 12).
    EXPECT_EQ(Combine(0, 16, 0, 0), 12);
    EXPECT_EQ(t::scoreTerm3, 12);
    t::oppPrimeLength = 2;
    EXPECT_EQ(Combine(0, 16, 0, 0), 16);
}

TEST_F(LibraryCombinerHits, HitWhenEveryPlayLeavesManyShots) {
    HomeHitEveryPlayManyShots();
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
    t::featShots = 17;
    EXPECT_EQ(Combine(0, 0, 0, 0), 100);
    t::featOppTrapped = 1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 600);
    // Past his run with a home hit and not trailing by 10.
    t::myBackBefore = 4;
    t::raceLead = -9;
    EXPECT_EQ(Combine(0, 0, 0, 0), 100);
}

TEST_F(LibraryCombinerHits, HitWithNoCheckersBehindTheRun) {
    t::featHits = 1;
    t::oppBackBefore = 18;
    t::myPrimeHighBefore = 18;
    t::minShotsReleasing = 36;
    t::featEffectiveRaceLeadBefore = -25;
    EXPECT_EQ(Combine(1000, 0, 0, 0), 1000 + 2000);
    EXPECT_EQ(Combine(999, 0, 0, 0), 999);
    // The safest releasing play with poor escape, no worse than his.
    t::minShotsReleasing = 7;
    t::featShots = 7;
    t::myEscapeChance = 29;
    t::oppEscapeChance = 29;
    EXPECT_EQ(Combine(0, 0, 0, 0), 5000);
    t::oppEscapeChance = 30;
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
}
