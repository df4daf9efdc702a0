// The structure term's point value: the branch for a turn in which no candidate keeps
// its point value, the five-home-point rules, the family for a best value of 0, the
// best value family and the outfield window.
#include <gtest/gtest.h>

#include <vector>

#include "engine/terms/structure.h"
#include "engine/terms/terms.h"
#include "tests/engine/fixture.h"

namespace corvell::fx {
namespace {

using structure::StructureLocals;

// A clean engine with a quiet start for the point-value blocks: all fifteen checkers
// on the board, no run at the start (its words at 24), the opponent's rearmost
// checker on his bar at the start, the turn's best point value and home gain 0, and
// the term at 0. Tests then set the few words a rule looks at.
class PointValueTest : public TermTest {
protected:
    void SetUp() override {
        TermTest::SetUp();
        myCheckers = 15;
        myPrimeHighBefore = 24;
        myPrimeLowBefore = 24;
        oppBackBefore = 25;
        myEscapeChance = 100;
        maxHomePointsGained = 0;
        maxPointValueGain = 0;
        scoreTerm5 = 0;
    }

    StructureLocals L;
};

// ---------------------------------------------------------------------------
// No candidate keeps its point value
// ---------------------------------------------------------------------------

// The weights of the recomputed point value: each point from the lowest weighed up
// to 24 is added when made after the candidate and subtracted otherwise. Every case
// makes one point at a time (and none), so the value shows each weight.
struct WeightCase {
    const char* name;
    int oppBack;
    int maxHomeGain;
    int oppAnchors;
    int outsideBefore;
    int low;
    std::vector<int> weights;  // for the points low..24
};

TEST_F(PointValueTest, RecomputedWeightsFollowTheOpponentsRearmostChecker) {
    const std::vector<WeightCase> cases = {
        // Opponent on 21: points 15..21 weigh 35 - p, points above him 25 - p.
        {"opponent on 21", 21, 1, 0, 5, 15, {20, 19, 18, 17, 16, 15, 14, 3, 2, 1}},
        // Opponent on his bar: point 18 weighs 1, points 19..24 weigh 16 down to 11.
        {"opponent on the bar", 25, 1, 0, 5, 18, {1, 16, 15, 14, 13, 12, 11}},
        // No home gain this turn and an opponent anchor: w = p, 16 on the ace point.
        {"no home gain, opponent anchor", 25, 0, 1, 5, 18, {1, 19, 20, 21, 22, 23, 16}},
        // One checker outside at the start: every point weighs 1.
        {"one checker outside", 21, 1, 0, 1, 15, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const WeightCase& c : cases) {
        int total = 0;
        for (int w : c.weights) total += w;
        for (int made = c.low - 1; made <= 24; ++made) {
            ResetEngine();
            SetUp();
            maxPointValueGain = -5;
            featOppBack = static_cast<word>(c.oppBack);
            maxHomePointsGained = static_cast<word>(c.maxHomeGain);
            featHomePointsGained = static_cast<word>(c.maxHomeGain);
            featOppAnchors = static_cast<word>(c.oppAnchors);
            featMyCheckersOutsideHomeBefore = static_cast<word>(c.outsideBefore);
            featHomeSpareChange = 1;  // keeps the +2 for a kept run away
            if (made >= c.low) workBoard[made] = 2;

            structure::scorePointValueWithoutGain(L);

            const int expected = made >= c.low ? -total + 2 * c.weights[made - c.low] : -total;
            EXPECT_EQ(featPointValueGain, expected) << c.name << ", point made: " << made;
            EXPECT_EQ(L.pointValueDiscount, -1) << c.name;
        }
    }
}

// Shots and the rearmost checker adjust the recomputed value; the penalty for many
// shots goes to the term when the turn has a checker that left the opponent's home.
TEST_F(PointValueTest, RecomputedValueAdjustments) {
    maxPointValueGain = -5;
    featOppBack = 25;
    featHomePointsGained = 0;
    featHomeSpareChange = 1;
    featMyBack = 7;   // past the opponent's home board: + (36 - shots)
    featShots = 20;   // more than 19 shots: -10, and -2000 on the term ...
    maxMyBack = 18;   // ... when some candidate brings its rearmost checker past 17
    structure::scorePointValueWithoutGain(L);
    // All of 18..24 unmade (-82), +16, -10.
    EXPECT_EQ(featPointValueGain, -82 + 16 - 10);
    EXPECT_EQ(scoreTerm5, -2000);
}

// A home gain below the turn's best, not excused by an outfield point with the run
// kept: -500 on the term and 3 per home blot on the value.
TEST_F(PointValueTest, HomeGainBelowTheBestIsCharged) {
    maxPointValueGain = -5;
    featOppBack = 10;  // below 18: the points 18..24 are weighed
    maxHomePointsGained = 1;
    featHomePointsGained = 0;
    featHomeSpareChange = 1;
    myHomeBlots = 2;
    myPrimeLowBefore = 19;  // keeps the home-blot charge of a start run above 19 away
    workBoard[19] = 1;
    workBoard[20] = 1;
    structure::scorePointValueWithoutGain(L);
    // 18 weighs 1 (opponent below 18), 19..24 weigh 16..11; nothing made: -82, then
    // +3 per home blot.
    EXPECT_EQ(featPointValueGain, -82 + 6);
    EXPECT_EQ(scoreTerm5, -500);
}

// The frame takes the branch when no candidate keeps its point value: the
// five-home-point rules do not run (rule that would set the value to the best) and
// the discount is -1.
TEST_F(PointValueTest, NoGainBranchSkipsTheFamilies) {
    maxPointValueGain = -5;
    featPointValueGain = -9;
    featOppBack = 25;
    featHomeSpareChange = 1;
    featMyHomePoints = 5;
    maxPrimeLength = 5;
    myPrimeLength = 5;
    myHomeBlotsBefore = 2;  // the five-home-point rules would set gain := max here
    L.pointValueDiscount = 40;
    structure::scorePointValueFamilies(L);
    EXPECT_EQ(L.pointValueDiscount, -1);
    // Recomputed: all of 18..24 unmade.
    EXPECT_EQ(featPointValueGain, -82);
}

// ---------------------------------------------------------------------------
// Five home points
// ---------------------------------------------------------------------------

// The last rule of the list, on every path: a five-point run that covered two home
// blots counts with the best value.
TEST_F(PointValueTest, FiveHomePointsLastRuleSetsTheBestValue) {
    featMyHomePoints = 5;
    featMyHomePointsBefore = 5;
    featOppBack = 20;
    myPrimeLength = 5;
    myPrimeLow = 19;
    myPrimeHigh = 23;
    myHomeBlotsBefore = 2;
    featPointValueGain = 3;
    maxPointValueGain = 12;
    structure::applyFiveHomePointRules(L);
    EXPECT_EQ(featPointValueGain, 12);
    EXPECT_EQ(scoreTerm5, 0);

    // One blot fewer covered: the value stays.
    ResetEngine();
    SetUp();
    featMyHomePoints = 5;
    featMyHomePointsBefore = 5;
    featOppBack = 20;
    myPrimeLength = 5;
    myPrimeLow = 19;
    myPrimeHigh = 23;
    myHomeBlotsBefore = 1;
    featPointValueGain = 3;
    maxPointValueGain = 12;
    structure::applyFiveHomePointRules(L);
    EXPECT_EQ(featPointValueGain, 3);
}

// No opponent checker on the bar, fewer than five home points at the start: the run
// raised to 24 earns 100 + 100 + 200 and, with the rearmost checker at or above the
// old run's foot, the value is set to 0.
TEST_F(PointValueTest, FiveHomePointsWithoutBarRaisedRun) {
    featMyHomePoints = 5;
    featMyHomePointsBefore = 3;
    featOppBack = 20;
    myPrimeHigh = 24;
    myPrimeLow = 20;
    myPrimeLength = 5;
    myPrimeHighBefore = 22;
    myPrimeLowBefore = 19;
    featMyBack = 20;
    featPointValueGain = 7;
    maxPointValueGain = 12;
    structure::applyFiveHomePointRules(L);
    EXPECT_EQ(featPointValueGain, 0);
    EXPECT_EQ(scoreTerm5, 400);
}

// One opponent checker on the bar after a hit in the home board: the run kept in
// place gains 50 per point and counts with the best value; without the hit (and with
// a blot or trapped checker at the start) the value stays.
TEST_F(PointValueTest, FiveHomePointsHomeHitSetsTheBestValue) {
    for (int hit = 0; hit <= 1; ++hit) {
        ResetEngine();
        SetUp();
        workBoard[25] = -1;
        featOppBack = 25;
        featMyHomePoints = 5;
        featMyHomePointsBefore = 4;
        myPrimeLength = 5;
        myPrimeLengthBefore = 5;
        myPrimeLow = 19;
        myPrimeHigh = 23;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 23;
        oppBackBefore = 22;
        featOppTrapped = 1;
        featOppTrappedBefore = 1;
        featHomePointsGained = 1;
        featOppBlotsInMyHomeBefore = hit;
        featOppBlotsInMyHome = 0;
        featPointValueGain = 3;
        maxPointValueGain = 12;
        structure::applyFiveHomePointRules(L);
        if (hit == 1) {
            EXPECT_EQ(featPointValueGain, 12);
            // 50 x run length, and 50 for the home-board hit with a home point gained.
            EXPECT_EQ(scoreTerm5, 250 + 50);
        } else {
            EXPECT_EQ(featPointValueGain, 3);
            EXPECT_EQ(scoreTerm5, 0);
        }
    }
}

// Home blots covered with a short best run and an opponent blot above the start run,
// or a start run on 20 or higher: +100 with the run topping at 23, +400, +100 for an
// escape chance not raised, +100 for the start blots. Either arm alone is enough.
TEST_F(PointValueTest, FiveHomePointsCoveredBlotsOrHighStartRun) {
    struct Case {
        const char* name;
        int maxPrime;
        int primeLowBefore;
        int expected;
    };
    for (const Case c : {Case{"blots covered, short best run", 4, 19, 700},
                         Case{"best run of five, start run from 19", 5, 19, 0},
                         Case{"best run of five, start run from 20", 5, 20, 700}}) {
        ResetEngine();
        SetUp();
        workBoard[25] = -1;
        board[24] = -1;  // the point above the start run held an opponent blot
        featOppBack = 25;
        featMyHomePoints = 5;
        featMyHomePointsBefore = 4;
        myPrimeLength = 5;
        myPrimeLengthBefore = 5;
        myPrimeLow = 19;
        myPrimeHigh = 23;
        myPrimeLowBefore = static_cast<word>(c.primeLowBefore);
        myPrimeHighBefore = 23;
        maxPrimeLength = static_cast<word>(c.maxPrime);
        oppBackBefore = 22;
        featOppTrapped = 1;
        featOppTrappedBefore = 1;
        myHomeBlotsBefore = 1;
        myHomeBlots = 0;
        featPointValueGain = 3;
        maxPointValueGain = 12;
        structure::applyFiveHomePointRules(L);
        EXPECT_EQ(scoreTerm5, c.expected) << c.name;
        EXPECT_EQ(featPointValueGain, 3) << c.name;
    }
}

// Two on the bar with five home points before and a run to 24: the blitz bonuses,
// the value set to the best and then back to 0 because an outfield blot was used.
TEST_F(PointValueTest, FiveHomePointsTwoOnTheBar) {
    workBoard[25] = -2;
    board[19] = 2;
    featOppBack = 25;
    featMyHomePoints = 5;
    featMyHomePointsBefore = 5;
    myPrimeLength = 5;
    myPrimeLow = 20;
    myPrimeHigh = 24;
    myPrimeLengthBefore = 4;
    myPrimeHighBefore = 23;
    myPrimeLowBefore = 20;
    myEscapeChance = 50;
    featMyBack = 14;
    myBackBefore = 12;
    featCoverRolls = 5;
    featMyBlotsInMyOuter = 1;
    featMyBlotsInMyOuterBefore = 2;
    featPointValueGain = 7;
    maxPointValueGain = 12;
    structure::applyFiveHomePointRules(L);
    // 5 per outfield blot with the run to 24; 420 x 2 on the bar; 100 x (14 - 12) +
    // 20 x 5 cover rolls; 500 x 2 on the bar with the start run topping at 23.
    EXPECT_EQ(scoreTerm5, 5 + 840 + 300 + 1000);
    EXPECT_EQ(featPointValueGain, 0);
}

// A rule that sets the value to the best when that best is 0 sends a candidate with a
// negative value into the zero best point value rules at the family gate.
TEST_F(PointValueTest, FiveHomePointRuleRoutesToTheZeroBestFamily) {
    featOppBack = 10;
    featMyHomePoints = 5;
    featMyHomePointsBefore = 5;
    maxPrimeLength = 5;
    myPrimeLength = 5;
    myPrimeLengthBefore = 4;
    myPrimeLow = 19;
    myPrimeHigh = 23;
    myPrimeLowBefore = 19;
    myPrimeHighBefore = 23;
    myHomeBlots = 1;
    myHomeBlotsBefore = 1;
    featCoverRolls = 3;
    featPointValueGain = -4;
    maxPointValueGain = 0;
    structure::scorePointValueFamilies(L);
    EXPECT_EQ(featPointValueGain, 0);
    // Five home points: gain := max with 5 x 3 cover rolls, 50 x 5 for the run; the
    // zero best value rules: 30 for a longer run below 24; the window holds nothing.
    EXPECT_EQ(scoreTerm5, 15 + 250 + 30);
}

// ---------------------------------------------------------------------------
// Zero best point value
// ---------------------------------------------------------------------------

// The first rule depends on the running term: with no outfield point lost, a term of
// 0 or less skips it, a positive term gets its outfield bonus.
TEST_F(PointValueTest, ZeroBestValueFirstRuleReadsTheRunningTerm) {
    for (int start : {0, 5}) {
        ResetEngine();
        SetUp();
        featOppBack = 25;
        featOutfieldPointsGained = 1;
        scoreTerm5 = start;
        structure::applyZeroBestPointValueRules(L);
        // 8 x outfield points gained at the end in both cases.
        EXPECT_EQ(scoreTerm5, start == 0 ? 8 : 5 + 50 + 8) << start;
    }
}

// ---------------------------------------------------------------------------
// Best point value
// ---------------------------------------------------------------------------

// The run of five raised by one point with its low point kept: the term plus half the
// cover rolls is rounded half to even (1 + 1/2 gives 2, 2 + 1/2 gives 2, 1 + 3/2 gives
// 2, 2 + 3/2 gives 4); the common rules then add 30 for the top raised by one.
TEST_F(PointValueTest, BestValueRaisedRunRoundsHalfToEven) {
    struct Case {
        int start;
        int coverRolls;
        int expected;
    };
    for (const Case c : {Case{1, 1, 2 + 30}, Case{2, 1, 2 + 30}, Case{1, 3, 2 + 30}, Case{2, 3, 4 + 30}}) {
        ResetEngine();
        SetUp();
        myPrimeLength = 5;
        myPrimeLengthBefore = 4;
        myPrimeLow = 19;
        myPrimeHigh = 23;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 22;
        maxPrimeLength = 5;
        maxRaisedPrimeLength = 5;
        featOppBack = 24;
        oppHomeHitFlag = 1;
        featPointValueGain = 12;
        maxPointValueGain = 12;
        featCoverRolls = static_cast<word>(c.coverRolls);
        scoreTerm5 = c.start;
        structure::applyBestPointValueRules(L);
        EXPECT_EQ(scoreTerm5, c.expected) << c.start << " + " << c.coverRolls << "/2";
        EXPECT_EQ(L.pointValueDiscount, 0);
    }
}

// The run kept in place with the opponent's trapped count unchanged: the discount
// keeps the last assignment, also when it is lower than an earlier one.
TEST_F(PointValueTest, BestValueDiscountLastAssignmentWins) {
    myPrimeLength = 3;
    myPrimeLengthBefore = 3;
    myPrimeLow = 19;
    myPrimeHigh = 21;
    myPrimeLowBefore = 19;
    myPrimeHighBefore = 21;
    featOppBack = 24;
    maxPrimeLength = 3;
    featPointValueGain = 8;
    maxPointValueGain = 8;
    // Row i.3 (40) needs more than ten shots, a trapped checker and a rearmost
    // checker past 11 for some candidate; row c (10) needs a hit outside the home
    // board and fewer than three home points. Both hold: c sets 10 first, i.3 then 40.
    featShots = 11;
    minShots = 11;
    maxMyBack = 12;
    featMyTrapped = 1;
    maxHitsOutsideHome = 1;
    featHits = 1;
    featMyHomePoints = 2;
    featOppAnchors = 4;  // with two home points: keeps rows g away
    structure::applyBestPointValueRules(L);
    EXPECT_EQ(L.pointValueDiscount, 40);
}

// Hits: a home-board hit gaining a home point with the run kept, the opponent's
// rearmost checker on 24 at the start and no home blot then: 150 per point the run
// is short of the best, less 50, the value reset to 0 when the start run began below
// 19, 20 for his start point left empty, 30 per checker trapped. Without a home gain
// a hit leaving home blots while a hit outside was possible costs 40 per point value.
TEST_F(PointValueTest, HitRules) {
    struct Case {
        const char* name;
        int homeGain;
        int primeLowBefore;
        int homeBlots;
        int gain;
        int term;
    };
    for (const Case c : {Case{"home hit, start run from 18", 1, 18, 0, 0, -150 - 50 - 20 + 30},
                         Case{"home hit, start run from 19", 1, 19, 0, 8, -150 - 50 - 20 + 30},
                         Case{"no home gain, home blot left", 0, 18, 1, 8, -40 * 8}}) {
        ResetEngine();
        SetUp();
        workBoard[25] = -1;
        featOppBack = 25;
        featHits = 1;
        featHomePointsGained = static_cast<word>(c.homeGain);
        myHomeBlots = static_cast<word>(c.homeBlots);
        myPrimeLength = 3;
        myPrimeLengthBefore = 3;
        myPrimeLow = 18;
        myPrimeHigh = 20;
        myPrimeLowBefore = static_cast<word>(c.primeLowBefore);
        myPrimeHighBefore = 20;
        maxPrimeLength = 4;
        featOppBlotsInMyHomeBefore = 1;
        featOppTrapped = 1;
        featOppTrappedBefore = static_cast<word>(c.homeGain == 1 ? 0 : 1);
        maxHitsOutsideHome = 1;
        oppBackBefore = 24;
        myBackBefore = 5;
        featShots = 11;  // keeps the window's few-shot rules away
        featPointValueGain = 8;
        maxPointValueGain = 8;
        structure::applyHitAndOutfieldWindowRules(L);
        EXPECT_EQ(featPointValueGain, c.gain) << c.name;
        EXPECT_EQ(scoreTerm5, c.term) << c.name;
    }
}

// ---------------------------------------------------------------------------
// The outfield window
// ---------------------------------------------------------------------------

// With two or more opponent checkers on the bar the window value enters the term.
struct WindowCase {
    const char* name;
    int primeLow;
    int primeHigh;
    int homePoints;
    int oppAnchors;
    int shots;
    std::vector<std::pair<int, int>> after;  // W[p]
    int expected;
};

TEST_F(PointValueTest, WindowValue) {
    const std::vector<WindowCase> cases = {
        // Start 16 climbs to 17 (22 made by the opponent) and stops there although 23
        // is made; of 17..22 the points with W > 0, not those of exactly two at or
        // above the run's low point: 17 (1), 18 (3), 20 (3).
        {"climb stops at 17", 19, 21, 2, 0, 0, {{17, 1}, {18, 3}, {19, 2}, {20, 3}, {21, 2}, {22, -2}, {23, 2}}, 30},
        // Run low above 19: the window starts at 13; below the run's low point a point
        // of two counts.
        {"start at 13", 20, 21, 2, 0, 0, {{13, 2}, {15, 1}, {19, 0}, {20, 2}, {21, 2}}, 20},
        // Home points and opponent anchors fill the home board: the count itself.
        {"closed home board", 19, 21, 4, 2, 0, {{17, 1}, {18, 3}, {19, 2}, {20, 3}, {21, 2}, {22, -2}, {23, 2}}, 3},
        // Five home points with the opponent holding 19: 200 - 20 x shots.
        {"opponent holds 19", 20, 24, 5, 0, 3, {{19, -2}}, 140},
    };
    for (const WindowCase& c : cases) {
        ResetEngine();
        SetUp();
        for (auto [p, n] : c.after) workBoard[p] = static_cast<word>(n);
        workBoard[25] = -2;
        featOppBack = 25;
        myPrimeLow = static_cast<word>(c.primeLow);
        myPrimeHigh = static_cast<word>(c.primeHigh);
        featMyHomePoints = static_cast<word>(c.homePoints);
        featOppAnchors = static_cast<word>(c.oppAnchors);
        featShots = static_cast<word>(c.shots);
        featMyCheckersOutsideHomeBefore = 5;
        maxHomePointsGained = 1;  // keeps the home-gain bonus away
        maxRaisedPrimeHigh = 0;
        structure::applyHitAndOutfieldWindowRules(L);
        EXPECT_EQ(scoreTerm5, c.expected) << c.name;
    }
}

// With four home points and a start run below 20 the window value enters twice, less
// 2; with fewer than two checkers outside and not trapped at the start it is 0.
TEST_F(PointValueTest, WindowValueTwiceOrNotAtAll) {
    for (int outside : {5, 1}) {
        ResetEngine();
        SetUp();
        const Points after = {{17, 1}, {18, 3}, {19, 2}, {20, 3}, {21, 2}, {22, -2}};
        for (auto [p, n] : after) workBoard[p] = static_cast<word>(n);
        workBoard[25] = -2;
        featOppBack = 25;
        myPrimeLow = 19;
        myPrimeHigh = 21;
        myPrimeLowBefore = 19;
        featMyHomePoints = 4;
        featMyCheckersOutsideHomeBefore = static_cast<word>(outside);
        maxHomePointsGained = 1;
        maxRaisedPrimeHigh = 0;
        structure::applyHitAndOutfieldWindowRules(L);
        EXPECT_EQ(scoreTerm5, outside == 5 ? 30 - 2 + 30 : -2) << outside;
    }
}

}  // namespace
}  // namespace corvell::fx

namespace corvell::fx {
namespace {

// ---------------------------------------------------------------------------
// Lower point value
// ---------------------------------------------------------------------------

// Two or more home points gained with the run from 19 to the turn's highest raised
// top at 21: the bonus held back is 48 and then 55 per point of value forgone, or 0
// once the value is raised to the best (opponent on the bar at the start); with three
// home points at the start and a hit the bonus is 1000, the top being one point above
// the old one. The bonus enters the term once, with 100 for the top raised by one.
TEST_F(PointValueTest, LowerValueTwoHomePointsDeferredBonus) {
    struct Case {
        const char* name;
        int oppBackStart;
        int homePointsBefore;
        int hits;
        int gain;
        int bonus;
        int term;
    };
    for (const Case c : {Case{"value forgone", 22, 2, 2, 4, 330, 430},
                         Case{"raised to the best", 25, 2, 2, 10, 0, 100},
                         Case{"three home points before", 22, 3, 1, 10, 1000, 1100}}) {
        ResetEngine();
        SetUp();
        featHomePointsGained = 2;
        maxHomePointsGained = 2;
        featOppBack = 22;
        myPrimeLength = 3;
        myPrimeLengthBefore = 3;
        myPrimeLow = 19;
        myPrimeHigh = 21;
        myPrimeHighBefore = 20;
        myPrimeLowBefore = 18;
        maxRaisedPrimeHigh = 21;
        maxPrimeLength = 4;
        oppBackBefore = static_cast<word>(c.oppBackStart);
        featMyHomePointsBefore = static_cast<word>(c.homePointsBefore);
        featHits = static_cast<word>(c.hits);
        featPointValueGain = 4;
        maxPointValueGain = 10;
        structure::applyLowerPointValueRules(L);
        EXPECT_EQ(featPointValueGain, c.gain) << c.name;
        EXPECT_EQ(L.deferredBonus, c.bonus) << c.name;
        EXPECT_EQ(scoreTerm5, c.term) << c.name;
    }
}

// With the run's low point at 20 or above nothing is held back: only the home-blot
// blitz bonus and the charge for a run three points short of the best apply.
TEST_F(PointValueTest, LowerValueTwoHomePointsRunAboveTwenty) {
    featHomePointsGained = 2;
    featOppBack = 25;
    myPrimeLength = 2;
    myPrimeLow = 20;
    myPrimeHigh = 21;
    maxPrimeLength = 5;
    maxRaisedPrimeHigh = 21;
    myHomeBlots = 1;
    featBlitzBuilders = 3;
    featPointValueGain = 4;
    maxPointValueGain = 10;
    structure::applyLowerPointValueRules(L);
    EXPECT_EQ(L.deferredBonus, 0);
    EXPECT_EQ(scoreTerm5, 30 - 100);
    EXPECT_EQ(featPointValueGain, 4);
}

// A home blot of the start position covered: the lowest start blot (21) is looked
// at; covering it earns 50, each made point above it left with fewer than two costs
// 50, and with a home-board hit and four home points the value is set to best - 8.
TEST_F(PointValueTest, LowerValueHomeBlotScan) {
    for (int homePoints : {4, 3}) {
        ResetEngine();
        SetUp();
        point(19, 2, 2);
        point(20, 2, 2);
        point(21, 1, 2);
        point(22, -1, -1);
        point(23, 2, 1);
        point(24, 3, 1);
        featHomePointsGained = 1;
        maxHomePointsGained = 1;
        featOppBack = 22;
        myPrimeLength = 2;
        myPrimeLengthBefore = 2;
        myPrimeLow = 19;
        myPrimeHigh = 20;
        myPrimeLowBefore = 19;
        myPrimeHighBefore = 20;
        maxPrimeLength = 3;
        myHomeBlotsBefore = 2;
        featOppBlotsInMyHomeBefore = 1;
        featMyHomePoints = static_cast<word>(homePoints);
        featPointValueGain = 5;
        maxPointValueGain = 12;
        structure::applyLowerPointValueRules(L);
        EXPECT_EQ(featPointValueGain, homePoints == 4 ? 4 : 5) << homePoints;
        // Scan: +50 - 50 - 50; then 20 for a home point gained without a bar checker.
        EXPECT_EQ(scoreTerm5, -50 + 20) << homePoints;
    }
}

// A home point gained without an opponent checker on the bar, the run's top the
// turn's highest raised: the value goes to the best, then to best - 4 for a shorter
// run or a blot on 18, best - 2 when that roll was a doublet, and best - 2 when the
// candidate released a trapped checker.
TEST_F(PointValueTest, LowerValueHomePointWithoutBarRewrites) {
    struct Case {
        const char* name;
        int primeLength;
        int blotOn18;
        int d1;
        int d2;
        int trapped;
        int gain;
    };
    for (const Case c : {Case{"best", 3, 0, 1, 2, 1, 12}, Case{"shorter run", 2, 0, 1, 2, 1, 8},
                         Case{"blot on 18", 3, 1, 1, 2, 1, 8}, Case{"blot on 18, doublet", 3, 1, 3, 3, 1, 10},
                         Case{"released", 3, 0, 1, 2, 0, 10}}) {
        ResetEngine();
        SetUp();
        board[18] = static_cast<word>(c.blotOn18);
        die1 = static_cast<word>(c.d1);
        die2 = static_cast<word>(c.d2);
        featHomePointsGained = 1;
        maxHomePointsGained = 1;
        featOppBack = 22;
        myPrimeLength = static_cast<word>(c.primeLength);
        myPrimeLengthBefore = 3;
        myPrimeLow = 18;
        myPrimeHigh = 20;
        myPrimeLowBefore = 18;
        myPrimeHighBefore = 19;
        maxRaisedPrimeHigh = 20;
        maxRaisedPrimeLength = 3;
        maxPrimeLength = 4;
        oppOutsideBefore = 4;
        featMyTrappedBefore = 1;
        featMyTrapped = static_cast<word>(c.trapped);
        featPointValueGain = 3;
        maxPointValueGain = 12;
        structure::applyLowerPointValueRules(L);
        EXPECT_EQ(featPointValueGain, c.gain) << c.name;
        EXPECT_EQ(scoreTerm5, 20) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Negative point value
// ---------------------------------------------------------------------------

// The opponent's rearmost checker stood just above the start run with a checker on
// 12, a blocked point above the run and nothing left six below him: the value
// becomes the fall of his escape chance (positive or negative) with 500 on the term.
// One checker outside the home board at the start, with all fifteen opponent
// checkers and none on his bar, sets the value to 0 whatever came before.
TEST_F(PointValueTest, NegativeValueEscapeChanceDifferenceAndOverride) {
    struct Case {
        const char* name;
        int escape;
        int outsideBefore;
        int gain;
    };
    for (const Case c : {Case{"escape chance fell", 20, 0, 10}, Case{"escape chance rose", 45, 0, -15},
                         Case{"one checker outside", 20, 1, 0}}) {
        ResetEngine();
        SetUp();
        board[17] = -2;
        featOppBack = 22;
        myPrimeHighBefore = 16;
        myPrimeLowBefore = 13;
        myPrimeLengthBefore = 4;
        myPrimeHigh = 16;
        myPrimeLow = 13;
        myPrimeLength = 4;
        maxPrimeLength = 5;
        maxRaisedPrimeLength = 1;
        oppBackBefore = 17;
        myBackBefore = 12;
        featMyBack = 12;
        oppEscapeChanceBefore = 30;
        oppEscapeChance = static_cast<word>(c.escape);
        featMyCheckersOutsideHomeBefore = static_cast<word>(c.outsideBefore);
        featPointValueGain = -6;
        maxPointValueGain = 10;
        structure::applyNegativePointValueRules(L);
        EXPECT_EQ(featPointValueGain, c.gain) << c.name;
        // -100 for a start run below 20 without the ace point, +500 for the rule.
        EXPECT_EQ(scoreTerm5, 400) << c.name;
    }
}

// Without a home point gained: a start run below 18 whose blocked point above it was
// an opponent blot now cleared keeps a small loss of -2.
TEST_F(PointValueTest, NegativeValueKeepsMinusTwo) {
    point(20, -1, 0);
    workBoard[25] = -1;
    featOppBack = 22;
    featHits = 1;
    myPrimeHighBefore = 19;
    myPrimeLowBefore = 17;
    myPrimeLengthBefore = 3;
    myPrimeHigh = 19;
    myPrimeLow = 17;
    myPrimeLength = 3;
    maxPrimeLength = 3;
    maxRaisedPrimeLength = 1;
    oppBackBefore = 22;
    featMyCheckersOutsideHomeBefore = 3;
    featPointValueGain = -6;
    maxPointValueGain = 10;
    structure::applyNegativePointValueRules(L);
    EXPECT_EQ(featPointValueGain, -2);
    EXPECT_EQ(scoreTerm5, -100);
}

// A home point gained with the run's top kept: with the run's top the turn's highest
// raised and the start run below 19 the value is 8, above a best of 5; with three home
// points, the best home gain and two or more opponent checkers on the bar it is 2 when
// the run's top is not the highest raised. Both pay 50 less the opponent's escape
// chance (0 here) and 100 for a start run below 20 without the ace point.
TEST_F(PointValueTest, NegativeValueHomePointGainedRewrites) {
    for (int highestRaised : {1, 0}) {
        ResetEngine();
        SetUp();
        featHomePointsGained = 1;
        maxHomePointsGained = 1;
        featOppBack = 22;
        myPrimeHighBefore = 18;
        myPrimeLowBefore = 17;
        myPrimeLengthBefore = 2;
        myPrimeHigh = 19;
        myPrimeLow = 17;
        myPrimeLength = 3;
        maxPrimeLength = 4;
        maxRaisedPrimeLength = 3;
        maxRaisedPrimeHigh = highestRaised == 1 ? 19 : 20;
        oppBackBefore = 22;
        featMyCheckersOutsideHomeBefore = 3;
        if (highestRaised == 0) {
            workBoard[25] = -2;
            featMyHomePoints = 3;
            oppBackOutsideBefore = 8;
        } else {
            featMyHomePoints = 1;
        }
        featPointValueGain = -3;
        maxPointValueGain = 5;
        structure::applyNegativePointValueRules(L);
        EXPECT_EQ(featPointValueGain, highestRaised == 1 ? 8 : 2) << highestRaised;
        EXPECT_EQ(scoreTerm5, 50 - 100) << highestRaised;
    }
}

}  // namespace
}  // namespace corvell::fx
