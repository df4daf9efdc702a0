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

namespace corvell {
namespace {

// The texts a window's procedure puts into its controls, the longest ones.
std::vector<std::pair<int, std::string>> fillTexts;

std::intptr_t FillProc(Handle window, unsigned message, WParam, LParam) {
    if (message == WM_INITDIALOG) {
        for (const auto& [id, text] : fillTexts) SetDlgItemText(window, id, text);
    }
    return 0;
}

std::filesystem::path ArtefactDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    auto dir = (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "artefacts";
    std::filesystem::create_directories(dir, ec);
    return dir;
}

QString Plain(QString text) { return text.remove('&'); }

// What does not fit, one line per control.
std::vector<std::string> Misfits(QWidget* top) {
    std::vector<std::string> misfits;
    auto note = [&](QWidget* w, const QString& text, int need, int room) {
        misfits.push_back(text.toStdString() + " (" + w->metaObject()->className() + "): needs " +
                          std::to_string(need) + ", has " + std::to_string(room));
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QRect r = label->contentsRect();
            const int need = fm.horizontalAdvance(label->text());
            if (need > r.width()) note(w, label->text(), need, r.width());
            if (fm.height() > r.height()) note(w, label->text(), fm.height(), r.height());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.features = QStyleOptionButton::None;
            option.text = button->text();
            const QRect r = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int need = fm.horizontalAdvance(Plain(button->text()));
            if (need > r.width()) note(w, button->text(), need, r.width());
            if (fm.height() > r.height()) note(w, button->text(), fm.height(), r.height());
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            if (r.right() >= box->width() || r.bottom() >= box->height()) note(w, "check box", r.right() + 1, box->width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // As the line edit lays its text out: inside the style's contents
            // rectangle, less its text margins and its own 2 pixels each side,
            // the text plus one pixel for the cursor.
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.rect = edit->rect();
            option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
            option.midLineWidth = 0;
            option.state |= QStyle::State_Sunken;
            const QMargins m = edit->textMargins();
            const QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            const int room = r.width() - m.left() - m.right() - 4;
            const int need = fm.horizontalAdvance(edit->text()) + 1 + std::max(0, -fm.minRightBearing()) +
                             std::max(0, -fm.minLeftBearing());
            if (need > room) note(w, edit->text(), need, room);
            if (fm.height() > r.height() - m.top() - m.bottom()) note(w, edit->text(), fm.height(), r.height());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QFont bold = group->font();
            bold.setBold(true);  // some styles draw the title bold
            const int need = QFontMetrics(bold).horizontalAdvance(group->title()) + 16;
            if (need > group->width()) note(w, group->title(), need, group->width());
        }
    }
    return misfits;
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
    const std::filesystem::path dir = ArtefactDir();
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
            top->grab().save(QString::fromStdString((dir / (std::string(c.name) + ".png")).string()));
            DestroyWindow(window);
        } else {
            QTimer::singleShot(50, [&] {
                QWidget* top = QApplication::activeModalWidget();
                ASSERT_NE(top, nullptr);
                misfits = Misfits(top);
                top->grab().save(QString::fromStdString((dir / (std::string(c.name) + ".png")).string()));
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
