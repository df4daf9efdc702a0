// The trapped-checker rule set on words set by hand: the opponent's timing and
// the choice between the race of the two runs and the plan by anchors, the
// mover's own six-point run, and the branches' replacing and rounding rules.
#include <gtest/gtest.h>

#include "engine/rules/rules.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

// A quiet candidate: the mover's blot on 2 behind the opponent's run 3..8, his
// rearmost point on 23 above the mover's run 19..22 (also the longest of the turn);
// 12 shots while some play leaves 5, so the follow-up rolls are not recounted.
// Without an anchor the candidate gets featFollowUpRolls + scoreTerm5 after the
// shot rules: 17 + 123 - 100 - 2000 = -1960.
class Trapped : public fx::TermTest {
protected:
    void SetUp() override {
        fx::TermTest::SetUp();
        scoreTerm2 = 7;
        scoreTerm3 = 24;
        scoreTerm5 = 123;
        scoreTerm6 = 40;
        candidateScore = -9999;
        both(2, 1);
        for (int p = 3; p <= 8; ++p) both(p, -2);
        both(12, 2);
        both(23, -2);
        for (int p = 19; p <= 22; ++p) both(p, 2);
        oppPrimeLow = 3;
        oppPrimeHigh = 8;
        oppPrimeLength = 6;
        featMyBack = 2;
        myBackBefore = 2;
        maxMyBack = 2;
        featMyBackPastPrime = 12;
        myBackOutsideBefore = 12;
        featOppBack = 23;
        oppBackBefore = 23;
        oppBackOutsideBefore = 8;
        featOppBackOutfield = 8;
        myPrimeLow = 19;
        myPrimeHigh = 22;
        myPrimeLength = 4;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 22;
        myPrimeLengthBefore = 4;
        maxPrimeLength = 4;
        featShots = 12;
        minShots = 5;
        featFollowUpRolls = 17;
        featMyTrappedBefore = 1;
        featMyTrapped = 1;
        featMyCheckersOutsideHomeBefore = 2;
        featMyCheckersOutsideHome = 2;
        maxHomePointsGained = 0;
    }
};

constexpr int kPlanByAnchors = 17 + 123 - 100 - 2000;
// The race of the two runs for the same candidate: scoreTerm5, +1000 for the
// rearmost checker just below his run, +500 a point of the run while his last
// checker is above its start, -10 a shot.
constexpr int kRaceOfTheRuns = 123 + 1000 + 2000 - 120;

TEST_F(Trapped, AQuietCandidateWithoutAnAnchor) {
    ScoreTrapped();
    EXPECT_EQ(evalPath, EvalPathCode::Trapped);
    EXPECT_EQ(scoreTerm5, 123 - 100 - 2000);
    EXPECT_EQ(candidateScore, kPlanByAnchors);
    EXPECT_EQ(featFollowUpRolls, 17);  // not recounted: the value the candidate had
    EXPECT_EQ(scoreTerm6, 40);
}

// No play of the turn leaves ten shots or fewer: the follow-up rolls are
// counted for this candidate and the shot rule of the plan without a safe play
// applies (+0 hits - 5 a shot).
TEST_F(Trapped, TheFollowUpRollsAreCountedWhenNoPlayIsSafe) {
    minShots = 11;
    featFollowUpRolls = -5;
    ScoreTrapped();
    EXPECT_GE(featFollowUpRolls, 0);
    EXPECT_LE(featFollowUpRolls, 36);
    EXPECT_EQ(scoreTerm5, 123 - 60);
    EXPECT_EQ(candidateScore, featFollowUpRolls + 123 - 60);
}

// The opponent's timing picks the race of the two runs below 8 (with a run of
// five somewhere in the turn): his checkers above his run count in full, those
// on his run beyond two, each times its distance above the run's lowest point.
TEST_F(Trapped, TheOpponentsTimingChoosesThePlan) {
    struct Case {
        const char* what;
        fx::Points his;
        bool race;
    };
    const Case cases[] = {
        {"no checker between the runs", {}, true},
        {"a blot on 10: 7", {{10, -1}}, true},
        {"a blot on 11: 8", {{11, -1}}, false},
        {"a spare on 5 and on 6: 2 + 3", {{5, -3}, {6, -3}}, true},
        {"the spares and a blot on 9: 5 + 6", {{5, -3}, {6, -3}, {9, -1}}, false},
        {"two on 12: 18", {{12, -2}}, false},
        {"the mover's checkers count nothing", {{10, 3}, {11, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        maxPrimeLength = 5;
        for (auto [p, n] : c.his) workBoard[p] = static_cast<word>(n);
        ScoreTrapped();
        EXPECT_EQ(candidateScore, c.race ? kRaceOfTheRuns : kPlanByAnchors);
    }
    // Without a run of five in the turn the timing does not matter.
    SetUp();
    ScoreTrapped();
    EXPECT_EQ(candidateScore, kPlanByAnchors);
}

// The mover's own six-point run with the opponent's last checker on the bar:
// rule after rule replaces scoreTerm5, and the shots come off the last value.
TEST_F(Trapped, TheMoversFullRunWithHisLastCheckerOnTheBar) {
    maxPrimeLength = 6;
    myPrimeLength = 6;
    myPrimeHigh = 24;
    featOppBack = 25;
    oppBackBefore = 25;
    workBoard[25] = -1;
    ScoreTrapped();
    EXPECT_EQ(scoreTerm5, 123 - 8000 - 1200);

    SetUp();
    maxPrimeLength = 6;
    myPrimeLength = 6;
    myPrimeHigh = 24;
    featOppBack = 25;
    oppBackBefore = 25;
    workBoard[25] = -1;
    myHomeBlots = 1;
    ScoreTrapped();
    EXPECT_EQ(scoreTerm5, 8000 - 1200);
    // His run starting on 2 replaces that again.
    oppPrimeLow = 2;
    scoreTerm5 = 123;
    ScoreTrapped();
    EXPECT_EQ(scoreTerm5, -8000 - 1200);
}

// The race of the two runs: a hit outside the home board while his last checker
// is below the mover's run pays 2800 a point of the run; checkers of his on the
// bar with his outfield checker on his run reset the score to scoreTerm5 + 14000.
TEST_F(Trapped, TheRaceOfTheRunsHitsAndHisCheckersOnTheBar) {
    maxPrimeLength = 5;
    ScoreTrapped();
    EXPECT_EQ(candidateScore, kRaceOfTheRuns);

    // His last checker below the mover's run: -3000 for a hit with the run high,
    // -2000 the hit, +2800 a point of the run.
    oppBackBefore = 18;
    maxHitsOutsideHome = 1;
    featHits = 1;
    ScoreTrapped();
    EXPECT_EQ(candidateScore, 123 + 1000 - 3000 - 2000 + 2800 * 4 - 120);

    SetUp();
    maxPrimeLength = 5;
    workBoard[25] = -2;
    oppBackOutsideBefore = 12;
    ScoreTrapped();
    EXPECT_EQ(candidateScore, 123 + 14000);
    // The rules after it still apply.
    featMyHomePoints = 5;
    myPrimeLengthBefore = 5;
    featHits = 1;
    ScoreTrapped();
    EXPECT_EQ(candidateScore, 123 + 14000 - 6000);
}

// With an anchor on 2: the anchor block; two anchors replace what it built.
TEST_F(Trapped, TheAnchorBlockAndTwoAnchors) {
    both(2, 2);
    featMyAnchors = 1;
    featMyAnchorsBefore = 1;
    ScoreTrapped();
    // scoreTerm5; -80 his last checker not on the bar; +40 the run below 20;
    // +1000 the anchor.
    EXPECT_EQ(candidateScore, 123 - 80 + 40 + 1000);

    featMyAnchors = 2;
    featMyAnchorsBefore = 2;
    ScoreTrapped();
    EXPECT_EQ(candidateScore, 40 + 10000 + 123 - 3 * 12 + 2000);
}

// His escape past the mover's made 24 point: the score is taken from scoreTerm5
// halved, the sum rounded once with ties to even.
TEST_F(Trapped, TheHalvedStructureTermIsRoundedOnceTiesToEven) {
    both(2, 2);
    both(24, 2);
    featMyAnchors = 1;
    featMyAnchorsBefore = 1;
    oppEscapeChance = 60;
    struct Case {
        int term5;
        int rounded;
    };
    for (const Case c : {Case{3, -11198}, Case{5, -11198}, Case{-3, -11202}, Case{4, -11198}}) {
        SCOPED_TRACE(c.term5);
        scoreTerm5 = c.term5;
        ScoreTrapped();
        EXPECT_EQ(candidateScore, c.rounded - 80 + 40 + 1000);
    }
}

// A hit without an anchor while the mover's run ended on 24 at the start and his
// rearmost checker stood below the mover's outfield checkers: the score is
// replaced by the home points and the shots.
TEST_F(Trapped, AHitPastHisLastCheckerIsScoredByHomePointsAndShots) {
    featHits = 1;
    maxHits = 1;
    myPrimeHighBefore = 24;
    myBackOutsideBefore = 24;
    featMyHomePoints = 4;
    ScoreTrapped();
    EXPECT_EQ(candidateScore, 400 - 500 * 12 + 2 - 1);
}

// The closing rules: with the opponent's last checker below the mover's run and
// no hit outside the home board in the turn.
TEST_F(Trapped, TheClosingRulesForHisLastCheckerBelowTheRun) {
    oppBackBefore = 18;
    featMyCheckersOutsideHomeBefore = 3;
    ScoreTrapped();
    EXPECT_EQ(candidateScore, kPlanByAnchors + 5000 - 500 * 12);
    both(24, 2);
    both(18, 3);
    scoreTerm5 = 123;  // the rule set adjusts it in place
    ScoreTrapped();
    EXPECT_EQ(candidateScore, kPlanByAnchors + 5000 - 500 * 12 - 15);
}

}  // namespace
}  // namespace corvell
