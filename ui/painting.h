// Painting of the main window around the board: wallpaper, tool strip, strip
// buttons, status bar. The routines that game control calls (PaintMainWindow,
// PresentBoard, DrawStatusBar) are declared in game/shell.h; these are the
// parts only the window shell uses.
#pragma once

#include "engine/numbers.h"
#include "platform/api.h"

namespace corvell {

// The start screen: with pendingAction 0 it resumes the last game from the
// resume file when there is one and offers it, or shows the welcome panel; with
// any other code (1, About) only the welcome panel.
void ShowStartScreen();

// 1 once the start screen has looked for the resume file. The file is loaded at
// most once per run, by the start screen of the first timer tick: a later idle
// repaint (a resize after the resumed game has ended) must not put the old
// position back on the board.
inline word resumeFileLooked = 0;

// A region of the window, both corners included.
struct Region {
    int x0, y0, x1, y1;
};

// Covers the region with copies of a bitmap (selected into source) on a grid
// anchored at (ax, ay): window pixel (x, y) shows bitmap pixel ((x - ax) mod
// width, (y - ay) mod height), so neighbouring regions meet without a seam.
void TileRegion(Handle dc, Handle source, int width, int height, const Region& r, int ax, int ay);

// The colour of a wallpaper band for the band value base (260 less 2 per band
// from the top), each component limited to 0..255.
ColourRef WallpaperBandColour(int wallpaper, int base);

// The left edge of the four strip buttons at a vertical resolution of dpi dots
// per inch.
int StripButtonsLeft(int dpi);

// The lower shade of the status bar: the menu colour less 24 in each component,
// at least 0.
ColourRef StatusBarLowerShade(ColourRef menu);

// The right edges of the status bar's third and fourth fields for a client width.
int StatusFieldThreeRight(int width);
int StatusFieldFourRight(int width);

}  // namespace corvell
