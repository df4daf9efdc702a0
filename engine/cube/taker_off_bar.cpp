// The taker-off-the-bar block of the full cube rule base: with at most one taker
// checker on the bar, head rules for a taker anchored on point 4 or 5, the
// run-extension flag, the distant or the close branch by how far the doubler's
// rearmost checker lies beyond the taker's, then the tail rules. Nearly every
// level here stands for no double.
#include "engine/cube/full_rules.h"
#include "engine/cube/taker_blocks.h"

namespace corvell::cube {

namespace {

// The head rules while the taker's run reaches below 20 and the doubler has at
// most one checker on the bar, far enough back for the race to matter.
void headRulesBehindTheRun() {
    // The group applies when any of four things holds: the taker leads the race, his rearmost
    // checker is below 4, the doubler's rearmost checker lies above the taker's run, or it lies
    // more than one point past the taker's rearmost outside checker.
    if (raceLead > 0 || myBackBefore < 4 || oppBackBefore > myPrimeHigh || oppBackBefore > myBackOutsideBefore + 1) {
        if (B(5) > 1 && oppPrimeLength < 4) {
            // B(oppBackBefore) < -1 means the doubler's rearmost checker is not alone: two or more
            // of his checkers share that point.
            if (myEnterChance > 75 && B(oppBackBefore) < -1) {
                if (oppBackBefore > 13 && featMyPointsAbovePrime > 0) winChance = 54;
                if (myBackBefore < 3 && raceLead > 0) winChance = 59;
            }
            if (featMyTrappedBefore == 2 && featOppTrappedBefore > 1) {
                if (oppEnterChance < 75 && raceLead > 0) winChance = 60;
                if (oppBackOutsideBefore < 13 && oppEnterChance < 97) winChance = 58;
            }
            if (myBackBefore == 5 && featOppTrappedBefore > 1 && oppBackBefore > 20) winChance = 50;
            // cubeDirectShotTargets is read here and not computed in this file. These rules need
            // at least one target, and the first of them needs two.
            if (oppBackBefore > myPrimeHigh && cubeDirectShotTargets > 0) {
                if (cubeDirectShotTargets > 1 && oppBackBefore > 21) winChance = 54;
                if (B(5) > 2 && myBackBefore == 5 && B(13) < -1) winChance = 55;
                if (myPrimeHigh > 19 && B(24) < 1) winChance = 54;
            }
        }
        // Rules for a doubler whose rearmost checker has passed the taker's run; within the group,
        // later rules override earlier ones.
        if (oppBackBefore > myPrimeHigh) {
            if (oppBackBefore > 22 && featShots < 11 && oppEnterChance < 97) {
                // B(oppBackBefore - 6) > 1 means the taker holds the point six below the doubler's
                // rearmost checker.
                if (myEnterChance > 75 && B(oppBackBefore - 6) > 1) winChance = 58;
                if (featMyTrappedBefore == 2 && raceLead > -10) winChance = 57;
            }
            if (featOppTrappedBefore > 2 && cubeDirectShotTargets > 1) winChance = 56;
            if (myEnterChance > 75 && oppPrimeLength < 3 && B(12) > 1 && B(18) == -1) winChance = 59;
            if (oppPrimeLength == 1 && myEnterChance > 56 && oppEnterChance < 97 && B(13) < -1 && myBackBefore > 0 &&
                (myPrimeLength > 1 || B(17) > 1)) {
                winChance = 55;
            }
        }
        if (oppPrimeLength == 1 && myEnterChance > 75 && myBackBefore == 1) {
            if (myPrimeLow < 20 && myPrimeHigh > 19) winChance = 59;
            if (featOppPointsInOppOuter < 2 && oppEnterChance < 97) winChance = 59;
        }
        if (myEnterChance > 56 && myEscapeChance > 24) {
            if (oppBackBefore > 23 && B(18) > 1 && oppEscapeChance < 26) winChance = 56;
            if (raceLead > 10 && myPrimeHigh > 19 && B(17) > 1) winChance = 57;
            if (myPrimeLength > 3 && myBackBefore < 4) {
                if (featOppBlotsInOppOuter > 0) winChance = 55;
                if (myBackBefore > 0 && oppPrimeLow > 5 && cubeDirectShotTargets > 0) winChance = 57;
            }
        }
        if (raceLead > 0 && featMyTrappedBefore == 2 && oppPrimeLength < 5) {
            if (myEnterChance > oppEnterChance && myBackOutsideBefore < oppBackBefore) winChance = 59;
            if (myBackOutsideBefore > oppBackBefore && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 4) winChance = 57;
        }
        // A single level of 60 sits behind a long conjunction. It needs a taker escape chance
        // above 11, a taker run of three or more and few shots. The doubler must have three or
        // more on 13 and the taker at most one on 7, and each of three either-or conditions must
        // also hold.
        if (myEscapeChance > 11 && myPrimeLength > 2 && featShots < 11 && B(13) < -2 && B(7) < 2 &&
            (cubeHomeDistanceDiff < 10 || oppOutsideBefore > featMyCheckersOutsideHomeBefore || myEnterChance > 75) &&
            (cubeDirectShotTargets > 0 || raceLead > -10) && (oppBackBefore > myBackOutsideBefore || raceLead > 0)) {
            winChance = 60;
        }
    }
    // These rules sit outside the gated group above, so they apply whatever the race and the rear
    // checkers' positions.
    if (featMyTrappedBefore == 2 && oppOutsideBefore > featMyCheckersOutsideHomeBefore && myEscapeChance > 10 &&
        myEnterChance > oppEnterChance && featShots < 11) {
        if (myEscapeChance > 11 && oppOutsideBefore - featMyCheckersOutsideHomeBefore > 2 && raceLead > -10) winChance = 59;
        if (raceLead > 0 && myPrimeLength > 3) winChance = 59;
    }
    // This covers the doubler holding point 18 and the taker holding point 12. The second rule
    // comes later and replaces 60 with 57 when the doubler has at most one checker on 13.
    if (B(18) < -1 && B(12) > 1 && myBackBefore > 0 && myEnterChance > 56) {
        if (myEnterChance > 75) winChance = 60;
        if (B(13) > -2) winChance = 57;
    }
}

// Reached only from headRules, with the taker's run starting below 20 and at most one doubler
// checker on the bar. headRulesBehindTheRun runs first, inside the first gate, and every rule
// after it may overwrite the level it set.
void headRulesDoublerFarBack() {
    if (featMyTrappedBefore < 4 && myEnterChance > 56 && oppBackBefore > 12) {
        // headRulesBehindTheRun runs only when the doubler's run is shorter than four points or he
        // holds point 13.
        if (oppPrimeLength < 4 || B(13) < -1) headRulesBehindTheRun();
        if (oppBackBefore > myPrimeHigh) {
            // Here the taker's rearmost checker sits directly below the low end of the doubler's
            // run.
            if (myBackBefore == oppPrimeLow - 1 && B(1) < -1 && myEnterChance > 75) winChance = 58;
            if (featOppTrappedBefore > 1) {
                if (oppBackOutsideBefore == oppPrimeHigh && oppPrimeLength < 5) winChance = 54;
                if (B(24) < -1) winChance = 52;
                if (featOppBlotsInMyHome > 1 && B(13) > -2) winChance = 56;
                if (myEnterChance > 89) winChance = 58;
            }
            if (myEnterChance > 89 && B(24) < 1 && oppEnterChance < 97) winChance = 58;
        }
        if (B(18) < -1 && myBackOutsideBefore < 13 && oppEnterChance < 89 && (oppEscapeChance < 40 || B(1) < -2) &&
            oppPrimeLength < 4 && B(24) < 2) {
            winChance = 57;
        }
        if (oppPrimeLength < 3 && B(8) > -2 && myEscapeChance > oppEscapeChance && myBackBefore > 0 &&
            oppBackBefore > myBackOutsideBefore && oppBackBefore > 13) {
            winChance = 56;
        }
    }
    // This rule stands outside every gate: the taker on points 4 and 5 with the doubler on 18
    // gives 57 unless a later rule overrides it.
    if (B(4) > 1 && B(5) > 1 && B(18) < -1) winChance = 57;
    if (B(24) < -1 && B(1) < -1 && oppPrimeLength < 3 && featMyTrappedBefore < 4 && myPrimeLow < 20 && myPrimeLength > 1 &&
        oppEnterChance < 89) {
        winChance = 58;
    }
    if (oppBackBefore > myPrimeHigh && myBackBefore > 0) {
        if (myPrimeLength > 3) {
            // A taker run of five or more first gives 50. The next rule replaces it with 57 when
            // the run starts more than five points below the doubler's rearmost checker.
            if (myPrimeLength > 4) winChance = 50;
            if (myPrimeLow < oppBackBefore - 5) winChance = 57;
        }
        if (myPrimeHigh > 20 && myPrimeLow < 20 && oppEnterChance < 75 && featOppTrappedBefore > 2) winChance = 49;
        if (featOppBlotsInMyHomeBefore == 0 && B(24) < -1 && myPrimeLength > 2 && oppBackOutsideBefore == oppPrimeHigh) {
            winChance = 59;
        }
        if (oppPrimeLength < 3 && featOppTrappedBefore > 1) {
            if (myBackBefore == 5 && B(oppBackBefore - 6) > 1) winChance = 58;
            if (myPrimeHigh > 20 && myBackOutsideBefore == myPrimeLow && raceLead > 20) winChance = 54;
            // Because the comparisons use >=, equal trapped counts and equal entering chances
            // still give 50.
            if (myBackBefore > 3 && featOppTrappedBefore >= featMyTrappedBefore && myEnterChance >= oppEnterChance) winChance = 50;
        }
    }
    if (B(1) > 1) {
        if (myEnterChance > 56 && oppEnterChance < 89 && myPrimeHigh > 20 && myPrimeLow < 20 && (myBackOutsideBefore < 19 || B(19) > 2)) {
            winChance = 59;
        }
        if (featOppTrappedBefore > 2 && oppBackOutsideBefore == oppPrimeHigh) winChance = 51;
    }
    if (oppPrimeHigh < 7 && B(8) > -2 && oppBackBefore > 12 && oppOutsideBefore > 2 && B(12) > 1 && myEnterChance > 56 &&
        featShots < 11 && B(24) < 1 && myPrimeLow < 20 && myPrimeHigh > 19 && (B(18) < -1 || B(6) > -3)) {
        winChance = 55;
    }
    // The two branches split on whether the doubler's rearmost checker lies above the taker's run,
    // so exactly one of them runs.
    if (oppBackBefore > myPrimeHigh) {
        if (B(4) > 1 && B(5) > 1 && featMyTrappedBefore < 6 && raceLead < -40 && B(12) > 1 && B(1) < 2) winChance = 60;
        if (myPrimeLength > 1 && myPrimeLow < 20 && B(24) < 1) {
            if (B(5) > 1 && oppPrimeLength < 4 && myBackOutsideBefore < oppBackOutsideBefore && oppBackBefore > 20 && myPrimeHigh > 20) {
                winChance = 54;
            }
            if (myEnterChance > 56 && myBackBefore < 4 && featMyTrappedBefore < 5 &&
                featMyBlotsInOppHomeBefore + featMyAnchorsBefore > 2 && myBackOutsideBefore > 12) {
                winChance = 54;
            }
        }
    } else {
        // The doubler's rearmost checker is at or below the top of the taker's run here; this
        // branch has a single level of 60.
        if (oppBackBefore > 13 && oppEnterChance < 75 && raceLead > -20 && B(12) > 1 && B(13) < -1 && B(oppBackBefore) < -1 &&
            featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 && oppPrimeLength < 4) {
            winChance = 60;
        }
    }
}

// The taker holds point 4 or point 5.
void headRules() {
    // headRulesDoublerFarBack is skipped when the taker's run starts on 20 or higher, or when the
    // doubler has two or more checkers on the bar.
    if (myPrimeLow < 20 && B(25) > -2) headRulesDoublerFarBack();
    if (raceLead > 0 && featMyTrappedBefore < 3) {
        if (oppPrimeLength < 3 && oppPrimeHigh < 7 && B(8) > -2 && featOppPointsInOppOuter > 0) winChance = 55;
        // The inner rules need a lead above 10 and either a taker run starting below 20 or a
        // doubler run shorter than five.
        if (raceLead > 10 && (myPrimeLow < 20 || oppPrimeLength < 5)) {
            if (oppOutsideBefore - featMyCheckersOutsideHomeBefore > 4 && myBackOutsideBefore > oppBackBefore && oppEscapeChance < 50) {
                winChance = 56;
            }
            if (oppBackBefore > 12 && oppBackBefore > myBackOutsideBefore && myBackOutsideBefore > oppBackOutsideBefore) winChance = 57;
        }
    }
    // This is the last rule of headRules, so when it holds, 49 replaces any level set above.
    if (oppEnterChance < 56 && B(25) > -2 && oppBackBefore > 13 && oppBackBefore > myBackOutsideBefore && featMyBack > 0 &&
        myBackOutsideBefore < myPrimeLow && oppBackOutsideBefore > myBackOutsideBefore && myEnterChance > 56 && oppOutsideBefore < 8) {
        winChance = 49;
    }
}

// Tail rules while the taker leads the race with few trapped checkers.
void tailRulesTakerAhead() {
    // Runs after the distant or close branch and can overwrite its levels. The gate needs a race
    // lead, fewer than three trapped taker checkers and at most one taker checker on point 1.
    if (raceLead > 0 && featMyTrappedBefore < 3 && B(1) < 2) {
        if (B(myBackBefore + 6) > -2 && featShots < 11) {
            if (featMyTrappedBefore == 2 && featMyAnchorsBefore == 1 && myBackBefore > 2 && myEscapeChance > 20 && raceLead > 20 &&
                myBackOutsideBefore == myPrimeLow && oppEscapeChance < 40) {
                winChance = 55;
            }
            // B(oppPrimeLow - 1) == 2 means exactly two taker checkers stand on the point just
            // below the doubler's run.
            if ((featMyTrappedBefore < 2 || B(oppPrimeLow - 1) == 2) && raceLead > 18 && myEnterChance > oppEnterChance) {
                if (oppPrimeHigh < myBackBefore + 5) winChance = 54;
                if (myEnterChance > 75 && featMyTrappedBefore < 2) winChance = 59;
            }
        }
        if (myBackBefore > 0 && B(8) > -2 && oppPrimeLength < 4 && myEnterChance > 75) winChance = 57;
        if (B(7) > 1 && B(13) < -1 && myPrimeLow < 20 && myPrimeHigh > 20 && featShots < 11) winChance = 52;
        // B(myPrimeHigh + 1) == 1 means a single taker checker sits just above his own run, which
        // here must also start more than five points below the doubler's rearmost checker.
        if (raceLead > 20 && oppPrimeLength < 5 && oppEscapeChance < 30 && oppEnterChance < 75 && B(24) < 1 &&
            B(myPrimeHigh + 1) == 1 && myPrimeLow < oppBackBefore - 5) {
            winChance = 45;
        }
        if (featMyTrappedBefore < 2 && raceLead > 0 && oppBackBefore > 12 && myEnterChance > 31) {
            if (raceLead > 10) {
                if (myPrimeLow < 20 && myBackOutsideBefore < 19 && myBackOutsideBefore < myPrimeLow && myBackOutsideBefore > 12 &&
                    oppEnterChance < 56 && oppOutsideBefore > featMyCheckersOutsideHomeBefore && oppPrimeLength < 4) {
                    winChance = 51;
                }
                if (myBackBefore > 0 || B(7) > 1) {
                    if (B(1) < 0 && oppEscapeChance < 60) {
                        if (oppPrimeHigh < myBackBefore + 6 && featOppTrappedBefore > 0 && oppEscapeChance < 20) winChance = 59;
                        // When both this rule and the one above hold, 54 replaces 59.
                        if (oppPrimeHigh < myBackBefore + 5 && B(myBackBefore + 6) > -2) winChance = 54;
                    }
                    if (B(13) > -2 && myPrimeLength > 3 && myPrimeLow < 20 && oppEnterChance < 56) winChance = 57;
                }
                if (B(7) > 1 && featShots < 11 && featMyCheckersOutsideHomeBefore > B(7) + 1 && myPrimeLength > 2) winChance = 54;
            }
            // This needs the doubler to have at least two more checkers outside than the taker,
            // with fewer than five taker checkers outside his home board.
            if (oppOutsideBefore > featMyCheckersOutsideHomeBefore + 1 && featMyCheckersOutsideHomeBefore < 5 && oppPrimeLength < 3 &&
                myEscapeChance > 30 && featShots < 11) {
                winChance = 54;
            }
        }
    }
}

// Tail rules while the doubler's run is a single point: the taker's anchors,
// his blocking run and the race decide.
void tailRulesSinglePointRun() {
    // Returns unless the doubler's run is one point long. As the last call of takerOffBarBlock,
    // its levels are final for the block.
    if (!(oppPrimeLength == 1)) return;
    if (B(oppPrimeLow - 1) > 1 && B(12) > 1 && B(13) < -1 && B(8) > -2 && featOppPointsInOppOuter > 0 && myPrimeLength > 3) {
        winChance = 58;
    }
    if (featMyTrappedBefore < 2 && myEnterChance > 31 && myPrimeLow < 20) {
        if (myEnterChance > 89 && raceLead > -5) winChance = 60;
        // This rule comes after the 60 rule, so a race lead above 20 brings the level down to 46
        // even when entering is above 89, unless the next rule gives 55.
        if (myEnterChance > 56 && raceLead > 20) winChance = 46;
        if (raceLead > 10 && B(8) > -2 && B(1) < -1) winChance = 55;
    }
    // The doubler cannot escape at all, the taker has two or more blots and anchors in the
    // doubler's home, and the doubler's rearmost checker lies above his run.
    if (oppEscapeChance == 0 && featMyBlotsInOppHomeBefore + featMyAnchorsBefore > 1 && oppBackBefore > oppPrimeHigh &&
        (myBackOutsideBefore < 19 || B(19) > 2 || B(1) < 0)) {
        winChance = 60;
    }
    if (myEnterChance > 31 && oppPrimeHigh < 7 && B(8) > -2 && B(13) < -1 && myPrimeLow < 20 && myPrimeHigh > 20 &&
        myBackOutsideBefore < myPrimeLow && myPrimeLength > 3) {
        if (featMyTrappedBefore < 4 && myBackBefore > 0 && featMyAnchorsBefore > 0 && featShots < 11) winChance = 52;
        // Every doubler checker outside his home board stands on point 13.
        if (oppOutsideBefore == -B(13) && featMyPointsAbovePrime > 0 && myBackBefore < oppPrimeLow) winChance = 60;
    }
    // The taker's rearmost checker has not yet passed the doubler's single-point run.
    if (myEnterChance > 56 && myBackBefore < oppPrimeLow) {
        if (myPrimeLength > 1) {
            if (oppEscapeChance < 10 && featMyBlotsInOppHomeBefore < 2 && myBackBefore < oppPrimeLow - 1 && oppBackBefore > oppPrimeHigh) {
                if (oppEscapeChance == 0 && oppOutsideBefore < 6) winChance = 60;
                if (B(1) > 0 && myEnterChance > 75) winChance = 54;
            }
            if (myPrimeHigh > 21 && myPrimeLow < 20 && oppBackBefore > myBackOutsideBefore && B(1) < -1 && B(oppPrimeLow) > -4 &&
                oppBackBefore > 12) {
                winChance = 57;
            }
            if (featMyAnchorsBefore > 0 && myPrimeLow < 20 && myPrimeHigh > 20 && B(12) > 1 && oppBackBefore > 12 && myEnterChance > 75 &&
                raceLead > 0 && featMyTrappedBefore == 2) {
                winChance = 56;
            }
            if (B(8) > -2) {
                if (featMyAnchorsBefore > 0 && myPrimeLow < 20 && myPrimeHigh > 20 && featMyBlotsInOppHomeBefore > 0 &&
                    featMyTrappedBefore < 5 && oppBackBefore > 12) {
                    winChance = 60;
                }
                if (B(7) > -1 && B(13) < -1 && myBackBefore > 0 && featShotsBefore < 11) {
                    if ((raceLead > -10 || myPrimeLength > 3) && B(1) < 2 && featMyTrappedBefore > 1 && featOppPointsInOppOuter < 2) {
                        winChance = 56;
                    }
                    if (B(7) > 1 && featOppPointsInOppOuter < 2) winChance = 56;
                }
                if (B(18) < -1 && W(12) > 1 && oppEscapeChance < 25 && B(7) > -2) winChance = 55;
            }
        }
        // B(24) < -1 means two or more doubler checkers on 24, and B(8) > -2 means he has at most
        // one on 8.
        if (B(24) < -1 && B(8) > -2) winChance = 59;
        if (B(4) > 1 || B(5) > 1) {
            if (oppBackBefore > oppPrimeHigh && myBackBefore > 0 && featMyBlotsInOppHomeBefore + featMyAnchorsBefore > 1 && B(1) < -1 &&
                (oppEnterChance < 89 || myPrimeLength > 3) && myPrimeLow < 20 && B(24) < 1 && B(18) + B(17) > 1) {
                winChance = 57;
            }
            if (oppEscapeChance < 15 && raceLead > 0 && oppBackBefore > 12) winChance = 49;
            if (myBackBefore > 0 && myBackBefore < 4 && oppBackBefore > 13 && B(12) > 1) {
                if (B(19) > 2 && B(24) < 1 && featMyTrappedBefore < 5 && myEnterChance > 75 && B(13) < -1 && oppBackBefore > 14 &&
                    B(oppBackBefore) < -1) {
                    winChance = 59;
                }
                if (featMyTrappedBefore < 4 && myEnterChance > 75 && myEscapeChance > 31 && B(oppPrimeLow - 1) > 1) winChance = 60;
            }
        }
    }
    // This is the last group of the block and applies only when the taker enters with more than
    // 75.
    if (myEnterChance > 75) {
        if (B(13) < -1 && B(12) > 1 && myPrimeLow < 20) {
            if (myBackBefore < oppPrimeLow) {
                if (B(8) > -2 && (featMyBlotsInOppHome == 0 || B(1) < 3)) winChance = 57;
                if (myPrimeHigh > 20 && B(17) + B(18) > 2 && B(1) < 2 && featMyBlotsInOppHomeBefore == 0 && myBackBefore > 0) winChance = 59;
                if (myPrimeLength > 1) {
                    if (featMyAnchorsBefore < 2 && featOppBlotsInOppOuter + featOppPointsInOppOuter < 2 && B(1) == 2 &&
                        featMyBlotsInOppHomeBefore == 0 && oppBackBefore == 13) {
                        winChance = 56;
                    }
                    if (oppEnterChance < 89 && raceLead > -10 && featMyBlotsInOppHome + featMyAnchorsBefore > 1 && oppEscapeChance < 30) {
                        // 61 is the highest level this file sets.
                        winChance = 61;
                    }
                }
            }
            if (featMyBlotsInOppHomeBefore + featMyAnchorsBefore > 1) {
                if (myPrimeHigh > 19 && myPrimeLow < 19 && B(24) < 1 && B(8) > -3) winChance = 58;
                // 41 here is well below the other levels of this group, and later rules can still
                // replace it.
                if (myPrimeHigh > 20 && oppEnterChance < 75 && (featOppPointsInOppOuter < 2 || featMyAnchorsBefore == 0)) winChance = 41;
            }
            if (featMyTrappedBefore < 2 && B(18) < -1) winChance = 57;
        }
        if (featMyBlotsInOppHomeBefore + featMyAnchorsBefore > 1 && myPrimeLow < 20 && myPrimeHigh > 21 && featOppPointsInOppOuter < 2) {
            winChance = 59;
        }
        if (myBackOutsideBefore > oppBackBefore && raceLead > 0) {
            if (raceLead > 20) winChance = 53;
            if (myBackBefore > 1 && featMyTrappedBefore < 3 && featMyBlotsInOppHomeBefore < 2) winChance = 60;
        }
        if (B(8) > -2 && myBackBefore > 1 && myBackBefore < oppPrimeHigh && oppBackBefore > 12 && featOppPointsInOppOuter < 2) winChance = 56;
        if (B(1) < 2 && featMyTrappedBefore < 3 && featShots < 18 && raceLead > 10 && myEscapeChance > 22) winChance = 52;
        if (B(1) < -1 && raceLead > 10) winChance = 59;
        if (oppBackBefore > myPrimeHigh && featShotsBefore < 11 && myPrimeLow < 20 && myPrimeLength > 1 && B(24) < 1 && myBackBefore > 0 &&
            (B(1) < 1 || featOppPointsInOppOuter < 2) && B(1) < 2 && featMyTrappedBefore < 4 && oppEnterChance > 75) {
            winChance = 56;
        }
        // A five-part conjunction guards four rules that each set 12. Any one of them that holds
        // gives 12, and the order among them does not matter; when none holds, the earlier level
        // stays.
        if (oppBackBefore > myBackOutsideBefore && featMyAnchorsBefore > 0 && featMyBlotsInOppHomeBefore + featMyAnchorsBefore > 1 &&
            myEscapeChance > 40 && (myBackBefore < 4 || oppBackBefore == 25) &&
            (B(12) > 2 || myBackOutsideBefore > 12 || oppBackBefore > myPrimeHigh || B(1) < 2) &&
            (oppBackBefore > myPrimeHigh || featMyTrappedBefore < 5) &&
            (featMyCheckersInOppHome - featOppTrappedBefore < 4 || myBackOutsideBefore < oppBackOutsideBefore)) {
            if (featMyTrappedBefore - featOppTrappedBefore < 3 && featMyTrappedBefore < 4 && myEnterChance > 89) winChance = 12;
            if (B(oppPrimeLow - 1) > 1) winChance = 12;
            if (oppBackBefore < myPrimeLow && B(myPrimeHigh + 1) == 1) {
                if (B(myPrimeHigh + 2) > 1) winChance = 12;
                if (featMyTrappedBefore < 4) winChance = 12;
            }
            if (oppBackBefore == 25) winChance = 12;
        }
    }
}

}  // namespace

// With two or more taker checkers on the bar, this returns before anything is set. That includes
// cubeRunExtensionFlag, which then keeps its old value.
void takerOffBarBlock() {
    if (!(B(0) < 2)) return;
    // The head rules need the taker to hold point 4 or point 5 with two or more checkers.
    if (B(5) > 1 || B(4) > 1) headRules();
    // Reset on each pass of the gate, so a 1 from an earlier position cannot reach the branches.
    cubeRunExtensionFlag = 0;
    // A run from 20 to 22, a lone taker checker on 19 and two on 17 give 1. With B(19) = 2, or
    // with nothing on 17 and 18, the flag stays 0.
    if (myPrimeLow == 20 && myPrimeLength > 2 && B(19) == 1 && (B(17) > 0 || B(18) > 0)) cubeRunExtensionFlag = 1;
    // The distant branch runs when the doubler's rearmost checker is more than two points beyond
    // the taker's rearmost outside checker and more than five beyond his rearmost checker. Values
    // 14, 10 and 3 go distant; 14, 10 and 9 go close.
    if (oppBackBefore - myBackOutsideBefore > 2 && oppBackBefore > myBackBefore + 5) {
        distantBackCheckerBranch();
    } else {
        closeBackCheckerBranch();
    }
    // Both tail groups run after whichever branch ran and may overwrite its levels.
    tailRulesTakerAhead();
    tailRulesSinglePointRun();
}

}  // namespace corvell::cube
