// The game, file, view and help commands of the main window: most hand one
// action code to the dispatcher, some after a test of the program state; the
// opponent type, log recording, the file dialogs, "Finish game", "Swap sides",
// the rollout gate, the seed box, the manual and the About screen are handled
// here.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"
#include "platform/window.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/painting.h"

namespace corvell {

namespace {

constexpr const char* kPositionFilter = "Position files (*.POS)|*.POS|All files|*.*";
constexpr const char* kLogFilter = "Log files (*.NG *.MAT *.GAM *.SGG)|*.NG;*.MAT;*.GAM;*.SGG|All files|*.*";

// One action code to the dispatcher.
void Dispatch(int code) {
    pendingAction = static_cast<word>(code);
    shellCalls.handleGameEvent();
}

// Enter: continue, once per completed action. Presses that were queued while a
// long action ran carry a time before the lock and are dropped.
void EnterKey() {
    if (inputLockUntil < GetMessageTime()) {
        pendingAction = ActionContinue;
        if (demoTicks > 0) {
            demoTicks = 0;
            Beep();
            pendingAction = 0;
        }
        shellCalls.handleGameEvent();
    }
    inputLockUntil = theClock().TickCount();
}

// Key 2: White's move played by the other engine (100% <-> 80%). The end of
// that turn puts the chosen level back before the cube decision.
void OtherEngineMove() {
    if (!(sideToMove == 0 && die1 > 0)) return;
    const word chosen = skillLevel;
    skillLevel = chosen == 0 ? 1 : 0;
    chosenSkillLevel = chosen;
    Dispatch(ActionContinue);
    skillLevel = chosen;
    chosenSkillLevel = -1;
}

// The open-file dialog, starting at the last choice. On a confirmed choice the
// path becomes lastFilePath.
bool ChooseFile(const std::string& title, const char* filter, bool mustExist) {
    OpenFileRequest request;
    request.owner = mainWindow;
    request.title = title;
    request.initialPath = lastFilePath;
    request.filter = filter;
    request.mustExist = mustExist;
    std::string path;
    if (!GetOpenFileName(request, path)) return false;
    lastFilePath = path.substr(0, path.find('\0'));
    return true;
}

// The save dialog for a position file. It starts in the folder of the last
// choice, offering that name only when it is a position file (the last choice
// may be a match log), asks before it replaces a file, and gives a name typed
// without an extension ".POS" before it asks.
bool ChooseSaveFile(const std::string& title, const char* filter) {
    OpenFileRequest request;
    request.owner = mainWindow;
    request.title = title;
    request.initialPath = lastFilePath;
    if (!lastFilePath.empty() && PositionFileName(lastFilePath) != lastFilePath) {
        const std::size_t slash = lastFilePath.find_last_of('/');
        request.initialPath = slash == std::string::npos ? std::string() : lastFilePath.substr(0, slash + 1);
    }
    request.filter = filter;
    request.defaultExtension = "POS";
    std::string path;
    if (!GetSaveFileName(request, path)) return false;
    lastFilePath = path.substr(0, path.find('\0'));
    return true;
}

void ReplayLogFile() {
    if (!(programMode == 0 && matchLength == 0)) return;
    if (!ChooseFile("Open match log file", kLogFilter, true)) return;
    fileName = lastFilePath;
    playMode = -1;
    word mode = 0;
    ReplayMatchLog(mode);
    PaintMainWindow();
}

void OpenPositionFile() {
    if (programMode != 0) return;
    if (!ChooseFile("Open position file", kPositionFilter, true)) return;
    fileName = lastFilePath;
    playMode = 0;
    Dispatch(ActionLoadPosition);
}

// The turn-start position is saved at any time.
void SavePositionFile() {
    if (!ChooseSaveFile("Save current position", kPositionFilter)) return;
    fileName = PositionFileName(lastFilePath);
    Dispatch(ActionSavePosition);
}

// The state a step of "Finish game" may change.
struct GameSnapshot {
    std::array<word, 26> points{};
    word whiteOff = 0, blackOff = 0, die1 = 0, die2 = 0, sideToMove = 0, diceToPlay = 0, programMode = 0;
    word cubeValue = 0, cubeOwner = 0;

    static GameSnapshot Take() {
        GameSnapshot s;
        for (int p = 0; p <= 25; ++p) s.points[p] = board[p];
        s.whiteOff = corvell::whiteOff;
        s.blackOff = corvell::blackOff;
        s.die1 = corvell::die1;
        s.die2 = corvell::die2;
        s.sideToMove = corvell::sideToMove;
        s.diceToPlay = corvell::diceToPlay;
        s.programMode = corvell::programMode;
        s.cubeValue = corvell::cubeValue;
        s.cubeOwner = corvell::cubeOwner;
        return s;
    }
    bool operator==(const GameSnapshot&) const = default;
};

// Both sides played by the engine of the current level until the game is over.
// The loop also ends when the game ended in another way (the game mode was left),
// when a step changed nothing, and after a fixed number of steps, so that it
// never holds the window for good.
void FinishGame() {
    if (panelState == 1) PresentBoard();
    if (programMode == -1) RollDice();
    programMode = -5;
    doublingAllowed = 0;
    demoTicks = 0;
    UpdateWindow(mainWindow);
    for (int step = 0; step < kFinishGameStepLimit; ++step) {
        const GameSnapshot before = GameSnapshot::Take();
        Dispatch(ActionContinue);
        theClock().Sleep(30);
        if (myCheckers < 15 || oppCheckers < 15) theClock().Sleep(50);
        if (whiteOff == 15 || blackOff == 15 || myCheckers < 1 || oppCheckers < 1) break;
        if (programMode != -5) break;
        if (GameSnapshot::Take() == before) break;
    }
    programMode = 0;
}

// The position, the cube and the turn-start position seen from the other side;
// the dice still to play stay.
void SwapSides() {
    if (programMode == -1) {
        programMode = 1;
        RollDice();
    }
    workArray[61] = die1;
    workArray[62] = die2;
    programMode = 8;
    die1 = rolledDie1;
    die2 = rolledDie2;
    RollDice();  // only redraws the dice, and passes the turn to the other side
    die1 = workArray[61];
    die2 = workArray[62];
    programMode = 0;
    cubeOwner = static_cast<word>(-cubeOwner);
    for (int i = 0; i <= 25; ++i) workBoard[i] = static_cast<word>(-workBoard[i]);
    for (int i = 0; i <= 12; ++i) {
        const word t = workBoard[i];
        workBoard[i] = workBoard[25 - i];
        workBoard[25 - i] = t;
    }
    std::swap(whiteOff, blackOff);
    MirrorBoard();
    RedrawAllPoints();
    PresentBoard();
}

void RolloutGate() {
    AnalysePosition();
    if (myCheckers == 0 || oppCheckers == 0) return;
    if (die1 > 0) {
        MessageBox(mainWindow, "Please finish your move first.", "R o l l o u t",
                   MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
        return;
    }
    DialogBox(mainWindow, RolloutDialogSpec(), &ROLLOUTDLGWNDPROC);
}

void EnterSeed() {
    std::string text = NumText15(static_cast<double>(diceSeed));
    if (!InputBox("Seed", "", text)) return;
    const std::optional<std::int32_t> seed = ParseSeedEntry(text);
    if (!seed) return;
    diceSeed = *seed;
    Randomize(static_cast<double>(diceSeed));
    PaintMainWindow();
    // While idle the seed is marked for the next new game.
    if (programMode == 0) diceSeed = NegatedSeed(diceSeed);
}

void OpenManual() { StartHelpViewer(language > 0 ? "DEUTSCH.CHM" : "CORVELL.CHM"); }

}  // namespace

std::optional<std::int32_t> ParseSeedEntry(const std::string& text) {
    if (!(NumValue(text) > 0)) return std::nullopt;
    std::size_t first = 0;
    while (first < text.size() && NumValue(text.substr(first, 1)) == 0) ++first;
    const long long seed = roundEvenWide(static_cast<ext>(NumValue(text.substr(first, 7))));
    if (seed < 1 || seed > 9999999) return std::nullopt;
    return static_cast<std::int32_t>(seed);
}

std::string PositionFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (extension == ".POS") return path;
    return path + ".POS";
}

bool RunGameCommand(int id) {
    switch (id) {
        case cmd::ButtonStart:
        case cmd::StartGame:
            pendingAction = ActionStartGame;
            // While a game runs, the new-game routine asks whether to resign.
            if (programMode == 1) {
                shellCalls.newGame();
            } else {
                shellCalls.handleGameEvent();
            }
            return true;
        case cmd::ButtonUndo:
        case cmd::UndoMove: Dispatch(ActionUndo); return true;
        case cmd::ButtonDouble:
        case cmd::Double: Dispatch(ActionDouble); return true;
        case cmd::ButtonEdit:
        case cmd::SetUpBoard:
            if (programMode == 0) Dispatch(ActionEditBoard);
            return true;
        case cmd::ButtonClear:
        case cmd::ClearBoard:
            if (programMode != 1) Dispatch(ActionClearBoard);
            return true;
        case cmd::ButtonDemo:
        case cmd::StartDemo:
            if (programMode == 0 || programMode == 1) Dispatch(ActionDemo);
            return true;
        case cmd::ButtonQuit:
        case cmd::Exit: QuitProgram(mainWindow); return true;
        case cmd::EnterKey: EnterKey(); return true;
        case cmd::OtherEngineKey: OtherEngineMove(); return true;
        case cmd::ReplaySameDice:
            UpdateWindow(mainWindow);
            diceSeed = NegatedSeed(diceSeed);
            Dispatch(ActionStartGame);
            return true;
        case cmd::ResignGame:
            if (programMode == 1) {
                pendingAction = ActionStartGame;
                shellCalls.newGame();
            }
            return true;
        case cmd::StartTournament:
            if (programMode == 0) DialogBox(mainWindow, MatchDialogSpec(), &MATCHDLGWNDPROC);
            return true;
        case cmd::ComputerOpponent:
            opponentHuman = 0;
            CheckMenu(cmd::HumanOpponent, false);
            CheckMenu(cmd::ComputerOpponent, true);
            return true;
        case cmd::HumanOpponent:
            opponentHuman = 1;
            CheckMenu(cmd::ComputerOpponent, false);
            CheckMenu(cmd::HumanOpponent, true);
            return true;
        case cmd::ReplayLogFile: ReplayLogFile(); return true;
        case cmd::RecordLogFile:
            if (logCursor == 0) {
                logCursor = 1;
                CheckMenu(cmd::RecordLogFile, true);
            } else {
                logCursor = 0;
                CheckMenu(cmd::RecordLogFile, false);
            }
            return true;
        case cmd::OpenPositionFile: OpenPositionFile(); return true;
        case cmd::SavePositionFile: SavePositionFile(); return true;
        case cmd::Tip:
            // Only while White holds dice to play: the engine plays White's move.
            if (sideToMove == 0 && die1 > 0) Dispatch(ActionContinue);
            return true;
        case cmd::FinishGame: FinishGame(); return true;
        case cmd::SwapSides: SwapSides(); return true;
        case cmd::Rollout: RolloutGate(); return true;
        case cmd::EnterSeed: EnterSeed(); return true;
        case cmd::ArchiveBox:
            if (playMode == 0) DrawArchiveBox(2);
            return true;
        case cmd::DiceBox:
            if (playMode == 0) DrawDiceBox(2);
            return true;
        case cmd::Scoreboard: Dispatch(ActionScoreboard); return true;
        case cmd::Manual: OpenManual(); return true;
        case cmd::About:
            pendingAction = 1;  // the About screen
            shellCalls.showStartScreen();
            return true;
        case cmd::Help: Dispatch(ActionHelp); return true;
        default: return false;
    }
}

}  // namespace corvell
