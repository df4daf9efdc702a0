// Back-checker term, trapped-count block, main arm of the release group: the
// rules by the opponent's hitting rolls against the candidate, one table for
// more than 10 shots and one for at most 10.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// More than 10 shots, a good entry and no safer releasing play: nothing to hit
// outside the home board and no safe single hit.
void manyShotsNoSaferHit() {
    if (myEnterChance > 75) {
        if (minShots > 10) {
            // Fewer than 18 shots with more than two mover checkers trapped at the start adds 200.
            // The test sits under a repeated minShots > 10 check, so a best play of exactly 10
            // shots skips it.
            if (featShots < 18 && featMyTrappedBefore > 2) scoreTerm6 += 200;
            if (featMyHomePointsBefore == 1 && oppBackBefore == 24) scoreTerm6 += 300;
        }
        if (W(13) > -3) {
            // Needs W(13) of exactly -2, and a point of the mover's rearmost checker where W is
            // between 2 and B at that point.
            if (W(13) == -2 && W(myBackBefore) < B(myBackBefore) && W(myBackBefore) > 1) scoreTerm6 += 200;
            if (maxMyBack < oppPrimeLow - 1 && B(oppPrimeLow - 1) > 2) scoreTerm6 += 500;
        }
        if (raceLead < 0 && featOppBack < 14) {
            // The candidate keeps anchors plus blots in the opponent's home board unchanged. For
            // example, 1 anchor and 1 blot before against 2 anchors and 0 blots after both give 2,
            // so 100 is added.
            if (featMyAnchorsBefore + featMyBlotsInOppHomeBefore - featMyBlotsInOppHome - featMyAnchors == 0)
                scoreTerm6 += 100;
            if (oppBackBefore > myBackOutsideBefore) scoreTerm6 -= 200;
        }
        if (maxMyBack < oppPrimeLow && maxHomePointsGained == 0) {
            if (B(myPrimeHigh + 1) == 1 && featMyCheckersOutsideHomeBefore < 7) scoreTerm6 += 200;
            if (featMyPointsAbovePrimeBefore == 0 && myBackOutsideBefore < 12 && W(12) > 1) scoreTerm6 += 500;
            if (featShots < 24 && featMyTrappedBefore > 2 && featMyBack > myBackBefore && featOppTrappedBefore > 1)
                scoreTerm6 += 200;
        }
    }
    // This and every rule below run whatever the entry chance, so each call of manyShotsNoSaferHit
    // can reach them.
    if (oppBackBefore == 13) scoreTerm6 += 50;
    if (B(12) < 3) {
        if (featMyBlotsInOppOuter < 2) {
            // The bonus scales with the mover's blots in his outer board: 2 blots give 200, and
            // none give nothing.
            if (W(myPrimeHigh + 1) == -2) scoreTerm6 += 100 * featMyBlotsInMyOuter;
            if (featHits > 0) {
                if (featMyHomePointsBefore > 3) scoreTerm6 += 200;
                if (myBackOutsideBefore > 13) scoreTerm6 += 100;
            }
        }
        if (featShots < 25) {
            // All four conditions must hold. The opponent's run top must lie more than 3 points
            // above the mover's rearmost checker, for example 14 against a rearmost checker on 10.
            if (featBlotsBelowOppBack == 0 && featMyAnchorsBefore > 0 && minShots > 10 &&
                oppPrimeHigh > myBackBefore + 3)
                scoreTerm6 += 300;
            if (B(18) == -2 && featMyTrappedBefore == 2) scoreTerm6 += 200;
        }
    }
    if (featOppBlotsInOppHome > 0 && featMyBlotsInOppHome < featMyBlotsInOppHomeBefore && featAttackersOnOppBlots > 0)
        scoreTerm6 += 100;
    // Penalty when the best play cuts at least 16 shots from the start position without gaining
    // point value. For example, 30 shots before and a best play of 12 gives 18, above 15.
    if (featPointValueGain == 0 && featShotsBefore - minShots > 15 && featMyBlotsInOppOuter > 0) scoreTerm6 -= 150;
}

// More than 10 shots.
void moreThanTenShots() {
    if (myEnterChance > 56) {
        if (minShotsReleasing > 10) {
            if (featOppBack == 25 && myBackOutsideBefore == myPrimeLowBefore) scoreTerm6 += 50;
            if (featOppTrappedBefore == 1 && raceLead < -10 && featMyAnchors > 0) {
                if (featOppBlotsInOppHome > 0) scoreTerm6 += 200;
                if (myBackOutsideBefore > oppBackOutsideBefore) scoreTerm6 += 300;
            }
            if (featOppTrappedBefore == 0 && myBackBefore < oppPrimeLow - 1)
                scoreTerm6 += 200 * (featOppBlotsInOppOuterBefore - featOppBlotsInOppOuter);
            // The no-safer-hit table is reached only when three things hold together: every
            // releasing play and every single-hit play leaves more than 10 shots, and no play hits
            // outside the home board.
            if (minShotsHitOne > 10 && maxHitsOutsideHome == 0) manyShotsNoSaferHit();
        }
    } else {
        // Both dice must land on points where B is below 1, and the mover's rearmost checker must
        // stand below die1.
        if (B(0) > 0 && featBlotsInDirectRangeOutfield < 2 && myBackBefore < die1 && B(die1) < 1 && B(die2) < 1)
            scoreTerm6 += 200;
    }
    // Whether some play leaves at most 10 shots.
    if (minShots < 11) {
        // The whole block needs the candidate to leave the opponent's trapped count unchanged.
        if (featOppTrappedBefore == featOppTrapped) {
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 || raceLead < 0) {
                if (oppBackBefore < 14 && myEnterChance < 89 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 &&
                    W(13) < -2)
                    scoreTerm6 += 100 * featMyAnchorsBefore - 200;
                scoreTerm6 -= 5 * featShots;
                if (myPrimeLength < maxRaisedPrimeLength && featShotsBefore > 10) scoreTerm6 -= 200;
                if (featShots > 16 && featOppLeadOutfield > 13) scoreTerm6 -= 200;
            }
            if (featShots > 30 && featOppBlotsOutsideMyHome > 2) scoreTerm6 -= 400;
        }
    } else {
        // Here every play leaves more than 10 shots. The bonus goes to a candidate within 6 shots
        // of the best play when the sum of the three counts is 0.
        if (featShots - minShots < 7 && maxMyAnchors + featMyAnchorsBefore + maxHitsOutsideHome == 0) scoreTerm6 += 200;
    }
}

// At most 10 shots, an opponent point on 13 after the candidate.
void fewShotsOppMidpoint() {
    if (oppPrimeHigh > myBackBefore + 2 || B(0) > 0) {
        if (featOppBack > myPrimeHigh && featMyAnchorsBefore < 2) {
            if (myBackOutsideBefore == myPrimeLowBefore && maxMyBack == myBackBefore) scoreTerm6 += 300;
            if (myBackOutsideBefore != myPrimeLowBefore &&
                (featMyBlotsInOppHome == 0 || B(myBackBefore) - W(myBackBefore) > 1))
                scoreTerm6 += 200;
        }
        if (maxMyBack < oppPrimeHigh && featMyBlotsInOppHome + featMyBlotsInOppOuter < 3 && myBackOutsideBefore > 11 &&
            oppBackBefore < 25) {
            if (maxHitsOutsideHome == 0 && myEscapeChance < 36) {
                if (B(12) > 1) {
                    if (featOppBack > myPrimeHigh) scoreTerm6 += 300;
                    // This applies only to doubles (die1 == die2).
                    if (die1 == die2 && B(13) > -4 && featMyBackPastPrime > 11 && featOppTrappedBefore == 0)
                        scoreTerm6 -= 200;
                }
                if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5) {
                    scoreTerm6 += 100;
                    // Penalty when the drop in trapped checkers equals the drop in checkers
                    // outside the home board. For example, trapped going from 3 to 1 while outside
                    // goes from 5 to 3 matches and costs 400.
                    if (featOppTrappedBefore > 0 &&
                        featMyTrappedBefore - featMyTrapped == featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome)
                        scoreTerm6 -= 400;
                    if (featMyAnchorsBefore > 1 && die2 == die1) scoreTerm6 += 600;
                }
                if (featMyTrappedBefore > 2 && featMyAnchorsBefore < 2) scoreTerm6 += 200;
                if (oppPrimeLength > 3 && minShotsHitOne > 10 && featOppTrappedBefore > 1) scoreTerm6 += 500;
            }
            if (featMyAnchorsBefore > 1 && featMyTrappedBefore > 4) scoreTerm6 += 200;
        }
    }
}

// At most 10 shots, several trapped at the start.
void fewShotsSeveralTrapped() {
    // The midpoint table runs first and adds its points. The rules below then add on top of them
    // whatever it scored.
    if (W(13) < -1) fewShotsOppMidpoint();
    if (oppBackOutsideBefore < 12 && featMyBackPastPrime > oppBackOutsideBefore) {
        if (B(25) == -1 && myHomeBlotsBefore > 0) scoreTerm6 += 200;
        if (featMyAnchorsBefore > 1 && featMyTrappedBefore == 4 && myBackOutsideBefore > 11) scoreTerm6 += 400;
        if (maxMyBack < oppPrimeLow - 1 && oppPrimeLength == 4 && oppBackBefore < 25) scoreTerm6 += 100;
        if (featMyBlotsInOppHome <= featMyBlotsInOppHomeBefore && featOppAnchors > 0) scoreTerm6 += 200;
        if (myBackOutsideBefore == myPrimeLowBefore && featMyBackPastPrime > 11) scoreTerm6 += 5;
    }
    if (raceLead > 0) {
        // The difference must be exactly 25. For example, oppBackBefore 25 with myHomeBlots 0
        // passes.
        if (B(myBackBefore) - W(myBackBefore) > 1 && oppBackBefore - myHomeBlots == 25) scoreTerm6 += 300;
        if (myEscapeChance < 20 && myBackBefore < 5 && (myEnterChance > 31 || myEscapeChance >= oppEscapeChance)) {
            scoreTerm6 += 100;
            if (featMyBlotsInOppHome < 2) scoreTerm6 += 100;
            if (maxMyBack == myBackBefore && featOppBack == 25 && featOppTrappedBefore > 1) scoreTerm6 += 400;
        }
        // featMyBackPastPrime is added raw as points, so the bonus grows with that count.
        if (myBackOutsideBefore == myPrimeLowBefore) scoreTerm6 += featMyBackPastPrime;
    }
    if (featOppLeadOutfield > 12) {
        if (featOppBack < myPrimeLowBefore && featMyBlotsInOppHome < 2 && maxMyBack < 12) {
            // The product must be below -2. For example, B -2 on a 2-long run gives -4 and passes,
            // while B -1 on a 2-long run gives -2 and fails.
            if (oppPrimeHigh < 7 && B(oppPrimeHigh) * oppPrimeLength < -2 && featMyTrappedBefore < 4) scoreTerm6 += 500;
            if (featMyAnchors > 0) scoreTerm6 += 120;
        }
        // Each mover point above his run costs 12, so 3 points cost 36.
        if (myPrimeLow > oppBackBefore - 6) scoreTerm6 -= 12 * featMyPointsAbovePrime;
    }
    // Adds 1500 only when some candidate hits in the opponent's home board
    // without hitting in the mover's.
    if (featMyBack == maxMyBack && die2 > die1 && myEscapeChance < 36) scoreTerm6 += 1500 * oppHomeHitFlag;
    if (maxHitsOutsideHome == 0) {
        if (featOppBlotsInMyOuter > 0) scoreTerm6 += 50;
        if (B(0) == 1 && myBackOutsideBefore > 12 && myEnterChance > 31) scoreTerm6 += 200;
    }
}

// At most 10 shots.
void atMostTenShots() {
    if (B(12) < 3) {
        if (featMyTrappedBefore > 1) {
            // For example, B(25) of -1 with no outside-home hit gives 1 and passes. Either test
            // alone is enough to enter fewShotsSeveralTrapped.
            if (myBackOutsideBefore > 12 || -B(25) + maxHitsOutsideHome < 2) fewShotsSeveralTrapped();
        }
        // 100 for each opponent checker on his bar after the candidate.
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) scoreTerm6 -= 100 * W(25);
    }
}

}  // namespace

// The split is at 10 shots: 11 or more go to moreThanTenShots, and exactly 10 or fewer go to
// atMostTenShots.
void releaseByShotCount() {
    if (featShots > 10) {
        moreThanTenShots();
    } else {
        atMostTenShots();
    }
}

}  // namespace corvell::backescape
