// Checkers, point stacks, the bar and the borne-off trays on the board image
// and in the window.
#include <QRect>

#include "engine/numbers.h"
#include "tests/ui/board/shell_fixture.h"

namespace corvell::testing {
namespace {

// Works in board-buffer coordinates at the default unit.
class PointDrawingTest : public ShellTest {
protected:
    // g is the vertical step between stacked checkers, u - 2 = 30 pixels.
    static constexpr int u = 32;
    static constexpr int g = u - 2;

    // The column of a point in the board buffer, both rows' halves.
    static QRect UpperColumn(int left) { return QRect(left - 1, 15, u, 5 * u - 9); }
    // The lower row's column starts at 6u + 20 = 212.
    static QRect LowerColumn(int left) { return QRect(left - 1, 6 * u + 20, u, 5 * u - 9); }

    // The board-buffer area shown at a window pixel.
    ColourRef ShownAt(int x, int y) { return WindowPixel(x + boardLeft - 6, y + boardTop - 1); }
};

// ---------------------------------------------------------------------------
// One checker

class CheckerTest : public ShellTest {};

// A checker drawn at (100, 50) covers (99, 49) to (129, 79): u - 1 = 31 pixels each way; the
// middle shows 229 for side 0 and 193 for side 1, and its lowest middle pixel depends on
// style3dOff.
TEST_F(CheckerTest, TheBodyCoversUnitLessOnePixelsAndTheFaceShowsTheSidesColour) {
    struct Case {
        int side;
        int flat;
        int centre;  // colour code of the middle of the checker
        int bottom;  // colour code of the lowest pixel of its middle column
    };
    const Case cases[] = {{0, 0, 229, 194}, {0, 1, 229, 112}, {1, 0, 193, 194}, {1, 1, 193, 198}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " flat " << c.flat);
        style3dOff = static_cast<word>(c.flat);
        QImage& image = WindowImage();
        // The window starts white, so every non-white pixel afterwards marks the checker's extent.
        image.fill(qRgb(255, 255, 255));
        const Handle dc = GetDC(window);
        DrawChecker(dc, static_cast<word>(c.side), 100, 50);
        ReleaseDC(window, dc);
        QRect drawn;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) drawn |= QRect(x, y, 1, 1);
        EXPECT_EQ(drawn, QRect(QPoint(99, 49), QPoint(100 + 32 - 3, 50 + 32 - 3)));
        EXPECT_EQ(WindowPixel(114, 64), CodeColour(c.centre));
        EXPECT_EQ(WindowPixel(114, 79), CodeColour(c.bottom));
    }
}

// ---------------------------------------------------------------------------
// Stacks

TEST_F(PointDrawingTest, StackPositionsFormAPyramidOfFiveLayers) {
    // Places in the stack, in steps g from the first checker.
    const double places[16] = {0, 0, 1, 2, 3, 4, 0.5, 1.5, 2.5, 3.5, 1, 2, 3, 1.5, 2.5, 2};
    // Checkers 1 to 5 stand on whole steps 0 to 4, 6 to 9 between them, 10 to 12 on steps 1 to 3,
    // then 13, 14 and 15 at 1.5, 2.5 and 2; e.g. checker 7 in the upper row at 16 + 1.5 x 30 = 61,
    // in the lower at 333 - 45 = 288.
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(StackCheckerY(k, true), ROUND(16 + places[k] * g));
        EXPECT_EQ(StackCheckerY(k, false), ROUND(10 * u + 13 - places[k] * g));
    }
    EXPECT_EQ(StackCheckerY(1, true), 16);
    EXPECT_EQ(StackCheckerY(1, false), 10 * u + 13);
    // An odd unit: half steps round to even.
    unit = 33;
    EXPECT_EQ(StackCheckerY(6, true), 16 + 15);  // 1 - 170.5 rounds to -170
    EXPECT_EQ(StackCheckerY(7, true), 16 + 46);
}

// The reference is made by drawing fifteen checkers straight into the buffer at the pyramid
// places; DrawPointStack must give the same column in the buffer and, shifted by the window
// origin, in the window.
TEST_F(PointDrawingTest, FifteenCheckersAreDrawnAsThePyramidInTheWindowToo) {
    PaintBoard();
    // The reference: the empty column with the checkers at their places.
    const double places[15] = {0, 1, 2, 3, 4, 0.5, 1.5, 2.5, 3.5, 1, 2, 3, 1.5, 2.5, 2};
    for (int upper = 0; upper <= 1; ++upper) {
        SCOPED_TRACE(upper);
        PaintBoard();
        // Cell 3 is column 3 of the upper row and cell 22 column 3 of the lower; positive counts
        // draw side 0, negative side 1.
        const int cell = upper ? 3 : 22;  // column 3 of either row
        const int left = 25 + 3 * u;
        const QRect column = upper ? UpperColumn(left) : LowerColumn(left);
        for (int k = 0; k < 15; ++k) {
            const int y = upper ? ROUND(16 + places[k] * g) : ROUND(10 * u + 13 - places[k] * g);
            DrawChecker(boardBufferDc, upper ? 0 : 1, left, y);
        }
        const QImage expected = BoardArea(column);
        PaintBoard();
        board[cell] = static_cast<word>(upper ? 15 : -15);
        const Handle dc = GetDC(window);
        DrawPointStack(dc, static_cast<word>(cell));
        ReleaseDC(window, dc);
        EXPECT_EQ(BoardArea(column), expected);
        EXPECT_EQ(WindowImage().copy(column.translated(boardLeft - 6, boardTop - 1)), expected);
        board[cell] = 0;
    }
}

// Six checkers: the sixth lies at 16 + 15 = 31, so its face at row 45 shows 229, and the first's
// face at row 29 still shows above it.
TEST_F(PointDrawingTest, TheSixthCheckerStandsBetweenTheFirstAndTheSecond) {
    PaintBoard();
    board[1] = 6;
    const Handle dc = GetDC(window);
    DrawPointStack(dc, 1);
    ReleaseDC(window, dc);
    const int left = 25 + u;
    // The top face of the sixth checker, half a step below the first.
    EXPECT_EQ(BoardPixel(left + 14, 16 + g / 2 + 14), CodeColour(229));
    EXPECT_EQ(BoardPixel(left + 14, 16 + g / 2 - 2), CodeColour(229));  // the first's face above it
}

TEST_F(PointDrawingTest, RedrawingAnEmptiedPointOrBarRestoresExactlyTheEmptyBoard) {
    // Odd units round their halves to even.
    for (int size : {32, 33, 45})
    for (int mirrored = 0; mirrored <= 1; ++mirrored) {
        unit = static_cast<word>(size);
        directionFlag = static_cast<word>(mirrored);
        PaintBoard();
        // The whole board buffer: 14u + 70 by 11u + 26 pixels.
        const QRect all(0, 0, 14 * size + 70, 11 * size + 26);
        const QImage empty = BoardImage().copy(all);
        const Handle dc = GetDC(window);
        // The cells at each end of the four quarters, beside the bar and the trays, where a stack
        // borders other parts of the board.
        for (int cell : {1, 6, 7, 12, 13, 18, 19, 24}) {
            SCOPED_TRACE(::testing::Message() << "unit " << size << " mirrored " << mirrored << " cell " << cell);
            board[cell] = static_cast<word>(cell % 2 == 0 ? 15 : -9);
            DrawPointStack(dc, static_cast<word>(cell));
            EXPECT_NE(BoardImage().copy(all), empty);
            board[cell] = 0;
            DrawPointStack(dc, static_cast<word>(cell));
            EXPECT_EQ(BoardImage().copy(all), empty);
        }
        ReleaseDC(window, dc);
        // A bar's checkers reach into the columns beside it: the bar cell
        // redraws those with it.
        for (int bar : {0, 25}) {
            SCOPED_TRACE(::testing::Message() << "unit " << size << " mirrored " << mirrored << " bar " << bar);
            board[bar] = static_cast<word>(bar == 0 ? 4 : -4);
            DrawPoint(static_cast<word>(bar));
            EXPECT_NE(BoardImage().copy(all), empty);
            board[bar] = 0;
            DrawPoint(static_cast<word>(bar));
            EXPECT_EQ(BoardImage().copy(all), empty);
        }
        // Trays: fifteen checkers off, then none.
        blackOff = 15;
        whiteOff = 15;
        blackOffShown = -1;
        whiteOffShown = -1;
        DrawPoint(3);
        EXPECT_NE(BoardImage().copy(all), empty);
        blackOff = 0;
        whiteOff = 0;
        DrawPoint(3);
        EXPECT_EQ(BoardImage().copy(all), empty);
    }
}

// Mirrored, cell 1 moves to column 12 of the upper row and cell 13 to column 1 of the lower, while
// the upper column 1 stays empty.
TEST_F(PointDrawingTest, TheMirroredBoardPutsTheCellsAndTraysOnTheOtherSide) {
    directionFlag = 1;
    PaintBoard();
    board[1] = 1;   // column 12, upper row
    board[24] = -1; // column 12, lower row
    board[13] = 1;  // column 1, lower row
    blackOff = 2;
    blackOffShown = 0;
    whiteOffShown = 15;
    DrawPoint(1);
    DrawPoint(24);
    DrawPoint(13);
    const int right = 49 + 12 * u;
    EXPECT_EQ(BoardPixel(right + 14, 16 + 14), CodeColour(229));
    EXPECT_EQ(BoardPixel(right + 14, 10 * u + 13 + 14), CodeColour(193));
    EXPECT_EQ(BoardPixel(25 + u + 14, 10 * u + 13 + 14), CodeColour(229));
    EXPECT_NE(BoardPixel(25 + u + 14, 16 + 14), CodeColour(229));
    EXPECT_EQ(ShownAt(right + 14, 16 + 14), CodeColour(229));
    // Black's tray is the right column's upper tray.
    const int tray = 13 * u + 59;
    // The first tray checker lies at ROUND(148 / 20 + 16) = 23, where 148 is 5u - 12; the left
    // column's upper tray keeps only the surface.
    EXPECT_EQ(BoardPixel(tray + 2 + 14, ROUND(148.0L / 20 + 16) + 14), CodeColour(193));
    EXPECT_EQ(ShownAt(tray + 2 + 14, ROUND(148.0L / 20 + 16) + 14), CodeColour(193));
    EXPECT_EQ(BoardPixel(11 + 2 + 14, 16 + 14), CodeColour(kFixedDesigns[1].surface));
}

// ---------------------------------------------------------------------------
// The bar

TEST_F(PointDrawingTest, TheBarShowsAtMostFiveCheckers) {
    PaintBoard();
    // The bar's checker column: ROUND(6.5 x 32 + 37) = 245.
    const int xc = ROUND(6.5L * u + 37);
    for (int bar : {0, 25}) {
        SCOPED_TRACE(bar);
        PaintBoard();
        const bool white = bar == 0;
        // The reference: five checkers over the empty bar.
        for (int j = 4; j >= 0; --j) {
            const int y = white ? ROUND((4.5L - j) * g + 16) : ROUND((5.5L + j) * g + 33);
            DrawChecker(boardBufferDc, white ? 0 : 1, xc, y);
        }
        const QRect area(7 * u + 8, 13, u + 40, 11 * u);
        const QImage expected = BoardArea(area);
        PaintBoard();
        board[bar] = static_cast<word>(white ? 7 : -7);
        const Handle dc = GetDC(window);
        DrawBarStack(dc, static_cast<word>(bar));
        ReleaseDC(window, dc);
        EXPECT_EQ(BoardArea(area), expected);
        board[bar] = 0;
    }
}

// A bar holding six is left as it is and is not redrawn, while five is redrawn over the smear.
TEST_F(PointDrawingTest, ABarOfSixIsNotRedrawnAndABarOfFiveIs) {
    PaintBoard();
    const int xc = ROUND(6.5L * u + 37);
    const QRect whiteBar(xc + 4, 20, 8, 8);
    const QRect blackBar(xc + 4, 10 * u, 8, 8);
    board[0] = 6;
    board[25] = -6;
    Smear(whiteBar);
    Smear(blackBar);
    DrawPoint(0);
    DrawPoint(25);
    EXPECT_TRUE(Smeared(xc + 5, 21));
    EXPECT_TRUE(Smeared(xc + 5, 10 * u + 1));
    board[0] = 5;
    board[25] = -5;
    DrawPoint(0);
    DrawPoint(25);
    EXPECT_FALSE(Smeared(xc + 5, 21));
    EXPECT_FALSE(Smeared(xc + 5, 10 * u + 1));
}

TEST_F(PointDrawingTest, ABarCellRedrawsTheStacksItOverlaps) {
    PaintBoard();
    struct Case {
        int cell;
        int overlapped;  // a cell whose column is redrawn with it
        int bar;         // the bar half redrawn with it (-1: none)
    };
    // Cell 0 redraws columns 6 and 7 and cell 25 columns 18 and 19 with their bar halves; cells 6,
    // 7, 18 and 19 redraw the bar half beside them; 5 and 20 touch no bar.
    const Case cases[] = {{0, 6, 0}, {0, 7, 0}, {25, 18, 25}, {25, 19, 25}, {6, 6, 0}, {7, 7, 0},
                          {18, 18, 25}, {19, 19, 25}, {5, 5, -1}, {20, 20, -1}};
    const int xc = ROUND(6.5L * u + 37);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const int left = ColumnLeft(ColumnOfCell(c.overlapped));
        const int y = c.overlapped <= 12 ? 100 : 10 * u;
        Smear(QRect(left + 4, y, 6, 6));
        Smear(QRect(xc + 4, 20, 6, 6));
        Smear(QRect(xc + 4, 10 * u, 6, 6));
        DrawPoint(static_cast<word>(c.cell));
        EXPECT_FALSE(Smeared(left + 5, y + 1));
        EXPECT_EQ(Smeared(xc + 5, 21), c.bar != 0);
        EXPECT_EQ(Smeared(xc + 5, 10 * u + 1), c.bar != 25);
    }
}

// ---------------------------------------------------------------------------
// Trays and the rollout

TEST_F(PointDrawingTest, TraysAreRedrawnOnlyWhenTheirCountChanged) {
    // A tray is redrawn only when its count differs from the count last shown, and the shown count
    // is then updated.
    PaintBoard();
    blackOff = 3;
    blackOffShown = 3;
    whiteOff = 0;
    whiteOffShown = 0;
    Smear(QRect(20, 30, 4, 4));
    Smear(QRect(20, 8 * u, 4, 4));
    DrawPoint(2);
    EXPECT_TRUE(Smeared(21, 31));
    EXPECT_TRUE(Smeared(21, 8 * u + 1));
    blackOffShown = 2;
    DrawPoint(2);
    EXPECT_FALSE(Smeared(21, 31));
    EXPECT_TRUE(Smeared(21, 8 * u + 1));
    EXPECT_EQ(blackOffShown, 3);
    // The third checker lies (5u - 12) / 20 pixels below the second.
    EXPECT_EQ(BoardPixel(13 + 14, ROUND(148.0L / 20 * 2 + 16) + 14), CodeColour(193));
}

TEST_F(PointDrawingTest, ATrayIsClearedFromAnEmptyTrayOfTheOtherColumn) {
    // The other column's upper tray is marked; after black's empty tray is redrawn the mark shows
    // there for cubeOwner 0 or 1, as the tray is copied from the other column, and not for -1.
    for (int owner : {-1, 0, 1}) {
        SCOPED_TRACE(owner);
        PaintBoard();
        cubeOwner = static_cast<word>(owner);
        // The other column's upper tray marked: Black's cube would stand there.
        const int other = 13 * u + 59;
        Smear(QRect(other + 10, 40, 4, 4));
        blackOff = 0;
        blackOffShown = -1;
        whiteOffShown = whiteOff;
        DrawPoint(2);
        EXPECT_EQ(Smeared(11 + 11, 41), owner >= 0);
    }
}

TEST_F(PointDrawingTest, NothingIsDrawnWhileARolloutRuns) {
    PaintBoard();
    const QImage before = BoardImage().copy(0, 0, 14 * u + 70, 11 * u + 26);
    // While done is non-zero nothing is drawn and blackOffShown is left alone; once it is 0,
    // RedrawAllPoints brings the trays and the stacks up to date.
    rolloutTrialsDone = 4;
    board[1] = 3;
    blackOff = 5;
    blackOffShown = -1;
    DrawPoint(1);
    RedrawAllPoints();
    EXPECT_EQ(BoardImage().copy(0, 0, 14 * u + 70, 11 * u + 26), before);
    EXPECT_EQ(blackOffShown, -1);
    rolloutTrialsDone = 0;
    RedrawAllPoints();
    EXPECT_EQ(blackOffShown, 5);
    EXPECT_EQ(BoardPixel(25 + u + 14, 16 + 14), CodeColour(229));
}

TEST_F(PointDrawingTest, WhileACheckerIsAnimatedOnlyTheBoardImageChanges) {
    PaintBoard();
    // While animating, the stack routines draw into the board buffer only, so the window keeps its
    // image.
    animating = 1;
    board[1] = 1;
    board[0] = 1;
    const QImage shown = WindowImage().copy();
    const Handle dc = GetDC(window);
    DrawPointStack(dc, 1);
    DrawBarStack(dc, 0);
    ReleaseDC(window, dc);
    EXPECT_EQ(WindowImage(), shown);
    EXPECT_EQ(BoardPixel(25 + u + 14, 16 + 14), CodeColour(229));
}

}  // namespace
}  // namespace corvell::testing
