// The board layout: the choice of the board's colours, the empty board painted
// into the board buffer (frame, trays, middle boxes, hinges, points, numbers and
// the home-side marker), the background saved from it, and at a relayout the
// repaint of the window, the checkers and the dice.
#include <algorithm>

#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "ui/draw/board.h"
#include "ui/draw/draw.h"
#include "ui/panels/panels.h"

namespace corvell {

const std::array<BoardColours, 18> kFixedDesigns = {{
    {0, 0, 0, 0},
    {147, 4, 193, 114},
    {153, 78, 180, -9},
    {177, 68, 92, 108},
    {183, 35, 98, 170},
    {133, 101, 170, 131},
    {167, 50, 187, 115},
    {137, 32, 152, 46},
    {164, 82, 62, 162},
    {145, 194, 145, 236},
    {105, 140, 226, 76},
    {80, 189, 180, 44},
    {34, 152, 164, 114},
    {33, 78, 115, -29},
    {131, 129, 232, 127},
    {33, 106, 81, 117},
    {233, 45, 105, -17},
    {131, 107, 235, 170},
}};

const std::array<BoardColours, 16> kRandomDesigns = {{
    {0, 0, 0, 0},
    {33, 51, 34, 127},
    {148, 105, 117, 147},
    {147, 117, 146, -29},
    {145, 15, 232, 105},
    {129, 115, 131, -16},
    {129, 96, 234, -20},
    {105, 54, 39, 30},
    {123, 121, 125, -32},
    {235, 106, 15, -13},
    {121, 78, 124, 120},
    {84, 93, 87, 45},
    {144, 113, 78, -10},
    {133, 147, 129, 135},
    {33, 78, 115, 48},
    {145, 30, 105, -13},
}};

namespace {

// A draw 1 + INT(n x RND) of the program's generator: 1..n.
int Draw1To(int n) { return 1 + INTI(static_cast<ext>(n) * static_cast<ext>(Rnd())); }

void Reseed() { Randomize(theClock().TimeOfDay()); }

void TakeColours(const BoardColours& c) {
    frameColour = static_cast<word>(c.frame);
    pointColourA = static_cast<word>(c.pointsA);
    pointColourB = static_cast<word>(c.pointsB);
    surfaceColour = static_cast<word>(c.surface);
}

// One of the fifteen random designs, or colours drawn at random; a textured
// surface one time in three.
void TakeRandomColours() {
    Reseed();
    const int r = Draw1To(25);
    if (r <= 15) {
        TakeColours(kRandomDesigns[r]);
    } else {
        frameColour = static_cast<word>(Draw1To(235));
        pointColourA = static_cast<word>(Draw1To(235));
        pointColourB = static_cast<word>(Draw1To(235));
        if (pointColourA == pointColourB) pointColourB = static_cast<word>(pointColourB + 1);
        surfaceColour = static_cast<word>(Draw1To(235));
    }
    const int t = Draw1To(3);
    if (t > 2) surfaceColour = static_cast<word>(-Draw1To(40));
}

// ---------------------------------------------------------------------------
// Painting helpers on the board buffer.

void Outline(int x0, int y0, int x1, int y1, int colour) { DrawShape(boardBufferDc, x0, y0, x1, y1, colour, -1, 3); }
void Filled(int x0, int y0, int x1, int y1, int colour) {
    DrawShape(boardBufferDc, x0, y0, x1, y1, colour, colour, 3);
}
void Copy(int x, int y, int width, int height, int sx, int sy) {
    BitBlt(boardBufferDc, x, y, width, height, boardBufferDc, sx, sy, SRCCOPY);
}

void PaintFrame(int u) {
    Outline(0, 0, 67 + 14 * u, 23 + 11 * u, 8);
    Outline(1, 0, 67 + 14 * u, 23 + 11 * u, 7);
    Outline(2, 1, 69 + 14 * u, 25 + 11 * u, 0);
    Outline(2, 1, 68 + 14 * u, 24 + 11 * u, 0);
    Filled(3, 2, 67 + 14 * u, 23 + 11 * u, frameColour);
}

// The left tray column: upper tray, its copy as the lower tray, the middle box;
// then the whole column copied to the right.
void PaintTrayColumns(int u) {
    Filled(9, 13, 13 + u, 1 + 5 * u, surfaceColour);
    Outline(10, 14, 12 + u, 5 * u, 7);
    Outline(10, 14, 13 + u, 1 + 5 * u, 8);
    Outline(9, 13, 13 + u, 1 + 5 * u, 0);
    ShadeRect(boardBufferDc, 8, 14, u, 5 * u - 15, -ROUND(static_cast<ext>(u) / 12));
    Copy(9, 24 + 6 * u, u + 5, 5 * u - 10, 9, 13);
    Outline(10, 13 + 5 * u, 12 + u, 14 + 6 * u, 8);
    Outline(9, 12 + 5 * u, 12 + u, 14 + 6 * u, 7);
    Outline(9, 12 + 5 * u, 13 + u, 15 + 6 * u, 0);
    Copy(57 + 13 * u, 13, u + 5, 11 * u, 9, 13);
}

void PaintHingeLine(int u) {
    DrawShape(boardBufferDc, 34 + 7 * u, 1, 34 + 7 * u, 23 + 11 * u, 0, 0, 2);
    DrawShape(boardBufferDc, 35 + 7 * u, 1, 35 + 7 * u, 23 + 11 * u, frameColour, frameColour, 2);
    DrawShape(boardBufferDc, 36 + 7 * u, 1, 36 + 7 * u, 23 + 11 * u, 7, 7, 2);
}

// The ">" button face in the middle box of the trays' column.
void PaintHomeMarker(int u) {
    const int m = directionFlag == 0 ? 10 : 13 * u + 58;
    const ext half = static_cast<ext>(u) / 2;
    const int y = ROUND(ROUND(F(5.5f) * u + 12) + 1 - half);
    DrawButton(boardBufferDc, m, y, u + 1, u, 1, "", -1);
    const ext shift = static_cast<ext>(u) / F(2.8f);
    DrawBoardText(boardBufferDc, ROUND(m - 3 + shift), ROUND(F(5.18f) * u + 11), 15, 2 * u, 0, ">");
    DrawBoardText(boardBufferDc, ROUND(m - 2 + shift), ROUND(F(5.18f) * u + 9), 0, 2 * u, 0, ">");
}

void PaintLeftHalf(int u) {
    Filled(21 + u, 13, 25 + 7 * u, 12 + 11 * u, surfaceColour);
    Outline(22 + u, 14, 24 + 7 * u, 11 + 11 * u, 7);
    Outline(22 + u, 14, 25 + 7 * u, 12 + 11 * u, 8);
    Outline(21 + u, 13, 25 + 7 * u, 12 + 11 * u, 0);
}

// The players' numbering 1..24 of White's points along both rows.
void PaintPointNumbers(int u) {
    const ext half = static_cast<ext>(u) / 2;
    for (int c = 1; c <= 12; ++c) {
        const int s = c >= 7 ? 25 : 0;
        const int upper = directionFlag == 0 ? 25 - c : c + 12;
        const bool leftShift = directionFlag == 0 ? c >= 10 : c <= 3;
        const int e = leftShift ? -4 : 0;
        DrawBoardText(boardBufferDc, ROUND(18 + half + c * u + s + e), 1, 15, 15, 0, NumText(upper));
        const int lower = directionFlag == 0 ? c : 13 - c;
        DrawBoardText(boardBufferDc, ROUND(15 + half + c * u + s), 12 + 11 * u, 15, 15, 0, NumText(lower));
    }
}

// Two hinges of five knuckles each on the bar strip, highlighted on the left.
// Below a unit of 12 the knuckles keep a width of one pixel.
void PaintHinges(int u) {
    const int h = std::clamp(ROUND(static_cast<ext>(u - 12) / 10), 0, 4);
    const int s = ROUND(static_cast<ext>(u) / 3);
    const int b = 10 * u + 22 - 5 * s;
    const int mid = 35 + 7 * u;
    for (int k = 0; k <= 4; ++k) {
        Filled(mid - h, u + 3 + s * k, mid + h, u + 1 + s + s * k, 68);
        Filled(33 + 7 * u, u + 3 + s * k, mid, u + 1 + s + s * k, 14);
        Filled(mid - h, b + 2 + s * k, mid + h, b + s + s * k, 67);
        Filled(33 + 7 * u, b + 2 + s * k, mid, b + s + s * k, 14);
    }
}

// The points of one row of the left half as staircase triangles of bands ten
// rows high, each a pixel narrower on both sides than the one before. The lower
// row is the upper row mirrored about the surface's horizontal centre line.
void PaintPointRow(int u, bool upperRow) {
    const int mirror = 25 + 11 * u;
    auto band = [&](int x0, int y0, int x1, int y1, int colour, int fill) {
        if (upperRow) {
            DrawShape(boardBufferDc, x0, y0, x1, y1, colour, fill, 3);
        } else {
            DrawShape(boardBufferDc, x0, mirror - y1, x1, mirror - y0, colour, fill, 3);
        }
    };
    for (int c = 1; c <= 6; ++c) {
        const bool odd = c % 2 == 1;
        const int colour = upperRow == odd ? pointColourA : pointColourB;
        int w = u - 1;
        int k = -1;
        do {
            k += 1;
            w -= 2;
            int hb = w == 0 ? 8 : 10;
            band(25 + c * u + k, 15 + 10 * k, 25 + c * u + k + w, 15 + 10 * k + hb, 236, -1);
            if (w == 0) hb = 0;
            band(26 + c * u + k, 15 + 10 * k, 24 + c * u + k + w, 15 + 10 * k + hb, colour, colour);
        } while (w >= 2);
    }
}

// ---------------------------------------------------------------------------
// Closing steps of a relayout: the dice of the turn drawn again, the game words
// parked in the work array around the dice routine.
void RedisplayDice() {
    for (int p = 0; p <= 25; ++p) {
        workArray[p] = board[p];
        workArray[26 + p] = workBoard[p];
    }
    if (programMode == -1) {
        // The opening roll is shown: the first move begins now.
        programMode = 1;
        sideToMove = static_cast<word>(sideToMove + 1);
        if (sideToMove == 2) sideToMove = 0;
        diceToPlay = 2;
        if (die1 > die2) {
            std::swap(die1, die2);
            std::swap(rolledDie1, rolledDie2);
        }
    }
    sideToMove = sideToMove == 0 ? 1 : 0;
    workArray[60] = programMode;
    workArray[61] = die1;
    workArray[62] = die2;
    die1 = rolledDie1;
    die2 = rolledDie2;
    programMode = 8;
    RollDice();
    pendingAction = 0;
    programMode = workArray[60];
    die1 = workArray[61];
    die2 = workArray[62];
    for (int p = 0; p <= 25; ++p) {
        board[p] = workArray[p];
        workBoard[p] = workArray[26 + p];
    }
}

}  // namespace

void ChooseBoardDesign() {
    int d = 0;
    bool first = false;
    if (clientWidth == 0) {
        if (boardDesign == 0) {
            Reseed();
            d = Draw1To(19);
            if (frameColour + pointColourA + pointColourB + surfaceColour == 0) d = 4;
        }
        clientWidth = kFirstLayoutWidth;
        clientHeight = 468;
        unit = 32;
        first = true;
    }
    if (boardDesign > 0) {
        d = boardDesign;
        if (boardDesign == 18 && !first) d = 0;
    }
    if (d >= 1 && d <= 17) TakeColours(kFixedDesigns[d]);
    if (d > 17) TakeRandomColours();
}

void PaintEmptyBoard() {
    boardLeft = 2;
    boardTop = 1;
    const int u = unit;
    PaintFrame(u);
    PaintTrayColumns(u);
    PaintHingeLine(u);
    PaintHomeMarker(u);
    PaintLeftHalf(u);
    PaintPointNumbers(u);
    PaintHinges(u);
    PaintPointRow(u, true);
    PaintPointRow(u, false);
    ShadeRect(boardBufferDc, 20 + u, 14, 6 * u, 11 * u - 4, -ROUND(static_cast<ext>(u) / 12));
    Copy(45 + 7 * u, 13, 6 * u + 5, 11 * u, 21 + u, 13);
    BitBlt(backgroundBufferDc, 0, 0, 7 * u + 99, 11 * u + 99, boardBufferDc, 21 + u, 13, SRCCOPY);
}

void BuildBoardImage() {
    ChooseBoardDesign();
    PaintEmptyBoard();
    FreeAllButtons();
    if (pendingAction == 0) {
        NewGame();
        rolledDie1 = 0;
        rolledDie2 = 0;
        return;
    }
    PaintMainWindow();
    blackOffShown = -1;
    whiteOffShown = -1;
    RedrawAllPoints();
    RedisplayDice();
}

}  // namespace corvell
