// The panel frame: every on-board panel is a rectangle drawn straight on the main
// window over the presented board. Opening one draws its frame, title, close box
// and background, marks it open in panelState, stops the pointer figure and locks
// the input for half a second.
#include <algorithm>

#include "engine/clock.h"
#include "ui/draw/draw.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

constexpr int kLargestCode = 32767;

void Outline(Handle dc, int x0, int y0, int x1, int y1, int colour) { DrawShape(dc, x0, y0, x1, y1, colour, -1, 3); }

void Filled(Handle dc, int x0, int y0, int x1, int y1, int colour) {
    DrawShape(dc, x0, y0, x1, y1, colour, colour, 3);
}

// A panel of style 11 and above: a coloured frame with square corner fields,
// white inside, a title bar only when there is a title, no shading.
void DrawColouredFrame(Handle dc, int x0, int y0, int x1, int y1, int code, const std::string& title) {
    Filled(dc, x0, y0, x1, y1, 0);
    Filled(dc, x0 + 1, y0 + 1, x1 - 1, y1 - 1, PanelFrameColour(code));
    if (code != 19) Outline(dc, x0 + 3, y0 + 3, x1 - 3, y1 - 3, 0);
    Outline(dc, x0 + 22, y0, x1 - 22, y1, 0);
    Outline(dc, x0, y0 + 22, x1, y1 - 22, 0);
    Filled(dc, x0 + 4, y0 + 4, x1 - 4, y1 - 4, 15);
    if (title.empty()) return;
    const int m = code > 16 ? 5 : 3;
    Filled(dc, x0 + m, y0 + m, x1 - m, y0 + 21, 128);
    Outline(dc, x0 + m, y0 + m, x1 - m, y0 + 22, 0);
    // Centred by the width in the context's own font, as button labels are.
    TextExtent extent;
    GetTextExtentPoint32(dc, title, extent);
    int tx = ROUND((static_cast<ext>(x0) + x1 - extent.cx) / 2);
    if (GetDeviceCaps(dc, LOGPIXELSY) > 96) tx += CharCount(title);
    DrawBoardText(dc, tx + 4, y0 + 5, 15, 24, 0, title);
}

// A panel of style 0 to 10: a raised 3D frame with a drop shadow; below 10 with
// a title bar and a close box (only drawn: any press off a button closes the
// panel), 10 with the title as plain text.
void Draw3DFrame(Handle dc, int x0, int y0, int x1, int y1, int code, const std::string& title) {
    DrawBox3D(dc, x0, y0, x1, y1, 0);
    if (code < 10) {
        Filled(dc, x0 + 4, y0 + 4, x1 - 4, y0 + 21, 128);
        DrawBoardText(dc, x0 + 8, y0 + 5, 15, 22, 0, title);
        DrawShape(dc, x0 + 4, y0 + 23, x1 - 4, y0 + 23, 15, -1, 2);
        DrawBox3D(dc, x1 - 21, y0 + 5, x1 - 5, y0 + 20, 0);
        DrawBoardText(dc, x1 - 17, y0 + 4, 8, 26, 0, "x");
    }
    if (code == 10) DrawBoardText(dc, x0 + 4, y0 + 11, 0, 21, 0, title);
    ShadeRect(dc, x0, y0, x1, y1, 15);
}

// The inside below the title line tiled with "WALL2", column by column, the
// last tiles cut at (x1 - 4, y1 - 4).
void TileWall2(Handle dc, int x0, int y0, int x1, int y1) {
    const Handle bitmap = LoadBitmap("WALL2");
    if (bitmap == 0) return;
    const Handle memory = CreateCompatibleDC(dc);
    const Handle previous = SelectObject(memory, bitmap);
    const int right = x1 - 4;
    const int bottom = y1 - 4;
    for (int ox = x0 + 4; ox <= right; ox += 128) {
        for (int oy = y0 + 24; oy <= bottom; oy += 128) {
            BitBlt(dc, ox, oy, std::min(128, right - ox + 1), std::min(128, bottom - oy + 1), memory, 0, 0, SRCCOPY);
        }
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

// The inside below the title line striped with the first 4 rows of "WALL1",
// nothing below row y1 - 5.
void StripeWall1(Handle dc, int x0, int y0, int x1, int y1) {
    const Handle bitmap = LoadBitmap("WALL1");
    if (bitmap == 0) return;
    const Handle memory = CreateCompatibleDC(dc);
    const Handle previous = SelectObject(memory, bitmap);
    const int bottom = y1 - 5;
    for (int y = y0 + 25; y <= bottom; y += 4) {
        BitBlt(dc, x0 + 4, y, x1 - x0 - 8, std::min(4, bottom - y + 1), memory, 0, 0, SRCCOPY);
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

}  // namespace

int CharCount(const std::string& text) {
    int n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

PanelTitle SplitPanelTitle(const std::string& title) {
    PanelTitle split;
    std::size_t i = 0;
    const bool negative = !title.empty() && title[0] == '-';
    if (!title.empty() && (title[0] == '-' || title[0] == '+')) i = 1;
    const std::size_t firstDigit = i;
    int value = 0;
    while (i < title.size() && title[i] >= '0' && title[i] <= '9') {
        value = std::min(kLargestCode, value * 10 + (title[i] - '0'));
        ++i;
    }
    if (i == firstDigit) {
        // No number: code 0, the title as it stands.
        split.text = title;
        return split;
    }
    split.code = negative ? -value : value;
    split.text = title.substr(i);
    return split;
}

int PanelFrameColour(int code) {
    int c = code - 10;
    if (c == 2 || c == 10) c = 7;
    if (c == 5) c = 8;
    return c;
}

std::string OpenPanelTitled(Handle dc, int x0, int y0, int x1, int y1, const std::string& title) {
    inputLockUntil = theClock().TickCount() + 500u;
    const PanelTitle split = SplitPanelTitle(title);
    int code = split.code;
    panelState = kPanelOpen;
    figureState = 0;
    int background = 0;
    if (code < 0) {
        background = -code;
        code = -code;
    }
    if (code > 10) {
        DrawColouredFrame(dc, x0, y0, x1, y1, code, split.text);
    } else {
        Draw3DFrame(dc, x0, y0, x1, y1, code, split.text);
    }
    if (background == 1) {
        TileWall2(dc, x0, y0, x1, y1);
    } else if (background == 2) {
        StripeWall1(dc, x0, y0, x1, y1);
    }
    return split.text;
}

void OpenPanel(Handle dc, int x0, int y0, int x1, int y1, const std::string& title) {
    OpenPanelTitled(dc, x0, y0, x1, y1, title);
}

}  // namespace corvell
