// The groups of the full rule base's first block, which runs while the doubler
// holds its 6-point or three or more of its home points. Each group only sets
// winChance; a later rule overwrites an earlier one.
#pragma once

#include "engine/cube/full_rules.h"

namespace corvell::cube {

// The taker is exposed to more than 10 shots.
void exposedToShotsGroup();
// The taker has checkers trapped behind the doubler's run.
void trappedBehindRunGroup();
// The taker's home board holds at most two points and the taker holds fewer than
// two points in the doubler's home board.
void weakTakerHomeGroup();
// Where the two sides' rearmost checkers stand.
void rearmostCheckersGroup();
// The taker's rearmost checkers face a doubler run of three or more points.
void runAheadOfRearmostGroup();

}  // namespace corvell::cube
