// Blocks of the structure term that are not built yet. ScoreStructure already calls
// each in its place; each leaves the words as it finds them until its rules land.
#include "engine/terms/structure.h"

namespace corvell::structure {

// Will score a run of six or more and add 50 x featPointValueGain.
void applyExposureEntry(StructureLocals& L) {}

// Will score home blots, run growth, stacking and outfield points when no opponent
// checker stands in the home board.
void applyOpenHomeBoardRules(StructureLocals& L) {}

// Will divide the term by the structure divisor when no opponent checker stands in
// the home board.
void applyStructureDivisor(StructureLocals& L) {}

// Will call JudgeBlotExposure and score the exposed blots below an opponent checker
// in the home board.
void applyHomeBoardExposureRules(StructureLocals& L) {}

// Will apply the last rules of the term, with the look-ahead for a safe bear-in.
void applyFinalAdjustments(StructureLocals& L) {}

}  // namespace corvell::structure
