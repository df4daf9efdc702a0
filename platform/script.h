// Scripted stand-ins for the interactive platform services, for tests.
//
// One interface for both sides: the Qt platform layer answers from here while
// the script is active (script().active), and the headless stand-ins always do.
// A test queues answers for message boxes, the input box and the file dialog,
// and reads back what was shown, played, beeped and launched.
//
// Without a queued answer a message box answers its default button, the input
// box and the file dialog answer "cancelled".
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/api.h"

namespace corvell {

struct ShownMessageBox {
    std::string title;
    std::string text;
    unsigned flags = 0;
    int result = 0;
};

struct ShownInputBox {
    std::string title;
    std::string prompt;
    std::string initialText;
};

struct ShownFileDialog {
    std::string title;
    std::string initialPath;
    std::string filter;
    bool mustExist = false;
    bool save = false;  // the save dialog
    std::string defaultExtension;
};

struct PlatformScript {
    // Qt side: answer from the script instead of showing boxes and playing sounds.
    bool active = false;

    // Queued answers, taken from the front.
    std::deque<int> messageBoxAnswers;
    std::deque<std::optional<std::string>> inputAnswers;     // nullopt: Cancel
    std::deque<std::optional<std::string>> fileAnswers;      // nullopt: Cancel

    // What was shown.
    std::vector<ShownMessageBox> messageBoxes;
    std::vector<ShownInputBox> inputBoxes;
    std::vector<ShownFileDialog> fileDialogs;

    // Sounds: the names asked for, in order; whether they start.
    std::vector<std::string> sounds;
    bool soundsStart = true;
    int soundStops = 0;
    int beeps = 0;

    // Processes started: program and arguments.
    std::vector<std::vector<std::string>> launches;

    // The cursor last set (IDC_ARROW or IDC_WAIT).
    int cursor = IDC_ARROW;

    // A scripted dice library: when set, LoadDiceLibrary succeeds and its export
    // answers these values in order (0 when they run out).
    std::optional<std::deque<int>> diceLibrary;
    bool diceLibraryHasExport = true;
    int diceLibraryLoads = 0;
    int diceLibraryFrees = 0;

    // Screen of the headless stand-ins.
    int screenWidth = 1920;
    int screenHeight = 1080;
    int fullScreenWidth = 1920;
    int fullScreenHeight = 1030;
    int dotsPerInch = 96;

    // The language last set for the platform's own texts (true: German).
    bool platformGerman = false;

    // Menu check marks of the headless stand-ins (item id -> checked).
    std::vector<std::pair<int, bool>> menuChecks;

    void Reset() { *this = PlatformScript{}; }

    // The answer of a message box with these flags: the next queued one, or the
    // default button.
    int NextMessageBoxAnswer(unsigned flags) {
        if (!messageBoxAnswers.empty()) {
            int a = messageBoxAnswers.front();
            messageBoxAnswers.pop_front();
            return a;
        }
        if ((flags & 0x0F) == MB_YESNO) return (flags & MB_DEFBUTTON2) ? IDNO : IDYES;
        return IDOK;
    }
    std::optional<std::string> NextInputAnswer() {
        if (inputAnswers.empty()) return std::nullopt;
        auto a = inputAnswers.front();
        inputAnswers.pop_front();
        return a;
    }
    std::optional<std::string> NextFileAnswer() {
        if (fileAnswers.empty()) return std::nullopt;
        auto a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    }
};

// The one script of the process.
inline PlatformScript& script() {
    static PlatformScript s;
    return s;
}

// The scripted dice library's handle and export.
constexpr Handle kScriptedDiceLibrary = 0x5D1CE;
inline int ScriptedDiceExport() {
    auto& d = script().diceLibrary;
    if (!d || d->empty()) return 0;
    int v = d->front();
    d->pop_front();
    return v;
}

// Installs an active script for the lifetime of the object and resets it after.
class ScopedScript {
public:
    ScopedScript() {
        script().Reset();
        script().active = true;
    }
    ~ScopedScript() { script().Reset(); }
    ScopedScript(const ScopedScript&) = delete;
    ScopedScript& operator=(const ScopedScript&) = delete;
};

}  // namespace corvell
