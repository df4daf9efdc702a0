// The doubling cube: drawn into the board image in its column beside the board
// (the middle place while centred, Black's place at the top, White's at the
// bottom), the column then shown in the main window; after a take the cube
// slides from its previous place to the taker's.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/words.h"
#include "ui/draw/draw.h"

namespace corvell {

namespace {

constexpr int kActionAccepted = 6;

// The left edge of the cube column in the board image: the side column opposite
// the trays.
int CubeColumn() { return directionFlag > 0 ? 11 : 13 * unit + 59; }

// Black's and White's places get their clean background from rows of the same
// column that never hold the cube; the middle place is filled with the frame
// colour and shaded (in the 3D style).
void ClearCubePlaces(Handle image, int cx, int middle) {
    const int u = unit;
    BitBlt(image, cx, 17, u + 1, u + 1, image, cx, 6 * u + 28, SRCCOPY);
    BitBlt(image, cx, 10 * u + 10, u + 1, u + 1, image, cx, 4 * u - 1, SRCCOPY);
    DrawShape(image, cx, middle, cx + u, 6 * u + 12, frameColour, frameColour, 3);
    ShadeRect(image, cx - 2, middle, u, u - 1, -ROUND(u / 10.0L));
}

// Lays one of the cube bitmaps over the face area, stretched to (u - 1) pixels
// a side. A bitmap that cannot be loaded is left out.
void LayCubeBitmap(Handle image, const char* name, int left, int top, std::uint32_t rop) {
    const Handle bitmap = LoadBitmap(name);
    if (bitmap == 0) return;
    int width = 0;
    int height = 0;
    GetBitmapSize(bitmap, width, height);
    const Handle memory = CreateCompatibleDC(0);
    SelectObject(memory, bitmap);
    StretchBlt(image, left, top, unit - 1, unit - 1, memory, 0, 0, width, height, rop);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

// The blank face: the mask whitens the face but for its rounded corners, the
// picture is then laid over it; a plain sand square in the flat style.
void DrawCubeFace(Handle image, int cx, int top) {
    const int u = unit;
    if (style3dOff == 0) {
        LayCubeBitmap(image, "DOPPM", cx + 1, top, SRCPAINT);
        LayCubeBitmap(image, "DOPPW", cx + 1, top, SRCAND);
    } else {
        DrawShape(image, cx + 1, top + 1, cx + u - 1, top + u - 3, 0, 230, 3);
    }
}

// "GAME" / "OVER" after a game that ended with checkers of both sides on the
// board, otherwise the value; grey while no game runs but checkers stand on the
// board, dark blue during a log replay.
void DrawCubeLettering(Handle image, int cx, int d, int value) {
    const int u = unit;
    if (doublingAllowed == 0 && programMode == 0 && blackOff < 15 && whiteOff < 15) {
        const int size = 3 * FIXI(u / 3.0L) - 30;
        DrawBoardText(image, cx + 7, ROUND(F(5.2f) * u) + 12 + d, 0, size, 0, "GAME");
        DrawBoardText(image, cx + 7, ROUND(5.5L * u) + 14 + d, 0, size, 0, "OVER");
        return;
    }
    const std::string text = NumText(value);
    const int xo = value <= 9 ? ROUND(u / 3.0L - 7) : ROUND(u / 6.0L - 7);
    const int size = 3 * FIXI(u / 2.0L);
    const int y = ROUND(F(5.3f) * u);
    if (style3dOff == 0) DrawBoardText(image, cx + xo + 1, y + 8 + d, 47, size, 0, text);
    int colour = 4;
    if (programMode == 0 && whiteOff + blackOff < 30) colour = 8;
    if (playMode == 1) colour = 1;
    DrawBoardText(image, cx + xo, y + 7 + d, colour, size, 0, text);
}

// Milliseconds on the high-resolution counter.
long long CubeClockMs(std::int64_t frequency) {
    return roundEvenWide(1000.0L * static_cast<ext>(theClock().HighResCounter()) / static_cast<ext>(frequency));
}

// Slides the cube, already drawn at its new place d, 3 pixels a frame from the
// previous owner's place (the middle place for the first double) in the window;
// each frame reaches 3 pixels above and below the cube and so wipes the trail
// of the one before. A frame every 5 milliseconds or so; "TACK" at the end.
void SlideCube(Handle dc, int cx, int d, int value) {
    const int u = unit;
    const Handle image = boardBufferDc;
    const Handle square = squareBufferDc;
    int p = -d;
    if (value == 2) p = 0;
    std::int64_t frequency = theClock().HighResFrequency();
    if (frequency <= 0) frequency = 1;
    long long t = CubeClockMs(frequency);
    do {
        if (p > d) {
            p = std::max(p - 3, d);
        } else {
            p = std::min(p + 3, d);
        }
        BitBlt(square, 0, 0, u + 1, u + 5, image, cx, 5 * u + 10 + p, SRCCOPY);
        BitBlt(square, 0, 3, u, u - 1, image, cx, 5 * u + 13 + d, SRCCOPY);
        BitBlt(dc, boardLeft - 6 + cx, boardTop + 9 + 5 * u + p, u + 1, u + 5, square, 0, 0, SRCCOPY);
        GdiFlush();
        long long now;
        do {
            now = CubeClockMs(frequency);
        } while (now <= t);
        t = now + 4;
    } while (p != d);
    if (soundOff == 0 && !PlaySoundResource("TACK")) Beep();
}

}  // namespace

void DrawCube() {
    const int u = unit;
    const Handle image = boardBufferDc;
    const int cx = CubeColumn();
    const int middle = 5 * u + 14;
    ClearCubePlaces(image, cx, middle);

    int d = 0;
    int value = 0;
    // With the cube switched off nothing is drawn, except during a log replay.
    if (!(cubeOff != 0 && playMode != 1)) {
        value = cubeValue;
        if (value == 1) {
            // A cube of 1 is always centred and shows 64.
            value = 64;
            cubeOwner = 0;
        }
        d = (5 * u - 3) * cubeOwner;
        DrawCubeFace(image, cx, middle + d);
        DrawCubeLettering(image, cx, d, value);
    }

    const Handle dc = GetDC(mainWindow);
    if (cubeOff == 0 && pendingAction == kActionAccepted && d != 0) SlideCube(dc, cx, d, value);
    BitBlt(dc, boardLeft - 6 + cx, boardTop - 1, u, 11 * u + 26, image, cx, 0, SRCCOPY);
    ReleaseDC(mainWindow, dc);
}

}  // namespace corvell
