// The library's pre-pass: once per search, after the start-position analysis, it
// recognises the first move of a game, finds the fewest opponent hitting rolls any
// candidate leaves, collects the values taken over the whole turn that the rules
// compare a candidate with, adjusts the rearmost-checker words (and the plan) of
// the start position where every candidate of the turn changes the kind of game,
// and evaluates every candidate once to build the best score vector.
//
// Every pass reads lastCandidate once at its start. On the first move of a game
// the first evaluation of the score pass runs the opening book, which replaces the
// lists; the pass still runs to the bound it read.
#include "libengine/engine.h"

namespace tessaron {

namespace {

template <typename T, typename U>
void KeepLarger(T& kept, U value) {
    if (kept < value) kept = value;
}

template <typename T, typename U>
void KeepSmaller(T& kept, U value) {
    if (value < kept) kept = value;
}

void ApplyAndAnalyse(const word& i) {
    OldApplyCandidate(i);
    OldAnalyseCandidate();
}

// The first move of a game: a symmetric position with 167 pips a side, as the
// start-position analysis left the pip counts. Only the standard start itself
// counts, since the opening book writes its plays without a check against the
// position.
void RecogniseOpening() {
    evalPath = EvalPathCode::None;
    bool symmetric = true;
    for (int p = 0; p <= 11; ++p) {
        if (B(p) + B(25 - p) != 0) symmetric = false;
    }
    if (symmetric && featMyPips + featOppPips == 334 && OldIsStartOfGame()) evalPath = EvalPathCode::Opening;
}

// First pass: the fewest shots; it ends at the first candidate that leaves none.
void FindFewestShots() {
    minShots = 36;
    const int last = lastCandidate;
    for (int k = 0; k <= last; ++k) {
        const word i = static_cast<word>(k);
        ApplyAndAnalyse(i);
        if (featShots < minShots) {
            minShots = featShots;
            if (minShots == 0) break;
        }
    }
}

void StartTurnWideValues() {
    maxFollowUpRollsSafest = 0;
    maxEffectiveRaceLead = 0;
    maxOffThisMove = 0;
    minMyBack = 25;
    maxMyBack = 0;
    maxMyBackPastPrime = 0;
    minShotsReleasing = 36;
    maxHits = 0;
    minShotsHitOne = 36;
    minShotsHitTwo = 36;
    maxHitsOutsideHome = 0;
    maxPointValueGain = -999;
    maxMyAnchors = 0;
    maxHomePointsGained = -99;
    maxBlitzBuilders = 0;
    maxPrimeLength = 0;
    minBlotsBelowOppBack = 99;
    minShotsNoBackBlots = 36;
    minShotsBestHomeGain = 36;
    minShotsLongestPrime = 36;
    maxCoverRollsNoPointLoss = 0;
    maxScoreTerm5 = -30000;
    maxScoreTerm6 = -30000;
    workArray.clear(50, 100);
}

// --- Second pass --------------------------------------------------------------

// The look-ahead runs for the safest candidates until one of them keeps all 36.
void KeepFollowUpOfSafest() {
    if (maxFollowUpRollsSafest < 36 && featShots == minShots) {
        OldCountFollowUpRolls();
        KeepLarger(maxFollowUpRollsSafest, featFollowUpRolls);
    }
}

void KeepRaceAndBackExtremes() {
    KeepLarger(maxEffectiveRaceLead, featEffectiveRaceLead);
    KeepLarger(maxOffThisMove, offThisMove);
    KeepSmaller(minMyBack, featMyBack);
    KeepLarger(maxMyBack, featMyBack);
    KeepLarger(maxMyBackPastPrime, featMyBackPastPrime);
}

void KeepReleaseExtremes() {
    if (featMyTrapped < featMyTrappedBefore) {
        KeepLarger(maxTrappedReleased, featMyTrappedBefore - featMyTrapped);
        KeepSmaller(minShotsReleasing, featShots);
    }
}

void KeepHitExtremes() {
    if (featHits > 0) {
        KeepLarger(maxHits, featHits);
        if (featHits == 1) KeepSmaller(minShotsHitOne, featShots);
        if (featHits == 2) KeepSmaller(minShotsHitTwo, featShots);
        if (featHomePointsGained > 0) maxHomeGainWithHomeHit = 1;
        if (featOppBlotsInMyHome == featOppBlotsInMyHomeBefore) {
            KeepLarger(maxHitsOutsideHome, featHits);
            if (featMyTrapped == featMyTrappedBefore) hitTrapsFlag = 1;
        }
        if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && myPrimeLength >= myPrimeLengthBefore) {
            homeHitKeepsPrimeFlag = 1;
        }
    }
}

void KeepStructureExtremes() {
    KeepLarger(maxPointValueGain, featPointValueGain);
    KeepLarger(maxMyAnchors, featMyAnchors);
    KeepLarger(maxHomePointsGained, featHomePointsGained);
    KeepLarger(maxBlitzBuilders, featBlitzBuilders);
    KeepLarger(maxPrimeLength, myPrimeLength);
    KeepSmaller(minBlotsBelowOppBack, featBlotsBelowOppBack);
    if (featMyBlotsInOppHome == 0) KeepSmaller(minShotsNoBackBlots, featShots);
}

void CollectTurnExtremes() {
    const int last = lastCandidate;
    for (int k = 0; k <= last; ++k) {
        const word i = static_cast<word>(k);
        ApplyAndAnalyse(i);
        KeepFollowUpOfSafest();
        KeepRaceAndBackExtremes();
        KeepReleaseExtremes();
        KeepHitExtremes();
        KeepStructureExtremes();
    }
}

// --- Start-position adjustments -----------------------------------------------

// Where no candidate hits and some candidate gets every mover's checker past the
// opponent's rearmost one, the turn may be played as a race: the rearmost checker
// of the start counts as the one the best runner leaves. When every candidate
// breaks the contact, it counts as the lowest rearmost checker of them.
void AdjustForBrokenContact() {
    if (oppBackBefore < maxMyBack && maxHits == 0) {
        word n = 0;
        word s = 0;
        if (oppBackBefore < 19) {
            const int from = myBackBefore;
            const int to = oppBackBefore;
            for (int p = from; p <= to; ++p) {
                if (B(p) < 0) s = static_cast<word>(s - B(p));
                if (B(p) >= 2) ++n;
            }
        }
        if (maxMyBack > 6 && oppBackBefore - myBackBefore < 7 && n == 0 && (oppBearOffRolls > 6 || s == 1) &&
            myCheckers == 15) {
            myBackBefore = maxMyBack;
        }
        if (minMyBack > oppBackBefore) myBackBefore = minMyBack;
    }
}

// Every candidate brings the last checkers home while contact remains.
void AdjustForAllHome() {
    if (minMyBack > 18 && minMyBack < oppBackBefore) myBackBefore = minMyBack;
}

// Some candidate bears off the mover's last checker while the opponent has borne
// off none: every candidate is judged as a bear-off against contact.
void AdjustForLastCheckerOff() {
    if (oppCheckers == 15 && maxMyBack > 24) {
        myBackBefore = 19;
        oppBackBefore = 25;
        planFlag = 3;
    }
}

// --- Third pass ---------------------------------------------------------------

void CollectBestCandidateShots() {
    const int last = lastCandidate;
    for (int k = 0; k <= last; ++k) {
        const word i = static_cast<word>(k);
        ApplyAndAnalyse(i);
        if (featHomePointsGained == maxHomePointsGained) KeepSmaller(minShotsBestHomeGain, featShots);
        if (myPrimeLength == maxPrimeLength && myPrimeLow < 20) KeepSmaller(minShotsLongestPrime, featShots);
    }
}

// --- Score pass ---------------------------------------------------------------

// The lexicographic maximum of the six score words: raising a word resets the
// words after it, which the following rows raise again for this candidate.
void KeepBestScoreVector() {
    if (bestTerm1 < scoreTerm1) {
        bestTerm1 = scoreTerm1;
        bestTerm2 = -32200;
        bestTerm3 = -32200;
        bestTerm4 = -32200;
        bestTerm5 = -32200;
        bestTerm6 = -32200;
    }
    if (bestTerm1 == scoreTerm1) {
        if (bestTerm2 < scoreTerm2) {
            bestTerm2 = scoreTerm2;
            bestTerm3 = -32200;
            bestTerm4 = -32200;
            bestTerm5 = -32200;
            bestTerm6 = -32200;
        }
        if (bestTerm2 == scoreTerm2) {
            if (bestTerm3 < scoreTerm3) {
                bestTerm3 = scoreTerm3;
                bestTerm4 = -32200;
                bestTerm5 = -32200;
                bestTerm6 = -32200;
            }
            if (bestTerm3 == scoreTerm3) {
                if (bestTerm4 < scoreTerm4) {
                    bestTerm4 = scoreTerm4;
                    bestTerm5 = -32200;
                    bestTerm6 = -32200;
                }
                if (bestTerm4 == scoreTerm4) {
                    if (bestTerm5 < scoreTerm5) {
                        bestTerm5 = scoreTerm5;
                        bestTerm6 = -32200;
                    }
                    if (bestTerm5 == scoreTerm5) KeepLarger(bestTerm6, scoreTerm6);
                }
            }
        }
    }
}

void EvaluateAllCandidates() {
    bestTerm1 = -30000;
    maxScoreTerm5 = -30000;
    maxScoreTerm6 = -30000;
    const int last = lastCandidate;
    for (int k = 0; k <= last; ++k) {
        const word i = static_cast<word>(k);
        ApplyAndAnalyse(i);
        OldEvaluateCandidate();
        KeepLarger(maxScoreTerm5, scoreTerm5);
        KeepLarger(maxScoreTerm6, scoreTerm6);
        if (featOutfieldPointsGained + featHomePointsGained > -1) KeepLarger(maxCoverRollsNoPointLoss, featCoverRolls);
        KeepBestScoreVector();
    }
}

}  // namespace

void OldPrepareCandidates() {
    RecogniseOpening();
    FindFewestShots();
    StartTurnWideValues();
    CollectTurnExtremes();
    AdjustForBrokenContact();
    AdjustForAllHome();
    AdjustForLastCheckerOff();
    CollectBestCandidateShots();
    EvaluateAllCandidates();
}

}  // namespace tessaron
