// The turn cycle: one checker move (hits, bear-off, the long form of the log
// replay, the match-log buffer, Finish game, rollouts), the engine's chosen play,
// and the end of the turn (game over, the report of unplayable dice, Black's
// resignation of a lost race).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "platform/script.h"
#include "tests/game/turn_fixture.h"

namespace corvell::turntest {
namespace {

// Adds nothing to TurnTest, so every test below starts from White to move with 3-5 rolled, a board
// unit of 40 and the board's top at 10.
class TurnCycleTest : public TurnTest {};

// One row of the half-move table: side 0 is White and 1 is Black, positive point counts are White
// checkers and negative ones Black, and the off counts are the totals expected afterwards.
struct HalfMoveCase {
    const char* name;
    int side;
    Points position;
    int code;
    Points after;
    int whiteOff;
    int blackOff;
    int destination;  // loopIndex afterwards
};

// Each row names the mover, the starting points and one move code; four-digit codes are the long
// form, and the rows cover plain moves, hits, entries from the bar and bear-offs for both sides.
TEST_F(TurnCycleTest, ExecuteHalfMoveMovesHitsAndBearsOff) {
    const HalfMoveCase cases[] = {
        {"White moves", 0, {{1, 2}}, 13, {{1, 1}, {4, 1}}, 0, 0, 4},
        {"White hits a Black blot", 0, {{1, 1}, {4, -1}}, 13, {{4, 1}, {25, -1}}, 0, 0, 25},
        {"White bears off", 0, {{22, 1}}, 223, {}, 1, 0, 26},
        {"long form 3105: from 21 a distance of 5 bears off", 0, {{21, 1}}, 3105, {}, 1, 0, 26},
        {"long form within the board", 0, {{5, 1}}, 1512, {{17, 1}}, 0, 0, 17},
        {"White enters from the bar", 0, {{0, 1}}, 4, {{4, 1}}, 0, 0, 4},
        {"Black moves", 1, {{13, -2}}, 125, {{13, -1}, {8, -1}}, 0, 0, 8},
        {"Black hits a White blot", 1, {{13, -1}, {8, 1}}, 125, {{8, -1}, {0, 1}}, 0, 0, 0},
        {"Black bears off", 1, {{3, -1}}, 224, {}, 0, 1, -1},
        {"Black long form bears off", 1, {{4, -1}}, 3105, {}, 0, 1, -1},
        {"Black enters from the bar", 1, {{25, -1}}, 3, {{22, -1}}, 0, 0, 22},
    };
    for (const auto& c : cases) {
        // The game state lives in shared words, and gtest runs SetUp only once per TEST_F, so each
        // row calls it again; without this a row would inherit the previous row's board, off
        // counts and call counters.
        SetUp();
        SetBoard(c.position);
        sideToMove = static_cast<word>(c.side);
        // Starting each row with two dice lets the check below show that exactly one die was used
        // up by the move.
        diceToPlay = 2;
        word code = static_cast<word>(c.code);
        ExecuteHalfMove(code);

        WordArray<31> expected;
        for (const auto& [p, n] : c.after) expected[p] = static_cast<word>(n);
        for (int i = 0; i <= 25; ++i) EXPECT_EQ(board[i], expected[i]) << c.name << ", point " << i;
        EXPECT_EQ(whiteOff, c.whiteOff) << c.name;
        EXPECT_EQ(blackOff, c.blackOff) << c.name;
        // After an animated move the shown tray counts are expected to match the real ones, unlike
        // Finish game further down where the shown count is left behind.
        EXPECT_EQ(whiteOffShown, c.whiteOff) << c.name;
        EXPECT_EQ(blackOffShown, c.blackOff) << c.name;
        // In the rows loopIndex ends on the moved checker's destination: 26 for a White bear-off,
        // -1 for a Black one, and on a hit it is the bar slot the hit blot went to (25 for Black,
        // 0 for White).
        EXPECT_EQ(loopIndex, c.destination) << c.name;
        EXPECT_EQ(diceToPlay, 1) << c.name;
        EXPECT_EQ(animating, 0) << c.name;
        EXPECT_EQ(calls("AnimateChecker"), 1) << c.name;
        // The start, and the end unless it is a tray slot.
        EXPECT_EQ(calls("LocateChecker"), c.destination == 26 || c.destination == -1 ? 1 : 2) << c.name;
    }
}

// spanX1 and spanY1 are the end point of the bear-off animation; the first case is White's tray
// with three checkers already off, the second Black's with one off and directionFlag set.
TEST_F(TurnCycleTest, BearOffAnimationEndsAtTheTraySlot) {
    SetBoard({{22, 1}});
    whiteOff = 3;
    word code = 223;
    ExecuteHalfMove(code);
    EXPECT_EQ(spanX1, boardLeft + 4);
    // 10 (unit - 2) + top + 29 - (5 unit - 12) / 20 x 3 = 380 + 39 - 28.2
    EXPECT_EQ(spanY1, 391);

    SetUp();
    directionFlag = 1;
    sideToMove = 1;
    SetBoard({{2, -1}});
    blackOff = 1;
    code = 235;
    ExecuteHalfMove(code);
    EXPECT_EQ(spanX1, 13 * unit + boardLeft + 52);
    EXPECT_EQ(spanY1, 12 + boardTop + 9);  // (200 - 12) / 20 x 1 = 9.4
}

// The log cursor starts at 880 and the buffer takes codes into 881..884 only: six moves are
// played, so the cursor must stop at 884 and cell 885, primed with 77, must stay untouched.
TEST_F(TurnCycleTest, LogBufferTakesTheTurnsCodesAndNoMoreThanItHolds) {
    SetBoard({{1, 8}});
    logCursor = 880;
    workArray[885] = 77;
    // Six dice to play lets all six calls go through; each code 12 moves a checker from 1 to 3,
    // hence board[3] ends at 6 though only four codes are logged.
    diceToPlay = 6;
    for (int i = 1; i <= 6; ++i) {
        word code = 12;
        ExecuteHalfMove(code);
    }
    EXPECT_EQ(logCursor, 884);
    for (int cell = 881; cell <= 884; ++cell) EXPECT_EQ(workArray[cell], 12) << cell;
    EXPECT_EQ(workArray[885], 77);
    EXPECT_EQ(board[3], 6);

    // Nothing is recorded during a rollout.
    SetUp();
    SetBoard({{1, 2}});
    logCursor = 880;
    // A nonzero rolloutTrialsDone marks a rollout; the cursor must stay at 880 and cell 881 empty.
    rolloutTrialsDone = 1;
    word code = 12;
    ExecuteHalfMove(code);
    EXPECT_EQ(logCursor, 880);
    EXPECT_EQ(workArray[881], 0);
}

TEST_F(TurnCycleTest, FinishGameMovesWithoutAnimation) {
    // programMode -5 is the Finish game mode, the same value the report table below uses for its
    // Finish game row.
    programMode = -5;
    SetBoard({{22, 2}});
    whiteOff = 4;
    whiteOffShown = 4;
    word code = 223;
    ExecuteHalfMove(code);
    EXPECT_EQ(whiteOff, 5);
    EXPECT_EQ(whiteOffShown, 4);  // lowered so that the tray is redrawn
    EXPECT_EQ(calls("AnimateChecker"), 0);
    EXPECT_EQ(calls("DrawPoint"), 2);
    EXPECT_EQ(animating, 0);
}

// During a rollout the board still changes (checker from 1 to 4 with code 13) but AnimateChecker
// is not called.
TEST_F(TurnCycleTest, DuringARolloutTheMoveIsNotAnimated) {
    rolloutTrialsDone = 2;
    SetBoard({{1, 2}});
    word code = 13;
    ExecuteHalfMove(code);
    EXPECT_EQ(board[4], 1);
    EXPECT_EQ(calls("AnimateChecker"), 0);
}

// UpdateDiceDisplay takes its argument by reference: the die words must come back as they were (5
// and 5 here, not the rolled 3-5), while a code argument is cut to its last digit.
TEST_F(TurnCycleTest, UsedDiceDisplayRestoresTheDiceWords) {
    die1 = die2 = 5;
    rolledDie1 = 3;
    rolledDie2 = 5;
    diceToPlay = 1;
    word used = -1;
    UpdateDiceDisplay(used);
    EXPECT_EQ(die1, 5);
    EXPECT_EQ(die2, 5);
    word code = 125;
    UpdateDiceDisplay(code);
    EXPECT_EQ(code, 5);  // only its last digit is left
}

TEST_F(TurnCycleTest, UsedDiceAreGreyedAtTheSidesPlace) {
    // unit 40, board at (10, 10): White's left die at x = ROUND(360 + 10 + 1 + 37)
    // = 408, Black's at 3 x 40 + 10 + 14 = 144, both at y = 223; the right die
    // 48 further; the off-screen copy at x - 10 + 6, y = 214. The face of a die
    // is the ellipse from (x + 5, y + 5) in the side's face colour.
    struct Case {
        const char* name;
        int side;
        int used;
        int diceToPlay;
        std::vector<int> windowX;  // the dice drawn, left to right
    };
    // The used argument shows which die is greyed: 125 ends in 5 and greys White's left die, 43
    // ends in 3 and greys the right one; with no dice left both are greyed, and with two dice
    // still to play none is.
    const Case cases[] = {
        {"White's 5 used", 0, 125, 1, {408}},
        {"White's 3 used", 0, 43, 1, {456}},
        {"end of White's turn", 0, 0, 0, {408, 456}},
        {"Black's 5 used", 1, 5, 1, {144}},
        {"nothing used yet", 1, 4, 2, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        sideToMove = static_cast<word>(c.side);
        diceToPlay = static_cast<word>(c.diceToPlay);
        word used = static_cast<word>(c.used);
        UpdateDiceDisplay(used);
        // 230 and 232 are the face colours the test looks for on White's and Black's turn.
        const int face = c.side == 0 ? 230 : 232;
        std::vector<int> windowX;
        std::vector<int> bufferX;
        for (const auto& s : Shell().shapes) {
            // Only kind-4 shapes in the side's face colour count; a y0 of 228 marks a die in the
            // window and 219 its copy in the off-screen buffer, and subtracting 5 recovers the
            // die's corner.
            if (s.kind != 4 || s.colour != face) continue;
            if (s.y0 == 223 + 5) windowX.push_back(s.x0 - 5);
            if (s.y0 == 214 + 5) bufferX.push_back(s.x0 - 5);
        }
        EXPECT_EQ(windowX, c.windowX) << c.name;
        std::vector<int> expectedBuffer;
        for (int x : c.windowX) expectedBuffer.push_back(x - 10 + 6);
        EXPECT_EQ(bufferX, expectedBuffer) << c.name;
        // Whatever is greyed, the die words must keep the fixture's 3 and 5.
        EXPECT_EQ(die1, 3) << c.name;
        EXPECT_EQ(die2, 5) << c.name;
    }
}

// ---------------------------------------------------------------------------
// The engine's chosen play
// ---------------------------------------------------------------------------

class ChosenPlayTest : public TurnTest {
protected:
    // Black to move with the board in Black's view, as after a search.
    void BlackToMove(Points position, int d1, int d2) {
        // The position is given in the usual view and then mirrored, so the engine's candidate
        // lists read it from Black's side as after a search; chosenMove 1 picks index 1 of each
        // moveStep list.
        SetBoard(position);
        sideToMove = 1;
        die1 = static_cast<word>(d1);
        die2 = static_cast<word>(d2);
        rolledDie1 = die1;
        rolledDie2 = die2;
        // Doublets give four moves to play, any other roll two.
        diceToPlay = static_cast<word>(d1 == d2 ? 4 : 2);
        MirrorBoard();
        chosenMove = 1;
    }
};

// Candidate 1 is 125 then 123, which in the usual view moves Black's two checkers from 13 to 8 and
// 10; the play must also clear the dice, clear moveStep1[0] and show no panel.
TEST_F(ChosenPlayTest, PlaysTheChosenCandidateAndEndsTheTurn) {
    BlackToMove({{13, -2}, {1, 2}}, 3, 5);
    moveStep1[0] = 95;
    moveStep1[1] = 125;
    moveStep2[1] = 123;
    moveStep3[1] = 122;  // not looked at with two different dice
    PlayChosenMove();

    WordArray<31> expected;
    expected[1] = 2;
    expected[8] = -1;
    expected[10] = -1;
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(board[i], expected[i]) << "point " << i;
    // workBoard must still hold the position from before the play, in the same orientation as
    // board.
    EXPECT_EQ(workBoard[13], -2);
    EXPECT_EQ(workBoard[1], 2);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
    EXPECT_EQ(moveStep1[0], 0);
    EXPECT_TRUE(panels().empty());
}

// Four 122 steps each take a Black checker two points, so all four from 13 end on 11 and no dice
// remain.
TEST_F(ChosenPlayTest, DoubletsMakeFourMoves) {
    BlackToMove({{13, -4}, {1, 2}}, 2, 2);
    for (auto* list : {&moveStep1, &moveStep2, &moveStep3, &moveStep4}) (*list)[1] = 122;
    PlayChosenMove();
    EXPECT_EQ(board[13], 0);
    EXPECT_EQ(board[11], -4);
    EXPECT_EQ(diceToPlay, 0);
}

// Only the first step of candidate 1 is set, so the play stops after the 5 and the unplayed 3 is
// reported.
TEST_F(ChosenPlayTest, APlayThatStopsShortReportsTheUnplayedDie) {
    BlackToMove({{13, -2}, {1, 2}}, 3, 5);
    moveStep1[0] = 125;
    moveStep1[1] = 125;
    PlayChosenMove();
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].text, "Black can' t move the 3 !");
}

// In a rollout the move is made and the dice cleared, but moveStep1[0] and the input lock keep
// their values, where outside a rollout both are reset.
TEST_F(ChosenPlayTest, DuringARolloutTheTurnIsNotFinished) {
    BlackToMove({{13, -2}, {1, 2}}, 3, 5);
    rolloutTrialsDone = 4;
    inputLockUntil = 7;
    moveStep1[0] = 125;
    moveStep1[1] = 125;
    moveStep2[1] = 123;
    PlayChosenMove();
    EXPECT_EQ(board[8], -1);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
    EXPECT_EQ(moveStep1[0], 125);
    EXPECT_EQ(inputLockUntil, 7u);
}

// ---------------------------------------------------------------------------
// The end of the turn
// ---------------------------------------------------------------------------

TEST_F(TurnCycleTest, ReportOfDiceThatCouldNotBePlayed) {
    struct Case {
        const char* name;
        int side;
        int die1;
        int die2;
        // With dice 3-5 the table shows a first play ending in 5 reporting the 3, one ending in 3
        // reporting the 5, and 0 reporting that no move exists.
        int firstMove;  // the generator's first play
        int movesMade;
        int demo;
        int human;
        int primeLength;
        int mode;
        int language;
        const char* text;
    };
    // Besides the three wordings in two languages, the rows pin down when nothing is reported:
    // White's own dice outside the demo, two persons outside the demo, a six-prime from point 1
    // closing Black out, all dice used, and Finish game.
    const Case cases[] = {
        {"3-5, only the 5", 1, 3, 5, 65, 0, 0, 0, 0, 1, 0, "Black can' t move the 3 !"},
        {"4-4, three moves", 1, 4, 4, 64, 0, 0, 0, 0, 1, 0, "Black can' t move another 4 !"},
        {"no move at all", 1, 3, 5, 0, 0, 0, 0, 0, 1, 0, "Black can' t move !"},
        {"German, one die", 1, 3, 5, 65, 0, 0, 0, 0, 1, 1, "Schwarz kann keine 3 ziehen !"},
        {"German, doublet", 1, 4, 4, 64, 0, 0, 0, 0, 1, 1, "Schwarz kann keine 4 mehr ziehen !"},
        {"German, no move", 1, 3, 5, 0, 0, 0, 0, 0, 1, 1, "Schwarz kann nicht ziehen !"},
        {"White's dice are not reported", 0, 3, 5, 65, 0, 0, 0, 0, 1, 0, nullptr},
        {"White's dice in the demo", 0, 3, 5, 63, 0, 1, 0, 0, 1, 0, "White can' t move the 5 !"},
        {"between two persons", 1, 3, 5, 65, 0, 0, 1, 0, 1, 0, nullptr},
        {"two persons in the demo", 1, 3, 5, 65, 0, 1, 1, 0, 1, 0, "Black can' t move the 3 !"},
        {"Black closed out behind a six-prime", 1, 3, 5, 0, 0, 0, 0, 6, 1, 0, nullptr},
        {"all dice used", 1, 3, 5, 65, 2, 0, 0, 0, 1, 0, nullptr},
        {"Finish game", 1, 3, 5, 65, 0, 0, 0, 0, -5, 0, nullptr},
    };
    for (const auto& c : cases) {
        SetUp();
        SetStandardStart();
        sideToMove = static_cast<word>(c.side);
        die1 = static_cast<word>(c.die1);
        die2 = static_cast<word>(c.die2);
        moveStep1[0] = static_cast<word>(c.firstMove);
        demoTicks = static_cast<word>(c.demo);
        opponentHuman = static_cast<word>(c.human);
        oppPrimeLength = static_cast<word>(c.primeLength);
        // With oppPrimeLength 6 this puts a six-point run on 1..6; the other rows use lengths of
        // 0, so the low point does not matter there.
        oppPrimeLow = 1;
        programMode = static_cast<word>(c.mode);
        language = static_cast<word>(c.language);
        diceToPlay = 0;
        word moves = static_cast<word>(c.movesMade);
        FinishTurn(moves);

        // A report is a single panel of kind 20 with an empty title, and it sets panelState to 1.
        if (c.text != nullptr) {
            ASSERT_EQ(panels().size(), 1u) << c.name;
            EXPECT_EQ(panels()[0].text, c.text) << c.name;
            EXPECT_EQ(panels()[0].title, "") << c.name;
            EXPECT_EQ(panels()[0].kind, 20) << c.name;
            EXPECT_EQ(panelState, 1) << c.name;
        } else {
            EXPECT_TRUE(panels().empty()) << c.name;
        }
        // Whether or not anything is reported, the dice and the first play are cleared.
        EXPECT_EQ(die1, 0) << c.name;
        EXPECT_EQ(die2, 0) << c.name;
        EXPECT_EQ(moveStep1[0], 0) << c.name;
    }
}

// Black bears off the last checker with code 241; FinishTurn must show no panel although the 3 was
// never played, and moves is expected back as 1.
TEST_F(TurnCycleTest, TheFifteenthCheckerOffEndsTheGameWithoutAReport) {
    sideToMove = 1;
    die1 = 1;
    die2 = 3;
    SetBoard({{1, -1}, {20, 2}});
    blackOff = 14;
    diceToPlay = 2;
    moveStep1[0] = 241;
    word code = 241;
    ExecuteHalfMove(code);
    EXPECT_EQ(blackOff, 15);
    word moves = 0;
    FinishTurn(moves);
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(moves, 1);
}

struct ResignCase {
    const char* name;
    Points position;
    int side;
    bool resigns;
};

// The off counts are derived from the board so each side totals fifteen, and pendingAction 13 is a
// marker that a resignation clears to 0.
TEST_F(TurnCycleTest, BlackResignsAHopelessRace) {
    const ResignCase cases[] = {
        // White 2 checkers left (estimate 2), Black 8 (estimate 8): 2 > 1.
        {"two White checkers against eight", {{23, 1}, {24, 1}, {6, -4}, {5, -4}}, 0, true},
        // Black 4 checkers: 1 > 1 fails.
        {"two White checkers against four", {{23, 1}, {24, 1}, {1, -4}}, 0, false},
        // One White checker on 23: the estimate becomes 4 (2 > 2 fails, 3 > 2 holds).
        {"one White checker against eight", {{23, 1}, {6, -4}, {5, -4}}, 0, false},
        {"one White checker against nine", {{23, 1}, {6, -5}, {5, -4}}, 0, true},
        // Two on 24: estimate 4, less 2 after Black's turn.
        {"two on 24 after White's turn", {{24, 2}, {6, -5}}, 0, false},
        {"two on 24 after Black's turn", {{24, 2}, {6, -5}}, 1, true},
        // White checkers far from home count by thirds of the distance.
        {"White still in the outfield", {{16, 2}, {6, -5}, {5, -5}}, 0, false},
        // Contact: no test.
        {"contact", {{3, 1}, {24, 1}, {6, -4}, {5, -4}}, 0, false},
        // Black has borne off nothing: no test.
        {"Black has all fifteen", {{23, 1}, {24, 1}, {6, -8}, {5, -7}}, 0, false},
    };
    for (const auto& c : cases) {
        SetUp();
        SetBoard(c.position);
        // Without the cube: the computer's double of a won race would run a
        // verification rollout here, which is not what this test is about.
        cubeOff = 1;
        sideToMove = static_cast<word>(c.side);
        whiteOff = static_cast<word>(15 - WhiteOnBoard());
        blackOff = static_cast<word>(15 - BlackOnBoard());
        pendingAction = 13;
        word moves = 2;
        FinishTurn(moves);
        if (c.resigns) {
            ASSERT_EQ(script().messageBoxes.size(), 1u) << c.name;
            EXPECT_EQ(script().messageBoxes[0].title, " Info");
            EXPECT_EQ(script().messageBoxes[0].text, "Black resigns the position.");
            EXPECT_EQ(pendingAction, 0) << c.name;
        } else {
            EXPECT_TRUE(script().messageBoxes.empty()) << c.name;
            EXPECT_EQ(pendingAction, 13) << c.name;
        }
    }
}

TEST_F(TurnCycleTest, ResignationAlsoBetweenTwoPersonsButNotInTheDemoOrOutsideAGame) {
    // The board has two White and eight Black checkers, matching whiteOff 13 and blackOff 7;
    // language 1 gives the German message checked below.
    auto resigns = [&](int human, int demo, int mode) {
        SetUp();
        SetBoard({{23, 1}, {24, 1}, {6, -4}, {5, -4}});
        whiteOff = 13;
        blackOff = 7;
        opponentHuman = static_cast<word>(human);
        demoTicks = static_cast<word>(demo);
        programMode = static_cast<word>(mode);
        language = 1;
        word moves = 2;
        FinishTurn(moves);
        return !script().messageBoxes.empty();
    };
    EXPECT_TRUE(resigns(1, 0, 1));
    EXPECT_EQ(script().messageBoxes[0].text, "Schwarz gibt auf.");
    EXPECT_FALSE(resigns(0, 1, 1));
    EXPECT_FALSE(resigns(0, 0, 0));
}

// Ending a turn must set the input lock no earlier than the clock's 5000 ms and clear the dice and
// cubeDecision.
TEST_F(TurnCycleTest, TheTurnEndsWithTheInputLockAndNoDiceOut) {
    SetStandardStart();
    clock_.nowMs = 5000;
    word moves = 2;
    FinishTurn(moves);
    EXPECT_GE(inputLockUntil, 5000u);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
    EXPECT_EQ(cubeDecision, 0);
}

}  // namespace
}  // namespace corvell::turntest
