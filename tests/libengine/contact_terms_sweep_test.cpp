// Sweeps of the library's hitting and back-escape terms over many contact
// positions: every candidate of every position, straight after the library's own
// generator and analyses, and whole searches through OLD with the phase dispatch. In a sanitizer build any
// read outside the boards or the work array stops the test.
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "tests/libengine/library_fixture.h"
#include "tests/libengine/term_words.h"

using namespace libtest;
namespace t = tessaron;

namespace {

// A mover's view with 15 checkers a side in contact: the mover's checkers spread
// from his bar to 24 with his rear ones mostly low, the opponent's from 1 to his
// bar; points are often made, and either side may have checkers on the bar.
Board RandomContactPosition(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    Board b{};
    int placed = 0;
    while (placed < 15) {
        int p = rng() % 3 == 0 ? pick(0, 8) : pick(1, 24);
        if (rng() % 15 == 0) p = 0;
        if (b[p] < 0) continue;
        const int n = std::min(15 - placed, rng() % 2 ? 2 : 1);
        b[p] += n;
        placed += n;
    }
    placed = 0;
    while (placed < 15) {
        int p = rng() % 3 == 0 ? pick(17, 25) : pick(1, 24);
        if (rng() % 15 == 0) p = 25;
        if (p < 25 && b[p] > 0) continue;
        const int n = std::min(15 - placed, rng() % 2 ? 2 : 1);
        b[p] -= n;
        placed += n;
    }
    return b;
}

class LibraryContactTermsSweep : public LibraryWords {};

}  // namespace

TEST_F(LibraryContactTermsSweep, EveryCandidateOfManyContactPositions) {
    std::mt19937 rng(4711);
    int scored = 0, hitting = 0, escaping = 0;
    for (int n = 0; n < 400; ++n) {
        ClearTermWords();
        SetBefore(RandomContactPosition(rng));
        t::sideToMove = 0;
        int d1 = 1 + static_cast<int>(rng() % 6), d2 = 1 + static_cast<int>(rng() % 6);
        if (d1 > d2) std::swap(d1, d2);
        t::die1 = static_cast<t::word>(d1);
        t::die2 = static_cast<t::word>(d2);
        t::OldGenerateMoves();
        t::OldAnalysePosition();
        // The terms run in contact with some of the mover's checkers outside his home.
        if (!(t::myBackBefore <= t::oppBackBefore && t::myBackBefore <= 18)) continue;
        // Turn-wide words as the pre-pass might leave them.
        auto any = [&](int lo, int hi) { return static_cast<t::word>(lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1))); };
        t::minShots = any(0, 20);
        t::minShotsReleasing = any(t::minShots, 36);
        t::minShotsHitOne = any(t::minShots, 36);
        t::minShotsHitTwo = any(t::minShots, 36);
        t::minShotsNoBackBlots = any(t::minShots, 36);
        t::maxMyBack = any(t::myBackBefore, 24);
        t::maxHits = any(0, 2);
        t::maxHitsOutsideHome = any(0, t::maxHits);
        t::maxHomePointsGained = any(-1, 2);
        t::maxPointValueGain = any(-5, 40);
        t::maxPrimeLength = any(0, 6);
        t::maxBlitzBuilders = any(0, 10);
        t::maxCoverRollsNoPointLoss = any(0, 30);
        t::hitTrapsFlag = any(0, 1);
        t::maxTrappedReleased = any(0, 3);
        t::maxHomeGainWithHomeHit = any(0, 1);
        t::planFlag = any(0, 2);
        t::exposureVerdict = any(0, 2);
        const int last = t::lastCandidate;
        for (int i = 0; i <= last; ++i) {
            t::OldApplyCandidate(static_cast<t::word>(i));
            t::OldAnalyseCandidate();
            t::scoreTerm5 = any(-500, 1500);
            t::scoreTerm2 = -999;
            t::scoreTerm6 = -999;
            t::OldScoreHitting();
            if (t::featHits == 0) {
                ASSERT_EQ(t::scoreTerm2, -999 + t::featRaceLead) << "case " << n << " play " << i;
            } else {
                ++hitting;
            }
            t::scoreTerm6 = 0;
            if (t::myBackBefore < t::myPrimeLow) {
                t::OldScoreBackEscape();
                ++escaping;
            }
            ++scored;
        }
    }
    // The sweep reaches both terms' rule lists often.
    EXPECT_GT(scored, 2000);
    EXPECT_GT(hitting, 200);
    EXPECT_GT(escaping, 1000);
}

TEST_F(LibraryContactTermsSweep, WholeSearchesThroughOld) {
    std::mt19937 rng(1913);
    for (int n = 0; n < 300; ++n) {
        const Board moverView = RandomContactPosition(rng);
        int d1 = 1 + static_cast<int>(rng() % 6), d2 = 1 + static_cast<int>(rng() % 6);
        if (d1 > d2) std::swap(d1, d2);
        const int side = static_cast<int>(rng() % 2);
        FixedTimeOfDay fixed(36000.0 + n);
        Call c(side, side == 0 ? moverView : Turned(moverView), d1, d2);
        c.Run();
        SCOPED_TRACE(testing::Message() << "case " << n << " side " << side << " roll " << d1 << "-" << d2);
        EXPECT_EQ(c.BoardBack(), moverView);
        const Rules rules(moverView, d1, d2);
        ASSERT_GE(c.chosen, 0);
        ASSERT_LE(c.chosen, 9);
        for (int i = 0; i <= c.chosen; ++i) EXPECT_EQ(rules.Check(c.Play(i)), "") << "play " << i;
        if (HasFailure()) break;
    }
}
