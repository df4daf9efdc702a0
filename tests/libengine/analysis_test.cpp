// The library's start-position and candidate analysis on its own words.
#include <gtest/gtest.h>

#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryAnalysis : public LibraryWords {};

// Mover: 15 checkers, opponent 15, home points and blots as asked.
Board BlitzPosition(bool homeRunTo24) {
    Board b{};
    if (homeRunTo24) {
        for (int p = 20; p <= 24; ++p) b[p] = 2;
        b[19] = 1;
        b[14] = 1;
        b[16] = 2;
        b[18] = 1;  // 15
    } else {
        for (int p = 19; p <= 23; ++p) b[p] = 2;
        b[21] = 3;
        b[14] = 1;
        b[16] = 2;
        b[18] = 1;  // 15
    }
    b[25] = -2;  // two of his on the bar
    b[1] = -5;
    b[2] = -4;
    b[3] = -4;
    return b;
}

}  // namespace

TEST_F(LibraryAnalysis, StartOfGame) {
    SetBefore(StartPosition());
    SetAfter(Board{});
    t::moveStep1[0] = 16;
    t::die1 = 5;
    t::OldAnalysePosition();

    EXPECT_EQ(t::oppPrimeLength, 1);
    EXPECT_EQ(t::oppPrimeLow, 6);
    EXPECT_EQ(t::oppPrimeHigh, 6);
    EXPECT_EQ(t::myEnterChance, 97);
    EXPECT_EQ(t::featMyPips, 167);
    EXPECT_EQ(t::featOppPips, 167);
    EXPECT_EQ(t::myPrimeHigh, 19);
    EXPECT_EQ(t::myPrimeLow, 19);
    EXPECT_EQ(t::myPrimeLength, 1);
    EXPECT_EQ(t::myPrimeHighBefore, 19);
    EXPECT_EQ(t::myPrimeLengthBefore, 1);
    EXPECT_EQ(t::oppEnterChance, 97);
    EXPECT_EQ(t::oppEnterChanceBefore, 97);
    EXPECT_EQ(t::oppCheckers, 15);
    EXPECT_EQ(t::myCheckers, 15);
    EXPECT_EQ(t::myBackBefore, 1);  // no checker on the bar: play 0 plays no part
    EXPECT_EQ(t::myBackOutsideBefore, 12);
    EXPECT_EQ(t::oppBackBefore, 24);
    EXPECT_EQ(t::oppBackOutsideBefore, 13);
    // 3 x 7 on his 8 point, 5 x 12 on his mid point, 3 x 5 spare on his 6 point.
    EXPECT_EQ(t::oppSparePipsBefore, 96);
    // Below his mid point he has made 6 and 8: 10 of the points 1..12 are not made.
    EXPECT_EQ(t::oppBoardGaps, 10);
    // 15 rolls get a back checker past his 6 point: ROUND(2.78 x 15).
    EXPECT_EQ(t::myEscapeChance, 42);
    EXPECT_EQ(t::oppEscapeChance, 42);
    EXPECT_EQ(t::featMyTrapped, 2);
    EXPECT_EQ(t::featOppTrapped, 2);
    EXPECT_EQ(t::featShots, 0);
    EXPECT_EQ(t::featShotsBefore, 0);
    EXPECT_EQ(t::featEffectiveRaceLead, 0);
    EXPECT_EQ(t::planFlag, 2);  // an even race (lead 0 < 10)
    EXPECT_EQ(t::oppBearOffRolls, 0);
    // The boards are exchanged back.
    for (int p = 0; p <= 25; ++p) {
        EXPECT_EQ(t::board[p], StartPosition()[p]) << p;
        EXPECT_EQ(t::workBoard[p], 0) << p;
    }
}

TEST_F(LibraryAnalysis, CheckerOnTheBarCountsWhereItEnters) {
    // (play 0's entry point, the mover's lowest checker on the board, expected)
    const int cases[][3] = {{4, 12, 4}, {4, 3, 3}, {6, 12, 6}};
    for (const auto& c : cases) {
        Board b = StartPosition();
        b[1] = 0;
        b[0] = 1;
        b[c[1]] += 1;
        SetUp();
        SetBefore(b);
        t::moveStep1[0] = static_cast<t::word>(c[0]);
        t::die1 = 1;
        t::OldAnalysePosition();
        EXPECT_EQ(t::myBackBefore, c[2]) << c[0] << " " << c[1];
    }
}

TEST_F(LibraryAnalysis, EntryChances) {
    const int want[] = {100, 97, 89, 75, 56, 31, 0};
    for (int n = 0; n <= 6; ++n) {
        SetUp();
        Board b{};
        for (int k = 0; k < n; ++k) {
            b[19 + k] = 2;  // mover's home points: his entry
            b[1 + k] = -2;  // opponent's home points: the mover's entry
        }
        b[12] = 15 - 2 * n;
        b[13] = -(15 - 2 * n);
        SetBoth(b);
        t::OldAnalysePosition();
        EXPECT_EQ(t::myEnterChance, want[n]) << n;
        t::OldAnalyseCandidate();
        EXPECT_EQ(t::oppEnterChance, want[n]) << n;
    }
}

TEST_F(LibraryAnalysis, EscapeChance) {
    // The mover's 7-point run 13..19 and the opponent's points on 1 and 2: the count
    // starts above his points at 1 (point 3), so every roll of the 36 gets past his
    // run: ROUND(2.78 x 36) = ROUND(100.08). Without his point on 1 the count starts
    // at 0, where 1-1 and 2-2 stay behind: ROUND(2.78 x 34) = 95.
    for (bool pointOnOne : {true, false}) {
        SetUp();
        Board w{};
        for (int p = 13; p <= 18; ++p) w[p] = 2;
        w[19] = 3;
        if (pointOnOne) w[1] = -2;
        w[2] = -2;
        w[24] = pointOnOne ? -11 : -13;
        SetBoth(w);
        t::oppPrimeLow = pointOnOne ? 1 : 2;
        t::oppPrimeHigh = 2;
        t::OldAnalyseCandidate();
        EXPECT_EQ(t::myPrimeLength, 7);
        EXPECT_EQ(t::myEscapeChance, pointOnOne ? 100 : 95) << pointOnOne;
    }
}

TEST_F(LibraryAnalysis, BlitzBuilders) {
    // Points 20..24 made and a blot on 19: h is 12, every occupied point of 13..18
    // adds 5 (14, 16, 18).
    SetBoth(BlitzPosition(true));
    t::OldAnalyseCandidate();
    EXPECT_EQ(t::myPrimeLow, 20);
    EXPECT_EQ(t::myPrimeHigh, 24);
    EXPECT_EQ(t::featBlitzBuilders, 15);
    // Points 19..23 made and 24 empty: h is 25, each occupied point of 13..23 adds 1
    // except the run points of exactly 2 checkers: 14, 16, 18 and 21 (3 checkers).
    SetUp();
    SetBoth(BlitzPosition(false));
    t::OldAnalyseCandidate();
    EXPECT_EQ(t::myPrimeLow, 19);
    EXPECT_EQ(t::myPrimeHigh, 23);
    EXPECT_EQ(t::featBlitzBuilders, 4);
    // Only one of his checkers on the bar: no count.
    SetUp();
    Board one = BlitzPosition(true);
    one[25] = -1;
    one[1] = -6;
    SetBoth(one);
    t::OldAnalyseCandidate();
    EXPECT_EQ(t::featBlitzBuilders, 0);
}

TEST_F(LibraryAnalysis, NoMoverCheckerLeft) {
    Board w{};
    w[3] = -2;
    SetBoth(w);
    t::OldAnalyseCandidate();
    EXPECT_EQ(t::featMyBack, 25);
    EXPECT_EQ(t::featMyPips, 0);
    EXPECT_EQ(t::myCheckers, 0);
    EXPECT_EQ(t::featOppBack, 3);
    EXPECT_EQ(t::featOppPips, 6);
    EXPECT_EQ(t::featRaceLead, 6);
}

TEST_F(LibraryAnalysis, CandidateCountsWhatTheMoveChanged) {
    // From the start, 12/18 17/18 makes the 18 point (an outfield point, with
    // points of 19..24 still open ahead) and leaves no blot.
    Board before = StartPosition();
    Board after = before;
    after[12] = 4;
    after[17] = 2;
    after[18] = 2;
    SetBefore(before);
    SetAfter(after);
    t::OldAnalyseCandidate();
    EXPECT_EQ(t::featOutfieldPointsGained, 1);
    EXPECT_EQ(t::featOutfieldPointsGainedAhead, 1);
    EXPECT_EQ(t::featHomePointsGained, 0);
    EXPECT_EQ(t::featHomeBreak, 0);
    EXPECT_EQ(t::featHits, 0);
    EXPECT_EQ(t::featMyPips, 167 - 7);
    EXPECT_EQ(t::featRaceLead, 7);
    EXPECT_EQ(t::featShots, 0);
    // A blot left on 7 in his outer board, one hit on his blot on 15.
    SetUp();
    Board b2 = StartPosition();
    b2[15] = -1;
    b2[13] = -4;
    Board a2 = b2;
    a2[1] = 1;
    a2[7] = 1;   // 1/7
    a2[12] = 4;
    a2[15] = 1;  // 12/15 hits
    a2[25] = -1;
    SetBefore(b2);
    SetAfter(a2);
    t::OldAnalyseCandidate();
    EXPECT_EQ(t::featHits, 1);
    EXPECT_EQ(t::featMyBlotsInOppOuter, 1);
    EXPECT_EQ(t::featMyBlotsInOppHome, 1);
    EXPECT_EQ(t::featMyBlotsInMyOuter, 1);
    EXPECT_EQ(t::featOppBack, 25);
    EXPECT_GT(t::featShots, 0);
}

TEST_F(LibraryAnalysis, OpponentBearOffRolls) {
    // His last two checkers on the mover's point 2 (his 2 point): every roll
    // without a 1 bears both off (20 + 5 doublets), and 1-1 does (two steps each):
    // 26. With two of the mover's checkers on point 1 (his 1 point) 1-1 is stopped.
    for (bool blocked : {false, true}) {
        SetUp();
        Board b{};
        b[19] = 3;
        b[20] = 3;
        b[21] = 3;
        b[22] = blocked ? 1 : 3;
        b[23] = 3;
        if (blocked) b[1] = 2;
        b[2] = -2;
        SetBefore(b);
        t::OldAnalysePosition();
        EXPECT_EQ(t::oppBearOffRolls, blocked ? 25 : 26) << blocked;
        EXPECT_EQ(t::rollTable[11], blocked ? 0 : 1);
        EXPECT_EQ(t::rollTable[12], 0);
        EXPECT_EQ(t::rollTable[23], 1);
        EXPECT_EQ(t::planFlag, 2);  // fewer than 5 of his checkers left
    }
    // Not counted while one of his checkers is on the bar.
    SetUp();
    Board bar{};
    bar[19] = 15;
    bar[25] = -1;
    bar[2] = -1;
    SetBefore(bar);
    t::OldAnalysePosition();
    EXPECT_EQ(t::oppBearOffRolls, 0);
}

TEST_F(LibraryAnalysis, PointValueGainOfANewHomePoint) {
    // His rearmost checker on 10 (no contact ahead of 18): the new point 21, the
    // first point of 19.. not made on both boards, weighs 34; the kept points 19, 20
    // and 24 weigh as much before as after, and the outfield point 16 given up
    // weighs 0 (below 18).
    Board before{};
    before[16] = 2;
    before[19] = 2;
    before[20] = 2;
    before[24] = 9;
    before[10] = -5;
    before[5] = -5;
    before[3] = -5;
    Board after = before;
    after[16] = 0;
    after[21] = 2;
    SetBefore(before);
    SetAfter(after);
    t::oppBackBefore = 10;
    t::myPrimeHighBefore = 20;
    t::myPrimeLowBefore = 19;
    t::myPrimeLengthBefore = 2;
    t::OldAnalyseCandidate();
    EXPECT_EQ(t::myPrimeHigh, 21);
    EXPECT_EQ(t::featOutfieldPointsGained, -1);
    EXPECT_EQ(t::featHomePointsGained, 1);
    EXPECT_EQ(t::featPointValueGain, 34);
}
