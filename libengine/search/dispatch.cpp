// The library's phase dispatch: scores the candidate applied and analysed last.
// It resets the score words and hands the candidate to the opening book, to the
// race or bear-off rule sets when the start of the turn has no contact, to the
// bear-off against contact when every mover's checker is home, and otherwise to
// the contact terms followed by one contact rule set. The dispatch sets no
// evalPath itself: the book and each rule set set their own code.
#include "libengine/engine.h"

namespace tessaron {

namespace {

void ResetScoreWords() {
    scoreTerm1 = -999;
    scoreTerm2 = -999;
    scoreTerm3 = -999;
    scoreTerm4 = -999;
    scoreTerm5 = -999;
    scoreTerm6 = -999;
    candidateScore = -9999;
}

// The structure term (with its blot-exposure verdict), the safety word, the
// hitting term, and the back-escape term while a mover's checker is behind his
// main run.
void ScoreContactTerms() {
    OldScoreStructure();
    scoreTerm3 = 36 - featShots;
    OldScoreHitting();
    scoreTerm6 = 0;
    if (myBackBefore < myPrimeLow) OldScoreBackEscape();
}

// Late contact: checkers of either side were borne off before this turn, or the
// opponent's rearmost checker has come round and the mover lags in the race; a
// candidate that breaks the contact with all 30 checkers on the board is played
// late only when the mover is 7 pips or more behind.
bool IsLateContact() {
    bool late = myCheckers + oppCheckers + offThisMove < 30;
    if (oppBackBefore < 13) late = late || raceLead < -10 || featEffectiveRaceLeadBefore < -10;
    if (late && featMyBack > featOppBack && myCheckers + oppCheckers == 30) late = raceLead <= -7;
    return late;
}

// Against a full six-point run of the opponent: the safest candidates of a turn
// with few shots gain 10000 when they keep the opponent's rearmost checker in
// play behind the mover's run, or when he is on the bar and no home point is lost.
void AddPrimeEscapeBonus() {
    if (oppPrimeLength == 6 && featShots == minShots && minShots <= 10) {
        int bonus = 0;
        if (featOppBack < 25 && (myPrimeLength == myPrimeLengthBefore || featMyBack == myPrimeLow)) bonus = 10000;
        if (featOppBack < myPrimeLow || (featOppBack == 25 && featHomePointsGained >= 0)) bonus = 10000;
        candidateScore = candidateScore + bonus;
    }
}

void ScoreContact() {
    ScoreContactTerms();
    if (oppPrimeLength > 5 && myBackBefore < oppPrimeLow) {
        OldScoreTrapped();
        return;
    }
    if ((maxPrimeLength > 5 && oppBackBefore > myPrimeHighBefore) ||
        (myPrimeLengthBefore > 5 && myPrimeHighBefore == 24 && maxHits > 0)) {
        if (myPrimeHighBefore == 24) {
            OldScoreClosedBoard();
        } else {
            OldScorePrimeGame();
        }
        return;
    }
    if (IsLateContact()) {
        OldScoreLateContact();
        return;
    }
    OldCombineContactScore();
    if (maxMyBack > 18 || oppBackBefore < 7 || (raceLead > -24 && maxMyBack > oppBackBefore)) OldScoreBearIn();
    AddPrimeEscapeBonus();
}

}  // namespace

void OldEvaluateCandidate() {
    ResetScoreWords();
    if (evalPath == EvalPathCode::Opening) {
        OldOpeningBook();
        return;
    }
    if (myBackBefore > oppBackBefore) {
        if (myBackBefore > 18) {
            OldScoreBearOff();
        } else {
            OldScoreRace();
        }
        return;
    }
    if (myBackBefore > 18) {
        OldScoreBearOffContact();
        return;
    }
    ScoreContact();
}

}  // namespace tessaron
