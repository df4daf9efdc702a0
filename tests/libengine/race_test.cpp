// The library's race rule set: on its own words, and through OLD.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryRace : public LibraryWords {
protected:
    // Start and candidate positions, both analysed as the search would.
    static void Score(const Board& before, const Board& after, int d1, int d2) {
        SetBoth(before);
        t::die1 = static_cast<t::word>(d1);
        t::die2 = static_cast<t::word>(d2);
        t::OldAnalysePosition();
        SetAfter(after);
        t::OldAnalyseCandidate();
        t::OldScoreRace();
    }
    static bool AllScoreWordsZero() {
        return t::scoreTerm1 == 0 && t::scoreTerm2 == 0 && t::scoreTerm3 == 0 && t::scoreTerm4 == 0 &&
               t::scoreTerm5 == 0 && t::scoreTerm6 == 0;
    }
};

// The mover after applying a play (mover's view).
Board Played(Board b, const std::array<int, 4>& play) {
    for (int code : play) {
        if (code != 0) Rules::Apply(b, code / 10, code % 10);
    }
    return b;
}

}  // namespace

TEST_F(LibraryRace, CandidateLeavingContactHasNoVectorAndLoses5000) {
    // The mover's checker on 10 stays behind the opponent's checker on 15.
    Board b{};
    b[10] = 1;
    b[20] = 14;
    b[15] = -1;
    b[18] = -14;
    Score(b, b, 1, 2);
    EXPECT_EQ(t::evalPath, t::EvalPathCode::Race);
    EXPECT_TRUE(AllScoreWordsZero());
    ASSERT_GE(t::featEffectiveRaceLeadBefore, -7);
    EXPECT_EQ(t::candidateScore, 10 - 5000);
}

TEST_F(LibraryRace, CheckerLeftInTheOpponentsHomeBoard) {
    // Two on 3 at the start, one of them runs to 8; the opponent's last checkers
    // are on 1 and 2, far ahead in the race. One point (3) is still held, one
    // checker came out: 10 + 100 + 3, and 5000 off for the lost race.
    Board before{};
    before[3] = 2;
    before[20] = 13;
    before[1] = -8;
    before[2] = -7;
    Board after = before;
    after[3] = 1;
    after[8] = 1;
    Score(before, after, 5, 5);
    EXPECT_TRUE(AllScoreWordsZero());
    ASSERT_LT(t::featEffectiveRaceLeadBefore, -7);
    EXPECT_EQ(t::candidateScore, 113 - 5000);
}

TEST_F(LibraryRace, CheckerLandingOn19CountsOnlyFromOneDieAway) {
    // The rearmost checker below 13 after the move: only point 19 counts, and a
    // single checker there only when a checker stood one of the dice below 19.
    Board before{};
    before[8] = 1;
    before[13] = 1;
    before[16] = 1;
    before[22] = 12;
    before[3] = -15;
    Board after = before;
    after[13] = 0;
    after[19] = 1;  // 13/19 with 2-4
    Score(before, after, 2, 4);
    EXPECT_EQ(t::scoreTerm5, 0);
    after = before;
    after[16] = 0;
    after[19] = 1;  // 16/19 with a 3
    Score(before, after, 1, 3);
    EXPECT_EQ(t::scoreTerm5, 1);
    // With the rearmost checker on 13 or above every home point counts.
    before[8] = 0;
    before[14] = 1;
    after = before;
    after[13] = 0;
    after[16] = 0;
    after[19] = 1;
    after[20] = 1;
    Score(before, after, 3, 4);
    EXPECT_EQ(t::scoreTerm5, 2);
}

TEST(LibraryRaceThroughOld, TheBestPlayOnRollCountsBringsBothCheckersHome) {
    // 14 and 16 outside, 5-3: only 14/19 16/19 brings every checker home,
    // and only then do the rolls of the next turn bear checkers off.
    Board b{};
    b[14] = 1;
    b[16] = 1;
    b[20] = 3;
    b[21] = 3;
    b[22] = 3;
    b[23] = 2;
    b[24] = 2;
    b[4] = -5;
    b[5] = -5;
    b[6] = -5;
    for (int ms : {0, 500, 999}) {
        FixedTimeOfDay fixed(40000.0 + ms / 1000.0);
        Call c(0, b, 3, 5);
        c.Run();
        for (int i = 0; i <= c.chosen; ++i) {
            const Board after = Played(b, c.Play(i));
            EXPECT_EQ(after[14] + after[16] + after[17] + after[18], 0) << i;
            EXPECT_EQ(after[19], 2) << i;
        }
    }
}

TEST(LibraryRaceThroughOld, BehindInTheRaceTheSafestWaitingPlayIsKept) {
    // The mover (88 pips) is 12 behind and his blots on 10 and 12 are behind the
    // opponent's point on 15. With 6-5 only 10/16 12/17 gets both past it, and
    // that race is lost (5000 off); every play that waits scores 0, and the
    // fewest-shots tie-break keeps those that leave the fewest shots.
    Board b{};
    b[10] = 1;
    b[12] = 1;
    b[19] = 4;
    b[20] = 3;
    b[21] = 3;
    b[22] = 3;
    b[15] = -2;
    b[3] = -7;
    b[4] = -5;
    b[5] = -1;

    // Every candidate's shots, from the library's own analysis.
    t::DimensionModuleArrays();
    for (int p = 0; p <= 25; ++p) t::board[p] = static_cast<t::word>(b[p]);
    t::sideToMove = 0;
    t::die1 = 5;
    t::die2 = 6;
    t::OldGenerateMoves();
    t::OldAnalysePosition();
    ASSERT_EQ(t::featEffectiveRaceLeadBefore, -12);
    std::vector<std::pair<std::array<int, 4>, int>> waiting;  // play, shots
    const int last = t::lastCandidate;
    for (int k = 0; k <= last; ++k) {
        const t::word i = static_cast<t::word>(k);
        t::OldApplyCandidate(i);
        t::OldAnalyseCandidate();
        if (t::featMyBack < t::featOppBack) {
            waiting.push_back({{t::moveStep1[k], t::moveStep2[k], t::moveStep3[k], t::moveStep4[k]}, t::featShots});
        }
    }
    ASSERT_GE(waiting.size(), 3u);
    int fewest = 36;
    std::set<int> shotCounts;
    for (const auto& [play, shots] : waiting) {
        fewest = std::min(fewest, shots);
        shotCounts.insert(shots);
    }
    ASSERT_GT(shotCounts.size(), 1u);  // the tie-break has something to choose

    // A draw near 1 picks the last of the tied plays: fewer than all waiting plays
    // are left after the tie-break.
    double lastPick = 50000.0;
    while (DrawAt(lastPick) < 0.999) lastPick += 0.001;
    {
        FixedTimeOfDay fixed(lastPick);
        Call c(0, b, 5, 6);
        c.Run();
        const auto tied = static_cast<std::size_t>(c.chosen) + 1;
        EXPECT_LT(tied, waiting.size());
        EXPECT_EQ(tied, static_cast<std::size_t>(std::count_if(waiting.begin(), waiting.end(), [&](const auto& w) {
                      return w.second == fewest;
                  })));
    }
    for (int ms : {0, 250, 500, 750, 999}) {
        FixedTimeOfDay fixed(50000.0 + ms / 1000.0);
        Call c(0, b, 5, 6);
        c.Run();
        for (int i = 0; i <= c.chosen; ++i) {
            const auto it = std::find_if(waiting.begin(), waiting.end(),
                                         [&](const auto& w) { return w.first == c.Play(i); });
            ASSERT_NE(it, waiting.end()) << i;  // a waiting play, not the lost race
            EXPECT_EQ(it->second, fewest) << i;
        }
    }
}
