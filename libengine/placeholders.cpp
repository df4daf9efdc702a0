// Routines of the library engine that are not built yet. Each placeholder leaves
// the words as they were set, except that the pre-pass starts every search with no
// rule set (evalPath -1) and the scorer gives every candidate 0, so that all plays
// tie and the pick chooses among them. A routine's placeholder goes away when the
// routine is built.
#include "libengine/engine.h"

namespace tessaron {

void OldPrepareCandidates() { evalPath = EvalPathCode::None; }
void OldEvaluateCandidate() { candidateScore = 0; }

}  // namespace tessaron
