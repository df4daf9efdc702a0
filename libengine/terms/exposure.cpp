// The library's blot-exposure verdict: may the mover leave a blot on the six points
// below the opponent's rearmost checker, which stands in the mover's home board or
// on the bar after the candidate, and how strongly is it accepted?
//
// The routine finds the blots of that range and the opponent rolls that hit them,
// then, for a single blot that can be hit and is not the mover's rearmost checker,
// runs a hand-written rule list: a first phase decides whether the blot is
// accepted, a second phase grades an accepted blot, and a few closing rules apply
// to both. The verdict: 0 the blot is not accepted, 1 or more it is, higher values
// more strongly. The structure term, its only caller, reads it at once; the
// hitting term reads it later through exposureVerdict.
//
// The rules run strictly in order, each on the words the rules before it left; a
// group's condition is tested once, when the group is reached. Odd-looking rules
// are intended. W and B are the positions after and before the candidate.
#include "libengine/engine.h"

namespace tessaron {

namespace {

void AddToVerdict(word& verdict, int n) { verdict = wrap16(verdict + n); }

// The blots on the six points below the opponent's rearmost checker, from the top
// down. Their hitting rolls form one union in rollTable; the verdict counts them
// and the blot point is the highest of them.
void ScanBlotsBelowOppBack(word& verdict, word& blotPoint) {
    hitRollCount = 0;
    if (featOppBack > 18) {
        const int top = featOppBack;
        for (int p = top - 1; p >= top - 6; --p) {
            if (W(p) == 1) {
                CountHittingRolls(static_cast<word>(p));
                AddToVerdict(verdict, 1);
                if (verdict == 1) blotPoint = static_cast<word>(p);
            }
        }
    }
}

// A blot that cannot be judged by the rule list (none, several, unhittable or the
// rearmost checker): two home blots with a better home board and entry than the
// opponent's, after hitting his home-board blots, are still accepted.
void AcceptTwoHomeBlotsAfterHomeHits(word& verdict) {
    if (myHomeBlots == 2 && featHomePointsGained == maxHomePointsGained && myPrimeHigh >= myPrimeHighBefore &&
        myPrimeLow < 20 && myEnterChance > oppEnterChance && myEscapeChance > 25 &&
        myEscapeChance > oppEscapeChance && featOppBlotsInMyHome == 0 && featOppBlotsInMyHomeBefore > 1)
        verdict = 1;
}

// ---------------------------------------------------------------------------
// Acceptance
// ---------------------------------------------------------------------------

// Five home points made and one home blot: accepted with enough cover rolls, or
// while the rear checkers can still get out; refused when the mover's back checkers
// are boxed in.
void AcceptWithFiveHomePoints(word& accept, int bp) {
    const bool coverRollsCount =
        myEscapeChance > 0 &&
        (featCoverRolls > 9 || ((featMyHomePointsBefore == 5 || myPrimeLength == maxPrimeLength) && B(25) >= -1 &&
                                featCoverRolls > 0));
    if (coverRollsCount &&
        ((featCoverRolls > 9 && myEscapeChance >= oppEscapeChance) || featMyAnchors > 0 || B(bp) == 1))
        accept = 1;
    if (coverRollsCount && minShots > 0 && oppPrimeLength < 5) accept = 1;
    if (coverRollsCount && oppPrimeLength == 5 && featMyTrapped < featMyTrappedBefore) accept = 1;
    if (coverRollsCount && featOppBackOutfield < myBackBefore && myEscapeChance > 60) accept = 1;
    if (myEscapeChance > 0 && featMyBack < oppPrimeLow && featOppBlotsInMyHomeBefore > 0 && oppBackBefore < 25)
        accept = 1;
    if (myEscapeChance < 35 && featMyHomePointsBefore == 5 && myEnterChance < 75 && B(bp) >= 0 &&
        maxMyBack > myBackBefore)
        accept = 0;
    if (myEscapeChance < 35 && featMyHomePointsBefore == 5 && oppPrimeLength == 5 && myPrimeLength == 5 &&
        B(bp) >= 0)
        accept = 0;
    if (myEscapeChance < 35 && featMyHomePointsBefore == 5 && oppPrimeLength == 5 && B(25) < 0 &&
        featMyBack < oppPrimeLow - 1 && maxMyBack == oppPrimeLow - 1)
        accept = 0;
    if (myEscapeChance < 20 && featMyHomePointsBefore == 5 && oppPrimeLength != 5 && featMyTrappedBefore == 1 &&
        raceLead > 0 && featMyBack < oppPrimeLow - 1)
        accept = 0;
    if (featMyBack > myPrimeLowBefore - 1 && raceLead > 0 && minShots == 0 && myEscapeChance < 50) accept = 0;
}

// An opponent checker on the bar after the candidate: the blot is accepted while
// his checkers are held or must come in against a good board.
void AcceptWhileOpponentOnBar(word& accept, int bp) {
    const bool oppHeldBefore = featOppTrappedBefore == 1 || oppBackBefore < myPrimeLowBefore;
    if (oppHeldBefore) {
        if (myPrimeLow < 20 && myEnterChance > 31 && oppPrimeLength != 5 &&
            (myPrimeLength > 2 || featMyHomePoints > 2 || raceLead < -10))
            accept = 1;
        if (oppPrimeLength == 5 && W(oppPrimeHigh + 1) == -1 && maxMyBack < oppPrimeLow) accept = 1;
        if (oppPrimeLength == 5 && maxMyBack < oppPrimeLow && oppBackBefore < myPrimeLowBefore &&
            featMyBack == oppPrimeLow - 1)
            accept = 1;
        if (featShots > 18 && featOppTrapped == featOppTrappedBefore) accept = 0;
    } else {
        if (myEnterChance >= oppEnterChance) {
            if (featOppTrapped > featOppTrappedBefore) {
                if (myPrimeLength >= myPrimeLengthBefore && (myPrimeLength > oppPrimeLength || oppPrimeLength < 4) &&
                    (featOppTrapped < 3 || W(25) <= -2))
                    accept = 1;
            } else {
                if (featOppBlotsInDirectRange > 0 && maxHits == featHits && bp < oppBackBefore) accept = 1;
                if (myEnterChance == 97 && oppEnterChance < 97 && myEscapeChance > 20) accept = 1;
                if (W(25) <= -2 &&
                    (myEscapeChance >= oppEscapeChance ||
                     (oppPrimeLength < 4 && featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1)) &&
                    myPrimeLength >= myPrimeLengthBefore)
                    accept = 1;
                if (featMyHomePoints == 4 && myPrimeHigh < 24 && myEnterChance > 75 && oppPrimeLength < 4 &&
                    ((B(bp) == -1 && oppPrimeHigh > maxMyBack + 5) || W(25) <= -2))
                    accept = 1;
            }
            if (featMyCheckersInOppHome == 1 && myEnterChance == 31) accept = 0;
        } else {
            if (myEscapeChance < 20 && oppPrimeHigh == myBackBefore + 5 && myBackOutsideBefore > myBackBefore + 6 &&
                B(myBackBefore + 6) == -1 && W(myBackBefore + 6) >= 0)
                accept = 1;
        }
    }
}

// Not five home points with one home blot: the bar rules, then rules for every
// candidate of this branch (a point of its own in the mover's way sets the verdict).
void AcceptOtherwise(word& accept, word& verdict, int bp) {
    if (featOppBack == 25) AcceptWhileOpponentOnBar(accept, bp);
    if (oppPrimeLength < 5 && myEscapeChance > 10 && myPrimeLength == 5 && oppBackBefore == myPrimeHigh + 1 &&
        myEnterChance > 31 && featMyAnchors > 0)
        accept = 1;
    if (oppPrimeLength < 5 && myEscapeChance > 10 && bp > 18 && myPrimeLow < 20 &&
        (myEscapeChance > 31 || (featOppBack > oppBackBefore && myEscapeChance > oppEscapeChance + 5)))
        accept = 1;
    if (oppPrimeLength < 5 && myEscapeChance > 10 && maxMyBack < oppPrimeLow &&
        featMyBackPastPrime > oppBackOutsideBefore && myEnterChance > 75 && myEscapeChance > 20 &&
        W(featOppBack) == -2 && featOppBack == myPrimeHigh + 1)
        verdict = 1;
    if (featMyAnchors > 1 && (W(25) <= -2 || featMyHomePoints > 2)) accept = 1;
    if (featMyBack > oppPrimeHigh && myBackBefore < oppPrimeLow && featShots == minShotsReleasing && raceLead > 0 &&
        myEscapeChance > 30)
        accept = 1;
}

// The acceptance rules that follow both branches.
void AcceptanceTail(word& accept, word& verdict, int bp) {
    if (myPrimeLength > 5 && myEscapeChance > 74) accept = 1;
    if (accept == 1 && featCoverRolls < 9 && featMyHomePoints < 5) {
        accept = 0;
        if (featOppBack == 25 && W(25) >= -1 && myPrimeLow < 19) accept = 1;
    }
    if (oppPrimeLength == 5 && oppPrimeHigh > 5 && myBackBefore < oppPrimeLow && featMyBack > oppPrimeHigh &&
        W(25) < 0 && featShots == minShotsHitOne)
        accept = 1;
    if (featShots == minShotsBestHomeGain) accept = 1;
    if (minShots > 10 && featShots < 20) {
        accept = 1;
        if (maxHits == 0) verdict = 1;
    }
    if (oppPrimeLength > 3 && featMyBack > featOppBackOutfield && raceLead > -10 && oppEscapeChance > myEscapeChance)
        accept = 0;
    const bool behindOppRunBelowMine = oppPrimeLength > 5 && featMyBack < oppPrimeLow && featOppBack > myPrimeHigh;
    if (behindOppRunBelowMine && myPrimeLength > myPrimeLengthBefore && myPrimeLow < myPrimeLowBefore &&
        oppEscapeChanceBefore - oppEscapeChance > 10)
        accept = 1;
    // Refused when the checker that must leave his run has only his checkers ahead.
    if (!behindOppRunBelowMine && accept > 0 && myEnterChance == 31 && minShots < 11 && W(oppPrimeLow - 1) == 0) {
        for (int d = oppPrimeLow - 1; d <= oppPrimeLow + 5; ++d) {
            if (W(d) <= -3 || (d > 6 && W(d) < 0)) accept = 0;
        }
    }
    if (oppBackBefore > myPrimeHigh && featShots > 19 && minShots < 20 && B(bp) >= 0) accept = 0;
    if (myPrimeLength > 4 && myPrimeHigh == 23 && oppPrimeHigh < 6 && oppBackOutsideBefore == oppPrimeHigh) accept = 1;
}

// ---------------------------------------------------------------------------
// Grading an accepted blot
// ---------------------------------------------------------------------------

// The lowest home point where the opponent had a lone checker that the candidate
// hit; there is one whenever his blots in the home board went down (0 otherwise).
int LowestHomeHit() {
    for (int s = 19; s <= 24; ++s) {
        if (B(s) == -1 && W(s) >= 0) return s;
    }
    return 0;
}

void GradeAcceptedBlot(word& verdict, int bp) {
    if (myEscapeChance > 30 && myPrimeLength > 4 && featOppBack == 25) AddToVerdict(verdict, 1);
    if (myEscapeChance > 30 && featMyBack > oppPrimeHigh && myBackBefore < oppPrimeLow &&
        featShots == minShotsReleasing && raceLead > 0)
        AddToVerdict(verdict, 1);
    if (myEscapeChance > 60 && hitRollCount < 11) AddToVerdict(verdict, 1);
    if (featMyAnchors > 2) AddToVerdict(verdict, 1);
    if (featMyHomePoints == 4 && myPrimeHigh < 24 &&
        ((B(bp) == -1 && oppPrimeHigh > maxMyBack + 5) || W(25) <= -2))
        verdict = 1;
    if (featHits > 0 && featOppTrapped == 1 && oppBackBefore > 18 && myPrimeLowBefore > oppBackBefore - 6 &&
        myPrimeLow > oppBackBefore - 6)
        AddToVerdict(verdict, 1);
    if (featHits > 0 && B(bp) == 1 && bp > oppBackBefore) AddToVerdict(verdict, 1);
    // Hits in the mover's home board.
    const int h = featOppBlotsInMyHomeBefore - featOppBlotsInMyHome;
    if (featHits > 0 && h > 0 && (myEnterChance >= oppEnterChance || myEnterChance > 56)) {
        if (h > 1) AddToVerdict(verdict, h);
        if (myPrimeLength >= myPrimeLengthBefore) {
            if ((W(25) <= -2 && featHits == maxHits) || minShots > 0 || (W(myPrimeHigh + 2) > 1 && myPrimeLength > 3))
                AddToVerdict(verdict, 1);
            const int s = LowestHomeHit();
            if (s != 0 && minShotsHitOne > 10 && myPrimeLow > s - 6 && maxHomePointsGained == 0 &&
                myPrimeLength == maxPrimeLength)
                AddToVerdict(verdict, 1);
        }
    }
    if (featHits > 0 && featOppBlotsInDirectRange > 0 && maxHits == B(25) - W(25) &&
        myPrimeLength >= myPrimeLengthBefore && featPointValueGain >= 0)
        AddToVerdict(verdict, 1);
    if (featHits > 0 && oppPrimeLength == 5 && oppPrimeHigh > 5 && myBackBefore < oppPrimeLow &&
        featMyBack > oppPrimeHigh && W(25) < 0 && featShots == minShotsHitOne)
        AddToVerdict(verdict, 1);
    if (bp == myPrimeHigh + 1 && myPrimeLow < 20 && myPrimeHigh >= myPrimeHighBefore &&
        (featCoverRolls > 10 || (W(25) < 0 && myPrimeLow < 18) ||
         (featMyBack < oppPrimeLow && featMyBackPastPrime == myPrimeLow && myPrimeLength == 5)) &&
        (myPrimeLength > 5 || featMyBack < myPrimeLow) &&
        (myPrimeLength > 3 || B(bp) == -1 || featMyHomePoints > 3 || minShots > 10))
        AddToVerdict(verdict, 1);
    if (featOppBlotsInOppHome > 1) AddToVerdict(verdict, 1);
    // A blot just below a five-point run.
    if (bp == myPrimeLow - 1 && myPrimeLength == 5) {
        if (featCoverRolls > 0 && B(myPrimeLow - 1) < 2) AddToVerdict(verdict, 1);
        if (featMyBack > 6 && raceLead > 20) AddToVerdict(verdict, -1);
    } else {
        if (myPrimeLength == 4 && myPrimeHigh == 22 && featHomePointsGained == maxHomePointsGained &&
            featCoverRolls > 10 && myHomeBlotsBefore == 1)
            AddToVerdict(verdict, 1);
    }
}

// The closing rules, whether the blot was accepted or not.
void ClosingRules(word& verdict) {
    if (maxHits == 1 && maxHitsOutsideHome == 1 && minShotsHitOne < 11 &&
        featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && minShotsHitOne == minShotsBestHomeGain &&
        myPrimeLength < 6 && featMyHomePoints < 5 && myPrimeLength - myPrimeLengthBefore < 2)
        verdict = 0;
    if (minShots > 10 && (minBlotsBelowOppBack > 0 || (featShots == minShots && myPrimeLength >= myPrimeLengthBefore)))
        AddToVerdict(verdict, 1);
    if (featHomeRunAdded > 0) verdict = 0;
}

}  // namespace

void OldJudgeBlotExposure(word& verdict, word& blotPoint) {
    ScanBlotsBelowOppBack(verdict, blotPoint);
    if (verdict > 1) {
        hitRollCount = 99;
        verdict = 0;
    }
    if (featHomePointsGained < 0 && featOppBack == 25) verdict = 0;
    if (hitRollCount > 0 && verdict == 1 && blotPoint > featMyBack) {
        // One blot that can be hit and is not the mover's rearmost checker.
        const int bp = blotPoint;
        word accept = 0;
        verdict = 0;
        if (featMyHomePoints == 5 && myHomeBlots == 1) {
            AcceptWithFiveHomePoints(accept, bp);
        } else {
            AcceptOtherwise(accept, verdict, bp);
        }
        AcceptanceTail(accept, verdict, bp);
        if (accept == 1) GradeAcceptedBlot(verdict, bp);
        ClosingRules(verdict);
    } else {
        AcceptTwoHomeBlotsAfterHomeHits(verdict);
    }
    exposureVerdict = verdict;
}

}  // namespace tessaron
