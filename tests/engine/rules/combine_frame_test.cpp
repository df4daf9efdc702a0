// The middle-game combiner's branch choice: which branch scores the candidate,
// read from the code it leaves in evalPath, on words set directly; and a sweep
// of random contact positions through the contact terms and the combiner.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "engine/terms/terms.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

class CombineChoiceTest : public fx::EngineTest {
protected:
    // A turn in which none of the branch tests holds: the mover's rearmost
    // checker on 8 above the opponent's run (up to 6), no candidate hits, the
    // opponent's rearmost checker on 20 above the mover's run (from 19), nobody
    // behind in the race, every play leaves shots, escaping harder than entering.
    void SetUp() override {
        fx::EngineTest::SetUp();
        myBackBefore = 8;
        oppBackBefore = 20;
        oppPrimeHigh = 6;
        oppPrimeLow = 4;
        oppPrimeLength = 3;
        oppBackOutsideBefore = 10;
        myBackOutsideBefore = 8;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 22;
        myPrimeLengthBefore = 4;
        myPrimeLow = 19;
        myPrimeHigh = 22;
        myPrimeLength = 4;
        maxHits = 0;
        maxMyBack = 10;
        minMyBack = 8;
        minShots = 5;
        featEffectiveRaceLeadBefore = 0;
        raceLead = 0;
        myEscapeChanceBefore = 0;
        myEscapeChance = 0;
        myEnterChance = 100;
        oppEnterChanceBefore = 100;
        featMyBack = 8;
        featOppBack = 20;
        featOppBackOutfield = 10;
        featShots = 5;
        featMyCheckersOutsideHomeBefore = 8;
        featMyCheckersOutsideHome = 8;
        oppOutsideBefore = 6;
        myCheckers = 15;
        fx::SetBoth({{8, 2}, {12, 3}, {19, 2}, {21, 2}, {22, 4}, {20, -2}, {10, -1}, {4, -4}, {5, -4}, {6, -4}});
        scoreTerm2 = 7;
        scoreTerm3 = 31;
        scoreTerm5 = 123;
        scoreTerm6 = 40;
        bestTerm1 = 0;
    }

    int Run() {
        evalPath = EvalPathCode::None;
        CombineContactScore();
        return evalPath;
    }
};

struct ChoiceCase {
    const char* name;
    std::function<void()> set;
    int branch;
};

TEST_F(CombineChoiceTest, TheFirstBranchWhoseTestHoldsScoresTheCandidate) {
    const ChoiceCase cases[] = {
        {"no test holds, no play hits", [] {}, 2},
        {"no test holds, some play hits", [] { maxHits = 1; }, 1},
        {"behind in the race past both runs",
         [] {
             oppBackBefore = 16;
             featEffectiveRaceLeadBefore = -13;
         },
         6},
        {"behind by 7 to 12 with two checkers outside and no outside points",
         [] {
             oppBackBefore = 16;
             featEffectiveRaceLeadBefore = -7;
             featMyCheckersOutsideHomeBefore = 2;
             oppOutsideBefore = 1;
             featMyPointsAbovePrimeBefore = 0;
         },
         6},
        {"branch 6 needs the opponent's rearmost checker below the mover's run",
         [] {
             oppBackBefore = 19;
             featEffectiveRaceLeadBefore = -13;
         },
         2},
        // Rule of branch 6 fails (only 7 behind, no second test): branch 5 is tried.
        {"close contact with a safe play after branch 6 failed",
         [] {
             oppBackBefore = 12;
             featEffectiveRaceLeadBefore = -7;
             minShots = 0;
         },
         5},
        {"branch 5 while the opponent's rearmost is close below 19 + 6",
         [] {
             myBackBefore = 14;
             oppBackBefore = 19;
             minShots = 0;
         },
         5},
        {"branch 5 not with raceLead -7",
         [] {
             oppBackBefore = 12;
             minShots = 0;
             raceLead = -7;
         },
         2},
        {"branch 5 preferred to branch 4",
         [] {
             oppBackBefore = 12;
             minShots = 0;
             myEscapeChanceBefore = 100;
         },
         5},
        // A hit somewhere in the turn skips branches 6 and 5 even when their tests hold.
        {"branch 6 test holds but a play hits",
         [] {
             oppBackBefore = 16;
             featEffectiveRaceLeadBefore = -13;
             maxHits = 2;
         },
         1},
        {"branch 5 test holds but a play hits",
         [] {
             oppBackBefore = 12;
             minShots = 0;
             maxHits = 1;
         },
         1},
        {"branch 5 test holds but the rearmost checker is not past the run",
         [] {
             oppBackBefore = 12;
             minShots = 0;
             oppPrimeHigh = 8;
         },
         2},
        {"escape at least as likely as entering, entering better than his",
         [] {
             myEscapeChanceBefore = 75;
             myEnterChance = 75;
             oppEnterChanceBefore = 56;
         },
         4},
        {"escape as likely as entering above 60",
         [] {
             myEscapeChanceBefore = 61;
             myEnterChance = 61;
         },
         4},
        {"entering 60, not better than his",
         [] {
             myEscapeChanceBefore = 60;
             myEnterChance = 60;
         },
         2},
        {"branch 4 also when a play hits",
         [] {
             myEscapeChanceBefore = 75;
             myEnterChance = 75;
             oppEnterChanceBefore = 56;
             maxHits = 1;
         },
         4},
        {"branch 4 preferred to branch 3",
         [] {
             myEscapeChanceBefore = 75;
             myEnterChance = 75;
             oppEnterChanceBefore = 56;
             myBackBefore = 13;
         },
         4},
        {"the opponent in the home board, the mover past 12", [] { myBackBefore = 13; }, 3},
        {"the opponent in the home board, his run of six", [] { oppPrimeLength = 6; }, 3},
        {"the opponent in the home board, the mover past his outfield checkers",
         [] { oppBackOutsideBefore = 7; },
         3},
        {"branch 3 when the turn's rearmost checker reaches the mover's run", [] { maxMyBack = 19; }, 3},
        {"branch 3 when the turn's rearmost checker passes his outfield ones, ahead by more than 10",
         [] {
             maxMyBack = 11;
             featEffectiveRaceLeadBefore = 11;
         },
         3},
        {"not branch 3 when ahead by 10",
         [] {
             maxMyBack = 11;
             featEffectiveRaceLeadBefore = 10;
         },
         2},
        {"branch 3 also when a play hits",
         [] {
             myBackBefore = 13;
             maxHits = 1;
         },
         3},
        {"branch 3 not with the opponent's rearmost checker on 18",
         [] {
             myBackBefore = 13;
             oppBackBefore = 18;
         },
         2},
    };
    for (const auto& c : cases) {
        SetUp();
        c.set();
        EXPECT_EQ(Run(), c.branch) << c.name;
    }
}

// Branch 5's test is checked only after the test shared with branch 6; branch 6's
// own failure still lets branch 5 score, a failure of the shared test does not.
TEST_F(CombineChoiceTest, BranchFiveIsTriedOnlyBehindTheSharedTest) {
    oppBackBefore = 12;
    minShots = 0;
    ASSERT_EQ(Run(), 5);
    myBackBefore = 6;  // not above the opponent's run: the shared test fails
    EXPECT_NE(Run(), 5);
    myBackBefore = 8;
    maxHits = 1;
    EXPECT_NE(Run(), 5);
}

// The only candidate word in the choice is raceLead: two candidates of one turn
// can take branch 5 and the shared branches.
TEST_F(CombineChoiceTest, TheRaceLeadOfTheCandidateCanChangeTheBranch) {
    oppBackBefore = 12;
    minShots = 0;
    raceLead = -6;
    EXPECT_EQ(Run(), 5);
    raceLead = -7;
    EXPECT_EQ(Run(), 2);
}

// Random contact positions through the whole contact path: every candidate
// leaves evalPath at 1..6, also where a branch ends early.
TEST(CombineSweep, EveryCandidateLeavesABranchCodeFromOneToSix) {
    std::mt19937 rng(20261214);
    int scored = 0;
    for (int n = 0; n < 300 && scored < 1500; ++n) {
        fx::ResetEngine();
        fx::RandomPosition(rng, board);
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        sideToMove = 0;
        die1 = static_cast<word>(std::uniform_int_distribution<int>(1, 6)(rng));
        die2 = static_cast<word>(std::uniform_int_distribution<int>(die1, 6)(rng));
        GenerateMoves();
        loopIndex = -1;
        AnalysePosition();
        if (!(myBackBefore < oppBackBefore) || moveStep1[0] == 0) continue;
        PrepareCandidates();
        for (int i = 0; i <= lastCandidate; ++i) {
            loopIndex = static_cast<word>(i);
            ApplyCandidate(loopIndex);
            AnalyseCandidate();
            scoreTerm1 = scoreTerm2 = scoreTerm3 = scoreTerm4 = scoreTerm5 = scoreTerm6 = -999;
            candidateScore = -9999;
            exposureVerdict = 0;
            ScoreStructure();
            scoreTerm3 = 36 - featShots;
            ScoreHitting();
            ScoreBackEscape();
            evalPath = EvalPathCode::None;
            CombineContactScore();
            ASSERT_GE(evalPath, 1) << "position " << n << " play " << i;
            ASSERT_LE(evalPath, 6) << "position " << n << " play " << i;
            ++scored;
        }
    }
    EXPECT_GT(scored, 100);
}

}  // namespace
}  // namespace corvell
