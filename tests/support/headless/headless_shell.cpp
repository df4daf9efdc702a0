// Headless stand-ins for the window shell's routines, for binaries without a
// window: they draw nothing and record what they were asked to do.
#include "game/shell.h"
#include "game/shell_words.h"
#include "tests/support/headless/shell_record.h"

namespace corvell {

namespace headless {
ShellRecord& shellRecord() {
    static ShellRecord record;
    return record;
}
}  // namespace headless

namespace {
void Note(const char* name) { headless::shellRecord().calls.emplace_back(name); }
}  // namespace

void DrawShape(Handle, int, int, int, int, int, int, int) {}
void DrawBoardText(Handle, int, int, int, int, int, const std::string&) {}
void ResolveColour(Handle, int code) {
    if (code < 1000) currentColour = 0;
}
void DrawBox3D(Handle, int, int, int, int, int) {}

void TrackPanelButton() { Note("TrackPanelButton"); }
void ShowBoardDesigner(word) { Note("ShowBoardDesigner"); }
void ShowMessagePanel(const std::string& title, const std::string& text, word& kind) {
    Note("ShowMessagePanel");
    headless::shellRecord().panels.push_back({title, text, kind});
    if (kind % 10 == 0) panelState = 100;
    kind = static_cast<word>(kind % 10);
}
void OpenPanel(Handle, int, int, int, int, const std::string&) { Note("OpenPanel"); panelState = 1; }
void DrawButton(Handle, int, int, int, int, int, const std::string&, int) { Note("DrawButton"); }
void DrawDiceBox(word) { Note("DrawDiceBox"); }
void DrawArchiveBox(word) { Note("DrawArchiveBox"); }
void ShowArchiveHelp() { Note("ShowArchiveHelp"); }
void ShowBoardHelp() { Note("ShowBoardHelp"); }
void AnimatePointerFigure() { Note("AnimatePointerFigure"); }
void PaintMainWindow() { Note("PaintMainWindow"); }
void PresentBoard() { Note("PresentBoard"); panelState = 0; figureState = 0; }
void BuildBoardImage() { Note("BuildBoardImage"); }
void RedrawAllPoints() { Note("RedrawAllPoints"); }
void DrawPoint(word) { Note("DrawPoint"); }
void DrawBarStack(Handle, word) { Note("DrawBarStack"); }
void DrawChecker(Handle, word, int, int) { Note("DrawChecker"); }
void LocateChecker() { Note("LocateChecker"); }
void AnimateChecker() { Note("AnimateChecker"); }
void DrawCube() { Note("DrawCube"); }
void DrawStatusBar(Handle) { Note("DrawStatusBar"); }

}  // namespace corvell
