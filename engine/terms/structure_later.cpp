// Blocks of the structure term that are not built yet. ScoreStructure already calls
// each in its place; each leaves the words as it finds them until its rules land.
#include "engine/terms/structure.h"

namespace corvell::structure {

// Will call JudgeBlotExposure and score the exposed blots below an opponent checker
// in the home board.
void applyHomeBoardExposureRules(StructureLocals& L) {}

// Will apply the last rules of the term, with the look-ahead for a safe bear-in.
void applyFinalAdjustments(StructureLocals& L) {}

}  // namespace corvell::structure
