// The start screen: the resume file loaded once per run, the resume offer of
// the right kind and text, the welcome panel (also for About) and its drawing
// for each wallpaper.
#include <QImage>

#include "game/actions.h"
#include "game/game.h"
#include "resources/resources.h"
#include "tests/ui/panels/screen_fixture.h"

namespace corvell::testing {
namespace {

// The code the About command hands to the start screen.
constexpr int kAbout = 1;

// A resume file the position-file reader ignores without a message: its mark
// is right, but it is shorter than any position file.
constexpr const char* kIgnoredFile = "~~~~~~~~";

class StartScreenTest : public ScreenTest {
protected:
    // Checkers of both sides on the board.
    static void BothSidesOnBoard() {
        board[1] = 2;
        board[24] = -2;
        whiteOff = 13;
        blackOff = 13;
    }

    // The window as the message panel draws this text and kind on the plain
    // window, with the words the panel changes put back afterwards.
    QImage PanelAlone(const std::string& text, int kind) {
        const QImage before = WindowImage().copy();
        const word state = panelState;
        const std::uint32_t lock = inputLockUntil;
        FillWindow(kPlain);
        ShowMessagePanel("", text, kind);
        QImage shown = WindowImage().copy();
        WindowImage() = before;
        panelState = state;
        inputLockUntil = lock;
        return shown;
    }

    // The welcome panel's corner for the board's place.
    int X0() const { return 7 * unit + boardLeft - 98; }
    int Y0() const { return 5 * unit + boardTop - 111; }
};

TEST_F(StartScreenTest, ResumeOfferNamesWhatIsResumed) {
    struct Case {
        int mode, match, language;
        const char* text;
        int kind;
    };
    const Case cases[] = {
        {1, 0, 0, "Resume Game. ", 90},
        {1, 5, 0, "Resume Match. ", 90},
        {1, 0, 1, "Fortsetzung der Partie.", 90},
        {1, 7, 1, "Fortsetzung der Partie.", 90},
        {0, 0, 0, "Resume this position#     without scoring", 30},
        {0, 3, 1, "Fortsetzung ohne Wertung!", 30},
    };
    WriteFile("TESSARON.LPS", kIgnoredFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FillWindow(kPlain);
        BothSidesOnBoard();
        resumeFileLooked = 0;
        programMode = static_cast<word>(c.mode);
        matchLength = static_cast<word>(c.match);
        language = static_cast<word>(c.language);
        playMode = 2;
        diceToPlay = 2;
        pendingAction = ActionNone;
        ShowStartScreen();
        // The resume file was handed to the position-file reader.
        EXPECT_EQ(fileName, "TESSARON.LPS");
        EXPECT_EQ(pendingAction, ActionNone);
        EXPECT_EQ(playMode, 0);
        // A message panel without a button, exactly as this text and kind draw it.
        EXPECT_EQ(panelState, kPanelMessage);
        EXPECT_TRUE(WindowImage() == PanelAlone(c.text, c.kind));
    }
}

TEST_F(StartScreenTest, ResumeFileWrittenDuringAGameIsLoadedAndOffered) {
    struct Case {
        int match;
        const char* text;
    };
    const Case cases[] = {{0, "Resume Game. "}, {5, "Resume Match. "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PaintBoard();
        // A game under way, White to move with 6-2 rolled and both dice left.
        board = {};
        board[1] = 2, board[12] = 5, board[17] = 3, board[19] = 5;
        board[24] = -2, board[13] = -5, board[8] = -3, board[6] = -5;
        workBoard = board;
        whiteOff = blackOff = 0;
        programMode = 1;
        sideToMove = 0;
        rolledDie1 = die1 = 2;
        rolledDie2 = die2 = 6;
        diceToPlay = 2;
        matchLength = static_cast<word>(c.match);
        whiteScore = 1;
        blackScore = 2;
        fileName = "TESSARON.LPS";
        pendingAction = ActionSavePosition;
        TransferPositionFile();
        const auto position = board;

        // The next run: an empty board at the first tick.
        board = {};
        workBoard = {};
        whiteOff = blackOff = 15;
        programMode = 0;
        playMode = 0;
        matchLength = 0;
        die1 = die2 = rolledDie1 = rolledDie2 = 0;
        fileName.clear();
        pendingAction = ActionNone;
        resumeFileLooked = 0;
        ShowStartScreen();
        for (int p = 0; p <= 25; ++p) EXPECT_EQ(board[p], position[p]) << p;
        EXPECT_EQ(whiteOff, 0);
        EXPECT_EQ(programMode, 1);
        EXPECT_EQ(matchLength, c.match);
        EXPECT_EQ(playMode, c.match > 0 ? 2 : 0);
        EXPECT_EQ(pendingAction, ActionNone);
        EXPECT_EQ(panelState, kPanelMessage);
        // The offer is this text with the program's icon: drawn once more over
        // itself it changes nothing.
        const QImage shown = WindowImage().copy();
        ShowMessagePanel("", c.text, 90);
        EXPECT_TRUE(WindowImage() == shown);
    }
}

TEST_F(StartScreenTest, ResumeFileIsLoadedOnlyByTheFirstStartScreen) {
    WriteFile("TESSARON.LPS", kIgnoredFile);
    BothSidesOnBoard();
    ShowStartScreen();
    EXPECT_EQ(resumeFileLooked, 1);
    EXPECT_EQ(fileName, "TESSARON.LPS");
    // A later idle repaint shows the offer again but reads no file.
    fileName = "OTHER.POS";
    playMode = 2;
    programMode = 0;
    PaintBoard();
    PaintMainWindow();
    EXPECT_EQ(fileName, "OTHER.POS");
    EXPECT_EQ(playMode, 2);
    EXPECT_EQ(panelState, kPanelMessage);
}

TEST_F(StartScreenTest, NoResumeFileOnAnEmptyBoardGivesTheWelcomePanel) {
    ShowStartScreen();
    EXPECT_EQ(resumeFileLooked, 1);
    EXPECT_TRUE(fileName.empty());
    EXPECT_EQ(panelState, kPanelOpen);
    EXPECT_EQ(spanX0, X0() + 256);
    EXPECT_EQ(spanY0, Y0() + 252);
    // The frame's title bar.
    EXPECT_EQ(WindowPixel(X0() + 6, Y0() + 6), CodeColour(128));
}

TEST_F(StartScreenTest, OneSideWithAllCheckersOffGivesTheWelcomePanel) {
    // The final position of a finished game.
    board[1] = 3;
    whiteOff = 12;
    blackOff = 15;
    resumeFileLooked = 1;
    ShowStartScreen();
    EXPECT_EQ(panelState, kPanelOpen);
    EXPECT_EQ(WindowPixel(X0() + 6, Y0() + 6), CodeColour(128));
}

TEST_F(StartScreenTest, RejectedResumeFileLeavesTheEmptyBoardAndTheWelcomePanel) {
    WriteFile("TESSARON.LPS", std::string(200, 'A'));
    const int beeps = script().beeps;
    ShowStartScreen();
    EXPECT_EQ(script().beeps, beeps + 1);  // the reader's "Wrong file format !"
    EXPECT_EQ(whiteOff, 15);
    EXPECT_EQ(blackOff, 15);
    EXPECT_EQ(panelState, kPanelOpen);
    EXPECT_EQ(WindowPixel(X0() + 6, Y0() + 6), CodeColour(128));
}

TEST_F(StartScreenTest, AboutShowsOnlyTheWelcomePanelAndReadsNoFile) {
    WriteFile("TESSARON.LPS", kIgnoredFile);
    BothSidesOnBoard();
    programMode = 1;
    pendingAction = kAbout;
    ShowStartScreen();
    EXPECT_EQ(resumeFileLooked, 0);
    EXPECT_TRUE(fileName.empty());
    EXPECT_EQ(panelState, kPanelOpen);
    EXPECT_EQ(WindowPixel(X0() + 6, Y0() + 6), CodeColour(128));
}

TEST_F(StartScreenTest, DiceOfTheTurnAreRedrawnWhenFewerThanTwoMovesAreLeft) {
    // The used-dice display lands in the board buffer at the dice place of the
    // side to move.
    const int u = unit;
    const QRect dicePlace(ROUND(9 * u + boardLeft + u / 40.0L + 37) - boardLeft + 6, 5 * u + 14, 2 * u + 8, u);
    const auto smeared = [&] {
        int n = 0;
        for (int y = dicePlace.top(); y <= dicePlace.bottom(); ++y)
            for (int x = dicePlace.left(); x <= dicePlace.right(); ++x) n += Smeared(x, y) ? 1 : 0;
        return n;
    };
    const int cases[][2] = {{1, 1}, {0, 1}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        WriteFile("TESSARON.LPS", kIgnoredFile);
        BothSidesOnBoard();
        sideToMove = 0;
        rolledDie1 = 3;
        rolledDie2 = 5;
        die1 = die2 = 5;
        diceToPlay = static_cast<word>(c[0]);
        resumeFileLooked = 0;
        Smear(dicePlace);
        ShowStartScreen();
        EXPECT_EQ(smeared() < dicePlace.width() * dicePlace.height(), c[1] == 1);
    }
}

TEST_F(StartScreenTest, WelcomeBackgroundFollowsTheWallpaper) {
    const QImage tile = resources::Bitmap("WALL2");
    ASSERT_EQ(tile.width(), 128);
    struct Case {
        int paper;
        ColourRef firstBand, secondBand;
    };
    // Bands from y0 + 25, 4 rows each; c runs 216, 212, ...
    const Case gradients[] = {{0, MakeRgb(216, 126, 106), MakeRgb(212, 122, 102)},
                              {1, MakeRgb(166, 186, 196), MakeRgb(162, 182, 192)}};
    for (const Case& c : gradients) {
        SCOPED_TRACE(c.paper);
        wallpaper = static_cast<word>(c.paper);
        FillWindow(kPlain);
        pendingAction = kAbout;
        ShowStartScreen();
        EXPECT_EQ(WindowPixel(X0() + 10, Y0() + 26), c.firstBand);
        EXPECT_EQ(WindowPixel(X0() + 250, Y0() + 31), c.secondBand);
        // The last band, from y0 + 245, has gone down to black.
        EXPECT_EQ(WindowPixel(X0() + 200, Y0() + 247), MakeRgb(0, 0, 0));
    }
    for (int paper : {2, 3, 5}) {
        SCOPED_TRACE(paper);
        wallpaper = static_cast<word>(paper);
        FillWindow(kPlain);
        pendingAction = kAbout;
        ShowStartScreen();
        // Tiles from (x0 + 4, y0 + 24), 128 pixels apart.
        const QPoint samples[] = {{10, 200}, {140, 30}, {250, 240}, {5, 130}};
        for (const QPoint& p : samples) {
            SCOPED_TRACE(::testing::Message() << p.x() << "," << p.y());
            EXPECT_EQ(WindowPixel(X0() + p.x(), Y0() + p.y()),
                      platform::FromQRgb(tile.pixel((p.x() - 4) % 128, (p.y() - 24) % 128)));
        }
    }
}

TEST_F(StartScreenTest, WelcomePanelShowsTwoPointsAndTheTitles) {
    pendingAction = kAbout;
    ShowStartScreen();
    const int x0 = X0();
    const int y0 = Y0();
    // The points, in colours 1 and 14, 16 steps of 4 rows down to y0 + 111,
    // each step one pixel wider on each side, with a black left edge. The
    // title covers their tips.
    for (int a = 0; a <= 1; ++a) {
        SCOPED_TRACE(a);
        const int xc = x0 + 68 + 28 * a;
        const ColourRef colour = CodeColour(1 + 13 * a);
        EXPECT_EQ(WindowPixel(xc, y0 + 105), colour);
        EXPECT_EQ(WindowPixel(xc + 12, y0 + 105), colour);
        EXPECT_NE(WindowPixel(xc + 12, y0 + 97), colour);
        EXPECT_EQ(WindowPixel(xc - 14, y0 + 105), CodeColour(0));
        EXPECT_EQ(WindowPixel(xc - 15, y0 + 109), CodeColour(0));
        EXPECT_NE(WindowPixel(xc, y0 + 113), colour);
    }
    // "BackGammon" in yellow over its shadow in colour 162, right of the points.
    const QRect name(x0 + 110, y0 + 90, 140, 50);
    EXPECT_GT(CountInWindow(CodeColour(14), name), 100);
    EXPECT_GT(CountInWindow(CodeColour(162), name), 30);
    // The tilted title in colour 39 over its shadows.
    const QRect title(x0 + 20, y0 + 20, 230, 70);
    EXPECT_GT(CountInWindow(CodeColour(39), title), 100);
    EXPECT_GT(CountInWindow(CodeColour(197), title), 30);
    EXPECT_EQ(drawColour, 39);
}

}  // namespace
}  // namespace corvell::testing
