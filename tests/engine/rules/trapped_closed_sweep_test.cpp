// Random positions through the real search words for the trapped-checker and
// the closed-board rule sets: positions with a mover's checker behind a
// six-point opponent run, and positions with the mover's home board closed and
// opponent checkers on the bar. Every candidate is analysed and evaluated as the
// choice loop does it; the board reads stay on the board (a read outside it
// fails an assertion in the debug build) and the sanitizers watch the rest.
#include <gtest/gtest.h>

#include <random>

#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

int Pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Puts `n` checkers of one side (sign +1 mover, -1 opponent) on random points of
// lo..hi that the other side does not hold.
void Scatter(std::mt19937& rng, int n, int sign, int lo, int hi) {
    for (int k = 0; k < n; ++k) {
        for (int tries = 0; tries < 100; ++tries) {
            const int p = Pick(rng, lo, hi);
            if (board[p] * sign >= 0) {
                board[p] = static_cast<word>(board[p] + sign);
                break;
            }
        }
    }
}

// One to three mover's checkers below an opponent run of six starting on 2..7.
void TrappedPosition(std::mt19937& rng) {
    board.clear(0, 30);
    const int low = Pick(rng, 2, 7);
    for (int p = low; p < low + 6; ++p) board[p] = -2;
    const int behind = Pick(rng, 1, 3);
    Scatter(rng, behind, +1, 0, low - 1);
    Scatter(rng, 15 - behind - Pick(rng, 0, 2), +1, low + 6, 24);
    Scatter(rng, 3, -1, 1, 24);
}

// The mover's home board closed (with a spare or two), the rest of his checkers
// anywhere; one to three opponent checkers on the bar.
void ClosedBoardPosition(std::mt19937& rng) {
    board.clear(0, 30);
    for (int p = 19; p <= 24; ++p) board[p] = 2;
    const int onBar = Pick(rng, 1, 3);
    board[25] = static_cast<word>(-onBar);
    Scatter(rng, 12 - onBar - Pick(rng, 0, 4), -1, 1, 18);
    Scatter(rng, 3 - Pick(rng, 0, 1), +1, Pick(rng, 0, 1) ? 1 : 13, 18);
}

struct TurnResult {
    int evaluated = 0;
    int withPath = 0;
    int scored = 0;  // candidateScore left above -9999
};

TurnResult PlayTurn(std::mt19937& rng, int path) {
    TurnResult r;
    for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
    sideToMove = 0;
    die1 = static_cast<word>(Pick(rng, 1, 6));
    die2 = static_cast<word>(Pick(rng, die1, 6));
    GenerateMoves();
    loopIndex = -1;
    AnalysePosition();
    if (moveStep1[0] == 0) return r;
    PrepareCandidates();
    for (int i = 0; i <= lastCandidate; ++i) {
        loopIndex = static_cast<word>(i);
        ApplyCandidate(loopIndex);
        AnalyseCandidate();
        EvaluateCandidate();
        ++r.evaluated;
        if (evalPath == path) ++r.withPath;
        if (candidateScore != -9999) ++r.scored;
    }
    return r;
}

TEST(TrappedSweep, CheckersBehindASixPointRunAreScoredByTheTrappedRuleSet) {
    std::mt19937 rng(35130);
    int turns = 0;
    for (int n = 0; n < 400 && turns < 150; ++n) {
        fx::ResetEngine();
        TrappedPosition(rng);
        const TurnResult r = PlayTurn(rng, EvalPathCode::Trapped);
        if (r.evaluated == 0) continue;
        if (!(oppPrimeLength > 5 && myBackBefore < oppPrimeLow && myBackBefore < oppBackBefore)) continue;
        ++turns;
        ASSERT_EQ(r.withPath, r.evaluated) << "position " << n;
    }
    EXPECT_GT(turns, 50);
}

TEST(ClosedBoardSweep, ClosedBoardTurnsGiveTheBestFirstWordsAScore) {
    std::mt19937 rng(35131);
    int turns = 0;
    for (int n = 0; n < 600 && turns < 150; ++n) {
        fx::ResetEngine();
        ClosedBoardPosition(rng);
        const TurnResult r = PlayTurn(rng, EvalPathCode::ClosedBoard);
        if (r.withPath == 0) continue;
        ++turns;
        // The whole turn goes to the closed-board rule set; the candidates with the
        // best first word get a score, the others keep -9999.
        ASSERT_EQ(r.withPath, r.evaluated) << "position " << n;
        ASSERT_GT(r.scored, 0) << "position " << n;
    }
    EXPECT_GT(turns, 50);
}

}  // namespace
}  // namespace corvell
