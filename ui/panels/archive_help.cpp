// The archive's help panel: over the middle of the board, one line for each
// button of the archive box (the help button aside) beside a working copy of
// that button, after a short introduction.
#include <string>

#include "engine/textnum.h"
#include "game/actions.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "ui/panels/boxes.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

// The record number as bare digits, without the sign position.
std::string RecordDigits() {
    // NumText leaves a sign position in front of the digits. Removing a leading blank turns " 12"
    // into "12", so "Recall position: 12" shows one space only.
    std::string n = NumText(archiveRecordNo);
    if (!n.empty() && n[0] == ' ') n.erase(0, 1);
    return n;
}

// Every line of the archive help uses size code 18 from the given top-left point.
void Line(Handle dc, int x, int y, const std::string& text) { DrawBoardText(dc, x, y, 0, 18, 0, text); }

// The German panel is 250 by 184, larger than the English one (210 by 170), because its
// introduction takes two lines. Each row of text and each button therefore sits 14 pixels lower:
// rows at 68 to 156 instead of 54 to 142, still 22 apart.
void DrawGermanHelp(Handle dc, int x, int y, const std::string& n) {
    OpenPanel(dc, x, y, x + 250, y + 184, "1Archiv");
    Line(dc, x + 10, y + 30, "Es kann die aktuelle Stellung mit einem Mausklick");
    Line(dc, x + 10, y + 46, "ins Archiv gespeichert werden.");
    Line(dc, x + 64, y + 68, "Stellung: " + n + " aus dem Archiv laden.");
    Line(dc, x + 64, y + 90, "Archiv durchbl\u00e4ttern.");
    Line(dc, x + 64, y + 112, "Letzte Stellung aus dem Archiv laden.");
    Line(dc, x + 64, y + 134, "Stellung: " + n + " aus Archiv l\u00f6schen.");
    Line(dc, x + 64, y + 156, "Aktuelle Stellung speichern.");
    // The buttons start 9 pixels inside the panel. Next and Previous share one row as two buttons
    // 22 wide, where the others are 46 wide.
    const int bx = x + 4;
    DrawButton(dc, bx + 5, y + 64, 46, 20, 1, "Laden", ActionArchiveRecall);
    DrawButton(dc, bx + 5, y + 86, 22, 20, 1, "", ActionArchiveNext);
    DrawButton(dc, bx + 29, y + 86, 22, 20, 1, "", ActionArchivePrevious);
    DrawButton(dc, bx + 5, y + 108, 46, 20, 1, "Ende ", ActionArchiveEnd);
    DrawButton(dc, bx + 5, y + 130, 46, 20, 1, "Entfn", ActionArchiveErase);
    DrawButton(dc, bx + 5, y + 152, 46, 20, 1, "Einfg", ActionArchiveStore);
    // The arrows are drawn after the buttons, so they are painted over the blank Next and Previous
    // faces (the arrows' y is the button row plus 6).
    DrawArchiveArrows(dc, bx, y + 92);
}

void DrawEnglishHelp(Handle dc, int x, int y, const std::string& n) {
    OpenPanel(dc, x, y, x + 210, y + 170, "1Archive");
    Line(dc, x + 10, y + 30, "You may store board positions instantly.");
    Line(dc, x + 64, y + 54, "Recall position: " + n);
    Line(dc, x + 64, y + 76, "Browse through the archive.");
    Line(dc, x + 64, y + 98, "End of archive (last position)");
    Line(dc, x + 64, y + 120, "Erase position: " + n);
    Line(dc, x + 64, y + 142, "Store current position.");
    const int bx = x + 4;
    DrawButton(dc, bx + 5, y + 50, 46, 20, 1, "Recall", ActionArchiveRecall);
    DrawButton(dc, bx + 5, y + 72, 22, 20, 1, "", ActionArchiveNext);
    DrawButton(dc, bx + 29, y + 72, 22, 20, 1, "", ActionArchivePrevious);
    DrawButton(dc, bx + 5, y + 94, 46, 20, 1, "End", ActionArchiveEnd);
    DrawButton(dc, bx + 5, y + 116, 46, 20, 1, "Erase", ActionArchiveErase);
    DrawButton(dc, bx + 5, y + 138, 46, 20, 1, "Store", ActionArchiveStore);
    DrawArchiveArrows(dc, bx, y + 78);
}

}  // namespace

// The German panel is wider, so it moves 128 pixels left instead of 105. Example with unit 40 and
// boardLeft 20: English x = 280 + 20 + 30 - 105 = 225.
HelpPanelPlace ArchiveHelpPlace() {
    HelpPanelPlace p;
    p.y = 5 * unit + boardTop + 24 - 92;
    p.x = 7 * unit + boardLeft + 30 - (language > 0 ? 128 : 105);
    return p;
}

// The panel is drawn straight on the window's device context, and nothing about it is stored. The
// record number is read at drawing time, so the Recall and Erase lines name the current record.
void ShowArchiveHelp() {
    const Handle dc = GetDC(mainWindow);
    const HelpPanelPlace p = ArchiveHelpPlace();
    if (language > 0) {
        DrawGermanHelp(dc, p.x, p.y, RecordDigits());
    } else {
        DrawEnglishHelp(dc, p.x, p.y, RecordDigits());
    }
    ReleaseDC(mainWindow, dc);
}

}  // namespace corvell
