// The checkers on the board image between two layouts: point stacks, the two
// halves of the bar, the borne-off trays and single checkers. Each redraw starts
// from the empty board (the background buffer, or for a tray the empty tray of
// the other column), draws its checkers into the board buffer and copies that
// area alone to the window.
#include <algorithm>
#include <cstdlib>

#include "engine/numbers.h"
#include "engine/words.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "ui/draw/board.h"
#include "ui/draw/draw.h"

namespace corvell {

namespace {

constexpr int kWhite = 0;
constexpr int kBlack = 1;

void Checker(int side, int x, int y) { DrawChecker(boardBufferDc, static_cast<word>(side), x, y); }

// Borne-off checkers lie (5u - 12) / 20 pixels apart: Black's hang down from
// the top of the upper tray, White's rise from the bottom of the lower tray.
// A tray is cleared from the empty tray of the other column (the one the cube
// does not stand in).
void RedrawTrays(Handle dc, int u) {
    int tx = 11;
    int ox = 13 * u + 59;
    if (directionFlag > 0) std::swap(tx, ox);
    const int sy = cubeOwner < 0 ? 6 * u + 26 : 15;
    const ext step = static_cast<ext>(5 * u - 12) / 20;
    if (blackOff != blackOffShown) {
        BitBlt(boardBufferDc, tx, 15, u + 1, 5 * u - 15, boardBufferDc, ox, sy, SRCCOPY);
        for (int k = 0; k <= blackOff - 1; ++k) Checker(kBlack, tx + 2, ROUND(step * k + 16));
        blackOffShown = blackOff;
        BitBlt(dc, tx + boardLeft - 6, boardTop + 14, u + 1, 5 * u - 15, boardBufferDc, tx, 15, SRCCOPY);
    }
    if (whiteOff != whiteOffShown) {
        BitBlt(boardBufferDc, tx, 6 * u + 26, u + 1, 5 * u - 15, boardBufferDc, ox, sy, SRCCOPY);
        for (int k = 0; k <= whiteOff - 1; ++k) Checker(kWhite, tx + 2, ROUND(10 * u + 13 - step * k));
        whiteOffShown = whiteOff;
        BitBlt(dc, tx + boardLeft - 6, 6 * u + 25 + boardTop, u + 1, 5 * u - 15, boardBufferDc, tx, 6 * u + 26,
               SRCCOPY);
    }
}

// The bar's checkers are wider than the bar strip and reach into the columns
// of cells 6 and 7 (White's bar) and 18 and 19 (Black's bar): those stacks and
// the bar half are drawn together. A bar with six or more checkers already
// shows its limit of five and is not redrawn.
void RedrawCell(Handle dc, word p) {
    if (p == 0 && board[0] < 6) {
        DrawPointStack(dc, 6);
        DrawPointStack(dc, 7);
        DrawBarStack(dc, 0);
    } else if (p == 25 && board[25] > -6) {
        DrawPointStack(dc, 18);
        DrawPointStack(dc, 19);
        DrawBarStack(dc, 25);
    } else if (p == 6 || p == 7) {
        DrawPointStack(dc, p);
        DrawBarStack(dc, 0);
    } else if (p == 18 || p == 19) {
        DrawPointStack(dc, p);
        DrawBarStack(dc, 25);
    } else if (p >= 1 && p <= 24) {
        DrawPointStack(dc, p);
    }
}

}  // namespace

int ColumnOfCell(int cell) {
    if (cell <= 12) return directionFlag > 0 ? 13 - cell : cell;
    return directionFlag > 0 ? cell - 12 : 25 - cell;
}

int ColumnLeft(int column) { return column <= 6 ? 25 + column * unit : 49 + column * unit; }

int ColumnBackgroundLeft(int column) { return column <= 6 ? (column - 1) * unit + 3 : (column - 7) * unit + 3; }

// Five layers of 5, 4, 3, 2 and 1 checkers, each layer half a checker over the
// one before; in the lower row the stack grows upwards.
int StackCheckerY(int k, bool upperRow) {
    const int u = unit;
    const int g = u - 2;
    int o;
    if (upperRow) {
        if (k <= 5) {
            o = 3 - u;
        } else if (k <= 9) {
            o = ROUND(1 - F(5.5f) * g);
        } else if (k <= 12) {
            o = 1 - 9 * g;
        } else if (k <= 14) {
            o = ROUND(1 - F(11.5f) * g);
        } else {
            o = 1 - 13 * g;
        }
        return 15 + k * g + o;
    }
    if (k <= 5) {
        o = 5 * u - 9;
    } else if (k <= 9) {
        o = ROUND(1 + F(9.5f) * g);
    } else if (k <= 12) {
        o = 1 + 13 * g;
    } else if (k <= 14) {
        o = ROUND(1 + F(15.5f) * g);
    } else {
        o = 1 + 17 * g;
    }
    return 6 * u + 20 + o - k * g;
}

void DrawPointStack(Handle dc, word p) {
    if (p < 1 || p > 24) return;
    const int u = unit;
    const int n = std::abs(static_cast<int>(board[p]));
    const int side = board[p] > 0 ? kWhite : kBlack;
    const int c = ColumnOfCell(p);
    const int x = ColumnLeft(c);
    const bool upperRow = p <= 12;
    const int top = upperRow ? 15 : 6 * u + 20;
    BitBlt(boardBufferDc, x - 1, top, u, 5 * u - 9, backgroundBufferDc, ColumnBackgroundLeft(c),
           upperRow ? 2 : 6 * u + 7, SRCCOPY);
    for (int k = 1; k <= n; ++k) Checker(side, x, StackCheckerY(k, upperRow));
    if (animating == 0) {
        const int windowY = upperRow ? boardTop + 14 : 6 * u + 19 + boardTop;
        BitBlt(dc, x - 1 + boardLeft - 6, windowY, u, 5 * u - 9, boardBufferDc, x - 1, top, SRCCOPY);
    }
}

void DrawBarStack(Handle dc, word p) {
    const int u = unit;
    const int g = u - 2;
    const int xc = ROUND(F(6.5f) * u + 37);
    const int xw = ROUND(F(6.5f) * u + 18);
    const int gapX = ROUND(F(6.5f) * u + 35);
    const int gapSourceX = ROUND(F(5.5f) * u + 14);
    const ext half = static_cast<ext>(u) / 2;
    if (p == 0) {
        BitBlt(boardBufferDc, 7 * u + 24, 15, 24, ROUND(F(5.4f) * u), backgroundBufferDc, 6 * u + 3, 2, SRCCOPY);
        BitBlt(boardBufferDc, gapX, 5 * u + 5, u, ROUND(half), backgroundBufferDc, gapSourceX, 5 * u - 8, SRCCOPY);
        const int n = std::min<int>(board[0], 5);
        // The checker nearest the middle of the board is drawn last.
        for (int j = n - 1; j >= 0; --j) Checker(kWhite, xc, ROUND((F(4.5f) - j) * g + 16));
        if (animating == 0) {
            BitBlt(dc, xw + boardLeft, boardTop + 14, u + 23, ROUND(F(5.5f) * g + 4), boardBufferDc, xw + 6, 15,
                   SRCCOPY);
        }
        return;
    }
    const int b = ROUND(11 * u - F(5.5f) * g - 4);
    BitBlt(boardBufferDc, 7 * u + 24, b + 13, 24, 5 * u, backgroundBufferDc, 6 * u + 3, b, SRCCOPY);
    BitBlt(boardBufferDc, gapX, b + 13, u, ROUND(half + 2), backgroundBufferDc, gapSourceX, b, SRCCOPY);
    const int n = std::min(-static_cast<int>(board[p]), 5);
    // The stack hangs down from the middle of the board.
    for (int j = n - 1; j >= 0; --j) Checker(kBlack, xc, ROUND((F(5.5f) + j) * g + 33));
    if (animating == 0) {
        BitBlt(dc, xw + boardLeft, ROUND(boardTop - 1 + 11 * u - F(5.4f) * g), u + 23, ROUND(F(5.4f) * g + 10),
               boardBufferDc, xw + 6, ROUND(11 * u - F(5.4f) * g), SRCCOPY);
    }
}

// Three ellipses in the 3D style (body, rim or crescent, top face), one in the
// flat style. The body covers (x - 1, y - 1) to (x + u - 3, y + u - 3).
void DrawChecker(Handle dc, word side, int x, int y) {
    const int u = unit;
    const bool flat = style3dOff != 0;
    if (side == kWhite) {
        if (flat) {
            DrawShape(dc, x, y, x + u - 2, y + u - 2, 112, 229, 4);
            return;
        }
        DrawShape(dc, x, y, x + u - 2, y + u - 2, 194, 194, 4);
        DrawShape(dc, x, y, x + u - 3, y + u - 3, 235, 115, 4);
        DrawShape(dc, x + 2, y + 2, x + u - 6, y + u - 6, 118, 229, 4);
        return;
    }
    if (flat) {
        DrawShape(dc, x, y, x + u - 2, y + u - 2, 198, 193, 4);
        return;
    }
    DrawShape(dc, x, y, x + u - 2, y + u - 2, 198, 0, 4);
    DrawShape(dc, x + 1, y + 1, x + u - 2, y + u - 2, 194, -1, 4);
    DrawShape(dc, x + 2, y + 2, x + u - 6, y + u - 6, 195, 193, 4);
}

void DrawPoint(word p) {
    if (rolloutTrialsDone != 0) return;
    const Handle dc = GetDC(mainWindow);
    RedrawTrays(dc, unit);
    RedrawCell(dc, p);
    ReleaseDC(mainWindow, dc);
}

void RedrawAllPoints() {
    if (rolloutTrialsDone != 0) return;
    DrawCube();
    for (loopIndex = 0; loopIndex <= 25; loopIndex = static_cast<word>(loopIndex + 1)) DrawPoint(loopIndex);
}

}  // namespace corvell
