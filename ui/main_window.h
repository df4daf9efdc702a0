// The main window: program start-up, the window procedure with its commands and
// settings commands, the timer duties, and the tables of the menus, the
// accelerator keys and the window's own buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "game/game.h"
#include "platform/api.h"
#include "platform/window.h"
#include "ui/painting.h"

namespace corvell {

// ---------------------------------------------------------------------------
// Command ids: the window's buttons, the accelerator keys and the menu items
// share one id space.
namespace cmd {
constexpr int ButtonStart = 101;
constexpr int ButtonUndo = 102;
constexpr int ButtonDouble = 103;
constexpr int ButtonEdit = 104;
constexpr int ButtonClear = 105;
constexpr int ButtonDemo = 106;
constexpr int ButtonQuit = 110;
constexpr int FullScreen = 500;
constexpr int EnterKey = 513;
constexpr int OtherEngineKey = 514;
// Game.
constexpr int StartGame = 5000;
constexpr int ReplaySameDice = 5001;
constexpr int ResignGame = 5002;
constexpr int StartTournament = 5003;
constexpr int ComputerOpponent = 5004;
constexpr int HumanOpponent = 5005;
constexpr int ReplayLogFile = 5006;
constexpr int RecordLogFile = 5007;
constexpr int OpenPositionFile = 5008;
constexpr int SavePositionFile = 5009;
constexpr int StartDemo = 5010;
constexpr int Exit = 5011;
// Action.
constexpr int UndoMove = 5100;
constexpr int Tip = 5101;
constexpr int Double = 5102;
constexpr int FinishGame = 5103;
constexpr int SwapSides = 5104;
constexpr int Rollout = 5105;
// Edit.
constexpr int SetUpBoard = 5300;
constexpr int ClearBoard = 5301;
constexpr int EnterSeed = 5302;
// View.
constexpr int ArchiveBox = 5400;
constexpr int DiceBox = 5401;
constexpr int Scoreboard = 5402;
// Settings.
constexpr int ChangeDirection = 5500;
constexpr int Sound = 5501;
constexpr int CubeUsed = 5502;
constexpr int JacobyRule = 5503;
constexpr int Skill100 = 5504;
constexpr int Skill80 = 5505;
constexpr int Skill60 = 5506;
constexpr int Style3d = 5507;
constexpr int Designer = 5508;
constexpr int DesignRandom17 = 5510;  // 5510 + boardDesign
constexpr int DesignRandomAll = 5528;
constexpr int WallpaperGradient1 = 5550;  // 5550 + wallpaper
constexpr int WallpaperMediterranean = 5553;
constexpr int SpeedSlow = 5554;
constexpr int SpeedModerate = 5555;
constexpr int SpeedFast = 5556;
constexpr int SpeedMaximum = 5557;
constexpr int English = 5558;
constexpr int Deutsch = 5559;
constexpr int ResetToDefault = 5560;
// Info.
constexpr int Manual = 5600;
constexpr int About = 5601;
constexpr int Help = 5602;
}  // namespace cmd

// The main window's one timer: 400 ms.
constexpr int kMainTimer = 1;
constexpr int kMainTimerPeriod = 400;

// The smallest board unit: a client area too low or too narrow for the board
// still gets a board that can be drawn and clicked.
constexpr int kMinimumUnit = 10;

// Steps of "Finish game" at most; a game needs a few hundred at the very most.
constexpr int kFinishGameStepLimit = 2000;

// ---------------------------------------------------------------------------
// Words of the main window.

// 1 while the borderless full-screen mode entered with F11 is on.
inline std::int32_t fullScreenOn = 0;
// The outer window rectangle saved when full screen is entered; savedWindowX
// below 1 means nothing is saved yet.
inline std::int32_t savedWindowX = 0;
inline std::int32_t savedWindowY = 0;
inline std::int32_t savedWindowWidth = 0;
inline std::int32_t savedWindowHeight = 0;
// The checked piece-speed item (0: none).
inline word speedMenuItem = 0;
// The menu loaded at start-up and attached to the main window.
inline Handle mainMenu = 0;
// The bitmaps of the board buffer and the background buffer.
inline Handle boardBufferBitmap = 0;
inline Handle backgroundBufferBitmap = 0;

// The routines of game control and of the start screen that the window calls:
// tests put recorders in their place.
struct ShellCalls {
    void (*handleGameEvent)() = &HandleGameEvent;
    void (*newGame)() = &NewGame;
    void (*showStartScreen)() = &ShowStartScreen;
};
inline ShellCalls shellCalls;

// ---------------------------------------------------------------------------
// Start-up.

// The sizes of the off-screen buffers for a full-screen client width.
struct BufferSizes {
    int boardWidth = 0, boardHeight = 0;
    int square = 0;
    int backgroundWidth = 0, backgroundHeight = 0;
};
BufferSizes ComputeBufferSizes(int fullScreenWidth);

// Start-up up to showing the window: creates the main window and its buffers,
// starts the timer, reads and applies the settings and results files, lays the
// board out and shows the window. False (after the message box "Unable to
// create window") when the window could not be created.
bool StartProgram(Handle instance, int showCommand);
// The program's entry: start-up, then the message loop. Answers the exit code.
int WinMain(Handle instance, Handle previousInstance, const std::string& commandLine, int showCommand);

// ---------------------------------------------------------------------------
// Tables.

// Dialog 100, the main window.
WindowSpec MainWindowSpec();
// The menus "MAINMENU" (English) and "SECONDMENU" (German): same ids.
std::vector<MenuPopupSpec> MenuTable(bool german);
// A menu by its resource name, without regard to case; 0 for an unknown name.
Handle LoadMenuByName(const std::string& name);
// The accelerator table "MYCLASS".
std::vector<AcceleratorSpec> AcceleratorTable();

// ---------------------------------------------------------------------------
// The window procedure and its parts.

std::intptr_t MAINWNDPROC(Handle window, unsigned message, WParam wParam, LParam lParam);

// The board unit for a client size (width w, height h, both above 0).
int UnitForClientSize(int w, int h);
// F11: borderless full screen on or off.
void ToggleFullScreen(Handle window);
// Quit: the dispatcher saves the resume and settings files; unless it turned
// the quit into something else, the window is destroyed.
void QuitProgram(Handle window);
// Lays the board out again (pendingAction tells how), never while minimised.
void LayOutBoard();
// With the German language setting, the German captions of the window's undo,
// double and clear buttons (English ones are never set back).
void SetGermanButtonCaptions(Handle window);
// Sets or removes the check mark of an item of the main menu.
void CheckMenu(int id, bool checked);

// Game, file, view and help commands. Answers false for an id it does not own.
bool RunGameCommand(int id);
// Settings commands with the design and speed steps. False for other ids.
bool RunSettingsCommand(int id);

// The seed typed into the seed box: the new seed, or nothing when the entry
// keeps the old one (not a positive number, or a value outside 1..9999999).
std::optional<std::int32_t> ParseSeedEntry(const std::string& text);
// The file name under which a chosen path is saved as a position: ".POS" is
// appended unless the file name already has that extension (in any case).
std::string PositionFileName(const std::string& path);

// The timer duties of one tick.
void TimerTick();

}  // namespace corvell
