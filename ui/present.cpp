// The board image put on the window with its fittings, and the status bar with
// its four fields and the sunken frame of the playing area.
#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "ui/draw/draw.h"
#include "ui/painting.h"

namespace corvell {

void PresentBoard() {
    const int u = unit;
    const int L = boardLeft;
    const int T = boardTop;
    const Handle dc = GetDC(mainWindow);

    // The home-side marker as an on-board button, where the board image shows it.
    const int m = directionFlag > 0 ? 13 * u + 52 : 4;
    DrawButton(dc, m + L, ROUND(T + 12 + F(5.5f) * u - static_cast<ext>(u) / 2), u + 1, u, 1, ">",
               ActionArrowMarker);
    BitBlt(dc, L - 6, T - 1, 14 * u + 70, 11 * u + 26, boardBufferDc, 0, 0, SRCCOPY);

    // A catch on the middle of the frame's left edge, a lock plate with its slot
    // on the right edge.
    loopIndex = static_cast<word>(ROUND(F(5.5f) * u + 12));
    const int y = loopIndex;
    DrawShape(dc, L - 10, y + T - 10, L - 4, y + T + 10, 0, 14, 3);
    DrawShape(dc, 14 * u + L + 63, y + T - 24, 14 * u + L + 69, y + T + 24, 0, 14, 3);
    DrawShape(dc, 14 * u + L + 64, y + T - 11, 14 * u + L + 67, y + T + 11, 0, 0, 3);

    DrawCube();
    ReleaseDC(mainWindow, dc);
    panelState = 0;
    figureState = 0;
}

ColourRef StatusBarLowerShade(ColourRef menu) {
    return MakeRgb(std::max(RedOf(menu) - 24, 0), std::max(GreenOf(menu) - 24, 0), std::max(BlueOf(menu) - 24, 0));
}

int StatusFieldThreeRight(int width) {
    int r = 311;
    if (width - 18 < r) r = width - 18;
    if (r < 198) r = 198;
    return r;
}

int StatusFieldFourRight(int width) {
    int r = 384;
    if (width - 18 < r) r = width - 18;
    if (r < 315) r = 314;
    return r;
}

// The seed is shown without its sign and never changed here: a negative seed
// marks a seed the next new game is to reuse.
void DrawStatusBar(Handle dc) {
    const int w = clientWidth;
    const int h = clientHeight;
    const ColourRef menu = GetSysColor(COLOR_MENU);
    currentColour = menu;
    DrawShape(dc, 0, h - 16, w - 2, h - 8, 9999, 9999, 3);
    currentColour = StatusBarLowerShade(menu);
    DrawShape(dc, 0, h - 8, w - 2, h, 9999, 9999, 3);

    DrawBox3D(dc, 0, 38, w - 1, h - 19, 4);

    DrawBoardText(dc, 6, h - 15, 0, 18, 0, "Evaluate move:");
    DrawBox3D(dc, 0, h - 16, 110, h - 1, 2);

    DrawBoardText(dc, 118, h - 15, 0, 18, 0, "Seed:" + NumText15(std::fabs(static_cast<double>(diceSeed))));
    DrawBox3D(dc, 113, h - 16, 195, h - 1, 2);

    DrawBox3D(dc, 198, h - 16, StatusFieldThreeRight(w), h - 1, 2);
    DrawBox3D(dc, 314, h - 16, StatusFieldFourRight(w), h - 1, 2);
    DrawBoardText(dc, 319, h - 15, 0, 18, 0, "Level " + NumText(100 - 20 * skillLevel) + " %");

    // The size grip in the bottom-right corner.
    constexpr int kGripColours[4] = {15, 8, 8, 7};
    for (int k = 0; k <= 11; ++k) {
        const int c = kGripColours[k % 4];
        DrawShape(dc, w - 13 + k, h - 2, w - 1, h - 14 + k, c, c, 2);
    }
}

}  // namespace corvell
