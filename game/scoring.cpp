// The end of a game outside a tournament match: the winner, the kind of win and
// the points from the cube, the cube setting and the Jacoby rule; the scoring
// panel with the result statistics; the counters of the current opponent type,
// saved at once; the result line of the match log; and the animated figure after
// a game against the computer. Code 73 shows the same panel as the scoreboard,
// without scoring. Inside a tournament match the match routine scores the game.
#include <string>

#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

// The counters of the current opponent type: White's and Black's points and
// games.
struct CounterSet {
    word* whitePoints;
    word* whiteGames;
    word* blackPoints;
    word* blackGames;
};

CounterSet CurrentCounters() {
    if (opponentHuman == 0)
        return {&whitePointsVsComputer, &whiteGamesVsComputer, &blackPointsVsComputer, &blackGamesVsComputer};
    return {&whitePointsVsHuman, &whiteGamesVsHuman, &blackPointsVsHuman, &blackGamesVsHuman};
}

// A counter that grows: it stays at the largest word instead of turning negative.
word Grown(int counter, int by) { return sat16(static_cast<long long>(counter) + by); }

// The outcome of the game just ended.
struct Outcome {
    bool whiteWins = false;
    int points = 0;
    std::string word;  // as shown: quoted with " !" when the loser bore off none
};

Outcome DecideOutcome() {
    Outcome o;
    const bool german = language > 0;
    loopIndex = 0;
    o.points = cubeValue;
    std::string w = german ? "einfach" : "plain";
    // White wins when all White's checkers are off, or when Black dropped a
    // double White offered (White about to roll, the cube not Black's).
    if (myCheckers == 0 || (oppCheckers > 0 && sideToMove == 1 && cubeOwner > -1)) {
        o.whiteWins = true;
        loopIndex = 1;
    }
    const bool loserNoneOff = (myCheckers == 0 || oppCheckers == 0) && myCheckers + oppCheckers == 15;
    if (loserNoneOff) {
        if (cubeOff == 1) {
            cubeValue = 1;
            o.points = 1;
        }
        if (cubeValue > 1 || jacobyOff == 1) {
            w = german ? "doppelt" : "double";
            o.points = 2 * cubeValue;
            if ((oppCheckers == 0 && featMyBack < 7) || (myCheckers == 0 && featOppBack > 18)) {
                w = german ? "dreifach" : "triple";
                o.points = 3 * cubeValue;
            }
        }
        w = "\"" + w + "\" !";
    }
    o.word = w;
    return o;
}

// x of a right-aligned number whose text-number form has n characters.
int RightAligned(int x0, int right, std::size_t n) {
    return ROUND(static_cast<ext>(x0 + right) - F(5.5f) * static_cast<ext>(n));
}

// The frame of the statistics table, drawn in both views.
void DrawTableFrame(Handle dc, int x0, int y0) {
    DrawShape(dc, x0 + 20, y0 + 152, x0 + 220, y0 + 186, 0, -1, 3);
    DrawShape(dc, x0 + 100, y0 + 127, x0 + 160, y0 + 220, 0, -1, 3);
    DrawBox3D(dc, x0 + 102, y0 + 154, x0 + 157, y0 + 183, 1);
    DrawBox3D(dc, x0 + 162, y0 + 154, x0 + 217, y0 + 183, 1);
    DrawBox3D(dc, x0 + 102, y0 + 188, x0 + 157, y0 + 217, 1);
    DrawBox3D(dc, x0 + 162, y0 + 188, x0 + 217, y0 + 217, 1);
    DrawBox3D(dc, x0 + 20, y0 + 127, x0 + 220, y0 + 220, 4);
}

// The scoreboard view: the embossed title, its heading and the buttons.
void DrawScoreboardHead(Handle dc, int x0, int y0, int wp, int wg, int bp, int bg) {
    const bool german = language > 0;
    const int colours[4] = {197, 197, 0, 39};
    for (int k = 1; k <= 4; ++k) DrawBoardText(dc, x0 + 22 + k, y0 + 35 + k, colours[k - 1], 83, 0, titleText + "#40");
    DrawBoardText(dc, x0 + 82, y0 + 86, 0, 29, 0, german ? "Spielstand" : "R e s u l t");
    if (!(wp == 0 && wg == 0 && bp == 0 && bg == 0))
        DrawButton(dc, x0 + 20, y0 + 236, 66, 22, 1, german ? "Löschen" : "Reset", ActionResetGameStats);
    DrawButton(dc, x0 + 170, y0 + 236, 50, 22, 1, "ok", ActionNone);
}

// The scoring view: the winner, the kind of win, the cube and the total.
void DrawScoringTexts(Handle dc, int x0, int y0, const Outcome& o) {
    const bool german = language > 0;
    const std::string winner = o.whiteWins ? (german ? "Weiss" : "White") : (german ? "Schwarz" : "Black");
    DrawIcon(dc, x0 + 16, y0 + 32, LoadIcon(150));
    if (cubeOff == 0) {
        DrawShape(dc, x0 + 82, y0 + 71, x0 + 107, y0 + 94, 0, 79, 3);
        const std::string cube = NumText(cubeValue);
        DrawBoardText(dc, x0 + 94 - 4 * static_cast<int>(cube.size()), y0 + 75, 0, 25, 0, cube);
    }
    if (!german) {
        DrawBoardText(dc, x0 + 60, y0 + 36, 0, 28, 0, winner + " wins " + o.word);
        if (cubeOff == 0) DrawBoardText(dc, x0 + 20, y0 + 75, 0, 25, 0, "Cube  :");
    } else {
        DrawBoardText(dc, x0 + 56, y0 + 28, 0, 28, 0, winner + " hat gewonnen");
        DrawBoardText(dc, x0 + 57, y0 + 46, 0, 25, 0, "Wertung: " + o.word);
        if (cubeOff == 0) DrawBoardText(dc, x0 + 20, y0 + 75, 0, 25, 0, "Doppler");
    }
    DrawBoardText(dc, x0 + 20, y0 + 100, 0, 28, 0, "Total  :");
    const std::string total = NumText(o.points);
    DrawBoardText(dc, x0 + 90 - 5 * (static_cast<int>(total.size()) - 1), y0 + 100, 0, 28, 0,
                  total + (german ? " Punkte" : " Scores"));
}

// The statistics table: points and games of both sides.
void DrawStatistics(Handle dc, int x0, int y0, int wp, int wg, int bp, int bg) {
    const bool german = language > 0;
    DrawBoardText(dc, x0 + 38, y0 + 132, 0, 25, 0,
                  german ? "Spieler     Punkte   Spiele" : "Player     Scores   Games");
    DrawBoardText(dc, x0 + 38, y0 + 155, 0, 20, 0, german ? "Weiss" : "White");
    DrawBoardText(dc, x0 + 38, y0 + 168, 0, 20, 0, german ? "Mensch" : "Human");
    std::string t = NumText(wp);
    DrawBoardText(dc, RightAligned(x0, 130, t.size()), y0 + 160, 0, 40, 0, t);
    t = NumText(wg);
    DrawBoardText(dc, RightAligned(x0, 190, t.size()), y0 + 160, 0, 40, 0, t);
    DrawBoardText(dc, x0 + 38, y0 + 189, 0, 20, 0, german ? "Schwarz" : "Black");
    DrawBoardText(dc, x0 + 38, y0 + 202, 0, 20, 0,
                  opponentHuman == 0 ? "Computer" : (german ? "Mensch" : "Human"));
    t = NumText(bp);
    DrawBoardText(dc, RightAligned(x0, 130, t.size()), y0 + 192, 0, 40, 0, t);
    t = NumText(bg);
    DrawBoardText(dc, RightAligned(x0, 190, t.size()), y0 + 192, 0, 40, 0, t);
}

// Each side's share of the points won, 40 pixels for the whole.
void DrawShareBars(Handle dc, int x0, int yb, int wp, int bp) {
    const ext scale = wp + bp > 0 ? 40.0L / static_cast<ext>(wp + bp) : 0.0L;
    DrawShape(dc, x0 + 186, yb + 118, x0 + 196, ROUND(static_cast<ext>(yb + 116) - wp * scale), 15, 15, 3);
    DrawShape(dc, x0 + 201, yb + 118, x0 + 211, ROUND(static_cast<ext>(yb + 116) - bp * scale), 0, 0, 3);
    DrawShape(dc, x0 + 177, yb + 116, x0 + 220, yb + 116, 1, 1, 2);
    DrawShape(dc, x0 + 179, yb + 119, x0 + 179, yb + 76, 1, 1, 2);
    DrawBoardText(dc, x0 + 175, yb + 64, 0, 18, 0, "%");
}

}  // namespace

void ScoreGame() {
    if (playMode == 2) {
        // A tournament match: the match routine scores the game (or shows the
        // match scoreboard); the negative length is its request to score.
        matchLength = static_cast<word>(-matchLength);
        ShowMatchScoreboard();
        demoTicks = 0;
        return;
    }
    if (demoTicks != 0) {
        // A demo game ends without scoring, and the demo stops.
        demoTicks = 0;
        return;
    }
    if (pendingAction != ActionScoreboard && programMode != 1) {
        demoTicks = 0;
        return;
    }

    const CounterSet set = CurrentCounters();
    int wp = *set.whitePoints;
    int wg = *set.whiteGames;
    int bp = *set.blackPoints;
    int bg = *set.blackGames;

    const Outcome outcome = DecideOutcome();
    const bool scoreboardView = pendingAction == ActionScoreboard;
    const bool german = language > 0;

    const Handle dc = GetDC(mainWindow);
    const int x0 = 7 * unit + boardLeft - 90;
    const int y0 = 5 * unit + boardTop - 114;
    spanX0 = static_cast<word>(x0 + 240);
    spanY0 = static_cast<word>(y0 + 276);
    const std::string title = scoreboardView ? (german ? "Punktetafel" : "Scoreboard")
                                             : (german ? "Punktewertung" : "Scoring");
    OpenPanel(dc, x0, y0, x0 + 240, y0 + 276, "-1" + title);
    DrawTableFrame(dc, x0, y0);

    if (scoreboardView) {
        DrawScoreboardHead(dc, x0, y0, wp, wg, bp, bg);
    } else {
        doublingAllowed = 0;
        programMode = 0;
        DrawScoringTexts(dc, x0, y0, outcome);
        if (loopIndex == 1) {
            wp = Grown(wp, outcome.points);
            wg = Grown(wg, 1);
        } else {
            bp = Grown(bp, outcome.points);
            bg = Grown(bg, 1);
        }
        *set.whitePoints = static_cast<word>(wp);
        *set.whiteGames = static_cast<word>(wg);
        *set.blackPoints = static_cast<word>(bp);
        *set.blackGames = static_cast<word>(bg);
        SaveResultCounters();
        if (logCursor > 800) {
            workArray[880] = static_cast<word>(-(outcome.points * 10));
            WriteMatchLog();
        }
    }

    DrawStatistics(dc, x0, y0, wp, wg, bp, bg);
    DrawShareBars(dc, x0, scoreboardView ? y0 : y0 - 3, wp, bp);

    if (!scoreboardView && opponentHuman == 0) {
        mouseY = static_cast<word>(y0 + 276 - 2);
        mouseX = static_cast<word>(x0 + 1 + INTI(140.0L * static_cast<ext>(Rnd())));
        AnimatePointerFigure();
    }
    ReleaseDC(mainWindow, dc);
    demoTicks = 0;
}

}  // namespace corvell
