// What the headless window-shell stand-ins were asked to do, for tests of game
// control: every call by name, and the message panels with their texts.
#pragma once

#include <string>
#include <vector>

namespace corvell::headless {

struct PanelShown {
    std::string title;
    std::string text;
    int kind;
};

// A text drawn by DrawBoardText, a shape by DrawShape, a button by DrawButton
// and a panel frame by OpenPanel, with their arguments.
struct TextDrawn {
    int x, y, colour, sizeCode, font;
    std::string text;
};
struct ShapeDrawn {
    int x0, y0, x1, y1, colour, fill, kind;
};
struct ButtonDrawn {
    int left, top, width, height, style;
    std::string caption;
    int action;
};
struct PanelOpened {
    int x0, y0, x1, y1;
    std::string title;
};

struct ShellRecord {
    std::vector<std::string> calls;
    std::vector<PanelShown> panels;
    std::vector<TextDrawn> texts;
    std::vector<ShapeDrawn> shapes;
    std::vector<ButtonDrawn> buttons;
    std::vector<PanelOpened> panelsOpened;
    void Clear() {
        calls.clear();
        panels.clear();
        texts.clear();
        shapes.clear();
        buttons.clear();
        panelsOpened.clear();
    }
    // The first drawn text equal to t (nullptr when none).
    const TextDrawn* FindText(const std::string& t) const {
        for (const auto& d : texts)
            if (d.text == t) return &d;
        return nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += (c == name);
        return n;
    }
};

ShellRecord& shellRecord();

}  // namespace corvell::headless
