// The engine's parts one by one: a rollout game, one candidate analysis (in full,
// and again within the same search), one cover-roll count of the structure term,
// and the library engine's OLD per move.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/terms/structure.h"
#include "engine/words.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "libengine/tessaron.h"
#include "tests/support/headless/shell_record.h"
#include "tests/support/libengine/timeofday_hook.h"

namespace {

using corvell::word;
using Position = std::vector<std::pair<int, int>>;  // White positive

// The start and a middle game with blots on both sides.
const Position kStart = {{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}};
const Position kMiddle = {{1, 1},   {4, 1},   {12, 3},  {14, 1}, {17, 3}, {19, 3}, {20, 2}, {22, 1},
                          {24, -2}, {18, -1}, {13, -4}, {9, -1}, {8, -2}, {6, -4}, {5, -1}};

void load(const Position& position, int side, int d1, int d2) {
    corvell::board.clear(0, 30);
    corvell::workBoard.clear(0, 30);
    int white = 0;
    int black = 0;
    for (const auto& [p, n] : position) {
        corvell::board[p] = static_cast<word>(n);
        (n > 0 ? white : black) += n;
    }
    for (int p = 0; p <= 25; ++p) corvell::workBoard[p] = corvell::board[p];
    corvell::whiteOff = static_cast<word>(15 - white);
    corvell::blackOff = static_cast<word>(15 + black);
    corvell::sideToMove = static_cast<word>(side);
    corvell::die1 = static_cast<word>(d1);
    corvell::die2 = static_cast<word>(d2);
    corvell::rolledDie1 = corvell::die1;
    corvell::rolledDie2 = corvell::die2;
    corvell::diceToPlay = 0;
}

// Game words of a program that shows nothing: no panels, sounds or messages.
void quietGame() {
    corvell::programMode = 0;
    corvell::playMode = 0;
    corvell::demoTicks = 0;
    corvell::opponentHuman = 0;
    corvell::skillLevel = 0;
    corvell::soundOff = 1;
    corvell::panelState = 0;
}

// Rollout games of the middle game, Black to roll first, on the program's
// generator: one iteration is a rollout of ten games.
void BM_RolloutGame(benchmark::State& state) {
    corvell::FakeClock fake;
    fake.stepMs = 1000.0;
    corvell::ScopedClock useFake(&fake);
    quietGame();
    corvell::programRandom.state = 0xFFFFFFFFu;
    long games = 0;
    for (auto _ : state) {
        load(kMiddle, 0, 3, 1);
        corvell::die1 = 0;
        corvell::die2 = 0;
        corvell::rolloutTrials = 10;
        corvell::rolloutTrialsDone = 0;
        corvell::rolloutFromDialog = 1;
        while (corvell::rolloutTrialsDone < corvell::rolloutTrials) {
            corvell::RolloutStep();
            corvell::headless::shellRecord().Clear();
        }
        games += corvell::rolloutTrialsDone;
        corvell::rolloutTrialsDone = 0;
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["time per game"] = benchmark::Counter(
        static_cast<double>(games), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RolloutGame)->Unit(benchmark::kMillisecond);

// The middle game with 2-5 for White: the plays listed and the position analysed,
// as a search does before its passes.
void prepareSearch() {
    quietGame();
    corvell::rolloutTrialsDone = 1;  // no thinking indicator
    load(kMiddle, 0, 2, 5);
    corvell::GenerateMoves();
    corvell::loopIndex = -1;
    corvell::AnalysePosition();
}

// One candidate analysed in full: outside the candidate lists (index -1), so
// nothing kept from an earlier call is used.
void BM_AnalyseCandidate(benchmark::State& state) {
    prepareSearch();
    const int last = corvell::lastCandidate;
    long analyses = 0;
    for (auto _ : state) {
        for (word i = 0; i <= last; ++i) {
            corvell::ApplyCandidate(i);
            corvell::loopIndex = -1;
            corvell::AnalyseCandidate();
            ++analyses;
        }
        benchmark::DoNotOptimize(corvell::featShots);
    }
    corvell::rolloutTrialsDone = 0;
    state.counters["analyses"] = benchmark::Counter(static_cast<double>(analyses), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnalyseCandidate)->Unit(benchmark::kMicrosecond);

// The same analyses as the later passes of one search make them: each candidate
// under its own index, with the same position and words as before.
void BM_AnalyseCandidateAgain(benchmark::State& state) {
    prepareSearch();
    const int last = corvell::lastCandidate;
    long analyses = 0;
    for (auto _ : state) {
        for (corvell::loopIndex = 0; corvell::loopIndex <= last; ++corvell::loopIndex) {
            corvell::ApplyCandidate(corvell::loopIndex);
            corvell::AnalyseCandidate();
            ++analyses;
        }
        benchmark::DoNotOptimize(corvell::featShots);
    }
    corvell::rolloutTrialsDone = 0;
    state.counters["analyses"] = benchmark::Counter(static_cast<double>(analyses), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnalyseCandidateAgain)->Unit(benchmark::kMicrosecond);

// One cover-roll count of the structure term, for every candidate of the middle
// game, counted in full (index -1).
void BM_CountCoverRolls(benchmark::State& state) {
    prepareSearch();
    const int last = corvell::lastCandidate;
    long counts = 0;
    for (auto _ : state) {
        for (word i = 0; i <= last; ++i) {
            state.PauseTiming();
            corvell::ApplyCandidate(i);
            corvell::loopIndex = -1;
            corvell::AnalyseCandidate();
            state.ResumeTiming();
            corvell::structure::StructureLocals locals;
            corvell::structure::countCoverRolls(locals);
            ++counts;
        }
        benchmark::DoNotOptimize(corvell::featCoverRolls);
    }
    corvell::rolloutTrialsDone = 0;
    state.counters["counts"] = benchmark::Counter(static_cast<double>(counts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CountCoverRolls)->Unit(benchmark::kMicrosecond);

// The library engine's move (skill 80% and 60%): the start and the middle game,
// both sides, a non-doublet and a doublet.
void BM_LibraryOLDPerMove(benchmark::State& state) {
    corvell::FakeClock fake;
    fake.stepMs = 1000.0;
    corvell::ScopedClock useFake(&fake);
    quietGame();
    TessaronSetTimeOfDayForTests(45296.787);  // the pick among equal plays stays the same
    long moves = 0;
    for (auto _ : state) {
        for (const Position* position : {&kStart, &kMiddle}) {
            for (int side = 0; side <= 1; ++side) {
                for (const auto& [d1, d2] : {std::pair{2, 5}, std::pair{3, 3}}) {
                    load(*position, side, d1, d2);
                    OLD(&corvell::sideToMove, &corvell::chosenMove, &corvell::diceToPlay, &corvell::die1,
                        &corvell::die2, corvell::board.a, corvell::moveStep1.a, corvell::moveStep2.a,
                        corvell::moveStep3.a, corvell::moveStep4.a);
                    ++moves;
                }
            }
        }
        benchmark::DoNotOptimize(corvell::chosenMove);
    }
    TessaronSetTimeOfDayForTests(-1.0);
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LibraryOLDPerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
