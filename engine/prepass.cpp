// The candidate pre-pass: before the main pass of a search, four passes over all
// candidates compute the values taken over the whole turn (the fewest shots, the
// most hits, the best home-point gain, the longest run, ...) that many rules of
// the evaluation compare a candidate with. The last pass evaluates every
// candidate and keeps the lexicographically best score vector. The pre-pass also
// recognises the opening position, which hands the search to the opening book.
//
// The candidate analysis reads the turn-wide words as they stand: the first pass
// sees the previous turn's values, the second the values it is building, the
// third and fourth the final values of the second.
#include <array>

#include "engine/engine.h"
#include "engine/prepass.h"

namespace corvell {

namespace {

template <typename T, typename U>
void keepMax(T& kept, U value) {
    if (value > kept) kept = value;
}

template <typename T, typename U>
void keepMin(T& kept, U value) {
    if (value < kept) kept = value;
}

// The standard start in the engine view (the same for either side to move).
constexpr std::array<int, 26> kStandardStart = {0,  2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5,
                                                -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0};

// The first move of a game: only the standard start itself counts (a symmetric
// position set up in the editor must not reach the opening book, whose plays are
// made without a check).
void detectOpening() {
    evalPath = EvalPathCode::None;
    bool standard = true;
    for (int p = 0; p <= 25; ++p) {
        if (board[p] != kStandardStart[p]) standard = false;
    }
    if (standard) evalPath = EvalPathCode::Opening;
}

void prepareCandidate() {
    ApplyCandidate(loopIndex);
    AnalyseCandidate();
}

// Pass 1: the fewest shots any candidate leaves; it stops at the first candidate
// that leaves none.
void findFewestShots() {
    minShots = 36;
    const int last = lastCandidate;
    for (loopIndex = 0; loopIndex <= last; ++loopIndex) {
        prepareCandidate();
        if (featShots < minShots) {
            minShots = featShots;
            if (minShots == 0) break;
        }
    }
}

void startTurnWideWords() {
    workArray.clear(50, 100);
    maxPrimeLength = 0;
    maxMyBack = 0;
    maxHits = 0;
    maxHitsOutsideHome = 0;
    maxOffThisMove = 0;
    maxEffectiveRaceLead = 0;
    maxMyAnchors = 0;
    maxBlitzBuilders = 0;
    minMyBack = 25;
    minBlotsBelowOppBack = 99;
    maxHomePointsGained = -99;
    maxPointValueGain = -999;
    minShotsHitOne = 36;
    minShotsHitTwo = 36;
    minShotsTrapping = 36;
    minShotsReleasing = 36;
    minShotsAllReleased = 36;
    minShotsBestHomeGain = 36;
    minShotsLongestPrime = 36;
    minShotsBelowOppFivePrime = 36;
    minMyBlotsInOppHomeHolding = 99;
    minOppEscapeChance = 99;
}

// --- Pass 2 ------------------------------------------------------------------

void keepRaceAndBackExtremes() {
    keepMax(maxEffectiveRaceLead, featEffectiveRaceLead);
    keepMax(maxOffThisMove, offThisMove);
    keepMin(minMyBack, featMyBack);
    keepMax(maxMyBack, featMyBack);
}

void keepReleaseExtremes() {
    if (featMyTrapped < featMyTrappedBefore || featMyBack > oppBackOutsideBefore) {
        keepMax(maxTrappedReleased, featMyTrappedBefore - featMyTrapped);
        keepMin(minShotsReleasing, featShots);
        if (featMyTrapped == 0) keepMin(minShotsAllReleased, featShots);
    } else {
        keepMin(minMyBlotsInOppHomeHolding, featMyBlotsInOppHome);
    }
}

void keepHitExtremes() {
    if (featHits <= 0) return;
    keepMax(maxHits, featHits);
    if (featHits == 1) keepMin(minShotsHitOne, featShots);
    if (featHits == 2) keepMin(minShotsHitTwo, featShots);
    if (featOppTrapped > featOppTrappedBefore) {
        keepMin(minShotsTrapping, featShots);
        if (featMyTrapped == featMyTrappedBefore) hitTrapsFlag = 1;
    }
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) {
        keepMax(maxHomeGainWithHomeHit, featHomePointsGained);
        if (myPrimeLength >= myPrimeLengthBefore) homeHitKeepsPrimeFlag = 1;
        if (myHomeBlots == 0 && myPrimeLow < 20) keepMax(maxPrimeLengthHomeHit, myPrimeLength);
    } else {
        keepMax(maxHitsOutsideHome, featHits);
        if (featOppBlotsInOppHome < featOppBlotsInOppHomeBefore) oppHomeHitFlag = 1;
    }
}

void keepStructureExtremes() {
    keepMax(maxPointValueGain, featPointValueGain);
    keepMax(maxMyAnchors, featMyAnchors);
    keepMax(maxHomePointsGained, featHomePointsGained);
    keepMax(maxPrimeLength, myPrimeLength);
    keepMax(maxBlitzBuilders, featBlitzBuilders);
}

void keepRunExtremes() {
    if (myPrimeLow < oppBackBefore - 5) keepMax(maxPrimeLengthAheadOfOpp, myPrimeLength);
    if (myPrimeLow < 20 && myPrimeHigh > myPrimeHighBefore) {
        if (myPrimeHigh > maxRaisedPrimeHigh) {
            maxRaisedPrimeHigh = myPrimeHigh;
            maxRaisedPrimeLength = 0;
        }
        keepMax(maxRaisedPrimeLength, myPrimeLength);
    }
    if (oppPrimeLength == 5 && oppPrimeLow > 1 && workBoard[oppPrimeLow - 1] > board[oppPrimeLow - 1]) {
        keepMin(minShotsBelowOppFivePrime, featShots);
    }
}

void keepEscapeAndBlotExtremes() {
    keepMin(minOppEscapeChance, oppEscapeChance);
    keepMin(minBlotsBelowOppBack, featBlotsBelowOppBack);
}

void collectTurnExtremes() {
    const int last = lastCandidate;
    for (loopIndex = 0; loopIndex <= last; ++loopIndex) {
        prepareCandidate();
        keepRaceAndBackExtremes();
        keepReleaseExtremes();
        keepHitExtremes();
        keepStructureExtremes();
        keepRunExtremes();
        keepEscapeAndBlotExtremes();
    }
}

// --- Pass 3 ------------------------------------------------------------------

void collectBestCandidateShots() {
    maxPointValueGainHomeGain = -999;
    minShotsBestPointValue = 36;
    maxFollowUpRollsSafest = 0;
    const int last = lastCandidate;
    for (loopIndex = 0; loopIndex <= last; ++loopIndex) {
        prepareCandidate();
        if (maxFollowUpRollsSafest < 36 && featShots == minShots) {
            CountFollowUpRolls();
            keepMax(maxFollowUpRollsSafest, featFollowUpRolls);
        }
        if (featHomePointsGained == maxHomePointsGained) {
            if (maxPointValueGain > -1 && featPointValueGain == maxPointValueGain) {
                keepMin(minShotsBestPointValue, featShots);
            }
            if (myPrimeLength > 4 || B(19) < 2 || W(19) >= 2) keepMin(minShotsBestHomeGain, featShots);
            if (featHomePointsGained > 0) keepMax(maxPointValueGainHomeGain, featPointValueGain);
        }
        if (myPrimeLength == maxPrimeLength && myPrimeLow < 20) keepMin(minShotsLongestPrime, featShots);
    }
}

// --- Pass 4 ------------------------------------------------------------------

// The opening book, called by the first evaluation in the opening position,
// replaces the lists; the pass still runs to the count read at its start.
void evaluateAllCandidates() {
    bestTerm1 = -30000;
    maxScoreTerm5 = -30000;
    maxScoreTerm6 = -30000;
    const int last = lastCandidate;
    for (loopIndex = 0; loopIndex <= last; ++loopIndex) {
        prepareCandidate();
        EvaluateCandidate();
        keepMax(maxScoreTerm5, scoreTerm5);
        keepMax(maxScoreTerm6, scoreTerm6);
        KeepBestScoreVector();
    }
}

}  // namespace

// The lexicographic best of (scoreTerm1 .. scoreTerm5): raising a word resets the
// words after it, which the following rows then raise again for this candidate.
void KeepBestScoreVector() {
    if (scoreTerm1 > bestTerm1) {
        bestTerm1 = scoreTerm1;
        bestTerm2 = -32200;
        bestTerm3 = -32200;
        bestTerm4 = -32200;
        bestTerm5 = -32200;
    }
    if (scoreTerm1 == bestTerm1) {
        if (scoreTerm2 > bestTerm2) {
            bestTerm2 = scoreTerm2;
            bestTerm3 = -32200;
            bestTerm4 = -32200;
            bestTerm5 = -32200;
        }
        if (scoreTerm2 == bestTerm2) {
            if (scoreTerm3 > bestTerm3) {
                bestTerm3 = scoreTerm3;
                bestTerm4 = -32200;
                bestTerm5 = -32200;
            }
            if (scoreTerm3 == bestTerm3) {
                if (scoreTerm4 > bestTerm4) {
                    bestTerm4 = scoreTerm4;
                    bestTerm5 = -32200;
                }
                if (scoreTerm4 == bestTerm4) keepMax(bestTerm5, scoreTerm5);
            }
        }
    }
}

void PrepareCandidates() {
    detectOpening();
    findFewestShots();
    startTurnWideWords();
    collectTurnExtremes();
    collectBestCandidateShots();
    evaluateAllCandidates();
}

}  // namespace corvell
