// The main window procedure: the unit for a client size, the mouse routing,
// full screen, repaints, activation and quitting.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "game/actions.h"
#include "platform/qt_internal.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/painting.h"

namespace corvell::testing::mainwindow {
namespace {

struct UnitCase {
    int w, h, unit;
};

// Each case is checked on its own, and the size streamed after the check names the case that
// fails. The pair 681 and 682 shows that the unit can fall by one as the width grows by one, where
// the two width rules meet.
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

// Ids of a pop-up in order, 0 for a separator and -1 before a sub-pop-up.
std::vector<int> PopupIds(const std::vector<MenuItemSpec>& items) {
    // Flattens depth-first. An item with sub-items counts as a sub-pop-up: its own id is dropped,
    // and it gives -1 followed by its children's ids with no end marker. For example {A, Sub{B,
    // C}, D} gives {A, -1, B, C, D}.
    std::vector<int> ids;
    for (const MenuItemSpec& item : items) {
        if (!item.items.empty()) {
            ids.push_back(-1);
            for (int id : PopupIds(item.items)) ids.push_back(id);
        } else {
            ids.push_back(item.id);
        }
    }
    return ids;
}

// The text of an item of either menu table, "" when there is none.
std::string ItemText(const std::vector<MenuItemSpec>& items, int id) {
    // Searches depth-first. An item with sub-items never matches itself, but its children are
    // searched.
    for (const MenuItemSpec& item : items) {
        if (item.items.empty() && item.id == id) return item.text;
        const std::string inner = ItemText(item.items, id);
        // An empty text found deeper counts as not found, and the search goes on with the next
        // item.
        if (!inner.empty()) return inner;
    }
    return "";
}

TEST(MainWindowTables, BothMenusHaveTheSameItemsInTheSameOrder) {
    // The settings pop-up is built in three runs: a leading run, the 19 consecutive ids 5510 to
    // 5528 appended by the loop, and a tail.
    std::vector<int> settings = {5500, 5501, 0, 5502, 5503, 0, -1, 5504, 5505, 5506, 0, -1, 5507, 0, 5508, 0};
    for (int id = 5510; id <= 5528; ++id) settings.push_back(id);
    for (int id : {-1, 5550, 5551, 5552, 5553, 0, -1, 5554, 5555, 5556, 5557, 0, -1, 5558, 5559, 0, 5560}) {
        settings.push_back(id);
    }
    // One list per top-level pop-up, in menu order. Both languages must give exactly these lists,
    // so the two tables match item for item.
    const std::vector<std::vector<int>> expected = {
        {5000, 5001, 5002, 0, 5003, 0, 5004, 5005, 0, 5006, 5007, 0, 5008, 5009, 0, 5010, 0, 5011},
        {5100, 0, 5101, 5102, 5103, 5104, 5105},
        {5300, 5301, 5302},
        {5400, 5401, 0, 5402},
        settings,
        {5600, 5601, 0, 5602},
    };
    // Indexed by the bool german: row 0 holds the English titles and row 1 the German ones.
    const std::vector<std::vector<std::string>> titles = {
        {"&Game", "&Action", "&Edit", "&View", "&Settings", "&Info"},
        {"&Spiel", "&Aktion", "&Edit", "Ansich&t", "&Optionen", "&Info"},
    };
    for (bool german : {false, true}) {
        const std::vector<MenuPopupSpec> menu = MenuTable(german);
        // ASSERT ends the test on a size mismatch, before expected or titles could be indexed past
        // their end.
        ASSERT_EQ(menu.size(), expected.size());
        for (std::size_t i = 0; i < menu.size(); ++i) {
            EXPECT_EQ(menu[i].title, titles[german][i]);
            EXPECT_EQ(PopupIds(menu[i].items), expected[i]) << menu[i].title;
        }
    }
}

TEST(MainWindowTables, ItemTextsOfBothLanguages) {
    struct TextCase {
        int id;
        const char* english;
        const char* german;
    };
    // Covers percentage items with a leading space and items whose text is the same in both
    // languages.
    const TextCase cases[] = {
        {5000, "&Start game", "&Spiel starten"},
        {5002, "Resign game", "Spiel auf&geben"},
        {5003, "Start &Tournament...", "&Match starten"},
        {5006, "Replay log file", "Match laden (nachspielen)"},
        {5011, "E&xit", "Beenden E&xit"},
        {5100, "&Undo last move", "&Zug zur\u00fcck"},
        {5103, "&Finish game", "&Zuende spielen"},
        {5300, "&Set up Board", "Spiel &Aufstellen"},
        {5401, "&Dicebox", "&W\u00fcrfelbox"},
        {5500, "Change direction", "Zugrichtung \u00e4ndern"},
        {5502, "Cube used", "Dopplerw\u00fcrfel"},
        {5505, " 80%", " 80%"},
        {5507, "3D Style", "3D Stil"},
        {5510, "Random 1-17", "Zufall 1-17"},
        {5527, "Board 17", "Board 17"},
        {5528, "Random all", "Mischmasch"},
        {5552, "tessaron", "tessaron"},
        {5553, "Mediterranean", "Mediterran"},
        {5555, "Moderate", "Moderat"},
        {5560, "Reset to default", "Standardwerte"},
        {5601, "&About", "&Corvell"},
    };
    const auto english = MenuTable(false);
    const auto german = MenuTable(true);
    for (const TextCase& c : cases) {
        std::string e;
        std::string g;
        // The id is looked up in every pop-up and the results are joined. An id found in two
        // pop-ups gives doubled text, and a missing id gives "", so either case fails.
        for (const MenuPopupSpec& popup : english) e += ItemText(popup.items, c.id);
        for (const MenuPopupSpec& popup : german) g += ItemText(popup.items, c.id);
        EXPECT_EQ(e, c.english) << c.id;
        EXPECT_EQ(g, c.german) << c.id;
    }
}

TEST(MainWindowTables, AcceleratorKeys) {
    // The whole vector is compared, so order counts. 'U' and 'Z' both give 102, the id of the
    // "&undo" button below, and 'C' and 'L' both give 105, the "&Clear" button.
    const std::vector<std::pair<int, int>> expected = {
        {VK_F11, 500}, {VK_RETURN, 513}, {'2', 514}, {'S', 101}, {'U', 102}, {'D', 103},
        {'E', 104},    {'C', 105},       {'O', 106}, {'Q', 110}, {'Z', 102}, {'L', 105},
    };
    std::vector<std::pair<int, int>> table;
    for (const AcceleratorSpec& a : AcceleratorTable()) table.emplace_back(a.key, a.command);
    EXPECT_EQ(table, expected);
}

TEST(MainWindowTables, TheWindowsOwnButtons) {
    const WindowSpec spec = MainWindowSpec();
    // The caption starts with a space, and the match is exact.
    EXPECT_EQ(spec.caption, " Corvell BackGammon");
    struct ButtonCase {
        int id;
        const char* text;
        int x, y, width, height;
    };
    // Listed in control order, because the controls are compared by index.
    const ButtonCase cases[] = {
        {101, "&Start", 2, 4, 30, 15},  {102, "&undo", 50, 4, 30, 15},  {103, "&double", 81, 4, 30, 15},
        {104, "&Edit", 150, 4, 30, 15}, {105, "&Clear", 181, 4, 30, 15}, {106, "Dem&o", 212, 4, 30, 15},
        {500, "F11", 396, 3, 20, 17},   {110, "&Quit", 418, 3, 20, 17},
    };
    // The icon is one control more than the cases. It is the last control and is checked only by
    // its id.
    ASSERT_EQ(spec.controls.size(), std::size(cases) + 1);  // and the icon
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ControlSpec& c = spec.controls[i];
        EXPECT_EQ(c.id, cases[i].id);
        EXPECT_EQ(c.text, cases[i].text);
        EXPECT_EQ(c.x, cases[i].x) << c.text;
        EXPECT_EQ(c.y, cases[i].y) << c.text;
        EXPECT_EQ(c.width, cases[i].width) << c.text;
        EXPECT_EQ(c.height, cases[i].height) << c.text;
    }
    EXPECT_EQ(spec.controls.back().id, 150);
}

class MainWindowProcTest : public MainWindowTest {};

TEST_F(MainWindowProcTest, SizeMessageSetsTheUnitAndTheWidthButMinimisingKeepsTheUnit) {
    Start();
    // Preset to a value unlike the outer width, so the check sees the size message overwrite it.
    windowMode = 700;
    Send(WM_SIZE, 0, MakeLParam(1000, 700));
    EXPECT_EQ(clientWidth, 1000);
    EXPECT_EQ(clientHeight, 700);
    // 1000 x 700 gives 55, the same as in the unit table.
    EXPECT_EQ(unit, 55);
    // Compared with the window rectangle, because the mode takes the outer width and not the
    // client width.
    EXPECT_EQ(windowMode, GetWindowRect(mainWindow).width);

    // A 0 x 0 size stands for minimising: the client size is stored as 0, but the unit keeps its
    // last value.
    Send(WM_SIZE, 0, MakeLParam(0, 0));
    EXPECT_EQ(clientWidth, 0);
    EXPECT_EQ(clientHeight, 0);
    EXPECT_EQ(unit, 55);

    // Maximised (or borderless) the width is not taken over.
    windowMode = 1;
    // 1600 x 1000 gives 82. With mode 1 the mode stays 1 instead of taking the width.
    Send(WM_SIZE, 0, MakeLParam(1600, 1000));
    EXPECT_EQ(unit, 82);
    EXPECT_EQ(windowMode, 1);
}

TEST_F(MainWindowProcTest, NoLayoutWhileMinimised) {
    Start();
    // A position the checks can recognise: after the minimise, neither the paint nor the direction
    // command may change it.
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
    // Any non-zero lock will do. The paint must reset it to 0 and leave no pending action.
    inputLockUntil = 123456;
    Send(WM_PAINT, 0, 0);
    EXPECT_EQ(inputLockUntil, 0u);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(board[1], 2);
}

// A command's paint of the whole window satisfies a paint request that is still
// waiting (after a resize, a restore or the first show): no second layout and
// paint follow it, so the input lock it leaves stands. A request made after it
// still brings its paint.
TEST_F(MainWindowProcTest, TheWindowPaintSatisfiesAPendingPaintRequest) {
    Start();
    // Queues a paint request, which the direct paint on the next line is expected to satisfy.
    InvalidateWindow(mainWindow);
    PaintMainWindow();
    // Set after the direct paint, so only a second layout and paint would reset them.
    inputLockUntil = 99;
    pendingAction = 7;
    // The queued request was already satisfied, so dispatching the queue must leave both values as
    // they are.
    ProcessPendingMessages();
    EXPECT_EQ(inputLockUntil, 99u);
    EXPECT_EQ(pendingAction, 7);

    // A request made after the direct paint is still open, and its paint clears both values.
    InvalidateWindow(mainWindow);
    ProcessPendingMessages();
    EXPECT_EQ(inputLockUntil, 0u);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(MainWindowProcTest, MouseButtonsReachTheDispatcherReleasesOnlyWithAPanelAbove1) {
    Start();
    struct Case {
        unsigned message;
        int panel;
        int code;  // 0: the dispatcher is not called
    };
    // Presses always reach the dispatcher. Releases reach it only with a panel above 1: panels 10,
    // 11 and 100 pass, 0 and 1 do not.
    const Case cases[] = {
        {WM_LBUTTONDOWN, 0, ActionPointerLeft},  {WM_MBUTTONDOWN, 0, ActionPointerMiddle},
        {WM_RBUTTONDOWN, 0, ActionPointerRight}, {WM_LBUTTONDOWN, 1, ActionPointerLeft},
        {WM_LBUTTONUP, 0, 0},                    {WM_MBUTTONUP, 0, 0},
        {WM_RBUTTONUP, 0, 0},                    {WM_LBUTTONUP, 1, 0},
        {WM_LBUTTONUP, 11, ActionPointerLeft},   {WM_MBUTTONUP, 11, ActionPointerMiddle},
        {WM_RBUTTONUP, 100, ActionPointerRight}, {WM_RBUTTONUP, 10, ActionPointerRight},
    };
    // Bumped for each case, so a mouse position stored by an earlier case cannot pass a later one.
    int x = 100;
    for (const Case& c : cases) {
        callLog().codes.clear();
        panelState = static_cast<word>(c.panel);
        // Reset so that a message which is not routed leaves 0 behind.
        mouseX = mouseY = 0;
        ++x;
        Send(c.message, 0, MakeLParam(x, 200));
        if (c.code == 0) {
            EXPECT_TRUE(callLog().codes.empty()) << c.message << " " << c.panel;
            // The position is stored only when the dispatcher is called.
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
    // With figure state 0, a move is ignored entirely: coordinates and pending action stay as they
    // are.
    figureState = 0;
    mouseX = 5;
    mouseY = 6;
    pendingAction = 0;
    Send(WM_MOUSEMOVE, 0, MakeLParam(300, 301));
    EXPECT_EQ(mouseX, 5);
    EXPECT_EQ(mouseY, 6);
    EXPECT_EQ(pendingAction, 0);

    // A figure that has not blinked twice yet only counts the movement.
    figureState = 2;
    loopIndex = 0;
    Send(WM_MOUSEMOVE, 0, MakeLParam(300, 301));
    EXPECT_EQ(mouseX, 300);
    EXPECT_EQ(mouseY, 301);
    // The move is stored as the pending action and the figure state rises from 2 to 3, but the
    // dispatcher is not called.
    EXPECT_EQ(pendingAction, ActionPointerMove);
    EXPECT_EQ(figureState, 3);
    EXPECT_TRUE(callLog().codes.empty());
}

TEST_F(MainWindowProcTest, F11TwiceRestoresTheWindow) {
    Start();
    // Kept to compare with the window once full screen is left again.
    const WindowRect before = GetWindowRect(mainWindow);
    int dw = 0, dh = 0;
    GetDesktopSize(dw, dh);

    // The key, through the accelerator table.
    QWidget* top = platform::WindowWidget(mainWindow);
    // A real key event on the top-level widget, so the F11 goes through the accelerator table and
    // not through a direct command.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(top, &press);
    ProcessPendingMessages();
    EXPECT_EQ(fullScreenOn, 1);
    // Full screen sets mode 2 and turns the window frameless, covering the whole desktop.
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
    // After the restore, the mode takes the outer width again, as a normal size message does.
    EXPECT_EQ(windowMode, before.width);
}

TEST_F(MainWindowProcTest, SystemCommandsSetTheWindowMode) {
    Start();
    Send(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_EQ(windowMode, 1);
    // Set directly so that the restored mode is known: 16 × 40 + 120 = 760.
    unit = 40;
    Send(WM_SYSCOMMAND, SC_RESTORE | 0x2, 0);  // the low bits are masked off
    EXPECT_EQ(windowMode, 16 * 40 + 120);
}

TEST_F(MainWindowProcTest, DeactivationStopsTheDemoAndTheFigureActivationSetsGermanCaptions) {
    Start();
    // Deactivation must zero both the demo ticks and the figure state.
    demoTicks = 4;
    figureState = 2;
    Send(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(demoTicks, 0);
    EXPECT_EQ(figureState, 0);

    // With language 0, activation leaves the English captions.
    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonUndo), "&undo");
    language = 1;
    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonUndo), "&zur\u00fcck");
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonDouble), "&doppel");
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonClear), "&Leer");
    // "&Start" reads the same in both languages.
    EXPECT_EQ(GetDlgItemText(mainWindow, cmd::ButtonStart), "&Start");
}

TEST_F(MainWindowProcTest, CloseDestroysTheWindowUnlessTheDispatcherTurnedTheQuitIntoSomethingElse) {
    Start();
    // The hook runs when the dispatcher is called. Clearing the pending action there stands for a
    // dispatcher that turns the quit into nothing, so the window must survive.
    callLog().onEvent = [] { pendingAction = ActionNone; };
    Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(callLog().codes.size(), 1u);
    EXPECT_EQ(callLog().codes[0], ActionQuit);
    EXPECT_TRUE(IsWindow(mainWindow));

    callLog().onEvent = nullptr;
    // Copied before the quit, so the check uses the handle the window had.
    const Handle window = mainWindow;
    Command(cmd::ButtonQuit);
    EXPECT_FALSE(IsWindow(window));
    // The buffers are freed with the window.
    EXPECT_EQ(boardBufferDc, 0);
    EXPECT_EQ(tileBufferDc, 0);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
