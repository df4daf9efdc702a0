// Headless stand-ins for the window shell's routines, for binaries without a
// window: they draw nothing.
#include "game/shell.h"

namespace corvell {

void DrawShape(Handle, int, int, int, int, int, int, int) {}
void DrawBoardText(Handle, int, int, int, int, int, const std::string&) {}

}  // namespace corvell
