// Program start-up: the main window and its off-screen buffers, the timer, the
// removal of stale temporary files, the settings and results files, the menus
// with their check marks, the first board layout, the dice seed, and then the
// message loop.
#include <algorithm>
#include <string>

#include "engine/numbers.h"
#include "engine/words.h"
#include "game/filewrite.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"
#include "platform/window.h"
#include "ui/main_window.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

// The global arrays start empty.
void DimensionArrays() {
    board = {};
    workBoard = {};
    moveStep1 = {};
    moveStep2 = {};
    moveStep3 = {};
    moveStep4 = {};
    scratchBoard = {};
    rollTable = {};
    workArray = {};
    for (ButtonRow& row : buttonTable) row = ButtonRow{};
}

// A memory context of the window's kind with a bitmap of its own selected.
void CreateBuffer(Handle dc, int width, int height, Handle& bufferDc, Handle& bitmap) {
    bufferDc = CreateCompatibleDC(dc);
    bitmap = CreateCompatibleBitmap(dc, width, height);
    SelectObject(bufferDc, bitmap);
}

// The tile, the board, the square and the background buffer, in this order.
void CreateBuffers(Handle dc) {
    const BufferSizes s = ComputeBufferSizes(GetSystemMetrics(SM_CXFULLSCREEN));
    CreateBuffer(dc, 8, 8, tileBufferDc, tileBufferBitmap);
    CreateBuffer(dc, s.boardWidth, s.boardHeight, boardBufferDc, boardBufferBitmap);
    CreateBuffer(dc, s.square, s.square, squareBufferDc, squareBufferBitmap);
    CreateBuffer(dc, s.backgroundWidth, s.backgroundHeight, backgroundBufferDc, backgroundBufferBitmap);
}

// Places the window as the settings say; answers the show command.
int PlaceWindow(int showCommand) {
    if (windowMode == 1) return SW_SHOWMAXIMIZED;
    if (windowMode == 2) {
        // Borderless and maximised; F11 leaves this state (fullScreenOn stays 0).
        SetBorderless(mainWindow, true);
        return SW_SHOWMAXIMIZED;
    }
    if (windowMode <= 1) windowMode = static_cast<word>(GetSystemMetrics(SM_CXFULLSCREEN) - 100);
    int h = ROUND(static_cast<ext>(windowMode) / F(1.4f) + 50);
    if (h > GetSystemMetrics(SM_CYFULLSCREEN)) h = GetSystemMetrics(SM_CYFULLSCREEN);
    // The window never reaches past the free area of the screen: a stored width,
    // or a height as tall as the free area, would otherwise put the right edge
    // or the status bar off the screen when placed at (10, 10).
    const WindowRect work = GetWorkArea();
    const int x = std::max(10, work.x);
    const int y = std::max(10, work.y);
    const int width = std::min<int>(windowMode, work.x + work.width - x);
    h = std::min(h, work.y + work.height - y);
    clientHeight = static_cast<word>(h);
    // The size message this move produces updates the client size, the unit
    // and windowMode at once.
    MoveWindow(mainWindow, x, y, width, h);
    return showCommand;
}

// The menu of the language setting with the check marks of the settings.
void LoadMenuWithChecks() {
    if (language > 0) {
        mainMenu = LoadMenuByName("SECONDMENU");
        CheckMenu(cmd::Deutsch, true);
    } else {
        mainMenu = LoadMenuByName("MAINMENU");
        CheckMenu(cmd::English, true);
    }
    CheckMenu(cmd::ComputerOpponent, true);
    if (logCursor > 0) CheckMenu(cmd::RecordLogFile, true);
    if (skillLevel == 0) CheckMenu(cmd::Skill100, true);
    if (skillLevel == 1) CheckMenu(cmd::Skill80, true);
    if (skillLevel == 2) CheckMenu(cmd::Skill60, true);
    if (style3dOff == 0) CheckMenu(cmd::Style3d, true);
    if (boardDesign > -1) CheckMenu(cmd::DesignRandom17 + boardDesign, true);
    if (wallpaper >= 0 && wallpaper <= 2) {
        CheckMenu(cmd::WallpaperGradient1 + wallpaper, true);
    } else {
        CheckMenu(cmd::WallpaperMediterranean, true);
    }
    if (soundOff == 0) CheckMenu(cmd::Sound, true);
    if (cubeOff == 0) CheckMenu(cmd::CubeUsed, true);
    if (jacobyOff == 0) CheckMenu(cmd::JacobyRule, true);
    speedMenuItem = 0;
    if (pieceSpeed == 9) speedMenuItem = cmd::SpeedSlow;
    if (pieceSpeed == 6) speedMenuItem = cmd::SpeedModerate;
    if (pieceSpeed == 3) speedMenuItem = cmd::SpeedFast;
    if (pieceSpeed == 0) speedMenuItem = cmd::SpeedMaximum;
    if (speedMenuItem != 0) CheckMenu(speedMenuItem, true);
}

}  // namespace

BufferSizes ComputeBufferSizes(int fullScreenWidth) {
    BufferSizes s;
    s.boardWidth = ROUND(static_cast<ext>(14 * fullScreenWidth) / 16 + 8);
    if (s.boardWidth < 630) s.boardWidth = 630;
    s.boardHeight = ROUND(F(78.4f) * (s.boardWidth - 36) / 100);
    s.square = ROUND(F(9.3f) * s.boardHeight / 100);
    if (s.square < 46) s.square = 46;
    s.backgroundWidth = ROUND(F(45.1f) * s.boardWidth / 100);
    s.backgroundHeight = s.boardHeight - 27;
    return s;
}

bool StartProgram(Handle instance, int showCommand) {
    // The window class of the main window has no counterpart here: the window
    // table carries its icon, and the window procedure is passed directly.
    instanceHandle = instance;
    mainWindow = CreateMainWindow(MainWindowSpec(), &MAINWNDPROC);
    if (mainWindow == 0) {
        MessageBox(0, "Unable to create window", "Corvell", MB_OK);
        return false;
    }
    SetAccelerators(mainWindow, AcceleratorTable());

    const Handle dc = GetDC(mainWindow);
    DimensionArrays();
    CreateBuffers(dc);
    ReleaseDC(mainWindow, dc);

    SetTimer(mainWindow, kMainTimer, kMainTimerPeriod);

    // A save of a kept file that was killed left its temporary file beside it:
    // such stale temporaries go before any kept file is read or written.
    RemoveStaleTemporaries();
    // Reads the settings when the file exists and normalises the piece speed
    // and the rollout games in any case.
    ReadSettingsFile();
    // The buttons of the boxes and the file dialogs speak the program's
    // language, not the system's.
    SetPlatformLanguage(language > 0);
    showCommand = PlaceWindow(showCommand);
    clientWidth = 0;  // the first layout uses its own default size

    LoadMenuWithChecks();
    titleText = std::string("Corvell ") + "7.17";

    pendingAction = 0;  // the first layout also clears the game
    BuildBoardImage();
    SetMenu(mainWindow, mainMenu);

    ReadResultsFile();
    programMode = 9999;
    // Without a resume file the dice seed comes from the clock.
    SeedDiceAtStartup();

    ShowWindow(mainWindow, showCommand);
    return true;
}

int WinMain(Handle instance, Handle previousInstance, const std::string& commandLine, int showCommand) {
    if (!StartProgram(instance, showCommand)) return 0;
    // Accelerator keys are looked up before a key reaches any control; the main
    // window's buttons are not moved between with tab or arrow keys.
    return RunMessageLoop();
}

}  // namespace corvell
