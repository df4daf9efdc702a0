// Blocks of the rollout step that are visible outside it (for tests).
#pragma once

#include "engine/words.h"

namespace corvell {

// The first roll of rollout game `game` (1, 2, ...): games 1..36 start with every
// ordered pair of dice once, (1, 1), (2, 1) .. (6, 1), (1, 2) .. (6, 6), and the
// cycle repeats.
void FirstRollOfGame(word game, word& firstDie, word& secondDie);

}  // namespace corvell
