// The doubling flow: offers and answers, the computer's pending double, the
// demo's cube panel, the refusals and the position editor's cube steps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

using DoublingTest = testing::GameControlTest;

constexpr unsigned kQuestion = MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL;
constexpr unsigned kInformation = MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL;

TEST_F(DoublingTest, EditorCubeCycle) {
    programMode = 9;
    sideToMove = 0;  // not White about to roll: code 68 is the editor's step
    doublingAllowed = 0;
    const std::vector<std::pair<int, int>> expected = {
        {1, 2},  {-1, 2},  {1, 4},  {-1, 4},  {1, 8},  {-1, 8}, {1, 16},
        {-1, 16}, {1, 32}, {-1, 32}, {1, 64}, {-1, 64}, {0, 1},
    };
    for (const auto& [owner, value] : expected) {
        pendingAction = ActionDouble;
        HandleDoubleRequest();
        EXPECT_EQ(cubeOwner, owner);
        EXPECT_EQ(cubeValue, value);
        EXPECT_EQ(doublingAllowed, 1);
        EXPECT_EQ(pendingAction, 0);
    }
    EXPECT_EQ(Shell().Count("DrawCube"), 13);
    EXPECT_TRUE(Boxes().empty());
}

// The pause after a take lasts until the time of day passes the start plus one
// second: a reading of exactly start + 1 s does not yet end it.
TEST_F(DoublingTest, ThePauseEndsOnlyWhenTheTimeOfDayPassesTheStartPlusTheWait) {
    clock_.stepMs = 250;  // each reading a quarter second later, exactly
    clock_.timeOfDay = 36000.0;
    WaitOnTimeOfDay(1.0);  // start 36000.25; readings .5, .75, 36001, 36001.25, 36001.5
    EXPECT_EQ(clock_.timeOfDay, 36001.5);
    // Between the readings the wait sleeps until the deadline (36001.25) instead
    // of spinning: 750, 500, 250 and 0 ms are left after the first four readings.
    // The fake clock does not move for a pause, so the readings stay the same.
    EXPECT_EQ(clock_.pauses, 4);
    EXPECT_EQ(clock_.pausedMs, 1500.0);
    clock_.timeOfDay = 86399.25;  // the day turns over: the wait ends below one second
    WaitOnTimeOfDay(1.0);
    EXPECT_EQ(FakeClock::Wrap(clock_.timeOfDay), 0.0);
}

TEST_F(DoublingTest, ComputerTakesThePersonsDouble) {
    pendingAction = ActionDouble;
    HandleDoubleRequest();  // the cube decision answers 0: the computer takes
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Cube action");
    EXPECT_EQ(Boxes()[0].text, "Black accepts your double !");
    EXPECT_EQ(Boxes()[0].flags, kInformation);
    EXPECT_EQ(cubeOwner, -1);
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(pendingAction, 0);  // no roll follows until the person continues
    EXPECT_EQ(Shell().Count("DrawCube"), 1);
    EXPECT_GE(clock_.timeOfDay, 36001.0);  // the one-second pause after a take
    EXPECT_EQ(programMode, 1);
}

TEST_F(DoublingTest, ComputerDropsThePersonsDouble) {
    cubeValue = 2;
    cubeOwner = 1;
    cubeDecision = 1;
    OfferDouble();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Black declines the double !     ");
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(cubeOwner, 1);
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(doublingAllowed, 0);
    EXPECT_EQ(programMode, 0);
    EXPECT_EQ(whitePointsVsComputer, 2);
    EXPECT_EQ(whiteGamesVsComputer, 1);
    EXPECT_EQ(Shell().Count("PaintMainWindow"), 1);
}

TEST_F(DoublingTest, GermanAnswersOfTheComputer) {
    language = 1;
    cubeDecision = 1;
    OfferDouble();
    EXPECT_EQ(Boxes().at(0).title, "Verdoppelung");
    EXPECT_EQ(Boxes().at(0).text, "Schwarz gibt auf !       ");

    testing::ResetGameWords();
    language = 1;
    OfferDouble();
    EXPECT_EQ(Boxes().at(1).text, "Schwarz nimmt die Verdoppelung an !");
}

TEST_F(DoublingTest, TwoPersonsAnswerTheQuestion) {
    opponentHuman = 1;
    script().messageBoxAnswers.push_back(IDYES);
    pendingAction = ActionDouble;
    HandleDoubleRequest();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "White would like to double !\r\nDo you accept ?");
    EXPECT_EQ(Boxes()[0].flags, kQuestion);
    EXPECT_EQ(cubeOwner, -1);
    EXPECT_EQ(cubeValue, 2);

    // Black, who owns the cube, redoubles before his roll; White drops.
    sideToMove = 0;
    script().messageBoxAnswers.push_back(IDNO);
    pendingAction = ActionDouble;
    HandleDoubleRequest();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, "Black would like to double !\r\nDo you accept ?");
    EXPECT_EQ(cubeOwner, -1);
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(blackPointsVsHuman, 2);
    EXPECT_EQ(doublingAllowed, 0);
    EXPECT_EQ(pendingAction, 0);
}

TEST_F(DoublingTest, PendingComputerDoubleTakenByThePerson) {
    sideToMove = 0;  // White moved last: Black is about to roll
    cubeDecision = 2;
    script().messageBoxAnswers.push_back(IDYES);
    pendingAction = ActionContinue;
    OfferPendingDouble(true);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Cube action");
    EXPECT_EQ(Boxes()[0].text, "Black would like to double !\r\nDo you accept ?");
    EXPECT_EQ(pendingAction, ActionContinue);  // the computer rolls at once
    EXPECT_EQ(cubeOwner, 1);
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(cubeDecision, 2);  // cleared at the end of the next turn

    // Nothing is pending: nothing is offered.
    cubeDecision = 0;
    OfferPendingDouble(false);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(DoublingTest, PendingComputerDoubleDropped) {
    sideToMove = 0;
    cubeDecision = 1;
    cubeValue = 4;
    cubeOwner = -1;
    logCursor = 880;
    logMoveNo = 1;
    rolledDie1 = 3;  // White's turn before the double
    rolledDie2 = 5;
    script().messageBoxAnswers.push_back(IDNO);
    pendingAction = 2;  // a digit typed in the dice box
    OfferPendingDouble(false);
    EXPECT_EQ(pendingAction, IDNO);
    EXPECT_EQ(blackPointsVsComputer, 4);
    EXPECT_EQ(doublingAllowed, 0);
    // The win line follows the double's record.
    const std::string log = testing::FileContent("TESSARON.GAM");
    EXPECT_NE(log.find(" Doubles => 8\r\n  3)  Drops"), std::string::npos) << log;
    EXPECT_NE(log.find(" wins 4 point\r\n"), std::string::npos) << log;
}

TEST_F(DoublingTest, MatchLogRecordsTheDouble) {
    logCursor = 881;
    logMoveNo = 1;
    rolledDie1 = 2;  // Black's turn before White's double
    rolledDie2 = 4;
    OfferDouble();  // the computer takes
    const std::string log = testing::FileContent("TESSARON.GAM");
    EXPECT_NE(log.find("  2)  Doubles => 2                Takes\r\n"), std::string::npos) << log;
}

TEST_F(DoublingTest, DemoShowsTheCubeActionPanel) {
    demoTicks = 4;
    cubeDecision = 2;
    sideToMove = 1;
    pendingAction = ActionContinue;
    OfferPendingDouble(true);
    ASSERT_EQ(Shell().panels.size(), 1u);
    EXPECT_EQ(Shell().panels[0].title, "CUBE ACTION");
    EXPECT_EQ(Shell().panels[0].text, "#White would like to double !##Black accept.#");
    EXPECT_EQ(Shell().panels[0].kind, 90);
    EXPECT_EQ(cubeOwner, -1);
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(demoTicks, 1);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(cubeDecision, 0);
    EXPECT_TRUE(Boxes().empty());

    // Black redoubles, White drops: the demo stops, nothing is scored.
    sideToMove = 0;
    cubeDecision = 1;
    pendingAction = ActionContinue;
    OfferPendingDouble(true);
    EXPECT_EQ(Shell().panels.at(1).text, "#Black would like to double !##White declines.#");
    EXPECT_EQ(demoTicks, 0);
    EXPECT_EQ(doublingAllowed, 0);
    EXPECT_EQ(script().beeps, 1);
    EXPECT_EQ(programMode, 1);
    EXPECT_EQ(whiteGamesVsComputer + blackGamesVsComputer, 0);
    EXPECT_EQ(cubeValue, 2);
}

TEST_F(DoublingTest, GermanDemoPanel) {
    language = 1;
    demoTicks = 2;
    cubeDecision = 2;
    sideToMove = 0;
    OfferPendingDouble(true);
    EXPECT_EQ(Shell().panels.at(0).text, "#Schwarz möchte verdoppeln !##Weiss nimmt an.#");
    EXPECT_EQ(cubeOwner, 1);  // the centred cube went to Black, then to the taker
}

struct RefusalCase {
    int language, doublingAllowed, cubeValue, cubeOwner, crawfordState, die1;
    const char* text;
};

TEST_F(DoublingTest, Refusals) {
    const RefusalCase cases[] = {
        {0, 1, 64, 0, 0, 0, "You can' t double more than 64 !"},
        {0, 1, 2, 1, 0, 3, "You can' t double now !"},
        {0, 1, 2, -1, 0, 0, "You can' t double now !"},
        {0, 0, 2, 1, 0, 0, "The double was rejected !"},
        {0, 0, 1, 0, 3, 0, "Crawford rule: No cube is used in this game !"},
        {0, 0, 2, 1, 3, 0, "The double was rejected !"},
        {1, 1, 64, 0, 0, 0, "Verdoppeln ist nur bis 64 erlaubt !"},
        {1, 1, 1, 0, 0, 4, "Verdoppeln ist jetzt nicht erlaubt !"},
        {1, 0, 2, 1, 0, 0, "Verdoppelung wurde bereits abgelehnt !"},
        {1, 0, 1, 0, 2, 0, "Crawford Regel: Keine Verdopplung in diesem Spiel."},
    };
    int n = 0;
    for (const RefusalCase& c : cases) {
        language = static_cast<word>(c.language);
        doublingAllowed = static_cast<word>(c.doublingAllowed);
        cubeValue = static_cast<word>(c.cubeValue);
        cubeOwner = static_cast<word>(c.cubeOwner);
        crawfordState = static_cast<word>(c.crawfordState);
        die1 = static_cast<word>(c.die1);
        pendingAction = ActionDouble;
        HandleDoubleRequest();
        ++n;
        ASSERT_EQ(Shell().panels.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(Shell().panels.back().text, c.text);
        EXPECT_EQ(Shell().panels.back().title, "");
        EXPECT_EQ(Shell().panels.back().kind, 20);
        EXPECT_EQ(script().beeps, n);
        EXPECT_EQ(cubeValue, c.cubeValue);
        EXPECT_EQ(pendingAction, 0);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DoublingTest, CubeOffIgnoresTheDouble) {
    cubeOff = 1;
    pendingAction = ActionDouble;
    HandleDoubleRequest();
    EXPECT_EQ(pendingAction, ActionDouble);
    EXPECT_TRUE(Shell().panels.empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(script().beeps, 0);
}

TEST_F(DoublingTest, OfferNeedsAGameWithoutDiceAndBelow64) {
    whiteOff = 15;  // White has borne off all: no offer
    OfferDouble();
    blackOff = 15;
    whiteOff = 3;
    OfferDouble();
    blackOff = 0;
    die2 = 4;
    OfferDouble();
    die2 = 0;
    cubeValue = 64;
    OfferDouble();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(cubeOwner, 0);
}

}  // namespace
}  // namespace corvell
