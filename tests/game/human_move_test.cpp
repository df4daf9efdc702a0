// A person's checker moves: the rule table (bar first, blocked points, bearing
// off only with all checkers home, over-bearing, the forced die, switching to the
// other die) with its refusal texts, doublets, the help panel for beginners and
// the cannot-move message.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/game.h"
#include "game/shell_words.h"
#include "platform/script.h"
#include "tests/game/turn_fixture.h"

namespace corvell::turntest {
namespace {

struct MoveCase {
    const char* name;
    Points position;  // White positive, board numbering
    int side;         // 0 White, 1 Black
    int die1;
    int die2;
    int diceToPlay;
    int forcedMove;   // moveStep1[0]: the generator's first play
    int click;        // clickPoint
    int die;          // the die code chosen
    Points after;     // the board afterwards
    const char* refusal;  // the panel text, or nullptr
};

const MoveCase kMoves[] = {
    {"bar first: a click anywhere enters", {{0, 1}, {12, 2}, {6, -2}}, 0, 3, 5, 2, 0, 12, 3,
     {{3, 1}, {12, 2}, {6, -2}}, nullptr},
    {"blocked entry switches to the other die", {{0, 1}, {12, 2}, {3, -2}}, 0, 3, 5, 2, 0, 12, 3,
     {{5, 1}, {12, 2}, {3, -2}}, nullptr},
    {"both entry points blocked: the other die is named", {{0, 1}, {3, -2}, {5, -2}}, 0, 3, 5, 2, 0, 7, 3,
     {{0, 1}, {3, -2}, {5, -2}}, "You can' t move the 5 from here !"},
    {"6-6: over-bearing from 20 with a checker on 19 is refused", {{19, 1}, {20, 1}}, 0, 6, 6, 4, 0, 20, 6,
     {{19, 1}, {20, 1}}, "You can' t move the 6 from here !"},
    {"5-6: the 6 from 20 switches to the 5, which bears off", {{19, 1}, {20, 1}}, 0, 5, 6, 2, 0, 20, 6,
     {{19, 1}}, nullptr},
    {"3-6: the 6 from 20 switches to the 3", {{19, 1}, {20, 1}}, 0, 3, 6, 2, 0, 20, 6, {{19, 1}, {23, 1}}, nullptr},
    {"bearing off with a checker outside home switches dice", {{10, 1}, {22, 1}}, 0, 2, 4, 2, 0, 22, 4,
     {{10, 1}, {24, 1}}, nullptr},
    {"bearing off with a checker outside home: refused", {{10, 1}, {23, 1}}, 0, 2, 4, 2, 0, 23, 4,
     {{10, 1}, {23, 1}}, "You can' t move the 2 from here !"},
    {"a blocked destination switches to the other die", {{1, 1}, {4, -2}}, 0, 3, 5, 2, 0, 1, 3,
     {{4, -2}, {6, 1}}, nullptr},
    {"a blocked destination stays when a die would bear off", {{20, 2}, {22, -2}}, 0, 2, 5, 2, 0, 20, 2,
     {{20, 2}, {22, -2}}, "You can' t move the 2 from here !"},
    {"a blot is hit and goes to Black's bar", {{1, 1}, {4, -1}}, 0, 3, 5, 2, 0, 1, 3, {{4, 1}, {25, -1}},
     nullptr},
    {"an exact bear-off", {{21, 1}, {22, 1}}, 0, 3, 4, 2, 0, 21, 4, {{22, 1}}, nullptr},
    {"the forced die replaces the chosen die", {{1, 1}, {10, 1}}, 0, 3, 5, 1, 15, 1, 3, {{6, 1}, {10, 1}},
     nullptr},
    {"the forced die must be legal from the clicked point", {{1, 1}, {10, 1}, {15, -2}}, 0, 3, 5, 1, 15, 10, 3,
     {{1, 1}, {10, 1}, {15, -2}}, "You can' t move the 5 from here !"},
    {"a die code that is not one of the dice moves nothing", {{1, 1}}, 0, 3, 5, 2, 0, 1, 4, {{1, 1}}, nullptr},
    {"a point without a checker of the mover moves nothing", {{1, 1}, {2, -1}}, 0, 3, 5, 2, 0, 2, 3,
     {{1, 1}, {2, -1}}, nullptr},
    {"Black hits a White blot", {{13, -1}, {8, 1}}, 1, 3, 5, 2, 0, 13, 5, {{8, -1}, {0, 1}}, nullptr},
    {"Black enters from its bar whatever point was clicked", {{25, -1}, {10, -1}}, 1, 3, 5, 2, 0, 10, 3,
     {{22, -1}, {10, -1}}, nullptr},
    {"Black's blocked entry is refused with the other die named", {{25, -1}, {22, 2}, {20, 2}}, 1, 3, 5, 2, 0,
     4, 3, {{25, -1}, {22, 2}, {20, 2}}, "You can' t move the 5 from here !"},
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class HumanMoveTest : public TurnTest, public ::testing::WithParamInterface<MoveCase> {};

// Each row sets the dice and the forced play, points the click and the chosen die code at the
// clicked point, and plays one move; points 0 to 25 and the off counters are then checked against
// the row.
TEST_P(HumanMoveTest, FollowsTheRules) {
    const MoveCase& c = GetParam();
    SetBoard(c.position);
    sideToMove = static_cast<word>(c.side);
    die1 = static_cast<word>(c.die1);
    die2 = static_cast<word>(c.die2);
    rolledDie1 = die1;
    rolledDie2 = die2;
    diceToPlay = static_cast<word>(c.diceToPlay);
    // A doublet allows four moves and any other roll two, so 6-6 gives 4 and 5-6 gives 2.
    turnMoves = static_cast<word>(c.die1 == c.die2 ? 4 : 2);
    moveStep1[0] = static_cast<word>(c.forcedMove);
    clickPoint = c.click;
    pendingAction = static_cast<word>(c.die);
    // The counts taken here are compared after the move: whiteOff must equal the White checkers
    // that left the board, so in "an exact bear-off" two White checkers drop to one and whiteOff
    // must be 1.
    const int whiteBefore = WhiteOnBoard();
    const int blackBefore = BlackOnBoard();
    // A copy of the board before the move lets the test tell a refusal or a silent no-op from a
    // real move.
    const WordArray<31> before = board;

    PlayHumanMove();

    WordArray<31> expected;
    for (const auto& [p, n] : c.after) expected[p] = static_cast<word>(n);
    // Every point from 0 to 25 is compared, so a row's after list must name every occupied point,
    // bars included.
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(board[i], expected[i]) << "point " << i;
    EXPECT_EQ(whiteOff, whiteBefore - WhiteOnBoard());
    EXPECT_EQ(blackOff, blackBefore - BlackOnBoard());

    bool moved = false;
    // Any changed point counts as a move, a hit checker reaching the bar included.
    for (int i = 0; i <= 25; ++i) moved = moved || board[i] != before[i];
    // A refusal must show exactly one panel with no title and kind 20, and beep once; a move or a
    // silent no-op shows nothing and does not beep.
    if (c.refusal != nullptr) {
        ASSERT_EQ(panels().size(), 1u);
        EXPECT_EQ(panels()[0].text, c.refusal);
        EXPECT_EQ(panels()[0].title, "");
        EXPECT_EQ(panels()[0].kind, 20);
        EXPECT_EQ(script().beeps, 1);
    } else {
        EXPECT_TRUE(panels().empty());
        EXPECT_EQ(script().beeps, 0);
    }
    // A refused click or one that changed nothing leaves both dice words and diceToPlay as the row
    // set them.
    if (!moved || c.refusal != nullptr) {
        // Nothing moved: the dice are unchanged.
        EXPECT_EQ(die1, c.die1);
        EXPECT_EQ(die2, c.die2);
        EXPECT_EQ(diceToPlay, c.diceToPlay);
    } else if (diceToPlay > 0) {
        // The die that is left stands in both dice words.
        EXPECT_EQ(die1, die2);
        EXPECT_EQ(diceToPlay, c.diceToPlay - 1);
    } else {
        // The turn ended.
        EXPECT_EQ(die1, 0);
        EXPECT_EQ(die2, 0);
    }
}

// Test names may hold only letters, digits and underscores, so each run of other characters
// becomes one underscore, and none comes first; "bar first: a click anywhere enters" becomes
// bar_first_a_click_anywhere_enters.
INSTANTIATE_TEST_SUITE_P(Rules, HumanMoveTest, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 const char ch = *p;
                                 if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
                                     name += ch;
                                 else if (!name.empty() && name.back() != '_')
                                     name += '_';
                             }
                             return name;
                         });

class HumanTurnTest : public TurnTest {};

// The 5 takes one of the two checkers from 1 to 6, and the 3 then fills both die words. A second 5
// finds no such die and moves nothing. The 3 then moves the other checker from 1 to 4, which
// clears both dice and ends the turn.
TEST_F(HumanTurnTest, TheDieLeftStandsInBothWords) {
    SetBoard({{1, 2}});
    die1 = 3;
    die2 = 5;
    clickPoint = 1;
    pendingAction = 5;
    PlayHumanMove();
    EXPECT_EQ(board[6], 1);
    EXPECT_EQ(die1, 3);
    EXPECT_EQ(die2, 3);
    EXPECT_EQ(diceToPlay, 1);

    // The 5 is used: a 5 now moves nothing.
    pendingAction = 5;
    PlayHumanMove();
    EXPECT_EQ(board[1], 1);
    EXPECT_EQ(diceToPlay, 1);

    pendingAction = 3;
    PlayHumanMove();
    EXPECT_EQ(board[4], 1);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
    EXPECT_EQ(diceToPlay, 0);
}

// The four checkers on point 1 each move 2 to point 3, so board[3] counts up with the move number.
// The die words stay at 2 through the first three moves and are cleared by the fourth.
TEST_F(HumanTurnTest, DoubletsKeepTheDiceForFourMovesThenTheTurnEnds) {
    SetBoard({{1, 4}, {24, -2}});
    die1 = die2 = rolledDie1 = rolledDie2 = 2;
    diceToPlay = turnMoves = 4;
    for (int move = 1; move <= 4; ++move) {
        clickPoint = 1;
        pendingAction = 2;
        PlayHumanMove();
        EXPECT_EQ(board[3], move);
        if (move < 4) {
            EXPECT_EQ(die1, 2);
            EXPECT_EQ(die2, 2);
        }
    }
    EXPECT_EQ(diceToPlay, 0);
    EXPECT_EQ(die1, 0);
    EXPECT_EQ(die2, 0);
}

// With Black to move, RollDice hands the turn to White, as the assertion checks. After one partial
// move, 17 to 20 with the 3, workBoard must still equal the standard start, the position the turn
// began from.
TEST_F(HumanTurnTest, APartialMoveKeepsTheTurnStartForUndo) {
    SetStandardStart();
    sideToMove = 1;
    die1 = 1;
    die2 = 3;
    RollDice();  // White's turn with 1-3
    ASSERT_EQ(sideToMove, 0);
    clickPoint = 17;
    pendingAction = 3;
    PlayHumanMove();
    EXPECT_EQ(board[20], 1);
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(workBoard[i], kStandardStart[i]) << "point " << i;
}

// blackGamesVsComputer is set to 0, and with it a click on point 2, where White has no checker,
// opens the board help once. The doublet call and the call with playMode 1 must not add to that
// count.
TEST_F(HumanTurnTest, BeginnersGetTheHelpPanelForAClickThatMovesNothing) {
    SetBoard({{1, 1}});
    blackGamesVsComputer = 0;
    clickPoint = 2;
    pendingAction = 3;
    PlayHumanMove();
    EXPECT_EQ(calls("ShowBoardHelp"), 1);

    // Not with doublets, not during a log replay.
    die1 = die2 = 4;
    PlayHumanMove();
    die1 = 3;
    die2 = 5;
    playMode = 1;
    PlayHumanMove();
    EXPECT_EQ(calls("ShowBoardHelp"), 1);
}

// The German text must match the English refusal for the same position, naming the other die.
TEST_F(HumanTurnTest, RefusalInGerman) {
    language = 1;
    SetBoard({{0, 1}, {3, -2}, {5, -2}});
    pendingAction = 5;
    PlayHumanMove();
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(panels()[0].text, "Die 3 kann von diesem Feld#nicht gezogen werden !");
}

// diceToPlay and turnMoves at 0 mean no move is left, so a click that would otherwise be refused
// shows no panel and gives no beep.
TEST_F(HumanTurnTest, NoRefusalMessageWhenNoMoveIsLeft) {
    SetBoard({{0, 1}, {3, -2}, {5, -2}});
    // Without the cube: the computer's verification rollout at the end of the
    // turn would show its own wait panel.
    cubeOff = 1;
    diceToPlay = 0;
    turnMoves = 0;
    pendingAction = 5;
    PlayHumanMove();
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(script().beeps, 0);
}

// Only the first two rows expect the message: no moves were possible that turn, a roll had been
// made, and neither side has borne off all 15. If any one of these fails, nothing is shown.
TEST_F(HumanTurnTest, CannotMoveMessageRepeatsAfterTheTurnEndedWithUnplayableDice) {
    struct Case {
        int side;
        int turnMoves;
        int rolledDie1;
        int whiteOff;
        int blackOff;
        int language;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 3, 0, 0, 0, "You can' t move !!!"},
        {1, 0, 3, 0, 0, 1, "Kein Zug möglich !!!"},
        {0, 2, 3, 0, 0, 0, nullptr},    // the dice could be played
        {0, 0, 0, 0, 0, 0, nullptr},    // no roll yet
        {0, 0, 3, 15, 0, 0, nullptr},   // White has borne off all
        {1, 0, 3, 0, 15, 0, nullptr},   // Black has borne off all
    };
    for (const auto& c : cases) {
        // The record and beep count are reset in every pass, so each row sees only its own panels
        // and beeps.
        headless::shellRecord().Clear();
        script().beeps = 0;
        sideToMove = static_cast<word>(c.side);
        turnMoves = static_cast<word>(c.turnMoves);
        rolledDie1 = static_cast<word>(c.rolledDie1);
        whiteOff = static_cast<word>(c.whiteOff);
        blackOff = static_cast<word>(c.blackOff);
        language = static_cast<word>(c.language);
        // pendingAction is set to 350 before every call, so each row starts from the same value.
        pendingAction = 350;
        ReportCannotMove();
        if (c.text != nullptr) {
            ASSERT_EQ(panels().size(), 1u);
            EXPECT_EQ(panels()[0].text, c.text);
            EXPECT_EQ(panels()[0].kind, 20);
            EXPECT_EQ(script().beeps, 1);
        } else {
            EXPECT_TRUE(panels().empty());
            EXPECT_EQ(script().beeps, 0);
        }
    }
}

}  // namespace
}  // namespace corvell::turntest
