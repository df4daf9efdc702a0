// A fixture for the dispatcher tests: game words in a known idle state (no game,
// empty board), the board geometry, the recording shell, scripted boxes, a fake
// clock and a temporary current directory for the files a game writes. Helpers
// send action codes and clicks the way the window shell does.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/script.h"
#include "tests/support/headless/message_time.h"
#include "tests/support/headless/shell_record.h"

namespace corvell::dispatchtest {

using Points = std::initializer_list<std::pair<int, int>>;  // {point, count}, White positive

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "corvell-dispatch-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tempDir_ = pattern;
        std::filesystem::current_path(tempDir_);

        headless::shellRecord().Clear();
        headless::messageTime() = 0;
        clock_.stepMs = 5.0;
        programRandom.state = 0xFFFFFFFFu;
        ResetWords();
    }

    void TearDown() override {
        std::error_code ec;
        std::filesystem::current_path(previousDir_, ec);
        std::filesystem::remove_all(tempDir_, ec);
        headless::shellRecord().Clear();
    }

    // No game: an empty board with all checkers off, nothing pending.
    static void ResetWords() {
        board.clear(0, 30);
        workBoard.clear(0, 30);
        moveStep1.clear(0, 800);
        moveStep2.clear(0, 800);
        moveStep3.clear(0, 800);
        moveStep4.clear(0, 800);
        workArray.clear(0, 900);
        whiteOff = 15;
        blackOff = 15;
        whiteOffShown = 15;
        blackOffShown = 15;
        sideToMove = 0;
        die1 = die2 = 0;
        rolledDie1 = rolledDie2 = 0;
        diceToPlay = 0;
        turnMoves = 0;
        cubeValue = 1;
        cubeOwner = 0;
        cubeOff = 0;
        jacobyOff = 0;
        doublingAllowed = 1;
        cubeDecision = 0;
        pendingAction = 0;
        programMode = 0;
        playMode = 0;
        opponentHuman = 0;
        skillLevel = 0;
        demoTicks = 0;
        logCursor = 0;
        diceSeed = 4711;
        rolloutTrialsDone = 0;
        rolloutFromDialog = 0;
        matchLength = 0;
        lastMatchLength = 0;
        whiteScore = blackScore = 0;
        whiteName = "Player2";
        blackName = "Corvell";
        crawfordState = 0;
        clickPoint = 0;
        diceSwapFlag = 0;
        chosenMove = 0;
        lastCandidate = 0;
        myCheckers = 15;
        oppCheckers = 15;
        for (word* c : {&whitePointsVsComputer, &whiteGamesVsComputer, &blackPointsVsComputer,
                        &blackGamesVsComputer, &whitePointsVsHuman, &whiteGamesVsHuman, &blackPointsVsHuman,
                        &blackGamesVsHuman, &whiteMatchesVsComputer, &blackMatchesVsComputer,
                        &whiteMatchesVsHuman, &blackMatchesVsHuman})
            *c = 0;
        // A beginner's help panel would open at refused clicks below one game won.
        blackGamesVsComputer = 0;

        language = 0;
        soundOff = 1;
        pieceSpeed = 0;
        style3dOff = 0;
        directionFlag = 0;
        diceBoxShown = 0;
        boardDesign = 0;
        frameColour = pointColourA = pointColourB = surfaceColour = 0;
        unit = 32;
        boardLeft = 10;
        boardTop = 40;
        clientHeight = 600;
        clientWidth = 800;
        mouseX = mouseY = 0;
        panelState = 0;
        figureState = 0;
        inputLockUntil = 0;
        spanX0 = spanY0 = spanX1 = spanY1 = 0;
        animating = 0;
        fileName.clear();
    }

    // A game in progress with this position, White to move with the dice d1, d2
    // (d1 <= d2) as just rolled: the turn's start position is the board.
    static void SetWhiteTurn(Points points, int d1, int d2) {
        board.clear(0, 30);
        int white = 0;
        int black = 0;
        for (const auto& [p, n] : points) {
            board[p] = static_cast<word>(n);
            if (n > 0) white += n;
            if (n < 0) black -= n;
        }
        for (int i = 0; i <= 25; ++i) workBoard[i] = board[i];
        whiteOff = static_cast<word>(15 - white);
        blackOff = static_cast<word>(15 - black);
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

    static int WhiteOnBoard() {
        int n = 0;
        for (int i = 0; i <= 25; ++i) n += board[i] > 0 ? board[i] : 0;
        return n;
    }
    static int BlackOnBoard() {
        int n = 0;
        for (int i = 0; i <= 25; ++i) n += board[i] < 0 ? -board[i] : 0;
        return n;
    }

    static headless::ShellRecord& Shell() { return headless::shellRecord(); }

    FakeClock clock_;
    ScopedClock clockScope_{&clock_};
    ScopedScript scripted_;

private:
    std::filesystem::path previousDir_;
    std::filesystem::path tempDir_;
};

}  // namespace corvell::dispatchtest
