// Fuzz target of the match-log reader for the program's own numbered two-column log: any
// bytes are converted into a replay script within its limits, and every turn
// the replay's check lets through keeps the position whole.
#include <cstddef>
#include <cstdint>

#include "fuzz/matchlog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return corvell::fuzz::RunDialect(corvell::NumberedMoveDialect, data, size);
}
