// Stippled shadows and bevelled frames.
#include "tests/ui/draw/draw_fixture.h"

namespace corvell::testing {
namespace {

using ShadeTest = DrawTest;
// Black as the raw ColourRef 0, the value shadow pixels are compared against.
const ColourRef kBlack = 0;

TEST_F(ShadeTest, DropShadowBesideAndBelow) {
    style3dOff = 0;
    // A tall client keeps the shadow clear of the cut that DropShadowKeepsOffTheStatusBar shows at
    // row 9 when clientHeight is 30.
    clientHeight = 1000;
    ShadeRect(dc, 0, 0, 20, 20, 4);
    // The shadow is stippled, not solid: (23, 4) stays white between black pixels at 22 and 24.
    // Its 82 pixels lie from (6, 4) to (25, 24), right of and below the rectangle.
    EXPECT_EQ(Count(kBlack), 82);
    EXPECT_EQ(Px(22, 4), kBlack);
    EXPECT_EQ(Px(24, 4), kBlack);
    EXPECT_EQ(Px(23, 4), kWhite);
    EXPECT_EQ(Px(21, 5), kBlack);
    EXPECT_EQ(Px(25, 5), kBlack);
    EXPECT_EQ(Px(6, 21), kBlack);
    EXPECT_EQ(Px(25, 22), kBlack);
    EXPECT_EQ(BoundsNot(kWhite), QRect(QPoint(6, 4), QPoint(25, 24)));
    // Shading leaves the current colour at 0 here; without the 3D style it stays at 77, as
    // NoShadowWithoutTheThreeDStyle checks.
    EXPECT_EQ(currentColour, 0);
}

TEST_F(ShadeTest, BevelledShadowStartsLevelWithTheRectangle) {
    style3dOff = 0;
    clientHeight = 1000;
    // Depth 104 starts the shadow at row 0 rather than row 4, with one pixel at (22, 0), giving 92
    // pixels in all.
    ShadeRect(dc, 0, 0, 20, 20, 104);
    EXPECT_EQ(Count(kBlack), 92);
    EXPECT_EQ(Count(kBlack, QRect(0, 0, kWidth, 1)), 1);
    EXPECT_EQ(Px(22, 0), kBlack);
    EXPECT_EQ(Count(kBlack, QRect(0, 3, kWidth, 1)), 2);
    EXPECT_EQ(Px(3, 21), kBlack);
    EXPECT_EQ(Count(kBlack, QRect(0, 21, 3, 1)), 0);
}

TEST_F(ShadeTest, DropShadowKeepsOffTheStatusBar) {
    style3dOff = 0;
    clientHeight = 30;
    ShadeRect(dc, 0, 0, 20, 20, 4);
    EXPECT_EQ(BoundsNot(kWhite).bottom(), 9);
    // In rows 4 and 5, every black pixel lies from column 19 on.
    EXPECT_EQ(Count(kBlack, QRect(0, 4, kWidth, 2)), Count(kBlack, QRect(19, 4, kWidth, 2)));  // right strip
}

TEST_F(ShadeTest, InnerShadowAlongTopAndLeft) {
    style3dOff = 0;
    // A negative depth puts the 40-pixel shadow inside the rectangle, along its top and left.
    ShadeRect(dc, 0, 0, 10, 12, -3);
    EXPECT_EQ(Count(kBlack), 40);
    EXPECT_EQ(Px(3, 0), kBlack);
    EXPECT_EQ(Px(11, 0), kBlack);
    EXPECT_EQ(Px(12, 1), kBlack);
    EXPECT_EQ(Px(5, 12), kBlack);
    EXPECT_EQ(Px(7, 12), kWhite);
}

TEST_F(ShadeTest, NoShadowWithoutTheThreeDStyle) {
    style3dOff = 1;
    currentColour = 77;
    ShadeRect(dc, 0, 0, 20, 20, 4);
    EXPECT_EQ(Count(kWhite), kWidth * kHeight);
    EXPECT_EQ(currentColour, 77);
    // With style3dOff set, ShadeRect draws nothing, but DrawBox3D still draws.
    DrawBox3D(dc, 10, 10, 40, 30, 2);
    EXPECT_NE(Count(kWhite), kWidth * kHeight);  // frames draw in both styles
}

TEST_F(ShadeTest, SunkenWhiteField) {
    Fill(MakeRgb(5, 5, 5));
    DrawBox3D(dc, 10, 10, 40, 30, 1);
    // Style 1 is sunken: grey then black at the top-left, white then light grey at the
    // bottom-right, and a white field.
    EXPECT_EQ(Px(10, 10), MakeRgb(127, 127, 127));     // grey outer top-left
    EXPECT_EQ(Px(11, 11), 0u);                         // black inner top-left
    EXPECT_EQ(Px(40, 30), MakeRgb(255, 255, 255));     // white outer bottom-right
    EXPECT_EQ(Px(39, 29), MakeRgb(216, 212, 208));     // light grey inner bottom-right
    EXPECT_EQ(Px(25, 20), MakeRgb(255, 255, 255));     // white field
}

TEST_F(ShadeTest, RaisedFaceTakesTheColourAtOneFour) {
    Fill(MakeRgb(90, 100, 110));
    // Style 0 is raised, with the edge colours swapped, and the inside keeps the background
    // colour.
    DrawBox3D(dc, 10, 10, 40, 30, 0);
    EXPECT_EQ(Px(10, 10), MakeRgb(216, 212, 208));
    EXPECT_EQ(Px(11, 11), MakeRgb(255, 255, 255));
    EXPECT_EQ(Px(40, 30), 0u);
    EXPECT_EQ(Px(39, 29), MakeRgb(127, 127, 127));
    EXPECT_EQ(Px(25, 20), MakeRgb(90, 100, 110));
}

TEST_F(ShadeTest, EtchedRuleForATwoPixelBox) {
    // A box two rows high gets an etched rule: grey to x 38, white in the last two pixels, a white
    // lower row, and row 9 untouched.
    DrawBox3D(dc, 10, 10, 40, 11, 3);
    EXPECT_EQ(Px(10, 10), MakeRgb(127, 127, 127));
    EXPECT_EQ(Px(38, 10), MakeRgb(127, 127, 127));
    EXPECT_EQ(Px(39, 10), MakeRgb(255, 255, 255));
    EXPECT_EQ(Px(40, 10), MakeRgb(255, 255, 255));
    EXPECT_EQ(Px(20, 11), MakeRgb(255, 255, 255));
    EXPECT_EQ(Count(kWhite, QRect(10, 9, 31, 1)), 31);
}

TEST_F(ShadeTest, StylesAboveFourDrawNothing) {
    DrawBox3D(dc, 10, 10, 40, 30, 5);
    EXPECT_EQ(Count(kWhite), kWidth * kHeight);
}

}  // namespace
}  // namespace corvell::testing
