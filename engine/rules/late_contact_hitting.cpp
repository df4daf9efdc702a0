// Late-contact rule set, some candidate of the turn hits: the hitting group. It
// builds the first word from hits, trapping, priming and home-board rules (with
// vetoes for positive values), the second from the structure term with outfield
// and run-edge bonuses, and the third from the back checkers or the shots.
#include "engine/rules/late_contact.h"

namespace corvell::late_contact {

namespace {

// Scores hits that trap opponent checkers. It only adds to or subtracts from scoreTerm1 and never
// sets it outright, so the groups that hittingGroup runs after it keep building on the same word.
void trappingHits(word backValue) {
    // featOppPips is added with no condition, so every hitting candidate starts from this feature
    // before any bonus or penalty.
    scoreTerm1 += featOppPips;
    // backValue, which secondAndThirdWords may later use as the third word, is also counted here,
    // but only when the mover held two or more anchors before the move.
    if (featMyAnchorsBefore > 1) scoreTerm1 += backValue;
    if (featOppTrapped > featOppTrappedBefore && myEscapeChance > 30) {
        // Any one of these three tests unlocks the trap bonuses. The last test also earns the
        // extra 1000 below.
        if (myEscapeChance > oppEscapeChance || myEscapeChance > 50 || oppBackBefore < myPrimeLowBefore) {
            if (featMyHomePoints > 4) scoreTerm1 += 100;
            // Each newly trapped checker is worth 500 on top of a base of 100. Trapping two more
            // gives 100 + 2*500 = 1100, plus another 100 when the mover has five or more home
            // points.
            scoreTerm1 += 100 + 500 * (featOppTrapped - featOppTrappedBefore);
            if (oppBackBefore < myPrimeLowBefore) scoreTerm1 += 1000;
        }
        // The guard reads the old prime low, but the amount uses the new one. A new low of 16 adds
        // 10*(19-16) = 30, while a new low of 20 makes the term -10.
        if (myPrimeLowBefore < 20) scoreTerm1 += 10 * (19 - myPrimeLow);
    }
    // The bonuses and penalties below are skipped entirely when the play hits nothing.
    if (featHits > 0) {
        if (featPointValueGain > -1) {
            // Each attacker on opponent blots and each opponent blot in either outer board is
            // worth 100, and featMyTrapped is added unscaled. This applies only if the prime did
            // not get shorter.
            if (featAttackersOnOppBlots > 0 && myPrimeLength >= myPrimeLengthBefore)
                scoreTerm1 += 100 * featAttackersOnOppBlots + 100 * (featOppBlotsInOppOuter + featOppBlotsInMyOuter) +
                              featMyTrapped;
            if (featOppBlotsInMyHome > 0 && myPrimeHighBefore == 24)
                scoreTerm1 += 100 * (featMyBlotsInMyOuter + featOutfieldPointsGainedAhead);
        }
        // These penalties apply to plays that add home blots while opponent checkers were already
        // trapped.
        if (featOppTrappedBefore > 0 && myHomeBlots > myHomeBlotsBefore) {
            if (myHomeBlots > 1 && (featMyHomePoints < 4 || myPrimeLength < 4))
                scoreTerm1 -= 5 + 8 * (featShots - minShotsHitOne);
            if (myPrimeLengthBefore > 4 && featOppTrapped == featOppTrappedBefore && B(myPrimeHighBefore + 1) > -1)
                scoreTerm1 -= 50;
        }
    }
    if (featMyBack < featMyBackPastPrime && featMyBackPastPrime < 7 && featMyCheckersOutsideHome == featMyTrappedBefore)
        scoreTerm1 -= 100;
}

// Rewards building points without adding exposure. Most of it is gated on few shots or on easy
// entry or escape.
void safeBuilding() {
    // Any one of these suffices: fewer than 11 shots, myEnterChance above 75, or myEscapeChance
    // above 70.
    if (featShots < 11 || myEnterChance > 75 || myEscapeChance > 70) {
        // Only a candidate that gains the most home points of any candidate, and at least one,
        // gets these building bonuses. The opponent's rearmost checker must also stay above the
        // prime.
        if (featOppBack > myPrimeHigh && featHomePointsGained == maxHomePointsGained && featHomePointsGained > 0) {
            if (maxPrimeLength < 5 && oppEscapeChance < oppEscapeChanceBefore &&
                (myPrimeLow <= myPrimeLowBefore || myPrimeLow < featOppBack - 5)) {
                if (myPrimeLength >= myPrimeLengthBefore || myHomeBlots == 0) scoreTerm1 += 100;
                if (myPrimeHigh > myPrimeHighBefore && WOrEmpty(featOppBack - 6) > 1) scoreTerm1 += 200;
            }
            if (myPrimeLengthBefore == 5 && W(myPrimeHighBefore + 1) == 0) scoreTerm1 -= 50;
        }
        if (myPrimeHigh >= myPrimeHighBefore && myPrimeHigh < 23 && myPrimeLow < 20 && W(24) == -1 &&
            featOppBlotsInMyHomeBefore == 1) {
            if (myPrimeLength == maxPrimeLength) scoreTerm1 += 100 * featHomePointsGained;
            if (myPrimeLow < 19 || myPrimeLength == maxPrimeLength) scoreTerm1 += 100;
        }
    }
    // This block needs the newly trapped count to equal maxHitsOutsideHome, and a prime of four or
    // more points whose low end is below 20.
    if (featOppBack > myPrimeLow && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && myPrimeLength > 3 &&
        myPrimeLow < 20) {
        if (myPrimeLength == maxPrimeLength && W(myPrimeHighBefore + 1) > -1 && B(myPrimeHighBefore + 1) == -1)
            scoreTerm1 += 100;
        if (myPrimeLow < oppBackBefore - 5 && myPrimeLength > myPrimeLengthBefore + 1) scoreTerm1 += 500;
        if (featOppTrapped == 1 && homeHitKeepsPrimeFlag == 0) {
            // Counts the points from myPrimeLow to myPrimeHigh inclusive where W(p) exceeds 2,
            // adding one per point. A prime with two such points adds 2, so this only separates
            // otherwise close plays.
            int stacked = 0;
            for (int p = myPrimeLow; p <= myPrimeHigh; ++p)
                if (W(p) > 2) ++stacked;
            scoreTerm1 += stacked;
            if (featShots > 10) scoreTerm1 -= 1;
        }
        if (B(myPrimeHigh) == -1 && maxRaisedPrimeHigh == myPrimeHighBefore + 1) scoreTerm1 += 100;
    }
}

// Rewards blitzing while W(25) is below -1 and holding long primes, and penalises shortening the
// prime. Its blocks are independent additions, so their order does not change the total.
void blitzAndRun() {
    if (W(25) < -1) {
        if (myPrimeLength >= myPrimeLengthBefore || featHomePointsGained > 0) {
            if (featOppBlotsInMyHome == 0 && myPrimeLow < 20) scoreTerm1 += 5 * featBlitzBuilders;
            // The 500 goes to a candidate that keeps or lengthens the prime or gains a home point.
            // It is withheld only when opponent checkers were already trapped and no home point is
            // gained.
            if (featOppTrappedBefore == 0 || featHomePointsGained > 0) scoreTerm1 += 500;
        }
        if (myPrimeLength > 4) scoreTerm1 += featCoverRolls;
        // The spare-change penalty applies when home blots plus home points gained equals the old
        // blot count. For example, 2 blots before, 1 point gained and 1 blot after gives 1 + 1 - 2
        // = 0. Each unit of featHomeSpareChange then costs 200.
        if (maxMyBack < 19 && myHomeBlots + featHomePointsGained - myHomeBlotsBefore == 0)
            scoreTerm1 -= 200 * featHomeSpareChange;
    }
    if (myPrimeLength > 4) {
        if (myPrimeHigh == 23) {
            if (featShots < 11 && maxHitsOutsideHome == 0 && oppBackBefore < 25 && featMyBack > featOppBackOutfield &&
                homeHitKeepsPrimeFlag == 0)
                scoreTerm1 += 10 + featMyBlotsInOppOuter + featMyBlotsInOppHome + featMyPointsAbovePrime;
            if (oppBackBefore == 25) scoreTerm1 += 600;
            if (featOppTrappedBefore == 1) scoreTerm1 += 2 * featMyBlotsInOppHome;
        }
        if (oppPrimeLength == 5 && featMyBack > oppPrimeHigh) scoreTerm1 += 500;
    }
    // A six-point prime gets this 100 on top of any bonuses earned above for a prime longer than
    // four points.
    if (myPrimeLength > 5) {
        scoreTerm1 += 100;
        if (featMyBack < featOppBackOutfield && featOppBackOutfield < 4 && W(1) < -1) scoreTerm1 += 900;
    }
    // Penalties for shortening the prime, heavier when the old prime had five or more points.
    if (myPrimeLength < myPrimeLengthBefore) {
        if (myPrimeLengthBefore > 4) {
            if (myPrimeLength < 4 && featMyHomePoints < 4) scoreTerm1 -= 200;
            if (oppBackBefore > myPrimeHighBefore + 1 && featOppTrapped == 1) scoreTerm1 -= 200;
        }
        if (myPrimeLowBefore == 18 && featOppTrappedBefore > 1 && W(25) > -2) scoreTerm1 -= 40;
    }
    if (featOppBack == 25 && B(24) == -1 && W(24) > -1) {
        if (featHomePointsGained < maxHomePointsGained && myPrimeLength < 5) scoreTerm1 -= 50;
        if (myHomeBlots > 1) scoreTerm1 -= 20;
    }
    // Rewards moving the prime's low end away from the opponent's old rearmost checker. With
    // oppBackBefore 24, an old low of 19 and a new low of 18 pass both tests.
    if (myPrimeLowBefore > oppBackBefore - 6 && myPrimeLow < oppBackBefore - 5) {
        if (maxRaisedPrimeHigh == 0) scoreTerm1 += 200;
        if (minShotsHitOne > 18) scoreTerm1 += 500;
    }
}

// The run ahead of the opponent's rearmost checker, while the mover enters or
// escapes easily.
void runAhead() {
    // Three gates must all pass: this candidate's prime is as long as the best available, it loses
    // no home points, and oppEscapeChance is below 17.
    if (myPrimeLength == maxPrimeLength && featHomePointsGained > -1 && oppEscapeChance < 17) {
        // The first branch handles a prime whose low end lies more than five points below the
        // opponent's rearmost checker. The else branch handles a prime closer to it.
        if (myPrimeLow < featOppBack - 5) {
            if (oppBackBefore > maxRaisedPrimeHigh || oppBackBefore > myPrimeHighBefore + 1) {
                if (W(myPrimeHigh + 1) == 1) {
                    if (myEnterChance > 56 && featOppBlotsInOppHome > 0 && maxHitsOutsideHome == 0 && myPrimeLength > 4)
                        scoreTerm1 += 250;
                    // The amount is featCoverRolls minus 5, so fewer than five cover rolls makes
                    // it a penalty.
                    scoreTerm1 += featCoverRolls - 5;
                    if (W(myPrimeLow - 1) > B(myPrimeLow - 1)) scoreTerm1 -= 10;
                }
                if (W(24) < 1) scoreTerm1 += featCoverRolls;
                if (featShots < 11) scoreTerm1 += featAttackersOnOppBlots;
                if (featOppBlotsInMyHome + featMyHomePointsBefore == 6 && featMyCheckersOutsideHome < 5)
                    scoreTerm1 += 5;
            }
        } else {
            if (W(myPrimeLow - 1) > 0 && WOrEmpty(myPrimeLow - 2) > 1) scoreTerm1 += 100;
        }
    }
    if (featOppBack == 24 && myPrimeLength > 4) {
        if (featOppBlotsInOppHome == 0 && maxHitsOutsideHome == 0 && myEnterChance > 89) {
            // With exactly three opponent checkers, this adds 1000 on top of the 100 on the next
            // line, 1100 in all.
            if (oppCheckers == 3 && W(1) + oppPrimeLength > 0) scoreTerm1 += 1000;
            scoreTerm1 += 100;
        }
        if (W(myPrimeLow - 1) == 1 && myEscapeChance > 75) scoreTerm1 += 100;
    }
    // This applies whatever the blocks above decided.
    if (featMyBack < 19) scoreTerm1 -= 5 * featHomeSpareChange;
    // This block applies only while fewer than two opponent checkers are trapped and the prime's
    // low end is within six points of the opponent's old rearmost checker.
    if (featOppTrapped < 2 && myPrimeLow > oppBackBefore - 6) {
        if (myBackBefore < 12 && myBackOutsideBefore > oppBackOutsideBefore) {
            if (featOppBack < 25) {
                // Each outfield point gained ahead counts twice, each blot in either outer board
                // counts once, and W at featMyBack is subtracted.
                scoreTerm1 += 2 * featOutfieldPointsGainedAhead + featMyBlotsInOppOuter + featMyBlotsInMyOuter -
                              W(featMyBack);
                if (featMyBack < featOppBackOutfield && featMyBackPastPrime < 13) scoreTerm1 += 10;
                if (featMyCheckersOutsideHomeBefore < 6 && oppOutsideBefore == 1 && featShotsBefore < 11 &&
                    (W(myBackBefore) > 1 || featMyPointsAbovePrime > 0))
                    scoreTerm1 -= 10;
            }
            if (featMyAnchorsBefore > 0) scoreTerm1 -= 5 * featMyPointsAbovePrime;
            if (B(0) > 1) scoreTerm1 += 2 * featMyBlotsInOppOuter + featMyPointsAbovePrime;
        }
        if (oppPrimeHigh < 6) scoreTerm1 += 10 * featMyBlotsInOppHome + 10 * featMyAnchors;
        if (myPrimeLowBefore > oppBackBefore - 6 && featOppBack == 25 && oppBackBefore < 24 && featHomePointsGained > -1) {
            if (oppBackBefore > maxRaisedPrimeHigh) {
                if (myPrimeLength > 1 && featOppBlotsInOppHome > 0 && oppHomeHitFlag == 0) scoreTerm1 += 100 * featHits;
                if (myPrimeLength >= myPrimeLengthBefore || B(maxRaisedPrimeHigh) == -1 ||
                    (myPrimeLowBefore < 18 && myPrimeLow < 19)) {
                    scoreTerm1 += 10;
                    if (myPrimeLengthBefore < 5 && oppEscapeChanceBefore < 25) scoreTerm1 += 100;
                }
            }
            if (featMyHomePoints == 5 && myPrimeLength < 5 && maxHitsOutsideHome == 0 && myHomeBlots == 1)
                scoreTerm1 += 3 * featCoverRolls;
        }
        if (oppEscapeChance < oppEscapeChanceBefore) scoreTerm1 += 10;
        if (myPrimeLength > 3) {
            if (myPrimeLength > 4) {
                if ((myPrimeLowBefore > oppBackBefore - 6 || myPrimeLengthBefore < 5) &&
                    (myPrimeHigh > 21 || B(myPrimeHigh) == 1))
                    scoreTerm1 += 100;
                // Cover rolls are reduced by 5 per home blot. For example, 20 cover rolls with two
                // home blots add 10.
                if (featShots < 11 || myEscapeChance > 75) scoreTerm1 += featCoverRolls - 5 * myHomeBlots;
            }
            // A prime lengthened by two or more points earns 120 plus 100 per home point gained,
            // so gaining two points adds 320.
            if (myPrimeLength - myPrimeLengthBefore > 1) scoreTerm1 += 120 + 100 * featHomePointsGained;
        }
    }
    if (myPrimeHigh >= myPrimeHighBefore) {
        if (featOppBack == 25) {
            if (B(myPrimeHighBefore + 1) == -1 && W(myPrimeHighBefore + 1) > -1 && myPrimeLength == maxPrimeLength)
                scoreTerm1 += 10;
            if (featHomePointsGained == maxHomePointsGained && (featPointValueGain > -1 || featMyHomePoints > 4)) {
                if (featOppTrappedBefore == 1 && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore &&
                    myHomeBlots == 1 && featOppBlotsInOppHome > 0)
                    scoreTerm1 += 200;
                if (W(24) < 2) scoreTerm1 += 5 * W(myPrimeLow - 1);
            }
        }
        if (featHomePointsGained == maxHomePointsGained && myEnterChance > 56 && myHomeBlots < 2) {
            if (featShots > 10 && myEscapeChance > 61 && myPrimeLow <= myPrimeLowBefore && featPointValueGain > -1)
                scoreTerm1 += 50 * featOppBlotsInOppHome;
            if ((myPrimeLength > 2 || featOppTrapped > 1 || myPrimeLengthBefore - myPrimeLength + myHomeBlots < 2) &&
                (oppBackBefore < 24 || oppEscapeChanceBefore < 36))
                scoreTerm1 += 10 * featHits * myPrimeLength;
        }
    }
}

void runBelowTwentyFour() {
    if (featOppBack == 25 && myPrimeLength > 4 && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore &&
        oppCheckers < 8)
        scoreTerm1 += 500 * featOppBlotsInOppHome;
    if (featHomePointsGained > -1 && featMyBack < oppPrimeLow && maxMyBack < 13) {
        if (featOppBack < 25 && myPrimeLength > 3 && oppPrimeLow > 2 && featMyHomePointsBefore > 4 &&
            oppCheckers - oppOutsideBefore == -W(oppBackOutsideBefore))
            scoreTerm1 += 500;
        if (oppBackOutsideBefore == oppPrimeHigh && W(featMyBack) == 1 && maxHitsOutsideHome == 0 &&
            (featPointValueGain == maxPointValueGain || myPrimeLow < featOppBack - 5) &&
            (oppPrimeLength == 1 || (myPrimeLength > 3 && oppBackOutsideBefore < 5)))
            scoreTerm1 += 50;
        // A lead of more than five in myCheckers over oppCheckers earns 50. It earns 300 more with
        // fewer than six opponent checkers or with featOppBackOutfield above 4.
        if (myCheckers - oppCheckers > 5 && oppBackBefore < myPrimeLowBefore) {
            scoreTerm1 += 50;
            if (oppCheckers < 6 || featOppBackOutfield > 4) scoreTerm1 += 300;
        }
    }
    if (B(24) == 0 && W(24) > 1) scoreTerm1 -= 50;
}

void opponentOnBar() {
    if (myHomeBlots - myHomeBlotsBefore > 1) scoreTerm1 -= 5;
    // These penalties target a candidate whose prime is shorter than the best available and that
    // traps nothing new.
    if (myPrimeLength < maxPrimeLength && featOppTrapped == featOppTrappedBefore) {
        if (W(24) > 1 && B(24) < 2 && featMyHomePoints < 4) scoreTerm1 -= 200;
        if (featMyHomePoints < 3) {
            if (W(myPrimeHigh + 1) < 1) scoreTerm1 -= 20 * myHomeBlots;
            if (myPrimeLength < 4 && myEnterChance < 75) scoreTerm1 -= 200;
        }
        if (featOppTrappedBefore > 1 && myPrimeLengthBefore - myPrimeLength > 1) scoreTerm1 -= 20;
    }
    if (featHomePointsGained < 0 && myBackBefore < 7) scoreTerm1 -= 100;
    if (featMyBack > 18) {
        if (featShots == minShots && (W(25) < -1 || oppCheckers > 6)) scoreTerm1 += 100;
        // The extra 1 separates otherwise equal candidates whose featMyBack is above 18.
        scoreTerm1 += 1;
    }
    if (raceLead < -8) {
        if (maxHitsOutsideHome == 0 && featOppTrappedBefore == 1 && myPrimeLowBefore > oppBackBefore - 6 &&
            myPrimeLow < 20) {
            if (myPrimeLength > 3) {
                if (myPrimeLength == maxPrimeLength) {
                    scoreTerm1 += 100;
                    if (B(myPrimeHighBefore + 1) == -1 || myEscapeChance > 60) scoreTerm1 += 100;
                }
                if (featMyHomePoints == 5 && myPrimeHigh >= myPrimeHighBefore) scoreTerm1 += 100;
            }
            if (oppCheckers < 4 && featOppBlotsOutsideMyHome > 0 && oppEscapeChanceBefore > 6 &&
                featMyCheckersOutsideHome < 3)
                scoreTerm1 += 2000;
        }
        if (myHomeBlots > 0) {
            if (myHomeBlots == 1 && featCoverRolls > 9 && myPrimeLength >= myPrimeLengthBefore) {
                if (featHomePointsGained == maxHomePointsGained) {
                    if (B(19) < 2) scoreTerm1 += 5 * (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome);
                    if (oppCheckers < 3 && W(24) != 1) scoreTerm1 += 5 * featCoverRolls;
                }
                if (myPrimeHighBefore == 24) scoreTerm1 += myHomeBlotsBefore;
            } else {
                if (myPrimeLow > 19 && featMyAnchorsBefore < 1) {
                    // This nets zero when exactly one home point is gained and -100 when none is
                    // gained. Holding five home points before the move adds 200 more.
                    scoreTerm1 += 100 * featHomePointsGained - 100;
                    if (featMyHomePointsBefore == 5) scoreTerm1 += 200;
                }
            }
        }
    }
    if (myEnterChance < 75 && featShots > minShotsHitOne + 2 && featMyHomePointsBefore > 2) scoreTerm1 -= 10;
}

void opponentEntered() {
    if (myPrimeLength == 5 && featOppBack > myPrimeHigh + 1 && featPointValueGain > -1) {
        scoreTerm1 += featCoverRolls;
        if (myPrimeLowBefore > oppBackBefore - 6) scoreTerm1 += 100;
    }
    if (featShots > 10) {
        if (myPrimeLow > featOppBack - 6) {
            if (oppOutsideBefore == 1)
                for (int p = featOppBack - 6; p > 5 && W(p) < 2; p -= 6) scoreTerm1 -= 2 * W(p);
            // Costs 50 per prime point short of the longest prime any candidate reaches.
            scoreTerm1 -= 50 * (maxPrimeLength - myPrimeLength);
            if (oppBackBefore < 24 && minShotsHitOne < 20 && homeHitKeepsPrimeFlag == 1) scoreTerm1 -= 100;
        }
        if (myHomeBlots > myHomeBlotsBefore && W(myPrimeHigh + 1) < 1) scoreTerm1 -= 50;
        if (myEnterChance < 75) scoreTerm1 -= 10;
    }
}

void fewOpponentCheckers() {
    if (maxMyBack < 19 && featOppBlotsOutsideMyHome > 0) scoreTerm1 -= 200 * featHomeSpareChange;
    if (myPrimeLow < 20) {
        if (featShots < 11) scoreTerm1 += featShots * featAttackersOnOppBlots;
        if (myBackOutsideBefore > oppBackOutsideBefore) {
            if (maxHitsOutsideHome == 0) scoreTerm1 += 5 * featMyBlotsInOppOuter + 4 * featMyBlotsInOppHome;
            if (featMyCheckersOutsideHome > 1 && myBackOutsideBefore < 13) scoreTerm1 -= featMyBack;
        }
        if (myPrimeHigh >= myPrimeHighBefore) {
            if (oppBackBefore > myPrimeHighBefore && W(myPrimeHigh + 1) == 1 && maxRaisedPrimeHigh == 0 &&
                myPrimeHighBefore < 23 && (myPrimeLength == maxPrimeLength || W(myPrimeHigh + 2) > 1))
                scoreTerm1 += 150;
            if (myPrimeLength == maxPrimeLength) scoreTerm1 += 100;
            if (W(25) < -1 && myBackBefore == myPrimeLowBefore) scoreTerm1 += 500;
        }
        // Worth 100 per hit per home point. One hit with four home points adds 400.
        if (myPrimeLength >= myPrimeLengthBefore && myBackBefore > 6) scoreTerm1 += 100 * featHits * featMyHomePoints;
        if (myPrimeLength == maxPrimeLength && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore &&
            maxRaisedPrimeHigh < 24) {
            if (myPrimeLength == 5 && myPrimeLow > 17)
                scoreTerm1 += 5 * featCoverRolls + 1000 * (featOppBlotsInOppHomeBefore - featOppBlotsInOppHome);
            if (raceLead < -10 && featOutfieldPointsGained > -1 && featOppBlotsInOppHomeBefore > 0 &&
                (myHomeBlots < 2 || maxHitsOutsideHome == 0))
                scoreTerm1 += 50 * featShots;
            // Worth 300 per point the prime's high end rose. Because this sits outside the guard
            // above, a lowered high end costs the same amount per point.
            scoreTerm1 += 300 * (myPrimeHigh - myPrimeHighBefore);
        }
    }
}

// The mover enters or escapes easily: building and closing the run.
void easyEntryOrEscape() {
    // runAhead's bonuses are built around a prime whose low end is below 20.
    if (myPrimeLow < 20) runAhead();
    if (featBlotsInDirectRangeOutfield > 2) scoreTerm1 -= 50;
    if (myPrimeHigh < 24) runBelowTwentyFour();
    // Exactly one of the two opponent-position groups runs for each candidate, chosen by whether
    // featOppBack is 25.
    if (featOppBack == 25) {
        opponentOnBar();
    } else {
        opponentEntered();
    }
    if (myCheckers - oppCheckers > 5 && maxMyBack < 19) scoreTerm1 -= 50 * featHomeSpareChange;
    if (oppCheckers < 5 && featOppBack > myPrimeHighBefore) fewOpponentCheckers();
}

void hardEntry() {
    if (myEnterChance < 75 && oppBackBefore > myPrimeHighBefore) {
        if (myEnterChance == 31) {
            if (oppPrimeLength > 4 && featMyBack > oppPrimeHigh && featShots < 11) scoreTerm1 += 500;
            scoreTerm1 -= 10 * featShots;
        }
        if (featMyBack > featOppBackOutfield && myPrimeLow < featOppBack - 5 && W(25) > -2) scoreTerm1 += 5;
    }
}

// Only candidates with the best featPointValueGain of all candidates are adjusted.
void bestPointValue() {
    if (featPointValueGain == maxPointValueGain) {
        if (myBackBefore > oppPrimeHigh && W(19) > 1 && featShots < 4) {
            if (raceLead < -10)
                scoreTerm1 = ROUND_SCORE(static_cast<ext>(scoreTerm1 + featMyBlotsInOppOuter + featMyBlotsInMyOuter + 2) -
                                         static_cast<ext>(featShots) / 2);
            // Each point that featMyBack moved up from myBackBefore costs 20, applied when fewer
            // than three home points were held.
            if (featMyHomePointsBefore < 3) scoreTerm1 -= 20 * (featMyBack - myBackBefore);
            if (featOutfieldPointsGained > 0) scoreTerm1 += 5;
        }
        if (maxMyBack < oppPrimeHigh && featMyTrappedBefore == 1) scoreTerm1 += featMyBack;
        if (B(25) - maxHitsOutsideHome + featOppAnchors == 0 && featOppTrappedBefore > 0 && myEscapeChance > 56) {
            if (featMyHomePointsBefore < 4 && myPrimeLength > myPrimeLengthBefore && myPrimeLow < 20) scoreTerm1 += 100;
            if (featShots < 11) scoreTerm1 += 10 * W(myPrimeLow - 1);
        }
    }
}

// A positive first word is vetoed for plays that break the run or hit loose at home.
void vetoes() {
    // Vetoes only zero a positive word, so they can cancel every bonus earned above while leaving
    // a negative total untouched. This is why they run after all the first-word groups.
    if (scoreTerm1 > 0) {
        if (oppBackBefore > myPrimeHighBefore && myPrimeLength <= myPrimeLengthBefore) {
            if (myPrimeLength < myPrimeLengthBefore) {
                if (featOppTrappedBefore > 1) {
                    if (myHomeBlots - myHomeBlotsBefore > 1) scoreTerm1 = 0;
                    if (myPrimeLowBefore < oppBackBefore - 5 && W(25) == -1 && myPrimeLength < 4 &&
                        featHomePointsGained < 1)
                        scoreTerm1 = 0;
                }
                if (myPrimeHigh < myPrimeHighBefore && oppCheckers > 3 && featMyHomePoints < 5) scoreTerm1 = 0;
            }
            if (W(19) < 2 && B(19) > 1) scoreTerm1 = 0;
        }
        // This veto family applies when the opponent has fewer blots in the mover's home board
        // than before and still has more than one checker.
        if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && oppCheckers > 1) {
            if (myEnterChance < 75 && myHomeBlots > 1) scoreTerm1 = 0;
            if (myCheckers - oppCheckers < 11 && W(oppBackBefore) > -1 && myPrimeLowBefore < oppBackBefore - 5 &&
                myPrimeHigh <= myPrimeHighBefore && oppBackBefore > myBackBefore + 6) {
                if (myPrimeLengthBefore == 5 && (W(24) > 1 || myPrimeLength < 5 || W(24) == featOppTrappedBefore))
                    scoreTerm1 = 0;
                if (myPrimeLength < maxPrimeLength && featOppBlotsInOppHome == 0) scoreTerm1 = 0;
            }
            if (featHomePointsGained < 1 && W(oppBackBefore) > B(oppBackBefore) && myPrimeLow < oppBackBefore - 5 &&
                featOppBlotsInOppHome == 0 && oppPrimeLow == 1)
                scoreTerm1 = 0;
        }
    }
}

// Sets the second and third words. It runs after scoreTerm1 is final and does not read or change
// it.
void secondAndThirdWords(word backValue) {
    // The second word starts from scoreTerm5, so every adjustment below is relative to the
    // structure term.
    scoreTerm2 = scoreTerm5;
    if (featShots < 11) {
        if (myEscapeChance < 30 || myEnterChance < 75) {
            if (maxMyBack < 12) scoreTerm2 += 50 * featMyBack;
            // Adds 100 minus featShots, so 4 shots add 96.
            if (featMyBack > 12) scoreTerm2 += 100 - featShots;
        }
        if (featPointValueGain == maxPointValueGain && myHomeBlots == 1 && featMyHomePoints == 4) scoreTerm2 += 10;
    }
    // With a five-point prime and raceLead below -50, a W of exactly 1 just above the prime adds
    // 1000. A W of exactly 1 just below it adds 800, so both together add 1800.
    if (myPrimeLength == 5 && raceLead < -50 && featMyBackPastPrime < myPrimeLow - 1) {
        if (W(myPrimeHigh + 1) == 1) scoreTerm2 += 1000;
        if (W(myPrimeLow - 1) == 1) scoreTerm2 += 800;
    }
    // The third word is backValue only when minMyBack is below 7 and both backValue and
    // oppEnterChance are positive. Otherwise it is 36 minus the shots, so 12 shots give 24.
    if (minMyBack < 7 && backValue > 0 && oppEnterChance > 0) {
        scoreTerm3 = backValue;
    } else {
        scoreTerm3 = 36 - featShots;
    }
    if (myPrimeHigh == 24) {
        // With the prime reaching 24, each point from 7 to 18 with a positive W(p) adds by zone.
        // Points 14 to 18 add 24-p (10 down to 6). Points 12 and 13 add 100-p. Points 7 to 11 add
        // 100-p plus 10+p, a flat 110.
        for (int p = 7; p <= 18; ++p) {
            if (W(p) > 0) {
                if (p > 13) scoreTerm2 += 24 - p;
                if (p < 14) {
                    scoreTerm2 += 100 - p;
                    if (p < 12) scoreTerm2 += 10 + p;
                }
                // A W(p) of exactly 1 on any p above myPrimeLow - 3 costs 100. That outweighs the
                // zone bonus except on points 7 to 11, where 10 remains.
                if (W(p) == 1 && p > myPrimeLow - 3) scoreTerm2 -= 100;
            }
        }
    }
    // This runs last, so whenever myEnterChance is above 75 the third word is featShots, whichever
    // branch was taken above.
    if (myEnterChance > 75) scoreTerm3 = featShots;
}

}  // namespace

// Runs the groups in a fixed order: all first-word bonuses and penalties, then the vetoes that can
// zero a positive total, then the second and third words. Moving vetoes earlier would let bonuses
// added after it escape the veto.
void hittingGroup(word backValue) {
    trappingHits(backValue);
    safeBuilding();
    blitzAndRun();
    // The easy path runs when myEnterChance exceeds 75 or myEscapeChance exceeds 50. Otherwise
    // only hardEntry's small adjustments run.
    if (myEnterChance > 75 || myEscapeChance > 50) {
        easyEntryOrEscape();
    } else {
        hardEntry();
    }
    bestPointValue();
    vetoes();
    secondAndThirdWords(backValue);
}

}  // namespace corvell::late_contact
