// The prime-game rule set when the candidate leaves the mover a run of five or
// fewer points: all checkers home (possibly handed to the bear-off against
// contact), the run kept or lengthened, the run shortened, and the rules every
// such candidate ends with.
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rules/prime_game.h"
#include "engine/rules/rules.h"

namespace corvell::prime {

namespace {

// Every mover's checker home after the candidate.
void allCheckersHome(PrimeLocals& l) {
    CountFollowUpRolls();
    // scoreTerm1 is replaced, not added to. The same featFollowUpRolls is added to the 9000 bonus
    // below.
    scoreTerm1 = featFollowUpRolls;
    // Bear-off scoring needs more than four home points, no shots, a raised run under six points
    // or W(24) below -1, and one of four contact tests.
    if (featMyHomePoints > 4 && featShots == 0 && (maxRaisedPrimeLength < 6 || W(24) < -1) &&
        (featOppAnchors > 0 || planFlag == 0 || scoreTerm2 == 0 || myEscapeChance < 30)) {
        ScoreBearOffContact();
        l.ruleValue = static_cast<word>(W(20) + W(19));
        // ruleValue is W(20) + W(19), so a total of 3 gives 120 - 60 = 60.
        candidateScore += 120 - 20 * l.ruleValue;
        // ruleValue under 9 is one of the ways to earn the 9000 bonus.
        if (W(myPrimeHigh + 1) < -1 || (l.ruleValue < 9 && oppPrimeLength > 2 && oppPrimeHigh > 5 && oppPrimeLow > 1)) {
            candidateScore += 9000 + featFollowUpRolls;
            if (W(19) == 5) candidateScore -= 100;
        }
    }
}

// A five-point run below 24 that hits in the mover's home board.
void fivePointRunHittingHome() {
    // A run top raised by more than one point earns up to 4000.
    if (myPrimeHigh > myPrimeHighBefore + 1) {
        if (maxRaisedPrimeLength == myPrimeLength) candidateScore += 2000;
        if (featMyBack > 11) candidateScore += 2000;
    } else {
        if (myPrimeHigh == maxRaisedPrimeHigh && myPrimeLowBefore < 18) candidateScore += 1000;
    }
    if (B(myPrimeHighBefore + 1) < -1) candidateScore += 1000 * featHomePointsGained;
    if (featMyHomePoints == 5 && W(25) < -2 && myPrimeHighBefore == 22) candidateScore += 8000;
}

// A five-point run below 24.
void fivePointRunBelow24() {
    // fivePointRunHittingHome runs only when fewer opponent blots remain in the mover's home board
    // than before.
    if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) fivePointRunHittingHome();
    if (featMyTrappedBefore > 0 && featMyBack >= myBackOutsideBefore && oppBackOutsideBefore > myBackBefore + 5 &&
        myPrimeLengthBefore == 5 && B(myPrimeHighBefore + 1) > -1 && oppBackBefore == 24)
        candidateScore += 2000;
    if (featShots < 11 && minShotsLongestPrime > 10) {
        if (myPrimeLow < oppBackBefore - 5 && myBackOutsideBefore > 12) {
            if (B(25) < -1) candidateScore += 1000;
            if (featOppTrapped > featOppTrappedBefore) candidateScore += 3000;
        }
        if (myEscapeChance < 22 && W(1) > -2 && featMyTrappedBefore == 0 && myBackOutsideBefore < oppBackOutsideBefore &&
            B(myPrimeHighBefore + 1) > -1 && oppBackBefore < 25 && myPrimeLengthBefore == 5)
            candidateScore += 3000;
    }
    // This adds 100 per opponent checker newly trapped, and is negative if fewer are trapped.
    if (myEscapeChance > 30 || minShotsLongestPrime > 10)
        candidateScore += 100 * (featOppTrapped - featOppTrappedBefore);
    // For example, one opponent anchor gives 3000 - 1000 = 2000.
    if (W(24) < -1 && oppPrimeHigh < 5 && (maxHitsOutsideHome > 0 || oppCheckers < 15))
        candidateScore += 3000 - 1000 * featOppAnchors;
    if (W(myPrimeLow - 1) == 1) {
        if (featMyBackPastPrime < myPrimeLow - 1) candidateScore += 10;
        if (oppPrimeLength > 4 && featShots > 2) candidateScore -= 20;
    }
}

// A five-point run or five home points.
void fivePoints() {
    if (myPrimeHigh < 24) {
        // Only an exact five-point run takes this path; five home points alone skip it.
        if (myPrimeLength == 5) fivePointRunBelow24();
        if (featMyHomePointsBefore == 5 && featMyTrapped > 0 && myEscapeChance < 50 &&
            maxRaisedPrimeHigh + maxHitsOutsideHome == 0 && myBackBefore == oppPrimeLow - 1)
            candidateScore -= 4000;
        if (myPrimeHigh > myPrimeHighBefore) {
            if (featMyTrappedBefore > 2 && myEscapeChance < 10) candidateScore += 5000;
            if (maxMyBack > 12 && B(24) > 1) candidateScore += 1000;
        }
    }
    // This line applies to every five-point play.
    candidateScore += 10 * featHits + 10 * (featMyTrappedBefore - featMyTrapped);
    if (myEscapeChance < 30) candidateScore += featMyBack;
}

// The run is as long as before or longer.
void runNotShortened() {
    if (myPrimeLength == 5 || featMyHomePoints == 5) {
        fivePoints();
    } else {
        if (myBackBefore == myPrimeLowBefore && myEscapeChance < 20 && featShots == 0 && W(1) > -2)
            candidateScore += 100 * featPointValueGain;
    }
    // Each unit of lost point value costs 50, so -2 costs 100.
    if (featPointValueGain < 0) candidateScore += 50 * featPointValueGain;
    if (myHomeBlots == 0) candidateScore += 10 * featHits;
}

// The run is shortened.
void runShortened() {
    if (B(25) > -2) {
        // Losing two or more run points costs 2000, less 500 per home point gained.
        if (myPrimeLengthBefore - myPrimeLength > 1 && featMyHomePoints < 5 && minShotsLongestPrime < 20)
            candidateScore += 500 * featHomePointsGained - 2000;
        if (myPrimeHigh == 24) candidateScore -= 200;
    }
    if (featOppBlotsInOppHome > 1 && raceLead < 0 && B(myPrimeHighBefore + 1) == -2 && myEscapeChance > 70)
        candidateScore += 800 * featBlotsBelowOppBack;
    if (W(myPrimeHigh + 1) < -1 && featMyBack == myPrimeLow && myPrimeLowBefore > 16 && featShots < 11) {
        if (myEscapeChanceBefore < 90 && featOppBlotsInMyHomeBefore == 0) {
            candidateScore += 3000;
            if (oppBackOutsideBefore < 6) candidateScore -= 2000;
        }
        if (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome > 1 && maxHomeGainWithHomeHit == 0)
            candidateScore += 2000;
    }
    if (myBackBefore > oppBackOutsideBefore) candidateScore -= 50 * myHomeBlots;
    // A lower run top costs a flat 1000, which skips the escape tests.
    if (myPrimeHigh < myPrimeHighBefore) {
        candidateScore -= 1000;
    } else {
        if (myEscapeChance < 20) {
            if (oppBackOutsideBefore == oppPrimeHigh && myEnterChance < 56) {
                if (myPrimeHigh == 22 && featMyBack == myPrimeLow && featOppBack > myPrimeHigh + 1 &&
                    maxHomePointsGained + featShots == 0)
                    candidateScore += 5000;
                // The 5000 and the 4000 penalty can both apply, giving a net 1000.
                candidateScore -= 4000;
            }
            candidateScore -= 1000 * myHomeBlots;
        }
    }
    // For example, a run of 4 adds 40 - 100 = -60.
    candidateScore += 10 * myPrimeLength - 100;
}

// The rules after both run cases: home points against anchors, hitting onto
// the point above the old run, the distance behind the opponent's run.
void afterTheRunCases() {
    if (featOppAnchors + featMyHomePoints == 6) {
        if (featShots < 11) candidateScore += featMyBack;
        if (featMyBack == myPrimeLow) candidateScore += 1000;
    }
    if (myPrimeLengthBefore < 6 || featMyTrappedBefore == 0) {
        if (B(myPrimeHighBefore + 1) == -1 && W(myPrimeHighBefore + 1) == 2 && maxHitsOutsideHome + myHomeBlots == 0) {
            if (featMyHomePoints == 5 && W(25) < -1 && myEscapeChance > 0 && myEscapeChance < 56 &&
                (W(25) < -2 || myPrimeLengthBefore > 5)) {
                candidateScore += 4000;
                if (featMyTrappedBefore == 0) candidateScore += 3000;
            }
            if (myPrimeLength == 5 && myBackBefore == myPrimeLowBefore && raceLead > 0) candidateScore += 1000;
        }
    }
    // Each point of featMyBack adds 10 while no candidate reaches the run and its top is within
    // six.
    if (maxMyBack < oppPrimeLow && oppPrimeHigh < featMyBack + 6) candidateScore += 10 * featMyBack;
}

// Every candidate of the branch: shots, cover rolls, the spare checkers carried
// down in the home board.
void shotsCoverAndSpares() {
    // featShots is subtracted once here. Under 11 shots it is subtracted again inside ROUND_SCORE
    // when the outfield test passes.
    candidateScore -= featShots;
    if (featShots < 11) {
        if (featOutfieldPointsGained > -2)
            candidateScore = ROUND_SCORE(static_cast<ext>(featCoverRolls) / 5 + static_cast<int>(candidateScore) - featShots);
        if (myPrimeHigh == 24 && W(25) < -1) {
            candidateScore += 100;
            if (featMyBack > 17) candidateScore += 5000;
            if (oppPrimeHigh > 5 && myEscapeChance < 40) candidateScore += 500;
        }
        if (featOppBack > myPrimeLow + 5 && myPrimeHighBefore < 23) {
            if (minShotsLongestPrime > 10 && maxPrimeLength < 7 && featOppTrappedBefore == 1 && oppPrimeLow > 1 &&
                oppPrimeLength > 4)
                candidateScore += 50 * featHits + 10 * myPrimeHigh + 1000;
            if (maxMyBack < oppPrimeLow && featMyTrappedBefore > featMyTrapped) {
                if (myEscapeChance < 20 && featOppTrapped < 4 && featOppTrapped > featOppTrappedBefore && myEnterChance > 31)
                    candidateScore += 1500;
                if (B(myPrimeHigh) == -1) candidateScore += 2000;
            }
        }
        if (featMyBack > 18 && myPrimeLowBefore > 18) candidateScore += 100;
    }
    // Each unit of featHomeSpareChange costs 10.
    candidateScore -= 10 * featHomeSpareChange;
    if (B(24) == -1 && W(24) > 1 && featMyHomePoints < 5) candidateScore -= 1000;
}

}  // namespace

void shortRun(PrimeLocals& l) {
    // The branch is chosen by featMyBack: above 18 takes the all-home rules, and anything else
    // takes the run cases.
    if (featMyBack > 18) {
        allCheckersHome(l);
    } else {
        if (myPrimeLength >= myPrimeLengthBefore) {
            runNotShortened();
        } else {
            runShortened();
        }
        afterTheRunCases();
    }
    // shotsCoverAndSpares runs for every play, after either branch.
    shotsCoverAndSpares();
}

}  // namespace corvell::prime
