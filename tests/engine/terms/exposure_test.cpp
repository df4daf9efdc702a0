// The home-blot exposure judgement: the blot scan and the frame, the several-blot
// rules, the single-blot situation, acceptance and grading rules, the final rules,
// and a sweep of random contact positions through the structure term and the
// judgement. The rule blocks run on words set directly; the frame cases run
// JudgeBlotExposure.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/terms/exposure.h"
#include "engine/terms/terms.h"
#include "engine/words.h"
#include "tests/engine/fixture.h"

namespace {

using namespace corvell;
using corvell::exposure::ExposureLocals;

// A quiet candidate on which no rule of the judgement fires: the mover's rearmost
// point on 5, the opponent's rearmost checker on 22 and one mover's blot on 18 in
// both positions; no run of the mover's (its words at 24), no opponent run, every
// entry open, no escape, no home point gained (-1 against a best of 0), and every
// safest-play count of the turn at 36.
void quietCandidate() {
    fx::ResetEngine();
    board[5] = 2;
    workBoard[5] = 2;
    board[22] = -1;
    workBoard[22] = -1;
    board[18] = 1;
    workBoard[18] = 1;
    featOppBack = 22;
    featMyBack = 5;
    myBackBefore = 5;
    oppBackBefore = 22;
    featBlotsBelowOppBack = 1;
    myPrimeHighBefore = 24;
    myPrimeLowBefore = 24;
    myPrimeLengthBefore = 0;
    myBackOutsideBefore = 18;
    oppBackOutsideBefore = 0;
    myEscapeChance = 0;
    maxMyBack = 5;
    maxHomePointsGained = 0;
    maxPointValueGain = 0;
    featHomePointsGained = -1;
    featShotsBefore = 1;
    myCheckers = 15;
}

struct Judged {
    int verdict;
    int accepted;
};

class ExposureTest : public fx::TermTest {
protected:
    void SetUp() override { quietCandidate(); }

    // The whole routine, as the structure term calls it (grade 0, point unread).
    static Judged judge(int* point = nullptr) {
        word grade = 0;
        word top = -7;
        JudgeBlotExposure(grade, top);
        if (point) *point = top;
        return {grade, 0};
    }

    // One block of the single-blot judgement on the blot at 18.
    static Judged runBlock(void (*block)(ExposureLocals&), int verdictIn, int acceptedIn, int blot = 18) {
        word verdict = static_cast<word>(verdictIn);
        word top = static_cast<word>(blot);
        ExposureLocals L(verdict, top);
        L.blotAccepted = static_cast<word>(acceptedIn);
        block(L);
        EXPECT_EQ(verdict, L.verdict);  // the caller's word is the verdict
        return {L.verdict, L.blotAccepted};
    }
    static Judged situation(int verdictIn = 0, int blot = 18) {
        return runBlock(exposure::applySituationRules, verdictIn, 0, blot);
    }
    static Judged common(int verdictIn = 0, int acceptedIn = 0) {
        return runBlock(exposure::applyCommonAcceptanceRules, verdictIn, acceptedIn);
    }
    static int grading(int verdictIn = 0) { return runBlock(exposure::applyGradingRules, verdictIn, 1).verdict; }
};

struct Case {
    std::string name;
    std::function<void()> setup;
    int verdict;
    int accepted = -1;  // -1: not checked
};

// ---------------------------------------------------------------------------
// Blot scan
// ---------------------------------------------------------------------------

using ExposureScan = ExposureTest;

// Opponent rolls that hit a blot on p of workBoard, counted on their own.
int hittingRollsOf(std::initializer_list<int> blots) {
    hitRollCount = 0;
    for (int p : blots) {
        const word w = static_cast<word>(p);
        CountHittingRolls(w);
    }
    return hitRollCount;
}

TEST_F(ExposureScan, OneBlotLeavesItsHittingRollsAndItsPoint) {
    const int expected = hittingRollsOf({18});
    ASSERT_GT(expected, 0);
    rollTable.clear(0, 800);
    int point = 0;
    const Judged j = judge(&point);
    EXPECT_EQ(point, 18);
    EXPECT_EQ(hitRollCount, expected);
    EXPECT_EQ(fx::MarkedRolls(), expected);
    EXPECT_TRUE(fx::Marked(4, 4) || fx::Marked(1, 3));  // 22 to 18
    EXPECT_EQ(j.verdict, 0);                              // nothing accepts it
    EXPECT_EQ(exposureVerdict, 0);
}

TEST_F(ExposureScan, OnlyTheSixPointsBelowTheOpponentsCheckerCount) {
    // 16 is the lowest scanned point below 22; a blot on 15 is out of its reach.
    workBoard[18] = 2;
    workBoard[16] = 1;
    workBoard[15] = 1;
    workBoard[23] = 1;  // above the checker
    const int expected = hittingRollsOf({16});
    int point = 0;
    judge(&point);
    EXPECT_EQ(point, 16);
    EXPECT_EQ(hitRollCount, expected);
}

TEST_F(ExposureScan, OpponentOnTheBarScansTwentyFourToNineteen) {
    featOppBack = 25;
    workBoard[22] = 0;
    workBoard[25] = -1;
    workBoard[18] = 2;
    workBoard[19] = 1;
    const int expected = hittingRollsOf({19});
    int point = 0;
    judge(&point);
    EXPECT_EQ(point, 19);
    EXPECT_EQ(hitRollCount, expected);
}

TEST_F(ExposureScan, TwoBlotsGiveNinetyNineAndTheHigherPoint) {
    workBoard[20] = 1;
    const int unionCount = hittingRollsOf({20, 18});
    rollTable.clear(0, 800);
    featBlotsBelowOppBack = 2;
    int point = 0;
    const Judged j = judge(&point);
    EXPECT_EQ(point, 20);
    EXPECT_EQ(hitRollCount, 99);
    EXPECT_EQ(fx::MarkedRolls(), unionCount);  // the marks are the union of both blots
    EXPECT_EQ(j.verdict, 0);
    EXPECT_EQ(exposureVerdict, 0);
}

TEST_F(ExposureScan, NoScanWhileTheOpponentsCheckerIsBelowNineteen) {
    featOppBack = 18;
    hitRollCount = 12;
    int point = 0;
    const Judged j = judge(&point);
    EXPECT_EQ(point, -7);  // never written
    EXPECT_EQ(hitRollCount, 0);
    EXPECT_EQ(j.verdict, 0);
}

// ---------------------------------------------------------------------------
// Frame: vetoes, the rearmost blot, the final rules
// ---------------------------------------------------------------------------

using ExposureFrame = ExposureTest;

// The single-blot judgement accepts the blot (two opponent anchors, entry at 100),
// unless a veto of the frame sends it to the several-blot rules.
TEST_F(ExposureFrame, VetoesSendASingleBlotToTheSeveralBlotRules) {
    const std::vector<Case> cases = {
        {"no veto: the single-blot judgement accepts", [] {}, 1},
        {"no play traps more safely: veto", [] { minShotsTrapping = 0; }, 0},
        {"run raised elsewhere and kept short: veto",
         [] {
             myPrimeLowBefore = 10;
             maxRaisedPrimeLength = 0;
         },
         0},
        {"run started within six points of the checker: no veto", [] { myPrimeLowBefore = 17; }, 1},
        {"no play raises the run: no veto", [] { maxRaisedPrimeHigh = 0; minShotsTrapping = 0; }, 1},
        {"point above the run held no blot: no veto", [] { board[18] = 0; minShotsTrapping = 0; }, 1},
        {"the candidate hit in the opponent's home board: no veto",
         [] {
             featOppBlotsInOppHome = 1;
             minShotsTrapping = 0;
         },
         1},
        {"vetoed, then the entry rule of the several-blot rules",
         [] {
             minShotsTrapping = 0;
             oppBackBefore = 12;
         },
         1},
    };
    for (const auto& c : cases) {
        quietCandidate();
        featOppAnchors = 2;
        maxRaisedPrimeHigh = 20;
        myPrimeHigh = 17;
        myPrimeHighBefore = 17;
        myPrimeLowBefore = 16;
        maxPrimeLength = 2;
        minShotsTrapping = 5;
        c.setup();
        EXPECT_EQ(judge().verdict, c.verdict) << c.name;
        EXPECT_EQ(exposureVerdict, c.verdict) << c.name;
    }
}

// The blot is the mover's rearmost checker: accepted unless one of three vetoes
// strikes; the single-blot judgement does not run.
TEST_F(ExposureFrame, RearmostBlotVetoes) {
    const std::vector<Case> cases = {
        {"accepted", [] {}, 1},
        {"a play of the turn releases with no shot", [] { minShotsReleasing = 0; }, 0},
        {"a longest-run play leaves no shot, behind the run", [] { minShotsLongestPrime = 0; }, 0},
        {"... but the rearmost checker stood inside the run",
         [] {
             minShotsLongestPrime = 0;
             oppPrimeHigh = 18;
         },
         1},
        {"19 more shots than the safest play", [] { featShots = 19; }, 1},
        {"20 more shots than the safest play", [] { featShots = 20; }, 0},
        {"single-blot rules would reset it (opponent anchors twice over)", [] { featOppAnchors = 1; }, 1},
    };
    for (const auto& c : cases) {
        quietCandidate();
        board[5] = 0;
        workBoard[5] = 0;
        featMyBack = 18;
        myBackBefore = 17;
        minShots = 0;
        c.setup();
        EXPECT_EQ(judge().verdict, c.verdict) << c.name;
    }
}

TEST_F(ExposureFrame, AllHomeOnSomePlayAcceptsWhateverTheGrade) {
    // Accepted and graded 3 by the single-blot judgement (see the whole-routine case
    // below); a play of the turn that brings every checker home makes it 1.
    featMyAnchors = 3;
    featMyHomePoints = 3;
    featOppBlotsInOppHome = 2;
    EXPECT_EQ(judge().verdict, 3);
    EXPECT_EQ(exposureVerdict, 3);
    maxMyBack = 19;
    EXPECT_EQ(judge().verdict, 1);
    EXPECT_EQ(exposureVerdict, 1);
    // Two blots, no rule: 0, turned into 1.
    workBoard[20] = 1;
    featBlotsBelowOppBack = 2;
    EXPECT_EQ(judge().verdict, 1);
    EXPECT_EQ(hitRollCount, 99);
}

// ---------------------------------------------------------------------------
// Several blots
// ---------------------------------------------------------------------------

using SeveralBlots = ExposureTest;

TEST_F(SeveralBlots, RulesByTrappingRunAndShots) {
    const std::vector<Case> cases = {
        {"no rule", [] {}, 0},
        {"traps his first checker with the safest single hit, from behind his run",
         [] {
             featOppTrapped = 1;
             featShots = 5;
             minShotsHitOne = 5;
             oppPrimeLow = 6;
         },
         1},
        {"... but from above his run", [] {
             featOppTrapped = 1;
             featShots = 5;
             minShotsHitOne = 5;
         },
         0},
        {"... with a sure entry", [] {
             featOppTrapped = 1;
             featShots = 5;
             minShotsHitOne = 5;
             myEnterChance = 76;
         },
         1},
        {"run starts in the home board: the run rules are skipped",
         [] {
             featOppTrapped = 1;
             featShots = 5;
             minShotsHitOne = 5;
             oppPrimeLow = 6;
             myPrimeLow = 20;
         },
         0},
        {"traps two more with four home points", [] {
             featOppTrapped = 2;
             featMyHomePoints = 4;
             myPrimeLow = 20;
         },
         1},
        {"run above a hit point: trapped plus home blots",
         [] {
             myPrimeHighBefore = 16;
             myPrimeHigh = 16;
             point(17, -1, 1);
             myBackOutsideBefore = 19;
             featShots = 14;
             featMyTrappedBefore = 2;
             myHomeBlotsBefore = 1;
             minShots = 11;
             minShotsLongestPrime = 5;
         },
         3},
        {"... not when the point above the run was empty", [] {
             myPrimeHighBefore = 16;
             myPrimeHigh = 16;
             point(17, 0, 1);
             myBackOutsideBefore = 19;
             featShots = 14;
             featMyTrappedBefore = 2;
             myHomeBlotsBefore = 1;
             minShots = 11;
             minShotsLongestPrime = 5;
         },
         0},
    };
    for (const auto& c : cases) {
        quietCandidate();
        workBoard[17] = 1;
        featBlotsBelowOppBack = 2;
        myPrimeLow = 10;
        myEnterChance = 75;
        minShots = 5;
        minShotsLongestPrime = 5;
        c.setup();
        EXPECT_EQ(judge().verdict, c.verdict) << c.name;
        EXPECT_EQ(hitRollCount, 99) << c.name;
    }
}

TEST_F(SeveralBlots, ThreeBlotsReachOnlyTheLastTwoRules) {
    const std::vector<Case> cases = {
        {"traps two more with four home points: two-blot rule, skipped",
         [] {
             featOppTrapped = 2;
             featMyHomePoints = 4;
         },
         0},
        {"sure entry, opponent started below his outfield", [] { oppBackBefore = 12; }, 1},
        {"sure entry, opponent started on 13", [] { oppBackBefore = 13; }, 0},
        {"one opponent checker left outside, four home points",
         [] {
             oppOutsideBefore = 1;
             featMyHomePoints = 4;
         },
         1},
    };
    for (const auto& c : cases) {
        quietCandidate();
        workBoard[17] = 1;
        workBoard[16] = 1;
        featBlotsBelowOppBack = 3;
        c.setup();
        EXPECT_EQ(judge().verdict, c.verdict) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Single blot: situation rules
// ---------------------------------------------------------------------------

using Situation = ExposureTest;

TEST_F(Situation, ClearsTheVerdictFirst) {
    const Judged j = situation(5);
    EXPECT_EQ(j.verdict, 0);
    EXPECT_EQ(j.accepted, 0);
}

// Five home points and one home blot.
TEST_F(Situation, FiveHomePointsWithOneHomeBlot) {
    const std::vector<Case> cases = {
        {"cover rolls and the better escape", [] {
             featCoverRolls = 9;
             myEscapeChance = 20;
         },
         0, 1},
        {"cover rolls but no escape at all: group skipped", [] { featCoverRolls = 9; }, 0, 0},
        {"escape above 42", [] { myEscapeChance = 43; }, 0, 1},
        {"... vetoed by a home blot at the start with one checker outside",
         [] {
             myEscapeChance = 43;
             myHomeBlotsBefore = 1;
             featMyCheckersOutsideHomeBefore = 1;
         },
         0, 0},
        {"the safest release with a poor escape: verdict and flag", [] {
             featMyTrappedBefore = 2;
             featMyTrapped = 1;
             featShots = 4;
             minShotsReleasing = 4;
         },
         1, 1},
        {"... and a two-hit play with no shot", [] {
             featMyTrappedBefore = 2;
             featMyTrapped = 1;
             featShots = 4;
             minShotsReleasing = 4;
             minShotsHitTwo = 0;
         },
         1, 0},
        {"full home run and two on the bar at the start", [] {
             myEscapeChance = 43;
             myPrimeHigh = 24;
             board[25] = -2;
         },
         0, 0},
    };
    for (const auto& c : cases) {
        quietCandidate();
        featMyHomePoints = 5;
        myHomeBlots = 1;
        featMyHomePointsBefore = 4;
        myPrimeHigh = 23;
        c.setup();
        const Judged j = situation();
        EXPECT_EQ(j.verdict, c.verdict) << c.name;
        EXPECT_EQ(j.accepted, c.accepted) << c.name;
    }
}

// The opponent's rearmost checker on his bar after the candidate.
TEST_F(Situation, OpponentOnTheBar) {
    const std::vector<Case> cases = {
        {"quiet", [] {}, 0, 0},
        {"midpoint blocked and a home blot at the start", [] {
             featMyBack = 14;
             board[13] = -2;
         },
         1, 0},
        {"... six below a checker that stood on 4: off the board, empty",
         [] {
             myPrimeLow = 10;
             myPrimeHigh = 13;
             workBoard[14] = 2;
             oppBackBefore = 4;
         },
         0, 1},
        {"... six below 10 holds a point of the mover",
         [] {
             myPrimeLow = 10;
             myPrimeHigh = 13;
             workBoard[14] = 2;
             oppBackBefore = 10;
             board[4] = 2;
         },
         0, 0},
        {"... six below 10 holds a blot of the mover",
         [] {
             myPrimeLow = 10;
             myPrimeHigh = 13;
             workBoard[14] = 2;
             oppBackBefore = 10;
             board[4] = 1;
         },
         0, 1},
        {"two more on the bar, no safer double hit", [] {
             board[25] = 0;
             workBoard[25] = -2;
             minShotsHitTwo = 36;
         },
         0, 1},
        {"one more on the bar only", [] {
             board[25] = -1;
             workBoard[25] = -2;
         },
         0, 0},
        {"two more, then the home-gain veto with an opponent already on the bar",
         [] {
             board[25] = -1;
             workBoard[25] = -3;
         },
         0, 0},
        {"two anchors and three home points", [] {
             featMyAnchors = 2;
             featMyHomePoints = 3;
         },
         1, 1},
    };
    for (const auto& c : cases) {
        quietCandidate();
        featOppBack = 25;
        workBoard[22] = 0;
        workBoard[25] = -1;
        board[25] = 0;
        myHomeBlotsBefore = 1;
        myEnterChance = 75;
        c.setup();
        const Judged j = situation(0, 20);
        EXPECT_EQ(j.verdict, c.verdict) << c.name;
        EXPECT_EQ(j.accepted, c.accepted) << c.name;
    }
}

// An opponent without a long run while the mover's checkers can escape.
TEST_F(Situation, EscapingAgainstAShortRun) {
    const std::vector<Case> cases = {
        {"anchor held, opponent trapped before none, entry below 75", [] {}, 1, 0},
        {"... with an anchor at the start", [] { featMyAnchorsBefore = 1; }, 0, 0},
        {"... with a long escape: the block does not run", [] { maxMyBack = 12; }, 0, 0},
    };
    for (const auto& c : cases) {
        quietCandidate();
        myEscapeChance = 11;
        myEnterChance = 56;
        myPrimeLow = 10;
        myPrimeHigh = 13;
        myPrimeLengthBefore = 0;
        workBoard[14] = 1;
        featMyAnchors = 1;
        minShots = 7;
        oppPrimeLow = 7;
        oppPrimeHigh = 8;
        oppPrimeLength = 2;
        c.setup();
        const Judged j = situation();
        EXPECT_EQ(j.verdict, c.verdict) << c.name;
        EXPECT_EQ(j.accepted, c.accepted) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Single blot: common acceptance rules
// ---------------------------------------------------------------------------

using Common = ExposureTest;

TEST_F(Common, QuietCandidateChangesNothing) {
    const Judged j = common(1, 1);
    EXPECT_EQ(j.verdict, 1);
    EXPECT_EQ(j.accepted, 1);
}

// The opponent's rearmost checker sent to the bar from below the mover's run: the
// verdict becomes the number of blots hit in the opponent's home board, 0 included.
TEST_F(Common, HitBelowTheRunCountsTheBlotsHitInTheOpponentsHome) {
    featOppBack = 25;
    oppBackBefore = 10;
    myPrimeLowBefore = 12;
    minShots = 3;
    featCoverRolls = 9;
    featOppBlotsInOppHomeBefore = 2;
    Judged j = common(1, 0);
    EXPECT_EQ(j.verdict, 2);
    EXPECT_EQ(j.accepted, 1);
    featOppBlotsInOppHome = 2;
    j = common(1, 0);
    EXPECT_EQ(j.verdict, 0);
    EXPECT_EQ(j.accepted, 1);
}

// The point below the opponent's five-point run made: the verdict becomes the
// mover's anchor count.
TEST_F(Common, PointBelowTheOpponentsFivePointRun) {
    oppPrimeLength = 5;
    oppPrimeLow = 7;
    oppPrimeHigh = 11;
    point(6, 0, 2);
    featMyAnchors = 2;
    Judged j = common(1, 0);
    EXPECT_EQ(j.verdict, 2);
    EXPECT_EQ(j.accepted, 1);
    featMyTrappedBefore = 2;
    j = common(0, 0);
    EXPECT_EQ(j.verdict, 1);
    // The point held the opponent's blot: the anchor count stays, the flag does not
    // rise.
    board[6] = -1;
    featMyTrappedBefore = 0;
    j = common(0, 0);
    EXPECT_EQ(j.verdict, 2);
    EXPECT_EQ(j.accepted, 0);
    // Made before the move: neither rule.
    board[6] = 2;
    j = common(0, 0);
    EXPECT_EQ(j.verdict, 0);
    EXPECT_EQ(j.accepted, 0);
}

// A hit on the point just below the opponent's run: his made points straight below
// it count with the run's length; more than three in all accepts the verdict and
// drops the flag.
TEST_F(Common, HitBelowTheOpponentsRunCountsHisPointsBelow) {
    struct Row {
        std::vector<int> madeBelow;  // points 6, 5, 4 .. held by the opponent after
        int runLength;
        int verdict;
        int accepted;
    };
    const std::vector<Row> rows = {
        {{6}, 2, 0, 1},           // 1 + 2 = 3: no
        {{6, 5}, 2, 1, 0},        // 2 + 2 = 4
        {{6, 4}, 2, 0, 1},        // the count stops at the first gap
        {{6}, 3, 1, 0},           // 1 + 3 = 4
        {{6, 5, 4, 3, 2, 1}, 0, 1, 0},  // down to point 1 at most
    };
    for (const auto& r : rows) {
        quietCandidate();
        board[5] = 0;
        workBoard[5] = 0;
        oppPrimeLow = 8;
        oppPrimeLength = static_cast<word>(r.runLength);
        oppPrimeHigh = static_cast<word>(8 + r.runLength - 1);
        point(7, -1, 1);
        for (int p : r.madeBelow) workBoard[p] = -2;
        const Judged j = common(0, 1);
        EXPECT_EQ(j.verdict, r.verdict) << "points " << r.madeBelow.size() << ", run " << r.runLength;
        EXPECT_EQ(j.accepted, r.accepted) << "points " << r.madeBelow.size() << ", run " << r.runLength;
    }
}

// Few home points, the outfield checkers far below the opponent's checker, five of
// the six points below it made at the start and the opponent escaping better: the
// flag drops and featHomePointsAhead takes the mark 55.
TEST_F(Common, MarkFiftyFiveInTheHomePointsAhead) {
    struct Row {
        std::string name;
        std::vector<int> made;
        int oppEscape;
        bool marked;
    };
    const std::vector<Row> rows = {
        {"five made below the checker", {16, 17, 18, 19, 20}, 10, true},
        {"four made", {16, 17, 18, 19}, 10, false},
        {"five made, escape unchanged", {16, 17, 18, 20, 21}, 5, false},
        {"four made in reach and one below it", {15, 16, 17, 19, 20}, 10, false},
    };
    for (const auto& r : rows) {
        quietCandidate();
        for (int p : r.made) board[p] = 2;
        myBackOutsideBefore = 9;
        minShots = 5;
        featCoverRolls = 9;
        featMyHomePoints = 3;
        featHomePointsAhead = 2;
        oppEscapeChanceBefore = 5;
        oppEscapeChance = static_cast<word>(r.oppEscape);
        const Judged j = common(0, 1);
        EXPECT_EQ(featHomePointsAhead, r.marked ? 55 : 2) << r.name;
        EXPECT_EQ(j.accepted, r.marked ? 0 : 1) << r.name;
    }
    // Many shots on every play of the turn: the vetoes do not run.
    quietCandidate();
    for (int p : {16, 17, 18, 19, 20}) board[p] = 2;
    myBackOutsideBefore = 9;
    minShots = 11;
    featMyHomePoints = 3;
    oppEscapeChance = 10;
    featHomePointsAhead = 2;
    EXPECT_EQ(common(0, 1).accepted, 1);
    EXPECT_EQ(featHomePointsAhead, 2);
}

// A home-board hit with the opponent's rearmost checker on his bar: exactly eleven
// shots with a poor escape drops the flag.
TEST_F(Common, ElevenShotsAfterAHomeBoardHit) {
    for (int shots : {10, 11, 12}) {
        quietCandidate();
        oppBackBefore = 25;
        myPrimeHigh = 23;
        myPrimeLowBefore = 20;
        featCoverRolls = 9;
        featMyCheckersOutsideHomeBefore = 3;
        minShots = 5;
        featOppBlotsInMyHomeBefore = 2;
        featOppBlotsInMyHome = 1;
        featShots = static_cast<word>(shots);
        EXPECT_EQ(common(0, 1).accepted, shots == 11 ? 0 : 1) << shots << " shots";
    }
}

// The opponent's trapped checkers exactly twice his anchors, with many shots.
TEST_F(Common, TrappedTwiceTheAnchors) {
    for (int trapped : {3, 4, 5}) {
        quietCandidate();
        featShots = 20;
        minShots = 19;
        oppBackBefore = 25;
        myPrimeHigh = 23;
        myEscapeChance = 41;
        myEnterChance = 89;
        featOppAnchors = 2;
        featOppTrapped = static_cast<word>(trapped);
        featMyCheckersOutsideHomeBefore = 3;
        EXPECT_EQ(common(0, 0).verdict, trapped == 4 ? 1 : 0) << trapped << " trapped";
    }
}

// ---------------------------------------------------------------------------
// Single blot: grading rules
// ---------------------------------------------------------------------------

using Grading = ExposureTest;

TEST_F(Grading, QuietCandidateKeepsItsVerdict) {
    EXPECT_EQ(grading(0), 0);
    EXPECT_EQ(grading(2), 2);
}

TEST_F(Grading, AdditionsCountAndALaterOneResets) {
    featMyAnchors = 3;
    featOppBlotsInOppHome = 2;
    EXPECT_EQ(grading(0), 2);
    EXPECT_EQ(grading(1), 3);
    // A later rule that sets the verdict to 1 discards both units.
    oppPrimeLength = 5;
    oppPrimeLow = 8;
    workBoard[7] = 1;
    EXPECT_EQ(grading(0), 1);
}

TEST_F(Grading, AnchorsOfTheStartAddTheirCount) {
    minShotsBestHomeGain = 11;
    featShotsBefore = 0;
    featMyAnchorsBefore = 3;
    EXPECT_EQ(grading(0), 3);
    featShotsBefore = 1;
    EXPECT_EQ(grading(0), 0);
}

// The good escape adds a unit when fewer than eleven of the opponent's rolls hit
// the blot (hitRollCount), whatever the candidate's shot count.
TEST_F(Grading, EscapeRuleReadsTheHittingRollsOfTheBlot) {
    myEscapeChance = 61;
    myPrimeHigh = 5;  // a made point: the reset on an empty run top stays off
    maxPrimeLength = 2;
    featShots = 30;
    hitRollCount = 10;
    EXPECT_EQ(grading(0), 1);
    EXPECT_EQ(grading(3), 4);
    hitRollCount = 11;
    featShots = 0;
    EXPECT_EQ(grading(0), 0);
}

// Home-board hits add the number of blots hit (two or more) and one extra unit,
// however many of its three reasons hold.
TEST_F(Grading, HomeBoardHitsAddTheirCountAndOneExtraUnit) {
    featHits = 3;
    maxHits = 3;
    workBoard[25] = -3;
    featOppBlotsInMyHomeBefore = 3;
    minShots = 5;
    maxTrappedReleased = 1;
    EXPECT_EQ(grading(0), 3 + 1);
    // Only one reason for the extra unit left.
    workBoard[25] = -1;
    maxHits = 4;
    myPrimeLow = 12;
    EXPECT_EQ(grading(0), 3 + 1);
    // None left: no extra unit.
    minShots = 0;
    featShots = 1;
    EXPECT_EQ(grading(0), 3);
    // One blot hit: no count, no extra unit.
    featOppBlotsInMyHomeBefore = 1;
    EXPECT_EQ(grading(0), 0);
}

// ---------------------------------------------------------------------------
// The whole routine
// ---------------------------------------------------------------------------

using ExposureWhole = ExposureTest;

TEST_F(ExposureWhole, AcceptedSingleBlotIsGradedAndCopied) {
    // Two anchors and three home points: accepted with verdict 1; three anchors and
    // two opponent blots in his home board add two grades.
    featMyAnchors = 3;
    featMyHomePoints = 3;
    featOppBlotsInOppHome = 2;
    int point = 0;
    const Judged j = judge(&point);
    EXPECT_EQ(j.verdict, 3);
    EXPECT_EQ(exposureVerdict, 3);
    EXPECT_EQ(point, 18);
    // Not accepted: with an opponent checker on the bar at the start and no best home
    // gain the last situation rule drops the flag; the verdict stays at the 1 the
    // situation rules gave, without grades.
    board[25] = -1;
    EXPECT_EQ(judge().verdict, 1);
}

TEST_F(ExposureWhole, MarkFiftyFiveForTheLaterTerms) {
    for (int p : {16, 17, 18, 19, 20}) board[p] = 2;
    myBackOutsideBefore = 9;
    minShots = 5;
    featMyHomePoints = 3;
    featHomePointsAhead = 1;
    oppEscapeChanceBefore = 5;
    oppEscapeChance = 10;
    EXPECT_EQ(judge().verdict, 0);
    EXPECT_EQ(featHomePointsAhead, 55);
    // The judgement does not run on two blots' single-blot rules: no mark.
    featHomePointsAhead = 1;
    workBoard[20] = 1;
    featBlotsBelowOppBack = 2;
    judge();
    EXPECT_EQ(featHomePointsAhead, 1);
}

// ---------------------------------------------------------------------------
// Random contact positions: every board read stays on the board
// ---------------------------------------------------------------------------

// Random positions and rolls through the analysis, the pre-pass and the structure
// term; every candidate with blots below an opponent checker in the home board is
// judged. A read off the board fails a debug-build assertion. A second judgement
// of each such candidate runs with the turn-wide words drawn afresh, so that the
// rules behind rare turn-wide values are reached too.
TEST(ExposureSweep, RandomContactPositionsStayOnTheBoard) {
    std::mt19937 rng(20261214);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int oneBlot = 0;
    int severalBlots = 0;
    int accepted = 0;
    int graded = 0;
    for (int round = 0; round < 600; ++round) {
        fx::ResetEngine();
        fx::RandomPosition(rng, board);
        sideToMove = static_cast<word>(pick(0, 1));
        const int a = pick(1, 6);
        const int b = pick(1, 6);
        die1 = static_cast<word>(std::min(a, b));
        die2 = static_cast<word>(std::max(a, b));
        GenerateMoves();
        loopIndex = -1;
        AnalysePosition();
        if (!(myBackBefore < oppBackBefore && myBackBefore <= 18)) continue;  // contact only
        PrepareCandidates();
        const int last = lastCandidate;
        for (int i = 0; i <= last; ++i) {
            const word index = static_cast<word>(i);
            ApplyCandidate(index);
            AnalyseCandidate();
            ScoreStructure();
            if (!(featOppBack > 18 && featBlotsBelowOppBack > 0)) continue;
            const word aheadCount = featHomePointsAhead;
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1) {
                    minShots = static_cast<word>(pick(0, featShots));
                    maxMyBack = static_cast<word>(pick(featMyBack, std::max<int>(featMyBack, 24)));
                    maxHits = static_cast<word>(pick(featHits, std::max<int>(featHits, 3)));
                    maxHitsOutsideHome = static_cast<word>(pick(0, maxHits));
                    maxPrimeLength = static_cast<word>(std::max<int>(myPrimeLength, pick(0, 6)));
                    maxHomePointsGained = static_cast<word>(std::max<int>(featHomePointsGained, pick(-1, 2)));
                    maxPointValueGain = static_cast<word>(std::max<int>(featPointValueGain, pick(-1, 40)));
                    maxRaisedPrimeHigh = static_cast<word>(pick(0, 1) ? 0 : pick(19, 24));
                    maxRaisedPrimeLength = static_cast<word>(pick(0, 6));
                    maxTrappedReleased = static_cast<word>(pick(0, 2));
                    maxHomeGainWithHomeHit = static_cast<word>(pick(0, 2));
                    hitTrapsFlag = static_cast<word>(pick(0, 1));
                    homeHitKeepsPrimeFlag = static_cast<word>(pick(0, 1));
                    for (word* w : {&minShotsHitOne, &minShotsHitTwo, &minShotsTrapping, &minShotsReleasing,
                                    &minShotsAllReleased, &minShotsBestHomeGain, &minShotsLongestPrime,
                                    &minShotsBelowOppFivePrime, &minShotsBestPointValue})
                        *w = static_cast<word>(pick(0, 36));
                    featCoverRolls = static_cast<word>(pick(0, 20));
                    featHomePointsAhead = aheadCount;
                }
                word grade = 0;
                word top = 0;
                JudgeBlotExposure(grade, top);
                ASSERT_GE(grade, 0);
                ASSERT_EQ(exposureVerdict, grade);
                ASSERT_GE(top, featOppBack - 6);
                ASSERT_LE(top, featOppBack - 1);
                ASSERT_EQ(W(top), 1);
                ASSERT_TRUE(featHomePointsAhead == aheadCount || featHomePointsAhead == 55);
                if (featBlotsBelowOppBack > 1) {
                    ASSERT_EQ(hitRollCount, 99);
                    ++severalBlots;
                } else {
                    ASSERT_GE(hitRollCount, 1);
                    ASSERT_LE(hitRollCount, 36);
                    ++oneBlot;
                }
                if (grade > 0) ++accepted;
                if (grade > 1) ++graded;
            }
        }
    }
    EXPECT_GT(oneBlot, 1000);
    EXPECT_GT(severalBlots, 1000);
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(graded, 100);
}

}  // namespace
