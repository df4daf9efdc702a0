// The cube features of the full rule base, computed once before its first rule.
#include <cmath>

#include "engine/cube/full_rules.h"
#include "engine/engine.h"

namespace corvell::cube {

void computeCubeFeatures() {
    // Doubler blots in direct range: d counts the points since the last taker checker.
    cubeDirectShotTargets = 0;
    int d = 0;
    for (int p = myBackBefore; p <= 18; ++p) {
        d = d + 1;
        if (B(p) > 0) d = 0;
        if (B(p) == -1 && d < 7) cubeDirectShotTargets = static_cast<word>(cubeDirectShotTargets + 1);
    }
    if (B(0) > 0) cubeDirectShotTargets = featOppBlotsInOppHomeBefore;

    // Pips to bring home: the taker's checkers below its home, less the doubler's.
    cubeHomeDistanceDiff = 0;
    for (int p = myBackBefore; p <= 18; ++p) {
        if (B(p) > 0) cubeHomeDistanceDiff = static_cast<word>(cubeHomeDistanceDiff + B(p) * (19 - p));
    }
    for (int p = 7; p <= oppBackBefore; ++p) {
        if (B(p) < 0) cubeHomeDistanceDiff = static_cast<word>(cubeHomeDistanceDiff + B(p) * (p - 6));
    }

    cubeOppPointsAhead = -1;
    if (oppBackBefore < myPrimeLowBefore) {
        for (int p = myBackBefore + 1; p <= oppBackBefore; ++p) {
            if (B(p) < -1) cubeOppPointsAhead = static_cast<word>(cubeOppPointsAhead + 1);
        }
    }

    cubeOppPointsAbove12 = 0;
    for (int p = 13; p <= oppBackBefore; ++p) {
        if (B(p) < -1) cubeOppPointsAbove12 = static_cast<word>(cubeOppPointsAbove12 + 1);
    }

    // The six points from the low end of the doubler's run: outside its home board one
    // checker counts, inside it three.
    cubeOppRunPoints = 0;
    if (myEnterChance < 89 && oppPrimeHigh > 5) {
        for (int p = oppPrimeLow; p <= oppPrimeLow + 5; ++p) {
            if ((p > 6 && B(p) < 0) || (p < 7 && B(p) < -2)) cubeOppRunPoints = static_cast<word>(cubeOppRunPoints + 1);
        }
    }

    // The enter chance falls with the square of the points held: 100 - 2.778 x n^2.
    cubeOppHomePoints = static_cast<word>(ROUND(std::sqrt((100 - myEnterChance) / F(2.778f))));
}

}  // namespace corvell::cube
