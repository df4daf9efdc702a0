// Back-checker term, first branch, rearmost checker level with or past the
// opponent's highest outfield checker; and the two rules that close the first
// branch in both of its cases.
//
// First a flag decides whether the run of the rearmost checkers is scored at
// all. When it is and at most one opponent checker is on the bar, the term is
// replaced by a safety value (the shots left times a weight) and raised by a
// running bonus, by the checkers that left the points up to 12 and by rules on
// the race, the prime and the checkers left outside the home board; with two
// or more opponent checkers on the bar a strong home board is rewarded instead.
// Then the shots left and the opponent's bar are weighed.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// Whether the run is left unscored: the last rule that holds decides.
void decideRunSkipped(word& skipRunFlag) {
    // pastOutfield presets the flag to 1, so if no rule below fires the run stays unscored. Every
    // rule overwrites the flag outright, so moving a line changes which rule wins.
    if (featShots < 6) skipRunFlag = 0;
    // This sets the flag, but any of the clearing rules that follow can undo it. For example,
    // seven shots with myPrimeLength 5 clears it again inside the featShots < 9 block.
    if (oppOutsideBefore - featOppTrappedBefore == 2) skipRunFlag = 1;
    if (minShotsHitOne == minShots && maxHomePointsGained == 0 && maxPrimeLength == myPrimeLengthBefore)
        skipRunFlag = 0;
    if (featShots < minShots + 3) skipRunFlag = 0;
    if (featMyCheckersOutsideHomeBefore - W(18) == 1 && B(18) > -1) skipRunFlag = 0;
    // Every rule in this block only clears the flag. Fewer than six shots was already cleared
    // above, so the block matters for six to eight shots, or for undoing the earlier set.
    if (featShots < 9) {
        if (myPrimeLength > 4) skipRunFlag = 0;
        if (featMyCheckersOutsideHomeBefore < 5) skipRunFlag = 0;
        if (featShots <= minShotsLongestPrime && myPrimeLengthBefore == maxPrimeLength) skipRunFlag = 0;
        if (myPrimeLength > myPrimeLengthBefore + 1) skipRunFlag = 0;
        if (B(13) < -1 && featMyBlotsInMyOuter < 2) skipRunFlag = 0;
    }
    // From here to the end every rule only sets the flag. Any of them therefore overrides all the
    // clearing rules above it.
    if (minShotsHitTwo == 0) skipRunFlag = 1;
    if (B(25) == -1 && W(myPrimeHighBefore + 1) < -1 && minShotsTrapping == 0 && maxHomePointsGained == 0)
        skipRunFlag = 1;
    if (featShots > minShots && myEscapeChanceBefore < 10 && oppBackOutsideBefore > 12 && myBackBefore < 13 &&
        featOppTrappedBefore > 0 && W(25) == -1) {
        skipRunFlag = 1;
        // This penalty reaches scoreTerm6 even though the run is then skipped. Since no later rule
        // clears the flag, this case never scores the run.
        scoreTerm6 -= 100;
    }
    if (minShots > 18 && featMyPointsAbovePrimeBefore == 0) skipRunFlag = 1;
    if (featMyHomePoints < 3 && featMyCheckersOutsideHome - oppOutsideBefore > 5) skipRunFlag = 1;
    if (oppBackOutsideBefore == myBackBefore + 1 && oppOutsideBefore - featOppTrappedBefore == 2 && B(12) > 3)
        skipRunFlag = 1;
}

// The running bonus for a rearmost checker that started below the opponent's
// outfield checkers: each amount set replaces the one before, the raises add.
void runningBonusRules(word& runBonus) {
    // If this gate fails, runBonus keeps the 0 it came in with, and only the fixed 10 is added at
    // the end.
    if ((B(25) > -2 || featOppAnchors + featMyHomePoints == 6) &&
        (B(myBackBefore) == 1 || oppBackOutsideBefore > myBackBefore + 2 || oppBackOutsideBefore < 13) &&
        (raceLead > 0 || myPrimeLength > 3)) {
        // This can be replaced by the same 200 just below, or by any later assignment.
        if (raceLead > 20) runBonus = 200;
        if (W(25) < -1 || oppBackOutsideBefore > 12) {
            runBonus = 200;
            if (featMyBack < 18 || W(featMyBack) < 6) {
                // The 1000 here can be overwritten by the amounts set in the next block when its
                // conditions also hold.
                if (maxHitsOutsideHome + featShots == 0) runBonus = 1000;
                if (featMyCheckersOutsideHomeBefore > 2 && featOppBackOutfield > myBackBefore) {
                    if (myEscapeChance < 30 && featShots < 11) {
                        // For example, featMyPointsAbovePrimeBefore 2 gives 1800. The next line
                        // may lower it to 1500, and the dice rule then adds 700, giving 2200.
                        runBonus = 300 * featMyPointsAbovePrimeBefore + 1200;
                        if (myEscapeChance < 20 && maxHomePointsGained == 0) runBonus = 1500;
                        if (oppBackBefore < featMyBack + 7 && die2 + myBackBefore < 13) runBonus += 700;
                    }
                    // This assignment discards whatever was built above, including the added 700.
                    if (oppBackBefore == myPrimeHighBefore + 1 && featOppTrappedBefore > 1) runBonus = 1500;
                }
            }
        }
        if (featMyCheckersOutsideHomeBefore < 3) {
            // scoreTerm6 is raised directly here, not through the bonus: 15 per point the rearmost
            // checker advanced. Going from 5 to 13 adds 120.
            scoreTerm6 += 15 * (featMyBack - myBackBefore);
            if (oppOutsideBefore == 1) runBonus += 500;
        }
        // This replaces every earlier bonus amount, including the 500 just added, with 10 or 2000.
        if (myPrimeHigh < maxRaisedPrimeHigh && oppBackBefore == 25) {
            runBonus = 10;
            if (oppBackOutsideBefore > myBackBefore + 2 && featShotsBefore > 7) runBonus = 2000;
        }
    }
    // This is added even when the gate failed, so the term gains at least 10 on this path.
    scoreTerm6 += 10 + runBonus;
    // This penalty is independent of the bonus and may push the term below the safety value.
    if (featShots > minShots + 2 && oppOutsideBefore - featOppTrappedBefore < 3) scoreTerm6 -= 120;
}

// The checkers that left the points up to 12, with few shots or many.
void backCheckersMovedRules() {
    // With the rearmost checker starting above 12 there are no points to count, so nothing in this
    // function applies.
    if (myBackBefore < 13) {
        word backCheckersMoved = 0;
        // Sums B(p) - W(p) over every point from myBackBefore through 12 inclusive. For example,
        // myBackBefore 10 with one point differing by 2 and the others equal gives 2.
        for (int p = myBackBefore; p <= 12; ++p) backCheckersMoved += B(p) - W(p);
        // A gained outfield point counts as one more, so the count can be positive even when the
        // loop sums to zero.
        if (featOutfieldPointsGained > 0) backCheckersMoved += 1;
        // Every rule in this block needs a positive count. The 1500 penalty after it does not.
        if (backCheckersMoved > 0 && featMyCheckersOutsideHomeBefore > 2 && myBackBefore > oppBackOutsideBefore) {
            if (featPointValueGain == maxPointValueGain && maxPointValueGain < 32 && raceLead > 2 &&
                (featMyPointsAbovePrimeBefore > 0 || myBackBefore < 12) &&
                (myEscapeChance > 20 || featShots < minShots + 2 || featMyHomePointsBefore < 3)) {
                // With B(25) at 0 this adds 80; each unit of B(25) shifts it by 30.
                scoreTerm6 += 30 * B(25) + 80;
                if (maxMyBack > 12) scoreTerm6 -= 30 * featOppBlotsInMyHome;
            }
            if (W(24) > -2 && myPrimeLowBefore > 17) {
                if (featMyCheckersOutsideHomeBefore < 6 && oppBackBefore < 25) {
                    if (featMyPointsAbovePrimeBefore > featMyPointsAbovePrime &&
                        (featOppBack == 25 || featMyBlotsInMyOuter + featMyBlotsInOppOuter < 3)) {
                        scoreTerm6 += 40;
                        if (featMyCheckersOutsideHomeBefore < 5) scoreTerm6 += 160;
                    }
                    if (B(myBackBefore) == 1) scoreTerm6 += 40;
                }
                if (featShots == 0) {
                    scoreTerm6 += 10 * (featMyBlotsInMyOuter + featOutfieldPointsGainedAhead);
                    if (oppBackBefore == 25) {
                        if (featOppBlotsInMyHome < 2 && myPrimeHighBefore < 23) scoreTerm6 += 20 * featMyBlotsInMyOuter;
                        if (featMyCheckersOutsideHome == 1) scoreTerm6 += 50;
                    }
                }
                if (featOppBack < 25) {
                    // This adds 20 per counted checker, for example 40 for a count of 2.
                    scoreTerm6 += 20 * backCheckersMoved;
                    if (maxHomePointsGained + featMyHomePointsBefore < 3) scoreTerm6 += 5 * featCoverRolls;
                }
            }
        }
        // This penalty sits outside the count gate, so it applies whenever the rearmost checker
        // started at 12 or below.
        if (myEscapeChance == 0 && featShots > minShots + 2 && featMyCheckersOutsideHomeBefore > 2 &&
            featMyCheckersOutsideHomeBefore - oppOutsideBefore < 4)
            scoreTerm6 -= 1500;
        // Past ten shots only the blot penalty applies; at ten or fewer the race and structure
        // rules below run instead.
        if (featShots > 10) {
            if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1) scoreTerm6 -= 100;
        } else {
            if (raceLead > 0) {
                scoreTerm6 += 100;
                if (myEnterChance < 56) scoreTerm6 += 200;
            }
            if (featOppBack < 25) {
                if (myPrimeLength > 3 && myPrimeLength == maxPrimeLength && W(myPrimeHigh + 1) > -2 &&
                    myPrimeHighBefore > 20) {
                    // For example, featCoverRolls 10 and featMyPointsAbovePrime 2 give 80 + 100 -
                    // 20 = 160.
                    scoreTerm6 += 8 * featCoverRolls + 100 - 10 * featMyPointsAbovePrime;
                    if (minShots == 0 && featShots > 0 && featOppTrapped > 1) scoreTerm6 -= 100;
                }
                if (featMyCheckersOutsideHomeBefore - B(18) < 3) {
                    if (featMyCheckersOutsideHomeBefore == 1 && featMyBack > myBackBefore)
                        scoreTerm6 += 30 * (featMyBack - myBackBefore) + 100;
                    if (featOppTrapped > 1) scoreTerm6 += 100 * (featMyPointsAbovePrimeBefore - featMyPointsAbovePrime);
                    if (myPrimeLengthBefore < 5 && oppOutsideBefore > 1) scoreTerm6 += 10 * (featMyBack - myBackBefore);
                }
                if (W(myPrimeHigh + 1) > -2 && oppEscapeChance < 7)
                    scoreTerm6 += 5 * featCoverRolls - 80 * W(myPrimeLow - 1);
                if (featMyBack >= myPrimeLowBefore) scoreTerm6 += 100;
            } else {
                if (myPrimeHigh > myPrimeHighBefore ||
                    (featMyCheckersOutsideHomeBefore < 5 && featMyCheckersOutsideHome < 2)) {
                    // This folds the structure term scoreTerm5 into scoreTerm6 on top of 10 per
                    // point of the rearmost checker.
                    if (oppEscapeChance < 10) scoreTerm6 += 10 * featMyBack + scoreTerm5;
                    if (myEscapeChance == 0) scoreTerm6 += 1000;
                    if (featMyBack < 7) scoreTerm6 -= 30;
                }
            }
        }
    }
}

// The rearmost checker started above point 12 while the mover's run did not
// move down and no home point was gained.
void rearStartedPastTwelveRules() {
    // These penalties need the run's low end unchanged and no home point gained.
    if (myPrimeLow == myPrimeLowBefore && featHomePointsGained < 1) {
        if (W(myBackBefore) == B(myBackBefore) && featOutfieldPointsGained < 0) {
            scoreTerm6 -= 20;
            if (featMyCheckersOutsideHomeBefore > 4) scoreTerm6 -= 180;
        }
        if (featOutfieldPointsGained == 0 && W(myPrimeLow - 1) == 1) scoreTerm6 -= 30;
        if (maxMyBack < 18 && featMyCheckersOutsideHome == 2 && featOppBack < featMyBack + 7) {
            scoreTerm6 -= 10;
            if (B(featMyBack) < 2) scoreTerm6 -= 120;
        }
    }
    // The rules from here run whether or not the condition above held.
    if (W(myBackBefore) == featMyCheckersOutsideHomeBefore) scoreTerm6 -= 50;
    if (featMyCheckersOutsideHomeBefore == 2 && featOutfieldPointsGainedAhead == 0) scoreTerm6 += 50;
    // The sum must be exactly zero for the 100 to be added.
    if (featMyCheckersOutsideHomeBefore > 2 && featShots + minShotsLongestPrime + maxHits + featOppAnchors == 0)
        scoreTerm6 += 100;
}

// The rearmost checker started at point 12 or below.
void rearStartedUpToTwelveRules() {
    // These bonuses need fewer than five checkers outside home and more than one opponent checker
    // counted by oppOutsideBefore.
    if (featMyCheckersOutsideHomeBefore < 5 && oppOutsideBefore > 1) {
        if (myPrimeLengthBefore < 3 && featMyBlotsInMyOuter < 2) {
            if (featHomePointsGained == maxHomePointsGained) scoreTerm6 += 100;
            if (minShotsBestHomeGain > 10) scoreTerm6 += 300;
        }
        if (minShots > 10 && B(featMyBack) > W(featMyBack)) scoreTerm6 += 300;
    }
    // With more than eight checkers outside home only these two rules apply.
    if (featMyCheckersOutsideHomeBefore > 8) {
        if (oppBackBefore == 25 && B(12) == 4) scoreTerm6 -= 200;
        if (raceLead > 0 && oppBackBefore < 24 && maxHomeGainWithHomeHit + maxHomePointsGained < 3) scoreTerm6 += 100;
    }
}

// Well ahead in the race with few shots, no hit outside the home board and the
// opponent's rearmost checker not on his 24 or 25: his checkers above the
// mover's run and the escape past them.
void aheadPastOppOutfieldRules() {
    // Every rule here needs all six conditions at once; otherwise nothing is added.
    if (featShots < 11 && raceLead > 14 && featMyBack > oppBackOutsideBefore && maxHitsOutsideHome == 0 &&
        myPrimeHighBefore < 21 && oppBackBefore < 24) {
        if (myBackBefore < oppBackOutsideBefore) {
            if (W(myPrimeHigh + 1) < -1) {
                scoreTerm6 += 50 * B(12);
                if (oppBackBefore == myPrimeHighBefore + 1 && W(oppBackBefore - 6) == 0) scoreTerm6 += 1400;
            }
            // For example, myPrimeLowBefore 12 and die2 4 need myBackBefore 7.
            if (myPrimeLow < myPrimeLowBefore && myBackBefore == myPrimeLowBefore - 1 - die2) scoreTerm6 += 500;
            if (myBackBefore < 13) {
                if (featOppAnchors == 0 && myPrimeLow < 20 && myPrimeLength + featMyHomePointsBefore > 2)
                    scoreTerm6 += 1400 - 200 * featShots;
                if (featMyBack >= myPrimeLowBefore) scoreTerm6 += 500;
            }
        }
        // This 2000 does not depend on where the rearmost checker started, only on the outer
        // conditions.
        if (W(myPrimeHighBefore + 1) < -1 && oppBackBefore < 22 && myPrimeHighBefore + 1 < featMyBack + 6)
            scoreTerm6 += 2000;
    }
}

// No shots at all.
void noShotsRules() {
    // Nothing here applies when any shot is left.
    if (featShots == 0) {
        if (oppBackBefore == 25 && featHomePointsGained == maxHomePointsGained && W(myPrimeHigh - 5) < 2) {
            if ((myEscapeChance == 0 || featMyBack == myPrimeLow) && myPrimeHigh > myBackBefore + 5 &&
                W(myPrimeLow) < 5) {
                scoreTerm6 += 500;
                if (myPrimeHighBefore < 23) scoreTerm6 += 100 * (featMyBack - myBackBefore);
            }
            if (oppBackBefore == 25 && featMyBack > 16) scoreTerm6 += 40;
        }
        if (featOppTrapped > 1) {
            if (featMyCheckersOutsideHomeBefore < 5) {
                scoreTerm6 -= 10 * featMyCheckersOutsideHome;
                if (featOppBack < featMyBack + 7) scoreTerm6 += 10;
            }
            if (W(featMyBack + 6) < -1 && myPrimeLength >= myPrimeLengthBefore &&
                (featMyCheckersOutsideHomeBefore < 5 || oppBackBefore == myPrimeHighBefore + 1))
                scoreTerm6 -= 200 * featOutfieldPointsGainedAhead;
        }
        if (featMyCheckersOutsideHomeBefore - B(18) == 1) scoreTerm6 += 100;
    }
}

// The opponent's rearmost checker stands above the mover's rearmost one.
void oppStillAboveRules() {
    // This runs only from rearPastTwelveRules when oppBackBefore is above featMyBack.
    if (featMyBack == myPrimeLow) {
        if (featOppBack < myPrimeHigh + 3) scoreTerm6 += 100 - 50 * featOutfieldPointsGainedAhead;
        // This adds 50 per checker borne off on this move.
        scoreTerm6 += 50 * offThisMove;
    }
    if (featOppBack < 25) {
        if (oppOutsideBefore == 1 && W(featMyBack) > 1 && (maxMyBack < myPrimeLowBefore || W(featMyBack) > 3))
            scoreTerm6 -= 100;
        // The rearmost checker's point itself is added, for example 15 for point 15.
        scoreTerm6 += featMyBack;
        if (featMyBlotsInMyOuter > 1 && oppBackOutsideBefore == myBackBefore + 1) scoreTerm6 -= 200;
        if (raceLead < -5 && myPrimeLow > oppBackBefore - 6 && myBackBefore > oppBackOutsideBefore) scoreTerm6 -= 60;
    }
    if ((raceLead > 0 && featShots == minShots) || featMyCheckersOutsideHome == 1) {
        if (featShots < 11 && myBackBefore > oppBackOutsideBefore) {
            if (B(myBackBefore) == 1 && oppBackBefore < 24) scoreTerm6 += 50;
            if (featMyCheckersOutsideHomeBefore < 5 && featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome > 2)
                scoreTerm6 += 400;
            if (featMyCheckersOutsideHomeBefore == 1) scoreTerm6 += 10 * featMyBack;
        }
        // This adds 5 per checker brought home; going from four outside to one adds 15.
        scoreTerm6 += 5 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
    }
    if (featOppBackOutfield > myBackBefore && featShots < 4 && B(myBackBefore) < 4 &&
        (oppBackBefore < 25 || featShots < minShotsReleasing + 2)) {
        if (featMyBack == maxMyBack || myPrimeHigh > myPrimeHighBefore) {
            if (B(myBackBefore) > 1 && maxMyBack < myPrimeLowBefore && maxPrimeLength < 5) {
                if (oppBackOutsideBefore - myBackBefore > 1) {
                    scoreTerm6 += 200;
                    if (featOppBack < featMyBack + 6) scoreTerm6 += 100;
                }
                // Non-doublet rolls from point 12 lose 200 here, which can cancel the bonus above.
                if (myBackBefore == 12 && die1 != die2) scoreTerm6 -= 200;
            }
            if (W(featMyBack) > featMyBlotsInMyOuter) scoreTerm6 -= 10;
        }
        // This is added whenever the outer four conditions hold, even if neither inner rule fires.
        scoreTerm6 += 100 + featMyBack;
    }
    // The start point picks exactly one of the two rule sets; the three calls after this run in
    // both cases.
    if (myBackBefore > 12) {
        rearStartedPastTwelveRules();
    } else {
        rearStartedUpToTwelveRules();
    }
    aheadPastOppOutfieldRules();
    noShotsRules();
    if (featPointValueGain < 3 && myPrimeLow > myPrimeLowBefore && featMyBack < myPrimeLow) scoreTerm6 -= 100;
}

// The rearmost checker is in the mover's outfield or home board.
void rearPastTwelveRules() {
    // The 20 and the 5 are added whether or not the opponent's rearmost checker stands above.
    if (featMyCheckersOutsideHomeBefore < 4) scoreTerm6 += 20;
    if (oppBackBefore > featMyBack) oppStillAboveRules();
    scoreTerm6 += 5;
}

// The rearmost checker is still at point 12 or below, and so is every play's.
void rearUpToTwelveRules() {
    // If any play takes the rearmost checker past 12, none of these rules apply.
    if (maxMyBack < 13) {
        if (featMyPointsAbovePrimeBefore == 0 && featMyBlotsInOppOuter == 1 && myPrimeLengthBefore < 5 &&
            maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore)
            scoreTerm6 += 5 * (featMyBack - myBackBefore);
        if (myPrimeLength < myPrimeLengthBefore) scoreTerm6 -= 100;
        if (W(myBackBefore) < 2 || W(myBackBefore) < B(myBackBefore)) {
            if (maxHitsOutsideHome + featOppTrappedBefore == 1 && raceLead < -12 && myPrimeLowBefore < 20)
                scoreTerm6 += 100;
            if (B(myBackBefore) > 1 && featMyBlotsInOppOuter != 2) scoreTerm6 += 100 * featHits;
        }
        if (oppPrimeHigh < 4) scoreTerm6 -= 400;
        if (W(featMyBack) > 2) scoreTerm6 -= 30;
        // This 1000 outweighs every other amount in this function.
        if (myBackOutsideBefore == myPrimeLowBefore) scoreTerm6 += 1000;
    }
}

// At most one opponent checker on the bar: the safety value replaces the term,
// then the running bonus, the checkers moved and the rearmost checker's place.
void runWithFewOnBarRules(word& shotWeight) {
    // shotWeight arrives as 0. If neither this gate nor the race rule below fires, it stays 0 and
    // the term becomes 0.
    if (myEscapeChance < 40 || myBackBefore > 6) {
        shotWeight = 20;
        if (featOppTrappedBefore == 1 && oppBackOutsideBefore < 13 && raceLead < 0) shotWeight = 5;
        if (featOutfieldPointsGained + featMyHomePoints < 2) shotWeight = 10;
        // Later assignments win: this 30 replaces the 5 or 10 above, and the next line can in turn
        // drop it to 5.
        if (myBackBefore > 12) shotWeight = 30;
        if (oppBackOutsideBefore < 7 && featMyPointsAbovePrimeBefore > 0) shotWeight = 5;
    }
    // This overrides every weight chosen above.
    if (featMyHomePointsBefore < 3 && raceLead < 0) shotWeight = 1;
    // The term is replaced outright, discarding the 400 or -30 pastOutfield added first. Three
    // shots at weight 20 give 160; more than eleven shots make it negative.
    scoreTerm6 = (11 - featShots) * shotWeight;
    // The bonus starts at 0 and is filled only on the running path.
    word runBonus = 0;
    // Exactly one of the two groups runs: the running bonus or the checkers-moved rules.
    if (myBackBefore < oppBackOutsideBefore && myEscapeChanceBefore < 70) {
        runningBonusRules(runBonus);
    } else {
        backCheckersMovedRules();
    }
    if (featMyBack > 12) {
        rearPastTwelveRules();
    } else {
        rearUpToTwelveRules();
    }
    // These closing rules apply after either path and either rearmost-checker group.
    if (B(myBackBefore) == featMyCheckersOutsideHomeBefore && featShots < 11 && W(featMyBack) == 1) scoreTerm6 += 80;
    if (featMyCheckersOutsideHomeBefore == 2 * featMyPointsAbovePrime) scoreTerm6 -= 60;
}

// Two or more opponent checkers on the bar: reward a strong home board.
void strongHomeBoardRules() {
    // Both bonuses need more than four home points and the two blot counts to sum to zero.
    if (featMyHomePoints > 4 && featOppBlotsInMyHome + myHomeBlots == 0) {
        if (featHits + featHomePointsGained > 1) scoreTerm6 += 1100;
        if (featMyBack > 12 && W(myPrimeHigh - 5) < 2) scoreTerm6 += 100;
    }
}

// The shots left and the opponent's checkers on the bar.
void shotsAndBarRules() {
    // This runs after the skip decision whether the run was scored or not.
    if (featShots > 10) {
        // The checker count plus those borne off this move must equal 15.
        if (minShots > 10 && featShots < minShots + 3 && myCheckers + offThisMove == 15) {
            if (offThisMove > 0) {
                // For example, 13 shots against minShots 11 give 1000 - 200 = 800.
                scoreTerm6 += 1000 - 100 * (featShots - minShots);
            } else {
                if ((myBackBefore < 12 || W(13) < -2) && myPrimeLength == maxPrimeLength &&
                    oppOutsideBefore - featOppTrappedBefore > 2)
                    scoreTerm6 += 400 - 10 * (featShots - minShots);
            }
            if (myBackBefore > 11 && minShotsHitOne > featShots) scoreTerm6 += 100;
        } else {
            if (featOppTrappedBefore == 0 && featOppTrapped > 0 && featShots > minShots &&
                (oppCheckers - myCheckers > 2 || raceLead > 20))
                scoreTerm6 -= 999;
        }
        if (oppBackBefore < myBackBefore + 6 && featShots < minShots + 3)
            scoreTerm6 += 100 * (B(myBackBefore) - W(myBackBefore));
        if (myPrimeLowBefore < myBackBefore + 7 && myPrimeHighBefore == 24) scoreTerm6 -= 50 * featMyBlotsInMyOuter;
    } else {
        if (featOppBack == 25) {
            if (W(25) < -1 && myBackBefore < oppBackOutsideBefore && featOppAnchors + featMyHomePoints == 6)
                scoreTerm6 += 800;
            if (featMyCheckersOutsideHomeBefore == 1 && maxMyBack <= oppBackBefore && myPrimeLow > 18 &&
                myPrimeLow < featMyBack + 7)
                scoreTerm6 += 300;
            // A home board with a blot at the start: the structure term gains.
            if (myPrimeHighBefore == 24 && myHomeBlotsBefore > 0) scoreTerm5 += 200;
        } else {
            // These rules need featOppBack above myPrimeHigh, a race lead under 6, and the run's
            // low end within six points below featOppBack.
            if (featOppBack > myPrimeHigh && raceLead < 6 && myPrimeLow > featOppBack - 6) {
                if (myBackBefore > oppBackOutsideBefore && W(oppBackBefore - 12) > 1) {
                    scoreTerm6 += 100;
                    if (maxMyBack > oppBackBefore - 12) scoreTerm6 -= 60;
                }
                if (featOppTrapped == 1 && myBackBefore < 13) {
                    if (featMyBack > 12 && featMyCheckersOutsideHome > 1 && featPointValueGain < 1) scoreTerm6 -= 240;
                    if (featMyBack > featOppBack - 6 && featMyCheckersOutsideHome - oppOutsideBefore > 2)
                        scoreTerm6 -= 500;
                    if (oppBackBefore < 23 && homeHitKeepsPrimeFlag == 0) {
                        // For example, 1 point above the prime, no blots in the opponent's outer
                        // board, featMyBack 14 and no home blots give 60 + 14 = 74.
                        scoreTerm6 += 60 * featMyPointsAbovePrime + 80 * featMyBlotsInOppOuter + featMyBack -
                                      50 * myHomeBlots;
                        // W(featMyBack) 2 adds 60; 3 subtracts 40.
                        if (W(featMyBack) > 1) scoreTerm6 += 260 - 100 * W(featMyBack);
                    }
                }
            }
        }
    }
}

// The opponent holds two or more points in the mover's home board.
void twoOppAnchorsRules() {
    // The 1000 needs both a gap larger than die2 above the start and a longer prime.
    if (oppBackOutsideBefore > die2 + myBackBefore && myPrimeLength > myPrimeLengthBefore) scoreTerm6 += 1000;
    if (B(myBackBefore) > 1) {
        scoreTerm6 += 50;
        // This 200 stacks on the 50 only when no play gains point value.
        if (featMyBack > featOppBackOutfield && maxPointValueGain < 1) scoreTerm6 += 200;
    }
}

}  // namespace

// Scores the first branch when the rearmost checker is level with or past the opponent's highest
// outfield checker. featOppAnchors picks between the run rules and the two-anchor rules. On the
// run side, decideRunSkipped sets a flag that gates runWithFewOnBarRules or strongHomeBoardRules,
// and shotsAndBarRules follows either way. runWithFewOnBarRules replaces scoreTerm6 outright, so
// the two opening adjustments survive only on the other paths.
void pastOutfield() {
    word skipRunFlag = 0;
    word shotWeight = 0;
    // This bonus is lost if runWithFewOnBarRules later runs.
    if (featMyHomePoints + featOppAnchors == 6 && featOppBack == 25) scoreTerm6 += 400;
    if (featMyPointsAbovePrimeBefore > 1 && maxHits == 0) scoreTerm6 -= 30;
    if (featOppAnchors < 2) {
        // The flag is preset so that decideRunSkipped skips the run unless a clearing rule is the
        // last to fire.
        skipRunFlag = 1;
        decideRunSkipped(skipRunFlag);
        if (skipRunFlag == 0) {
            shotWeight = 0;
            // W(25) greater than -2 picks the few-on-bar rules; otherwise the home-board rules
            // run.
            if (W(25) > -2) {
                runWithFewOnBarRules(shotWeight);
            } else {
                strongHomeBoardRules();
            }
        }
        // This runs whether or not the run was skipped.
        shotsAndBarRules();
    } else {
        twoOppAnchorsRules();
    }
}

// Runs after the first branch in both of its cases.
void closeFirstBranch() {
    // The whole term is replaced by the rearmost checker's point, discarding every amount added
    // before.
    if (oppPrimeHigh < 6 && maxHitsOutsideHome > 0 && myPrimeLength > 4 && myPrimeHighBefore < 24)
        scoreTerm6 = featMyBack;
    // This penalty still applies after the replacement above.
    if (B(featMyBack) == 1 && W(featMyBack) == 2 && W(featMyBack + 6) < -1) scoreTerm6 -= 50;
}

}  // namespace corvell::backescape
