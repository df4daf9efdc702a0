// Games and matches played through game control with the match log on, and
// each log replayed by the program's own replay: the board after every turn and
// every game's winner and points must be the game as it was played. The games
// cover the ways a game ends (bearing off, a double dropped by either side, a
// resignation by either side before a roll, right after the own turn and
// between a taken double and the roll, the computer's resignation after either
// side's turn, all also right after a turn that could not move), bear-offs
// with doublets, a long turn of White, the three skill levels, and a match
// whose games either side opens.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/roundtrip_fixture.h"

namespace corvell::roundtrip {
namespace {

using gametest::FileContent;

// Turns of side (0 White) with a doublet in which it bore off a checker.
int DoubletBearOffs(const GameRecord& g, int side) {
    auto onBoard = [side](const Board& b) {
        int n = 0;
        for (int p = 0; p <= 25; ++p) n += side == 0 ? (b[p] > 0 ? b[p] : 0) : (b[p] < 0 ? -b[p] : 0);
        return n;
    };
    int count = 0;
    for (std::size_t k = 1; k < g.turns.size(); ++k) {
        const Turn& t = g.turns[k];
        if (t.side == side && t.low == t.high && onBoard(t.after) < onBoard(g.turns[k - 1].after)) ++count;
    }
    return count;
}

// Whether a move line of the log holds a White turn of 33 characters or more
// (its 33rd character is not the space before Black's column).
bool HasLongWhiteTurn(const std::string& log) {
    std::size_t pos = 0;
    while (pos < log.size()) {
        std::size_t end = log.find("\r\n", pos);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(pos, end - pos);
        if (line.size() > 33 && line[3] == ')' && line[32] != ' ') return true;
        pos = end + 2;
    }
    return false;
}

// A single game and what it must reach.
struct SingleGame {
    const char* name;
    int skill;          // 0 = 100%, 1 = 80%, 2 = 60%
    int human;          // opponentHuman: 1 = two persons
    GamePlan plan;
    int winner;         // 0 White, 1 Black
    int computerResigns = 0;  // 1 after its own turn, 2 after White's
};

class MatchLogRoundTripTest : public RoundTripTest {
protected:
    // Plays the game with the log on and replays the log; answers the
    // differences. The game record and the log are left for further checks.
    std::vector<std::string> PlayAndReplay(const SingleGame& c, GameRecord& g, PlayNotes& notes, std::string& log) {
        skillLevel = static_cast<word>(c.skill);
        opponentHuman = static_cast<word>(c.human);
        logCursor = 1;
        g = PlayGame(c.plan, &notes);
        log = FileContent("TESSARON.GAM");
        EXPECT_EQ(logCursor, 1) << c.name << ": the result did not close the log";
        return Differences({g}, Replay("TESSARON.GAM"));
    }

    void Check(const SingleGame& c) {
        SetUp();
        GameRecord g;
        PlayNotes notes;
        std::string log;
        const auto diffs = PlayAndReplay(c, g, notes, log);
        EXPECT_TRUE(diffs.empty()) << c.name << ":\n  " << Join(diffs) << "\n" << log;
        // The game reached what it was chosen for.
        EXPECT_EQ(notes.cuesDone, static_cast<int>(c.plan.cues.size())) << c.name;
        EXPECT_EQ(g.winner, c.winner) << c.name;
        EXPECT_EQ(notes.computerResigned, c.computerResigns) << c.name;
        EXPECT_GE(notes.computerDoubles, static_cast<int>(c.plan.answersToComputerDoubles.size())) << c.name;
        if (c.plan.bearOffDoublets) {
            EXPECT_GE(DoubletBearOffs(g, 0) + DoubletBearOffs(g, 1), 4) << c.name;
        }
        if (c.plan.longWhiteTurn) {
            EXPECT_TRUE(HasLongWhiteTurn(log)) << c.name << "\n" << log;
        }
    }

    static std::string Join(const std::vector<std::string>& lines) {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : "\n  ") + l;
        return out;
    }
};

GamePlan Plan(std::int32_t seed, std::vector<Cue> cues = {}) {
    GamePlan p;
    p.seed = seed;
    p.cues = std::move(cues);
    return p;
}

GamePlan WithAnswers(GamePlan p, std::vector<int> answers) {
    p.answersToComputerDoubles = std::move(answers);
    return p;
}

GamePlan WithBearOffDoublets(GamePlan p) {
    p.bearOffDoublets = true;
    return p;
}

GamePlan WithLongWhiteTurn(GamePlan p) {
    p.longWhiteTurn = true;
    return p;
}

TEST_F(MatchLogRoundTripTest, GamesAgainstTheComputer) {
    const SingleGame cases[] = {
        // Played out (the person takes the computer's doubles).
        {"bear-offs with doublets", 0, 0, WithBearOffDoublets(Plan(7)), 1},
        {"White's long turn", 0, 0, WithLongWhiteTurn(Plan(5)), 0},
        {"the computer resigns after its own turn", 0, 0, Plan(34), 0, 1},
        {"the computer resigns after White's turn", 0, 0, Plan(15), 0, 2},
        {"the person drops the computer's double", 0, 0, WithAnswers(Plan(2), {IDNO}), 1},
        {"White resigns right after his turn", 0, 0, Plan(11, {ResignBeforeBlackRolls(4)}), 1},
        {"White resigns before his roll", 0, 0, Plan(11, {ResignBeforeWhiteRolls(4)}), 1},
        // Resignations right after a turn that could not move.
        {"White resigns right after his turn without a move", 0, 0, Plan(21, {ResignBeforeBlackRolls(4)}), 1},
        {"White resigns right after Black could not move", 0, 0, Plan(18, {ResignBeforeWhiteRolls(7)}), 1},
        {"80%: White resigns right after his turn", 1, 0, Plan(21, {ResignBeforeBlackRolls(5)}), 1},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(MatchLogRoundTripTest, GamesBetweenTwoPersons) {
    const SingleGame cases[] = {
        {"Black doubles, White drops", 0, 1, Plan(3, {BlackDoubles(2, IDNO)}), 1},
        {"White doubles, Black drops", 0, 1, Plan(3, {WhiteDoubles(2, IDNO)}), 0},
        {"Black resigns before his roll", 0, 1, Plan(3, {WhiteDoubles(2), ResignBeforeBlackRolls(5)}), 0},
        {"Black resigns after the take", 0, 1, Plan(3, {WhiteDoubles(2), BlackDoubles(5), ResignBeforeBlackRolls(5)}),
         0},
        {"White resigns after the take", 0, 1, Plan(4, {WhiteDoubles(3), ResignBeforeWhiteRolls(3)}), 1},
        {"Black resigns right after White could not move", 0, 1, Plan(2, {ResignBeforeBlackRolls(21)}), 0},
        {"60%: White redoubles, Black drops", 2, 1, Plan(8, {BlackDoubles(2), WhiteDoubles(5, IDNO)}), 0},
    };
    for (const auto& c : cases) Check(c);
}

// A 3-point match between two persons, in one log. Black wins the first game
// by White's drop; Black opens the second, which White wins by Black's drop;
// White opens the third, which Black wins by White's drop; Black opens the
// fourth, which White doubles and which is played out (a long turn of White,
// bear-offs with doublets) to the end of the match.
TEST_F(MatchLogRoundTripTest, AMatchWithGamesThatEitherSideOpens) {
    opponentHuman = 1;
    matchLength = 3;
    playMode = 2;
    logCursor = 1;
    Send(ActionClearBoard);

    GamePlan plans[] = {
        Plan(3, {BlackDoubles(2, IDNO)}),
        Plan(6, {WhiteDoubles(3, IDNO)}),
        Plan(12, {BlackDoubles(4, IDNO)}),
        WithBearOffDoublets(WithLongWhiteTurn(Plan(9, {WhiteDoubles(2)}))),
    };
    plans[1].opening = std::make_pair(1, 6);  // White's die, Black's die
    plans[2].opening = std::make_pair(5, 2);
    plans[3].opening = std::make_pair(2, 5);

    std::vector<GameRecord> games;
    for (const GamePlan& plan : plans) {
        PlayNotes notes;
        games.push_back(PlayGame(plan, &notes));
        const std::string game = "game " + std::to_string(games.size());
        EXPECT_EQ(notes.cuesDone, static_cast<int>(plan.cues.size())) << game;
        ASSERT_FALSE(games.back().turns.empty()) << game;
        if (plan.opening) {
            EXPECT_EQ(games.back().turns[0].side, plan.opening->first < plan.opening->second) << game;
        }
    }
    EXPECT_EQ(games[0].winner, 1);
    EXPECT_EQ(games[1].winner, 0);
    EXPECT_EQ(games[2].winner, 1);
    EXPECT_TRUE(games[3].matchEnds);
    EXPECT_GE(DoubletBearOffs(games[3], 0) + DoubletBearOffs(games[3], 1), 4);

    const std::string log = FileContent("TESSARON.MAT");
    EXPECT_TRUE(HasLongWhiteTurn(log)) << log;
    EXPECT_EQ(logCursor, 1) << "the end of the match did not close the log";
    const auto diffs = Differences(games, Replay("TESSARON.MAT"));
    EXPECT_TRUE(diffs.empty()) << Join(diffs) << "\n" << log;
}

}  // namespace
}  // namespace corvell::roundtrip
