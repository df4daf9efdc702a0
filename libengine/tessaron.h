// The library's C interface: the one entry OLD, the library's only export.
#pragma once

#include <cstdint>

#define TESSARON_EXPORT __attribute__((visibility("default")))

extern "C" {

// One complete move search. All ten arguments by reference: side to move (0 White,
// 1 Black), chosen play (out), checker moves per play (out), die 1, die 2 (die 1 <=
// die 2, both 1..6), the board (cells 0..25, White positive; written back in the
// mover's view, turned for Black), and the first to fourth checker moves of each
// play (out: entries 0 up to the chosen one, at most 0..9; the others are left as
// they were). The board needs cells 0..25, each list cells 0..9.
TESSARON_EXPORT void OLD(std::int16_t* side, std::int16_t* chosen, std::int16_t* movesPerPlay,
                         std::int16_t* die1, std::int16_t* die2, std::int16_t* board,
                         std::int16_t* step1, std::int16_t* step2, std::int16_t* step3,
                         std::int16_t* step4);

}  // extern "C"
