// The whole program on the offscreen platform: the real start-up, the welcome
// panel closed with a click, a game started with the window's "Start" button,
// moves played through the menu's "Tip" and the Enter key with the real
// dispatcher, and quitting from the menu, which writes the settings file and
// closes the window.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include "game/actions.h"
#include "platform/qt_internal.h"
#include "tests/ui/shell/real_program_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

class ProgramTest : public RealProgramTest {
protected:
    static int Pips(int side) {
        int pips = 0;
        for (int p = 0; p <= 25; ++p) {
            if (side == 0 && board[p] > 0) pips += board[p] * (25 - p);
            if (side == 1 && board[p] < 0) pips += -board[p] * p;
        }
        return pips;
    }
};

TEST_F(ProgramTest, PlaysAFewMovesAndQuits) {
    Start();
    // The first tick ends the starting state and shows the welcome panel.
    Send(WM_TIMER, kMainTimer, 0);
    ProcessPendingMessages();
    EXPECT_EQ(programMode, 0);
    // A click closes the welcome panel.
    Click(300, 300);
    EXPECT_EQ(panelState, 0);

    // The window's own "Start" button.
    QPushButton* start = nullptr;
    for (QPushButton* b : platform::WindowWidget(mainWindow)->findChildren<QPushButton*>()) {
        if (b->text() == "&Start") start = b;
    }
    ASSERT_NE(start, nullptr);
    start->click();
    ProcessPendingMessages();
    EXPECT_NE(programMode, 0);
    EXPECT_EQ(whiteOff + blackOff, 0);  // all checkers dealt

    // Play until both sides have moved a few times: White's moves by "Tip",
    // Black's after Enter (a roll, then the engine's move).
    const int whiteStart = Pips(0);
    const int blackStart = Pips(1);
    for (int step = 0; step < 120 && (Pips(0) > whiteStart - 20 || Pips(1) > blackStart - 20); ++step) {
        if (panelState != 0) {
            Click(300, 300);
        } else if (sideToMove == 0 && die1 > 0) {
            Menu("&Tip");
        } else {
            Key(Qt::Key_Return);
        }
        clock.Advance(1000);  // the next press comes after the input lock
    }
    EXPECT_LT(Pips(0), whiteStart - 19);
    EXPECT_LT(Pips(1), blackStart - 19);
    int checkers = whiteOff + blackOff;
    for (int p = 0; p <= 25; ++p) checkers += board[p] < 0 ? -board[p] : board[p];
    EXPECT_EQ(checkers, 30);

    // Quit from the menu: the resume and settings files are written and the
    // window goes.
    const Handle window = mainWindow;
    Menu("E&xit");
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(FileExists(PathOf("TESSARON.SET")));
}

TEST_F(ProgramTest, FinishGamePlaysTheGameToItsEnd) {
    Start();
    Send(WM_TIMER, kMainTimer, 0);
    Menu("&Start game");
    Key(Qt::Key_Return);  // the opening roll
    Menu("&Finish game");
    EXPECT_TRUE(whiteOff == 15 || blackOff == 15) << whiteOff << " " << blackOff;
    EXPECT_EQ(programMode, 0);
    EXPECT_TRUE(IsWindow(mainWindow));
}

}  // namespace
}  // namespace corvell::testing::mainwindow
