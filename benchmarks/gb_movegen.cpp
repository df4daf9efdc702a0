// GenerateMoves over a fixed set of positions, for every roll.
#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace {

using corvell::word;

// Positions in the engine view of the side to move (point, count).
using Position = std::vector<std::pair<int, int>>;

const std::vector<Position>& positions() {
    static const std::vector<Position> all = {
        // The start.
        {{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}},
        // A middle game with blots on both sides.
        {{1, 1}, {4, 1}, {12, 3}, {14, 1}, {17, 3}, {19, 3}, {20, 2}, {22, 1},
         {24, -2}, {18, -1}, {13, -4}, {9, -1}, {8, -2}, {6, -4}, {5, -1}},
        // A checker on the bar against a strong home board.
        {{0, 1}, {12, 4}, {17, 4}, {19, 3}, {21, 3}, {1, -3}, {2, -2}, {4, -2}, {6, -4}, {8, -2}, {13, -2}},
        // Bearing off.
        {{19, 2}, {20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, 1}, {5, -2}, {3, -3}},
        // Fifteen single checkers: the doublet lists fill up.
        {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1},
         {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {24, -2}},
    };
    return all;
}

void load(const Position& position) {
    for (int p = 0; p <= 30; ++p) corvell::board[p] = 0;
    for (const auto& [p, n] : position) corvell::board[p] = static_cast<word>(n);
}

// One iteration: every position with each of the 21 rolls.
void BM_GenerateMovesAllRolls(benchmark::State& state) {
    corvell::sideToMove = 0;
    long plays = 0;
    for (auto _ : state) {
        for (const Position& position : positions()) {
            for (int d1 = 1; d1 <= 6; ++d1) {
                for (int d2 = d1; d2 <= 6; ++d2) {
                    load(position);
                    corvell::die1 = static_cast<word>(d1);
                    corvell::die2 = static_cast<word>(d2);
                    corvell::GenerateMoves();
                    plays += corvell::lastCandidate + 1;
                }
            }
        }
        benchmark::DoNotOptimize(plays);
    }
    state.counters["plays"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateMovesAllRolls);

// The start position with one roll (argument: 10 x die1 + die2).
void BM_GenerateMovesStart(benchmark::State& state) {
    corvell::sideToMove = 0;
    const int roll = static_cast<int>(state.range(0));
    for (auto _ : state) {
        load(positions()[0]);
        corvell::die1 = static_cast<word>(roll / 10);
        corvell::die2 = static_cast<word>(roll % 10);
        corvell::GenerateMoves();
        benchmark::DoNotOptimize(corvell::lastCandidate);
    }
}
BENCHMARK(BM_GenerateMovesStart)->Arg(12)->Arg(56)->Arg(11)->Arg(66);

}  // namespace
