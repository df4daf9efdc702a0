// The panel frame: style codes and the frames they draw, the title handed back,
// the open state, the stopped figure and the input lock.
#include "resources/resources.h"
#include "tests/ui/panels/panel_fixture.h"

namespace corvell::testing {
namespace {

using PanelFrameTest = PanelTest;

TEST(PanelTitleTest, StyleCodeIsSplitOffTheTitle) {
    struct Case {
        const char* title;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"1Archive", 1, "Archive"},  {"18Dice", 18, "Dice"}, {"-1Board designer", -1, "Board designer"},
        {"10", 10, ""},              {"", 0, ""},            {"0", 0, ""},
        {"-2Stripes", -2, "Stripes"}, {"12 3", 12, " 3"},    {"Plain", 0, "Plain"},
    };
    for (const Case& c : cases) {
        const PanelTitle t = SplitPanelTitle(c.title);
        EXPECT_EQ(t.code, c.code) << c.title;
        EXPECT_EQ(t.text, c.text) << c.title;
    }
}

TEST(PanelTitleTest, FrameColourOfColouredPanels) {
    EXPECT_EQ(PanelFrameColour(12), 7);
    EXPECT_EQ(PanelFrameColour(15), 8);
    EXPECT_EQ(PanelFrameColour(20), 7);
    EXPECT_EQ(PanelFrameColour(13), 3);
    EXPECT_EQ(PanelFrameColour(18), 8);
    EXPECT_EQ(PanelFrameColour(11), 1);
}

TEST_F(PanelFrameTest, OpeningHandsBackTheTitleText) {
    const char* titles[] = {"1Archive", "18Dice", "-1Board designer", "10", ""};
    const char* texts[] = {"Archive", "Dice", "Board designer", "", ""};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(OpenPanelTitled(dc, 50, 50, 300, 250, titles[i]), texts[i]);
}

TEST_F(PanelFrameTest, TitledPanelHasTitleBarWhiteLineAndCloseBox) {
    const int x0 = 60, y0 = 50, x1 = 360, y1 = 250;
    OpenPanel(dc, x0, y0, x1, y1, "1Archive");
    const ColourRef bar = CodeColour(128);
    EXPECT_EQ(Px(x0 + 4, y0 + 4), bar);
    EXPECT_EQ(Px(x1 - 25, y0 + 21), bar);
    EXPECT_EQ(Px(x1 - 4, y0 + 12), bar);
    EXPECT_NE(Px(x0 + 100, y0 + 22), bar);
    // The title in white near the left of the bar.
    const QRect title = BoundsOf(kWhite, QRect(x0 + 5, y0 + 5, 120, 16));
    ASSERT_FALSE(title.isEmpty());
    EXPECT_GE(title.left(), x0 + 8);
    EXPECT_LE(title.left(), x0 + 12);
    // The white line under the bar, its end point left out.
    for (int x = x0 + 4; x <= x1 - 5; ++x) ASSERT_EQ(Px(x, y0 + 23), kWhite) << x;
    EXPECT_NE(Px(x1 - 4, y0 + 23), kWhite);
    // The close box: a raised box with an "x" in colour 8.
    EXPECT_EQ(Px(x1 - 21, y0 + 12), CodeColour(7));
    EXPECT_EQ(Px(x1 - 5, y0 + 12), CodeColour(0));
    EXPECT_GT(Count(CodeColour(8), QRect(x1 - 18, y0 + 8, 10, 10)), 3);
    // The face takes the colour under pixel (1, 4) of the window.
    EXPECT_EQ(Px(x0 + 50, y0 + 100), kBackground);
}

TEST_F(PanelFrameTest, UntitledStylesDifferInTitleBarAndCloseBox) {
    const int x0 = 60, y0 = 50, x1 = 360, y1 = 250;
    OpenPanel(dc, x0, y0, x1, y1, "10");
    EXPECT_EQ(Px(x1 - 25, y0 + 6), kBackground);  // no title bar
    EXPECT_EQ(Px(x1 - 21, y0 + 12), kBackground);  // no close box
    Surface().fill(platform::ToQRgb(kBackground));
    OpenPanel(dc, x0, y0, x1, y1, "10Note");
    const QRect title = BoundsOf(CodeColour(0), QRect(x0 + 3, y0 + 5, 100, 30));
    ASSERT_FALSE(title.isEmpty());
    EXPECT_GE(title.top(), y0 + 11);
    Surface().fill(platform::ToQRgb(kBackground));
    OpenPanel(dc, x0, y0, x1, y1, "");  // an empty title bar and a close box
    EXPECT_EQ(Px(x1 - 25, y0 + 6), CodeColour(128));
    EXPECT_EQ(Count(kWhite, QRect(x0 + 5, y0 + 5, 200, 16)), 0);
    EXPECT_EQ(Px(x1 - 21, y0 + 12), CodeColour(7));
}

TEST_F(PanelFrameTest, ThreeDPanelsCastAShadowOnlyInTheThreeDStyle) {
    const int x0 = 60, y0 = 50, x1 = 360, y1 = 250;
    const QRect shadow(x1 + 1, y0 + 20, 15, y1 - y0);
    OpenPanel(dc, x0, y0, x1, y1, "1Archive");
    EXPECT_GT(Count(0, shadow), 100);
    Surface().fill(platform::ToQRgb(kBackground));
    style3dOff = 1;
    OpenPanel(dc, x0, y0, x1, y1, "1Archive");
    EXPECT_EQ(Count(0, shadow), 0);
}

TEST_F(PanelFrameTest, ColouredPanelHasCornerFieldsAndCentredTitle) {
    const int x0 = 100, y0 = 60, x1 = 212, y1 = 304;
    OpenPanel(dc, x0, y0, x1, y1, "18Dice");
    const ColourRef frame = CodeColour(8);
    EXPECT_EQ(Px(x0, y0), CodeColour(0));
    EXPECT_EQ(Px(x0 + 1, y0 + 40), frame);
    EXPECT_EQ(Px(x0 + 3, y0 + 40), CodeColour(0));  // the inner outline
    EXPECT_EQ(Px(x0 + 2, y0 + 22), CodeColour(0));  // a corner field's edge
    EXPECT_EQ(Px(x0 + 22, y1 - 2), CodeColour(0));
    EXPECT_EQ(Px(x0 + 10, y1 - 10), kWhite);
    // Title bar inset 5 for codes above 16, outlined in black.
    EXPECT_EQ(Px(x0 + 5, y0 + 5), CodeColour(0));
    EXPECT_EQ(Px(x1 - 5, y0 + 22), CodeColour(0));
    EXPECT_EQ(Px(x1 - 7, y0 + 10), CodeColour(128));
    EXPECT_EQ(Px(x0 + 4, y0 + 10), kWhite);
    // No shading.
    EXPECT_EQ(Count(0, QRect(x1 + 1, y0, 15, y1 - y0 + 16)), 0);
    // The title starts at the centred position measured in the context's own font.
    const Handle probe = GetDC(window);
    TextExtent extent;
    GetTextExtentPoint32(probe, "Dice", extent);
    int tx = ROUND((static_cast<ext>(x0) + x1 - extent.cx) / 2);
    if (GetDeviceCaps(probe, LOGPIXELSY) > 96) tx += 4;
    ReleaseDC(window, probe);
    const QRect title = BoundsOf(kWhite, QRect(x0 + 6, y0 + 6, x1 - x0 - 12, 15));
    ASSERT_FALSE(title.isEmpty());
    EXPECT_GE(title.left(), tx + 4);
    EXPECT_LE(title.left(), tx + 7);
}

TEST_F(PanelFrameTest, ColouredPanelWithoutTitleAndStyleNineteen) {
    const int x0 = 100, y0 = 60, x1 = 300, y1 = 200;
    OpenPanel(dc, x0, y0, x1, y1, "19");
    EXPECT_EQ(Px(x0 + 3, y0 + 40), CodeColour(9));  // no inner outline for 19
    EXPECT_EQ(Px(x1 - 20, y0 + 10), kWhite);        // no title bar
    Surface().fill(platform::ToQRgb(kBackground));
    OpenPanel(dc, x0, y0, x1, y1, "13Small");
    EXPECT_EQ(Px(x0 + 1, y0 + 40), CodeColour(3));
    EXPECT_EQ(Px(x0 + 3, y0 + 3), CodeColour(0));  // bar inset 3 below code 17
    EXPECT_EQ(Px(x1 - 5, y0 + 10), CodeColour(128));
}

TEST_F(PanelFrameTest, StyleMinusOneTilesWall2BelowTheTitleLine) {
    const int x0 = 40, y0 = 30, x1 = 340, y1 = 330;
    OpenPanel(dc, x0, y0, x1, y1, "-1Board designer");
    const QImage wall = resources::Bitmap("WALL2").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(wall.width(), 128);
    const auto wallPx = [&](int x, int y) {
        return platform::FromQRgb(wall.pixel((x - x0 - 4) % 128, (y - y0 - 24) % 128));
    };
    int mismatches = 0;
    for (int y = y0 + 24; y <= y1 - 4; y += 3)
        for (int x = x0 + 4; x <= x1 - 4; x += 3) mismatches += Px(x, y) == wallPx(x, y) ? 0 : 1;
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(Px(x1 - 4, y1 - 4), wallPx(x1 - 4, y1 - 4));
    EXPECT_EQ(Px(x0 + 132, y0 + 152), wallPx(x0 + 132, y0 + 152));
    // The frame stays outside the clip area, and the title bar of style 1 above it.
    EXPECT_EQ(Px(x1, y1), CodeColour(0));
    EXPECT_EQ(Px(x1 - 3, y1 - 3), kBackground);
    EXPECT_EQ(Px(x1 - 30, y0 + 10), CodeColour(128));
    EXPECT_EQ(Px(x1 - 21, y0 + 12), CodeColour(7));
}

TEST_F(PanelFrameTest, StyleMinusTwoStripesWall1) {
    const int x0 = 40, y0 = 30, x1 = 240, y1 = 131;
    OpenPanel(dc, x0, y0, x1, y1, "-2Stripes");
    const QImage wall = resources::Bitmap("WALL1").convertToFormat(QImage::Format_RGB32);
    int mismatches = 0;
    for (int y = y0 + 25; y <= y1 - 5; ++y)
        for (int x = x0 + 4; x <= x1 - 5; x += 7)
            mismatches += Px(x, y) == platform::FromQRgb(wall.pixel(x - x0 - 4, (y - y0 - 25) % 4)) ? 0 : 1;
    EXPECT_EQ(mismatches, 0);
    // Nothing below row y1 - 5 and right of column x1 - 5.
    EXPECT_EQ(Px(x0 + 50, y1 - 4), kBackground);
    EXPECT_EQ(Px(x1 - 4, y0 + 50), kBackground);
}

TEST_F(PanelFrameTest, OpeningMarksThePanelOpenAndStopsTheFigure) {
    panelState = 0;
    figureState = 3;
    OpenPanel(dc, 50, 50, 200, 200, "1Help");
    EXPECT_EQ(panelState, kPanelOpen);
    EXPECT_EQ(figureState, 0);
    panelState = kPanelDesigner;
    OpenPanel(dc, 50, 50, 200, 200, "10");
    EXPECT_EQ(panelState, kPanelOpen);
}

TEST_F(PanelFrameTest, InputLockDropsClicksForHalfASecondOnceThePanelIsClosed) {
    clock.stepMs = 0;
    const std::uint32_t t = 200000;
    clock.nowMs = t;
    OpenPanel(dc, 50, 50, 200, 200, "1Help");
    EXPECT_EQ(inputLockUntil, t + 500);
    // A click 300 ms later finds the panel open: it is handled (and closes it).
    EXPECT_FALSE(MouseInputLocked(t + 300));
    panelState = kPanelNone;
    // A second click 100 ms after that finds no panel open and is dropped.
    EXPECT_TRUE(MouseInputLocked(t + 400));
    EXPECT_FALSE(MouseInputLocked(t + 600));
    EXPECT_FALSE(MouseInputLocked(t + 500));
    // Stale clicks up to 10 seconds before the lock are dropped, older ones not.
    EXPECT_TRUE(MouseInputLocked(t + 500 - 9999));
    EXPECT_FALSE(MouseInputLocked(t + 500 - 10000));
    // A side panel that stays open (state 0) is locked the same way.
    OpenPanel(dc, 50, 50, 200, 200, "18Dice");
    panelState = kPanelNone;
    EXPECT_TRUE(MouseInputLocked(t + 100));
    // A repaint clears the lock.
    inputLockUntil = 0;
    EXPECT_FALSE(MouseInputLocked(t + 100));
}

}  // namespace
}  // namespace corvell::testing
