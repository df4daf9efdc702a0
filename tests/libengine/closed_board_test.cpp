// The library's closed-board rule set, its grading of the 21 next rolls, and the
// trapped rule set, on the library's own words.
#include <gtest/gtest.h>

#include "tests/libengine/prime_rule_sets_support.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryClosedBoard : public LibraryRuleSet {
protected:
    static int RateRolls(const Board& after) {
        SetBoth(after);
        t::OldAnalyseCandidate();
        t::scoreTerm1 = 0;
        t::OldRateClosedBoardRolls();
        return t::scoreTerm1;
    }
};

// The mover's closed board with his home points as given, one checker on 5 behind
// an opponent run on 6..11 that no roll can pass; the opponent's other three
// checkers on his bar.
Board BlockedBehindARun(int on19, int on20) {
    Board b = Position({{5, 1}, {19, on19}, {20, on20}, {21, 2}, {22, 2}, {23, 2}, {24, 2}});
    for (int p = 6; p <= 11; ++p) b[p] = -2;
    b[25] = -3;
    return b;
}

}  // namespace

TEST_F(LibraryClosedBoard, EveryRollPlayedOutsideGradesNineHundred) {
    // Three checkers on 1 play every number outside: each non-doublet 50, each
    // doublet 25.
    Board b = Position({{1, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}});
    b[25] = -15;
    EXPECT_EQ(RateRolls(b), 15 * 50 + 6 * 25);
}

TEST_F(LibraryClosedBoard, RollsPlayedInsideGradeByThePointTheyBreak) {
    // Nothing can move outside. A non-doublet whose larger die fits below 25 scans
    // from 19: a point of exactly two grades 5, one of four or more 10; the ten
    // rolls without a 6 do so, those with a 6 grade 0. The doublets 1-1 and 2-2
    // are played from the spares on 20 and 21 (or 19 and 20) and grade 25, the
    // others cannot be played in full and grade 0.
    EXPECT_EQ(RateRolls(BlockedBehindARun(2, 4)), 10 * 5 + 2 * 25);
    EXPECT_EQ(RateRolls(BlockedBehindARun(4, 2)), 10 * 10 + 2 * 25);
}

TEST_F(LibraryClosedBoard, WithEveryCheckerHomeAPositiveGradeBecomesFifty) {
    Board b = Position({{19, 2}, {20, 4}, {21, 2}, {22, 2}, {23, 2}, {24, 3}});
    b[25] = -15;
    // Each non-doublet finds the two on 19 (5) and becomes 50 while bearing off;
    // each doublet bears off or moves its four checkers (25).
    EXPECT_EQ(RateRolls(b), 15 * 50 + 6 * 25);
}

// A closed board with spares: 3 on 19 and two checkers still on 1; an opponent
// blot on 10 and the rest of his checkers on his bar.
Board ClosedBoardWithABlotToAttack() {
    Board b = Position({{1, 2}, {19, 3}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}});
    b[10] = -1;
    b[25] = -14;
    return b;
}

TEST_F(LibraryClosedBoard, TheBestFirstWordGetsTheFullScore) {
    Analyse(ClosedBoardWithABlotToAttack(), ClosedBoardWithABlotToAttack());
    ASSERT_EQ(t::myPrimeLength, 6);
    ASSERT_EQ(t::featMyBack, 1);
    t::planFlag = 1;
    t::bestTerm1 = 900;
    t::bestTerm2 = 30;
    t::OldScoreClosedBoard();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::ClosedBoard);
    EXPECT_EQ(t::scoreTerm1, 900);
    EXPECT_EQ(t::scoreTerm2, 30);  // the blot on 10, nine points away
    EXPECT_EQ(t::scoreTerm3, 0);
    EXPECT_EQ(t::scoreTerm4, 15);  // one spare on 19
    EXPECT_EQ(t::scoreTerm5, 0);
    EXPECT_EQ(t::scoreTerm6, 0);
    // 4000 for a run kept from the start, 10 x 30 for the blot with every roll
    // playing safely, 15 for the spare.
    EXPECT_EQ(t::candidateScore, 4000 + 300 + 15);

    // A run made by the candidate starts at 8000; with the blot six points from
    // the rearmost checker its distance counts too.
    Board b = ClosedBoardWithABlotToAttack();
    b[10] = 0;
    b[7] = -1;
    Analyse(b, b);
    t::planFlag = 1;
    t::myPrimeLengthBefore = 5;
    t::bestTerm1 = 900;
    t::bestTerm2 = 0;
    t::OldScoreClosedBoard();
    EXPECT_EQ(t::scoreTerm2, 36);
    EXPECT_EQ(t::candidateScore, 8000 + 360 + 15);
}

TEST_F(LibraryClosedBoard, OtherCandidatesKeepTheirScoreButForTheFivePointRunRule) {
    Analyse(ClosedBoardWithABlotToAttack(), ClosedBoardWithABlotToAttack());
    t::planFlag = 1;
    t::bestTerm1 = 901;
    t::candidateScore = 123;
    t::OldScoreClosedBoard();
    EXPECT_EQ(t::scoreTerm1, 900);
    EXPECT_EQ(t::candidateScore, 123);

    // His run of five with the mover's checkers behind it: 1000 per mover's
    // checker just below it, for every candidate.
    Board b = Position({{1, 2}, {19, 3}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}});
    for (int p = 2; p <= 6; ++p) b[p] = -2;
    b[25] = -5;
    Analyse(b, b);
    ASSERT_EQ(t::oppPrimeLength, 5);
    ASSERT_EQ(t::oppPrimeLow, 2);
    t::maxMyBack = 0;  // below oppPrimeLow - 1
    t::bestTerm1 = 901;
    t::candidateScore = 123;
    t::OldScoreClosedBoard();
    EXPECT_EQ(t::candidateScore, 123 + 2000);
}

// ---------------------------------------------------------------------------
// Trapped behind a run of six
// ---------------------------------------------------------------------------

namespace {

// The opponent's run 2..7, two more of his on 2 and one on 9; the mover has two
// on 1, a blot on 8 and his closed board.
Board TrappedPosition() {
    Board b = Position({{1, 2}, {8, 1}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}});
    for (int p = 2; p <= 7; ++p) b[p] = -2;
    b[2] = -4;
    b[9] = -1;
    return b;
}

}  // namespace

TEST_F(LibraryClosedBoard, TrappedRaceOfTheRunsKeepsTheUnsetPath) {
    Analyse(TrappedPosition(), TrappedPosition());
    ASSERT_EQ(t::oppPrimeLength, 6);
    ASSERT_EQ(t::oppPrimeLow, 2);
    ASSERT_EQ(t::featMyAnchors, 1);
    ASSERT_EQ(t::featOppBack, 9);
    t::scoreTerm5 = 100;
    t::maxPrimeLength = 6;
    t::OldScoreTrapped();
    // His timing: the checker on 9, seven points above his run's low point.
    // -5000 for a six-point run in the turn; 1000 per point of the mover's run;
    // 5 for the blot on 8. The closed board with the mover's last outside checker
    // behind his leaves the path unset.
    EXPECT_EQ(t::scoreTerm5, 100 - 5000);
    EXPECT_EQ(t::candidateScore, 100 - 5000 + 6000 - 5);
    EXPECT_EQ(t::evalPath, t::EvalPathCode::None);

    // Some play of the turn hits outside the home board while his rearmost
    // checker is below the mover's run: a play that hits nothing gains nothing
    // for its run.
    Analyse(TrappedPosition(), TrappedPosition());
    t::scoreTerm5 = 100;
    t::maxPrimeLength = 6;
    t::maxHitsOutsideHome = 1;
    t::OldScoreTrapped();
    EXPECT_EQ(t::candidateScore, 100 - 5000);
}

TEST_F(LibraryClosedBoard, TrappedAnchorAndNoAnchorBranchesEndWithTheirPath) {
    Analyse(TrappedPosition(), TrappedPosition());
    t::scoreTerm5 = 100;
    t::scoreTerm6 = 7;
    t::maxPrimeLength = 4;  // no race of the runs
    t::featMyAnchorsBefore = 0;
    t::OldScoreTrapped();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::Trapped);
    // A new anchor: the structure and back-escape terms and 5000, then 10 per
    // point of the rearmost checker.
    EXPECT_EQ(t::candidateScore, 100 + 5000 + 7 + 10);

    // No anchor: with the path unset by the closed board the rules of the branch
    // do not run, and the candidate keeps 20000 + its rearmost point.
    Board b = TrappedPosition();
    b[1] = 1;
    b[0] = 1;
    Analyse(b, b);
    ASSERT_EQ(t::featMyAnchors, 0);
    t::maxPrimeLength = 4;
    t::scoreTerm5 = 100;
    t::OldScoreTrapped();
    EXPECT_EQ(t::candidateScore, 20000);
    EXPECT_EQ(t::scoreTerm5, 100);
    EXPECT_EQ(t::evalPath, t::EvalPathCode::Trapped);

    // Without the closed-board rule: the follow-up rolls plus the structure term.
    Analyse(b, b);
    t::maxPrimeLength = 4;
    t::scoreTerm5 = 100;
    t::myBackOutsideBefore = 10;
    t::minShots = 11;
    t::OldScoreTrapped();
    const int expectedTerm5 = t::featShots > 19 ? 100 - 2000 : 100;
    EXPECT_EQ(t::scoreTerm5, expectedTerm5);
    EXPECT_EQ(t::candidateScore, t::featFollowUpRolls + expectedTerm5);
    EXPECT_EQ(t::evalPath, t::EvalPathCode::Trapped);
}

// ---------------------------------------------------------------------------
// Through OLD
// ---------------------------------------------------------------------------

TEST(LibraryClosedBoardThroughOld, TheChosenPlayKeepsTheClosedBoard) {
    // The mover's closed board with three checkers on 13 and two of the
    // opponent's on the bar: every roll can be played outside, and the library
    // plays it there, for either side and whatever the pick among equal plays.
    Board moverView = Position({{13, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}});
    moverView[25] = -2;
    moverView[1] = -3;
    moverView[2] = -3;
    moverView[3] = -3;
    moverView[4] = -2;
    moverView[5] = -2;
    for (int side = 0; side <= 1; ++side) {
        for (int d1 = 1; d1 <= 6; ++d1) {
            for (int d2 = d1; d2 <= 6; ++d2) {
                for (double clock : {36000.0, 50000.123}) {
                    FixedTimeOfDay fixed(clock);
                    Call c(side, side == 0 ? moverView : Turned(moverView), d1, d2);
                    c.Run();
                    ASSERT_GE(c.chosen, 0);
                    ASSERT_LE(c.chosen, 9);
                    Board after = moverView;
                    for (int code : c.Play(c.chosen))
                        if (code != 0) Rules::Apply(after, code / 10, code % 10);
                    for (int p = 19; p <= 24; ++p)
                        EXPECT_GE(after[p], 2) << "side " << side << " roll " << d1 << "-" << d2 << " point " << p;
                    // 6-6 brings every checker home in every play: the bear-off
                    // with contact takes the turn.
                    const int path = d1 == 6 && d2 == 6 ? t::EvalPathCode::BearOffContact : t::EvalPathCode::ClosedBoard;
                    EXPECT_EQ(t::evalPath, path) << "side " << side << " roll " << d1 << "-" << d2;
                }
            }
        }
    }
}
