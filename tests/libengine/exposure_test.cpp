// The library's verdict on the mover's blots below the opponent's rearmost checker,
// on constructed contact positions analysed by the library itself.
#include <gtest/gtest.h>

#include "tests/libengine/structure_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryExposure : public ContactTurn {
protected:
    // The verdict and blot point of one call, the verdict starting at 0 as the
    // structure term sets it.
    struct Result {
        int verdict;
        int blotPoint;
    };
    static Result Judge() {
        t::word verdict = 0;
        t::word blotPoint = 0;
        t::OldJudgeBlotExposure(verdict, blotPoint);
        return {verdict, blotPoint};
    }
};

// The mover's back checkers on 2; the opponent holds 5 and 6 and has `topCell`
// (24, or 25 for the bar) as his rearmost checker.
Board Position(int topCell, int topCount) {
    Board b{};
    b[5] = -7;
    b[6] = -(8 - topCount);
    b[topCell] = -topCount;
    return b;
}

}  // namespace

TEST_F(LibraryExposure, TwoBlotsGiveNinetyNineRollsAndNoVerdict) {
    Board b = Position(24, 2);
    b[2] = 11;
    b[19] = 2;
    b[20] = 1;
    b[22] = 1;
    Analyse(b, b);
    ASSERT_EQ(t::featBlotsBelowOppBack, 2);
    const Result r = Judge();
    EXPECT_EQ(t::hitRollCount, 99);
    EXPECT_EQ(r.verdict, 0);
    EXPECT_EQ(r.blotPoint, 22);  // the highest blot of the range
    EXPECT_EQ(t::exposureVerdict, 0);

    // Two home blots left after hitting two of his home-board blots, with a better
    // entry and escape than his: accepted all the same.
    for (bool blotsHitBefore : {true, false}) {
        Analyse(b, b);
        t::myEnterChance = 89;
        t::oppEnterChance = 75;
        t::myEscapeChance = 40;
        t::oppEscapeChance = 30;
        t::featOppBlotsInMyHomeBefore = blotsHitBefore ? 2 : 1;
        const Result again = Judge();
        EXPECT_EQ(again.verdict, blotsHitBefore ? 1 : 0);
        EXPECT_EQ(t::exposureVerdict, again.verdict);
        EXPECT_EQ(t::hitRollCount, 99);
    }
}

TEST_F(LibraryExposure, SingleBlotOutsideTheRuleList) {
    // The blot on 20 is the mover's rearmost checker: accepted, whatever the rules
    // would say (his escape is poor and the opponent's run is long).
    Board rear = Position(24, 2);
    rear[20] = 1;
    rear[22] = 2;
    rear[23] = 12;
    Analyse(rear, rear);
    t::myEscapeChance = 0;
    t::oppPrimeLength = 5;
    Result r = Judge();
    EXPECT_GT(t::hitRollCount, 0);
    EXPECT_EQ(r.verdict, 1);
    EXPECT_EQ(r.blotPoint, 20);
    EXPECT_EQ(t::exposureVerdict, 1);

    // A blot that no roll of his hits (his checker on 24 taken away after the
    // analysis): accepted without the rule list.
    Board lone = Position(24, 2);
    lone[2] = 13;
    lone[12] = 1;
    lone[21] = 1;
    Analyse(lone, lone);
    t::workBoard[24] = 0;
    t::featShots = 0;
    r = Judge();
    EXPECT_EQ(t::hitRollCount, 0);
    EXPECT_EQ(r.verdict, 1);
    EXPECT_EQ(r.blotPoint, 21);
}

// Five home points and a blot on 24 while one of his checkers is on the bar: the
// blot is hittable (11 rolls enter on it) and is not the rearmost checker.
class FiveHomePointsBlot : public LibraryExposure {
protected:
    void SetUp() override {
        LibraryExposure::SetUp();
        Board b = Position(25, 1);
        b[2] = 4;
        for (int p = 19; p <= 23; ++p) b[p] = 2;
        b[24] = 1;
        Analyse(b, b);
        // Words the analysis does not decide in a way these cases need.
        t::featCoverRolls = 12;
        t::oppEscapeChance = 40;
        t::minShots = 5;
        t::maxHits = 0;
        t::minShotsBestHomeGain = 99;
        t::minBlotsBelowOppBack = 0;
    }
};

TEST_F(FiveHomePointsBlot, PositionAsAnalysed) {
    EXPECT_EQ(t::featMyHomePoints, 5);
    EXPECT_EQ(t::myHomeBlots, 1);
    EXPECT_EQ(t::myPrimeLength, 5);
    EXPECT_EQ(t::featOppBack, 25);
    EXPECT_EQ(t::featShots, 11);
    EXPECT_EQ(t::oppPrimeLength, 2);
    EXPECT_EQ(t::myEnterChance, 89);
}

TEST_F(FiveHomePointsBlot, AcceptedAndGraded) {
    // Enough cover rolls and a better escape than his accept the blot; then an
    // escape above 30 with a five-point run against a checker on the bar adds 1,
    // and the blot just above a run that starts below 20 with a back checker behind
    // it adds 1 more.
    t::myEscapeChance = 50;
    const Result r = Judge();
    EXPECT_EQ(r.blotPoint, 24);
    EXPECT_EQ(r.verdict, 2);
    EXPECT_EQ(t::exposureVerdict, 2);
    EXPECT_EQ(t::hitRollCount, 11);
}

TEST_F(FiveHomePointsBlot, RefusedWhenTheBackCheckersAreBoxedIn) {
    // Accepted first (an anchor of his own), then refused: a poor escape, five home
    // points already before, a poor entry and a candidate of the turn that brings
    // the back checkers further up.
    t::myEscapeChance = 20;
    t::myEnterChance = 56;
    t::maxMyBack = 10;
    EXPECT_EQ(Judge().verdict, 0);
    // The same with the rearmost checker not able to move higher in any candidate.
    t::maxMyBack = t::myBackBefore;
    EXPECT_EQ(Judge().verdict, 1);  // accepted; only the run rule adds 1
}

TEST_F(FiveHomePointsBlot, ClearedByTheFrameAndClosingRules) {
    t::myEscapeChance = 50;
    // The candidate gives up a home point while his checker is on the bar.
    t::featHomePointsGained = -1;
    EXPECT_EQ(Judge().verdict, 0);
    t::featHomePointsGained = 0;
    // Checkers added to the run ending at 24: the verdict is cleared at the end.
    t::featHomeRunAdded = 1;
    EXPECT_EQ(Judge().verdict, 0);
    t::featHomeRunAdded = 0;
    // Every candidate of the turn leaves more than 10 shots and this one fewer than
    // 20: accepted with the verdict set to 1 (no hit possible), graded on top, and
    // one more since every candidate leaves a blot below his rearmost checker.
    t::minShots = 15;
    t::minBlotsBelowOppBack = 1;
    EXPECT_EQ(Judge().verdict, 4);
}
