#include "engine/words.h"

namespace corvell {

#include "engine/shared/mirror_board.inc"

}  // namespace corvell
