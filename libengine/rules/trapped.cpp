// The library's rule set for a mover trapped behind an opponent run of six or more
// made points. The opponent's timing (his checkers that can still move without
// opening his run, each weighted by its distance above the run's lowest point)
// decides between the race of the two runs and the anchor and no-anchor plans.
// The structure term scoreTerm5 is adjusted in place; candidateScore is set.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// His checkers between his run and the mover's run that he can move without
// opening his run: those beyond two on the points of his run, all of them on the
// points above it, each times its distance above the run's lowest point.
word OpponentTiming() {
    word timing = 0;
    for (int p = oppPrimeLow + 1; p <= myPrimeLow - 1; ++p) {
        int movable = 0;
        if (W(p) < 0) movable = p <= oppPrimeHigh ? (-W(p) > 2 ? -W(p) - 2 : 0) : -W(p);
        timing = wrap16(timing + static_cast<long long>(movable) * (p - oppPrimeLow));
    }
    return timing;
}

void StartTrapped() {
    evalPath = EvalPathCode::Trapped;
    OldCountFollowUpRolls();
    if (maxPrimeLength > 5) scoreTerm5 -= 5000;
}

// A closed board of the mover's, now or at the start of the turn.
void MoversClosedBoard(word timing) {
    if ((myPrimeHigh == 24 && myPrimeLength > 5) || (myPrimeHighBefore == 24 && myPrimeLengthBefore > 5)) {
        if (featOppBack == 25) {
            if (timing < 16 && myPrimeLowBefore < 20 && myPrimeLengthBefore > 3) scoreTerm5 -= 10000;
        } else if (myBackOutsideBefore < oppBackOutsideBefore) {
            evalPath = EvalPathCode::None;
            if (featShots == minShots) candidateScore = 20000 + featMyBack;
        }
    }
}

// His timing is short and some play makes a run of five: the race of the runs.
void RaceOfTheRuns(word timing) {
    candidateScore = scoreTerm5 - 2000 * featHits;
    if (featOppBack < 25 && myPrimeLowBefore < oppBackBefore - 5 && myPrimeLow < oppBackBefore - 5)
        candidateScore += 5000;
    if (maxHitsOutsideHome > 0 && oppBackBefore < myPrimeLow) {
        if (featHits > 0 && timing < 12) candidateScore += 2000 + 1000 * myPrimeLength;
    } else {
        candidateScore += 1000 * myPrimeLength;
        if (myPrimeLength > 6) candidateScore -= 1000;
        candidateScore -= 5 * (featMyBlotsInOppOuter + featMyBlotsInMyOuter);
    }
}

// The mover holds points behind the opponent's run.
void AnchorsBehindTheRun(word timing) {
    if (featShots == minShots) {
        candidateScore = scoreTerm5;
        if (myPrimeLength > 5 && oppBackBefore == oppPrimeHigh) candidateScore += 10000;
    }
    if (featShots < 11 && featOppBack > myPrimeHigh && (maxPrimeLength < 5 || myPrimeLength > 4) &&
        myPrimeHigh < 24) {
        if (scoreTerm5 > -6500) {
            candidateScore = 5 * scoreTerm5 + featFollowUpRolls;
        } else {
            candidateScore = 5 * scoreTerm6 + featFollowUpRolls;
        }
    }
    if (featShots >= 11 && featOppBack > myPrimeHigh && myPrimeHigh < 24 &&
        (myPrimeLength > 4 || (myPrimeLow < myPrimeLowBefore && myPrimeLength > myPrimeLengthBefore))) {
        candidateScore = 2 * scoreTerm5 + 5000;
        if (myPrimeLow < myPrimeLowBefore) candidateScore += 5000;
    }
    if (bestTerm5 < 0 && featHits > 0 && featShots < 11 && featHomePointsGained > -1) candidateScore += 1000;
    candidateScore += 1000 * featMyAnchors;
    if (featMyAnchorsBefore == 0) candidateScore = scoreTerm5 + 5000 + scoreTerm6;
    if (featMyAnchorsBefore == 1 && featMyAnchors > 1) candidateScore = scoreTerm5 + 10000 + scoreTerm6;
    if (oppPrimeLength == 6 && oppEscapeChance > oppEscapeChanceBefore && oppBackBefore == 25 &&
        featOppBackOutfield == oppPrimeHigh && W(oppPrimeHigh) == -2 && myPrimeLow < 20 &&
        (myPrimeLowBefore > 3 || featMyHomePoints > 3))
        candidateScore = 10 * featShots - 30000 + featFollowUpRolls;
    candidateScore += 10 * featMyBack;
    if (featOppBack == 25 && myPrimeLength > 3 && timing < 5) candidateScore = scoreTerm5 + 1000;
}

// No point behind the opponent's run: the shots left, against the fewest shots
// of the turn.
void NoAnchorBehindTheRun() {
    if (minShots < 11) {
        if (featShots > 10) {
            if (scoreTerm5 < 100 || featOppBack < 19 || featShots > 19) scoreTerm5 -= 500;
        }
        if (featShots > 0 && featShots <= 10) {
            if (myPrimeLow < 20 && featHits > 0 && featHomePointsGained > 0 && myPrimeLow > oppBackBefore - 6)
                scoreTerm5 += 1000;
        }
        if (featShots == 0) {
            if (myPrimeLow < 20 && featHits > 0 && featHomePointsGained > 0) scoreTerm5 += 1000;
        }
    }
    if (minShots >= 11) {
        if (featShots > 19) scoreTerm5 -= 2000;
    }
    candidateScore = featFollowUpRolls + scoreTerm5;
    if (featMyAnchorsBefore > 0) candidateScore -= 1000;
}

}  // namespace

void OldScoreTrapped() {
    StartTrapped();
    const word timing = OpponentTiming();
    MoversClosedBoard(timing);
    if (maxPrimeLength > 4 && timing < 8) {
        // The race of the runs keeps the evalPath left above (-1 included).
        RaceOfTheRuns(timing);
        return;
    }
    if (featMyAnchors > 0) {
        AnchorsBehindTheRun(timing);
    } else if (evalPath == EvalPathCode::Trapped) {
        NoAnchorBehindTheRun();
    }
    evalPath = EvalPathCode::Trapped;
}

}  // namespace tessaron
