// Push buttons: their look, the button table (fill, replace, full, inert codes)
// and the tracker's press and release with the visible-frame test.
#include "tests/ui/panels/panel_fixture.h"

namespace corvell::testing {
namespace {

using ButtonTest = PanelTest;

// Builds the expected table row: left, top, right = x + width, bottom = y + height, code. For
// example, Row(100, 40, 60, 22, 0) is {100, 40, 160, 62, 0}.
ButtonRow Row(int x, int y, int width, int height, int action) {
    return {static_cast<word>(x), static_cast<word>(y), static_cast<word>(x + width), static_cast<word>(y + height),
            static_cast<word>(action)};
}

TEST_F(ButtonTest, RaisedLookWithOuterLine) {
    // r and b are x + 60 and y + 22, so the drawing covers one pixel more than the width and
    // height: column r and row b - 1 are still painted.
    const int x = 100, y = 100, r = 160, b = 122;
    DrawButton(dc, x, y, 60, 22, 1, "ok", 0);
    // The frame runs from the outer colour-8 line through the white and black ring to the inner
    // colour-7 and colour-8 ring, with the face in the menu colour.
    EXPECT_EQ(Px(x, y), kBackground);  // the outer line leaves the corners out
    EXPECT_EQ(Px(x + 1, y), CodeColour(8));
    EXPECT_EQ(Px(x, y + 1), CodeColour(8));
    EXPECT_EQ(Px(r, b - 1), CodeColour(8));
    EXPECT_EQ(Px(x + 1, y + 1), kWhite);
    EXPECT_EQ(Px(r - 1, y + 1), kWhite);
    EXPECT_EQ(Px(r - 1, b - 1), CodeColour(0));
    EXPECT_EQ(Px(x + 2, b - 1), CodeColour(0));
    EXPECT_EQ(Px(x + 2, y + 2), CodeColour(7));
    EXPECT_EQ(Px(r - 2, b - 2), CodeColour(8));
    EXPECT_EQ(Px(x + 4, y + 4), GetSysColor(COLOR_MENU));
    EXPECT_GT(Count(CodeColour(0), QRect(x + 4, y + 4, 52, 14)), 5);  // the label
}

TEST_F(ButtonTest, WithoutOuterLineForOtherStyles) {
    DrawButton(dc, 100, 100, 28, 28, 0, "", 72);
    EXPECT_EQ(Px(101, 100), kBackground);
    EXPECT_EQ(Px(100, 101), kBackground);
    EXPECT_EQ(Px(101, 101), kWhite);
}

TEST_F(ButtonTest, LabelPositionIsLeftInTheSpanWords) {
    DrawButton(dc, 100, 100, 60, 22, 1, "Close", 0);
    TextExtent extent;
    GetTextExtentPoint32(dc, "Close", extent);
    // The label starts at the button's centre minus half the text width, rounded, and moves 5
    // further right when the vertical resolution exceeds 96. For a text width of 30 this gives 100
    // + 30 - 15 = 115.
    int xt = ROUND(100 + 30 - static_cast<ext>(extent.cx) / 2);
    if (GetDeviceCaps(dc, LOGPIXELSY) > 96) xt += 5;
    EXPECT_EQ(spanX0, xt);
    // The label's top is the button's top plus 4.
    EXPECT_EQ(spanY0, 104);
}

TEST_F(ButtonTest, NumberLabelsLoseTheirSignPosition) {
    const auto look = [&](const char* label) {
        Surface().fill(platform::ToQRgb(kBackground));
        DrawButton(dc, 100, 100, 30, 22, 1, label, 49);
        return Surface().copy(100, 100, 31, 23);
    };
    const QImage digit = look("5");
    // For a label ending in a digit, the first character is dropped whatever it is, so " 5" and
    // "a5" draw exactly as "5". The "ok" versus "k" check shows a non-numeric label keeps its
    // first character.
    EXPECT_EQ(look(" 5"), digit);
    EXPECT_EQ(look("a5"), digit);
    EXPECT_NE(look("ok"), look("k"));
}

TEST_F(ButtonTest, TableFillsInOrderAndReplacesByCorner) {
    FreeAllButtons();
    DrawButton(dc, 100, 40, 60, 22, 1, "ok", 0);
    DrawButton(dc, 200, 40, 30, 22, 1, " 1", 49);
    DrawButton(dc, 300, 40, 30, 22, 1, " 2", 50);
    // Rows fill from index 0 in drawing order.
    EXPECT_EQ(buttonTable[0], Row(100, 40, 60, 22, 0));
    EXPECT_EQ(buttonTable[1], Row(200, 40, 30, 22, 49));
    EXPECT_EQ(buttonTable[2], Row(300, 40, 30, 22, 50));
    // Redrawing at an existing corner rewrites that row instead of taking a new one, so row 3
    // stays free.
    DrawButton(dc, 100, 40, 60, 22, 1, "ok", 0);
    EXPECT_EQ(buttonTable[0], Row(100, 40, 60, 22, 0));
    EXPECT_EQ(buttonTable[3][kButtonLeft], 0);
    // Matching is by corner alone; size and code are overwritten with the new button's values.
    DrawButton(dc, 200, 40, 44, 30, 1, "Help", 370);  // another button at row 1's corner
    EXPECT_EQ(buttonTable[1], Row(200, 40, 44, 30, 370));
    DrawButton(dc, 400, 40, 30, 22, 1, " 3", 51);
    EXPECT_EQ(buttonTable[3], Row(400, 40, 30, 22, 51));
    // Decorative buttons with a negative code are drawn but not registered.
    DrawButton(dc, 500, 40, 30, 22, 1, ">", -1);
    EXPECT_EQ(buttonTable[4][kButtonLeft], 0);
    EXPECT_EQ(Px(501, 41), kWhite);
}

TEST_F(ButtonTest, LayoutFreesOnlyTheLeftColumn) {
    DrawButton(dc, 100, 40, 60, 22, 1, "ok", 7);
    FreeAllButtons();
    // FreeAllButtons only zeroes the left edge; top, right, bottom and code remain.
    EXPECT_EQ(buttonTable[0], (ButtonRow{0, 40, 160, 62, 7}));  // left edge 0, the rest kept
}

TEST_F(ButtonTest, FullTableLeavesTheNextButtonInert) {
    // Fills every row with a distinct code on a grid ten buttons wide.
    for (int i = 0; i < kButtonRows; ++i) DrawButton(dc, 10 + 60 * (i % 10), 40 + 30 * (i / 10), 40, 20, 1, "", 100 + i);
    for (int i = 0; i < kButtonRows; ++i) ASSERT_EQ(buttonTable[i][kButtonAction], 100 + i);
    const auto before = buttonTable;
    // One more button than the table holds is drawn at a new corner; it is painted but not stored.
    DrawButton(dc, 10 + 60 * 5, 40 + 30 * 6, 40, 20, 1, "", 999);  // the 52nd
    EXPECT_EQ(buttonTable, before);
    // Pressing the unregistered button neither holds anything nor posts, so pendingAction keeps
    // 1001.
    Mouse(10 + 60 * 5 + 20, 40 + 30 * 6 + 10);
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(pendingAction, 1001);
    // A registered corner can still be taken over.
    DrawButton(dc, 10, 40, 40, 20, 1, "", 5);
    EXPECT_EQ(buttonTable[0][kButtonAction], 5);
}

TEST_F(ButtonTest, PressAndReleaseWithoutPanelPostTheCode) {
    DrawButton(dc, 200, 200, 30, 22, 1, " 4", 52);
    // A press sets the held state and sinks the button but does not post yet; pendingAction keeps
    // 1001.
    Mouse(215, 211);
    EXPECT_EQ(panelState, kButtonHeldStep);
    EXPECT_EQ(pendingAction, 1001);
    // Sunken look: the rings inside out.
    EXPECT_EQ(Px(201, 201), CodeColour(0));
    EXPECT_EQ(Px(229, 221), kWhite);
    EXPECT_EQ(Px(202, 202), CodeColour(8));
    EXPECT_EQ(Px(228, 220), CodeColour(7));
    // The release posts the pressed button's code wherever the mouse is, because the press already
    // chose the row.
    Mouse(400, 400);  // released elsewhere: still this button
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(pendingAction, 52);
    // Raised again.
    EXPECT_EQ(Px(201, 201), kWhite);
    EXPECT_EQ(Px(229, 221), CodeColour(0));
    EXPECT_EQ(Px(202, 202), CodeColour(7));
    EXPECT_EQ(Px(228, 220), CodeColour(8));
}

TEST_F(ButtonTest, PressShiftsTheFaceAndReleaseMovesItBack) {
    DrawButton(dc, 200, 200, 60, 22, 1, "ok", 0);
    const QImage face = Surface().copy(204, 204, 52, 14);
    Mouse(230, 211);
    // While held, the face is shifted one pixel right and down.
    EXPECT_EQ(Surface().copy(205, 205, 52, 14), face);
    Mouse(230, 211);
    EXPECT_EQ(Surface().copy(204, 204, 52, 14), face);
}

TEST_F(ButtonTest, PanelStateRunsThroughHeldValues) {
    struct Case {
        word before;
        word held;
        word after;
    };
    // The held value is the state before plus 10 from none, or 11 from open or designer; from
    // designer, the release leaves 1.
    const Case cases[] = {{kPanelNone, 10, 0}, {kPanelOpen, 11, 1}, {kPanelDesigner, 11, 1}};
    for (const Case& c : cases) {
        Surface().fill(platform::ToQRgb(kBackground));
        DrawButton(dc, 200, 200, 60, 22, 1, "Apply", 340);
        panelState = c.before;
        Mouse(230, 211);
        EXPECT_EQ(panelState, c.held) << c.before;
        Mouse(230, 211);
        EXPECT_EQ(panelState, c.after) << c.before;
        EXPECT_EQ(pendingAction, 340) << c.before;
    }
}

TEST_F(ButtonTest, OkButtonOfAnOpenPanelPostsNothing) {
    OpenPanel(dc, 100, 100, 300, 250, "1Note");
    DrawButton(dc, 170, 220, 60, 22, 1, "ok", 0);
    Mouse(200, 230);
    // Pressing over an open panel gives 11; the ok button's code 0 then leaves pendingAction at 0.
    EXPECT_EQ(panelState, 11);
    Mouse(200, 230);
    EXPECT_EQ(panelState, 1);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(ButtonTest, OutlineIsNotInside) {
    DrawButton(dc, 200, 200, 60, 22, 1, "ok", 9);
    // These are the outermost pixels of the 60 by 22 button at (200, 200); none of them counts as
    // inside, while (201, 201) does.
    const int misses[][2] = {{200, 211}, {260, 211}, {230, 200}, {230, 222}};
    for (const auto& m : misses) {
        panelState = kPanelOpen;
        Mouse(m[0], m[1]);
        EXPECT_EQ(panelState, kPanelOpen) << m[0] << "," << m[1];
        EXPECT_EQ(pendingAction, 1001);
    }
    Mouse(201, 201);
    EXPECT_EQ(panelState, 11);
}

TEST_F(ButtonTest, CoveredOrVanishedButtonsDoNotReact) {
    DrawButton(dc, 200, 200, 60, 22, 1, "ok", 9);
    // The board presented over it: the row stays, the drawing is gone.
    DrawShape(dc, 190, 190, 280, 240, 2, 2, 3);
    Mouse(230, 211);
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(pendingAction, 1001);
    // Partly covered: the bottom line is not black all along.
    Surface().fill(platform::ToQRgb(kBackground));
    DrawButton(dc, 200, 200, 60, 22, 1, "ok", 9);
    // Only part of the bottom line is covered, which is enough to refuse the press.
    DrawShape(dc, 250, 215, 270, 230, 15, 15, 3);
    Mouse(230, 211);
    EXPECT_EQ(panelState, 0);
    // Drawn off screen only: the window shows no button there.
    Surface().fill(platform::ToQRgb(kBackground));
    // Drawing into an off-screen buffer registers a row, but the window's surface has no frame
    // there.
    const Handle buffer = CreateCompatibleDC(dc);
    const Handle bitmap = CreateCompatibleBitmap(buffer, 640, 481);
    SelectObject(buffer, bitmap);
    DrawButton(buffer, 300, 300, 60, 22, 1, "ok", 11);
    Mouse(330, 311);
    EXPECT_EQ(panelState, 0);
    DeleteDC(buffer);
    DeleteObject(bitmap);
}

TEST_F(ButtonTest, ButtonReachingOutOfTheWindowCannotBePressed) {
    // The button reaches x 660, so part of its frame can never be seen and a press is refused.
    DrawButton(dc, 620, 200, 40, 22, 1, "x", 9);  // its right part lies outside
    Mouse(630, 211);
    EXPECT_EQ(panelState, 0);
}

TEST_F(ButtonTest, CoveredRowIsSkippedForAVisibleOneBelowIt) {
    // The press skips the covered row 0 and takes row 1, whose frame is visible. Its state goes
    // from 0 to 10, and the release posts 22.
    DrawButton(dc, 200, 200, 100, 40, 1, "", 21);  // row 0, then covered by ...
    DrawShape(dc, 195, 195, 305, 245, 2, 2, 3);
    DrawButton(dc, 220, 210, 40, 20, 1, "", 22);  // ... a later button inside it
    Mouse(240, 220);
    EXPECT_EQ(panelState, 10);
    Mouse(240, 220);
    EXPECT_EQ(pendingAction, 22);
}

TEST_F(ButtonTest, DrawingBetweenPressAndReleaseDoesNotChangeTheCode) {
    DrawButton(dc, 100, 100, 60, 22, 1, "Next", 373);
    DrawButton(dc, 200, 100, 60, 22, 1, "Prev", 381);
    Mouse(130, 111);
    // An animation or another button rewrites the shared span words.
    spanX0 = 200;
    spanY0 = 100;
    spanX1 = 260;
    spanY1 = 122;
    DrawButton(dc, 300, 300, 60, 22, 1, "End", 379);
    Mouse(130, 111);
    EXPECT_EQ(pendingAction, 373);
}

TEST_F(ButtonTest, LayoutBetweenPressAndReleasePostsNothing) {
    DrawButton(dc, 100, 100, 60, 22, 1, "Store", 382);
    Mouse(130, 111);
    // Freeing the table between press and release leaves the state at 0 and pendingAction at 0.
    FreeAllButtons();
    Mouse(130, 111);
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(ButtonTest, MessageStateOnlyBecomesOpen) {
    DrawButton(dc, 100, 100, 60, 22, 1, "ok", 5);
    const QImage before = Surface().copy();
    // From the message state the tracker only moves to kPanelOpen; it presses, draws and posts
    // nothing even over a button.
    panelState = kPanelMessage;
    pendingAction = 1001;
    mouseX = 130;
    mouseY = 111;
    TrackPanelButton();
    EXPECT_EQ(panelState, kPanelOpen);
    EXPECT_EQ(pendingAction, 1001);
    EXPECT_EQ(Surface(), before);
}

TEST_F(ButtonTest, ReleaseWaitsATenthOfASecond) {
    DrawButton(dc, 100, 100, 60, 22, 1, "ok", 5);
    Mouse(130, 111);
    // The clock is simulated seconds of the day; the release advances it by more than 0.1 and less
    // than 0.2 before returning.
    const double start = clock.timeOfDay;
    Mouse(130, 111);
    EXPECT_GT(clock.timeOfDay - start, 0.1);
    EXPECT_LT(clock.timeOfDay - start, 0.2);
    // Just before midnight the wait ends when the clock wraps.
    Mouse(130, 111);
    // A wait begun here would cross 86400, and the wrap of the time of day ends it instead of
    // stalling, so the release still posts 5.
    clock.timeOfDay = 86399.98;
    Mouse(130, 111);
    EXPECT_EQ(pendingAction, 5);
}

}  // namespace
}  // namespace corvell::testing
