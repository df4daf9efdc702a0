// A fixture for the tests of doubling, new game, scoring, the match and the
// settings files: fresh game words, a scripted platform, a fake clock, an empty
// shell record, and a temporary current directory (the files are written there).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/clock.h"
#include "engine/words.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/script.h"
#include "tests/support/headless/shell_record.h"

namespace corvell::testing {

// Game words as at the start of a game against the computer, White to roll.
inline void ResetGameWords() {
    for (int p = 0; p <= 30; ++p) {
        board[p] = 0;
        workBoard[p] = 0;
    }
    workArray.clear(0, 900);
    whiteOff = 0;
    blackOff = 0;
    whiteOffShown = 0;
    blackOffShown = 0;
    sideToMove = 1;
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
    programMode = 1;
    playMode = 0;
    opponentHuman = 0;
    demoTicks = 0;
    logCursor = 0;
    language = 0;
    matchLength = 0;
    lastMatchLength = 0;
    whiteScore = blackScore = 0;
    whiteName = "Player2";
    blackName = "Corvell";
    crawfordState = 0;
    myCheckers = 15;
    oppCheckers = 15;
    loopIndex = 0;
    diceBoxShown = 0;
    soundOff = 0;
    pieceSpeed = 0;
    directionFlag = 0;
    style3dOff = 0;
    skillLevel = 0;
    panelState = 0;
    figureState = 0;
    unit = 32;
    boardLeft = 10;
    boardTop = 40;
    clientWidth = 800;
    for (word* c : {&whitePointsVsComputer, &whiteGamesVsComputer, &blackPointsVsComputer, &blackGamesVsComputer,
                    &whitePointsVsHuman, &whiteGamesVsHuman, &blackPointsVsHuman, &blackGamesVsHuman,
                    &whiteMatchesVsComputer, &blackMatchesVsComputer, &whiteMatchesVsHuman, &blackMatchesVsHuman})
        *c = 0;
}

// The whole content of a file ("" when it cannot be read).
inline std::string FileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileContent(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class GameControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "corvell-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tempDir_ = pattern;
        std::filesystem::current_path(tempDir_);
        ResetGameWords();
        headless::shellRecord().Clear();
    }
    void TearDown() override {
        std::filesystem::current_path(previousDir_);
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
        headless::shellRecord().Clear();
    }

    // The texts of the message boxes shown so far.
    static const std::vector<ShownMessageBox>& Boxes() { return script().messageBoxes; }
    static headless::ShellRecord& Shell() { return headless::shellRecord(); }

    FakeClock clock_;
    ScopedClock clockScope_{&clock_};
    ScopedScript scripted_;

private:
    std::filesystem::path previousDir_;
    std::filesystem::path tempDir_;
};

}  // namespace corvell::testing
