// Module-level words of game control (beyond the shared game words in
// engine/words.h): dice seed, log state, settings, counters and the like.
#pragma once

#include <string>

#include "engine/numbers.h"
#include "engine/words.h"

namespace corvell {

}  // namespace corvell
