// The move search: the pick among equal plays by the time-of-day digit, the
// keeping of the best plays, the fewest-shots narrowing, a legal play in every
// position, and the engine selection by skill level.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/engine.h"
#include "engine/search.h"
#include "tests/engine/fixture.h"
#include "tests/engine/search_fixture.h"

namespace corvell {
namespace {

TEST(TimeOfDayDigit, IsTheLastCharacterOfTheTimeInItsLongTextForm) {
    struct Case {
        double time;
        int digit;
    };
    const Case cases[] = {
        {45296.789, 9},         // 12:34:56.789
        {45296.78, 8},          // 12:34:56.780 reads 45296.78
        {45296.1, 1},           // 12:34:56.100
        {45290.0, 0},           // a whole second ending in 0
        {45296.0, 6},           // a whole second ending in 6
        {0.0, 0},               // midnight
        {45296.7890000001, 9},  // a clock that is not exact to the millisecond
        {45296.7884, 8},        // rounded to the millisecond first
        {86399.999, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeOfDayDigit(c.time), c.digit) << c.time;
}

TEST(TiedPlayIndex, PicksByTheDigitInExtendedPrecision) {
    struct Case {
        int ties, digit, index;
    };
    const Case cases[] = {
        {3, 9, 2}, {3, 8, 2}, {3, 1, 0},      // three ties
        {2, 1, 0}, {2, 4, 0}, {2, 5, 1},      // two ties: 1..4 give 0, 5..9 give 1
        {2, 9, 1}, {2, 0, 0},                 //
        {1, 9, 0},                            // one play
        {6, 7, 4},                            // the six plays of 3-3
        {54, 5, 26}, {75, 2, 14},             // one less than d x T / 10
        {20, 9, 18}, {20, 1, 2},              // 20 ties: even indices only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TiedPlayIndex(c.ties, c.digit), c.index) << c.ties << " ties, digit " << c.digit;
    }
}

TEST(TiedPlayIndex, EqualsTheFloorOfDigitTimesTiesOverTenUpTo53Ties) {
    for (int ties = 1; ties <= 53; ++ties) {
        for (int d = 0; d <= 9; ++d) EXPECT_EQ(TiedPlayIndex(ties, d), d * ties / 10) << ties << " " << d;
    }
}

TEST(TiedPlayIndex, SomeIndicesAreNeverDrawnFromElevenTiesOn) {
    std::vector<bool> drawn(20, false);
    for (int d = 0; d <= 9; ++d) drawn[TiedPlayIndex(20, d)] = true;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(drawn[i], i % 2 == 0) << i;
}

// A pass over candidates with these scores, as the search runs it; answers the
// first move of each entry (its original index + 1) in list order.
class KeepIfBestTest : public fx::EngineTest {
protected:
    std::vector<int> Pass(const std::vector<int>& scores, int start) {
        for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
            moveStep1[i] = static_cast<word>(i + 1);
            moveStep4[i] = static_cast<word>(400 + i);
        }
        bestScore = start;
        chosenMove = 0;
        bool keptAny = false;
        for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
            candidateScore = scores[i];
            KeepIfBest(static_cast<word>(i), keptAny);
        }
        std::vector<int> order;
        for (int i = 0; i < static_cast<int>(scores.size()); ++i) order.push_back(moveStep1[i]);
        return order;
    }
};

TEST_F(KeepIfBestTest, TiedBestPlaysGatherAtTheFront) {
    EXPECT_EQ(Pass({3, 7, 2, 7, 7}, -32000), (std::vector<int>{2, 4, 5, 1, 3}));
    EXPECT_EQ(chosenMove, 2);
    EXPECT_EQ(bestScore, 7);
    EXPECT_EQ(moveStep4[1], 403);  // the four lists move together
}

TEST_F(KeepIfBestTest, NothingAboveTheStartKeepsEntryZero) {
    EXPECT_EQ(Pass({-32500, -32768, -32001}, -32000), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chosenMove, 0);
}

TEST_F(KeepIfBestTest, AFirstKeptPlayAtExactlyTheStartValueIsANewBest) {
    // First candidate: never a tie with the entry after it.
    EXPECT_EQ(Pass({-32000, -32768, -32768}, -32000), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chosenMove, 0);
    // A later one: never a tie with entry 0, which was not kept.
    EXPECT_EQ(Pass({-32768, -32000, -32768}, -32000), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(chosenMove, 0);
    EXPECT_EQ(bestScore, -32000);
    // Plays after it at the same value tie with it.
    EXPECT_EQ(Pass({-32768, -32000, -32000}, -32000), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(chosenMove, 1);
}

// The fewest-shots pass over the tied plays 0..chosenMove.
class FewestShotsTest : public fx::EngineTest {};

TEST_F(FewestShotsTest, KeepsTheTiedPlaysThatLeaveTheFewestShotsInTheirOrder) {
    // White to play 1-2 from the start; Black's checkers on 24, 13, 8 and 6 aim
    // at the blots (engine view: the opponent moves downward).
    fx::SetStandardStart(board);
    fx::SetCandidates({
        {11, 12, 0, 0},    // 1 to 2 and 1 to 3: 36 shots
        {172, 191, 0, 0},  // 17 to 19, 19 to 20: 15 shots
        {191, 192, 0, 0},  // 19 to 20 and 19 to 21: 24 shots
        {171, 182, 0, 0},  // 17 to 20: 15 shots
        {171, 172, 0, 0},  // 17 to 18 and 17 to 19: 21 shots
        {122, 141, 0, 0},  // 12 to 15: 5 shots, but not among the tied plays
    });
    const int expectedShots[] = {36, 15, 24, 15, 21, 5};
    for (int i = 0; i <= 5; ++i) {
        ApplyCandidate(static_cast<word>(i));
        AnalyseCandidate();
        ASSERT_EQ(featShots, expectedShots[i]) << "play " << i;
    }
    chosenMove = 4;  // plays 0..4 tied in the main pass
    KeepFewestShots();
    EXPECT_EQ(chosenMove, 1);
    EXPECT_EQ(moveStep1[0], 172);
    EXPECT_EQ(moveStep2[0], 191);
    EXPECT_EQ(moveStep1[1], 171);
    EXPECT_EQ(moveStep2[1], 182);
    EXPECT_EQ(moveStep1[5], 122);  // untouched
}

// The whole search.
class ChooseMoveTest : public fx::SearchTest {};

TEST_F(ChooseMoveTest, MakesALegalPlayInEveryPosition) {
    std::mt19937 rng(20240611);
    for (int n = 0; n < 150; ++n) {
        fx::ResetEngine();
        WordArray<31> cells;
        fx::RandomPosition(rng, cells);
        fx::Cells c{};
        for (int p = 0; p <= 25; ++p) c[p] = cells[p];
        const int side = n % 2;
        if (side == 1) c = fx::Mirrored(c);  // the generated side is Black's
        const int d1 = 1 + static_cast<int>(rng() % 6);
        const int d2 = d1 + static_cast<int>(rng() % (7 - d1));
        SetTurn(c, side, d1, d2);
        const auto legal = fx::LegalResults();
        SCOPED_TRACE(testing::Message() << "position " << n << ", side " << side << ", roll " << d1 << "-" << d2);
        ChooseMove();
        EXPECT_TRUE(legal.count(fx::BoardCells()) == 1);
        EXPECT_GE(chosenMove, 0);
        EXPECT_LE(chosenMove, lastCandidate);
    }
}

TEST_F(ChooseMoveTest, WithoutALegalPlayNothingMoves) {
    // White on the bar against Black's closed board.
    fx::Cells c{};
    c[0] = 1;
    c[12] = 14;
    for (int p = 1; p <= 6; ++p) c[p] = -2;
    c[13] = -3;
    SetTurn(c, 0, 3, 5);
    ChooseMove();
    EXPECT_EQ(chosenMove, 0);
    EXPECT_EQ(fx::BoardCells(), c);
}

TEST_F(ChooseMoveTest, ASinglePlayIsMadeWithoutATieBreak) {
    // White's last checker bears off with any roll.
    fx::Cells c{};
    c[24] = 1;
    c[3] = -4;
    SetTurn(c, 0, 2, 5);
    ChooseMove();
    EXPECT_EQ(board[24], 0);
    EXPECT_EQ(chosenMove, 0);
}

TEST_F(ChooseMoveTest, TheWorkBoardHoldsTheTurnStartAfterTheMove) {
    SetTurn(fx::kStandardStart, 0, 1, 3);
    ChooseMove();
    EXPECT_EQ(fx::WorkBoardCells(), fx::kStandardStart);
}

// Engine selection.
class EngineMoveTest : public fx::SearchTest {};

TEST_F(EngineMoveTest, SkillHundredRunsTheProgramsSearch) {
    SetTurn(fx::kStandardStart, 0, 1, 3);
    skillLevel = 0;
    EngineMove();
    EXPECT_EQ(board[20], 2);  // the book's 3-1
    EXPECT_EQ(board[17], 2);
}

TEST_F(EngineMoveTest, SkillEightyAndSixtyAskTheLibraryAndTurnTheBoardBack) {
    const fx::Cells& middle = fx::kMiddleGame;
    for (int skill : {1, 2}) {
        for (int side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "skill " << skill << ", side " << side);
            fx::ResetEngine();
            SetTurn(side == 0 ? middle : fx::Mirrored(middle), side, 2, 4);
            const auto legal = fx::LegalResults();
            moveStep1[10] = 777;  // beyond anything the library writes back
            skillLevel = static_cast<word>(skill);
            EngineMove();
            EXPECT_TRUE(legal.count(fx::BoardCells()) == 1);
            EXPECT_EQ(moveStep1[10], 777);
            EXPECT_LE(chosenMove, 9);
        }
    }
}

}  // namespace
}  // namespace corvell
