// The library's closed-board rule set: the mover holds, or can make, a run of six
// ending on his 24 point. It ranks the candidates first by the run they keep (or
// by how well the 21 rolls of the next turn play without breaking it), then by the
// opponent blots in reach and the checkers hit, and gives a candidate score only
// to the candidates whose first word equals the turn's best.
//
// Score words here: scoreTerm1 the run or the roll grades (0..900) with their
// bonuses, scoreTerm2 the opponent blots from the rearmost checker to point 18,
// scoreTerm3 the checkers hit, scoreTerm4 the spares on points 19..23.
#include "libengine/engine.h"

namespace tessaron {

namespace {

void StartClosedBoard() {
    evalPath = EvalPathCode::ClosedBoard;
    scoreTerm1 = myPrimeLength;
    scoreTerm2 = 0;
    scoreTerm3 = featHits;
    scoreTerm4 = 0;
    scoreTerm5 = 0;
    scoreTerm6 = 0;
}

// The first word: the grades of the next rolls while the run stands and the
// opponent's run is close, and the bonuses of a six-point run.
void FirstWord() {
    if ((oppCheckers > 6 || (minMyBack < featOppBackOutfield && maxHits == 0 && planFlag > 0)) &&
        oppPrimeHigh < featMyBack + 6 && myPrimeLength > 5) {
        scoreTerm1 = 0;
        OldRateClosedBoardRolls();
    }
    if (myPrimeLength > 5) {
        if (maxMyBack < oppPrimeLow && myPrimeLengthBefore > 5)
            scoreTerm1 += 50 * (featMyTrappedBefore - featMyTrapped + featMyBlotsInOppHome);
        if (planFlag == 2) scoreTerm1 += 100 * featHits;
        if (planFlag > 0 && featMyBack > oppPrimeHigh && maxMyBack < 13) scoreTerm1 += 50 * featHits;
    }
}

// Opponent blots from the rearmost checker to point 18, those close to it
// weighing more.
void OpponentBlotsInReach() {
    if (planFlag > 0) {
        for (int p = featMyBack; p <= 18; ++p) {
            if (W(p) == -1) {
                scoreTerm2 += 30;
                if (p - featMyBack < 7) scoreTerm2 += p - featMyBack;
            }
        }
        if (scoreTerm1 == 900) candidateScore += 10 * scoreTerm2 + 500 * scoreTerm3;
        if (bestTerm1 < 900 && scoreTerm2 > 0) candidateScore += 19 - featMyBack;
        candidateScore += scoreTerm3;
    }
}

// Spare checkers on 19..23: per spare 15, 10, 6, 3, 1 from 19 to 23.
void HomeSpares() {
    for (int p = 19; p <= 23; ++p) {
        if (W(p) > 2) {
            int weight = 0;
            for (int k = 24 - p; k >= 1; --k) weight += k;
            scoreTerm4 += (W(p) - 2) * weight;
        }
    }
    candidateScore += scoreTerm4;
}

// The last checker outside, with every roll playing safely.
void LastCheckerOutside() {
    if (scoreTerm1 == 900 && featMyCheckersOutsideHome == 1 && minMyBack > oppBackOutsideBefore &&
        maxMyBack < 19 && W(19) + W(20) != 5)
        candidateScore += 50;
}

// Nothing to attack: the opponent's points passed and the rearmost checker's
// progress; with blots to attack, the rearmost checker leaving his home board.
void RearmostProgress() {
    if (scoreTerm2 == bestTerm2) {
        if (scoreTerm2 == 0) {
            for (int p = myBackBefore; p <= featMyBack; ++p) {
                if (W(p) < -1) candidateScore += 100;
            }
            candidateScore += featMyBack - W(featMyBack);
            if (featMyBackPastPrime > featMyBack) candidateScore += 18 - featMyBackPastPrime;
        }
        if (scoreTerm2 > 0 && myBackBefore < oppPrimeLow && featMyBack > myBackBefore)
            candidateScore += 50 - featMyBack;
    }
}

// For the candidates whose first word is the turn's best.
void ScoreOfTheBest() {
    if (scoreTerm1 == bestTerm1) {
        candidateScore = 4000;
        if (myPrimeLengthBefore < 6) candidateScore = 8000;
        OpponentBlotsInReach();
        HomeSpares();
        LastCheckerOutside();
        RearmostProgress();
    }
}

// For every candidate: his run of five with the mover's checkers still behind it
// and a checker of the mover's just below it.
void BelowTheOpponentsFivePointRun() {
    if (oppPrimeLength == 5 && maxMyBack < oppPrimeLow - 1 && maxTrappedReleased == 0)
        candidateScore += 1000 * W(oppPrimeLow - 1);
}

// ---------------------------------------------------------------------------
// The 21 rolls of the next turn on a scratch board
// ---------------------------------------------------------------------------

// The scratch board: rollTable cells 0..36.
int T(int p) { return rollTable[p]; }

void MoveOn(int from, int pips) {
    rollTable[from] = wrap16(rollTable[from] - 1);
    rollTable[from + pips] = wrap16(rollTable[from + pips] + 1);
}

void SetUpScratchBoard() {
    for (int p = 0; p <= 24; ++p) rollTable[p] = workBoard[p];
    for (int p = 25; p <= 36; ++p) rollTable[p] = 0;
}

// The lowest point from 1 up holding a checker of the mover's (25 when none);
// bearing off is allowed (limit 26) once it is above 18.
int MoveLimit() {
    int q = 1;
    while (q < 25 && T(q) <= 0) ++q;
    return q > 18 ? 26 : 25;
}

// One checker from p by die, onto a point with at most one opponent checker (a
// blot there is hit first).
void OutsideMove(int p, int& die, int& moves) {
    if (T(p) > 0 && die > 0 && T(p + die) > -2) {
        if (T(p + die) == -1) rollTable[p + die] = 0;
        MoveOn(p, die);
        ++moves;
        die = 0;
    }
}

int GradeNonDoublet(int larger, int smaller) {
    int grade = 0;
    int p = featMyBack;
    int dieA = larger;
    int dieB = smaller;
    // Both dice played outside the home board if possible.
    int moves = 0;
    while (moves < 2 && p < 19) {
        OutsideMove(p, dieA, moves);
        OutsideMove(p, dieB, moves);
        ++p;
    }
    grade = 0;
    if (dieA == 0 && dieB == 0) grade = 50;
    const int limit = MoveLimit();
    // Neither die played: a home point of two (or four and more) is what the
    // larger die would have to break.
    if (grade < 2 && dieA > 0 && dieB > 0) {
        for (p = 19; p + dieA < limit && grade < 2; ++p) {
            if (T(p) == 2) grade = 5;
            if (T(p) > 3) grade = 10;
        }
        if (grade > 0) {
            dieA = 0;
            dieB = 0;
        }
    }
    // The larger die from a spare.
    for (p = 19; dieA > 0 && p + dieA < limit; ++p) {
        if (T(p) > 2) {
            MoveOn(p, dieA);
            dieA = 0;
            if (dieB == 0) grade = 50;
        }
    }
    // The smaller die from a spare (the checker stays).
    for (p = 19; dieB > 0 && p + dieB < limit; ++p) {
        if (T(p) > 2) {
            dieB = 0;
            if (dieA == 0) grade = 50;
        }
    }
    if (dieA > 0 || dieB > 0) grade = 0;
    if (grade > 0 && limit == 26) grade = 50;
    return grade;
}

int GradeDoublet(int s) {
    int grade = 0;
    // Outside moves, four at most.
    int moves = 0;
    for (int p = 0; moves < 4 && p < 19; ++p) {
        if (T(p) > 0 && T(p + s) > -2) {
            while (moves < 4 && T(p) > 0) {
                MoveOn(p, s);
                ++moves;
            }
            if (T(p + s) == 0) rollTable[p + s] = 1;  // a hit blot absorbed the first arrival
        }
    }
    const int limit = MoveLimit();
    int rest = 4 - moves;
    if (rest == 0) grade = 25;
    if (limit == 25 && s == 6 && featMyBack > 6) grade = 25;
    if (limit == 25) {
        for (int p = 19; grade == 0 && moves == 1 && p + s < 25; ++p) {
            if (T(p) - rest != 1) {
                if (T(p) >= rest) {
                    grade = 5;
                } else {
                    rest = 1;
                }
            }
        }
        rest = 4 - moves;
        if (moves > 1) grade = 5;
        for (int p = 19; rest > 0 && p + s < 25; ++p) {
            while (rest > 0 && T(p) > 2) {
                MoveOn(p, s);
                --rest;
            }
        }
        if (rest == 0) grade = 25;
    }
    if (limit == 26) {
        int p = 19;
        for (; rest > 0 && (s == 6 || p + s < 26); ++p) {
            if (p + s > 24) {
                while (rest > 0 && T(p) > 0) {
                    --rest;
                    rollTable[p] = wrap16(rollTable[p] - 1);
                }
            } else {
                if (T(p) <= rest) {
                    rest -= T(p);
                    rollTable[p + s] = wrap16(rollTable[p + s] + T(p));
                }
                if (T(p) > rest + 1) rest = 0;
                if (rest > 1) {
                    if (T(p) >= rest || T(25 - s) >= rest) rest = 0;
                    if (rest <= T(25 - s) + T(p) - 4) rest = 0;
                }
            }
        }
        if (T(p - 1) == 1) rest = 4;
        if (rest == 0) grade = 25;
    }
    return grade;
}

}  // namespace

void OldScoreClosedBoard() {
    StartClosedBoard();
    FirstWord();
    ScoreOfTheBest();
    BelowTheOpponentsFivePointRun();
}

void OldRateClosedBoardRolls() {
    for (int s = 1; s <= 6; ++s) {
        for (int d = s; d <= 6; ++d) {
            SetUpScratchBoard();
            const int grade = s != d ? GradeNonDoublet(d, s) : GradeDoublet(s);
            scoreTerm1 += grade;
        }
    }
}

}  // namespace tessaron
