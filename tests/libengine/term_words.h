// For tests of the library's contact terms: every start-position word, candidate
// scalar, turn-wide word and score word set to 0, so that a test sets only the
// words its case is about. The boards and the feature cells are cleared by the
// LibraryWords fixture.
#pragma once

#include "libengine/engine.h"

namespace libtest {

inline void ClearTermWords() {
    namespace t = tessaron;
    for (t::word* w : {&t::oppPrimeLength, &t::oppPrimeLow, &t::oppPrimeHigh, &t::myEnterChance, &t::oppCheckers,
                       &t::oppSparePipsBefore, &t::oppBoardGaps, &t::myBackBefore, &t::myBackOutsideBefore, &t::oppBackBefore,
                       &t::oppBackOutsideBefore, &t::planFlag, &t::oppBearOffRolls, &t::myPrimeLengthBefore, &t::myPrimeLowBefore,
                       &t::myPrimeHighBefore, &t::oppEnterChanceBefore, &t::oppEscapeChanceBefore, &t::myHomeBlotsBefore,
                       &t::featShotsBefore, &t::featEffectiveRaceLeadBefore, &t::featMyBlotsInOppHomeBefore,
                       &t::featOppBlotsInMyHomeBefore, &t::featMyHomePointsBefore, &t::featOppBlotsInOppHomeBefore,
                       &t::featMyTrappedBefore, &t::featOppTrappedBefore, &t::featMyAnchorsBefore, &t::featMyBlotsInMyOuterBefore,
                       &t::myPrimeHigh, &t::myPrimeLow, &t::myPrimeLength, &t::oppEnterChance, &t::myEscapeChance,
                       &t::oppEscapeChance, &t::myCheckers, &t::myHomeBlots, &t::raceLead, &t::hitRollCount, &t::minShots,
                       &t::maxFollowUpRollsSafest, &t::maxEffectiveRaceLead, &t::maxOffThisMove, &t::minMyBack, &t::maxMyBack,
                       &t::maxMyBackPastPrime, &t::minShotsReleasing, &t::maxHits, &t::minShotsHitOne, &t::minShotsHitTwo,
                       &t::maxHitsOutsideHome, &t::maxPointValueGain, &t::maxMyAnchors, &t::maxHomePointsGained,
                       &t::maxBlitzBuilders, &t::maxPrimeLength, &t::minBlotsBelowOppBack, &t::minShotsNoBackBlots,
                       &t::minShotsBestHomeGain, &t::minShotsLongestPrime, &t::maxCoverRollsNoPointLoss, &t::exposureVerdict,
                       &t::offThisMove}) {
        *w = 0;
    }
    for (t::Score* s : {&t::scoreTerm1, &t::scoreTerm2, &t::scoreTerm3, &t::scoreTerm4, &t::scoreTerm5, &t::scoreTerm6,
                        &t::candidateScore}) {
        *s = 0;
    }
}

}  // namespace libtest
