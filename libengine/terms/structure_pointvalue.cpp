// The point-value rules of the library's structure term: they weigh the points the
// candidate makes or breaks, may recompute or raise featPointValueGain (later
// readers see the new value), and finally add it to scoreTerm5 with weight 50.
//
// F below is always the current value of featPointValueGain. The rules run in
// their order, each on the words the rules before it left; odd-looking rules are
// intended.
#include "libengine/engine.h"
#include "libengine/terms/structure.h"

namespace tessaron::structure {

namespace {

// ---------------------------------------------------------------------------
// No candidate of the turn gains point value: the value recomputed
// ---------------------------------------------------------------------------

void RecomputePointValue() {
    // The scanned range starts six below the opponent's rearmost checker when that checker is on
    // 19..24 (19 gives 13, 24 gives 18); with it on the bar or below 19, the range starts at 18.
    int r = featOppBack - 6;
    if (featOppBack - 6 > 18 || featOppBack < 19) r = 18;
    int sum = 0;
    for (int q = r; q <= 24; ++q) {
        // By default a point weighs 35 - q, so 18 weighs 17 and 24 weighs 11. With the mover's
        // rear checker already at or above the range start and no home point gainable this turn,
        // it weighs q instead. Points above the opponent's rearmost checker weigh 25 - q, and 18
        // weighs only 1 when that checker is on the bar or below 18.
        int w = 35 - q;
        if (myBackBefore >= r && maxHomePointsGained < 1) w = q;
        if (q > featOppBack && featOppBack > 18) w = 25 - q;
        if (q == 18 && (featOppBack == 25 || featOppBack < 18)) w = 1;
        // A made point adds its weight and any other point subtracts it. With the opponent on the
        // bar, the default weights and only 24 and 23 made, the sum is 11 + 12 - (1 + 16 + 15 + 14
        // + 13) = -36.
        if (W(q) >= 2) {
            sum += w;
        } else {
            sum -= w;
        }
    }
    featPointValueGain = sum;
    // A rear checker past 6 adds 36 less the shots count, so with 8 shots F rises by 28.
    if (featMyBack > 6) featPointValueGain += 36 - featShots;
    if (featMyBackPastPrime > featOppBack) featPointValueGain = 0;
    // This home-point reward goes straight into the term, apart from F, which AddPointValue
    // weights afterwards.
    scoreTerm5 += 50 * featHomePointsGained;
    // When the run ended at 24 and began above 19 before the candidate, and featMyBackPastPrime is
    // at or above that old low point, F becomes 5 per point of the current run, e.g. 25 for five
    // points. This replaces the sum and any zeroing just above.
    if (myPrimeHighBefore == 24 && myPrimeLowBefore > 19 && featMyBackPastPrime > myPrimeLowBefore - 1)
        featPointValueGain = 5 * myPrimeLength;
    if (featOppBack < myPrimeLow && W(24) < 2 && featHomePointsGained == maxHomePointsGained &&
        myPrimeLength == maxPrimeLength)
        scoreTerm5 += 500;
    if (featOppBack < 19 && featHomePointsGained < maxHomePointsGained) scoreTerm5 -= 500;
}

// ---------------------------------------------------------------------------
// Blitz: five home points, no six-point run this turn, the rear checkers can move
// ---------------------------------------------------------------------------

// Among the points 13 up to the top of the mover's run, more held before the
// candidate than after it.
bool OutfieldPointsEmptied() {
    // Counts points holding any mover checker, made or not, so a point cut from two checkers to
    // one still counts as held.
    int before = 0;
    int after = 0;
    for (int p = 13; p <= myPrimeHigh; ++p) {
        if (B(p) > 0) ++before;
        if (W(p) > 0) ++after;
    }
    return before > after;
}

void ScoreBlitz() {
    // Reached only with five home points now, so this 200 rewards reaching five this turn; with no
    // opponent checker on the bar nothing else in the blitz rules runs.
    if (W(25) >= 0 && featMyHomePointsBefore < 5) scoreTerm5 += 200;
    if (W(25) >= 0) return;
    // The branches below are exclusive and tried in order, so a candidate that fits the first one
    // gets only its bonus, even if a later branch would also fit.
    if (myHomeBlots == 0 && W(oppBackBefore) >= 0 && maxHitsOutsideHome == 0 && myPrimeHigh < myPrimeHighBefore) {
        scoreTerm5 += 3000 + 50 * myPrimeLength;
        // The deduction applies only when the term is still negative after the bonus, i.e. earlier
        // rules left it below -(3000 + 50 × run length).
        if (scoreTerm5 < 0) scoreTerm5 -= 50 * featPointValueGain;
    } else if (myHomeBlots == 1 && myEnterChance > 75) {
        if (W(25) <= -2 && myHomeBlotsBefore > 0) {
            if (featBlitzBuilders == maxBlitzBuilders) scoreTerm5 += 1000;
            if (myEscapeChance > 60 && oppBackOutsideBefore == oppPrimeHigh) scoreTerm5 += 1000;
        }
    } else if (featOppTrappedBefore < 2 && featOppTrapped > 1) {
        scoreTerm5 += 1000;
        if (featOppBlotsInMyHome == 0) scoreTerm5 += 1000;
    } else if (featMyHomePointsBefore < 5) {
        if (oppEscapeChance <= oppEscapeChanceBefore || myPrimeLength > 3 || featOppTrappedBefore == 0)
            scoreTerm5 += 500;
    } else {
        if (featMyHomePointsBefore >= 5 && myHomeBlots == 0 && myEnterChance > 31 &&
            (W(25) <= -2 || oppEscapeChance <= oppEscapeChanceBefore) &&
            (featOppAnchors == 0 || myPrimeLength == 5 || (featOutfieldPointsGainedAhead >= 0 && featShots == 0)) &&
            (W(25) <= -2 || myPrimeLength >= oppPrimeLength))
            scoreTerm5 += 50 * featCoverRolls;
    }
    // Runs after whichever branch was taken; ScoreBlitz never changes F, so this reads the value
    // the turn started with.
    if (maxPrimeLength < 5 && maxHomePointsGained == 0 && W(25) <= -2 && featPointValueGain > 0 &&
        OutfieldPointsEmptied())
        scoreTerm5 -= 50 * featPointValueGain;
    if (featOppAnchors == 1 && myBackBefore < myBackOutsideBefore)
        scoreTerm5 += 5 * featOutfieldPointsGainedAhead - featShots;
}

// ---------------------------------------------------------------------------
// The candidate has the best point value of the turn
// ---------------------------------------------------------------------------

// The lowest point above the mover's run (up to the opponent's bar) holding two or
// more opponent checkers, or any of his checkers when one was trapped before;
// 0 when there is none.
int OpponentPointAboveRun() {
    // The scan reaches 25, so with the run ending at 24 only the opponent's bar is tested.
    for (int p = myPrimeHigh + 1; p <= 25; ++p) {
        if (W(p) <= -2 || (featOppTrappedBefore == 1 && W(p) < 0)) return p;
    }
    return 0;
}

// The home point where the opponent's blot was hit (0 when there is none).
int HomeBlotHit() {
    for (int p = 19; p <= 24; ++p) {
        // The blot is taken from the position before and the hit from after (no opponent checker
        // left there); the lowest such home point wins.
        if (B(p) == -1 && W(p) >= 0) return p;
    }
    return 0;
}

void ScoreBestPointValue() {
    // Reads scoreTerm5 as the cover, spare and blitz rules left it, so this rule depends on
    // running after them.
    if (maxPointValueGain == 0 && featOppBack > 18 && myHomeBlotsBefore == 0 && scoreTerm5 > 0) {
        scoreTerm5 += 50 * featOutfieldPointsGained;
        if (featOutfieldPointsGained < 0 && featOppBack > myPrimeHigh && myPrimeLength > 3) {
            const int p = OpponentPointAboveRun();
            // Penalised when the point six below that opponent point held two or more mover
            // checkers before and is no longer made.
            if (p != 0 && W(p - 6) < 2 && B(p - 6) > 1) scoreTerm5 -= 500;
        } else {
            if (featOutfieldPointsGained > 0 && maxHits > 0 && maxHitsOutsideHome == 0 && featMyHomePoints < 5)
                scoreTerm5 += 1000;
        }
    }
    // maxPointValueGain cannot be negative here, since that case returned earlier; raising the
    // run's top by two points adds 40.
    if (maxPointValueGain != 0) scoreTerm5 += 20 * (myPrimeHigh - myPrimeHighBefore);
    if (maxPointValueGain != 0 && oppEscapeChance > oppEscapeChanceBefore) scoreTerm5 -= 40;
    if (maxPointValueGain != 0 && myPrimeLength == myPrimeLengthBefore && featOppBack > myPrimeHigh &&
        oppEscapeChance < oppEscapeChanceBefore)
        scoreTerm5 += 100;
    if (maxPointValueGain != 0 && featHomePointsGained < 1 && W(25) == 0 && featShots > 10 && maxHits > 0 &&
        featMyHomePoints > 3 && myPrimeLow > featOppBack - 6)
        scoreTerm5 -= 50 * featPointValueGain;
    if (maxPointValueGain != 0 && featHomePointsGained >= 1 && featShots > minShotsBestHomeGain &&
        featOutfieldPointsGained < -1)
        scoreTerm5 -= 50 * featPointValueGain;
    // Hits that lengthen the run or gain a home point.
    if (featHits > 0 && (myPrimeLength > myPrimeLengthBefore || featHomePointsGained > 0) &&
        myPrimeLength >= myPrimeLengthBefore) {
        if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) {
            if (featShots == minShots || minShots > 10) {
                scoreTerm5 += 50;
                if (B(myPrimeHighBefore + 1) == 1) scoreTerm5 += 500;
            }
        } else {
            if (featOppTrappedBefore < 5 && featOppAnchors < 2) {
                scoreTerm5 += 500;
                if (featOppAnchors == 1 && featOppBlotsInMyHome > 0) scoreTerm5 -= 500;
            }
        }
    }
    if (featHits > 0 && (myPrimeLength > myPrimeLengthBefore || featHomePointsGained > 0) &&
        featOppBlotsInMyHomeBefore == 1 && featOppBlotsInMyHome == 0 && featMyHomePoints < 4 && featOppAnchors < 2) {
        const int p = HomeBlotHit();
        if (p != 0 && myPrimeLowBefore < p - 5) scoreTerm5 -= 50 * featPointValueGain;
    }
    // With two or more opponent checkers on the bar, each blot or three-plus stack in the six
    // points ending at the run's top, or on 13..18 when the run starts above 19, adds 5.
    if (W(25) <= -2) {
        int q0 = myPrimeHigh - 5;
        if (myPrimeLow > 19) q0 = 13;
        for (int q = q0; q <= q0 + 5; ++q) {
            if (W(q) == 1 || W(q) >= 3) scoreTerm5 += 5;
        }
    }
    if (W(25) >= -1 && featMyBlotsInMyOuter > 0 && featShots < 11 && featOppBack > myPrimeHigh && featOppBack == 24 &&
        myPrimeLow < 20 && featOutfieldPointsGained >= 0 && W(12) > 1) {
        // The window runs from five below the run's top up to its lowest point: a run on 18..20
        // checks 15..18, a run of seven or more checks nothing.
        for (int q = myPrimeHigh - 5; q <= myPrimeLow; ++q) {
            if (W(q) == 1) scoreTerm5 += 10;
        }
        scoreTerm5 += featMyBlotsInMyOuter;
        if (myEnterChance == 97 && oppEnterChanceBefore == 97) scoreTerm5 += 10 * featMyBlotsInMyOuter;
    }
}

// ---------------------------------------------------------------------------
// The candidate is not the best in point value
// ---------------------------------------------------------------------------

// No opponent checker in `board` from just above the mover's run up to six points
// above its lowest point.
bool NoOpponentJustAboveRun() {
    for (int q = myPrimeHigh + 1; q <= myPrimeLow + 5; ++q) {
        // Reads the position before the candidate; a run of six or more leaves the range empty and
        // the answer true.
        if (B(q) < 0) return false;
    }
    return true;
}

void ScoreLowerPointValue() {
    if (featPointValueGain >= 0) {
        if (featMyHomePoints > featMyHomePointsBefore + 1 && myPrimeLength >= myPrimeLengthBefore) {
            if (myPrimeLow < 19 && featOppBack > myPrimeLow + 5)
                scoreTerm5 += 60 * (maxPointValueGain - featPointValueGain);
        } else if (featHomePointsGained == maxHomePointsGained && featOppBack > myPrimeHigh) {
            if (featOppBack < 25 && featHomePointsGained > 0 && featOutfieldPointsGained > 0) {
                scoreTerm5 += 600;
                if (W(18) <= -2) scoreTerm5 += 1000;
            }
        } else {
            if (oppBackBefore < myPrimeLow && featOppBack == 25) {
                if (featOutfieldPointsGainedAhead < 0) scoreTerm5 -= 100;
                if (minShotsHitOne > 10 && myHomeBlots == 1 && W(myPrimeHigh + 1) == 1) scoreTerm5 += 50;
            }
        }
    }
    if (featPointValueGain < 0 && featOppBack > myPrimeHigh) {
        const bool homeGainWithRoom =
            featHomePointsGained > 0 && oppBackBefore < 25 && myPrimeLow < oppBackBefore - 5;
        if (homeGainWithRoom) {
            // F is negative here, so 50 - 50F is positive: F = -3 adds 200.
            if (NoOpponentJustAboveRun()) scoreTerm5 += 50 - 50 * featPointValueGain;
        } else {
            if (featHomePointsGained > 0 && featHits > 0 && maxPointValueGain < 1 &&
                featShots == minShotsBestHomeGain &&
                (maxPrimeLength < 5 || (myPrimeLengthBefore == 5 && oppBackBefore == myPrimeHighBefore + 1)) &&
                featOutfieldPointsGained > -2) {
                scoreTerm5 += 100 - 50 * featPointValueGain;
            } else if (featHomePointsGained == maxHomePointsGained) {
                if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && W(25) <= -2 && myHomeBlots == 0) {
                    if (featHits > 1 && myPrimeLength >= myPrimeLengthBefore && maxHitsOutsideHome < 2)
                        scoreTerm5 += 2000;
                    if (featHits == maxHits && featHomePointsGained > 0) scoreTerm5 += 2000;
                } else {
                    if (featHomePointsGained > 0 && oppBackBefore == 25 && myHomeBlotsBefore == 1 && myHomeBlots == 0)
                        scoreTerm5 += 2000;
                }
            }
            // Applies whenever the room test fails, whichever inner branch ran.
            scoreTerm5 += 50 * featOutfieldPointsGained - 100;
        }
        if (featHomePointsGained == 0 && myPrimeLength < myPrimeLengthBefore && myHomeBlotsBefore == 1 &&
            myHomeBlots == 0 && myPrimeLowBefore < 20 && W(25) >= -1)
            scoreTerm5 -= 2000;
    }
    if (featPointValueGain < 0 && featOppBack <= myPrimeHigh && maxPointValueGain == 0 && featHomePointsGained > 0 &&
        featMyHomePoints > 3)
        scoreTerm5 += 50 - 50 * featPointValueGain;
}

// ---------------------------------------------------------------------------
// After either: run growth with the opponent on the bar, room above the run, and
// a new home point made from two stacks
// ---------------------------------------------------------------------------

void ScoreRunAndNewPoint() {
    if (featOppBack == 25 && myPrimeLength > myPrimeLengthBefore && myPrimeLow < 20) scoreTerm5 += 50;
    if (featPointValueGain >= 0 && featOppBack > myPrimeHigh && oppBackBefore < 25 && featHomePointsGained > 0 &&
        myPrimeLow < oppBackBefore - 5) {
        int count = 0;
        // The walk starts just above the run's low point and stops at low + 5 or at the first
        // point the opponent held before. A point made now counts +1 and one held by two or more
        // before counts -1, so a point made both times nets 0.
        int q = myPrimeLow;
        do {
            q = q + 1;
            if (W(q) >= 2) count += 1;
            if (B(q) >= 2) count -= 1;
        } while (!(q == myPrimeLow + 5 || B(q) < 0));
        // Awarded only when the walk reached low + 5 with no opponent checker there before and
        // more points are made now than were held before.
        if (count > 0 && !(B(q) < 0)) scoreTerm5 += 400;
    }
    if (featPointValueGain >= 0 && featHomePointsGained > 0 &&
        (featPointValueGain == maxPointValueGain || featOppBack < myPrimeHigh)) {
        // Searches down from 24 for the highest point made now that held fewer than two before; q
        // ends at -1 when there is none.
        int q = 24;
        while (q >= 0 && !(W(q) >= 2 && B(q) < 2)) --q;
        // Both dice's source points held three or more before, so each could send a checker and
        // stay made. Dice 3 and 1 onto 22 need 19 and 21.
        if (q >= 0 && B(q - die1) > 2 && B(q - die2) > 2) {
            const int lowest = q - die1 < q - die2 ? q - die1 : q - die2;
            bool allMade = true;
            // Every point from just below q down to the lower source must be made now; for 22 with
            // dice 3 and 1 that is 21, 20 and 19.
            for (int p = q - 1; p >= lowest; --p) {
                if (W(p) < 2) allMade = false;
            }
            if (allMade) {
                // The raised F is what AddPointValue weights; the extra 30 comes only when the
                // opponent's rearmost checker lies below the run's top.
                featPointValueGain = maxPointValueGain;
                if (featOppBack < myPrimeHigh) scoreTerm5 += 30;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// For every candidate: run bonus, home blots, then the point value into the term
// ---------------------------------------------------------------------------

void AddPointValue() {
    // The run bonus raises F itself, so it reaches the term as 1000.
    if (myPrimeLength > 5) featPointValueGain += 20;
    // With three or more home blots before or after, a candidate short of the turn's best home
    // gain loses exactly what the final add gives it.
    if ((myHomeBlotsBefore > 2 || myHomeBlots > 2) && featHomePointsGained < maxHomePointsGained &&
        featPointValueGain > 0)
        scoreTerm5 -= 50 * featPointValueGain;
    if ((myHomeBlotsBefore > 2 || myHomeBlots > 2) && featHomePointsGained >= maxHomePointsGained &&
        myHomeBlots < myHomeBlotsBefore)
        scoreTerm5 += 999;
    scoreTerm5 += 50 * featPointValueGain;
}

}  // namespace

void ScorePointValueRules() {
    // A negative best value for the turn means no candidate gains point value; F is rebuilt from
    // the board, and the blitz, best-value and run rules are skipped.
    if (maxPointValueGain < 0) {
        RecomputePointValue();
        AddPointValue();
        return;
    }
    if (featMyHomePoints == 5 && maxPrimeLength < 6 && myEscapeChance > 0) ScoreBlitz();
    // Matching the turn's best picks the best-value rules; otherwise the lower-value rules run
    // only below a six-point run.
    if (featPointValueGain == maxPointValueGain) {
        ScoreBestPointValue();
    } else {
        if (myPrimeLength < 6) ScoreLowerPointValue();
    }
    ScoreRunAndNewPoint();
    AddPointValue();
}

}  // namespace tessaron::structure
