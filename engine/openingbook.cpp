// The opening book: on the first move of a game the candidates are not scored;
// the list is replaced by one to six fixed plays for the roll, and the search
// picks one of them by the time-of-day digit. The plays are written without a
// check against the position: the book is reached only from the standard start.
//
// Every play is a list of MoveCodes (10 x from-point + pips) in the engine view.
#include "engine/engine.h"

namespace corvell {

namespace {

// Writes play `index` of the list: the checker moves given, the others of the
// entry keep what the generator left there.
void writePlay(int index, word m1, word m2) {
    moveStep1[index] = m1;
    moveStep2[index] = m2;
}

void writePlay(int index, word m1, word m2, word m3, word m4) {
    moveStep1[index] = m1;
    moveStep2[index] = m2;
    moveStep3[index] = m3;
    moveStep4[index] = m4;
}

// Make a point in the home board or on the bar point with one checker from each
// of the two points the dice reach it from; a higher point wins.
void makeAPoint() {
    for (int t = 18; t <= 22; ++t) {
        if (B(t) == 0 && B(t - die1) > 0 && B(t - die2) > 0) {
            writePlay(0, static_cast<word>(10 * (t - die1) + die1), static_cast<word>(10 * (t - die2) + die2));
        }
    }
}

// The book plays of the roll c = 10 x die1 + die2 (die1 <= die2), except 5-6; the
// rolls 1-3, 1-6, 2-4 and 3-5 keep the point made above.
void writeBookPlays(int c) {
    switch (c) {
        case 11:
            writePlay(0, 171, 171, 191, 191);
            break;
        case 22:
            writePlay(0, 192, 192, 12, 122);
            writePlay(1, 192, 192, 122, 122);
            writePlay(2, 192, 192, 12, 12);
            chosenMove = 2;
            break;
        case 33:
            writePlay(0, 173, 173, 193, 193);
            writePlay(1, 123, 123, 173, 173);
            writePlay(2, 13, 13, 173, 173);
            writePlay(3, 13, 13, 123, 123);
            writePlay(4, 13, 13, 43, 43);
            writePlay(5, 123, 123, 153, 153);
            chosenMove = 5;
            break;
        case 44:
            writePlay(0, 14, 14, 124, 124);
            writePlay(1, 124, 124, 164, 164);
            chosenMove = 1;
            break;
        case 55:
            writePlay(0, 125, 125, 175, 175);
            break;
        case 66:
            writePlay(0, 16, 16, 126, 126);
            break;
        case 12:
            writePlay(0, 11, 122);
            writePlay(1, 122, 141);
            chosenMove = 1;
            break;
        case 14:
            writePlay(0, 11, 124);
            break;
        case 15:
            writePlay(0, 11, 125);
            break;
        case 23:
            writePlay(0, 13, 122);
            writePlay(1, 123, 122);
            chosenMove = 1;
            break;
        case 25:
            writePlay(0, 12, 125);
            writePlay(1, 122, 125);
            chosenMove = 1;
            break;
        case 26:
            writePlay(0, 126, 12);
            writePlay(1, 126, 122);
            writePlay(2, 122, 146);
            chosenMove = 2;
            break;
        case 34:
            writePlay(0, 14, 123);
            writePlay(1, 124, 123);
            writePlay(2, 13, 124);
            chosenMove = 2;
            break;
        case 36:
            writePlay(0, 123, 126);
            writePlay(1, 123, 16);
            writePlay(2, 13, 126);
            writePlay(3, 16, 73);
            chosenMove = 3;
            break;
        case 45:
            writePlay(0, 124, 125);
            break;
        case 46:
            writePlay(0, 14, 126);
            writePlay(1, 16, 124);
            writePlay(2, 16, 74);
            writePlay(3, 126, 124);
            chosenMove = 3;
            break;
        default:
            break;
    }
}

}  // namespace

void OpeningBook() {
    evalPath = EvalPathCode::Opening;
    makeAPoint();
    const int c = 10 * die1 + die2;
    chosenMove = 0;
    writeBookPlays(c);
    lastCandidate = chosenMove;
    candidateScore = 0;
    bestScore = 1;
    // 6-5 runs a back checker to the mid-point; its only play.
    if (c == 56) writePlay(0, 16, 75);
}

}  // namespace corvell
