// Single-blot judgement, second list: the common acceptance rules, run after the
// situation rules whatever the shape of the home board. Blocks by theme: a long own
// run and the opponent on his bar, the opponent's five-point run, safe plays among
// the best home-board and run plays, many shots, the opponent's full prime, a hit on
// the point below his run, a long own run, the outfield and the race, the vetoes
// that apply when some play of the turn leaves ten or fewer shots, hits in the home
// board, and the closing rules.
#include "engine/terms/exposure.h"

namespace corvell::exposure {

namespace {

// A long own run, the opponent's rearmost checker on his bar below it, few cover rolls.
void longRunAndOppOnBarRules(ExposureLocals& L) {
    // Each rule simply assigns blotAccepted or verdict, so a later rule in this file overrides an
    // earlier one. The last assignment before judgeSingleBlot checks blotAccepted decides whether
    // grading runs.
    if (myPrimeLength > 5 && myEscapeChance > 74) L.blotAccepted = 1;
    if (featOppBack == 25 && oppBackBefore < myPrimeLowBefore && minShotsHitOne > 10) {
        if (minShots > 0) L.blotAccepted = 1;
        if (featEffectiveRaceLeadBefore < 0 && featMyHomePoints > 1) L.blotAccepted = 1;
        if (featMyHomePoints > 4 && maxMyBack < oppBackBefore) L.blotAccepted = 1;
        // This overwrites any earlier verdict with the number of opponent home-board blots the
        // candidate removed. For example, 2 before and 1 after gives 1; none removed gives 0; a
        // rise gives a negative value.
        L.verdict = static_cast<word>(featOppBlotsInOppHomeBefore - featOppBlotsInOppHome);
    }
    // These vetoes come after the acceptances above, so within this block they win. Few cover
    // rolls and fewer than 11 shots on the best play must hold for any of them.
    if (featCoverRolls < 9 && featMyHomePoints < 5 && myPrimeLength < 5 && minShots < 11) {
        if (myPrimeLength < myPrimeLengthBefore && maxPrimeLength > myPrimeLength) L.blotAccepted = 0;
        if (minShotsTrapping < 11 && featCoverRolls < 5) L.blotAccepted = 0;
        if (featCoverRolls < 5 && featHits == 0 && myBackOutsideBefore < 19) L.blotAccepted = 0;
        // The veto needs W(24) plus B(24) equal to 2 and some play that gains home points.
        if (maxHomePointsGained > 0 && W(24) + B(24) == 2) L.blotAccepted = 0;
    }
}

// The opponent's five-point run, above his home board, with every play of the turn
// behind it.
void oppFivePointRunRules(ExposureLocals& L) {
    if (W(oppPrimeHigh + 1) == -1 && oppBackBefore < 25 && minShotsHitOne > 10) L.blotAccepted = 1;
    if (oppPrimeHigh > maxMyBack + 5 && minShotsLongestPrime > 10 && minShotsReleasing > 10 && myHomeBlotsBefore > 0 &&
        featPointValueGain > -1) {
        // This is one of the few rules that sets both the verdict and the acceptance flag.
        L.verdict = 1;
        L.blotAccepted = 1;
    }
    // Only a count from 11 to 19 accepts; 20 or more leaves the flag as it was.
    if (minShotsBelowOppFivePrime > 10 && minShotsBelowOppFivePrime < 20) L.blotAccepted = 1;
    if (W(oppPrimeLow - 1) > 0) {
        if (B(oppPrimeLow - 1) < 1) {
            L.verdict = featMyAnchors;
            if (featMyTrappedBefore > 1) L.verdict = 1;
            if (B(oppPrimeLow - 1) == 0) L.blotAccepted = 1;
            // L.topBlot holds the single blot found by the scan. Both the verdict and the flag are
            // cleared when that point lies within the best raised run.
            if (maxRaisedPrimeHigh > myPrimeHigh && L.topBlot <= maxRaisedPrimeHigh && B(L.topBlot) == 1 &&
                featOppAnchors > 0) {
                L.blotAccepted = 0;
                L.verdict = 0;
            }
            if (featShots == minShotsLongestPrime && myPrimeLength == maxPrimeLength) L.verdict = 1;
        }
        if (featMyBack == oppPrimeLow - 1) {
            if (featMyTrapped == 1 && oppBackBefore < 25 && maxHitsOutsideHome == 0 && minShotsReleasing > 10)
                L.blotAccepted = 1;
            if (featMyHomePoints > 4 && featOppBlotsInMyHomeBefore == 1 && myPrimeLengthBefore < 5 &&
                (featMyHomePointsBefore == 5 || maxTrappedReleased == 0))
                L.blotAccepted = 1;
            if (featOppTrappedBefore == 0 && featOppBackOutfield == oppPrimeHigh && myPrimeHighBefore == 19)
                L.blotAccepted = 1;
        }
    }
    if (B(L.topBlot) == -1 && myPrimeHigh == 23) L.blotAccepted = 1;
    if (L.topBlot == 24 && myPrimeLow < 20 && oppBackBefore == 25) L.blotAccepted = 0;
    // This veto comes last in the block: if some two-hit play leaves 10 or fewer shots, every
    // acceptance above is undone.
    if (minShotsHitTwo < 11) L.blotAccepted = 0;
}

// Safe plays among the plays with the best home gain, and many shots against few.
void bestHomeGainSafePlayRules(ExposureLocals& L) {
    if (oppBackBefore == 25 && featMyBack > 12 && B(12) > 1) L.blotAccepted = 1;
    // An escape chance above 50, or every play keeping the rearmost checker below the opponent's
    // run, accepts the blot. The inner tests can also set the verdict to 1.
    if (myEscapeChance > 50 || maxMyBack < oppPrimeLow) {
        L.blotAccepted = 1;
        if (myPrimeHighBefore == 24) L.verdict = 1;
        if (featHomePointsGained > 0 && myEscapeChance > 50) L.verdict = 1;
    }
    if (minShots > 9) L.blotAccepted = 1;
}

// Every play of the turn leaves more than ten shots.
void manyShotsEverywhereRules(ExposureLocals& L) {
    if (myPrimeLength >= myPrimeLengthBefore && myPrimeLow < 20) {
        // For the sum to be zero, none of the mover's home blots before or after and no outfield
        // blots in direct range may be counted, and the start position left more than 10 shots.
        if (myHomeBlots + myHomeBlotsBefore + featBlotsInDirectRangeOutfield == 0 && featShotsBefore > 10) {
            if (featOppBack > 23) L.verdict = 1;
            if (myBackBefore > oppPrimeHigh) L.verdict = 1;
        }
        if (featHomePointsGained == maxHomePointsGained) {
            // The candidate's shots must be within 1 of the best play, or every play must leave
            // some blot below the opponent's rearmost checker.
            if (minBlotsBelowOppBack > 0 || featShots < minShots + 2) L.verdict = 1;
            if (featMyBack > 11 && B(12) > 1 && maxHits == 0) L.verdict = 1;
        }
        if (featShots == minShotsLongestPrime) L.blotAccepted = 1;
    }
    // The two inner branches split on myBackBefore: above 12 or below 13, so exactly one of them
    // runs. Only the lower branch sets the acceptance flag.
    if (featShots < 20 && featBlotsInDirectRange < 2) {
        if (myBackBefore > 12) {
            if (B(myBackBefore) - W(myBackBefore) > 1) L.verdict = 1;
            if (featMyBack == maxMyBack && featMyBlotsInMyOuterBefore > 1) L.verdict = 1;
        }
        if (myBackBefore < 13) {
            L.blotAccepted = 1;
            if (maxHits == 0) L.verdict = 1;
        }
    }
    if (L.topBlot > myPrimeHigh) {
        if (L.topBlot == myPrimeHigh + 1 && B(myPrimeHigh + 1) == -1 && maxMyBack < oppPrimeLow && myEnterChance > 56 &&
            oppPrimeLength < 5)
            L.blotAccepted = 1;
        // For example, 1 opponent anchor with 2 trapped checkers, or 2 anchors with 4 trapped.
        if (featOppAnchors > 0 && featOppTrapped == 2 * featOppAnchors) L.verdict = 1;
    }
}

// Fewer than 20 shots: the longest run, the release of trapped checkers, and the
// opponent's outfield checkers above every play of the turn.
void fewerThanTwentyShotsRules(ExposureLocals& L) {
    // Every play that keeps the longest run must leave more than 10 shots for this group.
    if (minShotsLongestPrime > 10) {
        if (featMyHomePointsBefore < 5) {
            if (myPrimeLength > 4) {
                L.blotAccepted = 1;
                if (myBackBefore > oppBackOutsideBefore && featMyBack < myPrimeLowBefore) L.verdict = 1;
                if (myPrimeLengthBefore < 4 && featOppBack > myPrimeHigh + 1 && featOppTrapped > 1) L.verdict = 1;
            }
            if (maxPrimeLength < myPrimeLengthBefore) L.blotAccepted = 1;
        }
        if (minShotsHitOne > featShots && oppBackBefore < 25 && oppBackOutsideBefore > myBackBefore + 3 &&
            oppBackOutsideBefore < featMyBack + 3)
            L.blotAccepted = 1;
        // The run length before, after and at its best must all be equal, so the candidate neither
        // breaks nor misses a longer run.
        if (myPrimeLengthBefore == maxPrimeLength && myPrimeLength == maxPrimeLength &&
            (oppPrimeLength < 5 || featMyTrappedBefore > 2)) {
            if (featShots == minShotsLongestPrime) {
                if (B(25) + maxHits == 0) L.blotAccepted = 1;
                if (featOppTrapped > 3) L.verdict = 1;
                if (B(25) == -1 && myPrimeHigh == 22 && myPrimeLength > oppPrimeLength) L.verdict = 1;
                if (featOppBack < 25 && featMyBack - oppBackOutsideBefore > 0) L.verdict = 1;
            }
            if (oppEscapeChance < 20 && featMyTrappedBefore > 1) L.verdict = 1;
        }
    }
    // Every play that releases all must leave more than 10 shots, the candidate must have the best
    // run length, and the opponent's rearmost outside checker must stand above his run.
    if (minShotsAllReleased > 10 && myPrimeLength == maxPrimeLength && oppBackOutsideBefore > oppPrimeHigh) {
        if (featShots == minShotsReleasing && maxMyBack < oppBackOutsideBefore) {
            L.blotAccepted = 1;
            if (featMyBack > oppPrimeHigh && myPrimeHighBefore > 18) L.verdict = 1;
            if (featMyTrappedBefore > featMyTrapped && featMyBlotsInOppOuter == 0) L.verdict = 1;
        }
        if (B(1) == 1 && featMyBack > oppBackOutsideBefore && maxHits == 0) L.verdict = 1;
    }
    // Every play must keep the mover's rearmost checker below the opponent's rearmost outside
    // checker, and the opponent must not have been on the bar.
    if (maxMyBack < oppBackOutsideBefore && oppBackBefore < 25) {
        if (featMyHomePoints == 5) {
            if (featShots == minShotsHitOne && minShotsBestHomeGain > 10 && B(19) == 2) L.blotAccepted = 1;
            if (featShots == minShotsHitTwo && oppPrimeHigh > maxMyBack + 5) L.blotAccepted = 1;
        }
        if (oppBackBefore == myPrimeHighBefore + 1) {
            if (minShotsBestHomeGain > 10 && maxHomePointsGained == 0 && B(12) < 3 && myEscapeChance > 18)
                L.blotAccepted = 1;
            if (featOutfieldPointsGained > 0) L.blotAccepted = 1;
        }
    }
}

// Many shots, the opponent's full prime, a hit on the point below his run, and a
// long own run.
void manyShotsPrimeAndGapRules(ExposureLocals& L) {
    if (featShots > 19 && minShots < 20 && oppBackBefore > myPrimeHigh) {
        // The veto needs B at the blot point to be 0 or at least 2, and a best play under 11
        // shots.
        if (B(L.topBlot) > -1 && B(L.topBlot) != 1 && minShots < 11) L.blotAccepted = 0;
        if (maxRaisedPrimeHigh == L.topBlot && myPrimeLength == 1) L.blotAccepted = 0;
        if (myEscapeChance > 40 && featOppAnchors > 1 && featOppTrapped == 2 * featOppAnchors) L.verdict = 1;
    }
    if (oppPrimeLength > 5 && featOppBack > myPrimeHigh) {
        if (featMyBack < oppPrimeLow) {
            if (myPrimeLength > myPrimeLengthBefore && myPrimeLow < myPrimeLowBefore &&
                oppEscapeChanceBefore - oppEscapeChance > 10)
                L.blotAccepted = 1;
            if (myPrimeHigh == maxRaisedPrimeHigh) L.blotAccepted = 1;
            if (B(myPrimeHigh + 1) == 1 && maxRaisedPrimeHigh == 0) L.blotAccepted = 1;
            if (myPrimeHighBefore == 23 && featOppBackOutfield > oppPrimeHigh) {
                L.blotAccepted = 0;
                L.verdict = 0;
            }
        } else {
            if (myPrimeLength < 5 && oppBackBefore > myPrimeHighBefore && oppBackOutsideBefore > myBackOutsideBefore)
                L.blotAccepted = 0;
        }
    }
    // The point just below the opponent's run must have B equal to -1 and W not below -1.
    if (B(oppPrimeLow - 1) == -1 && W(oppPrimeLow - 1) > -1) {
        // The oppPrimeLow > 2 guard keeps the loop's first point at 1 or above.
        if (oppPrimeLow > 2 && W(oppPrimeLow - 2) < -1 && minShotsHitOne > 10 && minShotsHitTwo > 10) {
            L.oppPointsBelowGap = 0;
            // The loop counts consecutive points below the gap where W is below -1, and stops at
            // the first point that fails or at point 1. For example, with oppPrimeLow 8, W(6) =
            // -2, W(5) = -3 and W(4) = 0, the count is 2.
            for (int p = oppPrimeLow - 2; p >= 1 && W(p) < -1; --p) L.oppPointsBelowGap += 1;
            if (L.oppPointsBelowGap + oppPrimeLength > 3) {
                L.verdict = 1;
                L.blotAccepted = 0;
            }
        }
        if (featShots == minShotsTrapping) L.blotAccepted = 1;
    }
    if (myPrimeLength > 4) {
        // The veto needs an opponent run of 5 or more and the candidate's rearmost checker below
        // the opponent's run.
        if (B(myPrimeLow) == 1 && maxHitsOutsideHome + featOppTrappedBefore == 1 && myPrimeLow < oppBackBefore - 5)
            L.blotAccepted = 1;
        if (B(myPrimeHigh + 1) == 1 && oppBackOutsideBefore == oppPrimeHigh) L.blotAccepted = 1;
    }
}

// Ahead in the race, or the opponent's rearmost checker above the mover's run.
void outfieldAndRaceRules(ExposureLocals& L) {
    if (featMyCheckersOutsideHomeBefore < 3) {
        // Both verdict and acceptance are cleared. The opponent must have more than 6 checkers
        // above the mover's count, or every play must keep the mover's rearmost checker below the
        // opponent's.
        if (featMyBack > oppPrimeHigh && featMyHomePoints < 4 && B(myBackBefore) > -1 &&
            (oppCheckers - myCheckers > 6 || maxMyBack < oppBackBefore)) {
            L.blotAccepted = 0;
            L.verdict = 0;
        }
        if (maxHomePointsGained > -1) {
            if (myPrimeLow > 19 && myHomeBlotsBefore + featOppBlotsInOppHomeBefore == 0) L.blotAccepted = 0;
            if (featOppTrapped == featOppTrappedBefore && myPrimeHigh == 24) L.blotAccepted = 0;
            if (myBackBefore > oppPrimeHigh && myBackBefore < 13) L.verdict = 0;
        }
        // The dice plus the rearmost start point must exceed 18. For example, a rearmost checker
        // on 10 with a 5 and a 4 gives 19.
        if (oppBackOutsideBefore == 13 && featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1 &&
            die1 + myBackBefore + die2 > 18)
            L.blotAccepted = 0;
    }
    if (oppBackBefore < featMyBack + 6 && featOppAnchors > 0 && myBackBefore < oppBackOutsideBefore &&
        myBackBefore < 12 && featMyBlotsInMyOuter < 2)
        L.blotAccepted = 1;
    // A candidate that has the best shot count while no play hits accepts the blot, overriding
    // every veto in this block.
    if (featShots == minShots && maxHits == 0) L.blotAccepted = 1;
}

// ---------------------------------------------------------------------------
// Vetoes when some play of the turn leaves ten or fewer shots
// ---------------------------------------------------------------------------

// Some play that hits one checker leaves ten or fewer shots.
void safeSingleHitVetoes(ExposureLocals& L) {
    // This is an exact match on the entry chance, not a threshold.
    if (myEnterChance == 31) {
        if (oppPrimeHigh < myBackBefore + 6) {
            if (oppBackBefore == 25) L.blotAccepted = 0;
            if (featOppTrapped > featOppTrappedBefore && featMyTrappedBefore == 0 && minShotsTrapping == 0)
                L.blotAccepted = 0;
        }
        if (oppPrimeHigh < myBackBefore + 5 && featMyCheckersOutsideHomeBefore == 1) L.blotAccepted = 0;
    }
    if (featMyTrappedBefore < 2 && oppPrimeHigh < myBackBefore + 6) {
        if (myPrimeLength < 5 && myEnterChance == 56) {
            if (myPrimeLengthBefore > 3 && featMyHomePoints < 5) {
                if (featBlotsInDirectRangeOutfield > 0) L.blotAccepted = 0;
                if (W(25) > -2 && featOppTrappedBefore == featOppTrapped) L.blotAccepted = 0;
            }
            if (featOppTrappedBefore > 1 && featMyCheckersOutsideHomeBefore < 3) L.blotAccepted = 0;
        }
        if (oppPrimeLength == 5) {
            if (minShotsBestHomeGain < 11 && myHomeBlotsBefore > 0) L.blotAccepted = 0;
            if (myPrimeLength < 5 && (myPrimeLength < maxPrimeLength || W(25) == -1)) L.blotAccepted = 0;
        }
    }
    // Either this branch or the else branch runs, chosen by whether the candidate's rearmost
    // checker ends above the opponent's run.
    if (featMyBack > oppPrimeHigh) {
        if (minShotsHitTwo < 11 && myEscapeChance < 20) {
            L.blotAccepted = 0;
            L.verdict = 0;
        }
        if (oppEscapeChance > 30 && featMyCheckersOutsideHomeBefore < 3) L.blotAccepted = 0;
        if (featMyBlotsInOppOuter + featBlotsInDirectRange + featMyBlotsInMyOuter > 2 &&
            featOppBlotsInMyHomeBefore == featOppBlotsInMyHome && myHomeBlots > myHomeBlotsBefore &&
            featMyHomePoints < 4 && myPrimeLength < 6 && W(25) == -1)
            L.blotAccepted = 0;
    } else {
        // The veto needs six conditions together, among them a two-hit play that leaves more than
        // 6 shots beyond the best single-hit play.
        if (featOppTrapped > 3 && featOppTrapped > featOppTrappedBefore && minShotsHitTwo > minShotsHitOne + 6 &&
            myEscapeChance < oppEscapeChance && W(myPrimeHigh + 1) < 1 &&
            featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2)
            L.blotAccepted = 0;
    }
    if (myPrimeLow > 18 && myPrimeLengthBefore > myPrimeLength + 1) L.blotAccepted = 0;
}

// The opponent's rearmost checker stood on his bar.
void oppBackWasOnBarVetoes(ExposureLocals& L) {
    // The whole group needs the mover's trapped count to be unchanged and his escape chance below
    // 20.
    if (myBackBefore < oppPrimeLow && featMyTrapped == featMyTrappedBefore && myEscapeChance < 20) {
        if (featMyHomePointsBefore - featOppBlotsInMyHomeBefore == 5 && B(25) == -2) L.blotAccepted = 0;
        if (featHits == 0 && featMyHomePointsBefore > 3) {
            if (featMyTrappedBefore < 2 && myEscapeChance < 15) L.blotAccepted = 0;
            if (featOppTrappedBefore == 1 && minShotsLongestPrime < 11 && oppEscapeChanceBefore < 10)
                L.blotAccepted = 0;
        }
        if (myHomeBlotsBefore == 0) {
            if (featOppTrapped == 1 && oppPrimeHigh < myBackBefore + 6) {
                if (myEnterChance < 75) L.blotAccepted = 0;
                if (featMyTrappedBefore == 1 && oppBackOutsideBefore < 13) L.blotAccepted = 0;
            }
            if (B(myBackBefore) > 1 && W(myBackBefore + 6) < -1) {
                if (maxTrappedReleased > 0) L.blotAccepted = 0;
                if (B(25) < -1 && featHits == 0) L.blotAccepted = 0;
            }
            // Within the no-home-blot case, any two-hit play leaving 10 or fewer shots vetoes.
            if (minShotsHitTwo < 11) L.blotAccepted = 0;
        }
    }
    if (oppPrimeLength == 5) {
        if (featMyTrappedBefore < 2) {
            if (maxMyBack == oppPrimeLow - 1 && featOppBlotsInMyHomeBefore == 0) L.blotAccepted = 0;
            if (featMyBack < oppPrimeLow - 1 && featMyHomePoints < 5) L.blotAccepted = 0;
        }
        if (B(25) < -1) L.blotAccepted = 0;
        if (featMyTrapped > 1 && myEnterChance == 31) L.blotAccepted = 0;
        if (featHits + myHomeBlotsBefore == 0) L.blotAccepted = 0;
    }
    if (featMyBackPastPrime > 19 && myPrimeHighBefore == 24) L.blotAccepted = 0;
    if (featAttackersOnOppBlots > 0 && featBlotsInDirectRange > 0 && myEnterChance < 75 && featOppTrapped == 1)
        L.blotAccepted = 0;
}

// The opponent's rearmost checker stood above the mover's run, and the mover leads
// the race or traps two or more.
void oppAboveRunVetoes(ExposureLocals& L) {
    if (myEscapeChance < 37 && W(25) > -2) {
        // B(7) < 2 and an unchanged opponent trapped count must also hold before the inner vetoes
        // are tested.
        if (myBackBefore > oppPrimeHigh && B(7) < 2 && myEscapeChance < 30 && featOppTrappedBefore == featOppTrapped) {
            if (featMyHomePoints < 5 && minShotsBestHomeGain < 10 && featMyBack < featOppBackOutfield) {
                if (B(13) > -2) L.blotAccepted = 0;
                if (oppBackOutsideBefore < myBackBefore + 4 && featOppBlotsInMyHomeBefore == 1 &&
                    featMyPointsAbovePrimeBefore < 2)
                    L.blotAccepted = 0;
            }
            if (oppEscapeChanceBefore < 10 && maxMyBack < myPrimeLowBefore && myBackBefore > oppBackOutsideBefore)
                L.blotAccepted = 0;
            if (myBackBefore == myPrimeLowBefore && myEnterChance < 56) L.blotAccepted = 0;
            if (oppBackOutsideBefore < myBackBefore + 2 && featMyCheckersOutsideHomeBefore == 2 &&
                maxMyBack > oppBackOutsideBefore)
                L.blotAccepted = 0;
        }
        if (featMyTrappedBefore == 1) {
            if (oppPrimeLength == 5 && W(18) < -1) L.blotAccepted = 0;
            // All nine conditions must hold, including at least one of the three parts of the
            // bracketed OR.
            if (minShotsReleasing > 20 && myEscapeChance < 35 && myBackOutsideBefore > 11 &&
                oppPrimeHigh < myBackBefore + 5 && featMyBack < oppPrimeLow && featOppTrapped == featOppTrappedBefore &&
                (featOppTrappedBefore > 1 || featOppBlotsInOppHome == 0 || myEnterChance < 89) &&
                featMyHomePoints < 4 && oppBackOutsideBefore > 12)
                L.blotAccepted = 0;
        }
    }
    // The mover must lead the race by more than 20 and some play must keep his rearmost checker
    // above 11.
    if ((featMyHomePoints < 5 || featMyCheckersOutsideHome == 1) && maxMyBack > 11 && raceLead > 20) {
        if (featOppTrapped == 1 || myEscapeChance < 25) {
            if (featOppBackOutfield < myBackBefore && myEscapeChance < 19) L.blotAccepted = 0;
            if (W(25) > -2 && featHits > 0 && featMyBlotsInOppOuter > 0) L.blotAccepted = 0;
            if (oppBackBefore == 25 && featMyHomePoints < 4) L.blotAccepted = 0;
        }
        if (oppBackOutsideBefore == 13 && oppBackBefore < 24 && featMyHomePoints < 3) L.blotAccepted = 0;
    }
    if (maxMyBack > oppPrimeHigh && minShotsLongestPrime < 11 && oppBackBefore < 25 && myEscapeChance < 25 &&
        oppEscapeChance - oppEscapeChanceBefore > 10)
        L.blotAccepted = 0;
    // Fewer than 4 home points, no home points gained and an escape chance under 42 open this
    // group. The inner vetoes then test the entry chance and race lead.
    if (featMyHomePoints < 4 && featHomePointsGained < 1 && myEscapeChance < 42) {
        if (myEnterChance < 56) {
            if (myPrimeLow > 19) L.blotAccepted = 0;
            if (featMyTrappedBefore == 1 && oppBackBefore == 25) L.blotAccepted = 0;
            if (minShotsTrapping < 11 && featOppTrappedBefore > 1 && L.topBlot > myPrimeHigh + 1 &&
                myPrimeLengthBefore > 2)
                L.blotAccepted = 0;
        }
        if (W(25) > -3 && myBackBefore > 11 && raceLead > 6 && myEscapeChance < 36) L.blotAccepted = 0;
    }
    if (featMyTrappedBefore == 0 && W(25) == -1 && myPrimeLengthBefore > 4 && myPrimeLength < 5) L.blotAccepted = 0;
}

// Some play of the turn takes the mover's rearmost checker past the opponent's run.
void rearCheckerCanPassRunVetoes(ExposureLocals& L) {
    if (featMyTrappedBefore == 1 && W(25) > -2) {
        // The inner vetoes need an escape chance below 23, and either the rearmost checker below
        // the opponent's run or more shots than the best releasing play.
        if (myEscapeChance < 23 && (featMyBack < oppPrimeLow || featShots > minShotsReleasing)) {
            if ((featShots >= minShotsReleasing || featMyBackPastPrime >= myPrimeLowBefore) &&
                featMyHomePointsBefore < 5 && raceLead > 0 && featOppBlotsInOppHome < 2 && W(12) < 3 &&
                oppBackBefore > myPrimeHighBefore && W(1) > -2)
                L.blotAccepted = 0;
            if (myEnterChance < 75 && minShotsReleasing < 11 && oppEscapeChanceBefore < 12 &&
                oppBackOutsideBefore > myBackOutsideBefore)
                L.blotAccepted = 0;
        }
        if (myHomeBlotsBefore == 0 && minShotsTrapping < featShots &&
            featOppBlotsInOppHomeBefore > featOppBlotsInOppHome)
            L.blotAccepted = 0;
    }
    // The sum must be exactly 32. For example, 1 anchor with an entry chance of 31 passes.
    if (minShotsAllReleased < 4 && featMyAnchorsBefore + myEnterChance == 32 &&
        (myPrimeHighBefore < 23 || myPrimeLengthBefore < 5))
        L.blotAccepted = 0;
    if (myBackBefore > oppPrimeHigh) {
        if (oppBackBefore == 25) {
            if (myBackBefore > oppBackOutsideBefore && myEscapeChance < 40) {
                // This is the only rule in this function that clears the verdict as well as the
                // flag.
                if (oppPrimeLength > 4 && featOppTrapped > 1) {
                    L.blotAccepted = 0;
                    L.verdict = 0;
                }
                if (myPrimeLength < 4 && featOppAnchors + featOppBlotsInMyHomeBefore < 2 && oppPrimeLength > 2)
                    L.blotAccepted = 0;
                if (myPrimeLength < 5 && featOppTrappedBefore == 2) L.blotAccepted = 0;
            }
            if (featMyHomePointsBefore == 5 && myPrimeHighBefore < 20) L.blotAccepted = 0;
        }
        if (oppBackBefore == myPrimeHighBefore + 1 && featMyCheckersOutsideHome < oppOutsideBefore && myBackBefore > 12)
            L.blotAccepted = 0;
        if (featMyHomePoints < 4) {
            if (myEnterChance < 75) {
                if (oppOutsideBefore > 2 && myEscapeChance < 18 && oppBackBefore > myBackOutsideBefore + 10 &&
                    (featMyBack < 12 || oppBackOutsideBefore > featMyBack + 2 || raceLead > -10))
                    L.blotAccepted = 0;
                if (B(18) < -1 && featOppBlotsInOppHome == 0) L.blotAccepted = 0;
            }
            if (myEscapeChance < 23 && minShotsTrapping < 11 && oppPrimeLength >= myPrimeLength) L.blotAccepted = 0;
        }
    }
    if (myBackBefore > 15 && oppBackBefore < myPrimeLowBefore) L.blotAccepted = 0;
    // This group runs when some releasing play leaves 10 or fewer shots, or when the mover's
    // rearmost checker already stood above the opponent's run.
    if (minShotsReleasing < 11 || myBackBefore > oppPrimeHigh) {
        if (oppBackBefore == 25 && featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) {
            if (W(25) > -3 && myEscapeChance < 30 && myPrimeHigh == 24) L.blotAccepted = 0;
            if (myEscapeChance < 20 && featOppBlotsInMyHome > 0 && featShots == 11) L.blotAccepted = 0;
            if (oppPrimeLength > 3 && oppPrimeHigh > 5 && featMyHomePoints < 5 && maxRaisedPrimeHigh == 0)
                L.blotAccepted = 0;
        }
        if (maxMyBack > 16 && raceLead > 20 && featOppTrappedBefore == 1) L.blotAccepted = 0;
    }
}

// Few home points and the mover's outfield checkers far below the opponent's
// rearmost checker: five made points just below it in the start position and an
// opponent who escapes more easily leave the mark 55 in featHomePointsAhead for the
// later terms of this candidate.
void pointsNearOppBackVetoes(ExposureLocals& L) {
    if (myEnterChance < 56 && myEscapeChance < 7 && featMyAnchorsBefore == 1 && myPrimeLength < 4 &&
        maxRaisedPrimeHigh == 0 && featMyPointsAbovePrimeBefore > 0)
        L.blotAccepted = 0;
    L.ownPointsNearOppBack = 0;
    // The loop counts points from oppBackBefore - 6 up to oppBackBefore, both included, where B is
    // above 1. For example, oppBackBefore 20 covers points 14 to 20.
    for (int p = oppBackBefore - 6; p <= oppBackBefore; ++p) {
        if (B(p) > 1) L.ownPointsNearOppBack += 1;
    }
    if (L.ownPointsNearOppBack == 5 && oppEscapeChance > oppEscapeChanceBefore) {
        L.blotAccepted = 0;
        // featHomePointsAhead is a shared word outside L, so the 55 mark stays for this candidate
        // even if a later rule accepts the blot again.
        featHomePointsAhead = 55;
    }
}

// The candidate makes point 24 on an opponent blot.
void pointOnOppBlotAt24Vetoes(ExposureLocals& L) {
    // The group needs exactly one mover checker trapped at the start and fewer than 4 home points
    // after the candidate. B must not be negative on the point above the run or on 25.
    if (featMyTrappedBefore == 1 && featMyHomePoints < 4 && B(myPrimeHighBefore + 1) > -1 && B(25) > -1) {
        if (myPrimeHigh < myPrimeHighBefore) L.blotAccepted = 0;
        if (featMyHomePoints < 3 && myEscapeChance < oppEscapeChance && minShots < 3) L.blotAccepted = 0;
        if (featHomePointsGained < maxHomePointsGained) L.blotAccepted = 0;
    }
    if (myPrimeLengthBefore == 5) {
        if (myPrimeHigh < 23 && myEscapeChance < 40 && maxPrimeLength >= myPrimeLengthBefore &&
            (oppBackOutsideBefore > 6 || featOppTrapped == featOppTrappedBefore) &&
            featOppBlotsInMyHomeBefore - featOppBlotsInMyHome == 1)
            L.blotAccepted = 0;
        if (W(25) > -2 && featCoverRolls < 5 && featMyCheckersOutsideHome == 4 && oppBackOutsideBefore > 6)
            L.blotAccepted = 0;
    }
    // An opponent run of 6 or more with the candidate's rearmost checker below it vetoes the blot
    // unconditionally.
    if (oppPrimeLength > 5 && featMyBack < oppPrimeLow) L.blotAccepted = 0;
    if (featMyHomePoints == 1 && featOppTrapped == 1 && featPointValueGain < maxPointValueGain) L.blotAccepted = 0;
}

// The six groups run in this fixed order and their conditions are not exclusive, so several may
// run. Each group can only set the flag, and at times the verdict, to 0, never raise them.
void safePlayExistsVetoes(ExposureLocals& L) {
    // The shot-count tests here decide which veto groups run, so a candidate with many shots can
    // still be vetoed by the bar and race groups.
    if (minShotsHitOne < 11) safeSingleHitVetoes(L);
    if (oppBackBefore == 25) oppBackWasOnBarVetoes(L);
    if (oppBackBefore > myPrimeHigh && (raceLead > 5 || featOppTrapped > 1)) oppAboveRunVetoes(L);
    if (maxMyBack > oppPrimeHigh) rearCheckerCanPassRunVetoes(L);
    if (featMyHomePoints < 4 && myBackOutsideBefore < oppBackBefore - 6) pointsNearOppBackVetoes(L);
    if (W(24) > 0 && B(24) == -1) pointOnOppBlotAt24Vetoes(L);
}

// ---------------------------------------------------------------------------
// Hits in the home board and closing rules
// ---------------------------------------------------------------------------

void homeBoardHitRules(ExposureLocals& L) {
    // These rules run only when the candidate removes opponent blots from the mover's home board.
    if (myBackOutsideBefore > 18 && maxPrimeLength < myPrimeLengthBefore) L.blotAccepted = 1;
    if (B(myPrimeHighBefore + 1) == -1 && myPrimeLow < 20 && minShotsHitOne > 10 && oppPrimeLength < 5) {
        if (minShotsLongestPrime > 10 && myPrimeLengthBefore == 5) L.blotAccepted = 1;
        if (featOppTrapped - 2 * featOppAnchors > 1 && featOppAnchors > 0) L.blotAccepted = 1;
    }
    if (myPrimeLowBefore > 21 && (B(L.topBlot) == 1 || L.topBlot > myPrimeLowBefore)) {
        L.blotAccepted = 0;
        L.verdict = 0;
    }
}

void commonClosingRules(ExposureLocals& L) {
    // This is the last verdict rule on this path: two or more opponent anchors with an entry
    // chance above 89 set it to 1.
    if (featOppAnchors > 1 && myEnterChance > 89) L.verdict = 1;
    if (featOppTrappedBefore < 2 && oppOutsideBefore < featMyCheckersOutsideHomeBefore && raceLead < 8 &&
        featOppTrapped > 1 && featShots == minShotsHitOne && myPrimeLength > 3)
        L.blotAccepted = 1;
    if (oppCheckers < 5 && myCheckers - oppCheckers > 7 && maxHitsOutsideHome + featOppTrappedBefore < 2)
        L.blotAccepted = 1;
    if (featHomeSpareChange > 0 && myPrimeHighBefore < 24) {
        if (featPointValueGain < 0 && maxMyBack < myPrimeLowBefore && featMyTrappedBefore > 0) L.blotAccepted = 0;
        if (B(12) > 1 && featMyBack < 13) L.blotAccepted = 0;
        if (B(25) < -1) L.blotAccepted = 0;
    }
    // This is the last veto of the common list, so it decides the flag whenever it fires.
    if (featCoverRolls < 11 && featOppBlotsInMyHomeBefore == featOppBlotsInMyHome && myHomeBlots > myHomeBlotsBefore &&
        W(25) < -1)
        L.blotAccepted = 0;
}

}  // namespace

void applyCommonAcceptanceRules(ExposureLocals& L) {
    longRunAndOppOnBarRules(L);
    if (oppPrimeLength == 5 && oppPrimeHigh > 5 && maxMyBack < oppPrimeLow) oppFivePointRunRules(L);
    if (minShotsBestHomeGain > 10 && featHomePointsGained > -1 &&
        (featShots == minShotsBestHomeGain || minShotsHitOne > 10) && featShots < 18)
        bestHomeGainSafePlayRules(L);
    if (minShots > 10 && featHomePointsGained > -1) manyShotsEverywhereRules(L);
    if (featShots == minShotsReleasing && myBackOutsideBefore > 12) {
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) L.blotAccepted = 1;
        if (oppBackOutsideBefore < 13) L.blotAccepted = 1;
        if (featMyTrappedBefore == 1 && featMyTrapped == 0) L.blotAccepted = 1;
    }
    if (featShots < 20) fewerThanTwentyShotsRules(L);
    manyShotsPrimeAndGapRules(L);
    if (raceLead > 20 || oppBackBefore > myPrimeHighBefore) outfieldAndRaceRules(L);
    if (minShots < 11) safePlayExistsVetoes(L);
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) homeBoardHitRules(L);
    commonClosingRules(L);
}

}  // namespace corvell::exposure
