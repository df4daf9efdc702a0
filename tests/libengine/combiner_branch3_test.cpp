// The library's middle-game combiner, branch 3: the mover's rear past the
// opponent's run while his checkers are still behind the mover's run. The
// follow-up rolls go into scoreTerm1; the cases compare a candidate's score with
// the sum the branch starts from.
#include <gtest/gtest.h>

#include "tests/libengine/combiner_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryCombinerRearPast : public CombinerWords {
protected:
    void SetUp() override {
        CombinerWords::SetUp();
        // His rear on 20 behind the mover's start run to 18; the mover's rear
        // point on 13, past his run to 6 and above his outfield checker on 10.
        t::oppBackBefore = 20;
        t::myPrimeHighBefore = 18;
        t::myBackBefore = 13;
        t::oppPrimeHigh = 6;
        t::oppPrimeLow = 5;
        t::oppPrimeLength = 2;
        t::oppBackOutsideBefore = 10;
        Board b{};
        b[13] = 2;
        b[19] = 3;
        b[20] = -2;
        Board w{};
        w[14] = 2;
        w[19] = 3;
        w[20] = -2;
        SetBefore(b);
        SetAfter(w);
        t::featMyBack = 14;
        t::featOppBack = 20;
        t::featOppBackOutfield = 10;
        t::myEscapeChance = 50;
        t::maxScoreTerm5 = 60;
    }

    // The sum the branch starts from, with the follow-up rolls it found.
    static int StartSum() {
        int sum = t::scoreTerm1 + t::scoreTerm2 + t::scoreTerm3 + t::scoreTerm5;
        if (t::myBackBefore < t::oppBackOutsideBefore) sum += t::scoreTerm6;
        return sum;
    }

    // The candidate's score minus the start sum.
    static int Gain(int structure = 50) {
        const int score = Combine(30, 20, structure, 400);
        EXPECT_EQ(t::evalPath, 3);
        return score - StartSum();
    }
};

}  // namespace

TEST_F(LibraryCombinerRearPast, StartsFromTheFollowUpRolls) {
    Gain();
    EXPECT_EQ(t::scoreTerm1, t::featFollowUpRolls);
    EXPECT_GT(t::featFollowUpRolls, 0);
    // The back-escape term counts only while the mover's rear is below his
    // outfield checker.
    t::oppBackOutsideBefore = 14;
    const int score = Combine(30, 20, 50, 400);
    EXPECT_EQ(score - (t::scoreTerm1 + 30 + 20 + 50 + 400), 20);
}

TEST_F(LibraryCombinerRearPast, SafePlayGainsAndAPlayWithShotsLoses) {
    // Safe, in a turn with a safe play: 10 always, 10 more for the fewest shots.
    EXPECT_EQ(Gain(), 20);
    // Shots with one checker outside the home board: 1.
    t::featShots = 3;
    t::featMyCheckersOutsideHome = 1;
    EXPECT_EQ(Gain(), -1);
    // Two outside, the rear in the outfield without a home point: 500 more.
    t::featMyCheckersOutsideHome = 2;
    EXPECT_EQ(Gain(), -501);
    // ...given back for an easy escape, a longer run and a rear point left behind.
    t::myPrimeLength = 1;
    EXPECT_EQ(Gain(), -1);
    t::myEscapeChance = 20;  // escape not easy, shots not fewer than 3
    EXPECT_EQ(Gain(), -501);
    // His run of five: no 500 back, and 1000 for more than one shot while not
    // trailing by 10.
    t::myEscapeChance = 50;
    t::oppPrimeLength = 5;
    EXPECT_EQ(Gain(), -500 - 1000 - 1);
    // A safe play that shortens the run and eases his entry counts as one with
    // shots (none here): 1.
    SetUp();
    t::myPrimeLengthBefore = 1;
    t::oppEnterChanceBefore = 89;
    t::oppEnterChance = 97;
    EXPECT_EQ(Gain(), -1 + 10);
}

TEST_F(LibraryCombinerRearPast, EveryPlayLeavesManyShotsCancelsOnlyANegativeStructure) {
    t::minShots = 11;
    t::featShots = 19;
    t::featOutfieldPointsGained = -1;
    EXPECT_EQ(Gain(-300), 300);
    EXPECT_EQ(Gain(300), 0);
    t::featShots = 20;
    EXPECT_EQ(Gain(-300), 0);
    // No other rule runs: breaking the contact costs nothing here.
    t::featOppBack = 13;
    EXPECT_EQ(Gain(-300), 0);
}

TEST_F(LibraryCombinerRearPast, NoEscapeRewardsEveryPipTheRearAdvanced) {
    t::myEscapeChance = 0;
    // One pip: 2000.
    EXPECT_EQ(Gain(), 20 + 2000);
    // Seventeen pips, 34000, stays at the top of the range.
    t::myBackBefore = 1;
    t::oppPrimeHigh = 0;
    t::featMyBack = 18;
    t::workBoard[14] = 0;
    t::workBoard[18] = 2;
    EXPECT_EQ(Combine(30, 20, 50, 400), 32767);
}

TEST_F(LibraryCombinerRearPast, SafePlayRules) {
    // The best structure of the turn.
    EXPECT_EQ(Gain(60), 120);
    // Poor escape while ahead when some structure term is large.
    t::myEscapeChance = 30;
    t::raceLead = 1;
    t::maxScoreTerm5 = 101;
    EXPECT_EQ(Gain(), 20 + 3000);
    // Well ahead with many follow-up rolls (a turn of 100 plays or more counts all
    // 36): the rear advanced while an outfield point ahead is given up, and the run
    // raised.
    SetUp();
    t::lastCandidate = 100;
    t::raceLead = 21;
    t::featOutfieldPointsGainedAhead = -1;
    const int rolls = [] {
        Gain();
        return static_cast<int>(t::scoreTerm1);
    }();
    ASSERT_GT(rolls, 30);
    EXPECT_EQ(Gain(), 20 + 2000);
    t::myPrimeHigh = 19;
    t::myPrimeLow = 19;
    EXPECT_EQ(Gain(), 20 + 4000);
    // ...but not when one checker of his is trapped and his rear start point is
    // no longer his (the candidate hit there).
    t::featOppTrapped = 1;
    EXPECT_EQ(Gain(), 20 + 4000);
    t::board[20] = -1;
    t::workBoard[20] = 1;
    EXPECT_EQ(Gain(), 20);
    // The run made shorter and lower.
    SetUp();
    t::myPrimeLengthBefore = 2;
    t::myPrimeLength = 1;
    t::myPrimeHigh = 17;
    t::oppEnterChanceBefore = 97;
    t::oppEnterChance = 97;
    EXPECT_EQ(Gain(), 20 - 100);
    // The rear at the start of the run while ahead, his point just above the run.
    SetUp();
    t::raceLead = 1;
    t::myPrimeLow = 14;
    t::myPrimeHigh = 19;
    EXPECT_EQ(Gain(), 20 + 1000);
    t::myPrimeHigh = 18;
    EXPECT_EQ(Gain(), 20);
    t::myEscapeChance = 49;
    EXPECT_EQ(Gain(), 20 + 1000);
    // His checker on the bar while some play gains a home point.
    t::workBoard[25] = -1;
    EXPECT_EQ(Gain(), 20 + 1000);
    t::maxHomePointsGained = 1;
    EXPECT_EQ(Gain(), 20);
}

TEST_F(LibraryCombinerRearPast, ManyShotsWhileASafePlayExists) {
    t::featShots = 12;
    t::featPointValueGain = 1;  // keeps the 1000 for many shots without point value out
    // Hard entry and the rear past his outfield checker: 5000.
    t::myEnterChance = 31;
    EXPECT_EQ(Gain(), -5000 - 100 - 1);
    // Otherwise 5000 when the run is not longer and no outfield point ahead changes.
    t::myEnterChance = 56;
    EXPECT_EQ(Gain(), -5000 - 100 - 1);
    t::featOutfieldPointsGainedAhead = 1;
    EXPECT_EQ(Gain(), -100 - 1);
    // ...or when well ahead with poor escape.
    t::raceLead = 11;
    t::myEscapeChance = 29;
    EXPECT_EQ(Gain(), -5000 - 100 - 1);
    // A home board of five points below 20 spares the 5000.
    t::featMyHomePoints = 5;
    t::myPrimeLow = 19;
    EXPECT_EQ(Gain(), -100 - 1);
}

TEST_F(LibraryCombinerRearPast, RearRunPastHisOutfieldChecker) {
    // Rear from 9 (below his checker on 10) to 14 with few shots, as far as any
    // play: 500.
    t::myBackBefore = 9;
    t::featShots = 4;
    t::featMyCheckersOutsideHome = 3;
    t::maxMyBack = 14;
    t::featOutfieldPointsGained = 0;
    EXPECT_EQ(Gain(), 500 - 1);
    t::featShots = 5;
    EXPECT_EQ(Gain(), -1);
}

TEST_F(LibraryCombinerRearPast, EveryPlayLeavesAShot) {
    t::minShots = 4;
    t::featShots = 9;
    t::raceLead = -11;
    t::featHits = 1;
    EXPECT_EQ(Gain(), 2000);
    t::featShots = 10;
    EXPECT_EQ(Gain(), -1000);
    t::minShotsLongestPrime = 10;
    EXPECT_EQ(Gain(), 0);
    // A new home blot with poor escape.
    t::myEscapeChance = 32;
    t::myHomeBlots = 1;
    EXPECT_EQ(Gain(), -1000);
    // The fewest shots while ahead with the rear past his outfield checker.
    SetUp();
    t::minShots = 4;
    t::featShots = 4;
    t::raceLead = 1;
    t::featMyCheckersOutsideHome = 2;
    EXPECT_EQ(Gain(), 1000 + 10);
}

TEST_F(LibraryCombinerRearPast, FinalRules) {
    // Breaking the contact while not ahead by 24.
    t::featOppBack = 13;
    EXPECT_EQ(Gain(), 20 - 1000);
    t::raceLead = 24;
    EXPECT_EQ(Gain(), 20);
    // Opponent anchors and home points making six, with the fewest shots: 100 per
    // pip the rear advanced from below the start run.
    SetUp();
    t::myPrimeLowBefore = 15;
    t::featOppAnchors = 1;
    t::featMyHomePoints = 5;
    EXPECT_EQ(Gain(), 20 + 100);
    // The best positive structure with few shots while ahead: the back-escape term.
    SetUp();
    t::raceLead = 1;
    EXPECT_EQ(Gain(60), 120 + 400);
}
