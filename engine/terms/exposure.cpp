// The home-blot exposure judgement of a contact candidate: may the mover leave his
// blots on the six points below the opponent's rearmost checker, which stands in
// the mover's home board or on the bar after the candidate?
//
// The routine counts those blots and the opponent rolls that hit them, then runs a
// long hand-written rule list. Its verdict: 0 the blots are not accepted, 1
// accepted, above 1 accepted more strongly. The structure term, its only caller,
// turns the verdict into points and reads hitRollCount afterwards; the verdict is
// also kept in exposureVerdict for the later terms of the same candidate.
//
// The rules run strictly in order, each on the words the rules before it left; a
// group's condition is tested once, when the group is reached. Odd-looking rules are
// intended.
#include "engine/terms/exposure.h"

#include "engine/engine.h"
#include "engine/terms/terms.h"

namespace corvell {

void JudgeBlotExposure(word& grade, word& point) {
    exposure::ExposureLocals L(grade, point);
    hitRollCount = 0;
    exposure::scanBlotsBelowOppBack(L);
    exposure::applyFrameRules(L);
    if (L.topBlot == featMyBack) {
        exposure::applyRearmostBlotVetoes(L);
    } else if (L.verdict == 1) {
        exposure::judgeSingleBlot(L);
    } else {
        exposure::applySeveralBlotRules(L);
    }
    exposure::applyFinalRules(L);
}

namespace exposure {

// ---------------------------------------------------------------------------
// Blot scan and frame
// ---------------------------------------------------------------------------

// hitRollCount is 0 at the first call, so CountHittingRolls clears the roll marks
// first; each further blot adds its hitting rolls to the union.
void scanBlotsBelowOppBack(ExposureLocals& L) {
    if (featOppBack > 18) {
        const int top = featOppBack;
        for (int p = top - 1; p >= top - 6; --p) {
            if (W(p) == 1) {
                const word blot = static_cast<word>(p);
                CountHittingRolls(blot);
                L.verdict += 1;
                if (L.verdict == 1) L.topBlot = blot;
            }
        }
    }
}

void applyFrameRules(ExposureLocals& L) {
    L.blotAccepted = 0;
    // Two or more blots: no roll count for a single blot, and the verdict starts at 0.
    if (L.verdict > 1) {
        hitRollCount = 99;
        L.verdict = 0;
    }
    // Some play of the turn raises the run, this one does not, and the point above
    // the run held a blot of the mover.
    if (maxRaisedPrimeHigh > 0 && myPrimeHigh <= myPrimeHighBefore && maxPrimeLength < 6 &&
        B(myPrimeHighBefore + 1) == 1 && featOppBlotsInOppHome == featOppBlotsInOppHomeBefore) {
        if (myPrimeLowBefore < oppBackBefore - 6 && maxRaisedPrimeLength == myPrimeLengthBefore) L.verdict = 0;
        if (minShotsTrapping == 0) L.verdict = 0;
    }
}

void applyRearmostBlotVetoes(ExposureLocals& L) {
    if (minShotsReleasing == 0) L.verdict = 0;
    if (minShotsLongestPrime == 0 && myBackBefore > oppPrimeHigh) L.verdict = 0;
    if (featShots - minShots > 19) L.verdict = 0;
}

void judgeSingleBlot(ExposureLocals& L) {
    applySituationRules(L);
    applyCommonAcceptanceRules(L);
    if (L.blotAccepted == 1) applyGradingRules(L);
}

// ---------------------------------------------------------------------------
// Several blots (or a single vetoed blot)
// ---------------------------------------------------------------------------

namespace {

// Two blots, the mover's run starting below his home board, and the candidate traps
// more opponent checkers.
void twoBlotsTrappingRules(ExposureLocals& L) {
    if (featShots == minShotsHitOne || featOppTrapped - featOppTrappedBefore > 1) {
        if (featOppTrappedBefore == 0) {
            if (myBackBefore < oppPrimeLow) L.verdict = 1;
            if (oppBackBefore < 14 && raceLead < 12 && myEscapeChance > 20) L.verdict = 1;
        }
        if (minShots > 10) L.verdict = 1;
        if (myEnterChance > 75) L.verdict = 1;
    }
    if (featMyTrappedBefore + featMyTrapped == 1 && myEscapeChanceBefore < 12) L.verdict = 1;
    if (minShotsHitOne > 10 && oppBackBefore < 25 && W(25) < -1) {
        if (featMyHomePointsBefore > 3 && featMyTrapped > 1) L.verdict = 1;
        if (featOppBlotsInMyHomeBefore + featOppAnchors > 1 && minShotsHitTwo < minShotsHitOne + 4) L.verdict = 1;
    }
}

// Two blots while the run keeps its top (or every best home gain leaves many shots).
void twoBlotsRunKeptRules(ExposureLocals& L) {
    if (myEnterChance > 56) {
        if (featHits > 1 && featHomePointsGained == maxHomePointsGained) {
            if (minShotsHitTwo - minShotsHitOne < 5 && featMyHomePoints > 2) L.verdict = 1;
            if (myEscapeChance + myEnterChance == 139 && W(24) < 1) L.verdict = 1;
            if (myEscapeChance > 25 && featMyHomePoints > 3) L.verdict = 1;
        }
        if (myBackBefore < oppPrimeLow) {
            if (featOppBlotsInOppHome > 1) L.verdict = 1;
            if (minShotsHitOne > 19 && oppBackBefore < myPrimeLowBefore) L.verdict = 1;
            if (featOppTrappedBefore == 1 && oppBackBefore == myPrimeHighBefore + 1 &&
                maxHitsOutsideHome + featHits == 1 && minShotsAllReleased > featShots)
                L.verdict = 1;
        }
    }
    if (featMyBlotsInOppHomeBefore > 1 && featMyBack > 11) L.verdict = 1;
    if (minShotsLongestPrime > 10) {
        if (maxRaisedPrimeHigh == 0) {
            if (maxHitsOutsideHome + featOppTrapped == 1 && minShotsAllReleased > featShots && oppBackBefore < 24 &&
                (myBackBefore < oppPrimeLow || myEscapeChance > 40))
                L.verdict = 1;
            if (maxPrimeLength == myPrimeLengthBefore) {
                if (minShotsLongestPrime > 18 && featShots < minShotsBestPointValue) L.verdict = 1;
                if (featOppTrappedBefore == 1 && W(25) < -1 && B(25) == 0 && myPrimeLengthBefore == 5) L.verdict = 1;
            }
        }
        if (myPrimeLength > myPrimeLengthBefore && oppBackBefore == maxRaisedPrimeHigh) L.verdict = 1;
        if (oppPrimeHigh < 6 && minShotsHitOne > 10 && myBackBefore < 13) L.verdict = 1;
        if (myPrimeHigh - myPrimeHighBefore > 1) L.verdict = 1;
    }
    if (minShots > 10) {
        if (maxMyBack < oppPrimeLow) {
            if (oppPrimeLength == 5 && featMyBack == oppPrimeLow - 1) L.verdict = 1;
            if (featShots == minShotsHitOne && L.topBlot < 24 && minShotsHitTwo == 36) L.verdict = 1;
        }
        if (minShots > 20 && featMyTrappedBefore == 0) L.verdict = 1;
        if (myBackBefore < myPrimeLowBefore) {
            if (featHits > 1 && oppPrimeLength < 3 && myEnterChance > 75 && featOppBlotsInOppHome > 0) L.verdict = 1;
            if ((minShotsBestHomeGain > 17 || myBackOutsideBefore > 18) && featShots < minShots + 10 &&
                (myBackBefore < 12 || featOppAnchors > 0) && W(myPrimeHighBefore + 1) > 0 &&
                B(myPrimeHighBefore + 1) == -1)
                L.verdict = static_cast<word>(featMyTrappedBefore + myHomeBlotsBefore);
        }
        if (myEscapeChance > 70) L.verdict = 1;
    }
}

// Two blots, and no play of the turn that hits one checker leaves ten or fewer shots.
void twoBlotsNoSafeSingleHitRules(ExposureLocals& L) {
    if (oppBackBefore < 25 && myPrimeHighBefore > 21 && maxMyBack < oppPrimeLow) L.verdict = 1;
    if (raceLead < -30) {
        if (oppPrimeHigh < 6 && myPrimeLength < 4) L.verdict = 1;
        if (oppBackOutsideBefore == oppPrimeHigh && maxPrimeLength < 4) L.verdict = 1;
    }
    if (minShotsHitOne == featShots) {
        if (oppOutsideBefore < 3 && raceLead < 5 && myPrimeLow > oppBackBefore - 4) {
            if (oppOutsideBefore == 1) L.verdict = 1;
            if (featMyTrappedBefore == 0) L.verdict = 1;
        }
        if (myBackOutsideBefore == myPrimeLowBefore) L.verdict = 1;
    }
}

}  // namespace

void applySeveralBlotRules(ExposureLocals& L) {
    if (featBlotsBelowOppBack == 2) {
        if (myPrimeLow < 20) {
            if (featOppTrapped > featOppTrappedBefore) twoBlotsTrappingRules(L);
            if (myPrimeHigh >= myPrimeHighBefore || minShotsBestHomeGain > 20) twoBlotsRunKeptRules(L);
            if (featOppTrappedBefore < 2 && minShotsHitOne > 10) twoBlotsNoSafeSingleHitRules(L);
        }
        if (featOppTrapped - featOppTrappedBefore > 1 && featMyHomePoints > 3) L.verdict = 1;
    }
    if (myEnterChance > 75 && oppBackBefore < 13) L.verdict = 1;
    if (oppOutsideBefore + featOppTrappedBefore == 1 && featMyHomePoints > 3) L.verdict = 1;
}

// ---------------------------------------------------------------------------
// Final rules, for every path
// ---------------------------------------------------------------------------

// When some play of the turn brings every checker home, the blots are accepted.
void applyFinalRules(ExposureLocals& L) {
    if (maxMyBack > 18) L.verdict = 1;
    exposureVerdict = L.verdict;
}

}  // namespace exposure

}  // namespace corvell
