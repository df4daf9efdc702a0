// The phase dispatch: which rule set scores a candidate, read from the code it
// leaves in evalPath, on positions made for each kind of play; and the dispatch's
// own adjustments of the middle-game score.
//
// A rule set that is not built yet leaves evalPath as the pre-pass left it (-1);
// its routing test then checks less and is skipped.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "engine/terms/terms.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

class DispatchTest : public fx::EngineTest {
protected:
    // The search up to the main pass for White (engine view = board), then
    // candidate i applied, analysed and evaluated.
    void PrepareTurn(fx::Points position, int d1, int d2) {
        fx::SetBoth(position);
        sideToMove = 0;
        die1 = static_cast<word>(d1);
        die2 = static_cast<word>(d2);
        GenerateMoves();
        loopIndex = -1;
        AnalysePosition();
        PrepareCandidates();
    }
    void Evaluate(int i) {
        loopIndex = static_cast<word>(i);
        ApplyCandidate(loopIndex);
        AnalyseCandidate();
        EvaluateCandidate();
    }
};

TEST_F(DispatchTest, TheOpeningPositionGoesToTheBookWhateverTheOtherWordsSay) {
    PrepareTurn({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 2, 6);
    ASSERT_EQ(evalPath, EvalPathCode::Opening);
    myBackBefore = 20;  // would be a bear-off
    Evaluate(0);
    EXPECT_EQ(evalPath, EvalPathCode::Opening);
    EXPECT_EQ(lastCandidate, 2);
    EXPECT_EQ(moveStep1[2], 122);
    EXPECT_EQ(moveStep2[2], 146);
    EXPECT_EQ(candidateScore, 0);
    EXPECT_EQ(scoreTerm5, -999);
}

TEST_F(DispatchTest, PastContactWithCheckersOutsideTheHomeBoardIsARace) {
    PrepareTurn({{13, 5}, {15, 5}, {20, 5}, {10, -5}, {5, -5}, {2, -5}}, 3, 4);
    ASSERT_GT(myBackBefore, oppBackBefore);
    ASSERT_LE(myBackBefore, 18);
    Evaluate(0);
    EXPECT_EQ(evalPath, EvalPathCode::Race);
}

TEST_F(DispatchTest, PastContactWithAllCheckersHomeIsABearOff) {
    PrepareTurn({{19, 5}, {21, 5}, {23, 5}, {6, -5}, {4, -5}, {2, -5}}, 3, 4);
    Evaluate(0);
    EXPECT_EQ(evalPath, EvalPathCode::BearOff);
}

TEST_F(DispatchTest, AllHomeWhileTheOpponentHoldsAPointBehindIsABearOffAgainstContact) {
    PrepareTurn({{19, 4}, {20, 4}, {21, 4}, {22, 3}, {23, -2}, {13, -5}, {8, -3}, {6, -5}}, 3, 4);
    ASSERT_GT(myBackBefore, 18);
    ASSERT_LE(myBackBefore, oppBackBefore);
    Evaluate(0);
    EXPECT_EQ(evalPath, EvalPathCode::BearOffContact);
}

// One checker left outside the home board, close to it, while the opponent
// holds a point inside: after the middle game the bear-in rule set scores the
// candidate.
TEST_F(DispatchTest, TheLastCheckerOutsideNearHomeIsABearIn) {
    PrepareTurn({{17, 1}, {19, 3}, {21, 4}, {22, 4}, {23, 3}, {20, -2}, {12, -4}, {8, -4}, {6, -5}}, 1, 2);
    ASSERT_EQ(featMyCheckersOutsideHomeBefore, 1);
    ASSERT_GT(myBackBefore, 15);
    ASSERT_LT(myBackBefore, oppBackBefore);
    for (int i = 0; i <= lastCandidate; ++i) {
        Evaluate(i);
        EXPECT_EQ(evalPath, EvalPathCode::BearIn) << "play " << i;
    }
}

TEST_F(DispatchTest, ACheckerBehindASixPointRunIsTrapped) {
    PrepareTurn({{2, 1}, {19, 4}, {20, 4}, {21, 3}, {22, 3},
                 {3, -2}, {4, -2}, {5, -2}, {6, -2}, {7, -2}, {8, -2}, {13, -3}},
                5, 6);
    ASSERT_EQ(oppPrimeLength, 6);
    ASSERT_LT(myBackBefore, oppPrimeLow);
    Evaluate(0);
    EXPECT_EQ(evalPath, EvalPathCode::Trapped);
}

// White's home board closed with one of Black's checkers on the bar; the run
// kept by every play that moves the outfield checkers.
TEST_F(DispatchTest, AClosedBoardWithACheckerOfHisOnTheBarIsTheClosedBoardRuleSet) {
    PrepareTurn({{13, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2},
                 {25, -1}, {3, -2}, {5, -4}, {6, -5}, {8, -3}},
                1, 2);
    ASSERT_GT(maxPrimeLength, 5);
    ASSERT_GT(featOppTrappedBefore, 0);
    ASSERT_EQ(myPrimeHighBefore, 24);
    Evaluate(0);
    EXPECT_EQ(evalPath, EvalPathCode::ClosedBoard);
    EXPECT_EQ(scoreTerm3, featHits);
}

TEST_F(DispatchTest, CheckersBorneOffWithContactLeftIsLateContact) {
    // White has borne off two; an anchor in Black's home board.
    PrepareTurn({{3, 2}, {19, 3}, {20, 3}, {21, 3}, {22, 2}, {1, -3}, {2, -3}, {4, -3}, {5, -3}, {6, -3}}, 2, 5);
    ASSERT_LT(myBackBefore, oppBackBefore);
    Evaluate(0);
    ASSERT_LT(myCheckers + oppCheckers + offThisMove, 30);
    EXPECT_EQ(evalPath, EvalPathCode::LateContact);
}

// A six-point run 13..18 held in front of two of Black's checkers on 20: the
// prime-game rule set scores the turn.
TEST_F(DispatchTest, ASixPointRunInFrontOfTrappedCheckersIsAPrimeGame) {
    PrepareTurn({{2, 3}, {13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 2}, {18, 2},
                 {20, -2}, {8, -3}, {6, -5}, {4, -5}},
                3, 1);
    ASSERT_GT(maxPrimeLength, 5);
    ASSERT_GT(featOppTrappedBefore, 0);
    ASSERT_NE(myPrimeHighBefore, 24);
    Evaluate(0);
    EXPECT_EQ(evalPath, EvalPathCode::PrimeGame);
}

// A last checker that every play runs past Black's last point, no hit possible,
// White well ahead: the middle game hands the candidate to the race rule set
// with all score words 0, and the plan stays a race for the turn. Every play
// brings the last checker home, so the bear-in rule set then scores it.
TEST_F(DispatchTest, BreakingContactWithoutAHitIsPlayedAsARace) {
    PrepareTurn({{10, 1}, {22, 5}, {23, 5}, {24, 4}, {12, -2}, {6, -7}, {5, -6}}, 5, 6);
    ASSERT_EQ(maxHits, 0);
    ASSERT_GT(maxMyBack, oppBackBefore);
    ASSERT_GT(maxMyBack, 18);
    ASSERT_GT(maxEffectiveRaceLead, 0);
    Evaluate(0);
    EXPECT_EQ(evalPath, EvalPathCode::BearIn);
    EXPECT_EQ(planFlag, 0);
}

// The same position with the late-contact words changed after the candidate
// analysis: without a candidate that leads the race, or with ten checkers or
// fewer left on the board, the opponent's checkers back no longer veto late
// contact; with eleven they do, and the middle game plays the turn as a race
// (then scored by the bear-in rule set, since every play brings the last
// checker home).
TEST_F(DispatchTest, TheOpponentBackVetoesLateContactOnlyWhileTheMoverCanLeadWithManyCheckersLeft) {
    PrepareTurn({{10, 1}, {22, 5}, {23, 5}, {24, 4}, {12, -2}, {6, -7}, {5, -6}}, 5, 6);
    ASSERT_GT(oppBackBefore, 6);
    const int lead = maxEffectiveRaceLead;
    ASSERT_GT(lead, 0);
    struct Case {
        const char* what;
        int raceLead, mine, theirs;  // -1: as the analysis left it
        bool lateContact;
    };
    const Case cases[] = {
        {"as the position stands", -1, -1, -1, false},
        {"no candidate leads the race", 0, -1, -1, true},
        {"ten checkers left", -1, 5, 5, true},
        {"eleven checkers left", -1, 6, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ApplyCandidate(0);
        AnalyseCandidate();
        maxEffectiveRaceLead = static_cast<word>(c.raceLead < 0 ? lead : c.raceLead);
        if (c.mine >= 0) myCheckers = static_cast<word>(c.mine);
        if (c.theirs >= 0) oppCheckers = static_cast<word>(c.theirs);
        evalPath = EvalPathCode::None;
        EvaluateCandidate();
        if (c.lateContact) {
            EXPECT_NE(evalPath, EvalPathCode::Race);
            EXPECT_EQ(scoreTerm3, 36 - featShots);  // the contact terms ran
            if (evalPath != EvalPathCode::None) {
                EXPECT_EQ(evalPath, EvalPathCode::LateContact);
            }
        } else {
            EXPECT_EQ(evalPath, EvalPathCode::BearIn);
            EXPECT_EQ(planFlag, 0);
        }
    }
}

// The same with a hit possible: the plan flag is not looked at, also when it is
// 0, and the candidate keeps the middle-game score.
TEST_F(DispatchTest, WithAPossibleHitThePlanFlagDoesNotSendTheCandidateToTheRace) {
    PrepareTurn({{10, 1}, {22, 5}, {23, 5}, {24, 4}, {16, -1}, {12, -1}, {6, -7}, {5, -6}}, 5, 6);
    ASSERT_GT(maxHits, 0);
    ASSERT_GT(maxMyBack, oppBackBefore);
    for (int i = 0; i <= lastCandidate; ++i) {
        planFlag = 0;
        Evaluate(i);
        EXPECT_NE(evalPath, EvalPathCode::Race) << "play " << i;
    }
}

// A doublet that can hit, with Black's last checker in his home board: every
// shot above the fewest costs 10 points after the middle-game rule set.
TEST_F(DispatchTest, ADoubletThatCanHitPaysForShotsAboveTheFewest) {
    PrepareTurn({{2, 2}, {12, 5}, {17, 3}, {19, 5}, {1, -3}, {3, -1}, {4, -3}, {5, -4}, {6, -4}}, 1, 1);
    ASSERT_GT(maxHits, 0);
    ASSERT_LT(oppBackBefore, 7);
    ASSERT_LE(maxMyBack, 18);
    bool someShotsAbove = false;
    for (int i = 0; i <= lastCandidate; ++i) {
        Evaluate(i);
        const int dispatched = candidateScore;
        const int shotsAbove = featShots - minShots;
        someShotsAbove = someShotsAbove || shotsAbove > 0;

        // The same candidate through the terms and the middle-game rule set alone.
        ApplyCandidate(loopIndex);
        AnalyseCandidate();
        scoreTerm1 = scoreTerm2 = scoreTerm3 = scoreTerm4 = scoreTerm5 = scoreTerm6 = -999;
        candidateScore = -9999;
        exposureVerdict = 0;
        ScoreStructure();
        scoreTerm3 = 36 - featShots;
        ScoreHitting();
        ScoreBackEscape();
        CombineContactScore();
        EXPECT_EQ(dispatched, candidateScore - 10 * shotsAbove) << "play " << i;
    }
    EXPECT_TRUE(someShotsAbove);
}

TEST_F(DispatchTest, AMiddleGamePositionGoesToTheMiddleGameRuleSet) {
    PrepareTurn({{2, 2}, {12, 5}, {17, 3}, {19, 5}, {1, -3}, {3, -1}, {4, -3}, {5, -4}, {6, -4}}, 1, 1);
    // Some play hits and the mover's rearmost checker is still behind the
    // opponent's run; escaping is harder than entering, and the opponent has
    // left the mover's home board: the branch for turns with a hit.
    ASSERT_GT(maxHits, 0);
    ASSERT_LE(myBackBefore, oppPrimeHigh);
    ASSERT_LT(myEscapeChanceBefore, myEnterChance);
    ASSERT_LE(oppBackBefore, 18);
    for (int i = 0; i <= lastCandidate; ++i) {
        Evaluate(i);
        EXPECT_EQ(evalPath, 1) << "play " << i;
    }
}

}  // namespace
}  // namespace corvell
