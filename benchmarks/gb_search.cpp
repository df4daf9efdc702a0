// ChooseMove over a fixed set of positions and rolls: the whole search (move
// generation, analysis, pre-pass, scoring, ties) and the play made as a rollout
// makes it, without the end-of-turn processing.
#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/words.h"
#include "game/shell_words.h"
#include "tests/support/headless/shell_record.h"

namespace {

using corvell::word;
using Position = std::vector<std::pair<int, int>>;  // White positive

const std::vector<Position>& positions() {
    static const std::vector<Position> all = {
        // The start (the opening book for a first move).
        {{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}},
        // A middle game with blots on both sides.
        {{1, 1}, {4, 1}, {12, 3}, {14, 1}, {17, 3}, {19, 3}, {20, 2}, {22, 1},
         {24, -2}, {18, -1}, {13, -4}, {9, -1}, {8, -2}, {6, -4}, {5, -1}},
        // White on the bar against a strong home board.
        {{0, 1}, {12, 4}, {17, 4}, {19, 3}, {21, 3}, {1, -3}, {2, -2}, {4, -2}, {6, -4}, {8, -2}, {13, -2}},
        // A race.
        {{13, 3}, {15, 3}, {18, 3}, {20, 3}, {22, 3}, {11, -3}, {9, -3}, {6, -4}, {4, -3}, {2, -2}},
        // Bearing off.
        {{19, 2}, {20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, 1}, {5, -2}, {3, -3}},
    };
    return all;
}

void load(const Position& position, int side, int d1, int d2) {
    corvell::board.clear(0, 30);
    for (const auto& [p, n] : position) corvell::board[p] = static_cast<word>(n);
    for (int p = 0; p <= 25; ++p) corvell::workBoard[p] = corvell::board[p];
    corvell::sideToMove = static_cast<word>(side);
    corvell::die1 = static_cast<word>(d1);
    corvell::die2 = static_cast<word>(d2);
    corvell::diceToPlay = 0;
}

// One iteration: every position with a non-doublet and a doublet, for both sides.
void BM_ChooseMove(benchmark::State& state) {
    corvell::FakeClock fake;
    fake.stepMs = 1000.0;
    corvell::ScopedClock useFake(&fake);
    corvell::programMode = 0;
    corvell::rolloutTrialsDone = 1;  // the play is made as in a rollout
    long searches = 0;
    for (auto _ : state) {
        for (const Position& position : positions()) {
            for (int side = 0; side <= 1; ++side) {
                for (const auto& [d1, d2] : {std::pair{2, 5}, std::pair{3, 3}}) {
                    load(position, side, d1, d2);
                    corvell::ChooseMove();
                    ++searches;
                }
            }
        }
        corvell::headless::shellRecord().Clear();
        benchmark::DoNotOptimize(corvell::chosenMove);
    }
    corvell::rolloutTrialsDone = 0;
    state.counters["searches"] = benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChooseMove)->Unit(benchmark::kMillisecond);

}  // namespace
