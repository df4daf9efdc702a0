// New game, clear and resignation.
//
// Code 83 while a game is in progress asks whether to resign and, on yes, has
// the game scored. Otherwise the board and the cube are cleared; with code 83
// the checkers are dealt from the trays onto their starting points, the players
// are named, a match game shows the match panel first, and the opening roll is
// made. Any other code leaves the board empty with all checkers off.
#include <string>
#include <utility>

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

namespace {

// The start position, White positive.
constexpr int kStartPosition[26] = {
    0, 2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5, -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0,
};

// Cleared board: no checker on the board, a centred cube of 1, no dice.
void ClearGameState() {
    for (int p = 0; p <= 25; ++p) board[p] = 0;
    whiteOff = 15;
    blackOff = 15;
    cubeValue = 1;
    cubeOwner = 0;
    doublingAllowed = 1;
    die1 = 0;
    die2 = 0;
    diceToPlay = 0;
    if (programMode != 9) programMode = 0;
}

// Dice set in the dice box become the opening roll; the first die belongs to
// the side that does not begin.
void TakeOpeningDiceFromBox() {
    if (diceBoxShown > 0 && rolledDie1 != rolledDie2 && whiteOffShown + blackOffShown == 30) {
        die1 = rolledDie1;
        die2 = rolledDie2;
        if (sideToMove == 0) {
            std::swap(die1, die2);
            std::swap(rolledDie1, rolledDie2);
        }
    }
}

// The tray slot of the owner's current off count: where a dealt checker starts.
void SetDealStart(bool white) {
    const int x = directionFlag > 0 ? 13 * unit + boardLeft + 52 : boardLeft + 4;
    const ext step = static_cast<ext>(5 * unit - 12) / 20;
    int y;
    if (white) {
        y = ROUND(static_cast<ext>(10 * (unit - 2) + boardTop + 29) - step * (whiteOff - 1));
    } else {
        y = ROUND(static_cast<ext>(12 + boardTop) + step * (blackOff - 1));
    }
    spanX0 = static_cast<word>(x);
    spanY0 = static_cast<word>(y);
}

// Deals the checkers one by one from the trays onto their starting points, at
// the fastest piece speed: the first, the second and the last checker of each
// stack slide, the others appear at once.
void DealCheckers() {
    const word savedSpeed = pieceSpeed;
    pieceSpeed = 0;
    for (int p = 1; p <= 24; ++p) {
        const int stack = kStartPosition[p];
        if (stack == 0) continue;
        const bool white = stack > 0;
        const int n = white ? stack : -stack;
        sideToMove = white ? 0 : 1;
        for (int k = 1; k <= n; ++k) {
            SetDealStart(white);
            if (white) {
                whiteOff = static_cast<word>(whiteOff - 1);
            } else {
                blackOff = static_cast<word>(blackOff - 1);
            }
            DrawPoint(static_cast<word>(p));
            board[p] = static_cast<word>(white ? k : -k);
            if (k == 1 || k == 2 || k == n) {
                loopIndex = static_cast<word>(p);
                LocateChecker();
                AnimateChecker();
            }
            if (soundOff == 0) PlaySoundResource("CLICK");
        }
    }
    pieceSpeed = savedSpeed;
}

// Names outside a match, or the match panel of a running tournament match.
void NamePlayers() {
    if (matchLength == 0 || blackName.empty()) {
        blackName = "Corvell";
        whiteName = "Player2";
        if (opponentHuman == 1) blackName = "Player1";
    } else if (playMode == 2) {
        playMode = 0;
        ShowMatchScoreboard();
        playMode = 2;
    }
}

}  // namespace

void AskResignation() {
    if (die1 + die2 != 0) return;
    const bool blackResigns = opponentHuman == 1 && sideToMove == 0;

    int points = cubeValue;
    std::string kind = "plain";
    std::string kindGerman;
    if (cubeValue > 1 || jacobyOff == 1) {
        const bool noneOff = blackResigns ? oppCheckers == 15 : myCheckers == 15;
        const bool caught = blackResigns ? featOppBack > 18 : featMyBack < 7;
        if (noneOff) {
            kind = "a gammon";
            kindGerman = " gammon";
            points = 2 * cubeValue;
            if (caught) {
                kind = "a backgammon";
                kindGerman = " backgammon";
                points = 3 * cubeValue;
            }
        }
    }

    std::string text;
    std::string title;
    if (language > 0) {
        title = " Aufgeben";
        text = "Wollen Sie diese Partie aufgeben ?";
        if (cubeValue > 1 || jacobyOff == 1) text += "\r\nSie verlieren" + kindGerman + NumText(points) + " Punkte !";
    } else {
        title = " Resign";
        text = "Do you want to resign this game,\r\nand lose \"" + kind + "\" " + NumText(points) + " score(s) ?";
    }
    pendingAction = MessageBox(mainWindow, text, title, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL);
    if (pendingAction == AnswerYes) {
        // The winner counts as having borne off all his checkers.
        if (blackResigns) {
            myCheckers = 0;
        } else {
            oppCheckers = 0;
        }
        pendingAction = 0;
        logResigningSide = blackResigns ? 1 : 0;
        ScoreGame();
        logResigningSide = -1;
    }
}

void NewGame() {
    const bool start = pendingAction == ActionStartGame;
    if (start && programMode == 1) {
        AskResignation();
        return;
    }

    PresentBoard();
    ClearGameState();
    if (start) {
        TakeOpeningDiceFromBox();
        RedrawAllPoints();
        if (playMode == 0) DealCheckers();
        for (int p = 0; p <= 25; ++p) board[p] = static_cast<word>(kStartPosition[p]);
        WaitOnTimeOfDay(0.6);
        whiteOff = 0;
        blackOff = 0;
        whiteOffShown = 15;
        blackOffShown = 15;
        programMode = -1;
        sideToMove = 2;
    }
    for (int p = 0; p <= 25; ++p) workBoard[p] = board[p];
    RedrawAllPoints();

    if (start && playMode != 1) {
        // Dice from the dice box: the opening roll is skipped and the next dice
        // call gives them to the side with the higher die.
        if (diceBoxShown > 0 && die1 != die2) {
            programMode = 1;
            sideToMove = die1 > die2 ? 1 : 0;
        }
        GdiFlush();
        NamePlayers();
        RollDice();
        if (crawfordState == CrawfordState::NextGame) {
            crawfordState = CrawfordState::Playing;
            doublingAllowed = 0;
        }
    }
}

}  // namespace corvell
