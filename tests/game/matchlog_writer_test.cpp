// The match-log writer: the five-point example byte for byte, doubles, results
// (resignations in the winner's column), the numbering, hit marks and chains,
// doublets that bear off, White's long turns, the opening roll of a later match
// game, the PREVIOUS rotation, failed writes, and the written log read back by
// the program's own reader.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "platform/script.h"
#include "tests/engine/fixture.h"
#include "tests/game/matchlog_fixture.h"

namespace corvell::logtest {
namespace {

using gametest::FileContent;
using gametest::Points;
using gametest::WriteFileContent;
using V = std::vector<std::string>;

class LogWriterTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gametest::SetStandardStart();
        whiteOff = blackOff = 0;
        myCheckers = oppCheckers = 15;
        programMode = 1;
    }

    // The opening roll with recording requested starts the log.
    static void StartLog() {
        logCursor = 10;
        WriteMatchLog();
    }

    // One turn of side (0 White, 1 Black): the roll and the checker moves in
    // the mover's own numbering (bar 25, off 0), recorded as the checker-move
    // routine records them.
    static void Turn(int side, int d1, int d2, std::vector<std::pair<int, int>> moves) {
        sideToMove = static_cast<word>(side);
        rolledDie1 = static_cast<word>(std::min(d1, d2));
        rolledDie2 = static_cast<word>(std::max(d1, d2));
        for (int p = 0; p <= 25; ++p) workBoard[p] = board[p];
        for (auto [from, to] : moves) {
            if (logCursor > 800 && logCursor < 884) {
                logCursor = static_cast<word>(logCursor + 1);
                workArray[logCursor] = static_cast<word>(10 * (25 - from) + (from - to));
            }
            const int f = side == 0 ? 25 - from : from;
            const int t = side == 0 ? 25 - to : to;
            const int s = side == 0 ? 1 : -1;
            board[f] = static_cast<word>(board[f] - s);
            if (to == 0) {
                (side == 0 ? whiteOff : blackOff) += 1;
                continue;
            }
            if (board[t] == -s) {
                board[t] = 0;
                board[side == 0 ? 25 : 0] = static_cast<word>(board[side == 0 ? 25 : 0] - s);
            }
            board[t] = static_cast<word>(board[t] + s);
        }
    }
    // The next roll: the side about to move is set, then the writer is asked
    // for the finished turn.
    static void NextRoll() {
        sideToMove = sideToMove == 0 ? 1 : 0;
        workArray[880] = -1;
        WriteMatchLog();
    }
    // A double offered by the side about to roll and answered (taken or not).
    static void Double(bool taken) {
        pendingAction = taken ? 6 : 7;
        workArray[880] = -2;
        WriteMatchLog();
        if (taken) cubeValue = static_cast<word>(2 * cubeValue);
    }
    static void Result(int points) {
        workArray[880] = static_cast<word>(-10 * points);
        WriteMatchLog();
    }
    // The person resigns with the start command and answers yes; in a game
    // between two persons Black resigns when White moved last.
    static void Resign() {
        AnalysePosition();  // as the end of the last turn left it
        script().messageBoxAnswers.push_back(IDYES);
        pendingAction = ActionStartGame;
        NewGame();
    }
    // The end of the turn just played, at which Black resigns a lost race.
    static void EndTurn() {
        cubeOff = 1;
        whiteOff = static_cast<word>(15 - gametest::WhiteOnBoard());
        blackOff = static_cast<word>(15 - gametest::BlackOnBoard());
        word moves = 2;
        FinishTurn(moves);
    }
};

// White's column: the text padded to 33 characters.
std::string Fit(std::string text) {
    text.resize(std::max<std::size_t>(text.size(), 33), ' ');
    return text;
}

const char* const kFivePointLog =
    " 5 point match\r\n"
    "\r\n"
    " Game 1\r\n"
    " Player2 : 0                     Corvell : 0\r\n"
    "  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n"
    "  2) 64: 24/14                    Doubles => 2\r\n"
    "  3)  Takes                      61: 13/7 8/7\r\n";

TEST_F(LogWriterTest, TheFivePointExampleIsWrittenByteForByte) {
    matchLength = 5;
    StartLog();
    EXPECT_EQ(FileContent("TESSARON.MAT"), " 5 point match\r\n\r\n Game 1\r\n");
    EXPECT_EQ(logCursor, 880);

    Turn(0, 3, 1, {{8, 5}, {6, 5}});
    NextRoll();
    Turn(1, 4, 2, {{8, 4}, {6, 4}});
    NextRoll();
    Turn(0, 6, 4, {{24, 18}, {18, 14}});
    // Black doubles before its roll, White takes; Black's roll writes nothing.
    sideToMove = 0;
    Double(true);
    EXPECT_EQ(rolledDie1, 0);
    NextRoll();
    Turn(1, 6, 1, {{13, 7}, {8, 7}});
    NextRoll();
    EXPECT_EQ(FileContent("TESSARON.MAT"), kFivePointLog);
    EXPECT_FALSE(std::filesystem::exists("TESSARON.GAM"));
    EXPECT_EQ(sideToMove, 0);

    // Read back: the same moves, scores and cube actions.
    EXPECT_EQ(Convert(NumberedMoveDialect, FileContent("TESSARON.MAT")),
              (V{" 5", "Game 1", "Player2 : 0", "Corvell : 0", " 1)", "31 8/5 6/5", "42 8/4 6/4", " 2)", "64 24/14",
                 "Doubles => 2", "Takes", "61 13/7 8/7"}));
}

TEST_F(LogWriterTest, ASingleGameHasNoHeaderAndEndsWithItsResult) {
    StartLog();
    EXPECT_EQ(FileContent("TESSARON.GAM"), "");
    Turn(0, 6, 4, {{24, 18}, {18, 14}});
    NextRoll();
    // Black cannot move with 64 (the dice alone), then White ends the game by
    // bearing off its last checker.
    Turn(1, 6, 4, {});
    NextRoll();
    Turn(0, 2, 1, {{2, 0}});
    myCheckers = 0;
    Result(2);
    EXPECT_EQ(FileContent("TESSARON.GAM"),
              " Player2                         Corvell\r\n"
              "  1) 64: 24/14                   64:\r\n"
              "  2) 21: 2/0                     \r\n"  // White's column, 33 characters
              "     wins 2 point\r\n");
    EXPECT_EQ(logCursor, 1);
}

TEST_F(LogWriterTest, DroppedDoublesAndResultsInEitherColumn) {
    struct Case {
        const char* name;
        int whiteTurns;  // turns before the double (White moves first)
        bool whiteDoubles;
        std::string tail;
    } cases[] = {
        // Black doubles after White's turn, White drops: Black's result on the
        // open "Drops" line, "wins" in column 35.
        {"White drops", 1, false,
         "  1) 31: 8/5 6/5                  Doubles => 2\r\n"
         "  2)  Drops                       wins 1 point\r\n"},
        // White doubles after Black's turn, Black drops: White's result on the
        // next line.
        {"Black drops", 2, true,
         "  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n"
         "  2)  Doubles => 2                Drops\r\n"
         "     wins 1 point\r\n"},
    };
    for (const auto& c : cases) {
        SetUp();
        StartLog();
        Turn(0, 3, 1, {{8, 5}, {6, 5}});
        if (c.whiteTurns == 2) {
            NextRoll();
            Turn(1, 4, 2, {{8, 4}, {6, 4}});
        }
        sideToMove = c.whiteDoubles ? 1 : 0;
        Double(false);
        Result(1);
        EXPECT_EQ(FileContent("TESSARON.GAM"), " Player2                         Corvell\r\n" + c.tail) << c.name;
        EXPECT_EQ(logCursor, 1) << c.name;
        // The reader credits the result to the right player.
        const V tokens = Convert(NumberedMoveDialect, FileContent("TESSARON.GAM"));
        const std::string& last = tokens.back();
        const bool second = last.find("wins ") >= 20;
        EXPECT_EQ(second, !c.whiteDoubles) << c.name;
    }
}

// A resignation names the winner in the log, whoever resigns and whenever: the
// result stands in the winner's column and the reader credits the winner.
TEST_F(LogWriterTest, AResignationCreditsTheWinner) {
    // Races in which Black resigns: White's 4, 2 and 1 point against nine
    // Black checkers on its 8, 6 and 5 points.
    const Points race = {{21, 1}, {23, 1}, {24, 1}, {8, -1}, {6, -4}, {5, -4}};
    struct Case {
        const char* name;
        std::function<void()> play;  // the game up to and with the resignation
        std::string log;             // the log after the names line
        bool whiteWins;
    } cases[] = {
        {"White resigns right after his own turn",
         [] {
             Turn(0, 3, 1, {{8, 5}, {6, 5}});
             Resign();
         },
         "  1) 31: 8/5 6/5                 \r\n"
         "                                 wins 1 point\r\n",
         false},
        {"White resigns after Black's turn",
         [] {
             Turn(0, 3, 1, {{8, 5}, {6, 5}});
             NextRoll();
             Turn(1, 4, 2, {{8, 4}, {6, 4}});
             Resign();
         },
         "  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n"
         "                                 wins 1 point\r\n",
         false},
        {"White resigns after Black could not move",
         [] {
             Turn(0, 3, 1, {{8, 5}, {6, 5}});
             NextRoll();
             Turn(1, 6, 4, {});
             Resign();
         },
         "  1) 31: 8/5 6/5                 64:\r\n"
         "                                 wins 1 point\r\n",
         false},
        {"White resigns after Black took his double",
         [] {
             Turn(0, 3, 1, {{8, 5}, {6, 5}});
             NextRoll();
             Turn(1, 4, 2, {{8, 4}, {6, 4}});
             Double(true);
             Resign();
         },
         "  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n"
         "  2)  Doubles => 2                Takes\r\n"
         "                                 wins 6 point\r\n",
         false},
        {"Black resigns a race right after his own turn",
         [&race] {
             gametest::SetBoard(race);
             Turn(0, 2, 1, {{4, 2}, {1, 0}});
             NextRoll();
             Turn(1, 3, 1, {{8, 5}, {6, 5}});
             EndTurn();
         },
         "  1) 21: 4/2 1/0                 31: 8/5 6/5\r\n"
         "     wins 1 point\r\n",
         true},
        {"Black resigns a race after White's turn",
         [&race] {
             gametest::SetBoard(race);
             Turn(0, 2, 1, {{4, 2}, {1, 0}});
             EndTurn();
         },
         "  1) 21: 4/2 1/0                 \r\n"
         "     wins 1 point\r\n",
         true},
        {"two persons: Black resigns after White's turn",
         [] {
             opponentHuman = 1;
             Turn(0, 3, 1, {{8, 5}, {6, 5}});
             Resign();
         },
         "  1) 31: 8/5 6/5                 \r\n"
         "     wins 1 point\r\n",
         true},
        {"two persons: Black resigns after White took his double",
         [] {
             opponentHuman = 1;
             Turn(0, 3, 1, {{8, 5}, {6, 5}});
             Double(true);
             Resign();
         },
         "  1) 31: 8/5 6/5                  Doubles => 2\r\n"
         "  2)  Takes                      \r\n"
         "     wins 6 point\r\n",
         true},
    };
    for (const auto& c : cases) {
        SetUp();
        StartLog();
        c.play();
        EXPECT_EQ(FileContent("TESSARON.GAM"), " Player2                         Corvell\r\n" + c.log) << c.name;
        EXPECT_EQ(logCursor, 1) << c.name;
        EXPECT_EQ(c.whiteWins ? whiteGamesVsHuman + whiteGamesVsComputer : blackGamesVsHuman + blackGamesVsComputer,
                  1)
            << c.name;
        // The reader credits the second player (Black) with a result beyond
        // character 20 of its token.
        const V tokens = Convert(NumberedMoveDialect, FileContent("TESSARON.GAM"));
        ASSERT_FALSE(tokens.empty()) << c.name;
        const std::size_t wins = tokens.back().find("wins ");
        ASSERT_NE(wins, std::string::npos) << c.name;
        EXPECT_EQ(wins >= 20, !c.whiteWins) << c.name;
    }
}

TEST_F(LogWriterTest, AResignationInAMatchCreditsTheWinnerAndTheMatchGoesOnOrEnds) {
    // Black resigns a race after his own turn: the match goes on.
    matchLength = lastMatchLength = 3;
    blackScore = 2;
    playMode = 2;
    StartLog();
    gametest::SetBoard({{21, 1}, {23, 1}, {24, 1}, {8, -1}, {6, -4}, {5, -4}});
    Turn(0, 2, 1, {{4, 2}, {1, 0}});
    NextRoll();
    Turn(1, 3, 1, {{8, 5}, {6, 5}});
    EndTurn();
    EXPECT_EQ(whiteScore, 1);
    EXPECT_EQ(FileContent("TESSARON.MAT"),
              " 3 point match\r\n\r\n Game 1\r\n"
              " Player2 : 0                     Corvell : 2\r\n"
              "  1) 21: 4/2 1/0                 31: 8/5 6/5\r\n"
              "     wins 1 point\r\n"
              "\r\n"
              " Game 2\r\n");
    EXPECT_EQ(logCursor, 880);

    // White resigns right after his own turn of the next game: Black wins the
    // match.
    gametest::SetStandardStart();
    programMode = 1;
    Turn(0, 3, 1, {{8, 5}, {6, 5}});
    Resign();
    EXPECT_EQ(matchLength, 3);  // the next match of the same length
    const std::string log = FileContent("TESSARON.MAT");
    EXPECT_NE(log.find(" Game 2\r\n"
                       " Player2 : 1                     Corvell : 2\r\n"
                       "  1) 31: 8/5 6/5                 \r\n"
                       "                                 wins 1 point and the match\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(logCursor, 1);
}

TEST_F(LogWriterTest, BlackBearingOffLastWritesItsTurnBeforeTheResultAndAMatchGoesOn) {
    matchLength = 3;
    StartLog();
    Turn(0, 3, 1, {{8, 5}, {6, 5}});
    NextRoll();
    Turn(1, 4, 2, {{8, 4}, {6, 4}});
    blackScore = 1;  // the match routine has added the points
    oppCheckers = 0;
    Result(1);
    EXPECT_EQ(FileContent("TESSARON.MAT"),
              " 3 point match\r\n\r\n Game 1\r\n"
              " Player2 : 0                     Corvell : 0\r\n"
              "  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n"
              "                                 wins 1 point\r\n"
              "\r\n"
              " Game 2\r\n");
    EXPECT_EQ(logCursor, 880);
    EXPECT_EQ(logMoveNo, 0);
    EXPECT_EQ(logGameNo, 1);

    // The next game writes its names line with the new scores and numbers from 1.
    gametest::SetStandardStart();
    oppCheckers = 15;
    Turn(1, 5, 2, {{13, 8}, {13, 11}});
    NextRoll();
    whiteScore = 3;  // White wins the match
    myCheckers = 0;
    Turn(0, 6, 6, {{24, 18}, {24, 18}, {13, 7}, {13, 7}});
    Result(3);
    const std::string log = FileContent("TESSARON.MAT");
    EXPECT_NE(log.find(" Player2 : 0                     Corvell : 1\r\n"
                       "  1)                             52: 13/8 13/11\r\n"
                       "  2) 66: 24/18 24/18 13/7 13/7   \r\n"
                       "     wins 3 point and the match\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(logCursor, 1);
}

TEST_F(LogWriterTest, AGameWhoseFirstEntryIsItsResultShowsTheScoresBeforeIt) {
    matchLength = 3;
    blackScore = 1;
    StartLog();
    // White resigns at the opening: the match routine has added Black's point
    // before the result is logged.
    rolledDie1 = 1;
    rolledDie2 = 3;
    sideToMove = 0;
    blackScore = 2;
    Result(1);
    const std::string log = FileContent("TESSARON.MAT");
    EXPECT_NE(log.find(" Game 1\r\n Player2 : 0                     Corvell : 1\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" Game 2\r\n"), std::string::npos) << log;
    // The next game's names line shows the new score.
    gametest::SetStandardStart();
    Turn(0, 3, 1, {{8, 5}, {6, 5}});
    NextRoll();
    EXPECT_NE(FileContent("TESSARON.MAT").find(" Game 2\r\n Player2 : 0                     Corvell : 2\r\n"),
              std::string::npos);
}

TEST_F(LogWriterTest, HitsChainsAndTheNumberField) {
    struct Case {
        const char* name;
        std::vector<int> blackBlots;  // White's own points with a Black blot
        int d1, d2;
        std::vector<std::pair<int, int>> moves;
        std::string turn;
    } cases[] = {
        {"hit on the way", {18}, 6, 4, {{24, 18}, {18, 14}}, "64: 24/18* 18/14"},
        {"hit on the final point", {14}, 6, 4, {{24, 18}, {18, 14}}, "64: 24/14*"},
        {"two checkers onto a hit blot", {5}, 3, 1, {{8, 5}, {6, 5}}, "31: 8/5* 6/5"},
        {"doublet: one checker four times", {}, 2, 2, {{13, 11}, {11, 9}, {9, 7}, {7, 5}}, "22: 13/5"},
        {"doublet: two checkers twice", {}, 3, 3, {{24, 21}, {24, 21}, {21, 18}, {21, 18}}, "33: 24/18 24/18"},
    };
    for (const auto& c : cases) {
        SetUp();
        for (int p : c.blackBlots) {
            // A Black blot on White's point p, taken from Black's 13 point.
            board[25 - p] = -1;
            board[13] = static_cast<word>(board[13] + 1);
        }
        StartLog();
        logMoveNo = 99;  // the names line is written already
        Turn(0, c.d1, c.d2, c.moves);
        NextRoll();
        EXPECT_EQ(FileContent("TESSARON.GAM"), " 00) " + c.turn + std::string(28 - c.turn.size(), ' ')) << c.name;
    }
}

// A doublet that bears off names the checkers that moved: a checker that goes
// on from where another item ended is one item, and every item can be made in
// turn on the position the turn started from.
TEST_F(LogWriterTest, DoubletsThatBearOffNameTheCheckersThatMoved) {
    struct Case {
        const char* name;
        int side;                                   // the mover: 0 White, 1 Black
        std::vector<std::pair<int, int>> checkers;  // (own point, count) of the mover
        std::vector<int> blots;                     // own points with an opponent blot
        int d;
        std::vector<std::pair<int, int>> moves;  // as played, in the mover's numbering
        std::string turn;
    } cases[] = {
        {"one checker left on the 2-point", 0, {{2, 1}}, {}, 1, {{2, 1}, {1, 0}}, "11: 2/0"},
        {"the second checker from the 1-point", 0, {{6, 1}, {1, 1}}, {}, 2, {{6, 4}, {4, 2}, {2, 0}, {1, 0}},
         "22: 6/0 1/0"},
        {"one checker moves home and off", 0, {{5, 1}, {2, 1}}, {}, 3, {{5, 2}, {2, 0}, {2, 0}}, "33: 5/0 2/0"},
        {"moves inside the home board and off", 0, {{8, 1}, {5, 1}, {2, 1}}, {}, 4,
         {{8, 4}, {5, 1}, {4, 0}, {2, 0}}, "44: 8/0 5/1 2/0"},
        {"a hit on the way off", 0, {{6, 1}, {2, 1}}, {4}, 2, {{6, 4}, {4, 2}, {2, 0}, {2, 0}}, "22: 6/4* 4/0 2/0"},
        {"a hit with the last checker", 0, {{3, 1}}, {2}, 1, {{3, 2}, {2, 1}, {1, 0}}, "11: 3/2* 2/0"},
        {"Black: one checker left on the 2-point", 1, {{2, 1}}, {}, 1, {{2, 1}, {1, 0}}, "11: 2/0"},
        {"Black: the second checker from the 1-point", 1, {{6, 1}, {1, 1}}, {}, 2,
         {{6, 4}, {4, 2}, {2, 0}, {1, 0}}, "22: 6/0 1/0"},
        // Doublets that do not bear off keep their chains.
        {"a chain through a hit", 0, {{13, 2}, {6, 5}}, {10}, 3, {{13, 10}, {10, 7}, {13, 10}, {10, 7}},
         "33: 13/10* 13/7 10/7"},
    };
    for (const auto& c : cases) {
        SetUp();
        // The mover's checkers on their own points, the opponent's blots, and
        // the rest of the opponent's checkers on his 1-point (the mover's 24).
        gametest::SetBoard({});
        int opponent = 15;
        const int s = c.side == 0 ? 1 : -1;
        auto cell = [&c](int own) { return c.side == 0 ? 25 - own : own; };
        for (auto [point, count] : c.checkers) board[cell(point)] = static_cast<word>(s * count);
        for (int point : c.blots) {
            board[cell(point)] = static_cast<word>(-s);
            --opponent;
        }
        board[cell(24)] = static_cast<word>(-s * opponent);
        StartLog();
        logMoveNo = 99;  // the names line is written already
        Turn(c.side, c.d, c.d, c.moves);
        NextRoll();
        const std::string log = FileContent("TESSARON.GAM");
        if (c.side == 0) {
            EXPECT_EQ(log, Fit(" 00) " + c.turn)) << c.name;
        } else {
            EXPECT_EQ(log, c.turn + "\r\n") << c.name;
        }
    }
}

// White's turns of every length: one shorter than the column keeps Black's turn
// in column 34; one of 33 characters or more is written whole, and one space
// parts it from Black's turn.
struct LongTurnCase {
    const char* name;
    std::vector<int> blackBlots;  // White's own points with a Black blot
    int d;
    std::vector<std::pair<int, int>> moves;
    std::string line;
};

const LongTurnCase kLongTurns[] = {
    {"32 characters", {}, 3, {{24, 21}, {24, 21}, {13, 10}, {13, 10}},
     "  1) 33: 24/21 24/21 13/10 13/10 42: 8/4 6/4"},
    {"33 characters", {21}, 3, {{24, 21}, {24, 21}, {13, 10}, {13, 10}},
     "  1) 33: 24/21* 24/21 13/10 13/10 42: 8/4 6/4"},
    {"34 characters", {21, 10}, 3, {{24, 21}, {24, 21}, {13, 10}, {13, 10}},
     "  1) 33: 24/21* 24/21 13/10* 13/10 42: 8/4 6/4"},
    {"36 characters", {23, 22, 21, 20}, 1, {{24, 23}, {23, 22}, {22, 21}, {21, 20}},
     "  1) 11: 24/23* 23/22* 22/21* 21/20* 42: 8/4 6/4"},
};

// The log of White's turn of the case and Black's answer 42: 8/4 6/4.
void WriteLongTurn(const LongTurnCase& c) {
    for (int p : c.blackBlots) {
        // A Black blot on White's point p, taken from Black's 13 point.
        board[25 - p] = -1;
        board[13] = static_cast<word>(board[13] + 1);
    }
    logCursor = 10;
    WriteMatchLog();
    logMoveNo = 0;
}

TEST_F(LogWriterTest, AWhiteTurnIsWrittenWholeAndBlacksTurnFollowsIt) {
    for (const auto& c : kLongTurns) {
        SetUp();
        WriteLongTurn(c);
        Turn(0, c.d, c.d, c.moves);
        NextRoll();
        Turn(1, 4, 2, {{8, 4}, {6, 4}});
        NextRoll();
        EXPECT_EQ(FileContent("TESSARON.GAM"),
                  " Player2                         Corvell\r\n" + c.line + "\r\n")
            << c.name;
    }
}

// The reader takes White's and Black's turns apart again.
void ExpectLongTurnReadBack(const LongTurnCase& c) {
    const std::size_t black = c.line.find(" 42:");
    const std::string white = c.line.substr(5, black - 5);
    std::string whiteToken;
    for (char ch : white)
        if (ch != ':') whiteToken += ch;
    EXPECT_EQ(Convert(NumberedMoveDialect, FileContent("TESSARON.GAM")),
              (V{"Player2", "Corvell", " 1)", whiteToken, "42 8/4 6/4"}))
        << c.name;
}

TEST_F(LogWriterTest, TheReaderReadsWhiteTurnsThatFitTheColumn) {
    for (const auto& c : kLongTurns) {
        if (c.line.find(" 42:") > 33) continue;
        SetUp();
        WriteLongTurn(c);
        Turn(0, c.d, c.d, c.moves);
        NextRoll();
        Turn(1, 4, 2, {{8, 4}, {6, 4}});
        NextRoll();
        ExpectLongTurnReadBack(c);
    }
}

// White's turns of 34 characters and more run past the column in which Black's
// turn stands otherwise.
TEST_F(LogWriterTest, TheReaderReadsWhiteTurnsLongerThanTheColumn) {
    for (const auto& c : kLongTurns) {
        if (c.line.find(" 42:") <= 33) continue;
        SetUp();
        WriteLongTurn(c);
        Turn(0, c.d, c.d, c.moves);
        NextRoll();
        Turn(1, 4, 2, {{8, 4}, {6, 4}});
        NextRoll();
        ExpectLongTurnReadBack(c);
    }
}

// Where a test that writes thousands of log entries runs: memory-backed
// storage when the system has it, since every log entry is made durable on
// disk; otherwise the system's temporary directory.
std::filesystem::path MemoryBackedBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A position in the mover's view (cells 0..25, the mover positive from his bar
// 0 up to his home board 19..24, the opponent's bar 25).
using View = std::array<int, 26>;

// Reads a turn's moves back as the replay does and makes them on the position
// the turn started from. Answers the position reached, or nothing when a move
// cannot be made or a hit mark stands where no blot is hit (or is missing).
std::optional<View> ReadBack(const std::string& moves, View b) {
    const auto read = ParseLogMoves(moves);
    if (!read) return std::nullopt;
    std::vector<bool> marks;
    std::istringstream items(moves);
    for (std::string item; items >> item;) marks.push_back(item.find('*') != std::string::npos);
    if (marks.size() != read->size()) return std::nullopt;
    for (std::size_t i = 0; i < read->size(); ++i) {
        const int from = 25 - (*read)[i].from;
        const int to = 25 - (*read)[i].to;
        if (from < 0 || from > 24 || b[from] < 1) return std::nullopt;
        b[from] -= 1;
        bool hit = false;
        if (to < 25) {
            if (b[to] < -1) return std::nullopt;
            if (b[to] == -1) {
                hit = true;
                b[to] = 0;
                b[25] -= 1;
            }
            b[to] += 1;
        }
        if (hit != marks[i]) return std::nullopt;
    }
    return b;
}

// Every legal doublet play, from positions of every kind (contact, bearing in,
// bearing off with the opponent's blots in the home board), for either side:
// the written turn, read back, makes the same position with its hits marked.
TEST_F(LogWriterTest, EveryDoubletPlayReadsBackToThePositionItReached) {
    const gametest::ScopedTempDir memory(MemoryBackedBase());
    std::mt19937 rng(55);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int turns = 0;
    int bearOffs = 0;
    for (int n = 0; n < 48; ++n) {
        const int kind = n % 3;
        const int side = (n / 3) % 2;
        WordArray<31> start;
        if (kind == 0) {
            fx::RandomPosition(rng, start);
        } else {
            // The mover from his point `low` up, the opponent anywhere below
            // the mover's 19 point and now and then a blot above it.
            start.clear(0, 30);
            const int low = kind == 1 ? 19 : 13;
            for (int k = pick(1, 15); k > 0; --k) {
                const int p = pick(low, 24);
                start[p] = static_cast<word>(start[p] + 1);
            }
            for (int k = pick(1, 15); k > 0;) {
                const int p = pick(1, 24);
                if (start[p] > 0 || (p >= 19 && (start[p] != 0 || pick(0, 2) > 0))) continue;
                start[p] = static_cast<word>(start[p] - 1);
                --k;
            }
        }
        for (int d = 1; d <= 6; ++d) {
            // The legal plays, from the engine's move generator.
            for (int p = 0; p <= 25; ++p) board[p] = start[p];
            sideToMove = 0;
            die1 = die2 = static_cast<word>(d);
            const word height = clientHeight;
            clientHeight = 0;  // no thinking indicator
            GenerateMoves();
            clientHeight = height;
            if (diceToPlay == 0) continue;
            std::vector<std::array<int, 4>> plays;
            for (int i = 0; i <= lastCandidate; ++i) {
                plays.push_back({moveStep1[i], moveStep2[i], moveStep3[i], moveStep4[i]});
            }
            const std::size_t step = std::max<std::size_t>(1, plays.size() / 6);
            for (std::size_t i = 0; i < plays.size(); i += step) {
                View before{};
                View after{};
                for (int p = 0; p <= 25; ++p) before[p] = start[p];
                after = before;
                bool bearsOff = false;
                for (int code : plays[i]) {
                    if (code <= 0) continue;
                    bool hit = false;
                    const int from = code / 10;
                    const int to = code - 9 * from;
                    bearsOff |= to >= 25;
                    after[from] -= 1;
                    if (to < 25) {
                        hit = after[to] == -1;
                        if (hit) {
                            after[to] = 0;
                            after[25] -= 1;
                        }
                        after[to] += 1;
                    }
                }
                // The board as the game holds it: White's view, or Black's turned.
                for (int p = 0; p <= 25; ++p) {
                    workBoard[p] = static_cast<word>(side == 0 ? before[p] : -before[25 - p]);
                    board[p] = static_cast<word>(side == 0 ? after[p] : -after[25 - p]);
                }
                workArray.clear(880, 885);
                logCursor = 880;
                for (int code : plays[i]) {
                    if (code > 0) workArray[++logCursor] = static_cast<word>(code);
                }
                rolledDie1 = rolledDie2 = static_cast<word>(d);
                myCheckers = oppCheckers = 15;
                logMoveNo = 99;
                sideToMove = static_cast<word>(side);
                std::filesystem::remove("TESSARON.GAM");
                NextRoll();

                // White's turn stands after the number field, Black's alone on
                // its line.
                const std::string log = FileContent("TESSARON.GAM");
                const std::size_t colon = log.find(':');
                ASSERT_NE(colon, std::string::npos) << log;
                const auto reached = ReadBack(log.substr(colon + 1), before);
                ASSERT_TRUE(reached.has_value()) << (side == 0 ? "White " : "Black ") << log;
                EXPECT_EQ(*reached, after) << (side == 0 ? "White " : "Black ") << log;
                ++turns;
                bearOffs += bearsOff ? 1 : 0;
            }
        }
    }
    EXPECT_GT(turns, 1000);
    EXPECT_GT(bearOffs, 200);
}

// A later game of a match: its opening roll is no turn of the log, whichever
// side begins; the first line holds the beginner's first turn alone.
TEST_F(LogWriterTest, TheOpeningRollOfALaterMatchGameIsNotWritten) {
    struct Case {
        const char* name;
        int whiteDie;
        int blackDie;
        bool blackBegins;
    } cases[] = {
        {"Black begins", 1, 3, true},
        {"White begins", 3, 1, false},
    };
    for (const auto& c : cases) {
        SetUp();
        // The first game of a 3-point match has ended with a dropped double:
        // both sides still have checkers, and the log runs on.
        matchLength = lastMatchLength = 3;
        playMode = 2;
        StartLog();
        blackScore = 1;
        Turn(0, 3, 1, {{8, 5}, {6, 5}});
        sideToMove = 0;
        Double(false);
        Result(1);
        programMode = 0;
        ASSERT_EQ(logCursor, 880) << c.name;
        const std::string firstGame = FileContent("TESSARON.MAT");

        // The next game through the dispatcher, with the dice from the dice
        // library: the opening roll, the beginner's turn and the next roll.
        script().diceLibrary = std::deque<int>{c.whiteDie, c.blackDie, 5, 2, 6, 4, 5, 3};
        auto send = [](int code) {
            pendingAction = static_cast<word>(code);
            HandleGameEvent();
        };
        send(ActionStartGame);
        ASSERT_EQ(programMode, -1) << c.name;
        EXPECT_EQ(sideToMove, c.blackBegins ? 0 : 1) << c.name;
        send(ActionContinue);  // the beginner plays the opening roll
        if (!c.blackBegins) send(ActionContinue);  // the engine makes the person's move
        send(ActionContinue);  // the other side rolls: the beginner's turn is written
        const std::string log = FileContent("TESSARON.MAT");
        ASSERT_EQ(log.substr(0, firstGame.size()), firstGame) << c.name;
        const std::string game = log.substr(firstGame.size());
        const std::string names = " Player2 : 0                     Corvell : 1\r\n";
        ASSERT_EQ(game.substr(0, names.size()), names) << c.name << "\n" << game;
        const std::string first = game.substr(names.size());
        if (c.blackBegins) {
            EXPECT_EQ(first.substr(0, 37), "  1)" + std::string(29, ' ') + "31: ") << c.name << "\n" << game;
            EXPECT_EQ(first.substr(first.size() - 2), "\r\n") << c.name << "\n" << game;
        } else {
            EXPECT_EQ(first.substr(0, 9), "  1) 31: ") << c.name << "\n" << game;
            EXPECT_EQ(first.find("\r\n"), std::string::npos) << c.name << "\n" << game;
        }
    }
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

TEST_F(LogWriterTest, ANewLogMovesTheRunningOneToPrevious) {
    WriteFileContent("TESSARON.GAM", "old log");
    WriteFileContent("PREVIOUS.GAM", "older log");
    StartLog();
    EXPECT_EQ(FileContent("PREVIOUS.GAM"), "old log");
    EXPECT_EQ(FileContent("TESSARON.GAM"), "");
    EXPECT_EQ(logCursor, 880);

    // The extension follows the match length at every call.
    WriteFileContent("TESSARON.MAT", "a match log");
    matchLength = 3;
    StartLog();
    EXPECT_EQ(FileContent("PREVIOUS.MAT"), "a match log");
    EXPECT_EQ(FileContent("PREVIOUS.GAM"), "old log");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LogWriterTest, AFailedRotationKeepsTheOldLogAndStartsNoNewOne) {
    WriteFileContent("TESSARON.GAM", "old log");
    std::filesystem::create_directory("PREVIOUS.GAM");
    std::filesystem::create_directory("PREVIOUS.GAM/x");
    StartLog();
    EXPECT_EQ(FileContent("TESSARON.GAM"), "old log");
    EXPECT_EQ(logCursor, 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file PREVIOUS.GAM could not be saved !");
}

TEST_F(LogWriterTest, AFailedEntryIsToldOnceAndStopsTheLog) {
    StartLog();
    Turn(0, 3, 1, {{8, 5}, {6, 5}});
    // Something that is not a file has taken the log's name: it is never
    // opened, the entry is refused with a message, and the log stops.
    std::filesystem::remove("TESSARON.GAM");
    std::filesystem::create_directory("TESSARON.GAM");
    NextRoll();
    EXPECT_TRUE(std::filesystem::is_directory("TESSARON.GAM"));
    EXPECT_EQ(logCursor, 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file TESSARON.GAM could not be saved !");
    EXPECT_EQ(sideToMove, 1);
}

TEST_F(LogWriterTest, TheDoublersRollAfterATakeWritesNothingAndKeepsTheSide) {
    StartLog();
    workArray[885] = 1;  // the side saved by the entry of the double
    rolledDie1 = 0;      // the take
    rolledDie2 = 0;
    sideToMove = 0;  // the dice routine has passed the turn to White
    logCursor = 881;
    workArray[881] = 173;
    workArray[880] = -1;
    WriteMatchLog();
    EXPECT_EQ(sideToMove, 0);
    EXPECT_EQ(FileContent("TESSARON.GAM"), "");
    EXPECT_EQ(workArray[881], 0);
    EXPECT_EQ(workArray[880], 0);
    EXPECT_EQ(logCursor, 880);
}

}  // namespace
}  // namespace corvell::logtest
