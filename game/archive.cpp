// The position archive "TESSARON.ARC": recall, store and erase.
//
// The archive is read whole at every call and every change is written whole
// through the safe-write routine, so no file stays open between calls. The read
// position of the open archive is the end of the record read last, that is 26 x
// archiveRecordNo; archiveRecordNo 0 is the closed archive. Records are read
// as outside input: one that no game can hold is refused with "Wrong file
// format !" and changes nothing.
//
// A recall reads no further than the reader's limit of records. A store or an
// erase reads the whole file and keeps every byte it does not change: records
// beyond the limit and bytes after the last whole record stay (a stored record
// goes after the last whole record, before such bytes). An archive that exists
// and cannot be read whole (no read right, a read error, not a regular file,
// longer than kMaxChangedFileBytes) is not changed: the store or erase fails with
// the message that names the file.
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

// The archive as far as a recall reads it: its whole records up to the
// reader's limit; empty when there is none.
std::string ReadArchive() {
    std::string bytes;
    ReadRegularFile(kArchiveFile, bytes, kMaxArchiveBytes);
    bytes.resize(ArchiveRecordCount(bytes.size()) * kArchiveRecordBytes);
    return bytes;
}

// The whole file for a change; false when it exists and cannot be read whole
// (the player has been told that it could not be saved).
bool ReadWholeArchive(std::string& bytes) {
    if (MayWriteOver(ReadKeptFile(kArchiveFile, bytes, kMaxChangedFileBytes))) return true;
    ReportUnsavedFile(kArchiveFile);
    return false;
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
    const long long r = ArchiveRecordToRead(pendingAction, archiveRecordNo, records);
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
    const bool encoded = EncodeArchiveRecord(c, record);
    std::string archive;
    if (encoded && !ReadWholeArchive(archive)) return;
    const std::size_t records = archive.size() / kArchiveRecordBytes;
    if (!encoded || records >= kMaxArchiveRecords) {
        ShowMessagePanel(ArchiveTitle(),
                         language > 0 ? "Diese Position kann nicht gespeichert werden !"
                                      : "This position cannot be stored !",
                         12);
        return;
    }
    // The record follows the last whole record; bytes after it stay behind it.
    archive.insert(records * kArchiveRecordBytes, record);
    if (!SaveWholeFile(kArchiveFile, archive)) return;
    ShowMessagePanel("", language > 0 ? "Position ist gespeichert." : "Position is saved.", 10);
}

void EraseArchivePosition() {
    const std::size_t r = archiveRecordNo > 0 ? static_cast<std::size_t>(archiveRecordNo) : 0;
    std::string archive;
    if (r > 0 && !ReadWholeArchive(archive)) {
        pendingAction = 0;
        return;
    }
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
    // of the file when the first record was erased (shown as the last record
    // a recall reaches).
    const std::size_t position = before.empty() ? before.size() + after.size() : before.size();
    PlaySoundResource("HIT");
    archiveRecordNo = static_cast<word>(ArchiveRecordCount(position));
    DrawArchiveBox(0);
    pendingAction = 0;
}

}  // namespace corvell
