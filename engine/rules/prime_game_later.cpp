// Blocks of the prime-game rule set not built yet: each leaves the words as it
// found them.
#include "engine/rules/prime_game.h"

namespace corvell::prime {

void homeBoardBlitzAndLastRules(PrimeLocals&) {}

}  // namespace corvell::prime
