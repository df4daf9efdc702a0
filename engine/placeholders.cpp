// Routines whose rule lists are not built yet. Each leaves the score words as the
// dispatch set them; a routine's placeholder goes away when the routine is built.
#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "engine/terms/terms.h"

namespace corvell {

void ScoreTrapped() {}
void ScoreClosedBoard() {}
void ScoreLateContact() {}
void ScoreBearIn() {}
void ScoreBearOffContact() {}


}  // namespace corvell
