// Placeholders for the blocks of the back-checker term's second branch that are
// not built yet. Each leaves scoreTerm6 as the blocks before it left it; a
// block's placeholder goes away when the block is built in its own file.
#include "engine/terms/backescape.h"

namespace corvell::backescape {

void escapedAndFinal(SecondBranchLocals&) {}

}  // namespace corvell::backescape
