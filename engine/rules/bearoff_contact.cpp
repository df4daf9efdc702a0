// Bear-off against contact: scores a candidate while the mover bears off, or is
// about to, with opponent checkers still behind or inside his home board. Four
// ranking words (safety from being hit, the next roll, the home-board shape, the
// exposure of the checkers below the opponent's rearmost) are compared with the
// turn's best; candidates reaching it get a detailed score, safe positions with a
// race lead a bonus, and a ladder of fixed levels scores the last checkers.
#include "engine/engine.h"
#include "engine/rules/rules.h"

namespace corvell {

namespace {

bool isEven(int n) { return MOD(n, 2) == 0; }

void startBearOffContact() {
    evalPath = EvalPathCode::BearOffContact;
    // A candidate leaving no shots gets 36 here, the value that the scoreTerm1 == 36 tests in
    // noShotsLeft and raceBonus look for; one leaving 11 shots gets 25.
    scoreTerm1 = 36 - featShots;
    // CountFollowUpRolls must run before featFollowUpRolls is read on the next line; scoreTerm2
    // then starts from that count and every later adjustment adds to it or replaces it.
    CountFollowUpRolls();
    scoreTerm2 = featFollowUpRolls;
    // A six-point run with nothing borne off before this move counts as safe twice over.
    if (myPrimeLength == 6 && offThisMove + myCheckers == 15) scoreTerm1 = 72;
}

// ---------------------------------------------------------------------------
// Safety and follow-up adjustments of scoreTerm1 and scoreTerm2
// ---------------------------------------------------------------------------

// Every candidate of the turn leaves more than ten shots.
void adjustWhenEveryPlayIsExposed() {
    // Only candidates within one shot of the turn's fewest get these adjustments; with minShots
    // 12, a candidate leaving 12 or 13 shots qualifies and one leaving 14 does not.
    if (featShots < minShots + 2) {
        if (featHits > 0) {
            if (oppBackBefore > myPrimeHigh && oppBackBefore > 21) scoreTerm2 += 10;
            if (featHits > 1) scoreTerm1 += 6;
            if (featShots > 19 && featOppTrappedBefore == 1) scoreTerm2 += 20;
            // Adds 20 for each checker borne off, so a move taking two off gains 40 here.
            if (B(24) < 2 && featPointValueGain > -1) scoreTerm2 += 20 * offThisMove;
            if (oppBackBefore == 25) scoreTerm1 += 2;
        }
        // Every candidate near the turn's fewest shots gains one point of scoreTerm2 for each
        // checker it bears off, whether or not it hits.
        scoreTerm2 += offThisMove;
        if (offThisMove > 1) {
            // With maxHits 0 this adds 1; with maxHits 2 it takes 1 away, so a longer run counts
            // against the candidate when the turn offers double hits.
            if (myPrimeLength > myPrimeLengthBefore) scoreTerm1 += 1 - maxHits;
            if (isEven(myCheckers)) scoreTerm2 += 2;
            scoreTerm2 += 2;
        }
    }
    // This block is independent of the exposure test above, so it can add to a candidate that was
    // left out of that test.
    if (myHomeBlots < 2) {
        if (featShots < 14) {
            if (offThisMove > 1 && isEven(myCheckers)) {
                // oppCheckers - myCheckers compares the counts after the move; for example, 15
                // against 6 gives 9 and passes.
                if (oppCheckers - myCheckers > 8 || myEscapeChance > 50) {
                    // A non-double gets 2 here; a double gets 3 only if it takes more than two
                    // checkers off.
                    if (die1 != die2) {
                        scoreTerm1 += 2;
                    } else if (offThisMove > 2) {
                        scoreTerm1 += 3;
                    }
                }
            } else {
                // featHomePointsGained can be negative, so this term is a penalty when home points
                // are given up.
                if (W(featMyBack) > 1 && featOppBack < 25) scoreTerm1 += 4 * featHomePointsGained;
                if (offThisMove > 2) {
                    scoreTerm1 += 2;
                    scoreTerm2 += 4 + offThisMove;
                }
            }
            if (oppBackBefore == 25) {
                if (myPrimeLength > myPrimeLengthBefore && myHomeBlotsBefore > 0) scoreTerm1 += 3;
                if (W(featMyBack) == 1 && myPrimeHigh < 24) scoreTerm1 += 2 * offThisMove;
            }
        }
        // Ten points for each checker borne off, so three off adds 30 to scoreTerm1.
        if (oppBackOutsideBefore < 4) scoreTerm1 += 10 * offThisMove;
        if (myPrimeLength > 2 && W(myPrimeHigh + 1) == 1) {
            scoreTerm2 += 7 + myPrimeLength;
            if (myPrimeLength > 4) scoreTerm1 += 4;
        }
        if (minShots > 20) scoreTerm1 += 10;
        if (featOppAnchors > 0 && myPrimeHigh > myPrimeHighBefore) scoreTerm1 += 2;
        if (featOppBack < 25 && W(featMyBack) > 1 && featOppAnchors + featOppBlotsInMyHomeBefore == 1) scoreTerm1 -= 2;
    }
    // This penalty applies whatever myHomeBlots is, because it sits outside the blot block.
    if (maxHomePointsGained < 0 && featMyHomePoints < 3 && W(19) > 1) scoreTerm1 -= 10;
    // offThisMove + myCheckers == 15 holds only when no checker had been borne off before this
    // move.
    if (offThisMove + myCheckers == 15) {
        if (featHits > 0 && myPrimeLow > myPrimeLowBefore && featHomePointsGained > -1) scoreTerm1 += 8;
        if (myCheckers < 15 && oppBackBefore > 23) scoreTerm1 += 4;
    }
    // When the opponent has fewer than three checkers, each checker borne off weighs 40, which
    // outweighs most other terms of scoreTerm1.
    if (oppCheckers < 3) scoreTerm1 += 40 * offThisMove;
}

// The highest point 24..20 made at the start and broken by the candidate; 19 when none.
word findBrokenHomePoint() {
    // The scan runs from 24 downward, so the highest qualifying point is returned; 19 lies below
    // every scanned point, so a test such as brokenHomePoint > x with x of 19 or more fails when
    // nothing qualifies.
    for (int p = 24; p >= 20; --p)
        if (B(p) > 1 && W(p) < 2) return static_cast<word>(p);
    return 19;
}

// Some candidate leaves at most ten shots: the shape of the rearmost point, the
// run, the home points kept or given up, and bearing off while it is safe.
void adjustWhenASafePlayExists() {
    const word brokenHomePoint = findBrokenHomePoint();
    // runBaseCount adds W(myPrimeLow + 1) only when it is positive; for example, 3 and 2 give 5,
    // the count the block for five checkers on the two lowest points tests for.
    word runBaseCount = static_cast<word>(W(myPrimeLow));
    if (W(myPrimeLow + 1) > 0) runBaseCount = static_cast<word>(runBaseCount + W(myPrimeLow + 1));

    // Rearmost point shape.
    if (W(featMyBack) == 3) {
        // Three on the rearmost point costs 5 when the opponent holds more than one anchor; the
        // adjustments below can add further penalties.
        if (featOppAnchors > 1) scoreTerm2 -= 5;
        if (featOppBack < myBackBefore + 3) scoreTerm2 -= 1;
        if (W(featMyBack + 1) == 2) {
            if (oppOutsideBefore > 1 && myPrimeLowBefore > 19 &&
                (myPrimeHigh < 24 || oppBackBefore < myPrimeLowBefore + 3))
                scoreTerm2 -= 20;
            scoreTerm2 -= 1;
        } else {
            if (featMyBack == myBackBefore && W(oppBackBefore) < -1) {
                if (oppBackBefore == myBackBefore + 1) scoreTerm2 -= 2;
                if (myBackBefore == maxMyBack && B(myBackBefore + 1) == 0) scoreTerm2 -= 2;
            }
            if (die2 < 3 && B(19) == 2 && featOppTrappedBefore > 1) scoreTerm2 += 4;
        }
        // This compares the checkers before the move with twice the home points; 11 checkers with
        // 5 home points gives 1 and costs 5.
        if (offThisMove + myCheckers - 2 * featMyHomePoints == 1) scoreTerm2 -= 5;
    } else if (myPrimeLength == 1 && oppBackBefore > myPrimeHigh + 1 &&
               (featHomePointsGained == maxHomePointsGained || brokenHomePoint > featOppBack || offThisMove > 1)) {
        // This branch runs only for a single-point run with the opponent's rearmost at least two
        // points above its top, and only when the candidate keeps the best home-point count,
        // breaks a point above featOppBack, or bears off more than one.
        if (myPrimeLength == maxPrimeLength) scoreTerm2 += 3;
        if (maxMyBack == featMyBack) scoreTerm2 += 2;
        if (oppBackOutsideBefore < 7) scoreTerm2 += offThisMove;
        if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && featOppTrapped + W(25) == 0) scoreTerm2 += 4;
    }

    // The top of the run lowered.
    if (myPrimeHigh < myPrimeHighBefore) {
        // The opponent's rearmost checker sat directly above the old top of the run, so lowering
        // the top gives up the point right in front of him.
        if (oppBackBefore == myPrimeHighBefore + 1) {
            if (myPrimeLength == 1 && (offThisMove == 0 || oppBackBefore < 22)) scoreTerm2 -= 3;
            if (oppBackBefore == 25) scoreTerm2 -= 4;
            if (B(myPrimeHighBefore + 1) < -2 && W(featMyBack) < 4 && offThisMove < 3) scoreTerm2 -= 5;
        } else {
            if (maxMyBack > myPrimeLowBefore) scoreTerm2 -= 3;
        }
    }

    // Five checkers on the two lowest points of the run.
    if (runBaseCount == 5) {
        if (featMyCheckersOutsideHomeBefore > 0) {
            if (W(24) < -1) scoreTerm2 -= 2;
            if (W(myPrimeLow) == 3) scoreTerm2 -= 2;
        }
        // Six points are taken off when the top of the run dropped and B just above the old top is
        // below -1.
        if (B(myPrimeHighBefore + 1) < -1 && myPrimeHighBefore > myPrimeHigh) scoreTerm2 -= 6;
        if (W(myPrimeLow) == 3 && myPrimeLowBefore > 19) scoreTerm2 -= 2;
    }

    // No shots.
    if (featShots == 0) {
        // The bonuses below require that the run is not shortened, or is the longest any candidate
        // reaches, or starts above 19, or that home points are gained.
        if (myPrimeLength >= myPrimeLengthBefore || myPrimeLength == maxPrimeLength || myPrimeLow > 19 ||
            featHomePointsGained > 0) {
            if (featMyBack > myBackBefore && featOppAnchors > 1) scoreTerm2 += 8;
            if (featOppBack == 25) {
                if (oppOutsideBefore == 1 && myEscapeChanceBefore > 0) scoreTerm2 -= 2;
                if (raceLead > 24 && oppBackBefore < 21 && myPrimeHigh < 24 && minShotsTrapping > 0) scoreTerm2 -= 20;
                if (W(25) < -1 && oppCheckers == 15) {
                    scoreTerm2 += 1;
                    if (myBackBefore == myPrimeLowBefore && B(myPrimeHighBefore + 1) == -1 && myPrimeHigh == 24)
                        scoreTerm2 += 10;
                }
                if (W(24) < -1 && featHits > 0) scoreTerm2 += 10;
                if (B(24) == -1 && W(24) > -1 && featOppTrappedBefore > 1) scoreTerm2 += 10 + 5 * featHomePointsGained;
                if (featHomePointsGained > -1) {
                    if (myBackBefore > 18 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && B(24) > 1) {
                        if (featMyHomePointsBefore == 24 - featMyBack && (maxMyBack == myBackBefore || myCheckers < 7) &&
                            featOppBackOutfield > 6)
                            scoreTerm2 += 20 * offThisMove;
                        if (oppBackBefore == 25 && W(featMyBack) == 4) scoreTerm2 += 10;
                    }
                    if (myEscapeChance > 35 && oppBackBefore < 25) {
                        // Plain assignments such as this replace everything added to scoreTerm2 so
                        // far; a later assignment, such as the one to 40 below, replaces them in
                        // turn.
                        if (myBackBefore < 21 && maxRaisedPrimeHigh == 0 && myCheckers - oppOutsideBefore > 8)
                            scoreTerm2 = 36;
                        if (oppEscapeChance < 20 && oppCheckers - myCheckers > 5) scoreTerm2 = 36;
                    }
                }
                // 40 is set after the 36 assignments above, so when both apply this one stands.
                if (featOppTrappedBefore == 1 && myPrimeLowBefore > oppBackBefore - 6 && raceLead < 0) scoreTerm2 = 40;
                if (myPrimeHigh == 24 && B(24) < 1 && featMyBack > myBackBefore) scoreTerm2 += 10;
            }
            if (featOppAnchors > 1) scoreTerm2 -= 4;
            // Only runBaseCount 4 or 6 and more pass, and only when W(myPrimeLow) is not 5.
            if ((runBaseCount > 5 || runBaseCount == 4) && W(myPrimeLow) != 5) {
                if (myBackBefore > 18) {
                    if (oppBackBefore > 23) {
                        if (runBaseCount > 4 && B(24) < -1 && myPrimeLength > 2) scoreTerm2 += 4 + 2 * offThisMove;
                        if (featMyHomePoints > 4) scoreTerm2 += 3;
                    }
                    if (oppBackBefore < 25 && featOppAnchors > 0) scoreTerm2 += 1;
                    // This replaces every scoreTerm2 bonus and penalty gathered in this block.
                    if (oppPrimeHigh < 4 && oppBackBefore < myBackBefore + 3) scoreTerm2 = 36;
                    if (myPrimeHigh == 24 && B(myBackBefore) == 2 && myEnterChance < 56) scoreTerm2 += 8;
                }
                // The extras go only to candidates whose scoreTerm2 is already above 30 and that
                // bear something off.
                if (scoreTerm2 > 30 && offThisMove > 0) {
                    if (offThisMove + myCheckers == 15 && featHomePointsGained == maxHomePointsGained) scoreTerm2 += 1;
                    scoreTerm2 += offThisMove;
                    if (myPrimeLength > myPrimeLengthBefore) scoreTerm2 += 3;
                }
            }
        }
        // This block runs only for a single trapped opponent checker and only when no candidate of
        // the turn reaches a six-point run.
        if (featOppTrapped == 1 && maxPrimeLength < 6) {
            if (offThisMove == 4 && runBaseCount != 5) {
                if (myBackBefore > oppBackBefore - 3 && oppPrimeHigh < 6) scoreTerm2 += 10;
                // The result depends on B(myBackBefore), so two such candidates tie here whatever
                // else they do.
                if (oppOutsideBefore < 4 && brokenHomePoint > oppBackBefore) scoreTerm2 = B(myBackBefore) + 36;
                if (myCheckers == 4) scoreTerm2 += 30;
            }
            if (oppPrimeHigh < 6) {
                if (myBackBefore > 20 && myEscapeChance > 50 && B(24) - W(24) == 4 && oppBackBefore < 24)
                    scoreTerm2 += 30;
                if (W(oppBackBefore) > 1) scoreTerm2 += offThisMove;
            }
            // With oppBackOutsideBefore of 5 or 6, W at that point must also be above -3; below 5
            // the test passes outright.
            if (oppBackOutsideBefore < 7 && (oppBackOutsideBefore < 5 || W(oppBackOutsideBefore) > -3)) {
                if (myPrimeLength > myPrimeLengthBefore) scoreTerm2 += 4;
                // Five points of scoreTerm2 for each checker borne off; with 2 off that is 10, and
                // the minShotsHitOne test further down can add another 10.
                scoreTerm2 += 5 * offThisMove;
                if (myPrimeHigh < myPrimeHighBefore) scoreTerm2 += 2 * W(25);
                if (raceLead < 8) scoreTerm2 += 5 * featHits;
                if (oppBackBefore < 25 && minShotsHitOne > 10 && oppBackOutsideBefore < 4) scoreTerm2 += 5 * offThisMove;
            }
            // This compares the opponent's checkers with the mover's count before the move; for
            // example, 6 against 2 off plus 5 left (7) passes.
            if (oppCheckers < offThisMove + myCheckers) {
                if (oppCheckers < 3 && featOppBack == 25) scoreTerm2 += 20 * offThisMove;
                scoreTerm2 += 5 * offThisMove;
            }
        }
    }

    // A hit on the opponent's rearmost point while he has all fifteen.
    if (W(oppBackBefore) > B(oppBackBefore) && oppCheckers == 15) {
        // These two adjustments apply only when that point was directly above the old top of the
        // run and below 24.
        if (oppBackBefore < 24 && oppBackBefore == myPrimeHighBefore + 1) {
            if (myPrimeLowBefore < 21 && raceLead > 15 && featMyHomePointsBefore < 5 && myPrimeLengthBefore < 4 &&
                myPrimeLength >= myPrimeLengthBefore && myPrimeLength != 2 && myPrimeHigh < 24)
                scoreTerm2 -= 15;
            if (featMyHomePoints > 4 && raceLead < 24) scoreTerm2 += 20;
        }
        if (W(24) > 1 && B(24) < 6 && featMyBack > 21 && maxMyBack < oppBackBefore) scoreTerm2 += 10;
        if (oppBackBefore > myPrimeHighBefore + 1 || myPrimeLowBefore > 19) {
            // Two on each of the two rearmost points blocks the home-point bonus below.
            const bool rearmostTwoPairs = W(featMyBack) == 2 && W(featMyBack + 1) == 2;
            if (W(24) > 1 && myPrimeLength >= myPrimeLengthBefore && !rearmostTwoPairs) {
                // Six per home point gained; with none gained, only the two fixed bonuses below
                // apply.
                scoreTerm2 += 6 * featHomePointsGained;
                if (oppBackBefore > maxMyBack) scoreTerm2 += 2;
                if (myBackBefore == maxMyBack) scoreTerm2 += 4;
            }
            if (featMyHomePoints == 24 - myPrimeLow) {
                scoreTerm2 += 3;
                if (oppBackBefore == maxRaisedPrimeHigh + 1) scoreTerm2 -= 5;
                // (25 - myPrimeLowBefore) counts the points from the old run base up to 24; with
                // base 20 and 3 home points before, 5 - 3 = 2 passes and costs 26.
                if (oppBackBefore == myPrimeHighBefore + 1 && myPrimeLowBefore < 21 &&
                    (25 - myPrimeLowBefore) - featMyHomePointsBefore > 1)
                    scoreTerm2 -= 26;
                if (oppBackBefore == 24 && myPrimeLowBefore > 19) scoreTerm2 += 4;
            }
        }
        if (featFollowUpRolls > 30 && myEscapeChance < 20 && featMyBack > myBackBefore && maxRaisedPrimeHigh < 24)
            scoreTerm2 += 6;
    }

    // Home points given up.
    if (featHomePointsGained < 0) {
        if (featHomePointsGained == maxHomePointsGained) {
            if (myPrimeHigh == 24) scoreTerm2 += 4 + offThisMove + W(featMyBack);
            if (myPrimeHighBefore == 24 && featMyBack > 19 && myPrimeHigh != 23) scoreTerm2 += 2 * offThisMove;
            if (myPrimeLength == featMyHomePoints && W(myPrimeHigh + 1) < 0 && myPrimeHighBefore < 24) scoreTerm2 += 8;
            if (brokenHomePoint < featOppBack && myPrimeLow == myPrimeLowBefore) {
                if (myPrimeLength == myPrimeLengthBefore) scoreTerm2 -= 2;
                // Bearing off two with one anchor and no blots adds 2 - 1 - 0 - 1 = 0; each
                // further anchor or blot lowers the total.
                scoreTerm2 += offThisMove - 1 - featOppBlotsInMyHome - featOppAnchors;
                if (myPrimeLengthBefore > 1 && myPrimeLength == 1) scoreTerm2 += 3 * offThisMove;
                if (featOppAnchors > 0 && myPrimeHighBefore - myPrimeHigh > 1 && offThisMove < 4 && myPrimeLength > 1)
                    scoreTerm2 -= 10;
            }
        } else {
            // This applies only when the broken point lies above the old run base and below the
            // opponent's rearmost checker.
            if (brokenHomePoint < featOppBack && brokenHomePoint > myPrimeLowBefore) {
                if (runBaseCount == 3 || (runBaseCount == 5 && myEscapeChance < 75)) scoreTerm2 -= 2;
                // minShotsBestHomeGain of 0 means a shot-free play keeps more home points, so
                // breaking one here costs up to 10.
                if (minShotsBestHomeGain == 0) {
                    if (myPrimeLow - myPrimeLowBefore < 2 && (brokenHomePoint > myPrimeHigh + 1 || W(24) < -1))
                        scoreTerm2 -= 8;
                    if (B(myPrimeHighBefore + 1) > -1 && offThisMove == 0) scoreTerm2 -= 2;
                }
            }
            if (myPrimeHighBefore == 23 && W(24) > -1) scoreTerm2 -= 4;
            if (oppBackBefore == 24 && myPrimeHighBefore < 23 && myPrimeLow > myPrimeLowBefore) scoreTerm2 += 5;
        }
        // Losing more than two points of run length costs 5 unless W two points above the new top
        // is at least 2.
        if (myPrimeLengthBefore - myPrimeLength > 2 && W(myPrimeHigh + 2) < 2) scoreTerm2 -= 5;
    }

    // Home points kept.
    if (featHomePointsGained >= 0) {
        // More than four checkers before the move are required; with offThisMove + myCheckers of 4
        // or fewer, only the late check below can apply.
        if (featShots == 0 && oppBackBefore > myPrimeHighBefore && offThisMove + myCheckers > 4) {
            if (myPrimeLength > myPrimeLengthBefore) {
                if (featHomePointsGained > 0) {
                    scoreTerm2 += 1;
                    if (myBackBefore > 19 && runBaseCount != 5) scoreTerm2 += 2;
                    if (B(24) < -1 && myPrimeHigh == 23) scoreTerm2 += 10;
                }
                if (myPrimeLow > myPrimeLowBefore) scoreTerm2 += 5;
            }
            if (myBackBefore == 19) {
                if (featOppBlotsInMyHomeBefore < 2 && myPrimeLength == maxPrimeLength &&
                    myPrimeLength > myPrimeLengthBefore) {
                    if (oppBackBefore == 25) scoreTerm2 += 5;
                    // With 2 off and one home point gained, this adds 4 + 2 + 5 = 11.
                    if (featHits > 0 || offThisMove > 1) scoreTerm2 += 4 + offThisMove + 5 * featHomePointsGained;
                }
                if (oppBackBefore > 23 && featMyHomePointsBefore < 4) scoreTerm2 += 5 * featHomePointsGained;
                if (featOppBack == 25 && (W(24) > 1 || raceLead < 10)) scoreTerm2 += 6 * featHomePointsGained;
            }
        }
        if (myCheckers < 9 && myEscapeChance > 70 && offThisMove > 0) scoreTerm2 += 4;
    }

    // This last check of the safe branch costs 2 when opponent anchors and blots share the home
    // board with nothing of his left behind.
    if (featOppAnchors > 0 && featOppBlotsInMyHome > 0 && featOppBack == 25) scoreTerm2 -= 2;
}

// Every blot of the mover from his rearmost checker up to the opponent's rearmost.
void chargeBlotsInFrontOfTheOpponent() {
    // The range is inclusive at both ends, so both end points are checked; when featMyBack is
    // above featOppBack the loop does not run and nothing is charged.
    for (int p = featMyBack; p <= featOppBack; ++p)
        if (W(p) == 1) scoreTerm2 -= 10;
}

// A hit that closes the opponent out counts as safe.
void closingHitIsSafe() {
    // A closing hit replaces scoreTerm1 with 36 whatever shots remain, so the later == 36 tests
    // treat it as shot-free.
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && featMyHomePointsBefore == 5 && W(25) < -1 &&
        oppPrimeHigh < 5) {
        scoreTerm1 = 36;
        scoreTerm2 += 1;
    }
}

// A hit in the home board while the opponent holds a point there.
void hitBesideAnOpponentPoint() {
    if (featOppAnchors > 0 && featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) {
        // The 11 added to scoreTerm1 counts as safety for the hit; the 4 added to scoreTerm2
        // applies whether or not the stricter conditions hold.
        if (maxMyBack < 20 && oppPrimeLength < 5 && B(24) < 0 && myHomeBlots < 2) scoreTerm1 += 11;
        scoreTerm2 += 4;
    }
}

// When every candidate is exposed, the exposed rules run; when this one leaves ten shots or fewer,
// the safe rules run; in both cases blots are charged. A candidate above ten shots while a safer
// one exists gets only the closing-hit check.
void adjustSafetyAndFollowUp() {
    if (featShots < 11 || minShots > 10) {
        if (minShots > 10) {
            adjustWhenEveryPlayIsExposed();
        } else {
            adjustWhenASafePlayExists();
        }
        chargeBlotsInFrontOfTheOpponent();
    } else {
        closingHitIsSafe();
    }
    // This check runs on every path, after the branch-specific adjustments.
    hitBesideAnOpponentPoint();
}

// ---------------------------------------------------------------------------
// Exposure, shape and the comparison with the best vector
// ---------------------------------------------------------------------------

// The mover's checkers below the opponent's rearmost checker, each weighted by the
// opponent points passed on the way down; empty points count once the way is
// blocked. Against a checker on the bar the made points next to it are skipped.
void countExposure() {
    word count = 0;
    word passWeight = 1;
    int p = featOppBack;
    // Against 25, the walk starts below the run of points with W above 1 next to it, so those
    // points add no exposure.
    if (featOppBack == 25) {
        while (W(p - 1) > 1) p = p - 1;
    }
    // Each pass steps one point down; the loop ends below featMyBack or after point 19 has been
    // counted, whichever comes first.
    for (;;) {
        p = p - 1;
        if (p < featMyBack) break;
        // Every W below zero passed raises the weight of each checker further down; for example,
        // from 23 with W(22) = -2, W(21) = 1, W(20) = 0, W(19) = 2, the count is 2 + 1 + 2 = 5.
        if (W(p) < 0) passWeight = static_cast<word>(passWeight + 1);
        if (W(p) > 0) count = static_cast<word>(count + passWeight);
        if (W(p) == 0 && passWeight > 1) count = static_cast<word>(count + 1);
        if (p == 19) break;
    }
    // With the count of 5 from that example, scoreTerm4 is 7; a count above 12 makes it negative,
    // and lower exposure always gives a higher scoreTerm4.
    scoreTerm4 = 12 - count;
}

void hitsAndCheckersOff() {
    scoreTerm6 = offThisMove;
    scoreTerm5 = featHits;
    // With a run top of 23 and one opponent anchor, the sum is 24, and exposure is replaced by the
    // top value of 12.
    if (featOppAnchors + myPrimeHigh == 24) scoreTerm4 = 12;
    // Hits add two each to scoreTerm4 only when the run lies between 20 and 23.
    if (myPrimeLow > 19 && myPrimeHigh < 24) scoreTerm4 += 2 * featHits;
}

// A hit that leaves a closed five-point run from point 19.
void closedFivePointRunAfterHit() {
    // The fixed values below replace the safety, follow-up and exposure terms gathered so far.
    if (myPrimeLength == 5 && myPrimeLow == 19 && featHits > 0 && myEscapeChance > 50 && myPrimeHighBefore == 23 &&
        (offThisMove > 0 || myCheckers == 15)) {
        scoreTerm1 = 36;
        scoreTerm4 = 10;
        scoreTerm2 = 36;
        if (myHomeBlots == 0) scoreTerm2 = 50;
    }
}

void noShotsLeft() {
    // Only candidates whose scoreTerm1 is exactly 36 get these adjustments, whether by leaving no
    // shots or by an earlier assignment.
    if (scoreTerm1 == 36) {
        if (featOppBack == 25) {
            if (raceLead > 10) {
                if (myPrimeHighBefore < 24) {
                    if (myPrimeLow > myPrimeLowBefore) {
                        if (W(myPrimeLow) == 4 && maxPrimeLength <= myPrimeLengthBefore) scoreTerm2 += 4;
                        if (B(myPrimeLowBefore + 1) < -1) scoreTerm2 += 5;
                    }
                    if (oppBackBefore < 22 && B(19) > 4) scoreTerm2 -= 20;
                    if (featOppAnchors == 0 && myEscapeChance < 20 && myPrimeLengthBefore > 2 &&
                        maxRaisedPrimeLength < 6) {
                        if (oppEscapeChance > oppEscapeChanceBefore && W(24) > 1 &&
                            (featMyBack > myPrimeLowBefore || featHomePointsGained == maxHomePointsGained)) {
                            scoreTerm2 += 10;
                        } else {
                            if (featHomePointsGained > 0 && W(24) > B(24) && myPrimeHigh < 24)
                                scoreTerm2 += 15 - minShotsLongestPrime;
                        }
                        if (myPrimeHigh == 24) scoreTerm2 += myPrimeLength;
                    }
                } else {
                    if (W(25) < -2) scoreTerm2 -= 1;
                }
                // This lowers scoreTerm6, the borne-off term that compareWithBest, raceBonus and
                // levelLadder read.
                if (W(myPrimeLow) == 5) scoreTerm6 -= 2;
            }
            // Two points are lost for each home point below the turn's best; falling one short of
            // a best of 1 costs 2.
            if (oppBackBefore == 25 && W(24) > -1) scoreTerm2 -= 2 * (maxHomePointsGained - featHomePointsGained);
        } else if (myPrimeLength < myPrimeLengthBefore) {
            if (myPrimeLengthBefore > 2 && featOppAnchors < 2) scoreTerm2 -= myPrimeLengthBefore - myPrimeLength;
            if (myPrimeLengthBefore > 3 && W(myPrimeLow) == 4) scoreTerm2 += 1;
            if (myEscapeChance > 60 && featOppBack < 25) scoreTerm2 -= 5;
        }
    }
}

// The safest candidates of a turn in which every candidate leaves more than ten shots.
void safestWhenAllExposed() {
    // Only candidates matching the turn's fewest shots qualify, and only when that fewest is above
    // ten.
    if (minShots > 10 && featShots == minShots) {
        if (featHits > 0 && oppOutsideBefore > 1 && oppBackBefore == 24 && W(oppBackBefore) > B(oppBackBefore))
            scoreTerm2 += 20;
        if (W(myPrimeLowBefore) == 1) scoreTerm2 += 2;
        if (B(myBackBefore) == 1 && featMyBack == myPrimeLow) scoreTerm2 += 8;
    }
}

void safeEndgamePlan() {
    // 36 here replaces scoreTerm2 for shot-free candidates while planFlag is 1.
    if (planFlag == 1 && featShots == 0 && oppPrimeHigh < 5 && myCheckers < 7 &&
        (featOppBack - featMyBack < 3 || featHits > 0))
        scoreTerm2 = 36;
}

// One off for every point up to the opponent's rearmost that the mover does not
// hold with two; points with three or more counted in heavyPoints.
word homeBoardShape() {
    // With featMyBack 20, featOppBack 25 and W of 2, 1, 3, 0 on 21 to 24, scoreTerm3 is 5 - 2 = 3
    // and heavyPoints is 1.
    scoreTerm3 = 25 - featMyBack;
    word heavyPoints = 0;
    for (int p = featMyBack + 1; p <= 24 && p <= featOppBack; ++p) {
        if (W(p) < 2) scoreTerm3 -= 1;
        if (W(p) > 2) heavyPoints = static_cast<word>(heavyPoints + 1);
    }
    return heavyPoints;
}

void contactBrokenOrLastTwo() {
    // Once contact is broken, the rearmost checker stands on 24, or only two checkers remain with
    // no home blots, shape and follow-up get fixed levels.
    if (featMyBack > featOppBack || featMyBack == 24 || (myHomeBlots == 0 && myCheckers == 2)) {
        scoreTerm3 = 99;
        scoreTerm2 = 36;
        if (oppCheckers == 15 && myCheckers == 2 && featMyBack > 22 && myEscapeChance > 50) {
            // Multiplying scoreTerm5 by 10 makes each hit weigh ten times as much in
            // compareWithBest; scoreTerm4 of 99 outranks any exposure count.
            scoreTerm5 = 10 * scoreTerm5;
            scoreTerm4 = 99;
        } else if (featHits > 0 && (featMyBack < 22 || oppPrimeLength > 4 || myEnterChance < 75) &&
                   (featMyBack < 24 || oppCheckers < 15)) {
            // A hitting candidate falls back to its follow-up rolls, undoing the 36 set above.
            scoreTerm2 = featFollowUpRolls;
        }
    }
}

void contactLevels() {
    if (featMyBack > featOppBack) {
        if (myEscapeChance < 20 && oppOutsideBefore > 1 && offThisMove > 0 && (minShotsHitOne > 0 || planFlag == 0))
            scoreTerm2 = 99 - myCheckers;
        if (myEscapeChance < 40 && featOppTrappedBefore > 1) scoreTerm2 = 99;
        if (featOppTrappedBefore > 3) scoreTerm2 = 99;
    } else {
        // 99 + offThisMove lifts scoreTerm3 above any value homeBoardShape can give, ranking by
        // checkers off among such candidates.
        if (scoreTerm1 > 35 && scoreTerm2 > 35 && featMyBack == myPrimeLow && myPrimeHigh == 24 &&
            (myPrimeLength > myPrimeLengthBefore || featMyCheckersOutsideHomeBefore == 1) &&
            (isEven(myCheckers) || myCheckers > 5))
            scoreTerm3 = 99 + offThisMove;
    }
}

void hitsAgainstAClosedBoard() {
    if (myPrimeHigh == 24 && featHits > 0 && myHomeBlots == 0 && myCheckers < 15 &&
        (W(myPrimeLow) == 3 || planFlag == 0))
        scoreTerm5 = -scoreTerm5;
    if (featMyBack == 24 && myBackBefore == 23 && W(24) > 6) scoreTerm2 -= 6;
}

void compareWithBest(word heavyPoints) {
    // Only a candidate equal to the best on both safety and follow-up gets a detailed score;
    // otherwise candidateScore is not assigned here.
    if (scoreTerm1 == bestTerm1 && scoreTerm2 == bestTerm2) {
        // A candidate that bears off is lifted to the best shape and exposure.
        if (minShots > 10 && scoreTerm1 > 10 && scoreTerm6 > 0 && scoreTerm3 < bestTerm3) {
            // This copy makes the shape and exposure tests below pass for a bearing-off candidate,
            // even when its own shape was worse.
            scoreTerm3 = bestTerm3;
            scoreTerm4 = bestTerm4;
        }
        if (scoreTerm3 >= bestTerm3 && scoreTerm4 == bestTerm4) {
            // For example, 1 hit, 2 off, rearmost 20, 1 heavy point, no home points gained and 1
            // home blot give 100 + 1 + 4 + 20 + 1 + 2 = 128.
            candidateScore = 100 + scoreTerm5 + 2 * scoreTerm6 + featMyBack + heavyPoints +
                             2 * (featHomePointsGained + myHomeBlots);
            if (featMyBack > 19) {
                if (scoreTerm6 + scoreTerm5 > 1 && featShots == minShots && minShots == minShotsHitOne)
                    candidateScore += 5 * scoreTerm6;
                if (myEscapeChance < 20 && myHomeBlots == 0) candidateScore += 10 * featHits;
            }
            if (oppBackBefore < 25) candidateScore += scoreTerm6;
            if (planFlag > 0 && featOppTrapped > featOppTrappedBefore)
                candidateScore += featOppTrapped - featOppTrappedBefore;
        }
    }
}

void raceBonus() {
    // Each test below may overwrite the flag, so the last one that applies decides; the order of
    // the checks matters.
    word raceBonusFlag = 0;
    if (planFlag == 1 && scoreTerm1 == 36 && scoreTerm2 > 26 && maxPrimeLength < 6 &&
        (((myPrimeLength > 4 || scoreTerm6 > 0) && myPrimeLength > myPrimeLengthBefore) || scoreTerm6 > 1 ||
         scoreTerm5 > 0)) {
        if (featOppTrapped > featOppTrappedBefore && die1 + myBackBefore + die2 < 25) raceBonusFlag = 1;
        if (scoreTerm2 > 35 || myCheckers < 6) raceBonusFlag = 1;
        // These two clears come after the two sets above them, so they override them, while later
        // sets can switch the flag back on.
        if (featOppTrappedBefore > 2) raceBonusFlag = 0;
        if (B(25) < -1) raceBonusFlag = 0;
        if (oppPrimeHigh < 4) raceBonusFlag = 1;
        if (featHomePointsGained < 1 && featOppTrapped < 2 && oppCheckers - myCheckers < 5) raceBonusFlag = 0;
        if (myPrimeLow >= oppBackBefore) raceBonusFlag = 1;
        if (featMyBack > featOppBack && raceLead > 30) raceBonusFlag = 1;
        if (myPrimeHighBefore < 24 && myPrimeHigh == 24 && B(25) > -2) {
            raceBonusFlag = 1;
            if (featHomePointsGained > -1 && featHits > 0) scoreTerm6 += myPrimeLength - 1;
        }
        if (myPrimeHigh < myPrimeHighBefore && featHomePointsGained < 0 && W(25) < -1) raceBonusFlag = 0;
        if (oppOutsideBefore == 1) {
            if (offThisMove > 2 && minShotsHitOne > 0) raceBonusFlag = 1;
            if (oppBackBefore == 25) raceBonusFlag = 0;
        }
        if (raceBonusFlag == 1 && myEscapeChance > 10) {
            // With scoreTerm2 36, scoreTerm3 3 and scoreTerm6 2, this gives 1000 + 3600 + 30 + 2 =
            // 4632, then adds 2000 for two off when the test below holds.
            candidateScore = 1000 + 100 * scoreTerm2 + 10 * scoreTerm3 + scoreTerm6;
            if (scoreTerm2 > 34 && (scoreTerm6 > 2 || featHits == maxHits)) {
                candidateScore += 1000 * scoreTerm6;
                if (oppBackOutsideBefore < 4) candidateScore += 500 * offThisMove;
            }
            if (myPrimeLow >= oppBackBefore) candidateScore += 500;
        }
    }
}

void evenStackOnTheLastPoint() {
    // This is added after the race bonus, so it can lift a candidate on either scoring path.
    if (featMyBack == 24 && isEven(W(24))) candidateScore += 1000;
}

// ---------------------------------------------------------------------------
// The last checkers
// ---------------------------------------------------------------------------

// Fixed levels for the checkers borne off; each level replaces the score that
// stood before it, the rules after the levels add to it.
void levelLadder(word heavyPoints) {
    // candidateScore restarts from 0, so whatever lastCheckers set before this call is discarded.
    candidateScore = 0;
    // scoreTerm5 and scoreTerm3 are replaced here, so the hit and shape values used earlier no
    // longer apply in the ladder.
    scoreTerm5 = B(25) - W(25);
    int madePointSum = 0;
    // The sum adds point numbers, not checker counts; points 20, 22 and 24 with W above 1 give 66.
    for (int p = featMyBack; p <= 24; ++p)
        if (W(p) > 1) madePointSum += p;
    scoreTerm3 = madePointSum;
    if (myPrimeLength == maxPrimeLength && featShots == 0) candidateScore = 500;
    // One off adds 1000 to the 0 or 500 set above; a shot-free candidate is then set to 1100.
    if (scoreTerm6 == 1) {
        candidateScore += 1000;
        if (featShots == 0) candidateScore = 1100;
    }
    if (scoreTerm6 == 2) {
        candidateScore = 1300;
        if (myHomeBlots > 0 && minShots < 11 && (oppCheckers > 2 || myCheckers < 7)) candidateScore = 1050;
        if (featShots == 0) candidateScore = 1400;
    }
    if (scoreTerm6 > 0 && featMyHomePoints == 5) {
        if (oppCheckers > myCheckers - 5 && featOppBack == 25) candidateScore = 1310;
        if (myPrimeLength == 5 && myPrimeLow == myPrimeLowBefore && featOppBlotsInOppHome > 0) {
            candidateScore = 1400 + 100 * scoreTerm6;
            if (featOppTrappedBefore + maxHitsOutsideHome == 1 && oppCheckers < 5 && oppBackOutsideBefore < 3)
                candidateScore += 3000 * scoreTerm6;
        }
    }
    // Later levels replace this: three off with no shots ends at 4000, and four off at 5000,
    // whatever the run rules between them did.
    if (scoreTerm6 == 3) candidateScore = 2000;
    if (myPrimeLength > 4 && featShots == minShots && myPrimeLength == maxPrimeLength) {
        if (myPrimeLength > 5) candidateScore += 2000 * offThisMove;
        // A hit with the longest run replaces the level, giving 3000 + 500 per checker off.
        if (featHits > 0) candidateScore = 3000 + 500 * scoreTerm6;
    }
    if (scoreTerm6 == 3 && featShots == 0) candidateScore = 4000;
    if (scoreTerm6 == 4) candidateScore = 5000;
    // Hits and scoreTerm5 add to the level only when scoreTerm5 is not negative.
    if (scoreTerm5 > -1) {
        candidateScore += 400 * featHits + 100 * scoreTerm5;
        if (oppEscapeChance < 10) candidateScore += 1500 * featHits;
    }
    if (myPrimeLength == 6) candidateScore += 50 * heavyPoints;
    if (myHomeBlots == 0) {
        if (W(25) < -1) candidateScore += 3000;
        if (featHits > 0) candidateScore += 1000;
        if (featOppTrapped > 1 && oppCheckers > 5) candidateScore += 500;
        if (featRaceLead > 10) candidateScore += 1000 * myHomeBlotsBefore;
    }
    // These additions go on top of whichever level stood; a scoreTerm1 of 36 adds 360 and a
    // scoreTerm3 of 66 adds 132.
    candidateScore += 10 * scoreTerm1 + 2 * scoreTerm3 + featFollowUpRolls;
    if (minShots > 10 && featEffectiveRaceLeadBefore > 0) candidateScore += 10 * scoreTerm2;
    if (featOppBack == 25) {
        if (oppCheckers < 4 && featOppTrapped == 1 && myHomeBlots < 2 && oppBackBefore - myHomeBlotsBefore == 25 &&
            myPrimeHigh < 24)
            candidateScore += 1000 * offThisMove + 100 * myPrimeLength + 200 * myHomeBlots;
        // 600 per home point gained, and as much taken away for each one lost.
        candidateScore += 600 * featHomePointsGained;
    }
}

// Bearing off well ahead while the opponent cannot hit back from the bar.
void bearOffWellAhead() {
    // This uses scoreTerm6 for the checkers off, so adjustments made to it earlier in the pass
    // count here as well.
    if (scoreTerm6 + myCheckers - oppCheckers > 3 && maxHitsOutsideHome == 0 && B(25) > -2) {
        if (oppCheckers < 7 && featShots < 20) {
            if (featHits > 0) {
                // Raising a negative score to zero keeps a hitting double bear-off from staying
                // below plays that score zero.
                if (scoreTerm6 > 1 && candidateScore < 0) candidateScore = 0;
                if (featHomePointsGained > -1) {
                    if (featOppBlotsInOppHome > 0 || featHomePointsGained > 0) candidateScore += 500 * featHits;
                    if (oppCheckers < 3) candidateScore += 500 * offThisMove;
                }
                if (featOppTrappedBefore == 1 && featMyHomePoints > 4 && myPrimeHigh >= myPrimeHighBefore)
                    candidateScore += 2500;
            }
            if (scoreTerm6 > 1 && oppBackBefore == 25 && maxHomePointsGained < 1) {
                if (myHomeBlots == 0 || scoreTerm6 == 4 ||
                    ((oppBackOutsideBefore > 6 || featOppBlotsInOppHome > 0) && scoreTerm6 + myCheckers == 15)) {
                    // Three off with a five-point run and 2 shots adds 9000 + 5000 - 200 = 13800.
                    candidateScore += 3000 * scoreTerm6 + 1000 * myPrimeLength - 100 * featShots;
                } else if (offThisMove + myCheckers - oppCheckers > 7 &&
                           (featHomePointsGained > -1 || featMyHomePoints == 5)) {
                    candidateScore += 100 * scoreTerm6;
                }
            }
            if (oppCheckers == 1 && maxHits == 0 && myCheckers < 7) candidateScore += 2000;
        }
        // This 5000 needs only the outer condition, not the tests for fewer than seven opponent
        // checkers and fewer than 20 shots.
        if (featHits > 0 && oppBackBefore < 22 && minShotsHitOne > 10 && oppEnterChance < 75) candidateScore += 5000;
    }
}

}  // namespace

// The level ladder is skipped (straight to the well-ahead block) when some
// candidate leaves at most ten shots, unless the start position was behind in the
// effective count by less than 20 and, before this move, the mover had more than
// five checkers more than the opponent.
bool SkipsTheLevelLadder(int minShotsOfTurn, int effectiveRaceLeadBefore, int checkersAheadBefore) {
    // With 8 as the fewest shots, an effective lead of 10 and 6 checkers ahead, this returns false
    // and the ladder runs; with the fewest above 10 it always returns false.
    return minShotsOfTurn <= 10 && !(effectiveRaceLeadBefore < 20 && checkersAheadBefore > 5);
}

namespace {

void lastCheckers(word heavyPoints) {
    // These rules apply only when some candidate bears off and the opponent has fewer than ten
    // checkers.
    if (maxOffThisMove > 0 && oppCheckers < 10) {
        // The checkers-ahead argument adds scoreTerm6 back to myCheckers, so changes made to
        // scoreTerm6 by noShotsLeft or raceBonus alter it.
        if (!SkipsTheLevelLadder(minShots, featEffectiveRaceLeadBefore, myCheckers + scoreTerm6 - oppCheckers)) {
            // levelLadder restarts candidateScore from 0, so these two lines decide the score only
            // when the ladder is not called, that is when there are shots and fewer than fifteen
            // checkers have not been left.
            candidateScore -= 5000;
            if (offThisMove + myCheckers == 15) candidateScore = 1000 * scoreTerm6 - featShots;
            if (featShots == 0 || myCheckers < 15) levelLadder(heavyPoints);
            if (myHomeBlots > 1) candidateScore -= 500;
        }
        // The well-ahead bonuses apply whether the ladder was skipped or run.
        bearOffWellAhead();
    }
}

void lastCheckerOff() {
    // With featMyBack above 24, this replaces every earlier score with 9990 plus hits, so it has
    // to run last.
    if (featMyBack > 24) candidateScore = 9990 + featHits;
}

}  // namespace

// Each step reads terms written by the steps before it: the fixed levels in contactBrokenOrLastTwo
// and contactLevels overwrite the shape value that homeBoardShape sets, and compareWithBest and
// raceBonus read the terms all the earlier steps produced.
void ScoreBearOffContact() {
    startBearOffContact();
    adjustSafetyAndFollowUp();
    countExposure();
    hitsAndCheckersOff();
    closedFivePointRunAfterHit();
    noShotsLeft();
    safestWhenAllExposed();
    safeEndgamePlan();
    // heavyPoints is computed once here and passed to both compareWithBest and lastCheckers, which
    // otherwise would not see it.
    const word heavyPoints = homeBoardShape();
    contactBrokenOrLastTwo();
    contactLevels();
    hitsAgainstAClosedBoard();
    compareWithBest(heavyPoints);
    raceBonus();
    evenStackOnTheLastPoint();
    lastCheckers(heavyPoints);
    lastCheckerOff();
}

}  // namespace corvell
