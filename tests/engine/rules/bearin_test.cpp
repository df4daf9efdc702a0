#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/rules.h"
#include "tests/engine/rules/phase_fixture.h"

using namespace corvell;
using namespace corvell::testing_support;

namespace {

class BearInRules : public PhaseRulesTest {};

// A candidate four or more shots worse than the safest one skips the rules on
// the next roll (so its follow-up count is not raised for bearing off) and
// keeps the plain safety score, unless it holds a six-point run with the
// opponent beyond it or brings the single outside checker onto a high board.
TEST_F(BearInRules, DangerTest) {
    struct Case {
        const char* name;
        int shots, primeLength, primeLowBefore, outsideBefore;
        bool dangerous;
    };
    const std::vector<Case> cases = {
        {"four shots worse", 6, 0, 0, 0, true},
        {"three shots worse", 5, 0, 0, 0, false},
        {"six-point run below the opponent", 6, 6, 0, 0, false},
        {"last outside checker onto a high board", 6, 0, 20, 1, false},
        {"last outside checker onto a low board", 6, 0, 19, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        setPositions({{22, 4}, {23, 4}, {24, 4}, {25, -1}, {10, -4}});
        lastCandidate = 100;  // the follow-up count stays at 36 for this shape
        myPrimeLength = static_cast<word>(c.primeLength);
        myPrimeLow = 19;
        myPrimeHigh = 24;
        myPrimeHighBefore = 24;
        myPrimeLowBefore = static_cast<word>(c.primeLowBefore);
        featMyCheckersOutsideHomeBefore = static_cast<word>(c.outsideBefore);
        featShots = static_cast<word>(c.shots);
        minShots = 2;
        offThisMove = 2;
        myEscapeChance = 51;
        oppCheckers = 10;
        planFlag = 1;
        ScoreBearIn();
        EXPECT_EQ(evalPath, EvalPathCode::BearIn);
        EXPECT_EQ(scoreTerm1, c.shots);
        EXPECT_EQ(featFollowUpRolls, c.dangerous ? 36 : 56);
        if (c.dangerous) EXPECT_EQ(candidateScore, 100 * (36 - c.shots) + 10 * 36);
    }
}

// With every candidate leaving eleven shots or more, bearing off adds 1000 per
// checker on top of the safety score.
TEST_F(BearInRules, EveryPlayExposedPaysPerCheckerOff) {
    setPositions({{19, 3}, {20, 3}, {21, 1}, {22, 3}, {24, -2}, {10, -4}});
    featShots = 14;
    minShots = 12;
    minShotsHitOne = 13;
    minShotsHitTwo = 13;
    maxHomePointsGained = 1;
    myPrimeLow = 19;
    myPrimeHigh = 20;
    maxRaisedPrimeHigh = 24;
    featBlotsBelowOppBack = 1;
    oppCheckers = 15;
    offThisMove = 0;
    ScoreBearIn();
    const int none = candidateScore;
    offThisMove = 2;
    ScoreBearIn();
    EXPECT_EQ(candidateScore - none, 2000);
}

TEST_F(BearInRules, TheLastCheckerOffScores9990) {
    setPositions({{10, -4}, {25, -1}}, {{24, 1}, {10, -4}});
    featMyBack = 25;
    featHits = 1;
    offThisMove = 1;
    oppCheckers = 15;
    ScoreBearIn();
    EXPECT_EQ(candidateScore, 9991);
    oppCheckers = 14;
    ScoreBearIn();
    EXPECT_EQ(candidateScore, 9990);
}

// Once some candidate bears off and the mover had six or more checkers more than
// the opponent before the move, the bear-off-against-contact rule set scores the
// candidate, starting from 0.
TEST_F(BearInRules, HandOverToTheBearOffAgainstContact) {
    struct Case {
        const char* name;
        int maxOff, myLeft, theirs;
        int path;
    };
    const std::vector<Case> cases = {
        {"six ahead before the move", 1, 14, 10, EvalPathCode::BearOffContact},
        {"five ahead", 1, 13, 10, EvalPathCode::BearIn},
        {"no candidate bears off", 0, 14, 10, EvalPathCode::BearIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        setPositions({{20, 4}, {21, 4}, {22, 4}, {23, -2}, {10, -4}},
                     {{20, 4}, {21, 4}, {22, 4}, {24, 2}, {23, -2}, {10, -4}});
        offThisMove = 2;
        myCheckers = static_cast<word>(c.myLeft);
        oppCheckers = static_cast<word>(c.theirs);
        maxOffThisMove = static_cast<word>(c.maxOff);
        // The bear-off against contact misses the best vector, and with ten
        // opponent checkers left its last-checker levels do not apply: it
        // leaves the score at 0.
        bestTerm1 = 999;
        ScoreBearIn();
        EXPECT_EQ(evalPath, c.path);
        if (c.path == EvalPathCode::BearOffContact) {
            EXPECT_EQ(candidateScore, 0);
        } else {
            EXPECT_NE(candidateScore, 0);
        }
    }
}

// The bonuses for the next roll, for bringing the opponent's checkers in front
// of the run and for the closing hit add up past the word: the score saturates.
TEST_F(BearInRules, LargeBonusesSaturate) {
    // 6-6 hits on 24, closes the board and bears off with the opponent at 15.
    setPositions({{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, -1}, {10, -14}},
                 {{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {18, 3}, {24, -1}, {10, -14}});
    die1 = 6;
    die2 = 6;
    featShots = 11;  // the follow-up count is kept as it stands
    featFollowUpRolls = 36;
    minShots = 0;
    minShotsHitOne = 11;
    minShotsBestHomeGain = 11;
    featHits = 1;
    maxHits = 1;
    offThisMove = 3;
    oppCheckers = 15;
    planFlag = 1;
    myEscapeChance = 61;
    myPrimeLength = 6;
    myPrimeLow = 19;
    myPrimeHigh = 24;
    myPrimeLowBefore = 19;
    myPrimeHighBefore = 23;
    featHomePointsGained = 1;
    maxHomePointsGained = 1;
    featMyHomePoints = 6;
    featOppBlotsInMyHomeBefore = 1;
    featOppBlotsInOppHome = 1;
    ScoreBearIn();
    EXPECT_EQ(evalPath, EvalPathCode::BearIn);
    EXPECT_EQ(candidateScore, 32767);
}

}  // namespace
