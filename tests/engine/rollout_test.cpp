// The rollout step and the turn restore: the systematic first rolls, what a
// rollout counts and puts back, the progress bar, the slice's second on the
// monotonic clock with the stop protocol, and undo after a computer move.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/rollout.h"
#include "tests/engine/fixture.h"
#include "tests/engine/search_fixture.h"

namespace corvell {
namespace {

TEST(FirstRollOfGame, GamesOneToThirtySixUseEveryOrderedRollOnceThenRepeat) {
    std::set<std::pair<int, int>> seen;
    for (int game = 1; game <= 36; ++game) {
        word d1 = 0;
        word d2 = 0;
        FirstRollOfGame(static_cast<word>(game), d1, d2);
        EXPECT_EQ(d1, 1 + (game - 1) % 6) << game;
        EXPECT_EQ(d2, 1 + (game - 1) / 6) << game;
        seen.insert({d1, d2});
    }
    EXPECT_EQ(seen.size(), 36u);
    word d1 = 0;
    word d2 = 0;
    FirstRollOfGame(37, d1, d2);
    EXPECT_EQ(std::make_pair(d1, d2), std::make_pair(word(1), word(1)));
    FirstRollOfGame(72, d1, d2);
    EXPECT_EQ(std::make_pair(d1, d2), std::make_pair(word(6), word(6)));
}

class RolloutTest : public fx::SearchTest {
protected:
    // Black (to roll first) has two checkers left on his 6 point and wins at once
    // only with 3-3, 4-4, 5-5 or 6-6; otherwise White bears off its last checker.
    void SetUpShortRace() {
        start_ = {};
        start_[6] = -2;
        start_[24] = 1;
        SetTurn(start_, 0, 3, 5);  // White has played 3-5: Black is to roll
        die1 = 0;
        die2 = 0;
    }
    fx::Cells start_{};
};

TEST_F(RolloutTest, ThirtySixGamesUseEveryFirstRollOnceAndPutEverythingBack) {
    clock_.stepMs = 0.0;  // the slice does not run out
    SetUpShortRace();
    myCheckers = 9;
    oppCheckers = 8;
    diceToPlay = 2;
    rolloutTrials = 36;
    rolloutTrialsDone = 0;
    rolloutFromDialog = 1;
    RolloutStep();

    EXPECT_EQ(rolloutTrialsDone, 36);
    EXPECT_EQ(rolloutWins, 4);  // one game for each of the four doublets
    EXPECT_EQ(rolloutGammonWins, 0);
    EXPECT_EQ(rolloutGammonLosses, 0);
    EXPECT_EQ(fx::BoardCells(), start_);
    EXPECT_EQ(fx::WorkBoardCells(), start_);
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(whiteOff, 14);
    EXPECT_EQ(blackOff, 13);
    EXPECT_EQ(rolledDie1, 3);
    EXPECT_EQ(rolledDie2, 5);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
    EXPECT_EQ(diceToPlay, 2);
    EXPECT_EQ(myCheckers, 9);
    EXPECT_EQ(oppCheckers, 8);
    EXPECT_EQ(rolloutFromDialog, 0);
    EXPECT_EQ(headless::shellRecord().Count("PresentBoard"), 1);
    EXPECT_TRUE(headless::shellRecord().panels.empty());
}

TEST_F(RolloutTest, GammonsAreCountedForEachSide) {
    clock_.stepMs = 0.0;
    // Black's last checker is on his ace point, White has borne off none: every
    // game Black wins is a gammon.
    start_ = {};
    start_[1] = -1;
    start_[2] = 15;
    SetTurn(start_, 0, 1, 2);
    die1 = 0;
    rolloutTrials = 36;
    RolloutStep();
    EXPECT_EQ(rolloutWins, 36);
    EXPECT_EQ(rolloutGammonWins, 36);
    EXPECT_EQ(rolloutGammonLosses, 0);
    EXPECT_EQ(fx::BoardCells(), start_);

    // White to roll with its last checker on its ace point, Black has borne off
    // none: every game is a gammon for White.
    start_ = {};
    start_[24] = 1;
    start_[23] = -15;
    SetTurn(start_, 1, 1, 2);
    die1 = 0;
    rolloutTrials = 36;
    rolloutTrialsDone = 0;
    RolloutStep();
    EXPECT_EQ(rolloutWins, 0);
    EXPECT_EQ(rolloutGammonWins, 0);
    EXPECT_EQ(rolloutGammonLosses, 36);
    EXPECT_EQ(fx::BoardCells(), start_);
    EXPECT_EQ(sideToMove, 1);
}

TEST_F(RolloutTest, OutsideTheDialogThePlayerIsAskedToWait) {
    clock_.stepMs = 0.0;
    SetUpShortRace();
    rolloutTrials = 2;
    RolloutStep();
    ASSERT_EQ(headless::shellRecord().panels.size(), 1u);
    EXPECT_EQ(headless::shellRecord().panels[0].text, "Please wait !");
    EXPECT_EQ(headless::shellRecord().panels[0].title, "");
}

TEST_F(RolloutTest, TheProgressBarGrowsWithTheGamesAndIsErasedAtTheEnd) {
    clock_.stepMs = 0.0;
    SetUpShortRace();
    clientWidth = 300;
    rolloutTrials = 100;
    rolloutFromDialog = 1;
    RolloutStep();
    std::vector<headless::ShapeDrawn> bars;
    const headless::ShapeDrawn* erase = nullptr;
    for (const auto& s : headless::shellRecord().shapes) {
        if (s.y0 == clientHeight - 14 && s.y1 == clientHeight - 3 && s.colour == 1) bars.push_back(s);
        if (s.x0 == 200 && s.y0 == clientHeight - 14 && s.colour == 9999) erase = &s;
    }
    ASSERT_EQ(bars.size(), 100u);
    EXPECT_EQ(bars[0].x0, 201);
    EXPECT_EQ(bars[2].x1, 203);    // ROUND(3 x 1.1 + 200)
    EXPECT_EQ(bars[99].x1, 310);   // ROUND(100 x 1.1 + 200)
    EXPECT_EQ(bars[99].kind, 3);
    ASSERT_NE(erase, nullptr);
    EXPECT_EQ(erase->x1, 282);     // min(310, clientWidth - 18)
}

// A clock whose monotonic seconds move 0.6 s per read while the time of day
// passes midnight: a slice is two games long whatever the time of day does.
class MidnightClock : public FakeClock {
public:
    double TimeOfDay() override {
        tod += 0.3;
        if (tod >= 86400.0) tod -= 86400.0;
        return tod;
    }
    double MonotonicSeconds() override {
        mono += 0.6;
        return mono;
    }
    double tod = 86399.5;
    double mono = 0.0;
};

TEST_F(RolloutTest, ASliceEndsAfterASecondAcrossMidnightAndStopsOnRequest) {
    MidnightClock midnight;
    ScopedClock use(&midnight);
    SetUpShortRace();
    myCheckers = 7;
    oppCheckers = 6;
    diceToPlay = 0;
    rolloutTrials = 9999;
    rolloutTrialsDone = 0;
    rolloutFromDialog = 1;

    RolloutStep();
    EXPECT_EQ(rolloutTrialsDone, 2);
    EXPECT_EQ(rolloutFromDialog, 1);  // still running
    EXPECT_EQ(fx::BoardCells(), start_);
    EXPECT_EQ(headless::shellRecord().Count("PresentBoard"), 0);

    // Stop: one more game, then the rollout ends.
    rolloutTrials = static_cast<word>(rolloutTrialsDone + 1);
    RolloutStep();
    EXPECT_EQ(rolloutTrialsDone, 3);
    EXPECT_EQ(rolloutFromDialog, 0);
    EXPECT_EQ(myCheckers, 7);
    EXPECT_EQ(oppCheckers, 6);
    EXPECT_EQ(fx::BoardCells(), start_);
    EXPECT_EQ(fx::WorkBoardCells(), start_);
    EXPECT_EQ(headless::shellRecord().Count("PresentBoard"), 1);
}

TEST_F(RolloutTest, DiceOnTheBoardArePlayedBeforeTheGamesStart) {
    clock_.stepMs = 0.0;
    SetUpShortRace();
    // Black to play 6-6 now: both checkers come off and every game starts from
    // a position in which Black has won; each game is then over at White's roll.
    sideToMove = 1;
    die1 = 6;
    die2 = 6;
    rolledDie1 = 6;
    rolledDie2 = 6;
    rolloutTrials = 3;
    rolloutFromDialog = 1;
    RolloutStep();
    EXPECT_EQ(board[6], 0);
    EXPECT_EQ(rolloutTrialsDone, 3);
}

TEST_F(RolloutTest, AGameInWhichNeitherSideCanEverMoveEndsUncounted) {
    clock_.stepMs = 0.0;
    // Both sides on the bar against closed boards (a position of the editor).
    start_ = {};
    start_[0] = 3;
    start_[25] = -3;
    for (int p = 1; p <= 6; ++p) start_[p] = -2;
    for (int p = 19; p <= 24; ++p) start_[p] = 2;
    SetTurn(start_, 0, 1, 2);
    die1 = 0;
    rolloutTrials = 1;
    rolloutFromDialog = 1;
    RolloutStep();
    EXPECT_EQ(rolloutTrialsDone, 1);
    EXPECT_EQ(rolloutWins, 0);
    EXPECT_EQ(rolloutGammonLosses, 0);
    EXPECT_EQ(fx::BoardCells(), start_);
}

TEST_F(RolloutTest, RestoringTheTurnStartCountsTheCheckersOff) {
    fx::Cells turnStart{};
    turnStart[1] = 2;
    turnStart[12] = 5;
    turnStart[17] = 3;
    turnStart[19] = 3;  // 13 White checkers
    turnStart[24] = -2;
    turnStart[13] = -5;
    turnStart[8] = -3;
    turnStart[6] = -4;  // 14 Black checkers
    SetTurn(turnStart, 0, 2, 4);
    fx::SetBoard(board, fx::kStandardStart);
    sideToMove = 0;
    RestoreTurnStart();
    EXPECT_EQ(fx::BoardCells(), turnStart);
    EXPECT_EQ(whiteOff, 2);
    EXPECT_EQ(blackOff, 1);
    EXPECT_EQ(sideToMove, 0);  // the side of the saved turn
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 4);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(RolloutTest, UndoAfterAComputerMoveRestoresTheTurnStart) {
    const fx::Cells& middle = fx::kMiddleGame;
    SetTurn(middle, 1, 2, 4);  // Black, the computer, rolled 2-4
    programMode = 1;
    EngineMove();
    ASSERT_NE(fx::BoardCells(), middle);
    EXPECT_EQ(fx::WorkBoardCells(), middle);

    RestoreTurnStart();
    EXPECT_EQ(fx::BoardCells(), middle);
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 4);
    EXPECT_EQ(whiteOff, 0);
    EXPECT_EQ(blackOff, 0);
    EXPECT_EQ(pendingAction, 0);
}

}  // namespace
}  // namespace corvell
