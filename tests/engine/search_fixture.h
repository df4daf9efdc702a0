// A fixture for tests of the whole move search, the engine selection and the
// rollout: a clean engine (fixture.h), the game-control words a computer move
// reads in a known state (no game running, no log, no demo, sound off), the
// recording shell and scripted platform, and a fake clock.
//
// The fake clock moves a whole second at every read, so busy waits end at once
// while the milliseconds of the time of day, and with them the digit that picks
// among equal plays, stay fixed.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "platform/script.h"
#include "tests/engine/fixture.h"
#include "tests/support/headless/shell_record.h"

namespace corvell::fx {

using Cells = std::array<int, 26>;

// A middle-game position in White's orientation, fifteen checkers a side: White
// 2 on 1, 4 on 12, 1 on 14, 3 on 17, 5 on 19; Black 2 on 24, 4 on 13, 1 on 9,
// 3 on 8, 5 on 6.
inline constexpr Cells kMiddleGame = {0,  2, 0, 0, 0, 0, -5, 0, -3, -1, 0, 0, 4,
                                      -4, 1, 0, 0, 3, 0, 5, 0,  0, 0,  0,  -2, 0};

inline Cells BoardCells() {
    Cells c{};
    for (int p = 0; p <= 25; ++p) c[p] = board[p];
    return c;
}

inline Cells WorkBoardCells() {
    Cells c{};
    for (int p = 0; p <= 25; ++p) c[p] = workBoard[p];
    return c;
}

inline Cells Mirrored(const Cells& c) {
    Cells m{};
    for (int p = 0; p <= 25; ++p) m[p] = -c[25 - p];
    return m;
}

// Checkers of each side on `board` (bar included).
inline int WhiteOnBoard() {
    int n = 0;
    for (int p = 0; p <= 25; ++p) n += board[p] > 0 ? board[p] : 0;
    return n;
}
inline int BlackOnBoard() {
    int n = 0;
    for (int p = 0; p <= 25; ++p) n += board[p] < 0 ? -board[p] : 0;
    return n;
}

// The positions (White's orientation, as `board` holds it between moves) that the
// legal plays of sideToMove with die1, die2 lead to. Leaves board as it was.
inline std::set<Cells> LegalResults() {
    const Cells before = BoardCells();
    GenerateMoves();  // turns the board for Black
    std::set<Cells> results;
    for (int i = 0; i <= lastCandidate; ++i) {
        ApplyCandidate(static_cast<word>(i));
        const Cells after = WorkBoardCells();
        results.insert(sideToMove == 1 ? Mirrored(after) : after);
    }
    SetBoard(board, before);
    return results;
}

class SearchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clock_.stepMs = 1000.0;
        SetDigit(7);
        headless::shellRecord().Clear();

        rolledDie1 = 0;
        rolledDie2 = 0;
        turnMoves = 0;
        whiteOff = 0;
        blackOff = 0;
        whiteOffShown = 0;
        blackOffShown = 0;
        cubeValue = 1;
        cubeOwner = 0;
        cubeOff = 0;
        doublingAllowed = 1;
        cubeDecision = 0;
        pendingAction = 0;
        programMode = 0;
        playMode = 0;
        opponentHuman = 0;
        skillLevel = 0;
        demoTicks = 0;
        logCursor = 0;
        rolloutTrials = 0;
        rolloutTrialsDone = 0;
        rolloutWins = 0;
        rolloutGammonWins = 0;
        rolloutGammonLosses = 0;
        rolloutFromDialog = 0;

        language = 0;
        soundOff = 1;
        directionFlag = 0;
        unit = 40;
        boardLeft = 10;
        boardTop = 10;
        clientHeight = 600;
        clientWidth = 800;
        panelState = 0;
        figureState = 0;

        programRandom.state = 0xFFFFFFFFu;
    }

    void TearDown() override {
        rolloutTrialsDone = 0;
        rolloutFromDialog = 0;
    }

    // The time of day ends in digit d, 1..9 (the milliseconds 78d).
    void SetDigit(int d) {
        ASSERT_TRUE(d >= 1 && d <= 9);
        clock_.timeOfDay = 45296.780 + d / 1000.0 - clock_.stepMs / 1000.0;
    }

    // A position in White's orientation: the side to move and its dice.
    void SetTurn(const Cells& cells, int side, int d1, int d2) {
        SetBoard(board, cells);
        SetBoard(workBoard, cells);
        sideToMove = static_cast<word>(side);
        die1 = static_cast<word>(d1);
        die2 = static_cast<word>(d2);
        rolledDie1 = die1;
        rolledDie2 = die2;
        diceToPlay = 0;
        turnMoves = static_cast<word>(d1 == d2 ? 4 : 2);
        whiteOff = static_cast<word>(15 - WhiteOnBoard());
        blackOff = static_cast<word>(15 - BlackOnBoard());
    }

    FakeClock clock_;
    ScopedClock useClock_{&clock_};
    ScopedScript script_;
};

}  // namespace corvell::fx
