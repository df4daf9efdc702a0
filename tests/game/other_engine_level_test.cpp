// Key "2" lets the other engine play one of White's moves; the end of that turn
// puts back the level the person chose, before the cube decision.
#include "game/game.h"
#include "game/words.h"
#include "tests/game/turn_fixture.h"

namespace corvell::turntest {
namespace {

class OtherEngineLevelTest : public TurnTest {
protected:
    void TearDown() override {
        chosenSkillLevel = -1;
        TurnTest::TearDown();
    }
};

TEST_F(OtherEngineLevelTest, EndOfTurnPutsTheChosenLevelBack) {
    SetStandardStart();
    skillLevel = 1;  // the other engine played
    chosenSkillLevel = 0;
    word moves = 2;
    FinishTurn(moves);
    EXPECT_EQ(skillLevel, 0);
    EXPECT_EQ(chosenSkillLevel, -1);
}

TEST_F(OtherEngineLevelTest, AnOrdinaryTurnKeepsTheLevel) {
    SetStandardStart();
    skillLevel = 2;
    chosenSkillLevel = -1;
    word moves = 2;
    FinishTurn(moves);
    EXPECT_EQ(skillLevel, 2);
}

}  // namespace
}  // namespace corvell::turntest
