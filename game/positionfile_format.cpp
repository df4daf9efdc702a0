// The position file layout: the record's bytes and the reader's parse and check.
// No game words are touched here.
#include <string>

#include "game/positionfile.h"
#include "game/words.h"

namespace corvell {

namespace {

constexpr int kOldLayoutMarkFrom = 120;
constexpr int kCurrentLayoutMarkFrom = 125;
// Offset of the first name's length in the current layout.
constexpr std::size_t kNamesOffset = 36;
// A name is stored with a one-byte length.
constexpr std::size_t kMaxNameBytes = 255;

char Byte(int value) { return static_cast<char>(static_cast<unsigned char>(value & 0xFF)); }

// The name with its length byte; a name longer than a length byte can say is
// cut, so that the rest of the file stays where the reader looks for it.
void AppendName(std::string& record, const std::string& name) {
    const std::size_t n = name.size() < kMaxNameBytes ? name.size() : kMaxNameBytes;
    record += Byte(static_cast<int>(n));
    record.append(name, 0, n);
}

// The byte at offset i, or -1 beyond the end.
int At(std::string_view s, std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : -1; }

// A cube a game can hold: 1, 2, 4, ..., 128 (a byte).
bool IsCubeValue(int v) { return v >= 1 && v <= 128 && (v & (v - 1)) == 0; }

bool IsCrawfordState(int v) {
    return v == CrawfordState::Off || v == CrawfordState::On || v == CrawfordState::NextGame ||
           v == CrawfordState::Playing || v == CrawfordState::Played;
}

// Point counts of -15..15 and at most 15 checkers of each side.
bool IsPosition(const std::array<int, 26>& points) {
    int white = 0;
    int black = 0;
    for (const int n : points) {
        if (n < -15 || n > 15) return false;
        if (n > 0) white += n;
        if (n < 0) black -= n;
    }
    return white <= 15 && black <= 15;
}

// Whether a game can hold what the file says.
bool GameCanHold(const PositionFileContent& c) {
    const auto& w = c.header;
    if (!IsPosition(c.board) || !IsPosition(c.turnStart)) return false;
    // Die 2 is 0..6, or stored negative (256 - die) for Black to move.
    if (c.die2Byte < 0 || !(c.die2Byte <= 6 || c.die2Byte >= 250)) return false;
    if (c.rolledDie1 < 0 || c.rolledDie1 > 6) return false;
    // Dice still to play: at most four moves of a doublet, one of each die
    // otherwise.
    if (w[8] + w[9] > 4 || w[9] > 1) return false;
    if (!IsCubeValue(w[5])) return false;
    if (w[6] > 2) return false;
    if (!IsCrawfordState(w[18])) return false;
    return true;
}

}  // namespace

std::string LayoutRecord(const PositionFileContent& c) {
    const auto& w = c.header;
    std::string r;
    r += Byte(w[1]);
    r.append(4, '\0');
    for (int k = 2; k <= 16; ++k) {
        r += '\0';
        r += Byte(w[static_cast<std::size_t>(k)]);
    }
    r += '\0';
    AppendName(r, c.blackName);
    AppendName(r, c.whiteName);
    r += '\0';
    r += '\0';
    r += Byte(w[17]);
    r += '\0';
    r += Byte(w[18]);
    r += '\0';
    r += '\0';  // skip count
    r += Byte(c.die2Byte);
    r += Byte(c.die2HighByte);
    r += Byte(c.rolledDie1);
    for (std::size_t i = 0; i <= 25; ++i) {
        r += '\0';
        r += Byte(c.board[i] + 20);
        r += '\0';
        r += Byte(c.turnStart[i] + 20);
    }
    r += '\0';
    r += '\0';
    return r;
}

PositionFileRead ParsePositionFile(std::string_view bytes, PositionFileContent& content) {
    if (bytes.empty() || At(bytes, 0) < kOldLayoutMarkFrom) return PositionFileRead::WrongFormat;
    if (bytes.size() < kMinPositionFileBytes) return PositionFileRead::TooShort;

    // The old layout lacks words 2, 3 and 4: read it as the current one with
    // those six bytes 0.
    std::string s(bytes);
    if (At(s, 0) < kCurrentLayoutMarkFrom) s.insert(6, 6, '\0');

    PositionFileContent c;
    c.header[1] = At(s, 0);
    for (std::size_t k = 2; k <= 16; ++k) c.header[k] = At(s, 2 * k + 2);

    std::size_t i = kNamesOffset;
    const std::size_t l1 = static_cast<std::size_t>(At(s, i++));
    if (i + l1 >= s.size()) return PositionFileRead::WrongFormat;
    c.blackName = s.substr(i, l1);
    i += l1;
    const std::size_t l2 = static_cast<std::size_t>(At(s, i++));
    if (i + l2 > s.size()) return PositionFileRead::WrongFormat;
    c.whiteName = s.substr(i, l2);
    i += l2;

    // Two 0 bytes, word 17, a 0 byte, word 18, a 0 byte, the skip count.
    i += 2;
    c.header[17] = At(s, i);
    c.header[18] = At(s, i + 2);
    const int skip = At(s, i + 4);
    if (skip < 0) return PositionFileRead::WrongFormat;
    i += 5 + static_cast<std::size_t>(skip);
    c.die2Byte = At(s, i);
    c.die2HighByte = At(s, i + 1);
    c.rolledDie1 = At(s, i + 2);
    if (c.rolledDie1 < 0) return PositionFileRead::WrongFormat;
    i += 3;

    // The point groups: the bytes after the dice without their 0 bytes.
    std::string points;
    for (; i < s.size() && points.size() < 52; ++i) {
        if (s[i] != '\0') points += s[i];
    }
    if (points.size() < 52) return PositionFileRead::WrongFormat;
    for (std::size_t p = 0; p <= 25; ++p) {
        c.board[p] = At(points, 2 * p) - 20;
        c.turnStart[p] = At(points, 2 * p + 1) - 20;
    }
    if (!GameCanHold(c)) return PositionFileRead::WrongFormat;
    content = c;
    return PositionFileRead::Read;
}

}  // namespace corvell
