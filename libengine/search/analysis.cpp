// The library's position and candidate analysis.
//
// OldAnalysePosition describes the start position of the turn (`board`, B, in the
// mover's view) in the start-position words; OldAnalyseCandidate describes the
// position after the candidate (`workBoard`, W) in the feature cells 0..49 of
// workArray and the candidate scalars, partly by comparing it with B;
// OldAnalysePrimes counts, for each side, the checkers trapped behind the other
// side's run, the anchors there and the chance to escape with the next roll.
//
// These are the library's own features: several of them differ from those of the
// program's engine, so nothing here is shared with it.
#include <algorithm>
#include <cmath>

#include "libengine/engine.h"

namespace tessaron {

namespace {

// Percent chance that a checker on the bar enters against n made points.
int EntryChance(int n) { return 100 - ROUND(F(2.778f) * n * n); }

// 2^k as a whole number, rounded half to even (2^-1 gives 0).
long long PowerOfTwo(int k) { return ROUND(std::ldexp(1.0L, k)); }

int SumRollMarks() {
    int n = 0;
    for (int i = 11; i <= 66; ++i) n += rollTable[i];
    return n;
}

void ExchangeBoardAndWorkBoard() {
    for (int p = 0; p <= 25; ++p) {
        const word t = board[p];
        board[p] = workBoard[p];
        workBoard[p] = t;
    }
}

// ---------------------------------------------------------------------------
// Start position
// ---------------------------------------------------------------------------

// The opponent's run of made points that holds his highest made point on 1..7;
// the run may go on above 7.
void FindOpponentRun() {
    int i = 7;
    while (i >= 1 && B(i) > -2) --i;
    while (i >= 1 && B(i) <= -2) --i;
    oppPrimeLow = static_cast<word>(i + 1);
    oppPrimeLength = 0;
    oppPrimeHigh = 0;
    for (int p = oppPrimeLow; p <= 24 && B(p) <= -2; ++p) {
        oppPrimeLength = static_cast<word>(oppPrimeLength + 1);
        oppPrimeHigh = static_cast<word>(p);
    }
}

void FindMyEnterChance() {
    int n = 0;
    for (int p = 1; p <= 6; ++p) {
        if (B(p) <= -2) ++n;
    }
    myEnterChance = static_cast<word>(EntryChance(n));
}

// His checkers on the board and his spare pips: (p - 1) for every checker on
// 7..18, and (count - 2) x (p - 1) for each of his points on 2..6 with 3 or more.
void CountOpponentCheckers() {
    int checkers = 0;
    int spare = 0;
    for (int p = 1; p <= 25; ++p) {
        if (B(p) < 0) checkers += -B(p);
        if (p >= 7 && p <= 18 && B(p) < 0) spare += -B(p) * (p - 1);
        if (p >= 2 && p <= 6 && B(p) <= -3) spare += (-B(p) - 2) * (p - 1);
    }
    oppCheckers = wrap16(checkers);
    oppSparePipsBefore = wrap16(spare);
}

// The points below his highest made point on 2..17 that he has not made.
void CountOpponentBoardGaps() {
    int h = 17;
    while (h >= 2 && B(h) > -2) --h;
    if (h < 2) h = 1;
    int gaps = 0;
    for (int p = 1; p <= h - 1; ++p) {
        if (B(p) > -2) ++gaps;
    }
    oppBoardGaps = static_cast<word>(gaps);
}

void FindRearmostCheckersBefore() {
    int p = 0;
    while (p <= 24 && B(p) <= 0) ++p;
    myBackBefore = static_cast<word>(p);
    p = 7;
    while (p <= 24 && B(p) <= 0) ++p;
    myBackOutsideBefore = static_cast<word>(p);
    p = 25;
    while (p >= 1 && B(p) >= 0) --p;
    oppBackBefore = static_cast<word>(p);
    p = 18;
    while (p >= 1 && B(p) >= 0) --p;
    oppBackOutsideBefore = static_cast<word>(p);
}

// A checker on the bar counts as standing where play 0 enters it, unless one of
// the mover's checkers stands lower still.
void CountBarEntryAsRearmost() {
    if (myBackBefore == 0 && moveStep1[0] > 0 && die1 > 0) {
        do {
            myBackBefore = static_cast<word>(myBackBefore + 1);
        } while (myBackBefore != moveStep1[0] && B(myBackBefore) <= 0 && myBackBefore < 25);
    }
}

// The start position's values of the candidate features and scalars.
void TakeStartPositionCopies() {
    myPrimeLengthBefore = myPrimeLength;
    myPrimeLowBefore = myPrimeLow;
    myPrimeHighBefore = myPrimeHigh;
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
    featMyBlotsInMyOuterBefore = featMyBlotsInMyOuter;
}

// The plan class of the start position: 1 when the mover may run his back
// checkers, 0 otherwise, 2 when the race is near or over.
void ClassifyPlan() {
    planFlag = 0;
    if (oppCheckers == 15 && workArray[17] < 5) {
        if (myBackBefore > oppPrimeHigh || myEscapeChance > 30) planFlag = 1;
        int s = 0;
        int t = 0;
        for (int p = 7; p <= 25; ++p) {
            if (B(p) < 0) {
                s += -B(p) * (p - 6);
                t += -B(p);
            }
        }
        if (t > 6 || s > 7 * ROUND(static_cast<ext>(myCheckers + 1) / 2)) planFlag = 0;
        if (featOppTrappedBefore == 1 && myBackBefore < oppBackOutsideBefore) planFlag = 1;
        if (workArray[19] > 1) planFlag = 0;
    }
    if (oppCheckers < 5 || raceLead < 10) planFlag = 2;
}

// The opponent's rolls that bear off all his remaining checkers at his next turn,
// played greedily from his rearmost checker upward in either order of the dice.
void CountOpponentBearOffRolls() {
    oppBearOffRolls = 0;
    if (!(myCheckers == 15 && oppCheckers < 5 && oppBackBefore < 25)) return;
    rollTable.clear(11, 66);
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            // His view: his checkers positive moving up, cells 25..30 borne off.
            for (int d = 1; d <= 24; ++d) scratchBoard[d] = static_cast<word>(-B(25 - d));
            for (int d = 25; d <= 30; ++d) scratchBoard[d] = 0;
            int d = 25 - oppBackBefore - 1;
            int moves = a == b ? 4 : 2;
            int die = b;
            do {
                d = d + 1;
                while (moves > 0 && scratchBoard[d] > 0 && scratchBoard[d + die] >= -1) {
                    scratchBoard[d] = static_cast<word>(scratchBoard[d] - 1);
                    scratchBoard[d + die] = static_cast<word>(scratchBoard[d + die] + 1);
                    if (scratchBoard[d + die] == 0) scratchBoard[d + die] = 1;
                    moves = moves - 1;
                    die = a;
                }
            } while (!(d > 23 || moves == 0));
            bool anyLeft = false;
            for (int p = 1; p <= 24; ++p) {
                if (scratchBoard[p] > 0) anyLeft = true;
            }
            if (!anyLeft) {
                rollTable[10 * a + b] = 1;
                rollTable[10 * b + a] = 1;
            }
        }
    }
    oppBearOffRolls = static_cast<word>(SumRollMarks());
}

// ---------------------------------------------------------------------------
// Candidate
// ---------------------------------------------------------------------------

void FindRearmostCheckers() {
    int p = 0;
    while (p <= 24 && W(p) <= 0) ++p;
    featMyBack = p;
    p = 25;
    while (p >= 1 && W(p) >= 0) --p;
    featOppBack = p;
    p = 18;
    while (p >= 1 && W(p) >= 0) --p;
    featOppBackOutfield = p;
    p = 7;
    while (p <= 24 && W(p) <= 0) ++p;
    featMyBackPastPrime = p;
}

// The run of made points holding the first made point found from 18 up to 24, or
// else from 17 down to 13; with no made point on 13..24 the scan ends at 12.
void FindMyMainRun() {
    int v = 18;
    while (W(v) < 2 && v < 24) ++v;
    while (W(v) < 2 && v > 13) --v;
    while (W(v) >= 2 && v < 24) ++v;
    if (W(v) < 2) v = v - 1;
    myPrimeHigh = static_cast<word>(v);
    myPrimeLow = static_cast<word>(v);
    myPrimeLength = 0;
    for (int p = v; p >= 0 && W(p) >= 2; --p) {
        myPrimeLength = static_cast<word>(myPrimeLength + 1);
        myPrimeLow = static_cast<word>(p);
    }
    if (myPrimeLength == 0) {
        myPrimeHigh = 24;
        myPrimeLow = 24;
    }
}

void FindOppEnterChance() {
    int n = 0;
    for (int p = 19; p <= 24; ++p) {
        if (W(p) >= 2) ++n;
    }
    oppEnterChance = static_cast<word>(EntryChance(n));
}

// The mover's home points: made on W, gained over B, and whether one was broken.
void CountHomePoints() {
    for (int p = 19; p <= 24; ++p) {
        if (W(p) >= 2) featMyHomePoints += 1;
        if (W(p) >= 2) featHomePointsGained += 1;
        if (B(p) >= 2) featHomePointsGained -= 1;
        if (B(p) >= 2 && W(p) < 2) featHomeBreak = 1;
    }
}

// Points made and lost in the mover's outer board; the first count only while
// some point between 19 and six points ahead is still open to him.
void CountOutfieldPoints() {
    for (int p = 13; p <= 18; ++p) {
        int q = 19;
        while (!(W(q) < 2 || W(q) < 0 || q == p + 6)) ++q;
        const bool pointAheadOpen = W(q) < 2;
        if (W(p) >= 2 && B(p) < 2 && pointAheadOpen) featOutfieldPointsGained += 1;
        if (B(p) >= 2 && W(p) < 2 && pointAheadOpen) featOutfieldPointsGained -= 1;
        if (p < featOppBack && W(p) >= 2 && B(p) < 2) featOutfieldPointsGainedAhead += 1;
        if (p < featOppBack && B(p) >= 2 && W(p) < 2) featOutfieldPointsGainedAhead -= 1;
    }
}

void CountMyCheckers() {
    int outside = 0;
    int all = 0;
    for (int p = 0; p <= 24; ++p) {
        if (W(p) > 0 && p <= 18) outside += W(p);
        if (W(p) > 0) all += W(p);
    }
    featMyCheckersOutsideHome = outside;
    myCheckers = static_cast<word>(all);
}

// Blots of both sides, quarter by quarter.
void CountBlots() {
    int nearestMine = 0;  // nearest point of 1..18 below p holding a mover's checker
    for (int p = 1; p <= 18; ++p) {
        if (W(p) == -1 && nearestMine > 0 && p - nearestMine <= 6) featOppBlotsInDirectRange += 1;
        if (W(p) == -1) featOppBlotsOutsideMyHome += 1;
        if (W(p) > 0) nearestMine = p;
    }
    myHomeBlots = 0;
    for (int c = 1; c <= 6; ++c) {
        if (W(c) == -1) featOppBlotsInOppHome += 1;
        if (featOppBack > 18 && W(featOppBack - c) == 1) featBlotsBelowOppBack += 1;
        if (W(c) == 1 && c < featOppBack) featMyBlotsInOppHome += 1;
        if (W(c) > 0) featMyCheckersInOppHome += W(c);
        if (W(c + 6) == 1) featMyBlotsInOppOuter += 1;
        if (W(c + 6) == -1) featOppBlotsInOppOuter += 1;
        if (W(c + 12) == 1) featMyBlotsInMyOuter += 1;
        if (W(c + 12) == -1) featOppBlotsInMyOuter += 1;
        if (W(c + 18) == 1) myHomeBlots = static_cast<word>(myHomeBlots + 1);
        if (W(c + 18) == -1) featOppBlotsInMyHome += 1;
    }
}

// Hits, and the outfield points that build a blitz while two or more of his
// checkers are on the bar.
void CountHitsAndBlitzBuilders() {
    featHits = B(25) - W(25);
    if (!(W(25) <= -2 && featHomePointsGained >= 0)) return;
    int h = 25;
    if (featMyHomePoints == 5 && myHomeBlots == 1) {
        if (W(19) == 1) {
            h = 12;
        } else {
            h = myPrimeHigh - 6;
        }
    }
    const int last = myPrimeHigh == 24 ? 18 : myPrimeHigh;
    for (int p = 13; p <= last; ++p) {
        if (W(p) > 0) {
            int add = p > h ? 5 : 1;
            if (p >= myPrimeLow && W(p) == 2) add = 0;
            featBlitzBuilders += add;
        }
    }
}

void CountPips() {
    int mine = 0;
    int his = 0;
    int myEffective = 0;
    int hisEffective = 0;
    for (int p = 0; p <= 25; ++p) {
        if (W(p) > 0 && p <= 24) {
            mine += W(p) * (25 - p);
            myEffective += W(p) * (p >= 23 ? 3 : 25 - p);
        }
        if (W(p) < 0 && p >= 1) {
            his += -W(p) * p;
            hisEffective += -W(p) * (p <= 2 ? 3 : p);
        }
    }
    featMyPips = mine;
    featOppPips = his;
    featEffectiveRaceLead = hisEffective - myEffective;
    featRaceLead = featOppPips - featMyPips;
    raceLead = featRaceLead;
}

// The opponent's rolls that hit a mover's blot on 6 up to his rearmost checker;
// featDistantShots is a by-product of the same scan.
void CountShots() {
    hitRollCount = 0;
    const int last = featOppBack;
    for (int p = 6; p <= last; ++p) {
        if (W(p) == 1) {
            CountHittingRolls(static_cast<word>(p));
            if (p < 13) featDistantShots = hitRollCount;
        }
        if (featOppBack == p + 7) featDistantShots = hitRollCount - featDistantShots;
    }
    featShots = hitRollCount;
}

// Checkers the candidate added to the mover's run of made points ending at 24,
// while he can come in and get out easily and the opponent has all 15 on board.
void CountHomeRunAdded() {
    if (!(myEnterChance > 89 && myEscapeChance > 40 && oppCheckers == 15)) return;
    for (int p = 24; p >= 0 && W(p) >= 2; --p) featHomeRunAdded += W(p) - B(p);
}

// The weight of point E in featPointValueGain.
long long PointWeight(int E, int F, int L, int k) {
    long long w = E > L ? 25 - E : PowerOfTwo(24 - E);
    if (F <= 18) {
        if (E <= 18) {
            int j = 24;
            while (j >= 0 && W(j) >= 2) --j;
            w = j == 24 ? 33 : PowerOfTwo(24 - j) - 1;
            if ((myPrimeHigh > myPrimeHighBefore && myPrimeLow < 20) || featHomePointsGained > 1) w = 1;
            if (E < 18) w = 0;
        }
        if (E >= 19) {
            if (E == k) w = 34;
        }
    }
    if (F >= 19 && E <= 18) {
        w = 51 - E;
        if (E < L - 6) w = F == 25 ? 1 : (k == 99 ? 0 : PowerOfTwo(24 - k - 1));
        if (E == 18) {
            if (F == 25) w = 57 - oppBackBefore;
            if (featPointValueGain < 0 && featMyHomePoints < 3 && oppEnterChance < oppEnterChanceBefore) w = 40;
        }
        if (E < 18 && F == 25) {
            if (W(E) < 2 && B(E) >= 2) w = 1;
            if (W(E) >= 2 && E < myPrimeHigh - 5) w = 0;
        }
    }
    if (F >= 19 && E >= 19) {
        if (F == 25) {
            if (E == k) w = 58 - oppBackBefore;
            if (E == k + 1 && W(k) >= 2) w = 58 - oppBackBefore;
            if (B(E) == -1 && oppEnterChance < oppEnterChanceBefore &&
                (E < myPrimeHigh + 4 || featMyHomePoints > featMyHomePointsBefore + 1) &&
                (myPrimeLow <= myPrimeLowBefore || myPrimeLow < 19 ||
                 (featShots == minShots && myPrimeLow == 19 && featMyHomePoints == 5))) {
                bool homePointLost = false;
                for (int p = 19; p <= 24; ++p) {
                    if (B(p) >= 2 && W(p) < 2) homePointLost = true;
                }
                if (!homePointLost) w = E == k ? 59 - oppBackBefore : 58 - oppBackBefore;
            }
        }
        if (B(E) == 1 && E != k && myHomeBlots < myHomeBlotsBefore && E < F &&
            oppEnterChance < oppEnterChanceBefore && (myPrimeLength >= myPrimeLengthBefore || featMyHomePoints == 5)) {
            w = 58 - oppBackBefore;
        }
    }
    return w;
}

// The weighted gain of made points from the outfield to 24.
void ScorePointValueGain() {
    const int F = featOppBack;
    int L = F > 18 ? F : 25;
    if (F == 25 && oppBackBefore > 18) L = oppBackBefore;

    int s = std::min(L - 6, 18);
    while (W(s) >= 2 && (W(s - 1) >= 2 || B(s - 1) >= 2)) s = s - 1;

    int k = 19;
    while (((B(k) >= 2 && W(k) >= 2) || B(k) <= -2) && k != F && k != 25) k = k + 1;
    if (F == 25 && oppBackBefore == 24 && W(24) >= 0 && featHomeBreak == 1) k = 99;

    for (int E = s; E <= 24; ++E) {
        const long long w = PointWeight(E, F, L, k);
        if (W(E) >= 2) featPointValueGain += w;
        if (B(E) >= 2) featPointValueGain -= w;
    }

    // A point made just ahead of a run that was kept or extended.
    if (myPrimeHigh < oppBackBefore && F < 25 && myPrimeLength >= myPrimeLengthBefore &&
        myPrimeHigh >= myPrimeHighBefore) {
        int H = 24;
        for (int q = myPrimeHigh + 1; q <= 23; ++q) {
            if (W(q) < 0) {
                H = q;
                break;
            }
        }
        int I = std::min(F - 7, myPrimeLow - 1);
        while (I > H - 7) {
            if (B(I) < 2 && W(I) >= 2) featPointValueGain += H - I;
            I = I - 1;
        }
    }

    if (featOutfieldPointsGained < -1 && featHomePointsGained < 2 && featShots > 9) featPointValueGain -= 2;
}

// ---------------------------------------------------------------------------
// Trapped checkers, anchors and escape chances
// ---------------------------------------------------------------------------

bool OpenInScratch(int t) { return scratchBoard[t] >= -1; }

// The rolls (of 36) with which a checker on s gets past top.
int CountEscapingRolls(int s, int top) {
    int n = 0;
    for (int x = 1; x <= 6; ++x) {
        for (int y = 1; y <= 6; ++y) {
            if (x == y) {
                int landing = s;
                for (int step = 1; step <= 4; ++step) {
                    landing = landing + x;
                    if (landing > 6 || !OpenInScratch(landing)) break;
                }
                if (landing > 6 && OpenInScratch(landing)) ++n;
            } else {
                if (((OpenInScratch(s + x) || OpenInScratch(s + y)) && s + x + y > top && OpenInScratch(s + x + y)) ||
                    (s + x > top && OpenInScratch(s + x)) || (s + y > top && OpenInScratch(s + y))) {
                    ++n;
                }
            }
        }
    }
    return n;
}

void AnalyseSidePrimes(int side) {
    int c, top, run;
    for (int j = 0; j <= 24; ++j) scratchBoard[j] = static_cast<word>(side == 0 ? W(j) : -W(25 - j));
    if (side == 0) {
        c = oppPrimeLow;
        top = oppPrimeHigh;
        run = featOppBack < myPrimeHigh ? 0 : myPrimeLength;
    } else {
        c = 25 - myPrimeHigh;
        top = 25 - myPrimeLow;
        run = oppPrimeLow < featMyBack ? 0 : oppPrimeLength;
    }

    int trapped = 0;
    int anchors = 0;
    for (int j = 0; j <= c; ++j) {
        if (scratchBoard[j] > 0) trapped += scratchBoard[j];
        if (j >= 1 && scratchBoard[j] >= 2) ++anchors;
    }
    if (side == 0) {
        featMyTrapped = trapped;
        featMyAnchors = anchors;
    } else {
        featOppTrapped = trapped;
        featOppAnchors = anchors;
    }

    int s = 0;
    if (run > 5 && scratchBoard[1] <= -2) {
        s = 1;
        while (scratchBoard[s] < -1) ++s;
    }

    const int chance = ROUND(F(2.78f) * CountEscapingRolls(s, top));
    if (side == 0) {
        myEscapeChance = static_cast<word>(chance);
    } else {
        oppEscapeChance = static_cast<word>(chance);
    }
}

}  // namespace

void OldAnalysePosition() {
    FindOpponentRun();
    FindMyEnterChance();
    CountOpponentCheckers();
    CountOpponentBoardGaps();
    FindRearmostCheckersBefore();
    myPrimeLengthBefore = 0;
    myPrimeHighBefore = 0;
    myPrimeLowBefore = 0;
    ExchangeBoardAndWorkBoard();
    OldAnalyseCandidate();
    ExchangeBoardAndWorkBoard();
    CountBarEntryAsRearmost();
    TakeStartPositionCopies();
    ClassifyPlan();
    CountOpponentBearOffRolls();
}

void OldAnalyseCandidate() {
    workArray.clear(0, 49);
    FindRearmostCheckers();
    FindMyMainRun();
    FindOppEnterChance();
    OldAnalysePrimes();
    CountHomePoints();
    CountOutfieldPoints();
    CountMyCheckers();
    CountBlots();
    CountHitsAndBlitzBuilders();
    CountPips();
    CountShots();
    CountHomeRunAdded();
    ScorePointValueGain();
}

void OldAnalysePrimes() {
    AnalyseSidePrimes(0);
    AnalyseSidePrimes(1);
}

}  // namespace tessaron
