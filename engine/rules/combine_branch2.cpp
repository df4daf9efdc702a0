// Branch 2 of the middle-game combiner: no candidate of the turn hits. The hitting
// term is replaced by a bonus for building the outfield points 13 to 18, the
// candidate score starts from the sum of the terms and is adjusted by race rules,
// then by the rules for turns with a safe play or for turns where every play leaves
// shots, and last by the bar rules.
#include "engine/numbers.h"
#include "engine/rules/combine.h"
#include "engine/words.h"

namespace corvell::combine {

namespace {

// Where the rules of the safe-play block hand the candidate on.
enum class AfterSafePlayRules { EveryPlayLeavesShots, BarRules };

// Outfield bonus in scoreTerm2 for the mover's checkers on points 13 to 18.
void outfieldBonus() {
    word outfieldGain = 0;
    word bonusDivisor = 0;
    // When any part of this guard fails, the function returns with scoreTerm2 still 0 as set by
    // entryAndRaceRules, so no outfield bonus and no division happen.
    if (!(myPrimeLength >= myPrimeLengthBefore && maxPointValueGain == 0 && featCoverRolls > 0 && oppBackBefore > 18 &&
          oppBackBefore < 25 && myBackBefore < 7 && featBlotsBelowOppBackInHome + featBlotsBelowOppBack < 2 &&
          featOppBackOutfield > 12 && W(12) > 1 && (minShots > 10 || featShots < 11)))
        return;
    // The loop covers the six points 13 to 18 inclusive.
    for (int p = 13; p <= 18; ++p) {
        if (B(p) > 0) outfieldGain -= B(p);
        if (W(p) > 0 && featMyBlotsInOppHomeBefore + maxMyAnchors < 3) outfieldGain += W(p);
        // Each qualifying point below myPrimeLow adds a flat 30. For example, if points 13 and 14
        // both qualify, scoreTerm2 gains 60.
        if (W(p) > 1 && featMyBlotsInOppHomeBefore + maxMyAnchors < 3 && p < myPrimeLow) scoreTerm2 += 30;
    }
    if (outfieldGain > 0 && W(12) > 2 && featMyHomePointsBefore < 3) scoreTerm2 += 2 * featCoverRolls;
    if (outfieldGain > 0 && W(12) > 2 && featMyHomePointsBefore < 3 && featOppTrapped < 2)
        scoreTerm2 += 6 * featCoverRolls;
    bonusDivisor = 1;
    if (featShots > minShotsReleasing) bonusDivisor = 2;
    if (myHomeBlots > 1) bonusDivisor = 5;
    if (myEscapeChance < 34 && (featShots > 10 || myEscapeChance < 30)) bonusDivisor = 5;
    // scoreTerm2 goes through int and ext before the division, and the quotient is passed through
    // ROUND_SCORE. For example, scoreTerm2 = 90 with divisor 2 gives 45 before ROUND_SCORE.
    scoreTerm2 = ROUND_SCORE(static_cast<ext>(static_cast<int>(scoreTerm2)) / bonusDivisor);
}

// Behind in the race while the opponent's rearmost checker is below point 19.
void behindInRace() {
    word escapeBonus = 0;
    const int lastPoint = oppBackBefore;
    // The loop runs from myBackBefore to oppBackBefore inclusive. If myBackBefore is above
    // oppBackBefore, no point is visited.
    for (int p = myBackBefore; p <= lastPoint; ++p) {
        if (W(p) <= 1 || featHomePointsGained <= -1) continue;
        // Points 7 or more below oppBackBefore get only this small bonus and then skip the rest of
        // the body. For example, with oppBackBefore = 20 and p = 10, the bonus is 4 + 10 = 14,
        // given only when featShots < 11.
        if (p <= oppBackBefore - 7 && featShots < 11) candidateScore += 4 + p;
        if (p <= oppBackBefore - 7) continue;
        // The remaining points must pass both parenthesised groups, or they are skipped.
        if (!((featMyCheckersOutsideHome - featMyTrapped > 2 || oppBackBefore - myBackOutsideBefore > 2 ||
               myBackOutsideBefore < 13) &&
              (W(oppBackBefore) < -1 || B(p) > 1)))
            continue;
        const bool lastOutsideBelowOppBack = myBackOutsideBefore == oppBackBefore - 1 ||
                                             (featMyTrappedBefore < 3 && featMyPointsAbovePrimeBefore > 1);
        if (lastOutsideBelowOppBack) candidateScore -= (180 + p);
        if (lastOutsideBelowOppBack && oppOutsideBefore > 6) candidateScore -= 50;
        if (myBackBefore < 12 && featHomeSpareChange == 0 && featBlotsInDirectRangeOutfield < 2)
            candidateScore += 200 + p;
        if (myBackBefore < 12 && featHomeSpareChange == 0 && p > 12 && oppOutsideBefore > 4) candidateScore -= 100;
    }
    // This is a single adjustment made after the loop, not one per point.
    if (featMyPointsAbovePrimeBefore > featMyPointsAbovePrime && myBackOutsideBefore > 8 && featMyPointsAbovePrime > 0 &&
        featMyBlotsInOppHome <= featMyBlotsInOppHomeBefore && (B(oppBackBefore) == -1 || oppBackBefore == 13))
        candidateScore += 100;
    escapeBonus = 0;
    // When the mover's escape chance leads by 40 or less, the function returns here. This skips
    // the point-six bonus and the rule for more than 18 shots as well.
    if (myEscapeChance - oppEscapeChance <= 40) return;
    if (featHomeSpareChange != 0) goto pointSixBelowOppBack;
    {
        const int escapeEnd = oppBackBefore;
        // Each point from featMyBack to oppBackBefore with W(p) > 0 adds 200 per point of distance
        // to oppBackBefore. For example, with oppBackBefore = 20 and W(15) > 0, it adds 1000,
        // while p = oppBackBefore itself adds nothing.
        for (int p = featMyBack; p <= escapeEnd; ++p) {
            if (W(p) > 0) escapeBonus += 200 * (oppBackBefore - p);
        }
    }
    candidateScore += escapeBonus;
    // Above an escape chance of 60, escapeBonus counts twice, plus 1000 for each unit of
    // myPrimeLength.
    if (myEscapeChance > 60) candidateScore += escapeBonus + 1000 * myPrimeLength;
pointSixBelowOppBack:
    if (W(oppBackBefore - 6) > 1) candidateScore += 1000;
    // This takes back half of escapeBonus and 2000 per blot in direct range. For example,
    // escapeBonus 1000 with 2 such blots lowers the score by 500 + 4000 before ROUND_SCORE.
    if (featShots > 18)
        candidateScore = ROUND_SCORE(static_cast<ext>(static_cast<int>(candidateScore)) -
                                     static_cast<ext>(escapeBonus) / 2 - 2000 * featBlotsInDirectRangeOutfield);
}

// Not behind, or the opponent's rearmost checker on point 19 or above.
void notBehindInRace() {
    // Nothing in this function applies unless featMyBack is above oppPrimeHigh.
    if (featMyBack <= oppPrimeHigh) return;
    if (maxPointValueGain < 0 && myBackBefore < 7) candidateScore += 500 + 10 * (featMyBack - myBackBefore);
    // The raceLead > 0 test makes this flag stricter than the raceLead >= -10 that can lead here.
    const bool safeRunningPlay =
        oppBackBefore < 19 && featShots == 0 && featMyBack > 11 && raceLead > 0 && myPrimeHighBefore < 24;
    // The candidate's own scoreTerm5 is swapped for maxScoreTerm5. For example, score 1000,
    // scoreTerm5 200, maxScoreTerm5 500, featHomePointsGained 1 and 4 checkers outside give 1000 -
    // 200 + 500 + 10 + 12 = 1322, then half of oppEscapeChance is subtracted.
    if (safeRunningPlay)
        candidateScore = ROUND_SCORE(static_cast<ext>(static_cast<int>(candidateScore) - scoreTerm5 + maxScoreTerm5 +
                                                      10 * featHomePointsGained + 3 * featMyCheckersOutsideHome) -
                                     static_cast<ext>(oppEscapeChance) / 2);
    if (safeRunningPlay && myHomeBlots - myHomeBlotsBefore < 2) candidateScore += 5 * myHomeBlots;
}

// Entry: the outfield bonus, the first candidate score and the race rules.
void entryAndRaceRules() {
    // evalPath records that the candidate was scored by branch 2.
    evalPath = 2;
    // scoreTerm2 is reset here because outfieldBonus only adds to it, divides it, or returns
    // early.
    scoreTerm2 = 0;
    outfieldBonus();
    // The starting sum leaves out scoreTerm4.
    candidateScore = scoreTerm1 + scoreTerm2 + scoreTerm3 + scoreTerm5 + scoreTerm6;
    if (featOutfieldPointsGained < 0) candidateScore -= 1;
    // behindInRace runs only when raceLead < -10 and oppBackBefore < 19. Every other case goes to
    // notBehindInRace.
    if (raceLead >= -10 || oppBackBefore >= 19) {
        notBehindInRace();
        return;
    }
    behindInRace();
}

// Some candidate of the turn leaves at most 10 shots.
AfterSafePlayRules safePlayRules() {
    word penalty = 0;
    // Returning here sends the candidate to everyPlayLeavesShots. branch2 still runs barRules
    // afterwards.
    if (minShots >= 11) return AfterSafePlayRules::EveryPlayLeavesShots;
    if (featShots <= 10) goto atMostTenShots;

    // This candidate leaves more than 10 shots.
    if (featShots == minShotsReleasing && featOppBack < myPrimeLow && featMyTrapped < featMyTrappedBefore &&
        featOppBlotsInOppHome > 0 && featPointValueGain == maxPointValueGain && featMyAnchors > 0 &&
        featMyAnchors >= featMyAnchorsBefore && myEscapeChance > oppEscapeChance + 10 && featMyBlotsInOppOuter < 2 &&
        (oppEnterChance < 56 || myEnterChance > 56 || myPrimeLength > 4 || featShots > 18)) {
        // The lowest opponent blot (there is one in his home board).
        int p = 1;
        while (p < 25 && W(p) != -1) ++p;
        penalty = p;
        if (featMyBack > p) penalty = 99;
    }
    if (penalty == 99) {
        candidateScore += 500;
        goto closingRules;
    }
    // The order of these three tests decides the section. The race-and-run test wins over the two
    // tests on myBackBefore.
    if (raceLead <= -10 && featOppBack <= myPrimeHigh) goto behindOppInsideRun;
    if (myBackBefore <= oppPrimeHigh) goto notPastOppRun;
    if (myEscapeChance >= 20 && myEnterChance != 31) goto fairEscape;

    // Past the opponent's run with a poor escape or entry chance.
    {
        const bool raceOrPrimeSafe = raceLead > 7 || minShotsLongestPrime < 11;
        if (raceOrPrimeSafe) candidateScore -= 500;
        if (raceOrPrimeSafe && myPrimeLowBefore < 18) candidateScore -= 300;
        const bool oppTrappedShortRun =
            featOppTrappedBefore > 0 && (myPrimeLength < 5 || featOppTrappedBefore == 2);
        // For example, oppOutsideBefore 5 with featOppTrappedBefore 2 gives 50 * 3 - 800 = -650.
        if (oppTrappedShortRun) candidateScore += 50 * (oppOutsideBefore - featOppTrappedBefore) - 800;
        if (oppTrappedShortRun && myBackBefore > 11 && myEscapeChance < 20) candidateScore -= 500;
        if (featMyCheckersOutsideHomeBefore < 3 && oppOutsideBefore - featOppTrapped < 3) candidateScore -= 3000;
    }
    goto pastRunCommon;

fairEscape:
    // Past the opponent's run with a fair escape and entry chance.
    if (featOppBack <= myPrimeHigh) goto oppInsideMyRun;
    if (!(featOppBlotsInOppHomeBefore < 2 || myEscapeChance < 20 || featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1))
        goto subtractPenalty;
    penalty = 20;
    if (featOppBlotsInOppHome > 1 && myEscapeChance > 30 && W(7) > 1) penalty = -30;
    if (scoreTerm5 < 500 && myEnterChance < 75) penalty = 100;
    if (myBackBefore > 7 && featMyBlotsInMyOuterBefore > 0) penalty = 300;
    if (myBackBefore > 11) penalty = 200;
    if (myBackBefore > 11 && myEscapeChance > 41) penalty = 5;
    if (myBackBefore > 11 && oppBackOutsideBefore - myBackBefore > 3) penalty = 20;
    if (B(myBackBefore) == 1 && scoreTerm5 < 500) penalty = 1000;
    if (myEscapeChance < 30 && raceLead > 0 && featMyBack > 11) penalty = 1000;
    if (myEscapeChance < 30 && raceLead > 0 && myEscapeChance - oppEscapeChance < 14 && featOppBack < 25 &&
        (myBackBefore > 7 || myEnterChance < 75))
        penalty = 2000;
    if (featShots > 20) penalty = 1500;
    if ((featMyBlotsInOppOuter > 1 || featMyBlotsInMyOuter > 1) && oppPrimeLength + myEnterChance < 98) penalty = 2000;
    if (minShotsLongestPrime > 10 && featOppTrapped > 1 && minShotsBestHomeGain > 10 && featShots < 24) penalty = 100;
    if (minShotsLongestPrime > 10 && featOppTrapped > 1 && myPrimeLengthBefore > 4) penalty = 10;
    if (myPrimeLowBefore > 19) penalty = 10;
    if (featOppAnchors > 1) penalty = 0;
subtractPenalty:
    candidateScore -= penalty;
    // This gives back the subtracted penalty plus 100, for a net gain of 100.
    if (featOppAnchors > 0 && W(18) < -1 && featMyBack == 12 && featShots < 18 && myEnterChance > 75 &&
        myEscapeChance > 40)
        candidateScore += penalty + 100;
    goto pastRunCommon;
// This section falls through into pastRunCommon.
oppInsideMyRun:
    if (featBlotsInDirectRangeOutfield > 1 && myEscapeChance < 60) candidateScore -= 2500;
    if (myBackBefore > 11) candidateScore -= 500;

pastRunCommon:
    // Both cases of the passed run.
    if (featShots > 24 && myBackBefore > 9) candidateScore -= 500;
    {
        const bool fewShotsPoorChances = minShots < 4 && (myEnterChance < 75 || myEscapeChance < 30);
        if (fewShotsPoorChances) candidateScore -= 60;
        if (fewShotsPoorChances && maxMyBack < 12) candidateScore -= 40;
    }
    if (B(25) > -2 && featBlotsBelowOppBack > 0 && featShotsBefore > 0 && featOppBlotsInOppHome < 2)
        candidateScore -= 50;
    // Both passed-run paths continue with the entry rules, then manyShotsCommon and
    // homeAndRunRules.
    goto entryRules;

notPastOppRun:
    // The rearmost checker has not passed the opponent's run.
    if (oppBackBefore >= myPrimeLow) goto fewCheckersOutside;
    if (featMyTrappedBefore >= 4 || featOppBlotsInOppHome >= 2 || raceLead <= -10) goto weakStructure;
    // The product test is met, for example, when both featMyPointsAbovePrimeBefore and
    // featMyAnchorsBefore are 1.
    if (featMyPointsAbovePrimeBefore * featMyAnchorsBefore == 1 && featMyCheckersOutsideHomeBefore < 6 &&
        myEscapeChance > 36 && featMyPointsAbovePrime + featMyBlotsInOppOuter < 2) {
        candidateScore += 500;
        goto weakStructure;
    }
    // When the trapped count changed and the shots stay within 6 of minShotsReleasing, the
    // home-gain and prime penalties are skipped.
    if (featMyTrapped != featMyTrappedBefore && featShots <= minShotsReleasing + 6) goto trappedKept;
    {
        const bool homeGainPossible = minShotsBestHomeGain < 11 || maxHomePointsGained > 0;
        if (homeGainPossible) candidateScore -= 200;
        if (homeGainPossible && featShots > 18) candidateScore -= 800;
    }
    // This removes 0.9 of scoreTerm5 before ROUND_SCORE. For example, scoreTerm5 = 1000 lowers the
    // score by 900.
    if (scoreTerm5 > 0 && minShotsLongestPrime > 18)
        candidateScore =
            ROUND_SCORE(static_cast<ext>(static_cast<int>(candidateScore)) - F(0.9f) * static_cast<int>(scoreTerm5));
    if (featMyCheckersOutsideHome - featMyTrapped == 1) candidateScore -= 300;
trappedKept:
    // For example, oppEscapeChanceBefore 30 gives 600 - 2000 = -1400. The penalty shrinks as the
    // opponent's escape chance grows.
    if (featMyTrapped == featMyTrappedBefore && myPrimeHighBefore < 24 && maxMyBack < 13 && B(12) < 3)
        candidateScore += 20 * oppEscapeChanceBefore - 2000;
    if (featMyTrapped == featMyTrappedBefore && myPrimeHighBefore < 24 && maxMyBack < 13 && B(12) > 3 &&
        featMyTrappedBefore > 1 && oppPrimeLength == 1 && die2 > die1)
        candidateScore += 60 * featHomePointsGained + 400 - 20 * W(1);
    if (featShots > 20 && oppBlockersAheadBefore == 0) candidateScore -= 2000;
    goto weakStructure;
// This is reached when oppBackBefore is at or above myPrimeLow.
fewCheckersOutside:
    if (featMyCheckersOutsideHomeBefore < 3 && maxMyBack < oppPrimeLow && myCheckers < 15) candidateScore -= 2000;
    if (featMyCheckersOutsideHomeBefore < 3 && featMyTrapped == featMyTrappedBefore) candidateScore -= 1000;
    if (!(featShots < 20 && featBlotsBelowOppBack == 1 && myPrimeLow < 20 &&
          (featPointValueGain == maxPointValueGain || maxHomePointsGained == 0)))
        goto weakStructure;
    if (W(25) == -1 && B(12) < featMyCheckersOutsideHomeBefore - 1 && myHomeBlotsBefore > 0 &&
        featMyTrappedBefore == 1 && myPrimeLength < myPrimeLengthBefore + 2)
        candidateScore -= 400;
    if (W(25) == -1 && B(12) < featMyCheckersOutsideHomeBefore - 1 && myHomeBlotsBefore == 0 &&
        minShotsLongestPrime < 11)
        candidateScore -= 500;
    if (!(myEscapeChance > 22 && minShotsReleasing > 10 && oppBackBefore < 24 &&
          featOppBlotsInMyOuter + B(0) == 0 && featOppTrappedBefore == 2 && featOppAnchors == 1))
        goto weakStructure;
    if (!(W(13) < -2 && featMyTrappedBefore > 1 && (W(oppPrimeLow - 1) > 0 || W(oppPrimeLow - 2) > 0) &&
          (B(oppPrimeLow - 1) != 2 || myBackBefore < oppPrimeLow - 1)))
        goto oppHoldsAboveMyRun;
    // For example, maxPointValueGain 10 with one checker fewer outside home gives 2500 - 550 - 100
    // = 1850.
    if (W(12) > 1 && featPointValueGain > -1 && (B(myPrimeHighBefore + 1) < -1 || featMyAnchors > 0) &&
        (featMyBlotsInMyOuterBefore > 0 || B(1) < 2))
        candidateScore += 2500 - 55 * maxPointValueGain -
                          100 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
    if ((W(12) <= 1 || featPointValueGain <= -1) && B(12) == 1 && B(featMyBackPastPrime) < 2) candidateScore += 500;
oppHoldsAboveMyRun:
    if (B(myPrimeHighBefore + 1) < -1 && B(0) + featMyBlotsInMyOuterBefore == 0 && myEnterChance < 97)
        candidateScore += 50;
weakStructure:
    // Many jumps arrive here. When this guard fails, the weak-structure rules are skipped and flow
    // goes straight to the entry rules.
    if (!(scoreTerm5 < 200 && W(25) == 0 && myEscapeChance < 51)) goto entryRules;
    if (scoreTerm6 < 200 && B(7) < 2 && featOppAnchors + featMyHomePoints < 6 && myEnterChance < 97 &&
        (B(12) < 4 || B(1) < 2) && (featShotsBefore < 11 || B(12) < 2))
        candidateScore -= 100;
    if (scoreTerm6 < 200 && featMyTrappedBefore == 1 && oppBackBefore == 24 && myBackOutsideBefore < myPrimeLowBefore)
        candidateScore -= 100;
    if (featMyTrapped == featMyTrappedBefore) candidateScore -= 20;
    if (featShots > minShotsReleasing + 20) candidateScore -= 1000;

entryRules:
    // Entry chance, escape chance and the opponent's bar.
    if (myEnterChance == 31 && W(24) > 1) candidateScore -= 100;
    if (myEnterChance < 75 && maxTrappedReleased + featMyTrappedBefore == 1 && B(12) > 2) candidateScore -= 1200;
    if (myEnterChance < 75 && W(25) == 0 && myEscapeChance > 40) candidateScore -= 100;
    if (W(25) == 0 && featMyTrappedBefore == 1 && featMyTrapped == 1 && myEscapeChance < 30 && B(12) < 3)
        candidateScore -= 500;
    if (W(25) != 0 && featOutfieldPointsGained > -1 && myHomeBlots < myHomeBlotsBefore) candidateScore += 200;
    // The passed-run and not-passed-run paths also go through manyShotsCommon and homeAndRunRules.
    goto manyShotsCommon;

behindOppInsideRun:
    // Behind in the race while the opponent's rearmost checker is inside the mover's run.
    if (oppBackBefore == 13 && B(13) == -2 && myEnterChance > 56 && featMyPointsAbovePrimeBefore == 0)
        candidateScore += 50;
    {
        const bool midpointBroken =
            W(12) < 2 && B(12) > 1 && oppBackBefore > 13 && featMyAnchors < 2 &&
            (myBackBefore > 11 || (featMyTrappedBefore == featMyTrapped && minShotsReleasing < featShots));
        if (midpointBroken) candidateScore -= 1000;
        if (midpointBroken && oppBackBefore < myBackBefore + 7) candidateScore -= 1000;
    }
    // This adds 50 for each unit of featOutfieldPointsGainedAhead.
    candidateScore += 50 * featOutfieldPointsGainedAhead;
    // If the trapped count drops by 1, this adds 0. If it is unchanged, it costs 1, and each extra
    // trapped checker costs one more.
    candidateScore += featMyTrappedBefore - featMyTrapped - 1;

manyShotsCommon:
    // Every candidate with more than 10 shots that did not gain the blot bonus.
    candidateScore -= 10;
    if (!(featShots > 19 && featMyAnchors < 2 && featBlotsInDirectRangeOutfield > 0 &&
          (myEscapeChance < 50 || myEnterChance == 31)))
        goto homeAndRunRules;
    if (raceLead <= -10 && featOppBack <= myPrimeHigh) goto behindDirectBlots;
    if (!(featMyBack < oppPrimeLow && (myEnterChance < 89 || oppBackBefore > myPrimeHighBefore))) goto directBlots;
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1 && myBackOutsideBefore < 13 &&
        (myEscapeChance < 42 || (featOppBlotsInOppHome == 0 && myEnterChance < 97)))
        candidateScore -= 100;
    if (featMyTrappedBefore == 1) candidateScore -= 200;
    if (featMyPointsAbovePrimeBefore > featMyPointsAbovePrime) candidateScore -= 1000;
directBlots:
    // This costs 50 per blot in direct range, applied only from two blots up.
    if (featBlotsInDirectRangeOutfield > 1) candidateScore -= 50 * featBlotsInDirectRangeOutfield;
    goto homeAndRunRules;
behindDirectBlots:
    // The 1400 penalty is avoided only when at most one blot is in direct range and
    // minShotsLongestPrime is at least 11.
    if (featBlotsInDirectRangeOutfield <= 1 && minShotsLongestPrime >= 11) goto homeAndRunRules;
    candidateScore -= 1400;
    if (!(featMyTrapped < featMyTrappedBefore && featMyBack == myBackBefore &&
          (featMyBlotsInOppHome > 0 || myBackOutsideBefore == myPrimeLowBefore)))
        goto homeAndRunRules;
    if (featMyBlotsInOppHomeBefore == featMyTrappedBefore && featOppBlotsInMyOuter > 0 && oppEscapeChance < 30)
        candidateScore += 2000;
    if (!(featMyAnchors > 0 || (W(1) > 0 && B(7) > 1))) goto homeAndRunRules;
    if (featBlotsInDirectRangeOutfield == 1) candidateScore += 2000;
    if (featShots - minShotsReleasing > 22) candidateScore -= 500;
    if (featMyHomePoints * myPrimeLength < 3) candidateScore -= 500;
homeAndRunRules:
    if (myPrimeLowBefore < 20 && featPointValueGain > 0 && featOppTrapped == 0 && featMyHomePoints < 6 &&
        myEscapeChance < 33 && minShotsAllReleased < 11)
        candidateScore -= scoreTerm5;
    if (myPrimeLowBefore < 20 && B(24) > 1 && featMyBackPastPrime == myPrimeLow) candidateScore -= 1800;
    if (myEnterChance < 56 && featOppTrappedBefore == 0 && featMyTrappedBefore == featMyTrapped &&
        featMyTrappedBefore != 2 && (oppBackBefore > 13 || B(myBackBefore) > 1))
        candidateScore -= 2000;
    if (myEnterChance < 56 && featMyBack < oppPrimeLow) candidateScore += 100 - 8 * featShots;
    // This costs 2000 when the candidate loses home points while some play of the turn gains more.
    if (featHomePointsGained < 0 && maxHomePointsGained > featHomePointsGained) candidateScore -= 2000;
    goto closingRules;

atMostTenShots:
    // This candidate leaves at most 10 shots.
    if (W(25) <= -2) goto closingRules;
    // A candidate with no shots at all takes the noShot rules instead of the blot rules.
    if (featShots == 0) goto noShot;
    if (featMyBlotsInMyOuter + featMyBlotsInOppOuter == 1 && featOppTrappedBefore - 2 * featOppAnchors < 2 &&
        featShots < 5 && scoreTerm5 == maxScoreTerm5)
        candidateScore += 10;
    if (featMyBlotsInMyOuter + featMyBlotsInOppOuter == 1 && featOppTrappedBefore - 2 * featOppAnchors < 2 &&
        oppBackOutsideBefore > 13 && featMyBackPastPrime > 12)
        candidateScore += 20;
    if (maxMyBack > 11 && maxPointValueGain == 0 && featOutfieldPointsGained < 1 && myBackBefore > 11 &&
        featShots > minShots && myEscapeChance < 33 && W(myPrimeLow - 1) == 1)
        candidateScore -= 800;
    if (maxMyBack > 11 && maxPointValueGain == 0 && featOutfieldPointsGained < 1 && myBackBefore > 11 &&
        featShots > minShots && myPrimeHighBefore == 23)
        candidateScore -= 50;
    if (maxMyBack > 11 && featMyBlotsInOppOuter > 1) candidateScore -= 100;
    if (myBackOutsideBefore > oppBackOutsideBefore && featOutfieldPointsGained > 0 && featOppTrappedBefore > 1)
        candidateScore += 40;
    // This costs 70 per blot in direct range.
    if (featMyTrappedBefore == 1 && minShots == 0 && maxMyBack < oppPrimeLow && oppBackOutsideBefore < 14 &&
        B(myBackOutsideBefore) == 1)
        candidateScore -= 70 * featBlotsInDirectRangeOutfield;
    if (featMyTrappedBefore == 1 && minShots == 0 && maxMyBack < oppPrimeLow && featMyBackPastPrime == myPrimeLow - 1)
        candidateScore -= 100;
    goto enterAndEscape;
noShot:
    if (!(oppBackBefore < myPrimeLowBefore && minShotsReleasing > 10 && raceLead < -10 && B(13) > -2 &&
          featOppBlotsInOppHome == 0 && (myEnterChance == 31 || oppPrimeLength == 5)))
        goto enterAndEscape;
    candidateScore += 500;
    if (featMyBackPastPrime > featOppBack && oppBackOutsideBefore > myBackOutsideBefore + 6) candidateScore -= 550;
    if (myBackOutsideBefore > 12 && maxTrappedReleased == 0) candidateScore += 1200;
enterAndEscape:
    // Here featShots is at most 10, so this adds 100 - 10 * featShots, never a negative amount.
    // For example, 3 shots give +70 and the noShot path gives +100.
    if (myEnterChance < 56 && oppBackBefore == 25 && featMyTrappedBefore == 0) candidateScore += 100 - 10 * featShots;
    if (featMyCheckersOutsideHomeBefore == 2 && W(featMyBack) == 2 && featMyBack < maxMyBack &&
        featOppBlotsInOppOuter + featMyTrapped == 0 && oppBackBefore == 25)
        candidateScore -= 300;
    if (oppBackBefore < myPrimeLowBefore && oppBackBefore > featMyBackPastPrime + 6 &&
        myBackOutsideBefore < myBackBefore + 7 && raceLead < 0)
        candidateScore += 50 * featAttackersOnOppBlots;

// The +500 exit, the many-shots path and the at-most-ten path all meet here.
closingRules:
    // Closing rules for both shot counts.
    if (oppBackBefore < myPrimeLowBefore && myBackBefore < oppPrimeLow && oppBackBefore - featMyBackPastPrime > 5 &&
        maxTrappedReleased == 0)
        candidateScore += 100 - 5 * featShots;
    {
        const bool runShortened = myPrimeLength < myPrimeLengthBefore && featOppTrappedBefore > 0 &&
                                  myBackOutsideBefore < myPrimeLowBefore && featMyCheckersOutsideHome < 3;
        if (runShortened) candidateScore -= 20 * myPrimeLengthBefore * myPrimeLengthBefore;
        if (runShortened) candidateScore += 15 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
    }
    return AfterSafePlayRules::BarRules;
}

// Every candidate of the turn leaves at least 11 shots.
void everyPlayLeavesShots() {
    word blotWeight = 0;
    // Within 8 shots of the safest play and at most 26 shots, the candidate takes only the +100
    // rule and then the point-value rules.
    if (featShots - minShots <= 8 && featShots <= 26) goto fewExtraShots;
    if (!(featMyBlotsInOppOuter + featBlotsBelowOppBack + featMyBlotsInMyOuter > 1 ||
          featMyCheckersOutsideHomeBefore < 6))
        goto trappedOnBothSides;
    if (!(featBlotsInDirectRangeOutfield > 0 && myEnterChance < 97)) goto pastOppRun;
    if (!(featBlotsInDirectRangeOutfield > 1 || featMyTrapped == featMyTrappedBefore)) goto farBackChecker;
    // For example, 6 shots above minShots cost 240.
    if (featMyTrappedBefore < 3) candidateScore -= 40 * (featShots - minShots);
    if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 2 && myPrimeLength < 5) candidateScore -= 1000;
farBackChecker:
    if (maxMyBack > 11) candidateScore -= 1000;
pastOppRun:
    if (myBackBefore > oppPrimeHigh) candidateScore -= 20 * (featShots - minShots);
trappedOnBothSides:
    {
        // The sum is 2 when, for example, both trapped counts are 1 or one of them is 2.
        const bool oneTrappedPoorEntry = featMyTrappedBefore + featMyTrapped == 2 && myEnterChance < 75;
        if (oneTrappedPoorEntry) candidateScore -= 1000;
        if (oneTrappedPoorEntry && oppEscapeChance > 6) candidateScore -= 1000;
    }
    if (featBlotsInDirectRangeOutfield > 1 && featOppTrappedBefore + featMyTrappedBefore == 0) candidateScore -= 1000;
    goto pointValueRules;
fewExtraShots:
    if (featShotsBefore > 26) candidateScore += 100;
pointValueRules:
    // When some play gains point value, the point-value penalties are skipped.
    if (maxPointValueGain >= 1) goto racePastRun;
    // This removes the outfield bonus again when more than one blot is in direct range.
    if (featBlotsInDirectRangeOutfield > 1) candidateScore -= scoreTerm2;
    if (featShots > minShots + 2 && featShots > 18 && featMyAnchors < 2 && featMyCheckersOutsideHome > 1 &&
        maxMyBack < oppPrimeLow && featBlotsInDirectRangeOutfield > 0 && oppBackBefore - myBackOutsideBefore > 1 &&
        (myEnterChance < 56 || oppPrimeLength > 4))
        candidateScore -= 500;
    if (featMyPointsAbovePrimeBefore > featMyPointsAbovePrime) candidateScore -= 10 * featBlotsInDirectRangeOutfield;
    if (featShots > 20 && featShotsBefore > 10 && featMyTrapped > 0 && (featMyTrappedBefore < 3 || minShots < 20))
        candidateScore -= 100;
    if (featHomePointsGained < 0 && myHomeBlots > 0 && myHomeBlotsBefore == 0) candidateScore -= 1500;
    if (featBlotsBelowOppBack > 0 && myBackOutsideBefore > oppBackOutsideBefore) candidateScore -= 100;
    if (featBlotsBelowOppBack > 1) candidateScore -= 100;
racePastRun:
    if (raceLead > -10 && myBackBefore > oppPrimeHigh && myEscapeChance < 40 && featMyCheckersOutsideHomeBefore > 1 &&
        featMyPointsAbovePrimeBefore == 0)
        candidateScore -= 50 * (featShots - minShots);
    if (raceLead > -10 && myBackBefore > oppPrimeHigh && myEscapeChance < 40 && featMyCheckersOutsideHomeBefore > 1 &&
        B(12) < 2 && featBlotsInDirectRangeOutfield + myHomeBlotsBefore == 0)
        candidateScore -= 100 * featBlotsBelowOppBack;
    if (oppBackOutsideBefore > 12) candidateScore += 5 * featMyPointsAbovePrime;
    if (oppBackOutsideBefore > 13 && featMyTrappedBefore + featBlotsBelowOppBack + featMyBlotsInOppOuter == 0 &&
        featShots < 18)
        candidateScore += 30;
    // The extra shot penalties below apply only when even the safest play leaves 20 or more shots.
    if (minShots <= 19) return;
    if (featMyTrappedBefore >= 3) goto manyOutfieldBlots;
    candidateScore -= 5 * (featShots - minShots);
    // blotWeight rises to 700 once the mover's rearmost checker is past the opponent's run. For
    // example, 2 blots in direct range plus 1 below the opponent's back checker cost 3 * 700 =
    // 2100.
    blotWeight = 100;
    if (myBackBefore > oppPrimeHigh) blotWeight = 700;
    candidateScore -= (featBlotsInDirectRangeOutfield + featBlotsBelowOppBack) * blotWeight;
manyOutfieldBlots:
    if (featShots > minShots && myBackBefore > 9 && featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1)
        candidateScore -= 1500;
}

// The bar rules, for every candidate of the branch.
void barRules() {
    word blotWeight = 0;
    // When W(25) is -2 or less, no bar rule applies.
    if (W(25) <= -2) return;
    // The near-safest bonuses need a poor entry (myEnterChance == 31) or an escape chance below
    // 20. Otherwise only the last rule is tested.
    if (myEnterChance != 31 && myEscapeChance >= 20) goto trappedWithOutfieldBlots;
    if (!(featShots < 11 && featAttackersOnOppBlots == 0 && myPrimeLowBefore < 20)) goto directRangeBlots;
    {
        const bool nearSafest = featShots < minShots + 3 && featOppBack > featMyBackPastPrime;
        if (nearSafest) candidateScore += 3 * featMyBlotsInOppOuter;
        if (nearSafest && featOppBack > 18) candidateScore += 5 * featMyBlotsInMyOuter;
        if (nearSafest && maxMyBack < 12 && W(myBackOutsideBefore) < B(myBackOutsideBefore))
            candidateScore += 3 * featMyBlotsInOppOuter;
    }
    // For example, 2 shots above minShots with 1 blot in the mover's outer board give 1 - 10 = -9.
    if (myBackBefore < oppPrimeLow && oppBackBefore > myPrimeHighBefore && myBackOutsideBefore < myPrimeLowBefore &&
        oppEscapeChanceBefore < 28)
        candidateScore += featMyBlotsInMyOuter - 5 * (featShots - minShots);
directRangeBlots:
    // The direct-range penalty needs at least two blots in direct range, myPrimeLowBefore below
    // 20, and either a safe play in the turn or more shots than the safest play.
    if (!(featBlotsInDirectRangeOutfield > 1 && myPrimeLowBefore < 20 && (minShots < 11 || featShots > minShots)))
        goto trappedWithOutfieldBlots;
    // For example, 3 blots with featShots = 12 cost 900, while at 10 shots or fewer they cost 60.
    blotWeight = 20;
    if (featShots > 10) blotWeight = 300;
    candidateScore -= featBlotsInDirectRangeOutfield * blotWeight;
trappedWithOutfieldBlots:
    // This costs 10 per blot in the two outer boards when one mover checker is trapped and more
    // than one opponent checker was trapped.
    if (featOppBack < 25 && featOppBack > myPrimeHigh && featMyTrapped == 1 && featOppTrappedBefore > 1 &&
        featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1)
        candidateScore -= 10 * (featMyBlotsInOppOuter + featMyBlotsInMyOuter);
}

}  // namespace

// The order matters. entryAndRaceRules builds candidateScore, safePlayRules returns where to go
// next, everyPlayLeavesShots runs only for turns where every play leaves 11 or more shots, and
// barRules always runs last.
void branch2() {
    entryAndRaceRules();
    if (safePlayRules() == AfterSafePlayRules::EveryPlayLeavesShots) everyPlayLeavesShots();
    barRules();
}

}  // namespace corvell::combine
