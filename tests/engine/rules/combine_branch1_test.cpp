// The middle-game combiner's branch for turns in which some candidate hits: the
// quiet candidate's ladders and bonuses, the hitting candidate's rules, and the
// final sum.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/rules/combine.h"
#include "tests/engine/fixture.h"

using namespace corvell;

namespace {

// One table entry: a name that SCOPED_TRACE attaches to failures, a setup that writes the engine
// words for one candidate, and the scoreTerm1 that branch1 must leave behind for it.
struct Case {
    std::string name;
    std::function<void()> setup;
    int expectedTerm1;
};

// Each test sets words on top of a turn in which some candidate hits. Either it calls branch1
// itself once, or it passes a table to runCases, which rebuilds that turn for every entry.
class Branch1 : public fx::TermTest {
protected:
    // runCases repeats these same values after each reset. A default changed here must also be
    // changed there, or table cases and single tests will start from different turns.
    void SetUp() override {
        fx::TermTest::SetUp();
        // A turn in which some candidate hits, with every score word at 0.
        maxHits = 1;
        zeroScoreWords();
        // Entering and escaping neither easy nor hopeless; the opponent's run up to 6.
        myEnterChance = 60;
        myEscapeChance = 30;
        oppPrimeHigh = 6;
        myCheckers = 15;
    }

    // A quiet candidate in a turn whose safest play leaves 5 shots.
    static void quiet(int shots) {
        // A quiet candidate never hits. Its shot count is judged against minShots 5, the safest
        // play of the turn, so 15 shots means 10 more than needed and more than 10 shots in all.
        featHits = 0;
        minShots = 5;
        featShots = static_cast<word>(shots);
    }

    // A hitting candidate with the opponent's rearmost checker above the mover's run.
    static void hitting(int shots) {
        // Setting oppBackBefore 20 above myPrimeHighBefore 10 keeps the opponent's rearmost
        // checker above the mover's run. HittingWithOpponentInsideTheRun flips this to 10 under 20
        // to reach the other hitting rules.
        featHits = 1;
        oppBackBefore = 20;
        myPrimeHighBefore = 10;
        minShots = 5;
        featShots = static_cast<word>(shots);
    }

    static void runCases(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            // Without the trace, a failing EXPECT_EQ inside the loop would not say which entry
            // broke.
            SCOPED_TRACE(c.name);
            // The reset wipes the previous case's words, board edits included, so no case can leak
            // into the next one.
            fx::ResetEngine();
            // Re-apply the fixture's turn words on the clean engine.
            maxHits = 1;
            // The score words are zeroed together with maxScoreTerm5, because several rules
            // compare scoreTerm5 to the turn's best and a stale maximum would change the outcome.
            scoreTerm1 = scoreTerm2 = scoreTerm3 = scoreTerm4 = scoreTerm5 = scoreTerm6 = 0;
            maxScoreTerm5 = 0;
            myEnterChance = 60;
            myEscapeChance = 30;
            oppPrimeHigh = 6;
            myCheckers = 15;
            // The case's setup runs after the defaults, so it can override them. Examples are
            // myEnterChance = 30 for hard entry or maxHits = 2 for a turn with double hits.
            c.setup();
            combine::branch1();
            // Only scoreTerm1 is checked here. The sum into candidateScore is covered by the three
            // tests that follow.
            EXPECT_EQ(static_cast<int>(scoreTerm1), c.expectedTerm1);
            EXPECT_EQ(evalPath, 1);
        }
    }
};

// ---------------------------------------------------------------------------
// The final sum
// ---------------------------------------------------------------------------

TEST_F(Branch1, SumsFiveTermsWithoutTermFour) {
    quiet(5);
    scoreTerm1 = 7;
    scoreTerm2 = 20;
    scoreTerm3 = 30;
    // scoreTerm4 is set to 1000 so that any use of it would show. The expected sum 7+20+30+50+60 =
    // 167 leaves it out.
    scoreTerm4 = 1000;
    scoreTerm5 = 50;
    scoreTerm6 = 60;
    combine::branch1();
    EXPECT_EQ(evalPath, 1);
    // Five shots equal the turn's minimum of 5, so none of the quiet ladders fires and scoreTerm1
    // comes through unchanged.
    EXPECT_EQ(scoreTerm1, 7);  // nothing fires for this quiet candidate
    EXPECT_EQ(candidateScore, 7 + 20 + 30 + 50 + 60);
}

TEST_F(Branch1, HittingCandidateAlsoEndsInTheSum) {
    hitting(5);
    scoreTerm2 = 400;
    scoreTerm3 = 31;
    combine::branch1();
    EXPECT_EQ(evalPath, 1);
    // Five shots at 5 each give -25. The sum is then -25 + 400 + 31 = 406, with scoreTerm4 again
    // left out.
    EXPECT_EQ(scoreTerm1, -25);  // 5 per shot when nothing was trapped before
    EXPECT_EQ(candidateScore, -25 + 400 + 31);
}

TEST_F(Branch1, SumSaturatesAsAScoreWord) {
    quiet(5);
    scoreTerm1 = 30000;
    scoreTerm2 = 30000;
    combine::branch1();
    // 30000 + 30000 = 60000 does not fit in a signed 16-bit word, so the sum is clamped to the
    // largest value, 32767, rather than wrapping to a negative score.
    EXPECT_EQ(candidateScore, 32767);
}

// ---------------------------------------------------------------------------
// Quiet candidate leaving more than 10 shots while a safer play exists
// ---------------------------------------------------------------------------

TEST_F(Branch1, QuietPenaltyLadder) {
    // Each case leaves 15 or more shots against a safest play of 5. Unless a rule changes it, the
    // base is -500, and a fixed -10 always stays. For example, an opponent point on 24 cuts the
    // base to 300 (-310), and an opponent run topping at 4 cuts it to 0 (-10).
    runCases({
        {"base penalty 500 and 10 more", [] { quiet(15); }, -510},
        {"opponent point on 24", [] { quiet(15); workBoard[24] = -2; }, -310},
        {"opponent's run low: penalty 0 still costs 10", [] { quiet(15); oppPrimeHigh = 4; }, -10},
        {"released checker with a start-layout anchor",
         [] {
             quiet(15);
             featMyTrappedBefore = 1;
             featMyTrapped = 0;
             featMyAnchorsBefore = 1;
             myBackOutsideBefore = 12;
             minShotsReleasing = 36;
             board[12] = 3;
             // 400, then 100 with no trapped checker left; the release resets it to 0.
         },
         -10},
        {"two checkers outside home",
         [] { quiet(15); featMyCheckersOutsideHomeBefore = 2; }, -510},
        {"bad outfield blots when escape is hard",
         [] {
             quiet(15);
             myBackBefore = 8;
             myEscapeChance = 20;
             featMyBlotsInOppOuter = 2;
             oppBackBefore = 25;  // with the opponent on his bar the inner rules are skipped
         },
         -1810},
        {"many shots and nothing released",
         [] { quiet(25); featMyBlotsInOppOuter = 2; featOppBackOutfield = 14; }, -3010 - 500},
        {"bar point made with opponent on 13 (penalty 50)",
         [] { quiet(15); workBoard[7] = 2; workBoard[13] = -2; }, -60},
        {"20 shots skip the prime and bar-point rules",
         [] { quiet(20); workBoard[7] = 2; workBoard[13] = -2; }, -510},
        {"hard entry without a run skips the hit rules",
         [] { quiet(15); myEnterChance = 30; workBoard[7] = 2; workBoard[13] = -2; }, -510},
        {"hard entry with a run holding two",
         [] {
             quiet(15);
             myEnterChance = 30;
             myPrimeLength = 5;
             featOppTrapped = 2;
             workBoard[7] = 2;
             workBoard[13] = -2;
         },
         -10},
        {"one trapped checker that a safer play would release",
         [] { quiet(15); featMyTrapped = 1; maxMyBack = 10; }, -2010},
    });
}

// With an easy entry a ladder of 2500 becomes 625 and, when the run top rose by
// two, 312 (ties to even).
TEST_F(Branch1, QuietPenaltyQuarteredAndHalvedOnHomeGain) {
    // The easy entry of 80 quarters the ladder: 2500 / 4 = 625, and with the fixed 10 that gives
    // -635. A top raised by two (18 to 20) halves again: 625 / 2 = 312.5, which rounds to the even
    // 312, giving -322.
    runCases({
        {"top rose by 2",
         [] {
             quiet(15);
             maxHits = 2;
             myEnterChance = 80;
             minShotsBestHomeGain = 15;
             oppBackBefore = 10;
             myPrimeLowBefore = 15;
             myPrimeHighBefore = 18;
             myPrimeHigh = 20;
         },
         -322},
        {"top rose by 1",
         [] {
             quiet(15);
             maxHits = 2;
             myEnterChance = 80;
             minShotsBestHomeGain = 15;
             oppBackBefore = 10;
             myPrimeLowBefore = 15;
             myPrimeHighBefore = 18;
             myPrimeHigh = 19;
         },
         -635},
    });
}

// ---------------------------------------------------------------------------
// Quiet candidate leaving at most 10 shots
// ---------------------------------------------------------------------------

TEST_F(Branch1, QuietShotFreeRules) {
    // With no shots the race rules apply. The first two cases differ only in scoreTerm5 against
    // maxScoreTerm5: 10 against 40 moves the result from 2600 to 2630, the 30 that the structure
    // falls short of the turn's best.
    runCases({
        {"race lead with the rearmost checker past the opponent's",
         [] {
             quiet(0);
             raceLead = 10;
             featMyBack = 15;
             featOppBack = 13;
             featMyCheckersOutsideHomeBefore = 2;
             featMyCheckersOutsideHome = 1;
             scoreTerm5 = 40;
             maxScoreTerm5 = 40;
         },
         2600},
        {"structure term below the turn's best",
         [] {
             quiet(0);
             raceLead = 10;
             featMyBack = 15;
             featOppBack = 13;
             featMyCheckersOutsideHomeBefore = 2;
             featMyCheckersOutsideHome = 1;
             scoreTerm5 = 10;
             maxScoreTerm5 = 40;
         },
         2630},
        {"too many checkers more than the opponent: no race bonus",
         [] {
             quiet(0);
             raceLead = 10;
             myCheckers = 3;
             featMyBack = 15;
             featOppBack = 13;
             featMyCheckersOutsideHomeBefore = 2;
         },
         0},
        {"rearmost checker moved up",
         [] {
             quiet(0);
             raceLead = 10;
             featMyBack = 10;
             myBackBefore = 4;
             oppBackOutsideBefore = 20;
             myBackOutsideBefore = 10;
         },
         18},
        {"some shots: the race bonuses do not apply",
         [] {
             quiet(3);
             raceLead = 10;
             featMyBack = 15;
             featOppBack = 13;
             featMyCheckersOutsideHomeBefore = 2;
         },
         0},
    });
}

TEST_F(Branch1, QuietBehindInRaceNextToOpponentsRearBlot) {
    // blockerPoint 0 leaves the way clear between the mover's checker on 3 and the opponent's lone
    // rearmost checker on 10. Any other value puts an opponent point on that square, which the
    // search meets first.
    auto setup = [](int blockerPoint) {
        return [blockerPoint] {
            quiet(0);
            raceLead = -1;
            oppBackBefore = 10;
            myPrimeLowBefore = 15;
            board[10] = -1;
            featMyBackPastPrime = 5;
            featMyBack = 3;
            featOppBack = 10;
            workBoard[10] = -1;
            if (blockerPoint != 0) workBoard[blockerPoint] = -2;
        };
    };
    runCases({
        {"the next opponent checker is his rearmost", setup(0), -1000},
        {"another opponent point comes first", setup(8), 0},
    });
}

// The search for the next opponent checker stops at his bar.
TEST_F(Branch1, QuietSearchStopsAtTheBar) {
    // featOppBack names point 10, but workBoard holds no opponent checker anywhere. The upward
    // search therefore runs to the bar without a match, and the -1000 of the neighbouring test
    // does not fire.
    quiet(0);
    raceLead = -1;
    oppBackBefore = 10;
    myPrimeLowBefore = 15;
    board[10] = -1;
    featMyBackPastPrime = 5;
    featMyBack = 3;
    featOppBack = 10;  // no opponent checker on workBoard at all
    combine::branch1();
    EXPECT_EQ(scoreTerm1, 0);
}

// These cases have shots under 10 and myEscapeChance 10, so the hard-entry adjustments fire. The
// expected values list each rule's share in the order the case names them.
TEST_F(Branch1, QuietHardEntryAdjustments) {
    runCases({
        {"blots counted when the opponent's back checker is in the home board",
         [] {
             quiet(6);
             myEscapeChance = 10;
             featMyBack = 5;
             featOppBackOutfield = 20;
             featOppBack = 20;
             featMyBlotsInMyOuter = 2;
             featMyBlotsInOppOuter = 3;
             board[25] = -2;
         },
         12 - 30 + 6},
        {"rearmost checker low: trapped opponents and shots",
         [] {
             quiet(4);
             myEscapeChance = 10;
             myBackBefore = 5;
             featOppBackOutfield = 7;
             featOppTrapped = 2;
             raceLead = -3;
             featCoverRolls = 9;
         },
         10 + 6 - 4 + 9},
    });
}

// ---------------------------------------------------------------------------
// Every candidate of the turn leaves 11 shots or more
// ---------------------------------------------------------------------------

TEST_F(Branch1, QuietEveryPlayLeavesShots) {
    // minShots of 11 or more means even the safest play leaves 11 shots. The cases then show the
    // small rewards, the reset when far behind with a good escape, and the penalties once shots
    // pass the minimum by far.
    runCases({
        {"small rewards", [] { quiet(11); minShots = 11; scoreTerm1 = 300; }, 300 + 5 + 110},
        {"running well behind resets the word",
         [] {
             quiet(11);
             minShots = 11;
             scoreTerm1 = 300;
             myEscapeChance = 61;
             raceLead = -11;
         },
         0},
        {"penalty with many outfield blots",
         [] {
             quiet(25);
             minShots = 18;
             minShotsHitOne = 20;
             featMyAnchors = 1;
             featMyAnchorsBefore = 1;
             featMyBlotsInMyOuter = 1;
             featMyBlotsInOppOuter = 1;
         },
         -1400},
        {"penalty without the outfield rule",
         [] {
             quiet(25);
             minShots = 18;
             minShotsHitOne = 20;
             featMyAnchors = 1;
             featMyAnchorsBefore = 1;
             featMyBlotsInMyOuter = 1;
             featMyBlotsInOppOuter = 1;
             featMyPointsAbovePrimeBefore = 2;
         },
         -1000},
        {"last checker outside home",
         [] { quiet(12); minShots = 11; featMyBack = 20; featMyCheckersOutsideHome = 1; }, 250},
        {"shots before: score by shots",
         [] {
             quiet(12);
             minShots = 11;
             featMyBack = 20;
             featMyCheckersOutsideHome = 1;
             featShotsBefore = 11;
         },
         300 - 14 * 12},
        {"two blots in direct range when every play leaves many shots",
         [] {
             quiet(25);
             minShots = 25;
             featMyBack = 20;
             featBlotsInDirectRangeOutfield = 2;
         },
         5 + 110 - 20 - 3000},
    });
}

TEST_F(Branch1, QuietClosingRules) {
    // The board entries 2, 5, 3 and 5 on points 1, 12, 17 and 19 form the mover's starting layout.
    // The returned setup varies only maxHitsOutsideHome, maxHits and the shot count, so the three
    // cases isolate those words: 99 unless the turn has both a hit outside home and double hits.
    auto startLayout = [](int hitsOutside, int hits, int shots) {
        return [=] {
            quiet(shots);
            board[1] = 2;
            board[12] = 5;
            board[17] = 3;
            board[19] = 5;
            maxHitsOutsideHome = static_cast<word>(hitsOutside);
            maxHits = static_cast<word>(hits);
        };
    };
    runCases({
        {"start layout, no hit outside home", startLayout(0, 1, 5), 99},
        {"start layout, hit outside, safe play, single hits", startLayout(1, 1, 5), 99},
        {"start layout, hit outside, double hits", startLayout(1, 2, 5), 0},
        {"opponent on the bar, structure at the best, few shots",
         [] { quiet(3); workBoard[25] = -1; }, 10},
        {"two opponent anchors deep in the mover's home",
         [] { quiet(5); featOppAnchors = 2; oppBackOutsideBefore = 5; }, 1000},
    });
}

// ---------------------------------------------------------------------------
// Hitting candidate
// ---------------------------------------------------------------------------

TEST_F(Branch1, HittingFewShots) {
    // Each hitting case here leaves few shots and starts from -25 (5 per shot). A home-board blot
    // hit adds 100 (75), but not against two opponent anchors. A run extended by two adds 500 and
    // 500, or 500 and -300 when its top of 19 stays below the turn's best of 20.
    runCases({
        {"5 per shot", [] { hitting(5); }, -25},
        {"home-board blot hit",
         [] { hitting(5); featOppBlotsInOppHomeBefore = 2; featOppBlotsInOppHome = 1; }, 75},
        {"home-board blot hit against two anchors",
         [] {
             hitting(5);
             featOppBlotsInOppHomeBefore = 2;
             featOppBlotsInOppHome = 1;
             featOppAnchors = 2;
         },
         -25},
        {"run extended by two",
         [] {
             hitting(5);
             myPrimeLow = 15;
             myPrimeLength = 5;
             myPrimeLengthBefore = 3;
             myHomeBlotsBefore = 1;
         },
         500 + 500 - 25},
        {"run extended, but below the best top",
         [] {
             hitting(5);
             myPrimeLow = 15;
             myPrimeLength = 5;
             myPrimeLengthBefore = 3;
             myPrimeHigh = 19;
             maxRaisedPrimeHigh = 20;
         },
         500 - 300 - 25},
    });
}

TEST_F(Branch1, HittingPenaltyLadder) {
    // The shot count 15 is 10 above the turn's safest 5. The cases show what removes or swaps the
    // base 500: a hitting term over 2000, two opponent checkers on the bar with easy entry, or the
    // larger 2000 penalties.
    runCases({
        {"base penalty 500 and 5 more", [] { hitting(15); }, -505},
        {"a large hitting term drops the penalty, 5 stay", [] { hitting(15); scoreTerm2 = 2001; }, -5},
        {"two on the bar: 20",
         [] { hitting(15); myEnterChance = 80; workBoard[25] = -2; }, -25},
        {"two on the bar with many checkers outside: 20 + 50",
         [] {
             hitting(15);
             myEnterChance = 80;
             workBoard[25] = -2;
             featMyCheckersOutsideHomeBefore = 9;
         },
         -75},
        {"blots in direct range and nothing gained",
         [] {
             hitting(18);
             featBlotsInDirectRangeOutfield = 2;
             featMyHomePoints = 3;
             myHomeBlotsBefore = 1;
         },
         -2005},
        {"past the run, ahead in the race, hard escape",
         [] {
             hitting(15);
             myBackBefore = 12;
             raceLead = 11;
             myEscapeChance = 11;
             featMyCheckersOutsideHomeBefore = 5;
         },
         -2005},
        {"trapping the opponent with a quiet attack",
         [] {
             hitting(12);
             featOppTrapped = 2;
             featOppTrappedBefore = 1;
             maxMyBack = 0;
             oppPrimeLow = 3;
             oppEscapeChance = 10;
             minShotsHitOne = 12;
             minShotsTrapping = 5;
         },
         -55},
        {"one checker trapped and more home blots",
         [] { hitting(15); featMyTrappedBefore = 1; featMyTrapped = 1; myHomeBlots = 1; }, -505 + 11 - 15},
    });
}

TEST_F(Branch1, HittingEveryPlayLeavesShots) {
    // lastOn24 alone separates the two attack cases. Without the checker on 24, 100 is added to
    // the preset 777 to give 877. With it, the word is replaced outright by -50, so the 777 is
    // lost.
    auto attack = [](bool lastOn24) {
        return [lastOn24] {
            hitting(12);
            minShots = 11;
            scoreTerm1 = 777;
            featMyTrappedBefore = 3;
            featMyTrapped = 3;
            featOppBlotsInMyHome = 1;
            featMyCheckersOutsideHome = 5;
            oppBackOutsideBefore = 13;
            if (lastOn24) workBoard[24] = 1;
        };
    };
    runCases({
        {"attack pays", attack(false), 877},
        {"attack with a blot on 24 replaces the word", attack(true), -50},
        {"structure term scaled by 0.9",
         [] {
             hitting(12);
             minShots = 12;
             minShotsHitTwo = 12;
             featHits = 2;
             featMyCheckersOutsideHomeBefore = 1;
             featOppBlotsInMyHomeBefore = 2;
             featOppBlotsInMyHome = 1;
             scoreTerm5 = -15;
         },
         13},
        {"spare change in the home board",
         [] { hitting(12); minShots = 11; featHomeSpareChange = 2; }, -200},
    });
}

TEST_F(Branch1, HittingWithOpponentInsideTheRun) {
    // The run top of 20 held both before and after. The checkers placed on 21, just above it,
    // decide the case: a positive count means the mover's own checkers (200), a negative count an
    // opponent point (-300).
    auto inside = [](int above) {
        return [above] {
            featHits = 1;
            minShots = 5;
            featShots = 5;
            oppBackBefore = 10;
            myPrimeHighBefore = 20;
            featMyAnchorsBefore = 2;
            myPrimeHigh = 20;
            workBoard[21] = static_cast<word>(above);
        };
    };
    runCases({
        {"own checkers above the run", inside(2), 200},
        {"opponent point above the run", inside(-3), -300},
        {"many shots and outfield points",
         [] {
             featHits = 1;
             minShots = 5;
             featShots = 20;
             minShotsHitOne = 14;
             oppBackBefore = 10;
             myPrimeHighBefore = 20;
             featOutfieldPointsGained = 2;
             myHomeBlots = 1;
         },
         60 - 60 - 50},
    });
}

TEST_F(Branch1, HittingOneOpponentOnTheBar) {
    // workBoard[25] holds the opponent's bar checkers as a negative count. One checker with entry
    // 31 fires the rules, which sum to -20+7-2-4. Entry 60, or two on the bar, leaves scoreTerm1
    // at 0.
    auto bar = [](int onBar, int enter) {
        return [onBar, enter] {
            featHits = 1;
            minShots = 5;
            featShots = 5;
            oppBackBefore = 10;
            myPrimeHighBefore = 20;
            myBackBefore = 8;
            myEnterChance = static_cast<word>(enter);
            featBlotsInDirectRangeOutfield = 1;
            featCoverRolls = 7;
            featMyBlotsInMyOuter = 2;
            featMyBlotsInOppOuter = 1;
            featOppBackOutfield = 14;
            workBoard[25] = static_cast<word>(onBar);
        };
    };
    runCases({
        {"one on the bar, entry hard", bar(-1, 31), -20 + 7 - 2 - 4},
        {"one on the bar, entry and escape fine", bar(-1, 60), 0},
        {"two on the bar", bar(-2, 31), 0},
    });
}

}  // namespace
