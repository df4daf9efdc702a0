// Position and candidate analysis.
//
// AnalysePosition describes the position in `board` before any candidate is made
// (the start-position words); AnalyseCandidate turns the position after a
// candidate (`workBoard`, W) into the feature record of workArray cells 0..49 and
// the candidate scalars, partly by comparing it with `board` (B); AnalysePrimes
// finds, for each side, the checkers trapped behind the other side's run, the
// anchors and the chance to escape.
//
// Every routine reads the start-position and turn-wide words as they stand at the
// call: during the start-position analysis they still hold the previous search's
// values, and during the pre-pass the turn-wide words are still being built.
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/engine.h"
#include "engine/memo.h"

namespace corvell {

namespace {

// The chance tables for the counts that occur (0..6 made points, 0..36 rolls),
// computed once in extended precision; other counts take the extended form.
struct ChanceTables {
    int enter[7];
    int escape[37];
    ChanceTables() {
        for (int n = 0; n <= 6; ++n) enter[n] = 100 - ROUND(F(2.778f) * n * n);
        for (int n = 0; n <= 36; ++n) escape[n] = ROUND(F(2.78f) * n);
    }
};
const ChanceTables& chanceTables() {
    static const ChanceTables tables;
    return tables;
}

}  // namespace

int EnterChancePercent(int n) {
    if (n >= 0 && n <= 6) return chanceTables().enter[n];
    return 100 - ROUND(F(2.778f) * n * n);
}

int EscapeChancePercent(int n) {
    if (n >= 0 && n <= 36) return chanceTables().escape[n];
    return ROUND(F(2.78f) * n);
}

namespace {

// Percent chance that a checker on the bar enters against n made points.
int enterChance(int n) { return EnterChancePercent(n); }

// Percent chance to escape with n escaping rolls out of 36.
int escapeChance(int n) { return EscapeChancePercent(n); }

// 2^k stored into a word, rounded (ties to even): 0 for negative k.
int powerOfTwo(int k) { return PowerOfTwoWord(k); }

void markRoll(int d1, int d2) {
    rollTable[10 * d1 + d2] = 1;
    rollTable[10 * d2 + d1] = 1;
}

int sumRollMarks() {
    int n = 0;
    for (int i = 11; i <= 66; ++i) n += rollTable[i];
    return n;
}

void exchangeBoards() {
    for (int p = 0; p <= 25; ++p) {
        const word t = board[p];
        board[p] = workBoard[p];
        workBoard[p] = t;
    }
}

// ---------------------------------------------------------------------------
// AnalysePosition
// ---------------------------------------------------------------------------

// The opponent's run of made points that contains his highest made point at or
// below point 7.
void findOpponentRun() {
    int p = 7;
    while (p > 0 && B(p) > -2) --p;
    while (p > 0 && B(p) <= -2) --p;
    oppPrimeLow = static_cast<word>(p + 1);
    int count = 0;
    int q = oppPrimeLow;
    while (B(q) <= -2) {
        ++count;
        ++q;
    }
    oppPrimeLength = static_cast<word>(count);
    oppPrimeHigh = static_cast<word>(oppPrimeLow + count - 1);
}

void computeEnterChance() {
    int n = 0;
    for (int p = 1; p <= 6; ++p) {
        if (B(p) <= -2) ++n;
    }
    myEnterChance = static_cast<word>(enterChance(n));
}

void countOpponentCheckers() {
    int all = 0;
    int outside = 0;
    for (int p = 1; p <= 25; ++p) {
        if (B(p) < 0) {
            all -= B(p);
            if (p >= 7) outside -= B(p);
        }
    }
    oppCheckers = static_cast<word>(all);
    oppOutsideBefore = static_cast<word>(outside);
}

// Points below the opponent's highest made point under 18 that he has not made.
void countOpponentBoardGaps() {
    int p = 1;
    for (int k = 17; k >= 1; --k) {
        if (B(k) <= -2) {
            p = k;
            break;
        }
    }
    int gaps = 0;
    for (int k = p - 1; k >= 1; --k) {
        if (B(k) > -2) ++gaps;
    }
    oppBoardGaps = static_cast<word>(gaps);
}

void findRearmostBefore() {
    myBackBefore = 25;
    for (int p = 0; p <= 24; ++p) {
        if (B(p) > 0) {
            myBackBefore = static_cast<word>(p);
            break;
        }
    }
    oppBackBefore = 0;
    for (int p = 25; p >= 1; --p) {
        if (B(p) < 0) {
            oppBackBefore = static_cast<word>(p);
            break;
        }
    }
}

void findRearmostOutsideBefore() {
    myBackOutsideBefore = 25;
    const int low = oppBackBefore < 6 ? oppBackBefore : 6;
    for (int p = low + 1; p <= 24; ++p) {
        if (B(p) > 0) {
            myBackOutsideBefore = static_cast<word>(p);
            break;
        }
    }
    oppBackOutsideBefore = 0;
    const int high = myBackBefore > 19 ? myBackBefore : 19;
    for (int p = high - 1; p >= 1; --p) {
        if (B(p) < 0) {
            oppBackOutsideBefore = static_cast<word>(p);
            break;
        }
    }
}

// The features of the start position itself: the two boards are exchanged around
// the candidate analysis. The run words of the start position are cleared first.
void analyseStartPosition() {
    exchangeBoards();
    myPrimeLengthBefore = 0;
    myPrimeHighBefore = 0;
    myPrimeLowBefore = 0;
    AnalyseCandidate();
    exchangeBoards();
}

// In a search with a mover's checker on the bar, the rearmost point counts from
// where the first candidate enters (or the next point holding a checker). The
// raise stops at 25 should the first candidate not enter from the bar (a stale
// list outside a search).
void adjustRearmostForBar() {
    loopIndex = -1;
    if (myBackBefore == 0 && moveStep1[0] > 0 && die1 > 0) {
        do {
            ++myBackBefore;
        } while (myBackBefore != moveStep1[0] && B(myBackBefore) <= 0 && myBackBefore < 25);
    }
}

void countOpponentBlockersAhead() {
    oppBlockersAheadBefore = 0;
    if (myBackBefore < oppPrimeLow) {
        for (int p = myBackBefore; p <= myBackBefore + 6; ++p) {
            if (B(p) <= -3 || (p > 6 && B(p) < 0)) ++oppBlockersAheadBefore;
        }
    }
}

void copyStartFeatures() {
    myPrimeLengthBefore = myPrimeLength;
    myPrimeHighBefore = myPrimeHigh;
    myPrimeLowBefore = myPrimeLow;
    myEscapeChanceBefore = myEscapeChance;
    oppEnterChanceBefore = oppEnterChance;
    oppEscapeChanceBefore = oppEscapeChance;
    myHomeBlotsBefore = myHomeBlots;
    featShotsBefore = hitRollCount;
    featEffectiveRaceLeadBefore = featEffectiveRaceLead;
    featMyBlotsInOppHomeBefore = featMyBlotsInOppHome;
    featOppBlotsInMyHomeBefore = featOppBlotsInMyHome;
    featMyHomePointsBefore = featMyHomePoints;
    featOppBlotsInOppHomeBefore = featOppBlotsInOppHome;
    featMyTrappedBefore = featMyTrapped;
    featOppTrappedBefore = featOppTrapped;
    featMyAnchorsBefore = featMyAnchors;
    featMyCheckersOutsideHomeBefore = featMyCheckersOutsideHome;
    featMyBlotsInMyOuterBefore = featMyBlotsInMyOuter;
    featOppBlotsInOppOuterBefore = featOppBlotsInOppOuter;
    featMyPointsAbovePrimeBefore = featMyPointsAbovePrime;
}

// Plan class of the start position: 1 for a position to play for a prime or a
// holding game, 2 for a late race-like position, else 0.
void choosePlan() {
    planFlag = 0;
    if (oppCheckers == 15 && featOppTrapped < 5) {
        if (myBackBefore > oppPrimeHigh || myEscapeChance > 31) planFlag = 1;
        int pipsOutside = 0;
        int checkersOutside = 0;
        for (int p = 7; p <= 25; ++p) {
            if (B(p) < 0) {
                pipsOutside += -B(p) * (p - 6);
                checkersOutside += -B(p);
            }
        }
        const int half = ROUND(static_cast<ext>(myCheckers + 1) / 2);
        if (checkersOutside > 6 || pipsOutside > 7 * half) planFlag = 0;
        if (featOppTrappedBefore == 1 && myBackBefore < oppBackOutsideBefore) planFlag = 1;
        if (featOppAnchors > 0 && featMyHomePointsBefore == 5) planFlag = 0;
        if (featOppAnchors > 1) planFlag = 0;
    }
    if (oppCheckers < 5 || raceLead < 10) planFlag = 2;
    if (oppBackOutsideBefore < 2 && B(1) != -1) planFlag = 0;
}

// The opponent's rolls with which he bears off all his remaining checkers next
// turn, played greedily from his rearmost point in his own view.
void countOpponentBearOffRolls() {
    oppBearOffRolls = 0;
    if (!(myCheckers == 15 && oppCheckers < 5 && oppBackBefore < 25)) return;
    rollTable.clear(11, 66);
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int k = 1; k <= 24; ++k) scratchBoard[k] = static_cast<word>(-B(25 - k));
            for (int k = 25; k <= 30; ++k) scratchBoard[k] = 0;
            int movesLeft = a == b ? 4 : 2;
            int die = b;
            for (int p = 25 - oppBackBefore; p <= 24 && movesLeft > 0; ++p) {
                while (movesLeft > 0 && scratchBoard[p] > 0 && scratchBoard[p + die] > -2) {
                    scratchBoard[p] = static_cast<word>(scratchBoard[p] - 1);
                    if (scratchBoard[p + die] == -1) {
                        scratchBoard[p + die] = 1;
                    } else {
                        scratchBoard[p + die] = static_cast<word>(scratchBoard[p + die] + 1);
                    }
                    --movesLeft;
                    die = a;
                }
            }
            bool left = false;
            for (int k = 1; k <= 24; ++k) {
                if (scratchBoard[k] > 0) left = true;
            }
            if (!left) markRoll(a, b);
        }
    }
    oppBearOffRolls = static_cast<word>(sumRollMarks());
}

// ---------------------------------------------------------------------------
// AnalyseCandidate
// ---------------------------------------------------------------------------

void clearFeatures() { workArray.clear(0, 49); }

void findRearmostCheckers() {
    featMyBack = 25;
    for (int p = 0; p <= 24; ++p) {
        if (W(p) > 0) {
            featMyBack = static_cast<word>(p);
            break;
        }
    }
    featOppBack = 0;
    for (int p = 25; p >= 1; --p) {
        if (W(p) < 0) {
            featOppBack = static_cast<word>(p);
            break;
        }
    }
    featOppBackOutfield = 0;
    for (int p = 18; p >= 1; --p) {
        if (W(p) < 0) {
            featOppBackOutfield = static_cast<word>(p);
            break;
        }
    }
    featMyBackPastPrime = 25;
    const int low = oppPrimeHigh < 6 ? oppPrimeHigh : 6;
    for (int p = low + 1; p <= 24; ++p) {
        if (W(p) > 0) {
            featMyBackPastPrime = static_cast<word>(p);
            break;
        }
    }
}

void computeOpponentEnterChance() {
    int n = 0;
    for (int p = 19; p <= 24; ++p) {
        if (W(p) >= 2) ++n;
    }
    oppEnterChance = static_cast<word>(enterChance(n));
}

// The mover's run of made points: searched from 18 (or 20) upward, then downward
// to 13, then to its top; counted down from the top.
void findMoverRun() {
    int p = 18;
    if (oppEnterChance == 31 && myPrimeHighBefore > 19 && W(19) < 2) p = 20;
    while (W(p) < 2 && p < 24) ++p;
    while (W(p) < 2 && p > 13) --p;
    while (W(p) >= 2 && p < 24) ++p;
    if (W(p) < 2) --p;
    myPrimeHigh = static_cast<word>(p);
    int count = 0;
    int q = myPrimeHigh;
    while (W(q) >= 2) {
        ++count;
        --q;
    }
    myPrimeLength = static_cast<word>(count);
    myPrimeLow = static_cast<word>(q + 1);
    if (count == 0) {
        myPrimeHigh = 24;
        myPrimeLow = 24;
    }
}

// Home points made, gained against `board`, and broken.
void countHomePoints() {
    for (int p = 19; p <= 24; ++p) {
        if (W(p) >= 2) {
            ++featMyHomePoints;
            ++featHomePointsGained;
            if (p < featOppBack) ++featHomePointsAhead;
        }
        if (B(p) >= 2) {
            --featHomePointsGained;
            if (p < featOppBack && W(p) < 2) featHomeBreak = 1;
        }
        if (featHomePointsGained < 0 && (p < featOppBack || featOppBack == 25)) featHomeBreak = 2;
    }
}

// Outer-board points made or broken; the first count only for points whose
// home-side stretch up to six points ahead is not all made.
void countOutfieldPoints() {
    for (int p = 13; p <= 18; ++p) {
        if (W(p) >= 2 || B(p) >= 2) {
            int q = 19;
            while (q <= p + 6 && !(W(q) < 2 || W(q) < 0)) ++q;
            if (B(p) < 2) {
                if (q < p + 7) ++featOutfieldPointsGained;
                if (p < featOppBack) ++featOutfieldPointsGainedAhead;
            }
            if (B(p) >= 2 && W(p) < 2) {
                if (q < p + 7) --featOutfieldPointsGained;
                if (p < featOppBack) --featOutfieldPointsGainedAhead;
            }
        }
    }
}

void countMoverCheckers() {
    int all = 0;
    int inOppHome = 0;
    int outsideHome = 0;
    for (int p = 0; p <= 24; ++p) {
        if (W(p) > 0) {
            all += W(p);
            if (p <= 6) inOppHome += W(p);
            if (p <= 18) outsideHome += W(p);
        }
    }
    myCheckers = static_cast<word>(all);
    featMyCheckersInOppHome = static_cast<word>(inOppHome);
    featMyCheckersOutsideHome = static_cast<word>(outsideHome);
}

// Points 1..18: the mover's points above the opponent's run, the opponent's blots
// with the mover's checkers behind them, his outer points and his leading checker.
void scanOutfield() {
    bool leadFound = false;
    for (int p = 1; p <= 18; ++p) {
        if (W(p) >= 2 && p < 13 && (p > 6 || p > oppPrimeHigh)) {
            ++featMyPointsAbovePrime;
            if (p < featOppBackOutfield) ++featMyPointsAbovePrimeAhead;
        }
        if (W(p) == -1) {
            ++featOppBlotsOutsideMyHome;
            const int from = p - 6 > 1 ? p - 6 : 1;
            int attackers = 0;
            for (int k = from; k <= p - 1; ++k) {
                if (W(k) > 0) ++attackers;
            }
            featAttackersOnOppBlots = static_cast<word>(featAttackersOnOppBlots + attackers);
        }
        if (W(p) <= -2 && p > 6 && p < 13) ++featOppPointsInOppOuter;
        if (!leadFound && p > 6 && p > oppPrimeHigh && W(p) < 0) {
            featOppLeadOutfield = static_cast<word>(p);
            leadFound = true;
        }
    }
    if (!leadFound) featOppLeadOutfield = featOppBack;
}

// The four quarters, k = 1..6 in each: blots of both sides, the mover's blots
// below the opponent's rearmost checker and the depth of his back checkers.
void scanQuarters() {
    myHomeBlots = 0;
    for (int k = 1; k <= 6; ++k) {
        if (W(k) == -1) {
            ++featOppBlotsInOppHome;
            if (k > featMyBack) ++featOppHomeBlotsAhead;
        }
        if (featOppBack > 18 && W(featOppBack - k) == 1) {
            ++featBlotsBelowOppBack;
            if (featOppBack - k > 18) ++featBlotsBelowOppBackInHome;
        }
        if (W(k) == 1 && k < featOppBackOutfield) ++featMyBlotsInOppHome;
        if (W(k) > 0) featMyBackDepth = static_cast<word>(featMyBackDepth + W(k) * (7 - k));
        if (W(k + 6) == 1) ++featMyBlotsInOppOuter;
        if (W(k + 6) == -1) ++featOppBlotsInOppOuter;
        if (W(k + 12) == 1) ++featMyBlotsInMyOuter;
        if (W(k + 12) == -1) ++featOppBlotsInMyOuter;
        if (W(k + 18) == 1) ++myHomeBlots;
        if (W(k + 18) == -1) ++featOppBlotsInMyHome;
    }
}

void countHits() { featHits = static_cast<word>(B(25) - W(25)); }

// Builders for an attack while two or more opponent checkers are on the bar.
void countBlitzBuilders() {
    if (!(W(25) <= -2 && featHomePointsGained > -1 && featOppAnchors + featMyHomePoints < 6)) return;
    int L = myPrimeLow > myPrimeLowBefore ? myPrimeLow : myPrimeLowBefore;
    if (featMyHomePoints == 5 || myPrimeHigh == 23) L = 19;
    int w = 1;
    for (int p = 13; p <= myPrimeHigh; ++p) {
        if (p == 19 && myPrimeHigh == 24) break;
        if (W(p) > 0 && (W(p) >= 3 || p < L)) {
            int weight = 0;
            if (p > myPrimeHigh - 6) {
                weight = 2;
                if (myHomeBlots == 1) weight = 4;
            } else {
                if (myPrimeHigh < 24 && myHomeBlots == 0 &&
                    featOutfieldPointsGainedAhead + featMyBlotsInMyOuter + myPrimeLow - 19 == 1) {
                    w = 0;
                }
                weight = w;
            }
            if (W(19) == 1) weight = 4;
            featBlitzBuilders = static_cast<word>(featBlitzBuilders + weight);
            w = 1;
        }
    }
}

void findNewHomePointTop() {
    if (featOppBack < 24 && featHomePointsGained > 0) {
        for (int p = 24; p >= 19; --p) {
            if (W(p) >= 2 && B(p) < 2) {
                featNewHomePointTop = static_cast<word>(p);
                break;
            }
        }
    }
}

void countPips() {
    int oppPips = 0;
    int myPips = 0;
    int oppEffective = 0;
    int myEffective = 0;
    for (int p = 0; p <= 25; ++p) {
        if (W(p) < 0) {
            oppPips += -W(p) * p;
            oppEffective += -W(p) * ((p == 1 || p == 2) ? 3 : p);
        }
        if (W(p) > 0) {
            myPips += W(p) * (25 - p);
            myEffective += W(p) * ((p == 23 || p == 24) ? 3 : 25 - p);
        }
    }
    featOppPips = static_cast<word>(oppPips);
    featMyPips = static_cast<word>(myPips);
    featRaceLead = static_cast<word>(featOppPips - featMyPips);
    raceLead = featRaceLead;
    featEffectiveRaceLead = static_cast<word>(oppEffective - myEffective);
}

// The opponent's rolls that hit a mover's blot between his run (or point 7) and
// his rearmost checker; the count taken at the distant blots is kept as well.
void countShots() {
    hitRollCount = 0;
    int s = 7;
    if (oppPrimeHigh < 6) s = oppPrimeHigh;
    for (word p = static_cast<word>(s); p <= featOppBack; ++p) {
        if (W(p) == 1) {
            CountHittingRolls(p);
            if (p < 13) featDistantShots = hitRollCount;
        }
        if (p == featOppBack - 7) featDistantShots = static_cast<word>(hitRollCount - featDistantShots);
    }
    featShots = hitRollCount;
}

void countBlotsInDirectRange() {
    for (int p = featMyBackPastPrime; p <= myPrimeLow - 1; ++p) {
        if (W(p) != 1) continue;
        bool inRange = false;
        for (int k = p + 1; k <= p + 6; ++k) {
            if (W(k) < 0) inRange = true;
        }
        if (inRange) {
            ++featBlotsInDirectRange;
            if (p < featOppBackOutfield) ++featBlotsInDirectRangeOutfield;
        }
    }
}

// Spare checkers on the home points, from 24 down, before and after the move.
void countHomeSpareChange() {
    int u = 0;
    int v = 0;
    int p = 24;
    while (p > 18 && W(p) >= 0) {
        if (p == myPrimeHigh && myPrimeLow < 20) p = 18;
        v = v + B(p) - 2;
        if (v > 0) {
            featHomeSpareChange = static_cast<word>(featHomeSpareChange - v);
            v = 0;
        }
        u = u + W(p) - 2;
        if (u > 0) {
            featHomeSpareChange = static_cast<word>(featHomeSpareChange + u);
            u = 0;
        }
        --p;
    }
}

// --- Point value -----------------------------------------------------------

// The limit point t: the opponent's rearmost checker in the home board.
int pointValueLimit() {
    int t = featOppBack;
    if (featOppBack < 19) t = 25;
    if (featOppBack == 25 && oppBackBefore > 18) t = oppBackBefore;
    if (B(25) == -1 && B(19) >= 2 && myPrimeHigh >= myPrimeHighBefore && maxHomePointsGained + featMyHomePointsBefore < 5) {
        t = 24;
        while (W(t) >= 2) --t;
    }
    return t;
}

// The start point s of the weighted points.
int pointValueStart(int t) {
    int s = t - 6 < 18 ? t - 6 : 18;
    while (W(s) >= 2 && (B(s - 1) >= 2 || W(s - 1) >= 2) && !(W(s - 1) == 0 && B(s) < 2 && s - 1 < 17)) --s;
    if (s < myPrimeHighBefore - 5 && myPrimeHigh < 24 && myPrimeHigh >= myPrimeHighBefore) s = myPrimeHigh - 5;
    return s;
}

// The home marker h: the first home point from 19 up that is not kept from the
// start position (nor an opponent point there).
int homeMarker() {
    int h = 19;
    while (h != featOppBack && h != 25 && ((W(h) >= 2 && B(h) >= 2) || B(h) <= -2)) ++h;
    if (featOppBack == 25 && oppBackBefore == 24 && W(24) >= 0 && featHomeBreak > 0) h = 99;
    return h;
}

// Weight of a home point while the opponent has a checker in the home board or on
// the bar.
int weightHomeAgainstBack(int p, int h, int w) {
    if (featOppBack == 25) {
        if (p == h || (p == h + 1 && B(p) < 2 && W(h) >= 2)) w = 58 - oppBackBefore;
        if (B(p) == -1 && featHomePointsGained > 0 && (p < 24 || myHomeBlots == 0)) {
            if ((p < myPrimeHigh + 4 || featHomePointsGained > 1) &&
                (!(myPrimeLow > myPrimeLowBefore && myPrimeLow >= 19) ||
                 (featMyHomePoints == 5 && myPrimeLength > 1 && featShots < minShots + 2 && oppBackOutsideBefore > 6))) {
                bool homePointGivenUp = false;
                for (int k = 19; k <= 24; ++k) {
                    if (B(k) >= 2 && W(k) < 2) homePointGivenUp = true;
                }
                if (!homePointGivenUp) {
                    w = 58 - oppBackBefore;
                    if (p == h) w = 59 - oppBackBefore;
                }
            }
            if (w < 8 && featMyHomePoints > 3 && W(18) >= 2 && p < 24) w = 8;
        }
    }
    if (B(p) == 1 && featOppBack > p && (p != h || p > myPrimeHigh + 1) && featHomePointsGained > 0 &&
        (myPrimeLength >= myPrimeLengthBefore || featMyHomePoints == 5) &&
        (featOppTrapped > 1 || maxPrimeLengthAheadOfOpp == 0 || featMyBack > oppPrimeHigh) &&
        (myPrimeLow < 20 || myPrimeLowBefore > 19) && (p < 24 || W(24) == 2)) {
        if (myHomeBlots == 0 || featShots == 0) w = 58 - oppBackBefore;
        if (minShots > 10) w = 58 - oppBackBefore;
        if (minShotsHitOne > 10 && oppBackBefore > p && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) {
            w = 58 - oppBackBefore;
        }
    }
    return w;
}

// Weight of an outfield point while the opponent has a checker in the home board
// or on the bar.
int weightOutfieldAgainstBack(int p, int h, int t, int w) {
    w = 51 - p;
    if (p < t - 6) {
        w = 1;
        if (featOppBack < 25) w = powerOfTwo(23 - h);
    }
    if (featOppBack == 25) {
        if (p == 18) {
            w = 57 - oppBackBefore;
            if (myPrimeLength == maxPrimeLength && myPrimeHigh == myPrimeHighBefore && B(myPrimeHighBefore + 1) == 1) {
                w = 24;
            }
            if (featMyHomePoints == 5) {
                if (oppBackBefore < 24 && featMyHomePointsBefore < 5) w = 8;
                if (myPrimeHigh == 23) {
                    if (B(25) <= -2) w = 0;
                    if (myPrimeHigh > myPrimeHighBefore + 1 && featMyTrappedBefore == 0) w = 0;
                }
            }
        }
        if (p < 18) {
            if (oppBackBefore == 25 && myPrimeHigh < maxRaisedPrimeHigh) w = w - 1;
            if (myPrimeLength == 5) {
                if (maxHomePointsGained == 0) w = 51 - p;
                if (maxHomeGainWithHomeHit == 0 || featMyHomePoints > 2) w = 51 - p;
            }
            if (W(p) < 2 && B(p) >= 2) {
                if (myBackBefore < oppBackOutsideBefore || p != maxMyBack || featOppTrappedBefore == 1) w = 1;
            }
            if (p < myPrimeHigh - 5) w = 0;
        }
    }
    return w;
}

// Weight of a point once the opponent has no checker in the home board.
int weightWithoutBack(int p, int h, int w) {
    if (p > 18) {
        if (p == h) w = 34;
        if (featMyHomePointsBefore > featMyHomePoints) w = 32;
    }
    if (p < 18) w = 0;
    if (p == 18) {
        int q = 24;
        while (W(q) >= 2) --q;
        if (q == 24) {
            if (featOutfieldPointsGained + featHomePointsGained > -1) {
                w = 33;
            } else {
                w = 24;
            }
        } else {
            w = q;
            if (B(q) < 2 && B(24) >= 2) w = powerOfTwo(24 - q) - 1;
        }
        if (W(19) < 1) w = 1;
        if ((myPrimeLow < 20 && myPrimeHigh > myPrimeHighBefore) || featHomePointsGained > 1) w = 1;
    }
    return w;
}

// Points made ahead of the opponent's checkers beyond the run and given up from
// the start position: each adds its distance below the opponent's next checker.
void correctPointsAheadOfOpponent() {
    if (!(oppBackBefore > myPrimeHigh && featOppBack < 25)) return;
    int r = myPrimeHigh + 1;
    while (r <= 23 && W(r) >= 0) ++r;
    if (r > 23) r = 24;
    int q = featOppBack - 7 < myPrimeLow - 1 ? featOppBack - 7 : myPrimeLow - 1;
    if (featMyHomePointsBefore < 2 && featOutfieldPointsGainedAhead < 1) q = r - 7;
    for (; q >= r - 6; --q) {
        if (W(q) >= 2 && B(q) < 2) featPointValueGain = static_cast<word>(featPointValueGain + r - q);
    }
}

void computePointValueGain() {
    const int t = pointValueLimit();
    const int s = pointValueStart(t);
    const int h = homeMarker();

    for (int p = s; p <= 24; ++p) {
        word w = static_cast<word>(powerOfTwo(24 - p));
        if (p > t) {
            w = static_cast<word>(25 - p);
            if (w < 3 && myBackBefore == myPrimeLowBefore) w = 2;
        }
        if (featOppBack > 18 && p > 18) w = static_cast<word>(weightHomeAgainstBack(p, h, w));
        if (featOppBack > 18 && p <= 18) w = static_cast<word>(weightOutfieldAgainstBack(p, h, t, w));
        if (featOppBack <= 18) w = static_cast<word>(weightWithoutBack(p, h, w));
        if (W(p) >= 2) featPointValueGain = static_cast<word>(featPointValueGain + w);
        if (B(p) >= 2) featPointValueGain = static_cast<word>(featPointValueGain - w);
    }

    correctPointsAheadOfOpponent();

    if (featOutfieldPointsGained < -1 && featHomePointsGained < 2 && featShots > 9 && oppBackBefore > myPrimeHigh) {
        featPointValueGain = static_cast<word>(featPointValueGain - 2);
    }
}

// --- AnalysePrimes ---------------------------------------------------------

struct SideView {
    int back;          // last point counted as behind the other side's run
    int farEnd;        // far end of the other side's run
    int ownRun;        // the side's own run length (0 when it does not count)
};

bool blockedInView(int k) { return scratchBoard[k] <= -2; }

// Rolls that carry a checker from `a` past the far end e (non-doublets) or above
// point 6 (doublets, at most four steps). A non-doublet escapes in either order
// alike: each pair is judged once and counted for both orders.
int countEscapingRolls(int a, int e) {
    int n = 0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = d1 + 1; d2 <= 6; ++d2) {
            const bool escapes = (a + d1 > e && !blockedInView(a + d1)) || (a + d2 > e && !blockedInView(a + d2)) ||
                                 ((!blockedInView(a + d1) || !blockedInView(a + d2)) && a + d1 + d2 > e &&
                                  !blockedInView(a + d1 + d2));
            if (escapes) n += 2;
        }
        bool escapes = false;
        int at = a;
        for (int step = 1; step <= 4; ++step) {
            const int next = at + d1;
            if (blockedInView(next)) break;
            at = next;
            if (at > 6) {
                escapes = true;
                break;
            }
        }
        if (escapes) ++n;
    }
    return n;
}

// One side's pass on the view in scratchBoard: trapped checkers, anchors and the
// escape chance.
void analyseSide(const SideView& v, word& trapped, word& anchors, word& escape) {
    int count = 0;
    for (int k = 0; k <= v.back; ++k) {
        if (scratchBoard[k] > 0) count += scratchBoard[k];
    }
    trapped = static_cast<word>(count);
    int made = 0;
    const int anchorTop = v.back < 6 ? v.back : 6;
    for (int k = 1; k <= anchorTop; ++k) {
        if (scratchBoard[k] >= 2) ++made;
    }
    anchors = static_cast<word>(made);

    int a = 0;
    if (v.ownRun > 5 && blockedInView(1)) {
        a = 2;
        while (blockedInView(a)) ++a;
        if (a > 6 && myPrimeHigh == 24) a = 0;
    }
    escape = static_cast<word>(escapeChance(countEscapingRolls(a, v.farEnd)));
}

}  // namespace

// ---------------------------------------------------------------------------

void AnalysePosition() {
    findOpponentRun();
    computeEnterChance();
    countOpponentCheckers();
    countOpponentBoardGaps();
    findRearmostBefore();
    findRearmostOutsideBefore();
    analyseStartPosition();
    adjustRearmostForBar();
    countOpponentBlockersAhead();
    copyStartFeatures();
    choosePlan();
    countOpponentBearOffRolls();
}

// ---------------------------------------------------------------------------
// The analysis of a candidate once per search
// ---------------------------------------------------------------------------

// Every block of AnalyseCandidate but the point value reads only the two boards,
// the start-position words below and what the earlier blocks computed; only the
// point value reads the turn-wide words, which the pre-pass is still building
// while it analyses the candidates again and again. The result of the other
// blocks is therefore kept per candidate index together with the exact inputs it
// came from, and used again only when every input is the same; the point value is
// computed anew at every call. A block that comes to read another word must add
// it to the key (or go after the point value's start).
namespace {

struct AnalysisInputs {
    word board[31];
    word workBoard[31];
    word start[32];

    // Word arrays without padding: equal exactly when their bytes are.
    bool operator==(const AnalysisInputs& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

// What the blocks before the point value leave: the feature record, the candidate
// scalars, the scratch view of AnalysePrimes and, when a blot was counted, the
// roll marks of the shots (CountHittingRolls also clears workBoard cells 26..30).
static_assert(std::has_unique_object_representations_v<AnalysisInputs>);

struct AnalysisOutputs {
    word features[50];
    word scalars[10];
    word scratch[31];
    word rollMarks[56];
    bool rollsMarked;
    // The point value last computed from these outputs, with the turn-wide words
    // it read (they change only between the passes of the pre-pass).
    bool pointValueKept;
    word pointValueTurnWords[8];
    word pointValue;
};

CandidateMemo<AnalysisInputs, AnalysisOutputs> analysisMemo;

void readAnalysisInputs(AnalysisInputs& in) {
    for (int p = 0; p <= 30; ++p) in.board[p] = board.a[p];
    for (int p = 0; p <= 30; ++p) in.workBoard[p] = workBoard.a[p];
    const word start[32] = {oppPrimeLength,
                            oppPrimeLow,
                            oppPrimeHigh,
                            myEnterChance,
                            oppCheckers,
                            oppOutsideBefore,
                            oppBoardGaps,
                            myBackBefore,
                            oppBackBefore,
                            myBackOutsideBefore,
                            oppBackOutsideBefore,
                            oppBlockersAheadBefore,
                            myPrimeLengthBefore,
                            myPrimeHighBefore,
                            myPrimeLowBefore,
                            myEscapeChanceBefore,
                            oppEnterChanceBefore,
                            oppEscapeChanceBefore,
                            myHomeBlotsBefore,
                            featShotsBefore,
                            featEffectiveRaceLeadBefore,
                            featMyBlotsInOppHomeBefore,
                            featOppBlotsInMyHomeBefore,
                            featMyHomePointsBefore,
                            featOppBlotsInOppHomeBefore,
                            featMyTrappedBefore,
                            featOppTrappedBefore,
                            featMyAnchorsBefore,
                            featMyCheckersOutsideHomeBefore,
                            featMyBlotsInMyOuterBefore,
                            featOppBlotsInOppOuterBefore,
                            featMyPointsAbovePrimeBefore};
    for (int k = 0; k < 32; ++k) in.start[k] = start[k];
}

word* candidateScalars[10] = {&myPrimeLength, &myPrimeLow,  &myPrimeHigh, &oppEnterChance, &myEscapeChance,
                              &oppEscapeChance, &myHomeBlots, &myCheckers, &raceLead, &hitRollCount};

void saveAnalysisOutputs(AnalysisOutputs& out, bool rollsMarked) {
    for (int k = 0; k < 50; ++k) out.features[k] = workArray.a[k];
    for (int k = 0; k < 10; ++k) out.scalars[k] = *candidateScalars[k];
    for (int k = 0; k <= 30; ++k) out.scratch[k] = scratchBoard.a[k];
    out.rollsMarked = rollsMarked;
    if (rollsMarked) {
        for (int k = 0; k < 56; ++k) out.rollMarks[k] = rollTable.a[11 + k];
    }
}

void restoreAnalysisOutputs(const AnalysisOutputs& out) {
    for (int k = 0; k < 50; ++k) workArray.a[k] = out.features[k];
    for (int k = 0; k < 10; ++k) *candidateScalars[k] = out.scalars[k];
    for (int k = 0; k <= 30; ++k) scratchBoard.a[k] = out.scratch[k];
    if (out.rollsMarked) {
        for (int k = 0; k < 56; ++k) rollTable.a[11 + k] = out.rollMarks[k];
        for (int k = 26; k <= 30; ++k) workBoard.a[k] = 0;
    }
}

// The turn-wide words the point value reads.
void readPointValueTurnWords(word (&w)[8]) {
    const word words[8] = {maxHomePointsGained, minShots,           minShotsHitOne, maxPrimeLengthAheadOfOpp,
                           maxPrimeLength,      maxRaisedPrimeHigh, maxHomeGainWithHomeHit, maxMyBack};
    for (int k = 0; k < 8; ++k) w[k] = words[k];
}

// The point value of the candidate whose other features `out` holds: computed, or
// taken from `out` when the turn-wide words it reads are the same as then.
void pointValueFor(AnalysisOutputs& out) {
    word turnWords[8];
    readPointValueTurnWords(turnWords);
    if (out.pointValueKept && std::memcmp(turnWords, out.pointValueTurnWords, sizeof turnWords) == 0) {
        featPointValueGain = out.pointValue;
        return;
    }
    computePointValueGain();
    std::memcpy(out.pointValueTurnWords, turnWords, sizeof turnWords);
    out.pointValue = featPointValueGain;
    out.pointValueKept = true;
}

// A value CountHittingRolls never leaves in a roll cell (it writes 0 and 1 only).
constexpr word kUnmarked = -12345;

}  // namespace

void AnalyseCandidate() {
    auto* slot = analysisMemo.slotFor(loopIndex);
    AnalysisInputs in;
    if (slot != nullptr) {
        readAnalysisInputs(in);
        if (analysisMemo.find(slot, in) != nullptr) {
            restoreAnalysisOutputs(slot->out);
            pointValueFor(slot->out);
            return;
        }
    }
    const word firstRollCell = rollTable.a[11];
    rollTable.a[11] = kUnmarked;
    AnalyseCandidateBeforePointValue();
    const bool rollsMarked = rollTable.a[11] != kUnmarked;
    if (!rollsMarked) rollTable.a[11] = firstRollCell;
    if (slot != nullptr) {
        slot->in = in;
        saveAnalysisOutputs(slot->out, rollsMarked);
        slot->out.pointValueKept = false;
        slot->filled = true;
        pointValueFor(slot->out);
    } else {
        computePointValueGain();
    }
}

void AnalyseCandidateBeforePointValue() {
    clearFeatures();
    findRearmostCheckers();
    computeOpponentEnterChance();
    findMoverRun();
    AnalysePrimes();
    countHomePoints();
    countOutfieldPoints();
    countMoverCheckers();
    scanOutfield();
    scanQuarters();
    countHits();
    countBlitzBuilders();
    findNewHomePointTop();
    countPips();
    countShots();
    countBlotsInDirectRange();
    countHomeSpareChange();
}

void AnalysePrimes() {
    // The mover's pass: his own view.
    for (int k = 0; k <= 24; ++k) scratchBoard[k] = workBoard[k];
    for (int k = 25; k <= 30; ++k) scratchBoard[k] = 0;
    SideView mover{oppPrimeLow, oppPrimeHigh, featOppBack < myPrimeHigh ? 0 : int(myPrimeLength)};
    analyseSide(mover, featMyTrapped, featMyAnchors, myEscapeChance);

    // The opponent's pass: his checkers positive, his bar at 0, moving upward.
    for (int k = 0; k <= 24; ++k) scratchBoard[k] = static_cast<word>(-workBoard[25 - k]);
    for (int k = 25; k <= 30; ++k) scratchBoard[k] = 0;
    SideView opponent{25 - myPrimeHigh, 25 - myPrimeLow, featMyBack > oppPrimeLow ? 0 : int(oppPrimeLength)};
    analyseSide(opponent, featOppTrapped, featOppAnchors, oppEscapeChance);
}

}  // namespace corvell
