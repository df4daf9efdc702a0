// A fixture for the library's contact terms: it analyses a start position and a
// position after the candidate with the library's own analysis, and sets the
// turn-wide words as a turn whose only candidate is this one would leave them.
// Tests then change single words to reach the rule they look at.
#pragma once

#include <algorithm>

#include "tests/libengine/library_fixture.h"

namespace libtest {

class ContactTurn : public LibraryWords {
protected:
    // Analyses `before` as the start of the turn and `after` as the candidate.
    void Analyse(const Board& before, const Board& after) {
        namespace t = tessaron;
        t::die1 = 0;
        t::die2 = 0;
        t::moveStep1[0] = 0;
        SetBefore(before);
        t::OldAnalysePosition();
        SetAfter(after);
        t::OldAnalyseCandidate();
        SetSingleCandidateTurn();
        t::scoreTerm5 = -999;
        t::exposureVerdict = 0;
    }

    // The turn-wide words of a turn with the analysed candidate as its only play.
    static void SetSingleCandidateTurn() {
        namespace t = tessaron;
        const int shots = t::featShots;
        t::minShots = static_cast<t::word>(shots);
        t::maxEffectiveRaceLead = t::featEffectiveRaceLead;
        t::maxOffThisMove = t::offThisMove;
        t::minMyBack = t::featMyBack;
        t::maxMyBack = t::featMyBack;
        t::maxMyBackPastPrime = t::featMyBackPastPrime;
        t::minShotsReleasing = static_cast<t::word>(t::featMyTrapped < t::featMyTrappedBefore ? shots : 36);
        t::maxHits = t::featHits;
        t::minShotsHitOne = static_cast<t::word>(t::featHits == 1 ? shots : 36);
        t::minShotsHitTwo = static_cast<t::word>(t::featHits == 2 ? shots : 36);
        t::maxHitsOutsideHome = static_cast<t::word>(
            t::featHits > 0 && t::featOppBlotsInMyHome == t::featOppBlotsInMyHomeBefore ? t::featHits : 0);
        t::maxPointValueGain = t::featPointValueGain;
        t::maxMyAnchors = t::featMyAnchors;
        t::maxHomePointsGained = t::featHomePointsGained;
        t::maxBlitzBuilders = t::featBlitzBuilders;
        t::maxPrimeLength = t::myPrimeLength;
        t::minBlotsBelowOppBack = t::featBlotsBelowOppBack;
        t::minShotsNoBackBlots = static_cast<t::word>(t::featMyBlotsInOppHome == 0 ? shots : 36);
        t::minShotsBestHomeGain = static_cast<t::word>(shots);
        t::minShotsLongestPrime = static_cast<t::word>(t::myPrimeLow < 20 ? shots : 36);
        t::workArray.clear(50, 100);
    }
};

}  // namespace libtest
