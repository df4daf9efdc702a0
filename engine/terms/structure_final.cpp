// The last rules of the structure term, common to every candidate: the term for a
// board closed at the start, the cut-off for a run of six or more, the penalty for
// missing a six-point run that another candidate makes, a blot left just below the
// run, a safe bear-in judged by a one-roll look-ahead (CountFollowUpRolls), and the
// contact-breaking bonus.
//
// Rules keep their order, one statement each; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include "engine/engine.h"
#include "engine/terms/structure.h"

namespace corvell::structure {

namespace {

// The weight v of a blot just below the run with more of the mover's checkers
// further back; g flags a run worth covering.
int chooseBlotBelowRunWeight() {
    int v = 0;
    int g = 0;
    if (Wpos(myPrimeLow - 2) > 1 && Wpos(25) > -2) {
        if (myPrimeHigh > myPrimeHighBefore || myPrimeLength == maxPrimeLength) g = 1;
        if (myPrimeLengthBefore == 4 && featMyTrappedBefore > 1 && featBlotsBelowOppBack == 0) scoreTerm5 += 100;
        if (Bpos(myPrimeLow - 1) < 1 && myEscapeChance > 40) scoreTerm5 += 50;
        if (featOppTrappedBefore == 0 && featOppBackOutfield < 12) scoreTerm5 += 50;
    }
    if (featPointValueGain == maxPointValueGain || (myPrimeLength >= myPrimeLengthBefore && myPrimeLength == 5) ||
        maxPrimeLength == 6) {
        if (featCoverRolls > 10 && (myPrimeLowBefore > 17 || Wpos(myPrimeLow - 2) != 1) &&
            (myHomeBlots - myHomeBlotsBefore < 1 || Bpos(myPrimeHigh + 1) == -1))
            g = 1;
        if (Wpos(25) < -1 && myEscapeChanceBefore > 50) v = myPrimeLength;
        if (myPrimeHigh == 23 && featShots < 3) g = 1;
        if (g == 1 && myEscapeChance > 10) {
            if (featOppBack == 25) v = 10;
            if (featShots < 7) v = 10;
            if (Wpos(myPrimeLow - 2) > 1 && featMyCheckersOutsideHome - featMyTrapped > 3) {
                v = 10;
                if (myPrimeLength > 3 && maxHitsOutsideHome + featOppTrappedBefore == 1 && featShots < 11) v = 300;
            }
            if (Wpos(25) < -1 && myBackBefore < 12 && featMyBackPastPrime < myPrimeLow - 2 &&
                maxMyBack < myPrimeLow - 2)
                v = 100;
            if (maxMyBack > myPrimeLow - 2) v = 0;
            if (myPrimeLength < 5 && featShots > 0 && featMyCheckersOutsideHome < 5) v = 0;
        }
        if (g == 1 && myPrimeLength == 5) {
            if (featMyBackPastPrime < myPrimeLow - 1) {
                if (Wpos(myPrimeHigh + 1) > -1 && oppPrimeLength != 5 && myBackBefore < oppBackOutsideBefore &&
                    (myHomeBlots <= myHomeBlotsBefore || Wpos(25) < 0))
                    v = 100;
                if (myEscapeChance > 40 && Bpos(myPrimeLow - 1) > -1) v = 300;
            }
            if (myBackBefore > 12) v = 10;
            if (Wpos(25) > -2) {
                if (featMyCheckersOutsideHomeBefore < 3) v = -30;
                if (myBackBefore > 11 && oppBackBefore < 25 && raceLead > 10) v = -50;
            }
        }
    }
    return v;
}

// A blot just below the run. The test for point 18 reads the exposure part's shared
// word as its last role left it: the exposed point, the builders' top point, or the
// divisor (never 18); 0 when no rule of the exposure part set it.
void scoreBlotBelowRun(const StructureLocals& L) {
    int v = 0;
    if (featMyTrappedBefore > 1 && featHomeSpareChange == 0 && Wpos(12) > 1 &&
        (featOppTrappedBefore == 1 || myPrimeHighBefore == 23) &&
        (maxHitsOutsideHome == 0 || minShotsReleasing > featShots)) {
        if (L.sharedPoint == 18) {
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 3) scoreTerm5 += 80;
            if (Wpos(13) > -2) scoreTerm5 += 80;
        }
        if (oppBackOutsideBefore > featOppBackOutfield && featOppBackOutfield < 13) scoreTerm5 += 100;
    }
    if (featOppBack > myPrimeHigh && myPrimeLength > 1 && featMyBackPastPrime < 18 &&
        (featShots == 0 || myEnterChance > 31 || myEscapeChance > 30)) {
        if (oppOutsideBefore == 1 && myBackBefore == 1 && myPrimeLength > 4 && myPrimeLow == featOppBack - 5)
            scoreTerm5 += 50;
        if (featShots < 11 || minShots > 10 || featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) {
            v = chooseBlotBelowRunWeight();
            scoreTerm5 += v;
        }
    }
    if (featOppBlotsInOppHomeBefore > 1) scoreTerm5 += 10 * L.exposureGrade;
    if (featOppAnchors + featMyHomePoints == 6) {
        if (Wpos(25) < -1) {
            scoreTerm5 -= v;
        } else {
            if (featMyBackPastPrime == 18 || featMyCheckersOutsideHome - featMyTrapped < 3) scoreTerm5 -= 100;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The block
// ---------------------------------------------------------------------------

void applyFinalAdjustments(StructureLocals& L) {
    if (featMyHomePointsBefore == 6 && oppBackBefore < 25) {
        // A closed board at the start.
        if (myBackOutsideBefore < oppBackBefore && oppBackBefore < myBackOutsideBefore + 3) scoreTerm5 = 1000;
        if (featMyHomePoints == 6) scoreTerm5 = 1000;
        scoreTerm5 += 10 * myPrimeLength;
    }
    if (myPrimeLength >= 6) return;
    if (maxPrimeLength > 5 && oppBackBefore > myPrimeHighBefore) scoreTerm5 -= 5000;
    if (Wpos(myPrimeLow - 1) == 1 && featMyBack < myPrimeLow - 1) scoreBlotBelowRun(L);
    if (myBackBefore == myPrimeLowBefore) {
        if (myPrimeLow > 18 && featMyCheckersOutsideHome < 2 && featShots == 0) {
            CountFollowUpRolls();
            if (featFollowUpRolls == maxFollowUpRollsSafest) scoreTerm5 += 2000;
        }
        if (L.exposureGrade == 0 && featBlotsBelowOppBack > 0) scoreTerm5 -= 1000;
        return;
    }
    if (myBackBefore < oppBackOutsideBefore) {
        if (oppBackOutsideBefore < 13 && oppBackBefore == 25 && myPrimeHigh < 23 && myEscapeChance > 60 &&
            featOppAnchors + featMyHomePoints < 6)
            scoreTerm5 += 30 * (featMyBlotsInMyOuter - featMyBlotsInMyOuterBefore);
        if (featMyBack > featOppBack) scoreTerm5 += 50 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
    }
}

}  // namespace corvell::structure
