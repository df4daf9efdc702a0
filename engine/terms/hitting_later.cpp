// Blocks of the hitting term that are not built yet. Each leaves scoreTerm2 and the
// local words as they stand; a block's placeholder goes away when it is built.
#include "engine/terms/hitting.h"

namespace corvell::hitting {

// The vetoes: replace (or lower) scoreTerm2 for hits that must not be made.
void applyHitVetoes(HittingLocals& L) {}

}  // namespace corvell::hitting
