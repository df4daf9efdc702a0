// The whole program on the offscreen platform, driven as a person drives it:
// menu items triggered, keys pressed and clicks on the window, with the real
// dispatcher, new-game routine and start screen behind the window.
#pragma once

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt_internal.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {

class RealProgramTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        shellCalls = ShellCalls{};  // the real dispatcher, new-game routine and start screen
    }

    // Triggers the menu item with this text, as a click in the menu does.
    void Menu(const QString& text) {
        QWidget* top = platform::WindowWidget(mainWindow);
        ASSERT_NE(top, nullptr);
        for (QAction* a : top->findChildren<QAction*>()) {
            if (a->text() == text) {
                a->trigger();
                ProcessPendingMessages();
                return;
            }
        }
        FAIL() << "no menu item " << text.toStdString();
    }

    void Key(Qt::Key key) {
        QWidget* top = platform::WindowWidget(mainWindow);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(top, &press);
        ProcessPendingMessages();
    }

    // A left click at a client position.
    void Click(int x, int y) {
        QWidget* client = platform::ClientWidget(mainWindow);
        ASSERT_NE(client, nullptr);
        const QPointF p(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, p, client->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(client, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, client->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(client, &release);
        ProcessPendingMessages();
    }
};

}  // namespace corvell::testing::mainwindow
