// Back-checker term, first branch, rearmost checker still below the opponent's
// highest outfield checker: the rules on the shots the candidate leaves, on
// leaving the rearmost point, and on the race.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// The rearmost checker did not jump to just below the opponent's outfield
// checkers: reward a run into the mover's outfield, or weigh the plays that hit.
void runIntoOutfieldRules() {
    // The else branch covers two cases: a rear checker that ended at 12 or below, and a run past
    // 12 that left two or more featBlotsInDirectRange.
    if (featMyBack > 12 && featBlotsInDirectRange < 2) {
        if (myBackBefore < 17 && maxHomePointsGained < 2 && W(myBackBefore) != 1 &&
            (maxHitsOutsideHome == 0 || myPrimeLength > myPrimeLengthBefore)) {
            // The base bonus grows with maxRaisedPrimeHigh. At 3 it adds 10*3+100 = 130, and an
            // outfield rear that started at exactly 12 adds 300 more, for 430.
            scoreTerm6 += 10 * maxRaisedPrimeHigh + 100;
            if (myBackOutsideBefore == 12) scoreTerm6 += 300;
        }
    } else {
        // Pays only when no play of the turn moves the rear checker further than it started and
        // some play hits. The bonus scales with minShotsHitOne, so 14 gives 140.
        if (featMyPointsAbovePrimeBefore > 1 && B(12) < 4 && maxMyBack == myBackBefore && maxHits > 0)
            scoreTerm6 += 10 * minShotsHitOne;
    }
}

// Ahead in the race with the opponent's rearmost checker well above the
// mover's: the jump past his outfield checkers, the run with few shots, and the
// plays against his trapped checkers.
void aheadWithOppFarAboveRules() {
    // The opponent's outfield rear must sit more than 5 above myBackBefore but no more than 2
    // above featMyBack. With myBackBefore 6, oppBackOutsideBefore must be 12 or more and
    // featMyBack at least oppBackOutsideBefore - 2. die2 must also exceed 3.
    if (oppBackOutsideBefore > myBackBefore + 5 && oppBackOutsideBefore < featMyBack + 3 && oppBackBefore < 25 &&
        die2 > 3) {
        // The jump bonus of 800 plus 10 per featShotsBefore replaces the outfield-run rules, so a
        // candidate gets one or the other, never both.
        scoreTerm6 += 10 * featShotsBefore + 800;
    } else {
        runIntoOutfieldRules();
    }
    // This block and the trapped-checker block below are tested apart from the jump choice above
    // and from each other, so one candidate can score in all three.
    if (oppBackOutsideBefore < featMyBack + 7 && featOppBlotsInOppHome < 3 &&
        oppOutsideBefore - featOppTrappedBefore > 3 && featMyCheckersOutsideHomeBefore > 2 &&
        (featShots == 0 || myPrimeLength > myPrimeLengthBefore || B(12) < 2) &&
        (oppBackBefore < 25 || featHomePointsGained > 0)) {
        // The 800 goes only to a play that matches the turn's best featHomePointsGained, while the
        // turn's best single hit still leaves more than 10 shots and W is empty at the old rear
        // point.
        if (B(myBackBefore) > 1 && W(myBackBefore) == 0 && maxMyBack < 12 &&
            featHomePointsGained == maxHomePointsGained && minShotsHitOne > 10)
            scoreTerm6 += 800;
        // Pays 100 per pip the rearmost checker advanced, so a move from 8 to 14 adds 600 and a
        // candidate that kept it in place adds nothing.
        if (W(13) < -1 || featMyPointsAbovePrimeBefore > 0) scoreTerm6 += 100 * (featMyBack - myBackBefore);
    }
    if (featOppTrappedBefore > 0 && myBackBefore < 13 && maxHitsOutsideHome == 0 && featPointValueGain > -1) {
        if ((featShots == minShots && featMyBlotsInOppOuter + featMyPointsAbovePrime < 2 && maxHits == 0) ||
            W(featMyBack) > 1 || B(myBackBefore) - W(myBackBefore) > 1) {
            // Passing this gate always adds 100. The nested test can add 100*B(25)+900 on top,
            // which is 900 when B(25) is 0.
            if (raceLead > 6 && myEscapeChance < 31 && B(myBackBefore) == 1 && featMyCheckersOutsideHomeBefore > 2) {
                if (featMyCheckersOutsideHome > 5 || featMyCheckersOutsideHomeBefore < 5 ||
                    maxMyBack < oppBackOutsideBefore)
                    scoreTerm6 += 100 * B(25) + 900;
                scoreTerm6 += 100;
            }
            if (featMyPointsAbovePrime == 0 && featMyBlotsInMyOuter < 2) scoreTerm6 += 40;
            if (B(12) < 2 && featMyPointsAbovePrimeBefore > 0) scoreTerm6 += 70;
        }
        // Sits outside the shot and point test above, so any candidate that passed the
        // trapped-checker gate can earn it.
        if (featShots < 2 && myEnterChance < 56) scoreTerm6 += 100;
    }
}

// The mover held points above the opponent's run before the move: reward a
// safe run, and breaking those points when the opponent holds point 13.
void pointsAbovePrimeRules() {
    // W(24) above -2, a rear checker below 12 and at least one point above the prime before the
    // move gate both groups below.
    if (myBackBefore < 12 && featMyPointsAbovePrimeBefore > 0 && W(24) > -2) {
        if ((featMyPointsAbovePrime < 2 || (B(myBackBefore) > 1 && featMyBack > 10)) && featShots < 2) {
            // Two points per pip plus 50, so a run from 9 to 15 adds 62. Then 100 more comes with
            // fewer than two blots in the opponent's outer board, and 900 more when myEnterChance
            // is exactly 31 and B(12) exceeds 1.
            scoreTerm6 += 2 * (featMyBack - myBackBefore) + 50;
            if (featMyBlotsInOppOuter < 2) scoreTerm6 += 100;
            if (myEnterChance == 31 && B(12) > 1) scoreTerm6 += 900;
        }
        if (B(12) < 2) {
            // The two rewards under B(12) < 2 are separate. This one needs fewer points above the
            // prime than before, and the next needs a turn with no hits available and no trapped
            // opponent checkers.
            if (featMyPointsAbovePrime < featMyPointsAbovePrimeBefore && B(13) < -1) scoreTerm6 += 150;
            if (maxHits + featOppTrappedBefore == 0 && W(myBackBefore) < B(myBackBefore)) scoreTerm6 += 100;
        }
    }
}

// Very few shots left while every play of the turn that hits two also leaves some.
void verySafeRunRules() {
    if (featShots < 6 && minShotsHitTwo > 0) {
        if (raceLead > -10 && (featMyHomePoints + featOppAnchors == 6 || W(25) > -2)) {
            // Both helpers only add to scoreTerm6 and read nothing they change, so calling them in
            // either order gives the same sum.
            if (raceLead > 0 && oppBackBefore > myBackBefore + 5) aheadWithOppFarAboveRules();
            pointsAbovePrimeRules();
        }
        // Adds one per point held above the prime before the move. It lies outside the race test,
        // so it applies even when raceLead is -10 or worse.
        if (oppBackOutsideBefore < 13) scoreTerm6 += featMyPointsAbovePrimeBefore;
    }
}

// Well ahead in the race, no play hits outside the home board and the rearmost
// checker moved: how far and how safely it ran.
void runWhenAheadRules() {
    if (raceLead > 10 && oppBackBefore < 25 && maxHitsOutsideHome == 0 && featMyBack > myBackBefore) {
        // featMyHomePointsBefore plus myPrimeLength must exceed 2; for example, two home points
        // and a one-point prime pass.
        if (featMyHomePointsBefore + myPrimeLength > 2) {
            if (maxMyBack < oppBackOutsideBefore && featOppBack > myPrimeHigh &&
                oppOutsideBefore - featOppTrappedBefore > 2) {
                if (featShots < 2) {
                    if (B(12) > 0 && myEscapeChance < 42 &&
                        (featMyBack > 11 || featMyPointsAbovePrimeBefore > featMyPointsAbovePrime)) {
                        if (B(13) < -1) {
                            // Each pip run counts 50 here, and 200 more when B(12) is under 5. A
                            // 6-pip run adds 300+1200 = 1500, but if the penalty below fires it
                            // takes away 200+250*6 = 1700, so the net is -200 before the
                            // 20-per-pip line.
                            scoreTerm6 += 50 * (featMyBack - myBackBefore);
                            if (B(12) < 5) scoreTerm6 += 200 * (featMyBack - myBackBefore);
                            if (featMyPointsAbovePrimeBefore > 1 && W(12) == 0)
                                scoreTerm6 -= 200 + 250 * (featMyBack - myBackBefore);
                        }
                        scoreTerm6 += 20 * (featMyBack - myBackBefore);
                        if (myEscapeChance < 30 && maxHits + featMyHomePointsBefore < 6) {
                            scoreTerm6 += 400;
                            // The 2000 stacks on the 400 only when featMyBack is past 10 and the
                            // candidate's prime equals the turn's longest.
                            if (featMyBack > 10 && myPrimeLength == maxPrimeLength) scoreTerm6 += 2000;
                        }
                        // Fires when the rear checker moved exactly die1, or whenever the opponent
                        // has an anchor. W(featMyBack) = 2 costs 80, and a negative W there turns
                        // it into a gain.
                        if (featMyBack == die1 + myBackBefore || featOppAnchors > 0)
                            scoreTerm6 -= 40 * W(featMyBack);
                    }
                } else {
                    // With two or more shots, pays 280 per B at the old rear point beyond one.
                    // B(myBackBefore) = 3 gives 560, and a single one gives 0.
                    if (minShotsHitOne > 10 && maxPrimeLength < 5) scoreTerm6 += 280 * (B(myBackBefore) - 1);
                }
            }
            if (featMyPointsAbovePrimeBefore > featMyPointsAbovePrime) scoreTerm6 += 50;
            if (featMyBack > 12 && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 3) scoreTerm6 += 150;
        }
        // The penalty grows with W(12) but only when B(12) exceeds 3.
        if (B(12) > 3) scoreTerm6 -= 10 * W(12);
        if (B(myBackBefore) == 1 && myEscapeChance < 26) scoreTerm6 += 100;
    }
}

// A single rearmost checker before the move against a rearmost point.
void rearBlotOrPointRules() {
    if (B(myBackBefore) == 1) {
        // Works out to 10*(minShots - featShots). With minShots 3 and featShots 7 it subtracts 40,
        // and equal counts add nothing.
        if (featMyPointsAbovePrime == 0 && featOppPointsInOppOuter == 0) scoreTerm6 += 10 * minShots - 10 * featShots;
        scoreTerm6 += 5 * featOppPointsInOppOuter;
    } else {
        if (featOppBack == 25 && featPointValueGain > -1 && maxMyBack < oppBackOutsideBefore && B(12) < 3) {
            if (oppBackOutsideBefore - myBackBefore > 1) {
                // This path is reached only with featShots under 11, so 11 - featShots stays
                // positive: 0 shots gives 61 and 10 shots gives 51.
                scoreTerm6 += 50 + (11 - featShots);
                // Equal to 13 and below myBackBefore + 6 together require myBackBefore of at least
                // 8.
                if (oppBackOutsideBefore == 13 && oppBackOutsideBefore < myBackBefore + 6 &&
                    featMyPointsAbovePrime + W(featMyBack) != 0)
                    scoreTerm6 += 200;
            }
            scoreTerm6 += 20 * featOppPointsInOppOuter;
        }
    }
}

// Fewer than 11 shots after leaving the rearmost point.
void fewShotsAfterLeavingRules() {
    // Every rule below, and every helper called here, sees featShots bounded below 11.
    verySafeRunRules();
    if (featBlotsInDirectRange > 2) scoreTerm6 -= 100;
    if (myBackBefore > 6 && myBackBefore < 13 && featMyBack > 12 && featMyBlotsInMyOuter < 3 &&
        maxHitsOutsideHome == 0 && (raceLead > 5 || oppBackBefore > 20))
        scoreTerm6 += 200;
    runWhenAheadRules();
    rearBlotOrPointRules();
    // minShots above 0 means no play of the turn is shot-free. A candidate with a single checker
    // outside home before the move gets 50, and another 100 when it ran as deep as the turn
    // allows.
    if (minShots > 0 && featMyCheckersOutsideHomeBefore == 1) {
        scoreTerm6 += 50;
        if (featMyCheckersOutsideHomeBefore == 1 && featMyBack == maxMyBack) scoreTerm6 += 100;
    }
}

// Breaking a rearmost point of two or more while the opponent still has
// checkers to bring round.
void heavyRearPointRules() {
    if (oppBackBefore < 25 && oppBackBefore > myPrimeHighBefore && B(myBackBefore) > 1 && myEscapeChance > 6 &&
        oppOutsideBefore - featOppTrapped > 2 && featHomePointsGained == maxHomePointsGained) {
        if (myBackBefore > 11) {
            if (featBlotsBelowOppBack > 0) {
                if (maxMyBack == myBackBefore && featShots == minShots) scoreTerm6 += 400;
                // Both rules on featBlotsBelowOppBack can fire. A candidate that stays put with
                // the fewest shots but under 11 cover rolls nets 400-700 = -300.
                if (featCoverRolls < 11) scoreTerm6 -= 700;
            }
            if (featMyBack > myBackBefore) scoreTerm6 += 400;
            // On this path featShots is at least 11, so this penalty needs a candidate more than
            // 10 shots worse than the turn's minimum.
            if (featShots > minShots + 10 && myEscapeChance < 20 && raceLead > 0) scoreTerm6 -= 300;
        } else {
            if (featOppBlotsInOppHome > 1 && B(12) < 3 && B(myBackBefore) < 3) scoreTerm6 += 300;
            if (featMyPointsAbovePrime < featMyPointsAbovePrimeBefore && W(13) == -2 && featOppTrappedBefore > 1)
                scoreTerm6 += 20;
        }
    }
}

// Giving up points above the opponent's run when no play of the turn is safe.
void pointsAbovePrimeGivenUpRules() {
    if (featMyPointsAbovePrimeBefore > featMyPointsAbovePrime &&
        (featShots < 18 || featOppBack == 25 ||
         featMyBlotsInOppOuter + featOppTrappedBefore + featMyBlotsInMyOuter < 2)) {
        if (maxMyBack < 13 && raceLead > 9) {
            if ((oppBackBefore < myPrimeLowBefore ||
                 (featPointValueGain == maxPointValueGain && featMyHomePointsBefore < 4)) &&
                featMyBlotsInMyOuter + featMyBlotsInOppOuter < 3) {
                if (featAttackersOnOppBlots == 0) scoreTerm6 += 240 - 40 * featBlotsInDirectRange;
                if (featMyPointsAbovePrimeBefore > 1 && featOutfieldPointsGained > 0) scoreTerm6 += 200;
            }
            if (featBlotsBelowOppBack + featMyBlotsInMyOuter == 0 && maxRaisedPrimeHigh > 0 &&
                maxPrimeLength == myPrimeLengthBefore)
                scoreTerm6 += 400;
        }
        if (oppBackOutsideBefore - myBackBefore > 2 || featMyPointsAbovePrimeBefore == 1)
            scoreTerm6 += 50 * (featMyPointsAbovePrimeBefore - featMyPointsAbovePrime);
        if (B(myBackBefore) > W(myBackBefore) && W(12) > 1) {
            if (minShotsHitOne > featShots && featMyBack == 12) scoreTerm6 += 300;
            if (myPrimeLengthBefore == 5) scoreTerm6 += 400;
        }
    }
}

// Every play of the turn leaves more than 10 shots and the race is not lost.
void noSafePlayRules() {
    if (minShots > 10 && raceLead > -10) {
        if (oppBackBefore < myPrimeLowBefore && maxHits == 0) {
            if (B(myBackBefore) == 1 && featShots == minShots && myHomeBlots <= myHomeBlotsBefore && myEscapeChance < 40)
                scoreTerm6 += 500;
            // noSafePlayRules runs only with featShots from 11 to 19, so this term is always
            // negative: 11 shots gives -10 and 19 gives -90.
            scoreTerm6 += 100 - 10 * featShots;
        }
        pointsAbovePrimeGivenUpRules();
        // Pays 1000 per hit when the turn's deepest run passes the opponent's outfield rear and
        // the candidate gained a home point.
        if (maxMyBack > oppBackOutsideBefore && featHomePointsGained > 0) scoreTerm6 += 1000 * featHits;
        if (myBackBefore < 12) {
            // With B 2 and W 0 at the old rear point and a run from 7 to 13, this adds 10+12 = 22.
            scoreTerm6 += 5 * (B(myBackBefore) - W(myBackBefore)) + 2 * (featMyBack - myBackBefore);
            if (featMyBack > 11 && B(myBackBefore) == 1) {
                // One home blot leaves 20 and two give -60.
                if (B(25) == -1) scoreTerm6 += 100 - 80 * myHomeBlots;
                if (featOppTrapped > featOppTrappedBefore) scoreTerm6 += 600;
            }
            if (B(myBackBefore) == 1 && B(13) == -2) scoreTerm6 += 50 * featMyBlotsInOppOuter;
        } else {
            // Taken with the old rear point at 12 or higher. The 300 needs minShotsReleasing above
            // minShots and the candidate within 4 shots of the minimum.
            if (oppBackBefore > oppBackOutsideBefore && minShotsReleasing > minShots &&
                maxPointValueGain < featPointValueGain + 2 && featShots - minShots < 5)
                scoreTerm6 += 300;
            if (featShots == minShots && featOppTrappedBefore == 0) scoreTerm6 += 100;
            if (featMyCheckersOutsideHomeBefore == 2 && featMyCheckersOutsideHome < featMyCheckersOutsideHomeBefore &&
                featOppTrappedBefore > 0)
                scoreTerm6 += 650;
        }
        // Applies whatever the old rear position, on top of either branch above.
        if (B(myBackBefore) == 1 && minShots > 13) {
            scoreTerm6 += 100;
            if (myEscapeChance < 20 && featOppTrappedBefore > 1 && featShots == minShots && minShotsHitOne > minShots)
                scoreTerm6 += 900;
        }
    }
}

// From 11 to 19 shots after leaving the rearmost point.
void moreShotsAfterLeavingRules() {
    heavyRearPointRules();
    if (W(myBackBefore) > 1) scoreTerm6 += 10;
    noSafePlayRules();
    // Costs 50 per home blot, but only while myCheckers is under 15.
    if (myCheckers < 15) scoreTerm6 -= 50 * myHomeBlots;
    // When the opponent had a single checker outside before and his rear was within 5 above
    // featMyBack, the candidate loses 300.
    if (oppOutsideBefore == 1 && oppBackBefore < featMyBack + 6) scoreTerm6 -= 300;
}

// Blots left in the opponent's outfield while the rearmost checker is not
// likely to escape.
void outfieldBlotPenalties() {
    if (featMyBlotsInOppOuter > 0 && myEscapeChance < 60) {
        if (featMyBlotsInMyOuter > 1 && W(25) > -2) scoreTerm6 -= 8 * featMyBlotsInMyOuter;
        if (featShots > 10) scoreTerm6 -= 5 * featMyBlotsInMyOuter;
        // With two or more blots in the opponent's outer board, each costs 60, on top of the
        // per-blot charges for my outer board.
        if (featMyBlotsInOppOuter > 1 && myBackOutsideBefore < myPrimeLowBefore &&
            (maxHitsOutsideHome > 0 || (featShots > 3 && W(25) > -2)))
            scoreTerm6 -= 60 * featMyBlotsInOppOuter;
    }
}

// The candidate took checkers off the rearmost point.
void leavingRearPointRules() {
    // The shot split at 11 sends a candidate to exactly one group, and the outfield blot penalties
    // follow in both cases.
    if (W(myBackBefore) < B(myBackBefore)) {
        if (featShots < 11) {
            fewShotsAfterLeavingRules();
        } else {
            moreShotsAfterLeavingRules();
        }
        outfieldBlotPenalties();
    }
}

// Fewer than 20 shots.
void fewerThanTwentyShotsRules() {
    leavingRearPointRules();
    // Reached for every candidate under 20 shots, whether or not it left the rear point.
    if (featMyPointsAbovePrime > 1 && featMyBack == myBackBefore && maxMyBack < 12 && featOppBack == 25)
        scoreTerm6 -= 10;
    if (featHomePointsGained + featOutfieldPointsGained < 0 && featOppAnchors > 1) scoreTerm6 -= 150;
}

// Twenty shots or more.
void twentyShotsOrMoreRules() {
    // Splits on whether the turn had a play with under 11 shots. If so, this candidate pays 50 per
    // shot and 300 per featBlotsInDirectRangeOutfield: 22 shots with one such blot costs 1400.
    if (minShots < 11) {
        if ((featMyCheckersOutsideHomeBefore > 6 || featBlotsInDirectRangeOutfield > 1 ||
             (B(7) < 2 && featOppTrappedBefore > 0)) &&
            featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1 && featOppBack < 25 && myEscapeChance < 60)
            scoreTerm6 -= 50 * featShots + 300 * featBlotsInDirectRangeOutfield;
    } else {
        if (raceLead > 0) {
            // Passes when those two blot counts add to exactly one, or when one blot is below the
            // opponent's rear and none is in his outer board. Any other case costs 100.
            if (featBlotsBelowOppBack + featBlotsInDirectRangeOutfield == 1 ||
                (featBlotsBelowOppBack == 1 && featMyBlotsInOppOuter == 0)) {
                if (B(myBackBefore) > W(myBackBefore) && myBackBefore < 11 && maxMyBack < oppBackOutsideBefore &&
                    myPrimeLength == maxPrimeLength &&
                    (featMyPointsAbovePrimeBefore == 0 || (B(13) < -2 && B(7) > 1))) {
                    scoreTerm6 += 130;
                    if (maxMyBack == 7) scoreTerm6 += 70;
                    if (featMyBack > 12 && B(oppBackOutsideBefore) < -1) scoreTerm6 -= 80;
                }
                if (featMyBack < 7) scoreTerm6 -= 10 * featMyTrappedBefore;
            } else {
                scoreTerm6 -= 100;
            }
        }
        // A hit within 2 shots of the minimum, against an opponent with under 3 checkers outside
        // before, gets 4000.
        if (featShots < minShots + 3 && featHits > 0 && oppOutsideBefore < 3) scoreTerm6 += 4000;
    }
    // Applies in both shot branches and costs 5 per shot above the minimum.
    if (featOppBlotsInOppHome < 2 && oppPrimeHigh > 4) scoreTerm6 -= 5 * (featShots - minShots);
}

// The race is close or lost: the distance to the opponent's rearmost checker
// and to his outfield checkers.
void raceCloseRules() {
    if (featOppBack < myPrimeLow && maxHits == 0) {
        // The opponent's rearmost point is tested before the point six below it
        // is read, which keeps that read on the board.
        if (featShots < 11 && W(featOppBack) == -2 && W(featOppBack - 6) > 1 && raceLead > -10 &&
            featMyCheckersOutsideHomeBefore > B(myBackBefore) && (maxMyBack < featOppBack - 5 || B(12) > 2))
            scoreTerm6 += 2000;
        // Opponent rear 20, mine 8 and one point above the prime give 120+100 = 220.
        scoreTerm6 += 10 * (featOppBack - featMyBack) + 100 * featMyPointsAbovePrime;
        if (featMyBack == myBackBefore && W(featMyBack) > 1 && oppOutsideBefore == 2) scoreTerm6 += 500;
        // Offsets most of the 100 per point above the prime, so with W(13) below -1 each such
        // point nets 10.
        if (W(13) < -1) scoreTerm6 -= 90 * featMyPointsAbovePrime;
        if (W(featMyBack) > 1) scoreTerm6 += 20;
        if (featMyPointsAbovePrime > featMyPointsAbovePrimeBefore && featMyPointsAbovePrime > 2) scoreTerm6 -= 20;
    }
    if (myEscapeChance > 50) {
        if (raceLead < 0 && myBackOutsideBefore < myPrimeLowBefore && featBlotsInDirectRange < 2 && featMyBack < 6)
            scoreTerm6 += 50;
        // The multiplier is 10+3*W(25). W(25) = 0 gives 10 per pip, -2 gives 4, and -4 gives -2,
        // which reverses the sign of the pip term.
        scoreTerm6 += (featOppBackOutfield - featMyBack) * (10 + 3 * W(25)) + featMyAnchors;
    }
}

// Well ahead in the race: giving up the points above the opponent's run.
void pointsAbovePrimeGivenUpWhenAheadRules() {
    if (featMyPointsAbovePrimeBefore > featMyPointsAbovePrime) {
        if (myEscapeChance > 20 && minShotsReleasing > 10 && minShotsHitOne > 10 &&
            (oppOutsideBefore - featOppTrapped > 2 || maxPointValueGain < 1)) {
            if (featMyPointsAbovePrime == 0) {
                // Pays only when checkers outside home before, less B(18), come to exactly 2.
                if (featMyCheckersOutsideHomeBefore - B(18) == 2) scoreTerm6 += 200;
            } else {
                if (W(12) > 1) {
                    if (B(12) == 2) {
                        // Requires die1 below die2, so a double never earns the 500.
                        if (die1 < die2 && B(13) < -1 && B(myBackOutsideBefore) > 1 &&
                            (oppBackOutsideBefore > myBackBefore + 4 ||
                             featMyBlotsInMyOuterBefore > featMyBlotsInMyOuter))
                            scoreTerm6 += 500;
                        if (featShots < minShots + 3 && featHits == 0) scoreTerm6 += 120;
                    }
                    if (myEnterChance < 75 && myHomeBlots + maxPointValueGain == 0 && featShots < 18)
                        scoreTerm6 += 500;
                }
            }
        }
        // These two rewards sit outside the safety test above and need only that points above the
        // prime were given up.
        if (featMyPointsAbovePrimeBefore > 1 && myPrimeLength > myPrimeLengthBefore && W(19) > 1) scoreTerm6 += 100;
        if (featOppLeadOutfield - myBackBefore > 6 && minShotsHitOne > 10) scoreTerm6 += 40;
    }
}

// Well ahead in the race with no opponent checkers on the bar, or at most one.
void aheadFewOnBarRules() {
    if (W(25) > -2) {
        if (myBackBefore > 11 && myEscapeChance < 26 && featShots > minShots + 10 && featMyHomePointsBefore > 3)
            scoreTerm6 -= 300;
        if (featMyCheckersOutsideHomeBefore == 1 && featMyBack > 12 && oppBackBefore == 25 &&
            featShots - minShots < 11)
            scoreTerm6 += 400;
        if (featMyPointsAbovePrimeBefore == 0 && (featMyBlotsInOppOuter > 1 || featMyPointsAbovePrime > 0))
            scoreTerm6 -= 60;
        if (featMyPointsAbovePrime == 0) {
            if (maxHitsOutsideHome == 0 && featShots < 11 && featMyPointsAbovePrimeBefore == 0)
                scoreTerm6 += 15 * (featMyBack - myBackBefore) - 5 * (featShots - minShots);
            if (maxMyBack < oppBackOutsideBefore) {
                if (B(12) < 2 && featMyBlotsInOppOuter < 2 && oppBackBefore < 24 && oppEscapeChanceBefore < 8 &&
                    myEscapeChance > 15)
                    scoreTerm6 += 300;
                if ((featMyBlotsInOppOuter < 2 || featMyCheckersOutsideHomeBefore > 2) && featMyBlotsInMyOuter < 2)
                    scoreTerm6 += 10 * (10 - featShots);
            }
        }
    }
}

// Ahead in the race by more than 10 pips with the rearmost checker not past
// point 12.
void raceAheadRules() {
    if (raceLead > 10 && myBackBefore < 13) {
        if (B(7) > 1 && featMyBack > 9 && featOppPointsInOppOuter > 0) {
            if (oppPrimeLength + myEnterChance > 96 && W(13) == -2 && B(24) < -1) scoreTerm6 = 200;
            scoreTerm6 += 20;
        }
        if (featShots == minShots && featOppTrappedBefore == 0) scoreTerm6 += 5;
        // Passes with a lead over 18, or when checkers outside home less twice the points above
        // the prime is under 2. For example, 5 outside and 2 points give 1.
        if (raceLead > 18 || featMyCheckersOutsideHomeBefore - 2 * featMyPointsAbovePrimeBefore < 2) {
            pointsAbovePrimeGivenUpWhenAheadRules();
            if (B(7) > 2 && W(7) < B(7)) scoreTerm6 += 100;
            aheadFewOnBarRules();
            // Adds one per pip the rearmost checker advanced.
            scoreTerm6 += featMyBack - myBackBefore;
            if (featMyCheckersOutsideHomeBefore == 2 && W(featMyBack) == 2 && W(featMyBack + 6) < -1)
                scoreTerm6 -= 400;
        }
    }
}

}  // namespace

// Runs exactly one shot branch and then exactly one race branch for the candidate. The shot split
// is at 20 shots and the race split at a raceLead of 5, so a lead of exactly 5 takes
// raceAheadRules. Every helper works by changing scoreTerm6, which is not declared in this file.
void belowOutfieldShotAndRaceRules() {
    if (featShots < 20) {
        fewerThanTwentyShotsRules();
    } else {
        twentyShotsOrMoreRules();
    }
    if (raceLead < 5) {
        raceCloseRules();
    } else {
        raceAheadRules();
    }
}

}  // namespace corvell::backescape
