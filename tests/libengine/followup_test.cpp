// The library's follow-up roll count on its own words.
#include <gtest/gtest.h>

#include <random>

#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryFollowUp : public LibraryWords {
protected:
    int Count(const Board& after) {
        SetBoth(after);
        t::OldAnalyseCandidate();
        t::OldCountFollowUpRolls();
        return t::featFollowUpRolls;
    }
};

// One mover's checker on 17 behind the opponent's point on 20, the rest home on
// 21..24. A roll is good when that checker gets past 20: every roll with a 4, 5 or
// 6 (24 of the non-doublets), 1-3 and 2-3 by 1 then 3 and 2 then 3, and the
// doublets 2-2, 4-4, 5-5 and 6-6. 1-2, 1-1 and 3-3 leave it behind: 32 rolls.
Board OneCheckerBehind() {
    Board b{};
    b[17] = 1;
    b[21] = 4;
    b[22] = 4;
    b[23] = 3;
    b[24] = 3;
    b[20] = -2;
    b[1] = -3;
    b[2] = -3;
    b[3] = -3;
    b[4] = -2;
    b[5] = -2;
    return b;
}

}  // namespace

TEST_F(LibraryFollowUp, GoodRollsForTheLastCheckerBehind) {
    // A non-doublet turn: doublet follow-ups are played out to four moves.
    t::die1 = 1;
    t::die2 = 2;
    t::lastCandidate = 10;
    EXPECT_EQ(Count(OneCheckerBehind()), 32);
    for (int roll : {12, 21, 11, 33}) EXPECT_EQ(t::rollTable[roll], 0) << roll;
    for (int roll : {13, 31, 23, 32, 22, 44, 14, 41, 56, 65}) EXPECT_EQ(t::rollTable[roll], 1) << roll;
    // A doublet turn with 50 or more candidates: doublet follow-ups are judged after
    // two moves (1-1 leaves a blot on 18 or 19, or the checker on 17 alone).
    SetUp();
    t::die1 = 3;
    t::die2 = 3;
    t::lastCandidate = 60;
    t::myPrimeLengthBefore = 0;
    EXPECT_EQ(Count(OneCheckerBehind()), 32);
}

TEST_F(LibraryFollowUp, ThirtySixWithoutATrial) {
    t::die1 = 1;
    t::die2 = 2;
    // No contact after the candidate.
    Board race{};
    race[20] = 15;
    race[5] = -15;
    t::rollTable[11] = 7;  // would be cleared by a trial
    EXPECT_EQ(Count(race), 36);
    EXPECT_EQ(t::rollTable[11], 7);
    // A turn with 100 or more candidates.
    SetUp();
    t::lastCandidate = 120;
    EXPECT_EQ(Count(OneCheckerBehind()), 36);
}

TEST_F(LibraryFollowUp, CheckerOnTheBarStartsTheTrials) {
    // The checker behind is on the bar; his home board is open except his point
    // on 5 (the mover's 20 in his own numbering is the mover's 20 here).
    Board b = OneCheckerBehind();
    b[17] = 0;
    b[0] = 1;
    t::die1 = 1;
    t::die2 = 2;
    t::lastCandidate = 10;
    const int n = Count(b);
    EXPECT_EQ(t::featMyBack, 0);
    // Nothing reaches past 20 from the bar: no non-doublet and no doublet below
    // 6-6 is good; 6-6 takes it from the bar to 24 (0, 6, 12, 18, 24 without 20).
    EXPECT_EQ(n, 1);
    EXPECT_EQ(t::rollTable[66], 1);
}

TEST_F(LibraryFollowUp, ANonDoubletThatOnlyBreaksContactByHittingIsNotMarked) {
    // His last checker is a blot on 20; the mover's checker on 17 hits it with a 3
    // and gets past it with a 4, 5 or 6. With 1-2 it can only hit (17/18/20 or
    // 17/19/20): that roll is not marked, while 3-4 (17/21) is.
    Board b = OneCheckerBehind();
    b[20] = -1;
    b[5] = -3;
    t::die1 = 1;
    t::die2 = 2;
    t::lastCandidate = 10;
    Count(b);
    EXPECT_EQ(t::rollTable[12], 0);
    EXPECT_EQ(t::rollTable[21], 0);
    EXPECT_EQ(t::rollTable[34], 1);
}

TEST_F(LibraryFollowUp, RandomPositionsStayWithinTheBoardAndCountAtMost36) {
    // Every candidate of random contact positions, analysed and looked ahead,
    // under the sanitizers; doublet follow-ups both played out and judged early.
    std::mt19937 rng(4404);
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    for (int n = 0; n < 8; ++n) {
        Board b{};
        for (int k = 0; k < 15; ++k) {
            const int p = rng() % 15 == 0 ? 0 : pick(1, 24);
            if (b[p] >= 0) b[p] += 1;
        }
        for (int k = 0; k < 15; ++k) {
            const int p = rng() % 15 == 0 ? 25 : pick(1, 24);
            if (p == 25 || b[p] <= 0) b[p] -= 1;
        }
        int d1 = pick(1, 6), d2 = pick(1, 6);
        if (d1 > d2) std::swap(d1, d2);
        SetUp();
        SetBefore(b);
        t::sideToMove = 0;
        t::die1 = static_cast<t::word>(d1);
        t::die2 = static_cast<t::word>(d2);
        t::OldGenerateMoves();
        t::OldAnalysePosition();
        const int last = t::lastCandidate;
        for (int k = 0; k <= last && k < 6; ++k) {
            const t::word i = static_cast<t::word>(k);
            t::OldApplyCandidate(i);
            t::OldAnalyseCandidate();
            t::lastCandidate = static_cast<t::word>(k % 2 ? 10 : 60);
            t::evalPath = static_cast<t::word>(k % 3 ? -1 : 60);
            t::OldCountFollowUpRolls();
            ASSERT_GE(t::featFollowUpRolls, 0) << n << " " << k;
            ASSERT_LE(t::featFollowUpRolls, 36) << n << " " << k;
            t::lastCandidate = static_cast<t::word>(last);
        }
    }
}
