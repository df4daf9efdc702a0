// Working words of the middle-game combiner's branch for an opponent still in the
// mover's home board, shared by the files of that branch. They start at 0 on every
// call of the branch.
#pragma once

#include "engine/words.h"

namespace corvell::combine::detail {

struct Branch3Locals {
    // The high-shot block's flag for a candidate worth the safety bonus.
    word bonusFlag = 0;
    // One word with two roles: the shot bound of the safe-play turns, later the
    // flag for an opponent checker that this play traps harder.
    word limitOrTrap = 0;
    word& shotLimit = limitOrTrap;
    word& trapFlag = limitOrTrap;
    // The penalty for a candidate with many shots in a safe-play turn; the tail
    // adds what is left of it as a bonus.
    word shotPenalty = 0;
};

// Turns in which some candidate leaves no shot.
void scoreSafePlayTurn(Branch3Locals& local);

}  // namespace corvell::combine::detail
