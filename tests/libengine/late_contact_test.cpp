// The library's late-contact rule set and its back-checker value, on the library's
// own words.
#include <gtest/gtest.h>

#include "tests/libengine/prime_rule_sets_support.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryLateContact : public LibraryRuleSet {};

// Every mover's checker home but for what is given; the opponent holds the mover's
// 24 point and has the rest of his checkers low.
Board AllHomeAgainstAnAnchor() {
    Board b = Position({{19, 3}, {20, 3}, {21, 3}, {22, 3}, {23, 3}});
    b[24] = -2;
    b[1] = -5;
    b[2] = -5;
    b[3] = -3;
    return b;
}

}  // namespace

TEST_F(LibraryLateContact, EveryAllHomeTurnGoesToTheBearIn) {
    Analyse(AllHomeAgainstAnAnchor(), AllHomeAgainstAnAnchor());
    ASSERT_EQ(t::featMyBack, 19);
    ASSERT_EQ(t::featOppBack, 24);
    t::minMyBack = 19;
    t::OldScoreLateContact();
    EXPECT_EQ(t::scoreTerm6, 20);

    // Not every candidate home, but a race lead above 8 and some candidate home.
    Board b = AllHomeAgainstAnAnchor();
    b[23] = 2;
    b[15] = 1;
    Analyse(b, b);
    t::minMyBack = 15;
    t::maxMyBack = 19;
    t::maxEffectiveRaceLead = 9;
    t::OldScoreLateContact();
    EXPECT_EQ(t::scoreTerm6, 20);

    // With a lead of 8 the turn stays with the late-contact rules: the race-lead
    // path (the race lead of 4 hands nothing to the race rules).
    Analyse(b, b);
    ASSERT_EQ(t::raceLead, 4);
    t::minMyBack = 15;
    t::maxMyBack = 19;
    t::maxEffectiveRaceLead = 8;
    t::OldScoreLateContact();
    EXPECT_EQ(t::scoreTerm6, 1);
    EXPECT_EQ(t::evalPath, t::EvalPathCode::LateContact);
}

TEST_F(LibraryLateContact, NoHitPossibleCountsThePointsHeldUpToHisRearmostChecker) {
    // The mover's points on 8, 10 and 12 and a blot on 14 below the opponent's
    // point on 16; nobody on a bar, no back checker of the mover's.
    Board b = Position({{8, 2}, {10, 2}, {12, 2}, {14, 1}, {19, 2}, {20, 2}, {21, 2}, {22, 2}});
    b[16] = -2;
    b[1] = -5;
    b[2] = -4;
    b[3] = -4;
    Analyse(b, b);
    ASSERT_EQ(t::featMyBack, 8);
    ASSERT_EQ(t::featOppBack, 16);
    t::scoreTerm5 = 77;
    t::OldScoreLateContact();
    EXPECT_EQ(t::scoreTerm6, 12);
    EXPECT_EQ(t::scoreTerm1, 150);
    EXPECT_EQ(t::scoreTerm2, 77);
    EXPECT_EQ(t::candidateScore, -30000);  // not the best vector

    // No point held on the way: the first word is the shots left.
    b = Position({{8, 1}, {10, 1}, {12, 1}, {14, 1}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 3}});
    b[16] = -2;
    b[1] = -5;
    b[2] = -4;
    b[3] = -4;
    Analyse(b, b);
    ASSERT_GT(t::featShots, 0);
    t::OldScoreLateContact();
    EXPECT_EQ(t::scoreTerm6, 12);
    EXPECT_EQ(t::scoreTerm1, t::featShots);
}

TEST_F(LibraryLateContact, TheBestVectorScoresTheOutfieldCheckers) {
    // The opponent's point in the mover's home board (20), the mover's points on
    // 8, 10, 12, 14 and 19: the first word 250 is the best, and so is the second.
    Board b = Position({{8, 2}, {10, 2}, {12, 2}, {14, 2}, {19, 2}, {21, 2}, {22, 1}, {23, 2}});
    b[20] = -2;
    b[1] = -5;
    b[2] = -4;
    b[3] = -4;
    Analyse(b, b);
    ASSERT_EQ(t::myPrimeHigh, 19);
    t::scoreTerm5 = 77;
    t::scoreTerm3 = 5;
    t::bestTerm1 = 250;
    t::bestTerm2 = 77;
    t::OldScoreLateContact();
    ASSERT_EQ(t::scoreTerm1, 250);
    // Third and second words, then 10 per point of 7..19: 4 + 6 for 8, 10 and 12,
    // 4 for 14, 4 - 4 for 19 (it holds fewer than 3); and the rearmost point.
    EXPECT_EQ(t::candidateScore, 5 + 77 + 10 * (3 * 10 + 4 + 0) + 8);
}

TEST_F(LibraryLateContact, BackCheckersWithoutAnOpponentCheckerInFrontAreWorthNothing) {
    // The mover's checkers on 2 and 3; the opponent's on 1 and on the mover's 24.
    Board b = Position({{2, 2}, {3, 1}, {13, 2}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}});
    b[1] = -2;
    b[24] = -13;
    Analyse(b, b);
    ASSERT_EQ(t::featMyBack, 2);
    t::minMyBack = 0;
    t::word back = 99;
    t::OldScoreBackCheckers(back);
    EXPECT_EQ(back, 0);

    // An opponent blot on 9 in front of them: 100 per point below 6, and the
    // distance from the blot on 3 to his rearmost checker (his run is short).
    b[24] = -12;
    b[9] = -1;
    Analyse(b, b);
    t::minMyBack = 0;
    back = 99;
    t::OldScoreBackCheckers(back);
    EXPECT_EQ(back, 400 + (24 - 3));
}

TEST_F(LibraryLateContact, BackCheckerValueCountsPointsKeptAndBroken) {
    // Before: the mover's points 4 and 5; after: 4 kept, 5 broken to a blot and a
    // checker moved to 11. The opponent's point 12, a checker on 18 and his home.
    Board before = Position({{4, 2}, {5, 2}, {19, 3}, {20, 3}, {21, 3}, {22, 2}});
    before[12] = -2;
    before[18] = -1;
    before[1] = -4;
    before[2] = -4;
    before[3] = -4;
    Board after = before;
    after[5] = 1;
    after[11] = 1;
    Analyse(before, after);
    ASSERT_EQ(t::featMyBack, 4);
    ASSERT_EQ(t::featOppBackOutfield, 18);
    ASSERT_EQ(t::myEnterChance, 75);
    // 100 x (6 - 4); of two points held one is broken, which clears the blot
    // count; his outfield checker on 18 adds the mover's blots in his home board.
    t::word back = 0;
    t::OldScoreBackCheckers(back);
    EXPECT_EQ(back, 200 + 1);
    // When another candidate gains a home point the broken point costs 100.
    Analyse(before, after);
    t::maxHomePointsGained = 1;
    t::OldScoreBackCheckers(back);
    EXPECT_EQ(back, 200 - 100 + 1);
}

TEST_F(LibraryLateContact, AHitIsScoredByHisPipsAndTheBestVectorByTheOutfieldCheckers) {
    // The mover hits the opponent's blot on 15 from 13; one of the opponent's
    // checkers is already off.
    Board before = Position({{8, 2}, {13, 2}, {19, 3}, {20, 3}, {21, 3}, {22, 2}});
    before[15] = -1;
    before[24] = -2;
    before[1] = -4;
    before[2] = -4;
    before[3] = -3;
    Board after = before;
    after[13] = 1;
    after[15] = 1;
    after[25] = -1;
    Analyse(before, after);
    ASSERT_EQ(t::featHits, 1);
    ASSERT_GE(t::myEscapeChance, 30);
    ASSERT_EQ(t::myEnterChance, 75);
    t::maxHits = 1;
    t::scoreTerm5 = 40;
    const int firstWord = 1 + t::featOppPips;  // one checker hit, plus his pips
    t::bestTerm1 = firstWord;
    t::bestTerm2 = 40;
    t::OldScoreLateContact();
    EXPECT_EQ(t::scoreTerm6, 8);
    EXPECT_EQ(t::scoreTerm1, firstWord);
    EXPECT_EQ(t::scoreTerm2, 40);
    EXPECT_EQ(t::scoreTerm3, 36 - t::featShots);
    // With his checker on the bar: p - 6 for each of the mover's points 8, 13, 15.
    EXPECT_EQ(t::candidateScore, 36 - t::featShots + 40 + 2 + 7 + 9);

    // A candidate that is not the best keeps -30000.
    Analyse(before, after);
    t::maxHits = 1;
    t::scoreTerm5 = 40;
    t::bestTerm1 = firstWord + 1;
    t::bestTerm2 = 40;
    t::OldScoreLateContact();
    EXPECT_EQ(t::candidateScore, -30000);
}
