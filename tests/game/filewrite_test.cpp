// The safe-write routine every kept file goes through: the new content replaces
// the old in one step, and a write that fails anywhere keeps the old file whole,
// leaves no temporary file and tells the player which file was not saved.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

}  // namespace
}  // namespace corvell
