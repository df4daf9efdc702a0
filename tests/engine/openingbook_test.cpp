// The opening book: the list of plays per roll, what it leaves for the search,
// and the play the search makes from the start by the time-of-day digit.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/fixture.h"
#include "tests/engine/search_fixture.h"

namespace corvell {
namespace {

using Play = std::array<int, 4>;

// One roll's expected book: the dice and, for each play, the four move steps in candidate order.
struct BookCase {
    int d1, d2;
    std::vector<Play> plays;  // moves the book does not write read 0 (cleared lists)
};

// There are 21 rolls: the six doublets, then the 15 non-doublets with the smaller die first.
// Non-doublet plays expect zeros in steps 3 and 4 because ResetEngine clears the lists beforehand.
const std::vector<BookCase>& bookCases() {
    static const std::vector<BookCase> cases = {
        {1, 1, {{171, 171, 191, 191}}},
        {2, 2, {{192, 192, 12, 122}, {192, 192, 122, 122}, {192, 192, 12, 12}}},
        {3, 3,
         {{173, 173, 193, 193},
          {123, 123, 173, 173},
          {13, 13, 173, 173},
          {13, 13, 123, 123},
          {13, 13, 43, 43},
          {123, 123, 153, 153}}},
        {4, 4, {{14, 14, 124, 124}, {124, 124, 164, 164}}},
        {5, 5, {{125, 125, 175, 175}}},
        {6, 6, {{16, 16, 126, 126}}},
        {1, 2, {{11, 122, 0, 0}, {122, 141, 0, 0}}},
        {1, 3, {{191, 173, 0, 0}}},  // the 20 point made
        {1, 4, {{11, 124, 0, 0}}},
        {1, 5, {{11, 125, 0, 0}}},
        {1, 6, {{171, 126, 0, 0}}},  // the bar point made
        {2, 3, {{13, 122, 0, 0}, {123, 122, 0, 0}}},
        {2, 4, {{192, 174, 0, 0}}},  // the 21 point made
        {2, 5, {{12, 125, 0, 0}, {122, 125, 0, 0}}},
        {2, 6, {{126, 12, 0, 0}, {126, 122, 0, 0}, {122, 146, 0, 0}}},
        {3, 4, {{14, 123, 0, 0}, {124, 123, 0, 0}, {13, 124, 0, 0}}},
        {3, 5, {{193, 175, 0, 0}}},  // the 22 point made
        {3, 6, {{123, 126, 0, 0}, {123, 16, 0, 0}, {13, 126, 0, 0}, {16, 73, 0, 0}}},
        {4, 5, {{124, 125, 0, 0}}},
        {4, 6, {{14, 126, 0, 0}, {16, 124, 0, 0}, {16, 74, 0, 0}, {126, 124, 0, 0}}},
        {5, 6, {{16, 75, 0, 0}}},
    };
    return cases;
}

// Gathers candidate i's four steps from the engine's parallel move arrays.
Play entry(int i) { return {moveStep1[i], moveStep2[i], moveStep3[i], moveStep4[i]}; }

class OpeningBookTest : public fx::EngineTest {};

TEST_F(OpeningBookTest, EveryRollGetsItsListOfPlays) {
    ASSERT_EQ(bookCases().size(), 21u);
    for (const BookCase& c : bookCases()) {
        SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2);
        // Each roll starts from a reset engine and the standard start, so one roll's list cannot
        // leak into the next.
        fx::ResetEngine();
        fx::SetStandardStart(board);
        die1 = static_cast<word>(c.d1);
        die2 = static_cast<word>(c.d2);
        OpeningBook();
        // The book leaves chosenMove and lastCandidate at the last written index, so a roll with
        // one play gives 0.
        const int k = static_cast<int>(c.plays.size()) - 1;
        for (int i = 0; i <= k; ++i) EXPECT_EQ(entry(i), c.plays[i]) << "play " << i;
        EXPECT_EQ(chosenMove, k);
        EXPECT_EQ(lastCandidate, k);
        EXPECT_EQ(candidateScore, 0);
        EXPECT_EQ(bestScore, 1);
        EXPECT_EQ(evalPath, EvalPathCode::Opening);
    }
}

TEST_F(OpeningBookTest, EntriesTheBookDoesNotWriteKeepTheirValues) {
    fx::SetStandardStart(board);
    // Slots 0..10 are filled with 901..904 first. After 2-6, slots 0..2 show that only steps 1 and
    // 2 of the book's three plays are written, and slot 3 keeps all four marker values.
    for (int i = 0; i <= 10; ++i) {
        moveStep1[i] = 901;
        moveStep2[i] = 902;
        moveStep3[i] = 903;
        moveStep4[i] = 904;
    }
    die1 = 2;
    die2 = 6;
    OpeningBook();
    EXPECT_EQ(entry(0), (Play{126, 12, 903, 904}));
    EXPECT_EQ(entry(2), (Play{122, 146, 903, 904}));
    EXPECT_EQ(entry(3), (Play{901, 902, 903, 904}));
}

TEST_F(OpeningBookTest, EachCallWritesTheSameListAgain) {
    fx::SetStandardStart(board);
    die1 = 3;
    die2 = 4;
    OpeningBook();
    // Disturbing one entry and both counters shows that a second call writes everything again and
    // sets both counters back to 2, the last index of the three 3-4 plays.
    moveStep1[1] = 0;
    chosenMove = 0;
    lastCandidate = 40;
    OpeningBook();
    EXPECT_EQ(entry(1), (Play{124, 123, 0, 0}));
    EXPECT_EQ(chosenMove, 2);
    EXPECT_EQ(lastCandidate, 2);
}

// The search from the start: the book's list, and the digit picks the play.
class OpeningMoveTest : public fx::SearchTest {};

TEST_F(OpeningMoveTest, ThreeThreeAtDigitSevenMakesTheFifthPlay) {
    SetTurn(fx::kStandardStart, 0, 3, 3);
    SetDigit(7);
    ChooseMove();
    EXPECT_EQ(chosenMove, 4);  // floor(7 x 6 / 10)
    EXPECT_EQ(entry(4), (Play{13, 13, 43, 43}));
    // Only cells 1 and 7 differ from the start: the two checkers on 1 end on 7.
    fx::Cells expected = fx::kStandardStart;
    expected[1] = 0;
    expected[7] = 2;
    EXPECT_EQ(fx::BoardCells(), expected);
}

TEST_F(OpeningMoveTest, TheDigitPicksAmongTheBookPlays) {
    struct Case {
        int digit, index;
    };
    // With six 3-3 plays the index is floor(digit x 6 / 10): digits 1, 2, 5 and 9 give 0, 1, 3 and
    // 5.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{5, 3}, Case{9, 5}}) {
        SCOPED_TRACE(c.digit);
        SetTurn(fx::kStandardStart, 0, 3, 3);
        SetDigit(c.digit);
        ChooseMove();
        EXPECT_EQ(chosenMove, c.index);
    }
}

TEST_F(OpeningMoveTest, ThreeOneMakesThePointAtOnce) {
    // 1-3 has a single book play, so index 0 is chosen without setting a digit, and only cells 17,
    // 19 and 20 change.
    SetTurn(fx::kStandardStart, 0, 1, 3);
    ChooseMove();
    EXPECT_EQ(chosenMove, 0);
    fx::Cells expected = fx::kStandardStart;
    expected[17] = 2;
    expected[19] = 4;
    expected[20] = 2;
    EXPECT_EQ(fx::BoardCells(), expected);
}

TEST_F(OpeningMoveTest, BlackPlaysTheBookTooAndTheBoardIsTurnedBack) {
    // Black is side 1. The checks read the board in the same cells as the start position, so only
    // cells 24 and 13 may differ after Black's play.
    SetTurn(fx::kStandardStart, 1, 5, 6);
    ChooseMove();
    fx::Cells expected = fx::kStandardStart;  // a back checker from 24 to 13
    expected[24] = -1;
    expected[13] = -6;
    EXPECT_EQ(fx::BoardCells(), expected);
}

}  // namespace
}  // namespace corvell
