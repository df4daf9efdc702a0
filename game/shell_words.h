// Module-level words of the window shell that game control and the engine read or
// write directly: geometry in pixels, the last pointer position, panel and figure
// states, drawing handles and colours, animation spans, the user's settings and
// file names.
#pragma once

#include <string>

#include "engine/numbers.h"
#include "platform/api.h"

namespace corvell {

inline word unit = 32;
inline word boardLeft = 0;
inline word boardTop = 0;
inline word clientHeight = 0;
inline word clientWidth = 0;
inline word mouseX = 0;
inline word mouseY = 0;
inline word panelState = 0;
inline word figureState = 0;
// The colour that DrawShape uses for colour codes of 1000 or more (an RGB value).
inline double currentColour = 0;
inline Handle boardBufferDc = 0;
inline Handle backgroundBufferDc = 0;
// The 8 x 8 texture tile of the colour codes: a memory context with its bitmap.
inline Handle tileBufferDc = 0;
inline Handle tileBufferBitmap = 0;
// The square save-under buffer of the checker animation, the cube slide and the
// pointer figure: a memory context with its bitmap.
inline Handle squareBufferDc = 0;
inline Handle squareBufferBitmap = 0;
inline Handle mainWindow = 0;
inline Handle instanceHandle = 0;
inline std::uint32_t inputLockUntil = 0;
inline word diceBoxShown = 0;
inline word spanX0 = 0;
inline word spanY0 = 0;
inline word spanX1 = 0;
inline word spanY1 = 0;
inline word animating = 0;
inline word pieceSpeed = 0;
inline word soundOff = 0;
inline word style3dOff = 0;
inline word directionFlag = 0;
inline word language = 0;
// The client width the first layout gives the main window; a narrower stored
// window width is refused at start-up.
constexpr word kFirstLayoutWidth = 641;
inline word rolloutFromDialog = 0;
inline std::string lastFilePath;
inline std::string fileName;
inline word archiveRecordNo = 0;
inline word surfaceColour = 0;
// The board design (-1 own colours, 0 "Random 1-17", 1..17, 18 "Random all")
// and the colour codes of the frame and of the two sets of points.
inline word boardDesign = 0;
inline word frameColour = 0;
inline word pointColourA = 0;
inline word pointColourB = 0;
// 0, 1 gradients, 2, 3 tiled bitmaps, 4..6 further gradients.
inline word wallpaper = 0;
// 1 maximised, 2 borderless full screen, otherwise the outer window width.
inline word windowMode = 0;
// The program title.
inline std::string titleText = "Corvell 7.17";

// The main window's device context for the length of a scope.
class WindowDc {
public:
    WindowDc() : dc_(GetDC(mainWindow)) {}
    ~WindowDc() { ReleaseDC(mainWindow, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    Handle get() const { return dc_; }

private:
    Handle dc_;
};

}  // namespace corvell
