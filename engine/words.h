// The engine's vocabulary: the boards, the candidate lists, the work array with
// the feature record of a candidate and the values taken over all candidates of a
// turn, the start-position words, the candidate scalars, the turn-wide words, the
// score words and the roll table; and the game words the engine shares with game
// control (side to move, dice, cube, modes).
//
// Everything here is module-level state that lives from start-up to exit; every
// routine of the engine, the contact terms and the rule sets reads and writes it
// directly. Words are 16-bit and wrap; score words saturate (engine/numbers.h).
#pragma once

#include <string>

#include "engine/numbers.h"

namespace corvell {

// ---------------------------------------------------------------------------
// Shared game words
// ---------------------------------------------------------------------------

// The position: cells 0..25, White positive, Black negative; cell 0 White's bar,
// cell 25 Black's bar. Cells 26..30 are not part of the position.
inline WordArray<31> board;
// Between searches the position at the start of the turn; during a search the
// position after the candidate under analysis.
inline WordArray<31> workBoard;

inline word whiteOff = 15;
inline word blackOff = 15;
// 0 White, 1 Black, 2 a new game is set up and the opening roll is pending.
inline word sideToMove = 0;
// The dice still to be played (0 none); after a roll die1 <= die2.
inline word die1 = 0;
inline word die2 = 0;
// The roll of the turn, for undo, files and logs.
inline word rolledDie1 = 0;
inline word rolledDie2 = 0;
// Checker moves the legal plays use, then the number still to make.
inline word diceToPlay = 0;
// Checker moves of the current roll: 2, or 4 for a doublet; 0 when fewer can be
// played; -1 after a roll was taken back.
inline word turnMoves = 0;

inline word cubeValue = 1;
inline word cubeOwner = 0;        // +1 White owns, -1 Black owns, 0 centred
inline word doublingAllowed = 1;
inline word cubeDecision = 0;     // 0 no double, 1 double/drop, 2 double/take

inline word pendingAction = 0;
inline word programMode = 9999;   // 9999 starting, 0 idle, 1 game, -1 opening roll, 8, 9 editor, -5 finish
inline word playMode = 0;         // 0 normal, -1 log chosen, 1 log replay, 2 tournament match
inline word opponentHuman = 0;    // 1: two persons share the board
inline word skillLevel = 0;       // 0 = 100%, 1 = 80%, 2 = 60%

inline word matchLength = 0;
inline word whiteScore = 0;
inline word blackScore = 0;
inline std::string whiteName = "Player2";
inline std::string blackName = "Corvell";
inline word crawfordState = 0;

// ---------------------------------------------------------------------------
// Arrays of the engine
// ---------------------------------------------------------------------------

// The candidate lists: element i is the first .. fourth checker move of candidate i.
inline WordArray<801> moveStep1;
inline WordArray<801> moveStep2;
inline WordArray<801> moveStep3;
inline WordArray<801> moveStep4;
// Scratch board view (points 0..30) and temporary lists.
inline WordArray<801> scratchBoard;
// Marks per roll: cell 10 x d1 + d2 (cells 11..66); cells from 100 for the
// structure term's own marks.
inline WordArray<801> rollTable;
// The shared work array (layout below).
inline WordArray<901> workArray;

// ---------------------------------------------------------------------------
// Candidate words
// ---------------------------------------------------------------------------

inline word lastCandidate = 0;
inline word chosenMove = 0;
inline word offThisMove = 0;
// Shared loop counter; during a search the candidate being applied. After the
// end-of-game scoring it is the winner mark the animated figure reads.
inline word loopIndex = 0;

// ---------------------------------------------------------------------------
// Candidate features: workArray cells 0..49 (cells 29 and 45 stay 0)
// ---------------------------------------------------------------------------

inline word& featMyBack = workArray.a[0];
inline word& featOppBack = workArray.a[1];
inline word& featOppBackOutfield = workArray.a[2];
inline word& featOppLeadOutfield = workArray.a[3];
inline word& featMyBackPastPrime = workArray.a[4];
inline word& featMyPips = workArray.a[5];
inline word& featOppPips = workArray.a[6];
inline word& featRaceLead = workArray.a[7];
inline word& featEffectiveRaceLead = workArray.a[8];
inline word& featDistantShots = workArray.a[9];
inline word& featShots = workArray.a[10];
inline word& featFollowUpRolls = workArray.a[11];
inline word& featMyBlotsInOppHome = workArray.a[12];
inline word& featOppBlotsInMyHome = workArray.a[13];
inline word& featMyHomePoints = workArray.a[14];
inline word& featOppBlotsInOppHome = workArray.a[15];
inline word& featMyTrapped = workArray.a[16];
inline word& featOppTrapped = workArray.a[17];
inline word& featMyAnchors = workArray.a[18];
inline word& featOppAnchors = workArray.a[19];
inline word& featHomePointsGained = workArray.a[20];
inline word& featOutfieldPointsGained = workArray.a[21];
inline word& featPointValueGain = workArray.a[22];
inline word& featMyCheckersOutsideHome = workArray.a[23];
inline word& featMyCheckersInOppHome = workArray.a[24];
inline word& featMyBackDepth = workArray.a[25];
inline word& featHits = workArray.a[26];
inline word& featBlitzBuilders = workArray.a[27];
inline word& featBlotsBelowOppBack = workArray.a[28];
// cell 29 reserved
inline word& featCoverRolls = workArray.a[30];
inline word& featMyBlotsInOppOuter = workArray.a[31];
inline word& featMyBlotsInMyOuter = workArray.a[32];
inline word& featHomeBreak = workArray.a[33];
inline word& featOppBlotsInMyOuter = workArray.a[34];
inline word& featOutfieldPointsGainedAhead = workArray.a[35];
inline word& featOppBlotsOutsideMyHome = workArray.a[36];
inline word& featOppBlotsInOppOuter = workArray.a[37];
inline word& featMyPointsAbovePrime = workArray.a[38];
inline word& featOppPointsInOppOuter = workArray.a[39];
inline word& featHomeSpareChange = workArray.a[40];
inline word& featNewHomePointTop = workArray.a[41];
inline word& featAttackersOnOppBlots = workArray.a[42];
inline word& featBlotsInDirectRangeOutfield = workArray.a[43];
inline word& featBlotsInDirectRange = workArray.a[44];
// cell 45 reserved
inline word& featMyPointsAbovePrimeAhead = workArray.a[46];
inline word& featHomePointsAhead = workArray.a[47];
inline word& featOppHomeBlotsAhead = workArray.a[48];
inline word& featBlotsBelowOppBackInHome = workArray.a[49];

// ---------------------------------------------------------------------------
// Turn-wide cells: workArray cells 50..63 (cell 60 unused by the engine)
// ---------------------------------------------------------------------------

inline word& hitTrapsFlag = workArray.a[50];
inline word& maxTrappedReleased = workArray.a[51];
inline word& maxHomeGainWithHomeHit = workArray.a[52];
inline word& oppHomeHitFlag = workArray.a[53];
inline word& maxRaisedPrimeHigh = workArray.a[54];
inline word& homeHitKeepsPrimeFlag = workArray.a[55];
inline word& maxRaisedPrimeLength = workArray.a[56];
inline word& minOppEscapeChance = workArray.a[57];
inline word& maxPrimeLengthHomeHit = workArray.a[58];
inline word& minShotsBestPointValue = workArray.a[59];
inline word& maxPointValueGainHomeGain = workArray.a[61];
inline word& minMyBlotsInOppHomeHolding = workArray.a[62];
inline word& maxPrimeLengthAheadOfOpp = workArray.a[63];

// ---------------------------------------------------------------------------
// Rollout save area: workArray cells 801..807, 810..835, 850..875
// ---------------------------------------------------------------------------

inline word& rolloutSaveSide = workArray.a[801];
inline word& rolloutSaveTurnDie1 = workArray.a[802];
inline word& rolloutSaveTurnDie2 = workArray.a[803];
inline word& rolloutSaveDie1 = workArray.a[804];
inline word& rolloutSaveDiceToPlay = workArray.a[805];
inline word& rolloutSaveMyCheckers = workArray.a[806];
inline word& rolloutSaveOppCheckers = workArray.a[807];
constexpr int rolloutSaveWorkBoard = 810;  // cells 810..835: workBoard[0..25]
constexpr int rolloutSaveBoard = 850;      // cells 850..875: board[0..25]
// Games played by the running rollout (0 = no rollout in progress).
inline word rolloutTrialsDone = 0;
// Games the rollout is to play (set by its caller).
inline word rolloutTrials = 0;
// Games of the rollout won by Black; of those, gammons (White had borne off none).
inline word rolloutWins = 0;
inline word rolloutGammonWins = 0;
// Games White won with none of Black's checkers borne off.
inline word rolloutGammonLosses = 0;

// ---------------------------------------------------------------------------
// Start-position words (AnalysePosition)
// ---------------------------------------------------------------------------

inline word oppPrimeLength = 0;
inline word oppPrimeLow = 0;
inline word oppPrimeHigh = 0;
inline word myEnterChance = 0;
inline word oppCheckers = 0;
inline word oppOutsideBefore = 0;
inline word oppBoardGaps = 0;
inline word myBackBefore = 0;
inline word oppBackBefore = 0;
inline word myBackOutsideBefore = 0;
inline word oppBackOutsideBefore = 0;
inline word oppBlockersAheadBefore = 0;
inline word myPrimeLengthBefore = 0;
inline word myPrimeHighBefore = 0;
inline word myPrimeLowBefore = 0;
inline word myEscapeChanceBefore = 0;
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
inline word featMyCheckersOutsideHomeBefore = 0;
inline word featMyBlotsInMyOuterBefore = 0;
inline word featOppBlotsInOppOuterBefore = 0;
inline word featMyPointsAbovePrimeBefore = 0;
inline word planFlag = 0;
inline word oppBearOffRolls = 0;

// ---------------------------------------------------------------------------
// Candidate scalars (AnalyseCandidate)
// ---------------------------------------------------------------------------

inline word myPrimeLength = 0;
inline word myPrimeLow = 24;
inline word myPrimeHigh = 24;
inline word oppEnterChance = 0;
inline word myEscapeChance = 0;
inline word oppEscapeChance = 0;
inline word myHomeBlots = 0;
inline word myCheckers = 0;
inline word raceLead = 0;
inline word hitRollCount = 0;

// ---------------------------------------------------------------------------
// Turn-wide scalar words (PrepareCandidates)
// ---------------------------------------------------------------------------

inline word minShots = 0;
inline word maxHits = 0;
inline word maxHitsOutsideHome = 0;
inline word maxMyBack = 0;
inline word minMyBack = 0;
inline word maxOffThisMove = 0;
inline word maxEffectiveRaceLead = 0;
inline word maxMyAnchors = 0;
inline word maxHomePointsGained = 0;
inline word maxPointValueGain = 0;
inline word maxBlitzBuilders = 0;
inline word minBlotsBelowOppBack = 0;
inline word maxPrimeLength = 0;
inline word minShotsHitOne = 0;
inline word minShotsHitTwo = 0;
inline word minShotsTrapping = 0;
inline word minShotsReleasing = 0;
inline word minShotsAllReleased = 0;
inline word minShotsBelowOppFivePrime = 0;
inline word minShotsBestHomeGain = 0;
inline word minShotsLongestPrime = 0;
inline word maxFollowUpRollsSafest = 0;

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
inline Score maxScoreTerm5;
inline Score maxScoreTerm6;
inline word exposureVerdict = 0;

// EvalPathCode: the rule set that scored the candidate evaluated last.
inline word evalPath = -1;
namespace EvalPathCode {
constexpr int None = -1;
constexpr int Opening = 0;
constexpr int Trapped = 21;
constexpr int ClosedBoard = 60;
constexpr int PrimeGame = 61;
constexpr int LateContact = 95;
constexpr int BearIn = 96;
constexpr int BearOffContact = 97;
constexpr int Race = 98;
constexpr int BearOff = 99;
}  // namespace EvalPathCode

// ---------------------------------------------------------------------------
// Game-side words that share their storage with engine words: a search or a
// position analysis overwrites them.
// ---------------------------------------------------------------------------

inline word& lastDigitEntered = lastCandidate;
inline word& diceSwapFlag = myHomeBlots;
inline Score& drawColour = scoreTerm3;
inline Score& clickPoint = scoreTerm5;

// ---------------------------------------------------------------------------
// Board reads through accessors: outside 0..30 they read 0 (and fail a
// debug-build assertion, so that every such site is seen).
// ---------------------------------------------------------------------------

// A read outside cells 0..30: nothing stands there (a debug-build assertion).
inline int OffBoardRead() {
    CORVELL_CHECK(!"board read off the board");
    return 0;
}
// B[p]: the position before the candidate.
inline int B(int p) { return p >= 0 && p <= 30 ? board.a[p] : OffBoardRead(); }
// W[p]: the position after the candidate.
inline int W(int p) { return p >= 0 && p <= 30 ? workBoard.a[p] : OffBoardRead(); }
// B[p] and W[p] where p can fall below the board (a point counted down from a
// checker near the mover's start): such a point holds nothing.
inline int BOrEmpty(int p) { return p < 0 ? 0 : B(p); }
inline int WOrEmpty(int p) { return p < 0 ? 0 : W(p); }

// Turn `board` (cells 0..25) to the other side's view.
void MirrorBoard();

}  // namespace corvell
