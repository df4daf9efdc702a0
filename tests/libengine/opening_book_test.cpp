// The library's opening book: through OLD from the start of a game, and the book
// routine on the library's own words.
#include <gtest/gtest.h>

#include <map>

#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

using Play = std::array<int, 4>;

const std::array<Play, 6> kThreeThree = {{
    {173, 173, 193, 193},
    {123, 123, 173, 173},
    {13, 13, 173, 173},
    {13, 13, 123, 123},
    {13, 13, 43, 43},
    {123, 123, 153, 153},
}};

class LibraryOpeningBook : public LibraryWords {};

}  // namespace

TEST(LibraryOpeningBookThroughOld, SixFiveAlwaysRunsABackChecker) {
    for (int ms : {0, 17, 500, 999, 123456}) {
        FixedTimeOfDay fixed(36000.0 + ms / 1000.0);
        for (int side = 0; side <= 1; ++side) {
            Call c(side, StartPosition(), 5, 6);
            c.Run();
            EXPECT_EQ(c.chosen, 0);
            EXPECT_EQ(c.movesPerPlay, 2);
            EXPECT_EQ(c.Play(0), (Play{16, 75, 0, 0})) << side << " " << ms;  // 1/7 7/12
            EXPECT_EQ(c.step1[1], Call::kMarker);
        }
    }
}

TEST(LibraryOpeningBookThroughOld, ThreeOneMakesTheTwentyPoint) {
    FixedTimeOfDay fixed(TimeForPick(2, 1));  // a clock that would pick 1 of 2 tied plays
    Call c(1, StartPosition(), 1, 3);
    c.Run();
    EXPECT_EQ(c.chosen, 0);
    EXPECT_EQ(c.Play(0), (Play{191, 173, 0, 0}));  // 19/20 17/20
}

TEST(LibraryOpeningBookThroughOld, ThreeThreePicksItsSixPlaysEndsHalfAsOften) {
    for (int k = 0; k <= 5; ++k) {
        FixedTimeOfDay fixed(TimeForPick(6, k));
        Call c(0, StartPosition(), 3, 3);
        c.Run();
        ASSERT_EQ(c.chosen, k);
        EXPECT_EQ(c.movesPerPlay, 4);
        for (int i = 0; i <= k; ++i) EXPECT_EQ(c.Play(i), kThreeThree[i]) << k << " " << i;
    }
    // Over a run of clocks: 5 x r rounded half to even picks 0 and 5 with 1/10 each
    // and 1..4 with 1/5 each.
    std::map<int, int> seen;
    constexpr int kClocks = 250;
    for (int ms = 0; ms < kClocks; ++ms) {
        const double clock = 50000.0 + ms * 2.731;
        FixedTimeOfDay fixed(clock);
        Call c(1, StartPosition(), 3, 3);
        c.Run();
        ASSERT_EQ(c.chosen, PickAt(clock, 6));
        ASSERT_EQ(c.Play(c.chosen), kThreeThree[c.chosen]);
        ++seen[c.chosen];
    }
    for (int k : {0, 5}) EXPECT_NEAR(seen[k], kClocks / 10, 14) << k;
    for (int k : {1, 2, 3, 4}) EXPECT_NEAR(seen[k], kClocks / 5, 18) << k;
}

TEST(LibraryOpeningBookThroughOld, ASymmetricPositionThatIsNotTheStartIsScored) {
    // The same pips (167 each) and symmetric, but not the start: his checkers on 7
    // block 1/7, so the book's 6-5 would move a checker onto his point. The search
    // scores the candidates by a rule set instead and hands back legal plays.
    Board b{};
    b[1] = 2;
    b[12] = 5;
    b[17] = 2;
    b[18] = 2;
    b[19] = 4;
    b[24] = -2;
    b[13] = -5;
    b[8] = -2;
    b[7] = -2;
    b[6] = -4;
    {
        SCOPED_TRACE("library words");
        tessaron::DimensionModuleArrays();
        for (int p = 0; p <= 25; ++p) tessaron::board[p] = static_cast<tessaron::word>(b[p]);
        EXPECT_FALSE(tessaron::OldIsStartOfGame());
        for (int p = 0; p <= 25; ++p) tessaron::board[p] = static_cast<tessaron::word>(StartPosition()[p]);
        EXPECT_TRUE(tessaron::OldIsStartOfGame());
    }
    FixedTimeOfDay fixed(TimeForPick(2, 1));  // a draw above one half
    Call c(0, b, 5, 6);
    c.Run();
    EXPECT_GT(tessaron::evalPath, 0);
    Rules rules(b, 5, 6);
    for (int i = 0; i <= c.chosen; ++i) EXPECT_EQ(rules.Check(c.Play(i)), "") << i;
}

TEST_F(LibraryOpeningBook, MakeAPointRollsAndTheirWords) {
    // (die1, die2, play 0)
    const struct {
        int d1, d2;
        Play play;
    } cases[] = {
        {1, 3, {191, 173, 0, 0}},  // 19/20 17/20
        {1, 6, {171, 126, 0, 0}},  // 17/18 12/18
        {2, 4, {192, 174, 0, 0}},  // 19/21 17/21
        {3, 5, {193, 175, 0, 0}},  // 19/22 17/22
    };
    for (const auto& c : cases) {
        SetUp();
        SetBefore(StartPosition());
        t::die1 = static_cast<t::word>(c.d1);
        t::die2 = static_cast<t::word>(c.d2);
        t::lastCandidate = 14;
        t::chosenMove = 7;
        t::OldOpeningBook();
        const Play got{t::moveStep1[0], t::moveStep2[0], t::moveStep3[0], t::moveStep4[0]};
        EXPECT_EQ(got, c.play) << c.d1 << "-" << c.d2;
        EXPECT_EQ(t::chosenMove, 0);
        EXPECT_EQ(t::lastCandidate, 0);
        EXPECT_EQ(t::evalPath, t::EvalPathCode::Opening);
        EXPECT_EQ(static_cast<int>(t::candidateScore), 0);
        EXPECT_EQ(static_cast<int>(t::bestScore), 1);
    }
}

TEST_F(LibraryOpeningBook, ARollWithoutARowAndNoPointToMakeKeepsTheFirstPlay) {
    // 1-3 where no point of 18..22 can be made: play 0 stays as the generator left it.
    Board b = StartPosition();
    b[17] = 0;
    b[16] = 3;
    SetBefore(b);
    t::die1 = 1;
    t::die2 = 3;
    t::moveStep1[0] = 161;
    t::moveStep2[0] = 163;
    t::OldOpeningBook();
    EXPECT_EQ(t::moveStep1[0], 161);
    EXPECT_EQ(t::moveStep2[0], 163);
    EXPECT_EQ(t::chosenMove, 0);
}
