// Window-shell routines not built yet: they draw nothing. A routine's placeholder
// goes away when the routine is built.
#include "game/shell.h"
#include "ui/painting.h"

namespace corvell {

void ShowBoardDesigner(word) {}
void ShowBoardHelp() {}

}  // namespace corvell
