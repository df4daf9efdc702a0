// The vetoes of the hitting term: hits that must not be made. A veto replaces the
// whole term by a fixed low value (mostly -999), so that the hit values and both
// bonus levels no longer count; a later veto overrides an earlier one, and two
// rules lower the term instead. Only the race lead is added afterwards.
//
// A candidate that leaves own home blots with a run of at most five points is
// spared most of its vetoes when the second bonus level reached 2001 or more.
#include "engine/terms/hitting.h"

namespace corvell::hitting {

// The six groups run in this order and each writes scoreTerm2 outright, so the value from the last
// rule that holds stands. Later groups also read scoreTerm2 in two places: to lower it by 1000,
// and to skip the hit-on-24 rules once it is -999 or lower.
void applyHitVetoes(HittingLocals& L) {
    vetoesOwnHomeBlots(L);
    vetoesStackOnTwentyFour(L);
    vetoesEveryHit(L);
    vetoesTrappingHits(L);
    vetoesNoFurtherTrap(L);
    vetoesLast(L);
}

// ---------------------------------------------------------------------------
// Own blots left in the home board
// ---------------------------------------------------------------------------

void vetoesOwnHomeBlots(HittingLocals& L) {
    // Every rule of this group needs at least one of the mover's blots left in his home board.
    if (myHomeBlots > 0) {
        // A run of six or more is not spared by L.hitBonus: this rule applies whatever the second
        // bonus level was.
        if (myPrimeLength > 5 && myEnterChance > 0 && myEscapeChance < 25) scoreTerm2 = -999;
        if (myPrimeLength <= 5) {
            // The three helper groups are skipped when L.hitBonus is 2001 or more; the two rules
            // after this block are not.
            if (L.hitBonus < 2001) {
                homeBlotVetoesByShotsAndRace(L);
                homeBlotVetoesNothingMoreTrapped(L);
                homeBlotVetoesOneOnHisBar(L);
            }
            // Written after the helpers, so it overrides them, and it applies even at a high bonus
            // level.
            if (myPrimeLowBefore > 21 && featOppTrapped == featOppBlotsInMyHomeBefore - featOppBlotsInMyHome) scoreTerm2 = -999;
            if (myPrimeLengthBefore > 3 && featOppTrappedBefore == featOppTrapped) {
                if (myPrimeLowBefore == oppBackBefore - 5 && featMyBack < oppBackOutsideBefore && myBackOutsideBefore < 13 && W(25) == -1 && B(oppPrimeLow - 1) > -1 &&
                    myEscapeChance < 20 && (W(myPrimeHigh + 1) < 1 || myHomeBlots > 1))
                    scoreTerm2 = -999;
                // Needs the run shortened, more than one checker of his trapped before, and more
                // shots left than the safest single hit leaves.
                if (myPrimeLength < myPrimeLengthBefore && featOppTrappedBefore > 1 && featShots > minShotsHitOne && B(myPrimeLowBefore - 2) > 1) scoreTerm2 = -999;
            }
        }
    }
}

// Home blots: a safer play exists or the mover leads the race.
void homeBlotVetoesByShotsAndRace(HittingLocals& L) {
    // Both conditions open the block: some play leaves at most ten shots, and raceLead is above
    // -8.
    if (minShots < 11 && raceLead > -8) {
        // His five-point run still stands for every play, or his board holds five points.
        if (oppPrimeLength - maxTrappedReleased == 5 || myEnterChance == 31) {
            // An AND of five parts; the fourth part is met by any one of its three alternatives.
            if (featMyTrappedBefore < 2 && oppBackBefore > myBackOutsideBefore && featMyHomePoints - featOppTrappedBefore - featMyTrappedBefore < 5 &&
                (exposureVerdict == 0 || featHits == 1 || (myEnterChance > 31 && featPointValueGain < maxPointValueGain)) && (featOppTrapped < 3 || maxHits > 1))
                scoreTerm2 = -999;
            if (minShotsBelowOppFivePrime < 11 && (featMyBack < oppPrimeLow - 1 || minShotsHitTwo < 11)) scoreTerm2 = -999;
        }
        // Requires raceLead above 10, inside a block already limited to raceLead above -8.
        if (raceLead > 10) {
            if (featOppTrappedBefore == featOppTrapped && featOppTrapped < 4) {
                if (featShots > 18 && featMyTrapped + featMyAnchors == 3 && featMyHomePoints < 4 && featMyBack > 3) scoreTerm2 = -999;
                if (featCoverRolls + featMyCheckersOutsideHomeBefore < 3 && maxMyBack > 6) scoreTerm2 = -999;
                if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2 && (featOutfieldPointsGained < 0 || featMyHomePoints < 4)) {
                    if (myBackOutsideBefore > 12 && minShotsReleasing < 11 && featMyHomePointsBefore < 5 && L.lastHitPoint > myPrimeHighBefore + 1) scoreTerm2 = -999;
                    if (B(18) < -1) scoreTerm2 = -999;
                }
            }
            if (featShots > 18 && myPrimeLength < 4 && myBackBefore > 3 && W(25) > -2 && featMyBlotsInOppHome >= B(0) + featMyBlotsInOppHomeBefore &&
                featHomePointsGained < maxHomePointsGained && B(12) > 1)
                scoreTerm2 = -999;
        }
        // Many shots (over 20) for this play while some releasing play leaves ten or fewer.
        if (featShots > 20 && minShotsReleasing < 11 && W(12) < 2) scoreTerm2 = -999;
    }
    // Well ahead in the race with a weak board.
    if (raceLead > 18 && featMyHomePoints < 5 && myPrimeLength < 5 && W(25) > -2) {
        // Needs minShotsAllReleased below 16 and a low escape chance. The first rule below needs
        // it under 11; the second needs only this play to leave more shots than that play and more
        // than one of his checkers trapped before.
        if (minShotsAllReleased < 16 && myEscapeChance < 28) {
            if (minShotsAllReleased < 11) scoreTerm2 = -999;
            if (featShots > minShotsAllReleased && featOppTrappedBefore > 1) scoreTerm2 = -999;
        }
        // Inside the race-lead block, fewer than 15 in myCheckers is enough on its own for -999.
        if (myCheckers < 15) scoreTerm2 = -999;
    }
    // Outside both guards: needs oppBackBefore at 25 and more home blots after the move than
    // before.
    if (myCheckers < 15 && oppBackBefore == 25 && myHomeBlots > myHomeBlotsBefore) scoreTerm2 = -999;
}

// Home blots, and the hit traps no further checker of his.
void homeBlotVetoesNothingMoreTrapped(HittingLocals& L) {
    // Every rule of this helper needs the count of his trapped checkers unchanged by the move.
    if (featOppTrapped == featOppTrappedBefore) {
        if (featMyHomePoints < 5) {
            // Some play makes the longest run and leaves few shots.
            if (minShotsLongestPrime < 11) {
                if (myEnterChance < 75 && featShots > 18 && featOutfieldPointsGained < 0 && B(13) < -1) scoreTerm2 = -999;
                if (oppEscapeChanceBefore < 20 && featOppBlotsInOppHome < 2 && oppPrimeLength > 3 && oppPrimeHigh > 5 && (myEscapeChance < 12 || maxPrimeLength > 4) &&
                    oppEscapeChance > oppEscapeChanceBefore && oppBackBefore < 25)
                    scoreTerm2 = -999;
                if (maxHitsOutsideHome + featOppTrappedBefore == 1 && myPrimeLength < 4 && maxPrimeLength > 4) scoreTerm2 = -999;
                if (W(12) == 1 && featMyHomePoints < 3 && myPrimeLength < 3) scoreTerm2 = -999;
            }
            // featShots + featMyTrappedBefore - minShotsHitOne > 0 compares this play's shots,
            // raised by the trapped count, with the fewest shots left by a single hit.
            if (featPointValueGain < maxPointValueGain && W(18) < -1 && featShots + featMyTrappedBefore - minShotsHitOne > 0) scoreTerm2 = -999;
            if (featMyTrapped * featMyTrappedBefore == 1 && maxMyBack > 11 && featMyCheckersOutsideHomeBefore < 6) scoreTerm2 = -999;
            if (featHomePointsGained < 1) {
                if (featMyTrappedBefore > 1 && minShotsReleasing < 11) {
                    if (myPrimeLengthBefore > 4 && featCoverRolls < 10) scoreTerm2 = -999;
                    if (oppEscapeChanceBefore < 12 && oppEscapeChance > oppEscapeChanceBefore && myBackOutsideBefore < oppBackOutsideBefore) scoreTerm2 = -999;
                }
                if (featMyTrapped > 2) {
                    if (maxTrappedReleased > 0) {
                        if (featOppTrapped > 1 && featMyBackPastPrime > 12 && oppBackOutsideBefore < 12) scoreTerm2 = -999;
                        if (oppEscapeChance > oppEscapeChanceBefore + 10 && myPrimeLength < 4) scoreTerm2 = -999;
                    }
                    if (featMyTrappedBefore > 3 && featOppTrapped > 1 && featMyBackPastPrime > 12 && oppBackOutsideBefore < 12) scoreTerm2 = -999;
                }
            }
            // The mover held the point six below his rearmost checker.
            if (boardSixBelowOppBack() > 1) {
                if (oppEscapeChanceBefore < 12 && featMyTrapped > 0 && B(myPrimeLowBefore - 1) == 1 && W(myPrimeLowBefore - 1) == 0 && B(myPrimeLowBefore - 2) > 1) scoreTerm2 = -999;
                if (featHomePointsAhead == 55) scoreTerm2 = -999;
            }
            // -1199 lies below the usual -999. The later hit-on-24 rules test scoreTerm2 > -999,
            // so they skip this value just as they skip -999.
            if (oppBackBefore == 25 && featMyTrappedBefore > 1 && myHomeBlotsBefore == 0 && L.lastHitPoint > myPrimeHigh + 1 && myPrimeLengthBefore == 5) scoreTerm2 = -1199;
        }
        // The best run of the turn is five points, and the mover is shut in.
        if (maxPrimeLength == 5 && myEscapeChance < 30) {
            // -899 stays above -999, so any later -999 replaces it, and the later hit-on-24 rules
            // still run for it.
            if (W(25) == -1 && myPrimeLength < myPrimeLengthBefore && featMyPointsAbovePrimeBefore + featMyTrappedBefore == 0) scoreTerm2 = -899;
            if (oppBackBefore > myPrimeHighBefore + 1) {
                if (myPrimeHighBefore == 22 && oppBackBefore < 25 && (oppPrimeHigh < myBackBefore + 6 || featMyTrappedBefore > 1)) scoreTerm2 = -999;
                if (maxRaisedPrimeLength == 0 && myPrimeLength < maxPrimeLength && L.lastHitPoint > myPrimeHigh + 1 && featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2) scoreTerm2 = -999;
            }
        }
    }
}

// Home blots, and exactly one of his checkers on the bar after the move.
void homeBlotVetoesOneOnHisBar(HittingLocals& L) {
    if (W(25) == -1) {
        if (minShotsTrapping < 11) {
            if (featMyTrappedBefore == 1) {
                if (featOppTrapped == 1 && B(12) < 2) scoreTerm2 = -999;
                if (featShots > minShotsTrapping + 8 && maxHomePointsGained == 0) scoreTerm2 = -999;
            }
            if (featOutfieldPointsGained < 0) scoreTerm2 = -999;
        }
        if (featMyTrappedBefore == 1 && featOppTrappedBefore > 1 && maxMyBack > 11) scoreTerm2 = -999;
        // Needs a single hit that leaves ten or fewer shots and the mover's rearmost checker above
        // 12 before the move.
        if (minShotsHitOne < 11 && myBackBefore > 12) scoreTerm2 = -999;
        if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 2 && featShots > 20 && featMyAnchors == 0 && myBackOutsideBefore < oppBackOutsideBefore && myEnterChance < 75) scoreTerm2 = -999;
    }
    // Each side's rearmost checker past the other's run, and nothing gained ahead.
    if (myBackBefore > oppPrimeHigh && oppBackBefore < myPrimeLowBefore && featOutfieldPointsGainedAhead + featMyPointsAbovePrime == 0) {
        // Both rules here need oppEscapeChanceBefore above 11 and raceLead above 20; the rule
        // after this block needs only raceLead above 8.
        if (oppEscapeChanceBefore > 11 && raceLead > 20) {
            if (minShots < 11) scoreTerm2 = -999;
            if (maxHomePointsGained > 0) scoreTerm2 = -999;
        }
        if (featShots > 20 && raceLead > 8) scoreTerm2 = -999;
    }
}

// ---------------------------------------------------------------------------
// Stacks on 24, and every hitting candidate
// ---------------------------------------------------------------------------

void vetoesStackOnTwentyFour(HittingLocals& L) {
    if (W(24) - B(24) > 3) {
        // Writes -990, then the next rule writes -999 when maxHitsOutsideHome is above 0, which
        // wins when both hold.
        if (W(25) == -1) scoreTerm2 = -990;
        if (maxHitsOutsideHome > 0) scoreTerm2 = -999;
    }
}

void vetoesEveryHit(HittingLocals& L) {
    // -990 sits just above -999, so the later hit-on-24 test scoreTerm2 > -999 still treats it as
    // not yet vetoed.
    if (myPrimeLength + featMyHomePoints == 2 && featOppTrappedBefore > 0 && featHits == 1 && myEscapeChance < 20 && featMyTrapped == featMyTrappedBefore && maxHomePointsGained > 0)
        scoreTerm2 = -990;
    if (B(25) < -1 && featHomePointsGained < maxHomePointsGained && featOppBlotsInMyHomeBefore == 0 && myEscapeChance > 6) scoreTerm2 = -999;
}

// ---------------------------------------------------------------------------
// Hits that trap more of his checkers
// ---------------------------------------------------------------------------

void vetoesTrappingHits(HittingLocals& L) {
    // featOppTrapped above featOppTrappedBefore is the exact opposite of the test that opens
    // vetoesNoFurtherTrap, so any candidate runs the body of only one of these two groups.
    if (featOppTrapped > featOppTrappedBefore) {
        // The rules in this block need W(25) == -1 and a run under five points; the rules after
        // the block do not.
        if (W(25) == -1 && myPrimeLength < 5) {
            if (featMyTrappedBefore > 3 && featMyCheckersOutsideHomeBefore - featMyTrapped < 3 && featHomePointsGained < 1 && featOutfieldPointsGained < 0 && B(24) > 1 &&
                myPrimeLength < 3)
                scoreTerm2 = -999;
            // Another play makes a run longer by two or more.
            if (maxPrimeLength - myPrimeLength > 1 && featOppTrappedBefore > 1) {
                // die2 > die1 is false for doubles, so doubles never meet this rule.
                if (B(maxRaisedPrimeHigh) > 1 && myEnterChance == 97 && featOppBlotsInOppHome == featOppBlotsInOppHomeBefore &&
                    (minShotsHitOne > 18 || maxPrimeLength - myPrimeLength > 2) && die2 > die1)
                    scoreTerm2 = -999;
                if (featOppTrappedBefore > 2 && featMyTrapped > 0 && maxPrimeLength > myPrimeLengthBefore && featMyTrapped == featMyTrappedBefore &&
                    featMyBackPastPrime < featOppBackOutfield)
                    scoreTerm2 = -999;
            }
            if (raceLead > 5) {
                // Writes -990, then the next rule writes -999 if it also holds.
                if (oppCheckers - myCheckers > 3 && featMyCheckersOutsideHomeBefore > 1) scoreTerm2 = -990;
                if (maxMyBack > oppBackBefore && featMyCheckersOutsideHomeBefore == 1 && myEscapeChance < 10) scoreTerm2 = -999;
            }
            if (featOppTrappedBefore > 4 && featMyTrappedBefore < 4 && minShotsTrapping > 2 && oppBackOutsideBefore > 6 && featOppBlotsInMyHomeBefore + featOppAnchors > 2)
                scoreTerm2 = -990;
        }
        // Needs oppPrimeLow above 1, maxMyBack above oppBackBefore, and more than four more
        // opponent checkers than the mover's in oppCheckers - myCheckers.
        if (maxMyBack > oppBackBefore && oppCheckers - myCheckers > 4 && oppPrimeLow > 1) scoreTerm2 = -999;
        if (oppBackBefore > myPrimeHigh + 1 && B(oppBackBefore) < -2 && featMyBack >= oppBackOutsideBefore) scoreTerm2 = -999;
        if (myBackBefore > 11 && featOppTrappedBefore > 2 && featOppBlotsInMyHomeBefore + featOppAnchors > 1) scoreTerm2 = -999;
        // The last two rules of this group need more than ten shots.
        if (featShots > 10) {
            if (W(12) < 2 && featMyBlotsInOppOuter > 2 && myEscapeChance < 20) scoreTerm2 = -999;
            if (myPrimeLengthBefore == 5 && myPrimeLength < 5 && minShotsLongestPrime < 11 && featMyHomePoints < 4) scoreTerm2 = -999;
        }
    }
}

// ---------------------------------------------------------------------------
// Hits that trap no further checker of his
// ---------------------------------------------------------------------------

void vetoesNoFurtherTrap(HittingLocals& L) {
    if (featOppTrapped <= featOppTrappedBefore) {
        noFurtherTrapVetoesOneOnHisBar(L);
        // Some play frees all the mover's trapped checkers and leaves few shots.
        if (minShotsAllReleased < 11) {
            // Lowers instead of replacing, and only a term above 1000, so the result stays
            // positive: 1400 becomes 400. A term already at -999 is left alone.
            if (raceLead > 20 && featMyTrapped > 1 && featOppTrapped == 1 && scoreTerm2 > 1000) scoreTerm2 = scoreTerm2 - 1000;
            if (myEscapeChance < 25) {
                // oppPrimeHigh > featMyBack + 5 puts the top of his run more than five points
                // above the mover's rearmost checker; featMyBack 12, for example, needs 18 or
                // more.
                if (oppPrimeHigh > featMyBack + 5) scoreTerm2 = -999;
                if (W(18) < -1 && featMyBlotsInMyOuter > 1) scoreTerm2 = -999;
            }
            if (featMyHomePoints < 3 && myPrimeLength == 1 && myPrimeLengthBefore - myPrimeLength > 1) scoreTerm2 = -999;
        }
        // The mover could hardly escape before the move.
        if (myEscapeChanceBefore < 10) {
            // Both rules need myEscapeChanceBefore under 10; the second writes -1199 and wins if
            // both hold.
            if (minShotsReleasing < 11 && myBackOutsideBefore < 19 && maxTrappedReleased > 0 && featOppTrappedBefore > 2) scoreTerm2 = -999;
            if (myPrimeLowBefore < L.lastHitPoint - 5 && minShots < 11 && oppBackOutsideBefore == oppPrimeHigh && oppPrimeHigh < myBackBefore + 6) scoreTerm2 = -1199;
        }
        // His rearmost checker stood on his bar.
        if (oppBackBefore == 25) {
            // The rules in this block need fewer than five home points; the two rules under the
            // escape test below do not.
            if (featMyHomePoints < 5) {
                if (oppPrimeLength == 5 && featMyTrapped > 1) {
                    if (L.lastHitPoint == 24) scoreTerm2 = -999;
                    if (oppBackOutsideBefore == oppPrimeHigh && myHomeBlots > 0) scoreTerm2 = -999;
                }
                if (featOppAnchors > 0 && featOppBlotsInMyHomeBefore - featOppBlotsInMyHome < 2 && myPrimeLength < maxRaisedPrimeLength) scoreTerm2 = -999;
                // -1199, written last in this block, wins over the -999s above it.
                if (oppBackOutsideBefore < 6 && myPrimeHigh < myPrimeHighBefore) scoreTerm2 = -1199;
            }
            if (myEscapeChance < 20 && oppPrimeHigh > featMyBack + 4) {
                if (featMyHomePoints < 5 && maxTrappedReleased > 0 && featMyTrapped == featMyTrappedBefore && B(24) < 2) scoreTerm2 = -999;
                if (myEnterChance == 31 && myHomeBlots > 0 && featMyTrapped == 1 && featMyHomePoints == 5) scoreTerm2 = -999;
            }
        }
    }
}

// No further checker trapped, and exactly one of his on the bar after the move.
void noFurtherTrapVetoesOneOnHisBar(HittingLocals& L) {
    if (W(25) == -1) {
        if (myPrimeHighBefore == 23 && B(19) > 1 && myPrimeLow > 19 && minShotsReleasing < 11) scoreTerm2 = -999;
        // The five helpers run only with fewer than five home points after the move, and in this
        // order, so a later helper's value overrides an earlier one.
        if (featMyHomePoints < 5) {
            oneOnHisBarHitOnTwentyFour(L);
            oneOnHisBarFivePointRunBroken(L);
            oneOnHisBarHomePointsKept(L);
            oneOnHisBarHisBackAndMyRear(L);
            oneOnHisBarRunAndHisBlot(L);
        }
    }
}

// ... the last hit on 24.
void oneOnHisBarHitOnTwentyFour(HittingLocals& L) {
    // Every rule of this helper needs the last hit on 24.
    if (L.lastHitPoint == 24) {
        if (featOppTrapped == 1 && myPrimeLow < 19) {
            if (featMyTrappedBefore == 1 && maxMyBack > 5) scoreTerm2 = -999;
            if (featOppBlotsOutsideMyHome - featOppBlotsInOppHome == 0 && myPrimeLength > 4) scoreTerm2 = -999;
        }
        if (myHomeBlots > myHomeBlotsBefore) {
            if (featCoverRolls < 8 && W(myPrimeHigh + 1) < -1) scoreTerm2 = -999;
            if (myPrimeLengthBefore + featMyHomePointsBefore + myHomeBlotsBefore == 2) scoreTerm2 = -999;
            if (myEscapeChance < 10 && featMyTrappedBefore == 1 && featMyCheckersOutsideHomeBefore < 3 && myPrimeLowBefore < 20) scoreTerm2 = -999;
            // Subtracts 10 from the value that stands: -999 becomes -1009 and 300 becomes 290. A
            // later rule can still overwrite it.
            if (featMyHomePoints < 3) scoreTerm2 = scoreTerm2 - 10;
        }
        // Written last here, it overrides the -10 step above.
        if (maxRaisedPrimeHigh > 0 && myPrimeHigh < myPrimeHighBefore) scoreTerm2 = -999;
    }
}

// ... a five-point run of the mover's broken.
void oneOnHisBarFivePointRunBroken(HittingLocals& L) {
    // Only a candidate whose run was exactly five points before the move enters these rules.
    if (myPrimeLengthBefore == 5) {
        if (myPrimeLength < 4) {
            if (homeHitKeepsPrimeFlag == 1 && featShots > 6) scoreTerm2 = -999;
            if (featMyTrappedBefore > 2) scoreTerm2 = -999;
            if (featMyHomePoints < 4 && oppBackOutsideBefore > oppPrimeHigh && W(myPrimeHighBefore + 1) < 2 && myBackBefore < myPrimeLowBefore) scoreTerm2 = -999;
        }
        if (myPrimeLength < 5 && featOppTrappedBefore > 1 && oppBackOutsideBefore < oppPrimeHigh + 1 && featMyTrappedBefore > 0) scoreTerm2 = -999;
        if (myHomeBlots > 0 && featMyTrappedBefore == 0 && maxMyBack > 11 && raceLead > 5 && minShots < 11) scoreTerm2 = -999;
    }
}

// ... no home point gained while 19 was made, and the home board's points.
void oneOnHisBarHomePointsKept(HittingLocals& L) {
    // Three conditions open every rule here: no home point gained, B(19) above 1, and
    // oppBackOutsideBefore above 4.
    if (featHomePointsGained < 1 && B(19) > 1 && oppBackOutsideBefore > 4) {
        if (B(24) > 1) {
            if (featMyHomePoints < 4) {
                if (featOutfieldPointsGained < 0 && minShots < 11 && B(19) - myHomeBlots < 2) scoreTerm2 = -999;
                if (myBackBefore > 11 && oppBackOutsideBefore > 11 && featHomeSpareChange > 0) scoreTerm2 = -999;
                if (W(24) > B(24) && myHomeBlots > 0) scoreTerm2 = -999;
            }
            if (myBackBefore > 12 && featShotsBefore > 0 && featOppTrappedBefore > 1) scoreTerm2 = -999;
            if (myEnterChance == 31 && B(0) == 1 && featShots - minShots > 10) scoreTerm2 = -999;
        }
        if (myHomeBlots > 0 && L.lastHitPoint > myPrimeHighBefore + 1 && B(24) < -1 && myPrimeHigh < maxRaisedPrimeHigh) scoreTerm2 = -999;
        if (raceLead > 8) {
            if (featShots > 20 && featMyTrappedBefore + featOppTrappedBefore == 1) scoreTerm2 = -999;
            if (oppBackBefore == myPrimeHighBefore + 1 && oppBackBefore < myBackBefore + 6) scoreTerm2 = -999;
        }
        if (featCoverRolls < 10 && featMyTrapped > 2 && myBackOutsideBefore < 12 && myEscapeChance < 20) scoreTerm2 = -999;
        if (featBlotsInDirectRangeOutfield > 1 && myBackBefore > 7) scoreTerm2 = -999;
    }
}

// ... his rearmost checker just above the mover's run, and the mover's rear.
void oneOnHisBarHisBackAndMyRear(HittingLocals& L) {
    if (oppBackBefore == myPrimeHighBefore + 1 && raceLead > 20) {
        if (myBackBefore == myPrimeLowBefore) scoreTerm2 = -999;
        if (featMyHomePointsBefore < 4 && featMyBack == myPrimeLow) scoreTerm2 = -999;
    }
    // -1100 lies below -999, so the later hit-on-24 block skips a term set here.
    if (myBackBefore > 11 && minShotsHitOne < 11 && B(24) < 2 && W(L.lastHitPoint) < 2 && featOppTrappedBefore > 2) scoreTerm2 = -1100;
    // These two rules run after the -1100 and overwrite it with -999 when they hold.
    if (featMyTrappedBefore > 1 && featOppTrapped == 1 && raceLead > -8 && maxMyBack > 9) scoreTerm2 = -999;
    if (myPrimeHigh < myPrimeHighBefore && maxPrimeLength > 4 && oppPrimeHigh > featMyBack + 5) scoreTerm2 = -999;
}

// ... the point just above the mover's run had no blot of his, or still has one.
void oneOnHisBarRunAndHisBlot(HittingLocals& L) {
    // Either alternative opens this group.
    if (B(myPrimeHighBefore + 1) > -1 || W(myPrimeHighBefore + 1) == -1) {
        if (featMyHomePoints < 3 && oppOutsideBefore > 2 && featHomePointsGained < 1 && maxHomePointsGained > 0 && myPrimeLength == 1) scoreTerm2 = -999;
        if (myEnterChance == 0 && myHomeBlots > 0 && myPrimeLength < 5 && raceLead > 0) scoreTerm2 = -999;
        if (raceLead > 6) {
            if (featMyTrappedBefore == 1 && minShotsReleasing == 0 && myEscapeChance < 20 && B(24) > -3) scoreTerm2 = -999;
            if (B(24) < 3 && W(24) > 2 && (featMyHomePointsBefore < 4 || myBackBefore < 12 || myPrimeLowBefore < oppBackBefore - 5)) scoreTerm2 = -999;
        }
        // Another play makes a longer run.
        if (myPrimeLength < maxPrimeLength) {
            // Needs featHomePointsGained exactly 0, or an outfield point given up.
            if (featHomePointsGained == 0 || featOutfieldPointsGained < 0) {
                if (maxRaisedPrimeHigh > myPrimeHigh && B(myPrimeHighBefore + 1) == 1) {
                    if (featHomePointsGained < 1 && featMyHomePoints < 4) scoreTerm2 = -999;
                    if (B(maxRaisedPrimeHigh - 5) > 1) scoreTerm2 = -999;
                }
                if (featMyHomePoints < 4 && myHomeBlotsBefore == 0 && maxRaisedPrimeHigh - myPrimeHighBefore > 1 && myPrimeHigh - myPrimeHighBefore < 2) scoreTerm2 = -999;
            }
            // The second rule needs only maxRaisedPrimeHigh at 0, on top of a best run of five and
            // an old run top below 21.
            if (maxPrimeLength == 5 && myPrimeHighBefore < 21) {
                if (maxRaisedPrimeHigh > myPrimeHighBefore && B(maxRaisedPrimeHigh) == 0 && B(24) > 1 && featOppTrappedBefore > 1) scoreTerm2 = -999;
                if (maxRaisedPrimeHigh == 0) scoreTerm2 = -999;
            }
            if (L.lastHitPoint > 22 && featMyBack < oppPrimeLow && featHomePointsGained < 2) {
                // Writes -979, then the next rule writes -999 when both hold.
                if (myPrimeLength < maxPrimeLength - 1 && featOutfieldPointsGainedAhead < 0) scoreTerm2 = -979;
                if (featOppBackOutfield < 7 && W(featOppBackOutfield) == -2) scoreTerm2 = -999;
            }
        }
        // The hit on 24 of a term not vetoed yet.
        if (L.lastHitPoint == 24 && scoreTerm2 > -999) {
            if (myPrimeLength < myPrimeLengthBefore && myPrimeLengthBefore > 4 && myPrimeLowBefore == 17) scoreTerm2 = -999;
            if (minShots < 11) {
                if (oppOutsideBefore == 1) scoreTerm2 = -999;
                if (oppBackOutsideBefore == oppPrimeHigh && myPrimeLength < maxPrimeLengthAheadOfOpp) scoreTerm2 = -999;
            }
            // One home point after the move is enough on its own.
            if (featMyHomePoints == 1) scoreTerm2 = -999;
        }
    }
}

// ---------------------------------------------------------------------------
// The last vetoes, for every hitting candidate
// ---------------------------------------------------------------------------

void vetoesLast(HittingLocals& L) {
    // The top of the mover's run lowered from 22.
    if (myPrimeHigh < myPrimeHighBefore && myPrimeHighBefore == 22 && myBackBefore < oppPrimeLow) {
        if (myEscapeChance > 20 && featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1) scoreTerm2 = -999;
        if (L.lastHitPoint == 24 && featOppTrappedBefore > 3) scoreTerm2 = -999;
    }
    // Needs a run top of 24, a run of four or more before the move, and his escape chance raised
    // by more than 18, as from 10 to 29.
    if (myPrimeHigh == 24 && myPrimeLengthBefore > 3 && oppEscapeChance - oppEscapeChanceBefore > 18 && oppBackOutsideBefore < 13 && featMyTrappedBefore > 0) scoreTerm2 = -999;
    // Needs myCheckers under 8 with oppCheckers at 15, and the mover's rearmost outside checker
    // above oppBackBefore.
    if (featMyTrappedBefore < 2 && myCheckers < 8 && oppCheckers == 15 && myBackOutsideBefore > oppBackBefore) scoreTerm2 = -999;
    // Each side's rearmost checker above the other side's run.
    if (myBackBefore > oppPrimeHigh && oppBackBefore > myPrimeHighBefore) {
        if (featShots > 10) {
            if (exposureVerdict == 0 && myHomeBlots > 0 && featBlotsInDirectRangeOutfield > 0 && raceLead > 20 && myPrimeHighBefore < 24 && featMyCheckersOutsideHomeBefore > B(12) &&
                (maxMyBack > 11 || myPrimeLow > 19))
                scoreTerm2 = -999;
            if (featOppTrappedBefore > 1 && minShots < 11 && featMyHomePoints < 3 && oppEscapeChance > 40) scoreTerm2 = -999;
        }
        // Both conditions open this block: this play leaves more than three shots, and some play
        // leaves fewer than 11.
        if (featShots > 3 && minShots < 11) {
            if (featHomePointsGained < 1 && featHomePointsGained < maxHomePointsGained && myEscapeChance < 50) {
                if (myPrimeHigh < 20 && maxRaisedPrimeHigh > 21 && featShots > minShotsLongestPrime) scoreTerm2 = -999;
                if (myBackBefore > 12 && raceLead > 13) scoreTerm2 = -999;
            }
            // oppBackBefore < myBackBefore + 4 allows at most three points between the two
            // rearmost checkers; myBackBefore 14, for example, allows oppBackBefore of 17 or
            // lower.
            if (oppBackBefore < myBackBefore + 4) scoreTerm2 = -999;
        }
    }
    // Some play of the turn leaves fewer than 11 shots.
    if (minShots < 11) {
        // These rules need more than ten shots for this play while another play leaves ten or
        // fewer.
        if (featShots > 10) {
            if (W(18) < -1 && featMyHomePoints < 4 && featMyCheckersOutsideHomeBefore > B(12) && myEnterChance < 75 && featOppBlotsInOppHome + featMyTrappedBefore == 0) scoreTerm2 = -999;
            if (featMyTrappedBefore > 1) {
                if (myEnterChance == 31) {
                    if (featMyAnchors == 0 && oppBackBefore > 13 && oppEscapeChance > 30 && featMyHomePoints < 3) scoreTerm2 = -999;
                    if (featMyTrappedBefore < 3 && featOppTrappedBefore > 1 && oppBackBefore < 25 && myBackOutsideBefore < 19 && oppBackOutsideBefore > 6) scoreTerm2 = -999;
                }
                if (L.lastHitPoint > myPrimeHigh + 1 && featMyTrappedBefore > 3 && oppHomeHitFlag > 0) scoreTerm2 = -999;
            }
            if (featMyTrappedBefore <= 1 && myPrimeLengthBefore == 1 && myPrimeLength < maxRaisedPrimeLength && featOppTrappedBefore > 1 && W(25) == -1 && maxMyBack < 9) scoreTerm2 = -999;
            // Writes -1199 when more than five of the mover's checkers are trapped after the move,
            // provided there are home blots or no checker of his was newly trapped.
            if (featMyTrapped > 5 && (myHomeBlots > 0 || featOppTrapped == featOppTrappedBefore)) scoreTerm2 = -1199;
            if (raceLead > 20) {
                if (featMyCheckersOutsideHomeBefore == 1 && myBackOutsideBefore > oppBackBefore) scoreTerm2 = -999;
                if (myPrimeLowBefore < myBackBefore + 7 && myPrimeLow > 19) scoreTerm2 = -999;
            }
        }
        // Both rules need oppPrimeLength above 5; the second needs only featMyBack below
        // oppPrimeLow in addition.
        if (oppPrimeLength > 5) {
            if (featShots > minShots + 2 && raceLead > 0 && featOppTrappedBefore > 1) scoreTerm2 = -999;
            if (featMyBack < oppPrimeLow) scoreTerm2 = -999;
        }
        // Both rules need oppBackBefore below the old top of the mover's run.
        if (oppBackBefore < myPrimeHighBefore) {
            if (myBackBefore > 15 && (myHomeBlots > 0 || featOppBackOutfield > featMyBack)) scoreTerm2 = -999;
            // vetoesLast runs after every other group, so any value written here is final within
            // applyHitVetoes.
            if (oppBackBefore < myBackBefore + 4 && oppOutsideBefore - featMyCheckersOutsideHomeBefore > 3) scoreTerm2 = -999;
        }
    }
}

}  // namespace corvell::hitting
