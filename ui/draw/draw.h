// The drawing layer's own words and routines that only the window shell uses
// (game/shell.h declares the ones the engine and game control call).
#pragma once

#include <cstdint>
#include <string>

#include "game/shell.h"
#include "game/shell_words.h"
#include "platform/api.h"

namespace corvell {

// The seed of the texture tile built last (codes -2 and below -42 build it again).
inline std::int32_t textureSeed = 0;

// currentColour as a colour value for the platform calls.
inline ColourRef CurrentColourRef() {
    return static_cast<ColourRef>(static_cast<std::int64_t>(currentColour)) & 0xFFFFFFu;
}

// The tile's context; made on first use when start-up has not made it yet.
Handle TileDc();

// The colour value of a colour code 0..999 (black for the codes without one).
ColourRef CodeColour(int code);

// A stippled black shadow in the 3D style: with depth > 0 a drop shadow beside
// the rectangle left, top, a (right), b (bottom); with depth <= 0 an inner shadow
// of the box left, top, a (width), b (height).
void ShadeRect(Handle dc, int left, int top, int a, int b, int depth);

// Text as DrawBoardText draws it, without its marks: "@" and "#" are shown as
// they stand.
void DrawPlainText(Handle dc, int x, int y, int colour, int sizeCode, int font, const std::string& text);

// The face name of a font number of the text routine ("Arial" outside 0..15).
const char* FontFace(int font);

}  // namespace corvell
