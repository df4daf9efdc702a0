// The prime-game rule set, common part: the candidate against the opponent's
// run in front of the mover's rearmost checkers. A strong run that does not
// start on point 1 collects a bonus for coming up just below it and freeing
// trapped checkers; otherwise a rearmost checker behind the run is valued.
#include "engine/rules/prime_game.h"

namespace corvell::prime {

namespace {

// Whether the opponent's run is strong: ruleValue 1.
void strongOpponentRun(PrimeLocals& l) {
    // ruleValue works as a flag here: 1 marks the opponent's run as strong, and
    // againstTheOpponentsRun tests for exactly 1. On the strong path the later rules add to it, so
    // a run with no other rule firing still contributes 1.
    l.ruleValue = 0;
    // A run of four or more with B(oppPrimeLow - 1) below 1 counts as strong only if
    // myBackOutsideBefore is above 18 or more than two checkers were trapped. The bonus of 5 for
    // featMyBack above oppBackOutsideBefore is added to candidateScore either way.
    if (oppPrimeLength > 3 && B(oppPrimeLow - 1) < 1) {
        if (featMyBack > oppBackOutsideBefore) candidateScore += 5;
        if (myBackOutsideBefore > 18) l.ruleValue = 1;
        if (featMyTrappedBefore > 2) l.ruleValue = 1;
    }
    // Any run of five or more points is strong, even when the test above failed.
    if (oppPrimeLength > 4) l.ruleValue = 1;
}

// Coming up to the point just below a five-point opponent run.
void upToTheFivePointRun() {
    // All six tests must hold. The run has five points, and the rearmost checker started more than
    // one point below it and now stands exactly on oppPrimeLow - 1. The mover's run is not
    // shorter, W there is positive, and the opponent's outside back checker stood above the run's
    // top.
    if (oppPrimeLength == 5 && myBackBefore < oppPrimeLow - 1 && myPrimeLength >= myPrimeLengthBefore &&
        W(oppPrimeLow - 1) > 0 && featMyBack == oppPrimeLow - 1 && oppBackOutsideBefore > oppPrimeHigh) {
        // With a mover's run over five points, each freed checker is worth 1000 and each unit of W
        // below the run 100, on top of 3000. For example, two trapped before, one after and W of 2
        // give 1000 + 200 + 3000 = 4200.
        if (myPrimeLengthBefore > 5) {
            candidateScore += 1000 * (featMyTrappedBefore - featMyTrapped) + 100 * W(oppPrimeLow - 1) + 3000;
        } else if (featMyTrappedBefore == 1 && featOppTrappedBefore > 1 && minShotsHitOne > 10) {
            candidateScore += 1000 * (featMyTrappedBefore - featMyTrapped) + 100 * W(oppPrimeLow - 1) + 5000;
        } else {
            candidateScore += 800;
        }
    }
}

// No candidate gets the rearmost checker to the opponent's run: checkers added
// just below it, and the rearmost point given up.
void belowTheRunInEveryPlay(PrimeLocals& l) {
    // The window runs over five points, from myPrimeHigh - 4 to myPrimeHigh, and is scanned only
    // when W below the opponent's run is positive. Each point adds 10 when W is above 2, or when W
    // is positive below point 19.
    if (W(oppPrimeLow - 1) > 0) {
        for (int p = myPrimeHigh - 4, end = myPrimeHigh; p <= end; ++p)
            if (W(p) > 2 || (W(p) > 0 && p < 19)) l.ruleValue = static_cast<word>(l.ruleValue + 10);
    }
    // rulePoint holds W minus B on the point below the run. A positive value multiplies the 3000
    // below, so a difference of 2 adds 6000.
    l.rulePoint = static_cast<word>(W(oppPrimeLow - 1) - B(oppPrimeLow - 1));
    // Zeroing rulePoint cancels that bonus and sends the play to the else branch instead.
    if (featShots > 10 && W(25) > -2 && featMyTrappedBefore == 1 && myPrimeHighBefore < 22) l.rulePoint = 0;
    if (l.rulePoint > 0) {
        // The bonus also needs the mover's run not shortened, B below 1 there, W(24) above -2, and
        // myPrimeLow more than five points under featOppBack.
        if (myPrimeLength >= myPrimeLengthBefore && B(oppPrimeLow - 1) < 1 && W(24) > -2 &&
            myPrimeLow < featOppBack - 5) {
            // The extra 5000 needs maxTrappedReleased of 0, together with a single trapped checker
            // or maxMyBack below oppPrimeLow - 1.
            if (maxTrappedReleased == 0 && (featMyTrappedBefore == 1 || maxMyBack < oppPrimeLow - 1))
                l.ruleValue = static_cast<word>(l.ruleValue + 5000);
            l.ruleValue = static_cast<word>(l.ruleValue + 3000 * l.rulePoint);
        }
    } else {
        // With nothing gained below the run, 2000 still goes to a play where B on the old rearmost
        // point is above 1 and W there is below 2.
        if (B(myBackBefore) > 1 && W(myBackBefore) < 2) l.ruleValue = static_cast<word>(l.ruleValue + 2000);
    }
    // With an old run over five points, each freed checker adds 3000 here. This is separate from
    // the freeing term in upToTheFivePointRun, which goes straight to candidateScore.
    if (myPrimeLengthBefore > 5)
        l.ruleValue = static_cast<word>(l.ruleValue + 3000 * (featMyTrappedBefore - featMyTrapped));
}

// Some candidate gets the rearmost checker to or past the opponent's run.
void pastTheRunInSomePlay(PrimeLocals& l) {
    // Each line below assigns rather than adds, so the last match wins. For example, 12000 plus
    // 100 per trapped opponent checker replaces 6000, which replaces -1000 or 5000; two trapped
    // gives 12200.
    if (featMyBack > oppPrimeHigh) {
        if (minShotsLongestPrime > 10) {
            if (featShots == 0 && myPrimeLow < featOppBack - 5 && myEnterChance > 31) l.ruleValue = 5000;
            if (featOppTrappedBefore > 1) l.ruleValue = -1000;
        }
        if (myBackBefore < oppPrimeLow) {
            if (myPrimeLength == 6 && featMyTrappedBefore < 3) l.ruleValue = 6000;
            if (B(25) < -1) l.ruleValue = static_cast<word>(100 * featOppTrapped + 12000);
        }
    }
}

// A long run of the mover's own in front of the strong opponent run.
void longOwnRun(PrimeLocals& l) {
    // These run only while neither the old nor the new run reaches six points. The 10 * (36 -
    // featShots) term goes straight to candidateScore, so zero shots adds 360.
    if (myPrimeLengthBefore < 6 && myPrimeLength < 6) {
        if (featOppBack == 25) {
            // This is an assignment, so the flag value 1 is overwritten by 1000. The hit and 500
            // terms then build on whatever ruleValue holds.
            if (featMyTrappedBefore == 1 && myEnterChance == 31) l.ruleValue = 1000;
            l.ruleValue = static_cast<word>(l.ruleValue + 50 * featHits);
            if (oppBackBefore < 25) l.ruleValue = static_cast<word>(l.ruleValue + 500);
        }
        if (myBackBefore < oppPrimeLow) candidateScore += 10 * (36 - featShots);
    }
    // If maxMyBack stays below the run, no candidate reaches it, and the play is valued on what it
    // adds below the run. Otherwise it is valued on getting past the run.
    if (maxMyBack < oppPrimeLow) {
        belowTheRunInEveryPlay(l);
    } else {
        pastTheRunInSomePlay(l);
    }
}

// Many shots left, or all trapped checkers freed.
void shotsAndFreedCheckers(PrimeLocals& l) {
    // Over 10 shots, only candidateScore penalties apply. At 10 or fewer, only freeing every
    // trapped checker can set ruleValue.
    if (featShots > 10) {
        if (minShotsReleasing < 11 && maxMyBack > oppPrimeHigh) {
            if (oppPrimeLength > 4 && myBackBefore > 12 && myPrimeHighBefore < 23 && myEnterChance > 31)
                candidateScore -= 4000;
            if (myPrimeLength < 6) candidateScore -= 6000;
        }
        if (myBackOutsideBefore < oppBackOutsideBefore) {
            if (minShotsLongestPrime > 10) candidateScore += 200 * featHits;
            // Each shot over 10 costs 50, so 14 shots costs 200.
            candidateScore -= 50 * (featShots - 10);
            if (myPrimeHighBefore == 23 && featBlotsInDirectRangeOutfield > 1) candidateScore -= 1000;
            if (featMyCheckersOutsideHomeBefore < 4) candidateScore -= 2000;
            if (myPrimeLength < 6 && myPrimeLengthBefore > 5) candidateScore -= 1000;
        }
    } else {
        if (featMyTrapped == 0 && featMyTrappedBefore > 0) {
            if (featMyCheckersOutsideHomeBefore < 7) l.ruleValue = 8000;
            if (myBackBefore < oppPrimeLow - 1 && myPrimeLow < oppBackBefore - 5) l.ruleValue = 8000;
        }
    }
}

// A strong opponent run not starting on point 1: the bonus in ruleValue.
void againstAStrongRun(PrimeLocals& l) {
    // upToTheFivePointRun and the shot penalties write candidateScore directly. ruleValue instead
    // collects from longOwnRun and the freeing rules and is added only once, at the end.
    upToTheFivePointRun();
    if (myPrimeLength > 4 || featMyHomePoints == 5) longOwnRun(l);
    // With more than two trapped and at least one freed, 3000 is added to what longOwnRun built.
    // The next line can replace the whole total with 8000.
    if (featMyTrappedBefore > 2 && featMyTrappedBefore > featMyTrapped) l.ruleValue = static_cast<word>(l.ruleValue + 3000);
    if (featMyTrappedBefore > 1 && W(oppPrimeLow - 1) - B(oppPrimeLow - 1) > 1) l.ruleValue = 8000;
    // This runs last because its 8000 assignment may overwrite every earlier ruleValue.
    shotsAndFreedCheckers(l);
    // ruleValue goes in here, still 1 if no rule changed it, together with featHits.
    candidateScore += l.ruleValue + featHits;
}

// Freeing trapped checkers from behind the opponent's run.
void freeingFromBehindTheRun() {
    if (myPrimeLengthBefore > 4) {
        if (featMyTrappedBefore > featMyTrapped) {
            if (myBackOutsideBefore > 12 || (B(12) < 2 && featMyTrappedBefore == 1)) {
                if (oppPrimeLength > 3) {
                    candidateScore += 100 * featHits + 500;
                    // The 3000 needs all four tests: B(25) above -3, a race lead or matching
                    // outside points, a far rearmost point or an opponent on 25, and few outside
                    // checkers or a low maxRaisedPrimeHigh.
                    if (B(25) > -3 && (raceLead > 0 || myBackOutsideBefore == myPrimeLowBefore) &&
                        (myBackOutsideBefore > 12 || oppBackBefore == 25) &&
                        (featMyCheckersOutsideHomeBefore < 4 || maxRaisedPrimeHigh < 24))
                        candidateScore += 3000;
                    // The factor is -500, so a negative W(25) turns into a bonus. For example,
                    // W(25) of -2 adds 1000.
                    if (myEnterChance - oppEnterChance > 50) candidateScore += -500 * W(25);
                }
                if (maxMyBack < 6 && W(maxMyBack + 6) < -1 && B(maxMyBack) > 1) candidateScore += 3000;
            }
        } else {
            // With no checker freed, a play that keeps the trapped count and leaves W equal to B
            // on the old rearmost point costs 2000. It costs 10000 more when oppPrimeHigh is
            // within six of maxMyBack.
            if (oppPrimeHigh > featMyBack + 5 && W(myBackBefore) == B(myBackBefore) &&
                featMyTrapped == featMyTrappedBefore && B(maxMyBack) < 2 && featMyBackPastPrime == 19) {
                candidateScore -= 2000;
                if (oppPrimeHigh < maxMyBack + 6) candidateScore -= 10000;
            }
        }
    }
}

// Poor escape chances in the start position.
void poorEscapeBefore() {
    // These rules apply only when the escape chance before the play was under 23.
    if (myEscapeChanceBefore < 23) {
        if (maxMyBack < oppPrimeLow && W(featMyBack + 6) > -2 && oppBackBefore == 25 && myBackOutsideBefore > 16)
            candidateScore += 2000;
        if (oppPrimeHigh > myBackBefore + 5) {
            if (myPrimeLow < oppBackBefore - 5) {
                if (featShots < 11 || myPrimeLength == 6) {
                    if (oppPrimeLength == 4 && featMyHomePoints > 3 && oppPrimeHigh < featMyBack + 5 &&
                        W(oppPrimeLow - 2) < -1)
                        candidateScore += 100 * myPrimeLength + 2000;
                    if (myPrimeLength > 4 && B(1) > 1 && W(1) < B(1) &&
                        (myPrimeLengthBefore > 5 || myPrimeHigh >= maxRaisedPrimeHigh))
                        candidateScore += 1000 * myPrimeLength;
                }
                if (featMyTrappedBefore == 1) {
                    if (oppPrimeHigh < featMyBack + 6 && oppPrimeHigh > myBackBefore + 5 &&
                        featOppTrapped > featOppTrappedBefore && featShots < 11)
                        candidateScore += 4000;
                    if (W(myPrimeHigh + 1) < 0) candidateScore -= 10 * featShots;
                }
            }
            // For example, featMyBack of 5 and one home blot give 50 - 100 = -50.
            candidateScore += 10 * featMyBack - 100 * myHomeBlots;
        }
        // Below 60 escape chance, each freed checker adds 100.
        if (myEscapeChance < 60) candidateScore += 100 * (featMyTrappedBefore - featMyTrapped);
    }
}

// Leaving the rearmost point with the mover's own run strong: the point where
// the candidate first added a checker.
void leavingTheRearmostPoint(PrimeLocals& l) {
    // Any of three tests can mark the old rearmost point by setting rulePoint to myBackBefore. The
    // rules below then apply only while that mark holds.
    if (oppPrimeLength > 2) {
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 3) l.rulePoint = myBackBefore;
        if (myBackOutsideBefore > 16) l.rulePoint = myBackBefore;
    }
    if (myEscapeChanceBefore < 26 && oppPrimeHigh > myBackBefore + 4 && myEnterChance < 89) l.rulePoint = myBackBefore;
    if (l.rulePoint == myBackBefore && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore &&
        (featShots < 20 || myPrimeLength > 5)) {
        // With an anchor before, the marked point moves to the first point above the old rearmost
        // one where W exceeds B.
        if (featMyAnchorsBefore > 0) {
            // The search stops at 24: a play that moves no checker finds no point,
            // and then the rules that use it do not apply.
            int found = 0;
            for (int p = myBackBefore + 1; p <= 24; ++p) {
                if (W(p) > B(p)) {
                    found = p;
                    break;
                }
            }
            if (found == 0) return;
            l.rulePoint = static_cast<word>(found);
        }
        // The candidate bonuses need the opponent's run top within six of that point, the rearmost
        // checker past the run, or a single trapped checker.
        if (oppPrimeHigh < l.rulePoint + 6 || featMyBack > oppPrimeHigh || featMyTrappedBefore == 1) {
            if (myPrimeHigh == 23 && myHomeBlots == 0 && featOppBack == 25 &&
                (featMyTrappedBefore > 1 || myBackOutsideBefore == myPrimeLow)) {
                if (featMyTrapped < 3) candidateScore += 2000;
                if (B(23) > 0 && oppBackOutsideBefore > oppPrimeHigh) candidateScore += 2000;
            }
            if (featMyTrappedBefore == B(myBackBefore) && myPrimeLow < featOppBack - 5 &&
                myPrimeLength >= myPrimeLengthBefore && (featMyTrappedBefore > 1 || oppPrimeHigh < featMyBack + 6)) {
                candidateScore += 1200;
                if (featMyTrapped == 0) candidateScore += 300;
                // This adds 800 per opponent checker trapped before, so two give 1600.
                if (featMyTrappedBefore > 1 && oppPrimeHigh > myBackBefore + 5 && maxMyBack < oppPrimeLow)
                    candidateScore += 800 * featOppTrappedBefore;
                if (featMyTrappedBefore == featMyTrapped) candidateScore -= 100;
            }
        }
    }
}

// The rearmost checker stood behind the opponent's run.
void behindTheOpponentsRun(PrimeLocals& l) {
    if (oppPrimeHigh < featMyBack + 4 && myEscapeChance < 30) candidateScore += 80;
    freeingFromBehindTheRun();
    poorEscapeBefore();
    // Resetting rulePoint keeps a value left by earlier rules from matching the myBackBefore test
    // in leavingTheRearmostPoint.
    l.rulePoint = 0;
    // Unless W(25) is -2 or lower, each point of featMyBack costs one point of score.
    if (W(25) > -2) candidateScore -= featMyBack;
    if ((myPrimeLength > 4 || featMyHomePoints == 5) && oppBackOutsideBefore > 7 &&
        (W(myBackBefore) < B(myBackBefore) || featMyTrappedBefore > featMyTrapped || featMyBlotsInOppHomeBefore > 1)) {
        if (featOppTrapped > featOppTrappedBefore && myPrimeHigh >= maxRaisedPrimeHigh && myEscapeChance < 40 &&
            (featOppTrappedBefore < 2 || featMyBackPastPrime > featOppBackOutfield))
            candidateScore += 2000;
        if (oppPrimeHigh < featMyBack + 6 && featOppAnchors + featMyHomePoints == 6 &&
            B(myBackBefore) == featMyTrappedBefore && W(25) < -1)
            candidateScore += 5000;
        // leavingTheRearmostPoint runs only when B(0) is 0.
        if (B(0) == 0) leavingTheRearmostPoint(l);
    }
    if (W(featMyBack) > 1 && W(featMyBack + 6) < -1) candidateScore -= 50;
}

// The rearmost checker did not stand behind the opponent's run.
void notBehindTheOpponentsRun() {
    // Penalties here apply only when maxMyBack reaches myPrimeLowBefore.
    if (maxMyBack >= myPrimeLowBefore) {
        if (myEscapeChance < 20 && oppPrimeHigh > 6 && featOppTrapped == 1 && featShots > minShotsLongestPrime + 10)
            candidateScore -= 2000;
        if (myHomeBlots > 1 && myEscapeChance < 35) candidateScore -= 500;
    }
}

}  // namespace

// strongOpponentRun must run first, because its flag chooses the path.
void againstTheOpponentsRun(PrimeLocals& l) {
    strongOpponentRun(l);
    // A strong run above point 1 takes the bonus path and returns, skipping the rearmost-checker
    // rules.
    if (l.ruleValue == 1 && oppPrimeLow > 1) {
        againstAStrongRun(l);
        return;
    }
    // Otherwise the rules depend on whether the old rearmost checker stood below the run.
    if (myBackBefore < oppPrimeLow) {
        behindTheOpponentsRun(l);
    } else {
        notBehindTheOpponentsRun();
    }
}

}  // namespace corvell::prime
