// The program's random generator: a 32-bit linear congruential generator.
// state := state x 134775813 + 1 (mod 2^32); a draw returns (state >> 1) / 2^31,
// a value in [0, 1). Seeding sets the state to the bit pattern of the seed as a
// 32-bit IEEE single. The state starts at 0xFFFFFFFF.
#pragma once

#include <cstdint>

namespace corvell {

struct RandomGenerator {
    std::uint32_t state = 0xFFFFFFFFu;

    double Next() {
        state = state * 134775813u + 1u;
        return static_cast<double>(state >> 1) / 2147483648.0;
    }
    void Seed(double seed);
};

// The program's one generator: dice, rollout dice, random designs, textures and
// the animated figure all draw from it.
inline RandomGenerator programRandom;

// A draw of the program's generator in [0, 1).
inline double Rnd() { return programRandom.Next(); }
// Seed the program's generator.
inline void Randomize(double seed) { programRandom.Seed(seed); }

}  // namespace corvell
