// The log replay: the panel after loading, the steps (rolls, moves, the second
// player first, cube actions, results), the samples of another program played
// to their final scores, damaged logs and the end of the script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script.h"
#include "tests/game/matchlog_fixture.h"

namespace corvell::logtest {
namespace {

int OnBoard(int side) {
    int n = 0;
    for (int p = 0; p <= 25; ++p) n += side == 0 ? (board[p] > 0 ? board[p] : 0) : (board[p] < 0 ? -board[p] : 0);
    return n;
}

TEST_F(ReplayTest, AfterLoadingThePanelShowsTheGameThePlayersAndTheFirstRoll) {
    LoadText(FivePointExample());
    ASSERT_EQ(playMode, 1);
    EXPECT_TRUE(Drawn("Game : 1"));
    EXPECT_TRUE(Drawn("Player2 "));
    EXPECT_TRUE(Drawn("Corvell "));
    EXPECT_TRUE(Drawn("White :  0"));
    EXPECT_TRUE(Drawn("Black :  0"));
    EXPECT_TRUE(Drawn(" 5"));
    EXPECT_TRUE(Drawn("point match."));
    EXPECT_TRUE(Drawn(" 1)"));
    EXPECT_TRUE(Drawn("To play :  3 - 1"));
    ASSERT_EQ(Shell().panelsOpened.size(), 1u);
    EXPECT_EQ(Shell().panelsOpened[0].title, "18Log file replay");
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(Board(), (std::vector<int>{0, 2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5, -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0}));

    Shell().Clear();
    Step();
    EXPECT_TRUE(Drawn(" 1. move 8 / 5"));
    EXPECT_TRUE(Drawn(" 2. move 6 / 5"));
    EXPECT_EQ(board[17], 2);
    EXPECT_EQ(board[19], 4);
    EXPECT_EQ(board[20], 2);

    // Black's roll, then its moves in the board's numbering seen from White.
    Step();
    EXPECT_EQ(sideToMove, 1);
    Shell().Clear();
    Step();
    EXPECT_TRUE(Drawn(" 1. move 17 / 21"));
    EXPECT_EQ(board[4], -2);
}

TEST_F(ReplayTest, TheSecondPlayerMovingFirstIsBlack) {
    LoadText(" 5 point match\r\n\r\n Game 1\r\n A : 0                     B : 0\r\n"
             "  1)                             63: 24/18 18/15\r\n");
    ASSERT_EQ(playMode, 1);
    EXPECT_EQ(sideToMove, 1);
    Step();
    EXPECT_EQ(board[24], -1);
    EXPECT_EQ(board[15], -1);
}

TEST_F(ReplayTest, APlayerNamedJellyfPlaysBlackAndIsCreditedWithTheResult) {
    LoadText(" 3 point match\r\n\r\n Game 1\r\n JellyFish : 1                   Bob : 0\r\n"
             "  1) 31: 24/21 24/23               \r\n"
             "     wins 1 point\r\n");
    ASSERT_EQ(playMode, 1);
    // The first player now plays Black: its first roll moves Black's checkers.
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(whiteName, "~JellyFish ");
    EXPECT_EQ(replayBlackScore, 1);
    Step();
    EXPECT_EQ(board[24], 0);
    Step();
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].title, "game over");
    EXPECT_EQ(panels()[0].text, "# JellyFish  -  wins 1 point#");
}

TEST_F(ReplayTest, ATakenDoubleMovesTheCubeToTheTakerAndADropShowsTheResultInOneStep) {
    LoadText(FivePointExample());
    for (int i = 0; i < 5; ++i) Step();  // 31, 42, and 64 rolled and played
    EXPECT_EQ(sideToMove, 0);
    Shell().Clear();
    Step();  // Black doubles, White takes
    EXPECT_TRUE(Drawn("Doubles => 2"));
    EXPECT_TRUE(Drawn("Takes"));
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(cubeOwner, 1);
    EXPECT_EQ(calls("DrawCube"), 1);

    LoadText(" Alpha                             Beta\r\n"
             "  1) 31: 8/5 6/5                    Doubles => 2\r\n"
             "  2)  Drops                       wins 1 point\r\n");
    ASSERT_EQ(playMode, 1);
    Step();
    Shell().Clear();
    Step();  // Black doubles, White drops: Black wins
    EXPECT_TRUE(Drawn("Drops     "));
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].text, "# Beta -  wins 1 point#");
    EXPECT_EQ(cubeValue, 1);
}

// A damaged log stops its replay with "Log file error !" at the step that
// reaches the damage, the board as it was before that step; the replay then
// waits at the next game, or stops at the end when none follows.
TEST_F(ReplayTest, DamagedLogsEndInTheMessageWithTheBoardIntact) {
    const std::string head = " A                               B\r\n";
    struct Case {
        const char* name;
        std::string lines;
        int stepsBefore;  // steps after loading before the damaged one; -1: the
                          // first step, made by the load's repaint
    } cases[] = {
        {"a die of 7", "  1) 17: 8/1\r\n", -1},
        {"a die of 0", "  1) 30: 8/5\r\n", -1},
        {"a from-point above 25", "  1) 31: 26/23 6/5\r\n", -1},
        {"a to-point above the from-point", "  1) 31: 5/8 6/5\r\n", -1},
        {"a to-point below 0", "  1) 31: 4/-1\r\n", -1},
        {"no checker of the mover on the from-point", "  1) 31: 20/17 6/5\r\n", -1},
        {"a point held by two of the opponent's checkers", "  1) 51: 24/19 6/5\r\n", -1},
        {"a move without a \"/\"", "  1) 31: 8 6/5\r\n", -1},
        {"the first move number above 1", "  2) 31: 8/5 6/5\r\n", -1},
        {"a second checker from a point that held one",
         "  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n  2) 61: 23/17 23/17\r\n", 3},
        {"Black's damaged turn", "  1) 31: 8/5 6/5                 42: 8/4 7/3\r\n", 1},
        // The log cut in the middle of Black's move: "6/" is no bear-off.
        {"a move cut after its \"/\"", "  1) 31: 8/5 6/5                 42: 8/4 6/\r\n", 1},
        {"a move cut before its \"/\"", "  1) 31: 8/5 6\r\n", -1},
        {"a bear-off with checkers outside the home board", "  1) 62: 8/6 6/0\r\n", -1},
        {"a move no die fits", "  1) 31: 8/3\r\n", -1},
        {"more moves than dice", "  1) 31: 8/5 6/5 6/5\r\n", -1},
        {"a merged move over a blocked point", "  1) 55: 24/14\r\n", -1},
        {"another checker while one is on the bar",
         "  1) 31: 8/5 6/5                 21: 13/11 6/5\r\n  2) 64: 24/14*                   31: 8/5 6/5\r\n", 5},
    };
    for (const auto& c : cases) {
        SetUp();
        auto before = Board();
        LoadText(head + c.lines);
        ASSERT_EQ(playMode, 1) << c.name;
        if (c.stepsBefore >= 0) {
            for (int i = 0; i < c.stepsBefore; ++i) Step();
            ASSERT_FALSE(Drawn("Log file error !")) << c.name;
            before = Board();
            Step();
        }
        EXPECT_TRUE(Drawn("Log file error !")) << c.name;
        EXPECT_EQ(Board(), before) << c.name;
        EXPECT_EQ(demoTicks, 0) << c.name;
        // No later game: the replay stays at the end.
        EXPECT_EQ(replayCursor, static_cast<int>(fileName.size())) << c.name;
        Step();
        EXPECT_EQ(Board(), before) << c.name;
    }
}

// A move item in no form the log writes (no from-point, a mark or sign before
// it, a count after the move) refuses its whole turn: "Log file error !" before
// any checker of it moves, where reading up to the damage would play the turn
// in part and go on from a wrong position. The program's own log and the
// board-line log alike; the undamaged turn shows that the rest of the log is
// sound.
TEST_F(ReplayTest, ADamagedMoveItemRefusesItsTurnBeforeAnyCheckerMoves) {
    // Beta (Black) moves first; White's turn of line 2 holds the item.
    const auto numbered = [](const std::string& white) {
        std::string line2 = "  2) " + white;
        line2.resize(33, ' ');
        return " Alpha                          Beta\r\n"
               "  1)                             63: 24/18 18/15 \r\n" +
               line2 + "11: 15/14 14/13 6/5 6/5\r\n" +
               "  3) 62: 24/22 22/16             21: 8/7 13/11 \r\n";
    };
    // The same game in the board-line log: Alice (X) is Black.
    const auto boardLine = [](const std::string& white) {
        return "Cube: 1 Owner: none\nScore is 0-0 in a 3 point match.\nAlice is X - Bob is O\n"
               "board: 2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,0,-2\n"
               "X: (6 3) 1-7 7-10\n"
               "O: " + white + "\n" +
               "X: (1 1) 10-11 11-12 19-20 19-20\n";
    };
    struct Case {
        const char* name;
        const char* numberedTurn;
        const char* boardLineTurn;
        bool damaged;
    } cases[] = {
        {"the undamaged turn", "65: 24/18 18/13", "(6 5) 24-18 18-13", false},
        {"a from-point of 0", "65: 24/18 0/13", "(6 5) 24-18 0-13", true},
        {"a letter for the from-point", "65: 24/18 x/13", "(6 5) 24-18 x-13", true},
        {"a sign before the from-point", "65: 24/18 -13/8", "(6 5) 24-18 -13-8", true},
        {"a hit mark before the from-point", "65: *24/18 18/13", "(6 5) *24-18 18-13", true},
        {"a count after the move", "66: 24/18(2) 13/7(2)", "(6 6) 24-18(2) 13-7(2)", true},
    };
    for (const auto& c : cases) {
        for (const std::string& log : {numbered(c.numberedTurn), boardLine(c.boardLineTurn)}) {
            const std::string name = std::string(c.name) + (log[0] == 'C' ? ", board-line log" : ", own log");
            SetUp();
            LoadText(log);
            ASSERT_EQ(playMode, 1) << name;
            Step();  // Black's 63 played
            ASSERT_FALSE(Drawn("Log file error !")) << name;
            ASSERT_EQ(board[15], -1) << name;
            const auto before = Board();
            Step();  // White's turn
            EXPECT_EQ(Drawn("Log file error !"), c.damaged) << name;
            if (!c.damaged) {
                Step();  // played: one checker from White's 24 to its 13
                EXPECT_EQ(board[1], 1) << name;
                EXPECT_EQ(board[12], 6) << name;
                continue;
            }
            EXPECT_EQ(Board(), before) << name;
            EXPECT_EQ(demoTicks, 0) << name;
            // No later game: the replay stays at the end.
            EXPECT_EQ(replayCursor, static_cast<int>(fileName.size())) << name;
            Step();
            EXPECT_EQ(Board(), before) << name;
        }
    }
}

TEST_F(ReplayTest, AGameEndedByTheLastTurnOfTheScriptShowsEndOfFileOnce) {
    LoadText(" A                               B\r\n"
             "  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n"
             "  2) 21: 2/0 1/0\r\n");
    ASSERT_EQ(playMode, 1);
    Step();  // White's 31 played
    Step();  // Black's 42 rolled
    Step();  // and played
    // White's last two checkers are on its own 2- and 1-points.
    gametest::SetBoard({{23, 1}, {24, 1}, {6, -15}});
    whiteOff = whiteOffShown = 13;
    Step();  // White's 21 rolled
    Shell().Clear();
    const int beeps = script().beeps;
    Step();  // and played: the game is over at the end of the script
    EXPECT_EQ(whiteOff, 15);
    int shown = 0;
    for (const auto& t : Shell().texts) shown += t.text == "End of file !";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(script().beeps - beeps, 1);
    EXPECT_FALSE(Drawn("Log file error !"));
}

TEST_F(ReplayTest, AScriptOfTheLongestLengthIsReplayedToItsEnd) {
    // "A@B@ 1)@31 8/5 6/5@" and one token of "next" and letters: 32,767
    // characters in all.
    LoadText(" A                               B\r\n"
             "  1) 31: 8/5 6/5\r\n"
             "next" + std::string(32743, 'x') + "\r\n");
    ASSERT_EQ(playMode, 1);
    ASSERT_EQ(fileName.size(), 32767u);
    for (int i = 0; i < 4 && !Drawn("End of file !"); ++i) Step();
    EXPECT_TRUE(Drawn("End of file !"));
    EXPECT_FALSE(Drawn("Log file error !"));
    EXPECT_EQ(replayCursor, 32767);
    EXPECT_EQ(board[20], 2);
}

TEST_F(ReplayTest, ALogErrorWaitsAtTheNextGame) {
    LoadText(" 3 point match\r\n\r\n Game 1\r\n A : 0                          B : 0\r\n"
             "  1) 31: 8/5 9/6\r\n     wins 1 point\r\n\r\n Game 2\r\n A : 1                          B : 0\r\n"
             "  1) 42: 8/4 6/4\r\n");
    ASSERT_EQ(playMode, 1);
    Step();
    EXPECT_TRUE(Drawn("Log file error !"));
    EXPECT_EQ(fileName.compare(static_cast<std::size_t>(replayCursor), 6, "Game 2"), 0);
    Act(ActionReplayNextGame);
    EXPECT_EQ(replayGameNo, 2);
    EXPECT_EQ(replayWhiteScore, 1);
    EXPECT_EQ(die1, 2);
    EXPECT_EQ(die2, 4);
}

TEST_F(ReplayTest, TheTimersSideChangeBetweenStepsIsUndone) {
    LoadText(FivePointExample());
    Step();  // White's 31 played
    Step();  // Black's 42 rolled
    Step();  // and played
    // The timer's note that White cannot move passes White's turn.
    sideToMove = 0;
    Step();  // White's 64 is still White's
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(die1, 4);
    Step();
    EXPECT_EQ(board[11], 1);
}

// One result shown while a log was played through.
struct Outcome {
    std::string text;
    int game;
    int firstScore;   // the first and the second player's scores at the
    int secondScore;  // start of the game
    int whiteOnBoard;
    int blackOnBoard;
};

class SampleReplayTest : public ReplayTest {
protected:
    static bool AtGameToken() {
        const std::size_t at = static_cast<std::size_t>(replayCursor);
        return at < fileName.size() && (fileName.compare(at, 4, "Game") == 0 || fileName.compare(at, 4, "game") == 0);
    }
    // Steps through the whole log; at each game boundary the next-game button
    // starts the next game.
    std::vector<Outcome> PlayThrough(int maxSteps = 2000) {
        std::vector<Outcome> outcomes;
        for (int i = 0; i < maxSteps && !Drawn("End of file !") && !Drawn("Log file error !"); ++i) {
            const std::size_t before = panels().size();
            Step();
            if (panels().size() > before) {
                outcomes.push_back({panels().back().text, replayGameNo, replayWhiteScore, replayBlackScore,
                                    OnBoard(0), OnBoard(1)});
            }
            if (AtGameToken()) Act(ActionReplayNextGame);
        }
        return outcomes;
    }
};

TEST_F(SampleReplayTest, TheSampleMatchIsReplayedToItsFinalScore) {
    Load(SamplePath("match_1.mat"));
    ASSERT_EQ(playMode, 1);
    const auto outcomes = PlayThrough();
    EXPECT_FALSE(Drawn("Log file error !"));
    EXPECT_TRUE(Drawn("End of file !"));
    ASSERT_EQ(outcomes.size(), 3u);
    // The other program ends a game by resignation once it is decided: the
    // winner's last two or three checkers stay on the board, as the log leaves
    // them. The scores at the start of the next game add the points shown.
    EXPECT_EQ(outcomes[0].text, "# Beta  -  Wins 2 point#");
    EXPECT_EQ(outcomes[0].blackOnBoard, 2);
    EXPECT_EQ(outcomes[0].whiteOnBoard, 15);
    EXPECT_EQ(outcomes[1].text, "# Alpha  -  Wins 1 point#");
    EXPECT_EQ(outcomes[1].whiteOnBoard, 3);
    EXPECT_EQ((std::vector<int>{outcomes[1].game, outcomes[1].firstScore, outcomes[1].secondScore}),
              (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(outcomes[2].text, "# Beta  -  Wins 2 point#");
    EXPECT_EQ(outcomes[2].blackOnBoard, 2);
    EXPECT_EQ((std::vector<int>{outcomes[2].game, outcomes[2].firstScore, outcomes[2].secondScore}),
              (std::vector<int>{3, 1, 2}));
    // The last game was played with the cube taken at 2: Beta ends at 4 of 3.
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(cubeOwner, -1);
    EXPECT_EQ(outcomes[2].secondScore + 2, 4);
}

TEST_F(SampleReplayTest, TheSampleGameIsReplayedToItsResult) {
    Load(SamplePath("match_1_game1.gam"));
    ASSERT_EQ(playMode, 1);
    EXPECT_TRUE(Drawn("Alpha"));
    EXPECT_TRUE(Drawn("Beta"));
    const auto outcomes = PlayThrough();
    EXPECT_FALSE(Drawn("Log file error !"));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].text, "# Beta -  Wins 2 point#");
    EXPECT_EQ(outcomes[0].blackOnBoard, 2);
    EXPECT_EQ(outcomes[0].whiteOnBoard, 15);
    // After the result the replay stops at the end of the script.
    EXPECT_TRUE(Drawn("End of file !"));
    const auto before = Board();
    Step();
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(replayCursor, static_cast<int>(fileName.size()));
}

}  // namespace
}  // namespace corvell::logtest
