// The main window's procedure: activation, destruction, size changes, the
// timer, painting, the mouse, commands and system commands. It turns input
// into action codes for the dispatcher, runs the commands it handles itself and
// keeps the window geometry and the borderless full-screen mode.
#include <cstdint>

#include "engine/numbers.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"
#include "platform/window.h"
#include "ui/main_window.h"

namespace corvell {

namespace {

void OnActivate(Handle window, WParam wParam) {
    if (LoWord(wParam) == WA_INACTIVE) {
        // A box or dialog in front: the demo stops and the figure is no longer
        // driven, so the timer never calls the dispatcher from inside another
        // dispatcher call.
        figureState = 0;
        demoTicks = 0;
        return;
    }
    DrawMenuBar(window);
    SetGermanButtonCaptions(window);
    UpdateWindow(window);
}

// Frees the off-screen buffers, stops the timer and ends the message loop.
void OnDestroy(Handle window) {
    DeleteDC(tileBufferDc);
    DeleteObject(tileBufferBitmap);
    DeleteDC(squareBufferDc);
    DeleteObject(squareBufferBitmap);
    DeleteDC(backgroundBufferDc);
    DeleteObject(backgroundBufferBitmap);
    DeleteDC(boardBufferDc);
    DeleteObject(boardBufferBitmap);
    tileBufferDc = tileBufferBitmap = 0;
    squareBufferDc = squareBufferBitmap = 0;
    backgroundBufferDc = backgroundBufferBitmap = 0;
    boardBufferDc = boardBufferBitmap = 0;
    KillTimer(window, kMainTimer);
    PostQuitMessage(0);
}

void OnSize(Handle window, int w, int h) {
    clientWidth = static_cast<word>(w);
    clientHeight = static_cast<word>(h);
    if (w == 0 || h == 0) return;  // minimised: the unit stays
    unit = static_cast<word>(UnitForClientSize(w, h));
    if (windowMode != 1 && windowMode != 2) windowMode = static_cast<word>(GetWindowRect(window).width);
}

void OnPaint(Handle window) {
    const bool designerOpen = panelState == -1;
    pendingAction = ActionRelayout;
    LayOutBoard();
    if (clientWidth != 0 && clientHeight != 0) {
        PaintMainWindow();
        UpdateWindow(window);
        if (designerOpen) ShowBoardDesigner(0);
    }
    inputLockUntil = 0;
}

// A mouse message handed on as an action code at the message's position.
void PointerEvent(LParam lParam, int code) {
    const auto position = static_cast<std::uintptr_t>(lParam);
    mouseX = static_cast<word>(LoWord(position));
    mouseY = static_cast<word>(HiWord(position));
    pendingAction = static_cast<word>(code);
}

void OnSysCommand(Handle window, unsigned command) {
    if (command == SC_MAXIMIZE) {
        windowMode = 1;
    } else if (command == SC_RESTORE) {
        if (clientWidth > 0 || windowMode > 1) windowMode = static_cast<word>(16 * unit + 120);
    } else if (command == SC_CLOSE) {
        QuitProgram(window);
    }
}

void OnCommand(Handle window, int id) {
    if (id == cmd::FullScreen) {
        ToggleFullScreen(window);
        return;
    }
    if (RunGameCommand(id)) return;
    RunSettingsCommand(id);
}

}  // namespace

int UnitForClientSize(int w, int h) {
    int u = INTI(static_cast<ext>(w - 220) / 14);
    if (u < 33) u = INTI(static_cast<ext>(w) / 20);
    const int byHeight = INTI(static_cast<ext>(h - 92) / 11);
    if (byHeight < u) u = byHeight;
    if (u > 93) u = 93;
    if (u < kMinimumUnit) u = kMinimumUnit;
    return u;
}

void ToggleFullScreen(Handle window) {
    if (windowMode == 2) {
        // Borderless now (from F11 or from the settings): this press leaves it.
        windowMode = static_cast<word>(16 * unit + 120);
        fullScreenOn = 1;
        if (savedWindowX < 1) {
            savedWindowX = 10;
            savedWindowY = 10;
            savedWindowWidth = clientWidth - 80;
            savedWindowHeight = clientHeight - 80;
        }
    }
    fullScreenOn ^= 1;
    if (fullScreenOn == 1) {
        const WindowRect r = GetWindowRect(window);
        savedWindowX = r.x;
        savedWindowY = r.y;
        savedWindowWidth = r.width;
        savedWindowHeight = r.height;
        SetBorderless(window, true);
        int width = 0;
        int height = 0;
        GetDesktopSize(width, height);
        MoveWindow(window, 0, 0, width, height);
        windowMode = 2;
    } else {
        SetBorderless(window, false);
        // A window started maximised leaves that state too.
        ShowWindow(window, SW_SHOWNORMAL);
        MoveWindow(window, savedWindowX, savedWindowY, savedWindowWidth, savedWindowHeight);
    }
}

void QuitProgram(Handle window) {
    pendingAction = ActionQuit;
    shellCalls.handleGameEvent();
    // Files are opened and closed by the routine that uses them: none is open
    // here.
    if (pendingAction == ActionQuit) DestroyWindow(window);
}

void LayOutBoard() {
    // Never while minimised: a client width of 0 would make the layout start
    // the program over with an empty board.
    if (clientWidth == 0 || clientHeight == 0) {
        pendingAction = 0;
        return;
    }
    BuildBoardImage();
}

void SetGermanButtonCaptions(Handle window) {
    if (language <= 0) return;
    SetDlgItemText(window, cmd::ButtonUndo, "&zur\u00fcck");
    SetDlgItemText(window, cmd::ButtonDouble, "&doppel");
    SetDlgItemText(window, cmd::ButtonClear, "&Leer");
}

void CheckMenu(int id, bool checked) { CheckMenuItem(mainMenu, id, checked ? MF_CHECKED : MF_UNCHECKED); }

std::intptr_t MAINWNDPROC(Handle window, unsigned message, WParam wParam, LParam lParam) {
    const auto lp = static_cast<std::uintptr_t>(lParam);
    if (message == WM_INITDIALOG) {
        // Nothing to do.
    } else if (message == WM_ACTIVATE) {
        OnActivate(window, wParam);
    } else if (message == WM_DESTROY) {
        OnDestroy(window);
    } else if (message == WM_SIZE) {
        OnSize(window, LoWord(lp), HiWord(lp));
    } else if (message == WM_TIMER) {
        TimerTick();
    } else if (message == WM_PAINT) {
        OnPaint(window);
    } else if (message == WM_MOUSEMOVE) {
        if (figureState > 0) {
            PointerEvent(lParam, ActionPointerMove);
            AnimatePointerFigure();
        }
    } else if (message == WM_LBUTTONDOWN) {
        PointerEvent(lParam, ActionPointerLeft);
        shellCalls.handleGameEvent();
    } else if (message == WM_LBUTTONUP) {
        if (panelState > 1) {
            PointerEvent(lParam, ActionPointerLeft);
            shellCalls.handleGameEvent();
        }
    } else if (message == WM_MBUTTONDOWN) {
        PointerEvent(lParam, ActionPointerMiddle);
        shellCalls.handleGameEvent();
    } else if (message == WM_MBUTTONUP) {
        if (panelState > 1) {
            PointerEvent(lParam, ActionPointerMiddle);
            shellCalls.handleGameEvent();
        }
    } else if (message == WM_RBUTTONDOWN) {
        PointerEvent(lParam, ActionPointerRight);
        shellCalls.handleGameEvent();
    } else if (message == WM_RBUTTONUP) {
        if (panelState > 1) {
            PointerEvent(lParam, ActionPointerRight);
            shellCalls.handleGameEvent();
        }
    } else if (message == WM_COMMAND) {
        OnCommand(window, LoWord(wParam));
    } else if (message == WM_SYSCOMMAND) {
        OnSysCommand(window, static_cast<unsigned>(wParam) & 0xFFF0u);
    }
    return 0;
}

}  // namespace corvell
