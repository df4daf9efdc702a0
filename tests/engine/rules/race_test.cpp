#include <gtest/gtest.h>

#include "engine/rules/rules.h"
#include "tests/engine/rules/phase_fixture.h"

using namespace corvell;
using namespace corvell::testing_support;

namespace {

class RaceRules : public PhaseRulesTest {
protected:
    // The turn's best ranking words as the pre-pass leaves them for a turn whose
    // only candidate is the current one.
    static void rankAsBest() {
        const Score keep = candidateScore;
        ScoreRace();
        bestTerm1 = scoreTerm1;
        bestTerm2 = scoreTerm2;
        bestTerm3 = scoreTerm3;
        candidateScore = keep;
    }
};

// The candidate keeps contact: no race words, and 5000 off the caller's score.
TEST_F(RaceRules, ContactKeepsWordsZero) {
    setPositions({{5, 1}, {20, 14}, {10, -1}, {2, -14}}, {{3, 1}, {20, 14}, {10, -1}, {2, -14}});
    ASSERT_LT(featMyBack, featOppBack);
    maxMyBack = 13;  // some play brings the last checker past the outfield
    minMyBack = 20;  // no candidate stays behind the opponent's start: no contact block
    bestTerm1 = 7;

    ScoreRace();

    EXPECT_EQ(evalPath, 98);
    EXPECT_EQ(scoreTerm1, 0);
    EXPECT_EQ(scoreTerm2, 0);
    EXPECT_EQ(scoreTerm3, 0);
    EXPECT_EQ(scoreTerm4, 0);
    EXPECT_EQ(scoreTerm5, 0);
    EXPECT_EQ(scoreTerm6, 0);
    EXPECT_EQ(candidateScore, -9999 - 5000);
}

// The same candidate reaching the best words: the final score, then 5000 off.
TEST_F(RaceRules, ContactCandidateAtTheBestLosesFiveThousand) {
    setPositions({{5, 1}, {20, 14}, {10, -1}, {2, -14}}, {{3, 1}, {20, 14}, {10, -1}, {2, -14}});
    maxMyBack = 13;  // some play brings the last checker past the outfield
    minMyBack = 20;
    featMyCheckersOutsideHomeBefore = 1;
    featMyCheckersOutsideHome = 1;
    myPrimeHigh = 20;
    myPrimeHighBefore = 20;
    featMyBlotsInOppOuter = 0;

    ScoreRace();

    // 0 + 1000 + featMyBack - myBackBefore + 0 + 0, home distance of point 20: 14 x 4.
    EXPECT_EQ(candidateScore, 1000 + 5 - 3 + 14 * 4 - 5000);
}

// Every checker home after the move against five opponent checkers: 100 in the
// second word when CEIL(mine / 4) <= CEIL(his / 2).
TEST_F(RaceRules, AllHomeBonusByCheckerCounts) {
    struct { int mine, his; bool bonus; } cases[] = {
        {12, 5, true}, {13, 5, false}, {8, 6, true}, {13, 6, false}, {13, 7, true}, {1, 5, true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.mine << " against " << c.his);
        clearEngineWords();
        setPositions({{22, 2}, {24, 3}, {2, -5}}, {{17, 1}, {22, 1}, {24, 3}, {2, -5}});
        maxMyBack = 22;
        myCheckers = static_cast<word>(c.mine);

        oppCheckers = 4;  // the block of rules for more than four opponent checkers is off
        ScoreRace();
        const int without = scoreTerm2;
        oppCheckers = static_cast<word>(c.his);
        ScoreRace();
        // 10 more in every case: the last outside checker came in.
        EXPECT_EQ(scoreTerm2 - without, (c.bonus ? 100 : 0) + 10);
    }
}

// Nothing borne off, the candidate stays in the opponent's home board while
// another play gets out, and the opponent can finish next turn.
TEST_F(RaceRules, StayingInOppHomeWhenHeCanFinish) {
    setPositions({{5, 1}, {20, 14}, {2, -3}}, {{3, 1}, {20, 14}, {2, -3}});
    ASSERT_GE(featMyBack, featOppBack);
    maxMyBack = 9;
    oppCheckers = 3;
    oppBearOffRolls = 20;
    oppBackBefore = 2;
    myBackBefore = 3;

    ScoreRace();
    EXPECT_EQ(scoreTerm1, -99);

    oppBearOffRolls = 0;
    ScoreRace();
    EXPECT_NE(scoreTerm1, -99);
}

// Only candidates matching the best vector get the detailed score.
TEST_F(RaceRules, BelowTheBestKeepsTheCallersScore) {
    setPositions({{22, 2}, {24, 13}, {2, -12}}, {{16, 1}, {21, 1}, {24, 13}, {2, -12}});
    maxMyBack = 22;
    rankAsBest();
    bestTerm1 = bestTerm1 + 1;
    candidateScore = -9999;
    ScoreRace();
    EXPECT_EQ(candidateScore, -9999);

    candidateScore = 0;  // as the late-contact rule set calls it
    ScoreRace();
    EXPECT_EQ(candidateScore, 0);

    rankAsBest();
    candidateScore = -9999;
    ScoreRace();
    EXPECT_GT(candidateScore, 0);
}

// A contact position played as a race, the rearmost checker already past the
// opponent's run with no escape in sight: a fixed level, then the run's edge.
TEST_F(RaceRules, ContactBlockWithoutEscape) {
    setPositions({{9, 1}, {20, 14}, {14, -1}, {3, -14}}, {{9, 1}, {20, 14}, {14, -1}, {3, -14}});
    maxMyBack = 9;
    minMyBack = 9;
    oppBearOffRolls = 0;
    featEffectiveRaceLeadBefore = -3;
    oppCheckers = 15;
    myCheckers = 15;
    myEscapeChance = 10;
    myBackOutsideBefore = 9;
    oppPrimeHigh = 3;
    oppPrimeLow = 3;
    raceLead = -4;
    featShots = 0;
    featPointValueGain = 2;
    myPrimeHigh = 20;
    bestTerm1 = 1;  // no final score

    ScoreRace();

    // 1000 + 50 x 2 - 9, then the point above the run: -board[21] + workBoard[21] - 1.
    EXPECT_EQ(candidateScore, 1000 + 100 - 9 - 1);
}

}  // namespace
