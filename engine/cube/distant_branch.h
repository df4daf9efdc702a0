// The groups of the distant branch of the taker-off-the-bar block (the doubler's
// rearmost checker far beyond the taker's).
#pragma once

#include "engine/cube/full_rules.h"
#include "engine/cube/taker_blocks.h"

namespace corvell::cube {

void outfieldRunGroup();
void groupsBehindTheRun();
void backCheckerNotBehindTheRun();

}  // namespace corvell::cube
