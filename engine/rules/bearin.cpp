// Bear-in rule set: scores a candidate while the mover brings his last checkers
// home with contact left. Safety and the next roll come first, then rules on the
// home-board run, hits, checkers brought in and large bonuses for closing the
// opponent out. Once bearing off has begun and the mover is well behind in the
// checker count, the candidate goes to the bear-off-against-contact rule set.
#include "engine/engine.h"
#include "engine/rules/rules.h"

namespace corvell {

namespace {

// The opponent checkers the candidate sends to the bar, counted against the
// mover when he plays no plan and the opponent has borne off already.
word startBearIn() {
    // Every candidate starts from this base score. Later rules add to it, except where
    // nextRollFirst, lastCheckerOff or handOverToBearOff replace it.
    evalPath = EvalPathCode::BearIn;
    // CountFollowUpRolls runs only when this candidate leaves fewer than 11 shots or every
    // candidate leaves more than 10.
    if (featShots < 11 || minShots > 10) CountFollowUpRolls();
    CountBearOffRolls();
    CountBearInRolls();
    scoreTerm1 = featShots;
    word hitSwing = static_cast<word>(B(25) - W(25));
    if (planFlag == 0 && oppCheckers < 15) hitSwing = static_cast<word>(-hitSwing);
    // Safety dominates: each shot fewer is worth 100 and each follow-up roll 10. Example: 4 shots,
    // 20 follow-up rolls and hitSwing 1 give 3200 + 200 + 1 = 3401.
    candidateScore = 100 * (36 - featShots) + 10 * featFollowUpRolls + hitSwing;
    return hitSwing;
}

// A candidate that leaves at least four shots more than the safest one, unless
// it holds a long run with the opponent beyond it or brings in the single
// outside checker onto a high board.
bool isDangerous() {
    // Example: with minShots 2, a candidate leaving 6 shots is dangerous unless one of the two
    // exemptions holds; one leaving 5 is not.
    return featShots >= minShots + 4 && !(myPrimeLength > 5 && featOppBack > myPrimeHigh) &&
           !(myPrimeLowBefore > 19 && featMyCheckersOutsideHomeBefore == 1);
}

// Bearing off from a safe board with the opponent unable to escape counts
// towards the next roll.
void creditSafeBearOff() {
    // Runs before nextRollFirst, which weighs featFollowUpRolls by 200, so each checker borne off
    // here ends up worth 2000 there.
    if (myHomeBlots == 0 && featMyBack > 21 && myEscapeChance > 50)
        featFollowUpRolls = static_cast<word>(featFollowUpRolls + 10 * offThisMove);
}

void allHomeBelowTheTop() {
    if (maxMyBack < featOppBack && myPrimeHighBefore < 24 &&
        (minShotsHitOne > 10 || oppBackBefore == 25 || featOppTrappedBefore == 0)) {
        if (featOppBack == 25) {
            if (featMyBack == maxMyBack) {
                if (featMyHomePoints == 5 && featOppBlotsInMyHomeBefore == 0) candidateScore += 500;
                if (W(19) + W(20) != 5) {
                    // Each of the 36 rolls not counted in featFollowUpRolls is worth 200 when B
                    // held more than one checker on 24.
                    if (B(24) > 1) candidateScore += 200 * (36 - featFollowUpRolls);
                } else {
                    if (W(myPrimeLow) == 3) candidateScore -= 5;
                }
                if (W(myPrimeLow) < 5) candidateScore += 200;
                if (W(myPrimeLow) + W(myPrimeLow + 1) == 5) candidateScore -= 1000;
                if (featHomePointsGained == maxHomePointsGained) candidateScore += 200;
            }
            candidateScore += 500 * featHomePointsGained;
            if (featMyHomePoints == 5 && myPrimeHigh < myPrimeHighBefore) candidateScore += 2000;
        }
        // A 6000 penalty, the largest in this block, for a low run start while behind in the race.
        if (myPrimeLowBefore < 18 && raceLead < 0) candidateScore -= 6000;
        if (myPrimeHigh >= myPrimeHighBefore)
            candidateScore += 500 * myPrimeLength + 100 * (myPrimeHigh - myPrimeHighBefore);
        if (featOppBack == myPrimeHighBefore + 1) {
            candidateScore += 100 * featFollowUpRolls - 10 * myPrimeLength;
            if (myPrimeLength == 1 && W(featMyBack) == 3) candidateScore -= 1000;
        }
    }
}

void allHome() {
    if (oppCheckers == 15 && offThisMove > 0 && myEscapeChance > 50 && featHits > 0) candidateScore += 2000;
    if (myPrimeHigh < 24) {
        allHomeBelowTheTop();
    } else {
        if (featHits > 0) {
            if (planFlag > 0 && (myEscapeChance > 60 || featMyBack > 21)) candidateScore += 4000;
            if (oppCheckers == 15) candidateScore += 1000;
        }
        if (featHits == 0) {
            if (myPrimeLowBefore < 20 && oppBackBefore == 25) candidateScore += 1000;
        }
    }
    // A double with the most hits of the turn earns 2000; otherwise nothing from B on 19 and B(25)
    // above -2 earns 1000.
    if (die1 == die2 && featHits == maxHits) {
        candidateScore += 2000;
    } else {
        if (B(19) < 1 && B(25) > -2) candidateScore += 1000;
    }
    if (featHits > 0 && featOppTrappedBefore < 2 && (raceLead < 20 || myCheckers - oppCheckers > 3))
        candidateScore += 500 * featHits;
    candidateScore += 50;
}

void notAllHomeAgainstTheBar() {
    // Lowering a run top that was above 19 costs 500, and leaving more than three checkers out
    // with a low rearmost checker costs 1000.
    if (oppBackBefore > 23 && myPrimeHigh < myPrimeHighBefore && myPrimeHighBefore > 19) candidateScore -= 500;
    if (featMyCheckersOutsideHomeBefore > 3 && minShotsLongestPrime > 10 && featMyBack < 18) candidateScore -= 1000;
    if (B(24) == 0 && myPrimeHigh == 24 && featShots == 0) candidateScore += 5000;
    if (B(25) + featOppTrappedBefore == 0 && W(19) > 3 && myBackBefore == 18) candidateScore += 5000;
}

// Within three shots of the safest candidate the next roll decides before safety.
void nextRollFirst() {
    if (featMyBack > 12 || myPrimeLength > 4) {
        // This replaces the safety-based base score outright for non-dangerous candidates with a
        // rearmost checker above 12 or a run longer than 4. Example: 25 follow-up rolls and one
        // checker off give 5001.
        candidateScore = 200 * featFollowUpRolls + offThisMove;
        if (featMyBack > 18) {
            allHome();
        } else if (featOppBack == 25) {
            notAllHomeAgainstTheBar();
        }
    }
}

// The opponent's rearmost checker beyond the mover's run.
void opponentBeyondTheRun() {
    if (featOppBack > myPrimeHigh) {
        if (featHomePointsGained > 0 && myPrimeHighBefore < 24 && oppBackBefore == 25) {
            // Example: one home point gained, one opponent blot before and none after give 3000 +
            // 1000 + 1 = 4001; each blot remaining costs 2000.
            candidateScore += 3000 + 1000 * featHomePointsGained + featOppBlotsInMyHomeBefore - 2000 * featOppBlotsInMyHome;
            if (featMyHomePoints > 4) candidateScore += 1000;
        } else if (featHomePointsGained < 0) {
            if (minShotsBestHomeGain == 0 && featOppBack == 25 && (myPrimeHigh < 24 || featHomePointsGained < -1))
                candidateScore -= 2000;
            // 11 per checker borne off less 10, so bearing off one checker nets 1.
            candidateScore += 11 * offThisMove - 10;
            if (myPrimeHigh < myPrimeHighBefore) candidateScore -= 100;
            if (featMyBack < 19) candidateScore -= 2000;
        }
        if (myPrimeLength > 4) {
            if (myPrimeHigh == 24 && B(25) < 0 && 19 < myPrimeHighBefore && myPrimeHighBefore < 23) {
                candidateScore += 5000;
                if (B(25) < -1) candidateScore += 500;
                if (featMyCheckersOutsideHomeBefore == 1 && myBackBefore > 12) candidateScore -= 5000;
            } else {
                if (featOppAnchors == 0) candidateScore += 300 * offThisMove;
            }
            if (W(24) < -1) candidateScore += 5000;
        }
        if (W(25) < -1) {
            if (myPrimeLow > myPrimeLowBefore && featHomePointsGained == maxHomePointsGained)
                candidateScore += 2000 * featHits;
            if (myHomeBlots == 0 && myPrimeHighBefore == 24) {
                if (featMyBack == myPrimeLow) {
                    if (W(myPrimeLow) + W(myPrimeLow + 1) == 5) candidateScore -= 7000 * featHits;
                    candidateScore += 200 * featMyCheckersOutsideHomeBefore;
                }
                candidateScore += 5000;
            }
        }
        if (featMyBack == myPrimeLow) {
            if (featMyHomePoints == 5 && B(myPrimeHigh + 1) > 1) candidateScore += 50;
            if (oppOutsideBefore == 1 && oppBackBefore < 21 && myPrimeLength < myPrimeLengthBefore)
                candidateScore += 2000;
            // 3000 per home point gained, only with fewer than four home points before and no
            // candidate of the turn gaining more than one.
            if ((oppBackBefore > myPrimeHighBefore + 1 || myPrimeHighBefore == 24) && featMyHomePointsBefore < 4 &&
                maxHomePointsGained < 2)
                candidateScore += 3000 * featHomePointsGained;
            if (W(myPrimeLow) == 3 && W(myPrimeLow + 1) == 2 && minShotsHitOne < 11) candidateScore -= 400;
            if (W(myPrimeLow) == 5) candidateScore -= 100;
        } else {
            if (featMyHomePoints < 5 && B(19) > 1 && W(19) < 2) candidateScore -= 500;
        }
    } else {
        // When the opponent's rearmost checker is not beyond the run, only small terms are added,
        // the race lead among them.
        candidateScore += 100 * offThisMove + featHomePointsGained + myHomeBlots + raceLead;
    }
}

void checkersBroughtIn(word hitSwing) {
    candidateScore += featMyBack - myBackBefore;
    if (featShots == 0) {
        // hitSwing keeps the sign startBearIn gave it and is worth 100 each here.
        if (W(24) > 1) candidateScore += 100 * hitSwing;
        if (myPrimeLengthBefore == 1 && B(19) < 2) candidateScore += 1000;
    }
    // A rearmost checker at 12 or below costs nearly 1000: featMyBack 10 gives -900.
    if (featMyBack < 13) candidateScore += 10 * featMyBack - 1000;
    if (featHomePointsGained > 0) {
        candidateScore += featHomePointsGained;
        if (featMyCheckersOutsideHomeBefore > 3) candidateScore += 1000;
        if (featMyCheckersOutsideHomeBefore > 2)
            candidateScore += 200 * (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome);
        // The opponent holds the point above the run.
        if (W(myPrimeHigh + 1) < -1) {
            if (myPrimeHigh > myPrimeHighBefore + 1) candidateScore += 5000;
            if (oppBackBefore > myPrimeHighBefore + 1 && featMyHomePoints == 5) candidateScore += 5000;
        }
    }
}

// A dangerous candidate keeps the plain safety score, with a few corrections.
void dangerousPlay() {
    // Dangerous candidates skip the next-roll and bring-in rules and keep the safety score from
    // startBearIn, corrected only when they leave more than 10 shots.
    if (featShots > 10) {
        if (featMyHomePoints < 5 || myEscapeChance < 20) {
            if (oppPrimeHigh > 5 && W(25) > -3) candidateScore -= 5000;
        } else {
            candidateScore += 100 * offThisMove;
        }
        if (myEnterChance < 56 && myBackBefore > myPrimeLowBefore - 2 && oppBackOutsideBefore > 5)
            candidateScore -= 3000;
        if (featHomePointsGained > 0 && oppOutsideBefore == 1 && oppBackOutsideBefore < 6) candidateScore += 4000;
    }
}

void homeHitWithBestGain() {
    if (featMyHomePoints == 5) {
        if (featMyHomePointsBefore < 5 || W(25) < -1) {
            candidateScore += 600;
            if (B(24) < 2) candidateScore += 2500;
            if (W(25) < -1 && myPrimeHigh < myPrimeHighBefore) candidateScore += 4000;
        }
        candidateScore += 1000 * featHomePointsGained;
    }
    if (myPrimeHigh == 24 && myPrimeHighBefore > 19) {
        candidateScore += 100 - featMyCheckersOutsideHome;
        if (featMyBack == 24) candidateScore += 5680;
    }
    // 2000 per opponent checker on the bar.
    if (myCheckers - oppCheckers > 4 && myEscapeChance > 45) candidateScore += -2000 * W(25);
    // More than one hit and over 29 follow-up rolls earn nearly 1000, less one per checker still
    // outside home.
    if (featFollowUpRolls > 29 && (planFlag > 0 || W(25) < -1) && featHits > 1)
        candidateScore += 1000 - featMyCheckersOutsideHome;
    if (featOppAnchors > 0 && W(25) < -1 && myEscapeChance > 25) candidateScore += 7000;
    if (oppPrimeHigh < 5 && featMyBack > 6) {
        if (minShotsBestHomeGain > 10 && (featMyCheckersOutsideHomeBefore > 1 || featOppBlotsInOppHome > 0))
            candidateScore += 8000;
        if (featOppTrappedBefore < 2) candidateScore += 500;
    } else {
        if (myPrimeLengthBefore > 1 && featShots < 5 && oppBackBefore > myPrimeHighBefore + 1 &&
            featMyCheckersOutsideHome < 2 && maxHomePointsGained == 0 &&
            (myBackBefore == myPrimeLowBefore || W(oppBackBefore) > 1))
            candidateScore += 3500;
    }
}

void hitInTheHomeBoard() {
    // Reached only when the candidate reduced the opponent's blots in the mover's home.
    if (featMyHomePointsBefore < 5 && myPrimeHigh < 24) {
        if (featOppBlotsInMyHome == 0 && myEscapeChance < 50 && myPrimeLowBefore < 20 && raceLead > 10 &&
            (featMyBack > 18 || featHomePointsGained < 0))
            candidateScore -= 1200;
        if (oppBackBefore < 24 && myPrimeLowBefore < 19 && raceLead > 24 && featMyCheckersOutsideHomeBefore < 4)
            candidateScore -= 400;
    }
    if (featHomePointsGained > 1) candidateScore += 5000;
    if (oppOutsideBefore == 1 && raceLead < 10 && oppBackBefore < 24) {
        candidateScore += 2000 - oppEscapeChance;
        if (featShots == 0)
            candidateScore += 500 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome);
    }
    // The large bonuses go only to a candidate that matches the turn's best home-point gain and
    // leaves at most one shot more than minShotsHitOne.
    if (featHomePointsGained == maxHomePointsGained && featShots < minShotsHitOne + 2) homeHitWithBestGain();
}

void oneCheckerStillOut() {
    if (featShots < 4 && featMyCheckersOutsideHome == 1) {
        if (featOppBack == 25) {
            if (oppBackBefore == 25 && featHomePointsGained > -1 && minShotsBestHomeGain > 0)
                candidateScore += 50 * (featMyBack - myBackBefore);
            candidateScore += 100 * featHomePointsGained;
        }
        if (myPrimeHigh == 24 && W(25) == -1 && myPrimeLow > featMyBack + 3) candidateScore -= 200;
        if (featShots == minShots && minShots > 0 && featMyBack > myPrimeLow - 7) candidateScore += 1000;
        // featShots is below 4 here, so this costs at most 150.
        candidateScore -= 50 * featShots;
    }
}

// Every candidate of a turn in which some candidate leaves at most ten shots.
void safePlayBonuses() {
    if (oppBackBefore < myPrimeLowBefore && featShots < 11 && raceLead < 20 && featMyBack < featOppBack) {
        if (raceLead < -10) candidateScore += 7000;
        if (featHits > 0) candidateScore += 5000;
    }
    if (myEscapeChance > 55 && oppEscapeChance < 15 && raceLead < 9 && featOppTrappedBefore + maxHitsOutsideHome < 2 &&
        featHomePointsGained > -1 && (featOppBack == 25 || offThisMove > 0))
        candidateScore += 10000;
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) hitInTheHomeBoard();
    oneCheckerStillOut();
}

void someSafePlay(word hitSwing) {
    if (isDangerous()) {
        dangerousPlay();
    } else {
        creditSafeBearOff();
        nextRollFirst();
        opponentBeyondTheRun();
        checkersBroughtIn(hitSwing);
    }
    // Runs for dangerous and safe candidates alike, as long as some candidate of the turn leaves
    // at most ten shots.
    safePlayBonuses();
}

// Every candidate of the turn leaves eleven shots or more.
void everyPlayExposed() {
    // Everything here adds to the base score, which still ranks candidates by shots first.
    if (featHomePointsGained == maxHomePointsGained) {
        candidateScore += 300;
        if (featMyBack > 18) candidateScore += 600;
        if (minShotsHitOne == minShots && W(25) == 0 && W(myPrimeHigh + 1) == 1) candidateScore -= 3000;
        if (minShotsHitTwo == minShots) candidateScore += 1000 * featHits;
    }
    // A 2000 penalty when the opponent's rearmost checker sat just above the run's top,
    // maxRaisedPrimeHigh is 0 and more than one checker or blot is exposed.
    if (oppBackBefore == myPrimeHighBefore + 1 && maxRaisedPrimeHigh == 0 && featMyCheckersOutsideHome + myHomeBlots > 1)
        candidateScore -= 2000;
    if (myHomeBlots == 0 && featOppBack == 25) candidateScore += 100 * featMyBack;
    // Any of three tests opens this block: the fewest shots of the turn, no blot below the
    // opponent's rearmost checker, or a run top equal to maxRaisedPrimeHigh.
    if (featShots == minShots || featBlotsBelowOppBack == 0 || myPrimeHigh == maxRaisedPrimeHigh) {
        candidateScore += 200;
        if (myEscapeChance < 30) candidateScore += 300;
        if (myPrimeLowBefore > 18) candidateScore += 10 * (oppEscapeChanceBefore - oppEscapeChance);
        if (myCheckers < 15) candidateScore += 1000 * featHits;
        if (featMyCheckersOutsideHomeBefore == 1 && W(featMyBack) == 1) candidateScore -= 200 * featHits;
    }
    candidateScore += 1000 * offThisMove;
}

void lastCheckerOff() {
    if (featMyBack > 24) {
        // Bearing off the last checker fixes the score at 9990 whatever came before, plus featHits
        // when the opponent still has all 15.
        candidateScore = 9990;
        if (oppCheckers == 15) candidateScore += featHits;
    }
}

// Bearing off has begun in this turn and the mover had six or more checkers more
// than the opponent before this move: score it as a bear-off against contact.
void handOverToBearOff() {
    // Example: after bearing off 2 the mover has 9 checkers and the opponent 5; 2 + 9 - 5 = 6
    // exceeds 5, so the hand-over happens.
    if (maxOffThisMove > 0 && offThisMove + myCheckers - oppCheckers > 5) {
        // Zeroed before ScoreBearOffContact, so nothing scored above, 9990 included, carries into
        // it.
        candidateScore = 0;
        ScoreBearOffContact();
    }
}

}  // namespace

void ScoreBearIn() {
    // Order matters: hitSwing must exist before checkersBroughtIn reads it, lastCheckerOff must
    // follow the rules it overrides, and the hand-over runs last so it can discard them all.
    const word hitSwing = startBearIn();
    // The turn's minShots, not this candidate's shots, selects the branch, so every candidate of a
    // turn is scored by the same rules.
    if (minShots < 11) {
        someSafePlay(hitSwing);
    } else {
        everyPlayExposed();
    }
    lastCheckerOff();
    handOverToBearOff();
}

}  // namespace corvell
