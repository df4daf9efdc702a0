// The turn restore and the rollout step.
//
// RestoreTurnStart makes the position saved at the start of the turn (workBoard)
// the board again, with the turn's dice: undo, position loading and every rollout
// game use it. RolloutStep runs one slice (about one second) of a rollout: it
// plays the position out again and again with the program's own engine for both
// sides, counts Black's wins and both sides' gammons, and puts the position back
// after every game.
#include <algorithm>
#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/rollout.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "platform/api.h"

namespace corvell {

namespace {

// First call of a rollout: play any dice on the board, then save the position
// the games start from, the turn-start position, the side, the dice and the
// checker counts.
void startRollout() {
    if (rolloutFromDialog == 0 && panelState == 0) {
        ShowMessagePanel("", language > 0 ? "Bitte warten !" : "Please wait !", 90);
    }
    if (die1 > 0) ChooseMove();
    for (int p = 0; p <= 25; ++p) {
        workArray[rolloutSaveWorkBoard + p] = workBoard[p];
        workArray[rolloutSaveBoard + p] = board[p];
    }
    rolloutSaveSide = sideToMove;
    rolloutSaveTurnDie1 = rolledDie1;
    rolloutSaveTurnDie2 = rolledDie2;
    rolloutSaveDie1 = die1;
    die1 = 0;
    rolloutSaveDiceToPlay = diceToPlay;
    rolloutSaveMyCheckers = myCheckers;
    rolloutSaveOppCheckers = oppCheckers;
    rolloutWins = 0;
    rolloutGammonWins = 0;
    rolloutGammonLosses = 0;
}

void drawProgressBar(Handle dc) {
    const int right = ROUND(rolloutTrialsDone * (110.0L / rolloutTrials) + 200);
    DrawShape(dc, 201, clientHeight - 14, right, clientHeight - 3, 1, 1, 3);
}

void countResult() {
    if (blackOff == 15) {
        rolloutWins = static_cast<word>(rolloutWins + 1);
        if (whiteOff == 0) rolloutGammonWins = static_cast<word>(rolloutGammonWins + 1);
    } else if (blackOff == 0) {
        rolloutGammonLosses = static_cast<word>(rolloutGammonLosses + 1);
    }
}

void putStartBack() {
    for (int p = 0; p <= 25; ++p) workBoard[p] = workArray[rolloutSaveBoard + p];
    RestoreTurnStart();
    sideToMove = rolloutSaveSide;
    die1 = 0;
    die2 = 0;
}

// A game lasts far fewer turns than this; a position in which neither side can
// ever move again (both on the bar against closed boards, set up in the editor)
// would otherwise never end. Such a game counts for neither side.
constexpr int kMostTurnsPerGame = 10000;

// One game from the saved position to the end, both sides played by the engine.
void playOneGame(Handle dc) {
    rolloutTrialsDone = static_cast<word>(rolloutTrialsDone + 1);
    drawProgressBar(dc);
    FirstRollOfGame(rolloutTrialsDone, die1, die2);
    int turns = 0;
    do {
        RollDice();
        ChooseMove();
        ++turns;
    } while (!(blackOff == 15 || whiteOff == 15) && turns < kMostTurnsPerGame);
    if (blackOff == 15 || whiteOff == 15) countResult();
    putStartBack();
}

// The last game is played: the turn-start position and the rolled dice come
// back, the progress bar goes, and a dialog rollout gets its dice and counts back.
void endRollout(Handle dc) {
    for (int p = 0; p <= 25; ++p) workBoard[p] = workArray[rolloutSaveWorkBoard + p];
    rolledDie1 = rolloutSaveTurnDie1;
    rolledDie2 = rolloutSaveTurnDie2;
    if (unit * 11 + boardTop + 26 < clientHeight - 19) {
        currentColour = static_cast<double>(GetPixel(dc, 90, clientHeight - 3));
        DrawShape(dc, 200, clientHeight - 14, std::min(310, clientWidth - 18), clientHeight - 3, 9999, 9999, 3);
    }
    if (rolloutFromDialog > 0) {
        rolloutFromDialog = 0;
        die1 = rolloutSaveDie1;
        die2 = die1 == 0 ? word(0) : rolledDie2;
        diceToPlay = rolloutSaveDiceToPlay;
        myCheckers = rolloutSaveMyCheckers;
        oppCheckers = rolloutSaveOppCheckers;
    }
    if (demoTicks == 0) PresentBoard();
}

}  // namespace

void FirstRollOfGame(word game, word& firstDie, word& secondDie) {
    const int k = 1 + (game - 1) % 36;
    secondDie = static_cast<word>(1 + INTI((k - 1) / 6.0L));
    firstDie = static_cast<word>(k - 6 * (secondDie - 1));
}

void RestoreTurnStart() {
    whiteOff = 15;
    blackOff = 15;
    sideToMove = sideToMove == 1 ? 0 : 1;
    for (int p = 0; p <= 25; ++p) {
        board[p] = workBoard[p];
        if (board[p] > 0) whiteOff = static_cast<word>(whiteOff - board[p]);
        if (board[p] < 0) blackOff = static_cast<word>(blackOff + board[p]);
    }
    die1 = rolledDie1;
    die2 = rolledDie2;
    diceToPlay = 0;
    RedrawAllPoints();
    // With 85 the dice routine redisplays the dice without rolling and hands the
    // turn back to the side of the saved turn.
    pendingAction = 85;
    RollDice();
    pendingAction = 0;
}

void RolloutStep() {
    WindowDc window;
    const Handle dc = window.get();
    if (rolloutTrialsDone == 0) startRollout();
    // The slice's second runs on the monotonic clock, so that a slice across
    // midnight still ends.
    const double deadline = theClock().MonotonicSeconds() + 1.0;
    for (;;) {
        playOneGame(dc);
        if (rolloutTrialsDone == rolloutTrials) {
            endRollout(dc);
            return;
        }
        if (theClock().MonotonicSeconds() > deadline) return;
    }
}

}  // namespace corvell
