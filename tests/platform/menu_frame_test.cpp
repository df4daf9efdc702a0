// Sub-menus of a menu table, and the outer rectangle of a window placed while it
// was hidden or after its frame was switched off and on.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <vector>

#include "platform/api.h"
#include "platform/qt_internal.h"
#include "platform/window.h"

namespace corvell {
namespace {

// Collects the low word of `wParam` of every WM_COMMAND that Proc receives. SetUp empties it
// before each test.
std::vector<int> commands;

std::intptr_t Proc(Handle, unsigned message, WParam wParam, LParam) {
    if (message == WM_COMMAND) commands.push_back(LoWord(wParam));
    return 0;
}

class MenuFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        commands.clear();
        WindowSpec spec;
        spec.caption = "frame";
        spec.width = 300;
        spec.height = 200;
        // Each test gets a 300x200 main window with no controls. TearDown destroys it and then
        // handles pending messages before the next test starts.
        window = CreateMainWindow(spec, &Proc);
    }
    void TearDown() override {
        DestroyWindow(window);
        ProcessPendingMessages();
    }
    Handle window = 0;
};

TEST_F(MenuFrameTest, SubMenuItemsAreCheckedFoundAndSendTheirCommand) {
    // The table holds a plain item, a separator with id 0 and empty text, and a nested "Skill
    // level" sub-menu holding ids 5504 and 5505.
    const Handle menu = CreateMenuFromTable(
        {{"&Settings",
          {MenuItemSpec(5501, "Sound"), MenuItemSpec(0, ""),
           MenuItemSpec("Skill level", {MenuItemSpec(5504, "100%"), MenuItemSpec(5505, " 80%")})}}});
    SetMenu(window, menu);
    // CheckMenuItem answers the item's previous state, so the first check of 5505 answers
    // MF_UNCHECKED. An unknown id such as 5599 answers -1 and changes nothing.
    EXPECT_EQ(CheckMenuItem(menu, 5505, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
    EXPECT_TRUE(IsMenuItemChecked(menu, 5505));
    EXPECT_EQ(CheckMenuItem(menu, 5599, MF_CHECKED), -1);
    EXPECT_EQ(GetMenuItemText(menu, 5504), "100%");
    EXPECT_EQ(GetMenuItemText(menu, 0), "");

    QAction* item = nullptr;
    bool inSubMenu = false;
    // The loop searches every QMenu under the window for the " 80%" action and records whether
    // that action's menu is titled "Skill level". This shows that a nested item lives in its own
    // sub-menu, not in the top menu.
    for (QMenu* m : platform::WindowWidget(window)->findChildren<QMenu*>()) {
        for (QAction* a : m->actions()) {
            if (a->text() == " 80%") {
                item = a;
                inSubMenu = m->title() == "Skill level";
            }
        }
    }
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(inSubMenu);
    EXPECT_TRUE(item->isChecked());
    // A trigger sends exactly one WM_COMMAND, carrying the item's id.
    item->trigger();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], 5505);
    EXPECT_TRUE(item->isChecked());  // the program moves check marks, not the click
}

TEST_F(MenuFrameTest, OuterRectangleAskedForWhileHiddenHoldsOnceShown) {
    // The outer size is asked for while the window is still hidden, before any frame exists. After
    // showing, the frame is counted inside the requested 668x527, and the position stays at (10,
    // 10).
    MoveWindow(window, 10, 10, 668, 527);
    ShowWindow(window, SW_SHOWNORMAL);
    ProcessPendingMessages();
    const WindowRect r = GetWindowRect(window);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 10);
    EXPECT_EQ(r.width, 668);
    EXPECT_EQ(r.height, 527);
}

TEST_F(MenuFrameTest, OuterRectangleAfterTheFrameWasSwitchedOffAndOn) {
    ShowWindow(window, SW_SHOWNORMAL);
    ProcessPendingMessages();
    MoveWindow(window, 20, 30, 500, 400);
    // While the window is borderless, the outer rectangle equals the requested one. Once the frame
    // is back, a move to 500x400 again yields that outer size and not the size of the client area.
    SetBorderless(window, true);
    MoveWindow(window, 0, 0, 800, 600);
    WindowRect r = GetWindowRect(window);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.width, 800);
    SetBorderless(window, false);
    MoveWindow(window, 20, 30, 500, 400);
    ProcessPendingMessages();
    r = GetWindowRect(window);
    EXPECT_EQ(r.x, 20);
    EXPECT_EQ(r.y, 30);
    EXPECT_EQ(r.width, 500);
    EXPECT_EQ(r.height, 400);
}

}  // namespace
}  // namespace corvell
