// Back-checker term, last block, escaped arm, third part: the mover's only
// trapped checker got out. How safely (the shots against the turn's fewest for a
// releasing play), how far, whether the play also traps or hits opponent
// checkers, and the race; then corrections that bring the term back to small
// values in a few positions.
#include "engine/terms/backescape.h"

namespace corvell::backescape {
namespace {

// The mover's entry chance at 31 percent: the opponent's escape and the
// opponent checkers ahead of the rearmost checker.
void poorEntryRules() {
    // Each rule here adds to the term and none excludes another, so one play can collect 1000
    // here, 1000 or more in the block below, and 100 at the end.
    if (oppEscapeChance > 50) scoreTerm6 += 1000;
    // The block needs at least one opponent blocker ahead, fewer than 20 shots and no candidate
    // hitting outside home. For example, with two blockers, 10 shots and featOppBack above
    // myPrimeHigh, it adds 1000 + (100 * 2 + 1000) = 2200.
    if (oppBlockersAheadBefore > 0 && featShots < 20 && oppBackOutsideBefore > 6 && oppBackBefore < 25 &&
        maxHitsOutsideHome == 0) {
        if (featShots < 11 && oppBlockersAheadBefore > 1) scoreTerm6 += 1000;
        if (featOppBack > myPrimeHigh) scoreTerm6 += 100 * oppBlockersAheadBefore + 1000;
    }
    // This rule is independent of the block above. It adds 100 whenever even the safest candidate
    // leaves more than 10 shots.
    if (minShots > 10) scoreTerm6 += 100;
}

// Shots close to the fewest of a releasing play.
void nearSafestReleaseRules() {
    // The play's own shots decide which group applies. Under 24 shots it is judged on escape
    // chance, race and blots. At 24 or more it is judged only through the blots in direct outfield
    // range.
    if (featShots < 24) {
        // The nested bonuses need an escape chance under 25, a race lead and B(25) above -2. They
        // also need either every single-hitting play leaving over 10 shots or fewer than three
        // checkers outside home before.
        if (myEscapeChance < 25 && B(25) > -2 && raceLead > 0 &&
            (minShotsHitOne > 10 || featMyCheckersOutsideHomeBefore < 3)) {
            // This is the largest bonus in this group, 5000. It pays when the opponent's run is
            // five points and every releasing play leaves more than 10 shots.
            if (oppPrimeLength == 5 && minShotsReleasing > 10) scoreTerm6 += 5000;
            // The outside back checker must be behind the opponent's, with B(myBackOutsideBefore)
            // equal to 1 and W there not above B there. The play must also leave fewer than two
            // blots across the two outer boards.
            if (myBackOutsideBefore < oppBackOutsideBefore && B(13) > -1 && minShotsReleasing > 0 &&
                featMyBlotsInMyOuter + featMyBlotsInOppOuter < 2 && B(myBackOutsideBefore) == 1 &&
                W(myBackOutsideBefore) <= B(myBackOutsideBefore))
                scoreTerm6 += 900;
            if (oppBlockersAheadBefore > 2 && (featMyBlotsInMyOuter < 2 || featShots < 11)) scoreTerm6 += 300;
        }
        // This rule adds 50 for any play under 24 shots, whether or not the nested conditions
        // held.
        if (minShots > 11) scoreTerm6 += 50;
    } else {
        // Only with at most one blot in direct outfield range. A heavily shot play then gets 800
        // if it is close to the single-hitting minimum, and 2000 if a five-point run sits below
        // the opponent's rearmost checker.
        if (featBlotsInDirectRangeOutfield < 2) {
            if (minShots > 10 && featShots - minShotsHitOne < 11 && myEscapeChance < 36) scoreTerm6 += 800;
            if (oppPrimeLength == 5 && featOppBack > myPrimeHigh) scoreTerm6 += 2000;
        }
    }
    // This branch covers plays within one shot of the safest release and under 28 shots. The else
    // branch covers plays further from that minimum.
    if (featShots < minShotsReleasing + 2 && featShots < 28) {
        if (minShotsReleasing > 4 && W(25) == -1) {
            // The bonus falls with minShots: 100 - 6 * minShots. For example, minShots 5 gives 70,
            // and at minShots 17 it turns negative (100 - 102 = -2).
            if (oppPrimeLength > 1 || oppBackBefore < 25) scoreTerm6 += 100 - 6 * minShots;
        } else {
            // This needs exactly one blot counted over the outfield-range and below-opponent-back
            // categories together.
            if (featShots > 10 && featBlotsInDirectRangeOutfield + featBlotsBelowOppBack == 1) {
                if (B(13) < -1 && myEnterChance > 56 && myBackOutsideBefore > 11) {
                    // The bonus scales with the opponent checkers trapped before: two gives 200,
                    // none gives nothing.
                    if (featMyCheckersOutsideHomeBefore < 6) scoreTerm6 += 100 * featOppTrappedBefore;
                    if (myEscapeChance < 25 && featMyBlotsInMyOuter < 2 && W(featMyBack) > B(featMyBack)) {
                        if (oppBackOutsideBefore < featMyBack + 4) scoreTerm6 += 300;
                        if (W(13) == -2 && maxMyBack >= myBackOutsideBefore) scoreTerm6 += 200;
                    }
                }
                // The 50 is paid whenever the one-blot test at the head of this block passes, even
                // if every nested condition above failed.
                scoreTerm6 += 50;
                if (featMyBack > featOppBackOutfield && featMyBlotsInMyOuter + featMyBlotsInOppOuter == 1)
                    scoreTerm6 += 200;
            }
        }
    } else {
        // This is for plays away from the minimum. They earn 1000 only when nearly shot-free
        // (under 3), no candidate hits, the rearmost checker is past the opponent's outside back
        // and the race lead exceeds 20.
        if (featShots < 3 && B(13) < -1 && featMyBack > oppBackOutsideBefore && maxHits == 0 && raceLead > 20)
            scoreTerm6 += 1000;
    }
}

// The safest releasing play traps opponent checkers.
void safestReleaseTrapsRules() {
    // Reached only when the play traps more opponent checkers than before. It applies when no
    // candidate's rearmost checker passes the opponent's outside back and this play leaves fewer
    // than 21 shots.
    if (maxMyBack <= oppBackOutsideBefore && featShots < 21) {
        // myHomeBlots - myHomeBlotsBefore < 1 means the play adds no home blots.
        if (oppPrimeLength > 1 && myHomeBlots - myHomeBlotsBefore < 1 &&
            (oppPrimeHigh > myBackBefore + 3 || maxHitsOutsideHome + featOppTrappedBefore == 2) &&
            (maxHits > 1 || minShotsTrapping > 0)) {
            scoreTerm6 += 300;
            // An extra 1500 applies when the play cut the opponent's blots in his outer board.
            if (featOppBlotsInOppOuterBefore > featOppBlotsInOppOuter) scoreTerm6 += 1500;
        }
        // scoreTerm6 < 400 reads the total built by every rule run before this one. After the 300
        // above the 350 can still come, but after 300 + 1500 it cannot.
        if (scoreTerm6 < 400 && maxHomeGainWithHomeHit > 0 && minShotsHitTwo > minShotsHitOne) scoreTerm6 += 350;
    }
}

// The single escape bonus, for a safest releasing play when nothing can be hit
// and the race or the opponent's run speaks for running.
void singleEscapeBonusRules(SecondBranchLocals& L) {
    // Under 18 shots with the outside back checker above 11, a lone back checker on point 1 can
    // get a bonus of 2000. This happens when the opponent's back is below 14 and exactly one point
    // is held above his run.
    if (featShots < 18 && myBackOutsideBefore > 11) {
        if (myBackBefore == 1 && oppBackBefore < 14 && featMyPointsAbovePrime == 1 &&
            (oppBlockersAheadBefore > 1 || oppPrimeLow <= die1 + myBackBefore))
            L.singleEscapeBonus = 2000;
        if (featMyBack > 11) scoreTerm6 += 10;
    }
    if (myEnterChance > 31 && oppPrimeLength < 5 && featMyCheckersOutsideHomeBefore > 2) {
        // The bonus is assigned, not added, here and at 91, 94 and 99, so a later match replaces
        // an earlier one. For example, 1000 from here can grow by 400 at 93 and then be replaced
        // by 1800 at 94.
        if (myEscapeChance < 12 && featOppTrappedBefore == 0) L.singleEscapeBonus = 1000;
        if (oppBackBefore < 19 && featShots < 26 && featBlotsInDirectRange < 2) {
            if (myEnterChance > 75 && featShots < 20) L.singleEscapeBonus = 1000;
            if (oppBlockersAheadBefore > 1 && (featShots < 20 || raceLead > 0)) {
                if (myBackOutsideBefore > 12) L.singleEscapeBonus += 400;
                // This comes after 93, so an escape chance under 20 discards the 400 and leaves
                // exactly 1800.
                if (myEscapeChance < 20) L.singleEscapeBonus = 1800;
            }
        } else {
            if (featOppBack < 25 && myEscapeChance < 35) {
                if (featShots < 11) {
                    // The highest bonus, 3000, pays for a nearly safe play (under 11 shots) whose
                    // rearmost checker passed 11 while the outside back checker was behind the
                    // opponent's.
                    if (myBackOutsideBefore < oppBackOutsideBefore && featMyBack > 11 && B(12) < 3)
                        L.singleEscapeBonus = 3000;
                } else {
                    if (featShots < 18) {
                        if (oppBackBefore < 24 && B(12) < 4 && myBackOutsideBefore < 13) L.singleEscapeBonus += 300;
                        if (myEscapeChance < 20) L.singleEscapeBonus += 100;
                    }
                    // The 500 pays when the next checker out stood exactly at myPrimeLowBefore and
                    // the rearmost checker started below point 3.
                    if (myBackBefore < 3 && myBackOutsideBefore == myPrimeLowBefore) L.singleEscapeBonus += 500;
                }
            }
        }
    }
    // Whatever the bonus holds after the rules above, it is added once here. escapedAndFinal
    // zeroes it before calling singleTrappedCheckerOut, so a play matching no rule adds 0.
    scoreTerm6 += L.singleEscapeBonus;
    if (W(25) == -1) {
        if (featHomePointsGained == maxHomePointsGained && featShots < 11 && featPointValueGain > -32 &&
            myBackOutsideBefore < 19) {
            // The term is set, not raised, to 2000, so any smaller sum is lifted to that floor.
            // The test scoreTerm6 < 1990 keeps larger totals. The window needs the outside back
            // checker between 12 and 17.
            if (scoreTerm6 < 1990 && oppBackOutsideBefore > 6 && myBackOutsideBefore > 11 && myBackOutsideBefore < 18) {
                if (minShots > 0 || featMyBack > 11) scoreTerm6 = 2000;
                // This assigns the same 2000, so it only matters when the test at 116 failed.
                if (W(12) < 2 && maxMyBack < 13) scoreTerm6 = 2000;
            } else {
                if (featMyBack > 12) scoreTerm6 += 300;
            }
        }
    } else {
        // The scoreTerm6 < 990 test means 500 goes only to plays not already well rewarded. The
        // play must match the best home gain, keep its rearmost checker at or above the outside
        // back, and have no outfield-range blots.
        if (scoreTerm6 < 990 && featHomePointsGained == maxHomePointsGained && featMyBack >= myBackOutsideBefore &&
            maxMyBack < oppBackOutsideBefore && featBlotsInDirectRangeOutfield == 0 &&
            (B(25) > -2 || featAttackersOnOppBlots == 0))
            scoreTerm6 += 500;
    }
}

// The safest releasing play when nothing can be hit.
void safestReleaseNoHitRules(SecondBranchLocals& L) {
    // A race lead or a run longer than three points sends the play to the escape-bonus rules.
    // Otherwise the rules grade it by escape chance, with the 31 cutoff.
    if (raceLead > 0 || oppPrimeLength > 3) {
        singleEscapeBonusRules(L);
    } else {
        if (myEscapeChance < 31) {
            if (raceLead > -6 && featShots - minShots < 18) {
                if (oppBackOutsideBefore > 12 && (myEscapeChance < 20 || (featShots < 11 && oppBackBefore < 15)))
                    scoreTerm6 += 1400;
                // This 200 is unconditional inside the block. With an escape chance under 20 and
                // the opponent's outside back above 12, the block gives 1400 + 200. Another 200
                // follows when maxMyBack stays below it and myBackBefore exceeds 1.
                scoreTerm6 += 200;
                if (maxMyBack < oppBackOutsideBefore && myBackBefore > 1) scoreTerm6 += 200;
            }
            if (myEscapeChance < 20 && featShots < 20) scoreTerm6 += 200;
            if (featShots < 8 && featOppTrappedBefore == 0 && myBackOutsideBefore > featMyBackPastPrime)
                scoreTerm6 += 100;
        } else {
            if (B(25) == -1 && myHomeBlotsBefore == 0) scoreTerm6 += 100;
        }
    }
    // This runs after either path above, so these bonuses can stack on the single escape bonus.
    if (myEscapeChance < 20) {
        // With a four-point run and fewer than 27 shots this adds 2000 + 1000. With fewer than
        // four checkers outside home before, the total is 4000.
        if (oppPrimeHigh > myBackBefore + 5 && oppPrimeLength > 2 && featMyPointsAbovePrimeBefore == 0) {
            if (featShots < 27 && oppPrimeLength > 3) scoreTerm6 += 2000;
            scoreTerm6 += 1000;
            if (featMyCheckersOutsideHomeBefore < 4) scoreTerm6 += 1000;
        }
        if (oppBackBefore < featMyBack + 4) scoreTerm6 += 500;
    }
}

// The safest releasing play when some play hits.
void safestReleaseHitRules() {
    // The rules split on whether some releasing play leaves fewer than 11 shots.
    if (minShotsReleasing < 11) {
        if ((raceLead > 0 || featOppBack > myPrimeHigh) && (oppPrimeLength > 1 || myEnterChance < 89)) {
            if (myEscapeChanceBefore < 25) {
                // featPointValueGain == maxPointValueGain means the play gains as much point value
                // as the best candidate.
                if (featPointValueGain == maxPointValueGain && raceLead > 0 &&
                    (myBackOutsideBefore > 12 || (oppPrimeHigh > myBackBefore + 5 && featOppTrappedBefore > 1)))
                    scoreTerm6 += 1500;
                if (featOppTrappedBefore > 1 && W(25) > -2 && myEnterChance == 31) scoreTerm6 += 600;
            }
            if (featOppTrappedBefore == 0) {
                if (featMyHomePointsBefore < 4) {
                    scoreTerm6 += 500;
                    if (oppEscapeChanceBefore > 6) scoreTerm6 += 1000;
                }
            } else {
                // With a race lead over 10 and opponent checkers trapped before, the four bonuses
                // below can total 600 + 3500 + 2000 + 4000 = 10100.
                if (raceLead > 10) {
                    if (oppBackBefore < 25) {
                        if (myPrimeLength > myPrimeLengthBefore && featMyPointsAbovePrimeBefore == 0) scoreTerm6 += 600;
                        if (featOppPointsInOppOuter > 2 && featMyHomePointsBefore < 4 &&
                            maxMyBack < myBackOutsideBefore)
                            scoreTerm6 += 3500;
                        if (featMyCheckersOutsideHomeBefore < 3) scoreTerm6 += 2000;
                    }
                    if (featMyBack > featOppBackOutfield && oppBackBefore < 24 &&
                        (featOppTrappedBefore > 1 || featMyHomePointsBefore < 5))
                        scoreTerm6 += 4000;
                }
            }
            if (minShotsLongestPrime > 10 && minShotsHitOne > 10) scoreTerm6 += 500;
        }
        if (raceLead > 10 && oppBackBefore < 25 && featMyBack > 11 && myEnterChance < 75) scoreTerm6 += 400;
        // The amount falls 10 per shot. For example, 4 shots adds 60, 10 shots adds 0 and 15 shots
        // subtracts 50.
        if (featMyBack > 11 && oppBackBefore < 25) scoreTerm6 += 100 - 10 * featShots;
    } else {
        if (raceLead > 8 && B(25) > -2 && B(12) < 4 && featBlotsInDirectRange < 2) {
            if (oppPrimeHigh > myBackBefore + 5 && myBackOutsideBefore > 11 && featShots < 20) {
                scoreTerm6 += 1200;
            } else {
                if (B(7) < 2 && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 3) {
                    scoreTerm6 += 500;
                    // Two 100 cuts apply to the 500 above. One is for a play over 11 shots worse
                    // than the single-hitting minimum; the other is for a mover's run top two or
                    // more below the best raised top.
                    if (featShots - minShotsHitOne > 11) scoreTerm6 -= 100;
                    if (myPrimeHigh < maxRaisedPrimeHigh - 1) scoreTerm6 -= 100;
                }
            }
        }
        if (myEscapeChance < 10 && featOppTrappedBefore > 1) scoreTerm6 += 500;
    }
}

// The safest releasing play, the opponent's rearmost checker above the mover's
// run and fewer than 18 shots: no shot at all, a few, or 11 to 17.
void safestReleaseOppAboveRunRules() {
    // The caller guarantees fewer than 18 shots. Under 11 shots (with W(7) below 3) the shot-free
    // and few-shot cases apply; 11 to 17 shots goes to the else branch.
    if (featShots < 11 && W(7) < 3) {
        if (featShots == 0) {
            if (featMyBack > 7 && W(13) < -1) {
                // The play must trap exactly as many new opponent checkers as the most hits any
                // candidate makes outside home.
                if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore) {
                    if (minShotsBestHomeGain > 10) scoreTerm6 += 1200;
                    // This is a floor of 2000, or 2200 with B(12) below 3. It is set only if the
                    // term is still under 2000, so the 1200 above, for example, becomes 2000.
                    if (scoreTerm6 < 2000 && (myBackOutsideBefore > 10 || featMyBack > 11 || featOutfieldPointsGained > 0)) {
                        scoreTerm6 = 2000;
                        if (B(12) < 3) scoreTerm6 = 2200;
                    }
                }
                if (myEscapeChance < 25) scoreTerm6 += 100;
                // With B(12) below 3 and the rearmost checker past 11, this block adds 200 + 1800
                // + 200 = 2200.
                if (myEscapeChance < 15 || (raceLead > 10 && myEscapeChance < 40)) {
                    if (B(12) < 3) {
                        scoreTerm6 += 200;
                        if (featMyBack > 11) scoreTerm6 += 1800;
                    }
                    scoreTerm6 += 200;
                }
            }
        } else {
            // scoreTerm6 < 300 limits this to plays that rules before it left small.
            if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && featMyCheckersOutsideHomeBefore > 3 &&
                raceLead > 0 && scoreTerm6 < 300) {
                scoreTerm6 += 900;
                if (oppBackOutsideBefore > 12 && featOppTrappedBefore < 3) scoreTerm6 += 800;
            }
        }
    } else {
        if (featOutfieldPointsGained > -1) {
            if (minShotsHitOne > 10 && myEnterChance - oppPrimeLength < 96 && myPrimeHigh >= maxRaisedPrimeHigh) {
                if (myEscapeChance < 12 && featMyBack > featOppBackOutfield && featOppTrappedBefore == 1)
                    scoreTerm6 += 1000;
                if (myBackOutsideBefore > 11 && oppBackOutsideBefore > 12 && myEnterChance > 56) {
                    // The bonus grows with the race lead: a lead of 15 gives 395.
                    if (raceLead > 0 && myEscapeChance < 40) scoreTerm6 += 380 + raceLead;
                    if (scoreTerm6 < 100) scoreTerm6 += 100;
                }
            }
            if (maxHomeGainWithHomeHit == 0 && (myEscapeChance < 31 || featMyCheckersOutsideHomeBefore < 5) &&
                (raceLead > 10 || featOppTrapped > 1)) {
                if (oppPrimeLength > 3 && myBackBefore < oppPrimeLow - 1 && raceLead > 14) scoreTerm6 += 1500;
                if (myBackOutsideBefore > 12) scoreTerm6 += 200;
            }
        }
    }
}

// The play has the fewest shots of a releasing play.
void safestReleaseRules(SecondBranchLocals& L) {
    // Trapping plays are dispatched first. Next comes an outside back checker already past the
    // opponent's rearmost checker with a race lead. Everything else is split on whether any
    // candidate hits.
    if (featOppTrapped > featOppTrappedBefore) {
        safestReleaseTrapsRules();
    } else {
        if (myBackOutsideBefore > oppBackBefore && raceLead > 0) {
            if (myEscapeChance < 40 && minShotsTrapping > 0 &&
                (featShots < 18 || (oppBlockersAheadBefore > 1 && myEscapeChance < 30)))
                scoreTerm6 += 3000;
        } else {
            if (maxHits == 0) {
                safestReleaseNoHitRules(L);
            } else {
                safestReleaseHitRules();
            }
        }
    }
    // This runs after any of the branches above, so its bonuses and floors act on their total.
    if (oppBackBefore < 25 && featOppBack > myPrimeHigh && featShots < 18) safestReleaseOppAboveRunRules();
}

// The mover's next checker out stood at the bottom of his own run, or else few
// checkers outside home.
void nextCheckerRules() {
    // The assignments in this function replace everything accumulated so far.
    if (myBackOutsideBefore == myPrimeLowBefore) {
        // This yields a very large term: featMyBack 20 gives 100 * 20 + 10000 = 12000.
        if (myBackOutsideBefore > 19 && minShots > 10 && featShots < minShots + 4 &&
            featBlotsBelowOppBack + featBlotsInDirectRangeOutfield < 2)
            scoreTerm6 = 100 * featMyBack + 10000;
    } else {
        if (featMyCheckersOutsideHomeBefore < 4) {
            if (featMyBack > 12 && oppEscapeChanceBefore > 6) {
                // The bonus is 10 * featMyBack + 300, so a rearmost checker at 15 adds 450.
                if (featShots < 4 || maxHitsOutsideHome > 0) scoreTerm6 += 10 * featMyBack + 300;
                if (featShots == minShots) scoreTerm6 += 200;
            }
            if (oppCheckers == 15) {
                if (myCheckers < 5) scoreTerm6 += 300;
                // This resets the term to featMyBack itself, a small value such as 14.
                if (featShots > 10 && minShots < 11 && oppPrimeLength == 1 && maxHits + featOppTrappedBefore > 0)
                    scoreTerm6 = featMyBack;
                // This comes after 291 and overrides it with 10 * featMyBack, for example 140.
                if (W(6) < -1 && myBackOutsideBefore > oppBackBefore && myCheckers < 8) scoreTerm6 = 10 * featMyBack;
            }
        }
    }
}

// The walk up from the rearmost checker to the next point with an opponent
// checker, counting the mover's checkers on the way. An opponent checker is on
// his bar when this runs, so the walk stops at 25 at the latest.
void walkToNextOppPoint(SecondBranchLocals& L) {
    // The walk starts on the rearmost checker's own point. That point's W is always counted,
    // because the do-while loop tests only the points above it.
    int p = featMyBack;
    int behind = 0;
    do {
        behind += W(p);
        ++p;
    } while (p < 25 && W(p) >= 0);
    L.nextOppPoint = static_cast<word>(p);
    L.checkersBehind = static_cast<word>(behind);
}

// An opponent checker on the bar, his outfield checkers above every play's
// rearmost checker.
void oppOnBarRules(SecondBranchLocals& L) {
    // The caller ensures an opponent checker on the bar and that every candidate's rearmost
    // checker is below the opponent's outside back, which is above 12.
    if (featShots < 7 && myBackOutsideBefore < 13 && myBackOutsideBefore < oppBackOutsideBefore &&
        B(myBackOutsideBefore) == 1 && maxHitsOutsideHome == 0) {
        if (B(25) == -1 && B(12) < 5 && B(myPrimeHigh + 1) < -1 && maxRaisedPrimeHigh == 0)
            scoreTerm6 += 800 - 150 * maxHomePointsGained - 60 * B(12) - featShots;
        walkToNextOppPoint(L);
        // This pays 1300 when the first opponent point above the rearmost checker is
        // oppBackOutsideBefore and exactly one checker stood on the way.
        if (L.nextOppPoint == oppBackOutsideBefore && L.checkersBehind == 1) scoreTerm6 += 1300;
    }
    // The bonus is 4 per pip of featMyBack, for example 52 at point 13.
    if (featMyCheckersOutsideHomeBefore < 3) scoreTerm6 += 4 * featMyBack;
    if (maxHitsOutsideHome == 0 && B(12) < 3 && exposureVerdict > 0) {
        if (minShots > 10 && oppBackBefore == 25) scoreTerm6 += 500;
        if (myBackOutsideBefore > 11 && W(25) == -featOppTrappedBefore) scoreTerm6 += 500;
    }
}

// A small term, the opponent's rearmost checker outside his home board.
void smallTermRules() {
    // The caller admits only terms under 500, an opponent back checker off the bar and no outfield
    // points lost.
    if (featShots < 18 && (oppBlockersAheadBefore > 0 || featShots < 3)) {
        if (myBackBefore == 1 && myEnterChance < 75 && oppBackOutsideBefore < 13) {
            scoreTerm6 += 100;
            if (featMyBack > featOppBackOutfield) scoreTerm6 += 40;
        }
        if (raceLead > 20) {
            // This can be negative: 17 shots gives 100 - 170 = -70.
            scoreTerm6 += 100 - 10 * featShots;
            if (featMyBack > 12) scoreTerm6 += 50;
            // The bonus is 600 - 50 * B(12), for example 500 when B(12) is 2.
            if (myEscapeChance < 31 || minShots > 10 || maxMyBack > 11) scoreTerm6 += 600 - 50 * B(12);
        }
    }
    // The rule tests the sum of the two values, not each one alone; the same sum test appears in
    // oneTrappedCheckerRules.
    if (oppPrimeLength + myEnterChance == 98 && W(7) == 1) scoreTerm6 += 40;
}

// Corrections of a term above 300 when opponent checkers were trapped and his
// run is short, and the last correction.
void correctionRules() {
    if (scoreTerm6 > 300 && oppPrimeLength < 4 && featOppTrappedBefore > 0) {
        if (myEnterChance > 75 || featOppAnchors > 1) {
            if (featMyBack < 12 && maxRaisedPrimeLength > 0 && featOppTrappedBefore > 1) {
                // The term is halved through ROUND_SCORE on an ext value, so 1500 becomes 750.
                // With more than two trapped before, the next line discards that and sets 300 -
                // featShots.
                scoreTerm6 = ROUND_SCORE(static_cast<ext>(scoreTerm6) / 2);
                if (featOppTrappedBefore > 2) scoreTerm6 = 300 - featShots;
            }
            // Each later assignment overrides the earlier ones, so order decides the result. The
            // bar rule at 356 beats this one, and 357 beats both.
            if (featOutfieldPointsGained + featHomePointsGained < 0 && featShots > 10) scoreTerm6 = 100;
            if (B(25) < -2) scoreTerm6 = 100;
            if (oppBackBefore == 25 && featOppAnchors > 0 && featOppBlotsInMyHome > 0) scoreTerm6 = 10 * featMyBack;
        }
        // This sits outside the inner block, so it can override any of the assignments above it.
        if (oppPrimeLength < 3 && featBlotsInDirectRangeOutfield > 1 && featShots > 5) scoreTerm6 = 250;
    }
    // This last correction applies whatever the term's size and replaces it with featMyBack.
    if (myEnterChance == 97 && featShots - minShots > 10 && B(7) == 1) scoreTerm6 = featMyBack;
}

}  // namespace

// Entry point when exactly one checker was trapped before. Additive groups run first, then
// nextCheckerRules and correctionRules, which can overwrite the total. smallTermRules reads the
// running total through its scoreTerm6 < 500 guard.
void singleTrappedCheckerOut(SecondBranchLocals& L) {
    if (myEnterChance == 31) poorEntryRules();
    // The near-safest rules cover plays within five shots of the fewest for a releasing play.
    if (featShots < minShotsReleasing + 6) nearSafestReleaseRules();
    if (featShots == minShotsReleasing) {
        safestReleaseRules(L);
    } else {
        if (minShotsReleasing > 10 && featMyBlotsInMyOuter + featMyBlotsInOppOuter < 2 && myEnterChance > 75) {
            // This assignment replaces the sum so far with 1200; 374 can then add 600 more.
            if (featOppBlotsInOppHome > 1) scoreTerm6 = 1200;
            if (maxHomePointsGained == 0 && featMyBack >= 12 && W(13) < -1) scoreTerm6 += 600;
        }
    }
    nextCheckerRules();
    if (featOppBack == 25 && maxMyBack < oppBackOutsideBefore && oppBackOutsideBefore > 12) oppOnBarRules(L);
    // The scoreTerm6 < 500 guard reads the total of every rule before it.
    if (scoreTerm6 < 500 && oppBackBefore < 25 && featOutfieldPointsGained > -1) smallTermRules();
    correctionRules();
}

}  // namespace corvell::backescape
