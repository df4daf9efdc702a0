// The safe-write routine every kept file goes through: the new content replaces
// the old in one step, and a write that fails anywhere keeps the old file whole,
// leaves no temporary file and tells the player which file was not saved. The
// reading of a kept file before it is changed, a match log that cannot be read,
// and the removal of the temporary files that killed saves leave behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/actions.h"
#include "game/filewrite.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "platform/script.h"
#include "tests/game/match_fixture.h"
#include "tests/game/no_read_right.h"

namespace corvell {
namespace {

namespace fs = std::filesystem;
using SafeWriteTest = testing::GameControlTest;

// The names in the current directory.
std::vector<std::string> DirectoryNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Limits the size of files this process writes, so that a write stops partway
// as on a full disk; the write answers an error instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_{};
};

TEST_F(SafeWriteTest, ReplacesTheWholeFileAndKeepsItsPermissions) {
    testing::WriteFileContent("KEPT.DAT", std::string(500, 'x'));
    ASSERT_EQ(chmod("KEPT.DAT", 0640), 0);
    EXPECT_TRUE(SaveWholeFile("KEPT.DAT", std::string_view("new\0content", 11)));
    EXPECT_EQ(testing::FileContent("KEPT.DAT"), std::string("new\0content", 11));
    struct stat st {};
    ASSERT_EQ(stat("KEPT.DAT", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_TRUE(SaveWholeFile("NEW.DAT", ""));  // a new, empty file
    EXPECT_TRUE(fs::is_regular_file("NEW.DAT"));
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"KEPT.DAT", "NEW.DAT"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SafeWriteTest, ALinkedFileIsReplacedAndTheLinkStays) {
    fs::create_directory("real");
    testing::WriteFileContent("real/TARGET.DAT", "old");
    fs::create_symlink("real/TARGET.DAT", "LINK.DAT");
    EXPECT_TRUE(SaveWholeFile("LINK.DAT", "new"));
    EXPECT_TRUE(fs::is_symlink("LINK.DAT"));
    EXPECT_EQ(testing::FileContent("real/TARGET.DAT"), "new");
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"LINK.DAT", "real"}));
}

TEST_F(SafeWriteTest, AWriteThatStopsHalfwayKeepsTheOldFileAndTellsWhichFile) {
    const std::string old = " 1  2  3 \r\n";
    testing::WriteFileContent("TESSARON.SET", old);
    bool saved = true;
    {
        FileSizeLimit limit(40);  // the settings line is longer than 40 bytes
        saved = SaveWholeFile("TESSARON.SET", std::string(200, '7'));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(testing::FileContent("TESSARON.SET"), old);
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"TESSARON.SET"}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.SET could not be saved !");
    EXPECT_EQ(Boxes()[0].title, "Error");
    EXPECT_EQ(Boxes()[0].flags, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

TEST_F(SafeWriteTest, SettingsAndResultsWrittenAtAFullDiskStayAsTheyWere) {
    language = 1;
    testing::WriteFileContent("TESSARON.SET", "set");
    testing::WriteFileContent("TESSARON.RES", "res");
    whiteGamesVsComputer = 12345;
    {
        FileSizeLimit limit(10);
        WriteSettingsFile();
        SaveResultCounters();
    }
    EXPECT_EQ(testing::FileContent("TESSARON.SET"), "set");
    EXPECT_EQ(testing::FileContent("TESSARON.RES"), "res");
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"TESSARON.RES", "TESSARON.SET"}));
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "Die Datei TESSARON.SET konnte nicht gespeichert werden !");
    EXPECT_EQ(Boxes()[1].text, "Die Datei TESSARON.RES konnte nicht gespeichert werden !");
    EXPECT_EQ(Boxes()[1].title, "Fehler");
}

// Names that are not regular files are never opened: writing to them fails at
// once (a pipe would block the writer for ever) and they stay as they are.
TEST_F(SafeWriteTest, APipeADirectoryOrADanglingLinkIsAFailedWrite) {
    ASSERT_EQ(mkfifo("TESSARON.SET", 0644), 0);
    fs::create_directory("TESSARON.RES");
    fs::create_symlink("missing/nowhere", "TESSARON.LPS");
    for (const char* name : {"TESSARON.SET", "TESSARON.RES", "TESSARON.LPS", "no/such/dir/FILE"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveWholeFile(name, "data"));
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back().text, std::string("The file ") + name + " could not be saved !");
    }
    EXPECT_TRUE(fs::is_fifo("TESSARON.SET"));
    EXPECT_TRUE(fs::is_directory("TESSARON.RES"));
    EXPECT_TRUE(fs::is_empty("TESSARON.RES"));
    EXPECT_TRUE(fs::is_symlink("TESSARON.LPS"));
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"TESSARON.LPS", "TESSARON.RES", "TESSARON.SET"}));
}

TEST_F(SafeWriteTest, QuitReturnsWhenTheSettingsFileIsAPipe) {
    ASSERT_EQ(mkfifo("TESSARON.SET", 0644), 0);
    pendingAction = ActionQuit;
    HandleGameEvent();
    EXPECT_EQ(pendingAction, ActionQuit);
    EXPECT_TRUE(fs::is_fifo("TESSARON.SET"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "The file TESSARON.SET could not be saved !");
}

// Reading a kept file before it is changed or replaced tells a missing file, a
// file read whole and a file longer than is read from one that exists and cannot
// be read; only a missing file or one read whole may be written over.
TEST_F(SafeWriteTest, ReadingAKeptFileTellsWhetherItMayBeWrittenOver) {
    std::string bytes = "left over";
    EXPECT_EQ(ReadKeptFile("TESSARON.SET", bytes, 100), KeptFileRead::Missing);
    EXPECT_EQ(bytes, "");
    testing::WriteFileContent("TESSARON.SET", "");
    EXPECT_EQ(ReadKeptFile("TESSARON.SET", bytes, 100), KeptFileRead::Whole);
    EXPECT_EQ(bytes, "");
    const std::string hundred = std::string("a\0b\r\n", 5) + std::string(95, 'z');
    testing::WriteFileContent("TESSARON.SET", hundred);
    EXPECT_EQ(ReadKeptFile("TESSARON.SET", bytes, 100), KeptFileRead::Whole);
    EXPECT_EQ(bytes, hundred);
    EXPECT_EQ(ReadKeptFile("TESSARON.SET", bytes, 99), KeptFileRead::TooLong);
    EXPECT_EQ(bytes, hundred.substr(0, 99));
    // A link to a regular file reads as that file.
    fs::create_symlink("TESSARON.SET", "TESSARON.RES");
    EXPECT_EQ(ReadKeptFile("TESSARON.RES", bytes, 100), KeptFileRead::Whole);
    EXPECT_EQ(bytes, hundred);

    EXPECT_TRUE(MayWriteOver(KeptFileRead::Missing));
    EXPECT_TRUE(MayWriteOver(KeptFileRead::Whole));
    EXPECT_FALSE(MayWriteOver(KeptFileRead::TooLong));
    EXPECT_FALSE(MayWriteOver(KeptFileRead::Unreadable));
}

TEST_F(SafeWriteTest, AKeptFileThatExistsAndCannotBeReadIsUnreadable) {
    std::string bytes;
    // Not a regular file: a directory, a pipe (never opened, so the call
    // returns), a link that leads nowhere.
    fs::create_directory("TESSARON.ARC");
    ASSERT_EQ(mkfifo("TESSARON.LPS", 0644), 0);
    fs::create_symlink("missing/nowhere", "TESSARON.RES");
    for (const char* name : {"TESSARON.ARC", "TESSARON.LPS", "TESSARON.RES"}) {
        SCOPED_TRACE(name);
        bytes = "left over";
        EXPECT_EQ(ReadKeptFile(name, bytes, 1000), KeptFileRead::Unreadable);
        EXPECT_EQ(bytes, "");
    }
    // No read right.
    testing::WriteFileContent("TESSARON.SET", "settings");
    {
        const testing::NoReadRight noRead("TESSARON.SET");
        ASSERT_TRUE(noRead.Holds());
        EXPECT_EQ(ReadKeptFile("TESSARON.SET", bytes, 1000), KeptFileRead::Unreadable);
        EXPECT_EQ(bytes, "");
    }
    EXPECT_EQ(ReadKeptFile("TESSARON.SET", bytes, 1000), KeptFileRead::Whole);
    // A read error: this process's memory file opens as a regular file, and
    // its first bytes are no mapped memory, so reading them fails.
    fs::create_symlink("/proc/self/mem", "TESSARON.GAM");
    const int fd = open("TESSARON.GAM", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    char byte = 0;
    ASSERT_LT(read(fd, &byte, 1), 0);
    close(fd);
    bytes = "left over";
    EXPECT_EQ(ReadKeptFile("TESSARON.GAM", bytes, 1000), KeptFileRead::Unreadable);
    EXPECT_EQ(bytes, "");
}

// The log writer reads the whole log, adds the entry and replaces the file: a log
// that exists and cannot be read is not replaced by the entry alone.
class LogReadBeforeWriteTest : public SafeWriteTest {
protected:
    void SetUp() override {
        SafeWriteTest::SetUp();
        gametest::SetStandardStart();
        whiteOff = blackOff = 0;
        programMode = 1;
        logCursor = 10;  // the opening roll starts the log
        WriteMatchLog();
    }
    // White plays 31: 8/5 6/5 and Black is about to roll: the writer is asked
    // for White's turn.
    static void WhitePlays31() {
        sideToMove = 0;
        rolledDie1 = 1;
        rolledDie2 = 3;
        for (int p = 0; p <= 25; ++p) workBoard[p] = board[p];
        logCursor = 882;
        workArray[881] = 10 * (25 - 8) + 3;
        workArray[882] = 10 * (25 - 6) + 1;
        board[17] = static_cast<word>(board[17] - 1);
        board[19] = static_cast<word>(board[19] - 1);
        board[20] = static_cast<word>(board[20] + 2);
        sideToMove = 1;
        workArray[880] = -1;
        WriteMatchLog();
    }
};

TEST_F(LogReadBeforeWriteTest, AnEntryIsAddedToTheWholeLog) {
    const std::string old = " Player2                         Corvell\r\n" + std::string(2000, ' ') + "\r\n";
    testing::WriteFileContent("TESSARON.GAM", old);
    WhitePlays31();
    const std::string now = testing::FileContent("TESSARON.GAM");
    EXPECT_GT(now.size(), old.size());
    EXPECT_EQ(now.substr(0, old.size()), old);
    EXPECT_EQ(logCursor, 880);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LogReadBeforeWriteTest, ALogThatCannotBeReadIsKeptAndTheLogStops) {
    const std::string old = " Player2                         Corvell\r\n  1) 31: 8/5 6/5\r\n";
    testing::WriteFileContent("TESSARON.GAM", old);
    {
        const testing::NoReadRight noRead("TESSARON.GAM");
        ASSERT_TRUE(noRead.Holds());
        WhitePlays31();
    }
    EXPECT_EQ(testing::FileContent("TESSARON.GAM"), old);
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"TESSARON.GAM"}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.GAM could not be saved !");
    EXPECT_EQ(logCursor, 1);
}

// The temporary file of each kept file's save is the name the start-up looks
// for: "." + the kept name + ".corvell-tmp." + six letters or digits.
TEST_F(SafeWriteTest, TheTemporaryOfAKilledSaveIsRemovedAtTheNextStart) {
    std::vector<std::string> kept;
    for (const char* name : kKeptFileNames) {
        SCOPED_TRACE(name);
        kept.emplace_back(name);
        testing::WriteFileContent(name, "old");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The write runs into the file-size limit, whose signal ends the
            // process: it is killed in the middle of the save, after its
            // temporary file was made and before the rename.
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 2;
            setrlimit(RLIMIT_FSIZE, &limit);
            rlimit noCore{};
            setrlimit(RLIMIT_CORE, &noCore);
            signal(SIGXFSZ, SIG_DFL);
            SaveWholeFile(name, std::string(100, 'n'));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    }
    std::sort(kept.begin(), kept.end());
    const std::vector<std::string> afterKills = DirectoryNames();
    ASSERT_EQ(afterKills.size(), 2 * kept.size());
    for (const std::string& name : kept) {
        const auto temporaries = std::count_if(afterKills.begin(), afterKills.end(),
                                               [&](const std::string& entry) { return IsTemporaryNameOf(entry, name); });
        EXPECT_EQ(temporaries, 1) << name;
    }

    RemoveStaleTemporaries();
    EXPECT_EQ(DirectoryNames(), kept);
    for (const std::string& name : kept) EXPECT_EQ(testing::FileContent(name), "old") << name;
}

// The writer marks its temporary names with ".corvell-tmp." before the six
// random letters or digits, so only names of that form are removed: a player's
// own file beside a kept file, such as ".TESSARON.SET.backup", stays.
TEST_F(SafeWriteTest, OnlyTheProgramsOwnStaleTemporariesAreRemoved) {
    const std::vector<std::string> stale = {
        ".TESSARON.SET.corvell-tmp.a1B2c3", ".TESSARON.RES.corvell-tmp.ZZZZZZ", ".TESSARON.LPS.corvell-tmp.000000",
        ".TESSARON.ARC.corvell-tmp.Xy9Ab0", ".TESSARON.MAT.corvell-tmp.q1w2e3", ".TESSARON.GAM.corvell-tmp.backup",
    };
    // Regular files with names like them, which the writer never makes.
    const std::vector<std::string> lookAlikes = {
        // A player's files, among them names of the form earlier versions gave
        // their temporary files.
        ".TESSARON.SET.backup",
        ".TESSARON.RES.abcdef",
        ".TESSARON.SET.a1B2c3",
        ".TESSARON.GAM.AbCdEf",
        ".TESSARON.ARC.000000",
        "TESSARON.SET.backup",
        // Near-misses of the writer's own form.
        "TESSARON.SET",
        "TESSARON.SET.corvell-tmp.a1B2c3",
        ".TESSARON.SET.corvell-tmp.a1B2c",
        ".TESSARON.SET.corvell-tmp.a1B2c3d",
        ".TESSARON.SET.corvell-tmp.a1_2c3",
        ".TESSARON.SET.corvell-tmp.a1B2c3~",
        ".TESSARON.SET.corvell-tmp.a1B2c3.",
        ".TESSARON.SET.corvell-tmp.",
        ".TESSARON.SET.corvell-tmp",
        ".TESSARON.SET.CORVELL-TMP.a1B2c3",
        ".TESSARON.SET.corvell_tmp.a1B2c3",
        ".TESSARON.SET.corvell-tmpXa1B2c3",
        ".TESSARON.SET.corvell-tmp.corvell-tmp.a1B2c3",
        ".TESSARON.SETcorvell-tmp.a1B2c3",
        ".TESSARON.SET..corvell-tmp.a1B2c3",
        ".TESSARON.SET.x.corvell-tmp.a1B2c3",
        ".tessaron.set.corvell-tmp.a1B2c3",
        "..TESSARON.SET.corvell-tmp.a1B2c3",
        ".corvell-tmp.a1B2c3",
        ".PREVIOUS.MAT.corvell-tmp.a1B2c3",
        ".PREVIOUS.GAM.corvell-tmp.a1B2c3",
        ".GAME1.POS.corvell-tmp.a1B2c3",
        ".TESSARON.POS.corvell-tmp.a1B2c3",
        ".TESSARON.ARC.corvell-tmp.a b c ",
    };
    for (const std::string& name : stale) testing::WriteFileContent(name, "stale");
    for (const std::string& name : lookAlikes) testing::WriteFileContent(name, "mine");
    std::vector<std::string> stay = lookAlikes;
    // Temporary names that are no regular files.
    fs::create_directory(".TESSARON.ARC.corvell-tmp.dir123");
    testing::WriteFileContent(".TESSARON.ARC.corvell-tmp.dir123/inside", "mine");
    fs::create_symlink("TESSARON.SET", ".TESSARON.RES.corvell-tmp.link12");
    ASSERT_EQ(mkfifo(".TESSARON.LPS.corvell-tmp.fifo12", 0600), 0);
    stay.insert(stay.end(), {".TESSARON.ARC.corvell-tmp.dir123", ".TESSARON.RES.corvell-tmp.link12",
                             ".TESSARON.LPS.corvell-tmp.fifo12"});
    // Another user's file of such a name (only root can give a file away).
    if (geteuid() == 0) {
        testing::WriteFileContent(".TESSARON.GAM.corvell-tmp.other1", "theirs");
        ASSERT_EQ(chown(".TESSARON.GAM.corvell-tmp.other1", 65534, 65534), 0);
        stay.push_back(".TESSARON.GAM.corvell-tmp.other1");
    }
    // Only the current directory.
    fs::create_directory("sub");
    testing::WriteFileContent("sub/.TESSARON.SET.corvell-tmp.a1B2c3", "elsewhere");
    stay.push_back("sub");

    RemoveStaleTemporaries();
    std::sort(stay.begin(), stay.end());
    EXPECT_EQ(DirectoryNames(), stay);
    for (const std::string& name : lookAlikes) EXPECT_EQ(testing::FileContent(name), "mine") << name;
    EXPECT_EQ(testing::FileContent(".TESSARON.ARC.corvell-tmp.dir123/inside"), "mine");
    EXPECT_TRUE(fs::is_symlink(".TESSARON.RES.corvell-tmp.link12"));
    EXPECT_TRUE(fs::is_fifo(".TESSARON.LPS.corvell-tmp.fifo12"));
    EXPECT_EQ(testing::FileContent("sub/.TESSARON.SET.corvell-tmp.a1B2c3"), "elsewhere");
}

// A save holds a shared lock on its directory while its temporary file exists;
// a start-up meanwhile removes no temporary file there, the next one does.
TEST_F(SafeWriteTest, TheTemporaryOfASaveUnderWayStays) {
    testing::WriteFileContent(".TESSARON.SET.corvell-tmp.a1B2c3", "being written");
    const int saving = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(saving, 0);
    ASSERT_EQ(flock(saving, LOCK_SH), 0);
    RemoveStaleTemporaries();
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{".TESSARON.SET.corvell-tmp.a1B2c3"}));
    close(saving);
    RemoveStaleTemporaries();
    EXPECT_TRUE(DirectoryNames().empty());
}

// A save waits for a start-up's removal only briefly: held longer, the save goes
// on without the lock.
TEST_F(SafeWriteTest, ASaveDoesNotWaitLongForAStartUp) {
    const int removing = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(removing, 0);
    ASSERT_EQ(flock(removing, LOCK_EX), 0);
    EXPECT_TRUE(SaveWholeFile("TESSARON.SET", "new"));
    close(removing);
    EXPECT_EQ(testing::FileContent("TESSARON.SET"), "new");
    EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"TESSARON.SET"}));
}

}  // namespace
}  // namespace corvell
