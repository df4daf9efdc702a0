// Legal move generation and the making of a listed play.
//
// Positions are written in the engine view: the mover's checkers positive, moving
// from its bar (0) upward to its home board (19..24); the opponent's negative.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "game/shell_words.h"

using namespace corvell;

namespace {

using Play = std::array<int, 4>;
using Cells = std::initializer_list<std::pair<int, int>>;

void setBoard(Cells cells) {
    for (int p = 0; p <= 30; ++p) {
        board[p] = 0;
        workBoard[p] = 0;
    }
    for (const auto& [p, n] : cells) board[p] = static_cast<word>(n);
}

// The standard start in the engine view of the side to move.
const Cells kStart = {{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}};

std::vector<Play> generate(int d1, int d2) {
    die1 = static_cast<word>(d1);
    die2 = static_cast<word>(d2);
    GenerateMoves();
    std::vector<Play> plays;
    for (int i = 0; i <= lastCandidate; ++i) plays.push_back({moveStep1[i], moveStep2[i], moveStep3[i], moveStep4[i]});
    return plays;
}

class MoveGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        sideToMove = 0;
        rolloutTrialsDone = 0;
        clientHeight = 0;  // no room for the thinking indicator
        currentColour = 0;
    }
};

TEST_F(MoveGeneration, StartOneTwoListsSeventeenPlaysInOrder) {
    setBoard(kStart);
    const std::vector<Play> want = {
        {11, 12, 0, 0},   {11, 122, 0, 0},  {11, 172, 0, 0},  {11, 192, 0, 0},  {171, 182, 0, 0},
        {171, 172, 0, 0}, {171, 192, 0, 0}, {191, 202, 0, 0}, {191, 192, 0, 0}, {12, 31, 0, 0},
        {12, 171, 0, 0},  {12, 191, 0, 0},  {122, 141, 0, 0}, {122, 171, 0, 0}, {122, 191, 0, 0},
        {172, 191, 0, 0}, {192, 211, 0, 0},
    };
    EXPECT_EQ(generate(1, 2), want);
    EXPECT_EQ(diceToPlay, 2);
    EXPECT_EQ(lastCandidate, 16);
}

TEST_F(MoveGeneration, StartFiveSixListsEightPlays) {
    setBoard(kStart);
    const std::vector<Play> want = {
        {125, 176, 0, 0}, {125, 126, 0, 0}, {175, 176, 0, 0}, {16, 75, 0, 0},
        {16, 125, 0, 0},  {16, 175, 0, 0},  {126, 185, 0, 0}, {126, 175, 0, 0},
    };
    EXPECT_EQ(generate(5, 6), want);
    EXPECT_EQ(diceToPlay, 2);
}

TEST_F(MoveGeneration, StartDoublets) {
    setBoard(kStart);
    const std::vector<Play> fives = {
        {125, 175, 175, 175}, {125, 125, 125, 125}, {125, 125, 125, 175}, {125, 125, 175, 175}};
    EXPECT_EQ(generate(5, 5), fives);
    EXPECT_EQ(diceToPlay, 4);

    setBoard(kStart);
    const std::vector<Play> sixes = generate(6, 6);
    ASSERT_EQ(sixes.size(), 11u);
    EXPECT_EQ(sixes[0], (Play{16, 16, 126, 126}));
    EXPECT_EQ(diceToPlay, 4);
}

TEST_F(MoveGeneration, StartNumberOfPlaysPerRoll) {
    const struct {
        int d1, d2, plays;
    } table[] = {
        {1, 1, 42}, {1, 2, 17}, {1, 3, 17}, {1, 4, 14}, {1, 5, 8},  {1, 6, 10}, {2, 2, 75},
        {2, 3, 18}, {2, 4, 19}, {2, 5, 9},  {2, 6, 14}, {3, 3, 73}, {3, 4, 17}, {3, 5, 10},
        {3, 6, 14}, {4, 4, 52}, {4, 5, 10}, {4, 6, 14}, {5, 5, 4},  {5, 6, 8},  {6, 6, 11},
    };
    for (const auto& row : table) {
        setBoard(kStart);
        EXPECT_EQ(static_cast<int>(generate(row.d1, row.d2).size()), row.plays) << row.d1 << "-" << row.d2;
        EXPECT_EQ(diceToPlay, row.d1 == row.d2 ? 4 : 2) << row.d1 << "-" << row.d2;
    }
}

TEST_F(MoveGeneration, BlackMovesInTheEngineViewAndTheBoardStaysTurned) {
    // White's orientation: Black's checkers negative, one of them on Black's bar.
    setBoard({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {25, -1}, {24, -1}, {13, -5}, {8, -3}, {6, -5}});
    sideToMove = 1;
    const std::vector<Play> plays = generate(1, 2);
    // The mirrored position: Black's bar checker is the mover's on point 0.
    const int want[26] = {1, 1, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5, -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0};
    for (int p = 0; p <= 25; ++p) EXPECT_EQ(board[p], want[p]) << "point " << p;
    ASSERT_FALSE(plays.empty());
    for (const Play& play : plays) EXPECT_LT(play[0], 10) << "the bar checker enters first";
    EXPECT_EQ(plays.front(), (Play{1, 12, 0, 0}));
}

TEST_F(MoveGeneration, BarEntry) {
    // One checker on the bar: every play starts with its entry.
    setBoard({{0, 1}, {1, 1}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}});
    for (const Play& play : generate(3, 4)) EXPECT_LT(play[0], 10);
    EXPECT_EQ(diceToPlay, 2);

    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells;
        int d1, d2;
        std::vector<Play> want;
        int diceToPlay;
    };
    const Case cases[] = {
        {"two on the bar, both entries open: one play, not two orders",
         {{0, 2}, {12, 13}, {24, -2}, {6, -5}}, 3, 5, {{3, 5, 0, 0}}, 2},
        {"two on the bar, the small entry blocked: the larger die enters alone",
         {{0, 2}, {12, 13}, {3, -2}, {6, -5}}, 3, 5, {{5, 0, 0, 0}}, 1},
        {"two on the bar, the large entry blocked: the smaller die enters alone",
         {{0, 2}, {12, 13}, {5, -2}, {6, -5}}, 3, 5, {{3, 0, 0, 0}}, 1},
        {"two on the bar with a doublet: both enter, then the others move",
         {{0, 2}, {12, 13}, {24, -2}, {6, -5}}, 4, 4, {{4, 4, 44, 44}, {4, 4, 44, 84}, {4, 4, 44, 124},
                                                       {4, 4, 124, 124}, {4, 4, 124, 164}}, 4},
        {"three on the bar with a doublet: all three enter, then one more move",
         {{0, 3}, {12, 12}, {4, -2}}, 2, 2, {{2, 2, 2, 122}}, 4},
        {"four on the bar with a doublet: all four enter", {{0, 4}, {12, 11}, {24, -2}}, 2, 2, {{2, 2, 2, 2}}, 4},
        {"bar checker cannot enter: nothing moves", {{0, 1}, {12, 14}, {3, -2}, {5, -2}}, 3, 5, {{0, 0, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        for (int p = 0; p <= 30; ++p) board[p] = 0;
        for (const auto& [p, n] : c.cells) board[p] = static_cast<word>(n);
        EXPECT_EQ(generate(c.d1, c.d2), c.want) << c.what;
        EXPECT_EQ(diceToPlay, c.diceToPlay) << c.what;
    }
}

TEST_F(MoveGeneration, BearingOff) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells;
        int d1, d2;
        std::vector<Play> want;
    };
    const Case cases[] = {
        {"larger dice bear off from the rearmost point", {{22, 1}, {23, 1}}, 5, 6, {{225, 236, 0, 0}, {226, 235, 0, 0}}},
        {"an exact throw bears off from any point; a larger one only from the rearmost",
         {{20, 1}, {22, 1}}, 3, 5, {{203, 225, 0, 0}, {205, 223, 0, 0}}},
        {"no bearing off while a checker is outside the home board", {{12, 1}, {24, 1}}, 1, 2, {{122, 141, 0, 0}}},
        {"bringing the last checker home first allows the bear-off", {{18, 1}, {24, 1}}, 1, 6,
         {{181, 196, 0, 0}, {186, 241, 0, 0}}},
        // 17 to 21 and off is taken out as a duplicate that the other order cannot
        // list: with 6 first the checker lands on 23 while 22 is the rearmost point.
        {"the 17, 22, 24 position rolling 4-6", {{17, 1}, {22, 2}, {24, 3}}, 4, 6, {{176, 224, 0, 0}}},
    };
    for (const Case& c : cases) {
        for (int p = 0; p <= 30; ++p) board[p] = 0;
        for (const auto& [p, n] : c.cells) board[p] = static_cast<word>(n);
        EXPECT_EQ(generate(c.d1, c.d2), c.want) << c.what;
        EXPECT_EQ(diceToPlay, 2) << c.what;
    }
}

TEST_F(MoveGeneration, OnlyOneDiePlayable) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells;
        int d1, d2;
        std::vector<Play> want;
    };
    const Case cases[] = {
        {"either die alone, not both: the larger die", {{1, 1}, {8, -2}}, 2, 5, {{15, 0, 0, 0}}},
        {"only the smaller die can move", {{1, 1}, {6, -2}, {8, -2}}, 2, 5, {{12, 0, 0, 0}}},
        {"only the larger die can move, by either checker: both stay", {{1, 1}, {2, 1}, {3, -2}, {4, -2}, {8, -2}, {9, -2}},
         2, 5, {{15, 0, 0, 0}, {25, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        for (int p = 0; p <= 30; ++p) board[p] = 0;
        for (const auto& [p, n] : c.cells) board[p] = static_cast<word>(n);
        EXPECT_EQ(generate(c.d1, c.d2), c.want) << c.what;
        EXPECT_EQ(diceToPlay, 1) << c.what;
    }
}

// Pass A takes out a play of one checker moving on when both touch-down points
// are empty, because pass B lists the other order. With 3-6 from 17 and a mover's
// checker on 21 the other order (17/23, then 3 off from 23) is not legal. When
// that was the only play of both dice it is kept; when another play of both dice
// is listed it stays out as before.
TEST_F(MoveGeneration, ATakenOutPlayIsKeptWhenNoOtherPlayUsesBothDice) {
    struct Case {
        const char* what;
        Cells cells;
        std::vector<Play> want;
    };
    const Case cases[] = {
        {"24 held: 17/20/off is the only play", {{17, 1}, {21, 3}, {24, -2}, {13, -5}, {8, -3}, {6, -5}},
         {{173, 206, 0, 0}}},
        {"24 open: 17/23 21/24 is kept, 17/20/off stays out", {{17, 1}, {21, 3}, {13, -5}, {8, -3}, {6, -5}},
         {{176, 213, 0, 0}}},
    };
    for (const Case& c : cases) {
        for (const bool black : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.what << (black ? ", Black to move" : ", White to move"));
            setBoard(c.cells);
            if (black) MirrorBoard();  // White's orientation, Black to move
            sideToMove = black ? 1 : 0;
            EXPECT_EQ(generate(3, 6), c.want);
            EXPECT_EQ(diceToPlay, 2);
            EXPECT_EQ(lastCandidate, static_cast<int>(c.want.size()) - 1);
        }
    }
}

TEST_F(MoveGeneration, NoLegalPlayLeavesOneEmptyCandidate) {
    setBoard({{0, 1}, {12, 14}, {1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -3}});
    moveStep1[0] = 55;
    moveStep2[0] = 66;
    lastCandidate = 7;
    for (const auto& [d1, d2] : {std::pair{3, 5}, std::pair{4, 4}}) {
        EXPECT_EQ(generate(d1, d2), (std::vector<Play>{{0, 0, 0, 0}}));
        EXPECT_EQ(lastCandidate, 0);
        EXPECT_EQ(diceToPlay, 0);
    }
}

TEST_F(MoveGeneration, ClearsTheWorkCellsButNotTheRolloutArea) {
    setBoard(kStart);
    workArray[0] = 9;
    workArray[800] = 9;
    workArray[801] = 7;
    workBoard[25] = -3;
    generate(1, 3);
    for (int i = 0; i <= 800; ++i) ASSERT_EQ(workArray[i], 0) << "cell " << i;
    EXPECT_EQ(workArray[801], 7);
    EXPECT_EQ(workBoard[25], 0);
    for (int p = 0; p <= 24; ++p) EXPECT_EQ(workBoard[p], board[p]);
}

TEST_F(MoveGeneration, ListsStopAtEightHundredAndOnePlays) {
    // Fifteen single checkers rolling 1-1 give more than 801 four-move plays.
    setBoard({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1},
              {12, 1}, {13, 1}, {14, 1}, {15, 1}, {24, -2}});
    generate(1, 1);
    EXPECT_EQ(lastCandidate, 800);
    EXPECT_EQ(diceToPlay, 4);
    EXPECT_EQ(moveStep4[800] % 10, 1);

    // A board with more checkers than a game has (18 single ones) gives more than
    // 801 three-move plays: that stage stops at 801 too and stays in its lists.
    setBoard({});
    for (int p = 1; p <= 18; ++p) board[p] = 1;
    generate(1, 1);
    EXPECT_EQ(lastCandidate, 800);
    EXPECT_EQ(diceToPlay, 4);
}

// Once the list is full the doublet stage still walks every saved play, adding
// none: workBoard is left with the position after the moves of the last saved
// play, the one the four-move stage extended last.
TEST_F(MoveGeneration, ACappedDoubletStageWalksEverySavedPlay) {
    int capped = 0;
    for (int side = 0; side <= 1; ++side) {
        for (int d = 1; d <= 6; ++d) {
            SCOPED_TRACE(::testing::Message() << "side " << side << " doublet " << d);
            setBoard({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1},
                      {12, 1}, {13, 1}, {14, 1}, {15, 1}, {24, -2}});
            if (side == 1) MirrorBoard();  // White's orientation, Black to move
            sideToMove = static_cast<word>(side);
            generate(d, d);
            ASSERT_EQ(diceToPlay, 4);
            if (lastCandidate == 800) ++capped;

            // The saved three-move plays are the temporary lists' first entries;
            // the third moves in workArray mark how many there are.
            int last = -1;
            for (int k = 0; k <= 800; ++k) {
                if (workArray[k] != 0) last = k;
            }
            ASSERT_GE(last, 0);
            std::array<int, 31> expected{};
            for (int p = 0; p <= 24; ++p) expected[p] = board[p];  // the engine view
            for (const int code : {static_cast<int>(scratchBoard[last]), static_cast<int>(rollTable[last]),
                                   static_cast<int>(workArray[last])}) {
                const int from = code / 10;
                int& to = expected[std::min(from + code % 10, 25)];  // bear-offs collect on 25
                --expected[from];
                to = to == -1 ? 1 : to + 1;  // a lone opponent checker is replaced
            }
            for (int p = 0; p <= 24; ++p) EXPECT_EQ(workBoard[p], expected[p]) << "point " << p;
        }
    }
    // Every doublet fills the list here, for either side.
    EXPECT_EQ(capped, 12);
}

// ---------------------------------------------------------------------------
// ApplyCandidate
// ---------------------------------------------------------------------------

TEST_F(MoveGeneration, ApplyCandidateMakesThePlay) {
    setBoard({{0, 1}, {20, 2}, {23, 1}, {3, -1}, {22, -1}, {25, -2}});
    for (int p = 26; p <= 30; ++p) workBoard[p] = 4;  // left over from a doublet search
    moveStep1[5] = 3;    // enters and hits on 3
    moveStep2[5] = 202;  // hits on 22
    moveStep3[5] = 236;  // bears off
    moveStep4[5] = 0;
    const word i = 5;
    ApplyCandidate(i);
    const int want[31] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, -4};
    for (int p = 0; p <= 30; ++p) EXPECT_EQ(workBoard[p], want[p]) << "point " << p;
    EXPECT_EQ(offThisMove, 1);
    EXPECT_EQ(board[3], -1) << "the board before the play is left alone";
}

TEST_F(MoveGeneration, ApplyCandidateThinkingIndicator) {
    setBoard(kStart);
    generate(1, 2);
    const word i = 0;
    // The headless window answers every pixel with 0xFFFFFFFF.
    struct Case {
        int trialsDone, height;
        double colour;
    } cases[] = {
        {0, 400, 4294967295.0},  // room below the board: the colour is taken
        {0, 397, 0.0},           // 11 x 32 + 26 = 378 is not below 397 - 19
        {3, 400, 0.0},           // a rollout is running
    };
    unit = 32;
    boardTop = 0;
    for (const Case& c : cases) {
        rolloutTrialsDone = static_cast<word>(c.trialsDone);
        clientHeight = static_cast<word>(c.height);
        currentColour = 0;
        ApplyCandidate(i);
        EXPECT_EQ(currentColour, c.colour) << c.trialsDone << " " << c.height;
        EXPECT_EQ(workBoard[2], 1);
    }
    rolloutTrialsDone = 0;
}

// ---------------------------------------------------------------------------
// Property test against an independent, plain generator of legal plays
// ---------------------------------------------------------------------------

// A position in the engine view: cells 0..24, and the mover's checkers off in 25.
using Pos = std::array<int, 26>;

bool legalStep(const Pos& x, int from, int d) {
    if (from < 0 || from > 24 || x[from] <= 0) return false;
    if (x[0] > 0 && from != 0) return false;  // the bar comes first
    const int to = from + d;
    if (to <= 24) return x[to] >= -1;
    for (int p = 0; p <= 18; ++p) {
        if (x[p] > 0) return false;  // not all home
    }
    if (to == 25) return true;
    for (int p = 19; p < from; ++p) {
        if (x[p] > 0) return false;  // a larger throw only from the rearmost point
    }
    return true;
}

Pos step(Pos x, int from, int d) {
    const int to = from + d;
    --x[from];
    if (to > 24) {
        ++x[25];
    } else if (x[to] == -1) {
        x[to] = 1;
    } else {
        ++x[to];
    }
    return x;
}

// The positions reachable with the dice in this order, by number of dice used.
std::vector<std::set<Pos>> reachable(const Pos& start, const std::vector<int>& dice) {
    std::vector<std::set<Pos>> levels(1, std::set<Pos>{start});
    for (int d : dice) {
        std::set<Pos> next;
        for (const Pos& x : levels.back()) {
            for (int p = 0; p <= 24; ++p) {
                if (legalStep(x, p, d)) next.insert(step(x, p, d));
            }
        }
        if (next.empty()) break;
        levels.push_back(std::move(next));
    }
    return levels;
}

// The one play the list is allowed to lack for a non-doublet: the rearmost single
// checker p < 18 runs off with the smaller die first (both touch-down points
// empty, so the list keeps only the other order), but with the larger die first
// it lands on p + hi with a checker of the mover lower than that, and may then not
// bear off with the smaller die.
bool isDocumentedGap(const Pos& start, const Pos& missing, int lo, int hi) {
    if (lo >= hi) return false;
    int p = 0;
    while (p <= 24 && start[p] <= 0) ++p;
    if (p > 17 || start[p] != 1 || start[p + lo] != 0 || start[p + hi] != 0 || p + lo + hi <= 25) return false;
    bool lowerChecker = false;
    for (int q = p + lo + 1; q < p + hi; ++q) lowerChecker = lowerChecker || start[q] > 0;
    if (!lowerChecker) return false;
    Pos off = start;
    --off[p];
    ++off[25];
    return missing == off;
}

Pos fromBoard() {
    Pos x{};
    for (int p = 0; p <= 24; ++p) x[p] = board[p];
    return x;
}

// A random position: the mover spread over the whole board, coming home, bearing
// off, with one straggler outside the home board, or with a few checkers among
// the opponent's made points; the opponent on the points left free.
Pos randomPosition(std::mt19937& rng) {
    Pos x{};
    auto pick = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    const int kind = pick(0, 4);
    int mover = kind == 0 ? pick(13, 15) : kind == 1 ? pick(10, 15) : kind == 4 ? pick(1, 4) : pick(2, 15);
    if (kind == 3) {
        ++x[pick(13, 18)];
        --mover;
    }
    for (int k = 0; k < mover; ++k) {
        if (kind == 0) {
            ++x[pick(0, 7) == 0 ? 0 : pick(1, 24)];
        } else if (kind == 1) {
            ++x[pick(13, 24)];
        } else if (kind == 4) {
            ++x[pick(0, 24)];
        } else {
            ++x[pick(19, 24)];
        }
    }
    x[25] = 15 - mover - (kind == 3 ? 1 : 0);
    // The opponent: made points (pairs) and single checkers on free points.
    int opponent = pick(5, 15);
    while (opponent > 0) {
        const int p = pick(1, 24);
        if (x[p] > 0) continue;
        const int n = std::min(opponent, pick(1, 2));
        x[p] -= n;
        opponent -= n;
    }
    return x;
}

void loadPosition(const Pos& x, bool forBlack) {
    for (int p = 0; p <= 30; ++p) board[p] = 0;
    for (int p = 0; p <= 24; ++p) board[p] = static_cast<word>(x[p]);
    if (forBlack) MirrorBoard();  // White's orientation, Black to move
    sideToMove = forBlack ? 1 : 0;
}

TEST_F(MoveGeneration, EveryListedPlayIsLegalAndLongest) {
    std::mt19937 rng(20240611);
    int gaps = 0, capped = 0, shortDoublets = 0, largerDieCuts = 0;
    for (int n = 0; n < 600; ++n) {
        const Pos start = randomPosition(rng);
        for (int d1 = 1; d1 <= 6; ++d1) {
            for (int d2 = d1; d2 <= 6; ++d2) {
                const bool doublet = d1 == d2;
                loadPosition(start, n % 3 == 0);
                const std::vector<Play> plays = generate(d1, d2);
                ASSERT_EQ(fromBoard(), ([&] { Pos x = start; x[25] = 0; return x; })()) << "engine view";
                SCOPED_TRACE(::testing::Message() << "position " << n << " roll " << d1 << "-" << d2);

                // What the position allows.
                std::vector<std::vector<std::set<Pos>>> orders;
                if (doublet) {
                    orders.push_back(reachable(start, {d1, d1, d1, d1}));
                } else {
                    orders.push_back(reachable(start, {d1, d2}));
                    orders.push_back(reachable(start, {d2, d1}));
                }
                int most = 0;
                for (const auto& o : orders) most = std::max(most, static_cast<int>(o.size()) - 1);
                ASSERT_EQ(diceToPlay, most);

                if (most == 0) {
                    ASSERT_EQ(plays, (std::vector<Play>{{0, 0, 0, 0}}));
                    continue;
                }
                std::set<Pos> allowed;
                for (const auto& o : orders) {
                    if (static_cast<int>(o.size()) - 1 == most) allowed.insert(o[most].begin(), o[most].end());
                }
                const bool bothSingly = !doublet && most == 1 && orders[0].size() > 1 && orders[1].size() > 1;
                if (bothSingly) allowed = orders[1][1];  // the larger die must be played

                // Every listed play is legal step by step and uses `most` dice.
                std::set<Pos> listed;
                for (const Play& play : plays) {
                    Pos x = start;
                    std::vector<int> dice = doublet ? std::vector<int>{d1, d1, d1, d1} : std::vector<int>{d1, d2};
                    for (int k = 0; k < 4; ++k) {
                        if (k >= most) {
                            ASSERT_EQ(play[k], 0);
                            continue;
                        }
                        const int from = play[k] / 10, d = play[k] % 10;
                        const auto die = std::find(dice.begin(), dice.end(), d);
                        ASSERT_NE(die, dice.end()) << "move " << play[k];
                        dice.erase(die);
                        ASSERT_TRUE(legalStep(x, from, d)) << "move " << play[k];
                        x = step(x, from, d);
                    }
                    ASSERT_TRUE(allowed.count(x)) << "a play of " << play[0] << " " << play[1];
                    listed.insert(x);
                }

                if (doublet && most < 4) {
                    // Fewer than four moves: only the first play of the last stage stays.
                    ASSERT_EQ(lastCandidate, 0);
                    ++shortDoublets;
                } else if (bothSingly) {
                    ASSERT_EQ(lastCandidate, 0);
                    ASSERT_EQ(plays[0][0] % 10, d2) << "the larger die";
                    ++largerDieCuts;
                } else if (lastCandidate == 800) {
                    ++capped;  // the rest of the plays is never considered
                } else {
                    for (const Pos& x : allowed) {
                        if (listed.count(x)) continue;
                        ASSERT_TRUE(!doublet && isDocumentedGap(start, x, d1, d2)) << "a legal play is missing";
                        ++gaps;
                    }
                }
            }
        }
    }
    // The random positions reach every kind of case.
    EXPECT_GT(gaps, 0);
    EXPECT_GT(capped, 0);
    EXPECT_GT(shortDoublets, 0);
    EXPECT_GT(largerDieCuts, 0);
}

}  // namespace
