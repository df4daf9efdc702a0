// The dice box and the archive box: small panels in the free strip right of the
// board. The dice box enters dice by hand (six die-face buttons, and in the
// position editor the button that switches the side whose dice are shown); the
// archive box browses the position archive and shows the number of the record
// on the board. Their buttons are rows of the button table whose codes reach
// game control. A hidden box is painted over with the window's background.
#include <algorithm>
#include <string>

#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "ui/draw/draw.h"
#include "ui/painting.h"
#include "ui/panels/boxes.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

// Mode 2 shows a box, mode 1 turns it over; other modes keep its state.
void ApplyBoxMode(word& shown, int mode) {
    if (mode == BoxMode::Show) shown = 1;
    if (mode == BoxMode::Toggle) shown = shown == 0 ? 1 : 0;
}

// The height of the window's gradient bands: u / 12 rounded, at least 2.
int BandHeight() { return std::max(ROUND(static_cast<ext>(unit) / 12), 2); }

// The region covered with a wallpaper bitmap on the grid anchored at (ax, ay);
// columns beyond the bitmap's width are covered only when wrap is set.
void RestoreFromBitmap(Handle dc, const char* name, Region r, int ax, int ay, bool wrap) {
    const Handle bitmap = LoadBitmap(name);
    if (bitmap == 0) return;
    int width = 0;
    int height = 0;
    GetBitmapSize(bitmap, width, height);
    if (!wrap) r.x1 = std::min(r.x1, ax + width - 1);
    const Handle memory = CreateCompatibleDC(dc);
    const Handle previous = SelectObject(memory, bitmap);
    TileRegion(dc, memory, width, height, r, ax, ay);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

void Band(Handle dc, int x0, int y0, int x1, int y1, int level) {
    currentColour = WallpaperBandColour(wallpaper, level);
    DrawShape(dc, x0, y0, x1, y1, 9999, 9999, 3);
}

// The window's background over the strip below the dice box's top, down to the
// status bar.
void RestoreDiceBoxStrip(Handle dc, int top) {
    const int xs = BoxStripLeft();
    const int xe = clientWidth - 3;
    if (wallpaper == 2) {
        // Blocks of 4 rows while the next block starts at or above the limit.
        int last = top - 2;
        while (last + 4 <= clientHeight - 24) last += 4;
        RestoreFromBitmap(dc, "WALL1", {xs, top - 2, xe, last + 3}, 0, -2, false);
    } else if (wallpaper == 3) {
        RestoreFromBitmap(dc, "WALL2", {xs, top - 2, xe, clientHeight - 21}, 0, 39, true);
    } else {
        const int b = BandHeight();
        int level = ROUND(260 - 2 * static_cast<ext>(top - b - 44) / b) - 2;
        for (int y = top; y + b - 1 <= clientHeight - 25; y += b) {
            Band(dc, xs, y, xe, y + b - 1, level);
            level -= 2;
        }
    }
}

// The window's background over the strip from near the tool strip down past
// the archive box.
void RestoreArchiveBoxStrip(Handle dc, int y0) {
    const int xs = BoxStripLeft();
    const int xe = clientWidth - 3;
    if (wallpaper == 2) {
        // Blocks of 4 rows while the block just drawn starts at or above the limit.
        int last = y0 - 2;
        while (last <= boardTop + 180) last += 4;
        RestoreFromBitmap(dc, "WALL1", {xs, y0 - 2, xe, last + 3}, 0, -2, false);
    } else if (wallpaper == 3) {
        RestoreFromBitmap(dc, "WALL2", {xs, y0 - 2, xe, boardTop + 189}, 0, 39, true);
    } else {
        // Each band reaches one row into the next, which overdraws it.
        const int b = BandHeight();
        int level = 258;
        for (int y = 37 + b;; y += b) {
            Band(dc, xs, y, xe, y + b, level);
            if (!(y <= boardTop + 180 && y <= clientHeight - 25)) break;
            level -= 2;
        }
    }
}

// A die face with bevelled corners and a black outline over a digit button,
// with the pips of value.
void DrawBoxDie(Handle dc, int x, int y, int value) {
    DrawShape(dc, x + 2, y + 3, x + 18, y + 19, 0, 119, 3);
    DrawShape(dc, x + 4, y + 2, x + 16, y + 20, 0, 119, 3);
    DrawShape(dc, x + 1, y + 5, x + 19, y + 17, 0, 119, 3);
    DrawShape(dc, x + 3, y + 4, x + 17, y + 18, 119, 119, 3);
    die2 = static_cast<word>(value);
    DrawDieFace(dc, x - 1, y, 0, 119);
}

// The six die buttons in three rows, each covered by its die face (drawn at the
// face size of a 22-pixel unit).
void DrawDiceRows(Handle dc, int x0, int top) {
    const word keptUnit = unit;
    const word keptDie2 = die2;
    unit = 22;
    for (int k = 1; k <= 3; ++k) {
        const int y = top + 24 * k;
        DrawButton(dc, x0 + 5, y, 22, 22, 1, NumText(2 * k - 1), 2 * k + 47);
        DrawButton(dc, x0 + 29, y, 22, 22, 1, NumText(2 * k), 2 * k + 48);
        DrawBoxDie(dc, x0 + 5, y, 2 * k - 1);
        DrawBoxDie(dc, x0 + 30, y, 2 * k);
    }
    unit = keptUnit;
    die2 = keptDie2;
}

// The record number, right-aligned in its field: white while a record is
// shown, light grey while none is.
void DrawRecordNumber(Handle dc, int x0, int y0) {
    const int xf = x0 + 6;
    const int yf = y0 + 25;
    const int fill = archiveRecordNo > 0 ? 15 : 7;
    DrawShape(dc, xf, yf, xf + 44, yf + 13, fill, fill, 3);
    const std::string number = NumText(archiveRecordNo);
    DrawBoardText(dc, xf + 42 - 7 * CharCount(number), yf, 0, 21, 0, number);
}

void DrawArchiveButtons(Handle dc, int x0, int y0) {
    const bool german = language > 0;
    DrawButton(dc, x0 + 5, y0 + 41, 46, 20, 1, german ? "Hilfe" : "Help", ActionArchiveHelp);
    DrawButton(dc, x0 + 5, y0 + 63, 46, 20, 1, german ? "Laden" : "Recall", ActionArchiveRecall);
    DrawButton(dc, x0 + 5, y0 + 85, 22, 20, 1, "", ActionArchiveNext);
    DrawButton(dc, x0 + 29, y0 + 85, 22, 20, 1, "", ActionArchivePrevious);
    DrawButton(dc, x0 + 5, y0 + 107, 46, 20, 1, german ? "Ende " : "End", ActionArchiveEnd);
    DrawButton(dc, x0 + 5, y0 + 129, 46, 20, 1, german ? "Entfn" : "Erase", ActionArchiveErase);
    DrawButton(dc, x0 + 5, y0 + 151, 46, 20, 1, german ? "Einfg" : "Store", ActionArchiveStore);
}

}  // namespace

void DrawArchiveArrows(Handle dc, int x, int ya) {
    for (int r = 0; r <= 7; ++r) {
        DrawShape(dc, x + 16 - r, ya + r, x + 17 + r, ya + r, 0, 0, 2);
        DrawShape(dc, x + 33 + r, ya + 1 + r, x + 48 - r, ya + 1 + r, 0, 0, 2);
    }
}

int BoxStripLeft() { return 14 * unit + boardLeft + 70; }

int BoxLeft() {
    int x0 = BoxStripLeft();
    const int c = ROUND(static_cast<ext>(clientWidth - x0 - 64) / 2);
    if (c > 1) x0 += c;
    return x0;
}

int DiceBoxTop() {
    if (clientHeight > 350) return ROUND(static_cast<ext>(clientHeight) / 2 + 60);
    return boardTop + 190;
}

int DiceBoxBottom() { return DiceBoxTop() + (programMode == 9 ? 121 : 99); }

void DrawDiceBox(word mode) {
    // Modes other than toggle and show redraw.
    const int m = mode == BoxMode::Toggle || mode == BoxMode::Show ? mode : BoxMode::Redraw;
    const Handle dc = GetDC(mainWindow);
    ApplyBoxMode(diceBoxShown, m);
    const int x0 = BoxLeft();
    const int x1 = x0 + 56;
    const int top = DiceBoxTop();
    const int bottom = DiceBoxBottom();
    if (diceBoxShown == 0) {
        RestoreDiceBoxStrip(dc, top);
    } else {
        OpenPanel(dc, x0, top, x1, bottom, std::string("18") + (language > 0 ? "W\u00fcrfel" : "Dice"));
        // Shown or toggled on, the box stays open at the next click.
        if (m > 0) panelState = kPanelNone;
        DrawDiceRows(dc, x0, top);
        if (programMode == 9) DrawButton(dc, x0 + 5, top + 96, 46, 20, 1, language > 0 ? "Farbe" : "Color", ActionDiceColour);
    }
    ReleaseDC(mainWindow, dc);
}

void DrawArchiveBox(word mode) {
    // Modes of 10 and more refresh the number; other modes below 10 redraw.
    int m = mode;
    if (m >= BoxMode::NumberOnly) {
        m = BoxMode::NumberOnly;
    } else if (m != BoxMode::Toggle && m != BoxMode::Show) {
        m = BoxMode::Redraw;
    }
    ApplyBoxMode(archiveBoxShown, m);
    const int x0 = BoxLeft();
    const int x1 = x0 + 56;
    const int y0 = boardTop + 8;
    const int y1 = y0 + 176;
    const Handle dc = GetDC(mainWindow);
    if (archiveBoxShown == 0) {
        RestoreArchiveBoxStrip(dc, y0);
        // Hiding the box closes the archive: the next browse starts from its
        // last record.
        archiveRecordNo = 0;
    } else {
        if (m < BoxMode::NumberOnly) {
            OpenPanel(dc, x0, y0, x1, y1, std::string("18") + (language > 0 ? "Archiv" : "Archive"));
            if (m > 0) panelState = kPanelNone;
            DrawShape(dc, x0 + 5, y0 + 24, x0 + 51, y0 + 39, 0, -1, 3);
            DrawArchiveButtons(dc, x0, y0);
            DrawArchiveArrows(dc, x0, y0 + 91);
        }
        DrawRecordNumber(dc, x0, y0);
    }
    ReleaseDC(mainWindow, dc);
}

}  // namespace corvell
