// The position file layout ("*.POS" and the resume file "TESSARON.LPS"): the
// record the writer builds and the reader's parse of a file's bytes, apart from
// the game words, so that tests and the fuzz target can drive them directly.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/numbers.h"

namespace corvell {

// What a position file holds, as the reader takes it from the bytes.
struct PositionFileContent {
    std::array<int, 19> header{};  // words 1..18 (index 0 unused)
    std::string blackName;
    std::string whiteName;
    int die2Byte = 0;              // low byte of die 2 (above 6: stored negative, Black to move)
    int die2HighByte = 0;          // its high byte (written, not read)
    int rolledDie1 = 0;
    std::array<int, 26> board{};       // the current position, White positive
    std::array<int, 26> turnStart{};   // the position at the start of the turn
};

enum class PositionFileRead {
    Read,         // the content is complete and a game can hold it
    TooShort,     // fewer than 130 bytes with an acceptable mark: nothing happens
    WrongFormat,  // refused with "Wrong file format !"
};

// The shortest file that is read at all.
constexpr std::size_t kMinPositionFileBytes = 130;
// The most a reader takes from a file; the longest file the program writes
// (two names of 255 bytes) is 664 bytes.
constexpr std::size_t kMaxPositionFileBytes = 4096;

// The position file of the current game words (the writer's record).
std::string BuildPositionRecord();
// The bytes of the current layout for this content (mark, words 2..18, names,
// dice and both positions). A name longer than its length byte can say is cut.
std::string LayoutRecord(const PositionFileContent& content);
// Parses and checks a file's bytes. The layout is decided by the mark (first
// byte) alone: 125 and above the current layout, 120..124 the old one.
PositionFileRead ParsePositionFile(std::string_view bytes, PositionFileContent& content);

}  // namespace corvell
