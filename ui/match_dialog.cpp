// The tournament match dialog: match length, Crawford rule, the players' names
// and starting scores. Ok stores them in the match words, switches to
// tournament play and clears the board for the first game; the match itself
// belongs to game control.
#include <string>

#include "engine/numbers.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "ui/dialogs.h"

namespace corvell {

namespace {

// The rounded number value of at most three characters of a box.
int BoxNumber(Handle dialog, int id) {
    return ROUND(static_cast<ext>(NumValue(GetDlgItemText(dialog, id, 3))));
}

// The boxes offer a 3-point match from 0 : 0, whatever match was set before.
void InitDialog(Handle dialog) {
    if (matchLength == 0) {
        crawfordState = CrawfordState::Off;
        blackScore = 0;
        whiteScore = 0;
    }
    if (crawfordState == CrawfordState::On) CheckDlgButton(dialog, kMatchDialogCrawford, true);
    if (opponentHuman == 0) {
        blackName = "Corvell";
        SetDlgItemText(dialog, kMatchDialogName1, blackName);
        EnableDlgItem(dialog, kMatchDialogName1, false);
    }
    SetDlgItemText(dialog, kMatchDialogLength, "3");
    SetDlgItemText(dialog, kMatchDialogScore1, "0");
    SetDlgItemText(dialog, kMatchDialogScore2, "0");
}

// The box changes its own mark; the rule changes at once, also when the dialog
// is then cancelled.
void ToggleCrawford() {
    crawfordState = crawfordState == CrawfordState::Off ? CrawfordState::On : CrawfordState::Off;
}

// The longest match: the position and resume files hold the match length and
// the scores in one byte each.
constexpr int kMaxMatchLength = 255;

// A length that is not 1 .. 255, or a starting score outside 0 .. length - 1,
// changes nothing and keeps the dialog open.
void Ok(Handle dialog) {
    const int length = BoxNumber(dialog, kMatchDialogLength);
    if (length <= 0 || length > kMaxMatchLength) return;
    const int black = BoxNumber(dialog, kMatchDialogScore1);
    const int white = BoxNumber(dialog, kMatchDialogScore2);
    if (black < 0 || black > length - 1 || white < 0 || white > length - 1) return;
    matchLength = static_cast<word>(length);
    blackScore = static_cast<word>(black);
    whiteScore = static_cast<word>(white);
    blackName = PlayerNameFromBox(GetDlgItemText(dialog, kMatchDialogName1), "Player1");
    whiteName = PlayerNameFromBox(GetDlgItemText(dialog, kMatchDialogName2), "Player2");
    EndDialog(dialog, 0);
    diceBoxShown = 0;
    playMode = 2;
    PaintMainWindow();
    pendingAction = ActionClearBoard;
    HandleGameEvent();
}

}  // namespace

std::string PlayerNameFromBox(const std::string& text, const std::string& fallback) {
    std::string name = text;
    const auto first = name.find_first_not_of('\0');
    if (first == std::string::npos) return fallback;
    name = name.substr(first, name.find_last_not_of('\0') - first + 1);
    if (name.size() > kMaxPlayerNameBytes) {
        std::size_t n = kMaxPlayerNameBytes;
        // Back to the start of a character: continuation bytes are 10xxxxxx.
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
        name.resize(n);
    }
    return name.empty() ? fallback : name;
}

WindowSpec MatchDialogSpec() {
    WindowSpec spec;
    spec.caption = " Tournament match";
    spec.x = 9;
    spec.y = 9;
    spec.width = 125;
    spec.height = 148;
    spec.centred = true;
    spec.controls = {
        {ControlSpec::GroupBox, 0, "Conditions", 4, 2, 117, 28},
        {ControlSpec::Static, 0, "Match length            Crawford", 8, 15, 100, 9},
        {ControlSpec::Edit, kMatchDialogLength, "", 54, 12, 16, 12},
        {ControlSpec::CheckBox, kMatchDialogCrawford, "", 106, 14, 12, 10},
        {ControlSpec::GroupBox, 0, "Player 1", 4, 34, 117, 44},
        {ControlSpec::Static, 0, "Name", 10, 48, 40, 9},
        {ControlSpec::Edit, kMatchDialogName1, "", 56, 44, 50, 12},
        {ControlSpec::Static, 0, "Score(s)", 10, 64, 40, 9},
        {ControlSpec::Edit, kMatchDialogScore1, "", 56, 60, 16, 12},
        {ControlSpec::GroupBox, 0, "Player 2", 4, 82, 117, 44},
        {ControlSpec::Static, 0, "Name", 10, 96, 40, 9},
        {ControlSpec::Edit, kMatchDialogName2, "", 56, 92, 50, 12},
        {ControlSpec::Static, 0, "Score(s)", 10, 112, 40, 9},
        {ControlSpec::Edit, kMatchDialogScore2, "", 56, 108, 16, 12},
        {ControlSpec::DefaultButton, kMatchDialogOk, "Ok", 10, 130, 40, 14},
        {ControlSpec::Button, kMatchDialogCancel, "Cancel", 74, 130, 40, 14},
    };
    return spec;
}

std::intptr_t MATCHDLGWNDPROC(Handle dialog, unsigned message, WParam wParam, LParam) {
    switch (message) {
        case WM_INITDIALOG: InitDialog(dialog); break;
        case WM_COMMAND:
            switch (LoWord(wParam)) {
                case kMatchDialogCrawford: ToggleCrawford(); break;
                case kMatchDialogOk: Ok(dialog); break;
                case kMatchDialogCancel: EndDialog(dialog, 0); break;
                default: break;
            }
            break;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) EndDialog(dialog, 0);
            break;
        default: break;
    }
    return 0;
}

}  // namespace corvell
