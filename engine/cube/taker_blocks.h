// Working values of the bar blocks of the full cube rule base (module-level words
// of the rule base; nothing outside it reads them after the decision).
#pragma once

#include "engine/words.h"

namespace corvell::cube {

// 1 when the doubler's game stays strong although two or more of his checkers are on the bar.
inline word cubeBarKeepFlag = 0;
// 1 when the taker's run starts on 20, is 3 or more long and can be extended to 19 at once.
inline word cubeRunExtensionFlag = 0;
// Holding game of the close branch: a race rule holds and the rest of the group is skipped.
inline word cubeRaceSkipFlag = 0;
// Open points in front of the taker's rearmost anchor, up to the doubler's rearmost checker.
inline word cubeOpenPointsAhead = 0;
// A single-anchor rule holds.
inline word cubeAnchorKeepFlag = 0;
// Open points in front of the taker's lowest made point, up to point 6.
inline word cubeOpenHomePointsAhead = 0;

// The close branch of the taker-off-the-bar block.
void closeBackCheckerBranch();

}  // namespace corvell::cube
