// The board designer: opening parks the board's colours and draws the palettes
// and the sample; clicks pick colours and patterns, colour the sample's parts,
// and the close box puts the surface back.
#include <set>

#include "engine/random.h"
#include "game/actions.h"
#include "tests/ui/panels/panel_fixture.h"
#include "ui/draw/draw.h"
#include "ui/panels/designer.h"

namespace corvell::testing {
namespace {

class DesignerTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        saved_ = {frameColour,          pointColourA,         pointColourB,         surfaceColour,
                  boardDesign,          designerFrameColour,  designerPointColourA, designerPointColourB,
                  designerSurfaceSaved, designerPickedColour, language,             drawColour.raw()};
        savedSeed_ = textureSeed;
        savedState_ = programRandom.state;
        // Board 1's colours.
        frameColour = 147;
        pointColourA = 4;
        pointColourB = 193;
        surfaceColour = 114;
        language = 0;
        f = DesignerPanelFrame();
    }
    void TearDown() override {
        word* words[] = {&frameColour,          &pointColourA,         &pointColourB,         &surfaceColour,
                         &boardDesign,          &designerFrameColour,  &designerPointColourA, &designerPointColourB,
                         &designerSurfaceSaved, &designerPickedColour, &language};
        for (std::size_t i = 0; i < std::size(words); ++i) *words[i] = saved_[i];
        drawColour = saved_.back();
        textureSeed = savedSeed_;
        programRandom.state = savedState_;
        PanelTest::TearDown();
    }

    // A mouse press on the open designer at (dx, dy) from its corner, as the
    // dispatcher hands it on.
    void ClickAt(int dx, int dy) {
        mouseX = static_cast<word>(f.x0 + dx);
        mouseY = static_cast<word>(f.y0 + dy);
        ShowBoardDesigner(13);
    }
    ColourRef At(int dx, int dy) { return Px(f.x0 + dx, f.y0 + dy); }
    std::set<ColourRef> ColoursIn(QRect r) {
        std::set<ColourRef> colours;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) colours.insert(Px(x, y));
        return colours;
    }
    // Sample pixels (from the panel's corner): the frame strip, the playing
    // surface, and the middle of the left and right points.
    ColourRef SampleFrame() { return At(125, 166); }
    ColourRef SampleSurface() { return At(125, 100); }
    ColourRef SamplePointB() { return At(110, 2 + 53 + 8 * 8 + 4); }
    ColourRef SamplePointA() { return At(140, 2 + 53 + 8 * 8 + 4); }

    DesignerFrame f;

private:
    std::vector<word> saved_;
    std::int32_t savedSeed_ = 0;
    std::uint32_t savedState_ = 0;
};

TEST_F(DesignerTest, PanelPlacementFollowsTheBoardAndTheWindowHeight) {
    EXPECT_EQ(f.x0, 7 * 32 + 20 - 240);
    EXPECT_EQ(f.y0, 62);  // 481 / 2 - 179 = 61.5, rounded to even
    EXPECT_EQ(f.right, f.x0 + 540);
    EXPECT_EQ(f.bottom, f.y0 + 362);
    clientHeight = 300;  // at least 40 down, the bottom at most the window's
    const DesignerFrame low = DesignerPanelFrame();
    EXPECT_EQ(low.y0, 40);
    EXPECT_EQ(low.bottom, 300);
    clientHeight = 479;  // 60.5 rounds to 60
    EXPECT_EQ(DesignerPanelFrame().y0, 60);
}

TEST_F(DesignerTest, OpeningParksTheColoursAndDrawsPalettesAndSample) {
    ShowBoardDesigner(2);
    EXPECT_EQ(designerFrameColour, 147);
    EXPECT_EQ(designerPointColourA, 4);
    EXPECT_EQ(designerPointColourB, 193);
    EXPECT_EQ(designerSurfaceSaved, 114);
    EXPECT_EQ(static_cast<int>(drawColour), -1);
    EXPECT_EQ(pendingAction, 2);
    EXPECT_EQ(panelState, kPanelDesigner);
    // The "ok" button and nothing else in the table.
    EXPECT_EQ(buttonTable[0], (ButtonRow{static_cast<word>(f.x0 + 458), static_cast<word>(f.y0 + 328),
                                         static_cast<word>(f.x0 + 528), static_cast<word>(f.y0 + 352),
                                         ActionDesignerApply}));
    EXPECT_EQ(buttonTable[1][kButtonLeft], 0);
    // Colour cells: code 16 (r - 1) + (c - 1) in the cell of row r, column c.
    for (const int k : {0, 5, 37, 128, 207}) {
        const int r = k / 16 + 1;
        const int c = k % 16 + 1;
        EXPECT_EQ(At(163 + 22 * c, 23 + 22 * r), CodeColour(k)) << k;
    }
    // Pattern cells: textured inside a black outline.
    EXPECT_EQ(At(22 - 9, 14 + 22), CodeColour(0));
    EXPECT_GT(ColoursIn(QRect(f.x0 + 22 * 2 - 7, f.y0 + 16 + 22 * 5, 15, 15)).size(), 1u);
    // The sample in the colours found.
    EXPECT_EQ(SampleFrame(), CodeColour(147));
    EXPECT_EQ(SampleSurface(), CodeColour(114));
    EXPECT_EQ(SamplePointB(), CodeColour(193));
    EXPECT_EQ(SamplePointA(), CodeColour(4));
    // A repaint opens it again with mode 0.
    designerFrameColour = 9;
    ShowBoardDesigner(0);
    EXPECT_EQ(designerFrameColour, 147);
    EXPECT_EQ(pendingAction, 2);
}

TEST_F(DesignerTest, ColourPaletteHitTesting) {
    ShowBoardDesigner(2);
    struct Case {
        int dx, dy, code;
    };
    // Column by INT((dx - 175) / 22), row by INT((dy - 34) / 22); a gap counts
    // for the cell to its left or above.
    const Case cases[] = {{176, 35, 0},     {525, 35, 15},    {176, 317, 192}, {525, 317, 207},
                          {196, 40, 0},     {197, 40, 1},     {186, 55, 0},    {186, 56, 16},
                          {175 + 22 * 4 + 5, 40, 4}, {300, 200, 16 * 7 + 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        ClickAt(c.dx, c.dy);
        EXPECT_EQ(static_cast<int>(drawColour), c.code);
        EXPECT_EQ(designerPickedColour, c.code);
        EXPECT_EQ(pendingAction, -1);
        EXPECT_EQ(panelState, kPanelDesigner);
        EXPECT_EQ(At(126, 255), CodeColour(c.code));  // the swatch
    }
    // Outside the palettes' band and off the palettes nothing is picked.
    for (const auto& [dx, dy] : {std::pair{300, 34}, std::pair{300, 318}, std::pair{175, 100}, std::pair{526, 100},
                                 std::pair{80, 100}, std::pair{300, 350}}) {
        ClickAt(dx, dy);
        EXPECT_EQ(designerPickedColour, 16 * 7 + 5) << dx << ", " << dy;
        EXPECT_EQ(pendingAction, 13) << dx << ", " << dy;
    }
}

TEST_F(DesignerTest, SampleClicksBeforeAPickChangeNothing) {
    ShowBoardDesigner(2);
    for (const auto& [dx, dy] : {std::pair{125, 165}, std::pair{110, 150}, std::pair{125, 100}}) {
        ClickAt(dx, dy);
        EXPECT_EQ(pendingAction, 13);
    }
    EXPECT_EQ(designerFrameColour, 147);
    EXPECT_EQ(designerPointColourA, 4);
    EXPECT_EQ(designerPointColourB, 193);
    EXPECT_EQ(surfaceColour, 114);
    EXPECT_EQ(SampleFrame(), CodeColour(147));
}

TEST_F(DesignerTest, PickedColourGoesToTheSamplePartClicked) {
    ShowBoardDesigner(2);
    ClickAt(175 + 22 * 4 + 5, 40);  // colour 4
    ClickAt(125, 165);               // the frame strip
    EXPECT_EQ(designerFrameColour, 4);
    EXPECT_EQ(frameColour, 147);     // the board only at "ok"
    EXPECT_EQ(SampleFrame(), CodeColour(4));
    EXPECT_EQ(pendingAction, 13);

    ClickAt(175 + 22 * 9 + 5, 34 + 22 * 2 + 5);  // colour 41
    ClickAt(110, 150);                            // inside the left point (w 11)
    EXPECT_EQ(designerPointColourB, 41);
    EXPECT_EQ(SamplePointB(), CodeColour(41));
    ClickAt(151, 150);                            // the right point's edge
    EXPECT_EQ(designerPointColourA, 41);
    EXPECT_EQ(SamplePointA(), CodeColour(41));
    EXPECT_EQ(surfaceColour, 114);

    ClickAt(175 + 22 * 2 + 5, 34 + 22 * 5 + 5);  // colour 82
    ClickAt(125, 100);                            // between the points: the surface, at once
    EXPECT_EQ(surfaceColour, 82);
    EXPECT_EQ(SampleSurface(), CodeColour(82));
    ClickAt(113, 60);  // near the tip, beside the narrow point (w 1): the surface
    EXPECT_EQ(surfaceColour, 82);
    EXPECT_EQ(designerPointColourB, 41);
    ClickAt(96, 150);  // left of the left point's edge
    EXPECT_EQ(designerPointColourB, 41);
    EXPECT_EQ(designerFrameColour, 4);
}

TEST_F(DesignerTest, PatternPickTexturesTheSurfaceAndTheSwatchAtOnce) {
    ShowBoardDesigner(2);
    ClickAt(175 + 22 * 4 + 5, 40);  // colour 4 stays picked
    struct Case {
        int dx, dy, p;
    };
    const Case cases[] = {{13, 35, 0}, {33, 55, 0}, {34, 57, 14}, {75, 317, 38}, {40, 200, 13 + 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        ClickAt(c.dx, c.dy);
        EXPECT_EQ(surfaceColour, -(c.p + 4));
        EXPECT_EQ(pendingAction, c.p);
        EXPECT_EQ(static_cast<int>(drawColour), 4);
    }
    // The swatch and the sample's surface show the texture of the pattern's cell
    // (column 2, row 8 for p 20).
    const std::set<ColourRef> cell = ColoursIn(QRect(f.x0 + 44 - 7, f.y0 + 16 + 22 * 8, 15, 15));
    EXPECT_GT(cell.size(), 1u);
    EXPECT_EQ(ColoursIn(QRect(f.x0 + 100, f.y0 + 220, 50, 50)), cell);
    EXPECT_EQ(ColoursIn(QRect(f.x0 + 94, f.y0 + 36, 60, 10)), cell);  // above the points' tips
    // The swatch's colour-7 edge that bounds the fill.
    EXPECT_EQ(At(91, 250), CodeColour(7));
    // The designer's frame and points are untouched by a pattern.
    EXPECT_EQ(SampleFrame(), CodeColour(147));
}

TEST_F(DesignerTest, CloseBoxPutsTheSurfaceBack) {
    ShowBoardDesigner(2);
    ClickAt(40, 200);
    ASSERT_EQ(surfaceColour, -24);
    ClickAt(175 + 22 * 4 + 5, 40);
    ClickAt(125, 165);
    mouseX = static_cast<word>(f.right - 10);
    mouseY = static_cast<word>(f.y0 + 10);
    ShowBoardDesigner(13);
    EXPECT_EQ(pendingAction, -10);
    EXPECT_EQ(surfaceColour, 114);
    // The panel's right and bottom edges are left in the span words.
    EXPECT_EQ(spanX0, f.right);
    EXPECT_EQ(spanY0, f.bottom);
    EXPECT_EQ(frameColour, 147);
    // The corner's edges do not count.
    ShowBoardDesigner(2);
    for (const auto& [x, y] : {std::pair{f.right - 20, f.y0 + 10}, std::pair{f.right - 10, f.y0},
                               std::pair{f.right - 10, f.y0 + 20}}) {
        mouseX = static_cast<word>(x);
        mouseY = static_cast<word>(y);
        ShowBoardDesigner(13);
        EXPECT_EQ(pendingAction, 13) << x << ", " << y;
    }
}

TEST_F(DesignerTest, InstructionsInTheCurrentLanguage) {
    ShowBoardDesigner(2);
    const QRect english(f.x0 + 12, f.y0 + 334, 420, 14);
    EXPECT_GT(Count(CodeColour(0), english), 50);
    EXPECT_EQ(Count(CodeColour(0), QRect(f.x0 + 12, f.y0 + 352, 420, 6)), 0);  // the background below
    Surface().fill(platform::ToQRgb(kBackground));
    language = 1;
    ShowBoardDesigner(2);
    EXPECT_GT(Count(CodeColour(0), QRect(f.x0 + 12, f.y0 + 326, 200, 12)), 30);
    EXPECT_GT(Count(CodeColour(0), QRect(f.x0 + 12, f.y0 + 340, 300, 12)), 30);
}

}  // namespace
}  // namespace corvell::testing
