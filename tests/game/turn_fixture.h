// A fixture for the dice, turn and human-move tests: every word these routines
// read in a known state (a game in progress, White to move with dice 3-5, sound
// off, no log, no demo), the recording shell and the scripted platform, and a
// fake clock so that waits and animations end at once.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <initializer_list>
#include <utility>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "platform/script.h"
#include "tests/support/headless/shell_record.h"

namespace corvell::turntest {

using Points = std::initializer_list<std::pair<int, int>>;  // {point, count}

// The standard start, White positive (cells 0..25 of `board`).
inline constexpr std::array<int, 26> kStandardStart = {0,  2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5,
                                                       -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0};

// Sets `board` from (point, count) pairs (White positive), all other cells 0.
inline void SetBoard(Points points) {
    board.clear(0, 30);
    for (const auto& [p, n] : points) board[p] = static_cast<word>(n);
}

inline void SetStandardStart() {
    board.clear(0, 30);
    for (int i = 0; i <= 25; ++i) board[i] = static_cast<word>(kStandardStart[i]);
}

// Checkers of each side on the board (bar included).
inline int WhiteOnBoard() {
    int n = 0;
    for (int i = 0; i <= 25; ++i) n += board[i] > 0 ? board[i] : 0;
    return n;
}
inline int BlackOnBoard() {
    int n = 0;
    for (int i = 0; i <= 25; ++i) n += board[i] < 0 ? -board[i] : 0;
    return n;
}

// Makes the next draw of the program's generator return about r (0 <= r < 1).
inline void SetNextDraw(double r) {
    // The inverse of the multiplier modulo 2^32 (Newton's iteration).
    std::uint32_t a = 134775813u;
    std::uint32_t inv = a;
    for (int i = 0; i < 5; ++i) inv *= 2u - a * inv;
    const auto target = static_cast<std::uint32_t>(r * 4294967296.0);
    programRandom.state = (target - 1u) * inv;
}

// Runs a test in a directory of its own, so that the files the end of a game
// writes (results, logs) land there.
class ScopedTempDir {
public:
    ScopedTempDir() : previous_(std::filesystem::current_path()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "corvell_turn_";
        if (info != nullptr) name += std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    ~ScopedTempDir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

class TurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_.stepMs = 5.0;
        headless::shellRecord().Clear();
        script().Reset();
        script().active = true;

        board.clear(0, 30);
        workBoard.clear(0, 30);
        moveStep1.clear(0, 800);
        moveStep2.clear(0, 800);
        moveStep3.clear(0, 800);
        moveStep4.clear(0, 800);
        workArray.clear(0, 900);
        chosenMove = 0;
        lastCandidate = 0;
        loopIndex = 0;

        sideToMove = 0;
        die1 = 3;
        die2 = 5;
        rolledDie1 = 3;
        rolledDie2 = 5;
        diceToPlay = 2;
        turnMoves = 2;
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
        programMode = 1;
        playMode = 0;
        opponentHuman = 0;
        skillLevel = 0;
        demoTicks = 0;
        rolloutTrialsDone = 0;
        logCursor = 0;
        diceSeed = 1234;
        blackGamesVsComputer = 5;
        clickPoint = 0;
        diceSwapFlag = 0;
        oppPrimeLength = 0;
        oppPrimeLow = 1;

        language = 0;
        soundOff = 1;
        style3dOff = 0;
        directionFlag = 0;
        unit = 40;
        boardLeft = 10;
        boardTop = 10;
        clientHeight = 600;
        panelState = 0;
        figureState = 0;
        inputLockUntil = 0;
        spanX0 = spanY0 = spanX1 = spanY1 = 0;
        animating = 0;

        programRandom.state = 0xFFFFFFFFu;
    }

    const std::vector<headless::PanelShown>& panels() const { return headless::shellRecord().panels; }
    int calls(const char* name) const { return headless::shellRecord().Count(name); }

    ScopedTempDir dir_;
    FakeClock clock_;
    ScopedClock useClock_{&clock_};
    ScopedScript script_;
};

}  // namespace corvell::turntest
