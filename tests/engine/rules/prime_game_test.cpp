// The prime-game rule set: the frame and the opening rules, then each block
// called directly on words set by hand.
#include <gtest/gtest.h>

#include <random>

#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rules/prime_game.h"
#include "engine/rules/rules.h"
#include "engine/terms/terms.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

// A quiet prime-game candidate: the mover's run 13..18 kept, his rearmost
// checkers on 2, the opponent's rearmost checker on 9 (behind the run), 15
// checkers a side, no shots, no hits.
class PrimeGameTest : public fx::TermTest {
protected:
    prime::PrimeLocals l;

    void SetUp() override {
        fx::TermTest::SetUp();
        zeroScoreWords();
        scoreTerm5 = 77;
        candidateScore = -9999;
        for (int p = 13; p <= 18; ++p) both(p, 2);
        both(2, 2);
        both(9, -2);
        myCheckers = 15;
        oppCheckers = 15;
        myBackBefore = 2;
        featMyBack = 2;
        featMyBackPastPrime = 2;
        oppBackBefore = 9;
        featOppBack = 9;
        oppBackOutsideBefore = 9;
        featOppBackOutfield = 9;
        myBackOutsideBefore = 13;
        myPrimeLengthBefore = 6;
        myPrimeLowBefore = 13;
        myPrimeHighBefore = 18;
        myPrimeLength = 6;
        myPrimeLow = 13;
        myPrimeHigh = 18;
        oppPrimeLow = 1;
        oppPrimeHigh = 0;
        myEnterChance = 100;
        myEscapeChance = 40;
        myEscapeChanceBefore = 40;
        maxMyBack = 2;
        minMyBack = 2;
        maxPrimeLength = 6;
        minShotsLongestPrime = 0;
        minShotsReleasing = 0;
        featOppTrappedBefore = 1;
        featOppTrapped = 1;
    }
};

// ---------------------------------------------------------------------------
// Frame and opening rules
// ---------------------------------------------------------------------------

TEST_F(PrimeGameTest, TheFrameResetsItsWordsAndAlwaysEndsOnItsOwnPath) {
    scoreTerm3 = 31;
    scoreTerm6 = 40;
    scoreTerm4 = 9;
    evalPath = 97;
    ScorePrimeGame();
    EXPECT_EQ(evalPath, 61);
    EXPECT_EQ(scoreTerm3, 0);
    EXPECT_EQ(scoreTerm6, 0);
    EXPECT_EQ(scoreTerm5, 77);  // the structure term is kept
}

TEST_F(PrimeGameTest, WithAPlanTheAttackWordCountsOpponentBlotsFromTheRearmostCheckerTo18) {
    planFlag = 1;
    both(1, -1);   // below the rearmost checker: not counted
    both(5, -1);
    both(11, -1);
    both(20, -1);  // above 18: not counted
    prime::openingRules(l);
    EXPECT_EQ(scoreTerm2, 2);
    EXPECT_EQ(l.ruleFlag, 2);

    scoreTerm2 = 0;
    myHomeBlotsBefore = 1;  // the count starts at point 1
    prime::openingRules(l);
    EXPECT_EQ(scoreTerm2, 3);
    EXPECT_EQ(l.ruleFlag, 1);
}

TEST_F(PrimeGameTest, ThreeOpponentCheckersOnTheBarClearTheCount) {
    planFlag = 1;
    both(5, -1);
    both(25, -3);
    oppBoardGaps = 4;
    myHomeBlots = 1;
    oppBackOutsideBefore = 9;
    prime::openingRules(l);
    EXPECT_EQ(scoreTerm2, 0);  // the guard of this rule needs workBoard[25] > -2
}

TEST_F(PrimeGameTest, WithNoBlotToHitTheAttackWordTakesTheOpponentsBoardGaps) {
    planFlag = 1;
    oppBoardGaps = 4;
    myHomeBlots = 1;
    prime::openingRules(l);
    EXPECT_EQ(scoreTerm2, 4);

    scoreTerm2 = 0;
    myPrimeLengthBefore = 4;  // a run shorter than five before the move: no attack
    prime::openingRules(l);
    EXPECT_EQ(scoreTerm2, 0);

    scoreTerm2 = 0;
    myPrimeLengthBefore = 6;
    both(13, -2);  // an opponent point on 13 blocks the gap rules
    prime::openingRules(l);
    EXPECT_EQ(scoreTerm2, 0);
}

TEST_F(PrimeGameTest, ManyShotsWithAPoorEscapeVetoTheAttack) {
    planFlag = 1;
    both(5, -1);
    featShots = 11;
    maxMyBack = 10;
    myEscapeChance = 29;
    prime::openingRules(l);
    EXPECT_EQ(scoreTerm2, -100);
    scoreTerm2 = 0;
    myEscapeChance = 30;
    prime::openingRules(l);
    EXPECT_EQ(scoreTerm2, 1);
}

TEST_F(PrimeGameTest, TrappingMoreWithAGoodEntrySetsTheScore) {
    planFlag = 1;
    candidateScore = 555;
    featOppTrapped = 2;
    myEnterChance = 75;
    myEscapeChance = 51;
    featAttackersOnOppBlots = 3;
    myCheckers = 15;
    oppCheckers = 14;
    prime::openingRules(l);
    EXPECT_EQ(candidateScore, 2300);  // set, not added; one checker ahead
    myEnterChance = 56;
    candidateScore = 555;
    prime::openingRules(l);
    EXPECT_EQ(candidateScore, 555);
}

TEST_F(PrimeGameTest, WithoutAPlanASafePlayGainsAndAnEscapableBlotIsAttacked) {
    planFlag = 0;
    candidateScore = 0;
    featShots = 3;
    prime::openingRules(l);
    EXPECT_EQ(candidateScore, 94);
    EXPECT_EQ(scoreTerm2, 0);

    candidateScore = 0;
    featBlotsBelowOppBack = 1;
    both(9, -1);
    myEscapeChance = 71;
    prime::openingRules(l);
    EXPECT_EQ(candidateScore, 0);
    EXPECT_EQ(scoreTerm2, 1);
}


// ---------------------------------------------------------------------------
// Run kept: extension, slot and hit rules
// ---------------------------------------------------------------------------

// Freed checkers are weighed by 500 or 1500, or else by the end value of the
// loop over the points above the rearmost checker (7, or one above it).
TEST_F(PrimeGameTest, FreedCheckersAreWeighedByTheLoopsEndValueWithoutAWeightRule) {
    maxMyBack = 14;
    myEscapeChance = 30;
    featMyTrappedBefore = 2;
    featMyTrapped = 1;
    candidateScore = 0;
    prime::runKeptExtensionSlotAndHits(l);
    EXPECT_EQ(l.rulePoint, 7);
    EXPECT_EQ(candidateScore, 500 + 7 + 250);

    candidateScore = 0;
    l = {};
    myBackBefore = 8;
    prime::runKeptExtensionSlotAndHits(l);
    EXPECT_EQ(l.rulePoint, 9);
    EXPECT_EQ(candidateScore, 500 + 9 + 250);

    candidateScore = 0;
    l = {};
    myBackBefore = 2;
    featMyTrappedBefore = 3;
    featMyTrapped = 2;
    myEscapeChance = 29;
    prime::runKeptExtensionSlotAndHits(l);
    EXPECT_EQ(candidateScore, 500 + 1500 + 250);
}

// ---------------------------------------------------------------------------
// Run kept: rearmost checkers
// ---------------------------------------------------------------------------

TEST_F(PrimeGameTest, WithoutAnAttackTheSumBelowTheRunIsTakenBackBehindTheOpponentsRun) {
    candidateScore = 0;
    prime::runKeptRearmostCheckers(l);
    EXPECT_EQ(l.ruleValue, 2);
    EXPECT_EQ(candidateScore, 2 - 2 * 2);

    candidateScore = 0;
    l = {};
    oppPrimeLow = 10;
    oppPrimeHigh = 11;
    oppPrimeLength = 2;
    myEscapeChance = 70;
    prime::runKeptRearmostCheckers(l);
    EXPECT_EQ(candidateScore, -2 * 2 - 0 + 2 - 2);  // the rearmost-checker rules leave -2 x the rearmost point
}

TEST_F(PrimeGameTest, PointsUpToTheRunScoreBlotsAndThreeCheckerPointsByDistance) {
    featMyCheckersOutsideHomeBefore = 8;
    both(13, 3);
    candidateScore = 0;
    prime::runKeptRearmostCheckers(l);
    EXPECT_EQ(candidateScore, 121 + 20);
    EXPECT_EQ(l.ruleValue, 1);

    point(5, 0, 1);  // a new blot on 5, below the opponent's outfield checker
    candidateScore = 0;
    prime::runKeptRearmostCheckers(l);
    EXPECT_EQ(candidateScore, 121 + 20 + 90 + 9);
}

TEST_F(PrimeGameTest, WithAnAttackTheRearmostCheckerPastTheOpponentsRunGains) {
    scoreTerm2 = 2;
    oppPrimeLength = 2;
    oppPrimeLow = 1;
    oppPrimeHigh = 0;
    featMyBack = 4;
    point(2, 2, 0);
    point(4, 0, 2);
    candidateScore = 0;
    prime::runKeptRearmostCheckers(l);
    // points 2..18 (only 4 below the run): 2 squared; 20 - 5 x 4 x 2; two on 4.
    EXPECT_EQ(candidateScore, 4 + 20 - 40 + 100);
}


// ---------------------------------------------------------------------------
// Run kept: totals and the closed-board hand-over
// ---------------------------------------------------------------------------

// The run 19..24 kept; the opponent's rearmost checker on his bar.
class PrimeGameClosedBoardTest : public PrimeGameTest {
protected:
    void SetUp() override {
        PrimeGameTest::SetUp();
        for (int p = 13; p <= 18; ++p) both(p, 0);
        for (int p = 19; p <= 24; ++p) both(p, 2);
        both(9, 0);
        both(25, -1);
        myPrimeLow = 19;
        myPrimeHigh = 24;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 23;
        featOppBack = 25;
        oppBackBefore = 25;
        oppBackOutsideBefore = 0;
        myBackOutsideBefore = 19;
        planFlag = 1;
    }

    // What the closed-board rule set leaves in candidateScore from 3000 on the
    // same words (it may replace the score or keep it).
    static int closedBoardFrom3000() {
        const word path = evalPath;
        candidateScore = 3000;
        ScoreClosedBoard();
        const int left = candidateScore;
        evalPath = path;
        scoreTerm1 = 0;
        scoreTerm2 = 0;
        scoreTerm3 = 0;
        scoreTerm4 = 0;
        scoreTerm5 = 77;
        return left;
    }
};

TEST_F(PrimeGameClosedBoardTest, AHandOverScoresAsAClosedBoardPlusTheLastBonusLevel) {
    struct Case {
        int oppBar;         // workBoard[25]
        int myBack;         // featMyBack
        int bonus;
    };
    // With the opponent on the bar the bonus is 3000, or 9000 with no hit in the
    // turn, no plan and a weak opponent run; otherwise 2000 past his run.
    for (const Case c : {Case{-1, 2, 2000}, Case{-2, 2, 3000}}) {
        both(25, c.oppBar);
        featMyBack = static_cast<word>(c.myBack);
        const int left = closedBoardFrom3000();
        candidateScore = 0;
        l = {};
        prime::runKeptTotalsAndClosedBoard(l);
        EXPECT_EQ(candidateScore, left + c.bonus) << c.oppBar;
    }
    both(25, -2);
    planFlag = 0;
    oppBackOutsideBefore = 5;
    oppPrimeHigh = 6;
    featMyBack = 2;
    const int left = closedBoardFrom3000();
    candidateScore = 0;
    l = {};
    prime::runKeptTotalsAndClosedBoard(l);
    EXPECT_EQ(candidateScore, left + 9000);
}

TEST_F(PrimeGameClosedBoardTest, AVetoSkipsTheHandOverButKeepsItsPenalty) {
    featOppBack = 10;  // the opponent's rearmost checker below the run: veto
    both(19, 0);
    featMyCheckersOutsideHome = 3;
    scoreTerm1 = 36;
    candidateScore = 0;
    prime::runKeptTotalsAndClosedBoard(l);
    EXPECT_EQ(l.ruleValue, -1);
    EXPECT_EQ(candidateScore, 36 - 3000);
}

TEST_F(PrimeGameClosedBoardTest, TheOpponentsHomePointsAreRecoveredFromTheEntryChance) {
    // Veto nothing else; rule of the opponent's home points: 5 points from 31%.
    oppPrimeHigh = 6;
    oppPrimeLow = 2;
    oppPrimeLength = 5;
    oppBackOutsideBefore = 6;
    featMyBackPastPrime = 2;
    myEnterChance = 31;
    featOppBack = 10;
    prime::runKeptTotalsAndClosedBoard(l);
    EXPECT_EQ(l.rulePoint, 1);
    myEnterChance = 56;  // 4 points
    l = {};
    prime::runKeptTotalsAndClosedBoard(l);
    EXPECT_EQ(l.rulePoint, 2);
}


// ---------------------------------------------------------------------------
// Run shorter than six
// ---------------------------------------------------------------------------

TEST_F(PrimeGameTest, AShortRunPaysItsShotsTwiceWithAFifthOfTheCoverRollsRoundedOnce) {
    myPrimeLength = 4;
    myPrimeLengthBefore = 4;
    struct Case {
        int shots, cover, score;
    };
    for (const Case c : {Case{3, 7, -5}, Case{3, 8, -4}, Case{11, 8, -11}}) {
        featShots = static_cast<word>(c.shots);
        featCoverRolls = static_cast<word>(c.cover);
        candidateScore = 0;
        prime::shortRun(l);
        EXPECT_EQ(candidateScore, c.score) << c.shots << " " << c.cover;
    }
}

TEST_F(PrimeGameTest, AllCheckersHomeInAStrongBoardGoToTheBearOffAgainstContact) {
    for (int p = 13; p <= 18; ++p) both(p, 0);
    both(2, 0);
    both(9, 0);
    both(3, -2);
    both(19, 5);
    both(20, 3);
    both(22, 3);
    both(23, 2);
    both(24, 2);
    featMyBack = 19;
    myPrimeLength = 2;
    myPrimeLow = 19;
    myPrimeHigh = 20;
    featMyHomePoints = 5;
    oppPrimeLength = 3;
    oppPrimeLow = 5;
    oppPrimeHigh = 7;
    // What the bear-off rule set leaves from 0 on the same words.
    const word path = evalPath;
    candidateScore = 0;
    ScoreBearOffContact();
    const int left = candidateScore;
    evalPath = path;

    candidateScore = 0;
    prime::shortRun(l);
    EXPECT_EQ(l.ruleValue, 8);
    EXPECT_EQ(candidateScore, left + 120 - 160 + 9000 + featFollowUpRolls - 100);
}


// ---------------------------------------------------------------------------
// Common part: against the opponent's run
// ---------------------------------------------------------------------------

TEST_F(PrimeGameTest, AgainstAStrongRunTheFlagItselfCountsOnePointOfBonus) {
    oppPrimeLength = 5;
    oppPrimeLow = 3;
    oppPrimeHigh = 7;
    maxMyBack = 5;
    featHits = 2;
    candidateScore = 0;
    prime::againstTheOpponentsRun(l);
    EXPECT_EQ(candidateScore, 1 + 2);
}

TEST_F(PrimeGameTest, TwoCheckersAddedBelowAStrongRunReplaceTheBonusBy8000) {
    oppPrimeLength = 5;
    oppPrimeLow = 3;
    oppPrimeHigh = 7;
    maxMyBack = 5;
    myBackBefore = 1;
    point(1, 2, 0);
    point(2, 0, 2);
    featMyTrappedBefore = 2;
    featMyTrapped = 2;
    candidateScore = 0;
    prime::againstTheOpponentsRun(l);
    EXPECT_EQ(l.ruleValue, 8000);
    EXPECT_EQ(candidateScore, 3000 + 100 * 2 + 8000);
}

// The search for the first point where the candidate added a checker stops at
// 24; the empty play finds none and the rules that use the point are skipped.
TEST_F(PrimeGameTest, TheEmptyPlayFindsNoAddedCheckerAndSkipsTheRulesThatUseIt) {
    oppPrimeLength = 3;
    oppPrimeLow = 4;
    oppPrimeHigh = 6;
    featMyTrappedBefore = 2;
    featMyTrapped = 2;
    featMyBlotsInOppHomeBefore = 2;
    featMyAnchorsBefore = 1;
    featOppBack = 25;
    candidateScore = 0;
    prime::againstTheOpponentsRun(l);
    EXPECT_EQ(candidateScore, -2);

    point(5, 0, 1);
    candidateScore = 0;
    l = {};
    prime::againstTheOpponentsRun(l);
    EXPECT_EQ(l.rulePoint, 5);
    EXPECT_EQ(candidateScore, -2 + 1200 - 100);
}


// ---------------------------------------------------------------------------
// Common part: home board, blitz and last rules
// ---------------------------------------------------------------------------

// Two more opponent checkers trapped with none on the bar before: the first
// blitz level, a tenth of the structure term rounded with the rest, ties to even.
TEST_F(PrimeGameTest, TheFirstBlitzLevelRoundsTheWholeSumOnce) {
    point(25, 0, -2);
    featOppTrappedBefore = 0;
    featOppTrapped = 2;
    struct Case {
        int structure, hits, score;
    };
    for (const Case c : {Case{25, 0, 12002}, Case{35, 0, 12004}, Case{25, 1, 12012}, Case{-25, 0, 11998}}) {
        scoreTerm5 = c.structure;
        featHits = static_cast<word>(c.hits);
        candidateScore = 0;
        prime::homeBoardBlitzAndLastRules(l);
        EXPECT_EQ(candidateScore, c.score) << c.structure << " " << c.hits;
    }
}

TEST_F(PrimeGameTest, TheSecondBlitzLevelTakes4000PerCheckerAlreadyOnTheBar) {
    featMyHomePoints = 4;
    both(24, 2);
    scoreTerm5 = 25;
    point(25, -1, -3);
    candidateScore = 0;
    prime::homeBoardBlitzAndLastRules(l);
    EXPECT_EQ(candidateScore, 18002 - 4000);

    point(25, 0, -3);
    candidateScore = 0;
    prime::homeBoardBlitzAndLastRules(l);
    EXPECT_EQ(candidateScore, 18002);

    maxMyBack = 19;  // some play brings the rearmost checker home: no blitz level
    candidateScore = 0;
    prime::homeBoardBlitzAndLastRules(l);
    EXPECT_LT(candidateScore, 18000);
}

TEST_F(PrimeGameTest, ARearmostCheckerStuckBehindTheOpponentsRunCosts10000) {
    oppPrimeLow = 4;
    oppPrimeHigh = 7;
    oppPrimeLength = 4;
    candidateScore = 0;
    prime::homeBoardBlitzAndLastRules(l);
    EXPECT_EQ(candidateScore, -10000);

    // A five-point run before, three checkers on the rearmost point: the score
    // is half the structure term, computed afresh, less 9999.
    myPrimeLengthBefore = 5;
    both(2, 3);
    candidateScore = 0;
    prime::homeBoardBlitzAndLastRules(l);
    EXPECT_EQ(candidateScore, ROUND_SCORE(static_cast<ext>(static_cast<int>(scoreTerm5)) / 2 - 9999));
}

TEST_F(PrimeGameTest, ScoringThroughTheDispatchEndsOnThePrimeGamePath) {
    planFlag = 0;
    ScorePrimeGame();
    EXPECT_EQ(evalPath, 61);
    myPrimeLength = 5;  // the short-run branch
    ScorePrimeGame();
    EXPECT_EQ(evalPath, 61);
}


// Random contact positions through the contact terms and the prime-game rule
// set, whatever the dispatch would choose: every index the rules compute stays
// on the board, and every candidate ends on the prime-game path.
TEST(PrimeGameSweep, EveryContactCandidateEndsOnThePrimeGamePath) {
    std::mt19937 rng(20261215);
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
        planFlag = static_cast<word>(n % 2);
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
            ScorePrimeGame();
            ASSERT_EQ(evalPath, EvalPathCode::PrimeGame) << "position " << n << " play " << i;
            ++scored;
        }
    }
    EXPECT_GT(scored, 100);
}

}  // namespace
}  // namespace corvell
