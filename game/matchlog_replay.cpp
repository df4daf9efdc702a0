// The log replay: the replay panel beside the board and the steps that play a
// loaded replay script on the board with the ordinary game routines (the roll
// through the dice routine, the checker moves with animation, the cube as in
// play).
//
// The script comes from a file, so every turn is checked before it reaches the
// board: a turn with impossible dice or moves shows "Log file error !" and leaves
// the position as it was; the replay then waits at the next game, or stops at the
// end of the script when no game follows. At the end of the script the replay
// stops instead of starting over.
#include <cctype>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/matchlog.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"

namespace corvell {

namespace {

constexpr std::size_t npos = std::string::npos;

// The side that moved last as the replay's own steps left it. The timer's
// can't-move note may change sideToMove between two steps; the replay's turns
// pass only through its own tokens and the dice routine.
word replaySide = 1;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string LTrim(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

bool ContainsAnyCase(const std::string& s, const char* part) { return Lower(s).find(part) != npos; }

word WordOf(double x) { return static_cast<word>(ROUND(x)); }

// The script is kept in fileName while the replay runs.
const std::string& ScriptText() { return fileName; }

bool AtScriptEnd() { return replayCursor >= static_cast<int>(ScriptText().size()); }

// The token after the separator at replayCursor; replayCursor moves to the
// separator that ends it. At the end of the script the token is empty and the
// cursor stays at the end.
std::string ReadToken() {
    const std::string& s = ScriptText();
    const std::size_t start = replayCursor < 0 ? 0 : static_cast<std::size_t>(replayCursor);
    if (start >= s.size()) {
        replayCursor = static_cast<word>(s.size());
        return {};
    }
    const std::size_t sep = s.find(kScriptSeparator, start);
    const std::size_t end = sep == npos ? s.size() : sep;
    replayCursor = static_cast<word>(sep == npos ? s.size() : sep + 1);
    return s.substr(start, end - start);
}

// A player token at the cursor: the name up to its ":" and the score after it.
// Without a ":" the whole token is the name and the score is left as it is.
void ReadPlayer(std::string& name, word& score) {
    const std::string token = ReadToken();
    const std::size_t colon = token.find(':');
    name = token.substr(0, colon);
    if (colon != npos) score = WordOf(LeadNumber(token, colon + 1));
}

void Box(Handle dc, int x, int y, int x0, int y0, int x1, int y1, int outline, int fill) {
    DrawShape(dc, x + x0, y + y0, x + x1, y + y1, outline, fill, 3);
}

// A name without its first character (the space or the swap mark).
std::string ShownName(const std::string& name) { return name.empty() ? name : name.substr(1); }

// ---------------------------------------------------------------------------
// Game start: the game number, the players and their scores.
// ---------------------------------------------------------------------------

void StartReplayGame() {
    const std::string& s = ScriptText();
    const std::string lower = Lower(s);
    const std::size_t from = replayCursor > 0 ? static_cast<std::size_t>(replayCursor - 1) : 0;
    std::size_t game = lower.find("game", from);
    if (game == npos) game = lower.find("game");

    std::string first;
    std::string second;
    if (game != npos) {
        replayGameNo = WordOf(LeadNumber(s, game + 4));
        const std::size_t sep = s.find(kScriptSeparator, game);
        replayCursor = static_cast<word>(sep == npos ? s.size() : sep + 1);
        ReadPlayer(first, replayWhiteScore);
        ReadPlayer(second, replayBlackScore);
    } else {
        // A single-game log: the first two tokens are the players.
        replayCursor = 0;
        first = ReadToken();
        second = ReadToken();
        replayGameNo = 1;
    }

    pendingAction = ActionReplayNextGame;
    replayText.clear();
    sideToMove = 1;
    blackName = " " + FirstCharacters(first, 12);
    whiteName = " " + FirstCharacters(second, 12);
    // A player of this name plays Black.
    if (ContainsAnyCase(blackName, "jellyf")) {
        std::swap(blackName, whiteName);
        std::swap(replayWhiteScore, replayBlackScore);
        sideToMove = 0;
        blackName[0] = '~';
        whiteName[0] = '~';
    }
    myCheckers = 15;
    oppCheckers = 15;
    replaySide = sideToMove;
}

// ---------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------

// A black right-pointing triangle on a step button, starting at x0.
void DrawStepTriangle(Handle dc, int x, int b, int x0) {
    for (int i = 0; i <= 5; ++i) {
        DrawShape(dc, x + x0 + 2 * i, b + 6 + i, x + x0 + 1 + 2 * i, b + 16 - i, 0, 0, 3);
    }
}

void DrawReplayPanel(Handle dc, int x, int y, bool whole) {
    if (whole) {
        OpenPanel(dc, x, y, x + 112, y + 367, "18Log file replay");
        panelState = 0;
        Box(dc, x, y, 5, 24, 107, 42, 0, 15);
        const double length = LeadNumber(ScriptText(), 0);
        if (length > 0) {
            DrawBoardText(dc, x + 8, y + 26, 0, 21, 0, NumText15(length));
            DrawBoardText(dc, x + 30, y + 26, 0, 21, 0, "point match.");
        }
        Box(dc, x, y, 5, 136, 107, 234, 0, 14);
    }
    Box(dc, x, y, 5, 44, 107, 62, 0, 11);
    Box(dc, x, y, 5, 64, 107, 134, 0, 14);
    Box(dc, x, y, 5, 236, 107, 290, 1, 14);
    DrawBoardText(dc, x + 12, y + 46, 0, 21, 0, "Game :" + NumText(replayGameNo));
    DrawBoardText(dc, x + 12, y + 68, 0, 21, 0, ShownName(whiteName));
    DrawBoardText(dc, x + 12, y + 83, 0, 21, 0, "Black : " + NumText(replayBlackScore));
    DrawBoardText(dc, x + 12, y + 99, 0, 21, 0, ShownName(blackName));
    DrawBoardText(dc, x + 12, y + 114, 0, 21, 0, "White : " + NumText(replayWhiteScore));

    const int b = y + 292;
    DrawButton(dc, x + 5, b, 51, 22, 1, "", ActionReplayStep);
    DrawStepTriangle(dc, x, b, 28);
    DrawButton(dc, x + 56, b, 51, 22, 1, "", ActionReplayNextGame);
    DrawStepTriangle(dc, x, b, 70);
    DrawStepTriangle(dc, x, b, 82);
    DrawButton(dc, x + 5, b + 24, 102, 22, 1, "P L A Y", ActionReplayPlay);
    DrawButton(dc, x + 5, b + 48, 102, 22, 1, "Close", ActionReplayClose);
}

// ---------------------------------------------------------------------------
// The step
// ---------------------------------------------------------------------------

struct Step {
    Handle dc;
    int x;
    int y;
    bool newGame;
};

// The position at the start of a game, for checking its first turn.
void StartPosition(int (&b)[26]) {
    for (int p = 0; p <= 25; ++p) b[p] = 0;
    b[1] = 2, b[12] = 5, b[17] = 3, b[19] = 5;
    b[24] = -2, b[13] = -5, b[8] = -3, b[6] = -5;
}

// The end of the script: the replay stops there.
void StopAtEnd(const Step& st) {
    replayCursor = static_cast<word>(ScriptText().size());
    whiteOff = 15;
    demoTicks = 0;
    DrawBoardText(st.dc, st.x + 12, st.y + 256, 0, 21, 0, "End of file !");
    Beep();
}

// A game boundary: the replay waits before the game token until the next-game
// button starts the game. pos is where the token begins.
void StopAtGame(std::size_t pos) {
    replayCursor = static_cast<word>(pos);
    pendingAction = 0;
    replayText.clear();
    Beep();
}

// A log error: the replay goes on at the next game, or stops at the end of the
// script when no game follows.
void LogError(const Step& st) {
    DrawBoardText(st.dc, st.x + 12, st.y + 240, 0, 21, 0, "Log file error !");
    demoTicks = 0;
    const std::size_t from = replayCursor > 0 ? static_cast<std::size_t>(replayCursor) : 0;
    const std::size_t game = Lower(ScriptText()).find("game", from);
    if (game == npos) {
        StopAtEnd(st);
        replayText.clear();
        return;
    }
    StopAtGame(game);
}

// The moves of the current roll, one checker move after the other. Answers
// whether the replay has stopped (a log error, or the end of the script).
bool PlayRollMoves(const Step& st) {
    const auto moves = ParseLogMoves(replayText);
    int b[26];
    for (int p = 0; p <= 25; ++p) b[p] = board[p];
    if (!moves || !LogMovesFit(*moves, sideToMove == 0 ? 0 : 1, die1, die2, b)) {
        replayText.clear();
        LogError(st);
        return true;
    }
    int k = 0;
    for (const LogMove& move : *moves) {
        const int f = move.from;
        const int t = move.to;
        k += 1;
        const int shownFrom = sideToMove == 0 ? f : 25 - f;
        const int shownTo = sideToMove == 0 ? t : 25 - t;
        DrawBoardText(st.dc, st.x + 10, st.y + 155 + 15 * k, 0, 21, 0,
                      NumText(k) + ". move" + NumText(shownFrom) + " /" + NumText(shownTo));
        word code = static_cast<word>((25 - f + 10) * 100 + (f - t));
        ExecuteHalfMove(code);
    }
    word one = 1;
    FinishTurn(one);
    replayText = (whiteOff == 15 || blackOff == 15) ? "" : "###";
    if (!AtScriptEnd()) return false;
    StopAtEnd(st);
    return true;
}

// Checks a turn token for the side about to move before anything of it
// reaches the board: the dice, and every checker move as a legal move with
// them, on the position the turn starts from.
bool TurnFits(const std::string& token, word n, bool newGame) {
    const int d1 = n / 10;
    const int d2 = n - 10 * d1;
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return false;
    const auto moves = ParseLogMoves(token.size() > 3 ? token.substr(3) : std::string());
    if (!moves) return false;
    int b[26];
    if (newGame) {
        StartPosition(b);
    } else {
        for (int p = 0; p <= 25; ++p) b[p] = board[p];
    }
    const int mover = sideToMove == 0 ? 1 : 0;
    return LogMovesFit(*moves, mover, d1, d2, b);
}

// A turn token: the starting position for a game's first turn, then the roll.
// Answers false when the turn is refused.
bool StartTurn(Step& st, const std::string& token) {
    const word n = WordOf(LeadNumber(token, 0));
    if (!TurnFits(token, n, st.newGame)) return false;
    if (st.newGame) {
        const word side = sideToMove;
        pendingAction = ActionStartGame;
        NewGame();
        programMode = 0;
        sideToMove = side;
        st.newGame = false;
    }
    die1 = static_cast<word>(n / 10);
    die2 = static_cast<word>(n - 10 * die1);
    RollDice();
    replayText = token.size() > 3 ? token.substr(3) : std::string();
    Box(st.dc, st.x, st.y, 5, 136, 107, 234, 0, 14);
    DrawBoardText(st.dc, st.x + 10, st.y + 140, 0, 21, 0, NumText(replayMoveNo) + ")");
    DrawBoardText(st.dc, st.x + 13, st.y + 155, 1, 21, 0, "To play : " + NumText(die2) + " -" + NumText(die1));
    return true;
}

// A double and its answer; after a drop the result follows.
void DoubleAndAnswer(const Step& st) {
    Box(st.dc, st.x, st.y, 5, 136, 107, 234, 0, 14);
    DrawBoardText(st.dc, st.x + 12, st.y + 160, 0, 21, 0, replayText);
    const std::string answer = LTrim(ReadToken());
    DrawBoardText(st.dc, st.x + 12, st.y + 176, 0, 21, 0, answer.substr(0, 10));
    const std::size_t drops = Lower(answer).find("drops");
    if (drops != npos) {
        replayText = answer.substr(drops + 5);
        if (!ContainsAnyCase(replayText, "wins ")) replayText = ReadToken();
        sideToMove = sideToMove == 0 ? 1 : 0;
    } else {
        cubeOwner = sideToMove == 1 ? -1 : 1;
        doublingAllowed = 1;
        cubeValue = static_cast<word>(2 * cubeValue);
        pendingAction = 6;
        DrawCube();
        replayText.clear();
    }
}

void ShowResult(const Step& st) {
    const std::string lower = Lower(replayText);
    const std::size_t p = lower.find("wins ");
    const std::size_t oint = lower.find("oint", p);
    std::string result = replayText.substr(p, oint == npos ? npos : oint + 4 - p);
    DrawBoardText(st.dc, st.x + 12, st.y + 256, 0, 21, 0, result);
    const std::size_t andThe = replayText.find("and the ");
    if (andThe != npos) {
        DrawBoardText(st.dc, st.x + 12, st.y + 270, 0, 21, 0, replayText.substr(andThe));
        result += " ## and the match!";
    }
    // A result beyond character 20 of the token stands in the second player's
    // column. Before the name swap the first player is in blackName.
    const bool firstPlayer = p + 1 <= 20;
    const bool swapped = !blackName.empty() && blackName[0] == '~';
    const std::string& name = firstPlayer != swapped ? blackName : whiteName;
    const std::string shown = ShownName(name);
    DrawBoardText(st.dc, st.x + 12, st.y + 242, 0, 21, 0, shown);
    demoTicks = 0;
    ShowMessagePanel("game over", "# " + shown + " -  " + result + "#", 0);
    Beep();
    replayText.clear();
    whiteOff = 15;
}

void ReplayStep(Step& st) {
    // The replay's own side, whatever happened between two steps.
    if (!st.newGame) sideToMove = replaySide;

    if (!replayText.empty() && die1 > 0) {
        // A log error, or the end of the script shown once (also when the
        // last turn ended the game): the step ends there.
        if (PlayRollMoves(st)) return;
    } else if (replayText == "###") {
        replayText.clear();
    } else if (!replayText.empty() && die1 <= 0) {
        // The roll has ended without its moves (the move generator found no
        // legal play): moves the log still holds cannot be made.
        if (LeadNumber(replayText, 0) > 0) {
            replayText.clear();
            LogError(st);
            return;
        }
        replayText.clear();
    }

    if (replayText.empty()) {
        if (AtScriptEnd()) {
            StopAtEnd(st);
            return;
        }
        replayText = ReadToken();
        const std::size_t bracket = replayText.find(')');
        if (st.newGame && bracket != npos && LeadNumber(replayText, 0) > 1) {
            // The game does not begin with move 1.
            LogError(st);
            return;
        }
        if (Lower(replayText.substr(0, 4)) == "game") {
            StopAtGame(static_cast<std::size_t>(replayCursor) - replayText.size() - 1);
            return;
        }
        if (replayText.size() < 3 && replayCursor < 5) return;
        if (replayText.find(')') != npos) {
            replayMoveNo = WordOf(LeadNumber(replayText, 0));
            replayText = ReadToken();
        }
        if (replayText == "next") {
            sideToMove = static_cast<word>(sideToMove + 1);
            if (sideToMove > 1) sideToMove = 0;
            replayText = ReadToken();
        }
        if (LeadNumber(replayText, 0) > 0) {
            if (!StartTurn(st, replayText)) {
                replayText.clear();
                LogError(st);
                return;
            }
        }
    }
    if (replayText.substr(replayText.empty() ? 0 : 1, 4) == "oubl") DoubleAndAnswer(st);
    if (ContainsAnyCase(replayText, "wins ")) ShowResult(st);
}

void CloseReplay() {
    replayCursor = 0;
    fileName.clear();
    replayText.clear();
    blackName.clear();
    whiteName.clear();
    replayWhiteScore = 0;
    replayBlackScore = 0;
    playMode = 0;
    RestoreTurnStart();
    PaintMainWindow();
}

}  // namespace

void ReplayMatchLog(word& flag) {
    if (playMode == -1) {
        LoadMatchLog();
        return;
    }
    if (pendingAction == ActionReplayClose) {
        CloseReplay();
        pendingAction = 0;
        return;
    }

    WindowDc window;
    Step st{window.get(), 14 * unit + boardLeft + 70, boardTop, false};
    const int m = ROUND(static_cast<ext>(clientWidth - st.x - 116) / 2);
    if (m > 1) st.x += m;
    spanX0 = static_cast<word>(st.x + 112);
    spanY0 = static_cast<word>(st.y + 367);

    if (pendingAction == ActionReplayNextGame || replayGameNo == 0) StartReplayGame();
    if (pendingAction == ActionReplayNextGame || flag == 1) DrawReplayPanel(st.dc, st.x, st.y, flag == 1);
    if (pendingAction == ActionReplayNextGame) {
        pendingAction = ActionReplayStep;
        flag = 0;
        st.newGame = true;
    }
    if (flag == 0 && pendingAction == ActionReplayStep) {
        ReplayStep(st);
        replaySide = sideToMove;
    }
    pendingAction = 0;
}

}  // namespace corvell
