// A small fixture builder for engine tests: puts every engine word into a known
// state, sets boards from lists of (point, count), sets candidate lists, runs the
// position or candidate analysis, reads roll marks, and makes random legal
// positions for sweeps.
//
// Boards are in the engine view: the mover's checkers positive on 0 (his bar) ..
// 24, the opponent's negative on 1 .. 25 (his bar).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <random>
#include <utility>

#include "engine/engine.h"
#include "engine/words.h"

namespace corvell::fx {

using Points = std::initializer_list<std::pair<int, int>>;  // {point, count}

// The standard start in the engine view (either side to move).
inline constexpr std::array<int, 26> kStandardStart = {0,  2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5,
                                                       -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0};

// Every engine word the analysis, the roll counts and the pre-pass read or write:
// boards, lists, work arrays, start-position words, candidate scalars, turn-wide
// words at the values a turn starts them with, score words as the dispatch sets
// them. The dice are 1-2, nothing is evaluated yet (evalPath -1).
inline void ResetEngine() {
    board.clear(0, 30);
    workBoard.clear(0, 30);
    moveStep1.clear(0, 800);
    moveStep2.clear(0, 800);
    moveStep3.clear(0, 800);
    moveStep4.clear(0, 800);
    scratchBoard.clear(0, 800);
    rollTable.clear(0, 800);
    workArray.clear(0, 900);
    lastCandidate = 0;
    chosenMove = 0;
    offThisMove = 0;
    loopIndex = 0;
    diceToPlay = 0;
    sideToMove = 0;
    die1 = 1;
    die2 = 2;
    evalPath = EvalPathCode::None;

    oppPrimeLength = 0;
    oppPrimeLow = 1;
    oppPrimeHigh = 0;
    myEnterChance = 100;
    oppCheckers = 15;
    oppOutsideBefore = 0;
    oppBoardGaps = 0;
    myBackBefore = 0;
    oppBackBefore = 0;
    myBackOutsideBefore = 25;
    oppBackOutsideBefore = 0;
    oppBlockersAheadBefore = 0;
    myPrimeLengthBefore = 0;
    myPrimeHighBefore = 0;
    myPrimeLowBefore = 0;
    myEscapeChanceBefore = 0;
    oppEnterChanceBefore = 0;
    oppEscapeChanceBefore = 0;
    myHomeBlotsBefore = 0;
    featShotsBefore = 0;
    featEffectiveRaceLeadBefore = 0;
    featMyBlotsInOppHomeBefore = 0;
    featOppBlotsInMyHomeBefore = 0;
    featMyHomePointsBefore = 0;
    featOppBlotsInOppHomeBefore = 0;
    featMyTrappedBefore = 0;
    featOppTrappedBefore = 0;
    featMyAnchorsBefore = 0;
    featMyCheckersOutsideHomeBefore = 0;
    featMyBlotsInMyOuterBefore = 0;
    featOppBlotsInOppOuterBefore = 0;
    featMyPointsAbovePrimeBefore = 0;
    planFlag = 0;
    oppBearOffRolls = 0;

    myPrimeLength = 0;
    myPrimeLow = 24;
    myPrimeHigh = 24;
    oppEnterChance = 100;
    myEscapeChance = 0;
    oppEscapeChance = 0;
    myHomeBlots = 0;
    myCheckers = 0;
    raceLead = 0;
    hitRollCount = 0;

    minShots = 36;
    maxHits = 0;
    maxHitsOutsideHome = 0;
    maxMyBack = 0;
    minMyBack = 25;
    maxOffThisMove = 0;
    maxEffectiveRaceLead = 0;
    maxMyAnchors = 0;
    maxHomePointsGained = -99;
    maxPointValueGain = -999;
    maxBlitzBuilders = 0;
    minBlotsBelowOppBack = 99;
    maxPrimeLength = 0;
    minShotsHitOne = 36;
    minShotsHitTwo = 36;
    minShotsTrapping = 36;
    minShotsReleasing = 36;
    minShotsAllReleased = 36;
    minShotsBelowOppFivePrime = 36;
    minShotsBestHomeGain = 36;
    minShotsLongestPrime = 36;
    maxFollowUpRollsSafest = 0;
    minMyBlotsInOppHomeHolding = 99;
    minOppEscapeChance = 99;
    maxPointValueGainHomeGain = -999;
    minShotsBestPointValue = 36;

    scoreTerm1 = -999;
    scoreTerm2 = -999;
    scoreTerm3 = -999;
    scoreTerm4 = -999;
    scoreTerm5 = -999;
    scoreTerm6 = -999;
    candidateScore = -9999;
    bestScore = 0;
    bestTerm1 = -30000;
    bestTerm2 = 0;
    bestTerm3 = 0;
    bestTerm4 = 0;
    bestTerm5 = 0;
    maxScoreTerm5 = -30000;
    maxScoreTerm6 = -30000;
    exposureVerdict = 0;
}

// Clears cells 0..30 of `b`, then puts the listed counts on their points.
inline void SetBoard(WordArray<31>& b, Points pts) {
    b.clear(0, 30);
    for (auto [p, n] : pts) b[p] = static_cast<word>(n);
}

inline void SetBoard(WordArray<31>& b, const std::array<int, 26>& cells) {
    b.clear(0, 30);
    for (int p = 0; p <= 25; ++p) b[p] = static_cast<word>(cells[p]);
}

// The position before the candidate (board) and after it (workBoard).
inline void SetBefore(Points pts) { SetBoard(board, pts); }
inline void SetAfter(Points pts) { SetBoard(workBoard, pts); }
// The same position on both boards (a candidate that changes nothing).
inline void SetBoth(Points pts) {
    SetBoard(board, pts);
    SetBoard(workBoard, pts);
}

inline void SetStandardStart(WordArray<31>& b) { SetBoard(b, kStandardStart); }

// Turns workBoard (cells 0..25) to the other side's view, as MirrorBoard does
// for board.
inline void MirrorWorkBoard() {
    for (int i = 0; i <= 25; ++i) workBoard[i] = static_cast<word>(-workBoard[i]);
    for (int i = 0; i <= 12; ++i) std::swap(workBoard.a[i], workBoard.a[25 - i]);
}

// The candidate lists: one entry of up to four MoveCodes per candidate.
inline void SetCandidates(std::initializer_list<std::array<int, 4>> plays) {
    moveStep1.clear(0, 800);
    moveStep2.clear(0, 800);
    moveStep3.clear(0, 800);
    moveStep4.clear(0, 800);
    int i = 0;
    for (const auto& m : plays) {
        moveStep1[i] = static_cast<word>(m[0]);
        moveStep2[i] = static_cast<word>(m[1]);
        moveStep3[i] = static_cast<word>(m[2]);
        moveStep4[i] = static_cast<word>(m[3]);
        ++i;
    }
    lastCandidate = static_cast<word>(i > 0 ? i - 1 : 0);
}

// Position analysis of `pts` as another subsystem asks for it (no candidate list
// in play: moveStep1[0] = 0). workBoard holds the same position.
inline void AnalyseStart(Points pts) {
    SetBoth(pts);
    moveStep1[0] = 0;
    AnalysePosition();
}

// Candidate analysis of the move from `before` to `after`, with the start-position
// and turn-wide words as they stand.
inline void AnalyseMove(Points before, Points after) {
    SetBefore(before);
    SetAfter(after);
    AnalyseCandidate();
}

// Roll marks in rollTable cells 11..66.
inline int MarkedRolls() {
    int n = 0;
    for (int i = 11; i <= 66; ++i) n += rollTable[i];
    return n;
}
inline bool Marked(int d1, int d2) { return rollTable[10 * d1 + d2] != 0; }

// A random legal position on `b` (cells 0..25; 26..30 cleared): each side has
// 15 checkers less a few borne off, never on the same point; now and then
// checkers on the bar. The spread of each side is drawn first, so that races,
// bear-offs and contact positions all occur.
inline void RandomPosition(std::mt19937& rng, WordArray<31>& b) {
    b.clear(0, 30);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int myOff = pick(0, 3) == 0 ? pick(0, 14) : 0;
    const int oppOff = pick(0, 3) == 0 ? pick(0, 14) : 0;
    const int myLow = pick(0, 3) == 0 ? pick(13, 19) : pick(1, 12);
    const int oppHigh = pick(0, 3) == 0 ? pick(6, 12) : pick(13, 24);
    for (int k = 0; k < 15 - myOff; ++k) {
        for (;;) {
            const int p = pick(0, 15) == 0 ? 0 : pick(myLow, 24);
            if (b[p] >= 0) {
                b[p] = static_cast<word>(b[p] + 1);
                break;
            }
        }
    }
    for (int k = 0; k < 15 - oppOff; ++k) {
        for (;;) {
            const int p = pick(0, 15) == 0 ? 25 : pick(1, oppHigh);
            if (b[p] <= 0) {
                b[p] = static_cast<word>(b[p] - 1);
                break;
            }
        }
    }
}

// Plays the mover's checkers forward by the dice (entering first, hitting
// blots, no bearing off); stops when a die cannot be played.
inline void PlayRandomCandidate(std::mt19937& rng, int d1, int d2) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int moves = d1 == d2 ? 4 : 2;
    for (int m = 0; m < moves; ++m) {
        const int d = (m % 2 == 0) ? d1 : d2;
        int sources[25];
        int n = 0;
        for (int p = 0; p <= 24; ++p) {
            if (workBoard[p] <= 0 || p + d > 24 || workBoard[p + d] < -1) continue;
            if (workBoard[0] > 0 && p != 0) continue;
            sources[n++] = p;
        }
        if (n == 0) return;
        const int p = sources[pick(0, n - 1)];
        const int q = p + d;
        workBoard[p] = static_cast<word>(workBoard[p] - 1);
        if (workBoard[q] == -1) {
            workBoard[q] = 0;
            workBoard[25] = static_cast<word>(workBoard[25] - 1);
        }
        workBoard[q] = static_cast<word>(workBoard[q] + 1);
    }
}

// Makes the opponent's rearmost checkers (below his bar) exactly a point of two,
// moving checkers to or from another of his points; the position stays legal.
inline void MakeOppRearPoint(WordArray<31>& b) {
    int p = 24;
    while (p > 0 && b[p] >= 0) --p;
    if (p == 0) return;
    int q = p - 1;
    while (q > 0 && (b[q] >= 0 || (b[p] == -1 && b[q] > -2))) --q;
    if (q == 0) return;
    while (b[p] < -2) {
        b[p] = static_cast<word>(b[p] + 1);
        b[q] = static_cast<word>(b[q] - 1);
    }
    if (b[p] == -1) {
        b[p] = -2;
        b[q] = static_cast<word>(b[q] + 1);
    }
}

// The fixture class: a clean engine for every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
};

// A clean engine for the scoring-term tests, which set single points of the
// position before the candidate (board) and after it (workBoard).
class TermTest : public EngineTest {
protected:
    // One point before and after the candidate (mover's view, opponent negative).
    static void point(int p, int before, int after) {
        board[p] = static_cast<word>(before);
        workBoard[p] = static_cast<word>(after);
    }
    // A point the candidate leaves as it was.
    static void both(int p, int count) { point(p, count, count); }
    // Every partial score word and the turn's best structure term at 0, as a
    // rule set sees them when the terms scored nothing.
    static void zeroScoreWords() {
        scoreTerm1 = 0;
        scoreTerm2 = 0;
        scoreTerm3 = 0;
        scoreTerm4 = 0;
        scoreTerm5 = 0;
        scoreTerm6 = 0;
        maxScoreTerm5 = 0;
    }
};

}  // namespace corvell::fx
