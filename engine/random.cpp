/*
 * Seeds the program's generator by taking the seed's 32-bit single-precision bit pattern as its
 * state.
 */
#include "engine/random.h"

#include <cstring>

namespace corvell {

void RandomGenerator::Seed(double seed) {
    // Doubles that round to the same float give the same state.
    float f = static_cast<float>(seed);
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    state = bits;
}

}  // namespace corvell
