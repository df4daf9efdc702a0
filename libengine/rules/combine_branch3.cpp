// The library's middle-game combiner, branch 3: the mover's rearmost checker
// already stands past the opponent's run while opponent checkers are still behind
// the mover's own run.
//
// scoreTerm1 holds the candidate's follow-up rolls. The branch rewards safe plays,
// points made ahead of the opponent and the rear checker brought past his
// outfield checker; when every play leaves a shot it judges how bad the shots
// are, and when every play leaves many it only cancels a negative structure term.
#include "libengine/engine.h"
#include "libengine/rules/combine.h"

namespace tessaron::combine {

namespace {

// Escaping is likely and more likely than for the opponent, or hardly a shot.
bool EscapeIsEasy() {
    return (myEscapeChance > 20 && myEscapeChance > oppEscapeChance) || featShots < 3;
}

// The candidate makes the run longer or traps more opponent checkers, or hits
// when no play could keep the run.
bool RunOrTrapGained() {
    return myPrimeLength > myPrimeLengthBefore || featOppTrapped > featOppTrappedBefore ||
           (maxPrimeLength < myPrimeLengthBefore && featHits > 0);
}

// The mover's rearmost start point was a made point in the outfield.
bool RearWasAnOutfieldPoint() { return myBackBefore > 12 && B(myBackBefore) > 1; }

void StartSum() {
    evalPath = 3;
    OldCountFollowUpRolls();
    scoreTerm1 = featFollowUpRolls;
    candidateScore = scoreTerm1 + scoreTerm2 + scoreTerm3 + scoreTerm5;
    if (myBackBefore < oppBackOutsideBefore) candidateScore += scoreTerm6;
}

// A safe candidate that keeps the run or keeps the opponent's entry as hard.
void SafePlay() {
    if (scoreTerm5 == maxScoreTerm5) candidateScore += 100;
    if (featMyBack > oppBackOutsideBefore && myEscapeChance == 0) candidateScore += 2000 * (featMyBack - myBackBefore);
    if (featMyBack > oppBackOutsideBefore && myEscapeChance > 0 && myEscapeChance < 50 && raceLead > 0 &&
        maxScoreTerm5 > 100)
        candidateScore += 3000;
    if (featMyBack > oppBackOutsideBefore && featOppTrapped == 1 && W(oppBackBefore) > -1 && raceLead > 0 &&
        myPrimeLength < 5 && oppBackBefore == myPrimeHighBefore + 1 && featMyHomePoints < 5)
        candidateScore -= 100;
    if (featMyBack > oppBackOutsideBefore && !(featOppTrapped == 1 && W(oppBackBefore) > -1) && raceLead > 20 &&
        scoreTerm1 > 30 && featOutfieldPointsGainedAhead < 0 && featMyBack > myBackBefore)
        candidateScore += 2000;
    if (featMyBack > oppBackOutsideBefore && !(featOppTrapped == 1 && W(oppBackBefore) > -1) && raceLead > 20 &&
        scoreTerm1 > 30 && myPrimeHigh > myPrimeHighBefore && myPrimeLow < 20)
        candidateScore += 2000;
    if (myPrimeLength < myPrimeLengthBefore && myPrimeHigh < myPrimeHighBefore) candidateScore -= 100;
    if (myBackBefore > 12 && featMyBack == myPrimeLow && raceLead > 0 &&
        (myEscapeChance < 50 || B(myPrimeHigh + 1) < -1) && (W(25) == 0 || maxHomePointsGained == 0))
        candidateScore += 1000;
    candidateScore += 10;
}

// More than 10 shots while a safe play exists.
void ManyShotsAgainstASafePlay() {
    if (myEnterChance == 31 && raceLead > -12 && featMyBack > featOppBackOutfield) {
        candidateScore -= 5000;
    } else if ((featMyHomePoints < 5 || myPrimeLow > 19) &&
               (myPrimeLength <= myPrimeLengthBefore || myEscapeChance < 20 || raceLead > 10)) {
        word flag = 0;
        if (myPrimeLength <= myPrimeLengthBefore && featOutfieldPointsGainedAhead == 0) flag = 1;
        if (raceLead > 10 && myEscapeChance < 30) flag = 1;
        if (flag == 1) candidateScore -= 5000;
    }
    candidateScore -= 100;
}

// 1 to 10 shots with checkers still outside the home board, while a safe play
// exists.
void FewShotsAgainstASafePlay() {
    if (myBackBefore < oppBackOutsideBefore && featMyBack > oppBackOutsideBefore) {
        // The rear checker runs past the opponent's outfield checker.
        if (featMyBack == maxMyBack && featShots < 5) candidateScore += 500;
    } else if ((myBackBefore > 12 && featHomePointsGained < 1) || featShots > 3) {
        candidateScore -= 500;
        if (raceLead < 0 && featShots < 6 && minShotsHitOne == featShots) candidateScore += 500;
    }
    if (oppPrimeLength < 5) {
        if (EscapeIsEasy() && RunOrTrapGained() && RearWasAnOutfieldPoint()) candidateScore += 500;
    }
    if (oppPrimeLength >= 5) {
        if (raceLead > -10 && featShots > 1) candidateScore -= 1000;
    }
}

// Some play is safe.
void SafePlayExists() {
    if (featShots == 0 && (myPrimeLength >= myPrimeLengthBefore || oppEnterChanceBefore >= oppEnterChance)) {
        SafePlay();
        return;
    }
    // The candidate leaves shots, or it shortens the run and eases the opponent's
    // entry.
    if (featShots > 10) {
        ManyShotsAgainstASafePlay();
    } else if (featShots > 0 && featMyCheckersOutsideHome > 1) {
        FewShotsAgainstASafePlay();
    }
    candidateScore -= 1;
}

// Every play leaves a shot, some only a few.
void EveryPlayLeavesAShot() {
    if (featShots < 10) {
        if (raceLead < -10 && featHits > 0 && featMyHomePoints >= featMyHomePointsBefore) candidateScore += 2000;
        if (raceLead > 0 && featMyBack > oppBackOutsideBefore && featMyCheckersOutsideHome > 1 &&
            featShots == minShots)
            candidateScore += 1000;
    } else {
        candidateScore -= 1000;
        if (minShotsLongestPrime == featShots) candidateScore += 1000;
        if (myEscapeChance < 33 && myHomeBlots == 1 && myHomeBlotsBefore == 0) candidateScore -= 1000;
    }
}

void FinalRules() {
    if (raceLead < 24 && featMyBack > featOppBack) candidateScore -= 1000;
    if (featShots > 10 && W(25) == 0 && featPointValueGain == 0) candidateScore -= 1000;
    if (featShots == minShots || (featShots < 3 && featMyBack > 12)) candidateScore += 10;
    if (myBackBefore < myPrimeLowBefore && featOppAnchors + featMyHomePoints == 6 && featShots == minShots)
        candidateScore += 100 * (featMyBack - myBackBefore);
    if (scoreTerm5 > 0 && scoreTerm5 == maxScoreTerm5 && featShots < 11 && raceLead > 0) candidateScore += scoreTerm6;
}

}  // namespace

void RearPastTheOpponentsRun() {
    StartSum();
    if (myEnterChance == 31 && myHomeBlots == 1)
        candidateScore -= 10 * (featMyBlotsInOppOuter + featMyBlotsInMyOuter);
    // Every play leaves many shots: only a negative structure term is cancelled.
    if (minShots > 10) {
        if (scoreTerm5 < 0 && featShots < 20 && featOutfieldPointsGained < 0) candidateScore -= scoreTerm5;
        return;
    }
    if (minShots == 0) SafePlayExists();
    if (0 < minShots && minShots <= 10) EveryPlayLeavesAShot();
    FinalRules();
}

}  // namespace tessaron::combine
