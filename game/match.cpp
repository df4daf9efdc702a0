// The tournament match: each finished game of a match is scored here, the
// Crawford rule is applied, the end of a match is found, won matches are counted
// and the next match of the same length begins. The side panel right of the
// board shows the match length, the Crawford state, the players with their
// scores and the result of the last game; the match scoreboard shows the matches
// won.
//
// A negative matchLength is the end-of-game scoring's request to score the game
// just ended; pendingAction = ActionScoreboard asks for the match scoreboard.
#include <cctype>
#include <string>

#include "engine/numbers.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

// The first n characters of a name. Names are UTF-8, so characters are counted,
// not bytes: an umlaut is one character and is never cut in half.
std::string FirstCharacters(const std::string& text, std::size_t n) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == n) return text.substr(0, i);
        ++characters;
    }
    return text;
}


namespace {

// The result of a match game scored in this call.
struct MatchGameResult {
    bool scored = false;
    int points = 0;
    std::string winner;  // "White" or "Black"
};

// Scores the game just ended when it is over: points by the cube and the
// Jacoby rule, the winner's score, the match log, and the end of the match.
MatchGameResult ScoreMatchGame() {
    MatchGameResult r;
    matchLength = static_cast<word>(-matchLength);
    if (crawfordState > 1) crawfordState = CrawfordState::Played;
    if (!(programMode == 1 && (doublingAllowed == 0 || oppCheckers == 0 || myCheckers == 0))) return r;

    programMode = 0;
    int points = cubeValue;
    if ((cubeValue > 1 || jacobyOff == 1) && (myCheckers == 0 || oppCheckers == 0) &&
        myCheckers + oppCheckers == 15) {
        points = 2 * cubeValue;
        if ((oppCheckers == 0 && featMyBack < 7) || (myCheckers == 0 && featOppBack > 18)) points = 3 * cubeValue;
    }
    if (myCheckers == 0 || (oppCheckers > 0 && sideToMove == 1 && cubeOwner > -1)) {
        whiteScore = static_cast<word>(whiteScore + points);
        r.winner = "White";
    } else {
        blackScore = static_cast<word>(blackScore + points);
        r.winner = "Black";
    }
    if (logCursor > 800) {
        workArray[880] = static_cast<word>(-10 * points);
        WriteMatchLog();
    }
    if (blackScore >= matchLength || whiteScore >= matchLength) matchLength = 0;
    r.scored = true;
    r.points = points;
    return r;
}

// The frame and the header with the match length.
void DrawSidePanelFrame(Handle dc, int x, int y) {
    OpenPanel(dc, x, y, x + 112, y + 244, "");
    panelState = 0;
    DrawShape(dc, x + 4, y + 4, x + 108, y + 23, 7, 0, 3);
    const std::string header = NumText(matchLength).substr(1) + " point match";
    DrawBoardText(dc, ROUND(static_cast<ext>(x + 50) - 2.5L * static_cast<ext>(header.size())), y + 6, 15, 21, 0,
                  header);
}

// The Crawford rule: a player one point short of the length makes the next game
// the Crawford game, which is played without the cube. Answers the colour of
// the Crawford box.
int ApplyCrawfordRule() {
    int c = 7;
    if (crawfordState == CrawfordState::On) {
        c = 118;
        if (matchLength == blackScore + 1 || matchLength == whiteScore + 1) {
            c = 12;
            crawfordState = CrawfordState::NextGame;
        }
    }
    if (crawfordState == CrawfordState::NextGame || crawfordState == CrawfordState::Playing) {
        doublingAllowed = 0;
        c = 12;
    }
    return c;
}

// The body of the side panel: the Crawford box, the players, the Cancel button
// and the result box.
void DrawSidePanelBody(Handle dc, int x, int y, int crawfordColour) {
    DrawShape(dc, x + 5, y + 24, x + 107, y + 42, 0, crawfordColour, 3);
    const std::string used = "Crawford used";
    if (crawfordState == CrawfordState::Off) {
        DrawBoardText(dc, x + 12, y + 26, 8, 21, 0, used.substr(0, 9) + "(off)");
    } else {
        DrawBoardText(dc, x + 12, y + 26, 0, 21, 0, used);
    }
    DrawShape(dc, x + 5, y + 44, x + 107, y + 134, 0, 118, 3);
    DrawBoardText(dc, x + 12, y + 50, 4, 31, 8, FirstCharacters(blackName, 12));
    DrawBoardText(dc, x + 12, y + 68, 0, 24, 0, "Black : " + NumText(blackScore));
    DrawBoardText(dc, x + 12, y + 86, 4, 31, 8, FirstCharacters(whiteName, 12));
    DrawBoardText(dc, x + 12, y + 104, 0, 24, 0, "White : " + NumText(whiteScore));
    DrawButton(dc, x + 5, y + 217, 102, 22, 1, "Cancel", ActionReplayClose);
    DrawShape(dc, x + 5, y + 136, x + 107, y + 214, 0, 118, 3);
}

// A won match: the same length again from 0 to 0, the Crawford rule back at
// its start, the winner's match counter, and the match scoreboard to follow.
void EndMatch(const std::string& winner) {
    matchLength = lastMatchLength;
    blackScore = 0;
    whiteScore = 0;
    doublingAllowed = 0;
    if (crawfordState > 0) crawfordState = CrawfordState::On;
    const bool white = !winner.empty() && std::toupper(static_cast<unsigned char>(winner[0])) == 'W';
    word& counter = opponentHuman == 0 ? (white ? whiteMatchesVsComputer : blackMatchesVsComputer)
                                       : (white ? whiteMatchesVsHuman : blackMatchesVsHuman);
    counter = sat16(static_cast<long long>(counter) + 1);
    SaveResultCounters();
    pendingAction = ActionScoreboard;
}

// The match scoreboard: the matches won by each side of the current opponent
// type, with share bars.
void DrawMatchScoreboard(Handle dc) {
    const bool german = language > 0;
    const int w = opponentHuman == 0 ? whiteMatchesVsComputer : whiteMatchesVsHuman;
    const int b = opponentHuman == 0 ? blackMatchesVsComputer : blackMatchesVsHuman;
    const int X = 7 * unit + boardLeft - 60;
    const int Y = 5 * unit + boardTop - 88;
    OpenPanel(dc, X, Y, X + 180, Y + 224, std::string("-1") + (german ? "Punktetafel" : "Scoreboard"));
    DrawIcon(dc, X + 24, Y + 48, LoadIcon(151));
    DrawShape(dc, X + 20, Y + 93, X + 160, Y + 186, 7, 7, 3);
    DrawShape(dc, X + 20, Y + 118, X + 160, Y + 152, 0, -1, 3);
    DrawShape(dc, X + 20, Y + 93, X + 100, Y + 186, 0, -1, 3);
    DrawBox3D(dc, X + 20, Y + 93, X + 160, Y + 186, 4);
    DrawBox3D(dc, X + 102, Y + 120, X + 157, Y + 149, 1);
    DrawBox3D(dc, X + 102, Y + 154, X + 157, Y + 183, 1);
    DrawBoardText(dc, X + 38, Y + 98, 0, 25, 0, german ? "Spieler     Punkte" : "Player     Scores");
    DrawBoardText(dc, X + 38, Y + 121, 0, 21, 0, german ? "Weiss" : "White");
    DrawBoardText(dc, X + 38, Y + 134, 0, 18, 0, german ? "Mensch" : "Human");
    std::string t = NumText(w);
    DrawBoardText(dc, ROUND(static_cast<ext>(X + 130) - F(5.5f) * static_cast<ext>(t.size())), Y + 126, 0, 40, 0, t);
    DrawBoardText(dc, X + 38, Y + 155, 0, 21, 0, german ? "Schwarz" : "Black");
    DrawBoardText(dc, X + 38, Y + 168, 0, 18, 0, opponentHuman == 0 ? "Computer" : (german ? "Mensch" : "Human"));
    t = NumText(b);
    DrawBoardText(dc, ROUND(static_cast<ext>(X + 130) - F(5.5f) * static_cast<ext>(t.size())), Y + 158, 0, 40, 0, t);
    DrawButton(dc, X + 20, Y + 194, 66, 22, 1, german ? "Löschen" : "Reset", ActionResetMatchStats);
    DrawButton(dc, X + 108, Y + 194, 50, 22, 1, "ok", ActionNone);

    const ext scale = w + b > 0 ? 40.0L / static_cast<ext>(w + b) : 0.0L;
    DrawShape(dc, X + 120, Y + 84, X + 130, ROUND(static_cast<ext>(Y + 82) - w * scale), 15, 15, 3);
    DrawShape(dc, X + 135, Y + 84, X + 145, ROUND(static_cast<ext>(Y + 82) - b * scale), 0, 0, 3);
    DrawShape(dc, X + 111, Y + 82, X + 154, Y + 82, 1, 1, 2);
    DrawShape(dc, X + 113, Y + 85, X + 113, Y + 42, 1, 1, 2);
    DrawBoardText(dc, X + 109, Y + 30, 0, 18, 0, "%");
}

}  // namespace

void ShowMatchScoreboard() {
    const Handle dc = GetDC(mainWindow);

    // The side panel, centred in the space right of the board.
    int x = 14 * unit + boardLeft + 70;
    const int m = ROUND(static_cast<ext>(clientWidth - x - 126) / 2);
    if (m > 1) x += m;
    const int y = boardTop;
    spanX0 = static_cast<word>(x + 112);
    spanY0 = static_cast<word>(y + 244);

    if (matchLength > 0) lastMatchLength = matchLength;

    if (pendingAction != ActionScoreboard) {
        MatchGameResult result;
        if (matchLength < 0) {
            result = ScoreMatchGame();
        } else if (playMode == 2) {
            DrawSidePanelFrame(dc, x, y);
        }
        const int crawfordColour = ApplyCrawfordRule();
        DrawSidePanelBody(dc, x, y, crawfordColour);
        if (result.scored) {
            DrawBoardText(dc, x + 12, y + 144, 0, 24, 0, result.winner + " has won");
            DrawBoardText(dc, x + 18, y + 164, 0, 25, 0, NumText(result.points) + " point(s)");
            if (matchLength == 0) {
                DrawBoardText(dc, x + 12, y + 184, 0, 24, 0, "and the match!");
                EndMatch(result.winner);
            }
        }
    }

    if (pendingAction == ActionScoreboard) {
        DrawMatchScoreboard(dc);
        pendingAction = 0;
        if (matchLength < 0) matchLength = static_cast<word>(-matchLength);
    }
    ReleaseDC(mainWindow, dc);
}

}  // namespace corvell
