// The back-checker term's second branch, for back checkers still in the
// opponent's home board: the block on those checkers, and the block behind the
// opponent's run.
//
// The blocks are called directly with scoreTerm6 at 0, so that each case gives
// the block's own contribution, traced by hand through its rules; the comments
// name what contributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/engine.h"
#include "engine/terms/backescape.h"
#include "engine/terms/terms.h"
#include "engine/words.h"
#include "tests/engine/fixture.h"
#include "tests/engine/terms/backescape_fixture.h"

namespace corvell {
namespace {

class BackEscapeSecondTest : public fx::TermTest {
protected:
    static int runOppHome() {
        scoreTerm6 = 0;
        backescape::stillInOppHome();
        return scoreTerm6;
    }
};

// ---------------------------------------------------------------------------
// Back checkers still in the opponent's home board
// ---------------------------------------------------------------------------

// One trapped checker, a blot on 2 that stays, the opponent on his bar.
TEST_F(BackEscapeSecondTest, OneTrappedCheckerWithAFairEntry) {
    struct Case {
        int trappedBefore, enter, d1, d2, w7, expected;
    };
    const Case cases[] = {
        // 6 x 2 for the rearmost point, 50 for the opponent's home blot ahead,
        // the shots when every play leaves more than 20 (one trapped before).
        {1, 89, 1, 2, 0, 12 + 50 - 3},
        // Dice summing to more than 3 add 4 x 2.
        {1, 89, 2, 3, 0, 12 + 8 + 50 - 3},
        // Two trapped before: the other arm of the trapped count.
        {2, 89, 1, 2, 0, 12 + 50},
        // Point 7 made with at most two on the rearmost point: the term becomes
        // -2 x 2 before the home blot ahead adds 50.
        {2, 89, 1, 2, 2, -4 + 50},
        // Entry at 31 percent: the scan instead (the blot on 2 counts 2).
        {1, 31, 1, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "trapped before " << c.trappedBefore << " enter " << c.enter
                                          << " dice " << c.d1 << "-" << c.d2 << " W7 " << c.w7);
        SetUp();
        myBackBefore = 2;
        both(2, 1);
        featMyBack = 2;
        point(7, 0, c.w7);
        featMyTrapped = 1;
        featMyTrappedBefore = static_cast<word>(c.trappedBefore);
        myEnterChance = static_cast<word>(c.enter);
        die1 = static_cast<word>(c.d1);
        die2 = static_cast<word>(c.d2);
        featOppBack = 25;
        featOppHomeBlotsAhead = 1;
        featShots = 3;
        oppPrimeLow = 3;  // the scan looks at points 1..3
        EXPECT_EQ(runOppHome(), c.expected);
    }
}

// Two anchors on 1 and 3 (three checkers on 3) behind an opponent run starting
// on 5, several checkers trapped.
TEST_F(BackEscapeSecondTest, ScanCountsAcceptedAnchorsAndStacking) {
    both(1, 2);
    both(3, 3);
    both(5, -2);
    both(6, -2);
    myBackBefore = 1;
    featMyBack = 1;
    oppPrimeLow = 5;
    oppPrimeHigh = 6;
    oppPrimeLength = 2;
    featMyAnchors = featMyAnchorsBefore = 2;
    featMyTrapped = 5;
    featMyTrappedBefore = 4;
    myEnterChance = 97;
    myEscapeChance = 20;
    featOppBack = 20;
    // Point 1: 20 + 50, 10 for point 1, 50 x 5 as the first anchor, 2 + 20, 50
    // with nothing released, 1 x 2. Point 3: 60 + 50, as the second anchor
    // stacking 10 x 3 for the spare, 6 + 20, 50, 3 x 3.
    EXPECT_EQ(runOppHome(), 404 + 225);
    // Opponent checkers trapped before and two more trapped than anchored: each
    // accepted point takes 20 x p back and restarts the count, so neither point
    // gets the first-anchor bonus nor the stacking term.
    featOppTrappedBefore = 1;
    EXPECT_EQ(runOppHome(), 134 + 135);
}

// A five-point run above the rearmost checker replaces the scan's result.
TEST_F(BackEscapeSecondTest, FivePointRunReplacesTheScan) {
    both(1, 1);
    both(2, 2);
    for (int p = 3; p <= 7; ++p) both(p, -2);
    myBackBefore = 1;
    featMyBack = 1;
    oppPrimeLow = 3;
    oppPrimeHigh = 7;
    oppPrimeLength = 5;
    featMyAnchors = featMyAnchorsBefore = 1;
    featMyTrapped = featMyTrappedBefore = 3;
    // 2 x 1 anchor + 2 checkers below the run, then 500 for a run reaching more
    // than five above the rearmost checker with everything home outside it.
    EXPECT_EQ(runOppHome(), 4 + 500);
    oppPrimeLength = 4;
    // A four-point run instead: the scan stands. Point 1, a blot, counts 1;
    // point 2 adds 2 as a made point, 20 x 2 as a low point with three trapped,
    // 50 for a run reaching more than five above the rearmost checker, and
    // 2 x 2. Then 500 as above, and the four-point run adds 2 x W(1) + 6 x W(2).
    EXPECT_EQ(runOppHome(), 1 + (2 + 40 + 50 + 4) + 500 + (2 + 12));
}

// ---------------------------------------------------------------------------
// Behind the opponent's run
// ---------------------------------------------------------------------------

// Two checkers on point 1 behind an opponent run on 3..7; the candidate splits
// one to point 2, the edge point below the run. Whether every candidate of the
// turn stays behind the run decides between the five-point-run rules and the
// others.
TEST_F(BackEscapeSecondTest, FivePointRunRulesOnlyWhenEveryPlayStaysBehind) {
    point(1, 2, 1);
    point(2, 0, 1);
    for (int p = 3; p <= 7; ++p) both(p, -2);
    both(20, -2);
    myBackBefore = 1;
    featMyBack = 1;
    oppPrimeLow = 3;
    oppPrimeHigh = 7;
    oppPrimeLength = 5;
    oppBackBefore = 20;
    featOppBack = 20;
    featMyTrapped = featMyTrappedBefore = 2;
    featMyAnchorsBefore = 1;
    featMyBlotsInOppHome = 2;
    featMyCheckersOutsideHomeBefore = 2;
    featMyHomePoints = 2;
    myCheckers = 15;
    featShots = 5;
    minShots = 0;

    // Five-point run: 100 x (one checker added to the edge point); the amount
    // 3000, then 9000 (point 8 open), then 4000 (no run of the mover's), added
    // less the 5 shots; 10 x the edge point's one checker; no anchor kept: with
    // the two trapped counted as on the edge point, 5 x the 5 extra shots off.
    backescape::SecondBranchLocals L;
    maxMyBack = 2;
    scoreTerm6 = 0;
    backescape::behindOppRun(L);
    EXPECT_EQ(scoreTerm6, 100 + 3995 + 10 - 25);
    EXPECT_EQ(L.pendingBonus, 0);

    // One candidate reaches the run: the anchor given up costs 50; no anchor
    // kept, the lowest start point is 1: 100 + 200 + 50 for two trapped, 10 x 5
    // for the low run, 50 with few checkers outside. Then the scan up from
    // point 2 stops at the new blot on 2: 10, 150 + 500 with nothing found
    // above it, 50; and the two blots gained in the opponent's home board give 4.
    backescape::SecondBranchLocals L2;
    maxMyBack = 3;
    scoreTerm6 = 0;
    backescape::behindOppRun(L2);
    EXPECT_EQ(scoreTerm6, -50 + 350 + 50 + 50 + 10 + 650 + 50 + 4);
    EXPECT_EQ(L2.runScanPoint, 2);
}

// A blot on 2 makes the anchor on 4 with the blot there, below an opponent run
// on 5..6: the anchor rules find the anchor below the run, and the escape rules
// read it.
TEST_F(BackEscapeSecondTest, AnchorBelowRunCarriesToTheEscapeRules) {
    point(2, 1, 0);
    point(4, 1, 2);
    both(5, -2);
    both(6, -2);
    both(20, -2);
    myBackBefore = 2;
    featMyBack = 4;
    maxMyBack = 4;
    oppPrimeLow = 5;
    oppPrimeHigh = 6;
    oppPrimeLength = 2;
    oppBackBefore = 20;
    featOppBack = 20;
    featMyAnchors = 1;
    featMyTrapped = featMyTrappedBefore = 2;
    myCheckers = 15;
    featShots = 0;
    minShots = 0;
    maxScoreTerm5 = 0;

    // Anchor rules: 20 for the new point below the run; the amount is cut to
    // 20, then to 4, then to 0 with everything home outside the opponent's
    // board. Escape rules: 100 for the new point of two on the edge point, 50
    // for the anchor on 4 with a poor structure term, 1 for the blot left on 2.
    backescape::SecondBranchLocals L;
    scoreTerm6 = 0;
    backescape::behindOppRun(L);
    EXPECT_EQ(L.anchorBelowRun, 4);
    EXPECT_EQ(scoreTerm6, 20 + 100 + 50 + 1);

    // The escape rules alone, with the anchor point as the anchor rules leave
    // it and with none found.
    for (int anchor : {4, 0}) {
        backescape::SecondBranchLocals E;
        E.anchorBelowRun = static_cast<word>(anchor);
        scoreTerm6 = 0;
        backescape::escapeBelowRunAndFourPointRun(E);
        EXPECT_EQ(scoreTerm6, anchor == 4 ? 151 : 101) << "anchorBelowRun " << anchor;
    }
}

// A blot on 1 joins the one on 3 (an anchor) below an opponent run on 5..7:
// the opponent points near the rearmost checker are counted, and the count is
// what the anchors multiply unless point 12 makes the weight 700.
TEST_F(BackEscapeSecondTest, OpponentPointCountIsTheAnchorWeightUnlessReplaced) {
    point(1, 1, 0);
    point(3, 1, 2);
    for (int p = 5; p <= 7; ++p) both(p, -2);
    both(20, -2);
    myBackBefore = 1;
    featMyBack = 3;
    maxMyBack = 3;
    oppPrimeLow = 5;
    oppPrimeHigh = 7;
    oppPrimeLength = 3;
    oppBackBefore = 20;
    featOppBack = 20;
    featMyAnchors = 1;
    featMyTrapped = featMyTrappedBefore = 2;
    featMyHomePoints = 2;
    featMyCheckersOutsideHomeBefore = 2;
    featMyCheckersInOppHome = 2;
    raceLead = 1;
    minShots = 0;

    // 10 for point 7 held; 100 + 100 with a blot left; 50 + 200 + 30 for few
    // checkers outside; -100 for the new anchor, 500 with point 12 empty,
    // 1 x the 3 opponent points, 500 with nothing outside, 30; 100 + 400 for the
    // first anchor made with the larger die; 1 for the blot taken from point 1.
    const int common = 10 + 200 + 280 - 100 + 500 + 500 + 30 + 500 + 1;
    backescape::SecondBranchLocals L;
    scoreTerm6 = 0;
    backescape::escapeBelowRunAndFourPointRun(L);
    EXPECT_EQ(L.auxWord, 3);
    EXPECT_EQ(scoreTerm6, common + 3);

    // Point 12 held: 500 - 200, and the weight 700 replaces the count.
    both(12, 2);
    backescape::SecondBranchLocals L2;
    scoreTerm6 = 0;
    backescape::escapeBelowRunAndFourPointRun(L2);
    EXPECT_EQ(L2.auxWord, 700);
    EXPECT_EQ(scoreTerm6, common - 200 + 700);
}

// With the top of the opponent's run below point 6 the scan up to the run
// starts at point 1; here it finds no new point below the run and stops at the
// run's low end.
TEST_F(BackEscapeSecondTest, ScanUpToTheRunStartsAtPointOneForALowRun) {
    both(2, -2);
    both(3, -2);
    both(4, 2);
    featMyBack = myBackBefore = 4;
    oppPrimeLow = 2;
    oppPrimeHigh = 3;
    oppPrimeLength = 2;
    myEscapeChance = 0;
    backescape::SecondBranchLocals L;
    scoreTerm6 = 0;
    backescape::escapeBelowRunAndFourPointRun(L);
    EXPECT_EQ(L.runScanPoint, 2);
    EXPECT_EQ(scoreTerm6, 0);
}

// Every anchor given up from point 1 on 1-1 with the opponent's point on 24:
// the structure term, not the back-checker term, loses 300.
TEST_F(BackEscapeSecondTest, DoubleOnesAgainstTheOpponentsAnchorCostTheStructureTerm) {
    struct Case {
        int d1, d2, b24, expected;
    };
    const Case cases[] = {{1, 1, -2, -200}, {1, 2, -2, 100}, {1, 1, -1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dice " << c.d1 << "-" << c.d2 << " point 24 " << c.b24);
        SetUp();
        point(1, 2, 0);
        both(24, c.b24);
        oppPrimeHigh = 6;
        featMyAnchorsBefore = 1;
        myEnterChance = 97;
        die1 = static_cast<word>(c.d1);
        die2 = static_cast<word>(c.d2);
        scoreTerm5 = 100;
        backescape::SecondBranchLocals L;
        backescape::noAnchorKept(L);
        EXPECT_EQ(L.startAnchorPoint, 1);
        EXPECT_EQ(scoreTerm5, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Random contact positions: every board read stays on the board
// ---------------------------------------------------------------------------

TEST_F(BackEscapeSecondTest, RandomContactPositionsStayOnTheBoard) {
    std::mt19937 rng(20261214);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int fiveRun = 0, anchorKept = 0, everyAnchorGivenUp = 0, noAnchorBefore = 0;
    int withinReach = 0, newPointScan = 0, fourRun = 0, oneTrapped = 0, scan = 0;
    for (int iter = 0; iter < 20000; ++iter) {
        fx::ResetEngine();
        if (iter % 3 == 0) {
            fx::RandomPosition(rng, board);
            if (iter % 2 == 1) fx::MakeOppRearPoint(board);
        } else {
            fx::RunPosition(rng, board);
        }
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        moveStep1[0] = 0;
        AnalysePosition();
        if (!(myBackBefore < oppBackBefore && myBackBefore <= 18)) continue;  // contact only

        int a = pick(1, 6);
        int b = pick(1, 6);
        die1 = static_cast<word>(std::min(a, b));
        die2 = static_cast<word>(std::max(a, b));
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        fx::PlayRandomCandidate(rng, die1, die2);
        AnalyseCandidate();
        if (myBackBefore < myPrimeLow &&
            (myBackBefore > 6 || myBackBefore > oppBackOutsideBefore || myBackBefore > oppPrimeHigh))
            continue;  // the first branch

        // Turn-wide words around the candidate's own values.
        if (pick(0, 1)) featShots = static_cast<word>(pick(0, 30));
        minShots = static_cast<word>(pick(0, featShots));
        maxHits = static_cast<word>(pick(0, 1) ? featHits : std::max<int>(featHits, pick(0, 2)));
        maxHitsOutsideHome = static_cast<word>(pick(0, maxHits));
        maxMyBack = static_cast<word>(pick(0, 1) ? featMyBack : pick(featMyBack, std::max<int>(featMyBack, 24)));
        minMyBack = static_cast<word>(pick(0, featMyBack));
        maxPrimeLength = static_cast<word>(std::max<int>(myPrimeLength, pick(0, 6)));
        maxMyAnchors = static_cast<word>(std::max<int>(featMyAnchors, pick(0, 3)));
        maxHomePointsGained = static_cast<word>(std::max<int>(featHomePointsGained, pick(-1, 2)));
        maxPointValueGain = static_cast<word>(std::max<int>(featPointValueGain, pick(-1, 40)));
        maxRaisedPrimeHigh = static_cast<word>(pick(0, 1) ? 0 : pick(19, 24));
        maxRaisedPrimeLength = static_cast<word>(pick(0, 6));
        maxTrappedReleased = static_cast<word>(pick(0, 1) ? 0 : pick(0, featMyTrappedBefore));
        maxHomeGainWithHomeHit = static_cast<word>(pick(0, 2));
        oppHomeHitFlag = static_cast<word>(pick(0, 1));
        minShotsHitOne = static_cast<word>(pick(0, 36));
        minShotsHitTwo = static_cast<word>(pick(0, 36));
        minShotsTrapping = static_cast<word>(pick(0, 36));
        minShotsReleasing = static_cast<word>(pick(0, 36));
        minShotsAllReleased = static_cast<word>(pick(0, 36));
        minShotsBestHomeGain = static_cast<word>(pick(0, 36));
        minShotsLongestPrime = static_cast<word>(pick(0, 36));
        raceLead = static_cast<word>(pick(0, 1) ? featRaceLead : pick(-40, 40));
        maxScoreTerm5 = pick(-400, 400);
        scoreTerm2 = pick(-999, 400);
        scoreTerm5 = pick(-400, 400);
        scoreTerm6 = -999;

        ScoreBackEscape();
        if (featMyTrapped == 1 && myEnterChance > 31) {
            ++oneTrapped;
        } else {
            ++scan;
        }
        if (oppPrimeLength == 5 && maxMyBack < oppPrimeLow) {
            ++fiveRun;
            continue;
        }
        if (featMyAnchors > 0) {
            ++anchorKept;
        } else if (featMyAnchorsBefore > 0) {
            ++everyAnchorGivenUp;
        } else {
            ++noAnchorBefore;
        }
        if (featMyBack < oppPrimeLow && oppPrimeHigh < featMyBack + 6) {
            ++withinReach;
        } else if (myEscapeChance < 32 && featMyTrappedBefore < 5) {
            ++newPointScan;
        }
        if (oppPrimeLength == 4 && oppPrimeHigh > myBackBefore + 5) ++fourRun;
    }
    EXPECT_GT(oneTrapped, 100);
    EXPECT_GT(scan, 100);
    EXPECT_GT(fiveRun, 100);
    EXPECT_GT(anchorKept, 100);
    EXPECT_GT(everyAnchorGivenUp, 100);
    EXPECT_GT(noAnchorBefore, 100);
    EXPECT_GT(withinReach, 100);
    EXPECT_GT(newPointScan, 100);
    EXPECT_GT(fourRun, 50);
}

}  // namespace
}  // namespace corvell
