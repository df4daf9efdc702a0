// The library's late-contact rule set: contact positions that no prime rule set
// takes, once checkers have been borne off or the mover is far behind in the race.
// The candidate is judged by a vector of score words whose meaning depends on the
// turn (race lead, hitting, or no hit possible); only the candidates equal to the
// best vector on its first words get a candidate score; at the end a turn that is
// really a race goes to the bear-in, bear-off or race rules.
//
// scoreTerm6 ends as the mark of the path taken: 1 race lead, 8 hitting, 10 no hit
// with the opponent on the bar at the start, 11 no hit with back checkers, 12 no
// hit otherwise, 20 handed to the bear-in, 21 handed to the race or bear-off.
//
// OldScoreBackCheckers values the mover's checkers still in the opponent's home
// board: the points he keeps or breaks there, his blots, and the opponent's points.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// ---------------------------------------------------------------------------
// The mover's checkers in the opponent's home board
// ---------------------------------------------------------------------------

// The words counted between the rearmost start point and the opponent's
// rearmost outfield checker.
struct BackCount {
    int blots = 0;
    int oppPoints = 0;
    int held = 0;
    int broken = 0;
};

// Some opponent checker in front of the rearmost start point, up to point 12.
int BackValueStart() {
    int v = 100 * (6 - featMyBack);
    int p = myBackBefore;
    while (p < 12 && W(p) >= 0) ++p;
    if (W(p) >= 0) v = 0;
    return v;
}

void CountBackPoints(int& v, BackCount& c) {
    for (int p = myBackBefore; p <= featOppBackOutfield; ++p) {
        if (W(p) == 1) ++c.blots;
        if (W(p) < -1) ++c.oppPoints;
        if (W(p) > 1 && B(p) > W(p)) v += (B(p) - W(p)) * (featOppBackOutfield - p);
        if (W(p) > 2 && myEnterChance > 56) v -= 20 * (W(p) - 2);
        if (B(p) > 1) {
            ++c.held;
            if (W(p) < 2) ++c.broken;
        }
        if (W(p) > 1 && B(p) < 2) --c.broken;
    }
}

void PointsKeptAndBroken(int& v, BackCount& c) {
    if (c.broken < 0) v += 10 * (-c.broken);
    if (c.broken > 0) {
        if (c.broken > 1 || (c.held == 2 && c.broken == 1)) c.blots = 0;
        int pen = 0;
        if (featMyBlotsInOppHome > 2) pen = -100;
        if (oppBackBefore > 3 && featHomePointsGained < maxHomePointsGained) pen = -100;
        if (oppPrimeLength > 1 && featMyTrapped == 1 && featMyBack < 3 && scoreTerm5 < 0) pen = -100;
        if (maxMyAnchors > featMyAnchors && myEnterChance < 97 &&
            (featMyBlotsInOppHomeBefore > 0 || featMyAnchorsBefore > 1) &&
            (featMyCheckersOutsideHome - featMyTrapped > 1 || featPointValueGain < maxPointValueGain))
            pen -= 100;
        v += pen;
    }
}

void BlotsAndTheRearmostPoint(int& v, const BackCount& c) {
    if (c.blots == 2) {
        if (c.oppPoints < featOppBack - featMyBack && c.oppPoints < 3) v += 100;
    }
    if (c.blots > 2) v -= 100;
    if (featMyTrapped > 1 && featOppBack < 7 && ((myEnterChance == 97 && c.oppPoints == 1) || oppBearOffRolls > 0))
        v -= 100;
    if (W(featMyBack) > 1) {
        if (featMyBlotsInOppHome > 0) {
            int p = featMyBack + 1;
            while (p < 25 && W(p) != 1) ++p;
            if (p < featOppBack && oppPrimeLength < 3) v += featOppBack - p;
        }
        if (scoreTerm5 > 0 && oppCheckers > 6) v += 1;
    }
    if (myEnterChance == 31 && featMyTrappedBefore > 1 && c.blots > 0 && oppBackBefore > 6) v -= 200;
}

// A weak opponent board with an anchor given up or a point held at the start:
// the shots left decide.
void AnchorGivenUpAgainstAWeakBoard(int& v) {
    if (myEnterChance < 75 && oppBackBefore > 6 && featMyAnchorsBefore < 2 && myBackOutsideBefore > 12 &&
        maxHits == 0 && (featMyAnchorsBefore > featMyAnchors || B(myBackBefore) > 1)) {
        if (myBackBefore < oppPrimeLow - 1 || oppBackBefore > oppPrimeHigh) v = 36 - featShots;
        if (featMyAnchors > 1) v += 10;
        if (featMyAnchors > 0 && featMyBlotsInOppHome == 1) v += 1;
    }
}

void LastChecks(int& v) {
    if (oppCheckers < 6) {
        for (int p = featOppBack; p <= 6; ++p) v -= (17 - p) * W(p);
    }
    if (12 < featOppBackOutfield && featOppBackOutfield < 19) v += featMyBlotsInOppHome + featMyAnchors;
    if (myPrimeLength > 5 && (raceLead > -50 || myCheckers < 15)) v += 100;
    if (minMyBack > oppPrimeHigh && v == 0) v = scoreTerm5 - featMyBack;
}

// ---------------------------------------------------------------------------
// Late contact
// ---------------------------------------------------------------------------

// The outfield weight: the mover's checkers on 7..18, those in the opponent's
// outer board weighing most, blots close below the run losing.
void OutfieldWeight() {
    for (int p = 7; p <= 18; ++p) {
        if (W(p) > 0) {
            if (p > 13) scoreTerm2 += 24 - p;
            if (p < 14) {
                scoreTerm2 += 100 - p;
                if (p < 12) scoreTerm2 += 10 + p;
            }
            if (W(p) == 1 && p > myPrimeLow - 3) scoreTerm2 += -100;
        }
    }
}

void StartLateContact(word& back) {
    evalPath = EvalPathCode::LateContact;
    back = 0;
    if (featMyBack < 7) OldScoreBackCheckers(back);
    candidateScore = -30000;
}

// The last checker behind the opponent's run with every other checker past it.
void LastCheckerBehindTheRun() {
    for (int p = featMyBack; p <= featMyBack + 6; ++p) {
        if (W(p) == -1 || W(p) < -2) scoreTerm1 -= 1;
    }
    if (scoreTerm1 > 98) scoreTerm1 += featMyBack;
    if (featHomePointsGained < 0 || featBlotsBelowOppBack > 0) scoreTerm1 = featMyBack;
}

// The shots left, with the rules of the race lead.
void ShotsWhileAhead() {
    scoreTerm1 = 36 - featShots;
    if (featShots < 11 && myBackBefore < 13 && featMyBack > 12) scoreTerm1 += 10;
    if (B(25) < 0 && featHomePointsGained < 0) scoreTerm1 = 0;
    if (featOppBack < myPrimeLow && featMyBack < oppPrimeLow && featMyBack < maxMyBack) scoreTerm1 = 0;
    if (minShots > 10) scoreTerm1 -= 5 * myHomeBlots;
    if (featOppBack > myPrimeHigh && myPrimeLength < myPrimeLengthBefore && maxPrimeLength >= myPrimeLengthBefore &&
        myBackBefore < myPrimeLowBefore)
        scoreTerm1 = 0;
    if (featHomePointsGained > -1 && W(25) < 0 && myEscapeChance > 50 &&
        (myPrimeLength > 4 || featMyHomePoints == 5 || featShots < 11)) {
        scoreTerm1 = 36 + 10 * featMyHomePoints;
        if (featShots < 11) scoreTerm1 += featShots;
        if (W(25) < -1 && featMyHomePoints == 5 && featBlitzBuilders > 1) scoreTerm1 = 100 + featBlitzBuilders;
    }
    if (featEffectiveRaceLead < 1 && maxHitsOutsideHome > 0 && featOppTrapped == featOppTrappedBefore)
        scoreTerm1 = 0;
    if (myBackBefore < oppPrimeLow) scoreTerm1 += 5 * (featMyTrappedBefore - featMyTrapped) + featMyBack;
    if (oppPrimeHigh > myBackBefore + 6 && myEscapeChance < 30 && featShots < 11) {
        scoreTerm1 += 50 * (featMyTrappedBefore - featMyTrapped);
        for (int p = myBackBefore + 1; p <= oppPrimeLow; ++p) {
            if (p + 6 > oppPrimeHigh && W(p) > 0) scoreTerm1 += 10 * W(p);
        }
        if (featMyBack + 6 > oppPrimeHigh) scoreTerm1 += 20 * W(featMyBack);
    }
    if (featMyBack > 12 && featShots == minShots) scoreTerm1 += 10;
}

void RaceLead() {
    scoreTerm6 = 1;
    hitRollCount = 0;
    scoreTerm1 = 100;
    if (maxMyBack < oppPrimeLow && featMyTrapped == 1 &&
        (featMyBackPastPrime > 18 || featMyBackPastPrime == myPrimeLow)) {
        LastCheckerBehindTheRun();
    } else {
        ShotsWhileAhead();
    }
    if (scoreTerm1 == bestTerm1) {
        featFollowUpRolls = maxFollowUpRollsSafest;
        if (oppBackBefore > 18 && featMyBack > oppBackBefore - 7) OldCountFollowUpRolls();
        if (featFollowUpRolls == maxFollowUpRollsSafest)
            candidateScore = 5 * (featMyBack - myBackBefore) + featMyTrappedBefore - 10 * featMyTrapped + offThisMove;
        if (featHits > 0) candidateScore += 10;
        if (W(25) < 0 && scoreTerm5 > 100) candidateScore += scoreTerm5;
    }
}

void Hitting(word back) {
    scoreTerm6 = 8;
    scoreTerm1 += featOppPips;
    if (featHits > 0 && featMyBack < oppPrimeLow && scoreTerm5 > 0 && oppCheckers < 15) {
        scoreTerm1 += back + scoreTerm5;
        if (featMyHomePoints == 5 && W(myPrimeHigh + 1) == 1) scoreTerm1 += 500 - back;
    }
    if (featHits == maxHits) scoreTerm1 += featHomePointsGained;
    if (B(myBackBefore) > 2 && myEscapeChance < 20) scoreTerm1 += B(myBackBefore) - W(myBackBefore);
    if (W(25) < -1) scoreTerm1 += 10 * featBlitzBuilders;
    if (maxPointValueGain < 1 && myEscapeChance < 30 && featMyBack > featOppBackOutfield) scoreTerm1 += 100;
    if (oppBackBefore > myPrimeHighBefore && myPrimeLength <= myPrimeLengthBefore && W(19) < 2 && B(19) > 1)
        scoreTerm1 = 0;
    const bool hitInTheHomeBoard = featOppBlotsInMyHomeBefore > featOppBlotsInMyHome;
    if (hitInTheHomeBoard &&
        (oppEnterChance > oppEnterChanceBefore ||
         (oppBackBefore < 25 && featMyHomePoints < 5 && myPrimeLength < myPrimeLengthBefore &&
          myPrimeLowBefore <= oppBackBefore - 6) ||
         (featHits > 1 && W(oppBackBefore) + B(oppBackBefore) == 0 && myPrimeLowBefore <= oppBackBefore - 6) ||
         (myHomeBlots > 1 && featHomePointsGained < maxHomePointsGained)))
        scoreTerm1 = 0;
    scoreTerm2 = scoreTerm5;
    if (myEscapeChance < 30) scoreTerm2 += 100 * (featMyBack - myBackOutsideBefore);
    if (minMyBack < 7 && back > 0 && oppEnterChance > 0) {
        scoreTerm3 = back;
    } else {
        scoreTerm3 = 36 - featShots;
    }
    if (featOppBack > myPrimeHigh && myPrimeLength - myPrimeLengthBefore > 1 && myPrimeLow < 20) scoreTerm1 += 999;
    if (myPrimeHigh == 24) OutfieldWeight();
    if (myEnterChance > 75) scoreTerm3 = featShots;
}

void NoHitOpponentOnTheBar(word back) {
    if (maxPointValueGain == 0) {
        if (myHomeBlotsBefore == 1 && myHomeBlots == 1 && oppEscapeChance >= oppEscapeChanceBefore)
            scoreTerm5 += 2500;
        if (minShots > 10 && featMyBack > 18) scoreTerm5 += 100;
        if (featMyBack == minMyBack || myBackBefore > oppBackOutsideBefore)
            scoreTerm5 += 2 * featMyBlotsInMyOuter + 10 * featMyBlotsInOppOuter + featOutfieldPointsGainedAhead;
    }
    scoreTerm1 = featOutfieldPointsGainedAhead + scoreTerm5;
    if (W(25) < -1) scoreTerm1 += 10 * featBlitzBuilders;
    if (myPrimeHighBefore == 24 && featHomePointsGained == maxHomePointsGained) {
        scoreTerm1 = 5000;
        if (featHomePointsGained == 0)
            scoreTerm1 += 10 * featMyCheckersOutsideHome + 5 * featMyBlotsInOppOuter + 2 * featOutfieldPointsGainedAhead;
    }
    if (myBackBefore < 7) scoreTerm2 = back;
    if (scoreTerm2 == 0) {
        int points = 0;
        for (int p = 1; p <= 18; ++p) {
            if (W(p) > 0) ++points;
        }
        scoreTerm2 = points;
    }
    if (myPrimeHigh == 24) OutfieldWeight();
}

void AdjustBack(word& back) {
    if (back > 0) {
        if (featHomePointsGained < 0) back = wrap16(back + 100 * featHomePointsGained);
        if (featHomePointsGained == 0 && myPrimeLowBefore < 20 && myPrimeLow > 19)
            back = wrap16(back - 100 * (myPrimeLow - 19));
    }
    if (featHomePointsGained <= 0 && myPrimeLength < myPrimeLengthBefore && featMyTrappedBefore > 1 &&
        maxTrappedReleased > 0 && (B(myPrimeHigh + 1) == 1 || W(myPrimeHigh + 1) == 0))
        back = wrap16(back - 500);
    if (myPrimeLowBefore > 19 && myPrimeLow < 20) back = wrap16(back + 300);
    if (myEnterChance == 31 && featMyTrappedBefore == 1) {
        if (featShots == 0) back = wrap16(back + 300);
        if (featHomePointsGained == maxHomePointsGained && W(7) > 1 && featOppBackOutfield < 7)
            back = wrap16(back + 100);
    }
    if (featMyBlotsInOppOuter > 0 && featOppBlotsInMyOuter > 0 && featShots == minShots) back = wrap16(back + 500);
    if (maxPrimeLength < 6 && featMyHomePoints == 5 && myHomeBlots == 1 && featCoverRolls > 9 && featMyBack < 7 &&
        (featMyHomePointsBefore < 5 || myHomeBlotsBefore == 0))
        back = wrap16(back + 300);
}

void NoHitBackCheckers(word& back) {
    scoreTerm6 = 11;
    AdjustBack(back);
    scoreTerm1 = back;
    if (featMyAnchorsBefore - featMyAnchors > 1 || (featOppBack > myPrimeHigh && myPrimeLengthBefore > myPrimeLength) ||
        (myPrimeLowBefore < 19 && myPrimeLengthBefore > myPrimeLength + 1 && featHomePointsGained < 2) ||
        (myEnterChance < 75 && featShots > 10 && minShots < 11 && minMyBack < oppBackBefore - 6))
        scoreTerm1 = 0;
    scoreTerm2 = scoreTerm5;
    if (featHomePointsGained > 0) scoreTerm2 += 1000;
    if (featMyBackPastPrime > featOppBack && featMyTrapped < featMyTrappedBefore &&
        featMyAnchors >= featMyAnchorsBefore && featMyAnchors > 0)
        scoreTerm2 += 2000;
    if (featPointValueGain < 1 && featMyTrapped < featMyTrappedBefore && featMyAnchors >= featMyAnchorsBefore &&
        myHomeBlots >= myHomeBlotsBefore)
        scoreTerm2 += 100;
    if (myPrimeLength > 5) {
        int between = 0;
        for (int p = oppBackBefore + 1; p <= myPrimeLow - 1; ++p) between += W(p) * (myPrimeLow - p + 20);
        scoreTerm2 = 5000 - between;
    }
    if (featMyCheckersOutsideHome == 1) scoreTerm2 -= 1000;
    if (oppBackBefore < 19 && oppPrimeLength > 2 && maxHomePointsGained < 1) scoreTerm2 += 10 * (36 - featShots);
    // The shots at the blots left in the opponent's home board, added to those at
    // the other blots.
    hitRollCount = featShots;
    for (word p = 1; p <= 6; ++p) {
        if (W(p) == 1) CountHittingRolls(p);
    }
    if (minShots < 11) scoreTerm3 = hitRollCount;
    if (featMyBack > oppPrimeLow && W(oppBackBefore) == -1 && oppBackBefore - featMyBack < 6) {
        scoreTerm2 -= 5000 * featMyCheckersInOppHome;
        if (oppCheckers > 6 && W(myBackBefore) > 1) scoreTerm1 += 500;
    }
}

void NoHitOtherwise() {
    scoreTerm6 = 12;
    scoreTerm1 = 0;
    for (int p = featMyBack; p <= featOppBack - 1; ++p) {
        if (W(p) >= 2) scoreTerm1 += 50;
    }
    if (scoreTerm1 == 0) scoreTerm1 = featShots;
    scoreTerm2 = scoreTerm5;
}

void NoHitPossible(word& back) {
    scoreTerm6 = 10;
    scoreTerm2 = 0;
    if (B(25) < 0) {
        NoHitOpponentOnTheBar(back);
    } else if (minMyBack < 7) {
        NoHitBackCheckers(back);
    } else {
        NoHitOtherwise();
    }
}

// For the candidates equal to the best on the first two words: the third and
// second words, the mover's outfield checkers and the rearmost checker.
void ScoreOfTheBest() {
    if (scoreTerm1 == bestTerm1 && scoreTerm2 == bestTerm2) {
        candidateScore = scoreTerm3 + scoreTerm2;
        if (W(25) < 0) {
            for (int p = 7; p <= 18; ++p) {
                if (W(p) > 0) {
                    if (p > 12 && myPrimeLow >= 20) {
                        candidateScore += myPrimeLow - p - 1;
                    } else {
                        candidateScore += p - 6;
                    }
                }
            }
        } else if (featOppBack > 19 || featOppBack > myPrimeHigh) {
            int count = 0;
            for (int p = 7; p <= myPrimeHigh; ++p) {
                if (W(p) > 0) {
                    count += 4;
                    if (p < 13) count += 6;
                    if (p > 18 && W(p) < 3) count -= 4;
                }
            }
            candidateScore += 10 * count + featMyBack;
        }
    }
}

void ContactKept(word& back) {
    scoreTerm1 = B(25) - W(25);
    if (myPrimeLength < myPrimeLengthBefore && myHomeBlots > 1) scoreTerm1 = 0;
    if (maxEffectiveRaceLead > 0) {
        RaceLead();
    } else {
        if (maxHits > 0) {
            Hitting(back);
        } else {
            NoHitPossible(back);
        }
        ScoreOfTheBest();
    }
}

void ContactBroken() {
    if (maxEffectiveRaceLead > 24 || (maxHitsOutsideHome == 0 && maxEffectiveRaceLead > 0))
        candidateScore = 1000 + featMyBack;
}

// A turn that is really a race goes to the bear-in, bear-off or race rules.
void HandOver() {
    if (minMyBack > 18 || (maxEffectiveRaceLead > 8 && maxMyBack > 18)) {
        OldScoreBearIn();
        if (minMyBack > 18 && planFlag > 0 && featShots == 0 && W(25) < B(25)) candidateScore += 2000;
        if (maxHits == 0 && offThisMove + myCheckers == 15) candidateScore += 1000 * offThisMove;
        scoreTerm6 = 20;
    } else if ((maxMyBack > 18 || (maxMyBack > oppBackBefore && maxHits == 0)) &&
               (raceLead > 14 || oppCheckers - myCheckers > 2 || (maxMyBack > 6 && oppBearOffRolls > 3))) {
        candidateScore = 0;
        scoreTerm1 = 0;
        scoreTerm2 = 0;
        scoreTerm3 = 0;
        scoreTerm4 = 0;
        scoreTerm5 = 0;
        scoreTerm6 = 0;
        if (featMyBack > 18 && featOppBack > featMyBack) {
            OldScoreBearOffContact();
        } else if (featMyBack > 18) {
            OldScoreBearOff();
        } else {
            OldScoreRace();
        }
        if (offThisMove + myCheckers == 15) candidateScore += 2000 * offThisMove;
        scoreTerm6 = 21;
    }
}

}  // namespace

void OldScoreBackCheckers(word& result) {
    int v = BackValueStart();
    if (v > 0) {
        BackCount c;
        CountBackPoints(v, c);
        PointsKeptAndBroken(v, c);
        BlotsAndTheRearmostPoint(v, c);
        AnchorGivenUpAgainstAWeakBoard(v);
    }
    LastChecks(v);
    result = wrap16(v);
}

void OldScoreLateContact() {
    word back = 0;
    StartLateContact(back);
    if (featMyBack < featOppBack) {
        ContactKept(back);
    } else {
        ContactBroken();
    }
    HandOver();
}

}  // namespace tessaron
