// The dice: the generator's outcomes and their weights, sequences from a seed,
// the opening roll, the normal roll passing the turn, the optional dice library,
// dice typed in by hand and the position editor's dice box.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "platform/script.h"
#include "tests/game/turn_fixture.h"

namespace corvell::turntest {
namespace {

class DiceTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        SetStandardStart();
        whiteOff = 0;
        blackOff = 0;
        // Between turns: Black moved last, no dice out.
        sideToMove = 1;
        die1 = 0;
        die2 = 0;
        diceToPlay = 0;
    }

    // A roll for the computer's side (no move generation): White moved last.
    std::pair<int, int> RollForBlack() {
        sideToMove = 0;
        die1 = 0;
        die2 = 0;
        RollDice();
        return {die1, die2};
    }
};

// The outcome n = INT((100 + 3599 r) / 100) of 1..36: die2 is its row, die1 its
// column; each outcome holds 100/3599 of the draws, 6-6 only 99/3599.
TEST_F(DiceTest, GeneratorMapsTheDrawToThirtySixOutcomesWithSixSixShort) {
    struct Case {
        double r;
        int die1;
        int die2;
    };
    const Case cases[] = {
        {0.0, 1, 1},                        // n = 1
        {99.9 / 3599, 1, 1},                // still n = 1
        {100.5 / 3599, 1, 2},               // n = 2: 2 and 1, sorted
        {(5 * 100 + 50) / 3599.0, 1, 6},    // n = 6
        {(6 * 100 + 50) / 3599.0, 1, 2},    // n = 7: row 2, column 1
        {3499.0 / 3599, 5, 6},              // n = 35
        {3500.5 / 3599, 6, 6},              // n = 36 from 3500/3599 on
        {0.9999999, 6, 6},
    };
    for (const auto& c : cases) {
        SetNextDraw(c.r);
        EXPECT_EQ(RollForBlack(), std::make_pair(c.die1, c.die2)) << "r = " << c.r;
    }
}

TEST_F(DiceTest, SameSeedGivesTheSameDiceSequence) {
    auto sequence = [&](double seed) {
        Randomize(seed);
        std::vector<std::pair<int, int>> rolls;
        for (int i = 0; i < 40; ++i) rolls.push_back(RollForBlack());
        return rolls;
    };
    const auto first = sequence(4711);
    EXPECT_EQ(first, sequence(4711));
    EXPECT_NE(first, sequence(4712));

    // The sequence follows the generator draw by draw.
    RandomGenerator g;
    g.Seed(4711);
    for (const auto& [d1, d2] : first) {
        const int n = static_cast<int>((100 + 3599 * static_cast<long double>(g.Next())) / 100);
        const int row = 1 + (n - 1) / 6;
        const int column = n - 6 * (row - 1);
        EXPECT_EQ(d1, std::min(row, column));
        EXPECT_EQ(d2, std::max(row, column));
    }
}

TEST_F(DiceTest, NormalRollForTheComputerPassesTheTurnAndLeavesContinue) {
    SetNextDraw(0.5);  // n = 18: 6 and 3
    RollForBlack();
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(die1, 3);
    EXPECT_EQ(die2, 6);
    EXPECT_EQ(rolledDie1, 3);
    EXPECT_EQ(rolledDie2, 6);
    EXPECT_EQ(turnMoves, 2);
    EXPECT_EQ(pendingAction, 13);
    EXPECT_EQ(workArray[880], -1);
    // The board stays in its normal orientation; the turn start is saved.
    for (int i = 0; i <= 25; ++i) {
        EXPECT_EQ(board[i], kStandardStart[i]);
        EXPECT_EQ(workBoard[i], kStandardStart[i]);
    }
}

TEST_F(DiceTest, ComputerDoesNotContinueInTheDemoOrWhenWhiteHasBorneOffAll) {
    demoTicks = 1;
    RollForBlack();
    EXPECT_EQ(pendingAction, 0);

    demoTicks = 0;
    whiteOff = 15;
    blackOff = 3;
    RollForBlack();
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(DiceTest, NormalRollForThePersonGeneratesHisPlays) {
    SetNextDraw(0.5);
    RollDice();  // Black moved last: White rolls
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(die1, 3);
    EXPECT_EQ(die2, 6);
    EXPECT_EQ(diceToPlay, 2);
    EXPECT_EQ(turnMoves, 2);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_GT(moveStep1[0], 0);
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(workBoard[i], kStandardStart[i]);
}

TEST_F(DiceTest, DoubletGivesFourMoves) {
    SetNextDraw(3500.5 / 3599);
    RollDice();
    EXPECT_EQ(die1, 6);
    EXPECT_EQ(die2, 6);
    EXPECT_EQ(turnMoves, 4);
    EXPECT_EQ(diceToPlay, 4);
}

TEST_F(DiceTest, BetweenTwoPersonsBlacksPlaysAreGeneratedAndTheBoardTurnedBack) {
    opponentHuman = 1;
    SetNextDraw(0.5);
    RollForBlack();
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(diceToPlay, 2);
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(board[i], kStandardStart[i]);
}

TEST_F(DiceTest, PresetDiceAreSortedAndKept) {
    die1 = 6;
    die2 = 2;
    sideToMove = 0;
    RollDice();
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 6);
    EXPECT_EQ(rolledDie1, 2);
    EXPECT_EQ(rolledDie2, 6);
}

TEST_F(DiceTest, OpeningRollIsNeverADoubletAndNamesTheSideThatDoesNotBegin) {
    for (int seed = 1; seed <= 300; ++seed) {
        Randomize(seed);
        SetStandardStart();
        sideToMove = 2;
        programMode = -1;
        die1 = 0;
        die2 = 0;
        RollDice();
        ASSERT_NE(die1, die2) << "seed " << seed;
        const int white = die1;
        const int black = die2;
        EXPECT_EQ(rolledDie1, white);
        EXPECT_EQ(rolledDie2, black);
        // The side that does not begin: White when Black's die is larger.
        EXPECT_EQ(sideToMove, white <= black ? 0 : 1);

        // The next event: the beginner gets the opening dice, sorted.
        programMode = 1;
        RollDice();
        EXPECT_EQ(sideToMove, white < black ? 1 : 0);
        EXPECT_EQ(die1, std::min(white, black));
        EXPECT_EQ(die2, std::max(white, black));
    }
}

TEST_F(DiceTest, OpeningRollShowsTheStartPanelAndStartsARequestedLog) {
    sideToMove = 2;
    programMode = -1;
    logCursor = 1;
    RollDice();
    EXPECT_EQ(calls("OpenPanel"), 1);
    EXPECT_EQ(calls("DrawButton"), 1);
    // The log writer has started the new log.
    EXPECT_EQ(logCursor, 880);
    EXPECT_TRUE(gametest::FileExistsHere("TESSARON.GAM"));
}

TEST_F(DiceTest, DiceSoundAndFallbackBeeps) {
    soundOff = 0;
    RollForBlack();
    EXPECT_EQ(script().sounds, std::vector<std::string>{"DICE"});
    EXPECT_EQ(script().beeps, 0);

    script().soundsStart = false;
    RollForBlack();
    EXPECT_EQ(script().beeps, 16);  // one per animation frame
}

TEST_F(DiceTest, LibraryDiceAreUsedAndAskedAgainForNoFirstDieOrAnOpeningDoublet) {
    script().diceLibrary = std::deque<int>{0, 4, 5, 2};
    soundOff = 0;
    RollForBlack();
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 5);
    EXPECT_EQ(script().diceLibraryLoads, 1);
    EXPECT_EQ(script().diceLibraryFrees, 1);
    EXPECT_TRUE(script().sounds.empty());

    script().diceLibrary = std::deque<int>{3, 3, 6, 1};
    sideToMove = 2;
    programMode = -1;
    die1 = 0;
    die2 = 0;
    RollDice();
    EXPECT_EQ(die1, 6);
    EXPECT_EQ(die2, 1);
    EXPECT_EQ(sideToMove, 1);  // White's 6 begins
}

TEST_F(DiceTest, LibraryOutOfRangeShowsTheErrorWithAPositiveSeedAndTheGeneratorRolls) {
    script().diceLibrary = std::deque<int>{7, 2};
    RollForBlack();
    ASSERT_EQ(script().messageBoxes.size(), 1u);
    EXPECT_EQ(script().messageBoxes[0].title, "Error reading RND.DLL");
    EXPECT_EQ(script().messageBoxes[0].text, "Dice number out of range !!!\r\nDice 1 =  7\r\nDice 2 =  2");
    EXPECT_GE(die1, 1);
    EXPECT_LE(die2, 6);

    diceSeed = -5;
    script().diceLibrary = std::deque<int>{2, 9};
    RollForBlack();
    EXPECT_EQ(script().messageBoxes.size(), 1u);
    EXPECT_GE(die1, 1);
    EXPECT_LE(die2, 6);
    EXPECT_EQ(diceSeed, 5);  // shown, then made positive
}

TEST_F(DiceTest, TheLowestSeedIsMadePositiveWithoutOverflow) {
    diceSeed = std::numeric_limits<std::int32_t>::min();
    RollForBlack();
    EXPECT_EQ(diceSeed, std::numeric_limits<std::int32_t>::max());
    // The status bar shows the seed as it was.
    ASSERT_FALSE(Shell().texts.empty());
    EXPECT_EQ(Shell().texts[0].text, "Seed:-2147483648");
}

TEST_F(DiceTest, LibraryThatNeverGivesAFirstDieIsAskedABoundedNumberOfTimes) {
    script().diceLibrary = std::deque<int>{};  // answers 0 for ever
    RollForBlack();
    EXPECT_GE(die1, 1);
    EXPECT_LE(die2, 6);
    EXPECT_EQ(script().diceLibraryFrees, 1);
}

TEST_F(DiceTest, LibraryWithoutTheExportCountsAsAbsent) {
    script().diceLibrary = std::deque<int>{4, 4};
    script().diceLibraryHasExport = false;
    soundOff = 0;
    RollForBlack();
    EXPECT_EQ(script().diceLibrary->size(), 2u);
    EXPECT_EQ(script().diceLibraryFrees, 1);
    EXPECT_EQ(script().sounds, std::vector<std::string>{"DICE"});
    EXPECT_GE(die1, 1);
}

TEST_F(DiceTest, BlankRedisplayDoesNotAskTheLibrary) {
    script().diceLibrary = std::deque<int>{9, 9};
    die1 = -1;
    die2 = 0;
    programMode = 8;
    RollDice();
    EXPECT_TRUE(script().messageBoxes.empty());
    EXPECT_EQ(script().diceLibrary->size(), 2u);
    EXPECT_EQ(die1, -1);
    EXPECT_EQ(die2, 0);
}

TEST_F(DiceTest, DuringARolloutTheLibraryIsNeverLoadedAndNothingIsDrawn) {
    script().diceLibrary = std::deque<int>{4, 4};
    rolloutTrialsDone = 3;
    Randomize(99);
    RollForBlack();
    EXPECT_EQ(script().diceLibraryLoads, 0);
    EXPECT_TRUE(headless::shellRecord().calls.empty());
    EXPECT_GE(die1, 1);
    EXPECT_LE(die1, die2);
    EXPECT_EQ(sideToMove, 1);
}

TEST_F(DiceTest, DiceTypedByHandMakeTheRollOfTheNextSide) {
    pendingAction = 4;
    EnterDieByHand();
    EXPECT_EQ(die2, 4);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(programMode, 1);

    pendingAction = 2;
    EnterDieByHand();
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 4);
    EXPECT_EQ(rolledDie1, 2);
    EXPECT_EQ(rolledDie2, 4);
    EXPECT_EQ(diceToPlay, 2);
}

TEST_F(DiceTest, EditorStepsCheckersOnAndOff) {
    programMode = 9;
    SetBoard({{6, -2}, {12, 3}});
    whiteOff = 1;
    blackOff = 0;

    struct Step {
        int code;
        int point;
        int board;
        int whiteOff;
        int blackOff;
    };
    const Step steps[] = {
        {43, 6, -1, 1, 1},   // a Black checker taken off
        {43, 7, 1, 0, 1},    // a White checker put on an empty point
        {43, 8, 0, 0, 1},    // no White checker left: nothing
        {45, 12, 2, 1, 1},   // a White checker taken off
        {45, 9, -1, 1, 0},   // a Black checker put there
        {45, 0, 0, 1, 0},    // no Black checker left: nothing
    };
    for (const auto& s : steps) {
        pendingAction = static_cast<word>(s.code);
        clickPoint = s.point;
        HandleDiceBoxInput();
        EXPECT_EQ(board[s.point], s.board) << s.code << " on " << s.point;
        EXPECT_EQ(whiteOff, s.whiteOff) << s.code << " on " << s.point;
        EXPECT_EQ(blackOff, s.blackOff) << s.code << " on " << s.point;
    }
}

TEST_F(DiceTest, EditorDigitsSetTheDiceForTheSideShown) {
    programMode = 9;
    sideToMove = 0;
    die1 = 2;
    die2 = 3;
    turnMoves = 2;
    lastDigitEntered = 0;

    pendingAction = 5;
    HandleDiceBoxInput();
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(die1, 3);
    EXPECT_EQ(die2, 5);
    EXPECT_EQ(pendingAction, 0);

    pendingAction = 5;  // die1 (3) is neither the last digit nor 5: die1 := 5
    HandleDiceBoxInput();
    EXPECT_EQ(die1, 5);
    EXPECT_EQ(die2, 5);

    pendingAction = 13;
    HandleDiceBoxInput();
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(pendingAction, 13);
    EXPECT_EQ(calls("DrawDiceBox"), 1);
}

TEST_F(DiceTest, APersonWithoutALegalMoveHasTheTurnEndedAtOnce) {
    // White on the bar against a closed board.
    SetBoard({{0, 1}, {19, 14}, {1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -5}});
    SetNextDraw(0.5);
    RollDice();
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(turnMoves, 0);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
    EXPECT_EQ(board[0], 1);
    EXPECT_TRUE(panels().empty());  // a person's unplayable dice are not reported

    // A click afterwards says so.
    pendingAction = 350;
    ReportCannotMove();
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].text, "You can' t move !!!");
}

}  // namespace
}  // namespace corvell::turntest
