// The routines the library shares with the program's engine, compiled on the
// library's own storage.
#include "libengine/engine.h"

namespace tessaron {

#include "engine/shared/count_hitting_rolls.inc"
#include "engine/shared/keep_best_move.inc"
#include "engine/shared/mirror_board.inc"

}  // namespace tessaron
