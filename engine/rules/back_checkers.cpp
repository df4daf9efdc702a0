// Back-checker value: rates the mover's checkers still in the opponent's home
// board after a candidate play: how deep they stand, which points the candidate
// gave up or made there, the blots and stacks it leaves, and how that suits the
// opponent's position. A larger value ranks higher.
#include <algorithm>

#include "engine/rules/rules.h"

namespace corvell {

namespace {

// The value is a 16-bit word; every step wraps as the word does.
struct BackValue {
    // A reference to the caller's word, so every add and set lands directly in the value
    // ScoreBackCheckers was given; there is no copy to write back at the end.
    word& v;
    void add(int x) { v = wrap16(v + x); }
    // A set discards everything added before it, so a rule's place in the call order decides what
    // it can erase.
    void set(int x) { v = wrap16(x); }
};

// What the scan over the back points finds.
struct BackPoints {
    word blots = 0;         // mover points holding one checker
    word oppPoints = 0;     // points with two or more opponent checkers
    word heldPoints = 0;    // points the mover held at the start
    word balance = 0;       // points given up minus points newly made
};

// When the test holds, the incoming value is replaced by 100 per point the rearmost checker stands
// below 6: featMyBack 2 gives 400, and featMyBack 8 gives -200 before wrapping. Otherwise the
// caller's value stays.
void depthOfRearmost(BackValue& val) {
    if (oppBackBefore < 13 || featMyCheckersOutsideHomeBefore > 2 || oppBackBefore > featMyBackPastPrime + 5)
        val.set(100 * (6 - featMyBack));
}

// Nothing to do back there once no opponent checker stands ahead up to point 12.
void opponentAhead(BackValue& val) {
    bool opponentFound = false;
    // The scan stops at the first point where W is below zero. If myBackBefore is above 12 the
    // loop never runs, so the value is zeroed.
    for (int p = myBackBefore; p <= 12; ++p) {
        if (W(p) < 0) {
            opponentFound = true;
            break;
        }
    }
    // This also erases what depthOfRearmost set, and the zero sends ScoreBackCheckers down the
    // noPositiveValue branch.
    if (!opponentFound) val.set(0);
}

// Counts go into the returned BackPoints while two per-point rules add straight into val. If
// myBackBefore exceeds featOppBackOutfield, the range is empty and every count stays zero.
BackPoints scanBackPoints(BackValue& val) {
    BackPoints s;
    for (int p = myBackBefore; p <= featOppBackOutfield; ++p) {
        if (W(p) == 1) s.blots = wrap16(s.blots + 1);
        if (W(p) < -1) s.oppPoints = wrap16(s.oppPoints + 1);
        // Each checker B had beyond W on a point W holds is weighted by its distance to
        // featOppBackOutfield: B 4, W 2 and a distance of 5 add 10.
        if (W(p) > 1 && B(p) > W(p)) val.add((B(p) - W(p)) * (featOppBackOutfield - p));
        // Stacks cost 10 per checker above two, plus 50 more once above three, so W 4 costs 20 +
        // 50 = 70.
        if (W(p) > 2 && myEnterChance > 56 && B(0) == 0) {
            val.add(-10 * (W(p) - 2));
            if (W(p) > 3) val.add(-50);
        }
        if (B(p) > 1) {
            s.heldPoints = wrap16(s.heldPoints + 1);
            if (W(p) < 2) s.balance = wrap16(s.balance + 1);
        }
        // Example: one B point abandoned and two new W points give balance 1 - 2 = -1, which sends
        // positiveValue to pointsMade.
        if (W(p) > 1 && B(p) < 2) s.balance = wrap16(s.balance - 1);
    }
    return s;
}

// More points made than given up.
void pointsMade(BackValue& val, const BackPoints& s) {
    if (featOppBack < 13 && featOppBack > 6 && oppOutsideBefore > 1) {
        if (featMyAnchorsBefore == 0 && oppOutsideBefore > 2 && oppBackBefore > oppPrimeHigh && myEnterChance < 89 &&
            (myEnterChance < 75 || raceLead > -24))
            val.add(400);
        // Only reached with a negative balance, so -100 * balance is a bonus: balance -2 adds 200,
        // and the next line takes it back when more than two anchors stand.
        val.add(-100 * s.balance);
        if (featMyAnchors > 2) val.add(100 * s.balance);
    }
    val.add(-10 * s.balance);
    if (myBackBefore > oppPrimeHigh) {
        if (myBackBefore > oppBackBefore - 6 && featOppBlotsInOppHome == 0) val.add(200 - featMyBack);
    } else {
        if (myEscapeChance > 60) val.add(-20);
    }
    if (featMyAnchorsBefore == 1) {
        // With one anchor and trailing the race by more than 20, the bonus is 100, plus 900 if W
        // still holds myBackBefore, minus 90 if the rearmost checker moved up.
        if (raceLead < -20 && myBackOutsideBefore > oppBackOutsideBefore) {
            val.add(100);
            if (W(myBackBefore) > 1) val.add(900);
            if (featMyBack > myBackBefore) val.add(-90);
        }
        if (W(oppPrimeLow - 1) > 1) val.add(50);
    }
    // Runs last in the function, so this zero also discards depthOfRearmost and the scan's
    // additions whenever no anchor is left and W(featMyBack) equals featMyCheckersOutsideHome.
    if (featMyAnchors == 0 && W(featMyBack) == featMyCheckersOutsideHome) val.set(0);
}

// Points given up: an adjustment that the later rules overwrite, then added.
void pointsGivenUp(BackValue& val, BackPoints& s) {
    // s is taken by reference, so clearing blots here also hides them from fewOpponentPoints and
    // trappedCheckers, which read the same BackPoints afterwards. Balance 2 clears them; balance 1
    // does so only with exactly two held points and W(1) below 2.
    if (s.balance > 1 || (s.balance == 1 && s.heldPoints == 2 && W(1) < 2)) s.blots = 0;
    // The rules below form a cascade in which each match overwrites adjustment, so the last
    // matching rule wins and only its value reaches val. If the first two rules both hold, the
    // result is -10, not -11.
    word adjustment = 0;
    if (featMyBlotsInOppHome - featMyBlotsInOppHomeBefore > 1) adjustment = -1;
    if (oppPrimeHigh > 6 && myEnterChance < 75) adjustment = -10;
    if (featShots > 10 && featOppBack < 12) {
        if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1) adjustment = -20;
        if (myBackOutsideBefore > oppBackBefore && W(myBackBefore) > 1 && W(oppBackBefore) == -2 && W(6) < -1)
            adjustment = 10;
    }
    if (oppPrimeLength > 1) {
        if (myBackOutsideBefore < 13 && maxMyAnchors > featMyAnchors && myEscapeChance < 70 &&
            featMyBackPastPrime < 13 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1 &&
            (featMyAnchorsBefore > 1 || featMyBlotsInOppHomeBefore > 0))
            adjustment = -100;
    } else {
        // The only rule that adds to adjustment instead of replacing it, so it builds on whichever
        // earlier value matched.
        if (oppBackBefore == 6 && W(6) == -2) adjustment = wrap16(adjustment + featMyBlotsInOppHome + W(myBackBefore));
    }
    if (featMyAnchors < featMyAnchorsBefore && featMyTrapped == featMyTrappedBefore &&
        featMyBlotsInOppHome - featMyBlotsInOppHomeBefore < 2)
        adjustment = -100;
    if (oppBackBefore - myBackBefore > 3 && oppBackBefore > 6) {
        if (oppBackBefore < 13) {
            if (B(myBackBefore) > 1 && featMyHomePointsBefore < 6 && W(featMyBack) < 2 && featMyAnchors == 0 &&
                (featMyTrapped == featMyTrappedBefore || oppPrimeHigh < 6 || featMyTrappedBefore > 2 ||
                 myEnterChance < 75))
                adjustment = -110;
            if (featMyCheckersOutsideHomeBefore < 4 && oppOutsideBefore == 1) adjustment = 50;
        }
        if (featOppBackOutfield == 2 && W(2) < -1 && myPrimeLength > 3) adjustment = 50;
    }
    if (oppBackBefore < myBackBefore + 7 && W(oppBackBefore) == -1) adjustment = -50;
    if (oppCheckers < 5 && oppBackBefore < 7) adjustment = 0;
    if (featMyAnchorsBefore == 1 && oppBackBefore < featMyBack + 3 && W(myBackBefore + 1) > -1) adjustment = -200;
    if (myEnterChance < 75 && oppBackBefore > oppPrimeHigh && myBackOutsideBefore > oppBackBefore) {
        if (featMyPointsAbovePrimeAhead == 0) {
            // This penalty goes straight into val, so later overwrites of adjustment never cancel
            // it.
            if (featMyAnchors == 0 && (featMyTrappedBefore - featMyTrapped > 1 || s.blots > 1)) val.add(-500);
        } else {
            if (oppPrimeLow < featOppBack - 5 && oppPrimeHigh > 5) adjustment = 100;
        }
    }
    val.add(adjustment);
}

// Few opponent points between the back checkers and his rearmost checker.
void fewOpponentPoints(BackValue& val, const BackPoints& s) {
    // Runs for every balance, zero included. It needs fewer opponent points in the scanned range
    // than the gap between the two rearmost checkers.
    if (featOppBack < 13 && s.oppPoints < featOppBack - featMyBack &&
        (s.oppPoints < 3 || (oppBackBefore == oppPrimeHigh && oppPrimeLength == 1))) {
        if (s.blots == 1 && oppBackBefore == oppPrimeHigh) {
            if (featMyBlotsInOppHome == featMyBlotsInOppHomeBefore) {
                val.add(100);
            } else {
                if (W(myBackBefore) > 1 && (featMyAnchors == featMyAnchorsBefore || myEnterChance > 75)) {
                    val.add(100);
                    if (featMyAnchors == featMyAnchorsBefore) val.add(50);
                }
            }
        }
        // Two blots can earn 100 here and lose 100 on the next line when both tests pass, netting
        // zero.
        if (s.blots == 2 && W(oppBackBefore) < -1 && oppEscapeChance < 58 && featMyPointsAbovePrimeBefore < 2 &&
            (B(myBackBefore) == 1 || oppBackBefore < myBackBefore + 6))
            val.add(100);
        if (s.blots > 1 && (W(myBackBefore) > 1 || oppOutsideBefore > 3)) val.add(-100);
    }
}

// Reads s.blots after pointsGivenUp may have cleared it. Without trapped checkers, a race lead
// earns 300 plus 100 per point the rearmost advanced: moving from 3 to 5 adds 500.
void trappedCheckers(BackValue& val, const BackPoints& s) {
    if (featMyTrapped > 1) {
        if (featMyAnchors >= featMyAnchorsBefore && featMyBlotsInOppHome > 1 && s.blots > 1) {
            if (featOppBack < 7) val.add(100);
            if (featMyBack == myBackBefore && minShotsReleasing > 10 && featMyAnchorsBefore == 0) val.add(110);
        }
    } else {
        if (raceLead > 0 && maxMyBack < oppPrimeLow && oppPrimeHigh < featMyBack + 6)
            val.add(300 + 100 * (featMyBack - myBackBefore));
    }
}

// The rearmost point is held after the candidate.
void rearmostPointHeld(BackValue& val) {
    if (W(featMyBack) > 1) {
        if (featOppBack > oppPrimeHigh && featOppBack < 13 && featOppBack > featMyBack + 5) {
            if (myEnterChance < 89) {
                if (B(myBackBefore) == 1 && myBackOutsideBefore > 12 && featMyBlotsInOppHomeBefore == 1 &&
                    featMyBlotsInOppHome == 0 && featMyAnchorsBefore > 0 && myEscapeChance > 18)
                    val.add(80 * featMyBack);
                if (oppPrimeHigh >= die2 + myBackBefore && featMyBack > myBackBefore &&
                    featMyCheckersOutsideHomeBefore < 5)
                    val.add(500 * featMyPointsAbovePrimeAhead);
            }
            if (raceLead > -10 && featMyTrappedBefore > featMyTrapped && myEnterChance > 56) val.add(300);
            if (oppPrimeHigh > myBackBefore + 5 && oppPrimeHigh < featMyBack + 6 && featMyTrappedBefore == 2 &&
                oppOutsideBefore > 5)
                val.add(100);
        }
        if (scoreTerm5 > -1 && oppCheckers > 6) val.add(1);
        if (oppBackBefore > 6 && myBackBefore > 1 && B(myBackBefore) == 1 && myBackBefore == featMyBack - 1)
            val.add(100);
        if (oppCheckers > 2 && oppCheckers == -W(oppBackBefore)) val.add(-1000);
    }
}

void closedEntry(BackValue& val) {
    if (myEnterChance == 31 && featMyTrappedBefore == featMyTrapped && featShots > 10 && oppBackBefore > 6)
        val.add(-200);
}

// A point of two that became a stack above a held point.
void stacksAboveHeldPoint(BackValue& val) {
    // heldBelow looks for any lower point where W has more than one. Point 1 has nothing below it,
    // so only points 2 to 6 can score, 50 in all.
    for (int p = 1; p <= 6; ++p) {
        bool heldBelow = false;
        for (int q = 1; q < p; ++q)
            if (W(q) > 1) heldBelow = true;
        if (heldBelow && B(p) == 2 && W(p) > 2) val.add(10);
    }
}

void positiveValue(BackValue& val) {
    BackPoints s = scanBackPoints(val);
    // The sign of balance picks at most one of the two rules; a balance of zero runs neither.
    if (s.balance < 0) {
        pointsMade(val, s);
    } else if (s.balance > 0) {
        pointsGivenUp(val, s);
    }
    fewOpponentPoints(val, s);
    trappedCheckers(val, s);
    rearmostPointHeld(val);
    closedEntry(val);
    stacksAboveHeldPoint(val);
}

void noPositiveValue(BackValue& val) {
    if (B(0) + B(myBackBefore) > 2 && W(featMyBack) < 3) val.add(2);
    if (W(featMyBack) > 1 && W(featMyBack + 6) == -2) val.add(500);
}

// The opponent's last checkers in his own home board, near the end.
void opponentStragglers(BackValue& val) {
    // Each point from featOppBack to 6 adds -W(p) times (17 - p), so deeper points weigh more:
    // W(3) = -2 adds 28.
    if (oppCheckers < 6 && featOppBack < 7)
        for (int p = featOppBack; p <= 6; ++p) val.add(-W(p) * (17 - p));
}

void opponentInOutfield(BackValue& val) {
    if (12 < featOppBackOutfield && featOppBackOutfield < 19) {
        val.add(featMyBlotsInOppHome + featMyAnchors);
        int q = featOppBackOutfield - 1;
        while (q > 0 && !(W(q) > 0)) --q;
        if (featOppBackOutfield - q > 6) val.add(5);
    }
}

void primeBonus(BackValue& val) {
    if (myPrimeLength > 5 && myPrimeLowBefore > 18) {
        if (raceLead > -50 || myCheckers < 15) val.add(100);
        if (featOppBack < oppPrimeHigh + 1) val.add(15 * featMyAnchors + 15 * featMyBlotsInOppHome);
    } else if (val.v < 1 && minMyBack > oppPrimeHigh) {
        if (B(19) < 2 && W(19) > 1) val.set(100 * myPrimeLength - featMyBack);
        val.add(5 * featMyPointsAbovePrime * featOppPointsInOppOuter);
    }
}

void opponentAllOnBoard(BackValue& val) {
    if (raceLead > -10 && oppCheckers == 15 && oppPrimeHigh < featMyBack + 6) {
        val.add(100);
        if (oppPrimeLength == 5) val.add(100);
    }
}

// Easy entry: the run's edges, home points and the outfield ahead of the
// opponent's last checkers.
void easyEntry(BackValue& val) {
    if (myEnterChance > 75 && !(featOppBack - featMyBack < 3 && W(featOppBack) == -1)) {
        if (oppBackBefore > 12 && oppPrimeLength == 1 && myBackBefore == oppPrimeLow - 1 && W(oppPrimeHigh) < -2)
            val.add(-100 * (6 - myBackBefore));
        if (myPrimeLow < 20) {
            if (featMyCheckersOutsideHome > 1 && myPrimeLength >= myPrimeLengthBefore && featMyAnchorsBefore < 2) {
                if (W(myPrimeLow - 1) == 1) {
                    val.add(5);
                    if (B(myPrimeLow - 1) == 1) val.add(-4);
                }
                if (W(myPrimeHigh + 1) == 1 && featOppTrappedBefore + myHomeBlotsBefore == 0) val.add(10);
            }
            if (W(19) > 1 && B(19) < 2) val.add(10);
        } else {
            if (B(19) < 2 && W(19) > 0 && featOutfieldPointsGainedAhead + featMyBlotsInMyOuter > 0) val.add(5);
        }
        if (featOppBack > featMyBack + 6 && oppCheckers < 5) val.add(100 * featHomePointsGained);
        if (oppCheckers < 5) {
            // The scan's upper end is 7 below featOppBack, or 5 below the run's top when the run
            // starts more than five below featOppBack. lowest keeps the scan at point 1 or above.
            // Example: featOppBack 15 with a run starting at 12 checks points 7 down to 3, adding
            // 10 for each point where W is positive.
            int s = featOppBack - 7;
            if (myPrimeLow < featOppBack - 5) s = myPrimeHigh - 5;
            const int lowest = std::max(1, featOppBack - 12);
            for (int p = s - 1; p >= lowest; --p)
                if (W(p) > 0) val.add(10);
        }
    }
}

}  // namespace

// value is both input and output. The caller's value survives only if neither of the first two
// rules sets it, and its sign after them chooses the branch.
void ScoreBackCheckers(word& value) {
    BackValue val{value};
    depthOfRearmost(val);
    opponentAhead(val);
    if (value > 0) {
        positiveValue(val);
    } else {
        noPositiveValue(val);
    }
    opponentStragglers(val);
    opponentInOutfield(val);
    primeBonus(val);
    opponentAllOnBoard(val);
    easyEntry(val);
}

}  // namespace corvell
