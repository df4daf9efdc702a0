// The hitting term's vetoes: their values, which one wins, the exemption of a high
// second bonus level, the exposure marker, and the race lead added afterwards; and
// random contact positions through the whole term.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/engine.h"
#include "engine/terms/hitting.h"
#include "engine/terms/terms.h"
#include "engine/words.h"
#include "tests/engine/terms/hitting_fixture.h"

namespace {

using namespace corvell;
using corvell::hitting::HittingLocals;
using corvell::hittingtest::HittingTest;
using corvell::hittingtest::resetHittingWords;

using HitVetoes = HittingTest;

// A term before the vetoes, the second bonus level, the highest hit point, the
// words, and the term expected after them.
struct VetoCase {
    // Label printed with any failed expectation, so a failing row can be found by name.
    std::string name;
    // Loaded into scoreTerm2 before the block runs; some blocks only subtract from it, so it is
    // not always replaced.
    int term;
    // Becomes L.hitBonus; the exemption cases turn on 2000 against 2001 and above.
    int level;
    int lastHitPoint;
    // Sets only the words a case needs, on top of the reset state.
    std::function<void()> setup;
    // Compared with scoreTerm2 after the block.
    int expected;
};

using Block = void (*)(HittingLocals&);

// Runs one veto block per case on a fresh HittingLocals and checks both the resulting term and
// that the block left the bonus level as it was.
void runCases(Block block, const std::vector<VetoCase>& cases) {
    for (const VetoCase& c : cases) {
        // Reset comes before setup; otherwise words set by an earlier case, such as featOppTrapped
        // or myPrimeLength, would carry into later rows and change their outcome.
        resetHittingWords();
        c.setup();
        HittingLocals L;
        L.hitBonus = static_cast<word>(c.level);
        L.lastHitPoint = static_cast<word>(c.lastHitPoint);
        scoreTerm2 = c.term;
        block(L);
        EXPECT_EQ(scoreTerm2, c.expected) << c.name;
        // A veto block may change the term but must never change the level it reads.
        EXPECT_EQ(L.hitBonus, c.level) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Own home blots: the exposure marker and the exemption
// ---------------------------------------------------------------------------

// A home blot left, a run of at most five points, the opponent's rearmost checker
// on 20 with the mover's point on 14 below it, and the exposure judgement's marker.
void markedHomeBlot() {
    myHomeBlots = 1;
    myPrimeLowBefore = 18;
    oppBackBefore = 20;
    // Six below the opponent's back on 20 is point 14; two checkers there make it the mover's
    // point, while one checker does not.
    board[14] = 2;
    // The cases treat 55 as the marker; a plain count such as 3 in the same word does not trigger
    // the veto.
    featHomePointsAhead = 55;
}

// Each row changes one word of the marked setup; only the unchanged setup gives -999, so every
// word in markedHomeBlot is needed for this veto.
TEST_F(HitVetoes, ExposureMarkerVetoesAHomeBlot) {
    runCases(hitting::applyHitVetoes, {
        {"the marker", 3000, 2000, 10, markedHomeBlot, -999},
        {"a count of home points instead", 3000, 2000, 10, [] {
             markedHomeBlot();
             featHomePointsAhead = 3;
         }, 3000},
        {"a single checker six below his back", 3000, 2000, 10, [] {
             markedHomeBlot();
             board[14] = 1;
         }, 3000},
        {"his back on 5: the point six below is off the board, read as empty", 3000, 2000, 10, [] {
             // With his back on 5, five minus six is below the board; the point is also cleared on
             // 14, so only the off-board read could supply it, and it must count as empty.
             markedHomeBlot();
             oppBackBefore = 5;
             board[14] = 0;
         }, 3000},
        {"five home points", 3000, 2000, 10, [] {
             markedHomeBlot();
             featMyHomePoints = 5;
         }, 3000},
        {"the hit traps another checker", 3000, 2000, 10, [] {
             markedHomeBlot();
             featOppTrapped = 1;
         }, 3000},
        {"no home blot", 3000, 2000, 10, [] {
             markedHomeBlot();
             myHomeBlots = 0;
         }, 3000},
    });
}

// The exempt group is skipped for levels of 2001 and above; vetoes outside that group still apply
// at any level.
TEST_F(HitVetoes, LevelOf2001ExemptsAHomeBlotFromMostVetoes) {
    runCases(hitting::applyHitVetoes, {
        {"level 2000: vetoed", 3000, 2000, 10, markedHomeBlot, -999},
        {"level 2001: exempt", 3000, 2001, 10, markedHomeBlot, 3000},
        {"level 5000: exempt", 3000, 5000, 10, markedHomeBlot, 3000},
        {"... but not from the vetoes after the exempt group", 3000, 2001, 10, [] {
             // Prime low of 22 triggers a veto outside the exempt group, so level 2001 still ends
             // at -999.
             markedHomeBlot();
             myPrimeLowBefore = 22;
         }, -999},
        {"a run of six, shut in: vetoed whatever the level", 3000, 5000, 10, [] {
             // Run of six with entry 31 and escape 24 is vetoed even at level 5000.
             markedHomeBlot();
             myPrimeLength = 6;
             myEnterChance = 31;
             myEscapeChance = 24;
         }, -999},
        {"a run of six with an escape: the home-blot vetoes are skipped", 3000, 2000, 10, [] {
             markedHomeBlot();
             myPrimeLength = 6;
             myEnterChance = 31;
             // Escape 25 instead of 24 flips the result: even the low of 22 that vetoes at level
             // 2001 above is skipped here, so the term stays 3000 at level 2000.
             myEscapeChance = 25;
             myPrimeLowBefore = 22;
         }, 3000},
    });
}

// ---------------------------------------------------------------------------
// The veto values and which one wins
// ---------------------------------------------------------------------------

TEST_F(HitVetoes, StacksOnTwentyFour) {
    // Four more on 24 with one of his on the bar gives -990; when another play also hits outside
    // home, -999 replaces it.
    runCases(hitting::applyHitVetoes, {
        {"four more on 24, one of his on the bar", 500, 0, 10, [] {
             workBoard[24] = 4;
             workBoard[25] = -1;
         }, -990},
        {"... another play hits outside the home board", 500, 0, 10, [] {
             workBoard[24] = 4;
             workBoard[25] = -1;
             maxHitsOutsideHome = 1;
         }, -999},
        {"three more on 24", 500, 0, 10, [] {
             point(24, 1, 4);
             workBoard[25] = -1;
             maxHitsOutsideHome = 1;
         }, 500},
    });
}

// The weak single hit alone gives -990; two of his on the bar beforehand trigger a later veto
// whose -999 replaces it rather than adding to it.
TEST_F(HitVetoes, LaterVetoOverridesAnEarlierOne) {
    auto weakSingleHit = [] {
        myPrimeLength = 1;
        featMyHomePoints = 1;
        featOppTrappedBefore = 1;
        featHits = 1;
        myEscapeChance = 10;
        maxHomePointsGained = 1;
    };
    runCases(hitting::applyHitVetoes, {
        {"a single hit with two points and a trapped checker of his", 500, 0, 10, weakSingleHit, -990},
        {"... and two of his were on the bar already", 500, 0, 10, [=] {
             weakSingleHit();
             board[25] = -2;
         }, -999},
    });
}

// The broken five-point run gives -899; a point above the old run removes the veto, and his back
// on 24 above a top of 22 gives -999 instead.
TEST_F(HitVetoes, RunsAndHomePointsOfTheMoverWithHomeBlots) {
    auto runBroken = [] {
        featMyHomePoints = 5;
        maxPrimeLength = 5;
        myEscapeChance = 29;
        workBoard[25] = -1;
        myPrimeLength = 4;
        myPrimeLengthBefore = 5;
    };
    runCases(hitting::homeBlotVetoesNothingMoreTrapped, {
        {"the five-point run of the turn broken", 500, 0, 10, runBroken, -899},
        {"... a point above the run before", 500, 0, 10, [=] {
             runBroken();
             featMyPointsAbovePrimeBefore = 1;
         }, 500},
        {"... his back above the run's top on 22", 500, 0, 10, [=] {
             runBroken();
             myPrimeHighBefore = 22;
             oppBackBefore = 24;
         }, -999},
        {"his back on the bar, a hit above a broken five-point run", 500, 0, 22, [] {
             featMyHomePoints = 4;
             oppBackBefore = 25;
             featMyTrappedBefore = 2;
             myPrimeHigh = 20;
             myPrimeLengthBefore = 5;
         }, -1199},
        {"... the hit just above the run", 500, 0, 21, [] {
             featMyHomePoints = 4;
             oppBackBefore = 25;
             featMyTrappedBefore = 2;
             myPrimeHigh = 20;
             myPrimeLengthBefore = 5;
         }, 500},
    });
}

// Hit point 10 left as a single checker (workBoard 1) gives -1100; made with two it keeps 500.
TEST_F(HitVetoes, OneOfHisOnTheBarWithoutFurtherTrapped) {
    runCases(hitting::oneOnHisBarHisBackAndMyRear, {
        {"rear checkers out, single hits leave few shots, three of his trapped", 500, 0, 10, [] {
             myBackBefore = 12;
             minShotsHitOne = 10;
             featOppTrappedBefore = 3;
             workBoard[10] = 1;
         }, -1100},
        {"... the hit point made", 500, 0, 10, [] {
             myBackBefore = 12;
             minShotsHitOne = 10;
             featOppTrappedBefore = 3;
             workBoard[10] = 2;
         }, 500},
    });
    // Deep hit on 23 with a shorter run costs -979 only when outfield points are lost ahead; his
    // blot on 19 above a run top of 18 keeps the veto while it stands and lifts it once hit.
    runCases(hitting::oneOnHisBarRunAndHisBlot, {
        {"a deep hit, a shorter run, outfield points lost", 500, 0, 23, [] {
             myPrimeLength = 2;
             maxPrimeLength = 5;
             featOutfieldPointsGainedAhead = -1;
         }, -979},
        {"... nothing lost ahead", 500, 0, 23, [] {
             myPrimeLength = 2;
             maxPrimeLength = 5;
         }, 500},
        {"... his blot above the run still there", 500, 0, 23, [] {
             myPrimeLength = 2;
             maxPrimeLength = 5;
             featOutfieldPointsGainedAhead = -1;
             myPrimeHighBefore = 18;
             point(19, -1, -1);
         }, -979},
        {"... his blot above the run hit", 500, 0, 23, [] {
             myPrimeLength = 2;
             maxPrimeLength = 5;
             featOutfieldPointsGainedAhead = -1;
             myPrimeHighBefore = 18;
             point(19, -1, 1);
         }, 500},
    });
}

TEST_F(HitVetoes, HitOnTwentyFourLeavingABlotAtHome) {
    // One of his on the bar, one home point, an own blot added: the term loses 10,
    // then the hit on 24 with a single home point is vetoed, unless the term
    // already stood at or below -999 (the group tests the term itself).
    auto aceHit = [](int homePoints) {
        workBoard[25] = -1;
        featMyHomePoints = static_cast<word>(homePoints);
        myHomeBlots = 1;
    };
    // Three home points avoid both the 10 and the veto; -999 minus 10 is -1009, and the veto does
    // not pull the term back to -999.
    runCases(hitting::vetoesNoFurtherTrap, {
        {"term 500, one home point", 500, 0, 24, [=] { aceHit(1); }, -999},
        {"term already -999, one home point", -999, 0, 24, [=] { aceHit(1); }, -1009},
        {"term 500, two home points: only the 10", 500, 0, 24, [=] { aceHit(2); }, 490},
        {"term 500, three home points", 500, 0, 24, [=] { aceHit(3); }, 500},
        {"the last hit elsewhere", 500, 0, 23, [=] { aceHit(1); }, 500},
    });
}

TEST_F(HitVetoes, ReleasingPlaysLowerTheTermOrVetoIt) {
    // Released setup with term 1500 loses exactly 1000; the reduction applies only above 1000, so
    // 1000 itself is unchanged.
    auto released = [] {
        minShotsAllReleased = 10;
        raceLead = 21;
        featMyTrapped = 2;
        featOppTrapped = 1;
        featOppTrappedBefore = 1;
    };
    runCases(hitting::vetoesNoFurtherTrap, {
        {"a term above 1000 loses 1000", 1500, 0, 10, released, 500},
        {"a term of 1000 stays", 1000, 0, 10, released, 1000},
        {"the mover shut in behind his run", 1500, 0, 10, [=] {
             released();
             myEscapeChance = 24;
             oppPrimeHigh = 6;
         }, -999},
        {"poor escape before, the hit far above the run", 500, 0, 20, [] {
             myEscapeChanceBefore = 9;
             myPrimeLowBefore = 14;
             minShots = 5;
             oppBackOutsideBefore = 7;
             oppPrimeHigh = 7;
             myBackBefore = 2;
         }, -1199},
        {"... the hit within five of the run", 500, 0, 19, [] {
             myEscapeChanceBefore = 9;
             myPrimeLowBefore = 14;
             minShots = 5;
             oppBackOutsideBefore = 7;
             oppPrimeHigh = 7;
             myBackBefore = 2;
         }, 500},
        {"his back on the bar, the run lowered, his outfield near his home", 500, 0, 10, [] {
             oppBackBefore = 25;
             oppBackOutsideBefore = 5;
             myPrimeHigh = 20;
             myPrimeHighBefore = 22;
         }, -1199},
    });
}

TEST_F(HitVetoes, LastVetoes) {
    // Six of the mover's trapped plus a home blot gives -1199; a large race lead with the last
    // checker out turns it into -999, and a minimum of 11 shots removes it.
    auto manyTrapped = [] {
        minShots = 5;
        featShots = 11;
        featMyTrapped = 6;
        myHomeBlots = 1;
    };
    runCases(hitting::vetoesLast, {
        {"six of the mover's trapped and a home blot", 500, 0, 10, manyTrapped, -1199},
        {"... the last checker outside far ahead in the race", 500, 0, 10, [=] {
             manyTrapped();
             raceLead = 21;
             featMyCheckersOutsideHomeBefore = 1;
             myBackOutsideBefore = 21;
             oppBackBefore = 20;
         }, -999},
        {"... no play leaves fewer than 11 shots", 500, 0, 10, [=] {
             manyTrapped();
             minShots = 11;
         }, 500},
        {"few checkers left against fifteen", 500, 0, 10, [] {
             myCheckers = 7;
             myBackOutsideBefore = 25;
             oppBackBefore = 20;
         }, -999},
    });
}

// ---------------------------------------------------------------------------
// Through the whole term
// ---------------------------------------------------------------------------

TEST_F(HitVetoes, RaceLeadIsAddedAfterTheVeto) {
    // Builds a hitting position and runs the full ScoreHitting, not a single block, returning the
    // final term.
    auto vetoedHit = [](int raceLeadValue, int bestHomeGain) {
        resetHittingWords();
        point(25, -2, -2);
        hitBlot(10);
        featShots = 5;
        minShots = 5;
        maxHits = 1;
        maxHitsOutsideHome = 1;
        myBackOutsideBefore = 12;
        myEscapeChance = 20;
        maxHomePointsGained = static_cast<word>(bestHomeGain);
        featRaceLead = static_cast<word>(raceLeadValue);
        ScoreHitting();
        return static_cast<int>(scoreTerm2);
    };
    // Result is -999 plus the race lead, negative leads included, so the lead is added after the
    // veto sets the term.
    EXPECT_EQ(vetoedHit(15, 1), -999 + 15);
    EXPECT_EQ(vetoedHit(-40, 1), -999 - 40);
    // Best home gain of 0 instead of 1 gives a different result, so this veto depends on
    // maxHomePointsGained.
    EXPECT_NE(vetoedHit(15, 0), -999 + 15);
}

// Random contact positions through the whole search: every candidate of the turn
// is evaluated by the pre-pass, and each hitting candidate is scored again by the
// terms, now and then with the exposure judgement's grade and marker set. No read
// may leave the board (a debug-build assertion; the sanitizers watch the rest).
TEST(HittingSweep, RandomContactPositionsThroughTheWholeTerm) {
    // Fixed seed makes each run produce the same 600 positions and dice.
    std::mt19937 rng(20261214);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int hittingCandidates = 0;
    int vetoed = 0;
    for (int round = 0; round < 600; ++round) {
        fx::ResetEngine();
        fx::RandomPosition(rng, board);
        sideToMove = static_cast<word>(pick(0, 1));
        const int a = pick(1, 6);
        const int b = pick(1, 6);
        // die1 always holds the smaller die, die2 the larger.
        die1 = static_cast<word>(std::min(a, b));
        die2 = static_cast<word>(std::max(a, b));
        GenerateMoves();
        loopIndex = -1;
        AnalysePosition();
        // Positions with no contact are skipped before candidates are prepared.
        if (!(myBackBefore < oppBackBefore)) continue;  // contact only
        PrepareCandidates();
        const int last = lastCandidate;
        // lastCandidate is an inclusive bound.
        for (int i = 0; i <= last; ++i) {
            ApplyCandidate(static_cast<word>(i));
            AnalyseCandidate();
            if (featHits <= 0) continue;
            ++hittingCandidates;
            // Verdict is cleared before ScoreStructure, then for about one candidate in four a
            // random verdict of 0 to 2 is set just for ScoreHitting.
            exposureVerdict = 0;
            ScoreStructure();
            if (pick(0, 3) == 0) exposureVerdict = static_cast<word>(pick(0, 2));
            // Marker value 55 is set on about one candidate in four, so exposure rows run in
            // random positions too.
            if (pick(0, 3) == 0) featHomePointsAhead = 55;
            scoreTerm2 = -999;
            ScoreHitting();
            // Race lead is added after the veto, so subtracting it recovers the veto value itself.
            const int withoutRaceLead = scoreTerm2 - featRaceLead;
            // Only -999, -990 and -1199 are counted; candidates ending at other veto values such
            // as -899 or -1100 are not.
            if (withoutRaceLead == -999 || withoutRaceLead == -990 || withoutRaceLead == -1199) ++vetoed;
        }
    }
    // Over 500 hitting candidates and at least one veto show that the sweep reached the veto code.
    EXPECT_GT(hittingCandidates, 500);
    EXPECT_GT(vetoed, 0);
}

}  // namespace
