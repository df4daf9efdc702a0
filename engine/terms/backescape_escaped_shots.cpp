// Back-checker term, last block, escaped arm, second part: the rules by the
// number of opponent rolls that hit (more than ten: how safely the rearmost
// checker came out; ten or fewer: how far, past or below the opponent's outfield
// checkers, and against his five-point or shorter run), then a candidate that
// makes point 7 anew, then a candidate that leaves opponent checkers on the bar.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// More than ten shots.
void manyShotsRules() {
    // The whole block runs only when featShots is under 23, when minShots exceeds 20, or when
    // myEscapeChanceBefore was under 18 with oppPrimeHigh more than five above myBackBefore. For
    // example, featShots 25, minShots 15 and myEscapeChanceBefore 20 fail all three, and only the
    // corrections at the end of this function apply.
    if (featShots < 23 || minShots > 20 || (myEscapeChanceBefore < 18 && oppPrimeHigh > myBackBefore + 5)) {
        if (minShotsAllReleased > 10) {
            if (featMyTrappedBefore == 1 && myEscapeChance < 25) {
                if (myHomeBlots == 0) {
                    if (featOppTrapped > featOppTrappedBefore) scoreTerm6 += 50;
                    // These fixed values replace scoreTerm6 rather than add to it. A candidate
                    // that passes both this test and the next one ends at 2500, because the later
                    // assignment wins.
                    if (B(7) == -1 && W(7) > -1 && maxHits == 1) scoreTerm6 = 1998;
                    if (myEnterChance == 31 && featMyBlotsInOppHomeBefore - featMyBlotsInOppHome > 0 &&
                        featHomePointsGained > 0 && featBlotsBelowOppBack == 0)
                        scoreTerm6 = 2500;
                } else {
                    // Unlike the branch above, this adds 2500 on top of whatever scoreTerm6
                    // already holds.
                    if (oppPrimeLength == 5 && oppBackBefore < 25 && maxHitsOutsideHome + featOppTrappedBefore == 1 &&
                        minMyBack < oppPrimeLow)
                        scoreTerm6 += 2500;
                }
            } else {
                if (featShots == minShots && featMyBack > 9) scoreTerm6 = 998;
            }
        }
        // The tests from here to the five-point block each overwrite scoreTerm6, so the last one
        // that holds decides the value. If both 234 and 238 hold, the result is 4000, not 3000.
        if (featShots == minShotsHitOne && oppBackBefore < myBackOutsideBefore) scoreTerm6 = 3000;
        if (oppPrimeLength == 5) {
            if (maxHits == 0 && maxPointValueGain == 0 && myEnterChance > 31) scoreTerm6 = 998;
            if (featMyTrappedBefore > 1 && minShotsAllReleased < 12) scoreTerm6 = 3000;
            if (oppBackOutsideBefore < 7) scoreTerm6 = 4000;
        }
        // The slack is five shots over minShotsAllReleased. With minShotsAllReleased at 12,
        // featShots 16 passes and 17 fails.
        if ((raceLead > -10 || featOppTrappedBefore > 1) && featShots < minShotsAllReleased + 5) {
            if (featOppBack > myPrimeHigh && featPointValueGain > -1) {
                if (oppBackBefore < 25) {
                    // The enter-chance test fails only near the top of the range. myEnterChance 97
                    // with oppPrimeLength 1 gives 96 and fails; with oppPrimeLength 2 it gives 95
                    // and passes.
                    if (myEnterChance - oppPrimeLength < 96 && oppBackOutsideBefore > myBackBefore + 3 &&
                        maxMyBack < oppBackOutsideBefore && maxScoreTerm5 < 100 && minShotsHitOne > 10) {
                        scoreTerm6 += 200;
                        if (W(13) == -2 && myBackBefore < 3) scoreTerm6 += 400;
                    }
                } else {
                    if (myEscapeChance < 20 && myHomeBlots == 0) {
                        if (oppPrimeLength == 4) scoreTerm6 = 998;
                        if (W(13) < -1 && raceLead > 0 && B(12) == 2) scoreTerm6 = 1998;
                    }
                }
            }
            // This overwrites any bonus added just above with a flat 1998, which the next line may
            // reduce.
            if (oppPrimeLength == 5 && featShots < 21 && featMyAnchorsBefore == 0 &&
                (oppBackBefore < myPrimeLow || myPrimeLength == maxPrimeLength)) {
                scoreTerm6 = 1998;
                // Each blot below featOppBack costs 700, so two such blots leave 1998 - 1400 =
                // 598.
                if (featOppBack < 25 && featMyBlotsInOppOuter > 0) scoreTerm6 -= 700 * featBlotsBelowOppBack;
            }
        }
    }
    // This penalty applies whether or not the gate at the top held. More than 24 shots adds a
    // further 100, for -300 in all.
    if (featBlotsInDirectRangeOutfield > 1 && (featOppBack < myPrimeLow || (B(13) < -1 && B(12) > 2))) {
        scoreTerm6 -= 200;
        if (featShots > 24) scoreTerm6 -= 100;
    }
    // This subtracts 50 when the count of points above the prime fell during the move.
    if (W(myBackOutsideBefore) > 1 && featMyPointsAbovePrime < featMyPointsAbovePrimeBefore) scoreTerm6 -= 50;
}

// Fewer than four shots: nothing trapped of the opponent's (the distance to his
// rearmost checker), or some trapped (his outfield points).
void veryFewShotsRules() {
    // This is reached only with featShots under 4. Its bonuses add to whatever the distance rules
    // in fewShotsRules later apply.
    if (featOppTrappedBefore == 0) {
        if (maxHits == 0) {
            if (myEnterChance < 75 && W(13) < -1 && B(12) < 4 && oppBackBefore > featMyBack + 3 &&
                (myEscapeChanceBefore < 20 || oppBackOutsideBefore - maxMyBack > 6))
                scoreTerm6 += 500;
            if (featOppBack - featMyBack > 5 && myBackOutsideBefore > 11) {
                if (B(12) < 3) {
                    if (myBackBefore < 5 && featMyAnchorsBefore < 2 && featOppBack - featMyBack > 6 && raceLead < 7)
                        scoreTerm6 = 2000;
                    if (featOutfieldPointsGainedAhead > 0) scoreTerm6 = 2000;
                    if (featOppBack > 13 && W(13) < -1 && featMyPointsAbovePrime == 1 && W(featOppBack) < -1)
                        scoreTerm6 += 200;
                }
                // This runs after the 2000 assignments above and adds to them. With no prior
                // anchors, 2000 becomes 2100; with two anchors it becomes 1900.
                scoreTerm6 += 100 - 100 * featMyAnchorsBefore;
                // The bonus needs the rearmost checker to have moved farther than die1 alone, and
                // a race lead of more than 6.
                if (raceLead > 6 && die1 < featMyBack - myBackBefore) scoreTerm6 += 600;
            } else {
                if (maxMyBack - myBackBefore < 3 && featMyHomePoints < 3) scoreTerm6 += 100;
                // This overwrites any value set earlier in this arm when raceLead is positive.
                if (raceLead > 0) scoreTerm6 = 2000;
            }
        }
    } else {
        if (oppBackBefore < 25) {
            if (maxMyBack < oppBackOutsideBefore && featOppPointsInOppOuter > 0 &&
                (raceLead > 10 || featOppTrappedBefore > 1 || featMyTrappedBefore == 1)) {
                if (B(24) > -2 && B(12) > 1 && featMyBack > 9 && maxMyBack < 12) scoreTerm6 = 2000;
                if (featMyTrappedBefore > 1 && featMyBack > 7) {
                    if (featShots < 4 && myPrimeLength == maxPrimeLength) scoreTerm6 += 100;
                    // The bonus grows by 100 per point past 7 and 200 per prior anchor. featMyBack
                    // 10 with one anchor adds 300 + 200 = 500.
                    if (maxHitsOutsideHome == 0 && (oppPrimeLow > die2 + myBackBefore || B(12) < 3))
                        scoreTerm6 += 100 * (featMyBack - 7) + 200 * featMyAnchorsBefore;
                    if (featMyBack > 11) {
                        if (featOppTrapped > 1 || B(12) < 2) scoreTerm6 += 1000;
                        scoreTerm6 += 10;
                    }
                }
                if (featMyBack > 12) scoreTerm6 += 100;
            }
            // The bonus scales with the trapped count; three trapped checkers with a race lead add
            // 300.
            if (featMyTrappedBefore > 2 && raceLead > 0) scoreTerm6 += 100 * featMyTrappedBefore;
            // This adds a raw count rather than a multiple of 100, so it only separates otherwise
            // equal candidates.
            scoreTerm6 += featMyBlotsInOppOuter;
            if (featMyTrappedBefore == 1 && maxHits == 0) scoreTerm6 += 100;
        }
    }
}

// Ten or fewer shots, the rearmost checker past the opponent's outfield checkers.
void pastOppOutfieldRules() {
    if (featMyTrappedBefore > 1 && (W(featMyBack) < 4 || featOppTrapped > 1)) {
        if (oppPrimeLength > 1 || myPrimeLength > myPrimeLengthBefore) {
            scoreTerm6 += 300;
            if (featMyCheckersOutsideHomeBefore < 5 && oppBackOutsideBefore < die1 + myBackBefore) scoreTerm6 += 500;
        }
        if (featMyCheckersOutsideHomeBefore < 4 && featShots == minShots) scoreTerm6 += 100;
    }
    // A very low escape chance costs 10 per shot, so 8 shots subtract 80.
    if (myEscapeChance < 10) scoreTerm6 -= 10 * featShots;
    // The sum equals 1 only when exactly one of the two counts is 1 and the other is 0.
    if (featMyCheckersOutsideHomeBefore + maxHitsOutsideHome == 1) scoreTerm6 += 3000;
    if (oppPrimeHigh > 4 && oppBackOutsideBefore > 6 && featOppBack > myPrimeHigh) {
        if (oppBackBefore < 25) {
            // The scoreTerm6 < 1900 guard stops this 1000 from stacking on candidates that already
            // scored high.
            if (scoreTerm6 < 1900 && maxHomeGainWithHomeHit == 0 && oppOutsideBefore - featOppTrapped > 2 &&
                oppEscapeChanceBefore < 42 &&
                (featMyAnchorsBefore == 0 || oppPrimeLow > die1 + myBackBefore || raceLead > 20))
                scoreTerm6 += 1000;
            if (featOppTrappedBefore == 1) scoreTerm6 += 100;
        }
        if (raceLead > 10) {
            scoreTerm6 += 50;
            // This bonus grows with distance; featMyBack 14 adds 70.
            if (featOppBack < 25) scoreTerm6 += 5 * featMyBack;
            if (featMyTrappedBefore > 1 && (myEscapeChanceBefore < 16 || featOppPointsInOppOuter > oppPrimeHigh - 6))
                scoreTerm6 += 1000;
            if (myPrimeLowBefore > 19) scoreTerm6 += 100;
            if (myBackOutsideBefore > 12 &&
                (B(13) < -1 || (oppBackBefore == 25 && oppBackOutsideBefore > myBackBefore + 6)))
                scoreTerm6 += 1200;
        }
    }
    // This shot penalty applies whenever more than one checker was outside home before the move,
    // independent of the earlier tests.
    if (featMyCheckersOutsideHomeBefore > 1) scoreTerm6 -= 5 * featShots;
}

// Ten or fewer shots, the rearmost checker below the opponent's outfield
// checkers, a safe play with a poor escape chance: how far it came and the
// anchors the mover held.
void belowOppOutfieldSafeRules() {
    // Any one of three conditions admits the candidate: it matched the best home and prime gains,
    // it had more than one blot in the opponent's home before, or its escape chance is under 31.
    if ((featHomePointsGained == maxHomePointsGained && myPrimeLength == maxPrimeLength) ||
        featMyBlotsInOppHomeBefore > 1 || myEscapeChance < 31) {
        if (featShots < 5 || (featOutfieldPointsGained + featHomePointsGained > -1 && featBlotsInDirectRangeOutfield < 2)) {
            // The < 998 guard keeps these fixed values from lowering a higher score set earlier.
            if (scoreTerm6 < 998 && featOppTrapped + featOutfieldPointsGained > -1) {
                if (featMyAnchorsBefore == 0 && B(7) < 2 && maxMyBack < oppBackOutsideBefore &&
                    featMyHomePointsBefore > 1)
                    scoreTerm6 = 998;
                if (featPointValueGain == maxPointValueGain && featMyBack - myBackBefore > 2) {
                    scoreTerm6 = 998;
                    if (maxHitsOutsideHome > 0 && B(myBackOutsideBefore) == 1) scoreTerm6 = 1300;
                    // This grows with featMyBack in a negative sense: featMyBack 12 gives 2000 -
                    // 60 = 1940.
                    if (featMyAnchorsBefore > 0 && (featMyBack > 11 || oppBackBefore < featMyBack + 6))
                        scoreTerm6 = 2000 - 5 * featMyBack;
                }
            }
            // The +10 only separates otherwise equal candidates, by the order of the two dice.
            if (die1 < die2) scoreTerm6 += 10;
        }
        if (featMyCheckersOutsideHomeBefore > 2 && oppPrimeLength > 2 && myEscapeChance < 26) {
            if (featMyTrappedBefore > 1 && oppBackBefore < 25 && myEnterChance < 89) {
                if (oppBackOutsideBefore < 13 && featHomePointsGained > 0 && featHits > 0) scoreTerm6 = 2700;
                if (maxMyBack < 12 && featMyBack - myBackBefore > 5) {
                    scoreTerm6 = 1998;
                    if (raceLead > 10) scoreTerm6 = 3000;
                }
                if (B(12) < 4) {
                    if (oppBackBefore < featMyBack + 7 && oppBackBefore > 15) scoreTerm6 += 250;
                    if (featOppTrappedBefore > 2) scoreTerm6 = 4000;
                }
            }
            scoreTerm6 += 10;
        }
    }
    if (featMyBack > die2 + myBackBefore) {
        // The bonus scales with raceLead. raceLead 8 adds 280, and it turns negative below -20.
        if (B(myBackBefore + die2) > 0) scoreTerm6 += 10 * raceLead + 200;
        if (B(myBackBefore + die1) + maxHitsOutsideHome + featMyTrappedBefore == 1) scoreTerm6 += 10;
    }
    // The scoreTerm6 < 3000 guard keeps the fixed values below from lowering a top score.
    if (scoreTerm6 < 3000 && featMyAnchorsBefore > 0 && featPointValueGain > -1 &&
        maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && raceLead > -10 &&
        maxMyBack < oppBackOutsideBefore) {
        if (oppBackBefore < myPrimeLowBefore) {
            if (featMyBack > 9 && raceLead > 5) scoreTerm6 += 300;
            if (myEnterChance == 31) scoreTerm6 += 800;
        } else {
            if (B(myPrimeHighBefore + 1) < 0 && oppBackBefore < 25) {
                if (oppPrimeHigh > myBackBefore + 1 && (B(myPrimeHighBefore + 1) < -1 || B(12) < 3))
                    scoreTerm6 = 50 * featMyBack + 1200;
                scoreTerm6 += 200;
                if (B(1) > 1) scoreTerm6 += 600;
            }
        }
    }
    if (B(12) < 2 && featMyTrappedBefore > 1) scoreTerm6 += 100;
}

// Ten or fewer shots, the rearmost checker below the opponent's outfield checkers.
void belowOppOutfieldRules() {
    // featShots < minShots + 2 admits candidates at most one shot above minShots.
    if ((featShots < 6 || featShots < minShots + 2) && myEscapeChance < 42 && B(25) > -2) {
        if (raceLead > -10 || (oppBackBefore > myPrimeHigh && maxHits == 0)) belowOppOutfieldSafeRules();
        // This correction is scaled by the prior trapped count and runs whether or not the
        // safe-play rules ran.
        scoreTerm6 -= W(featMyBack) * featMyTrappedBefore;
    }
    if (featShots > 3 && featMyBlotsInOppOuter > 2) scoreTerm6 -= 100;
    if (oppOutsideBefore < 3 && oppBackOutsideBefore > 12 && featMyTrappedBefore > 1)
        scoreTerm6 += 200 * featMyPointsAbovePrime;
}

// Ten or fewer shots against the opponent's five-point run.
void fivePointRunRules() {
    // This resets scoreTerm6, so everything added earlier in fewShotsRules is discarded for a
    // five-point run. Two trapped checkers start it at 5000.
    scoreTerm6 = 2500 * featMyTrappedBefore;
    if (featOppBack > myPrimeHigh || raceLead > -10) {
        scoreTerm6 += 3 * featMyBack + 500 * featMyTrappedBefore;
        if (myBackBefore < oppPrimeLow - 1 || featMyTrappedBefore > 1) scoreTerm6 += 1500;
        if (featShots > 2) scoreTerm6 -= 50 * featMyBlotsInMyOuter;
    }
    if (B(12) > 3 && maxPrimeLength > 4) scoreTerm6 = 2500 * featMyTrappedBefore;
    if (featShots == 0) scoreTerm6 += 40;
    if (featOppTrapped > 1 && B(12) < 2) scoreTerm6 += 3000;
}

// Ten or fewer shots against a shorter run, with a poor escape chance: the
// opponent points on the six points above the rearmost checker's start.
void shorterRunRules(SecondBranchLocals& L) {
    if (myEscapeChance < 20 && featShots < 8) {
        // This counts the six points above myBackBefore where W is below -1. It relies on
        // oppPointsAhead having been zeroed in fewShotsRules before the call.
        for (int p = myBackBefore + 1; p <= myBackBefore + 6; ++p) if (W(p) < -1) ++L.oppPointsAhead;
        // The count must be exactly 5 of the six points; 4 or 6 falls to the else branch.
        if (L.oppPointsAhead == 5 && featMyTrappedBefore < 3) {
            if (raceLead > 0 && featMyTrappedBefore > 1) {
                scoreTerm6 += 1000;
                if (maxMyBack < oppBackOutsideBefore) scoreTerm6 += 20 * featMyBack;
            }
        } else {
            if (oppPrimeLength == 4 && featPointValueGain > -1 && raceLead > 10) {
                if (myBackOutsideBefore > 12) scoreTerm6 += 3000;
                if (featOppTrapped > featOppTrappedBefore) scoreTerm6 += 1000;
                if (featShots > minShots + 1 && maxMyBack < myBackOutsideBefore) scoreTerm6 -= 100;
            }
        }
        // Every candidate that passes the opening test gets featMyBack added, so farther escapes
        // rank higher.
        scoreTerm6 += featMyBack;
        // Each blot in the opponent's outer board costs 40 against the 50 bonus. One blot nets
        // +10; two net -30.
        if (myBackOutsideBefore <= die2 + myBackBefore && B(myBackOutsideBefore) > 1 &&
            W(myBackOutsideBefore) <= B(myBackOutsideBefore) && maxMyBack == myBackOutsideBefore)
            scoreTerm6 += 50 - 40 * featMyBlotsInOppOuter;
    }
}

// Ten or fewer shots.
void fewShotsRules(SecondBranchLocals& L) {
    // The very-few-shots rules run first. The past or below outfield rules then adjust the same
    // scoreTerm6.
    if (featShots < 4) veryFewShotsRules();
    if (featMyBack > featOppBackOutfield) {
        pastOppOutfieldRules();
    } else {
        belowOppOutfieldRules();
    }
    if (myEscapeChance < 30 && B(25) > -2 && (raceLead > 10 || featOppBack > myPrimeHigh) && featMyTrappedBefore > 1) {
        scoreTerm6 += 50;
        if (oppPrimeLow < 5) scoreTerm6 += 200;
    }
    // oppPointsAhead is zeroed here because shorterRunRules only increments it.
    L.oppPointsAhead = 0;
    // The five-point branch overwrites scoreTerm6, while the shorter-run branch adds to it.
    if (oppPrimeLength == 5) {
        fivePointRunRules();
    } else {
        shorterRunRules(L);
    }
}

// Point 7 made by the candidate, the opponent's rearmost checker outside his
// home board and no opponent checker on the bar: nothing trapped of his, or else
// the mover's blots in his home board, point 1 and point 7.
void pointSevenNothingOnBarRules() {
    if (featOppTrappedBefore == 0) {
        if (featShots == 0 && W(13) < -1 && myEnterChance < 97) {
            if (featMyBack == maxMyBack && myBackBefore < 4) {
                scoreTerm6 += 1000;
                if (featMyAnchorsBefore > 1) scoreTerm6 -= 600;
                if (myBackBefore > 1 && maxHits == 0) scoreTerm6 += 500;
                if (featMyBlotsInOppHomeBefore > 1) scoreTerm6 += 200;
            }
            scoreTerm6 += 500;
            // An oppOutsideBefore of exactly 2 overwrites the bonuses above with a flat 2500.
            if (oppOutsideBefore == 2) scoreTerm6 = 2500;
        }
    } else {
        if (featMyBlotsInOppHomeBefore > 1 && maxHitsOutsideHome == 0 && oppPrimeLow < 6) {
            if (oppPrimeLow < 5 || myPrimeLength == maxPrimeLength) scoreTerm6 += 2000;
        } else {
            if (B(1) == 2 && featMyBack == maxMyBack && myEnterChance < 75) {
                scoreTerm6 += 1000;
            } else {
                if (B(7) == 1) {
                    if (B(myPrimeHighBefore + 1) < -1 && featOppTrappedBefore < 4 && maxHitsOutsideHome == 0)
                        scoreTerm6 += 1000;
                } else {
                    if (B(7) < 1 && raceLead > 0 && featMyTrappedBefore < 3 && myBackBefore < 4) {
                        if (minShots > 10) scoreTerm6 += 1500;
                        if (W(18) > 1 && B(18) < 2 && featOppTrapped > 0) scoreTerm6 += 1000;
                    }
                }
            }
        }
    }
    // The test is on the dice sum of 12 and applies in both arms above, but only when featMyBack
    // equals maxMyBack.
    if (die2 + die1 == 12 && featMyBack == maxMyBack) scoreTerm6 += 500;
}

// A candidate that makes point 7 anew.
void pointSevenRules() {
    if (featOppBack > 13 && oppBackBefore < 25) {
        if (featMyBlotsInOppHomeBefore > 1) {
            if (myPrimeLength == maxPrimeLength) {
                if (featMyHomePointsBefore == 1 && maxHomeGainWithHomeHit == 0) scoreTerm6 = 500;
                // This overwrites the line above; two prior blots give 200 * 2 + 500 = 900.
                if (maxHitsOutsideHome == 0 && featShots < 11) scoreTerm6 = 200 * featMyBlotsInOppHomeBefore + 500;
            } else {
                if (maxRaisedPrimeHigh == 0) scoreTerm6 += 300;
            }
            scoreTerm6 += 100;
            // This overwrites the whole value with 1400, including the +100 just added.
            if (featOppPointsInOppOuter > 1 && myEnterChance < 97) scoreTerm6 = 1400;
        }
        scoreTerm6 += 20;
    }
    if (maxHitsOutsideHome == 0 && maxMyBack < 12 && featOppBackOutfield > 7) {
        if (B(7) == 1 && featOppTrappedBefore < 4 && oppBackBefore < 25) {
            scoreTerm6 = 500;
            if (featShots < 11 && myEnterChance < 97) scoreTerm6 = 1100;
        }
        if (maxPointValueGain == 0 && featMyHomePoints < 3) scoreTerm6 += 200;
    }
    // These rules run after the adjustments above and add to their result.
    if (W(25) == 0 && maxMyBack < oppBackOutsideBefore) pointSevenNothingOnBarRules();
}

// Opponent checkers on the bar after the candidate.
void oppOnBarRules() {
    if (B(1) > 1 && myHomeBlots == 0 && maxRaisedPrimeLength == 0 && featOppTrapped > featOppTrappedBefore) {
        scoreTerm6 += 1500;
    } else {
        if (W(25) < -1) {
            if (B(25) < -1 && maxScoreTerm5 > 200 && (oppPrimeLength < 4 || oppPrimeHigh < myBackBefore + 5)) {
                // This replaces the score. For example, featMyBack 10 and 4 shots give 10 + 60 -
                // 20 = 50.
                scoreTerm6 = featMyBack + 60 - 5 * featShots;
                if (myPrimeHigh == 24) scoreTerm6 = 4 * featMyBack;
                if (maxHomePointsGained + maxHitsOutsideHome == 0 && myEscapeChance < 18) scoreTerm6 = 1200;
                if (myEscapeChance < 25 && featShots < 11) {
                    // The bonus shrinks by 80 per shot; 4 shots add 380, and 10 shots add -100.
                    scoreTerm6 += 700 - 80 * featShots;
                } else {
                    if (featMyCheckersOutsideHomeBefore < 7 && myBackBefore == 1 && myEscapeChanceBefore < 35)
                        scoreTerm6 += 400;
                }
            }
            if (featMyPointsAbovePrimeBefore + myHomeBlots == 0 && featPointValueGain == maxPointValueGain &&
                oppBackOutsideBefore > 12)
                scoreTerm6 += 500;
        }
    }
    // These additions apply after either arm above, including after the flat +1500.
    if (myEscapeChance < 20 && featHomePointsGained > -1) {
        if (myBackOutsideBefore > 12) scoreTerm6 += 100;
        if (oppPrimeLength == 5) scoreTerm6 += 300;
    }
}

}  // namespace

// The shot count splits the work at ten: more than ten goes to manyShotsRules, otherwise to
// fewShotsRules. The point-7 rules and then the bar rules adjust the result in that fixed order,
// so the bar rules see any point-7 overwrite.
void escapedShotCountOutfieldAndBar(SecondBranchLocals& L) {
    if (featShots > 10) {
        manyShotsRules();
    } else {
        fewShotsRules(L);
    }
    if (W(7) > 1 && B(7) < 2) pointSevenRules();
    if (W(25) < 0) oppOnBarRules();
}

}  // namespace corvell::backescape
