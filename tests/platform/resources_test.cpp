// The generated resources: sizes, the cube's mask and face, sounds.
#include <gtest/gtest.h>

#include "resources/resources.h"

namespace corvell {
namespace {

TEST(Resources, BitmapSizes) {
    struct Case {
        const char* name;
        int w, h;
    };
    // These are the expected pixel sizes of each generated bitmap. A name with no resource answers
    // a null image.
    for (const Case& c : {Case{"WALL1", 1600, 4}, Case{"WALL2", 128, 128}, Case{"DICEM", 51, 51},
                          Case{"DICES", 51, 51}, Case{"DICEW", 51, 51}, Case{"DOPPM", 51, 51}, Case{"DOPPW", 51, 51}}) {
        const QImage img = resources::Bitmap(c.name);
        EXPECT_EQ(img.size(), QSize(c.w, c.h)) << c.name;
    }
    EXPECT_TRUE(resources::Bitmap("NOSUCH").isNull());
}

TEST(Resources, CubeMaskHasTwentyOneBlackCornerPixels) {
    const QImage mask = resources::Bitmap("DOPPM");
    int black = 0;
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 51; ++x) {
            // The alpha byte is masked off, so only the colour is compared. Every mask pixel must
            // be pure black or pure white.
            const QRgb p = mask.pixel(x, y) & 0xFFFFFFu;
            EXPECT_TRUE(p == 0u || p == 0xFFFFFFu);
            black += p == 0u ? 1 : 0;
        }
    // Exactly 21 pixels are black. Five of them are checked by position, including (0, 0) and (49,
    // 1), while (3, 0) must be white.
    EXPECT_EQ(black, 21);
    for (auto [x, y] : {std::pair{0, 0}, {50, 2}, {2, 50}, {48, 50}, {49, 1}}) EXPECT_EQ(mask.pixel(x, y) & 0xFFFFFFu, 0u);
    EXPECT_EQ(mask.pixel(3, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(Resources, CubeFaceIsWhiteWhereTheMaskIsBlackAndRimmedInBrown) {
    const QImage mask = resources::Bitmap("DOPPM");
    const QImage face = resources::Bitmap("DOPPW");
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 51; ++x)
            if ((mask.pixel(x, y) & 0xFFFFFFu) == 0u) EXPECT_EQ(face.pixel(x, y) & 0xFFFFFFu, 0xFFFFFFu);
    // The top and bottom rim pixels must match exactly. The middle pixel may differ by up to 12 in
    // each channel.
    EXPECT_EQ(face.pixel(25, 0) & 0xFFFFFFu, qRgb(96, 50, 51) & 0xFFFFFFu);
    EXPECT_EQ(face.pixel(25, 50) & 0xFFFFFFu, qRgb(80, 42, 36) & 0xFFFFFFu);
    const QRgb middle = face.pixel(25, 25);
    EXPECT_NEAR(qRed(middle), 224, 12);
    EXPECT_NEAR(qGreen(middle), 180, 12);
    EXPECT_NEAR(qBlue(middle), 118, 12);
}

TEST(Resources, DiceMaskAndBodiesShareTheirOutline) {
    const QImage mask = resources::Bitmap("DICEM");
    const QImage white = resources::Bitmap("DICEW");
    const QImage black = resources::Bitmap("DICES");
    // At the corner, the dice mask is black while both bodies are white, so all three share the
    // outline. At the centre, the black body's red value is below 80 and the white body's is above
    // 200.
    EXPECT_EQ(mask.pixel(0, 0) & 0xFFFFFFu, 0u);
    EXPECT_EQ(mask.pixel(25, 25) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(white.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(black.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_LT(qRed(black.pixel(25, 25)), 80);
    EXPECT_GT(qRed(white.pixel(25, 25)), 200);
}

TEST(Resources, IconsAndSoundsAreMadeTheSameEachTime) {
    // Icon 150 is 32x32, and repeated calls give equal images. An unknown id answers a null image.
    EXPECT_EQ(resources::Icon(150).size(), QSize(32, 32));
    EXPECT_EQ(resources::Icon(151), resources::Icon(151));
    EXPECT_TRUE(resources::Icon(1).isNull());
    for (const char* name : {"CLICK", "DICE", "HIT", "TACK"}) {
        const QByteArray wav = resources::Sound(name);
        // A WAV file starts with a 44-byte header, so each sound must be longer than that. It must
        // carry "RIFF" at offset 0 and "WAVE" at offset 8, and be byte-identical on every call. An
        // unknown name answers an empty array.
        ASSERT_GT(wav.size(), 44) << name;
        EXPECT_TRUE(wav.startsWith("RIFF")) << name;
        EXPECT_EQ(wav.mid(8, 4), QByteArray("WAVE"));
        EXPECT_EQ(wav, resources::Sound(name));
    }
    EXPECT_TRUE(resources::Sound("BOOM").isEmpty());
}

}  // namespace
}  // namespace corvell
