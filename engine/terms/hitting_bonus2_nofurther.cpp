// The second bonus level of the hitting term for a hit that traps no further
// opponent checker. Its rules apply only while every hitting candidate of the turn
// hits in the mover's home board; they set levels by the home points, the mover's
// run and the points beside it, the trapped checkers of both sides and their
// escape chances, and the opponent's five-point run.
#include "engine/terms/hitting.h"

namespace corvell::hitting {

// Each rule here writes L.hitBonus outright, except the two additions in
// noFurtherTrapBesideTheRun. So when several rules hold, the one run last decides the level, even
// if it is lower than an earlier one.
void secondBonusNoFurtherTrap(HittingLocals& L) {
    // All of this function's levels need maxHitsOutsideHome to be 0; otherwise L.hitBonus is left
    // as it came in.
    if (maxHitsOutsideHome == 0) {
        // No home point given up.
        if (featHomePointsGained > -1) {
            // The six calls run in this order, and each may overwrite L.hitBonus. When rules in
            // two of them hold, the level from the later call, such as
            // noFurtherTrapHisFivePointRun over noFurtherTrapFirstLevels, is the one that stands.
            noFurtherTrapFirstLevels(L);
            noFurtherTrapBesideTheRun(L);
            noFurtherTrapNoHomeBlot(L);
            noFurtherTrapAboveTheRun(L);
            noFurtherTrapFewOppTrapped(L);
            noFurtherTrapHisFivePointRun(L);
        }
        // Runs even when a home point was given up, and after the six calls above, so a 2000 or
        // 5000 it writes replaces whatever they set.
        noFurtherTrapRunOutsideHome(L);
        // Writes 2000 over every earlier level when the opponent's run is longer than three
        // points, maxMyBack stays below oppPrimeLow, and the mover's own run is at least five
        // points.
        if (oppPrimeLength > 3 && maxMyBack < oppPrimeLow && oppPrimeHigh > myBackBefore + 5 && myPrimeLength > 4 && oppPrimeHigh < featMyBack + 6) L.hitBonus = 2000;
        // The last hit is on the opponent's rearmost checker.
        if (L.lastHitPoint == oppBackBefore && featMyBack < oppBackOutsideBefore && myEscapeChanceBefore < 50 &&
            (myPrimeLow < oppBackBefore - 5 || myPrimeLowBefore < oppBackBefore - 5) &&
            (featMyHomePoints < 4 || featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2) &&
            (B(myPrimeHighBefore + 1) > -2 || featMyTrappedBefore == 0)) {
            // This rule is checked last, so it can cancel any level above, including a 5000; the
            // two lines after it only raise the reset value back a little.
            L.hitBonus = 0;
            if (L.lastHitPoint == myPrimeHigh + 1) L.hitBonus = 200;
            // When both this rule and the one before it hold, 500 is written second and wins over
            // 200.
            if (raceLead < 10 && featHomePointsGained > 0 && maxMyBack > 13) L.hitBonus = 500;
        }
    }
}

// The hit on 24 made into a point, few shots anywhere, trapped checkers of his, the
// mover's rearmost checker past his run, double hits.
void noFurtherTrapFirstLevels(HittingLocals& L) {
    // The two rules here write 100 and 500, and any later true rule in this function overwrites
    // either of them.
    if (B(24) == -1 && W(24) > 1) {
        if (featMyBack > 11 && maxRaisedPrimeHigh == 0 && featShots == minShotsHitOne) L.hitBonus = 100;
        // Needs the mover's rearmost checker to have stood above the opponent's rearmost outside
        // checker before the move, and the run kept at least as long as before.
        if (myBackBefore > oppBackOutsideBefore && myPrimeLength >= myPrimeLengthBefore && B(myPrimeHighBefore + 1) < -1) L.hitBonus = 500;
    }
    // All three rules need every candidate to leave more than ten shots and maxMyBack below
    // oppPrimeLow; when more than one holds, a later 500 replaces an earlier 200.
    if (minShots > 10 && maxMyBack < oppPrimeLow) {
        if (myHomeBlotsBefore > 0 && featOutfieldPointsGained > -1) L.hitBonus = 200;
        if (featOppBlotsInOppHome > 0) L.hitBonus = 200;
        if (featMyTrappedBefore == 1 && featMyHomePoints > 3) L.hitBonus = 500;
    }
    // These two write 500 whatever came before, so a 100 or 200 from the lines above is raised,
    // and an earlier 500 stays 500.
    if (minShots > 20) L.hitBonus = 500;
    if (oppBackOutsideBefore < 5) L.hitBonus = 500;
    if (featOppTrappedBefore > 1 && myBackOutsideBefore > 11 && oppBackBefore < 25) {
        if (featMyCheckersOutsideHomeBefore == featMyTrappedBefore) L.hitBonus = 500;
        if (myHomeBlots == 0) {
            if (featMyBack == maxMyBack && myBackOutsideBefore == myPrimeLowBefore && myPrimeLength >= myPrimeLengthBefore) L.hitBonus = 500;
            if (maxTrappedReleased + featMyTrappedBefore == 1 && oppBackOutsideBefore > myBackOutsideBefore) {
                if (featOutfieldPointsGained > -1 && L.lastHitPoint < 24) L.hitBonus = 500;
                // When called from secondBonusNoFurtherTrap, featHomePointsGained is at least 0
                // here. The product is therefore 1 only when it and maxHomePointsGained both equal
                // 1, that is, this play makes one home point and no play makes more.
                if (featHomePointsGained * maxHomePointsGained == 1 && myPrimeLength == maxPrimeLength) L.hitBonus = 1000;
            }
        }
    }
    // The mover's rearmost checker stood past the opponent's run.
    if (myBackBefore > oppPrimeHigh && featHomeBreak < 2) {
        if (featMyBlotsInMyOuter + myHomeBlots < 2) {
            if (myBackBefore == myPrimeLowBefore && featOppTrappedBefore < 3) L.hitBonus = 500;
            if (featOppBlotsInOppHome > 1 && raceLead < 0) {
                // 500 is written first and raised to 1000 when the escape chance is above 40: 41
                // gives 1000, while 40 keeps 500.
                L.hitBonus = 500;
                if (myEscapeChance > 40) L.hitBonus = 1000;
            }
            if (L.lastHitPoint == 24 && maxHits == 1 && minShots > 10) L.hitBonus = 500;
        }
        // 600 falls between the 500s and the 1000s of this function, so the later 1000s for double
        // hits still replace it.
        if (minShots > 10 && featMyCheckersOutsideHomeBefore == 1) L.hitBonus = 600;
    }
    // Both rules need featHits above 1, and the second, written later, wins with 1000 when both
    // hold.
    if (featHits > 1) {
        if (featMyTrappedBefore == 0 && myEscapeChance > 32 && B(19) > 4) L.hitBonus = 500;
        // Needs this play to leave exactly the fewest shots of the turn (featShots == minShots)
        // with the low end of the run unchanged.
        if (myPrimeLow == myPrimeLowBefore && featShots == minShots && oppEscapeChanceBefore > 15) L.hitBonus = 1000;
    }
}

// Hits beside the mover's run while its low end stands outside the home board.
void noFurtherTrapBesideTheRun(HittingLocals& L) {
    // Every rule of this function needs myEnterChance above 31 and the run's low end below 20;
    // otherwise the level passes through unchanged.
    if (myEnterChance > 31 && myPrimeLow < 20) {
        // An addition, not a replacement: it raises the level that stands by 50, so 500 becomes
        // 550. Any later assignment in this or a later call discards the extra.
        if (B(myPrimeHigh) == -1) L.hitBonus = L.hitBonus + 50;
        // The last hit is on the point just above the run.
        if (L.lastHitPoint == myPrimeHighBefore + 1) {
            if (B(myPrimeHighBefore + 2) > 1) {
                if (B(oppPrimeLow - 1) > 1 && featMyPointsAbovePrimeBefore < 2 && oppPrimeLength < 4 && myPrimeLength + featMyHomePoints > 3) L.hitBonus = 1000;
                if (myHomeBlots < 2 && featMyHomePointsBefore == 2 && featOppTrapped < 3 && featMyTrappedBefore > 0) L.hitBonus = 1000;
            }
            if (oppBackOutsideBefore < 13 && featHomePointsGained > 0 && maxPrimeLength < 4) L.hitBonus = 1000;
            if (featOppAnchors + maxTrappedReleased == 0 && featMyBlotsInOppHomeBefore - featMyBlotsInOppHome > 1) L.hitBonus = 1000;
        }
        if (myEnterChance > 75 && featOutfieldPointsGained > -1 && maxRaisedPrimeHigh == 0) {
            if (featMyTrappedBefore > 0) {
                // A hit on 24 passes this test only when W(19) is above 2 and more than one of the
                // mover's checkers was trapped before.
                if (featOppTrappedBefore < 2 && (L.lastHitPoint < 24 || (W(19) > 2 && featMyTrappedBefore > 1))) {
                    if ((L.lastHitPoint == myPrimeHigh + 1 || maxPrimeLength < 5) && featMyHomePointsBefore > 2 && featOppBlotsInMyOuter > 0 && B(1) < 2) L.hitBonus = 1000;
                    if (featOppBlotsInOppOuter > 1 && (L.lastHitPoint < 24 || W(1) < featMyTrappedBefore)) L.hitBonus = 1000;
                    if (oppBackBefore < 23 && featMyTrappedBefore > 1 && myPrimeHighBefore - maxPrimeLengthAheadOfOpp >= oppBackBefore - 6) L.hitBonus = 1000;
                }
                // Adds 200 to the level reached so far, including a 1000 set just above, so 1200
                // is possible; a later assignment replaces it.
                if (myPrimeLength > 3 && B(25) == 0) L.hitBonus = L.hitBonus + 200;
            }
            if (myEscapeChance > 60 && myPrimeLowBefore > L.lastHitPoint - 6) L.hitBonus = 1000;
            if (oppPrimeLength == 1 && W(25) < -1) {
                if (L.lastHitPoint < 24 && minShotsHitOne > 10 && featMyHomePointsBefore > 2 && maxMyBack < oppBackOutsideBefore && myPrimeLengthBefore == maxPrimeLength) L.hitBonus = 1000;
                if (featMyBack == maxMyBack && maxTrappedReleased + maxHomePointsGained == 0 && featMyHomePointsBefore < 3) L.hitBonus = 1000;
            }
            // The highest level of this function, but the rules after this block can still bring
            // it back down to 1000.
            if (maxTrappedReleased == 0 && oppBackOutsideBefore < 13 && featOppAnchors + featOppBlotsInMyHomeBefore > 2) L.hitBonus = 2000;
        }
        if (myBackOutsideBefore == myPrimeLowBefore && featMyTrappedBefore > featMyTrapped && minShotsReleasing > 10 && myHomeBlots < 2) L.hitBonus = 1000;
        if (W(13) > -2 && myPrimeLength == maxPrimeLength) {
            if (L.lastHitPoint == myPrimeHigh + 1 && (myBackBefore < 13 || featMyCheckersOutsideHomeBefore >= oppOutsideBefore) && (myEscapeChance > 25 || myPrimeLength > 2) &&
                featOppPointsInOppOuter == 0 && featMyPointsAbovePrimeBefore < 2)
                L.hitBonus = 1000;
            // All of these conditions must hold before either 1000 is tried. The second 1000 needs
            // only featOppTrappedBefore below 3, so the first matters only when that fails.
            if (L.lastHitPoint < 24 && B(25) + maxTrappedReleased == 0 && featMyTrappedBefore > 1 && myPrimeLowBefore > L.lastHitPoint - 6 &&
                (B(myPrimeHigh + 1) == -1 || W(25) < -1)) {
                if (oppEscapeChance <= oppEscapeChanceBefore && featOppAnchors == 0) L.hitBonus = 1000;
                if (featOppTrappedBefore < 3) L.hitBonus = 1000;
            }
        }
        // The last rule here, so when it holds it sets 1000 even over a 2000 written above.
        if (B(7) > 1 && featMyTrappedBefore == 1 && maxMyBack < 7 && featOppTrappedBefore == 1) L.hitBonus = 1000;
    }
}

// No own blot left in the home board.
void noFurtherTrapNoHomeBlot(HittingLocals& L) {
    // Every rule of this function needs myHomeBlots to be 0.
    if (myHomeBlots == 0) {
        // myPrimeLowBefore > L.lastHitPoint - 6 keeps the run's old low end within five points
        // below the hit point; a hit on 22, for example, needs the low end at 17 or above.
        if (featOutfieldPointsGained > -1 && L.lastHitPoint < 24 && myPrimeLowBefore > L.lastHitPoint - 6) {
            // A 100 here can be replaced by the 1000s just below when the run is kept.
            if (oppPrimeLength == 5 && maxPointValueGain < 1 && featOppTrappedBefore > 1) L.hitBonus = 100;
            if (myPrimeLength >= myPrimeLengthBefore || myPrimeLowBefore > 19) {
                if (featMyHomePoints > 3) {
                    if (featHomePointsGained > 0 && maxHits == 1 && minShotsReleasing > 10) L.hitBonus = 1000;
                    if (myBackBefore > 11 && B(24) > 1 && oppBackBefore < 25) L.hitBonus = 1000;
                }
                if (minShotsLongestPrime > 10 && featHomePointsGained == maxHomePointsGained && W(19) > 1 && W(24) < 3 && myEscapeChance < 15) L.hitBonus = 1000;
            }
        }
        // Fewer than 15 in myCheckers is enough on its own for 1000, replacing any level set
        // above.
        if (myCheckers < 15) L.hitBonus = 1000;
        if (featMyHomePoints == 5 && featMyBackPastPrime < 18 && B(24) > -1) {
            if (oppEscapeChanceBefore >= oppEscapeChance) L.hitBonus = 1000;
            if (B(24) > 1) L.hitBonus = 1000;
        }
        if (L.lastHitPoint < 24) {
            // die2 > die1 holds only for unequal dice in that order, so doubles never meet this
            // rule or the nested rules below that use the same test.
            if (featOppTrappedBefore == 1 && myPrimeLength > 3 && W(L.lastHitPoint) - B(L.lastHitPoint) < 3 && die2 > die1) L.hitBonus = 1000;
            if (featHomePointsGained > 0) {
                if (featMyTrappedBefore == 0 && die2 > die1) {
                    if (minShotsLongestPrime > 10) L.hitBonus = 1000;
                    if (myPrimeLowBefore < 17) L.hitBonus = 1000;
                }
                if (oppBackBefore <= myPrimeHigh) L.hitBonus = 1000;
                if (featMyTrappedBefore > 0) {
                    if (myEscapeChance < 23 && featMyBack > 11) L.hitBonus = 1000;
                    // The two 2000s are written after the 1000s, so within this block they win
                    // when more than one rule holds.
                    if (B(12) < 2 && maxTrappedReleased == 0 && featMyHomePoints > 3) L.hitBonus = 2000;
                    if (featMyHomePoints > 2 && L.lastHitPoint < 23 && oppBackBefore == 24 && maxRaisedPrimeHigh == 0) L.hitBonus = 2000;
                }
            }
        }
        // Written after every other rule of this function, these two 2000s stand even when an
        // earlier rule set 1000 or 100.
        if (featMyBack == myPrimeLow && W(oppBackBefore) > 1 && W(myPrimeHighBefore) > 1) L.hitBonus = 2000;
        if (myHomeBlotsBefore > 0 && oppEscapeChance == minOppEscapeChance && featOppBlotsInMyOuter > 0 && featMyBackPastPrime < featOppBackOutfield) L.hitBonus = 2000;
    }
}

// The opponent had a blot on the point just above the mover's run.
void noFurtherTrapAboveTheRun(HittingLocals& L) {
    // Every level this function writes is 2000, apart from one 3000 and one 5000. Because each is
    // a plain assignment, a 2000 rule checked after the 3000 brings it back down.
    if (B(myPrimeHighBefore + 1) == -1 && myPrimeLow < 20) {
        if (B(1) > 1 && W(24) > -2 && oppBackBefore < 25) {
            if (B(L.lastHitPoint) == -1 && myPrimeLowBefore > L.lastHitPoint - 6 && myPrimeLowBefore < 19 && (featShots < 24 || maxPointValueGain - featPointValueGain < 8) &&
                oppEscapeChance < 30 && maxPrimeLength < 4)
                L.hitBonus = 2000;
            // Either of these two rules sets 2000, independent of the nested block for the case
            // where no checker of his stands on that point after the move.
            if (myPrimeHigh > myPrimeHighBefore && featOutfieldPointsGained > -2) L.hitBonus = 2000;
        }
        // No opponent checker stands there after the move.
        if (W(myPrimeHighBefore + 1) > -1) {
            if (oppBackBefore < 25 && myHomeBlots < 2) {
                if (myEscapeChance > 25 && maxMyBack < oppBackOutsideBefore) {
                    if (myPrimeHigh > myPrimeHighBefore && featHomePointsGained == maxHomePointsGained && myHomeBlots + featBlotsInDirectRangeOutfield == 0) L.hitBonus = 2000;
                    // Any one of the three alternatives opens the nested rules.
                    if (featOutfieldPointsGained > -1 || featOppTrappedBefore == 1 || myPrimeHigh > myPrimeHighBefore) {
                        if (myBackBefore < 12) {
                            if (featMyHomePoints > 3 && (myPrimeHighBefore < 22 || featOppTrappedBefore == 1 || myHomeBlots == 0) &&
                                (myPrimeLength >= myPrimeLengthBefore || myPrimeLengthBefore < 5 || myHomeBlots == 0)) {
                                if (myEscapeChance > 31) L.hitBonus = 2000;
                                if (featOppBlotsInMyHomeBefore > 1) L.hitBonus = 2000;
                            }
                            if (myEnterChance > 75 && maxRaisedPrimeHigh + myPrimeLengthBefore == 1) {
                                if (B(myPrimeHigh + 2) > 1 && featOppTrappedBefore == 2) L.hitBonus = 2000;
                                if (myPrimeLengthBefore + featMyHomePointsBefore == 2 && maxPointValueGain + maxMyAnchors == 0) L.hitBonus = 2000;
                            }
                        }
                        // The counterpart of the myBackBefore < 12 branch above; it also needs
                        // every candidate to leave more than ten shots.
                        if (myBackBefore >= 12 && minShots > 10 && W(myPrimeHighBefore + 1) > 0) L.hitBonus = 2000;
                    }
                }
                if (myEnterChance > 56 && maxRaisedPrimeHigh == 0 && featPointValueGain > -1) {
                    if (B(7) > 1 && maxMyBack == 7 && oppEscapeChance < 20) L.hitBonus = 2000;
                    if (raceLead < 0) {
                        if (featMyTrappedBefore > 1 && featMyHomePoints == 2 && maxMyAnchors + maxTrappedReleased == 0) L.hitBonus = 2000;
                        if (featOppBlotsInOppHome > 0 && featOppTrappedBefore < 3) L.hitBonus = 2000;
                        if (myEscapeChance - oppEscapeChance > 30) L.hitBonus = 2000;
                    }
                    if (featHomePointsGained > 0 && featOutfieldPointsGained > -1) L.hitBonus = 2000;
                    if (minShots > 10 && oppEscapeChance < 42 && myPrimeLengthBefore + featMyHomePointsBefore == 2) L.hitBonus = 2000;
                    if (myEnterChance > 75 && featMyTrappedBefore > 1 && myPrimeLength == maxPrimeLength) {
                        if (featCoverRolls > 10 && minShotsReleasing == 36 && myPrimeLength > 2 && featHomePointsGained == maxHomePointsGained) L.hitBonus = 2000;
                        // 3000 needs a trapped checker freed (featMyTrappedBefore above
                        // featMyTrapped), together with a blot of his in his home board before the
                        // move.
                        if (featMyTrappedBefore > featMyTrapped && featOppBlotsInOppHomeBefore > 0 && B(12) < 3) L.hitBonus = 3000;
                    }
                }
                // Needs the top of the run at exactly 22 and a run as long as any candidate's.
                // This rule and the three below can overwrite a 3000 set above.
                if (myPrimeHigh == 22 && myPrimeLength == maxPrimeLength && myBackOutsideBefore < 13 && myEnterChance > 31 && W(featMyBack) < 3 && featMyTrappedBefore > 1) L.hitBonus = 2000;
                if (myPrimeLength > 4) {
                    if (oppPrimeLength < 4 && maxMyBack < oppPrimeLow && myPrimeHighBefore < 23) L.hitBonus = 2000;
                    if (minShotsLongestPrime > 10 && featShots == minShotsHitOne) L.hitBonus = 2000;
                    if (oppOutsideBefore < 3 && raceLead < 0 && myPrimeHighBefore == 23) L.hitBonus = 2000;
                }
            }
            // The opposite case of the oppBackBefore < 25 && myHomeBlots < 2 branch above, further
            // limited to a run top below 23 and myEnterChance above 31.
            if ((oppBackBefore >= 25 || myHomeBlots >= 2) && myPrimeHighBefore < 23 && myEnterChance > 31) {
                if (myHomeBlots == 0 && featMyHomePointsBefore == 5 && featMyTrappedBefore < 2 && myBackBefore < 13 && W(myPrimeHighBefore + 1) > 1) L.hitBonus = 2000;
                // 5000 is the largest level in this function and, being written last, stands
                // unless a later call replaces it.
                if (myPrimeLength > 4 && oppPrimeHigh < 6 && myHomeBlots + featHits < 4) L.hitBonus = 5000;
            }
        }
    }
}

// At most one opponent checker trapped before the move, and the mover had checkers
// outside his home board.
void noFurtherTrapFewOppTrapped(HittingLocals& L) {
    // Every rule here needs at most one opponent checker trapped before the move and more than one
    // mover's checker outside home before it.
    if (featOppTrappedBefore < 2 && featMyCheckersOutsideHomeBefore > 1) {
        // The mover's run started within six points below the opponent's rearmost checker.
        if (myPrimeLowBefore > oppBackBefore - 6) {
            // Only a level still below 1000 is looked at by these rules, and each of them writes
            // exactly 1000, so they never lower a higher level.
            if (L.hitBonus < 1000) {
                if (myEscapeChance > 27 || myPrimeHighBefore < 21) {
                    // A tighter bound than the enclosing test: the run's low end lies within three
                    // points below his rearmost checker, so oppBackBefore 20 needs a low end of 17
                    // or above rather than 15.
                    if (myPrimeLowBefore > oppBackBefore - 4) {
                        if (myBackBefore < oppBackOutsideBefore || featMyHomePoints > 2) {
                            if (raceLead < 0 && featOppBackOutfield < 13) L.hitBonus = 1000;
                            if (featMyTrappedBefore == 0 && raceLead < -10) L.hitBonus = 1000;
                        }
                        if (featOppBlotsInOppHome > 0 && B(7) > 1) L.hitBonus = 1000;
                    }
                    if (B(1) > 1 && oppBackBefore < 23 && featMyTrappedBefore > featMyTrapped) L.hitBonus = 1000;
                    if (oppPrimeHigh < 6 && featMyTrappedBefore > 0 && myPrimeLength == maxPrimeLength) L.hitBonus = 1000;
                }
                if (myPrimeLength > 4 && oppBackOutsideBefore < 13) L.hitBonus = 1000;
                if (featMyHomePoints > 3) {
                    if (myBackOutsideBefore > oppBackOutsideBefore && maxMyBack < oppPrimeLow && featOutfieldPointsGained > -1) {
                        if (myPrimeLength == maxPrimeLength && maxPrimeLengthAheadOfOpp == 0) L.hitBonus = 1000;
                        if (myHomeBlots == 0 && (myBackOutsideBefore > 12 || myPrimeLengthBefore > 1)) L.hitBonus = 1000;
                    }
                    if (myEnterChance > 56 && maxHomePointsGained == 0) {
                        if (myBackBefore < 12 && W(24) - B(24) != 3) {
                            if (myPrimeHigh > 21 && raceLead < 10) L.hitBonus = 1000;
                            if (maxTrappedReleased == 0 && B(12) > 1 && oppEscapeChanceBefore > 11) L.hitBonus = 1000;
                        }
                        if (B(7) > 1) L.hitBonus = 1000;
                    }
                    if (myHomeBlots == 0 && featMyTrappedBefore == 1) L.hitBonus = 1000;
                }
            }
            // Outside the below-1000 guard, so these rules can replace any level with 1000 or
            // 2000.
            if (minShotsLongestPrime > 10 && myPrimeLengthBefore == maxPrimeLength) {
                if (myBackBefore > oppPrimeHigh && myHomeBlots < 2 && featShots < 20) {
                    if (myPrimeLength > 3 && oppBackOutsideBefore > myBackBefore + 1) L.hitBonus = 1000;
                    // The level drops by 1000 per home blot: no blots give 2000 and one blot gives
                    // 1000; myHomeBlots < 2 above keeps it from going lower.
                    if (myEscapeChance > 30 && featMyCheckersOutsideHomeBefore > 2) L.hitBonus = 2000 - 1000 * myHomeBlots;
                }
                if (maxTrappedReleased + featMyTrappedBefore == 1 && featMyHomePoints > 2) L.hitBonus = 2000;
            }
            // Needs a home board that went from under five points to four or more, no home blots,
            // no trapped checkers before, and minShots above 0.
            if (myHomeBlots + featMyTrappedBefore == 0 && minShots > 0 && featMyHomePointsBefore < 5 && featMyHomePoints > 3) L.hitBonus = 2000;
        }
        // Applies whatever myPrimeLowBefore was, though still inside the guard on trapped checkers
        // of his and the mover's checkers outside home.
        if (minShots > 10) {
            if (myBackBefore > oppPrimeHigh && myBackBefore < oppBackOutsideBefore && featPointValueGain > -1) {
                if (featMyBlotsInMyOuter + featMyBlotsInOppOuter + featBlotsBelowOppBack == 1) L.hitBonus = 2000;
                if (featBlotsBelowOppBack + featBlotsInDirectRangeOutfield == 1 && featOutfieldPointsGained > -1 && featShots < 15) L.hitBonus = 2000;
            }
            // maxMyBack at or above myPrimeLowBefore, together with more than ten shots for every
            // candidate, is enough for 2000.
            if (maxMyBack >= myPrimeLowBefore) L.hitBonus = 2000;
            if (myBackBefore > oppBackOutsideBefore && myBackBefore < 13) L.hitBonus = 2000;
            if (featShots == minShotsHitOne && myPrimeLowBefore < 18 && featHomePointsGained > 0) L.hitBonus = 2000;
        }
    }
}

// The opponent holds a five-point run that reaches above his home board's five point.
void noFurtherTrapHisFivePointRun(HittingLocals& L) {
    // Both tests must hold; a five-point run whose top is at 5 or lower leaves every level
    // unchanged.
    if (oppPrimeLength == 5 && oppPrimeHigh > 5) {
        if (maxMyBack < oppPrimeLow) {
            if (myPrimeHighBefore == 23 && oppBackOutsideBefore > oppPrimeHigh) L.hitBonus = 2000;
            if (featMyHomePoints > 2 && featPointValueGain > -1 && myPrimeHigh >= myPrimeHighBefore) {
                if ((featMyBack == oppPrimeLow - 1 || featMyAnchors > 1) && (W(24) < 2 || B(24) > 1) && (W(25) < -1 || myBackBefore < oppPrimeLow - 1) &&
                    (myEnterChance > 31 || oppBlockersAheadBefore > 1) && maxTrappedReleased == 0) {
                    // Three writes in order: 2001, then 2500 if W(25) < -1, then 2000 if more than
                    // two of his checkers were trapped before. That last test therefore wins over
                    // the other two.
                    L.hitBonus = 2001;
                    if (W(25) < -1) L.hitBonus = 2500;
                    if (featOppTrappedBefore > 2) L.hitBonus = 2000;
                }
                // A floor, not a replacement: it raises a level under 500 to 500 and leaves a
                // level of 500 or more, such as the 2001 just set, as it is.
                if (L.hitBonus < 500 && featMyHomePointsBefore > 3) L.hitBonus = 500;
            }
            // 4001 needs myHomeBlots to be exactly 2, and it replaces any level set above in this
            // function.
            if (myBackOutsideBefore == myPrimeLowBefore && maxMyBack < oppPrimeLow - 1 && B(oppPrimeLow - 1) < 1 && myHomeBlots == 2) L.hitBonus = 4001;
        }
        // Outside the maxMyBack test, so this rule applies whatever maxMyBack is.
        if (featMyTrappedBefore == 1 && featMyBack > oppPrimeHigh && minShotsReleasing > 10) L.hitBonus = 2000;
    }
}

// The mover's run started outside his home board, with a scan for his single
// checkers on 12..18 before the move.
void noFurtherTrapRunOutsideHome(HittingLocals& L) {
    // Only a run whose old low end was below 20 enters this function.
    if (myPrimeLowBefore < 20) {
        // The last part needs either featShots below 20, or his anchors and his blots in the
        // mover's home board adding up to exactly one.
        if (featMyBlotsInMyOuterBefore > 0 && myHomeBlots < 2 && myPrimeLengthBefore < 5 && (featShots < 20 || featOppAnchors + featOppBlotsInMyHome == 1)) {
            if (minShots > 10 && featMyHomePoints > 1 && (featOutfieldPointsGained > -1 || featMyHomePointsBefore > 3 || featHomePointsGained > 0) &&
                W(myPrimeHighBefore + 1) == 1 && myPrimeHigh == myPrimeHighBefore && maxRaisedPrimeHigh == 0)
                L.hitBonus = 2000;
            if (featOppBlotsInOppHome > 1 && raceLead < 0 && L.lastHitPoint < 24) L.hitBonus = 2000;
        }
        if (featOppTrappedBefore < 2 && myPrimeLowBefore > oppBackBefore - 6 && oppBackBefore < 24 && featHomePointsGained > -1 &&
            (myPrimeLength == maxPrimeLength || (myPrimeLowBefore < 18 && maxRaisedPrimeHigh == 0)) && (raceLead < 10 || minShots > 10)) {
            // Starts at 19 because the loop decrements before it tests, so 18 is the first point
            // looked at.
            L.scanPoint = 19;
            // The highest point from 18 down to 12 that held a single mover's checker (or 12).
            do {
                L.scanPoint = L.scanPoint - 1;
            } while (!(B(L.scanPoint) == 1 || L.scanPoint == 12));
            // The point found must be above oppBackBefore - 7; oppBackBefore 22, for example,
            // needs 16 or more. A result of 12 passes only when oppBackBefore is 18 or lower.
            if (L.scanPoint > oppBackBefore - 7) {
                if (myPrimeLengthBefore + featMyHomePoints > 2 && myPrimeLength >= myPrimeLengthBefore) L.hitBonus = 2000;
                // 5000 is written after the 2000, so it wins when both rules hold.
                if (myEnterChance > 56 && myEscapeChance > 20 && featMyHomePoints > 2 && myBackBefore > oppPrimeHigh && featShots < 20) L.hitBonus = 5000;
            }
        }
    }
}

}  // namespace corvell::hitting
