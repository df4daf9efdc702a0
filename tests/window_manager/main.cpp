// Test entry for the tests under a real window system: an X server of their
// own, with the openbox window manager when CORVELL_WINDOW_MANAGER is
// "openbox" and without one otherwise, and the application on Qt's xcb
// platform. Without Xvfb (or openbox, when asked for) every test skips.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "tests/window_manager/x_session.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const char* manager = std::getenv("CORVELL_WINDOW_MANAGER");
    auto& session = corvell::testing::x11::Session();
    std::unique_ptr<QApplication> app;
    if (session.Start(manager != nullptr && std::string(manager) == "openbox", 1280, 900)) {
        setenv("DISPLAY", session.Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        app = std::make_unique<QApplication>(argc, argv);
    }
    const int result = RUN_ALL_TESTS();
    app.reset();  // before the server ends
    return result;
}
