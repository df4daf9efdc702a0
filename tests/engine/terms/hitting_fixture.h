// Shared set-up for the hitting-term tests: a quiet open game in which few rules
// apply, a fixture class that sets single points, and a named table case.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/terms/hitting.h"
#include "engine/words.h"
#include "tests/engine/fixture.h"

namespace corvell::hittingtest {

// A clean engine in a quiet open game for the hitting term: no run of the mover's
// at the start (its words at 24), every entry and escape open, the opponent's
// rearmost checker on his bar at the start, all fifteen of the mover's checkers on
// the board. Tests then set the few words a rule looks at.
inline void resetHittingWords() {
    fx::ResetEngine();
    oppBackBefore = 25;
    myPrimeHighBefore = 24;
    myPrimeLowBefore = 24;
    myEscapeChanceBefore = 100;
    oppEnterChanceBefore = 100;
    oppEscapeChanceBefore = 100;
    myEscapeChance = 100;
    oppEscapeChance = 100;
    myCheckers = 15;
}

class HittingTest : public fx::TermTest {
protected:
    void SetUp() override { resetHittingWords(); }

    // An opponent blot on p hit by one of the mover's checkers, sent to the bar.
    static void hitBlot(int p, int moverAfter = 1) {
        point(p, -1, moverAfter);
        workBoard[25] = static_cast<word>(workBoard[25] - 1);
        featHits = static_cast<word>(featHits + 1);
    }
};

struct Case {
    std::string name;
    std::function<void()> setup;
    int expected;
};

}  // namespace corvell::hittingtest
