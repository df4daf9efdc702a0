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

}  // namespace
}  // namespace corvell
