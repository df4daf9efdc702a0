// What the fuzz targets of the three match-log dialects share: a log from the
// fuzzer is converted in one dialect, the script is checked against the limits
// the replay relies on, and then replayed for a number of steps with the game's
// own routines (the window shell's headless stand-ins, a clock that never
// waits), so that a token the reader lets through cannot corrupt the board.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/clock.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/matchlog.h"
#include "game/shell_words.h"
#include "game/words.h"

namespace corvell::fuzz {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Every cell a legal position can hold: 15 checkers a side at most.
inline void CheckBoard() {
    int white = 0;
    int black = 0;
    for (int p = 0; p <= 25; ++p) {
        if (board[p] > 0) white += board[p];
        if (board[p] < 0) black -= board[p];
    }
    Check(white <= 15 && black <= 15);
    Check(board[0] >= 0 && board[25] <= 0);
}

inline void ResetWords() {
    board.clear(0, 30);
    workBoard.clear(0, 30);
    workArray.clear(0, 900);
    whiteOff = blackOff = 15;
    die1 = die2 = rolledDie1 = rolledDie2 = 0;
    sideToMove = 0;
    programMode = 0;
    pendingAction = 0;
    opponentHuman = 0;
    demoTicks = 0;
    logCursor = 0;
    matchLength = 0;
    cubeValue = 1;
    cubeOwner = 0;
    soundOff = 1;
    pieceSpeed = 0;
    replayCursor = 0;
    replayGameNo = 0;
    replayText.clear();
}

inline int RunDialect(int dialect, const std::uint8_t* data, std::size_t size) {
    static FakeClock clock;
    static ScopedClock scope(&clock);
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::istringstream recognition(text);
    const int found = RecogniseLogDialect(recognition);
    Check(found == BoardLineDialect || found == NumberedMoveDialect || found == ServerDialect || found <= 7);

    ResetWords();
    std::istringstream in(text);
    const auto script = ConvertMatchLog(dialect, in);
    if (!script) return 0;
    Check(script->size() < kMaxScriptLength);

    // The replay of the script: the first repaint, then steps and next games.
    fileName = *script;
    playMode = 1;
    word flag = 1;
    ReplayMatchLog(flag);
    for (int step = 0; step < 120; ++step) {
        pendingAction = step % 25 == 24 ? ActionReplayNextGame : ActionReplayStep;
        flag = 0;
        ReplayMatchLog(flag);
        CheckBoard();
        Check(replayCursor >= 0 && replayCursor <= static_cast<int>(fileName.size()));
    }
    pendingAction = ActionReplayClose;
    flag = 0;
    ReplayMatchLog(flag);
    Check(playMode == 0);
    return 0;
}

}  // namespace corvell::fuzz
