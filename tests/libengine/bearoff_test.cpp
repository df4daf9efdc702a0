// The library's bear-off rule sets, with and without contact: on its own words,
// and through OLD.
#include <gtest/gtest.h>

#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryBearOff : public LibraryWords {
protected:
    // The start and the candidate analysed, offThisMove from the checkers counted.
    static void Analyse(const Board& before, const Board& after, int d1, int d2) {
        SetBoth(before);
        t::die1 = static_cast<t::word>(d1);
        t::die2 = static_cast<t::word>(d2);
        t::lastCandidate = 10;
        t::OldAnalysePosition();
        SetAfter(after);
        t::OldAnalyseCandidate();
        int on = 0;
        int was = 0;
        for (int p = 0; p <= 24; ++p) {
            if (after[p] > 0) on += after[p];
            if (before[p] > 0) was += before[p];
        }
        t::offThisMove = static_cast<t::word>(was - on);
        // The turn-wide words of a turn without any of their rules.
        t::minShots = 0;
        t::maxOffThisMove = 0;
        t::maxPrimeLength = 0;
        t::maxEffectiveRaceLead = 0;
        t::bestTerm1 = -32200;
        t::bestTerm2 = -32200;
        t::bestTerm3 = -32200;
        t::bestTerm4 = -32200;
    }
    static Board OpponentHome(int checkers) {
        Board b{};
        for (int n = 0; n < checkers; ++n) b[1 + n % 6] -= 1;
        return b;
    }
};

}  // namespace

TEST_F(LibraryBearOff, EveryRollFinishingNextTurnScores36AndTheLastChecker9990) {
    Board before = OpponentHome(15);
    before[24] = 3;
    Board after = before;
    after[24] = 2;
    Analyse(before, after, 1, 2);
    t::bestTerm1 = 36;
    t::maxOffThisMove = 1;
    t::OldScoreBearOff();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::BearOff);
    EXPECT_EQ(t::scoreTerm1, 36);
    EXPECT_EQ(t::scoreTerm3, 1);
    EXPECT_EQ(t::candidateScore, 36);

    before[24] = 1;
    after[24] = 0;
    Analyse(before, after, 1, 2);
    t::bestTerm1 = 36;
    t::OldScoreBearOff();
    EXPECT_EQ(t::candidateScore, 9990);
}

TEST_F(LibraryBearOff, AgainstAnOpponentWhoCanFinishEveryCheckerOffCounts1000) {
    // The mover has not borne off before this move; the opponent can finish.
    Board before = OpponentHome(2);
    before[19] = 5;
    before[20] = 5;
    before[22] = 4;
    before[24] = 1;
    Board after = before;
    after[24] = 0;
    after[22] = 3;
    after[23] = 1;  // 24/off 22/23
    Analyse(before, after, 1, 1);
    t::oppBearOffRolls = 5;
    t::bestTerm1 = 99;  // not among the best: the rule holds whatever the vector
    t::OldScoreBearOff();
    EXPECT_EQ(t::myHomeBlots, 1);
    EXPECT_EQ(t::candidateScore, 1000 + t::scoreTerm2 + 1);
}

TEST_F(LibraryBearOff, ContactCandidateNotAmongTheBestKeepsItsScore) {
    // The opponent holds the mover's 23 point; the mover has no blot.
    Board b = OpponentHome(13);
    b[23] = -2;
    b[19] = 3;
    b[20] = 4;
    b[21] = 4;
    b[24] = 4;
    Analyse(b, b, 1, 2);
    t::planFlag = 0;
    t::bestTerm1 = 99;
    t::candidateScore = -9999;
    t::OldScoreBearOffContact();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::BearOffContact);
    EXPECT_EQ(t::scoreTerm1, 36);
    EXPECT_EQ(t::candidateScore, -9999);

    // Among the best: 100 plus the hits and twice the checkers borne off.
    t::bestTerm1 = t::scoreTerm1;
    t::bestTerm2 = t::scoreTerm2;
    t::bestTerm3 = t::scoreTerm3;
    t::bestTerm4 = t::scoreTerm4;
    t::OldScoreBearOffContact();
    EXPECT_EQ(t::candidateScore, 100);
}

TEST_F(LibraryBearOff, CoverAndCrossingWords) {
    // The opponent holds 22; the mover has 19, 20, 21 below it and 23, 24 above.
    // Cover: 25 - 19, less the unmade points 22 on the way up to 22: 5. Crossings:
    // going down from 22, the mover's 21, 20 and 19 each count one point passed.
    Board b = OpponentHome(13);
    b[22] = -2;
    b[19] = 3;
    b[20] = 3;
    b[21] = 3;
    b[23] = 3;
    b[24] = 3;
    Analyse(b, b, 1, 2);
    t::OldScoreBearOffContact();
    EXPECT_EQ(t::scoreTerm3, 5);
    EXPECT_EQ(t::scoreTerm4, 12 - 3);

    // With the opponent on the bar and the mover's 20..24 made, the scan begins
    // at 19: a blot there counts 1.
    Board bar = OpponentHome(14);
    bar[25] = -1;
    for (int p = 20; p <= 24; ++p) bar[p] = 2;
    bar[24] = 6;
    bar[19] = 1;
    Analyse(bar, bar, 1, 2);
    t::OldScoreBearOffContact();
    EXPECT_EQ(t::scoreTerm4, 11);
}

TEST_F(LibraryBearOff, WellBehindInTheBearOffPlaysForSafetyAndHits) {
    // The mover has 13 checkers and bears one off; the opponent has 8 left, one of
    // them on the bar.
    Board before = OpponentHome(7);
    before[25] = -1;
    before[21] = 4;
    before[22] = 4;
    before[23] = 2;
    before[24] = 3;
    Board after = before;
    after[24] = 2;
    Analyse(before, after, 1, 2);
    ASSERT_EQ(t::offThisMove, 1);
    ASSERT_EQ(t::featShots, 0);
    t::maxOffThisMove = 1;
    t::maxPrimeLength = t::myPrimeLength;
    t::minShots = 0;
    t::maxEffectiveRaceLead = 0;
    t::OldScoreBearOffContact();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::BearOffContactBehind);
    // One checker off and no shot: 1100; then 10 x 36 for safety, twice the sum of
    // the points held (21 + 22 + 23 + 24) and the follow-up rolls.
    EXPECT_EQ(t::scoreTerm3, 90);
    EXPECT_EQ(t::candidateScore, 1100 + 360 + 180 + t::featFollowUpRolls);
}

TEST(LibraryBearOffThroughOld, ThePlayThatBearsOffTheLastCheckerIsChosen) {
    // 21 and 23 with 4-2: 21/off 23/off finishes; 21/23/off leaves a checker.
    for (int opponent : {14, 15}) {
        Board b{};
        b[21] = 1;
        b[23] = 1;
        for (int n = 0; n < opponent; ++n) b[1 + n % 6] -= 1;
        for (int ms : {0, 999}) {
            FixedTimeOfDay fixed(30000.0 + ms / 1000.0);
            Call c(0, b, 2, 4);
            c.Run();
            EXPECT_GT(t::lastCandidate, 0);  // a play that leaves a checker was there too
            for (int i = 0; i <= c.chosen; ++i) {
                Board after = b;
                for (int code : c.Play(i)) {
                    if (code != 0) Rules::Apply(after, code / 10, code % 10);
                }
                EXPECT_EQ(after[21] + after[23] + after[24] + after[22], 0) << opponent << " " << i;
            }
        }
    }
}
