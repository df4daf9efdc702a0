// Every text of the program's windows made from tables (the main window's
// buttons, the rollout dialog, the tournament dialog) fits its control as the
// table places it, with the longest texts the program puts there. Pictures of
// the windows are written to the "artefacts" folder beside the test program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTimer>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt_internal.h"
#include "platform/window.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "tests/support/ui/control_fit.h"

namespace corvell {
namespace {

using testing::Misfits;
using testing::SaveArtefact;

// The texts a window's procedure puts into its controls, the longest ones.
std::vector<std::pair<int, std::string>> fillTexts;

std::intptr_t FillProc(Handle window, unsigned message, WParam, LParam) {
    if (message == WM_INITDIALOG) {
        for (const auto& [id, text] : fillTexts) SetDlgItemText(window, id, text);
    }
    return 0;
}

struct Case {
    const char* name;
    WindowSpec spec;
    std::vector<std::pair<int, std::string>> texts;
};

std::vector<Case> Cases() {
    return {
        {"main-window", MainWindowSpec(), {}},
        {"main-window-german",
         MainWindowSpec(),
         {{cmd::ButtonUndo, "&zur\u00fcck"}, {cmd::ButtonDouble, "&doppel"}, {cmd::ButtonClear, "&Leer"}}},
        {"rollout-dialog", RolloutDialogSpec(), {{kRolloutDialogGames, "9999"}}},
        {"tournament-dialog",
         MatchDialogSpec(),
         {{kMatchDialogLength, "25"},
          {kMatchDialogName1, "Corvell"},
          {kMatchDialogScore1, "12"},
          {kMatchDialogScore2, "0"}}},
    };
}

TEST(DialogFit, EveryTextFitsItsControlAsTheTablePlacesIt) {
    for (const Case& c : Cases()) {
        fillTexts = c.texts;
        std::vector<std::string> misfits;
        const bool mainWindow = std::string(c.name).rfind("main-window", 0) == 0;
        if (mainWindow) {
            const Handle window = CreateMainWindow(c.spec, &FillProc);
            QWidget* top = platform::WindowWidget(window);
            top->show();
            ProcessPendingMessages();
            misfits = Misfits(top);
            SaveArtefact(top, c.name);
            DestroyWindow(window);
        } else {
            QTimer::singleShot(50, [&] {
                QWidget* top = QApplication::activeModalWidget();
                ASSERT_NE(top, nullptr);
                misfits = Misfits(top);
                SaveArtefact(top, c.name);
                qobject_cast<QDialog*>(top)->done(0);
            });
            DialogBox(0, c.spec, &FillProc);
        }
        ProcessPendingMessages();
        for (const std::string& m : misfits) ADD_FAILURE() << c.name << ": " << m;
    }
    fillTexts.clear();
}

// The font the dialog units stand for: 8 points at 96 dots per inch, about 11
// pixels high and 6 wide on average over the letters.
TEST(DialogFit, DialogFontHasTheMetricsOfTheDialogUnits) {
    const QFontMetrics fm(platform::DialogFont());
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const double average = fm.horizontalAdvance(letters) / 52.0;
    EXPECT_NEAR(average, 6.0, 0.5);
    EXPECT_LE(fm.height(), 13);
    EXPECT_GE(fm.ascent(), 9);
}

}  // namespace
}  // namespace corvell
