// The whole client area of the main window: the board placed in the window,
// the wallpaper around it, the tool strip with its four on-board strip buttons,
// the status bar and the board's drop shadow; then the board image presented
// and the open boxes and panels drawn again.
#include <algorithm>

#include "engine/numbers.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/window.h"
#include "ui/draw/draw.h"
#include "ui/painting.h"

namespace corvell {

namespace {

// The wallpaper bitmap "WALL1" (rows repeating from row 38) or "WALL2" (tiles
// from (0, 39)) in the four regions around the board.
void PaintBitmapWallpaper(Handle dc, const char* name, int firstRow, int u) {
    const Handle bitmap = LoadBitmap(name);
    if (bitmap == 0) return;
    int width = 0;
    int height = 0;
    GetBitmapSize(bitmap, width, height);
    const Handle source = CreateCompatibleDC(dc);
    SelectObject(source, bitmap);
    const int L = boardLeft;
    const int T = boardTop;
    const int right = clientWidth - 3;
    const int bottom = clientHeight - 21;
    const Region regions[] = {
        {0, firstRow, right, T - 1},
        {0, firstRow, L - 6, bottom},
        {14 * u + L + 64, firstRow, right, bottom},
        {0, 11 * u + T + 25, right, bottom},
    };
    for (const Region& r : regions) TileRegion(dc, source, width, height, r, 0, firstRow);
    DeleteDC(source);
    DeleteObject(bitmap);
}

// Bands of ROUND(u / 12) rows (at least 2) from row 40 down, 2 darker in each
// component per band; beside the board a band leaves the board's columns out.
void PaintBandWallpaper(Handle dc, int u) {
    const int L = boardLeft;
    const int T = boardTop;
    const int last = clientHeight - 21;
    loopIndex = static_cast<word>(std::max(ROUND(static_cast<ext>(u) / 12), 2));
    const int h = loopIndex;
    int base = 260;
    for (int y = 40; y <= last; y += h) {
        base -= 2;
        const int bandBottom = std::min(y + h - 1, last);
        currentColour = WallpaperBandColour(wallpaper, base);
        if (T - 2 <= y && y <= 11 * u + T + 20) {
            DrawShape(dc, 0, y, L - 7, bandBottom, 9999, 9999, 3);
            DrawShape(dc, 14 * u + L + 64, y, clientWidth - 3, bandBottom, 9999, 9999, 3);
        } else {
            DrawShape(dc, 0, y, clientWidth - 3, bandBottom, 9999, 9999, 3);
        }
    }
}

void Solid(Handle dc, int x0, int y0, int x1, int y1, int colour, int fill) {
    DrawShape(dc, x0, y0, x1, y1, colour, fill, 3);
}

// The four strip buttons: help, scoreboard with the won-points bars, archive
// box, dice box. Each is 28 x 28 pixels, drawn and registered, then given its
// small picture.
void PaintStripButtons(Handle dc) {
    const int x0 = StripButtonsLeft(GetDeviceCaps(dc, LOGPIXELSY));

    int x = x0;
    DrawButton(dc, x, 4, 28, 28, 0, "", ActionHelp);
    DrawBoardText(dc, x + 8, 4, 8, 70, 0, "?");
    DrawBoardText(dc, x + 6, 3, 12, 70, 0, "?");

    x = x0 + 30;
    DrawButton(dc, x, 4, 28, 28, 0, "", ActionScoreboard);
    const int sum = whitePointsVsComputer + blackPointsVsComputer;
    const ext f = sum > 0 ? 20.0L / static_cast<ext>(sum) : 0.0L;
    const int whiteRows = ROUND(static_cast<ext>(whitePointsVsComputer) * f);
    const int blackRows = ROUND(static_cast<ext>(blackPointsVsComputer) * f);
    if (whiteRows > 0) Solid(dc, x + 10, 27 - whiteRows, x + 14, 26, 15, 15);
    if (blackRows > 0) Solid(dc, x + 17, 27 - blackRows, x + 21, 26, 0, 0);
    Solid(dc, x + 7, 9, x + 7, 27, 9, 9);
    Solid(dc, x + 5, 25, x + 23, 25, 9, 9);

    x = x0 + 60;
    DrawButton(dc, x, 4, 28, 28, 0, "", ActionArchiveBox);
    Solid(dc, x + 6, 10, x + 14, 23, 0, 230);
    Solid(dc, x + 5, 12, x + 23, 25, 0, 230);

    x = x0 + 90;
    DrawButton(dc, x, 4, 28, 28, 0, "", ActionDiceBox);
    Solid(dc, x + 5, 9, x + 23, 27, 0, 230);
    for (int k = 0; k <= 2; ++k) {
        Solid(dc, x + 8 + 5 * k, 12 + 5 * k, x + 10 + 5 * k, 14 + 5 * k, 0, 0);
        Solid(dc, x + 18 - 5 * k, 12 + 5 * k, x + 20 - 5 * k, 14 + 5 * k, 0, 0);
    }
}

// The board's origin in the window: centred, at row 44 or lower, and moved left
// for the side panel of a log replay or a tournament match.
void PlaceBoard(int u) {
    boardLeft = static_cast<word>(ROUND(static_cast<ext>(clientWidth - 14 * u - 65) / 2 + 2));
    boardTop = static_cast<word>(std::max(ROUND(static_cast<ext>(clientHeight - 11 * u - 20) / 2 + 6), 44));
    if (playMode > 0) boardLeft = static_cast<word>(std::max(boardLeft - 55, 10));
}

}  // namespace

void TileRegion(Handle dc, Handle source, int width, int height, const Region& r, int ax, int ay) {
    if (width <= 0 || height <= 0 || r.x1 < r.x0 || r.y1 < r.y0) return;
    auto gridStart = [](int v, int anchor, int period) {
        int offset = (v - anchor) % period;
        if (offset < 0) offset += period;
        return v - offset;
    };
    for (int ty = gridStart(r.y0, ay, height); ty <= r.y1; ty += height) {
        const int y0 = std::max(ty, r.y0);
        const int y1 = std::min(ty + height - 1, r.y1);
        for (int tx = gridStart(r.x0, ax, width); tx <= r.x1; tx += width) {
            const int x0 = std::max(tx, r.x0);
            const int x1 = std::min(tx + width - 1, r.x1);
            BitBlt(dc, x0, y0, x1 - x0 + 1, y1 - y0 + 1, source, x0 - tx, y0 - ty, SRCCOPY);
        }
    }
}

ColourRef WallpaperBandColour(int paper, int base) {
    int r;
    int g;
    int b;
    switch (paper) {
        case 1: r = base - 60; g = base - 50; b = base - 40; break;
        case 4: r = base - 2; g = base - 255; b = base - 190; break;
        case 5: r = base; g = base - 180; b = base - 220; break;
        case 6: r = base - 84; g = base - 84; b = base - 4; break;
        // "Gradient 1", also for values that name no wallpaper.
        default: r = base; g = base - 90; b = base - 110; break;
    }
    return MakeRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

int StripButtonsLeft(int dpi) { return 410 + ROUND(F(6.5f) * (dpi - 96)); }

void PaintMainWindow() {
    const int u = unit;
    PlaceBoard(u);
    BeginPaint(mainWindow);
    const Handle dc = GetDC(mainWindow);

    if (wallpaper == 2) {
        PaintBitmapWallpaper(dc, "WALL1", 38, u);
    } else if (wallpaper == 3) {
        PaintBitmapWallpaper(dc, "WALL2", 39, u);
    } else {
        PaintBandWallpaper(dc, u);
    }

    DrawBox3D(dc, 0, 0, clientWidth - 1, 1, 2);
    DrawBox3D(dc, 0, 35, clientWidth - 1, 36, 2);
    PaintStripButtons(dc);
    DrawStatusBar(dc);
    ShadeRect(dc, boardLeft - 6, boardTop - 1, 14 * u + boardLeft + 62, 11 * u + boardTop + 24,
              ROUND(static_cast<ext>(u) / 14));
    ReleaseDC(mainWindow, dc);
    EndPaint(mainWindow);

    if (!(windowMode == 2 && figureState != 0)) PresentBoard();
    DrawArchiveBox(0);
    DrawDiceBox(0);
    if (playMode == 1) {
        word mode = 1;
        ReplayMatchLog(mode);
    }
    if (playMode == 2) ShowMatchScoreboard();
    if (programMode == 0 && pendingAction == 0 && archiveRecordNo == 0 && clickPoint == 0) ShowStartScreen();
}

}  // namespace corvell
