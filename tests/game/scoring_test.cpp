// The end-of-game scoring: winner, kind of win and points, the scoring panel,
// the result counters and the scoreboard view.
#include <gtest/gtest.h>

#include <string>

#include "engine/textnum.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "tests/game/match_fixture.h"

namespace corvell {
namespace {

using testing::GameControlTest;

// One row of the scoring table: the board and cube words set before ScoreGame, then the winner,
// points and English result line expected after it.
struct PointsCase {
    const char* name;
    int myCheckers, oppCheckers;  // White's and Black's checkers on the board
    int featMyBack, featOppBack;  // rearmost checkers
    // The ints are copied one to one into the game words of the same names; in the table cubeOwner
    // takes -1, 0 or 1, and cubeOff and jacobyOff are 0 or 1.
    int sideToMove, cubeOwner, cubeValue, cubeOff, jacobyOff;
    bool whiteWins;
    // The total for the winner, e.g. a backgammon with cube 4 gives 3 × 4 = 12, and a gammon with
    // cube 2 gives 2 × 2 = 4.
    int points;
    const char* line;  // the English result line
};

// plain, gammon and backgammon x cube value x Jacoby x cube off x drop x resignation
const PointsCase kPointsTable[] = {
    // White bears off all, Black none off and caught on point 20.
    {"backgammon cube 1 Jacoby off", 0, 15, 25, 20, 0, 0, 1, 0, 1, true, 3, "White wins \"triple\" !"},
    {"backgammon cube 1 Jacoby on", 0, 15, 25, 20, 0, 0, 1, 0, 0, true, 1, "White wins \"plain\" !"},
    {"backgammon cube 4 Jacoby on", 0, 15, 25, 20, 0, 1, 4, 0, 0, true, 12, "White wins \"triple\" !"},
    {"backgammon cube 4 Jacoby off", 0, 15, 25, 20, 0, 1, 4, 0, 1, true, 12, "White wins \"triple\" !"},
    // Gammons.
    {"gammon cube 2 Jacoby on", 0, 15, 25, 12, 0, 1, 2, 0, 0, true, 4, "White wins \"double\" !"},
    {"gammon cube 1 Jacoby on", 0, 15, 25, 12, 0, 0, 1, 0, 0, true, 1, "White wins \"plain\" !"},
    {"gammon cube off Jacoby on", 0, 15, 25, 12, 0, 0, 1, 1, 0, true, 1, "White wins \"plain\" !"},
    {"gammon cube off Jacoby off", 0, 15, 25, 12, 0, 0, 1, 1, 1, true, 2, "White wins \"double\" !"},
    {"gammon cube off resets a stale cube", 0, 15, 25, 12, 0, 1, 4, 1, 1, true, 2, "White wins \"double\" !"},
    {"Black backgammon cube 2", 15, 0, 3, 0, 1, -1, 2, 0, 0, false, 6, "Black wins \"triple\" !"},
    {"Black gammon cube 2", 15, 0, 10, 0, 1, -1, 2, 0, 0, false, 4, "Black wins \"double\" !"},
    // Plain wins: the loser has borne off a checker.
    {"White plain cube 2", 0, 5, 25, 12, 0, 1, 2, 0, 1, true, 2, "White wins plain"},
    {"Black plain cube 1", 8, 0, 10, 0, 1, 0, 1, 0, 1, false, 1, "Black wins plain"},
    // Dropped doubles: the doubler wins the cube value, plain.
    {"White doubles, Black drops", 10, 9, 5, 20, 1, 1, 2, 0, 0, true, 2, "White wins plain"},
    {"Black doubles, White drops", 10, 9, 5, 20, 0, -1, 2, 0, 0, false, 2, "Black wins plain"},
    {"White doubles a Black cube, Black drops", 12, 13, 5, 20, 1, 1, 8, 0, 1, true, 8, "White wins plain"},
    // Resignations: the winner's count is 0.
    {"White resigns, none off, caught", 15, 0, 3, 20, 1, 0, 2, 0, 0, false, 6, "Black wins \"triple\" !"},
    {"White resigns, none off, Jacoby", 15, 0, 3, 20, 1, 0, 1, 0, 0, false, 1, "Black wins \"plain\" !"},
    {"White resigns after bearing off", 14, 0, 20, 20, 1, 0, 2, 0, 1, false, 2, "Black wins plain"},
    {"computer resigns after bearing off", 0, 14, 5, 20, 0, 0, 2, 0, 0, true, 2, "White wins plain"},
    {"Black resigns, none off, caught", 0, 15, 5, 20, 0, 0, 2, 0, 0, true, 6, "White wins \"triple\" !"},
};

// Joins the game fixture with gtest parameters, so each kPointsTable row runs as its own test on
// the fixture's setup.
class PointsTable : public GameControlTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsTable, WinnerPointsAndResultLine) {
    const PointsCase& c = GetParam();
    myCheckers = static_cast<word>(c.myCheckers);
    oppCheckers = static_cast<word>(c.oppCheckers);
    featMyBack = static_cast<word>(c.featMyBack);
    featOppBack = static_cast<word>(c.featOppBack);
    sideToMove = static_cast<word>(c.sideToMove);
    cubeOwner = static_cast<word>(c.cubeOwner);
    cubeValue = static_cast<word>(c.cubeValue);
    cubeOff = static_cast<word>(c.cubeOff);
    jacobyOff = static_cast<word>(c.jacobyOff);
    // Counting against a human, so only the VsHuman counters may change; the VsComputer sum is
    // checked to stay 0.
    opponentHuman = 1;  // no figure

    ScoreGame();

    // loopIndex is expected to hold the winner after scoring: 1 for White, 0 for Black.
    EXPECT_EQ(loopIndex, c.whiteWins ? 1 : 0);
    // Only the winner's counters grow, the points by the row's total and the games by one; the
    // loser's stay 0.
    EXPECT_EQ(whitePointsVsHuman, c.whiteWins ? c.points : 0);
    EXPECT_EQ(whiteGamesVsHuman, c.whiteWins ? 1 : 0);
    EXPECT_EQ(blackPointsVsHuman, c.whiteWins ? 0 : c.points);
    EXPECT_EQ(blackGamesVsHuman, c.whiteWins ? 0 : 1);
    EXPECT_EQ(whitePointsVsComputer + blackPointsVsComputer, 0);
    // Gammons and backgammons quote the kind of win and end in " !"; plain wins end in the bare
    // word plain, and a Jacoby-reduced win is quoted as "plain" !.
    EXPECT_NE(Shell().FindText(c.line), nullptr) << c.line;
    // The total line is the points in NumText form followed by " Scores", the same form as the " 4
    // Scores" the panel test looks up.
    const std::string total = NumText(c.points) + " Scores";
    EXPECT_NE(Shell().FindText(total), nullptr) << total;
    // Scoring leaves programMode 0 and doubling off; SecondCallAndDemoDoNothing relies on
    // programMode 0 to make a repeat call count nothing.
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(doublingAllowed, 0);
}

// Test names come from the row names with each character that is not a letter or digit turned into
// '_', e.g. "backgammon cube 1 Jacoby off" becomes backgammon_cube_1_Jacoby_off.
INSTANTIATE_TEST_SUITE_P(ScoreGame, PointsTable, ::testing::ValuesIn(kPointsTable),
                         [](const ::testing::TestParamInfo<PointsCase>& info) {
                             std::string n = info.param.name;
                             // The cast to unsigned char keeps isalnum defined for characters with
                             // the high bit set.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

using ScoreGameTest = GameControlTest;

// A gammon against the computer with a cube of 2 is worth 4 points: White's 7 become 11 and 3
// games become 4, while Black's 99 and 40 stay.
TEST_F(ScoreGameTest, ScoringPanelLayoutCountersAndFile) {
    myCheckers = 0;
    oppCheckers = 15;
    featOppBack = 12;
    cubeValue = 2;
    cubeOwner = 1;
    whitePointsVsComputer = 7;
    whiteGamesVsComputer = 3;
    blackPointsVsComputer = 99;
    blackGamesVsComputer = 40;

    ScoreGame();

    // The panel origin: 7 * 32 + 10 - 90 = 144 across and 5 * 32 + 40 - 114 = 86 down; the panel's
    // bottom edge is expected 276 below y0.
    const int x0 = 7 * 32 + 10 - 90;
    const int y0 = 5 * 32 + 40 - 114;
    ASSERT_EQ(Shell().panelsOpened.size(), 1u);
    EXPECT_EQ(Shell().panelsOpened[0].title, "-1Scoring");
    EXPECT_EQ(Shell().panelsOpened[0].x0, x0);
    EXPECT_EQ(Shell().panelsOpened[0].y1, y0 + 276);
    EXPECT_EQ(whitePointsVsComputer, 11);
    EXPECT_EQ(whiteGamesVsComputer, 4);

    // The cube value left of its square, the total right-aligned by its length.
    const auto* cube = Shell().FindText(" 2");
    ASSERT_NE(cube, nullptr);
    // The two-character cube text " 2" is set 8 pixels left of x0 + 94.
    EXPECT_EQ(cube->x, x0 + 94 - 8);
    EXPECT_EQ(Shell().FindText("Cube  :")->y, y0 + 75);
    EXPECT_EQ(Shell().FindText(" 4 Scores")->x, x0 + 90 - 5);
    // Counters right-aligned: a third character moves the number 5.5 pixels left.
    EXPECT_EQ(Shell().FindText(" 11")->x, x0 + 114);  // ROUND(x0 + 130 - 16.5), ties to even
    // The two characters of " 4" sit 2 × 5.5 = 11 pixels left of the column's right edge at x0 +
    // 190.
    EXPECT_EQ(Shell().FindText(" 4")->x, x0 + 190 - 11);
    EXPECT_EQ(Shell().FindText(" 99")->y, y0 + 192);
    EXPECT_NE(Shell().FindText("Computer"), nullptr);

    // The figure starts at the bottom edge of the panel against the computer.
    EXPECT_EQ(Shell().Count("AnimatePointerFigure"), 1);
    // The figure is expected to start 2 pixels above the panel's bottom edge at y0 + 276,
    // somewhere along its 140-pixel width.
    EXPECT_EQ(mouseY, y0 + 274);
    EXPECT_GE(mouseX, x0 + 1);
    EXPECT_LT(mouseX, x0 + 141);

    // After scoring, the results file holds all twelve counters on one line: the four against the
    // computer first, then the human and match counters, here all 0.
    EXPECT_EQ(testing::FileContent("TESSARON.RES"),
              " 11  4  99  40  0  0  0  0  0  0  0  0 \r\n");
}

// Same gammon as above, but with language 1 for German and against a human, so no pointer figure
// is animated.
TEST_F(ScoreGameTest, GermanTexts) {
    language = 1;
    opponentHuman = 1;
    myCheckers = 0;
    oppCheckers = 15;
    featOppBack = 12;
    cubeValue = 2;
    ScoreGame();
    EXPECT_NE(Shell().FindText("Weiss hat gewonnen"), nullptr);
    EXPECT_NE(Shell().FindText("Wertung: \"doppelt\" !"), nullptr);
    EXPECT_NE(Shell().FindText("Doppler"), nullptr);
    EXPECT_NE(Shell().FindText(" 4 Punkte"), nullptr);
    EXPECT_NE(Shell().FindText("Spieler     Punkte   Spiele"), nullptr);
    EXPECT_EQ(Shell().panelsOpened.at(0).title, "-1Punktewertung");
    EXPECT_EQ(Shell().Count("AnimatePointerFigure"), 0);
}

// With cubeOff the Cube line is left out entirely; Black keeps 3 checkers on the board, so White's
// win is plain.
TEST_F(ScoreGameTest, CubeOffShowsNoCube) {
    cubeOff = 1;
    myCheckers = 0;
    oppCheckers = 3;
    ScoreGame();
    EXPECT_EQ(Shell().FindText("Cube  :"), nullptr);
    EXPECT_NE(Shell().FindText("White wins plain"), nullptr);
}

// Black's gammon with cube 2 (15 White checkers left, rearmost on 10) is expected in the game log
// as a line of 33 spaces and "wins 4 point".
TEST_F(ScoreGameTest, MatchLogResultCode) {
    logCursor = 880;
    logMoveNo = 1;
    rolledDie1 = 1;  // Black's last turn bore off the last checker
    rolledDie2 = 2;
    workBoard[1] = -1;
    myCheckers = 15;
    oppCheckers = 0;
    featMyBack = 10;
    cubeValue = 2;
    ScoreGame();
    EXPECT_NE(testing::FileContent("TESSARON.GAM").find(std::string(33, ' ') + "wins 4 point\r\n"),
              std::string::npos);
}

// The first call counts one game and sets programMode to 0, so the second call must leave the game
// count at 1.
TEST_F(ScoreGameTest, SecondCallAndDemoDoNothing) {
    myCheckers = 0;
    oppCheckers = 5;
    ScoreGame();
    ScoreGame();  // programMode is 0 now
    EXPECT_EQ(whiteGamesVsComputer, 1);

    testing::ResetGameWords();
    Shell().Clear();
    // While demoTicks is set, scoring clears demoTicks, counts no game, opens no panel and leaves
    // programMode at 1.
    demoTicks = 3;
    myCheckers = 0;
    ScoreGame();
    EXPECT_EQ(demoTicks, 0);
    EXPECT_EQ(whiteGamesVsComputer, 0);
    EXPECT_TRUE(Shell().panelsOpened.empty());
    EXPECT_EQ(programMode, 1);
}

// Adding 3 × 4 = 12 to 32760 would give 32772, beyond the 16-bit limit 32767, so the counter is
// expected to stop at 32767.
TEST_F(ScoreGameTest, CountersSaturateInsteadOfTurningNegative) {
    whitePointsVsComputer = 32760;
    myCheckers = 0;
    oppCheckers = 15;
    featOppBack = 20;
    cubeValue = 4;
    ScoreGame();
    EXPECT_EQ(whitePointsVsComputer, 32767);
}

// With programMode 0 and a pending ActionScoreboard, ScoreGame only shows the counters and counts
// no game.
TEST_F(ScoreGameTest, ScoreboardViewChangesNothing) {
    programMode = 0;
    pendingAction = ActionScoreboard;
    ScoreGame();
    EXPECT_EQ(Shell().panelsOpened.at(0).title, "-1Scoreboard");
    EXPECT_NE(Shell().FindText("R e s u l t"), nullptr);
    EXPECT_NE(Shell().FindText("Corvell 7.17#40"), nullptr);
    // All counters 0: only the ok button, and both bars a stub at the axis.
    ASSERT_EQ(Shell().buttons.size(), 1u);
    EXPECT_EQ(Shell().buttons[0].caption, "ok");
    const int x0 = 7 * 32 + 10 - 90;
    const int y0 = 5 * 32 + 40 - 114;
    int bars = 0;
    // The two bars are the kind 3 shapes starting at x0 + 186 and x0 + 201; with every counter 0
    // each is a 2-pixel stub from the axis at y0 + 118 up to y0 + 116.
    for (const auto& s : Shell().shapes) {
        if (s.kind == 3 && (s.x0 == x0 + 186 || s.x0 == x0 + 201)) {
            EXPECT_EQ(s.y0, y0 + 118);
            EXPECT_EQ(s.y1, y0 + 116);
            ++bars;
        }
    }
    EXPECT_EQ(bars, 2);
    EXPECT_EQ(whiteGamesVsComputer + blackGamesVsComputer, 0);
    EXPECT_EQ(Shell().Count("AnimatePointerFigure"), 0);

    Shell().Clear();
    blackGamesVsComputer = 1;
    blackPointsVsComputer = 3;
    whitePointsVsComputer = 1;
    ScoreGame();
    // Once any counter is non-zero, a Reset button bound to ActionResetGameStats comes before the
    // ok button.
    ASSERT_EQ(Shell().buttons.size(), 2u);
    EXPECT_EQ(Shell().buttons[0].caption, "Reset");
    EXPECT_EQ(Shell().buttons[0].action, ActionResetGameStats);
    // The bar heights scale to the points total 1 + 3 = 4, 10 pixels per point up from y0 + 116.
    for (const auto& s : Shell().shapes) {
        if (s.kind == 3 && s.x0 == x0 + 186) {
            EXPECT_EQ(s.y1, y0 + 106);  // 1 of 4 points: 10 pixels
        }
        if (s.kind == 3 && s.x0 == x0 + 201) {
            EXPECT_EQ(s.y1, y0 + 86);  // 3 of 4 points: 30 pixels
        }
    }
}

// In match play (playMode 2) the game's 2 points go to whiteScore: the computer counters stay 0,
// the length stays 5, and the match text replaces the plain result line.
TEST_F(ScoreGameTest, InsideAMatchTheMatchScoresTheGame) {
    playMode = 2;
    matchLength = 5;
    lastMatchLength = 5;
    myCheckers = 0;
    oppCheckers = 7;
    cubeValue = 2;
    ScoreGame();
    EXPECT_EQ(whiteScore, 2);
    EXPECT_EQ(matchLength, 5);
    EXPECT_EQ(whitePointsVsComputer, 0);
    EXPECT_EQ(Shell().FindText("White wins plain"), nullptr);
    EXPECT_NE(Shell().FindText("White has won"), nullptr);
}

}  // namespace
}  // namespace corvell
