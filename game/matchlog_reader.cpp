// The loading half of the match-log replay: the log named by fileName is
// recognised and converted into the replay script, or refused with "Unable to
// open this file".
#include <fstream>
#include <optional>
#include <string>

#include "engine/words.h"
#include "game/game.h"
#include "game/matchlog.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

void RefuseLog() {
    MessageBox(mainWindow, "Unable to open this file", "Errormessage", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    fileName.clear();
    playMode = 0;
}

}  // namespace

// Loading: recognition, conversion, and the replay's start state.
void LoadMatchLog() {
    int dialect = 0;
    {
        std::ifstream in(fileName, std::ios::binary);
        if (in) dialect = RecogniseLogDialect(in);
    }
    std::optional<std::string> script;
    if (dialect > 40) {
        std::ifstream in(fileName, std::ios::binary);
        if (in) script = ConvertMatchLog(dialect, in);
    }
    if (script) {
        fileName = *script;
        playMode = 1;
        diceBoxShown = 0;
        programMode = 0;
        matchLength = 0;
    } else {
        RefuseLog();
    }
    replayText.clear();
    replayGameNo = 0;
    replayCursor = 0;
    pendingAction = 0;
}

}  // namespace corvell
