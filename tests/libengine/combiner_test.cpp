// The library's middle-game combiner on its own words: which branch a candidate
// lands in, and branches 6 (trailing, past the runs), 5 (leading, safe and close)
// and 4 (escaping as likely as entering).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/libengine/combiner_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryCombiner : public CombinerWords {};

// Words that put a turn into branch 4 (escaping as likely as entering, and
// entering easier than for the opponent) unless an earlier branch takes it.
void EscapeEqualsEntry() {
    t::myEscapeChance = 97;
    t::myEnterChance = 97;
    t::oppEnterChance = 56;
}

// Both sides past each other's runs and no hit possible.
void PastBothRuns() {
    t::oppBackBefore = 10;
    t::myPrimeLowBefore = 19;
    t::myBackBefore = 8;
    t::oppPrimeHigh = 6;
    t::maxHits = 0;
}

// Rear past the opponent's run, his checkers behind the mover's run, and none of
// the alternatives of the branch-3 test holding.
void BranchThreeBase() {
    t::oppBackBefore = 20;
    t::myPrimeHighBefore = 19;
    t::myBackBefore = 8;
    t::oppPrimeHigh = 6;
    t::oppBackOutsideBefore = 10;
    t::oppPrimeLength = 2;
    t::maxMyBack = 9;
    t::myPrimeLowBefore = 15;
}

}  // namespace

TEST_F(LibraryCombiner, BranchChosenInOrder) {
    struct Case {
        std::string what;
        std::function<void()> set;
        int path;
    };
    const std::vector<Case> cases = {
        {"nothing special, no hit in the turn", [] {}, 2},
        {"nothing special, a hit in the turn", [] { t::maxHits = 1; }, 1},
        {"trailing by 13 past both runs, ahead of branches 4 and 3",
         [] {
             EscapeEqualsEntry();
             PastBothRuns();
             t::myPrimeHighBefore = 5;
             t::raceLead = -13;
         },
         6},
        {"trailing by 13 on the effective count only",
         [] {
             PastBothRuns();
             t::featEffectiveRaceLeadBefore = -13;
         },
         6},
        {"trailing by 12 is not enough",
         [] {
             EscapeEqualsEntry();
             PastBothRuns();
             t::raceLead = -12;
             t::featEffectiveRaceLeadBefore = -12;
         },
         4},
        {"trailing past both runs, but a hit in the turn",
         [] {
             EscapeEqualsEntry();
             PastBothRuns();
             t::raceLead = -20;
             t::maxHits = 1;
         },
         4},
        {"leading, safe and close, ahead of branch 4",
         [] {
             EscapeEqualsEntry();
             PastBothRuns();
             t::featOppBack = 10;
             t::featMyBack = 5;
             t::raceLead = 5;
         },
         5},
        {"leading and close, but this candidate leaves a shot",
         [] {
             EscapeEqualsEntry();
             PastBothRuns();
             t::featOppBack = 10;
             t::featMyBack = 5;
             t::raceLead = 5;
             t::featShots = 1;
         },
         4},
        {"leading and safe, but six points behind the opponent's rear",
         [] {
             PastBothRuns();
             t::myPrimeHighBefore = 18;  // his rear not behind the mover's run: not branch 3
             t::featOppBack = 11;
             t::featMyBack = 5;
             t::raceLead = 5;
         },
         2},
        {"escape equals an entry above 60 that is not above the opponent's",
         [] {
             t::myEscapeChance = 75;
             t::myEnterChance = 75;
             t::oppEnterChance = 89;
         },
         4},
        {"escape equals an entry of 56 that is not above the opponent's",
         [] {
             t::myEscapeChance = 56;
             t::myEnterChance = 56;
             t::oppEnterChance = 75;
         },
         2},
        {"escape above entry", [] {
             t::myEscapeChance = 98;
             t::myEnterChance = 97;
         },
         2},
        {"rear past the run, but no alternative holds", BranchThreeBase, 2},
        {"rear above the opponent's outfield checker",
         [] {
             BranchThreeBase();
             t::oppBackOutsideBefore = 7;
         },
         3},
        {"rear in the mover's outfield",
         [] {
             BranchThreeBase();
             t::myBackBefore = 13;
             t::oppBackOutsideBefore = 14;
         },
         3},
        {"opponent's run of six",
         [] {
             BranchThreeBase();
             t::oppPrimeLength = 6;
         },
         3},
        {"some play reaches the mover's start run",
         [] {
             BranchThreeBase();
             t::maxMyBack = 15;
         },
         3},
        {"this candidate well ahead and some play past his outfield checker",
         [] {
             BranchThreeBase();
             t::featEffectiveRaceLead = 21;
             t::maxMyBack = 11;
         },
         3},
        {"well ahead, but no play past his outfield checker",
         [] {
             BranchThreeBase();
             t::featEffectiveRaceLead = 21;
             t::maxMyBack = 10;
         },
         2},
        {"opponent checkers not behind the mover's run",
         [] {
             BranchThreeBase();
             t::myBackBefore = 13;
             t::myPrimeHighBefore = 20;
         },
         2},
    };
    for (const auto& c : cases) {
        SetUp();
        c.set();
        t::OldCombineContactScore();
        EXPECT_EQ(t::evalPath, c.path) << c.what;
    }
}

TEST_F(LibraryCombiner, ScoreTermFourNeverCounts) {
    t::maxHits = 1;  // branch 1: every word is summed
    t::raceLead = -10;
    t::scoreTerm4 = 5000;
    EXPECT_EQ(Combine(100, 20, 300, 40), 460);
    EXPECT_EQ(t::evalPath, 1);
}

// ---------------------------------------------------------------------------
// Branch 6
// ---------------------------------------------------------------------------

namespace {

// Trailing, past both runs: the opponent's rearmost checker on 12, the mover's
// points on 8 and 10 after the candidate.
void TrailingOnTwelve(int oppOnTwelve) {
    t::oppBackBefore = 12;
    t::myPrimeLowBefore = 19;
    t::myBackBefore = 8;
    t::oppPrimeHigh = 6;
    t::raceLead = -20;
    Board w{};
    w[8] = 2;
    w[10] = 2;
    w[12] = oppOnTwelve;
    CombinerWords::SetAfter(w);
    t::featMyBack = 8;
    t::featOppBack = 12;
}

}  // namespace

TEST_F(LibraryCombiner, TrailingScoresTheDistanceToTheOpponentsRear) {
    // 300 + 200 x 4 + 200 x 2 for the two points, + 100 x 4 with fewer than two blots.
    TrailingOnTwelve(-2);
    EXPECT_EQ(Combine(0, 36, 300, 0), 1900);
    EXPECT_EQ(t::evalPath, 6);
    // Three of his on 12: the walk stops at his last four points (10 is not scored).
    TrailingOnTwelve(-3);
    EXPECT_EQ(Combine(0, 36, 300, 0), 1500);
    // Two blots on the way: no reward for the rear checker's distance.
    TrailingOnTwelve(-2);
    t::workBoard[8] = 1;
    t::workBoard[10] = 1;
    EXPECT_EQ(Combine(0, 36, 300, 0), 1500);
    t::myPrimeLength = 6;
    EXPECT_EQ(Combine(0, 36, 300, 0), 1900);
}

TEST_F(LibraryCombiner, TrailingCandidateThatBreaksContactLoses10000) {
    TrailingOnTwelve(-2);
    const int keeps = Combine(0, 36, 300, 0);
    t::featOppBack = 7;  // his rearmost checker now below the mover's
    EXPECT_EQ(Combine(0, 36, 300, 0), keeps - 10000);
}

TEST_F(LibraryCombiner, TrailingRulesOnShotsAndEscape) {
    TrailingOnTwelve(-2);
    const int base = Combine(0, 36, 300, 0);
    t::featShots = 20;  // more than 19 shots; some play leaves fewer than 11, poor escape
    t::minShots = 5;
    EXPECT_EQ(Combine(0, 36, 300, 0), base - 4000);
    t::myEscapeChance = 50;
    t::myEnterChance = 75;
    EXPECT_EQ(Combine(0, 36, 300, 0), base - 2000);
    SetUp();
    TrailingOnTwelve(-2);
    t::myEscapeChance = 51;
    t::myEnterChance = 75;
    t::minMyBack = 8;  // the lowest rear of the turn, no home point lost
    EXPECT_EQ(Combine(0, 36, 300, 0), base + 500);
    t::featHomePointsGained = -1;
    EXPECT_EQ(Combine(0, 36, 300, 0), base);
    // A made rear point with the opponent's outfield checker more than five above.
    t::featHomePointsGained = 0;
    t::featOppBackOutfield = 14;
    EXPECT_EQ(Combine(0, 36, 300, 0), base + 1500);
}

TEST_F(LibraryCombiner, TrailingWalkSaturates) {
    // Fifteen blots on 1..15 against his rearmost checker on 23: the walk alone is
    // 200 x (22 + 21 + ... + 8) = 45000, which stays at the top of the range
    // instead of wrapping into a loss.
    t::oppBackBefore = 23;
    t::myPrimeLowBefore = 24;
    t::myBackBefore = 1;
    t::raceLead = -20;
    Board w{};
    for (int p = 1; p <= 15; ++p) w[p] = 1;
    w[23] = -2;
    SetAfter(w);
    t::featMyBack = 1;
    t::featOppBack = 23;
    EXPECT_EQ(Combine(0, 36, 100, 0), 32767);
    EXPECT_EQ(t::evalPath, 6);
    // Breaking the contact still costs its 10000 from there.
    t::featOppBack = 0;
    EXPECT_EQ(Combine(0, 36, 100, 0), 22767);
}

// ---------------------------------------------------------------------------
// Branch 5
// ---------------------------------------------------------------------------

namespace {

// Leading, safe and close: the mover moves his point from 8 to 10; the
// opponent's rearmost checkers stand on 14.
void LeadingPointMoved() {
    t::oppBackBefore = 14;
    t::myBackBefore = 8;
    t::oppPrimeHigh = 3;
    t::raceLead = 10;
    Board b{};
    b[8] = 2;
    b[14] = -2;
    Board w{};
    w[10] = 2;
    w[14] = -2;
    w[20] = 3;
    CombinerWords::SetBefore(b);
    CombinerWords::SetAfter(w);
    t::featMyBack = 10;
    t::featOppBack = 14;
    t::maxMyBack = 10;
    t::myHomeBlots = 1;
    t::featHomePointsGained = 1;
}

}  // namespace

TEST_F(LibraryCombiner, LeadingAdvancementWordAndItsRefinements) {
    // Advancement word: 200 for the two checkers that were on 8, 100 for the new
    // point on 10, -200 + 6 x 2 x 2 for the checkers on it: 124.
    LeadingPointMoved();
    t::bestTerm1 = 200;
    EXPECT_EQ(Combine(700, 36, 900, 50), 5124);
    EXPECT_EQ(t::evalPath, 5);
    EXPECT_EQ(t::scoreTerm1, 124);
    EXPECT_EQ(t::scoreTerm2, 0);  // the hitting term is dropped
    // Best on the word: a home blot +2; from 14 to 23 each checker counts 36 below
    // 19 and (24 - p) squared above (his two on 14 -72, three on 20 +48); a home
    // point gained +20.
    t::bestTerm1 = 124;
    EXPECT_EQ(Combine(700, 36, 900, 50), 5124 + 2 - 72 + 48 + 20);
    // A rear not the highest of the turn: no home-board walk.
    t::maxMyBack = 11;
    EXPECT_EQ(Combine(700, 36, 900, 50), 5124 + 2);
    // Within three points of his rearmost checker: the checkers added on 19 and
    // the structure term instead.
    t::featMyBack = 11;
    t::workBoard[19] = 2;
    EXPECT_EQ(Combine(700, 36, 900, 50), 5124 + 2 + 10 + 900);
}

TEST_F(LibraryCombiner, LeadingCheckersKeptInTheOutfield) {
    LeadingPointMoved();
    t::bestTerm1 = 124;
    t::maxMyBack = 11;  // no home-board walk
    const int base = Combine(700, 36, 900, 50);
    // Three checkers on 16 and 18 between his rear and 18: +1 per point, +3 in
    // scoreTerm2, + the run length.
    t::workBoard[16] = 1;
    t::workBoard[18] = 2;
    t::myPrimeLength = 4;
    EXPECT_EQ(Combine(700, 36, 900, 50), base + 2 + 3 + 4);
    EXPECT_EQ(t::scoreTerm2, 3);
}

// ---------------------------------------------------------------------------
// Branch 4
// ---------------------------------------------------------------------------

namespace {

// Escaping as likely as entering, far behind, and the candidate hits a blot in
// the home board on h.
void HomeHitFarBehind(int hits, int h) {
    EscapeEqualsEntry();
    t::myEnterChance = 75;
    t::myEscapeChance = 75;
    t::featEffectiveRaceLeadBefore = -15;
    t::featHits = hits;
    t::myPrimeHigh = 22;
    t::myPrimeHighBefore = 22;
    t::myPrimeLow = 20;
    t::myPrimeLowBefore = 20;
    t::featOppTrapped = 4;
    Board b{};
    b[h] = -1;
    Board w{};
    w[h] = 1;
    CombinerWords::SetBefore(b);
    CombinerWords::SetAfter(w);
}

}  // namespace

TEST_F(LibraryCombiner, EscapeAsEntryStartsFromTheTerms) {
    EscapeEqualsEntry();
    EXPECT_EQ(Combine(-50, 30, 200, 400), 180);
    EXPECT_EQ(t::evalPath, 4);
    t::myBackBefore = 7;  // the back-escape term counts from 7 up
    EXPECT_EQ(Combine(-50, 30, 200, 400), 580);
}

TEST_F(LibraryCombiner, EscapeAsEntryShotRules) {
    struct Case {
        int minShots, shots, raceLead, pointValueGain;
        bool longestRunAndAboveHisRun;
        int delta;
    };
    const Case cases[] = {
        {11, 11, 0, 0, true, 1000},    // every play leaves many shots, the longest run kept
        {11, 11, 0, 0, false, 0},
        {11, 22, 0, 0, false, -1000},  // more than 10 above the fewest
        {11, 21, 0, 0, false, 0},
        {5, 6, 0, -1, false, -1000},   // point value lost for more shots than needed
        {5, 5, 0, -1, false, 0},
        {5, 5, 8, 0, false, 1000},     // ahead by 8 with the fewest shots
        {5, 5, 7, 0, false, 0},
        {0, 0, 8, 0, false, 0},        // no shot in the turn: neither rule
    };
    for (const auto& c : cases) {
        SetUp();
        EscapeEqualsEntry();
        t::minShots = c.minShots;
        t::featShots = c.shots;
        t::raceLead = c.raceLead;
        t::featPointValueGain = c.pointValueGain;
        t::myPrimeLowBefore = 20;
        t::featMyBack = c.longestRunAndAboveHisRun ? 20 : 19;
        EXPECT_EQ(Combine(0, 0, 0, 0), c.delta) << c.minShots << " " << c.shots;
    }
    // His checker on the bar after a candidate with few shots: 5 per shot.
    SetUp();
    EscapeEqualsEntry();
    t::featOppBack = 25;
    t::featShots = 10;
    EXPECT_EQ(Combine(0, 0, 0, 0), 50);
}

TEST_F(LibraryCombiner, EscapeAsEntryValuedHit) {
    EscapeEqualsEntry();
    EXPECT_EQ(Combine(10, 0, 0, 0), 1010);
    t::featOppTrapped = 2;  // the hit traps a second checker of his
    EXPECT_EQ(Combine(10, 0, 0, 0), 5010);
    t::featOppTrappedBefore = 2;
    EXPECT_EQ(Combine(10, 0, 0, 0), 1010);
}

TEST_F(LibraryCombiner, EscapeAsEntryHomeHitFarBehind) {
    struct Case {
        int h, primeLow;
        bool trapsMore;
        int bonus;
    };
    const Case cases[] = {
        {21, 20, false, 5000},  // the run starts above 15
        {21, 15, false, 0},     // run from 15: not above 21 - 6
        {21, 15, true, 5000},   // but more of his checkers trapped
        {20, 15, false, 5000},  // a hit on 20: 15 is above 14
    };
    for (const auto& c : cases) {
        SetUp();
        HomeHitFarBehind(1, c.h);
        t::myPrimeLow = c.primeLow;
        t::featOppTrappedBefore = c.trapsMore ? 3 : 4;
        EXPECT_EQ(Combine(0, 0, 0, 0), c.bonus) << c.h << " " << c.primeLow;
    }
    // With the fewest shots of the one-hit plays: the blots he has in direct range
    // and the cover rolls are added.
    SetUp();
    HomeHitFarBehind(1, 21);
    t::featShots = 4;
    t::minShotsHitOne = 4;
    t::featOppBlotsInDirectRange = 2;
    t::featCoverRolls = 17;
    EXPECT_EQ(Combine(0, 0, 0, 0), 5019);
    // Some play hits outside the home board: no bonus.
    t::maxHitsOutsideHome = 1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
}

TEST_F(LibraryCombiner, EscapeAsEntryManyHitsSaturate) {
    // Four hits are worth 20000 on top of 5000 for the valued hit and 8030 for the
    // terms: 33030 stays at the top of the range, above a play with three hits
    // (28030), instead of wrapping to the bottom.
    HomeHitFarBehind(4, 21);
    EXPECT_EQ(Combine(5000, 30, 3000, 0), 32767);
    HomeHitFarBehind(3, 21);
    EXPECT_EQ(Combine(5000, 30, 3000, 0), 28030);
}

TEST_F(LibraryCombiner, EscapeAsEntryFarBehindWithGoodEscape) {
    EscapeEqualsEntry();
    t::featEffectiveRaceLeadBefore = -11;
    t::myBackBefore = 5;
    t::featOppBackOutfield = 4;
    t::featOppBack = 20;
    t::myPrimeHigh = 19;
    t::featShots = 6;
    t::featMyBlotsInOppOuter = 2;
    t::featMyBlotsInMyOuter = 1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 11);
    // His checker on the bar and a blot of his in the mover's home board: 50 per
    // shot per blot in the mover's outfield.
    t::workBoard[25] = -1;
    t::featOppBlotsInMyHome = 1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 311);
    t::featOppBack = 19;  // not above the mover's run
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
}
