// Routines of the library engine that are not built yet. Each placeholder leaves
// the words as they were set (a candidate that reaches one keeps the -9999 that the
// phase dispatch starts it at, so such candidates tie and the pick chooses among
// them). A routine's placeholder goes away when the routine is built.
#include "libengine/engine.h"

namespace tessaron {

void OldCombineContactScore() {}

}  // namespace tessaron
