// The library's structure term on constructed contact positions analysed by the
// library itself: the cover-roll count, its fallback, the run of six and the
// exposure rules for blots below the opponent's rearmost checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "libengine/terms/structure.h"
#include "tests/libengine/structure_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryStructure : public ContactTurn {
protected:
    static bool CoverMarked(int d1, int d2) { return t::rollTable[100 + 10 * d1 + d2] == 1; }
};

// The opponent holds 5 and 6 and two checkers on 24 (or one on the bar); the
// mover's back checkers stand on 2, far from every target, so that only the
// checkers placed by the test can cover.
Board Frame(bool oppOnBar) {
    Board b{};
    b[5] = -7;
    if (oppOnBar) {
        b[6] = -7;
        b[25] = -1;
    } else {
        b[6] = -6;
        b[24] = -2;
    }
    return b;
}

}  // namespace

TEST_F(LibraryStructure, TwoBlotsCoveredByTheirDistance) {
    // Blots on 19 and 19 + d: the rolls with a die of d or a sum of d join them.
    const int want[] = {0, 11, 12, 13, 14};
    for (int d = 1; d <= 4; ++d) {
        SetUp();
        Board b = Frame(false);
        b[2] = 13;
        b[19] = 1;
        b[19 + d] = 1;
        Analyse(b, b);
        t::OldScoreStructure();
        EXPECT_EQ(t::featCoverRolls, want[d]) << d;
        EXPECT_TRUE(CoverMarked(d, 6)) << d;
        EXPECT_TRUE(CoverMarked(6, d)) << d;
        EXPECT_EQ(CoverMarked(1, d - 1), d > 1) << d;
        EXPECT_FALSE(CoverMarked(5, 6)) << d;
    }
}

TEST_F(LibraryStructure, WithoutBlotsNoTargetIsShutOff) {
    // No blot: the first blot is 99, so no target lies past it. Four checkers on
    // 19 reach each of the targets 20..24 with the doublet of its distance (the
    // count does not ask who holds the target); 6-6 has no target left and no
    // other roll has two sources.
    Board b = Frame(false);
    b[2] = 11;
    b[19] = 4;
    Analyse(b, b);
    t::OldScoreStructure();
    EXPECT_EQ(t::featCoverRolls, 5);
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(CoverMarked(d, d), d <= 5) << d;
    EXPECT_FALSE(CoverMarked(1, 2));
}

TEST_F(LibraryStructure, FallbackWhenNoRollCovers) {
    // Three on 18 cannot make a point above it with any roll (the point stays made
    // only with a spare beyond the two), so no roll is marked; point 18 has a spare
    // to bring: featCoverRolls 1.
    Board b = Frame(false);
    b[2] = 12;
    b[18] = 3;
    Analyse(b, b);
    t::OldScoreStructure();
    EXPECT_EQ(t::featCoverRolls, 1);
    for (int i = 100; i <= 166; ++i) EXPECT_EQ(t::rollTable[i], 0) << i;

    // Two on 18: nothing to bring, 0.
    SetUp();
    b[2] = 13;
    b[18] = 2;
    Analyse(b, b);
    t::OldScoreStructure();
    EXPECT_EQ(t::featCoverRolls, 0);
}

TEST_F(LibraryStructure, FourCheckersOrFewerKeepTheTermAndTheMarks) {
    // With four checkers left the cover count does not run: the marks of the
    // previous candidate stay, and the term builds on the value it had on entry.
    Board b = Frame(false);
    b[18] = 1;
    b[19] = 2;
    b[20] = 1;
    int score[2] = {};
    for (int entry : {-999, -989}) {
        SetUp();
        Analyse(b, b);
        ASSERT_EQ(t::myCheckers, 4);
        t::rollTable[133] = 1;
        t::scoreTerm5 = entry;
        t::OldScoreStructure();
        EXPECT_EQ(t::rollTable[133], 1);
        EXPECT_EQ(t::featCoverRolls, 0);
        score[entry == -999 ? 0 : 1] = t::scoreTerm5;
    }
    EXPECT_EQ(score[1] - score[0], 10);
}

TEST_F(LibraryStructure, RunOfSixEndingOn24) {
    // A six-point run 19..24 kept from the start position: the term is 5000.
    Board kept = Frame(true);
    kept[2] = 3;
    for (int p = 19; p <= 24; ++p) kept[p] = 2;
    Analyse(kept, kept);
    t::OldScoreStructure();
    EXPECT_EQ(t::scoreTerm5, 5000);

    // The same run just made (24 was open before): the term ends as it stood.
    SetUp();
    Board before = kept;
    before[24] = 0;
    before[2] = 5;
    Board after = kept;
    Analyse(before, after);
    ASSERT_EQ(t::myPrimeLength, 6);
    t::OldScoreStructure();
    EXPECT_NE(t::scoreTerm5, 5000);
}

TEST_F(LibraryStructure, TwoBlotsBelowHisCheckerOnTheBar) {
    // Blots on 20 and 22 below his checker on the bar: the verdict routine counts
    // 99 rolls and refuses. With fewer than 11 shots for the safest candidate of
    // the turn and his single checker on the bar, the term loses 10 x (99 - 11);
    // nothing else here reads that count of the turn.
    int score[2] = {};
    for (int fewest : {10, 11}) {
        SetUp();
        Board b = Frame(true);
        b[2] = 11;
        b[19] = 2;
        b[20] = 1;
        b[22] = 1;
        Analyse(b, b);
        t::featShots = 20;
        t::minShots = static_cast<t::word>(fewest);
        t::exposureVerdict = 5;
        t::OldScoreStructure();
        EXPECT_EQ(t::hitRollCount, 99);
        EXPECT_EQ(t::exposureVerdict, 0);
        score[fewest - 10] = t::scoreTerm5;
    }
    EXPECT_EQ(score[0] - score[1], -880);
}

TEST_F(LibraryStructure, VerdictResetWhenNotJudged) {
    // His rearmost checker outside the mover's home board: no verdict is made and
    // the word left by an earlier candidate is cleared.
    Board b{};
    b[2] = 11;
    b[19] = 2;
    b[20] = 2;
    b[12] = -5;
    b[5] = -10;
    Analyse(b, b);
    t::exposureVerdict = 3;
    t::OldScoreStructure();
    EXPECT_EQ(t::exposureVerdict, 0);
}

TEST_F(LibraryStructure, PointValueRecomputedWhenNoCandidateGainsAny) {
    // His rearmost checker on 15, so the value runs over 18..24 with weights 35 - q
    // and 1 for the open point 18: -1 + 16 + 15 + 14 - 13 - 12 - 11 = 8. Later
    // readers see the recomputed value.
    Board b{};
    b[2] = 5;
    b[12] = 4;
    b[19] = 2;
    b[20] = 2;
    b[21] = 2;
    b[15] = -5;
    b[5] = -5;
    b[6] = -5;
    Analyse(b, b);
    t::maxPointValueGain = -1;
    t::OldScoreStructure();
    EXPECT_EQ(t::featPointValueGain, 8);
    // With a candidate of the turn that gains point value the analysis value stays.
    Analyse(b, b);
    const int analysed = t::featPointValueGain;
    t::OldScoreStructure();
    EXPECT_EQ(t::featPointValueGain, analysed);
}

TEST_F(LibraryStructure, NewHomePointFromTwoStacksTakesTheBestValue) {
    // 3-1 makes the 20 point from 19 and 17, which held three each, and the points
    // from 19 down to 17 stay made: the candidate takes the turn's best point value
    // and, with his rearmost checker below the mover's run, 30 more.
    Board before{};
    before[2] = 3;
    before[12] = 4;
    before[17] = 3;
    before[18] = 2;
    before[19] = 3;
    before[16] = -3;
    before[5] = -6;
    before[6] = -6;
    Board after = before;
    after[17] = 2;
    after[19] = 2;
    after[20] = 2;
    for (bool stacked : {true, false}) {
        SetUp();
        Board from = before;
        Board to = after;
        if (!stacked) {  // only two on 17 before: the new point leaves 17 a blot
            from[17] = 2;
            from[12] = 5;
            to[17] = 1;
            to[12] = 5;
        }
        Analyse(from, to);
        t::die1 = 1;
        t::die2 = 3;
        ASSERT_EQ(t::featHomePointsGained, 1);
        ASSERT_LT(t::featOppBack, t::myPrimeHigh);
        const int best = t::featPointValueGain + 7;
        t::maxPointValueGain = static_cast<t::word>(best);
        t::OldScoreStructure();
        if (stacked) {
            EXPECT_EQ(t::featPointValueGain, best);
        } else {
            EXPECT_LT(t::featPointValueGain, best);
        }
    }
}

TEST_F(LibraryStructure, HomeBlotsClearedWhileHisCheckersAreOutside) {
    // His rearmost checker on 15, outside the mover's home board, and no home blot
    // left: each home blot of the start position that is gone is worth 40 (no other
    // rule here tells one start blot from two).
    Board b{};
    b[2] = 3;
    b[12] = 2;
    b[19] = 2;
    b[20] = 3;
    b[21] = 3;
    b[22] = 2;
    b[15] = -3;
    b[5] = -6;
    b[6] = -6;
    int score[3] = {};
    for (int blotsBefore = 1; blotsBefore <= 2; ++blotsBefore) {
        SetUp();
        Analyse(b, b);
        ASSERT_EQ(t::myHomeBlots, 0);
        ASSERT_LT(t::featOppBack, 19);
        t::myHomeBlotsBefore = static_cast<t::word>(blotsBefore);
        t::OldScoreStructure();
        score[blotsBefore] = t::scoreTerm5;
    }
    EXPECT_EQ(score[2] - score[1], 40);
}

TEST_F(LibraryStructure, NewHomeBlotsWithHisCheckersOutside) {
    // His rearmost checker on 15; no home blot before the play, some after it, the
    // highest not just above the run: the home blots are charged 30 each, also when
    // the point below the highest blot gave it a checker and is still made.
    Board before{};
    before[2] = 3;
    before[12] = 2;
    before[19] = 2;
    before[20] = 3;
    before[21] = 2;
    before[23] = 3;
    before[15] = -3;
    before[5] = -6;
    before[6] = -6;
    struct Case {
        int from, to, charge;
    };
    const Case cases[] = {
        {23, 24, -30},  // 23 keeps two checkers below the blot on 24
        {21, 24, -60},  // blots on 21 and 24, 23 untouched, 22 open
    };
    for (const Case& c : cases) {
        SetUp();
        Board after = before;
        after[c.from] -= 1;
        after[c.to] += 1;
        Analyse(before, after);
        ASSERT_EQ(t::myHomeBlotsBefore, 0) << c.from;
        ASSERT_LT(t::featOppBack, 19) << c.from;
        ASSERT_FALSE(t::W(t::myPrimeHigh + 1) == 1 && t::B(t::myPrimeHigh + 1) < 2) << c.from;
        t::scoreTerm5 = 0;
        t::structure::ScoreHomeBoardAndExposureRules();
        const int charged = t::scoreTerm5;
        // The same words with a home blot before the play: the charge does not apply
        // and the blots cleared stay at 40 x (1 - blots after) for the one home blot.
        t::myHomeBlotsBefore = 1;
        t::scoreTerm5 = 0;
        t::structure::ScoreHomeBoardAndExposureRules();
        const int uncharged = t::scoreTerm5 - 40 * (1 - t::myHomeBlots);
        EXPECT_EQ(charged - uncharged, c.charge) << c.from;
    }
}

namespace {

// A random position with contact: 15 checkers of the mover on 0..24 and 15 of the
// opponent on 1..25, no point shared, the mover's rearmost checker below the
// opponent's.
Board RandomContactPosition(std::mt19937& rng) {
    for (;;) {
        Board b{};
        std::uniform_int_distribution<int> point(0, 25);
        int mine = 0;
        while (mine < 15) {
            const int p = point(rng);
            if (p <= 24 && b[p] >= 0 && (p == 0 || b[p] < 6)) {
                b[p] += 1;
                ++mine;
            }
        }
        int his = 0;
        while (his < 15) {
            const int p = point(rng);
            if (p >= 1 && b[p] <= 0 && b[p] > -6) {
                b[p] -= 1;
                ++his;
            }
        }
        int myBack = 0;
        while (myBack <= 24 && b[myBack] <= 0) ++myBack;
        int oppBack = 25;
        while (oppBack >= 1 && b[oppBack] >= 0) --oppBack;
        if (myBack < oppBack) return b;
    }
}

}  // namespace

TEST_F(LibraryStructure, SweepOfRandomContactPositions) {
    // Every candidate of many random contact turns through the structure term, with
    // the turn-wide words taken over the turn's candidates: no read outside the
    // boards (the accessors assert in debug builds) and counts in their ranges.
    std::mt19937 rng(46);
    std::uniform_int_distribution<int> die(1, 6);
    for (int turn = 0; turn < 300; ++turn) {
        SetUp();
        const Board b = RandomContactPosition(rng);
        SetBefore(b);
        const int d1 = die(rng);
        const int d2 = die(rng);
        t::sideToMove = 0;
        t::die1 = static_cast<t::word>(std::min(d1, d2));
        t::die2 = static_cast<t::word>(std::max(d1, d2));
        t::OldGenerateMoves();
        t::OldAnalysePosition();
        const int last = t::lastCandidate;
        // The turn's extremes over its candidates.
        SetSingleCandidateTurn();
        for (int i = 0; i <= last; ++i) {
            t::OldApplyCandidate(static_cast<t::word>(i));
            t::OldAnalyseCandidate();
            t::minShots = std::min<t::word>(t::minShots, t::featShots);
            t::maxHits = std::max<t::word>(t::maxHits, t::featHits);
            t::maxMyBack = std::max<t::word>(t::maxMyBack, t::featMyBack);
            t::maxPointValueGain = std::max<t::word>(t::maxPointValueGain, t::featPointValueGain);
            t::maxHomePointsGained = std::max<t::word>(t::maxHomePointsGained, t::featHomePointsGained);
            t::maxPrimeLength = std::max<t::word>(t::maxPrimeLength, t::myPrimeLength);
            t::maxBlitzBuilders = std::max<t::word>(t::maxBlitzBuilders, t::featBlitzBuilders);
            t::minBlotsBelowOppBack = std::min<t::word>(t::minBlotsBelowOppBack, t::featBlotsBelowOppBack);
        }
        for (int i = 0; i <= last; ++i) {
            t::OldApplyCandidate(static_cast<t::word>(i));
            t::OldAnalyseCandidate();
            t::scoreTerm5 = -999;
            t::OldScoreStructure();
            ASSERT_GE(t::featCoverRolls, 0) << turn << " " << i;
            ASSERT_LE(t::featCoverRolls, 36) << turn << " " << i;
            for (int p = 0; p <= 25; ++p) ASSERT_EQ(t::board[p], b[p]) << turn;
        }
    }
}

TEST(LibraryStructureThroughOld, SweepOfRandomContactTurns) {
    // Random contact turns of either side through the library's entry: every play
    // handed back is legal and the board comes back in the mover's view.
    std::mt19937 rng(4646);
    std::uniform_int_distribution<int> die(1, 6);
    for (int n = 0; n < 200; ++n) {
        const Board moverView = RandomContactPosition(rng);
        int d1 = die(rng);
        int d2 = die(rng);
        if (d1 > d2) std::swap(d1, d2);
        const int side = n % 2;
        FixedTimeOfDay fixed(36000.0 + n);
        Call c(side, side == 0 ? moverView : Turned(moverView), d1, d2);
        c.Run();
        SCOPED_TRACE(testing::Message() << "case " << n << " side " << side << " roll " << d1 << "-" << d2);
        EXPECT_EQ(c.BoardBack(), moverView);
        const Rules rules(moverView, d1, d2);
        ASSERT_GE(c.chosen, 0);
        ASSERT_LE(c.chosen, 9);
        EXPECT_EQ(c.movesPerPlay, rules.MostMoves());
        for (int i = 0; i <= c.chosen && c.movesPerPlay > 0; ++i) EXPECT_EQ(rules.Check(c.Play(i)), "") << i;
        if (HasFailure()) break;
    }
}
