// The back-escape term's blocks for released and escaped checkers: they run after
// the escape rules (or after the rules behind his five-point run) for every
// candidate of the second branch and go on adding to or replacing scoreTerm6.
//
// Checkers partly released (with the rules for his checkers on the bar), every
// trapped checker escaped or still trapped, a race rule, and two last rules that
// replace the whole value.
#include "libengine/engine.h"
#include "libengine/terms/backescape.h"

namespace tessaron::backescape {

namespace {

// Some point q from the mover's rearmost start point up to six above it holds three
// or more opponent checkers, or any opponent checker above his home board.
bool hisCheckersNearMyBack() {
    for (int q = myBackBefore; q <= myBackBefore + 6; ++q) {
        if (W(q) <= -3 || (q > 6 && W(q) < 0)) return true;
    }
    return false;
}

// The opponent's checkers on the points from..to.
int hisCheckersOn(int from, int to) {
    int n = 0;
    for (int p = from; p <= to; ++p) {
        if (W(p) < 0) n -= W(p);
    }
    return n;
}

// His spare checkers on his run: over its points, his checkers beyond two.
int hisSparesOnRun() {
    int s = 0;
    for (int p = oppPrimeLow; p <= oppPrimeHigh; ++p) s += -W(p) - 2;
    return s;
}

// His points of two or more between his run and the next mover's checker below it
// (down to point 1 when there is none).
int hisPointsBelowRun() {
    int n = 0;
    for (int p = oppPrimeLow - 1; p >= 0 && W(p) <= 0; --p) {
        if (W(p) <= -2) ++n;
    }
    return n;
}

// An opponent checker on one of the six points above his run.
bool hisCheckerAboveRun() {
    for (int p = oppPrimeHigh + 1; p <= oppPrimeHigh + 6; ++p) {
        if (W(p) < 0) return true;
    }
    return false;
}

// The mover's lowest point above 6 holding two or more checkers; 0 when none.
int myLowestPointAboveSix() {
    for (int m = 7; m <= 24; ++m) {
        if (W(m) >= 2) return m;
    }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Some trapped checkers released
// ---------------------------------------------------------------------------

void scorePartlyReleased(BackEscapeLocals& L) {
    // At most one of his on the bar and anchors kept, a poor escape, or many of the
    // mover's blots in his home board before.
    if (!(B(25) >= -1 && (featMyAnchors > 1 || (featOppAnchors < 3 && myEscapeChance < 42) || featMyBlotsInOppHomeBefore > 2))) return;
    scoreTerm6 += (L.trappedAtStart - featMyTrapped) * (100 - featShots);
    if (featMyTrapped == 1 && maxMyBack < oppPrimeLow && maxHits == 0 && featMyAnchors == 0 && featMyAnchorsBefore > 0 && raceLead < -10 && myEnterChance < 75 && myPrimeLength < oppPrimeLength) scoreTerm6 -= 500;
    if (featMyTrapped == 1 && maxMyBack < oppPrimeLow && maxHits == 0 && featMyAnchors == 0 && featMyAnchorsBefore > 0 && oppPrimeLength < 3 && W(7) < 2) scoreTerm6 -= 100;
    if (featMyTrapped == 1 && maxMyBack < oppPrimeLow && maxHits == 0 && raceLead > -10 && featMyBackPastPrime > oppBackOutsideBefore && minShotsNoBackBlots > 0) scoreTerm6 += 2000;
    if (featMyTrapped == 1 && maxMyBack < oppPrimeLow && featMyAnchorsBefore > 0 && featMyAnchors == 0 && featOppBackOutfield < featMyBackPastPrime && featOppBackOutfield == oppPrimeHigh) scoreTerm6 -= 1000;
    if (featMyTrapped == 1 && maxMyBack < oppPrimeLow && featMyAnchorsBefore > 0 && featMyAnchors == 0 && featShots > 10 && minShots < 11 && oppPrimeHigh < myBackBefore + 6) scoreTerm6 -= 100;
    if (minShots < 11 && featShots > 10) scoreTerm6 -= 5 * featShots;
    // Blots in his outer board, not too many shots, his bar empty.
    const bool outerBlotsBarEmpty = featMyBlotsInOppOuter > 0 && featShots < 20 && W(25) == 0;
    if (outerBlotsBarEmpty && oppPrimeLength == 5 && featMyAnchors > 0 && featShots < 11) scoreTerm6 += 100;
    if (outerBlotsBarEmpty && maxTrappedReleased == featMyTrappedBefore - featMyTrapped && (featShots == 0 || minShotsReleasing > 10)) scoreTerm6 += 100;
    if (outerBlotsBarEmpty && oppPrimeHigh == myBackBefore + 5 && featMyBack > myBackBefore) scoreTerm6 += 100;
    if (featMyBlotsInOppOuter > 0 && featShots < 11 && W(25) == 0 && featMyBlotsInOppHomeBefore > featMyBlotsInOppHome && featOppBlotsInMyOuter > 0) scoreTerm6 += 500;
    if (!outerBlotsBarEmpty && W(12) > 1 && W(12) > B(12)) scoreTerm6 += 100;
    if (!outerBlotsBarEmpty && W(12) <= 1 && featMyTrappedBefore - featMyTrapped > 1 && featShots < 11 && featMyBackPastPrime < 11 && myBackOutsideBefore > 12 && featMyBack < oppPrimeLow && featHomePointsGained > 0) scoreTerm6 += 500;
    if (!outerBlotsBarEmpty && W(12) <= 1 && !(featMyTrappedBefore - featMyTrapped > 1 && featShots < 11) && myEnterChance > 75 && maxMyBack < oppPrimeLow && featMyBackPastPrime >= oppBackOutsideBefore && featShots < 18) scoreTerm6 += 200;
}

void scoreBarAfterRelease() {
    // Two or more of his on the bar, his run shorter than five and its top within
    // six points of the mover's rearmost start point.
    const bool twoOnBarShortRunInReach = W(25) <= -2 && oppPrimeLength < 5 && oppPrimeHigh < myBackBefore + 6;
    if (twoOnBarShortRunInReach && featBlitzBuilders < maxBlitzBuilders && featHomePointsGained < 1) scoreTerm6 -= 200;
    if (twoOnBarShortRunInReach && featCoverRolls == maxCoverRollsNoPointLoss && featHomePointsGained >= 0) scoreTerm6 += 100;
    // Some of his on the bar.
    if (W(25) < 0 && featMyHomePoints == 5 && oppPrimeLength == 5 && maxMyBack < 7) {
        if (featShots < 11) scoreTerm6 += 2000;
        if (W(oppPrimeLow - 1) > 1 || (featMyTrapped == 1 && featMyBack == oppPrimeLow - 1)) scoreTerm6 += 3000;
        if (W(25) <= -2) scoreTerm6 += 5000;
    }
    if (W(25) < 0 && featMyHomePoints == 5 && !(oppPrimeLength == 5 && maxMyBack < 7) && (oppPrimeLength > 3 || (oppPrimeHigh > maxMyBack + 5 && myEscapeChance < 20))) {
        scoreTerm6 += 1000;
        if (W(25) <= -2) scoreTerm6 += 1000;
    }
    if (W(25) < 0 && featMyHomePoints == 5 && featOppBlotsInDirectRange > 0 && featHits == maxHits && myEnterChance > 31) {
        scoreTerm6 += 100;
        if (W(25) == -1 || myEscapeChance > 60 || myEscapeChance == myEnterChance) scoreTerm6 += 999;
    }
    if (W(25) < 0 && featShots == minShotsHitOne && featMyAnchors > 0) scoreTerm6 += 100;
    if (W(25) < 0 && myEscapeChance < 20 && oppEscapeChance <= oppEscapeChanceBefore && featMyCheckersOutsideHome - featMyCheckersInOppHome < 3) scoreTerm6 += 100;
    if (W(25) < 0 && hitTrapsFlag == 0 && maxHomeGainWithHomeHit == 0 && featOppTrapped > featOppTrappedBefore) {
        if (myHomeBlots == 0) scoreTerm6 += 200;
        if (planFlag > 0 && featShots < 11 && maxHomePointsGained < 2) scoreTerm6 += 999;
    }
    if (W(25) < 0 && minShots > 10 && featShots == minShots && maxPointValueGain < 1) scoreTerm6 += 50;
    if (W(25) < 0 && myBackOutsideBefore < 13 && W(myBackOutsideBefore) == 0 && myPrimeLength > myPrimeLengthBefore) scoreTerm6 += 200;
    // A veto that asks for some of his checkers on the bar and for his bar empty at
    // once: it never applies, and is kept as the rule stands.
    if (W(25) < 0 && myEnterChance == 31 && oppPrimeLength > 4 && featMyAnchors == 0 && featMyBack < oppPrimeLow && featShots > 10 && W(25) == 0) scoreTerm6 = -999;
    // His bar empty.
    if (W(25) >= 0 && W(7) > 1 && B(7) < 2) {
        scoreTerm6 += 50;
        if (featOppBack < 19 && maxHits == 0) scoreTerm6 += 100;
        if (maxHits == 0 && maxPointValueGain == 0 && maxMyBack < oppPrimeLow) scoreTerm6 += 300;
    }
    if (W(25) >= 0 && B(12) == 2 && W(12) > 2) scoreTerm6 += 100;
    if (W(25) >= 0 && featOppBack < myPrimeLow && myBackOutsideBefore > oppBackOutsideBefore && featMyAnchors < featMyAnchorsBefore) scoreTerm6 -= 1000;
}

// ---------------------------------------------------------------------------
// Every trapped checker escaped
// ---------------------------------------------------------------------------

void scoreAllEscaped(BackEscapeLocals& L) {
    L.soundEscape = 0;
    if (oppBackOutsideBefore > featMyBack && featShots < 20) {
        if (featShots == minShotsReleasing && ((raceLead > 12 && W(25) == 0) || (featHits > 0 && hitTrapsFlag == 0) || planFlag == 0)) L.soundEscape = 1;
        if (featShots < 11) L.soundEscape = 1;
        if (oppPrimeLength == 5) L.soundEscape = 1;
        if (L.soundEscape != 0) scoreTerm6 += 10 * featMyBack;
    }
    if (featShots < 11) scoreTerm6 += 20;
    // The fixed values for a safe escape, skipped when his board is weak, his run
    // short and the mover well behind in the race.
    const bool notWeakBoardBehind = !(myEnterChance >= 75 && oppPrimeLength <= 3 && raceLead <= -10);
    const bool fewShotsPoorEscape = featShots < 11 && myEscapeChance < 20;
    if (notWeakBoardBehind && fewShotsPoorEscape && (W(25) == 0 || (maxHomePointsGained < 1 && W(25) < 0))) scoreTerm6 = 500 - 10 * featShots;
    if (notWeakBoardBehind && fewShotsPoorEscape && (featShots == 0 || featShots == minShots)) scoreTerm6 = 998;
    if (notWeakBoardBehind && fewShotsPoorEscape && L.trappedAtStart == 1 && W(25) < 0 && (maxHomePointsGained < 1 || (featHits > 0 && featHits == maxHits))) scoreTerm6 = 998;
    if (notWeakBoardBehind && fewShotsPoorEscape && featMyBack > featOppBackOutfield) scoreTerm6 = 998;
    if (notWeakBoardBehind && !fewShotsPoorEscape && W(25) <= -2 && myEnterChance > oppEnterChance && (myHomeBlots == 0 || myHomeBlotsBefore == 1) && ext(oppEscapeChance) / 2 < myEscapeChance) scoreTerm6 = 998;
    if (notWeakBoardBehind && !fewShotsPoorEscape && minShots > 10 && featShots < 18 && maxPointValueGain == 0 && maxHits == 0) scoreTerm6 = 998;
    if (notWeakBoardBehind && oppBackBefore > myPrimeHigh && featMyBack > oppBackOutsideBefore && featShots < 11) scoreTerm6 = 998;
    if (featShots >= 11 && featShots <= 19 && featShots == minShotsReleasing && myBackOutsideBefore > 12 && featMyAnchorsBefore == 0) scoreTerm6 = 500;
    if (featShots >= 11 && featShots <= 19 && featShots == minShotsReleasing && maxHomePointsGained == 0 && maxHits == 0 && B(myPrimeHigh + 1) == 1 && oppBackBefore > myPrimeHigh) scoreTerm6 = 998;
    if (featShots <= 10 && featMyBack > featOppBackOutfield && featOppBack > myPrimeHigh && featOppBack < 25 && oppPrimeHigh > 5) scoreTerm6 = hisCheckersOn(myBackBefore + 1, featOppBackOutfield + 1) > 8 ? 2000 : 1000;
    if (featShots < 4 && myEscapeChance < 50 && (featMyBlotsInOppHomeBefore == 2 || L.trappedAtStart == 1) && (raceLead > -10 || (oppBackBefore > myPrimeHigh && maxHits == 0))) scoreTerm6 = 998;
    if (featShots == 0 && maxHits == 0 && featOppBack - featMyBack < 7 && raceLead > 12) scoreTerm6 = featMyBack == maxMyBack ? 4000 : 2000;
    if (featShots == 0 && featOppAnchors > 1) scoreTerm6 += 1000;
    // His home board five points strong.
    if (myEnterChance == 31 && featMyBack == oppBackOutsideBefore && oppBackOutsideBefore < myBackBefore + 7) scoreTerm6 = 998;
    if (myEnterChance == 31 && featMyBack > oppBackOutsideBefore && featShots < minShots + 5 && featPointValueGain == maxPointValueGain) scoreTerm6 = 998;
    if (myEnterChance == 31 && featMyBlotsInOppHomeBefore == 1 && featShots < 11 && raceLead > -12 && hisCheckersNearMyBack()) scoreTerm6 = 2000;
    if (myEnterChance == 31 && !(featMyBlotsInOppHomeBefore == 1 && featShots < 11 && raceLead > -12) && featShots > 10 && minShots < 11 && raceLead > -12 && featMyBack < featOppBackOutfield && !hisCheckersNearMyBack()) {
        scoreTerm6 = 0;
        if (featShots > 19) scoreTerm6 = -2000;
    }
    if (myEnterChance == 31 && featMyTrappedBefore == 1 && hitTrapsFlag == 0 && featShots == minShotsReleasing && oppBackBefore < myPrimeLow && featHits > 0) scoreTerm6 = 2000;
    // His bar.
    if (W(25) < 0 && B(25) <= -2 && oppPrimeHigh < featMyBack + 6) scoreTerm6 -= 900;
    if (W(25) == -1 && B(25) >= -1 && myPrimeLength > 4 && myPrimeLow < 20 && featMyBack > featOppBackOutfield && (myEnterChance == myEscapeChance || oppPrimeLength < 3) && featMyTrapped < 3 && (featOppBackOutfield < 9 || featOppBackOutfield > 12)) scoreTerm6 -= 1200;
    if (W(25) == -1 && B(25) >= -1 && raceLead > 10 && featShots == minShotsNoBackBlots && featShots < 3) scoreTerm6 += 60;
    if (W(25) >= 0 && featMyBack == maxMyBack && featShots < 15 && W(13) == -2 && raceLead > -12 && maxHomePointsGained == 0 && maxHits == 0 && myEscapeChance > 20) scoreTerm6 += 1000;
    if (W(25) >= 0 && !(W(25) >= 0 && featMyBack == maxMyBack && featShots < 15 && W(13) == -2) && W(7) > 1 && B(7) < 2 && myEscapeChance < 20 && featShots == minShots) scoreTerm6 += 500;
    // Against his five-point run, or a longer race.
    if (featShots < 11 && oppPrimeLength == 5) {
        scoreTerm6 = 2500 * featMyTrappedBefore;
        if (featOppBack > myPrimeHigh || raceLead > -10) scoreTerm6 += 2000;
    }
    if (featShots < 11 && oppPrimeLength != 5 && raceLead > -10 && featOppBackOutfield < featMyBack && oppPrimeLength > 2) scoreTerm6 += 1000;
    if (W(25) == 0 && featMyTrappedBefore == 1 && featShots == 0) {
        if (myEscapeChance < 25 || raceLead > 10) scoreTerm6 += 2000;
        if (featMyBack == myPrimeLow) scoreTerm6 += 1000;
    }
}

// ---------------------------------------------------------------------------
// Still trapped
// ---------------------------------------------------------------------------

void scoreStillTrapped() {
    if (maxMyBack < oppPrimeLow && featMyTrappedBefore == 1 && maxPointValueGain == 0 && maxHits == 0 && W(featMyBack + 6) >= -1 && (featShots < 11 || featShots == minShots)) scoreTerm6 += 100 * (featMyBack - myBackBefore);
    // Some candidate gets past his run while this one stays below the mover's run;
    // a short run of his with few spares and no strong points below it. The second
    // test of the run's length compares the mover's entry chance with 13, a value
    // it never takes: that alternative never holds, and is kept as the rule stands.
    const bool shortRunFewSpares = maxMyBack >= oppPrimeLow && featMyBackPastPrime < myPrimeLow && (oppPrimeLength < 3 || myEnterChance == 13) &&
                                   (hisSparesOnRun() == 0 || (hisSparesOnRun() == 1 && myEnterChance > 31)) && hisPointsBelowRun() < 2 && W(25) >= -1;
    if (shortRunFewSpares && !hisCheckerAboveRun() && (scoreTerm5 > 500 || raceLead < -10 || featShots == minShots)) {
        if (W(12) > 1 || B(12) < 2 || featOppBackOutfield < 12) scoreTerm6 += 500;
        if (oppPrimeLength == 1 && W(oppPrimeLow) == -2 && featOppBackOutfield == oppPrimeLow) scoreTerm6 += 500;
    }
    if (shortRunFewSpares && hisCheckerAboveRun() && featMyBack == oppPrimeLow - 1 && featShots == minShots) scoreTerm6 += 50;
    if (maxMyBack >= oppPrimeLow && featMyBlotsInOppHome > 0 && maxMyBack == featOppBack) scoreTerm6 -= 2000;
}

// ---------------------------------------------------------------------------
// Behind in the race, no hit possible
// ---------------------------------------------------------------------------

void scoreBehindInRace() {
    if (!(raceLead < -10 && oppBackBefore < myPrimeLow && maxHits == 0)) return;
    if (myBackBefore > oppPrimeHigh && featShots < 11) scoreTerm6 -= 100 * (featMyBack - myBackBefore);
    if (!(myBackBefore > oppPrimeHigh && featShots < 11) && featMyAnchors < 2 && featMyBack < oppPrimeLow && oppPrimeLength < 4 && featOppBackOutfield > 12 && featShots < 11) {
        // m: the mover's lowest point above 6 with two or more checkers; without one
        // the rule does not apply.
        const int m = myLowestPointAboveSix();
        if (m != 0 && (m > featOppBackOutfield || hisCheckersOn(m + 1, featOppBackOutfield) == 1)) scoreTerm6 += featMyBack < 7 ? 100 * featMyBack : 10 * (12 - featMyBack);
    }
}

// ---------------------------------------------------------------------------
// Last rules
// ---------------------------------------------------------------------------

void applyLastRules() {
    if (myEscapeChance > 30 && myEnterChance > oppEnterChance && myPrimeLength == 5 && featOppBlotsInMyHome == 1 && featCoverRolls < maxCoverRollsNoPointLoss) scoreTerm6 = featMyBlotsInOppOuter;
    if (myHomeBlots > 0 && W(25) < 0 && featMyHomePoints == 5 && featCoverRolls < 11 && maxCoverRollsNoPointLoss > 10 && (minShots > 10 || myEscapeChance > 20)) scoreTerm6 = featMyTrappedBefore - featMyTrapped;
}

}  // namespace tessaron::backescape
