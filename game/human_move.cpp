// A person's checker moves: the click and the chosen die are checked against the
// rules on the board (bar first, blocked points, bearing off only with all
// checkers home, the forced die), the other die is tried where the chosen one
// cannot be used, and the move is made or refused with a message.
//
// All checks look at the board in the mover's view: his checkers positive,
// moving from his bar (0) towards 24, home board 19..24, bearing off beyond 24.
#include <string>

#include "engine/engine.h"
#include "engine/textnum.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"

namespace corvell {

namespace {

// The mover's rearmost point: the lowest point 0..24 with a checker of his.
int RearmostPoint() {
    for (int i = 0; i <= 24; ++i) {
        if (B(i) > 0) return i;
    }
    return 25;
}

// Whether the chosen die d is to be exchanged for the other die before the move
// from p is checked (r: the rearmost point).
bool SwitchToOtherDie(int d, int p, int r) {
    // Over-bearing from a point that is not the rearmost, while one of the dice
    // stays within exact reach.
    const bool overBearing = d + p >= 26 && p > r && (die1 + p < 26 || die2 + p < 26);
    // Bearing off while not all checkers are home.
    const bool notAllHome = d + p >= 25 && r < 19;
    // A blocked destination, unless one of the dice would carry the checker off.
    const bool blocked = d + p <= 24 && B(p + d) <= -2 && !(die1 + p >= 25 || die2 + p >= 25);
    return overBearing || notAllHome || blocked;
}

// Whether the move of die d from p is legal (r: the rearmost point).
bool MoveIsLegal(int d, int p, int r) {
    // An over-bearing move from a point that is not the rearmost is refused.
    if (d + p >= 26 && p > r) r = 0;
    return (r >= 19 && d + p >= 25) || (d + p <= 24 && B(p + d) >= -1);
}

// The refusal: a message panel naming the die, and a beep.
void RefuseMove(word d) {
    if (diceToPlay > 0) {
        const std::string text = language > 0 ? "Die" + NumText(d) + " kann von diesem Feld#nicht gezogen werden !"
                                              : "You can' t move the" + NumText(d) + " from here !";
        ShowMessagePanel("", text, 20);
        Beep();
    }
}

}  // namespace

void PlayHumanMove() {
    if (!(die1 > 0 && pendingAction >= 1 && pendingAction <= 6 && programMode < 9 && clickPoint >= 0 &&
          clickPoint <= 25)) {
        return;
    }
    word d = pendingAction;

    // Into the mover's view.
    const bool black = sideToMove == 1;
    int p;
    if (black) {
        MirrorBoard();
        p = 25 - clickPoint;
    } else {
        p = clickPoint;
    }

    // A checker on the bar moves first, whatever point was clicked.
    if (B(0) > 0) p = 0;

    // No checker of the mover there, or not one of the dice: nothing moves.
    if (B(p) <= 0 || (d != die1 && d != die2)) {
        if (blackGamesVsComputer < 1 && playMode != 1 && die1 != die2) ShowBoardHelp();
        if (black) MirrorBoard();
        return;
    }

    const int r = RearmostPoint();
    if (SwitchToOtherDie(d, p, r)) d = d == die1 ? die2 : die1;
    bool legal = MoveIsLegal(d, p, r);

    // Only one checker move can be made this turn: the die is the one of the
    // generator's play, and the move must be legal with that die too.
    if (legal && diceToPlay == 1 && die1 > 0 && die2 > 0 && die1 != die2) {
        d = static_cast<word>(moveStep1[0] % 10);
        legal = MoveIsLegal(d, p, r);
    }

    if (legal) {
        if (black) MirrorBoard();
        word code = static_cast<word>(10 * p + d);
        ExecuteHalfMove(code);
        // Both dice words now hold the die that is left.
        if (d == die1) {
            die1 = die2;
        } else {
            die2 = die1;
        }
        if (diceToPlay < 0) diceToPlay = static_cast<word>(-diceToPlay);
    } else {
        RefuseMove(d);
        if (black) MirrorBoard();
    }

    // The person's turn ends when no checker move is left.
    if (diceToPlay == 0) {
        word moves = turnMoves;
        FinishTurn(moves);
    }
}

void ReportCannotMove() {
    if (pendingAction != 350) return;
    const bool checkersLeft = (sideToMove == 0 && whiteOff < 15) || (sideToMove == 1 && blackOff < 15);
    if (turnMoves == 0 && rolledDie1 > 0 && checkersLeft) {
        ShowMessagePanel("", language > 0 ? "Kein Zug möglich !!!" : "You can' t move !!!", 20);
        Beep();
    }
}

}  // namespace corvell
