// The hitting term: the frame, the hit values, the adjustments and the bar bonus.
// Most cases run one block on words set directly; the frame cases run ScoreHitting.
#include <gtest/gtest.h>

#include <vector>

#include "engine/terms/hitting.h"
#include "engine/terms/terms.h"
#include "engine/words.h"
#include "tests/engine/terms/hitting_fixture.h"

namespace {

using namespace corvell;
using corvell::hitting::HittingLocals;
using corvell::hittingtest::Case;
using corvell::hittingtest::HittingTest;
using corvell::hittingtest::resetHittingWords;

using HittingFrame = HittingTest;
using HitValues = HittingTest;
using HitAdjustments = HittingTest;
using BarBonus = HittingTest;

// ---------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------

TEST_F(HittingFrame, CandidateWithoutHitGetsMinus999PlusRaceLead) {
    // Both a count of zero and a negative count take the no-hit path. The term is then -999 plus
    // the race lead, whatever the board shows: here -999 + 12 = -987.
    for (int hits : {0, -1}) {
        // Each pass starts from the quiet position again, because the body sets points and
        // features that would otherwise carry over into the second value.
        resetHittingWords();
        // Everything else looks like a big hit; only featHits decides.
        point(10, -1, 1);
        // No opponent checker is on the bar before the move and three are after, which would open
        // bar levels if a hit were counted.
        point(25, 0, -3);
        point(19, 2, 2);
        // A verdict of 1 and two home points gained would feed the closing levels. They must have
        // no effect here, because the no-hit path never reaches them.
        exposureVerdict = 1;
        featHomePointsGained = 2;
        featHits = static_cast<word>(hits);
        featRaceLead = 12;
        // ScoreHitting runs the frame and every block in turn, and leaves the finished term in
        // scoreTerm2.
        ScoreHitting();
        EXPECT_EQ(scoreTerm2, -999 + 12) << "featHits " << hits;
    }
}

// An outfield hit is worth 200 minus its point, so the hit on 10 gives 190. The expected term is
// -999 + 190 + 7 = -802.
TEST_F(HittingFrame, SingleHitOnTenAddsItsValueAndTheRaceLead) {
    // hitBlot makes 10 an opponent blot before and one mover checker after. It takes one more
    // opponent checker off workBoard[25] and counts the hit in featHits.
    hitBlot(10);
    featShots = 5;
    // The turn's words as this play makes them, with a safe play elsewhere: no
    // level of the second bonus and no veto applies.
    maxHits = 1;
    maxHitsOutsideHome = 1;
    // minShots equal to featShots marks this play as the one with the fewest shots among the
    // candidates.
    minShots = 5;
    featRaceLead = 7;
    ScoreHitting();
    EXPECT_EQ(scoreTerm2, -999 + 190 + 7);
}

// Expected -999 + 190 + 200 - 3 = -612. The bar block adds 200 only after the hit loop has added
// its 190.
TEST_F(HittingFrame, BarBonusIsAddedAfterTheHitValues) {
    // One opponent checker already on the bar; the hit on 10 sends a second one.
    point(25, -1, -1);
    hitBlot(10);
    featShots = 5;
    // The turn's words as this play makes them, with a safe play elsewhere: no
    // level of the second bonus and no veto applies.
    maxHits = 1;
    maxHitsOutsideHome = 1;
    minShots = 5;
    myBackOutsideBefore = 12;
    // Two home points, with his rearmost checker on 24 rather than on the bar, are the words
    // SecondCheckerOnTheBar needs for its 200. With oppBackBefore at 25 the bonus there drops to
    // 0.
    featMyHomePoints = 2;
    oppBackBefore = 24;
    featRaceLead = -3;
    ScoreHitting();
    EXPECT_EQ(scoreTerm2, -999 + 190 + 200 - 3);
}

// -999 - 32000 = -32999 lies below the 16-bit range. The term is clamped to -32768 rather than
// wrapping round to a positive value.
TEST_F(HittingFrame, NegativeRaceLeadAtTheFloorSaturates) {
    featHits = 0;
    featRaceLead = -32000;
    ScoreHitting();
    EXPECT_EQ(scoreTerm2, -32768);
}

// ---------------------------------------------------------------------------
// Hit values
// ---------------------------------------------------------------------------

// Runs the hit loop on a term of 0; the term is left in scoreTerm2.
static HittingLocals runHitPoints() {
    // The loop fills lastHitPoint and hitValue in these locals. The tests read them back after the
    // call.
    HittingLocals L;
    // The term starts at 0, so whatever the loop adds can be compared with the hit values alone.
    scoreTerm2 = 0;
    hitting::scoreHitPoints(L);
    return L;
}

// Hits on 5 and 9 are worth 195 and 191 and add up to 386. lastHitPoint keeps the highest point
// that was hit, not the first one.
TEST_F(HitValues, OutfieldHitsAddUpAndTheHighestIsKept) {
    hitBlot(5);
    hitBlot(9);
    const HittingLocals L = runHitPoints();
    EXPECT_EQ(scoreTerm2, 195 + 191);
    EXPECT_EQ(L.lastHitPoint, 9);
    // The value word is set at every point of the loop, hit or not.
    EXPECT_EQ(L.hitValue, 200 - 24);
}

TEST_F(HitValues, OnlyPointsFromTheRearmostCheckerUpAreLooked) {
    hitBlot(5);
    hitBlot(9);
    // With the rearmost checker on 6 the loop starts at 6. The hit on 5 is skipped and only the
    // 191 from 9 is counted.
    myBackBefore = 6;
    const HittingLocals L = runHitPoints();
    EXPECT_EQ(scoreTerm2, 191);
    EXPECT_EQ(L.lastHitPoint, 9);
}

// Each point fails a different part of the hit test. A point counts only if it held a single
// opponent checker before and a mover checker after.
TEST_F(HitValues, PointsThatAreNoHitAddNothing) {
    point(8, -1, -1);   // the blot stays
    point(11, -2, 1);   // not a blot before
    point(12, -1, -2);  // covered instead
    // Point 14 was empty before, so the checker arriving there hits nothing.
    point(14, 0, 1);
    const HittingLocals L = runHitPoints();
    EXPECT_EQ(scoreTerm2, 0);
    // With no hit at all, lastHitPoint stays at 0.
    EXPECT_EQ(L.lastHitPoint, 0);
}

// A hit on 20 with no own home blot. The entry chance changes, so the group
// for an unchanged entry chance stays closed unless a case opens it.
static void homeHitOnTwenty() {
    // The helper is the whole set-up of a table row, so it resets first and each row starts clean.
    resetHittingWords();
    // The hit is set by hand instead of through hitBlot, and featHits is written directly below.
    board[20] = -1;
    workBoard[20] = 1;
    workBoard[25] = -1;
    featHits = 1;
    featHomePointsGained = 1;
    // Gained and best gain are both 1, so this play is the best home gain of the turn. The default
    // row needs this for its 500.
    maxHomePointsGained = 1;
    // The run goes from 19 alone to 19 through 20, so the hit on 20 extends the run by one point.
    myPrimeHigh = 20;
    myPrimeLow = 19;
    myPrimeLowBefore = 19;
    myPrimeHighBefore = 19;
    featMyBack = 2;
    oppBackBefore = 25;
    // The entry chance falls from 97 to 89. The rows for an unchanged entry chance set both words
    // to the same value.
    oppEnterChanceBefore = 97;
    oppEnterChance = 89;
}

// The default row gives 500, and rows that fail one condition fall back to 180, which is 200 - 20.
// Moving the run's low end from 15 to 14 drops the value to 400. Moving the top from 17 to 16
// drops it to 200. So each reach bound lies between those two values.
TEST_F(HitValues, HomeBoardHitWithoutOwnBlots) {
    const std::vector<Case> cases = {
        {"best home gain below the run's reach", [] {}, 500},
        {"far above the run's low end", [] { myPrimeLowBefore = 14; }, 400},
        {"just within reach of the run's low end", [] { myPrimeLowBefore = 15; }, 500},
        {"just within reach of the run's top", [] { myPrimeHighBefore = 17; }, 500},
        {"far above the run's top", [] { myPrimeHighBefore = 16; }, 200},
        {"at the opponent's back: base value", [] { oppBackBefore = 20; }, 180},
        {"at the opponent's back, rearmost at the run", [] { oppBackBefore = 20; featMyBack = 19; }, 500},
        {"beyond the run's reach", [] { myPrimeHigh = 16; }, 180},
        {"beyond the run's reach, two home blots hit", [] {
             // When the run no longer reaches, hitting two home blots with three home points
             // before restores 500. With two points before, the value stays at the base 180.
             myPrimeHigh = 16;
             featOppBlotsInMyHomeBefore = 2;
             featMyHomePointsBefore = 3;
         }, 500},
        {"two home blots hit, weak board before", [] {
             myPrimeHigh = 16;
             featOppBlotsInMyHomeBefore = 2;
             featMyHomePointsBefore = 2;
         }, 180},
        {"not the best home gain", [] { maxHomePointsGained = 2; }, 180},
        {"no home gain", [] { featHomePointsGained = 0; maxHomePointsGained = 0; }, 180},
        {"entry unchanged, run low end far below", [] {
             // With entry unchanged at 75 and the low end far below, the hit is worth only 10. An
             // unchanged entry of 56 keeps 400, so hard entry overrides the cut.
             oppEnterChanceBefore = 75;
             oppEnterChance = 75;
             myPrimeLowBefore = 14;
         }, 10},
        {"entry unchanged but hard", [] {
             oppEnterChanceBefore = 56;
             oppEnterChance = 56;
             myPrimeLowBefore = 14;
         }, 400},
        {"entry unchanged, hit on his rearmost with a home run", [] {
             // With his rearmost checker on 20 and entry unchanged, the value is 10, not the 500
             // that the same point earns when the entry chance changes.
             oppEnterChanceBefore = 75;
             oppEnterChance = 75;
             oppBackBefore = 20;
         }, 10},
    };
    // Every row rebuilds the position first, so a word set by one row's lambda never leaks into
    // the next row.
    for (const Case& c : cases) {
        homeHitOnTwenty();
        c.setup();
        const HittingLocals L = runHitPoints();
        EXPECT_EQ(scoreTerm2, c.expected) << c.name;
        EXPECT_EQ(L.lastHitPoint, 20) << c.name;
    }
}

// A hit on 24 by a single checker that leaves own home blots.
static void blotHitOnAcePoint() {
    // The base value of a hit on 24 is 200 - 24 = 176. The own home blot opens the blot rules that
    // lower it.
    resetHittingWords();
    board[24] = -1;
    workBoard[24] = 1;
    workBoard[25] = -1;
    featHits = 1;
    // One own home blot is enough to open the blot rules. The row with a home point gained shows
    // that gaining a point closes them again.
    myHomeBlots = 1;
    featShots = 13;
    featHomePointsGained = 0;
    // A single trapped checker cuts the value to 1. With two trapped, the value returns to 176.
    featOppTrapped = 1;
    oppEnterChance = 75;
    myBackOutsideBefore = 12;
    myEnterChance = 100;
}

// The 50 charged for 24 belongs to the blot rules. The row with a home point gained scores 176 and
// has no charge.
TEST_F(HitValues, HitOnTheAcePointWithOwnHomeBlots) {
    const std::vector<Case> cases = {
        // Worth 1, and the hit on 24 costs 50.
        {"one trapped checker", [] {}, 1 - 50},
        {"rearmost own checker past 18", [] { myBackOutsideBefore = 19; }, 1 - 50 + 60},
        {"more trapped: base value", [] { featOppTrapped = 2; }, 176 - 50},
        {"no shot anywhere, one on the bar, low run", [] {
             // With no shot anywhere, one opponent checker on the bar and the run topping at 21,
             // the value is cut to 1. Two on the bar keep 176.
             featOppTrapped = 2;
             minShots = 0;
             myPrimeHigh = 21;
         }, 1 - 50},
        {"no shot anywhere but two on the bar", [] {
             featOppTrapped = 2;
             minShots = 0;
             myPrimeHigh = 21;
             workBoard[25] = -2;
         }, 176 - 50},
        {"his bar point and a closed board", [] {
             // A mover entry chance of 31, with his rearmost checker on the bar, cuts the value to
             // 1.
             featOppTrapped = 2;
             myEnterChance = 31;
             oppBackBefore = 25;
         }, 1 - 50},
        {"easy entry, hit above the run", [] { oppEnterChance = 89; myPrimeHigh = 22; }, 76 - 50},
        {"easy entry, hit next to the run", [] { oppEnterChance = 89; myPrimeHigh = 23; }, 1 - 50},
        {"outer point held and a safe prime elsewhere", [] {
             // Holding 18 costs a further 200 when some candidate builds the longest run with at
             // most 10 shots. At 11 shots no charge is made.
             workBoard[18] = 2;
             minShotsLongestPrime = 10;
             featOppBlotsInMyHomeBefore = 1;
         }, 1 - 200 - 50},
        {"outer point held, 23 built up", [] {
             workBoard[18] = 2;
             minShotsLongestPrime = 10;
             // A made 23 triggers the same 200 charge as an opponent home blot before the move.
             workBoard[23] = 2;
         }, 1 - 200 - 50},
        {"outer point held, no safer prime", [] {
             workBoard[18] = 2;
             minShotsLongestPrime = 11;
             featOppBlotsInMyHomeBefore = 1;
         }, 1 - 50},
        {"home point gained: none of the blot rules", [] { featHomePointsGained = 1; }, 176},
        // A deep hit under fire is worth -p and skips the rest of the blot rules.
        {"deep hit under fire", [] {
             // With 14 shots, a run low end of 18 and two home points, the value becomes -24. The
             // next row shows that a low end of 19 avoids this.
             featShots = 14;
             myPrimeLow = 18;
             featMyHomePoints = 2;
             myBackOutsideBefore = 19;
         }, -24},
        {"deep hit, run close enough", [] {
             featShots = 14;
             // A low end of 19 with the same 14 shots falls back to the usual 1 - 50.
             myPrimeLow = 19;
             featMyHomePoints = 2;
         }, 1 - 50},
    };
    for (const Case& c : cases) {
        blotHitOnAcePoint();
        c.setup();
        // Only the term matters here, so the returned locals are dropped.
        runHitPoints();
        EXPECT_EQ(scoreTerm2, c.expected) << c.name;
    }
}

// The base value is 200 - 23 = 177, with no fixed charge like the 50 on 24. The deep-hit case
// turns the value into -23, the negative of the point.
TEST_F(HitValues, HitOnTwentyThreeWithOwnHomeBlots) {
    const std::vector<Case> cases = {
        {"plain", [] {}, 177},
        {"weak board before, one on the bar, safe prime elsewhere", [] {
             // Three home points before, plus a candidate with a run at 10 shots, cost 200. Four
             // points before remove the charge.
             featMyHomePointsBefore = 3;
             minShotsLongestPrime = 10;
         }, 177 - 200},
        {"strong board before", [] {
             featMyHomePointsBefore = 4;
             minShotsLongestPrime = 10;
         }, 177},
        {"deep hit under fire", [] {
             // Moving from 14 shots to 13 shots changes the result from -23 to 1, so the shot
             // count alone decides whether the deep-hit rule applies.
             featShots = 14;
             myPrimeLow = 17;
             featMyHomePoints = 2;
             myEnterChance = 31;
             oppBackBefore = 25;
         }, -23},
        {"not deep enough: closed board and his back on the bar", [] {
             featShots = 13;
             myPrimeLow = 17;
             featMyHomePoints = 2;
             myEnterChance = 31;
             oppBackBefore = 25;
         }, 1},
    };
    for (const Case& c : cases) {
        // The common set-up is written inline here and applied before each row's changes.
        resetHittingWords();
        board[23] = -1;
        workBoard[23] = 1;
        workBoard[25] = -1;
        featHits = 1;
        myHomeBlots = 1;
        oppEnterChance = 75;
        c.setup();
        runHitPoints();
        EXPECT_EQ(scoreTerm2, c.expected) << c.name;
    }
}

// Two mover checkers on 24 after the move make the hit a held point. By default its 176 is taken
// off again, leaving 0.
TEST_F(HitValues, HitPointHeldWithTwoCheckers) {
    const std::vector<Case> cases = {
        // The hit on 24 adds nothing: its value is taken off again.
        {"ace point, easy entry, trapped checkers", [] {}, 0},
        {"ace point, rearmost checker at 12", [] { myBackBefore = 12; }, 176},
        {"ace point, hard entry", [] { oppEnterChance = 56; }, 176},
        {"ace point, hard entry but five-point run and 23 empty", [] {
             // A five-point run before the move cancels the exception that hard entry gives, so
             // the value falls back to 0.
             oppEnterChance = 56;
             myPrimeLengthBefore = 5;
         }, 0},
        {"ace point, nothing trapped, no outer point", [] { featOppTrapped = 1; }, 176},
        {"ace point, nothing trapped, outer point held", [] {
             // Holding 18 after the move takes the value back to 0, even with only one checker
             // trapped.
             featOppTrapped = 1;
             workBoard[18] = 2;
         }, 0},
    };
    for (const Case& c : cases) {
        resetHittingWords();
        board[24] = -1;
        workBoard[24] = 2;
        workBoard[25] = -1;
        featHits = 1;
        // With the rearmost checker on 5 the loop reaches 24, while the row with it on 12 changes
        // the outcome.
        myBackBefore = 5;
        oppEnterChanceBefore = 97;
        oppEnterChance = 89;
        featOppTrapped = 2;
        c.setup();
        runHitPoints();
        EXPECT_EQ(scoreTerm2, c.expected) << c.name;
    }
}

// Point 23 is held with two checkers. A first die of 2 costs 100 (177 - 100 = 77), while a first
// die of 3 keeps 177.
TEST_F(HitValues, TwentyThreeHeldWithSmallFirstDie) {
    for (int d1 : {2, 3}) {
        resetHittingWords();
        point(23, -1, 2);
        workBoard[25] = -1;
        featHits = 1;
        myBackBefore = 5;
        oppEnterChanceBefore = 97;
        oppEnterChance = 89;
        myHomeBlotsBefore = 1;
        featMyHomePoints = 1;
        // The second die stays at 6, so only the first die decides the charge.
        die1 = static_cast<word>(d1);
        die2 = 6;
        runHitPoints();
        EXPECT_EQ(scoreTerm2, d1 < 3 ? 177 - 100 : 177) << "die1 " << d1;
    }
}

// ---------------------------------------------------------------------------
// Adjustments after the hit loop
// ---------------------------------------------------------------------------

TEST_F(HitAdjustments, PenaltiesAndOpponentHomeBonuses) {
    // The hit loop is not run. Each row sets the words the adjustments read, and lastHitPoint is
    // fixed at 24.
    const std::vector<Case> cases = {
        {"nothing applies", [] {}, 0},
        {"point left behind the highest hit", [] {
             // Point 19 was made before and is empty after, which costs 50 when the highest hit is
             // 24 and the dice are 2 and 3.
             board[19] = 2;
             workBoard[19] = 0;
         }, -50},
        {"highest hit too close to 19", [] {
             board[19] = 2;
             workBoard[19] = 0;
             // With double fives the hit on 24 is five pips from 19, and the 50 is not charged.
             die1 = 5;
             die2 = 5;
         }, 0},
        {"source point still held", [] {
             board[19] = 2;
             workBoard[19] = 0;
             // Still holding 22, two pips below the hit on 24, cancels the charge.
             workBoard[22] = 2;
         }, 0},
        {"thin position", [] {
             // His rearmost checker on 23, a run of one and one home point cost 100. Moving his
             // rearmost checker to 24 removes the charge.
             oppBackBefore = 23;
             myPrimeLength = 1;
             featMyHomePoints = 1;
         }, -100},
        {"thin position, his back on 24", [] {
             oppBackBefore = 24;
             myPrimeLength = 1;
             featMyHomePoints = 1;
         }, 0},
        {"hit on his bar point with an anchor", [] {
             // His blot on 7 before, plus one own anchor, gives 700. A closed board (entry 31) or
             // the flag for a home hit by another candidate takes it to 0.
             board[7] = -1;
             featMyAnchorsBefore = 1;
         }, 700},
        {"hit on his bar point, closed board", [] {
             board[7] = -1;
             featMyAnchorsBefore = 1;
             myEnterChance = 31;
         }, 0},
        {"hit on his bar point, no anchor, run grows", [] {
             // Without an anchor, growing the run from 1 to 2 still earns the 700.
             board[7] = -1;
             myPrimeLength = 2;
             myPrimeLengthBefore = 1;
         }, 700},
        {"hit just below his run", [] {
             // His run starts at 5, and the hit on 4 lies just below it, which earns 100. Two of
             // his home blots both before and after cancel this.
             oppPrimeLow = 5;
             board[4] = -1;
             workBoard[4] = 1;
             oppBackOutsideBefore = 7;
         }, 100},
        {"hit just below his run, many blots, none trapped", [] {
             oppPrimeLow = 5;
             board[4] = -1;
             workBoard[4] = 1;
             oppBackOutsideBefore = 7;
             featOppBlotsInOppHomeBefore = 2;
             featOppBlotsInOppHome = 2;
         }, 0},
        {"two home blots of his hit, escape open", [] {
             // An escape chance of 31 keeps the 200 and 30 drops it, so the bound is between those
             // two values.
             featOppBlotsInOppHomeBefore = 2;
             myEscapeChance = 31;
         }, 200},
        {"two home blots of his hit, escape closed", [] {
             featOppBlotsInOppHomeBefore = 2;
             myEscapeChance = 30;
         }, 0},
        {"another candidate hits in his home board, this one does not", [] {
             board[7] = -1;
             featMyAnchorsBefore = 1;
             // The flag marks a home-board hit by some other candidate. With the flag set, this
             // play loses the 700 it gets without it.
             oppHomeHitFlag = 1;
         }, 0},
        {"one trapped, his escape grows with two more home blots", [] {
             // One trapped checker, his escape rising from 40 to 50, and the best home gain with
             // two home blots cost 200 plus 150 per blot: -(200 + 300) = -500. Without the home
             // gain only the 200 is charged.
             featOppTrapped = 1;
             myPrimeLowBefore = 19;
             oppEscapeChance = 50;
             oppEscapeChanceBefore = 40;
             myHomeBlots = 2;
             featHomePointsGained = 1;
             maxHomePointsGained = 1;
         }, -(200 + 150 * 2)},
        {"one trapped, no home point gained", [] {
             featOppTrapped = 1;
             myPrimeLowBefore = 19;
             oppEscapeChance = 50;
             oppEscapeChanceBefore = 40;
             myHomeBlots = 2;
         }, -200},
        {"one trapped, run not below his back", [] {
             featOppTrapped = 1;
             // A run low end of 20 before the move is not below his rearmost checker, so neither
             // charge applies.
             myPrimeLowBefore = 20;
         }, 0},
    };
    for (const Case& c : cases) {
        resetHittingWords();
        // The dice are set before the row's lambda, so a row can override them, as the
        // double-fives row does.
        die1 = 2;
        die2 = 3;
        c.setup();
        HittingLocals L;
        // Fixed at 24, as if the hit loop had ended with a hit there. Several rows depend on this
        // value.
        L.lastHitPoint = 24;
        scoreTerm2 = 0;
        hitting::adjustAfterHits(L);
        EXPECT_EQ(scoreTerm2, c.expected) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Bar bonus
// ---------------------------------------------------------------------------

static int runBarBonus(int lastHitPoint = 10) {
    HittingLocals L;
    L.lastHitPoint = static_cast<word>(lastHitPoint);
    // A non-zero seed shows that the block clears hitBonus itself before it adds any level.
    L.hitBonus = 1234;  // the block starts from 0 on its own
    scoreTerm2 = 0;
    hitting::scoreBarBonus(L);
    // The term started at 0, so after the block it must equal the bonus the block added.
    EXPECT_EQ(scoreTerm2, L.hitBonus);
    return L.hitBonus;
}

TEST_F(BarBonus, AtMostOneOnTheBarAfterTheMoveGetsNoBonus) {
    // Only one opponent checker is on the bar after the move, and no bar level applies.
    point(25, 0, -1);
    featHits = 1;
    featMyHomePoints = 2;
    oppBackBefore = 24;
    EXPECT_EQ(runBarBonus(), 0);
}

// Two opponent checkers are on the bar before the move and three after. The levels in this table
// are 1000, 2000 and 5000.
TEST_F(BarBonus, TwoOnTheBarAlreadyBeforeTheMove) {
    const std::vector<Case> cases = {
        {"home point gained, nothing trapped, no home blot", [] {
             // One home point gained with three home points and no own home blot gives 1000. One
             // own home blot takes it to 0.
             featHomePointsGained = 1;
             featMyHomePoints = 3;
         }, 1000},
        {"home point gained with a home blot", [] {
             featHomePointsGained = 1;
             featMyHomePoints = 3;
             myHomeBlots = 1;
         }, 0},
        {"strong board, home blot hit, two points gained", [] {
             featMyHomePoints = 4;
             featOppBlotsInMyHomeBefore = 1;
             myPrimeHighBefore = 21;
             featHomePointsGained = 2;
             myHomeBlots = 1;
         }, 1000},
        {"strong board, home blot hit, spares balance out", [] {
             // With no home blot and the best home gain (2 of 2), the level rises to 2000. The
             // spare change of -2 does not cancel it.
             featMyHomePoints = 4;
             featOppBlotsInMyHomeBefore = 1;
             myPrimeHighBefore = 21;
             featHomePointsGained = 2;
             featHomeSpareChange = -2;
             maxHomePointsGained = 2;
         }, 2000},
        {"strong board, run too high", [] {
             featMyHomePoints = 4;
             featOppBlotsInMyHomeBefore = 1;
             // A run top of 22 before the move cancels a level that 21 keeps.
             myPrimeHighBefore = 22;
             featHomePointsGained = 2;
             myHomeBlots = 1;
         }, 0},
        {"strong board, release behind his five-point run", [] {
             featMyHomePoints = 4;
             featOppBlotsInMyHomeBefore = 1;
             myPrimeHighBefore = 21;
             featHomePointsGained = 2;
             // Two own checkers trapped before behind his five-point run, with release at 11
             // shots, give 5000. The next row shows that a release at 10 shots cancels it.
             featMyTrappedBefore = 2;
             oppPrimeLength = 5;
             minShotsReleasing = 11;
         }, 5000},
        {"release, but a safer release exists", [] {
             featMyHomePoints = 4;
             featMyTrappedBefore = 2;
             oppPrimeLength = 5;
             minShotsReleasing = 10;
         }, 0},
    };
    for (const Case& c : cases) {
        resetHittingWords();
        point(25, -2, -3);
        featHits = 1;
        // These would open the levels of a fresh second checker on the bar.
        exposureVerdict = 1;
        point(19, 2, 2);
        c.setup();
        // runBarBonus clears the term and the bonus, so each row is independent of the previous
        // one.
        EXPECT_EQ(runBarBonus(), c.expected) << c.name;
    }
}

TEST_F(BarBonus, SecondCheckerOnTheBar) {
    // One opponent checker on the bar before and two after make a fresh second checker on the bar.
    point(25, -1, -2);
    featHits = 1;
    featShots = 5;
    featMyHomePoints = 2;
    oppBackBefore = 24;
    EXPECT_EQ(runBarBonus(), 200);
    // Calling again with his rearmost checker on the bar shows that this alone drops the 200.
    oppBackBefore = 25;
    EXPECT_EQ(runBarBonus(), 0);
}

// Two hits, and no candidate with more, give 3000. His run from 3 to 7 is five points long.
TEST_F(BarBonus, LevelsHalvedAndCancelled) {
    // A double hit with a safe rearmost checker: 3000, halved when his five-point
    // run faces trapped checkers that some candidate releases.
    const std::vector<Case> cases = {
        {"double hit level", [] {}, 3000},
        {"halved", [] { oppPrimeLength = 5; maxTrappedReleased = 2; }, 1500},
        {"one released checker: kept", [] { oppPrimeLength = 5; maxTrappedReleased = 1; }, 3000},
    };
    for (const Case& c : cases) {
        resetHittingWords();
        point(25, -1, -3);
        featHits = 2;
        maxHits = 2;
        featShots = 5;
        oppPrimeLow = 3;
        oppPrimeHigh = 7;
        // minShots above featShots means some other candidate is safer. The double-hit level of
        // 3000 is still reached.
        minShots = 11;
        c.setup();
        HittingLocals L;
        L.lastHitPoint = 10;
        // Only the levels block runs, without the frame or the bar wrapper around it.
        hitting::barBonusLevels(L);
        EXPECT_EQ(L.hitBonus, c.expected) << c.name;
    }
}

// His trapped count goes from 3 to 5 and earns 3000. Safer or better plays by other candidates cut
// it to 1500 or cancel it.
TEST_F(BarBonus, TrappingTwoMoreCheckers) {
    const std::vector<Case> cases = {
        {"two more trapped", [] {}, 3000},
        {"another candidate makes the longer run", [] {
             myPrimeHigh = 20;
             maxRaisedPrimeHigh = 22;
             maxRaisedPrimeLength = 3;
             myPrimeLengthBefore = 2;
             minShotsLongestPrime = 10;
             featMyHomePointsBefore = 2;
         }, 0},
        {"the longer run is not safe", [] {
             myPrimeHigh = 20;
             maxRaisedPrimeHigh = 22;
             maxRaisedPrimeLength = 3;
             myPrimeLengthBefore = 2;
             // The longer run by another candidate cancels the level only when it is reached with
             // at most 10 shots. At 11 shots the 3000 stays.
             minShotsLongestPrime = 11;
             featMyHomePointsBefore = 2;
         }, 3000},
        {"run already on 24", [] { myPrimeHighBefore = 24; }, 0},
        {"own home blot, worse home gain, run broken", [] {
             // An own home blot, with a single-hit play at 10 shots and the run broken from 3 to
             // 1, cancels the level. Keeping the run at 3 and hitting twice in the outfield halves
             // it to 1500 instead.
             myHomeBlots = 1;
             minShotsHitOne = 10;
             myPrimeLengthBefore = 3;
             myPrimeLength = 1;
         }, 0},
        {"own home blot, worse home gain, several outfield hits", [] {
             myHomeBlots = 1;
             minShotsHitOne = 10;
             myPrimeLengthBefore = 3;
             myPrimeLength = 3;
             maxHitsOutsideHome = 2;
             myHomeBlotsBefore = 1;
         }, 1500},
        {"own home blot, outfield point broken, hit on the raised top", [] {
             myHomeBlots = 1;
             minShotsHitOne = 10;
             maxHomePointsGained = 0;
             featOutfieldPointsGained = -1;
             maxRaisedPrimeHigh = 21;
         }, 0},
    };
    for (const Case& c : cases) {
        resetHittingWords();
        point(25, -1, -2);
        featHits = 1;
        featShots = 20;
        myPrimeHighBefore = 20;
        featOppTrappedBefore = 3;
        featOppTrapped = 5;
        featHomePointsGained = 0;
        maxHomePointsGained = 1;  // another candidate gains a home point
        c.setup();
        HittingLocals L;
        // The hit is on 21, one above the run top of 20 before the move.
        L.lastHitPoint = 21;
        hitting::barBonusLevels(L);
        EXPECT_EQ(L.hitBonus, c.expected) << c.name;
    }
}

// A hit in the mover's home board with many shots left, on 24.
static void manyShotsHomeHit() {
    resetHittingWords();
    // One opponent checker is on the bar before and two after. His home-board blot is hit, leaving
    // 12 shots.
    board[25] = -1;
    workBoard[25] = -2;
    featHits = 1;
    featOppBlotsInMyHomeBefore = 1;
    featOppBlotsInMyHome = 0;
    featShots = 12;
    myPrimeHighBefore = 22;  // point 23 empty before the move
    featMyHomePoints = 3;
    maxMyBack = 9;
}

// The block scales whatever level it finds, so the helper seeds hitBonus with a level and returns
// the result.
static int runHomeBoardHits(int level, int lastHitPoint = 24) {
    HittingLocals L;
    L.lastHitPoint = static_cast<word>(lastHitPoint);
    L.hitBonus = static_cast<word>(level);
    hitting::barBonusHomeBoardHits(L);
    return L.hitBonus;
}

// Starting from 2000: a tenth gives 200, and halving gives 1000, which is then scaled to 660. A
// factor of 0.8 gives 1600. With only 10 shots, or with more checkers trapped, the level is left
// as it is.
TEST_F(BarBonus, HomeBoardHitScalings) {
    const std::vector<Case> cases = {
        {"a tenth when a single safe hit exists", [] { minShotsHitOne = 8; }, 200},
        {"halved for far back checkers, then two thirds", [] {
             minShotsHitOne = 12;
             maxHitsOutsideHome = 1;
             maxMyBack = 12;
         }, 660},
        {"... and cancelled when a safe trapping play exists", [] {
             minShotsHitOne = 12;
             maxHitsOutsideHome = 1;
             maxMyBack = 12;
             // A trapping play at 19 shots is safe enough to cancel the scaled 660 entirely.
             minShotsTrapping = 19;
         }, 0},
        {"0.8 with stripped back checkers on a weak board", [] {
             minShotsHitOne = 12;
             featMyHomePoints = 2;
             myPrimeLength = 1;
             featMyBlotsInOppHome = 1;
             maxMyAnchors = 2;
         }, 1600},
        {"a few shots only", [] { minShotsHitOne = 8; featShots = 10; }, 2000},
        {"more trapped than before", [] { minShotsHitOne = 8; featOppTrapped = 1; }, 2000},
    };
    for (const Case& c : cases) {
        manyShotsHomeHit();
        c.setup();
        EXPECT_EQ(runHomeBoardHits(2000), c.expected) << c.name;
    }
}

// Ties round to even: 2005/10 = 200.5 gives 200, 2015/10 = 201.5 gives 202, 5/2 = 2.5 gives 2, and
// 7/2 = 3.5 gives 4.
TEST_F(BarBonus, HomeBoardHitScalingsRoundHalfToEven) {
    struct Tie {
        int level;
        bool tenth;  // otherwise halved
        int expected;
    };
    for (const Tie& t : std::vector<Tie>{{2005, true, 200}, {2015, true, 202}, {5, false, 2}, {7, false, 4}}) {
        manyShotsHomeHit();
        if (t.tenth) {
            minShotsHitOne = 8;
        } else {
            minShotsHitOne = 12;
            // A single-hit play at 12 shots, with far-back checkers at 12, selects halving instead
            // of the tenth.
            maxMyBack = 12;
        }
        EXPECT_EQ(runHomeBoardHits(t.level), t.expected) << t.level;
    }
}

// With 24 held by two checkers after a hit there, dice 2 and 4 cancel the level, while double twos
// keep 2000.
TEST_F(BarBonus, HitOnTheAcePointHeldWithTwoCheckers) {
    for (int d2 : {4, 2}) {
        resetHittingWords();
        point(25, -1, -2);
        point(24, -1, 2);
        featHits = 1;
        featOppBlotsInMyHomeBefore = 1;
        featMyBackPastPrime = 10;
        featMyHomePoints = 3;
        myPrimeLowBefore = 19;
        die1 = 2;
        die2 = static_cast<word>(d2);
        EXPECT_EQ(runHomeBoardHits(2000), d2 > 2 ? 0 : 2000) << "die2 " << d2;
    }
}

TEST_F(BarBonus, VetoOfTheWholeTermInsideTheBlock) {
    // A weak board, no safe run and nothing trapped: the term becomes -999.
    manyShotsHomeHit();
    // A weak board and no safe run make the block write -999 straight into the term, replacing
    // 300, and leave the bonus at 0.
    minShots = 10;
    minShotsHitOne = 36;
    featMyHomePoints = 2;
    myPrimeLength = 2;
    scoreTerm2 = 300;
    EXPECT_EQ(runHomeBoardHits(2000), 0);
    EXPECT_EQ(scoreTerm2, -999);

    // Few cover rolls for the blots left after a hit on 24.
    for (int cover : {5, 8}) {
        manyShotsHomeHit();
        minShots = 10;
        minShotsHitOne = 10;
        myEscapeChance = 40;
        featCoverRolls = static_cast<word>(cover);
        scoreTerm2 = 300;
        EXPECT_EQ(runHomeBoardHits(2000), 0) << cover;
        EXPECT_EQ(scoreTerm2, cover < 6 ? -999 : 300) << cover;
    }
}

TEST_F(BarBonus, VetoedTermStillGetsALaterLevel) {
    manyShotsHomeHit();
    // Three opponent checkers are on the bar after the move, which is what the later closing level
    // needs.
    workBoard[25] = -3;
    minShots = 10;
    minShotsHitOne = 36;
    featMyHomePoints = 2;
    myPrimeLength = 2;
    // A closing level follows.
    point(19, 2, 2);
    exposureVerdict = 1;
    oppBackBefore = 24;
    HittingLocals L;
    L.lastHitPoint = 24;
    scoreTerm2 = 300;
    // The whole bar wrapper runs here. The veto sets -999, and a later block still sets 3000, so
    // the term ends at -999 + 3000 = 2001.
    hitting::scoreBarBonus(L);
    EXPECT_EQ(L.hitBonus, 3000);
    EXPECT_EQ(scoreTerm2, -999 + 3000);
}

TEST_F(BarBonus, NoHomeGainWithTheRunShortened) {
    struct Quarter {
        int level;
        int expected;
    };
    // The level is cut to a quarter with ties to even: 2000 gives 500, 2002/4 = 500.5 gives 500,
    // and 2006/4 = 501.5 gives 502.
    for (const Quarter& q : std::vector<Quarter>{{2000, 500}, {2002, 500}, {2006, 502}}) {
        resetHittingWords();
        myPrimeLowBefore = 18;
        myPrimeLengthBefore = 5;
        // The run shortens from 5 to 3 with the low end kept at 18. Together with the other words,
        // this selects the quarter.
        myPrimeLength = 3;
        myPrimeLow = 18;
        maxHitsOutsideHome = 1;
        myEnterChance = 75;
        myHomeBlots = 1;
        oppBackBefore = 24;
        featMyHomePoints = 4;
        HittingLocals L;
        L.hitBonus = static_cast<word>(q.level);
        hitting::barBonusNoHomeGain(L);
        EXPECT_EQ(L.hitBonus, q.expected) << q.level;
        // His back on the bar with an own home blot: cancelled.
        oppBackBefore = 25;
        L.hitBonus = static_cast<word>(q.level);
        hitting::barBonusNoHomeGain(L);
        EXPECT_EQ(L.hitBonus, 0) << q.level;
    }
}

TEST_F(BarBonus, NoHomeGainWithTheRunInTheHomeBoard) {
    // With the run low end moving from 19 to 20 and another candidate gaining a home point, the
    // level is cancelled. A low end of 20 both before and after keeps 2000.
    for (int lowBefore : {19, 20}) {
        resetHittingWords();
        myPrimeLowBefore = static_cast<word>(lowBefore);
        myPrimeLow = 20;
        maxHomePointsGained = 1;
        HittingLocals L;
        L.hitBonus = 2000;
        hitting::barBonusNoHomeGain(L);
        EXPECT_EQ(L.hitBonus, lowBefore < 20 ? 0 : 2000) << lowBefore;
    }
}

// Four home points, three opponent checkers on the bar after, and his rearmost checker on the bar
// before. Each row either keeps 2000 or cancels it.
TEST_F(BarBonus, OpponentBackOnHisBar) {
    const std::vector<Case> cases = {
        {"nothing applies", [] {}, 2000},
        {"two own home blots", [] { myHomeBlots = 2; }, 0},
        {"two own home blots, his back not on the bar", [] { myHomeBlots = 2; oppBackBefore = 24; }, 2000},
        {"two on the bar after a hit on 24, no anchor of his", [] {
             // Two on the bar after a hit on 24, with a double hit available elsewhere, cancel the
             // level. Three on the bar keep it.
             workBoard[25] = -2;
             maxHits = 2;
         }, 0},
        {"three on the bar after a hit on 24", [] {
             workBoard[25] = -3;
             maxHits = 2;
         }, 2000},
        {"another candidate raises the run, blot above the run before", [] {
             // Another candidate raises the run to 21, and an own blot stood on 21 before. One
             // trapped own checker cancels the level, while two keep it.
             myPrimeHigh = 20;
             maxRaisedPrimeHigh = 21;
             myPrimeHighBefore = 20;
             board[21] = 1;
             maxHitsOutsideHome = 1;
             featMyTrappedBefore = 1;
             myPrimeLengthBefore = 2;
         }, 0},
        {"... with two own checkers trapped", [] {
             myPrimeHigh = 20;
             maxRaisedPrimeHigh = 21;
             myPrimeHighBefore = 20;
             board[21] = 1;
             maxHitsOutsideHome = 1;
             featMyTrappedBefore = 2;
             myPrimeLengthBefore = 2;
         }, 2000},
    };
    for (const Case& c : cases) {
        resetHittingWords();
        point(25, -1, -3);
        featMyHomePoints = 4;
        oppBackBefore = 25;
        c.setup();
        HittingLocals L;
        L.lastHitPoint = 24;
        L.hitBonus = 2000;
        hitting::barBonusOppBackOnBar(L);
        EXPECT_EQ(L.hitBonus, c.expected) << c.name;
    }
}

// Three opponent checkers on the bar, two home points gained with two of his home
// blots hit, the run raised by three points, no own home blot.
static void closingLevelPosition() {
    resetHittingWords();
    board[25] = -1;
    workBoard[25] = -3;
    board[19] = 2;
    workBoard[19] = 2;
    featHits = 2;
    maxHits = 2;
    maxHitsOutsideHome = 0;
    myHomeBlots = 0;
    exposureVerdict = 1;
    featHomePointsGained = 2;
    maxHomePointsGained = 2;
    featOppBlotsInMyHomeBefore = 2;
    featOppBlotsInMyHome = 0;
    myPrimeHighBefore = 20;
    myPrimeLowBefore = 19;
    myPrimeHigh = 23;
    myPrimeLow = 19;
    myPrimeLengthBefore = 2;
    myPrimeLength = 5;
    featMyHomePoints = 5;
    oppBackBefore = 25;
    featShots = 0;
}

// runBarBonus(22) puts the last hit on 22, below 23, which the more-trapped rows depend on. The
// 11000 row is 4000 + 3500 for each of the 2 trapped.
TEST_F(BarBonus, ClosingLevels) {
    const std::vector<Case> cases = {
        {"two points, two home blots hit, run raised by three", [] {}, 9000},
        {"run raised by two", [] { myPrimeHigh = 22; }, 7000},
        {"one home blot hit", [] { featOppBlotsInMyHomeBefore = 1; myPrimeHigh = 22; }, 5000},
        {"more trapped, hit below 23", [] { featOppTrapped = 2; }, 4000 + 3500 * 2},
        {"more trapped, three trapped before", [] { featOppTrapped = 5; featOppTrappedBefore = 3; }, 4000},
        {"more trapped, his checker on 24", [] { featOppTrapped = 2; board[24] = -1; }, 9000},
    };
    for (const Case& c : cases) {
        closingLevelPosition();
        c.setup();
        EXPECT_EQ(runBarBonus(22), c.expected) << c.name;
    }
}

TEST_F(BarBonus, ClosingLevelsNeedThemAll) {
    const std::vector<Case> cases = {
        {"all of them", [] {}, 9000},
        {"no judgement, run below 24 and not the highest", [] { exposureVerdict = 0; }, 0},
        {"no judgement, the highest raised run", [] { exposureVerdict = 0; maxRaisedPrimeHigh = 23; }, 9000},
        {"no judgement, the highest raised run in the home board", [] {
             exposureVerdict = 0;
             maxRaisedPrimeHigh = 23;
             myPrimeLow = 20;
         }, 0},
        {"19 not made before", [] { board[19] = 1; }, 0},
        {"two outfield hits elsewhere", [] { maxHitsOutsideHome = 2; }, 0},
        {"two on the bar, no home blot, run not longer", [] {
             // With two on the bar and no home blot, the level needs the run to grow. Keeping it
             // at length 2 cancels it.
             workBoard[25] = -2;
             myPrimeLength = 2;
         }, 0},
        {"two on the bar, run longer", [] { workBoard[25] = -2; }, 9000},
        {"his back on the bar, no home gain, run on 24", [] {
             featHomePointsGained = 0;
             myPrimeHigh = 24;
         }, 0},
    };
    for (const Case& c : cases) {
        closingLevelPosition();
        c.setup();
        HittingLocals L;
        L.lastHitPoint = 22;
        hitting::barBonusClosingLevels(L);
        EXPECT_EQ(L.hitBonus, c.expected) << c.name;
    }
}

TEST_F(BarBonus, ClosingLevelsOnTheAcePoint) {
    // The lambda in one row captures this variable by reference, so the loop resets it before each
    // row's set-up.
    int lastHit = 24;
    const std::vector<Case> cases = {
        {"level 3000", [] { featHomePointsGained = 0; myPrimeHigh = 24; }, 3000},
        {"safe trapping play exists, ace point stacked", [] {
             featHomePointsGained = 0;
             myPrimeHigh = 24;
             minShotsTrapping = 10;
             workBoard[24] = 2;
         }, 1000},
        {"safe trapping play exists, few cover rolls", [] {
             featHomePointsGained = 0;
             myPrimeHigh = 24;
             minShotsTrapping = 10;
             featCoverRolls = 10;
         }, 1000},
        {"safe trapping play exists, weak board, his back in play", [] {
             featHomePointsGained = 0;
             myPrimeHigh = 24;
             minShotsTrapping = 10;
             workBoard[24] = 2;
             featMyHomePoints = 3;
         }, 50},
        {"safe trapping play exists, hit below 24", [&] {
             lastHit = 23;
             featHomePointsGained = 0;
             myPrimeHigh = 24;
             minShotsTrapping = 10;
             workBoard[24] = 2;
             featMyHomePoints = 3;
         }, 3000},
        {"run below 19", [] { featHomePointsGained = 0; myPrimeHigh = 18; exposureVerdict = 1; }, 0},
    };
    for (const Case& c : cases) {
        closingLevelPosition();
        // His rearmost checker on 24 instead of the bar, with 20 cover rolls, makes 3000 the
        // starting level.
        oppBackBefore = 24;
        featCoverRolls = 20;
        lastHit = 24;
        c.setup();
        HittingLocals L;
        L.lastHitPoint = static_cast<word>(lastHit);
        hitting::barBonusClosingLevels(L);
        EXPECT_EQ(L.hitBonus, c.expected) << c.name;
    }
}

// Each row also seeds a starting level. The block fills in a level only when it finds 0, and a
// seeded 1000 is left untouched.
TEST_F(BarBonus, BackCheckersAtHisRun) {
    struct Back {
        std::string name;
        int level;
        std::function<void()> setup;
        int expected;
    };
    // With his run from 6 to 10, five of his checkers behind it, and an escape chance of 3 before
    // the move, the block gives 2000. An escape chance of 7 before the move gives 0.
    const std::vector<Back> cases = {
        {"no level, no escape before", 0, [] {}, 2000},
        {"a level already set: never", 1000, [] {}, 1000},
        {"escape chance before 7", 0, [] { myEscapeChanceBefore = 7; }, 0},
        {"five-point run, level 0", 0, [] { myEscapeChanceBefore = 50; oppPrimeLength = 5; }, 2000},
        {"five-point run, safe release impossible", 500, [] {
             // Against a five-point run, a seeded 500 becomes 3000 when no safe release exists,
             // and 5000 when a home point is made with a non-double or a checker is released.
             myEscapeChanceBefore = 50;
             oppPrimeLength = 5;
             oppBackBefore = 23;
             myEscapeChance = 11;
             minShotsTrapping = 12;
         }, 3000},
        {"five-point run, home point made with a non-double", 500, [] {
             myEscapeChanceBefore = 50;
             oppPrimeLength = 5;
             featMyHomePoints = 3;
             featMyHomePointsBefore = 2;
             die1 = 2;
             die2 = 5;
         }, 5000},
        {"five-point run, a checker released past it", 500, [] {
             myEscapeChanceBefore = 50;
             oppPrimeLength = 5;
             maxMyBack = 4;
             featMyTrappedBefore = 2;
             featMyTrapped = 1;
         }, 5000},
        {"two own home blots", 0, [] { myHomeBlots = 2; }, 0},
    };
    for (const Back& c : cases) {
        resetHittingWords();
        featMyBack = 5;
        oppPrimeLow = 6;
        oppPrimeHigh = 10;
        myEscapeChanceBefore = 3;
        myBackOutsideBefore = 13;
        featMyCheckersOutsideHomeBefore = 3;
        featMyTrappedBefore = 1;
        featMyTrapped = 1;
        c.setup();
        HittingLocals L;
        L.lastHitPoint = 10;
        L.hitBonus = static_cast<word>(c.level);
        hitting::barBonusClosingLevels(L);
        EXPECT_EQ(L.hitBonus, c.expected) << c.name;
    }
}

TEST_F(BarBonus, EscapeBlockedWithReleasingPlaysCancels) {
    // With an escape chance of 10, a candidate releasing a trapped checker, and five home points
    // before the move, the level is cancelled. Four points before keep 2000.
    myEscapeChance = 10;
    oppPrimeHigh = 8;
    featMyBack = 2;
    maxTrappedReleased = 1;
    featMyHomePointsBefore = 5;
    HittingLocals L;
    L.hitBonus = 2000;
    hitting::barBonusClosingLevels(L);
    EXPECT_EQ(L.hitBonus, 0);
    // The locals are reused, but hitBonus is seeded again, so only the home point count differs
    // between the two runs.
    resetHittingWords();
    myEscapeChance = 10;
    oppPrimeHigh = 8;
    featMyBack = 2;
    maxTrappedReleased = 1;
    featMyHomePointsBefore = 4;
    L.hitBonus = 2000;
    hitting::barBonusClosingLevels(L);
    EXPECT_EQ(L.hitBonus, 2000);
}

// ---------------------------------------------------------------------------
// The point six below his rearmost checker
// ---------------------------------------------------------------------------

TEST_F(HittingFrame, PointSixBelowHisBackOffTheBoardReadsEmpty) {
    // Board points 0 and 4 are marked so that the read can be traced. His rearmost checker on 10
    // reads point 4, and on 6 reads point 0.
    board[0] = 2;
    board[4] = 3;
    oppBackBefore = 10;
    EXPECT_EQ(hitting::boardSixBelowOppBack(), 3);
    oppBackBefore = 6;
    EXPECT_EQ(hitting::boardSixBelowOppBack(), 2);
    // Rearmost checker positions below 6 give an index below 0, and the read returns 0 as for an
    // empty point.
    for (int back : {5, 1, 0}) {
        oppBackBefore = static_cast<word>(back);
        EXPECT_EQ(hitting::boardSixBelowOppBack(), 0) << back;
    }
}

}  // namespace
