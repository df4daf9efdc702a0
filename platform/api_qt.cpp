// Platform services over Qt: message boxes, the input box, the file dialog,
// sounds, the beep, cursors, files, the help viewer and the dice library.
// While the script is active (platform/script.h) the interactive services
// answer from it instead of showing anything, and sounds are only recorded.
#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMediaDevices>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

#include <map>

#include "platform/api.h"
#include "platform/native.h"
#include "platform/qt_internal.h"
#include "platform/script.h"
#include "resources/resources.h"

namespace corvell {

namespace {

QWidget* OwnerWidget(Handle owner) {
    if (QWidget* w = platform::WindowWidget(owner)) return w;
    return QApplication::activeWindow();
}

// Deactivates the main window for the time of a modal box; when the box has
// closed, the windows under it are shown again at once.
class ModalScope {
public:
    ModalScope() { platform::DeactivateMainWindow(); }
    ~ModalScope() {
        platform::ShowWindowsAgain();
        platform::ReactivateMainWindow();
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

QString BoxText(const std::string& text) {
    QString t = QString::fromUtf8(text);
    t.replace("\r\n", "\n");
    return t;
}

// "a|b|c|d" filter pairs as Qt name filters: each description followed by its
// patterns, written so that they match without regard to case ("*.POS" as
// "*.[pP][oO][sS]"). The dialog shows only the description (it hides the
// patterns that follow it). "*.*" matches every name, also one without a dot.
QStringList QtFilters(const std::string& filter) {
    const QStringList parts = QString::fromUtf8(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            QString p;
            const QString trimmed = pattern.trimmed();
            for (QChar c : trimmed == "*.*" ? QString("*") : trimmed) {
                if (c.isLetter()) {
                    p += '[';
                    p += c.toLower();
                    p += c.toUpper();
                    p += ']';
                } else {
                    p += c;
                }
            }
            if (!patterns.isEmpty()) patterns += ' ';
            patterns += p;
        }
        out << parts[i] + " (" + patterns + ")";
    }
    return out;
}

struct Sounds {
    QTemporaryDir dir;
    std::map<QString, QSoundEffect*> effects;
    QSoundEffect* current = nullptr;
};

Sounds& sounds() {
    static Sounds* s = new Sounds;  // lives as long as the process
    return *s;
}

bool overrideCursor = false;

}  // namespace

int MessageBox(Handle owner, const std::string& text, const std::string& title, unsigned flags) {
    ModalScope modal;
    int result;
    if (script().active) {
        result = script().NextMessageBoxAnswer(flags);
    } else {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        switch (flags & 0xF0) {
            case MB_ICONHAND: icon = QMessageBox::Critical; break;
            case MB_ICONQUESTION: icon = QMessageBox::Question; break;
            case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
            case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
            default: break;
        }
        const bool yesNo = (flags & 0x0F) == MB_YESNO;
        QMessageBox box(icon, QString::fromUtf8(title), BoxText(text),
                        yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, OwnerWidget(owner));
        if (yesNo) box.setDefaultButton((flags & MB_DEFBUTTON2) ? QMessageBox::No : QMessageBox::Yes);
        const int answer = box.exec();
        result = answer == QMessageBox::Yes ? IDYES : answer == QMessageBox::No ? IDNO : yesNo ? IDNO : IDOK;
    }
    script().messageBoxes.push_back({title, text, flags, result});
    return result;
}

bool InputBox(const std::string& title, const std::string& prompt, std::string& text) {
    ModalScope modal;
    script().inputBoxes.push_back({title, prompt, text});
    if (script().active) {
        auto answer = script().NextInputAnswer();
        if (!answer) return false;
        text = *answer;
        return true;
    }
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromUtf8(title));
    dialog.setLabelText(QString::fromUtf8(prompt));
    dialog.setTextValue(QString::fromUtf8(text));
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.textValue().toStdString();
    return true;
}

namespace {

// The file dialog of both kinds. A save dialog asks before it replaces a file
// (Qt's own question), and gives a name typed without an extension the default
// one first, so that the question is asked for the file that will be written.
bool RunFileDialog(const OpenFileRequest& request, bool save, std::string& path) {
    ModalScope modal;
    script().fileDialogs.push_back({request.title, request.initialPath, request.filter,
                                    save ? false : request.mustExist, save, request.defaultExtension});
    if (script().active) {
        auto answer = script().NextFileAnswer();
        if (!answer) return false;
        path = native::AbsolutePath(*answer);
        return true;
    }
    QFileDialog dialog(OwnerWidget(request.owner), QString::fromUtf8(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromUtf8(request.defaultExtension));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    dialog.setNameFilters(QtFilters(request.filter));
    const QString initial = QString::fromUtf8(request.initialPath);
    const QFileInfo info(initial.isEmpty() ? QDir::currentPath() : initial);
    if (info.isDir()) {
        dialog.setDirectory(info.absoluteFilePath());
    } else {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toStdString();
    return true;
}

QTranslator* platformTranslator = nullptr;

}  // namespace

bool GetOpenFileName(const OpenFileRequest& request, std::string& path) {
    return RunFileDialog(request, false, path);
}

bool GetSaveFileName(const OpenFileRequest& request, std::string& path) {
    return RunFileDialog(request, true, path);
}

// Qt's texts are English unless a translation is installed; the German one
// comes with Qt (qtbase_de). The default locale follows the language too.
void SetPlatformLanguage(bool german) {
    script().platformGerman = german;
    if (platformTranslator != nullptr) {
        QCoreApplication::removeTranslator(platformTranslator);
        delete platformTranslator;
        platformTranslator = nullptr;
    }
    if (german) {
        auto* translator = new QTranslator;
        if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(translator)) {
            platformTranslator = translator;
        } else {
            delete translator;
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    } else {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
}

bool PlaySoundResource(const std::string& name) {
    script().sounds.push_back(name);
    if (script().active) return script().soundsStart;
    const QString key = QString::fromUtf8(name).toUpper();
    Sounds& s = sounds();
    auto it = s.effects.find(key);
    if (it == s.effects.end()) {
        const QByteArray wav = resources::Sound(key);
        if (wav.isEmpty() || !s.dir.isValid()) return false;
        const QString file = s.dir.filePath(key + ".wav");
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size()) return false;
        out.close();
        auto* effect = new QSoundEffect(qApp);
        effect->setSource(QUrl::fromLocalFile(file));
        it = s.effects.emplace(key, effect).first;
    }
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    if (s.current != nullptr) s.current->stop();
    s.current = it->second;
    s.current->play();
    return s.current->status() != QSoundEffect::Error;
}

void StopSound() {
    ++script().soundStops;
    if (sounds().current != nullptr) sounds().current->stop();
}

void Beep() {
    ++script().beeps;
    if (!script().active) QApplication::beep();
}

Handle LoadCursor(int id) { return id; }

Handle SetCursor(Handle cursor) {
    const Handle previous = script().cursor;
    script().cursor = static_cast<int>(cursor);
    if (cursor == IDC_WAIT && !overrideCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overrideCursor = true;
    } else if (cursor != IDC_WAIT && overrideCursor) {
        QApplication::restoreOverrideCursor();
        overrideCursor = false;
    }
    return previous;
}

bool FileExists(const std::string& path) { return native::FileExists(path); }

bool StartHelpViewer(const std::string& helpFile) {
    if (!native::FileExists(helpFile)) return false;
    const std::string absolute = native::AbsolutePath(helpFile);
    script().launches.push_back({"xdg-open", absolute});
    if (script().active) return true;
    return QProcess::startDetached("xdg-open", {QString::fromStdString(absolute)});
}

Handle LoadDiceLibrary() { return native::LoadDiceLibrary(); }
DiceExport GetDiceExport(Handle library) { return native::GetDiceExport(library); }
void FreeDiceLibrary(Handle library) { native::FreeDiceLibrary(library); }

}  // namespace corvell
