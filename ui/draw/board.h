// The board image: its designs, its geometry in pixels and the drawing of the
// checkers on it. Every position on the board is measured from `unit`, the
// width of one point. Board-buffer pixel (x, y) shows in the window at
// (x + boardLeft - 6, y + boardTop - 1); background-buffer pixel (x, y) holds
// board-buffer pixel (x + 21 + unit, y + 13).
#pragma once

#include <array>

#include "engine/numbers.h"
#include "platform/api.h"

namespace corvell {

// The four colour codes of a board design.
struct BoardColours {
    int frame;
    int pointsA;
    int pointsB;
    int surface;
};

// "Board 1" .. "Board 17" (index 0 unused).
extern const std::array<BoardColours, 18> kFixedDesigns;
// The fifteen designs a random choice can give (index 0 unused).
extern const std::array<BoardColours, 16> kRandomDesigns;

// Chooses the board's colours for a layout; with clientWidth 0 (the first
// layout) it also sets the default client size and unit. Random choices are
// made only at the first layout, from the generator seeded by the time of day.
void ChooseBoardDesign();
// Paints the empty board into the board buffer and saves its background.
void PaintEmptyBoard();

// The display column 1..12 (left to right) of a point cell 1..24.
int ColumnOfCell(int cell);
// The left edge of a display column in the board buffer.
int ColumnLeft(int column);
// The same column's left edge minus one in the background buffer.
int ColumnBackgroundLeft(int column);
// The top-left corner (for DrawChecker) of the k-th checker, k = 1..15, of a
// stack in the upper row (cells 1..12) or the lower row.
int StackCheckerY(int k, bool upperRow);

// Redraws the checkers of one point cell 1..24 into the board buffer and,
// unless a checker is being animated, copies the column to the window (dc).
void DrawPointStack(Handle dc, word cell);

}  // namespace corvell
