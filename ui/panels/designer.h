// The board designer: an on-board panel with a colour palette, a pattern
// palette, a small sample board and a swatch, where the user gives the board his
// own colours. Its words live in game/shell_words.h (the dispatcher's "ok" reads
// them).
#pragma once

namespace corvell {

// The designer panel in window pixels for the current window size.
struct DesignerFrame {
    int x0 = 0;
    int y0 = 0;
    int right = 0;
    int bottom = 0;
};
DesignerFrame DesignerPanelFrame();

}  // namespace corvell
