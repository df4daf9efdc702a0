// Back-checker term, second branch, second block: behind the opponent's run.
//
// When the opponent holds a run of exactly five points that every candidate of
// the turn stays behind, the rules here score how the candidate copes with it:
// the point just below the run (the edge point), anchors, hits and trapped
// opponent checkers, and the shots left. Otherwise the anchor rules, the rules
// for a candidate that keeps no anchor, and the escape and four-point-run rules
// run instead (their own files).
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// One trapped checker at the start, and the candidate moves the rearmost
// checker up: the amount for securing the edge point.
void edgeWithOneTrappedAmount(SecondBranchLocals& L) {
    // The amount is built here only when one of the three holds. The overrides after this block
    // apply in every case, and the last assignment wins.
    if (raceLead > -12 || featOppBack > myPrimeHigh || featHomePointsGained == maxHomePointsGained) {
        L.pendingBonus = 100;
        // This is a ladder: 100, then 1000 under 11 shots, then 2000 whenever B(12) is below 3,
        // whatever the shots.
        if (featShots < 11) L.pendingBonus = 1000;
        if (B(12) < 3) L.pendingBonus = 2000;
        // Cuts the amount to a quarter through ROUND(ext(...)/4), so 2000 becomes 500.
        if (featOppTrapped > 0 && featOutfieldPointsGained < 0) L.pendingBonus = ROUND(ext(L.pendingBonus) / 4);
        // Overrides with a sliding amount of 3000 less 100 per shot, so 7 shots give 2300.
        if (featOppTrappedBefore > 1 && oppHomeHitFlag > 0) L.pendingBonus = 3000 - 100 * featShots;
        if (maxHitsOutsideHome == 0) {
            if (featOppTrapped > 1 && featShots < 5) L.pendingBonus = 2000;
            if (minShotsLongestPrime > 10 && maxPrimeLength == myPrimeLengthBefore && B(12) > 1)
                L.pendingBonus = 5000;
        }
        if (B(oppPrimeLow - 1) == -1) L.pendingBonus = 5000;
        if (featOppBack == 25) {
            if (featShots < 11) {
                if (maxHomeGainWithHomeHit == 0) L.pendingBonus = 5000;
                if (myBackOutsideBefore > 12) L.pendingBonus = 5000;
                if (oppBackBefore == 25) L.pendingBonus = 5000;
            }
            if (featMyCheckersOutsideHomeBefore < 3) L.pendingBonus = 5500;
            if (B(myPrimeHighBefore + 1) == -1 && B(12) < 2 && myPrimeLength == maxPrimeLength) L.pendingBonus = 5500;
            // Adds on top instead of replacing: 5000 with one more opponent checker trapped
            // becomes 5600.
            if (W(25) < -1)
                L.pendingBonus = L.pendingBonus + 500 + 100 * (featOppTrapped - featOppTrappedBefore);
        }
    }
    if (minShots > 10) L.pendingBonus = 5000;
    // Can fall below zero: one opponent checker freed gives 300 - 500 = -200.
    if (oppBackOutsideBefore == oppPrimeHigh && featOppTrappedBefore > 2)
        L.pendingBonus = 300 + 500 * (featOppTrapped - featOppTrappedBefore);
    if (myBackOutsideBefore > 19) {
        if (featShots < 11) L.pendingBonus = 5000;
        if (featShots - minShots > 18) L.pendingBonus = featMyBack;
    }
    // Keeps a fifth of whatever was chosen, so 5000 becomes 1000.
    if (myPrimeHigh < maxRaisedPrimeHigh && featOppTrappedBefore > 1 && maxHitsOutsideHome == 0 &&
        oppBackOutsideBefore < 13)
        L.pendingBonus = ROUND(ext(L.pendingBonus) / 5);
}

// Checkers added to the edge point otherwise: a new point there, or more
// checkers on it.
void edgePointAddedRules() {
    // Taken when W on the edge point is 2 or more while B there is below 2 and maxTrappedReleased
    // is 0.
    if (W(oppPrimeLow - 1) > 1 && B(oppPrimeLow - 1) < 2 && maxTrappedReleased == 0) {
        if (B(oppPrimeLow - 1) < 1) {
            if (featMyBack == oppPrimeLow - 1) {
                if (featShotsBefore > 10 && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore)
                    scoreTerm6 += 1000;
                if (featOppTrapped > featOppTrappedBefore) scoreTerm6 += 2000;
                if (W(featMyBack) > 2 && featOppTrappedBefore > 0) scoreTerm6 += 300;
            }
        } else {
            if (maxHitsOutsideHome == 0 && myPrimeLength > myPrimeLengthBefore) scoreTerm6 += 1000;
        }
        // Added in every case of this branch: 1000 per anchor plus 500 per W checker on the edge
        // point. One anchor and two checkers there give 2000.
        scoreTerm6 += 1000 * featMyAnchors + 500 * W(oppPrimeLow - 1);
        if (featMyAnchorsBefore > 0 && featOppTrapped > 0) {
            if (raceLead > 0 && maxHitsOutsideHome == 0) scoreTerm6 += 3000;
            if (oppBackBefore > myPrimeHighBefore && B(oppPrimeLow - 1) > 0) scoreTerm6 -= 1500;
        }
        if (featMyAnchors > 1 && myBackOutsideBefore > 18) scoreTerm6 += 3000;
        if (featOppTrapped == 0 && maxHitsOutsideHome > 0 && oppEscapeChanceBefore < 26) scoreTerm6 -= 500;
    } else {
        if (featMyAnchors == maxMyAnchors || B(oppPrimeLow - 1) < 1) {
            if (B(oppPrimeLow - 1) < 1 && featOppBack == 25) {
                if (featShots - minShots < 11 || oppBackBefore == 25) scoreTerm6 += 400;
                if (maxMyBack == myBackBefore && B(myBackBefore) == featMyTrappedBefore) scoreTerm6 += 1000;
            }
            if (oppBackOutsideBefore > 12 && featMyAnchors + featMyBlotsInOppHome < 3) scoreTerm6 += 300;
            if (myBackBefore < oppPrimeLow - 1 && maxTrappedReleased == 0 &&
                B(0) == W(oppPrimeLow - 1) - B(oppPrimeLow - 1))
                scoreTerm6 += 1400;
            // Adds 100 per unit of W over B on the edge point and per trapped checker freed. One
            // more checker there and one checker freed add 200.
            scoreTerm6 += 100 * (W(oppPrimeLow - 1) - B(oppPrimeLow - 1) + featMyTrappedBefore - featMyTrapped);
        }
    }
}

// Checkers added to the edge point: the amount and the rules on it, by the
// race, the trapped checkers and the edge point's start count.
void edgePointGainedRules(SecondBranchLocals& L) {
    // A flat 1000 replaces both builders below.
    if (raceLead > 0 && maxHits == 0 && oppBackBefore < myPrimeLowBefore) {
        L.pendingBonus = 1000;
    } else {
        if (featMyTrappedBefore == 1 && featMyBack > minMyBack) {
            edgeWithOneTrappedAmount(L);
        } else {
            edgePointAddedRules();
        }
    }
    // These overrides follow either path, so they can replace the 1000 or the amount from
    // edgeWithOneTrappedAmount. edgePointAddedRules writes the term directly and leaves the amount
    // alone.
    if (maxTrappedReleased == 0 && B(oppPrimeLow - 1) < 1) {
        if (maxHitsOutsideHome == 0) {
            if (oppBackOutsideBefore > oppPrimeHigh && maxMyBack < oppPrimeLow - 1 && raceLead > -10)
                L.pendingBonus = 1500;
            if (featMyPointsAbovePrimeBefore == 0 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4 &&
                featBlotsInDirectRangeOutfield == 0 && (featShots == 0 || oppCheckers - myCheckers < 5)) {
                L.pendingBonus = 3000;
                // The 9000 needs W just above the run to be above -featMyTrappedBefore. With two
                // trapped, W there must be -1 or higher.
                if (myBackBefore < oppPrimeLow - 1 && raceLead > -10 && W(oppPrimeHigh + 1) > -featMyTrappedBefore)
                    L.pendingBonus = 9000;
            }
        }
        if (featMyTrappedBefore > 1 && myBackOutsideBefore > 12) {
            if (B(25) < -1) L.pendingBonus = 4000;
            if (maxPrimeLength < 4) L.pendingBonus = 4000;
        }
    }
    // Charged to the term directly, not to the amount.
    if (featMyTrappedBefore == 1 && featShots > minShotsTrapping + 10 && featMyHomePoints < 5) scoreTerm6 -= 1000;
    // B on the edge point of exactly -1 earns 1000, plus 1400 more when checkers are freed, or two
    // or more opponent checkers become trapped, or the other condition holds, with at least two
    // trapped at the start.
    if (B(oppPrimeLow - 1) == -1) {
        if ((featMyTrappedBefore > featMyTrapped || featOppTrapped - featOppTrappedBefore > 1 ||
             (W(25) < -1 && myHomeBlots == 0)) &&
            featMyTrappedBefore > 1)
            scoreTerm6 += 1400;
        scoreTerm6 += 1000;
    }
}

// The mover keeps an anchor: the rearmost checker on the edge point, or lower.
void anchorKeptBehindRunRules(SecondBranchLocals& L) {
    // Only this path adds the amount to the term. It was cleared just before, so it holds only
    // what the rules here chose.
    if (featMyBack == oppPrimeLow - 1) {
        if (featMyAnchors == maxMyAnchors || (myPrimeLength > 4 && featOppBack > myPrimeHigh)) {
            // Non-doublet rolls qualify; doublets qualify only with three or more trapped at the
            // start.
            if (B(oppPrimeLow - 1) < 2 && (die1 != die2 || featMyTrappedBefore > 2)) {
                if (featOppBack > myPrimeHigh && featShots < 11 && myBackOutsideBefore > oppBackOutsideBefore &&
                    featPointValueGain == maxPointValueGain) {
                    L.pendingBonus = 1000;
                    if (featMyTrappedBefore - maxTrappedReleased < 3) L.pendingBonus = 2000;
                }
                if (featMyAnchorsBefore == 0 && oppEscapeChanceBefore > 30 && featShots <= minShotsHitOne) {
                    L.pendingBonus = 3000;
                    if (myBackOutsideBefore > 18) L.pendingBonus = 5000;
                }
            }
            if (myEnterChance == 31 && featMyHomePointsBefore == 1 && minShotsHitOne > 10 && myHomeBlotsBefore == 0 &&
                B(7) < 1)
                L.pendingBonus = 9000;
        }
        scoreTerm6 += L.pendingBonus;
        if (featOppBack > myPrimeHigh) {
            scoreTerm6 += 500 * (featMyTrappedBefore - featMyTrapped);
            if (oppBackOutsideBefore == oppPrimeHigh && myBackBefore == oppPrimeLow - 1 && raceLead > 0 &&
                oppBackBefore < 25)
                scoreTerm6 += 300;
        }
    } else {
        // The bonus is 500 plus 100 per W checker beyond one on the edge point, so 3 there gives
        // 700.
        if (featMyAnchors >= featMyAnchorsBefore && oppBackBefore < 14 && maxHits == 0 && myBackBefore > 1)
            scoreTerm6 += 500 + 100 * (W(oppPrimeLow - 1) - 1);
        if (featMyTrappedBefore == featMyBlotsInOppHomeBefore) scoreTerm6 -= 80;
        if (W(featMyBack) == featMyTrappedBefore) scoreTerm6 -= 10;
    }
    // Counts each anchor beyond the first: one anchor adds 0 and three add 200.
    scoreTerm6 += 100 * (featMyAnchors - 1);
    if (W(oppPrimeLow - 1) > 2) {
        if (featMyAnchors > 1 && featPointValueGain > -1 && W(myBackBefore) < B(myBackBefore)) scoreTerm6 += 3000;
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3 &&
            (oppBackBefore == 25 || featMyBlotsInOppHome < 2))
            scoreTerm6 += 200;
    }
    if (featOppBack < 19 && featMyBackPastPrime > 18 && myHomeBlotsBefore + maxTrappedReleased > 0) scoreTerm6 -= 200;
    // With exactly three trapped at the start, the charge is 10 per point of the rearmost checker,
    // so point 4 costs 40.
    if (featMyTrappedBefore == 3) scoreTerm6 -= 10 * featMyBack;
}

// No anchor kept behind the run.
void noAnchorBehindRunRules() {
    if (B(oppPrimeLow - 1) > 1) {
        if (featMyTrapped > 1) scoreTerm6 -= 200;
        if (myEnterChance == 31 && oppBackBefore < 25 && myPrimeLength < 5 && maxHits > 0) scoreTerm6 -= 500;
    }
    // Charges 5 per shot above the best play, so 4 extra shots cost 20.
    if (featMyTrappedBefore + B(oppPrimeLow - 1) == 2 && myPrimeLength < 5 && minShotsHitOne > 10)
        scoreTerm6 -= 5 * (featShots - minShots);
    if (myEnterChance == 31 && featOppBlotsInOppHomeBefore > 0) scoreTerm6 -= 10 * featShots;
    // These rules need the top of the opponent's run within five points above the rearmost
    // checker.
    if (oppPrimeHigh < featMyBack + 6) {
        if (myBackBefore < oppPrimeLow - 1 && B(12) < 1) {
            if (featMyTrappedBefore == 1 && featMyCheckersOutsideHomeBefore - B(18) < 3 && myPrimeLengthBefore == 5)
                scoreTerm6 += 3000;
            if (raceLead > 0 && featMyCheckersOutsideHomeBefore < 4 && oppHomeHitFlag > 0) scoreTerm6 += 1000;
        }
        if (oppBackOutsideBefore == oppPrimeHigh) scoreTerm6 += 20 * featMyBack;
        if (maxPointValueGain < 0) scoreTerm6 += 3000;
    }
    if (oppPrimeLow == 2 && featShots == 0 && featOppAnchors > 0) scoreTerm6 += 300;
}

}  // namespace

void behindFivePointRun(SecondBranchLocals& L) {
    // Seeds the amount only when W on the edge point is 2 or more. edgePointGainedRules can still
    // replace it.
    if (W(oppPrimeLow - 1) > 1) {
        if (featMyTrappedBefore == 2 && featOppTrapped == 0) L.pendingBonus = 100;
        if (oppBackOutsideBefore == oppPrimeHigh && featMyAnchors > 1 && oppBackBefore < 25) L.pendingBonus = 1000;
        if (oppOutsideBefore < 5 && B(12) > 1) L.pendingBonus = 1000;
        if (B(oppPrimeLow - 1) < 2 && maxMyBack < oppPrimeLow - 1 && maxTrappedReleased > 0) L.pendingBonus = 1000;
    }
    // Runs only when W exceeds B on the edge point and the run starts above point 2.
    if (oppPrimeLow > 2 && W(oppPrimeLow - 1) > B(oppPrimeLow - 1)) edgePointGainedRules(L);
    // The shots are taken off even with no amount, so 0 with 4 shots gives -4.
    scoreTerm6 += L.pendingBonus - featShots;
    // Cleared because anchorKeptBehindRunRules adds pendingBonus again; without this, the amount
    // above would count twice.
    L.pendingBonus = 0;
    scoreTerm6 += 10 * W(oppPrimeLow - 1);
    if (featMyAnchors > 0) {
        anchorKeptBehindRunRules(L);
    } else {
        noAnchorBehindRunRules();
    }
}

void behindOppRun(SecondBranchLocals& L) {
    L.pendingBonus = 0;
    // Needs a run of exactly five points with maxMyBack under its low end. For example, a run on 3
    // to 7 with maxMyBack 2 qualifies.
    if (oppPrimeLength == 5 && maxMyBack < oppPrimeLow) {
        behindFivePointRun(L);
    } else {
        // The anchor rules always run before the escape and four-point-run rules, and L carries
        // their words forward.
        anchorsGivenUpAndKept(L);
        escapeBelowRunAndFourPointRun(L);
    }
}

}  // namespace corvell::backescape
