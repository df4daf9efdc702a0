// The scripted stand-ins of the interactive services, and files and the dice
// library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/api.h"
#include "platform/script.h"

namespace corvell {
namespace {

class ServicesTest : public ::testing::Test {
protected:
    // Each test holds a ScopedScript for its whole length. The tests queue answers in script() and
    // read back what the services recorded there.
    ScopedScript scripted;
};

TEST_F(ServicesTest, MessageBoxesAnswerFromTheQueueOrTheirDefaultButton) {
    // The one queued IDNO answers the first box. Once the queue is empty, a box answers its
    // default button: IDYES for the first button, IDNO with MB_DEFBUTTON2, and IDOK for MB_OK. All
    // four boxes are recorded together with their results.
    script().messageBoxAnswers.push_back(IDNO);
    EXPECT_EQ(MessageBox(0, "q", "t", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(0, "q", "t", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(MessageBox(0, "q", "t", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MessageBox(0, "Please finish your move first.", "R o l l o u t", MB_OK | MB_ICONEXCLAMATION), IDOK);
    ASSERT_EQ(script().messageBoxes.size(), 4u);
    EXPECT_EQ(script().messageBoxes[3].text, "Please finish your move first.");
    EXPECT_EQ(script().messageBoxes[3].result, IDOK);
}

TEST_F(ServicesTest, InputBoxAndFileDialog) {
    std::string seed = " 12345";
    // The call after it reads inputBoxes[1], so the cancelled call is recorded too. That record
    // holds the unchanged " 12345" as the initial text of the second call.
    EXPECT_FALSE(InputBox("Seed", "", seed));  // nothing queued: cancelled
    EXPECT_EQ(seed, " 12345");
    script().inputAnswers.push_back(std::string("000123"));
    EXPECT_TRUE(InputBox("Seed", "", seed));
    EXPECT_EQ(seed, "000123");
    EXPECT_EQ(script().inputBoxes[1].initialText, " 12345");

    std::string path = "unchanged";
    OpenFileRequest request;
    request.title = "Open position file";
    request.filter = "Position files (*.POS)|*.POS|All files|*.*";
    request.mustExist = true;
    // With no queued answer, the request fails and `path` keeps its old value.
    EXPECT_FALSE(GetOpenFileName(request, path));
    EXPECT_EQ(path, "unchanged");
    script().fileAnswers.push_back(std::string("game.pos"));
    const auto cwd = std::filesystem::current_path();
    // The queued relative name is joined to the current directory, and the current directory is
    // the same afterwards.
    EXPECT_TRUE(GetOpenFileName(request, path));
    EXPECT_EQ(path, (cwd / "game.pos").string());
    EXPECT_EQ(std::filesystem::current_path(), cwd);
    EXPECT_EQ(script().fileDialogs[0].title, "Open position file");
}

TEST_F(ServicesTest, SoundsBeepsAndCursorsAreRecorded) {
    // PlaySoundResource answers the value of soundsStart. A sound is recorded even when it fails
    // to start, which is why "DICE" appears in the list. Beeps are counted, and `cursor` holds the
    // last id set.
    EXPECT_TRUE(PlaySoundResource("TACK"));
    script().soundsStart = false;
    EXPECT_FALSE(PlaySoundResource("DICE"));
    Beep();
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK", "DICE"}));
    EXPECT_EQ(script().beeps, 1);
    SetCursor(LoadCursor(IDC_WAIT));
    EXPECT_EQ(script().cursor, IDC_WAIT);
    SetCursor(LoadCursor(IDC_ARROW));
    EXPECT_EQ(script().cursor, IDC_ARROW);
}

TEST_F(ServicesTest, HelpViewerStartsOnlyForAnExistingFile) {
    const auto dir = std::filesystem::temp_directory_path() / "corvell_help_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "CORVELL.CHM";
    std::ofstream(file) << "help";
    // A missing file answers false and launches nothing. An existing file is handed to xdg-open as
    // a two-part command line.
    EXPECT_FALSE(StartHelpViewer((dir / "DEUTSCH.CHM").string()));
    EXPECT_TRUE(script().launches.empty());
    EXPECT_TRUE(StartHelpViewer(file.string()));
    ASSERT_EQ(script().launches.size(), 1u);
    EXPECT_EQ(script().launches[0], (std::vector<std::string>{"xdg-open", file.string()}));
    std::filesystem::remove_all(dir);
}

TEST_F(ServicesTest, FileExistsOnlyForPlainVisibleFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "corvell_exists_test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "TESSARON.SET") << "0";
    std::ofstream(dir / ".hidden") << "0";
    // FileExists is true only for a regular file whose name does not start with a dot. A
    // directory, a missing name and an empty path all answer false.
    EXPECT_TRUE(FileExists((dir / "TESSARON.SET").string()));
    EXPECT_FALSE(FileExists((dir / ".hidden").string()));
    EXPECT_FALSE(FileExists(dir.string()));
    EXPECT_FALSE(FileExists((dir / "missing").string()));
    EXPECT_FALSE(FileExists(""));
    std::filesystem::remove_all(dir);
}

TEST_F(ServicesTest, DiceLibrary) {
    // Not in the current directory: not loaded.
    EXPECT_EQ(LoadDiceLibrary(), 0);
    // With the queue {3, 5}, the export answers 3 and then 5, and each free is counted. Once
    // diceLibraryHasExport is false, GetDiceExport answers nullptr.
    script().diceLibrary = std::deque<int>{3, 5};
    const Handle lib = LoadDiceLibrary();
    ASSERT_NE(lib, 0);
    DiceExport roll = GetDiceExport(lib);
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll(), 3);
    EXPECT_EQ(roll(), 5);
    FreeDiceLibrary(lib);
    EXPECT_EQ(script().diceLibraryFrees, 1);
    script().diceLibraryHasExport = false;
    EXPECT_EQ(GetDiceExport(LoadDiceLibrary()), nullptr);
}

}  // namespace
}  // namespace corvell
