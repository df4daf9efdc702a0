// The message panel: its layout from title, text and kind, the sign by the
// tens digit, the "ok" button by the units digit and the state it leaves.
#include "resources/resources.h"
#include "tests/ui/panels/panel_fixture.h"

namespace corvell::testing {
namespace {

using MessagePanelTest = PanelTest;

// The board's centre with boardLeft 20, boardTop 40 and unit 32.
constexpr int kCentreX = 20 + 7 * 32 + 30;
// kCentreX works out to 274 and this to 220.
constexpr int kCentreY = 40 + 5 * 32 + 20;

// Each case gives a title, text and kind with the layout expected for them. The panel title comes
// back with a style code in front: "1" before a plain title and "10" for an empty one, while
// "18Dice" already starts with digits and passes unchanged. In every row, tens and units are the
// kind's two digits, tx is 44 exactly when tens is non-zero, and textTop is 22 exactly when there
// is a title.
TEST_F(MessagePanelTest, LayoutOfTheSystemsMessages) {
    struct Case {
        const char* title;
        const char* text;
        int kind;
        const char* panelTitle;
        // extra counts the '#' breaks used, so the first row's single '#' gives 1 and the cube
        // text's four give 4.
        int chars, width, height, extra, tens, units, tx, dy, textTop;
    };
    const Case cases[] = {
        {"", "Resume this position#     without scoring", 30, "10", 20, 190, 46, 1, 3, 0, 44, 4, 0},
        {"Error", "Wrong file format !", 0, "1Error", 19, 143, 44, 0, 0, 0, 0, 0, 22},
        {"Archive", "No position was loaded !", 12, "1Archive", 24, 216, 98, 0, 1, 2, 44, 12, 22},
        {"CUBE ACTION", "#Black doubles.##White accepts.#", 90, "1CUBE ACTION", 14, 150, 22 + 56 + 22 + 10, 4, 9, 0,
         44, 4, 22},
        {"", "x", 20, "10", 8, 111, 22 + 10 + 14, 0, 2, 0, 44, 12, 0},
        {"", "x", 1, "10", 1, 25, 22, 0, 0, 1, 0, 0, 0},
        {"18Dice", "text", 0, "18Dice", 5, 51, 44, 0, 0, 0, 0, 0, 22},
        {"A long title here", "Hi", 1, "1A long title here", 17, 130, 44, 0, 0, 1, 0, 0, 22},
        {"", "Position is saved.", 10, "10", 18, 177, 22 + 10 + 14, 0, 1, 0, 44, 12, 0},
        {"", "no sign#but room", 45, "10", 8, 111, 22 + 14 + 30 + 10, 1, 4, 5, 44, 4, 0},
    };
    for (const Case& c : cases) {
        const MessagePanelLayout m = LayoutMessagePanel(c.title, c.text, c.kind);
        // Labels every failure with the case's text, since the loop runs all rows under one test.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m.title, c.panelTitle);
        EXPECT_EQ(m.chars, c.chars);
        EXPECT_EQ(m.x1 - m.x0, c.width);
        EXPECT_EQ(m.y1 - m.y0, c.height);
        // The half width is taken as ext before ROUND, so an odd width is centred without integer
        // truncation. The first row's width of 190 gives ROUND(274 - 95) = 179, and 143 gives
        // ROUND(274 - 71.5).
        EXPECT_EQ(m.x0, ROUND(kCentreX - static_cast<ext>(c.width) / 2));
        EXPECT_EQ(m.y0, ROUND(kCentreY - static_cast<ext>(c.height) / 2));
        EXPECT_EQ(m.extra, c.extra);
        EXPECT_EQ(m.tens, c.tens);
        EXPECT_EQ(m.units, c.units);
        EXPECT_EQ(m.tx, c.tx);
        EXPECT_EQ(m.dy, c.dy);
        // ty is compared as an offset from y0, so the check holds wherever the panel is centred.
        EXPECT_EQ(m.ty - m.y0, c.textTop);
    }
}

// Only the first five '#' split the text, and the sixth line keeps the rest, hashes included. A
// leading, doubled or trailing '#' yields an empty line, and lines left unused stay empty.
TEST_F(MessagePanelTest, TextIsCutAtTheFirstFiveHashes) {
    const MessagePanelLayout m = LayoutMessagePanel("", "a#b#c#d#e#f#g#h", 0);
    EXPECT_EQ(m.extra, 5);
    const std::array<std::string, 6> lines = {"a", "b", "c", "d", "e", "f#g#h"};
    EXPECT_EQ(m.lines, lines);
    const MessagePanelLayout cube = LayoutMessagePanel("CUBE ACTION", "#Black doubles.##White accepts.#", 90);
    const std::array<std::string, 6> cubeLines = {"", "Black doubles.", "", "White accepts.", "", ""};
    EXPECT_EQ(cube.lines, cubeLines);
}

// Kind 0 has no button, so the panel enters kPanelMessage rather than kPanelOpen, and kind comes
// back as 0.
TEST_F(MessagePanelTest, KindZeroWaitsForAnyMouseEvent) {
    word kind = 0;
    ShowMessagePanel("Error", "Wrong file format !", kind);
    EXPECT_EQ(panelState, kPanelMessage);
    EXPECT_EQ(kind, 0);
    // The next mouse event, a release included, only makes it an open panel.
    Mouse(5, 5);
    EXPECT_EQ(panelState, kPanelOpen);
    // Mouse writes 1001 before calling the tracker, so 1001 here means the tracker left
    // pendingAction as it found it.
    EXPECT_EQ(pendingAction, 1001);
}

TEST_F(MessagePanelTest, TensDigitIsTakenOffTheCallersKind) {
    // Each row gives the kind passed in, the kind handed back through the reference, and the state
    // that follows. The kind comes back as its units digit, -3 comes back as -3, and kPanelMessage
    // follows only where that digit is 0.
    const int kinds[][3] = {{30, 0, kPanelMessage}, {12, 2, kPanelOpen}, {90, 0, kPanelMessage},
                            {1, 1, kPanelOpen},     {5, 5, kPanelOpen},  {-3, -3, kPanelOpen}};
    for (const auto& k : kinds) {
        word kind = static_cast<word>(k[0]);
        ShowMessagePanel("", "Note", kind);
        EXPECT_EQ(kind, k[1]) << k[0];
        EXPECT_EQ(panelState, k[2]) << k[0];
    }
}

// With a title, the bar in colour 128 fills the top 22 rows. The text, searched for in colour 0
// below the bar from y0 + 24, must start 26 to 30 rows down and 10 to 13 columns in.
TEST_F(MessagePanelTest, TitledPanelDrawsItsTextBelowTheTitleBar) {
    ShowMessagePanel("Error", "Wrong file format !", 0);
    const MessagePanelLayout m = LayoutMessagePanel("Error", "Wrong file format !", 0);
    EXPECT_EQ(Px(m.x1 - 25, m.y0 + 6), CodeColour(128));
    const QRect text = BoundsOf(CodeColour(0), QRect(m.x0 + 5, m.y0 + 24, m.x1 - m.x0 - 10, m.y1 - m.y0 - 29));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.top(), m.y0 + 26);
    EXPECT_LE(text.top(), m.y0 + 30);
    EXPECT_GE(text.left(), m.x0 + 10);
    EXPECT_LE(text.left(), m.x0 + 13);
}

// Without a title, no pixel of colour 128 lies in the panel, and the text starts 4 to 8 rows below
// y0.
TEST_F(MessagePanelTest, UntitledPanelHasNoTitleBar) {
    ShowMessagePanel("", "Position is saved.", 0);
    const MessagePanelLayout m = LayoutMessagePanel("", "Position is saved.", 0);
    EXPECT_EQ(Count(CodeColour(128), QRect(m.x0, m.y0, m.x1 - m.x0, m.y1 - m.y0)), 0);
    const QRect text = BoundsOf(CodeColour(0), QRect(m.x0 + 5, m.y0 + 3, m.x1 - m.x0 - 10, m.y1 - m.y0 - 7));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.top(), m.y0 + 4);
    EXPECT_LE(text.top(), m.y0 + 8);
}

TEST_F(MessagePanelTest, SixthLineKeepsItsHashesAndIsDrawnWhole) {
    const auto inkOfLastLine = [&](const char* text) {
        // Refilling before each draw stops the first panel's ink being counted again in the
        // second.
        Surface().fill(platform::ToQRgb(kBackground));
        ShowMessagePanel("", text, 0);
        const MessagePanelLayout m = LayoutMessagePanel("", text, 0);
        // Five 14-row steps below the text top, plus 4, is the band of the sixth line.
        const int top = m.ty + 4 + 14 * 5;
        return Count(CodeColour(0), QRect(m.x0 + 10, top, m.x1 - m.x0 - 14, 14));
    };
    const int shortLine = inkOfLastLine("1#2#3#4#5#six");
    const int longLine = inkOfLastLine("1#2#3#4#5#six#seven # eight nine");
    EXPECT_GT(shortLine, 10);
    // The long text's sixth line still holds "six#seven # eight nine", so it must carry several
    // times the ink of "six". That would fail if its hashes broke it up.
    EXPECT_GT(longLine, 3 * shortLine);
}

TEST_F(MessagePanelTest, OkButtonForUnitsAboveOne) {
    word kind = 12;
    ShowMessagePanel("Archive", "No position was loaded !", kind);
    const MessagePanelLayout m = LayoutMessagePanel("Archive", "No position was loaded !", 12);
    // The 60-wide button is centred in the panel, 30 to each side of its middle.
    const int bx = ROUND(m.x0 + static_cast<ext>(m.x1 - m.x0) / 2 - 30);
    EXPECT_EQ(buttonTable[0], (ButtonRow{static_cast<word>(bx), static_cast<word>(m.y1 - 30),
                                         static_cast<word>(bx + 60), static_cast<word>(m.y1 - 8), 0}));
    // White on the top-left inner pixel and colour 0 on the bottom-right give the raised look.
    EXPECT_EQ(Px(bx + 1, m.y1 - 29), kWhite);
    EXPECT_EQ(Px(bx + 59, m.y1 - 9), CodeColour(0));
    EXPECT_EQ(panelState, kPanelOpen);
    pendingAction = 1001;
    Mouse(bx + 30, m.y1 - 19);
    // A press inside the button moves the state to 11. The second event at the same point returns
    // it to kPanelOpen and clears pendingAction.
    EXPECT_EQ(panelState, 11);
    Mouse(bx + 30, m.y1 - 19);
    EXPECT_EQ(panelState, kPanelOpen);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(MessagePanelTest, NoButtonForUnitsZeroOrOne) {
    ShowMessagePanel("", "Note", 1);
    ShowMessagePanel("", "Note", 20);
    // SetUp zeroes every row, so a left edge still at 0 shows that neither call filled the first
    // row.
    EXPECT_EQ(buttonTable[0][kButtonLeft], 0);
}

// The 36-pixel sign's top: centred between the text top and the button row.
int SignTop(const MessagePanelLayout& m) {
    // With an ok button, the area for the sign ends 30 rows above the bottom.
    const int yb = m.units > 1 ? m.y1 - 30 : m.y1;
    // Take the Archive case: y0 = ROUND(220 - 49) = 171, y1 = 269, yb = 239 and ty = 193, so the
    // top is ROUND(193 + 23 - 18) = 198.
    return ROUND(m.ty + static_cast<ext>(yb - m.ty) / 2 - 18);
}

TEST_F(MessagePanelTest, IconsByTensDigitOneAndNine) {
    for (const int id : {150, 151}) {
        Surface().fill(platform::ToQRgb(kBackground));
        const int kind = id == 150 ? 10 : 90;
        ShowMessagePanel("", "Icon", kind);
        const MessagePanelLayout m = LayoutMessagePanel("", "Icon", kind);
        const QImage icon = resources::Icon(id).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.width(), 32);
        // The 32-pixel icon sits 12 columns in and 2 rows into the 36-row sign space.
        const int ix = m.x0 + 12;
        const int iy = SignTop(m) + 2;
        int opaque = 0;
        int mismatches = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = icon.pixel(x, y);
                // Only pixels at least half opaque are compared, and more than 100 of them must
                // exist so that the check is not empty.
                if (qAlpha(p) < 128) continue;
                ++opaque;
                mismatches += Px(ix + x, iy + y) == platform::FromQRgb(p) ? 0 : 1;
            }
        EXPECT_GT(opaque, 100) << id;
        EXPECT_EQ(mismatches, 0) << id;
    }
}

TEST_F(MessagePanelTest, StopSignForTensDigitTwo) {
    // Kind 20 has units 0, so there is no button and SignTop centres the sign on the space below
    // the text top.
    ShowMessagePanel("", "Not allowed !", 20);
    const MessagePanelLayout m = LayoutMessagePanel("", "Not allowed !", 20);
    const int x = m.x0;
    const int y = SignTop(m);
    EXPECT_EQ(Px(x + 17, y), kWhite);
    EXPECT_EQ(Px(x + 7, y + 17), kWhite);
    EXPECT_EQ(Px(x + 42, y + 17), kWhite);
    EXPECT_EQ(Px(x + 32, y + 35), kWhite);
    EXPECT_EQ(Px(x + 33, y + 35), kBackground);  // the end point is left out
    const ColourRef red = CodeColour(36);
    // More than 500 pixels of colour 36 fill the sign, and none fall in the 7-column strip at its
    // left.
    EXPECT_GT(Count(red, QRect(x + 8, y + 1, 34, 34)), 500);
    EXPECT_EQ(Count(red, QRect(x, y - 2, 7, 40)), 0);  // the fill stays inside
    EXPECT_GT(Count(kWhite, QRect(x + 9, y + 11, 32, 14)), 20);  // "STOP"
}

TEST_F(MessagePanelTest, ExclamationSignForTensDigitThree) {
    ShowMessagePanel("", "Resume this position#     without scoring", 30);
    const MessagePanelLayout m = LayoutMessagePanel("", "Resume this position#     without scoring", 30);
    const int x = m.x0;
    const int y = SignTop(m);
    // Colour 14 fills the sign face. The bar and the dot are colour 0, with face showing between
    // them at y + 22.
    EXPECT_EQ(Px(x + 12, y + 18), CodeColour(14));
    EXPECT_EQ(Px(x + 23, y + 10), CodeColour(0));  // the bar
    EXPECT_EQ(Px(x + 24, y + 27), CodeColour(0));  // the dot
    EXPECT_EQ(Px(x + 23, y + 22), CodeColour(14));
}

TEST_F(MessagePanelTest, OtherTensDigitsReserveTheSpaceOnly) {
    ShowMessagePanel("", "no sign#but room", 40);
    const MessagePanelLayout m = LayoutMessagePanel("", "no sign#but room", 40);
    // With tens digit 4, the 45-column strip stays pure background.
    const QRect signArea(m.x0 + 5, m.y0 + 3, 45, m.y1 - m.y0 - 6);
    EXPECT_EQ(Count(kBackground, signArea), signArea.width() * signArea.height());
    const QRect text = BoundsOf(CodeColour(0), QRect(m.x0 + 5, m.y0 + 3, m.x1 - m.x0 - 10, m.y1 - m.y0 - 6));
    // Even so, the text is pushed right past it, as tx = 44 in the layout cases shows.
    EXPECT_GE(text.left(), m.x0 + 54);
}

}  // namespace
}  // namespace corvell::testing
