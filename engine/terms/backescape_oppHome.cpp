// Back-checker term, second branch, first block: back checkers still in the
// opponent's home board.
//
// With exactly one checker trapped behind the opponent's run and some chance to
// enter from the bar, the term weighs the rearmost checker's position, the race
// and the opponent's checkers. Otherwise it scans the mover's points from 1 up to
// the low end of the opponent's run and scores every point he holds (anchors,
// stacking, blots, the point just below the run), then a few rules on the run
// itself. Rules on both cases follow.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// Exactly one checker trapped, with a fair chance to enter.
void oneTrappedCheckerRules() {
    // The first block is skipped only in one case: exactly one checker trapped before, entry
    // chance at least 97, race lead at most 20 and featMyBackPastPrime at most 12.
    if (featMyTrappedBefore > 1 || myEnterChance < 97 || raceLead > 20 || featMyBackPastPrime > 12) {
        if (oppPrimeHigh < featMyBack + 6 &&
            (featOppBack == 25 || featOppBackOutfield > featMyBack + 6 || myBackBefore > 1)) {
            // The penalty is 12 per pip of featMyBack, for example -120 at point 10.
            if (featMyBackPastPrime > featOppBack && raceLead < 0) scoreTerm6 -= 12 * featMyBack;
            if (oppPrimeLength + myEnterChance == 98) {
                if (W(7) == 1) scoreTerm6 -= 10 * featMyBack;
                if (featMyTrappedBefore == 1) scoreTerm6 -= 7 * featMyBack;
                if (featMyTrappedBefore > 1 && minShotsReleasing + maxHitsOutsideHome == 0)
                    scoreTerm6 -= 10 * (featMyBack - myBackBefore);
            }
            // Inside this block featMyBack always weighs +6, and +4 more when the dice sum exceeds
            // 3. For example, a rearmost checker at 10 with dice 2 and 3 adds 100.
            scoreTerm6 += 6 * featMyBack;
            if (die2 + die1 > 3) scoreTerm6 += 4 * featMyBack;
        }
        // This assignment replaces everything above with -featMyTrappedBefore * featMyBack. For
        // example, one trapped and a rearmost checker at 9 gives -9.
        if (W(7) > 1 && B(myBackBefore) < 3) scoreTerm6 = -featMyTrappedBefore * featMyBack;
    }
    // 10 - featShots is positive only under 10 shots.
    if (oppBackOutsideBefore > featOppBackOutfield) scoreTerm6 += 10 - featShots;
    scoreTerm6 += 50 * featOppHomeBlotsAhead;
    // These three bonuses need B(1) equal to 2 and an entry chance above 75. Each pays
    // independently.
    if (B(1) == 2 && myEnterChance > 75) {
        if (W(7) > B(7) && minShots > 10) scoreTerm6 += 50;
        if (W(12) > B(12) && featOppBack > 12) scoreTerm6 += 200;
        if (die1 < die2 && W(7) == 1 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) scoreTerm6 += 150;
    }
    if (featMyTrappedBefore == 1) {
        if (featOppBack == 13 && featMyCheckersOutsideHomeBefore > 1) {
            // This assignment resets the term from the rearmost checker's advance: moving from 3
            // to 8 gives 100 - 50 = 50.
            scoreTerm6 = 100 - 10 * (featMyBack - myBackBefore);
            if (featMyPointsAbovePrimeBefore > 0) scoreTerm6 -= 5 * featMyBackPastPrime;
        }
        if (featOppBack < 25) {
            if (maxMyBack < oppPrimeLow && oppPrimeHigh < minMyBack + 6 && myEscapeChance < 42) {
                // Each shot above the safest candidate's costs 10.
                if (raceLead > 10 && featOppTrapped > 1) scoreTerm6 -= 10 * (featShots - minShots);
                if (B(12) > 4) scoreTerm6 -= 6 * featMyBack;
            }
            if (featShots > 10) {
                if (myEnterChance < 75 && myEscapeChance < 20 && oppPrimeHigh > featMyBack + 5) scoreTerm6 -= 1000;
                // The penalty is 100 per opponent point in his outer board.
                if ((maxMyBack > 6 || myEscapeChance < 42) && (maxMyBack > oppPrimeHigh || featShots > minShots + 10))
                    scoreTerm6 -= 100 * featOppPointsInOppOuter;
            }
            if (myEnterChance - oppPrimeLength == 96) scoreTerm6 += 5 * W(1);
        }
        // When even the safest candidate leaves over 20 shots, this play's own shots are
        // subtracted.
        if (minShots > 20) scoreTerm6 -= featShots;
    } else {
        if (featOppTrappedBefore == 0 && myEnterChance > 56 && featMyBack > minMyBack) scoreTerm6 -= 12;
        if (myBackBefore == maxMyBack && featMyTrappedBefore - featMyTrapped > 1) scoreTerm6 += 60;
    }
    // The penalty is 30 per outer-board blot, for example -90 for three.
    if (featMyBlotsInMyOuter > 2 && B(25) > -2 && oppPrimeLength == 5) scoreTerm6 -= 30 * featMyBlotsInMyOuter;
}

// A made point of the scan while the mover keeps two or more anchors: the
// anchors accepted so far, stacking on them, and the anchors held before.
void anchorPointRules(int p, word& anchorsCounted, word& stackWeight) {
    // The first block pays for the anchor only under these conditions. The featMyAnchorsBefore < 2
    // block and the last two lines below run for every made point reached here.
    if (((maxHitsOutsideHome < 2 && B(25) > -2 && myEscapeChance < 32) || featMyBlotsInOppHomeBefore > 2) &&
        (featMyTrappedBefore < 5 || oppBackBefore < 25)) {
        // The base is 20 per point plus 50, so point 3 gives 110.
        scoreTerm6 += 20 * p + 50;
        anchorsCounted = static_cast<word>(anchorsCounted + 1);
        if (p == 1) scoreTerm6 += 10;
        // This undoes the per-point part and resets the count, so the next accepted anchor again
        // counts as the first.
        if (featOppTrappedBefore > 0 && featMyTrappedBefore - featMyAnchorsBefore == 2) {
            scoreTerm6 -= 20 * p;
            anchorsCounted = 0;
        }
        // This pays only for the first accepted anchor: 200 at point 2. It is negative above point
        // 6, for example -50 at point 7.
        if (anchorsCounted == 1) scoreTerm6 += 50 * (6 - p);
        // Checkers beyond two are weighted 5 * p, or 10 * p when featOppBack is below myPrimeLow.
        // For example, W(4) = 4 gives weight 40 and +80; with W(10) below -1, 648 takes 80 back.
        if (anchorsCounted > 1 && W(p) > 2) {
            stackWeight = static_cast<word>(5 * p);
            if (featOppBack < myPrimeLow) stackWeight = static_cast<word>(10 * p);
            if (W(p) > 3 && W(p + 6) < -1) scoreTerm6 -= 80;
            scoreTerm6 += (W(p) - 2) * stackWeight;
        }
    }
    if (featMyAnchorsBefore < 2) {
        if (oppPrimeHigh < p + 6 || raceLead < -20) scoreTerm6 += 40 * W(25) + 100;
        // This is -240 with no anchor before and -90 with one.
        if (myEnterChance > 89) scoreTerm6 += 150 * featMyAnchorsBefore - 240;
        if (anchorsCounted == 1 && myEnterChance > 56 && featMyTrapped == featMyTrappedBefore &&
            (featOppBack > myPrimeHigh || raceLead > 0))
            scoreTerm6 -= 300 + 50 * (6 - p);
        if (B(7) > -2) scoreTerm6 -= 10;
    }
    // Every made point in this branch adds 2p + 20, for example 30 at point 5.
    scoreTerm6 += 2 * p + 20;
    if (maxTrappedReleased == 0) scoreTerm6 += 50;
}

// A single checker of the scan, with the entry chance below 97 percent.
void scanBlotRules(int p) {
    if (featMyAnchors > 0 || (W(25) < -1 && featMyHomePoints == 5)) {
        // This pays 10 per point only below point 6 and when W six points up is above -2.
        if (W(p + 6) > -2 && p < 6) scoreTerm6 += 10 * p;
    } else {
        if (featShots < 11) {
            if (featMyAnchors >= featMyAnchorsBefore || featMyTrapped > 2 || myEscapeChance > 25) {
                if (B(1) == featMyTrappedBefore && W(25) == 0) {
                    if (featMyTrappedBefore == 2 && featOppTrappedBefore > 0) scoreTerm6 += 10;
                    // When W(1) is 0 the 10p below is cut by 5p, so point 4 nets 20.
                    if (W(1) == 0) scoreTerm6 -= 5 * p;
                }
                scoreTerm6 += 10 * p;
            } else {
                if (B(1) == featMyTrappedBefore) scoreTerm6 += 10 * p;
            }
        }
    }
}

// A made point of the scan while the mover keeps at most one anchor and
// several checkers are trapped.
void scanMadePointRules(int p) {
    // The caller ensures W(p) above 1, several trapped, oppPrimeHigh below p + 6 and B(25) above
    // -2.
    scoreTerm6 += p;
    if (p < 6 && featMyAnchors >= featMyAnchorsBefore && oppPrimeHigh < p + 6 && oppBackOutsideBefore != 6 &&
        (myEnterChance < 97 || featMyTrapped > 4)) {
        scoreTerm6 += 10 * p;
        if (B(1) == featMyTrappedBefore) scoreTerm6 -= 5;
    }
    if (featMyAnchorsBefore > 1) {
        if (featMyTrappedBefore > 4 || featShots > 10) {
            // The penalty is 80 + 20p + 5 per shot. For example, point 2 with 12 shots gives -180.
            scoreTerm6 -= 80 + 20 * p + 5 * featShots;
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) scoreTerm6 += 50;
        }
    } else {
        if (featMyTrapped == 2 && oppBackOutsideBefore > 6 && (raceLead > 0 || oppBackBefore > myPrimeHigh)) {
            if (W(p + 6) > -2) {
                // This pays 20 per pip the rearmost checker advanced.
                scoreTerm6 += 20 * (featMyBack - myBackBefore);
                if (featMyBlotsInOppHomeBefore > 1 && featShots < 11 && oppBackBefore < 25) scoreTerm6 += 50;
                if (featMyBack > myBackBefore && myEnterChance < 89 && maxMyBack < oppPrimeLow - 1) scoreTerm6 += 30;
            }
            // This 100 applies only at the point directly below the opponent's run.
            if ((oppBackBefore < 25 || myEnterChance == 31 || featOppBlotsInOppOuter + featOppPointsInOppOuter > 0) &&
                B(p) < 2 && p == oppPrimeLow - 1)
                scoreTerm6 += 100;
        }
    }
    if ((featMyTrappedBefore > 2 || myEnterChance < 75 || oppPrimeLength > 3) && B(25) > -2 && p < 6 &&
        (oppPrimeLength > 1 || oppBlockersAheadBefore > 0)) {
        scoreTerm6 += 20 * p;
        if (oppPrimeHigh < p + 6 && oppPrimeHigh > myBackBefore + 5 && (B(1) < 2 || featMyTrappedBefore > 3) &&
            (W(p) == 2 || B(p) > 1))
            scoreTerm6 += 50;
        if (p == 1) {
            if (die2 < 3 && featMyTrappedBefore == 3 && W(8) < -1) scoreTerm6 += 20;
            if (featMyBlotsInOppHome > 1) scoreTerm6 += 20;
        }
    }
    // This reads W(1), not W(p), so with W(1) above 2 every made point scanned here subtracts 2.
    if (W(1) > 2) scoreTerm6 -= 2;
}

// A point of the scan while the mover keeps at most one anchor.
void fewAnchorsPointRules(int p) {
    if (featMyTrapped > 1) {
        if (oppPrimeHigh < p + 6 && B(25) > -2) {
            if (myEnterChance < 97) {
                if (W(p) == 1) scanBlotRules(p);
                // The run rule pays 10 on the rearmost checker's own point and 100 on any other
                // qualifying point.
                if (oppPrimeLength > 3 && oppPrimeHigh > myBackBefore + 5 &&
                    (B(p) < 1 || (B(p) == 1 && featMyAnchorsBefore > 1))) {
                    if (p == featMyBack) {
                        scoreTerm6 += 10;
                    } else {
                        scoreTerm6 += 100;
                    }
                }
                if (W(p) > 2 && W(p + 6) > -2 && featShots < 20 && oppBackBefore > 13) scoreTerm6 += 10 * p;
            }
            // Made points reach scanMadePointRules after the blot and run rules for the same
            // point.
            if (W(p) > 1) scanMadePointRules(p);
        }
        if (myEnterChance > 75 && W(12) > 1 && W(13) < -1 && featMyHomePointsBefore < 4) {
            // Most of these tests ignore p, so the 20 * featMyHomePoints + 20 can be paid again at
            // each scanned point that passes the W(p) != B(p) test.
            if (featShots < 20 && featMyBlotsInOppHome < 3 && myBackBefore < 4 && featOppBlotsInOppOuter > 0 &&
                B(0) == 0 && (W(p) != B(p) || (p == featMyBack && B(myBackBefore) == 1)) && W(2) != 2 &&
                (featMyBlotsInOppHome - featMyBlotsInOppHomeBefore < 2 || minShotsAllReleased > 10) &&
                (myEnterChance == 97 || maxMyAnchors > 0 || W(myBackBefore) > 0))
                scoreTerm6 += 20 * featMyHomePoints + 20;
            // This applies only at the point just below the run.
            if ((featOppTrappedBefore > 0 || myEnterChance < 97) && featMyTrappedBefore < 4 && W(25) == 0 &&
                p == oppPrimeLow - 1)
                scoreTerm6 += 10;
        }
    }
}

// The scan of the mover's points from 1 up to the low end of the opponent's
// run; the count of accepted anchors carries from one point to the next.
void scanPointsBelowRun(word& anchorsCounted, word& stackWeight) {
    const int lastPoint = oppPrimeLow;
    // The scan includes oppPrimeLow itself and skips every point where W(p) is at most 0.
    for (int p = 1; p <= lastPoint; ++p) {
        if (W(p) > 0) {
            if (featMyAnchors > 1) {
                if (W(p) > 1) {
                    anchorPointRules(p, anchorsCounted, stackWeight);
                } else {
                    // A single checker earns 40 only when no candidate hits, no opponent checker
                    // was trapped before and no blot was in his home board before.
                    if (W(p) == 1 && maxHits + featOppTrappedBefore + featMyBlotsInOppHomeBefore == 0)
                        scoreTerm6 += 40;
                }
            } else {
                fewAnchorsPointRules(p);
            }
            // Each visited point also adds p * W(p); three checkers on point 4 add 12.
            scoreTerm6 += p * W(p);
        }
    }
}

// After the scan: a five-point run above the rearmost checker replaces the
// scan's result; then the run's reach and the checkers left on the rearmost
// point.
void afterScanRules() {
    // This assignment discards the whole scan total. For example, featMyAnchors 1 with
    // W(oppPrimeLow - 1) equal to 2 gives 4.
    if (oppPrimeLength == 5 && myBackBefore < oppPrimeLow) scoreTerm6 = 2 * featMyAnchors + W(oppPrimeLow - 1);
    if (oppPrimeHigh > featMyBack + 5) {
        scoreTerm6 -= 2 * (featMyBack - myBackBefore);
        // The 500 needs the outside back checker above 18 with no hits, nothing trapped before and
        // nothing released by any candidate.
        if (myBackOutsideBefore > 18 && maxHits + featOppTrappedBefore + maxTrappedReleased == 0) scoreTerm6 += 500;
    }
    // The bonus is 25 per unit of B over W on the rearmost starting point.
    if (featMyAnchors == featMyAnchorsBefore && B(myBackBefore) > 2)
        scoreTerm6 += 25 * (B(myBackBefore) - W(myBackBefore));
    if (featOppBack < 25 && featMyBlotsInOppHome > 2 && myEscapeChanceBefore < 42)
        scoreTerm6 -= 20 * featMyBlotsInOppHome;
}

// Far behind in the race with several checkers trapped and nothing hit.
void farBehindTrappedRules() {
    // The caller ensures a race deficit over 15, several trapped, no hits and every rearmost
    // checker below the run.
    if (oppBackBefore < 14) {
        if (myEnterChance > 75 && featHomePointsGained > -1) {
            if (featMyBack == minMyBack && oppBackBefore > myBackOutsideBefore) scoreTerm6 += 300;
            // Both 794 and 795 can pay, for 300 + 700.
            if (featMyBack == 1) scoreTerm6 += 700;
        }
        if (W(oppPrimeLow - 1) != 1) scoreTerm6 += 50;
        if (raceLead < -20 && W(myBackBefore) > 0) {
            if (B(myBackBefore) > 1 && maxMyAnchors == 1) {
                if (oppEscapeChance < 20 && oppOutsideBefore == -B(oppBackBefore) &&
                    oppBackBefore - myBackOutsideBefore < 3 && W(oppBackBefore) < -1 &&
                    oppPrimeHigh > myBackBefore + 4 && W(7) > 0)
                    scoreTerm6 += 3000;
                if (die2 + die1 < 12 && oppPrimeLength > 3) scoreTerm6 += 2000;
                if (featMyBlotsInOppHome < 2 && W(featMyBack) == featMyTrapped) {
                    scoreTerm6 += 200;
                    if (myBackOutsideBefore > 11 && oppPrimeLength < 3) scoreTerm6 -= 500;
                }
                // This pays 500 per blot removed from his home board and turns negative if the
                // count rose.
                if (featMyBlotsInOppHomeBefore > 0)
                    scoreTerm6 += 500 * (featMyBlotsInOppHomeBefore - featMyBlotsInOppHome);
            }
            if (featMyAnchorsBefore == 0) scoreTerm6 += 300;
        }
        if (oppOutsideBefore == 2 && myBackOutsideBefore < oppBackOutsideBefore && featMyBackPastPrime < featOppBack)
            scoreTerm6 += 400;
    }
    if (oppBackOutsideBefore < 8 && W(myBackBefore) > 1) {
        scoreTerm6 += 50;
        // The two rules net 50 for an outside back below 8 and -150 below 6.
        if (oppBackOutsideBefore < 6) scoreTerm6 -= 200;
    }
    // The penalty is 40 per pip of featMyBack, for example -400 at point 10.
    if (myEnterChance > 56 && oppOutsideBefore < 5) scoreTerm6 -= 40 * featMyBack;
}

// Rules on both cases: points above the run given up, outfield blots, every
// candidate still behind the run, and the opponent's four-point run.
void commonRules() {
    // These penalties apply when the only point above the run was given up and no new opponent
    // checker was trapped.
    if (featMyPointsAbovePrimeBefore == 1 && featMyPointsAbovePrime == 0 && featOppTrappedBefore == featOppTrapped) {
        if (featShots > 10 && minShotsReleasing < 11 && featMyTrappedBefore > 1 &&
            featMyCheckersOutsideHomeBefore - featMyTrappedBefore == 2)
            scoreTerm6 -= 500;
        if (featMyBackPastPrime > 18) scoreTerm6 -= 500;
        if (featMyBlotsInOppOuter > 1 && oppBackBefore < 25 && featOppTrappedBefore > 1) scoreTerm6 -= 20;
    }
    if (featMyPointsAbovePrime > 1 && featShots < 11) scoreTerm6 += 10 * featMyBlotsInOppOuter;
    if (oppBackOutsideBefore < 13) scoreTerm6 -= 4 * featBlotsInDirectRangeOutfield;
    // Both 10-per-blot penalties can stack, giving -20 per outer-board blot.
    if (W(13) < -1 && featBlotsBelowOppBack > 0) {
        scoreTerm6 -= 10 * featMyBlotsInOppOuter;
        if (featOppTrapped == featOppTrappedBefore && B(myPrimeHighBefore + 1) > -1)
            scoreTerm6 -= 10 * featMyBlotsInOppOuter;
    }
    // This block applies only when every candidate's rearmost checker stays below the run's low
    // end.
    if (maxMyBack < oppPrimeLow) {
        if (myEnterChance > 75 && featMyTrappedBefore + 1 == featMyAnchorsBefore + B(1) && W(1) < B(1)) {
            scoreTerm6 += 50 * featHomePointsGained;
            scoreTerm6 += 10 * featOppBlotsInOppOuter;
        }
        if (featMyHomePoints == 6) scoreTerm6 += 10 * featBlotsInDirectRangeOutfield;
        if (myBackOutsideBefore < 12 && W(myBackOutsideBefore) < B(myBackOutsideBefore) &&
            B(myBackOutsideBefore) > 2) {
            if (featShots < 11) scoreTerm6 += 6;
            if (featMyPointsAbovePrimeBefore == 1) scoreTerm6 += 10;
        }
        if (oppBackOutsideBefore < myBackOutsideBefore && featMyBackPastPrime > 12) {
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2 && featMyAnchors >= featMyAnchorsBefore &&
                featOppTrappedBefore + maxHits == 0 && featMyBackPastPrime > 18)
                scoreTerm6 -= 2;
            if (featOppTrappedBefore == 1 && myBackOutsideBefore < 13 && myPrimeLowBefore > oppBackBefore - 6 &&
                featOppBack < 25 && featOutfieldPointsGainedAhead < 1)
                scoreTerm6 -= 20;
        }
        if (featMyPointsAbovePrimeBefore > 1 && featMyPointsAbovePrime == 1 && featOppTrappedBefore > 0 &&
            featMyBlotsInMyOuterBefore == 0)
            scoreTerm6 += 40;
        if (B(1) > 1 && W(1) < 2) {
            if (oppPrimeLow > 6) scoreTerm6 -= 50;
            if (W(25) == -1 && W(7) > -2 && myBackOutsideBefore > oppBackOutsideBefore && myBackOutsideBefore < 13)
                scoreTerm6 -= 500;
        }
        if (raceLead < -15 && featMyTrappedBefore > 1 && maxHits == 0) farBehindTrappedRules();
    }
    if (oppPrimeLength == 4 && oppPrimeLow > 2) {
        if (featMyBackPastPrime > 18 && featMyBack < oppPrimeLow - 1) {
            if (maxTrappedReleased > 0) {
                scoreTerm6 -= 400;
                // A release by any candidate with an escape chance under 10 costs 10400 in all.
                if (myEscapeChance < 10) scoreTerm6 -= 10000;
            }
            scoreTerm6 -= 5 * (W(featMyBack) - B(featMyBack));
        }
        // This runs for every four-point run whose low end is above 2, whether or not the rules at
        // 871 applied.
        scoreTerm6 += 2 * W(oppPrimeLow - 2) + 6 * W(oppPrimeLow - 1);
    }
}

}  // namespace

// Entry point for the first block. anchorsCounted and stackWeight are locals passed by reference
// through the scan, so the anchor count carries from point to point. commonRules runs after either
// case.
void stillInOppHome() {
    word anchorsCounted = 0;
    word stackWeight = 0;
    anchorsCounted = 0;
    // Exactly one checker trapped now with an entry chance above 31 goes to the one-checker rules;
    // every other case runs the scan.
    if (featMyTrapped == 1 && myEnterChance > 31) {
        oneTrappedCheckerRules();
    } else {
        scanPointsBelowRun(anchorsCounted, stackWeight);
        afterScanRules();
    }
    commonRules();
}

}  // namespace corvell::backescape
