// Closed-board roll grading: how well each of the mover's 21 distinct next rolls
// could be played from the candidate position without breaking his home points.
// Every roll is played on a fresh copy of workBoard in rollTable cells 0..36
// (cell p is point p in the mover's view, cells 25..36 take checkers moved past
// point 24) and graded 0, 5, 10, 25 or 50; the grades are added to scoreTerm1.
//
// The scratch cells overlap the roll marks 11..66 of the roll counters, which
// clear them before they mark anything.
#include "engine/rules/rules.h"

namespace corvell {

namespace {

// The grading's own words; they start at 0 on every call.
struct GradingWords {
    word scanPoint = 0;  // the point under examination
    word rollGrade = 0;  // the roll's grade; while a non-doublet plays from the rear, the dice played
    word bigDie = 0;     // the dice of a non-doublet still to play (0 once used)
    word smallDie = 0;
    word movesMade = 0;  // a doublet's checker moves made and still to place
    word movesLeft = 0;
    word landLimit = 0;  // a move may land only on a point below this (25 or 26)
};

word& scratch(int p) { return rollTable[p]; }

// A fresh copy of the candidate position; the cells past point 24 start empty
// and the opponent's bar is not copied.
void copyCandidatePosition() {
    for (int p = 0; p <= 24; ++p) {
        scratch(p) = workBoard[p];
        scratch(p + 12) = 0;
    }
}

// The lowest point from 1 up holding a mover's checker decides where the later
// moves may land: on point 25 (bearing off) only when every checker is home.
// The caller's positions always hold a mover's checker on 1..24; the search
// stops at the end of the scratch cells all the same.
void findLandLimit(GradingWords& g) {
    int p = 1;
    while (p < 36 && scratch(p) <= 0) ++p;
    if (p > 18) {
        g.landLimit = 26;
    } else {
        g.landLimit = 25;
    }
}

// --- Non-doublets --------------------------------------------------------------

// Plays the dice from the rearmost checkers below point 19, hitting a blot on the
// way; a checker moved by the larger die can move on by the smaller one.
void playNonDoubletFromTheRear(GradingWords& g) {
    g.scanPoint = featMyBack;
    while (g.rollGrade < 2 && g.scanPoint < 19) {
        if (scratch(g.scanPoint) > 0 && g.bigDie > 0 && scratch(g.scanPoint + g.bigDie) > -2) {
            if (scratch(g.scanPoint + g.bigDie) == -1) scratch(g.scanPoint + g.bigDie) = 0;
            g.rollGrade += 1;
            scratch(g.scanPoint) -= 1;
            scratch(g.scanPoint + g.bigDie) += 1;
            g.bigDie = 0;
        }
        if (scratch(g.scanPoint) > 0 && g.smallDie > 0 && scratch(g.scanPoint + g.smallDie) > -2) {
            if (scratch(g.scanPoint + g.smallDie) == -1) scratch(g.scanPoint + g.smallDie) = 0;
            g.rollGrade += 1;
            scratch(g.scanPoint) -= 1;
            scratch(g.scanPoint + g.smallDie) += 1;
            g.smallDie = 0;
        }
        g.scanPoint += 1;
    }
}

// Both dice played from the rear: the full grade.
void gradeBothDiceFromTheRear(GradingWords& g) {
    if (g.bigDie + g.smallDie == 0) {
        g.rollGrade = 50;
    } else {
        g.rollGrade = 0;
    }
}

bool bothDiceUnplayed(const GradingWords& g) { return g.bigDie > 0 && g.smallDie > 0; }

void useBothDice(GradingWords& g) {
    g.bigDie = 0;
    g.smallDie = 0;
}

// A home point with a spare (three or more) plays both dice with one checker.
void oneSparePlaysBothDice(GradingWords& g) {
    if (bothDiceUnplayed(g)) {
        for (g.scanPoint = 19; g.rollGrade < 50 && g.scanPoint + g.bigDie < g.landLimit; g.scanPoint += 1) {
            if (scratch(g.scanPoint) > 2 && g.scanPoint + g.bigDie + g.smallDie < g.landLimit) g.rollGrade = 50;
        }
    }
    if (g.rollGrade > 0) useBothDice(g);
}

// No spare: the first home point that has to give grades the roll, 5 when it
// breaks (two checkers), 10 when it keeps two (four or more); three give nothing.
void aHomePointMustGive(GradingWords& g) {
    if (bothDiceUnplayed(g) && g.rollGrade < 2) {
        for (g.scanPoint = 19; g.rollGrade < 2 && g.scanPoint + g.bigDie < g.landLimit; g.scanPoint += 1) {
            if (scratch(g.scanPoint) == 2) g.rollGrade = 5;
            if (scratch(g.scanPoint) > 3) g.rollGrade = 10;
        }
    }
    if (g.rollGrade > 0) useBothDice(g);
}

// The larger die from a home spare.
void largerDieFromASpare(GradingWords& g) {
    for (g.scanPoint = 19; g.bigDie > 0 && g.scanPoint + g.bigDie < g.landLimit; g.scanPoint += 1) {
        if (scratch(g.scanPoint) > 2) {
            scratch(g.scanPoint) -= 1;
            scratch(g.scanPoint + g.bigDie) += 1;
            g.bigDie = 0;
            if (g.smallDie == 0) g.rollGrade = 50;
        }
    }
}

// The smaller die from a home spare (no checker is moved).
void smallerDieFromASpare(GradingWords& g) {
    for (g.scanPoint = 19; g.smallDie > 0 && g.scanPoint + g.smallDie < g.landLimit; g.scanPoint += 1) {
        if (scratch(g.scanPoint) > 2) {
            g.smallDie = 0;
            if (g.bigDie == 0) g.rollGrade = 50;
        }
    }
}

// A die left unplayed grades 0; with every checker home any grade is the full one.
void closeNonDoubletGrade(GradingWords& g) {
    if (g.bigDie + g.smallDie > 0) g.rollGrade = 0;
    if (g.rollGrade > 0 && g.landLimit == 26) g.rollGrade = 50;
}

void gradeNonDoublet(GradingWords& g, int a, int b) {
    g.bigDie = static_cast<word>(b);
    g.smallDie = static_cast<word>(a);
    g.rollGrade = 0;
    playNonDoubletFromTheRear(g);
    gradeBothDiceFromTheRear(g);
    findLandLimit(g);
    oneSparePlaysBothDice(g);
    aHomePointMustGive(g);
    largerDieFromASpare(g);
    smallerDieFromASpare(g);
    closeNonDoubletGrade(g);
}

// --- Doublets ------------------------------------------------------------------

// Plays up to four moves from the bar upward below point 19; a point reached with
// a hit on a blot keeps one checker.
void playDoubletFromTheRear(GradingWords& g, int d) {
    g.movesMade = 0;
    for (g.scanPoint = 0; g.movesMade < 4 && g.scanPoint < 19; g.scanPoint += 1) {
        if (scratch(g.scanPoint) > 0 && scratch(g.scanPoint + d) > -2) {
            while (g.movesMade < 4 && scratch(g.scanPoint) > 0) {
                scratch(g.scanPoint) -= 1;
                scratch(g.scanPoint + d) += 1;
                g.movesMade += 1;
            }
            if (scratch(g.scanPoint + d) == 0) scratch(g.scanPoint + d) = 1;
        }
    }
}

void countDoubletMovesLeft(GradingWords& g) {
    g.movesLeft = static_cast<word>(4 - g.movesMade);
    if (g.movesLeft == 0) g.rollGrade = 25;
}

// One move made from the rear: the home points are asked for the other three.
void oneMoveMadeFromTheRear(GradingWords& g, int d) {
    if (g.movesMade == 1) {
        for (g.scanPoint = 19; g.rollGrade == 0 && g.scanPoint + d < 25; g.scanPoint += 1) {
            if (scratch(g.scanPoint) != g.movesLeft + 1) {
                if (scratch(g.scanPoint) >= g.movesLeft) {
                    g.rollGrade = 5;
                } else {
                    g.movesLeft = 1;
                }
            }
        }
    }
}

// The moves still to place come from home spares; 6-6 with the rearmost checker
// above point 6 always takes the grade 25.
void doubletMovesFromHomeSpares(GradingWords& g, int d) {
    g.movesLeft = static_cast<word>(4 - g.movesMade);
    if (g.movesMade > 1) g.rollGrade = 5;
    for (g.scanPoint = 19; g.movesLeft > 0 && g.scanPoint + d < 25; g.scanPoint += 1) {
        while (g.movesLeft > 0 && scratch(g.scanPoint) > 2) {
            scratch(g.scanPoint) -= 1;
            scratch(g.scanPoint + d) += 1;
            g.movesLeft -= 1;
        }
    }
    if (g.movesLeft == 0) g.rollGrade = 25;
    if (d == 6 && featMyBack > 6) g.rollGrade = 25;
}

// Every checker home: bears off where the doublet reaches past point 24 and
// moves whole points on inside the home board. Bearing off from an empty point
// drives its cell negative and still uses up the moves.
void doubletWithEveryCheckerHome(GradingWords& g, int d) {
    for (g.scanPoint = 19; g.movesLeft > 0 && (d == 6 || g.scanPoint + d < 26); g.scanPoint += 1) {
        if (g.scanPoint + d > 24) {
            do {
                g.movesLeft -= 1;
                scratch(g.scanPoint) -= 1;
            } while (!(g.movesLeft == 0 || scratch(g.scanPoint) == 0));
        } else {
            if (scratch(g.scanPoint) <= g.movesLeft) {
                g.movesLeft -= scratch(g.scanPoint);
                scratch(g.scanPoint + d) += scratch(g.scanPoint);
            }
            if (scratch(g.scanPoint) > g.movesLeft + 1) g.movesLeft = 0;
            if (g.movesLeft > 1) {
                if (scratch(g.scanPoint) >= g.movesLeft || scratch(25 - d) >= g.movesLeft) g.movesLeft = 0;
                if (g.movesLeft <= scratch(25 - d) + scratch(g.scanPoint) - 4) g.movesLeft = 0;
            }
        }
    }
    if (scratch(g.scanPoint - 1) == 1) g.movesLeft = 4;
    if (g.movesLeft == 0) g.rollGrade = 25;
}

void gradeDoublet(GradingWords& g, int d) {
    g.rollGrade = 0;
    playDoubletFromTheRear(g, d);
    findLandLimit(g);
    countDoubletMovesLeft(g);
    if (g.landLimit == 25) {
        oneMoveMadeFromTheRear(g, d);
        doubletMovesFromHomeSpares(g, d);
    } else {
        doubletWithEveryCheckerHome(g, d);
    }
}

}  // namespace

void RateClosedBoardRolls() {
    GradingWords g;
    for (int a = 1; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            copyCandidatePosition();
            if (a < b) {
                gradeNonDoublet(g, a, b);
            } else {
                gradeDoublet(g, a);
            }
            scoreTerm1 += g.rollGrade;
        }
    }
}

}  // namespace corvell
