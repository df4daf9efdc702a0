// The one drawing primitive: pixels, lines, rectangles, ellipses and flood
// fills in colour codes, each call making and freeing its own pen and brush.
#include <algorithm>

#include "ui/draw/draw.h"

namespace corvell {

namespace {

// Covers the rectangle with copies of the tile, top-left tile at (x1, y1); the
// copies are cut at the width x2 - 2 - a and the height y2 - b.
void TileRectangle(Handle dc, int x1, int y1, int x2, int y2) {
    const Handle tile = TileDc();
    int a = x1;
    int previousA;
    do {
        int b = y1;
        int previousB;
        do {
            const int w = std::min(8, x2 - 2 - a);
            const int h = std::min(8, y2 - b);
            BitBlt(dc, a, b, w, h, tile, 0, 0, SRCCOPY);
            previousB = b;
            b += 8;
        } while (previousB <= y2 - 8);
        previousA = a;
        a += 8;
    } while (previousA <= x2 - 8);
}

void FloodFillShape(Handle dc, int x1, int y1, int fillCode) {
    const ColourRef border = CurrentColourRef();
    Handle brush;
    if (fillCode >= 0) {
        ResolveColour(dc, fillCode);
        brush = CreateSolidBrush(CurrentColourRef());
    } else {
        TileDc();
        brush = CreatePatternBrush(tileBufferBitmap);  // the texture built last
    }
    SelectObject(dc, brush);
    FloodFill(dc, x1 + 1, y1 + 1, border);
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    DeleteObject(brush);
}

}  // namespace

void DrawShape(Handle dc, int x1, int y1, int x2, int y2, int colour, int fill, int kind) {
    ResolveColour(dc, colour);
    if (kind == 1) {
        SetPixel(dc, x1, y1, CurrentColourRef());
        return;
    }
    if (kind <= 0) {
        FloodFillShape(dc, x1, y1, y2);
        return;
    }
    const Handle pen = CreatePen(PS_SOLID, 1, CurrentColourRef());
    SelectObject(dc, pen);
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    Handle brush = 0;
    if (kind == 2) {
        MoveToEx(dc, x1, y1);
        LineTo(dc, x2, y2);
    } else if (kind == 3 || kind == 4) {
        if (kind == 3 && colour < 0) {
            TileRectangle(dc, x1, y1, x2, y2);
        } else if (colour >= 0) {
            if (fill >= 0) {
                if (fill != colour) ResolveColour(dc, fill);
                brush = CreateSolidBrush(CurrentColourRef());
            }
        } else {
            TileDc();
            brush = CreatePatternBrush(tileBufferBitmap);  // kind 4, textured
        }
        if (brush != 0) SelectObject(dc, brush);
        if (kind == 3) {
            Rectangle(dc, x1, y1, x2 + 1, y2 + 1);
        } else {
            Ellipse(dc, x1 - 1, y1 - 1, x2, y2);
        }
        SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
        if (brush != 0) DeleteObject(brush);
    }
    SelectObject(dc, GetStockObject(NULL_PEN));
    DeleteObject(pen);
}

}  // namespace corvell
