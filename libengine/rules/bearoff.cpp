// The library's bear-off rule sets, for turns that start with every mover's
// checker home.
//
// OldScoreBearOff: the opponent is past the mover too. Plays are ranked by the
// rolls that finish next turn, the bear-off weight and the checkers borne off.
//
// OldScoreBearOffContact: the opponent still holds checkers at or behind the
// mover's rearmost one. Plays are ranked by safety, follow-up rolls, the cover of
// the points behind the opponent's rearmost checker, the points he must cross,
// hits and the checkers borne off; a mover well behind in the bear-off plays for
// safety and hits instead.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// ---------------------------------------------------------------------------
// Bear-off without contact
// ---------------------------------------------------------------------------

// The candidates among the best on rolls that finish next turn.
void ScoreBestBearOff() {
    if (maxOffThisMove == 1 && oppBearOffRolls == 0 && die1 != die2 && myHomeBlots - myHomeBlotsBefore > 1 &&
        myCheckers > 2 && myCheckers - oppCheckers < 3 &&
        (myCheckers < oppCheckers || oppCheckers > 7 || featMyBack == maxMyBack)) {
        scoreTerm3 = 1;
        candidateScore += 1000;
    }
    candidateScore += 100 + scoreTerm3;
    if (scoreTerm3 == maxOffThisMove) {
        candidateScore += 100 * scoreTerm3 + 100 + scoreTerm2 - featMyPips;
        if (scoreTerm2 < bestTerm2 && oppCheckers < 7 && oppCheckers - myCheckers < 2) {
            candidateScore += 100 * (featMyBack - myBackBefore);
        }
    }
    if (scoreTerm1 == 36) candidateScore = 36;
}

// ---------------------------------------------------------------------------
// Bear-off against contact
// ---------------------------------------------------------------------------

// Safety (scoreTerm1) and follow-up rolls (scoreTerm2).
void ScoreSafetyAndFollowUp() {
    evalPath = EvalPathCode::BearOffContact;
    scoreTerm1 = 36 - featShots;
    if (myPrimeLength == 6) scoreTerm1 = 72;
    OldCountFollowUpRolls();
    scoreTerm2 = featFollowUpRolls;
    if (minShots > 10 && featHits > 0) scoreTerm2 += 10;
    if (scoreTerm2 > 30 && myEscapeChance > 20 && featOppTrapped == 1 && oppPrimeLength < 6 && offThisMove > 0) {
        scoreTerm2 += 5 + offThisMove;
    }
    if (scoreTerm1 > 35 && myPrimeHigh == 24 && myPrimeLength > myPrimeLengthBefore + 1 && featHomePointsGained > -1) {
        scoreTerm2 += 20;
    }
    if (myPrimeLength == 5 && myPrimeLow == 19 && myEnterChance == myEscapeChance && myEscapeChance > 50 &&
        myCheckers > 12) {
        scoreTerm1 = 36;
        scoreTerm2 = 36;
    }
    if (scoreTerm1 == 36 && scoreTerm2 > 30) scoreTerm2 += myPrimeLength - myPrimeLengthBefore;
    if (planFlag == 1 && oppPrimeHigh < 5 && featOppBack - featMyBack < 3 && myCheckers < 7) scoreTerm2 = 36;
    if (minShots > 10 && myHomeBlots == 1 && featMyBack > 21 && featShots < 14 && featShots > minShots &&
        offThisMove > 2) {
        scoreTerm1 += 3;
    }
    if (minShots > 10 && myHomeBlots == 1 && myPrimeLength > 2 && W(myPrimeHigh + 1) == 1) scoreTerm2 += 10;
}

// Cover (scoreTerm3): the points from the mover's rearmost checker up to the
// opponent's rearmost one, less those the mover has not made.
void ScoreCoverBehindOpponent() {
    scoreTerm3 = 25 - featMyBack;
    const int from = featMyBack + 1;
    const int to = featOppBack < 24 ? static_cast<int>(featOppBack) : 24;
    for (int p = from; p <= to; ++p) {
        if (W(p) < 2) scoreTerm3 -= 1;
    }
}

// Crossings (scoreTerm4): going down from the opponent's rearmost checker (past
// the mover's run that ends at 24 when he is on the bar), every mover's checker
// counts the opponent's points passed so far, and an empty point counts once
// opponent checkers lie above it.
void ScoreCrossings() {
    int total = 0;
    int counter = 1;
    int start = featOppBack;
    if (featOppBack == 25) {
        while (W(start - 1) > 1) start = start - 1;
    }
    for (int p = start - 1; p >= featMyBack && p >= 19; --p) {
        if (W(p) < 0) {
            counter = counter + 1;
        } else if (W(p) > 0) {
            total = total + counter;
        }
        if (counter > 1 && W(p) == 0) total = total + 1;
    }
    scoreTerm4 = 12 - total;
}

// A candidate that ends the contact, or nearly so, is safe for good; with two
// checkers left against fifteen the hits weigh ten times.
void ScoreContactEnd() {
    if (featMyBack > featOppBack || featMyBack == 24 || (myHomeBlots == 0 && myCheckers == 2)) {
        scoreTerm2 = 36;
        scoreTerm3 = 99;
        if (oppCheckers == 15 && myCheckers == 2 && featMyBack > 22) {
            scoreTerm5 = 10 * scoreTerm5;
            scoreTerm4 = 99;
        } else if (featMyBack < 22 || oppPrimeLength > 4 || myEnterChance < 75) {
            scoreTerm2 = featFollowUpRolls;
        }
    }
}

// Hitting counts against the candidate, unless the opponent's rearmost point of
// the start lies above the mover's run and no checker of his is left on it.
void SignHits() {
    if (!(oppBackBefore > myPrimeHigh && W(oppBackBefore) > -1)) {
        if (oppCheckers < 15 || (scoreTerm2 < 36 && planFlag == 0)) scoreTerm5 = -scoreTerm5;
    }
}

// The candidates among the best on safety and follow-up rolls.
void ScoreBestBearOffContact() {
    if (scoreTerm1 == bestTerm1 && scoreTerm2 == bestTerm2) {
        if (minShots > 10 && scoreTerm1 > 10 && scoreTerm6 > 0 && scoreTerm3 < bestTerm3) {
            scoreTerm3 = bestTerm3;
            scoreTerm4 = bestTerm4;
        }
        if (scoreTerm3 >= bestTerm3 && scoreTerm4 == bestTerm4) {
            candidateScore = 100 + scoreTerm5 + 2 * scoreTerm6;
            if (planFlag > 0) candidateScore += featHits;
            if (myEscapeChance < 20 && featMyBack > 19) candidateScore += 10 * featHits;
        }
    }
}

// The parity test reads whether myCheckers / 2 written as a decimal holds a
// decimal point: 0 counts as even.
bool HalfIsWhole(int n) { return n % 2 == 0; }

// Racing home against a weak opponent: a safe candidate that hits or bears off
// enough checkers gains a large score.
void ScoreClosingOut() {
    int flag = 0;
    if (planFlag == 1 && scoreTerm1 == 36 && scoreTerm2 > 26 && maxPrimeLength < 6) {
        if (scoreTerm2 > 35 || myCheckers < 5 || (featMyHomePoints > 4 && featOppBack == 25 && oppBackBefore < 25)) {
            flag = 1;
        }
        if (scoreTerm6 > 0 && myCheckers + scoreTerm6 < 15 && featFollowUpRolls > 32 && oppBackBefore < 25) flag = 1;
        if (flag == 1 &&
            (scoreTerm5 > 0 || (scoreTerm6 == 2 && die1 != die2) || (scoreTerm6 > 2 && die1 == die2))) {
            candidateScore = 1000 + 100 * scoreTerm2 + 10 * scoreTerm3 + scoreTerm6;
            if (scoreTerm2 > 35 && scoreTerm6 > 2) candidateScore += 1000 * scoreTerm6;
            if (scoreTerm5 > 0 && oppEnterChanceBefore > oppEnterChance &&
                ((scoreTerm6 < 3 && die1 == die2) || (scoreTerm6 < 2 && die1 != die2))) {
                candidateScore += 1000;
            }
            if (HalfIsWhole(myCheckers) && featMyBack > 21) candidateScore += 10;
        }
    }
}

// The fixed levels of a mover well behind in the bear-off: checkers borne off,
// a full run, hits, then safety, the points held and the follow-up rolls.
void RebuildBehindScore() {
    candidateScore = 0;
    scoreTerm5 = B(25) - W(25);
    {
        int pointSum = 0;
        const int from = featMyBack;
        for (int p = from; p <= 24; ++p) {
            if (W(p) > 1) pointSum += p;
        }
        scoreTerm3 = pointSum;
    }
    if (myPrimeLength == maxPrimeLength && featShots == 0) candidateScore = 500;
    if (scoreTerm6 == 1) candidateScore += 1000;
    if (scoreTerm6 == 1 && featShots == 0) candidateScore = 1100;
    if (scoreTerm6 == 2) candidateScore = 1300;
    if (scoreTerm6 > 0 && myPrimeLength == 5 && myPrimeLow == myPrimeLowBefore) candidateScore = 1350;
    if (scoreTerm6 == 2 && featShots == 0) candidateScore = 1400;
    if (scoreTerm6 == 3) candidateScore = 2000;
    if (myPrimeLength > 5) candidateScore = 3000 + 100 * scoreTerm6;
    if (scoreTerm6 == 3 && featShots == 0) candidateScore = 4000;
    if (scoreTerm6 == 4) candidateScore = 5000;
    if (scoreTerm5 > 0) candidateScore += 400 + 100 * scoreTerm5;
    if (myHomeBlots == 0 && (W(25) < -1 || maxEffectiveRaceLead > 10)) candidateScore += 500;
    candidateScore += 10 * scoreTerm1 + 2 * scoreTerm3 + featFollowUpRolls;
    if (minShots > 10 && featEffectiveRaceLeadBefore > 0) candidateScore += 100 * scoreTerm2;
}

void ScoreBehindInBearOff() {
    if (maxOffThisMove > 0 && oppCheckers < 10 && myCheckers + scoreTerm6 - oppCheckers > 3) {
        evalPath = EvalPathCode::BearOffContactBehind;
        candidateScore -= 5000;
        if (featShots == 0 || (myCheckers < 15 && featShots < 20)) RebuildBehindScore();
    }
}

}  // namespace

void OldScoreBearOff() {
    evalPath = EvalPathCode::BearOff;
    candidateScore = 0;
    OldCountBearOffRolls();
    scoreTerm3 = offThisMove;
    if (scoreTerm1 == bestTerm1) ScoreBestBearOff();
    if (oppBearOffRolls > 0 && myCheckers + scoreTerm3 == 15) {
        candidateScore = 1000 * scoreTerm3 + scoreTerm2 + myHomeBlots;
    }
    if (featMyBack > 24) candidateScore = 9990;
}

void OldScoreBearOffContact() {
    ScoreSafetyAndFollowUp();
    ScoreCoverBehindOpponent();
    ScoreCrossings();
    scoreTerm6 = offThisMove;
    scoreTerm5 = B(25) - W(25);
    ScoreContactEnd();
    SignHits();
    ScoreBestBearOffContact();
    ScoreClosingOut();
    if (minShots > 0 && offThisMove + myCheckers == 15 && maxOffThisMove > 0 && scoreTerm6 > 0 &&
        (myEscapeChance < 56 || myPrimeLength < 5)) {
        candidateScore = 200 * scoreTerm1 + 10 * scoreTerm2 + scoreTerm6;
    }
    ScoreBehindInBearOff();
    if (featMyBack > 24) candidateScore = 9990 + scoreTerm5;
}

}  // namespace tessaron
