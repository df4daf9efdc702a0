// Back-checker term, block behind the opponent's run, when he holds no
// five-point run that every candidate stays behind: the anchors the candidate
// gives up, then, when it keeps one, the anchors it makes or keeps, the edge
// point below the opponent's run, the escape of the rearmost checkers, and the
// amount that is cut down or cancelled before it is added.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// The amount charged for anchors given up.
void anchorsGivenUpPenalty(SecondBranchLocals& L) {
    // Only a drop in anchors starts the charge. pendingBonus arrives at 0, so with no rule
    // matching nothing is charged; otherwise the last assignment wins.
    if (featMyAnchorsBefore > featMyAnchors) {
        if (featMyBlotsInOppHome > 1) {
            if (featOppBack < 25 && oppBackOutsideBefore < 12) L.pendingBonus = 50;
            if (featMyAnchorsBefore - featMyAnchors > 1) L.pendingBonus = 200;
            // The heaviest charge, 4000, applies when oppCheckers exceeds myCheckers by more than
            // 10.
            if (oppCheckers - myCheckers > 10) L.pendingBonus = 4000;
        }
        if (featMyAnchorsBefore > 1) {
            // A bonus added straight to the term, not part of the charge.
            if (myBackOutsideBefore > 11 && featOppBlotsInOppOuter < featOppBlotsInOppOuterBefore && featShots < 11)
                scoreTerm6 += 500;
            if (featMyAnchorsBefore == 2) {
                if (myEnterChance == 56 || oppBackOutsideBefore < 13) {
                    if (featMyTrapped == featMyTrappedBefore || featShots > 10) L.pendingBonus = 200;
                    if (oppBackOutsideBefore < 8) L.pendingBonus = 300;
                }
                if (B(1) > 1 && W(1) == 0) L.pendingBonus = 300;
                if (featOppBack < myPrimeLow && raceLead < -20) {
                    if (featMyBackPastPrime > 12) L.pendingBonus = 1000;
                    if (featMyTrapped > 3) L.pendingBonus = 1200;
                }
                if (W(oppPrimeLow - 1) > 1) scoreTerm6 += 30;
            }
            // Overrides everything above in this branch: 1500, or 0, which cancels the charge.
            if (featOppBack < myPrimeLow && raceLead < -10) {
                if (featShots > 10 && minShots < 11) {
                    if ((featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 2 || B(12) < 2) &&
                        featMyPointsAbovePrime <= featMyPointsAbovePrimeBefore &&
                        featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1)
                        L.pendingBonus = 1500;
                } else {
                    if (myBackOutsideBefore > 12 && featMyPointsAbovePrime > 0 && featMyBlotsInOppHome < 2)
                        L.pendingBonus = 0;
                }
            }
        }
        // Subtracted here but left in pendingBonus. anchorKeptRules clears it before reuse; the
        // noAnchorKept path receives it as it is.
        scoreTerm6 -= L.pendingBonus;
    }
}

// The highest point below the opponent's run with two or more of the mover's
// checkers after the candidate, searched downward; 0 when there is none.
void findAnchorBelowRun(SecondBranchLocals& L) {
    // p is an int so the scan can reach 0. When oppPrimeLow is 1 the loop never starts and the
    // result is 0.
    int p = oppPrimeLow - 1;
    while (p >= 1 && W(p) <= 1) --p;
    // Example: a run starting at 5 with W(4) at 1 and W(3) at 2 gives 3.
    L.anchorBelowRun = static_cast<word>(p >= 1 ? p : 0);
}

// A new anchor with a poor entry, or the escape chance and the anchors held
// before.
void anchorsMadeOrKeptRules(SecondBranchLocals& L) {
    // Two cases: a new anchor while myEnterChance is below 75, or else the escape-chance rules.
    if (myEnterChance < 75 && featMyAnchors > featMyAnchorsBefore) {
        if (maxTrappedReleased > 0 && minShotsReleasing > 10 && featShots < minShotsReleasing &&
            myBackOutsideBefore < myPrimeLowBefore && B(myBackOutsideBefore) > 1 && W(1) <= B(1) &&
            featMyTrappedBefore == 2) {
            // 999, plus 300 when maxHitsOutsideHome and maxHomePointsGained are both 0.
            scoreTerm6 += 999;
            if (maxHitsOutsideHome + maxHomePointsGained == 0) scoreTerm6 += 300;
        }
        if (featMyTrappedBefore > 2) scoreTerm6 += 100;
    } else {
        if (myEscapeChance < 25) {
            if (featMyTrappedBefore > B(myBackBefore) && B(myBackBefore) > 2 && B(myBackBefore) > W(myBackBefore) &&
                featMyTrappedBefore > featMyTrapped && featBlotsInDirectRangeOutfield < 2)
                scoreTerm6 += 100;
        } else {
            if (featMyAnchorsBefore == 0) {
                // Scores 120 per point of anchorBelowRun, less 120. An anchor on point 1 adds
                // nothing, one on point 3 adds 240, and none found (0) costs 120.
                if (oppPrimeLow < 5) scoreTerm6 += 120 * L.anchorBelowRun - 120;
                // With anchorBelowRun at 4 or more, the W read one point lower is always on point
                // 3 or above.
                if (L.anchorBelowRun > 3 && minShotsReleasing > 10) {
                    // 120 less 100 per outer blot, so two blots make it -80.
                    if (B(12) > 2 || myEnterChance < 97) scoreTerm6 += 120 - 100 * featMyBlotsInOppOuter;
                    if (W(L.anchorBelowRun - 1) < -1) scoreTerm6 += 50;
                    if (featMyTrappedBefore == 2 && myEnterChance < 89 && oppBackBefore > 11 &&
                        maxHits + featOppTrappedBefore == 0)
                        scoreTerm6 += 2000;
                }
                if (featOutfieldPointsGained < 0) scoreTerm6 -= 50;
                if (myEnterChance == 97) {
                    if (B(7) > -1) {
                        // 70 per checker freed, less 80: freeing two gives 60, freeing none gives
                        // -80.
                        scoreTerm6 += 70 * (featMyTrappedBefore - featMyTrapped) - 80;
                        if (B(oppPrimeLow - 1) > 0) scoreTerm6 -= 200 * maxHitsOutsideHome;
                        if (featOppTrapped == 0) scoreTerm6 -= 200;
                    }
                    if (L.anchorBelowRun == 1) scoreTerm6 -= 20;
                }
                if (W(featMyBack) == featMyCheckersOutsideHome) scoreTerm6 -= 20;
            }
        }
    }
}

// With several trapped and no hits: the amount by home points gained,
// releases, and point 12.
void severalTrappedNoHitAmount(SecondBranchLocals& L) {
    // The additions for home points gained and for the opponent below the run stack on the amount,
    // while the other rules replace it. For example, 500 then 400 gives 900.
    if (featMyTrappedBefore > 2 && maxHitsOutsideHome == 0) {
        if (maxHomePointsGained > 1) L.pendingBonus += 200;
        if (maxTrappedReleased < 2) {
            if (featMyAnchorsBefore == 0) {
                if (featShots < 11) L.pendingBonus = 500;
                if (myEnterChance < 97) L.pendingBonus = 500;
            }
            if (oppPrimeLow == 6 && myEnterChance < 97 && B(oppPrimeLow - 1) == 1) L.pendingBonus = 800;
            if (minShotsReleasing < 11 && oppBackBefore < 25) L.pendingBonus = 800;
            if (oppBackBefore < myPrimeLowBefore) L.pendingBonus += 400;
            if (oppPrimeHigh > myBackBefore + 5 && B(myBackBefore) > 1 && featOppTrappedBefore > 2)
                L.pendingBonus = 1500;
        }
    }
    // Three or more anchors set the amount to 1000, overriding the block above. The rules on
    // myBackOutsideBefore can still replace it.
    if (featMyAnchors > 2) L.pendingBonus = 1000;
    if (myBackOutsideBefore > 12) {
        if (raceLead > 10 && myHomeBlots == 0) {
            if (featHits > 0) L.pendingBonus = 1000;
            if (oppBackBefore - maxHits == 25) L.pendingBonus = 1000;
        }
        if (maxTrappedReleased == 0 && featOppTrappedBefore > 2) L.pendingBonus = 2000;
        if (myBackOutsideBefore > oppBackBefore && oppPrimeHigh == 6 && (raceLead < -20 || raceLead > 20))
            L.pendingBonus = 2000;
    } else {
        if (featMyAnchorsBefore == 0 && B(13) < -1 && B(12) > 1 && featShots < 11) {
            if (featMyBlotsInOppOuter == 0 && B(myBackOutsideBefore) == 1 && oppPrimeLength > 1)
                L.pendingBonus = 1800;
            if (B(oppPrimeLow - 2) < -1 && featOppPointsInOppOuter > 1) L.pendingBonus = 2000;
        }
    }
}

// Several of the mover's blots in the opponent's home board at the start and
// opponent checkers trapped: the amount by the opponent's outfield points.
void blotsAtHomeOppTrappedAmount(SecondBranchLocals& L) {
    // Runs only with an opponent outfield point, or with W two below his run at -2 or lower and no
    // raised prime. Later lines win.
    if (featOppPointsInOppOuter > 0 || (W(oppPrimeLow - 2) < -1 && maxRaisedPrimeHigh == 0)) {
        if (minShots > 10 || featMyTrappedBefore > 2) L.pendingBonus = 1000;
        if (W(oppPrimeLow - 2) < -1) L.pendingBonus = 1000;
        if (minShotsReleasing > 0) {
            if (minShotsBestHomeGain > 10) L.pendingBonus = 1000;
            if (myEnterChance < 89) L.pendingBonus = 1500;
        }
        if (myBackOutsideBefore > 12) L.pendingBonus = 1500;
        if (maxPointValueGain + B(oppPrimeLow - 1) == 0) L.pendingBonus = 2000;
        if (minShotsReleasing > 10) {
            if (featOutfieldPointsGained > 0) L.pendingBonus = 1600;
            if (oppPrimeLength > 3) {
                if (maxPointValueGain < 16 && maxPrimeLength < 5) L.pendingBonus = 2500;
                if (myBackOutsideBefore > 12 && W(oppPrimeHigh + 2) > -2) L.pendingBonus = 2500;
            }
            if (myPrimeHighBefore + maxHomePointsGained == 19) L.pendingBonus = 2500;
        }
        if (raceLead > 30) L.pendingBonus = 2500;
        if (oppBackOutsideBefore < 9 && featShots - minShotsReleasing < 11) L.pendingBonus = 4000;
    }
    // Applies even when the block did not run: a negative point-value gain quarters whatever came
    // in, so 1000 becomes 250.
    if (featPointValueGain < 0) L.pendingBonus = ROUND(ext(L.pendingBonus) / 4);
}

// Every candidate stays behind the run: the amount by the entry, releases and
// a poor escape chance.
void everyPlayBehindRunAmount(SecondBranchLocals& L) {
    // Only when maxMyBack stays below the low end of the run.
    if (maxMyBack < oppPrimeLow) {
        if (myEnterChance == 31) L.pendingBonus = 800;
        if (minShotsReleasing > 10) {
            if (minShotsLongestPrime > 10) L.pendingBonus = 600;
            if (oppPrimeLength > 1) {
                // These two go straight to the term, not to the amount.
                scoreTerm6 += 200;
                if (myBackOutsideBefore > 12) scoreTerm6 += 300;
            }
            if (raceLead > 20 && featMyAnchorsBefore + featHits == 0 && featShots < minShotsReleasing)
                L.pendingBonus = 1800;
        }
        if (myEscapeChance < 20 && featShots < 11 && maxMyAnchors < 2) {
            if (B(24) > -2 && oppPrimeHigh > myBackBefore + 5 && raceLead > 0) {
                if (raceLead > 5 && featOppTrapped > 1) L.pendingBonus = 1500;
                // 2000 when die1 from the start lands exactly on the edge point. For example, a
                // start on 2 and die1 3 against a run from 6.
                if (oppPrimeLow - 1 == die1 + myBackBefore) L.pendingBonus = 2000;
            }
            if (W(1) > 0) L.pendingBonus = 2000;
        }
    }
}

// The opponent's run reaches far above the rearmost checkers (or two were
// trapped), nothing can hit outside his home board, and his rearmost checker
// stands above the mover's run.
void oppRearAboveMyRunAmount(SecondBranchLocals& L) {
    if (B(1) > 1 && maxMyBack > featMyBack && raceLead > 0 && featOppBack > myPrimeHigh && B(maxRaisedPrimeHigh) > -1) {
        L.pendingBonus = 800;
        if (minShotsAllReleased < 11) L.pendingBonus = 700;
    }
    if (B(featMyBack) == 0 && featMyBackPastPrime > 11 && myBackOutsideBefore < 12) L.pendingBonus = 1000;
    if (((myEscapeChance < 42 && featOppBackOutfield > 6) || raceLead > 30) &&
        (raceLead > 0 || featOppBack > myPrimeHigh)) {
        // Raises the amount to 500 only if it was lower. It may then cut it to 100 for a one-point
        // run at the start with no race lead.
        if (oppPrimeHigh > myBackBefore + 5 && oppPrimeHigh < maxMyBack + 6 && L.pendingBonus < 500 &&
            myEnterChance < 97) {
            L.pendingBonus = 500;
            if (myPrimeLengthBefore == 1 && raceLead < 1) L.pendingBonus = 100;
        }
        // Exactly one of the two amount builders runs.
        if (featMyBlotsInOppHomeBefore > 1 && featOppTrapped > 1) {
            blotsAtHomeOppTrappedAmount(L);
        } else {
            everyPlayBehindRunAmount(L);
        }
        // With B(1) at exactly 2, these rules override whatever the builders chose.
        if (B(1) == 2 && featMyBack > 3 && featOppAnchors > 0) {
            if (myEscapeChance < 36) {
                L.pendingBonus = 1600;
                if (maxMyBack == die1 + myBackBefore) L.pendingBonus = 2000;
            }
            if (myPrimeHigh > myPrimeHighBefore + 1) L.pendingBonus = 2500;
        }
    }
    // For non-doublets the amount is halved, then zeroed when W(24) is -1 or higher. For doublets
    // with myEnterChance above 89, it is cut to a fifth when the edge point lies beyond die2 from
    // the start.
    if (myEnterChance > 75) {
        if (die1 != die2) {
            if (featOppPointsInOppOuter < 2 && featShots > 10 && myEscapeChance > 30 &&
                myPrimeLength <= myPrimeLengthBefore) {
                L.pendingBonus = ROUND(ext(L.pendingBonus) / 2);
                if (W(24) > -2) L.pendingBonus = 0;
            }
        } else {
            if (myEnterChance > 89 && oppPrimeLow - 1 > die2 + myBackBefore)
                L.pendingBonus = ROUND(ext(L.pendingBonus) / 5);
        }
    }
    // Reads the running term: once it exceeds 1000 and maxRaisedPrimeLength is 5, the amount drops
    // to 100.
    if (scoreTerm6 > 1000 && maxRaisedPrimeLength == 5) L.pendingBonus = 100;
    // Halved after every other rule here.
    if (featMyBlotsInOppHomeBefore > 1 && minShotsAllReleased < 11) L.pendingBonus = ROUND(ext(L.pendingBonus) / 2);
}

// A good escape chance against a short or low run cancels the amount; taking
// two or more checkers off point 1 with little point value also clears the term.
void goodEscapeCancelsAmount(SecondBranchLocals& L) {
    // Every cancellation needs myEscapeChance above 41 and either a one-point run or a run topping
    // below point 6.
    if (myEscapeChance > 41 && (oppPrimeLength == 1 || oppPrimeHigh < 6)) {
        if (oppPrimeHigh < 6) L.pendingBonus = 0;
        if (W(6) > -2) L.pendingBonus = 0;
        if (oppBackBefore == 25) L.pendingBonus = 0;
        if (B(1) - W(1) > 1) {
            L.pendingBonus = 0;
            // Sets the whole term to 0, wiping everything scored so far, not only the pending
            // amount. Later rules in this call can still add to it.
            if (featPointValueGain < 30) scoreTerm6 = 0;
        }
        if (minShotsReleasing < 11 && featMyTrappedBefore > 3) L.pendingBonus = 0;
    }
}

// The amount cut down or cancelled whatever it was: the opponent's outfield
// checker close above, point 1 broken, many shots, an opponent point two above
// his run, point 8, the opponent's outfield, and doublets.
void amountLastCuts(SecondBranchLocals& L) {
    // Sets a small 20 when the opponent's rearmost outside checker lies less than six points above
    // the mover's start. Later lines may replace it.
    if (myEnterChance > 31 && oppBackOutsideBefore < myBackBefore + 6) L.pendingBonus = 20;
    if (B(1) > 1 && W(1) < 2 && featMyTrappedBefore < 4 && oppOutsideBefore < 5) L.pendingBonus = 0;
    if (featShots - minShots > 16) {
        if (featMyTrappedBefore - featMyTrapped + featOppTrapped == 0) L.pendingBonus = 20;
        if (featShots - minShotsReleasing > 10) L.pendingBonus = 20;
    }
    if (W(oppPrimeHigh + 2) < -1) {
        if (oppPrimeLength == 4 && oppEscapeChanceBefore < 36 &&
            (maxHitsOutsideHome + featOppTrappedBefore > 0 || raceLead < 10))
            L.pendingBonus = 20;
        if (minShotsAllReleased == 0 && B(12) < 1) L.pendingBonus = 20;
        if (oppBackBefore == 25 && myEscapeChance < 18) L.pendingBonus = 0;
    }
    // Keeps a fifth, so 1000 becomes 200.
    if (featMyTrappedBefore == 2 && oppBlockersAheadBefore == 0 && W(8) > -2)
        L.pendingBonus = ROUND(ext(L.pendingBonus) / 5);
    if (featOppPointsInOppOuter + featOppBlotsInOppOuter == 0) {
        // Keeps a tenth, so 2000 becomes 200.
        if (minShotsReleasing < 11 && oppBlockersAheadBefore < 2) L.pendingBonus = ROUND(ext(L.pendingBonus) / 10);
        if (myBackOutsideBefore > 12 && myCheckers == 15) L.pendingBonus = 0;
    }
    if (B(7) > 1 && raceLead < -10) L.pendingBonus = 0;
    // Halving comes last, so a 0 set earlier stays 0.
    if (die1 == die2 && featOppTrappedBefore > 2) L.pendingBonus = ROUND(ext(L.pendingBonus) / 2);
}

// A new point on the edge point below the run: the amount for it.
void edgePointNewRules(SecondBranchLocals& L) {
    // The 20 and the 80 go straight to the term. The rest sets the amount that anchorKeptRules
    // adds afterwards.
    scoreTerm6 += 20;
    if (B(1) == featMyTrappedBefore) L.pendingBonus = 60;
    if (oppBackBefore < 25 && myBackOutsideBefore < 13) {
        if (featPointValueGain == maxPointValueGain) scoreTerm6 += 80;
        if (myPrimeLength - myPrimeLengthBefore > 1) L.pendingBonus = 300;
    }
    if (minShotsReleasing > 10) {
        if (featMyCheckersOutsideHome == featMyTrapped) L.pendingBonus = 300;
        if (maxMyBack < oppPrimeLow - 1) {
            L.pendingBonus = 100;
            if (featMyTrappedBefore > 2) L.pendingBonus = 200;
            if (B(1) > 1) L.pendingBonus = 500;
            if (featMyTrappedBefore > featMyTrapped) L.pendingBonus = 1000;
            // 500 per anchor after the candidate, so two anchors give 1000, replacing the ladder
            // above.
            if (featMyAnchorsBefore > 1) L.pendingBonus = 500 * featMyAnchors;
            // Example: a run top of 8 with the rearmost checker on 3 gives 100 * 5 + 1000 = 1500.
            if (oppBackBefore < myPrimeLowBefore && oppPrimeLow < 6 &&
                (oppEscapeChanceBefore > 25 || maxHitsOutsideHome == 0))
                L.pendingBonus = 100 * (oppPrimeHigh - featMyBack) + 1000;
        }
    }
    if (myEscapeChance < 26) {
        if (B(1) > 1 && featMyBack - myBackBefore > 3) L.pendingBonus = 500;
        if (featMyBlotsInOppHome < featMyBlotsInOppHomeBefore && minShotsHitOne > 10) {
            if (featMyBlotsInOppHomeBefore - featMyBlotsInOppHome > 1 && featMyBack > 3 &&
                (myPrimeLength == maxPrimeLength || myPrimeLowBefore < 18)) {
                L.pendingBonus = 400;
                if (featShots < 11 && featOppTrappedBefore == 1) L.pendingBonus = 1000;
            }
            if (featShots < 11 && oppPrimeLength > 3) L.pendingBonus = 1000;
        }
        if (oppBackBefore < myPrimeLowBefore && maxHits == 0) {
            L.pendingBonus = 100 * (oppPrimeHigh - featMyBack) + 1000;
            if (raceLead < -10) {
                // 2000 when the run starts within twice die2 of the start. From point 2 with die2
                // at 3, the run must start at 8 or lower.
                if (oppPrimeLow <= myBackBefore + 2 * die2) L.pendingBonus = 2000;
                if (myEnterChance == 97) L.pendingBonus = 100;
            }
        }
    }
    if (featMyAnchors > 2) L.pendingBonus -= 200;
    // The three helpers run only while the amount is below 2000. amountLastCuts always runs, so
    // its cuts apply to larger amounts too.
    if (L.pendingBonus < 2000) {
        severalTrappedNoHitAmount(L);
        // oppRearAboveMyRunAmount needs maxHitsOutsideHome at 0 and the opponent's rearmost
        // checker at the start below 25 and above the top of the mover's run.
        if ((oppPrimeHigh > maxMyBack + 5 || featMyTrappedBefore == 2) && maxHitsOutsideHome == 0 &&
            oppBackBefore < 25 && oppBackBefore > myPrimeHighBefore)
            oppRearAboveMyRunAmount(L);
        goodEscapeCancelsAmount(L);
    }
    amountLastCuts(L);
}

// The edge point was already made at the start: the rearmost checker on it
// while every candidate stays behind the run, the amount for a close race, and
// the releases of several trapped checkers.
void edgePointHeldRules(SecondBranchLocals& L) {
    if (oppPrimeLength == 1 && featOppBack == 25 && featMyHomePoints == 5 && myHomeBlots == 1) scoreTerm6 += 300;
    if (maxMyBack < oppPrimeLow) {
        // Scores the rearmost checker on the edge point while maxMyBack stays below the run.
        if (featMyBack == oppPrimeLow - 1) {
            if (featOppBack < 25) {
                if (featOppBack > myPrimeHigh) {
                    if (featShots < 11) {
                        if (oppPrimeLength == 1 && B(0) == 1) scoreTerm6 += 200;
                        if (myBackOutsideBefore > 12 && B(0) > 0 && oppBackOutsideBefore > 12) scoreTerm6 += 100;
                        if (myEnterChance < 75 && B(oppPrimeLow - 1) == 2 && oppPrimeHigh > 6 && W(12) > 1)
                            L.pendingBonus = 600;
                        scoreTerm6 += 30 * featMyBlotsInOppHomeBefore;
                    }
                    if (featMyBack > myBackBefore) {
                        if (featMyTrappedBefore > featMyTrapped && featMyBlotsInOppHome < featMyBlotsInOppHomeBefore &&
                            featShots < 16 && B(13) > -4)
                            scoreTerm6 += 200;
                        if (myPrimeLength > myPrimeLengthBefore && minShotsLongestPrime > 10 && myBackOutsideBefore == 12)
                            scoreTerm6 += 400;
                    }
                } else {
                    if (oppPrimeLow > 3 && myBackOutsideBefore < 13 && featMyAnchorsBefore == maxMyAnchors) {
                        scoreTerm6 -= 100;
                        if (raceLead < -20 || featMyBackPastPrime > oppBackBefore) scoreTerm6 += 50;
                        if (myEnterChance < 75) scoreTerm6 += 40;
                    }
                }
                // Adds 10 whenever the opponent's rearmost checker is below 25. Four or more W
                // checkers on the edge point take off 20, a net -10.
                scoreTerm6 += 10;
                if (W(oppPrimeLow - 1) > 3) scoreTerm6 -= 20;
                if (featMyCheckersOutsideHomeBefore == 2) scoreTerm6 += 300;
            }
            if (featMyTrappedBefore == 2 && featOppTrapped > featOppTrappedBefore) scoreTerm6 += 80;
        }
        if (oppBackBefore < 14 && maxMyBack == oppPrimeLow - 1) scoreTerm6 += 200;
        if (oppPrimeHigh < myBackBefore + 2 && oppBackOutsideBefore < 9) scoreTerm6 += 300;
    }
    // Can override an amount of 600 set above.
    if (oppBackBefore < 14 && raceLead < 8) {
        L.pendingBonus = 10;
        if (featOppLeadOutfield < oppBackBefore) L.pendingBonus = 100;
    }
    if (featMyAnchorsBefore - featMyAnchors < 2 && featMyTrappedBefore > 3) {
        if (featMyTrappedBefore > featMyTrapped && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 6) {
            if ((oppBackBefore > 13 || B(13) < -2) && myEnterChance > 31 && raceLead < -10 &&
                featOppBack < myPrimeLowBefore)
                L.pendingBonus = 500;
            if (featMyBlotsInOppHomeBefore > featMyBlotsInOppHome) scoreTerm6 += 10;
        }
        if (myBackOutsideBefore > 12) {
            if (W(1) == 1 && W(1) < B(1) && featMyTrappedBefore == 4 && maxTrappedReleased < 2) L.pendingBonus = 400;
            if (oppBackBefore == 25 && featMyTrappedBefore > featMyTrapped) L.pendingBonus = 800;
        }
    }
    // With minShotsReleasing at 20 or more, the amount becomes 2000 plus 1000 per home point
    // gained, so one point gives 3000.
    if (minShotsReleasing > 19) {
        if (featMyAnchors > featMyAnchorsBefore && myEnterChance < 75 && minShotsReleasing < 36)
            L.pendingBonus = 1000 * featHomePointsGained + 2000;
        if (featShots < 30 || featMyBlotsInMyOuter + featMyBlotsInOppOuter < 3) scoreTerm6 += 500;
    }
}

// No point on the edge point after the candidate, with two on point 1 at the
// start.
void edgePointEmptyRules() {
    // All rules here need B(1) at exactly 2.
    if (B(1) == 2) {
        if (featMyTrappedBefore == 2 && featMyBack > 1 && W(featMyBack + 6) > -2 && W(12) > 1) {
            if (oppPrimeLength > 1) {
                if (W(7) < -1 && oppPrimeLength > 3) scoreTerm6 += 800;
                if (W(8) < -1) scoreTerm6 += 200;
            }
            if (W(12) > 3) scoreTerm6 -= 50;
        }
        if (W(1) > B(1)) scoreTerm6 -= 5;
    }
}

// After the amount is added: a close race with a blot or two anchors, six
// trapped, far behind with two anchors, and point 1.
void anchorClosingRules() {
    // 500 less 100 per point of the rearmost checker: on point 3 this adds 200, and from point 6
    // up it is a charge.
    if (oppBackBefore < 14 && raceLead < 0 && maxHits == 0 && myEnterChance > 75 && die1 != die2 &&
        myBackOutsideBefore < oppBackBefore && (featMyAnchors > 1 || W(featMyBack) == 1))
        scoreTerm6 += 500 - 100 * featMyBack;
    // 40 per blot in the opponent's home board at the start, less 60: one blot gives -20 and two
    // give 20.
    if (featMyTrapped == 6 && featMyAnchors > 2) scoreTerm6 += 40 * featMyBlotsInOppHomeBefore - 60;
    if (featMyAnchors > 1 && raceLead < -20) {
        if (featMyBackPastPrime < 19 && B(7) < 2 && featHomePointsGained > -1 &&
            (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 3 || W(13) > -3)) {
            if (featOppBack < myPrimeLow) {
                if (oppBackBefore < 14 && featHomeSpareChange + maxHitsOutsideHome == 0) scoreTerm6 += 1000;
            } else {
                if (maxTrappedReleased == 0 && featPointValueGain > -1 && oppPrimeLow < 5) {
                    scoreTerm6 += 500;
                    if (maxRaisedPrimeHigh == 0) scoreTerm6 += 700;
                }
            }
        }
    } else {
        // Reached when featMyAnchors is at most 1 or raceLead is -20 or higher.
        if (W(1) > 1) {
            if (B(1) > 2) {
                if (W(1) == featMyTrappedBefore) {
                    if (B(myBackOutsideBefore) > 1) scoreTerm6 -= 100;
                    // A heavy 5000 charge when maxMyAnchors exceeds this candidate's anchors.
                    if (maxMyAnchors > featMyAnchors) scoreTerm6 -= 5000;
                }
                // 10 per unit of B(1) over W(1), with 40 more per unit when the next test holds.
                // Going from 3 to 1 gives 20, plus 80.
                scoreTerm6 += 10 * (B(1) - W(1));
                if (featMyTrappedBefore > featMyTrapped || featMyPointsAbovePrime + featMyBlotsInOppOuter < 2)
                    scoreTerm6 += 40 * (B(1) - W(1));
            }
            if (W(1) == featMyTrappedBefore && maxHits + featOppTrappedBefore + maxTrappedReleased == 0 &&
                myBackOutsideBefore > 11) {
                scoreTerm6 -= 100;
                if (raceLead > 0) scoreTerm6 -= 400;
            }
        }
    }
}

// The candidate keeps at least one anchor.
void anchorKeptRules(SecondBranchLocals& L) {
    // The order matters: anchorBelowRun must be set before anchorsMadeOrKeptRules reads it.
    findAnchorBelowRun(L);
    anchorsMadeOrKeptRules(L);
    // Cleared so the charge already subtracted for anchors given up is not added back with the
    // amount.
    L.pendingBonus = 0;
    if (raceLead < -10 && featShots > 10 && featOppBlotsInMyHomeBefore + featShotsBefore == 0 &&
        featMyTrappedBefore == 2 && maxHomePointsGained + maxPrimeLength + featMyHomePointsBefore == 2 &&
        oppBackBefore < 24)
        scoreTerm6 += 600;
    if (myEnterChance < 89 && featOppHomeBlotsAhead > 0 && oppHomeHitFlag == 0 && featShots < 21) scoreTerm6 += 100;
    // W on the edge point at 2 or more takes the new-or-held split by B there. Otherwise the
    // empty-edge rules run and leave the amount at 0.
    if (W(oppPrimeLow - 1) > 1) {
        if (B(oppPrimeLow - 1) < 2) {
            edgePointNewRules(L);
        } else {
            edgePointHeldRules(L);
        }
        if (W(oppPrimeLow - 1) > 2) scoreTerm6 += 2;
    } else {
        edgePointEmptyRules();
    }
    // The amount is added once, after the edge-point rules have set it.
    scoreTerm6 += L.pendingBonus;
    anchorClosingRules();
}

}  // namespace

void anchorsGivenUpAndKept(SecondBranchLocals& L) {
    anchorsGivenUpPenalty(L);
    if (featMyAnchors > 0) {
        anchorKeptRules(L);
    } else {
        // On this path pendingBonus still holds the charge for anchors given up; it is not
        // cleared.
        noAnchorKept(L);
    }
}

}  // namespace corvell::backescape
