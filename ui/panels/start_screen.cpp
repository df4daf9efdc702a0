// The start screen: what the player sees when the program comes up and when the
// window is repainted while nothing goes on. An unfinished game left by the last
// run is loaded from the resume file and offered in a small information panel;
// otherwise the welcome panel shows the program title over two board points.
// The welcome panel is also the About screen.
#include <algorithm>
#include <string>

#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "ui/draw/draw.h"
#include "ui/painting.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

const char* const kResumeFile = "TESSARON.LPS";

// Loads the game the last run left in the resume file, once per run.
void LoadResumeFile() {
    if (resumeFileLooked != 0) return;
    resumeFileLooked = 1;
    if (!FileExists(kResumeFile)) return;
    fileName = kResumeFile;
    playMode = 0;
    pendingAction = ActionLoadPosition;
    TransferPositionFile();
    pendingAction = ActionNone;
    if (diceToPlay < 2) {
        word usedDie = -1;
        UpdateDiceDisplay(usedDie);
    }
}

// The information panel that offers the position on the board.
void ShowResumeOffer() {
    int kind = 30;
    std::string text = language > 0 ? "Fortsetzung ohne Wertung!" : "Resume this position#     without scoring";
    if (programMode == 1) {
        kind = 90;
        if (language > 0) {
            text = "Fortsetzung der Partie.";
        } else {
            text = matchLength > 0 ? "Resume Match. " : "Resume Game. ";
        }
    }
    word k = static_cast<word>(kind);
    ShowMessagePanel("", text, k);
}

// Bands 4 pixels high, darker from the top, in the colours of the first two
// wallpapers.
void DrawWelcomeGradient(Handle dc, int x0, int y0, int x1, int y1) {
    int c = 220;
    for (int y = y0 + 25; y <= y1 - 4; y += 4) {
        c -= 4;
        int r = c;
        int g = c - 90;
        int b = c - 110;
        if (wallpaper == 1) {
            r = c - 50;
            g = c - 30;
            b = c - 20;
        }
        currentColour = MakeRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        DrawShape(dc, x0 + 4, y, x1 - 4, y + 4, 9999, 9999, 3);
    }
}

// The tiles of "WALL2" over a grey ground. Each copy reaches to the panel's
// inner edge; what lies beyond the bitmap is left to the next tile.
void DrawWelcomeTiles(Handle dc, int x0, int y0, int x1, int y1) {
    DrawShape(dc, x0 + 4, y0 + 25, x1 - 5, y1 - 5, 0, 116, 3);
    const Handle bitmap = LoadBitmap("WALL2");
    const Handle memory = CreateCompatibleDC(dc);
    const Handle previous = SelectObject(memory, bitmap);
    for (int y = y0 + 24; y <= y1; y += 128) {
        for (int x = x0 + 4; x <= x1; x += 128) {
            BitBlt(dc, x, y, x1 - 4 - x, y1 - 4 - y, memory, 0, 0, SRCCOPY);
        }
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

// Two board points side by side, in colours 1 and 14, each with a black left
// edge.
void DrawWelcomePoints(Handle dc, int x0, int y0) {
    for (int a = 0; a <= 1; ++a) {
        const int xc = x0 + 68 + 28 * a;
        const int colour = 1 + 13 * a;
        for (int b = 0; b <= 15; ++b) {
            const int top = b == 0 ? y0 + 53 : y0 + 47 + 4 * b;
            DrawShape(dc, xc + b, top, xc - b, y0 + 51 + 4 * b, colour, colour, 3);
            DrawShape(dc, xc - b, top, xc - b, y0 + 51 + 4 * b, 0, 0, 2);
        }
    }
}

// The title tilted by 4 degrees and "BackGammon" below it, each laid in layers
// so that a shadow falls to the lower right.
void DrawWelcomeTitle(Handle dc, int x0, int y0) {
    for (int a = 1; a <= 4; ++a) {
        drawColour = a <= 2 ? 197 : (a == 3 ? 0 : 39);
        DrawBoardText(dc, x0 + 34 - a, y0 + 72 - a, drawColour, 83, 0, titleText + "#40");
        if (a >= 3) DrawBoardText(dc, x0 + 116 + a, y0 + 91 + a, 162, 48, 8, "BackGammon");
    }
    DrawBoardText(dc, x0 + 117, y0 + 93, 14, 48, 8, "BackGammon");
}

void ShowWelcomePanel() {
    const Handle dc = GetDC(mainWindow);
    const int x0 = 7 * unit + boardLeft - 98;
    const int y0 = 5 * unit + boardTop - 111;
    const int x1 = x0 + 256;
    const int y1 = y0 + 252;
    spanX0 = static_cast<word>(x1);
    spanY0 = static_cast<word>(y1);
    OpenPanel(dc, x0, y0, x1, y1, "1Welcome to...");
    if (wallpaper == 0 || wallpaper == 1) {
        DrawWelcomeGradient(dc, x0, y0, x1, y1);
    } else if (wallpaper >= 2) {
        DrawWelcomeTiles(dc, x0, y0, x1, y1);
    }
    DrawWelcomePoints(dc, x0, y0);
    DrawWelcomeTitle(dc, x0, y0);
    ReleaseDC(mainWindow, dc);
}

}  // namespace

void ShowStartScreen() {
    if (pendingAction == ActionNone) LoadResumeFile();
    if (pendingAction == ActionNone && whiteOff < 15 && blackOff < 15) {
        ShowResumeOffer();
        return;
    }
    ShowWelcomePanel();
}

}  // namespace corvell
