// The structure term's best point value family: a candidate whose point value is the
// turn's best (not 0) meets the rules for a run that kept its length or changed it,
// then the common rules; every candidate with the best value, also when that best is
// 0, then meets the hit rules and the outfield window.
//
// Most rules here choose pointValueDiscount, the weight per unit of point value that
// the discount section subtracts later; the last assignment wins. Rules keep their
// order, one statement each; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include <cmath>

#include "engine/engine.h"
#include "engine/terms/structure.h"

namespace corvell::structure {

namespace {

// ---------------------------------------------------------------------------
// Run length kept, its top below 24
// ---------------------------------------------------------------------------

// The run stayed in place; the opponent's trapped count is unchanged, or more than
// two hits were possible this turn.
void discountRunInPlace(StructureLocals& L) {
    // D is a reference to the field. Each matching rule overwrites it, so the last match in call
    // order decides the discount.
    word& D = L.pointValueDiscount;
    if (Bpos(maxRaisedPrimeHigh) == 1 && maxPrimeLength > myPrimeLengthBefore) D = 10;
    if (featOppTrappedBefore == 1 && myPrimeLowBefore > oppBackBefore - 6 &&
        myPrimeHighBefore - maxPrimeLengthAheadOfOpp < oppBackBefore - 6 && featMyHomePoints < 4)
        D = 10;
    if (maxHitsOutsideHome > 0 && featShots > 10 && featMyHomePoints < 3) D = 10;
    if (minShotsTrapping < 5) {
        if (featOppAnchors == 0 && oppBackBefore < 25) D = 30;
        // This combined case both charges 300 and sets the heaviest discount of the block.
        if (maxHitsOutsideHome > 0 && featOppTrappedBefore == 1 && oppBackBefore == 24 && oppOutsideBefore == 2) {
            scoreTerm5 -= 300;
            D = 50;
        }
    }
    if (maxMyBack > 11) {
        if (raceLead > 20) {
            if (Wpos(24) - Bpos(24) > 2) D = 30;
            if (featOutfieldPointsGained < -1) D = 30;
            if (myPrimeLength + featMyHomePointsBefore == 2 && featHomePointsGained > 1) D = 45;
        }
        if (myEnterChance < 56 && maxHitsOutsideHome + featMyTrappedBefore == 0 && featShots > minShots + 3 &&
            oppBackBefore < 25 && myPrimeLowBefore < oppBackBefore - 5)
            D = 50;
        if (oppBackBefore == myPrimeHighBefore + 1 && featOutfieldPointsGainedAhead < 2 && Wpos(12) > 4) {
            D = 50;
            scoreTerm5 -= 10;
        }
    }
    // For example, oppBackBefore 25 with no home gain and one opponent checker trapped before
    // gives 24.
    if (oppBackBefore - featHomePointsGained - featOppTrappedBefore == 24 && myPrimeLength > 1 &&
        featOutfieldPointsGained > 0 && maxMyBack < 13)
        D = 50;
    if (featMyBack < oppPrimeLow && featOppAnchors + featMyHomePoints < 6) {
        if ((featMyPointsAbovePrime == 0 || maxMyBack > 11) && featHomePointsGained == 0) {
            if (featOppTrapped == 1 && featOppBack < 21) D = 40;
            if (maxHitsOutsideHome > 0) D = 40;
            if (minShotsReleasing < 11 && featMyBlotsInOppHomeBefore > 1) D = 40;
        }
        if ((featMyPointsAbovePrime == 0 || maxMyBack > 11) && myPrimeLowBefore < oppBackBefore - 5 &&
            featMyHomePointsBefore > 2 && featMyBackPastPrime == myPrimeLow && myHomeBlots >= myHomeBlotsBefore)
            D = 40;
        if (featOppTrapped > 0 && featHits + featOutfieldPointsGained < 0) {
            if (featOppBack < 25 && featOppTrapped == 1) scoreTerm5 -= 80;
            if (featMyHomePoints < 3 && featMyAnchorsBefore == 0) D = 40;
        }
    }
    // die1 == die2 limits these rules to doubles below 5.
    if (Wpos(25) == -1 && maxHits == 1 && die1 == die2 && die2 < 5 && maxPrimeLength > 2) {
        if (featOutfieldPointsGained + featHomePointsGained < 2 && Wpos(myPrimeHigh + 2) < 2) D = 40;
        if (maxPrimeLengthAheadOfOpp > myPrimeLength + 1) D = 40;
    }
    if (featHomePointsGained == 0) {
        if (Bpos(17) > 1 && myPrimeHigh < maxRaisedPrimeHigh) D = 40;
        if (maxPrimeLength + featOutfieldPointsGained == 1 && maxHomePointsGained + Wpos(25) > 0) D = 40;
        if (featShots > 10 && maxMyBack > 11 && featMyTrapped > 0) D = 40;
        if (featShots > 10 && minShotsReleasing < 11 && featMyTrapped == 1) D = 40;
        if (myBackBefore == 7 && raceLead > 10 && featOppBack == 25) D = 50;
    }
    if (maxPrimeLength == 5 && oppBackBefore > myPrimeHighBefore + 1) {
        if (featOppAnchors > 1) D = 40;
        if (myPrimeLength < 4 && featMyHomePointsBefore < 4 && Bpos(maxRaisedPrimeHigh + 1) > -2 && die2 > die1)
            D = 50;
        if (featOppTrapped == 1 && myPrimeLengthBefore == 5 && myHomeBlotsBefore == 0 && die1 != die2 &&
            (myPrimeHighBefore < 22 || featMyTrappedBefore > 0)) {
            D = 50;
            scoreTerm5 -= 200;
        }
    }
}

// The run stayed in place and more than ten rolls hit.
void discountRunInPlaceWithShots(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (maxRaisedPrimeHigh > 0 && Bpos(myPrimeHighBefore + 2) > 1) D = 50;
    if (featHomePointsGained == 0 && featMyCheckersOutsideHomeBefore > 3) {
        if ((myEnterChance < 89 || myBackBefore < 7) && minShots < 20 && featShots > 18 && featMyTrappedBefore < 3 &&
            featMyAnchorsBefore + featMyPointsAbovePrimeBefore > 0)
            D = 40;
        if ((myEnterChance < 89 || myBackBefore < 7) && minShots < 11 && myBackBefore > oppPrimeHigh) {
            D = 40;
            if (oppPrimeLength > 2 && myPrimeLengthBefore > 3) D = 48;
        }
        if (myPrimeLength < maxPrimeLengthAheadOfOpp || maxPrimeLength - myPrimeLength > 1) scoreTerm5 -= 200;
    }
    // This costs 100 plus 100 per home blot before, so two blots cost 300.
    if (oppBackBefore == 25 && minShotsBestHomeGain < 11) scoreTerm5 -= 100 + 100 * myHomeBlotsBefore;
}

void scoreRunLengthKept(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    // The bonus falls with the home spare change. A change of 1 pays 50, 2 pays 0, and 3 costs 50.
    if (featOppBack > featNewHomePointTop && oppEscapeChance < oppEscapeChanceBefore &&
        featMyHomePoints > maxRaisedPrimeLength && (featHomePointsGained > 0 || oppBackBefore == 25) &&
        (Wpos(12) > 1 || Bpos(12) < 2 || myBackBefore > 6) && Wpos(25) > -2 && featOutfieldPointsGained > -1)
        scoreTerm5 += 100 - 50 * featHomeSpareChange;
    if (myPrimeHigh == myPrimeHighBefore) {
        // The run stayed in place.
        if (featOppTrapped == featOppTrappedBefore || maxHits > 2) discountRunInPlace(L);
        if (featShots > 10) discountRunInPlaceWithShots(L);
    } else {
        if (myBackBefore > 12) scoreTerm5 += 100;
    }
    if (featShots > 10 && minShots < 11 && featOutfieldPointsGained < 0) {
        scoreTerm5 += 10 * (myHomeBlotsBefore - myHomeBlots);
        if (featMyBlotsInMyOuter > 1) scoreTerm5 -= 100;
        if (myPrimeLength + featMyHomePointsBefore == 1) D = 50;
    }
    // These run after the run-in-place helpers and can override their discount.
    if (featHomePointsGained < maxHomePointsGained) {
        if (myPrimeLowBefore < 19 && myPrimeLow == 19 && featOppBack < 19) D = 40;
        if (myPrimeLengthBefore == 5 && myPrimeLow > myPrimeLowBefore) D = 40;
    }
}

// ---------------------------------------------------------------------------
// Run length changed, or the run reaches 24
// ---------------------------------------------------------------------------

// The run of four or more is the highest raised run of the turn.
void scoreHighestRaisedRun() {
    // The product is positive only when both a raised run top and outside hits existed this turn.
    if (minShotsHitOne > 10 && maxRaisedPrimeHigh * maxHitsOutsideHome > 0 && myEnterChance < 75) scoreTerm5 += 1500;
    if (myPrimeLength == maxPrimeLength && featMyBlotsInMyOuter + maxHitsOutsideHome == 0 && Bpos(myPrimeLow) < 1 &&
        Bpos(myPrimeLow + 6) < 0)
        scoreTerm5 += 800;
    if (myPrimeLength > 4 && myEscapeChance < 50) {
        if (Wpos(12) > 1 || Bpos(myPrimeHighBefore + 1) == 1) {
            // This pays 400 plus 200 per point the top rose. A top going from 20 to 22 pays 800,
            // and a blot above the old top adds 200 more.
            scoreTerm5 += 400 + 200 * (myPrimeHigh - myPrimeHighBefore);
            if (Bpos(myPrimeHighBefore + 1) == 1) scoreTerm5 += 200;
        } else {
            if (myPrimeHigh > myPrimeHighBefore && featOppTrappedBefore > 1) scoreTerm5 += 300;
            if (myPrimeHigh <= myPrimeHighBefore && Bpos(myPrimeLowBefore - 1) == 1 &&
                (featShots < 11 || Wpos(myPrimeLow + 6) < 0))
                scoreTerm5 += 400;
        }
        scoreTerm5 += 100 * maxRaisedPrimeLength;
        // Each point the top rose pays 200, or 80 when oppHomeHitFlag is 1. A rise from 21 to 23
        // pays 400 or 160.
        if (myPrimeHigh == 23) scoreTerm5 += (myPrimeHigh - myPrimeHighBefore) * (200 - 120 * oppHomeHitFlag);
    }
}

// A run of four or more with the opponent's rearmost checker above it.
void scoreLongRunBelowOpponent(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (featOppBack < 25) {
        if (myPrimeLength - myPrimeLengthBefore > 1 && maxHitsOutsideHome == 0 && minShots > 10) {
            if (featShots - minShots < 12 && Bpos(myPrimeHighBefore + 1) > -2 && featShotsBefore > 10) {
                scoreTerm5 += 2000;
                if (Bpos(myPrimeLowBefore - 1) == 1) scoreTerm5 -= 1000;
            }
        } else if (Wpos(myPrimeHigh + 1) > -1) {
            if (myPrimeHigh > myPrimeHighBefore && myPrimeLow < 20) {
                // The run moved up, its low point below 20.
                if ((Wpos(24) < -1 || oppHomeHitFlag == 0) && Bpos(18) > 1 &&
                    maxHomePointsGained > featHomePointsGained)
                    D = 30;
                if ((Wpos(24) < -1 || oppHomeHitFlag == 0) && myPrimeHigh == maxRaisedPrimeHigh) scoreTerm5 += 300;
                if ((Wpos(24) < -1 || oppHomeHitFlag == 0) && Bpos(12) > 4) scoreTerm5 += 500;
                if (myPrimeLength > 4)
                    scoreTerm5 = ROUND_SCORE(static_cast<ext>(scoreTerm5) + static_cast<ext>(featCoverRolls) / 2);
            }
            if (myPrimeLowBefore > 18 && maxRaisedPrimeLength == 0) scoreTerm5 += 100;
        }
        if (myPrimeLow < featOppBack - 5 || (Wpos(myPrimeHigh + 1) < -1 && Bpos(myPrimeHigh) > 1)) {
            // scoreHighestRaisedRun is reached only from here, with a run of four or more that is
            // at least as high as the turn's highest raised run.
            if (myPrimeHigh >= maxRaisedPrimeHigh) scoreHighestRaisedRun();
            if (myPrimeLowBefore > featOppBack - 6 && featMyHomePoints > 3 && featOppTrappedBefore == 1 &&
                maxHitsOutsideHome == 0)
                scoreTerm5 += 500;
            if (myPrimeLowBefore > featOppBack - 6 && myPrimeLength == 5) {
                scoreTerm5 += 100 * featOppAnchors;
                if (featHits == maxHitsOutsideHome && myBackBefore < oppPrimeLow && myPrimeHighBefore > 21)
                    scoreTerm5 += 500;
            }
        }
    } else {
        // An opponent checker on the bar.
        if (myPrimeLength < maxPrimeLength && maxRaisedPrimeHigh + featHomePointsGained == 0 &&
            minShotsLongestPrime < 11)
            D = 10;
        if (Wpos(18) < -1 && featMyBlotsInMyOuter > 1) D = 20;
        if (myPrimeHigh == myPrimeHighBefore) {
            // The run's top unchanged.
            if (myPrimeHighBefore > 21 && myPrimeLow < 19 && myBackBefore < 7) {
                if (featMyHomePoints < 5 && featMyBack < featOppBackOutfield && maxMyBack > 11) D = 30;
                if (maxMyBack > oppPrimeHigh && featMyBlotsInOppHomeBefore == 2 && featMyHomePointsBefore < 5) D = 30;
            }
            if (myPrimeLength == maxRaisedPrimeLength && featHomePointsGained < maxHomePointsGained &&
                oppBackBefore == 25)
                D = 40;
            if (featBlotsBelowOppBack + featHomePointsGained == 0 && maxMyBack > 16 && minShots == 0 && featMyBack < 18)
                D = 50;
        } else {
            if (myPrimeLowBefore < 20 && myPrimeLength == maxPrimeLength && oppBackBefore == 25 &&
                maxHits + myHomeBlotsBefore == 0)
                scoreTerm5 += 400;
        }
        if (myPrimeLength < maxPrimeLength && maxPrimeLength - myPrimeLengthBefore > 1 &&
            myPrimeHigh < maxRaisedPrimeHigh)
            D = 40;
    }
    // These rules run after both bar branches, so they override any discount chosen there.
    if (myBackBefore > 11 && featShots > 10 && featBlotsBelowOppBack == 0) D = 45;
    if (myPrimeLength == myPrimeLengthBefore && (maxTrappedReleased > 0 || myBackBefore > 12)) D = 50;
    if (myPrimeLengthBefore == 4 && myPrimeHigh == myPrimeHighBefore && Wpos(myPrimeHighBefore + 1) < -1 &&
        Bpos(myPrimeLowBefore - 2) > 1 && Wpos(myPrimeLowBefore - 2) == 1)
        D = 50;
    if (Wpos(myPrimeHigh - 5) > 1) {
        scoreTerm5 += 20;
        if (Bpos(myPrimeHigh) == 1) scoreTerm5 += 200;
    }
}

// No home point gained with a short run: the rearmost checker behind the opponent's
// run.
void discountShortRunBehindOpponent(StructureLocals& L) {
    // This is reached only with no home gain and a start rearmost checker below the opponent's
    // run.
    word& D = L.pointValueDiscount;
    if (myBackOutsideBefore > oppBackOutsideBefore && featMyTrapped > 0 && myEscapeChance < 20 &&
        minShotsReleasing < 11)
        D = 30;
    if (featOutfieldPointsGainedAhead < 1) {
        if (featShots > 10 && featOppBack < 25 && die2 > die1 && myPrimeLow > oppBackBefore - 6) D = 30;
        if (featMyHomePoints == 2 && featOppTrappedBefore + Wpos(24) > 0 && myPrimeLength - myPrimeLengthBefore < 2)
            D = 30;
        if (Bpos(24) > 1 && maxMyBack < 13 && featOutfieldPointsGained == 0 && Wpos(12) == 1 && Bpos(12) > 1) D = 50;
    }
    if (maxMyAnchors > 1 && featMyAnchors < 2 && myEnterChance < 89) D = 40;
    if (featMyHomePoints == 1) {
        // The blot test looks at 20 minus the larger-indexed die, so it depends on the roll.
        if ((minShotsLongestPrime > 10 || maxPrimeLength - myPrimeLengthBefore == 1) && Bpos(20 - die2) == 1 &&
            maxRaisedPrimeHigh > 0)
            D = 30;
        if (myEscapeChance < 20 && Bpos(myPrimeLowBefore - 1) < 1) D = 45;
    }
}

// No home point gained with a short run and more than ten rolls hitting.
void discountShortRunWithShots(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (minShotsReleasing == 0) D = 20;
    if (featOutfieldPointsGained < 1) {
        if (featOppBack < 25 && myPrimeLength - myPrimeLengthBefore < 2 && (Bpos(1) < 2 || featShots > minShots + 6))
            D = 30;
        if (featOppBack < 25 && myPrimeLength - myPrimeLengthBefore < 2 && myPrimeLength < 3 &&
            featShots > featShotsBefore && myEscapeChance < 20)
            D = 50;
        if (minShotsTrapping < 11 && myEscapeChance < 7) D = 50;
    }
    if (oppBackBefore == 25 && myHomeBlotsBefore + myHomeBlots + featBlotsInDirectRangeOutfield > 2) D = 50;
    if (featShots > minShots && myEscapeChance < 20 && myBackBefore > oppPrimeHigh) D = 50;
}

// Outfield points lost with a short run.
void discountShortRunOutfieldLost(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (featShots > 10 && minShotsTrapping < 11) D = 30;
    if (featShots > 10 && minShotsAllReleased < 5) D = 30;
    if (myPrimeLowBefore < oppBackBefore - 5 && featHomePointsGained < 2 &&
        featMyTrappedBefore + featOppTrappedBefore - Bpos(25) == 1 && featMyHomePoints < 5)
        D = 50;
    if (featMyHomePoints < 3) {
        if (Wpos(17) < 2) {
            D = 50;
            if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1) scoreTerm5 -= 200;
        }
        scoreTerm5 -= 100;
        if (featShots > 20) D = 50;
    }
    if (Wpos(oppBackBefore) > -1) scoreTerm5 -= 20;
}

// A run of three or fewer, the opponent's rearmost checker above the old run's top.
void scoreShortRunBelowOpponent(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (featHomePointsGained < 1) {
        if (myBackBefore < oppPrimeLow) discountShortRunBehindOpponent(L);
        if (myPrimeLow > 19) D = 50;
        if (Wpos(19) < 2 && Wpos(25) < -1) D = 50;
        if (oppBackBefore == 25 && Bpos(1) > 1 && die2 > die1 && featMyHomePointsBefore + myPrimeLengthBefore > 2)
            D = 50;
        if (featShots > 10) discountShortRunWithShots(L);
        if (featOutfieldPointsGained < 0 && myPrimeLength == 1) D = 50;
        if (Bpos(24) < -1 && Wpos(1) < 2 && featMyHomePointsBefore > 3) scoreTerm5 += 300;
    }
    if (featHomePointsGained < 0) {
        D = 50;
        scoreTerm5 -= 100;
    }
    if (featOutfieldPointsGained < 0) discountShortRunOutfieldLost(L);
    // D + featMyHomePointsBefore == 1 reads the discount as chosen so far in this function. The
    // result therefore depends on the rules above it.
    if ((myPrimeLengthBefore > 3 || D + featMyHomePointsBefore == 1) && oppBackBefore > myPrimeLowBefore + 5 &&
        featOppAnchors < 2 && myBackBefore < 13 && (myPrimeHigh <= myPrimeHighBefore || featOutfieldPointsGained < -1)) {
        if (myPrimeLengthBefore > 1 && Wpos(25) > -2 && featMyTrappedBefore - featMyTrapped < 2 &&
            (featHomePointsGained < 2 || featMyHomePoints < 5)) {
            D = 50;
            if (myBackBefore > 11) D = 45;
            if (myPrimeLengthBefore - myPrimeLength > 1 && featHomePointsGained < maxHomePointsGained)
                scoreTerm5 -= 200;
        }
        if (myEnterChance == 31 && maxHomePointsGained > 1) D = 40;
    }
}

// A run of five or more broken below five.
void scoreLongRunBroken(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (Wpos(myPrimeHigh + 1) < -1 && maxMyBack < myPrimeLowBefore && Bpos(maxRaisedPrimeHigh) > -1) {
        D = 40;
        if (Bpos(12) > 2 && featHomePointsGained < 2) {
            scoreTerm5 -= 100;
            D = 50;
        }
    }
    if (featMyHomePoints < 5) {
        if (myPrimeHigh <= myPrimeHighBefore && maxMyBack < 13) {
            // With one opponent checker trapped, each unit of point value costs 20 here.
            if (featOppTrapped == 1) scoreTerm5 -= 20 * featPointValueGain;
            if (myPrimeHighBefore > 20 && minShotsAllReleased < 11 && die2 > die1) D = 50;
            if (myPrimeLength < maxPrimeLength && myPrimeLength < 4) scoreTerm5 -= 400;
            if (oppBackBefore > myPrimeHighBefore + 1 && myPrimeHigh - myPrimeHighBefore < 2) {
                // A total of 12 means double sixes.
                if (die1 + die2 == 12 && Bpos(myPrimeHighBefore + 1) > -1) D = 50;
                if (raceLead < 0) D = 50;
            }
        }
        if (featOppBack < 25) {
            scoreTerm5 -= 700;
            D = 50;
        }
    }
    if (Wpos(24) > 2) scoreTerm5 -= 100;
}

// The run reaches the opponent's rearmost checker or beyond.
void scoreRunAtOpponent(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (featMyBackPastPrime < 19 && Wpos(myPrimeHigh + 1) < Bpos(myPrimeHigh + 1)) D = 20;
    if (featShots > 10) {
        if (myPrimeLengthBefore - myPrimeLength > 1) D = 20;
        if (myBackBefore > 11 && featShots > minShots) D = 40;
        if (featShots > 20 && featOutfieldPointsGainedAhead < 0) D = 40;
    }
    if (maxRaisedPrimeHigh + featHomePointsGained == 0) {
        if (myBackOutsideBefore < oppBackOutsideBefore) {
            if (featMyTrappedBefore == 1 && oppPrimeHigh > featMyBack + 5) D = 20;
            if (featMyBlotsInOppOuter > 0 && featMyPointsAbovePrime == 0) D = 30;
            if (featMyBackPastPrime > featOppBackOutfield) D = 35;
        }
        if (myPrimeHighBefore == 24 && raceLead > 0) D = 50;
        if (featOutfieldPointsGained == 0) scoreTerm5 += 20;
        if (featMyHomePointsBefore == 5 && myPrimeHighBefore < 22) D = 50;
    }
}

void scoreRunLengthChanged(StructureLocals& L) {
    if (featOppBack > myPrimeHigh) {
        // The opponent's rearmost checker stands above the run.
        if (myPrimeLength > 3) {
            scoreLongRunBelowOpponent(L);
        } else if (oppBackBefore > myPrimeHighBefore) {
            scoreShortRunBelowOpponent(L);
        }
        // This runs after the branch above, so a run broken below five takes its discount from
        // scoreLongRunBroken.
        if (myPrimeLengthBefore > 4 && myPrimeLength < 5) scoreLongRunBroken(L);
    } else {
        scoreRunAtOpponent(L);
    }
}

// ---------------------------------------------------------------------------
// Common rules of the best value family
// ---------------------------------------------------------------------------

// No home-board point gained.
void scoreBestValueWithoutHomeGain(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (myPrimeLengthBefore == 1 && myPrimeLow == 19 && featOppBack == 25 && Wpos(12) == 1) D = 30;
    if (featMyHomePointsBefore == 1) {
        // The discount follows the highest raised top. A top of 0 gives 10, and a top of 21 gives
        // 31.
        if (oppBackBefore < 24 && minShotsHitTwo < 20) D = maxRaisedPrimeHigh + 10;
        if (Wpos(12) == 1 && featOppBack < myPrimeLow + 6) D = 40;
        if (Wpos(24) > Bpos(24)) scoreTerm5 -= 50;
    }
    if (featHits < maxHitsOutsideHome) {
        if (maxHitsOutsideHome > 1) D = 40;
        if (oppBackBefore == 25) D = 40;
    }
    if (featShots > 10 && myPrimeLength < 5) {
        if (myBackBefore > oppPrimeHigh && featShotsBefore < 11 && myPrimeLow < 18) D = 40;
        if (featMyTrappedBefore == featMyTrapped && maxTrappedReleased > 0 &&
            featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 4 && minShotsReleasing < 20)
            D = 40;
        if (minShots < 11) {
            if (featOutfieldPointsGained == 0 && Wpos(25) == 0 && myEscapeChance > 40) D = 45;
            if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1 && featOppAnchors > 0 &&
                featOppTrapped == featOppTrappedBefore && (featShotsBefore > 10 || featMyTrappedBefore == featMyTrapped)) {
                D = 40;
                if (myPrimeLength == myPrimeLengthBefore) D = 45;
            }
            if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1 && featMyBlotsInMyOuter > 2 &&
                oppBackOutsideBefore > 12 && oppBackBefore < 24)
                D = 50;
        }
        if (myPrimeLow > featOppBack - 6 && featOppTrapped == 1 && myPrimeLowBefore - myPrimeLow == 1) {
            if (minShots < 11 && oppBackOutsideBefore > 12) D = 50;
            if (featHomePointsGained < maxHomePointsGained) D = 50;
        }
    }
    if (featHomePointsGained < 0 && myPrimeHigh < myPrimeHighBefore) D = 50;
    if (Bpos(24) < 2) {
        if (maxPrimeLength - myPrimeLength > 1 && featMyHomePointsBefore < 5) scoreTerm5 -= 100;
        if (Wpos(24) > 1) D = 50;
    }
    if (maxHomePointsGained > 1) {
        if (maxRaisedPrimeLength > 1 && myPrimeLength < 5) {
            if (maxRaisedPrimeHigh > myPrimeHigh + 1) D = 30;
            if (myPrimeLow < 17) D = 45;
        }
        if (featMyBack < oppPrimeLow && Bpos(maxRaisedPrimeHigh + 1) > -2 && featOutfieldPointsGained < 2) D = 50;
    }
    if (featOutfieldPointsGained < 0 && myPrimeLow < myPrimeLowBefore) D = 50;
    // Each unit of home spare change costs 80, whatever the other rules chose.
    scoreTerm5 -= 80 * featHomeSpareChange;
    if (myPrimeLength < maxPrimeLength && featOppBack > myPrimeHigh && minShotsLongestPrime < 11 && Bpos(25) != -1) {
        // This costs 100 plus 50 per blot below the opponent's rearmost checker.
        scoreTerm5 -= 100 + 50 * featBlotsBelowOppBack;
        if (Wpos(myPrimeLowBefore - 2) > Bpos(myPrimeLowBefore - 2) + 1) scoreTerm5 += 120;
    }
}

// One or more home-board points gained.
void scoreBestValueWithHomeGain(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    if (Bpos(24) < 2 && Wpos(24) > 1) {
        // Point 24 newly made.
        if (featOppBack > 22 && myPrimeLowBefore < 20) {
            if (myPrimeHigh == myPrimeHighBefore && Bpos(12) > 1 && Bpos(24) < 1 && Bpos(18) > 1 &&
                featHomePointsGained < 2)
                D = 50;
            if (myPrimeHigh == myPrimeHighBefore && Bpos(12) > 1 && Bpos(24) < 1 && featMyHomePoints < 4 &&
                featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2)
                D = 50 + 5 * (featOppBlotsInMyHome - featOppBlotsInMyHomeBefore) - 10 * featOppBlotsInMyOuter;
            if (featOutfieldPointsGained < 0 && featMyHomePoints == 2) D = 50;
        }
        if (featOppBack > 22 && featMyHomePoints < 5) {
            if (myPrimeHigh < maxRaisedPrimeHigh && oppBackBefore == 25 && Wpos(25) < -1 && featHomePointsGained < 2 &&
                (Bpos(24) < 1 || myPrimeHigh < maxRaisedPrimeHigh - 1))
                D = 40;
            if (myPrimeHigh < maxRaisedPrimeHigh && myPrimeLength < maxPrimeLength && featOutfieldPointsGained < 0 &&
                featHomePointsGained < 2)
                D = 45;
            if (myPrimeHigh == 24 && myPrimeLowBefore > 20) scoreTerm5 += 500;
            if (myPrimeLowBefore < oppBackBefore - 5 && myPrimeLengthBefore == 5 && featMyBack < oppPrimeLow)
                scoreTerm5 -= 300;
            if (Bpos(24) == -1 && oppBackOutsideBefore < 7 && Wpos(25) > -2) {
                D = 50;
                scoreTerm5 -= 200;
            }
        }
        if (myBackBefore > oppBackOutsideBefore) scoreTerm5 += 20 * featHomePointsGained;
        if (oppBackBefore < 24) {
            if (Bpos(24) == 0 && myBackOutsideBefore > 12 && featMyHomePoints == 2) scoreTerm5 -= 50;
            if (Bpos(24) == 0 && Bpos(12) > 2 && Bpos(19) + Bpos(18) < 6 && die2 > die1 && minShots < 11)
                scoreTerm5 -= 50;
            if (Wpos(24) > 1 && featShots - minShots > 10 && featOppTrappedBefore > 0) scoreTerm5 -= 20;
        }
        if (featMyHomePoints < 4 && myPrimeLengthBefore > 3) scoreTerm5 -= 50;
    }
    if (featShots > minShotsBestHomeGain + 1 && maxHomePointsGained == 1 && featOutfieldPointsGained < -1) D = 50;
    if (myBackBefore > 11 && (myPrimeLength == maxPrimeLength || myPrimeLow < 19) && featOppAnchors > 0 &&
        featHomePointsGained == maxHomePointsGained && featPointValueGain > 2 &&
        (featShots == minShotsBestHomeGain || oppBackBefore > 23))
        scoreTerm5 += 100 * (featHomePointsGained + myPrimeLength - myPrimeLengthBefore) - 50 * Wpos(25);
}

void scoreBestValueCommon(StructureLocals& L) {
    word& D = L.pointValueDiscount;
    // A rise of the top pays 30 per point. A fall costs the same.
    if (myPrimeLowBefore < 20) scoreTerm5 += 30 * (myPrimeHigh - myPrimeHighBefore);
    if (featHomePointsGained < maxHomePointsGained) {
        if (myHomeBlots > myHomeBlotsBefore && minShotsBestHomeGain < 11 && oppBackBefore == 25) D = 30;
        if (myPrimeLength <= myPrimeLengthBefore && maxRaisedPrimeHigh - myPrimeHighBefore > 1) {
            if (featShots > 10 && featOppTrappedBefore > 0) D = 40;
            // This sets 40 only when no earlier rule has set a nonzero discount.
            if (maxPrimeLength < 5 && D == 0) D = 40;
        }
    }
    if (featShots < 11) {
        if (featOppBack < 24 && featOppBack > 21 && Wpos(featOppBack - 6) > 1 && minShotsLongestPrime > 10 &&
            maxHomeGainWithHomeHit == 0)
            scoreTerm5 += 100 + 200 * featOutfieldPointsGained;
        if (myPrimeLow < 19 && Bpos(24) < -1 && featMyBlotsInMyOuterBefore > featMyBlotsInMyOuter &&
            maxRaisedPrimeHigh > myPrimeHighBefore && myEscapeChance < 36)
            scoreTerm5 += 100;
    }
    if (featHomePointsGained < 1) {
        scoreBestValueWithoutHomeGain(L);
    } else {
        scoreBestValueWithHomeGain(L);
    }
}

// ---------------------------------------------------------------------------
// Hits and the outfield window
// ---------------------------------------------------------------------------

// A hit with home points gained, the run kept and its low point below 20.
void scoreHitKeepingRun() {
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) {
        // A hit in the home board.
        if (myPrimeHigh < 23 && featOppTrapped == 1) {
            if (oppBackBefore == 24) {
                if (myHomeBlotsBefore == 0) {
                    // A run one short of the turn's longest costs 200. The point value is also
                    // zeroed when the start run's low was below 19 and the rearmost checker was in
                    // the outfield or lower.
                    scoreTerm5 += 150 * (myPrimeLength - maxPrimeLength) - 50;
                    if (myPrimeLowBefore < 19 && myBackBefore < 13) featPointValueGain = 0;
                }
            } else {
                if (maxHitsOutsideHome > 0 && myHomeBlots == 0 &&
                    (myPrimeLow < oppBackBefore - 5 || (Wpos(17) > 1 && oppBackBefore > 22)))
                    scoreTerm5 -= 40 * featPointValueGain;
            }
            if (Wpos(oppBackBefore) == 0) scoreTerm5 -= 20;
        }
        if (featOppBlotsInMyHomeBefore > 1) scoreTerm5 += 2 * raceLead;
        if (featOppAnchors > 0 && Bpos(oppBackBefore) < -2) scoreTerm5 += 500;
        if (oppBackBefore == 25 && maxPrimeLength == 1 && featPointValueGain == maxPointValueGain) scoreTerm5 += 100;
    } else if (featPointValueGain < 2) {
        scoreTerm5 += 400;
    }
    scoreTerm5 += 30 * (featOppTrapped - featOppTrappedBefore);
    if (myEscapeChance < 50 && Bpos(19) < 5 && featShots < 3 && myPrimeHigh >= maxRaisedPrimeHigh)
        scoreTerm5 += 30 - featShots;
    if (featMyBlotsInOppHomeBefore > featMyBlotsInOppHome) scoreTerm5 += 20;
}

// A hit in the home board with home points gained while the run got shorter.
void scoreHomeHitShorteningRun() {
    if (myPrimeLengthBefore < 5) {
        if (Wpos(25) < -1 && myPrimeLength == maxPrimeLengthHomeHit && myPrimeHigh >= myPrimeHighBefore &&
            (maxRaisedPrimeLength == 0 || Bpos(25) > -2))
            scoreTerm5 += 500 + 50 * maxPointValueGain;
        if (featMyHomePoints > 3 && maxPrimeLength == 2) scoreTerm5 += 250;
        if (Bpos(myPrimeHigh) == -1 && myPrimeLengthBefore < 4) scoreTerm5 += 400;
        if (oppBackBefore < 24 && Wpos(24) < 2) {
            scoreTerm5 += 50;
            if (myPrimeHigh >= oppBackBefore && maxHits == 1) scoreTerm5 += 100;
        }
        if (featOutfieldPointsGained > -2 && myBackBefore > 12) scoreTerm5 += 300;
    }
    // This pays 400 when the home points gained exceed the run length lost.
    if (featHomePointsGained > myPrimeLengthBefore - myPrimeLength &&
        (featOutfieldPointsGained > -2 || myBackBefore < 12))
        scoreTerm5 += 400;
}

// Ten times the mover's points held in six points of the outfield and home board,
// not counting points of exactly two at or above the run's low point.
int countWindowValue() {
    // The window starts five below the top, or at 13 when the run's low point is above 19. It
    // slides up while the point six above its start holds two or more of either side's checkers,
    // stopping at 17. A top of 22 gives window 17 to 22 straight away. A top of 20 with 21 made
    // gives 16 to 21 once 22 is open.
    int s = myPrimeHigh - 5;
    if (myPrimeLow > 19) s = 13;
    while (s < 17 && (Wpos(s + 6) > 1 || Wpos(s + 6) < -1)) s = s + 1;
    int held = 0;
    for (int p = s; p <= s + 5; ++p) {
        // Points of exactly two at or above the run's low point are skipped. Single checkers and
        // points of three or more count.
        if (Wpos(p) > 0 && (p < myPrimeLow || Wpos(p) != 2)) held = held + 1;
    }
    int windowValue = 10 * held;
    // The quotient is exact: the count itself.
    if (featOppAnchors + featMyHomePoints == 6) windowValue = windowValue / 10;
    // With five home points and Wpos(19) below -1, the count is replaced outright. 3 shots give
    // 140.
    if (featMyHomePoints == 5 && Wpos(19) < -1) windowValue = 200 - 20 * featShots;
    return windowValue;
}

// Two or more opponent checkers on the bar.
void spendWindowWithOpponentsOnBar(int windowValue) {
    // Fewer than two free checkers outside home zero the window. Only this local copy changes.
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) windowValue = 0;
    if (featMyHomePoints > 3 && myPrimeLowBefore < 20) {
        if (featOutfieldPointsGained > -1 || myPrimeHigh == maxRaisedPrimeHigh) scoreTerm5 += windowValue - 2;
        scoreTerm5 += 100 * featHomePointsGained * featOppAnchors;
    }
    scoreTerm5 += windowValue;
    if (myPrimeHigh == maxRaisedPrimeHigh && myHomeBlots == 0 && myBackBefore < oppBackOutsideBefore && Wpos(13) > -2)
        scoreTerm5 += 500;
    if (featHomePointsGained == maxHomePointsGained && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore) {
        if (featHomePointsGained > 0 && myHomeBlotsBefore > myHomeBlots) scoreTerm5 += 500;
        scoreTerm5 += 10 * maxHitsOutsideHome;
        if (featOppTrapped == 2 && Bpos(25) == -2 && featOutfieldPointsGained > 1) scoreTerm5 += 40;
    }
}

// At most one opponent checker on the bar.
void spendWindowWithoutOpponentsOnBar(int windowValue) {
    if (featShots < 11) {
        if (featOppBack == 24 && myPrimeLow < 20 && featOutfieldPointsGained > -1 && Wpos(12) > 1) {
            if (featMyBlotsInMyOuter > 0 && featOutfieldPointsGained < 1) {
                // This looks at the six points ending at the run's top. Each point reduced from
                // more than two to exactly two costs 10. Each single checker, or each former pair
                // now holding three or more, pays 10.
                for (int p = myPrimeHigh - 5; p <= myPrimeHigh; ++p) {
                    if (Wpos(p) == 2 && Bpos(p) > 2) scoreTerm5 -= 10;
                    if (Wpos(p) == 1 || (Wpos(p) > 2 && Bpos(p) == 2)) scoreTerm5 += 10;
                }
                scoreTerm5 += featMyBlotsInMyOuter;
            }
            if (Bpos(18) < 2 && Bpos(17) == 2 && Wpos(17) == 3) scoreTerm5 += 12;
        }
        if (oppBackBefore < 25 && maxHitsOutsideHome == 0) {
            if (featOppBackOutfield > 12 && Wpos(12) > Bpos(12) && Wpos(12) > 1 &&
                featMyPointsAbovePrimeBefore > featMyPointsAbovePrime && maxTrappedReleased == 0 &&
                featOutfieldPointsGained > -1 && maxMyBack < myBackOutsideBefore)
                scoreTerm5 += 200;
            if (myBackBefore > 8) {
                if (Wpos(myPrimeHigh + 1) == -1 && myPrimeLength == maxPrimeLength) scoreTerm5 += windowValue;
                if (Wpos(myPrimeHigh + 1) < -1) scoreTerm5 += myHomeBlots;
            }
        }
    } else {
        if (Wpos(24) == 1 && Bpos(24) < 1) {
            if (featOppBack == 25 && Bpos(24) == 0) scoreTerm5 -= 20;
            if (featOutfieldPointsGained < 0) scoreTerm5 -= 300;
        }
    }
    // Wpos(25) equals minus the opponent's trapped count only when all of his trapped checkers are
    // on the bar.
    if (Wpos(25) == -featOppTrapped) {
        // Every opponent checker behind the run is on the bar.
        if (Wpos(25) == -1 && featShots < 11 && featOppBackOutfield == oppPrimeHigh)
            scoreTerm5 += 10 * featOutfieldPointsGained + 2 * featCoverRolls;
        if (myPrimeLength == maxPrimeLength && oppCheckers == 15 && featMyBack > featOppBackOutfield) {
            if (myPrimeHigh == 23 && maxPrimeLength < 6 && featShots == 0)
                scoreTerm5 += 10 * (featMyBlotsInMyOuter + featMyBlotsInOppOuter) + featMyBack;
            if (maxMyBack >= oppBackOutsideBefore) scoreTerm5 += windowValue;
        }
    }
    if (featOppAnchors > 1 && myBackBefore < 18 && myPrimeLength >= myPrimeLengthBefore && myEscapeChance > 40 &&
        maxHitsOutsideHome == 0 && myPrimeLength + featMyHomePointsBefore > 2 &&
        (featShots < 18 || featBlotsBelowOppBack == 1))
        scoreTerm5 += 50 * featOutfieldPointsGained + 8 * featCoverRolls;
}

}  // namespace

// ---------------------------------------------------------------------------
// The blocks
// ---------------------------------------------------------------------------

void applyBestPointValueRules(StructureLocals& L) {
    if (oppEscapeChance > oppEscapeChanceBefore) {
        scoreTerm5 -= 40;
        if (Wpos(24) < -1) scoreTerm5 += 20 * featHomePointsGained;
    }
    if (myPrimeLength == myPrimeLengthBefore && myPrimeHigh < 24) {
        // The kept-length branch requires a top below 24. A run that kept its length while
        // reaching 24 is scored as changed.
        scoreRunLengthKept(L);
    } else {
        scoreRunLengthChanged(L);
    }
    // The common rules run after either branch, so their discount assignments override the run
    // rules.
    scoreBestValueCommon(L);
}

void applyHitAndOutfieldWindowRules(StructureLocals& L) {
    if (featHits > 0) {
        if (featHomePointsGained > 0) {
            if (myPrimeLength >= myPrimeLengthBefore && myPrimeLow < 20) {
                scoreHitKeepingRun();
            } else if (myPrimeLength < myPrimeLengthBefore && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) {
                scoreHomeHitShorteningRun();
            }
        } else {
            if (myHomeBlots > 0 && featOppTrapped == featOppTrappedBefore && maxHitsOutsideHome > 0)
                scoreTerm5 -= 40 * featPointValueGain;
        }
    }
    // The window value is computed once and passed by value to whichever spend helper applies.
    const int windowValue = countWindowValue();
    // Wpos(25) below -1 selects the helper for two or more opponent checkers on the bar.
    if (Wpos(25) < -1) {
        spendWindowWithOpponentsOnBar(windowValue);
    } else {
        spendWindowWithoutOpponentsOnBar(windowValue);
    }
}

}  // namespace corvell::structure
