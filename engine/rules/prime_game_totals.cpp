// The prime-game rule set, run kept: the totals of the earlier blocks, the
// verdict on a run that ends on 24 (score it as a closed board, veto it, or
// neither), the attack rules above a shorter run, and the closing rules.
#include <cmath>

#include "engine/numbers.h"
#include "engine/rules/prime_game.h"
#include "engine/rules/rules.h"

namespace corvell::prime {

namespace {

// The verdict for a run ending on 24: ruleValue 1 hands the candidate over to
// the closed-board rule set, -1 vetoes that, 0 is neither.
void closedBoardVerdict(PrimeLocals& l) {
    // The verdict rules are not exclusive. Each matching rule overwrites ruleValue, so the last
    // match in source order decides. For example, a 1 set here is replaced by -1 if a later veto
    // also matches.
    if (oppPrimeHigh > maxMyBack + 5 || maxMyBack > 18 || planFlag == 0) l.ruleValue = 1;
    if (maxMyBack < oppPrimeLow && oppPrimeHigh < featMyBack + 6) l.ruleValue = 1;
    if (scoreTerm2 == 0 && oppPrimeLow == 1 && oppPrimeLength < 4) l.ruleValue = 1;
    if (myEnterChance == 31 && oppBackOutsideBefore < myBackBefore + 3) l.ruleValue = 1;
    // The next group of hand-over rules applies only when featOppBack is 25 and the widest hit
    // outside home does not exceed the opponent's newly trapped checkers.
    if (featOppBack == 25 && maxHitsOutsideHome <= featOppTrapped - featOppTrappedBefore) {
        if ((featEffectiveRaceLeadBefore > -4 || featOppTrapped > 1) && featOppBlotsInOppHome < 2) {
            if (oppPrimeHigh < myBackBefore + 3) l.ruleValue = 1;
            if (myEscapeChance > 60) l.ruleValue = 1;
            if (W(25) < -1 && featMyBack > 6) l.ruleValue = 1;
        }
        if (B(24) > 1) l.ruleValue = 1;
        if (myEscapeChance > 40 && oppPrimeLength > 1) {
            if (featOppBlotsInOppHome == 0 && featMyBackPastPrime < 13) l.ruleValue = 1;
            if (myPrimeHighBefore < 23 && oppPrimeLow == 1) l.ruleValue = 1;
        }
    }
    // This group applies when the mover's rearmost checker already lies above a run that reaches
    // past point 5. Any one of its five conditions is enough to hand over.
    if (oppPrimeHigh > 5 && featMyBack > oppPrimeHigh) {
        if (myBackBefore > oppBackOutsideBefore && oppOutsideBefore > 3) l.ruleValue = 1;
        if (myEscapeChance < 28) l.ruleValue = 1;
        if (oppPrimeLength > 2) l.ruleValue = 1;
        if (W(oppBackOutsideBefore) < -3) l.ruleValue = 1;
        if (raceLead > 0) l.ruleValue = 1;
    }
    if (B(7) > 1) l.ruleValue = 1;
    if (oppBackOutsideBefore == oppPrimeHigh) {
        if (oppBackOutsideBefore < 7 && featMyBackPastPrime < 19) {
            // The opponent's home points, recovered from the mover's entry chance.
            l.rulePoint = static_cast<word>(oppBackOutsideBefore -
                                            ROUND(std::sqrt(static_cast<ext>(100 - myEnterChance) / F(2.778f))));
            if (l.rulePoint < 2) l.ruleValue = 1;
        }
        // Both vetoes here come after the rulePoint test, so either one overrides a hand-over set
        // just above.
        if (myEscapeChance < 10 && oppPrimeHigh > featMyBack + 5) l.ruleValue = -1;
        if (oppHomeHitFlag > 0 && featOppTrapped == featOppTrappedBefore) l.ruleValue = -1;
    }
    if (featMyTrapped > 1 && myEscapeChance < 20) {
        if (featMyBackPastPrime > 12 && W(featMyBack + 6) < -1 && (W(featMyBack) > 1 || oppPrimeLength == 5))
            l.ruleValue = -1;
        if (myPrimeLengthBefore == 6) l.ruleValue = -1;
    }
    if (featMyTrapped == featMyTrappedBefore && maxTrappedReleased > 0) {
        if (W(25) < -1 && featMyTrappedBefore > 1 && maxHitsOutsideHome > featOppTrapped - featOppTrappedBefore &&
            myPrimeLength > 4)
            l.ruleValue = -1;
        if (featMyBackPastPrime > 12 && (oppBackBefore == 25 || myPrimeLengthBefore > 4)) {
            // Setting 0 cancels an earlier hand-over or veto. The deeper rules that follow can
            // still turn it into -1.
            if (oppPrimeLength > 3 && myPrimeLengthBefore > 5) l.ruleValue = 0;
            if (myEscapeChance < 25 && W(1) == featMyTrappedBefore) l.ruleValue = 0;
            if (featMyBackPastPrime > 18) {
                if (myHomeBlotsBefore == 0 || featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) {
                    if (oppPrimeLength > 3) l.ruleValue = -1;
                    if (W(featMyBack) == featMyCheckersOutsideHome && myEscapeChance < 20) l.ruleValue = -1;
                    if (W(featMyBack) == featMyCheckersOutsideHome && W(featMyBack + 6) < -1 && featMyTrapped > 1)
                        l.ruleValue = -1;
                }
                if (B(25) < -2) l.ruleValue = -1;
            }
            if (maxHitsOutsideHome > 0 && B(25) == -1) l.ruleValue = -1;
            if (myEscapeChance < 16 && W(25) < -1) l.ruleValue = -1;
        }
    }
    // With a plan and at most one opponent checker trapped, the verdict depends mostly on how many
    // checkers the opponent has left.
    if (featOppTrapped < 2 && planFlag > 0) {
        if (featOppTrapped == 1 && myCheckers - oppCheckers > 5 && minMyBack < oppPrimeLow) l.ruleValue = 0;
        if (oppCheckers < 8 && oppPrimeLow + featOppBlotsInOppHome > 1) l.ruleValue = -1;
        if (oppCheckers < 4 && featOppTrapped < maxHitsOutsideHome + featOppTrappedBefore) l.ruleValue = -1;
        if (maxHits > 1 && oppCheckers < 15) l.ruleValue = -1;
        if (featOppBlotsInOppHome == 0 && oppCheckers == 15 && featAttackersOnOppBlots > 0 && featMyBackPastPrime < 18)
            l.ruleValue = 1;
    }
    if (featOppBack < myPrimeLow) l.ruleValue = -1;
    if (B(19) == 0 && featMyCheckersOutsideHome + W(19) == 3) {
        l.ruleValue = -1;
        // When this veto fires, runEndingOn24 returns at once, so the 3000 penalty stays in
        // candidateScore.
        candidateScore -= 3000;
    }
    // This +1 also applies after a veto.
    if (featMyCheckersOutsideHome == 0) candidateScore += 1;
}

// The hand-over bonus after the closed-board rule set scored the candidate;
// the last level that applies counts.
void handOverBonus(PrimeLocals& l) {
    // ruleValue arrives here as 0. Each matching level replaces the one before, and none applies
    // when no condition holds, leaving the bonus at 0.
    if (oppBackBefore < 6) l.ruleValue = 500;
    if (featMyBack > oppPrimeHigh) l.ruleValue = 2000;
    if (maxMyBack < oppPrimeLow && (featMyTrapped < featMyTrappedBefore || featMyBack == oppPrimeLow - 1))
        l.ruleValue = 4000;
    // Once W(25) < -1 holds, this always overrides the 500, 2000 and 4000 levels with either 9000
    // or 3000.
    if (W(25) < -1) {
        l.ruleValue = (oppPrimeLength < 5 && oppBackOutsideBefore > myBackBefore && oppPrimeHigh < featMyBack + 6 &&
                       maxHitsOutsideHome + planFlag == 0)
                          ? 9000
                          : 3000;
    }
    // Worked example: a candidate reaching the 4000 level scores 3000, plus whatever
    // ScoreClosedBoard added, plus 4000.
    candidateScore += l.ruleValue;
}

// No verdict either way, with a plan: the attack word is recounted from the
// rearmost checker and a position worth attacking is scored as a closed board.
void recountTheAttack(PrimeLocals& l) {
    if (planFlag > 0) {
        // scoreTerm2 was already added to candidateScore by the caller. Recounting it here only
        // affects later readers of scoreTerm2.
        scoreTerm2 = 0;
        l.ruleFlag = featMyBack;
        if (featOppBlotsInMyHomeBefore > 0) l.ruleFlag = 1;
        // A scan starting from point 1 runs only when oppPrimeHigh is below 6.
        if (l.ruleFlag == featMyBack || oppPrimeHigh < 6) {
            // The scan counts the points whose W value is exactly -1. Such a point below
            // featMyBack (possible only when the scan starts at 1) zeroes the count and stops the
            // scan. Worked example: featMyBack 10, with W(12) and W(15) equal to -1, gives
            // scoreTerm2 = 2.
            for (int p = l.ruleFlag; p <= 18; ++p) {
                if (W(p) == -1) {
                    if (p < featMyBack) {
                        scoreTerm2 = 0;
                        break;
                    }
                    scoreTerm2 += 1;
                }
            }
        }
        if (scoreTerm2 > 0 && oppPrimeHigh < myBackBefore + 6) ScoreClosedBoard();
    }
}

// The mover's checkers that a point of the opponent at distance d blocks.
void blockedByOpponentPoints(PrimeLocals& l) {
    // rulePoint and ruleValue double as loop counters here, so any verdict or bonus value they
    // held is lost after this call.
    for (l.rulePoint = 1; l.rulePoint <= 6; ++l.rulePoint) {
        const int d = l.rulePoint;
        // The outer test varies with d only through W(featMyBack + d). When it fails for one
        // distance, that distance adds nothing.
        if (myBackBefore < oppPrimeLow && myBackOutsideBefore < oppBackOutsideBefore && W(featMyBack + d) < -1) {
            for (l.ruleValue = featMyBackPastPrime; l.ruleValue < oppBackOutsideBefore; ++l.ruleValue) {
                const int p = l.ruleValue;
                if (W(p) > 0 && W(p + d) < 0) {
                    // Each pair scores +50, but when W(p + d) < -1 the pair nets −50 instead.
                    candidateScore += 50;
                    if (W(p + d) < -1) candidateScore -= 100;
                }
            }
        }
    }
}

// The run ends on 24.
void runEndingOn24(PrimeLocals& l) {
    closedBoardVerdict(l);
    // A veto skips both scoring and the blocking count.
    if (l.ruleValue == -1) return;
    // A race lead above 30 forces a hand-over even when the verdict is 0.
    if (l.ruleValue == 1 || featEffectiveRaceLeadBefore > 30) {
        candidateScore = 3000;
        ScoreClosedBoard();
        // handOverBonus expects ruleValue to start at 0. Without this reset, the verdict's 1 would
        // be added as the bonus whenever no level applies.
        l.ruleValue = 0;
        handOverBonus(l);
    } else {
        recountTheAttack(l);
    }
    blockedByOpponentPoints(l);
}

// The run ends below 24, with a plan: attacking, and the spare checkers above it.
void attackAboveTheRun() {
    // This bonus requires that no hit outside home was available and that fewer opponent blots
    // remain in the mover's home.
    if (maxHitsOutsideHome == 0 && featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && featOppBlotsOutsideMyHome > 0 &&
        myEscapeChance > 90 && featHomePointsGained > -1 && oppPrimeLength < 6)
        candidateScore += 800;
    if (myEscapeChance > 40 && (oppPrimeHigh > 4 || oppPrimeLow > 1)) {
        if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && featOppTrappedBefore == 1 &&
            oppBackOutsideBefore < 7 && myPrimeHigh >= myPrimeHighBefore) {
            if (W(myPrimeHigh + 1) == 1 && maxRaisedPrimeHigh < 24) candidateScore += 100;
            if (featOppBlotsInOppHome > 1 && W(25) < 0) candidateScore += 1000;
            // Each point the prime's top rises earns 250. For example, a rise from 19 to 21 adds
            // 500.
            candidateScore += 250 * (myPrimeHigh - myPrimeHighBefore);
        }
        if (myPrimeHighBefore == 23 && oppCheckers < 6) candidateScore += 1000;
    }
    if (W(1) == 1 && oppBackOutsideBefore < 7 && myEnterChance > 75) candidateScore += 1000;
    // The distance loop runs only when W at the point above the prime is above -2. Otherwise, a
    // home-blot bonus is given if featShots is below 10.
    if (W(myPrimeHigh + 1) > -2) {
        for (int d = 1; d <= 6; ++d)
            if (W(d) < -1 && W(myPrimeHigh + 1 - d) > 2) candidateScore += 10;
    } else {
        if (featShots < 10) candidateScore += 50 * myHomeBlots;
    }
    if (B(myPrimeHighBefore + 1) == 1 && W(myPrimeHighBefore + 1) == 0 && featBlotsBelowOppBack > 0)
        candidateScore -= 50;
}

// The closing rules of the run-kept branch.
void closingRules() {
    if (featMyBack == myPrimeLow) {
        // These two rules set candidateScore to −100 outright, discarding all earlier scoring. The
        // additions that follow still apply after them.
        if (maxMyBack > featMyBack && myEscapeChance < 30 && featHomeSpareChange > 0) candidateScore = -100;
        if (myBackBefore > oppBackOutsideBefore && featCoverRolls < 7 && B(24) < -1 &&
            featHomePointsGained + myHomeBlots < 1 && myPrimeHighBefore < 23)
            candidateScore = -100;
        if (myBackBefore < oppBackOutsideBefore) candidateScore += 100;
        if (myEnterChance == 0 && featMyBack < 19 && maxMyBack > 18) candidateScore -= 1100;
    }
    if (featShots > 10 && myPrimeHigh == myPrimeHighBefore) {
        if (myPrimeLengthBefore < 6) {
            // This is the largest closing penalty: 5000 when a wider hit outside home was
            // available than the one taken.
            if (maxHitsOutsideHome > featHits && myEnterChance > 31) candidateScore -= 5000;
            if (maxMyBack > oppBackOutsideBefore && featOppTrappedBefore < 3 && myEscapeChance < 20 &&
                oppBackOutsideBefore > 6)
                candidateScore -= 1000;
        }
        if (maxMyBack > oppBackOutsideBefore && myBackOutsideBefore < oppBackOutsideBefore)
            candidateScore -= 100 * featMyBlotsInOppOuter;
    }
    // Worked example: opponent anchors plus the mover's home points making 6 with, say, featShots
    // 12 costs 60.
    if (featOppAnchors + featMyHomePoints == 6 && myBackOutsideBefore < myPrimeLowBefore && myBackBefore < oppPrimeLow)
        candidateScore -= 5 * featShots;
}

}  // namespace

// Entry point for a run kept. The caller must have filled the shared feature and score words
// first, because every rule here reads them and writes candidateScore directly.
void runKeptTotalsAndClosedBoard(PrimeLocals& l) {
    // closedBoardVerdict only assigns ruleValue when a rule matches, so it must start at 0 for
    // "neither" to be the default.
    l.ruleValue = 0;
    // The earlier blocks' totals are added first. A hand-over later replaces candidateScore
    // outright with 3000, so these totals survive only when the candidate is not handed over.
    candidateScore += scoreTerm1 + scoreTerm2 + featHits + scoreTerm4;
    if (myPrimeHigh == 24) {
        runEndingOn24(l);
    } else {
        if (planFlag > 0) attackAboveTheRun();
    }
    // The closing rules run in every branch, including after a vetoed run ending on 24.
    closingRules();
}

}  // namespace corvell::prime
