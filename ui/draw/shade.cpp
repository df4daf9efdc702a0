// Relief: the stippled shadows of the 3D style and the bevelled frames.
#include "ui/draw/draw.h"

namespace corvell {

namespace {

// A drop shadow beside the rectangle (left, top) - (right, bottom); with depth
// above 100 the strips start level with the rectangle and end in 45-degree steps.
void DropShadow(Handle dc, int left, int top, int right, int bottom, int depth) {
    int d;
    int s;
    if (depth > 100) {
        d = depth - 100;
        s = 0;
    } else {
        d = depth;
        s = d;
    }
    int h = bottom;
    // The shadow keeps off the status bar.
    if (d + h > clientHeight - 21) h = clientHeight - 21 - d;
    for (int y = top + s; y <= h + d; ++y) {
        int x0;
        if (y <= h) {
            x0 = right - 1;
        } else if (s > 0) {
            x0 = left + d;
        } else {
            x0 = left + (y - h);
        }
        if (y % 2 == 0 && (s > 0 || y < h)) x0 += 1;
        for (int x = x0 + 2;; x += 2) {
            SetPixel(dc, x, y, 0);
            if (!(x + 1 <= right + d)) break;
            if (s == 0 && y < top + d && !(x + 1 <= right + (y - top))) break;
        }
    }
}

// An inner shadow d pixels deep along the top and the left inside the box.
void InnerShadow(Handle dc, int left, int top, int width, int height, int d) {
    for (int y = top; y <= top + height; ++y) {
        const int x0 = left + (y % 2 == 0 ? 1 : 0);
        for (int x = x0 + 2;; x += 2) {
            SetPixel(dc, x, y, 0);
            if (x > left + width) break;
            if (y > top + d && x > left + d) break;
        }
    }
}

void Frame(Handle dc, int x1, int y1, int x2, int y2, int colour) { DrawShape(dc, x1, y1, x2, y2, colour, -1, 3); }

void Solid(Handle dc, int x1, int y1, int x2, int y2, int colour) {
    DrawShape(dc, x1, y1, x2, y2, colour, colour, 3);
}

}  // namespace

void ShadeRect(Handle dc, int left, int top, int a, int b, int depth) {
    if (style3dOff != 0) return;
    currentColour = 0;
    if (depth > 0) {
        DropShadow(dc, left, top, a, b, depth);
    } else {
        InnerShadow(dc, left, top, a, b, -depth);
    }
}

void DrawBox3D(Handle dc, int x1, int y1, int x2, int y2, int style) {
    switch (style) {
        case 0:  // raised face
            Frame(dc, x1, y1, x2, y2, 7);
            Frame(dc, x1 + 1, y1 + 1, x2, y2, 0);
            Frame(dc, x1 + 1, y1 + 1, x2 - 1, y2 - 1, 15);
            Frame(dc, x1 + 2, y1 + 2, x2 - 1, y2 - 1, 8);
            currentColour = GetPixel(dc, 1, 4);
            Solid(dc, x1 + 2, y1 + 2, x2 - 2, y2 - 2, 9999);
            break;
        case 1:  // sunken white field
            Frame(dc, x1, y1, x2, y2, 8);
            Frame(dc, x1 + 1, y1 + 1, x2, y2, 15);
            Frame(dc, x1 + 1, y1 + 1, x2 - 1, y2 - 1, 0);
            Solid(dc, x1 + 2, y1 + 2, x2 - 1, y2 - 1, 7);
            Solid(dc, x1 + 2, y1 + 2, x2 - 2, y2 - 2, 15);
            break;
        case 2:  // thin sunken frame
            Frame(dc, x1, y1, x2, y2, 8);
            Frame(dc, x1 + 1, y1 + 1, x2, y2, 15);
            Frame(dc, x1 + 1, y1 + 1, x2 - 1, y2 - 1, 7);
            break;
        case 3: {  // etched frame; a box one or two pixels high gives an etched line
            const int kind = y2 > y1 + 1 ? 3 : 2;
            Frame(dc, x1, y1, x2, y2, 15);
            DrawShape(dc, x1 + 1, y1 + 1, x2, y2, 15, -1, kind);
            DrawShape(dc, x1, y1, x2 - 1, y2 - 1, 8, -1, kind);
            break;
        }
        case 4:  // sunken frame with a black inner edge
            Frame(dc, x1, y1, x2, y2, 15);
            Frame(dc, x1, y1, x2 - 1, y2 - 1, 8);
            Frame(dc, x1 + 1, y1 + 1, x2 - 1, y2 - 1, 0);
            Frame(dc, x1 + 1, y2 - 1, x2 - 1, y2 - 1, 7);
            Frame(dc, x2 - 1, y1 + 1, x2 - 1, y2 - 1, 7);
            break;
        default: break;  // no such style: nothing
    }
}

}  // namespace corvell
