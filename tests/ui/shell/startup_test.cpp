// Program start-up: the settings file applied (check marks, normalisations,
// window placement), the buffers, the results file and the dice seed.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "platform/qt_internal.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

class StartupTest : public MainWindowTest {
protected:
    // The twenty settings fields, with the values given by position (1-based).
    static std::string SettingsLine(std::initializer_list<std::pair<int, std::string>> fields) {
        std::vector<std::string> values(20, " 0");
        for (const auto& [field, value] : fields) values[field - 1] = value;
        std::string line;
        for (const std::string& v : values) line += v + " ";
        return line + "\r\n";
    }
};

TEST_F(StartupTest, BufferSizesFollowTheScreenWidth) {
    const BufferSizes wide = ComputeBufferSizes(1920);
    EXPECT_EQ(wide.boardWidth, 1688);
    EXPECT_EQ(wide.boardHeight, 1295);
    EXPECT_EQ(wide.square, 120);
    EXPECT_EQ(wide.backgroundWidth, 761);
    EXPECT_EQ(wide.backgroundHeight, 1268);
    // A narrow screen: the board buffer at least 630 wide, the square at least 46.
    const BufferSizes narrow = ComputeBufferSizes(600);
    EXPECT_EQ(narrow.boardWidth, 630);
    EXPECT_EQ(narrow.boardHeight, 466);
    EXPECT_EQ(narrow.square, 46);
    EXPECT_EQ(narrow.backgroundWidth, 284);
    EXPECT_EQ(narrow.backgroundHeight, 439);
}

TEST_F(StartupTest, WithoutSettingsFileTheDefaultsAreCheckedAndTheSeedComesFromTheClock) {
    const double before = clock.timeOfDay;
    Start();
    const double after = clock.timeOfDay;

    for (int id : {cmd::English, cmd::ComputerOpponent, cmd::Skill100, cmd::Style3d, cmd::DesignRandom17,
                   cmd::WallpaperGradient1, cmd::Sound, cmd::CubeUsed, cmd::JacobyRule, cmd::SpeedFast}) {
        EXPECT_TRUE(Checked(id)) << id;
    }
    for (int id : {cmd::Deutsch, cmd::HumanOpponent, cmd::RecordLogFile, cmd::Skill80, cmd::Skill60,
                   cmd::DesignRandom17 + 1, cmd::WallpaperMediterranean, cmd::SpeedSlow, cmd::SpeedMaximum}) {
        EXPECT_FALSE(Checked(id)) << id;
    }
    EXPECT_EQ(GetMenuItemText(mainMenu, cmd::StartGame), "&Start game");
    EXPECT_EQ(pieceSpeed, 3);
    EXPECT_EQ(speedMenuItem, cmd::SpeedFast);
    EXPECT_EQ(rolloutGames, 360);
    EXPECT_EQ(programMode, 9999);
    EXPECT_EQ(titleText, "Corvell 7.17");
    EXPECT_EQ(GetMenu(mainWindow), mainMenu);

    // A window as wide as the full-screen client width less 100.
    EXPECT_EQ(GetWindowRect(mainWindow).width, GetSystemMetrics(SM_CXFULLSCREEN) - 100);

    // The buffers for the screen width, and empty arrays.
    const BufferSizes s = ComputeBufferSizes(GetSystemMetrics(SM_CXFULLSCREEN));
    int w = 0, h = 0;
    ASSERT_TRUE(GetBitmapSize(boardBufferBitmap, w, h));
    EXPECT_EQ(w, s.boardWidth);
    EXPECT_EQ(h, s.boardHeight);
    ASSERT_TRUE(GetBitmapSize(squareBufferBitmap, w, h));
    EXPECT_EQ(w, s.square);
    EXPECT_EQ(h, s.square);
    ASSERT_TRUE(GetBitmapSize(backgroundBufferBitmap, w, h));
    EXPECT_EQ(w, s.backgroundWidth);
    EXPECT_EQ(h, s.backgroundHeight);
    ASSERT_TRUE(GetBitmapSize(tileBufferBitmap, w, h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
    for (int p = 0; p <= 25; ++p) EXPECT_EQ(board[p], 0);

    // The seed: 33 times the time of day, and the generator seeded with it.
    EXPECT_GE(diceSeed, roundEvenWide(33 * before) - 1);
    EXPECT_LE(diceSeed, roundEvenWide(33 * after) + 1);
    RandomGenerator seeded;
    seeded.Seed(diceSeed);
    EXPECT_EQ(randomStateAtStart, seeded.state);
}

TEST_F(StartupTest, SettingsFileIsAppliedWithItsNormalisations) {
    WriteFile("TESSARON.SET", SettingsLine({{1, " 1"},
                                            {2, " 1"},
                                            {3, " 1"},
                                            {4, "-1"},
                                            {9, " 1"},
                                            {10, " 1"},
                                            {11, " 1"},
                                            {12, " 35"},
                                            {15, " 4321"},
                                            {16, " 1"},
                                            {17, " 2"},
                                            {18, " 5"},
                                            {19, " 668"},
                                            {20, " 1"}}));
    WriteFile("TESSARON.LPS", "");
    Start();

    EXPECT_EQ(pieceSpeed, 0);
    EXPECT_EQ(speedMenuItem, cmd::SpeedMaximum);
    EXPECT_EQ(rolloutGames, 360);
    EXPECT_EQ(directionFlag, 1);
    EXPECT_EQ(boardDesign, -1);
    for (int id = cmd::DesignRandom17; id <= cmd::DesignRandomAll; ++id) EXPECT_FALSE(Checked(id)) << id;
    for (int id : {cmd::Deutsch, cmd::ComputerOpponent, cmd::RecordLogFile, cmd::Skill60,
                   cmd::WallpaperMediterranean, cmd::SpeedMaximum}) {
        EXPECT_TRUE(Checked(id)) << id;
    }
    for (int id : {cmd::English, cmd::Sound, cmd::CubeUsed, cmd::JacobyRule, cmd::Style3d, cmd::Skill100,
                   cmd::WallpaperGradient1, cmd::SpeedFast}) {
        EXPECT_FALSE(Checked(id)) << id;
    }
    // The German menu, and Qt's own texts in German.
    EXPECT_TRUE(script().platformGerman);
    EXPECT_EQ(GetMenuItemText(mainMenu, cmd::StartGame), "&Spiel starten");
    EXPECT_EQ(GetMenuItemText(mainMenu, cmd::DiceBox), "&W\u00fcrfelbox");

    // The stored width, and the height from it unless the screen is lower.
    const WindowRect r = GetWindowRect(mainWindow);
    EXPECT_EQ(r.width, 668);
    EXPECT_EQ(r.height, std::min(527, GetSystemMetrics(SM_CYFULLSCREEN)));
    EXPECT_EQ(windowMode, 668);

    // A resume file keeps the seed of the settings file, and the generator is
    // not seeded with it.
    EXPECT_EQ(diceSeed, 4321);
    RandomGenerator seeded;
    seeded.Seed(4321);
    EXPECT_NE(randomStateAtStart, seeded.state);
}

// Started in German, the tool buttons read "zurück", "doppel" and "Leer" from
// their first paint on, also when the window system does not activate the
// window (a desktop without a window manager never does; a window manager may
// do so late).
TEST_F(StartupTest, GermanToolButtonCaptionsFromTheFirstPaint) {
    // Records the text each button shows at its first paint, and withholds
    // every activation.
    class FirstPaints : public QObject {
    public:
        std::map<const QObject*, std::string> texts;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::WindowActivate || e->type() == QEvent::ActivationChange) return true;
            if (e->type() == QEvent::Paint) {
                if (auto* b = qobject_cast<QAbstractButton*>(o)) texts.try_emplace(o, b->text().toStdString());
            }
            return false;
        }
    } firstPaints;
    qApp->installEventFilter(&firstPaints);
    WriteFile("TESSARON.SET", SettingsLine({{20, " 1"}}));
    Start();
    qApp->removeEventFilter(&firstPaints);
    std::vector<std::string> painted;
    QWidget* client = platform::ClientWidget(mainWindow);
    for (QAbstractButton* b : client->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        auto it = firstPaints.texts.find(b);
        painted.push_back(it == firstPaints.texts.end() ? "(not painted)" : it->second);
    }
    EXPECT_EQ(painted, std::vector<std::string>({"&Start", "&zur\u00fcck", "&doppel", "&Edit", "&Leer", "Dem&o",
                                                 "F11", "&Quit"}));
}

TEST_F(StartupTest, StoredPieceSpeedsCheckTheirItems) {
    const std::pair<const char*, int> cases[] = {
        {" 1", cmd::SpeedMaximum}, {" 2", cmd::SpeedFast}, {" 3", cmd::SpeedModerate},
        {" 4", cmd::SpeedSlow},    {" 0", cmd::SpeedFast}, {"-2", cmd::SpeedFast},
    };
    for (const auto& [stored, item] : cases) {
        WriteFile("TESSARON.SET", SettingsLine({{2, stored}}));
        Start();
        EXPECT_EQ(speedMenuItem, item) << stored;
        for (int id = cmd::SpeedSlow; id <= cmd::SpeedMaximum; ++id) EXPECT_EQ(Checked(id), id == item) << stored;
        DestroyWindow(mainWindow);
        ProcessPendingMessages();
    }
}

TEST_F(StartupTest, ResultsFileIsRead) {
    WriteFile("TESSARON.RES", " 1  2  3  4  5  6  7  8  9  10  11  12 \r\n");
    Start();
    EXPECT_EQ(whitePointsVsComputer, 1);
    EXPECT_EQ(blackGamesVsComputer, 4);
    EXPECT_EQ(blackPointsVsHuman, 7);
    EXPECT_EQ(blackMatchesVsHuman, 12);
}

// The temporary files that saves killed in a former run left beside the kept
// files are removed at start-up, before the settings are read; files with names
// like them stay, a player's ".TESSARON.SET.backup" among them.
TEST_F(StartupTest, StaleTemporariesOfKeptFilesAreRemoved) {
    WriteFile("TESSARON.SET", SettingsLine({{1, " 1"}}));
    for (const char* stale :
         {".TESSARON.SET.corvell-tmp.k1ll3d", ".TESSARON.ARC.corvell-tmp.Ab0Cd9", ".TESSARON.GAM.corvell-tmp.zzzzzz"}) {
        WriteFile(stale, "half a save");
    }
    for (const char* stays : {".TESSARON.SET.backup", ".TESSARON.SET.corvell-tmp.k1ll3", ".PREVIOUS.MAT.corvell-tmp.Ab0Cd9",
                              "TESSARON.ARC.corvell-tmp.Ab0Cd9"}) {
        WriteFile(stays, "the user's");
    }
    Start();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".PREVIOUS.MAT.corvell-tmp.Ab0Cd9", ".TESSARON.SET.backup",
                                               ".TESSARON.SET.corvell-tmp.k1ll3", "TESSARON.ARC.corvell-tmp.Ab0Cd9",
                                               "TESSARON.SET"}));
    EXPECT_EQ(soundOff, 1);
}

TEST_F(StartupTest, BorderlessSettingStartsMaximisedAndF11LeavesForASmallerWindow) {
    WriteFile("TESSARON.SET", SettingsLine({{19, " 2"}}));
    Start();
    QWidget* top = platform::WindowWidget(mainWindow);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(top->isMaximized());
    EXPECT_EQ(windowMode, 2);
    EXPECT_EQ(fullScreenOn, 0);

    const int cw = clientWidth;
    const int ch = clientHeight;
    Command(cmd::FullScreen);
    ProcessPendingMessages();
    EXPECT_EQ(fullScreenOn, 0);
    EXPECT_FALSE(top->windowFlags() & Qt::FramelessWindowHint);
    const WindowRect r = GetWindowRect(mainWindow);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 10);
    EXPECT_EQ(r.width, cw - 80);
    EXPECT_EQ(r.height, ch - 80);
    EXPECT_NE(windowMode, 2);
}

// The offscreen screen (800 x 600) is a small one: the first window, with the
// default width or with the widest stored width, keeps to its free area, the
// status bar included.
TEST_F(StartupTest, FirstWindowStaysWithinASmallScreen) {
    const WindowRect work = GetWorkArea();
    ASSERT_LE(work.height, 900);
    const std::pair<const char*, int> cases[] = {{" 0", work.width - 100}, {" 668", 668}, {" 800", 800}};
    for (const auto& [stored, asked] : cases) {
        WriteFile("TESSARON.SET", SettingsLine({{19, stored}}));
        Start();
        const WindowRect r = GetWindowRect(mainWindow);
        EXPECT_EQ(r.x, 10) << stored;
        EXPECT_EQ(r.y, 10) << stored;
        // The width and the height rule hold where the screen has room for them.
        EXPECT_EQ(r.width, std::min(asked, work.x + work.width - 10)) << stored;
        const int rule = std::min(ROUND(asked / 1.4 + 50), GetSystemMetrics(SM_CYFULLSCREEN));
        EXPECT_EQ(r.height, std::min(rule, work.y + work.height - 10)) << stored;
        EXPECT_LE(r.x + r.width, work.x + work.width) << stored;
        EXPECT_LE(r.y + r.height, work.y + work.height) << stored;
        EXPECT_EQ(windowMode, r.width) << stored;
        DestroyWindow(mainWindow);
        ProcessPendingMessages();
    }
}

TEST_F(StartupTest, MaximisedSettingShowsTheWindowMaximised) {
    WriteFile("TESSARON.SET", SettingsLine({{19, " 1"}}));
    Start();
    EXPECT_TRUE(platform::WindowWidget(mainWindow)->isMaximized());
    EXPECT_EQ(windowMode, 1);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
