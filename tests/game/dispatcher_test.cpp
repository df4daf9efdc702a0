// The action-code dispatcher: the demo guard, the pointer stage (input lock,
// panels, click to point also on a mirrored board, the die of each button, the
// dice strip, the cube), folding of codes, undo in its forms, the designer's
// apply code, the log replay and match routing, the refresh code, and quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/dispatcher.h"
#include "tests/game/dispatcher_fixture.h"

namespace corvell::dispatchtest {
namespace {

// ---------------------------------------------------------------------------
// Click to point
// ---------------------------------------------------------------------------

struct PointCase {
    // Pixel position handed straight to BoardPointAt. The table puts x 193 and 217 on the bar, and
    // y up to 176 in the upper half.
    int x, y;
    // Expected point with directionFlag 0. 0 is the bar in the upper half and 25 the bar in the
    // lower half.
    int normal;    // point on the normal board
    // Expected point with directionFlag 1. Each upper point p reads as 13 - p and each lower point
    // as 37 - p, while the bar values 0 and 25 stay the same.
    int mirrored;  // point on the mirrored board
};

// Worked case {250,300}. It lies below 176, so it is in the lower half. It lies right of the bar,
// which ends at 6*32+26 = 218, so its column is (250-218)/32 = 1. On the lower right that column
// gives point 18-1 = 17, and the mirrored board reads the same pixel as 37-17 = 20.
TEST_F(DispatcherTest, ClickPositionMapsToPointOnNormalAndMirroredBoard) {
    // unit 32: the left half is 6 columns of 32 pixels, then the bar of 26, then
    // the right half; the lower half starts below 5.5 units (176).
    const std::vector<PointCase> cases = {
        {1, 1, 1, 12},       {16, 32, 1, 12},     {191, 32, 6, 7},    {193, 32, 0, 0},
        {217, 176, 0, 0},    {219, 32, 7, 6},     {240, 32, 7, 6},    {409, 32, 12, 1},
        {16, 177, 24, 13},   {16, 351, 24, 13},   {200, 300, 25, 25}, {250, 300, 17, 20},
        {409, 300, 13, 24},  {100, 176, 4, 9},    {100, 177, 21, 16},
    };
    for (const auto& c : cases) {
        // Every case is checked under both board directions, so a pixel that maps well on one
        // board but not the other still fails.
        for (const int mirror : {0, 1}) {
            // directionFlag is the only input that changes between the two passes. BoardPointAt
            // reads it to choose the mirrored mapping.
            directionFlag = static_cast<word>(mirror);
            // Seeded with a value no point can take, so a hit that forgets to write the point
            // cannot pass by accident.
            word p = -99;
            // ASSERT, because comparing p after a reported miss would only repeat the failure.
            ASSERT_TRUE(BoardPointAt(c.x, c.y, p)) << c.x << "," << c.y;
            EXPECT_EQ(p, mirror ? c.mirrored : c.normal) << "x " << c.x << " y " << c.y << " mirrored " << mirror;
        }
    }
}

TEST_F(DispatcherTest, ClicksOutsideThePlayingAreaMapToNoPoint) {
    // Each pair is just outside one edge: left column 0, top row 0, right column 410, bottom row
    // 352, and a negative x.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 50}, {50, 0}, {410, 50}, {50, 352}, {-5, 50}}) {
        word p = -99;
        EXPECT_FALSE(BoardPointAt(x, y, p)) << x << "," << y;
        // On a miss BoardPointAt must leave the output untouched, so the caller's old value
        // survives.
        EXPECT_EQ(p, -99);
    }
}

// Mode 9 is the position editor, the mode the 'e' command enters further down. Here a pointer
// click places or removes a checker instead of moving one.
TEST_F(DispatcherTest, EditorClickTakesThePointUnderTheMouseAlsoMirrored) {
    programMode = 9;
    // All checkers start borne off, so a left click has a White checker to take from the off
    // count: 15 becomes 14.
    whiteOff = 15;
    blackOff = 15;
    // PixelOfPoint gives window pixels. The same pixel is reused after the mirror flag flips,
    // which shows the editor uses the same click-to-point mapping.
    const auto [x, y] = PixelOfPoint(5);  // normal board pixel of point 5

    Click(ActionPointerLeft, x, y);
    EXPECT_EQ(clickPoint, 5);
    EXPECT_EQ(board[5], 1);  // a White checker put on the point
    EXPECT_EQ(whiteOff, 14);

    // The right button takes the White checker back, and the off count returns from 14 to 15.
    Click(ActionPointerRight, x, y);
    EXPECT_EQ(board[5], 0);  // and taken off again
    EXPECT_EQ(whiteOff, 15);

    directionFlag = 1;  // the same pixel is point 8 on the mirrored board
    Click(ActionPointerLeft, x, y);
    EXPECT_EQ(clickPoint, 8);
    EXPECT_EQ(board[8], 1);
    // Placing checkers does not leave the editor.
    EXPECT_EQ(programMode, 9);
}

// ---------------------------------------------------------------------------
// The die of each button, dice selection on the dice strip
// ---------------------------------------------------------------------------

class ClickMoveTest : public DispatcherTest {
protected:
    // Every test in this group starts from the same White turn with 2-5 to play.
    void SetUp() override {
        DispatcherTest::SetUp();
        StartTurn();
    }
    // White: two on 1, the rest home; Black far away on 10; White to play 2-5.
    static void StartTurn() {
        ClearGameWords();
        // Entries are {point, count}: positive counts are White, negative are Black. The last two
        // numbers are the dice.
        SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 2, 5);
    }
    // White's right-hand die on the dice strip (window pixels).
    static std::pair<int, int> WhiteRightDie() { return {10 * unit + boardLeft + 50, 5 * unit + boardTop + 12 + 10}; }
    // The left-hand die sits at 9*unit+45 on the same strip row. Clicking it cancels a die
    // selection.
    static std::pair<int, int> WhiteLeftDie() { return {9 * unit + boardLeft + 45, 5 * unit + boardTop + 12 + 10}; }
};

// With 2-5 the left button plays the 5. Afterwards both die words hold the die still to play, here
// 2, and diceToPlay drops from 2 to 1.
TEST_F(ClickMoveTest, LeftClickPlaysTheLargerDie) {
    ClickPoint(ActionPointerLeft, 1);
    EXPECT_EQ(board[1], 1);
    EXPECT_EQ(board[6], 1);  // 1 + 5
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 2);
    EXPECT_EQ(diceToPlay, 1);
}

// Middle and right buttons both take the 2, from point 1 to 3. The remaining 5 then fills both die
// words.
TEST_F(ClickMoveTest, MiddleAndRightClicksPlayTheSmallerDie) {
    for (const int button : {ActionPointerMiddle, ActionPointerRight}) {
        StartTurn();
        ClickPoint(button, 1);
        EXPECT_EQ(board[3], 1) << button;  // 1 + 2
        EXPECT_EQ(die1, 5);
        EXPECT_EQ(die2, 5);
    }
}

// A die click only marks the choice: diceSwapFlag gets the sentinel -777 and the input lock
// starts. The next point click spends die1 and resets the flag, so the swap lasts for one move
// only.
TEST_F(ClickMoveTest, ClickOnTheRightDieMakesTheNextLeftClickPlayDie1Once) {
    const auto [x, y] = WhiteRightDie();
    Click(ActionPointerLeft, x, y);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(diceSwapFlag, -777);
    EXPECT_EQ(board[1], 2);  // nothing moved
    EXPECT_GT(inputLockUntil, 0u);

    // Cleared by hand, because a click stamped before the lock's end would be dropped, as the lock
    // test further down shows.
    inputLockUntil = 0;
    ClickPoint(ActionPointerLeft, 1);
    EXPECT_EQ(board[3], 1);  // die1 = 2 played
    EXPECT_EQ(diceSwapFlag, 0);

    ClickPoint(ActionPointerLeft, 1);  // the die that is left, 5
    EXPECT_EQ(board[6], 1);
}

TEST_F(ClickMoveTest, ClickOnTheLeftDieClearsTheSelection) {
    diceSwapFlag = -777;
    const auto [x, y] = WhiteLeftDie();
    Click(ActionPointerLeft, x, y);
    EXPECT_EQ(diceSwapFlag, 0);
    EXPECT_EQ(pendingAction, 0);
    inputLockUntil = 0;
    ClickPoint(ActionPointerLeft, 1);
    EXPECT_EQ(board[6], 1);  // die2 = 5
}

// A strip click away from both dice, with no checker on the bar, consumes the code but changes no
// game word.
TEST_F(ClickMoveTest, ClickOnTheDiceStripBesideTheDiceMovesNothing) {
    Click(ActionPointerLeft, 2 * unit + boardLeft + unit + 16, 5 * unit + boardTop + 12 + 10);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(diceToPlay, 2);
    EXPECT_EQ(diceSwapFlag, 0);
}

// The same strip click enters a checker when White has one on the bar (point 0). The left button's
// die, 5, carries it to point 5.
TEST_F(ClickMoveTest, ClickOnTheDiceStripEntersACheckerFromTheBar) {
    SetWhiteTurn({{0, 1}, {1, 1}, {19, 13}, {10, -15}}, 2, 5);
    Click(ActionPointerLeft, 2 * unit + boardLeft + unit + 16, 5 * unit + boardTop + 12 + 10);
    EXPECT_EQ(board[0], 0);
    EXPECT_EQ(board[5], 1);  // entered with the left button's die, 5
}

// A digit code moves a checker from clickPoint rather than from the mouse position. Digit '2'
// plays the 2, from point 1 to point 3.
TEST_F(ClickMoveTest, DieCodesFromTheDiceBoxDigitsMoveFromTheLastClickedPoint) {
    clickPoint = 1;
    Send(ActionDigitKey1 + 1);  // '2' of the dice box: die 2
    EXPECT_EQ(board[3], 1);
}

// With no die left, a point click only reports that no move is possible. It opens a panel and
// beeps once.
TEST_F(ClickMoveTest, ClickWithNoDieLeftReportsThatNoMoveIsPossible) {
    // The turn's dice could not be played: both dice words 0, turnMoves 0.
    die1 = die2 = 0;
    turnMoves = 0;
    diceToPlay = 0;
    ClickPoint(ActionPointerLeft, 1);
    ASSERT_FALSE(Shell().panels.empty());
    EXPECT_EQ(Shell().panels.back().text, "You can' t move !!!");
    EXPECT_EQ(script().beeps, 1);
}

// With no dice rolled and Black having moved last, a strip click rolls for White. The dice are
// stored with the smaller value in die1.
TEST_F(DispatcherTest, ClickOnTheDiceStripWithNoDiceRolls) {
    SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 0, 0);
    sideToMove = 1;  // Black moved last: White rolls
    diceToPlay = 0;
    Click(ActionPointerLeft, 4 * unit + boardLeft + unit + 16, 5 * unit + boardTop + 12 + 10);
    EXPECT_EQ(sideToMove, 0);
    EXPECT_GT(die1, 0);
    EXPECT_LE(die1, die2);
    EXPECT_GT(diceToPlay, 0);
}

// ---------------------------------------------------------------------------
// Panels, input lock, the cube
// ---------------------------------------------------------------------------

TEST_F(ClickMoveTest, ClickWhileAnInformationPanelIsOpenOnlyClosesIt) {
    panelState = 1;
    figureState = 2;
    ClickPoint(ActionPointerLeft, 1);
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(Shell().Count("PresentBoard"), 1);
    EXPECT_EQ(Shell().Count("AnimatePointerFigure"), 1);
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(diceToPlay, 2);
    EXPECT_EQ(Shell().Count("TrackPanelButton"), 1);  // the tracker runs first
}

// A click is dropped when its message time is before inputLockUntil. At 49990 it is dropped
// without even reaching the panel tracker; at exactly 50000 it counts.
TEST_F(ClickMoveTest, ClickStampedJustBeforeTheInputLockIsDropped) {
    inputLockUntil = 50000;
    headless::messageTime() = 49990;
    ClickPoint(ActionPointerLeft, 1);
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(Shell().Count("TrackPanelButton"), 0);

    headless::messageTime() = 50000;  // at the lock's end the click counts
    ClickPoint(ActionPointerLeft, 1);
    EXPECT_EQ(board[1], 1);
}

// panelState 10 stops the dispatcher early and leaves the code in pendingAction, so the click is
// neither played nor consumed.
TEST_F(ClickMoveTest, ClickWhileAButtonIsHeldEndsTheCall) {
    panelState = 10;
    ClickPoint(ActionPointerLeft, 1);
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(pendingAction, ActionPointerLeft);
}

// panelState -1 hands the click to the board designer, and the game board is left alone.
TEST_F(ClickMoveTest, ClickWhileTheDesignerIsOpenGoesToTheDesigner) {
    panelState = -1;
    ClickPoint(ActionPointerLeft, 1);
    EXPECT_EQ(Shell().Count("ShowBoardDesigner"), 1);
    EXPECT_EQ(board[1], 2);
}

struct CubeCase {
    int owner;
    // Board-relative row. The same rows are tested with the cube on the normal side and on the
    // mirrored side.
    int y;  // board-relative
    bool onCube;
};

// The cube's clickable rows depend on cubeOwner: 6..32 for -1, 163..189 for 0, and 321..343 for 1.
// Columns start at 12*unit+41 on the normal board and end at -16 on the mirrored board, where the
// cube sits left of the board.
TEST_F(DispatcherTest, CubeZonesFollowTheOwner) {
    const std::vector<CubeCase> cases = {
        {-1, 6, true},    {-1, 32, true},   {-1, 33, false},  {-1, 5, false},   {-1, 170, false},
        {0, 163, true},   {0, 189, true},   {0, 162, false},  {0, 190, false},  {0, 20, false},
        {1, 321, true},   {1, 343, true},   {1, 320, false},  {1, 344, false},  {1, 170, false},
    };
    for (const auto& c : cases) {
        cubeOwner = static_cast<word>(c.owner);
        directionFlag = 0;
        EXPECT_EQ(ClickOnCube(12 * unit + 41, c.y), c.onCube) << c.owner << " " << c.y;
        EXPECT_FALSE(ClickOnCube(12 * unit + 40, c.y));
        EXPECT_FALSE(ClickOnCube(13 * unit + 36, c.y));
        directionFlag = 1;
        EXPECT_EQ(ClickOnCube(-16, c.y), c.onCube) << "mirrored " << c.owner << " " << c.y;
        EXPECT_FALSE(ClickOnCube(-15, c.y));
        EXPECT_FALSE(ClickOnCube(-unit - 8, c.y));
    }
}

// Board-relative row 5*unit+10 = 170 lies in the centred cube's rows 163..189, so it raises the
// cube action box. Row 20 misses, and its code stays pending.
TEST_F(DispatcherTest, ClickOnTheCentredCubeDoubles) {
    SetWhiteTurn({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 0, 0);
    sideToMove = 1;  // White about to roll
    diceToPlay = 0;
    const int x = 12 * unit + 45 + boardLeft + unit + 16;

    Click(ActionPointerLeft, x, 20 + boardTop + 12);  // above the cube: nothing
    EXPECT_TRUE(script().messageBoxes.empty());
    EXPECT_EQ(pendingAction, ActionPointerLeft);

    Click(ActionPointerLeft, x, 5 * unit + 10 + boardTop + 12);
    ASSERT_EQ(script().messageBoxes.size(), 1u);
    EXPECT_EQ(script().messageBoxes[0].title, "Cube action");
    EXPECT_EQ(pendingAction, 0);
}

// ---------------------------------------------------------------------------
// The demo guard, folding, continue
// ---------------------------------------------------------------------------

TEST_F(DispatcherTest, AnyActionButContinueOnlyStopsTheDemo) {
    SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 2, 5);
    for (const int code : {ActionStartGame, ActionPointerLeft, ActionUndo, ActionRefresh}) {
        demoTicks = 4;
        ClickPoint(code, 1);
        EXPECT_EQ(demoTicks, 0) << code;
        EXPECT_EQ(board[1], 2) << code;
        EXPECT_EQ(programMode, 1) << code;
    }
    EXPECT_EQ(script().beeps, 4);
    EXPECT_TRUE(Shell().calls.empty());
}

// Lower-case letters fold to the upper-case codes, so 's' starts a game. programMode -1 means the
// opening roll is still to be played, and who moves first depends on that roll.
TEST_F(DispatcherTest, LowerCaseLettersActLikeUpperCase) {
    Send('s');
    EXPECT_EQ(programMode, -1);  // a game was set up, the opening roll pending
    EXPECT_EQ(whiteOff, 0);
    EXPECT_EQ(blackOff, 0);
    EXPECT_EQ(sideToMove == 0 || sideToMove == 1, true);
}

// The first typed digit goes to die2 with the side unchanged. The second completes the roll,
// sorted so the smaller is in die1: 5 then 3 gives die1 3 and die2 5. White is then on turn with
// two dice to play.
TEST_F(DispatcherTest, DiceBoxDigitsEnterTheRollByHand) {
    SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 0, 0);
    sideToMove = 1;
    diceToPlay = 0;
    Send(ActionDigitKey1 + 4);  // '5'
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 5);
    EXPECT_EQ(sideToMove, 1);
    Send(ActionDigitKey1 + 2);  // '3'
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(die1, 3);
    EXPECT_EQ(die2, 5);
    EXPECT_EQ(rolledDie1, 3);
    EXPECT_EQ(diceToPlay, 2);
}

// A negative seed marks it for reuse. Start turns its sign and seeds the dice, so two starts from
// -1234 give the same opening roll.
TEST_F(DispatcherTest, StartWithASeedMarkedForReuseTakesIt) {
    diceSeed = -1234;
    Send(ActionStartGame);
    EXPECT_EQ(diceSeed, 1234);
    const int first1 = rolledDie1;
    const int first2 = rolledDie2;
    EXPECT_EQ(Shell().Count("DrawStatusBar"), 1);

    ClearGameWords();
    diceSeed = -1234;
    Send(ActionStartGame);
    EXPECT_EQ(rolledDie1, first1);
    EXPECT_EQ(rolledDie2, first2);
}

TEST_F(DispatcherTest, TheLowestSeedMarkedForReuseBecomesTheHighest) {
    // A settings file may hold any 32-bit seed; turning its sign must not overflow.
    diceSeed = INT32_MIN;
    Send(ActionStartGame);
    EXPECT_EQ(diceSeed, INT32_MAX);
}

// The first event after a start plays the opening roll and is then spent. Even ActionQuit comes
// back as another code, and no settings are written yet.
TEST_F(DispatcherTest, AnyEventAfterAStartPlaysTheOpeningRollQuitIncluded) {
    Send(ActionStartGame);
    ASSERT_EQ(programMode, -1);
    const int r1 = rolledDie1;
    const int r2 = rolledDie2;
    const bool whiteBegins = r1 > r2;

    EXPECT_NE(Send(ActionQuit), ActionQuit);  // the window stays open
    EXPECT_EQ(programMode, 1);
    EXPECT_FALSE(std::filesystem::exists("TESSARON.SET"));
    if (whiteBegins) {
        EXPECT_EQ(sideToMove, 0);
        EXPECT_EQ(die1, std::min(r1, r2));
        EXPECT_EQ(die2, std::max(r1, r2));
    } else {
        // The computer began and has made its opening move in the same call.
        EXPECT_EQ(sideToMove, 1);
        EXPECT_EQ(die1, 0);
        EXPECT_EQ(BlackOnBoard(), 15);
    }
    // With the opening roll played, a second quit is passed through and writes the settings file.
    EXPECT_EQ(Send(ActionQuit), ActionQuit);
    EXPECT_TRUE(std::filesystem::exists("TESSARON.SET"));
}

// Continue during a partial move hands the turn to the engine. The engine replays from the turn's
// start rather than from the moved position.
TEST_F(ClickMoveTest, ContinueWithDiceLetsTheEngineMakeThePersonsWholeMove) {
    ClickPoint(ActionPointerLeft, 1);  // a partial move first
    ASSERT_EQ(diceToPlay, 1);
    Send(ActionContinue);
    EXPECT_EQ(diceToPlay, 0);
    EXPECT_EQ(die1, 0);  // the turn ended
    EXPECT_EQ(WhiteOnBoard(), 15);
    // The engine played from the turn's start: 7 pips in all.
    int pips = 0;
    // White's pip count: each White checker on point i is 25 - i pips from home. At the start that
    // is 2*24 + 13*6 = 126, and 126 - (2+5) gives 119.
    for (int i = 0; i <= 25; ++i) pips += board[i] > 0 ? board[i] * (25 - i) : 0;
    EXPECT_EQ(pips, 2 * 24 + 13 * 6 - 7);
}

// ---------------------------------------------------------------------------
// The computer's pending double, the demo
// ---------------------------------------------------------------------------

class PendingDoubleTest : public DispatcherTest {
protected:
    // Every test here starts with a pending computer double (cubeDecision 2) that is offered
    // before Black rolls.
    void SetUp() override {
        DispatcherTest::SetUp();
        // White has just moved; the computer decided to double before its roll.
        SetWhiteTurn({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 0, 0);
        diceToPlay = 0;
        cubeDecision = 2;
    }
};

// After the take, White owns the cube at 2. The same Continue then rolls for Black and plays the
// move, which clears die1.
TEST_F(PendingDoubleTest, TakenAtEnterTheComputerRollsAndMovesInTheSameEvent) {
    script().messageBoxAnswers.push_back(IDYES);
    Send(ActionContinue);
    ASSERT_EQ(script().messageBoxes.size(), 1u);
    EXPECT_EQ(script().messageBoxes[0].text, "Black would like to double !\r\nDo you accept ?");
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(cubeOwner, 1);
    EXPECT_EQ(sideToMove, 1);  // Black rolled
    EXPECT_EQ(die1, 0);        // and has moved
    EXPECT_GT(rolledDie1, 0);
    EXPECT_EQ(WhiteOnBoard(), 15);
}

// A drop ends the game at once: programMode 0, one game and one point scored for Black, and no
// roll.
TEST_F(PendingDoubleTest, DroppedAtEnterTheGameIsScoredAndNothingIsRolled) {
    script().messageBoxAnswers.push_back(IDNO);
    Send(ActionContinue);
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(blackGamesVsComputer, 1);
    EXPECT_EQ(blackPointsVsComputer, 1);
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(die1, 0);
}

// The pending offer is shown before the typed digit is used. The digit then enters as the first
// half of a manual roll, in die2.
TEST_F(PendingDoubleTest, OfferedBeforeATypedDie) {
    script().messageBoxAnswers.push_back(IDYES);
    Send(ActionDigitKey1 + 5);  // '6'
    ASSERT_EQ(script().messageBoxes.size(), 1u);
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(die2, 6);  // the die was entered after the offer
    EXPECT_EQ(die1, 0);
}

// In the demo the double appears as a board panel instead of a message box. cubeDecision is
// cleared, nothing is rolled, and the demo keeps running.
TEST_F(PendingDoubleTest, TheDemoShowsTheDoubleOnTheBoardAndDoesNotRoll) {
    demoTicks = 1;
    Send(ActionContinue);
    EXPECT_TRUE(script().messageBoxes.empty());
    ASSERT_FALSE(Shell().panels.empty());
    EXPECT_EQ(Shell().panels.back().title, "CUBE ACTION");
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(cubeDecision, 0);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(demoTicks, 1);
}

// ActionDemo takes over the running game without leaving mode 1. Each later Continue acts as a
// timer step: the engine plays the dice on turn, and the demo stays on.
TEST_F(DispatcherTest, DemoCommandTakesOverARunningGame) {
    SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 2, 5);
    Send(ActionDemo);
    ASSERT_FALSE(Shell().panels.empty());
    EXPECT_EQ(Shell().panels.back().title, "DEMO");
    EXPECT_EQ(Shell().panels.back().text, "Computer vs. Computer");
    EXPECT_EQ(demoTicks, 1);
    EXPECT_EQ(programMode, 1);
    Send(ActionContinue);  // the timer's step: the engine plays White's roll
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(demoTicks, 1);
}

// ---------------------------------------------------------------------------
// Undo
// ---------------------------------------------------------------------------

TEST_F(DispatcherTest, UndoTakesBackAnUntouchedRollOutsideAGame) {
    SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 3, 5);
    programMode = 0;
    Send(ActionUndo);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
    EXPECT_EQ(turnMoves, -1);
    EXPECT_EQ(sideToMove, 1);  // White is about to roll again

    Send(ActionUndo);  // no further undo
    EXPECT_EQ(turnMoves, -1);
    EXPECT_EQ(sideToMove, 1);

    Send(ActionContinue);
    EXPECT_EQ(sideToMove, 0);
    EXPECT_GT(die1, 0);
}

// Undo after one typed digit clears that half roll. turnMoves becomes 0 and the side stays
// unchanged.
TEST_F(DispatcherTest, UndoClearsHalfOfAManualRoll) {
    SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 0, 0);
    sideToMove = 1;
    diceToPlay = 0;
    Send(ActionDigitKey1 + 3);  // '4': the first die
    ASSERT_EQ(die2, 4);
    Send('z');  // 'z' folds to 90, which acts as 85
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
    EXPECT_EQ(turnMoves, 0);
    EXPECT_EQ(sideToMove, 1);
}

// Each of the three undo codes restores the turn's start: checkers, both dice and diceToPlay.
TEST_F(ClickMoveTest, UndoPutsTheTurnsStartBackWithItsDice) {
    for (const int code : {ActionUndo, ActionUndoAlt, static_cast<int>('u')}) {
        StartTurn();
        ClickPoint(ActionPointerLeft, 1);
        ASSERT_EQ(board[6], 1);
        Send(code);
        EXPECT_EQ(board[1], 2) << code;
        EXPECT_EQ(board[6], 0) << code;
        EXPECT_EQ(die1, 2) << code;
        EXPECT_EQ(die2, 5) << code;
        EXPECT_EQ(diceToPlay, 2) << code;
        EXPECT_EQ(sideToMove, 0) << code;
    }
}

// ---------------------------------------------------------------------------
// Counters, designer, replay and match routing, refresh
// ---------------------------------------------------------------------------

TEST_F(DispatcherTest, CounterResetsClearTheCurrentSetAndShowTheScoreboard) {
    whitePointsVsComputer = 7;
    blackGamesVsComputer = 3;
    whitePointsVsHuman = 9;
    whiteMatchesVsComputer = 2;
    Send(ActionResetGameStats);
    EXPECT_EQ(whitePointsVsComputer, 0);
    EXPECT_EQ(blackGamesVsComputer, 0);
    EXPECT_EQ(whitePointsVsHuman, 9);
    EXPECT_EQ(whiteMatchesVsComputer, 2);
    EXPECT_EQ(pendingAction, 0);
    ASSERT_FALSE(Shell().panelsOpened.empty());
    EXPECT_EQ(Shell().panelsOpened.back().title, "-1Scoreboard");
    EXPECT_TRUE(std::filesystem::exists("TESSARON.RES"));

    // 'm' is the reset for the match counters. It leaves the counters against a person alone.
    Send('m');
    EXPECT_EQ(whiteMatchesVsComputer, 0);
    EXPECT_EQ(whitePointsVsHuman, 9);
}

// When the designer's colours equal the current ones, apply keeps menu design 4 and beeps, and the
// board image is still rebuilt once. Changing one colour copies the designer's colours, switches
// boardDesign to -1, and clears a menu check, with no further beep.
TEST_F(DispatcherTest, DesignerApplyKeepsAnUnchangedMenuDesignWithABeep) {
    boardDesign = 4;
    frameColour = 10;
    pointColourA = 11;
    pointColourB = 12;
    surfaceColour = 13;
    designerFrameColour = 10;
    designerPointColourA = 11;
    designerPointColourB = 12;
    designerSurfaceSaved = 13;
    Send(ActionDesignerApply);
    EXPECT_EQ(boardDesign, 4);
    EXPECT_EQ(script().beeps, 1);
    EXPECT_EQ(Shell().Count("BuildBoardImage"), 1);

    designerPointColourA = 99;
    Send(ActionDesignerApply);
    EXPECT_EQ(boardDesign, -1);
    EXPECT_EQ(pointColourA, 99);
    EXPECT_EQ(frameColour, 10);
    EXPECT_EQ(script().beeps, 1);
    EXPECT_EQ(Shell().Count("BuildBoardImage"), 2);
    bool unchecked = false;
    for (const auto& [id, on] : script().menuChecks) unchecked |= id == 5514 && !on;
    EXPECT_TRUE(unchecked);
}

TEST_F(DispatcherTest, DesignerApplyTakesTheDesignersOwnWordsNotTheSharedWorkCells) {
    // The engine's work cells that a search clears play no part in "ok".
    boardDesign = -1;
    designerFrameColour = 147;
    designerPointColourA = 4;
    designerPointColourB = 193;
    surfaceColour = -9;
    // Zeroing these cells shows that apply reads only the designer's own words.
    for (int cell = 70; cell <= 73; ++cell) workArray[cell] = 0;
    Send(ActionDesignerApply);
    EXPECT_EQ(frameColour, 147);
    EXPECT_EQ(pointColourA, 4);
    EXPECT_EQ(pointColourB, 193);
    EXPECT_EQ(surfaceColour, -9);
    EXPECT_EQ(boardDesign, -1);
    EXPECT_EQ(script().beeps, 0);
    EXPECT_EQ(Shell().Count("BuildBoardImage"), 1);
}

// playMode 1 is a log replay: start is consumed without setting up a game. ActionDemo starts
// automatic replay with demoTicks 3, which each Continue step keeps, and quit still closes.
TEST_F(DispatcherTest, DuringALogReplayOnlyReplayCodesQuitAndStoreAct) {
    playMode = 1;
    fileName = "Alpha@Beta@ 1)@31 8/5 6/5@42 8/4 6/4@";  // a loaded replay script
    Send(ActionStartGame);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(whiteOff, 15);  // no game was set up

    Send(ActionDemo);  // automatic replay
    EXPECT_EQ(demoTicks, 3);
    EXPECT_EQ(pendingAction, 0);
    Send(ActionContinue);  // the timer's step
    EXPECT_EQ(demoTicks, 3);

    demoTicks = 0;
    EXPECT_EQ(Send(ActionQuit), ActionQuit);
    EXPECT_TRUE(std::filesystem::exists("TESSARON.SET"));
}

// In match play the dice box code draws nothing. Closing the panel clears the match: play mode,
// length, Crawford state and the second player's name, and repaints once.
TEST_F(DispatcherTest, CancelOnTheMatchPanelLeavesTheMatch) {
    playMode = 2;
    matchLength = 5;
    whiteScore = 2;
    crawfordState = 1;
    Send(ActionDiceBox);
    EXPECT_EQ(Shell().Count("DrawDiceBox"), 0);
    Send(ActionReplayClose);
    EXPECT_EQ(playMode, 0);
    EXPECT_EQ(matchLength, 0);
    EXPECT_EQ(crawfordState, 0);
    EXPECT_EQ(blackName, "");
    EXPECT_EQ(Shell().Count("PaintMainWindow"), 1);
}

// Refresh closes an open information panel. Without one, it only presents the board again, even
// with the mouse over a White point.
TEST_F(ClickMoveTest, RefreshClosesAnInformationPanelAndNeverMovesAChecker) {
    const auto [x, y] = PixelOfPoint(1);
    mouseX = static_cast<word>(x);
    mouseY = static_cast<word>(y);
    panelState = 1;
    Send(ActionRefresh);
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(board[1], 2);
    Send(ActionRefresh);  // no panel: the board is shown again, nothing moves
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(diceToPlay, 2);
    EXPECT_EQ(Shell().Count("PresentBoard"), 2);
}

// Codes no block handles are returned as they came and touch no game word.
TEST_F(DispatcherTest, UnknownCodesChangeNothingAndStay) {
    SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 2, 5);
    for (const int code : {-3, 300, 500, 1004}) {
        EXPECT_EQ(Send(code), code);
        EXPECT_EQ(board[1], 2);
        EXPECT_EQ(diceToPlay, 2);
    }
    // The layout's code is folded like the letter 'c' and then handled by no block.
    EXPECT_EQ(Send(ActionRelayout), ActionDiceColour);
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(diceToPlay, 2);
}

// 'e' enters the editor with the last rolled dice copied into die1 and die2, and draws the dice
// box.
TEST_F(DispatcherTest, EditCommandEntersTheEditorWithTheTurnsDice) {
    rolledDie1 = 2;
    rolledDie2 = 6;
    Send('e');
    EXPECT_EQ(programMode, 9);
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 6);
    EXPECT_EQ(Shell().Count("DrawDiceBox"), 1);
}

// ---------------------------------------------------------------------------
// Quit
// ---------------------------------------------------------------------------

TEST_F(DispatcherTest, QuitDuringAGameKeepsTheResumeNameAndWritesTheSettings) {
    SetWhiteTurn({{1, 2}, {19, 13}, {10, -15}}, 2, 5);
    logCursor = 882;
    pieceSpeed = 9;
    EXPECT_EQ(Send(ActionQuit), ActionQuit);
    EXPECT_EQ(fileName, "TESSARON.LPS");
    EXPECT_EQ(logCursor, 1);
    const std::string set = FileContent("TESSARON.SET");
    ASSERT_FALSE(set.empty());
    EXPECT_EQ(set.substr(0, 6), " 1  4 ");  // sound off, speed Slow
}

// An unfinished scored match also keeps the resume file name, even with no game on the board.
TEST_F(DispatcherTest, QuitWithAnUnfinishedScoredMatchKeepsTheResumeFileName) {
    matchLength = 5;
    blackScore = 1;
    EXPECT_EQ(Send(ActionQuit), ActionQuit);
    EXPECT_EQ(fileName, "TESSARON.LPS");
}

// With neither a game nor a match running, quit deletes the resume file but still writes the
// settings.
TEST_F(DispatcherTest, QuitWithNoGameDeletesTheResumeFile) {
    { std::ofstream("TESSARON.LPS") << "old"; }
    EXPECT_EQ(Send(ActionQuit), ActionQuit);
    EXPECT_FALSE(std::filesystem::exists("TESSARON.LPS"));
    EXPECT_TRUE(std::filesystem::exists("TESSARON.SET"));
}

// Quitting during the demo stops it with a beep first. The resume file keeps its old content, and
// logCursor is still reset to 1.
TEST_F(DispatcherTest, QuitDuringTheDemoWritesTheSettingsButLeavesTheResumeFile) {
    { std::ofstream("TESSARON.LPS") << "old"; }
    demoTicks = 2;
    logCursor = 880;
    EXPECT_EQ(Send(ActionQuit), ActionQuit);
    EXPECT_EQ(demoTicks, 0);
    EXPECT_EQ(script().beeps, 1);
    EXPECT_TRUE(std::filesystem::exists("TESSARON.LPS"));
    EXPECT_EQ(FileContent("TESSARON.LPS"), "old");
    EXPECT_TRUE(std::filesystem::exists("TESSARON.SET"));
    EXPECT_EQ(logCursor, 1);
}

}  // namespace
}  // namespace corvell::dispatchtest
