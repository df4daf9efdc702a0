// The settings file "TESSARON.SET" and the results file "TESSARON.RES": the
// written form, the round trip, the start-up normalisations, damaged files, and
// files that cannot be read whole, which are never written over.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/script.h"
#include "tests/game/match_fixture.h"
#include "tests/game/no_read_right.h"
#include "tests/support/german_locale.h"

namespace corvell {
namespace {

using SettingsFileTest = testing::GameControlTest;

// Every settings word, in file order (scoreTerm1 for fields 13 and 14).
struct SettingsWords {
    int soundOff, pieceSpeed, directionFlag, boardDesign, frameColour, pointColourA, pointColourB, surfaceColour,
        cubeOff, jacobyOff, style3dOff, rolloutGames, scratch;
    long long diceSeed;
    int logCursor, skillLevel, wallpaper, windowMode, language;
    bool operator==(const SettingsWords&) const = default;
};

SettingsWords CurrentSettings() {
    return {soundOff,  pieceSpeed, directionFlag, boardDesign, frameColour, pointColourA, pointColourB,
            surfaceColour, cubeOff, jacobyOff, style3dOff, rolloutGames, static_cast<int>(scoreTerm1),
            diceSeed, logCursor, skillLevel, wallpaper, windowMode, language};
}

void SetSettings(const SettingsWords& s) {
    soundOff = static_cast<word>(s.soundOff);
    pieceSpeed = static_cast<word>(s.pieceSpeed);
    directionFlag = static_cast<word>(s.directionFlag);
    boardDesign = static_cast<word>(s.boardDesign);
    frameColour = static_cast<word>(s.frameColour);
    pointColourA = static_cast<word>(s.pointColourA);
    pointColourB = static_cast<word>(s.pointColourB);
    surfaceColour = static_cast<word>(s.surfaceColour);
    cubeOff = static_cast<word>(s.cubeOff);
    jacobyOff = static_cast<word>(s.jacobyOff);
    style3dOff = static_cast<word>(s.style3dOff);
    rolloutGames = static_cast<word>(s.rolloutGames);
    scoreTerm1 = s.scratch;
    diceSeed = static_cast<std::int32_t>(s.diceSeed);
    logCursor = static_cast<word>(s.logCursor);
    skillLevel = static_cast<word>(s.skillLevel);
    wallpaper = static_cast<word>(s.wallpaper);
    windowMode = static_cast<word>(s.windowMode);
    language = static_cast<word>(s.language);
}

// The values the program runs with when the settings file is missing (the
// headless screen is 1920 wide, its full-screen client area too).
const SettingsWords kNoFile = {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 360, 0, 0, 0, 0, 0, 1820, 0};

// A settings line of twenty fields with field i (1-based) replaced.
std::string LineWith(int field, const std::string& value) {
    std::vector<std::string> f = {"0", "2", "0", "3", "5", "6", "7", "8", "0", "0",
                                  "0", "400", "0", "0", "77", "0", "1", "2", "900", "0"};
    f[static_cast<std::size_t>(field - 1)] = value;
    std::string line;
    for (const auto& v : f) line += " " + v + " ";
    return line + "\r\n";
}

TEST_F(SettingsFileTest, WrittenFormAndRoundTrip) {
    const SettingsWords written = {1, 9, 1, 17, 200, -7, 15, -30, 1, 1, 1, 720, -123,
                                   123456789, 883, 2, 5, 1024, 1};
    SetSettings(written);
    WriteSettingsFile();
    EXPECT_EQ(logCursor, 1);  // a running log is stored as a request
    EXPECT_EQ(testing::FileContent("TESSARON.SET"),
              " 1  4  1  17  200 -7  15 -30  1  1  1  720 -123 -123  123456789  1  2  5  1024  1 \r\n");

    SetSettings(kNoFile);
    ReadSettingsFile();
    SettingsWords expected = written;
    expected.logCursor = 1;
    EXPECT_EQ(CurrentSettings(), expected);

    // Written again, byte for byte the same.
    const std::string first = testing::FileContent("TESSARON.SET");
    WriteSettingsFile();
    EXPECT_EQ(testing::FileContent("TESSARON.SET"), first);
}

TEST_F(SettingsFileTest, EachPieceSpeedSurvivesTheRoundTrip) {
    for (int speed : {0, 3, 6, 9}) {
        pieceSpeed = static_cast<word>(speed);
        WriteSettingsFile();
        pieceSpeed = -1;
        ReadSettingsFile();
        EXPECT_EQ(pieceSpeed, speed);
    }
}

TEST_F(SettingsFileTest, MissingFileGivesTheStartValues) {
    SetSettings({1, 9, 1, 5, 1, 2, 3, 4, 1, 1, 1, 50, 0, 99, 1, 2, 3, 700, 1});
    ReadSettingsFile();
    EXPECT_EQ(CurrentSettings(), kNoFile);
}

struct Normalisation {
    int field;
    const char* stored;
    int expected;  // the word's value after reading
};

// The files hold numbers with a decimal point under every locale.
TEST_F(SettingsFileTest, NumbersReadAndWrittenTheSameUnderAGermanLocale) {
    testing::GermanLocale german;
    if (!german.Active()) GTEST_SKIP() << "no de_DE locale on this system";
    std::string line = LineWith(12, "400.6");
    line = line.substr(0, line.find(" 900 ")) + " 1.234568E+03 " + line.substr(line.find(" 900 ") + 5);
    testing::WriteFileContent("TESSARON.SET", line);
    ReadSettingsFile();
    EXPECT_EQ(rolloutGames, 401);
    EXPECT_EQ(windowMode, 1235);
    EXPECT_EQ(pieceSpeed, 3);
    const SettingsWords read = CurrentSettings();
    WriteSettingsFile();
    SetSettings(kNoFile);
    ReadSettingsFile();
    EXPECT_EQ(CurrentSettings(), read);
}

TEST_F(SettingsFileTest, Normalisations) {
    const Normalisation cases[] = {
        // piece speed: 1..4 give 0, 3, 6, 9; below 1 and beyond 4 speed 3
        {2, "1", 0}, {2, "4", 9}, {2, "0", 3}, {2, "-2", 3}, {2, "5", 3}, {2, "2.5", 3}, {2, "3.5", 9},
        // rollout games: below 36 gives 360
        {12, "35", 360}, {12, "36", 36}, {12, "9e9", 360}, {12, "-400", 360},
        // window: 1 maximised, 2 borderless, a width from the first layout's 641
        // up to the screen's; else the full-screen width less 100
        {19, "0", 1820}, {19, "1", 1}, {19, "2", 2}, {19, "-5", 1820}, {19, "668", 668},
        {19, "3", 1820}, {19, "199", 1820}, {19, "640", 1820}, {19, "641", 641},
        {19, "1920", 1920}, {19, "1921", 1820}, {19, "9e9", 1820}, {19, "1.5", 2},
        // values outside their range read as without a file
        {1, "9e9", 0}, {1, "2", 0}, {1, "1", 1}, {3, "-1", 0}, {4, "-1", -1}, {4, "18", 18}, {4, "19", 0},
        {5, "255", 255}, {5, "256", 0}, {6, "-42", -42}, {7, "-40000", 0}, {8, "1e5", 0},
        {9, "1", 1}, {9, "7", 0}, {10, "1", 1}, {10, "-1", 0}, {11, "3", 0},
        {16, "1", 1}, {16, "880", 0}, {17, "2", 2}, {17, "3", 0}, {18, "6", 6}, {18, "7", 0},
        {20, "1", 1}, {20, "2", 0},
    };
    for (const Normalisation& c : cases) {
        testing::WriteFileContent("TESSARON.SET", LineWith(c.field, c.stored));
        ReadSettingsFile();
        const SettingsWords s = CurrentSettings();
        const int values[21] = {0, s.soundOff, s.pieceSpeed, s.directionFlag, s.boardDesign, s.frameColour,
                                s.pointColourA, s.pointColourB, s.surfaceColour, s.cubeOff, s.jacobyOff,
                                s.style3dOff, s.rolloutGames, s.scratch, s.scratch, static_cast<int>(s.diceSeed),
                                s.logCursor, s.skillLevel, s.wallpaper, s.windowMode, s.language};
        EXPECT_EQ(values[c.field], c.expected) << "field " << c.field << " stored " << c.stored;
        // The other fields read as stored.
        EXPECT_EQ(s.diceSeed, c.field == 15 ? s.diceSeed : 77);
    }
}

TEST_F(SettingsFileTest, SeedFieldIsThirtyTwoBits) {
    testing::WriteFileContent("TESSARON.SET", LineWith(15, "-2147483648"));
    ReadSettingsFile();
    EXPECT_EQ(diceSeed, -2147483647 - 1);
    testing::WriteFileContent("TESSARON.SET", LineWith(15, "2147483648"));
    ReadSettingsFile();
    EXPECT_EQ(diceSeed, 0);
    testing::WriteFileContent("TESSARON.SET", LineWith(15, "9e15"));
    ReadSettingsFile();
    EXPECT_EQ(diceSeed, 0);
}

TEST_F(SettingsFileTest, DamagedFilesNeverStopTheProgram) {
    const std::string damaged[] = {
        "",
        "1",
        "garbage, more garbage\r\n",
        std::string("\0\0\xff\xfe 1 2 3", 10),
        " 1,4,1,,,,,, 1 \r\n 1 1 9999 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        std::string(200000, ' ') + "4",
        "1e308 -1e308 nan inf -inf 1e-400 .5 -.5 +3 0x10 1,5 7e",
    };
    for (const std::string& text : damaged) {
        testing::WriteFileContent("TESSARON.SET", text);
        ReadSettingsFile();
        EXPECT_TRUE(pieceSpeed == 0 || pieceSpeed == 3 || pieceSpeed == 6 || pieceSpeed == 9);
        EXPECT_GE(rolloutGames, 36);
        EXPECT_TRUE(windowMode == 1 || windowMode == 2 || (windowMode >= kFirstLayoutWidth && windowMode <= 1920));
        EXPECT_GE(skillLevel, 0);
        EXPECT_LE(skillLevel, 2);
    }
    // A short file: the missing fields read as 0, then normalised.
    testing::WriteFileContent("TESSARON.SET", " 1  2 \r\n");
    ReadSettingsFile();
    SettingsWords expected = kNoFile;
    expected.soundOff = 1;
    EXPECT_EQ(CurrentSettings(), expected);
    // Commas separate fields as well.
    testing::WriteFileContent("TESSARON.SET", "1,4,1");
    ReadSettingsFile();
    EXPECT_EQ(soundOff, 1);
    EXPECT_EQ(pieceSpeed, 9);
    EXPECT_EQ(directionFlag, 1);
}

TEST_F(SettingsFileTest, ResetToDefault) {
    SetSettings({1, 9, 1, 5, 11, 12, 13, -14, 1, 1, 1, 50, 0, 4242, 1, 0, 3, 2, 1});
    ResetSettingsToDefault();
    EXPECT_EQ(skillLevel, 1);  // 80%
    EXPECT_EQ(windowMode, 668);
    EXPECT_EQ(pieceSpeed, 3);
    EXPECT_EQ(rolloutGames, 360);
    EXPECT_EQ(soundOff + directionFlag + boardDesign + cubeOff + jacobyOff + style3dOff + logCursor + wallpaper, 0);
    // The board colours, the seed and the language stay.
    EXPECT_EQ(frameColour, 11);
    EXPECT_EQ(surfaceColour, -14);
    EXPECT_EQ(diceSeed, 4242);
    EXPECT_EQ(language, 1);
}

TEST_F(SettingsFileTest, StartupSeed) {
    diceSeed = 5;
    clock_.timeOfDay = 1000.25;
    SeedDiceAtStartup();
    EXPECT_GT(diceSeed, 33000);
    EXPECT_LT(diceSeed, 33100);
    RandomGenerator expected;
    expected.Seed(diceSeed);
    EXPECT_EQ(programRandom.state, expected.state);

    // With a resume file the seed read from the settings stays.
    testing::WriteFileContent("TESSARON.LPS", "x");
    diceSeed = 5;
    SeedDiceAtStartup();
    EXPECT_EQ(diceSeed, 5);
}

TEST_F(SettingsFileTest, ResultCountersByteForByte) {
    word* const counters[12] = {&whitePointsVsComputer, &whiteGamesVsComputer, &blackPointsVsComputer,
                                &blackGamesVsComputer,  &whitePointsVsHuman,   &whiteGamesVsHuman,
                                &blackPointsVsHuman,    &blackGamesVsHuman,    &whiteMatchesVsComputer,
                                &blackMatchesVsComputer, &whiteMatchesVsHuman, &blackMatchesVsHuman};
    const int values[12] = {1234, 56, 32767, 0, 7, 1, 0, 9, 3, 10, 0, 100};
    for (int i = 0; i < 12; ++i) *counters[i] = static_cast<word>(values[i]);
    SaveResultCounters();
    const std::string written = testing::FileContent("TESSARON.RES");
    EXPECT_EQ(written, " 1234  56  32767  0  7  1  0  9  3  10  0  100 \r\n");

    for (word* c : counters) *c = 0;
    ReadResultsFile();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(*counters[i], values[i]) << i;
    SaveResultCounters();
    EXPECT_EQ(testing::FileContent("TESSARON.RES"), written);

    // Values outside the counters' range read as 0; a missing file changes nothing.
    testing::WriteFileContent("TESSARON.RES", "-5 9e9 32768 4.5 5.5\r\n");
    ReadResultsFile();
    EXPECT_EQ(whitePointsVsComputer, 0);
    EXPECT_EQ(whiteGamesVsComputer, 0);
    EXPECT_EQ(blackPointsVsComputer, 0);
    EXPECT_EQ(blackGamesVsComputer, 4);
    EXPECT_EQ(whitePointsVsHuman, 6);
    EXPECT_EQ(blackMatchesVsHuman, 0);
    std::remove("TESSARON.RES");
    ReadResultsFile();
    EXPECT_EQ(whitePointsVsHuman, 6);
}

// A settings or results file that exists at start-up and cannot be read whole
// is remembered for the run; the readers of a later start forget it again.
class KeptNumberFileTest : public SettingsFileTest {
protected:
    void TearDown() override {
        std::remove("TESSARON.SET");
        std::remove("TESSARON.RES");
        ReadSettingsFile();
        ReadResultsFile();
        SettingsFileTest::TearDown();
    }
};

// A settings file without read right: the program runs with the values of a
// missing file, and quit does not replace the user's file with them.
TEST_F(KeptNumberFileTest, ASettingsFileThatCannotBeReadIsNotReplacedAtQuit) {
    const std::string line = LineWith(1, "1");
    testing::WriteFileContent("TESSARON.SET", line);
    {
        const testing::NoReadRight noRead("TESSARON.SET");
        ASSERT_TRUE(noRead.Holds());
        ReadSettingsFile();
        EXPECT_EQ(CurrentSettings(), kNoFile);
        pendingAction = ActionQuit;
        HandleGameEvent();
        EXPECT_EQ(pendingAction, ActionQuit);
    }
    EXPECT_EQ(testing::FileContent("TESSARON.SET"), line);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.SET could not be saved !");
    EXPECT_EQ(Boxes()[0].title, "Error");

    // Readable again during the run: still not written over, for the program
    // does not run with the file's values.
    language = 1;
    WriteSettingsFile();
    EXPECT_EQ(testing::FileContent("TESSARON.SET"), line);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, "Die Datei TESSARON.SET konnte nicht gespeichert werden !");

    // The next start reads it, and its quit writes it.
    ReadSettingsFile();
    EXPECT_EQ(soundOff, 1);
    EXPECT_EQ(rolloutGames, 400);
    soundOff = 0;
    WriteSettingsFile();
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(testing::FileContent("TESSARON.SET").substr(0, 3), " 0 ");
}

TEST_F(KeptNumberFileTest, AMissingSettingsFileIsWrittenAtQuit) {
    ReadSettingsFile();
    pendingAction = ActionQuit;
    HandleGameEvent();
    EXPECT_TRUE(gametest::FileExistsHere("TESSARON.SET"));
    EXPECT_TRUE(Boxes().empty());
}

// A file that was read at start-up and cannot be read at the save is not
// written over either.
TEST_F(KeptNumberFileTest, ASettingsFileThatCannotBeReadAtTheSaveIsKept) {
    const std::string line = LineWith(1, "1");
    testing::WriteFileContent("TESSARON.SET", line);
    ReadSettingsFile();
    {
        const testing::NoReadRight noRead("TESSARON.SET");
        ASSERT_TRUE(noRead.Holds());
        WriteSettingsFile();
    }
    EXPECT_EQ(testing::FileContent("TESSARON.SET"), line);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.SET could not be saved !");
}

// A settings file longer than is read: its first part is applied as before,
// and quit does not shorten it.
TEST_F(KeptNumberFileTest, ASettingsFileLongerThanIsReadIsNotShortened) {
    const std::string text = LineWith(1, "1") + std::string(70000, ' ') + "7\r\n";
    testing::WriteFileContent("TESSARON.SET", text);
    ReadSettingsFile();
    EXPECT_EQ(soundOff, 1);
    EXPECT_EQ(rolloutGames, 400);
    WriteSettingsFile();
    EXPECT_EQ(testing::FileContent("TESSARON.SET"), text);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.SET could not be saved !");
}

// A results file without read right: the counters start at 0, and no counted
// game replaces the user's counters with them.
TEST_F(KeptNumberFileTest, AResultsFileThatCannotBeReadIsNotReplaced) {
    const std::string line = " 1234  56  32767  0  7  1  0  9  3  10  0  100 \r\n";
    testing::WriteFileContent("TESSARON.RES", line);
    {
        const testing::NoReadRight noRead("TESSARON.RES");
        ASSERT_TRUE(noRead.Holds());
        ReadResultsFile();
        EXPECT_EQ(whitePointsVsComputer, 0);
        EXPECT_EQ(blackPointsVsComputer, 0);
        whiteGamesVsComputer = 1;
        SaveResultCounters();
    }
    EXPECT_EQ(testing::FileContent("TESSARON.RES"), line);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.RES could not be saved !");
    SaveResultCounters();
    EXPECT_EQ(testing::FileContent("TESSARON.RES"), line);
    EXPECT_EQ(Boxes().size(), 2u);

    // The next start reads the counters, and they are saved again.
    ReadResultsFile();
    EXPECT_EQ(whitePointsVsComputer, 1234);
    whiteGamesVsComputer = 57;
    SaveResultCounters();
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(testing::FileContent("TESSARON.RES"), " 1234  57  32767  0  7  1  0  9  3  10  0  100 \r\n");
}

}  // namespace
}  // namespace corvell
