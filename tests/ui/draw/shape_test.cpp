// The drawing primitive: edges, fills, textures and flood fills.
#include "tests/ui/draw/draw_fixture.h"

namespace corvell::testing {
namespace {

using ShapeTest = DrawTest;

const ColourRef kBlack = 0;
const ColourRef kGrey = MakeRgb(216, 212, 208);

TEST_F(ShapeTest, PixelTakesTheCodesColour) {
    DrawShape(dc, 5, 6, 0, 0, 9, 0, 1);
    EXPECT_EQ(Px(5, 6), MakeRgb(64, 64, 255));
    EXPECT_EQ(Count(kWhite), kWidth * kHeight - 1);
}

TEST_F(ShapeTest, LineLeavesOutItsEndPoint) {
    DrawShape(dc, 10, 20, 30, 20, 0, 0, 2);
    EXPECT_EQ(Px(10, 20), kBlack);
    EXPECT_EQ(Px(29, 20), kBlack);
    EXPECT_EQ(Px(30, 20), kWhite);
    EXPECT_EQ(Count(kBlack), 20);
}

TEST_F(ShapeTest, HollowRectangleIncludesBothCornersAndKeepsItsInside) {
    Fill(MakeRgb(1, 2, 3));
    DrawShape(dc, 10, 10, 20, 15, 0, -1, 3);
    const QRect r(10, 10, 11, 6);
    EXPECT_EQ(Px(10, 10), kBlack);
    EXPECT_EQ(Px(20, 15), kBlack);
    EXPECT_EQ(Px(21, 15), MakeRgb(1, 2, 3));
    EXPECT_EQ(Px(20, 16), MakeRgb(1, 2, 3));
    EXPECT_EQ(Count(kBlack, r), 2 * 11 + 2 * 4);
    EXPECT_EQ(Count(MakeRgb(1, 2, 3), r.adjusted(1, 1, -1, -1)), 9 * 4);
}

TEST_F(ShapeTest, FilledRectangleHasOutlineColourAndFill) {
    DrawShape(dc, 10, 10, 20, 15, 7, 15, 3);
    EXPECT_EQ(Px(10, 10), kGrey);
    EXPECT_EQ(Px(20, 12), kGrey);
    EXPECT_EQ(Px(15, 12), kWhite);
    Fill(kBlack);
    currentColour = MakeRgb(9, 8, 7);
    DrawShape(dc, 10, 10, 20, 15, 9999, 9999, 3);
    EXPECT_EQ(Count(MakeRgb(9, 8, 7)), 11 * 6);
}

TEST_F(ShapeTest, TexturedRectangleIsTiledAndFramedInTheBaseColour) {
    Fill(MakeRgb(1, 2, 3));
    const int x1 = 40, y1 = 30, x2 = x1 + 19, y2 = y1 + 19;
    DrawShape(dc, x1, y1, x2, y2, -13, 0, 3);
    const ColourRef base = MakeRgb(12, 4, 140);
    // The frame in the base colour.
    for (int x = x1; x <= x2; ++x) {
        EXPECT_EQ(Px(x, y1), base);
        EXPECT_EQ(Px(x, y2), base);
    }
    // Tiles cover columns x1 .. x2 - 3, aligned to (x1, y1); the two columns
    // inside the right edge keep what was there.
    EXPECT_EQ(Px(x1 + 8, y1 + 8), Px(x1 + 16, y1 + 16));  // same tile pixel (0, 0)
    EXPECT_EQ(Px(x1 + 8, y1 + 8), MakeRgb(50, 0, 8));
    EXPECT_EQ(Px(x1 + 16, y1 + 8), MakeRgb(50, 0, 8));     // the last, one-pixel column
    for (int y = y1 + 1; y < y2; ++y) {
        EXPECT_EQ(Px(x2 - 2, y), MakeRgb(1, 2, 3)) << y;
        EXPECT_EQ(Px(x2 - 1, y), MakeRgb(1, 2, 3)) << y;
    }
    // Odd tile rows show the base colour.
    EXPECT_EQ(Px(x1 + 3, y1 + 9), base);
}

TEST_F(ShapeTest, EllipseLiesOnePixelUpAndLeft) {
    DrawShape(dc, 21, 21, 40, 30, 0, 15, 4);
    // The box is 20 .. 39 by 20 .. 29.
    const QRect b = BoundsNot(kWhite);
    EXPECT_EQ(b, QRect(QPoint(20, 20), QPoint(39, 29)));
    EXPECT_EQ(Px(20, 25), kBlack);
    EXPECT_EQ(Px(39, 25), kBlack);
    EXPECT_EQ(Px(30, 20), kBlack);
    EXPECT_EQ(Px(30, 29), kBlack);
    EXPECT_EQ(Px(20, 20), kWhite);  // corners stay outside
    EXPECT_EQ(Px(30, 25), kWhite);  // the white fill
}

TEST_F(ShapeTest, TexturedEllipseIsFilledWithThePattern) {
    DrawShape(dc, 1, 1, 64, 48, -13, 0, 4);
    const ColourRef base = MakeRgb(12, 4, 140);
    EXPECT_EQ(Px(0, 24), base);             // the outline
    EXPECT_EQ(Px(32, 24), MakeRgb(50, 0, 8));  // pattern pixel (0, 0) at a multiple of 8
    EXPECT_EQ(Px(32, 25), base);            // an odd pattern row
}

TEST_F(ShapeTest, FloodFillStopsAtTheBorderColour) {
    DrawShape(dc, 10, 10, 30, 30, 0, -1, 3);
    DrawShape(dc, 10, 10, 0, 12, 0, 0, 0);  // from (11, 11), fill code 12
    EXPECT_EQ(Count(MakeRgb(255, 64, 64)), 19 * 19);
    EXPECT_EQ(Px(31, 31), kWhite);
    EXPECT_EQ(Px(10, 10), kBlack);
}

TEST_F(ShapeTest, FloodFillWithTheTextureBuiltLast) {
    DrawShape(dc, 0, 0, 39, 39, 0, -1, 3);
    ResolveColour(dc, -13);
    DrawShape(dc, 0, 0, 0, -1, 0, 0, 0);
    EXPECT_EQ(Px(8, 8), MakeRgb(50, 0, 8));
    EXPECT_EQ(Px(8, 9), MakeRgb(12, 4, 140));
    EXPECT_EQ(Px(0, 0), kBlack);
    EXPECT_EQ(Px(45, 45), kWhite);
}

TEST_F(ShapeTest, FloodFillSeededOnTheBorderColourDoesNothing) {
    DrawShape(dc, 10, 10, 30, 30, 0, -1, 3);
    DrawShape(dc, 9, 9, 0, 12, 0, 0, 0);  // seed (10, 10) is on the black frame
    EXPECT_EQ(Count(MakeRgb(255, 64, 64)), 0);
}

TEST_F(ShapeTest, FloodFillIsFourConnected) {
    // A diagonal black line: 4-connected fill does not leak through it.
    for (int i = 0; i < 20; ++i) DrawShape(dc, i, 19 - i, 0, 0, 0, 0, 1);
    DrawShape(dc, -1, -1, 0, 12, 0, 0, 0);  // seed (0, 0)
    EXPECT_EQ(Px(0, 0), MakeRgb(255, 64, 64));
    EXPECT_EQ(Px(1, 1), MakeRgb(255, 64, 64));
    EXPECT_EQ(Px(19, 19), kWhite);
    EXPECT_EQ(Px(20, 0), kWhite);
}

TEST_F(ShapeTest, KindFiveAndAboveDrawNothing) {
    DrawShape(dc, 10, 10, 20, 20, 0, 0, 5);
    EXPECT_EQ(Count(kWhite), kWidth * kHeight);
}

}  // namespace
}  // namespace corvell::testing
