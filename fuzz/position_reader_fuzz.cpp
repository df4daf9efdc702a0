// Fuzz target for the position-file reader: any bytes are parsed without fault;
// what the reader accepts is within what a game holds, and written again in the
// current layout it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/positionfile.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool InRange(const std::array<int, 26>& points) {
    int white = 0, black = 0;
    for (const int n : points) {
        if (n < -15 || n > 15) return false;
        white += n > 0 ? n : 0;
        black += n < 0 ? -n : 0;
    }
    return white <= 15 && black <= 15;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvell;
    if (size > kMaxPositionFileBytes) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PositionFileContent content;
    if (ParsePositionFile(bytes, content) != PositionFileRead::Read) return 0;
    Require(InRange(content.board) && InRange(content.turnStart));
    Require(content.rolledDie1 >= 0 && content.rolledDie1 <= 6);
    Require(content.header[5] >= 1 && content.header[5] <= 128);
    Require(content.header[8] + content.header[9] <= 4);

    PositionFileContent written = content;
    written.header[1] = 126;
    PositionFileContent back;
    Require(ParsePositionFile(LayoutRecord(written), back) == PositionFileRead::Read);
    Require(back.header == written.header && back.blackName == written.blackName &&
            back.whiteName == written.whiteName && back.die2Byte == written.die2Byte &&
            back.rolledDie1 == written.rolledDie1 && back.board == written.board &&
            back.turnStart == written.turnStart);
    return 0;
}
