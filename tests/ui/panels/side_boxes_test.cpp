// The dice box and the archive box in the strip right of the board: their
// places and buttons, showing, toggling and redrawing, the window background
// painted back when they are hidden, the archive's record number, and the
// archive's help panel in both languages.
#include <QImage>

#include "game/actions.h"
#include "tests/ui/panels/screen_fixture.h"

namespace corvell::testing {
namespace {

class SideBoxTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Place(900, 500);
    }

    // The window of the examples: 900 x 500 client pixels, the board at
    // (200, 70) with a unit of 32.
    void Place(int width, int height) {
        SetClientSize(width, height);
        clientWidth = static_cast<word>(width);
        clientHeight = static_cast<word>(height);
        unit = 32;
        boardLeft = 200;
        boardTop = 70;
        FillWindow(kPlain);
    }

    // The whole window painted as a repaint paints it (the board placed by the
    // window's own rule, then put back at the examples' place).
    void PaintWindow() {
        PaintBoard();
        programMode = 1;  // no start screen at the end of the paint
        PaintMainWindow();
        boardLeft = 200;
        boardTop = 70;
    }

    static ButtonRow Row(int x, int y, int w, int h, int action) {
        return ButtonRow{static_cast<word>(x), static_cast<word>(y), static_cast<word>(x + w), static_cast<word>(y + h),
                         static_cast<word>(action)};
    }

    void ExpectButton(int x, int y, int w, int h, int action) {
        const ButtonRow* row = ButtonFor(action);
        ASSERT_NE(row, nullptr) << action;
        EXPECT_EQ(*row, Row(x, y, w, h, action));
    }

    // Whether the window region r is the same in both images.
    static bool SameRegion(const QImage& a, const QImage& b, const QRect& r) { return a.copy(r) == b.copy(r); }
};

TEST_F(SideBoxTest, StripLeftEdgeTopAndCentring) {
    struct Case {
        int width, height, left, top;
    };
    // The strip starts at 14 u + 200 + 70 = 718; a box of 64 is centred in it
    // when that moves it more than one pixel (ties of the half go to even).
    const Case cases[] = {{900, 500, 777, 310}, {784, 500, 718, 310}, {785, 500, 720, 310},
                          {900, 350, 777, 260}, {900, 351, 777, 236}, {900, 353, 777, 236}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        clientWidth = static_cast<word>(c.width);
        clientHeight = static_cast<word>(c.height);
        EXPECT_EQ(BoxStripLeft(), 718);
        EXPECT_EQ(BoxLeft(), c.left);
        EXPECT_EQ(DiceBoxTop(), c.top);
    }
}

TEST_F(SideBoxTest, DiceBoxButtonsAndFrame) {
    DrawDiceBox(BoxMode::Show);
    EXPECT_EQ(diceBoxShown, 1);
    EXPECT_EQ(panelState, kPanelNone);
    for (int k = 1; k <= 3; ++k) {
        ExpectButton(782, 310 + 24 * k, 22, 22, 2 * k + 47);
        ExpectButton(806, 310 + 24 * k, 22, 22, 2 * k + 48);
    }
    EXPECT_EQ(ButtonFor(ActionDiceColour), nullptr);
    // The frame from (777, 310) to (833, 409), its title bar, and the ivory
    // die faces over the buttons with black pips (the five of the third row).
    EXPECT_EQ(WindowPixel(777, 310), CodeColour(0));
    EXPECT_EQ(WindowPixel(833, 409), CodeColour(0));
    EXPECT_EQ(WindowPixel(834, 410), kPlain);
    EXPECT_EQ(WindowPixel(784, 318), CodeColour(128));
    EXPECT_EQ(WindowPixel(785, 334 + 10), CodeColour(119));
    EXPECT_EQ(WindowPixel(782 + 1, 334 + 1), CodeColour(15));  // the button's light top line
    const QRect five(786, 382 + 4, 15, 15);
    EXPECT_GT(CountInWindow(CodeColour(0), five), 20);
    EXPECT_EQ(unit, 32);

    // In the position editor: 22 pixels taller, with the colour switch.
    programMode = 9;
    FillWindow(kPlain);
    DrawDiceBox(BoxMode::Redraw);
    ExpectButton(782, 406, 46, 20, ActionDiceColour);
    EXPECT_EQ(WindowPixel(833, 431), CodeColour(0));
    EXPECT_EQ(panelState, kPanelOpen);  // a redraw keeps what the frame set
}

TEST_F(SideBoxTest, ToggleShowsAndHidesAndPaintsTheBackgroundBack) {
    const int top = 310;
    for (int paper : {2, 3}) {
        SCOPED_TRACE(paper);
        wallpaper = static_cast<word>(paper);
        PaintWindow();
        const QImage painted = WindowImage().copy();
        DrawDiceBox(BoxMode::Toggle);
        EXPECT_EQ(diceBoxShown, 1);
        EXPECT_EQ(panelState, kPanelNone);
        EXPECT_FALSE(SameRegion(WindowImage(), painted, QRect(777, 310, 57, 100)));
        DrawDiceBox(BoxMode::Toggle);
        EXPECT_EQ(diceBoxShown, 0);
        // The tiles line up with the window's own: the strip from its left edge
        // down to the status bar is as painted.
        EXPECT_TRUE(SameRegion(WindowImage(), painted, QRect(718, top - 2, 900 - 2 - 718, 479 - top + 3)));
    }
    // The gradient bands from the box's top, 3 rows each, starting at the level
    // ROUND(260 - 2 x 263 / 3) - 2 = 83.
    wallpaper = 0;
    PaintWindow();
    DrawDiceBox(BoxMode::Show);
    DrawDiceBox(BoxMode::Toggle);
    EXPECT_EQ(WindowPixel(718, top), WallpaperBandColour(0, 83));
    EXPECT_EQ(WindowPixel(897, top + 2), WallpaperBandColour(0, 83));
    EXPECT_EQ(WindowPixel(800, top + 3), WallpaperBandColour(0, 81));
    EXPECT_EQ(WindowPixel(800, top + 99), WallpaperBandColour(0, 17));
    // No band reaches below clientHeight - 25.
    const int last = top + 3 * ((500 - 25 - top + 1) / 3) - 1;
    EXPECT_LE(last, 475);
    EXPECT_EQ(WindowPixel(800, last), WallpaperBandColour(0, 83 - 2 * ((last - top) / 3)));
}

TEST_F(SideBoxTest, RedrawKeepsTheStateAndDrawsNothingWhileHidden) {
    DrawDiceBox(BoxMode::Redraw);
    EXPECT_EQ(diceBoxShown, 0);
    EXPECT_EQ(ButtonFor(ActionDigitKey1), nullptr);
    DrawDiceBox(BoxMode::Show);
    panelState = kPanelNone;
    DrawDiceBox(BoxMode::Redraw);
    EXPECT_EQ(diceBoxShown, 1);
    EXPECT_EQ(panelState, kPanelOpen);
    // Modes of 10 and more are redraws too.
    DrawDiceBox(BoxMode::NumberOnly);
    EXPECT_EQ(diceBoxShown, 1);
}

TEST_F(SideBoxTest, ArchiveBoxButtonsFieldAndArrows) {
    archiveRecordNo = 0;
    DrawArchiveBox(BoxMode::Show);
    EXPECT_EQ(archiveBoxShown, 1);
    EXPECT_EQ(panelState, kPanelNone);
    ExpectButton(782, 119, 46, 20, ActionArchiveHelp);
    ExpectButton(782, 141, 46, 20, ActionArchiveRecall);
    ExpectButton(782, 163, 22, 20, ActionArchiveNext);
    ExpectButton(806, 163, 22, 20, ActionArchivePrevious);
    ExpectButton(782, 185, 46, 20, ActionArchiveEnd);
    ExpectButton(782, 207, 46, 20, ActionArchiveErase);
    ExpectButton(782, 229, 46, 20, ActionArchiveStore);
    // The frame from (777, 78) to (833, 254).
    EXPECT_EQ(WindowPixel(777, 78), CodeColour(0));
    EXPECT_EQ(WindowPixel(833, 254), CodeColour(0));
    // The field: light grey without a record, in a black frame.
    EXPECT_EQ(WindowPixel(784, 104), CodeColour(7));
    EXPECT_EQ(WindowPixel(782, 102), CodeColour(0));
    EXPECT_EQ(WindowPixel(828, 117), CodeColour(0));
    // The arrows: up centred on 793 from row 169, 1 to 15 pixels wide; down
    // centred on 817 from row 170, 15 to 1 pixel wide.
    EXPECT_EQ(WindowPixel(793, 169), CodeColour(0));
    EXPECT_NE(WindowPixel(792, 169), CodeColour(0));
    EXPECT_EQ(WindowPixel(786, 176), CodeColour(0));
    EXPECT_EQ(WindowPixel(800, 176), CodeColour(0));
    EXPECT_NE(WindowPixel(785, 176), CodeColour(0));
    EXPECT_EQ(WindowPixel(810, 170), CodeColour(0));
    EXPECT_EQ(WindowPixel(824, 170), CodeColour(0));
    EXPECT_NE(WindowPixel(825, 170), CodeColour(0));
    EXPECT_EQ(WindowPixel(817, 177), CodeColour(0));
    EXPECT_NE(WindowPixel(816, 177), CodeColour(0));
}

TEST_F(SideBoxTest, RecordNumberIsRightAlignedInItsField) {
    const QRect field(783, 103, 45, 14);
    DrawArchiveBox(BoxMode::Show);
    const QRect zero = WindowBoundsOf(CodeColour(0), field);
    archiveRecordNo = 12;
    DrawArchiveBox(BoxMode::NumberOnly);
    EXPECT_EQ(WindowPixel(784, 104), CodeColour(15));
    const QRect twelve = WindowBoundsOf(CodeColour(0), field);
    ASSERT_FALSE(zero.isEmpty());
    ASSERT_FALSE(twelve.isEmpty());
    // " 0" drawn from x 811, " 12" from x 804: both end at the same place.
    EXPECT_GE(zero.left(), 811);
    EXPECT_GE(twelve.left(), 804);
    EXPECT_LT(twelve.left(), zero.left() - 4);
    EXPECT_NEAR(twelve.right(), zero.right(), 1);
    EXPECT_LE(zero.right(), 827);
}

TEST_F(SideBoxTest, NumberOnlyRedrawLeavesFrameAndButtonsAlone) {
    DrawArchiveBox(BoxMode::Show);
    // Something over the buttons and the frame's title.
    const QRect covered(777, 78, 57, 40 - 1);
    const QRect buttons(777, 118, 57, 137);
    for (const QRect& r : {covered, buttons})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) WindowImage().setPixel(x, y, qRgb(1, 2, 3));
    // The field (rows 103..116) is covered too: the refresh brings it back.
    panelState = 1;
    archiveRecordNo = 3;
    const std::uint32_t lock = inputLockUntil;
    DrawArchiveBox(BoxMode::NumberOnly);
    EXPECT_EQ(panelState, 1);
    EXPECT_EQ(inputLockUntil, lock);
    EXPECT_EQ(WindowPixel(784, 104), CodeColour(15));
    EXPECT_EQ(WindowPixel(790, 80), MakeRgb(1, 2, 3));
    EXPECT_EQ(WindowPixel(800, 150), MakeRgb(1, 2, 3));
    EXPECT_EQ(WindowPixel(782, 102), MakeRgb(1, 2, 3));  // the field's frame is not redrawn
}

TEST_F(SideBoxTest, HidingTheArchiveBoxClosesTheArchive) {
    for (int paper : {0, 3}) {
        SCOPED_TRACE(paper);
        wallpaper = static_cast<word>(paper);
        PaintWindow();
        const QImage painted = WindowImage().copy();
        DrawArchiveBox(BoxMode::Toggle);
        archiveRecordNo = 7;
        DrawArchiveBox(BoxMode::NumberOnly);
        DrawArchiveBox(BoxMode::Toggle);
        EXPECT_EQ(archiveBoxShown, 0);
        EXPECT_EQ(archiveRecordNo, 0);
        // The strip is painted back from near the tool strip down past the box
        // (with bands 3 rows high the gradient meets the window's own).
        const int from = paper == 0 ? 40 : 76;
        EXPECT_TRUE(SameRegion(WindowImage(), painted, QRect(718, from, 900 - 2 - 718, 256 - from + 1)));
        // Shown again: " 0" on light grey.
        DrawArchiveBox(BoxMode::Show);
        EXPECT_EQ(WindowPixel(784, 104), CodeColour(7));
        DrawArchiveBox(BoxMode::Toggle);
    }
    // A number refresh while the box is hidden also closes the archive.
    archiveRecordNo = 4;
    DrawArchiveBox(BoxMode::NumberOnly);
    EXPECT_EQ(archiveBoxShown, 0);
    EXPECT_EQ(archiveRecordNo, 0);
}

class ArchiveHelpTest : public SideBoxTest {
protected:
    // The face colour of the panel at a blank place, the region r filled with
    // it, and text drawn there: what the panel's line must look like.
    QImage WithLine(const QImage& panel, const QRect& r, ColourRef face, int x, int y, const std::string& text) {
        const QImage shown = WindowImage().copy();
        WindowImage() = panel;
        for (int yy = r.top(); yy <= r.bottom(); ++yy)
            for (int xx = r.left(); xx <= r.right(); ++xx) WindowImage().setPixel(xx, yy, platform::ToQRgb(face));
        const Handle windowDc = GetDC(mainWindow);
        DrawBoardText(windowDc, x, y, 0, 18, 0, text);
        ReleaseDC(mainWindow, windowDc);
        QImage expected = WindowImage().copy();
        WindowImage() = shown;
        return expected;
    }
};

TEST_F(ArchiveHelpTest, PlacedAndFramedByLanguage) {
    struct Case {
        int language, x, y, right, bottom;
        int recallY, arrowsY, endY, eraseY, storeY;
    };
    const Case cases[] = {{0, 349, 162, 559, 332, 212, 234, 256, 278, 300},
                          {1, 326, 162, 576, 346, 226, 248, 270, 292, 314}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        language = static_cast<word>(c.language);
        FillWindow(kPlain);
        FreeAllButtons();
        ShowArchiveHelp();
        EXPECT_EQ(panelState, kPanelOpen);
        EXPECT_EQ(ArchiveHelpPlace().x, c.x);
        EXPECT_EQ(ArchiveHelpPlace().y, c.y);
        // The title bar up to the close box, and the raised frame's edges: light
        // grey at the left and top, black at the right and bottom.
        EXPECT_EQ(WindowPixel(c.x + 6, c.y + 6), CodeColour(128));
        EXPECT_EQ(WindowPixel(c.right - 25, c.y + 6), CodeColour(128));
        EXPECT_EQ(WindowPixel(c.x, c.y + 50), CodeColour(7));
        EXPECT_EQ(WindowPixel(c.right, c.y + 50), CodeColour(0));
        EXPECT_EQ(WindowPixel(c.x + 100, c.bottom), CodeColour(0));
        EXPECT_EQ(WindowPixel(c.x + 100, c.bottom + 20), kPlain);
        const int bx = c.x + 9;
        ExpectButton(bx, c.recallY, 46, 20, ActionArchiveRecall);
        ExpectButton(bx, c.arrowsY, 22, 20, ActionArchiveNext);
        ExpectButton(bx + 24, c.arrowsY, 22, 20, ActionArchivePrevious);
        ExpectButton(bx, c.endY, 46, 20, ActionArchiveEnd);
        ExpectButton(bx, c.eraseY, 46, 20, ActionArchiveErase);
        ExpectButton(bx, c.storeY, 46, 20, ActionArchiveStore);
        EXPECT_EQ(ButtonFor(ActionArchiveHelp), nullptr);
        // The up arrow's tip on the next button, 6 rows below its top.
        EXPECT_EQ(WindowPixel(bx + 11, c.arrowsY + 6), CodeColour(0));
        EXPECT_EQ(WindowPixel(bx + 35 - 7, c.arrowsY + 7), CodeColour(0));
    }
}

TEST_F(ArchiveHelpTest, LinesCarryTheRecordNumberWithoutABlank) {
    struct Case {
        int language, record, dx, dy;
        const char* line;
    };
    const Case cases[] = {
        {0, 12, 64, 54, "Recall position: 12"},
        {0, 0, 64, 120, "Erase position: 0"},
        {1, 12, 64, 134, "Stellung: 12 aus Archiv l\u00f6schen."},
        {1, 0, 64, 68, "Stellung: 0 aus dem Archiv laden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        language = static_cast<word>(c.language);
        archiveRecordNo = static_cast<word>(c.record);
        FillWindow(kPlain);
        ShowArchiveHelp();
        const HelpPanelPlace p = ArchiveHelpPlace();
        const int right = p.x + (c.language > 0 ? 250 : 210) - 6;
        const QRect line(p.x + 60, p.y + c.dy, right - (p.x + 60), 16);
        const ColourRef face = WindowPixel(p.x + 60, p.y + c.dy);
        const QImage panel = WindowImage().copy();
        EXPECT_TRUE(SameRegion(panel, WithLine(panel, line, face, p.x + c.dx, p.y + c.dy, c.line), line));
    }
}

}  // namespace
}  // namespace corvell::testing
