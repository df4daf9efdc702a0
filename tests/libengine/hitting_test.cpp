// The library's hitting term on its own words: hand-set features and boards, with
// scoreTerm2 at -999 as the phase dispatch leaves it.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/libengine/library_fixture.h"
#include "tests/libengine/term_words.h"

using namespace libtest;
namespace t = tessaron;

namespace {

constexpr int kLead = 17;  // featRaceLead in every case

class LibraryHitting : public LibraryWords {
protected:
    void SetUp() override {
        LibraryWords::SetUp();
        ClearTermWords();
        // A quiet hitting candidate: no rule of the term but the hit value applies.
        // The mover's run is out of play (24), some candidate hits outside the home
        // board, the opponent's rearmost checker is on 24.
        t::myBackBefore = 1;
        t::featMyBack = 1;
        t::myPrimeLow = 24;
        t::myPrimeHigh = 24;
        t::maxHitsOutsideHome = 1;
        t::oppBackBefore = 24;
        t::minShotsHitOne = 36;
        t::minShotsHitTwo = 36;
        t::featRaceLead = kLead;
        t::scoreTerm2 = -999;
    }

    // One opponent blot on p hit: his checker goes to the bar.
    static void Hit(int p) {
        t::board[p] = -1;
        t::workBoard[p] = 1;
        t::workBoard[25] = static_cast<t::word>(t::workBoard[25] - 1);
        t::featHits += 1;
    }

    // Keeps the bonus for a run of the mover below 20 out of the way.
    static void NoRunBonus() {
        t::maxMyBack = 12;
        t::hitTrapsFlag = 1;
        t::featShots = 1;
        t::minShots = 1;
    }
};

}  // namespace

TEST_F(LibraryHitting, NoHitKeepsTheEntryValuePlusTheRaceLead) {
    // A blot was there, but the candidate sent nothing to the bar: no rule runs.
    t::board[15] = -1;
    t::workBoard[15] = 1;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + kLead);

    t::scoreTerm2 = -999;
    t::featRaceLead = -40;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -1039);

    // The score word saturates.
    t::scoreTerm2 = 32700;
    t::featRaceLead = 100;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, 32767);
}

TEST_F(LibraryHitting, QuietHitsAddTwoHundredMinusThePoint) {
    Hit(15);
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 185 + kLead);
}

TEST_F(LibraryHitting, TwoHitsEachWithItsOwnValueAndTheBarBonus) {
    // Two of his on the bar, both hit outside the home board: 3000.
    Hit(15);
    Hit(16);
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 185 + 184 + 3000 + kLead);

    // One of the two hits is in the mover's home board: the best shots and an
    // unchanged run give 2000 instead.
    SetUp();
    Hit(15);
    Hit(20);
    t::featOppBlotsInMyHomeBefore = 1;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 185 + 180 + 2000 + kLead);

    // A checker of his already on the bar: the bar bonus needs the bar raised from
    // at most one.
    SetUp();
    t::board[25] = -2;
    t::workBoard[25] = -2;
    Hit(15);
    Hit(16);
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 185 + 184 + kLead);
}

TEST_F(LibraryHitting, HitValuesByPoint) {
    struct Case {
        std::string name;
        int point;
        std::function<void()> setUp;
        int value;
    };
    const Case cases[] = {
        {"home hit gaining the best home point", 20, [] {
             t::featHomePointsGained = 1;
             t::maxHomePointsGained = 1;
         }, 500},
        {"the gain is not the turn's best", 20, [] {
             t::featHomePointsGained = 1;
             t::maxHomePointsGained = 2;
         }, 180},
        {"hit inside a longer run of the mover", 20, [] {
             NoRunBonus();
             t::myPrimeLength = 1;
             t::myPrimeLow = 19;
         }, 2000},
        {"home hit with no blot left, his entry unchanged", 20, [] {
             t::oppEnterChance = 60;
             t::oppEnterChanceBefore = 60;
         }, 10},
        {"home hit leaving a blot against a weak board, above the run", 22, [] {
             t::myHomeBlots = 1;
             t::myHomeBlotsBefore = 1;
             t::minShots = 11;
             t::oppEnterChance = 80;
             t::oppEnterChanceBefore = 80;
             t::myPrimeHigh = 19;
         }, 78},
        {"hit just above his run", 7, [] { t::oppPrimeHigh = 6; }, 1193},
        {"hit just below his run low in his board", 4, [] {
             t::oppPrimeLow = 5;
             t::oppPrimeHigh = 9;
         }, 1196},
        {"hit just below his run at 6 or higher", 5, [] {
             t::oppPrimeLow = 6;
             t::oppPrimeHigh = 9;
         }, 195},
    };
    for (const Case& c : cases) {
        SetUp();
        Hit(c.point);
        c.setUp();
        t::OldScoreHitting();
        EXPECT_EQ(t::scoreTerm2, -999 + c.value + kLead) << c.name;
    }
}

TEST_F(LibraryHitting, HitOnTwentyFourThatTrapsHisOnlyCheckerAddsOne) {
    const auto setUpCase = [this] {
        SetUp();
        Hit(24);
        t::myHomeBlots = 1;
        t::myHomeBlotsBefore = 1;
        t::featOppTrapped = 1;
        t::featOppTrappedBefore = 1;
        t::myPrimeLowBefore = 24;
        t::minShots = 11;  // no safer play: the home-blot vetoes by shots stay out
    };
    setUpCase();
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 1 + kLead);

    // Made on 24 with 18 held and his entry easy: the hit value is also taken back.
    setUpCase();
    t::workBoard[24] = 2;
    t::workBoard[18] = 2;
    t::oppEnterChance = 60;
    t::oppEnterChanceBefore = 60;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 1 - 176 + kLead);

    // No home blot: the plain value.
    setUpCase();
    t::myHomeBlots = 0;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 176 + kLead);

    // His only trapped checker with the mover's run far below his back: -200 more.
    setUpCase();
    t::myPrimeLowBefore = 18;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 1 - 200 + kLead);
}

TEST_F(LibraryHitting, VetoedCandidatesStillGainTheRaceLead) {
    struct Case {
        std::string name;
        std::function<void()> setUp;
        int value;
    };
    const Case cases[] = {
        {"behind his six-point run with a safe play", [] {
             t::oppPrimeLength = 6;
             t::oppPrimeLow = 3;
         }, -999},
        {"six of his trapped, one on the bar", [] { t::featOppTrapped = 6; }, -990},
        {"a home point opened", [] { t::oppEnterChance = 60; }, -990},
        {"far ahead with a broken run", [] {
             t::featMyBack = 13;
             t::raceLead = 1;
             t::minShotsHitTwo = 1;
         }, -990},
        {"the run shortened with no hit at home", [] {
             t::myPrimeLengthBefore = 2;
             t::maxPrimeLength = 2;
         }, -999},
        {"the last veto that applies decides", [] {
             t::oppPrimeLength = 6;
             t::oppPrimeLow = 3;
             t::oppEnterChance = 60;
         }, -990},
    };
    for (const Case& c : cases) {
        SetUp();
        Hit(15);
        c.setUp();
        t::OldScoreHitting();
        EXPECT_EQ(t::scoreTerm2, c.value + kLead) << c.name;
    }
}

TEST_F(LibraryHitting, TrapBonusAboveTwoThousandShieldsFromTheMiddleHomeBlotVetoes) {
    struct Case {
        std::string name;
        std::function<void()> setUp;
        int value;
    };
    // Two home blots against a board that is not closed: vetoed unless shielded.
    const auto twoHomeBlots = [] {
        t::myHomeBlots = 2;
        t::myHomeBlotsBefore = 2;
    };
    // The mover's run below 20 with a better escape than his: 2100.
    const auto runBelowTwenty = [] {
        t::myPrimeLow = 19;
        t::myEscapeChance = 10;
    };
    const Case cases[] = {
        {"2100 shields", [&] {
             twoHomeBlots();
             runBelowTwenty();
         }, -999 + 185 + 2100},
        {"2000 does not", [&] {
             twoHomeBlots();
             t::myPrimeLow = 19;
         }, -999},
        {"2500 for a hit outside the home board with one of the mover's trapped", [&] {
             twoHomeBlots();
             t::featMyTrappedBefore = 1;
             t::featMyBack = 7;
             t::oppBackBefore = 18;
         }, -999 + 185 + 2500},
        {"no shield from the veto for a single hit where others hit more outside", [&] {
             t::myHomeBlots = 1;
             runBelowTwenty();
             t::minShotsHitOne = 10;
         }, -999},
        {"no shield with a run longer than five", [&] {
             twoHomeBlots();
             runBelowTwenty();
             t::myPrimeLength = 6;
             t::myEnterChance = 56;
         }, -999},
        {"no shield from the vetoes of every hit", [&] {
             twoHomeBlots();
             runBelowTwenty();
             t::oppEnterChance = 60;
         }, -990},
    };
    for (const Case& c : cases) {
        SetUp();
        Hit(15);
        c.setUp();
        t::OldScoreHitting();
        EXPECT_EQ(t::scoreTerm2, c.value + kLead) << c.name;
    }
}

TEST_F(LibraryHitting, BarBonusRulesThatCancelOrRaiseIt) {
    // Two of his to the bar with the best shots and an unchanged run: 2000.
    const auto twoOnTheBar = [this] {
        SetUp();
        NoRunBonus();
        Hit(15);
        Hit(20);
        t::featOppBlotsInMyHomeBefore = 1;
    };
    twoOnTheBar();
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 185 + 180 + 2000 + kLead);

    // The mover's rearmost checker on the start of his run, a poor escape, and the
    // run points above 19 holding exactly two up to a blot: the bonus is cancelled.
    twoOnTheBar();
    t::featMyBackPastPrime = 19;
    t::myPrimeLow = 19;
    t::workBoard[19] = 2;
    t::workBoard[20] = 2;
    t::workBoard[21] = 1;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 185 + 180 + kLead);

    // Three on a run point ends the scan above two: the bonus stays.
    twoOnTheBar();
    t::featMyBackPastPrime = 19;
    t::myPrimeLow = 19;
    t::workBoard[19] = 2;
    t::workBoard[20] = 2;
    t::workBoard[21] = 3;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 185 + 180 + 2000 + kLead);

    // Three on his bar with a favourable exposure verdict: 5000, after the cancels.
    twoOnTheBar();
    t::featHomeRunAdded = 1;
    t::exposureVerdict = 1;
    t::workBoard[25] = -3;
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 185 + 180 + 5000 + kLead);
}

TEST_F(LibraryHitting, HomeHitsOnlyTurnLooksForALoneCheckerBelowHisLowestHomeChecker) {
    // Every hitting candidate of the turn hits at home; the mover had a blot in his
    // outer board and no candidate gains a home point.
    const auto setUpCase = [this] {
        SetUp();
        Hit(20);
        t::maxHitsOutsideHome = 0;
        t::featMyBlotsInMyOuterBefore = 1;
        t::minShots = 1;
    };
    setUpCase();
    t::board[16] = 1;  // within six points below 20, his lowest home checker
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 180 + 2000 + kLead);

    setUpCase();
    t::board[13] = 1;  // seven below
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 180 + kLead);

    setUpCase();
    t::board[16] = 2;  // a point, not a lone checker
    t::OldScoreHitting();
    EXPECT_EQ(t::scoreTerm2, -999 + 180 + kLead);
}
