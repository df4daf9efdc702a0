// The library's back-escape term scoreTerm6: how the candidate handles the mover's
// rearmost checkers.
//
// The term starts from the rearmost checker's point. A rearmost checker already out
// in the open (above his outfield checkers or above 6) gets a short list of escape
// rules and the term ends. Otherwise the checkers still behind or just escaped from
// his run go through the second branch: the trapped checkers, a five-point run of
// his that every candidate stays behind, anchors, escape, and then the blocks in
// backescape_released.cpp.
//
// The rules are hand-tuned and run strictly in order: later rules add to the value
// or replace it.
#include "libengine/terms/backescape.h"

#include "libengine/engine.h"

namespace tessaron {

namespace backescape {

namespace {

// ---------------------------------------------------------------------------
// Start value
// ---------------------------------------------------------------------------

void scoreStartValue() {
    scoreTerm6 = (featMyBackPastPrime < 13 && myEnterChance == 97) ? -featMyBack : static_cast<int>(featMyBack);
}

// ---------------------------------------------------------------------------
// First branch: the rearmost checker out in the open
// ---------------------------------------------------------------------------

void scoreRearInTheOpen() {
    if (featMyBack < featOppBackOutfield && featMyBack > myBackBefore && featShots == 0 && maxMyBack < oppBackOutsideBefore && raceLead > -10 && W(25) >= -1 && raceLead > 0) scoreTerm6 += 100 * (featMyBack - myBackBefore);
    if (featMyBack < featOppBackOutfield && featMyBack > myBackBefore && featShots == 0 && maxMyBack < oppBackOutsideBefore && raceLead > -10 && W(25) >= -1 && minShots == 0 && featOppBack > myPrimeHigh && maxHitsOutsideHome == 0 && featShotsBefore > 10) scoreTerm6 += 999;
    if (featMyBack < featOppBackOutfield && featMyBack > myBackBefore && featShots == 0) scoreTerm6 += 100 + featMyBack - myBackBefore;
    if (featMyBack < featOppBackOutfield && featMyBack > myBackBefore && featShots >= 11 && featShots <= 19 && B(myBackBefore) > 1 && myEscapeChance > 6 && (myEscapeChance > 50 || featOppBlotsInOppHome > 1 || (myEscapeChance > 30 && featOppBlotsInOppHome > 0))) scoreTerm6 += 100;
    if (featMyBack < featOppBackOutfield && raceLead < 10 && myEscapeChance > 6 && featMyBack == myBackBefore && featOppBlotsInOppHome > 1) scoreTerm6 += 100;
    if (featMyBack < featOppBackOutfield && raceLead < 10 && myEscapeChance > 6 && featMyBack == myBackBefore && myEscapeChance > 50 && myPrimeLength > 5) scoreTerm6 += 500;
    if (featMyBack < featOppBackOutfield && raceLead < 10 && myEscapeChance > 50) scoreTerm6 += 10 * (featOppBackOutfield - featMyBack);
    if (featMyBack < featOppBackOutfield && oppBackBefore == oppBackOutsideBefore) scoreTerm6 -= featMyCheckersOutsideHome;
    if (featMyBack >= featOppBackOutfield && featShots == 0) {
        scoreTerm6 += 10;
        if (myBackBefore < oppBackOutsideBefore && raceLead > 10) scoreTerm6 += 20 * (featMyBack - myBackBefore);
    }
    // Past his outfield checkers with few shots and well ahead: a fixed value.
    if (featMyBack >= featOppBackOutfield && featShots >= 1 && featShots <= 4 && W(myBackBefore) < B(myBackBefore) && raceLead > 10 && W(25) == 0) scoreTerm6 = 100 - 20 * featShots + featMyBack - myBackBefore;
}

// ---------------------------------------------------------------------------
// Second branch: the trapped checkers
// ---------------------------------------------------------------------------

void countTrappedAtStart(BackEscapeLocals& L) {
    L.trappedAtStart = 0;
    for (int j = 0; j <= oppPrimeLow; ++j) {
        if (B(j) > 0) L.trappedAtStart = static_cast<word>(L.trappedAtStart + B(j));
    }
}

// A lone opponent checker on one of the points 6 down to the mover's rearmost.
bool hisBlotFromSixDownToMyBack() {
    for (int q = 6; q >= featMyBack; --q) {
        if (W(q) == -1) return true;
    }
    return false;
}

// The rules for one point d behind his run that holds checkers of the mover.
void scoreTrappedPoint(BackEscapeLocals& L, int d) {
    if (featMyAnchors > 1 && W(d) > 1) {
        scoreTerm6 += 10 + 2 * d;
        if (myEscapeChance < 30) {
            scoreTerm6 += 100 + 20 * d;
            L.poorEscapeAnchors = static_cast<word>(L.poorEscapeAnchors + 1);
        }
        if (L.poorEscapeAnchors == 1) scoreTerm6 += 50 * (6 - d);
        if (L.poorEscapeAnchors > 1) scoreTerm6 += (W(d) - 2) * 5 * d;
    }
    // At most one anchor, several trapped, the top of his run within reach of d and
    // at most one of his on the bar.
    const bool fewAnchorsRunInReach = featMyAnchors <= 1 && featMyTrapped > 1 && oppPrimeHigh < d + 6 && W(25) >= -1;
    if (fewAnchorsRunInReach && myEnterChance < 97) {
        if (W(d) > 2) scoreTerm6 += 10 * d;
        if (W(d) == 1 && (featMyAnchors > 0 || featShots < 11)) scoreTerm6 += 10 * d;
        if (B(d) < 1 && oppPrimeLength > 3 && oppPrimeHigh > myBackBefore + 5) scoreTerm6 += d == featMyBack ? 10 : 100;
    }
    if (fewAnchorsRunInReach && W(d) > 1) {
        scoreTerm6 += d;
        if (myEnterChance < 97) scoreTerm6 += 10 * d;
    }
    if (fewAnchorsRunInReach && W(d) > 1 && featMyTrapped == 2 && (raceLead > 0 || oppBackBefore > myPrimeHigh)) {
        scoreTerm6 += 20 * (featMyBack - myBackBefore);
        if (B(d) < 2 && d == oppPrimeLow - 1) scoreTerm6 += 100;
    }
    if (fewAnchorsRunInReach && W(d) > 1 && (L.trappedAtStart > 2 || myEnterChance < 75 || oppPrimeLength > 3)) scoreTerm6 += 20 * d;
    if (featMyAnchors <= 1 && featMyTrapped > 1 && myEnterChance > 75 && featOppTrapped < 5 && B(d) < 1 && (myEnterChance == 97 || featMyAnchors > 0 || featOppBack > myPrimeHigh) && featOppBlotsInOppOuter > 0 && featMyBlotsInOppHome < 3 && featMyBlotsInOppHomeBefore < 3) scoreTerm6 += 20 * (featMyHomePoints + featMyBlotsInOppHome);
}

void scoreTrappedCheckers(BackEscapeLocals& L) {
    if (featMyTrapped == 1 && myEnterChance > 31 && (featMyTrappedBefore > 1 || myEnterChance < 97)) scoreTerm6 += 10 * featMyBack;
    if (featMyTrapped == 1 && myEnterChance > 31 && featOppBlotsInOppHome > 0 && hisBlotFromSixDownToMyBack()) scoreTerm6 += 50;
    if (!(featMyTrapped == 1 && myEnterChance > 31)) {
        for (int d = 1; d <= oppPrimeLow; ++d) {
            if (!(W(d) > 0)) continue;
            scoreTrappedPoint(L, d);
            scoreTerm6 += d * W(d);
        }
        if (featMyBlotsInOppHome > 2) scoreTerm6 -= 20;
    }
}

// ---------------------------------------------------------------------------
// Second branch: behind a five-point run that every candidate stays behind
// ---------------------------------------------------------------------------

void scoreBehindFivePointRun() {
    const int q = oppPrimeLow - 1;  // the point just below his run
    if (oppPrimeLow > 2 && W(q) > B(q) && W(q) > 1 && B(q) < 2) scoreTerm6 += 1000 * featMyAnchors + 500 * W(q);
    if (oppPrimeLow > 2 && W(q) > B(q) && !(W(q) > 1 && B(q) < 2) && featShots < 11) {
        scoreTerm6 = 999;
        if (W(q) > 1) scoreTerm6 += 500 * (W(q) + featMyTrappedBefore - featMyTrapped);
    }
    if (oppPrimeLow > 2 && W(q) > B(q) && B(q) > 1 && featMyBackPastPrime == myPrimeLow) scoreTerm6 = 2000;
    scoreTerm6 += 10 * W(q);
    if (featMyAnchors > 0 && featOppBack > myPrimeHigh) scoreTerm6 += 500 * (featMyTrappedBefore - featMyTrapped);
    if (W(q) > 1 && myEnterChance == 31 && minShots > 10) scoreTerm6 += 1000;
}

// ---------------------------------------------------------------------------
// Second branch: anchors
// ---------------------------------------------------------------------------

// The top of his run lies less than six points above a, the mover's highest point
// below his run holding two or more checkers; the bar (cell 0) is the lowest such
// point. Without such a point the test fails.
bool hisRunTopWithinSixOfMyAnchor() {
    int a = oppPrimeLow - 1;
    while (a >= 0 && W(a) < 2) --a;
    if (a < 0) return false;
    return oppPrimeHigh < a + 6;
}

void scoreAnchors() {
    if (featMyAnchors > 0 && featMyAnchorsBefore == 0 && myEnterChance < 75) {
        scoreTerm6 += 500;
        if (maxHits == 0) scoreTerm6 += 1500;
    }
    if (featMyAnchors > 0 && !(featMyAnchorsBefore == 0 && myEnterChance < 75) && myEscapeChance < 25 && myEnterChance < 75 && oppBackBefore < myPrimeLowBefore && maxHits == 0 && (maxTrappedReleased == 0 || minShotsReleasing > 10)) {
        scoreTerm6 += 1500;
        if (hisRunTopWithinSixOfMyAnchor()) scoreTerm6 += 500;
    }
    if (featMyAnchors > 0 && !(featMyAnchorsBefore == 0 && myEnterChance < 75) && myEscapeChance < 25 && !(myEnterChance < 75 && oppBackBefore < myPrimeLowBefore && maxHits == 0) && oppPrimeLow < myBackBefore + 6 && oppPrimeHigh > myBackBefore + 5 && hisRunTopWithinSixOfMyAnchor() && featMyTrappedBefore == 2) scoreTerm6 += 500;
}

// ---------------------------------------------------------------------------
// Second branch: escape
// ---------------------------------------------------------------------------

// Exactly five of the points from the mover's rearmost start point up to six above
// it are made by the opponent.
bool fiveOfHisPointsAboveMyBack() {
    int n = 0;
    for (int p = myBackBefore; p <= myBackBefore + 6; ++p) {
        if (W(p) <= -2) ++n;
    }
    return n == 5;
}

// A lone opponent checker on one of the points d + 1 .. d + 6.
bool hisBlotWithinSixAbove(int d) {
    for (int q = d + 1; q <= d + 6; ++q) {
        if (W(q) == -1) return true;
    }
    return false;
}

// The first point above the mover's rearmost start point and below his run that
// holds a mover's checker within six points of the top of his run; 0 when none.
int firstCheckerInReachOfHisRunTop() {
    for (int d = myBackBefore + 1; d < oppPrimeLow; ++d) {
        if (W(d) > 0 && oppPrimeHigh < d + 6) return d;
    }
    return 0;
}

void scoreEscape(const BackEscapeLocals& L) {
    if (oppPrimeHigh < featMyBack + 6) {
        // The top of his run lies less than six points above the rearmost checker.
        if (oppPrimeHigh > myBackBefore + 5 && fiveOfHisPointsAboveMyBack()) scoreTerm6 += 500;
        if (oppPrimeHigh > myBackBefore + 5 && myEscapeChance < 20) scoreTerm6 += 100;
        if (oppPrimeHigh > myBackBefore + 5 && featOppBlotsInOppOuter > 0) {
            scoreTerm6 += 100;
            if (W(25) < 0) scoreTerm6 += 1000;
        }
        if (oppPrimeHigh > myBackBefore + 5 && featHomePointsGained > 0 && raceLead > 0 && W(featMyBack) > 1) scoreTerm6 = 1000;
        if (oppPrimeHigh > myBackBefore + 5 && myPrimeLength > myPrimeLengthBefore) scoreTerm6 = 2000;
        if (oppPrimeHigh > myBackBefore + 5 && oppPrimeLength == 5 && maxMyBack < oppPrimeLow && (featMyAnchors > 0 || featMyTrapped == 1)) scoreTerm6 = 2000;
        if (oppPrimeHigh > myBackBefore + 5 && featMyTrapped == 1 && myBackOutsideBefore > 12) {
            scoreTerm6 += 10;
            if (maxMyBack < oppPrimeHigh && myBackBefore < featMyBack && (featMyBackPastPrime > 18 || featMyBackPastPrime > oppBackBefore || featMyBackPastPrime >= myPrimeLow || myPrimeLowBefore > 19) && (myEscapeChance < 10 || minShots > 10 || featShots < 11)) scoreTerm6 = 5000 + featMyBack;
        }
        if (featMyTrappedBefore == 1 && myEscapeChance < 30 && W(featMyBack + 6) >= -1 && featMyBack > myBackBefore && featOppBack > myPrimeHigh && ((W(myBackBefore + 6) <= -2 && myBackOutsideBefore > 12) || (featMyBack == oppPrimeLow - 1 && oppPrimeLength > 3))) {
            scoreTerm6 += 1000;
            if (featHomePointsGained == maxHomePointsGained) scoreTerm6 += 1000;
        }
    } else if (myEscapeChance < 30 && L.trappedAtStart < 4) {
        // His run reaches six or more points above the rearmost checker.
        const int d = firstCheckerInReachOfHisRunTop();
        if (d != 0 && B(d) < 1 && (myPrimeLength > 3 || featMyHomePoints > 1) && (oppPrimeHigh > myBackBefore + 5 || featOppBackOutfield > oppPrimeHigh) && (myEnterChance > 56 || featMyAnchors > 0)) {
            if (W(d) > 1 && oppPrimeLength > 3 && featMyBackPastPrime == myPrimeLow) scoreTerm6 += 1500;
            if (!(W(d) == 1 && scoreTerm2 < 100 && hisBlotWithinSixAbove(d))) {
                scoreTerm6 += 50;
                if (myEscapeChance < 20 && maxTrappedReleased == 0) scoreTerm6 += 500;
            }
        }
    }
}

}  // namespace

}  // namespace backescape

void OldScoreBackEscape() {
    using namespace backescape;
    BackEscapeLocals L;
    scoreStartValue();
    if (myBackBefore < myPrimeLow && (myBackBefore > oppBackOutsideBefore || myBackBefore > 6)) {
        scoreRearInTheOpen();
        return;
    }
    countTrappedAtStart(L);
    scoreTrappedCheckers(L);
    if (oppPrimeLength == 5 && maxMyBack < oppPrimeLow) {
        scoreBehindFivePointRun();
    } else {
        scoreAnchors();
        scoreEscape(L);
    }
    if (featMyTrapped > 0 && L.trappedAtStart > featMyTrapped) {
        scorePartlyReleased(L);
        scoreBarAfterRelease();
    }
    if (featMyTrapped == 0 && myBackBefore < oppPrimeHigh) {
        scoreAllEscaped(L);
    } else {
        scoreStillTrapped();
    }
    scoreBehindInRace();
    applyLastRules();
}

}  // namespace tessaron
