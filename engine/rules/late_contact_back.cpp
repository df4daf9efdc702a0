// Late-contact rule set, no hit possible and some mover checker left back: the
// back-checker group. Its rules adjust the back checkers' value, which becomes the
// first word; the second word is the structure term with run and placement
// adjustments; the third may become the opponent's hitting rolls.
#include "engine/engine.h"
#include "engine/rules/late_contact.h"

namespace corvell::late_contact {

namespace {

// backValue is a 16-bit word; every step wraps as the word does.
struct Value {
    // Refers to the caller's backValue, so every add and set writes straight through to the
    // variable passed into backCheckerGroup. A Value must not outlive that variable.
    word& v;
    // The sum is formed in int and wrapped once per call. A run of adds therefore wraps step by
    // step, not once at the end.
    void add(int x) { v = wrap16(v + x); }
    // Replaces the value rather than adding to it. homePointsLost uses it to reset the value to
    // zero before applying its penalty.
    void set(int x) { v = wrap16(x); }
};

// Acts only when the value is still positive and the candidate has lost home points
// (featHomePointsGained below zero). Example: with v 350 and a gain of -2, the result is 150
// without the reset and -200 with it.
void homePointsLost(Value& bv) {
    if (bv.v > 0 && featHomePointsGained < 0) {
        // Under this narrow conjunction the value accumulated so far is discarded, so only the
        // home-point penalty below remains.
        if (featMyAnchors < 2 && featMyBack < oppPrimeLow && oppCheckers > 4 && featHomePointsGained < maxHomePointsGained)
            bv.set(0);
        // The penalty of 100 per home point lost applies whether or not the reset happened.
        bv.add(100 * featHomePointsGained);
    }
}

// An opponent checker stands above the low end of the mover's start run.
void opponentAboveRun(Value& bv) {
    // featHomePointsGained may be negative here, so this can subtract; a gain of -1 costs 5.
    if (W(24) < 2) bv.add(5 * featHomePointsGained);
    if (featMyBack > oppBackOutsideBefore) {
        bv.add(-featMyPointsAbovePrime + W(12) - W(featMyBack) + featOutfieldPointsGained);
        if (oppBackOutsideBefore < myBackBefore + 2 && featMyBlotsInOppOuter < 4) bv.add(200);
    }
    if (myPrimeLow < 20 && featBlotsBelowOppBack < 2) bv.add(100 * myPrimeLength);
    if (featBlotsBelowOppBack > 1) bv.add(-100);
    if (featOutfieldPointsGained < 0) bv.add(5 * featPointValueGain);
    if (W(featOppBack) < -1 && WOrEmpty(featOppBack - 6) > 1) bv.add(100);
    // Everything in this block needs featOppTrapped of exactly 1, raceLead below 20 and no hitting
    // candidate in the turn (maxHits 0). Only the 200-per-blot bonus needs the long extra test.
    if (featOppTrapped == 1 && raceLead < 20 && maxHits == 0) {
        if (maxRaisedPrimeLength == 0 && featHomePointsGained == maxHomePointsGained && featPointValueGain > -1 &&
            myPrimeLow > featOppBack - 3 && featMyTrappedBefore < 3 && featBlotsBelowOppBack == 0 &&
            featMyBlotsInOppOuter < 4)
            bv.add(200 * featMyBlotsInOppOuter);
        bv.add(20 * featOutfieldPointsGained);
    }
    word held = 0;
    for (int p = 24; B(p) > 1; --p) held = wrap16(held + W(p) - B(p));
    // Each unit of held costs 50. Example: points 24 and 23 with W(p) minus B(p) of -1 and 0 give
    // a held of -1, which adds 50.
    bv.add(-50 * held);
}

// The escape tests are nested, so thresholds stack. Below 10, the candidate collects the under-10,
// under-20 and under-60 adjustments together.
void anchorsAndShots(Value& bv) {
    if (featMyAnchorsBefore == 0) {
        if (myPrimeLength > 5) {
            if (featOppBack > featMyBack + 5 && featShots < 20) bv.add(300);
        } else {
            if (myPrimeLength == 5 && myPrimeLowBefore == 20 && maxPrimeLength == 5) bv.add(200);
        }
        if (featMyAnchors > 0 && oppBackBefore == oppPrimeHigh) bv.add(200);
    }
    if (featMyCheckersOutsideHomeBefore > 2 && myBackOutsideBefore < 19) bv.add(-10 * featHomeSpareChange);
    if (featShots > 10) {
        if (myEscapeChance < 60) {
            if (myEscapeChance < 20) {
                if (myEscapeChance < 10) {
                    // The heaviest penalty of the group applies when escape is below 10 and some
                    // candidate's releasing shot count (minShotsReleasing) is under 11.
                    if (minShotsReleasing < 11) bv.add(-2000);
                    bv.add(oppBackBefore - featMyBackPastPrime);
                }
                // This is zero at exactly 10 shots. With 15 shots it gives -5.
                bv.add(-featShots + 10);
                if (featHomePointsGained < 0) bv.add(-100);
            }
            if (featMyAnchorsBefore < 2 && oppBackBefore > 12) bv.add(-featShots);
            if (myEnterChance < 75) {
                if (featShots > 20 && myBackOutsideBefore < oppBackBefore && B(myBackOutsideBefore) > 1) bv.add(-600);
                if (minShotsBestHomeGain < 11 && myBackOutsideBefore < 18) bv.add(-10);
            }
            if (featBlotsInDirectRangeOutfield > 1) bv.add(-featShots);
        }
        // Applies whenever featShots exceeds 10, whatever the escape chance, and rewards points
        // gained above the prime.
        bv.add(featMyPointsAbovePrime - featMyPointsAbovePrimeBefore);
    }
}

void pointNineteen(Value& bv) {
    if (W(19) > 1) {
        if (W(myPrimeHigh + 1) == 1 && maxRaisedPrimeHigh < myPrimeHigh + 1 && featCoverRolls > 10 &&
            myBackOutsideBefore < 13)
            bv.add(1);
        if (myPrimeLength > myPrimeLengthBefore && myPrimeLow < 19 && W(24) - B(24) < 2) {
            bv.add(5);
            // The bonus doubles to 10 when the lengthened prime also equals the longest prime of
            // the turn.
            if (myPrimeLength == maxPrimeLength) bv.add(5);
        }
    } else if (B(19) > 1) {
        if (B(24) < 1 || myPrimeLengthBefore - myPrimeLength > 1) bv.add(-200);
        if (featMyBackPastPrime > 18 && minShotsReleasing < 11) bv.add(-200 * featMyAnchorsBefore);
        if (W(featMyBack) == featMyTrappedBefore && oppPrimeHigh > featMyBack + 5) bv.add(-100);
    }
    if (myPrimeLowBefore < 19 && myPrimeLow > 19) bv.add(-5);
}

// Splits on whether the candidate gains at least one home point. The first branch handles a zero
// or negative gain, the second a positive one.
void homePointsGained(Value& bv) {
    if (featHomePointsGained < 1) {
        // The gain here is zero or less, so this can only subtract. A gain of -1 costs 200.
        if (featOppBack > 12) bv.add(200 * featHomePointsGained);
        if (myPrimeHighBefore < 24) {
            if (myPrimeLength < myPrimeLengthBefore) {
                if (myPrimeHigh < myPrimeHighBefore) {
                    if (featMyBlotsInOppHome > 1) bv.add(-800);
                    if ((featMyHomePoints < 5 && featHomePointsGained < 0) || B(myBackBefore) < featMyTrappedBefore)
                        bv.add(-20);
                    if (B(24) < 1 && W(24) > 1) bv.add(featPointValueGain);
                }
                // The W(myPrimeHigh + 1) term offsets the -30. A count of 2 makes the net
                // adjustment zero, and a count of 0 leaves the full -30.
                if (myPrimeLowBefore < 19 && featMyHomePointsBefore < 5) bv.add(-30 + 15 * W(myPrimeHigh + 1));
            }
            if (featHomePointsGained < 0 && oppCheckers < 5) bv.add(-100);
        }
    } else {
        if (myPrimeLow > 19) {
            // A -1000 penalty guarded by six simultaneous conditions, all describing a run that
            // newly reached point 24 while home blots fell by more than one.
            if (featMyBackPastPrime < myPrimeLow && myPrimeHigh == 24 && myPrimeHighBefore < 24 && B(24) == 1 &&
                myHomeBlotsBefore - myHomeBlots > 1 && featHomePointsGained < 2)
                bv.add(-1000);
        } else {
            if (myPrimeLowBefore > 19) bv.add(100);
            if (W(24) < 2 && featHomePointsGained > 1) bv.add(20);
        }
        // A prime that kept or grew its length gets the bonuses below. A shorter prime only risks
        // the two penalties in the else branch, and only when it was at least 5 long before.
        if (myPrimeLength >= myPrimeLengthBefore) {
            if (oppBearOffRolls == 0 && myPrimeLowBefore < 20 && myPrimeLow < 20) {
                if (myHomeBlots >= myHomeBlotsBefore && (W(24) < 1 || B(24) > 0)) bv.add(5 * featHomePointsGained);
                if (myPrimeHigh > myPrimeHighBefore && myPrimeHigh < 24) {
                    bv.add(10);
                    if (myEscapeChance > 30) bv.add(40);
                    // The largest bonus in this branch needs the run to have ended at point 22
                    // before and the turn's best prime to be at least 2 longer than the old one.
                    if (maxPrimeLength - myPrimeLengthBefore > 1 && myPrimeHighBefore == 22) bv.add(300);
                }
            }
            if (myPrimeHigh == maxRaisedPrimeHigh || myPrimeHighBefore == 24) bv.add(2 * featHomePointsGained);
            if (featOppBack > 4 && maxPrimeLength == myPrimeLengthBefore && myBackOutsideBefore < 19) bv.add(10);
            if (W(24) - B(24) > 1) bv.add(-10);
        } else {
            if (myPrimeLengthBefore > 4) {
                if (myPrimeHigh == myPrimeHighBefore) bv.add(-10);
                if (W(24) - B(24) > 1) bv.add(-20);
            }
        }
    }
}

// The candidate gains the most home points of the turn.
void mostHomePoints(Value& bv) {
    // Reached only for a candidate whose home-point gain equals the turn's maximum, as
    // opponentAtOrBelowRun chooses.
    if (featHomePointsGained < 1) {
        if (B(12) > 1) {
            if (featMyBackPastPrime > 12 && featMyBlotsInMyOuterBefore == 0) bv.add(2);
        } else {
            if (featMyBack < 7 && W(19) > 0 && featCoverRolls > 2 && featPointValueGain > -1 && featShots < 22) {
                word k = 0;
                if (B(19) < 2 && W(19) > 0) {
                    k = 1;
                    if (W(19) > 1) k = 2;
                }
                if (B(myPrimeHigh + 1) < 2 && W(myPrimeHigh + 1) > 0 && maxPointValueGain < 30) k = 1;
                if (myEscapeChance > 30) bv.add(50 * k);
            }
        }
    }
    if (((myPrimeHigh == myPrimeHighBefore && maxRaisedPrimeLength == 0) ||
         (myPrimeHigh == maxRaisedPrimeHigh && myPrimeLength == maxRaisedPrimeLength)) &&
        myHomeBlots > 0) {
        if (W(myPrimeHigh + 1) < 1 && myHomeBlotsBefore == 0) {
            // q is the highest point at or below 24 where W(q) is exactly 1. It ends at 0 if no
            // such point exists.
            int q = 24;
            while (q > 0 && W(q) != 1) --q;
            word taken = 0;
            word spares = 0;
            for (int p = q - 1; W(p) > 1; --p) {
                taken = wrap16(taken + B(p) - W(p));
                spares = wrap16(spares + W(p) - 2);
            }
            if (taken == 1 && spares > 0) bv.add(10);
        }
        // The negated clause passes unless anchors were lost. Even a loss passes when
        // myEnterChance exceeds 31 and oppPrimeHigh is below 7.
        if (featMyHomePoints == 5 && featCoverRolls > 8 &&
            !(featMyAnchors < featMyAnchorsBefore && !(myEnterChance > 31 && oppPrimeHigh < 7))) {
            if (featMyTrappedBefore > 2 && maxPrimeLength < 6 &&
                (featMyTrappedBefore > featMyTrapped || oppOutsideBefore < 3))
                bv.add(200);
            if (featShots < 11 && oppCheckers > 2) bv.add(10);
        }
    }
    if (featMyBackPastPrime > 18 && myPrimeLowBefore > 20) bv.add(W(24) - B(24));
    if (featMyHomePoints > 4) {
        if (featHomePointsGained > 0) {
            if (featMyHomePoints == 6) {
                // With two featOppBlotsInOppHome the net term is 0, and with three it is -5.
                bv.add(10 - 5 * featOppBlotsInOppHome);
                if (myHomeBlotsBefore == 0) bv.add(30);
                if (B(24) > 1 && featOppBlotsInOppHome > 0) bv.add(500);
                if (myPrimeLengthBefore < 5) bv.add(100);
            }
            bv.add(myHomeBlots);
            if (maxPrimeLength < 5) bv.add(10);
            if (featOppBack < 7 && oppCheckers - featMyCheckersInOppHome > 2) bv.add(20);
        }
        if (featMyBack < oppPrimeLow) bv.add(myHomeBlots);
    }
    if (myPrimeLength >= myPrimeLengthBefore && featMyHomePoints < 6) {
        // Limited to rolls whose two dice differ. The term is B(12) minus twice W(12).
        if (myBackOutsideBefore <= 12 && B(12) > 2 && die1 != die2) bv.add(B(12) - 2 * W(12));
        if (B(24) > 2 && myBackOutsideBefore > 18) {
            if (featMyCheckersOutsideHomeBefore > 1 && featMyHomePoints > 3 && myHomeBlotsBefore == 0)
                bv.add(10 * myPrimeLength);
            if (oppPrimeHigh < featMyBack + 6) bv.add(10);
        }
        if (myPrimeLow < 20) {
            if (myPrimeHighBefore < 20 && myHomeBlotsBefore > 1 && B(myPrimeHighBefore + 1) < 1) bv.add(1);
            if (W(myPrimeHigh + 1) == 1 && featCoverRolls > 10) bv.add(5);
            if (W(24) < 2 && (maxRaisedPrimeHigh < 23 || featMyBack == myBackBefore) &&
                (myEnterChance > 89 || oppOutsideBefore > 2))
                bv.add(100 * (myPrimeHigh - myPrimeHighBefore));
            if (myPrimeLength == maxPrimeLength) {
                if (W(myPrimeLow - 1) > 0 && W(myPrimeHigh + 1) < 1 &&
                    (featMyPointsAbovePrimeBefore > 0 || myBackOutsideBefore < 13))
                    bv.add(5);
                if (featCoverRolls > 10) bv.add(6 * W(myPrimeHigh + 1));
            }
            if (myEnterChance < 97) bv.add(5 * maxRaisedPrimeLength);
        }
    }
}

// The alternative to mostHomePoints, used when the candidate gains fewer home points than the
// turn's best. It acts only for a prime at least 5 long topping out at point 23.
void fewerHomePoints(Value& bv) {
    if (myPrimeLength > 4 && myPrimeHigh == 23) {
        if (raceLead < 10 && myBackBefore == oppPrimeLow - 1 && featOppBlotsInOppHome > 0 && myEnterChance > 56)
            bv.add(20);
        if (featOppBlotsInOppHome > 0 && oppCheckers < 4) bv.add(1000);
    }
}

void sparesAndTrapped(Value& bv) {
    if (B(24) < 2 && W(24) > 1 && myHomeBlotsBefore - myHomeBlots > 1 && featMyHomePointsBefore < 4 &&
        featHomePointsGained == 1)
        bv.add(-20);
    if (featMyTrapped > 1 && maxTrappedReleased > 0) {
        bv.add(-30 * featHomeSpareChange);
        // When B(24) is positive the spare-change penalty doubles to 60 per unit.
        if (B(24) > 0) bv.add(-30 * featHomeSpareChange);
        if (B(myBackBefore) < 1 && oppBackOutsideBefore < 6) bv.add(80 * featMyBlotsInOppHome);
    }
}

// Behind in the race with no hit possible: holding and waiting.
void behindHolding(Value& bv) {
    // Called only when raceLead is below -10 and no candidate of the turn hits.
    if (oppCheckers < 5) {
        if (B(24) > 1) bv.add(-100 * featHomeSpareChange);
        if (featOppBack < 4) bv.add(-100 * featMyCheckersInOppHome);
    }
    if (featMyBackPastPrime < oppBackOutsideBefore) {
        if (oppBackBefore < 13 && oppOutsideBefore == 1 && featMyBlotsInOppHome < featMyBlotsInOppHomeBefore)
            bv.add(-10);
        if (oppBackOutsideBefore > myBackOutsideBefore + 3) {
            // Compares for exactly -2, not a range.
            if (B(oppBackBefore) == -2) bv.add(300);
            if (B(featMyBackPastPrime) == 1 && W(featMyBackPastPrime) > 1) bv.add(10 * featOppPointsInOppOuter);
        }
        if (featMyTrapped > 0 && featMyBack == myBackBefore && featOppPointsInOppOuter < 2 &&
            oppBackBefore - myBackOutsideBefore < 7 && featMyBlotsInOppHome >= featMyBlotsInOppHomeBefore)
            bv.add(oppBackBefore - featMyBackPastPrime);
        if (myBackOutsideBefore > oppBackBefore) {
            if (featMyAnchors > 0 && oppBackBefore > oppPrimeHigh + 2 && featMyBlotsInOppHome < featMyBlotsInOppHomeBefore)
                bv.add(100 - 10 * featMyBackPastPrime);
            if (oppOutsideBefore == 1 && myBackBefore == 1) bv.add(300);
            if (oppOutsideBefore < 3 && featMyAnchors == maxMyAnchors) bv.add(10);
        }
    }
    if (W(6) > -2 && (oppBackBefore < 8 || myEscapeChance > 60) && featHomePointsGained > -1) {
        if (oppCheckers < 3) {
            if (myPrimeLow < 20 && myPrimeHigh >= myPrimeHighBefore && W(myPrimeHigh + 1) == 1) bv.add(50);
            if (featShots < 20 && featShots > 10) bv.add(10);
        }
        if (myPrimeHighBefore == 24) {
            bv.add(-featHomeSpareChange);
            if (featMyCheckersOutsideHome == 1) bv.add(5 * myHomeBlotsBefore - 3 * myHomeBlots);
        }
        if (myPrimeLength >= myPrimeLengthBefore || (featMyHomePoints == 5 && myHomeBlotsBefore > 0)) {
            if (myPrimeHigh == 24 && myPrimeLowBefore < 19 && (oppPrimeHigh > featMyBack + 1 || myPrimeLow > 19))
                bv.add(-100);
            // farPoints adds 120 + 3p for every point from oppBackBefore - 7 down to 1 where W(p)
            // is positive. Example: an oppBackBefore of 10, with W positive at points 3 and 1,
            // gives 129 + 123 = 252. For oppBackBefore of 7 or less the loop is empty.
            word farPoints = 0;
            for (int p = oppBackBefore - 7; p >= 1; --p)
                if (W(p) > 0) farPoints = wrap16(farPoints + 120 + 3 * p);
            if (oppBackBefore < myBackOutsideBefore && myPrimeLow < 20) {
                if (featShots > 11 && featMyCheckersOutsideHomeBefore > 1) {
                    if (featOppBlotsInOppHome > 0) {
                        bv.add(50);
                    } else {
                        if (myPrimeLowBefore > 17) bv.add(100 - 5 * featShots);
                    }
                    bv.add(-20 * (featMyPointsAbovePrimeBefore - featMyPointsAbovePrime));
                }
                // Adds the full farPoints, the anchor change at 10 each and 10 per
                // featMyBlotsInOppHome.
                bv.add(farPoints - 10 * (featMyAnchorsBefore - featMyAnchors) + 10 * featMyBlotsInOppHome);
            } else {
                // The other branch adds only a tenth of farPoints, passed through ROUND in ext. A
                // farPoints of 252 contributes 25.2 before rounding. This write is cast straight
                // to word instead of going through wrap16.
                if (oppCheckers < 15 && featShots < 20)
                    bv.v = static_cast<word>(ROUND(static_cast<ext>(bv.v) + static_cast<ext>(farPoints) / 10));
            }
            if (featOppBack > 12 && featMyPointsAbovePrime > featMyPointsAbovePrimeBefore) bv.add(-20);
        }
    }
    if (myBackBefore == oppPrimeLow - 1 && W(myBackBefore) > 1) {
        // The largest single bonus of this routine: 999 for releasing trapped checkers from the
        // point just below the opponent's prime.
        if (featMyTrappedBefore > featMyTrapped && myEnterChance > 56 && myBackBefore > 2) bv.add(999);
        if (featMyTrapped == featMyCheckersOutsideHome) bv.add(-2 * featOppBlotsInOppHome);
    }
    if (featMyTrappedBefore < 2) {
        // Rewards a back checker far advanced: a featMyBack of 20 adds 4.
        bv.add(24 - featMyBack);
        if (W(oppBackBefore) > -2 && oppBackBefore > featMyBack + 6) bv.add(1000);
        if ((oppBackBefore < 13 || oppOutsideBefore < 2) && featMyBack == myBackBefore && featMyHomePoints > 4 &&
            featMyCheckersOutsideHomeBefore < 3)
            bv.add(300);
    }
}

void pastOpponentRun(Value& bv) {
    // Applies only when the mover's back checker is beyond the opponent's prime. With fewer than
    // 11 shots the bonuses can reach 500 + 600 + 600 + 100.
    if (featMyBack > oppPrimeHigh) {
        if (featShots < 11) {
            if (raceLead > -6) {
                bv.add(500);
                if (oppOutsideBefore >= featMyCheckersOutsideHome) bv.add(600);
            }
            if (oppPrimeHigh > 5 && oppOutsideBefore >= featMyCheckersOutsideHome && featAttackersOnOppBlots > 1)
                bv.add(600);
            if (W(0) + W(myBackBefore) > 1 && myEnterChance < 56) bv.add(100);
        }
        if (oppPrimeHigh > 5) bv.add(-10);
    }
}

void anchorsKept(Value& bv) {
    if (featMyAnchorsBefore > 0) {
        if (featMyAnchors >= featMyAnchorsBefore) {
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2 && featMyBackPastPrime > oppBackBefore &&
                oppPrimeLength > 3)
                bv.add(300 * (featMyTrappedBefore - featMyTrapped));
            if (myEnterChance == 31) bv.add(120);
            if (W(oppPrimeLow - 1) == 1 && B(oppPrimeLow - 1) == 1 && oppPrimeLow > 3) bv.add(50);
            if (W(oppPrimeLow - 1) > 1 && oppPrimeLow < 7) {
                if (B(oppPrimeLow - 1) < 2 && oppPrimeHigh > 6) bv.add(50);
                if (featMyAnchorsBefore > 1) {
                    if (featMyCheckersOutsideHome - featMyTrapped + W(19) + W(20) > 4) bv.add(10);
                    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 && myEnterChance == 56) bv.add(200);
                }
                if (myEscapeChance < 10) {
                    if (oppPrimeLength == 5 && W(myBackBefore) < B(myBackBefore) && B(myBackBefore) > 1) bv.add(200);
                    if (B(myBackBefore) < featMyTrappedBefore && oppPrimeHigh < featMyBack + 6) bv.add(100);
                }
                if (raceLead > -5 && featHomePointsGained > -1 && featOppBlotsInOppHomeBefore < 2) bv.add(400);
            }
        }
        // The -110 needs either an anchor loss, or an unchanged trapped count above 3.
        if (myEnterChance > 31 && oppBackBefore > featMyBack + 5 && W(myBackBefore) > B(myBackBefore) &&
            (featMyAnchors < featMyAnchorsBefore || (featMyTrapped == featMyTrappedBefore && featMyTrappedBefore > 3)))
            bv.add(-110);
        if (B(myBackBefore) > 2 && W(1) == featMyTrappedBefore && featMyBackPastPrime > 12) bv.add(-60);
        if (B(1) == featMyTrappedBefore && oppPrimeHigh > 5) bv.add(12 * featMyAnchors);
    }
    if (oppPrimeLength == 1 && oppBackBefore == 6 && featMyAnchors + featMyBlotsInOppHome > 1) bv.add(110);
}

// Runs its steps in a fixed order on the same value. Exactly one of mostHomePoints and
// fewerHomePoints runs, and behindHolding runs only when behind by more than 10 with no hit
// possible.
void opponentAtOrBelowRun(Value& bv) {
    anchorsAndShots(bv);
    pointNineteen(bv);
    homePointsGained(bv);
    if (featHomePointsGained == maxHomePointsGained) {
        mostHomePoints(bv);
    } else {
        fewerHomePoints(bv);
    }
    sparesAndTrapped(bv);
    if (raceLead < -10 && maxHits == 0) behindHolding(bv);
    pastOpponentRun(bv);
    anchorsKept(bv);
}

// One trapped checker at most: running chances.
void fewTrapped(Value& bv) {
    if (oppPrimeHigh < featMyBack + 6) {
        if (raceLead > -20) {
            if (myEscapeChance < 18) {
                if (featMyBack > oppPrimeHigh && featShots < 20 && maxMyBack < oppBackBefore) {
                    bv.add(700);
                    if (featShots == 0 && oppBackBefore > featMyBack + 2) bv.add(1000);
                    if (oppPrimeLength == 5 && raceLead > -8) bv.add(1000);
                }
                bv.add(200);
            }
            if (raceLead > -12 && myBackOutsideBefore > 12) {
                if (oppPrimeHigh == 6 && featMyTrapped == 1 && W(featMyBack + 6) > -2 && oppPrimeHigh > myBackBefore + 4)
                    bv.add(200 * featMyBack);
                bv.add(500);
            }
            if (featMyCheckersOutsideHome == 1 && oppCheckers > 2 && featOppTrappedBefore == 0) bv.add(10);
        }
        if (featOppTrapped > 1) bv.add(-featBlotsBelowOppBack);
        if (myBackOutsideBefore > 18) bv.add(-myHomeBlots);
    }
    if (myEnterChance < 75 && featShots < 3 && (featOppBack > myPrimeHighBefore || featMyBack < oppPrimeLow)) bv.add(100);
}

// The candidate frees trapped checkers.
void trappedFreed(Value& bv) {
    // Called only when at least two checkers were trapped before and the candidate reduced that
    // count.
    if (featMyAnchors > 0) {
        if (featMyTrappedBefore - featMyTrapped > 1) {
            if (oppPrimeLength == 5) bv.add(20);
            if (raceLead > -20) bv.add(200);
        }
        if (B(myBackBefore) == featMyTrappedBefore && oppPrimeLength > 3) bv.add(400);
        if (B(myBackBefore) > 3 && featShots < 11) bv.add(20);
    }
    if (featMyBackPastPrime > featOppBack) {
        if (featMyAnchors >= featMyAnchorsBefore) {
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4 && oppCheckers == 15)
                bv.add(10 * featMyAnchors);
            if (featMyBlotsInOppHomeBefore > featMyBlotsInOppHome) {
                if (oppBackBefore > 5 && oppBackBefore == oppPrimeHigh && myEnterChance > 56 &&
                    featMyCheckersOutsideHome > 1)
                    bv.add(-30);
                if (oppBackBefore < 7) bv.add(-60);
            } else {
                if (oppPrimeLength == 5) bv.add(10);
            }
            if (featMyAnchors > 1) bv.add(20);
            if (myBackOutsideBefore > 12 && featMyBack == minMyBack) bv.add(50);
        }
        if (myEnterChance < 97 && raceLead > 0) bv.add(50);
        // Applies when every mover checker outside home before the move sat on the back point.
        if (B(myBackBefore) == featMyCheckersOutsideHomeBefore) {
            if (myBackOutsideBefore > 18) bv.add(featMyBackPastPrime + 20 * featHomePointsGained);
            if (maxMyBack > oppPrimeHigh && raceLead < 0) bv.add(800 + featMyBackPastPrime + 5 * featHomePointsGained);
        }
    }
}

void firstWord(word backValue) {
    scoreTerm1 = backValue + 1000;
    // Discards the back checkers' value entirely. The adjustments below still add onto 0.
    if (myPrimeHighBefore == 24 && myPrimeLength > 6) scoreTerm1 = 0;
    if (featOppBack < 7 && myBackOutsideBefore < 12) {
        scoreTerm1 += 2 * featMyAnchors;
        if (oppPrimeHigh < 6) scoreTerm1 -= featMyCheckersInOppHome;
        if (featPointValueGain == maxHomePointsGained) scoreTerm1 += featMyBlotsInMyOuter - featMyBlotsInMyOuterBefore;
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 4)
            scoreTerm1 += featMyCheckersOutsideHome - featMyCheckersOutsideHomeBefore;
        scoreTerm1 += W(19);
        if (myPrimeHighBefore == 24) scoreTerm1 += featHomePointsGained;
        // A 1000-point penalty when W(featOppBack) equals minus oppCheckers.
        if (W(featOppBack) == -oppCheckers && W(1) > 1 && (oppCheckers > 2 || featOppBack - featMyBack > 1))
            scoreTerm1 -= 1000;
        if (oppCheckers < 3) {
            if (maxMyBack < 7 && W(myBackBefore) > 1) scoreTerm1 += 1000;
            // Scales with featMyTrappedBefore minus featMyCheckersInOppHome, 500 per unit. It
            // applies only when oppCheckers is below 3.
            scoreTerm1 += 500 * (featMyTrappedBefore - featMyCheckersInOppHome);
        }
    }
}

void secondWord() {
    // The second word starts from the structure term scoreTerm5 and is then adjusted.
    scoreTerm2 = scoreTerm5;
    if (myBackOutsideBefore > featMyBackPastPrime && myBackOutsideBefore > myPrimeLowBefore - 1)
        scoreTerm2 += featMyBackPastPrime;
    if (W(oppPrimeLow - 1) > 1) scoreTerm2 += 10;
    if (featOppBack < myPrimeLow) {
        scoreTerm2 -= featMyCheckersOutsideHome;
        // Sums B(p) minus W(p) from point 24 down to two above the prime's high end. When
        // myPrimeHigh is 23 or 24 the range is empty.
        for (int p = 24; p >= myPrimeHigh + 2; --p) scoreTerm2 += B(p) - W(p);
    } else {
        if (myEnterChance < 75 && featShots > 2)
            scoreTerm2 -= 15 * (featMyBlotsInOppOuter + featMyBlotsInMyOuter + featMyBlotsInOppHome);
        if (featOppTrappedBefore > 2) scoreTerm2 -= featShots;
    }
    if (featOutfieldPointsGained < 0) scoreTerm2 -= 2;
    if (myPrimeLength > 5) {
        word primeWeight = 0;
        // A prime point holding exactly 2 adds nothing. Each extra W counts p times, so 3 on point
        // 20 adds 20.
        for (int p = myPrimeLow; p <= myPrimeHigh; ++p) primeWeight = wrap16(primeWeight + (W(p) - 2) * p);
        for (int p = oppBackBefore + 1; p <= myPrimeLow - 1; ++p)
            primeWeight = wrap16(primeWeight + W(p) * (myPrimeLow - p + 20));
        // primeWeight reaches scoreTerm2 only when the prime's high end is point 24.
        if (myPrimeHigh == 24) {
            scoreTerm2 -= primeWeight;
            if (featMyBackPastPrime > 18) scoreTerm2 -= 10;
        }
    }
}

// The opponent's hitting rolls on the mover's blots in his home board; the union
// with the rolls of the candidate's own shot count when there are shots.
void hittingRolls() {
    // hitRollCount is seeded with featShots, and CountHittingRolls is called once for each point 1
    // to 6 where W(p) is 1.
    hitRollCount = featShots;
    for (int p = 1; p <= 6; ++p) {
        if (W(p) == 1) {
            const word point = static_cast<word>(p);
            CountHittingRolls(point);
            if (featOppBack < 7 && p < featOppBack) scoreTerm2 += 6 - p;
        }
    }
    // scoreTerm3 is written only when some candidate's shot count is under 11; otherwise it keeps
    // its earlier value. It is negated when featOppBack is below 7.
    if (minShots < 11) {
        scoreTerm3 = hitRollCount;
        if (featOppBack < 7) scoreTerm3 = -hitRollCount;
    }
}

}  // namespace

void backCheckerGroup(word& backValue) {
    // bv wraps the caller's backValue, so all rule adjustments land in it before firstWord reads
    // it.
    Value bv{backValue};
    homePointsLost(bv);
    // The two branches are exclusive, split on featOppBack against myPrimeLowBefore.
    if (featOppBack > myPrimeLowBefore) {
        opponentAboveRun(bv);
    } else {
        opponentAtOrBelowRun(bv);
    }
    // At most one of the trapped routines runs. Neither runs when two or more were trapped before
    // and none were freed.
    if (featMyTrappedBefore < 2) {
        fewTrapped(bv);
    } else if (featMyTrappedBefore > featMyTrapped) {
        trappedFreed(bv);
    }
    firstWord(backValue);
    secondWord();
    hittingRolls();
}

}  // namespace corvell::late_contact
