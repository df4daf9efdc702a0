// The common ground of the game-control tests: every test runs in a temporary
// directory of its own (the files a game writes land there), with a fake clock
// so that waits and animations end at once, the scripted platform answers, an
// empty record of the shell stand-ins, and every word game control reads in a
// known idle state. The fixtures of the turn, match and dispatcher tests start
// from here and set the state their tests begin in.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/script.h"
#include "tests/engine/fixture.h"
#include "tests/support/headless/message_time.h"
#include "tests/support/headless/shell_record.h"

namespace corvell::gametest {

// Boards from lists of (point, count), White positive, and the standard start.
using fx::kStandardStart;
using fx::Points;

// Sets `board` from (point, count) pairs, all other cells 0.
inline void SetBoard(Points points) { fx::SetBoard(board, points); }
inline void SetStandardStart() { fx::SetStandardStart(board); }

// Checkers of each side on `board` (bar included).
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

// The whole content of a file ("" when it cannot be read).
inline std::string FileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool FileExistsHere(const std::string& path) { return std::filesystem::is_regular_file(path); }

inline void WriteFileContent(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every word game control reads, as between two games: an empty board with
// all checkers off, no dice, the cube centred and allowed, nothing pending, no
// match, no log, no demo, all result counters 0, sound off, and the board at
// unit 32 placed at (10, 40) in a client area of 800 x 600.
inline void ClearGameWords() {
    board.clear(0, 30);
    workBoard.clear(0, 30);
    for (auto* list : {&moveStep1, &moveStep2, &moveStep3, &moveStep4}) list->clear(0, 800);
    workArray.clear(0, 900);

    // The turn, the cube, the kind of game and the match: all 0 but these.
    for (word* w : {&sideToMove, &die1, &die2, &rolledDie1, &rolledDie2, &diceToPlay, &turnMoves, &chosenMove,
                    &lastCandidate, &loopIndex, &diceSwapFlag, &oppPrimeLength, &cubeOwner, &cubeOff, &jacobyOff,
                    &cubeDecision, &pendingAction, &programMode, &playMode, &opponentHuman, &skillLevel,
                    &demoTicks, &logCursor, &rolloutTrialsDone, &rolloutFromDialog, &matchLength,
                    &lastMatchLength, &whiteScore, &blackScore, &crawfordState})
        *w = 0;
    clickPoint = 0;
    // The match log's writer and replay.
    for (word* w : {&logMoveNo, &logGameNo, &replayCursor, &replayGameNo, &replayMoveNo, &replayWhiteScore,
                    &replayBlackScore})
        *w = 0;
    replayText.clear();
    oppPrimeLow = 1;
    whiteOff = blackOff = whiteOffShown = blackOffShown = 15;
    myCheckers = oppCheckers = 15;
    cubeValue = 1;
    doublingAllowed = 1;
    diceSeed = 4711;
    whiteName = "Player2";
    blackName = "Corvell";

    // The result counters. With no game won a refused click would open the
    // beginner's help panel.
    for (word* c : {&whitePointsVsComputer, &whiteGamesVsComputer, &blackPointsVsComputer, &blackGamesVsComputer,
                    &whitePointsVsHuman, &whiteGamesVsHuman, &blackPointsVsHuman, &blackGamesVsHuman,
                    &whiteMatchesVsComputer, &blackMatchesVsComputer, &whiteMatchesVsHuman, &blackMatchesVsHuman})
        *c = 0;

    // The shell: settings, board design, geometry, panels and animation, all 0
    // but these.
    for (word* w : {&language, &pieceSpeed, &style3dOff, &directionFlag, &diceBoxShown, &boardDesign, &frameColour,
                    &pointColourA, &pointColourB, &surfaceColour, &mouseX, &mouseY, &panelState, &figureState,
                    &spanX0, &spanY0, &spanX1, &spanY1, &animating, &designerFrameColour, &designerPointColourA,
                    &designerPointColourB, &designerSurfaceSaved, &archiveRecordNo})
        *w = 0;
    designerPickedColour = -1;
    inputLockUntil = 0;
    fileName.clear();
    soundOff = 1;
    unit = 32;
    boardLeft = 10;
    boardTop = 40;
    clientWidth = 800;
    clientHeight = 600;
}

// The directory a test runs in: a fresh temporary one (in base, by default the
// system's temporary directory), made current for the test's lifetime and
// removed with all it holds afterwards.
class ScopedTempDir {
public:
    explicit ScopedTempDir(const std::filesystem::path& base = std::filesystem::temp_directory_path())
        : previous_(std::filesystem::current_path()) {
        std::string pattern = (base / "corvell-game-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        dir_ = pattern;
        std::filesystem::current_path(dir_);
    }
    ~ScopedTempDir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    bool Made() const { return !dir_.empty(); }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

class GameTest : public ::testing::Test {
protected:
    // Tests may call SetUp again to start a further case from the same state.
    void SetUp() override {
        ASSERT_TRUE(dir_.Made()) << "no temporary directory";
        headless::shellRecord().Clear();
        headless::messageTime() = 0;
        script().Reset();
        script().active = true;
        programRandom.state = 0xFFFFFFFFu;
        ClearGameWords();
    }
    void TearDown() override { headless::shellRecord().Clear(); }

    // What the shell stand-ins were asked to do.
    static headless::ShellRecord& Shell() { return headless::shellRecord(); }
    static const std::vector<headless::PanelShown>& panels() { return headless::shellRecord().panels; }
    static int calls(const char* name) { return headless::shellRecord().Count(name); }
    // The message boxes shown so far.
    static const std::vector<ShownMessageBox>& Boxes() { return script().messageBoxes; }

    ScopedTempDir dir_;
    FakeClock clock_;
    ScopedClock clockScope_{&clock_};
    ScopedScript scripted_;
};

}  // namespace corvell::gametest
