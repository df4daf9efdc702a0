// Drawing routines of the window shell. Placeholders until the drawing layer is built.
#include "game/shell.h"

namespace corvell {

void DrawShape(Handle, int, int, int, int, int, int, int) {}
void DrawBoardText(Handle, int, int, int, int, int, const std::string&) {}

}  // namespace corvell
