// Back-checker term, last block of the second branch. When no mover's checker is
// left behind the opponent's run and the rearmost checker started below its top,
// the escaped arm runs (its parts are in backescape_escaped*.cpp); otherwise the
// other arm here, which judges checkers still behind the run (or a rearmost
// checker that started at or above its top) by the opponent's spare checkers on
// his run and his points below it, and may end the term at once. The final rules
// run after either arm: releasing three or more trapped checkers, the term cut
// when the candidates hit many checkers or the opponent's run is short and low,
// and bonuses with an opponent checker on the bar or when the mover trails the
// race.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// The other arm's bonus, when the opponent checkers on the bar and the shots of
// the hitting plays allow it: his top run point, the mover's rearmost plays,
// and his single-point run.
void otherArmBonusRules(SecondBranchLocals& L) {
    L.otherArmBonus = 0;
    if ((B(25) >= 0 || minShotsHitOne >= 11) && minShotsHitTwo >= 10) {
        if (myBackOutsideBefore < oppBackOutsideBefore || minShotsReleasing > 10) {
            if (W(oppPrimeHigh) == -2) {
                if (raceLead < 5 || minShotsReleasing > 0) L.otherArmBonus = 200;
                // During the pre-pass this is the best term of the candidates
                // scored so far (-30000 for the first).
                if (featOppBackOutfield == oppPrimeHigh && oppPrimeHigh < 7) scoreTerm6 = maxScoreTerm6;
            }
            if (maxMyBack < 12 && featOppTrappedBefore < 3 &&
                (maxHitsOutsideHome + minShotsReleasing > 0 || raceLead < 0 || B(12) > 2)) {
                L.otherArmBonus = 500;
                if (oppPrimeLength > 3) L.otherArmBonus = 400;
                if (minShotsReleasing > 10) L.otherArmBonus = 700;
            }
        }
        scoreTerm6 += L.otherArmBonus;
        if (oppPrimeLength == 1 && W(oppPrimeLow) == -2) {
            if (featOppBackOutfield == oppPrimeLow && myPrimeHigh < 24 && featMyCheckersOutsideHome > 1) {
                scoreTerm6 += 500;
                if (myEscapeChance > 40) scoreTerm6 -= 400;
                if (minShotsReleasing > 10) scoreTerm6 += 400;
            }
            if (oppBackBefore < myPrimeLowBefore) scoreTerm6 += 100;
        }
        if (myEnterChance == 31) {
            if (featMyHomePoints > 4 && minShotsReleasing > 0) scoreTerm6 += 1500;
            if (featMyAnchorsBefore > featMyAnchors) scoreTerm6 -= L.otherArmBonus;
        }
    }
}

// Few spare checkers on the opponent's run: his points below it.
void oppPointsBelowRunRules(SecondBranchLocals& L) {
    L.oppPointsBelowRun = 1;
    for (int p = oppPrimeLow - 1; p >= 0 && W(p) <= 0; --p) if (W(p) < -1) ++L.oppPointsBelowRun;
    if (L.oppPointsBelowRun < 3 && W(25) > -2) {
        if (featOppLeadOutfield > oppPrimeHigh + 6) {
            if ((scoreTerm5 > 400 || raceLead < -10 || featShots == minShots || minShotsReleasing > 10) &&
                (myEnterChance > 31 || oppBlockersAheadBefore == 0 || featMyAnchorsBefore == 1) &&
                featMyAnchorsBefore + featMyBlotsInOppHomeBefore < 2 && W(25) > -2)
                otherArmBonusRules(L);
            if (oppPrimeHigh < 7 && featMyTrappedBefore > featMyTrapped) scoreTerm6 += 20;
        } else {
            if (featMyCheckersOutsideHomeBefore > 3 && myBackBefore == oppPrimeLow - 1 && featShots == minShots)
                scoreTerm6 += 50;
        }
    } else {
        if (L.oppPointsBelowRun == 1 && featOppBlotsInOppOuter > 0 &&
            maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && W(25) < -2)
            scoreTerm6 += 100;
    }
}

}  // namespace

LastBlockEnd otherArmOfLastBlock(SecondBranchLocals& L) {
    if (maxMyBack < oppPrimeLow) {
        if (oppPrimeHigh > 6 && featOppBack < 25 && featMyBackPastPrime > 18 && featMyHomePointsBefore > 4 &&
            minShotsHitOne < 11)
            scoreTerm6 -= 3000;
    } else {
        if (featShots < 11) {
            L.runSpares = 0;
            if (myEscapeChanceBefore > 50 && featOppBack > myPrimeHigh) {
                scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 5);
            } else {
                if ((myBackOutsideBefore < myPrimeLowBefore || oppEscapeChance < oppEscapeChanceBefore ||
                     featOppBack < myBackOutsideBefore) &&
                    (oppPrimeLength < 3 || myEnterChance == 31 || raceLead < -20)) {
                    if (featMyBlotsInOppHome > 0 && oppPrimeHigh > 5)
                        for (int p = oppPrimeLow; p <= oppPrimeHigh; ++p) L.runSpares += -W(p) - 2;
                    if (myEnterChance == 31) {
                        if (oppPrimeHigh > 6 && W(featMyBack) == 1) return LastBlockEnd::EndTerm;
                        L.runSpares += 1;
                        if (oppBlockersAheadBefore < 2 && minShotsReleasing > 10) L.runSpares = 0;
                    }
                    if (L.runSpares < 2) oppPointsBelowRunRules(L);
                }
                if (featOppBackOutfield > 12 && W(12) < 2 && B(12) > 1) scoreTerm6 -= 30;
                if (myPrimeLength == 6 && featOppBack < 13 && raceLead < 10) scoreTerm6 += 100;
            }
        }
    }
    return LastBlockEnd::GoOnToFinalRules;
}

void finalRules(SecondBranchLocals& L) {
    if (featMyTrappedBefore - featMyTrapped > 2 && featShots < 11 && (raceLead > 0 || featOppTrapped > 1)) {
        if (featMyBack > 7) {
            scoreTerm6 += 700 - 400 * maxHitsOutsideHome;
            if (myEscapeChance < 20) scoreTerm6 += 1000;
        }
        if (W(7) < 2) scoreTerm6 += 500;
    }
    if (maxHitsOutsideHome > 2) scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 10);
    if (oppPrimeLength < 5 && oppPrimeHigh < 7 && featMyBack > oppPrimeHigh && scoreTerm6 > 0 &&
        featMyAnchorsBefore > 0) {
        if (raceLead < 0 && myBackOutsideBefore > 12 && oppBackOutsideBefore > featMyBack + 6)
            scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 5);
        if (myEnterChance > 75 && myEscapeChance > 30 && (oppBackOutsideBefore < 13 || oppPrimeHigh < 6))
            scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 4);
    }
    L.trapBonus = 0;
    if (featOppBack == 25) {
        if (myEscapeChance < 20 && myPrimeLength > 5 && featMyHomePointsBefore < 5 && myPrimeLengthBefore < 6 &&
            oppPrimeHigh < featMyBack + 6)
            scoreTerm6 += 5000;
        if (featMyTrapped < featMyTrappedBefore && hitTrapsFlag == 0 && featOppTrapped > featOppTrappedBefore) {
            if (oppBackBefore < 25) {
                if (maxHomeGainWithHomeHit == 0 && minShotsHitOne > 0 && myHomeBlots == 0 &&
                    myEscapeChance > oppEscapeChance && featOppTrappedBefore < 2 && minShotsLongestPrime > 10)
                    L.trapBonus = 999;
                if (featOppBackOutfield == oppPrimeHigh) L.trapBonus = 500;
            }
            scoreTerm6 += L.trapBonus;
        }
        if (W(25) < -1 && featOppBlotsInOppOuter > 0 && featMyBackPastPrime < featOppLeadOutfield) scoreTerm6 += 20;
    }
    if (raceLead < -10 && maxHitsOutsideHome == 0 && oppBackBefore < myPrimeLowBefore) {
        if (B(oppBackBefore) == -2 && W(myBackOutsideBefore) > 1 && myBackOutsideBefore < oppBackBefore - 1 &&
            maxTrappedReleased == 0 && featPointValueGain > -1)
            scoreTerm6 += 80 * (myPrimeHigh - myPrimeHighBefore) + 50 * maxPointValueGain;
        if (myEnterChance > 31) {
            if (raceLead < -20 && featMyBlotsInOppOuter > 0 && featMyPointsAbovePrime > 0 &&
                featMyPointsAbovePrimeBefore < 2 && featShots < 19 && B(12) > 2 && W(13) == -2 &&
                maxPointValueGain + maxTrappedReleased == 0)
                scoreTerm6 += 1000;
            if (W(6) == -2 && oppOutsideBefore < 3 && featMyCheckersOutsideHomeBefore > 6 && featMyBack < 6)
                scoreTerm6 += 1000 * featMyBlotsInOppHome + 1000;
        }
    }
}

void escapedAndFinal(SecondBranchLocals& L) {
    L.backWeight = 0;
    if (featMyTrapped == 0 && myBackBefore < oppPrimeHigh) {
        escapedBackWeightAndShots(L);
        escapedShotCountOutfieldAndBar(L);
        L.singleEscapeBonus = 0;
        if (featMyTrappedBefore == 1) {
            singleTrappedCheckerOut(L);
        } else {
            severalCheckersOut();
        }
        escapedClosingCorrections(L);
    } else {
        if (otherArmOfLastBlock(L) == LastBlockEnd::EndTerm) return;
    }
    finalRules(L);
}

}  // namespace corvell::backescape
