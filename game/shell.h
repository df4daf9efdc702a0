// The window shell's routines that the engine and game control call (drawing,
// panels, buttons, repainting). Declared here without Qt; the window shell defines
// them (ui/), and binaries without a window link the headless stand-ins
// (tests/support/headless). Whoever adds a routine here also adds its definition
// to ui/ (a placeholder until the routine is built) and to the headless stand-ins.
#pragma once

#include <string>

#include "engine/numbers.h"
#include "platform/api.h"

namespace corvell {

// Draw a shape: kind 1 pixel, 2 line, 3 rectangle, 4 ellipse, 0 or below flood
// fill. Colour codes resolve as ResolveColour; 1000 or more uses currentColour.
void DrawShape(Handle dc, int x0, int y0, int x1, int y1, int colour, int fill, int kind);
// Text at (x, y) in colour code, size code, font index; "@" and "#n" marks.
void DrawBoardText(Handle dc, int x, int y, int colour, int sizeCode, int font, const std::string& text);
// Sets currentColour from a colour code (0 black, 1..15 palette, 16..255 ramps,
// negative codes build the 8 x 8 texture tile; 1000 or more: unchanged).
void ResolveColour(Handle dc, int code);
// A bevelled frame of outline rectangles, style 0..4 (0 raised face, 1 sunken
// white field, 2 thin sunken frame, 3 etched frame, 4 sunken frame).
void DrawBox3D(Handle dc, int x1, int y1, int x2, int y2, int style);

// Entry points of the window shell that game control calls.
void TrackPanelButton();
void ShowBoardDesigner(word mode);

// Panels, boxes and figures.
// The tens digit of kind chooses a picture and is taken off the caller's variable.
void ShowMessagePanel(const std::string& title, const std::string& text, word& kind);
inline void ShowMessagePanel(const std::string& title, const std::string& text, int kind) {
    word k = static_cast<word>(kind);
    ShowMessagePanel(title, text, k);
}
void OpenPanel(Handle dc, int x0, int y0, int x1, int y1, const std::string& title);
void DrawButton(Handle dc, int left, int top, int width, int height, int style, const std::string& caption,
                int action);
void DrawDiceBox(word mode);
void DrawArchiveBox(word mode);
void ShowArchiveHelp();
void ShowBoardHelp();
void AnimatePointerFigure();

// Board, dice and cube.
void PaintMainWindow();
void PresentBoard();
void BuildBoardImage();
void RedrawAllPoints();
void DrawPoint(word point);
// Redraws one half of the bar (0 White's, otherwise Black's) and one checker of
// side (0 White) whose ellipse box starts at (x, y).
void DrawBarStack(Handle dc, word bar);
void DrawChecker(Handle dc, word side, int x, int y);
void LocateChecker();
void AnimateChecker();
void DrawCube();
void DrawStatusBar(Handle dc);

}  // namespace corvell
