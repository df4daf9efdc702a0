// Back-checker term, block behind the opponent's run: the candidate keeps no
// anchor. Either it gives up every anchor the mover held (how deep his lowest
// made point lay, the checkers left behind or brought to the edge point below
// the run, the shots and the outfield), or he held none before either (one
// trapped checker, and a short rest).
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// Lowest start point on 1, nothing in the opponent's home board as blots: the
// high run, the shots, and the escape.
void lowestPointOneRules() {
    // Every rule in this function reads globals only. It adds to scoreTerm6, apart from one
    // penalty on scoreTerm5. All the rules down to the run-bottom rule below need the opponent's
    // run top to be above 5.
    if (oppPrimeHigh > 5) {
        if (featShots < 11) {
            if (myEscapeChance < 30 || B(12) < 3) {
                if (featOppBack == 25) {
                    // A roll that is not a double (die1 != die2) gets the largest bonus here,
                    // 1000. It also needs an escape chance below 20 or an enter chance of exactly
                    // 56.
                    if (die1 != die2 && (myEscapeChance < 20 || myEnterChance == 56)) scoreTerm6 += 1000;
                    if (B(1) == featMyTrappedBefore) {
                        // With nothing above the prime before the move, the bonus is a flat 400.
                        // Otherwise it is 200 - 100 * myHomeBlotsBefore, which turns negative at
                        // three home blots (-100).
                        if (featMyPointsAbovePrimeBefore == 0) {
                            scoreTerm6 += 400;
                        } else {
                            if ((B(12) < 3 || featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5) &&
                                myBackOutsideBefore > 11)
                                scoreTerm6 += 200 - 100 * myHomeBlotsBefore;
                        }
                    }
                }
                if (oppPrimeHigh > 6 && myBackOutsideBefore > 11 && oppBackOutsideBefore > 12) scoreTerm6 += 80;
                if (featMyTrappedBefore == 2) {
                    if (myBackOutsideBefore > 12) {
                        scoreTerm6 += 100;
                        // The sum of the old back point and die2 is checked against the run top
                        // plus one. With a run top of 8, die2 5 and myBackBefore 3, 9 > 8 and 200
                        // more is added.
                        if (oppPrimeHigh + 1 > die2 + myBackBefore) scoreTerm6 += 200;
                    }
                    if (oppBlockersAheadBefore == 0) scoreTerm6 += 50;
                }
            }
            if (myEnterChance == 97) {
                // W(7) of 0 gives +10, W(7) of 1 gives -10, and W(7) of -2 gives +50.
                scoreTerm6 += 10 - 20 * W(7);
                if (featOppBack == 13) scoreTerm6 += 200;
                // This is the only change to scoreTerm5 in the file. With B(24) below -1, a roll
                // of 1-1 (die sum 2) takes 300 off.
                if (B(24) < -1 && die1 + die2 == 2) scoreTerm5 -= 300;
                if (minShotsHitOne > 10 && featMyHomePointsBefore < 3) {
                    // Since myEnterChance is 97 here, the test needs oppPrimeLength of exactly 1.
                    // The bonus is positive only below 20 shots: 12 shots give +8.
                    if (oppPrimeLength + myEnterChance == 98) scoreTerm6 += 20 - featShots;
                    if (B(1) == featMyTrappedBefore &&
                        maxPrimeLength + maxHitsOutsideHome + maxHomePointsGained == 1 && featOppBlotsInMyOuter > 0)
                        scoreTerm6 += 150;
                    if (maxHits < 2) scoreTerm6 += 40;
                }
                if (myPrimeHigh > myPrimeHighBefore && featHits > 0) scoreTerm6 += 70;
            }
        }
        // This sits outside the shot-count test, so it applies to any shot count while the run top
        // exceeds 5. A run of length 4 with its bottom below 5 adds 40.
        if (oppPrimeLow < 5) scoreTerm6 += 10 * oppPrimeLength;
    }
    // This counts the non-trapped checkers outside home before the move. Fewer than 3 adds 50 on
    // every path through this function.
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3) scoreTerm6 += 50;
    if (featOppBack == 25) {
        if (W(24) != 1) {
            if (featMyBlotsInOppHomeBefore + maxTrappedReleased == 0) scoreTerm6 += 30;
            if (maxMyBack == 1 && B(25) == 0) scoreTerm6 += 10;
        }
        if (W(7) < -1) scoreTerm6 += 30;
        // Both reads are one point above myPrimeHighBefore, just past the old top of the mover's
        // prime.
        if (B(myPrimeHighBefore + 1) == -1 && W(myPrimeHighBefore + 1) == 1) scoreTerm6 += 100;
    }
    if (B(12) < 3) {
        if (featMyTrappedBefore == 2 && myBackOutsideBefore > 11 && myPrimeLength > myPrimeLengthBefore)
            scoreTerm6 += 100;
        if (B(12) < 2 && featMyBackPastPrime > featOppBack)
            scoreTerm6 += 250 * (B(myBackBefore) - W(myBackBefore));
    }
}

// The lowest start point was the edge point below the run.
void lowestPointAtEdgeRules(SecondBranchLocals& L) {
    // This is reached only from the higher-point rules. There L.startAnchorPoint equals
    // oppPrimeLow - 1 and oppPrimeHigh is below startAnchorPoint + 6.
    if (L.startAnchorPoint > 3) {
        if (featOppBack < 25 &&
            (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 3 || oppPrimeHigh > 7) &&
            oppBackOutsideBefore > myBackOutsideBefore && featMyTrappedBefore == 2 && oppBlockersAheadBefore > 0 &&
            W(7) < 2 && (myEnterChance < 89 || minShotsBestHomeGain < 11) &&
            (featMyTrapped > 0 || featMyBlotsInOppOuter > 1) && (featMyPointsAbovePrimeBefore < 2 || B(12) > 2)) {
            // Trailing the race by more than 6 costs 2000, or 2500 when B(12) exceeds 3. Otherwise
            // at most 100 is taken.
            if (raceLead < -6) {
                scoreTerm6 -= 2000;
                if (B(12) > 3) scoreTerm6 -= 500;
            } else {
                if (W(12) > B(12) && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 5) scoreTerm6 -= 100;
            }
        }
        // Each blot in direct range in the outfield costs 30, so three cost 90.
        if (oppBackOutsideBefore < 13) scoreTerm6 -= 30 * featBlotsInDirectRangeOutfield;
        if (featMyTrapped == 1 || featShots > 25) {
            if (B(12) > 2 && oppPrimeHigh > 6 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 4)
                scoreTerm6 -= 250;
            if (oppPrimeLength > 3 && featHomePointsGained < maxHomePointsGained) scoreTerm6 -= 500;
            if (maxHits == 0 && featShots > 4 && oppBackOutsideBefore < 13) scoreTerm6 -= 200;
        }
        if (featShots > 20 && featOppTrapped == featOppTrappedBefore) scoreTerm6 -= 100;
    }
    // featMyBack is below the start point, so the rearmost checker now lies under the old lowest
    // made point.
    if (featMyBack < L.startAnchorPoint && featMyBlotsInOppHome > 1) {
        if (B(L.startAnchorPoint) > 1) {
            if (featOppBack < 25 && oppBackOutsideBefore > 12 && (myEnterChance < 89 || featOppTrapped < 4)) {
                if (myEscapeChance < 26) {
                    if (B(12) > 1) scoreTerm6 -= 100;
                    if (raceLead < 0 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 4) scoreTerm6 -= 800;
                }
                if (raceLead < 0) {
                    if (featMyCheckersOutsideHome > 8) scoreTerm6 -= 100;
                    if (maxTrappedReleased == 1 && B(12) > 2 &&
                        featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 4)
                        scoreTerm6 -= 500;
                }
            }
            if (oppPrimeLength > 1) scoreTerm6 -= 10 * featMyBlotsInOppHome;
        }
        // These two penalties apply whatever B holds at the start point.
        if (myEnterChance < 75) scoreTerm6 -= 500;
        if (B(12) > 2 && myEnterChance < 89) scoreTerm6 -= 100;
    }
    if (featOppBack < 25 && (featMyBack < oppPrimeLow || featShots > 10)) {
        // The heaviest penalty here, 1600, needs all six conditions at once.
        if (oppBackBefore > myPrimeHighBefore && oppBlockersAheadBefore > 0 && myPrimeLength < 5 &&
            myEnterChance < 56 && maxMyBack > oppPrimeHigh && minShots < 11)
            scoreTerm6 -= 1600;
        if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 2) scoreTerm6 -= 500;
        if (featShots > 10 && featOppBlotsInOppHome < 2 && myEnterChance < 89 &&
            (featShots > 20 || featMyBack < oppPrimeLow))
            scoreTerm6 -= 250;
        // Trapped checkers are counted here, unlike the other outside-home differences. Six
        // outside before cost 120.
        if (featMyTrappedBefore == 2 && B(13) > -3 && B(12) > 2) scoreTerm6 -= 20 * featMyCheckersOutsideHomeBefore;
        if (myBackBefore == L.startAnchorPoint &&
            featMyCheckersOutsideHomeBefore - featMyTrappedBefore - B(18) > 1 && myBackOutsideBefore < 13 &&
            oppBackOutsideBefore > oppPrimeHigh + 1) {
            if (featOppTrapped == 0 && oppBlockersAheadBefore > 2 && myEnterChance < 89 && B(myBackOutsideBefore) > 1)
                scoreTerm6 -= 400;
            if (myBackOutsideBefore > oppBackOutsideBefore) scoreTerm6 -= 500;
        }
        // With myBackBefore 2 and die2 6 the sum is 8, so a run topping at 7 or lower draws the
        // 300.
        if (oppPrimeLength > 3 && myBackBefore < L.startAnchorPoint && oppPrimeHigh < die2 + myBackBefore)
            scoreTerm6 -= 300;
    }
}

// The lowest start point lay higher (or held blots beside it): the run within
// six points above it.
void lowestPointHigherRules(SecondBranchLocals& L) {
    // The run top must be fewer than six points above the start point. A start of 4 admits tops up
    // to 9.
    if (oppPrimeHigh < L.startAnchorPoint + 6) {
        if (featMyTrappedBefore == 2) {
            if (featMyBlotsInOppHome > 1) {
                if (featShots < 11) {
                    if (W(25) == -1) scoreTerm6 += 100;
                    if (featOppBlotsInOppOuter > 0) scoreTerm6 += 50;
                    // Both checkers outside home before were the two trapped ones.
                    if (featMyCheckersOutsideHomeBefore == 2) scoreTerm6 += 400;
                }
                if (L.startAnchorPoint > 3 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1)
                    scoreTerm6 -= 110;
            }
            if (featOppBack < 14 && oppBlockersAheadBefore > 1 && myBackOutsideBefore < oppBackOutsideBefore)
                scoreTerm6 -= 120;
        }
        if (featShots > 20 && minShots < 11) {
            // These are two separate 2000 penalties, so both can apply and give 4000.
            if (myEnterChance < 75 && myPrimeLowBefore < oppBackBefore - 5) scoreTerm6 -= 2000;
            if (oppBackBefore < myPrimeHigh && oppPrimeHigh < L.startAnchorPoint + 3 && maxHitsOutsideHome == 0)
                scoreTerm6 -= 2000;
        }
        // The edge-point rules run only when the start point lies directly below the bottom of the
        // run.
        if (L.startAnchorPoint == oppPrimeLow - 1) lowestPointAtEdgeRules(L);
    }
}

// Every anchor given up: where the mover's lowest made point lay.
void everyAnchorGivenUpRules(SecondBranchLocals& L) {
    // The scan runs up from point 1 to the first point where B exceeds 1. If there is none through
    // 24, p stops at 25.
    int p = 1;
    while (p < 25 && B(p) <= 1) ++p;
    L.startAnchorPoint = static_cast<word>(p);
    // This overrides the scan and forces point 1. It needs a run top more than five above
    // maxMyBack (maxMyBack 2 with top 8, say) and fewer than 4 non-trapped checkers outside home.
    if (oppPrimeHigh > maxMyBack + 5 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4)
        L.startAnchorPoint = 1;
    // Only this branch leaves L unused. The other branch also covers point 1 when the mover had
    // blots in the opponent's home before.
    if (L.startAnchorPoint == 1 && featMyBlotsInOppHomeBefore == 0) {
        lowestPointOneRules();
    } else {
        lowestPointHigherRules(L);
    }
    // The rules from here down run after either branch, on the final startAnchorPoint.
    if (myEnterChance == 31) {
        if (L.startAnchorPoint > 3 && featMyTrapped == 1 && featOppTrappedBefore > 1 && W(25) > -2 &&
            featOppBackOutfield < 13)
            scoreTerm6 -= 1000 + 1000 * oppBlockersAheadBefore;
        if (oppBlockersAheadBefore > 0) scoreTerm6 -= 100;
        if (featShots > 8 && minShotsHitOne > minShots && featOppTrappedBefore > 0 &&
            featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1 &&
            (B(12) > 1 || featOppTrappedBefore == featOppTrapped))
            scoreTerm6 -= 1200;
        if (maxMyBack < oppPrimeLow && oppPrimeLength > 2 && featMyPointsAbovePrimeBefore > 0) scoreTerm6 -= 100;
    }
    if (oppBackOutsideBefore == oppPrimeHigh && oppPrimeHigh > 5) {
        if (featMyBlotsInOppOuter > 2) scoreTerm6 -= 200;
        // The anchor count fell by two or more.
        if (featMyAnchorsBefore - featMyAnchors > 1) scoreTerm6 -= 100;
    }
    if (featOppBack < 25) {
        // W is read one point under the bottom of the run. oppPrimeLow > 4 is tested after that
        // read, in the same condition.
        if (W(oppPrimeLow - 1) == 1 && featOppPointsInOppOuter > 0 && oppPrimeLow > 4 && myBackOutsideBefore < 13) {
            scoreTerm6 -= 20;
            if (W(myBackBefore + 6) < -1 && featMyTrappedBefore == 2) scoreTerm6 += 10;
            if (featOppBlotsInMyHomeBefore > 1 && die1 == 1) scoreTerm6 += 20;
        }
        // A deficit of 12 or more, with the opponent's rearmost checker below the bottom of the
        // mover's prime.
        if (featOppBack < myPrimeLow && raceLead < -11 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1) {
            if ((featMyTrapped == featMyTrappedBefore || W(featMyBackPastPrime) > B(featMyBackPastPrime)) &&
                die2 > die1 && oppPrimeHigh > 5)
                scoreTerm6 -= 100;
            if (featOppBack < 14) {
                if (B(12) > 2 && B(1) < 2) scoreTerm6 -= 300;
                if (featOppBack < featMyBack + 5 && oppOutsideBefore < 5) scoreTerm6 -= 1000;
            }
            if (featMyTrappedBefore == 2) {
                if (oppPrimeLength == 1 && oppOutsideBefore > 3) scoreTerm6 -= 10 * featShots;
                if (featMyBackPastPrime < 7 && featOppLeadOutfield == 13) scoreTerm6 += 140;
            }
        }
    } else {
        // This else branch is reached only when featOppBack is 25.
        if (die1 != die2 && maxTrappedReleased == 0 && myEscapeChance < 20 && oppPrimeHigh > myBackBefore + 4 &&
            featShots < 11 && B(12) < 2 && featMyBlotsInOppHome < 4 && featPointValueGain > -1 &&
            featMyCheckersOutsideHome - featMyTrapped < 3)
            scoreTerm6 += 1000;
        // Every checker outside home before was a trapped one, which is worth a flat 100. The
        // rules inside can add up to 10000 more.
        if (featMyCheckersOutsideHomeBefore == featMyTrappedBefore) {
            if (myBackOutsideBefore > 18 && W(myBackBefore) < featMyTrappedBefore && maxMyBack < oppPrimeHigh - 5) {
                scoreTerm6 += 2000;
                // With 2000 and the flat 100, this totals 10100.
                if (B(myBackBefore) == featMyCheckersOutsideHomeBefore) scoreTerm6 += 8000;
            }
            scoreTerm6 += 100;
        }
    }
}

// No anchor before the move either.
void noAnchorBeforeRules() {
    // This branch covers one trapped checker before. The else covers zero or more than one.
    if (featMyTrappedBefore == 1) {
        // The first branch needs both the fewest releasing shots and the old shot count above 10.
        if (minShotsReleasing > 10 && featShotsBefore > 10) {
            if (featShots < 11) {
                if (featShots < 8 && myBackOutsideBefore < 12 && oppBackOutsideBefore > 12) {
                    scoreTerm6 += 50;
                    if (B(myBackOutsideBefore) == 1) scoreTerm6 += 150;
                }
                if (featMyCheckersOutsideHome == 1) scoreTerm6 += 200;
                // The 500 needs no candidate that hits, a deficit under 10, and no opponent
                // checker trapped before.
                if (maxHits == 0 && raceLead > -10 && featOppTrappedBefore == 0 && oppBackBefore > 13) scoreTerm6 += 500;
                if (oppBackBefore == 25 && featOppTrapped > featOppTrappedBefore) scoreTerm6 += 500;
            }
        } else {
            if (featShots < 5) {
                if (featOppBackOutfield > featMyBackPastPrime && maxMyBack < oppPrimeLow &&
                    featMyPointsAbovePrimeBefore > 0 && featOppBlotsInMyOuter == 0)
                    scoreTerm6 -= 10 * featMyBlotsInOppOuter;
                if (myBackOutsideBefore > 12 && W(25) < -1) scoreTerm6 += 50;
            }
        }
        if (oppPrimeHigh > featMyBack + 5) {
            if (oppBackBefore < myBackOutsideBefore + 5 && featMyCheckersOutsideHomeBefore < 8) {
                // The 1500 is almost cancelled when more than one point lies above the prime after
                // the move, leaving -50.
                scoreTerm6 -= 1500;
                if (featMyPointsAbovePrime > 1) scoreTerm6 += 1450;
            }
            // This 10 is taken whenever the run tops featMyBack + 5, whether or not the inner test
            // held.
            scoreTerm6 -= 10;
        }
        if (myEnterChance == 31) {
            scoreTerm6 -= 20 * myHomeBlots;
            // Each shot costs 4, so 15 shots take 60.
            if (maxMyBack < oppPrimeLow && featOppBack < 25) scoreTerm6 -= 4 * featShots;
            if (featShots > 24) scoreTerm6 -= 400;
        }
    } else {
        if (featOppBack > myPrimeHigh) {
            if (myBackOutsideBefore > 12 && oppPrimeHigh < 7 && B(0) == 1 && myBackBefore == 1) scoreTerm6 += 100;
            // 30 is added per opponent blot that left his outer board. If blots were added there,
            // it subtracts instead.
            scoreTerm6 += 30 * (featOppBlotsInOppOuterBefore - featOppBlotsInOppOuter);
        }
        // The raw W value one point below the run's bottom is subtracted, unscaled.
        if (featMyBlotsInOppHomeBefore > 1) scoreTerm6 -= W(oppPrimeLow - 1);
    }
}

}  // namespace

// This picks the rule set by whether the mover held any anchor before the move. Only the given-up
// branch sets and reads L.startAnchorPoint, and only it needs L.
void noAnchorKept(SecondBranchLocals& L) {
    if (featMyAnchorsBefore > 0) {
        everyAnchorGivenUpRules(L);
    } else {
        noAnchorBeforeRules();
    }
}

}  // namespace corvell::backescape
