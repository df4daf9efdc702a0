// New game, clear and the resignation question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"
#include "platform/script.h"
#include "tests/game/match_fixture.h"

namespace corvell {
namespace {

using NewGameTest = testing::GameControlTest;

using testing::kStandardStart;
using testing::SetStandardStart;

// Each row sets the game words before NewGame is answered Yes, and gives the expected tail of the
// question, the winning side and the points that side is scored. A language above 0 selects the
// German title and head. The points are the cube value times 1, 2 or 3: for example, a backgammon
// at cube 2 gives 6 and a gammon at cube 2 gives 4.
struct ResignCase {
    const char* name;
    int language, opponentHuman, sideToMove, cube, jacobyOff;
    int myCheckers, featMyBack, oppCheckers, featOppBack;
    const char* text;
    bool whiteWins;
    int points;  // the points the game is scored with on yes
};

// The expected text is this head followed by the row's text. The English head ends with an open
// quote, which each English row closes, as in "plain\"  1 score(s) ?".
const char* const kEnglishHead = "Do you want to resign this game,\r\nand lose \"";
// The German head has no quote. German rows add a line that starts with "\r\n", or nothing at all,
// as in the row for the Jacoby rule with cube 1.
const char* const kGermanHead = "Wollen Sie diese Partie aufgeben ?";

// Rows two and three hold the same checkers at cube 1 apart from jacobyOff and featMyBack. With
// the Jacoby rule in force, the row is scored plain for 1; with it off, it is a gammon for 2. In
// the two-person rows, sideToMove 0 makes White the winner.
const ResignCase kResignCases[] = {
    {"backgammon cube 2, a checker on the bar", 0, 0, 1, 2, 0, 15, 0, 12, 0, "a backgammon\"  6 score(s) ?", false, 6},
    {"Jacoby rule, cube 1: plain", 0, 0, 1, 1, 0, 15, 0, 12, 0, "plain\"  1 score(s) ?", false, 1},
    {"gammon, Jacoby off", 0, 0, 1, 1, 1, 15, 10, 12, 0, "a gammon\"  2 score(s) ?", false, 2},
    {"plain after bearing off, cube 4", 0, 0, 1, 4, 0, 13, 3, 12, 0, "plain\"  4 score(s) ?", false, 4},
    {"German gammon", 1, 0, 1, 2, 0, 15, 12, 10, 0, "\r\nSie verlieren gammon 4 Punkte !", false, 4},
    {"German backgammon", 1, 0, 1, 2, 0, 15, 5, 10, 0, "\r\nSie verlieren backgammon 6 Punkte !", false, 6},
    {"German plain", 1, 0, 1, 2, 0, 11, 5, 10, 0, "\r\nSie verlieren 2 Punkte !", false, 2},
    {"German Jacoby rule, cube 1: no points line", 1, 0, 1, 1, 0, 15, 0, 10, 0, "", false, 1},
    {"two persons: Black resigns", 0, 1, 0, 2, 0, 9, 3, 15, 20, "a backgammon\"  6 score(s) ?", true, 6},
    {"two persons: White resigns", 0, 1, 1, 2, 0, 15, 10, 15, 20, "a gammon\"  4 score(s) ?", false, 4},
};

// The game-control fixture, run once per row of kResignCases.
class Resignation : public testing::GameControlTest, public ::testing::WithParamInterface<ResignCase> {};

// Each run sets the words from the row, queues one Yes answer, requests a start and expects
// exactly one resignation box. After that box, the game must be scored and game control left idle.
TEST_P(Resignation, QuestionAndPoints) {
    const ResignCase& c = GetParam();
    language = static_cast<word>(c.language);
    opponentHuman = static_cast<word>(c.opponentHuman);
    sideToMove = static_cast<word>(c.sideToMove);
    cubeValue = static_cast<word>(c.cube);
    // The rows carry no owner, so one is derived: any doubled cube (value above 1) is given owner
    // 1, and a cube of 1 gets owner 0.
    cubeOwner = c.cube > 1 ? 1 : 0;
    jacobyOff = static_cast<word>(c.jacobyOff);
    myCheckers = static_cast<word>(c.myCheckers);
    featMyBack = static_cast<word>(c.featMyBack);
    oppCheckers = static_cast<word>(c.oppCheckers);
    featOppBack = static_cast<word>(c.featOppBack);
    // This is the single answer for the one box the run expects; Yes accepts the resignation.
    script().messageBoxAnswers.push_back(IDYES);
    pendingAction = ActionStartGame;

    NewGame();

    // ASSERT rather than EXPECT, so that Boxes()[0] below is never read from an empty list.
    ASSERT_EQ(Boxes().size(), 1u);
    const auto& box = Boxes()[0];
    EXPECT_EQ(box.title, c.language > 0 ? " Aufgeben" : " Resign");
    EXPECT_EQ(box.text, std::string(c.language > 0 ? kGermanHead : kEnglishHead) + c.text);
    // A Yes/No question whose default button is the second one, No.
    EXPECT_EQ(box.flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL);
    // Scored as announced: the winner counts as having borne off all.
    word& winnerPoints = c.opponentHuman == 1 ? (c.whiteWins ? whitePointsVsHuman : blackPointsVsHuman)
                                              : (c.whiteWins ? whitePointsVsComputer : blackPointsVsComputer);
    // The counter is chosen by opponentHuman and whiteWins: the vs-human counters apply with two
    // persons, the vs-computer counters otherwise. For example, "two persons: Black resigns"
    // checks whitePointsVsHuman == 6.
    EXPECT_EQ(winnerPoints, c.points);
    // The test reads myCheckers as White's count and oppCheckers as Black's, so the count checked
    // is that of the side named as winner.
    EXPECT_EQ(c.whiteWins ? myCheckers : oppCheckers, 0);
    // After a Yes, the pending action is cleared and the program mode is 0, so no game is started.
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(programMode, 0);
}

// Test names may hold only letters, digits and underscores, so every other character of a row's
// name becomes '_'; for example, "German plain" becomes "German_plain". The row names are
// distinct, so the generated names stay unique.
INSTANTIATE_TEST_SUITE_P(NewGame, Resignation, ::testing::ValuesIn(kResignCases),
                         [](const ::testing::TestParamInfo<ResignCase>& info) {
                             std::string n = info.param.name;
                             // The cast to unsigned char keeps std::isalnum defined for characters
                             // with the high bit set.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Answering No leaves the game as it stands: the board keeps its standard start, no game is
// counted and no shell call is made.
TEST_F(NewGameTest, SayingNoChangesNothing) {
    script().messageBoxAnswers.push_back(IDNO);
    SetStandardStart();
    pendingAction = ActionStartGame;
    NewGame();
    EXPECT_EQ(Boxes().size(), 1u);
    // The pending action holds the box's answer, IDNO, instead of being cleared as it is after a
    // Yes.
    EXPECT_EQ(pendingAction, IDNO);
    EXPECT_EQ(programMode, 1);
    EXPECT_EQ(oppCheckers, 15);
    EXPECT_EQ(board[6], -5);
    EXPECT_EQ(whiteGamesVsComputer + blackGamesVsComputer, 0);
    EXPECT_TRUE(Shell().calls.empty());
}

// With dice on the board, no resignation question is asked. The mode stays 1 and the dice are left
// as they are.
TEST_F(NewGameTest, NoResignationWithDiceOut) {
    die1 = 3;
    die2 = 5;
    pendingAction = ActionStartGame;
    NewGame();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(programMode, 1);
    EXPECT_EQ(die1, 3);
}

// An ordinary start in mode 0 with two persons: both boards get the standard start, the off
// counters go from 15 to 0, the cube is reset and doubling is allowed. The mode then becomes -1,
// and pieceSpeed is not touched.
TEST_F(NewGameTest, StartDealsTheCheckersAndRollsTheOpening) {
    programMode = 0;
    opponentHuman = 1;
    blackName = "";
    pieceSpeed = 6;
    whiteOff = 15;
    blackOff = 15;
    pendingAction = ActionStartGame;
    NewGame();
    for (int p = 0; p <= 25; ++p) {
        EXPECT_EQ(board[p], kStandardStart[p]) << p;
        EXPECT_EQ(workBoard[p], kStandardStart[p]) << p;
    }
    EXPECT_EQ(whiteOff, 0);
    EXPECT_EQ(blackOff, 0);
    EXPECT_EQ(pieceSpeed, 6);
    EXPECT_EQ(cubeValue, 1);
    EXPECT_EQ(cubeOwner, 0);
    EXPECT_EQ(doublingAllowed, 1);
    EXPECT_EQ(programMode, -1);
    // Thirty checkers click into place; the first, second and last of each of
    // the eight stacks slide.
    EXPECT_EQ(std::count(script().sounds.begin(), script().sounds.end(), std::string("CLICK")), 30);
    // The standard start has two stacks of 2 and six of 3 or 5. A stack of 2 has only two distinct
    // slides, so the count is 2·2 + 6·3 = 22.
    EXPECT_EQ(Shell().Count("AnimateChecker"), 22);
    // With two persons and an empty Black name, the names become Player1 and Player2.
    EXPECT_EQ(blackName, "Player1");
    EXPECT_EQ(whiteName, "Player2");
    EXPECT_GE(clock_.timeOfDay, 36000.6);
}

// With the sound off, the deal makes no click, and with the default opponent Black is named
// "Corvell".
TEST_F(NewGameTest, SilentDealWithSoundOff) {
    programMode = 0;
    soundOff = 1;
    pendingAction = ActionStartGame;
    NewGame();
    EXPECT_EQ(std::count(script().sounds.begin(), script().sounds.end(), std::string("CLICK")), 0);
    EXPECT_EQ(blackName, "Corvell");
    // The sound setting is a game word, so it is put back here by hand so that later tests hear
    // the clicks.
    soundOff = 0;
}

// Clearing empties every point, counts all 30 checkers as borne off and resets the cube, dice and
// doubling. It makes no animation and no sound.
TEST_F(NewGameTest, ClearLeavesAnEmptyBoard) {
    SetStandardStart();
    cubeValue = 8;
    cubeOwner = -1;
    doublingAllowed = 0;
    die1 = 2;
    die2 = 5;
    diceToPlay = 2;
    pendingAction = ActionClearBoard;
    NewGame();
    for (int p = 0; p <= 25; ++p) EXPECT_EQ(board[p], 0) << p;
    EXPECT_EQ(whiteOff, 15);
    EXPECT_EQ(blackOff, 15);
    EXPECT_EQ(cubeValue, 1);
    EXPECT_EQ(cubeOwner, 0);
    EXPECT_EQ(doublingAllowed, 1);
    EXPECT_EQ(die1 + die2 + diceToPlay, 0);
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(Shell().Count("AnimateChecker"), 0);
    EXPECT_TRUE(script().sounds.empty());

    // The position editor stays open.
    programMode = 9;
    // In mode 9, a clear leaves the mode as it is.
    NewGame();
    EXPECT_EQ(programMode, 9);
}

// Dice set in the dice box make the opening roll: no opening roll is shown, the
// higher die decides who begins, and the beginner plays exactly those dice.
TEST_F(NewGameTest, OpeningDiceFromTheDiceBox) {
    // One way of handing over the box dice, given by the side to move before the start and the two
    // dice set in the box.
    struct Case {
        int sideBefore, rolled1, rolled2;
        int beginner;  // the side to move once the dice are handed over
    };
    const Case cases[] = {
        {1, 2, 5, 1},  // no swap: die1 < die2, Black begins
        {0, 2, 5, 0},  // swapped for sideToMove = 0: die1 > die2, White begins
    };
    // Every case starts from reset words and an empty shell log. The off counters are set to 15,
    // the empty board of a clear, and diceBoxShown makes the rolled dice the opening roll.
    for (const Case& c : cases) {
        testing::ResetGameWords();
        Shell().Clear();
        programMode = 0;
        whiteOff = blackOff = whiteOffShown = blackOffShown = 15;
        diceBoxShown = 1;
        sideToMove = static_cast<word>(c.sideBefore);
        rolledDie1 = static_cast<word>(c.rolled1);
        rolledDie2 = static_cast<word>(c.rolled2);
        pendingAction = ActionStartGame;
        NewGame();
        EXPECT_EQ(programMode, 1) << c.sideBefore;
        EXPECT_EQ(sideToMove, c.beginner) << c.sideBefore;
        // This accepts 2 and 5 in either order: min·10 + max = 2·10 + 5 = 25.
        EXPECT_EQ(std::min(die1, die2) * 10 + std::max(die1, die2), 25) << c.sideBefore;
        for (int p = 0; p <= 25; ++p) EXPECT_EQ(board[p], kStandardStart[p]) << p;
    }
    // Equal dice in the box are no opening roll: the roll is made as usual.
    testing::ResetGameWords();
    programMode = 0;
    whiteOff = blackOff = whiteOffShown = blackOffShown = 15;
    diceBoxShown = 1;
    // A pair such as 4-4 cannot decide who begins, so the start ends in mode -1, as an ordinary
    // start does.
    rolledDie1 = rolledDie2 = 4;
    pendingAction = ActionStartGame;
    NewGame();
    EXPECT_EQ(programMode, -1);
}

// A match start keeps the names and shows them with the Crawford state in the side panel. It draws
// no panel 112 wide and no "7 point match" line.
TEST_F(NewGameTest, MatchGameShowsTheMatchPanelAndKeepsTheNames) {
    programMode = 0;
    playMode = 2;
    matchLength = 7;
    blackName = "Alice";
    whiteName = "Bob";
    pendingAction = ActionStartGame;
    NewGame();
    EXPECT_EQ(blackName, "Alice");
    EXPECT_EQ(whiteName, "Bob");
    EXPECT_EQ(playMode, 2);
    EXPECT_NE(Shell().FindText("Alice"), nullptr);
    EXPECT_NE(Shell().FindText("Crawford (off)"), nullptr);
    // Only the body of the side panel: no frame, no header.
    for (const auto& p : Shell().panelsOpened) EXPECT_NE(p.x1 - p.x0, 112);
    EXPECT_EQ(Shell().FindText("7 point match"), nullptr);
    // No deal in a match: the checkers stand at once.
    EXPECT_EQ(Shell().Count("AnimateChecker"), 0);
    // Point 19 holds its five checkers at once, without the deal.
    EXPECT_EQ(board[19], 5);
}

}  // namespace
}  // namespace corvell
