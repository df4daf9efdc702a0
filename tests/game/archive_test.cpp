// The position archive "TESSARON.ARC": the record bytes, store, recall with its
// navigation and wrap-around, erase, the record numbers, damaged archives, and
// archives that cannot be read whole or are longer than the reader reads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "engine/words.h"
#include "game/actions.h"
#include "game/archive.h"
#include "game/filewrite.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/script.h"
#include "tests/game/match_fixture.h"
#include "tests/game/no_read_right.h"

namespace corvell {
namespace {

using ArchiveTest = testing::GameControlTest;
using Points = std::array<int, 26>;

constexpr const char* kArchive = "TESSARON.ARC";

// Record k's turn start: 15 White checkers on point 18 + k, Black's on 6.
Points RecordPoints(int k) {
    Points p{};
    p[static_cast<std::size_t>(18 + k)] = 15;
    p[6] = -15;
    return p;
}

void SetTurnStart(const Points& p) {
    for (int i = 0; i <= 25; ++i) workBoard[i] = static_cast<word>(p[static_cast<std::size_t>(i)]);
}

// Stores record k: White to move with k and 3, the cube centred.
void StoreRecord(int k) {
    SetTurnStart(RecordPoints(k));
    sideToMove = 0;
    rolledDie1 = static_cast<word>(k);
    rolledDie2 = 3;
    cubeOwner = 0;
    cubeValue = 1;
    pendingAction = ActionArchiveStore;
    StoreArchivePosition();
}

void Send(int code) {
    pendingAction = static_cast<word>(code);
    HandleGameEvent();
}

// The record the board shows: k when it holds record k's position, 0 otherwise.
int RecordOnBoard() {
    for (int k = 1; k <= 6; ++k) {
        bool same = true;
        for (int i = 0; i <= 25; ++i) same = same && board[i] == RecordPoints(k)[static_cast<std::size_t>(i)];
        if (same) return k;
    }
    return 0;
}

std::size_t ArchiveBytes() { return testing::FileContent(kArchive).size(); }

TEST_F(ArchiveTest, StoresTheRecordByteForByteAndRecallsIt) {
    // Black's turn with 6-5, the cube at 4 owned by White.
    Points p = RecordPoints(1);
    p[0] = 2;    // White on the bar
    p[19] = 13;
    p[3] = -1;
    p[6] = -14;
    SetTurnStart(p);
    sideToMove = 1;
    rolledDie1 = 6;
    rolledDie2 = 5;
    cubeOwner = 1;
    cubeValue = 4;
    Send(ActionArchiveStore);
    std::string want;
    const int first[5] = {33 * 2 + 15 + 2, 33 * 7 + 15 + 0, 33 * 6 + 15 + 0, 33 * 3 + 15 - 1, 33 * 3 + 15 + 0};
    for (int i = 0; i < 26; ++i) want += static_cast<char>(i < 5 ? first[i] : 33 + p[static_cast<std::size_t>(i)]);
    EXPECT_EQ(testing::FileContent(kArchive), want);
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].title, "");
    EXPECT_EQ(panels()[0].text, "Position is saved.");
    EXPECT_EQ(panels()[0].kind, 10);
    EXPECT_EQ(archiveRecordNo, 0);  // a store leaves no record selected

    // Recalled: Black to move with 6 and 5, the cube at 4 on White's side, no
    // game in progress.
    for (int i = 0; i <= 25; ++i) board[i] = workBoard[i] = 0;
    programMode = 1;
    doublingAllowed = 0;
    cubeOwner = 0;
    cubeValue = 1;
    logCursor = 883;
    Send(ActionArchiveRecall);
    EXPECT_EQ(archiveRecordNo, 1);
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(rolledDie1 + rolledDie2, 11);
    EXPECT_EQ(rolledDie1 * rolledDie2, 30);
    EXPECT_EQ(cubeValue, 4);
    EXPECT_EQ(cubeOwner, 1);
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(doublingAllowed, 1);
    EXPECT_EQ(logCursor, 1);
    for (int i = 0; i <= 25; ++i) {
        EXPECT_EQ(board[i], p[static_cast<std::size_t>(i)]) << "point " << i;
        EXPECT_EQ(workBoard[i], p[static_cast<std::size_t>(i)]) << "point " << i;
    }
    EXPECT_EQ(whiteOff, 0);
    EXPECT_EQ(blackOff, 0);
}

TEST_F(ArchiveTest, RecordEncodingOfTheCube) {
    struct Case {
        int cubeValue, cubeOwner;
        int byte4Field;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{2, -1, 2}, Case{8, 1, 4}, Case{64, -1, 7}}) {
        ArchiveRecordContent in;
        in.sideToMove = 0;
        in.rolledDie1 = 1;
        in.rolledDie2 = 2;
        in.cubeValue = c.cubeValue;
        in.cubeOwner = c.cubeOwner;
        in.points = RecordPoints(2);
        std::string bytes;
        ASSERT_TRUE(EncodeArchiveRecord(in, bytes)) << c.cubeValue;
        EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 33 * c.byte4Field + 15);
        EXPECT_EQ(static_cast<unsigned char>(bytes[3]), 33 * (c.cubeOwner + 2) + 15);
        ArchiveRecordContent out;
        ASSERT_TRUE(DecodeArchiveRecord(bytes, out));
        EXPECT_EQ(out.cubeValue, c.cubeValue);
        EXPECT_EQ(out.cubeOwner, c.cubeOwner);
        EXPECT_EQ(out.points, in.points);
    }
}

TEST_F(ArchiveTest, ACentredCubeOfOneRecallsCentred) {
    StoreRecord(1);
    cubeOwner = 1;
    cubeValue = 8;
    Send(ActionArchiveNext);
    EXPECT_EQ(cubeOwner, 0);
    EXPECT_EQ(cubeValue, 1);
}

TEST_F(ArchiveTest, NavigationWrapsAroundAndShowsTheRecordNumber) {
    for (int k = 1; k <= 3; ++k) StoreRecord(k);
    ASSERT_EQ(ArchiveBytes(), 78u);
    // A closed archive opens at the last record, whichever of the four codes.
    for (const int code : {ActionArchiveRecall, ActionArchiveNext, ActionArchivePrevious, ActionArchiveEnd}) {
        SCOPED_TRACE(code);
        archiveRecordNo = 0;
        Shell().Clear();
        Send(code);
        EXPECT_EQ(archiveRecordNo, 3);
        EXPECT_EQ(RecordOnBoard(), 3);
        EXPECT_EQ(calls("DrawArchiveBox"), 1);
    }
    const struct {
        int code;
        int want;
    } steps[] = {
        {ActionArchiveNext, 1},     {ActionArchiveNext, 2},     {ActionArchiveRecall, 2},
        {ActionArchivePrevious, 1}, {ActionArchivePrevious, 3}, {ActionArchivePrevious, 2},
        {ActionArchiveEnd, 3},      {ActionArchiveNext, 1},
    };
    for (const auto& s : steps) {
        Send(s.code);
        EXPECT_EQ(archiveRecordNo, s.want) << s.code;
        EXPECT_EQ(RecordOnBoard(), s.want) << s.code;
        EXPECT_EQ(programMode, 0);
    }
    // During a tournament match the number field is not redrawn.
    playMode = 2;
    Shell().Clear();
    RecallArchivePosition();
    EXPECT_EQ(calls("DrawArchiveBox"), 0);
}

TEST_F(ArchiveTest, StoringWhileARecordIsShownAppendsAndKeepsThePosition) {
    for (int k = 1; k <= 3; ++k) StoreRecord(k);
    Send(ActionArchivePrevious);  // opens at 3
    Send(ActionArchivePrevious);  // 2
    ASSERT_EQ(archiveRecordNo, 2);
    StoreRecord(4);
    EXPECT_EQ(ArchiveBytes(), 104u);
    EXPECT_EQ(archiveRecordNo, 2);
    Send(ActionArchiveNext);
    EXPECT_EQ(archiveRecordNo, 3);
    EXPECT_EQ(RecordOnBoard(), 3);
    Send(ActionArchiveNext);
    EXPECT_EQ(RecordOnBoard(), 4);
}

TEST_F(ArchiveTest, EraseRemovesTheRecordReadLast) {
    for (int k = 1; k <= 4; ++k) StoreRecord(k);
    Send(ActionArchiveEnd);
    Send(ActionArchivePrevious);
    Send(ActionArchivePrevious);
    ASSERT_EQ(archiveRecordNo, 2);
    Shell().Clear();
    script().messageBoxAnswers = {IDYES};
    Send(ActionArchiveErase);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Archive");
    EXPECT_EQ(Boxes()[0].text, "Do you like to delete position 2 from the archive");
    EXPECT_EQ(Boxes()[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL);
    EXPECT_EQ(ArchiveBytes(), 78u);
    EXPECT_EQ(archiveRecordNo, 1);
    EXPECT_EQ(calls("DrawArchiveBox"), 1);
    ASSERT_FALSE(script().sounds.empty());
    EXPECT_EQ(script().sounds.back(), "HIT");
    EXPECT_EQ(RecordOnBoard(), 2);  // the board keeps the erased position
    EXPECT_EQ(pendingAction, 0);
    Send(ActionArchiveNext);
    EXPECT_EQ(archiveRecordNo, 2);
    EXPECT_EQ(RecordOnBoard(), 3);

    // Erasing the first record: the position goes to the end of the file.
    Send(ActionArchiveNext);
    Send(ActionArchiveNext);
    ASSERT_EQ(archiveRecordNo, 1);
    script().messageBoxAnswers = {IDYES};
    Send(ActionArchiveErase);
    EXPECT_EQ(ArchiveBytes(), 52u);
    EXPECT_EQ(archiveRecordNo, 2);
    Send(ActionArchiveNext);
    EXPECT_EQ(archiveRecordNo, 1);
    EXPECT_EQ(RecordOnBoard(), 3);
}

TEST_F(ArchiveTest, ErasingTheOnlyRecordEmptiesAndClosesTheArchive) {
    StoreRecord(5);
    Send(ActionArchiveNext);
    ASSERT_EQ(archiveRecordNo, 1);
    script().messageBoxAnswers = {IDYES};
    language = 1;
    Send(ActionArchiveErase);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Archiv");
    EXPECT_EQ(Boxes()[0].text, "Soll die Position 1\r aus dem Archive gelöscht werden.");
    EXPECT_TRUE(std::filesystem::exists(kArchive));
    EXPECT_EQ(ArchiveBytes(), 0u);
    EXPECT_EQ(archiveRecordNo, 0);
    Shell().Clear();
    Send(ActionArchiveErase);
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].title, "Archiv");
    EXPECT_EQ(panels()[0].text, "Keine Position geladen !");
    EXPECT_EQ(panels()[0].kind, 12);
    EXPECT_EQ(Boxes().size(), 1u);
    // A recall of the empty archive changes nothing.
    for (int i = 0; i <= 25; ++i) board[i] = 0;
    Send(ActionArchiveNext);
    EXPECT_EQ(archiveRecordNo, 0);
    EXPECT_EQ(RecordOnBoard(), 0);
}

TEST_F(ArchiveTest, EraseNeedsARecordReadAndAYes) {
    StoreRecord(1);
    StoreRecord(2);
    const std::string stored = testing::FileContent(kArchive);
    // A store on the closed archive selects no record: erase has nothing to erase.
    Send(ActionArchiveErase);
    ASSERT_EQ(panels().size(), 3u);
    EXPECT_EQ(panels()[2].title, "Archive");
    EXPECT_EQ(panels()[2].text, "No position was loaded !");
    EXPECT_TRUE(Boxes().empty());
    // Answering No leaves the file.
    Send(ActionArchiveNext);
    script().messageBoxAnswers = {IDNO};
    Send(ActionArchiveErase);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(testing::FileContent(kArchive), stored);
    EXPECT_EQ(archiveRecordNo, 2);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(ArchiveTest, APositionTheBytesCannotHoldIsRefused) {
    StoreRecord(1);
    const std::string stored = testing::FileContent(kArchive);
    Shell().Clear();
    // A rolled six with ten White checkers on point 1 (byte 1 would exceed 255).
    Points p{};
    p[1] = 10;
    p[6] = -15;
    SetTurnStart(p);
    sideToMove = 0;
    rolledDie1 = 6;
    rolledDie2 = 2;
    cubeOwner = 0;
    cubeValue = 1;
    Send(ActionArchiveStore);
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].title, "Archive");
    EXPECT_EQ(panels()[0].text, "This position cannot be stored !");
    EXPECT_EQ(testing::FileContent(kArchive), stored);
    // Nine checkers fit.
    workBoard[1] = 9;
    Send(ActionArchiveStore);
    EXPECT_EQ(ArchiveBytes(), 52u);
}

TEST_F(ArchiveTest, DamagedRecordsAreRefusedAndChangeNothing) {
    StoreRecord(1);
    const std::string good = testing::FileContent(kArchive);
    struct Damage {
        const char* what;
        std::size_t offset;
        int value;
    };
    const Damage damages[] = {
        {"no side field", 0, 15},
        {"side 3", 0, 33 * 4 + 15},
        {"no die field", 1, 20},
        {"a point count below -15", 2, 33 * 4 - 1},
        {"cube owner 2", 3, 33 * 4 + 15},
        {"no cube", 4, 15},
        {"a point of 16", 10, 33 + 16},
        {"a point of 222", 12, 255},
        {"sixteen White checkers", 5, 33 + 1},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::string file = good;
        file[d.offset] = static_cast<char>(d.value);
        testing::WriteFileContent(kArchive, file);
        archiveRecordNo = 0;
        for (int i = 0; i <= 25; ++i) board[i] = workBoard[i] = 0;
        sideToMove = 0;
        cubeValue = 1;
        Shell().Clear();
        Send(ActionArchiveNext);
        ASSERT_EQ(panels().size(), 1u);
        EXPECT_EQ(panels()[0].text, "Wrong file format !");
        EXPECT_EQ(RecordOnBoard(), 0);
        EXPECT_EQ(calls("RollDice"), 0);
    }
    // A trailing fragment is no record; a store writes a whole record after the
    // last whole record and keeps the fragment behind it.
    testing::WriteFileContent(kArchive, good + "abc");
    archiveRecordNo = 0;
    Shell().Clear();
    Send(ActionArchiveNext);
    EXPECT_EQ(archiveRecordNo, 1);
    EXPECT_EQ(RecordOnBoard(), 1);
    StoreRecord(2);
    const std::string stored = testing::FileContent(kArchive);
    ASSERT_EQ(stored.size(), 55u);
    EXPECT_EQ(stored.substr(0, 26), good);
    EXPECT_EQ(stored.substr(52), "abc");
    Send(ActionArchiveNext);
    EXPECT_EQ(archiveRecordNo, 2);
    EXPECT_EQ(RecordOnBoard(), 2);
}

TEST_F(ArchiveTest, AStoreTheSystemCannotCarryOutIsTold) {
    std::filesystem::create_directory(kArchive);
    StoreRecord(1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.ARC could not be saved !");
    EXPECT_TRUE(panels().empty());  // no "Position is saved."
    // An erase is refused the same way, before any question.
    archiveRecordNo = 1;
    Send(ActionArchiveErase);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, "The file TESSARON.ARC could not be saved !");
    EXPECT_TRUE(std::filesystem::is_empty(kArchive));
    EXPECT_EQ(pendingAction, 0);
}

// An archive of eight records that the user may write but not read: a store or
// an erase would replace it with what could be read (nothing); both fail with
// the message naming the file, and the archive stays as it was.
TEST_F(ArchiveTest, AnArchiveThatCannotBeReadIsNeitherStoredToNorErased) {
    for (int k = 1; k <= 8; ++k) StoreRecord(1 + k % 6);
    Send(ActionArchiveNext);  // opens at 8
    Send(ActionArchiveNext);  // 1
    Send(ActionArchiveNext);  // 2
    ASSERT_EQ(archiveRecordNo, 2);
    const std::string eight = testing::FileContent(kArchive);
    ASSERT_EQ(eight.size(), 8 * kArchiveRecordBytes);
    Shell().Clear();
    {
        const testing::NoReadRight noRead(kArchive);
        ASSERT_TRUE(noRead.Holds());
        StoreRecord(3);
        script().messageBoxAnswers = {IDYES};
        Send(ActionArchiveErase);
    }
    EXPECT_EQ(testing::FileContent(kArchive), eight);
    ASSERT_EQ(Boxes().size(), 2u);  // no question whether to erase
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.ARC could not be saved !");
    EXPECT_EQ(Boxes()[1].text, "The file TESSARON.ARC could not be saved !");
    EXPECT_TRUE(panels().empty());  // no "Position is saved."
    EXPECT_EQ(archiveRecordNo, 2);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(std::count_if(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator(),
                            [](const auto&) { return true; }),
              1);
}

// An archive longer than the reader's limit, with bytes after its last whole
// record: a store is refused as on a full archive, an erase removes just the
// erased record's bytes and keeps all the others, those beyond the limit and
// the fragment too.
TEST_F(ArchiveTest, AnArchiveBeyondTheLimitIsNeverShortened) {
    // 32,768 records, each told apart by its roll and position, and a fragment.
    std::string records;
    for (std::size_t n = 0; n < kMaxArchiveRecords + 1; ++n) {
        ArchiveRecordContent c;
        c.points = RecordPoints(static_cast<int>(1 + n % 6));
        c.rolledDie1 = static_cast<int>(1 + n / 6 % 6);
        c.rolledDie2 = static_cast<int>(1 + n / 36 % 6);
        c.cubeValue = 1 << (n / 216 % 7);
        std::string record;
        ASSERT_TRUE(EncodeArchiveRecord(c, record));
        records += record;
    }
    const std::string fragment = "frag";
    const std::string archive = records + fragment;
    testing::WriteFileContent(kArchive, archive);

    StoreRecord(1);
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].text, "This position cannot be stored !");
    EXPECT_EQ(testing::FileContent(kArchive), archive);

    // A recall opens at the last record the reader reaches; the next is the first.
    Send(ActionArchiveNext);
    EXPECT_EQ(archiveRecordNo, kMaxArchiveRecords);
    Send(ActionArchiveNext);
    Send(ActionArchiveNext);
    ASSERT_EQ(archiveRecordNo, 2);
    script().messageBoxAnswers = {IDYES};
    Send(ActionArchiveErase);
    const std::string erased = archive.substr(0, kArchiveRecordBytes) + archive.substr(2 * kArchiveRecordBytes);
    EXPECT_TRUE(testing::FileContent(kArchive) == erased);
    EXPECT_EQ(archiveRecordNo, 1);

    // Erasing the first record: the number shown is the last record reached.
    Send(ActionArchiveRecall);
    ASSERT_EQ(archiveRecordNo, 1);
    script().messageBoxAnswers = {IDYES};
    Send(ActionArchiveErase);
    EXPECT_TRUE(testing::FileContent(kArchive) == erased.substr(kArchiveRecordBytes));
    EXPECT_EQ(archiveRecordNo, kMaxArchiveRecords - 1);
    EXPECT_TRUE(Boxes().size() == 2u && panels().size() == 1u);  // the two questions, the refused store
}

// An archive longer than a change reads is not changed: the store or erase
// fails with the message naming it.
TEST_F(ArchiveTest, AnArchiveTooLongToChangeIsLeftAsItIs) {
    testing::WriteFileContent(kArchive, "");
    ASSERT_EQ(truncate(kArchive, static_cast<off_t>(kMaxChangedFileBytes + 1)), 0);  // a sparse file
    StoreRecord(1);
    archiveRecordNo = 1;
    script().messageBoxAnswers = {IDYES};
    Send(ActionArchiveErase);
    EXPECT_EQ(std::filesystem::file_size(kArchive), kMaxChangedFileBytes + 1);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.ARC could not be saved !");
    EXPECT_EQ(Boxes()[1].text, "The file TESSARON.ARC could not be saved !");
    EXPECT_TRUE(panels().empty());
}

}  // namespace
}  // namespace corvell
