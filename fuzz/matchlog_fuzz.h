// What the fuzz targets of the three match-log dialects share: any bytes are
// recognised and converted in one dialect without fault; the script stays within
// what the replay's 16-bit positions address; and every turn token is read and
// checked as the replay checks it (complete items, each a legal move with the
// token's dice), with a position that stays whole whenever the check lets the
// moves through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/words.h"
#include "game/matchlog.h"
#include "game/words.h"

namespace corvell::fuzz {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

// Makes the moves the check has let through on b, as the checker-move routine
// makes them, and answers whether the position is still one a game can hold.
inline bool StaysWhole(const std::vector<LogMove>& moves, int side, int (&b)[26]) {
    for (const LogMove& m : moves) {
        const int s = side == 0 ? 1 : -1;
        const int from = side == 0 ? 25 - m.from : m.from;
        b[from] -= s;
        if (m.to == 0) continue;
        const int to = side == 0 ? 25 - m.to : m.to;
        b[to] += s;
        if (b[to] == 0) {
            // A blot was hit: it goes to its bar.
            b[to] = s;
            b[side == 0 ? 25 : 0] -= s;
        }
    }
    int white = 0;
    int black = 0;
    for (int p = 0; p <= 25; ++p) {
        white += b[p] > 0 ? b[p] : 0;
        black += b[p] < 0 ? -b[p] : 0;
    }
    return white <= 15 && black <= 15 && b[0] >= 0 && b[25] <= 0;
}

inline int RunDialect(int dialect, const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::istringstream recognition(text);
    const int found = RecogniseLogDialect(recognition);
    Require(found == BoardLineDialect || found == NumberedMoveDialect || found == ServerDialect ||
            (found >= 0 && found <= 7));

    std::istringstream in(text);
    const auto script = ConvertMatchLog(dialect, in);
    if (!script) return 0;
    Require(script->size() <= kMaxScriptLength);

    // Every token as a turn of either side, with the dice it starts with, from
    // the starting position and from a bear-off position with a checker on
    // each bar.
    std::size_t start = 0;
    while (start < script->size()) {
        std::size_t end = script->find(kScriptSeparator, start);
        if (end == std::string::npos) end = script->size();
        const std::string token = script->substr(start, end - start);
        start = end + 1;
        const auto moves = ParseLogMoves(token.size() > 3 ? token.substr(3) : std::string());
        if (!moves) continue;
        const int n = token.size() >= 2 && token[0] >= '0' && token[0] <= '9' && token[1] >= '0' && token[1] <= '9'
                          ? (token[0] - '0') * 10 + (token[1] - '0')
                          : 0;
        const int die1 = n / 10;
        const int die2 = n % 10;
        const int positions[2][26] = {
            {0, 2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5, -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0},
            {1, -3, -2, 1, -4, 0, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 3, -1, 3, 3, -1},
        };
        for (const auto& position : positions) {
            for (int side = 0; side <= 1; ++side) {
                int b[26];
                for (int p = 0; p <= 25; ++p) b[p] = position[p];
                if (!LogMovesFit(*moves, side, die1, die2, b)) continue;
                // A legal play moves no more checkers than the roll has dice.
                Require(moves->size() <= static_cast<std::size_t>(die1 == die2 ? 4 : 2));
                Require(StaysWhole(*moves, side, b));
            }
        }
    }
    return 0;
}

}  // namespace corvell::fuzz
