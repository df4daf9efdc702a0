// The prime-game rule set, run kept: what the candidate does with the mover's
// rearmost checkers, without an attack (the points between them and the top of
// the run, the distance moved, freeing trapped checkers) and with one.
#include "engine/rules/prime_game.h"

namespace corvell::prime {

namespace {

int square(int d) { return d * d; }

// One point between the rearmost checker and the top of the run: blots and
// points of three are valued by their distance from the rearmost checker.
void valueOnePoint(PrimeLocals& l, int p) {
    l.ruleValue = 0;
    if (W(p) == 1) {
        if (featMyCheckersOutsideHome + featMyTrapped < featMyCheckersOutsideHomeBefore * featMyTrappedBefore)
            l.ruleValue = 50;
        if (p < featOppBackOutfield && W(25) == 0) l.ruleValue = static_cast<word>(-10 * (featShots - 9));
        if (p < featOppBackOutfield && featMyBlotsInOppOuter > 1) l.ruleValue = static_cast<word>(-20 * featShots);
        if (B(myBackBefore) > -1) l.ruleValue = static_cast<word>(l.ruleValue + square(p - myBackBefore));
    } else {
        if (W(p) == 3) {
            if (p == myPrimeLow && (B(p) < 3 || myBackBefore < oppBackOutsideBefore))
                l.ruleValue = static_cast<word>(square(p - myBackBefore));
            if (B(0) == 0 && p > myPrimeLow && maxMyBack < 19 && myPrimeHigh < 24)
                l.ruleValue = static_cast<word>(square(myPrimeLow + 1 - myBackBefore));
        }
    }
    candidateScore += l.ruleValue;
}

// No attack, and the rearmost checkers can get away: the points up to the top
// of the run, one at a time.
void pointsUpToTheRun(PrimeLocals& l) {
    if (featMyCheckersOutsideHomeBefore > 1 && featMyTrappedBefore < 3 && (myHomeBlots > 0 || W(myPrimeHigh + 1) > -2)) {
        for (l.rulePoint = myBackBefore; l.rulePoint <= myPrimeHigh; ++l.rulePoint) valueOnePoint(l, l.rulePoint);
        if (oppBackOutsideBefore < 5 && featMyTrapped > 0 && maxRaisedPrimeHigh == 0) candidateScore += 300;
        if (maxMyBack < oppBackOutsideBefore) {
            if (oppBackOutsideBefore > 12 && featMyPointsAbovePrime + featMyBlotsInOppOuter > 0) {
                if (featShots == minShots && oppBackBefore == 25 && featMyBack > myBackBefore) candidateScore += 50;
                if (oppPrimeHigh > 5 && featMyTrappedBefore + featMyTrapped == 2) candidateScore -= 100;
                if (minShotsLongestPrime > 10 && myPrimeLengthBefore == 6 && featMyPointsAbovePrime == 0)
                    candidateScore += 1200;
            }
            if (featShots == minShotsReleasing) candidateScore += 20;
        }
        l.ruleValue = 1;
    }
    scoreTerm1 += 20 * featHomePointsGained;
}

// The checkers from the rearmost one up to the run, summed by point.
void checkersBelowTheRun(PrimeLocals& l) {
    for (int p = featMyBack, end = myPrimeHigh; p <= end; ++p) {
        if (p < myPrimeLow) {
            if (W(p) > 0) {
                l.ruleValue = static_cast<word>(l.ruleValue + p);
                if (myPrimeLow - 1 < p + 6) l.ruleValue = static_cast<word>(l.ruleValue + p);
            }
        }
        if (p >= myPrimeLow) {
            if (W(p) > 2) {
                l.ruleValue = static_cast<word>(l.ruleValue + 2 * myPrimeLow);
                if (W(myPrimeHigh + 1) > -2) l.ruleValue = static_cast<word>(l.ruleValue + 10);
            }
        }
    }
    candidateScore += l.ruleValue - 2 * W(featMyBack);
}

// The rearmost checker behind the opponent's run: the distance it moves,
// weighted by the situation, and freeing trapped checkers.
void behindTheOpponentsRun(PrimeLocals& l) {
    if (oppBackOutsideBefore > 12 || myEscapeChance > 65) candidateScore -= l.ruleValue;
    if (oppPrimeHigh < featMyBack + 6) {
        l.rulePoint = maxMyBack < oppPrimeLow ? 30 : 10;
        if (myEscapeChance < 50) {
            if (featMyTrappedBefore == 1 && oppOutsideBefore > 5)
                l.rulePoint = oppBackOutsideBefore < die2 + myBackBefore ? 5 : 100;
            if (oppPrimeHigh > myBackBefore + 5) l.rulePoint = 1000;
        }
        if (maxMyBack < oppPrimeLow && maxTrappedReleased > 0) l.rulePoint = 10;
        if (maxMyBack > 12) {
            l.rulePoint = 1;
            candidateScore += 50;
        }
        if (featMyCheckersOutsideHomeBefore > 3 && oppBlockersAheadBefore == 0 && oppBackOutsideBefore < 7)
            l.rulePoint = 0;
        if (raceLead < -10 && oppBackBefore < 25) l.rulePoint = 0;
        candidateScore += (featMyBack - myBackBefore) * l.rulePoint;
    }
    if (featMyTrappedBefore > featMyTrapped) {
        if (myBackOutsideBefore == myPrimeLowBefore && oppPrimeHigh > 5) candidateScore += 50;
        if (myEnterChance < 89 && myPrimeHigh > 22) candidateScore += 50 * oppBlockersAheadBefore;
        if (oppPrimeLength > 2) candidateScore += 40;
    }
    if (myBackOutsideBefore < oppBackOutsideBefore && featMyBackPastPrime > featOppBackOutfield) scoreTerm1 += 30;
}

// No attack on the opponent's blots.
void withoutAnAttack(PrimeLocals& l) {
    if (myBackBefore > oppPrimeHigh || myEscapeChance > 60 || myEscapeChance == myEnterChance || myEnterChance > 75)
        pointsUpToTheRun(l);
    if (myHomeBlots + myHomeBlotsBefore == 2) l.ruleValue = 1;
    if (l.ruleValue == 0 && myBackBefore < 13 &&
        (maxMyBack < oppBackOutsideBefore || featOppAnchors + featMyHomePoints < 6))
        checkersBelowTheRun(l);
    if (myBackBefore < oppPrimeLow) behindTheOpponentsRun(l);
}

// The rearmost checker has not passed the opponent's run yet.
void notPastTheOpponentsRun(PrimeLocals& l) {
    if (myEscapeChance < 65) {
        if (maxMyBack > oppPrimeHigh) {
            if (featMyBackPastPrime == myPrimeLow && featMyTrapped == featMyTrappedBefore) {
                if (oppPrimeHigh > featMyBack + 2 && myPrimeLengthBefore == 6) candidateScore -= 700;
                if (featMyTrapped > 1) candidateScore -= 400;
            }
        } else {
            if (oppPrimeHigh > 5) {
                if (myEscapeChance < 20) {
                    for (int p = oppPrimeHigh - 5, end = oppPrimeLow; p <= end; ++p)
                        if (W(p) > 0) candidateScore += 200 * W(p) + 10 * p;
                    l.ruleValue = static_cast<word>(1000 - 10 * featShots);
                    candidateScore += (featMyTrappedBefore - featMyTrapped) * l.ruleValue;
                }
                candidateScore += 100 * (B(myBackBefore) - W(myBackBefore));
                if (W(featMyBack + 6) < -1) candidateScore -= 100;
            }
        }
    }
}

// An attack on the opponent's blots: the mover's checkers on the way.
void withAnAttack(PrimeLocals& l) {
    if (featMyBack < featOppBackOutfield && oppPrimeLength < 5) {
        if (myPrimeHigh < 24) {
            for (int p = myBackBefore, end = myPrimeHigh; p <= end; ++p) {
                int taken = 0;
                if (W(p) > 0 && p < myPrimeLow) taken = square(p - myBackBefore);
                if (W(p) > 2) {
                    if (p == myPrimeLow) taken = square(p - myBackBefore);
                    if (p > myPrimeLow) taken = square(myPrimeLow + 1 - myBackBefore);
                }
                if (W(myPrimeHighBefore + 1) > -2 && featShots < 11 && myBackOutsideBefore < 18 && myEscapeChance > 24)
                    candidateScore += taken;
            }
            candidateScore += 20 - 5 * featMyBack * W(featMyBack);
        }
        if (featBlotsInDirectRangeOutfield > 1) candidateScore -= 50;
        if (B(myBackBefore + 6) < -1 && W(featMyBack + 6) > -2) candidateScore += 500 * featMyAnchors;
        if (featMyBack > oppPrimeHigh) {
            if (myEscapeChanceBefore > 90 && featOppTrappedBefore == 1 && featMyCheckersOutsideHome > 1)
                candidateScore += 50;
            if (myBackBefore < oppPrimeLow && featMyPointsAbovePrimeBefore == 0) candidateScore += 100;
            if (W(featMyBack) > 1) candidateScore += 100;
            if (B(13) < -1) candidateScore += 10 * (featMyBack - myBackBefore) + 100;
            if (myPrimeHigh == 24) candidateScore += 500;
        } else {
            notPastTheOpponentsRun(l);
        }
        candidateScore += 10 * featAttackersOnOppBlots;
    }
}

}  // namespace

void runKeptRearmostCheckers(PrimeLocals& l) {
    l.ruleValue = 0;
    if (scoreTerm2 == 0) {
        withoutAnAttack(l);
    } else {
        withAnAttack(l);
    }
}

}  // namespace corvell::prime
