// Whole games through action codes alone: a game against the computer, a
// 3-point match with the Crawford rule, and a demo game run by the timer's
// continue codes. Each ends with the scores and result counters that the final
// position, the cube and the Jacoby rule call for.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/textnum.h"
#include "tests/game/dispatcher_fixture.h"
#include "tests/game/matchlog_fixture.h"

namespace corvell::dispatchtest {
namespace {

// Enough events for any game: a turn takes two continue codes.
constexpr int kMaxEvents = 3000;

// The result a finished game calls for, read from the final position and the
// message boxes of the game.
struct Expected {
    bool whiteWins = false;
    int points = 0;
};

// Whether one of the message boxes shown since index `from` contains text.
bool BoxShown(std::size_t from, const std::string& text) {
    const auto& boxes = script().messageBoxes;
    for (std::size_t i = from; i < boxes.size(); ++i)
        if (boxes[i].text.find(text) != std::string::npos) return true;
    return false;
}

// Winner and points of a game that has just ended, from the board: a side with
// all checkers off won; otherwise the game ended by Black's resignation or by a
// dropped double (whose doubler won) or by White's resignation (resigned = true).
Expected ExpectedResult(std::size_t boxesFrom, bool whiteResigned) {
    Expected e;
    if (whiteOff == 15) {
        e.whiteWins = true;
    } else if (blackOff == 15) {
        e.whiteWins = false;
    } else if (whiteResigned) {
        e.whiteWins = false;
    } else if (BoxShown(boxesFrom, "Black resigns the position") || BoxShown(boxesFrom, "declines the double")) {
        e.whiteWins = true;
    } else {
        e.whiteWins = false;  // the person dropped the computer's double
    }
    const bool dropped = BoxShown(boxesFrom, "declines the double") ||
                         (BoxShown(boxesFrom, "Black would like to double") && whiteOff < 15 && blackOff < 15 &&
                          !whiteResigned && !BoxShown(boxesFrom, "Black resigns the position"));
    e.points = cubeValue;
    const int loserOff = e.whiteWins ? blackOff : whiteOff;
    if (!dropped && loserOff == 0 && (cubeValue > 1 || jacobyOff == 1)) {
        e.points = 2 * cubeValue;
        bool caught = false;
        if (e.whiteWins) {
            for (int p = 19; p <= 25; ++p) caught |= board[p] < 0;  // Black in White's home or on his bar
        } else {
            for (int p = 0; p <= 6; ++p) caught |= board[p] > 0;  // White on his bar or in Black's home
        }
        if (caught) e.points = 3 * cubeValue;
    }
    return e;
}

class WholeGameTest : public DispatcherTest {
protected:
    // Continue codes until the game in progress has ended (programMode back to
    // 0 after having been 1). Before the person's (White's) roll the callback
    // may send other codes. Answers the number of events sent.
    template <typename BeforeWhiteRolls>
    int PlayToTheEnd(BeforeWhiteRolls beforeWhiteRolls) {
        int events = 0;
        bool started = false;
        while (events < kMaxEvents) {
            if (programMode == 1) started = true;
            if (started && programMode == 0) break;
            if (programMode == 1 && sideToMove == 1 && die1 == 0) {
                beforeWhiteRolls();
                if (programMode == 0) break;
            }
            Send(ActionContinue);
            ++events;
        }
        return events;
    }

    static std::vector<int> BoardCells() {
        std::vector<int> cells;
        for (int p = 0; p <= 25; ++p) cells.push_back(board[p]);
        return cells;
    }

    // Loads the single-game log written by the game just played into the replay
    // and steps it until the result panel shows; no step may report a log error.
    void ReplayTheGameLog(const std::string& name) {
        Shell().Clear();
        fileName = "TESSARON.GAM";
        playMode = -1;
        word mode = 0;
        ReplayMatchLog(mode);
        ASSERT_EQ(playMode, 1) << name;
        mode = 1;
        ReplayMatchLog(mode);
        for (int i = 0; i < kMaxEvents && Shell().panels.empty(); ++i) {
            pendingAction = ActionReplayStep;
            mode = 0;
            ReplayMatchLog(mode);
            ASSERT_EQ(Shell().FindText("Log file error !"), nullptr) << name;
        }
        ASSERT_EQ(Shell().panels.size(), 1u) << name;
    }
};

TEST_F(WholeGameTest, GameAgainstTheComputerEndsWithTheRightResultCounters) {
    jacobyOff = 1;  // gammons count at any cube
    whitePointsVsComputer = 4;
    whiteGamesVsComputer = 2;
    blackPointsVsComputer = 3;
    blackGamesVsComputer = 1;

    const std::size_t boxesFrom = script().messageBoxes.size();
    Send(ActionStartGame);
    ASSERT_EQ(programMode, -1);
    EXPECT_EQ(WhiteOnBoard(), 15);
    EXPECT_EQ(BlackOnBoard(), 15);

    // The person doubles once, before his first own roll.
    bool doubled = false;
    const int events = PlayToTheEnd([&] {
        if (!doubled && cubeOwner == 0) {
            doubled = true;
            Send(ActionDouble);
        }
    });
    ASSERT_LT(events, kMaxEvents);
    EXPECT_GT(events, 20);
    ASSERT_EQ(programMode, 0);
    EXPECT_TRUE(doubled);
    EXPECT_TRUE(BoxShown(boxesFrom, "Black accepts your double") || BoxShown(boxesFrom, "Black declines the double"));

    const Expected e = ExpectedResult(boxesFrom, false);
    if (e.whiteWins) {
        EXPECT_EQ(whitePointsVsComputer, 4 + e.points);
        EXPECT_EQ(whiteGamesVsComputer, 3);
        EXPECT_EQ(blackPointsVsComputer, 3);
        EXPECT_EQ(blackGamesVsComputer, 1);
    } else {
        EXPECT_EQ(whitePointsVsComputer, 4);
        EXPECT_EQ(whiteGamesVsComputer, 2);
        EXPECT_EQ(blackPointsVsComputer, 3 + e.points);
        EXPECT_EQ(blackGamesVsComputer, 2);
    }
    EXPECT_EQ(doublingAllowed, 0);

    // The results file holds the new counters.
    std::istringstream in(FileContent("TESSARON.RES"));
    std::vector<int> fields;
    for (int v; in >> v;) fields.push_back(v);
    ASSERT_EQ(fields.size(), 12u);
    EXPECT_EQ(fields[0], whitePointsVsComputer);
    EXPECT_EQ(fields[1], whiteGamesVsComputer);
    EXPECT_EQ(fields[2], blackPointsVsComputer);
    EXPECT_EQ(fields[3], blackGamesVsComputer);

    // The scoring panel is open: the next click closes it and does nothing else.
    EXPECT_EQ(panelState, 1);
    const int whiteBefore = WhiteOnBoard();
    ClickPoint(ActionPointerLeft, 12);
    EXPECT_EQ(panelState, 0);
    EXPECT_EQ(WhiteOnBoard(), whiteBefore);

    // A second game starts at the next start command.
    Send(ActionStartGame);
    EXPECT_EQ(programMode, -1);
    EXPECT_EQ(cubeValue, 1);
    EXPECT_EQ(doublingAllowed, 1);
}

TEST_F(WholeGameTest, GameBetweenTwoPersonsCountsInTheHumanCounters) {
    opponentHuman = 1;
    const std::size_t boxesFrom = script().messageBoxes.size();
    Send(ActionStartGame);
    ASSERT_EQ(programMode, -1);
    EXPECT_EQ(blackName, "Player1");
    // Both sides are persons: every roll waits for their move, which Enter has
    // the engine make.
    const int events = PlayToTheEnd([] {});
    ASSERT_LT(events, kMaxEvents);
    EXPECT_GT(events, 20);
    ASSERT_EQ(programMode, 0);

    const Expected e = ExpectedResult(boxesFrom, false);
    EXPECT_EQ(whitePointsVsHuman, e.whiteWins ? e.points : 0);
    EXPECT_EQ(whiteGamesVsHuman, e.whiteWins ? 1 : 0);
    EXPECT_EQ(blackPointsVsHuman, e.whiteWins ? 0 : e.points);
    EXPECT_EQ(blackGamesVsHuman, e.whiteWins ? 0 : 1);
    EXPECT_EQ(whitePointsVsComputer + blackPointsVsComputer + whiteGamesVsComputer + blackGamesVsComputer, 0);
}

TEST_F(WholeGameTest, ThreePointMatchWithTheCrawfordRule) {
    // What the match dialog's Ok leaves: length, rule, names, and a cleared board.
    matchLength = 3;
    crawfordState = 1;
    whiteName = "Ann";
    blackName = "Corvell";
    playMode = 2;
    logCursor = 1;  // "Record log file"
    Send(ActionClearBoard);
    ASSERT_EQ(programMode, 0);

    std::vector<std::string> playersAtGameStart;
    bool crawfordGamePlayed = false;
    bool matchOver = false;
    for (int game = 1; game <= 12 && !matchOver; ++game) {
        const int white0 = whiteScore;
        const int black0 = blackScore;
        const int crawford0 = crawfordState;
        const std::size_t boxesFrom = script().messageBoxes.size();

        playersAtGameStart.push_back("Ann :" + NumText(white0));
        playersAtGameStart.push_back("Corvell :" + NumText(black0));
        Send(ActionStartGame);
        ASSERT_EQ(programMode, -1) << "game " << game;
        EXPECT_EQ(whiteName, "Ann");

        const bool crawfordGame = crawfordState == 3;
        if (crawfordGame) {
            crawfordGamePlayed = true;
            EXPECT_EQ(doublingAllowed, 0);
            EXPECT_TRUE(black0 == 2 || white0 == 2);
        }

        // The first two games White resigns at his first roll; then games are
        // played out. In the Crawford game the person's double is refused.
        const bool resign = game <= 2;
        bool triedDouble = false;
        bool resigned = false;
        PlayToTheEnd([&] {
            if (resign && !resigned) {
                resigned = true;
                script().messageBoxAnswers.push_back(IDYES);
                Send(ActionStartGame);  // the resignation question
            } else if (crawfordGame && !triedDouble) {
                triedDouble = true;
                const std::size_t panels = Shell().panels.size();
                Send(ActionDouble);
                ASSERT_EQ(Shell().panels.size(), panels + 1);
                EXPECT_EQ(Shell().panels.back().text, "Crawford rule: No cube is used in this game !");
                EXPECT_EQ(cubeValue, 1);
            }
        });
        ASSERT_EQ(programMode, 0) << "game " << game;
        if (resign) {
            ASSERT_TRUE(resigned);
        }

        const Expected e = ExpectedResult(boxesFrom, resigned);
        if (crawfordGame) {
            EXPECT_EQ(e.points, 1);  // cube 1 with the Jacoby rule on
        }
        const int winnerBefore = e.whiteWins ? white0 : black0;
        if (winnerBefore + e.points >= 3) {
            // The match is won: its counter, and the same match again from 0 to 0.
            matchOver = true;
            EXPECT_EQ(e.whiteWins ? whiteMatchesVsComputer : blackMatchesVsComputer, 1);
            EXPECT_EQ(e.whiteWins ? blackMatchesVsComputer : whiteMatchesVsComputer, 0);
            EXPECT_EQ(whiteScore, 0);
            EXPECT_EQ(blackScore, 0);
            EXPECT_EQ(matchLength, 3);
            EXPECT_EQ(crawfordState, 1);
        } else {
            EXPECT_EQ(whiteScore, white0 + (e.whiteWins ? e.points : 0)) << "game " << game;
            EXPECT_EQ(blackScore, black0 + (e.whiteWins ? 0 : e.points)) << "game " << game;
            if (crawford0 == 1 && (whiteScore == 2 || blackScore == 2)) {
                EXPECT_EQ(crawfordState, 2);  // the next game is the Crawford game
            }
            if (crawfordGame) {
                EXPECT_EQ(crawfordState, 99);
            }
        }
        if (game == 2) {
            EXPECT_EQ(blackScore, 2);
            EXPECT_EQ(crawfordState, 2);
        }
        // Inside a match the point and game counters stay untouched.
        EXPECT_EQ(whitePointsVsComputer + blackPointsVsComputer + whiteGamesVsComputer + blackGamesVsComputer, 0);
        // The scoring panel of a match game: close it before the next start.
        if (panelState != 0) ClickPoint(ActionPointerLeft, 12);
    }
    EXPECT_TRUE(matchOver);
    EXPECT_TRUE(crawfordGamePlayed);
    EXPECT_EQ(playMode, 2);
    EXPECT_TRUE(std::filesystem::exists("TESSARON.RES"));

    // The match log holds every game with the scores at its start, and the
    // match's end; the program's reader reads it back so.
    EXPECT_EQ(logCursor, 1);
    const auto tokens = logtest::Convert(NumberedMoveDialect, FileContent("TESSARON.MAT"));
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens[0], " 3");
    std::vector<std::string> players;
    int games = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].rfind("Game", 0) != 0) continue;
        ++games;
        EXPECT_EQ(tokens[i], "Game" + NumText(games));
        ASSERT_LT(i + 2, tokens.size());
        players.push_back(tokens[i + 1]);
        players.push_back(tokens[i + 2]);
    }
    EXPECT_EQ(players, playersAtGameStart);
    EXPECT_NE(tokens.back().find("and the match"), std::string::npos) << tokens.back();
}

// A game recorded in a log and replayed from it ends in the same position with
// the same result.
TEST_F(WholeGameTest, ARecordedGameReplaysToTheSameEnd) {
    logCursor = 1;
    const std::size_t boxesFrom = script().messageBoxes.size();
    Send(ActionStartGame);
    PlayToTheEnd([] {});
    ASSERT_EQ(programMode, 0);
    ASSERT_EQ(logCursor, 1);  // the result closed the log
    const Expected e = ExpectedResult(boxesFrom, false);
    const std::vector<int> end = BoardCells();
    if (panelState != 0) ClickPoint(ActionPointerLeft, 12);

    // The replay, step by step until the result.
    ReplayTheGameLog("the game played out");
    if (HasFatalFailure()) return;
    EXPECT_EQ(BoardCells(), end);
    EXPECT_EQ(Shell().panels[0].text,
              "# " + std::string(e.whiteWins ? "Player2" : "Corvell") + " -  wins" + NumText(e.points) + " point#");
}

// A resigned game, recorded and replayed: the replay ends in the position of
// the resignation and names the winner, whoever resigned and when.
TEST_F(WholeGameTest, AResignedGameReplaysToTheRightWinner) {
    struct Case {
        const char* name;
        int human;        // opponentHuman
        bool afterWhite;  // resign right after White's turn, else before White's roll
        const char* winner;
    } cases[] = {
        {"White resigns right after his own turn", 0, true, "Corvell"},
        {"White resigns before his roll", 0, false, "Corvell"},
        {"two persons: Black resigns before his roll", 1, true, "Player2"},
    };
    for (const auto& c : cases) {
        SetUp();
        opponentHuman = static_cast<word>(c.human);
        logCursor = 1;
        Send(ActionStartGame);
        // Three turns of White, then the resignation at the chosen moment.
        int whiteTurns = 0;
        for (int i = 0; i < kMaxEvents && programMode != 0; ++i) {
            const bool whiteMovedLast = programMode == 1 && die1 == 0 && sideToMove == 0;
            const bool blackMovedLast = programMode == 1 && die1 == 0 && sideToMove == 1;
            if (whiteMovedLast) ++whiteTurns;
            if (whiteTurns >= 3 && (c.afterWhite ? whiteMovedLast : blackMovedLast)) {
                script().messageBoxAnswers.push_back(IDYES);
                Send(ActionStartGame);
                break;
            }
            Send(ActionContinue);
        }
        ASSERT_EQ(programMode, 0) << c.name;
        ASSERT_EQ(logCursor, 1) << c.name;  // the result closed the log
        const std::vector<int> end = BoardCells();
        if (panelState != 0) ClickPoint(ActionPointerLeft, 12);

        ReplayTheGameLog(c.name);
        if (HasFatalFailure()) return;
        EXPECT_EQ(BoardCells(), end) << c.name;
        EXPECT_EQ(Shell().panels[0].text, "# " + std::string(c.winner) + " -  wins 1 point#") << c.name;
        pendingAction = ActionReplayClose;
        word mode = 0;
        ReplayMatchLog(mode);
    }
}

TEST_F(WholeGameTest, DemoGameRunsToItsEndOnTimerSteps) {
    const std::size_t boxesFrom = script().messageBoxes.size();
    Send(ActionDemo);
    ASSERT_EQ(demoTicks, 3);
    ASSERT_EQ(programMode, -1);

    // The timer: every sixth tick a continue code, then programMode 0.
    int steps = 0;
    while (demoTicks > 0 && steps < kMaxEvents) {
        demoTicks = 1;
        Send(ActionContinue);
        programMode = 0;
        ++steps;
    }
    ASSERT_LT(steps, kMaxEvents);
    EXPECT_EQ(demoTicks, 0);

    // The game ran to its end (a dropped double in the demo also ends it, and
    // may end it before a game played out would).
    bool cubeDrop = false;
    for (const auto& p : Shell().panels) cubeDrop |= p.title == "CUBE ACTION" && p.text.find("declines") != std::string::npos;
    EXPECT_TRUE(whiteOff == 15 || blackOff == 15 || cubeDrop);
    EXPECT_GT(steps, cubeDrop ? 10 : 20);
    // The demo asks nothing and counts nothing.
    EXPECT_EQ(script().messageBoxes.size(), boxesFrom);
    EXPECT_EQ(whitePointsVsComputer + blackPointsVsComputer + whiteGamesVsComputer + blackGamesVsComputer, 0);
    EXPECT_FALSE(std::filesystem::exists("TESSARON.RES"));

    // The demo command starts the next demo game.
    if (!cubeDrop) {
        Send(ActionDemo);
        EXPECT_EQ(demoTicks, 3);
        EXPECT_EQ(programMode, -1);
    }
}

}  // namespace
}  // namespace corvell::dispatchtest

namespace corvell::dispatchtest {
namespace {

TEST_F(WholeGameTest, ComputerDoublesAWonRaceAndThePersonTakes) {
    // White has just moved and is far behind in the race: the computer doubles
    // before its roll (a clear double, judged without a rollout), the person takes.
    SetWhiteTurn({{7, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 3}, {1, -2}, {2, -2}, {3, -2}, {4, -2}}, 1, 2);
    die1 = 0;
    die2 = 0;
    diceToPlay = 0;
    word moves = 2;
    FinishTurn(moves);
    EXPECT_EQ(cubeDecision, 1);  // double, and White should drop

    const std::size_t boxesFrom = script().messageBoxes.size();
    script().messageBoxAnswers.push_back(IDYES);
    Send(ActionContinue);
    ASSERT_TRUE(BoxShown(boxesFrom, "Black would like to double"));
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(cubeOwner, 1);

    const int events = PlayToTheEnd([] {});
    ASSERT_LT(events, kMaxEvents);
    ASSERT_EQ(blackOff, 15);
    const Expected e = ExpectedResult(boxesFrom, false);
    EXPECT_FALSE(e.whiteWins);
    EXPECT_EQ(blackPointsVsComputer, e.points);
    EXPECT_GE(e.points, 2);
}

}  // namespace
}  // namespace corvell::dispatchtest
