// The status bar's texts fit their fields as laid out: the label ends before
// the candidate counter's place, a seven-digit seed ends inside its field (and
// before the rollout's progress bar), and the level ends inside the last field.
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/draw/draw.h"

namespace corvell::testing::mainwindow {
namespace {

class StatusBarFitTest : public MainWindowTest {
protected:
    // The width of a text in the status bar's font (font 0, size code 18: a
    // 14-pixel cell at weight 300), as the text routine creates it.
    int Width(const std::string& text) {
        LogFont spec;
        spec.height = 14;
        spec.weight = 300;
        spec.faceName = FontFace(0);
        const Handle dc = GetDC(mainWindow);
        const Handle font = CreateFontIndirect(spec);
        const Handle previous = SelectObject(dc, font);
        TextExtent extent;
        GetTextExtentPoint32(dc, text, extent);
        SelectObject(dc, previous);
        DeleteObject(font);
        ReleaseDC(mainWindow, dc);
        return extent.cx;
    }
};

TEST_F(StatusBarFitTest, TextsEndInsideTheirFields) {
    Start();
    // Field 1: the label from x 6; the candidate counter clears from x 80 on
    // and ends at 108 with its 6 pixels a character.
    EXPECT_LT(6 + Width("Evaluate move:"), 80);
    for (const char* count : {" 9", " 99", " 800"}) {
        const int x = 108 - 6 * static_cast<int>(std::string(count).size());
        EXPECT_GE(x, 80) << count;
        EXPECT_LE(x + Width(count), 109) << count;
    }
    // Field 2 (113 .. 195): the highest seed a new game draws, ROUND(100 x
    // 86400), from x 118; the dice routine clears up to 193 before it writes
    // the seed, and the progress bar starts at 200.
    EXPECT_LE(118 + Width("Seed: 8640000"), 194);
    EXPECT_LE(118 + Width("Seed: 9999999"), 194);
    // Field 4 (314 .. 384): the level from x 319.
    for (const char* level : {"Level  100 %", "Level  80 %", "Level  60 %"}) {
        EXPECT_LE(319 + Width(level), 384) << level;
    }
}

}  // namespace
}  // namespace corvell::testing::mainwindow
