// The message panel: a short notice centred on the board with an optional
// title, up to six lines, a sign at the left and an "ok" button. It stays until
// the next mouse event or command; nothing waits for it.
#include <algorithm>

#include "ui/draw/draw.h"
#include "ui/panels/panels.h"

namespace corvell {

namespace {

constexpr int kMaxLines = 6;

bool StartsWithDigit(const std::string& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

// The white octagon filled in colour 36 with the word "STOP".
void DrawStopSign(Handle dc, int x, int y) {
    const auto line = [&](int ax, int ay, int bx, int by) { DrawShape(dc, x + ax, y + ay, x + bx, y + by, 15, -1, 2); };
    line(17, 0, 32, 0);
    line(17, 0, 7, 10);
    line(32, 0, 42, 10);
    line(7, 10, 7, 25);
    line(42, 10, 42, 25);
    line(7, 25, 17, 35);
    line(42, 25, 32, 35);
    line(17, 35, 33, 35);
    // The flood fill starts one pixel right of and below the given point.
    DrawShape(dc, x + 25, y + 15, 0, 36, 15, -1, 0);
    DrawBoardText(dc, x + 10, y + 11, 15, 19, 0, "STOP");
}

// A yellow disc with a black bar and dot.
void DrawExclamationSign(Handle dc, int x, int y) {
    DrawShape(dc, x + 6, y, x + 42, y + 36, 0, 14, 4);
    DrawShape(dc, x + 21, y + 24, x + 27, y + 30, 0, 0, 4);
    DrawShape(dc, x + 21, y + 2, x + 25, y + 20, 0, 0, 3);
}

void DrawIconResource(Handle dc, int id, int x, int y) {
    const Handle icon = LoadIcon(id);
    if (icon == 0) return;
    DrawIcon(dc, x, y, icon);
    DeleteObject(icon);
}

void DrawSign(Handle dc, int tens, int x0, int sy) {
    switch (tens) {
        case 1: DrawIconResource(dc, 150, x0 + 12, sy + 2); break;
        case 2: DrawStopSign(dc, x0, sy); break;
        case 3: DrawExclamationSign(dc, x0, sy); break;
        case 9: DrawIconResource(dc, 151, x0 + 12, sy + 2); break;
        default: break;  // no sign; its space stays reserved
    }
}

}  // namespace

MessagePanelLayout LayoutMessagePanel(const std::string& title, const std::string& text, int kind) {
    MessagePanelLayout m;
    // A title that does not choose its own style gets a title bar and a close box.
    m.title = title;
    if (!m.title.empty() && !StartsWithDigit(m.title)) m.title = "1" + m.title;

    // Lines: cut at the first five "#"; the rest, "#" included, is line 6.
    std::size_t from = 0;
    for (int i = 0; i < kMaxLines - 1; ++i) {
        const std::size_t hash = text.find('#', from);
        if (hash == std::string::npos) break;
        m.lines[i] = text.substr(from, hash - from);
        from = hash + 1;
        ++m.extra;
    }
    m.lines[m.extra] = text.substr(from);

    int n = 0;
    for (const std::string& line : m.lines) n = std::max(n, CharCount(line));
    if (CharCount(m.title) > n + 1) n = CharCount(m.title) - 1;
    if (n < 8 && kind > 1) n = 8;
    m.chars = n;
    int w = ROUND(18 + F(6.6f) * n);

    // The sign column; the kind's tens digit chooses the sign, the units digit
    // the button.
    if (kind > 9) {
        w += 40;
        m.tx = 44;
        int units = kind;
        while (units > 9) {
            units -= 10;
            ++m.tens;
        }
        m.units = units;
    } else {
        m.tx = 0;
        m.tens = 0;
        m.units = kind;
    }

    // Centred on the board.
    m.x0 = ROUND(boardLeft + 7 * unit + 30 - static_cast<ext>(w) / 2);
    m.x1 = m.x0 + w;
    int h = 22 + 14 * m.extra;
    if (!m.title.empty()) h += 22;
    if (m.units > 1) h += 30;
    if (m.tens > 0 && m.lines[2].empty()) {
        h += 10;
        if (m.lines[1].empty()) h += 14;
    }
    m.y0 = ROUND(boardTop + 5 * unit + 20 - static_cast<ext>(h) / 2);
    m.y1 = m.y0 + h;

    if (m.title.empty()) m.title = "10";
    m.ty = m.y0;
    if (!SplitPanelTitle(m.title).text.empty()) m.ty += 22;
    m.dy = 0;
    if (m.tens > 0 && m.lines[2].empty()) {
        m.dy = 4;
        if (m.lines[1].empty()) m.dy = 12;
    }
    return m;
}

void ShowMessagePanel(const std::string& title, const std::string& text, word& kind) {
    const MessagePanelLayout m = LayoutMessagePanel(title, text, kind);
    // The tens digit is taken off the caller's kind.
    if (kind > 9) kind = static_cast<word>(m.units);
    const Handle dc = GetDC(mainWindow);
    const std::string shownTitle = OpenPanelTitled(dc, m.x0, m.y0, m.x1, m.y1, m.title);
    int ty = m.y0;
    if (!shownTitle.empty()) ty += 22;
    // The lines as they stand: a "#" or a leading "@" in them is text, not a mark.
    for (int i = 0; i < kMaxLines; ++i) {
        if (m.lines[i].empty()) continue;
        DrawPlainText(dc, m.x0 + 10 + m.tx, ty + m.dy + 4 + 14 * i, 0, 21, 0, m.lines[i]);
    }
    int yb = m.y1;
    if (m.units > 1) {
        DrawButton(dc, ROUND(m.x0 + static_cast<ext>(m.x1 - m.x0) / 2 - 30), m.y1 - 30, 60, 22, 1, "ok", 0);
        yb = m.y1 - 30;
    }
    const int sy = ROUND(ty + static_cast<ext>(yb - ty) / 2 - 18);
    DrawSign(dc, m.tens, m.x0, sy);
    ReleaseDC(mainWindow, dc);
    if (m.units == 0) panelState = kPanelMessage;
}

}  // namespace corvell
