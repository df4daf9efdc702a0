// The rollout dialog. Opening it starts an open-ended rollout of the current
// position; the main window's timer plays one slice per tick and then sends the
// dialog WM_PAINT, which draws the games played, the shares of wins and gammons
// of both sides and two bars. Start begins a new rollout with the typed number
// of games once the last one has ended, Stop ends the running rollout one game
// later, Cancel and the close box end it at once and close the dialog.
#include <string>

#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "ui/dialogs.h"
#include "ui/draw/draw.h"

namespace corvell {

namespace {

RolloutSlice rolloutSlice = &RolloutStep;

// The largest number of games the dialog starts.
constexpr int kMaxRolloutGames = 9999;

void InitDialog(Handle dialog) {
    SetDlgItemText(dialog, kRolloutDialogGames, NumText(rolloutGames).substr(1));
    rolloutDialog = dialog;
    rolloutTrials = 9999;
    rolloutTrialsDone = 0;
    rolloutFromDialog = 1;
    rolloutGames = 9999;
}

// A new rollout of the typed number of games, only once the last one has ended.
// A number outside 1..9999 (four characters can still spell 1e4) starts nothing.
void Start(Handle dialog) {
    const std::string text = GetDlgItemText(dialog, kRolloutDialogGames, 4);
    if (rolloutTrialsDone != rolloutTrials) return;
    const int n = ROUND(static_cast<ext>(NumValue(text)));
    if (n > 0 && n <= kMaxRolloutGames) {
        rolloutTrials = static_cast<word>(n);
        rolloutTrialsDone = 0;
        rolloutFromDialog = 1;
        rolloutGames = static_cast<word>(n);
    }
}

// The next slice plays one more game, reaches the target and ends the rollout.
void Stop() {
    if (rolloutTrialsDone < rolloutTrials) rolloutTrials = static_cast<word>(rolloutTrialsDone + 1);
}

// A running rollout plays one more game now and ends, restoring the position;
// one that never played a game is not started after the dialog has closed.
void Cancel(Handle dialog) {
    if (rolloutTrialsDone > 0 && rolloutTrialsDone < rolloutTrials) {
        rolloutTrials = static_cast<word>(rolloutTrialsDone + 1);
        RunRolloutStep();
    }
    if (rolloutTrialsDone == 0) rolloutFromDialog = 0;
    rolloutTrialsDone = 0;
    EndDialog(dialog, 0);
}

void Text(Handle dc, int x, int y, int sizeCode, const std::string& text) {
    DrawBoardText(dc, x, y, 0, sizeCode, 0, text);
}

// A percentage right-aligned at rightEdge, on an opaque background so that it
// covers the value drawn before.
void Percent(Handle dc, int rightEdge, int y, int count) {
    const std::string p = RolloutPercentText(count);
    Text(dc, rightEdge - 7 * static_cast<int>(p.size()), y, 21, "@ " + p + " %");
}

void Paint(Handle dialog) {
    const Handle dc = GetDC(dialog);
    const bool german = language > 0;
    Text(dc, 76, 19, 21, "Rollout games:");
    Text(dc, 20, 77, 21, german ? "Spieler       gewinnt     gammon" : "Player          wins        gammon");
    DrawShape(dc, 16, 95, 194, 95, 0, 0, 2);
    Text(dc, 20, 103, 21, german ? "Weiss" : "White");
    Percent(dc, 111, 103, rolloutTrialsDone - rolloutWins);
    Percent(dc, 176, 103, rolloutGammonLosses);
    Text(dc, 20, 125, 21, german ? "Schwarz" : "Black");
    Percent(dc, 111, 125, rolloutWins);
    const std::string games = "  " + NumText(rolloutTrialsDone);
    SetDlgItemText(dialog, kRolloutDialogGames, games.substr(games.size() - 4));
    Percent(dc, 176, 125, rolloutGammonWins);

    // The bars of the win shares, 50 pixels for 100 %; the part of each column
    // above its bar is cleared first, so that a shrinking bar leaves no trace.
    ext f;
    if (rolloutTrialsDone == 0) {
        f = 1;
        rolloutWins = 0;
    } else {
        f = 50.0L / static_cast<ext>(rolloutTrialsDone);
    }
    const int yWhite = ROUND(65 - static_cast<ext>(rolloutTrialsDone - rolloutWins) * f);
    const int yBlack = ROUND(65 - static_cast<ext>(rolloutWins) * f);
    const ColourRef background = GetPixel(dc, 1, 4);
    currentColour = background;
    DrawShape(dc, 27, yWhite, 37, 15, 9999, 9999, 3);
    currentColour = background;
    DrawShape(dc, 42, yBlack, 52, 15, 9999, 9999, 3);
    DrawShape(dc, 27, yWhite, 37, 67, 15, 15, 3);
    DrawShape(dc, 42, yBlack, 52, 67, 0, 0, 3);
    DrawShape(dc, 17, 65, 62, 65, 1, 1, 2);
    DrawShape(dc, 19, 19, 19, 68, 1, 1, 2);
    DrawBoardText(dc, 15, 7, 0, 18, 0, "%");
    ReleaseDC(dialog, dc);
}

}  // namespace

void RunRolloutStep() { rolloutSlice(); }

RolloutSlice SetRolloutSlice(RolloutSlice slice) {
    const RolloutSlice previous = rolloutSlice;
    rolloutSlice = slice != nullptr ? slice : &RolloutStep;
    return previous;
}

std::string RolloutPercentText(int count) {
    if (rolloutTrialsDone == 0) return " 0.0";
    const int v = ROUND(10 * static_cast<ext>(count) * (100.0L / static_cast<ext>(rolloutTrialsDone)));
    std::string p = NumText(v / 10.0);
    if (p.find('.') == std::string::npos) p += ".0";
    return p;
}

WindowSpec RolloutDialogSpec() {
    WindowSpec spec;
    spec.caption = "Rollout the position";
    spec.x = 160;
    spec.y = 140;
    spec.width = 140;
    spec.height = 120;
    spec.controls = {
        {ControlSpec::Edit, kRolloutDialogGames, "", 110, 10, 21, 12},
        {ControlSpec::DefaultButton, kRolloutDialogStart, "Start", 14, 100, 36, 12},
        {ControlSpec::Button, kRolloutDialogStop, "Stop", 52, 100, 36, 12},
        {ControlSpec::Button, kRolloutDialogCancel, "Cancel", 90, 100, 36, 12},
    };
    return spec;
}

std::intptr_t ROLLOUTDLGWNDPROC(Handle dialog, unsigned message, WParam wParam, LParam) {
    switch (message) {
        case WM_INITDIALOG: InitDialog(dialog); break;
        case WM_PAINT: Paint(dialog); break;
        case WM_COMMAND:
            switch (LoWord(wParam)) {
                case kRolloutDialogStart: Start(dialog); break;
                case kRolloutDialogStop: Stop(); break;
                case kRolloutDialogCancel: Cancel(dialog); break;
                default: break;
            }
            break;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) Cancel(dialog);
            break;
        default: break;
    }
    return 0;
}

}  // namespace corvell
