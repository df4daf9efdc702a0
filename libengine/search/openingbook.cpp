// The library's opening book: on the first move of a game the candidates are not
// scored. Every evaluation writes the book plays of the roll into the front of the
// candidate lists and leaves the search to pick one of them at random; for the
// rolls 1-3, 1-6, 2-4 and 3-5 the book makes a point instead.
//
// The plays are MoveCodes (10 x from-point + pips) in the mover's view; they are
// written without a check against the position, so the book is reached only from
// the standard start itself.
#include <array>

#include "libengine/engine.h"

namespace tessaron {

namespace {

// The standard start in the mover's view (the same for either side to move).
constexpr std::array<int, 26> kStandardStart = {0,  2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5,
                                                -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0};

// A non-doublet play fills the first two lists; the others keep what the
// generator left there.
void WritePlay(int index, word m1, word m2) {
    moveStep1[index] = m1;
    moveStep2[index] = m2;
}

void WritePlay(int index, word m1, word m2, word m3, word m4) {
    moveStep1[index] = m1;
    moveStep2[index] = m2;
    moveStep3[index] = m3;
    moveStep4[index] = m4;
}

// Makes the highest point of 18..22 that one checker from each of the two points
// the dice reach it from can make.
void MakeAPoint() {
    for (int t = 18; t <= 22; ++t) {
        if (B(t) == 0 && B(t - die1) > 0 && B(t - die2) > 0) {
            WritePlay(0, static_cast<word>(10 * (t - die1) + die1), static_cast<word>(10 * (t - die2) + die2));
        }
    }
}

// The book plays of the roll (10 x die1 + die2); chosenMove becomes the number of
// plays - 1. A roll without plays here keeps the play of MakeAPoint.
void WriteBookPlays(int roll) {
    switch (roll) {
        case 11:
            WritePlay(0, 171, 171, 191, 191);
            chosenMove = 0;
            break;
        case 22:
            WritePlay(0, 192, 192, 12, 122);
            WritePlay(1, 192, 192, 122, 122);
            WritePlay(2, 192, 192, 12, 12);
            chosenMove = 2;
            break;
        case 33:
            WritePlay(0, 173, 173, 193, 193);
            WritePlay(1, 123, 123, 173, 173);
            WritePlay(2, 13, 13, 173, 173);
            WritePlay(3, 13, 13, 123, 123);
            WritePlay(4, 13, 13, 43, 43);
            WritePlay(5, 123, 123, 153, 153);
            chosenMove = 5;
            break;
        case 44:
            WritePlay(0, 14, 14, 124, 124);
            WritePlay(1, 124, 124, 164, 164);
            chosenMove = 1;
            break;
        case 55:
            WritePlay(0, 125, 125, 175, 175);
            chosenMove = 0;
            break;
        case 66:
            WritePlay(0, 16, 16, 126, 126);
            chosenMove = 0;
            break;
        case 12:
            WritePlay(0, 11, 122);
            WritePlay(1, 122, 141);
            chosenMove = 1;
            break;
        case 14:
            WritePlay(0, 11, 124);
            WritePlay(1, 191, 124);
            chosenMove = 1;
            break;
        case 15:
            WritePlay(0, 11, 125);
            chosenMove = 0;
            break;
        case 23:
            WritePlay(0, 13, 122);
            WritePlay(1, 123, 122);
            chosenMove = 1;
            break;
        case 25:
            WritePlay(0, 12, 125);
            WritePlay(1, 122, 125);
            chosenMove = 1;
            break;
        case 26:
            WritePlay(0, 126, 12);
            WritePlay(1, 126, 122);
            chosenMove = 1;
            break;
        case 34:
            WritePlay(0, 14, 123);
            WritePlay(1, 124, 123);
            chosenMove = 1;
            break;
        case 36:
            WritePlay(0, 123, 126);
            WritePlay(1, 123, 16);
            WritePlay(2, 13, 126);
            chosenMove = 2;
            break;
        case 45:
            WritePlay(0, 124, 125);
            chosenMove = 0;
            break;
        case 46:
            WritePlay(0, 14, 126);
            WritePlay(1, 16, 124);
            WritePlay(2, 16, 74);
            WritePlay(3, 126, 124);
            chosenMove = 3;
            break;
        case 56:
            WritePlay(0, 16, 75);
            chosenMove = 0;
            break;
        default:
            break;
    }
}

}  // namespace

bool OldIsStartOfGame() {
    for (int p = 0; p <= 25; ++p) {
        if (B(p) != kStandardStart[p]) return false;
    }
    return true;
}

void OldOpeningBook() {
    evalPath = EvalPathCode::Opening;
    MakeAPoint();
    chosenMove = 0;
    WriteBookPlays(10 * die1 + die2);
    lastCandidate = chosenMove;
    candidateScore = 0;
    bestScore = 1;
}

}  // namespace tessaron
