// Branch 1 of the middle-game combiner: some candidate of the turn hits.
//
// scoreTerm1 arrives holding the point-12 value of the shared block; the rules
// here adjust it. A quiet candidate (one that hits nothing) is weighed by the
// shots it leaves against the turn's safest play, with a penalty ladder when it
// leaves more than 10 shots while a safer play exists, racing bonuses for
// shot-free plays and a few closing rules. A hitting candidate gets rewards for
// extending the run, its own penalty ladder, rules for turns in which every play
// leaves shots and rules for a single opponent checker on the bar. Both end in
// the sum of the five term words.
#include "engine/rules/combine.h"

namespace corvell::combine {

namespace {

// The branch's two working words: the penalty a ladder chooses and, for a quiet
// candidate, whether the mover's run holds the opponent.
struct Locals {
    // Each writer of the penalty assigns it before subtracting it, so this zero start is never
    // what gets subtracted.
    word penalty = 0;
    // Only quietShotPenalty uses it, resetting it to 0 before the under-20-shots block. A value of
    // 1 lets the release rules at the one-hit check run even when entry is 31 or less and no
    // anchor is held.
    word primeFlag = 0;
};

// ---------------------------------------------------------------------------
// A candidate that hits nothing
// ---------------------------------------------------------------------------

// The safest play of the turn leaves at most 10 shots and this one leaves more:
// choose the penalty (the later rule wins) and subtract it.
void quietShotPenalty(Locals& l) {
    // The default penalty. Nearly every later rule assigns rather than adds, so the last matching
    // rule decides. The quartering and halving in the easy-entry block act on whatever value
    // stands at that point.
    l.penalty = 500;
    if (W(24) < -1) l.penalty = 300;

    // Checkers released from behind the opponent's run.
    if (featMyTrappedBefore > featMyTrapped && myBackOutsideBefore > 11) {
        // Two words between anchors and trapped checkers before the move, with the releasing play
        // leaving more than 10 shots. The four rules after it refine the value in order, so a
        // trapped count reaching 0 beats an entry chance above 75.
        const bool anchorAndOneTrapped =
            featMyAnchorsBefore + featMyTrappedBefore == 2 && minShotsReleasing > 10;
        if (anchorAndOneTrapped) l.penalty = 400;
        if (anchorAndOneTrapped && myEnterChance > 75) l.penalty = 300;
        if (anchorAndOneTrapped && featMyTrapped == 0) l.penalty = 100;
        if (anchorAndOneTrapped && oppPrimeLength > 3 && myEnterChance > 56) l.penalty = 100;
        // This rule does not depend on the anchor test, so a B(12) below 3 sets 100 even over the
        // anchor rules above it.
        if (B(12) < 3) l.penalty = 100;
        if (myEnterChance > 89 && oppPrimeLength == 1 && die1 < die2) l.penalty = 0;
    }
    // It comes after the release rules, so two checkers outside home before the move restore 500
    // even when a release lowered it.
    if (featMyCheckersOutsideHomeBefore == 2) l.penalty = 500;

    // Many shots.
    if (featShots > 18) {
        const bool oneTrappedWithPointsAbove =
            featMyTrappedBefore == 1 && minShotsHitOne < 16 && featMyPointsAbovePrimeBefore > 0;
        // One trapped checker, points above the prime and a one-hit play under 16 shots. A blot
        // below the opponent's rearmost checker doubles it to 1000 on the next line.
        if (oneTrappedWithPointsAbove) l.penalty = 500;
        if (oneTrappedWithPointsAbove && featBlotsBelowOppBack > 0) l.penalty = 1000;
        if (featBlotsInDirectRangeOutfield > 1 && featMyTrappedBefore == featMyTrapped) l.penalty = 1000;
        if (myBackBefore > 1 && featMyAnchorsBefore > featMyAnchors &&
            featMyBlotsInOppHome > featMyBlotsInOppHomeBefore) {
            l.penalty = 1000;
        }
    }

    // The rearmost checker past the opponent's run but with little chance to escape.
    if (myBackBefore > oppPrimeHigh && myEscapeChance < 32) {
        // The rules in this block run from mild to harsh. With escape under 12 and a race lead the
        // final 2400 replaces any 1600 or 2000 set just before.
        if (featMyBlotsInOppOuter > 1 && featHomePointsGained == 0) l.penalty = 1800;
        if (oppBackBefore < 25 && B(myBackBefore) != 3) {
            if (myEscapeChance < 19 && myPrimeLength < 5) l.penalty = 1600;
            if (featMyPointsAbovePrime == 0 && featShots > minShotsHitOne) l.penalty = 2000;
            if (featShots > minShotsLongestPrime && featHomePointsGained < 1) l.penalty = 2000;
            if (myEscapeChance < 12 && raceLead > 0) l.penalty = 2400;
        }
    }

    // Well behind in the race with several checkers trapped.
    if (raceLead < -10 && featMyTrappedBefore > 1) {
        // Far behind in the race with two or more trapped. Enough home and prime points with entry
        // above 56 cancel the penalty, unless the next rule sets 2500.
        if (featMyHomePoints + myPrimeLength > 2 && myEnterChance > 56) l.penalty = 0;
        if (featMyAnchorsBefore > 0 && myEnterChance == 31 &&
            featMyBlotsInOppOuter + featBlotsBelowOppBack + featMyBlotsInMyOuter > 1 &&
            featHomePointsGained < 1) {
            l.penalty = 2500;
        }
        if (featMyAnchorsBefore > 0 && featMyAnchorsBefore + myEnterChance > 56 &&
            featBlotsBelowOppBack == 0 && featHomePointsGained > 0) {
            l.penalty = 0;
        }
    }

    const bool veryManyShotsNoRelease =
        featShots > 24 && featMyTrapped == featMyTrappedBefore && myPrimeLength < 5;
    // More than 24 shots, no checker released and a prime under five points: 2000, or 3000 unless
    // entry is at least 97.
    if (veryManyShotsNoRelease) l.penalty = 2000;
    if (veryManyShotsNoRelease && myEnterChance < 97) l.penalty = 3000;
    // Assigned without a guard, so an opponent rearmost checker below the mover's run sets 2500
    // over every rule above. Only the zeroing rule after it and the easy-entry block can still
    // lower it.
    if (oppBackBefore < myPrimeLowBefore) l.penalty = 2500;
    if (myEnterChance > 56 && myEscapeChance > 26 && myBackBefore == 7 &&
        featMyCheckersOutsideHomeBefore < 7 && W(featMyBack) < B(featMyBack) && oppEscapeChance < 20) {
        l.penalty = 0;
    }

    // An easy entry from the bar softens the penalty.
    if (myEnterChance > 75) {
        // This play leaves exactly the fewest shots among plays gaining the most home points, and
        // it either leaves an opponent blot in his home or raises the top of the prime.
        const bool safestHomeGain =
            featShots == minShotsBestHomeGain && (featOppBlotsInOppHome > 0 || myPrimeHigh > myPrimeHighBefore);
        // Quarters the current penalty. Example: 400 becomes 100, and if the prime top rose by two
        // or more points, the next line halves it to 50.
        if (safestHomeGain) l.penalty = static_cast<word>(ROUND(static_cast<ext>(l.penalty) / 4));
        if (safestHomeGain && myPrimeHigh - myPrimeHighBefore > 1) {
            l.penalty = static_cast<word>(ROUND(static_cast<ext>(l.penalty) / 2));
        }
        if (oppBackOutsideBefore < 13 && featShots == minShotsReleasing) l.penalty = 0;
        if (B(24) > 1 && myPrimeLength + featMyHomePoints < 4) l.penalty = 0;
        if (featMyTrappedBefore > featMyTrapped && myEscapeChance < 20) l.penalty = 0;
        if (B(12) > 3 && B(1) > 1 && myEscapeChance > 40) l.penalty = 0;
    }

    // Reset here so a value from an earlier call cannot leak in.
    l.primeFlag = 0;
    // An opponent run topping out below point 5 cancels the penalty. The rules after this can set
    // it again.
    if (oppPrimeHigh < 5) l.penalty = 0;

    if (featShots < 20) {
        if (myPrimeLength > 4 && featOppTrapped > 1) l.primeFlag = 1;
        if (myPrimeLength > 4 && raceLead < 5 && myPrimeLowBefore > oppBackBefore - 6 &&
            myPrimeLow < featOppBack - 5) {
            l.primeFlag = 1;
        }
        // The block runs when primeFlag is 1, entry is better than 31, or the mover holds an
        // anchor.
        if (!(l.primeFlag != 1 && myEnterChance <= 31 && featMyAnchors == 0)) {
            // One hit in the turn while the rearmost checker is still back.
            if (maxHits == 1 && myBackBefore < 12) {
                // No play of the turn hits outside the home board. The later rule here, gaining
                // prime length with escape above 30, wins over the 10, 40 and 100 set above it.
                if (maxHitsOutsideHome == 0) {
                    if ((myEscapeChance > 42 || myEnterChance > 75) && maxMyBack < 12) l.penalty = 10;
                    if ((myEscapeChance > 42 || myEnterChance > 75) && featMyTrappedBefore > 2) l.penalty = 40;
                    if (myEnterChance > 75 && myEscapeChance < 18) l.penalty = 100;
                    if (myPrimeLength > myPrimeLengthBefore && myEscapeChance > 30) l.penalty = 0;
                }
                if (maxHomePointsGained == 0 && maxPrimeLength == myPrimeLengthBefore &&
                    featOutfieldPointsGained > 0) {
                    l.penalty = 0;
                }
            }
            if (featMyCheckersOutsideHomeBefore == 1) l.penalty = 0;
            if (oppOutsideBefore - featOppTrapped < 3 && featOppTrapped > 2 && myBackBefore > oppPrimeHigh &&
                maxRaisedPrimeLength > 2 && myEscapeChance > 22) {
                l.penalty = 0;
            }
            // Example: maxHomeGainWithHomeHit 2 gives 50 + 300 = 350. The release rules below can
            // still override it.
            if (W(7) > 1 && W(13) < -1) l.penalty = static_cast<word>(50 + 150 * maxHomeGainWithHomeHit);
            if (featMyTrappedBefore > featMyTrapped && B(1) > 1 && featMyTrappedBefore > 2) l.penalty = 50;
            if (featMyTrappedBefore > featMyTrapped && myEscapeChance == 42 && B(1) == 2) l.penalty = 0;
            if (featMyTrappedBefore > featMyTrapped && featMyTrapped == 0) l.penalty = 0;
            if (featMyTrappedBefore > featMyTrapped && featMyAnchors > 1) l.penalty = 0;
            if (featMyTrappedBefore > featMyTrapped && featOppBackOutfield == 13 && W(13) == -2) l.penalty = 0;
            if (myPrimeLength > 4 && (featMyTrappedBefore + featOppTrappedBefore > 2 || myEscapeChance > 11)) {
                l.penalty = 0;
            }
        }
        if (B(13) < -1 && featMyBack > 13 && featMyBlotsInMyOuter < featMyBlotsInMyOuterBefore) l.penalty = 10;
    }
    // Placed after the under-20-shots block, so it overrides every reduction made there.
    if (featMyTrapped == 1 && minShotsReleasing > featShots && maxMyBack > oppPrimeHigh &&
        featPointValueGain < 30 && featShotsBefore < 11) {
        l.penalty = 2000;
    }

    // The extra 10 means even a zero penalty still costs 10. Example: a penalty of 100 subtracts
    // 110.
    scoreTerm1 -= (l.penalty + 10);
    // Added on top of the ladder, not chosen by it: far more shots than the safest play, two or
    // more blots in the opponent's outer board, and his outfield checker above 13.
    if (featShots - minShots > 15 && featMyBlotsInOppOuter > 1 && featOppBackOutfield > 13) scoreTerm1 -= 500;
}

// Is the lowest point above featMyBackPastPrime that holds an opponent checker
// after the move the opponent's rearmost point? The scan stops at his bar.
bool nextOpponentPointIsHisRearmost() {
    // The scan starts one point past featMyBackPastPrime and stops at the first negative cell. If
    // none is found through 25, the result is false. Example: from 10, with W(11..13) zero or more
    // and W(14) = -2, the result is true only if featOppBack is 14.
    int p = featMyBackPastPrime + 1;
    while (p <= 25 && W(p) >= 0) ++p;
    return p <= 25 && p == featOppBack;
}

// A shot-free candidate: racing bonuses when the mover leads the race.
void shotFreeRaceRules() {
    // Not far enough ahead in the race, or the opponent's checker word exceeds the mover's by 12
    // or more: only the 1000-point trap penalty can apply, then the function returns.
    if (raceLead <= 5 || oppCheckers - myCheckers >= 12) {
        if (raceLead < 0 && oppBackBefore < myPrimeLowBefore && B(oppBackBefore) == -1 &&
            featMyBackPastPrime < featOppBack && featMyBackPastPrime - featMyBack < 7 &&
            nextOpponentPointIsHisRearmost()) {
            scoreTerm1 -= 1000;
        }
        return;
    }
    // The rearmost checker still at 11 or below, or B(12) covering all outside checkers: only the
    // two progress bonuses apply.
    if (featMyBack <= 11 || B(12) >= featMyCheckersOutsideHomeBefore) {
        if (featMyBack > myBackBefore && myBackBefore > oppPrimeHigh && featMyBack == maxMyBack &&
            oppBackBefore < myPrimeLowBefore) {
            scoreTerm1 += 800;
        }
        if (featMyBack > myBackBefore && featMyTrapped < 2 && oppBackOutsideBefore > myBackOutsideBefore &&
            B(12) < 4) {
            // Three points per pip the rearmost checker advanced. Example: from 4 to 9 adds 15.
            scoreTerm1 += 3 * (featMyBack - myBackBefore);
        }
        return;
    }
    if (B(12) > 5 && oppBackBefore < 21 && featMyHomePointsBefore == 1) scoreTerm1 += 4000;
    if (minShotsHitOne > 2) {
        if (featMyBack > featOppBack && featOppBack > 12) {
            // Subtracting scoreTerm5 and adding maxScoreTerm5 cancels this candidate's own
            // scoreTerm5 in finalSum. The candidate then scores as if it had the turn's best
            // scoreTerm5, plus 100 per checker brought home.
            scoreTerm1 += 2500 + 100 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome) -
                          static_cast<int>(scoreTerm5) + static_cast<int>(maxScoreTerm5);
        } else if (featPointValueGain == maxPointValueGain && featMyHomePointsBefore < 4 &&
                   maxMyBack < oppBackOutsideBefore) {
            if (myEscapeChance < 30 && W(25) > -2 && featOutfieldPointsGained > -1 &&
                maxHitsOutsideHome + featHomePointsGained > 0) {
                // Example: minShotsHitOne 3 and minShotsHitTwo 5 give 800 + 300 + 100 = 1200.
                scoreTerm1 += 800 + 100 * minShotsHitOne + 20 * minShotsHitTwo;
            }
            if (myEscapeChance < 30 && W(25) > -2 && featOutfieldPointsGained > -1) scoreTerm1 += 10;
        } else {
            if (featOppBack - featMyBack < 7 && raceLead > 10 && minShotsHitOne > 5 && oppOutsideBefore > 1 &&
                (featOppBack - featMyBack < 5 || featMyCheckersOutsideHome > 2)) {
                scoreTerm1 += 3000 + featMyBack;
            }
        }
    }
    if (featOppAnchors > 1 && featHomePointsGained > -1 && oppOutsideBefore - featOppTrappedBefore > 1 &&
        featMyHomePointsBefore < 3) {
        scoreTerm1 += 500;
    }
}

// This candidate leaves at most 10 shots.
void quietFewShots() {
    // Only shot-free candidates get the race rules. The blot adjustments below apply to every
    // candidate with 10 shots or fewer.
    if (featShots == 0) shotFreeRaceRules();

    // Hard to enter or to escape: small adjustments for blots and trapped checkers.
    if (!(myEnterChance < 56 || myEscapeChance < 20)) return;
    if (featShots < minShots + 3 && featMyBack < featOppBackOutfield && featOppBack > 12) {
        const bool oppBackInMyHome = featOppBack > 18 && myPrimeLengthBefore < 5;
        if (oppBackInMyHome) scoreTerm1 += 6 * featMyBlotsInMyOuter;
        if (oppBackInMyHome && B(25) < -1 && featShots > minShots) scoreTerm1 -= 30;
        scoreTerm1 += 2 * featMyBlotsInOppOuter;
    }
    // Five per trapped opponent checker plus 6, less one per shot. Example: 2 trapped and 4 shots
    // add 12.
    if (myBackBefore < 6 && featOppBackOutfield > 6) scoreTerm1 += 5 * featOppTrapped + 6 - featShots;
    if (myBackBefore < 6 && featOppBackOutfield > 6 && raceLead < 0) scoreTerm1 += featCoverRolls;
}

// Every candidate of the turn leaves at least 11 shots.
void quietEveryPlayLeavesShots(Locals& l) {
    if (featShotsBefore > 20 && featShots < 20 && featShots == minShots && myEscapeChance < 50 &&
        featPointValueGain > 0) {
        scoreTerm1 += 100;
    }
    // Some play with at most 10 shots gains the most home points, yet this candidate shortens the
    // prime.
    if (minShotsBestHomeGain < 11 && myPrimeLength < myPrimeLengthBefore) scoreTerm1 -= 2000;
    if (featShots < minShotsHitOne) scoreTerm1 += 5;

    if (featShots > 18 && minShots < 19) {
        // Many shots while a play with fewer than 19 exists.
        l.penalty = static_cast<word>(150 - 50 * featMyAnchors);
        if (featMyTrappedBefore > featMyTrapped && (maxMyAnchors == 0 || featMyAnchors > featMyAnchorsBefore)) {
            l.penalty = 0;
        }
        // Past the opponent's run: 300 plus 200 per blot in direct range, e.g. two such blots give
        // 700.
        if (myBackBefore > oppPrimeHigh) l.penalty = static_cast<word>(300 + 200 * featBlotsInDirectRangeOutfield);
        if (myBackBefore > oppPrimeHigh && myPrimeLength - myPrimeLengthBefore > 1) l.penalty = 0;
        if (myBackBefore > oppPrimeHigh && featBlotsBelowOppBack > 1) l.penalty = 1000;
        if (myEnterChance - oppPrimeLength > 88) l.penalty = 0;
        if (featShots > 24 && featMyTrappedBefore + featOppTrappedBefore == 0) l.penalty = 1000;
        if (featShots > 24 && featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1 &&
            featMyPointsAbovePrimeBefore < 2) {
            // Example: 27 shots, minShotsHitOne 20 and one anchor before give 1000 + 700 - 100 =
            // 1600.
            l.penalty = static_cast<word>(1000 + 100 * (featShots - minShotsHitOne) - 100 * featMyAnchorsBefore);
        }
        scoreTerm1 -= l.penalty;
    } else if (featHomePointsGained < 1) {
        if (minShotsHitOne == 11 && featOppTrapped == 1 && raceLead > 10 && oppBackOutsideBefore > featMyBack + 3) {
            scoreTerm1 -= 500;
        }
        if (minShotsHitOne == 11 && featOppTrapped == 1 && myHomeBlotsBefore > 0) scoreTerm1 -= 500;
        if (oppBackOutsideBefore < 7) scoreTerm1 += 110;
        if (featShotsBefore > 17 && featMyTrappedBefore > 0) scoreTerm1 -= 20 * featMyBlotsInOppOuter;
        if (myBackBefore > oppPrimeHigh && oppBackBefore == 24) scoreTerm1 -= 200 * featBlotsBelowOppBack;
    }

    // These two apply to every candidate in this case, whichever ladder ran above.
    scoreTerm1 -= 10 * featBlotsInDirectRangeOutfield;
    scoreTerm1 += 5 * featOutfieldPointsGained;

    // The rearmost checker past the opponent's run after the move.
    if (featMyBack > oppPrimeHigh) {
        if (featMyCheckersOutsideHome == 1 && (maxHitsOutsideHome == 0 || minShotsHitOne > minShots)) {
            // Assignments in this block replace the point-12 value and everything added so far,
            // not just adjust it.
            scoreTerm1 = 250;
        }
        if (featMyCheckersOutsideHome == 1 && oppBackBefore > myPrimeHighBefore && featShots > minShots + 10 &&
            featShots > 28) {
            scoreTerm1 = -1000;
        }
        if (featBlotsInDirectRangeOutfield >= 2) {
            if (minShots > 24) scoreTerm1 -= 3000;
        } else if (maxHitsOutsideHome == 0 && featShots < 30) {
            if (myBackBefore < oppPrimeLow && featShots == minShotsReleasing) scoreTerm1 = 0;
            if (featBlotsBelowOppBack < 2) {
                if (featShotsBefore > 10) {
                    // Example: 12 shots gives 300 - 168 = 132 before the bonuses below.
                    scoreTerm1 = 300 - 14 * featShots;
                    if (featMyBack > 11 && featMyPointsAbovePrimeBefore > 0 && (featOppAnchors > 0 || B(13) != -2) &&
                        (featShots == minShots || W(18) < -1)) {
                        scoreTerm1 += 300;
                    }
                    if (myBackBefore > oppPrimeHigh &&
                        featMyBlotsInMyOuter + featMyBlotsInOppOuter + featMyPointsAbovePrime < 2) {
                        scoreTerm1 += 100;
                    }
                }
                if (W(myPrimeHighBefore + 1) < -1 && oppBackOutsideBefore < myBackBefore + 4) scoreTerm1 += 200;
            }
        }
    }
    // The last rule of the case: good escape chances while far behind in the race zero everything
    // before it.
    if (myEscapeChance > 60 && raceLead < -10) scoreTerm1 = 0;
}

// Closing rules for every candidate that hits nothing.
void quietClosingRules() {
    // Runs for every quiet candidate after its case rules.
    if (W(25) < 0 && scoreTerm5 == maxScoreTerm5 && (minShots > 10 || featShots < 4)) scoreTerm1 += 10;
    if (B(1) == 2 && B(12) == 5 && B(17) == 3 && B(19) == 5 &&
        (maxHitsOutsideHome == 0 || (featShots < 11 && maxHits < 2))) {
        scoreTerm1 += 99;
    }
    if (featOppAnchors > 1 && oppBackOutsideBefore < 6) scoreTerm1 += 1000;
}

void quietCandidate(Locals& l) {
    if (minShots >= 11) {
        quietEveryPlayLeavesShots(l);
    } else {
        // Only when every play leaves at most 10 shots. Example: W(17) 5 and B(17) 3 subtract 10.
        if (W(17) > 3) scoreTerm1 -= 5 * (W(17) - B(17));
        // A candidate within 10 shots gets the small adjustments. One leaving more, while a safer
        // play exists, gets the penalty ladder.
        if (featShots <= 10) {
            quietFewShots();
        } else {
            quietShotPenalty(l);
        }
    }
    quietClosingRules();
}

// ---------------------------------------------------------------------------
// A hitting candidate
// ---------------------------------------------------------------------------

// The hit extends the mover's run by two points or more.
void runExtendedByHit() {
    // Applied only when the hit lengthens the run by two or more points below 20, checked by
    // hittingCandidate.
    if (myHomeBlotsBefore - myHomeBlots > 0) scoreTerm1 += 500;
    if (myPrimeLength == 5) scoreTerm1 += 500;
    if (myPrimeHigh < maxRaisedPrimeHigh) scoreTerm1 -= 300;
}

// The safest play of the turn leaves at most 10 shots and this hit leaves more:
// choose the penalty (the later rule wins) and subtract it, then the blot rules.
void hitShotPenalty(Locals& l) {
    // Example: two blots in direct range give 700. The rules below then replace it in order.
    l.penalty = static_cast<word>(500 + 100 * featBlotsInDirectRangeOutfield);
    if (oppBackBefore < 25 && featShots > 11 && myPrimeLengthBefore + featMyHomePointsBefore > 2) l.penalty = 600;
    if (myEnterChance > 56 && featMyHomePoints > 3 && W(25) < -1) l.penalty = 200;
    if (myEnterChance > 56 && featMyHomePoints > 3 && minShotsBestHomeGain > 10) l.penalty = 200;
    if (myEnterChance > 89 && featMyHomePoints > 3) l.penalty = 0;
    if (raceLead < -7 && myPrimeLength >= myPrimeLengthBefore && minShotsHitOne > 10 && myEscapeChance > 30 &&
        oppBackBefore == myPrimeHigh + 1) {
        l.penalty = 0;
    }
    if (raceLead < -7 && myPrimeLength >= myPrimeLengthBefore && minShotsHitOne > 10 && featMyTrappedBefore > 1 &&
        myPrimeLengthBefore < 5) {
        l.penalty = 0;
    }
    if (featMyAnchorsBefore > 1 && featOppTrappedBefore < 2) l.penalty = 100;
    if (featMyHomePointsBefore == 5 && W(25) < -1) l.penalty = 100;

    // The hit gains as many home points as the best play while the mover is still
    // behind the opponent's run.
    if (featHomePointsGained == maxHomePointsGained && myBackBefore < oppPrimeLow) {
        // Requires scoreTerm5 above 10. The four rules after it lower the penalty to 100, 300 or
        // 10, the last matching one deciding.
        const bool strongStructure = scoreTerm5 > 10 && (W(oppPrimeLow - 1) > 0 || oppPrimeLength < 5) &&
                                     (featShots < 20 || oppPrimeLength < 4);
        if (strongStructure) l.penalty = 100;
        if (strongStructure && minShotsTrapping == 0) l.penalty = 300;
        if (featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter && myHomeBlots == 0) l.penalty = 100;
        if (featOppTrappedBefore == 1 && myPrimeLowBefore > oppBackBefore - 6 &&
            (oppBackOutsideBefore == oppPrimeHigh || featOppBlotsInOppHome > 1)) {
            l.penalty = 100;
        }
        if (featOppBlotsInOppHomeBefore > featOppBlotsInOppHome && featShots < minShotsHitOne + 4) l.penalty = 10;
    }
    // Over 20 shots restores 600 regardless of the reductions above. Later blocks can still change
    // it.
    if (featShots > 20) l.penalty = 600;

    // Past the opponent's run and well ahead in the race: the hit risks the lead.
    if (myBackBefore > oppPrimeHigh && W(7) < 2 && raceLead > 10) {
        // No new opponent checker trapped: the penalty grows with the mover's poor escape chances,
        // up to 2000.
        if (featOppTrappedBefore == featOppTrapped) {
            if (featMyCheckersOutsideHomeBefore < 5) l.penalty = 800;
            if (myBackBefore > 11 && minShotsLongestPrime < 11 && oppBackBefore < 24) l.penalty = 1600;
            if (myEscapeChance < 23) l.penalty = 1600;
            if (myEscapeChance < 23 && myBackBefore > 11) l.penalty = 2000;
            if (myEscapeChance < 12) l.penalty = 2000;
        }
        if (featOppTrapped > featOppTrappedBefore && myEscapeChance > 50) l.penalty = 0;
        if (minShotsBestHomeGain > 10 && maxHomePointsGained == 0 && featPointValueGain == maxPointValueGain) {
            l.penalty = 0;
        }
    }

    // Opponent checkers trapped behind the mover's run.
    if (featOppTrapped > 1 || featOppTrapped > featOppTrappedBefore) {
        // The quiet-attack values 5 and 50 apply only when the shots stay within one of the best
        // one-hit play.
        if ((maxMyBack < oppPrimeLow || featOppTrapped > featOppTrappedBefore) &&
            (raceLead < 25 || featMyBack < oppPrimeLow)) {
            const bool quietAttack = B(25) > -2 && oppEscapeChance < 50 && featPointValueGain > -1 &&
                                     featBlotsInDirectRangeOutfield < 2 && featShots < minShotsHitOne + 2 &&
                                     featOutfieldPointsGained > -1;
            if (quietAttack) l.penalty = 5;
            if (quietAttack && featOppTrapped > featOppTrappedBefore) l.penalty = 50;
            if (quietAttack && oppPrimeLength > 4 && featMyTrappedBefore > 1) l.penalty = 50;
            if (featOppTrapped > featOppTrappedBefore) {
                if (B(myPrimeHigh + 1) == 1 && featMyAnchors > 0) l.penalty = 0;
                if (minShotsTrapping > 10 && featMyTrappedBefore > featMyTrapped && maxRaisedPrimeHigh == 0) {
                    l.penalty = 0;
                }
                if (minShotsTrapping > 10 && featOppTrappedBefore < 2) l.penalty = 0;
                if (minShotsTrapping > 10 && featMyTrappedBefore > 2) l.penalty = 0;
            }
        }
        // Opponent's outfield checker below 7 with a five-point prime: no penalty, whatever the
        // inner rules chose.
        if (featOppBackOutfield < 7 && myPrimeLength > 4) l.penalty = 0;
    }

    // An easy entry from the bar.
    if (myEnterChance > 75) {
        if (featShots < 18 && oppBackOutsideBefore < 13) l.penalty = 0;
        if (featShots < 18 && featMyTrappedBefore > 1 && W(12) > 1 && B(13) < -1) l.penalty = 0;
        if (featShots < 18 && B(19) > 2 && minShotsReleasing > 18 && B(24) > 1) l.penalty = 0;
        if (featShots < 18 && B(19) > 2 && minShotsReleasing > 18 && myPrimeLength > 3 &&
            myPrimeLowBefore > oppBackBefore - 6) {
            l.penalty = 0;
        }
        if (B(7) == -1 && W(7) > -1 && featOppBlotsInOppOuterBefore > 1) l.penalty = 0;
        const bool hitsAboveRun = W(myPrimeHigh + 1) > -1 && B(myPrimeHigh + 1) == -1 && myHomeBlots < 3 &&
                                  featOutfieldPointsGained > -1;
        if (hitsAboveRun && featMyBlotsInOppHomeBefore - featMyBlotsInOppHome > 1) l.penalty = 0;
        if (hitsAboveRun && featMyHomePoints > 1) l.penalty = 0;
        // A floor rather than a replacement: a lower penalty is raised back to 500 when the mover
        // leads the race by more than 10 and the opponent can hardly escape.
        if (l.penalty < 500 && featMyTrappedBefore < 2 && raceLead > 10 && oppEscapeChanceBefore < 12 &&
            myBackOutsideBefore < 13) {
            l.penalty = 500;
        }
        const bool twoOnBar =
            oppPrimeLength < 4 && W(25) < -1 && featOppAnchors * featOppBlotsInMyHomeBefore < 2;
        if (twoOnBar) l.penalty = 20;
        // Adds to the 20 just set, giving 70.
        if (twoOnBar && featMyCheckersOutsideHomeBefore > 8) l.penalty = static_cast<word>(l.penalty + 50);
    }
    // Large scoreTerm2, or both scoreTerm2 and scoreTerm5 large, cancel the penalty. The blot rule
    // below can set it again.
    if (scoreTerm2 > 2000) l.penalty = 0;
    if (scoreTerm2 > 999 && scoreTerm5 > 999) l.penalty = 0;
    if (featBlotsInDirectRangeOutfield > 1 && featShots > 17 && featOppBlotsInOppHome == featOppBlotsInOppHomeBefore &&
        featOppBlotsInOppOuterBefore == featOppBlotsInOppOuter && featMyHomePoints < 4) {
        // Example: one home blot before the move gives 2000. With three or more, the value is zero
        // or negative.
        l.penalty = static_cast<word>(3000 - 1000 * myHomeBlotsBefore);
    }

    // The 5 is charged even when the penalty is 0.
    scoreTerm1 -= (l.penalty + 5);

    const bool oneTrappedMoreHomeBlots = featMyTrappedBefore == 1 && myHomeBlots > myHomeBlotsBefore;
    // Example: 15 shots subtract 4. Fewer than 11 shots add.
    if (oneTrappedMoreHomeBlots) scoreTerm1 += 11 - featShots;
    if (oneTrappedMoreHomeBlots && oppBackBefore == 25) scoreTerm1 -= 100;
    const bool outfieldBlotNoRelease =
        oppBackOutsideBefore > 12 && featMyBlotsInOppOuter > 0 && featMyTrapped == featMyTrappedBefore;
    if (outfieldBlotNoRelease && W(24) == 1 && B(24) < 1 && featMyHomePoints < 5 &&
        (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2 || die2 == die1)) {
        scoreTerm1 -= 200;
    }
    if (outfieldBlotNoRelease && myHomeBlots == 0) scoreTerm1 -= 50;
}

// Hits on blots in the opponent's home board, unless he holds two anchors.
void oppHomeBlotsHit() {
    // 100 per opponent home blot removed by the move. Two or more opponent anchors cancel it.
    if (featOppAnchors < 2) scoreTerm1 += 100 * (featOppBlotsInOppHomeBefore - featOppBlotsInOppHome);
}

// Every candidate of the turn leaves at least 11 shots.
void hitEveryPlayLeavesShots() {
    // The first group needs under 18 shots, no prime length lost and a prime not ending on 24
    // before the move.
    if (featShots < 18 && myPrimeLength >= myPrimeLengthBefore && myPrimeHighBefore < 24) {
        const bool safestWithBestHomeGain = featShots == minShots && featHomePointsGained == maxHomePointsGained &&
                                            featMyBack > oppPrimeHigh && raceLead > 10;
        if (safestWithBestHomeGain) scoreTerm1 += 100;
        if (safestWithBestHomeGain && myHomeBlotsBefore > 0) scoreTerm1 += 300 * myPrimeLength;
        if (featShots == minShots && featHomePointsGained == maxHomePointsGained && minShotsReleasing > 24 &&
            B(24) == -1 && featMyTrappedBefore > 1 && myHomeBlotsBefore + featOppBlotsInMyHomeBefore == 1) {
            scoreTerm1 += 500;
        }
        scoreTerm1 -= 100 * featHomeSpareChange;
        const bool attackPays =
            (featMyTrappedBefore > 0 || featOppTrapped > featOppTrappedBefore) &&
            ((featOutfieldPointsGained > -1 && featOppBlotsInMyHome > 0) ||
             (featMyHomePoints > 1 && featShots < minShots + 2)) &&
            W(myBackOutsideBefore) < featMyCheckersOutsideHome - featMyTrappedBefore && B(0) < 2 &&
            oppBackOutsideBefore > 12;
        if (attackPays) scoreTerm1 += 100;
        // Replaces the whole score with -50 rather than subtracting.
        if (attackPays && featMyTrappedBefore > 2 && W(24) == 1) scoreTerm1 = -50;
    }
    if (myHomeBlots - myHomeBlotsBefore > 1) scoreTerm1 -= 200;
    if (featOppTrappedBefore == featOppTrapped && featShots >= minShotsReleasing && oppBackOutsideBefore < 13 &&
        featShotsBefore == 0) {
        scoreTerm1 -= 200;
    }

    // Blots spread over the outfield while the opponent's rearmost checker is out.
    if (oppBackOutsideBefore > 12 && featMyBlotsInOppOuter > 0 && minShots < 24 &&
        featOppBackOutfield > featMyBackPastPrime && featMyBlotsInMyOuter + myHomeBlots > 0 &&
        featOppBlotsInOppHome == featOppBlotsInOppHomeBefore) {
        const bool manyBlotsManyShots = featMyBlotsInMyOuter + featMyBlotsInOppOuter + featBlotsBelowOppBack > 2 &&
                                        featShots > 20 && B(maxRaisedPrimeHigh) > -1;
        if (manyBlotsManyShots) scoreTerm1 -= 500;
        if (manyBlotsManyShots && oppPrimeLength > 1) scoreTerm1 -= 400;
        scoreTerm1 -= 100;
        if (myHomeBlots + featBlotsInDirectRangeOutfield > 2 && featOppTrappedBefore > 1) scoreTerm1 -= 200;
    }
    if (featMyBlotsInMyOuter + myHomeBlots > 1 && maxMyBack > 11 && myEscapeChance < 36 && featHomePointsGained < 1 &&
        featShots > minShots + 5) {
        scoreTerm1 -= 2000;
    }
    const bool directBlotsPastRun = featBlotsInDirectRangeOutfield > 0 && maxHitsOutsideHome == 0 &&
                                    myBackBefore > oppPrimeHigh && myEnterChance < 75;
    if (directBlotsPastRun) scoreTerm1 -= 100;
    if (directBlotsPastRun && myEscapeChance < 15) scoreTerm1 -= 100;
    // Unlike the rule above it, entry chance is not tested, so a candidate meeting both loses 200,
    // or 300 with escape under 15.
    if (featBlotsInDirectRangeOutfield > 0 && maxHitsOutsideHome == 0 && myBackBefore > oppPrimeHigh) {
        scoreTerm1 -= 100;
    }
    if (W(24) == 1 && B(24) == -1 && myHomeBlotsBefore == 0 && myPrimeLowBefore < 19 && featMyHomePoints < 4 &&
        B(myPrimeHighBefore + 1) + minShotsReleasing < 36) {
        scoreTerm1 -= 300;
    }
    if (featMyCheckersOutsideHomeBefore == 1 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome &&
        minShotsHitTwo == minShots && featShots == minShots && featHits > 1 && scoreTerm5 < 0) {
        // Replaces everything accumulated with a value from scoreTerm5 alone, for a two-hit play
        // that is the turn's safest with one checker outside before the move.
        scoreTerm1 = ROUND_SCORE(-F(0.9f) * static_cast<ext>(static_cast<int>(scoreTerm5)));
    }
}

// The opponent's rearmost checker is not above the top of the mover's run.
void hitOppBackWithinRun() {
    // Runs when the opponent's rearmost checker is at or below the top of the mover's run before
    // the move. No hit-shot ladder is used in this case.
    if (featShots > 16) scoreTerm1 += 30 * featOutfieldPointsGained - 10 * (featShots - minShotsHitOne);
    scoreTerm1 -= 50 * (myHomeBlots - myHomeBlotsBefore);
    if (featMyBack > oppPrimeHigh) {
        if (featAttackersOnOppBlots > 0) scoreTerm1 += 100;
        // Example: five or more home points and 2 shots add 100 + 20, on top of the 100 above.
        if (featAttackersOnOppBlots > 0 && featMyHomePoints > 4) scoreTerm1 += 100 - 40 * featShots;
        if (featShots - minShots > 20 && myEscapeChance < 26) scoreTerm1 -= 1100;
        if (oppEscapeChance > 6 || myPrimeLowBefore < 19) {
            scoreTerm1 -= 10 * (featMyBlotsInOppOuter + featMyBlotsInMyOuter);
        }
    }
    if (featMyTrappedBefore == 1) scoreTerm1 -= featShots;
    if (oppPrimeLength == 5 && myPrimeLength > 4 && oppBackOutsideBefore == oppPrimeHigh && myHomeBlots > 1) {
        scoreTerm1 += 4000;
    }
    if (featMyAnchorsBefore > 1) scoreTerm1 += 100 * W(myPrimeHigh + 1);
}

// Exactly one opponent checker on the bar after the hit.
void hitOneOnBar() {
    // Only when exactly one opponent checker is on the bar.
    if (W(25) != -1) return;
    // These adjustments apply when entry is exactly 31 or escape is below 20.
    if (!(myEnterChance != 31 && myEscapeChance >= 20)) {
        if (myBackBefore > oppPrimeHigh && oppPrimeHigh > 5) scoreTerm1 -= 20 * featBlotsInDirectRangeOutfield;
        if (myBackBefore > oppPrimeHigh && oppPrimeHigh > 5 && myHomeBlots == 0) scoreTerm1 += featCoverRolls;
        scoreTerm1 -= featMyBlotsInMyOuter;
        if (featOppBackOutfield > 13) scoreTerm1 -= (2 * featMyBlotsInOppOuter + featMyBlotsInMyOuter);
    }
    // Runs for any single checker on the bar: 500 per home blot when one mover's checker was
    // trapped and no trapping play or opponent trapped checker exists.
    if (featMyTrappedBefore == 1 && minShotsTrapping + featOppTrappedBefore == 0) scoreTerm1 -= 500 * myHomeBlots;
}

void hittingCandidate(Locals& l) {
    // Even this case ends in hitOneOnBar, the same as the other one.
    if (oppBackBefore <= myPrimeHighBefore) {
        hitOppBackWithinRun();
    } else {
        if (myPrimeLow < 20 && myPrimeLength - myPrimeLengthBefore > 1 && (featOppTrapped > 1 || oppBackBefore < 24)) {
            runExtendedByHit();
        }
        // The three cases follow the turn's safest shot count and this candidate's own.
        if (minShots >= 11) {
            hitEveryPlayLeavesShots();
        } else if (featShots <= 10) {
            if (featMyTrappedBefore == 0 && minShots > 0) scoreTerm1 -= 5 * featShots;
            oppHomeBlotsHit();
        } else {
            hitShotPenalty(l);
            oppHomeBlotsHit();
        }
    }
    hitOneOnBar();
}

// The branch's score: the sum of the five term words.
void finalSum() {
    // Every candidate of branch 1 carries path code 1, hitting or not.
    evalPath = 1;
    // Casting the first word makes the whole addition run in long long. scoreTerm4 is not part of
    // the sum.
    candidateScore = static_cast<long long>(scoreTerm2) + scoreTerm1 + scoreTerm3 + scoreTerm5 + scoreTerm6;
}

}  // namespace

void branch1() {
    // Fresh working words on every call, so no penalty or flag from an earlier candidate survives.
    Locals l;
    if (featHits != 0) {
        hittingCandidate(l);
    } else {
        quietCandidate(l);
    }
    finalSum();
}

}  // namespace corvell::combine
