// A fixture for the library's middle-game combiner: besides the arrays it sets
// every start-position word, candidate scalar, turn-wide word and score word to 0,
// so that a test states only the words its case depends on. With all of them at 0
// the combiner takes the mid-point rules and branch 2 and no rule fires except the
// ones a case switches on.
#pragma once

#include "tests/libengine/library_fixture.h"

namespace libtest {

class CombinerWords : public LibraryWords {
public:
    // The board setters, open to the helpers that build a case's words.
    using LibraryWords::SetAfter;
    using LibraryWords::SetBefore;

protected:
    void SetUp() override {
        LibraryWords::SetUp();
        namespace t = tessaron;
        for (t::word* w : {&t::oppPrimeLength, &t::oppPrimeLow, &t::oppPrimeHigh, &t::myEnterChance,
                           &t::oppCheckers, &t::oppSparePipsBefore, &t::oppBoardGaps, &t::myBackBefore,
                           &t::myBackOutsideBefore, &t::oppBackBefore, &t::oppBackOutsideBefore, &t::planFlag,
                           &t::oppBearOffRolls, &t::myPrimeLengthBefore, &t::myPrimeLowBefore, &t::myPrimeHighBefore,
                           &t::oppEnterChanceBefore, &t::oppEscapeChanceBefore, &t::myHomeBlotsBefore,
                           &t::featShotsBefore, &t::featEffectiveRaceLeadBefore, &t::featMyBlotsInOppHomeBefore,
                           &t::featOppBlotsInMyHomeBefore, &t::featMyHomePointsBefore,
                           &t::featOppBlotsInOppHomeBefore, &t::featMyTrappedBefore, &t::featOppTrappedBefore,
                           &t::featMyAnchorsBefore, &t::featMyBlotsInMyOuterBefore, &t::myPrimeHigh, &t::myPrimeLow,
                           &t::myPrimeLength, &t::oppEnterChance, &t::myEscapeChance, &t::oppEscapeChance,
                           &t::myCheckers, &t::myHomeBlots, &t::raceLead, &t::hitRollCount, &t::minShots,
                           &t::maxFollowUpRollsSafest, &t::maxEffectiveRaceLead, &t::maxOffThisMove, &t::minMyBack,
                           &t::maxMyBack, &t::maxMyBackPastPrime, &t::minShotsReleasing, &t::maxHits,
                           &t::minShotsHitOne, &t::minShotsHitTwo, &t::maxHitsOutsideHome, &t::maxPointValueGain,
                           &t::maxMyAnchors, &t::maxHomePointsGained, &t::maxBlitzBuilders, &t::maxPrimeLength,
                           &t::minBlotsBelowOppBack, &t::minShotsNoBackBlots, &t::minShotsBestHomeGain,
                           &t::minShotsLongestPrime, &t::maxCoverRollsNoPointLoss, &t::offThisMove})
            *w = 0;
        for (t::Score* s : {&t::scoreTerm1, &t::scoreTerm2, &t::scoreTerm3, &t::scoreTerm4, &t::scoreTerm5,
                            &t::scoreTerm6, &t::candidateScore, &t::bestScore, &t::bestTerm1, &t::bestTerm2,
                            &t::bestTerm3, &t::bestTerm4, &t::bestTerm5, &t::bestTerm6, &t::maxScoreTerm5,
                            &t::maxScoreTerm6})
            *s = 0;
    }

    // The contact terms as the dispatch hands them to the combiner.
    static void SetTerms(int hitting, int shotsLeft, int structure, int backEscape) {
        tessaron::scoreTerm2 = hitting;
        tessaron::scoreTerm3 = shotsLeft;
        tessaron::scoreTerm5 = structure;
        tessaron::scoreTerm6 = backEscape;
    }

    // Runs the combiner; the terms are set again first, since branches 5 and 1
    // change some of them.
    static int Combine(int hitting, int shotsLeft, int structure, int backEscape) {
        SetTerms(hitting, shotsLeft, structure, backEscape);
        tessaron::OldCombineContactScore();
        return tessaron::candidateScore;
    }
};

}  // namespace libtest
