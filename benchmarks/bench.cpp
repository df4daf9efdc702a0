// The engine's speed and its play signature.
//
// Plays a fixed list of positions (hand-made ones and positions drawn from a fixed
// seed), each with rolls drawn from a fixed seed and for both sides, through the
// program's search, and prints the time per move, the rollout games per second
// and a signature: a checksum of every chosen play and the position it leaves.
// The signature changes exactly when the engine plays differently.
//
// A fake clock fixes the time of day, so the digit that picks among equal plays
// is the same on every run; the rollouts run on the program's generator with a
// fixed state. Timings come from the real steady clock.
//
// The library engine (the export OLD, which plays at 80% and 60%) is measured on
// the same positions with rolls of its own and a fixed time of day: its time per
// move and its own play signature, a checksum of the plays it chooses, printed on
// lines of their own after the program's.
//
// Usage: bench [rollout games, default 360]
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "libengine/tessaron.h"
#include "tests/support/headless/shell_record.h"
#include "tests/support/libengine/timeofday_hook.h"

namespace {

using corvell::word;
using Cells = std::array<int, 26>;  // White positive, as `board` holds it

constexpr int kRandomPositions = 60;
constexpr int kRollsPerPosition = 6;
constexpr std::uint32_t kPositionSeed = 20240611u;
constexpr std::uint32_t kRollSeed = 7u;
constexpr int kLibraryRollsPerPosition = 6;
constexpr std::uint32_t kLibraryRollSeed = 11u;
// The library's time of day for every search (seconds since midnight).
constexpr double kLibraryTimeOfDay = 45296.787;

// Hand-made positions in White's orientation.
std::vector<Cells> handMadePositions() {
    std::vector<Cells> all;
    auto make = [&all](std::initializer_list<std::pair<int, int>> pts) {
        Cells c{};
        for (auto [p, n] : pts) c[p] = n;
        all.push_back(c);
    };
    // The start.
    make({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}});
    // Middle game with blots on both sides.
    make({{1, 1}, {4, 1}, {12, 3}, {14, 1}, {17, 3}, {19, 3}, {20, 2}, {22, 1},
          {24, -2}, {18, -1}, {13, -4}, {9, -1}, {8, -2}, {6, -4}, {5, -1}});
    // White on the bar against a strong board.
    make({{0, 1}, {12, 4}, {17, 4}, {19, 3}, {21, 3}, {1, -3}, {2, -2}, {4, -2}, {6, -4}, {8, -2}, {13, -2}});
    // A prime against two back checkers.
    make({{1, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 2}, {20, 2}, {21, 3}, {24, -2}, {13, -3}, {8, -3}, {6, -4}, {5, -3}});
    // Holding game.
    make({{5, 2}, {12, 3}, {15, 2}, {17, 3}, {19, 3}, {20, 2}, {18, -2}, {13, -4}, {8, -3}, {6, -4}, {4, -2}});
    // A race.
    make({{13, 3}, {15, 3}, {18, 3}, {20, 3}, {22, 3}, {11, -3}, {9, -3}, {6, -4}, {4, -3}, {2, -2}});
    // Bearing off.
    make({{19, 2}, {20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, 1}, {5, -2}, {3, -3}});
    // Bearing off against an anchor.
    make({{19, 3}, {20, 3}, {21, 3}, {22, 3}, {24, 2}, {23, -2}, {6, -5}, {8, -4}, {13, -4}});
    // Back game.
    make({{1, 2}, {3, 2}, {12, 2}, {17, 3}, {19, 3}, {20, 3}, {24, -3}, {22, -2}, {21, -2},
          {6, -4}, {5, -2}, {4, -2}});
    return all;
}

// A random legal position: each side 15 checkers less a few borne off, never two
// sides on one point, now and then checkers on the bar; races, bear-offs and
// contact positions all occur.
Cells randomPosition(std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Cells c{};
    const int whiteOffCount = pick(0, 3) == 0 ? pick(0, 14) : 0;
    const int blackOffCount = pick(0, 3) == 0 ? pick(0, 14) : 0;
    const int whiteLow = pick(0, 3) == 0 ? pick(13, 19) : pick(1, 12);
    const int blackHigh = pick(0, 3) == 0 ? pick(6, 12) : pick(13, 24);
    for (int k = 0; k < 15 - whiteOffCount; ++k) {
        for (;;) {
            const int p = pick(0, 15) == 0 ? 0 : pick(whiteLow, 24);
            if (c[p] >= 0) {
                ++c[p];
                break;
            }
        }
    }
    for (int k = 0; k < 15 - blackOffCount; ++k) {
        for (;;) {
            const int p = pick(0, 15) == 0 ? 25 : pick(1, blackHigh);
            if (c[p] <= 0) {
                --c[p];
                break;
            }
        }
    }
    return c;
}

int onBoard(const Cells& c, int sign) {
    int n = 0;
    for (int v : c) n += sign * v > 0 ? sign * v : 0;
    return n;
}

void loadTurn(const Cells& c, int side, int d1, int d2) {
    corvell::board.clear(0, 30);
    corvell::workBoard.clear(0, 30);
    for (int p = 0; p <= 25; ++p) {
        corvell::board[p] = static_cast<word>(c[p]);
        corvell::workBoard[p] = static_cast<word>(c[p]);
    }
    corvell::sideToMove = static_cast<word>(side);
    corvell::die1 = static_cast<word>(d1);
    corvell::die2 = static_cast<word>(d2);
    corvell::rolledDie1 = corvell::die1;
    corvell::rolledDie2 = corvell::die2;
    corvell::diceToPlay = 0;
    corvell::whiteOff = static_cast<word>(15 - onBoard(c, 1));
    corvell::blackOff = static_cast<word>(15 - onBoard(c, -1));
}

// FNV-1a over 16-bit values.
struct Checksum {
    std::uint64_t h = 1469598103934665603ull;
    void add(int v) {
        const auto u = static_cast<std::uint16_t>(v);
        for (int shift = 0; shift < 16; shift += 8) {
            h ^= (u >> shift) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
};

void quietGameWords() {
    corvell::programMode = 0;
    corvell::playMode = 0;
    corvell::demoTicks = 0;
    corvell::logCursor = 0;
    corvell::opponentHuman = 0;
    corvell::skillLevel = 0;
    corvell::soundOff = 1;
    corvell::panelState = 0;
    corvell::rolloutFromDialog = 1;  // no "Please wait" panel
}

// Every position with rolls of its own for the side to move, through OLD.
void libraryBench(const std::vector<Cells>& positions) {
    TessaronSetTimeOfDayForTests(kLibraryTimeOfDay);
    std::mt19937 rollRng(kLibraryRollSeed);
    Checksum signature;
    long moves = 0;
    std::chrono::duration<double> searchTime{0};
    std::array<std::int16_t, 31> cells{};
    std::array<std::int16_t, 801> step1{}, step2{}, step3{}, step4{};
    for (std::size_t n = 0; n < positions.size(); ++n) {
        for (int r = 0; r < kLibraryRollsPerPosition; ++r) {
            std::int16_t d1 = static_cast<std::int16_t>(1 + rollRng() % 6);
            std::int16_t d2 = static_cast<std::int16_t>(1 + rollRng() % 6);
            if (d1 > d2) std::swap(d1, d2);
            std::int16_t side = static_cast<std::int16_t>((n + r) % 2);
            std::int16_t chosen = 0;
            std::int16_t movesPerPlay = 0;
            cells.fill(0);
            for (int p = 0; p <= 25; ++p) cells[p] = static_cast<std::int16_t>(positions[n][p]);
            const auto t0 = std::chrono::steady_clock::now();
            OLD(&side, &chosen, &movesPerPlay, &d1, &d2, cells.data(), step1.data(), step2.data(), step3.data(),
                step4.data());
            searchTime += std::chrono::steady_clock::now() - t0;
            ++moves;
            signature.add(static_cast<int>(n));
            signature.add(d1 * 10 + d2);
            signature.add(side);
            signature.add(movesPerPlay);
            signature.add(chosen);
            signature.add(step1[chosen]);
            signature.add(step2[chosen]);
            signature.add(step3[chosen]);
            signature.add(step4[chosen]);
        }
    }
    TessaronSetTimeOfDayForTests(-1.0);
    std::printf("library moves searched: %ld\n", moves);
    std::printf("library time per move: %.3f ms\n", 1000.0 * searchTime.count() / static_cast<double>(moves));
    std::printf("library play signature: %016llx\n", static_cast<unsigned long long>(signature.h));
}

}  // namespace

int main(int argc, char** argv) {
    const int rolloutGames = argc > 1 ? std::atoi(argv[1]) : 360;

    // The time of day always ends in the same millisecond digit: the clock moves
    // a whole second per read.
    corvell::FakeClock fake;
    fake.stepMs = 1000.0;
    fake.timeOfDay = 45296.787 - 1.0;
    corvell::ScopedClock useFake(&fake);
    quietGameWords();

    std::vector<Cells> positions = handMadePositions();
    std::mt19937 positionRng(kPositionSeed);
    for (int i = 0; i < kRandomPositions; ++i) positions.push_back(randomPosition(positionRng));

    // The search as a rollout runs it: the play is made without the end-of-turn
    // processing (no scoring, messages or cube decisions between the moves).
    std::mt19937 rollRng(kRollSeed);
    Checksum signature;
    long moves = 0;
    std::chrono::duration<double> searchTime{0};
    corvell::rolloutTrialsDone = 1;
    for (std::size_t n = 0; n < positions.size(); ++n) {
        for (int r = 0; r < kRollsPerPosition; ++r) {
            int d1 = 1 + static_cast<int>(rollRng() % 6);
            int d2 = 1 + static_cast<int>(rollRng() % 6);
            if (d1 > d2) std::swap(d1, d2);
            const int side = static_cast<int>((n + r) % 2);
            loadTurn(positions[n], side, d1, d2);
            const auto t0 = std::chrono::steady_clock::now();
            corvell::ChooseMove();
            searchTime += std::chrono::steady_clock::now() - t0;
            ++moves;
            signature.add(static_cast<int>(n));
            signature.add(d1 * 10 + d2);
            signature.add(corvell::chosenMove);
            for (int p = 0; p <= 25; ++p) signature.add(corvell::board[p]);
            corvell::headless::shellRecord().Clear();
        }
    }
    corvell::rolloutTrialsDone = 0;

    // Rollouts of the start and of a middle game, Black to roll first, on the
    // program's generator from a fixed state.
    Checksum rolloutSum;
    long games = 0;
    std::chrono::duration<double> rolloutTime{0};
    for (int which : {0, 1}) {
        loadTurn(positions[which], 0, 3, 1);
        corvell::die1 = 0;
        corvell::die2 = 0;
        corvell::programRandom.state = 0xFFFFFFFFu;
        corvell::rolloutTrials = static_cast<word>(rolloutGames);
        corvell::rolloutTrialsDone = 0;
        corvell::rolloutFromDialog = 1;
        const auto t0 = std::chrono::steady_clock::now();
        while (corvell::rolloutTrialsDone < corvell::rolloutTrials) {
            corvell::RolloutStep();
            corvell::headless::shellRecord().Clear();
        }
        rolloutTime += std::chrono::steady_clock::now() - t0;
        games += corvell::rolloutTrialsDone;
        rolloutSum.add(corvell::rolloutWins);
        rolloutSum.add(corvell::rolloutGammonWins);
        rolloutSum.add(corvell::rolloutGammonLosses);
        std::printf("rollout %d: %d games, Black wins %d, gammons %d, White gammons %d\n", which,
                    corvell::rolloutTrialsDone, corvell::rolloutWins, corvell::rolloutGammonWins,
                    corvell::rolloutGammonLosses);
        corvell::rolloutTrialsDone = 0;
    }

    std::printf("moves searched: %ld\n", moves);
    std::printf("time per move: %.3f ms\n", 1000.0 * searchTime.count() / static_cast<double>(moves));
    std::printf("rollout games per second: %.1f\n", static_cast<double>(games) / rolloutTime.count());
    std::printf("rollout checksum: %016llx\n", static_cast<unsigned long long>(rolloutSum.h));
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(signature.h));

    libraryBench(positions);
    return 0;
}
