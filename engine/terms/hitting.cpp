// The hitting term scoreTerm2 of a contact candidate: what its hits are worth.
//
// A base value for every point hit, a few adjustments, two bonus levels, the
// vetoes, and finally the candidate's race lead. The rules are hand-tuned and run
// strictly in order: a later rule that sets a word overrides an earlier one, and
// a group's condition is tested once, when the group is reached.
#include "engine/terms/hitting.h"

#include "engine/terms/terms.h"

namespace corvell {

using hitting::HittingLocals;

// Computes scoreTerm2 for one candidate. The hit-point loop records lastHitPoint, which the
// adjustment and bonus steps read, so the calls must keep this order. Each step adds to or
// overwrites scoreTerm2.
void ScoreHitting() {
    HittingLocals L;
    // All three fields start at 0 before any step reads them.
    L.hitValue = 0;
    L.lastHitPoint = 0;
    L.hitBonus = 0;
    // A candidate that sends no checker to the bar keeps -999 plus its race lead.
    if (featHits <= 0) goto addRaceLead;
    hitting::scoreHitPoints(L);
    hitting::adjustAfterHits(L);
    hitting::scoreBarBonus(L);
    hitting::scoreSecondBonus(L);
    hitting::applyHitVetoes(L);
addRaceLead:
    // Placed after the goto target, so both the no-hit path and the full path receive the race
    // lead.
    scoreTerm2 += featRaceLead;
}

namespace hitting {

// ---------------------------------------------------------------------------
// Hit values
// ---------------------------------------------------------------------------

// Every point from the mover's rearmost checker up to 24 on which an opponent blot
// stood and no opponent checker stands after the move adds its value: 200 - p
// outside the home board; in the home board the value depends on the points made,
// the mover's own blots and how easily the opponent comes back in.
void scoreHitPoints(HittingLocals& L) {
    // Walks upward from myBackBefore, so lastHitPoint ends at the highest hit point. hitValue is
    // reset to 200 - p before the hit test, for example 190 on point 10.
    for (int p = myBackBefore; p <= 24; ++p) {
        L.hitValue = 200 - p;
        // Points that fail the test add nothing and do not move lastHitPoint.
        if (!(B(p) == -1 && W(p) > -1)) continue;
        // Points up to 18 skip this block and add the base 200 - p unchanged.
        if (p > 18) {
            // With no home blot after the move, the rules below overwrite hitValue in order, so
            // the last matching rule wins.
            if (myHomeBlots == 0) {
                if (featHomePointsGained > 0 && featHomePointsGained == maxHomePointsGained) {
                    if (p < myPrimeHigh + 4) {
                        if (p < oppBackBefore) {
                            // Three levels by distance. For example, with myPrimeLowBefore 15 and
                            // myPrimeHighBefore 18, a hit on point 22 gets 500, then 400 because
                            // 22 > 20, then 200 because 22 > 21.
                            L.hitValue = 500;
                            if (p > myPrimeLowBefore + 5) L.hitValue = 400;
                            if (p > myPrimeHighBefore + 3) L.hitValue = 200;
                        }
                        // Restores 500 whenever featMyBack equals myPrimeLow, overriding the two
                        // lower levels.
                        if (featMyBack == myPrimeLow) L.hitValue = 500;
                    }
                    // Also gives 500 when more than one opponent blot left the mover's home board
                    // and more than two home points stood before the move.
                    if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1 && featMyHomePointsBefore > 2) L.hitValue = 500;
                }
                // Overrides the levels above with 30 - p, for example 8 on point 22, when
                // oppEnterChance is unchanged and above 56.
                if (oppEnterChanceBefore == oppEnterChance && oppEnterChance > 56) {
                    if (myPrimeLowBefore < p - 4) L.hitValue = 30 - p;
                    if (myPrimeLow > 18 && p == oppBackBefore) L.hitValue = 30 - p;
                }
            }
            if (myHomeBlots != 0) {
                // A deep hit that leaves blots and many shots behind a weak board is
                // worth -p, and none of the following home-blot rules look at it.
                const bool deepHitUnderFire = p > 22 && myPrimeLow < p - 5 && featMyHomePoints < 3 && featShots > 13;
                // Subtracting 200 from the base 200 - p leaves -p, for example -23 on point 23.
                if (deepHitUnderFire) L.hitValue = L.hitValue - 200;
                if (!deepHitUnderFire && featHomePointsGained < 1) {
                    // A myEnterChance of exactly 31 with oppBackBefore 25 replaces the base with
                    // 1. The rules for p = 24 below can do the same.
                    if (myEnterChance == 31 && oppBackBefore == 25) L.hitValue = 1;
                    if (p == 24) {
                        if (minShots == 0 && W(25) == -1 && myPrimeHigh < 22) L.hitValue = 1;
                        if (featOppTrapped == 1) L.hitValue = 1;
                        // These rules for p = 24 change scoreTerm2 directly rather than hitValue:
                        // -200 on the combined test, a fixed -50 on every such hit, and +60 back
                        // when myBackOutsideBefore is above 18.
                        if (W(18) > 1 && minShotsLongestPrime < 11 && (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome == 1 || W(23) > B(23))) scoreTerm2 -= 200;
                        scoreTerm2 -= 50;
                        if (myBackOutsideBefore > 18) scoreTerm2 += 60;
                    }
                    if (p == 23 && featMyHomePointsBefore < 4 && W(25) == -1 && minShotsLongestPrime < 11) scoreTerm2 -= 200;
                    // Replaces the value with 100 - p, for example 78 on point 22, for a point
                    // more than one above myPrimeHigh.
                    if (oppEnterChance > 75 && p > myPrimeHigh + 1) L.hitValue = 100 - p;
                }
            }
            // The mover holds the hit point with two or more checkers.
            if (W(p) > 1 && myBackBefore < 12) {
                // Subtracting the current hitValue here cancels the addition just below, so this
                // hit counts 0. For example, a base of 176 on point 24 is subtracted and then
                // added back.
                if (p == 24 && (oppEnterChance > 56 || (myPrimeLengthBefore == 5 && B(23) == 0)) && (featOppTrapped > 1 || W(18) > 1)) scoreTerm2 -= L.hitValue;
                // Takes a fixed 100 off scoreTerm2 for point 23, on top of adding its hitValue.
                if (p == 23 && myHomeBlotsBefore + featMyHomePoints == 2 && die1 < 3) scoreTerm2 -= 100;
            }
        }
        scoreTerm2 += L.hitValue;
        L.lastHitPoint = p;
    }
}

// ---------------------------------------------------------------------------
// Adjustments after the hit loop (hitBonus is a penalty here)
// ---------------------------------------------------------------------------

void adjustAfterHits(HittingLocals& L) {
    // hitBonus is reused as a penalty here. The last matching rule sets it, and the single
    // subtraction at the end removes it from scoreTerm2.
    L.hitBonus = 0;
    // Tests the point die1 below the highest hit, and the point a further die2 below that. The
    // first must lie above 19; for example, a hit on 24 with die1 3 tests point 21 and then 21 -
    // die2.
    if (L.lastHitPoint - die1 > 19 && W(L.lastHitPoint - die1) < 2 && B(L.lastHitPoint - die1 - die2) - W(L.lastHitPoint - die1 - die2) > 1) L.hitBonus = 50;
    // A penalty of 100 replaces 50 when the run length, maxHitsOutsideHome and the home-point
    // count sum to exactly 2.
    if (oppBackBefore < 24 && myPrimeLength + maxHitsOutsideHome + featMyHomePoints == 2) L.hitBonus = 100;
    // Hits in the opponent's home board, or no candidate of the turn hits there.
    if (featOppBlotsInOppHomeBefore > featOppBlotsInOppHome || oppHomeHitFlag == 0) {
        // Adds 700 straight to scoreTerm2, so no later reset of hitBonus can remove it.
        if (B(7) == -1 && W(7) > -1 && myEnterChance > 31 && (featMyAnchorsBefore > 0 || myPrimeLength > myPrimeLengthBefore)) scoreTerm2 += 700;
        if ((featOppTrappedBefore > 0 || featOppBlotsInOppHomeBefore < 2) && oppBackOutsideBefore > 6 && B(oppPrimeLow - 1) == -1 && W(oppPrimeLow - 1) > -1) scoreTerm2 += 100;
        // Adds 100 per opponent blot removed from his home board, for example +200 for two, when
        // the escape chance is above 30.
        if (myEscapeChance > 30) scoreTerm2 += 100 * (featOppBlotsInOppHomeBefore - featOppBlotsInOppHome);
    }
    // One opponent checker trapped while the mover's run lies well below his back.
    if (featOppTrapped == 1 && myPrimeLowBefore < oppBackBefore - 5) {
        // Gives 200 plus 150 for each home blot the move adds, for example 350 for one more. The
        // next rule can replace this with a flat 200.
        if (oppEscapeChance > oppEscapeChanceBefore) L.hitBonus = 200 + 150 * (myHomeBlots - myHomeBlotsBefore);
        if (featHomePointsGained == 0 || featHomePointsGained < maxHomePointsGained) L.hitBonus = 200;
    }
    scoreTerm2 -= L.hitBonus;
}

// ---------------------------------------------------------------------------
// Bar bonus
// ---------------------------------------------------------------------------

void scoreBarBonus(HittingLocals& L) {
    // Reset before the bonus levels. The two branches are exclusive because one needs B(25) < -1
    // and the other B(25) >= -1. When B(25) >= -1 and W(25) >= -1, nothing is added.
    L.hitBonus = 0;
    if (B(25) < -1) {
        barBonusOppAlreadyOnBar(L);
    }
    if (B(25) >= -1 && W(25) < -1) {
        // The five helpers run in order on the same hitBonus: the levels first, then the
        // home-board, no-gain and opponent-bar rules, which mostly clear or cut it, then the
        // closing levels, which can raise it again.
        barBonusLevels(L);
        barBonusHomeBoardHits(L);
        barBonusNoHomeGain(L);
        barBonusOppBackOnBar(L);
        barBonusClosingLevels(L);
    }
    // Adds the final hitBonus, including a bonus that was set after an earlier rule overwrote
    // scoreTerm2 with -999.
    scoreTerm2 += L.hitBonus;
}

// The later matching rules overwrite the earlier ones, giving 1000, 2000 when the three-count sum
// is zero, or 5000 for a release against an opponent run of 5.
void barBonusOppAlreadyOnBar(HittingLocals& L) {
    if (featMyTrappedBefore + myHomeBlots == 0 && featHomePointsGained > 0) L.hitBonus = 1000;
    if (featMyHomePoints > 3) {
        if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && myPrimeHighBefore < 22) {
            if (featHomePointsGained > 1) L.hitBonus = 1000;
            if (featHomeSpareChange + myHomeBlots + maxHomePointsGained == 0) L.hitBonus = 2000;
        }
        if (featMyTrappedBefore > featMyTrapped && oppPrimeLength == 5 && minShotsReleasing > 10) L.hitBonus = 5000;
    }
}

// Every rule here assigns rather than adds, so the last matching rule sets the level, and a later
// zero rule cancels everything before it.
void barBonusLevels(HittingLocals& L) {
    if (featMyHomePoints > 1) {
        if (oppBackBefore < 25) L.hitBonus = 200;
        // Raises the level from 200 to 500 for a hit just above the run's previous high point when
        // minShotsHitOne is above 10.
        if (B(myPrimeHighBefore + 1) == -1 && W(myPrimeHighBefore + 1) > -1 && minShotsHitOne > 10) L.hitBonus = 500;
        if (myHomeBlots == 0 && featOppTrapped > featOppTrappedBefore) L.hitBonus = 1000;
    }
    // The best home-point gain of the turn.
    if (featHomePointsGained == maxHomePointsGained) {
        // Rules that need myEnterChance above 31; each one sets 1000 or 2000.
        if (myEnterChance > 31) {
            if (featMyHomePoints > 2) {
                if (featShots < 11) L.hitBonus = 1000;
                if (myEnterChance > 56 && minShotsReleasing > 10) L.hitBonus = 1000;
            }
            if (featOppTrapped > featOppTrappedBefore) {
                if (B(13) > -2 && myEscapeChance > 30) L.hitBonus = 1000;
                // Gives 2000 when featShots is within 3 of minShotsHitOne, for example 12 against
                // 9, overriding the 1000 just above.
                if (featShots - minShotsHitOne < 4) L.hitBonus = 2000;
            }
            if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) {
                if (myEnterChance > 75) {
                    if (oppBackBefore < 24) L.hitBonus = 1000;
                    if (featOppBlotsInOppHome > 1) L.hitBonus = 2000;
                }
                if (myHomeBlots == 0 && minShotsHitTwo > 10 && featHomePointsGained > 0 && myPrimeLength == maxPrimeLength) L.hitBonus = 2000;
                if (myEscapeChance > 31) {
                    if (featHomePointsGained > 0) L.hitBonus = 2000;
                    if (B(myPrimeHigh + 1) == -1 && W(myPrimeHigh + 1) > -1 && oppEnterChance < 89) L.hitBonus = 2000;
                    if (featOppTrappedBefore > 3 && oppBackBefore == 25) L.hitBonus = 1000;
                }
            }
            if (myEscapeChance > 50 && featOppBlotsInOppHome > 0) L.hitBonus = 2000;
            if (featOppTrapped > featOppTrappedBefore && myEscapeChance > 31) L.hitBonus = 2000;
        }
        // All six conditions must hold. The last one lets home blots pass only with a positive
        // exposureVerdict.
        const bool strongBoardSafeHome = featMyHomePoints > 3 && myHomeBlots < 2 && myBackBefore < oppBackOutsideBefore &&
                                         (maxHitsOutsideHome == 0 || oppBackBefore == 25) && (myEnterChance > 31 || featMyAnchors > 0) &&
                                         (myHomeBlots == 0 || exposureVerdict > 0);
        if (strongBoardSafeHome) {
            if (featMyTrappedBefore < 2 && myEscapeChance < 50) L.hitBonus = 2000;
            // Either run test sets 2000, so when this rule matches the previous line changes
            // nothing.
            if (myPrimeLength >= myPrimeLengthBefore || myPrimeLengthBefore < 5) L.hitBonus = 2000;
        }
        if (featOppTrapped > featOppTrappedBefore && minShotsHitOne < minShotsHitTwo && oppBackBefore == 25) L.hitBonus = 2000;
    }
    // This rule sits outside the best-gain block. It needs a positive exposureVerdict, a newly
    // trapped checker, and either five home points or exactly one home blot before the move.
    if (exposureVerdict > 0 && featOppTrapped > featOppTrappedBefore && (featMyHomePoints == 5 || myHomeBlotsBefore == 1)) L.hitBonus = 2000;
    // No home point given up.
    if (featHomePointsGained > -1) {
        // Needs fewer than 4 shots, and newly trapped opponent checkers equal in number to
        // maxHitsOutsideHome.
        if (featShots < 4 && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore) {
            if (myPrimeLength >= myPrimeLengthBefore && maxRaisedPrimeLength == 0) {
                if (W(24) < 2) {
                    L.hitBonus = 2000;
                    // Lowers 2000 to 1000 when featMyCheckersOutsideHome dropped and W at the last
                    // hit point is below 2. The next two rules can raise it back.
                    if (featMyCheckersOutsideHomeBefore > featMyCheckersOutsideHome && W(L.lastHitPoint) < 2) L.hitBonus = 1000;
                }
                if (featOppTrapped > featOppTrappedBefore) L.hitBonus = 2000;
                if (W(25) < -2) L.hitBonus = 2000;
            }
            if (featMyHomePoints > 3 && featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2) L.hitBonus = 2000;
        }
        if (B(oppPrimeLow - 1) == -1 && W(oppPrimeLow - 1) > -1 && oppPrimeLength == 5) L.hitBonus = 2000;
        // The hit on the point just above the mover's run.
        if (B(myPrimeHighBefore + 1) == -1 && W(myPrimeHighBefore + 1) > -1 && exposureVerdict > 0) {
            if (myBackBefore < oppPrimeLow && maxHits == 1 && W(myPrimeHigh + 1) == 1) L.hitBonus = 2000;
            if (featHits > 1) {
                if (featOppTrappedBefore < 2) L.hitBonus = 2000;
                if (maxRaisedPrimeHigh == 0 && maxPrimeLength < 4) L.hitBonus = 2000;
                if (myPrimeHigh >= maxRaisedPrimeHigh) {
                    if (minShotsLongestPrime > 10 && myEnterChance > 56) L.hitBonus = 2000;
                    if (W(myPrimeHighBefore + 1) > 0) {
                        L.hitBonus = 2000;
                        // 3000 is the top level of this group, and it needs myPrimeHighBefore to
                        // be exactly 19.
                        if (featOppTrapped > featOppTrappedBefore && myPrimeHighBefore == 19 && featOutfieldPointsGained > -1) L.hitBonus = 3000;
                    }
                    if (myPrimeHighBefore > 20 && maxHitsOutsideHome == 0 && featMyTrappedBefore > 0) L.hitBonus = 2000;
                }
            }
            // Set last in the group, so this 3000 overrides every 2000 above.
            if (oppBackOutsideBefore < 13 && raceLead < 0 && minShotsAllReleased > 10) L.hitBonus = 3000;
        }
        if (myPrimeLength == 5 && featMyTrappedBefore < 2) L.hitBonus = 2000;
        // A double hit.
        if (featHits > 1) {
            if (exposureVerdict > 0) {
                if (featOppTrapped > featOppTrappedBefore) {
                    if (featOppBlotsInMyHomeBefore + featOppAnchors > 1 && myEscapeChance > 30 && minShotsHitOne > 10) L.hitBonus = 3000;
                    if (featOppTrappedBefore < 3) {
                        // myEnterChance must equal exactly 97.
                        if (myEnterChance == 97) {
                            if (myPrimeHigh > 19) L.hitBonus = 2000;
                            // Gives 2500 when maxHitsOutsideHome times featOppTrappedBefore is
                            // exactly 1, for example both equal to 1, and the last hit lies just
                            // above the run's previous high point.
                            if (maxHitsOutsideHome * featOppTrappedBefore == 1 && L.lastHitPoint == myPrimeHighBefore + 1) L.hitBonus = 2500;
                        }
                        if (die1 + die2 == 2) L.hitBonus = 2000;
                        if (minShotsHitOne > 8 && myHomeBlots < 2 && featPointValueGain > -1) L.hitBonus = 2000;
                    }
                    if (myEscapeChance > 40 && maxHomeGainWithHomeHit == 0 && W(oppBackBefore) < 0) L.hitBonus = 2000;
                }
                if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1) {
                    // Raises the level to 1000 only while it is still below 1000, so a higher
                    // level set earlier is kept.
                    if (myHomeBlots < 2 && L.hitBonus < 1000 && featPointValueGain == maxPointValueGain && minShotsReleasing > 10) L.hitBonus = 1000;
                    if (featOppBlotsInOppHome > 1) L.hitBonus = 2000;
                    if (featHomePointsGained > 1) L.hitBonus = 2000;
                    if (myEnterChance > 75) {
                        if (minShotsHitOne >= minShotsHitTwo && maxHitsOutsideHome > 0) L.hitBonus = 3000;
                        if (minShotsHitTwo > 10 && featHomePointsGained > 0 && B(myPrimeHighBefore + 1) == -1 && L.lastHitPoint < myPrimeHigh + 4 && maxRaisedPrimeHigh < myPrimeHighBefore + 2) L.hitBonus = 3000;
                    }
                }
            }
            // Gives 3000 to a candidate with the turn's maximum hits when featOppAnchors plus
            // opponent blots in the mover's home board exceed 1.
            if (featOppAnchors + featOppBlotsInMyHome > 1 && featHits == maxHits) L.hitBonus = 3000;
            if (featPointValueGain > -1) {
                if (maxMyBack < oppPrimeLow) {
                    if ((minShotsHitOne > 10 || featMyBack == oppPrimeLow - 1) && (myEnterChance > 31 || featShots == 0)) {
                        if (featOppBackOutfield == oppPrimeHigh) L.hitBonus = 2000;
                        if (minShots > 10 && B(12) < 3) L.hitBonus = 3000;
                    }
                    if (featOppAnchors > 0 && L.lastHitPoint == myPrimeHighBefore + maxRaisedPrimeHigh + 1) L.hitBonus = 3000;
                }
                if (myHomeBlots == 0 && myPrimeLow < 20 && featHomePointsGained > 0) {
                    if (W(24) < 1 && myPrimeHigh >= myPrimeHighBefore) L.hitBonus = 3000;
                    if (B(24) > 1 || featOppTrappedBefore < 2 || featMyHomePointsBefore > 2) L.hitBonus = 3000;
                }
            }
            // Halves whatever double-hit level was set, for example 3000 to 1500, when the
            // opponent run is 5 and maxTrappedReleased exceeds 1.
            if (oppPrimeLength == 5 && maxTrappedReleased > 1) L.hitBonus = ROUND(ext(L.hitBonus) / 2);
        }
        // Two or more further opponent checkers trapped.
        if (myPrimeHighBefore < 24 && featOppTrapped - featOppTrappedBefore > 1) {
            // Two or more newly trapped opponent checkers set 3000 outright, replacing every level
            // above. The long test after it can drop the level to 0.
            L.hitBonus = 3000;
            if (myPrimeHigh < maxRaisedPrimeHigh && maxRaisedPrimeLength >= myPrimeLengthBefore && oppBackBefore > myPrimeHighBefore && minShotsLongestPrime < 11 &&
                featOutfieldPointsGained + featHomePointsGained < 1 && (featMyHomePointsBefore < 3 || myEscapeChance < 20))
                L.hitBonus = 0;
        }
    }
    // Own home blots while a single hit would have been safe.
    if (myHomeBlots > 0 && minShotsHitOne < 11) {
        if (featHomePointsGained < maxHomePointsGained) {
            if (featOppTrapped > featOppTrappedBefore && myPrimeLengthBefore - myPrimeLength > 1) L.hitBonus = 0;
            // Halves the level rather than clearing it when maxHitsOutsideHome exceeds 1 and there
            // was a home blot before the move.
            if (maxHitsOutsideHome > 1 && myHomeBlotsBefore > 0) L.hitBonus = ROUND(ext(L.hitBonus) / 2);
        }
        if (featOutfieldPointsGained < 0 && L.lastHitPoint == maxRaisedPrimeHigh && featOppTrappedBefore > 2) L.hitBonus = 0;
    }
}

// Runs only when opponent blots were removed from the mover's home board. Every rule here lowers
// the level, to 0, to a fraction, or to the fixed 100.
void barBonusHomeBoardHits(HittingLocals& L) {
    if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) {
        // The highest hit point is held with two or more checkers above the back checkers.
        if (W(L.lastHitPoint) > 1 && L.lastHitPoint > featMyBackPastPrime) {
            // Rules for a last hit on 24.
            if (L.lastHitPoint == 24) {
                if (featMyHomePoints < 4 && myPrimeLowBefore < 20) {
                    if (myPrimeLength < myPrimeLengthBefore || myHomeBlots > myHomeBlotsBefore) L.hitBonus = 0;
                    if (die2 > die1) L.hitBonus = 0;
                }
                if (myPrimeLength < maxPrimeLength) {
                    if (maxPrimeLength == 5) {
                        if (myBackBefore < oppPrimeLow && featHomePointsGained < 2) L.hitBonus = 0;
                        if (myPrimeHigh < myPrimeHighBefore) L.hitBonus = 0;
                    }
                    if (W(25) < -2 && featHits < maxHits) L.hitBonus = 0;
                    if (featMyHomePoints < 5) {
                        if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome == 1 && myPrimeHigh < myPrimeHighBefore - 1 && myBackOutsideBefore < 13) L.hitBonus = 0;
                        if (minShotsLongestPrime < 11 && myPrimeHighBefore > 21) L.hitBonus = 0;
                        if (myPrimeLowBefore < 19 && myPrimeLow > 18) L.hitBonus = 0;
                        if (featHomePointsGained > 1 && myPrimeLength < myPrimeLengthBefore && featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2) L.hitBonus = 0;
                    }
                }
            }
            if (featMyHomePoints < 4 && featHomePointsGained < 1 && oppBackBefore > 22 && maxHitsOutsideHome > 0) L.hitBonus = 0;
        }
        if (oppPrimeLength == 5 && myBackOutsideBefore == myPrimeLowBefore && maxMyBack < oppPrimeLow - 1 && B(oppPrimeLow - 1) < 1) L.hitBonus = 0;
        // The move leaves many shots.
        if (featShots > 10) {
            // On a last hit at 24 with the trapped count unchanged, the cuts below compound. For
            // example, 2000 becomes 200 at the first cut and 100 at the second, before the F
            // scalings apply.
            if (L.lastHitPoint == 24) {
                if (featOppTrapped == featOppTrappedBefore) {
                    if (B(myPrimeHighBefore + 1) > -1 && minShotsHitOne < 11) L.hitBonus = ROUND(ext(L.hitBonus) / 10);
                    if (maxMyBack > 11) L.hitBonus = ROUND(ext(L.hitBonus) / 2);
                    if (featMyHomePoints < 3) {
                        if (featMyBlotsInOppHome + maxMyAnchors > 2) L.hitBonus = ROUND(F(0.8f) * L.hitBonus);
                        if (myEscapeChance < 20) L.hitBonus = 0;
                    }
                    if (myPrimeLength + featMyHomePoints < 3 && featOppBlotsInMyHomeBefore < 3) L.hitBonus = 0;
                    if (myHomeBlots - myHomeBlotsBefore > 1 && featMyTrappedBefore == 0) L.hitBonus = 0;
                    if (featMyTrappedBefore == 1 && myEscapeChance < 20 && featMyHomePoints < 3) L.hitBonus = 0;
                    if (maxHitsOutsideHome > 0) L.hitBonus = ROUND(F(0.66f) * L.hitBonus);
                    if (maxHitsOutsideHome <= 0 && minShots < 11 && featOppAnchors == 0) {
                        if (featMyHomePoints < 4 && featMyTrappedBefore == 1 && myEscapeChance > 30) L.hitBonus = 0;
                        if (featOppBlotsInOppHomeBefore + featMyTrappedBefore + minShotsLongestPrime == 0) L.hitBonus = 0;
                        if (featMyHomePoints < 3 && featOppBlotsInMyHomeBefore < 3) {
                            if (maxPrimeLength - myPrimeLength > 1) L.hitBonus = 0;
                            if (B(myPrimeHighBefore + 1) > -1) {
                                // Divides by 10, then halves again when no opponent blots stand
                                // outside the mover's home board, for example 2000 to 200 to 100.
                                L.hitBonus = ROUND(ext(L.hitBonus) / 10);
                                if (featOppBlotsOutsideMyHome == 0) L.hitBonus = ROUND(ext(L.hitBonus) / 2);
                                if (myPrimeLength < 3) {
                                    L.hitBonus = 0;
                                    // Overwrites the whole scoreTerm2 accumulated so far,
                                    // discarding the hit values and direct adjustments. Later
                                    // bonus steps and the race lead still add on top of -999.
                                    scoreTerm2 = -999;
                                }
                            }
                            if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1) L.hitBonus = 0;
                            if (myEscapeChance < 23) L.hitBonus = 0;
                        }
                        if (myHomeBlots - myHomeBlotsBefore > 1 && featOutfieldPointsGained < 0) L.hitBonus = 0;
                    }
                    // A minShotsTrapping below 20 clears the level regardless of every cut above.
                    if (minShotsTrapping < 20) L.hitBonus = 0;
                }
                if (featOppTrapped != featOppTrappedBefore && featMyTrappedBefore < 2 && myEnterChance < 56 && myBackOutsideBefore > 12 && featMyBlotsInMyOuter > 0) L.hitBonus = 0;
                if (maxHitsOutsideHome > 0 && featHomePointsGained < maxHomePointsGained) L.hitBonus = 0;
            }
            // From here the rules apply to any last hit point while featShots exceeds 10.
            if (myHomeBlots > 2) L.hitBonus = 0;
            if (myHomeBlots - myHomeBlotsBefore > 1) {
                if (maxTrappedReleased > 0 && W(24) == 1) L.hitBonus = 0;
                if (featOutfieldPointsGained < 0) L.hitBonus = 0;
                if (myEnterChance == 31) L.hitBonus = 0;
                if (maxPrimeLength - myPrimeLength > 1) L.hitBonus = 0;
            }
            // Some candidate of the turn leaves few shots.
            if (minShots < 11) {
                if (myPrimeLengthBefore > 4 && myPrimeLength < 5 && featOppAnchors == 0 && oppBackOutsideBefore < 12) L.hitBonus = 0;
                // Halves the level for a last hit more than one above myPrimeHigh while B(12) is
                // below the mover's outside count before the move.
                if (B(12) < featMyCheckersOutsideHomeBefore && oppBackBefore < 25 && maxMyBack > 11 && L.lastHitPoint > myPrimeHigh + 1) L.hitBonus = ROUND(ext(L.hitBonus) / 2);
                if (myEscapeChance < 23) {
                    if (featMyHomePoints < 3) {
                        if (minShotsHitOne < 11) {
                            if (myPrimeLength == 1) L.hitBonus = ROUND(ext(L.hitBonus) / 2);
                            if (oppEscapeChance > oppEscapeChanceBefore) L.hitBonus = 0;
                        }
                        if (myPrimeLowBefore < L.lastHitPoint - 5 && myPrimeLength < maxPrimeLength && maxTrappedReleased > 0) L.hitBonus = 0;
                    }
                    if (raceLead > 10 && featHomePointsGained < 1) {
                        if (oppBackBefore == 25) {
                            if ((featMyBack < oppPrimeLow || featPointValueGain < 0) && minShotsReleasing < 11 && B(7) < 2) {
                                if (minShotsAllReleased < 11) L.hitBonus = 0;
                                if (oppPrimeLength > 3) L.hitBonus = 0;
                            }
                            if (featMyTrappedBefore == 1 && myEnterChance < 75) L.hitBonus = 0;
                        }
                        if (maxMyBack > oppBackOutsideBefore) L.hitBonus = 0;
                    }
                }
                if (minShotsHitOne < 11 || oppBackBefore == 25) {
                    if (myEscapeChance < 26 && featMyHomePoints < 4 && myBackBefore > oppBackOutsideBefore) L.hitBonus = 0;
                    if (L.lastHitPoint == 24 && myEscapeChance < 50) {
                        if (oppOutsideBefore == featOppTrapped) L.hitBonus = 0;
                        if (featHomePointsGained < maxHomePointsGained && maxHomePointsGained > 1) L.hitBonus = 0;
                        // Fewer than 6 cover rolls overwrites scoreTerm2 with -999. Because 6 is
                        // also below 11, the next rule clears the level as well, so only later
                        // helpers can set a new bonus on top.
                        if (featCoverRolls < 6) scoreTerm2 = -999;
                        if (featCoverRolls < 11) L.hitBonus = 0;
                        if (myPrimeLow > myPrimeLowBefore) L.hitBonus = 0;
                        if (featMyHomePoints < 3 && featOppBlotsInMyHomeBefore + featOppAnchors < 3) L.hitBonus = 0;
                        if (maxMyBack > oppBackOutsideBefore) L.hitBonus = 0;
                        if (maxMyBack > 11) L.hitBonus = 0;
                    }
                    if (featMyCheckersOutsideHomeBefore == 1) L.hitBonus = 0;
                    if (featMyHomePoints == 1 && L.lastHitPoint > 20) {
                        if (maxHomeGainWithHomeHit > 0 && myHomeBlotsBefore > 0) L.hitBonus = 0;
                        if (featMyTrappedBefore < 2 && minShotsAllReleased < 11) L.hitBonus = 0;
                    }
                    // Rules on minShotsTrapping below 11; each one clears the level.
                    if (minShotsTrapping < 11) {
                        if (oppPrimeLength == 5 && featMyTrappedBefore > 2) L.hitBonus = 0;
                        if (L.lastHitPoint > myPrimeHigh + 1 && oppEnterChance > 56) {
                            if (featMyTrappedBefore == featMyTrapped && featHomePointsGained < 1) {
                                if (maxPrimeLength - myPrimeLength > 1) L.hitBonus = 0;
                                if (myEnterChance < 75 && maxMyBack < oppPrimeLow) L.hitBonus = 0;
                            }
                            if (maxHomeGainWithHomeHit > maxRaisedPrimeHigh && die1 == die2) L.hitBonus = 0;
                            if (featOppBackOutfield > featMyBackPastPrime && minShotsHitTwo - minShotsHitOne > 4) {
                                if (W(12) < 2) L.hitBonus = 0;
                                if (myEscapeChance < 12) L.hitBonus = 0;
                            }
                            if (featOutfieldPointsGained < 0) L.hitBonus = 0;
                        }
                        if (featOutfieldPointsGained < 0) {
                            if (featBlotsInDirectRange > 1 && myEnterChance < 89 && featMyHomePoints < 4) L.hitBonus = 0;
                            if (myPrimeLength < myPrimeLengthBefore && myPrimeHigh - myPrimeHighBefore < 2 && featOppTrappedBefore == 2 && myBackOutsideBefore < 13) L.hitBonus = 0;
                        }
                        if (maxRaisedPrimeHigh - myPrimeHigh > 1 && B(myPrimeHighBefore + 1) > -1) L.hitBonus = 0;
                        if (featOppTrappedBefore > 1 && maxPrimeLength > myPrimeLengthBefore + 1 && maxPrimeLength > 4) L.hitBonus = 0;
                    }
                    if (minShotsAllReleased < 11 && maxMyBack > 9 && B(13) < -1 && oppPrimeLength > 2 && myEnterChance < 89) L.hitBonus = 0;
                }
                // Without a positive exposureVerdict, a featMyBack above 12 clears the level for
                // any candidate with more than 10 shots while minShots is below 11.
                if (exposureVerdict == 0 && featMyBack > 12) L.hitBonus = 0;
            }
            // Some candidate of the turn hits outside the home board.
            if (maxHitsOutsideHome > 0) {
                // Sets a fixed 100, replacing any level, when the entry, escape and trapped-count
                // tests all hold along with any one of the three run tests.
                if ((myPrimeLowBefore < L.lastHitPoint - 5 || featOutfieldPointsGained < 0 || maxPrimeLength > myPrimeLength + 1) && oppEnterChance > 89 && myEscapeChance < 37 &&
                    featMyTrappedBefore + maxHitsOutsideHome > 2)
                    L.hitBonus = 100;
                // Losing two or more outfield points with fewer than 2 home points gained clears
                // the level.
                if (featOutfieldPointsGained < -1 && featHomePointsGained < 2) L.hitBonus = 0;
            }
        }
    }
}

// Applies only with no home point gained and myPrimeLowBefore below 20; it only divides or clears
// the level.
void barBonusNoHomeGain(HittingLocals& L) {
    if (featHomePointsGained < 1 && myPrimeLowBefore < 20) {
        // The run got shorter.
        if (myPrimeLength < myPrimeLengthBefore) {
            if (myPrimeLengthBefore > 4) {
                // Quarters the level, for example 2000 to 500.
                if (maxHitsOutsideHome > 0 && myEnterChance < 89 && (myHomeBlots > 0 || oppBackBefore == 25)) L.hitBonus = ROUND(ext(L.hitBonus) / 4);
                if (oppBackBefore == 25 && myHomeBlots > 0) L.hitBonus = 0;
                if (featMyHomePoints < 4 && myBackOutsideBefore < 12) L.hitBonus = 0;
            }
            if (myPrimeHighBefore > 21 && myPrimeHighBefore > myPrimeHigh + 1 && myBackOutsideBefore < 13 && featMyTrappedBefore > 0) L.hitBonus = 0;
        }
        // The run moved into the home board.
        if (myPrimeLow > 19) {
            // Either test clears the level for a run that now starts above 19.
            if (featHomePointsGained < maxHomePointsGained) L.hitBonus = 0;
            if (myPrimeHighBefore > 21) L.hitBonus = 0;
        }
    }
}

// Only for an oppBackBefore of 25; every rule in this function clears the level.
void barBonusOppBackOnBar(HittingLocals& L) {
    if (oppBackBefore == 25) {
        // Rules for a last hit on 24 with W(25) above -3.
        if (L.lastHitPoint == 24 && W(25) > -3) {
            if (featOppAnchors == 0 && B(23) < 2 && featMyHomePoints < 5 && maxHits > 1) L.hitBonus = 0;
            if (myHomeBlots > myHomeBlotsBefore && featAttackersOnOppBlots == 0) {
                if ((featMyTrappedBefore > 1 || oppPrimeHigh > myBackBefore + 5) && featOppTrappedBefore < 4 && myEnterChance < 89) L.hitBonus = 0;
                if (myPrimeHigh < 22 && myPrimeLength < 5) L.hitBonus = 0;
            }
            if (myPrimeHigh < maxRaisedPrimeHigh) L.hitBonus = 0;
            if (myPrimeHigh < myPrimeHighBefore && myPrimeLowBefore < 19) L.hitBonus = 0;
        }
        // More than one home blot clears the level, whatever the hit point.
        if (myHomeBlots > 1) L.hitBonus = 0;
        if (featHomePointsGained < 1 && featMyHomePoints < 5) {
            if (myBackBefore > oppPrimeHigh) {
                if (myHomeBlots > 0 && myEnterChance < 75 && W(18) < 2) L.hitBonus = 0;
                if (featOppTrapped > featOppTrappedBefore && featOppAnchors == 1 && featMyCheckersOutsideHomeBefore > 1) L.hitBonus = 0;
                if (myPrimeLength < myPrimeLengthBefore && myPrimeLow > myPrimeLowBefore && myPrimeHighBefore > 18) L.hitBonus = 0;
            }
            if (myBackBefore <= oppPrimeHigh && minShotsAllReleased < 11 && featOppBlotsInMyHomeBefore + featOppAnchors < 2 && W(24) > B(24)) L.hitBonus = 0;
            if (B(1) > 1 && myBackOutsideBefore > 13) L.hitBonus = 0;
        }
        // Some other candidate raises the run higher.
        if (myPrimeHigh < maxRaisedPrimeHigh && featMyHomePoints < 5) {
            if (featOppTrappedBefore > 1 && myPrimeLength < maxPrimeLength && maxHomeGainWithHomeHit == 0 && featMyTrapped > 0) L.hitBonus = 0;
            if (B(myPrimeHighBefore + 1) == 1) {
                if (maxHitsOutsideHome == 0 || (featMyTrappedBefore < 2 && myPrimeLengthBefore > 1)) L.hitBonus = 0;
                if (maxRaisedPrimeHigh == 23) L.hitBonus = 0;
            }
            if (maxRaisedPrimeHigh - myPrimeHigh > 1 && featOppTrapped > featOppTrappedBefore) L.hitBonus = 0;
        }
    }
}

// The final bonus helper. It can clear the level or set new levels up to 9000 and beyond,
// overriding whatever the earlier helpers left.
void barBonusClosingLevels(HittingLocals& L) {
    // Clears the level before the rules below, which can still set a new one.
    if (myEscapeChance < 20 && oppPrimeHigh > featMyBack + 3 && maxTrappedReleased > 0 && featMyHomePointsBefore > 4) L.hitBonus = 0;
    // The mover's lowest home point was already made.
    if (maxHitsOutsideHome < 2 && B(19) > 1) {
        // 7000 needs myPrimeHighBefore to be exactly 22. The 3000 rule runs second and overrides
        // it when a checker is newly trapped.
        if (myHomeBlots == 0 && W(25) < -2) {
            if (myBackBefore > oppPrimeHigh && myPrimeHighBefore == 22) L.hitBonus = 7000;
            if (featOppTrapped > featOppTrappedBefore) L.hitBonus = 3000;
        }
        // Any one of the three alternatives opens this block. The two named tests below must then
        // both hold for the levels to apply.
        if (exposureVerdict > 0 || myPrimeHigh == 24 || (myPrimeHigh == maxRaisedPrimeHigh && myPrimeLow < 20)) {
            const bool strongBar = W(25) < -2 || (raceLead < -30 && featOppTrappedBefore < 2) || (myHomeBlots == 0 && myPrimeLength > myPrimeLengthBefore);
            const bool boardOrRunGain = oppBackBefore < 25 || featHomePointsGained > 0 || (myPrimeHigh < 24 && maxHomeGainWithHomeHit == 0);
            if (strongBar && boardOrRunGain) {
                // Sets a base level of 3000, and the rules below replace it in order, with the
                // trapping rule having the last word.
                L.hitBonus = 3000;
                if (minShotsTrapping < 11 && L.lastHitPoint == 24) {
                    if (W(24) > 1 && featHomePointsGained < 1) L.hitBonus = 1000;
                    if (featCoverRolls < 11) L.hitBonus = 1000;
                    // Gives 50, replacing the 1000 levels just above, when there are fewer than 4
                    // home points and oppBackBefore is below 25.
                    if (featMyHomePoints < 4 && oppBackBefore < 25) L.hitBonus = 50;
                }
                if (featOutfieldPointsGained < 0 && myHomeBlots > 0 && minShotsHitOne < 11) L.hitBonus = 2000;
                // Gains of two or more home points give 5000, then 7000 when more than one
                // opponent blot left the home board, then 9000 when myPrimeHigh rose by more than
                // 2.
                if (featHomePointsGained > 1) {
                    L.hitBonus = 5000;
                    if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1) L.hitBonus = 7000;
                    if (myPrimeHigh - myPrimeHighBefore > 2) L.hitBonus = 9000;
                }
                if (featOppTrapped > featOppTrappedBefore && B(24) > -1 && L.lastHitPoint < 23) {
                    L.hitBonus = 4000;
                    // Adds 3500 per home point gained on top of 4000, for example 7500 for one
                    // point and 11000 for two; a gain of 0 leaves 4000.
                    if (featOppTrappedBefore < 3) L.hitBonus = L.hitBonus + 3500 * featHomePointsGained;
                }
            }
            // Clears every level of this block when myPrimeHigh is below 19, even 9000.
            if (myPrimeHigh < 19) L.hitBonus = 0;
        }
    }
    // The mover's back checkers stand at or near the opponent's run.
    if (featMyBack > oppPrimeLow - 2 && myHomeBlots < 2) {
        // Sums the escape chance and the current level. With a level of 0, myEscapeChanceBefore
        // must be below 7; a level of 50 or more fails unless myEscapeChanceBefore is negative.
        if (myEscapeChanceBefore + L.hitBonus < 7 && myBackOutsideBefore > 12 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3) L.hitBonus = 2000;
        if (oppPrimeLength == 5) {
            if (oppBackBefore < 24 && featPointValueGain > -1 && (myEscapeChance > 10 || minShotsReleasing > 10) && minShotsTrapping > 11) L.hitBonus = 3000;
            // Sets 2000 only when the level is still 0, after the 3000 rule above had its chance.
            if (L.hitBonus == 0 && myBackOutsideBefore > 12 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3) L.hitBonus = 2000;
            if (myHomeBlots == 0) {
                // 5000 needs die2 above die1, more home points than before, and either
                // maxTrappedReleased or maxHitsOutsideHome equal to 0. The next rule can also set
                // 5000.
                if (featMyHomePoints > featMyHomePointsBefore && die2 > die1 && (maxTrappedReleased == 0 || maxHitsOutsideHome == 0)) L.hitBonus = 5000;
                if (maxMyBack < oppPrimeLow && featMyTrappedBefore > featMyTrapped) L.hitBonus = 5000;
            }
        }
    }
}

}  // namespace hitting
}  // namespace corvell
