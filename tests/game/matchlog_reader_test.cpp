// The match-log reader: recognition of the three dialects within the first seven
// lines, the tokens each dialect converts to, and the refusals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/game/matchlog_fixture.h"

namespace corvell::logtest {
namespace {

using V = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Recognition
// ---------------------------------------------------------------------------

TEST(MatchLogRecognition, EachDialectIsFoundByItsMarkerWithinTheFirstSevenLines) {
    const std::string six = "a\nb\nc\nd\ne\nf\n";
    struct Case {
        const char* name;
        std::string text;
        int dialect;
    } cases[] = {
        {"numbered on line 1", "  1) 31: 8/5 6/5\n", NumberedMoveDialect},
        {"numbered on line 7", six + "  1) 31: 8/5 6/5\n", NumberedMoveDialect},
        {"numbered, dice pair 66", "  3) 66: 13/7 13/7\n", NumberedMoveDialect},
        {"numbered, empty left column", "  1)                             63: 24/18\n", NumberedMoveDialect},
        {"board line", six + "Cube: 1  Owner: none\n", BoardLineDialect},
        {"server", six + "GamesGrid Games Server\n", ServerDialect},
        {"server, CR LF", "GamesGrid Games Server\r\n", ServerDialect},
        {"numbered on line 8 is not seen", six + "x\n  1) 31: 8/5 6/5\n", 7},
        {"number after the bracket above 66", "  1) 71: 8/1\n", 1},
        {"no bracket", "  1 31: 8/5\n", 1},
        {"cube line without owner", "cube: 1\n", 1},
        {"empty file", "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Recognise(c.text), c.dialect) << c.name;
}

TEST(MatchLogRecognition, TheSamplesOfAnotherProgramReadAsNumberedLogs) {
    for (const char* name : {"match_1.mat", "match_1_game1.gam"}) {
        std::ifstream in(SamplePath(name), std::ios::binary);
        ASSERT_TRUE(in) << name;
        EXPECT_EQ(RecogniseLogDialect(in), NumberedMoveDialect) << name;
    }
}

// ---------------------------------------------------------------------------
// The program's own log
// ---------------------------------------------------------------------------

TEST(NumberedMoveDialectTest, TheFivePointMatchConvertsToItsTokens) {
    EXPECT_EQ(Convert(NumberedMoveDialect, FivePointExample()),
              (V{" 5", "Game 1", "Player2 : 0", "Corvell : 0", " 1)", "31 8/5 6/5", "42 8/4 6/4", " 2)", "64 24/14",
                 "Doubles => 2", "Takes", "61 13/7 8/7"}));
}

TEST(NumberedMoveDialectTest, LinesOfSingleGamesSecondMoversDoublesAndResults) {
    struct Case {
        const char* name;
        std::string text;
        V tokens;
    } cases[] = {
        {"single game: names without scores",
         " Player2                         Corvell\r\n  1) 31: 8/5 6/5                 42: 8/4 6/4\r\n",
         {"Player2", "Corvell", " 1)", "31 8/5 6/5", "42 8/4 6/4"}},
        {"the second player moves first",
         "  1)                             63: 24/18 18/15\r\n",
         {" 1)", "next", "63 24/18 18/15"}},
        {"a turn that moved nothing", "  7) 64:                         21: 8/6 22/21\r\n",
         {" 7)", "64", "21 8/6 22/21"}},
        {"White doubles, Black takes: no move number",
         "  5)  Doubles => 2                Takes\r\n",
         {"Doubles => 2", "Takes"}},
        {"White drops with Black's result on the same line",
         "  6)  Drops                       wins 1 point\r\n",
         {"  Drops                       wins 1 point"}},
        {"Black's result keeps its leading spaces",
         "                                     wins 2 point\r\n",
         {"                                     wins 2 point"}},
        {"White's turn of 33 characters, one space before Black's",
         "  1) 33: 24/21* 24/21 13/10 13/10 42: 8/4 6/4\r\n",
         {" 1)", "33 24/21* 24/21 13/10 13/10", "42 8/4 6/4"}},
        {"White's turn longer than its column",
         "  1) 11: 24/23* 23/22* 22/21* 21/20* 42: 8/4 6/4\r\n",
         {" 1)", "11 24/23* 23/22* 22/21* 21/20*", "42 8/4 6/4"}},
        {"an older log's White turn of 33 characters with Black's dice right behind",
         "  1) 33: 24/21* 24/21 13/10 13/1042: 8/4 6/4\r\n",
         {" 1)", "33 24/21* 24/21 13/10 13/10", "42 8/4 6/4"}},
        {"a long White turn alone on its line", "  9) 11: 24/23* 23/22* 22/21* 21/20*\r\n",
         {" 9)", "11 24/23* 23/22* 22/21* 21/20*"}},
        {"Black doubles after a long White turn",
         "  2) 11: 24/23* 23/22* 22/21* 21/20*  Doubles => 2\r\n",
         {" 2)", "11 24/23* 23/22* 22/21* 21/20*", "Doubles => 2"}},
        {"White's short result", "     wins 1 point\r\n", {"wins 1 point"}},
        {"White's result of 30 characters or more is kept whole", "     wins 1 point and the match\r\n",
         {"     wins 1 point and the match"}},
        {"short lines are ignored", "abc\r\n\r\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Convert(NumberedMoveDialect, c.text), c.tokens) << c.name;
}

TEST(NumberedMoveDialectTest, TheSampleMatchKeepsEveryGameAndResult) {
    std::ifstream in(SamplePath("match_1.mat"), std::ios::binary);
    ASSERT_TRUE(in);
    const auto script = ConvertMatchLog(NumberedMoveDialect, in);
    ASSERT_TRUE(script);
    const V t = Tokens(*script);
    ASSERT_GE(t.size(), 8u);
    // The date comment before the header is replaced by the match length.
    EXPECT_EQ((V{t.begin(), t.begin() + 8}),
              (V{" 3", "Game 1", "Alpha : 0", "Beta : 0", " 1)", "next", "63 24/18 18/15 ", " 2)"}));
    int games = 0;
    int results = 0;
    for (const auto& token : t) {
        games += token.rfind("Game", 0) == 0;
        results += token.find("Wins ") != std::string::npos;
    }
    EXPECT_EQ(games, 3);
    EXPECT_EQ(results, 3);
}

// ---------------------------------------------------------------------------
// The board-line log
// ---------------------------------------------------------------------------

const char* const kStartBoard = "board: 2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,0,-2\n";

TEST(BoardLineDialectTest, ScoreLinesPlayersTurnsAndCubeActions) {
    const std::string text = std::string("Cube: 1 Owner: none\n") +
                             "Score is 0-0 in a 3 point match.\n" +
                             "Alice is X - Bob is O\n" + kStartBoard +
                             "O: (3 1) 8-5 6-5\n"
                             "X: (4 2) 1-5 1-3\n"
                             "O: (6 4) bar-21 13-9\n"
                             "X: (5 5) 20-off 22-off\n"
                             "O doubles\n"
                             "X accepts\n"
                             "Score is 2-0 in a 3 point match.\n"
                             "Alice is X - Bob is O\n" +
                             kStartBoard +
                             "X: (6 1) 12-18 17-18\n"
                             "Bob wins the 3 point match 3-2\n";
    // The second number belongs to the first player of the script (O); the
    // final line names the winner's score first.
    EXPECT_EQ(Convert(BoardLineDialect, text),
              (V{" 3", "Game 1", "Bob : 0", "Alice : 0", " 1)", "31 8/5 6/5", "42 24/20 24/22", " 2)",
                 "64 25/21 13/9", "55 5/0 3/0", "Doubles => 2", "Takes", "                        wins 2 points",
                 "Game 2", "Bob : 0", "Alice : 2", " 1)", "next", "61 13/7 8/7", "wins 3 points and the match"}));
    EXPECT_EQ(blackName, "Alice");
    EXPECT_EQ(whiteName, "Bob");
}

TEST(BoardLineDialectTest, AnAsymmetricStartDropsTheScriptUpToTheNextResult) {
    const std::string text = std::string("Score is 0-0 in a 3 point match.\n") +
                             "board: 2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,-1,-1\n"
                             "O: (3 1) 8-5 6-5\n"
                             "Score is 0-1 in a 3 point match.\n"
                             "Bob wins 1 point\n"
                             "Score is 0-1 in a 3 point match.\n" +
                             kStartBoard + "O: (3 1) 8-5 6-5\n";
    EXPECT_EQ(Convert(BoardLineDialect, text), (V{" 3", "Game 1", " 1)", "31 8/5 6/5"}));
}

// Each item of a turn line holding a "-" is a checker move: one in no form the
// log writes makes the turn's moves incomplete, as the replay reads them,
// instead of a move read from the wrong place. Words without a "-" are passed
// over as before.
TEST(BoardLineDialectTest, AnItemInNoFormTheLogWritesMakesItsTurnIncomplete) {
    const std::string head =
        std::string("Cube: 1 Owner: none\nScore is 0-0 in a 3 point match.\nAlice is X - Bob is O\n") + kStartBoard;
    struct Case {
        const char* line;
        const char* turn;  // the turn's token; nullptr: its moves are incomplete
    } cases[] = {
        {"O: (6 4) Bar-21 13-9*", "64 25/21 13/9"},
        {"X: (5 5) 20-OFF 22-off", "55 5/0 3/0"},
        {"X: (4 2) bar-4 1-3 x", "42 25/21 24/22"},
        {"O: (6 5) 24-18 0-13", nullptr},
        {"O: (6 5) 24-18 x-13", nullptr},
        {"O: (6 5) 24-18 -13-8", nullptr},
        {"O: (6 5) *24-18 18-13", nullptr},
        {"O: (6 6) 24-18(2) 13-7(2)", nullptr},
        {"X: (6 5) 1-7 0-12", nullptr},
        {"O: (6 5) 25-19 13-8", nullptr},
        {"O: (6 5) 13-7-2", nullptr},
        {"O: (6 2) 6-off 8-", nullptr},
        {"O: (6 2) bar-off", nullptr},
    };
    for (const auto& c : cases) {
        const V tokens = Convert(BoardLineDialect, head + c.line + "\n");
        ASSERT_FALSE(tokens.empty()) << c.line;
        ASSERT_EQ(tokens.back().substr(0, 2), std::string(c.line).substr(4, 1) + c.line[6]) << c.line;
        if (c.turn != nullptr) {
            EXPECT_EQ(tokens.back(), c.turn) << c.line;
        } else {
            EXPECT_FALSE(ParseLogMoves(tokens.back().substr(3))) << c.line << ": " << tokens.back();
        }
    }
}

// ---------------------------------------------------------------------------
// The server's log
// ---------------------------------------------------------------------------

TEST(ServerDialectTest, GamesTurnsRepeatsCubeActionsAndResults) {
    const std::string text =
        "GamesGrid Games Server\n"
        "Match length: 5\n"
        "Alpha vs. Beta\n"
        "Game 1  0 - 0\n"
        "1\t31: 8/5, 6/5\n"
        "1\t31: 8/5, 6/5\n"  // a repeated line is read once
        "1\t42: 8/4 6/4*\n"
        "2\t55: 13/8(2) 6/1(2)\n"
        "2\t66: bar/19(9)\n"
        "3\t62: 13/off\n"
        "\tAlpha doubles to 2\n"
        "\tBeta accepts\n"
        "Beta wins 2 points\n"
        "Game 2  0 - 2\n"
        "1\t21: 13/11 6/5\n"
        "Alpha wins the match\n";
    EXPECT_EQ(Convert(ServerDialect, text),
              (V{" 5", "Game 1", "Alpha : 0", "Beta : 0", " 1)", "31 8/5 6/5", "42 8/4 6/4", " 2)",
                 "55 13/8 13/8 6/1 6/1", "66 25ar/19 25ar/19 25ar/19 25ar/19", " 3)", "62 13/0ff", "Doubles =>2",
                 "Takes", "                        wins 2 points", "Game 2", "Alpha : 0", "Beta : 2", " 1)",
                 "21 13/11 6/5 and the match."}));
}

TEST(ServerDialectTest, ARepeatWithoutANumberEndsTheLine) {
    const std::string text = "Alpha vs. Beta\nGame 1  0 - 0\n1\t31: 8/5(x) 6/5\n2\t42: 8/4(\n";
    EXPECT_EQ(Convert(ServerDialect, text),
              (V{"", "Game 1", "Alpha : 0", "Beta : 0", " 1)", "31 8/5", " 2)", "42 8/4"}));
}

// ---------------------------------------------------------------------------
// The moves of a turn
// ---------------------------------------------------------------------------

TEST(LogMovesTest, AnItemCutAfterItsSlashOrWithoutOneIsIncomplete) {
    for (const char* cut : {"8/5 6/", "6/", "6/*", "6/x", "8/5 6", "8/5 6/5 13"}) {
        EXPECT_FALSE(ParseLogMoves(cut)) << cut;
    }
    // What the dialects write: hit marks, the server's "bar" and "off" in any
    // case, and a word without a "/" that is no move, which ends the moves.
    for (const char* written : {"24/14* 13/0ff 25ar/19 x 8/5", "24/14*\t13/0FF 25AR/19 and the match."}) {
        const auto moves = ParseLogMoves(written);
        ASSERT_TRUE(moves) << written;
        ASSERT_EQ(moves->size(), 3u) << written;
        EXPECT_EQ(((*moves)[0].from * 100 + (*moves)[0].to), 2414) << written;
        EXPECT_EQ(((*moves)[1].from * 100 + (*moves)[1].to), 1300) << written;
        EXPECT_EQ(((*moves)[2].from * 100 + (*moves)[2].to), 2519) << written;
    }
}

// An item with a "/" in a form no log writes is incomplete like a cut one: the
// moves before it alone are a legal play, so reading up to it would play the
// turn in part.
TEST(LogMovesTest, AnItemWithASlashInAnyOtherFormIsIncomplete) {
    for (const char* damaged : {"24/18 0/13", "24/18 x/13", "24/18 -13/8", "*24/18 18/13", "24/18(2) 13/7(2)",
                                "24/18*(2)", "13/7*/1", "bar/22 8/5", "24/18** 6/5", "8.5/3", "+24/18"}) {
        EXPECT_FALSE(ParseLogMoves(damaged)) << damaged;
    }
}

// A position as board cells 0..25 from (cell, count) pairs, White positive.
struct Position {
    int b[26] = {};
    Position(std::initializer_list<std::pair<int, int>> cells) {
        for (const auto& [cell, count] : cells) b[cell] = count;
    }
};

const Position kStart{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}};
// White with one checker on the bar, and with two.
const Position kWhiteOnBar{{0, 1}, {12, 5}, {17, 3}, {19, 5}, {1, 1}, {24, -2}, {13, -5}, {8, -3}, {6, -5}};
const Position kTwoOnBar{{0, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}};
// White bearing off: own points 6 (cell 19), 5, 3, 1, and one checker on its
// own 8-point (cell 17); Black's on its side.
const Position kBearOff{{17, 1}, {19, 2}, {20, 3}, {22, 4}, {24, 4}, {1, -5}, {6, -10}};
// White with checkers only on its own 5 and 3 (cells 20, 22).
const Position kLast{{20, 1}, {22, 2}, {1, -5}, {6, -10}};

// The items of a turn are checked as a whole: their single steps, one die each,
// must make a legal play in some order, and the items must be playable whole in
// the order written, as the replay plays them.
TEST(LogMovesTest, TheItemsMustMakeALegalPlayWithTheDice) {
    struct Case {
        const char* name;
        const Position* position;
        int side;
        const char* turn;  // dice, then the moves
        bool legal;
    } cases[] = {
        {"one die per item", &kStart, 0, "31 8/5 6/5", true},
        {"Black in its own numbering", &kStart, 1, "42 8/4 6/4", true},
        {"a merged move of two dice", &kStart, 0, "64 24/14", true},
        {"one checker in two items", &kStart, 0, "64 24/18 18/14", true},
        {"a move from a point only a later item fills", &kStart, 0, "64 18/14 24/18", false},
        {"a merged move of a doublet's dice", &kStart, 0, "44 24/16 13/5", true},
        {"a doublet as four items", &kStart, 0, "33 13/10 13/10 6/3 6/3", true},
        {"a doublet merged over an own point", &kStart, 0, "55 13/3", true},
        {"a move no die fits", &kStart, 0, "31 8/3", false},
        {"more items than dice", &kStart, 0, "31 8/5 6/5 6/5", false},
        {"a merged move over a blocked point", &kStart, 0, "55 24/14", false},
        {"onto a blocked point", &kStart, 0, "51 24/19", false},
        {"a bear-off with checkers outside the home board", &kStart, 0, "61 6/0", false},
        {"a die of 7", &kStart, 0, "71 8/1", false},
        {"entering first", &kWhiteOnBar, 0, "31 25/22 8/7", true},
        {"another checker while one is on the bar", &kWhiteOnBar, 0, "31 8/5 6/5", false},
        {"entering written after another move", &kWhiteOnBar, 0, "31 8/7 25/22", true},
        {"both checkers entering", &kTwoOnBar, 0, "43 25/21 25/22", true},
        {"going on while a checker is still on the bar", &kTwoOnBar, 0, "64 25/15", false},
        {"bearing off once the last checker is home", &kBearOff, 0, "62 8/6 6/0", true},
        {"a merged move that bears off", &kBearOff, 0, "62 8/0", true},
        {"a bear-off written before the move that brings the last checker home", &kBearOff, 0, "62 6/0 8/6",
         true},
        {"a bear-off while a checker stays outside the home board", &kBearOff, 0, "61 6/0 8/7", false},
        {"a doublet bearing off, the last with a larger die", &kLast, 0, "33 3/0 3/0 5/2 2/0", true},
        {"a larger die from the rearmost point", &kLast, 0, "66 5/0 3/0 3/0", true},
        {"a larger die from a point behind another checker", &kLast, 0, "66 3/0", false},
    };
    for (const auto& c : cases) {
        const std::string turn = c.turn;
        const auto moves = ParseLogMoves(turn.substr(3));
        ASSERT_TRUE(moves) << c.name;
        EXPECT_EQ(LogMovesFit(*moves, c.side, turn[0] - '0', turn[1] - '0', c.position->b), c.legal) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Refusals
// ---------------------------------------------------------------------------

TEST(MatchLogLimits, AScriptTheReplayCannotAddressIsRefused) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += " 12) 31: 8/5 6/5                 42: 8/4 6/4\n";
    EXPECT_EQ(Convert(NumberedMoveDialect, text), V{"<refused>"});
    // A repeat of a long move cannot grow past the limit either.
    const std::string server = "1\t55: 1" + std::string(20000, '0') + "/8(4)(4)(4)\n";
    EXPECT_EQ(Convert(ServerDialect, server), V{"<refused>"});
}

// A numbered log whose script has exactly n characters: lines giving " 1)@" and
// "31 8/5 6/5@" (15 characters), and one line of letters giving the rest.
std::string NumberedLogOfScriptLength(std::size_t n) {
    std::size_t filler = 5;
    while ((n - filler - 1) % 15 != 0) ++filler;
    std::string text;
    for (std::size_t i = 0; i < (n - filler - 1) / 15; ++i) text += "  1) 31: 8/5 6/5\r\n";
    return text + std::string(filler, 'x') + "\r\n";
}

std::optional<std::string> ConvertText(int dialect, const std::string& text) {
    std::istringstream in(text);
    return ConvertMatchLog(dialect, in);
}

TEST(MatchLogLimits, OnlyAFinishedScriptOf32768CharactersOrMoreIsRefused) {
    const auto longest = ConvertText(NumberedMoveDialect, NumberedLogOfScriptLength(32767));
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->size(), 32767u);
    EXPECT_FALSE(ConvertText(NumberedMoveDialect, NumberedLogOfScriptLength(32768)));
}

TEST(MatchLogLimits, AScriptThatGrowsPastTheLimitAndStartsAnewIsKept) {
    std::string lines;
    for (int i = 0; i < 2500; ++i) lines += "  1) 31: 8/5 6/5\r\n";
    // The numbered log: a match header starts the script anew.
    EXPECT_EQ(Convert(NumberedMoveDialect, lines + FivePointExample()),
              (V{" 5", "Game 1", "Player2 : 0", "Corvell : 0", " 1)", "31 8/5 6/5", "42 8/4 6/4", " 2)", "64 24/14",
                 "Doubles => 2", "Takes", "61 13/7 8/7"}));
    // The board-line log: a game from another position drops the script, up
    // to its result line; the match after it is converted from its header.
    std::string boardLine = std::string("Score is 0-0 in a 3 point match.\n") + kStartBoard;
    for (int i = 0; i < 2500; ++i) boardLine += "O: (3 1) 8-5 6-5\n";
    boardLine += std::string("board: 2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,-1,-1\n") +
                 "O: (3 1) 8-5 6-5\n"
                 "Bob wins 1 point\n"
                 "Score is 0-0 in a 5 point match.\n" +
                 kStartBoard + "O: (4 2) 8-4 6-4\n";
    EXPECT_EQ(Convert(BoardLineDialect, boardLine), (V{" 5", "Game 1", " 1)", "42 8/4 6/4"}));
    // Without such a line the log stays refused.
    EXPECT_EQ(Convert(NumberedMoveDialect, lines), V{"<refused>"});
}

TEST(MatchLogLimits, ReadingStopsOnceAScriptThatCannotShrinkIsFull) {
    // The server's script only grows: once too long, the rest of the file is
    // not read.
    std::string text = "Alpha vs. Beta\nGame 1  0 - 0\n";
    for (int i = 1; i <= 6000; ++i) text += std::to_string(i) + "\t31: 8/5 6/5\n";
    std::istringstream in(text);
    EXPECT_FALSE(ConvertMatchLog(ServerDialect, in));
    const auto readTo = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    EXPECT_LT(readTo, static_cast<std::streamoff>(text.size() / 2));
}

TEST(MatchLogLimits, AVeryLongLineIsReadOnlyInPart) {
    // A line without an end: its first part is a numbered line, the rest is
    // passed over.
    const std::string text = "  1) 31: 8/5 6/5" + std::string(200000, ' ') + "x\n  2) 42: 8/4 6/4\n";
    EXPECT_EQ(Convert(NumberedMoveDialect, text), (V{" 1)", "31 8/5 6/5", " 2)", "42 8/4 6/4"}));
}

class MatchLogLoading : public ReplayTest {
protected:
    // The log just loaded was refused: one message box, no replay, no file name.
    void ExpectRefused(const char* name) {
        ASSERT_EQ(Boxes().size(), 1u) << name;
        EXPECT_EQ(Boxes()[0].text, "Unable to open this file") << name;
        EXPECT_EQ(Boxes()[0].title, "Errormessage") << name;
        EXPECT_EQ(playMode, 0) << name;
        EXPECT_EQ(fileName, "") << name;
    }
};

TEST_F(MatchLogLoading, AFileInNoDialectAMissingFileAndAnOversizedLogAreRefused) {
    std::string huge;
    for (int i = 0; i < 2000; ++i) huge += " 12) 31: 8/5 6/5                 42: 8/4 6/4\n";
    struct Case {
        const char* name;
        const char* file;
        std::string text;
    } cases[] = {
        {"no marker in the first seven lines", "PLAIN.MAT", "a\nb\nc\nd\ne\nf\ng\n  1) 31: 8/5 6/5\n"},
        {"missing file", "MISSING.MAT", ""},
        {"script too long", "HUGE.MAT", huge},
        {"script of 32,768 characters", "LIMIT.MAT", NumberedLogOfScriptLength(32768)},
    };
    for (const auto& c : cases) {
        SetUp();
        if (!c.text.empty()) gametest::WriteFileContent(c.file, c.text);
        Load(c.file);
        ExpectRefused(c.name);
    }
}

// Refused as unreadable, without reading it: the FIFO has no writer, so a
// reader that opened it would wait for ever, and /dev/zero never ends. So that a
// return of that fault fails the test instead of hanging it, a guard opens the
// FIFO's writing end (which succeeds only once someone has opened it for
// reading) and closes it at once, which lets such a reader go on.
TEST_F(MatchLogLoading, APipeADeviceADirectoryAndAFileOverTheSizeCapAreNotRead) {
    ASSERT_EQ(mkfifo("PIPE.MAT", 0600), 0);
    std::atomic<bool> done{false};
    std::atomic<bool> pipeOpened{false};
    std::thread guard([&] {
        while (!done) {
            const int fd = open("PIPE.MAT", O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                pipeOpened = true;
                close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::filesystem::create_directory("DIR.MAT");
    std::filesystem::create_symlink("NOWHERE.MAT", "LINK.MAT");
    // A log over the cap, made without writing it: a valid start, then zeros.
    gametest::WriteFileContent("BIG.MAT", FivePointExample());
    std::filesystem::resize_file("BIG.MAT", kMaxLogFileBytes + 1);
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"a named pipe", "PIPE.MAT"},       {"a device that never ends", "/dev/zero"},
        {"a directory", "DIR.MAT"},         {"a link that leads nowhere", "LINK.MAT"},
        {"a file over the cap", "BIG.MAT"},
    };
    for (const auto& c : cases) {
        SetUp();
        Load(c.file);
        ExpectRefused(c.name);
    }
    done = true;
    guard.join();
    EXPECT_FALSE(pipeOpened);
}

TEST_F(MatchLogLoading, AFileUpToTheSizeCapIsRead) {
    // The server's log ignores the line of zeros that pads it.
    const std::string log = "GamesGrid Games Server\nAlpha vs. Beta\nGame 1  0 - 0\n1\t31: 8/5, 6/5\n";
    gametest::WriteFileContent("CAP.MAT", log);
    std::filesystem::resize_file("CAP.MAT", kMaxLogFileBytes);
    Load("CAP.MAT");
    EXPECT_EQ(Boxes().size(), 0u);
    EXPECT_EQ(playMode, 1);
}

TEST(MatchLogReading, AReadErrorMakesTheLogUnreadable) {
    // Reading a directory fails (EISDIR): the reader answers "unreadable"
    // instead of throwing.
    const int fd = open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(ReadLogScript(fd));
    close(fd);
}

TEST_F(MatchLogLoading, ALoadedLogBecomesTheScriptAndTheReplayStarts) {
    matchLength = 0;
    gametest::WriteFileContent("LOG.MAT", FivePointExample());
    fileName = "LOG.MAT";
    playMode = -1;
    programMode = 0;
    word mode = 0;
    ReplayMatchLog(mode);
    EXPECT_EQ(playMode, 1);
    EXPECT_EQ(fileName.substr(0, 10), " 5@Game 1@");
    EXPECT_EQ(replayCursor, 0);
    EXPECT_EQ(replayGameNo, 0);
    EXPECT_EQ(Boxes().size(), 0u);
}

}  // namespace
}  // namespace corvell::logtest
