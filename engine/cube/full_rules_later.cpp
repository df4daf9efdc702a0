// Blocks of the full cube rule base that are not built yet. Each leaves winChance
// and verifyFlag as it finds them; a block's placeholder goes away when it is built.
#include "engine/cube/full_rules.h"

namespace corvell::cube {

void doublerOnBarBlock() {}
void takerOffBarBlock() {}
void distantBackCheckerBranch() {}
void primeTrapAndEntryBlocks() {}
void stragglerAndRaceLeadBlocks() {}
void barAndLongPrimeBlocks() {}
void homeRaceAndFinalBlocks() {}

}  // namespace corvell::cube
