// The library's prime-game rule set: the opponent still has checkers behind the
// mover's start run, which does not reach point 24, and some play of the turn
// makes a run of six. A candidate holding a run of six or more is scored by its
// next rolls, the opponent blots in reach, the checkers hit and its spares, and
// goes on to the closed-board rules once its run reaches 24; a candidate without
// one is scored by what it keeps and the shots it leaves. A mover with three
// checkers on the rearmost start point behind his own five-point run goes back to
// the contact terms when he moves one of them.
//
// Score words here: scoreTerm1 36 or the follow-up rolls with bonuses, scoreTerm2
// the opponent blots in reach (or his board's gaps), scoreTerm3 the checkers hit,
// scoreTerm4 the spares on the home points of the run, scoreTerm6 the trap count
// of a run of five or less.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// Where the count of opponent blots in reach starts: the rearmost checker, or
// point 1 while there are blots in the mover's home board.
int BlotScanStart() {
    int s = featMyBack;
    if (myHomeBlotsBefore > 0 || featOppBlotsInMyHomeBefore > 0) s = 1;
    return s;
}

void StartPrimeGame() {
    evalPath = EvalPathCode::PrimeGame;
    scoreTerm1 = 36;
    scoreTerm2 = 0;
    scoreTerm3 = 0;
    scoreTerm4 = 0;
    scoreTerm5 = 0;
    scoreTerm6 = 0;
    candidateScore = 0;
}

void OpponentBlotsInReach() {
    if (planFlag > 0) {
        const int s = BlotScanStart();
        for (int p = s; p <= 18; ++p) {
            if (W(p) == -1) scoreTerm2 += 1;
        }
        if (scoreTerm2 == 0 && W(25) > -2 &&
            (featMyBack < featOppBackOutfield || myBackBefore > featOppBackOutfield || myHomeBlots > 0))
            scoreTerm2 = oppBoardGaps;
        if (oppCheckers < 15 && 3 * featOppTrapped > myCheckers - oppCheckers) scoreTerm2 = 0;
        if (myEscapeChance < 30 && featShots > 10) scoreTerm2 = -100;
    }
}

// ---------------------------------------------------------------------------
// A run of six or more
// ---------------------------------------------------------------------------

bool NoOpponentBlotBelow(int top) {
    for (int p = 1; p <= top - 1; ++p) {
        if (W(p) == -1) return false;
    }
    return true;
}

// The point above the run is not the opponent's: the next rolls, and a new
// builder just above the run.
void PointAboveTheRunOpen() {
    if (myPrimeHigh < 24 && W(myPrimeHigh + 1) > -2) {
        if (scoreTerm2 > 0) candidateScore += 400;
        if (myEscapeChance < 100 && myHomeBlots == 0) {
            OldCountFollowUpRolls();
            scoreTerm1 = featFollowUpRolls;
        }
        if (oppPrimeLength > 5 && oppPrimeLow == 1 && W(25) < 0 && oppSparePipsBefore < 6 && myHomeBlots > 0)
            candidateScore = 2000;
        if (W(myPrimeHigh + 1) == 1 && B(myPrimeHigh + 1) < 1 && myEscapeChance > 60) {
            int spares = 0;
            for (int p = myPrimeLow; p <= myPrimeHigh; ++p) spares += W(p) - 2;
            if (spares > 0 || featOppTrapped == 1 || B(myPrimeHigh + 1) == -1) {
                candidateScore += 1000 + 100 * spares;
                if (scoreTerm2 > 0 && NoOpponentBlotBelow(featMyBack)) candidateScore += 100 * spares - 1000;
            }
        }
    }
}

void HitsAndTheRunsAdvance() {
    scoreTerm3 = featHits;
    if (featHits > 0 && featOppBlotsInMyHome > 0 && featOppAnchors > 0) candidateScore -= 1000;
    if (myPrimeHigh < 24) candidateScore += 2000 * (myPrimeHigh - myPrimeHighBefore);
}

// The plan is to attack: checkers trapped and blots hit.
void Attack() {
    if (planFlag > 0) {
        if (featOppTrapped > featOppTrappedBefore) {
            candidateScore += 1000 + 500 * scoreTerm3;
            if (featHits == maxHits) candidateScore += 1000;
            if (featOppBlotsInOppHomeBefore - featOppBlotsInOppHome > 0)
                candidateScore += 1000 * (featOppBlotsInOppHomeBefore - featOppBlotsInOppHome);
        }
        if (myPrimeLength == maxPrimeLength && featOppTrapped > 1 && B(myPrimeHigh + 1) == -1 &&
            W(myPrimeHigh + 1) > -1)
            candidateScore += 2000;
        if (featMyBack < featOppBackOutfield) candidateScore += 100;
        if (maxHitsOutsideHome == 0 && featOppBlotsInMyHome < featOppBlotsInMyHomeBefore &&
            featOppBlotsOutsideMyHome > 0 && myEscapeChance > 99)
            candidateScore += 1000;
    }
}

void SparesOnTheHomePointsOfTheRun() {
    scoreTerm4 = 0;
    for (int p = 19; p <= myPrimeHigh; ++p) {
        scoreTerm4 += W(p) - 2;
        if (W(p) > 2) scoreTerm4 += 24 - p;
    }
}

// The mover had checkers behind his start run.
void CheckersBehindTheStartRun() {
    if (myBackBefore < myPrimeLowBefore) {
        if (scoreTerm1 == 36 || (W(24) > -2 && myPrimeHigh == 23 && planFlag == 0)) {
            const bool spareCounts = W(25) < 0 || W(myPrimeHigh + 1) == 1 || featOppTrapped == 1;
            for (int p = myPrimeLow; p <= myPrimeHigh; ++p) {
                if (W(p) > 2 && spareCounts) scoreTerm1 += 20;
            }
            if (featOppAnchors > 0 && featHomePointsGained > 0) candidateScore += 100;
            if (planFlag == 0 && W(myPrimeHigh + 1) < -1) candidateScore += 10 * (featMyBack - myBackBefore);
        }
        if (myEscapeChance < 40) {
            int gain = 0;
            for (int p = myBackBefore + 1; p <= 6; ++p) {
                if (W(p) - B(p) > 0) gain += p;
            }
            if (featMyBack > 6) gain += (7 - myBackBefore) * featMyTrappedBefore;
            gain = wrap16(gain);
            candidateScore += 1000 * gain + 2000 * (featMyTrappedBefore - featMyTrapped);
            if (myPrimeLength > 4 && featMyBack == maxMyBack && featMyTrapped == 1) candidateScore += 100;
        }
    }
}

void SpareCheckersOfTheRun() {
    if (planFlag == 0 && myBackBefore < oppBackOutsideBefore && featShots == minShots) scoreTerm1 += 100;
    if (featMyBack == myPrimeLow && featHits == 0) {
        for (int p = myPrimeLow; p <= myPrimeHigh + 1; ++p) {
            if (W(p) > 2) {
                candidateScore += 1;
                if (p > myPrimeLow) candidateScore += 1;
            }
        }
    }
    if (minMyBack > myPrimeLowBefore - 1 && maxMyBack < 19) {
        for (int p = myBackBefore; p <= myPrimeHigh; ++p) {
            if (W(p) > 2) candidateScore += 100;
        }
    }
}

// The square rule: the mover's checkers below his run and the spares on it,
// weighed by the square of their distance from his rearmost start point.
void SquareRule() {
    for (int p = myBackBefore; p <= myPrimeHigh; ++p) {
        int v = 0;
        if ((p < myPrimeLow && W(p) > 0) || (p == myPrimeLow && W(p) > 2)) v = (p - myBackBefore) * (p - myBackBefore);
        if (p > myPrimeLow && W(p) > 2) v = (myPrimeLow + 1 - myBackBefore) * (myPrimeLow + 1 - myBackBefore);
        if (myPrimeLength > 5 || myPrimeLength == maxPrimeLength) candidateScore += v;
    }
}

void ApproachWeight() {
    if (scoreTerm2 == 0) {
        bool squareRuleRan = false;
        if (featMyBack > oppPrimeLength || myEscapeChance > 60 || myEscapeChance == myEnterChance) {
            if (W(myPrimeHigh + 1) > -2 || myHomeBlots > 0) {
                SquareRule();
                squareRuleRan = true;
            }
            if (W(myPrimeHigh + 1) < -1) scoreTerm1 += 200 * featHomePointsGained;
        }
        if (!squareRuleRan) {
            word w = 0;
            for (int p = myPrimeHigh; p >= featMyBack; --p) {
                if (p >= myPrimeLow && W(p) > 2) w = wrap16(w + 2 * myPrimeLow);
                if (p < myPrimeLow && W(p) > 0) {
                    w = wrap16(w + p);
                    if (myPrimeLow - 1 < p + 6) w = wrap16(w + p);
                }
            }
            candidateScore += w;
        }
    }
    if (scoreTerm2 != 0 && featMyBack < featOppBackOutfield && oppPrimeLength < 5) {
        SquareRule();
        candidateScore -= 5 * featMyBack * W(featMyBack);
        if (featMyBack < oppPrimeLow && myEscapeChance < 65 && maxMyBack > oppPrimeHigh) {
            int timing = 0;
            for (int p = myPrimeLow; p <= myPrimeHigh; ++p) {
                if (W(p) > 2) timing += (24 - p) * (W(p) - 2);
            }
            if (wrap16(timing) < 6) candidateScore -= 500;
        }
    }
}

void AddTheScoreWords() {
    candidateScore += scoreTerm1 + scoreTerm2 + scoreTerm3 + scoreTerm4;
    if (oppPrimeLength == 5) {
        if (featMyBack < oppPrimeLow)
            candidateScore += 2000 * (featMyTrappedBefore - featMyTrapped) + 1000 * W(oppPrimeLow - 1);
        if (featShots > 10) candidateScore -= 100 * (featShots - 10);
    }
}

// Whether the closed-board rules take the candidate whose run reaches 24.
int ClosedBoardFlag() {
    int flag = 0;
    if (maxMyBack > 18 || maxMyBack < oppPrimeLow || planFlag == 0 || scoreTerm2 == 0 || B(24) > 1) flag = 1;
    if (featMyTrapped == 3 && oppPrimeLength > 3 && W(25) < -1) {
        flag = 0;
        candidateScore -= 9999;
    }
    // A blot of his just below his run with more of his points below it.
    if (W(oppPrimeLow - 1) == -1 && W(oppPrimeLow - 2) < -1) {
        int len = oppPrimeLength + 1;
        for (int p = oppPrimeLow - 2; p > 0 && W(p) < -1; --p) ++len;
        if (len > 3) {
            for (int p = oppPrimeLow; p <= oppPrimeLow + 6; ++p) {
                if (W(p) == -1 || W(p) < -2) flag = 1;
            }
        }
    }
    if (featOppTrapped > 1 && oppPrimeLength > 5) flag = 1;
    return flag;
}

// With the plan to attack and no closed board: the blots in reach once more.
void AttackWithoutTheClosedBoard() {
    scoreTerm2 = 0;
    int points = 0;
    const int s = BlotScanStart();
    for (int p = s; p <= 18; ++p) {
        if (W(p) == -1) {
            if (p < featMyBack) {
                scoreTerm2 = 0;
                points = 1;
                break;
            }
            scoreTerm2 += 1;
        }
        if (W(p) < -1 && W(25) == -1) points += 1;
    }
    if ((scoreTerm2 > 0 && (featMyBack < featOppBackOutfield || s == featMyBack || featMyBack == myBackBefore)) ||
        scoreTerm2 + points == 0) {
        OldScoreClosedBoard();
        if (raceLead > -8) candidateScore += 10000;
    }
}

void RunReachesTheTopPoint() {
    if (myPrimeHigh == 24) {
        const int flag = ClosedBoardFlag();
        if (flag == 1 || featEffectiveRaceLeadBefore > 36) {
            OldScoreClosedBoard();
            if (featMyBack > oppPrimeHigh || oppPrimeLength < 5 ||
                (maxMyBack < oppPrimeLow && featMyBack == oppPrimeLow - 1) ||
                (maxMyBack < oppPrimeLow && featMyTrapped < featMyTrappedBefore) ||
                (maxMyBack < oppPrimeHigh - 6 && maxTrappedReleased == 0 &&
                 featOppBlotsInMyHomeBefore > featOppBlotsInMyHome))
                candidateScore += 10000;
        } else if (planFlag > 0) {
            AttackWithoutTheClosedBoard();
        }
        evalPath = EvalPathCode::ClosedBoard;
    }
    if (featMyBack > myPrimeLow - 2 && myPrimeHigh > 22) {
        OldCountFollowUpRolls();
        if (featFollowUpRolls == maxFollowUpRollsSafest) candidateScore += 100;
    }
}

void RunOfSixOrMore() {
    if (myPrimeLengthBefore < 6) candidateScore += 1000;
    PointAboveTheRunOpen();
    HitsAndTheRunsAdvance();
    Attack();
    SparesOnTheHomePointsOfTheRun();
    CheckersBehindTheStartRun();
    SpareCheckersOfTheRun();
    ApproachWeight();
    AddTheScoreWords();
    RunReachesTheTopPoint();
}

// ---------------------------------------------------------------------------
// A run of five or less
// ---------------------------------------------------------------------------

void EveryCheckerHome() {
    OldCountFollowUpRolls();
    scoreTerm1 = featFollowUpRolls;
    if (myPrimeLength > 4 && featShots == 0 && scoreTerm1 == maxFollowUpRollsSafest &&
        (featOppAnchors > 0 || planFlag == 0 || scoreTerm2 == 0 || (oppPrimeHigh > 5 && oppPrimeLength > 3))) {
        OldScoreBearOffContact();
        evalPath = EvalPathCode::PrimeGame;
        if ((oppPrimeHigh > 5 && oppPrimeLength > 3) || W(myPrimeHigh + 1) < -1) candidateScore += 5000;
    }
}

// A hit in the home board that lengthens the run by two or more, with his
// checkers trapped behind it.
void HomeHitLengthensTheRun() {
    if (featOppTrapped > 1 && myHomeBlots == 0) {
        for (int p = myPrimeLow; p <= myPrimeHigh; ++p) {
            if (W(p) > 2) scoreTerm6 += 2;
        }
        for (int p = 13; p <= myPrimeLow - 1; ++p) {
            if (W(p) > 0 && W(25) < 0) scoreTerm6 += 1;
        }
        OldScoreStructure();
        candidateScore = 8000 + 10 * scoreTerm6 + scoreTerm5;
    }
}

// Five-point runs on both sides with the mover's checkers behind the opponent's.
void FivePointRunsFacingEachOther() {
    Score v = 1000;
    if (featMyBack > oppPrimeHigh && featShots < 11 && (myBackOutsideBefore > 17 || featOppBlotsInMyHome == 0))
        v = 20000;
    if (maxMyBack < oppPrimeLow) {
        const int d = W(oppPrimeLow - 1) - B(oppPrimeLow - 1);
        if (d > 0) v += 2000 * d;
        if (featShots < 11 || myHomeBlots > 0) v += 2000 * (featMyTrappedBefore - featMyTrapped);
        if (featOppTrapped == 1 && featOppBack == 25 && oppBackBefore < 25) v += 500;
    }
    candidateScore += 10 * (36 - featShots) + v;
}

void FivePointRun() {
    if (oppPrimeLength == 5 && myBackBefore < oppPrimeLow) {
        FivePointRunsFacingEachOther();
    } else if (W(25) < -1) {
        if ((B(myPrimeHigh) == -1 && myPrimeHigh == 23 && (oppPrimeHigh < featMyBack + 5 || myEscapeChance > 30)) ||
            (B(myPrimeHigh) != -1 && featMyBack < oppPrimeLow && myEscapeChance < 30 &&
             featMyCheckersOutsideHome < 4 && featMyBack > myBackBefore && featMyBack == maxMyBack))
            candidateScore += 9999 + 10 * W(myPrimeLow - 1);
    }
}

void CheckersStillOutside() {
    if (myPrimeLength >= myPrimeLengthBefore) {
        if (featOppBackOutfield < featMyBack && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome &&
            myPrimeHigh > myPrimeHighBefore + 1) {
            HomeHitLengthensTheRun();
        } else if (myPrimeLength == 5) {
            FivePointRun();
        }
    }
    if (myPrimeLength < myPrimeLengthBefore) {
        if (myPrimeLow > 18 && myPrimeLowBefore == 18 && myBackBefore == myPrimeLowBefore && featShots == 0)
            candidateScore += 500;
    }
    if (maxPrimeLength > 5 && oppPrimeLength < 6 && W(25) > -2 &&
        (myEscapeChance > 30 || featMyBackPastPrime < 13 || featMyBack < oppPrimeLow))
        candidateScore -= 1000;
}

void RunOfFiveOrLess() {
    if (featMyBack > 18) {
        EveryCheckerHome();
    } else {
        CheckersStillOutside();
    }
    candidateScore -= featShots;
    if (featMyBack > featOppBackOutfield && featShots > 10 && minShots < 11) candidateScore -= 5000;
}

// ---------------------------------------------------------------------------
// Three checkers on the rearmost start point behind the mover's five-point run
// ---------------------------------------------------------------------------

void ThreeCheckersLeftBehind() {
    if (myBackBefore < oppPrimeLow && myEscapeChance < 50 && myPrimeLengthBefore == 5 && myPrimeHighBefore < 24 &&
        B(myBackBefore) == 3) {
        candidateScore = -9999;
        OldScoreStructure();
        scoreTerm3 = 36 - featShots;
        OldScoreHitting();
        OldScoreBackEscape();
        if (W(myBackBefore) < 3) OldCombineContactScore();
    }
}

}  // namespace

void OldScorePrimeGame() {
    StartPrimeGame();
    OpponentBlotsInReach();
    if (myPrimeLength > 5) {
        RunOfSixOrMore();
    } else {
        RunOfFiveOrLess();
    }
    ThreeCheckersLeftBehind();
}

}  // namespace tessaron
