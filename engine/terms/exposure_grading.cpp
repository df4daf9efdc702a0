// Single-blot judgement, last list: the grading rules, for a blot the situation and
// common rules accepted. Most rules add a unit to the verdict (the structure term
// gives ten points per unit), a few add a count, and some set it back to 1, which
// discards what the rules before them added.
#include "engine/terms/exposure.h"

namespace corvell::exposure {

namespace {

// The rearmost checkers escape well; the anchors; the release of trapped checkers.
void escapeAnchorAndReleaseGrades(ExposureLocals& L) {
    if (myEscapeChance > 31) {
        // Within this group the one added unit sits between resets, so it survives only if none of
        // the resets after it fires.
        if (myPrimeLengthBefore + featMyHomePointsBefore + myHomeBlotsBefore == 2 && minShots > 18) L.verdict = 1;
        if (myEscapeChance > 60 && hitRollCount < 11) L.verdict += 1;
        if (B(myPrimeHigh) < 1) L.verdict = 1;
        if (myEnterChance > 75 && maxHomePointsGained + maxTrappedReleased + maxPrimeLength < 2) L.verdict = 1;
        if (myHomeBlotsBefore > 0) {
            if (maxHomePointsGained == 0) L.verdict = 1;
            if (oppBackOutsideBefore < 6 && raceLead < 0) L.verdict = 1;
        }
    }
    if (featMyAnchors > 2) L.verdict += 1;
    // Adds the number of anchors held before the move rather than a single unit; with two anchors
    // before, the verdict rises by 2.
    if (minShotsBestHomeGain > 10 && featShotsBefore + maxHomePointsGained + myHomeBlots == 0)
        L.verdict += featMyAnchorsBefore;
    // The release rules apply only when the move left fewer of the mover's checkers trapped than
    // before it.
    if (featMyTrapped < featMyTrappedBefore) {
        if (featMyBack > oppPrimeHigh && featShots == minShotsReleasing) {
            if (featMyBack > featOppBackOutfield) {
                if (myBackOutsideBefore > 12 && raceLead > 0) L.verdict += 1;
                if (myEscapeChance < 12 && featMyBack > featOppBackOutfield && featOppTrappedBefore == 1) L.verdict += 1;
            }
            if (featOppTrapped > featOppTrappedBefore) L.verdict += 1;
        }
        // A poor escape chance after a release still earns units when the opponent's rear checkers
        // were far out or sit well above the mover's rearmost.
        if (myEscapeChance < 20) {
            if (oppBackOutsideBefore > 12) L.verdict += 1;
            if (oppBackOutsideBefore == oppPrimeHigh && oppPrimeHigh > maxMyBack + 5) L.verdict += 1;
        }
    }
}

// The mover's run and home points, and home points gained.
void runAndHomePointGrades(ExposureLocals& L) {
    // A run of five or more earns a unit when the opponent's rearmost checker lies more than one
    // point past its top, and either that checker is at 25 or the run was shorter than five
    // before.
    if (myPrimeLength > 4 && featOppBack > myPrimeHigh + 1 && (featOppBack == 25 || myPrimeLengthBefore < 5))
        L.verdict += 1;
    if (myPrimeLength == 4 && myPrimeHigh == 22 && featHomePointsGained == maxHomePointsGained && featCoverRolls > 10 &&
        myHomeBlotsBefore == 1)
        L.verdict += 1;
    if (featMyHomePoints > 3 && myPrimeHigh < 24) {
        if (maxHomePointsGained == 0 && myHomeBlotsBefore > 0) L.verdict += 1;
        if ((B(L.topBlot) == -1 && oppPrimeHigh > maxMyBack + 5) || W(25) < -1) L.verdict = 1;
    }
    // More than three trapped checkers before the move throws away every unit added so far, though
    // the groups after this one may still add.
    if (featMyTrappedBefore > 3) L.verdict = 1;
    if (featHomePointsGained > 0) {
        // These resets apply only when the move gained as many home points as the best candidate
        // did.
        if (featHomePointsGained == maxHomePointsGained) {
            if (L.topBlot == 24 && B(L.topBlot) == 1) L.verdict = 1;
            if (featHomePointsGained > 1) L.verdict = 1;
            if (myPrimeLow < 19 && myPrimeLength > 3) {
                if (myPrimeLengthBefore == 1) L.verdict = 1;
                if (featMyAnchorsBefore > 0) L.verdict = 1;
            }
        }
        if (featShots == minShotsBestHomeGain && W(25) < 0) L.verdict = 1;
    }
}

// Hits in the mover's home board: one extra unit at most from extraPoint.
void homeBoardHitGrades(ExposureLocals& L) {
    // The home-board hit rules below fire only when the mover's entry or escape chances outweigh
    // the opponent's.
    if (myEnterChance > 56 || myEnterChance >= oppEnterChance || myEscapeChance - oppEscapeChance > 20) {
        if (W(25) < -1 && myPrimeHigh > myPrimeHighBefore && myPrimeLow < 20) L.verdict = 1;
        // This adds the full count of blots removed, not one unit; with three opponent blots in
        // the home board before and one after, the verdict rises by 2.
        if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1)
            L.verdict += featOppBlotsInMyHomeBefore - featOppBlotsInMyHome;
        // Each condition assigns rather than adds to extraPoint, so however many hold, the verdict
        // gains at most one unit here.
        if (myPrimeLength >= myPrimeLengthBefore) {
            if (W(25) < -1 && featHits == maxHits) L.extraPoint = 1;
            if (minShots > 0 || (W(myPrimeHigh + 2) > 1 && myPrimeLength > 3)) L.extraPoint = 1;
            if (myPrimeLow > L.topBlot - 6 && myPrimeLength == maxPrimeLength) L.extraPoint = 1;
            L.verdict += L.extraPoint;
        }
        // A reset after the extra unit, so more than four home points discards it along with
        // everything earlier.
        if (featMyHomePoints > 4) L.verdict = 1;
    }
    if (minShots > 10 && L.topBlot < 24) L.verdict = 1;
    // This is the same test as the count rule above, so a multi-blot hit can gain its count plus
    // up to two more units.
    if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1) {
        if (featShots == minShots) L.verdict += 1;
        if (myEscapeChance > 15 && featHomePointsGained == maxHomePointsGained) L.verdict += 1;
    }
    if (oppPrimeLength == 5 && maxMyBack < oppPrimeLow) L.verdict += 1;
}

// The candidate hits.
void hitGrades(ExposureLocals& L) {
    if (featOppTrappedBefore == 1) {
        if (myPrimeLowBefore > oppBackBefore - 6) L.verdict += 1;
        if (myPrimeLength == maxPrimeLength) L.verdict = 1;
    }
    // Zeroed before the home-board call, so the extra unit comes only from conditions checked
    // during this call.
    L.extraPoint = 0;
    if (featOppTrappedBefore == 0 && featMyTrappedBefore > 1) L.verdict += 1;
    if (B(L.topBlot) == 1 && L.topBlot > oppBackBefore) L.verdict += 1;
    // The home-board rules run only when the move reduced the opponent's blots in the mover's home
    // board.
    if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) homeBoardHitGrades(L);
    if (maxHits == B(25) - W(25) && myPrimeLength >= myPrimeLengthBefore) {
        if (myHomeBlotsBefore > 0 || W(25) > -3) {
            if (featAttackersOnOppBlots > 0) L.verdict += 1;
            if (featOppTrapped > featOppTrappedBefore && featOppTrappedBefore > 0) L.verdict += 1;
        }
        // A reset that can undo the units just added in this block.
        if (W(25) < -2 && maxTrappedReleased == 0) L.verdict = 1;
    }
    if (featHomePointsGained > 0 && maxRaisedPrimeLength == 0 && featPointValueGain == maxPointValueGain)
        L.verdict += 1;
}

// The run below the home board kept or raised, cover rolls, and the turn's shots.
void runCoverAndShotGrades(ExposureLocals& L) {
    // The group needs the run to reach below 20 and its top to be no lower than before the move.
    if (myPrimeLow < 20 && myPrimeHigh >= myPrimeHighBefore) {
        if (featCoverRolls > 10 && (myPrimeLength > 5 || featMyBack < myPrimeLowBefore)) {
            // The blot sits directly above the top of the run.
            if (L.topBlot == myPrimeHigh + 1) {
                if (myPrimeLength > 3 || B(L.topBlot) == -1 || featMyHomePoints > 3 || minShotsBestHomeGain > 10)
                    L.verdict += 1;
                if (myPrimeLength == 1 && W(24) == -2) L.verdict += 1;
                if (B(L.topBlot) == 1 && W(25) < -1) L.verdict += 1;
            }
            if (myBackOutsideBefore > 18) L.verdict += 1;
            if (minShots > 10 && L.topBlot < myPrimeHigh + 3 && myPrimeLength > myPrimeLengthBefore &&
                myHomeBlots - myHomeBlotsBefore == 1)
                L.verdict += 1;
        }
        if (featShots <= minShotsBestHomeGain && maxTrappedReleased + maxHomePointsGained + myHomeBlotsBefore == 0 &&
            featOutfieldPointsGained > -1)
            L.verdict += 1;
    }
    if (featOppBlotsInOppHome > 1) L.verdict += 1;
    // These rules apply only when even the best candidate leaves more than ten shots.
    if (minShots > 10) {
        if (featPointValueGain == maxPointValueGain && maxHitsOutsideHome == 0) {
            if (L.topBlot < oppBackBefore && featOppBack < 25) {
                if (featShots < 18 && myBackBefore < oppPrimeLow) L.verdict += 1;
                if (L.topBlot == 18 && B(L.topBlot) < 1 && maxHomePointsGained == 0) L.verdict += 1;
            }
            if (featShots == minShotsBestHomeGain && myHomeBlotsBefore == 0 && featMyBack > oppPrimeHigh) L.verdict += 1;
        }
        if (myBackOutsideBefore > 12 && featMyTrappedBefore > featMyTrapped) L.verdict += 1;
    }
}

// The blot just below or above the run, and the opponent's runs.
void blotBesideRunGrades(ExposureLocals& L) {
    // The blot sits directly below the low end of the run.
    if (L.topBlot == myPrimeLow - 1 && B(L.topBlot) < 2) {
        if (W(myPrimeLow - 2) > 1) {
            if (myEnterChance == 97 && W(1) < featMyTrappedBefore) L.verdict += 1;
            if (L.topBlot == 18 && myPrimeLength > 2) L.verdict += 1;
            if (minShotsBestHomeGain > 10 && maxHomePointsGained == 0 && featShots < 18) L.verdict = 1;
        }
        // For example, a run growing from length 3 to 5 while its top rises from 20 to 22, with
        // shots equal to the longest-prime candidate's minimum, resets the verdict.
        if (featShots == minShotsLongestPrime && myPrimeLength - myPrimeLengthBefore > 1 &&
            myPrimeHigh - myPrimeHighBefore > 1)
            L.verdict = 1;
    }
    if (L.topBlot < myPrimeLowBefore) {
        if (B(myPrimeHigh + 1) < -1) {
            if (featMyBlotsInOppHomeBefore - featMyBlotsInOppHome > 1 && minShotsReleasing == 36) L.verdict = 1;
            if (B(L.topBlot) < 1) L.verdict = 1;
            if (maxPointValueGain == 0) L.verdict = 1;
        }
        if (myPrimeLength == 5 && featCoverRolls > 0) L.verdict += 1;
    }
    // This group runs last, so this reset leaves a verdict of 1 unless the next rule adds one more
    // unit.
    if (oppPrimeLength == 5 && W(oppPrimeLow - 1) > 0 && maxMyBack < oppPrimeLow - 1) L.verdict = 1;
    if (oppPrimeLength > 5 && featMyBlotsInOppHome + featMyAnchors > 1) L.verdict += 1;
}

}  // namespace

void applyGradingRules(ExposureLocals& L) {
    // The order matters because later resets discard earlier units, so moving a call changes
    // results; the hit rules run only when the move hits.
    escapeAnchorAndReleaseGrades(L);
    runAndHomePointGrades(L);
    if (featHits > 0) hitGrades(L);
    runCoverAndShotGrades(L);
    blotBesideRunGrades(L);
}

}  // namespace corvell::exposure
