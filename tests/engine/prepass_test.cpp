// The candidate pre-pass: opening detection, the turn-wide extremes and their
// start values, the best score vector, and a sweep over random positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/engine.h"
#include "engine/prepass.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

using fx::EngineTest;

// What a candidate's analysis says, independent of the turn-wide words.
struct Facts {
    int shots, hits, myBack, off, effectiveLead, myTrapped, oppTrapped, blotsInOppHome;
    int oppBlotsInMyHome, oppBlotsInOppHome, homeGain, primeLength, primeLow, primeHigh;
    int homeBlots, anchors, oppEscape, blotsBelowOppBack;
};

std::vector<Facts> analyseEveryCandidate() {
    std::vector<Facts> all;
    const int last = lastCandidate;
    for (int i = 0; i <= last; ++i) {
        const word index = static_cast<word>(i);
        ApplyCandidate(index);
        AnalyseCandidate();
        all.push_back({featShots, featHits, featMyBack, offThisMove, featEffectiveRaceLead, featMyTrapped,
                       featOppTrapped, featMyBlotsInOppHome, featOppBlotsInMyHome, featOppBlotsInOppHome,
                       featHomePointsGained, myPrimeLength, myPrimeLow, myPrimeHigh, myHomeBlots, featMyAnchors,
                       oppEscapeChance, featBlotsBelowOppBack});
    }
    return all;
}

void runPrePass(const fx::Points& position, std::initializer_list<std::array<int, 4>> plays) {
    fx::SetBoth(position);
    fx::SetCandidates(plays);
    loopIndex = -1;
    AnalysePosition();
    PrepareCandidates();
}

// The extremes the definitions give for the candidates' facts.
void expectExtremesOf(const std::vector<Facts>& all) {
    int fewestShots = 36, leadMax = 0, offMax = 0, backMin = 25, backMax = 0, hitsMax = 0;
    int hitOne = 36, hitTwo = 36, trapping = 36, releasing = 36, allReleased = 36;
    int homeGainMax = -99, primeMax = 0, anchorsMax = 0, escapeMin = 99, belowBackMin = 99, holdingMin = 99;
    int releasedMax = 0;
    for (const Facts& f : all) {
        fewestShots = std::min(fewestShots, f.shots);
        leadMax = std::max(leadMax, f.effectiveLead);
        offMax = std::max(offMax, f.off);
        backMin = std::min(backMin, f.myBack);
        backMax = std::max(backMax, f.myBack);
        if (f.myTrapped < featMyTrappedBefore || f.myBack > oppBackOutsideBefore) {
            releasedMax = std::max(releasedMax, featMyTrappedBefore - f.myTrapped);
            releasing = std::min(releasing, f.shots);
            if (f.myTrapped == 0) allReleased = std::min(allReleased, f.shots);
        } else {
            holdingMin = std::min(holdingMin, f.blotsInOppHome);
        }
        if (f.hits > 0) {
            hitsMax = std::max(hitsMax, f.hits);
            if (f.hits == 1) hitOne = std::min(hitOne, f.shots);
            if (f.hits == 2) hitTwo = std::min(hitTwo, f.shots);
            if (f.oppTrapped > featOppTrappedBefore) trapping = std::min(trapping, f.shots);
        }
        homeGainMax = std::max(homeGainMax, f.homeGain);
        primeMax = std::max(primeMax, f.primeLength);
        anchorsMax = std::max(anchorsMax, f.anchors);
        escapeMin = std::min(escapeMin, f.oppEscape);
        belowBackMin = std::min(belowBackMin, f.blotsBelowOppBack);
    }
    EXPECT_EQ(minShots, fewestShots);
    EXPECT_EQ(maxEffectiveRaceLead, leadMax);
    EXPECT_EQ(maxOffThisMove, offMax);
    EXPECT_EQ(minMyBack, backMin);
    EXPECT_EQ(maxMyBack, backMax);
    EXPECT_EQ(maxTrappedReleased, releasedMax);
    EXPECT_EQ(minShotsReleasing, releasing);
    EXPECT_EQ(minShotsAllReleased, allReleased);
    EXPECT_EQ(minMyBlotsInOppHomeHolding, holdingMin);
    EXPECT_EQ(maxHits, hitsMax);
    EXPECT_EQ(minShotsHitOne, hitOne);
    EXPECT_EQ(minShotsHitTwo, hitTwo);
    EXPECT_EQ(minShotsTrapping, trapping);
    EXPECT_EQ(maxHomePointsGained, homeGainMax);
    EXPECT_EQ(maxPrimeLength, primeMax);
    EXPECT_EQ(maxMyAnchors, anchorsMax);
    EXPECT_EQ(minOppEscapeChance, escapeMin);
    EXPECT_EQ(minBlotsBelowOppBack, belowBackMin);
}

// The opponent in the standard start; the mover's side varies.
const fx::Points kQuietTurn = {{1, 2}, {12, 5}, {17, 3}, {19, 4}, {20, 1},
                               {24, -2}, {13, -5}, {8, -3}, {6, -5}};

TEST_F(EngineTest, StandardStartIsTheOpening) {
    fx::SetBoard(board, fx::kStandardStart);
    fx::SetBoard(workBoard, fx::kStandardStart);
    fx::SetCandidates({{{11, 12, 0, 0}}, {{171, 182, 0, 0}}});
    AnalysePosition();
    PrepareCandidates();
    EXPECT_EQ(evalPath, EvalPathCode::Opening);
}

TEST_F(EngineTest, OnlyTheStandardStartIsTheOpening) {
    // Symmetric, 167 pips a side, but one checker of each side moved: not the
    // first move of a game.
    const fx::Points symmetric = {{1, 2}, {11, 1}, {12, 4}, {17, 2}, {18, 1}, {19, 5},
                                  {24, -2}, {14, -1}, {13, -4}, {8, -2}, {7, -1}, {6, -5}};
    fx::SetBoth(symmetric);
    fx::SetCandidates({{{11, 12, 0, 0}}});
    AnalysePosition();
    EXPECT_EQ(featMyPips, 167);
    EXPECT_EQ(featOppPips, 167);
    PrepareCandidates();
    EXPECT_NE(evalPath, EvalPathCode::Opening);

    // Symmetric with other pip counts.
    runPrePass({{1, 2}, {12, 5}, {17, 3}, {20, 5}, {24, -2}, {13, -5}, {8, -3}, {5, -5}}, {{{11, 12, 0, 0}}});
    EXPECT_NE(evalPath, EvalPathCode::Opening);
}

TEST_F(EngineTest, TurnWithoutHits) {
    runPrePass(kQuietTurn, {{{172, 191, 0, 0}}, {{122, 171, 0, 0}}, {{12, 31, 0, 0}}});
    const std::vector<Facts> all = analyseEveryCandidate();
    expectExtremesOf(all);
    EXPECT_EQ(maxHits, 0);
    EXPECT_EQ(maxHitsOutsideHome, 0);
    EXPECT_EQ(minShotsHitOne, 36);
    EXPECT_EQ(minShotsHitTwo, 36);
    EXPECT_EQ(minShotsTrapping, 36);
    EXPECT_EQ(hitTrapsFlag, 0);
    EXPECT_EQ(maxHomeGainWithHomeHit, 0);
    EXPECT_EQ(oppHomeHitFlag, 0);
    EXPECT_EQ(homeHitKeepsPrimeFlag, 0);
    EXPECT_EQ(maxPrimeLengthHomeHit, 0);
    EXPECT_EQ(minMyBack, 1);
    EXPECT_EQ(maxMyBack, 1);
    EXPECT_EQ(maxOffThisMove, 0);
}

TEST_F(EngineTest, TurnWithHitsInAndOutsideTheHomeBoard) {
    // His blots on 22 (in the mover's home board), 14 and 16.
    const fx::Points position = {{10, 2}, {12, 2}, {17, 3}, {19, 3}, {20, 3}, {21, 2},
                                 {22, -1}, {14, -1}, {16, -1}, {24, -2}, {6, -5}, {5, -3}, {4, -2}};
    runPrePass(position, {
                             {{175, 202, 0, 0}},  // hits on 22 and makes it
                             {{122, 124, 0, 0}},  // hits on 14 and 16
                             {{104, 102, 0, 0}},  // hits on 14
                             {{171, 172, 0, 0}},  // no hit
                             {{122, 142, 0, 0}},  // one checker hits on 14 and 16
                         });
    const std::vector<Facts> all = analyseEveryCandidate();
    expectExtremesOf(all);
    EXPECT_EQ(all[0].hits, 1);
    EXPECT_EQ(all[1].hits, 2);
    EXPECT_EQ(all[4].hits, 2);
    EXPECT_EQ(maxHits, 2);
    EXPECT_EQ(maxHitsOutsideHome, 2);
    // The hit on 22 gains a home point, leaves no home blot and runs 19..22.
    EXPECT_EQ(maxHomeGainWithHomeHit, 1);
    EXPECT_EQ(homeHitKeepsPrimeFlag, 1);
    EXPECT_EQ(maxPrimeLengthHomeHit, 4);
    // A hit outside raises the checkers trapped behind the run, the mover's own
    // trapped checkers stay.
    EXPECT_EQ(hitTrapsFlag, 1);
    EXPECT_EQ(oppHomeHitFlag, 0);  // no blot of his in his home board
    EXPECT_EQ(minShotsHitOne, std::min(all[0].shots, all[2].shots));
    EXPECT_EQ(minShotsHitTwo, std::min(all[1].shots, all[4].shots));
}

TEST_F(EngineTest, TurnBearingOff) {
    const fx::Points position = {{19, 3}, {20, 3}, {21, 3}, {22, 2}, {23, 2}, {24, 2}, {3, -2}, {2, -13}};
    runPrePass(position, {
                             {{246, 236, 0, 0}},      // two off
                             {{196, 236, 0, 0}},      // two off
                             {{191, 201, 0, 0}},      // none off
                             {{196, 191, 0, 0}},      // one off
                             {{196, 196, 196, 201}},  // 19 cleared
                         });
    const std::vector<Facts> all = analyseEveryCandidate();
    expectExtremesOf(all);
    EXPECT_EQ(maxOffThisMove, 3);
    EXPECT_EQ(minMyBack, 19);
    EXPECT_EQ(maxMyBack, 20);
    EXPECT_EQ(minShots, 0);
}

TEST_F(EngineTest, TurnWideStartValues) {
    for (int c = 50; c <= 100; ++c) workArray[c] = 5;
    maxPointValueGain = 500;
    runPrePass(kQuietTurn, {{{172, 191, 0, 0}}});
    EXPECT_EQ(workArray[60], 0);
    for (int c = 64; c <= 100; ++c) EXPECT_EQ(workArray[c], 0) << c;
    // One candidate that neither releases nor hits.
    EXPECT_EQ(maxTrappedReleased, 0);
    EXPECT_EQ(minShotsReleasing, 36);
    EXPECT_EQ(minShotsAllReleased, 36);
    EXPECT_EQ(minShotsBelowOppFivePrime, 36);
    EXPECT_NE(minMyBlotsInOppHomeHolding, 99);
    EXPECT_GT(maxPointValueGain, -999);
    EXPECT_EQ(maxBlitzBuilders, 0);
    EXPECT_GE(bestTerm1, -30000);
    EXPECT_GE(maxScoreTerm5, -30000);
}

TEST_F(EngineTest, FollowUpCountOnlyForTheSafestCandidates) {
    // The mover's last checker on 17, his checker on 23: 17-23 hits and leaves a
    // blot (shots), 17-20 and 17-21 leave the blot below him as well.
    const fx::Points position = {{17, 1}, {24, 14}, {23, -1}, {2, -14}};
    runPrePass(position, {{{176, 0, 0, 0}}, {{173, 0, 0, 0}}, {{174, 0, 0, 0}}});
    const std::vector<Facts> all = analyseEveryCandidate();
    evalPath = EvalPathCode::None;  // as during the pass, before any evaluation
    int best = 0;
    for (int i = 0; i <= lastCandidate; ++i) {
        if (all[i].shots != minShots) continue;
        const word index = static_cast<word>(i);
        ApplyCandidate(index);
        AnalyseCandidate();
        CountFollowUpRolls();
        best = std::max<int>(best, featFollowUpRolls);
    }
    EXPECT_EQ(maxFollowUpRollsSafest, best);
}

TEST(BestScoreVector, KeepsTheLexicographicMaximum) {
    struct Vector {
        int t[5];
    };
    auto feed = [](const Vector& v) {
        scoreTerm1 = v.t[0];
        scoreTerm2 = v.t[1];
        scoreTerm3 = v.t[2];
        scoreTerm4 = v.t[3];
        scoreTerm5 = v.t[4];
        KeepBestScoreVector();
    };
    auto best = []() {
        return Vector{{bestTerm1, bestTerm2, bestTerm3, bestTerm4, bestTerm5}};
    };

    bestTerm1 = -30000;
    feed({{10, 5, 7, 1, 3}});
    // Raising the first word resets the others, which the same candidate raises.
    EXPECT_EQ(best().t[0], 10);
    EXPECT_EQ(best().t[1], 5);
    EXPECT_EQ(best().t[2], 7);
    EXPECT_EQ(best().t[3], 1);
    EXPECT_EQ(best().t[4], 3);

    feed({{10, 5, 6, 9, 9}});  // lower third word: nothing changes
    EXPECT_EQ(best().t[2], 7);
    EXPECT_EQ(best().t[3], 1);
    feed({{10, 5, 7, 1, 8}});  // equal to word 4, higher fifth
    EXPECT_EQ(best().t[4], 8);
    feed({{10, 6, -5, -5, -5}});  // higher second word
    EXPECT_EQ(best().t[1], 6);
    EXPECT_EQ(best().t[2], -5);
    EXPECT_EQ(best().t[3], -5);
    EXPECT_EQ(best().t[4], -5);
    feed({{9, 100, 100, 100, 100}});  // lower first word
    EXPECT_EQ(best().t[0], 10);
    EXPECT_EQ(best().t[1], 6);
}

TEST(BestScoreVector, LaterWordsKeepTheirValuesUntilTheFirstIsRaised) {
    bestTerm1 = -30000;
    bestTerm2 = 500;
    bestTerm3 = 1;
    bestTerm4 = 1;
    bestTerm5 = 1;
    scoreTerm1 = -30000;
    scoreTerm2 = 100;
    scoreTerm3 = 9;
    scoreTerm4 = 9;
    scoreTerm5 = 9;
    KeepBestScoreVector();
    EXPECT_EQ(bestTerm1, -30000);
    EXPECT_EQ(bestTerm2, 500);
    EXPECT_EQ(bestTerm3, 1);
}

// Random positions and rolls through the whole analysis: no read leaves the
// board (a debug-build assertion), the reserved cells stay 0, the counts stay
// within 0..36.
TEST(AnalysisSweep, RandomPositionsAndRolls) {
    std::mt19937 rng(20240611);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 400; ++round) {
        fx::ResetEngine();
        fx::RandomPosition(rng, board);
        sideToMove = static_cast<word>(pick(0, 1));
        const int a = pick(1, 6);
        const int b = pick(1, 6);
        die1 = static_cast<word>(std::min(a, b));
        die2 = static_cast<word>(std::max(a, b));
        GenerateMoves();
        loopIndex = -1;
        AnalysePosition();
        PrepareCandidates();
        evalPath = static_cast<word>(pick(0, 3) == 0 ? 60 : 1);
        ASSERT_GE(oppBearOffRolls, 0);
        ASSERT_LE(oppBearOffRolls, 36);

        const int last = lastCandidate;
        for (int i = 0; i <= last; ++i) {
            const word index = static_cast<word>(i);
            ApplyCandidate(index);
            AnalyseCandidate();
            ASSERT_EQ(workArray[29], 0);
            ASSERT_EQ(workArray[45], 0);
            ASSERT_GE(featShots, 0);
            ASSERT_LE(featShots, 36);
            if (i > 8) continue;  // the look-ahead of the first candidates is enough
            CountFollowUpRolls();
            ASSERT_GE(featFollowUpRolls, 0);
            ASSERT_LE(featFollowUpRolls, 36);
        }
        // Every point as a blot, and the look-ahead under every doublet rule.
        for (int p = 0; p <= 24; ++p) {
            hitRollCount = 0;
            const word P = static_cast<word>(p);
            CountHittingRolls(P);
            ASSERT_LE(hitRollCount, 36);
        }
        const word keep = lastCandidate;
        lastCandidate = 10;
        CountFollowUpRolls();
        lastCandidate = keep;

        // A position analysis outside the search, and one with the bar entry.
        moveStep1[0] = static_cast<word>(pick(0, 6));
        AnalysePosition();
    }
}

}  // namespace
}  // namespace corvell
