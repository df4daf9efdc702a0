// Fuzz target for the archive reader: every record of any archive bytes is
// decoded without fault; a record the reader accepts encodes to the same bytes,
// and every recall step picks a record of the archive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/actions.h"
#include "game/archive.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvell;
    const std::string_view archive(reinterpret_cast<const char*>(data), size);
    const std::size_t records = ArchiveRecordCount(archive.size());
    Require(records * kArchiveRecordBytes <= archive.size());
    for (std::size_t r = 0; r < records; ++r) {
        const std::string_view bytes = archive.substr(r * kArchiveRecordBytes, kArchiveRecordBytes);
        ArchiveRecordContent content;
        if (!DecodeArchiveRecord(bytes, content)) continue;
        std::string again;
        Require(EncodeArchiveRecord(content, again));
        Require(again == bytes);
    }
    if (records > 0) {
        const long long n = static_cast<long long>(records);
        const long long last = size > 0 ? data[0] % (n + 1) : 0;
        for (const int code : {ActionArchiveRecall, ActionArchiveNext, ActionArchivePrevious}) {
            const long long r = ArchiveRecordToRead(code, last, n);
            Require(r >= 0 && r < n);
        }
    }
    return 0;
}
