// The two side boxes in the free strip right of the board (the dice box and the
// archive box) and the archive's help panel: their own words and geometry.
#pragma once

#include "engine/numbers.h"
#include "platform/api.h"

namespace corvell {

// 1 while the archive box is shown (0 at start-up).
inline word archiveBoxShown = 0;

// The request word of the box routines: redraw in the current state, toggle,
// show, or (archive box) refresh the record number only.
namespace BoxMode {
constexpr int Redraw = 0;
constexpr int Toggle = 1;
constexpr int Show = 2;
constexpr int NumberOnly = 10;
}  // namespace BoxMode

// The left edge of the strip right of the board.
int BoxStripLeft();
// The boxes' left edge: the strip's left edge, moved right to centre a box of
// 64 pixels in the strip when the strip is wide enough.
int BoxLeft();

// The top and bottom edges of the dice box.
int DiceBoxTop();
int DiceBoxBottom();

// The arrows of the browsing buttons whose left button is at x: up, centred on
// x + 16, and down, centred on x + 40 and one row lower; eight black lines each
// from the row ya down.
void DrawArchiveArrows(Handle dc, int x, int ya);

// The top-left corner of the archive help panel for the current language.
struct HelpPanelPlace {
    int x = 0;
    int y = 0;
};
HelpPanelPlace ArchiveHelpPlace();

}  // namespace corvell
