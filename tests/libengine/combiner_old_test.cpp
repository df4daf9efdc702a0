// The library's middle-game combiner through OLD: whole searches on middle-game
// positions. After the search the pre-pass words of the turn are still in place,
// so each candidate can be applied, analysed and scored again to see how the
// combiner judged it.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/libengine/library_call.h"
#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryCombinerSearch : public LibraryWords {
protected:
    // Scores candidate i of the turn searched last, as the search did.
    static void Evaluate(int i) {
        t::OldApplyCandidate(static_cast<t::word>(i));
        t::OldAnalyseCandidate();
        t::OldEvaluateCandidate();
    }

    static int SumOfTheWords() {
        return t::scoreTerm1 + t::scoreTerm2 + t::scoreTerm3 + t::scoreTerm5 + t::scoreTerm6;
    }

    static Board Played(const Board& moverView, const std::array<int, 4>& codes) {
        Board b = moverView;
        for (int code : codes)
            if (code != 0) Rules::Apply(b, code / 10, code % 10);
        return b;
    }

    static int Rearmost(const Board& b) {
        int p = 0;
        while (p <= 24 && b[p] <= 0) ++p;
        return p;
    }
};

// Trailing by far more than 12, past each other's runs: the mover's rear blot on
// 12 below the opponent's rearmost point on 14, a point on 17 and the rest home;
// the opponent's other checkers on 1..3. No play can hit.
Board TrailingPastTheRuns() {
    Board b{};
    b[12] = 1;
    b[17] = 2;
    b[19] = 6;
    b[20] = 6;
    b[14] = -2;
    b[1] = -5;
    b[2] = -4;
    b[3] = -4;
    return b;
}

}  // namespace

TEST_F(LibraryCombinerSearch, TrailingPositionNeverBreaksContact) {
    // With 4-5 the blot on 12 can run past 14 (12-16-21, 12-17-21, ...), which
    // breaks the contact while trailing; other plays keep it on 12.
    const Board start = TrailingPastTheRuns();
    Call c(0, start, 4, 5);
    c.Run();
    EXPECT_EQ(t::evalPath, 6);
    for (int i = 0; i <= c.chosen; ++i) EXPECT_EQ(Rearmost(Played(start, c.Play(i))), 12) << "play " << i;
    // Every candidate was scored in branch 6; each that breaks the contact scores
    // below the best.
    int breaking = 0;
    const int best = t::bestScore;
    for (int i = 0; i <= t::lastCandidate; ++i) {
        Evaluate(i);
        EXPECT_EQ(t::evalPath, 6) << i;
        if (t::featMyBack > t::featOppBack) {
            ++breaking;
            EXPECT_LT(static_cast<int>(t::candidateScore), best) << i;
        }
    }
    EXPECT_GT(breaking, 0);
}

TEST_F(LibraryCombinerSearch, MoreThan24ShotsAgainstASaferPlayLosesAtLeast5010) {
    // A middle game in which no play can hit and the mover's rear is behind the
    // opponent's run: 6-4 has safe plays and plays leaving 26 to 30 shots (blots
    // on 16 and 18 or 21 in front of his back checkers on 24).
    Board start{};
    start[1] = 2;
    start[12] = 4;
    start[17] = 3;
    start[19] = 4;
    start[20] = 2;
    start[24] = -2;
    start[13] = -4;
    start[8] = -3;
    start[6] = -4;
    start[5] = -2;
    Call c(0, start, 4, 6);
    c.Run();
    EXPECT_LT(t::minShots, 11);
    int manyShots = 0;
    for (int i = 0; i <= t::lastCandidate; ++i) {
        Evaluate(i);
        if (t::evalPath != 2 || t::featShots <= 24) continue;
        ++manyShots;
        EXPECT_LE(static_cast<int>(t::candidateScore), SumOfTheWords() - 5010) << i;
    }
    EXPECT_GT(manyShots, 0);
}

TEST_F(LibraryCombinerSearch, HomeHitGivingUpPointValueQuartersTheBackEscapeTerm) {
    // The opponent's blot on 23 behind the mover's run to 21, the mover's rear on
    // his 1 behind the opponent's run, blots all over the outfield: with 4-3 every
    // play leaves 15 shots or more, and the plays that hit on 23 from 20 give up
    // point value that other plays gain.
    Board start{};
    start[1] = 2;
    start[9] = 1;
    start[11] = 1;
    start[14] = 1;
    start[16] = 1;
    start[18] = 1;
    start[19] = 3;
    start[20] = 3;
    start[21] = 2;
    start[23] = -1;
    start[5] = -2;
    start[6] = -3;
    start[8] = -3;
    start[10] = -3;
    start[13] = -3;
    Call c(0, start, 3, 4);
    c.Run();
    EXPECT_GE(t::minShots, 11);
    int quartered = 0;
    for (int i = 0; i <= t::lastCandidate; ++i) {
        Evaluate(i);
        if (!(t::evalPath == 1 && t::featHits > 0 && t::featOppBlotsInMyHomeBefore > t::featOppBlotsInMyHome &&
              t::featPointValueGain < t::maxPointValueGain))
            continue;
        ++quartered;
        const int afterCombiner = t::scoreTerm6;
        // The back-escape term as the dispatch computed it before the combiner.
        for (t::Score* s : {&t::scoreTerm1, &t::scoreTerm2, &t::scoreTerm3, &t::scoreTerm4, &t::scoreTerm5,
                            &t::scoreTerm6})
            *s = -999;
        t::OldScoreStructure();
        t::scoreTerm3 = 36 - t::featShots;
        t::OldScoreHitting();
        t::scoreTerm6 = 0;
        if (t::myBackBefore < t::myPrimeLow) t::OldScoreBackEscape();
        EXPECT_EQ(afterCombiner, static_cast<int>(std::nearbyint(t::scoreTerm6 / 4.0))) << i;
    }
    EXPECT_GT(quartered, 0);
}

TEST_F(LibraryCombinerSearch, RearPastTheRunSafePlayGainsAtLeast10) {
    // The mover's rear point on 8 past the opponent's run 4..6, his back checkers on
    // 24 behind the mover's run 20..21, the mover far behind: with 2-1 several plays
    // are safe and keep the run.
    Board start{};
    start[8] = 3;
    start[10] = 3;
    start[12] = 3;
    start[20] = 3;
    start[21] = 3;
    start[24] = -2;
    start[6] = -5;
    start[5] = -4;
    start[4] = -4;
    Call c(0, start, 1, 2);
    c.Run();
    EXPECT_EQ(t::minShots, 0);
    int safe = 0;
    for (int i = 0; i <= t::lastCandidate; ++i) {
        Evaluate(i);
        EXPECT_EQ(t::evalPath, 3) << i;
        if (t::featShots != 0 || t::myPrimeLength < t::myPrimeLengthBefore) continue;
        ++safe;
        int sum = t::scoreTerm1 + t::scoreTerm2 + t::scoreTerm3 + t::scoreTerm5;
        if (t::myBackBefore < t::oppBackOutsideBefore) sum += t::scoreTerm6;
        EXPECT_GE(t::candidateScore - sum, 10) << i;
    }
    EXPECT_GT(safe, 0);
}

TEST_F(LibraryCombinerSearch, TrailingWalkSaturatesInsteadOfWrapping) {
    // Thirteen blots on 2..14 far behind the opponent's back checkers on 23, his
    // other thirteen on 1: the distance walk alone is near 39000 for every play. It
    // stays at the top of the range; a wrapped sum would be far below zero.
    Board start{};
    for (int p = 2; p <= 14; ++p) start[p] = 1;
    start[24] = 2;
    start[1] = -13;
    start[23] = -2;
    Call c(0, start, 1, 2);
    c.Run();
    for (int i = 0; i <= t::lastCandidate; ++i) {
        Evaluate(i);
        EXPECT_EQ(t::evalPath, 6) << i;
        EXPECT_GT(static_cast<int>(t::candidateScore), 20000) << i;
    }
}
