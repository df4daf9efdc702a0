// The library's one C entry. Placeholder until the library engine is built: it
// lists no play.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) void OLD(std::int16_t* side, std::int16_t* chosen,
                                                            std::int16_t* movesPerPlay, std::int16_t* die1,
                                                            std::int16_t* die2, std::int16_t* board,
                                                            std::int16_t* step1, std::int16_t* step2,
                                                            std::int16_t* step3, std::int16_t* step4) {
    *chosen = 0;
    *movesPerPlay = 0;
}
