// The board's context help: one of four panels chosen by the game state, with
// texts in the current language and push buttons that post the steps they
// explain. The layout is worked out first and then drawn, so that the choice,
// the texts and the buttons can be looked at without a window.
#pragma once

#include <string>
#include <vector>

namespace corvell {

enum class BoardHelpPanel { Editor, SetUp, Roll, Move };

// One element of a help panel, at (dx, dy) from the panel's top-left corner.
struct BoardHelpElement {
    enum Kind { Text, Button, Etched, DieFace };
    Kind kind = Text;
    int dx = 0;
    int dy = 0;
    int sizeCode = 0;  // Text: 21 light, 22 bold
    std::string text;  // Text: the line; Button: the label
    int width = 0;     // Button: its size; Etched: the far corner (dx + width, dy + height)
    int height = 0;
    int action = 0;    // Button: the code it posts
};

struct BoardHelpLayout {
    BoardHelpPanel panel = BoardHelpPanel::Editor;
    std::string title;            // with its style code, as OpenPanel gets it
    int placeWidth = 0;           // the size the panel is centred by
    int placeHeight = 0;
    int frameWidth = 0;           // the size of the frame drawn
    int frameHeight = 0;
    int x0 = 0;                   // the panel's top-left corner in the window
    int y0 = 0;
    std::vector<BoardHelpElement> elements;  // in drawing order
};

// The panel the game state asks for: the editor, a new game to set up, dice to
// roll, or dice on the board to move.
BoardHelpPanel ChooseBoardHelpPanel();

// The move panel's first line: the side to move and the dice still to play.
std::string BoardHelpMoveLine(bool german);

// The whole panel for the current state and language (German when language is
// above 0).
BoardHelpLayout LayoutBoardHelp();

}  // namespace corvell
