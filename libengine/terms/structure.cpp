// The library's structure and safety term of a contact candidate (scoreTerm5): how
// many of the mover's next rolls cover or make a point where the candidate leaves a
// blot, how his spare checkers are stacked on the home points, how the play
// changes the value of his made points (structure_pointvalue.cpp), and how his
// home board and the blots below the opponent's rearmost checker stand
// (structure_exposure.cpp).
//
// The rules are hand-written lists; each keeps its rules one statement per rule,
// in their order, and odd-looking rules are intended. W and B are the positions
// after and before the candidate, both in the mover's view.
#include "libengine/terms/structure.h"

#include "libengine/engine.h"

namespace tessaron {

namespace structure {

namespace {

// Reads of the cover count. Its start point and the points its ways take checkers
// from can fall below the mover's bar: a point there holds no checker, so it never
// supplies a cover.
int Wc(int p) { return p < 0 ? 0 : W(p); }

// The targets lie above the start point s; the first blot is a point or 99 when
// there is none, the second blot a point or 0.
struct CoverScan {
    int s = 0;
    int firstBlot = 0;
    int secondBlot = 0;
};

// The six points directly below the opponent's rearmost checker.
bool BelowOppBack(int z) { return featOppBack - 7 < z && z < featOppBack; }

// An opponent checker on one of the six points above f.
bool OpponentWithinSixAbove(int f) {
    for (int k = 1; k <= 6; ++k) {
        if (Wc(f + k) < 0) return true;
    }
    return false;
}

// How many checkers a from-point must hold beyond the one it sends (0: one
// checker, 1: two, 2: three, the point stays made, 3: four, 99: never) when a
// single die takes a checker from f to target t.
int SingleDieRequirement(int f, int t) {
    int m = 2;
    if (f < 19) {
        if (f > featOppBack || featMyHomePoints == 5) m = 0;
        if (featOppBack > 19 && featOppBack - 7 < f && f < featOppBack && Wc(f) == 1 && Wc(t) >= -1) m = 0;
        if (f < featOppBack - 6 && (f == featMyBack || featDistantShots < 11)) {
            if (Wc(t) >= -1 && (Wc(f) == 1 || f < 18)) m = 0;
            if (f > myPrimeLow - 1 && OpponentWithinSixAbove(f)) m = 2;
            if (W(25) <= -2) m = 0;
        }
        if (f < 12) m = 99;
    }
    if (t == myPrimeHigh + 1 && f == myPrimeHigh - 5) m = 0;
    return m;
}

// The requirement of a doublet's from-point f that sends two checkers to t.
int DoubletPairRequirement(int f, int t) {
    int m = 1;
    if (f > 18 || (featOppBack - 7 < f && f < featOppBack)) m = 3;
    if (Wc(t) == -1 && myHomeBlots == 0 && f < 19) m = 1;
    return m;
}

// Above the first blot a target counts only as a hit on an opponent blot, and then
// only while the first blot lies below the home board.
bool PastFirstBlot(const CoverScan& cs, int t) {
    return t > cs.firstBlot && (Wc(t) != -1 || cs.firstBlot > 18);
}

// The start point of the targets.
void ChooseTargetStart(CoverScan& cs) {
    cs.s = featOppBack - 7;
    if (featMyHomePoints == 5 && featOppTrapped == 1) cs.s = myPrimeLow;
    if (myPrimeLength == 5 && W(myPrimeHigh + 1) >= -1 && featShots < 5) {
        // Checkers ready to extend the five-point run.
        int n = 0;
        for (int q = myPrimeHigh - 5; q <= myPrimeHigh; ++q) {
            if (B(q - 6) > 0) ++n;
        }
        if (W(25) < 0) {
            for (int q = myPrimeHigh - 5; q <= myPrimeHigh; ++q) {
                if (B(q) > 2) ++n;
            }
        }
        if (B(myPrimeLow - 1) > 0) ++n;
        if (n < 2 || (B(25) >= -1 && W(myPrimeHigh + 1) == 0)) cs.s = myPrimeLow - 2;
        scoreTerm5 = 0;
    }
    if (featOppBack < myPrimeLow) cs.s = featOppBack > 18 ? featOppBack : 18;
    while (Wc(cs.s + 6) <= -2) cs.s = cs.s - 1;
}

// The lowest blot above the start point and below the opponent's rearmost checker
// (the targets then start at it), and with two or more home blots the next one.
void FindBlots(CoverScan& cs) {
    int p = cs.s + 1;
    while (p < featOppBack && p <= 24 && Wc(p) != 1) ++p;
    if (p < featOppBack && p <= 24) {
        cs.firstBlot = p;
        cs.s = p - 1;
    } else {
        cs.firstBlot = 99;
    }
    cs.secondBlot = 0;
    if (myHomeBlots > 1 && cs.firstBlot != 99) {
        p = cs.firstBlot + 1;
        while (p < featOppBack && p <= 24 && Wc(p) != 1) ++p;
        if (p < featOppBack && p <= 24) cs.secondBlot = p;
    }
}

// ---------------------------------------------------------------------------
// The ways a roll (a, b) covers target t; b is the die played first
// ---------------------------------------------------------------------------

// Hit the opponent's blot on t with die b and go on with die a to the mover's blot.
bool HitAndCover(int a, int b, int t) {
    const int f = t - b;
    const int m = SingleDieRequirement(f, t);
    return myHomeBlots == 1 && Wc(t) == -1 && Wc(f) > m && Wc(t + a) == 1;
}

// Die a can be played safely elsewhere while die b covers t from f.
bool SafePlayExists(const CoverScan& cs, int a, int t, int f) {
    for (int k = featMyBack; k <= 24 - a; ++k) {
        if (k == f && (Wc(f) == 1 || (f > featOppBack - 7 && Wc(f) == 3))) k = f + 1;
        const bool barred =
            k == t || (Wc(k) == 2 && BelowOppBack(k)) || (Wc(k + a) < 1 && BelowOppBack(k + a)) ||
            (cs.secondBlot != 0 && cs.firstBlot != f &&
             ((t == cs.secondBlot && k + a != cs.firstBlot) || (t == cs.firstBlot && k + a != cs.secondBlot)));
        if (Wc(k) > 0 && Wc(k + a) >= -1 && !barred) return true;
    }
    return false;
}

// Cover the blot on t with die b and play die a safely.
bool CoverAndPlaySafe(const CoverScan& cs, int a, int b, int t) {
    const int f = t - b;
    const int m = SingleDieRequirement(f, t);
    return Wc(t) == 1 && Wc(f) > m && SafePlayExists(cs, a, t, f);
}

// Two blots: one joins the other.
bool TwoBlotsJoin(const CoverScan& cs, int a, int b) {
    const int d = cs.secondBlot - cs.firstBlot;
    return d == b || d == a || d == a + b;
}

// Doublets: one checker reaches the blot on t in one to four steps.
bool OneCheckerSeveralSteps(int b, int t) {
    if (Wc(t) != 1) return false;
    for (int k = 1; k <= 4; ++k) {
        const int f = t - k * b;
        if (f < 1 || Wc(f) <= -2) break;
        int m = 2;
        if (featOppBack > 19 && featOppBack - 7 < f && f < featOppBack && Wc(f) == 1) m = 0;
        if (f < 13) m = 0;
        if (f < 18 && (f > featOppBack || (featDistantShots < 11 && f < featOppBack - 6))) m = 0;
        if ((t == myPrimeHigh + 1 && f == myPrimeHigh - 5) || f == featMyBack) m = 0;
        if (Wc(f) > m) return true;
    }
    return false;
}

// Doublets: two checkers from t - b make t; making a second point higher up with
// the same roll adds 1 to the term.
bool TwoCheckersFromOneBelow(const CoverScan& cs, int b, int t) {
    const int f = t - b;
    const int m = DoubletPairRequirement(f, t);
    int flag = 0;
    if (Wc(f) > m) {
        if (m == 3) flag = 1;
        for (int p = t + 1; p <= 24; ++p) {
            if (Wc(p) <= 1 && Wc(p - b) > DoubletPairRequirement(p - b, p)) {
                scoreTerm5 += 1;
                flag = 1;
                break;
            }
        }
        if (Wc(t) == -1) flag = 1;
        if (PastFirstBlot(cs, t)) flag = 0;
    }
    return flag == 1;
}

// Doublets: two checkers from t - 2b make t, passing t - b.
bool TwoCheckersFromTwoBelow(const CoverScan& cs, int b, int t) {
    if (!(t - 2 * b > 0)) return false;
    const int f = t - 2 * b;
    int m = DoubletPairRequirement(f, t);
    if (PastFirstBlot(cs, t)) m = 99;
    return Wc(f) > m && Wc(t - b) >= -1;
}

// Doublets: one checker from t - b and one from t - 2b or t - 3b make t.
bool CheckersFromOneAndFurtherBelow(const CoverScan& cs, int b, int t) {
    if (!(t - 2 * b > 0)) return false;
    const int near = t - b;
    int m1 = 0;
    if (near > 18 || (featOppBack - 7 < near && near < featOppBack)) m1 = 2;
    if (Wc(t) == -1 && myHomeBlots == 0 && near < 19) m1 = 0;
    if (!(Wc(near) > m1)) return false;
    bool flag = false;
    bool own = false;
    for (int pass = 1; pass <= 2; ++pass) {
        int g = t - 2 * b;
        if (pass == 2 && t - 3 * b > 0) g = t - 3 * b;
        int m = 0;
        if (g > 18 || (Wc(t) != -1 && featOppBack - 7 < g && g < featOppBack)) m = 2;
        if (Wc(g) > m) {
            flag = true;
            if (g == cs.firstBlot) own = true;
        }
        // With two checkers left outside, bringing them in would leave a gap behind.
        if (pass == 1 && featMyCheckersOutsideHome == 2 && t > 18 && near < 19) {
            int q = 19;
            while (!(Wc(q) == 1 || Wc(q) > 2 || b + q > 24)) ++q;
            if (Wc(q) == 0 || Wc(q) == 2) flag = false;
        }
    }
    if (!own && PastFirstBlot(cs, t)) flag = false;
    return flag;
}

// Other rolls: one checker with each die makes t.
bool MakeWithBothDice(const CoverScan& cs, int a, int b, int t) {
    const int f = t - a;
    int m = SingleDieRequirement(f, t);
    if (PastFirstBlot(cs, t) && cs.firstBlot != t - b && cs.firstBlot != t - a) m = 99;
    return Wc(f) > m;
}

// Other rolls: one checker plays both dice onto the blot on t.
bool OneCheckerWithBothDice(const CoverScan& cs, int a, int b, int t) {
    if (!(Wc(t) == 1 && (Wc(t - a) >= -1 || Wc(t - b) >= -1))) return false;
    const int f = t - a - b;
    if (f < 0 || Wc(f) <= 0) return false;
    int m = 0;
    if (featOppBack > 19 && f < featOppBack && (f > myPrimeLow - 1 || f > featOppBack - 7) &&
        OpponentWithinSixAbove(f))
        m = 2;
    if (f > 17) m = 2;
    if (t == myPrimeHigh + 1 && f == myPrimeHigh - 5) m = 0;
    if (PastFirstBlot(cs, t) && cs.firstBlot != f) m = 99;
    return Wc(f) > m;
}

// The ways in their order; the first that succeeds covers the target.
bool CoversTarget(const CoverScan& cs, int a, int b, int t) {
    if (HitAndCover(a, b, t)) return true;
    if (a != b && CoverAndPlaySafe(cs, a, b, t)) return true;
    if (cs.secondBlot != 0) return TwoBlotsJoin(cs, a, b);
    if (a == b) {
        return OneCheckerSeveralSteps(b, t) || TwoCheckersFromOneBelow(cs, b, t) ||
               TwoCheckersFromTwoBelow(cs, b, t) || CheckersFromOneAndFurtherBelow(cs, b, t);
    }
    if (Wc(t - b) > SingleDieRequirement(t - b, t) && MakeWithBothDice(cs, a, b, t)) return true;
    return OneCheckerWithBothDice(cs, a, b, t);
}

}  // namespace

void CountCoverRolls() {
    CoverScan cs;
    scoreTerm5 = 0;
    cs.secondBlot = 0;
    rollTable.clear(100, 166);
    ChooseTargetStart(cs);
    FindBlots(cs);
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            if (rollTable[100 + 10 * b + a] == 1) continue;
            int t = cs.s;
            for (;;) {
                t = t + 1;
                if (Wc(t) < 2 && CoversTarget(cs, a, b, t)) {
                    rollTable[100 + 10 * b + a] = 1;
                    rollTable[100 + 10 * a + b] = 1;
                    break;
                }
                if (t > 23 || t == featOppBack || (t == myPrimeHigh + 1 && featOppBack < 19)) break;
            }
        }
    }
    int marks = 0;
    for (int i = 100; i <= 166; ++i) marks += rollTable[i];
    featCoverRolls = marks;
}

void CoverRollsFallback() {
    int p = 24;
    while (p > 18 && W(p) >= 2) --p;
    while (featCoverRolls == 0 && (p > myPrimeLow || p > 18)) {
        p = p - 1;
        if (W(p) > 2) featCoverRolls = 1;
    }
}

void ScoreSpareCheckers() {
    // Stacking: the checkers the home points above the run still need, and what
    // the stacks hold beyond that.
    int top = myPrimeHigh;
    if (myPrimeLow > 19) top = 19;
    int need = 0;
    int excess = 0;
    if (!(myPrimeHigh == 24 && myPrimeHigh > myPrimeHighBefore)) {
        for (int p = 24; p >= top; --p) {
            const int c = W(p);
            if (c <= 0) need += 2;
            if (c == 1) need += 1;
            if (c > 2) {
                need -= c - 2;
                if (need < 0) {
                    excess += -need;
                    need = 0;
                }
            }
            if (c > 4) scoreTerm5 -= c - 4;
        }
    }
    scoreTerm5 -= 40 * excess;
    if (featOppBack < 24 && featMyBack < oppPrimeLow) scoreTerm5 -= 60 * excess;

    // Home spares: checkers added to the start position's run ending at 24, less
    // the home blots picked up for them.
    int g = 0;
    int p = 24;
    while (B(p) >= 2) {
        g += W(p) - B(p);
        --p;
    }
    if (g > 0) {
        for (int q = p; q >= 18; --q) {
            if (B(q) == 1 && W(q) == 0) g -= 1;
        }
    }
    p = 24;
    while (W(p) >= 2) {
        const int x = W(p) - 2;
        if (x > 0) {
            if (g == 0) {
                for (int q = p; q <= 24; ++q) scoreTerm5 += x * (25 - q);
            } else {
                for (int q = p; q <= 23; ++q) scoreTerm5 -= x * (q - 18);
            }
        }
        --p;
    }
}

}  // namespace structure

void OldScoreStructure() {
    exposureVerdict = 0;
    if (myCheckers > 4) structure::CountCoverRolls();
    structure::CoverRollsFallback();
    scoreTerm5 += featCoverRolls;
    if (myPrimeLength < 6) structure::ScoreSpareCheckers();
    structure::ScorePointValueRules();
    structure::ScoreHomeBoardAndExposureRules();
}

}  // namespace tessaron
