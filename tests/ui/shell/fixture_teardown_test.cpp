// What the program fixture leaves behind: closing the program's window asks
// the message loop to end, and a test that runs a dialog afterwards in the same
// process must still get a working modal loop.
#include <QTimer>
#include <QWidget>

#include "platform/qt_internal.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

class FixtureTeardownTest : public MainWindowTest {
protected:
    // A dialog that ends itself with 7 from inside its modal loop; 0 when the
    // loop never ran.
    static int DialogThatEndsItself() {
        WindowSpec spec;
        spec.caption = "Loop";
        spec.width = 40;
        spec.height = 20;
        return DialogBox(0, spec, [](Handle d, unsigned message, WParam, LParam) -> std::intptr_t {
            if (message == WM_INITDIALOG) QTimer::singleShot(0, platform::WindowWidget(d), [d] { EndDialog(d, 7); });
            return 0;
        });
    }
};

TEST_F(FixtureTeardownTest, ADialogRunsAfterTheProgramWindowIsClosedAndThePendingQuitConsumed) {
    Start();
    DestroyWindow(mainWindow);
    ProcessPendingMessages();
    // The quit asked for with no loop running ends the next modal loop at once.
    EXPECT_EQ(DialogThatEndsItself(), 0);
    ConsumePendingQuit();
    EXPECT_EQ(DialogThatEndsItself(), 7);
    EXPECT_EQ(DialogThatEndsItself(), 7);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
