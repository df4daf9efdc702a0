// Board text: one line of text in a colour code, a size code and a font number,
// with the marks "@" (opaque on the colour found under the text) and "#n"
// (tilted by n tenths of a degree).
#include <algorithm>

#include "engine/numbers.h"
#include "engine/textnum.h"
#include "ui/draw/draw.h"

namespace corvell {

namespace {

constexpr const char* kFaces[16] = {
    "Arial",         "Sans Serif", "Courier New",     "Courier New Kursiv",    "Courier New Fett",
    "MS Sans Serif", "Verdana",    "Times New Roman", "Comic Sans MS",         "Impact",
    "Arial Black",   "Modern",     "Symbol",          "Staccato222 BT",        "One Stroke Script Let",
    "Comic sans ms",
};

constexpr std::size_t kMaxChars = 79;

// Cuts the text at a character of code 0 and after 79 characters. The texts
// are UTF-8, so characters are counted, not bytes: an umlaut is one character.
std::string Writable(std::string text) {
    const auto nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == kMaxChars) {
            text.resize(i);
            break;
        }
        ++characters;
    }
    return text;
}

}  // namespace

const char* FontFace(int font) { return font >= 0 && font <= 15 ? kFaces[font] : "Arial"; }

namespace {

// One line of text as it stands, tilted by escapement tenths of a degree; with
// opaque, on the colour found under the text.
void WriteLine(Handle dc, int x, int y, int colour, int sizeCode, int font, std::string text, int escapement,
               bool opaque) {
    ResolveColour(dc, colour);
    SetTextColor(dc, CurrentColourRef());
    // A negative size code counts as 0: it would otherwise ask for a weight of
    // 0 or less.
    const int s = std::max(sizeCode, 0);
    LogFont spec;
    spec.height = s >= 3 ? 8 + s / 3 : 8;
    spec.width = 0;
    spec.escapement = escapement;
    spec.orientation = 0;
    spec.weight = 300 * (1 + s % 3);
    spec.italic = false;
    spec.underline = false;
    spec.strikeOut = false;
    spec.charSet = 1;
    spec.faceName = FontFace(font);
    const Handle fontHandle = CreateFontIndirect(spec);
    const Handle previous = SelectObject(dc, fontHandle);
    if (opaque) {
        currentColour = GetPixel(dc, x, y + spec.height - 2);
        SetBkColor(dc, CurrentColourRef());
        SetBkMode(dc, OPAQUE);
    } else {
        SetBkMode(dc, TRANSPARENT);
    }
    TextOut(dc, x, y, Writable(text));
    SelectObject(dc, previous);
    DeleteObject(fontHandle);
}

}  // namespace

void DrawBoardText(Handle dc, int x, int y, int colour, int sizeCode, int font, const std::string& marked) {
    std::string text = marked;
    int escapement = 0;
    const auto hash = text.find('#');
    if (hash != std::string::npos) {
        escapement = ROUND(static_cast<ext>(NumValue(text.substr(hash + 1))));
        text.resize(hash);
    }
    const bool opaque = !text.empty() && text[0] == '@';
    if (opaque) text.erase(0, 1);
    WriteLine(dc, x, y, colour, sizeCode, font, text, escapement, opaque);
}

void DrawPlainText(Handle dc, int x, int y, int colour, int sizeCode, int font, const std::string& text) {
    WriteLine(dc, x, y, colour, sizeCode, font, text, 0, false);
}

}  // namespace corvell
