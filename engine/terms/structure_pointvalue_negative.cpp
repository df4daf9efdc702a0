// The structure term's negative point value family: a candidate whose point value is
// below 0 while some other candidate of the turn does better. Most rules rewrite
// featPointValueGain: to 0 (the loss is forgiven), to the turn's best, to small fixed
// values or to values computed from other features; the later rules of the term
// score the candidate with the value left.
//
// Rules keep their order, one statement each; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include "engine/engine.h"
#include "engine/terms/structure.h"

namespace corvell::structure {

namespace {

// ---------------------------------------------------------------------------
// Home points gained
// ---------------------------------------------------------------------------

// A hit in the home board with home points gained.
void scoreNegativeHomeHit() {
    // Only a candidate that ties the turn's best home gain enters this first block; the rules
    // after it run for every candidate sent here. Inside, the rules run in order and the last
    // assignment that fires sets featPointValueGain, so a later rule can undo an earlier one.
    if (featHomePointsGained == maxHomePointsGained) {
        if (featHomePointsGained > 1) {
            if (featMyHomePointsBefore > 1 && myPrimeLengthBefore < 5) {
                // The loss is forgiven here, but the next rule of this nested block can restore
                // the turn's best when myBackBefore exceeds 11 and oppBackBefore is 24.
                featPointValueGain = 0;
                // The difference is before minus after, so it is below 2 when the run shrank by at
                // most one point or did not shrink. For example, a run of 4 before and 3 after
                // gives 1, which adds 300.
                if (myPrimeLengthBefore - myPrimeLength < 2) scoreTerm5 += 300;
                if (maxRaisedPrimeHigh + featMyTrappedBefore == 1) scoreTerm5 += 400;
                if (myBackBefore > 11 && oppBackBefore == 24) {
                    featPointValueGain = maxPointValueGain;
                    scoreTerm5 += 400;
                }
            }
            // This runs after the nested block, so it replaces any 0 or best value set there. The
            // best is halved through ext and ROUND: a best of 6 gives 3, and odd bests depend on
            // ROUND.
            if (Bpos(24) < 0 && myBackBefore == 12) featPointValueGain = ROUND(static_cast<ext>(maxPointValueGain) / 2);
        }
        // This applies whatever the home gain, as long as it ties the best, and it overrides the
        // halving just above when Bpos(24) exceeds 1.
        if (Bpos(24) > 1) featPointValueGain = 0;
        // Before minus after, the count of checkers outside home fell by at most one or rose.
        // Together with no home blots, this gates the three zero rules inside.
        if (myHomeBlots == 0 && featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome < 2) {
            if (featMyHomePoints > 3 && maxPrimeLength < 5 && Wpos(24) < 1) {
                if (Bpos(myPrimeHighBefore + 1) == -1) {
                    featPointValueGain = 0;
                    if (maxHomePointsGained == 1) scoreTerm5 += 200;
                }
                if (Wpos(oppBackBefore) < 0) featPointValueGain = 0;
            }
            // This zeroes the value whatever the nested rules above it decided.
            if (oppBackBefore < 22) featPointValueGain = 0;
        }
        // The bonuses inside stack, so a candidate that passes every test gains 400, 1300 and 100,
        // which is 1800 in all.
        if (Wpos(25) < -1) {
            if (maxRaisedPrimeLength < 5 && myPrimeLength == maxPrimeLengthHomeHit &&
                (maxRaisedPrimeLength == 0 || Bpos(25) > -2)) {
                if (myHomeBlots == 0 && myPrimeHigh >= myPrimeHighBefore) {
                    if (featMyHomePoints > 3 || maxRaisedPrimeHigh == 0) scoreTerm5 += 400;
                    if (featMyTrappedBefore == 0) scoreTerm5 += 1300;
                }
                // This restores the best even if an earlier rule of this function forgave the
                // loss.
                if (myPrimeLengthBefore < 4) featPointValueGain = maxPointValueGain;
            }
            if (die1 == die2) scoreTerm5 += 100;
        }
        // This is the last point-value rule of the tie block. When no candidate of the turn
        // reaches a run of 3, the best is restored over every earlier choice.
        if (maxPrimeLength < 3) featPointValueGain = maxPointValueGain;
    }
    // This is outside the tie block, so every candidate here gets +20 when point 24 holds the same
    // count in B and W.
    if (Wpos(24) == Bpos(24)) scoreTerm5 += 20;
    // These rules run later, so they can reset to 0 a value that the tie block restored to the
    // best.
    if (featOppTrappedBefore < 2) {
        if (oppBackBefore == myPrimeHighBefore + 1 && maxRaisedPrimeHigh == 0 && featOutfieldPointsGained > -2 &&
            featMyHomePoints > 2)
            featPointValueGain = 0;
        if (featMyHomePoints > 4 && featAttackersOnOppBlots > 0) featPointValueGain = 0;
    }
    // Three tests must hold together: the run's top did not drop, more opponent checkers are
    // trapped than before, and Wpos(24) exceeds Bpos(24) by less than 3.
    if (myPrimeHigh >= myPrimeHighBefore && featOppTrapped > featOppTrappedBefore && Wpos(24) - Bpos(24) < 3)
        featPointValueGain = 0;
}

// No run raised this turn.
void scoreNegativeNoRaisedRun() {
    // This function is called only when maxRaisedPrimeLength is 0. The first two rules below can
    // both fire, and the second then overwrites the capped 8 with the best.
    if (featHomePointsGained > 1) {
        if (myHomeBlots == 0 && (Wpos(24) == Bpos(24) || Bpos(myPrimeLowBefore) > 3 || myBackBefore > 12)) {
            // This is a fixed 8 capped by the turn's best. With maxPointValueGain 5 the value
            // becomes 5; with 12 it stays 8. The next rule can still zero it.
            featPointValueGain = 8;
            if (maxPointValueGain < 8) featPointValueGain = maxPointValueGain;
            if (myPrimeLengthBefore > 3 && featMyBlotsInOppHomeBefore == 0) featPointValueGain = 0;
            if (featOutfieldPointsGained > -2) scoreTerm5 += 50;
            // The bonus scales with hits, so two hits add 800.
            if (oppBackBefore < 24 && homeHitKeepsPrimeFlag == 0) scoreTerm5 += 400 * featHits;
        }
        if (myHomeBlots == 0 && featMyHomePoints > 4 && myPrimeLowBefore > oppBackBefore - 6 && myBackBefore < 12) {
            featPointValueGain = maxPointValueGain;
            scoreTerm5 += 200;
            // The net change is +200 - 500 = -300 when the run was already longer than 4 before
            // the move.
            if (myPrimeLengthBefore > 4) scoreTerm5 -= 500;
        }
        // Two or more home blots covered this turn zero the value, overriding both rules above.
        if (myHomeBlotsBefore - myHomeBlots > 1) {
            featPointValueGain = 0;
            if (Bpos(12) < 3) scoreTerm5 += 200;
        }
    }
    // oppBackBefore - 5 bounds the new run low; with the opponent's back at 22, the low must be 16
    // or less. The value is set to 0 whether or not the inner bonuses apply.
    if (oppBackBefore < 25 && myPrimeLow < oppBackBefore - 5 && myPrimeLengthBefore < 5 &&
        myPrimeLengthBefore - myPrimeLength < 2) {
        // The shot count gates only the bonuses, not the reset at the end of this block.
        if (featShots < 11) {
            if (maxPrimeLengthAheadOfOpp > myPrimeLengthBefore || featHomePointsGained == maxHomePointsGained) {
                scoreTerm5 += 100;
                if (Bpos(24) < -1 && myPrimeLow < 19 && featMyHomePointsBefore > 2) scoreTerm5 += 500;
            }
            if (myPrimeLowBefore < 17) scoreTerm5 += 100;
        }
        featPointValueGain = 0;
    }
    // This zero rule runs after the restores above, so it replaces them when the run did not
    // shorten and fewer than 3 opponent checkers were outside.
    if (myPrimeLength >= myPrimeLengthBefore && oppOutsideBefore < 3) featPointValueGain = 0;
    if (featShots < 11) {
        if (myBackBefore < 12 && featMyBack > 11) {
            if (minShotsLongestPrime > 10) featPointValueGain = 0;
            if (maxPointValueGain < 2) {
                featPointValueGain = 0;
                // This bonus needs Bpos(25) to equal maxHits exactly.
                if (Bpos(25) - maxHits == 0) scoreTerm5 += 200;
            }
        }
        if (myPrimeLow <= myPrimeLowBefore && maxPointValueGain < 2) featPointValueGain = 0;
        if (minShotsLongestPrime > 20 && myEscapeChance < 20) featPointValueGain = 0;
        // This rule comes after the zero rules of its block, so it can restore the best over them.
        // The bonus scales with home blots before the move: 2 blots give 400.
        if (myPrimeLengthBefore - myPrimeLength < 2 && featMyHomePoints == 5 && oppBackBefore == 25) {
            featPointValueGain = maxPointValueGain;
            scoreTerm5 += 200 * myHomeBlotsBefore;
        }
    }
}

// The best home gain with three or more home points.
void scoreNegativeBestHomeGain() {
    // This function is called only for a candidate that ties the best home gain and holds more
    // than 2 home points.
    if (myBackBefore < oppBackOutsideBefore && featMyBack > featOppBackOutfield) featPointValueGain = 0;
    if (myPrimeLengthBefore < 5 && myPrimeLength > 4 && myBackBefore < 13) {
        if (featMyHomePointsBefore < 4) {
            featPointValueGain = maxPointValueGain;
            if (maxHomePointsGained == 1) scoreTerm5 += 200;
            // This can cancel the restore just above when the new run low sits above featOppBack -
            // 6 and W has exactly one checker on the old low.
            if (myPrimeLow > featOppBack - 6 && Wpos(myPrimeLowBefore) == 1) featPointValueGain = 0;
        }
        if (featShots < 11 && featOppTrapped > 1) featPointValueGain = 0;
    }
    // Besides the hit test, the best candidate's outside hits must equal the rise in trapped
    // opponent checkers, and there must be fewer than 11 shots.
    if ((featOppBlotsInMyHomeBefore > featOppBlotsInMyHome || Wpos(25) < -1) &&
        maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && featShots < 11) {
        if (myPrimeLowBefore > oppBackBefore - 6 && oppBackOutsideBefore > 6) {
            // This fixed 2 is replaced by the best in the rule below when more than one home point
            // was gained, a home blot existed before, and Wpos(24) is below 1.
            featPointValueGain = 2;
            if (maxRaisedPrimeHigh == 0) scoreTerm5 += 200;
            if (featHomePointsGained > 1 && myHomeBlotsBefore > 0 && Wpos(24) < 1) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 100;
            }
        }
        if (Wpos(25) < -1 && maxRaisedPrimeHigh == 0 && featHomePointsGained > 1) {
            featPointValueGain = maxPointValueGain;
            scoreTerm5 += 350;
        }
        // This overrides the rules above in this block. For example, 1 opponent blot in my home
        // before and 2 of my home blots before give 2 × 3 = 6.
        if (Bpos(24) > 1) featPointValueGain = 2 * (featOppBlotsInMyHomeBefore + myHomeBlotsBefore);
        // This is the last rule of the function, so it zeroes even the value set just above.
        if (oppPrimeLength == 5 && featMyTrappedBefore == 1 && oppPrimeHigh < featMyBack + 6) featPointValueGain = 0;
    }
}

// The run's top is the highest raised of the turn.
void scoreNegativeHighestRaisedRun() {
    // This runs before the run-length block, so any zero it sets can be restored by the rules
    // below.
    if (Bpos(myPrimeHighBefore + 1) == 1 && myHomeBlots == 0 && featMyHomePointsBefore < 4) featPointValueGain = 0;
    if (myPrimeLength == maxPrimeLength) {
        if (featShots < 11 && myPrimeLength > myPrimeLengthBefore) {
            if (featMyBack == maxMyBack && maxTrappedReleased == 0) {
                featPointValueGain = maxPointValueGain;
                if (myBackBefore > 11) scoreTerm5 += 300;
            }
            if (Bpos(myPrimeHighBefore + 1) == 1) featPointValueGain = maxPointValueGain;
        }
        // Either a top above 22 or a low below 19 opens these restores. Each of them sets the
        // best, so later ones only repeat it.
        if (myPrimeHigh > 22 || myPrimeLow < 19) {
            if (minShotsLongestPrime > 10) {
                if (myPrimeHigh - myPrimeHighBefore > 1 && myHomeBlotsBefore > myHomeBlots)
                    featPointValueGain = maxPointValueGain;
                if (myPrimeHigh - myPrimeHighBefore > 2) featPointValueGain = maxPointValueGain;
            }
            if (minShots > 10 && myPrimeLengthBefore < 5) featPointValueGain = maxPointValueGain;
        }
        // This reads featPointValueGain as the rules above left it, so a value of 8 or more set
        // there is kept.
        if (myHomeBlots < 2 && featPointValueGain < 8 && myPrimeLow <= myPrimeLowBefore) {
            if (featShots < 11) featPointValueGain = 8;
            if (minShotsBestHomeGain > 10 && featOppTrappedBefore < 2) {
                featPointValueGain = 8;
                // The bonus grows with the rise of the run's top: a top of 22 from 20 adds 100,
                // and an unchanged top adds nothing.
                scoreTerm5 += 50 * (myPrimeHigh - myPrimeHighBefore);
                if (featOutfieldPointsGained < 0 && Bpos(12) > 2) featPointValueGain = 0;
            }
        }
    }
    // This is the final rule: with an old top below 19, every candidate sent here ends at 8,
    // whatever the rules above set.
    if (myPrimeHighBefore < 19) featPointValueGain = 8;
}

// The run's top not lowered.
void scoreNegativeRunTopKept() {
    // This is checked first, so the helper calls and race rules below may overwrite it.
    if (featOppAnchors + featMyHomePoints == 6 && Bpos(24) > 1 && featBlotsBelowOppBack == 0) featPointValueGain = 0;
    // Order matters here. NoRaisedRun, BestHomeGain, the race rules and HighestRaisedRun run in
    // turn, and each may overwrite the value left by the one before.
    if (maxRaisedPrimeLength == 0) scoreNegativeNoRaisedRun();
    if (featHomePointsGained == maxHomePointsGained && featMyHomePoints > 2) scoreNegativeBestHomeGain();
    if (maxPointValueGain < 34 && raceLead > 0 && featShots < 11) {
        if ((myPrimeLength == maxRaisedPrimeLength || (maxPointValueGain < 5 && myPrimeLength >= myPrimeLengthBefore)) &&
            myHomeBlots < 2 && (raceLead > 10 || featMyBack > oppPrimeHigh)) {
            // The reset is skipped only when the run did not grow, B holds 2 or more on point 18
            // and W holds at most 1 there. The Wpos(17) bonus applies either way.
            if (!(myPrimeLength <= myPrimeLengthBefore && Bpos(18) >= 2 && Wpos(18) <= 1)) {
                // The home gain itself becomes the value, so gaining 2 home points gives 2. Each
                // home blot covered adds 80 to the score.
                featPointValueGain = featHomePointsGained;
                scoreTerm5 += 80 * (myHomeBlotsBefore - myHomeBlots);
                if (myPrimeHigh > myPrimeHighBefore) scoreTerm5 += 80;
            }
            if (Wpos(17) > 1) scoreTerm5 += 150;
        }
        if (featMyBack == myPrimeLow) featPointValueGain = maxPointValueGain;
        // This sets the best minus 2, so a best of 10 gives 8.
        if (featMyHomePointsBefore == 1 && myBackBefore > 11 && featOutfieldPointsGained > -2 &&
            myPrimeHigh > myPrimeHighBefore)
            featPointValueGain = maxPointValueGain - 2;
    }
    if (myPrimeHigh == maxRaisedPrimeHigh) scoreNegativeHighestRaisedRun();
    // This applies to every candidate that reaches this function: an opponent escape chance of 30
    // adds 20, and one of 70 subtracts 20.
    scoreTerm5 += 50 - oppEscapeChance;
}

// This runs when the candidate gains home points and the opponent's rearmost checker is above the
// start run's top. The blot-covering rules come first, then the home-hit and kept-top helpers,
// then a hit rule that can zero the result of all of them.
void scoreNegativeHomePointsGained() {
    if (myHomeBlots == 0 && myHomeBlotsBefore > 0) {
        // Every home blot covered.
        if (myPrimeLowBefore > oppBackBefore - 6 && featMyHomePoints > 3) {
            if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) featPointValueGain = 0;
            if (myPrimeLow <= myPrimeLowBefore && myBackBefore > oppBackOutsideBefore) {
                featPointValueGain = 0;
                scoreTerm5 += 50;
            }
            if (featOppTrappedBefore == 0) featPointValueGain = maxPointValueGain;
        }
        if (featHomePointsGained > 1 && featShots == 0 && myPrimeLength >= myPrimeLengthBefore && minShotsHitOne > 10)
            featPointValueGain = maxPointValueGain - maxRaisedPrimeHigh;
    }
    // Both helpers may run for the same candidate, home hit first, so the kept-top helper can
    // overwrite the home-hit result.
    if (myPrimeLow < 20 || Wpos(19) < -1) {
        if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) scoreNegativeHomeHit();
        if (myPrimeHigh >= myPrimeHighBefore) scoreNegativeRunTopKept();
    }
    if (featHits > 0 && maxPointValueGain < 10 && maxPrimeLength < 5 && featMyHomePoints > 2 &&
        maxMyBack < oppBackOutsideBefore && oppBackOutsideBefore > 6) {
        if (minShotsLongestPrime > 10) {
            if (myPrimeLow < 20 && (myPrimeLengthBefore < 4 || Bpos(12) < 2 || featMyTrappedBefore == 0)) {
                featPointValueGain = 0;
                // This adds 200 with no home blots, 0 with one, and -200 with two.
                scoreTerm5 += 200 - 200 * myHomeBlots;
            }
            // This is independent of the rule above and zeroes the value whenever B has fewer than
            // 2 on point 19.
            if (Bpos(19) < 2) featPointValueGain = 0;
        } else if (myHomeBlots + maxHitsOutsideHome == 0 &&
                   featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome == 2 && maxRaisedPrimeHigh == 0 &&
                   featOppTrappedBefore > 1) {
            // This is reached only when minShotsLongestPrime is 10 or less.
            featPointValueGain = 0;
        }
    }
}

// ---------------------------------------------------------------------------
// No home point gained
// ---------------------------------------------------------------------------

void scoreNegativeNoHomePointGained() {
    // This is called only when featHomePointsGained is 0 or negative. Most rules here only lower
    // scoreTerm5; only the rules for an old run low below 18 change the value.
    if (myPrimeHighBefore > myPrimeHigh + 1 &&
        (featShots > 10 || (myPrimeHighBefore > 21 && featOppBlotsInMyHomeBefore == featOppBlotsInMyHome)))
        scoreTerm5 -= 500;
    // Losing a home point while the run's top is at 24 costs 2000.
    if (featHomePointsGained < 0 && myPrimeHigh == 24) scoreTerm5 -= 2000;
    if (myPrimeLowBefore < 20 && myPrimeLow > 19 && Wpos(25) > -2 && featMyCheckersOutsideHomeBefore > 2) {
        if (myPrimeLength <= myPrimeLengthBefore && myPrimeLengthBefore > 1 && featMyTrappedBefore + myHomeBlotsBefore > 0)
            scoreTerm5 -= 400 + 100 * featOppTrapped;
        if (featOppBack < myPrimeLow && minShots < 11) scoreTerm5 -= 400;
    }
    if (myPrimeLengthBefore > 4) {
        if (featMyBack < oppPrimeLow && (featOppBack < 25 || Wpos(myPrimeHighBefore + 1) < 0)) scoreTerm5 -= 800;
        if (myPrimeLength < 5 && maxMyBack < oppBackOutsideBefore) {
            if (minShots < 11) scoreTerm5 -= 100;
            if (featMyHomePoints < 4) scoreTerm5 -= 100 * myHomeBlots;
        }
    }
    if (featShots > 10) {
        if (featHits == 0) {
            // With no hit and more than 10 shots, the penalties stack: -100, a further -50 for a
            // shorter run, and a further -900 when minShotsHitOne exceeds minShotsHitTwo, up to
            // -1050.
            scoreTerm5 -= 100;
            if (myPrimeLength < myPrimeLengthBefore) scoreTerm5 -= 50;
            if (minShotsHitOne > minShotsHitTwo) scoreTerm5 -= 900;
        }
        if (Wpos(18) < -1) scoreTerm5 -= 200;
        if (oppEscapeChanceBefore < 12 && oppEscapeChance > 20) scoreTerm5 -= 100;
    }
    if (myPrimeLowBefore < 18) {
        if (featOutfieldPointsGained > -1 && maxPrimeLength < 5 && myPrimeHigh > 18 &&
            Bpos(myPrimeHighBefore + 1) == -1 && Wpos(myPrimeHighBefore + 1) > -1)
            featPointValueGain = -2;
        if (featShots < 11 && myPrimeLow < 20) {
            if (Wpos(25) < -1 && Wpos(oppBackBefore) > 1 && featHomePointsGained > -1) featPointValueGain = -2;
            if (myPrimeHigh >= myPrimeHighBefore) {
                if (featMyTrappedBefore + maxPointValueGain == 0 && raceLead > 15 && featHomePointsGained > -1 &&
                    myPrimeLength == maxPrimeLength) {
                    featPointValueGain = 0;
                    // This subtracts 100 times the outfield gain, so losing one outfield point
                    // adds 100 and gaining one subtracts 100.
                    scoreTerm5 -= 100 * featOutfieldPointsGained;
                }
                if (raceLead > 6 && myBackBefore > oppBackOutsideBefore &&
                    (featHomePointsGained == maxHomePointsGained || minShotsBestHomeGain > 10))
                    featPointValueGain = 0;
            }
        }
        if (myPrimeLow > myPrimeLowBefore + 1 && myBackBefore < myPrimeLowBefore) {
            scoreTerm5 -= 100;
            if (featMyHomePoints < 4 && myBackBefore < 13) scoreTerm5 -= 300;
        }
    }
    if (featOutfieldPointsGained < 0 && Bpos(12) > 0) {
        if (myPrimeLowBefore > 18) {
            // For example, an escape chance of 20 and 2 opponent anchors subtract 100 + 100 = 200.
            scoreTerm5 -= 5 * oppEscapeChance + 50 * featOppAnchors;
            if (featMyTrappedBefore == 1) scoreTerm5 -= 20;
            if (oppEscapeChanceBefore < 12 && Wpos(25) > -2) scoreTerm5 -= 200;
        }
        if (Wpos(myPrimeHighBefore + 1) < -1) scoreTerm5 -= 50;
    }
}

// ---------------------------------------------------------------------------
// As many home points gained as the best candidate, or fewer
// ---------------------------------------------------------------------------

// Two or more opponent checkers on the bar after a hit in the home board.
void scoreNegativeHomeHitTwoOnBar() {
    // This function is called only after a home-board hit with Wpos(25) below -1. The first block
    // needs at least two opponent blots removed from my home board.
    if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1 && myHomeBlots < 2 && maxRaisedPrimeHigh == 0) {
        // This reads the value left by earlier rules, and only a value that is still negative is
        // forgiven here.
        if (oppBackBefore < 25 && Bpos(12) < 4 && featPointValueGain < 0) {
            if (myPrimeLength == maxPrimeLength) featPointValueGain = 0;
            if (Wpos(myPrimeHighBefore) > 1 && maxTrappedReleased + homeHitKeepsPrimeFlag == 0) featPointValueGain = 0;
        }
        // This runs after the two zero rules, so a run low under 18 restores the best over them.
        if (myPrimeLow < 18) featPointValueGain = maxPointValueGain;
        if (oppEscapeChanceBefore > 15 && myPrimeHigh < 24 && featMyHomePoints > 3 && maxPrimeLength < 5)
            featPointValueGain = maxPointValueGain;
    }
    if (myPrimeLow < 20 && myPrimeHigh >= myPrimeHighBefore && myHomeBlots < 2 && maxPrimeLength == myPrimeLengthBefore) {
        if (maxHitsOutsideHome == 0 && featHomePointsGained > 0) featPointValueGain = maxPointValueGain;
        if (featMyHomePoints > 3 && myPrimeLengthBefore < 3) {
            featPointValueGain = 0;
            scoreTerm5 += 3 * featCoverRolls;
        }
    }
    if (myHomeBlots == 0) {
        if (maxHitsOutsideHome < 2 && maxPrimeLength < 5) {
            if (featHits > 1 && myPrimeLength >= myPrimeLengthBefore) scoreTerm5 += 100;
            // This uses the value before the restore on the next line, adding 5 times whatever
            // earlier rules left; a value of -3 subtracts 15.
            if (myPrimeLowBefore < 20) scoreTerm5 += 5 * featPointValueGain;
            if (myPrimeLow < 21 && Wpos(24) < 2) featPointValueGain = maxPointValueGain;
            if (featOppAnchors == featOppBlotsInMyHomeBefore && oppBackBefore == 25) featPointValueGain = maxPointValueGain;
        }
        // This is the last rule: the best applies whenever B holds more than 1 on point 24 and no
        // home blot is left.
        if (Bpos(24) > 1) featPointValueGain = maxPointValueGain;
    }
}

// No such hit: by home points gained.
void scoreNegativeBestGainWithoutHomeHitOnBar() {
    // This function is called when the two-on-the-bar case does not apply, and it splits on
    // whether any home point was gained.
    if (featHomePointsGained > 0) {
        // This compares the value left by earlier rules with maxPointValueGainHomeGain.
        if (oppBackBefore == 25 && featPointValueGain == maxPointValueGainHomeGain) {
            if (featOutfieldPointsGained < 0 && (featMyHomePoints > 3 || Bpos(25) < -1) &&
                (myPrimeLengthBefore < 5 || myPrimeLength > 4)) {
                // If the next rule fires, its -1700 cancels the 1700 here, leaving 100 per home
                // blot before the move.
                scoreTerm5 += 1700 + 100 * myHomeBlotsBefore;
                if (myPrimeLengthBefore - myPrimeLength > 1 && featMyTrappedBefore == 0) {
                    featPointValueGain = maxPointValueGain;
                    scoreTerm5 -= 1700;
                }
                // This overrides the restore above, so a best of 10 becomes 6.
                if (myPrimeLength > 4 || Bpos(25) < -2) featPointValueGain = maxPointValueGain - 4;
            }
        } else if (featBlotsBelowOppBack == 0 && myHomeBlotsBefore == 1 && featPointValueGain < 0 &&
                   featMyTrappedBefore == 0 && (minShotsLongestPrime > 10 || myPrimeLengthBefore < 5)) {
            featPointValueGain = 0;
            // With dice 3 and 4, the old run low must exceed 19; each opponent anchor then adds
            // 140.
            if (myPrimeLowBefore > die1 + die2 + 12) scoreTerm5 += 140 * featOppAnchors;
        }
        if (minShotsLongestPrime > 10 && minShotsBestHomeGain > 10 && featShots == minShotsBestHomeGain)
            scoreTerm5 += 100;
    } else {
        if (myPrimeLength == maxPrimeLength && myPrimeLength > myPrimeLengthBefore && myPrimeLowBefore > 18 &&
            featShots < 11 && myEscapeChanceBefore < 60) {
            if (oppBackBefore == myPrimeHighBefore + 1 && myPrimeLength > 4) {
                featPointValueGain = 0;
                scoreTerm5 += 100;
            }
            if ((Wpos(25) + featOppTrapped > 0 || Bpos(24) > 1) && featOppBack == 25 && featMyHomePoints > 3 &&
                myPrimeLengthBefore < 4) {
                if (featCoverRolls > 0 && featMyTrapped < 2 && myHomeBlotsBefore > 0 &&
                    featMyCheckersOutsideHome - featMyTrapped > 1) {
                    featPointValueGain = maxPointValueGain;
                    scoreTerm5 += 200;
                    if (oppEscapeChance > 50) scoreTerm5 -= 300;
                }
                if (myPrimeHigh > myPrimeHighBefore) scoreTerm5 += 200;
            }
        } else if (myPrimeHighBefore == myPrimeHigh + maxRaisedPrimeLength) {
            // This is reached when the old top equals the new top plus maxRaisedPrimeLength, for
            // example a top of 20 from 23 with maxRaisedPrimeLength 3.
            if (maxPointValueGain == 0) {
                if (Wpos(myPrimeHigh + 1) < -1) {
                    if (featShots < 11 && myPrimeLow < 18) featPointValueGain = 0;
                    if (featOutfieldPointsGained > -1 && myPrimeLow < 20 && Bpos(25) == 0) featPointValueGain = 0;
                }
                if (minShotsLongestPrime - featShots > 10 && myBackBefore > 11 && myPrimeLow < 19) featPointValueGain = 0;
            }
            if (myPrimeLength >= myPrimeLengthBefore) {
                if (featMyBack > featOppBackOutfield && raceLead > 0 && featShots < 20) {
                    if (featMyBack == maxMyBack) {
                        // featShots is at most 19 here, so this adds between 200 and 10; 5 shots
                        // add 150.
                        if (featMyBack > myBackBefore) scoreTerm5 += 200 - 10 * featShots;
                        if (featMyCheckersOutsideHome < 2) scoreTerm5 += 500;
                    }
                    if (featMyCheckersOutsideHomeBefore == 2 && featMyCheckersOutsideHome < 2) featPointValueGain = 0;
                }
                if (featShots < 11 && featOutfieldPointsGained < 0) scoreTerm5 += 100;
            }
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 6 && featMyBackPastPrime == myPrimeLow) {
                // This needs oppBackBefore minus maxHits to equal 25, for example oppBackBefore 25
                // with maxHits 0.
                if (myPrimeHigh == myPrimeHighBefore && oppBackBefore - maxHits == 25) featPointValueGain = maxPointValueGain;
                if (myPrimeLow < featOppBack - 5 && featOppBack < 25) {
                    featPointValueGain = maxPointValueGain;
                    scoreTerm5 += 200;
                }
            }
        }
    }
}

// This runs for a candidate that ties the turn's best home gain. The outfield and hit rules set
// the value first, then one of the two bar helpers runs, and two final rules can override them.
void scoreNegativeBestHomeGainOfTurn() {
    if (featOutfieldPointsGained > -1) {
        if (myHomeBlots == 0 && featMyTrappedBefore == featMyCheckersOutsideHomeBefore && myPrimeLowBefore > 19) {
            featPointValueGain = maxPointValueGain;
            scoreTerm5 += 20;
        }
        if (myHomeBlots <= myHomeBlotsBefore && Bpos(20) == -1 && Wpos(20) > 1) featPointValueGain = maxPointValueGain;
    }
    // The same hit test appears again with the Wpos(25) check below, so a home-board hit can pass
    // through both rule groups.
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) {
        // A hit in the home board.
        if (featMyHomePointsBefore > 3 && myHomeBlots == 0) {
            if (minShotsHitTwo > 10 && maxHits - maxHitsOutsideHome > 1 && myPrimeLengthBefore < 4)
                featPointValueGain = 0;
            if (featMyBack == myPrimeLow) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 300;
            }
        }
        if (featMyHomePointsBefore == 5) {
            if (featOppTrappedBefore == 1 && raceLead < 0 && oppBackOutsideBefore > 6) featPointValueGain = 0;
            // This zeroes the value regardless of the rule before it when five home points were
            // held before.
            if (minShotsLongestPrime > 10) featPointValueGain = 0;
        }
    }
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && Wpos(25) < -1) {
        // The helper runs only for a home-board hit with Wpos(25) below -1; every other candidate
        // takes the gain-based helper.
        scoreNegativeHomeHitTwoOnBar();
    } else {
        scoreNegativeBestGainWithoutHomeHitOnBar();
    }
    // This overrides everything above in this function when the old run low exceeds 20.
    if (myPrimeLowBefore > 20) featPointValueGain = maxPointValueGain;
    if (myPrimeHigh < myPrimeHighBefore && myPrimeLowBefore < 20) {
        // The amount is negative because the top dropped: a top of 21 from 23 subtracts 40.
        scoreTerm5 += 20 * (myPrimeHigh - myPrimeHighBefore);
        if (myPrimeHighBefore == 23 && myPrimeLength < 3) scoreTerm5 -= 800;
        if (Wpos(24) > 1 && featMyHomePoints < 4) scoreTerm5 -= 500;
    }
}

// This runs for a candidate that gains fewer home points than the best. It changes only
// scoreTerm5, never featPointValueGain.
void scoreNegativeHomeGainBelowBest() {
    if (featHomePointsGained < 0 && featMyCheckersOutsideHomeBefore > 1) {
        if (featOppTrapped == featOppTrappedBefore) {
            if (featMyBack < 17 || featShots > 10) {
                if (raceLead < 20 || myBackBefore > oppPrimeHigh) {
                    // When the race test also passes, the penalties stack to -1600, or to -1100 if
                    // an outer-board blot was covered.
                    scoreTerm5 -= 1000;
                    if (featMyBlotsInMyOuter < featMyBlotsInMyOuterBefore) scoreTerm5 += 500;
                }
                scoreTerm5 -= 500;
            }
            scoreTerm5 -= 100;
        }
        // Each blot below the opponent's back costs 1000, so 2 blots cost 2000.
        if (maxHomePointsGained > -1 && featOppBlotsInMyHomeBefore == featOppBlotsInMyHome)
            scoreTerm5 -= 1000 * featBlotsBelowOppBack;
    }
    if (myPrimeHigh < myPrimeHighBefore) {
        // In total this costs -800 when any of the three tests pass and -100 otherwise.
        if (featOppAnchors + featMyHomePointsBefore == 6 || myPrimeHighBefore > 22 ||
            (minShotsBestHomeGain > 10 && myBackBefore == myPrimeLowBefore))
            scoreTerm5 -= 700;
        scoreTerm5 -= 100;
    }
}

// ---------------------------------------------------------------------------
// Last rules with the opponent above the start run
// ---------------------------------------------------------------------------

void scoreNegativeLastRulesAboveStartRun() {
    // This runs after both helper groups of the upper branch, so its assignments override theirs.
    if (myHomeBlots == 0 && featOppBack == 25 && myPrimeHighBefore > 18) {
        if (Wpos(25) < -1 && Bpos(myPrimeHighBefore + 1) == -1 && maxRaisedPrimeHigh > 22)
            featPointValueGain = maxPointValueGain;
        if (raceLead > 30 || Bpos(25) < -1) {
            if (myPrimeHigh > myPrimeHighBefore && featMyBack > 15) featPointValueGain = maxPointValueGain;
            if (featMyHomePoints == 5) {
                if (myPrimeHigh == 24 && myHomeBlotsBefore + featOppBlotsInMyHomeBefore > 0 &&
                    featMyCheckersOutsideHomeBefore > 1) {
                    if (myHomeBlotsBefore == 1) featPointValueGain = 0;
                    if (Wpos(25) < -1) featPointValueGain = maxPointValueGain;
                }
                // This adds 50 per run point, so a run of 5 adds 250.
                if (oppBackOutsideBefore > 6) scoreTerm5 += 50 * myPrimeLength;
            }
            if (Wpos(25) < -2) scoreTerm5 += 50 * featOutfieldPointsGained;
        }
    }
    if (myPrimeLength < myPrimeLengthBefore && Wpos(25) > -2) {
        if (featHomePointsGained < 1) {
            // The two -800 branches exclude each other and are chosen by minShotsLongestPrime.
            if (minShotsLongestPrime < 11) {
                if (maxHitsOutsideHome > 0 || (oppPrimeHigh < 6 && featAttackersOnOppBlots > 0)) scoreTerm5 -= 800;
            } else if (Bpos(myPrimeHighBefore + 1) > -1 && myPrimeLengthBefore > 3 && featOppTrappedBefore > 1) {
                scoreTerm5 -= 800;
            }
            if (myPrimeHigh < myPrimeHighBefore && Wpos(24) > 2 && Bpos(24) + featMyTrappedBefore == 0)
                scoreTerm5 -= 400;
        }
        if (myHomeBlotsBefore == 1 && myHomeBlots == 0) {
            if (featHomePointsGained < 1) {
                if (featMyBack > featOppBackOutfield && featOutfieldPointsGained + featHomePointsGained > -1 &&
                    minShotsLongestPrime > 10 && minShotsLongestPrime < 36)
                    scoreTerm5 += 2200 - 100 * featShots - 200 * featOppTrapped;
                if (featMyBack < oppPrimeLow) scoreTerm5 -= 1000;
            }
            // This is added whether or not the inner rules fire.
            scoreTerm5 += 5 * myPrimeLength;
        }
    }
    if (myPrimeLowBefore < 20) {
        scoreTerm5 += 50 * featOutfieldPointsGained;
        // The -100 is skipped only when all four tests hold.
        if (!(Bpos(24) >= 2 && featOutfieldPointsGained >= 0 && featHomePointsGained >= maxHomePointsGained &&
              maxPrimeLength <= myPrimeLengthBefore))
            scoreTerm5 -= 100;
    }
    if (featShots == 0 && myPrimeLow < 20 && featMyBack > 12) {
        // Both rules share the tests of no shots, a run low under 20 and my back above 12; the
        // second also adds 200.
        if (featOppTrappedBefore == 1 && myPrimeLowBefore > oppBackBefore - 6) featPointValueGain = 0;
        if (minShotsLongestPrime > 0 && featOppAnchors > 0 && maxHits == 0 && myPrimeHigh > 21) {
            scoreTerm5 += 200;
            featPointValueGain = 0;
        }
    }
    if (oppBackBefore == myPrimeHighBefore + 1 && (featMyBack == 12 || myBackBefore == 12)) {
        // The opponent's rearmost checker just above the start run.
        if (myPrimeLength == maxPrimeLength) {
            // The rule checks the point six below the opponent's old rear checker; with a rear
            // checker at 20, it checks point 14.
            if (Bpos(oppBackBefore - 6) > 1 && Wpos(oppBackBefore - 6) == 0) {
                featPointValueGain = maxPointValueGain;
                if (oppBackOutsideBefore > oppBackBefore - 6) scoreTerm5 += 200;
                if (myBackBefore < 12 && maxHomePointsGained > 0) scoreTerm5 += 500;
            }
            if (myBackBefore == 12 && myPrimeLow < 20 && maxHits == 0) featPointValueGain = 0;
        } else if (myPrimeLength >= myPrimeLengthBefore && maxHomePointsGained + featShots == 0 &&
                   Bpos(myPrimeHighBefore + 1) < -1 && Wpos(oppBackBefore - 6) < 1) {
            // The value becomes the drop in the opponent's escape chance: 30 before and 18 after
            // gives 12, and a rise gives a negative value.
            featPointValueGain = oppEscapeChanceBefore - oppEscapeChance;
            scoreTerm5 += 500;
        }
    }
    if (myPrimeLow < myPrimeLowBefore) {
        // The run extended downward.
        if (featShotsBefore > 10 && maxRaisedPrimeHigh == 0) {
            // This zeroes the value when there were more than 10 shots before and
            // maxRaisedPrimeHigh is 0.
            featPointValueGain = 0;
            scoreTerm5 += 100;
        }
        if (myBackBefore > 11) {
            if (oppBackBefore == myPrimeHigh + 1 && featOppTrappedBefore > 1 && maxMyBack < oppBackBefore - 6) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 50 * featMyBlotsInMyOuterBefore;
            }
            scoreTerm5 += 10;
        }
        // A run lengthened by 3 or more adds 100.
        if (myPrimeLength - myPrimeLengthBefore > 2) scoreTerm5 += 100;
    }
}

// ---------------------------------------------------------------------------
// The opponent's rearmost checker at or below the start run's top
// ---------------------------------------------------------------------------

void scoreNegativePassedRun() {
    // This helper replaces every rule group of the upper branch. Its opening zero rule can be
    // overridden by the restores below.
    if (featMyCheckersOutsideHomeBefore < 3 && oppOutsideBefore > 3) featPointValueGain = 0;
    if (featHomePointsGained > 0) {
        if (myPrimeLowBefore > 18 && Bpos(24) > 1) featPointValueGain = 0;
        if (myBackBefore > 11 && myPrimeLow <= myPrimeLowBefore) featPointValueGain = 0;
        if (myBackOutsideBefore == myPrimeLowBefore && myPrimeHighBefore == 19) featPointValueGain = 0;
        if (Wpos(19) > 1) {
            if (Bpos(19) < 2 && featOppAnchors > 0) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 1200;
            }
            if (maxHits == 0 && myPrimeHigh >= myPrimeHighBefore && Bpos(0) > 0 && myHomeBlotsBefore > 1)
                featPointValueGain = 0;
            if (featMyHomePoints > 3) {
                if (myHomeBlots < 2 && (featMyPointsAbovePrimeBefore < 2 || Wpos(24) - Bpos(24) < 2)) {
                    // This reads the current value, so a value of -4 adds 200 and a value of 6
                    // subtracts 300.
                    scoreTerm5 -= 50 * featPointValueGain;
                    if (die1 == die2) scoreTerm5 -= 30;
                }
                // This restores the best after the penalty above, which used the earlier value.
                if (Bpos(19) < 2) featPointValueGain = maxPointValueGain;
            }
        }
        if (maxPointValueGain < 1) scoreTerm5 += 50;
    } else {
        if (featHomePointsGained < 0) {
            if (myPrimeHigh < myPrimeHighBefore) scoreTerm5 -= 50;
            if (featMyTrappedBefore > 1 && Bpos(12) > 1) scoreTerm5 -= 600;
        }
        // featHomePointsGained is 0 or less in this branch, so this adds nothing or subtracts 1500
        // per home point lost.
        if (myPrimeHighBefore == 24 && myEscapeChance > 40) scoreTerm5 += 1500 * featHomePointsGained;
    }
    // This applies to every candidate here: a featHomeSpareChange of 2 subtracts 200, and one of
    // -1 adds 100.
    scoreTerm5 -= 100 * featHomeSpareChange;
    if (myPrimeHigh == 24 && Bpos(24) > 1 && myPrimeLength - myPrimeLengthBefore > 1 && Bpos(19) > 1 &&
        featHomePointsGained == maxHomePointsGained && featBlotsBelowOppBack == 0) {
        featPointValueGain = maxPointValueGain;
        // For example, 3 checkers outside home and no home blots add 400 - 30 = 370.
        scoreTerm5 += 400 - 10 * featMyCheckersOutsideHome - 200 * myHomeBlots;
    }
}

// Closing rows of the family.
void scoreNegativeClosing() {
    // The closing rules run for every candidate after either branch of the block.
    if (Wpos(24) > 1 && featHomePointsGained < 1) scoreTerm5 -= 5;
    if (featMyCheckersOutsideHomeBefore == 1 && oppCheckers == 15 && oppBackBefore < 25) {
        // This is the last assignment of the family, so it overrides any earlier value.
        featPointValueGain = 0;
        scoreTerm5 -= 100 * myHomeBlots;
        if (myPrimeLengthBefore < featMyHomePointsBefore)
            scoreTerm5 += 100 + 500 * featHomePointsGained + 100 * myPrimeLength;
        if (featOppBack < myPrimeLowBefore)
            scoreTerm5 += 90 * featHomeSpareChange - 50 * Wpos(myPrimeLowBefore);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The block
// ---------------------------------------------------------------------------

void applyNegativePointValueRules(StructureLocals& L) {
    // This splits on the opponent's rearmost checker after the move against the old run's top. The
    // upper branch runs the opening rules, one home-gain helper, one best-gain helper and the last
    // rules, in that order; the lower branch runs only PassedRun. The closing rules then run for
    // both branches.
    if (featOppBack > myPrimeHighBefore) {
        // The opponent's rearmost checker above the start run's top.
        if (myPrimeLowBefore > oppBackBefore - 6 && featOppTrappedBefore * featHits + maxHitsOutsideHome == 1) {
            // The outer test needs featOppTrappedBefore × featHits + maxHitsOutsideHome to be
            // exactly 1, for example 1 trapped and 1 hit with no outside hit. Both rules inside
            // only set the value to 0.
            if (oppEscapeChance < 33 && featMyTrappedBefore > 0 && myBackOutsideBefore > oppBackOutsideBefore &&
                myPrimeLengthBefore - myPrimeLength < 3 && (myPrimeLowBefore > oppBackBefore - 4 || oppPrimeLength == 5))
                featPointValueGain = 0;
            if (oppOutsideBefore < 3 && raceLead < 0) {
                if (minShots > 10 && myHomeBlots == 0) featPointValueGain = 0;
                if (myBackBefore > oppBackOutsideBefore && oppBackBefore < 21) featPointValueGain = 0;
            }
        }
        // This needs minShots above 10 with this candidate matching it, no hit in the turn and
        // none of my checkers trapped before.
        if (minShots > 10 && featShots == minShots && myBackBefore < oppBackOutsideBefore &&
            maxHits + featMyTrappedBefore == 0 && myPrimeLow <= myPrimeLowBefore) {
            featPointValueGain = 0;
            scoreTerm5 += 100;
        }
        if (featHomePointsGained > 0) {
            scoreNegativeHomePointsGained();
        } else {
            scoreNegativeNoHomePointGained();
        }
        // This sits between the two helper groups, so a zero set here can still be restored by the
        // best-gain helpers.
        if (myPrimeHighBefore == 18 && featMyHomePointsBefore == 5) featPointValueGain = 0;
        if (featHomePointsGained == maxHomePointsGained) {
            scoreNegativeBestHomeGainOfTurn();
        } else {
            scoreNegativeHomeGainBelowBest();
        }
        // This runs for every candidate of the upper branch, after both helper groups.
        scoreNegativeLastRulesAboveStartRun();
    } else {
        scoreNegativePassedRun();
    }
    scoreNegativeClosing();
}

}  // namespace corvell::structure
