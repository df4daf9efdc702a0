// The archive record's bytes and the recall's choice of record. No game words
// are touched here.
#include <string>

#include "engine/numbers.h"
#include "game/actions.h"
#include "game/archive.h"

namespace corvell {

namespace {

// The first five bytes carry a field as a multiple of 33 besides the point count.
int FieldByte(int field, int count) { return 33 * field + 15 + count; }

// Splits a first-five byte into its field and point count.
void SplitFieldByte(int b, int& field, int& count) {
    field = 0;
    while (b > 30) {
        b -= 33;
        ++field;
    }
    count = b - 15;
}

// The cube's field: 1 + the number of halvings (rounded half to even) down to 1.
int CubeField(int cubeValue) {
    int field = 1;
    ext v = cubeValue;
    while (v != 1 && field <= 8) {
        v = ROUND(v / 2);
        ++field;
    }
    return field;
}

// 2^(field - 1): 1 doubled field times, then halved and rounded half to even.
int CubeFromField(int field) {
    ext v = 1;
    for (int k = 0; k < field; ++k) v *= 2;
    return ROUND(v / 2);
}

bool IsHeldPosition(const std::array<int, 26>& points) {
    int white = 0;
    int black = 0;
    for (const int n : points) {
        if (n < -15 || n > 15) return false;
        if (n > 0) white += n;
        if (n < 0) black -= n;
    }
    return white <= 15 && black <= 15;
}

bool IsHeldTurn(const ArchiveRecordContent& c) {
    return c.sideToMove >= 0 && c.sideToMove <= 2 && c.rolledDie1 >= 0 && c.rolledDie1 <= 6 && c.rolledDie2 >= 0 &&
           c.rolledDie2 <= 6 && c.cubeOwner >= -1 && c.cubeOwner <= 1 && c.cubeValue >= 1 && c.cubeValue <= 64 &&
           (c.cubeValue & (c.cubeValue - 1)) == 0 && IsHeldPosition(c.points);
}

}  // namespace

bool EncodeArchiveRecord(const ArchiveRecordContent& c, std::string& out) {
    if (!IsHeldTurn(c)) return false;
    const int fields[5] = {c.sideToMove + 1, c.rolledDie1 + 1, c.rolledDie2 + 1, c.cubeOwner + 2,
                           CubeField(c.cubeValue)};
    std::string bytes;
    for (std::size_t i = 0; i < kArchiveRecordBytes; ++i) {
        const int v = i < 5 ? FieldByte(fields[i], c.points[i]) : 33 + c.points[i];
        if (v < 0 || v > 255) return false;
        bytes += static_cast<char>(static_cast<unsigned char>(v));
    }
    ArchiveRecordContent back;
    if (!DecodeArchiveRecord(bytes, back)) return false;
    if (back.sideToMove != c.sideToMove || back.rolledDie1 != c.rolledDie1 || back.rolledDie2 != c.rolledDie2 ||
        back.cubeOwner != c.cubeOwner || back.cubeValue != c.cubeValue || back.points != c.points) {
        return false;
    }
    out = bytes;
    return true;
}

bool DecodeArchiveRecord(std::string_view bytes, ArchiveRecordContent& content) {
    if (bytes.size() < kArchiveRecordBytes) return false;
    ArchiveRecordContent c;
    int fields[5] = {};
    for (std::size_t i = 0; i < kArchiveRecordBytes; ++i) {
        const int b = static_cast<unsigned char>(bytes[i]);
        if (i < 5) {
            SplitFieldByte(b, fields[i], c.points[i]);
        } else {
            c.points[i] = b - 33;
        }
    }
    c.sideToMove = fields[0] - 1;
    c.rolledDie1 = fields[1] - 1;
    c.rolledDie2 = fields[2] - 1;
    c.cubeOwner = fields[3] - 2;
    if (fields[4] < 1) return false;  // no cube
    c.cubeValue = CubeFromField(fields[4]);
    if (!IsHeldTurn(c)) return false;
    content = c;
    return true;
}

std::size_t ArchiveRecordCount(std::size_t fileBytes) {
    const std::size_t n = fileBytes / kArchiveRecordBytes;
    return n < kMaxArchiveRecords ? n : kMaxArchiveRecords;
}

long long ArchiveRecordToRead(int code, long long recordNo, long long records) {
    long long r = recordNo;
    if (code == ActionArchiveRecall) r = recordNo - 1;
    if (code == ActionArchivePrevious) {
        r = recordNo - 2;
        if (r < 0) r = records - 1;
    }
    if (r < 0 || r >= records) r = 0;
    return r;
}

}  // namespace corvell
