// The turn cycle: the engine's chosen play made checker by checker, one checker
// move with its hit, bear-off, log record and animation, the used dice greyed,
// and the end of every turn (game over, unplayable dice, Black's resignation of
// a lost race, the computer's cube decision, the pip counts).
#include <cstdint>
#include <string>
#include <utility>

#include "engine/clock.h"
#include "engine/cube/cube.h"
#include "engine/engine.h"
#include "engine/textnum.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"

namespace corvell {

namespace {

constexpr int kUsedPips = 8;

// The x of the tray slot: left of the board, or right of it when mirrored.
int TrayX() { return directionFlag > 0 ? 13 * unit + boardLeft + 52 : boardLeft + 4; }

// A greyed die showing value at window x, y, drawn into the window and the
// off-screen board. DrawDieFace shows die2; the caller restores the dice.
void DrawUsedDie(Handle window, int x, int y, int face, word value) {
    die2 = value;
    DrawDieFace(window, x, y, kUsedPips, face);
    DrawDieFace(boardBufferDc, x - boardLeft + 6, 5 * unit + 14, kUsedPips, face);
}

// The text of the report of dice that could not be played (before the test
// whether it is shown). d is the die of the generator's first play (0: none).
std::string CannotMoveText(word d) {
    std::string text;
    const bool doublet = die1 == die2;
    if (d > 0) d = d == die1 ? die2 : die1;
    if (language > 0) {
        text = std::string(sideToMove == 1 ? "Schwarz" : "Weiss") + " kann ";
        if (d > 0) {
            text += "keine" + NumText(d);
            if (doublet) text += " mehr";
        } else {
            text += "nicht";
        }
        text += " ziehen";
    } else {
        text = std::string(sideToMove == 1 ? "Black" : "White") + " can' t move";
        if (d > 0) text += (doublet ? " another" : " the") + NumText(d);
    }
    return text;
}

// Black's resignation of a hopeless race (tested after every turn outside the
// demo). Answers whether Black resigned.
bool BlackResignsRace() {
    AnalysePosition();
    if (!(programMode == 1 && featMyBack > featOppBack && myCheckers > 0 && oppCheckers < 15 &&
          oppCheckers > myCheckers && (oppCheckers > myCheckers + 2 || myCheckers < 5))) {
        return false;
    }
    // White's estimate: twice its checkers by thirds of the distance home.
    word whiteEstimate = 0;
    for (int i = 1; i <= 22; ++i) {
        const word n = board[i];
        if (n > 0) whiteEstimate = static_cast<word>(whiteEstimate + 2 * n * CEILI((25 - i) / 3.0L));
    }
    // Black's estimate: a weight per checker by the quarter of the board it is in.
    word blackEstimate = 0;
    for (int i = 1; i <= 24; ++i) {
        if (board[i] < 0) {
            const int weight = i <= 6 ? 1 : (i <= 12 ? 2 : (i <= 18 ? 3 : 4));
            blackEstimate = static_cast<word>(blackEstimate + weight * -board[i]);
        }
    }
    word k = static_cast<word>(board[23] - board[24]);
    if (k > 0) {
        whiteEstimate = static_cast<word>(whiteEstimate + 2 * board[24]);
        while (k > 3) {
            k = static_cast<word>(k - 3);
            whiteEstimate = static_cast<word>(whiteEstimate + 3);
        }
        whiteEstimate = static_cast<word>(whiteEstimate + k + 1);
    } else {
        whiteEstimate = static_cast<word>(whiteEstimate + board[23] + board[24]);
    }
    if (myCheckers < 3 && myBackBefore > 20 && k != 0) whiteEstimate = 4;
    if (sideToMove == 1 && board[24] > 0) whiteEstimate = static_cast<word>(whiteEstimate - 2);

    if (!(CEILI(blackEstimate / 4.0L) > CEILI(whiteEstimate / 2.0L))) return false;
    MessageBox(mainWindow, std::string(language > 0 ? "Schwarz gibt auf" : "Black resigns the position") + ".",
               " Info", MB_ICONEXCLAMATION | MB_TASKMODAL);
    pendingAction = 0;
    myCheckers = 0;
    logResigningSide = 1;
    ScoreGame();
    logResigningSide = -1;
    return true;
}

// The computer's cube decision for the side about to roll.
void AskCubeDecision() {
    if (sideToMove == 0) {
        if ((programMode == 1 || demoTicks > 0) && cubeOwner < 1) DecideCube();
    } else if (sideToMove == 1) {
        // In the demo White's double is judged with the position turned to
        // White's side, and turned back afterwards.
        if (demoTicks > 0 && cubeOwner > -1) {
            cubeOwner = static_cast<word>(-cubeOwner);
            std::swap(whiteOff, blackOff);
            MirrorBoard();
            sideToMove = 0;
            DecideCube();
            sideToMove = 1;
            cubeOwner = static_cast<word>(-cubeOwner);
            std::swap(whiteOff, blackOff);
            MirrorBoard();
        }
    }
}

// The pip counts above (Black) and below (White) the board.
void DrawPipCounts() {
    AnalysePosition();
    WindowDc window;
    const Handle dc = window.get();
    const int x0 = directionFlag > 0 ? 13 * unit + boardLeft + 48 : boardLeft;
    const std::string black = NumText(featOppPips);
    DrawShape(dc, x0 + 4, boardTop + 2, x0 + unit + 6, boardTop + 10, 0, 0, 3);
    DrawBoardText(dc, ROUND(x0 + unit / 2.0L + 7 - 4 * static_cast<int>(black.size())), boardTop, 11, 17, 0, black);
    const std::string white = NumText(featMyPips);
    DrawShape(dc, x0 + 4, 11 * unit + boardTop + 13, x0 + unit + 6, 11 * unit + boardTop + 21, 0, 0, 3);
    DrawBoardText(dc, ROUND(x0 + unit / 2.0L + 7 - 4 * static_cast<int>(white.size())), 11 * unit + boardTop + 11, 11,
                  17, 0, white);
}

}  // namespace

void WaitOnTimeOfDay(double seconds) {
    const double start = theClock().TimeOfDay();
    for (;;) {
        const double now = theClock().TimeOfDay();
        if (now > start + seconds || now < 1.0) break;
        // Sleep until the deadline instead of reading the clock all the while.
        theClock().Pause(1000.0 * (start + seconds - now));
    }
}

void PlayChosenMove() {
    if (sideToMove == 1) MirrorBoard();
    for (int i = 0; i <= 25; ++i) workBoard[i] = board[i];

    const bool doublet = die1 == die2;
    const int lastStep = doublet ? 4 : 2;
    word last = 0;
    for (int step = 1; step <= lastStep; ++step) {
        const word move = step == 1   ? moveStep1[chosenMove]
                          : step == 2 ? moveStep2[chosenMove]
                          : step == 3 ? moveStep3[chosenMove]
                                      : moveStep4[chosenMove];
        if (move > 0) {
            word code = move;
            ExecuteHalfMove(code);
        }
        last = move;
    }

    if (rolloutTrialsDone > 0) {
        die1 = 0;
        die2 = 0;
        return;
    }
    FinishTurn(last);
}

namespace {

// The slide leaves the arrived checker in the window only; the board image
// under it still shows the place as it was before the move (after a hit, with
// the hit checker). Redrawing the arrival point, or the tray of a checker borne
// off, puts the move into the board image and shows the finished stack in the
// window, so that nothing copied from the board image later (the bar half next
// to the point, the squares of the next slides, a repaint of the window)
// brings back the place as it was or cuts the arrived checker.
void RedrawArrival(int to, int destination) {
    if (to >= 1 && to <= 24) {
        DrawPoint(static_cast<word>(to));
        return;
    }
    // A tray is redrawn only when its shown count differs from its count; once
    // redrawn it shows them all.
    word& shown = destination == 26 ? whiteOffShown : blackOffShown;
    const word off = destination == 26 ? whiteOff : blackOff;
    shown = static_cast<word>(off - 1);
    DrawPoint(static_cast<word>(destination));
    shown = off;
}

}  // namespace

void ExecuteHalfMove(word& code) {
    spanX0 = 0;
    diceToPlay = static_cast<word>(diceToPlay - 1);
    animating = programMode == -5 ? 0 : 1;

    // The match log's buffer of this turn's moves holds four codes (cells
    // 881..884); further codes are not recorded.
    if (rolloutTrialsDone == 0 && logCursor > 800 && logCursor < 884) {
        logCursor = static_cast<word>(logCursor + 1);
        workArray[logCursor] = code;
    }

    int from;
    int to;
    int destination;
    if (sideToMove == 0) {
        from = INTI(code / 10.0L);
        if (code > 1000) from = INTI(code / 100.0L) - 10;
        loopIndex = static_cast<word>(from);
        LocateChecker();
        board[from] = static_cast<word>(board[from] - 1);
        DrawPoint(static_cast<word>(from));
        to = code - 9 * from;
        if (code > 1000) to = from + (code - 100 * (from + 10));
        if (to > 24) {
            whiteOff = static_cast<word>(whiteOff + 1);
            whiteOffShown = whiteOff;
            destination = 26;
            spanY1 = static_cast<word>(
                ROUND(10 * (unit - 2) + boardTop + 29 - (5 * unit - 12) / 20.0L * (whiteOff - 1)));
            spanX1 = static_cast<word>(TrayX());
        } else {
            board[to] = static_cast<word>(board[to] + 1);
            loopIndex = static_cast<word>(to);
            if (board[to] == 0) {
                // A Black blot is hit and goes to Black's bar.
                board[to] = 1;
                board[25] = static_cast<word>(board[25] - 1);
                LocateChecker();
                destination = 25;
            } else {
                LocateChecker();
                destination = to;
            }
        }
    } else {
        from = 25 - INTI(code / 10.0L);
        if (code > 1000) from = 25 - INTI(code / 100.0L - 10);
        loopIndex = static_cast<word>(from);
        LocateChecker();
        board[from] = static_cast<word>(board[from] + 1);
        DrawPoint(static_cast<word>(from));
        to = from - code % 10;
        if (code > 1000) to = from - code % 100;
        if (to < 1) {
            blackOff = static_cast<word>(blackOff + 1);
            blackOffShown = blackOff;
            destination = -1;
            spanY1 = static_cast<word>(ROUND(12 + boardTop + (5 * unit - 12) / 20.0L * (blackOff - 1)));
            spanX1 = static_cast<word>(TrayX());
        } else {
            board[to] = static_cast<word>(board[to] - 1);
            loopIndex = static_cast<word>(to);
            if (board[to] == 0) {
                // A White blot is hit and goes to White's bar.
                board[to] = -1;
                board[0] = static_cast<word>(board[0] + 1);
                LocateChecker();
                destination = 0;
            } else {
                LocateChecker();
                destination = to;
            }
        }
    }
    loopIndex = static_cast<word>(destination);

    animating = 0;
    if (rolloutTrialsDone > 0) return;
    if (programMode == -5) {
        // Finish game: no animation; a lowered shown count makes the tray redraw.
        if (destination < 1) blackOffShown = static_cast<word>(blackOffShown - 1);
        if (destination > 24) whiteOffShown = static_cast<word>(whiteOffShown - 1);
        DrawPoint(static_cast<word>(destination));
    } else {
        AnimateChecker();
        RedrawArrival(to, destination);
        if (diceToPlay < 2) UpdateDiceDisplay(code);
    }
}

void UpdateDiceDisplay(word& usedDie) {
    const word savedDie1 = die1;
    const word savedDie2 = die2;

    int x;
    int face;
    if (sideToMove == 1) {
        x = 3 * unit + boardLeft + 14;
        face = 232;
    } else {
        x = ROUND(9 * unit + boardLeft + unit / 40.0L + 37);
        face = 230;
    }
    const int y = 5 * unit + boardTop + 13;

    if (usedDie == -1) {
        if (rolledDie1 == rolledDie2) {
            usedDie = rolledDie1;
        } else if (die2 == rolledDie1) {
            die2 = rolledDie2;
            usedDie = die2;
        } else {
            die2 = rolledDie1;
            usedDie = die1;
        }
    }
    usedDie = static_cast<word>(usedDie % 10);

    {
        WindowDc window;
        if (usedDie == die2 || diceToPlay == 0) DrawUsedDie(window.get(), x, y, face, rolledDie2);
        if ((die1 != die2 && usedDie == die1) || diceToPlay == 0) {
            DrawUsedDie(window.get(), x + unit + 8, y, face, rolledDie1);
        }
        GdiFlush();
    }

    die1 = savedDie1;
    die2 = savedDie2;
}

void FinishTurn(word& movesMade) {
    // A move played by the other engine (key "2") ends here: the rest of the
    // turn, the cube decision included, runs at the level the person chose.
    if (chosenSkillLevel >= 0) {
        skillLevel = chosenSkillLevel;
        chosenSkillLevel = -1;
    }
    const word firstMove = moveStep1[0];
    moveStep1[0] = 0;

    // Game over.
    if (blackOff > 14 || whiteOff > 14) {
        AnalysePosition();
        ScoreGame();
        movesMade = 1;
    }

    // Report of the dice that could not be played.
    if (movesMade == 0 && programMode > -5) {
        if (sideToMove == 0) WaitOnTimeOfDay(demoTicks > 0 ? 1.0 : 0.2);
        word none = 0;
        UpdateDiceDisplay(none);
        std::string text = CannotMoveText(static_cast<word>(firstMove % 10));
        if (demoTicks == 0 && (opponentHuman == 1 || sideToMove == 0 || (oppPrimeLength > 5 && oppPrimeLow == 1))) {
            text.clear();
        }
        if (!text.empty()) {
            ShowMessagePanel("", text + " !", 20);
            panelState = 1;
        }
    }

    die1 = 0;
    die2 = 0;

    if (rolloutTrialsDone == 0) {
        bool resigned = false;
        if (demoTicks == 0) resigned = BlackResignsRace();
        cubeDecision = 0;
        if (playMode != 1 && doublingAllowed > 0 && !resigned) AskCubeDecision();
    }

    DrawPipCounts();
    inputLockUntil = theClock().TickCount();
}

}  // namespace corvell
