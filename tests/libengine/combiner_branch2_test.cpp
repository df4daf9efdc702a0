// The library's middle-game combiner: the mid-point rules shared by branches 2
// and 1, and branch 2 (no candidate of the turn can hit).
#include <gtest/gtest.h>

#include <string>

#include "libengine/rules/combine.h"
#include "tests/libengine/combiner_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryCombinerNoHit : public CombinerWords {
protected:
    void SetUp() override {
        CombinerWords::SetUp();
        // The mover's start run reaches 24, so no opponent checker is behind it and
        // the turn is not one for branch 3.
        tessaron::myPrimeHighBefore = 24;
    }
};

// ---------------------------------------------------------------------------
// The mid-point rules
// ---------------------------------------------------------------------------

// Point 12 before and after the candidate, and a rear checker on 5 (a point).
void MidpointCase(int before, int after) {
    Board b{};
    b[12] = before;
    b[5] = 2;
    Board w{};
    w[12] = after;
    w[5] = 2;
    CombinerWords::SetBefore(b);
    CombinerWords::SetAfter(w);
    t::featMyBack = 5;
    t::oppPrimeLow = 3;
}

int Midpoint() {
    t::combine::MidpointRules();
    return t::scoreTerm1;
}

}  // namespace

TEST_F(LibraryCombinerNoHit, MidpointMade) {
    auto conditionsForAll = [] {
        t::minShots = 1;
        t::scoreTerm5 = 10;
        t::scoreTerm6 = 10;
        t::maxMyBack = 2;  // below his run's start on 3
        t::featOppBackOutfield = 13;
    };
    MidpointCase(1, 2);
    conditionsForAll();
    EXPECT_EQ(Midpoint(), 700);
    // The same words with point 12 not changed (held before and after): nothing.
    MidpointCase(2, 2);
    conditionsForAll();
    EXPECT_EQ(Midpoint(), 0);
    // Adding a checker to a point already held: not newly made.
    MidpointCase(2, 3);
    conditionsForAll();
    EXPECT_EQ(Midpoint(), 0);
    // His rear between 13 and 24 serves as well as his outfield checker above 12.
    MidpointCase(1, 2);
    conditionsForAll();
    t::featOppBackOutfield = 12;
    t::featOppBack = 24;
    EXPECT_EQ(Midpoint(), 700);
    t::featOppBack = 25;  // his checker on the bar does not
    EXPECT_EQ(Midpoint(), 200);
    // An anchor lost where entering is hard.
    t::featOppBack = 24;
    t::featMyAnchorsBefore = 1;
    t::myEnterChance = 31;
    EXPECT_EQ(Midpoint(), 200);
    t::myEnterChance = 56;
    EXPECT_EQ(Midpoint(), 700);
}

TEST_F(LibraryCombinerNoHit, MidpointGivenUp) {
    // Point 12 given up with a rear point on 5, his outfield checker on 15 and
    // his rear on 15 (not above the mover's run to 19).
    auto givenUp = [] {
        MidpointCase(2, 1);
        t::featOppBackOutfield = 15;
        t::featOppBack = 15;
        t::myPrimeHigh = 19;
    };
    givenUp();
    EXPECT_EQ(Midpoint(), -500);
    // A blot in his home board with the outfield rear not advanced; more than 10
    // shots without a home point gained.
    t::featMyBlotsInOppHome = 1;
    t::featShots = 11;
    EXPECT_EQ(Midpoint(), -2050);
    // His rear above the mover's run: the 500 depends on the home board and point
    // value, no longer on his rear being above 13.
    SetUp();
    givenUp();
    t::myPrimeHigh = 14;
    t::featMyHomePoints = 4;
    EXPECT_EQ(Midpoint(), -500);
    t::featMyHomePoints = 5;
    EXPECT_EQ(Midpoint(), 0);
    t::featMyHomePoints = 4;
    t::featPointValueGain = 1;
    t::myPrimeLength = 3;
    EXPECT_EQ(Midpoint(), 0);
    t::myPrimeLength = 2;
    EXPECT_EQ(Midpoint(), -500);

    struct Gate {
        std::string what;
        void (*set)();
        int expected;
    };
    const Gate gates[] = {
        {"rear on the mid-point", [] { t::featMyBack = 12; }, 0},
        {"two of his on the bar", [] { t::workBoard[25] = -2; }, 0},
        {"his outfield checker on 12", [] { t::featOppBackOutfield = 12; }, 0},
        {"his outfield checker on 19", [] { t::featOppBackOutfield = 19; }, 0},
        {"rear a blot at the start of his run",
         [] {
             t::workBoard[5] = 1;
             t::oppPrimeLow = 5;
         },
         0},
        {"rear a blot above his run's start", [] { t::workBoard[5] = 1; }, 0},
        {"rear a blot below his run",
         [] {
             t::workBoard[5] = 1;
             t::oppPrimeLow = 6;
         },
         -500},
        {"a hit with one outfield blot and the rear past his run",
         [] {
             t::featHits = 1;
             t::featMyBackPastPrime = 12;
             t::featMyBlotsInOppOuter = 1;
         },
         0},
        {"a hit with the rear behind 12",
         [] {
             t::featHits = 1;
             t::featMyBackPastPrime = 11;
         },
         -500},
        {"safe, no point value anywhere, every rear low and past his outfield",
         [] {
             t::featMyBackPastPrime = 16;
             t::maxMyBack = 2;
         },
         0},
        {"as before but leaving a shot",
         [] {
             t::featMyBackPastPrime = 16;
             t::maxMyBack = 2;
             t::featShots = 1;
         },
         -500},
    };
    for (const auto& g : gates) {
        SetUp();
        givenUp();
        g.set();
        EXPECT_EQ(Midpoint(), g.expected) << g.what;
    }
}

// ---------------------------------------------------------------------------
// Branch 2
// ---------------------------------------------------------------------------

TEST_F(LibraryCombinerNoHit, PlainSumWhenNothingApplies) {
    EXPECT_EQ(Combine(-40, 30, 200, 15), 205);
    EXPECT_EQ(t::evalPath, 2);
    t::featOutfieldPointsGained = -1;
    EXPECT_EQ(Combine(-40, 30, 200, 15), 204);
    // A rear blot above 6 gains the shots it saves against the safest play (here
    // it leaves 3 more).
    Board w{};
    w[9] = 1;
    SetAfter(w);
    t::featMyBack = 9;
    t::minShots = 2;
    t::featShots = 5;
    t::featOutfieldPointsGained = 0;
    t::featOppBackOutfield = 9;  // keeps the rear-past-his-outfield bonus out
    EXPECT_EQ(Combine(-40, 30, 200, 15), 202);
}

TEST_F(LibraryCombinerNoHit, HomeSparesAndTheUnroundedTenth) {
    // His rear on 20: from 20 to 24 the candidate has blots on 21 and 22 and two
    // checkers above two on 23; before, one above two on 21: 3 more spares.
    Board b{};
    b[21] = 3;
    b[23] = 2;
    Board w{};
    w[21] = 1;
    w[22] = 1;
    w[23] = 4;
    SetBefore(b);
    SetAfter(w);
    t::featOppBack = 20;
    t::maxScoreTerm5 = 95;
    // 85 + 9.5 < 95: the rule applies; 86 + 9.5 is not below 95.
    Combine(0, 0, 85, 0);
    EXPECT_EQ(t::scoreTerm1, -150);
    Combine(0, 0, 86, 0);
    EXPECT_EQ(t::scoreTerm1, 0);
    // His rear on 19 is not in the home board for this rule.
    t::featOppBack = 19;
    Combine(0, 0, 85, 0);
    EXPECT_EQ(t::scoreTerm1, 0);
    // Fewer spares than before: a gain.
    SetBefore(w);
    SetAfter(b);
    t::featOppBack = 20;
    Combine(0, 0, 0, 0);
    EXPECT_EQ(t::scoreTerm1, 150);
}

TEST_F(LibraryCombinerNoHit, OutfieldBuildersForCovering) {
    // His rear in the mover's home board, the mover's rear back, a candidate that
    // adds builders on 13..18 with cover rolls.
    auto builders = [] {
        Board b{};
        b[13] = 1;
        Board w{};
        w[13] = 2;
        w[15] = 1;
        w[17] = 2;
        CombinerWords::SetBefore(b);
        CombinerWords::SetAfter(w);
        t::featCoverRolls = 12;
        t::oppBackBefore = 22;
        t::myBackBefore = 3;
        t::myPrimeLow = 17;
        t::featOppBackOutfield = 5;
    };
    builders();
    Combine(0, 0, 0, 0);
    EXPECT_EQ(t::scoreTerm1, 30 + 20 * 12);  // 13 held below the run from 17
    // A play that shortens the run, or any point-value gain in the turn: nothing.
    t::myPrimeLengthBefore = 1;
    Combine(0, 0, 0, 0);
    EXPECT_EQ(t::scoreTerm1, 0);
    SetUp();
    builders();
    t::featShots = 12;  // more than 10 shots, not the fewest
    Combine(0, 0, 0, 0);
    EXPECT_EQ(t::scoreTerm1, 0);
    t::workBoard[18] = 1;  // a blot on 18 while his rear stands on 24
    t::featOppBack = 24;
    Combine(0, 0, 0, 0);
    EXPECT_EQ(t::scoreTerm1, 30 + 20 * 12);
    // Two of his on the bar at the start: 100 per blitz builder.
    SetUp();
    t::board[25] = -2;
    t::featBlitzBuilders = 3;
    Combine(0, 0, 0, 0);
    EXPECT_EQ(t::scoreTerm1, 300);
    t::maxCoverRollsNoPointLoss = 2;
    Combine(0, 0, 0, 0);
    EXPECT_EQ(t::scoreTerm1, 0);
}

TEST_F(LibraryCombinerNoHit, TrailingRaceRewardsPointsNearHisRear) {
    // Trailing by 11 with his rear on 16: the points on 8 and 10 (10 within six
    // of 16) score 10 + 8 and 200 + 10.
    t::raceLead = -11;
    t::oppBackBefore = 16;
    t::myBackBefore = 8;
    t::oppPrimeHigh = 6;
    t::myPrimeLowBefore = 19;  // branch 6 needs a lead of more than 12 behind
    Board w{};
    w[8] = 2;
    w[10] = 2;
    w[11] = 1;
    SetAfter(w);
    t::featMyBack = 8;
    t::featOppBackOutfield = 16;
    t::myEscapeChance = 20;
    EXPECT_EQ(Combine(0, 0, 0, 0), 18 + 210);
    // Escaping much better than he does: the distance walk of branch 6 (no stop),
    // 200 x (8 + 6 + 5), and 100 x 8 with one blot.
    t::myEscapeChance = 41;
    EXPECT_EQ(Combine(0, 0, 0, 0), 18 + 210 + 3800 + 800);
}

TEST_F(LibraryCombinerNoHit, RearRulesWhenNotTrailing) {
    struct Case {
        std::string what;
        void (*set)();
        int expected;
    };
    const Case cases[] = {
        {"the last trapped checker released",
         [] {
             t::featMyTrappedBefore = 1;
             t::maxMyBack = 1;
             t::oppPrimeLow = 2;
             t::oppPrimeHigh = 7;
             t::featMyBack = 4;
             t::myBackBefore = 1;
             t::oppBackBefore = 5;
             t::myPrimeLowBefore = 19;
             t::myEscapeChance = 20;
             t::featOppBackOutfield = 5;
         },
         1500 * 3},
        {"rear out of his home board when every play loses point value",
         [] {
             t::featMyBack = 9;
             t::myBackBefore = 4;
             t::maxPointValueGain = -1;
             t::oppBackBefore = 20;
             t::featOppBackOutfield = 9;
             t::myEscapeChance = 20;
         },
         500 + 50},
        {"few checkers outside and the rear past his rear",
         [] {
             t::featMyCheckersOutsideHome = 4;
             t::myBackOutsideBefore = 9;
             t::featOppBack = 10;
             t::featMyBackPastPrime = 11;
             t::maxScoreTerm5 = 40;
             t::featMyBack = 6;
             t::featOppBackOutfield = 10;
             t::myEscapeChance = 20;
         },
         140},
        {"the last trapped checker with poor escape: the shot word again",
         [] {
             t::featMyTrappedBefore = 1;
             t::myEscapeChance = 10;
             t::oppPrimeLow = 1;
         },
         2 * 30},
    };
    for (const auto& c : cases) {
        SetUp();
        c.set();
        EXPECT_EQ(Combine(0, 30, 0, 0) - 30, c.expected) << c.what;
    }
}

TEST_F(LibraryCombinerNoHit, MoreThan24ShotsAgainstASaferPlayLosesAtLeast5010) {
    // Three settings of the turn; in each a candidate with 25 shots while some play
    // leaves 5 loses at least 5010 against its summed terms, and exactly 5000 more
    // than with 24 shots.
    void (*settings[])() = {
        [] { t::raceLead = -10; },
        [] {
            t::raceLead = 5;
            t::myBackBefore = 8;
            t::featOppBack = 22;
            t::featMyBack = 8;
            t::myEscapeChance = 60;
        },
        [] {
            t::raceLead = -20;
            t::featOppBack = 22;
            t::myPrimeHigh = 20;
            t::myBackBefore = 3;
            t::maxScoreTerm5 = 150;
            t::maxScoreTerm6 = 300;
        },
    };
    for (auto set : settings) {
        SetUp();
        set();
        t::minShots = 5;
        t::featShots = 25;
        const int many = Combine(100, 11, 150, 80);
        EXPECT_EQ(t::evalPath, 2);
        EXPECT_LE(many, 100 + 11 + 150 + 80 - 5010);
        t::featShots = 24;
        EXPECT_EQ(Combine(100, 12, 150, 80) - 1, many + 5000);
    }
}

TEST_F(LibraryCombinerNoHit, ManyShotsAgainstASaferPlay) {
    // More than 10 shots, not trailing, rear above 6 and his rear in the home
    // board: 1000 when some play keeps the rear above his outfield checker.
    t::minShots = 3;
    t::featShots = 12;
    t::myBackBefore = 8;
    t::featOppBack = 21;
    t::myPrimeHigh = 19;
    t::maxMyBack = 9;
    t::featOppBackOutfield = 8;
    t::featMyBack = 8;
    t::minShotsReleasing = 36;
    EXPECT_EQ(Combine(0, 0, 0, 0), -1000 - 10);
    // His rear in the outfield instead: the escape chance decides.
    t::featOppBack = 18;
    t::myEscapeChance = 29;
    EXPECT_EQ(Combine(0, 0, 0, 0), -2000 - 10);
    t::myEscapeChance = 30;
    EXPECT_EQ(Combine(0, 0, 0, 0), -10);
    // Giving up the mid-point when a releasing play leaves fewer shots.
    t::board[12] = 2;
    t::workBoard[12] = 1;
    t::minShotsReleasing = 11;
    t::oppBackBefore = 13;
    EXPECT_EQ(Combine(0, 0, 0, 0), -1010);
}

TEST_F(LibraryCombinerNoHit, FewShotsAgainstASaferPlay) {
    // 1 to 10 shots: 100, and 999 more when the mover's outfield rear is above his,
    // only while trailing with an anchor or easy entry.
    auto trailing = [] {
        t::minShots = 1;
        t::featShots = 4;
        t::raceLead = -11;
        t::myEscapeChance = 10;
        t::featOppBack = 15;
        t::myPrimeHigh = 20;
        t::featMyAnchors = 1;
        t::myBackOutsideBefore = 9;
        t::oppBackOutsideBefore = 8;
        t::featOppBackOutfield = 15;
        t::workBoard[9] = 2;
    };
    trailing();
    EXPECT_EQ(Combine(0, 0, 0, 0), 1099);
    t::oppBackOutsideBefore = 9;
    EXPECT_EQ(Combine(0, 0, 0, 0), 100);
    t::featMyAnchors = 0;
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
    // Two of his on the bar after the candidate: the no-shot rules instead.
    SetUp();
    trailing();
    t::workBoard[25] = -2;
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
    // The fewest shots without back blots and the best structure.
    SetUp();
    t::minShots = 1;
    t::featShots = 4;
    t::minShotsNoBackBlots = 4;
    t::maxScoreTerm5 = 60;
    EXPECT_EQ(Combine(0, 0, 60, 0), 60 + 100);
    // Weak terms with the rear past his outfield checker.
    t::featMyBackPastPrime = 9;
    t::featOppBackOutfield = 8;
    EXPECT_EQ(Combine(0, 0, 49, 0), 49 - 100);
}

TEST_F(LibraryCombinerNoHit, NoShotAgainstASaferPlay) {
    // Every play's rear low and no point value: the structure term is taken back
    // when the candidate loses a home point behind his outfield checker...
    auto base = [] {
        t::maxPointValueGain = 0;
        t::featOppBack = 15;
        t::featOppBackOutfield = 15;
        t::featMyBackPastPrime = 9;
        t::featHomePointsGained = -1;
        t::myEnterChance = 31;  // keeps the 2000 for a lost home point out
    };
    base();
    EXPECT_EQ(Combine(0, 0, 300, 0), 0);
    t::scoreTerm6 = 100;
    EXPECT_EQ(Combine(0, 0, 300, 100), 400);
    // ...and otherwise when it gains one while no play keeps the run.
    SetUp();
    base();
    t::featOppBackOutfield = 8;
    t::featHomePointsGained = 1;
    t::myPrimeLengthBefore = 3;
    t::maxPrimeLength = 2;
    t::myPrimeLength = 3;
    EXPECT_EQ(Combine(0, 0, 300, 0), 0);
    t::maxPrimeLength = 3;
    EXPECT_EQ(Combine(0, 0, 300, 0), 300);
    // Ahead by more than 10 with the rear run out as far as any play: 2000.
    SetUp();
    t::raceLead = 11;
    t::featMyBack = 9;
    t::maxMyBack = 9;
    t::myBackBefore = 4;
    t::oppPrimeHigh = 6;
    t::oppEscapeChance = 41;
    t::featOppBackOutfield = 9;
    t::oppBackBefore = 20;
    t::myEscapeChance = 20;
    EXPECT_EQ(Combine(0, 0, 0, 0), 2000);
    t::oppEscapeChance = 42;
    EXPECT_EQ(Combine(0, 0, 0, 0), 0);
}

TEST_F(LibraryCombinerNoHit, EveryPlayLeavesManyShots) {
    t::minShots = 11;
    t::featShots = 19;
    t::raceLead = -10;
    EXPECT_EQ(Combine(0, 0, 0, 0), -500);  // above 18 and above the fewest
    t::featShots = 11;
    EXPECT_EQ(Combine(0, 0, 0, 950), 950 + 1000);  // the fewest, with a strong back-escape term
    t::raceLead = -9;
    EXPECT_EQ(Combine(0, 0, 0, 950), 950 + 2000);  // and fewer than 18, not trailing
    t::maxPointValueGain = 1;
    EXPECT_EQ(Combine(0, 0, 0, 950), 950);
    // The structure term taken back when the opponent's rear is below the run and
    // the candidate leaves more than the fewest.
    t::featShots = 12;
    t::oppBackBefore = 10;
    t::myPrimeLowBefore = 19;
    t::myEscapeChance = 59;
    EXPECT_EQ(Combine(0, 0, 200, 0), 0);
}

TEST_F(LibraryCombinerNoHit, LastRules) {
    // The run shortened while his rear is above it and the rear below it.
    t::myPrimeLength = 2;
    t::myPrimeLengthBefore = 3;
    t::myPrimeLowBefore = 19;
    t::myPrimeLow = 19;
    t::myPrimeHigh = 20;
    t::featOppBack = 21;
    t::featMyBack = 10;
    t::featOppBackOutfield = 10;
    t::myEscapeChance = 20;
    EXPECT_EQ(Combine(0, 0, 0, 0), -500);
    // The fewest shots of the best home gain, a home point made on his checker.
    SetUp();
    t::minShots = 11;
    t::minShotsBestHomeGain = 11;
    t::featShots = 11;
    t::workBoard[25] = -1;
    t::featHomePointsGained = 1;
    t::maxPointValueGain = 1;
    EXPECT_EQ(Combine(0, 0, 0, 0), 2000);
}
