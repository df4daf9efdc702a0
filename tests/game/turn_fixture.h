// A fixture for the dice, turn and human-move tests: the common game-control
// ground (game_fixture.h) with a game in progress, White to move with the dice
// 3-5 as just rolled, and a board unit of 40.
#pragma once

#include <cstdint>

#include "engine/random.h"
#include "engine/words.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "tests/game/game_fixture.h"

namespace corvell::turntest {

using gametest::BlackOnBoard;
using gametest::kStandardStart;
using gametest::Points;
using gametest::SetBoard;
using gametest::SetStandardStart;
using gametest::WhiteOnBoard;

// Makes the next draw of the program's generator return about r (0 <= r < 1).
inline void SetNextDraw(double r) {
    // The inverse of the multiplier modulo 2^32 (Newton's iteration).
    std::uint32_t a = 134775813u;
    std::uint32_t inv = a;
    for (int i = 0; i < 5; ++i) inv *= 2u - a * inv;
    const auto target = static_cast<std::uint32_t>(r * 4294967296.0);
    programRandom.state = (target - 1u) * inv;
}

class TurnTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        programMode = 1;
        die1 = rolledDie1 = 3;
        die2 = rolledDie2 = 5;
        diceToPlay = turnMoves = 2;
        whiteOff = blackOff = 0;
        whiteOffShown = blackOffShown = 0;
        diceSeed = 1234;
        blackGamesVsComputer = 5;  // past the beginner's help panel
        unit = 40;
        boardTop = 10;
    }
};

}  // namespace corvell::turntest
