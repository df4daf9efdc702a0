// The whole program on the offscreen platform: after every checker move of a
// game played with the real dispatcher (the engine's moves and the hint's
// moves, each slid across the board), the board in the window must look as a
// full redraw of the position paints it: no piece of a sliding checker may be
// left behind at the points it came from, went to or passed over.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <string>

#include "platform/qt_internal.h"
#include "tests/ui/shell/real_program_fixture.h"
#include "ui/draw/draw.h"

namespace corvell::testing::mainwindow {
namespace {

class BoardAfterMovesTest : public RealProgramTest {
protected:
    // The board's area in the window: the points, the bar and the trays.
    QRect BoardArea() const { return {boardLeft - 6, boardTop - 1, 14 * unit + 70, 11 * unit + 26}; }

    // How many pixels of the board area differ between the window as it is and
    // the window after a redraw of every point, bar and tray; the window
    // and the board image are put back afterwards. The first differing pixel
    // goes into where.
    int PixelsOffAFullRedraw(std::string& where) {
        QImage& windowImage = platform::WindowSurface(mainWindow)->image;
        QImage& boardImage = platform::DcSurface(boardBufferDc)->image;
        const QImage shown = windowImage.copy();
        const QImage buffer = boardImage.copy();
        const word savedWhiteShown = whiteOffShown;
        const word savedBlackShown = blackOffShown;
        const word savedLoop = loopIndex;
        whiteOffShown = -1;
        blackOffShown = -1;
        // Every point, both bar halves and both trays; the cube stays as shown.
        for (word p = 0; p <= 25; ++p) DrawPoint(p);
        const QImage redrawn = windowImage.copy();
        windowImage = shown;
        boardImage = buffer;
        whiteOffShown = savedWhiteShown;
        blackOffShown = savedBlackShown;
        loopIndex = savedLoop;

        const QRect area = BoardArea() & shown.rect();
        int off = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (shown.pixel(x, y) == redrawn.pixel(x, y)) continue;
                if (off == 0) where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                ++off;
            }
        }
        return off;
    }

    // Checks the board after a step that may have moved checkers; a step
    // leaving a panel open is not checked (the panel covers part of the board).
    void ExpectBoardAsRedrawn(const std::string& step) {
        if (panelState != 0) return;
        std::string where;
        const int off = PixelsOffAFullRedraw(where);
        EXPECT_EQ(off, 0) << "after " << step << " first at " << where << "; position " << Position();
    }

    // The position in the failure message: cells 0..25 and the off counts.
    std::string Position() const {
        std::string s;
        for (int p = 0; p <= 25; ++p) s += std::to_string(board[p]) + " ";
        return s + "off " + std::to_string(whiteOff) + "/" + std::to_string(blackOff);
    }
};

TEST_F(BoardAfterMovesTest, TheWindowShowsTheBoardAsAFullRedrawAfterEveryMove) {
    Start();
    Send(WM_TIMER, kMainTimer, 0);
    ProcessPendingMessages();
    Click(300, 300);  // closes the welcome panel
    QPushButton* start = nullptr;
    for (QPushButton* b : platform::WindowWidget(mainWindow)->findChildren<QPushButton*>()) {
        if (b->text() == "&Start") start = b;
    }
    ASSERT_NE(start, nullptr);
    start->click();
    ProcessPendingMessages();
    ASSERT_NE(programMode, 0);

    int turns = 0;
    for (int step = 0; step < 60 && turns < 16 && programMode != 0; ++step) {
        if (panelState != 0) {
            Click(300, 300);
        } else if (sideToMove == 0 && die1 > 0) {
            Menu("&Tip");
            ++turns;
        } else {
            Key(Qt::Key_Return);
            if (die1 == 0) ++turns;
        }
        clock.Advance(1000);
        ExpectBoardAsRedrawn("step " + std::to_string(step));
        if (HasFailure()) return;
    }
    EXPECT_GE(turns, 8);
}

TEST_F(BoardAfterMovesTest, TheDemoLeavesNoPiecesOfSlidingCheckers) {
    Start();
    Send(WM_TIMER, kMainTimer, 0);
    ProcessPendingMessages();
    Click(300, 300);  // closes the welcome panel
    // Without the cube: a double dropped in the demo would leave its panel up until
    // a click, and the demo would stop before enough moves were checked.
    cubeOff = 1;
    Menu("Start Dem&o");
    int moves = 0;
    for (int tick = 0; tick < 400 && moves < 40; ++tick) {
        const auto before = board;
        Send(WM_TIMER, kMainTimer, 0);
        ProcessPendingMessages();
        clock.Advance(100);
        bool moved = false;
        for (int p = 0; p <= 25; ++p) moved = moved || board[p] != before[p];
        if (!moved) continue;
        ++moves;
        ExpectBoardAsRedrawn("tick " + std::to_string(tick));
        if (HasFailure()) return;
    }
    EXPECT_GE(moves, 20);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
