// Colour codes: palette, ramps, textures, and the dice left untouched.
#include <QImage>

#include "engine/clock.h"
#include "tests/ui/draw/draw_fixture.h"

namespace corvell::testing {
namespace {

using ColourTest = DrawTest;

// A colour code and the red, green and blue that ResolveColour must leave in currentColour.
struct CodeCase {
    int code;
    int r, g, b;
};

// currentColour is preset to 12345 before each call, so a code that left it untouched would fail.
// Codes 207 and 239 give white; 208, 240 and 999 give black.
TEST_F(ColourTest, CodesGiveTheirColours) {
    const CodeCase cases[] = {
        {0, 0, 0, 0},         {1, 0, 0, 192},       {7, 216, 212, 208},   {9, 64, 64, 255},
        {15, 255, 255, 255},  {16, 32, 56, 32},     {24, 80, 245, 80},    {39, 255, 32, 32},
        {67, 160, 160, 32},   {68, 184, 184, 32},   {104, 96, 160, 160},  {111, 255, 0, 0},
        {112, 128, 128, 88},  {115, 176, 176, 136}, {118, 224, 224, 184}, {175, 255, 128, 0},
        {183, 255, 0, 128},   {184, 96, 112, 176},   {193, 32, 40, 48},    {198, 112, 120, 128},
        {207, 255, 255, 255}, {208, 0, 0, 0},       {224, 16, 16, 40},    {229, 220, 210, 160},
        {230, 230, 220, 150}, {231, 240, 255, 200}, {235, 128, 128, 128}, {236, 160, 160, 160},
        {239, 255, 255, 255}, {240, 0, 0, 0},       {999, 0, 0, 0},
    };
    for (const CodeCase& c : cases) {
        currentColour = 12345;
        ResolveColour(dc, c.code);
        EXPECT_EQ(currentColour, MakeRgb(c.r, c.g, c.b)) << "code " << c.code;
    }
}

// Codes from 1000 up leave currentColour exactly as the caller set it, here RGB(1, 2, 3).
TEST_F(ColourTest, CodesOfThousandAndMoreKeepTheCallersColour) {
    for (int code : {1000, 9999}) {
        currentColour = MakeRgb(1, 2, 3);
        ResolveColour(dc, code);
        EXPECT_EQ(currentColour, MakeRgb(1, 2, 3));
    }
}

// The 8 × 8 tile held in tileBufferBitmap, which negative codes build.
QImage Tile() { return platform::BitmapImage(tileBufferBitmap); }

ColourRef TilePx(int x, int y) { return platform::FromQRgb(Tile().pixel(x, y)); }

// Code −13 sets textureSeed to 60 and the base colour RGB(12, 4, 140). Every odd row of the tile
// holds that base colour, while pixel (0, 0) differs from it.
TEST_F(ColourTest, TextureThirteenFromSeedSixty) {
    ResolveColour(dc, -13);
    EXPECT_EQ(textureSeed, 60);
    EXPECT_EQ(currentColour, MakeRgb(12, 4, 140));  // the base colour
    EXPECT_EQ(TilePx(0, 0), MakeRgb(50, 0, 8));
    for (int x = 0; x < 8; ++x)
        for (int y = 1; y < 8; y += 2) EXPECT_EQ(TilePx(x, y), MakeRgb(12, 4, 140));
}

// Codes −29, −4 and −5 build the same even rows. Their odd rows are the base colour of −29, grey 8
// and grey 128.
TEST_F(ColourTest, SharedSeedTexturesDifferOnlyInTheirOddRows) {
    ResolveColour(dc, -29);
    const QImage t29 = Tile();
    const ColourRef base29 = static_cast<ColourRef>(currentColour);
    ResolveColour(dc, -4);
    const QImage t4 = Tile();
    ResolveColour(dc, -5);
    const QImage t5 = Tile();
    EXPECT_EQ(platform::FromQRgb(t4.pixel(0, 0)), MakeRgb(32, 15, 53));
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (y % 2 == 0) {
                EXPECT_EQ(t4.pixel(x, y), t29.pixel(x, y));
                EXPECT_EQ(t5.pixel(x, y), t29.pixel(x, y));
            } else {
                EXPECT_EQ(platform::FromQRgb(t4.pixel(x, y)), MakeRgb(8, 8, 8));
                EXPECT_EQ(platform::FromQRgb(t5.pixel(x, y)), MakeRgb(128, 128, 128));
                EXPECT_EQ(platform::FromQRgb(t29.pixel(x, y)), base29);
            }
        }
    }
}

// After −17, a plain code (5), code −2 and code −50 all leave the tile unchanged, and the seed
// stays at 2887.
TEST_F(ColourTest, CodeTwoAndCodesBelowFortyTwoRepeatTheLastTexture) {
    ResolveColour(dc, -17);
    const QImage t17 = Tile();
    ResolveColour(dc, 5);
    ResolveColour(dc, -2);
    EXPECT_EQ(Tile(), t17);
    ResolveColour(dc, -50);
    EXPECT_EQ(Tile(), t17);
    EXPECT_EQ(textureSeed, 2887);
}

// The fake clock fixes the random pick. Code −3 stores a texture code between −42 and −4 in
// surfaceColour, and resolving that code rebuilds the same tile.
TEST_F(ColourTest, RandomTextureBecomesTheSurfaceColour) {
    FakeClock clock;
    ScopedClock scoped(&clock);
    surfaceColour = 0;
    ResolveColour(dc, -3);
    EXPECT_GE(surfaceColour, -42);
    EXPECT_LE(surfaceColour, -4);
    const QImage picked = Tile();
    ResolveColour(dc, surfaceColour);
    EXPECT_EQ(Tile(), picked);
}

// Building textures with −13, −3 and −1 leaves programRandom.state where Randomize(1234) put it.
TEST_F(ColourTest, BuildingATextureLeavesTheDiceSequence) {
    Randomize(1234);
    const std::uint32_t before = programRandom.state;
    ResolveColour(dc, -13);
    FakeClock clock;
    ScopedClock scoped(&clock);
    ResolveColour(dc, -3);
    ResolveColour(dc, -1);
    EXPECT_EQ(programRandom.state, before);
}

}  // namespace
}  // namespace corvell::testing
