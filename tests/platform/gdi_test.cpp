// Device contexts and drawing objects on images: pixels, copies, brushes, text.
#include <gtest/gtest.h>

#include "platform/api.h"
#include "platform/qt_internal.h"

namespace corvell {
namespace {

// Each test gets a new memory context with a 40x30 bitmap selected into it. TearDown deletes the
// context before the bitmap, so the bitmap is no longer held by a live context when it is deleted.
class GdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        dc = CreateCompatibleDC(0);
        bitmap = CreateCompatibleBitmap(dc, 40, 30);
        SelectObject(dc, bitmap);
    }
    void TearDown() override {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    // A numbered pattern: every pixel differs.
    void Number(Handle target, int w, int h) {
        // Pixel (x, y) gets red x, green y and blue 7, so a colour read back tells where it came
        // from. For example, (9, 9) reads MakeRgb(9, 9, 7). This holds for images up to 256 pixels
        // on a side.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) SetPixel(target, x, y, MakeRgb(x, y, 7));
    }
    Handle dc = 0;
    Handle bitmap = 0;
};

TEST_F(GdiTest, NewBitmapIsBlackAndOutsidePixelsReadInvalid) {
    // Both corners of a new bitmap read 0. A coordinate at or past the width of 40, a negative
    // one, or a handle that is not a context reads CLR_INVALID.
    EXPECT_EQ(GetPixel(dc, 0, 0), 0u);
    EXPECT_EQ(GetPixel(dc, 39, 29), 0u);
    EXPECT_EQ(GetPixel(dc, 40, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, -1, 5), CLR_INVALID);
    EXPECT_EQ(GetPixel(12345, 0, 0), CLR_INVALID);  // not a context
    int w = 0, h = 0;
    EXPECT_TRUE(GetBitmapSize(bitmap, w, h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
}

TEST_F(GdiTest, OverlappingCopyWithinOneSurface) {
    Number(dc, 40, 30);
    // Source and target overlap here. Target (11, 10) must receive source (9, 9), but (9, 9) lies
    // inside the target area, which spans columns 2 to 11 and rows 1 to 10. The expected value
    // therefore shows that every source pixel was read before any was overwritten.
    ASSERT_TRUE(BitBlt(dc, 2, 1, 10, 10, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 2, 1), MakeRgb(0, 0, 7));
    EXPECT_EQ(GetPixel(dc, 11, 10), MakeRgb(9, 9, 7));
    EXPECT_EQ(GetPixel(dc, 12, 1), MakeRgb(12, 1, 7));  // outside the copy
}

TEST_F(GdiTest, CopiesAreClippedToBothSurfaces) {
    const Handle src = CreateCompatibleDC(0);
    const Handle small = CreateCompatibleBitmap(src, 5, 5);
    SelectObject(src, small);
    Number(src, 5, 5);
    // Only target columns 37 to 39 and rows 0 to 2 lie on both surfaces. Because of the -2 offset,
    // target (37, 0) takes source (0, 2) and target (39, 2) takes source (2, 4). Target row 3
    // would need source row 5, which is past the 5x5 source, so it stays black.
    ASSERT_TRUE(BitBlt(dc, 37, -2, 10, 10, src, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 37, 0), MakeRgb(0, 2, 7));
    EXPECT_EQ(GetPixel(dc, 39, 2), MakeRgb(2, 4, 7));
    EXPECT_EQ(GetPixel(dc, 37, 3), 0u);  // below the source's last row
    DeleteDC(src);
    DeleteObject(small);
}

TEST_F(GdiTest, OrAndAndCopies) {
    const Handle src = CreateCompatibleDC(0);
    const Handle b = CreateCompatibleBitmap(src, 1, 1);
    SelectObject(src, b);
    SetPixel(src, 0, 0, MakeRgb(0x0F, 0xF0, 0x33));
    SetPixel(dc, 0, 0, MakeRgb(0xF0, 0xF0, 0x11));
    // SRCPAINT ORs each channel: 0x0F|0xF0 gives 0xFF, 0xF0|0xF0 gives 0xF0 and 0x33|0x11 gives
    // 0x33. SRCAND below ANDs them instead: 0x0F&0xF0 gives 0x00, 0xF0&0xF0 gives 0xF0 and
    // 0x33&0x11 gives 0x11.
    BitBlt(dc, 0, 0, 1, 1, src, 0, 0, SRCPAINT);
    EXPECT_EQ(GetPixel(dc, 0, 0), MakeRgb(0xFF, 0xF0, 0x33));
    SetPixel(dc, 1, 0, MakeRgb(0xF0, 0xF0, 0x11));
    BitBlt(dc, 1, 0, 1, 1, src, 0, 0, SRCAND);
    EXPECT_EQ(GetPixel(dc, 1, 0), MakeRgb(0x00, 0xF0, 0x11));
    DeleteDC(src);
    DeleteObject(b);
}

TEST_F(GdiTest, StretchedCopyTakesTheNearestSourcePixel) {
    const Handle src = CreateCompatibleDC(0);
    const Handle b = CreateCompatibleBitmap(src, 2, 2);
    SelectObject(src, b);
    Number(src, 2, 2);
    // The scale is three, so target offsets 0 to 2 take source 0 and offsets 3 to 5 take source 1.
    // For example, (13, 10) takes source (1, 0). Pixel (16, 16) lies just outside the 6x6 target
    // and stays black.
    ASSERT_TRUE(StretchBlt(dc, 10, 10, 6, 6, src, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 10, 10), MakeRgb(0, 0, 7));
    EXPECT_EQ(GetPixel(dc, 12, 12), MakeRgb(0, 0, 7));
    EXPECT_EQ(GetPixel(dc, 13, 10), MakeRgb(1, 0, 7));
    EXPECT_EQ(GetPixel(dc, 15, 15), MakeRgb(1, 1, 7));
    EXPECT_EQ(GetPixel(dc, 16, 16), 0u);
    DeleteDC(src);
    DeleteObject(b);
}

TEST_F(GdiTest, PatternBrushIsAlignedToTheTargetsOrigin) {
    const Handle src = CreateCompatibleDC(0);
    const Handle tile = CreateCompatibleBitmap(src, 8, 8);
    SelectObject(src, tile);
    Number(src, 8, 8);
    const Handle brush = CreatePatternBrush(tile);
    // The tile's (0, 0) is changed after the brush was made, yet target (8, 8) still reads the old
    // MakeRgb(0, 0, 7).
    SetPixel(src, 0, 0, 0xFFFFFFu);  // the brush took a copy
    SelectObject(dc, brush);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 3, 3, 30, 20);
    // Target (x, y) takes tile (x mod 8, y mod 8) whatever the rectangle's corner. For example,
    // (28, 18) takes tile (4, 2).
    EXPECT_EQ(GetPixel(dc, 8, 8), MakeRgb(0, 0, 7));
    EXPECT_EQ(GetPixel(dc, 3, 5), MakeRgb(3, 5, 7));
    EXPECT_EQ(GetPixel(dc, 28, 18), MakeRgb(4, 2, 7));
    EXPECT_EQ(GetPixel(dc, 29, 18), 0u);  // without a pen: right column left out
    // A stock brush replaces the pattern brush before it is deleted, so the context no longer
    // holds it.
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    DeleteObject(brush);
    DeleteDC(src);
    DeleteObject(tile);
}

TEST_F(GdiTest, SelectAnswersThePreviousObjectAndStockObjectsStay) {
    const Handle pen = CreatePen(PS_SOLID, 1, 0xFFu);
    const Handle first = SelectObject(dc, pen);
    // Selecting `first` back answers `pen`, the object it replaced. DeleteObject answers true for
    // a created pen and false for a stock object.
    EXPECT_EQ(SelectObject(dc, first), pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(GetStockObject(NULL_PEN)));
    EXPECT_NE(GetStockObject(HOLLOW_BRUSH), 0);
}

TEST_F(GdiTest, TextExtentFollowsTheFont) {
    LogFont spec;
    spec.height = 15;
    spec.weight = 300;
    spec.faceName = "Arial";
    const Handle font = CreateFontIndirect(spec);
    SelectObject(dc, font);
    TextExtent one, two;
    ASSERT_TRUE(GetTextExtentPoint32(dc, "Seed", one));
    ASSERT_TRUE(GetTextExtentPoint32(dc, "SeedSeed", two));
    EXPECT_LE(one.cy, 15);
    EXPECT_GE(one.cy, 13);
    // The doubled word measures exactly twice as wide, so widths add up with nothing gained or
    // lost where the two copies meet. The height stays within 13 to 15 for a requested height of
    // 15.
    EXPECT_EQ(two.cx, 2 * one.cx);
    DeleteObject(font);
}

TEST_F(GdiTest, ResourceBitmapsAndIconsLoad) {
    // The lower-case "wall2" loads like the others, so these names do not need to match case
    // exactly. An unknown name or icon id answers 0.
    for (const char* name : {"WALL1", "wall2", "DICEM", "DICES", "DICEW", "DOPPM", "DOPPW"}) {
        const Handle b = LoadBitmap(name);
        EXPECT_NE(b, 0) << name;
        DeleteObject(b);
    }
    EXPECT_EQ(LoadBitmap("NOSUCH"), 0);
    const Handle icon = LoadIcon(150);
    ASSERT_NE(icon, 0);
    EXPECT_TRUE(DrawIcon(dc, 0, 0, icon));
    EXPECT_EQ(LoadIcon(7), 0);
    DeleteObject(icon);
}

}  // namespace
}  // namespace corvell
