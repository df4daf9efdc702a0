// Window-shell routines not built yet: they draw nothing. A routine's placeholder
// goes away when the routine is built.
#include "game/shell.h"

namespace corvell {

void ShowBoardDesigner(word) {}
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
