// Branches of the middle-game combiner not built yet: each leaves the score words
// as it found them. A branch's placeholder goes away when the branch is built.
#include "engine/rules/combine.h"

namespace corvell::combine {


}  // namespace corvell::combine
