#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/rules.h"
#include "tests/engine/rules/phase_fixture.h"

using namespace corvell;
using namespace corvell::testing_support;

namespace {

class BearOffContactRules : public PhaseRulesTest {
protected:
    void SetUp() override {
        PhaseRulesTest::SetUp();
        // A best vector no candidate here reaches, and words that keep the
        // ranking blocks quiet unless a test sets them.
        bestTerm1 = 999;
        bestTerm2 = 999;
        candidateScore = -9999;
        myPrimeLow = 24;
        myPrimeHigh = 24;
        oppCheckers = 15;
    }
};

TEST_F(BearOffContactRules, TheLastCheckerOffScores9990PlusItsHits) {
    setPositions({{5, -3}, {25, -1}}, {{24, 1}, {5, -3}});
    featMyBack = 25;
    featHits = 1;
    offThisMove = 1;
    maxOffThisMove = 1;
    oppCheckers = 4;
    ScoreBearOffContact();
    EXPECT_EQ(evalPath, EvalPathCode::BearOffContact);
    EXPECT_EQ(candidateScore, 9991);
}

// No opponent checker beyond the mover's rearmost: the 99 words.
TEST_F(BearOffContactRules, BrokenContactGivesThe99Words) {
    struct Case {
        const char* name;
        int oppCheckersLeft, escape, hits, trappedBefore;
        int want2, want5;
    };
    const std::vector<Case> cases = {
        {"plain", 10, 0, 0, 0, 36, 0},
        {"a hit: the next roll counts again", 10, 0, 1, 0, 36, 1},
        {"opponent trapped with no way out", 10, 30, 0, 2, 99, 0},
        {"four trapped", 10, 90, 0, 4, 99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        bestTerm1 = 999;
        candidateScore = -9999;
        myPrimeLength = 3;
        myPrimeLow = 20;
        myPrimeHigh = 22;
        setPositions({{20, 3}, {21, 3}, {22, 3}, {10, -3}});
        oppCheckers = static_cast<word>(c.oppCheckersLeft);
        myEscapeChance = static_cast<word>(c.escape);
        featHits = static_cast<word>(c.hits);
        featOppTrappedBefore = static_cast<word>(c.trappedBefore);
        myEnterChance = 100;
        ScoreBearOffContact();
        EXPECT_EQ(scoreTerm3, 99);
        EXPECT_EQ(scoreTerm2, c.want2);
        EXPECT_EQ(featFollowUpRolls, 36);
        EXPECT_EQ(scoreTerm5, c.want5);
        EXPECT_EQ(candidateScore, -9999);  // misses the best vector
    }
}

// The last two checkers against an opponent with all fifteen and no escape:
// the hits count tenfold and the exposure word is at its level.
TEST_F(BearOffContactRules, LastTwoCheckersAgainstAFullOpponent) {
    setPositions({{23, 1}, {24, 1}, {25, -1}, {10, -14}}, {{20, 1}, {24, 1}, {23, -1}, {10, -14}});
    featOppBack = 10;  // the hit checker is not beyond the mover for this case
    featHits = 1;
    myEscapeChance = 60;
    ScoreBearOffContact();
    EXPECT_EQ(scoreTerm3, 99);
    EXPECT_EQ(scoreTerm4, 99);
    EXPECT_EQ(scoreTerm5, 10);
}

// Which adjustment block runs depends on the fewest shots of the turn; every
// blot from the mover's rearmost checker to the opponent's rearmost costs 10.
TEST_F(BearOffContactRules, BlockChoiceByTheFewestShotsAndTenPerBlot) {
    struct Case {
        const char* name;
        int minShotsOfTurn, shots;
        int want;  // scoreTerm2 - featFollowUpRolls
    };
    const std::vector<Case> cases = {
        {"a safe play exists: its own block, then the blots", 5, 5, -20},
        {"every play exposed: one off adds one, then the blots", 11, 12, 1 - 20},
        {"exposed while a safe play exists: no adjustment", 5, 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        bestTerm1 = 999;
        oppCheckers = 10;
        setPositions({{19, 1}, {20, 1}, {21, 3}, {22, 3}, {23, 3}, {24, -2}},
                     {});
        myPrimeLength = 3;
        myPrimeLow = 21;
        myPrimeHigh = 23;
        myPrimeLengthBefore = 3;
        myPrimeLowBefore = 21;
        myPrimeHighBefore = 23;
        maxMyBack = 19;
        offThisMove = 1;
        minShots = static_cast<word>(c.minShotsOfTurn);
        featShots = static_cast<word>(c.shots);
        ScoreBearOffContact();
        EXPECT_EQ(scoreTerm2 - featFollowUpRolls, c.want);
    }
}

// The level ladder is skipped when a safe play exists unless the mover was both
// short of 20 in the effective race and more than five checkers ahead.
TEST(BearOffContactLadder, SkipTruthTable) {
    struct Case {
        int minShots, raceLeadBefore, ahead;
        bool skips;
    };
    const std::vector<Case> cases = {
        {10, 19, 6, false}, {10, 20, 6, true}, {10, 19, 5, true}, {10, 20, 5, true},
        {11, 19, 6, false}, {11, 20, 5, false}, {11, 50, 0, false}, {0, -30, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.minShots << " " << c.raceLeadBefore << " " << c.ahead);
        EXPECT_EQ(SkipsTheLevelLadder(c.minShots, c.raceLeadBefore, c.ahead), c.skips);
    }
}

// Bearing off the last checkers with no shot: the levels by checkers borne off,
// before the additions for the next roll and the made points.
TEST_F(BearOffContactRules, LevelsForTheLastCheckers) {
    struct Case {
        int off;
        int level;
    };
    const std::vector<Case> cases = {{1, 1100}, {2, 1400}, {3, 4000}, {4, 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.off);
        clearEngineWords();
        bestTerm1 = 999;
        candidateScore = -9999;
        myPrimeLow = 24;
        myPrimeHigh = 24;
        setPositions({{20, 3}, {21, 3}, {22, 2}, {23, 2}, {10, -5}},
                     {{20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, c.off}, {10, -5}});
        offThisMove = static_cast<word>(c.off);
        maxOffThisMove = offThisMove;
        oppCheckers = 5;
        minShots = 0;
        ScoreBearOffContact();
        ASSERT_EQ(scoreTerm1, 36);
        ASSERT_EQ(scoreTerm3, 20 + 21 + 22 + 23);  // the made points
        EXPECT_EQ(candidateScore, c.level + 10 * 36 + 2 * scoreTerm3 + featFollowUpRolls);
    }
}

// With a safe play in the turn and the mover not far enough ahead the ladder is
// skipped: the caller's score stays.
TEST_F(BearOffContactRules, SkippedLadderKeepsTheCallersScore) {
    setPositions({{20, 3}, {21, 3}, {22, 2}, {23, 2}, {10, -5}},
                 {{20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, 2}, {10, -5}});
    offThisMove = 2;
    maxOffThisMove = 2;
    oppCheckers = 7;  // 10 + 2 - 7 = 5 ahead
    minShots = 0;
    ScoreBearOffContact();
    EXPECT_EQ(candidateScore, -9999);
    oppCheckers = 6;  // six ahead: the ladder runs
    ScoreBearOffContact();
    EXPECT_EQ(candidateScore, 1400 + 10 * 36 + 2 * scoreTerm3 + featFollowUpRolls);
}

// Against a checker on the bar the exposure count starts below the mover's made
// points next to the bar.
TEST_F(BearOffContactRules, ExposureCountSkipsMadePointsNextToTheBar) {
    // Made 24 and 23, a blot on 21 with an opponent point on 22 above it: the
    // blot counts twice (one opponent point passed), the empty 20 once.
    setPositions({{19, 3}, {21, 1}, {22, -2}, {23, 2}, {24, 2}, {25, -1}});
    myPrimeLow = 23;
    myPrimeHigh = 24;
    featOppAnchors = 1;  // with myPrimeHigh 24 the level 12 would apply
    ScoreBearOffContact();
    // Below the bar 24 and 23 are skipped; 22 opponent (weight 2), 21 blot (+2),
    // 20 empty (+1), 19 mover (+2).
    EXPECT_EQ(scoreTerm4, 12 - 5);
}

}  // namespace
