// The library's one-roll look-ahead for the mover: how many of his 36 next rolls,
// in the position after the candidate, move his rearmost checkers on without
// leaving a blot in the contact zone, or (for a non-doublet) break the contact.
//
// The trials play the dice on a working copy of workBoard in scratchBoard (cells
// 0..24; cells 25..30 hold 2, so that a checker borne off lands on a point of his
// own and every scan for his checkers stops there). A trial move needs a checker
// on its from-point and an open destination, and a bear-off must be legal; the
// trials do not make a checker on the bar enter first.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// The working words of a trial: the mover's rearmost checker and the contact
// limit (the opponent's rearmost checker, or 25 once a trial move has hit).
int rearmost = 0;  // j
int contact = 0;   // e

bool IsOpen(int t) { return scratchBoard[t] >= -1; }

void RefreshWorkingPosition() {
    for (int p = 0; p <= 24; ++p) scratchBoard[p] = workBoard[p];
    rearmost = featMyBack;
    contact = featOppBack;
}

// One checker from p by d; a destination left at 0 held an opponent blot.
void MoveChecker(int p, int d) {
    scratchBoard[p] = static_cast<word>(scratchBoard[p] - 1);
    scratchBoard[p + d] = static_cast<word>(scratchBoard[p + d] + 1);
    if (scratchBoard[p + d] == 0) {
        scratchBoard[p + d] = 1;
        contact = 25;
    }
}

void UpdateRearmost() {
    while (scratchBoard[rearmost] <= 0) ++rearmost;
}

// A move from p by d that went beyond 24: illegal while a checker of his is still
// outside his home board, or when a larger number was used from a point that is
// not his rearmost.
bool BearOffIllegal(int p, int d) { return rearmost < 19 || (p + d > 25 && p > rearmost); }

bool InPrimeCase() { return myPrimeLength > 5 && myPrimeLow < 19; }

// No mover's blot from featMyBack (or 19 once a trial has hit) up to the contact
// limit.
bool NoBlotInContactZone() {
    int t = contact == 25 ? 19 : static_cast<int>(featMyBack);
    while (t < contact && scratchBoard[t] != 1) ++t;
    return scratchBoard[t] != 1;
}

// Safety of the working position at the end of a trial.
bool WorkingPositionSafe() {
    if (InPrimeCase()) {
        int k = myPrimeHigh;
        if (scratchBoard[k + 1] >= 2) k = k + 1;
        int t = k - 1;
        while (t >= 0 && scratchBoard[t] >= 2) --t;
        if (t < k - 5) t = k;
        return scratchBoard[t] != 1;
    }
    return NoBlotInContactZone();
}

void MarkRoll(int x, int y) {
    rollTable[10 * x + y] = 1;
    rollTable[10 * y + x] = 1;
}

// One pass over the roll (x, y) with first die a and second die b: the first
// checker from the rearmost up, the second from the first one up. The pass ends
// once a non-doublet is marked.
void TryDiceOrder(int x, int y, int a, int b) {
    for (int f = featMyBack; f <= 24; ++f) {
        RefreshWorkingPosition();
        if (!(scratchBoard[f] > 0)) continue;
        if (!IsOpen(f + a)) {
            if (myPrimeLength < 6 && scratchBoard[f] == 1) return;
            continue;
        }
        MoveChecker(f, a);
        UpdateRearmost();
        int g = f;
        if (f + a > 24 && BearOffIllegal(f, a)) g = 99;
        while (g < 25) {
            if (scratchBoard[g] > 0 && IsOpen(g + b)) {
                const int from = g;
                MoveChecker(from, b);
                UpdateRearmost();
                if (from + b > 24 && BearOffIllegal(from, b)) g = 99;
                if (g < 25) {
                    if (a == b && (evalPath >= 60 || die1 != die2 || lastCandidate < 50 || myPrimeLengthBefore > 5)) {
                        const word fw = static_cast<word>(f);
                        const word gw = static_cast<word>(g);
                        const word dw = static_cast<word>(a);
                        OldSimulateRollStep(fw, gw, dw);
                    } else if (WorkingPositionSafe() && (a == b || rearmost > contact)) {
                        MarkRoll(x, y);
                        if (a != b) g = 199;
                    }
                }
                RefreshWorkingPosition();
                MoveChecker(f, a);
                UpdateRearmost();
            }
            g = g + 1;
        }
        if (g > 199) return;
    }
}

}  // namespace

void OldCountFollowUpRolls() {
    featFollowUpRolls = 36;
    if (lastCandidate >= 100 || featMyBack >= featOppBack || featMyBack >= 25) return;
    rollTable.clear(11, 66);
    for (int p = 25; p <= 30; ++p) scratchBoard[p] = 2;
    for (int x = 1; x <= 6; ++x) {
        for (int y = x; y <= 6; ++y) {
            TryDiceOrder(x, y, y, x);
            if (x != y && rollTable[10 * x + y] == 0) TryDiceOrder(x, y, x, y);
        }
    }
    int n = 0;
    for (int i = 11; i <= 66; ++i) n += rollTable[i];
    featFollowUpRolls = n;
}

void OldSimulateRollStep(const word& f, const word& g, const word& d) {
    const int cell = 11 * d;
    int a = 0;
    for (int i = featMyBack; i <= 24; ++i) {
        RefreshWorkingPosition();
        MoveChecker(f, d);
        MoveChecker(g, d);
        if (scratchBoard[i] > 0 && IsOpen(i + d)) {
            MoveChecker(i, d);
            UpdateRearmost();
            a = i;
            if (rearmost > contact) {
                rollTable[cell] = 1;
                a = 199;
            }
            if (i + d > 24 && BearOffIllegal(i, d)) a = 99;
            // The fourth checker, from the third one up.
            while (a < 25) {
                if (scratchBoard[a] > 0 && IsOpen(a + d)) {
                    const int from = a;
                    MoveChecker(from, d);
                    UpdateRearmost();
                    if (from + d > 24 && BearOffIllegal(from, d)) a = 99;
                    if (a < 25) {
                        if (InPrimeCase()) {
                            int k = myPrimeHigh;
                            while (scratchBoard[k + 1] >= 2 && k + 1 < 25) ++k;
                            int l = k - 1;
                            while (l >= 0 && scratchBoard[l] >= 2) --l;
                            if (l < k - 5) {
                                rollTable[cell] = 1;
                                a = 199;
                            }
                        } else if (NoBlotInContactZone()) {
                            rollTable[cell] = 1;
                            a = 199;
                        }
                    }
                    RefreshWorkingPosition();
                    MoveChecker(f, d);
                    MoveChecker(g, d);
                    MoveChecker(i, d);
                    UpdateRearmost();
                }
                a = a + 1;
            }
        }
        if (a > 199) return;
    }
}

}  // namespace tessaron
