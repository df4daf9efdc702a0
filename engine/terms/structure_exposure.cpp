// The structure term's exposure part: its entry, which every candidate reaches (a run
// of six or more, then 50 per unit of featPointValueGain), and the branch for a
// candidate that leaves no opponent checker in the mover's home board or on the bar:
// home-board blots, the run's growth, stacking and outfield points, point losses, and
// the divisor that shrinks the term at the end.
//
// Rules keep their order, one statement each; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include "engine/engine.h"
#include "engine/terms/structure.h"

namespace corvell::structure {

namespace {

// ---------------------------------------------------------------------------
// Open home board
// ---------------------------------------------------------------------------

// Home-board blots; returns h, the highest point holding one mover's checker (0 when
// the mover has no home blot).
int scoreHomeBlots() {
    // Stays 0 when the mover has no home blot, so the callers that read h get 0 in that case.
    int h = 0;
    if (myHomeBlots > 0) {
        // The scan walks down from 24 and stops at the first cell holding exactly one checker. It
        // is not limited to the home board, and it ends at 0 if no such cell exists.
        h = 24;
        while (h > 0 && Wpos(h) != 1) h = h - 1;
        // Only with two or more home blots, fewer than four home points and an escape chance below
        // 50.
        if (myHomeBlots > 1 && featMyHomePoints < 4 && myEscapeChance < 50) {
            if (myHomeBlots > 2) scoreTerm5 -= 50;
            // Applies only when point h was empty before the move and the point below it holds
            // fewer than two checkers. It gives 5 per home blot removed: 3 blots before and 2
            // after gives +5, while more blots after gives a negative amount.
            if (Bpos(h) == 0 && Wpos(h - 1) < 2) scoreTerm5 += 5 * (myHomeBlotsBefore - myHomeBlots);
        }
    }
    return h;
}

// Five home points and exactly one home blot.
void scoreFiveHomePointsOneBlot() {
    // Only when this candidate reaches the turn's highest raised run top. A top raised from 20 to
    // 22 gives 50 x 2 + 200 = 300.
    if (myPrimeHigh == maxRaisedPrimeHigh) scoreTerm5 += 50 * (myPrimeHigh - myPrimeHighBefore) + 200;
    // When home points were not already six before, each cover roll is worth 5. Otherwise the term
    // loses 40 per unit of point value gained.
    if (featMyHomePointsBefore < 6) {
        scoreTerm5 += 5 * featCoverRolls;
    } else {
        scoreTerm5 -= 40 * featPointValueGain;
    }
    // The run's top went up without a home point gained, while point 12 held a mover's checker
    // before.
    if (myPrimeHigh > myPrimeHighBefore && featHomePointsGained == 0 && Bpos(12) > 0) scoreTerm5 -= 100;
    if (featCoverRolls < 9 && featMyCheckersOutsideHome < 4) scoreTerm5 -= 100;
    // Applies whatever the rules above gave, once the rearmost checker started above 11.
    if (myBackBefore > 11) scoreTerm5 += 300;
}

// A fresh blot just above the run, with cover rolls and no hit in the turn, and the
// point above it made.
void scoreBlotAboveRunWithPointAbove() {
    // The point above the run was empty or held by the opponent before, no outfield point was
    // lost, the bar was empty and point 12 held three or more.
    if (Bpos(myPrimeHigh + 1) < 1 && featOutfieldPointsGained > -1 && Bpos(0) == 0 && Bpos(12) > 2 &&
        maxRaisedPrimeHigh > 0)
        scoreTerm5 += 80;
    // The run's top must be at least 18 above the turn's longest raised run: a length of 4 needs a
    // top of 22 or more. It also needs more than 10 cover rolls, a turn best point value of 0 or
    // more, and point 24 unchanged.
    const bool coveredTop = myPrimeHigh >= maxRaisedPrimeLength + 18 && featCoverRolls > 10 &&
                            maxPointValueGain > -1 && Wpos(24) == Bpos(24);
    if (coveredTop) {
        if (featOutfieldPointsGained > -1 && myPrimeLow <= myPrimeLowBefore && featShots < 1) {
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 3)
                scoreTerm5 += 50 * (maxPointValueGain - featPointValueGain);
        } else {
            if (Bpos(myPrimeHigh + 1) == 0 && (featOutfieldPointsGained > -2 || myHomeBlots == 1))
                scoreTerm5 += 50 * (maxPointValueGain - featPointValueGain) +
                              10 * (featHomePointsGained - maxHomePointsGained);
        }
        // Equal to the turn's best home gain earns 60 if shots stay under 11. A smaller gain costs
        // 60 when the point above the old top was not held before.
        if (featHomePointsGained == maxHomePointsGained) {
            if (featShots < 11) scoreTerm5 += 60;
        } else {
            if (Bpos(myPrimeHighBefore + 1) < 1) scoreTerm5 -= 60;
        }
    }
    if (!coveredTop) {
        // This adds back exactly what applyExposureEntry, which runs first, took off for a
        // negative point value. For -2 the entry gave -100 and this gives +100.
        if (featPointValueGain < 0 && oppOutsideBefore > 2) scoreTerm5 -= 50 * featPointValueGain;
    }
}

// A fresh blot just above the run.
void scoreBlotAboveRun() {
    // Every rule in this block except the final +2 needs at least one cover roll.
    if (featCoverRolls > 0) {
        if (maxHits == 0) {
            // The deeper block runs only when the point two above the run's top holds two or more
            // checkers.
            if (Wpos(myPrimeHigh + 2) > 1) scoreBlotAboveRunWithPointAbove();
            if (myHomeBlots == 1 && featMyHomePointsBefore == 1) scoreTerm5 += 10;
            if (myBackOutsideBefore < oppBackBefore && featHomePointsGained < maxHomePointsGained &&
                myHomeBlots - myHomeBlotsBefore > 1)
                scoreTerm5 -= 50;
        }
        // Added for any cover roll count above 0, whether or not the turn has hits.
        scoreTerm5 += 44;
        if (myHomeBlotsBefore == 0 || (featMyHomePoints < 4 && myHomeBlots > 1 && maxHomePointsGained > 0)) {
            scoreTerm5 -= 30;
            if (oppOutsideBefore == 2 && featHomePointsGained < maxHomePointsGained) scoreTerm5 -= 50;
        }
        if (featCoverRolls > 10 && hitTrapsFlag == 0 && maxHomePointsGained > 0 && myHomeBlots == 1)
            scoreTerm5 += 30;
    }
    // Checks the point one above the run's top minus both dice. With a top of 22 and dice 3 and 4
    // that is point 16, which gives +2 if it held a single checker before.
    if (Bpos(myPrimeHigh - die1 - die2 + 1) == 1) scoreTerm5 += 2;
}

// Home blots elsewhere, none at the start.
void scoreOtherHomeBlots(int h) {
    // All rules here apply only when the mover started with no home blot.
    if (myHomeBlotsBefore == 0) {
        if (Wpos(h - 1) < 3 && featOppBack > featMyBack + 1) scoreTerm5 -= 10 * myHomeBlots;
        if (myBackOutsideBefore < oppBackBefore) {
            // A signed amount: 14 cover rolls gives -6, and 25 gives +5.
            scoreTerm5 += featCoverRolls - 20;
            if (myPrimeLength == maxPrimeLength && featShots < 11) {
                scoreTerm5 += 3;
                if (myPrimeLengthBefore == 1 && featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome < 2)
                    scoreTerm5 += 20;
            }
        }
        // A blot on point 24 costs 10. It gains 40 back when point 23 held four or more before.
        if (Wpos(24) == 1) {
            scoreTerm5 -= 10;
            if (Bpos(23) > 3) scoreTerm5 += 40;
        }
        // A flat cost for creating home blots from none.
        scoreTerm5 -= 20;
    }
}

// The run reaching below the home board.
void scoreRunBelowHome(int h) {
    if (myPrimeHigh > myPrimeHighBefore) {
        // 50 per point the top rises: from 21 to 23 gives +100.
        scoreTerm5 += 50 * (myPrimeHigh - myPrimeHighBefore);
        if (myPrimeLength > myPrimeLengthBefore && myPrimeLength == maxRaisedPrimeLength) scoreTerm5 += 30;
    }
    if (myHomeBlots > 0) {
        // The point just above the top now holds a single checker and held at most one before.
        // That makes it the fresh blot handled by scoreBlotAboveRun.
        if (Wpos(myPrimeHigh + 1) == 1 && Bpos(myPrimeHigh + 1) < 2) {
            scoreBlotAboveRun();
        } else {
            scoreOtherHomeBlots(h);
        }
        // Four home points, the turn's best home gain, and either exactly two blots or more than
        // 15 cover rolls.
        if (featMyHomePoints == 4 && featHomePointsGained == maxHomePointsGained &&
            (myHomeBlots == 2 || featCoverRolls > 15)) {
            if (myPrimeLength < myPrimeLengthBefore && featHomePointsGained < 1 && Bpos(myPrimeHighBefore + 1) < 1 &&
                myBackOutsideBefore < 13)
                scoreTerm5 -= 50 * featPointValueGain;
            if (Wpos(myPrimeHigh + 1) < 1) scoreTerm5 += 28;
        }
    } else {
        // The point just below the run's low end holds exactly one checker.
        if (myHomeBlots == 0 && Wpos(myPrimeLow - 1) == 1) {
            if (featOppBack < 12) {
                // Each of points 12..18 holding a mover's checker adds 1. Checkers on 13, 15 and
                // 18 give +3.
                for (int p = 12; p <= 18; ++p) {
                    if (Wpos(p) > 0) scoreTerm5 += 1;
                }
            }
            if (myPrimeLength == maxPrimeLength) scoreTerm5 += 2;
        }
    }
    // Only when the run grows by two or more points.
    if (myPrimeLength > myPrimeLengthBefore + 1) scoreTerm5 += 100;
    // Lower blots earn more: a highest blot on 20 gives +4, and one on 22 gives +2.
    if (myHomeBlots > 1) scoreTerm5 += 24 - h;
}

// Stacking of the top points, the home gain and the outfield points.
void scoreStackingAndOutfield() {
    // Walks down from 24 while each point held two or more before, adding 10 per checker taken off
    // it (negative when added). B(24)=4 and W(24)=2 gives +20. The walk stops at the first point
    // that held fewer than two.
    for (int p = 24; Bpos(p) > 1; --p) scoreTerm5 += 10 * (Bpos(p) - Wpos(p));
    if (Bpos(16) < 1 && Bpos(17) < 1 && Bpos(18) < 1 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 3 &&
        Bpos(myBackOutsideBefore) > 2 && Wpos(myBackOutsideBefore) < Bpos(myBackOutsideBefore))
        scoreTerm5 += 50;
    if (featHomePointsGained > 0) {
        if (featMyHomePoints < 5 && myPrimeLengthBefore - myPrimeLength < 2) {
            // Applies when point 24 is freshly made while the rearmost checker started below 12.
            // With doubles it applies only if point 24 - die1 held fewer than four.
            if (Wpos(24) > 1 && Bpos(24) == 0 && myBackBefore < 12 && (die1 != die2 || Bpos(24 - die1) < 4))
                scoreTerm5 -= 50;
            if (myPrimeLength < myPrimeLengthBefore && featShots > 0) scoreTerm5 -= 100;
        }
        // Piling onto point 24: two more checkers cost 10, and three or more cost 70.
        if (Wpos(24) - Bpos(24) > 1) {
            scoreTerm5 -= 10;
            if (Wpos(24) - Bpos(24) > 2) scoreTerm5 -= 60;
        }
        // The turn's best home gain, with blots reduced, more checkers above the top, or a heap of
        // six or more on 19 before.
        if (featHomePointsGained == maxHomePointsGained &&
            (myHomeBlotsBefore > myHomeBlots || Wpos(myPrimeHigh + 1) > Bpos(myPrimeHigh + 1) || Bpos(19) > 5))
            scoreTerm5 += 42;
    }
    if (featHomePointsGained <= 0) {
        if (myHomeBlotsBefore > myHomeBlots) {
            scoreTerm5 -= 50;
            if (myBackOutsideBefore > 19) scoreTerm5 += 100;
        }
        if (featOutfieldPointsGained < 0 && Wpos(myPrimeHigh + 1) == 0) {
            // Both gains are 0 or negative here: a lost outfield point with no home gain gives -6.
            scoreTerm5 += 6 * featHomePointsGained + 6 * featOutfieldPointsGained;
            if (myPrimeLength < myPrimeLengthBefore) scoreTerm5 -= 24;
        }
    }
    // A single checker now stands just below the old low end, with the run wholly above 18, below
    // 24 and shorter than six.
    if (Wpos(myPrimeLowBefore - 1) == 1 && myPrimeHigh < 24 && myPrimeLow > 18 && myPrimeLength < 6) {
        if (featCoverRolls > 1) scoreTerm5 += 5;
        if (Bpos(18) == 0 && Wpos(17) > 1) scoreTerm5 += 4;
    }
    if (myPrimeLow > 19 && featHomePointsGained == maxHomePointsGained)
        scoreTerm5 += 10 * featMyBlotsInMyOuter + 10 * featOutfieldPointsGained;
}

// Home and outfield points lost.
void scorePointLosses() {
    if (featHomePointsGained == 0) {
        // 100 per point the top fell: from 22 to 21 gives -100.
        if (myPrimeHigh < myPrimeHighBefore) scoreTerm5 += 100 * (myPrimeHigh - myPrimeHighBefore);
        if (myPrimeLowBefore < 20 && Wpos(19) < 2 && featMyHomePointsBefore < 5) scoreTerm5 -= 200;
    }
    // Each home point lost costs 1000.
    if (featHomePointsGained < 0) scoreTerm5 += 1000 * featHomePointsGained;
    if (featOutfieldPointsGained < 0) {
        // With an outfield point lost, the low end moving up counts 2 per point.
        scoreTerm5 += 2 * (myPrimeLowBefore - myPrimeLow);
        if (featMyHomePoints < 3) scoreTerm5 -= 10;
        if (Bpos(12) > 2 || myPrimeLength < myPrimeLengthBefore) {
            scoreTerm5 += 15 * featOutfieldPointsGained;
            // A further heavy cost when both this candidate and the turn's releasing minimum leave
            // 11 or more shots.
            if (featShots > 10 && minShotsReleasing < 11) scoreTerm5 -= 1400;
        }
        if (featHomePointsGained == 0 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 4)
            scoreTerm5 += 15 * (myPrimeLength - myPrimeLengthBefore);
    } else {
        // Only when no outfield point was lost.
        if (featOutfieldPointsGainedAhead > 0 && maxMyBack < 12 && (Wpos(12) > 1 || Bpos(12) < 2)) {
            scoreTerm5 += 100;
            if (Wpos(18) < -1) scoreTerm5 += 350 * Bpos(12);
        }
    }
    // Applies on both branches above.
    if (featOutfieldPointsGainedAhead < 0) {
        scoreTerm5 -= 100;
        if (oppBackBefore < 18) scoreTerm5 += 50;
    }
}

// The term times a factor, rounded half to even.
void scaleTerm(ext factor) { scoreTerm5 = ROUND_SCORE(static_cast<ext>(static_cast<int>(scoreTerm5)) * factor); }

}  // namespace

// ---------------------------------------------------------------------------
// The blocks
// ---------------------------------------------------------------------------

void applyExposureEntry(StructureLocals& L) {
    // Only for a run of six or more: a length of 6 adds 0 here and 7 adds -20, on top of the 500
    // when the opponent's rearmost checker is beyond the top.
    if (myPrimeLength > 5) {
        if (featOppBack > myPrimeHigh) scoreTerm5 += 500;
        scoreTerm5 += 120 - 20 * myPrimeLength;
    }
    // Reached on every call, so the point value counts 50 per unit before any branch.
    scoreTerm5 += 50 * featPointValueGain;
}

void applyOpenHomeBoardRules(StructureLocals& L) {
    // h is computed first because scoreRunBelowHome passes it on to the blot rules.
    const int h = scoreHomeBlots();
    // Five home points with exactly one blot takes its own rules and skips the run and stacking
    // rules.
    if (featMyHomePoints == 5 && myHomeBlots == 1) {
        scoreFiveHomePointsOneBlot();
    } else {
        if (myPrimeLow < 20) scoreRunBelowHome(h);
        scoreStackingAndOutfield();
    }
    // Point losses are scored on both branches.
    scorePointLosses();
}

void applyStructureDivisor(StructureLocals& L) {
    // d writes the shared word, so the later blocks read the divisor chosen here.
    word& d = L.structureDivisor();
    // Each later rule overwrites d, so the last rule that matches decides, not the largest. A 10
    // set earlier becomes 1 again through the run-above-19 rule.
    d = 1;
    // The early return leaves the shared word at 1 and skips the division below.
    if (maxHitsOutsideHome != 0) {
        // Some candidate of the turn hits outside the home board: the term is halved.
        scaleTerm(F(0.5f));
        if (hitTrapsFlag == 0) scoreTerm5 -= 400;
        return;
    }
    if (minShotsReleasing == 0 && oppPrimeLength > 3 && maxMyBack < oppPrimeLow) d = 2;
    if (raceLead > -10 && maxPointValueGain > 30) {
        if (oppPrimeHigh > featMyBack + 5) d = 2;
        if (maxMyBack > oppBackBefore - 2 && myEscapeChance < 33) d = 2;
        if (minShotsLongestPrime < 11 && Bpos(12) < 4 && maxMyBack < oppPrimeLow) d = 4;
        if (raceLead > 18) d = 4;
    }
    if (myBackBefore > 6 && raceLead > 0) d = 4;
    if (myEscapeChance < 10 && myBackBefore == oppPrimeLow - 1 && featShotsBefore + maxPointValueGain == 0 &&
        oppBackBefore > myBackOutsideBefore)
        d = 4;
    if (oppBackOutsideBefore > 12 && featMyPointsAbovePrimeBefore > 0 && featHomePointsGained > -1) {
        if (oppBackOutsideBefore < myPrimeLowBefore && Bpos(7) > 1 && myBackBefore == 1 && featMyHomePointsBefore > 1)
            d = 4;
        if (featMyPointsAbovePrime == 0) {
            if (featMyCheckersOutsideHome - featMyTrapped > 3 && raceLead < 0 && featMyTrapped == 1) d = 4;
            if (featMyBlotsInOppOuter > 0 && featOppBlotsInOppHome == 0 && myPrimeHigh - myPrimeHighBefore < 2 &&
                Bpos(oppBackBefore) < -1)
                d = 4;
            if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 5 && maxTrappedReleased == 0 &&
                myBackBefore == oppPrimeLow - 1)
                d = 8;
        }
        // Reads the term before it is divided.
        if (featMyTrappedBefore > 2 && raceLead > 0 && scoreTerm5 > 0) d = 10;
    }
    if (featMyAnchorsBefore == 2 && Bpos(oppPrimeLow - 1) < 2 && myBackOutsideBefore > oppBackOutsideBefore) d = 10;
    if (maxPointValueGain > 8 && Bpos(19) > 1) {
        if (raceLead > 0 && featMyAnchorsBefore + minShotsReleasing == 0 && die1 == die2) d = 8;
        if (featShots > 10) {
            if (oppBackOutsideBefore < 14 && minShotsReleasing + minShotsAllReleased == 36) d = 10;
            if (myEnterChance < 75 && oppEscapeChanceBefore < 30 && featOutfieldPointsGainedAhead < 0 &&
                featMyTrappedBefore == featMyTrapped)
                d = 8;
        }
        if (featMyBlotsInOppHomeBefore > 1 && myEscapeChance < 10 && oppBackBefore < 14) d = 10;
        if (featMyTrappedBefore == 1) {
            // This scaling comes before the division, so the two combine: 200 becomes 180, and
            // with d = 10 it becomes 18.
            scaleTerm(F(0.9f));
            if (myBackOutsideBefore > oppBackBefore) d = 10;
            if (Bpos(oppBackBefore) == -oppOutsideBefore && oppBackOutsideBefore < featMyBack + 7 && featShots > 10)
                d = 10;
            if (oppBackBefore < myBackOutsideBefore + 2 && oppPrimeHigh > featMyBack + 5) d = 10;
        }
        if (featMyTrappedBefore > 2 && featMyAnchorsBefore < 2) {
            if (featMyTrappedBefore > 3) d = 10;
            if (Wpos(1) == featMyTrappedBefore && myEnterChance > 56 && maxTrappedReleased + maxHits == 0) d = 10;
        }
        if (Wpos(1) == featMyCheckersOutsideHome && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) d = 10;
        if (minShotsAllReleased == 0) {
            if (raceLead > 0) d = 10;
            if (raceLead > -4 && maxMyBack > 11 && Bpos(12) < 3) d = 10;
        }
        if (myPrimeLow > 19 && raceLead < -20) d = 1;
    }
    if (myBackBefore > oppPrimeHigh) {
        // The mover's rearmost checker already past the opponent's run at the start.
        if (maxMyBack > 11 && minShots < 11) {
            if (raceLead > 0) d = 10;
            if (minShotsBestHomeGain > 11 && raceLead > -5) d = 10;
        }
        if (oppOutsideBefore == 1 && myBackOutsideBefore > oppBackBefore) d = 10;
        if (raceLead > 10 && myBackBefore > 7 && myEscapeChance < 36) d = 10;
    }
    // Checkers on the board plus those borne off in this move count fewer than 15.
    if (offThisMove + myCheckers < 15) {
        // The mover had borne off before this move: the term is not divided.
        scoreTerm5 -= 40 * featPointValueGain;
        d = 1;
    }
    // Rounded as in scaleTerm: 345 / 10 = 34.5 becomes 34, and 355 / 10 becomes 36.
    scoreTerm5 = ROUND_SCORE(static_cast<ext>(static_cast<int>(scoreTerm5)) / d);
}

}  // namespace corvell::structure
