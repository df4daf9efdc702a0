// The library's end-game roll tables on its own words: rolls that bear everything
// off next turn, the bear-off weight, rolls that bring every checker home, and
// checkers brought home over the 36 rolls.
#include <gtest/gtest.h>

#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryRollTables : public LibraryWords {
protected:
    // The candidate's position (both boards), analysed, then both counters.
    static void Count(const Board& after, int offThisMove = 0, int oppBearOffRolls = 0) {
        SetBoth(after);
        t::OldAnalyseCandidate();
        t::offThisMove = static_cast<t::word>(offThisMove);
        t::oppBearOffRolls = static_cast<t::word>(oppBearOffRolls);
        t::OldCountBearOffRolls();
        t::OldCountBearInRolls();
    }
    static bool AnyHomeMark() {
        for (int c = 110; c <= 165; ++c) {
            if (t::rollTable[c] != 0) return true;
        }
        return false;
    }
};

Board Opponent(Board b) {
    b[1] = -5;
    b[2] = -5;
    b[3] = -5;
    return b;
}

}  // namespace

TEST_F(LibraryRollTables, TwoCheckersOnTheLastPointBearOffWithEveryRoll) {
    Board b{};
    b[24] = 2;
    Count(Opponent(b), 1, 0);
    EXPECT_EQ(t::scoreTerm1, 36);
    EXPECT_EQ(t::scoreTerm3, 36);  // every checker home already
    EXPECT_FALSE(AnyHomeMark());
    EXPECT_EQ(t::scoreTerm2, 100 + 36 * 11);
    t::OldCountBearOffRolls();  // the bear-in counter rewrote cells 11..66
    for (int c : {11, 12, 21, 36, 63, 66}) EXPECT_EQ(t::rollTable[c], 2) << c;

    // When the opponent can finish next turn each roll weighs 1.
    SetUp();
    Count(Opponent(b), 1, 5);
    EXPECT_EQ(t::scoreTerm2, 100 + 36);
}

TEST_F(LibraryRollTables, BearOffCountsPerRoll) {
    // 24: 2 and 19: 1. 6-1 takes 19 off with the 6 and one from 24 with the 1, in
    // either order; 1-1 takes both from 24 and moves 19 on twice; 6-6 takes 19 off
    // and both from 24; 5-5 moves 19 to 24 and takes all three off from there.
    Board b{};
    b[24] = 2;
    b[19] = 1;
    Count(Opponent(b));
    t::OldCountBearOffRolls();
    EXPECT_EQ(t::rollTable[16], 2);
    EXPECT_EQ(t::rollTable[61], 2);
    EXPECT_EQ(t::rollTable[11], 2);
    EXPECT_EQ(t::rollTable[66], 3);
    EXPECT_EQ(t::rollTable[55], 3);
    EXPECT_EQ(t::scoreTerm3, 36);
}

TEST_F(LibraryRollTables, SingleCheckerOutsideOn18ComesInWithEveryRoll) {
    Board b{};
    b[18] = 1;
    b[24] = 14;
    Count(Opponent(b));
    EXPECT_EQ(t::scoreTerm4, 36);
    // Every roll brings it home: all 36 marks.
    EXPECT_EQ(t::scoreTerm3, 36);
    for (int c : {110, 111, 120, 165, 164}) EXPECT_EQ(t::rollTable[c], 1) << c;
}

TEST_F(LibraryRollTables, OneCheckerOn17WithTwoThreeBringsOneHome) {
    Board b{};
    b[17] = 1;
    b[24] = 14;
    Count(Opponent(b));
    EXPECT_EQ(t::rollTable[23], 1);
    EXPECT_EQ(t::rollTable[32], 1);
    // 1-1 needs two of its moves (17/18/19) and brings one home.
    EXPECT_EQ(t::rollTable[11], 1);

    // Bearing off, 1-6 first (17/23 with the 6, 24/off with the 1) bears one off;
    // 6-1 (17/18/24) bears none off, and the first non-zero count stays.
    t::OldCountBearOffRolls();
    EXPECT_EQ(t::rollTable[16], 1);
    EXPECT_EQ(t::rollTable[61], 1);
    EXPECT_EQ(t::rollTable[115], 1);
    EXPECT_EQ(t::rollTable[160], 1);
}

TEST_F(LibraryRollTables, SpareMovesOfADoubletBearOff) {
    // 18 and 24: 6-6 brings 18 to 24 and bears both off with the spare moves; 1-1
    // brings 18 to 19, takes 24 off (an exact 1) and moves 19 on.
    Board b{};
    b[18] = 1;
    b[24] = 1;
    Count(Opponent(b));
    // The bear-in counter ran last and rewrote cells 11..66; run the bear-off again.
    t::OldCountBearOffRolls();
    EXPECT_EQ(t::rollTable[66], 2);
    EXPECT_EQ(t::rollTable[11], 1);
    EXPECT_EQ(t::rollTable[165], 1);
    EXPECT_EQ(t::rollTable[110], 1);
    t::OldCountBearInRolls();
    EXPECT_EQ(t::rollTable[66], 1);
    EXPECT_EQ(t::rollTable[11], 1);
}

TEST_F(LibraryRollTables, NoCheckerLeftCountsEveryCell) {
    Board b{};
    Count(Opponent(b), 2);
    EXPECT_EQ(t::myCheckers, 0);
    EXPECT_EQ(t::featMyBack, 25);
    EXPECT_EQ(t::scoreTerm1, 56);
}

TEST_F(LibraryRollTables, FarFromHomeNoRollBringsAllIn) {
    Board b{};
    b[8] = 2;
    b[20] = 13;
    Count(Opponent(b));
    EXPECT_EQ(t::scoreTerm1, 0);
    EXPECT_EQ(t::scoreTerm3, 1);  // only 6-6 brings both checkers on 8 home
    EXPECT_EQ(t::rollTable[165], 1);
    EXPECT_EQ(t::rollTable[154], 0);
    // 6-5 brings one checker in (8 + 11 = 19), 6-6 two (8/14/20 twice).
    EXPECT_EQ(t::rollTable[56], 1);
    EXPECT_EQ(t::rollTable[65], 1);
    EXPECT_EQ(t::rollTable[66], 2);
    EXPECT_EQ(t::rollTable[12], 0);
}
