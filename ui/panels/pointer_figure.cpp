// The animated figure: after a game against the computer a small domed head
// with two eyes rises out of the scoring panel's bottom edge between two rows of
// yellow dots. Its colour tells who won and how clearly. While it is up it
// blinks now and then and later follows the pointer with its pupils; after
// about 40 seconds without pointer movement, or at the next action, it sinks
// away and a "Reset" button for the results is left on the panel.
//
// The figure is prepared in the square save-under buffer and copied into the
// window; every wait sleeps on the clock without handling messages, so a call
// runs to its end inside the message that caused it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "ui/panels/figure.h"

namespace corvell {

namespace {

// The block of the figure in the save-under buffer (43 x 43), the block saved
// under the shower (60 x 60) and the block saved before the figure sinks back
// after the shower (50 x 50).
constexpr int kFigureSize = 43;
constexpr int kShowerSize = 60;
constexpr int kSettleSize = 50;

// Waits until the tick count passes limit.
void WaitForTick(std::uint32_t limit) {
    for (;;) {
        const std::int32_t behind = static_cast<std::int32_t>(theClock().TickCount() - limit);
        if (behind >= 0) break;
        theClock().Pause(-static_cast<double>(behind));  // sleep until the limit
    }
}

std::uint32_t TickLimit(std::uint32_t ms) { return theClock().TickCount() + ms; }

void Copy(Handle dst, int x, int y, int w, int h, Handle src, int sx, int sy) {
    BitBlt(dst, x, y, w, h, src, sx, sy, SRCCOPY);
}

// The red crescent behind the head of a heavy loss: two arcs and the space
// between them filled.
void DrawCrescent(Handle buffer) {
    DrawShape(buffer, 2, -20, 42, 20, 4, -4, 4);
    DrawShape(buffer, 0, -20, 44, 10, 4, -4, 4);
    DrawShape(buffer, 22, 15, 0, 4, 4, 0, 0);
}

// The head with its eyes, drawn into the save-under buffer over the background
// saved there; the band may darken the eyes, the season adds a cap.
void DrawFigure(Handle buffer, int look, bool band, int seasonDay) {
    drawColour = look;
    DrawShape(buffer, 1, 3, 43, 85, 0, look, 4);
    if (look > 14) {
        DrawShape(buffer, 13, 9, 21, 13, 0, 0, 2);
        DrawShape(buffer, 23, 13, 31, 9, 0, 0, 2);
    }
    if (seasonDay > 0) {
        DrawShape(buffer, 2, 4, 6, 25, 0, 4, 4);
        band = false;
        DrawShape(buffer, 0, 15, 8, 23, 0, 15, 4);
        DrawShape(buffer, 3, 1, 38, 14, 0, 4, 4);
        DrawShape(buffer, 6, 8, 35, 13, 0, 15, 3);
        DrawShape(buffer, 7, 1, 34, 11, 0, 4, 4);
    }
    if (band) {
        DrawShape(buffer, 8, 14, 34, 26, 0, 0, 3);
        DrawShape(buffer, 2, 16, 40, 18, 0, 0, 3);
        figureLook = 0;
    }
    DrawShape(buffer, 15, 36, 30, 45, 0, 0, 4);
    for (int i = 0; i <= 1; ++i) {
        DrawShape(buffer, 11 + 13 * i, 17, 21 + 13 * i, 31, 0, 15, 4);
        DrawShape(buffer, 12 + 13 * i, 24, 20 + 13 * i, 31, 0, 0, 4);
    }
}

// The two rows of yellow dots on the panel's edge, half a second apart.
void DrawDots(Handle dc, int px, int py) {
    WaitOnTimeOfDay(0.5);
    for (int i = 1; i <= 4; ++i) DrawShape(dc, px - 1 + 5 * i, py - 4, px + 4 + 5 * i, py + 4, 0, 14, 4);
    WaitOnTimeOfDay(0.5);
    for (int i = 1; i <= 4; ++i) DrawShape(dc, px + 63 + 5 * i, py - 4, px + 68 + 5 * i, py + 4, 0, 14, 4);
    WaitOnTimeOfDay(0.5);
}

// The figure rises two rows per step to the height H; the tall figure stops
// for 1.2 s at 33 rows.
void Rise(Handle dc, Handle buffer, int x, int y, int height) {
    for (int h = 1; h <= height; h += 2) {
        const std::uint32_t limit = TickLimit(h == 33 ? 15 + 1200 : 15);
        Copy(dc, x, y - h, kFigureSize, h, buffer, 0, 1);
        WaitForTick(limit);
    }
}

// Look 10: a shower of coloured drops below the figure for 121 frames, then the
// figure settles from 39 to 31 rows.
void Shower(Handle dc, Handle buffer, int x, int y) {
    Copy(buffer, 0, 0, kShowerSize, kShowerSize, dc, x - 6, y);
    int o = 9;
    for (int f = 0; f <= 120; ++f) {
        const std::uint32_t limit = TickLimit(5);
        o = o + 1;
        if (o == 10) o = 0;
        o = o - 4;
        const int r0 = std::max(ROUND(static_cast<ext>(f - 50) / 10), 0);
        for (int r = r0; r <= 5; ++r) {
            const int c = 64 + INTI(4 * static_cast<ext>(Rnd()));
            drawColour = c;
            DrawShape(dc, x + 18 - 2 * r, y + o + 10 * r, x + 25 - r, y + o + 5 + 12 * r, c, c, 4);
            DrawShape(dc, x + 21, y + o + 11 * r, x + 23 + 2 * r, y + o + 6 + 12 * r, c, c + 2, 4);
            DrawShape(dc, x + 23 + r, y + o + 10 * r, x + 28 + 2 * r, y + o + 14 * r, c, c + 1, 4);
        }
        o = o + 4;
        WaitForTick(limit);
        if (f < 99) Copy(dc, x - 6, y, kShowerSize, kShowerSize, buffer, 0, 0);
    }
    Copy(buffer, 0, 0, kSettleSize, kSettleSize, dc, x, y - 41);
    for (int h = 40; h >= 32; --h) {
        WaitForTick(TickLimit(15));
        Copy(dc, x, y - h, kFigureSize, h, buffer, 0, 1);
        Copy(dc, x, y - h - 1, kFigureSize, 1, dc, x, y - h - 5);
    }
}

// The first call: the look is chosen, the figure drawn into the buffer, the
// dots laid, and the figure rises at the pointer position.
void RaiseFigure(Handle dc) {
    figureState = 2;
    mouseY = static_cast<word>(mouseY - 2);
    const int px = mouseX;
    const int py = mouseY;
    const Handle buffer = squareBufferDc;
    Copy(buffer, 0, 0, kFigureSize, kFigureSize, dc, px + 24, py - 40);

    const int seasonDay = FigureSeasonDay(theClock().DateText());
    const FigureLookChoice choice = ChooseFigureLook(seasonDay);
    if (choice.crescent) DrawCrescent(buffer);
    figureLook = static_cast<word>(choice.look);
    DrawFigure(buffer, choice.look, choice.band, seasonDay);
    const int height = choice.look == 10 ? 40 : 32;

    DrawDots(dc, px, py);
    const int x = px + 24;
    const int y = py;
    mouseX = static_cast<word>(x);
    Rise(dc, buffer, x, y, height);
    figureX = static_cast<word>(x);
    figureY = static_cast<word>(y);
    if (choice.look == 10) Shower(dc, buffer, x, y);
}

// The pupils turn towards the pointer: one pixel to its side, up or down with
// its height, never outside the eyes.
void FollowPointer(Handle dc, int x, int y) {
    figureState = 2;
    pendingAction = ActionNone;
    int sR;
    int sL;
    ext q;
    if (mouseX > x + 15) {
        sR = 1;
        sL = 0;
        q = y - 11 + static_cast<ext>(mouseY - y) / (static_cast<ext>(mouseX - x) / 7);
    } else {
        sR = 0;
        sL = 1;
        q = y - 11 + static_cast<ext>(mouseY - y) / (static_cast<ext>(x + 30 - mouseX) / 7);
    }
    const int pupil = std::clamp(ROUND(q), y - 16, y - 9);
    for (int i = 0; i <= 1; ++i) {
        DrawShape(dc, x + 11 + 13 * i, y - 15, x + 21 + 13 * i, y - 1, 0, 15, 4);
        DrawShape(dc, x + 12 + 13 * i + sR, pupil + 1, x + 20 + 13 * i - sL, pupil + 7, 0, 0, 4);
    }
}

// The eyelids close for 0.2 s; the first blink of a plain figure after the
// computer won closes only the left eye.
void Blink(Handle dc, int x, int y) {
    const Handle buffer = squareBufferDc;
    Copy(buffer, 1, 1, 24, 15, dc, x + 10, y - 18);
    int w = 34;
    loopIndex = static_cast<word>(loopIndex + 1);
    if (drawColour == 14 && loopIndex == 1) w = 20;
    DrawShape(dc, x + 8, y - 18, x + w, y - 7, figureLook, figureLook, 3);
    DrawShape(dc, x + 11, y - 12, x + 19, y - 3, figureLook, figureLook, 4);
    if (w == 34) DrawShape(dc, x + 25, y - 12, x + 33, y - 3, figureLook, figureLook, 4);
    WaitOnTimeOfDay(0.2);
    Copy(dc, x + 10, y - 18, 24, 15, buffer, 1, 1);
}

// The figure sinks row by row, the dots are wiped with the background beside
// them, and the "Reset" button for the results is put on the panel.
void RemoveFigure(Handle dc, int x, int y) {
    for (int h = 31; h >= 0; --h) {
        WaitForTick(TickLimit(8));
        Copy(dc, x, y - h, kFigureSize, h, dc, x, y - h - 1);
        Copy(dc, x, y - h - 1, kFigureSize, 1, dc, x, y - h - 5);
    }
    WaitOnTimeOfDay(0.2);
    Copy(dc, x - 22, y - 8, 23, 8, dc, x - 22, y - 16);
    Copy(dc, x - 22, y, 23, 4, dc, x + 12, y);
    WaitOnTimeOfDay(0.2);
    Copy(dc, x + 42, y - 8, 23, 8, dc, x + 42, y - 16);
    Copy(dc, x + 42, y, 23, 4, dc, x + 12, y);
    figureState = -1;
    WaitOnTimeOfDay(0.3);
    DrawButton(dc, 7 * unit + boardLeft - 70, 5 * unit + boardTop + 125, 66, 22, 1,
               language > 0 ? "L\u00f6schen" : "Reset", ActionResetGameStats);
}

// A call while the figure is up: one draw of the generator, then the pupils,
// a blink or nothing, and the removal when it is due.
void StepFigure(Handle dc) {
    const int x = figureX;
    const int y = figureY;
    const int k = 1 + INTI(3 * static_cast<ext>(Rnd()));
    if (pendingAction == ActionPointerMove && loopIndex > 2) {
        FollowPointer(dc, x, y);
    } else if (k == 1 && figureState > 3) {
        Blink(dc, x, y);
    }
    if (figureState == 1 || figureState > 100) RemoveFigure(dc, x, y);
    figureState = static_cast<word>(figureState + 1);
}

}  // namespace

int FigureSeasonDay(const std::string& date) {
    const std::size_t dash = date.find('-');
    if (dash == std::string::npos) return 0;
    const int month = std::atoi(date.substr(0, dash).c_str());
    const int day = std::atoi(date.substr(dash + 1).c_str());
    if ((month == 11 && day >= 27) || (month == 12 && day <= 26)) return day;
    return 0;
}

FigureLookChoice ChooseFigureLook(int seasonDay) {
    FigureLookChoice c;
    if (loopIndex == 1) {
        if (oppCheckers == 15) c.look = 39;
        if (cubeValue > 1) {
            c.look = 15;
            if (whitePointsVsComputer - blackPointsVsComputer > 2 || oppCheckers == 15) {
                c.look = 39;
                if (featOppBack > 18) c.look = 10;
            }
            if (cubeValue > 2) c.look = 10;
        }
        if (offThisMove > 2) {
            if (oppCheckers < 3) c.look = 10;
            if (oppCheckers == 15 && featOppBack > 18) c.look = 10;
        }
    } else {
        if (cubeValue > 2 || (cubeValue > 1 && oppCheckers > 0)) c.band = true;
        if (cubeValue > 2 && seasonDay == 0 && (cubeValue > 4 || myCheckers < 3 || myCheckers == 15)) {
            c.crescent = true;
            c.band = false;
            c.look = 39;
        }
    }
    if (seasonDay > 0 && c.look == 39) c.look = 14;
    return c;
}

void AnimatePointerFigure() {
    const Handle dc = GetDC(mainWindow);
    if (figureState == 0) {
        RaiseFigure(dc);
    } else {
        StepFigure(dc);
    }
    ReleaseDC(mainWindow, dc);
}

}  // namespace corvell
