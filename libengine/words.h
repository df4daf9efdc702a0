// The library engine's vocabulary: its own boards, candidate lists, scratch lists,
// roll table and work array, the dice and side of the call, the start-position
// words, the candidate scalars, the turn-wide words and the score words.
//
// This is the library's own storage, separate from the program's words of the
// same names (namespace corvell). Everything here is module-level state that lives
// from load to unload; the words start at 0, and the arrays do not exist until the
// first call of OLD creates them, zero-filled (DimensionModuleArrays). From then on
// every array and word keeps what the previous call left.
//
// The arithmetic is the program's: 16-bit words that wrap, score words that
// saturate, ROUND ties to even (engine/numbers.h).
#pragma once

#include <memory>

#include "engine/numbers.h"
#include "engine/random.h"

namespace tessaron {

using corvell::CEIL;
using corvell::CEILI;
using corvell::ext;
using corvell::F;
using corvell::FIX;
using corvell::FIXI;
using corvell::INT;
using corvell::INTI;
using corvell::MOD;
using corvell::ROUND;
using corvell::ROUND_SCORE;
using corvell::sat16;
using corvell::Score;
using corvell::word;
using corvell::wrap16;

// An array of 16-bit words indexed 0..Last that is created, zero-filled, by
// Dimension() and keeps its contents from then on. An index outside 0..Last, or
// any access before the array exists, is a debug-build assertion failure; in
// release builds it reads 0 and a write goes to a scratch cell.
template <int Last>
class ModuleArray {
public:
    // Creates the array filled with zeros; does nothing when it exists already.
    void Dimension() {
        if (!cells_) cells_ = std::make_unique<word[]>(Last + 1);
    }
    bool exists() const { return cells_ != nullptr; }

    word& operator[](int i) {
        if (cells_ && i >= 0 && i <= Last) return cells_[i];
        CORVELL_CHECK(!"library array index out of range or array not dimensioned");
        static word scratch;
        scratch = 0;
        return scratch;
    }
    word operator[](int i) const {
        if (cells_ && i >= 0 && i <= Last) return cells_[i];
        CORVELL_CHECK(!"library array index out of range or array not dimensioned");
        return 0;
    }
    static constexpr int last() { return Last; }
    void clear(int from, int to) {
        for (int i = from; i <= to; ++i) (*this)[i] = 0;
    }

private:
    std::unique_ptr<word[]> cells_;
};

// ---------------------------------------------------------------------------
// Words of the call
// ---------------------------------------------------------------------------

inline word sideToMove = 0;   // 0 White, 1 Black
inline word chosenMove = 0;   // during a pass: tied plays - 1; afterwards the play picked
inline word diceToPlay = 0;   // checker moves per play: 0 none possible, 1..4
inline word die1 = 0;         // die1 <= die2
inline word die2 = 0;

// ---------------------------------------------------------------------------
// Arrays
// ---------------------------------------------------------------------------

// The position in cells 0..25 (White positive as the caller gives it; turned to
// the mover's view for Black by the generator). Cells 26..30 are not part of it.
inline ModuleArray<30> board;
// The position after the candidate under analysis (the generator's working board).
inline ModuleArray<30> workBoard;
// The candidate lists: element i is the first .. fourth checker move of play i.
inline ModuleArray<800> moveStep1;
inline ModuleArray<800> moveStep2;
inline ModuleArray<800> moveStep3;
inline ModuleArray<800> moveStep4;
// Scratch board and temporary play list.
inline ModuleArray<800> scratchBoard;
// Marks per roll (cell 10 x d1 + d2, cells 11..66), cover marks from cell 100,
// and a temporary play list of the generator.
inline ModuleArray<800> rollTable;
// Candidate features (cells 0..49), turn-wide cells (50..63), and a temporary play
// list of the generator.
inline ModuleArray<900> workArray;

// Creates every module array on the first call; later calls change nothing.
inline void DimensionModuleArrays() {
    board.Dimension();
    workBoard.Dimension();
    moveStep1.Dimension();
    moveStep2.Dimension();
    moveStep3.Dimension();
    moveStep4.Dimension();
    scratchBoard.Dimension();
    rollTable.Dimension();
    workArray.Dimension();
}

// A named cell of workArray that reads and writes like a word.
class WorkCell {
public:
    explicit constexpr WorkCell(int cell) : cell_(cell) {}
    constexpr WorkCell(const WorkCell&) = default;
    operator word() const { return workArray[cell_]; }  // NOLINT(google-explicit-constructor)
    WorkCell& operator=(long long v) { workArray[cell_] = wrap16(v); return *this; }
    WorkCell& operator=(const WorkCell& o) { return *this = static_cast<long long>(static_cast<word>(o)); }
    WorkCell& operator+=(long long d) { return *this = workArray[cell_] + d; }
    WorkCell& operator-=(long long d) { return *this = workArray[cell_] - d; }
    WorkCell& operator++() { return *this += 1; }
    WorkCell& operator--() { return *this -= 1; }
    constexpr int cell() const { return cell_; }

private:
    int cell_;
};

// ---------------------------------------------------------------------------
// Candidate words
// ---------------------------------------------------------------------------

// While plays are added: the plays kept so far; afterwards the index of the last.
inline word lastCandidate = 0;
// Checkers borne off by the candidate applied last.
inline word offThisMove = 0;

// ---------------------------------------------------------------------------
// Candidate features: workArray cells 0..49
// ---------------------------------------------------------------------------

inline WorkCell featMyBack{0};
inline WorkCell featOppBack{1};
inline WorkCell featOppBackOutfield{2};
inline WorkCell featOppBlotsInDirectRange{3};
inline WorkCell featMyBackPastPrime{4};
inline WorkCell featMyPips{5};
inline WorkCell featOppPips{6};
inline WorkCell featRaceLead{7};
inline WorkCell featEffectiveRaceLead{8};
inline WorkCell featDistantShots{9};
inline WorkCell featShots{10};
inline WorkCell featFollowUpRolls{11};
inline WorkCell featMyBlotsInOppHome{12};
inline WorkCell featOppBlotsInMyHome{13};
inline WorkCell featMyHomePoints{14};
inline WorkCell featOppBlotsInOppHome{15};
inline WorkCell featMyTrapped{16};
inline WorkCell featOppTrapped{17};
inline WorkCell featMyAnchors{18};
inline WorkCell featOppAnchors{19};
inline WorkCell featHomePointsGained{20};
inline WorkCell featOutfieldPointsGained{21};
inline WorkCell featPointValueGain{22};
inline WorkCell featMyCheckersOutsideHome{23};
inline WorkCell featMyCheckersInOppHome{24};
inline WorkCell featHits{26};
inline WorkCell featBlitzBuilders{27};
inline WorkCell featBlotsBelowOppBack{28};
inline WorkCell featCoverRolls{30};
inline WorkCell featMyBlotsInOppOuter{31};
inline WorkCell featMyBlotsInMyOuter{32};
inline WorkCell featHomeBreak{33};
inline WorkCell featOppBlotsInMyOuter{34};
inline WorkCell featOutfieldPointsGainedAhead{35};
inline WorkCell featOppBlotsOutsideMyHome{36};
inline WorkCell featOppBlotsInOppOuter{37};
inline WorkCell featHomeRunAdded{40};

// ---------------------------------------------------------------------------
// Turn-wide cells: workArray cells 50..55
// ---------------------------------------------------------------------------

inline WorkCell hitTrapsFlag{50};
inline WorkCell maxTrappedReleased{51};
inline WorkCell maxHomeGainWithHomeHit{52};
inline WorkCell homeHitKeepsPrimeFlag{55};

// ---------------------------------------------------------------------------
// Start-position words (OldAnalysePosition; some adjusted by the pre-pass)
// ---------------------------------------------------------------------------

inline word oppPrimeLength = 0;
inline word oppPrimeLow = 0;
inline word oppPrimeHigh = 0;
inline word myEnterChance = 0;
inline word oppCheckers = 0;
inline word oppSparePipsBefore = 0;
inline word oppBoardGaps = 0;
inline word myBackBefore = 0;
inline word myBackOutsideBefore = 0;
inline word oppBackBefore = 0;
inline word oppBackOutsideBefore = 0;
inline word planFlag = 0;
inline word oppBearOffRolls = 0;

// Copies taken from the candidate analysis of the start position.
inline word myPrimeLengthBefore = 0;
inline word myPrimeLowBefore = 0;
inline word myPrimeHighBefore = 0;
inline word oppEnterChanceBefore = 0;
inline word oppEscapeChanceBefore = 0;
inline word myHomeBlotsBefore = 0;
inline word featShotsBefore = 0;
inline word featEffectiveRaceLeadBefore = 0;
inline word featMyBlotsInOppHomeBefore = 0;
inline word featOppBlotsInMyHomeBefore = 0;
inline word featMyHomePointsBefore = 0;
inline word featOppBlotsInOppHomeBefore = 0;
inline word featMyTrappedBefore = 0;
inline word featOppTrappedBefore = 0;
inline word featMyAnchorsBefore = 0;
inline word featMyBlotsInMyOuterBefore = 0;

// ---------------------------------------------------------------------------
// Candidate scalars (OldAnalyseCandidate)
// ---------------------------------------------------------------------------

inline word myPrimeHigh = 0;
inline word myPrimeLow = 0;
inline word myPrimeLength = 0;
inline word oppEnterChance = 0;
inline word myEscapeChance = 0;
inline word oppEscapeChance = 0;
inline word myCheckers = 0;
inline word myHomeBlots = 0;
inline word raceLead = 0;
inline word hitRollCount = 0;

// ---------------------------------------------------------------------------
// Turn-wide words (OldPrepareCandidates)
// ---------------------------------------------------------------------------

inline word minShots = 0;
inline word maxFollowUpRollsSafest = 0;
inline word maxEffectiveRaceLead = 0;
inline word maxOffThisMove = 0;
inline word minMyBack = 0;
inline word maxMyBack = 0;
inline word maxMyBackPastPrime = 0;
inline word minShotsReleasing = 0;
inline word maxHits = 0;
inline word minShotsHitOne = 0;
inline word minShotsHitTwo = 0;
inline word maxHitsOutsideHome = 0;
inline word maxPointValueGain = 0;
inline word maxMyAnchors = 0;
inline word maxHomePointsGained = 0;
inline word maxBlitzBuilders = 0;
inline word maxPrimeLength = 0;
inline word minBlotsBelowOppBack = 0;
inline word minShotsNoBackBlots = 0;
inline word minShotsBestHomeGain = 0;
inline word minShotsLongestPrime = 0;
inline word maxCoverRollsNoPointLoss = 0;

// ---------------------------------------------------------------------------
// Score words (saturating)
// ---------------------------------------------------------------------------

inline Score scoreTerm1;
inline Score scoreTerm2;
inline Score scoreTerm3;
inline Score scoreTerm4;
inline Score scoreTerm5;
inline Score scoreTerm6;
inline Score candidateScore;
inline Score bestScore;
inline Score bestTerm1;
inline Score bestTerm2;
inline Score bestTerm3;
inline Score bestTerm4;
inline Score bestTerm5;
inline Score bestTerm6;
inline Score maxScoreTerm5;
inline Score maxScoreTerm6;
inline word exposureVerdict = 0;

// EvalPathCode: who scored the candidate evaluated last.
inline word evalPath = 0;
namespace EvalPathCode {
constexpr int None = -1;
constexpr int Opening = 0;
constexpr int Trapped = 21;
constexpr int ClosedBoard = 60;
constexpr int PrimeGame = 61;
constexpr int BearOffContactBehind = 67;
constexpr int LateContact = 95;
constexpr int BearIn = 96;
constexpr int BearOffContact = 97;
constexpr int Race = 98;
constexpr int BearOff = 99;
}  // namespace EvalPathCode

// The library's own random generator, used only for the pick among equal plays
// and re-seeded from the time of day at every search. It is not the program's.
inline corvell::RandomGenerator libraryRandom;

// ---------------------------------------------------------------------------
// Board reads through accessors: outside 0..30 they read 0 (and fail a
// debug-build assertion).
// ---------------------------------------------------------------------------

// B[p]: the position before the candidate, in the mover's view.
inline int B(int p) { return board[p]; }
// W[p]: the position after the candidate.
inline int W(int p) { return workBoard[p]; }

}  // namespace tessaron
