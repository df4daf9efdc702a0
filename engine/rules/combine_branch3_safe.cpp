// Middle-game combiner, opponent still in the mover's home board: turns in which
// some candidate leaves no shot. A shot bound fixed from the position splits the
// candidates into those leaving few enough shots and the others; a last group of
// rules applies to both.
#include "engine/numbers.h"
#include "engine/rules/combine_branch3_locals.h"

namespace corvell::combine::detail {

namespace {

// The bound below which the shots a candidate leaves count as few enough; later
// rules overwrite earlier ones.
void fixShotLimit(Branch3Locals& local) {
    local.shotLimit = 2;
    if (featOppAnchors > 1) local.shotLimit = 3;
    if (myBackBefore < 13 && featMyCheckersOutsideHome < 5 && maxMyBack > 12) local.shotLimit = 3;
    if (featOppTrappedBefore == 1 && myPrimeLowBefore < oppBackBefore - 5 && oppBackBefore < 25 && raceLead < 0) local.shotLimit = 3;
    // Any earlier bound of 2 or 3 is raised to 5 here.
    if (myPrimeHigh == maxRaisedPrimeHigh) local.shotLimit = 5;
    if (featMyHomePoints > 4 && featHomePointsGained > 1) local.shotLimit = 5;
    if (myPrimeLength - myPrimeLengthBefore > 1 && minShotsLongestPrime == 6) local.shotLimit = 7;
    // This rule can lower a bound of 5 or 7 set above back to 4.
    if (featMyHomePointsBefore < 3 && raceLead < 10) local.shotLimit = 4;
    if (featMyHomePointsBefore == 1) local.shotLimit = 5;
}

// A rearmost checker high up with a good follow-up: trapping the opponent's
// checkers behind a run while the race is well ahead.
void trapWithGoodFollowUp(Branch3Locals& local) {
    // trapFlag is the same word as shotLimit, so this clears the bound. The comparison in
    // scoreSafePlayTurn has already used it, and only later readers of the word see the flag.
    local.trapFlag = 0;
    // The flag is set when the home points ahead reach the home points held before and the
    // opponent's escape chance has dropped.
    if (featHomePointsAhead >= featMyHomePointsBefore && oppEscapeChance < oppEscapeChanceBefore) local.trapFlag = 1;
    // All three bracketed groups must hold. The flag set just above satisfies only the first
    // group.
    if ((local.trapFlag == 1 || myPrimeLength > 4 || featMyBack == maxMyBack || (B(myPrimeHighBefore + 1) > -1 && myPrimeHigh > myPrimeHighBefore)) &&
        (oppBackBefore < maxMyBack + 6 || (featOppTrappedBefore == 1 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome)) &&
        (featOppTrappedBefore > 1 || minShotsHitOne > 4 || maxHomeGainWithHomeHit == 0)) {
        if (myPrimeLowBefore > oppBackBefore - 6 && raceLead > 14) {
            // For example, featOppAnchors 1 and featMyCheckersOutsideHome 3 give 800 + 500 - 30 =
            // 1270.
            candidateScore += 800 * featOppAnchors + 500 - 10 * featMyCheckersOutsideHome;
            if (W(myPrimeHighBefore) < 2) candidateScore -= 100;
            if (oppBackBefore - myBackBefore > 3) candidateScore += 500;
        }
        if (W(myPrimeHighBefore + 1) < -1 && (raceLead > 14 || minShotsLongestPrime > 10)) candidateScore += 300;
    }
}

// A few shots, the rearmost checker past the opponent's outfield checkers (or above
// 16): follow-up, home points and a five-point run against a trapped checker.
void rearmostCheckerPast(Branch3Locals& local) {
    if (myPrimeLow < 20) {
        if (myBackBefore > 12) {
            // For example, with maxFollowUpRollsSafest 20, a scoreTerm1 of 18 qualifies because 18
            // > 17, even though it is not above 26.
            if (scoreTerm1 > 26 || scoreTerm1 > maxFollowUpRollsSafest - 3) trapWithGoodFollowUp(local);
            if (featOutfieldPointsGained < 0 && maxPointValueGain < 1 && myPrimeLength >= myPrimeLengthBefore && featShots == minShots &&
                oppBackBefore == 25 && featMyBlotsInMyOuter == 0) {
                candidateScore += 250;
            }
        }
        // The amount scales with the home points gained, so a loss of one home point costs 50
        // here.
        if (oppBackBefore > myPrimeHighBefore + 1) candidateScore += 50 * featHomePointsGained;
    }
    // For example, featMyBack 14 with W(14) of 2 adds 12.
    if (myBackBefore > oppBackOutsideBefore) candidateScore += featMyBack - W(featMyBack);
    // A five-long run with the opponent's rearmost checker directly above its high point, while
    // more than one opponent checker was trapped before.
    if (myPrimeLength == 5 && featOppBack == myPrimeHigh + 1 && featOppTrappedBefore > 1) {
        candidateScore += 4 * featCoverRolls;
        if (featMyBack > 16) candidateScore += 10;
        if (B(myBackBefore) > 2 && W(myBackBefore) < B(myBackBefore)) candidateScore += 100;
        if (myPrimeLowBefore < 18 && featMyPointsAbovePrimeBefore > 0) candidateScore += 60 * featCoverRolls;
    }
}

// The rearmost checker below its run, race ahead: home points gained and the run
// kept high.
void belowRunRaceAhead() {
    // This function runs only when the rearmost checker started below the run low, the race lead
    // is positive and B(12) is under 4 (see opponentEscapeHindered).
    if (myBackBefore < 13 && B(oppBackBefore) < -1 && maxMyBack > oppBackBefore - 7 && raceLead > 16 &&
        (featMyBack == myPrimeLow || B(featMyBack) > 1 || (myPrimeLength < 4 && oppBackBefore != featMyBack + 6))) {
        candidateScore += 100 * featMyHomePointsBefore + maxScoreTerm5;
    }
    // A flat 1600 that is independent of the block above.
    if (myBackBefore > 12 && featMyHomePointsBefore == 5 && myPrimeLowBefore < 19) candidateScore += 1600;
    if (oppBackBefore < featMyBack + 7 && minShotsHitOne > 0 && maxRaisedPrimeHigh == 0) {
        if (featMyCheckersOutsideHomeBefore - oppOutsideBefore < 6) {
            if (maxMyBack >= myPrimeLowBefore || oppBackBefore < maxMyBack + 4 || maxHomeGainWithHomeHit == 0) {
                if ((W(myPrimeHighBefore) > 1 || featMyBack == myPrimeLow) && myPrimeHigh >= myPrimeHighBefore) {
                    if (featOppAnchors < 2 && raceLead > 12) {
                        // Subtracting a negative scoreTerm5 raises the score by its size. For
                        // example, -40 adds 40.
                        if (scoreTerm5 < 0 || myPrimeLength - myPrimeLengthBefore < 2) candidateScore -= scoreTerm5;
                        if (maxHomeGainWithHomeHit == 0 || featOppTrappedBefore > 1) {
                            // Each point the run's low point moves up costs 200. For example, a
                            // rise from 18 to 19 subtracts 200.
                            candidateScore += 10 * featHomePointsGained + maxScoreTerm5 - 200 * (myPrimeLow - myPrimeLowBefore);
                            if (featMyBack == maxMyBack) candidateScore += 200 * featHomePointsGained;
                        }
                    }
                    candidateScore += featCoverRolls + featMyBack + myHomeBlots - 50 - 80 * maxHomePointsGained;
                    if (myBackBefore < 16) {
                        candidateScore -= 50;
                        if (featMyBack == myPrimeLow) candidateScore += 100 * featHomePointsGained;
                    }
                }
                if (featOppAnchors > 0 && featMyBack == maxMyBack) candidateScore += 100;
            }
            if (myPrimeLowBefore == 18 && featMyCheckersOutsideHome == 3) candidateScore -= 100;
        }
        candidateScore += 10 * featPointValueGain + featHomePointsGained * 5 * featOppBlotsInMyHome;
        if (myPrimeLowBefore > 19 && myBackBefore < 13) candidateScore += 2000;
    }
}

// The rearmost checker on the low point of its run.
void rearmostOnRunLow() {
    // Called only for a candidate whose rearmost checker sits on the run's low point.
    if (W(myPrimeHighBefore + 1) < -1) {
        if (minShotsBestHomeGain > 0 && featOppAnchors < 2 && maxHomePointsGained == 0) candidateScore += 1600;
        if (raceLead > 14) {
            candidateScore += 50 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
            if (featOppBack == myPrimeHighBefore + 1 || featHomePointsGained == maxHomePointsGained) candidateScore += 300;
            if (B(19) < 3 && featFollowUpRolls == maxFollowUpRollsSafest) candidateScore += 100;
        }
    }
    // Every candidate that reaches here gets the 10, whatever the tests above gave.
    candidateScore += 10;
    if (minShotsLongestPrime > 10 && minShotsBestHomeGain > 3) candidateScore += 500;
}

// The opponent's escape hindered while the mover can hardly escape.
void opponentEscapeHindered() {
    // The three rules are independent, so a candidate can collect from all of them.
    if (myBackBefore < myPrimeLowBefore && raceLead > 0 && B(12) < 4) belowRunRaceAhead();
    if (featMyBack == myPrimeLow) rearmostOnRunLow();
    if (myPrimeLength > myPrimeLengthBefore && featOppAnchors > 0 && featHomePointsGained == maxHomePointsGained && myEscapeChanceBefore > 10 &&
        (featMyBlotsInMyOuterBefore == 0 || myPrimeLength - myPrimeLengthBefore > 1)) {
        candidateScore += 300;
    }
}

// The mover's run raised or kept against opponent checkers deep in his home.
void runAgainstDeepOpponent() {
    if (oppBackBefore > 22 && myPrimeHigh >= myPrimeHighBefore && maxRaisedPrimeHigh == 0) {
        if (myPrimeHigh > myPrimeHighBefore && myPrimeLength == myPrimeLengthBefore && myPrimeLow < myPrimeHighBefore) candidateScore += 500 - scoreTerm5;
        if (myPrimeHighBefore < 22 && maxHitsOutsideHome == 0 && maxHomePointsGained == 1) candidateScore += 600 * featHomePointsGained;
    } else if (maxMyBack < myPrimeLowBefore) {
        if (myPrimeHigh < myPrimeHighBefore && minShotsLongestPrime == 0 && raceLead > 10 && featPointValueGain < 1) candidateScore -= 500;
        if (featHomePointsGained < 0) candidateScore -= 100;
    }
}

// One trapped opponent checker with the race well ahead.
void oneTrappedRaceAhead() {
    // A flat 2500 that applies regardless of the block below.
    if (myEscapeChance < 30 && oppEscapeChanceBefore > 33 && featOppBack < featMyBack + 3) candidateScore += 2500;
    if (oppBackBefore - myBackBefore > 4 && oppBackBefore < 25 && myPrimeHighBefore < 24) {
        // The home spare change is charged 50 per unit, so a negative change adds points.
        if (B(myBackBefore) - W(myBackBefore) != 1) candidateScore -= 50 * featHomeSpareChange;
        if (featMyHomePointsBefore < 3 && featOppBack == myPrimeHighBefore + 1) candidateScore += 300;
    }
}

// The candidate moves the rearmost checker as far as any candidate of the turn.
void rearmostAsFarAsAny() {
    if (myBackBefore > oppBackOutsideBefore) {
        if (minShotsHitOne > 0) {
            // This adds the race lead itself, so a lead of 20 adds 20.
            if (B(myBackBefore) > 1 && maxPointValueGain == 0 && featMyBack > myBackBefore && featOppAnchors > 0) candidateScore += raceLead;
            if (myBackBefore == myPrimeLowBefore) {
                candidateScore += 100 * B(25) + 4 * featFollowUpRolls;
                if (featMyCheckersOutsideHome < 3) candidateScore += 20;
            }
        }
    } else {
        // For example, two blots in the mover's outer board cancel this reward: 100 - 100 = 0.
        if (featMyBack == myBackOutsideBefore) candidateScore += 100 - 50 * featMyBlotsInMyOuter;
    }
}

// A few shots, the rearmost checker out of the opponent's home board and no
// opponent pair on the bar.
void rearmostOutOfOppHome() {
    if (maxHomePointsGained + W(myBackBefore) == 0 && raceLead > 10 && W(myBackBefore + 6) < -1) candidateScore += 1600;
    if (myBackBefore < oppBackOutsideBefore && myPrimeHighBefore == 22 && W(23) < -1 && myPrimeLength == maxPrimeLength) {
        candidateScore += 3800;
        if (W(featMyBack + 6) < -1) candidateScore -= 2000;
    }
    // The four calls run in this order, and each adds to candidateScore independently. Only the
    // first and third are gated.
    if (oppEscapeChanceBefore > 6 && myEscapeChance < 40) opponentEscapeHindered();
    runAgainstDeepOpponent();
    if (featOppTrapped == 1 && raceLead > 10) oneTrappedRaceAhead();
    if (featMyBack == maxMyBack) rearmostAsFarAsAny();
}

// A few shots: the last rules of that group.
void fewShotsClosing() {
    // Every few-shot candidate gets this 10 before any rule is tested.
    candidateScore += 10;
    if (scoreTerm5 < 0 && featMyBack > 11 && raceLead > 0 && featHomePointsGained == maxHomePointsGained && myPrimeLowBefore - 2 > oppBackBefore - 6 &&
        B(oppBackBefore - 6) > 1 && W(oppBackBefore - 6) == 0) {
        // For example, a scoreTerm5 of -30 makes this subtract -20, which is a gain of 20.
        candidateScore -= scoreTerm5 + 10;
    }
    if (featOppTrappedBefore > 2 && featMyBack > myPrimeLowBefore) candidateScore += 300;
    // Both inner rewards can apply, for 3200 in total.
    if (featMyCheckersOutsideHomeBefore > 2 && oppBackBefore - myBackBefore < 6 && featOppAnchors == 0 && featMyBack > featOppBackOutfield) {
        if (featMyHomePointsBefore == 5 && featShots == minShots) candidateScore += 1600;
        if (raceLead > 20) candidateScore += 1600;
    }
    if (featMyCheckersOutsideHomeBefore < 5) candidateScore -= 10 * featMyPointsAbovePrime;
}

// A candidate leaving fewer shots than the bound.
void fewShots(Branch3Locals& local) {
    // The first two groups are tested independently, so a candidate can enter both.
    // fewShotsClosing always runs.
    if (featMyBack > oppBackOutsideBefore || featMyBack > 16) rearmostCheckerPast(local);
    if (featMyBack > 12 && W(25) > -2) rearmostOutOfOppHome();
    fewShotsClosing();
}

// Eleven or more shots: the size of the penalty, which depends on the trapped
// checkers, the home board, the runs and the escape chances.
void manyShotsPenalty(Branch3Locals& local) {
    // This penalty is subtracted directly and does not go through shotPenalty.
    if (oppEscapeChance > 12 && featShots > minShotsReleasing && featOppTrappedBefore > 1 && (featShots > minShotsHitTwo || W(25) != -2)) {
        candidateScore -= 1100;
    }
    // shotPenalty arrives here as 0 (reset in elevenOrMoreShots). Each later assignment replaces
    // the value, so only the last matching rule counts.
    if (maxHomePointsGained > 0 && minShotsBestHomeGain < 11 && raceLead > 0) local.shotPenalty = 500;
    if (myEscapeChance < 31 || myEnterChance < 56 || featOppTrappedBefore == 1) {
        local.shotPenalty = 500;
        if (featMyBack < featOppBackOutfield || myBackBefore > 12 || B(18) > 1 || oppPrimeLength > 5 || featMyCheckersOutsideHomeBefore == 2) {
            if (W(25) > -3) {
                if (myBackBefore > oppBackOutsideBefore && featOppTrapped == 1 && B(12) < 3) local.shotPenalty = 3000;
                if (minShotsBestHomeGain < 11) {
                    local.shotPenalty = 1000;
                    if (myEnterChance < 56) local.shotPenalty = 2000;
                    if (featMyBack < featOppBackOutfield && raceLead > 10 && featOppBackOutfield < myBackBefore + 2) local.shotPenalty = 3000;
                    if (featMyCheckersOutsideHome < 3) local.shotPenalty = 3000;
                }
            }
            if (oppPrimeLength > 3) {
                if (myBackBefore > oppBackOutsideBefore || (maxMyBack > oppBackBefore - 7 && featMyHomePoints < 5 && featMyCheckersOutsideHomeBefore > 2)) {
                    local.shotPenalty = static_cast<word>(200 * myPrimeLengthBefore + 2800);
                }
                if (featMyCheckersOutsideHomeBefore == 2) local.shotPenalty = static_cast<word>(local.shotPenalty + 500);
                if (oppBackOutsideBefore < 7) local.shotPenalty = static_cast<word>(local.shotPenalty + 500);
            }
        }
        // When this holds it cancels every penalty chosen above.
        if (myEscapeChance > oppEscapeChance && oppBackOutsideBefore < 7) local.shotPenalty = 0;
    }
    // Only the final value is subtracted. It stays in local so the branch's tail can use what is
    // left of it.
    candidateScore -= local.shotPenalty;
}

// Eleven or more shots.
void elevenOrMoreShots(Branch3Locals& local) {
    // Above 19 shots the only rule is this one. For example, 20 shots with myEscapeChance 5 costs
    // 2000.
    if (featShots > 19) {
        if (myEscapeChance < 10) candidateScore -= 100 * featShots;
    } else if (featOppTrappedBefore == 1 && raceLead < -10) {
        if (myPrimeLength == maxPrimeLength && myPrimeHigh > myPrimeHighBefore && B(myPrimeHigh + 1) == 1 && myBackBefore > 12 && oppBackBefore < 25) {
            candidateScore += 4000;
        }
        if (minShotsTrapping < 11) candidateScore -= 2000;
    } else {
        if (myEscapeChance > 0 && raceLead > -5 && oppBackBefore < myBackBefore + 7 && myBackBefore < 17 && featMyBack > myBackBefore &&
            W(featMyBack + 1) > 1) {
            candidateScore += 500;
        }
    }
    // Reset before the optional call, so a candidate that skips manyShotsPenalty leaves the
    // penalty at 0 for later readers.
    local.shotPenalty = 0;
    candidateScore -= 50;
    // The size of the penalty is chosen only when all five conditions hold.
    if ((oppBackOutsideBefore > 6 || W(24) > -2) && (oppBackBefore < 25 || featShots > minShotsBestHomeGain) && raceLead > -6 &&
        (featOppTrappedBefore > 1 || raceLead > 4) && (featMyHomePoints < 5 || raceLead > 15)) {
        manyShotsPenalty(local);
    }
    // Each hit is worth 50 after the penalty, so hitting offsets part of it.
    candidateScore += 50 * featHits;
}

// One to ten shots, at least the bound: several checkers outside home.
void someShots() {
    // Only candidates with one to ten shots reach here. The flat -10 at the end applies to all of
    // them.
    if (featMyCheckersOutsideHome > 1) {
        if (featShots > 3) {
            if (raceLead > 0 && featOppBack < 25 && B(13) > -2 && featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1 && featOppTrappedBefore > 1 &&
                oppBackOutsideBefore < myBackBefore + 3) {
                candidateScore -= 1500;
            }
            if ((myEnterChance < 56 || myEscapeChance < 20) && myPrimeHigh <= myPrimeHighBefore && oppBackOutsideBefore < myBackBefore + 4 &&
                (W(myBackBefore) == B(myBackBefore) || featMyBack < oppBackOutsideBefore)) {
                if (featOppTrapped > 1 || featMyCheckersOutsideHomeBefore - oppOutsideBefore < 1) {
                    if (myEscapeChance == 0) candidateScore -= 1200;
                    if (featMyBlotsInMyOuter > 2) candidateScore -= scoreTerm5;
                    if (raceLead > 3 && featOutfieldPointsGained < 0 && featOppTrappedBefore == featOppTrapped &&
                        featOppAnchors + featOppBlotsInMyHomeBefore < 2) {
                        candidateScore -= 3500;
                    }
                    if (maxHitsOutsideHome == 0) candidateScore -= 400;
                }
                if (oppBackBefore == 25) candidateScore -= 1500;
            }
            // For example, 12 shots when the turn's minimum is 3 costs 50.
            if (featShots - minShots > 8) candidateScore -= 50;
        }
        if (myPrimeLength < myPrimeLengthBefore && oppBackBefore < 25) candidateScore -= 50;
        if (featMyCheckersOutsideHomeBefore + maxHits == 2 && featMyBlotsInMyOuter > 1) candidateScore -= 100;
    }
    // Every candidate in this group loses 10, even with one or no checker outside home.
    candidateScore -= 10;
}

// A candidate leaving at least as many shots as the bound (or losing on the
// entry chances).
void notFewShots(Branch3Locals& local) {
    // A zero-shot candidate that reaches notFewShots because of the extra tests in
    // scoreSafePlayTurn gets nothing here.
    if (featShots > 0) {
        if (featShots > 10) {
            elevenOrMoreShots(local);
        } else {
            someShots();
        }
    }
}

// Every candidate of a safe-play turn: a trapped opponent checker and the run's
// position.
void allCandidates() {
    // This runs for every candidate, whichever side of the shot split it fell on.
    if (featShots < 8 && maxMyBack < myPrimeLowBefore) {
        // The last term is checkers outside home before minus twice the distance from 19 down to
        // the run low. For example, 8 checkers with a low of 17 gives 4, which passes the > 2
        // test.
        if (featPointValueGain == maxPointValueGain && raceLead < -20 && featMyBack > featOppBackOutfield && featHomePointsGained > -1 &&
            featOppTrappedBefore == 1 && oppBackBefore < 25 && featMyCheckersOutsideHomeBefore - 2 * (19 - myPrimeLowBefore) > 2) {
            candidateScore += 10 * featMyBlotsInMyOuter + 50 * featMyPointsAbovePrime + 40 * featMyBlotsInOppOuter;
            if (featMyBack < 7) candidateScore += 8;
            if (featShots == 1) candidateScore += 100;
        }
        if (featOppTrapped > 1) {
            if (featMyCheckersOutsideHomeBefore == 2 && myBackBefore < oppBackOutsideBefore) {
                candidateScore += 100 * (featHomePointsGained + featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
            }
            if (featMyCheckersOutsideHomeBefore > 2 && oppBackOutsideBefore < 12 && featPointValueGain == maxPointValueGain) candidateScore += featCoverRolls;
            if (W(25) > -2 && myBackOutsideBefore < 8 && B(12) < 4 && featMyBack > 7) candidateScore += 50;
        }
    }
    // A flat penalty for a run wholly above 21 while the opponent's rearmost checker stays more
    // than 3 points above the mover's rearmost checker.
    if (myPrimeLow > 21 && featMyBack > 12 && featOppBack > featMyBack + 3 && featOppBack < 25) candidateScore -= 999;
}

}  // namespace

// Sets the shot bound, then sends the candidate to exactly one of the two groups and finally
// applies the shared rules.
void scoreSafePlayTurn(Branch3Locals& local) {
    // The bound must be fixed before the comparison below. Later code may reuse the same word as
    // trapFlag.
    fixShotLimit(local);
    // Leaving fewer shots than the bound is not enough on its own. For example, 1 shot against a
    // bound of 2 still goes to notFewShots if the opponent had more than one checker outside, the
    // lead is at most 30, the run got shorter and the opponent's entry chance rose.
    if (featShots < local.shotLimit &&
        (oppOutsideBefore == 1 || raceLead > 30 || myPrimeLength >= myPrimeLengthBefore || oppEnterChanceBefore >= oppEnterChance)) {
        fewShots(local);
    } else {
        notFewShots(local);
    }
    // allCandidates runs last, after either group has added to candidateScore.
    allCandidates();
}

}  // namespace corvell::combine::detail
