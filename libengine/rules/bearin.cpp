// The library's bear-in rule set. Run after the middle-game combiner (or by the
// late-contact rule set): when some candidate of the turn brings every mover's
// checker home it scores the candidate by safety, follow-up rolls and checkers
// borne off; otherwise it clears the score of a candidate that is to be judged as
// a race, and hands those that leave no contact to the race rule set. A candidate
// that bears off the last checker ends at 9990.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// The safest candidates (or those behind which a full run of the mover traps the
// opponent) while some candidate leaves at most 10 shots.
void ScoreSafestBearIn() {
    if (myHomeBlots == 0 && featMyBack > 21 && myEscapeChance > 50) featFollowUpRolls += 10 * offThisMove;
    candidateScore = 200 * featFollowUpRolls + offThisMove;
    if (featMyBack < featOppBack) candidateScore += featMyBack;
    if (featMyBack < 16) candidateScore -= 1000;
    if (featHomePointsGained < 0 && (featMyBack < 19 || W(25) < 0)) candidateScore -= 2000;
    if (featOppBack > featMyBack && myPrimeLength > myPrimeLengthBefore && featHomePointsGained > 0) {
        candidateScore += 400 * (myPrimeLength - myPrimeLengthBefore);
    }
    if (featOppBack > featMyBack && myPrimeLength == 5 && myPrimeHigh == 23) {
        candidateScore += 500 + featHits;
        if (W(25) < -1) candidateScore += 1000 * featHits;
    }
    if (featOppBack > featMyBack && myPrimeLength > 5) candidateScore += 2000;
    if (featOppBack <= featMyBack) candidateScore += 100 * offThisMove;
    candidateScore += featMyBack - myBackBefore;
    if (planFlag > 0 && featHomePointsGained == maxHomePointsGained && featOppBlotsInMyHomeBefore > 0 &&
        featOppBlotsInMyHome == 0 && featFollowUpRolls > 30) {
        candidateScore += 1000;
    }
    if (featShots == 0) candidateScore += 100 * scoreTerm5;
    if (featHomePointsGained > 0) candidateScore += featHomePointsGained;
}

// Some candidate of the turn brings every checker home.
void ScoreAllHomeTurn() {
    evalPath = EvalPathCode::BearIn;
    OldCountFollowUpRolls();
    OldCountBearOffRolls();
    OldCountBearInRolls();
    scoreTerm1 = featShots;
    scoreTerm5 = B(25) - W(25);
    if (planFlag == 0) scoreTerm5 = -scoreTerm5;

    candidateScore = 10 * featFollowUpRolls + 100 * (36 - featShots) + scoreTerm5;
    if (featShots == minShots) candidateScore += 1000 * offThisMove;

    if (minShots < 11) {
        if (featShots == minShots || (myPrimeLength > 5 && featOppBack > myPrimeHigh)) {
            ScoreSafestBearIn();
        } else if (featShots > 10) {
            candidateScore -= 5000;
        }
    }

    if (minShots >= 11) {
        if (featMyBack > 18 && myHomeBlots == 1) candidateScore += 1000;
        candidateScore += 1000 * offThisMove;
        if (featShots == minShots) candidateScore += 500 + 10 * (oppEscapeChanceBefore - oppEscapeChance);
    }
}

// No candidate brings every checker home: a turn to be played as a race clears
// the score (and a candidate that leaves no contact goes to the race rule set);
// a hitting candidate with few shots gains its follow-up rolls; with a doublet
// where some candidate hits, the less safe candidates are vetoed.
void ScoreNotAllHomeTurn() {
    if (die1 != die2 || maxHits == 0) {
        if (planFlag == 0 || (raceLead > -8 && maxMyBack > oppBackBefore && maxHits == 0)) {
            candidateScore = 0;
            ClearScoreWords();
            if (featMyBack > featOppBack) OldScoreRace();
        } else if (maxHits > 0 && featHits > 0 && featShots < 3) {
            OldCountFollowUpRolls();
            candidateScore += 100 * featFollowUpRolls;
        }
    } else {
        if (featShots > minShots && minShots < 11) candidateScore = -9999;
    }
}

}  // namespace

void OldScoreBearIn() {
    if (maxMyBack > 18) {
        ScoreAllHomeTurn();
    } else {
        ScoreNotAllHomeTurn();
    }
    if (featMyBack > 24) {
        candidateScore = 9990;
        if (planFlag > 0) candidateScore += B(25) - W(25);
    }
}

}  // namespace tessaron
