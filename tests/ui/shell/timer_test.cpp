// The timer duties: the first tick, the demo's pace and notes, and the dialog
// rollout's slices.
#include "game/actions.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

class TimerTest : public MainWindowTest {
protected:
    void Tick() { Send(WM_TIMER, kMainTimer, 0); }

    // Analysis words for which no side is stuck.
    static void NobodyStuck() {
        featMyBack = 5;
        featOppBack = 20;
        myEnterChance = 75;
        featMyHomePointsBefore = 2;
        myPrimeHigh = 10;
        myPrimeLength = 2;
        oppBackOutsideBefore = 5;
    }
};

TEST_F(TimerTest, FirstTickEndsTheStartingStateOnce) {
    Start();
    ASSERT_EQ(programMode, 9999);
    pendingAction = 55;
    Tick();
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(callLog().startScreens, 1);
    EXPECT_EQ(pendingAction, 0);  // the start screen's welcome or resume
    Tick();
    Tick();
    EXPECT_EQ(callLog().startScreens, 1);
}

TEST_F(TimerTest, DemoCallsTheDispatcherEverySixthTick) {
    Start();
    programMode = 1;
    NobodyStuck();
    die1 = 3;
    demoTicks = 1;
    for (int i = 1; i <= 5; ++i) Tick();
    EXPECT_TRUE(callLog().codes.empty());
    Tick();
    ASSERT_EQ(callLog().codes.size(), 1u);
    EXPECT_EQ(callLog().codes[0], ActionContinue);
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(demoTicks, 1);
    for (int i = 1; i <= 6; ++i) Tick();
    EXPECT_EQ(callLog().codes.size(), 2u);
}

TEST_F(TimerTest, DemoClosesAnInformationPanelLeftOpen) {
    Start();
    programMode = 0;
    NobodyStuck();
    die1 = 3;
    panelState = 1;
    demoTicks = 5;
    Tick();
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(demoTicks, 3);
}

TEST_F(TimerTest, DemoNotesThatASideCannotMove) {
    Start();
    NobodyStuck();
    // White on the bar before a closed board, Black moved last.
    featMyBack = 0;
    myEnterChance = 0;
    die1 = 0;
    sideToMove = 1;
    demoTicks = 2;
    Tick();
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(demoTicks, 2);
    EXPECT_EQ(panelState, 100);

    // Black on point 24 behind a closed board, White moved last.
    NobodyStuck();
    panelState = 0;
    featOppBack = 24;
    featMyHomePointsBefore = 6;
    sideToMove = 0;
    demoTicks = 2;
    playMode = 0;
    Tick();
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(demoTicks, 2);

    // Never during a log replay.
    panelState = 0;
    sideToMove = 0;
    demoTicks = 2;
    playMode = 1;
    Tick();
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(demoTicks, 3);
}

TEST_F(TimerTest, DialogRolloutRunsASliceOnlyOutsideTheDemo) {
    Start();
    NobodyStuck();
    die1 = 3;
    rolloutFromDialog = 1;
    Tick();
    EXPECT_EQ(slices(), 1);
    demoTicks = 2;
    Tick();
    EXPECT_EQ(slices(), 1);
    demoTicks = 0;
    rolloutFromDialog = 0;
    Tick();
    EXPECT_EQ(slices(), 1);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
