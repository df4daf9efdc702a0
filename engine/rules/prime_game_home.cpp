// The prime-game rule set, common part: the run ending on 23, moving the top of
// the run up, the attack with opponent checkers on the bar (the blitz levels),
// good escape chances, a slot above the run, and last either the penalty for a
// rearmost checker stuck behind the opponent's run or the follow-up bonus.
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rules/prime_game.h"
#include "engine/terms/terms.h"

namespace corvell::prime {

namespace {

// Reads scoreTerm5 as an int and widens it to ext, so the divisions by 10 and by 2 below are done
// in ext before ROUND_SCORE. It recomputes nothing and uses whatever scoreTerm5 holds at the time.
ext structureTerm() { return static_cast<ext>(static_cast<int>(scoreTerm5)); }

// The run ends on 23.
void runEndingOn23() {
    // Every bonus in this block needs the run's top on 23 and its bottom below 20. The bonuses are
    // independent and add up, so one candidate can collect several of them.
    if (myPrimeHigh == 23 && myPrimeLow < 20) {
        // The first group also needs featOppBack at 25. The rule at the end of the block does not;
        // it needs oppBackBefore below 25 instead.
        if (featOppBack == 25) {
            if (featMyBack > oppPrimeHigh) {
                if (maxRaisedPrimeLength == 5) {
                    // Both bonuses here sit under the same test, so a candidate meeting it and
                    // both inner conditions gains 5000. The 1500 on the next rule is reached
                    // whenever maxRaisedPrimeLength is 5, whatever this test gives.
                    if ((myPrimeLengthBefore < 6 || myBackBefore == myPrimeLowBefore) && (B(18) > 0 || oppBackBefore == 25)) {
                        if (featOutfieldPointsGained > -1 && featMyBack > featOppBackOutfield) candidateScore += 3000;
                        if (B(23) == -1 || (minShotsLongestPrime > 10 && myPrimeLengthBefore < 6)) candidateScore += 2000;
                    }
                    if (myPrimeHighBefore < 22 && maxHomePointsGained == 1) candidateScore += 1500;
                }
                // Needs W(24) below -1. The inner bonus falls by 2000 per checker outside home, so
                // 20 follow-up rolls and one such checker give 1000 + 5000 - 2000 = 4000.
                if (W(24) < -1) {
                    if (featShots == 0 && featMyCheckersOutsideHomeBefore < 4 && featMyBack > 12) {
                        // CountFollowUpRolls fills featFollowUpRolls, so it must run before the
                        // next line reads that count.
                        CountFollowUpRolls();
                        candidateScore += 50 * featFollowUpRolls + 5000 - 2000 * featMyCheckersOutsideHome;
                    }
                    if (featMyTrappedBefore == 1 && oppPrimeLength > 3) candidateScore += 1000;
                }
            }
            // Needs more opponent checkers trapped than before and W just above the old top above
            // -3. It does not depend on featMyBack.
            if (featOppTrapped > featOppTrappedBefore && maxMyBack < oppPrimeLow && W(myPrimeHighBefore + 1) > -3)
                candidateScore += 1400;
            // Needs W(24) at 0, W(25) below -1, maxRaisedPrimeHigh 0 and a run no shorter than
            // before. The 500 per newly trapped opponent checker is then given whatever the escape
            // test below decides. A drop in trapped checkers turns it into a penalty.
            if (W(24) == 0 && W(25) < -1 && maxRaisedPrimeHigh == 0 && myPrimeLength >= myPrimeLengthBefore) {
                if (myEscapeChance > 17 && myBackOutsideBefore < oppBackOutsideBefore && featMyTrapped < 2) {
                    // 1000 per blitz builder plus 300 per point the run gained, so 2 builders and
                    // one point more give 2300.
                    candidateScore += 1000 * featBlitzBuilders;
                    candidateScore += 300 * (myPrimeLength - myPrimeLengthBefore);
                }
                candidateScore += 500 * (featOppTrapped - featOppTrappedBefore);
                if (maxHitsOutsideHome == 0) candidateScore += 1000 * featAttackersOnOppBlots;
            }
        }
        // This rule stands outside the featOppBack test and adds a flat 1000. It needs W(24) at
        // -1, oppPrimeHigh below 6 and the other tests listed.
        if (W(24) == -1 && oppPrimeHigh < 6 && featOppBlotsInOppHome == 0 && featMyCheckersOutsideHomeBefore > 3 &&
            oppBackBefore < 25 && myPrimeLow < featOppBack - 5 && (featMyBack < oppPrimeLow || oppPrimeLow > 1))
            candidateScore += 1000;
    }
}

// The top of the run moved up.
void topOfTheRunMovedUp() {
    // Runs only when the run's top rose and its bottom is below 20. The inner group further needs
    // a run of exactly five points and maxRaisedPrimeLength 5.
    if (myPrimeHigh > myPrimeHighBefore && myPrimeLow < 20) {
        if (myPrimeLength == 5 && maxRaisedPrimeLength == 5 && myPrimeLow < featOppBack - 5) {
            if (oppBackBefore < 25 && (myPrimeHigh - myPrimeHighBefore > 1 || myPrimeLength >= myPrimeLengthBefore) &&
                (myPrimeLow < 19 || myPrimeLowBefore > 18) && (myPrimeLengthBefore < 6 || myPrimeHighBefore < 21)) {
                // The flat 1400 can come with up to 2000 more and up to 600 off. Take a candidate
                // that advanced featMyBack past 11 with featOppBack at 25, whose old run had five
                // or more points, and that left W above the new top other than -1: it gets 500 +
                // 1500 + 1400 = 3400.
                if (featMyBack > myBackBefore || featOppTrapped > featOppTrappedBefore) {
                    candidateScore += 500;
                    if (featMyBack > 11 && featOppBack == 25) candidateScore += 1500;
                }
                candidateScore += 1400;
                if (myPrimeLengthBefore < 5) candidateScore -= 200;
                if (W(myPrimeHigh + 1) == -1) candidateScore -= 400;
            }
            // With B(25) negative this is a bonus of 100 per unit, so B(25) at -2 adds 200.
            if (oppBackOutsideBefore > 6) candidateScore += -100 * B(25);
            if (B(myPrimeHighBefore + 1) == 1) candidateScore += 50;
        }
        // Independent of the five-point group: adds 100 when oppBackOutsideBefore equals
        // oppPrimeLength.
        if (oppBackOutsideBefore - oppPrimeLength == 0) candidateScore += 100;
        // With no shots a flat 5 is added. Then comes either the 3000 for a top on 23 or the rules
        // on B just above the old top, never both.
        if (featShots == 0) {
            candidateScore += 5;
            if (myPrimeHigh == 23 && W(24) < -1 && featMyBack > 12) {
                candidateScore += 3000;
            } else {
                if (B(myPrimeHighBefore + 1) == -1) {
                    // W(25) at -2 and a run one point longer than before give 1600 + 100 = 1700.
                    // With W(25) at 0 only the length term remains.
                    if (featOppTrapped > 1 && maxPrimeLengthHomeHit < 6 && featHomePointsGained == maxHomePointsGained)
                        candidateScore += -800 * W(25) + 100 * (myPrimeLength - myPrimeLengthBefore);
                    if (myPrimeHighBefore < 21) candidateScore += 1000;
                }
            }
            if (myHomeBlotsBefore == 0 && featOppBack == 25) candidateScore += 200;
        }
    }
}

// Against opponent anchors, with his checkers on the bar.
void againstAnchors() {
    // When opponent anchors plus the mover's home points make six, the flat 3000 is the only award
    // here. Otherwise both the 5000 and the 3000 below can go to one candidate.
    if (featOppAnchors > 0) {
        if (featOppAnchors + featMyHomePoints == 6) {
            candidateScore += 3000;
        } else {
            if (myPrimeLength > 4 && oppOutsideBefore - featOppTrapped > 1) {
                if (featHomePointsGained == maxHomePointsGained && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome &&
                    (myPrimeLength >= myPrimeLengthBefore || featHits > 1) && (oppPrimeLength < 4 || myEscapeChance > 29))
                    candidateScore += 5000;
                if (featOppBlotsInOppHome < featOppBlotsInOppHomeBefore) candidateScore += 3000;
            }
        }
    }
}

// The run starting below 20, with his checkers on the bar; the first blitz level.
void runBelow20OnTheBar() {
    // The 6000 is multiplied by the drop in opponent blots in the mover's home. Two before and
    // none after add 12000; one more blot than before takes 6000 away.
    if (myPrimeHigh == maxRaisedPrimeHigh && maxPrimeLengthHomeHit < 6) {
        if ((myPrimeHigh > myPrimeHighBefore + 1 || myHomeBlots == 0 || B(myPrimeHigh + 1) == 1) &&
            (myEscapeChance > 30 || featMyBack > oppPrimeHigh))
            candidateScore += 6000 * (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome);
    } else {
        // Reached only when the first test failed. Each bonus here needs maxRaisedPrimeHigh 0 and
        // a run no shorter than before.
        if (maxRaisedPrimeHigh == 0 && myPrimeLength >= myPrimeLengthBefore) {
            if (featOppTrappedBefore == 1) candidateScore += 2000;
            if (B(25) < -1) {
                candidateScore += 1200 * featHomePointsGained;
                if (myPrimeHigh == 23) candidateScore += 1000 * (featOppTrapped - featOppTrappedBefore);
                if (B(24) > 1 && myHomeBlots == 0) candidateScore += 300 * featCoverRolls;
            }
        }
    }
    if (myPrimeLength > 3) {
        // Sets candidateScore outright, dropping everything that earlier blocks and rules added. A
        // five-point run with 4 blitz builders gives 2500 + 300 = 2800, and the rules after it add
        // to that.
        if (featMyBack >= myPrimeLowBefore && W(myPrimeHigh + 1) > -2 && featOppBlotsInMyHomeBefore > 0 &&
            maxRaisedPrimeHigh == 0 && myPrimeHigh == myPrimeHighBefore && featHomePointsGained == maxHomePointsGained &&
            myHomeBlots == 0)
            candidateScore = 500 * myPrimeLength + 75 * featBlitzBuilders;
        // Needs B(25) at 0 and fewer than two checkers trapped on either side before the move. The
        // extra 10000 for B at the run's top equal to -1 comes on top of the 300.
        if (B(25) == 0 && featOppTrappedBefore < 2 && featMyTrappedBefore < 2) {
            candidateScore += 300;
            if (B(myPrimeHigh) == -1) candidateScore += 10000;
        }
        // Another outright assignment, and it overrides the one above. With scoreTerm5 at 500 and
        // 2 hits, the value before ROUND_SCORE is 50 + 12000 + 20 = 12070.
        if (B(25) == 0 && featOppTrapped - featOppTrappedBefore > 1) {
            candidateScore = ROUND_SCORE(structureTerm() / 10 + 12000 + 10 * featHits);
            if (myEscapeChance < 10) candidateScore += 200 * W(oppPrimeLow - 1) - 1000 * featMyTrapped;
        } else {
            // Applies only when the trap rule above did not fire. Fewer opponent blots in the
            // mover's home than before add 10, or 810 when the test on the top and trapped
            // checkers also holds.
            if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) {
                if (myPrimeHigh == 23 && featOppTrapped > featOppTrappedBefore && oppPrimeHigh < featMyBack + 6)
                    candidateScore += 800;
                candidateScore += 10;
            }
        }
        // Adds one point per blitz builder, unweighted.
        if (myHomeBlots == 0) candidateScore += featBlitzBuilders;
        if (myPrimeHigh > myPrimeHighBefore && B(myPrimeHighBefore + 1) == 1 && maxRaisedPrimeLength < 6 &&
            myPrimeHighBefore < 23)
            candidateScore += 2000;
    }
}

// Five home points, with his checkers on the bar.
void fiveHomePointsOnTheBar() {
    // The rules here can replace the score twice. First comes 12000 when maxMyBack is above 18 and
    // the B(24) and old-top tests hold. Then 1000 per run point plus 6000 when the later test
    // holds; that one comes after, so it overrides the 12000.
    if (myHomeBlots == 0) {
        if (oppPrimeHigh < featMyBack + 6) {
            if (myBackOutsideBefore < 13 && myPrimeLengthBefore < 6 && maxRaisedPrimeHigh < 24 &&
                myPrimeHigh == maxRaisedPrimeHigh)
                candidateScore += 10 * featBlitzBuilders + 5000;
            if (maxMyBack > 18) {
                if (myPrimeLength < 3) candidateScore += 2000;
                if (B(24) < 2 && myPrimeHighBefore < 23 && featOppBlotsInMyHome == 0) candidateScore = 12000;
            }
            if (featOppTrappedBefore == 1 && myPrimeHighBefore == 23 && B(24) == 0 &&
                oppBackOutsideBefore < myBackBefore + 3)
                candidateScore = 1000 * myPrimeLength + 6000;
        }
        // Cover rolls count once when there are no opponent anchors. They count eleven times in
        // all when the top is also below maxMyBack + 6 and has not fallen, so 4 rolls give 4 or
        // 44.
        if (featOppAnchors == 0) {
            candidateScore += featCoverRolls;
            if (myPrimeHigh < maxMyBack + 6 && myPrimeHigh >= myPrimeHighBefore) candidateScore += 10 * featCoverRolls;
        }
    }
    // Taken when the opponent had blots in the mover's home before and has none after. Otherwise
    // only the 1000 in the else branch can apply.
    if (featOppBlotsInMyHomeBefore > 0 && featOppBlotsInMyHome == 0) {
        if (maxRaisedPrimeHigh < 24 && myHomeBlots == 0 && raceLead > 10 &&
            (myBackBefore > oppPrimeHigh || featCoverRolls > 1)) {
            if (oppPrimeLow > 1 && (myPrimeHigh == 24 || homeHitKeepsPrimeFlag == 0))
                candidateScore += 300 * myPrimeLength + 3000;
            // An outright assignment that discards the 300-per-point bonus just above. A
            // five-point run with 10 cover rolls gives 500 + 500 + 6000 = 7000. With die2 above 1
            // and the top down from 23 to 21 it gains another 1000, and 3000 more when B(24) is
            // -1.
            if (featMyBack > featOppBackOutfield && myPrimeHigh < myPrimeHighBefore && oppPrimeHigh > 5 &&
                myEscapeChance > 0 && (oppPrimeLength > 2 || myPrimeHighBefore < 23)) {
                candidateScore = 100 * myPrimeLength + 50 * featCoverRolls + 6000;
                if (die2 > 1) candidateScore += 500 * (myPrimeHighBefore - myPrimeHigh);
                if (B(24) == -1) candidateScore += 3000;
            }
        }
        if (myEscapeChance > 30 && (myPrimeLow < 20 || featHomePointsGained > 0) && myPrimeLengthBefore < 6 &&
            myEnterChance > 56 && myPrimeHigh >= myPrimeHighBefore && W(1) < 2) {
            // B(25) at -1 makes the first term +2000; the gains added after it are unweighted.
            candidateScore += -2000 * B(25) + 10 + featPointValueGain + featBlitzBuilders;
            if (myPrimeHigh >= maxRaisedPrimeHigh) candidateScore += 1000;
        }
    } else {
        if (featMyHomePointsBefore == 5 && maxHomeGainWithHomeHit == 0 && B(25) == -1) candidateScore += 1000;
    }
}

// Two or more opponent checkers on the bar: the attack and the blitz levels.
void attackWithCheckersOnTheBar() {
    // Each helper may set candidateScore outright, so their order matters. A later assignment wins
    // over an earlier one, and a later += adds to whatever is left.
    if (W(25) < -1) {
        againstAnchors();
        // The first blitz level runs only when the run's bottom is below 20. With five home points
        // the five-point rules run instead of the 9000/3000 pair, and those two exclude each
        // other.
        if (myPrimeLow < 20) runBelow20OnTheBar();
        if (featMyHomePoints == 5) {
            fiveHomePointsOnTheBar();
        } else {
            if (featHomePointsGained > 0 && myHomeBlots == 0) {
                if (B(25) == 0 && maxRaisedPrimeLength == 0) {
                    candidateScore += 9000;
                } else if (myPrimeHighBefore < 23 && myPrimeLow < 20 && W(24) - B(24) < 3 &&
                           featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) {
                    candidateScore += 3000;
                }
            }
        }
        // Needs at least four home points, maxRaisedPrimeHigh below 24 and featHomePointsGained
        // not negative.
        if (featMyHomePoints > 3 && maxRaisedPrimeHigh < 24 && featHomePointsGained > -1) {
            if (myPrimeLengthBefore > 5 && featMyBack > oppPrimeHigh && myPrimeHigh >= maxRaisedPrimeHigh)
                candidateScore += 2000 * featHomePointsGained;
            // Entered when B(24) is 2 or more, or -2 or less.
            if (B(24) > 1 || B(24) < -1) {
                // The second blitz level: three or more on the bar and no play
                // bringing the rearmost checker home.
                if (W(25) < -2 && maxMyBack < 19) {
                    // Replaces the score: with scoreTerm5 at 0 and one hit it is 19000. B(25) at
                    // -3 then takes 12000 off, leaving 7000. The 2000 for five home points below
                    // is added after this.
                    candidateScore = ROUND_SCORE(structureTerm() / 10 + 18000 + 1000 * featHits);
                    candidateScore += 4000 * B(25);
                }
                if (featMyHomePoints == 5) candidateScore += 2000;
            }
        }
    }
}

// Good escape chances.
void goodEscapeChances() {
    // Everything here needs myEscapeChance above 40 and the run's bottom below 20. The inner
    // groups test the top separately, so a top above 22 can earn from both.
    if (myEscapeChance > 40 && myPrimeLow < 20) {
        if (myPrimeHigh > 22) {
            if (featOppTrapped > featOppTrappedBefore && maxHomeGainWithHomeHit == 0 && B(25) > -2 && myEscapeChance > 60)
                candidateScore += -3000 * W(25);
            if (maxHitsOutsideHome == 0) {
                if (featBlotsBelowOppBack > 0 && myBackBefore > oppBackOutsideBefore && featOppBlotsInOppHome > 0 &&
                    raceLead < -8 && (oppCheckers < 10 || maxRaisedPrimeHigh < 24) &&
                    (featOppBack == 25 || oppPrimeLength == 0 || oppCheckers < 6)) {
                    if (myPrimeHighBefore == 23) candidateScore += 1000 + featCoverRolls;
                    if (featMyCheckersOutsideHomeBefore < 5 && maxRaisedPrimeHigh < 24) candidateScore += 1000;
                }
                // The 6000 is independent of the 1000-level pair above. It needs raceLead below
                // -24 and W at featOppBackOutfield equal to -1.
                if (featAttackersOnOppBlots > 0 && maxRaisedPrimeHigh < 24 && featOppBack == 25 && raceLead < -24 &&
                    W(featOppBackOutfield) == -1 && (oppCheckers < 15 || myHomeBlots == 0))
                    candidateScore += 6000;
            }
        }
        if (myPrimeHigh >= myPrimeHighBefore) {
            if (featMyTrappedBefore + maxHitsOutsideHome + maxRaisedPrimeHigh == 0 && myPrimeHighBefore < 23 &&
                myPrimeLength > 4 && B(myPrimeHighBefore + 1) - W(myPrimeHighBefore + 1) < -1 && featOppTrappedBefore > 1)
                candidateScore += 800;
            if (oppPrimeHigh < 6 && featOppTrapped - featOppTrappedBefore > 1) candidateScore += 4000;
            if (oppCheckers < 7) {
                if (featOppTrapped > featOppTrappedBefore && W(25) < -1) candidateScore += 4000;
                if (maxHitsOutsideHome == 0 &&
                    (myPrimeHigh > myPrimeHighBefore || maxRaisedPrimeHigh == 0 || maxRaisedPrimeHigh == 24)) {
                    if (myPrimeLength == 5 && myPrimeHighBefore < 23 && oppBackBefore < 25 && featHomePointsGained == 0 &&
                        ((featOppBack > myPrimeHigh + 1 && featOppBlotsInOppHome > 0) || W(myPrimeHigh + 1) < -1))
                        candidateScore += 1000 * featHits + 2000;
                    // Given to every candidate that passes the hit and top tests here: 100 per
                    // attacker on opponent blots and 30 per mover blot in the opponent's home.
                    candidateScore += 100 * featAttackersOnOppBlots + 30 * featMyBlotsInOppHome;
                    // Gathers eight tests into one value, and all of them must hold. A candidate
                    // passing them with one home point gained and a six-point run gets 100 + 3000
                    // + 6 = 3106.
                    const bool oneHomeBlotAgainstTheBar =
                        myHomeBlots == 1 && featOppBack == 25 &&
                        (myPrimeLength >= myPrimeLengthBefore ||
                         (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && featMyHomePoints == 5)) &&
                        (featOppBackOutfield > 2 || W(featOppBackOutfield) > -5) &&
                        (featOppBlotsOutsideMyHome > 0 ||
                         (featHits == 0 && myPrimeLength > 4 && featMyBack < oppBackOutsideBefore)) &&
                        (featOppBlotsOutsideMyHome == 0 || maxRaisedPrimeHigh < 24 || minMyBack > oppBackOutsideBefore) &&
                        maxOffThisMove == 0 && myPrimeLengthBefore > 2;
                    if (oneHomeBlotAgainstTheBar) candidateScore += 100 * featHomePointsGained + 3000 + myPrimeLength;
                }
            }
        }
    }
}

// A slot just above the run while an opponent checker is on the bar.
void slotAboveTheRunOnTheBar(PrimeLocals& l) {
    // Needs W just above the run's top at 1 and featOppBack at 25. The cover-roll bonus at the end
    // is added whatever the inner test gives.
    if (W(myPrimeHigh + 1) == 1 && featOppBack == 25) {
        if (maxMyBack > oppPrimeHigh) {
            // Checks the six points one to six pips below the slot. Each with W above 2, or with W
            // positive and a number below 19, adds 10, plus another 10 when W at point d is below
            // -1, for at most 120. The loop leaves rulePoint at 7.
            for (l.rulePoint = 1; l.rulePoint <= 6; ++l.rulePoint) {
                const int d = l.rulePoint;
                if (W(myPrimeHigh + 1 - d) > 0 && (W(myPrimeHigh + 1 - d) > 2 || myPrimeHigh + 1 - d < 19)) {
                    candidateScore += 10;
                    if (W(d) < -1) candidateScore += 10;
                }
            }
            if (myEscapeChance < 50) candidateScore -= 50;
        }
        candidateScore += featCoverRolls;
    }
}

// A five-point run before the move, with poor escape chances.
void fivePointRunBefore() {
    // Called only when the run had exactly five points before. The rules under
    // myEscapeChanceBefore below 23 add to the score; the later B test replaces it.
    if (myEscapeChanceBefore < 23) {
        if (myPrimeLength >= myPrimeLengthBefore) {
            if (featMyTrappedBefore > featMyTrapped ||
                (oppPrimeHigh < featMyBack + 6 && oppPrimeHigh > myBackBefore + 5)) {
                if (myEscapeChance < 10) {
                    if ((oppBackBefore > myPrimeHighBefore + 1 || featOppTrapped > 1) &&
                        (maxMyBack < oppPrimeLow || featMyCheckersOutsideHomeBefore < 4) &&
                        featMyTrappedBefore > featMyTrapped && oppBackBefore == 25 &&
                        (featShots < 11 || featOppTrapped > featOppTrappedBefore))
                        candidateScore += 5000;
                } else {
                    if (oppBackBefore > myPrimeHigh + 1 && maxRaisedPrimeLength == 0 && featShots < 11 &&
                        oppPrimeLength > 3 && featOppTrapped < 2)
                        candidateScore += 2000;
                }
            }
            // Adds 1500 per newly trapped opponent checker when myBackOutsideBefore equals the old
            // run's bottom. Fewer trapped checkers make it a penalty.
            if (myBackOutsideBefore == myPrimeLowBefore)
                candidateScore += 1500 * (featOppTrapped - featOppTrappedBefore);
        }
        // Takes 200 off per home blot whenever myEscapeChanceBefore is below 23.
        candidateScore -= 200 * myHomeBlots;
    }
    // Needs B at myBackBefore equal to 3 and oppPrimeHigh more than three points past
    // myBackBefore.
    if (B(myBackBefore) == 3 && oppPrimeHigh > myBackBefore + 3) {
        // Rank such candidates by the structure term, computed afresh.
        ScoreStructure();
        // Replaces all that came before, the flat 10000 off included. scoreTerm5 at 2000 gives
        // 1000 - 9999 = -8999 before ROUND_SCORE. When B exceeds W at myBackBefore, up to 13000
        // more follows, plus the W and blot terms.
        candidateScore = ROUND_SCORE(structureTerm() / 2 - 9999);
        if (B(myBackBefore) > W(myBackBefore)) {
            candidateScore += 3000 * W(oppPrimeLow - 1) + 8000;
            if (featMyTrappedBefore > featMyTrapped) candidateScore += 5000;
            if (oppPrimeHigh > myBackBefore + 5) candidateScore += 300 * featMyBlotsInOppHome;
        }
        if (oppPrimeLength == 5) candidateScore -= 10 * featShots;
    }
}

// The rearmost checker stood behind the opponent's run with poor escape chances.
void stuckBehindTheOpponentsRun() {
    // The flat 10000 comes off first, and the rules after it adjust from there. fivePointRunBefore
    // may then replace the whole score.
    candidateScore -= 10000;
    if (myPrimeHigh < 24 && B(myPrimeHighBefore + 1) < -1 && B(1) > 1 && oppPrimeHigh > 6 && B(1) == W(1) &&
        featMyTrapped == featMyTrappedBefore)
        candidateScore -= 2000;
    if (featMyTrapped == 0 && raceLead > 10) {
        if (oppPrimeLength > 2 && myEscapeChanceBefore < 25 && myPrimeLengthBefore < 6 && B(25) > -2 && B(1) > -2 &&
            (featOppBackOutfield > oppPrimeHigh || maxRaisedPrimeHigh == 24) &&
            (W(12) <= B(12) || myPrimeHighBefore > 22) && featShots < 4)
            candidateScore += 100 * (36 - featShots) + 800 * oppPrimeLength + 1000 + scoreTerm5;
        if (featMyTrappedBefore == 1) candidateScore += 50;
        if (featMyBlotsInOppHomeBefore > 1) candidateScore += 300;
    } else {
        if (featMyTrappedBefore > 1 && featOppBack == 25) {
            if (maxMyBack < oppPrimeLow && myPrimeLengthBefore < 6 && oppPrimeLength > 3 &&
                (featMyHomePoints > 4 || myPrimeLength > 4) && featMyTrapped < featMyTrappedBefore &&
                featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3) {
                candidateScore += 500 * (featMyTrappedBefore - featMyTrapped) + 1000;
                candidateScore += 1000 * (featOppTrapped - featOppTrappedBefore);
            }
            // Weighs the difference between B and W at myBackBefore, 20 per unit.
            if (myPrimeHigh == 24) candidateScore += 20 * (B(myBackBefore) - W(myBackBefore));
        }
    }
    if (myPrimeLengthBefore == 5) fivePointRunBefore();
}

// Good follow-up rolls for a rearmost checker near home.
void followUpBonus() {
    // The dice test compares the old top with myBackBefore plus both dice. myBackBefore 14 with
    // dice 4 and 3 reaches 21, so an old top of 20 passes even when the outside-checker count was
    // 3 or more.
    if (myBackBefore > 12 && featMyCheckersOutsideHome < 2 && featShots + maxRaisedPrimeHigh == 0 && W(24) == 0 &&
        oppPrimeHigh > 5 && (featMyCheckersOutsideHomeBefore < 3 || myPrimeHighBefore < die1 + myBackBefore + die2)) {
        // Fills featFollowUpRolls before the two bonuses read it.
        CountFollowUpRolls();
        // Adds 40 per follow-up roll, or 90 in all when myEscapeChance is below 30, so 10 rolls
        // give 400 or 900.
        candidateScore += 40 * featFollowUpRolls;
        if (myEscapeChance < 30) candidateScore += 50 * featFollowUpRolls;
    }
}

}  // namespace

// Runs the common rules in a fixed order. Several of them set candidateScore outright, so a later
// block can wipe out bonuses from earlier ones, including those from openingRules and from the
// run-kept or short-run blocks.
void homeBoardBlitzAndLastRules(PrimeLocals& l) {
    runEndingOn23();
    topOfTheRunMovedUp();
    attackWithCheckersOnTheBar();
    goodEscapeChances();
    slotAboveTheRunOnTheBar(l);
    // Exactly one of the last two rules runs. The penalty block runs when myBackBefore is below
    // oppPrimeLow, myEscapeChanceBefore below 50 and the old top below 24; the follow-up bonus
    // runs otherwise.
    if (myBackBefore < oppPrimeLow && myEscapeChanceBefore < 50 && myPrimeHighBefore < 24) {
        stuckBehindTheOpponentsRun();
    } else {
        followUpBonus();
    }
}

}  // namespace corvell::prime
