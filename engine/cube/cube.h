// The cube decision: whether the side about to roll doubles, and the answer.
#pragma once

#include "engine/words.h"

namespace corvell {

// Judges a double for the side about to roll (the other side than sideToMove) on
// `board` in its unturned orientation and sets cubeDecision: 0 no double, 1 double
// and the doubled side should drop, 2 double and the doubled side should take.
void DecideCube();

}  // namespace corvell
