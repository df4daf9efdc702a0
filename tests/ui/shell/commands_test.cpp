// The game, file, view and help commands: what reaches the dispatcher in which
// program state, the Enter lock, key "2", "Finish game", "Swap sides", the
// rollout gate, the seed box, the file dialogs and the manual.
#include <fstream>
#include <string>

#include "engine/textnum.h"
#include "game/actions.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

// Adds nothing to the fixture: the dispatcher, the new-game routine and the start screen are the
// fixture's recorders, so each test reads what a command led to from callLog() and the scripted
// boxes.
class CommandsTest : public MainWindowTest {};

// What a command led to: "" nothing, "new" the new-game routine called
// directly, otherwise the action codes handed to the dispatcher.
std::string Outcome() {
    // New-game calls are listed before any action code whatever the order they happened in; one
    // new-game call and codes 83 and 85 give "new 83 85", and no calls give "".
    std::string s;
    for (int i = 0; i < callLog().newGames; ++i) s += s.empty() ? "new" : " new";
    for (int code : callLog().codes) s += (s.empty() ? "" : " ") + std::to_string(code);
    return s;
}

// Each case sets programMode and playMode directly, with no game behind them, and sends one
// command; StartGame hands 83 to the dispatcher while idle (mode 0) but calls the new-game routine
// directly in mode 1, and ResignGame does nothing while idle.
TEST_F(CommandsTest, CommandTableByProgramState) {
    Start();
    struct Case {
        int id;
        int programMode;
        int playMode;
        const char* expected;
    };
    const Case cases[] = {
        {cmd::StartGame, 0, 0, "83"},      {cmd::StartGame, 1, 0, "new"},     {cmd::ButtonStart, 0, 0, "83"},
        {cmd::ButtonStart, 1, 0, "new"},   {cmd::ResignGame, 0, 0, ""},       {cmd::ResignGame, 1, 0, "new"},
        {cmd::ReplaySameDice, 0, 0, "83"}, {cmd::UndoMove, 1, 0, "85"},       {cmd::ButtonUndo, 0, 0, "85"},
        {cmd::Double, 1, 0, "68"},         {cmd::ButtonDouble, 1, 2, "68"},   {cmd::SetUpBoard, 0, 0, "69"},
        {cmd::SetUpBoard, 1, 0, ""},       {cmd::ButtonEdit, 9, 0, ""},       {cmd::ClearBoard, 0, 0, "82"},
        {cmd::ClearBoard, 9, 0, "82"},     {cmd::ButtonClear, 1, 0, ""},      {cmd::StartDemo, 0, 0, "79"},
        {cmd::StartDemo, 1, 0, "79"},      {cmd::ButtonDemo, -1, 0, ""},      {cmd::ButtonDemo, 9, 0, ""},
        {cmd::Scoreboard, 0, 2, "73"},     {cmd::Help, 1, 0, "72"},           {cmd::ArchiveBox, 0, 0, ""},
        {cmd::DiceBox, 0, 1, ""},          {cmd::Exit, 0, 0, "27"},
    };
    for (const Case& c : cases) {
        // Cleared per case so that Outcome() shows only this command's effect.
        callLog() = ShellCallLog{};
        // Quitting is turned into nothing so that the window stays.
        callLog().onEvent = [] {
            // RecordGameEvent notes the code before onEvent runs, so the Exit case still shows
            // "27" although its quit is cancelled here.
            if (pendingAction == ActionQuit) pendingAction = 0;
        };
        programMode = static_cast<word>(c.programMode);
        playMode = static_cast<word>(c.playMode);
        Command(c.id);
        EXPECT_EQ(Outcome(), c.expected) << c.id << " in mode " << c.programMode << "/" << c.playMode;
    }
    // The Exit case ran too, so this shows the cleared quit kept the window.
    EXPECT_TRUE(IsWindow(mainWindow));
}

// Both commands share one table: only side 0 with a nonzero die1 plays (code 13); side 1, side 2
// or die1 of 0 leave the log empty.
TEST_F(CommandsTest, TipAndKeyTwoOnlyWhileWhiteHoldsDice) {
    Start();
    struct Case {
        int side, die;
        bool plays;
    };
    const Case cases[] = {{0, 3, true}, {1, 3, false}, {0, 0, false}, {2, 3, false}};
    for (int id : {cmd::Tip, cmd::OtherEngineKey}) {
        for (const Case& c : cases) {
            callLog() = ShellCallLog{};
            sideToMove = static_cast<word>(c.side);
            die1 = static_cast<word>(c.die);
            Command(id);
            EXPECT_EQ(Outcome(), c.plays ? "13" : "") << id << " " << c.side << " " << c.die;
        }
    }
}

// While the dispatcher runs, skillLevel holds the other engine (chosen 0 plays with 1, chosen 1 or
// 2 plays with 0) and chosenSkillLevel holds the chosen level; afterwards skillLevel is the chosen
// level again and chosenSkillLevel is back to -1.
TEST_F(CommandsTest, KeyTwoPlaysWithTheOtherEngineAndPutsTheChosenLevelBack) {
    Start();
    sideToMove = 0;
    die1 = 2;
    for (int chosen : {0, 1, 2}) {
        skillLevel = static_cast<word>(chosen);
        // -9 is left in place if the dispatcher is never called, so a command that plays nothing
        // fails the checks below.
        word during = -9;
        word chosenDuring = -9;
        callLog().onEvent = [&] {
            during = skillLevel;
            chosenDuring = chosenSkillLevel;
        };
        Command(cmd::OtherEngineKey);
        EXPECT_EQ(during, chosen == 0 ? 1 : 0) << chosen;
        EXPECT_EQ(chosenDuring, chosen);
        EXPECT_EQ(skillLevel, chosen);
        EXPECT_EQ(chosenSkillLevel, -1);
    }
}

TEST_F(CommandsTest, EnterActsOncePerCompletedAction) {
    Start();
    // Queued before the lock: dropped, and the lock moves to now.
    inputLockUntil = 200000;
    // The message's time 199000 lies before the lock at 200000, so the press is one made while
    // input was locked.
    PostInputMessage(mainWindow, WM_COMMAND, MakeWParam(cmd::EnterKey, 1), 0, 199000);
    ProcessPendingMessages();
    EXPECT_TRUE(callLog().codes.empty());
    const std::uint32_t lockAfterDrop = inputLockUntil;
    // The fixture's clock starts at 100000 ms, so a lock moved to the current time falls below
    // 200000.
    EXPECT_LT(lockAfterDrop, 200000u);

    // A long computer turn: two presses made while it ran act once.
    callLog().onEvent = [this] { clock.Advance(3000); };
    // Both presses are stamped after the moved lock; the first runs a dispatcher call that
    // advances the clock 3000 ms, so the lock it leaves lies past t + 100 and the second press is
    // dropped.
    const std::uint32_t t = lockAfterDrop + 10;
    PostInputMessage(mainWindow, WM_COMMAND, MakeWParam(cmd::EnterKey, 1), 0, t);
    PostInputMessage(mainWindow, WM_COMMAND, MakeWParam(cmd::EnterKey, 1), 0, t + 100);
    ProcessPendingMessages();
    ASSERT_EQ(callLog().codes.size(), 1u);
    EXPECT_EQ(callLog().codes[0], ActionContinue);
    // Beyond t + 2000 only if the lock was taken from the clock after the 3000 ms turn, not from
    // the press time.
    EXPECT_GT(inputLockUntil, t + 2000);
}

TEST_F(CommandsTest, EnterDuringTheDemoStopsItWithABeep) {
    Start();
    inputLockUntil = 0;
    demoTicks = 3;
    // Stamped at 500000, well after the lock at 0, so the press is not dropped as locked.
    PostInputMessage(mainWindow, WM_COMMAND, MakeWParam(cmd::EnterKey, 1), 0, 500000);
    ProcessPendingMessages();
    EXPECT_EQ(demoTicks, 0);
    EXPECT_EQ(script().beeps, 1);
    ASSERT_EQ(callLog().codes.size(), 1u);
    EXPECT_EQ(callLog().codes[0], 0);  // no roll
}

// The cases show the rules: leading zeros and a leading blank or plus are dropped, more than seven
// digits keep the first seven (123456789 gives 1234567), a fraction of one half rounds to the even
// number (12.5 gives 12, 13.5 gives 14), and negatives, letters, empty text, zero and exponent
// forms give no seed.
TEST(SeedEntry, Parsing) {
    struct Case {
        const char* text;
        int seed;  // 0: the old seed stays
    };
    const Case cases[] = {
        {"000123", 123}, {"123456789", 1234567}, {"12.5", 12},   {"13.5", 14},     {" 42", 42},
        {"+7", 7},       {"0.4", 4},             {"9999999", 9999999},              {"-5", 0},
        {"abc", 0},      {"", 0},                {"0", 0},       {"1e99", 0},      {"5e-3", 0},
        {"x12", 0},
    };
    for (const Case& c : cases) {
        const auto seed = ParseSeedEntry(c.text);
        // 0 can stand for "no seed" in the table because a typed 0 is itself refused.
        if (c.seed == 0) {
            EXPECT_FALSE(seed.has_value()) << c.text;
        } else {
            ASSERT_TRUE(seed.has_value()) << c.text;
            EXPECT_EQ(*seed, c.seed) << c.text;
        }
    }
}

// While idle the entered seed is stored negated (123 becomes -123), which the test name reads as
// marked for the next game; the box offers the current seed 4321 as its text.
TEST_F(CommandsTest, SeedBoxWhileIdleMarksTheSeedForTheNextGame) {
    Start();
    diceSeed = 4321;
    programMode = 0;
    script().inputAnswers.push_back(std::string("000123"));
    Command(cmd::EnterSeed);
    ASSERT_EQ(script().inputBoxes.size(), 1u);
    EXPECT_EQ(script().inputBoxes[0].title, "Seed");
    EXPECT_EQ(script().inputBoxes[0].prompt, "");
    EXPECT_EQ(script().inputBoxes[0].initialText, NumText15(4321));
    EXPECT_EQ(diceSeed, -123);

    // During a game the seed stays positive; cancel and bad entries change nothing.
    programMode = 1;
    // With programMode 1 the same kind of entry is stored as it is, 77.
    script().inputAnswers.push_back(std::string("77"));
    Command(cmd::EnterSeed);
    EXPECT_EQ(diceSeed, 77);
    // std::nullopt plays the cancelled box.
    script().inputAnswers.push_back(std::nullopt);
    Command(cmd::EnterSeed);
    script().inputAnswers.push_back(std::string("1e99"));
    Command(cmd::EnterSeed);
    script().inputAnswers.push_back(std::string("-3"));
    Command(cmd::EnterSeed);
    EXPECT_EQ(diceSeed, 77);
}

// Each dispatcher call adds one to whiteOff, so 10 reaches 15 after exactly 5 steps; the loop then
// ends the game, clears doublingAllowed and stops the demo.
TEST_F(CommandsTest, FinishGameRunsStepsUntilTheGameIsOver) {
    Start();
    programMode = 1;
    whiteOff = 10;
    blackOff = 3;
    myCheckers = oppCheckers = 15;
    doublingAllowed = 1;
    demoTicks = 2;
    callLog().onEvent = [] { whiteOff = static_cast<word>(whiteOff + 1); };
    Command(cmd::FinishGame);
    EXPECT_EQ(callLog().codes.size(), 5u);
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(doublingAllowed, 0);
    EXPECT_EQ(demoTicks, 0);
}

// With both sides' 15 checkers already off, the first step finds the game over.
TEST_F(CommandsTest, FinishGameOnAnEmptyBoardStopsAfterOneStep) {
    Start();
    whiteOff = blackOff = 15;
    Command(cmd::FinishGame);
    EXPECT_EQ(callLog().codes.size(), 1u);
    EXPECT_EQ(programMode, 0);
}

// The first run's recorder changes no word, so one step ends it; the second run changes die1 each
// step and ends the game itself on the third, giving three steps.
TEST_F(CommandsTest, FinishGameEndsWhenAStepChangesNothingOrTheGameEndedOtherwise) {
    Start();
    whiteOff = blackOff = 5;
    myCheckers = oppCheckers = 10;
    programMode = 1;
    Command(cmd::FinishGame);  // the dispatcher changes nothing
    EXPECT_EQ(callLog().codes.size(), 1u);

    callLog() = ShellCallLog{};
    int steps = 0;
    callLog().onEvent = [&] {
        die1 = static_cast<word>(die1 + 1);
        if (++steps == 3) programMode = 0;  // scored and ended in another way
    };
    Command(cmd::FinishGame);
    EXPECT_EQ(callLog().codes.size(), 3u);
    EXPECT_EQ(programMode, 0);
}

// die1 flips between 0 and 1, so every step changes something while the position keeps repeating;
// only kFinishGameStepLimit ends the loop, and the game is still marked over.
TEST_F(CommandsTest, FinishGameNeverHoldsTheWindowForGood) {
    Start();
    whiteOff = blackOff = 5;
    myCheckers = oppCheckers = 10;
    callLog().onEvent = [] { die1 = static_cast<word>(die1 == 0 ? 1 : 0); };
    Command(cmd::FinishGame);
    EXPECT_EQ(callLog().codes.size(), static_cast<std::size_t>(kFinishGameStepLimit));
    EXPECT_EQ(programMode, 0);
}

// The position is mirrored with colours swapped: point p goes to 25 - p with its sign flipped, so
// board[1] = 2 becomes board[24] = -2, board[6] = -5 becomes board[19] = 5, and the bar count
// board[0] = 1 becomes board[25] = -1; workBoard follows the same rule, the off counts and cube
// owner swap, and the dice stay.
TEST_F(CommandsTest, SwapSidesTurnsPositionCubeAndTurnStart) {
    Start();
    board = {};
    board[1] = 2;
    board[6] = -5;
    board[0] = 1;
    workBoard = {};
    workBoard[3] = 4;
    workBoard[20] = -2;
    whiteOff = 3;
    blackOff = 5;
    cubeOwner = 1;
    cubeValue = 4;
    sideToMove = 0;
    die1 = 2;
    die2 = 5;
    rolledDie1 = 2;
    rolledDie2 = 5;
    programMode = 1;
    Command(cmd::SwapSides);
    EXPECT_EQ(cubeOwner, -1);
    EXPECT_EQ(whiteOff, 5);
    EXPECT_EQ(blackOff, 3);
    EXPECT_EQ(board[24], -2);
    EXPECT_EQ(board[19], 5);
    EXPECT_EQ(board[25], -1);
    EXPECT_EQ(board[1], 0);
    EXPECT_EQ(workBoard[22], -4);
    EXPECT_EQ(workBoard[5], 2);
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 5);
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(programMode, 0);
}

// An empty board opens no box at all; with checkers on the board and dice 3 and 4 still to play,
// the rollout is refused with a task-modal exclamation box.
TEST_F(CommandsTest, RolloutGateAsksToFinishTheMoveAndIgnoresAnEmptyBoard) {
    Start();
    board = {};
    Command(cmd::Rollout);
    EXPECT_TRUE(script().messageBoxes.empty());

    board[1] = 2;
    board[24] = -2;
    die1 = 3;
    die2 = 4;
    Command(cmd::Rollout);
    ASSERT_EQ(script().messageBoxes.size(), 1u);
    EXPECT_EQ(script().messageBoxes[0].text, "Please finish your move first.");
    EXPECT_EQ(script().messageBoxes[0].title, "R o l l o u t");
    EXPECT_EQ(script().messageBoxes[0].flags, MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
}

// Only the last path component counts and the match ignores case: "dir.pos/game" and "my.pos.bak"
// still get ".POS", while "Game.pos" and "mixed.Pos" keep their names.
TEST(PositionFile, NameGetsTheExtensionUnlessItHasIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/a/game", "/home/a/game.POS"},
        {"/home/a/Game.pos", "/home/a/Game.pos"},
        {"/home/a/GAME.POS", "/home/a/GAME.POS"},
        {"/home/a/my.pos.bak", "/home/a/my.pos.bak.POS"},
        {"/home/a/dir.pos/game", "/home/a/dir.pos/game.POS"},
        {"/home/a/mixed.Pos", "/home/a/mixed.Pos"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(PositionFileName(path), name) << path;
}

TEST_F(CommandsTest, PositionFilesThroughTheFileDialog) {
    Start();
    // Save: any time, the path keeps its case, the extension is added.
    programMode = 1;
    script().fileAnswers.push_back(std::string("sub/game"));
    Command(cmd::SavePositionFile);
    ASSERT_EQ(script().fileDialogs.size(), 1u);
    EXPECT_EQ(script().fileDialogs[0].title, "Save current position");
    EXPECT_EQ(script().fileDialogs[0].filter, "Position files (*.POS)|*.POS|All files|*.*");
    EXPECT_FALSE(script().fileDialogs[0].mustExist);
    // A save dialog, which asks before it replaces a file and gives a name
    // typed without an extension ".POS" first.
    EXPECT_TRUE(script().fileDialogs[0].save);
    EXPECT_EQ(script().fileDialogs[0].defaultExtension, "POS");
    // fileName gets the added extension, while lastFilePath keeps the path as the dialog returned
    // it.
    EXPECT_EQ(fileName, PathOf("sub/game") + ".POS");
    EXPECT_EQ(lastFilePath, PathOf("sub/game"));
    EXPECT_EQ(Outcome(), "390");

    // Open: only while idle; the dialog starts at the last choice.
    callLog() = ShellCallLog{};
    script().fileAnswers.push_back(std::string("other.pos"));
    // programMode is still 1, so no dialog opens and the queued "other.pos" waits for the open
    // below.
    Command(cmd::OpenPositionFile);
    EXPECT_EQ(script().fileDialogs.size(), 1u);
    programMode = 0;
    playMode = 0;
    Command(cmd::OpenPositionFile);
    ASSERT_EQ(script().fileDialogs.size(), 2u);
    EXPECT_EQ(script().fileDialogs[1].title, "Open position file");
    // The open dialog starts at lastFilePath as the save left it.
    EXPECT_EQ(script().fileDialogs[1].initialPath, PathOf("sub/game"));
    EXPECT_TRUE(script().fileDialogs[1].mustExist);
    EXPECT_FALSE(script().fileDialogs[1].save);
    // A name already ending in ".pos" is used without a further extension.
    EXPECT_EQ(fileName, PathOf("other.pos"));
    EXPECT_EQ(Outcome(), "391");

    // Cancelled: nothing changes.
    callLog() = ShellCallLog{};
    // No answer is queued any more, so this save dialog is the cancelled one and lastFilePath
    // keeps the open's choice.
    Command(cmd::SavePositionFile);
    EXPECT_EQ(Outcome(), "");
    EXPECT_EQ(lastFilePath, PathOf("other.pos"));
}

TEST_F(CommandsTest, SaveDialogOffersTheLastChoiceOnlyWhenItIsAPositionFile) {
    Start();
    lastFilePath = PathOf("logs/final.NG");
    Command(cmd::SavePositionFile);
    lastFilePath = PathOf("pos/start.Pos");
    Command(cmd::SavePositionFile);
    ASSERT_EQ(script().fileDialogs.size(), 2u);
    // A last choice with another extension offers only its directory, with a trailing slash; a
    // mixed-case ".Pos" is offered whole.
    EXPECT_EQ(script().fileDialogs[0].initialPath, PathOf("logs") + "/");
    EXPECT_EQ(script().fileDialogs[1].initialPath, PathOf("pos/start.Pos"));
}

TEST_F(CommandsTest, ReplayLogFileOnlyWhileIdleAndNoMatchRuns) {
    Start();
    programMode = 0;
    matchLength = 5;
    // A set match length with idle mode and an idle length with mode 1 are both refused before any
    // dialog opens.
    Command(cmd::ReplayLogFile);
    programMode = 1;
    matchLength = 0;
    Command(cmd::ReplayLogFile);
    EXPECT_TRUE(script().fileDialogs.empty());

    programMode = 0;
    {
        std::ofstream log(PathOf("game.mat"), std::ios::binary);
        // A header line with the two players' names and one numbered move line, with CRLF endings.
        log << " Player2                         Corvell\r\n  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n";
    }
    script().fileAnswers.push_back(std::string("game.mat"));
    Command(cmd::ReplayLogFile);
    ASSERT_EQ(script().fileDialogs.size(), 1u);
    EXPECT_EQ(script().fileDialogs[0].title, "Open match log file");
    EXPECT_EQ(script().fileDialogs[0].filter,
              "Log files (*.NG *.MAT *.GAM *.SGG)|*.NG;*.MAT;*.GAM;*.SGG|All files|*.*");
    EXPECT_EQ(lastFilePath, PathOf("game.mat"));
    // The chosen log was read: its script replaces the name and the replay runs.
    EXPECT_EQ(playMode, 1);
    // The file name is rebuilt from the log's two names joined by '@'.
    EXPECT_EQ(fileName.substr(0, 16), "Player2@Corvell@");
    EXPECT_EQ(replayGameNo, 1);
}

TEST_F(CommandsTest, RecordLogFileToggles) {
    Start();
    // logCursor 0 means no log is being written; the command sets it to 1 and checks the item, and
    // any nonzero value is turned back to 0 with the check removed.
    logCursor = 0;
    Command(cmd::RecordLogFile);
    EXPECT_EQ(logCursor, 1);
    EXPECT_TRUE(Checked(cmd::RecordLogFile));
    logCursor = 880;  // a log is being written
    Command(cmd::RecordLogFile);
    EXPECT_EQ(logCursor, 0);
    EXPECT_FALSE(Checked(cmd::RecordLogFile));
}

TEST_F(CommandsTest, OpponentTypeMovesTheCheckMark) {
    Start();
    // The two items act as a pair: choosing one checks it and unchecks the other.
    Command(cmd::HumanOpponent);
    EXPECT_EQ(opponentHuman, 1);
    EXPECT_TRUE(Checked(cmd::HumanOpponent));
    EXPECT_FALSE(Checked(cmd::ComputerOpponent));
    Command(cmd::ComputerOpponent);
    EXPECT_EQ(opponentHuman, 0);
    EXPECT_FALSE(Checked(cmd::HumanOpponent));
    EXPECT_TRUE(Checked(cmd::ComputerOpponent));
}

TEST_F(CommandsTest, ManualOpensTheHelpFileOfTheLanguageOnlyWhenItExists) {
    Start();
    WriteFile("CORVELL.CHM", "x");
    // Language 1 with only CORVELL.CHM present launches nothing, so there is no fallback to the
    // other language's file.
    language = 1;
    Command(cmd::Manual);
    EXPECT_TRUE(script().launches.empty());
    language = 0;
    Command(cmd::Manual);
    ASSERT_EQ(script().launches.size(), 1u);
    // The file is opened with xdg-open by its full path in the current directory.
    EXPECT_EQ(script().launches[0], (std::vector<std::string>{"xdg-open", PathOf("CORVELL.CHM")}));
    WriteFile("DEUTSCH.CHM", "x");
    language = 1;
    Command(cmd::Manual);
    ASSERT_EQ(script().launches.size(), 2u);
    EXPECT_EQ(script().launches[1], (std::vector<std::string>{"xdg-open", PathOf("DEUTSCH.CHM")}));
}

TEST_F(CommandsTest, AboutShowsTheStartScreenWithCodeOne) {
    Start();
    int code = -1;
    // The recorder notes pendingAction at the moment the start screen is called, which is how the
    // test sees the code the About command sets.
    shellCalls.showStartScreen = [] { callLog().codes.push_back(pendingAction); };
    Command(cmd::About);
    ASSERT_EQ(callLog().codes.size(), 1u);
    code = callLog().codes[0];
    EXPECT_EQ(code, 1);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
