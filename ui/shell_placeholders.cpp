// Window-shell routines not built yet: they draw nothing. A routine's placeholder
// goes away when the routine is built.
#include "game/shell.h"

namespace corvell {

void TrackPanelButton() {}
void ShowBoardDesigner(word) {}
void ShowMessagePanel(const std::string&, const std::string&, word& kind) { kind = static_cast<word>(kind % 10); }
void OpenPanel(Handle, int, int, int, int, const std::string&) {}
void DrawButton(Handle, int, int, int, int, int, const std::string&, int) {}
void DrawDiceBox(word) {}
void DrawArchiveBox(word) {}
void ShowArchiveHelp() {}
void ShowBoardHelp() {}
void AnimatePointerFigure() {}
void PaintMainWindow() {}
void PresentBoard() {}
void BuildBoardImage() {}
void RedrawAllPoints() {}
void DrawPoint(word) {}
void DrawBarStack(Handle, word) {}
void DrawChecker(Handle, word, int, int) {}
void DrawStatusBar(Handle) {}

}  // namespace corvell
