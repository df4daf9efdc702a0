// Roll counting: the opponent's hitting rolls and the mover's one-roll look-ahead.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

using fx::EngineTest;
using fx::Marked;
using fx::SetAfter;

class HittingRollsTest : public EngineTest {
protected:
    static int count(const fx::Points& after, int blot) {
        SetAfter(after);
        hitRollCount = 0;
        const word P = static_cast<word>(blot);
        CountHittingRolls(P);
        return hitRollCount;
    }
};

TEST_F(HittingRollsTest, WorkedCounts) {
    struct Case {
        const char* what;
        fx::Points after;
        int blot;
        int rolls;
    };
    const Case cases[] = {
        // Every roll with a 3, 1-2 and 2-1, and 1-1 in three steps.
        {"one checker three points above", {{10, 1}, {13, -1}}, 10, 14},
        {"the same with 11 and 12 made", {{10, 1}, {11, 2}, {12, 2}, {13, -1}}, 10, 11},
        {"the checker below the blot", {{10, 1}, {5, -1}}, 10, 0},
        // His two on 6 in his home board hit only by doublets: 1-1, 2-2, 4-4.
        {"two checkers on his 6 point", {{2, 1}, {6, -2}}, 2, 3},
        {"three checkers on his 6 point", {{2, 1}, {6, -3}}, 2, 15},
        // Two on the bar: every roll with the 5 that enters on 20.
        {"home blot, two on the bar", {{20, 1}, {25, -2}}, 20, 11},
        // One on the bar: every roll with a 3 (enter, then hit from 13); 1-1 and
        // 5-5 enter and hit in the same roll.
        {"one on the bar, a checker above", {{10, 1}, {13, -1}, {25, -1}}, 10, 13},
    };
    for (const Case& c : cases) {
        fx::ResetEngine();
        EXPECT_EQ(count(c.after, c.blot), c.rolls) << c.what;
    }
}

TEST_F(HittingRollsTest, MarksBothOrders) {
    count({{10, 1}, {13, -1}}, 10);
    EXPECT_TRUE(Marked(1, 2));
    EXPECT_TRUE(Marked(2, 1));
    EXPECT_TRUE(Marked(1, 1));
    EXPECT_FALSE(Marked(2, 2));
    EXPECT_TRUE(Marked(3, 6));
    EXPECT_TRUE(Marked(6, 3));
}

TEST_F(HittingRollsTest, CountsAccumulateUntilReset) {
    // Blots on 10 and 2, his checker on 13 and three on 6.
    SetAfter({{10, 1}, {2, 1}, {13, -1}, {6, -3}});
    hitRollCount = 0;
    const word first = 10;
    CountHittingRolls(first);
    EXPECT_EQ(hitRollCount, 14);
    const word second = 2;
    CountHittingRolls(second);  // not reset: the union of both blots
    EXPECT_EQ(hitRollCount, 26);

    hitRollCount = 0;
    CountHittingRolls(second);  // alone: the 4s, 1-3, 3-1, 2-2, 5-6, 6-5, 1-1
    EXPECT_EQ(hitRollCount, 17);
}

TEST_F(HittingRollsTest, ClearsTheCellsAboveHisBar) {
    SetAfter({{24, 1}});
    for (int p = 26; p <= 30; ++p) workBoard[p] = -3;
    hitRollCount = 0;
    const word P = 24;
    CountHittingRolls(P);
    EXPECT_EQ(hitRollCount, 0);
    for (int p = 26; p <= 30; ++p) EXPECT_EQ(workBoard[p], 0) << p;
}

// The look-ahead position: the mover's last checker outside on 17 with fourteen
// on 24, one opponent checker on 23.
class FollowUpTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fx::AnalyseStart({{17, 1}, {24, 14}, {23, -1}});
        die1 = 3;
        die2 = 3;
        evalPath = 1;
    }
};

TEST_F(FollowUpTest, CountsTheSafeRolls) {
    // Doublets judged by the weak spot: every non-doublet with a sum of 7 or more
    // (18) and 4-4, 5-5, which pass his checker.
    lastCandidate = 60;
    CountFollowUpRolls();
    EXPECT_EQ(featFollowUpRolls, 20);
    EXPECT_TRUE(Marked(6, 1));
    EXPECT_TRUE(Marked(4, 3));
    EXPECT_FALSE(Marked(5, 1));  // 17-22-23: a blot after the hit
    EXPECT_TRUE(Marked(4, 4));
    EXPECT_FALSE(Marked(3, 3));
    EXPECT_FALSE(Marked(6, 6));
}

TEST_F(FollowUpTest, FewCandidatesPlayDoubletsToTheEnd) {
    // With fewer than 50 candidates the doublets are played out to four moves:
    // 2-2, 3-3 and 6-6 now also come home safely; 1-1 does not.
    lastCandidate = 10;
    CountFollowUpRolls();
    EXPECT_EQ(featFollowUpRolls, 23);
    EXPECT_TRUE(Marked(2, 2));
    EXPECT_TRUE(Marked(3, 3));
    EXPECT_TRUE(Marked(6, 6));
    EXPECT_FALSE(Marked(1, 1));

    // The same when the dice of the search differ, or after a late rule set.
    lastCandidate = 60;
    die2 = 4;
    CountFollowUpRolls();
    EXPECT_EQ(featFollowUpRolls, 23);
    die2 = 3;
    evalPath = 60;
    CountFollowUpRolls();
    EXPECT_EQ(featFollowUpRolls, 23);
}

TEST_F(FollowUpTest, ManyCandidatesSkipTheCount) {
    rollTable[11] = 7;
    lastCandidate = 150;  // featMyBack (17) is not myPrimeLow (24)
    CountFollowUpRolls();
    EXPECT_EQ(featFollowUpRolls, 36);
    EXPECT_EQ(rollTable[11], 7);
}

TEST_F(EngineTest, FollowUpIsThirtySixOnceEverythingIsPassed) {
    fx::AnalyseStart({{20, 15}, {5, -15}});
    rollTable[11] = 7;
    lastCandidate = 5;
    CountFollowUpRolls();
    EXPECT_EQ(featFollowUpRolls, 36);
    EXPECT_EQ(rollTable[11], 7);
}

TEST_F(EngineTest, FollowUpIsThirtySixBehindHisRearmostChecker) {
    // A single rearmost checker directly below the opponent's rearmost checker.
    fx::AnalyseStart({{17, 1}, {24, 14}, {18, -1}});
    lastCandidate = 5;
    CountFollowUpRolls();
    EXPECT_EQ(featFollowUpRolls, 36);
}

TEST_F(EngineTest, FollowUpSixesFromEighteenAgainstHisAcePointAnchor) {
    // Rearmost checkers on 18, his anchor on 24: every 6 is blocked and nothing
    // may bear off yet, so the look-ahead leaves the rolls with a 6 unmarked.
    // 6-6 still counts, and 6-1 counts from the stack on 22 onto the made 23;
    // 6-2 finds no stack of three with a made point two higher.
    fx::AnalyseStart({{18, 2}, {20, 2}, {21, 2}, {22, 5}, {23, 4}, {24, -2}, {5, -13}});
    ASSERT_EQ(oppBackBefore, 24);
    lastCandidate = 5;
    CountFollowUpRolls();
    EXPECT_TRUE(Marked(6, 6));
    EXPECT_TRUE(Marked(6, 1));
    EXPECT_TRUE(Marked(1, 6));
    EXPECT_FALSE(Marked(6, 2));

    // Only against a rearmost opponent checker on 24 at the start of the turn.
    oppBackBefore = 23;
    CountFollowUpRolls();
    EXPECT_FALSE(Marked(6, 6));
    EXPECT_FALSE(Marked(6, 1));
}

}  // namespace
}  // namespace corvell
