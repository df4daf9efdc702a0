// The program's entry: the application object, then the window shell's
// start-up and message loop. No command-line argument and no environment
// variable is read.
#include <QApplication>

#include "platform/window.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return corvell::WinMain(1, 0, "", corvell::SW_SHOWNORMAL);
}
