// The whole window: where the board stands, the wallpapers, the strip buttons,
// the presented board with its fittings, and the status bar.
#include <QCoreApplication>
#include <QDir>

#include "engine/numbers.h"
#include "game/actions.h"
#include "resources/resources.h"
#include "tests/ui/board/shell_fixture.h"
#include "ui/painting.h"

namespace corvell::testing {
namespace {

class WindowPaintTest : public ShellTest {
protected:
    // A window of this client size, laid out and painted as a relayout does.
    void Paint(int width, int height) {
        // The image is sized first and the client words are set to match before PaintMainWindow,
        // because the layout reads clientWidth and clientHeight.
        SetClientSize(width, height);
        clientWidth = static_cast<word>(width);
        clientHeight = static_cast<word>(height);
        PaintMainWindow();
    }
    ColourRef BitmapPixel(const QImage& bitmap, int x, int y) {
        return platform::FromQRgb(bitmap.pixel(x, y));
    }
};

// Each case first runs PaintBoard, which sets boardLeft 66 and boardTop 54, and then lets Paint
// recompute both. In a 300-row window the top drops to 44. Play modes 1 and 2 move the left edge
// to 11, and at width 560 it stops at 10. With unit 40 in a 900-wide window, 139.5 becomes 140.
TEST_F(WindowPaintTest, TheBoardIsCentredBelowTheToolStrip) {
    struct Case {
        int width, height, mode, unit;
        int left, top;
        const char* what;
    };
    const Case cases[] = {
        {641, 468, 0, 32, 66, 54, "the first layout's size"},
        {641, 300, 0, 32, 66, 44, "a low window keeps the board at row 44"},
        {641, 468, 2, 32, 11, 54, "a tournament match moves the board left"},
        {641, 468, 1, 32, 11, 54, "so does a log replay"},
        {560, 468, 2, 32, 10, 54, "but not beyond x 10"},
        {900, 650, 0, 40, 140, 101, "a larger unit: 139.5 rounds to even"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unit = static_cast<word>(c.unit);
        playMode = static_cast<word>(c.mode);
        PaintBoard();
        Paint(c.width, c.height);
        EXPECT_EQ(boardLeft, c.left);
        EXPECT_EQ(boardTop, c.top);
    }
}

TEST_F(WindowPaintTest, GradientBandsDarkenDownwardsAndLeaveTheBoardOut) {
    PaintBoard();
    Paint(641, 468);
    const int L = boardLeft;
    const int T = boardTop;
    // Bands 3 rows high from row 40: (258, 168, 148) limited, then 2 lower each.
    EXPECT_EQ(WindowPixel(5, 40), MakeRgb(255, 168, 148));
    // Red is the base value limited to 255, green is base minus 90 and blue is base minus 110.
    // Base 258 gives (255, 168, 148) for rows 40 to 42. Base 256 from row 43 gives (255, 166,
    // 146), and base 254 from row 46 gives (254, 164, 144).
    EXPECT_EQ(WindowPixel(5, 42), MakeRgb(255, 168, 148));
    EXPECT_EQ(WindowPixel(5, 43), MakeRgb(255, 166, 146));
    EXPECT_EQ(WindowPixel(5, 46), MakeRgb(254, 164, 144));
    // Beside the board the bands stop short of it on both sides.
    const int y = T + 100;
    // L - 7 and 14 * 32 + L + 70 lie outside the board and its fittings, where the band colour
    // continues. L + 20 lies on the board, where it does not.
    EXPECT_EQ(WindowPixel(L - 7, y), WindowPixel(5, y));
    EXPECT_EQ(WindowPixel(14 * 32 + L + 70, y), WindowPixel(5, y));
    EXPECT_NE(WindowPixel(L + 20, y), WindowPixel(5, y));
    // The last band row is 21 rows above the bottom.
    EXPECT_NE(WindowPixel(5, 468 - 20), WindowPixel(5, 468 - 21));
}

TEST_F(WindowPaintTest, BandColoursOfEachGradient) {
    struct Case {
        int paper;
        ColourRef first;
    };
    // The first band has the base value 258.
    const Case cases[] = {{0, MakeRgb(255, 168, 148)}, {1, MakeRgb(198, 208, 218)}, {4, MakeRgb(255, 3, 68)},
                          {5, MakeRgb(255, 78, 38)},   {6, MakeRgb(174, 174, 254)}, {9, MakeRgb(255, 168, 148)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        EXPECT_EQ(WallpaperBandColour(c.paper, 258), c.first);
    }
    // Base 100 traced through the same rule: red 100, green 100 - 90 = 10, and blue 100 - 110
    // limited to 0.
    EXPECT_EQ(WallpaperBandColour(0, 100), MakeRgb(100, 10, 0));
    // With wallpaper 4 the whole window is painted, and row 41 lies in the first band, so it has
    // the base-258 colour from the table above.
    wallpaper = 4;
    PaintBoard();
    Paint(641, 468);
    EXPECT_EQ(WindowPixel(5, 41), MakeRgb(255, 3, 68));
}

TEST_F(WindowPaintTest, BandsAreAtLeastTwoRowsHigh) {
    unit = 12;
    PaintBoard();
    Paint(641, 468);
    // With unit 12 the first band covers only rows 40 and 41, and row 42 starts the next band.
    EXPECT_EQ(WindowPixel(5, 41), MakeRgb(255, 168, 148));
    EXPECT_EQ(WindowPixel(5, 42), MakeRgb(255, 166, 146));
}

TEST_F(WindowPaintTest, TheFirstTiledWallpaperRepeatsItsFourRowsFromRow38WithoutASeam) {
    const QImage bitmap = resources::Bitmap("WALL1");
    ASSERT_EQ(bitmap.width(), 1600);
    ASSERT_EQ(bitmap.height(), 4);
    // Wallpaper 2 is the first tiled one. The samples include points beside, above and below the
    // board and at the far right and bottom of a 1700 x 700 window.
    style3dOff = 1;  // no drop shadow over the wallpaper
    wallpaper = 2;
    PaintBoard();
    Paint(1700, 700);
    const int L = boardLeft;
    const int T = boardTop;
    const int u = 32;
    const QPoint samples[] = {{5, 40},        {300, 41},          {L - 7, T + 50},         {L - 7, 11 * u + T + 30},
                              {14 * u + L + 64, T + 7}, {1650, 300}, {1697, 679}, {100, 11 * u + T + 25},
                              {L + 30, 11 * u + T + 26}, {L + 30, T - 2}};
    for (const QPoint& p : samples) {
        SCOPED_TRACE(::testing::Message() << p.x() << "," << p.y());
        // Example: (1697, 679) must equal bitmap pixel (1697 % 1600, (679 - 38) % 4) = (97, 1).
        EXPECT_EQ(WindowPixel(p.x(), p.y()), BitmapPixel(bitmap, p.x() % 1600, (p.y() - 38) % 4));
    }
}

TEST_F(WindowPaintTest, TheSecondTiledWallpaperLiesOnAGridFromRow39) {
    const QImage bitmap = resources::Bitmap("WALL2");
    ASSERT_EQ(bitmap.width(), 128);
    style3dOff = 1;
    wallpaper = 3;
    PaintBoard();
    Paint(641, 468);
    const int L = boardLeft;
    const int T = boardTop;
    const int u = 32;
    const QPoint samples[] = {{5, 40},          {200, 47},  {L - 7, T + 200}, {14 * u + L + 64, T + 3},
                              {14 * u + L + 70, T + 190}, {638, 447}, {70, 11 * u + T + 25}, {300, 11 * u + T + 27}};
    for (const QPoint& p : samples) {
        SCOPED_TRACE(::testing::Message() << p.x() << "," << p.y());
        // Example: (638, 447) must equal bitmap pixel (638 % 128, 408 % 128) = (126, 24).
        EXPECT_EQ(WindowPixel(p.x(), p.y()), BitmapPixel(bitmap, p.x() % 128, (p.y() - 39) % 128));
    }
}

TEST_F(WindowPaintTest, TheStripButtonsAreRegisteredWithTheirActions) {
    // Each step of 24 in the vertical DPI moves the strip 156 pixels further right.
    EXPECT_EQ(StripButtonsLeft(96), 410);
    EXPECT_EQ(StripButtonsLeft(120), 566);
    EXPECT_EQ(StripButtonsLeft(144), 722);
    PaintBoard();
    Paint(641, 468);
    const Handle dc = GetDC(window);
    // Uses the window DC's actual LOGPIXELSY, the same value the painted layout depends on.
    const int x0 = StripButtonsLeft(GetDeviceCaps(dc, LOGPIXELSY));
    ReleaseDC(window, dc);
    const int actions[] = {ActionHelp, ActionScoreboard, ActionArchiveBox, ActionDiceBox};
    // The four buttons stand 30 pixels apart, are 28 wide and span rows 4 to 32, in the order
    // help, scoreboard, archive box, dice box.
    for (int i = 0; i < 4; ++i) {
        const ButtonRow* row = ButtonFor(actions[i]);
        ASSERT_NE(row, nullptr) << actions[i];
        EXPECT_EQ((*row)[kButtonLeft], x0 + 30 * i);
        EXPECT_EQ((*row)[kButtonTop], 4);
        EXPECT_EQ((*row)[kButtonRight], x0 + 30 * i + 28);
        EXPECT_EQ((*row)[kButtonBottom], 32);
    }
    // The die showing five on the dice button.
    EXPECT_EQ(WindowPixel(x0 + 90 + 9, 13), CodeColour(0));
    EXPECT_EQ(WindowPixel(x0 + 90 + 14, 18), CodeColour(0));
    EXPECT_EQ(WindowPixel(x0 + 90 + 12, 13), CodeColour(230));
    // The marker is registered too, where the board image shows it.
    const ButtonRow* marker = ButtonFor(ActionArrowMarker);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ((*marker)[kButtonLeft], boardLeft + 4);
    // With boardTop 54 this is ROUND(54 + 12 + 176 - 16) = 226.
    EXPECT_EQ((*marker)[kButtonTop], ROUND(boardTop + 12 + 5.5L * 32 - 16));
}

TEST_F(WindowPaintTest, TheScoreboardButtonShowsThePointsWonAgainstTheComputer) {
    struct Case {
        int white, black;
        int whiteRows, blackRows;
    };
    // The two bars share 20 rows in proportion to the points. For 1:3 that gives 5 and 15 rows.
    // For 1:2 it gives 20 / 3 = 6.67, rounded to 7, and 13 for the other bar. A side with no
    // points gets no bar.
    const Case cases[] = {{0, 0, 0, 0}, {7, 0, 20, 0}, {0, 2, 0, 20}, {1, 3, 5, 15}, {1, 2, 7, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.white << ":" << c.black);
        whitePointsVsComputer = static_cast<word>(c.white);
        blackPointsVsComputer = static_cast<word>(c.black);
        PaintBoard();
        Paint(641, 468);
        const Handle dc = GetDC(window);
        const int x = StripButtonsLeft(GetDeviceCaps(dc, LOGPIXELSY)) + 30;
        ReleaseDC(window, dc);
        int whiteRows = 0;
        int blackRows = 0;
        // Row 25 is drawn in the axis colour 9, so a bar of n rows is counted as n - 1 rows.
        for (int y = 7; y <= 26; ++y) {
            whiteRows += WindowPixel(x + 12, y) == CodeColour(15) ? 1 : 0;
            blackRows += WindowPixel(x + 19, y) == CodeColour(0) ? 1 : 0;
        }
        // Row 25 carries the axis over both bars.
        EXPECT_EQ(whiteRows, c.whiteRows > 0 ? c.whiteRows - 1 : 0);
        EXPECT_EQ(blackRows, c.blackRows > 0 ? c.blackRows - 1 : 0);
        EXPECT_EQ(WindowPixel(x + 12, 25), CodeColour(9));
        EXPECT_EQ(WindowPixel(x + 7, 9), CodeColour(9));
    }
}

TEST_F(WindowPaintTest, ThePresentedBoardCarriesItsFittingsAndClosesThePanels) {
    PaintBoard();
    panelState = 1;
    figureState = 3;
    Paint(641, 468);
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(figureState, 0);
    const int L = boardLeft;
    const int T = boardTop;
    // The middle row of the board: ROUND(5.5 * 32 + 12) = 188 below boardTop.
    const int y = ROUND(5.5L * 32 + 12);
    // The board image at (L - 6, T - 1), but for the edges the fittings cover
    // and the cube's column.
    EXPECT_EQ(WindowImage().copy(L - 3, T - 1, 13 * 32 + 54, 11 * 32 + 26),
              BoardImage().copy(3, 0, 13 * 32 + 54, 11 * 32 + 26));
    // Catch and lock plate in yellow with its black slot.
    EXPECT_EQ(WindowPixel(L - 7, y + T), CodeColour(14));
    EXPECT_EQ(WindowPixel(L - 10, y + T), CodeColour(0));
    EXPECT_EQ(WindowPixel(14 * 32 + L + 64, y + T + 20), CodeColour(14));
    EXPECT_EQ(WindowPixel(14 * 32 + L + 65, y + T), CodeColour(0));
}

TEST_F(WindowPaintTest, FullScreenWithTheFigureShownLeavesTheBoardAsItWas) {
    PaintBoard();
    // Full-screen mode with the figure shown: Paint leaves the board area white and keeps
    // figureState. Returning to mode 0 and painting again draws the board there.
    windowMode = 2;
    figureState = 1;
    SetClientSize(641, 468);
    Paint(641, 468);
    EXPECT_EQ(WindowPixel(boardLeft + 100, boardTop + 100), MakeRgb(255, 255, 255));
    EXPECT_EQ(figureState, 1);
    windowMode = 0;
    Paint(641, 468);
    EXPECT_NE(WindowPixel(boardLeft + 100, boardTop + 100), MakeRgb(255, 255, 255));
}

// ---------------------------------------------------------------------------
// Status bar

TEST_F(WindowPaintTest, StatusFieldEdgesFollowTheWindowWidth) {
    struct Case {
        int width, third, fourth;
    };
    // Each edge is the width minus 18, limited to a range: the third between 198 and 311 and the
    // fourth between 314 and 384. For example, 400 - 18 = 382, and 300 - 18 = 282.
    const Case cases[] = {{641, 311, 384}, {400, 311, 382}, {333, 311, 315}, {332, 311, 314},
                          {300, 282, 314}, {216, 198, 314}, {215, 198, 314}, {100, 198, 314}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(StatusFieldThreeRight(c.width), c.third);
        EXPECT_EQ(StatusFieldFourRight(c.width), c.fourth);
    }
    // Subtracts 24 from each channel, stopping at 0: 12 becomes 0, 200 becomes 176 and 250 becomes
    // 226.
    EXPECT_EQ(StatusBarLowerShade(MakeRgb(12, 200, 250)), MakeRgb(0, 176, 226));
}

TEST_F(WindowPaintTest, TheStatusBarDrawsItsFieldsAndShowsTheSeedWithoutChangingIt) {
    const int h = kClientHeight;
    diceSeed = 4711;
    const Handle dc = GetDC(window);
    DrawStatusBar(dc);
    const QRect seedField(114, h - 15, 81, 13);
    const QImage positive = WindowImage().copy(seedField);
    // A negative seed leaves the field's pixels the same as its positive value, and diceSeed
    // itself stays negative. A different seed, 815, changes the field.
    diceSeed = -4711;
    DrawStatusBar(dc);
    EXPECT_EQ(diceSeed, -4711);
    EXPECT_EQ(WindowImage().copy(seedField), positive);
    diceSeed = 815;
    DrawStatusBar(dc);
    EXPECT_NE(WindowImage().copy(seedField), positive);
    ReleaseDC(window, dc);

    const ColourRef menu = GetSysColor(COLOR_MENU);
    EXPECT_EQ(WindowPixel(250, h - 10), menu);
    EXPECT_EQ(WindowPixel(250, h - 5), StatusBarLowerShade(menu));
    // Sunken field edges: grey at the top left, white at the bottom right.
    for (int left : {0, 113, 198, 314}) EXPECT_EQ(WindowPixel(left, h - 16), CodeColour(8)) << left;
    for (int right : {110, 195, 311, 384}) EXPECT_EQ(WindowPixel(right, h - 1), CodeColour(15)) << right;
    // The frame of the playing area.
    EXPECT_EQ(WindowPixel(1, 39), CodeColour(0));
    EXPECT_EQ(WindowPixel(100, 38), CodeColour(8));
    // Texts in the first, second and fourth field, none in the third.
    auto inkIn = [&](int x0, int x1) {
        int n = 0;
        // Counts pixels in colour 0 in the text rows h - 14 to h - 4 between x0 and x1.
        for (int y = h - 14; y <= h - 4; ++y)
            for (int x = x0; x <= x1; ++x) n += WindowPixel(x, y) == CodeColour(0) ? 1 : 0;
        return n;
    };
    EXPECT_GT(inkIn(3, 107), 0);
    EXPECT_GT(inkIn(116, 192), 0);
    EXPECT_EQ(inkIn(201, 308), 0);
    EXPECT_GT(inkIn(317, 381), 0);
    // The size grip's first line in white.
    EXPECT_EQ(WindowPixel(641 - 13, h - 2), CodeColour(15));
}

TEST_F(WindowPaintTest, TheLevelFieldShowsTheSkillLevel) {
    const Handle dc = GetDC(window);
    const QRect field(315, kClientHeight - 15, 69, 13);
    skillLevel = 0;
    DrawStatusBar(dc);
    const QImage full = WindowImage().copy(field);
    skillLevel = 2;
    DrawStatusBar(dc);
    const QImage sixty = WindowImage().copy(field);
    EXPECT_NE(full, sixty);
    // The text as the field shows it, drawn alone on the same background.
    DrawBoardText(dc, 319, kClientHeight - 15, 0, 18, 0, "Level  60 %");
    EXPECT_EQ(WindowImage().copy(field), sixty);
    ReleaseDC(window, dc);
}

// ---------------------------------------------------------------------------
// What a player sees: the whole window written to a picture next to the tests.

TEST_F(WindowPaintTest, ScreenshotsOfTheWholeWindow) {
    const QString dir = QCoreApplication::applicationDirPath();
    // A game at the start, design 1 with the first gradient.
    PaintBoard(1);
    // Entries 1 to 24 are the points and entries 0 and 25 the bars. The positive and the negative
    // counts each total 15, and the shown off counts are set to -1, a value unlike the real
    // counts.
    const int start[26] = {0, 2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5, -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0};
    for (int p = 0; p <= 25; ++p) board[p] = static_cast<word>(start[p]);
    whiteOff = 0;
    blackOff = 0;
    whiteOffShown = -1;
    blackOffShown = -1;
    Paint(641, 468);
    RedrawAllPoints();
    EXPECT_TRUE(WindowImage().save(QDir(dir).filePath("board_screenshot.png")));

    // Late in a game, mirrored, checkers on the bars and in the trays, on the
    // tiled wallpaper, in a larger window.
    const int late[26] = {2, -3, -2, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 2, 0, 0, -3};
    // The positive counts, 13, and whiteOff of 2 make 15. The negative counts, 10, and blackOff of
    // 5 also make 15.
    for (int p = 0; p <= 25; ++p) board[p] = static_cast<word>(late[p]);
    whiteOff = 2;
    blackOff = 5;
    whiteOffShown = -1;
    blackOffShown = -1;
    directionFlag = 1;
    wallpaper = 3;
    unit = 40;
    // Unit 40 is set before PaintBoard(5), and the 900 x 650 window gives the board the left edge
    // of 140 and top of 101 from the centring test.
    PaintBoard(5);
    Paint(900, 650);
    RedrawAllPoints();
    EXPECT_TRUE(WindowImage().save(QDir(dir).filePath("board_screenshot_mirrored.png")));
}

}  // namespace
}  // namespace corvell::testing
