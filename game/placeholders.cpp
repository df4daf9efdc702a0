// Game-control routines not built yet. A routine's placeholder goes away when the
// routine is built.
#include "game/game.h"

namespace corvell {

void WriteMatchLog() {}
void ReplayMatchLog(word&) {}

}  // namespace corvell
