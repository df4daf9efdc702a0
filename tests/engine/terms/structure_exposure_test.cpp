// The last sections of the structure term: the point-value discount section, the
// exposure part with its divisor, the rules for an opponent checker in the home
// board, and the final adjustments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/terms/structure.h"
#include "engine/terms/terms.h"
#include "tests/engine/fixture.h"

namespace corvell::fx {
namespace {

using structure::StructureLocals;

// A clean engine with all fifteen checkers on the board and the term at 0; tests set
// the words their rules look at.
class StructureTailTest : public TermTest {
protected:
    void SetUp() override {
        TermTest::SetUp();
        myCheckers = 15;
        myPrimeHighBefore = 24;
        myPrimeLowBefore = 24;
        oppBackBefore = 25;
        maxHomePointsGained = 0;
        maxPointValueGain = 0;
        scoreTerm5 = 0;
    }

    StructureLocals L;
};

// ---------------------------------------------------------------------------
// Point-value discount section
// ---------------------------------------------------------------------------

// One trapped opponent checker behind a raised run; the candidate's point value is
// 10 against the turn's best of 40. The single-trapped-checker rule is switched on
// and off by maxPrimeLengthAheadOfOpp, which nothing else of the section reads at
// these values.
class DiscountSectionTest : public StructureTailTest {
protected:
    void SetUp() override {
        StructureTailTest::SetUp();
        featOppBack = 22;
        oppBackBefore = 22;
        myPrimeHigh = 20;
        myPrimeLow = 19;
        myPrimeLength = 2;
        myPrimeHighBefore = 18;
        myPrimeLowBefore = 17;
        myPrimeLengthBefore = 2;
        maxPrimeLength = 3;
        featOppTrappedBefore = 1;
        featOppTrapped = 1;
        featMyTrappedBefore = 1;
        featHomePointsGained = 1;
        maxHomePointsGained = 1;
        featPointValueGain = 10;
        maxPointValueGain = 40;
        featMyBack = 5;
        myBackBefore = 5;
    }

    // The term after the section, with the single-trapped-checker rule on or off.
    int runSection(bool singleTrappedRule) {
        ResetLocals();
        maxPrimeLengthAheadOfOpp = singleTrappedRule ? 0 : 1;
        featPointValueGain = 10;
        scoreTerm5 = 0;
        structure::applyJoinAndPointValueDiscount(L);
        return scoreTerm5;
    }
    void ResetLocals() { L = StructureLocals{}; }
};

// The forgone point value enters with weight 45 and the candidate's own value once:
// 100 x featHomePointsGained + 45 x (40 - 10) + 10.
TEST_F(DiscountSectionTest, SingleTrappedOpponentAddsTheWeightedForgoneValue) {
    for (int gain : {1, 2}) {
        featHomePointsGained = static_cast<word>(gain);
        maxHomePointsGained = static_cast<word>(gain);
        const int without = runSection(false);
        const int with = runSection(true);
        EXPECT_EQ(with - without, 1360 + 100 * gain) << "home points gained " << gain;
    }
}

// A releasing turn with the mover's checkers trapped: the rule costs 800 and sets the
// discount to 50 in place of the weighted value.
TEST_F(DiscountSectionTest, SingleTrappedOpponentWithReleaseCosts800) {
    raceLead = 5;
    minShotsAllReleased = 5;
    featMyTrappedBefore = 2;
    maxMyBack = 11;
    maxRaisedPrimeHigh = 0;
    const int without = runSection(false);
    const int discountWithout = L.pointValueDiscount;
    const int with = runSection(true);
    EXPECT_EQ(L.pointValueDiscount, 50);
    EXPECT_EQ(with - without, -800 - (50 - discountWithout) * 10);
}

// A point value of -1 or lower skips the section and its closing subtraction; the
// discount keeps what the earlier lists set.
TEST_F(DiscountSectionTest, NegativePointValueSkipsTheSection) {
    featPointValueGain = -1;
    L.pointValueDiscount = 7;
    structure::applyJoinAndPointValueDiscount(L);
    EXPECT_EQ(scoreTerm5, 0);
    EXPECT_EQ(L.pointValueDiscount, 7);
    EXPECT_EQ(featPointValueGain, -1);
}

// ---------------------------------------------------------------------------
// Exposure entry and the structure divisor
// ---------------------------------------------------------------------------

TEST_F(StructureTailTest, ExposureEntryScoresLongRunsAndThePointValue) {
    struct Entry {
        int length;
        int oppBack;
        int value;
        int expected;
    };
    for (const Entry& e : std::vector<Entry>{{6, 25, 0, 500}, {7, 25, 0, 480}, {6, 22, 0, 0}, {5, 25, 3, 150}}) {
        scoreTerm5 = 0;
        myPrimeLength = static_cast<word>(e.length);
        myPrimeHigh = 23;
        featOppBack = static_cast<word>(e.oppBack);
        featPointValueGain = static_cast<word>(e.value);
        structure::applyExposureEntry(L);
        EXPECT_EQ(scoreTerm5, e.expected) << "length " << e.length << ", opponent on " << e.oppBack;
    }
}

// No opponent checker in the home board: the top points stripped, home points lost,
// and five home points with one home blot, which skips the run and stacking rules.
TEST_F(StructureTailTest, OpenHomeBoardRules) {
    struct Open {
        const char* name;
        void (*setup)();
        int expected;
    };
    const std::vector<Open> cases = {
        {"nothing changed", [] {}, 0},
        {"top points stripped down to the first point held by fewer than two",
         [] {
             point(24, 4, 2);
             both(23, 3);
             point(22, 1, 3);
         },
         20},
        {"one home point lost", [] { featHomePointsGained = -1; }, -1000},
        {"two home points lost", [] { featHomePointsGained = -2; }, -2000},
        {"five home points, one blot: cover rolls, few checkers outside",
         [] {
             featMyHomePoints = 5;
             myHomeBlots = 1;
             workBoard[24] = 1;
             myPrimeLow = 19;
             myPrimeHigh = 23;
             myPrimeHighBefore = 23;
             featCoverRolls = 4;
         },
         20 - 100},
    };
    for (const Open& c : cases) {
        ResetEngine();
        SetUp();
        L = StructureLocals{};
        featOppBack = 10;
        c.setup();
        structure::applyOpenHomeBoardRules(L);
        EXPECT_EQ(scoreTerm5, c.expected) << c.name;
    }
}

// No rule chooses a divisor in this position: the rules then set single words.
class DivisorTest : public StructureTailTest {
protected:
    void SetUp() override {
        StructureTailTest::SetUp();
        featMyCheckersOutsideHome = 3;
    }
};

struct DivisorCase {
    std::string name;
    void (*setup)();
    int term;
    int expected;
    int divisor;
};

TEST_F(DivisorTest, DivisorAndHalvingRoundHalfToEven) {
    const std::vector<DivisorCase> cases = {
        {"no divisor", [] {}, 7, 7, 1},
        {"divisor 2: 7 / 2", [] {
             minShotsReleasing = 0;
             oppPrimeLength = 4;
             oppPrimeLow = 5;
         }, 7, 4, 2},
        {"divisor 2: -5 / 2", [] {
             minShotsReleasing = 0;
             oppPrimeLength = 4;
             oppPrimeLow = 5;
         }, -5, -2, 2},
        {"divisor 2: 5 / 2", [] {
             minShotsReleasing = 0;
             oppPrimeLength = 4;
             oppPrimeLow = 5;
         }, 5, 2, 2},
        {"divisor 4: 10 / 4", [] {
             myBackBefore = 7;
             raceLead = 1;
         }, 10, 2, 4},
        {"divisor 4: 6 / 4", [] {
             myBackBefore = 7;
             raceLead = 1;
         }, 6, 2, 4},
        {"borne off before: no division, 40 per point value", [] {
             myBackBefore = 7;
             raceLead = 1;
             myCheckers = 14;
             featPointValueGain = 2;
         }, 7, -73, 1},
        {"hit outside the home board: halved, 400 off", [] { maxHitsOutsideHome = 1; }, 7, -396, 1},
        {"hit outside the home board, trapping hit: -5 halved", [] {
             maxHitsOutsideHome = 1;
             hitTrapsFlag = 1;
         }, -5, -2, 1},
        {"hit outside the home board, trapping hit: 7 halved", [] {
             maxHitsOutsideHome = 1;
             hitTrapsFlag = 1;
             myBackBefore = 7;
             raceLead = 1;
         }, 7, 4, 1},
    };
    for (const DivisorCase& c : cases) {
        ResetEngine();
        SetUp();
        L = StructureLocals{};
        c.setup();
        scoreTerm5 = c.term;
        structure::applyStructureDivisor(L);
        EXPECT_EQ(scoreTerm5, c.expected) << c.name;
        EXPECT_EQ(L.structureDivisor(), c.divisor) << c.name;
    }
}

// One checker of the mover trapped at the start: the term is scaled by the
// single-precision 0.9 before it is divided.
TEST_F(DivisorTest, SingleTrappedCheckerScalesByNineTenths) {
    struct Scale {
        int term;
        int oppBack;
        int expected;
    };
    for (const Scale& s : std::vector<Scale>{{15, 25, 13}, {25, 25, 22}, {-15, 25, -13}, {25, 20, 2}}) {
        ResetEngine();
        SetUp();
        L = StructureLocals{};
        maxPointValueGain = 10;
        board[19] = 2;
        featMyTrappedBefore = 1;
        oppBackBefore = static_cast<word>(s.oppBack);  // below 25: divisor 10 as well
        scoreTerm5 = s.term;
        structure::applyStructureDivisor(L);
        EXPECT_EQ(scoreTerm5, s.expected) << s.term << " with the opponent on " << s.oppBack;
    }
}

// ---------------------------------------------------------------------------
// Opponent checker in the home board
// ---------------------------------------------------------------------------

// A candidate whose one blot below the opponent's checker (on 18, the opponent on 22)
// the judgement does not accept, and on which none of the first rules fires.
class HomeExposureTest : public StructureTailTest {
protected:
    void SetUp() override {
        StructureTailTest::SetUp();
        both(5, 2);
        both(22, -1);
        both(18, 1);
        featOppBack = 22;
        featMyBack = 5;
        myBackBefore = 5;
        oppBackBefore = 22;
        featBlotsBelowOppBack = 1;
        myBackOutsideBefore = 18;
        myEscapeChance = 0;
        maxMyBack = 5;
        featHomePointsGained = -1;
        featShotsBefore = 1;
    }
};

struct PenaltyCase {
    std::string name;
    void (*setup)(StructureLocals&);
    int expected;
};

// An unacceptable exposure costs 500 less 10 per blitz builder, and the penalty P:
// 1000 while the mover cannot escape (the 400 back with a run of five or more, and
// 40 per point value while nothing discounts it).
TEST_F(HomeExposureTest, UnacceptableExposureCostsTheBaseAndThePenalty) {
    const std::vector<PenaltyCase> cases = {
        {"P = 1000", [](StructureLocals&) {}, -1500},
        {"escape open: P = 0", [](StructureLocals&) { myEscapeChance = 50; }, -500},
        {"opponent run of six: P = 2000", [](StructureLocals&) { oppPrimeLength = 6; }, -2500},
        {"three blitz builders", [](StructureLocals&) { featBlitzBuilders = 3; }, -1470},
        {"point value 2, no discount", [](StructureLocals&) { featPointValueGain = 2; }, -1580},
        {"point value 2, discounted", [](StructureLocals& L) {
             featPointValueGain = 2;
             L.pointValueDiscount = 50;
         }, -1500},
        {"escape open, point value 2: no penalty, no charge", [](StructureLocals&) {
             myEscapeChance = 50;
             featPointValueGain = 2;
         }, -500},
    };
    for (const PenaltyCase& c : cases) {
        ResetEngine();
        SetUp();
        L = StructureLocals{};
        c.setup(L);
        structure::applyHomeBoardExposureRules(L);
        ASSERT_EQ(L.exposureGrade, 0) << c.name;
        EXPECT_EQ(L.exposedBlotPoint(), 18) << c.name;
        EXPECT_EQ(scoreTerm5, c.expected) << c.name;
    }
}

// An accepted exposure earns 10 per grade above 1 (three anchors and two opponent
// blots in his home board grade it 3).
TEST_F(HomeExposureTest, AcceptableExposureEarnsItsGrade) {
    featMyAnchors = 3;
    featMyHomePoints = 3;
    featOppBlotsInOppHome = 2;
    structure::applyHomeBoardExposureRules(L);
    ASSERT_EQ(L.exposureGrade, 3);
    EXPECT_EQ(exposureVerdict, 3);
    EXPECT_EQ(scoreTerm5, 20);
}

// No blot below the opponent's checker, one opponent checker on the bar, and an
// opponent run so low that the builder rules' distances reach below point 0: those
// points are off the board and hold nothing.
TEST_F(StructureTailTest, BuilderRulesReadPointsBelowTheBoardAsEmpty) {
    struct Low {
        const char* name;
        int oppLow;
        int oppHigh;
        int oppLength;
        int expected;
    };
    // Run 1..2: the distance 3 reads the mover's bar (a checker: 1 off), 4..6 read
    // below the board. Run 1..6 (words only, its points left empty): every distance
    // 3..6 costs 1, and point -1 adds nothing.
    for (const Low& c : std::vector<Low>{{"run 1..2", 1, 2, 2, -1}, {"run 1..6", 1, 6, 4, -4}}) {
        ResetEngine();
        SetUp();
        L = StructureLocals{};
        featOppBack = 25;
        workBoard[25] = -1;
        board[25] = -1;
        workBoard[0] = 1;
        featMyBack = 0;
        myBackBefore = 0;
        maxMyBack = 0;
        oppPrimeLow = static_cast<word>(c.oppLow);
        oppPrimeHigh = static_cast<word>(c.oppHigh);
        oppPrimeLength = static_cast<word>(c.oppLength);
        myEnterChance = 56;
        featMyCheckersOutsideHomeBefore = 4;
        myPrimeHigh = 18;
        myPrimeLow = 17;
        myPrimeLength = 2;
        for (int p : {17, 18}) workBoard[p] = 2;
        for (int p : {13, 14, 15, 16}) workBoard[p] = 1;
        structure::applyHomeBoardExposureRules(L);
        EXPECT_EQ(scoreTerm5, c.expected) << c.name;
        EXPECT_EQ(L.builderTop(), 19) << c.name;
    }
}

// The exposure part's shared word: the exposed point after the judgement, the
// builders' top point on the no-blot path with an opponent checker on the bar, the
// divisor on the open-board path, and untouched (0) on the no-blot path without an
// opponent checker on the bar.
TEST_F(StructureTailTest, SharedWordOfTheExposurePartTakesEachRole) {
    featMyCheckersOutsideHome = 3;
    featOppBack = 12;
    structure::scoreExposure(L);
    EXPECT_EQ(L.structureDivisor(), 1);

    L = StructureLocals{};
    featOppBack = 22;
    featBlotsBelowOppBack = 0;
    workBoard[22] = -1;
    structure::scoreExposure(L);
    EXPECT_EQ(L.sharedPoint, 0);

    L = StructureLocals{};
    featOppBack = 25;
    workBoard[25] = -1;
    myPrimeHigh = 20;
    structure::scoreExposure(L);
    EXPECT_EQ(L.builderTop(), 21);
}

// ---------------------------------------------------------------------------
// Final adjustments
// ---------------------------------------------------------------------------

// A board closed at the start replaces the term with 1000 when the opponent's
// rearmost checker stands just above the mover's outside checkers or the board stays
// closed; 10 per run point is added in every case.
TEST_F(StructureTailTest, ClosedBoardAtTheStartOverridesTheTerm) {
    struct Closed {
        const char* name;
        int homePoints;
        int oppBack;
        int outside;
        int length;
        int expected;
    };
    const std::vector<Closed> cases = {
        {"board stays closed, run of six (returns)", 6, 20, 5, 6, 1060},
        {"board stays closed, run of three", 6, 20, 5, 3, 1030},
        {"opponent two above the outside checkers", 5, 20, 18, 3, 1030},
        {"opponent three above the outside checkers", 5, 21, 18, 3, -200 + 30},
        {"opponent on the bar at the start: nothing", 6, 25, 5, 3, -200},
    };
    for (const Closed& c : cases) {
        ResetEngine();
        SetUp();
        L = StructureLocals{};
        featMyHomePointsBefore = 6;
        featMyHomePoints = static_cast<word>(c.homePoints);
        oppBackBefore = static_cast<word>(c.oppBack);
        myBackOutsideBefore = static_cast<word>(c.outside);
        myPrimeLength = static_cast<word>(c.length);
        myBackBefore = 1;
        scoreTerm5 = -200;
        structure::applyFinalAdjustments(L);
        EXPECT_EQ(scoreTerm5, c.expected) << c.name;
    }
}

// Another candidate makes a run of six while opponent checkers stand behind the start
// run: 5000 off, unless the candidate makes it too (it returns first).
TEST_F(StructureTailTest, MissingTheSixPointRunCosts5000) {
    maxPrimeLength = 6;
    oppBackBefore = 20;
    myPrimeHighBefore = 19;
    myBackBefore = 1;
    myPrimeLength = 5;
    structure::applyFinalAdjustments(L);
    EXPECT_EQ(scoreTerm5, -5000);

    scoreTerm5 = 0;
    myPrimeLength = 6;
    structure::applyFinalAdjustments(L);
    EXPECT_EQ(scoreTerm5, 0);

    scoreTerm5 = 0;
    myPrimeLength = 5;
    oppBackBefore = 19;
    structure::applyFinalAdjustments(L);
    EXPECT_EQ(scoreTerm5, 0);
}

// A blot just below the run with trapped checkers behind it: 80 + 80 when the shared
// word is 18 (a blot exposed on 18); on the path where the exposure part leaves the
// word untouched (0) nothing.
TEST_F(StructureTailTest, BlotBelowRunReadsTheSharedWord) {
    myPrimeHigh = 20;
    myPrimeLow = 19;
    myPrimeLength = 2;
    workBoard[18] = 1;
    workBoard[12] = 2;
    featMyBack = 5;
    featOppBack = 18;
    featMyTrappedBefore = 2;
    featOppTrappedBefore = 1;
    featMyCheckersOutsideHomeBefore = 6;
    myBackBefore = 1;
    for (int k : {18, 0, 1, 19}) {
        scoreTerm5 = 0;
        L = StructureLocals{};
        L.sharedPoint = static_cast<word>(k);
        structure::applyFinalAdjustments(L);
        EXPECT_EQ(scoreTerm5, k == 18 ? 160 : 0) << "shared word " << k;
    }
}

// The mover's rearmost checker was his run's lowest point: a safe bear-in earns 2000
// when its follow-up count is the turn's best; an unacceptable exposure costs 1000.
// Otherwise a contact-breaking candidate earns 50 per checker brought home.
TEST_F(StructureTailTest, LastRulesOfTheTerm) {
    myBackBefore = 19;
    myPrimeLowBefore = 19;
    myPrimeLow = 19;
    featMyBack = 20;
    featOppBack = 10;
    maxFollowUpRollsSafest = 36;
    structure::applyFinalAdjustments(L);
    EXPECT_EQ(featFollowUpRolls, 36);
    EXPECT_EQ(scoreTerm5, 2000);

    scoreTerm5 = 0;
    featShots = 1;
    featBlotsBelowOppBack = 1;
    structure::applyFinalAdjustments(L);
    EXPECT_EQ(scoreTerm5, -1000);

    scoreTerm5 = 0;
    myBackBefore = 5;
    oppBackOutsideBefore = 10;
    featMyCheckersOutsideHomeBefore = 3;
    featMyCheckersOutsideHome = 1;
    structure::applyFinalAdjustments(L);
    EXPECT_EQ(scoreTerm5, 100);
}

}  // namespace
}  // namespace corvell::fx
