// The order of the full cube rule base, and its opening rules.
#include "engine/cube/full_rules.h"

#include "engine/engine.h"

namespace corvell {

namespace cube {

void openingRules() {
    // From here the estimate is positive when the doubler has the smaller weighted count.
    if (cubeOppWeightedPips > cubeMyWeightedPips) winChance = static_cast<word>(-winChance);
    if (oppPrimeLength > 1 && (100 - myEscapeChance) * featMyTrapped > (100 - oppEscapeChance) * featOppTrapped) {
        winChance = 66;
    }
    verifyFlag = 0;
}

}  // namespace cube

void CubeFullRuleBase() {
    cube::computeCubeFeatures();
    cube::openingRules();
    cube::firstBlock();
    cube::raceLeadAndBackCheckerBlocks();
    cube::doublerOnBarBlock();
    cube::takerOffBarBlock();
    cube::primeTrapAndEntryBlocks();
    cube::stragglerAndRaceLeadBlocks();
    cube::barAndLongPrimeBlocks();
    cube::homeRaceAndFinalBlocks();
}

}  // namespace corvell
