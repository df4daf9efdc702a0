// Shared helpers of the back-checker term's tests.
#pragma once

#include <random>

#include "engine/words.h"

namespace corvell::fx {

// A contact position built around an opponent run of one to six points that
// tops out at point 7 or lower, with one to four of the mover's checkers
// behind it (now and then on the bar) and the rest spread above.
inline void RunPosition(std::mt19937& rng, WordArray<31>& b) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    b.clear(0, 30);
    const int len = pick(1, 6);
    const int low = pick(1, 8 - len);
    for (int p = low; p < low + len; ++p) b[p] = -2;
    const int behind = pick(1, 4);
    for (int k = 0; k < behind; ++k) {
        const int p = pick(0, 5) == 0 ? 0 : pick(0, low - 1);
        b[p] = static_cast<word>(b[p] + 1);
    }
    for (int k = behind; k < 15; ++k) {
        for (;;) {
            const int p = pick(low, 24);
            if (b[p] >= 0) {
                b[p] = static_cast<word>(b[p] + 1);
                break;
            }
        }
    }
    for (int k = 2 * len; k < 15; ++k) {
        for (;;) {
            const int p = pick(0, 12) == 0 ? 25 : pick(1, 24);
            if (b[p] <= 0) {
                b[p] = static_cast<word>(b[p] - 1);
                break;
            }
        }
    }
}

}  // namespace corvell::fx
