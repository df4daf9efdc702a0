// The side boxes in the whole program: the tool strip's buttons open and close
// them, the archive box's buttons store and recall a position through the
// archive file, and its help button opens the help panel whose buttons work
// like the box's; the dice box's buttons enter the next roll by hand.
#include "game/actions.h"
#include "tests/ui/shell/real_program_fixture.h"
#include "ui/painting.h"
#include "ui/panels/boxes.h"

namespace corvell::testing::mainwindow {
namespace {

class SideBoxProgramTest : public RealProgramTest {
protected:
    // The program started, the welcome panel closed, and a game running with
    // White to play the opening roll.
    void StartAGame() {
        Start();
        Send(WM_TIMER, kMainTimer, 0);
        ProcessPendingMessages();
        Press(300, 300);  // closes the welcome panel
        Menu("&Start game");
        Key(Qt::Key_Return);
        clock.Advance(1000);
    }

    // A click, then time for the input lock to pass.
    void Press(int x, int y) {
        Click(x, y);
        clock.Advance(1000);
    }

    // The centre of the tool strip's n-th button (0 help, 1 scoreboard, 2
    // archive box, 3 dice box).
    static QPoint StripButton(int n) {
        const Handle dc = GetDC(mainWindow);
        const int left = StripButtonsLeft(GetDeviceCaps(dc, LOGPIXELSY));
        ReleaseDC(mainWindow, dc);
        return {left + 30 * n + 14, 18};
    }

    // The centre of the button with this action registered last.
    static QPoint ButtonCentre(int action) {
        QPoint centre;
        for (const ButtonRow& row : buttonTable) {
            if (row[kButtonLeft] != 0 && row[kButtonAction] == action) {
                centre = {(row[kButtonLeft] + row[kButtonRight]) / 2, (row[kButtonTop] + row[kButtonBottom]) / 2};
            }
        }
        if (centre.isNull()) ADD_FAILURE() << "no button " << action;
        return centre;
    }
    void PressButton(int action) {
        const QPoint p = ButtonCentre(action);
        Press(p.x(), p.y());
    }
};

TEST_F(SideBoxProgramTest, ArchiveBoxStoresRecallsAndExplains) {
    StartAGame();
    const QPoint strip = StripButton(2);
    Press(strip.x(), strip.y());
    EXPECT_EQ(archiveBoxShown, 1);
    EXPECT_EQ(panelState, 0);

    PressButton(ActionArchiveStore);
    EXPECT_TRUE(FileExists(PathOf("TESSARON.ARC")));
    Press(300, 300);  // closes "Position is saved."
    EXPECT_EQ(archiveRecordNo, 0);

    PressButton(ActionArchiveRecall);
    EXPECT_EQ(archiveRecordNo, 1);
    // The field shows the record on white.
    const int x0 = BoxLeft();
    const int y0 = boardTop + 8;
    EXPECT_EQ(platform::FromQRgb(platform::WindowSurface(mainWindow)->image.pixel(x0 + 7, y0 + 26)),
              MakeRgb(255, 255, 255));

    // The help panel's own "Store" appends a second record.
    PressButton(ActionArchiveHelp);
    EXPECT_EQ(panelState, 1);
    const QPoint helpStore = ButtonCentre(ActionArchiveStore);
    EXPECT_LT(helpStore.x(), x0);  // the panel's copy, over the board
    Press(helpStore.x(), helpStore.y());
    Press(300, 300);
    std::error_code ec;
    EXPECT_EQ(std::filesystem::file_size(PathOf("TESSARON.ARC"), ec), 52u);

    // The strip button again hides the box and closes the archive.
    Press(strip.x(), strip.y());
    EXPECT_EQ(archiveBoxShown, 0);
    EXPECT_EQ(archiveRecordNo, 0);
}

TEST_F(SideBoxProgramTest, DiceBoxEntersTheNextRollByHand) {
    StartAGame();
    // Let White's opening move be made and Black's turn be played.
    for (int step = 0; step < 20 && !(sideToMove == 1 && die1 == 0 && panelState == 0); ++step) {
        if (panelState != 0) {
            Press(300, 300);
        } else if (sideToMove == 0 && die1 > 0) {
            Menu("&Tip");
            clock.Advance(1000);
        } else {
            Key(Qt::Key_Return);
            clock.Advance(1000);
        }
    }
    ASSERT_EQ(die1, 0);
    ASSERT_EQ(sideToMove, 1);  // Black moved last: White rolls next
    const QPoint strip = StripButton(3);
    Press(strip.x(), strip.y());
    EXPECT_EQ(diceBoxShown, 1);
    PressButton(ActionDigitKey1 + 2);  // 3
    PressButton(ActionDigitKey1 + 4);  // 5
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(rolledDie1 + rolledDie2, 8);
    EXPECT_EQ(rolledDie1 * rolledDie2, 15);
    // Hidden again by the strip button.
    Press(strip.x(), strip.y());
    EXPECT_EQ(diceBoxShown, 0);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
