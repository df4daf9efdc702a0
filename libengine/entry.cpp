// The library's one C entry: copy the position, side and dice into the library's
// own words, search, and hand back the board in the mover's view, the checker moves
// per play, the chosen index (at most 9) and the plays 0 up to that index.
#include "libengine/engine.h"
#include "libengine/tessaron.h"

namespace tessaron {

namespace {

// The most plays that cross the interface: indices 0..9.
constexpr int kLastPlayHandedBack = 9;

bool ValidCall(int side, int firstDie, int secondDie) {
    return (side == 0 || side == 1) && firstDie >= 1 && firstDie <= 6 && secondDie >= 1 &&
           secondDie <= 6 && firstDie <= secondDie;
}

}  // namespace

}  // namespace tessaron

extern "C" TESSARON_EXPORT void OLD(std::int16_t* side, std::int16_t* chosen, std::int16_t* movesPerPlay,
                                    std::int16_t* die1, std::int16_t* die2, std::int16_t* board,
                                    std::int16_t* step1, std::int16_t* step2, std::int16_t* step3,
                                    std::int16_t* step4) {
    using namespace tessaron;

    DimensionModuleArrays();

    // A call from outside with dice or a side the search cannot handle gets no move
    // and an untouched board, instead of a search that reads past its arrays.
    if (!ValidCall(*side, *die1, *die2)) {
        *chosen = 0;
        *movesPerPlay = 0;
        step1[0] = 0;
        step2[0] = 0;
        step3[0] = 0;
        step4[0] = 0;
        return;
    }

    tessaron::sideToMove = *side;
    tessaron::chosenMove = *chosen;
    tessaron::diceToPlay = *movesPerPlay;
    tessaron::die1 = *die1;
    tessaron::die2 = *die2;
    for (int p = 0; p <= 25; ++p) tessaron::board[p] = board[p];

    OldChooseMove();

    for (int p = 0; p <= 25; ++p) board[p] = tessaron::board[p];
    *movesPerPlay = tessaron::diceToPlay;
    if (tessaron::chosenMove > kLastPlayHandedBack) tessaron::chosenMove = kLastPlayHandedBack;
    *chosen = tessaron::chosenMove;
    for (int i = 0; i <= tessaron::chosenMove; ++i) {
        step1[i] = moveStep1[i];
        step2[i] = moveStep2[i];
        step3[i] = moveStep3[i];
        step4[i] = moveStep4[i];
    }
}
