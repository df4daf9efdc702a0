// The integer forms of the engine's extended-precision expressions give the same
// value as the extended forms for every 16-bit input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/numbers.h"

namespace corvell {
namespace {

TEST(ExactIntegerForms, FloorDiv10MatchesExtendedQuotientOverEveryWord) {
    for (int a = -32768; a <= 32767; ++a) {
        ASSERT_EQ(FloorDiv10(a), INTI(a / 10.0L)) << a;
    }
}

TEST(ExactIntegerForms, PowerOfTwoWordMatchesRoundedLdexpOverEveryWord) {
    for (int k = -32768; k <= 32767; ++k) {
        ASSERT_EQ(PowerOfTwoWord(k), ROUND(std::ldexp(1.0L, k))) << k;
    }
}

TEST(ExactIntegerForms, ChanceTablesMatchExtendedFormsOverEveryWord) {
    for (int n = -32768; n <= 32767; ++n) {
        ASSERT_EQ(EnterChancePercent(n), 100 - ROUND(F(2.778f) * n * n)) << n;
        ASSERT_EQ(EscapeChancePercent(n), ROUND(F(2.78f) * n)) << n;
    }
    // The counts that occur, as the analysis reads them.
    EXPECT_EQ(EnterChancePercent(0), 100);
    EXPECT_EQ(EnterChancePercent(6), 0);
    EXPECT_EQ(EscapeChancePercent(36), 100);
}

}  // namespace
}  // namespace corvell
