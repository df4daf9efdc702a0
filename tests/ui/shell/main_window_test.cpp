// The main window procedure: the unit for a client size, the mouse routing,
// full screen, repaints, activation and quitting.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "game/actions.h"
#include "platform/qt_internal.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

struct UnitCase {
    int w, h, unit;
};

TEST(MainWindowUnit, UnitForClientSize) {
    const UnitCase cases[] = {
        {641, 468, 32},    // the width rule gives 30, below 33: w / 20
        {1000, 700, 55},   {1600, 1000, 82},  {2400, 1400, 93},  // at most 93
        {640, 2000, 32},   {681, 2000, 34},   {682, 2000, 33},   // the switch between the width rules
        {900, 3000, 48},   // a very tall window: the width decides
        {3000, 500, 37},   // a very wide window: the height decides
        {800, 150, kMinimumUnit}, {800, 103, kMinimumUnit}, {800, 60, kMinimumUnit},  // too low: the minimum
        {60, 800, kMinimumUnit},
    };
    for (const UnitCase& c : cases) EXPECT_EQ(UnitForClientSize(c.w, c.h), c.unit) << c.w << " x " << c.h;
}

class MainWindowProcTest : public MainWindowTest {};

TEST_F(MainWindowProcTest, SizeMessageSetsTheUnitAndTheWidthButMinimisingKeepsTheUnit) {
    Start();
    windowMode = 700;
    Send(WM_SIZE, 0, MakeLParam(1000, 700));
    EXPECT_EQ(clientWidth, 1000);
    EXPECT_EQ(clientHeight, 700);
    EXPECT_EQ(unit, 55);
    EXPECT_EQ(windowMode, GetWindowRect(mainWindow).width);

    Send(WM_SIZE, 0, MakeLParam(0, 0));
    EXPECT_EQ(clientWidth, 0);
    EXPECT_EQ(clientHeight, 0);
    EXPECT_EQ(unit, 55);

    // Maximised (or borderless) the width is not taken over.
    windowMode = 1;
    Send(WM_SIZE, 0, MakeLParam(1600, 1000));
    EXPECT_EQ(unit, 82);
    EXPECT_EQ(windowMode, 1);
}

TEST_F(MainWindowProcTest, NoLayoutWhileMinimised) {
    Start();
    board[1] = 2;
    board[24] = -2;
    whiteOff = blackOff = 13;
    Send(WM_SIZE, 0, MakeLParam(0, 0));
    Send(WM_PAINT, 0, 0);
    Command(cmd::ChangeDirection);
    EXPECT_EQ(clientWidth, 0);
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(board[24], -2);
    EXPECT_EQ(whiteOff, 13);
}

TEST_F(MainWindowProcTest, PaintLaysOutAgainAndClearsTheInputLock) {
    Start();
    board[1] = 2;
    inputLockUntil = 123456;
    Send(WM_PAINT, 0, 0);
    EXPECT_EQ(inputLockUntil, 0u);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(board[1], 2);
}

TEST_F(MainWindowProcTest, MouseButtonsReachTheDispatcherReleasesOnlyWithAPanelAbove1) {
    Start();
    struct Case {
        unsigned message;
        int panel;
        int code;  // 0: the dispatcher is not called
    };
    const Case cases[] = {
        {WM_LBUTTONDOWN, 0, ActionPointerLeft},  {WM_MBUTTONDOWN, 0, ActionPointerMiddle},
        {WM_RBUTTONDOWN, 0, ActionPointerRight}, {WM_LBUTTONDOWN, 1, ActionPointerLeft},
        {WM_LBUTTONUP, 0, 0},                    {WM_MBUTTONUP, 0, 0},
        {WM_RBUTTONUP, 0, 0},                    {WM_LBUTTONUP, 1, 0},
        {WM_LBUTTONUP, 11, ActionPointerLeft},   {WM_MBUTTONUP, 11, ActionPointerMiddle},
        {WM_RBUTTONUP, 100, ActionPointerRight}, {WM_RBUTTONUP, 10, ActionPointerRight},
    };
    int x = 100;
    for (const Case& c : cases) {
        callLog().codes.clear();
        panelState = static_cast<word>(c.panel);
        mouseX = mouseY = 0;
        ++x;
        Send(c.message, 0, MakeLParam(x, 200));
        if (c.code == 0) {
            EXPECT_TRUE(callLog().codes.empty()) << c.message << " " << c.panel;
            EXPECT_EQ(mouseX, 0);
        } else {
            ASSERT_EQ(callLog().codes.size(), 1u) << c.message << " " << c.panel;
            EXPECT_EQ(callLog().codes[0], c.code);
            EXPECT_EQ(mouseX, x);
            EXPECT_EQ(mouseY, 200);
        }
    }
}

TEST_F(MainWindowProcTest, MouseMoveOnlyWithTheFigureShown) {
    Start();
    figureState = 0;
    mouseX = 5;
    mouseY = 6;
    pendingAction = 0;
    Send(WM_MOUSEMOVE, 0, MakeLParam(300, 301));
    EXPECT_EQ(mouseX, 5);
    EXPECT_EQ(mouseY, 6);
    EXPECT_EQ(pendingAction, 0);

    figureState = 2;
    Send(WM_MOUSEMOVE, 0, MakeLParam(300, 301));
    EXPECT_EQ(mouseX, 300);
    EXPECT_EQ(mouseY, 301);
    EXPECT_EQ(pendingAction, ActionPointerMove);
    EXPECT_TRUE(callLog().codes.empty());
}

TEST_F(MainWindowProcTest, F11TwiceRestoresTheWindow) {
    Start();
    const WindowRect before = GetWindowRect(mainWindow);
    int dw = 0, dh = 0;
    GetDesktopSize(dw, dh);

    // The key, through the accelerator table.
    QWidget* top = platform::WindowWidget(mainWindow);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(top, &press);
    ProcessPendingMessages();
    EXPECT_EQ(fullScreenOn, 1);
    EXPECT_EQ(windowMode, 2);
    EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint);
    const WindowRect full = GetWindowRect(mainWindow);
    EXPECT_EQ(full.x, 0);
    EXPECT_EQ(full.y, 0);
    EXPECT_EQ(full.width, dw);
    EXPECT_EQ(full.height, dh);

    // The "F11" button does the same.
    Command(cmd::FullScreen);
    ProcessPendingMessages();
    EXPECT_EQ(fullScreenOn, 0);
    EXPECT_FALSE(top->windowFlags() & Qt::FramelessWindowHint);
    const WindowRect after = GetWindowRect(mainWindow);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(windowMode, before.width);
}

TEST_F(MainWindowProcTest, SystemCommandsSetTheWindowMode) {
    Start();
    Send(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_EQ(windowMode, 1);
    unit = 40;
    Send(WM_SYSCOMMAND, SC_RESTORE | 0x2, 0);  // the low bits are masked off
    EXPECT_EQ(windowMode, 16 * 40 + 120);
}

TEST_F(MainWindowProcTest, DeactivationStopsTheDemoAndTheFigureActivationSetsGermanCaptions) {
    Start();
    demoTicks = 4;
    figureState = 2;
    Send(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(demoTicks, 0);
    EXPECT_EQ(figureState, 0);

    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonUndo), "&undo");
    language = 1;
    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonUndo), "&zur\u00fcck");
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonDouble), "&doppel");
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonClear), "&Leer");
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonStart), "&Start");
}

TEST_F(MainWindowProcTest, CloseDestroysTheWindowUnlessTheDispatcherTurnedTheQuitIntoSomethingElse) {
    Start();
    callLog().onEvent = [] { pendingAction = ActionNone; };
    Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(callLog().codes.size(), 1u);
    EXPECT_EQ(callLog().codes[0], ActionQuit);
    EXPECT_TRUE(IsWindow(mainWindow));

    callLog().onEvent = nullptr;
    const Handle window = mainWindow;
    Command(cmd::ButtonQuit);
    EXPECT_FALSE(IsWindow(window));
    // The buffers are freed with the window.
    EXPECT_EQ(boardBufferDc, 0);
    EXPECT_EQ(tileBufferDc, 0);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
