// The board's context help panels. Each panel explains the next step of the
// state the game is in and carries buttons that take that step, so the panel is
// also a small control surface. The panel is drawn straight on the window and
// stays until the board is presented again (the next click or repaint).
#include "ui/panels/board_help.h"

#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

using Element = BoardHelpElement;

// The panel and its frame: placement size, frame size in each language, title.
struct PanelSize {
    // The place sizes centre the panel, and the frame sizes draw it. English Roll, for example, is
    // placed as 220 high but framed as 186 high, so its top lies where a 220-high panel's top
    // would lie.
    int placeWidth, placeHeight;
    int englishWidth, englishHeight;
    int germanWidth, germanHeight;
    const char* englishTitle;
    const char* germanTitle;
};

// The editor panel keeps one size in both languages.
constexpr PanelSize kEditorSize{240, 220, 240, 220, 240, 220, "1Edit a position", "1Stellung aufbauen"};
// The German set-up frame is 16 pixels taller (120 against 104), because its edit text takes two
// lines and its Edit button sits at 88 instead of 70.
constexpr PanelSize kSetUpSize{250, 120, 250, 104, 250, 120, "1Set up a position", "1Spiel aufstellen"};
// The English roll frame is 186 high: its undo frame ends at 180. The German undo frame ends at
// 176, inside its 184-high frame.
constexpr PanelSize kRollSize{250, 220, 250, 186, 250, 184, "1Toss the dice", "1Würfeln"};
// The English move frame is 240 high to hold the touch-screen lines and the Tip arrow (204 + 24 =
// 228). The German text has neither and fits in 180.
constexpr PanelSize kMoveSize{250, 180, 250, 240, 250, 180, "1How to move ...", "1Zug ausführen"};

// The size of a standard button and of the arrow and dice-box buttons.
constexpr int kButtonWidth = 50;
// A standard button is 50 by 22 (kButtonWidth, kButtonHeight). The arrow buttons and the dice-box
// button are square, 24 on a side.
constexpr int kButtonHeight = 22;
constexpr int kSquareButton = 24;

// All element offsets are relative to the panel origin (x0, y0). DrawElement adds the origin only
// when it draws.
Element TextLine(int dx, int dy, int sizeCode, std::string text) {
    Element e;
    e.kind = Element::Text;
    e.dx = dx;
    e.dy = dy;
    e.sizeCode = sizeCode;
    e.text = std::move(text);
    return e;
}

Element Button(int dx, int dy, int width, int height, std::string label, int action) {
    Element e;
    e.kind = Element::Button;
    e.dx = dx;
    e.dy = dy;
    e.width = width;
    e.height = height;
    e.text = std::move(label);
    e.action = action;
    return e;
}

Element StandardButton(int dx, int dy, std::string label, int action) {
    return Button(dx, dy, kButtonWidth, kButtonHeight, std::move(label), action);
}

// The ">" button of every panel sends ActionContinue.
Element ArrowButton(int dx, int dy) { return Button(dx, dy, kSquareButton, kSquareButton, ">", ActionContinue); }

// Stores the corners as an offset plus a size. For example, (4, 60)-(236, 176) becomes dx 4, dy
// 60, width 232, height 116, and DrawElement adds the size back to get the far corner.
Element EtchedFrame(int dx1, int dy1, int dx2, int dy2) {
    Element e;
    e.kind = Element::Etched;
    e.dx = dx1;
    e.dy = dy1;
    e.width = dx2 - dx1;
    e.height = dy2 - dy1;
    return e;
}

// A die face carries no offsets of its own. DrawDieFace uses fixed offsets that fall inside the
// dice-box button at (216, 85).
Element DieFace() {
    Element e;
    e.kind = Element::DieFace;
    return e;
}

// The "ok" button sends ActionNone, so clicking it starts no action. The panel goes away when the
// board is presented again after that click.
void EditorElements(bool german, std::vector<Element>& out) {
    if (german) {
        out.push_back(TextLine(10, 36, 21, "Leeres Spielfeld"));
        out.push_back(StandardButton(184, 30, "Leer", ActionClearBoard));
        out.push_back(EtchedFrame(4, 60, 236, 176));
        out.push_back(TextLine(10, 74, 21, "Aufstellen der Spiel-Steine"));
        out.push_back(TextLine(10, 100, 21, "mit Hilfe der Maus - Tasten."));
        out.push_back(TextLine(10, 126, 21, "Würfelzahlen und Farbe wählen."));
        out.push_back(TextLine(10, 152, 21, "Dann drücken Sie......."));
        out.push_back(ArrowButton(190, 144));
        out.push_back(Button(92, 184, 50, kButtonHeight, "ok", ActionNone));
    } else {
        out.push_back(TextLine(10, 36, 21, "Clear up the board"));
        out.push_back(StandardButton(184, 30, "Clear", ActionClearBoard));
        out.push_back(EtchedFrame(4, 60, 236, 176));
        out.push_back(TextLine(10, 74, 21, "Set checkers to the point(s) you wish"));
        out.push_back(TextLine(10, 100, 21, "by using the left + right mouse keys."));
        out.push_back(TextLine(10, 126, 21, "Select the dice figures and dice color."));
        out.push_back(TextLine(10, 152, 21, "When ready to go click on...."));
        out.push_back(ArrowButton(184, 144));
        out.push_back(Button(92, 184, 54, kButtonHeight, "ok", ActionNone));
    }
}

// The etched frame is one pixel high (60 to 61). It only divides the new-game choice from the
// special-position choice.
void SetUpElements(bool german, std::vector<Element>& out) {
    out.push_back(EtchedFrame(2, 60, 248, 61));
    if (german) {
        out.push_back(TextLine(10, 34, 21, "Spiel neu beginnen."));
        out.push_back(StandardButton(190, 30, "Spiel", ActionStartGame));
        out.push_back(TextLine(10, 70, 21, "Spezielle Stellungen aufstellen"));
        out.push_back(TextLine(10, 94, 21, "zur Analyse usw."));
        out.push_back(StandardButton(190, 88, "Edit", ActionEditBoard));
    } else {
        out.push_back(TextLine(10, 34, 21, "Set up a new game."));
        out.push_back(StandardButton(190, 30, "Start", ActionStartGame));
        out.push_back(TextLine(10, 74, 21, "Set up a special position."));
        out.push_back(StandardButton(190, 70, "Edit", ActionEditBoard));
    }
}

// The roll panel. sideToMove 0 means White has moved and Black rolls next; any
// other value (1, or 2 before the opening roll) is told as White to roll.
void RollElements(bool german, std::vector<Element>& out) {
    // With sideToMove 0, the panel offers a Start button to resign the game. The other branch
    // offers a double button instead, and only under the cube test.
    if (sideToMove == 0) {
        if (german) {
            out.push_back(TextLine(10, 30, 22, "Schwarz muss jetzt würfeln !"));
            out.push_back(TextLine(10, 152, 22, "Spiel aufgeben."));
            out.push_back(StandardButton(190, 148, "Start", ActionStartGame));
        } else {
            out.push_back(TextLine(10, 28, 21, "Black is now on to roll !"));
            out.push_back(TextLine(10, 159, 22, "Resign current game."));
            out.push_back(StandardButton(190, 153, "Start", ActionStartGame));
        }
    } else {
        if (german) {
            out.push_back(TextLine(10, 30, 22, "Weiss muss jetzt würfeln !"));
        } else {
            out.push_back(TextLine(10, 28, 21, "White is now on to roll !"));
        }
        // The double is offered while the cube is centred or White's; whether
        // doubling is allowed at all the dispatcher decides.
        if (cubeOwner > -1 && cubeValue < 64) {
            if (german) {
                out.push_back(TextLine(10, 150, 21, "Wertung verdoppeln"));
                out.push_back(StandardButton(190, 143, "doppel", ActionDouble));
            } else {
                out.push_back(TextLine(10, 160, 22, "Cube action."));
                out.push_back(StandardButton(190, 153, "double", ActionDouble));
            }
        }
    }
    // The undo frame and the roll instructions appear whichever side is to roll. Only their
    // positions and text size codes differ by language.
    if (german) {
        out.push_back(EtchedFrame(5, 114, 245, 176));
        out.push_back(TextLine(10, 124, 22, "Zug zurücknehmen"));
        out.push_back(StandardButton(190, 119, "zurück", ActionUndo));
        out.push_back(TextLine(10, 48, 21, "Klicken Sie auf dem Bereich wo die"));
        out.push_back(TextLine(10, 62, 21, "Würfel erscheinen oder die Taste >>>"));
    } else {
        out.push_back(EtchedFrame(5, 118, 245, 180));
        out.push_back(TextLine(10, 132, 22, "Undo last move."));
        out.push_back(StandardButton(190, 125, "undo", ActionUndo));
        out.push_back(TextLine(10, 46, 22, "To roll automatically:"));
        out.push_back(TextLine(10, 62, 21, "Click on the dice area or this key >>>"));
    }
    // The arrow lies at the end of the ">>>" instruction line.
    out.push_back(ArrowButton(216, 52));
    if (german) {
        out.push_back(TextLine(10, 80, 21, "Sie können auch manuell gewürfelte"));
        out.push_back(TextLine(10, 94, 21, "Zahlen über die Würfelbox eintippen."));
    } else {
        out.push_back(TextLine(10, 80, 22, "To enter dice figures manually:"));
        out.push_back(TextLine(10, 96, 21, "Click on your digits in the dice box"));
    }
    // The dice-box button has an empty label. The die face is added after it, so the die is
    // painted on top of the button.
    out.push_back(Button(216, 85, kSquareButton, kSquareButton, "", ActionDiceBox));
    out.push_back(DieFace());
}

// With two different dice, the panel says the left key moves die2 and the right key moves die1.
// With a doublet, any key moves the checker. The German branch ends early and has no touch-screen
// lines.
void MoveElements(bool german, std::vector<Element>& out) {
    out.push_back(TextLine(10, 30, 22, BoardHelpMoveLine(german)));
    if (german) {
        out.push_back(TextLine(10, 50, 21, "Es gibt 2 Möglichkeiten dafür..."));
        out.push_back(TextLine(10, 76, 21, "1. Mauspfeil auf den Stein setzen der"));
        out.push_back(TextLine(27, 92, 21, "gezogen werden soll."));
        if (die1 != die2) {
            out.push_back(TextLine(27, 108, 21, "Die linke  Maustaste zieht die" + NumText(die2)));
            out.push_back(TextLine(27, 124, 21, "Die rechte Maustaste zieht die" + NumText(die1)));
        } else {
            out.push_back(TextLine(27, 110, 21, "Dann eine Maustaste drücken."));
        }
        out.push_back(TextLine(10, 152, 21, "2. Zugvorschlag (Tip)."));
        out.push_back(ArrowButton(160, 144));
        return;
    }
    out.push_back(TextLine(10, 52, 22, "There are two ways to do this..."));
    out.push_back(TextLine(10, 76, 21, "1. Set the mouse pointer to the checker"));
    out.push_back(TextLine(27, 92, 21, "you want to be moved and..."));
    if (die1 != die2) {
        out.push_back(TextLine(27, 108, 21, "Press left   mouse key to move the" + NumText(die2)));
        out.push_back(TextLine(27, 124, 21, "Press right mouse key to move the" + NumText(die1)));
        out.push_back(TextLine(28, 144, 22, "Using a touch screen: simply..."));
        out.push_back(TextLine(27, 164, 21, "Tap a dice to mark it for your move."));
        out.push_back(TextLine(27, 180, 21, "Tap the checker you want to move"));
    } else {
        out.push_back(TextLine(27, 108, 21, "Then click on any mouse key."));
        out.push_back(TextLine(28, 128, 22, "Using a touch screen: simply..."));
        out.push_back(TextLine(27, 148, 21, "Tap the checker you want to move."));
    }
    out.push_back(TextLine(10, 212, 21, "2.  Get suggestion to move (Tip)."));
    out.push_back(ArrowButton(200, 204));
}

// A die showing five on the dice-box button: the face, then six pip squares
// along the two diagonals (the centre pip twice).
void DrawDieFace(Handle dc, int x0, int y0) {
    // Draws the face square from 220 to 236 inside the 24-wide button (216 to 240). For k = 0 to
    // 2, the pips fall at (223,92), (227,96), (231,100) and at (231,92), (227,96), (223,100). The
    // centre (227,96) is drawn twice, so the die shows five distinct pips.
    DrawShape(dc, x0 + 220, y0 + 89, x0 + 236, y0 + 105, 0, 230, 3);
    for (int k = 0; k <= 2; ++k) {
        DrawShape(dc, x0 + 223 + 4 * k, y0 + 92 + 4 * k, x0 + 225 + 4 * k, y0 + 94 + 4 * k, 0, 0, 3);
        DrawShape(dc, x0 + 231 - 4 * k, y0 + 92 + 4 * k, x0 + 233 - 4 * k, y0 + 94 + 4 * k, 0, 0, 3);
    }
}

// Elements are drawn in list order, so a later element covers an earlier one where they overlap.
void DrawElement(Handle dc, int x0, int y0, const Element& e) {
    switch (e.kind) {
        case Element::Text: DrawBoardText(dc, x0 + e.dx, y0 + e.dy, 0, e.sizeCode, 0, e.text); break;
        case Element::Button: DrawButton(dc, x0 + e.dx, y0 + e.dy, e.width, e.height, 1, e.text, e.action); break;
        case Element::Etched:
            DrawBox3D(dc, x0 + e.dx, y0 + e.dy, x0 + e.dx + e.width, y0 + e.dy + e.height, 3);
            break;
        case Element::DieFace: DrawDieFace(dc, x0, y0); break;
    }
}

}  // namespace

// The order of the tests decides the panel. Editor mode (programMode 9) comes before a game with
// 15 checkers off. A finished game shows the set-up panel even while dice are showing. Otherwise,
// die1 0 means the dice have not been rolled yet.
BoardHelpPanel ChooseBoardHelpPanel() {
    if (programMode == 9) return BoardHelpPanel::Editor;
    if (blackOff == 15 || whiteOff == 15) return BoardHelpPanel::SetUp;
    if (die1 == 0) return BoardHelpPanel::Roll;
    return BoardHelpPanel::Move;
}

// English, dice 5 and 3: "White has to move 3 and 5". A doublet of 4 with diceToPlay 2 gives
// "still has to move 2 x the 4". diceToPlay 1 replaces either text with "still has to move the"
// followed by die1. sideToMove 1 names Black, and any other value names White.
std::string BoardHelpMoveLine(bool german) {
    std::string p;
    if (german) {
        p = "muss die" + NumText(die2) + " und";
        if (die1 == die2) {
            p = "muss";
            if (diceToPlay < 4) p = p + " noch";
            p = p + NumText(diceToPlay) + " x die";
        }
        // One die of a non-doublet roll is left when the dice no longer add up
        // to the roll.
        if (die1 + die2 != rolledDie1 + rolledDie2) p = "muss noch die";
        return (sideToMove == 1 ? "Schwarz " : "Weiss ") + p + NumText(die1) + " ziehen !";
    }
    p = "has to move" + NumText(die2) + " and";
    if (die1 == die2) {
        p = "has to move";
        if (diceToPlay < 4) p = "still " + p;
        p = p + NumText(diceToPlay) + " x the";
    }
    if (diceToPlay == 1) p = "still has to move the";
    return (sideToMove == 1 ? "Black " : "White ") + p + NumText(die1);
}

// size starts at kMoveSize, so it always points at a table even before the switch sets it. Worked
// centring: with unit 40 and boardLeft 10, a 250-wide panel gets x0 = 10 + 280 + 30 - 125 = 195.
BoardHelpLayout LayoutBoardHelp() {
    const bool german = language > 0;
    BoardHelpLayout l;
    l.panel = ChooseBoardHelpPanel();
    const PanelSize* size = &kMoveSize;
    switch (l.panel) {
        case BoardHelpPanel::Editor:
            size = &kEditorSize;
            EditorElements(german, l.elements);
            break;
        case BoardHelpPanel::SetUp:
            size = &kSetUpSize;
            SetUpElements(german, l.elements);
            break;
        case BoardHelpPanel::Roll:
            size = &kRollSize;
            RollElements(german, l.elements);
            break;
        case BoardHelpPanel::Move:
            size = &kMoveSize;
            MoveElements(german, l.elements);
            break;
    }
    l.title = german ? size->germanTitle : size->englishTitle;
    l.placeWidth = size->placeWidth;
    l.placeHeight = size->placeHeight;
    l.frameWidth = german ? size->germanWidth : size->englishWidth;
    l.frameHeight = german ? size->germanHeight : size->englishHeight;
    // Centred on the point 7 units right of and 5 units below the board origin,
    // shifted by (30, 24); the placement sizes are even.
    l.x0 = boardLeft + 7 * unit + 30 - l.placeWidth / 2;
    l.y0 = boardTop + 5 * unit + 24 - l.placeHeight / 2;
    return l;
}

// The panel is built fresh from the current game words on every call, and nothing about it is kept
// after drawing.
void ShowBoardHelp() {
    const Handle dc = GetDC(mainWindow);
    // The dispatcher call that asked for help does nothing further.
    pendingAction = ActionNone;
    const BoardHelpLayout l = LayoutBoardHelp();
    // The frame and title are drawn before the elements, so the elements lie on top of the panel
    // background.
    OpenPanel(dc, l.x0, l.y0, l.x0 + l.frameWidth, l.y0 + l.frameHeight, l.title);
    for (const BoardHelpElement& e : l.elements) DrawElement(dc, l.x0, l.y0, e);
    ReleaseDC(mainWindow, dc);
}

}  // namespace corvell
