// The duties of the main window's 400 ms timer, the program's only periodic
// event: the end of the starting state, the animated figure, the pace of the
// demo and of the automatic log replay with the demo's can't-move notes, and
// one slice of a rollout started from the rollout dialog.
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/window.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"

namespace corvell {

namespace {

// The first tick ends the starting state: the last game is resumed, or the
// welcome panel is shown.
void EndStartingState() {
    if (programMode != 9999) return;
    programMode = 0;
    pendingAction = 0;
    shellCalls.showStartScreen();
}

// Demo and automatic replay: one step every sixth tick.
void PaceDemo() {
    if (panelState == 1 && programMode == 0 && demoTicks == 5) {
        // An information panel still open is closed.
        pendingAction = ActionRefresh;
        PresentBoard();
        demoTicks = 2;
    }
    demoTicks = static_cast<word>(demoTicks + 1);
    if (demoTicks > 6) {
        demoTicks = 1;
        pendingAction = ActionContinue;
        shellCalls.handleGameEvent();
        programMode = 0;
    }
    // White has a checker on the bar before a closed board, no dice are out
    // and Black moved last: White's turn passes.
    if (featMyBack + myEnterChance + die1 == 0 && sideToMove == 1) {
        sideToMove = 0;
        demoTicks = 2;
        ShowMessagePanel("", "White can't move", 20);
    }
    // Black cannot leave the bar or point 24 (a closed board, or a run of six
    // or more points ending on 23 with no other Black checker on 2..18), no
    // dice are out and White moved last: Black's turn passes.
    if (panelState == 0 && playMode != 1 && featOppBack > 23 && die1 == 0 && sideToMove == 0 &&
        (featMyHomePointsBefore == 6 ||
         (featOppBack == 24 && myPrimeHigh == 23 && myPrimeLength > 5 && oppBackOutsideBefore < 2))) {
        sideToMove = 1;
        demoTicks = 2;
        ShowMessagePanel("", "Black can't move", 20);
    }
}

}  // namespace

void TimerTick() {
    EndStartingState();
    if (figureState > 0) AnimatePointerFigure();
    if (demoTicks > 0) PaceDemo();
    // The dialog's rollout never advances in a tick of the demo.
    if (demoTicks <= 0 && rolloutFromDialog > 0) {
        RunRolloutStep();
        SendMessage(rolloutDialog, WM_PAINT, 0, 0);
    }
}

}  // namespace corvell
