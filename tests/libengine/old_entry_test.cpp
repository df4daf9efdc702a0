// The library's entry OLD: copy-in and copy-out, the board in the mover's view,
// the plays handed back, the pick among equal plays, and the rules every play
// handed back obeys. The pick (fixed through the time of day) chooses among the
// plays tied for the best score: the opening book's plays on a game's first move,
// and races in which many plays score the same.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "libengine/engine.h"
#include "tests/libengine/library_call.h"

using namespace libtest;

namespace {

constexpr std::int16_t kMarker = Call::kMarker;

// A time of day whose draw is so close to 1 that the pick is the last tied play.
double TimeForLastPlay() {
    for (int ms = 0;; ++ms) {
        const double t = 36000.0 + ms / 1000.0;
        if (DrawAt(t) > 0.999) return t;
    }
}

void ExpectHandedBackPlaysLegal(const Call& c, const Board& moverView, int d1, int d2) {
    Rules rules(moverView, d1, d2);
    EXPECT_GE(c.chosen, 0);
    EXPECT_LE(c.chosen, 9);
    EXPECT_EQ(c.movesPerPlay, rules.MostMoves());
    for (int i = 0; i <= c.chosen; ++i) {
        const auto play = c.Play(i);
        if (c.movesPerPlay == 0) {
            EXPECT_EQ(play, (std::array<int, 4>{0, 0, 0, 0}));
        } else {
            EXPECT_EQ(rules.Check(play), "") << "play " << i << ": " << play[0] << " " << play[1] << " "
                                             << play[2] << " " << play[3];
        }
    }
    for (int i = c.chosen + 1; i <= 800; ++i) {
        ASSERT_EQ(c.step1[i], kMarker) << i;
        ASSERT_EQ(c.step2[i], kMarker) << i;
        ASSERT_EQ(c.step3[i], kMarker) << i;
        ASSERT_EQ(c.step4[i], kMarker) << i;
    }
    for (int p = 26; p <= 30; ++p) EXPECT_EQ(c.board[p], kMarker);
}

// A mover's view with 15 checkers a side, never two colours on one point.
Board RandomPosition(std::mt19937& rng) {
    Board b{};
    const int kind = static_cast<int>(rng() % 4);
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    for (int n = 0; n < 15; ++n) {
        for (int tries = 0; tries < 100; ++tries) {
            int p;
            if (kind == 1) p = pick(18, 25);                      // bearing off (25: borne off)
            else if (kind == 2 && rng() % 4 == 0) p = 0;          // on the bar
            else if (kind == 3) p = pick(13, 25);                 // coming home
            else p = rng() % 12 == 0 ? 25 : pick(0, 24);
            if (p == 25) break;  // borne off
            if (b[p] >= 0) {
                b[p] += 1;
                break;
            }
        }
    }
    for (int n = 0; n < 15; ++n) {
        for (int tries = 0; tries < 100; ++tries) {
            int p = rng() % 10 == 0 ? 0 : pick(1, 25);  // 0: borne off; 25: his bar
            if (p == 0) break;
            if (kind == 1 && p > 18 && p < 25 && rng() % 2) continue;
            if (p == 25 || b[p] <= 0) {
                b[p] -= 1;
                break;
            }
        }
    }
    return b;
}

// The start of a game with one of the opponent's checkers moved from his mid point
// (13) to his 6 point: the mover's plays are those of the start, but the position is
// not the first move of a game, so the candidates are scored (all tie) and the
// opening book plays no part.
Board NearStart() {
    Board b = StartPosition();
    b[13] = -4;
    b[6] = -6;
    return b;
}

// A race: the mover's pairs on 2..8 and a checker on 9, all the opponent's
// checkers on 1. With 5-6 more than ten plays score the same.
Board RaceOfPairs() {
    Board b{};
    for (int p = 2; p <= 8; ++p) b[p] = 2;
    b[9] = 1;
    b[1] = -15;
    return b;
}

// The plays the library's generator lists for side 0, in its order.
std::vector<std::array<int, 4>> GeneratedPlays(const Board& moverView, int d1, int d2) {
    namespace t = tessaron;
    t::DimensionModuleArrays();
    for (int p = 0; p <= 30; ++p) t::board[p] = static_cast<t::word>(p <= 25 ? moverView[p] : 0);
    t::sideToMove = 0;
    t::die1 = static_cast<t::word>(d1);
    t::die2 = static_cast<t::word>(d2);
    t::OldGenerateMoves();
    std::vector<std::array<int, 4>> plays;
    for (int i = 0; i <= t::lastCandidate; ++i)
        plays.push_back({t::moveStep1[i], t::moveStep2[i], t::moveStep3[i], t::moveStep4[i]});
    return plays;
}

}  // namespace

TEST(LibraryEntry, StartPositionEveryRollBothSides) {
    FixedTimeOfDay fixed(TimeForLastPlay());
    for (int side = 0; side <= 1; ++side) {
        for (int d1 = 1; d1 <= 6; ++d1) {
            for (int d2 = d1; d2 <= 6; ++d2) {
                SCOPED_TRACE(testing::Message() << "side " << side << " roll " << d1 << "-" << d2);
                Call c(side, StartPosition(), d1, d2);
                c.Run();
                EXPECT_EQ(c.BoardBack(), StartPosition());
                ExpectHandedBackPlaysLegal(c, StartPosition(), d1, d2);
            }
        }
    }
}

TEST(LibraryEntry, BoardComesBackInTheMoversView) {
    std::mt19937 rng(7);
    for (int n = 0; n < 20; ++n) {
        const Board moverView = RandomPosition(rng);
        Call white(0, moverView, 2, 5);
        white.Run();
        EXPECT_EQ(white.BoardBack(), moverView);
        Call black(1, moverView, 2, 5);
        black.Run();
        EXPECT_EQ(black.BoardBack(), Turned(moverView));  // cell p: minus the given cell 25 - p
    }
}

TEST(LibraryEntry, RandomPositionsGiveOnlyLegalPlaysOfTheMostDice) {
    std::mt19937 rng(20240611);
    int seen[5] = {};  // cases by checker moves per play
    for (int n = 0; n < 600; ++n) {
        const Board moverView = RandomPosition(rng);
        int d1 = 1 + static_cast<int>(rng() % 6), d2 = 1 + static_cast<int>(rng() % 6);
        if (d1 > d2) std::swap(d1, d2);
        const int side = static_cast<int>(rng() % 2);
        const double t = n % 2 ? TimeForLastPlay() : 36000.0 + static_cast<double>(rng() % 1000000) / 1000.0;
        FixedTimeOfDay fixed(t);
        Call c(side, side == 0 ? moverView : Turned(moverView), d1, d2);
        c.Run();
        SCOPED_TRACE(testing::Message() << "case " << n << " side " << side << " roll " << d1 << "-" << d2);
        EXPECT_EQ(c.BoardBack(), moverView);
        ExpectHandedBackPlaysLegal(c, moverView, d1, d2);
        if (HasFailure()) break;
        if (c.movesPerPlay >= 0 && c.movesPerPlay <= 4) ++seen[c.movesPerPlay];
    }
    // (Doublets of which only three moves can be played are rare here: they have a
    // test of their own.)
    for (int k : {0, 1, 2, 4}) EXPECT_GT(seen[k], 0) << "no case with " << k << " checker moves";
}

TEST(LibraryEntry, SixFiveFromTheStartListsTheFivesFirst) {
    const std::vector<std::array<int, 4>> want{{
        {125, 176, 0, 0}, {125, 126, 0, 0}, {175, 176, 0, 0},                    // first pass: the 5 first
        {16, 75, 0, 0}, {16, 125, 0, 0}, {16, 175, 0, 0}, {126, 175, 0, 0},   // second pass: the 6 first
    }};
    EXPECT_EQ(GeneratedPlays(NearStart(), 5, 6), want);
    FixedTimeOfDay fixed(TimeForLastPlay());
    Call c(0, NearStart(), 5, 6);
    c.Run();
    EXPECT_EQ(c.movesPerPlay, 2);
    ExpectHandedBackPlaysLegal(c, NearStart(), 5, 6);
}

TEST(LibraryEntry, PickIsTheTiedCountTimesTheDrawRoundedAndRepeatsWithinAMillisecond) {
    // The opening book's six plays of 3-3 tie.
    for (int ms : {0, 1, 250, 499, 1234, 45678, 99999, 333333}) {
        const double t = 36000.0 + ms / 1000.0;
        FixedTimeOfDay fixed(t);
        Call first(0, StartPosition(), 3, 3);
        first.Run();
        Call again(0, StartPosition(), 3, 3);
        again.Run();
        EXPECT_EQ(first.chosen, PickAt(t, 6)) << ms;
        EXPECT_EQ(again.chosen, first.chosen) << ms;
        EXPECT_EQ(again.Play(again.chosen), first.Play(first.chosen));
    }
    // The ends are half as likely as the plays between them: both come up.
    EXPECT_GT(TimeForPick(6, 0), 0.0);
    EXPECT_GT(TimeForPick(6, 3), 0.0);
}

TEST(LibraryEntry, ManyTiedPlaysHandBackIndexNineAndPlaysZeroToNineOnly) {
    FixedTimeOfDay fixed(TimeForLastPlay());
    Call c(0, RaceOfPairs(), 5, 6);
    c.Run();
    EXPECT_EQ(c.chosen, 9);
    for (int i = 0; i <= 9; ++i) EXPECT_NE(c.step1[i], kMarker) << i;
    for (int i = 0; i <= 9; ++i)
        for (int k = 0; k < i; ++k) EXPECT_NE(c.Play(i), c.Play(k)) << i << " " << k;
    EXPECT_EQ(c.step1[10], kMarker);
    EXPECT_EQ(c.step2[10], kMarker);
    EXPECT_EQ(c.step3[10], kMarker);
    EXPECT_EQ(c.step4[10], kMarker);
}

TEST(LibraryEntry, OnePlayWritesOnlyIndexZero) {
    // Two checkers on the bar, both entry points open: only bar/3, bar/4.
    Board b{};
    b[0] = 2;
    b[19] = 13;
    b[24] = -2;
    b[12] = -13;
    FixedTimeOfDay fixed(TimeForLastPlay());
    Call c(0, b, 3, 4);
    c.Run();
    EXPECT_EQ(c.chosen, 0);
    EXPECT_EQ(c.movesPerPlay, 2);
    EXPECT_EQ(c.Play(0), (std::array<int, 4>{3, 4, 0, 0}));
    EXPECT_EQ(c.step1[1], kMarker);
}

TEST(LibraryEntry, BarEntryWithTheFirstDieBlockedListsTheSecondDieEntryFirst) {
    Board b{};
    b[0] = 1;
    b[10] = 2;
    b[19] = 12;
    b[2] = -2;   // the entry point of the 2 is blocked
    b[24] = -13;
    const std::vector<std::array<int, 4>> want{{{5, 52, 0, 0}, {5, 102, 0, 0}, {5, 192, 0, 0}}};
    EXPECT_EQ(GeneratedPlays(b, 2, 5), want);
    FixedTimeOfDay fixed(TimeForLastPlay());
    Call c(0, b, 2, 5);
    c.Run();
    EXPECT_EQ(c.movesPerPlay, 2);
    ExpectHandedBackPlaysLegal(c, b, 2, 5);
}

TEST(LibraryEntry, BearingOffFromTheRearmostPointWithALargerNumber) {
    Board b{};
    b[20] = 1;
    b[23] = 1;
    b[6] = -15;
    FixedTimeOfDay fixed(TimeForPick(2, 1));
    Call c(0, b, 1, 6);
    c.Run();
    EXPECT_EQ(c.movesPerPlay, 2);
    ASSERT_EQ(c.chosen, 1);
    EXPECT_EQ(c.Play(0), (std::array<int, 4>{201, 216, 0, 0}));
    EXPECT_EQ(c.Play(1), (std::array<int, 4>{206, 231, 0, 0}));  // 20 off with the 6

    // With a checker still on 17 no roll of 6-1 brings every checker home before a
    // checker could be borne off.
    b[17] = 1;
    FixedTimeOfDay last(TimeForLastPlay());
    Call outside(0, b, 1, 6);
    outside.Run();
    ExpectHandedBackPlaysLegal(outside, b, 1, 6);
    for (int i = 0; i <= outside.chosen; ++i)
        for (int code : outside.Play(i)) EXPECT_LE(code / 10 + code % 10, 24) << code;
}

TEST(LibraryEntry, DoubletOfWhichOnlyThreeCanBePlayed) {
    Board b{};
    b[1] = 1;
    b[2] = 1;
    b[3] = 1;
    b[20] = 3;
    b[21] = 3;
    b[22] = 3;
    b[23] = 2;
    b[24] = 2;
    b[13] = -2;
    b[14] = -2;
    b[15] = -2;
    b[16] = -9;
    FixedTimeOfDay fixed(TimeForLastPlay());
    Call c(1, Turned(b), 6, 6);
    c.Run();
    EXPECT_EQ(c.movesPerPlay, 3);
    EXPECT_EQ(c.chosen, 0);
    EXPECT_EQ(c.Play(0), (std::array<int, 4>{16, 26, 36, 0}));
    EXPECT_EQ(c.BoardBack(), b);
}

TEST(LibraryEntry, OnlyOneDiePlayableGivesThePlayOfTheLargerDie) {
    Board b{};
    b[0] = 1;
    b[24] = 14;
    b[7] = -2;   // either die enters, neither checker can go on
    b[12] = -13;
    FixedTimeOfDay fixed(TimeForLastPlay());
    Call c(0, b, 2, 5);
    c.Run();
    EXPECT_EQ(c.movesPerPlay, 1);
    EXPECT_EQ(c.chosen, 0);
    EXPECT_EQ(c.Play(0), (std::array<int, 4>{5, 0, 0, 0}));
}

TEST(LibraryEntry, OneOneWithFifteenSinglesStaysWithinTheLists) {
    // A race: more than ten of the many plays score the same.
    Board b{};
    for (int p = 3; p <= 17; ++p) b[p] = 1;
    b[1] = -15;
    FixedTimeOfDay fixed(TimeForLastPlay());
    Call c(0, b, 1, 1);
    c.Run();
    EXPECT_EQ(c.chosen, 9);
    ExpectHandedBackPlaysLegal(c, b, 1, 1);
    EXPECT_EQ(c.movesPerPlay, 4);
}

TEST(LibraryEntry, NoLegalMoveGivesIndexZeroNoMovesAndZeroCodes) {
    Board b{};
    b[0] = 1;
    b[19] = 14;
    for (int p = 1; p <= 6; ++p) b[p] = -2;  // a closed board in front of the bar
    b[12] = -3;
    for (int side = 0; side <= 1; ++side) {
        Call c(side, side == 0 ? b : Turned(b), 3, 5);
        c.Run();
        EXPECT_EQ(c.chosen, 0);
        EXPECT_EQ(c.movesPerPlay, 0);
        EXPECT_EQ(c.Play(0), (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(c.step1[1], kMarker);
        EXPECT_EQ(c.BoardBack(), b);
    }
}

TEST(LibraryEntry, CallsItCannotHandleGetNoMoveAndAnUntouchedBoard) {
    struct Case { int side, d1, d2; } cases[] = {
        {2, 3, 4}, {-1, 3, 4}, {0, 0, 4}, {0, 3, 7}, {1, 5, 2}, {0, -3, 4}, {1, 6, 600},
    };
    Board b = StartPosition();
    b[1] = 1;
    b[0] = 1;
    for (const auto& k : cases) {
        Call c(k.side, b, k.d1, k.d2);
        c.Run();
        EXPECT_EQ(c.chosen, 0);
        EXPECT_EQ(c.movesPerPlay, 0);
        EXPECT_EQ(c.Play(0), (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(c.step1[1], kMarker);
        EXPECT_EQ(c.BoardBack(), b);
    }
}

TEST(LibraryEntry, ThePickLeavesTheProgramsGeneratorAlone) {
    corvell::Randomize(1234.5);
    const std::uint32_t before = corvell::programRandom.state;
    Call c(1, StartPosition(), 3, 3);
    c.Run();
    EXPECT_EQ(corvell::programRandom.state, before);
}

TEST(LibraryEntry, AnOverfullBoardFromOutsideStaysWithinTheLists) {
    // Far more checkers than a game has: the plays would overflow the 801 entries.
    Board b{};
    for (int p = 1; p <= 24; ++p) b[p] = 2;
    b[25] = -15;
    FixedTimeOfDay fixed(TimeForLastPlay());
    for (int d : {1, 2}) {
        Call c(0, b, 1, d);
        c.Run();
        // The closed-board rules score these plays (a run of 24 points with his
        // checkers on the bar), so they no longer all tie: the pick is one of the
        // best, handed back with nothing written past it.
        EXPECT_GE(c.chosen, 0);
        EXPECT_LE(c.chosen, 9);
        for (int i = 0; i <= c.chosen; ++i) EXPECT_NE(c.step1[i], kMarker) << i;
        EXPECT_EQ(c.step1[c.chosen + 1], kMarker);
        EXPECT_EQ(c.movesPerPlay, d == 1 ? 4 : 2);
    }
}
