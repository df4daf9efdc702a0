// Helpers of the match-log tests: scripts as token lists, the sample logs of
// another backgammon program, and loading and stepping a replay.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/matchlog.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "tests/game/game_fixture.h"

namespace corvell::logtest {

// The tokens of a replay script (each ends in "@"; a trailing rest without
// one is kept as a last token marked "<open>").
inline std::vector<std::string> Tokens(const std::string& script) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t sep = script.find('@'); sep != std::string::npos; sep = script.find('@', start)) {
        out.push_back(script.substr(start, sep - start));
        start = sep + 1;
    }
    if (start < script.size()) out.push_back("<open>" + script.substr(start));
    return out;
}

inline int Recognise(const std::string& text) {
    std::istringstream in(text);
    return RecogniseLogDialect(in);
}

inline std::vector<std::string> Convert(int dialect, const std::string& text) {
    std::istringstream in(text);
    const auto script = ConvertMatchLog(dialect, in);
    return script ? Tokens(*script) : std::vector<std::string>{"<refused>"};
}

// The sample logs exported by GNU Backgammon (an independent program).
inline std::string SamplePath(const char* name) { return std::string("/work/shared/samples/logs/") + name; }

// The Part's five-point match, written with CR LF line ends.
inline std::string FivePointExample() {
    return " 5 point match\r\n"
           "\r\n"
           " Game 1\r\n"
           " Player2 : 0                     Corvell : 0\r\n"
           "  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n"
           "  2) 64: 24/14                    Doubles => 2\r\n"
           "  3)  Takes                      61: 13/7 8/7\r\n";
}

class ReplayTest : public gametest::GameTest {
protected:
    // Loads the log in file name through the menu command's path and paints
    // the panel (which starts the first game and shows its first step).
    void Load(const std::string& name) {
        fileName = name;
        playMode = -1;
        word mode = 0;
        ReplayMatchLog(mode);
        if (playMode == 1) Repaint();
    }
    void LoadText(const std::string& text) {
        gametest::WriteFileContent("LOG.MAT", text);
        Load("LOG.MAT");
    }
    static void Repaint() {
        word flag = 1;
        ReplayMatchLog(flag);
    }
    static void Act(int action) {
        pendingAction = static_cast<word>(action);
        word flag = 0;
        ReplayMatchLog(flag);
    }
    static void Step() { Act(ActionReplayStep); }
    static bool Drawn(const std::string& text) { return headless::shellRecord().FindText(text) != nullptr; }
    static std::vector<int> Board() {
        std::vector<int> b;
        for (int p = 0; p <= 25; ++p) b.push_back(board[p]);
        return b;
    }
};

}  // namespace corvell::logtest
