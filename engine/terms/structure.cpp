// The structure and safety term of a contact candidate (scoreTerm5): how well the
// mover can cover or use the blots he leaves, how his checkers are stacked and spread
// over the home board, how the play changes the value of his made points, and how
// exposed his blots are to an opponent checker in his home board.
//
// The routine is a long sequence of hand-written rule lists. Each block below keeps
// its rules one statement per rule, in their order; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include "engine/terms/structure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/engine.h"
#include "engine/memo.h"
#include "engine/terms/terms.h"

namespace corvell {

namespace structure {

namespace {

// Reads of the cover-roll count. Its start point can drop below the mover's bar in
// rare positions and its sources lie up to six points below the targets: a point
// below the bar holds no checker, so a source there never serves.
int WcovRead(int p) { return p < 0 ? 0 : Wpos(p); }

// The count reads the candidate position some thousand times: it reads a copy
// taken at its start, with the empty cells of WcovRead laid out on both sides.
// Points beyond the copy are read through WcovRead itself.
constexpr int kCoverPad = 40;
int coverCells[kCoverPad + 31 + kCoverPad];

void copyCoverCells() {
    std::fill(std::begin(coverCells), std::end(coverCells), 0);
    for (int p = 0; p <= 25; ++p) coverCells[p + kCoverPad] = workBoard.a[p];
}

int Wcov(int p) {
    if (p < -kCoverPad || p > 30 + kCoverPad) return WcovRead(p);
    CORVELL_CHECK(p <= 30);  // as W: a read past cell 30 is seen in debug builds
    return coverCells[p + kCoverPad];
}

// ---------------------------------------------------------------------------
// Cover rolls
// ---------------------------------------------------------------------------

// The scan of the cover count: the start point s (targets are the points above it),
// the first blot f (99 when none) and the second blot g (0 when none).
struct CoverScan {
    int s = 0;
    int f = 0;
    int g = 0;
};

// The six points directly below the opponent's rearmost checker.
bool inZone(int z) { return featOppBack - 7 < z && z < featOppBack; }

// An opponent checker on one of the six points above src.
bool opponentWithinSix(int src) {
    for (int k = 1; k <= 6; ++k) {
        if (Wcov(src + k) < 0) return true;
    }
    return false;
}

// Threshold for a checker that reaches target p from src with one die.
int singleMoveNeed(int src, int p) {
    int need = 2;
    if (src < 19) {
        if (src > featOppBack || featMyHomePoints == 5) need = 0;
        if (featOppBack > 19 && inZone(src) && Wcov(src) == 1 && Wcov(p) > -2) need = 0;
        if (src < featOppBack - 6 && (src == featMyBack || featDistantShots < 11)) {
            if (Wcov(p) > -2 && (Wcov(src) == 1 || src < 18)) need = 0;
            if (src >= myPrimeLow && opponentWithinSix(src)) need = 2;
            if (Wcov(25) < -1) need = 0;
        }
        if (src < 12) need = 99;
    }
    if (p == myPrimeHigh + 1 && src == myPrimeHigh - 5) need = 0;
    return need;
}

// The count asks for the threshold of the same source and target many times over
// (once per roll that reaches the target with that die), and the threshold does
// not change while the count runs: each is computed once per count.
constexpr int kNeedUnknown = -32768;
int singleMoveNeeds[31][7];

void forgetSingleMoveNeeds() {
    for (auto& row : singleMoveNeeds) std::fill(std::begin(row), std::end(row), kNeedUnknown);
}

int singleMoveNeedOnce(int src, int p) {
    const int d = p - src;
    if (p < 0 || p > 30 || d < 1 || d > 6) return singleMoveNeed(src, p);
    int& kept = singleMoveNeeds[p][d];
    if (kept == kNeedUnknown) kept = singleMoveNeed(src, p);
    return kept;
}

// Doublet threshold for a checker of src that helps make point t.
int doubletMakeNeed(int src, int t) {
    int need = 1;
    if (src > 18 || inZone(src)) need = 3;
    if (Wcov(t) == -1 && myHomeBlots == 0 && src < 19) need = 1;
    return need;
}

// Doublet threshold for the passing checker of src on the way to target p.
int doubletPassNeed(int src, int p) {
    int need = 0;
    if (src > 18 || inZone(src)) need = 2;
    if (Wcov(p) == -1 && myHomeBlots == 0 && src < 19) need = 0;
    return need;
}

// Doublet threshold for the checker of src that goes on to target p.
int doubletFarNeed(int src, int p) {
    int need = 0;
    if (src > 18 || (Wcov(p) != -1 && inZone(src))) need = 2;
    return need;
}

// A target above the first blot counts only as a hit on an opponent blot while the
// first blot lies below the home board.
bool excludedAboveFirstBlot(const CoverScan& cs, int p) {
    return p > cs.f && (Wcov(p) != -1 || cs.f > 18);
}

// The tests of one target p for the roll (b, a), b the die played first. Returns the
// kind of cover found (0 = none); the roll counts as soon as a test finds one.
int coverKindAtTarget(const CoverScan& cs, int a, int b, int p) {
    int kind = 0;
    int src = 0;
    int need = 0;

    // The checker that reaches p with the first die, and what it must leave behind.
    src = p - b;
    need = singleMoveNeedOnce(src, p);

    // Hit on p and go on to the blot a points further.
    if (myHomeBlots == 1 && Wcov(p) == -1 && Wcov(src) > need && Wcov(p + a) == 1) kind = 9;
    if (kind > 0) return kind;

    // Cover the blot on p with the first die and play the second die safely elsewhere.
    if (Wcov(p) == 1 && Wcov(src) > need && b != a) {
        int q = featMyBack;
        while (q <= 24 - a) {
            if (q == src && (Wcov(q) == 1 || (q > featOppBack - 7 && Wcov(q) == 3))) q = q + 1;
            if (Wcov(q) > 0 && Wcov(q + a) > -2) kind = 1;
            if (q == p) kind = 0;
            if (Wcov(q) == 2 && inZone(q)) kind = 0;
            if (Wcov(q + a) < 1 && inZone(q + a)) kind = 0;
            if (cs.g > 0 && cs.f != src) {
                if (p == cs.g && q + a != cs.f) kind = 0;
                if (p == cs.f && q + a != cs.g) kind = 0;
            }
            if (kind == 1) break;
            q = q + 1;
        }
    }
    if (kind > 0) return kind;

    // Two blots: one joins the other.
    if (cs.g > 0) {
        if (cs.g == cs.f + b || cs.g == cs.f + a || cs.g == cs.f + a + b) kind = 1;
        return kind;
    }

    if (a == b) {
        // Doublets. Cover the blot on p from further back.
        if (Wcov(p) == 1) {
            for (int k = 1; k <= 4; ++k) {
                src = p - k * b;
                if (src < 1 || Wcov(src) < -1) break;
                need = 2;
                if (featOppBack > 19 && inZone(src) && Wcov(src) == 1) need = 0;
                if (src < 13) need = 0;
                if (src < 18 && (src > featOppBack || (featDistantShots < 11 && src < featOppBack - 6))) need = 0;
                if ((p == myPrimeHigh + 1 && src == myPrimeHigh - 5) || src == featMyBack) need = 0;
                if (src < 19 && myHomeBlots == 1 && featMyHomePoints == 5) need = 0;
                if (Wcov(src) > need) {
                    kind = 4;
                    break;
                }
            }
        }
        if (kind > 0) return kind;

        // Two checkers from p - b make p; a second point made with the same roll earns
        // a small bonus.
        src = p - b;
        if (Wcov(src) > doubletMakeNeed(src, p)) {
            if (doubletMakeNeed(src, p) == 3) kind = 5;
            for (int q = p + 1; q <= 24; ++q) {
                const int src2 = q - b;
                if (Wcov(q) < 2 && Wcov(src2) > doubletMakeNeed(src2, q)) {
                    scoreTerm5 += 1;
                    kind = 5;
                    if (oppBackBefore < myBackOutsideBefore) scoreTerm5 = -2;
                    break;
                }
            }
            if (Wcov(p) == -1) kind = 5;
            if (excludedAboveFirstBlot(cs, p)) kind = 0;
        }
        if (kind > 0) return kind;

        // Two checkers from p - 2b, passing p - b.
        if (p - 2 * b > 0) {
            src = p - 2 * b;
            need = excludedAboveFirstBlot(cs, p) ? 99 : doubletMakeNeed(src, p);
            if (Wcov(src) > need && Wcov(p - b) > -2) kind = 6;
        }
        if (kind > 0) return kind;

        // One checker from p - b, one from p - 2b or p - 3b.
        if (Wcov(p - b) > doubletPassNeed(p - b, p) && p - 2 * b > 0) {
            int j = 0;
            src = p - 2 * b;
            if (Wcov(src) > doubletFarNeed(src, p)) {
                kind = 7;
                if (featMyCheckersOutsideHome == 2 && p > 18 && p - b < 19) {
                    int r = 19;
                    while (!(b + r > 24 || Wcov(r) == 1 || Wcov(r) > 2)) r = r + 1;
                    if (Wcov(r) == 0 || Wcov(r) == 2) kind = 0;
                }
                if (src == cs.f) j = 1;
            }
            if (p - 3 * b > 0) src = p - 3 * b;
            if (Wcov(src) > doubletFarNeed(src, p)) {
                kind = 7;
                if (src == cs.f) j = 1;
            }
            if (excludedAboveFirstBlot(cs, p) && j == 0) kind = 0;
        }
        return kind;
    }

    // Other rolls. One checker from each die's source makes p.
    if (Wcov(src) > need) {
        const int srcA = p - a;
        const int needA = singleMoveNeedOnce(srcA, p);
        if (Wcov(srcA) > needA) kind = 2;
    }
    if (kind > 0) return kind;

    // One checker plays both dice onto the blot on p.
    if (Wcov(p) == 1 && (Wcov(p - a) > -2 || Wcov(p - b) > -2)) {
        src = p - a - b;
        if (!(src < 0 || Wcov(src) <= 0)) {
            need = 0;
            if (featOppBack > 19 && src < featOppBack && (src >= myPrimeLow || src > featOppBack - 7) &&
                opponentWithinSix(src))
                need = 2;
            if (src > 17) need = 2;
            if (p == myPrimeHigh + 1 && src < 19) {
                if (src == myPrimeHigh - 5) need = 0;
                if (featMyHomePoints == 5 || featOppBack < src) need = 0;
            }
            if (p > cs.f && src != cs.f) need = 99;
            if (Wcov(src) > need) kind = 3;
        }
    }
    return kind;
}

// The start point of the targets and the two blots looked at.
CoverScan coverStartAndBlots() {
    CoverScan cs;
    cs.s = featOppBack - 7;
    if (featMyHomePoints == 5 && featOppTrapped == 1) cs.s = myPrimeLow;
    if (myPrimeLength == 5 && Wpos(myPrimeHigh + 1) > -2 && featShots < 5) {
        int c = 0;
        for (int p = myPrimeHigh - 5; p <= myPrimeHigh; ++p) {
            if (Bpos(p - 6) > 0) c = c + 1;
            if (Wpos(25) < 0 && Bpos(p) > 2) c = c + 1;
        }
        if (Bpos(myPrimeLow - 1) > 0) c = c + 1;
        if (c < 2 || (Bpos(25) > -2 && Wpos(myPrimeHigh + 1) == 0)) cs.s = myPrimeLow - 2;
    }
    scoreTerm5 = 0;
    if (featOppBack < myPrimeLow) cs.s = featOppBack > 18 ? featOppBack : 18;
    while (Wcov(cs.s + 6) < -1) cs.s = cs.s - 1;

    int q = cs.s + 1;
    while (!(q == featOppBack || q > 24 || Wcov(q) == 1)) q = q + 1;
    if (Wcov(q) == 1) {
        cs.f = q;
        cs.s = q - 1;
    } else {
        cs.f = 99;
    }

    cs.g = 0;
    if (myHomeBlots > 1 && cs.f < 99) {
        q = cs.f + 1;
        while (!(q == featOppBack || q > 24 || Wcov(q) == 1)) q = q + 1;
        if (Wcov(q) == 1 && q <= featOppBack) cs.g = q;
    }
    return cs;
}

// ---------------------------------------------------------------------------
// Stacking and the ace-point heap
// ---------------------------------------------------------------------------

// Penalties for a heap on the ace point while the game is still open.
void scoreAcePointHeap() {
    if (myBackBefore < oppBackOutsideBefore - 5) {
        if (Wpos(24) > 1 && featOppBack > myPrimeHighBefore && myBackOutsideBefore < 13) {
            if (Wpos(24) > 2 && Bpos(24) < 3 && featOppBlotsInMyHomeBefore == featOppBlotsInMyHome) {
                scoreTerm5 = ROUND_SCORE(static_cast<ext>(scoreTerm5) - 50 * std::pow(2.0L, Wpos(24) - 2) -
                                         10 * static_cast<ext>(featMyCheckersOutsideHomeBefore));
                if (featMyTrappedBefore > 1) {
                    if (Wpos(24) > 3 && Bpos(12) > 2) scoreTerm5 -= 200;
                    if (myPrimeLength < 3) {
                        scoreTerm5 -= 1500 * featHomeSpareChange;
                        if (oppOutsideBefore - featMyTrappedBefore - Bpos(18) > 2) scoreTerm5 -= 1000;
                    }
                }
            }
            if (Bpos(24) > 1) scoreTerm5 -= 100 * featHomeSpareChange;
        }
        if (featHomeSpareChange > 1) scoreTerm5 -= 30;
    }
    if (featMyBack >= myPrimeLowBefore && Wpos(24) > Bpos(24)) scoreTerm5 -= 200 * featHomeSpareChange;
    if (Wpos(myPrimeLowBefore) + Bpos(myPrimeLowBefore) == 4 && myBackBefore < oppPrimeLow &&
        featOutfieldPointsGained > -1)
        scoreTerm5 += myHomeBlotsBefore;
}

// ---------------------------------------------------------------------------
// Spares, slots and outfield points
// ---------------------------------------------------------------------------

// Checkers the candidate adds to (or takes from) the points made at the start from
// the ace point down; taking them off may earn a bonus and extra cover rolls.
int deepPointsChange() {
    int change = 0;
    int p = Bpos(24) > 1 ? 24 : 23;
    while (Bpos(p) > 1) {
        change = change + Wpos(p) - Bpos(p);
        if (p > featOppBack && featOppTrappedBefore > 0 && featShots < 11 && myBackBefore < 12)
            scoreTerm5 += 3 * (Bpos(p) - Wpos(p));
        p = p - 1;
    }
    p = p + 1;
    if (change < 0) {
        if (featPointValueGain > -1 && myBackOutsideBefore > oppBackBefore) {
            scoreTerm5 += 80;
            featCoverRolls = featCoverRolls + 6;
        }
        change = 0;
    }
    if (change > 0) {
        do {
            p = p - 1;
            if (Bpos(p) == 1 && Wpos(p) == 0) change = change - 1;
        } while (!(p <= 18));
        if (myPrimeHighBefore == 19 && Wpos(19) < 3) scoreTerm5 -= 2;
    }
    return change;
}

// Spares on the made home points: rewarded by their distance to the ace point when
// the deep points are unchanged, penalised by their height above point 18 otherwise.
void scoreSpareDistribution(int change) {
    int p = 24;
    if (myPrimeHighBefore == 24 && featMyCheckersOutsideHomeBefore > 1) {
        if (myBackBefore > oppBackOutsideBefore) p = 25;
        if (featOppTrappedBefore + featMyTrappedBefore == 0 && featMyCheckersOutsideHome < 2) {
            p = 25;
            scoreTerm5 += 30;
        }
    }
    while (Wpos(p) > 1) {
        const int spare = Wpos(p) - 2;
        if (spare > 0) {
            if (change == 0) {
                if (p == 24 && featMyBackPastPrime == myPrimeLow) scoreTerm5 += 3;
                for (int t = p; t <= 23; ++t) scoreTerm5 += spare * (24 - t);
            } else {
                for (int t = p; t <= 23; ++t) scoreTerm5 -= spare * (t - 18);
            }
        }
        p = p - 1;
    }
}

// A new blot on the ace point, and the ace point started from nothing.
void scoreAcePointBlotAndSlot() {
    if (Wpos(24) == 1 && myHomeBlots > myHomeBlotsBefore) {
        if (featMyHomePoints < 3) {
            scoreTerm5 -= 5;
            if (Bpos(24) == 0 && Wpos(12) > 2) scoreTerm5 -= 20;
        }
        scoreTerm5 -= myHomeBlots - 1;
        if (myBackBefore < 12 && oppBackBefore < 24) {
            if (Bpos(12) > 3) scoreTerm5 -= 100;
            if (featMyHomePointsBefore > 3 && Bpos(myPrimeHighBefore + 1) == 1) scoreTerm5 += 3 * myHomeBlots;
        }
    }
    if (Bpos(24) == 0) {
        if (Wpos(24) > 0) {
            if (featPointValueGain < 1 && Wpos(23) < 2 && featShots > 10 && myPrimeLength < 5)
                scoreTerm5 -= 100 * myHomeBlots;
            if (Bpos(23) < 3 && myPrimeHigh < 23) {
                if (featMyHomePoints < 4 && Bpos(19) < 5 && Bpos(23) < 2) {
                    scoreTerm5 -= 2;
                    if (featOppTrappedBefore == 0) scoreTerm5 -= 6;
                }
                scoreTerm5 -= 2;
            }
        }
        if (Wpos(23) > 3) scoreTerm5 -= 3;
    }
}

// Checkers taken off the outfield points up to the top of the start run, and the
// rules for a run that starts at point 20 or higher.
void scoreOutfieldPoints() {
    int loss = 0;
    if (myPrimeLow < 20) {
        for (int p = 17; p <= myPrimeHighBefore; ++p) {
            if (Bpos(p) < 4) {
                loss = loss + Bpos(p) - Wpos(p);
                if (Wpos(p) > 4) loss = loss + 1;
            }
            if (Wpos(p) > 5 && Wpos(p) - Bpos(p) > 1) scoreTerm5 -= 20;
        }
        if (featMyCheckersOutsideHomeBefore > featMyCheckersOutsideHome) {
            for (int p = myPrimeLow; p <= myPrimeHigh; ++p) {
                if (Wpos(p) == 3 && Bpos(p) < 3 && featOppTrappedBefore > 0 && featOppTrappedBefore - Wpos(25) > 0 &&
                    oppPrimeLength < 6 && oppBackOutsideBefore > 5 && myBackBefore < oppBackOutsideBefore &&
                    myBackOutsideBefore > oppBackOutsideBefore && myBackBefore < myBackOutsideBefore &&
                    featOutfieldPointsGained + featOutfieldPointsGainedAhead + featHomePointsGained +
                            featBlotsBelowOppBack ==
                        0)
                    scoreTerm5 += 1;
            }
        }
        if (loss > 0) {
            if ((oppBackBefore > myPrimeHighBefore + 1 || Wpos(myPrimeHigh + 1) == -1) && featPointValueGain == 0)
                scoreTerm5 -= 3 * loss;
            scoreTerm5 += featHomePointsGained - loss;
            if (Wpos(19) < Bpos(19) && featMyCheckersOutsideHomeBefore > featMyCheckersOutsideHome &&
                featHits + featHomePointsGained < 1 && myHomeBlots == myHomeBlotsBefore && featMyHomePoints < 4)
                scoreTerm5 -= 50;
        }
        if (myBackBefore < myPrimeLowBefore && Wpos(myPrimeHigh) < Bpos(myPrimeHigh) &&
            myHomeBlots + featHomePointsGained == myHomeBlotsBefore)
            scoreTerm5 -= 2;
        if (oppBackOutsideBefore < 7 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 &&
            oppBackBefore - myHomeBlots - featMyBlotsInMyOuterBefore == 25)
            scoreTerm5 += featMyBlotsInOppOuter + featMyBlotsInMyOuter - featOutfieldPointsGainedAhead;
    } else {
        if (myPrimeHighBefore < 24 && Wpos(19) == Bpos(19) && featMyBack < 7)
            scoreTerm5 += 20 * (featMyCheckersOutsideHome - featMyCheckersOutsideHomeBefore);
        if (Bpos(19) < 1) scoreTerm5 += 20 * Wpos(19);
        if (raceLead > -1 && myPrimeLowBefore > 20 && oppOutsideBefore > 1 && myBackBefore < 12)
            scoreTerm5 -= 100 * myHomeBlots;
    }
}

// A heap of six or more on point 19.
void scoreHeapOnNineteen() {
    if (Wpos(19) > 5) {
        if (featPointValueGain + featMyHomePoints == 1) {
            scoreTerm5 += 10 * (Bpos(19) - Wpos(19));
            if (myEnterChance > 75) scoreTerm5 -= 140;
        }
        if (myEnterChance > 75) scoreTerm5 -= 30;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The blocks
// ---------------------------------------------------------------------------

namespace {

// The cover-roll count reads the two boards, the candidate's features and scalars
// below and two start-position words, nothing of the turn-wide words: it is the
// same in the pre-pass's evaluation and in the main pass, and is kept per
// candidate with its exact inputs.
struct CoverInputs {
    word board[31];
    word workBoard[31];
    word words[13];

    // Word arrays without padding: equal exactly when their bytes are.
    bool operator==(const CoverInputs& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

static_assert(std::has_unique_object_representations_v<CoverInputs>);

struct CoverOutputs {
    word marks[67];  // rollTable cells 100..166
    word term;       // scoreTerm5
    word coverRolls;
};

CandidateMemo<CoverInputs, CoverOutputs> coverMemo;

void readCoverInputs(CoverInputs& in) {
    for (int p = 0; p <= 30; ++p) in.board[p] = board.a[p];
    for (int p = 0; p <= 30; ++p) in.workBoard[p] = workBoard.a[p];
    const word words[13] = {featOppBack,     featMyHomePoints, featOppTrapped,      featShots,
                            featMyBack,      featDistantShots, featMyCheckersOutsideHome,
                            myPrimeLow,      myPrimeLength,    myPrimeHigh,         myHomeBlots,
                            oppBackBefore,   myBackOutsideBefore};
    for (int k = 0; k < 13; ++k) in.words[k] = words[k];
}

void markCoverRolls();

}  // namespace

void countCoverRolls(StructureLocals& L) {
    auto* slot = coverMemo.slotFor(loopIndex);
    CoverInputs in;
    if (slot != nullptr) {
        readCoverInputs(in);
        if (const CoverOutputs* kept = coverMemo.find(slot, in)) {
            for (int k = 0; k <= 66; ++k) rollTable.a[100 + k] = kept->marks[k];
            scoreTerm5 = kept->term;
            featCoverRolls = kept->coverRolls;
            return;
        }
    }
    markCoverRolls();
    if (slot != nullptr) {
        slot->in = in;
        for (int k = 0; k <= 66; ++k) slot->out.marks[k] = rollTable.a[100 + k];
        slot->out.term = scoreTerm5.raw();
        slot->out.coverRolls = featCoverRolls;
        slot->filled = true;
    }
}

namespace {

// Marks in rollTable cells 100..166 the rolls that cover or use the blots left.
void markCoverRolls() {
    copyCoverCells();
    forgetSingleMoveNeeds();
    rollTable.clear(100, 166);
    scoreTerm5 = 0;
    const CoverScan cs = coverStartAndBlots();

    // Every roll scans the same points: those above s, up to the first that ends
    // the scan, that hold fewer than two of the mover's checkers. They are listed
    // once, in scan order.
    static std::vector<int> targets;
    targets.clear();
    for (int p = cs.s + 1;; ++p) {
        if (Wcov(p) < 2) targets.push_back(p);
        if (p > 23 || p == featOppBack || (p == myPrimeHigh + 1 && featOppBack < 19)) break;
    }

    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            if (rollTable[100 + 10 * b + a] > 0) continue;
            int kind = 0;
            for (const int p : targets) {
                kind = coverKindAtTarget(cs, a, b, p);
                if (kind > 0) break;
            }
            if (kind > 0) {
                rollTable[100 + 10 * b + a] = 1;
                rollTable[100 + 10 * a + b] = 1;
            }
        }
    }

    int marks = 0;
    for (int i = 100; i <= 166; ++i) marks += rollTable[i];
    featCoverRolls = marks;
}

}  // namespace

void applyMidPointRules(StructureLocals& L) {
    L.pointValueDiscount = 0;
    if (Bpos(12) > Wpos(12) && featOppBack > 12) {
        // The mid-point stays made.
        if (Wpos(12) > 1) {
            if (featShots < 11) {
                if (!(featMyBackPastPrime != 12 && oppBackOutsideBefore >= 12)) {
                    if (Wpos(25) == -1 && Wpos(18) < 2 && Wpos(17) > 1) {
                        scoreTerm5 += 20 * (Bpos(12) - Wpos(12)) - 20;
                        if (featMyBlotsInMyOuter < featMyBlotsInMyOuterBefore) scoreTerm5 += 40;
                    }
                    if (Wpos(17) < 5 && featMyPointsAbovePrimeBefore == 1) scoreTerm5 += 5;
                    if (Bpos(12) > 3) {
                        if ((myEscapeChance > 31 || featShots < 6) &&
                            Bpos(12) == featMyCheckersOutsideHomeBefore - featMyTrappedBefore)
                            scoreTerm5 += 30 * featMyBlotsInMyOuter;
                        scoreTerm5 += 5;
                    }
                    if (Wpos(19) > 5) scoreTerm5 -= 10;
                }
                if (featOutfieldPointsGained > -1) scoreTerm5 += featMyBlotsInMyOuter;
            }
            if (Bpos(myBackOutsideBefore) > 1 && Bpos(12) - Wpos(12) > 1)
                scoreTerm5 += 12 * featOutfieldPointsGainedAhead;
        }
        // The mid-point was made at the start.
        if (Bpos(12) > 1) {
            if (Wpos(12) < 2) {
                if (Wpos(20) < -1 && myBackBefore < oppPrimeLow && maxHomePointsGained > 0 && myPrimeLength < 5 &&
                    (featMyBack < 10 || featBlotsBelowOppBack > 0) && raceLead > -20 &&
                    featMyPointsAbovePrimeBefore == 1 && Bpos(1) - Wpos(1) < 2)
                    L.pointValueDiscount = 40;
                if (featOppBack < myPrimeLow) scoreTerm5 -= 10;
            }
            if (Wpos(13) < 0 && (featOutfieldPointsGained < 1 || featShots > 0))
                scoreTerm5 -= 2 * featMyBlotsInOppOuter;
        }
    }
}

void addCoverRolls(StructureLocals& L) {
    if (featCoverRolls == 0) {
        int p = 24;
        while (Wpos(p) > 1) p = p - 1;
        while (p > 19) {
            p = p - 1;
            if (Wpos(p) > 2) featCoverRolls = featCoverRolls + 1;
        }
        if (p == 19 && Wpos(19) == 1) {
            while (p > 13) {
                p = p - 1;
                if (Wpos(p) > 0) featCoverRolls = featCoverRolls + 11;
            }
        }
    }
    scoreTerm5 += featCoverRolls;
}

void applySafeFollowUpRule(StructureLocals& L) {
    if (maxMyBack > 17 && featShots == minShots && myCheckers == 15) {
        if (!(Wpos(25) <= -2 && myPrimeHighBefore >= 19)) {
            CountFollowUpRolls();
            if (featFollowUpRolls == maxFollowUpRollsSafest && featMyHomePointsBefore + featOppAnchors < 6 &&
                myPrimeLowBefore < 19)
                scoreTerm5 += 50;
            if (Wpos(featMyBack) == 3 && Wpos(featMyBack + 1) < 3) scoreTerm5 -= 20;
        }
        scoreTerm5 += 40;
    }
}

bool scoreHomeStacking(StructureLocals& L) {
    int room = 0;
    int overflow = 0;
    int slotMark = 0;
    const int low = myPrimeLow > 19 ? 19 : myPrimeHigh;
    if (myPrimeLength >= 6) return false;

    const bool scanRuns =
        !((myPrimeHigh == 24 && myPrimeLow <= myPrimeLowBefore &&
           (myPrimeHigh > myPrimeHighBefore || (myPrimeLowBefore < 21 && oppBackBefore > 18) || myBackBefore > 12 ||
            featOppTrappedBefore + featMyTrappedBefore + maxHitsOutsideHome + oppOutsideBefore < 2)) ||
          featMyCheckersOutsideHomeBefore == 1);
    if (scanRuns) {
        for (int p = 24; p >= low; --p) {
            if (Wpos(p) < 1) room = room + 2;
            if (Wpos(p) == 1) {
                if (slotMark == 0 && Bpos(p) == 0 && oppBackBefore == myPrimeHighBefore + 1 && p < 24 &&
                    Wpos(p - 1) < 2) {
                    slotMark = p;
                    scoreTerm5 -= 1;
                }
                room = room + 1;
            }
            if (Wpos(p) > 2) {
                room = room - (Wpos(p) - 2);
                if (room < 0) {
                    overflow = overflow - room;
                    room = 0;
                }
            }
            if (Wpos(p) > 3 && featOppBack > myPrimeHighBefore && Bpos(12) > 1 && featMyHomePointsBefore < 4 &&
                p > myPrimeHighBefore) {
                if (Wpos(p) > 4 && Wpos(p) > Bpos(p)) {
                    scoreTerm5 -= 150;
                    if (featMyHomePointsBefore + myPrimeLength < 4) scoreTerm5 -= 650;
                }
                if (Bpos(p) < 4) scoreTerm5 -= 5;
            }
            if (Wpos(p) > 4) scoreTerm5 -= Wpos(p) - 4;
        }
    }
    scoreTerm5 -= 40 * overflow;
    if (myBackBefore < oppPrimeLow && oppBackBefore < 25) {
        if (myPrimeLength + featMyHomePoints < 4) scoreTerm5 -= 100 * overflow;
        scoreTerm5 -= 60 * overflow;
    }

    if (myPrimeHighBefore < 24 && featMyHomePoints < 5) scoreAcePointHeap();
    return true;
}

void scoreSparesSlotsAndOutfield(StructureLocals& L) {
    const int change = deepPointsChange();
    scoreSpareDistribution(change);
    scoreAcePointBlotAndSlot();
    scoreOutfieldPoints();
    scoreHeapOnNineteen();
}

// ---------------------------------------------------------------------------
// The sections
// ---------------------------------------------------------------------------

void scoreCoverAndHomeShape(StructureLocals& L) {
    // With four or fewer checkers left no count is made: scoreTerm5 and
    // featCoverRolls go on from their values on entry.
    if (myCheckers > 4) countCoverRolls(L);
    applyMidPointRules(L);
    addCoverRolls(L);
    applySafeFollowUpRule(L);
    if (scoreHomeStacking(L)) scoreSparesSlotsAndOutfield(L);
}

void scorePointValueFamilies(StructureLocals& L) {
    if (maxPointValueGain < 0) {
        scorePointValueWithoutGain(L);
        return;
    }
    if (featMyHomePoints == 5 && maxPrimeLength < 6 && myEscapeChance > 0) applyFiveHomePointRules(L);

    // The family gate.
    L.deferredBonus = 0;
    if (featPointValueGain != maxPointValueGain) {
        if (featPointValueGain >= 0) {
            applyLowerPointValueRules(L);
        } else {
            applyNegativePointValueRules(L);
        }
    } else {
        if (featPointValueGain != 0) {
            applyBestPointValueRules(L);
        } else {
            applyZeroBestPointValueRules(L);
        }
        applyHitAndOutfieldWindowRules(L);
    }
    applyJoinAndPointValueDiscount(L);
}

void scoreExposure(StructureLocals& L) {
    applyExposureEntry(L);
    if (featOppBack < 19) {
        applyOpenHomeBoardRules(L);
        applyStructureDivisor(L);
    } else {
        applyHomeBoardExposureRules(L);
    }
}

}  // namespace structure

void ScoreStructure() {
    structure::StructureLocals L;
    structure::scoreCoverAndHomeShape(L);
    structure::scorePointValueFamilies(L);
    structure::scoreExposure(L);
    structure::applyFinalAdjustments(L);
}

}  // namespace corvell
