// A randomised run of the library engine through OLD: games the library plays
// against itself from the start, and positions built around its rule sets
// (trapped behind a run, closed boards, prime against prime, late contact, bearing
// in and off, races), each with rolls for both sides. Every call must hand back
// only legal plays and the board in the mover's view; the same call with the same
// time of day must pick the same play; and every board read stays on the board
// (the library's arrays check their indices in debug builds, and the sanitizers
// watch the rest).
//
// The run covers whatever part of the library is built. Once the phase dispatch is
// there it also checks that the run reaches the trapped, closed-board, prime-game
// and late-contact rule sets, by the path the last candidate of a search leaves.
//
// CORVELL_LIBRARY_RUN_SCALE (a whole number, default 1) multiplies the number of
// games and positions for a longer run by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "libengine/engine.h"
#include "tests/libengine/library_call.h"

using namespace libtest;

namespace {

// The sizes keep the whole run near a minute in the sanitizer build, where a search
// in a position with many candidates and a trapped checker takes a fifth of a
// second (the follow-up rolls of every candidate); CORVELL_LIBRARY_RUN_SCALE
// multiplies them.
constexpr int kGames = 5;
constexpr int kMaxTurnsPerGame = 200;
constexpr int kRollsPerPosition = 2;
// Every so many calls, the call is made once more later with the same clock.
constexpr int kRepeatEvery = 8;

int Scale() {
    const char* s = std::getenv("CORVELL_LIBRARY_RUN_SCALE");
    const int n = s ? std::atoi(s) : 1;
    return n > 0 ? n : 1;
}

int Checkers(const Board& b, int sign) {
    int n = 0;
    for (int p = 0; p <= 25; ++p) n += sign * b[p] > 0 ? sign * b[p] : 0;
    return n;
}

// One call of OLD as the run records it.
struct Outcome {
    int chosen = 0;
    int movesPerPlay = 0;
    std::vector<std::array<int, 4>> plays;
    bool operator==(const Outcome&) const = default;
};

struct Turn {
    Board moverView{};
    int side = 0;
    int die1 = 1;
    int die2 = 1;
    double clock = 0.0;
};

std::string Describe(const Turn& t) {
    std::ostringstream s;
    s << "side " << t.side << " roll " << t.die1 << "-" << t.die2 << " clock " << t.clock << " board";
    for (int p = 0; p <= 25; ++p) s << " " << t.moverView[p];
    return s.str();
}

class RandomRun {
public:
    explicit RandomRun(std::uint32_t seed) : rng_(seed) {}

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A time of day between 10:00 and 20:00, to the millisecond.
    double Clock() { return 36000.0 + Pick(0, 36000 * 1000 - 1) / 1000.0; }

    // Calls OLD for the turn and checks what comes back; returns the outcome.
    Outcome Play(const Turn& t) {
        FixedTimeOfDay fixed(t.clock);
        Call c(t.side, t.side == 0 ? t.moverView : Turned(t.moverView), t.die1, t.die2);
        c.Run();
        ++calls_;
        ++paths_[tessaron::evalPath];
        Outcome o;
        o.chosen = c.chosen;
        o.movesPerPlay = c.movesPerPlay;
        for (int i = 0; i <= std::clamp<int>(c.chosen, 0, 9); ++i) o.plays.push_back(c.Play(i));

        const Rules rules(t.moverView, t.die1, t.die2);
        EXPECT_EQ(c.BoardBack(), t.moverView) << Describe(t);
        EXPECT_GE(c.chosen, 0) << Describe(t);
        EXPECT_LE(c.chosen, 9) << Describe(t);
        EXPECT_EQ(c.movesPerPlay, rules.MostMoves()) << Describe(t);
        for (std::size_t i = 0; i < o.plays.size(); ++i) {
            const auto& play = o.plays[i];
            if (c.movesPerPlay == 0) {
                EXPECT_EQ(play, (std::array<int, 4>{0, 0, 0, 0})) << Describe(t);
            } else {
                EXPECT_EQ(rules.Check(play), "") << "play " << i << " (" << play[0] << " " << play[1] << " "
                                                 << play[2] << " " << play[3] << ") of " << Describe(t);
            }
        }
        if (calls_ % kRepeatEvery == 0) repeats_.emplace_back(t, o);
        return o;
    }

    // Every recorded call once more, now that other searches have run in between.
    void PlayRepeatsAgain() {
        for (const auto& [t, first] : repeats_) {
            FixedTimeOfDay fixed(t.clock);
            Call c(t.side, t.side == 0 ? t.moverView : Turned(t.moverView), t.die1, t.die2);
            c.Run();
            Outcome again;
            again.chosen = c.chosen;
            again.movesPerPlay = c.movesPerPlay;
            for (int i = 0; i <= std::clamp<int>(c.chosen, 0, 9); ++i) again.plays.push_back(c.Play(i));
            EXPECT_EQ(again, first) << "another play for the same clock: " << Describe(t);
            if (::testing::Test::HasFailure()) return;
        }
    }

    Turn RandomTurn(const Board& moverView) {
        Turn t;
        t.moverView = moverView;
        t.side = Pick(0, 1);
        t.die1 = Pick(1, 6);
        t.die2 = Pick(1, 6);
        if (t.die1 > t.die2) std::swap(t.die1, t.die2);
        t.clock = Clock();
        return t;
    }

    // A game of the library against itself from the start, White first.
    void Game() {
        Board b = StartPosition();
        int side = 0;
        for (int turn = 0; turn < kMaxTurnsPerGame; ++turn) {
            Turn t = RandomTurn(b);
            t.side = side;
            const Outcome o = Play(t);
            if (::testing::Test::HasFailure()) return;
            Board after = b;
            const int chosen = std::clamp(o.chosen, 0, static_cast<int>(o.plays.size()) - 1);
            for (int code : o.plays[static_cast<std::size_t>(chosen)]) {
                if (code != 0) Rules::Apply(after, code / 10, code % 10);
            }
            if (Checkers(after, 1) == 0) return;  // the mover has borne off his last checker
            b = Turned(after);
            side = 1 - side;
        }
    }

    // ---------------------------------------------------------------------
    // Positions built around the rule sets (mover's view)
    // ---------------------------------------------------------------------

    // n checkers of one side on random points of lo..hi that the other side does
    // not hold (sign +1 the mover, -1 the opponent).
    void Scatter(Board& b, int sign, int n, int lo, int hi) {
        for (int k = 0; k < n; ++k) {
            for (int tries = 0; tries < 200; ++tries) {
                const int p = Pick(lo, hi);
                if (sign * b[p] >= 0) {
                    b[p] += sign;
                    break;
                }
            }
        }
    }

    // Fills both sides up to their counts, most of the rest spread low (his) and
    // high (the mover's), now and then a checker on a bar.
    void FillUp(Board& b, int moverCount, int oppCount) {
        for (int k = 0; k < 1000 && Checkers(b, 1) < moverCount; ++k)
            Scatter(b, 1, 1, Pick(0, 9) == 0 ? 0 : Pick(1, 13), 24);
        for (int k = 0; k < 1000 && Checkers(b, -1) < oppCount; ++k)
            Scatter(b, -1, 1, 1, Pick(0, 9) == 0 ? 25 : Pick(12, 24));
    }

    // The mover behind an opponent run of six or more.
    Board Trapped() {
        Board b{};
        const int low = Pick(2, 4);
        const int len = Pick(6, 7);
        for (int p = low; p < low + len; ++p) b[p] = -2;
        Scatter(b, 1, Pick(1, 3), 0, low - 1);
        if (Pick(0, 2) == 0) {
            const int top = Pick(19, 24);
            for (int p = top - 5; p <= top; ++p)
                if (b[p] >= 0) b[p] += 2;
        }
        FillUp(b, 15, 15);
        return b;
    }

    // The mover's closed board or a six-point run to 24 in reach, opponent
    // checkers on the bar or behind.
    Board ClosedBoard() {
        Board b{};
        const int gap = Pick(0, 2) == 0 ? Pick(19, 24) : 0;
        for (int p = 19; p <= 24; ++p)
            if (p != gap) b[p] = 2;
        b[25] = -Pick(1, 3);
        if (Pick(0, 1) == 0) {
            for (int p = 1; p <= 5; ++p) b[p + Pick(0, 1)] = -2;
        }
        FillUp(b, 15, 15 - Pick(0, 1) * Pick(0, 8));
        return b;
    }

    // Prime against prime: a mover's run of four or five below 24 with spares to
    // lengthen it, opponent checkers behind it.
    Board PrimeGame() {
        Board b{};
        const int len = Pick(4, 5);
        const int low = Pick(13, 19 - len + 1 + 4);
        for (int p = low; p < low + len && p <= 23; ++p) b[p] = 2;
        b[low - 1] = 1;
        b[std::min(23, low + len)] += 1;
        Scatter(b, -1, Pick(2, 3), std::min(24, low + len + 1), 25);
        const int oppLow = Pick(1, 4);
        const int oppLen = Pick(3, 5);
        for (int p = oppLow; p < oppLow + oppLen; ++p)
            if (b[p] == 0) b[p] = -2;
        Scatter(b, 1, Pick(0, 3), 0, oppLow - 1);
        FillUp(b, 15, 15);
        return b;
    }

    // Late contact: checkers borne off on one side or both, contact kept.
    Board LateContact() {
        Board b{};
        b[Pick(19, 24)] = -2;
        if (Pick(0, 1) == 0) b[Pick(1, 6)] = 2;
        const int moverCount = Pick(8, 15);
        const int oppCount = moverCount == 15 ? Pick(6, 14) : Pick(6, 15);
        for (int k = 0; k < 1000 && Checkers(b, 1) < moverCount; ++k) Scatter(b, 1, 1, Pick(0, 1) ? 13 : 1, 24);
        for (int k = 0; k < 1000 && Checkers(b, -1) < oppCount; ++k) Scatter(b, -1, 1, 1, Pick(0, 1) ? 12 : 24);
        return b;
    }

    // Bearing in and off, with and without contact, and races.
    Board Endgame() {
        Board b{};
        const int moverCount = Pick(3, 15);
        const int oppCount = Pick(3, 15);
        const bool contact = Pick(0, 1) == 0;
        for (int k = 0; k < 1000 && Checkers(b, 1) < moverCount; ++k) Scatter(b, 1, 1, Pick(0, 2) ? 19 : 12, 24);
        for (int k = 0; k < 1000 && Checkers(b, -1) < oppCount; ++k)
            Scatter(b, -1, 1, 1, contact ? 24 : Pick(6, 11));
        return b;
    }

    // Anything goes, fifteen a side with a few borne off now and then.
    Board Anything() {
        Board b{};
        FillUp(b, 15 - (Pick(0, 3) == 0 ? Pick(0, 10) : 0), 15 - (Pick(0, 3) == 0 ? Pick(0, 10) : 0));
        return b;
    }

    int calls() const { return calls_; }
    const std::map<int, int>& paths() const { return paths_; }

private:
    std::mt19937 rng_;
    int calls_ = 0;
    std::map<int, int> paths_;
    std::vector<std::pair<Turn, Outcome>> repeats_;
};

// Runs the turns, plays the recorded ones again with the same clocks, and prints
// the paths the searches ended in.
void Finish(RandomRun& run, const char* what) {
    if (!::testing::Test::HasFailure()) run.PlayRepeatsAgain();
    std::ostringstream summary;
    summary << what << ": " << run.calls() << " calls; path of the last candidate:";
    for (const auto& [path, count] : run.paths()) summary << " " << path << ":" << count;
    std::printf("%s\n", summary.str().c_str());
    ::testing::Test::RecordProperty("paths", summary.str());
}

bool Dispatched(const RandomRun& run) {
    for (const auto& [path, count] : run.paths())
        if (path > 0) return true;
    return false;
}

using Maker = Board (RandomRun::*)();

// Positions of one kind, each with rolls for both sides; once the dispatch is
// there, some search must end in the rule set of the given path.
void PositionsOfOneKind(std::uint32_t seed, int positions, Maker make, const char* what, int path) {
    RandomRun run(seed);
    for (int n = 0; n < positions * Scale() && !::testing::Test::HasFailure(); ++n) {
        const Board b = (run.*make)();
        ASSERT_LE(Checkers(b, 1), 15);
        ASSERT_LE(Checkers(b, -1), 15);
        for (int r = 0; r < kRollsPerPosition && !::testing::Test::HasFailure(); ++r) run.Play(run.RandomTurn(b));
    }
    Finish(run, what);
    if (path != 0 && Dispatched(run))
        EXPECT_GT(run.paths().count(path), 0u) << "no search of the run ends in the rule set of path " << path;
}

}  // namespace

TEST(LibraryRandomRun, SelfPlayGames) {
    RandomRun run(20261214u);
    for (int g = 0; g < kGames * Scale() && !HasFailure(); ++g) run.Game();
    Finish(run, "games");
}

TEST(LibraryRandomRun, TrappedBehindARun) {
    PositionsOfOneKind(1u, 16, &RandomRun::Trapped, "trapped", tessaron::EvalPathCode::Trapped);
}

TEST(LibraryRandomRun, ClosedBoards) {
    PositionsOfOneKind(2u, 80, &RandomRun::ClosedBoard, "closed board", tessaron::EvalPathCode::ClosedBoard);
}

TEST(LibraryRandomRun, PrimeAgainstPrime) {
    PositionsOfOneKind(3u, 30, &RandomRun::PrimeGame, "prime game", tessaron::EvalPathCode::PrimeGame);
}

TEST(LibraryRandomRun, LateContact) {
    PositionsOfOneKind(4u, 70, &RandomRun::LateContact, "late contact", tessaron::EvalPathCode::LateContact);
}

TEST(LibraryRandomRun, BearingInAndOffAndRaces) { PositionsOfOneKind(5u, 150, &RandomRun::Endgame, "endgame", 0); }

TEST(LibraryRandomRun, AnyPosition) { PositionsOfOneKind(6u, 24, &RandomRun::Anything, "any position", 0); }
