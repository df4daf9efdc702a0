// The real boxes and file dialogs (not the scripted stand-ins): the language of
// Qt's own texts follows the program's language whatever the locale, the save
// dialog asks before it replaces a file, and the filter lines show their
// descriptions as they stand while matching names without regard to case.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/script.h"

namespace corvell {
namespace {

// Runs step on each modal window that comes up (polled), until it returns
// false; the step closes or answers the window.
class ModalDriver {
public:
    using Step = std::function<bool(QWidget*)>;
    // Polls every 20 ms for the active modal window. A QTimer fires only while an event loop runs,
    // such as the one a modal window turns while it waits, so the driver must be built before the
    // call that opens the window.
    explicit ModalDriver(Step step) : step_(std::move(step)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // last_ is only compared, never dereferenced, so each window is handed to step once
            // even though the timer fires many times while it is open.
            if (modal == nullptr || modal == last_) return;
            last_ = modal;
            // Once step returns false, later windows go unanswered by this driver.
            if (!step_(modal)) timer_.stop();
        });
        timer_.start();
    }
    // The next poll may hand the same window again (after a question closed).
    void Again() { last_ = nullptr; }

private:
    Step step_;
    QTimer timer_;
    QWidget* last_ = nullptr;
};

// Visible buttons with text only, with their '&' mnemonics kept. Sorting by QString's code-unit
// order makes the result independent of layout: "&Ja" comes before "&Nein", and "&No" before
// "&Yes".
std::vector<QString> ButtonTexts(QWidget* box) {
    std::vector<QString> texts;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && !b->text().isEmpty()) texts.push_back(b->text());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Gives an empty string when the dialog has no label with that object name.
QString LabelText(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

class BoxesLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        script().Reset();  // the real boxes
        // A fixed English default locale, so a test starts from a known locale before it switches
        // the program's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        char pattern[] = "/tmp/corvell_boxes_XXXXXX";
        // mkdtemp fills in the Xs of the local array in place. dir_ copies the result before the
        // array goes out of scope.
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir_ = made;
    }
    void TearDown() override {
        SetPlatformLanguage(false);
        script().Reset();
        std::error_code ec;
        // The error_code overload, so a failed removal does not throw from TearDown.
        std::filesystem::remove_all(dir_, ec);
    }
    // The temporary stream closes at the end of the statement, so the file is on disk before a
    // dialog reads the folder.
    void Touch(const std::string& name) { std::ofstream(dir_ / name) << "x"; }

    // A message box with Yes and No, answered No; answers the buttons it showed.
    std::vector<QString> YesNoButtons() {
        std::vector<QString> seen;
        // Records the buttons, answers No, and stops after the first window; the call below must
        // then return IDNO.
        ModalDriver driver([&](QWidget* w) {
            seen = ButtonTexts(w);
            if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(QMessageBox::No)->click();
            return false;
        });
        EXPECT_EQ(MessageBox(0, "Wollen Sie diese Partie aufgeben ?", "Corvell", MB_YESNO | MB_ICONQUESTION), IDNO);
        return seen;
    }

    // The file dialog's labels and buttons, then cancelled.
    std::vector<QString> FileDialogTexts(bool save) {
        std::vector<QString> seen;
        // Sorted buttons first, then the two labels, which are empty if the dialog has no such
        // label. Cancelling makes both Get calls return false.
        ModalDriver driver([&](QWidget* w) {
            seen = ButtonTexts(w);
            seen.push_back(LabelText(w, "lookInLabel"));
            seen.push_back(LabelText(w, "fileNameLabel"));
            if (auto* d = qobject_cast<QFileDialog*>(w)) d->reject();
            return false;
        });
        OpenFileRequest request;
        request.title = "Save current position";
        request.initialPath = dir_.string();
        request.filter = "Position files (*.POS)|*.POS|All files|*.*";
        std::string path;
        EXPECT_FALSE(save ? GetSaveFileName(request, path) : GetOpenFileName(request, path));
        return seen;
    }

    std::filesystem::path dir_;
};

TEST_F(BoxesLanguageTest, QtTextsSpeakTheProgramsLanguageWhateverTheLocale) {
    SetPlatformLanguage(true);
    const std::vector<QString> german = YesNoButtons();
    EXPECT_EQ(german, (std::vector<QString>{"&Ja", "&Nein"}));
    const std::vector<QString> germanFile = FileDialogTexts(true);
    for (const char* text : {"Abbrechen", "Speichern", "Suchen in:"}) {
        EXPECT_NE(std::find_if(germanFile.begin(), germanFile.end(),
                               [&](const QString& t) { return QString(t).remove('&') == text; }),
                  germanFile.end())
            << text;
    }

    EXPECT_EQ(QLocale().language(), QLocale::German);

    // English under a German locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Switching back to English must override the German default locale set just before.
    SetPlatformLanguage(false);
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(YesNoButtons(), (std::vector<QString>{"&No", "&Yes"}));
    const std::vector<QString> englishFile = FileDialogTexts(false);
    for (const char* text : {"Cancel", "Open", "Look in:"}) {
        EXPECT_NE(std::find_if(englishFile.begin(), englishFile.end(),
                               [&](const QString& t) { return QString(t).remove('&') == text; }),
                  englishFile.end())
            << text;
    }
}

TEST_F(BoxesLanguageTest, SaveDialogAsksBeforeItReplacesAFile) {
    Touch("GAME.POS");
    int stage = 0;
    QString question;
    std::vector<QString> titles;
    ModalDriver driver([&](QWidget* w) {
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            // If the dialog keeps coming back without any question, it is cancelled on its fifth
            // showing so that the call returns.
            if (stage >= 4) {
                d->reject();
                return false;
            }
            titles.push_back(d->windowTitle());
            // Typed without its extension: the question is about GAME.POS.
            d->findChild<QLineEdit*>("fileNameEdit")->setText("GAME");
            // Posted with a zero timeout so the accept runs from the event loop after this step
            // has returned, with the typed name in place.
            QTimer::singleShot(0, d, [d] { static_cast<QDialog*>(d)->accept(); });
            ++stage;
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            question = box->text();
            ++stage;
            // Trace: dialog (stage 1), first question (stage 2, No), dialog again (stage 3),
            // second question (stage 4, Yes). That gives two titles and stage 4.
            const auto answer = stage == 2 ? QMessageBox::No : QMessageBox::Yes;
            QTimer::singleShot(0, box, [box, answer] { box->button(answer)->click(); });
            // Polling stops after the second answer; returning true after the first keeps it going
            // for the reopened dialog.
            return stage < 4;
        }
        // Any other modal window is left alone and polling goes on.
        return true;
    });
    OpenFileRequest request;
    request.title = "Save current position";
    request.initialPath = dir_.string();
    request.filter = "Position files (*.POS)|*.POS|All files|*.*";
    // Appended to a name typed without an extension: "GAME" becomes GAME.POS and "fresh" becomes
    // fresh.POS.
    request.defaultExtension = "POS";
    std::string path;
    ASSERT_TRUE(GetSaveFileName(request, path));
    // No kept the dialog open; Yes chose the file.
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(titles, (std::vector<QString>{"Save current position", "Save current position"}));
    EXPECT_TRUE(question.contains("GAME.POS")) << question.toStdString();
    EXPECT_TRUE(question.contains("replace")) << question.toStdString();
    EXPECT_EQ(path, (dir_ / "GAME.POS").string());
    // The last recorded file dialog must be marked as a save dialog.
    EXPECT_TRUE(script().fileDialogs.back().save);

    // A new name is taken without a question.
    bool asked = false;
    ModalDriver second([&](QWidget* w) {
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            d->findChild<QLineEdit*>("fileNameEdit")->setText("fresh");
            QTimer::singleShot(0, d, [d] { static_cast<QDialog*>(d)->accept(); });
            return true;
        }
        // Any window other than the file dialog counts as a question and is answered Yes, so the
        // call still ends.
        asked = true;
        QTimer::singleShot(0, w, [w] { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
        return false;
    });
    ASSERT_TRUE(GetSaveFileName(request, path));
    EXPECT_FALSE(asked);
    EXPECT_EQ(path, (dir_ / "fresh.POS").string());
}

// The names the file dialog lists once its folder has been read.
std::vector<QString> ListedNames(QFileDialog* d, std::size_t expected) {
    auto* view = d->findChild<QListView*>("listView");
    std::vector<QString> names;
    // The list fills over later events, so events are pumped until the expected count shows or 100
    // tries pass. A wrong count still comes back, so the comparison shows it.
    for (int tries = 0; tries < 100; ++tries) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        names.clear();
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        // The rows under the view's root index are the entries of the folder it shows.
        for (int i = 0; i < model->rowCount(root); ++i) names.push_back(model->index(i, 0, root).data().toString());
        if (names.size() == expected) break;
    }
    // Code-unit order puts "B.POS" before "a.pos".
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(BoxesLanguageTest, FilterLinesShowTheirDescriptionsAndMatchWithoutRegardToCase) {
    for (const char* name : {"a.pos", "B.POS", "c.Pos", "d.txt", "noext"}) Touch(name);
    QStringList lines;
    std::vector<QString> positions;
    std::vector<QString> all;
    ModalDriver driver([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        // Windows other than the file dialog are skipped and polling continues.
        if (d == nullptr) return true;
        auto* combo = d->findChild<QComboBox*>("fileTypeCombo");
        // A null combo leaves lines empty, which the expectation below then reports.
        for (int i = 0; combo != nullptr && i < combo->count(); ++i) lines << combo->itemText(i);
        // The first filter line, *.POS, must match a.pos, B.POS and c.Pos regardless of case, and
        // nothing else.
        positions = ListedNames(d, 3);
        // The second line's pattern *.* must also list "noext", which has no dot.
        d->selectNameFilter(d->nameFilters().at(1));
        all = ListedNames(d, 5);
        d->reject();
        return false;
    });
    OpenFileRequest request;
    request.title = "Open position file";
    request.initialPath = dir_.string();
    request.filter = "Position files (*.POS)|*.POS|All files|*.*";
    request.mustExist = true;
    std::string path;
    EXPECT_FALSE(GetOpenFileName(request, path));
    // Each line shows only its description from the pipe-separated filter, without the pattern
    // after the bar.
    EXPECT_EQ(lines, (QStringList{"Position files (*.POS)", "All files"}));
    EXPECT_EQ(positions, (std::vector<QString>{"B.POS", "a.pos", "c.Pos"}));
    EXPECT_EQ(all, (std::vector<QString>{"B.POS", "a.pos", "c.Pos", "d.txt", "noext"}));
}

}  // namespace
}  // namespace corvell
