// Colour codes: the fixed palette, the ramps and the generated 8 x 8 textures.
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "ui/draw/draw.h"

namespace corvell {

namespace {

// Each component is clamped to 0..255 before packing, so a ramp whose formula runs past either end
// still gives a valid colour; code 111, for one, gives v = 264 and comes out as (255, 0, 0).
ColourRef Clamped(int r, int g, int b) {
    return MakeRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// The fixed colours of codes 0..15, indexed directly by the code.
constexpr ColourRef kPalette[16] = {
    MakeRgb(0, 0, 0),       MakeRgb(0, 0, 192),     MakeRgb(0, 192, 0),     MakeRgb(0, 192, 192),
    MakeRgb(192, 0, 0),     MakeRgb(192, 0, 192),   MakeRgb(160, 96, 0),    MakeRgb(216, 212, 208),
    MakeRgb(127, 127, 127), MakeRgb(64, 64, 255),   MakeRgb(64, 255, 64),   MakeRgb(64, 255, 255),
    MakeRgb(255, 64, 64),   MakeRgb(255, 64, 255),  MakeRgb(255, 255, 64),  MakeRgb(255, 255, 255),
};

// Fixed seeds of the texture codes -4 .. -42, by n = -code.
constexpr std::int32_t kTextureSeeds[43] = {
    0,    0,    0,    0,    4490, 4490, 885,  729,  6433, 2944, 5658, 1410, 2302, 60,   4776,
    1211, 1206, 2887, 2207, 2440, 662,  6792, 12,   1925, 4501, 1661, 2760, 2745, 2864, 4490,
    5031, 5056, 702,  6407, 2574, 2292, 2754, 3481, 2969, 3000, 1520, 3013, 2656,
};

// One component of a texture pixel of an even row: 0 .. 169.
int TexturePixelComponent() { return std::max(0, static_cast<int>(std::floor(200.0 * Rnd())) - 30); }

// One component of the colour shared by every odd row of a tile.
int BaseComponent() { return static_cast<int>(std::floor(255.0 * Rnd())); }

// Builds the tile of a texture code. The generator's state is put aside and
// restored, so that drawing never changes the dice.
void BuildTexture(Handle dc, int code) {
    const std::uint32_t saved = programRandom.state;
    std::int32_t seed;
    // Codes -4..-42 index the seed table by -code, so its first four entries are never read by
    // this branch.
    if (code <= -4 && code >= -42) {
        seed = kTextureSeeds[-code];
    } else if (code == -1) {
        // Changes every 3 seconds.
        seed = ROUND(INT(theClock().TimeOfDay()) / 3);
    } else if (code == -3) {
        // A random texture that then becomes the board's surface.
        Randomize(theClock().TimeOfDay());
        // A draw of 0.5 gives n = 23, so the board's surface becomes code -23 and its fixed seed
        // is used, the same tile that code -23 builds later.
        const int n = ROUND(4 + 38 * static_cast<ext>(Rnd()));
        surfaceColour = static_cast<word>(-n);
        code = -n;
        seed = kTextureSeeds[n];
    } else {
        // -2, and any code below -42: the texture built last.
        seed = textureSeed;
    }
    // Remembered so that code -2, or any code below -42, rebuilds this same tile.
    textureSeed = seed;
    Randomize(seed);
    // The draws always come in the same order: three base components, then three per even-row
    // pixel, column by column. The same seed therefore gives the same tile, and reordering the
    // loops would change every texture.
    int r = BaseComponent();
    int g = BaseComponent();
    int b = BaseComponent();
    // The three base draws above still happen for -4 and -5, so the even-row pixels of these codes
    // follow the same sequence as any other code with their seed.
    if (code == -4) r = g = b = 8;
    if (code == -5) r = g = b = 128;
    const ColourRef base = MakeRgb(r, g, b);
    const Handle tile = TileDc();
    for (int x = 0; x <= 7; ++x) {
        for (int y = 0; y <= 7; ++y) {
            ColourRef c = base;
            // Rows 0, 2, 4 and 6 get a fresh colour for each pixel; rows 1, 3, 5 and 7 all use the
            // base colour.
            if (y % 2 == 0) {
                const int pr = TexturePixelComponent();
                const int pg = TexturePixelComponent();
                const int pb = TexturePixelComponent();
                c = MakeRgb(pr, pg, pb);
            }
            // Each pixel is matched to the nearest colour the target dc can show before it is
            // stored.
            c = GetNearestColor(dc, c);
            SetPixel(tile, x, y, c);
            // Once the loops end, currentColour holds pixel (7, 7). That is an odd row, so it is
            // the matched base colour.
            currentColour = c;
        }
    }
    programRandom.state = saved;
}

}  // namespace

// The tile's dc and 8 x 8 bitmap are made on the first call and kept, with the bitmap selected,
// for every later call.
Handle TileDc() {
    if (tileBufferDc == 0) {
        tileBufferDc = CreateCompatibleDC(0);
        tileBufferBitmap = CreateCompatibleBitmap(tileBufferDc, 8, 8);
        SelectObject(tileBufferDc, tileBufferBitmap);
    }
    return tileBufferDc;
}

// Negative codes answer 0 because textures are built by ResolveColour, not here. Above 15 the
// codes run in ramps of eight; code 20, for example, gives v = 168 and the colour (32, 168, 32).
ColourRef CodeColour(int c) {
    if (c < 0) return 0;
    if (c <= 15) return kPalette[c];
    int v;
    if (c <= 23) {
        v = 28 * (c - 14);
        return Clamped(32, v, 32);
    }
    if (c <= 31) {
        v = 16 * (c - 23) + 64;
        return Clamped(v, 255 - v / 8, v);
    }
    if (c <= 39) {
        v = 24 * (c - 31) + 64;
        return Clamped(v, 32, 32);
    }
    if (c <= 47) {
        v = 16 * (c - 39) + 48;
        return Clamped(255, v, v);
    }
    if (c <= 55) {
        v = 24 * (c - 47) + 64;
        return Clamped(32, 32, v);
    }
    if (c <= 63) {
        v = 16 * (c - 55) + 48;
        return Clamped(v, v, 255);
    }
    if (c <= 71) {
        v = 24 * (c - 63) + 64;
        return Clamped(v, v, 32);
    }
    if (c <= 79) {
        v = 16 * (c - 71) + 64;
        return Clamped(240, 240, v);
    }
    if (c <= 87) {
        v = 24 * (c - 79) + 72;
        return Clamped(v, 0, v);
    }
    if (c <= 95) {
        v = 24 * (c - 87) + 72;
        return Clamped(0, v, v);
    }
    if (c <= 103) {
        v = 24 * (c - 95) + 72;
        return Clamped(192, 96, v);
    }
    if (c <= 111) {
        v = 24 * (c - 103) + 72;
        return Clamped(v, 256 - v, 256 - v);
    }
    if (c <= 119) {
        v = 16 * (c - 111) + 112;
        return Clamped(v, v, v - 40);
    }
    if (c <= 127) {
        v = 16 * (c - 119);
        return Clamped(v + 64, v + 32, v);
    }
    if (c <= 135) {
        v = 16 * (c - 127);
        return Clamped(v + 64, v, v + 32);
    }
    if (c <= 143) {
        v = 16 * (c - 135);
        return Clamped(v, v + 64, v + 32);
    }
    if (c <= 151) {
        v = 16 * (c - 143);
        return Clamped(v, v + 32, v + 64);
    }
    if (c <= 159) {
        v = 16 * (c - 151);
        return Clamped(v + 32, v + 64, v);
    }
    if (c <= 167) {
        v = 16 * (c - 159);
        return Clamped(v + 32, v, v + 64);
    }
    if (c <= 175) {
        v = 16 * (c - 159);
        return Clamped(v + 32, 128, 256 - v);
    }
    if (c <= 183) {
        v = 16 * (c - 167);
        return Clamped(v + 32, 256 - v, 128);
    }
    if (c <= 191) {
        v = 16 * (c - 175);
        return Clamped(96, 256 - v, v + 32);
    }
    // A ramp of sixteen codes, 192..207; code 200 gives v = 144 and (144, 152, 160).
    if (c <= 207) {
        v = 16 * (c - 191);
        return Clamped(v, v + 8, v + 16);
    }
    if (c == 224) return MakeRgb(16, 16, 40);
    if (c == 229) return MakeRgb(220, 210, 160);
    if (c == 230) return MakeRgb(230, 220, 150);
    if (c == 231) return MakeRgb(240, 255, 200);
    // Greys in steps of 32; code 239 reaches 256, which the clamp cuts to 255.
    if (c >= 232 && c <= 239) {
        v = 32 * (c - 231);
        return Clamped(v, v, v);
    }
    return 0;  // 208..223, 225..228, 240..999: no colour
}

// Codes 0..999 set currentColour from CodeColour. A negative code first sets it to 0, then the
// texture builder leaves it at the tile's last pixel.
void ResolveColour(Handle dc, int code) {
    if (code >= 1000) return;  // the caller's currentColour stays
    currentColour = 0;
    if (code >= 0) {
        currentColour = CodeColour(code);
        return;
    }
    BuildTexture(dc, code);
}

}  // namespace corvell
