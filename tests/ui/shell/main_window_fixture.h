// The program started in a temporary directory on the offscreen platform, with
// scripted boxes, a stepping clock and recorders in place of the dispatcher,
// the new-game routine and the start screen. Every word the start-up and the
// commands touch is put back after each test, and the directory is removed.
#pragma once

#include <gtest/gtest.h>

#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"
#include "platform/script.h"
#include "platform/window.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/panels/boxes.h"
#include "ui/panels/figure.h"
#include "ui/panels/panels.h"

namespace corvell::testing::mainwindow {

// Keeps the values of words and puts them back, last kept first.
class WordKeeper {
public:
    template <class T>
    void Keep(T& word) {
        restores_.push_back([&word, saved = word] { word = saved; });
    }
    void RestoreAll() {
        for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
        restores_.clear();
    }
    ~WordKeeper() { RestoreAll(); }

private:
    std::vector<std::function<void()>> restores_;
};

// What the recorders saw: the action code of each dispatcher call, and the
// calls of the new-game routine and the start screen.
struct ShellCallLog {
    std::vector<int> codes;
    int newGames = 0;
    int startScreens = 0;
    // Runs inside each recorded dispatcher call (after the code is noted).
    std::function<void()> onEvent;
};

inline ShellCallLog& callLog() {
    static ShellCallLog log;
    return log;
}

inline void RecordGameEvent() {
    callLog().codes.push_back(pendingAction);
    if (callLog().onEvent) callLog().onEvent();
}
inline void RecordNewGame() { ++callLog().newGames; }
inline void RecordStartScreen() { ++callLog().startScreens; }

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        KeepWords();
        clock.nowMs = 100000.0;
        clockScope_ = std::make_unique<ScopedClock>(&clock);
        script_ = std::make_unique<ScopedScript>();
        previousDir_ = std::filesystem::current_path();
        char pattern[] = "/tmp/corvell_shell_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir_ = made;
        std::filesystem::current_path(dir_);
        callLog() = ShellCallLog{};
        shellCalls.handleGameEvent = &RecordGameEvent;
        shellCalls.newGame = &RecordNewGame;
        shellCalls.showStartScreen = &RecordStartScreen;
        previousSlice_ = SetRolloutSlice(&CountSlice);
        slices() = 0;
        ResetWordsForStart();
    }

    void TearDown() override {
        if (IsWindow(mainWindow)) DestroyWindow(mainWindow);
        ProcessPendingMessages();
        ConsumePendingQuit();
        SetRolloutSlice(previousSlice_);
        std::filesystem::current_path(previousDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        script_.reset();
        SetPlatformLanguage(false);  // Qt's texts in English again
        clockScope_.reset();
        keeper_.RestoreAll();
    }

    // Runs the start-up (the timer stopped afterwards so that no tick comes in
    // between the steps of a test) and lets the window settle.
    void Start(int show = SW_SHOWNORMAL) {
        ASSERT_TRUE(StartProgram(1, show));
        randomStateAtStart = programRandom.state;
        KillTimer(mainWindow, kMainTimer);
        ProcessPendingMessages();
        callLog().codes.clear();
    }

    // A file in the test directory.
    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream out(dir_ / name, std::ios::binary);
        out << text;
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    bool Checked(int id) const { return IsMenuItemChecked(mainMenu, id); }

    // A command as the window procedure gets it.
    void Command(int id) { MAINWNDPROC(mainWindow, WM_COMMAND, MakeWParam(id, 0), 0); }
    void Send(unsigned message, WParam wParam, LParam lParam) { MAINWNDPROC(mainWindow, message, wParam, lParam); }

    // Destroying the program's window asks the message loop to end. With no loop
    // running that request stays pending, as a posted quit does, and would end
    // the next modal loop of the process (a dialog of a later test) before it
    // handles anything. Running the message loop once until a fresh quit
    // consumes it; with none pending this just runs the loop once.
    static void ConsumePendingQuit() {
        QTimer::singleShot(0, [] { PostQuitMessage(0); });
        RunMessageLoop();
    }

    static int& slices() {
        static int n = 0;
        return n;
    }
    static void CountSlice() { ++slices(); }

    FakeClock clock;
    // The generator's state right after start-up, before any event is handled.
    std::uint32_t randomStateAtStart = 0;

private:
    void KeepWords() {
        auto& k = keeper_;
        k.Keep(unit), k.Keep(boardLeft), k.Keep(boardTop), k.Keep(clientWidth), k.Keep(clientHeight);
        k.Keep(mouseX), k.Keep(mouseY), k.Keep(panelState), k.Keep(figureState), k.Keep(currentColour);
        k.Keep(boardBufferDc), k.Keep(backgroundBufferDc), k.Keep(tileBufferDc), k.Keep(tileBufferBitmap);
        k.Keep(squareBufferDc), k.Keep(squareBufferBitmap), k.Keep(boardBufferBitmap);
        k.Keep(backgroundBufferBitmap), k.Keep(mainWindow), k.Keep(instanceHandle), k.Keep(inputLockUntil);
        k.Keep(diceBoxShown), k.Keep(spanX0), k.Keep(spanY0), k.Keep(spanX1), k.Keep(spanY1), k.Keep(animating);
        k.Keep(pieceSpeed), k.Keep(soundOff), k.Keep(style3dOff), k.Keep(directionFlag), k.Keep(language);
        k.Keep(rolloutFromDialog), k.Keep(lastFilePath), k.Keep(fileName), k.Keep(archiveRecordNo);
        k.Keep(surfaceColour), k.Keep(boardDesign), k.Keep(frameColour), k.Keep(pointColourA);
        k.Keep(pointColourB), k.Keep(wallpaper), k.Keep(windowMode), k.Keep(titleText);
        k.Keep(logCursor), k.Keep(diceSeed), k.Keep(demoTicks), k.Keep(cubeOff), k.Keep(jacobyOff);
        k.Keep(rolloutGames), k.Keep(chosenSkillLevel), k.Keep(whiteOffShown), k.Keep(blackOffShown);
        k.Keep(whitePointsVsComputer), k.Keep(whiteGamesVsComputer), k.Keep(blackPointsVsComputer);
        k.Keep(blackGamesVsComputer), k.Keep(whitePointsVsHuman), k.Keep(whiteGamesVsHuman);
        k.Keep(blackPointsVsHuman), k.Keep(blackGamesVsHuman), k.Keep(whiteMatchesVsComputer);
        k.Keep(blackMatchesVsComputer), k.Keep(whiteMatchesVsHuman), k.Keep(blackMatchesVsHuman);
        k.Keep(board), k.Keep(workBoard), k.Keep(whiteOff), k.Keep(blackOff), k.Keep(sideToMove);
        k.Keep(die1), k.Keep(die2), k.Keep(rolledDie1), k.Keep(rolledDie2), k.Keep(diceToPlay);
        k.Keep(turnMoves), k.Keep(cubeValue), k.Keep(cubeOwner), k.Keep(doublingAllowed), k.Keep(cubeDecision);
        k.Keep(pendingAction), k.Keep(programMode), k.Keep(playMode), k.Keep(opponentHuman), k.Keep(skillLevel);
        k.Keep(matchLength), k.Keep(whiteScore), k.Keep(blackScore), k.Keep(whiteName), k.Keep(blackName);
        k.Keep(crawfordState), k.Keep(moveStep1), k.Keep(moveStep2), k.Keep(moveStep3), k.Keep(moveStep4);
        k.Keep(scratchBoard), k.Keep(rollTable), k.Keep(workArray), k.Keep(buttonTable), k.Keep(programRandom);
        k.Keep(myCheckers), k.Keep(oppCheckers), k.Keep(myEnterChance), k.Keep(featMyHomePointsBefore);
        k.Keep(myPrimeHigh), k.Keep(myPrimeLength), k.Keep(oppBackOutsideBefore), k.Keep(rolloutTrialsDone);
        k.Keep(fullScreenOn), k.Keep(savedWindowX), k.Keep(savedWindowY), k.Keep(savedWindowWidth);
        k.Keep(savedWindowHeight), k.Keep(speedMenuItem), k.Keep(mainMenu), k.Keep(shellCalls);
        k.Keep(resumeFileLooked), k.Keep(loopIndex), k.Keep(figureX), k.Keep(figureY), k.Keep(figureLook);
        k.Keep(archiveBoxShown);
    }

    // The words as a fresh program has them before start-up.
    static void ResetWordsForStart() {
        mainWindow = 0;
        programMode = 9999;
        playMode = 0;
        opponentHuman = 0;
        matchLength = 0;
        panelState = 0;
        figureState = 0;
        demoTicks = 0;
        rolloutFromDialog = 0;
        rolloutTrialsDone = 0;
        inputLockUntil = 0;
        fullScreenOn = 0;
        savedWindowX = savedWindowY = savedWindowWidth = savedWindowHeight = 0;
        lastFilePath.clear();
        fileName.clear();
        chosenSkillLevel = -1;
        resumeFileLooked = 0;
    }

    WordKeeper keeper_;
    std::unique_ptr<ScopedClock> clockScope_;
    std::unique_ptr<ScopedScript> script_;
    std::filesystem::path previousDir_;
    std::filesystem::path dir_;
    RolloutSlice previousSlice_ = nullptr;
};

}  // namespace corvell::testing::mainwindow
