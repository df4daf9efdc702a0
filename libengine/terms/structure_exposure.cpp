// The last rules of the library's structure term. With the opponent's rearmost
// checker outside the mover's home board, the home-board rules weigh how the
// mover's home points and blots changed; with it in the home board or on the bar,
// the exposure rules judge the mover's blots below it through the blot-exposure
// verdict (OldJudgeBlotExposure). A few closing rules end the term.
//
// F below is always the current value of featPointValueGain. The rules run in
// their order, each on the words the rules before it left; odd-looking rules are
// intended.
#include <cstdlib>

#include "libengine/engine.h"
#include "libengine/terms/structure.h"

namespace tessaron::structure {

namespace {

// The verdict on the blots below the opponent's rearmost checker (0 unless the
// verdict routine runs for this candidate) and the blot point it returns.
struct ExposureLocals {
    word verdict = 0;
    word blotPoint = 0;
};

// ---------------------------------------------------------------------------
// Home-board rules: no opponent checker in the mover's home board or on the bar
// ---------------------------------------------------------------------------

// From the mover's highest blot down over the points that hold two or more
// checkers and lost none: true when the point where this stops is not made.
bool HighestBlotRestsOnOpenPoint() {
    int q = 24;
    while (q > 0 && W(q) != 1) --q;
    while (q > 0 && W(q) >= 2 && B(q) <= W(q)) --q;
    return W(q) < 2;
}

void ScoreHomeBoard() {
    if (featMyHomePoints == 5 && myHomeBlots == 1) {
        if (myPrimeLength < 6 && (oppEnterChanceBefore > 31 || myHomeBlotsBefore != 1) &&
            (myPrimeLow < 19 || featCoverRolls > 10)) {
            scoreTerm5 += 10 * featCoverRolls;
            if (featPointValueGain < 0 && featMyHomePointsBefore < 5) scoreTerm5 -= 40 * featPointValueGain;
            if (maxPointValueGain > 30 && (myPrimeLength > myPrimeLengthBefore || featPointValueGain < 20))
                scoreTerm5 += 50 * maxPointValueGain;
        }
        if (featCoverRolls == 0) scoreTerm5 -= 100;
    } else {
        if (myPrimeLow < 20) {
            scoreTerm5 += 50 * (myPrimeHigh - myPrimeHighBefore);
            if (W(myPrimeHigh + 1) == 1 && B(myPrimeHigh + 1) < 2) {
                if (featCoverRolls > 0) {
                    scoreTerm5 += 40;
                    if (myHomeBlots > 1 || myHomeBlotsBefore == 0) scoreTerm5 -= 30;
                    if (featShots < 11 && featHomePointsGained == maxHomePointsGained && W(myPrimeHigh + 2) > 1)
                        scoreTerm5 += 50;
                }
            } else {
                if (myHomeBlots > 0 && myHomeBlotsBefore == 0 && HighestBlotRestsOnOpenPoint())
                    scoreTerm5 -= 30 * myHomeBlots;
                if (myHomeBlots == 1 && featCoverRolls > 15 && myPrimeLength == 4 &&
                    featHomePointsGained == maxHomePointsGained)
                    scoreTerm5 += 30;
            }
        }
        if (W(myPrimeLow - 1) == 1 && B(myPrimeLow - 1) < 2 && myPrimeLow > 18 && myPrimeLength < 6) {
            scoreTerm5 += 1;
            if (myPrimeLow > 19) scoreTerm5 += 40;
        }
        if (myHomeBlotsBefore > 0) scoreTerm5 += 40 * (myHomeBlotsBefore - myHomeBlots);
        if (featOutfieldPointsGained < 0 && W(myPrimeHigh + 1) == 0)
            scoreTerm5 += 6 * (featHomePointsGained + featOutfieldPointsGained);
    }
    if (myPrimeHighBefore > myPrimeHigh && featMyHomePoints == featMyHomePointsBefore)
        scoreTerm5 -= 100 * (myPrimeHighBefore - myPrimeHigh);
    if (featHomePointsGained < 0) scoreTerm5 += 1000 * featHomePointsGained;
}

// ---------------------------------------------------------------------------
// Exposure rules: an opponent checker in the mover's home board or on the bar
// ---------------------------------------------------------------------------

// The verdict refuses the blot: a penalty graded by how much the blot risks.
void PenaliseRefusedBlot() {
    scoreTerm5 -= 500;
    int level = 0;
    if (myEscapeChance < 12 || oppPrimeLength > 4) level = 1;
    if (minShots < 11 && myEscapeChance < oppEscapeChance && (W(25) >= -1 || featMyBack < oppPrimeLow)) level = 2;
    if (hitRollCount == 99) level = 2;
    if (hitRollCount == 0) {
        level = 0;
        scoreTerm5 += 500;
    }
    if (level > 0) {
        scoreTerm5 -= 1000 * level;
        scoreTerm5 -= 40 * std::abs(static_cast<int>(featPointValueGain));
    }
}

// The verdict accepts the blot: bonuses for what the play gains with it.
void RewardAcceptedBlot(const ExposureLocals& L) {
    const int bp = L.blotPoint;
    if (minShots > 10 && bp > 17 && featMyBlotsInMyOuter < featMyBlotsInMyOuterBefore && B(bp) < 1 &&
        (bp == 18 || bp == myPrimeHigh + 1 || B(bp) == -1))
        scoreTerm5 += 500;
    // Hits that gain the turn's best home points.
    int bonus = 0;
    if (featHomePointsGained == maxHomePointsGained && featHits > 0) {
        if (featOppTrapped == 1 && myPrimeLowBefore > bp - 6 && featHomePointsGained > 0 && featCoverRolls > 10)
            bonus = 1500;
        if (featOppTrappedBefore == 1 && oppBackBefore == myPrimeHighBefore + 1 && minShotsHitOne > 10) bonus = 500;
        if (W(25) <= -2) {
            if (featOppTrapped > featOppTrappedBefore || myPrimeLength > myPrimeLengthBefore ||
                (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome + 1 && myPrimeLength == myPrimeLengthBefore) ||
                featMyHomePoints > 3)
                bonus = 500;
            if (featOppBlotsInMyHomeBefore > 0 && featOppBlotsInMyHome == 0 && myPrimeLowBefore > bp - 6 &&
                homeHitKeepsPrimeFlag == 0)
                scoreTerm5 -= 50 * featPointValueGain;
        }
    }
    scoreTerm5 += bonus;
    // A blot just above the run, or five home points.
    if ((bp == myPrimeHigh + 1 || featMyHomePoints == 5) &&
        !(featPointValueGain < maxPointValueGain && B(25) < 0 && featMyHomePoints < 5) && myPrimeLength < 6) {
        if (featCoverRolls > 10) scoreTerm5 += 20;
        if (featMyHomePoints == 5 && bp > featMyBack) {
            if (maxPointValueGain >= 0 && (myPrimeLow <= myPrimeLowBefore || featOppBack == 25)) {
                if (myHomeBlotsBefore != 1 || oppEnterChanceBefore > 31 || (myPrimeLength == 5 && bp > 19)) {
                    scoreTerm5 += 50 * (maxPointValueGain + 10 - featPointValueGain);
                    if (featPointValueGain == maxPointValueGain) scoreTerm5 += 100;
                }
                if (W(25) <= -2) scoreTerm5 += 20 * featBlitzBuilders;
            }
        } else {
            if (myPrimeLength == 5 && featCoverRolls > 10) {
                scoreTerm5 += 50 * (maxPointValueGain + 10 - featPointValueGain);
            } else {
                if (myPrimeLength == 4 && myPrimeLow == 19 && myEscapeChance > 50) {
                    if (B(bp) == -1 && featCoverRolls > 10) scoreTerm5 += 100;
                } else {
                    if (featOppTrappedBefore == 1 && B(bp) == -1) {
                        if (featPointValueGain < 0 && (featHomePointsGained > 0 || myPrimeLength > myPrimeLengthBefore))
                            scoreTerm5 -= 50 * featPointValueGain;
                        if (myEnterChance > 31 && myEnterChance >= oppEnterChance && maxHitsOutsideHome == 0 &&
                            myPrimeLength == maxPrimeLength && featMyBack < myPrimeLow &&
                            myEscapeChance > oppEscapeChance && featCoverRolls > 10)
                            scoreTerm5 += 1500;
                    } else {
                        if (featOppTrapped > 4 && featOppAnchors > 0 && B(bp) == -1) scoreTerm5 += 100;
                    }
                }
            }
        }
    }
    scoreTerm5 += 10 * L.verdict - 10;
}

// Behind the opponent's run: the mover's checkers that can come to the blot while
// his rear checker still has somewhere to go.
void ScoreBuildersForBlot(const ExposureLocals& L) {
    if (myBackBefore < oppPrimeLow && (oppPrimeLength > 3 || myEnterChance < 75 || featMyHomePoints == 5)) {
        const int bp = L.blotPoint;
        // A further alternative, an opponent point whose place is not fixed, never holds.
        const bool opponentPointElsewhere = false;
        for (int k = 1; k <= 6; ++k) {
            if ((featMyBack + k < oppPrimeHigh + 1 || W(featMyBack + k) <= -2 || opponentPointElsewhere) &&
                (W(bp - k) > 2 || (W(bp - k) > 0 && bp - k < 19))) {
                scoreTerm5 += 1;
                if (featMyHomePoints == 5 && myHomeBlots == 1) scoreTerm5 += 10;
            }
        }
    }
}

void ScoreBlotsBelowOppBack(ExposureLocals& L) {
    OldJudgeBlotExposure(L.verdict, L.blotPoint);
    if (minShots < 11 && W(25) == -1 && myHomeBlots > 0) scoreTerm5 -= 10 * (hitRollCount - 11);
    if (L.blotPoint > myPrimeHigh) {
        for (int p = myPrimeLow; p <= myPrimeHigh; ++p) {
            if (W(p) >= 3) scoreTerm5 += 1;
        }
    }
    if (L.verdict == 0) {
        PenaliseRefusedBlot();
    } else {
        RewardAcceptedBlot(L);
    }
    ScoreBuildersForBlot(L);
}

// No blot below the opponent's rearmost checker, one of his checkers on the bar.
void ScoreOpponentOnBarWithoutBlots() {
    if (myPrimeLength > 3 && myPrimeLength == maxPrimeLength) scoreTerm5 += featCoverRolls;
    if (featMyHomePoints == 5 && myPrimeLength < 6 &&
        !(myPrimeLengthBefore == 5 && myPrimeLowBefore == 19 && W(19) < 2)) {
        if (myEnterChance == 31 && (oppPrimeHigh > 5 || featShots < 2) &&
            (oppBackBefore == 25 || oppBackBefore < myPrimeLow))
            scoreTerm5 += 2500;
        if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && myEscapeChance < oppEscapeChance) scoreTerm5 += 500;
    }
    // Behind his run: spares of the mover's run that could instead hold points his
    // rear checkers need.
    if (myBackBefore < 7 && (myEnterChance < 75 || oppPrimeLength > 3)) {
        const int P = myPrimeHigh + 1;
        const int w = oppPrimeLength == 5 ? 60 : 1;
        for (int k = 1; k <= 6; ++k) {
            if (W(P - k) > 2 || (W(P - k) > 0 && myPrimeLow > P - k)) {
                const int X = oppPrimeHigh + 1 - k;
                if (X < featMyBack || W(X) > 0) scoreTerm5 -= w;
                if (maxMyBack < oppPrimeLow && oppPrimeHigh > myBackBefore + 5 && W(myBackBefore + k) >= -1 &&
                    oppPrimeHigh < myBackBefore + k + 6 && W(myBackBefore + k) == B(myBackBefore + k))
                    scoreTerm5 -= w;
            }
        }
    }
}

void ScoreExposure(ExposureLocals& L) {
    if (featOutfieldPointsGained + featHomePointsGained > 0 && oppPrimeLength < 6 &&
        (W(25) >= -1 || featHomePointsGained == maxHomePointsGained) &&
        (featPointValueGain == maxPointValueGain || myPrimeLength > 4))
        scoreTerm5 += 10 * (oppEscapeChanceBefore - oppEscapeChance);
    L.verdict = 0;
    if (featBlotsBelowOppBack > 0) {
        ScoreBlotsBelowOppBack(L);
    } else {
        if (W(25) < 0) ScoreOpponentOnBarWithoutBlots();
    }
}

// ---------------------------------------------------------------------------
// Closing rules
// ---------------------------------------------------------------------------

void CloseTerm(const ExposureLocals& L) {
    if (myPrimeLength >= 6) {
        // A run of six or more: only a run to 24 kept from the start position counts.
        if (myPrimeHigh == 24 && myPrimeHighBefore == 24 && myPrimeLengthBefore > 5) scoreTerm5 = 5000;
        return;
    }
    if (maxPrimeLength > 5 && oppBackBefore > myPrimeHigh) scoreTerm5 -= 5000;
    if (W(myPrimeLow - 1) == 1 && featMyBack < myPrimeLow - 1 && featCoverRolls > 10 && featOppBack > myPrimeHigh &&
        featPointValueGain == maxPointValueGain && myPrimeLength > 1 && (myEnterChance > 31 || featShots == 0) &&
        ((myHomeBlots == 1 && myPrimeLow > 19) || (myHomeBlots == 0 && myPrimeLow < 20) || featOppBack < myPrimeLow)) {
        // The slot just below the run.
        hitRollCount = 0;
        CountHittingRolls(static_cast<word>(myPrimeLow - 1));
        if (oppEscapeChance <= oppEscapeChanceBefore && (hitRollCount == minShots || hitRollCount < 11))
            scoreTerm5 += 100;
        if (featMyCheckersOutsideHome < 4 && myPrimeLength < 5) scoreTerm5 -= 100;
    }
    if (featOppBlotsInMyHomeBefore == 1 && featOppBlotsInMyHome == 0 && featPointValueGain > 0 &&
        featMyHomePoints > 2 && myPrimeLowBefore > oppBackBefore - 6 && featHomePointsGained > 0 &&
        (L.verdict > 0 || myHomeBlots == 0) && maxPointValueGain >= 0)
        scoreTerm5 += 50 * (maxPointValueGain - featPointValueGain) + 100;
    if (B(18) < 2 && B(20) < 2 && W(18) > 1 && W(20) > 1) scoreTerm5 += 500;
    if (myBackBefore == myPrimeLowBefore &&
        (featShots == minShots || (featOppBack == 25 && oppBackBefore < 25 && featOppTrapped == 1 && L.verdict > 0))) {
        scoreTerm5 += 1000;
        if (featMyBack == myPrimeLow) scoreTerm5 += 500 * (myPrimeLow - myPrimeLowBefore);
    }
}

}  // namespace

void ScoreHomeBoardAndExposureRules() {
    ExposureLocals L;
    if (featOppBack < 19) {
        ScoreHomeBoard();
    } else {
        ScoreExposure(L);
    }
    CloseTerm(L);
}

}  // namespace tessaron::structure
