// The resume file in the whole program: the first timer tick loads the game the
// last run left and offers it; a repaint later in the run, after that game has
// gone from the board, shows the welcome panel and does not load the file again.
#include "game/actions.h"
#include "game/game.h"
#include "tests/ui/shell/real_program_fixture.h"
#include "ui/painting.h"

namespace corvell::testing::mainwindow {
namespace {

using ResumeProgramTest = RealProgramTest;

TEST_F(ResumeProgramTest, FirstTickResumesTheGameOnceAndLaterRepaintsDoNotReloadIt) {
    // The last run left a game under way: White to play 6-2.
    board = {};
    board[1] = 2, board[12] = 5, board[17] = 3, board[19] = 5;
    board[24] = -2, board[13] = -5, board[8] = -3, board[6] = -5;
    workBoard = board;
    whiteOff = blackOff = 0;
    programMode = 1;
    sideToMove = 0;
    rolledDie1 = die1 = 2;
    rolledDie2 = die2 = 6;
    diceToPlay = 2;
    fileName = "TESSARON.LPS";
    pendingAction = ActionSavePosition;
    TransferPositionFile();
    ASSERT_TRUE(FileExists(PathOf("TESSARON.LPS")));
    programMode = 9999;
    pendingAction = 0;
    fileName.clear();

    Start();
    EXPECT_EQ(whiteOff, 15);  // the first layout starts with an empty board
    Send(WM_TIMER, kMainTimer, 0);
    ProcessPendingMessages();
    EXPECT_EQ(programMode, 1);
    EXPECT_EQ(whiteOff, 0);
    EXPECT_EQ(board[12], 5);
    EXPECT_EQ(board[13], -5);
    EXPECT_EQ(panelState, 100);  // "Resume Game. "

    // The game is over and its board cleared; then the window is repainted
    // while nothing goes on.
    board = {};
    whiteOff = blackOff = 15;
    programMode = 0;
    clickPoint = 0;
    archiveRecordNo = 0;
    panelState = 0;
    Send(WM_PAINT, 0, 0);
    EXPECT_EQ(whiteOff, 15);
    EXPECT_EQ(board[12], 0);
    EXPECT_EQ(panelState, 1);  // the welcome panel
}

}  // namespace
}  // namespace corvell::testing::mainwindow
