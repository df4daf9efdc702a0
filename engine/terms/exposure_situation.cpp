// Single-blot judgement, first list: the situation rules. They clear the verdict,
// then set the acceptance flag (and in some rules the verdict outright) by the shape
// of the mover's home board: five home points with one home blot, or every other
// home board with its blocks for the opponent's rearmost checker on his bar and for
// an opponent without a long run.
#include "engine/terms/exposure.h"

#include "engine/terms/hitting.h"

namespace corvell::exposure {

namespace {

// ---------------------------------------------------------------------------
// Five home points and one home blot
// ---------------------------------------------------------------------------

// Cover rolls, escape chances and the single-hit plays.
void acceptByCoverAndEscape(ExposureLocals& L) {
    // Every acceptance in this outer block needs a positive myEscapeChance and L.topBlot above
    // featMyBack. The verdict and acceptance rules after the block apply without that gate.
    if (myEscapeChance > 0 && L.topBlot > featMyBack) {
        if (featCoverRolls > 0) {
            // Nested cover-roll tests: more than 8 cover rolls admits these three rules, and any
            // count above 7 (so 9 or more as well) also admits the next pair. Each rule here only
            // ever raises blotAccepted to 1.
            if (featCoverRolls > 8) {
                // Accepts when the mover escapes at least as well as the opponent, or at any
                // escape chance above 16 whatever the opponent's is. For example, 17 against 40
                // still accepts.
                if (myEscapeChance >= oppEscapeChance || myEscapeChance > 16) L.blotAccepted = 1;
                if (featMyAnchors > 0 || featMyHomePointsBefore < 5) L.blotAccepted = 1;
                // The sum must be exactly 6, for example five home points before the move plus one
                // opponent blot in the mover's home board. It also needs maxMyBack below
                // oppBackOutsideBefore.
                if (featOppBlotsInMyHomeBefore + featMyHomePointsBefore == 6 && maxMyBack < oppBackOutsideBefore)
                    L.blotAccepted = 1;
            }
            if (featCoverRolls > 7) {
                if (minShots > 0 && oppPrimeLength < 5) L.blotAccepted = 1;
                if (myEscapeChance > 30 && myEnterChance > 31 && W(1) < -1) L.blotAccepted = 1;
            }
            // This test is not nested under the cover-roll counts, so any positive featCoverRolls
            // reaches it. It accepts on either a maxPrimeLength below 4 or a myEnterChance above
            // 75.
            if (W(25) < -1 && myPrimeLengthBefore < 4 && maxMyBack < oppPrimeLow) {
                if (maxPrimeLength < 4) L.blotAccepted = 1;
                if (myEnterChance > 75) L.blotAccepted = 1;
            }
        }
        // Needs no cover rolls, only the outer escape and top-blot gate.
        if (featMyBack < oppPrimeLow && featOppBlotsInMyHomeBefore > 0 && oppBackBefore < 25) L.blotAccepted = 1;
    }
    // Sets the verdict, not the acceptance flag. The checker-count difference must exceed 4, for
    // example myCheckers 10 against oppCheckers 5.
    if (myEnterChance > 75 && W(25) > -2 && myCheckers - oppCheckers > 4) L.verdict = 1;
    // Applies only when this candidate's featShots equals minShotsHitOne exactly.
    if (featShots == minShotsHitOne) {
        if (minShotsBestHomeGain > 10) L.blotAccepted = 1;
        if (featMyCheckersOutsideHomeBefore == 2 && featCoverRolls > 11) L.blotAccepted = 1;
        // A verdict rule inside the single-hit test; it leaves blotAccepted as it was.
        if (oppBackBefore < 21 && oppOutsideBefore < 3 && raceLead < 18) L.verdict = 1;
    }
    if (myCheckers - oppCheckers > 3 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) L.blotAccepted = 1;
    // Any escape chance above 42 accepts, whatever the earlier tests found.
    if (myEscapeChance > 42) L.blotAccepted = 1;
    // The last rule of the function and its only veto. It overrides every acceptance above,
    // including the one for an escape chance above 42, when the start position had a home blot and
    // fewer than 2 checkers outside home.
    if (myHomeBlotsBefore > 0 && featMyCheckersOutsideHomeBefore < 2) L.blotAccepted = 0;
}

// Vetoes while the mover's rearmost checkers escape poorly.
void lowEscapeVetoes(ExposureLocals& L) {
    // Gated on myEnterChance being exactly 31 and minShots below 11. Any other enter chance skips
    // these three vetoes.
    if (myEnterChance == 31 && minShots < 11) {
        if (featOppBlotsInMyHomeBefore == 0 && featHits < 2) L.blotAccepted = 0;
        if (minShotsHitOne < 11 && myEscapeChance < 19 && homeHitKeepsPrimeFlag == 0) L.blotAccepted = 0;
        if (oppBackBefore == 25 && oppEscapeChance > oppEscapeChanceBefore && oppEscapeChanceBefore < 10)
            L.blotAccepted = 0;
    }
    // Runs only with five home points before the move and W(25) above -2. Its first veto looks at
    // an empty B value on the top blot together with maxMyBack beyond myBackBefore.
    if (W(25) > -2 && featMyHomePointsBefore == 5) {
        if (B(L.topBlot) == 0 && maxMyBack > myBackBefore) L.blotAccepted = 0;
        if (featMyTrappedBefore < 2) {
            if (minShotsReleasing < 11 && (myEnterChance < 75 || myPrimeLength < myPrimeLengthBefore))
                L.blotAccepted = 0;
            if (myPrimeLength < 5 && minShotsHitOne < 11) L.blotAccepted = 0;
        }
    }
    // Splits on oppPrimeLength: exactly 5 takes this branch and every other length takes the else
    // branch, so only one of the two sets of vetoes runs.
    if (oppPrimeLength == 5) {
        if (featMyBack < oppPrimeLow - 1 && maxHitsOutsideHome > 0) L.blotAccepted = 0;
        // The one rule in this function that sets blotAccepted to 1. The rules after it in the
        // same branch can reset it to 0.
        if (featMyTrappedBefore == 1 && featOppBlotsInMyHomeBefore > 0) L.blotAccepted = 1;
        if (featMyBack == oppPrimeLow - 1 && minShotsAllReleased < 11) L.blotAccepted = 0;
        // Two vetoes share this gate, and either one alone rejects.
        if ((oppBackBefore == 25 || maxHitsOutsideHome > 0) && myPrimeLength > 3 && B(25) > -2) {
            if (maxTrappedReleased > 0) L.blotAccepted = 0;
            if (featMyBack < oppPrimeLow - 1 || featMyTrapped == 1) L.blotAccepted = 0;
        }
    } else {
        // All four conditions are needed, so W(25) is negative here. The inner test for W(25) ==
        // -1 narrows the case further, while the other two inner groups accept any negative W(25).
        if (myEscapeChance < 26 && minShots < 11 && raceLead > 0 && W(25) < 0) {
            if (W(25) == -1) {
                if (B(25) == -1 && featHomePointsGained > 0 && minShotsBestHomeGain < 11) L.blotAccepted = 0;
                if (minShotsHitOne < 11 && myPrimeHigh < 23) L.blotAccepted = 0;
            }
            if (maxHitsOutsideHome == 0 && B(25) < 0) {
                if (minShotsHitOne < 11 && myPrimeHighBefore < 24 &&
                    (minShotsAllReleased < 11 || oppPrimeHigh > featMyBack + 3))
                    L.blotAccepted = 0;
                if (featMyBackPastPrime > 18 && myEnterChance < 75 && maxTrappedReleased > 0) L.blotAccepted = 0;
            }
            if (maxMyBack > oppPrimeLow && B(25) < -1 && featMyBack < oppPrimeLow && myEscapeChance < 20)
                L.blotAccepted = 0;
        }
    }
    // Runs after either branch above as long as oppPrimeLength exceeds 3. The difference between
    // the two outside-checker counts must stay below 3.
    if (oppPrimeLength > 3 && featMyCheckersOutsideHomeBefore - oppOutsideBefore < 3 && minShotsBestHomeGain < 11) {
        if (oppBackBefore == 25 && myPrimeHighBefore == 23 &&
            featMyTrappedBefore < maxTrappedReleased + featMyTrapped)
            L.blotAccepted = 0;
        // Rejects when featMyBack lies above oppPrimeHigh and featOppBackOutfield is below
        // featMyBack + 6. For example, with featMyBack 10 this needs featOppBackOutfield of 15 or
        // less.
        if (featMyBack > oppPrimeHigh && featOppBackOutfield < featMyBack + 6 && myPrimeLength > 2) L.blotAccepted = 0;
    }
}

// A five-point run below the home board, or the mover's rearmost checkers above the
// opponent's run.
void fivePointRunRules(ExposureLocals& L) {
    // A run of exactly 5 whose low end is below 20 takes this branch. Every other run uses the
    // else branch, whose two rules only reject.
    if (myPrimeLength == 5 && myPrimeLow < 20) {
        if (minShotsLongestPrime > 10 && myEscapeChance > 10) {
            if (featOppTrapped > featMyTrapped + 1) L.blotAccepted = 1;
            // Accepts when maxHits exceeds B(25) by exactly one, for example maxHits 0 with B(25)
            // at -1.
            if (maxHits - B(25) == 1) L.blotAccepted = 1;
        }
        // Inside this block the rules for oppBackBefore == 24 run before the W(25) < -1 rules. A
        // rejection at 24 can therefore be turned back into acceptance below, and the B(24) == 0
        // rule can reject again at the end.
        if (myPrimeHigh == 23) {
            if (oppBackBefore == 24) {
                // The three counts must sum to exactly 1, for example one opponent checker trapped
                // before the move, no outside hit and none of the mover's checkers trapped.
                if (maxHitsOutsideHome + featOppTrappedBefore + featMyTrappedBefore == 1 && oppBackOutsideBefore > 12 &&
                    maxMyBack > oppBackOutsideBefore)
                    L.blotAccepted = 0;
                if (oppPrimeLow == 1) L.blotAccepted = 1;
                if (myEscapeChance > 18 && raceLead < -5) L.blotAccepted = 1;
            }
            if (W(25) < -1) {
                // A die2 above 3 lets the rule through even when minShotsHitOne is 10 or less.
                if (myEscapeChance > 11 && maxMyBack < oppPrimeLow && featMyBackPastPrime < 18 &&
                    (minShotsHitOne > 10 || die2 > 3)) {
                    if ((myEnterChance > 56 && B(25) > -2) || featCoverRolls > 10) L.blotAccepted = 1;
                    if (oppBackOutsideBefore == oppPrimeHigh && oppPrimeLength < 4) L.blotAccepted = 1;
                }
                // The last rule of the five-point branch; it overrides both acceptances just
                // above.
                if (B(24) == 0 && featOppBlotsInOppHome == 0) L.blotAccepted = 0;
            }
        }
    } else {
        // Reached only when the run is not five long or starts at 20 or higher. It also needs the
        // mover's rearmost checker before the move to lie past oppPrimeHigh.
        if (myBackBefore > oppPrimeHigh && minShotsHitOne < 11 && (myEnterChance < 75 || myEscapeChance < 42)) {
            // Compares outside hits with the rise in trapped opponent checkers. For example,
            // maxHitsOutsideHome 2 against one newly trapped checker rejects.
            if (maxHitsOutsideHome > featOppTrapped - featOppTrappedBefore) L.blotAccepted = 0;
            if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && oppOutsideBefore > 1 && maxHitsOutsideHome == 0)
                L.blotAccepted = 0;
        }
    }
}

// Home blots of the start position, the release of trapped checkers, and the last
// vetoes of the branch.
void homeBlotAndReleaseRules(ExposureLocals& L) {
    // Both rules need no opponent blots in the mover's home board before the move.
    if (featOppBlotsInMyHomeBefore == 0) {
        if (myHomeBlotsBefore > 0 && minShotsBestHomeGain < 11 && myEscapeChance < 42 && myBackBefore > oppPrimeHigh) {
            if (oppBackOutsideBefore < myBackBefore + 4) L.blotAccepted = 0;
            if (W(25) < -1) L.blotAccepted = 0;
        }
        // Rejects when a run of 5 or more before the move drops below 5.
        if (myPrimeLengthBefore > 4 && myPrimeLength < 5) L.blotAccepted = 0;
    }
    // Splits on myEscapeChance: below 20 takes this branch and 20 or more takes the else branch.
    // The function's last rule runs after both.
    if (myEscapeChance < 20) {
        if (oppBackBefore > 23 && minShotsBestHomeGain < 11 && myBackBefore > oppPrimeHigh && featOppTrapped < 2 &&
            raceLead > 10 && myEscapeChanceBefore - oppEscapeChance < 10)
            L.blotAccepted = 0;
        // When the move lowers the count of the mover's trapped checkers, the three vetoes of the
        // else branch are skipped.
        if (featMyTrappedBefore > featMyTrapped) {
            // A candidate that leaves exactly minShotsReleasing shots sets both flags. The
            // minShotsHitTwo == 0 veto below can still clear the acceptance, while the verdict
            // stays 1.
            if (featShots == minShotsReleasing) {
                L.verdict = 1;
                L.blotAccepted = 1;
            }
        } else {
            if (W(myBackBefore) == B(myBackBefore)) {
                if (minShotsHitOne < 11 && minShotsBestHomeGain < 11 && W(25) > -2 && featMyTrappedBefore < 2)
                    L.blotAccepted = 0;
                if (B(L.topBlot) == 0 && oppPrimeHigh > featMyBack + 5) L.blotAccepted = 0;
                if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2 && hitTrapsFlag > 0) L.blotAccepted = 0;
            }
        }
        // Applies in the low-escape branch whatever happened above, including after a release.
        if (minShotsHitTwo == 0) L.blotAccepted = 0;
    } else {
        // With an escape chance of 20 or more, these vetoes need oppEscapeChance above 6 and no
        // opponent blots in his home board. The doubles rule rejects only when oppBackBefore is
        // 25.
        if (oppEscapeChance > 6 && minShotsBestHomeGain < 11 && featOppBlotsInOppHome == 0) {
            if (minShotsHitTwo < 11) L.blotAccepted = 0;
            if (minShotsHitOne < 11 && oppBackBefore == 25 && die1 == die2) L.blotAccepted = 0;
            if (oppPrimeLength > 3 && myBackBefore < oppPrimeLow) L.blotAccepted = 0;
        }
    }
    // The final rule of the five-home-point case; it overrides every acceptance from all four
    // helper functions.
    if (myPrimeHigh == 24 && B(25) < -1) L.blotAccepted = 0;
}

// ---------------------------------------------------------------------------
// Every other home board: the opponent's rearmost checker on his bar
// ---------------------------------------------------------------------------

// The opponent can come in: the blot on a point he held, the plays when no candidate
// hits outside the home board, and the rules by the mover's home points.
void oppOnBarEnteringRules(ExposureLocals& L) {
    // Three acceptance rules share one gate: an escape chance above 18, B(L.topBlot) == -1, and a
    // home-point gain equal to the turn's best.
    if (myEscapeChance > 18 && B(L.topBlot) == -1 && featHomePointsGained == maxHomePointsGained) {
        // Accepts when the top blot sits exactly one point above myPrimeHigh, for example a run
        // ending at 20 with the blot on 21.
        if (L.topBlot == myPrimeHigh + 1 && myEnterChance > 56 && maxMyBack < oppPrimeLow) L.blotAccepted = 1;
        if (minShotsHitOne > 10 && myPrimeLowBefore > L.topBlot - 6 && B(1) > 1 && W(24) > -2) L.blotAccepted = 1;
        if (featOppAnchors > 0 && featOppAnchors + featMyHomePoints == 5 && myPrimeLength >= myPrimeLengthBefore)
            L.blotAccepted = 1;
    }
    // Applies only when maxHitsOutsideHome is 0. The inner test on maxPointValueGain below 1 adds
    // two verdict rules and two acceptances.
    if (maxHitsOutsideHome == 0) {
        if (maxPointValueGain < 1) {
            if (myBackOutsideBefore > oppBackOutsideBefore) {
                // The escape-chance gap must exceed 50, for example opponent 70 against mover 15.
                if (oppPrimeHigh > myBackBefore + 5 && oppEscapeChance - myEscapeChance > 50) L.verdict = 1;
                if (oppPrimeLength > 3 && oppPrimeLength < 6 && oppPrimeHigh > maxMyBack + 5 && featOppAnchors == 0)
                    L.verdict = 1;
            }
            // Accepts when the mover's outer-board blot count drops by more than
            // featHomeSpareChange, for example 2 before, 0 after and a change of 1.
            if (featMyBlotsInMyOuterBefore > featHomeSpareChange + featMyBlotsInMyOuter) L.blotAccepted = 1;
            if (featOppTrappedBefore == 1 && featMyTrappedBefore > 1 && minShotsReleasing > 10) L.blotAccepted = 1;
        }
        if (featOppTrappedBefore == 1 && myPrimeHigh == maxRaisedPrimeHigh) L.blotAccepted = 1;
        if (featShots < 20 && B(oppPrimeLow - 1) < 2 && W(oppPrimeLow - 1) > 1) L.blotAccepted = 1;
        if (oppBackOutsideBefore < 13 && raceLead < -10 && oppPrimeLength < 5 && myEnterChance > 31 &&
            featMyTrappedBefore > 1)
            L.blotAccepted = 1;
        // Any candidate with two or more hits is accepted once maxHitsOutsideHome is 0.
        if (featHits > 1) L.blotAccepted = 1;
    }
    // Splits on featMyHomePoints: four or more takes this branch, three or fewer takes the else
    // branch with its trapping tests.
    if (featMyHomePoints > 3) {
        if (myEnterChance >= oppEnterChance && myEnterChance > 75) {
            if (maxMyBack < oppPrimeHigh && B(L.topBlot) == -1) L.blotAccepted = 1;
            if (W(25) < -1 && minShotsHitTwo > 10) L.blotAccepted = 1;
        }
        if (W(25) < -1) {
            if (myPrimeLow < 20 && B(L.topBlot) == -1) L.blotAccepted = 1;
            if (featHomePointsGained > 1) L.verdict = 1;
        }
        if (featHomePointsGained == maxHomePointsGained && minShotsHitOne > 10 && B(25) > -2) {
            if (maxMyBack < oppBackOutsideBefore) L.blotAccepted = 1;
            // Because this block needs featHomePointsGained equal to maxHomePointsGained, the
            // verdict is set only when both are negative and W(25) < -1.
            if (W(25) < -1 && maxHomePointsGained < 0) L.verdict = 1;
        }
        if (featOppTrapped > featOppTrappedBefore && minShotsHitOne > 10) L.blotAccepted = 1;
    } else {
        // Needs a newly trapped opponent checker and both single- and double-hit minimum shots
        // above 10. Otherwise the else branch applies, and it acts only when W(25) < -1.
        if (featOppTrapped > featOppTrappedBefore && minShotsHitOne > 10 && minShotsHitTwo > 10) {
            if (raceLead < 0) L.blotAccepted = 1;
            if (myEnterChance > 31) {
                if (oppBlockersAheadBefore + hitTrapsFlag == 0) L.blotAccepted = 1;
                // Sets the acceptance, and also the verdict when W(25) < -1 and oppBackBefore is
                // anything other than 24.
                if (featOppTrappedBefore == 1 && myEnterChance > 75) {
                    L.blotAccepted = 1;
                    if (W(25) < -1 && oppBackBefore != 24) L.verdict = 1;
                }
                if (myPrimeLength >= oppPrimeLength && featMyTrappedBefore > 3) L.verdict = 1;
                if (myEnterChance > 56) {
                    // The trapped count must rise by two or more, for example from 1 to 3.
                    if (featOppTrapped - featOppTrappedBefore > 1) L.blotAccepted = 1;
                    if (featMyTrappedBefore == 1 && featMyBack > oppPrimeHigh && W(25) < -1) L.blotAccepted = 1;
                    if (featOppBackOutfield == oppPrimeHigh) L.blotAccepted = 1;
                    if (hitTrapsFlag == 0) L.blotAccepted = 1;
                    // Under maxMyBack below oppPrimeLow, any one of three run comparisons is
                    // enough: an opponent run shorter than 5, a mover's run longer than his, or
                    // featMyBack right below oppPrimeLow.
                    if (maxMyBack < oppPrimeLow &&
                        (oppPrimeLength < 5 || myPrimeLength > oppPrimeLength || featMyBack == oppPrimeLow - 1)) {
                        if (featMyTrappedBefore >= featOppTrappedBefore) L.blotAccepted = 1;
                        if (featOppBlotsInOppHomeBefore > featOppBlotsInOppHome) L.blotAccepted = 1;
                    }
                }
            }
        } else {
            if (W(25) < -1) {
                // The number of newly trapped opponent checkers must equal maxHitsOutsideHome
                // exactly.
                if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && myEscapeChance > 18) {
                    if (myEnterChance > 56) {
                        if (B(myPrimeHighBefore + 1) == -1) L.blotAccepted = 1;
                        if (B(24) == 1) L.verdict = 1;
                    }
                    if (oppEscapeChance < 10) L.blotAccepted = 1;
                }
                // With W(25) < -1, a myPrimeLowBefore of 20 or more accepts, independent of the
                // group above.
                if (myPrimeLowBefore > 19) L.blotAccepted = 1;
            }
        }
    }
}

// Two or more opponent checkers on the bar after the candidate.
void oppOnBarSeveralOnBarRules(ExposureLocals& L) {
    // The first group needs the turn's best home-point gain, and also a point-value gap under 16.
    // For example, maxPointValueGain 30 against 20 passes.
    if (featHomePointsGained == maxHomePointsGained) {
        if (minShotsAllReleased > 10 && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore &&
            maxPointValueGain - featPointValueGain < 16) {
            if (featMyTrappedBefore > 1) L.blotAccepted = 1;
            if (myEnterChance > 56) L.blotAccepted = 1;
        }
        // Also under the best home-point gain: accepts the candidate whose featShots equals
        // minShotsBestHomeGain.
        if (featShots == minShotsBestHomeGain) L.blotAccepted = 1;
    }
    if (oppBackBefore < 25 && featMyHomePointsBefore > 3 && featMyTrappedBefore == 0) L.blotAccepted = 1;
    // Accepts a multi-hit candidate that leaves more opponent checkers trapped than the mover's
    // own, for example 2 against 1, when maxRaisedPrimeHigh is 0.
    if (featHits > 1 && featOppTrapped - featMyTrapped > 0 && myBackBefore < oppPrimeLow && maxRaisedPrimeHigh == 0)
        L.blotAccepted = 1;
}

// At most one opponent checker trapped before the move: the race, the single hit
// and the plays with no safe single hit.
void oppOnBarFewTrappedRules(ExposureLocals& L) {
    // This group is gated on myPrimeLow below 20, myEnterChance above 31 and an opponent run
    // shorter than 5.
    if (myPrimeLow < 20 && myEnterChance > 31 && oppPrimeLength < 5) {
        // Needs one comparison from each pair. For example, myBackBefore 10 against
        // oppBackOutsideBefore 14 meets the first pair, and B(L.topBlot) == 1 meets the second.
        if ((myBackBefore < oppBackOutsideBefore || featMyCheckersOutsideHomeBefore - oppOutsideBefore > 2) &&
            (oppBackBefore > myPrimeHigh || B(L.topBlot) == 1)) {
            if (myBackBefore < 13 && (myPrimeLength > 2 || featMyHomePoints > 2 || featMyAnchors > 0)) L.blotAccepted = 1;
            if (raceLead < -10) L.blotAccepted = 1;
            if (featMyTrappedBefore > 1) L.blotAccepted = 1;
            if (B(myPrimeHigh + 1) == -1) L.blotAccepted = 1;
        }
        if (hitting::boardSixBelowOppBack() < 2 && raceLead < 5 && myEnterChance > 56) L.blotAccepted = 1;
    }
    // Rules for raceLead below 8. The inner group also needs raceLead below 0, and its first rule
    // needs raceLead below -10.
    if (raceLead < 8) {
        if (maxHitsOutsideHome == 0 && oppBackBefore < 25 && raceLead < 0) {
            if (raceLead < -10 && L.topBlot == myPrimeHigh + 1 && myPrimeLow < 20 && myPrimeLength > 1 &&
                myPrimeLength >= myPrimeLengthBefore)
                L.blotAccepted = 1;
            // Accepts when myPrimeLow exceeds oppBackBefore - 4. For example, an oppBackBefore of
            // 22 needs a myPrimeLow of 19 or more.
            if (myPrimeLow > oppBackBefore - 4 && featMyTrappedBefore < 2) L.blotAccepted = 1;
        }
        if (featShots == minShotsHitOne && featOppTrappedBefore == 1) {
            if (oppBackOutsideBefore < 7) L.blotAccepted = 1;
            if (myBackOutsideBefore > oppBackOutsideBefore && featMyBlotsInOppHomeBefore > 0) L.blotAccepted = 1;
        }
        if (featMyHomePoints > 3) {
            if (maxHomeGainWithHomeHit == 0 && oppEscapeChance < 20 && myEscapeChance >= oppEscapeChance)
                L.blotAccepted = 1;
            if (featHomePointsGained > 0 && maxRaisedPrimeHigh == 0) L.blotAccepted = 1;
        }
        if (myPrimeLength - myPrimeLengthBefore > 1 && myBackOutsideBefore > oppBackOutsideBefore) L.blotAccepted = 1;
    }
    // These acceptance rules need minShotsHitOne above 10.
    if (minShotsHitOne > 10) {
        if (oppBackBefore == myPrimeHighBefore + 1 && myPrimeHigh > myPrimeHighBefore + 1 && raceLead < 0)
            L.blotAccepted = 1;
        if (featOppTrappedBefore == 0 && raceLead < -10) L.blotAccepted = 1;
        if (featOppTrapped > featOppTrappedBefore && myPrimeLength > 4 && oppOutsideBefore - featOppTrapped < 2)
            L.blotAccepted = 1;
        // Two more gates: maxMyBack below oppPrimeLow and oppBackBefore below 24. The first inner
        // group also needs myPrimeLowBefore above oppBackBefore - 6.
        if (maxMyBack < oppPrimeLow && oppBackBefore < 24) {
            if (myPrimeLowBefore > oppBackBefore - 6) {
                if (myPrimeLength > 3 && oppEnterChance < 89 && myBackOutsideBefore > oppBackOutsideBefore)
                    L.blotAccepted = 1;
                if (featOppTrapped > featOppTrappedBefore) L.blotAccepted = 1;
                if (oppEscapeChance < 20 && raceLead < 0) L.blotAccepted = 1;
            }
            if (myBackOutsideBefore > oppBackBefore) L.blotAccepted = 1;
            if (oppBackOutsideBefore == oppPrimeHigh && myPrimeLength >= maxRaisedPrimeLength) L.blotAccepted = 1;
            if (myBackOutsideBefore > oppBackBefore - 6 && featMyTrapped == 1) L.blotAccepted = 1;
        }
    }
    // Runs after all the groups. B(18) is subtracted from the mover's outside count, and the
    // result must fall below 3.
    if (oppBackOutsideBefore > myBackBefore + 5 && featMyCheckersOutsideHomeBefore - B(18) < 3 &&
        featHomePointsGained > 0)
        L.blotAccepted = 1;
}

// Two or more opponent checkers trapped before the move.
void oppOnBarManyTrappedRules(ExposureLocals& L) {
    // Chosen by comparing the two enter chances; a tie takes the first branch.
    if (myEnterChance >= oppEnterChance) {
        if (featOppTrapped > featOppTrappedBefore && myPrimeLength >= myPrimeLengthBefore &&
            (myPrimeLength > oppPrimeLength || oppPrimeLength < 4) && myEnterChance > 56)
            L.blotAccepted = 1;
        if (featAttackersOnOppBlots > 0 && maxHits == featHits && L.topBlot < oppBackBefore) L.blotAccepted = 1;
    } else {
        // The point six above the rearmost checker is tested twice, and B must be -1 and W above
        // -1 there. For example, a myBackBefore of 5 tests point 11.
        if (myEscapeChance < 20 && oppPrimeHigh == myBackBefore + 5 && myBackOutsideBefore > myBackBefore + 6 &&
            B(myBackBefore + 6) == -1 && W(myBackBefore + 6) > -1)
            L.blotAccepted = 1;
    }
}

// The run above the blot, trapping hits, a long run, and the last rules of the block.
void oppOnBarClosingRules(ExposureLocals& L) {
    // The first acceptances of the closing block. They run after the few- or many-trapped rules
    // and can override their result.
    if (maxRaisedPrimeLength == 0 && B(myPrimeHighBefore + 1) == 1 && minShotsLongestPrime > 10) L.blotAccepted = 1;
    if (L.topBlot == myPrimeHighBefore + 1 && featOppBlotsInOppHomeBefore > 1 && maxMyBack < oppPrimeLow)
        L.blotAccepted = 1;
    // Needs a newly trapped opponent checker and minShotsHitOne above 10.
    if (featOppTrapped > featOppTrappedBefore && minShotsHitOne > 10) {
        if (featShots == minShotsLongestPrime && featPointValueGain == maxPointValueGain) L.blotAccepted = 1;
        // The candidate must leave exactly minShotsHitOne shots, and minShotsHitTwo must exceed
        // that. When the inner point-value test passes it always accepts, and it may also set the
        // verdict.
        if (hitTrapsFlag == 0 && featShots == minShotsHitOne && minShotsHitTwo > minShotsHitOne) {
            if (featPointValueGain == maxPointValueGain || myBackOutsideBefore > 12) {
                if (featShots < 18 && myEscapeChance < 20 && myEnterChance > 56 && oppBackBefore > myPrimeHigh)
                    L.verdict = 1;
                L.blotAccepted = 1;
            }
            if (featMyBack > oppPrimeHigh) L.blotAccepted = 1;
        }
        if (featOppBackOutfield < 8 && featShots < 18 && oppEscapeChance < 20) L.blotAccepted = 1;
    }
    if (myPrimeLength > 4) {
        if (L.topBlot == myPrimeHighBefore + 1 && B(L.topBlot) == -1 && featOppTrappedBefore > 1) L.blotAccepted = 1;
        if (oppPrimeHigh < 6) L.blotAccepted = 1;
        if (oppBackOutsideBefore < 7 && W(6) > -3 && W(24) < -1) L.verdict = 1;
        if (maxRaisedPrimeHigh == 0 && maxMyBack < oppPrimeLow) L.blotAccepted = 1;
    }
    // These two vetoes close the opponent-on-bar rules and override every acceptance from the
    // helpers above.
    if (minShotsHitOne < 11 && maxHitsOutsideHome > featOppTrapped - featOppTrappedBefore && myEnterChance < 56)
        L.blotAccepted = 0;
    if (featOppBlotsInMyHome == featOppBlotsInMyHomeBefore && myHomeBlotsBefore == 0 && W(myPrimeHigh + 1) < 1)
        L.blotAccepted = 0;
    // A verdict rule that runs after the vetoes and leaves blotAccepted alone. featShots must be
    // within 2 of minShots.
    if (featShots - minShots < 3 && featMyTrappedBefore == 1) L.verdict = 1;
}

// Runs the opponent-on-bar rules in a fixed order. First the verdict rule, then the entering rules
// behind their gate and the several-on-bar rules for W(25) < -1. Next comes either the few- or the
// many-trapped set, chosen by featOppTrappedBefore, and the closing rules run last so their vetoes
// win.
void oppBackOnBar(ExposureLocals& L) {
    if (myBackBefore < 9 && B(13) < -1 && featMyBack > 13 && myHomeBlotsBefore > 0) L.verdict = 1;
    if ((maxMyBack < oppPrimeLow || oppPrimeLength < 5) && (featMyAnchors > 0 || myEnterChance > 31))
        oppOnBarEnteringRules(L);
    if (W(25) < -1) oppOnBarSeveralOnBarRules(L);
    if (featOppTrappedBefore < 2) {
        oppOnBarFewTrappedRules(L);
    } else {
        oppOnBarManyTrappedRules(L);
    }
    oppOnBarClosingRules(L);
}

// ---------------------------------------------------------------------------
// Every other home board: an opponent without a long run, the mover's checkers
// still able to escape
// ---------------------------------------------------------------------------

// The mover's run kept or lengthened.
void runKeptRules(ExposureLocals& L) {
    // This group needs all four conditions, including featMyAnchors above 0. It mixes acceptances
    // with two verdict rules.
    if (oppBackBefore > myPrimeHigh && maxMyBack < oppPrimeLow && maxHomeGainWithHomeHit == 0 && featMyAnchors > 0) {
        if (featShotsBefore > 10 && maxTrappedReleased + maxHits == 0) L.blotAccepted = 1;
        if (featOppTrapped - featMyTrapped > 1) L.blotAccepted = 1;
        // myPrimeLowBefore must be within five points below the top blot. For example, a top blot
        // on 22 needs a myPrimeLowBefore of 17 or more.
        if (oppEscapeChance < 20 && featOppBack > oppBackBefore && myPrimeLowBefore > L.topBlot - 6) L.blotAccepted = 1;
        if (myEnterChance < 75 && featMyAnchorsBefore == 0 && minShots > 6) L.verdict = 1;
        if (B(myPrimeLow - 1) == 1 && featMyTrappedBefore > featMyTrapped) L.blotAccepted = 1;
        if (featOppTrapped == 1 && featOppBack == 24 && featMyBlotsInMyOuter + maxHomePointsGained == 0) L.verdict = 1;
    }
    if (myEscapeChance > 31 && (myBackBefore < oppPrimeLow || featOppBlotsInOppHome > 1)) L.blotAccepted = 1;
    // Rules for a top blot directly above the run's previous high point.
    if (L.topBlot == myPrimeHighBefore + 1) {
        if (featMyTrappedBefore > 2 && myPrimeLength > 3) L.blotAccepted = 1;
        if (myEnterChance > 75 && B(0) == featMyTrappedBefore && oppPrimeHigh > myBackBefore + 5) L.verdict = 1;
        if (oppPrimeHigh < 5) L.blotAccepted = 1;
    }
    // Rules for a top blot above 17. The first group inside also needs featPointValueGain equal to
    // the turn's best.
    if (L.topBlot > 17) {
        if (featPointValueGain == maxPointValueGain) {
            if (featOppTrappedBefore == 1) {
                if (L.topBlot == myPrimeHigh + 1 && W(myPrimeHigh + 2) > 1) {
                    if (B(1) > 1 && featMyBackPastPrime >= oppBackOutsideBefore) L.blotAccepted = 1;
                    if (W(oppPrimeLow - 1) > 1) L.blotAccepted = 1;
                }
                // For a blot exactly on 18 with myEnterChance above 75, a minShotsReleasing above
                // this candidate's shots accepts, and B(18) == 1 sets the verdict.
                if (L.topBlot == 18) {
                    if (myEnterChance > 75) {
                        if (minShotsReleasing > featShots) L.blotAccepted = 1;
                        if (B(L.topBlot) == 1) L.verdict = 1;
                    }
                    if (featMyAnchorsBefore > 1) L.blotAccepted = 1;
                }
            }
            if (L.topBlot == 18 && B(12) > 2 && minShots > 10) L.blotAccepted = 1;
        }
        // Needs exactly one home point, W(19) + W(17) above 8, and a maxHomePointsGained of 0.
        if (featMyHomePoints == 1 && W(19) + W(17) > 8 && maxHomePointsGained == 0) {
            if (featMyBlotsInMyOuterBefore > featMyBlotsInMyOuter) L.verdict = 1;
            if (featMyBlotsInMyOuter == 0) L.blotAccepted = 1;
        }
        if (featOppBack > oppBackBefore && myEscapeChance > oppEscapeChance) L.blotAccepted = 1;
    }
    // Runs for any top blot; featShots must be under 20 and featPointValueGain must be the turn's
    // best.
    if (featPointValueGain == maxPointValueGain && featShots < 20) {
        if (B(7) > 1 && featMyBlotsInMyOuter == 1 && L.topBlot < 19) L.verdict = 1;
        if (myBackBefore > oppBackOutsideBefore && raceLead < -20 && maxHits == 0) L.verdict = 1;
        if (L.topBlot == 18 && W(24) < -1) L.blotAccepted = 1;
    }
}

// Runs runKeptRules first when myPrimeLow is below 20 and the run has not shortened, then the
// remaining rules. otherHomeBoards calls it only under its own gate.
void escapingAgainstShortRunRules(ExposureLocals& L) {
    if (myPrimeLow < 20 && myPrimeLength >= myPrimeLengthBefore) runKeptRules(L);
    // Accepts any run longer than 4 that has an anchor, after runKeptRules and regardless of its
    // result.
    if (myPrimeLength > 4 && featMyAnchors > 0) L.blotAccepted = 1;
    if (myEscapeChance > 20 && featHomePointsGained > -1) {
        if (featOppTrapped < 2 && myPrimeLow > oppBackBefore - 6 && W(oppPrimeLow - 1) > 1 &&
            featOppBlotsInOppHome > 0 && myPrimeHigh == maxRaisedPrimeHigh)
            L.verdict = 1;
        // Needs W at featOppBack equal to -2, with featOppBack right above myPrimeHigh, for
        // example myPrimeHigh 20 and featOppBack 21.
        if (W(featOppBack) == -2 && featOppBack == myPrimeHigh + 1) {
            if (myEnterChance > 75) {
                if (oppPrimeLength < 3) L.blotAccepted = 1;
                if (featMyBackPastPrime > oppBackOutsideBefore) L.verdict = 1;
                if (B(12) > 4) L.verdict = 1;
            }
            if (minShotsBestHomeGain > 10 && maxHomePointsGained == 0) L.verdict = 1;
        }
    }
}

// ---------------------------------------------------------------------------
// Every other home board: closing rules
// ---------------------------------------------------------------------------

void otherHomeBoardsClosingRules(ExposureLocals& L) {
    // More than two home points sets both flags. The second rule can accept only after the anchor
    // count has risen to 2 or more from below 2.
    if (featMyAnchors > 1 || featMyAnchorsBefore > 1) {
        if (featMyHomePoints > 2) {
            L.blotAccepted = 1;
            L.verdict = 1;
        }
        if (featMyAnchorsBefore < 2) L.blotAccepted = 1;
    }
    // Needs featMyBack above oppPrimeHigh while myBackBefore was below oppPrimeLow.
    if (featMyBack > oppPrimeHigh && myBackBefore < oppPrimeLow) {
        if (featMyTrappedBefore > 1) {
            if (raceLead > 20) {
                if (featMyTrappedBefore > 2) L.verdict = 1;
                if (featMyBack > 12) L.verdict = 1;
            }
            if (oppPrimeLength == 5) L.verdict = 1;
        }
        // For the candidate with exactly minShotsAllReleased shots: an escape chance below 20
        // always accepts, and one above 31 accepts too when raceLead is positive.
        if (featShots == minShotsAllReleased) {
            if (myEscapeChance < 20) {
                L.blotAccepted = 1;
                if (oppPrimeHigh > myBackBefore + 5) L.verdict = 1;
                if (featPointValueGain == maxPointValueGain && featMyBack > oppBackOutsideBefore) L.verdict = 1;
            }
            if (raceLead > 0 && myEscapeChance > 31) L.blotAccepted = 1;
        }
    }
    if (W(7) > 1 && B(7) < 2 && oppPrimeHigh > 5 && myEnterChance > 75) L.verdict = 1;
    // Accepts when minShotsHitTwo is at most minShotsHitOne and W(25) lies at least two below
    // B(25), for example W(25) -3 against B(25) -1.
    if (minShotsHitTwo <= minShotsHitOne && W(25) < B(25) - 1) L.blotAccepted = 1;
    // The last rule for every other home board. It overrides all acceptances from oppBackOnBar,
    // escapingAgainstShortRunRules and this function when its three conditions and any one of the
    // bracketed ones hold.
    if (B(25) < 0 && featHomePointsGained < maxHomePointsGained && featOppTrappedBefore == featOppTrapped &&
        (myPrimeLow > myPrimeLowBefore || featHits == 0 || myPrimeHigh < maxRaisedPrimeHigh))
        L.blotAccepted = 0;
}

}  // namespace

// Defined outside the anonymous namespace, as are the two functions below, so other translation
// units can call it. Its four helpers run in this order, and each later one can overwrite
// blotAccepted and the verdict.
void fiveHomePointsOneHomeBlot(ExposureLocals& L) {
    acceptByCoverAndEscape(L);
    // Skipped at an escape chance of 35 or more, so an acceptance for an escape chance above 42
    // never meets these vetoes.
    if (myEscapeChance < 35) lowEscapeVetoes(L);
    fivePointRunRules(L);
    homeBlotAndReleaseRules(L);
}

void otherHomeBoards(ExposureLocals& L) {
    // This call and the next can both run for one candidate. The escape rules then overwrite the
    // opponent-on-bar result wherever they set a flag.
    if (featOppBack == 25) oppBackOnBar(L);
    // Besides an opponent run shorter than 5 and an escape chance above 10, this needs maxMyBack
    // below 12 and myEnterChance above 31.
    if (oppPrimeLength < 5 && myEscapeChance > 10 && maxMyBack < 12 && myEnterChance > 31)
        escapingAgainstShortRunRules(L);
    otherHomeBoardsClosingRules(L);
}

// Only the verdict is reset here. blotAccepted keeps the value it had on entry until some rule
// sets it, so a candidate that no rule touches keeps the caller's flag.
void applySituationRules(ExposureLocals& L) {
    L.verdict = 0;
    // Exactly five home points and exactly one home blot pick the first set of rules. Any other
    // combination, for example five points with no blot, goes to otherHomeBoards.
    if (featMyHomePoints == 5 && myHomeBlots == 1) {
        fiveHomePointsOneHomeBlot(L);
    } else {
        otherHomeBoards(L);
    }
}

}  // namespace corvell::exposure
