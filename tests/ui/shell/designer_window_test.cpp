// The board designer behind the real main window: opened by its menu command,
// clicked through the dispatcher, applied by its "ok" button (action 340) and
// closed by its close box; a rollout slice while it is open leaves the colours
// being designed alone.
#include <array>

#include "engine/engine.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "ui/panels/designer.h"

namespace corvell::testing::mainwindow {
namespace {

class DesignerWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        shellCalls.handleGameEvent = &HandleGameEvent;
        keep_.Keep(designerFrameColour), keep_.Keep(designerPointColourA), keep_.Keep(designerPointColourB);
        keep_.Keep(designerSurfaceSaved), keep_.Keep(designerPickedColour), keep_.Keep(rolloutTrials);
        keep_.Keep(rolloutWins), keep_.Keep(rolloutGammonWins), keep_.Keep(rolloutGammonLosses);
        // A short race: White to roll with one checker on its 24 point, Black
        // with two on its 6 point; Board 1's colours.
        board = {};
        board[6] = -2;
        board[24] = 1;
        workBoard = board;
        whiteOff = 14;
        blackOff = 13;
        programMode = 1;
        sideToMove = 1;
        die1 = die2 = 0;
        rolledDie1 = 3;
        rolledDie2 = 5;
        diceToPlay = 0;
        turnMoves = 2;
        demoTicks = 0;
        soundOff = 1;
        boardDesign = 1;
        frameColour = 147;
        pointColourA = 4;
        pointColourB = 193;
        surfaceColour = 114;
        CheckMenuItem(mainMenu, 5511, MF_CHECKED);
        pendingAction = ActionRelayout;
        BuildBoardImage();
        inputLockUntil = 0;
        f = DesignerPanelFrame();
    }
    void TearDown() override {
        keep_.RestoreAll();
        MainWindowTest::TearDown();
    }

    void Press(int dx, int dy) { Send(WM_LBUTTONDOWN, 0, MakeLParam(f.x0 + dx, f.y0 + dy)); }
    void Release(int dx, int dy) { Send(WM_LBUTTONUP, 0, MakeLParam(f.x0 + dx, f.y0 + dy)); }
    void Ok() {
        Press(493, 340);
        Release(493, 340);
    }

    DesignerFrame f;

private:
    WordKeeper keep_;
};

TEST_F(DesignerWindowTest, OkAppliesTheDesignedColoursAsTheUsersOwn) {
    Command(5508);
    ASSERT_EQ(panelState, kPanelDesigner);
    Press(175 + 22 * 4 + 5, 40);  // colour 4
    Release(175 + 22 * 4 + 5, 40);  // a release does not reach the designer
    EXPECT_EQ(designerPickedColour, 4);
    Press(125, 165);  // the sample's frame
    EXPECT_EQ(designerFrameColour, 4);
    EXPECT_EQ(frameColour, 147);
    EXPECT_EQ(panelState, kPanelDesigner);

    Ok();
    EXPECT_EQ(frameColour, 4);
    EXPECT_EQ(pointColourA, 4);
    EXPECT_EQ(pointColourB, 193);
    EXPECT_EQ(surfaceColour, 114);
    EXPECT_EQ(boardDesign, -1);
    EXPECT_FALSE(Checked(5511));
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(DesignerWindowTest, ARolloutSliceWhileTheDesignerIsOpenLeavesItsColoursIntact) {
    Command(5508);
    Press(175 + 22 * 9 + 5, 34 + 22 * 2 + 5);  // colour 41
    Press(140, 150);                            // the right-hand point
    Press(175 + 22 * 4 + 5, 40);                // colour 4
    ASSERT_EQ(designerPointColourA, 41);

    // One slice of the dialog's rollout: the engine searches, clearing its
    // shared work cells, and the rollout goes on.
    for (int cell = 70; cell <= 73; ++cell) workArray[cell] = 5;
    rolloutTrials = 9999;
    rolloutTrialsDone = 0;
    rolloutFromDialog = 1;
    RolloutStep();
    ASSERT_GT(rolloutTrialsDone, 0);
    ASSERT_EQ(rolloutFromDialog, 1);
    EXPECT_EQ(workArray[70], 0);
    EXPECT_EQ(panelState, kPanelDesigner);
    EXPECT_EQ(designerPickedColour, 4);

    Press(125, 165);  // the frame takes the colour picked before the slice
    EXPECT_EQ(designerFrameColour, 4);
    Ok();
    EXPECT_EQ(frameColour, 4);
    EXPECT_EQ(pointColourA, 41);
    EXPECT_EQ(pointColourB, 193);
    EXPECT_EQ(surfaceColour, 114);
}

TEST_F(DesignerWindowTest, CloseBoxDiscardsTheDesignAndRestoresTheSurface) {
    Command(5508);
    Press(40, 200);  // a pattern: on the surface at once
    EXPECT_EQ(surfaceColour, -24);
    Press(175 + 22 * 4 + 5, 40);
    Press(125, 165);
    Send(WM_LBUTTONDOWN, 0, MakeLParam(f.right - 10, f.y0 + 10));
    EXPECT_EQ(panelState, 0);  // the board presented again
    EXPECT_EQ(surfaceColour, 114);
    EXPECT_EQ(frameColour, 147);
    EXPECT_EQ(boardDesign, 1);
    EXPECT_TRUE(Checked(5511));
}

}  // namespace
}  // namespace corvell::testing::mainwindow
