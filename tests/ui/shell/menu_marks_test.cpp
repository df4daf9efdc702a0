// The menus as a new player sees them: a command shows no check box; only the
// items the program has checked show a mark, and a mark that is taken away
// leaves a plain item again.
#include <QAction>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include "platform/qt_internal.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

// QMenu's own description of an item, which is what the style draws.
class MenuProbe : public QMenu {
public:
    using QMenu::initStyleOption;
};

struct ItemLook {
    QString text;
    bool hasIndicator = false;
    bool checked = false;
};

// Every command item of the window's menus with the mark the style would draw.
std::vector<ItemLook> MenuItems(Handle window) {
    std::vector<ItemLook> items;
    MenuProbe probe;
    for (QMenu* menu : platform::WindowWidget(window)->findChildren<QMenu*>()) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || a->menu() != nullptr) continue;
            QStyleOptionMenuItem option;
            probe.initStyleOption(&option, a);
            items.push_back({a->text(), option.checkType != QStyleOptionMenuItem::NotCheckable, option.checked});
        }
    }
    return items;
}

class MenuMarksTest : public MainWindowTest {};

TEST_F(MenuMarksTest, OnlyItemsTheProgramCheckedShowAMark) {
    Start();
    const std::vector<ItemLook> items = MenuItems(mainWindow);
    ASSERT_GT(items.size(), 60u);
    int marked = 0;
    for (const ItemLook& item : items) {
        EXPECT_EQ(item.hasIndicator, item.checked) << item.text.toStdString();
        if (item.checked) ++marked;
    }
    // English, computer opponent, 100%, 3D style, Random 1-17, Gradient 1,
    // sound, cube, Jacoby rule and Fast.
    EXPECT_EQ(marked, 10);
    for (const ItemLook& item : items) {
        if (item.text == "&Undo last move" || item.text == "&Tip" || item.text == "Save current position") {
            EXPECT_FALSE(item.hasIndicator) << item.text.toStdString();
        }
    }
}

TEST_F(MenuMarksTest, AMarkTakenAwayLeavesAPlainItem) {
    Start();
    auto look = [&](const QString& text) {
        for (const ItemLook& item : MenuItems(mainWindow)) {
            if (item.text == text) return item;
        }
        ADD_FAILURE() << text.toStdString();
        return ItemLook{};
    };
    EXPECT_FALSE(look("Human Opponent").hasIndicator);
    Command(cmd::HumanOpponent);
    EXPECT_TRUE(look("Human Opponent").hasIndicator);
    EXPECT_TRUE(look("Human Opponent").checked);
    EXPECT_FALSE(look("Computer Opponent").hasIndicator);
    // A click on a plain item does not give it a mark of its own.
    for (QAction* a : platform::WindowWidget(mainWindow)->findChildren<QAction*>()) {
        if (a->text() == "&Tip") a->trigger();
    }
    EXPECT_FALSE(look("&Tip").hasIndicator);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
