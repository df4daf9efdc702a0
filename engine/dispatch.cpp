// The phase dispatch: scores the candidate that ApplyCandidate and
// AnalyseCandidate have just prepared. From the start position, the values taken
// over the whole turn and the candidate's own features it decides which kind of
// position this is and hands the candidate to the matching rule set: the opening
// book, the race, the bear-off and the bear-off against contact, or, in contact,
// the three contact terms followed by one contact rule set.
#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "engine/terms/terms.h"

namespace corvell {

namespace {

void clearScoreWords() {
    scoreTerm1 = -999;
    scoreTerm2 = -999;
    scoreTerm3 = -999;
    scoreTerm4 = -999;
    scoreTerm5 = -999;
    scoreTerm6 = -999;
    candidateScore = -9999;
    exposureVerdict = 0;
}

// No contact left: the mover's rearmost checker has passed the opponent's.
bool scoreWithoutContact() {
    if (!(myBackBefore > oppBackBefore)) return false;
    if (myBackBefore > 18) {
        ScoreBearOff();
    } else {
        ScoreRace();
    }
    return true;
}

// All the mover's checkers are home, or every candidate brings them home, while
// the opponent still has checkers behind them.
bool scoreBearOffAgainstContact() {
    if (!(myBackBefore > 18 || (minMyBack > 18 && oppBackBefore > minMyBack))) return false;
    ScoreBearOffContact();
    return true;
}

void scoreContactTerms() {
    ScoreStructure();
    scoreTerm3 = 36 - featShots;
    ScoreHitting();
    ScoreBackEscape();
}

// The mover's rearmost checker stands behind an opponent run of six or more.
bool scoreTrappedChecker() {
    if (!(oppPrimeLength > 5 && myBackBefore < oppPrimeLow)) return false;
    ScoreTrapped();
    return true;
}

// Some candidate makes a run of six or more, and the mover already holds one and
// can hit outside his home board, or already traps an opponent checker.
bool scorePrimePlay() {
    if (!(maxPrimeLength > 5 && ((maxHitsOutsideHome > 0 && myPrimeLengthBefore > 5) || featOppTrappedBefore > 0))) {
        return false;
    }
    if (myPrimeHighBefore == 24) {
        ScoreClosedBoard();
    } else {
        ScorePrimeGame();
    }
    return true;
}

// Late contact: the mover has escaped or is about to, or checkers have already
// been borne off; not while the opponent still has checkers back and the mover
// can lead the race with some candidate.
bool scoreLateContactPlay() {
    word f = 0;
    if (oppBackBefore > myPrimeHighBefore && oppBackOutsideBefore < 7 && myEscapeChance > 50 && myBackBefore < 13) {
        f = 1;
    }
    if (maxHits == 0 && myBackBefore < 13) {
        if (oppOutsideBefore < 3 && maxMyBack > oppBackBefore && featMyCheckersOutsideHomeBefore > 2) f = 1;
        if (oppBackBefore < 13) f = 1;
    }
    if (myCheckers + oppCheckers + offThisMove < 30) f = 1;
    if (oppBackBefore > 6 && maxEffectiveRaceLead > 0 && oppCheckers + myCheckers > 10) f = 0;
    if (f != 1) return false;
    ScoreLateContact();
    return true;
}

// The middle game; where contact is about to end, a doublet that can hit pays for
// every shot above the fewest, and a turn that cannot hit but can break contact
// may be played as a race for the rest of the turn.
void scoreMiddleGame() {
    CombineContactScore();
    if (oppBackBefore < 7 || maxMyBack > oppBackBefore) {
        if (die1 == die2 && maxHits != 0) {
            candidateScore -= 10 * (featShots - minShots);
        } else {
            if (maxHits == 0 && maxMyBack > oppBackBefore) {
                if (myBackBefore > oppPrimeHigh && featMyCheckersOutsideHomeBefore < 3 &&
                    oppBackBefore < myBackBefore + 7) {
                    planFlag = 0;
                }
                if (raceLead > -8) planFlag = 0;
                if (planFlag == 0) {
                    candidateScore = -9999;
                    scoreTerm1 = 0;
                    scoreTerm2 = 0;
                    scoreTerm3 = 0;
                    scoreTerm4 = 0;
                    scoreTerm5 = 0;
                    scoreTerm6 = 0;
                    ScoreRace();
                }
            }
        }
    }
}

// Bearing in: every candidate brings the last checkers home, or a single checker
// outside the home board is close to it.
void scoreBearingIn() {
    if (maxMyBack > 18 || (featMyCheckersOutsideHomeBefore == 1 && myBackBefore > 15)) ScoreBearIn();
}

}  // namespace

void EvaluateCandidate() {
    clearScoreWords();
    if (evalPath == EvalPathCode::Opening) {
        OpeningBook();
        return;
    }
    if (scoreWithoutContact()) return;
    if (scoreBearOffAgainstContact()) return;
    scoreContactTerms();
    if (scoreTrappedChecker()) return;
    if (scorePrimePlay()) return;
    if (scoreLateContactPlay()) return;
    scoreMiddleGame();
    scoreBearingIn();
}

}  // namespace corvell
