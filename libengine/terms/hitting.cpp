// The library's hitting term: what the hits of the candidate under evaluation are
// worth, added to scoreTerm2.
//
// Only a candidate that sends at least one opponent checker to the bar goes through
// the rules: a value for every point hit, one adjustment, a bonus for putting a
// second checker of his on the bar, a bonus for trapping his checkers, and the
// vetoes (-999, -990). Every candidate then gains its race lead. The term never
// resets scoreTerm2: it adds to what the caller left there.
//
// The rules are hand-tuned and run strictly in order; a later rule that assigns a
// working value replaces an earlier one.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// The term's working values; they start at 0 on every call.
struct HittingLocals {
    word hitValue = 0;   // the value of the hit under consideration
    word barBonus = 0;   // for raising his bar to two or more checkers
    word trapBonus = 0;  // for trapping his checkers; the home-blot vetoes read it
};

// ---------------------------------------------------------------------------
// Per-hit values
// ---------------------------------------------------------------------------

// Every point from the mover's rearmost checker up to 24 where a lone opponent
// checker stood and none stands after the candidate: 200 - p, changed by the home
// board rules and the rules beside his run, then added.
void scoreHitValues(HittingLocals& L) {
    for (int p = myBackBefore; p <= 24; ++p) {
        if (!(B(p) == -1 && W(p) >= 0)) continue;
        L.hitValue = static_cast<word>(200 - p);
        if (p > 18 && p < oppBackBefore && featHomePointsGained > 0 && featHomePointsGained == maxHomePointsGained && p < myPrimeHigh + 4) L.hitValue = 500;
        if (p > 18 && p <= myPrimeHigh && myPrimeLength > myPrimeLengthBefore && myPrimeLow < 20) L.hitValue = 2000;
        if (p > 18 && myHomeBlots == 0 && oppEnterChance == oppEnterChanceBefore && oppEnterChance > 56 && (myPrimeLow > 18 || myPrimeLow < p - 5)) L.hitValue = static_cast<word>(30 - p);
        if (p > 18 && myHomeBlots != 0 && featHomePointsGained == 0 && oppEnterChance > 75 && p > myPrimeHigh + 1) L.hitValue = static_cast<word>(100 - p);
        // A hit on 24 that leaves home blots and traps his only checker adds 1 in all.
        if (p > 18 && myHomeBlots != 0 && featHomePointsGained == 0 && p == 24 && featOppTrapped == 1) scoreTerm2 += 1 - L.hitValue;
        // Hitting with a made point: the value is taken back (it is still added below).
        if (p > 18 && W(p) > 1 && oppEnterChance > 56 && p == 24 && (featOppTrapped > 1 || W(18) > 1)) scoreTerm2 -= L.hitValue;
        if (p > 18 && W(p) > 1 && oppEnterChance > 56 && myPrimeLengthBefore - myPrimeLength > 1) scoreTerm2 -= L.hitValue;
        // A hit just above or just below his run in his home board.
        if (p < 12 && (p == oppPrimeHigh + 1 || (p == oppPrimeLow - 1 && oppPrimeLow < 6))) L.hitValue = static_cast<word>(L.hitValue + 1000);
        scoreTerm2 += L.hitValue;
    }
}

// ---------------------------------------------------------------------------
// One adjustment
// ---------------------------------------------------------------------------

void adjustOneTrapped() {
    if (featOppTrapped == 1 && (myPrimeLowBefore < oppBackBefore - 5 || (oppBackBefore == 24 && myEnterChance == 97))) scoreTerm2 -= 200;
}

// ---------------------------------------------------------------------------
// Bar bonus
// ---------------------------------------------------------------------------

// Upward from the mover's run: the first point that does not hold exactly two of
// his checkers holds fewer than two. The scan stops at the opponent's bar at the
// latest, which never holds two of the mover's checkers.
bool runEndsBelowTwo() {
    int q = myPrimeLow;
    while (W(q) == 2) ++q;
    return W(q) < 2;
}

// The candidate raises his bar from at most one checker to two or more.
void scoreBarBonus(HittingLocals& L) {
    L.barBonus = 0;
    if (!(B(25) >= -1 && W(25) <= -2)) return;
    if (oppBackBefore == 25 && myEscapeChance > 30 && maxMyBack < 12) L.barBonus = 1000;
    if (myEnterChance > oppEnterChance && (myHomeBlots == 0 || myHomeBlotsBefore == 1) && featMyBack > oppPrimeHigh && ext(oppEscapeChance) / 2 < myEscapeChance) L.barBonus = 2000;
    if (featShots == minShots && myPrimeLength >= myPrimeLengthBefore) L.barBonus = 2000;
    if (featHomePointsGained == maxHomePointsGained && myEnterChance > 31 && (B(25) == -1 || maxHitsOutsideHome == 0) && featMyHomePoints > 3 && myBackOutsideBefore < myPrimeLow) L.barBonus = 2000;
    if (featHomePointsGained == maxHomePointsGained && myEnterChance > 31 && featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && myHomeBlots <= myHomeBlotsBefore) L.barBonus = 2000;
    if (featHomePointsGained == maxHomePointsGained && myEnterChance > 31 && featOppTrapped > featOppTrappedBefore && myEscapeChance > 30) L.barBonus = 2000;
    if (featShots < 4 && minShotsHitOne < minShotsHitTwo) L.barBonus = 2000;
    // Two or more checkers hit outside the mover's home board.
    if (featHits - (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome) > 1) L.barBonus = 3000;
    if (featMyHomePoints == 5 && exposureVerdict > 0 && featOppTrapped > featOppTrappedBefore) L.barBonus = 2000;
    if (featMyTrappedBefore == 1 && myPrimeLow > oppBackBefore - 6 && exposureVerdict > 0) L.barBonus = 3000;
    if (featHomeRunAdded > 0) L.barBonus = 0;
    if (featMyBackPastPrime == myPrimeLow && myEscapeChance < 20 && runEndsBelowTwo()) L.barBonus = 0;
    if (exposureVerdict > 0 && W(25) <= -3) L.barBonus = 5000;
    scoreTerm2 += L.barBonus;
}

// ---------------------------------------------------------------------------
// Trap bonus
// ---------------------------------------------------------------------------

// The candidate traps more of his checkers.
void trapBonusMoreTrapped(HittingLocals& L) {
    if (oppBackBefore < 25 && myBackBefore < 12 && featMyBack > oppPrimeHigh && (featShots < 4 || (featShots < 11 && (featOppBackOutfield - featMyBackPastPrime > 3 || (featMyBack > 12 && oppBackOutsideBefore < 13))))) L.trapBonus = 2000;
    if (hitTrapsFlag == 0 && B(25) == 0 && featShots < 20 && maxHomePointsGained < 2) L.trapBonus = static_cast<word>(L.trapBonus + 1000);
    if (hitTrapsFlag == 0 && B(25) == 0 && featOppBlotsInOppOuter > 0 && myEnterChance > 75) L.trapBonus = static_cast<word>(L.trapBonus + 1000);
    if (hitTrapsFlag == 0 && myHomeBlots == 0 && maxHomePointsGained < 1) L.trapBonus = static_cast<word>(L.trapBonus + 500);
    if (oppEnterChance == 97 && featShots < 20 && oppEscapeChance == 42 && maxPointValueGain < 1) L.trapBonus = 500;
    if (myHomeBlots == 0 && featOppBlotsInOppHome > 0 && myEscapeChance >= oppEscapeChance) L.trapBonus = 2000;
    if (featMyHomePoints > 3 && featCoverRolls > 20 && featShots < 11 && (featShots == minShots || myEscapeChance > 20)) L.trapBonus = 1000;
}

// In the start position the mover had a lone checker on one of the six points
// below k, the lowest point above 18 holding an opponent checker. A hitting
// candidate of a turn in which every hit lands in the mover's home board always
// has such a k; without one the test fails.
bool loneCheckerBelowHisLowestHomeChecker() {
    int k = 19;
    while (k <= 25 && B(k) >= 0) ++k;
    if (k > 25) return false;
    for (int q = k - 6; q <= k - 1; ++q) {
        if (B(q) == 1) return true;
    }
    return false;
}

// No further checker of his trapped, while every hitting candidate hits in the
// mover's home board.
void trapBonusHitsAtHome(HittingLocals& L) {
    if (featMyBlotsInMyOuterBefore > 0 && oppBackBefore < 25 && maxHomePointsGained == 0 && minShots > 0 && featPointValueGain == maxPointValueGain && loneCheckerBelowHisLowestHomeChecker()) L.trapBonus = 2000;
    if (minShots > 10 && featShots < 20 && myPrimeLength > 4) L.trapBonus = 2000;
    if (featShots < 5 && myBackBefore > oppBackOutsideBefore && featHomePointsGained > 0 && myPrimeLength == maxPrimeLength) L.trapBonus = 2000;
}

// The rules after any branch.
void trapBonusCommon(HittingLocals& L) {
    if (myPrimeLow < 20 && myPrimeLength > myPrimeLengthBefore + 2) L.trapBonus = 2000;
    if (featOppTrappedBefore == 1 && featHomePointsGained > 0 && featOppTrapped > 1) L.trapBonus = 2000;
    if (featOppTrappedBefore == 1 && featHomePointsGained > 0 && myPrimeLowBefore > oppBackBefore - 6 && myPrimeLength == maxPrimeLength) L.trapBonus = 2000;
    if (featOppTrappedBefore == 1 && featHomePointsGained == 0 && featOppTrapped > 1 && myEnterChance > 75) L.trapBonus = static_cast<word>(L.trapBonus + 500);
    // One of his trapped before, no home point lost, a strong home board, his
    // rearmost checker below 24 and every hit at home.
    const bool oneTrappedStrongHome = featOppTrappedBefore == 1 && featHomePointsGained >= 0 && featMyHomePoints > 3 && oppBackBefore < 24 && maxHitsOutsideHome == 0;
    if (oneTrappedStrongHome && myHomeBlots == 0) L.trapBonus = 2000;
    if (oneTrappedStrongHome && featOppBlotsInOppHome > 0 && myEscapeChance > 30 && featMyBack < featOppBackOutfield) L.trapBonus = 2000;
    if (oneTrappedStrongHome && myEnterChance > 89 && myEscapeChance > 40 && maxHomeGainWithHomeHit > 0) L.trapBonus = 2000;
    if (oneTrappedStrongHome && (featOppBackOutfield == oppPrimeHigh || featOppBackOutfield < 7) && myEscapeChance > 20 && myEscapeChance > oppEscapeChance && myPrimeLow > oppBackBefore - 6 && raceLead < -10) L.trapBonus = 2000;
    if (featOppTrappedBefore == 1 && featHomePointsGained >= 0 && featOppTrapped > 1 && myHomeBlots == 0 && (myPrimeLength > 2 || featOppAnchors > 2 || featShots == minShots || featShots < 2)) L.trapBonus = 2000;
    if (featOppTrappedBefore == 1 && featHomePointsGained >= 0 && featOppTrapped > 1 && myEscapeChance > oppEscapeChance && raceLead < -10 && myHomeBlots == myHomeBlotsBefore) L.trapBonus = 2000;
    if (featOppBlotsInOppHome < featOppBlotsInOppHomeBefore || maxPrimeLength < myPrimeLengthBefore) L.trapBonus = 2000;
    if (featOppTrappedBefore == 0 && myPrimeLow < 20 && (maxMyBack < 12 || raceLead < -10 || hitTrapsFlag == 0 || featShots == 0)) L.trapBonus = (myEnterChance > 56 || myEscapeChance > oppEscapeChance) ? 2100 : 2000;
    if (featMyHomePoints == 5 && myPrimeLength >= myPrimeLengthBefore && (featMyHomePoints > featMyHomePointsBefore || featOppBlotsInMyHomeBefore == 0 || (featOppAnchors == 1 && featMyBack > 6))) L.trapBonus = 2000;
    if (featMyHomePoints == 5 && exposureVerdict > 0 && scoreTerm6 > 0) L.trapBonus = 2000;
    if (featMyHomePoints != 5 && myPrimeLength == 4 && myPrimeLow == 19 && myEscapeChance > 50 && B(myPrimeHigh + 1) == -1 && W(myPrimeHigh + 1) == 1 && featCoverRolls > 10) L.trapBonus = 2000;
    // One of the mover's checkers trapped before, no safe release in the turn and
    // his home board five points strong.
    const bool oneOfMineTrappedNoSafeRelease = featMyTrappedBefore == 1 && minShotsReleasing > 10 && myEnterChance == 31;
    if (oneOfMineTrappedNoSafeRelease) {
        for (int q = myBackBefore; q <= myBackBefore + 6; ++q) {
            if ((q < 7 && W(q) <= -3) || (q > 6 && W(q) < 0)) L.trapBonus = minShotsHitOne > 10 ? 2500 : 2000;
        }
    }
    if (oneOfMineTrappedNoSafeRelease && (featShots == 0 || (featOppTrapped > featOppTrappedBefore && featShots == minShots))) L.trapBonus = 2000;
    if (featMyTrappedBefore == 1 && oppPrimeLength == 5 && oppPrimeHigh > 5 && featMyBack == oppPrimeLow - 1 && maxMyBack < oppPrimeLow) L.trapBonus = 2000;
    if (featMyTrappedBefore == 1 && oppPrimeLength == 5 && oppPrimeHigh > 5 && featMyBack > oppPrimeHigh) L.trapBonus = 2000;
    // Some hit outside the mover's home board.
    if (featMyTrappedBefore == 1 && featMyBack > 6 && featHits > featOppBlotsInMyHomeBefore - featOppBlotsInMyHome && oppBackBefore < 19) L.trapBonus = 2500;
    if (featEffectiveRaceLeadBefore < -10 && featOppTrapped > featOppTrappedBefore && featMyHomePoints > 1 && oppBackBefore < myPrimeLow) L.trapBonus = 2500;
}

// One branch by what the candidate traps, then the common rules.
void scoreTrapBonus(HittingLocals& L) {
    L.trapBonus = 0;
    if (featOppTrapped > featOppTrappedBefore) {
        trapBonusMoreTrapped(L);
    } else if (maxHitsOutsideHome != 0) {
        // Nothing more trapped while some candidate hits outside the home board:
        // no rule; the bonus stays 0.
    } else {
        trapBonusHitsAtHome(L);
    }
    trapBonusCommon(L);
    scoreTerm2 += L.trapBonus;
}

// ---------------------------------------------------------------------------
// Vetoes
// ---------------------------------------------------------------------------

// A candidate that leaves blots in the mover's home board. A trap bonus above 2000
// exempts it from the middle group of vetoes.
void vetoHomeBlots(const HittingLocals& L) {
    if (!(myHomeBlots > 0)) return;
    if (myPrimeLength > 5) {
        if (myEnterChance > 0 && myEscapeChance < 25) scoreTerm2 = -999;
        return;
    }
    if (L.trapBonus <= 2000) {
        if (minShots < 11 && raceLead > -10) {
            if (myEnterChance < oppEnterChance) {
                if (myEnterChance < 75 && featMyAnchors == 0 && myPrimeLength < 4) scoreTerm2 = -999;
                if (myPrimeLength < myPrimeLengthBefore) scoreTerm2 = -999;
            }
            if (oppPrimeLength == 5 || myEnterChance == 31) {
                if (oppPrimeLength == 5 && featMyBack < oppPrimeLow - 1) scoreTerm2 = -999;
                if (featMyTrappedBefore < 2) scoreTerm2 = -999;
            }
        }
        if (myHomeBlots > 1 && myEnterChance < 97 && exposureVerdict == 0) scoreTerm2 = -999;
        if (myPrimeLow == 20 && myPrimeLowBefore < 20 && featMyHomePointsBefore == 5 && featMyHomePoints == 5) scoreTerm2 = -999;
        if (maxPrimeLength == 5 && myPrimeLength < 5 && featCoverRolls < 11 && featOppTrapped == featOppTrappedBefore && featMyHomePointsBefore < 5) scoreTerm2 = -999;
    }
    if (myHomeBlotsBefore == 0 && featHits == 1 && maxHitsOutsideHome > 0 && minShotsHitOne < 11) scoreTerm2 = -999;
}

// Every hitting candidate; the last veto that applies decides.
void vetoEveryHit() {
    if (featMyHomePoints < 5 && oppEnterChance == oppEnterChanceBefore && myPrimeLength < myPrimeLengthBefore && maxPrimeLength >= myPrimeLengthBefore) {
        if (featOppBlotsInMyHome == featOppBlotsInMyHomeBefore) scoreTerm2 = -999;
        if (maxHitsOutsideHome > 0 && (myPrimeHigh < myPrimeHighBefore || featOppTrapped == featOppTrappedBefore)) scoreTerm2 = -999;
    }
    if (oppPrimeLength > 5 && minShots < 11 && (featMyBack < oppPrimeLow || myHomeBlots > 0)) scoreTerm2 = -999;
    if (featOppTrapped > 5 && (W(25) == -1 || B(25) <= -2)) scoreTerm2 = -990;
    // The candidate opens a point of the mover's home board.
    if (oppEnterChance > oppEnterChanceBefore) scoreTerm2 = -990;
    if (featMyBack > 12 && raceLead > 0 && minShotsHitTwo > 0 && myPrimeLength < 3 && myEscapeChance < 10) scoreTerm2 = -990;
}

}  // namespace

void OldScoreHitting() {
    HittingLocals L;
    if (featHits > 0) {
        scoreHitValues(L);
        adjustOneTrapped();
        scoreBarBonus(L);
        scoreTrapBonus(L);
        vetoHomeBlots(L);
        vetoEveryHit();
    }
    // Every candidate, hitting or not, gains its race lead.
    scoreTerm2 += featRaceLead;
}

}  // namespace tessaron
