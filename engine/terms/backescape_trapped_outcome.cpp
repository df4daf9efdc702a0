// Back-checker term, trapped-count block, end of the main arm of the release
// group: the rules by the outcome of the move. At most one of four outcomes is
// scored (one checker freed with a blot on the opponent's outer board; the
// mover's point 12 made or strengthened; two or more freed with few shots; no
// blot on the opponent's outer board), then the rules for every outcome.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// Exactly one checker freed while a mover's blot stands on 7..12 and the
// opponent had nobody on his bar.
void outcomeOneFreedWithOuterBlot(SecondBranchLocals& L) {
    // All nine tests must hold for the 2000, among them B(0) exactly 1, maxPointValueGain 0 and
    // exactly one blot in direct range.
    if (featMyBlotsInOppHomeBefore > 1 && B(0) == 1 && maxMyAnchors == featMyAnchorsBefore && minShotsTrapping > 11 &&
        minShotsReleasing > 10 && featOppBack > featMyBackPastPrime + 6 && featOppTrappedBefore != 1 &&
        maxPointValueGain == 0 && featBlotsInDirectRange == 1)
        scoreTerm6 += 2000;
    if (myEnterChance < 75 && oppPrimeHigh < 7 && featOppPointsInOppOuter == 0 && featMyBlotsInOppHome > 1)
        scoreTerm6 -= 500;
    // Opens with under 21 shots, shots within one of minShots, or under 24 shots with two or more
    // anchors before.
    if (featShots < 21 || featShots < minShots + 2 || (featMyAnchorsBefore > 1 && featShots < 24)) {
        // Everything through the origin-point rule needs featOppBack below 25.
        if (featOppBack < 25) {
            if (minShotsReleasing > 10 && oppOutsideBefore > -B(13)) {
                // Needs a blot, prime-point or distance test, and either a point-value gain or
                // this candidate freeing as many as maxTrappedReleased.
                if ((featMyBlotsInOppOuter < 2 || featMyPointsAbovePrimeBefore == 0 ||
                     featMyBackPastPrime > featOppBackOutfield) &&
                    (featPointValueGain > 0 || maxTrappedReleased == featMyTrappedBefore - featMyTrapped)) {
                    // The rules inside need maxHitsOutsideHome 0 or this candidate trapping more
                    // opponent checkers.
                    if (maxHitsOutsideHome == 0 || featOppTrapped > featOppTrappedBefore) {
                        // All three bonuses need B(13) exactly -2.
                        if (B(13) == -2) {
                            if (oppOutsideBefore - featOppTrappedBefore == 2) scoreTerm6 += 200;
                            if (B(1) > 1) scoreTerm6 += 200;
                            if (minShotsHitOne > minShotsReleasing) scoreTerm6 += 80;
                        }
                        if (oppBackOutsideBefore < 12) scoreTerm6 += 50;
                        if (W(featMyBack) < 4) scoreTerm6 += 100;
                        if (myBackOutsideBefore > 12 && B(1) == featMyTrappedBefore) scoreTerm6 += 300;
                        // A 150 loss with two or more opponent anchors, or oppBackOutsideBefore
                        // below 13 with a race lead.
                        if (featOppAnchors > 1 || (oppBackOutsideBefore < 13 && raceLead > 0)) scoreTerm6 -= 150;
                    }
                    // Outside the hit test: 50 when B(myBackBefore) is 0 and featShots equals
                    // minShotsReleasing.
                    if (B(myBackBefore) == 0 && featShots == minShotsReleasing) scoreTerm6 += 50;
                    if (featBlotsBelowOppBack == 0 && featMyAnchorsBefore + featMyAnchors > 1 && B(0) == 1 &&
                        myEnterChance > 56 && featMyTrappedBefore < 5)
                        scoreTerm6 += 100;
                }
                // Still inside the releasing-shots gate but independent of the blot and gain tests
                // above.
                if (myEnterChance > 89 && raceLead > 20 && B(13) == -2) scoreTerm6 += 800;
            }
            // The point from which one checker reaches the rearmost checker
            // past the run with both dice; read only when it is on the board.
            if (featShots < 11 && myBackOutsideBefore > 12 && featMyAnchors > 0) {
                // Example: featMyBackPastPrime 14 with dice 3 and 5 gives point 6. The value goes
                // into the caller's SecondBranchLocals; in this file only this line writes it.
                L.originPoint = featMyBackPastPrime - die1 - die2;
                // The positive check keeps B from being read at 0 or below; die1 must also exceed
                // 1.
                if (L.originPoint > 0 && B(L.originPoint) > 0 && die1 > 1) {
                    // 6 per point: featMyBackPastPrime 14 gives 84, plus 400 when
                    // oppBackOutsideBefore is above 12.
                    scoreTerm6 += 6 * featMyBackPastPrime;
                    if (oppBackOutsideBefore > 12) scoreTerm6 += 400;
                }
            }
        }
        // Under the opening shot gate only, not the featOppBack test.
        if (featOppTrappedBefore == 1 && W(25) == -1 && featOppBlotsInOppOuterBefore > 0 && featAttackersOnOppBlots > 1)
            scoreTerm6 += 100;
        if (myBackOutsideBefore > 12 && oppBackOutsideBefore < 7) scoreTerm6 += 10 * featMyBlotsInMyOuter;
    }
}

// The candidate makes or adds to the mover's point 12.
void outcomeTwoPointTwelve() {
    // Gate: featOppBackOutfield past 12 or myPrimeLow above featOppBack - 6, and outfield plus
    // home points gained not negative.
    if ((featOppBackOutfield > 12 || myPrimeLow > featOppBack - 6) &&
        featOutfieldPointsGained + featHomePointsGained > -1) {
        if (maxMyBack < oppPrimeHigh) {
            // The 1400 needs W(12) at least 2 above B(12), an anchor held and B(7) below 2.
            if (W(12) - B(12) > 1 && featMyAnchors > 0 && B(7) < 2) scoreTerm6 += 1400;
            if (featMyTrappedBefore > 2 && maxTrappedReleased == 1) scoreTerm6 += 50;
            // Six tests; inside, 200 always, 300 more with myEscapeChance below 15, and 1500 more
            // with a race lead above 10 and myPrimeHigh at least maxRaisedPrimeHigh: up to 2000.
            if (featMyTrappedBefore == 2 && B(oppPrimeLow - 1) < 2 && oppBackOutsideBefore > 12 && B(1) == 2 &&
                myEscapeChance < 36 && featOppTrapped > 1) {
                if (raceLead > 10 && myPrimeHigh >= maxRaisedPrimeHigh) scoreTerm6 += 1500;
                scoreTerm6 += 200;
                if (myEscapeChance < 15) scoreTerm6 += 300;
            }
        }
        if ((B(12) < 3 || featMyTrappedBefore > 2) && (diceToPlay < 4 || myPrimeLowBefore > 17)) scoreTerm6 += 100;
        // Both 100 bonuses stack when B(12) is below 3 and diceToPlay below 4.
        if (B(12) < 3 && myBackOutsideBefore == 12 && diceToPlay < 4) {
            scoreTerm6 += 100;
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore == 2 && W(13) < -2) scoreTerm6 += 300;
        }
        if (oppBackOutsideBefore < 12 && featMyHomePointsBefore + myPrimeLengthBefore == 2) scoreTerm6 -= 100;
        if ((W(12) > 5 && B(13) < -1) || W(24) > 2) scoreTerm6 -= 200;
    }
    // Applies whether or not the gate above held.
    if (B(12) < 0) scoreTerm6 += 100;
}

// Two or more checkers freed with at most 10 shots.
void outcomeThreeSeveralFreed() {
    // Most rules need no candidate's rearmost checker reaching the run's high end.
    if (maxMyBack < oppPrimeHigh) {
        if (featMyBackPastPrime < 11) {
            if (oppBackOutsideBefore > featMyBackPastPrime && myBackOutsideBefore > 12) {
                if (diceToPlay < 3 && featOppTrapped > 1 && B(1) > 1 && W(7) > 1) scoreTerm6 += 500;
                // 100 per point held above the run.
                scoreTerm6 += 100 * featMyPointsAbovePrime;
            }
            if (oppPrimeLength == 5) scoreTerm6 += 300;
            if (B(7) < 2 && featMyAnchors > 0) {
                if (featMyAnchors >= featMyAnchorsBefore) scoreTerm6 += 500;
                // Read one die1 beyond the rearmost checker past the run.
                if (W(featMyBackPastPrime + die1) < -1) scoreTerm6 += 400;
            }
            if (raceLead > 10 && myBackOutsideBefore < oppBackOutsideBefore && featMyAnchorsBefore == 1 &&
                maxMyBack == myBackBefore && featMyPointsAbovePrimeBefore < 2)
                scoreTerm6 += 300;
        }
        if (oppBackOutsideBefore > 12 && featMyBackPastPrime > 12) scoreTerm6 += 100;
    }
    // Adds raceLead as it stands, so a race deficit lowers the score.
    if (featMyPointsAbovePrimeBefore == 0 && oppBackOutsideBefore > oppPrimeHigh) scoreTerm6 += raceLead;
    if (featMyTrappedBefore > 3 && oppBackBefore < 25 && (B(12) < 2 || oppBackOutsideBefore == oppPrimeHigh) &&
        (raceLead > -10 || featOppBack > myPrimeHigh)) {
        if (featMyAnchors > 0) scoreTerm6 += 100;
        if (myPrimeLength >= myPrimeLengthBefore && oppPrimeLength > 2) scoreTerm6 += 400;
    }
    // With die1 equal to die2, 400 per opponent checker newly trapped; fewer trapped gives a loss.
    if (myPrimeLength == maxPrimeLength && die1 == die2 && featMyAnchorsBefore > 0)
        scoreTerm6 += 400 * (featOppTrapped - featOppTrappedBefore);
}

// No mover's blot on 7..12.
void outcomeFourNoOuterBlot() {
    // Needs both myBackOutsideBefore and featMyBackPastPrime behind oppBackOutsideBefore.
    if (myBackOutsideBefore < oppBackOutsideBefore && featMyBackPastPrime < oppBackOutsideBefore) {
        if (oppBackOutsideBefore > 12) {
            // Either a race lead or B exactly 1 at featMyBackPastPrime.
            if (raceLead > 0 || B(featMyBackPastPrime) == 1) {
                if (featMyTrappedBefore == 2 && raceLead > 12 && featBlotsInDirectRange == 0 &&
                    oppBackBefore < featMyBackPastPrime + 2)
                    scoreTerm6 += 700;
                if (B(myBackOutsideBefore) == 1 && W(featMyBackPastPrime) > 1) {
                    // 150 plus 100 per opponent checker newly trapped and 100 per anchor gained,
                    // losses counting negative: one more trapped with one anchor given up gives
                    // 150.
                    scoreTerm6 += 150 + 100 * (featOppTrapped - featOppTrappedBefore) +
                                  100 * (featMyAnchors - featMyAnchorsBefore);
                    if (W(1) > 1 && featMyAnchorsBefore > 1) scoreTerm6 += 300;
                    if (oppPrimeHigh < featMyBack + 6 && maxMyBack < oppPrimeLow && featOppTrappedBefore > 1 &&
                        myEnterChance > 75 && W(oppBackOutsideBefore) == -2)
                        scoreTerm6 += 200;
                    if (B(featMyBackPastPrime) > 1) scoreTerm6 += 200;
                }
            } else {
                // No race lead and B(featMyBackPastPrime) not 1.
                if (W(myBackOutsideBefore) <= B(myBackOutsideBefore)) {
                    if (featOppTrappedBefore > 0 || B(12) < 4) {
                        if (featOutfieldPointsGained > 0) scoreTerm6 += 200;
                        if (featOppTrappedBefore > 2) scoreTerm6 += 100;
                    }
                    if (featBlotsInDirectRangeOutfield > 0) scoreTerm6 += 200;
                }
            }
            // 30 per maxHitsOutsideHome, e.g. 2 give 60.
            if (W(myBackOutsideBefore) <= B(myBackOutsideBefore)) scoreTerm6 += 30 * maxHitsOutsideHome;
            // 250 when blots fell both in the mover's outer board and in the opponent's home, with
            // more than 10 shots before.
            if (featMyBlotsInMyOuterBefore > featMyBlotsInMyOuter &&
                featMyBlotsInOppHomeBefore > featMyBlotsInOppHome && featShotsBefore > 10)
                scoreTerm6 += 250;
        }
        if (featMyTrappedBefore > 3 && die2 > die1 && oppPrimeLength > 2) scoreTerm6 += 400;
    }
    // 100 per outer-board blot when fewer than two other checkers were outside and W(myPrimeLow -
    // 1) is 0.
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2 && oppBackOutsideBefore == oppPrimeHigh &&
        W(myPrimeLow - 1) == 0)
        scoreTerm6 += 100 * featMyBlotsInMyOuter;
}

// Every outcome: the rearmost checker past the opponent's outfield checkers
// while all stay behind his run.
void allOutcomesPastOutfield() {
    if (myEscapeChance < 30) {
        if (myBackOutsideBefore > 16) {
            // Seven tests gate the 1000; with them the 1000 and 4000 extras can stack for up to
            // 6000.
            if (B(myBackBefore) > 1 && W(myBackBefore) < B(myBackBefore) && W(myBackOutsideBefore) > 1 &&
                featMyTrappedBefore - B(myBackBefore) < 3 && maxHitsOutsideHome == 0 &&
                (myBackBefore < oppPrimeLow - 1 || myBackBefore == 1)) {
                scoreTerm6 += 1000;
                if (oppPrimeHigh > myBackBefore + 2 && maxTrappedReleased == 1) scoreTerm6 += 1000;
                if (myEscapeChance < 20 && featMyHomePoints > 2 && oppPrimeHigh > myBackBefore + 5) scoreTerm6 += 4000;
            }
            if (myEscapeChance < 15 && myBackOutsideBefore == myPrimeLowBefore) scoreTerm6 += 300;
        } else {
            if (featMyAnchors > 0 && featOppTrappedBefore > 1 && oppBackBefore < 25 && maxPointValueGain < 1)
                scoreTerm6 += 700;
        }
    }
    // 300 plus 3 per point: featMyBackPastPrime 20 gives 360.
    if (myBackOutsideBefore > 18) scoreTerm6 += 300 + 3 * featMyBackPastPrime;
    if (featMyTrappedBefore > 3 && myBackOutsideBefore > 11 && featMyAnchors > 0 &&
        featOppBackOutfield < oppPrimeHigh + 2)
        scoreTerm6 += 300;
}

// Every outcome: the other checkers far out, or few of them.
void allOutcomesFewOutside() {
    // Needs the rearmost checker just below the run, oppPrimeHigh above 5 and an anchor held; the
    // flat 100 inside applies whenever these hold.
    if (featShots < 23 && featMyBack == oppPrimeLow - 1 && oppPrimeHigh > 5 && featMyAnchors > 0) {
        if (myPrimeLow < 20 && maxRaisedPrimeHigh == 0 && featMyAnchors >= featMyAnchorsBefore) {
            if (myBackBefore == 1 || oppPrimeHigh > myBackBefore + 5 || featOppTrapped > featOppTrappedBefore) {
                // The 500 needs maxHitsOutsideHome equal to the opponent checkers newly trapped;
                // 3000 more when the run is longer than 3 and tops out more than 5 above
                // myBackBefore.
                if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore) {
                    scoreTerm6 += 500;
                    if (oppPrimeLength > 3 && oppPrimeHigh > myBackBefore + 5) scoreTerm6 += 3000;
                }
                // A 2100 loss with myEnterChance above 75 and featOppBack below 14.
                if (myEnterChance > 75 && featOppBack < 14) scoreTerm6 -= 2100;
            }
            if (B(myBackBefore) > 2 && maxMyBack < oppPrimeLow) scoreTerm6 += 300;
        }
        scoreTerm6 += 100;
    }
    if (featOppBlotsInOppHome < featOppBlotsInOppHomeBefore && W(myBackBefore) < B(myBackBefore)) scoreTerm6 += 400;
    // 5 per point beyond 7: featMyBackPastPrime 15 gives 40, 5 gives -10.
    if (W(13) < -2) scoreTerm6 += 5 * (featMyBackPastPrime - 7);
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4) {
        if (oppPrimeHigh > maxMyBack + 5 && oppPrimeLength > 3) scoreTerm6 += 1000;
        if (raceLead > 0 || featMyAnchorsBefore > 1) {
            if (featMyTrappedBefore == 2 && featMyBackPastPrime > oppBackBefore && oppBlockersAheadBefore < 3)
                scoreTerm6 += 1000 - 80 * featShots;
            // Every outside checker before was a trapped one.
            if (featMyCheckersOutsideHomeBefore == featMyTrappedBefore) scoreTerm6 += 200;
            if (minShotsReleasing > 10 && maxTrappedReleased == 1 && featOppTrappedBefore > 0 &&
                (featShots < 23 || myEnterChance > 56)) {
                if (W(1) < B(1)) scoreTerm6 += 50;
                if (featMyAnchorsBefore > 0 && myBackOutsideBefore > 11) {
                    scoreTerm6 += 200;
                    if (myBackOutsideBefore == 18) scoreTerm6 += 300;
                }
                // 50 per blot in the mover's home.
                scoreTerm6 += 50 * myHomeBlots;
            }
        }
    }
}

}  // namespace

// Tests the four outcomes in order and scores only the first that matches, so a candidate fitting
// several gets only the earliest; both every-outcome groups then check their own gates. Only the
// first outcome receives L.
void releaseByOutcome(SecondBranchLocals& L) {
    // Exactly one checker freed, a blot on the opponent's outer board, and B(25) at 0.
    if (featMyBlotsInOppOuter > 0 && B(25) == 0 && featMyTrappedBefore - featMyTrapped == 1) {
        outcomeOneFreedWithOuterBlot(L);
    } else if (W(12) > 1 && W(12) > B(12)) {
        // W(12) above 1 and above B(12).
        outcomeTwoPointTwelve();
    } else if (featMyTrappedBefore - featMyTrapped > 1 && featShots < 11) {
        // Two or more freed with under 11 shots.
        outcomeThreeSeveralFreed();
    } else if (featMyBlotsInOppOuter == 0) {
        // Reached only when no earlier outcome matched and no blot stands on the opponent's outer
        // board.
        outcomeFourNoOuterBlot();
    }
    // Every outcome.
    if (featOppBackOutfield < 12 && featOppBack > myPrimeHigh && featMyBackPastPrime > featOppBackOutfield &&
        maxMyBack < oppPrimeLow)
        allOutcomesPastOutfield();
    // Either myBackOutsideBefore past 12 or fewer than two other checkers outside.
    if (myBackOutsideBefore > 12 || featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) allOutcomesFewOutside();
}

}  // namespace corvell::backescape
