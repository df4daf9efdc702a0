/*
 * Tests for the two roll counters. Each case writes the candidate position into workBoard and the
 * start position into board, derives the engine words from them, runs CountBearOffRolls or
 * CountBearInRolls, and then checks the score sums and rollTable. A roll is coded as 10 x first
 * die + second die, and its cell holds the number of checkers moved by that roll. Cells 99 + code
 * hold bring-home marks that follow the start position. The tests also check which cells the
 * counters clear, that the two orders of a roll always agree, and that the bear-in count
 * overwrites the bear-off counts but leaves the marks.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/rules/rules.h"
#include "tests/engine/rules/phase_fixture.h"

using namespace corvell;
using namespace corvell::testing_support;

namespace {

// No expected sum in these cases uses this value, so a field set to it makes the loop skip that
// comparison.
constexpr int kAny = -32768;  // a sum the case does not check

struct BearOffCase {
    const char* name;
    std::vector<std::pair<int, int>> after;   // candidate position
    // An empty vector makes the loop copy the candidate points into board as well.
    std::vector<std::pair<int, int>> before;  // start position (empty: the same)
    int offThisMove;
    int oppBearOffRolls;
    int term1, term2, term3;                  // expected sums (kAny: not checked)
    // Each pair names a roll code and its expected cell; for example {61, 1} means the roll 6-1
    // bears off one checker.
    std::vector<std::pair<int, int>> counts;  // {roll code, checkers borne off}
};

class BearOffCounts : public PhaseRulesTest {};

// Only the listed points are written and every other cell keeps its value, which is why each case
// clears the engine words first.
void placeVec(WordArray<31>& b, const std::vector<std::pair<int, int>>& pts) {
    for (auto [p, n] : pts) b[p] = static_cast<word>(n);
}

TEST_F(BearOffCounts, RollTable) {
    const std::vector<BearOffCase> cases = {
        {"one checker on 24", {{24, 1}}, {}, 0, 0, 36, 370, 36, {{11, 1}, {16, 1}, {61, 1}, {66, 1}}},
        {"one checker on 24, two off now", {{24, 1}}, {{24, 1}, {23, 2}}, 2, 0, 36, 570, 36, {{35, 1}}},
        {"one checker on 19", {{19, 1}}, {}, 0, 0, 27, 270, 36,
         {{11, 0}, {12, 0}, {21, 0}, {13, 0}, {31, 0}, {14, 0}, {41, 0}, {23, 0}, {32, 0},
          {22, 1}, {33, 1}, {15, 1}, {24, 1}, {42, 1}, {61, 1}, {16, 1}, {66, 1}}},
        {"two on 19 and one on 24", {{19, 2}, {24, 1}}, {}, 0, 0, 1, kAny, 36,
         {{66, 3}, {61, 2}, {16, 2}, {55, 2}, {11, 0}, {44, 2}}},
        {"one on 16, fourteen on 24", {{16, 1}, {24, 14}}, {}, 0, 0, kAny, kAny, 36, {{33, 2}, {11, 1}}},
        {"one on 12, fourteen on 24", {{12, 1}, {24, 14}}, {}, 0, 0, kAny, kAny, 23, {}},
        {"one on 12, start holds point 12", {{12, 1}, {24, 14}}, {{12, 2}, {24, 13}}, 0, 0, kAny, kAny, 0, {}},
        {"no checker left", {}, {{24, 1}}, 1, 0, 36, 112, 36, {{12, 0}, {21, 0}, {65, 0}, {66, 0}}},
        {"fifteen on 24", {{24, 15}}, {}, 0, 0, 0, 418, 36, {{12, 2}, {21, 2}, {66, 4}, {11, 4}}},
        {"fifteen on 24, opponent can finish", {{24, 15}}, {}, 0, 5, 0, 46, 36, {{12, 2}, {66, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, checkers and counts from the previous case would remain in both
        // boards and the table.
        clearEngineWords();
        placeVec(workBoard, c.after);
        placeVec(board, c.before.empty() ? c.after : c.before);
        // Runs after both boards are filled, because the derived words depend on the candidate
        // position and on the start position.
        deriveWords();
        offThisMove = static_cast<word>(c.offThisMove);
        oppBearOffRolls = static_cast<word>(c.oppBearOffRolls);

        CountBearOffRolls();

        if (c.term1 != kAny) {
            EXPECT_EQ(scoreTerm1, c.term1);
        }
        if (c.term2 != kAny) {
            EXPECT_EQ(scoreTerm2, c.term2);
        }
        if (c.term3 != kAny) {
            EXPECT_EQ(scoreTerm3, c.term3);
        }
        for (auto [code, n] : c.counts) EXPECT_EQ(rollTable[code], n) << "roll " << code;
        // Cells that are no roll stay clear; the two orders of a roll agree.
        for (int d1 = 1; d1 <= 6; ++d1) {
            // Codes with a 0 or a 7 as a die value are not rolls, so these cells must stay zero.
            EXPECT_EQ(rollTable[10 * d1], 0);
            EXPECT_EQ(rollTable[10 * d1 + 7], 0);
            for (int d2 = 1; d2 <= 6; ++d2)
                EXPECT_EQ(rollTable[10 * d1 + d2], rollTable[10 * d2 + d1]) << d1 << "-" << d2;
        }
    }
}

TEST_F(BearOffCounts, BringHomeMarksFollowTheStartPosition) {
    setPositions({{12, 1}, {24, 14}});
    CountBearOffRolls();
    // Cell 160 is the mark for 6-1, given a lone checker on 12; 1-1 and 1-5 get no mark.
    EXPECT_EQ(rollTable[99 + 61], 1);
    EXPECT_EQ(rollTable[99 + 16], 1);
    EXPECT_EQ(rollTable[99 + 22], 1);
    EXPECT_EQ(rollTable[99 + 11], 0);
    EXPECT_EQ(rollTable[99 + 15], 0);
    EXPECT_EQ(rollTable[166], 0);

    clearEngineWords();
    setPositions({{12, 1}, {24, 14}}, {{12, 2}, {24, 13}});
    CountBearOffRolls();
    // When the start position holds point 12 with two checkers, the whole mark range 110..166
    // stays clear.
    for (int c = 110; c <= 166; ++c) EXPECT_EQ(rollTable[c], 0) << c;
}

TEST_F(BearOffCounts, ClearsEarlierMarks) {
    // Every cell is filled with 7 so the test can see which cells the counter overwrites.
    for (int c = 0; c <= 200; ++c) rollTable[c] = 7;
    setPositions({{24, 1}});
    CountBearOffRolls();
    EXPECT_EQ(rollTable[17], 0);
    EXPECT_EQ(rollTable[110], 0);
    EXPECT_EQ(rollTable[166], 0);
    // Cell 167 keeps its 7, which shows that clearing stops at 166.
    EXPECT_EQ(rollTable[167], 7);  // beyond its cells
}

struct BearInCase {
    const char* name;
    std::vector<std::pair<int, int>> after;
    int term4;  // kAny: not checked
    std::vector<std::pair<int, int>> counts;
};

class BearInCounts : public PhaseRulesTest {};

TEST_F(BearInCounts, RollTable) {
    const std::vector<BearInCase> cases = {
        {"everything home", {{24, 15}}, 0, {{11, 0}, {66, 0}, {61, 0}}},
        {"one on 18", {{18, 1}, {24, 14}}, 36, {{11, 1}, {12, 1}, {21, 1}, {66, 1}}},
        {"one on 12", {{12, 1}, {24, 14}}, 23, {{11, 0}, {16, 1}, {61, 1}, {22, 1}, {15, 0}}},
        // The first die is credited for the rearmost checker, the second brings the other.
        {"on 17 and 18", {{17, 1}, {18, 1}, {24, 13}}, kAny, {{32, 2}, {23, 2}, {11, 2}, {33, 2}}},
        // Spare moves of a doublet are not used on the home checkers.
        {"one on 17, doublets", {{17, 1}, {24, 14}}, kAny, {{22, 1}, {66, 1}, {11, 1}}},
        {"no checker left", {}, 0, {{12, 0}, {66, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearEngineWords();
        placeVec(workBoard, c.after);
        placeVec(board, c.after);
        deriveWords();

        CountBearInRolls();

        if (c.term4 != kAny) {
            EXPECT_EQ(scoreTerm4, c.term4);
        }
        for (auto [code, n] : c.counts) EXPECT_EQ(rollTable[code], n) << "roll " << code;
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2)
                EXPECT_EQ(rollTable[10 * d1 + d2], rollTable[10 * d2 + d1]) << d1 << "-" << d2;
    }
}

TEST_F(BearInCounts, KeepsTheBringHomeMarks) {
    setPositions({{16, 1}, {24, 14}});
    CountBearOffRolls();
    CountBearInRolls();
    EXPECT_EQ(rollTable[99 + 33], 1);
    // Cell 132, the mark for 3-3, is kept even though the count cell was rewritten.
    EXPECT_EQ(rollTable[33], 1);  // the bear-in count replaced the bear-off count
}

}  // namespace
