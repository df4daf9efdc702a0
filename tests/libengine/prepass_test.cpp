// The library's pre-pass and phase dispatch on its own words: the first move of a
// game, the start-position adjustments, the best score vector and the bonus for
// the safest plays against a full six-point run.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <vector>

#include "tests/libengine/library_fixture.h"

using namespace libtest;
namespace t = tessaron;

namespace {

class LibraryPrePass : public LibraryWords {
protected:
    // Generates the plays for side 0 (the board in its own view), analyses the
    // start position and runs the pre-pass.
    static void Prepare(const Board& b, int d1, int d2) {
        Analyse(b, d1, d2);
        t::OldPrepareCandidates();
    }
    static void Analyse(const Board& b, int d1, int d2) {
        SetBefore(b);
        t::sideToMove = 0;
        t::die1 = static_cast<t::word>(d1);
        t::die2 = static_cast<t::word>(d2);
        t::OldGenerateMoves();
        t::OldAnalysePosition();
    }
};

using Vector = std::array<int, 6>;

Vector ScoreWords() {
    return {t::scoreTerm1, t::scoreTerm2, t::scoreTerm3, t::scoreTerm4, t::scoreTerm5, t::scoreTerm6};
}

}  // namespace

TEST_F(LibraryPrePass, OnlyTheStartOfAGameGoesToTheOpeningBook) {
    Prepare(StartPosition(), 5, 6);
    EXPECT_EQ(t::evalPath, t::EvalPathCode::Opening);
    EXPECT_EQ(t::lastCandidate, 0);  // the book's one play for 6-5
    EXPECT_EQ(t::moveStep1[0], 16);
    EXPECT_EQ(t::moveStep2[0], 75);

    // Symmetric, but 90 pips a side: scored, not looked up.
    Board b{};
    b[19] = 15;
    b[6] = -15;
    SetUp();
    Prepare(b, 1, 2);
    EXPECT_NE(t::evalPath, t::EvalPathCode::Opening);
    EXPECT_EQ(t::lastCandidate, 1);  // the generator's two plays stay
}

TEST_F(LibraryPrePass, EveryCandidateBreakingTheContactMakesTheTurnARace) {
    // The mover's last checker on 16 behind the opponent's point on 17; 6-5 cannot
    // hit, and only that checker can move, so every play takes it past 17.
    Board b{};
    b[16] = 1;
    for (int p = 20; p <= 24; ++p) b[p] = 2;
    b[21] += 2;
    b[22] += 2;  // 14 home
    b[17] = -2;
    b[3] = -13;
    Analyse(b, 5, 6);
    const int plan = t::planFlag;
    t::OldPrepareCandidates();
    EXPECT_EQ(t::maxHits, 0);
    EXPECT_GT(t::minMyBack, 17);
    EXPECT_EQ(t::myBackBefore, t::minMyBack);
    EXPECT_EQ(t::oppBackBefore, 17);
    EXPECT_EQ(t::planFlag, plan);
}

TEST_F(LibraryPrePass, RunnerPastALoneBlotMakesTheTurnARaceWhenNoPlayHits) {
    // The mover's last checker on 10, the opponent's rearmost a blot on 12 that 3-5
    // cannot hit. Some plays leave the checker on 10, the best runner reaches 18:
    // the rearmost checker of the start counts as 18, so every play is a race.
    Board b{};
    b[10] = 1;
    b[19] = 4;
    b[20] = 4;
    b[21] = 3;
    b[22] = 3;  // 15
    b[12] = -1;
    b[1] = -3;
    b[2] = -3;
    b[3] = -3;
    b[4] = -3;
    b[5] = -2;  // 15
    Prepare(b, 3, 5);
    EXPECT_EQ(t::maxHits, 0);
    EXPECT_EQ(t::minMyBack, 10);
    EXPECT_EQ(t::maxMyBack, 18);
    EXPECT_EQ(t::myBackBefore, 18);
    EXPECT_EQ(t::oppBackBefore, 12);

    // With a second opponent checker on 12 (a point, s = 2, and he is not near the
    // end of his bear-off) the start stays in contact.
    b[12] = -2;
    b[5] = -1;
    SetUp();
    Prepare(b, 3, 5);
    EXPECT_EQ(t::maxMyBack, 18);
    EXPECT_EQ(t::myBackBefore, 10);

    // With a mover's point between (on 11) it stays in contact as well: 6-6 can
    // take all three past 12, or leave the checker on 10.
    b[12] = -1;
    b[5] = -2;
    b[10] = 1;
    b[11] = 2;
    b[22] = 1;
    SetUp();
    Prepare(b, 6, 6);
    EXPECT_EQ(t::maxHits, 0);
    EXPECT_EQ(t::minMyBack, 10);
    EXPECT_GT(t::maxMyBack, 12);
    EXPECT_EQ(t::myBackBefore, 10);
}

TEST_F(LibraryPrePass, BearingOffTheLastCheckerAgainstFifteenIsABearOffAgainstContact) {
    Board b{};
    b[23] = 1;  // 14 borne off
    b[6] = -5;
    b[5] = -5;
    b[4] = -5;
    Prepare(b, 2, 3);
    EXPECT_EQ(t::maxMyBack, 25);
    EXPECT_EQ(t::myBackBefore, 19);
    EXPECT_EQ(t::oppBackBefore, 25);
    EXPECT_EQ(t::planFlag, 3);

    // With one of his checkers borne off the start stays a bear-off without contact.
    b[4] = -4;
    SetUp();
    Prepare(b, 2, 3);
    EXPECT_EQ(t::myBackBefore, 25);
    EXPECT_EQ(t::oppBackBefore, 6);
}

TEST_F(LibraryPrePass, FirstRaisedWordResetsTheStaleWordsAfterIt) {
    // A race: the six score words of every candidate do not depend on the best
    // vector, so the vector after the pre-pass is their lexicographic maximum, and
    // nothing of the previous turn's vector survives.
    Board b{};
    b[14] = 2;
    b[17] = 3;
    b[20] = 5;
    b[22] = 5;
    b[8] = -15;
    t::bestTerm2 = 30000;
    t::bestTerm3 = 30000;
    t::bestTerm4 = 30000;
    t::bestTerm5 = 30000;
    t::bestTerm6 = 30000;
    Prepare(b, 3, 4);
    std::vector<Vector> vectors;
    const int last = t::lastCandidate;
    for (int k = 0; k <= last; ++k) {
        const t::word i = static_cast<t::word>(k);
        t::OldApplyCandidate(i);
        t::OldAnalyseCandidate();
        t::OldEvaluateCandidate();
        vectors.push_back(ScoreWords());
    }
    Vector best = vectors[0];
    for (const auto& v : vectors) best = std::max(best, v);
    EXPECT_EQ((Vector{t::bestTerm1, t::bestTerm2, t::bestTerm3, t::bestTerm4, t::bestTerm5, t::bestTerm6}), best);
}

// The mover's rearmost checkers (on 8) stand past the opponent's six-point run on
// 2..7; the opponent's rearmost checkers are on 20, the mover's main run is 22..23.
class LibraryPrimeEscapeBonus : public LibraryWords {
protected:
    static Board Position() {
        Board b{};
        for (int p = 2; p <= 7; ++p) b[p] = -2;
        b[20] = -2;
        b[1] = -1;  // 15
        b[8] = 2;
        b[13] = 2;
        b[14] = 2;
        b[15] = 2;
        b[22] = 4;
        b[23] = 3;  // 15
        return b;
    }
    // The words of a turn with this candidate, the fewest shots as given.
    static void SetWords(int shots) {
        SetBoth(Position());
        t::die1 = 1;
        t::die2 = 2;
        t::moveStep1[0] = 81;
        t::OldAnalysePosition();
        t::OldAnalyseCandidate();
        t::evalPath = t::EvalPathCode::None;
        t::featShots = shots;
        t::minShots = static_cast<t::word>(shots);
        t::maxHits = 0;
        t::maxMyBack = 8;
        t::maxPrimeLength = t::myPrimeLength;
    }
    // The contact path without the bonus, as the dispatch runs it for this turn.
    static int ScoreWithoutBonus() {
        t::scoreTerm1 = -999;
        t::scoreTerm2 = -999;
        t::scoreTerm3 = -999;
        t::scoreTerm4 = -999;
        t::scoreTerm5 = -999;
        t::scoreTerm6 = -999;
        t::candidateScore = -9999;
        t::OldScoreStructure();
        t::scoreTerm3 = 36 - t::featShots;
        t::OldScoreHitting();
        t::scoreTerm6 = 0;
        if (t::myBackBefore < t::myPrimeLow) t::OldScoreBackEscape();
        t::OldCombineContactScore();
        return t::candidateScore;
    }
};

TEST_F(LibraryPrimeEscapeBonus, SafestPlayAgainstAFullRunGainsTenThousand) {
    SetWords(10);
    ASSERT_EQ(t::oppPrimeLength, 6);
    ASSERT_EQ(t::oppPrimeLow, 2);
    ASSERT_EQ(t::myBackBefore, 8);
    ASSERT_EQ(t::oppBackBefore, 20);
    ASSERT_EQ(t::myPrimeLength, t::myPrimeLengthBefore);
    const int base = ScoreWithoutBonus();
    SetWords(10);
    t::OldEvaluateCandidate();
    EXPECT_EQ(t::candidateScore, t::sat16(base + 10000));

    // Eleven shots as the fewest of the turn: nothing is added.
    SetWords(11);
    const int base11 = ScoreWithoutBonus();
    SetWords(11);
    t::OldEvaluateCandidate();
    EXPECT_EQ(t::candidateScore, base11);
}

TEST_F(LibraryPrePass, TurnWideValuesOfTheHittingCandidates) {
    // 2-1 with opponent blots on 10 (outside the mover's home) and 20 (inside):
    // 8/10 hits outside, 19/20 hits inside and the two together hit twice.
    Board b{};
    b[8] = 1;
    b[19] = 2;
    b[21] = 2;
    b[22] = 3;
    b[23] = 3;
    b[24] = 4;
    b[10] = -1;
    b[20] = -1;
    b[1] = -3;
    b[2] = -3;
    b[3] = -3;
    b[4] = -2;
    b[5] = -2;
    Prepare(b, 1, 2);
    EXPECT_EQ(t::maxHits, 2);
    EXPECT_EQ(t::maxHitsOutsideHome, 1);
    EXPECT_EQ(t::minShotsHitOne, 0);   // 8/10*/11 (below)
    EXPECT_EQ(t::minShotsHitTwo, 20);  // 8/10* 19/20*, the only play that hits twice
    EXPECT_EQ(t::hitTrapsFlag, 1);     // 8/10* hits outside and leaves no checker behind his run
    EXPECT_EQ(t::homeHitKeepsPrimeFlag, 1);  // 19/20 leaves the run 21..24, longer than 19 alone
    EXPECT_EQ(t::minMyBack, 8);
    EXPECT_EQ(t::maxMyBack, 11);
    EXPECT_EQ(t::minShotsReleasing, 36);  // no mover's checker behind his run
    EXPECT_EQ(t::maxTrappedReleased, 0);
    // 8/10*/11 leaves no shot: his checker on the bar must enter first, and only
    // 20 is open to him.
    EXPECT_EQ(t::minShots, 0);
}
