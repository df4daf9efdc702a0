// The block that branches 2 and 1 of the middle-game combiner share: it scores in
// scoreTerm1 how the candidate changes the mover's holding on point 12, the
// outfield point that carries five checkers at the start. Both branches go on
// adding to scoreTerm1; this block sets neither candidateScore nor evalPath.
#include "engine/numbers.h"
#include "engine/rules/combine.h"
#include "engine/words.h"

namespace corvell::combine {

namespace {

// Point 12 changed and is still held after the move.
void pointTwelveStillHeld() {
    // W(12) is at least 2 here. The bonus lines below run only when B(12) was at most 1, that is,
    // the point is newly made, and oppBackOutsideBefore lies above 12.
    if (B(12) >= 2 || oppBackOutsideBefore <= 12) goto pointTwelveWeakened;
    // Skips the bonuses, but the candidate still gets the flat 10 at newlyMade.
    if (featMyBack >= oppPrimeLow || featOppBackOutfield <= 12 || W(25) <= -2) goto newlyMade;
    if (scoreTerm5 > 0 && scoreTerm6 > 0) scoreTerm1 += 100;
    // Its condition contains the one above, so a candidate meeting both gets 100 plus 400, for 500
    // in all.
    if (scoreTerm5 > 0 && scoreTerm6 > 0 && B(12) == 1 && featMyBackPastPrime > myBackOutsideBefore)
        scoreTerm1 += 400;
    if (minShots > 0) scoreTerm1 += 90;
    // oppBackOutsideBefore is above 12 here. For example, with it at 15 and W(15) at -2, this adds
    // 50*3 + 200 = 350.
    if (featMyPointsAbovePrimeBefore == 0 && myBackOutsideBefore < 12 && oppBackBefore < myPrimeLowBefore)
        scoreTerm1 += 50 * (oppBackOutsideBefore - 12) - 100 * W(oppBackOutsideBefore);
// Every path through the first part of this function ends here and adds 10.
newlyMade:
    scoreTerm1 += 10;
    return;

pointTwelveWeakened:
    // Returns when W(12) grew or stayed level, so the lines below see B(12) - W(12) of at least 1.
    if (B(12) <= W(12)) return;
    if (W(12) < 3 && W(myPrimeHigh + 1) < -1 && featOppBackOutfield > 12 && featShots > 10 && B(12) > 3 &&
        myBackBefore < oppPrimeLow)
        scoreTerm1 -= 50 * featMyBlotsInMyOuter;
    if (W(12) < 3 && featOppBack == 24 && W(19) + W(17) > 10) scoreTerm1 -= 100;
    // For example, B(12) of 5 and W(12) of 3 add 2.
    if (featPointValueGain == 0) scoreTerm1 += B(12) - W(12);
    // With the same 5 and 3, this adds 8*2 - 8 = 8. A single checker removed adds nothing.
    if (featShots < 11) scoreTerm1 += 8 * (B(12) - W(12)) - 8;
}

// Point 12 given up (one checker or none left on it).
void pointTwelveGivenUp() {
    // B(12) of one or less means point 12 was not held before the move, so nothing was given up.
    if (B(12) <= 1 || W(25) <= -2) return;
    // Jumps to the last block, which adds only when featShots is zero, and the function then ends.
    if (featMyBack >= 12) goto rearmostAtMidpoint;
    if (featOppBackOutfield <= 12) return;
    if (featMyBack >= oppPrimeLow && featShots <= minShots && featShots <= 10) goto homeRunNotLonger;
    if (featHits != 0 && myBackOutsideBefore >= 12 && featShots <= 10) goto hittingPlay;
    if (W(25) != 0) goto backBlots;

    // No opponent checker on the bar after the move.
    if (minShotsLongestPrime == 36) scoreTerm1 = -100;
    if (featShots <= 10) goto fewShots;
    if (featHomePointsGained >= 1 && myPrimeLength > myPrimeLengthBefore) goto homePointWithLongerRun;
    if (minShotsBestHomeGain >= 11) goto shotCount;
    {
        // The opponent holding point 13 (B(13) below -1) is penalised only together with one of
        // the prime-related conditions.
        const bool oppHoldsMidpoint =
            (featOppBack < myPrimeLow || (minShotsHitOne < 11 && oppEscapeChance > 6)) && B(13) < -1;
        if (oppHoldsMidpoint) scoreTerm1 -= 300;
        // Together with the line above, this takes 1000 in all when the mover has no points above
        // the prime.
        if (oppHoldsMidpoint && featMyPointsAbovePrime == 0) scoreTerm1 -= 700;
    }
    if (featMyTrappedBefore == featMyTrapped && raceLead > 10 && myPrimeHigh == 19 && B(13) < -2)
        scoreTerm1 += 300 * featMyPointsAbovePrime - 1750;
    if (featMyTrappedBefore == featMyTrapped && minShotsReleasing < 11) scoreTerm1 -= 600;
    if (featMyTrappedBefore == 1 && featOutfieldPointsGained < 1 && minShotsLongestPrime == 36)
        scoreTerm1 -= 1000;
    if (featMyTrappedBefore == 1 && minShots < 11 && maxMyBack < oppPrimeLow) scoreTerm1 -= 100;
    if (featShots - minShots > 10 && oppBackBefore > myPrimeLowBefore + 5) scoreTerm1 -= 50;
    // Skips the homePointWithLongerRun check, which is reached only from the jump after fewShots
    // is tested.
    goto shotCount;
homePointWithLongerRun:
    if (oppBackBefore == 13 && B(13) == -2 && featOppBlotsInOppHomeBefore == 0) scoreTerm1 -= 500;
shotCount:
    if (featShots == minShots) scoreTerm1 += 10;
    if (featShots > 20) scoreTerm1 -= 200;
    if ((minShotsLongestPrime < 11 || featOppBack < myPrimeLow) && myEscapeChance < 50 &&
        featOppBlotsInOppHome == 0)
        scoreTerm1 -= 50;
    if ((minShotsLongestPrime < 11 || featOppBack < myPrimeLow) && featPointValueGain < 5) scoreTerm1 -= 500;
    // Skips fewShots, which is reached only from its own jump, and resumes at releasedInRace.
    goto releasedInRace;
fewShots:
    if (minShotsReleasing < 11 && featMyTrappedBefore == featMyTrapped && oppBackBefore > featMyBackPastPrime + 6 &&
        W(featMyBackPastPrime) - B(featMyBackPastPrime) > 1)
        scoreTerm1 -= 200;
    if (myPrimeLength > myPrimeLengthBefore && minShotsLongestPrime > 10) scoreTerm1 += 100;
releasedInRace:
    // Assigns rather than adds, discarding everything gathered so far. For example,
    // featPointValueGain of 3 gives -120.
    if (minShotsAllReleased < 11 && raceLead > 0 && die2 < 5) scoreTerm1 = -40 * featPointValueGain;
    // Either condition skips the -100 and the adjustments up to pointValueGained.
    if (featHomePointsGained >= 1 || myPrimeLength >= 5) goto pointValueGained;
    scoreTerm1 -= 100;
    if (W(18) - B(18) > 3) scoreTerm1 = -1000;
    if (featOppTrappedBefore > 1 && oppBackOutsideBefore < myBackOutsideBefore + 2 &&
        featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5)
        scoreTerm1 += 100;
    if (B(12) - W(12) > 2 && myPrimeLowBefore < oppBackBefore - 5) scoreTerm1 -= 200;
    if (maxHomeGainWithHomeHit > 0 && myPrimeLength <= myPrimeLengthBefore) scoreTerm1 -= 200;
pointValueGained:
    // Also the fall-through from the block above. A non-positive value gain, or a home-point loss,
    // goes straight to the blot checks.
    if (featPointValueGain <= 0 || featHomePointsGained <= -1) goto backBlots;
    // The next three rules all assign minus 0.8 of scoreTerm5, rounded by ROUND_SCORE. The two
    // rules after them assign later, so they take precedence when they also match.
    if (oppBackBefore > myPrimeHighBefore && myPrimeLow > featOppBack - 6 && featMyTrapped > 1 && featOppAnchors > 0 &&
        die2 > 2 && maxPointValueGain > 15)
        scoreTerm1 = ROUND_SCORE(-F(0.8f) * static_cast<int>(scoreTerm5));
    if (oppBackBefore > myPrimeHighBefore && myPrimeLow > featOppBack - 6 && featMyTrappedBefore > 3)
        scoreTerm1 = ROUND_SCORE(-F(0.8f) * static_cast<int>(scoreTerm5));
    if (raceLead > 0 && oppPrimeHigh > featMyBack + 5 && oppPrimeHigh < maxMyBack + 6 &&
        myPrimeLength <= myPrimeLengthBefore)
        scoreTerm1 = ROUND_SCORE(-F(0.8f) * static_cast<int>(scoreTerm5));
    if (featShots > 20 && featMyBlotsInOppOuter > 1) scoreTerm1 = -40 * featPointValueGain;
    // Being last, this one wins over every assignment above it. For example, featPointValueGain of
    // 4 gives -180.
    if (featMyBackPastPrime > 18) scoreTerm1 = -45 * featPointValueGain;

backBlots:
    // Blots left in the opponent's home board, and the opponent's rearmost checker.
    if (featMyBlotsInOppHome == 1 && featMyBackPastPrime >= myBackOutsideBefore && featMyPointsAbovePrimeBefore < 2)
        scoreTerm1 -= 50;
    // An opponent rearmost checker at or below myPrimeHigh is handled at oppInsideMyRun instead.
    if (featOppBack <= myPrimeHigh) goto oppInsideMyRun;
    if (featMyHomePoints >= 5 || (featPointValueGain >= 1 && maxPrimeLength >= 3) ||
        (featMyBlotsInMyOuterBefore != 0 && featPointValueGain != 0))
        goto rearmostBehindRun;
    if (featShots < 11 && (featMyPointsAbovePrime > 0 || (featMyBlotsInOppOuter == 1 && featMyBack > oppPrimeHigh)))
        scoreTerm1 += 90;
    if (B(24) > -3) scoreTerm1 -= 100;
    // Halves the total through ext before ROUND_SCORE, so -300 becomes -150.
    if (oppBackBefore == 25 && B(1) < 2) scoreTerm1 = ROUND_SCORE(static_cast<ext>(static_cast<int>(scoreTerm1)) / 2);
    if (oppBackBefore == 25 && minShotsAllReleased < 11) scoreTerm1 -= 200;
    if (oppEscapeChance > 32 && featBlotsInDirectRangeOutfield > 1) scoreTerm1 = -1500;
    // Runs after the -1500 rule, so when both match, -2000 stands.
    if (oppEscapeChance > 32 && W(17) > 5) scoreTerm1 = -2000;
rearmostBehindRun:
    if (featMyBack >= oppPrimeLow) goto manyReleased;
    // Each checker freed from the trap offsets 300 of the 400. Two trapped before and one after
    // gives -100.
    if (W(12) == 1 && featShots >= minShotsReleasing && maxRaisedPrimeHigh + featMyHomePointsBefore == 1)
        scoreTerm1 += 300 * (featMyTrappedBefore - featMyTrapped) - 400;
    if (W(12) == 1 && featMyPointsAbovePrimeBefore < 2) scoreTerm1 -= 100 * featBlotsBelowOppBack;
    if (W(12) == 1 && B(12) > 3) scoreTerm1 -= 100;
    if (W(12) == 1 && featMyAnchors > 1 && (minShots < 11 || maxTrappedReleased > 0)) scoreTerm1 -= 800;
    if (featMyHomePoints < 2) scoreTerm1 -= 100;
    if (myBackOutsideBefore < 12) scoreTerm1 -= 8;
manyReleased:
    if (maxTrappedReleased > 3) scoreTerm1 -= 500;
    // Skips oppInsideMyRun, which is reached only from its own jump.
    goto oppOnMidpoint;
oppInsideMyRun:
    if (featMyPointsAbovePrime != 0 || oppBackOutsideBefore <= 13) goto oppOnMidpoint;
    if (myBackBefore < 7) scoreTerm1 -= 200;
    if (myBackBefore < 7 && featShots > 10 && minShotsReleasing < 11) scoreTerm1 -= 500;
    if (myBackBefore >= 7 && B(18) < -1 && featShots < 9) scoreTerm1 += 600;
    // For example, featMyCheckersOutsideHomeBefore of 4 and featMyTrappedBefore of 1 add -300 -
    // 300 = -600.
    if (W(oppBackBefore) == -2 && oppBackBefore - featMyBackPastPrime < 6)
        scoreTerm1 += -300 - 300 * (featMyCheckersOutsideHomeBefore - 2 - featMyTrappedBefore);

oppOnMidpoint:
    // Point 13: who holds it after the move.
    if (W(13) > 1) scoreTerm1 = 0;
    if (W(13) == -2 && oppBackOutsideBefore == 13 && maxTrappedReleased == 0 &&
        (featShots < 16 || featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) && featOppTrapped > 1 && maxMyBack < 8 &&
        minShots > 10)
        scoreTerm1 = 50 * (B(12) - W(12));
    if (W(13) == -2 && maxHomePointsGained == 0 && myBackBefore == 7) scoreTerm1 = 0;
    if (W(13) == -2 && maxTrappedReleased + featMyTrappedBefore == 1 && myPrimeLengthBefore > 3 &&
        oppBackBefore > myPrimeHighBefore + 1)
        scoreTerm1 = 0;
    if (oppBackBefore != 13) goto oppBackElsewhere;
    if (featMyBack > oppPrimeHigh && featShots > 10 && featShots == minShotsReleasing && featMyBlotsInOppOuter == 1)
        scoreTerm1 = -10;
    if (featMyBack > oppPrimeHigh && featShots == 0) scoreTerm1 = -10;
    // With featMyTrappedBefore of 2, the score becomes -50.
    if (featMyBack <= oppPrimeHigh && maxHits == 0 && featShots < 11 && featMyBackPastPrime > featOppBackOutfield)
        scoreTerm1 = -25 * featMyTrappedBefore;
    if (featMyBack <= oppPrimeHigh && maxHits == 0 && oppOutsideBefore == 2 && maxMyBack < oppPrimeLow)
        scoreTerm1 = -2000;
    if (featMyBack <= oppPrimeHigh && maxHits == 0 && oppOutsideBefore == 2 && featMyTrappedBefore == 1 &&
        featMyCheckersOutsideHome - featMyTrapped > 3)
        scoreTerm1 = -2000;
    goto midpointCrowded;
oppBackElsewhere:
    // Every rule down to midpointCrowded needs the mover's rearmost checker below the opponent's
    // run, no hits possible, myBackOutsideBefore at 12, and point 12 emptied.
    if (featMyBack >= oppPrimeLow || maxHits != 0 || myBackOutsideBefore != 12 || W(12) != 0) goto midpointCrowded;
    if (minShotsBestHomeGain > 10 && featOppTrappedBefore + maxHomePointsGained + maxTrappedReleased + maxHits == 0)
        scoreTerm1 = 0;
    if (maxTrappedReleased != 0 || featOutfieldPointsGained <= 0 || W(20) <= -2) goto midpointCrowded;
    if (oppBackBefore < 16) scoreTerm1 = 0;
    if (featOppBack == 25) scoreTerm1 = 0;
    if (featMyBlotsInMyOuterBefore > featMyBlotsInMyOuter) scoreTerm1 = 0;
    if (featShots == minShotsLongestPrime && myPrimeLength > myPrimeLengthBefore) scoreTerm1 = 0;
midpointCrowded:
    if (B(12) + featMyCheckersInOppHome > 6 && B(17) + B(18) < 1) scoreTerm1 = -10;
    // Skips hittingPlay, which is entered only from its own jump near the top of the function. It
    // then falls into oppPastMyRun.
    goto oppPastMyRun;

hittingPlay:
    if (W(12) == 1 && B(13) < -1) scoreTerm1 -= 70 * featBlotsInDirectRangeOutfield;
    if (W(12) == 1 && B(13) < -1 && featMyAnchorsBefore == 0 && featMyBlotsInOppHome == 2 &&
        featMyBlotsInOppHome > featMyBlotsInOppHomeBefore)
        scoreTerm1 -= 800;
    if (featMyTrapped > 1 && raceLead > 20 && minShotsAllReleased == 0) scoreTerm1 -= 500;

oppPastMyRun:
    // The opponent's rearmost checker above the mover's run.
    if (featOppBack > myPrimeHigh && featMyTrappedBefore == 1 && oppPrimeHigh < featMyBack + 6 &&
        featMyBackPastPrime > 12 && featOutfieldPointsGained > 0)
        scoreTerm1 = 0;
    if (featOppBack > myPrimeHigh && featMyTrappedBefore == 1 && oppPrimeHigh < featMyBack + 6 &&
        W(oppBackOutsideBefore) > B(oppBackOutsideBefore) && B(13) > -2)
        scoreTerm1 = 0;
    if (featOppBack > myPrimeHigh && myPrimeLowBefore > 19) scoreTerm1 = -10;
    // The rules down to the jump are read only when shots are fewer than 11 and W(oppPrimeLow - 1)
    // is below 3.
    if (featShots >= 11 || W(oppPrimeLow - 1) >= 3) goto outfieldSpread;
    if (oppBackOutsideBefore == 13 && B(13) == -1) scoreTerm1 = -10;
    if (oppBackBefore == 13 && featMyTrappedBefore > 2) scoreTerm1 = -10;
    if (oppBackBefore == 13 && featMyTrappedBefore > 2 && W(13) == -2) scoreTerm1 = -30;
    if (-1 * W(13) == oppOutsideBefore - featOppTrapped && myBackBefore > oppPrimeHigh) scoreTerm1 = 0;
    // Skips homeRunNotLonger, which is reached only from its own jump near the top and then falls
    // into outfieldSpread.
    goto outfieldSpread;

homeRunNotLonger:
    if (myPrimeLength <= myPrimeLengthBefore && featMyHomePointsBefore == 1) scoreTerm1 -= 100;

outfieldSpread:
    if (oppBackOutsideBefore > myBackOutsideBefore + 6 && featMyPointsAbovePrimeBefore == 2) scoreTerm1 -= 50;
    // An opponent rearmost checker at 19 or beyond keeps the score as it stands.
    if (oppBackBefore >= 19) return;
    if (featMyCheckersOutsideHomeBefore + B(0) + maxTrappedReleased - featMyTrappedBefore == 2 &&
        myPrimeHighBefore < 23)
        scoreTerm1 = 0;
    if (featMyPointsAbovePrime > 0 && featMyBlotsInOppOuter < 2 && maxHitsOutsideHome == 0) scoreTerm1 = 0;
    // Assigns a fixed 100. A later matching rule still resets it to 0.
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5 && W(7) > 1 && featShots < 11) scoreTerm1 = 100;
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5 && raceLead < -10 &&
        featMyCheckersOutsideHomeBefore == 3)
        scoreTerm1 = 0;
    if (featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5 && raceLead > 0 &&
        oppBackOutsideBefore < myBackOutsideBefore + 3 && featMyAnchorsBefore > 0)
        scoreTerm1 = 0;
    // Ends here, so rearmostAtMidpoint runs only for the jump taken when featMyBack is at least
    // 12.
    return;

rearmostAtMidpoint:
    if (featShots == 0) scoreTerm1 += 50 * featOppAnchors;
}

// Point 12 as it was before the move.
void pointTwelveUnchanged() {
    if (B(12) == 2 && featHomePointsGained > 1) scoreTerm1 = 10;
    // Comes after the rule above, so -200 replaces 10 when both match.
    if (B(12) > 1 && featOppBack == 25 && myHomeBlots > 0 && myPrimeLow > 18 && featCoverRolls < 10 &&
        featOutfieldPointsGainedAhead < 0 && featMyBlotsInMyOuter == 0)
        scoreTerm1 = -200;
}

}  // namespace

// Sends the candidate to one of three scorers by how point 12 changed, comparing W(12) with B(12).
// W(12) equal to B(12) goes to the unchanged case, W(12) of one or less to the given-up case, and
// anything else to the still-held case.
void sharedBlockBeforeBranches2And1() {
    // Cleared first because most of the helpers add to scoreTerm1 rather than assign it, so a
    // value left from an earlier candidate would leak into this one.
    scoreTerm1 = 0;
    if (W(12) == B(12)) {
        pointTwelveUnchanged();
        return;
    }
    // Reached only when W(12) differs from B(12).
    if (W(12) <= 1) {
        pointTwelveGivenUp();
        return;
    }
    pointTwelveStillHeld();
}

}  // namespace corvell::combine
