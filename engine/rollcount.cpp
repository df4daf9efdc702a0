// Roll counting: the opponent's rolls that hit the mover's blots, and the mover's
// next rolls after which his position is safe (the one-roll look-ahead).
//
// A roll (d1, d2) is marked by writing 1 into rollTable cells 10 x d1 + d2 and
// 10 x d2 + d1; a count is the sum of cells 11..66, out of 36.
#include <array>
#include <cstring>
#include <type_traits>

#include "engine/engine.h"
#include "engine/memo.h"

namespace corvell {

#include "engine/shared/count_hitting_rolls.inc"

namespace {

void markRoll(int d1, int d2) {
    rollTable[10 * d1 + d2] = 1;
    rollTable[10 * d2 + d1] = 1;
}

// Look-ahead positions started from the candidate: tells whether a count left its
// last position in scratchBoard.
int lookaheadStarts = 0;

bool rollMarked(int d1, int d2) { return rollTable[10 * d1 + d2] != 0; }

int sumRollMarks() {
    int n = 0;
    for (int i = 11; i <= 66; ++i) n += rollTable[i];
    return n;
}

// The mover's copy of the candidate position in scratchBoard, with his rearmost
// point r and the opponent's rearmost point e. Cells 25..30 hold 2: beyond point
// 24 nothing blocks and nothing is a blot, and the rescan of r stops at 25 once
// every checker is off.
struct Lookahead {
    int r = 0;
    int e = 0;

    // A copy of points 0..24 with r and e, to go back to the position after the
    // first moves of a roll.
    struct Saved {
        std::array<word, 25> cells{};
        int r = 0;
        int e = 0;
    };

    // S := W (the bar cell from the candidate position as well), r and e from the
    // candidate's features.
    void startFromCandidate() {
        ++lookaheadStarts;
        for (int k = 0; k <= 24; ++k) scratchBoard[k] = workBoard[k];
        for (int k = 25; k <= 30; ++k) scratchBoard[k] = 2;
        r = featMyBack;
        e = featOppBack;
    }

    void save(Saved& s) const {
        std::memcpy(s.cells.data(), scratchBoard.a, sizeof s.cells);  // points 0..24
        s.r = r;
        s.e = e;
    }

    void restore(const Saved& s) {
        std::memcpy(scratchBoard.a, s.cells.data(), sizeof s.cells);  // points 0..24
        r = s.r;
        e = s.e;
    }

    static bool blocked(int p) { return scratchBoard[p] <= -2; }

    // A bearing-off move is illegal while a checker stands outside the home board,
    // or when it overshoots 25 from a point above the rearmost one.
    bool illegalBearOff(int from, int to) const { return to > 24 && (r < 19 || (to > 25 && from > r)); }

    // One checker from `from` to `to`: a lone opponent checker there is hit (he
    // then has a checker on the bar, e := 25); beyond 24 the checker is off.
    // r is rescanned upward afterwards.
    void move(int from, int to) {
        scratchBoard[from] = static_cast<word>(scratchBoard[from] - 1);
        if (to <= 24) {
            if (scratchBoard[to] == -1) {
                scratchBoard[to] = 1;
                e = 25;
            } else {
                scratchBoard[to] = static_cast<word>(scratchBoard[to] + 1);
            }
        }
        while (scratchBoard[r] <= 0) ++r;
    }

    // The first point from `from` upward, below e, holding a single mover's
    // checker; e when there is none.
    int firstBlotBelowOpponent(int from) const {
        int d = from;
        while (d < e && scratchBoard[d] != 1) ++d;
        return d;
    }
};

// After the two first moves of a doublet, is the mover's long run kept, or is no
// blot left below the opponent? (The judgement of the fourth move.)
bool safeAfterFourthMove(const Lookahead& sim) {
    if (myPrimeLength > 5 && myPrimeLow < 19) {
        int c = myPrimeHigh;
        while (c < 24 && scratchBoard[c + 1] >= 2) ++c;
        bool allMade = true;
        for (int k = c - 1; k >= c - 5; --k) {
            if (scratchBoard[k] < 2) allMade = false;
        }
        return allMade;
    }
    int start = featMyBack;
    if (sim.e == 25) start = 19;
    return sim.firstBlotBelowOpponent(start) == sim.e;
}

// The weak spot of the position after two moves: below the top of a long run
// (its first gap, or the top itself when the five points below it are made), or
// else the first blot below the opponent's rearmost checker.
int weakSpot(const Lookahead& sim) {
    if (myPrimeLength > 5 && myPrimeLow < 19) {
        int c = myPrimeHigh;
        if (scratchBoard[myPrimeHigh + 1] >= 2) c = myPrimeHigh + 1;
        int d = c - 1;
        while (d >= c - 5 && scratchBoard[d] >= 2) --d;
        if (d < c - 5) d = c;
        return d;
    }
    int start = featMyBack;
    if (sim.e == 25) start = 19;
    return sim.firstBlotBelowOpponent(start);
}

// Does a roll order that the count tries after the doublet x-x start a look-ahead
// position from the candidate? Every order after it does, at the mover's rearmost
// checker, when one stands at featMyBack or above; 6-6 is the last order tried.
bool laterOrderOverwrites(int x) {
    if (x >= 6) return false;
    for (int p = featMyBack; p <= 24; ++p) {
        if (W(p) > 0) return true;
    }
    return false;
}

// One order (x, y) of a roll: every first move, then every second move, and the
// position judged. A safe non-doublet ends the try. Every first move starts from
// the candidate position, every second move from the position after the first.
void tryRollOrder(int x, int y) {
    Lookahead sim;
    Lookahead::Saved afterFirst;
    for (int p = featMyBack; p <= 24; ++p) {
        if (W(p) <= 0) continue;
        sim.startFromCandidate();
        if (Lookahead::blocked(p + x)) {
            if (myPrimeLength < 6 && scratchBoard[p] == 1) return;
            continue;
        }
        const bool firstIllegal = sim.illegalBearOff(p, p + x);
        sim.move(p, p + x);
        if (firstIllegal) continue;
        sim.save(afterFirst);

        for (int q = p; q <= 24; ++q) {
            if (afterFirst.cells[q] <= 0) continue;
            sim.restore(afterFirst);
            if (Lookahead::blocked(q + y)) continue;
            const bool secondIllegal = sim.illegalBearOff(q, q + y);
            sim.move(q, q + y);
            if (secondIllegal) break;

            if (x == y && (myPrimeLengthBefore > 5 || lastCandidate < 50 || die1 != die2 || evalPath > 59)) {
                const word first = static_cast<word>(p);
                const word second = static_cast<word>(q);
                const word die = static_cast<word>(x);
                // Once the doublet is marked, a further look-ahead could only
                // leave its last position in scratchBoard, and a later roll order
                // of the count overwrites that before anything reads it: it is
                // skipped then.
                if (!(rollMarked(x, x) && laterOrderOverwrites(x))) SimulateRollStep(first, second, die);
                continue;
            }

            const int d = weakSpot(sim);
            const bool safe = scratchBoard[d] != 1 && (x != y || sim.r > sim.e);
            if (safe) {
                markRoll(x, y);
                if (x != y) return;
            }
        }
    }
}

// A roll the simulation left unmarked, with every checker home: the mover can
// still play it safely from a stack when one die is blocked in front of his
// rearmost point.
void markSafeHomeRoll(int a, int b) {
    const int r = featMyBack;
    int k = 0;
    if (r + a < 25 && W(r + a) <= -2) k = a;
    if (r + b < 25 && W(r + b) <= -2) {
        k = b;
        if (a == b) k = 0;
    }
    if (k <= 0) return;
    for (int j = r + 1; j <= 25 - k; ++j) {
        if (W(j) > 0) return;
    }
    const int other = k == a ? b : a;
    for (int s = 19; s <= 24; ++s) {
        if (W(s) >= 3 && (s + other == 25 || s + other > featOppBack || W(s + other) > -2 || (s + other > 24 && s == r))) {
            markRoll(a, b);
        }
    }
}

// A roll with a 6 while the rearmost checkers stand on 18 against an opponent
// checker on 24.
void markSixFromEighteen(int a, int b) {
    const int k = a == 6 ? b : a;
    for (int s = 18; s + k < 24; ++s) {
        if (W(s) >= 3 && W(s + k) >= 2) markRoll(a, b);
    }
    if (k == 6) markRoll(a, b);
}

// The count reads the candidate position, a few of its features and scalars and
// the words below, and starts its marks and look-ahead positions afresh: several
// rules of one evaluation, the pre-pass and the main pass all ask for it, and it
// is kept per candidate with its exact inputs.
struct FollowUpInputs {
    word workBoard[31];
    word words[11];

    // Word arrays without padding: equal exactly when their bytes are.
    bool operator==(const FollowUpInputs& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

// The count, and when counting ran, the roll marks (rollTable cells 11..66) and
// the scratch cells as the look-ahead left them.
static_assert(std::has_unique_object_representations_v<FollowUpInputs>);

struct FollowUpOutputs {
    word count;
    bool counted;
    bool lookedAhead;
    word marks[56];
    word scratch[31];
};

CandidateMemo<FollowUpInputs, FollowUpOutputs> followUpMemo;

void readFollowUpInputs(FollowUpInputs& in) {
    for (int p = 0; p <= 30; ++p) in.workBoard[p] = workBoard.a[p];
    const word words[11] = {featMyBack,  featOppBack, myPrimeLow,          myPrimeLength, myPrimeHigh, myPrimeLengthBefore,
                            lastCandidate, die1,      die2,                evalPath,      oppBackBefore};
    for (int k = 0; k < 11; ++k) in.words[k] = words[k];
}

void countFollowUpRollsAnew();

}  // namespace

void CountFollowUpRolls() {
    auto* slot = followUpMemo.slotFor(loopIndex);
    FollowUpInputs in;
    if (slot != nullptr) {
        readFollowUpInputs(in);
        if (const FollowUpOutputs* kept = followUpMemo.find(slot, in)) {
            if (kept->counted) {
                for (int k = 0; k < 56; ++k) rollTable.a[11 + k] = kept->marks[k];
                const int from = kept->lookedAhead ? 0 : 25;
                for (int k = from; k <= 30; ++k) scratchBoard.a[k] = kept->scratch[k];
            }
            featFollowUpRolls = kept->count;
            return;
        }
    }
    const int startsBefore = lookaheadStarts;
    const word firstRollCell = rollTable.a[11];
    rollTable.a[11] = -1;  // the count clears the cells when it runs
    countFollowUpRollsAnew();
    const bool counted = rollTable.a[11] != -1;
    if (!counted) rollTable.a[11] = firstRollCell;
    if (slot != nullptr) {
        FollowUpOutputs& out = slot->out;
        slot->in = in;
        out.count = featFollowUpRolls;
        out.counted = counted;
        out.lookedAhead = lookaheadStarts != startsBefore;
        if (counted) {
            for (int k = 0; k < 56; ++k) out.marks[k] = rollTable.a[11 + k];
            for (int k = 0; k <= 30; ++k) out.scratch[k] = scratchBoard.a[k];
        }
        slot->filled = true;
    }
}

namespace {

void countFollowUpRollsAnew() {
    featFollowUpRolls = 36;
    const bool counting = (featMyBack == myPrimeLow || lastCandidate < 100) && featMyBack < featOppBack && featMyBack < 25;
    if (counting) {
        rollTable.clear(11, 66);
        for (int k = 25; k <= 30; ++k) scratchBoard[k] = 2;  // the look-ahead keeps them so

        for (int b = 1; b <= 6; ++b) {
            for (int a = b; a <= 6; ++a) {
                tryRollOrder(a, b);
                if (!rollMarked(a, b) && a != b) tryRollOrder(b, a);

                if (!rollMarked(a, b)) {
                    const int r = featMyBack;
                    if (r > 18) {
                        markSafeHomeRoll(a, b);
                    } else if (r == 18 && oppBackBefore == 24 && (a == 6 || b == 6)) {
                        markSixFromEighteen(a, b);
                    }
                }
            }
        }
        featFollowUpRolls = static_cast<word>(sumRollMarks());
    }
    if (W(featMyBack) == 1 && featMyBack == featOppBack - 1) featFollowUpRolls = 36;
}

}  // namespace

void SimulateRollStep(const word& p, const word& q, const word& x) {
    Lookahead sim;
    Lookahead::Saved afterTwo;
    Lookahead::Saved afterThree;
    sim.startFromCandidate();
    sim.move(p, p + x);
    sim.move(q, q + x);
    sim.save(afterTwo);

    // Every third and fourth move after the two first moves.
    for (int s = featMyBack; s <= 24; ++s) {
        if (afterTwo.cells[s] <= 0) continue;
        sim.restore(afterTwo);
        if (scratchBoard[s] <= 0 || Lookahead::blocked(s + x)) {
            if (scratchBoard[s] >= 2 && Lookahead::blocked(s + x) && s == sim.r && s + x == 24) markRoll(x, x);
            continue;
        }
        const bool thirdIllegal = sim.illegalBearOff(s, s + x);
        sim.move(s, s + x);
        if (sim.r > sim.e) markRoll(x, x);
        if (thirdIllegal) continue;
        sim.save(afterThree);

        for (int f = s; f <= 24; ++f) {
            if (afterThree.cells[f] <= 0) continue;
            sim.restore(afterThree);
            if (scratchBoard[f] <= 0 || Lookahead::blocked(f + x)) {
                if (f == sim.r && scratchBoard[f] >= 2 && f + x == 24 && Lookahead::blocked(24)) {
                    markRoll(x, x);
                    return;
                }
                continue;
            }
            const bool fourthIllegal = sim.illegalBearOff(f, f + x);
            sim.move(f, f + x);
            if (fourthIllegal) break;
            if (safeAfterFourthMove(sim)) {
                markRoll(x, x);
                return;
            }
        }
    }

    // Still unmarked: run the rearmost checker home with the four moves; when it
    // then stands before a blocked point, can the moves left be played from the
    // home board?
    if (!rollMarked(x, x) && x < 6) {
        sim.startFromCandidate();
        int movesLeft = 4;
        while (sim.r < 19 && !Lookahead::blocked(sim.r + x) && movesLeft > 0) {
            sim.move(sim.r, sim.r + x);
            --movesLeft;
        }
        if (sim.r > 18 && movesLeft > 0 && sim.r + x < 25 && Lookahead::blocked(sim.r + x)) {
            int z = 0;
            for (int j = sim.r; j <= 25 - x; ++j) {
                if (!Lookahead::blocked(j + x)) z += scratchBoard[j];
            }
            if (z <= movesLeft) markRoll(x, x);
        }
    }
}

}  // namespace corvell
