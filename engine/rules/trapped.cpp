// Trapped-checker rule set: the mover's rearmost checker at the start of the turn
// lies behind an opponent run of six or more points. The opponent's timing (his
// checkers still between his run and the mover's, weighted by their distance
// above his run) decides the plan: when some play of the turn makes a run of
// five or more and his timing is short, the race of the two runs is scored;
// otherwise the candidate is scored by whether the mover holds an anchor in the
// opponent's home board, followed by closing rules. The structure term
// scoreTerm5 is adjusted in place and candidateScore set.
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rules/rules.h"

namespace corvell {

namespace {

// The opponent's checkers between his run and the mover's: those beyond two on
// the points of his run, all of them above it, each weighted by its distance
// above the run's lowest point.
word opponentsTiming() {
    word oppTiming = 0;
    for (int p = oppPrimeLow + 1; p <= myPrimeLow - 1; ++p) {
        int n = 0;
        if (W(p) >= 0) {
            n = 0;
        } else if (p > oppPrimeHigh) {
            n = -W(p);
        } else {
            n = -(W(p) + 2);
        }
        oppTiming = static_cast<word>(oppTiming + n * (p - oppPrimeLow));
    }
    return oppTiming;
}

// The mover's own six-point run: closing the board on the opponent's last
// checker on the bar, and the shots left.
void ownFullRun(word oppTiming) {
    if (myPrimeLength > 5) {
        if (featOppBack == 25 && oppBackBefore > myPrimeHighBefore) {
            if (oppTiming < 16) {
                if (myPrimeHigh == 24) scoreTerm5 -= 8000;
                if (myPrimeHighBefore == 23 || featMyBack < maxMyBack ||
                    (myPrimeHigh == 23 && featMyHomePointsBefore > 3))
                    scoreTerm5 -= 5000;
                if (oppBackBefore == 25 && W(25) == -1 && myHomeBlots > 0) scoreTerm5 = 8000;
            }
            if (myPrimeHigh == 24 && oppPrimeLow == 2) scoreTerm5 = -8000;
        }
        scoreTerm5 -= 100 * featShots;
    }
    if (oppBackBefore > 7 && maxHits == 0 && featMyBackPastPrime > 18) scoreTerm5 -= 100;
}

// ---------------------------------------------------------------------------
// The race of the two runs (the opponent's timing short)
// ---------------------------------------------------------------------------

// His last checker on the bar at the start, or still behind the mover's run.
void raceOpponentsLastChecker() {
    if (oppBackBefore == 25) {
        if (myPrimeHigh == 24 && featMyBackPastPrime < myPrimeLow) candidateScore -= 5000;
        if (featMyBackPastPrime > 18 && W(oppPrimeLow - 1) < 1) candidateScore -= 5000;
    } else {
        if (featOppBack < 25) {
            if (featOppTrapped == 1 && myPrimeLowBefore < oppBackBefore - 5) {
                if ((scoreTerm5 == maxScoreTerm5 || myPrimeLength == maxPrimeLength) && maxHitsOutsideHome == 0)
                    candidateScore += 9000;
                if (myPrimeLength > 5 && oppPrimeLow < 4 && featShots > 10) candidateScore = 4000;
            }
        } else {
            if (featOppBlotsInOppHomeBefore > featOppBlotsInOppHome && W(25) == -1 && myPrimeHigh < 24 &&
                myPrimeLowBefore > oppBackBefore - 6 && featOppTrappedBefore < 2)
                candidateScore += 5000;
        }
    }
}

// Hits that trap nothing new, with the mover's run high up.
void raceHitsThatTrapNothing() {
    if (featOppTrapped == featOppTrappedBefore || oppEnterChanceBefore < 56) {
        if (myPrimeHighBefore > 21 && oppBackOutsideBefore == oppPrimeHigh &&
            (myPrimeLength < myPrimeLengthBefore || featHits > 0))
            candidateScore -= 3000;
        candidateScore -= 2000 * featHits;
    }
}

// A five-point run while the turn's best run is five long: extending it,
// slotting the point above it.
void raceFivePointRun() {
    if (myPrimeHigh < 22) {
        if (W(myPrimeLow + 5) > -1) {
            if (B(myPrimeLow + 5) == -1 && oppBackBefore < 25 && B(oppPrimeLow - 1) + myHomeBlots < 4) {
                candidateScore += 5000;
                if (maxRaisedPrimeLength < 5) candidateScore += 1000;
            } else {
                if (myPrimeLength == 5 && B(myPrimeHighBefore + 1) == 0 && featOppBack < 25) candidateScore += 2000;
            }
        }
        if (maxRaisedPrimeHigh == 0) {
            candidateScore += 100 * featHomePointsGained - scoreTerm5;
            if (W(24) > 1) candidateScore -= 1500;
        }
    } else {
        if (myPrimeHigh - myPrimeHighBefore > 1 && featOppBack > myPrimeHigh + 1) candidateScore += 3000;
    }
    candidateScore += 3000;
    if (oppBackBefore == myPrimeHighBefore + 1 && W(myPrimeLowBefore - 1) == 1) candidateScore += 5000;
    if (myPrimeLength > myPrimeLengthBefore && featOppTrapped > featOppTrappedBefore)
        candidateScore = scoreTerm5 + 14000;
}

// The mover's run of five or more with the opponent's last checker behind it.
void raceRunAheadOfHisLastChecker() {
    if (myPrimeLength > 4) {
        if (featOppBack > myPrimeHigh) {
            if (myPrimeLow < featOppBack - 5) {
                candidateScore += 1000;
                if (myPrimeLengthBefore > 5 && maxPrimeLength == 5) candidateScore += 4000;
            }
            if (maxPrimeLength == 5) raceFivePointRun();
            if (oppPrimeLow > 2) candidateScore += scoreTerm6;
        } else {
            if (B(oppPrimeLow - 1) == 0) candidateScore += 5000 * W(oppPrimeLow - 1);
        }
    }
}

// No hit outside the home board in the turn, or the opponent's last checker not
// below the mover's run: the escape of the mover's rearmost checkers.
void raceWithoutAnOutfieldHit() {
    if (featOppBack < myBackOutsideBefore) {
        candidateScore = 20 * featMyBlotsInOppHome + 1000 * (featMyAnchors - featMyAnchorsBefore) + scoreTerm6 +
                         scoreTerm5;
        if (featMyBack > myBackBefore) candidateScore -= 800;
    }
    if (B(featOppBack) < -1 && myPrimeLow < featOppBack - 5) candidateScore += 1000 - scoreTerm5;
    if (myPrimeHigh < 24 || oppBackBefore < myBackOutsideBefore) {
        if (oppEscapeChance < 7 && myHomeBlots > 0 && myEnterChance < 56 && featOppBackOutfield == oppPrimeHigh &&
            featOppBack == 25 && B(19) + B(18) + B(20) > 4 &&
            (oppBackBefore < myPrimeHigh + 1 || myBackOutsideBefore == 19))
            candidateScore += 6000;
        raceRunAheadOfHisLastChecker();
        if (featHomePointsGained > -1 && (featOppBack > myPrimeHighBefore || B(24) > 1))
            candidateScore += 500 * myPrimeLength;
    }
    if (featShots > 10 && minShotsLongestPrime < 11) candidateScore -= 1000;
}

// Checkers of his on the bar after the candidate.
void raceCheckersOnHisBar() {
    if (W(25) < -1) {
        if (featOppBackOutfield == oppPrimeHigh && oppBackOutsideBefore > oppPrimeHigh && featHomePointsGained > -1 &&
            myPrimeHigh < 23)
            candidateScore = scoreTerm5 + 14000;
        if (featMyHomePoints == 5 && myPrimeLengthBefore > 4) candidateScore -= 6000 * featHits;
        if (myPrimeHigh == 23 && W(24) == 1) candidateScore += 3000;
    }
}

void raceOfTheTwoRuns(word oppTiming) {
    candidateScore = scoreTerm5;
    if (myPrimeLengthBefore == 6) candidateScore -= 1000 * (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome);
    raceOpponentsLastChecker();
    if (featMyBack == oppPrimeLow - 1) candidateScore += 1000;
    raceHitsThatTrapNothing();
    if (maxHitsOutsideHome > 0 && oppBackBefore < myPrimeLowBefore) {
        if (featHits > 0 && oppTiming < 12 && myPrimeLow < 20 && myPrimeHigh < 24)
            candidateScore += 2800 * myPrimeLength;
    } else {
        raceWithoutAnOutfieldHit();
    }
    candidateScore -= 10 * featShots;
    raceCheckersOnHisBar();
}

// ---------------------------------------------------------------------------
// The plan by anchors (the opponent's timing long enough, or no long run)
// ---------------------------------------------------------------------------

// The structure term for a run raised onto the point of an opponent blot, and
// for outfield points while the opponent's escape improves.
void structureAdjustments() {
    if (myPrimeHigh == maxRaisedPrimeHigh && B(myPrimeHighBefore + 1) == -1) scoreTerm5 += 100;
    if (oppEscapeChance > oppEscapeChanceBefore && myPrimeHigh <= myPrimeHighBefore && featHomePointsGained > 0)
        scoreTerm5 += 200 * featOutfieldPointsGained;
}

// --- Anchor held --------------------------------------------------------------

// Few shots and few blots below his last checker: the structure term, and the
// point just below his run made.
void anchorSafeStart() {
    if (featShots < 21 && featBlotsBelowOppBack < 2 && (myPrimeLow < 20 || B(19) < 2 || myBackOutsideBefore == 19)) {
        candidateScore = scoreTerm5;
        if (myBackOutsideBefore == myPrimeLowBefore && myPrimeHigh == 24)
            candidateScore -= 8 * W(myPrimeLow) + 4 * W(24);
        if (W(oppPrimeLow - 1) > 1) {
            if (featMyTrappedBefore > 2) candidateScore += 1500;
            if (myPrimeLowBefore > 20) candidateScore += 7000;
        }
    }
    if (W(oppPrimeLow - 1) == 0 && featMyAnchorsBefore > 0 && maxMyBack == oppPrimeLow - 1) candidateScore -= 8000;
}

// Trapping more of his checkers, or extending the longest run of the turn.
void anchorTrapOrExtend() {
    if (featOppTrapped > featOppTrappedBefore) {
        candidateScore -= 10 * featShots;
        if (featShots == minShotsBestPointValue) candidateScore += 4000;
    } else {
        if (myPrimeLength > 4 && myPrimeLength == maxPrimeLength && (W(myPrimeHigh + 1) == 1 || myHomeBlots == 0)) {
            candidateScore = 2000;
            if (scoreTerm5 > 0) candidateScore += 2 * scoreTerm5;
            candidateScore += 30 * W(oppPrimeLow - 1);
        }
    }
}

// Shots left: his escape past a made 24 point, or the run against his last checker.
void anchorShotsLeft() {
    if (featHomePointsGained + featHits == 0 && myBackOutsideBefore < oppBackOutsideBefore) candidateScore -= 200;
    if (oppEscapeChance > 50 && B(24) > 1) {
        if (featMyBlotsInOppHome + featMyAnchors < 2 && myBackOutsideBefore < 20)
            candidateScore = ROUND_SCORE(static_cast<ext>(-10000 - 100 * featShots) +
                                         static_cast<ext>(static_cast<int>(scoreTerm5)) / 2);
    } else {
        if (featOppBack > myPrimeHigh && myPrimeHigh < 24 && featHomePointsGained > -1) anchorTrapOrExtend();
    }
    if (featOppBack < 25) candidateScore -= 80;
}

// Making the point just below his run.
void anchorPointBelowHisRun() {
    if (W(oppPrimeLow - 1) > 1 && B(oppPrimeLow - 1) < 2) {
        if ((W(myBackBefore) > 0 || B(oppPrimeLow - 1) == 1) && minShotsLongestPrime < 11)
            candidateScore += 400 * myPrimeLength;
        if (myBackBefore < oppPrimeLow - 1 && featOppTrapped > 0) candidateScore += 200;
        if (myPrimeLength > myPrimeLengthBefore && featOppTrapped == maxHitsOutsideHome + featOppTrappedBefore)
            candidateScore += 1200 * myPrimeLength;
    }
}

// His last checker behind the mover's run, or no hit in the turn.
void anchorNoHitOrHimBehind() {
    if (oppBackBefore == oppPrimeHigh) {
        if (maxScoreTerm5 < -50) candidateScore += myHomeBlots - scoreTerm5;
        candidateScore -= 10 * (featMyBack - myBackBefore);
        if (featOppBack == 25 && W(24) < 2) candidateScore += 2000;
    }
    if (featMyAnchors > featMyAnchorsBefore) {
        candidateScore += 2000;
        if (featPointValueGain < 1 && maxHitsOutsideHome > 0 && featOppTrappedBefore == featOppTrapped)
            candidateScore -= 2000;
        if (featShots > 10 && minShotsHitOne < 11 && myPrimeLowBefore < 18 && maxHitsOutsideHome == 0)
            candidateScore -= 10000;
    }
    if (myPrimeLowBefore < 20) {
        if (W(24) - B(24) > 1) candidateScore -= 600;
        anchorPointBelowHisRun();
        if (myPrimeLow < 20) candidateScore += 10 * myPrimeLength;
    }
    if (W(oppPrimeLow - 1) > 2 && featOppTrappedBefore > 0) candidateScore += 100;
}

// A hit that traps more of his checkers, with the mover's run below 20.
void anchorTrappingHitBelow20() {
    if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && W(24) < 2) {
        if (myPrimeLength > myPrimeLengthBefore) candidateScore += 6000;
        if (myBackBefore == oppPrimeLow - 1 && featOppTrapped > 1) candidateScore += 2000;
    }
    if (featOppBackOutfield == oppPrimeHigh && W(25) < -1 && featMyHomePointsBefore < 3 && oppPrimeLow < 4) {
        candidateScore += 3000;
        if (W(myPrimeHighBefore + 1) - B(myPrimeHighBefore + 1) > 1) candidateScore += 3000;
    }
    if (featOppTrappedBefore == 0 && oppEscapeChanceBefore < 50 && (myHomeBlots == 0 || myPrimeLength > 2))
        candidateScore += 1500;
}

// Hits in the turn: trapping more of his checkers, or hitting in the home board.
void anchorHitsInTheTurn() {
    if (maxHits > 0) {
        if (featOppTrapped > featOppTrappedBefore) {
            if (myPrimeLow < 20) anchorTrappingHitBelow20();
            if (W(25) < -1) {
                if (featOppTrappedBefore > 0 && myHomeBlots > 0 && featMyHomePointsBefore > 2) candidateScore -= 2000;
                if (featOppTrappedBefore == 0 && featHomePointsGained == maxHomePointsGained) candidateScore += 2500;
            }
            if (featMyBackPastPrime > 18) candidateScore -= 2000;
        } else {
            if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && featOppTrapped < 3) {
                if (featMyHomePointsBefore == 5) candidateScore -= 1000;
                if ((myPrimeLowBefore < oppBackBefore - 5 || featOppBackOutfield == oppPrimeHigh) &&
                    featShotsBefore < 10 && B(myPrimeHighBefore + 1) > -1)
                    candidateScore = scoreTerm5 - 3000 * featHits - 8000;
                if (oppBackBefore < myPrimeHigh + 1) candidateScore += 200;
            }
        }
        if (featOppTrapped == 1 && myPrimeLengthBefore < 3 && oppPrimeLow == 2 &&
            oppOutsideBefore - (featMyCheckersOutsideHomeBefore - featMyTrappedBefore) > 2)
            candidateScore = scoreTerm5 - 3000 * featHits;
    }
}

void anchorHeld() {
    anchorSafeStart();
    if (featShots < 11) {
        candidateScore += 20 * featHits;
    } else {
        anchorShotsLeft();
    }
    candidateScore -= 500 * featHomeSpareChange;
    if (featOppBack > myPrimeHigh || maxHits == 0) anchorNoHitOrHimBehind();
    if (myPrimeLength == maxPrimeLength && myPrimeHighBefore == 24) candidateScore += 1000;
    candidateScore += 100 * featMyBlotsInOppHome;
    if (W(featMyBack) > 2) candidateScore += 40 * featMyBlotsInOppHome;
    if (featMyBack > myBackBefore && featOppTrapped == 0) candidateScore -= 200;
    if (featMyAnchors > 1) candidateScore = scoreTerm6 + 10000 + scoreTerm5 - 3 * featShots;
    if (oppBackBefore < 24 || myPrimeHigh == 23 || B(24) == W(24)) candidateScore += 1000 * featMyAnchors;
    candidateScore += 20 * featHomePointsGained;
    anchorHitsInTheTurn();
}

// --- No anchor ----------------------------------------------------------------

// Some play of the turn leaves ten shots or fewer: the structure term for the
// shots this one leaves.
void noAnchorSafePlayExists() {
    if (featShots > 10) {
        scoreTerm5 -= 100;
        if (W(25) == 0 || oppBackBefore == 25) scoreTerm5 -= 2000;
        if (myPrimeHigh < myPrimeHighBefore) scoreTerm5 -= 3000;
        if (myPrimeLow > 19) scoreTerm5 -= 1000;
        if (featHomePointsGained < maxHomePointsGained) scoreTerm5 -= 50;
    } else {
        if (featShots > minShots && maxHitsOutsideHome == 0 && featMyBackPastPrime < featOppBackOutfield)
            scoreTerm5 -= 200;
    }
    if (featMyTrappedBefore == 1 && myPrimeHighBefore == 23) {
        if (maxRaisedPrimeHigh == 24) {
            scoreTerm5 = 2000 * myPrimeLength + featCoverRolls - 1000 * W(24);
            if (myPrimeHigh < 24 && myPrimeLow < 20) scoreTerm5 += 4000;
        }
        scoreTerm5 -= 100 * myHomeBlots;
    }
}

// Checkers added on the point just below his run.
void noAnchorPointBelowHisRun() {
    if (W(oppPrimeLow - 1) > B(oppPrimeLow - 1) && oppPrimeLow > 2) {
        if (featMyTrappedBefore == 1 && featOppBack > myPrimeHigh) {
            if (myBackOutsideBefore < 19 && featShots < 11) scoreTerm5 += 500;
            if (featHits > 1) scoreTerm5 += 3000;
        }
        if (myPrimeLength > 4 && myPrimeHigh < 24 && (myBackOutsideBefore == myPrimeLowBefore || featShots < 11)) {
            if (oppBackBefore > 12) scoreTerm5 += 3000;
            scoreTerm5 += 2000 * featHits;
        }
    }
}

// The longest run of the turn without an outfield hit.
void noAnchorLongestRun() {
    if (myPrimeLength > 3 && myPrimeLength == maxPrimeLength && maxHitsOutsideHome == 0) {
        if (myPrimeLow > oppBackBefore - 6) {
            if (W(myPrimeHigh - 5) > 1 && W(myPrimeHigh - 4) == 1 &&
                (featMyBackPastPrime < myPrimeHigh - 5 || W(myPrimeHigh - 5) > 2))
                candidateScore += 5000;
            if (featOppTrappedBefore == 1 && featOppBackOutfield > oppPrimeHigh && featMyBackPastPrime == myPrimeLow)
                candidateScore -= 5000;
        } else {
            if (W(myPrimeHigh + 1) == 1 && maxRaisedPrimeHigh == 0 && featOppBack < 25 && myHomeBlots < 2) {
                if (myPrimeHighBefore < 21) candidateScore += 8000;
            } else {
                if (minShotsLongestPrime > 10 && featShots == minShotsLongestPrime) candidateScore += 6000;
            }
        }
    }
}

// His checkers on the bar and a home blot slotting above the run.
void noAnchorHisCheckersOnTheBar() {
    if (W(25) < -1 && W(myPrimeHigh + 1) > 0 && W(19) > 1 && myHomeBlots == 1 && featMyCheckersOutsideHome > 1) {
        candidateScore += 1000;
        if (B(myPrimeHigh + 1) > 0) candidateScore += 4000;
        if (oppPrimeLow == 2) candidateScore += 2000;
    }
}

// A hit that traps more of his checkers.
void noAnchorTrappingHit() {
    if (featOppTrapped > featOppTrappedBefore) {
        if (featOppTrapped > 1) {
            if (featMyTrappedBefore < 2 || myPrimeLength == maxPrimeLength) candidateScore += 1000;
            if (maxHomePointsGained == 0) candidateScore += 500 * featOutfieldPointsGained + 3000;
            if (featOppTrapped - featOppTrappedBefore > 1)
                candidateScore = 200 * featOppBlotsInOppHome + scoreTerm5 + 4000;
        }
        candidateScore += 2 * featCoverRolls;
    }
}

// A hit that keeps the run and leaves 24 open.
void noAnchorHitKeepingTheRun() {
    if (W(24) < 1 && myPrimeHigh >= myPrimeHighBefore && featHomePointsGained > -1) {
        if (oppBackOutsideBefore == 7 && W(oppPrimeHigh) == -2) {
            if (B(oppBackBefore - 6) < 2 && featOppTrappedBefore == 1) candidateScore = scoreTerm5 + 3000;
            if (featOppBlotsInMyHomeBefore > 1 && maxHomePointsGained == 0) candidateScore += 3000;
        }
        if ((W(25) < -1 || myPrimeLength > 3) && featMyHomePoints > 3 && B(myPrimeHigh + 2) > 1)
            candidateScore += 5000;
        if (maxHitsOutsideHome > 0) candidateScore += 200;
    }
}

// A hit without home blots, and where his last checker stood.
void noAnchorHitWithoutHomeBlots() {
    if (myHomeBlots == 0) {
        if (myPrimeLength >= myPrimeLengthBefore && oppEscapeChance < 30 && myHomeBlotsBefore == 0 &&
            maxRaisedPrimeHigh - myPrimeHigh < 2 && (myPrimeHigh > myPrimeHighBefore || featOppBackOutfield == oppPrimeHigh))
            candidateScore += 1000;
        if (myPrimeHigh > myPrimeHighBefore && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore &&
            featMyHomePoints < 6)
            candidateScore += 1000;
    }
    if (oppBackBefore < myPrimeLowBefore) {
        if (featMyBackPastPrime < 19 && oppEscapeChanceBefore < 70) candidateScore += 4000;
    } else {
        if (maxHitsOutsideHome == 0) {
            if (oppBackBefore < 25 && myBackOutsideBefore < 18 && myHomeBlots < 2 && myPrimeLow < 20 &&
                maxRaisedPrimeHigh == 0 && myPrimeHighBefore < 21 && B(myPrimeHighBefore + 1) == -1 &&
                W(myPrimeHighBefore + 1) > 0)
                candidateScore += 3000;
            if (myPrimeLowBefore < oppBackBefore - 5 && featOppTrapped == 1) candidateScore -= 5000;
            if (myPrimeHigh < maxRaisedPrimeHigh) candidateScore -= 1000;
        }
    }
}

void noAnchorHit() {
    if (featHits > 0) {
        if (oppEscapeChanceBefore > 70 && featOppBlotsInOppHomeBefore > featOppBlotsInOppHome)
            candidateScore -= 50 * featPointValueGain;
        if (oppEscapeChance > 70 && minShots < 11 && featMyBackPastPrime < 19) candidateScore -= 300;
        if (W(25) == -1 || featOppTrappedBefore < 3) {
            if (featHomePointsGained > -1 && featOppTrapped == 3) candidateScore = scoreTerm5 + 3000;
            if (oppBackOutsideBefore == oppPrimeHigh && W(oppBackOutsideBefore) == -2 && oppEscapeChanceBefore < 20)
                candidateScore += 100;
        }
        noAnchorTrappingHit();
        noAnchorHitKeepingTheRun();
        noAnchorHitWithoutHomeBlots();
        if (myPrimeHighBefore == 24 && myBackOutsideBefore > oppBackBefore)
            candidateScore = 100 * featMyHomePoints - 500 * featShots + featMyBack - featHits;
    }
}

// Checkers piled on 24.
void noAnchorTopPoint() {
    if (myPrimeHighBefore == 24 && featMyBackPastPrime == myPrimeLow) candidateScore += 1000;
    if (B(24) == 1 && W(24) > 1 && featHomePointsGained < 1) candidateScore -= 5000;
    if (W(24) == 1 && B(24) < 1) candidateScore -= 100;
    if (W(24) - B(24) > 1 && featMyHomePointsBefore < 4 && maxRaisedPrimeHigh > myPrimeHighBefore + 1)
        candidateScore -= 5000;
}

void noAnchor() {
    if (minShots < 11) {
        noAnchorSafePlayExists();
    } else {
        if (myPrimeLength - myPrimeLengthBefore < 2) scoreTerm5 += featHits - 5 * featShots;
    }
    noAnchorPointBelowHisRun();
    candidateScore = featFollowUpRolls + scoreTerm5 - 500 * featMyAnchorsBefore;
    if (myHomeBlots > myHomeBlotsBefore) {
        candidateScore -= 40;
        if (myHomeBlots - myHomeBlotsBefore > 1) candidateScore -= 5000;
    }
    noAnchorLongestRun();
    if (featOppTrapped + featOppTrappedBefore == 2 && W(maxRaisedPrimeHigh) == -1) candidateScore -= 1500;
    noAnchorHisCheckersOnTheBar();
    noAnchorHit();
    noAnchorTopPoint();
}

// --- Closing rules --------------------------------------------------------------

void closingRules() {
    if (W(24) > 1) candidateScore -= 5 * W(18);
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1) {
        if (oppBackBefore == 25 && myPrimeLengthBefore > 2 && myPrimeLowBefore < 20) {
            if (W(24) < 2) candidateScore += 3000;
            if (featPointValueGain < 0 || W(24) > 1) candidateScore -= 4000;
        }
        if (maxHitsOutsideHome == 0 && oppBackBefore < myPrimeLowBefore) candidateScore += 5000 - 500 * featShots;
    }
}

void planByAnchors() {
    structureAdjustments();
    if (featMyAnchors > 0) {
        anchorHeld();
    } else {
        noAnchor();
    }
    closingRules();
}

}  // namespace

void ScoreTrapped() {
    evalPath = EvalPathCode::Trapped;
    if (featShots < 11 || minShots > 10) CountFollowUpRolls();
    const word oppTiming = opponentsTiming();
    ownFullRun(oppTiming);
    if (maxPrimeLength > 4 && oppTiming < 8) {
        raceOfTheTwoRuns(oppTiming);
    } else {
        planByAnchors();
    }
}

}  // namespace corvell
