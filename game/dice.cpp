// The dice: rolling (the program's generator or the optional dice library),
// ordering, drawing and animating the dice, passing the turn to the next side,
// the position editor's dice box and the dice typed in during play.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/textnum.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"

namespace corvell {

namespace {

// A library whose export keeps answering no usable first die is asked this many
// times for a pair; then the program's own generator rolls.
constexpr int kLibraryRounds = 100;

// Dice colours: faces and pips of each side.
constexpr int kWhiteFace = 230;
constexpr int kWhitePips = 0;
constexpr int kBlackFace = 232;
constexpr int kBlackPips = 15;

// Stretches a 51 x 51 dice bitmap to a square of unit + 1 at (x, y).
void StretchDiceBitmap(Handle dc, const char* name, int x, int y, std::uint32_t rop) {
    const Handle bitmap = LoadBitmap(name);
    const Handle source = CreateCompatibleDC(dc);
    const Handle previous = SelectObject(source, bitmap);
    StretchBlt(dc, x, y, unit + 1, unit + 1, source, 0, 0, 51, 51, rop);
    SelectObject(source, previous);
    DeleteDC(source);
    DeleteObject(bitmap);
}

// One die showing die2: in the 3D style the mask and the side's bitmap, in the
// flat style four filled rectangles; then the pips.
void DrawWholeDie(Handle dc, int x, int y, int pipColour, int faceColour, bool white) {
    if (style3dOff == 0) {
        StretchDiceBitmap(dc, "DICEM", x + 1, y + 1, SRCPAINT);
        StretchDiceBitmap(dc, white ? "DICEW" : "DICES", x + 1, y + 1, SRCAND);
    } else {
        const int e = ROUND(unit / F(1.15f));
        DrawShape(dc, x + 3, y + 3, x + e, y + e, pipColour, faceColour, 3);
        DrawShape(dc, x + 5, y + 2, x + e - 2, y + e + 1, pipColour, faceColour, 3);
        DrawShape(dc, x + 2, y + 5, x + e + 1, y + e - 2, pipColour, faceColour, 3);
        DrawShape(dc, x + 4, y + 4, x + e - 1, y + e - 1, faceColour, faceColour, 3);
    }
    DrawDieFace(dc, x, y, pipColour, faceColour);
}

void SwapDice() {
    const word t = die1;
    die1 = die2;
    die2 = t;
}

// The pair at (x, y): the left die shows die2, the right die (one unit + 8 to
// the right) die1.
void DrawPairFaces(Handle dc, int x, int y, int leftPips, int leftFace, int rightPips, int rightFace) {
    DrawDieFace(dc, x, y, leftPips, leftFace);
    SwapDice();
    DrawDieFace(dc, x + unit + 8, y, rightPips, rightFace);
    SwapDice();
}

// Waits until at least ms milliseconds have passed on the tick count.
void WaitTicks(std::uint32_t start, std::uint32_t ms) {
    for (;;) {
        const std::uint32_t elapsed = theClock().TickCount() - start;
        if (elapsed >= ms) break;
        theClock().Pause(static_cast<double>(ms - elapsed));  // sleep until the deadline
    }
}

// The roll animation: 16 frames of at least 35 ms; die1 runs through the values
// with die2 on the opposite face; the last frame (or the first when the dice
// come from the library) shows the real roll.
void AnimateRoll(Handle dc, int x, int y, int leftPips, int leftFace, int rightPips, int rightFace,
                 bool libraryDice, bool beepEachFrame) {
    const word realDie1 = die1;
    const word realDie2 = die2;
    for (int frame = 1; frame <= 16; ++frame) {
        const std::uint32_t start = theClock().TickCount();
        die1 = static_cast<word>(die1 + 1);
        if (die1 > 6) die1 = 1;
        die2 = static_cast<word>(7 - die1);
        if (frame == 16 || libraryDice) {
            die1 = realDie1;
            die2 = realDie2;
        }
        DrawPairFaces(dc, x, y, leftPips, leftFace, rightPips, rightFace);
        if (beepEachFrame) Beep();
        GdiFlush();
        WaitTicks(start, 35);
        if (libraryDice) break;
    }
    die1 = realDie1;
    die2 = realDie2;
}

// Asks the dice library for a roll. Answers whether the library was there (a
// library without the export counts as absent); the dice it gave stand in die1
// and die2, or die1 is 0 when they could not be used.
bool RollWithLibrary() {
    Handle library = LoadDiceLibrary();
    if (library == 0) return false;
    const DiceExport ask = GetDiceExport(library);
    if (ask == nullptr) {
        FreeDiceLibrary(library);
        return false;
    }
    if (die1 == 0) {
        int rounds = 0;
        do {
            die1 = static_cast<word>(ask());
            die2 = static_cast<word>(ask());
            if (sideToMove == 2 && die1 == die2) die1 = 0;
            ++rounds;
        } while (die1 == 0 && rounds < kLibraryRounds);
        // Only dice the library gave are checked: a blank redisplay (die1 = -1)
        // asks the library for nothing.
        const bool outOfRange = die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6;
        if (outOfRange && diceSeed > 0) {
            MessageBox(mainWindow,
                       "Dice number out of range !!!\r\nDice 1 = " + NumText(die1) + "\r\nDice 2 = " + NumText(die2),
                       "Error reading RND.DLL", MB_ICONEXCLAMATION | MB_TASKMODAL);
        }
        if (outOfRange) die1 = 0;
    }
    FreeDiceLibrary(library);
    return true;
}

// The program's generator: 36 outcomes, each for an interval of 100/3599 of the
// draw, 6-6 for 99/3599. The opening roll draws again for a doublet.
void RollWithGenerator() {
    while (die1 == 0) {
        const double r = Rnd();
        const int n = INTI((100 + 3599 * static_cast<ext>(r)) / 100);
        die2 = static_cast<word>(1 + INTI(static_cast<ext>(n - 1) / 6));
        die1 = static_cast<word>(n - 6 * (die2 - 1));
        if (sideToMove == 2 && die1 == die2) die1 = 0;
    }
}

// The opening roll: the START panel with both dice, the animation, and the side
// that does not begin stored in sideToMove.
void ShowOpeningRoll(bool libraryDice, bool beepEachFrame) {
    WindowDc window;
    const Handle dc = window.get();
    const int y = 5 * unit + boardTop + 8;
    BitBlt(dc, ROUND(18 + boardLeft + 2.5L * unit), y, 3 * unit, unit + 10, backgroundBufferDc,
           ROUND(1.5L * unit + 3), 5 * unit - 4, SRCCOPY);
    BitBlt(dc, ROUND(42 + boardLeft + 8.5L * unit), y, 3 * unit, unit + 10, backgroundBufferDc,
           ROUND(1.5L * unit + 3), 5 * unit - 4, SRCCOPY);

    currentColour = static_cast<double>(GetPixel(dc, 90, clientHeight - 3));
    OpenPanel(dc, 6 * unit + boardLeft - 12, 4 * unit + boardTop - 8, 8 * unit + boardLeft + 70,
              5 * unit + boardTop + 88, "-1S T A R T");
    DrawButton(dc, 7 * unit + boardLeft + 8, 5 * unit + boardTop + 56, 40, 20, 1, "ok", 0);

    if (logCursor == 1) {
        logCursor = 10;
        WriteMatchLog();
    }
    // The opening roll ends no turn: when the beginner plays these dice there is
    // nothing to record. A new log clears the request as it starts; a log that
    // runs on from the match's earlier games has it cleared here.
    if (logCursor > 800) workArray[880] = 0;
    rolledDie1 = die1;
    rolledDie2 = die2;

    const int dx = 6 * unit + boardLeft + 25;
    const int dy = 4 * unit + boardTop + 28;
    DrawWholeDie(dc, dx, dy, kBlackPips, kBlackFace, false);
    SwapDice();
    DrawWholeDie(dc, dx + unit + 8, dy, kWhitePips, kWhiteFace, true);
    SwapDice();

    AnimateRoll(dc, dx, dy, kBlackPips, kBlackFace, kWhitePips, kWhiteFace, libraryDice, beepEachFrame);

    sideToMove = die1 <= die2 ? 0 : 1;
    std::string text;
    int x = 7 * unit + boardLeft - 5;
    if (language > 0) {
        text = std::string(sideToMove == 0 ? "Schwarz" : "Weiss") + " beginnt.";
        x -= 10;
    } else {
        text = std::string(sideToMove == 0 ? "Black" : "White") + " begins...";
    }
    DrawBoardText(dc, x, 5 * unit + boardTop + 36, 0, 21, 0, text);
    GdiFlush();
}

}  // namespace

void RollDice() {
    bool libraryDice = false;
    bool animate = false;
    bool beepEachFrame = false;

    // Dice library, or the dice sound and the animation mark.
    if (rolloutTrialsDone == 0 && die1 < 1) {
        if (RollWithLibrary()) {
            libraryDice = die1 > 0;
        } else if (-2 < programMode && programMode < 2) {
            if (soundOff == 0) {
                const std::uint32_t start = theClock().TickCount();
                beepEachFrame = !PlaySoundResource("DICE");
                WaitTicks(start, 100);
            }
            animate = true;
        }
        workArray[880] = -1;
    }

    RollWithGenerator();

    if (sideToMove == 2 && rolloutTrialsDone == 0) {
        ShowOpeningRoll(libraryDice, beepEachFrame);
        return;
    }

    // The turn passes to the other side.
    int pips;
    int face;
    bool white;
    if (sideToMove == 0) {
        sideToMove = 1;
        pips = kBlackPips;
        face = kBlackFace;
        white = false;
    } else {
        sideToMove = 0;
        pips = kWhitePips;
        face = kWhiteFace;
        white = true;
    }
    if (die1 > die2) SwapDice();
    if (rolloutTrialsDone > 0) return;

    // The off-screen board: erase both dice areas.
    const Handle board_dc = boardBufferDc;
    if (programMode < 9 || pendingAction == 67) {
        BitBlt(board_dc, ROUND(2.5L * unit + 24), 5 * unit + 9, 3 * unit, unit + 10, backgroundBufferDc,
               ROUND(1.5L * unit + 3), 5 * unit - 4, SRCCOPY);
        BitBlt(board_dc, ROUND(8.5L * unit + 48), 5 * unit + 9, 3 * unit, unit + 10, backgroundBufferDc,
               ROUND(1.5L * unit + 3), 5 * unit - 4, SRCCOPY);
    }

    turnMoves = die1 == die2 ? 4 : 2;
    if (logCursor > 800 && die1 > 0 && (programMode == 1 || programMode == -5)) {
        if (workArray[880] == -1) WriteMatchLog();
        if (pendingAction == 85) logCursor = 880;
    }
    if (die1 > 0) {
        rolledDie1 = die1;
        rolledDie2 = die2;
    }

    // Both dice in the off-screen board: left die2, right die1.
    const int bufferX = white ? 9 * unit + 44 : 3 * unit + 20;
    const int bufferY = 5 * unit + 14;
    DrawWholeDie(board_dc, bufferX, bufferY, pips, face, white);
    SwapDice();
    DrawWholeDie(board_dc, bufferX + unit + 8, bufferY, pips, face, white);
    SwapDice();

    // Status bar and the dice strip in the window.
    {
        WindowDc window;
        const Handle dc = window.get();
        currentColour = static_cast<double>(GetPixel(dc, 1, 4));
        DrawShape(dc, 116, clientHeight - 14, 193, clientHeight - 3, 9999, 9999, 3);
        DrawBoardText(dc, 118, clientHeight - 15, 0, 18, 0, "Seed:" + NumText15(diceSeed));
        // The lowest seed has no positive counterpart: it becomes the highest.
        if (diceSeed < 0) {
            diceSeed = NegatedSeed(diceSeed);
        }
        if (libraryDice) {
            DrawShape(dc, 116, clientHeight - 14, 193, clientHeight - 3, 4, 4, 3);
            DrawBoardText(dc, 118, clientHeight - 15, 15, 18, 0, "Using RND.DLL");
        }
        BitBlt(dc, ROUND(2.5L * unit + 14) + boardLeft, 5 * unit + boardTop + 8, 9 * unit + 32, unit + 12, board_dc,
               ROUND(2.5L * unit + 14) + 6, 5 * unit + 9, SRCCOPY);
        GdiFlush();

        if (programMode == 8) return;
        diceToPlay = 0;
        for (int i = 0; i <= 25; ++i) workBoard[i] = board[i];
        if (animate) {
            const int x = white ? 9 * unit + boardLeft + 38 : 3 * unit + boardLeft + 14;
            AnimateRoll(dc, x, 5 * unit + boardTop + 13, pips, face, pips, face, false, beepEachFrame);
        }
    }

    // The next turn: a person's legal plays now, or code 13 for the engine.
    if (opponentHuman == 1) pendingAction = 85;
    if (programMode < 9 && (sideToMove == 0 || pendingAction == 85)) {
        GenerateMoves();
        if (sideToMove == 1) MirrorBoard();
        for (int i = 0; i <= 25; ++i) workBoard[i] = board[i];
        if (turnMoves > diceToPlay) turnMoves = 0;
        if (diceToPlay == 1 && die1 != die2) {
            const int used = moveStep1[0] % 10;
            word unused = used == die1 ? die2 : die1;
            UpdateDiceDisplay(unused);
        }
        pendingAction = 0;
        if (diceToPlay == 0) EngineMove();
    } else {
        pendingAction = 13;
        if (demoTicks > 0) pendingAction = 0;
        if (whiteOff == 15 && blackOff < 15) pendingAction = 0;
    }
}

void DrawDieFace(Handle dc, int x, int y, int pipColour, int faceColour) {
    const int s = ROUND(static_cast<ext>(unit) / 9 + 3);
    DrawShape(dc, x + 5, y + 5, ROUND(unit / F(1.15f) + x), ROUND(unit / F(1.15f) + y), faceColour, faceColour, 4);

    ResolveColour(dc, pipColour);
    const ColourRef colour = static_cast<ColourRef>(static_cast<std::int64_t>(currentColour)) & 0xFFFFFFu;
    const Handle pen = CreatePen(PS_SOLID, 1, colour);
    const Handle brush = CreateSolidBrush(colour);
    const Handle oldPen = SelectObject(dc, pen);
    const Handle oldBrush = SelectObject(dc, brush);
    const int a = ROUND(static_cast<ext>(unit) / 6);
    const int b = ROUND(unit / F(1.7f));
    const int c = ROUND(unit / F(2.6f));
    auto pip = [&](int p, int q) { Ellipse(dc, x + p + 2, y + q + 2, x + p + s, y + q + s); };

    if (die2 > 1) {
        pip(a, a);
        pip(b, b);
    }
    if (die2 > 3) {
        pip(a, b);
        pip(b, a);
    }
    if (die2 % 2 > 0) pip(c, c);
    if (die2 == 6) {
        pip(a, c);
        pip(b, c);
    }

    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void HandleDiceBoxInput() {
    const int p = clickPoint;
    switch (pendingAction) {
        case 13:
            programMode = 0;
            DrawDiceBox(1);
            break;
        case 43:
            if (board[p] < 0) {
                blackOff = static_cast<word>(blackOff + 1);
                board[p] = static_cast<word>(board[p] + 1);
                DrawPoint(static_cast<word>(p));
            } else if (whiteOff > 0 && p < 25) {
                whiteOff = static_cast<word>(whiteOff - 1);
                board[p] = static_cast<word>(board[p] + 1);
                DrawPoint(static_cast<word>(p));
            }
            break;
        case 45:
            if (board[p] > 0) {
                whiteOff = static_cast<word>(whiteOff + 1);
                board[p] = static_cast<word>(board[p] - 1);
                DrawPoint(static_cast<word>(p));
            } else if (blackOff > 0 && p > 0) {
                blackOff = static_cast<word>(blackOff - 1);
                board[p] = static_cast<word>(board[p] - 1);
                DrawPoint(static_cast<word>(p));
            }
            break;
        case 67:
            RollDice();
            pendingAction = 0;
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: {
            const word d = pendingAction;
            // The dice routine toggles the side: step it on first so that the
            // dice stay with the side shown.
            if (turnMoves > -1) {
                sideToMove = static_cast<word>(sideToMove + 1);
                if (sideToMove > 1) sideToMove = 0;
            }
            if (die1 == lastDigitEntered || die1 == d) {
                die2 = d;
            } else {
                die1 = d;
            }
            lastDigitEntered = d;
            RollDice();
            pendingAction = 0;
            break;
        }
        default:
            break;
    }
}

void EnterDieByHand() {
    const word d = pendingAction;
    if (die2 == 0) {
        // First digit: shown on the left die, the right die blank.
        die2 = d;
        die1 = -1;
        workArray[60] = programMode;
        programMode = 8;
        RollDice();
        programMode = workArray[60];
        die1 = 0;
        sideToMove = sideToMove == 0 ? 1 : 0;
    } else {
        // Second digit: the pair is the roll of the next side.
        die1 = d;
        RollDice();
    }
}

}  // namespace corvell
