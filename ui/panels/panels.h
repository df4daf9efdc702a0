// On-board panels and their push buttons: the words and routines that only the
// window shell uses (game/shell.h declares OpenPanel, DrawButton,
// TrackPanelButton and ShowMessagePanel, which game control calls too).
#pragma once

#include <array>
#include <string>

#include "engine/numbers.h"
#include "game/panel_state.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "platform/api.h"

namespace corvell {

// ---------------------------------------------------------------------------
// The button table: one row per push button drawn since the last board layout,
// in client pixels of the main window. A row is known by its top-left corner; a
// left edge of 0 marks a free row (its other columns keep their old values).
constexpr int kButtonRows = 51;
enum ButtonColumn { kButtonLeft = 0, kButtonTop = 1, kButtonRight = 2, kButtonBottom = 3, kButtonAction = 4 };
using ButtonRow = std::array<word, 5>;
inline std::array<ButtonRow, kButtonRows> buttonTable{};

// Frees every row (the board layout does this each time it lays the board out):
// column 0 becomes 0, the other columns stay as they are.
inline void FreeAllButtons() {
    for (ButtonRow& row : buttonTable) row[kButtonLeft] = 0;
}

// ---------------------------------------------------------------------------
// Panel titles begin with a signed decimal style code: "1Archive", "18Dice",
// "-1Board designer", "10" (no title). The empty title is code 0 with no text.
struct PanelTitle {
    int code = 0;
    std::string text;
};
PanelTitle SplitPanelTitle(const std::string& title);

// Draws the empty panel (frame, title, close box, background) as OpenPanel does
// and answers the title text without its style code.
std::string OpenPanelTitled(Handle dc, int x0, int y0, int x1, int y1, const std::string& title);

// The colour code of a coloured frame panel of style code 11 and above.
int PanelFrameColour(int code);

// The number of characters of a text (UTF-8).
int CharCount(const std::string& text);

// ---------------------------------------------------------------------------
// The layout of a message panel, worked out from its title, text and kind.
struct MessagePanelLayout {
    std::string title;                      // with its style code, as OpenPanel gets it
    std::array<std::string, 6> lines;       // the text cut at its first five "#"
    int extra = 0;                          // the number of cuts (0..5)
    int chars = 0;                          // the width in characters
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;     // the panel
    int tx = 0;                             // the text's shift right for the sign
    int tens = 0, units = 0;                // picture and button digits of kind
    int ty = 0;                             // the text top
    int dy = 0;                             // the text's shift down beside the sign
};
MessagePanelLayout LayoutMessagePanel(const std::string& title, const std::string& text, int kind);

}  // namespace corvell
