// The closing rules of the hitting term's second bonus level, for every hitting
// candidate: levels by the mover's home points and the opponent's checkers trapped
// behind the mover's run, mostly 2000 to 5000. A level of 2001 rather than 2000
// spares a candidate with own home blots most of the vetoes that follow.
#include "engine/terms/hitting.h"

namespace corvell::hitting {

// The mover had exactly two points in his run and home board together, and no
// home blot.
void secondBonusTwoPointsBefore(HittingLocals& L) {
    // Each rule here assigns the level outright rather than adding to it, so when both conditions
    // hold, the second rule's value replaces the first's.
    if (myPrimeLengthBefore + featMyHomePointsBefore == 2 && myHomeBlotsBefore == 0) {
        // With dice from 1 to 6, a sum of 12 needs both dice at 6.
        if (die1 + die2 == 12 && B(12) > 3 && maxMyBack < oppPrimeHigh) L.hitBonus = 1000;
        // The level falls by 800 for each hit the turn can make outside the home board: 0 gives
        // 2000, 1 gives 1200, 2 gives 400 and 3 would give -400. This can also replace a 1000 just
        // set by the rule above.
        if (oppBackBefore == 20 && W(20) == 1 && myEnterChance < 97) L.hitBonus = 2000 - 800 * maxHitsOutsideHome;
    }
}

// Four home points after the move and a hit in the home board.
void secondBonusFourHomePoints(HittingLocals& L) {
    // The outer gate needs exactly four home points after the move, fewer opponent blots in the
    // mover's home board than before, and either a positive exposureVerdict or no own home blot
    // left.
    if (featMyHomePoints == 4 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && (exposureVerdict > 0 || myHomeBlots == 0)) {
        // The last hit landed on the point just above the run's top before the move; for example,
        // a run topping at 18 and a hit on 19.
        if (L.lastHitPoint == myPrimeHighBefore + 1) {
            if (maxHitsOutsideHome == 0 && myPrimeLength > 4) L.hitBonus = 2000;
            if (myEscapeChance > 50 && myPrimeLow < 20 && W(25) < -1) L.hitBonus = 2000;
        }
        // Only a candidate whose run is as long as the longest run any candidate of the turn makes
        // takes these rules.
        if (myPrimeLength == maxPrimeLength) {
            if (myPrimeLength > 4 && myEscapeChance > 56) L.hitBonus = 2000;
            if (myEnterChance > 75 && oppBackOutsideBefore < 13) L.hitBonus = 2000;
            if (featHomePointsGained > 0) {
                if (featMyTrappedBefore - featMyTrapped > 1 && maxMyBack < oppBackOutsideBefore) L.hitBonus = 2000;
                // Sets 2001, not 2000, but the featOppTrapped rules below run after it and can
                // bring the level back to 2000.
                if (featMyCheckersOutsideHomeBefore - B(18) < 3) L.hitBonus = 2001;
            }
        }
        // More than three opponent checkers are left trapped. Either rule writes 2000 and so
        // overrides a 2001 set just above.
        if (featOppTrapped > 3) {
            if (W(25) < -1) L.hitBonus = 2000;
            if (L.lastHitPoint == myPrimeHighBefore + 1) L.hitBonus = 2000;
        }
    }
}

// The opponent holds a point in the mover's home board and the candidate hits
// there, leaving fewer than 20 shots.
void secondBonusBesideHisAnchor(HittingLocals& L) {
    // All three gates must hold: the opponent keeps at least one anchor, the play leaves fewer
    // than 20 shots, and the count of his blots in the mover's home board fell.
    if (featOppAnchors > 0 && featShots < 20 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) {
        // His rearmost point held three or more checkers.
        if (B(oppBackBefore) < -2) {
            if (B(25) < -1) L.hitBonus = 2000;
            // Needs at least two home points before, no hit available outside the home board for
            // the turn, no home point lost, and either fewer than three blots in the two outer
            // boards or no outfield point lost.
            if (featMyHomePointsBefore > 1 && maxHitsOutsideHome == 0 && featHomePointsGained > -1 &&
                (featMyBlotsInMyOuter + featMyBlotsInOppOuter < 3 || featOutfieldPointsGained > -1)) {
                if (W(L.lastHitPoint) > 0 && myEscapeChance > 33 && featMyPointsAbovePrimeBefore > 0) L.hitBonus = 2000;
                if (myHomeBlots == 0) L.hitBonus = 2000;
            }
            // This rule comes last in its block, so 2500 replaces any 2000 from the rules above
            // when W at the last hit point exceeds 1 and fewer than 11 shots are left.
            if (W(L.lastHitPoint) > 1 && featShots < 11) L.hitBonus = 2500;
        }
        // His rearmost checker stood on his bar, and this is the best play of the turn.
        if (oppBackBefore == 25 && featMyTrappedBefore < 2 && maxHomeGainWithHomeHit == 0 && myEscapeChance > 10 &&
            (maxHitsOutsideHome == 0 || featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1 || L.lastHitPoint < 24) && featOutfieldPointsGained > -1 &&
            myPrimeLength == maxPrimeLength && featHomePointsGained == maxHomePointsGained) {
            // Starts from 2100 and adds 300 per hit the turn could make outside the home board: 0
            // gives 2100 and 1 gives 2400. The next rule can add 250 more, so one such hit
            // together with a double home-board hit gives 2650.
            L.hitBonus = 2100 + 300 * maxHitsOutsideHome;
            if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1 && maxHitsOutsideHome > 0) L.hitBonus = L.hitBonus + 250;
        }
    }
}

// A home point gained together with a hit in the home board, while the level is
// below 2000 and the mover's run starts below 20.
void secondBonusHomeGainWithHomeHit(HittingLocals& L) {
    // The L.hitBonus < 2000 gate reads the level left by the earlier closing rules, so moving this
    // function ahead of them would change which candidates enter it.
    if (featHomePointsGained > 0 && featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && L.hitBonus < 2000 && myPrimeLow < 20) {
        // The run raised through his blot just above it.
        if (myPrimeHigh > myPrimeHighBefore && B(myPrimeHighBefore + 1) == -1) {
            // A longer run with no home blot first gets 1000, which is raised to 2000 once the run
            // is longer than four.
            if (myHomeBlots == 0 && myPrimeLength > myPrimeLengthBefore) {
                L.hitBonus = 1000;
                if (myPrimeLength > 4) L.hitBonus = 2000;
            }
            // Applies to the candidate with the fewest shots of the turn, or to any candidate
            // leaving fewer than 11 shots.
            if (featShots == minShots || featShots < 11) {
                if (featMyTrappedBefore > 0 && myPrimeLength == maxPrimeLengthHomeHit && featOutfieldPointsGained > -2) {
                    if (myPrimeHigh > myPrimeHighBefore + 1) L.hitBonus = 2000;
                    if (myPrimeLength > myPrimeLengthBefore || featOppBlotsInOppOuterBefore == 0) L.hitBonus = 2000;
                }
                if (featHomePointsGained > 1) L.hitBonus = 2000;
                if (featMyTrappedBefore > 1 && featMyBack > oppPrimeHigh && myEscapeChance < 30) L.hitBonus = 2000;
                if (featOutfieldPointsGained > -1 && featShots < 11) L.hitBonus = 2000;
            }
            // A run whose top rises by three or more points gets 2000 whatever the shot count.
            if (myPrimeHigh - myPrimeHighBefore > 2) L.hitBonus = 2000;
            if (featHits > 1 && W(25) < -2) L.hitBonus = 2000;
        }
        // The last hit on 24, now held with two checkers.
        if (L.lastHitPoint == 24 && W(24) == 2) {
            // Every rule in this block writes the same 2000, so their order does not matter here
            // and any one holding is enough.
            if (maxMyBack > 11 && featMyCheckersOutsideHomeBefore < 5 && myPrimeLength >= myPrimeLengthBefore) L.hitBonus = 2000;
            // maxRaisedPrimeHigh - myPrimeHighBefore < 2 means no candidate raises the run's top
            // by two or more points; for example, a top of 19 and a best raised top of 20 pass.
            if ((myBackBefore > 12 || maxMyBack > myPrimeLowBefore - 1) && myPrimeLength >= myPrimeLengthBefore && maxRaisedPrimeHigh - myPrimeHighBefore < 2) L.hitBonus = 2000;
            if (B(23) > 2 && maxRaisedPrimeHigh + featHomeSpareChange == 0) L.hitBonus = 2000;
            if (myBackBefore == 12 && featHomePointsGained > 1 && featOutfieldPointsGained > -2) L.hitBonus = 2000;
            if (myBackBefore > oppBackOutsideBefore && featOppTrapped == -W(25) && myPrimeHighBefore < 22 && maxRaisedPrimeHigh - myPrimeHighBefore < 2) L.hitBonus = 2000;
        }
        // The last hit elsewhere, and no own home blot.
        if (L.lastHitPoint != 24 && myHomeBlots == 0) {
            // The run's low end before the move lies no more than five points below the hit point;
            // for example, a hit on 21 needs myPrimeLowBefore of 16 or more.
            if (myPrimeLowBefore > L.lastHitPoint - 6) {
                if (L.lastHitPoint == myPrimeHighBefore + 2 && maxRaisedPrimeHigh > 0 && myPrimeLength >= maxRaisedPrimeLength) L.hitBonus = 2000;
                if (maxHomePointsGained == 1) {
                    if (myPrimeLowBefore < 18 && maxRaisedPrimeHigh - myPrimeHighBefore < 2 && B(maxRaisedPrimeHigh) > -1 && B(19) > 3 && B(19) > W(19)) {
                        // The next rule repeats this three-way test, and when featOppTrappedBefore
                        // is 1 it replaces this 2000 with 2400.
                        if (myPrimeLength >= myPrimeLengthBefore || myPrimeLengthBefore < 4 || myPrimeLowBefore < 17) L.hitBonus = 2000;
                        if ((myPrimeLength >= myPrimeLengthBefore || myPrimeLengthBefore < 4 || myPrimeLowBefore < 17) && featOppTrappedBefore == 1) L.hitBonus = 2400;
                    }
                    if (L.lastHitPoint < 22 && myPrimeLength >= myPrimeLengthBefore && featMyBack - myBackBefore > 3 && W(featMyBack) > 1) L.hitBonus = 2000;
                    if (featOutfieldPointsGained > -1) {
                        if (L.lastHitPoint < 22 && myPrimeLength >= maxRaisedPrimeLength && W(oppBackBefore) < 0) L.hitBonus = 2000;
                        if (featMyHomePoints > 3) {
                            if (hitTrapsFlag == 1) L.hitBonus = 2000;
                            if (minShotsHitOne > 10) L.hitBonus = 2000;
                            // 2500 comes after the two 2000 rules, so it wins whenever it holds.
                            if (B(24) > 1 && (featMyTrappedBefore < 2 || minShotsAllReleased > 10)) L.hitBonus = 2500;
                        }
                    }
                    if (featOppTrapped > 1 && L.lastHitPoint < 23) {
                        if (featOutfieldPointsGained > -1 && B(24) + W(24) < 3) {
                            if (minShotsTrapping > 6 && maxPrimeLength == myPrimeLengthBefore) L.hitBonus = 2000;
                            if (B(myPrimeHighBefore + 1) < -1) L.hitBonus = 2000;
                        }
                        if (minShotsTrapping > 10 && myPrimeLength == maxPrimeLength && W(L.lastHitPoint) > 1 && featShots < minShotsTrapping) L.hitBonus = 2000;
                    }
                }
                // Applies only when the turn's best home gain is not exactly one point, yet this
                // candidate gains two.
                if (maxHomePointsGained != 1 && featHomePointsGained == 2 && oppBackBefore == 24 && featMyHomePointsBefore > 1 && myBackBefore > 11) L.hitBonus = 2000;
            }
            if (B(24) > 1 && featMyHomePoints > 4) L.hitBonus = 2000;
            // Checked last, so 2001 replaces a 2000 from the rule above.
            if (W(25) < -2) L.hitBonus = 2001;
        }
    }
}

// At most one opponent checker stood behind the mover's run before the move.
void secondBonusFewOppTrappedBefore(HittingLocals& L) {
    // The three calls run in this order and each one assigns outright. The two-or-more-trapped
    // rules therefore see, and may replace, whatever the none- or one-trapped rules set.
    if (featOppTrappedBefore < 2) {
        secondBonusNoneOfHisTrapped(L);
        secondBonusOneOfHisTrapped(L);
        secondBonusTrapsTwoOrMore(L);
    }
}

// None of his checkers stood behind the mover's run.
void secondBonusNoneOfHisTrapped(HittingLocals& L) {
    if (featOppTrappedBefore == 0) {
        if (myPrimeLow < 20) {
            // Any of the four rules under myPrimeLow < 20 gives the same 2000.
            if (hitTrapsFlag == 0 || maxMyBack < 12) L.hitBonus = 2000;
            if (raceLead < 0) L.hitBonus = 2000;
            if (featMyTrappedBefore == 1) L.hitBonus = 2000;
            if (featShots < 11 && raceLead < 24) L.hitBonus = 2000;
        }
        // Sits outside the myPrimeLow gate, so a run starting at 20 or higher can still reach 2000
        // here.
        if (minShots > 10) L.hitBonus = 2000;
        // His rearmost checker within six points above the mover's.
        if (oppBackBefore < myBackBefore + 7) {
            if (featMyHomePointsBefore > 3 && oppBackBefore > myBackBefore + 4 && B(myBackBefore) == featMyCheckersOutsideHomeBefore) L.hitBonus = 3000;
            // Equivalent to raceLead + lastHitPoint < 25: a last hit on 20 needs raceLead below 5,
            // and one on 24 needs it below 1.
            if (raceLead < -L.lastHitPoint + 25) {
                L.hitBonus = 2001;
                // 4000 replaces the 2001 only when his rearmost checker stood below 13.
                if (oppBackBefore < 13) L.hitBonus = 4000;
            }
        }
        if (maxMyBack < oppPrimeLow) {
            if (oppBackBefore < myBackOutsideBefore && minShotsHitTwo > 10) L.hitBonus = 2100;
            // Placed after the 2100 rule, so 2500 wins when both hold.
            if (minShotsHitOne > 10 && featOppBlotsInOppHomeBefore > featOppBlotsInOppHome) L.hitBonus = 2500;
        }
        if (myEnterChance > 31 && myHomeBlots < 3) {
            if (minShotsHitOne > 10 && featOppBackOutfield < myBackBefore) {
                if (featMyHomePoints > 4) L.hitBonus = 2500;
                // This rule comes last and replaces a 2500 from the five-home-points rule with
                // 3000 when raceLead is under 20.
                if (raceLead < 20) L.hitBonus = 3000;
            }
            // A floor of 500 applies only if no rule above has set any level, and only while
            // oppEscapeChance is below 15.
            if (L.hitBonus == 0 && oppEscapeChance < 15) L.hitBonus = 500;
        }
    }
}

// Exactly one of his checkers stood behind the mover's run, and no home point is
// given up.
void secondBonusOneOfHisTrapped(HittingLocals& L) {
    // Entered only when no home point is given up. A featHomePointsGained of 0 skips the first
    // block but still reaches the rules gated on maxHitsOutsideHome.
    if (featOppTrappedBefore == 1 && featHomePointsGained > -1) {
        if (featHomePointsGained > 0) {
            if (myHomeBlots == 0) {
                if (oppBackBefore < 24) {
                    if (myBackBefore == myPrimeLowBefore && raceLead < 7) L.hitBonus = 2000;
                    if (oppBackOutsideBefore < 13 && myBackBefore > 12) L.hitBonus = 2000;
                }
                if (maxHitsOutsideHome == 0 && myBackBefore < 13) {
                    if (featMyHomePoints > 3 && boardSixBelowOppBack() < 2 && featMyBack > oppPrimeHigh && oppBackOutsideBefore < 13 && myPrimeHigh >= myPrimeHighBefore) L.hitBonus = 2000;
                    // Adds the shot count to 2000; for example, 7 shots give 2007. With dice from
                    // 1 to 6, a product of 25 needs both dice at 5.
                    if (featOppBlotsInMyOuter > 0 && featPointValueGain > -1 && die1 * die2 == 25) L.hitBonus = featShots + 2000;
                }
            }
            // Any candidate here that gains a home point and leaves more than one opponent checker
            // trapped gets 2000, replacing a level from the home-blot rules above.
            if (featOppTrapped > 1) L.hitBonus = 2000;
            // myPrimeLowBefore > oppBackBefore - 6 keeps his rearmost checker no more than five
            // points above the run's low end; for example, oppBackBefore 21 needs a low end of 16
            // or more.
            if (myPrimeLowBefore > oppBackBefore - 6 && featMyTrappedBefore > 1 && myPrimeHigh == maxRaisedPrimeHigh && oppBackBefore < myPrimeHigh + 2) {
                if (B(myPrimeHighBefore + 1) == 1 && myEnterChance > 31) L.hitBonus = 2000;
                if (myPrimeLength > myPrimeLengthBefore && maxPrimeLength - myPrimeLength < 2) L.hitBonus = 2000;
            }
        }
        // Everything below needs fewer than 24 shots and no hit available outside the home board
        // for the turn.
        if (maxHitsOutsideHome == 0 && featShots < 24) {
            if (planFlag > 0 && myPrimeLow < 20) {
                if (myEscapeChance > 31 && featAttackersOnOppBlots > 0 && myEscapeChance > 70) L.hitBonus = 2000;
                if (oppPrimeHigh > maxMyBack + 5 && minShotsHitOne > 10 && featMyCheckersOutsideHomeBefore < 6) L.hitBonus = 1000;
            }
            if (oppBackBefore < 24 || myEscapeChance > 60 || myEnterChance > 56) {
                // The two helper calls run in order, so the later-levels rules may replace what
                // the run-outside-home rules set. Both run only under this gate.
                if ((oppEnterChance < 97 || myBackOutsideBefore > oppBackOutsideBefore) && myPrimeLowBefore > oppBackBefore - 6 && (W(24) == 0 || oppBackBefore < 23)) {
                    oneOfHisTrappedRunOutsideHome(L);
                    oneOfHisTrappedLaterLevels(L);
                }
                if (myPrimeLength > 4) {
                    if (myEscapeChance > 50 && featAttackersOnOppBlots > 0) L.hitBonus = 3000;
                    // 4000 needs every single-hit play to leave more than ten shots, no home gain
                    // with a home hit for the turn, and a race lead under 5.
                    if (minShotsHitOne > 10 && maxHomeGainWithHomeHit == 0 && myEscapeChance > 16 && myPrimeLowBefore > oppBackBefore - 6 && raceLead < 5) L.hitBonus = 4000;
                }
                if (featMyHomePoints > 3) {
                    if (myHomeBlots == 0 && maxPrimeLengthAheadOfOpp == 0 && maxMyBack < oppPrimeLow && W(24) == 0 && myBackOutsideBefore < 13 && myPrimeLengthBefore - myPrimeLength < 3) L.hitBonus = 2000;
                    if (featOppBlotsInOppHome > 0 && myEscapeChance > 31 && maxMyBack < oppBackOutsideBefore && myBackBefore < 12 && myPrimeLowBefore > oppBackBefore - 6 &&
                        myPrimeLength == maxPrimeLength && oppOutsideBefore > 3)
                        L.hitBonus = 2000;
                    // These rules need both a positive exposureVerdict and every single-hit play
                    // leaving more than ten shots.
                    if (exposureVerdict > 0 && minShotsHitOne > 10) {
                        if (B(12) < 2 && myBackOutsideBefore > 11 && featMyTrappedBefore > 1) {
                            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 && maxTrappedReleased + maxHomePointsGained == 0) L.hitBonus = 2000;
                            if (minShotsReleasing > 10 && featMyTrappedBefore > featMyTrapped) L.hitBonus = 2000;
                        }
                        if (featMyHomePoints == 5) {
                            if (myEnterChance > 56 && featMyTrappedBefore > 0) L.hitBonus = 2000;
                            // 2001 comes after 2000, so with five home points the maxMyBack test
                            // decides between them.
                            if (maxMyBack < oppBackOutsideBefore) L.hitBonus = 2001;
                        }
                        if (raceLead < 5 && featMyCheckersOutsideHomeBefore - oppOutsideBefore > 1 && oppEscapeChance < 30 && L.lastHitPoint < 24 && W(13) > -2 &&
                            (myEscapeChance > 6 || boardSixBelowOppBack() < 1)) {
                            if (maxPrimeLength < 5 && myPrimeHigh >= myPrimeHighBefore && myPrimeLowBefore > oppBackBefore - 6) {
                                // Starts at 2001 minus the mover's trapped count before: 0 gives
                                // 2001, 1 gives 2000 and 2 gives 1999. The next rule adds 500,
                                // giving 2500 for one trapped checker.
                                L.hitBonus = 2001 - featMyTrappedBefore;
                                if (oppBackOutsideBefore < 13) L.hitBonus = L.hitBonus + 500;
                            }
                            // This rule comes last in the block, so when it holds, 2500 replaces
                            // the level from the two rules above.
                            if (maxMyBack >= myPrimeLowBefore && oppOutsideBefore < 3) L.hitBonus = 2500;
                        }
                    }
                }
            }
        }
    }
}

// One of his checkers trapped, the mover's run starting outside his home board.
void oneOfHisTrappedRunOutsideHome(HittingLocals& L) {
    // Every rule here needs the run to start below 20; the later-levels helper covers a run
    // starting at 20 or higher in its first rule.
    if (myPrimeLow < 20) {
        // Raises only levels below 2000, so a 2001 or higher set earlier survives.
        if (L.hitBonus < 2000 && featOppBlotsInOppHomeBefore > 1 && featMyPointsAbovePrimeBefore > 1) L.hitBonus = 2000;
        // Few shots and a home point gained.
        if (featShots < 11 && featHomePointsGained > 0) {
            if (maxPrimeLength < 5 && oppBackOutsideBefore > 6 && myPrimeLength > 1 && featMyHomePointsBefore < 3 &&
                (myPrimeHigh >= maxRaisedPrimeHigh || featMyCheckersOutsideHomeBefore > featMyCheckersOutsideHome)) {
                if (featMyTrappedBefore > 0) L.hitBonus = 2000;
                if (myPrimeHighBefore - maxPrimeLengthAheadOfOpp > oppBackBefore - 6) L.hitBonus = 2000;
            }
            if (featHomePointsGained > 1) L.hitBonus = 2000;
            if (maxPrimeLength == myPrimeLength && featMyHomePointsBefore > 1 && B(oppBackBefore - die1) > 1) L.hitBonus = 2000;
            if (oppBackBefore < 22 && maxMyBack < 13) L.hitBonus = 2000;
        }
        // His rearmost checker stood just above the mover's run, and the run was not lowered.
        if (oppBackBefore == myPrimeHighBefore + 1 && myPrimeHigh >= myPrimeHighBefore) {
            // raceLead < 11 gates only the first two groups; the myPrimeHighBefore < 21 group
            // after it does not depend on it.
            if (raceLead < 11) {
                if (featMyHomePoints > 2) {
                    if (myBackOutsideBefore > 13 && featMyTrappedBefore == 1 && myBackBefore == 1 && oppEscapeChance < 30) L.hitBonus = 2001;
                    if (featMyAnchorsBefore > 0) {
                        if (myPrimeHighBefore < 21 && (featOutfieldPointsGained > -1 || featMyHomePoints > 3)) L.hitBonus = 2000;
                        // Sets 2000, then 2001 when myBackOutsideBefore exceeds 13 and B(18) is
                        // below -1.
                        if (myEnterChance > 56 && myPrimeLength > 3 && (maxPrimeLength < 5 || myEnterChance > 75)) {
                            L.hitBonus = 2000;
                            if (myBackOutsideBefore > 13 && B(18) < -1) L.hitBonus = 2001;
                        }
                    }
                }
                if (minShotsAllReleased > featShots) {
                    if (minShotsLongestPrime > 10 && (myBackBefore < 12 || myHomeBlots == 0)) L.hitBonus = 2000;
                    if (minShotsBestHomeGain > 10 && maxHomePointsGained == 0 && featMyTrappedBefore == 1) L.hitBonus = 2000;
                }
            }
            if (myPrimeHighBefore < 21) {
                if (myPrimeLowBefore < 18 && myBackBefore < myPrimeLowBefore && raceLead < 7) {
                    if (maxMyBack < myPrimeLowBefore && myHomeBlots <= myHomeBlotsBefore && myPrimeLengthBefore < 4) L.hitBonus = 2000;
                    if (oppPrimeHigh < 6) L.hitBonus = 2000;
                }
                if (raceLead < -6 && featMyHomePoints + myPrimeLength > 3 && myPrimeLength >= myPrimeLengthBefore && myBackBefore < 12) L.hitBonus = 2000;
                // Adds exposureVerdict to 2000, so a negative verdict drops the level below 2000
                // and a positive one lifts it above.
                if (featMyHomePointsBefore == 5 && oppOutsideBefore < 3) L.hitBonus = 2000 + exposureVerdict;
            }
        }
        // Every checker of the mover's stands below his run.
        if (maxMyBack < oppPrimeLow && myPrimeHigh >= myPrimeHighBefore) {
            // Two rules for a run longer than three with more than one own checker trapped before;
            // either one gives 2000.
            if (oppPrimeLength > 3 && featMyTrappedBefore > 1) {
                if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5) L.hitBonus = 2000;
                if (oppEscapeChance > 40) L.hitBonus = 2000;
            }
            // This 2001 comes last, so it overrides both 2000s above.
            if (myEscapeChance < 12 && myPrimeLengthBefore > 2 && featShots < 20 && featMyTrappedBefore < 3 && myEnterChance > 31) L.hitBonus = 2001;
        }
    }
}

// One of his checkers trapped: the run inside the home board, the mover's rearmost
// checker past his outfield, and the play keeping the run.
void oneOfHisTrappedLaterLevels(HittingLocals& L) {
    // When it holds, this writes 2000 or 2001 regardless of the level set before, replacing any
    // earlier value.
    if (myPrimeLow >= 20 && featMyTrappedBefore == 1) {
        L.hitBonus = 2000;
        if (oppPrimeHigh > myBackBefore + 5) L.hitBonus = 2001;
    }
    if (featMyBack >= oppBackOutsideBefore) {
        if (featShots < 11 && minShotsHitOne == minShots) L.hitBonus = 2000;
        if (raceLead < 7) {
            if (oppOutsideBefore == 1 && featMyCheckersOutsideHomeBefore > 2 && maxPrimeLength < 5 && featMyHomePoints > 3 && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 2)
                L.hitBonus = featMyCheckersOutsideHomeBefore + 1996;
            if (boardSixBelowOppBack() < 2 && myEnterChance > 56) L.hitBonus = 2000;
        }
    }
    // A single long test; when it holds, it writes 2001 over any level from the rules above.
    if (oppBackOutsideBefore == oppPrimeHigh && (myHomeBlots == 0 || featCoverRolls > 15) && raceLead < 7 && myEnterChance > 31 && myPrimeLengthBefore - myPrimeLength < 3 &&
        oppEnterChance < 75 && myEscapeChance > 11)
        L.hitBonus = 2001;
    if (featHomePointsGained > 0 || myPrimeLength >= myPrimeLengthBefore) {
        if (maxPrimeLengthAheadOfOpp == 0 && myBackBefore < oppPrimeLow && oppBackBefore < 23 && featShots < 20 && myPrimeHigh >= myPrimeHighBefore && myEnterChance > 31 &&
            (oppBackBefore < 22 || featPointValueGain > -1 || B(24) > 1)) {
            if (myEnterChance > 75) {
                if (oppPrimeLength > 2 && maxMyBack < 12 && minShotsAllReleased > 20) {
                    // A lift to 1000 that acts only on levels below 1000, and only when no
                    // candidate raises the run.
                    if (L.hitBonus < 1000 && maxRaisedPrimeHigh == 0) L.hitBonus = 1000;
                    if (minShotsHitOne > 10 && myPrimeHigh > 19 && myEscapeChance > 20) L.hitBonus = 2000;
                }
                if (raceLead < 0) L.hitBonus = 2000;
            }
            // Only levels of 2000 or less take these two rules, so a 2001 or higher from above is
            // kept; maxScoreTerm6 must also be under 500.
            if (L.hitBonus < 2001 && maxScoreTerm6 < 500) {
                if (W(24) == B(24) && maxPrimeLength < 4 && (featMyHomePoints > 2 || raceLead < -10)) L.hitBonus = 2000;
                if (featHomePointsGained > 0 && maxRaisedPrimeHigh == 0) L.hitBonus = 2000;
            }
            if (featMyTrappedBefore == 1 && raceLead < 0) L.hitBonus = 2000;
        }
        // Checked last under its gate: more than two opponent blots in his home board with
        // myEnterChance above 75 set 5000 over anything before.
        if (featOppBlotsInOppHome > 2 && myEnterChance > 75) L.hitBonus = 5000;
    }
}

// The candidate leaves two or more of his checkers behind the mover's run.
void secondBonusTrapsTwoOrMore(HittingLocals& L) {
    if (featOppTrapped > 1) {
        // A low level is first raised, then may fall again.
        if (L.hitBonus < 1000) {
            // The level is set to 1000 first, and each following condition can then lower it, with
            // the last one holding deciding the result. For example, more than 10 shots with
            // myEscapeChanceBefore under 12 and a positive raceLead give 0 even after 500 or 200
            // was set.
            L.hitBonus = 1000;
            if (featBlotsBelowOppBack + myHomeBlots > 1) L.hitBonus = 500;
            if (featMyHomePoints == 1 && featMyTrappedBefore < 2 && myPrimeLength < maxPrimeLength) L.hitBonus = 200;
            if (featShots > 10) {
                if (myEnterChance < 56) L.hitBonus = 200;
                if (myEscapeChanceBefore < 12 && raceLead > 0) L.hitBonus = 0;
            }
        }
        // Sets 2001 regardless of the level so far, which also keeps the candidate out of the next
        // block's below-2000 gate.
        if (exposureVerdict > 0 && W(25) < -1) L.hitBonus = 2001;
        if (L.hitBonus < 2000) {
            if (myHomeBlots == 0 && maxMyBack < 13) {
                // 13 * featMyTrappedBefore + myEscapeChanceBefore > 12: with one own checker
                // trapped before and an escape chance of 0, the sum is 13 and passes; with none
                // trapped, the escape chance must be 13 or more.
                if (featShots < 16 && 13 * featMyTrappedBefore + myEscapeChanceBefore > 12) L.hitBonus = 2000;
                if (featMyTrappedBefore > featMyTrapped && featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter) L.hitBonus = 2000;
                if (myPrimeLength > 2 || featShots < 3) L.hitBonus = 2000;
            }
            // Equivalent to lastHitPoint + raceLead < 19: a last hit on 20 needs raceLead of -2 or
            // less.
            if (featMyTrappedBefore > 1 && L.lastHitPoint + raceLead - 25 < -6 && myHomeBlotsBefore > 0) L.hitBonus = 2000;
        }
        // Every checker it newly traps was hit, and no double hit leaves few shots.
        if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && minShotsHitTwo > 10) {
            if (B(oppPrimeLow - 1) > 1 && minShotsHitOne > 10) L.hitBonus = 2000;
            if (raceLead < -20 || featOppBlotsInOppHomeBefore > featOppBlotsInOppHome) {
                L.hitBonus = 2000;
                // 2001 replaces 2000 only with fewer than four own checkers trapped, fewer than 20
                // shots, and his rearmost checker no more than five points above the run's low end
                // before.
                if (featMyTrapped < 4 && featShots < 20 && myPrimeLowBefore > oppBackBefore - 6) L.hitBonus = 2001;
            }
            if (oppOutsideBefore < 3 && myEscapeChance > 40 && oppBackBefore < 24 && featMyHomePointsBefore > 3) {
                // Adds 3000 per newly trapped opponent checker and subtracts 1000 per own home
                // blot: two newly trapped and one home blot give 2000 + 6000 - 1000 = 7000.
                L.hitBonus = 2000 + 3000 * (featOppTrapped - featOppTrappedBefore) - 1000 * myHomeBlots;
                // Below an enter chance of 75, the home-blot penalty applies twice, so 7000
                // becomes 6000.
                if (myEnterChance < 75) L.hitBonus = L.hitBonus - 1000 * myHomeBlots;
            }
        }
    }
}

}  // namespace corvell::hitting
