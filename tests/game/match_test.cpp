// The tournament match: scoring of match games, the Crawford states, the end of
// a match, the side panel and the match scoreboard.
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

class MatchTest : public testing::GameControlTest {
protected:
    void SetUp() override {
        GameControlTest::SetUp();
        playMode = 2;
        matchLength = 5;
        lastMatchLength = 5;
        blackName = "Corvell";
        whiteName = "Player2";
    }
    // A game of the match ends with White bearing off all; Black has borne off
    // some checkers (a plain win of the cube value).
    static void WhiteWinsPlain(int cube) {
        programMode = 1;
        myCheckers = 0;
        oppCheckers = 9;
        cubeValue = static_cast<word>(cube);
        cubeOwner = 0;
        pendingAction = 0;
        ScoreGame();
    }
    // The fill colour of the Crawford box drawn last.
    static int CrawfordBoxFill() {
        int fill = -999;
        for (const auto& s : Shell().shapes)
            if (s.kind == 3 && s.y1 - s.y0 == 18 && s.x1 - s.x0 == 102) fill = s.fill;
        return fill;
    }
    // Starts the next game of the match: the deal is skipped in a match.
    static void StartNextGame() {
        programMode = 0;
        pendingAction = ActionStartGame;
        NewGame();
    }
};

TEST_F(MatchTest, CrawfordStatesThroughAMatch) {
    crawfordState = CrawfordState::On;
    whiteScore = 3;

    // White reaches 4 in a 5-point match: the next game is the Crawford game.
    WhiteWinsPlain(1);
    EXPECT_EQ(whiteScore, 4);
    EXPECT_EQ(crawfordState, CrawfordState::NextGame);
    EXPECT_EQ(CrawfordBoxFill(), 12);
    EXPECT_EQ(doublingAllowed, 0);

    // Its opening roll: the Crawford game is played without the cube.
    Shell().Clear();
    StartNextGame();
    EXPECT_EQ(crawfordState, CrawfordState::Playing);
    EXPECT_EQ(doublingAllowed, 0);
    EXPECT_EQ(whiteScore, 4);

    // Black wins the Crawford game: 99, the box grey again.
    Shell().Clear();
    programMode = 1;
    myCheckers = 4;
    oppCheckers = 0;
    cubeValue = 1;
    ScoreGame();
    EXPECT_EQ(blackScore, 1);
    EXPECT_EQ(crawfordState, CrawfordState::Played);
    EXPECT_EQ(CrawfordBoxFill(), 7);

    // After the Crawford game doubling is allowed again.
    StartNextGame();
    EXPECT_EQ(crawfordState, CrawfordState::Played);
    EXPECT_EQ(doublingAllowed, 1);

    // White wins the match: the rule starts again at 1.
    Shell().Clear();
    WhiteWinsPlain(1);
    EXPECT_NE(Shell().FindText("and the match!"), nullptr);
    EXPECT_EQ(crawfordState, CrawfordState::On);
    EXPECT_EQ(matchLength, 5);
    EXPECT_EQ(whiteScore, 0);
    EXPECT_EQ(blackScore, 0);
    EXPECT_EQ(whiteMatchesVsComputer, 1);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(MatchTest, StartedOneAwayTheFirstGameIsTheCrawfordGame) {
    crawfordState = CrawfordState::On;
    whiteScore = 4;
    programMode = 0;
    ShowMatchScoreboard();  // the first drawing of the side panel
    EXPECT_EQ(crawfordState, CrawfordState::NextGame);
    StartNextGame();
    EXPECT_EQ(crawfordState, CrawfordState::Playing);
}

TEST_F(MatchTest, CrawfordOffKeepsDoubling) {
    crawfordState = CrawfordState::Off;
    whiteScore = 4;
    blackScore = 4;
    doublingAllowed = 1;
    ShowMatchScoreboard();
    EXPECT_EQ(doublingAllowed, 1);
    const auto* t = Shell().FindText("Crawford (off)");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->colour, 8);
    EXPECT_EQ(CrawfordBoxFill(), 7);
}

TEST_F(MatchTest, SidePanelPlaceHeaderAndNames) {
    crawfordState = CrawfordState::On;
    blackName = "A very long player name";
    whiteScore = 2;
    ShowMatchScoreboard();
    // x = 14 x 32 + 10 + 70 = 528, centred by ROUND((800 - 528 - 126) / 2) = 73.
    const int x = 601;
    const int y = 40;
    // The Cancel button drawn last leaves its own edges in spanX0, spanY0.
    EXPECT_EQ(spanX0, x + 5 + 102);
    EXPECT_EQ(spanY0, y + 217 + 22);
    ASSERT_EQ(Shell().panelsOpened.size(), 1u);
    EXPECT_EQ(Shell().panelsOpened[0].x0, x);
    EXPECT_EQ(Shell().panelsOpened[0].title, "");
    EXPECT_EQ(panelState, 0);
    const auto* header = Shell().FindText("5 point match");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->x, x + 17);  // ROUND(618.5), ties to even
    EXPECT_EQ(header->colour, 15);
    EXPECT_NE(Shell().FindText("A very long "), nullptr);
    EXPECT_NE(Shell().FindText("Black :  0"), nullptr);
    EXPECT_NE(Shell().FindText("White :  2"), nullptr);
    EXPECT_NE(Shell().FindText("Crawford used"), nullptr);
    EXPECT_EQ(CrawfordBoxFill(), 118);
    ASSERT_EQ(Shell().buttons.size(), 1u);
    EXPECT_EQ(Shell().buttons[0].caption, "Cancel");
    EXPECT_EQ(Shell().buttons[0].action, ActionReplayClose);
}

// Names are cut after 12 characters, not 12 bytes: umlauts count once and are
// never cut in half.
TEST_F(MatchTest, NamesAreCutByCharacters) {
    blackName = "Jürgen Müller-Lüdenscheid";
    whiteName = "Ökonom";
    ShowMatchScoreboard();
    EXPECT_NE(Shell().FindText("Jürgen Mülle"), nullptr);
    EXPECT_NE(Shell().FindText("Ökonom"), nullptr);
}

TEST_F(MatchTest, PointsOfMatchGames) {
    struct Case {
        int myCheckers, oppCheckers, featOppBack, cube, jacobyOff, doubling, side, owner;
        int white, black;
    };
    const Case cases[] = {
        {0, 15, 12, 2, 0, 1, 0, 1, 4, 0},   // gammon, cube 2, Jacoby on: 4
        {0, 15, 12, 1, 0, 1, 0, 0, 1, 0},   // gammon, cube 1, Jacoby on: 1
        {0, 15, 20, 1, 1, 1, 0, 0, 3, 0},   // backgammon, Jacoby off: 3
        {9, 10, 12, 2, 0, 0, 1, 1, 2, 0},   // White doubled, Black dropped
        {9, 10, 12, 4, 0, 0, 0, -1, 0, 4},  // Black doubled, White dropped
    };
    for (const Case& c : cases) {
        testing::ResetGameWords();
        playMode = 2;
        matchLength = 25;
        lastMatchLength = 25;
        myCheckers = static_cast<word>(c.myCheckers);
        oppCheckers = static_cast<word>(c.oppCheckers);
        featOppBack = static_cast<word>(c.featOppBack);
        cubeValue = static_cast<word>(c.cube);
        jacobyOff = static_cast<word>(c.jacobyOff);
        doublingAllowed = static_cast<word>(c.doubling);
        sideToMove = static_cast<word>(c.side);
        cubeOwner = static_cast<word>(c.owner);
        ScoreGame();
        EXPECT_EQ(whiteScore, c.white);
        EXPECT_EQ(blackScore, c.black);
        EXPECT_EQ(doublingAllowed, c.doubling);
        EXPECT_EQ(programMode, 0);
        EXPECT_EQ(matchLength, 25);
    }
}

TEST_F(MatchTest, GameNotOverIsNotScored) {
    myCheckers = 5;
    oppCheckers = 6;
    doublingAllowed = 1;
    ScoreGame();
    EXPECT_EQ(whiteScore + blackScore, 0);
    EXPECT_EQ(matchLength, 5);
    EXPECT_EQ(programMode, 1);
    EXPECT_EQ(Shell().FindText("White has won"), nullptr);
}

TEST_F(MatchTest, MatchEndTextsCounterAndScoreboard) {
    matchLength = 3;
    lastMatchLength = 3;
    opponentHuman = 1;
    whiteScore = 2;
    blackScore = 1;
    crawfordState = CrawfordState::Played;
    logCursor = 880;
    logMoveNo = 1;
    rolledDie1 = 1;  // White's last turn bore off the last checker
    rolledDie2 = 2;
    workBoard[24] = 1;
    programMode = 1;
    myCheckers = 0;
    oppCheckers = 15;  // a gammon at 2 takes White beyond the length
    featOppBack = 12;
    cubeValue = 2;
    ScoreGame();

    EXPECT_NE(testing::FileContent("TESSARON.MAT").find("     wins 4 point and the match\r\n"), std::string::npos);
    EXPECT_EQ(logCursor, 1);
    EXPECT_NE(Shell().FindText("White has won"), nullptr);
    EXPECT_NE(Shell().FindText(" 4 point(s)"), nullptr);
    EXPECT_NE(Shell().FindText("and the match!"), nullptr);
    EXPECT_EQ(whiteMatchesVsHuman, 1);
    EXPECT_EQ(whiteMatchesVsComputer, 0);
    EXPECT_EQ(matchLength, 3);
    EXPECT_EQ(whiteScore, 0);
    EXPECT_EQ(blackScore, 0);
    EXPECT_EQ(doublingAllowed, 0);
    EXPECT_EQ(crawfordState, CrawfordState::On);
    EXPECT_EQ(playMode, 2);
    EXPECT_EQ(testing::FileContent("TESSARON.RES"), " 0  0  0  0  0  0  0  0  0  0  1  0 \r\n");

    // The match scoreboard opens at once.
    ASSERT_EQ(Shell().panelsOpened.size(), 1u);
    const int X = 7 * 32 + 10 - 60;
    const int Y = 5 * 32 + 40 - 88;
    EXPECT_EQ(Shell().panelsOpened[0].title, "-1Scoreboard");
    EXPECT_EQ(Shell().panelsOpened[0].x0, X);
    EXPECT_EQ(Shell().panelsOpened[0].y1, Y + 224);
    EXPECT_NE(Shell().FindText("Player     Scores"), nullptr);
    EXPECT_EQ(Shell().FindText("Computer"), nullptr);
    const auto* w = Shell().FindText(" 1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->x, X + 119);  // ROUND(X + 130 - 11)
    EXPECT_EQ(w->y, Y + 126);
    bool reset = false;
    for (const auto& b : Shell().buttons) reset |= b.caption == "Reset" && b.action == ActionResetMatchStats;
    EXPECT_TRUE(reset);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(MatchTest, ScoreboardRequestKeepsTheMatch) {
    whiteScore = 2;
    programMode = 1;
    pendingAction = ActionScoreboard;
    blackMatchesVsComputer = 12;
    ScoreGame();
    EXPECT_EQ(matchLength, 5);
    EXPECT_EQ(whiteScore, 2);
    EXPECT_EQ(programMode, 1);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(panelState, 1);
    EXPECT_NE(Shell().FindText("Computer"), nullptr);
    EXPECT_NE(Shell().FindText(" 12"), nullptr);
    // No side-panel body is drawn for the scoreboard request.
    EXPECT_EQ(Shell().FindText("Crawford used"), nullptr);
    EXPECT_EQ(Shell().FindText("Crawford (off)"), nullptr);
}

TEST_F(MatchTest, GermanScoreboard) {
    language = 1;
    pendingAction = ActionScoreboard;
    ShowMatchScoreboard();
    EXPECT_EQ(Shell().panelsOpened.at(0).title, "-1Punktetafel");
    EXPECT_NE(Shell().FindText("Spieler     Punkte"), nullptr);
    EXPECT_NE(Shell().FindText("Schwarz"), nullptr);
    bool reset = false;
    for (const auto& b : Shell().buttons) reset |= b.caption == "Löschen";
    EXPECT_TRUE(reset);
}

}  // namespace
}  // namespace corvell
