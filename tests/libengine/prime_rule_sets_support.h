// Shared set-up for the tests of the library's trapped, closed-board, prime-game and
// late-contact rule sets: analyse a start position and a candidate position on the
// library's words, and put the turn-wide words at their start values.
#pragma once

#include "tests/libengine/library_fixture.h"

namespace libtest {

class LibraryRuleSet : public LibraryWords {
protected:
    // The start position and the position after the candidate, both in the mover's
    // view, analysed as the search does it.
    static void Analyse(const Board& before, const Board& after) {
        SetBefore(before);
        SetAfter(after);
        tessaron::die1 = 0;
        tessaron::moveStep1[0] = 0;
        tessaron::OldAnalysePosition();
        tessaron::OldAnalyseCandidate();
        NeutralTurn();
    }

    // The turn-wide words at the values the pre-pass starts them with, the best
    // vector and the score words of a fresh evaluation.
    static void NeutralTurn() {
        namespace t = tessaron;
        t::minShots = t::featShots;
        t::maxFollowUpRollsSafest = 0;
        t::maxEffectiveRaceLead = 0;
        t::maxOffThisMove = 0;
        t::minMyBack = t::featMyBack;
        t::maxMyBack = t::featMyBack;
        t::maxMyBackPastPrime = 0;
        t::minShotsReleasing = 36;
        t::maxHits = 0;
        t::minShotsHitOne = 36;
        t::minShotsHitTwo = 36;
        t::maxHitsOutsideHome = 0;
        t::maxPointValueGain = 0;
        t::maxMyAnchors = 0;
        t::maxHomePointsGained = 0;
        t::maxBlitzBuilders = 0;
        t::maxPrimeLength = t::myPrimeLength;
        t::minBlotsBelowOppBack = 99;
        t::minShotsNoBackBlots = 36;
        t::minShotsBestHomeGain = 36;
        t::minShotsLongestPrime = 36;
        t::maxCoverRollsNoPointLoss = 0;
        t::maxTrappedReleased = 0;
        t::offThisMove = 0;
        t::bestTerm1 = -30000;
        t::bestTerm2 = -32200;
        t::bestTerm3 = -32200;
        t::bestTerm4 = -32200;
        t::bestTerm5 = -32200;
        t::bestTerm6 = -32200;
        t::scoreTerm1 = -999;
        t::scoreTerm2 = -999;
        t::scoreTerm3 = 36 - t::featShots;
        t::scoreTerm4 = -999;
        t::scoreTerm5 = 0;
        t::scoreTerm6 = 0;
        t::candidateScore = -9999;
        t::evalPath = t::EvalPathCode::None;
    }
};

// A board from (point, count) pairs, mover positive.
inline Board Position(std::initializer_list<std::pair<int, int>> cells) {
    Board b{};
    for (auto [p, n] : cells) b[p] += n;
    return b;
}

}  // namespace libtest
