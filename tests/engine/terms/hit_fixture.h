// A small fixture for the hitting term: it puts every engine word the term reads
// into a known quiet state (empty boards, no features, turn-wide words at the
// values a turn starts them with, scoreTerm2 = -999 as the dispatch leaves it), and
// tests then set the few words a rule looks at.
#pragma once

#include <gtest/gtest.h>

#include "engine/terms/hitting.h"
#include "engine/terms/terms.h"
#include "engine/words.h"

namespace corvell::fixture {

inline void resetHittingWords() {
    board.clear(0, 30);
    workBoard.clear(0, 30);
    workArray.clear(0, 100);  // candidate features and the turn-wide cells
    die1 = 1;
    die2 = 2;

    // Start position: no run on either side, boards open, nothing trapped.
    oppPrimeLength = 0;
    oppPrimeLow = 1;
    oppPrimeHigh = 0;
    myEnterChance = 100;
    oppCheckers = 15;
    oppOutsideBefore = 0;
    oppBoardGaps = 0;
    myBackBefore = 0;
    oppBackBefore = 25;
    myBackOutsideBefore = 25;
    oppBackOutsideBefore = 0;
    oppBlockersAheadBefore = 0;
    myPrimeLengthBefore = 0;
    myPrimeHighBefore = 24;
    myPrimeLowBefore = 24;
    myEscapeChanceBefore = 100;
    oppEnterChanceBefore = 100;
    oppEscapeChanceBefore = 100;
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

    // Candidate scalars.
    myPrimeLength = 0;
    myPrimeLow = 24;
    myPrimeHigh = 24;
    oppEnterChance = 100;
    myEscapeChance = 100;
    oppEscapeChance = 100;
    myHomeBlots = 0;
    myCheckers = 15;
    raceLead = 0;
    hitRollCount = 0;

    // Turn-wide words at the values a turn starts with.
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
    maxScoreTerm5 = -30000;
    maxScoreTerm6 = -30000;
    exposureVerdict = 0;
}

class HitFixture : public ::testing::Test {
protected:
    void SetUp() override { resetHittingWords(); }

    // One point before and after the candidate (mover's view, opponent negative).
    static void point(int p, int before, int after) {
        board[p] = static_cast<word>(before);
        workBoard[p] = static_cast<word>(after);
    }
    // An opponent blot on p hit by one of the mover's checkers, sent to the bar.
    static void hitBlot(int p, int moverAfter = 1) {
        point(p, -1, moverAfter);
        workBoard[25] = static_cast<word>(workBoard[25] - 1);
        featHits = static_cast<word>(featHits + 1);
    }
};

}  // namespace corvell::fixture
