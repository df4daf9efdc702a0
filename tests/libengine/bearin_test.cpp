// The library's bear-in rule set on its own words: the turns in which some
// candidate brings every checker home, the turns to be played as a race, the
// doublet veto and the last checker borne off.
#include <gtest/gtest.h>

#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryBearIn : public LibraryWords {
protected:
    // Every mover's checker home; the opponent holds his 2 point (the mover's 23).
    static Board AllHome() {
        Board b{};
        b[19] = 3;
        b[20] = 3;
        b[21] = 3;
        b[22] = 3;
        b[24] = 3;
        b[23] = -2;
        b[1] = -5;
        b[2] = -4;
        b[3] = -4;
        return b;
    }
    // The start and the candidate analysed; the turn-wide words as given.
    static void Analyse(const Board& before, const Board& after, int d1, int d2) {
        SetBoth(before);
        t::die1 = static_cast<t::word>(d1);
        t::die2 = static_cast<t::word>(d2);
        t::lastCandidate = 10;
        t::OldAnalysePosition();
        SetAfter(after);
        t::OldAnalyseCandidate();
    }
};

}  // namespace

TEST_F(LibraryBearIn, SafestCandidateIsScoredByItsFollowUpRolls) {
    Analyse(AllHome(), AllHome(), 1, 2);
    t::maxMyBack = 19;
    t::minShots = 0;
    t::maxHomePointsGained = 0;
    ASSERT_EQ(t::featShots, 0);
    t::OldScoreBearIn();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::BearIn);
    EXPECT_EQ(t::scoreTerm1, 0);  // the shots
    EXPECT_EQ(t::scoreTerm5, 0);
    ASSERT_GT(t::featFollowUpRolls, 0);
    // 200 per follow-up roll, and the rearmost checker (19) below the opponent's
    // rearmost one (23).
    EXPECT_EQ(t::candidateScore, 200 * t::featFollowUpRolls + 19);
}

TEST_F(LibraryBearIn, CandidateWithMoreThanTenShotsLoses5000) {
    Analyse(AllHome(), AllHome(), 1, 2);
    t::maxMyBack = 19;
    t::minShots = 2;
    t::featShots = 12;
    t::OldScoreBearIn();
    EXPECT_EQ(t::candidateScore, 10 * t::featFollowUpRolls + 100 * 24 - 5000);
}

TEST_F(LibraryBearIn, WhenEveryCandidateLeavesElevenShotsTheSafestGains500) {
    Analyse(AllHome(), AllHome(), 1, 2);
    t::maxMyBack = 19;
    t::minShots = 11;
    t::featShots = 11;
    t::OldScoreBearIn();
    EXPECT_EQ(t::candidateScore, 10 * t::featFollowUpRolls + 100 * 25 + 500);
    t::featShots = 12;
    t::OldScoreBearIn();
    EXPECT_EQ(t::candidateScore, 10 * t::featFollowUpRolls + 100 * 24);
}

TEST_F(LibraryBearIn, BearingOffTheLastCheckerScores9990PlusTheHitsWithAPlan) {
    Board before{};
    before[24] = 1;
    before[20] = -1;
    before[1] = -14;
    Board after{};
    after[25] = -1;  // the words of a candidate that also sent a checker to the bar
    after[1] = -14;
    Analyse(before, after, 1, 4);
    t::maxMyBack = 25;
    t::minShots = 0;
    t::planFlag = 1;
    t::OldScoreBearIn();
    EXPECT_EQ(t::myCheckers, 0);
    EXPECT_EQ(t::candidateScore, 9991);
    t::planFlag = 0;
    t::OldScoreBearIn();
    EXPECT_EQ(t::candidateScore, 9990);
}

TEST_F(LibraryBearIn, DoubletThatCouldHitVetoesTheLessSafeCandidates) {
    Analyse(AllHome(), AllHome(), 3, 3);
    t::maxMyBack = 18;
    t::maxHits = 1;
    t::minShots = 4;
    t::featShots = 5;
    t::candidateScore = 123;
    t::OldScoreBearIn();
    EXPECT_EQ(t::candidateScore, -9999);
    t::featShots = 4;
    t::candidateScore = 123;
    t::OldScoreBearIn();
    EXPECT_EQ(t::candidateScore, 123);  // the earlier rule set's score stands
    t::minShots = 11;
    t::featShots = 12;
    t::OldScoreBearIn();
    EXPECT_EQ(t::candidateScore, 123);
}

TEST_F(LibraryBearIn, TurnPlayedAsARaceClearsTheScoreAndRacesTheCandidatesThatGetPast) {
    // The mover's last checker on 16 behind the opponent's checker on 17.
    Board before{};
    before[16] = 1;
    before[20] = 14;
    before[17] = -1;
    before[5] = -14;
    Board stays = before;
    stays[20] = 13;
    stays[22] = 1;
    Analyse(before, stays, 2, 4);
    t::maxMyBack = 18;
    t::maxHits = 0;
    t::planFlag = 0;
    t::evalPath = 3;
    t::candidateScore = 777;
    t::OldScoreBearIn();
    EXPECT_EQ(t::candidateScore, 0);
    EXPECT_EQ(t::scoreTerm1, 0);
    EXPECT_EQ(t::scoreTerm6, 0);
    EXPECT_EQ(t::evalPath, 3);  // the earlier rule set's code stands

    Board runs = before;
    runs[16] = 0;
    runs[18] = 1;
    Analyse(before, runs, 1, 1);
    t::maxMyBack = 18;
    t::maxHits = 0;
    t::planFlag = 0;
    t::evalPath = 3;
    t::OldScoreBearIn();
    EXPECT_EQ(t::evalPath, t::EvalPathCode::Race);
}
