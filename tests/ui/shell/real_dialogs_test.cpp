// The program's own dialogs and boxes as a player sees them, in English and in
// German: every text fits its control, and pictures of them are written as test
// artefacts (the "artefacts" folder beside the test program).
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "platform/qt_internal.h"
#include "tests/support/ui/control_fit.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

// Parameter 0 runs the tests in English, any value above 0 in German.
class RealDialogsTest : public MainWindowTest,
                        public ::testing::WithParamInterface<int> {
protected:
    // German runs add "-german", so the two languages' artefacts do not overwrite each other.
    std::string Name(const std::string& what) const { return what + (GetParam() > 0 ? "-german" : ""); }

    // The settings file holds only the language (field 20).
    void StartInLanguage() {
        std::string line;
        // Twenty fields, each " 0 " except field 20, which is " 1 " for German. The line ends with
        // CRLF.
        for (int field = 1; field <= 20; ++field) line += field == 20 ? (GetParam() > 0 ? " 1 " : " 0 ") : " 0 ";
        WriteFile("TESSARON.SET", line + "\r\n");
        Start();
        // Confirms that start-up really took the language from the file.
        ASSERT_EQ(language, GetParam());
    }

    // Runs inspect on the modal dialog once it shows, then closes it.
    static void OnModal(std::function<void(QWidget*)> inspect) {
        // The 50 ms timer fires inside the modal loop of the blocking dialog call that follows it.
        QTimer::singleShot(50, [inspect] {
            QWidget* top = QApplication::activeModalWidget();
            ASSERT_NE(top, nullptr);
            inspect(top);
            // done(0) ends the modal loop, so the blocking call returns. A top widget that is not
            // a QDialog is not closed here.
            if (auto* d = qobject_cast<QDialog*>(top)) d->done(0);
        });
    }
};

TEST_P(RealDialogsTest, RolloutDialogWithItsCountsFitsItsControls) {
    StartInLanguage();
    board[1] = 2;
    board[24] = -2;
    std::vector<std::string> misfits;
    std::string games;
    OnModal([&](QWidget* top) {
        // The counts are set while the dialog is open, and the paint message makes it show them.
        rolloutTrials = 9999;
        rolloutTrialsDone = 1742;
        rolloutWins = 901;
        rolloutGammonWins = 120;
        rolloutGammonLosses = 98;
        SendMessage(rolloutDialog, WM_PAINT, 0, 0);
        ProcessPendingMessages();
        // Read while the dialog still exists, because its controls are gone after done.
        games = GetDlgItemText(rolloutDialog, kRolloutDialogGames);
        misfits = Misfits(top);
        SaveArtefact(top, Name("rollout-dialog"));
        rolloutTrials = rolloutTrialsDone = 0;
        rolloutFromDialog = 0;
    });
    // Blocks until the timer's callback closes the dialog.
    DialogBox(mainWindow, RolloutDialogSpec(), &ROLLOUTDLGWNDPROC);
    // The games field shows the trials done, 1742, and not the trials planned.
    EXPECT_EQ(games, "1742");
    // Misfits are reported after the dialog has closed, one failure each.
    for (const std::string& m : misfits) ADD_FAILURE() << m;
}

TEST_P(RealDialogsTest, TournamentDialogFitsItsControls) {
    StartInLanguage();
    std::vector<std::string> misfits;
    OnModal([&](QWidget* top) {
        misfits = Misfits(top);
        SaveArtefact(top, Name("tournament-dialog"));
    });
    DialogBox(mainWindow, MatchDialogSpec(), &MATCHDLGWNDPROC);
    for (const std::string& m : misfits) ADD_FAILURE() << m;
}

TEST_P(RealDialogsTest, MainWindowAndAYesNoBoxInTheProgramsLanguage) {
    StartInLanguage();
    QWidget* top = platform::WindowWidget(mainWindow);
    SendMessage(mainWindow, WM_ACTIVATE, WA_ACTIVE, 0);  // the German captions
    // Invalidating, updating and processing the queue makes the checked and saved picture match
    // the new captions.
    InvalidateWindow(mainWindow);
    UpdateWindow(mainWindow);
    ProcessPendingMessages();
    for (const std::string& m : Misfits(top)) ADD_FAILURE() << m;
    SaveArtefact(top, Name("main-window"));

    std::vector<QString> buttons;
    script().active = false;  // the real box
    // Runs inside MessageBox's modal loop, reads the box's buttons, then clicks No.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) buttons.push_back(b->text());
        // Sorted so that the check does not depend on the style's button order. The expected lists
        // are in alphabetical order.
        std::sort(buttons.begin(), buttons.end());
        SaveArtefact(box, Name("yes-no-box"));
        box->button(QMessageBox::No)->click();
    });
    const std::string question = GetParam() > 0 ? "Wollen Sie diese Partie aufgeben ?"
                                                 : "Do you want to resign this game,\r\nand lose \"single\" 1 score(s) ?";
    EXPECT_EQ(MessageBox(mainWindow, question, "Corvell", MB_YESNO | MB_ICONQUESTION), IDNO);
    // Turns the scripted boxes back on for the rest of the fixture.
    script().active = true;
    if (GetParam() > 0) {
        EXPECT_EQ(buttons, (std::vector<QString>{"&Ja", "&Nein"}));
    } else {
        EXPECT_EQ(buttons, (std::vector<QString>{"&No", "&Yes"}));
    }
}

// Names the two instances "English" and "German" instead of by their parameter index.
INSTANTIATE_TEST_SUITE_P(Languages, RealDialogsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param > 0 ? std::string("German") : std::string("English");
                         });

}  // namespace
}  // namespace corvell::testing::mainwindow
