// The prime-game rule set, run kept (six or more points after the candidate):
// extension of the run, the slot just above it, hits, the spare checkers of the
// home-board run and the mover's rearmost checkers behind his own run.
#include "engine/engine.h"
#include "engine/rules/prime_game.h"

namespace corvell::prime {

namespace {

// The mover's rearmost checker already stood above the opponent's run: a bonus
// for a safe, far-advanced play when well ahead in the race.
void rearAboveTheOpponentsRun(PrimeLocals& l) {
    // Needs myBackBefore above oppPrimeHigh, oppPrimeHigh above 5 and myEscapeChance below 50.
    // Inside this gate the 100 off at the end applies whatever the race test gives.
    if (myBackBefore > oppPrimeHigh && oppPrimeHigh > 5 && myEscapeChance < 50) {
        if (raceLead > 24 && maxHomeGainWithHomeHit == 0) {
            // The rules below assign ruleValue rather than add to it, so the last one that holds
            // wins. With no shots and featMyBack at myPrimeLow it is 1100 for a top above 22, even
            // if an earlier rule chose 500.
            if (featShots < 4 && featOppBack == 25 && W(featMyBack) == 1) l.ruleValue = 500;
            if (featShots == minShotsLongestPrime && maxMyBack < oppBackOutsideBefore) l.ruleValue = 500;
            if (oppBackOutsideBefore < 7 && myBackOutsideBefore > 12 &&
                featOppBlotsInMyHomeBefore > featOppBlotsInMyHome)
                l.ruleValue = 1000;
            if (featShots == 0) {
                if (featOppBack < 25) l.ruleValue = 500;
                if (featMyBack > featOppBackOutfield) l.ruleValue = 1000;
                if (featMyBack == myPrimeLow) l.ruleValue = myPrimeHigh > 22 ? 1100 : 1000;
            }
            // ScorePrimeGame zeroes ruleValue just before the run-kept blocks, and openingRules
            // does not write it, so when no rule above holds this adds 0.
            candidateScore += l.ruleValue;
        }
        if (oppBackOutsideBefore - myBackBefore > 2 && W(myBackBefore) > 1) candidateScore -= 100;
    }
}

// Making the six-point run, or keeping it.
void makingOrKeepingTheRun() {
    // A run that had fewer than six points before gets a flat 1000, less 300 when its bottom was
    // on 17 and its top did not move. A kept run gets at most 600, and only when myBackBefore is
    // below 18.
    if (myPrimeLengthBefore < 6) {
        candidateScore += 1000;
        if (myPrimeLowBefore == 17 && myPrimeHigh == myPrimeHighBefore) candidateScore -= 300;
    } else {
        if (myBackBefore < 18) {
            if (minShotsLongestPrime < 11 || B(myPrimeHighBefore + 1) < -1) candidateScore += 500;
            if (oppBackBefore < 25 && B(myPrimeHighBefore + 1) == 1) candidateScore += 100;
        }
    }
}

// The new blot just above the run: vetoed (ruleFlag 1) or accepted (0).
void slotVeto(PrimeLocals& l) {
    // ruleFlag enters at 1, set by extensionAndSlot just before the call. Each rule overwrites it,
    // so the last one that fires decides. The three rules that set 1 come last and beat every
    // clearing rule. The tests under W(1) below 2 can be skipped, but the six after them always
    // run.
    if (W(1) < 2) {
        if (myPrimeHighBefore == 23 && oppBackOutsideBefore < 8) l.ruleFlag = 0;
        if (featOppTrapped > 2 || oppPrimeLength < 4) {
            if (featMyBackPastPrime > featOppBackOutfield && featMyBackPastPrime < myPrimeLow &&
                (myEscapeChance > 22 || W(25) < -1))
                l.ruleFlag = 0;
            if (myEscapeChance > 30 && featMyTrapped < 2 && (oppPrimeLength < 3 || featOppTrapped > 1))
                l.ruleFlag = 0;
            if (myPrimeHigh == maxRaisedPrimeHigh && B(myPrimeHigh + 1) == -1) l.ruleFlag = 0;
            if (oppOutsideBefore - featOppTrapped < 2) l.ruleFlag = 0;
        }
        if (featOppBackOutfield < 8 && oppPrimeHigh < 7) l.ruleFlag = 0;
    }
    if (myEscapeChance > 70) l.ruleFlag = 0;
    if (oppPrimeHigh < 6) l.ruleFlag = 0;
    if (W(25) < -2) l.ruleFlag = 0;
    if (featMyTrapped == 2) l.ruleFlag = 1;
    if (maxRaisedPrimeLength > 5 && featOppTrappedBefore > 1 && B(myPrimeHighBefore + 1) > -1) l.ruleFlag = 1;
    if (B(0) == 1 && featHomePointsGained < 1) l.ruleFlag = 1;
}

// An accepted slot: valued by the spare checkers on the run.
void acceptedSlot(PrimeLocals& l) {
    // Sets the score outright to 4000, dropping earlier bonuses, when myEnterChance is 0, W(25) is
    // negative and maxRaisedPrimeLength is 0.
    if (myEnterChance == 0 && W(25) < 0 && maxRaisedPrimeLength == 0) candidateScore = 4000;
    // ruleFlag enters at 0 and becomes the sum of W minus 2 over the run's points. W of 3, 2, 2,
    // 3, 2, 2 on a six-point run gives 2.
    for (int p = myPrimeLow, end = myPrimeHigh; p <= end; ++p) l.ruleFlag = static_cast<word>(l.ruleFlag + W(p) - 2);
    if (myPrimeHigh == 23) l.ruleFlag = static_cast<word>(l.ruleFlag + featOppBlotsInOppHome);
    // With ruleFlag at 2 this adds 1200. It also pays 1000 with ruleFlag at 0 when featOppTrapped
    // is 1 or B just above the top is -1.
    if (l.ruleFlag > 0 || featOppTrapped == 1 || B(myPrimeHigh + 1) == -1) {
        candidateScore += 100 * l.ruleFlag + 1000;
        if (B(myPrimeHighBefore + 1) == 0 && maxPrimeLength == 7) candidateScore -= 1000;
        if (myBackBefore == myPrimeLow) candidateScore += 100;
    }
    // Adds 100 per unit of ruleFlag less 1000, so ruleFlag 2 gives -800.
    if (featOppBackOutfield - oppPrimeLength == 0 && W(oppPrimeHigh) == -2 && B(myPrimeHigh + 1) == -1)
        candidateScore += 100 * l.ruleFlag - 1000;
    if (myPrimeLengthBefore == 5 && featPointValueGain < maxPointValueGain && myPrimeLow < myPrimeLowBefore)
        candidateScore -= 200;
    if (B(myPrimeHigh + 1) > -1 && featOppBackOutfield > 5 && myEscapeChance < 100) {
        if (featMyBack < featOppBackOutfield && (myBackBefore > oppPrimeHigh || featMyBackPastPrime == 18))
            candidateScore -= 1000 + 100 * l.ruleFlag;
        if (myPrimeLengthBefore > 5) candidateScore -= 300;
    }
}

// The run below 24: moving its top forward and slotting the point above it.
void extensionAndSlot(PrimeLocals& l) {
    if (myPrimeHigh < 24) {
        // Adds 1000 per point the top rose and takes 1000 off per point it fell, so a top moving
        // from 21 to 23 adds 2000.
        if (featMyTrappedBefore < 2 || featOppBack == 25 || oppOutsideBefore - featOppTrappedBefore < 2 ||
            myBackOutsideBefore == myPrimeLowBefore)
            candidateScore += 1000 * (myPrimeHigh - myPrimeHighBefore);
        if (W(25) < 0 && B(myPrimeHighBefore + 1) < 1) candidateScore += 200 * featHomePointsGained;
        if (W(myPrimeHigh + 1) > -2) {
            // scoreTerm2 is set by openingRules, which must run before this block.
            if (scoreTerm2 > 0) candidateScore += 400;
            if (maxMyBack < myPrimeLowBefore && myEscapeChance < 100) {
                if (myHomeBlots == 0) {
                    CountFollowUpRolls();
                    // Replaces the start value 36 from ScorePrimeGame with the follow-up count
                    // less W below the run's bottom: 15 rolls and W of 2 give 13.
                    // CountFollowUpRolls must run first because it fills featFollowUpRolls.
                    scoreTerm1 = featFollowUpRolls - W(myPrimeLow - 1);
                }
                if (myBackBefore < oppPrimeLow && oppBackOutsideBefore < 7 && myEscapeChance > 60)
                    scoreTerm1 -= featMyBack;
            }
            // Sets the default veto, which slotVeto may clear. This also drops the start point
            // openingRules left in ruleFlag.
            l.ruleFlag = 1;
            // Takes five off per home blot, whether or not scoreTerm1 was replaced above.
            scoreTerm1 -= 5 * myHomeBlots;
            if (W(myPrimeHigh + 1) == 1) {
                if (B(myPrimeHigh + 1) < 1) {
                    slotVeto(l);
                    if (l.ruleFlag == 0) acceptedSlot(l);
                }
                if (minShotsLongestPrime > 10 && raceLead < 5) candidateScore += 200;
            }
        } else {
            // Reached when W just above the top is -2 or less.
            if (myPrimeHigh < 23 && myPrimeLowBefore < 19) {
                if (myBackBefore == myPrimeLowBefore && W(myPrimeLow) == 2) scoreTerm1 += 300;
                candidateScore += 200 * featHomePointsGained;
            }
        }
    }
}

// A hit that does not leave the point above the old run to the opponent.
void hitKeepingThePointAboveTheRun() {
    // Runs when B above the old top is -1, or when no mover checker is trapped and W exceeds B
    // above the new top by more than one.
    if (B(myPrimeHighBefore + 1) == -1 || (featMyTrapped == 0 && W(myPrimeHigh + 1) - B(myPrimeHigh + 1) > 1)) {
        if (W(25) < -1) candidateScore += 210;
        if (myHomeBlots < 2 && oppPrimeLength < 5 && W(25) < -1 && featMyTrappedBefore < 2) {
            if (oppHomeHitFlag == 0) {
                candidateScore += 1000;
                if (myPrimeHigh > 21) candidateScore += 2000;
            }
            if (myPrimeHigh > myPrimeHighBefore) {
                candidateScore += 200;
                if (myPrimeHigh == 24 && maxHitsOutsideHome == 0) candidateScore += 1000;
            }
        } else {
            if (myPrimeHigh < 24 && myPrimeHigh > myPrimeHighBefore && oppPrimeHigh < featMyBack + 6)
                candidateScore += 500;
        }
        // The flat 100 and the rules after it apply inside the outer test, whichever branch ran
        // above.
        candidateScore += 100;
        if (W(24) < -2) candidateScore += 400;
        if (myEscapeChance == 100) {
            candidateScore += 100;
            if (myBackBefore > oppBackOutsideBefore) candidateScore += 200;
        }
        if (oppBackOutsideBefore < 6 && myBackBefore > oppPrimeHigh) candidateScore += 300;
        if (myEscapeChance > 20 && oppPrimeLength < 3 && featMyBack < oppBackOutsideBefore) candidateScore += 100;
        if (minShots > 10) candidateScore += 1000;
    }
    // Stands outside the test above. When maxHitsOutsideHome, featMyTrappedBefore and
    // maxHomePointsGained sum to 0, it adds 10 per minShots.
    if (maxHitsOutsideHome + featMyTrappedBefore + maxHomePointsGained == 0) candidateScore += 10 * minShots;
}

// A hit that traps no more opponent checkers behind the run.
void hitTrappingNothingMore() {
    if (myEscapeChance > 50 && maxRaisedPrimeLength < 6 && planFlag > 0 && maxHitsOutsideHome == 0 &&
        featOppBlotsInOppHome > 0)
        candidateScore += 500;
    if (oppBackBefore == 25) {
        if (featOppAnchors > 0) candidateScore += 1100;
        if (myEscapeChance > 32 && featHomePointsGained > 0 && maxRaisedPrimeHigh == 0) candidateScore += 2000;
    }
    // With an opponent run longer than three points the rules here are penalties, up to 5600 off
    // when all hold. Otherwise only the 200 bonus below can apply.
    if (oppPrimeLength > 3) {
        if (featShots > 10 && oppBackOutsideBefore > oppPrimeHigh) candidateScore -= 100;
        if (featMyBack < oppPrimeLow && minShotsLongestPrime < 11 && oppPrimeHigh > 5) {
            if (oppOutsideBefore < 3) candidateScore -= 500;
            if (oppBackOutsideBefore == oppPrimeHigh && myPrimeLengthBefore > 5 &&
                (oppPrimeHigh > featMyBack + 5 || myPrimeHigh < 24))
                candidateScore -= 2000;
        }
        if (oppPrimeHigh > featMyBack + 5 && oppPrimeHigh < maxMyBack + 6 && oppBackOutsideBefore == oppPrimeHigh &&
            myBackOutsideBefore > 12 && myPrimeLowBefore < oppBackBefore - 5)
            candidateScore -= 3000;
    } else {
        if (maxHomePointsGained == 0 && featOppTrapped == 1 && featMyBack == myPrimeLow) candidateScore += 200;
    }
    // Takes 100 off when openingRules left scoreTerm2 at 0 and B above the old top is not
    // negative.
    if (scoreTerm2 == 0 && B(myPrimeHighBefore + 1) > -1) candidateScore -= 100;
}

// The candidate hits.
void hits() {
    if (featHits > 0) {
        // The next helper's hit bonuses are reached only when W just above the old top is not
        // negative.
        if (W(myPrimeHighBefore + 1) > -1) hitKeepingThePointAboveTheRun();
        if (myBackBefore < oppPrimeLow) {
            if (myBackOutsideBefore == myPrimeLowBefore) candidateScore += 100;
            if (oppOutsideBefore < 3 && myEscapeChance < 10) candidateScore -= 500;
        }
        if (W(24) > 1 && B(24) < 2 && featMyHomePoints < 5) candidateScore -= 200;
        if (featOppTrapped > featOppTrappedBefore) {
            // One home point gained, one hit and one opponent checker trapped before give 100 +
            // 500 + 1000 + 200 = 1800.
            candidateScore += 100 * featHomePointsGained + 500 * featHits;
            if (featOppTrappedBefore < 3 || maxRaisedPrimeHigh == 0) {
                candidateScore += 1000;
                if (featOppTrappedBefore < 2) candidateScore += 200;
            }
        } else {
            hitTrappingNothingMore();
        }
    }
}

// Three opponent checkers trapped behind a full run.
void opponentTrappedBehindTheRun() {
    // Needs exactly three opponent checkers trapped before, opponent anchors plus his blots in the
    // mover's home equal to 2, and oppPrimeHigh above 5.
    if (featOppTrappedBefore == 3 && featOppAnchors + featOppBlotsInMyHome == 2 && oppPrimeHigh > 5) {
        if (featOppTrapped == featOppTrappedBefore && B(1) > W(1) && myPrimeLengthBefore == 6)
            candidateScore += 2200;
        if (myPrimeLength > myPrimeLengthBefore && myPrimeLength == maxPrimeLength) candidateScore += 1500;
    }
}

// The spare checkers of the home-board run, and a shot penalty.
void spareSumAndShots() {
    // Sums over points 19 up to the top. Each point adds W minus 2, plus 24 - p when W is above 2;
    // that extra is taken back when W is above 3 and the old top is below 23. W of 3, 2, 4 on
    // points 19 to 21 with an old top of 23 gives 1 + 5 + 0 + 2 + 3 = 11, or 8 with an old top of
    // 22. scoreTerm4 starts at 0 from ScorePrimeGame.
    if (myPrimeHigh < 24) {
        for (int p = 19, end = myPrimeHigh; p <= end; ++p) {
            scoreTerm4 += W(p) - 2;
            if (W(p) > 2) scoreTerm4 += 24 - p;
            if (W(p) > 3 && myPrimeHighBefore < 23) scoreTerm4 -= 24 - p;
        }
    }
    if (scoreTerm4 > 0 && W(20) + W(19) == 4 && W(myPrimeHigh + 1) < -1) scoreTerm4 -= 4;
    if (myEscapeChance == 0 && featShots - minShots > 10) {
        candidateScore -= 500;
        if (myEnterChance > 31) candidateScore -= 500;
    }
}

// Freeing trapped checkers from behind the mover's own run.
void freeingTrappedCheckers(PrimeLocals& l) {
    if (featMyBack == maxMyBack && featMyTrapped == 1) candidateScore += 100;
    // The weight in rulePoint enters as the loop in rearmostBehindTheOwnRun left it, the larger of
    // 7 and myBackBefore + 1. A rule here replaces it with 500 or 1500 when it holds. Two fewer
    // trapped checkers at 1500 each add 3000.
    if (featMyTrappedBefore - featMyTrapped < 3) {
        if (featOppPointsInOppOuter > 0 && maxMyBack < oppPrimeLow - 1) l.rulePoint = 500;
        if (featMyTrappedBefore == 3 && featMyBlotsInOppHome < 2 && myEscapeChance < 30) l.rulePoint = 1500;
        candidateScore += (featMyTrappedBefore - featMyTrapped) * l.rulePoint;
    }
    if (featShots < 11 && oppBackOutsideBefore > oppPrimeHigh &&
        (maxRaisedPrimeLength < 6 || myPrimeHigh == maxRaisedPrimeHigh))
        candidateScore += 250;
    // Takes five off per shot above minShotsReleasing, and gives a bonus when featShots is below
    // it.
    candidateScore -= 5 * (featShots - minShotsReleasing);
    if (minShotsReleasing > 10 && featOppBack < 25) candidateScore += 10 * featMyBackPastPrime;
}

// The mover's rearmost checker stood behind his own run.
void rearmostBehindTheOwnRun(PrimeLocals& l) {
    // Covers only a rearmost checker that stood behind the run's old bottom.
    if (myBackBefore < myPrimeLowBefore) {
        if (myPrimeHigh < 24) {
            // scoreTerm1 equal to 36 is the start value from ScorePrimeGame, so it shows the
            // changes in extensionAndSlot left it there.
            if (scoreTerm1 == 36 || (planFlag == 0 && myPrimeHigh == 23) || oppPrimeLow == 1) {
                if (W(25) < 0 || W(myPrimeHigh + 1) == 1 || featOppTrapped == 1) {
                    // Adds 20 per run point with W above 2 when W(24) is above -2. The W(24) test
                    // does not change inside the loop.
                    for (int p = myPrimeLow, end = myPrimeHigh; p <= end; ++p)
                        if (W(p) > 2 && W(24) > -2) scoreTerm1 += 20;
                }
                if (featOppAnchors > 0 && featHomePointsGained > 0) candidateScore += 100;
                if (scoreTerm2 + planFlag == 0 && W(myPrimeHigh + 1) < -1)
                    candidateScore += 10 * (featMyBack - myBackBefore);
                if (minShots > 10 && featMyBack < oppPrimeHigh) candidateScore -= 200;
            }
            if (W(myPrimeHigh + 1) < 1 && featMyBack == featMyBackPastPrime && featOppBackOutfield > 12 &&
                featMyBlotsInOppOuter > 1)
                scoreTerm1 -= 25;
            if (planFlag > 0 && featOppTrappedBefore < 3 && featMyBack < featOppBackOutfield &&
                myBackBefore < oppPrimeLow && (oppOutsideBefore < 5 || maxMyBack < oppBackOutsideBefore))
                candidateScore += 100;
        }
        // Cleared because the loop below sums into ruleValue, and it may still hold a value from
        // rearAboveTheOpponentsRun.
        l.ruleValue = 0;
        if (minShots > 10 && featShots > minShots && oppPrimeHigh > 5) candidateScore -= 20;
        if (myEscapeChance < 40) {
            // The loop index stays in rulePoint: a later rule weighs by its end value.
            for (l.rulePoint = static_cast<word>(myBackBefore + 1); l.rulePoint <= 6; ++l.rulePoint) {
                const int p = l.rulePoint;
                // Sums the point numbers from myBackBefore + 1 to 6 that pass the test. With
                // myBackBefore at 2 and only points 4 and 5 passing, it is 9, and the rule below
                // then adds 450.
                if (oppPrimeHigh < p + 6 && W(p) - B(p) > 0 && W(p + 6) > -2)
                    l.ruleValue = static_cast<word>(l.ruleValue + p);
            }
            if (maxMyBack < 6 && (oppBackOutsideBefore > 6 || featMyTrappedBefore > 1))
                candidateScore += 50 * l.ruleValue;
            // Called after the loop so that it sees rulePoint's end value.
            if (featMyTrappedBefore > featMyTrapped) freeingTrappedCheckers(l);
            if (W(25) > -2 && myEscapeChance < 20 && featMyBack > featOppBackOutfield) candidateScore += 500;
        }
        if (oppBackBefore == 25) candidateScore += 100 * featAttackersOnOppBlots;
    }
}

}  // namespace

// The helpers share state in a set order. rearAboveTheOpponentsRun uses ruleValue before
// rearmostBehindTheOwnRun clears it. extensionAndSlot may replace scoreTerm1 before
// rearmostBehindTheOwnRun compares it with 36. spareSumAndShots builds scoreTerm4 from its start
// value of 0.
void runKeptExtensionSlotAndHits(PrimeLocals& l) {
    rearAboveTheOpponentsRun(l);
    makingOrKeepingTheRun();
    extensionAndSlot(l);
    hits();
    opponentTrappedBehindTheRun();
    spareSumAndShots();
    rearmostBehindTheOwnRun(l);
}

}  // namespace corvell::prime
