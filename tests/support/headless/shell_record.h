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

struct ShellRecord {
    std::vector<std::string> calls;
    std::vector<PanelShown> panels;
    void Clear() { calls.clear(); panels.clear(); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += (c == name);
        return n;
    }
};

ShellRecord& shellRecord();

}  // namespace corvell::headless
