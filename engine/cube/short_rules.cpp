// The shorter rule blocks of the cube decision: the race block, the contact
// prelude with its weighted pip counts, the rules that judge the person's double
// and the reduced rules of the 80% and 60% levels. Every rule is a plain
// assignment; a later rule overwrites an earlier one.
#include "engine/cube/cube.h"

#include "engine/engine.h"

namespace corvell {

namespace {

// Decides verifyFlag for a race double when sideToMove is 0, reading the winChance that
// CubeRaceBlock has just set. The rules run in order and the last one that matches wins. The
// opening rules set 99, and the later groups mostly clear it back to 0.
void raceComputerDouble() {
    if (winChance > 0 && featEffectiveRaceLead > -10 && oppCheckers <= myCheckers &&
        (oppCheckers < 15 || oppBackBefore < 13 || winChance > 30)) {
        verifyFlag = 99;
    }
    if (winChance > 50 && raceLead < 0) verifyFlag = 99;
    // The doubler has borne off nothing and has checkers outside its home board.
    if (oppCheckers == 15 && oppBackBefore > 6) {
        cubeOppOutsideCheckers = 0;
        // Doubler checkers are negative in B, so subtracting them counts them up. For example,
        // B(8) = -2 and B(13) = -3, with nothing else from 7 up to the rearmost checker, give 5.
        for (int p = 7; p <= oppBackBefore; ++p) cubeOppOutsideCheckers = static_cast<word>(cubeOppOutsideCheckers - B(p));
        if (raceLead < 0 && cubeOppOutsideCheckers < 2 && oppBackBefore < 13 && oppCheckers - myCheckers < 2) verifyFlag = 99;
        if (cubeOppOutsideCheckers > 6 && oppBackBefore > 12 && raceLead > -10) verifyFlag = 0;
        if (raceLead > 10) verifyFlag = 0;
        if (raceLead > 5) {
            if (myPrimeHigh == 24) {
                if (B(6) < -1 && myEnterChance > 31) verifyFlag = 0;
                if (myBackBefore == myPrimeLowBefore) verifyFlag = 0;
                if (myBackBefore > 18 && cubeOppOutsideCheckers > 1) verifyFlag = 0;
            }
            if (B(19) < -B(6) && B(6) < -7) verifyFlag = 0;
        }
        if (oppBackBefore > 13 && B(oppBackBefore) < -1) verifyFlag = 0;
        if (B(19) + featMyCheckersOutsideHome + 3 < -B(6) + cubeOppOutsideCheckers && B(6) < -7) verifyFlag = 0;
        if (myBackBefore > 18 && oppBackBefore > 12) verifyFlag = 0;
        if (cubeOppOutsideCheckers > 2 && raceLead > -1) {
            if (myBackBefore > 12 && raceLead > 2) verifyFlag = 0;
            if (cubeOppOutsideCheckers > featMyCheckersOutsideHomeBefore + 1) verifyFlag = 0;
            if (cubeOppOutsideCheckers > 4) verifyFlag = 0;
        }
        // Zeroing winChance here also feeds the later rules of this function. The home-board group
        // below then sees winChance < 60, and the last rule no longer sees winChance > 80.
        if (cubeOppOutsideCheckers > 8 && cubeOppOutsideCheckers > featMyCheckersOutsideHomeBefore + 2) {
            verifyFlag = 0;
            winChance = 0;
        }
    }
    // Both sides have all their checkers at home.
    if (featMyBack > 18 && featOppBack < 7 && winChance < 60) {
        if (myCheckers - oppCheckers > -1) {
            verifyFlag = 99;
            // A winChance above 40 is lifted to 76 with the flag cleared. The check below for
            // fewer than 5 doubler checkers can still set 99 afterwards.
            if (winChance > 40) {
                winChance = 76;
                verifyFlag = 0;
            }
        } else {
            // This holds only while the doubler has an even number of checkers left, at most one
            // more than the other side.
            if (MOD(oppCheckers, 2) == 0 && oppCheckers - myCheckers < 2 && winChance > 10) verifyFlag = 99;
        }
        if (oppCheckers < 5) verifyFlag = 99;
    }
    // These two rules run last, so they override every earlier setting of verifyFlag in this
    // function.
    if (oppCheckers < 3 && oppBackBefore < 3 && B(2) > -2) verifyFlag = 0;
    if (winChance > 80 && featMyBack > featOppBack) verifyFlag = 0;
}

}  // namespace

void CubeRaceBlock() {
    // Maps the effective race lead to (8 + lead) * 75 / 16, rounded. A lead of 8 gives 75, a lead
    // of 2 gives 46.875 and so 47, and a lead of -8 gives 0.
    winChance = static_cast<word>(8 + featEffectiveRaceLead);
    winChance = static_cast<word>(ROUND(winChance * 75.0L / 16.0L));
    // Side 0 gets the full rule set, while side 1 starts from 99 and loses it only in the one case
    // below. Any other value of sideToMove leaves verifyFlag as it was.
    if (sideToMove == 0) raceComputerDouble();
    if (sideToMove == 1) {
        verifyFlag = 99;
        if (winChance < 100 && myCheckers > oppCheckers && raceLead < -6) verifyFlag = 0;
    }
}

void CubeContactPrelude() {
    // Pips are weighted by the distance still to travel. The side with positive B counts 25 - i
    // for a checker on i, and the other side counts p for a checker on p.
    cubeMyWeightedPips = 0;
    cubeOppWeightedPips = 0;
    for (int i = 0; i <= 25; ++i) {
        if (B(i) > 0) cubeMyWeightedPips += B(i) * (25 - i);
        // The doubling applies to the total accumulated so far, which covers points 0 to i only. A
        // point made low in the board therefore doubles less of the count than one made higher up.
        if (B(i) < -1 && i < myPrimeLow) cubeMyWeightedPips = 2 * cubeMyWeightedPips;
        const int p = 25 - i;
        // p walks down from 25 while i walks up, so the doubling for the other side likewise
        // covers only the points from 25 down to p.
        if (B(p) < 0) cubeOppWeightedPips += p * (-B(p));
        if (B(p) > 1 && p > oppPrimeHigh) cubeOppWeightedPips = 2 * cubeOppWeightedPips;
    }
    const std::int32_t larger = cubeOppWeightedPips > cubeMyWeightedPips ? cubeOppWeightedPips : cubeMyWeightedPips;
    const std::int32_t smaller = cubeOppWeightedPips > cubeMyWeightedPips ? cubeMyWeightedPips : cubeOppWeightedPips;
    // winChance is the relative shortfall of the smaller count: larger 200 and smaller 150 give
    // 100 - 75 = 25. Two zero counts give 0 without dividing. The value is never negative here;
    // the rule functions below give it a sign.
    winChance = larger > 0 ? static_cast<word>(ROUND(100 - smaller * (100.0L / larger))) : word(0);
}

void CubePersonDoubleRules() {
    verifyFlag = 99;
    // The sign rule is the reverse of the one in CubeReducedRules: here winChance turns negative
    // when the side with positive B has the larger weighted count.
    if (cubeMyWeightedPips > cubeOppWeightedPips) winChance = static_cast<word>(-winChance);
    if (featOppBack > featMyBack && myCheckers == 15 && oppEnterChance > 75 && oppEscapeChance > 30 &&
        (myEnterChance < 89 || myPrimeLength > 2)) {
        verifyFlag = 0;
    }
    // Because of the sign flip, this rule and the winChance < 75 group below treat every negative
    // value as low.
    if (winChance > 74) verifyFlag = 99;
    if (myPrimeLength == 5 && featOppBack > myPrimeHigh &&
        !(myEscapeChance <= 30 && featOppBackOutfield >= 7 && B(myBackBefore + 6) <= -2)) {
        verifyFlag = 99;
    }
    if (myPrimeLength > 5) verifyFlag = 99;
    if (winChance < 75) {
        if (featMyBack > 12) verifyFlag = 99;
        if (B(0) > 0 && (myEnterChance < 75 || oppPrimeLength > 3)) verifyFlag = 99;
        if (B(25) < 0 && oppEnterChance < 75) verifyFlag = 99;
        if (B(25) < -1) verifyFlag = 99;
        if (featOppBack > myPrimeHigh || featShots > 10) {
            if (oppEscapeChance < 20 && (myEscapeChance > 30 || myBackBefore > oppPrimeHigh)) verifyFlag = 99;
            if (featOppTrapped > 2 && oppEnterChance < 89) verifyFlag = 99;
        }
    }
}

// verifyFlag is not reset on entry, so it keeps its incoming value unless a rule below assigns it.
void CubeReducedRules() {
    if (cubeOppWeightedPips > cubeMyWeightedPips) winChance = static_cast<word>(-winChance);
    if (winChance > 40 && featOppBack == oppPrimeHigh) verifyFlag = 99;
    if (winChance > 60) {
        if (B(25) < 0 && (oppEnterChance < 75 || myPrimeLength > 3)) verifyFlag = 99;
        if (featMyBack < 3 && (oppPrimeLength < 3 || myEnterChance > 75)) verifyFlag = 99;
        if (oppEscapeChance < 50 && (minShotsLongestPrime > 10 || minShotsBestHomeGain > 10)) verifyFlag = 99;
        if (featMyCheckersOutsideHome == 1 && myBackOutsideBefore > oppBackOutsideBefore) verifyFlag = 99;
        if (myPrimeLength > 5) {
            winChance = 0;
            verifyFlag = 0;
        }
        if (B(25) < -1) {
            winChance = 0;
            verifyFlag = 0;
        }
        // Inside the winChance > 60 group, a 99 set above survives only if three things hold: the
        // doubler's run does not both start on 1 and reach his rearmost checker, the run is at
        // least 2 long, and myEnterChance is at most 75.
        if (oppPrimeLow == 1 && oppBackBefore == oppPrimeHigh) {
            verifyFlag = 0;
        } else if (oppPrimeLength < 2 || myEnterChance > 75) {
            winChance = 0;
            verifyFlag = 0;
        }
    } else {
        if (featShots > 20 && myEnterChance < 89 && oppPrimeLength > 1) verifyFlag = 99;
        if (B(0) > 0 && myEscapeChance < 30) verifyFlag = 99;
        if (W(0) > 1 && myEnterChance < 89) verifyFlag = 99;
        if (oppPrimeLength == 5 && featMyBack < oppPrimeLow && (oppEscapeChance > 30 || featMyBackPastPrime > 18)) {
            verifyFlag = 99;
        }
        if (myPrimeLength > 5 && featOppBack > myPrimeHigh) verifyFlag = 0;
        if (oppBackBefore > myPrimeHigh && myEscapeChance - oppEscapeChance > 20) verifyFlag = 0;
    }
    // The doubler holds a run of six or more.
    if (oppPrimeLength > 5) {
        verifyFlag = 99;
        if (myPrimeLength > 5 && featOppBack > myPrimeHigh && featMyBack > oppPrimeHigh) verifyFlag = 0;
        // This runs after both branches and so overrides them. When the taker's rearmost checker
        // lies below the doubler's run and either condition in brackets holds, winChance becomes
        // 100 with the flag cleared.
        if (featMyBack < oppPrimeLow && (oppEscapeChance > 50 || oppBackBefore < myBackOutsideBefore)) {
            winChance = 100;
            verifyFlag = 0;
        }
        if (featMyBack > 18 && featShots < 20) verifyFlag = 0;
    }
}

}  // namespace corvell
