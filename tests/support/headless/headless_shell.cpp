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
// These names are what ShellRecord::Count counts. DrawShape and DrawBoardText record their
// arguments without a Note, so Count never sees them.
void Note(const char* name) { headless::shellRecord().calls.emplace_back(name); }
}  // namespace

void DrawShape(Handle, int x0, int y0, int x1, int y1, int colour, int fill, int kind) {
    headless::shellRecord().shapes.push_back({x0, y0, x1, y1, colour, fill, kind});
}
void DrawBoardText(Handle, int x, int y, int colour, int sizeCode, int font, const std::string& text) {
    headless::shellRecord().texts.push_back({x, y, colour, sizeCode, font, text});
}
// Only codes below 1000 change currentColour, resetting it to 0. Higher codes leave it unchanged.
void ResolveColour(Handle, int code) {
    if (code < 1000) currentColour = 0;
}
void DrawBox3D(Handle, int, int, int, int, int) {}

void TrackPanelButton() { Note("TrackPanelButton"); }
void ShowBoardDesigner(word) { Note("ShowBoardDesigner"); }
// The kind is recorded before it is changed. A kind ending in 0 sets panelState to 100. Then the
// caller's kind is cut to its last digit: 23 becomes 3, and 20 becomes 0.
void ShowMessagePanel(const std::string& title, const std::string& text, word& kind) {
    Note("ShowMessagePanel");
    headless::shellRecord().panels.push_back({title, text, kind});
    if (kind % 10 == 0) panelState = 100;
    kind = static_cast<word>(kind % 10);
}
void OpenPanel(Handle, int x0, int y0, int x1, int y1, const std::string& title) {
    Note("OpenPanel");
    headless::shellRecord().panelsOpened.push_back({x0, y0, x1, y1, title});
    // Opening a panel sets panelState to 1. PresentBoard later sets it back to 0.
    panelState = 1;
}
void DrawButton(Handle, int left, int top, int width, int height, int style, const std::string& caption,
                int action) {
    Note("DrawButton");
    headless::shellRecord().buttons.push_back({left, top, width, height, style, caption, action});
    // The span is set to the button's right and bottom edges. For example, left 10 and width 80
    // give spanX0 = 90, truncated to word.
    spanX0 = static_cast<word>(left + width);
    spanY0 = static_cast<word>(top + height);
}
void DrawDiceBox(word) { Note("DrawDiceBox"); }
void DrawArchiveBox(word) { Note("DrawArchiveBox"); }
void ShowArchiveHelp() { Note("ShowArchiveHelp"); }
void ShowBoardHelp() { Note("ShowBoardHelp"); }
void AnimatePointerFigure() { Note("AnimatePointerFigure"); }
void PaintMainWindow() { Note("PaintMainWindow"); }
// Both panelState and figureState return to 0 here.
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
