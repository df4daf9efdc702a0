// Late-contact rule set: scores a candidate once checkers have been borne off
// while contact remains, or the mover is about to escape past an opponent who has
// nearly all his checkers home. A candidate that keeps contact is ranked by three
// leading words against the turn's best; one that breaks contact gets levels for
// clear escapes and a sum over its bear-off chances. The closing rules settle the
// all-home case and hand clear races over to the race and bear-off scorers.
#include "engine/rules/late_contact.h"

#include "engine/rules/rules.h"

namespace corvell {

namespace {

constexpr int kLevel = 15000;
constexpr int kBehindLevel = -31000;

// The back checkers' value, the trapped-checker penalty, the start values, and the
// opponent checkers the candidate leaves exposed in the mover's home board.
void prologue(word& backValue) {
    evalPath = EvalPathCode::LateContact;
    backValue = 0;
    if (featMyBack < 7) ScoreBackCheckers(backValue);
    if (featMyTrappedBefore - featMyTrapped > 1 && featShots > 20) backValue = wrap16(backValue - 500);
    scoreTerm6 = 0;
    candidateScore = -30000;
    if (featOppTrappedBefore == 0) featOppTrapped = wrap16(featOppBlotsInMyHome + featHits);
}

// The opponent is down to a few checkers and the mover has only a few more.
void fewCheckersGroup() {
    scoreTerm6 = 8;
    scoreTerm1 = 100 * featHits + 500 * featHomePointsGained - featShots;
    if (featOppBack == 25) {
        scoreTerm1 += 10 * featMyBack;
        if (oppBackBefore < myPrimeLowBefore) scoreTerm1 += 5000;
        if (featMyCheckersOutsideHomeBefore == 1) scoreTerm1 -= 500 * myHomeBlots;
    } else {
        scoreTerm1 += featOppBack - 10 * featMyBack;
    }
    scoreTerm1 += 500 * offThisMove;
}

void selectGroup(word& backValue) {
    if (oppCheckers < 5 && myCheckers > oppCheckers && myCheckers < 7) {
        fewCheckersGroup();
    } else if (maxHits > 0) {
        scoreTerm6 = 9;
        late_contact::hittingGroup(backValue);
    } else {
        scoreTerm6 = 10;
        scoreTerm2 = 0;
        if (B(25) < 0) {
            late_contact::barGroup(backValue);
        } else if (minMyBack < 7) {
            scoreTerm6 = 11;
            late_contact::backCheckerGroup(backValue);
            late_contact::borneOffTail();
        } else {
            scoreTerm6 = 12;
            late_contact::outfieldGroup();
            late_contact::borneOffTail();
        }
    }
}

// Only a candidate that reaches the turn's best first two words gets a detailed
// score; the others sink and are ordered by their race lead.
void combineKeptWords() {
    if (scoreTerm1 != bestTerm1 || scoreTerm2 != bestTerm2) {
        candidateScore += featEffectiveRaceLead;
        return;
    }
    candidateScore = scoreTerm3 + scoreTerm2;
    if (W(25) < 0) {
        for (int p = 7; p <= 18; ++p) {
            if (W(p) > 0) {
                if (myPrimeLow < 20) {
                    candidateScore += p - 6;
                } else if (p > 12) {
                    candidateScore += myPrimeLow - p - 1;
                } else {
                    candidateScore += p - 6;
                }
            }
        }
        candidateScore += featCoverRolls;
    } else if (featOppBack > 19 || featOppBack > myPrimeHigh) {
        word placementCount = 0;
        for (int p = featOppBackOutfield; p <= myPrimeHigh; ++p) {
            if (W(p) > 0) {
                placementCount = wrap16(placementCount + 4);
                if (6 < p && p < 13) placementCount = wrap16(placementCount + 6);
                if (p > 18 && W(p) < 3) placementCount = wrap16(placementCount - 4);
                if (myPrimeLow <= p && p <= myPrimeHigh && W(p) == 3) placementCount = wrap16(placementCount + 8);
            }
        }
        candidateScore += 10 * placementCount + featMyBack;
    } else if (featOppBack < 7) {
        if (W(featMyBack) == 1 && oppPrimeLow < 2 && myCheckers == 15 && oppBackBefore - myBackBefore < 3)
            candidateScore = -30000;
        candidateScore -= featMyCheckersInOppHome;
    }
    if (featMyBack > 18 && W(featMyBack - 1) + W(featMyBack) == 5) candidateScore -= 10;
}

void contactKeptHalf(word& backValue) {
    scoreTerm1 = B(25) - W(25);
    selectGroup(backValue);
    combineKeptWords();
}

// The mover's checker was the one trapped at the start.
void lastTrappedChecker() {
    if (featMyTrappedBefore == 1) {
        if (raceLead > -10 && myBackBefore > 2 && oppOutsideBefore - W(6) > 3) candidateScore = kLevel;
        if (oppPrimeHigh > 4 || oppOutsideBefore < 2) {
            if (maxRaisedPrimeHigh == 0 && myBackOutsideBefore > 17) {
                if (myBackOutsideBefore > 18) {
                    if (B(19) < 4 && myPrimeLengthBefore < 6 && maxMyBack > 6) {
                        if (oppCheckers < 8 || W(oppBackBefore) < -3) candidateScore = kLevel;
                        if (B(24) > 4) candidateScore = kLevel;
                    }
                    if (featMyBack > 18) candidateScore = kLevel;
                }
                if (myBackBefore > 1 && W(oppPrimeHigh) < -4) candidateScore = kLevel;
            }
            if (raceLead > -14 && oppCheckers == 15) {
                if (oppPrimeLength > 2 && raceLead > -10) candidateScore = kLevel;
                if (oppPrimeLength == 5) candidateScore = kLevel;
            }
        }
    }
}

// The two rearmost checkers stood next to each other at the start.
void rearmostSideBySide() {
    if (oppBackBefore < myBackBefore + 2) {
        if (featMyTrappedBefore < 2 && W(oppBackBefore) < -3 && oppCheckers > -W(oppBackBefore) &&
            featMyCheckersOutsideHomeBefore < 3) {
            word rollPips = wrap16(die1 + die2);
            if (die1 == die2) rollPips = wrap16(2 * rollPips);
            if (rollPips + myBackOutsideBefore > 24) candidateScore = kLevel;
        }
        if (maxMyBack < 19 && featMyBack > 12) {
            if (oppCheckers < 6) candidateScore = kLevel;
            if (featMyCheckersOutsideHome == 1) candidateScore = kLevel;
            if (myBackOutsideBefore > 18) candidateScore = kLevel;
            if (raceLead > -10) candidateScore = kLevel;
        }
        if (B(myBackBefore) == 1) {
            if (B(oppBackBefore) == -1) candidateScore = kLevel;
            if (myBackBefore > oppPrimeHigh) candidateScore = kLevel;
        }
        if (myBackBefore > 6 && W(oppBackBefore) == -1) candidateScore = kLevel;
    }
}

// The race is close enough to be played for.
void closeRace() {
    if (featEffectiveRaceLead > -25) {
        if (oppOutsideBefore == 1 && featOppBack < 9 && minMyBack > oppPrimeLow) candidateScore = kLevel;
        if (oppBackBefore == oppPrimeHigh && featMyBack > 12 && featMyCheckersOutsideHome - oppOutsideBefore < 3 &&
            oppPrimeLength > 1 && oppPrimeHigh < 8 && myBackBefore > 3)
            candidateScore = kLevel;
        if (oppOutsideBefore - featMyCheckersOutsideHome > 1 && raceLead > -13 && featMyTrappedBefore == 2 &&
            featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome < 2 && myEscapeChance < 25)
            candidateScore = kLevel;
        if (featEffectiveRaceLead > -8 && oppCheckers >= myCheckers) {
            if (oppOutsideBefore >= featMyCheckersOutsideHome &&
                (oppOutsideBefore > 4 || featMyCheckersOutsideHomeBefore < 4) && myBackBefore > oppPrimeHigh) {
                if (featOppBlotsInOppHome == 0) candidateScore = kLevel;
                if (oppBackBefore < myBackBefore + 4 && B(oppBackBefore) < -1) candidateScore = kLevel;
                if (featMyBack > 13) candidateScore = kLevel;
            }
            if (raceLead > 0 && myEscapeChance < 30) candidateScore = kLevel;
            if (raceLead > -10 && myEnterChance == 31) {
                if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2) candidateScore = kLevel;
                if (oppBackBefore > 12 && featMyCheckersOutsideHome - oppOutsideBefore < 2) candidateScore = kLevel;
            }
        }
    }
}

// The mover's rearmost checker started above the opponent's run.
void pastOpponentRun() {
    if (myBackBefore > oppPrimeHigh) {
        if (oppBackBefore < minMyBack + 2 && oppOutsideBefore == 1 && maxHits == 0) candidateScore = kLevel;
        if ((B(myBackBefore) == 1 && oppBackBefore < myBackBefore + 3) || (oppEscapeChanceBefore > 70 && maxHits == 0)) {
            if (W(oppBackBefore) == -1 && myBackBefore > 6 && oppBackBefore == featOppLeadOutfield)
                candidateScore = kLevel;
            if (oppOutsideBefore == 1) candidateScore = kLevel;
        }
        if (featOppBack < 6 && myBackOutsideBefore > 17) candidateScore = kLevel;
        if (featMyCheckersOutsideHomeBefore < 4) {
            if (raceLead > -5 && oppCheckers >= myCheckers && featMyCheckersOutsideHome < 4) candidateScore = kLevel;
            if (myBackOutsideBefore > 19 && featOppBlotsOutsideMyHome == 1) candidateScore = kLevel + 10 * featMyBack;
        }
    }
}

// Checkers near home: weights for the last outfield points, rounded per point.
void outfieldWeights() {
    if (maxMyBack < 13 && featMyBack > 6) {
        for (int p = 19; p <= 21; ++p) candidateScore += W(p) * (25 - p);
        for (int p = 13; p <= 18; ++p)
            candidateScore = ROUND_SCORE(static_cast<ext>(candidateScore) + static_cast<ext>((19 - p) * W(p)) / 2);
    }
}

void doubletEscape() {
    if (raceLead > -18 && die1 == die2 && oppPrimeLow > oppBackBefore - 6) {
        if (oppBackBefore == oppPrimeLength + myBackBefore && featMyCheckersOutsideHomeBefore > featMyTrappedBefore)
            candidateScore = kLevel;
        if (maxMyBack > 19 - die1) candidateScore = kLevel;
    }
}

// The mover is behind in the race.
void behindInRace() {
    if (raceLead < 0) {
        if (oppBackBefore > 3 && featMyTrappedBefore > 0 && featMyCheckersOutsideHomeBefore > 1) {
            if (oppCheckers == 1 || featOppBlotsInOppHome > 1) candidateScore = kBehindLevel;
            if (raceLead < -6 && oppOutsideBefore > 7) candidateScore = kBehindLevel;
        }
        if (myEscapeChance > 50 && oppBackOutsideBefore > minMyBack + 5 &&
            (featMyCheckersOutsideHomeBefore > 3 || oppBackOutsideBefore < 13))
            candidateScore = kBehindLevel;
    }
}

// The opponent can bear off everything next turn.
void opponentBearsOffNext() {
    if (oppBearOffRolls > 0 && maxMyBack > 6 && myBackOutsideBefore > 18 && (myPrimeLowBefore > 19 || B(19) == 2) &&
        (myBackBefore == oppPrimeLow - 1 || myPrimeLengthBefore < 5))
        candidateScore = 1000 * featMyBack;
}

void closingSum() {
    candidateScore += scoreTerm2 + 1000 * offThisMove + featHomePointsGained - 2 * featMyBackDepth + featMyBack -
                      featMyCheckersOutsideHome - W(24) + 11 * W(19);
    if (featMyCheckersOutsideHome == 1) candidateScore += 10;
    if (featMyBack > 12) candidateScore += 10;
    if (die1 + featMyBack > 20) candidateScore += 10;
}

void contactBrokenHalf() {
    if (maxHitsOutsideHome > 0) {
        if (featEffectiveRaceLead > 10 && (minShotsHitOne > 10 || featOppBack > 24 - featMyBack))
            candidateScore = featMyBack + 9999;
        return;
    }
    lastTrappedChecker();
    rearmostSideBySide();
    closeRace();
    pastOpponentRun();
    outfieldWeights();
    CountBearOffRolls();
    doubletEscape();
    behindInRace();
    opponentBearsOffNext();
    closingSum();
}

// The prime-escape rule, the all-home case, and the hand-over of clear races.
void closingRules() {
    if (B(myBackBefore) == 1 && B(oppBackBefore) == -1 && myBackBefore == oppBackBefore - 1 && maxHits == 0 &&
        B(0) == 0 && maxMyBack < 7 && W(1) < -1)
        candidateScore = kLevel + featMyBack - 1000 * featMyCheckersInOppHome;
    if (minMyBack > 18 || (maxMyBack > 18 && maxEffectiveRaceLead > 8)) {
        if (minMyBack > 18 && featShots == 0 && planFlag > 0 && W(25) < B(25)) candidateScore += 2000;
        scoreTerm6 = 20;
        return;
    }
    if (maxMyBack <= 18 && !(maxMyBack > oppBackBefore && maxHits == 0)) return;
    if (raceLead <= 14 && oppCheckers - myCheckers <= 2 && !(maxMyBack > 6 && oppBearOffRolls > 3)) return;
    candidateScore = 0;
    scoreTerm1 = 0;
    scoreTerm2 = 0;
    scoreTerm3 = 0;
    scoreTerm4 = 0;
    scoreTerm5 = 0;
    scoreTerm6 = 0;
    if (maxMyBack > 18) {
        if (featOppBack > featMyBack) {
            ScoreBearOffContact();
        } else {
            ScoreBearOff();
        }
    } else {
        ScoreRace();
        if (featMyCheckersInOppHome > 1) candidateScore -= 100 * featMyCheckersInOppHome;
    }
    scoreTerm6 = 21;
}

}  // namespace

void ScoreLateContact() {
    word backValue = 0;
    prologue(backValue);
    if (featMyBack < featOppBack) {
        contactKeptHalf(backValue);
    } else {
        contactBrokenHalf();
    }
    closingRules();
}

}  // namespace corvell
