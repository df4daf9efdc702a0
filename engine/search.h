// Blocks of the move search that are visible outside it (for tests).
#pragma once

#include "engine/words.h"

namespace corvell {

// The digit that picks among equal plays: the last character of the time of day
// (seconds since midnight, to the millisecond) in the 15-digit text form.
int TimeOfDayDigit(double timeOfDay);

// The index, among `ties` equal plays, that digit d picks: FIX(d / (10 / ties)),
// both quotients in extended precision.
word TiedPlayIndex(int ties, int digit);

// One step of a pass that gathers the best plays at the front of the lists:
// keeps candidate i when candidateScore >= bestScore. `keptAny` is false at the
// start of a pass; the first play kept opens the set of best plays on its own,
// also when it scores exactly the pass's start value.
void KeepIfBest(const word& i, bool& keptAny);

// Narrows the tied plays 0..chosenMove to those that leave the opponent the
// fewest shots, in the order found; chosenMove counts them less one. No
// evaluation runs.
void KeepFewestShots();

}  // namespace corvell
