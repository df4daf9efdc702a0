// The doubling cube: the person's double (code 68), the computer's double that
// the end of the last turn left pending, the offer with its answer, and the
// position editor's cube steps.
//
// The side about to roll is the one that did not move last: with sideToMove = 1
// White is about to roll, with 0 Black. At an offer cubeOwner takes the doubler's
// sign; a take negates it (the taker owns the cube), after a drop it keeps the
// doubler's sign, from which the scoring names the winner.
#include <string>

#include "engine/clock.h"
#include "engine/cube/cube.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

const char* CubeActionTitle() { return language > 0 ? "Verdoppelung" : "Cube action"; }

// The refusal of a double that is not possible now.
void RefuseDouble() {
    std::string text;
    if (doublingAllowed > 0) {
        if (language > 0) {
            text = std::string("Verdoppeln ist ") + (cubeValue == 64 ? "nur bis 64" : "jetzt nicht") + " erlaubt !";
        } else {
            text = std::string("You can' t double ") + (cubeValue == 64 ? "more than 64" : "now") + " !";
        }
    } else {
        const bool crawfordGame = crawfordState > 0 && cubeOwner == 0;
        if (language > 0) {
            text = crawfordGame ? "Crawford Regel: Keine Verdopplung in diesem Spiel."
                                : "Verdoppelung wurde bereits abgelehnt !";
        } else {
            text = crawfordGame ? "Crawford rule: No cube is used in this game !" : "The double was rejected !";
        }
    }
    ShowMessagePanel("", text, 20);
    Beep();
}

// The demo shows the computer's double and its answer on the board.
void ShowDemoCubeAction() {
    const bool whiteDoubles = sideToMove == 1;
    std::string text;
    if (language > 0) {
        text = std::string(whiteDoubles ? "#Weiss" : "#Schwarz") + " möchte verdoppeln !##" +
               (whiteDoubles ? "Schwarz" : "Weiss") + (cubeDecision == 2 ? " nimmt an.#" : " gibt auf.#");
    } else {
        text = std::string(whiteDoubles ? "#White" : "#Black") + " would like to double !##" +
               (whiteDoubles ? "Black" : "White") + (cubeDecision == 2 ? " accept.#" : " declines.#");
    }
    demoTicks = 1;
    ShowMessagePanel("CUBE ACTION", text, 90);
    if (cubeDecision == 2) {
        if (cubeOwner == 0) cubeOwner = whiteDoubles ? 1 : -1;
        cubeOwner = -cubeOwner;
        cubeValue = 2 * cubeValue;
        // The take slides the cube to the taker, as every take in play does;
        // the caller clears the action and the decision afterwards.
        pendingAction = ActionAccepted;
        DrawCube();
    } else {
        demoTicks = 0;
        doublingAllowed = 0;
        Beep();
    }
}

}  // namespace

void OfferDouble() {
    if (!(cubeOff == 0 && blackOff < 15 && whiteOff < 15 && die1 + die2 == 0 && cubeValue < 64 &&
          doublingAllowed > 0))
        return;
    const unsigned question = MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL;
    if (sideToMove == 1) {
        // White doubles.
        if (opponentHuman == 1) {
            const std::string text = language > 0 ? "Weiss möchte verdoppeln !\r\nNehmen Sie an ?"
                                                   : "White would like to double !\r\nDo you accept ?";
            pendingAction = MessageBox(mainWindow, text, CubeActionTitle(), question);
        } else {
            // The computer's answer, decided just before the offer.
            std::string answer;
            if (cubeDecision == 1) {
                pendingAction = 0;
                answer = language > 0 ? "gibt auf !       " : "declines the double !     ";
            } else {
                pendingAction = AnswerYes;
                answer = language > 0 ? "nimmt die Verdoppelung an !" : "accepts your double !";
            }
            const std::string text = (language > 0 ? "Schwarz " : "Black ") + answer;
            MessageBox(mainWindow, text, CubeActionTitle(), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        }
        cubeOwner = 1;
    } else if (sideToMove == 0) {
        // Black doubles.
        const std::string text = language > 0 ? "Schwarz möchte verdoppeln !\r\nNehmen Sie an ?"
                                               : "Black would like to double !\r\nDo you accept ?";
        pendingAction = MessageBox(mainWindow, text, CubeActionTitle(), question);
        cubeOwner = -1;
    } else {
        // No side is about to roll (a game being set up): nothing to offer.
        return;
    }

    if (logCursor > 800) {
        workArray[880] = -2;
        WriteMatchLog();
    }

    if (pendingAction == AnswerYes) {
        cubeOwner = -cubeOwner;
        cubeValue = 2 * cubeValue;
        DrawCube();
        pendingAction = ActionContinue;
        WaitOnTimeOfDay(1.0);
    } else {
        PaintMainWindow();
        doublingAllowed = 0;
        ScoreGame();
        inputLockUntil = theClock().TickCount();
    }
}

void StepEditorCube() {
    if (cubeOwner == -1) cubeValue = 2 * cubeValue;
    doublingAllowed = 1;
    cubeOwner = -cubeOwner;
    if (cubeOwner == 0) {
        cubeOwner = 1;
        cubeValue = 2;
    }
    if (cubeValue > 64) {
        cubeOwner = 0;
        cubeValue = 1;
    }
    DrawCube();
}

void HandleDoubleRequest() {
    if (cubeOff != 0) return;
    if (doublingAllowed > 0 && sideToMove == 1 && cubeOwner > -1 && cubeValue < 64 && die1 == 0) {
        // White doubles against the computer or another person.
        DecideCube();
        OfferDouble();
    } else if (opponentHuman == 1 && sideToMove == 0 && cubeOwner < 1 && cubeValue < 64 && die1 == 0) {
        // Black doubles in a game between two persons.
        OfferDouble();
    } else if (programMode == 9) {
        StepEditorCube();
    } else {
        RefuseDouble();
    }
    pendingAction = 0;
}

void OfferPendingDouble(bool continueCode) {
    if (!(cubeDecision > 0)) return;
    if (demoTicks > 0 && continueCode) {
        ShowDemoCubeAction();
        pendingAction = 0;
        cubeDecision = 0;
        return;
    }
    // Black, the computer, offers to the person.
    if (sideToMove == 0 && cubeOwner < 1) OfferDouble();
}

}  // namespace corvell
