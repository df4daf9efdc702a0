// Board text, checked by bounding box and colour rather than by glyph shapes.
#include "tests/ui/draw/draw_fixture.h"

namespace corvell::testing {
namespace {

using TextTest = DrawTest;
const ColourRef kRed = MakeRgb(192, 0, 0);

TEST_F(TextTest, TextLiesBelowAndRightOfItsCornerInItsColour) {
    DrawBoardText(dc, 20, 30, 4, 21, 0, "Corvell");
    const QRect b = BoundsNot(kWhite);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_GE(b.left(), 20);
    EXPECT_LE(b.left(), 23);
    EXPECT_GE(b.top(), 30);
    EXPECT_LE(b.bottom(), 30 + 15);  // a 15-pixel cell
    EXPECT_GT(b.width(), 30);
    // No antialiasing: only the text colour and the background.
    EXPECT_EQ(Count(kRed) + Count(kWhite), kWidth * kHeight);
    EXPECT_EQ(currentColour, kRed);
}

TEST_F(TextTest, SizeCodesSetTheCellHeight) {
    // Capital letters fill most of the cell: a taller cell gives taller letters.
    DrawBoardText(dc, 5, 5, 0, 3, 0, "HH");
    const int small = BoundsNot(kWhite).height();
    Fill(kWhite);
    DrawBoardText(dc, 5, 5, 0, 60, 0, "HH");
    const int large = BoundsNot(kWhite).height();
    EXPECT_LE(small, 9);
    EXPECT_GT(large, 2 * small);
    EXPECT_LE(large, 28);
}

TEST_F(TextTest, NegativeSizeCodeCountsAsZero) {
    DrawBoardText(dc, 5, 5, 0, -7, 0, "Game");
    const QImage negative = Image().copy();
    Fill(kWhite);
    DrawBoardText(dc, 5, 5, 0, 0, 0, "Game");
    EXPECT_EQ(Image(), negative);
    EXPECT_FALSE(BoundsNot(kWhite).isEmpty());
}

TEST_F(TextTest, AtMarkWritesOnTheColourUnderTheLowerEdge) {
    // Size 21: 15 pixels high, so the colour comes from (100, 63).
    DrawShape(dc, 90, 50, 150, 70, 2, 2, 3);                 // green band
    DrawShape(dc, 100, 63, 0, 0, 14, 0, 1);                  // the sampled pixel: yellow
    DrawBoardText(dc, 100, 50, 0, 21, 0, "@12");
    const ColourRef yellow = MakeRgb(255, 255, 64);
    EXPECT_EQ(Px(100, 50), yellow);  // the opaque band starts at the corner
    EXPECT_GT(Count(yellow, QRect(100, 50, 20, 15)), 50);
    EXPECT_GT(Count(0, QRect(100, 50, 20, 15)), 10);
    EXPECT_EQ(currentColour, yellow);
}

TEST_F(TextTest, WithoutAtMarkTheBackgroundStays) {
    DrawShape(dc, 90, 50, 150, 70, 2, 2, 3);
    DrawBoardText(dc, 100, 50, 0, 21, 0, "12");
    EXPECT_EQ(Px(100, 50), MakeRgb(0, 192, 0));
}

TEST_F(TextTest, HashMarkTiltsTheText) {
    DrawBoardText(dc, 20, 100, 0, 21, 0, "Corvell Corvell");
    const QRect level = BoundsNot(kWhite);
    Fill(kWhite);
    DrawBoardText(dc, 20, 100, 0, 21, 0, "Corvell Corvell#200");
    const QRect tilted = BoundsNot(kWhite);
    EXPECT_GT(tilted.height(), level.height() + 20);
    EXPECT_LT(tilted.top(), level.top() - 20);  // rising to the right
    Fill(kWhite);
    DrawBoardText(dc, 20, 100, 0, 21, 0, "Corvell Corvell#abc");  // letters read as 0
    EXPECT_EQ(BoundsNot(kWhite), level);
    Fill(kWhite);
    DrawBoardText(dc, 20, 100, 0, 21, 0, "#");
    EXPECT_TRUE(BoundsNot(kWhite).isEmpty());
}

TEST_F(TextTest, LongTextIsCutAfterSeventyNineCharacters) {
    DrawBoardText(dc, 0, 0, 0, 0, 2, std::string(79, 'i'));
    const QImage cut = Image().copy();
    Fill(kWhite);
    DrawBoardText(dc, 0, 0, 0, 0, 2, std::string(79, 'i') + "WWW");
    EXPECT_EQ(Image(), cut);
}

// The text drawn on a surface wide enough for 80 characters of the small
// monospaced face.
QImage WideText(const std::string& text) {
    const Handle wide = CreateCompatibleDC(0);
    const Handle bitmap = CreateCompatibleBitmap(wide, 640, 20);
    SelectObject(wide, bitmap);
    platform::DcSurface(wide)->image.fill(platform::ToQRgb(0xFFFFFFu));
    DrawBoardText(wide, 0, 0, 0, 0, 2, text);
    QImage image = platform::DcSurface(wide)->image.copy();
    DeleteDC(wide);
    DeleteObject(bitmap);
    return image;
}

TEST_F(TextTest, TheCutCountsCharactersNotBytes) {
    std::string umlauts;
    for (int i = 0; i < 40; ++i) umlauts += "\xC3\xA4";  // forty times a-umlaut, two bytes each
    // Seventy-nine characters (119 bytes) followed by an eightieth: only it goes.
    EXPECT_EQ(WideText(umlauts + std::string(39, 'i') + "W"), WideText(umlauts + std::string(39, 'i')));
    // Seventy-eight characters and a seventy-ninth: all are shown.
    EXPECT_NE(WideText(umlauts + std::string(38, 'i') + "W"), WideText(umlauts + std::string(38, 'i')));
}

TEST_F(TextTest, FontNumbersOutsideTheTableUseArial) {
    EXPECT_STREQ(FontFace(16), "Arial");
    EXPECT_STREQ(FontFace(-1), "Arial");
    EXPECT_STREQ(FontFace(8), "Comic Sans MS");
    DrawBoardText(dc, 5, 5, 0, 21, 16, "Arial");
    const QImage sixteen = Image().copy();
    Fill(kWhite);
    DrawBoardText(dc, 5, 5, 0, 21, 0, "Arial");
    EXPECT_EQ(Image(), sixteen);
}

TEST_F(TextTest, FacesMapToInstalledFamilies) {
    EXPECT_EQ(platform::MapFace("Arial").family, "Liberation Sans");
    EXPECT_EQ(platform::MapFace("Comic sans ms").family, "Comic Neue");
    EXPECT_EQ(platform::MapFace("Times New Roman").family, "Liberation Serif");
    EXPECT_EQ(platform::MapFace("Courier New").family, "Liberation Mono");
    EXPECT_TRUE(platform::MapFace("Courier New Kursiv").italic);
}

}  // namespace
}  // namespace corvell::testing
