// The position archive "TESSARON.ARC": a headerless sequence of 26-byte
// records, one per stored turn start. The record encoding apart from the game
// words, so that tests and the fuzz target can drive it directly.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace corvell {

constexpr std::size_t kArchiveRecordBytes = 26;
// The archive's records are numbered in a 16-bit word: later records are not
// reached, and no record is stored beyond this number.
constexpr std::size_t kMaxArchiveRecords = 32767;

// What one record holds.
struct ArchiveRecordContent {
    int sideToMove = 0;
    int rolledDie1 = 0;
    int rolledDie2 = 0;
    int cubeOwner = 0;
    int cubeValue = 1;
    std::array<int, 26> points{};  // the turn-start position, White positive
};

// The 26 bytes of a record; false when its values do not fit the bytes (a
// rolled six or a cube of 64 with ten or more White checkers on the point the
// byte shares) or are beyond what a game holds; out is then unchanged.
bool EncodeArchiveRecord(const ArchiveRecordContent& content, std::string& out);
// Decodes 26 bytes; false when they hold what no game can (point counts outside
// -15..15, more than 15 checkers of a side, dice outside 0..6, a side, cube
// owner or cube that does not exist).
bool DecodeArchiveRecord(std::string_view bytes, ArchiveRecordContent& content);
// The number of whole records in an archive of this many bytes (a trailing
// fragment is no record), at most kMaxArchiveRecords.
std::size_t ArchiveRecordCount(std::size_t fileBytes);
// The 0-based record a recall reads in an open archive of `records` records
// (records > 0) whose record `recordNo` (1-based) was read last: the same again
// (ActionArchiveRecall), the one before (ActionArchivePrevious; before the first
// comes the last) or the next (any other code; after the last comes the first).
long long ArchiveRecordToRead(int code, long long recordNo, long long records);

}  // namespace corvell
