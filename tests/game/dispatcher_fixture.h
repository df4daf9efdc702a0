// A fixture for the dispatcher tests: the common game-control ground
// (game_fixture.h), no game, and helpers that send action codes and clicks the
// way the window shell does.
#pragma once

#include <utility>

#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "tests/game/game_fixture.h"

namespace corvell::dispatchtest {

using gametest::BlackOnBoard;
using gametest::ClearGameWords;
using gametest::FileContent;
using gametest::Points;
using gametest::SetBoard;
using gametest::WhiteOnBoard;

class DispatcherTest : public gametest::GameTest {
protected:
    // A game in progress with this position, White to move with the dice d1, d2
    // (d1 <= d2) as just rolled: the turn's start position is the board.
    static void SetWhiteTurn(Points points, int d1, int d2) {
        SetBoard(points);
        for (int i = 0; i <= 25; ++i) workBoard[i] = board[i];
        whiteOff = static_cast<word>(15 - WhiteOnBoard());
        blackOff = static_cast<word>(15 - BlackOnBoard());
        whiteOffShown = whiteOff;
        blackOffShown = blackOff;
        programMode = 1;
        sideToMove = 0;
        die1 = rolledDie1 = static_cast<word>(d1);
        die2 = rolledDie2 = static_cast<word>(d2);
        turnMoves = d1 == d2 ? 4 : 2;
        diceToPlay = turnMoves;
    }

    // One event: the code in pendingAction, then the dispatcher. Answers the code
    // left behind.
    static int Send(int code) {
        pendingAction = static_cast<word>(code);
        HandleGameEvent();
        return pendingAction;
    }

    // A mouse button (1001 left, 1002 middle, 1003 right) at window pixel (x, y).
    static int Click(int button, int x, int y) {
        mouseX = static_cast<word>(x);
        mouseY = static_cast<word>(y);
        return Send(button);
    }

    // The window pixel in the middle of point p's column, near its outer edge
    // (points 1..24; 0 and 25 the two halves of the bar).
    static std::pair<int, int> PixelOfPoint(int p) {
        int c;
        bool lower;
        if (p == 0 || p == 25) {
            c = 0;
            lower = p == 25;
        } else {
            if (directionFlag > 0) p = p < 13 ? 13 - p : 37 - p;
            lower = p > 12;
            c = lower ? 25 - p : p;
        }
        int x;
        if (c == 0) {
            x = 6 * unit + 13;  // the bar, 26 pixels wide
        } else if (c <= 6) {
            x = (2 * c - 1) * unit / 2;
        } else {
            x = (2 * c - 1) * unit / 2 + 26;
        }
        const int y = lower ? 10 * unit : unit;
        return {x + boardLeft + unit + 16, y + boardTop + 12};
    }

    static int ClickPoint(int button, int p) {
        const auto [x, y] = PixelOfPoint(p);
        return Click(button, x, y);
    }
};

}  // namespace corvell::dispatchtest
