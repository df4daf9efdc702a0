// A fixture for the tests of doubling, new game, scoring, the match and the
// settings files: the common game-control ground (game_fixture.h) with a game
// against the computer, White to roll, sound on.
#pragma once

#include "engine/words.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "tests/game/game_fixture.h"

namespace corvell::testing {

using gametest::FileContent;
using gametest::kStandardStart;
using gametest::SetStandardStart;
using gametest::WriteFileContent;

// Game words as at the start of a game against the computer, White to roll.
inline void ResetGameWords() {
    gametest::ClearGameWords();
    programMode = 1;
    sideToMove = 1;
    whiteOff = blackOff = 0;
    whiteOffShown = blackOffShown = 0;
    soundOff = 0;
}

class GameControlTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetGameWords();
    }
};

}  // namespace corvell::testing
