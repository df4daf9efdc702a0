// The library's back-escape term on its own words: hand-set features and boards.
#include <gtest/gtest.h>

#include "tests/libengine/library_fixture.h"
#include "tests/libengine/term_words.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryBackEscape : public LibraryWords {
protected:
    void SetUp() override {
        LibraryWords::SetUp();
        ClearTermWords();
        t::scoreTerm2 = -999;
        t::scoreTerm6 = -999;
    }

    // Two of the mover's checkers anchored on 1 before and after the candidate,
    // behind his three-point run 5..7; some candidate gets a checker to 12. His
    // board holds four points. Of the term's rules only the start value (1) and the
    // anchor's weight (1 x 2) apply: 3.
    void AnchoredBehindRun() {
        SetUp();
        t::board[1] = 2;
        t::workBoard[1] = 2;
        t::myBackBefore = 1;
        t::featMyBack = 1;
        t::featMyBackPastPrime = 12;
        t::oppPrimeLength = 3;
        t::oppPrimeLow = 5;
        t::oppPrimeHigh = 7;
        t::oppBackBefore = 24;
        t::featOppBack = 24;
        t::oppBackOutsideBefore = 13;
        t::featOppBackOutfield = 13;
        t::myPrimeLow = 19;
        t::myPrimeHigh = 20;
        t::myPrimeLength = 2;
        t::myPrimeLengthBefore = 2;
        t::myEnterChance = 56;
        t::featShots = 5;
        t::minShots = 5;
        t::maxMyBack = 12;
        t::featMyTrapped = 2;
        t::featMyTrappedBefore = 2;
        t::featMyAnchors = 1;
        t::featMyAnchorsBefore = 1;
    }

    // One of two checkers behind his run 5..7 released to 12, the other left alone
    // on 1: 1 to start, 10 for the single checker left behind, 95 for the release,
    // 100 for the point on 12 strengthened, 100 more for it while his bar is empty.
    void OneOfTwoReleased() {
        AnchoredBehindRun();
        t::workBoard[1] = 1;
        t::board[12] = 2;
        t::workBoard[12] = 3;
        t::featMyTrapped = 1;
        t::featMyAnchors = 0;
    }
};

}  // namespace

TEST_F(LibraryBackEscape, RearInTheOpenStartsAtTheRearmostPointAndTheFixedValueReplacesIt) {
    // Rearmost checker on 8 before the candidate and 10 after, past his outfield
    // checkers, with five shots: only the start value.
    const auto rearOnTen = [this] {
        SetUp();
        t::myBackBefore = 8;
        t::featMyBack = 10;
        t::featMyBackPastPrime = 10;
        t::myPrimeLow = 19;
        t::featShots = 5;
    };
    rearOnTen();
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 10);

    // Against a board of one point, a rearmost checker below 13 counts negative.
    rearOnTen();
    t::myEnterChance = 97;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, -10);

    // Two shots, the rear point left, well ahead, his bar empty: 100 - 40 + 10 - 8.
    rearOnTen();
    t::myEnterChance = 97;
    t::featShots = 2;
    t::board[8] = 2;
    t::workBoard[8] = 1;
    t::raceLead = 11;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 62);

    // Below his outfield checkers, safe, ahead: 10 + 100 x 2 + (100 + 2).
    rearOnTen();
    t::featShots = 0;
    t::featOppBackOutfield = 15;
    t::oppBackOutsideBefore = 14;
    t::maxMyBack = 9;
    t::raceLead = 5;
    t::myPrimeHigh = 24;
    t::featOppBack = 20;
    t::oppBackBefore = 20;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 312);

    // The branch ends the term: the last rules of the other branch do not apply.
    rearOnTen();
    t::myHomeBlots = 1;
    t::workBoard[25] = -1;
    t::featMyHomePoints = 5;
    t::maxCoverRollsNoPointLoss = 11;
    t::minShots = 11;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 10);
}

TEST_F(LibraryBackEscape, BehindTheRunTheStartValueAndTheAnchorWeight) {
    AnchoredBehindRun();
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 3);

    // The entry value is not built on.
    AnchoredBehindRun();
    t::scoreTerm6 = 500;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 3);
}

TEST_F(LibraryBackEscape, FixedValuesAreFollowedByAdditions) {
    // Behind his five-point run 3..7 that no candidate passes; the candidate adds a
    // third checker to the mover's point just below it. The fixed 2000 gets 10 per
    // checker on that point.
    const auto belowFivePointRun = [this] {
        SetUp();
        t::board[1] = 2;
        t::board[2] = 2;
        t::workBoard[1] = 1;
        t::workBoard[2] = 3;
        t::myBackBefore = 1;
        t::featMyBack = 1;
        t::featMyBackPastPrime = 19;
        t::myPrimeLow = 19;
        t::myPrimeHigh = 20;
        t::oppPrimeLength = 5;
        t::oppPrimeLow = 3;
        t::oppPrimeHigh = 7;
        t::maxMyBack = 2;
        t::oppBackOutsideBefore = 13;
        t::featOppBack = 15;
        t::myEnterChance = 31;
        t::featShots = 5;
        t::featMyTrapped = 4;
        t::featMyTrappedBefore = 4;
        t::featMyAnchors = 1;
    };
    belowFivePointRun();
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 2000 + 30);

    // No safer play in the turn: 1000 more.
    belowFivePointRun();
    t::minShots = 11;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 2000 + 30 + 1000);

    // His only trapped checker of the mover escaped to 10 safely: 998, then 1000
    // for his two anchors and 2000 for the single escaped checker.
    SetUp();
    t::board[1] = 1;
    t::workBoard[10] = 1;
    t::myBackBefore = 1;
    t::featMyBack = 10;
    t::featMyBackPastPrime = 10;
    t::maxMyBack = 10;
    t::oppPrimeLength = 3;
    t::oppPrimeLow = 5;
    t::oppPrimeHigh = 7;
    t::oppBackBefore = 24;
    t::featOppBack = 24;
    t::oppBackOutsideBefore = 13;
    t::featOppBackOutfield = 13;
    t::myPrimeLow = 19;
    t::myPrimeHigh = 20;
    t::myEnterChance = 56;
    t::myEscapeChance = 10;
    t::featMyTrappedBefore = 1;
    t::featOppAnchors = 2;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 998 + 1000 + 2000);

    // Escaped to 14, past his outfield checker on 13, with a fair escape chance:
    // 1000, then 1000 for his two anchors and 1000 for the race; 2000 in place of
    // the first 1000 with more than eight of his checkers between.
    const auto escapedPastHisOutfield = [this] {
        SetUp();
        t::board[1] = 1;
        t::workBoard[14] = 1;
        t::myBackBefore = 1;
        t::featMyBack = 14;
        t::featMyBackPastPrime = 14;
        t::maxMyBack = 14;
        t::oppPrimeLength = 3;
        t::oppPrimeLow = 5;
        t::oppPrimeHigh = 7;
        t::oppBackBefore = 24;
        t::featOppBack = 24;
        t::oppBackOutsideBefore = 13;
        t::featOppBackOutfield = 13;
        t::myPrimeLow = 19;
        t::myPrimeHigh = 20;
        t::myEnterChance = 56;
        t::myEscapeChance = 50;
        t::featMyTrappedBefore = 1;
        t::featOppAnchors = 2;
    };
    escapedPastHisOutfield();
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 1000 + 1000 + 1000);

    escapedPastHisOutfield();
    t::workBoard[8] = -3;
    t::workBoard[9] = -3;
    t::workBoard[10] = -3;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 2000 + 1000 + 1000);
}

TEST_F(LibraryBackEscape, LastRulesReplaceEverything) {
    // A five-point run of the mover with a blot of his at home and fewer cover rolls
    // than the best: the mover's blots in his outer board.
    AnchoredBehindRun();
    t::myEscapeChance = 31;
    t::myPrimeLength = 5;
    t::featOppBlotsInMyHome = 1;
    t::maxCoverRollsNoPointLoss = 1;
    t::featMyBlotsInOppOuter = 2;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 2);

    // Home blots with his checker on the bar and five home points: the checkers
    // released, and this rule comes last.
    t::myHomeBlots = 1;
    t::workBoard[25] = -1;
    t::featMyHomePoints = 5;
    t::maxCoverRollsNoPointLoss = 11;
    t::minShots = 11;
    t::featMyTrappedBefore = 3;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 1);
}

TEST_F(LibraryBackEscape, BarAndReleaseRulesRunOnlyForAPartRelease) {
    OneOfTwoReleased();
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 1 + 10 + 95 + 100 + 100);

    // Two of his on the bar before the move: the release rules are skipped, the
    // rules for his bar still run.
    OneOfTwoReleased();
    t::board[25] = -2;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 1 + 10 + 100);

    // Nothing released: neither.
    OneOfTwoReleased();
    t::board[1] = 1;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 1 + 10);

    // A checker on the bar at the start counts as trapped: one of the two released.
    OneOfTwoReleased();
    t::board[0] = 1;
    t::board[1] = 1;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 1 + 10 + 95 + 100 + 100);
}

TEST_F(LibraryBackEscape, AnchorBonusLooksForTheMoversPointBelowHisRun) {
    // A new anchor kept with a poor escape where no candidate hits: 1500, and 500
    // more with the top of his run less than six points above the anchor on 2.
    SetUp();
    t::board[2] = 2;
    t::workBoard[2] = 2;
    t::myBackBefore = 2;
    t::featMyBack = 2;
    t::featMyBackPastPrime = 12;
    t::oppPrimeLength = 3;
    t::oppPrimeLow = 5;
    t::oppPrimeHigh = 7;
    t::oppBackBefore = 24;
    t::featOppBack = 24;
    t::oppBackOutsideBefore = 13;
    t::featOppBackOutfield = 13;
    t::myPrimeLow = 19;
    t::myPrimeHigh = 20;
    t::myPrimeLowBefore = 25;
    t::myEnterChance = 56;
    t::featShots = 6;
    t::minShots = 5;
    t::maxMyBack = 12;
    t::featMyTrapped = 2;
    t::featMyTrappedBefore = 2;
    t::featMyAnchors = 1;
    t::featMyAnchorsBefore = 1;
    t::OldScoreBackEscape();
    // 2 to start; for the anchor 2 + 20, 40 and 2 x 2; then 1500 + 500.
    EXPECT_EQ(t::scoreTerm6, 2 + 22 + 40 + 4 + 1500 + 500);

    // No run of his: the anchor on 1 is not below it, so there is no such point and
    // only the 1500 is added.
    SetUp();
    t::board[1] = 2;
    t::workBoard[1] = 2;
    t::myBackBefore = 1;
    t::featMyBack = 1;
    t::featMyBackPastPrime = 12;
    t::oppPrimeLength = 0;
    t::oppPrimeLow = 1;
    t::oppPrimeHigh = 0;
    t::oppBackBefore = 24;
    t::featOppBack = 24;
    t::oppBackOutsideBefore = 13;
    t::featOppBackOutfield = 13;
    t::myPrimeLow = 19;
    t::myPrimeHigh = 20;
    t::myPrimeLowBefore = 25;
    t::myEnterChance = 56;
    t::featShots = 6;
    t::minShots = 5;
    t::maxMyBack = 12;
    t::featMyTrapped = 2;
    t::featMyTrappedBefore = 2;
    t::featMyAnchors = 1;
    t::featMyAnchorsBefore = 1;
    t::OldScoreBackEscape();
    // 1 to start; for the anchor 1 + 10, 20 and 1 x 2; then 1500.
    EXPECT_EQ(t::scoreTerm6, 1 + 11 + 20 + 2 + 1500);
}

TEST_F(LibraryBackEscape, AnchorBonusCountsTheMoversCheckersOnTheBarAsHisLowestPoint) {
    // No run of his, the mover's anchor on 3 above it, and checkers of the mover on
    // the bar: with two or more there, the bar is his highest point below the run
    // that holds two, and the top of the run (0) lies less than six points above it.
    struct Case {
        int onBar;
        int expected;
    };
    for (const Case c : {Case{2, 1500 + 500}, Case{3, 1500 + 500}, Case{1, 1500}}) {
        SetUp();
        t::board[0] = static_cast<t::word>(c.onBar);
        t::workBoard[0] = static_cast<t::word>(c.onBar);
        t::board[3] = 2;
        t::workBoard[3] = 2;
        t::myBackBefore = 0;
        t::featMyBack = 0;
        t::featMyBackPastPrime = 12;
        t::oppPrimeLength = 0;
        t::oppPrimeLow = 1;
        t::oppPrimeHigh = 0;
        t::oppBackBefore = 24;
        t::featOppBack = 24;
        t::oppBackOutsideBefore = 13;
        t::featOppBackOutfield = 13;
        t::myPrimeLow = 19;
        t::myPrimeHigh = 20;
        t::myPrimeLowBefore = 25;
        t::myEnterChance = 56;
        t::featShots = 6;
        t::minShots = 5;
        t::maxMyBack = 12;
        t::featMyTrapped = static_cast<t::word>(c.onBar);
        t::featMyTrappedBefore = static_cast<t::word>(c.onBar);
        t::featMyAnchors = 1;
        t::featMyAnchorsBefore = 1;
        t::OldScoreBackEscape();
        // 0 to start; no point of the mover on 1 to count; then 1500, and 500 more
        // when the bar holds two or more.
        EXPECT_EQ(t::scoreTerm6, c.expected) << c.onBar << " on the bar";
    }
}

TEST_F(LibraryBackEscape, RaceRuleNeedsTheMoversLowestPointAboveSix) {
    // Behind in the race, his rearmost checker below the mover's run, no hit
    // possible, his outfield checker on 13.
    const auto behindInRace = [this] {
        AnchoredBehindRun();
        t::raceLead = -11;
        t::oppBackBefore = 18;
    };
    behindInRace();  // no point of the mover above 6
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 3);

    behindInRace();  // a point on 14, above his outfield checker
    t::workBoard[14] = 2;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 3 + 100);

    behindInRace();  // below his outfield checker on 16, one of his in between
    t::workBoard[14] = 2;
    t::featOppBackOutfield = 16;
    t::workBoard[15] = -1;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 3 + 100);

    behindInRace();  // two of his in between
    t::workBoard[14] = 2;
    t::featOppBackOutfield = 16;
    t::workBoard[15] = -1;
    t::workBoard[16] = -1;
    t::OldScoreBackEscape();
    EXPECT_EQ(t::scoreTerm6, 3);
}
