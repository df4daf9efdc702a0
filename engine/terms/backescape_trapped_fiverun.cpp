// Back-checker term, trapped-count block, last rules: the other arm of the
// release group and the group's closing rules; then, for every candidate that
// leaves checkers trapped, the rules for an opponent run of five points, a run
// of four or more with opponent checkers trapped too, two trapped checkers that
// no candidate gets past the run, and the opponent's bar.
#include "engine/terms/backescape.h"

namespace corvell::backescape {

// The release group's other arm: few shots behind a run that reaches point 6.
void otherReleaseArm() {
    // The whole block below needs fewer than 11 shots and oppPrimeHigh above 5; the flat 10 and
    // the point-7 rule at the end apply to every candidate that reaches this arm.
    if (featShots < 11 && oppPrimeHigh > 5) {
        // Entered when the candidate cut the mover's blots in the opponent's home, or the mover
        // had no anchor before, or more than two were trapped with myEnterChance above 89.
        if (featMyBlotsInOppHomeBefore > featMyBlotsInOppHome || featMyAnchorsBefore == 0 ||
            (featMyTrappedBefore > 2 && myEnterChance > 89)) {
            // These three bonuses need a positive race lead and also either W(24) below 3 or B(24)
            // above 2.
            if (raceLead > 0 && (W(24) < 3 || B(24) > 2)) {
                if (featMyBackPastPrime > 11 && W(myBackOutsideBefore) <= B(myBackOutsideBefore) &&
                    featMyAnchors == featMyAnchorsBefore)
                    scoreTerm6 += 90;
                if (maxHomePointsGained == 0 && B(12) < 4) scoreTerm6 += 100;
                // Each blot left in the opponent's home costs 150 of the 1300: none gives 1300,
                // two give 1000.
                if (oppBackBefore < myPrimeLowBefore) scoreTerm6 += 1300 - 150 * featMyBlotsInOppHome;
            }
            // 100 plus 50 per checker freed: 3 trapped before and 1 after gives 200; if the
            // trapped count grew, this falls below 100.
            scoreTerm6 += 100 + 50 * (featMyTrappedBefore - featMyTrapped);
            // A loss of 100 for each opponent checker on his bar after the candidate.
            scoreTerm6 += 100 * W(25);
            // The 300 needs fewer blots in the mover's outer board, an outfield point gained,
            // exactly two trapped before, and the longest run any candidate reaches equal to the
            // starting length.
            if (featMyBlotsInMyOuterBefore > featMyBlotsInMyOuter && featOutfieldPointsGained > 0 &&
                featMyTrappedBefore == 2 && maxPrimeLength == myPrimeLengthBefore)
                scoreTerm6 += 300;
            // 400 per opponent blot gone from his outer board; a candidate that adds blots there
            // loses 400 for each.
            scoreTerm6 += 400 * (featOppBlotsInOppOuterBefore - featOppBlotsInOppOuter);
        }
        // Checked apart from the block above, but still under the shots and run gate.
        if (oppBackOutsideBefore > 11 && myBackBefore < oppPrimeLow - 1 && maxHitsOutsideHome == 0) {
            scoreTerm6 += 30;
            // The extra 100 needs at least three freed, e.g. 4 trapped before and 1 after.
            if (featMyTrappedBefore - featMyTrapped > 2) scoreTerm6 += 100;
        }
    }
    scoreTerm6 += 10;
    // Only B(7) of exactly -1 with W(7) not below -1 earns the 60.
    if (B(7) == -1 && W(7) > -1) scoreTerm6 += 60;
}

// The release group's closing rules, after either arm.
void releaseGroupEnd() {
    // The last two tests are read at myBackBefore: B there above 2, and W there below B.
    if (B(13) > -2 && myBackOutsideBefore > 11 && maxHitsOutsideHome == 0 && B(myBackBefore) > 2 &&
        W(myBackBefore) < B(myBackBefore)) {
        scoreTerm6 += 100;
        // The 200 stacks on the 100 only when the opponent had nothing trapped before.
        if (featOppTrappedBefore == 0) scoreTerm6 += 200;
    }
    // Everything inside needs minShots above 10; the rules inside stack.
    if (minShots > 10) {
        if (featMyPointsAbovePrime > featMyPointsAbovePrimeBefore && maxMyBack < oppBackOutsideBefore) {
            // myHomeBlots plus the home points held before must stay under 6: 1 blot with 4 points
            // passes, 1 blot with 5 points fails.
            if (myHomeBlots < 2 && B(oppBackOutsideBefore) < -1 && W(25) < 0 && myHomeBlots + featMyHomePointsBefore < 6)
                scoreTerm6 += 1000;
            if (B(myBackOutsideBefore) == 1 && featMyBlotsInOppOuter == 0 && maxRaisedPrimeHigh == 0) {
                if (minShotsLongestPrime > 20) scoreTerm6 += 1200;
                // With maxRaisedPrimeHigh already 0 here, this sum reduces to maxPrimeLength equal
                // to the starting run length; the 2000 can stack with the 1200 for 3200.
                if (maxPrimeLength - myPrimeLengthBefore + maxRaisedPrimeHigh == 0 && featMyBlotsInMyOuterBefore > 1)
                    scoreTerm6 += 2000;
            }
        }
        // Needs anchors kept, maxPointValueGain 0, myEnterChance above 75 and B(0) positive;
        // exactly one of the 600 and 400 branches is tried, then the 500 can stack.
        if (featMyAnchors >= featMyAnchorsBefore && maxPointValueGain == 0 && myEnterChance > 75 && B(0) > 0) {
            if (featOppBlotsInOppHome > 0) {
                scoreTerm6 += 600;
            } else {
                // The sum ties hits to oppBackBefore: with oppBackBefore at 23, maxHits may be at
                // most 1.
                if (W(13) == -2 && maxHits + oppBackBefore < 25) scoreTerm6 += 400;
            }
            if (featShots - minShots < 6 && maxMyAnchors == 0) scoreTerm6 += 500;
        }
        // Pays 1000 for a five-point opponent run that no candidate's rearmost checker gets below
        // the low end of, with opponent checkers trapped before.
        if (oppPrimeLength == 5 && maxMyBack < oppPrimeLow && featOppTrappedBefore > 0) scoreTerm6 += 1000;
    }
}

namespace {

// An opponent run of exactly five points.
void fivePointRunRules() {
    // The anchor arm needs an anchor held before and myBackBefore at least two points below the
    // run's low end.
    if (featMyAnchorsBefore > 0 && myBackBefore < oppPrimeLow - 1) {
        // Whether both dice together jump the run from the rearmost point.
        if (oppPrimeLow > myBackBefore + die1 && oppPrimeHigh < myBackBefore + die1 + die2) {
            // Example for the jump test above: rearmost on 1, dice 1 and 6, run 3..7: 3 > 2 and 7
            // < 8, so the branch is taken. Under 11 shots every rule here can stack; under 20 only
            // the 300 applies.
            if (featShots < 11) {
                if (myBackOutsideBefore > 12 && oppBackOutsideBefore > oppPrimeHigh) scoreTerm6 += 1500;
                if (featMyAnchorsBefore < 2 && featMyBlotsInOppHome < 2) {
                    scoreTerm6 += 1000;
                    // A further 1000 when W is at least B at the point just below the run.
                    if (W(oppPrimeLow - 1) >= B(oppPrimeLow - 1)) scoreTerm6 += 1000;
                }
            }
            if (featShots < 20) scoreTerm6 += 300;
        } else {
            // Without the jump: more than three trapped before plus the placement and shot or trap
            // tests; pays 1000 plus 1000 per checker freed, e.g. 4 trapped before and 2 after
            // gives 3000.
            if (featMyTrappedBefore > 3 && oppBackOutsideBefore > oppPrimeHigh && oppBackBefore > 13 &&
                (featShots < 11 || minShots > 10 || featOppTrapped > featOppTrappedBefore))
                scoreTerm6 += 1000 + 1000 * (featMyTrappedBefore - featMyTrapped);
        }
    } else {
        // Reached with no anchor before or the rearmost checker right under the run: a 500 loss
        // when B(oppPrimeLow - 1) is exactly 2 and the other three tests hold.
        if (B(oppPrimeLow - 1) == 2 && featMyHomePointsBefore > 2 && featOppBack < 25 && oppBlockersAheadBefore > 2)
            scoreTerm6 -= 500;
    }
    // Read at the point just above the run's high end.
    if (B(oppPrimeHigh + 1) == -1) scoreTerm6 += 500;
    if (myBackOutsideBefore > 12) {
        if (featOppTrappedBefore < 2) {
            if (featOppBack == 25 || featMyAnchors == featMyAnchorsBefore) {
                // The bonus shrinks by 10 per shot: 15 shots leave 1050. The 500 per anchor beside
                // it needs myEnterChance exactly 56 and maxHits plus featOppTrapped equal to 0.
                scoreTerm6 += 1200 - 10 * featShots;
                if (myEnterChance == 56 && maxHits + featOppTrapped == 0) scoreTerm6 += 500 * featMyAnchors;
            }
        } else {
            // With two or more opponent checkers trapped before, this branch instead needs a
            // mover's run longer than 4, under 20 shots and a race lead.
            if (myPrimeLength > 4 && featShots < 20 && raceLead > 0) scoreTerm6 += 1000;
        }
        if (myBackOutsideBefore == myPrimeLowBefore && oppBackOutsideBefore > 12) scoreTerm6 += 2000;
        // The 3000 needs exactly two trapped before and no candidate's rearmost checker reaching
        // even the point just below the run.
        if (featMyTrappedBefore == 2 && maxMyBack < oppPrimeLow - 1) scoreTerm6 += 3000;
        if (myBackOutsideBefore > 16 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4) scoreTerm6 += 500;
    }
    // Scales with maxHitsOutsideHome only for a candidate leaving zero shots: 2 such hits give
    // 4000.
    if (W(oppPrimeLow - 1) > 1 && featShots == 0) scoreTerm6 += 2000 * maxHitsOutsideHome;
    if (W(oppPrimeLow - 1) > 0 && B(oppPrimeLow - 1) == 1) scoreTerm6 += 50;
    // Example: myPrimeHighBefore 10 and maxPrimeLength 4 give 6, which beats oppBackBefore - 7
    // only when oppBackBefore is below 13.
    if (B(oppPrimeLow - 1) < 1 && maxHitsOutsideHome == 0 && myPrimeHighBefore - maxPrimeLength > oppBackBefore - 7)
        scoreTerm6 += 2000;
    if (myHomeBlots == 0 && featHits > 0 && oppBackOutsideBefore > 12 && minShotsAllReleased > 10) scoreTerm6 += 1800;
}

// A run of four or more with opponent checkers trapped behind the mover's run.
void fourPointRunOppTrappedRules() {
    // Any one of four tests opens the block; the flat 100 at the end is paid on every call.
    if (myBackBefore < oppPrimeLow - 1 || featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2 ||
        (oppBackOutsideBefore < 13 && maxRaisedPrimeHigh == 0) || featMyTrappedBefore > 2) {
        if (oppBackBefore == 25 && oppBackOutsideBefore > 6) {
            if (B(oppPrimeLow - 1) < 1 && myBackOutsideBefore > myPrimeHighBefore - 7) scoreTerm6 += 4500;
            // 600 less 50 per checker still trapped: 2 left gives 500.
            scoreTerm6 += 600 - 50 * featMyTrapped;
        }
        // Inside the block, a five-point opponent run adds 6000 more.
        if (oppPrimeLength == 5) scoreTerm6 += 6000;
    }
    scoreTerm6 += 100;
}

// Two trapped checkers that no candidate gets past the run.
void twoTrappedNoneGetPastRules() {
    // Four tests gate the first group; the second group below is checked separately.
    if (myEscapeChance > 40 && featMyBlotsInOppOuter < 2 && maxHitsOutsideHome == 0 && myBackBefore < 3) {
        if (featShots < 20 && B(12) < 3) scoreTerm6 += 200;
        if (oppBackBefore < 25 && featOppTrappedBefore > 0) {
            // The 30, and the 100 for myEnterChance exactly 97 with two trapped and a dice sum of
            // 7, need B(1) equal to the starting trapped count; the 80 after it does not.
            if (B(1) == featMyTrappedBefore) {
                scoreTerm6 += 30;
                if (myEnterChance == 97 && featMyTrappedBefore == 2 && die1 + die2 == 7) scoreTerm6 += 100;
            }
            scoreTerm6 += 80;
        }
        if (featHits > 0 && W(7) > B(7) && W(24) != 1) scoreTerm6 += 300;
    }
    // Needs myBackOutsideBefore above myPrimeLow - 2 and the run's high end below myBackBefore +
    // die2.
    if (myBackOutsideBefore > myPrimeLow - 2 && oppPrimeHigh < myBackBefore + die2) {
        if (featShots < 11 && B(25) > -2 && oppBackOutsideBefore > myBackBefore + 1 &&
            (oppPrimeHigh > 5 || myHomeBlotsBefore + featMyHomePointsBefore < 6) &&
            (oppOutsideBefore - featOppTrappedBefore > 1 || featHomePointsGained == maxHomePointsGained))
            scoreTerm6 += 500;
        if (featOppAnchors > 0 && maxMyBack < 5) scoreTerm6 += 200;
    }
}

// Opponent checkers on his bar after the candidate.
void oppOnBarRules() {
    // W(25) is already negative on entry, so this branch takes values below -1 with a run shorter
    // than five, and the else branch takes W(25) of -1 or a run of five or more.
    if (W(25) < -1 && oppPrimeLength < 5) {
        // Two or more on the bar: the blitz.
        if (oppPrimeHigh < myBackBefore + 6 && featBlitzBuilders < maxBlitzBuilders && featHomePointsGained < 1 &&
            (featMyCheckersOutsideHomeBefore > 5 || maxMyBack < 7)) {
            // Reads scoreTerm6 itself, so whether these losses apply depends on what the earlier
            // rules of this term added; reordering the calls changes who loses here.
            if (myHomeBlots > 0 || featAttackersOnOppBlots == 0 || featBlitzBuilders < 3 || scoreTerm6 < 0) {
                // Loses 150 in all when this inner test also holds, otherwise 50.
                if (myBackOutsideBefore < 13 && (myHomeBlots > 0 || (maxBlitzBuilders < 10 && myEscapeChance > 30)))
                    scoreTerm6 -= 100;
                scoreTerm6 -= 50;
            }
        }
        if (myHomeBlots == 0) {
            if (B(1) == featMyTrappedBefore && myEnterChance < 75) scoreTerm6 += 1000;
            if (featOppLeadOutfield > featMyBackPastPrime) scoreTerm6 += 100 * featAttackersOnOppBlots;
        }
        if (minShotsReleasing > 10 && B(1) == featMyTrappedBefore) scoreTerm6 += 100;
        if (featPointValueGain == maxPointValueGain) {
            if (myHomeBlots == 0) scoreTerm6 += 50;
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) scoreTerm6 += 100;
        }
    } else {
        // All six tests must hold; oppHomeHitFlag plus maxTrappedReleased must sum to exactly 1.
        if (B(12) > 1 && W(12) > 1 && oppBackOutsideBefore > 12 && featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter &&
            myBackBefore < oppPrimeLow - 1 && oppHomeHitFlag + maxTrappedReleased == 1) {
            if (featMyTrappedBefore > 2) scoreTerm6 += 50;
            if (featPointValueGain == maxPointValueGain) scoreTerm6 += 200;
        }
    }
    // With more than four home points, at most one of the two 1000 rules can apply.
    if (featMyHomePoints > 4) {
        if (oppPrimeLength == 5 && maxMyBack < 7) {
            if (W(25) < -1) scoreTerm6 += 1000;
        } else {
            if (myEscapeChanceBefore < 20 && featOppTrapped > featOppTrappedBefore) scoreTerm6 += 1000;
        }
        if (maxHits == 0 && myEnterChance > 31 && featAttackersOnOppBlots > 0) {
            scoreTerm6 += 20;
            // 700 more when opponent blots in the mover's home plus featOppTrapped sum to 1 and
            // B(1) is below the starting trapped count.
            if (featOppBlotsInMyHome + featOppTrapped == 1 && B(1) < featMyTrappedBefore) scoreTerm6 += 700;
        }
    }
    if (featShots < 11) {
        if (raceLead > 20) {
            if (myEscapeChance < 20 && B(25) < -1) {
                if (oppPrimeHigh > myBackBefore + 4) scoreTerm6 += 100;
                if (maxHits + B(12) + maxPointValueGain < 2) scoreTerm6 += 100;
            }
            if (myBackOutsideBefore > 12) {
                scoreTerm6 += 50;
                if (oppPrimeLength == 5) scoreTerm6 += 800;
            }
            if (myEscapeChance < 30 && featMyPointsAbovePrimeBefore == 0) scoreTerm6 += 50;
        }
        if (B(25) == -1 && featOppTrappedBefore > 2 && featMyAnchorsBefore < 2 && maxHomePointsGained == 0 &&
            (featMyTrappedBefore > 2 || (maxHits > 0 && myEscapeChance < 20))) {
            // 1200, cut to 800 when the mover held more than three home points before.
            scoreTerm6 += 1200;
            if (featMyHomePointsBefore > 3) scoreTerm6 -= 400;
        }
    }
}

// Nobody of the opponent's on his bar after the candidate.
void oppNotOnBarRules() {
    // The mover's anchors and trapped checkers before must sum to exactly 2.
    if (featMyAnchorsBefore + featMyTrappedBefore == 2) {
        if (maxMyAnchors == 0 && minShotsHitOne > 10 && featShots < 11) scoreTerm6 += 120;
        if (myBackOutsideBefore > 12) scoreTerm6 += 100;
    }
    if (featMyPointsAbovePrime > featMyPointsAbovePrimeBefore && oppBackOutsideBefore > 12) {
        if (featMyAnchors >= featMyAnchorsBefore && featMyBackPastPrime > 7) scoreTerm6 += 100;
        // 20 per point added above the run, plus 100 for two or more: 2 points give 140, or 240
        // with the rule above.
        scoreTerm6 += 20 * (featMyPointsAbovePrime - featMyPointsAbovePrimeBefore);
        if (featMyPointsAbovePrime - featMyPointsAbovePrimeBefore > 1) scoreTerm6 += 100;
    }
    if (featMyAnchors > 1 && oppBackBefore < myBackOutsideBefore && W(myBackBefore) > 1 &&
        B(myBackBefore) > W(myBackBefore))
        scoreTerm6 += 200;
}

}  // namespace

// The rest of the still-trapped rules, for every such candidate.
void fivePointRunAndBarRules() {
    // Runs for every candidate on this path; the order of the calls below matters because
    // oppOnBarRules reads the accumulated scoreTerm6.
    if (featShots < 3 && featMyAnchors > 1) scoreTerm6 += 10;
    // A run of five can also go on to the four-or-more rules below.
    if (oppPrimeLength == 5) fivePointRunRules();
    if (oppPrimeLength > 3 && featMyPointsAbovePrimeBefore == 0 &&
        featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4 && featOppTrapped > 0 && maxMyBack < oppPrimeLow &&
        featShots < 23)
        fourPointRunOppTrappedRules();
    if (maxMyBack < oppPrimeLow && featMyTrappedBefore == 2) twoTrappedNoneGetPastRules();
    // Exactly one of the two bar groups runs for each candidate.
    if (W(25) < 0) {
        oppOnBarRules();
    } else {
        oppNotOnBarRules();
    }
    // Adds featMyBackPastPrime unscaled, e.g. 20 adds 20.
    if (myBackOutsideBefore > 18) scoreTerm6 += featMyBackPastPrime;
}

}  // namespace corvell::backescape
