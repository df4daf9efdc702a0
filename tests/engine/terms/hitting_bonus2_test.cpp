// The hitting term's second bonus level: each part runs on words set directly,
// starting from a given level, and the level it leaves is checked.
#include <gtest/gtest.h>

#include <vector>

#include "engine/terms/hitting.h"
#include "engine/words.h"
#include "tests/engine/terms/hitting_fixture.h"

namespace {

using namespace corvell;
using corvell::hitting::HittingLocals;
using corvell::hittingtest::HittingTest;
using corvell::hittingtest::resetHittingWords;

using SecondBonus = HittingTest;

// A level before the part runs, the candidate's highest hit point, the words, and
// the level expected after it.
struct LevelCase {
    // Streamed after both checks in runCases, so a failed expectation names its case.
    std::string name;
    // The level placed in hitBonus before the part runs. A case that expects this same value shows
    // the part left the level as it found it, as in "a level reached already stays" with 1000 in
    // and 1000 out.
    int start;
    // Fed to lastHitPoint. Rules compare it with other words: 24 marks a hit on the 24 point, and
    // 20 against an oppBackBefore of 20 marks a hit on his rearmost checker.
    int lastHitPoint;
    // Runs after the words are reset, so it sets only the few words its rule reads. An empty
    // lambda leaves every word at its quiet start value.
    std::function<void()> setup;
    // The hitBonus required after the part. It is often written as the sum the rule builds, such
    // as 1000 + 500 or 550 - 30.
    int expected;
};

using Block = void (*)(HittingLocals&);

// Runs one part of the second bonus over a table of cases inside a single TEST_F. SetUp runs once
// per test, not per case, so each case resets the words itself; otherwise one case's words would
// leak into the next. EXPECT_EQ is used rather than an assertion, so every case runs and reports
// under its name even after an earlier one fails.
void runCases(Block block, const std::vector<LevelCase>& cases) {
    for (const LevelCase& c : cases) {
        resetHittingWords();
        c.setup();
        // A fresh HittingLocals for each case. Only hitBonus and lastHitPoint are set; every other
        // local keeps the value HittingLocals gives on construction.
        HittingLocals L;
        L.hitBonus = static_cast<word>(c.start);
        L.lastHitPoint = static_cast<word>(c.lastHitPoint);
        // Block is a plain function pointer, so any part taking HittingLocals& fits. That includes
        // the helpers noFurtherTrapBesideTheRun and noFurtherTrapHisFivePointRun as well as the
        // secondBonus parts.
        block(L);
        EXPECT_EQ(L.hitBonus, c.expected) << c.name;
        // Each part must also hand lastHitPoint back exactly as given.
        EXPECT_EQ(L.lastHitPoint, c.lastHitPoint) << c.name;
    }
}

// ---------------------------------------------------------------------------
// The block as a whole
// ---------------------------------------------------------------------------

TEST_F(SecondBonus, StartsFromZeroAndAddsTheLevelToTheTerm) {
    // Runs the whole second-bonus block from a chosen starting level. The words match the
    // first-rules case where the safest play clears a home blot, plus one outside hit, so some
    // rule fires and the level ends non-zero.
    auto run = [](int levelBefore) {
        resetHittingWords();
        maxHitsOutsideHome = 1;
        featShots = 5;
        minShots = 5;
        myHomeBlotsBefore = 1;
        HittingLocals L;
        L.lastHitPoint = 10;
        L.hitBonus = static_cast<word>(levelBefore);
        // Set to 100 rather than the reset -999 so the amount added is easy to read back: the term
        // must end at 100 plus the final level.
        scoreTerm2 = 100;
        hitting::scoreSecondBonus(L);
        EXPECT_EQ(scoreTerm2, 100 + L.hitBonus);
        return static_cast<int>(L.hitBonus);
    };
    // A non-zero result from a start of 0 shows a rule set the level. Getting the same result from
    // a start of 3000 shows the block discards whatever level it was handed.
    const int fromZero = run(0);
    EXPECT_NE(fromZero, 0);
    EXPECT_EQ(run(3000), fromZero);
}

// ---------------------------------------------------------------------------
// First rules
// ---------------------------------------------------------------------------

TEST_F(SecondBonus, FirstRules) {
    // Every case starts from 0 except the first, which starts from 1234 and still ends at 0. So
    // these rules clear the level before any of them sets it.
    runCases(hitting::secondBonusFirstRules, {
        {"nothing applies; the level starts from 0", 1234, 10, [] {}, 0},
        {"the safest play clears a home blot", 0, 10, [] {
             featShots = 5;
             minShots = 5;
             myHomeBlotsBefore = 1;
         }, 1000},
        {"... but a single hit could leave ten shots", 0, 10, [] {
             featShots = 5;
             minShots = 5;
             myHomeBlotsBefore = 1;
             // The reset leaves minShotsHitOne at 36. Lowering it to 10, so that a single hit
             // could leave ten shots, is enough to cancel the 1000 of the case above.
             minShotsHitOne = 10;
         }, 0},
        {"below his five-point run, acceptable blots", 0, 10, [] {
             // An exposureVerdict of 1 is what the case names call acceptable blots; the reset
             // leaves it at 0.
             exposureVerdict = 1;
             oppPrimeLength = 5;
             oppPrimeLow = 3;
             maxMyBack = 2;
         }, 500},
        {"... the hit on 24 against a closed board", 0, 24, [] {
             exposureVerdict = 1;
             oppPrimeLength = 5;
             oppPrimeLow = 3;
             maxMyBack = 2;
             // Same words as the 500 case, but with lastHitPoint 24 and myEnterChance down to 31
             // the 500 is lost.
             myEnterChance = 31;
         }, 0},
        {"trapping hit, his outfield empty, his escape poor", 0, 10, [] {
             exposureVerdict = 1;
             featOppTrapped = 1;
             featOppBackOutfield = 12;
             // The 1000 needs acceptable blots as well as his trapped checker, featOppBackOutfield
             // at 12 and his escape chance before the move at 25. The next case drops only
             // exposureVerdict and gets nothing.
             oppEscapeChanceBefore = 25;
         }, 1000},
        {"... blots not acceptable", 0, 10, [] {
             featOppTrapped = 1;
             featOppBackOutfield = 12;
             oppEscapeChanceBefore = 25;
         }, 0},
        {"plays below his five-point run leave 11..19 shots", 0, 10, [] {
             exposureVerdict = 1;
             // 19 is the top of the 11..19 band that earns 1000. Moving it to 20 in the next case
             // leaves the level at 0.
             minShotsBelowOppFivePrime = 19;
         }, 1000},
        {"... or 20", 0, 10, [] {
             exposureVerdict = 1;
             minShotsBelowOppFivePrime = 20;
         }, 0},
    });
}

// ---------------------------------------------------------------------------
// Hits that trap more of his checkers
// ---------------------------------------------------------------------------

// The words of a trapping hit for which the last-resort levels are the point.
void trappingHitWithSafePlay() {
    // A trapping hit with his rearmost checker on 20, a safe play available through minShots 5,
    // the mover's escape chance at 50 and the mover's back on 12. The last-level cases change one
    // or two of these words to reach each level.
    featOppTrapped = 1;
    featHits = 1;
    oppBackBefore = 20;
    minShots = 5;
    hitTrapsFlag = 1;
    myEscapeChance = 50;
    myBackBefore = 12;
}

TEST_F(SecondBonus, TrappingHitWithOneOfMineTrapped) {
    // No other play traps without trapping the mover's own: 2000 for a hit that
    // leaves fewer than 21 shots, and the grade of the exposure judgement on top
    // when one checker of the mover's is trapped.
    runCases(hitting::secondBonusTrappingHits, {
        {"2000 plus the grade", 0, 10, [] {
             featOppTrapped = 1;
             featHits = 1;
             featShots = 20;
             oppBackBefore = 20;
             myEnterChance = 56;
             myEscapeChance = 25;
             featMyTrappedBefore = 1;
             exposureVerdict = 1;
             // 2001 is 2000 plus the exposure grade of 1. The next case only raises featShots from
             // 20 to 21 and keeps just the grade.
             minShots = 5;
         }, 2001},
        {"... 21 shots: only the grade", 0, 10, [] {
             featOppTrapped = 1;
             featHits = 1;
             featShots = 21;
             oppBackBefore = 20;
             myEnterChance = 56;
             myEscapeChance = 25;
             featMyTrappedBefore = 1;
             exposureVerdict = 1;
             minShots = 5;
         }, 1},
        {"... the best home gain clears a home blot: 500 more", 0, 10, [] {
             featOppTrapped = 1;
             featHits = 1;
             featShots = 20;
             oppBackBefore = 20;
             myEnterChance = 56;
             myEscapeChance = 25;
             featMyTrappedBefore = 1;
             exposureVerdict = 1;
             minShots = 5;
             featHomePointsGained = 0;
             maxHomePointsGained = 0;
             // Both home-gain words at 0 make this play the best home gain, and myHomeBlotsBefore
             // gives it a home blot to clear: 2001 + 500 = 2501.
             myHomeBlotsBefore = 1;
         }, 2501},
        {"... every play leaves shots: 500 more", 0, 10, [] {
             featOppTrapped = 1;
             featHits = 1;
             featShots = 20;
             oppBackBefore = 20;
             myEnterChance = 56;
             myEscapeChance = 25;
             featMyTrappedBefore = 1;
             // minShots is not set here, so the reset 36 stands: every play leaves shots, which
             // adds the same 500 for 2501.
             exposureVerdict = 1;
         }, 2501},
        {"... two checkers on his bar before the move", 0, 10, [] {
             featOppTrapped = 1;
             featHits = 1;
             featShots = 20;
             oppBackBefore = 20;
             myEnterChance = 56;
             myEscapeChance = 25;
             featMyTrappedBefore = 1;
             exposureVerdict = 1;
             minShots = 5;
             // Two of his checkers on his bar before the move take the level to 0, though every
             // other word matches the 2001 case.
             board[25] = -2;
         }, 0},
        {"... a hit he escapes from: his back on the bar, open board", 0, 10, [] {
             featOppTrapped = 1;
             featHits = 1;
             featShots = 20;
             // myEnterChance 100 and the reset oppBackBefore of 25 put his back on the bar against
             // an open board. With no trapped checker of the mover's and exposureVerdict at 0,
             // only the plain 2000 remains.
             myEnterChance = 100;
             myEscapeChance = 25;
             minShots = 5;
         }, 2000},
    });
}

TEST_F(SecondBonus, TrappingHitLastLevels) {
    runCases(hitting::secondBonusTrappingHits, {
        {"few shots, near the back", 0, 10, [] {
             trappingHitWithSafePlay();
             // Moving the mover's back from the helper's 12 to 11, with myEnterChance 75, gives
             // 300.
             myBackBefore = 11;
             myEnterChance = 75;
         }, 300},
        {"... his blot above his run hit too", 0, 10, [] {
             trappingHitWithSafePlay();
             myBackBefore = 11;
             myEnterChance = 75;
             // Adding the mover's hit of his blot on point 1 lifts the 300 to 500.
             point(1, -1, 1);
         }, 500},
        {"... his board open, little of a run", 0, 10, [] {
             trappingHitWithSafePlay();
             // myEnterChance 89 with the helper's back on 12 reaches 1000.
             myEnterChance = 89;
         }, 1000},
        {"a level reached already stays", 1000, 10, [] {
             trappingHitWithSafePlay();
             myEnterChance = 89;
             // The part starts at 1000 here. With oppPrimeLength 3, no rule moves the level, so it
             // is kept rather than rebuilt from 0.
             oppPrimeLength = 3;
         }, 1000},
        {"a longer run; it grows by two below his outfield checker", 700, 10, [] {
             trappingHitWithSafePlay();
             myPrimeLength = 3;
             myPrimeLengthBefore = 1;
             myPrimeLow = 15;
             oppBackOutsideBefore = 16;
             // The run grows from 1 to 3, with its low end on 15, below his outfield checker on
             // 16. With minShotsHitTwo at 5 the sum is 1000 + 500. The next case leaves it at the
             // reset 36 and gets 2000 + 500.
             minShotsHitTwo = 5;
         }, 1000 + 500},
        {"... and it may leave more shots as his outfield checker is passed", 700, 10, [] {
             trappingHitWithSafePlay();
             myPrimeLength = 3;
             myPrimeLengthBefore = 1;
             myPrimeLow = 15;
             oppBackOutsideBefore = 16;
         }, 2000 + 500},
        {"poor escape, safe play: 550 less five per shot", 0, 10, [] {
             trappingHitWithSafePlay();
             myEscapeChance = 10;
             featShots = 6;
             // 550 less five for each of six shots gives 520. maxScoreTerm5 sits at 199, one under
             // the 200 the next case uses.
             maxScoreTerm5 = 199;
             featOppBackOutfield = 15;
         }, 550 - 30},
        {"... the structure term is strong somewhere", 0, 10, [] {
             trappingHitWithSafePlay();
             myEscapeChance = 10;
             featShots = 6;
             // At 200 the structure term counts as strong. With myEnterChance 75 and the back on
             // 11, the level falls to the 300 of the first case.
             maxScoreTerm5 = 200;
             featOppBackOutfield = 15;
             myEnterChance = 75;
             myBackBefore = 11;
         }, 300},
        {"... and his outfield is empty", 0, 10, [] {
             trappingHitWithSafePlay();
             myEscapeChance = 10;
             featShots = 6;
             // featOppBackOutfield stays at its reset 0 here; that empty outfield lifts the level
             // to 3000.
             maxScoreTerm5 = 199;
         }, 3000},
    });
}

TEST_F(SecondBonus, TrappingHitReadsBelowTheBarOnlyOnTheBoard) {
    // His blot on the mover's first point past his run, and the dice leave a
    // point behind it: the source point is read only when it lies on the board.
    runCases(hitting::secondBonusTrappingHits, {
        {"source point on the board, checkers taken from it", 0, 10, [] {
             trappingHitWithSafePlay();
             myEnterChance = 75;
             // With the reset dice of 1 and 2, the point three below his blot on 5 is 2, which
             // lies on the board. Taking a checker from it (2 before, 1 after) earns 1000.
             featMyBackPastPrime = 5;
             board[5] = -1;
             point(2, 2, 1);
         }, 1000},
        {"... none taken", 0, 10, [] {
             trappingHitWithSafePlay();
             myEnterChance = 75;
             featMyBackPastPrime = 5;
             board[5] = -1;
             // Point 2 keeps both its checkers, so nothing came from the source point and the
             // level stays 0.
             both(2, 2);
         }, 0},
        {"source point off the board", 0, 10, [] {
             trappingHitWithSafePlay();
             myEnterChance = 75;
             // Three below 2 lies off the board, so no source point is read and the level stays 0.
             featMyBackPastPrime = 2;
             board[2] = -1;
         }, 0},
    });
}

// ---------------------------------------------------------------------------
// Hits that trap no further checker
// ---------------------------------------------------------------------------

TEST_F(SecondBonus, NoFurtherTrapOnlyWhenEveryHitIsAtHome) {
    // Both cases start at 1000. One outside hit somewhere in the turn keeps 1000. With
    // maxHitsOutsideHome at the reset 0, every hitting play hits at home and the level drops to
    // 500.
    runCases(hitting::secondBonusNoFurtherTrap, {
        {"another play hits outside the home board", 1000, 10, [] { maxHitsOutsideHome = 1; }, 1000},
        {"every hitting play hits at home: many shots everywhere", 1000, 10, [] {}, 500},
    });
}

TEST_F(SecondBonus, NoFurtherTrapBesideTheRunAddsItsSmallAmounts) {
    // The mover's three-point run on 18..20 with an escape chance of 50. On its own it changes
    // nothing, so 1000 in is 1000 out.
    auto besideRun = [] {
        myPrimeLow = 18;
        myPrimeHigh = 20;
        myPrimeLength = 3;
        myEscapeChance = 50;
    };
    runCases(hitting::noFurtherTrapBesideTheRun, {
        {"nothing", 1000, 10, besideRun, 1000},
        {"his blot stood on the top of the run", 1000, 10, [=] {
             besideRun();
             // His blot on 20, the top of the run, before the move adds 50.
             board[20] = -1;
         }, 1050},
        {"... a run of four and a trapped checker of the mover's", 1000, 10, [=] {
             besideRun();
             board[20] = -1;
             myPrimeLength = 4;
             // A run of four together with a trapped checker of the mover's adds 250 instead of
             // 50.
             featMyTrappedBefore = 1;
         }, 1250},
        {"... one of his on the bar before", 1000, 10, [=] {
             besideRun();
             board[20] = -1;
             myPrimeLength = 4;
             featMyTrappedBefore = 1;
             // One of his on the bar before the move brings the addition back to 50.
             board[25] = -1;
         }, 1050},
        {"... his board closed", 1000, 10, [=] {
             besideRun();
             board[20] = -1;
             // A myEnterChance of 31, his closed board, cancels the 50.
             myEnterChance = 31;
         }, 1000},
    });
}

TEST_F(SecondBonus, NoFurtherTrapAgainstHisFivePointRun) {
    // His five-point run on 3..7 with the mover's rearmost checker on 2, just below it. Alone this
    // yields 2001.
    auto fivePointRun = [] {
        oppPrimeLength = 5;
        oppPrimeLow = 3;
        oppPrimeHigh = 7;
        maxMyBack = 2;
        featMyHomePoints = 3;
        featMyBack = 2;
    };
    runCases(hitting::noFurtherTrapHisFivePointRun, {
        {"rearmost checker just below his run", 0, 10, fivePointRun, 2001},
        {"... two of his on the bar", 0, 10, [=] {
             fivePointRun();
             // Two of his on the bar after the move give 2500.
             workBoard[25] = -2;
         }, 2500},
        {"... three of his trapped before", 0, 10, [=] {
             fivePointRun();
             workBoard[25] = -2;
             // Three of his already trapped before the move cut that to 2000.
             featOppTrappedBefore = 3;
         }, 2000},
        {"... some play releases: at least 500 with a strong board", 0, 10, [=] {
             fivePointRun();
             maxTrappedReleased = 1;
             // When some play releases a trapped checker, four home points before the move still
             // leave 500.
             featMyHomePointsBefore = 4;
         }, 500},
        {"... his run only to point 5", 0, 10, [=] {
             fivePointRun();
             // With his run ending on 5 instead of 7, the rule no longer applies and the level
             // stays 0.
             oppPrimeHigh = 5;
         }, 0},
    });
}

TEST_F(SecondBonus, NoFurtherTrapScansForTheHighestOutfieldBlot) {
    struct ScanCase {
        const char* name;
        std::vector<int> singles;
        int scanPoint;
        int level;
    };
    const std::vector<ScanCase> cases = {
        {"single checkers on 13 and 16", {13, 16}, 16, 2000},
        {"a single checker on 18", {18}, 18, 2000},
        {"only on 13: below his reach", {13}, 13, 0},
        {"none on 12..18", {}, 12, 0},
        {"one on 19 does not count", {19}, 12, 0},
    };
    // The scan runs down from 18 and stops at the first single checker. 16 is found before 13, a
    // checker on 19 is never reached, and with none found scanPoint ends at 12. Singles on 16 and
    // 18 earn 2000; one on 13 stops the scan but earns nothing.
    for (const ScanCase& c : cases) {
        resetHittingWords();
        myPrimeLowBefore = 17;
        oppBackBefore = 22;
        featMyHomePoints = 3;
        // Two checkers on 15 make a point, not a single, so the scan must pass over it to reach
        // the single on 13.
        board[15] = 2;
        for (int p : c.singles) board[p] = 1;
        HittingLocals L;
        L.lastHitPoint = 10;
        hitting::noFurtherTrapRunOutsideHome(L);
        EXPECT_EQ(L.scanPoint, c.scanPoint) << c.name;
        EXPECT_EQ(L.hitBonus, c.level) << c.name;
    }
}

TEST_F(SecondBonus, NoFurtherTrapLastHitOnHisRearmostChecker) {
    // lastHitPoint 20 equals oppBackBefore 20, so the last hit lands on his rearmost checker. With
    // the mover's escape chance before at 30, the level is cancelled.
    auto lastHitOnHisBack = [] {
        oppBackBefore = 20;
        oppBackOutsideBefore = 10;
        myEscapeChanceBefore = 30;
        myPrimeLowBefore = 14;
    };
    runCases(hitting::secondBonusNoFurtherTrap, {
        {"the level is cancelled", 0, 20, lastHitOnHisBack, 0},
        {"... the hit just above the run", 0, 20, [=] {
             lastHitOnHisBack();
             // myPrimeHigh 19 puts the hit just above the run and earns 200.
             myPrimeHigh = 19;
         }, 200},
        {"... a home point gained with checkers far up", 0, 20, [=] {
             lastHitOnHisBack();
             featHomePointsGained = 1;
             maxHomePointsGained = 1;
             // A home point gained on the best home-gain play, with the mover's checkers up to 14,
             // earns 500.
             maxMyBack = 14;
         }, 500},
        {"the mover could escape: the levels stand", 0, 20, [=] {
             lastHitOnHisBack();
             // Raising the mover's escape chance before from 30 to 50 lets the levels stand at
             // 500.
             myEscapeChanceBefore = 50;
         }, 500},
    });
}

// ---------------------------------------------------------------------------
// Closing rules
// ---------------------------------------------------------------------------

TEST_F(SecondBonus, TwoPointsBeforeTheMove) {
    // One run point and one home point before the move, his rearmost checker on 20, a fairly open
    // board of his, and two outside hits in the turn to feed the 800-per-hit deduction.
    auto twoPoints = [] {
        myPrimeLengthBefore = 1;
        featMyHomePointsBefore = 1;
        oppBackBefore = 20;
        myEnterChance = 89;
        maxHitsOutsideHome = 2;
    };
    runCases(hitting::secondBonusTwoPointsBefore, {
        {"blot left on his rearmost point: 2000 less 800 per outside hit", 3000, 20, [=] {
             twoPoints();
             // 2000 - 800 x 2 = 400, which replaces the start of 3000.
             point(20, -1, 1);
         }, 400},
        {"... made there", 3000, 20, [=] {
             twoPoints();
             // Two of the mover's on 20 after the move make the point, and the start of 3000 is
             // kept.
             point(20, -1, 2);
         }, 3000},
        {"... a home blot before the move", 3000, 20, [=] {
             twoPoints();
             point(20, -1, 1);
             // A home blot before the move also keeps the 3000.
             myHomeBlotsBefore = 1;
         }, 3000},
        {"double sixes from a heavy midpoint", 0, 20, [=] {
             twoPoints();
             die1 = 6;
             die2 = 6;
             board[12] = 4;
             // Double sixes, four checkers on 12 and his run ending on 5 give 1000 from a start of
             // 0.
             oppPrimeHigh = 5;
         }, 1000},
    });
}

TEST_F(SecondBonus, HitBesideHisAnchorWithHisBackOnTheBar) {
    // A hit beside his anchor on 10 shots, with two of his home blots before and one after, the
    // best home gain and one outside hit in the turn.
    auto beside = [] {
        featOppAnchors = 1;
        featShots = 10;
        featOppBlotsInMyHomeBefore = 2;
        featOppBlotsInMyHome = 1;
        featHomePointsGained = 0;
        maxHomePointsGained = 0;
        maxHitsOutsideHome = 1;
    };
    runCases(hitting::secondBonusBesideHisAnchor, {
        {"2100 plus 300 per outside hit", 0, 22, beside, 2400},
        {"... two home blots of his hit: 250 more", 0, 22, [=] {
             beside();
             // Both of his home blots are gone, so 2400 + 250 = 2650.
             featOppBlotsInMyHome = 0;
         }, 2650},
        {"... no outside hit in the turn", 0, 22, [=] {
             beside();
             featOppBlotsInMyHome = 0;
             // With no outside hit in the turn, only the 2100 base remains.
             maxHitsOutsideHome = 0;
         }, 2100},
        {"... the hit on 24 and outside hits elsewhere", 0, 24, beside, 0},
        {"... twenty shots", 0, 22, [=] {
             beside();
             // Twenty shots cancel the level.
             featShots = 20;
         }, 0},
        {"his rearmost point heavy, two of his on the bar before", 0, 22, [=] {
             beside();
             oppBackBefore = 24;
             board[24] = -3;
             // His rearmost point 24 carrying three checkers, with two of his on his bar before
             // the move, gives 2000.
             board[25] = -2;
         }, 2000},
        {"... the hit point held, few shots", 0, 22, [=] {
             beside();
             oppBackBefore = 24;
             board[24] = -3;
             // With the mover holding the hit point 22 instead (two checkers after), the level is
             // 2500.
             point(22, -1, 2);
         }, 2500},
    });
}

TEST_F(SecondBonus, NoneOfHisTrappedBefore) {
    // Safe plays in every sense (minShots, minShotsHitOne and minShotsHitTwo all 5), with the
    // backs on 10 and 15. lastHitPoint 15 puts the hit on his rearmost checker.
    auto closeBacks = [] {
        minShots = 5;
        minShotsHitOne = 5;
        minShotsHitTwo = 5;
        myBackBefore = 10;
        oppBackBefore = 15;
    };
    runCases(hitting::secondBonusNoneOfHisTrapped, {
        {"behind in the race after the hit", 0, 15, closeBacks, 2001},
        {"... his back below 13", 0, 12, [=] {
             closeBacks();
             myBackBefore = 8;
             // With backs on 8 and 12 and the hit on 12, the level is 4000.
             oppBackBefore = 12;
         }, 4000},
        {"... the race lead reaches 25 - the hit point", 0, 15, [=] {
             closeBacks();
             // 25 - 15 = 10, so a raceLead of 10 reaches that bound and the level is 0.
             raceLead = 10;
         }, 0},
        {"every play leaves shots", 0, 15, [=] {
             closeBacks();
             raceLead = 10;
             // minShots 11 means every play leaves shots, and the 2000 comes back despite the
             // lead.
             minShots = 11;
         }, 2000},
    });
}

TEST_F(SecondBonus, TrapsTwoOrMoreRaisesALowLevelFirst) {
    // Two of his trapped, the mover's checkers up to 13. Levels below 1000 are raised to 1000
    // first, then the cases' words adjust them.
    auto twoTrapped = [] {
        featOppTrapped = 2;
        maxMyBack = 13;
    };
    runCases(hitting::secondBonusTrapsTwoOrMore, {
        {"a low level becomes 1000", 300, 10, twoTrapped, 1000},
        {"... then 500 with two blots", 300, 10, [=] {
             twoTrapped();
             // Two home blots bring the raised level down to 500.
             myHomeBlots = 2;
         }, 500},
        {"... 200 with one home point and a shorter run", 300, 10, [=] {
             twoTrapped();
             featMyHomePoints = 1;
             // One home point and a longest run of 2 give 200.
             maxPrimeLength = 2;
         }, 200},
        {"... 200 with many shots and a strong board of his", 300, 10, [=] {
             twoTrapped();
             featShots = 11;
             // Eleven shots against his strong board (myEnterChance 31) also give 200.
             myEnterChance = 31;
         }, 200},
        {"... 0 with many shots, ahead, and the mover was shut in", 300, 10, [=] {
             twoTrapped();
             featShots = 11;
             myEscapeChanceBefore = 10;
             // Eleven shots, a race lead of 5 and the mover's escape chance before at 10 give 0.
             raceLead = 5;
         }, 0},
        {"a level of 1000 or more stays", 1500, 10, [=] {
             twoTrapped();
             // A start of 1500 is above the raise, so it is kept even with the two blots that gave
             // 500 above.
             myHomeBlots = 2;
         }, 1500},
        {"acceptable blots, two on his bar", 300, 10, [=] {
             twoTrapped();
             exposureVerdict = 1;
             // Acceptable blots with two of his on the bar after the move give 2001.
             workBoard[25] = -2;
         }, 2001},
        {"no home blot, all within 12: raised to 2000", 300, 10, [=] {
             twoTrapped();
             // With the mover's checkers all within 12 and no home blot, the level is raised to
             // 2000.
             maxMyBack = 12;
         }, 2000},
    });
}

TEST_F(SecondBonus, TrapsTwoOrMoreCountsTheNewlyTrapped) {
    // Two of his trapped and two outside hits in the turn, his rearmost on 23, four home points
    // before the move, one home blot and myEnterChance 75: together 7000.
    auto newlyTrapped = [] {
        featOppTrapped = 2;
        maxHitsOutsideHome = 2;
        maxMyBack = 13;
        oppBackBefore = 23;
        featMyHomePointsBefore = 4;
        myHomeBlots = 1;
        myEnterChance = 75;
    };
    runCases(hitting::secondBonusTrapsTwoOrMore, {
        {"2000 + 3000 x 2 - 1000 x 1", 0, 10, newlyTrapped, 7000},
        {"... 1000 more off against a stronger board", 0, 10, [=] {
             newlyTrapped();
             // myEnterChance 56 means a stronger board than 75, and takes another 1000 off: 6000.
             myEnterChance = 56;
         }, 6000},
        {"... his checkers outside five", 0, 10, [=] {
             newlyTrapped();
             // Three of his checkers outside before the move drop the level to 1000.
             oppOutsideBefore = 3;
         }, 1000},
        {"... the turn's outside hits differ from the new trapped", 0, 10, [=] {
             newlyTrapped();
             // One outside hit against two newly trapped also drops it to 1000.
             maxHitsOutsideHome = 1;
         }, 1000},
    });
}

// ---------------------------------------------------------------------------
// Last rules and the divisions
// ---------------------------------------------------------------------------

TEST_F(SecondBonus, RunLostOrFiveHomePoints) {
    auto runLost = [] {
        // The longest run after any play is 1, down from 2 before the move, with acceptable blots.
        maxPrimeLength = 1;
        myPrimeLengthBefore = 2;
        exposureVerdict = 1;
    };
    // The move makes the fifth home point (4 before, 5 after) with two of his on the bar.
    auto fiveHomePoints = [] {
        featMyHomePoints = 5;
        featMyHomePointsBefore = 4;
        workBoard[25] = -2;
    };
    runCases(hitting::secondBonusRunLostOrFiveHomePoints, {
        {"no play keeps the run", 1500, 10, runLost, 2000},
        {"... a level of 2001 is kept as it is", 2001, 10, runLost, 2001},
        {"... many checkers on 24 already", 1500, 10, [=] {
             runLost();
             workBoard[24] = 3;
             // Three of the mover's on 24 with minShots 10 keep the 1500.
             minShots = 10;
         }, 1500},
        {"... unless every play leaves shots", 1500, 10, [=] {
             runLost();
             // Without minShots, the reset 36 means every play leaves shots, and 2000 returns.
             workBoard[24] = 3;
         }, 2000},
        {"the fifth home point with two of his on the bar", 0, 10, fiveHomePoints, 2000},
        {"... the run ends on 23 and his blot was on 24", 0, 10, [=] {
             fiveHomePoints();
             myPrimeHigh = 23;
             // A run ending on 23 and his blot on 24 before the move cancel the 2000.
             board[24] = -1;
         }, 0},
    });
}

TEST_F(SecondBonus, OneOfMineTrappedAgainstHisBlockers) {
    // One of the mover's trapped behind his five-point run from 2 against his strong board, his
    // rearmost on 20 and four home points before the move.
    auto behindHisRun = [] {
        featMyTrappedBefore = 1;
        myEnterChance = 31;
        oppPrimeLow = 2;
        oppPrimeLength = 5;
        oppBackBefore = 20;
        featMyHomePointsBefore = 4;
    };
    runCases(hitting::secondBonusOneOfMineTrapped, {
        {"2001 + 500 per blocker ahead", 0, 10, [=] {
             behindHisRun();
             // 2001 + 500 x 2 = 3001.
             oppBlockersAheadBefore = 2;
         }, 3001},
        {"... no blocker ahead", 0, 10, behindHisRun, 2001},
        {"... five home points before", 0, 10, [=] {
             behindHisRun();
             featMyHomePointsBefore = 5;
             // Five home points before the move and his run of four give 3000.
             oppPrimeLength = 4;
         }, 3000},
        {"... a level of 2001 from before keeps the group out", 2001, 10, [=] {
             behindHisRun();
             oppBlockersAheadBefore = 2;
             // maxHomePointsGained 0 means some play keeps its home points, so a start of 2001 is
             // left as it is.
             maxHomePointsGained = 0;
         }, 2001},
        {"... unless every play gives up a home point: 2000 first", 2001, 10, [=] {
             behindHisRun();
             // At the reset -99 every play gives up a home point, and the level is rebuilt to the
             // 3001 of the first case.
             oppBlockersAheadBefore = 2;
         }, 3001},
        {"... some releasing play leaves few shots", 0, 10, [=] {
             behindHisRun();
             oppBlockersAheadBefore = 2;
             // A releasing play that leaves 10 shots cancels the level.
             minShotsReleasing = 10;
         }, 0},
    });
}

TEST_F(SecondBonus, OneOfMineTrappedScansBesideHisRun) {
    // His five-point run from 4 to 8 with a blot on 3; the mover's rearmost checker
    // on 1. The scan starts at 3 and stops there when the blot is hit, then sums the
    // cells 4..10 after the move with twice the run's length.
    struct ScanCase {
        const char* name;
        int after3;
        int after10;
        int scanPoint;
        int runSideSum;
        int level;
    };
    const std::vector<ScanCase> cases = {
        {"hit on 3, his checkers outweigh", 1, -1, 10, -1, 3000},
        {"hit on 3, even", 1, 0, 10, 0, 0},
        {"his blot made a point on 3: the scan runs on", -2, -1, 9, 0, 0},
    };
    for (const ScanCase& c : cases) {
        resetHittingWords();
        featMyTrappedBefore = 1;
        minShotsReleasing = 5;
        oppBackBefore = 20;
        oppPrimeLength = 5;
        oppPrimeLow = 4;
        oppPrimeHigh = 8;
        maxMyBack = 1;
        board[3] = -1;
        // 1 puts the mover's checker on 3, where his blot was hit. -2 means his blot became a
        // point, so the scan does not stop there.
        workBoard[3] = static_cast<word>(c.after3);
        // With -2 after the move on 4..8, the first case sums -10 there, 0 on 9 and -1 on 10;
        // adding 2 x 5 gives -1. With 0 on 10, the second case sums to 0.
        for (int p = 4; p <= 8; ++p) both(p, -2);
        workBoard[10] = static_cast<word>(c.after10);
        HittingLocals L;
        L.lastHitPoint = 3;
        hitting::secondBonusOneOfMineTrapped(L);
        EXPECT_EQ(L.scanPoint, c.scanPoint) << c.name;
        EXPECT_EQ(L.runSideSum, c.runSideSum) << c.name;
        EXPECT_EQ(L.hitBonus, c.level) << c.name;
        EXPECT_EQ(L.lastHitPoint, 3) << c.name;
    }
}

TEST_F(SecondBonus, StrongHomeBoardAheadOfHisBack) {
    // His rearmost on 20, three home points, five cover rolls, a race deficit of 5 before the
    // move, the mover's back on 11 and oppPrimeLow 0. The level starts at 1000 and is raised to
    // 5000.
    auto strongHome = [] {
        oppBackBefore = 20;
        featMyHomePointsBefore = 3;
        featCoverRolls = 5;
        featEffectiveRaceLeadBefore = -5;
        myBackBefore = 11;
        oppPrimeLow = 0;
    };
    runCases(hitting::secondBonusStrongHomeAndDivisions, {
        {"behind in the race", 1000, 10, strongHome, 5000},
        {"... ahead, four home points, two checkers out", 1000, 10, [=] {
             strongHome();
             featEffectiveRaceLeadBefore = 0;
             featMyHomePointsBefore = 4;
             // Even in the race, with four home points and two checkers outside home, the level is
             // 2001.
             featMyCheckersOutsideHomeBefore = 2;
         }, 2001},
        {"... ahead, every checker below his run, he is shut in", 1000, 10, [=] {
             strongHome();
             featEffectiveRaceLeadBefore = 0;
             oppPrimeLow = 1;
             // oppPrimeLow 1 and his escape chance at 29 restore the 5000.
             oppEscapeChance = 29;
         }, 5000},
    });
}

TEST_F(SecondBonus, DivisionsOfTheLevel) {
    // Two of his anchors against myEnterChance 75 divide 2500 by ten, giving 250.
    auto twoAnchors = [] {
        featOppAnchors = 2;
        myEnterChance = 75;
    };
    runCases(hitting::secondBonusStrongHomeAndDivisions, {
        {"two of his anchors: a tenth", 2500, 10, twoAnchors, 250},
        {"... doubled when a trapped checker gets free", 2500, 10, [=] {
             twoAnchors();
             // A trapped checker of the mover's getting free doubles that to 500.
             featMyTrappedBefore = 1;
         }, 500},
        {"... and a fifth of that with a hit in his home board", 2500, 10, [=] {
             twoAnchors();
             featMyTrappedBefore = 1;
             // His home blot before the move takes a fifth of 500: 100.
             featOppBlotsInOppHomeBefore = 1;
         }, 100},
        {"a tenth rounds half to even, down", 2005, 10, twoAnchors, 200},
        {"... and up", 2015, 10, twoAnchors, 202},
        {"... the hit just below his run keeps the level", 2500, 1, [=] {
             twoAnchors();
             // lastHitPoint 1, just below oppPrimeLow 2, leaves the level at 2500.
             oppPrimeLow = 2;
         }, 2500},
        {"... open board, no home blot, best home gain", 2500, 10, [=] {
             twoAnchors();
             myEnterChance = 89;
             featHomePointsGained = 0;
             // An open board (89), no home blot and the best home gain leave 2500.
             maxHomePointsGained = 0;
         }, 2500},
        {"one anchor, many shots, one home point: a third", 3000, 10, [] {
             minShots = 10;
             featShots = 22;
             featMyHomePoints = 1;
             featBlotsInDirectRange = 2;
             workBoard[12] = 1;
             // 3000 / 3 = 1000 with myEnterChance 75.
             myEnterChance = 75;
         }, 1000},
        {"... his board stronger: nothing", 3000, 10, [] {
             minShots = 10;
             featShots = 22;
             featMyHomePoints = 1;
             featBlotsInDirectRange = 2;
             workBoard[12] = 1;
             // myEnterChance 56 turns the third into 0.
             myEnterChance = 56;
         }, 0},
    });
}

TEST_F(SecondBonus, HalvedOnlyWhenAllElevenHold) {
    // Each entry breaks one of the eleven conditions; index 0 breaks none.
    auto setAll = [](int broken) {
        resetHittingWords();
        minShots = 10;
        workBoard[25] = static_cast<word>(broken == 1 ? -2 : -1);
        myEscapeChance = static_cast<word>(broken == 3 ? 20 : 19);
        featMyTrapped = static_cast<word>(broken == 4 ? 1 : 2);
        myBackBefore = 1;
        oppBackOutsideBefore = static_cast<word>(broken == 5 ? 6 : 7);
        myPrimeLengthBefore = static_cast<word>(broken == 6 ? 1 : 2);
        featMyHomePointsBefore = 1;
        oppBackBefore = 20;
        board[14] = static_cast<word>(broken == 7 ? 1 : 2);
        myEnterChance = static_cast<word>(broken == 8 ? 89 : 75);
        board[18] = static_cast<word>(broken == 9 ? -2 : -1);
        myHomeBlots = static_cast<word>(broken == 10 ? 0 : 1);
        workBoard[19] = static_cast<word>(broken == 11 ? 1 : 2);
    };
    for (int broken = 0; broken <= 11; ++broken) {
        // Each index breaks exactly one condition. Index 2 breaks the level condition by starting
        // at 4000 instead of 3001, and every broken case must return its starting level untouched.
        setAll(broken);
        HittingLocals L;
        L.lastHitPoint = 10;
        L.hitBonus = static_cast<word>(broken == 2 ? 4000 : 3001);
        hitting::secondBonusStrongHomeAndDivisions(L);
        const int expected = broken == 0 ? 1500 : (broken == 2 ? 4000 : 3001);  // 1500.5 rounds to 1500
        EXPECT_EQ(L.hitBonus, expected) << "condition broken: " << broken;
    }
    // His rearmost checker below point 6: the point six below it is read as empty.
    setAll(0);
    // setAll's board[14] lies six below oppBackBefore 20. With his rearmost checker on 5 the point
    // six below leaves the board, condition 7 fails, and 3001 stands.
    oppBackBefore = 5;
    HittingLocals L;
    L.hitBonus = 3001;
    hitting::secondBonusStrongHomeAndDivisions(L);
    EXPECT_EQ(L.hitBonus, 3001);
}

}  // namespace
