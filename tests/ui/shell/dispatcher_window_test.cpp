// The dispatcher behind the real main window: mouse messages reach it through
// the window procedure, the button tracker runs first, the '>' marker becomes a
// continue, and a released panel button posts its own code even where it lies
// on the board.
#include <array>

#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

constexpr std::array<int, 26> kStart = {0,  2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5,
                                        -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0};

class DispatcherWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        shellCalls.handleGameEvent = &HandleGameEvent;
        // A game in progress at the start position; Black has just moved.
        for (int i = 0; i <= 25; ++i) board[i] = workBoard[i] = static_cast<word>(kStart[i]);
        whiteOff = blackOff = 0;
        programMode = 1;
        sideToMove = 1;
        die1 = die2 = 0;
        diceToPlay = 0;
        turnMoves = 2;
        cubeDecision = 0;
        demoTicks = 0;
        soundOff = 1;
        inputLockUntil = 0;
        PresentBoard();
    }

    // The centre of the registered button with this action code.
    static bool ButtonCentre(int action, int& x, int& y) {
        for (const ButtonRow& r : buttonTable) {
            if (r[kButtonAction] == action && r[kButtonRight] > r[kButtonLeft]) {
                x = (r[kButtonLeft] + r[kButtonRight]) / 2;
                y = (r[kButtonTop] + r[kButtonBottom]) / 2;
                return true;
            }
        }
        return false;
    }

    void PressAndRelease(int x, int y) {
        Send(WM_LBUTTONDOWN, 0, MakeLParam(x, y));
        Send(WM_LBUTTONUP, 0, MakeLParam(x, y));
    }
};

TEST_F(DispatcherWindowTest, MarkerButtonRollsForTheSideAboutToRoll) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(ButtonCentre(ActionArrowMarker, x, y));
    Send(WM_LBUTTONDOWN, 0, MakeLParam(x, y));
    EXPECT_EQ(panelState, 10);  // held: nothing else happens at the press
    EXPECT_EQ(die1, 0);
    Send(WM_LBUTTONUP, 0, MakeLParam(x, y));
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(sideToMove, 0);  // White rolled
    EXPECT_GT(die1, 0);
    EXPECT_LE(die1, die2);
    EXPECT_GT(diceToPlay, 0);
}

TEST_F(DispatcherWindowTest, PanelButtonOnTheBoardPostsItsCodeAndMovesNoChecker) {
    // White to move 2-5; an "ok" button of an open panel lies over White's 12 point.
    sideToMove = 0;
    die1 = rolledDie1 = 2;
    die2 = rolledDie2 = 5;
    diceToPlay = 2;
    const int x = 5 * unit + unit / 2 + 26 + 6 * unit + boardLeft + unit + 16 - 20;
    const int y = unit + boardTop + 12 - 10;
    const Handle dc = GetDC(mainWindow);
    DrawButton(dc, x, y, 50, 22, 1, "ok", ActionNone);
    ReleaseDC(mainWindow, dc);
    panelState = 1;

    PressAndRelease(x + 25, y + 11);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(panelState, 0);  // the panel closed
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(board[i], kStart[i]) << i;
    EXPECT_EQ(diceToPlay, 2);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
