// The position archive "TESSARON.ARC": recall, store and erase.
//
// The archive is read whole at every call and every change is written whole
// through the safe-write routine, so no file stays open between calls. The read
// position of the open archive is the end of the record read last, that is 26 x
// archiveRecordNo; archiveRecordNo 0 is the closed archive. Records are read
// as outside input: one that no game can hold is refused with "Wrong file
// format !" and changes nothing.
#include "game/archive.h"

#include <cstddef>
#include <string>

#include "engine/engine.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/filewrite.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

constexpr const char* kArchiveFile = "TESSARON.ARC";
constexpr std::size_t kMaxArchiveBytes = kMaxArchiveRecords * kArchiveRecordBytes;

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

// The whole archive; empty when there is none.
std::string ReadArchive() {
    std::string bytes;
    ReadRegularFile(kArchiveFile, bytes, kMaxArchiveBytes);
    bytes.resize(ArchiveRecordCount(bytes.size()) * kArchiveRecordBytes);
    return bytes;
}

std::string ArchiveTitle() { return language > 0 ? "Archiv" : "Archive"; }

void ShowNoPositionLoaded() {
    ShowMessagePanel(ArchiveTitle(), language > 0 ? "Keine Position geladen !" : "No position was loaded !", 12);
}

void ShowWrongFormat() {
    ShowMessagePanel("Error", "Wrong file format !", 0);
    Beep();
}

// The record's turn becomes the turn start and is started again.
void ApplyArchiveRecord(const ArchiveRecordContent& c) {
    sideToMove = static_cast<word>(c.sideToMove);
    rolledDie1 = static_cast<word>(c.rolledDie1);
    rolledDie2 = static_cast<word>(c.rolledDie2);
    cubeOwner = static_cast<word>(c.cubeOwner);
    cubeValue = static_cast<word>(c.cubeValue);
    if (cubeValue < 2) cubeOwner = 0;
    for (int i = 0; i <= 25; ++i) {
        board[i] = static_cast<word>(c.points[static_cast<std::size_t>(i)]);
        workBoard[i] = board[i];
    }
    doublingAllowed = 1;
    programMode = 0;
    RestoreTurnStart();
    if (logCursor > 0) logCursor = 1;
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

void RecallArchivePosition() {
    if (pendingAction == ActionArchiveEnd) archiveRecordNo = 0;
    if (archiveRecordNo <= 0) {
        archiveRecordNo = 0;
        pendingAction = ActionArchivePrevious;
    }
    const std::string archive = ReadArchive();
    const long long records = static_cast<long long>(archive.size() / kArchiveRecordBytes);
    if (records == 0) {
        archiveRecordNo = 0;
        return;
    }
    // The record to read, 0-based: the one read last again, the one before it
    // (before the first comes the last) or the next one (after the last comes
    // the first).
    long long r = archiveRecordNo;
    if (pendingAction == ActionArchiveRecall) r = archiveRecordNo - 1;
    if (pendingAction == ActionArchivePrevious) {
        r = archiveRecordNo - 2;
        if (r < 0) r = records - 1;
    }
    if (r >= records) r = 0;
    archiveRecordNo = static_cast<word>(r + 1);
    if (playMode == 0) DrawArchiveBox(10);

    ArchiveRecordContent content;
    if (!DecodeArchiveRecord(std::string_view(archive).substr(static_cast<std::size_t>(r) * kArchiveRecordBytes),
                             content)) {
        ShowWrongFormat();
        return;
    }
    ApplyArchiveRecord(content);
}

void StoreArchivePosition() {
    ArchiveRecordContent c;
    c.sideToMove = sideToMove;
    c.rolledDie1 = rolledDie1;
    c.rolledDie2 = rolledDie2;
    c.cubeOwner = cubeOwner;
    c.cubeValue = cubeValue;
    for (int i = 0; i <= 25; ++i) c.points[static_cast<std::size_t>(i)] = workBoard[i];
    std::string record;
    std::string archive = ReadArchive();
    if (!EncodeArchiveRecord(c, record) || ArchiveRecordCount(archive.size()) >= kMaxArchiveRecords) {
        ShowMessagePanel(ArchiveTitle(),
                         language > 0 ? "Diese Position kann nicht gespeichert werden !"
                                      : "This position cannot be stored !",
                         12);
        return;
    }
    if (!SaveWholeFile(kArchiveFile, archive + record)) return;
    ShowMessagePanel("", language > 0 ? "Position ist gespeichert." : "Position is saved.", 10);
}

void EraseArchivePosition() {
    const std::string archive = ReadArchive();
    const std::size_t r = archiveRecordNo > 0 ? static_cast<std::size_t>(archiveRecordNo) : 0;
    if (r == 0 || r * kArchiveRecordBytes > archive.size()) {
        // No record read, or the file no longer holds it.
        ShowNoPositionLoaded();
        pendingAction = 0;
        return;
    }
    const std::string number = NumText(archiveRecordNo);
    const std::string text = language > 0 ? "Soll die Position" + number + "\r aus dem Archive gelöscht werden."
                                           : "Do you like to delete position" + number + " from the archive";
    if (MessageBox(mainWindow, text, ArchiveTitle(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL) !=
        IDYES) {
        pendingAction = 0;
        return;
    }
    const std::string before = archive.substr(0, (r - 1) * kArchiveRecordBytes);
    const std::string after = archive.substr(r * kArchiveRecordBytes);
    if (!SaveWholeFile(kArchiveFile, before + after)) {
        pendingAction = 0;
        return;
    }
    // The position is the start of the record after the erased one, or the end
    // of the file when the first record was erased.
    const std::size_t position = before.empty() ? before.size() + after.size() : before.size();
    PlaySoundResource("HIT");
    archiveRecordNo = static_cast<word>(position / kArchiveRecordBytes);
    DrawArchiveBox(0);
    pendingAction = 0;
}

}  // namespace corvell
