// The structure term's lower point value family: a candidate whose point value is 0
// or more but below the turn's best. Its rules decide, case by case, whether the
// candidate counts with the best value after all (featPointValueGain set to the
// best, or a few points below it) and add bonuses for the value it forgoes.
//
// Rules keep their order, one statement each; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include "engine/engine.h"
#include "engine/terms/structure.h"

namespace corvell::structure {

namespace {

// ---------------------------------------------------------------------------
// Two or more home points gained
// ---------------------------------------------------------------------------

void scoreTwoHomePointsGained(StructureLocals& L) {
    // Every rule up to the 20-per-point row needs the run's low point below 20. The deferred bonus
    // and the last two rows apply regardless.
    if (myPrimeLow < 20) {
        // Wpos(24) - Bpos(24) < 2 means the candidate added at most one checker to the 24 point.
        if (maxPrimeLength == myPrimeLengthBefore && featBlotsBelowOppBack == 0 && Wpos(24) - Bpos(24) < 2) {
            L.deferredBonus = 200 + 50 * featOutfieldPointsGained;
            // This replaces the value set just above instead of adding to it.
            if (myPrimeHigh > 21 && featOppTrappedBefore == 1) L.deferredBonus = 500;
        }
        if (myPrimeHigh == maxRaisedPrimeHigh) {
            if (myPrimeHigh > 19) {
                if (oppBackBefore == 25) featPointValueGain = maxPointValueGain;
                if (myPrimeHighBefore < 19) featPointValueGain = maxPointValueGain;
            }
            // This overwrites the bonus from the rows above. It scales with the value forgone. If
            // featPointValueGain was already raised to maxPointValueGain above, the result is 0.
            if (featHits > 1) L.deferredBonus = 48 * (maxPointValueGain - featPointValueGain);
            if (maxPrimeLengthAheadOfOpp < 5 || myPrimeLength == maxPrimeLength) {
                // This overwrites the previous bonus again, at 55 per point. For example, a best
                // of 40 and a candidate value of 30 gives 55 * 10 = 550.
                if (featOutfieldPointsGained > -1) L.deferredBonus = 55 * (maxPointValueGain - featPointValueGain);
                // The top rose by two or more while the low point stayed or dropped, so the run
                // grew at its top end.
                if (myPrimeHigh > myPrimeHighBefore + 1 && myPrimeLow <= myPrimeLowBefore) scoreTerm5 += 600;
                if (myPrimeHigh - myPrimeHighBefore == 1) scoreTerm5 += 100;
            }
        } else if (myPrimeLength > myPrimeLengthBefore && myPrimeLength == maxPrimeLength) {
            featPointValueGain = maxPointValueGain;
        }
        // The point just above the start run's top held two or more opponent checkers at the
        // start.
        if (Bpos(myPrimeHighBefore + 1) < -1) scoreTerm5 += 100;
        if (featMyHomePointsBefore < 3 && oppBackBefore == 25 && myPrimeLow < 19 && Wpos(24) < 2) {
            featPointValueGain = maxPointValueGain;
            scoreTerm5 += 200;
        }
        // With three home points at the start, a hit or an opponent rearmost checker below 19
        // promotes the candidate. It clears any bonus set earlier, keeping only 1000 when the best
        // raised top is exactly one point above the start top.
        if (featMyHomePointsBefore == 3 && (featHits > 0 || oppBackBefore < 19)) {
            featPointValueGain = maxPointValueGain;
            L.deferredBonus = 0;
            if (maxRaisedPrimeHigh - myPrimeHighBefore == 1) L.deferredBonus = 1000;
        }
        scoreTerm5 += 20 * featOutfieldPointsGainedAhead;
    }
    // This is added outside the low-point test, so whatever L.deferredBonus holds at this point
    // counts.
    scoreTerm5 += L.deferredBonus;
    if (myHomeBlots > 0) scoreTerm5 += 10 * featBlitzBuilders;
    // The best run is three or more points longer than this candidate's run.
    if (maxPrimeLength - myPrimeLength > 2) scoreTerm5 -= 100;
}

// ---------------------------------------------------------------------------
// Best home gain, the opponent's rearmost checker above the run
// ---------------------------------------------------------------------------

// A home blot of the start position covered or moved: the lowest one is looked at,
// and every home point above it broken to cover it costs 50.
void scanHomeBlotCovered() {
    // The search stops at the first start point holding exactly one own checker, from 19 upward.
    // If none is found below 24, b stays at 24 whatever that point holds. For example, blots on 21
    // and 23 give b = 21.
    int b = 19;
    while (Bpos(b) != 1 && b < 24) b = b + 1;
    // Only a blot below the opponent's rearmost start checker counts. The opponent must also have
    // fewer home blots afterward and the mover more than three home points.
    if (b < oppBackBefore && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && featMyHomePoints > 3)
        featPointValueGain = maxPointValueGain - 8;
    // The blot's point now holds exactly two checkers.
    if (Wpos(b) == 2) scoreTerm5 += 50;
    // Any point above b that held two or more at the start and fewer than two afterward is charged
    // 50, whether or not it was the source. For example, b = 21 with 22 and 24 broken gives -100.
    for (int p = b + 1; p <= 24; ++p) {
        if (Bpos(p) > 1 && Wpos(p) < 2) scoreTerm5 -= 50;
    }
}

// The run's top rose.
void scoreRaisedRunTop(StructureLocals& L) {
    // This is reached only when the top rose, so the else branch below covers a rise of exactly
    // one point.
    if (myPrimeHigh - myPrimeHighBefore > 1) {
        if (myPrimeLow == myPrimeLowBefore &&
            (Bpos(18) < 2 || featOppBlotsInMyHomeBefore > featOppBlotsInMyHome || myPrimeLength == 5)) {
            // The point six below the opponent's rearmost checker must hold two or more own
            // checkers after the move. With the opponent on the bar (25) this is point 19.
            if (featOutfieldPointsGained > -1 && Wpos(featOppBack - 6) > 1) {
                // This is a rise of three or more, with at most one hit in the best hit counts
                // combined. The bonus scales with the start position's value at 25.
                if (myPrimeHigh - myPrimeHighBefore > 2 && maxHitsOutsideHome + maxHomeGainWithHomeHit < 2)
                    scoreTerm5 += 1000 + 100 * Bpos(25);
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 60 + 100 * featHits;
                if (myHomeBlots > 0 && Bpos(25) == 0 && Bpos(myPrimeHighBefore + 1) == 1) L.pointValueDiscount = 50;
            } else if (myPrimeHigh == 23 || featOppAnchors > 0 ||
                       (die2 < 6 && featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome < 3 &&
                        myPrimeHighBefore == 19)) {
                featPointValueGain = maxPointValueGain;
                // This requires no opponent checker just above the start top. Each own checker
                // there takes 80 off the 200: empty gives 200, one gives 120, two gives 40.
                if (Bpos(myPrimeHighBefore + 1) > -1 && Bpos(17) > 2)
                    scoreTerm5 += 200 - 80 * Bpos(myPrimeHighBefore + 1);
                if (Bpos(24) < -1 && featShots < 11 && maxHits == 0) scoreTerm5 += 1400;
            }
        }
        // This applies to any rise of two or more, even when the branch above did not match.
        if (myPrimeLow != myPrimeLowBefore && myPrimeLength == maxPrimeLength) featPointValueGain = maxPointValueGain;
        scoreTerm5 += 50;
    } else {
        // The top rose by one point: the first case that applies.
        if (Bpos(myPrimeHighBefore + 1) == 1) {
            // The point just above the old top held one own checker at the start, so the new top
            // likely came from covering it.
            if (featBlotsBelowOppBack == 0) featPointValueGain = maxPointValueGain;
        } else if (featOutfieldPointsGained > -1 && Wpos(18) < -1) {
            // For example, a best of 20 and a candidate value of 14 gives 250 + 300 = 550.
            scoreTerm5 += 250 + 50 * (maxPointValueGain - featPointValueGain);
        } else if (myPrimeLow <= myPrimeLowBefore && myPrimeLowBefore < 19) {
            featPointValueGain = maxPointValueGain;
            // This immediately lowers the value just set whenever fewer than two opponent checkers
            // were trapped at the start.
            if (featOppTrappedBefore < 2) featPointValueGain = maxPointValueGain - 2;
        } else if (Wpos(myPrimeHigh + 1) < -1) {
            if (featMyBack > 12) featPointValueGain = maxPointValueGain;
        } else if (Bpos(myPrimeHighBefore + 1) == -1) {
            if (Wpos(25) < -1 || myPrimeHigh == 23) {
                scoreTerm5 += 100;
                featPointValueGain = maxPointValueGain;
            }
        } else if (myPrimeLow <= myPrimeLowBefore) {
            // The rows below can override this: a longest run with more than one opponent checker
            // trapped, or any outfield point gained, restores the full value.
            if (oppBackBefore < 25) featPointValueGain = maxPointValueGain - 8;
            if (myPrimeLength == maxPrimeLength && featOppTrapped > 1) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 300;
                if (featMyHomePointsBefore < 3 && featOutfieldPointsGained > -1) scoreTerm5 += 200;
            }
            if (featOutfieldPointsGained > 0) featPointValueGain = maxPointValueGain;
        }
    }
    if (featMyBlotsInMyOuter > 1 && myPrimeLength < 5) scoreTerm5 -= 10;
}

// The run's top not raised, its low point not raised.
void scoreRunNotRaised() {
    // Both the point five below the top and the point two below the low end hold two or more own
    // checkers, and the best run is shorter than five.
    if (Wpos(myPrimeHigh - 5) > 1 && Wpos(myPrimeLow - 2) > 1 && maxPrimeLength < 5) {
        if (Bpos(myPrimeHigh + 1) < 0) {
            scoreTerm5 += 50;
            featPointValueGain = maxPointValueGain;
        }
        if (Bpos(myPrimeHigh - 5) < 1) featPointValueGain = maxPointValueGain;
    }
    if (featMyHomePoints > 3 && featHomePointsGained > 0 && featOppBack == 25 && myHomeBlots < myHomeBlotsBefore) {
        featPointValueGain = maxPointValueGain;
        // The 800 needs maxRaisedPrimeHigh + myHomeBlots to total zero, in addition to the best
        // run beating the start run.
        if (maxPrimeLength > myPrimeLengthBefore && maxRaisedPrimeHigh + myHomeBlots == 0) scoreTerm5 += 800;
    }
    // The run is at least five long, grew by two or more, and matches the best run.
    if (myPrimeLength == maxPrimeLength && myPrimeLength - myPrimeLengthBefore > 1 && myPrimeLength > 4)
        scoreTerm5 += 400;
}

// The run reaches from below 20 to above 20 with fewer than five home points at the
// start.
void scoreRunAcrossTwenty(StructureLocals& L) {
    // A zero maxRaisedPrimeLength also lets every candidate through.
    if (myPrimeLength == maxRaisedPrimeLength || maxRaisedPrimeLength == 0) {
        if (Wpos(25) < -2) {
            // Three or more opponent checkers on the bar.
            if (myHomeBlots < 2) scoreTerm5 += 35 * (maxPointValueGain - featPointValueGain);
        } else {
            // Because this is an else-if, a candidate whose top fell and whose low point rose gets
            // neither sub-family.
            if (myPrimeHigh > myPrimeHighBefore) {
                scoreRaisedRunTop(L);
            } else if (myPrimeLow <= myPrimeLowBefore) {
                scoreRunNotRaised();
            }
        }
    }
    // This row and the next apply regardless of the run-length test above.
    if (featOutfieldPointsGained < 0 && maxHomePointsGained == 0) scoreTerm5 -= 20;
    // Against a five-point opponent prime, this promotes a candidate that keeps its own run low
    // enough while the best back checker stays more than one point below the opponent's prime.
    if (oppPrimeLength == 5 && oppBackOutsideBefore < 12 && featMyBackPastPrime >= myPrimeLowBefore &&
        myPrimeLow < featOppBack - 5 && maxMyBack < oppPrimeLow - 1)
        featPointValueGain = maxPointValueGain;
}

// An opponent checker on the bar after the candidate, several on the bar or one
// already there at the start.
void scoreOpponentsOnBarWithBestHomeGain() {
    // If the top fell, the else branch can drop the value to 0 when point 19 no longer holds two
    // own checkers.
    if (myPrimeHigh >= myPrimeHighBefore) {
        // A back checker below 12 at the start, three or more opponent checkers on the bar, and
        // more than ten cover rolls earn 5 per cover roll. For example, 15 cover rolls gives 75.
        if (myBackBefore < 12 && Wpos(25) < -2 && featCoverRolls > 10 && featOutfieldPointsGained > -1) {
            scoreTerm5 += 5 * featCoverRolls;
            if (Wpos(24) - Bpos(24) < 2 && oppBackOutsideBefore > 7) featPointValueGain = maxPointValueGain;
        } else if (featHomePointsGained > 0 && featMyHomePointsBefore < 4) {
            if (myPrimeLength >= maxRaisedPrimeLength &&
                (Wpos(24) < 1 || Bpos(24) > 0 || featMyHomePoints > 3 || die1 + die2 == 2)) {
                // Only when the 24 point held two or more own checkers at the start.
                if (Bpos(24) > 1) {
                    if (myHomeBlotsBefore > myHomeBlots) featPointValueGain = maxPointValueGain;
                    if (featOppBlotsInMyHomeBefore + featHomePointsGained - featOppBlotsInMyHome > 1)
                        featPointValueGain = maxPointValueGain;
                }
                // This only matches if the rows above left the value at or above the best
                // home-gain value. Those rows may already have raised it to the maximum.
                if (featPointValueGain >= maxPointValueGainHomeGain) {
                    featPointValueGain = maxPointValueGain;
                    if (maxRaisedPrimeHigh == 0 && Bpos(24) > -2 && (featOutfieldPointsGained > -1 || die2 > die1)) {
                        if (featOppTrapped > 1) scoreTerm5 += 200;
                        if (Bpos(24) > -1 && maxPrimeLength - myPrimeLengthBefore < 2) scoreTerm5 += 200;
                    }
                }
                if (featOppTrapped > 1 && maxRaisedPrimeHigh + myHomeBlotsBefore == 0)
                    featPointValueGain = maxPointValueGain;
            }
            // More than 18 as the smallest shot count among candidates promotes every candidate
            // reaching here.
            if (minShots > 18) featPointValueGain = maxPointValueGain;
            if (featMyHomePoints > 3 && featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1 && myHomeBlots == 0) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 500;
            }
        }
        if (myBackBefore > 12 && Bpos(24) == -1 && Wpos(24) == 2) {
            featPointValueGain = maxPointValueGain;
            if (featShots == minShots) scoreTerm5 += 50;
        }
    } else {
        if (Wpos(19) < 2) featPointValueGain = 0;
    }
    // Five home points after the move. The second row runs last and wins when both match, leaving
    // the value one point below the best.
    if (featMyHomePoints == 5) {
        if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && myHomeBlotsBefore > myHomeBlots)
            featPointValueGain = maxPointValueGain;
        if (myPrimeHighBefore < 20 && myBackBefore < 13) featPointValueGain = maxPointValueGain - 1;
    }
}

// One opponent checker on the bar, hit by this candidate.
void scoreSingleHitToBarWithBestHomeGain(StructureLocals& L) {
    if (featHomePointsGained > 0) {
        if (myHomeBlots == 0) {
            if (featOutfieldPointsGained > -1 && maxPrimeLength < 5) {
                // The 24 point went from a blot to a made point with more than two opponent
                // checkers trapped at the start. This sets a discount of 30.
                if (Bpos(24) == 1 && Wpos(24) > 1 && featOppTrappedBefore > 2) L.pointValueDiscount = 30;
                if (Bpos(24) == -1 && Wpos(24) == 2) {
                    // Hit on 24 and made the point.
                    if (maxRaisedPrimeHigh == 0 && oppBackBefore < 25 && myHomeBlotsBefore > 0 && featOppTrappedBefore > 1)
                        featPointValueGain = maxPointValueGain;
                    if (featOppBlotsInMyHomeBefore > 1 && featMyHomePointsBefore > 1 && featMyTrappedBefore > 0)
                        featPointValueGain = maxPointValueGain;
                    if (myBackOutsideBefore > 12) {
                        featPointValueGain = maxPointValueGain;
                        scoreTerm5 += 100;
                    }
                } else {
                    // With three or more home points, the bonus needs the opponent's rearmost
                    // start checker above the point just over the run's old top.
                    if (featMyHomePoints > 2) {
                        if (oppBackBefore > myPrimeHighBefore + 1) {
                            scoreTerm5 += 200;
                            if (maxRaisedPrimeHigh - myPrimeHigh > 1) scoreTerm5 -= 100;
                        }
                        if (Bpos(24) > 1 && Wpos(oppBackBefore) > 1) featPointValueGain = maxPointValueGain;
                    } else {
                        // This scales by how the run compares with the best run. For example, a
                        // run of 3 against a best of 5 gives -40.
                        scoreTerm5 += 20 * (myPrimeLength - maxPrimeLength);
                    }
                    // This needs exact equality with the best home-gain value. The trapped-count
                    // bonus is 100 per extra opponent checker trapped.
                    if (featPointValueGain == maxPointValueGainHomeGain) {
                        featPointValueGain = maxPointValueGain;
                        if (Bpos(24) < 2) scoreTerm5 += 100 * (featOppTrapped - featOppTrappedBefore);
                    }
                }
            }
            // This runs for any candidate leaving no home blots, whatever the outfield branch
            // above did. It promotes when no hits outside home exist and the best run is under
            // four.
            if (maxHitsOutsideHome == 0 && featOppTrappedBefore < 3 && maxPrimeLength < 4 &&
                (Wpos(24) < -1 || oppBackBefore < 24 || Bpos(myPrimeHigh) == -1)) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 20;
                if (myPrimeLow > 18) scoreTerm5 -= 100;
            }
        }
        // This applies whether or not home blots remain.
        if (minShots > 10 && Wpos(24) < -1) featPointValueGain = maxPointValueGain;
    } else {
        scoreTerm5 += 20 * featOutfieldPointsGained;
        // The extra trapped opponent checkers plus outfield points gained must total more than
        // one.
        if (featOppTrapped + featOutfieldPointsGained - featOppTrappedBefore > 1) featPointValueGain = maxPointValueGain;
        // This can drop the value to 0 after rows that raised it, when hitting two is nearly as
        // safe as hitting one.
        if (featHits == 1 && minShotsHitTwo < minShotsHitOne + 2) featPointValueGain = 0;
        if (Wpos(19) < 2 && Bpos(19) > 1 && featMyHomePoints < 5) L.pointValueDiscount = 50;
    }
}

// No opponent checker on the bar, a home point gained, the run at most one point
// shorter than the best raised run.
void scoreHomePointWithoutBar() {
    // The 20 point is not held at the start, and the 18 point holds at most a blot. The candidate
    // gives up no outfield ground ahead and leaves at most ten shots.
    if (Bpos(20) < 1 && Bpos(18) < 2 && featOutfieldPointsGainedAhead > -1 && featShots < 11) {
        if (myPrimeHigh == maxRaisedPrimeHigh && oppOutsideBefore > 3) {
            featPointValueGain = maxPointValueGain;
            // Later rows overwrite earlier ones. A shorter run or a start blot on 18 gives best
            // minus 4, and doubles with that blot give best minus 2.
            if (myPrimeLength < maxRaisedPrimeLength) featPointValueGain = maxPointValueGain - 4;
            if (Bpos(18) == 1) featPointValueGain = maxPointValueGain - 4;
            if (die1 == die2 && Bpos(18) == 1) featPointValueGain = maxPointValueGain - 2;
        }
        // This overwrites anything set above whenever fewer own checkers are trapped.
        if (featMyTrapped < featMyTrappedBefore) featPointValueGain = maxPointValueGain - 2;
    }
    if (myPrimeHigh == maxRaisedPrimeHigh) {
        // This promotes instead of adding bonuses when the run is the longest, there are no shots
        // and none of the mover's checkers were trapped, and a hit exists among candidates.
        if (myPrimeLength == maxPrimeLength && featShots + featMyTrappedBefore == 0 && maxHits > 0) {
            featPointValueGain = maxPointValueGain;
        } else {
            if (myPrimeLength > myPrimeLengthBefore) scoreTerm5 += 250;
            if (Bpos(myPrimeHigh) == 1) scoreTerm5 += 300;
        }
    }
    if (featOutfieldPointsGained > 0 && maxPrimeLength < 4) {
        // More opponent checkers behind the run than on his rearmost point.
        if (featOppTrapped > -Wpos(featOppBack)) featPointValueGain = maxPointValueGain;
    } else if (maxPointValueGain > 8 && myPrimeLowBefore > 17 && myPrimeLengthBefore == maxPrimeLength &&
               featShots < 11 && (Wpos(24) < 2 || Bpos(24) > 1)) {
        // This is 100 less per home blot at the start. For example, four start blots give 0.
        scoreTerm5 += 400 - 100 * myHomeBlotsBefore;
    }
    scoreTerm5 += 20;
    // This promotes when the back checker passes 12 and the best back checker stays below the
    // opponent's rearmost outfield start checker.
    if (featMyBack > 12 && maxMyBack < oppBackOutsideBefore && featShots < 11) {
        featPointValueGain = maxPointValueGain;
        scoreTerm5 += 500;
    }
}

// Closing rows of the best home gain with the opponent above the run.
void scoreBestHomeGainClosing() {
    // No opponent checker is on the bar after the move, and at least one outfield point was
    // gained.
    if (Wpos(25) == 0 && featOutfieldPointsGained > 0) {
        if (minShotsLongestPrime > 10 && minShotsReleasing > 10 && featShots < 11 &&
            featMyBlotsInMyOuterBefore > featMyBlotsInMyOuter)
            featPointValueGain = maxPointValueGain;
        if (myPrimeLow == myPrimeLowBefore) {
            if (die2 > die1 && featMyBlotsInMyOuterBefore - featMyBlotsInMyOuter > 0 &&
                myPrimeLowBefore > oppBackBefore - 5)
                scoreTerm5 += 150;
            scoreTerm5 += 20;
        }
        // Shots fell by more than 20 and the single outer-board blot at the start is gone.
        if (featShotsBefore - featShots > 20 && featMyBlotsInMyOuterBefore == 1) featPointValueGain = maxPointValueGain;
        if (myPrimeLength > myPrimeLengthBefore && featOppTrappedBefore > 1 && featOppAnchors == 0) scoreTerm5 += 100;
    }
    // This applies even when outfield points were lost ahead, as long as the home gain offsets it
    // and at most one opponent checker is on the bar.
    if (featHomePointsGained + featOutfieldPointsGainedAhead > -1 && Wpos(25) > -2)
        scoreTerm5 += 20 * featOutfieldPointsGainedAhead;
}

// This is the best home gain with the opponent's rearmost checker above the run. General
// adjustments come first. Then exactly one case runs: the run crossing 20 from fewer than five
// start home points, the opponent on the bar, or a home point without a bar checker. The closing
// rows always run last. Several rows overwrite featPointValueGain, so the last one that matches
// decides.
void scoreBestHomeGainBelowOpponent(StructureLocals& L) {
    if (myPrimeHigh - myPrimeHighBefore > 1 && featOppAnchors + featOppBlotsInMyHomeBefore > 1) {
        // A rise of two or more against anchors or blots gives best minus 8. Unless
        // opponentEscapeChance is 12 or more, the next row softens this to best minus 4.
        featPointValueGain = maxPointValueGain - 8;
        if (oppEscapeChance < 12) featPointValueGain = maxPointValueGain - 4;
    }
    if (Wpos(myPrimeHighBefore + 1) < -1 && featOutfieldPointsGained > 0 && maxHomePointsGained == 0 &&
        Wpos(myPrimeHighBefore - 5) > 1 && Bpos(myPrimeHighBefore - 5) < 2)
        featPointValueGain = maxPointValueGain - 4;
    // The 19 point held a single own checker both before and after.
    if (Bpos(19) == 1 && Wpos(19) == 1) scoreTerm5 += 1000;
    if (oppBackBefore == 25 && myBackBefore == 12 && minShotsLongestPrime - featShots > 5)
        featPointValueGain = maxPointValueGain;
    if (myHomeBlotsBefore > myHomeBlots) scanHomeBlotCovered();
    if (Bpos(24) > 1 && featOppTrappedBefore == 1) {
        if (oppBackBefore == 25 && featHomePointsGained > 0 && maxRaisedPrimeHigh + myHomeBlots == 0 &&
            myPrimeLength >= myPrimeLengthBefore) {
            featPointValueGain = maxPointValueGain;
            scoreTerm5 += 200;
        }
        // For example, a best of 30, a candidate value of 24 and one home blot gives 300 - 100 =
        // 200.
        if (featOutfieldPointsGained > 0)
            scoreTerm5 += 50 * (maxPointValueGain - featPointValueGain) - 100 * myHomeBlots;
    }
    // The run spans 20 with under five home points at the start. Otherwise the cases below depend
    // on whether the opponent's rearmost checker is on the bar (25).
    if (featMyHomePointsBefore < 5 && myPrimeLow < 20 && myPrimeHigh > 20) {
        scoreRunAcrossTwenty(L);
    } else {
        if (featOppBack == 25) {
            // Two or more on the bar afterward, or one already there at the start. Otherwise the
            // bar checker came from this candidate's hit.
            if (Wpos(25) < -1 || oppBackBefore == 25) {
                scoreOpponentsOnBarWithBestHomeGain();
            } else {
                scoreSingleHitToBarWithBestHomeGain(L);
            }
        } else if (featHomePointsGained > 0 && maxRaisedPrimeLength - myPrimeLength < 2) {
            scoreHomePointWithoutBar();
        }
    }
    scoreBestHomeGainClosing();
}

// ---------------------------------------------------------------------------
// Home gain below the best, and every candidate with the opponent above the run
// ---------------------------------------------------------------------------

void scoreHomeGainBelowBest(StructureLocals& L) {
    // D is an alias, so each assignment sets L.pointValueDiscount directly.
    word& D = L.pointValueDiscount;
    // Home points were lost: a flat 250 penalty plus a discount of 50.
    if (featHomePointsGained < 0) {
        scoreTerm5 -= 250;
        D = 50;
    } else if (myPrimeHigh > myPrimeHighBefore) {
        if (featMyTrappedBefore == 0 && featMyPointsAbovePrimeBefore > 1 && maxPrimeLength == myPrimeLengthBefore)
            featPointValueGain = maxPointValueGain;
        if (featOutfieldPointsGained + featHomePointsGained > 0 && featShots < 11 && Wpos(24) - Bpos(24) < 3) {
            // The run's top rose by two or more, some best hit lands in home, and the longest-run
            // candidate leaves more than ten shots. This gives best minus 8, which later rows may
            // overwrite.
            if (myPrimeHigh - myPrimeHighBefore > 1 && maxHits - maxHitsOutsideHome > 0 && minShotsLongestPrime > 10)
                featPointValueGain = maxPointValueGain - 8;
            if (featOppTrapped > featOppTrappedBefore && featMyTrappedBefore > featMyTrapped)
                featPointValueGain = maxPointValueGain;
            if (minShotsLongestPrime > 10 && maxPrimeLengthAheadOfOpp == 0) featPointValueGain = maxPointValueGain - 2;
            // This checks the value as left by the three rows above. It applies only when no
            // opponent checker stood just above the start top.
            if (featPointValueGain < 35 && Bpos(myPrimeHighBefore + 1) > -1) {
                if (Bpos(25) == 0 && myPrimeLength == maxPrimeLength) featPointValueGain = maxPointValueGain - 2;
                if (myPrimeLengthBefore == 1 && minShotsBestHomeGain > 10) featPointValueGain = maxPointValueGain;
            }
        }
        scoreTerm5 += 30 * featOutfieldPointsGained;
    } else {
        if (featOutfieldPointsGained < 0 && Wpos(25) > -2 && featMyHomePointsBefore < 4 &&
            (myBackBefore < 13 || maxHits > 0)) {
            // For example, two outer blots give -70. If either side had trapped checkers at the
            // start, a further -140 follows.
            scoreTerm5 -= 50 + 10 * featMyBlotsInMyOuter;
            if (featOppTrappedBefore + featMyTrappedBefore > 0) scoreTerm5 -= 70 * featMyBlotsInMyOuter;
            if (featMyBlotsInMyOuter + featMyHomePoints < 3) scoreTerm5 -= 100;
            if (myPrimeLengthBefore - myPrimeLength > 1 && myPrimeLengthBefore > 4) scoreTerm5 -= 200;
        }
        if ((myPrimeHighBefore < 19 || minShotsBestHomeGain > 10) && featOutfieldPointsGained + featHomePointsGained > 1) {
            scoreTerm5 += 300;
            if (featMyBack > 11) featPointValueGain = maxPointValueGain;
        }
        // The best home-gain candidate leaves ten or fewer shots. The -1600 is for a 24 point that
        // went to four or more own checkers from fewer than three.
        if (minShotsBestHomeGain < 11) {
            if (oppBackBefore == 25 && maxRaisedPrimeLength >= myPrimeLength) {
                scoreTerm5 -= 100;
                if (Bpos(myPrimeHighBefore + 1) == 1) scoreTerm5 -= 200;
            }
            if (Wpos(24) > 3 && Bpos(24) < 3) scoreTerm5 -= 1600;
        }
        // Two or more of the value at 25 below zero at the start, or a lowered top, set a discount
        // of 50.
        if (Bpos(25) < -1) D = 50;
        if (myPrimeHigh < myPrimeHighBefore) D = 50;
    }
}

// Two or more opponent checkers on the bar after the candidate.
void scoreOpponentsOnBarAboveRun() {
    if (myHomeBlots == 0) {
        // This requires no home blot after the move and no best hit combined with a home gain.
        if (maxHomeGainWithHomeHit == 0) {
            if (featHomePointsGained == maxHomePointsGained) {
                if (Bpos(myPrimeHighBefore + 1) == -1 && Wpos(myPrimeHighBefore + 1) > 1 && Wpos(19) > 1)
                    featPointValueGain = maxPointValueGain;
                if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && featMyHomePointsBefore == 5)
                    featPointValueGain = maxPointValueGain;
                // Any candidate whose top equals the best raised top is promoted.
                if (myPrimeHigh == maxRaisedPrimeHigh) featPointValueGain = maxPointValueGain;
                if (featMyCheckersOutsideHome == 1 && featMyBack == maxMyBack) {
                    featPointValueGain = maxPointValueGain;
                    scoreTerm5 += 500;
                }
            }
            if (featOppTrappedBefore == 1 && featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter &&
                featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5)
                featPointValueGain = maxPointValueGain;
        }
        if (featOppAnchors + featMyHomePoints < 6) {
            if (Bpos(25) < -1) {
                if (maxMyBack > oppBackOutsideBefore) scoreTerm5 += 5 * featBlitzBuilders;
                scoreTerm5 += featCoverRolls;
                // When no candidate gains a home point, cover rolls are counted twice.
                if (maxHomePointsGained == 0) scoreTerm5 += featCoverRolls;
            }
            if (featMyHomePoints == 5 && featMyBack > 12) scoreTerm5 += 10 * featCoverRolls;
        }
    }
    if (featOppTrappedBefore == 1 && featOppBlotsInOppHome * maxRaisedPrimeHigh > 0) scoreTerm5 += 200;
}

// An opponent checker on the bar after the candidate.
void scoreOpponentOnBarAboveRun() {
    // The opponent's rearmost start checker was below the run's start low point.
    if (oppBackBefore < myPrimeLowBefore) {
        if (minShotsHitOne > 10) {
            if (featHomePointsGained > 0 && myPrimeLow < 20) scoreTerm5 += 500;
            if (myHomeBlots < 2 && Wpos(myPrimeHigh + 1) == 1) scoreTerm5 += 50;
        }
        if (featOutfieldPointsGained + featHomePointsGained > 1) {
            featPointValueGain = maxPointValueGain;
            scoreTerm5 += 10;
        }
    }
    if (Wpos(myPrimeHigh + 1) == -1) scoreTerm5 += 2 * featBlitzBuilders;
    if (featHomePointsGained > -1) {
        if (Wpos(25) < -1) {
            // Two or more opponent checkers on the bar after the move. Otherwise only one is
            // there.
            scoreOpponentsOnBarAboveRun();
        } else {
            // For example, one outfield point gained gives 3000, and one lost gives 1000.
            if (myPrimeLength > myPrimeLengthBefore + 1 && myPrimeLow < oppBackBefore - 5 &&
                featOppTrapped > featOppTrappedBefore && (minShotsHitTwo > 10 || myPrimeLength > 4) &&
                maxRaisedPrimeHigh < 22 && myPrimeHighBefore > 19)
                scoreTerm5 += 2000 + 1000 * featOutfieldPointsGained;
            if (myPrimeLength > myPrimeLengthBefore) scoreTerm5 += 30 * featHomePointsGained;
        }
    }
    // The 24 point gained exactly two own checkers, or holds one own checker with no home gain.
    if (Wpos(24) - Bpos(24) == 2 || (featHomePointsGained == 0 && Wpos(24) == 1)) {
        scoreTerm5 -= 50;
        if (featMyHomePointsBefore == 1) scoreTerm5 += 30;
    }
}

// No opponent checker on his bar at the start.
void scoreNoBarAtStartAboveRun(StructureLocals& L) {
    // A five-point run below the opponent's rearmost checker that grew or moved up.
    if (myPrimeLength == 5 && myPrimeLow < featOppBack - 5 &&
        (myPrimeLength > myPrimeLengthBefore || myPrimeHigh > myPrimeHighBefore)) {
        if (myPrimeHigh >= maxRaisedPrimeHigh) {
            featPointValueGain = maxPointValueGain;
            // This is 200 per point the top rose. For example, a rise of two gives 400.
            if (myBackBefore < oppBackOutsideBefore) scoreTerm5 += 200 * (myPrimeHigh - myPrimeHighBefore);
        }
        // A large bonus when the mover's trapped checkers fell and hitting one leaves more than 11
        // shots.
        if (featMyTrappedBefore > featMyTrapped && minShotsHitOne > 11) scoreTerm5 += 1700;
        if (maxRaisedPrimeLength < 5) {
            if (featBlotsBelowOppBack == 0) {
                featPointValueGain = maxPointValueGain;
                if (Wpos(myPrimeHigh + 1) < -1) scoreTerm5 += 100;
            }
            if (featOppBack > myPrimeHigh + 1) scoreTerm5 += 100;
        }
    }
    // The opponent's rearmost checker is not on the bar after the move.
    if (featOppBack < 25) {
        if (myBackBefore > 11 && maxHomePointsGained + maxRaisedPrimeHigh + maxHitsOutsideHome + featOppAnchors == 0 &&
            featOutfieldPointsGainedAhead > 0 && Bpos(myPrimeLowBefore - 1) == 0 && maxPrimeLengthAheadOfOpp > 0)
            featPointValueGain = maxPointValueGain;
        if (myPrimeLength == maxPrimeLength && featBlotsBelowOppBack == 0 && myPrimeLow < featOppBack - 5) {
            if (myPrimeLength - myPrimeLengthBefore > 1 && maxRaisedPrimeLength == 0) {
                if (Bpos(24) < 0) {
                    if (featShots < 11) featPointValueGain = maxPointValueGain;
                    if (featMyTrappedBefore > featMyTrapped) scoreTerm5 += 300;
                }
                if (myPrimeLowBefore > oppBackBefore - 5) {
                    scoreTerm5 += 100;
                    if (Bpos(24) == 1) scoreTerm5 += 300;
                }
            }
            if (myPrimeLength > myPrimeLengthBefore && maxHomePointsGained > 0) scoreTerm5 += 10 * myPrimeLength;
        }
        if (featOutfieldPointsGained > 0 && Wpos(12) > 1 && maxHitsOutsideHome == 0 &&
            maxPrimeLengthHomeHit < myPrimeLengthBefore) {
            if (featShots == 0 && myPrimeLow == myPrimeLowBefore &&
                (featOutfieldPointsGained > 1 || minShotsBestHomeGain > 10))
                scoreTerm5 += 200;
            scoreTerm5 += 10 * featOutfieldPointsGainedAhead;
        }
        if (maxHomePointsGained == 1) scoreTerm5 += 20 * featOutfieldPointsGainedAhead;
    }
    // Two or more outfield points lost, with every candidate's back checker below the start run,
    // set a discount of 50.
    if (featOutfieldPointsGained < -1 && maxMyBack < myPrimeLowBefore) L.pointValueDiscount = 50;
}

// Both calls can run for one candidate. This happens when the opponent was off the bar at the
// start and is on it after the move.
void scoreEveryCandidateBelowOpponent(StructureLocals& L) {
    if (myPrimeLengthBefore == 4 && featOutfieldPointsGained > 0) scoreTerm5 += 15;
    if (featOppBack == 25) scoreOpponentOnBarAboveRun();
    if (oppBackBefore < 25) scoreNoBarAtStartAboveRun(L);
}

}  // namespace

// ---------------------------------------------------------------------------
// The block
// ---------------------------------------------------------------------------

void applyLowerPointValueRules(StructureLocals& L) {
    // Picks one rule family for the candidate. Two or more home points gained takes precedence
    // over everything else. Otherwise the position of the opponent's rearmost checker decides. If
    // it stands above the run's top, the home-gain rules run first, and the below-opponent rules
    // always follow. If not, only a flat penalty can apply.
    if (featHomePointsGained > 1) {
        scoreTwoHomePointsGained(L);
    } else if (featOppBack > myPrimeHigh) {
        // The opponent's rearmost checker stands above the run.
        if (featHomePointsGained == maxHomePointsGained) {
            scoreBestHomeGainBelowOpponent(L);
        } else {
            scoreHomeGainBelowBest(L);
        }
        // This runs after both the best-gain branch and the below-best branch, so any
        // featPointValueGain they set can still be overwritten here.
        scoreEveryCandidateBelowOpponent(L);
    } else {
        // The run reaches the opponent's rearmost checker.
        if (myPrimeHighBefore < featOppBack) scoreTerm5 -= 200;
    }
}

}  // namespace corvell::structure
