// The dispatcher's pointer stage: a mouse button on the main window becomes a
// panel button's code, a closed panel, a point with the die to play from it, a
// die selected on the dice strip, a roll, or a double from the cube.
#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/dispatcher.h"
#include "game/game.h"
#include "game/panel_state.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "platform/window.h"

namespace corvell {

namespace {

// Dice colours: faces of each side, the selected die's face, and the pips.
constexpr int kWhiteFace = 230;
constexpr int kBlackFace = 232;
constexpr int kSelectedFace = 35;
constexpr int kWhitePips = 0;
constexpr int kBlackPips = 15;

// The mark in diceSwapFlag: the right-hand die was clicked, so the next left
// click plays die1.
constexpr int kRightDieSelected = -777;

// Whether the side to move has a checker on its bar (for White the bar as it
// was at the start of the turn).
bool MoverOnBar() {
    if (sideToMove == 0) return workBoard[0] != 0;
    if (sideToMove == 1) return board[25] != 0;
    return false;
}

// Both dice of the side to move drawn straight into the window, the clicked
// one with the selected face. The left die shows die2, the right die die1.
void DrawSelectedDice(bool rightClicked) {
    const bool white = sideToMove == 0;
    const int sideFace = white ? kWhiteFace : kBlackFace;
    drawColour = white ? kWhitePips : kBlackPips;
    const int left = white ? 9 * unit + boardLeft + 38 : 3 * unit + boardLeft + 14;
    const int right = left + unit + 8;
    const int y = 5 * unit + boardTop + 13;

    const Handle dc = GetDC(mainWindow);
    DrawDieFace(dc, left, y, drawColour, rightClicked ? sideFace : kSelectedFace);
    const word savedDie1 = die1;
    const word savedDie2 = die2;
    die2 = savedDie1;
    die1 = savedDie2;
    DrawDieFace(dc, right, y, drawColour, rightClicked ? kSelectedFace : sideFace);
    die1 = savedDie1;
    die2 = savedDie2;
    ReleaseDC(mainWindow, dc);
}

// A click on the dice of the side to move while the move still needs two
// different dice: selects the die to play with the next left click.
void SelectDieOnStrip() {
    if (!(diceToPlay > 1 && die1 != die2 && board[0] < 2)) return;
    int from;
    int to;
    int rightFrom;
    if (sideToMove == 0) {
        from = 9 * unit + boardLeft + 36;
        to = 11 * unit + boardLeft + 44;
        rightFrom = 10 * unit + boardLeft + 40;
    } else {
        from = 3 * unit + boardLeft + 14;
        to = 5 * unit + boardLeft + 20;
        rightFrom = 4 * unit + boardLeft + 14;
    }
    if (!(from < mouseX && mouseX < to)) return;
    pendingAction = 0;
    diceSwapFlag = 0;
    const bool rightClicked = mouseX > rightFrom;
    DrawSelectedDice(rightClicked);
    if (rightClicked) diceSwapFlag = kRightDieSelected;
}

// The strip across the middle of the board where the dice lie: a click there
// moves a checker only from the bar, otherwise it selects a die, or rolls when
// no dice are out.
void HandleDiceStripClick(int y) {
    if (!(0 < clickPoint && clickPoint < 25 && 5 * unit < y && y < 6 * unit)) return;
    inputLockUntil = theClock().TickCount() + 500;
    if (!MoverOnBar()) pendingAction = 0;
    SelectDieOnStrip();
    if (die1 == 0) pendingAction = ActionContinue;
}

// A click on the playing area: the point, then the editor's step or the die to
// play from it.
void HandleBoardClick(int x, int y) {
    word point = 0;
    BoardPointAt(x, y, point);
    clickPoint = point;

    if (programMode == 9) {
        pendingAction = pendingAction == ActionPointerLeft ? ActionEditPlus : ActionEditMinus;
        return;
    }

    word chosen;
    if (pendingAction == ActionPointerLeft) {
        chosen = die2;
        if (diceSwapFlag == kRightDieSelected) {
            diceSwapFlag = 0;
            PresentBoard();
            chosen = die1;
        }
    } else {
        PresentBoard();
        chosen = die1;
    }
    pendingAction = chosen;
    if (pendingAction == 0) pendingAction = ActionCannotMove;

    HandleDiceStripClick(y);
}

bool InPlayingArea(int x, int y) { return 0 < x && x < 12 * unit + 26 && 0 < y && y < 11 * unit; }

bool InCubeColumn(int x, int y) {
    if (!(0 < y && y < 11 * unit)) return false;
    if (directionFlag > 0) return -unit - 8 < x && x < -15;
    return 12 * unit + 40 < x && x < 13 * unit + 36;
}

}  // namespace

bool BoardPointAt(int x, int y, word& point) {
    if (!InPlayingArea(x, y)) return false;
    // The bar is 26 pixels wide.
    if (x > 6 * unit) x = x + unit - 26;
    int c = 1 + INTI(static_cast<ext>(x) / unit);
    if (c > 6) c = c == 7 ? 0 : c - 1;
    int p = y > F(5.5f) * unit ? 25 - c : c;
    if (directionFlag > 0 && 0 < p && p < 25) p = p < 13 ? 13 - p : 37 - p;
    point = static_cast<word>(p);
    return true;
}

bool ClickOnCube(int x, int y) {
    if (!InCubeColumn(x, y)) return false;
    if (cubeOwner < 0) return 5 < y && y < unit + 1;
    if (cubeOwner == 0) return 5 * unit + 2 < y && y < 6 * unit - 2;
    return 10 * unit < y && y < 11 * unit - 8;
}

bool RunPointerStage() {
    // Stale clicks shortly before the input lock are dropped.
    if (MouseInputLocked(GetMessageTime())) return false;

    TrackPanelButton();

    const int x = mouseX - boardLeft - unit - 16;
    const int y = mouseY - boardTop - 12;

    if (panelState == kPanelDesigner) {
        ShowBoardDesigner(13);
        if (pendingAction > -10) return false;
    }

    if (pendingAction == ActionArrowMarker) pendingAction = ActionContinue;

    if (panelState > kPanelOpen) return false;

    // An information panel closes at the click, except while the opening roll
    // is pending or a game is being finished.
    if (panelState == kPanelOpen && pendingAction > 1000 && programMode > -1) {
        if (figureState > 0) {
            figureState = 1;
            AnimatePointerFigure();
        }
        PresentBoard();
        return false;
    }

    // Only a click that is still a pointer event (not a released panel button)
    // is a click on the board or on the cube.
    if (pendingAction > 1000) {
        if (InPlayingArea(x, y)) {
            HandleBoardClick(x, y);
        } else if (ClickOnCube(x, y)) {
            pendingAction = ActionDouble;
        }
    }
    return true;
}

}  // namespace corvell
