// The structure term's point value, first blocks: the branch for a turn in which no
// candidate keeps its point value (featPointValueGain recomputed with its own
// weights), the rules for five made home points, and the family for a candidate
// whose point value is the turn's best while that best is 0.
//
// Rules keep their order, one statement each; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include "engine/engine.h"
#include "engine/terms/structure.h"

namespace corvell::structure {

namespace {

// ---------------------------------------------------------------------------
// No candidate of the turn keeps its point value
// ---------------------------------------------------------------------------

// featPointValueGain weighed afresh from the opponent's rearmost checker up to 24,
// then adjusted by shots, the run and a newly made ace point.
void recomputePointValue() {
    // The gain is rebuilt from zero, so any value left by earlier blocks is dropped. The loop then
    // adds or subtracts one weight per point.
    featPointValueGain = 0;
    // The loop normally starts at 18. When the opponent's rearmost checker stands on 19 to 24, it
    // starts six below that checker instead. For example, featOppBack 21 gives low 15, so the loop
    // covers points 15 to 24.
    int low = 18;
    if (featOppBack >= 19 && featOppBack <= 24) low = featOppBack - 6;
    for (int p = low; p <= 24; ++p) {
        // The default weight falls as the point rises. Point 18 weighs 17 and point 24 weighs 11.
        int w = 35 - p;
        // This rule applies when no candidate of the turn gains a home point and either the start
        // rearmost checker is at or above low or the opponent holds an anchor. The weight then
        // becomes the point number itself, except point 24, which weighs 16.
        if (maxHomePointsGained < 1 && (myBackBefore >= low || featOppAnchors > 0)) {
            w = p;
            if (p == 24) w = 16;
        }
        // Later assignments override earlier ones, so this rule wins over the two above. Above an
        // opponent rearmost checker higher than 18, the weight is 25 minus the point. With
        // featOppBack 21, point 23 weighs 2.
        if (p > featOppBack && featOppBack > 18) w = 25 - p;
        if (p == 18 && (featOppBack == 25 || featOppBack < 18)) w = 1;
        // With one checker outside home before the move, every point weighs 1, whatever the rules
        // above chose.
        if (featMyCheckersOutsideHomeBefore == 1) w = 1;
        // A point adds its weight only when Wpos shows two or more checkers there. An empty point,
        // a single checker, or any value of 1 or less subtracts the weight.
        if (Wpos(p) > 1) {
            featPointValueGain += w;
        } else {
            featPointValueGain -= w;
        }
    }
    // Fewer shots add more here. 0 shots add 36, and 11 shots add 25.
    if (featMyBack > 6) featPointValueGain += 36 - featShots;
    // More than 19 shots cost 10 of the gain. They cost 2000 of the term as well when the turn's
    // furthest rearmost checker is above 17.
    if (featShots > 19) {
        featPointValueGain -= 10;
        if (maxMyBack > 17) scoreTerm5 -= 2000;
    }
    if (myPrimeLength >= myPrimeLengthBefore && featHomeSpareChange == 0) featPointValueGain += 2;
    if (featMyBack == myPrimeLow) {
        // The rearmost checker is the foot of the run.
        if (featOppTrapped > 1 && myPrimeHigh >= myPrimeHighBefore) {
            featPointValueGain += 10;
            if (myPrimeHigh == maxRaisedPrimeHigh) featPointValueGain += 30;
            if (maxMyBack > myPrimeLowBefore + 1) featPointValueGain += 40;
        }
        if (featMyHomePointsBefore == 5) scoreTerm5 += 40;
    } else if (Bpos(24) < 2 && Wpos(24) > 1) {
        // Point 24 newly made.
        if (featOppBack < 25) {
            // These two rules apply only while the opponent has no checker on 25.
            if (featHomePointsGained < 1 && featHomeSpareChange > 0) featPointValueGain -= 30;
            if (myPrimeLength < myPrimeLengthBefore && Bpos(24) == 0) featPointValueGain -= 6;
        }
        if (Bpos(24) == -1 && Wpos(19) < 2) featPointValueGain -= 8;
    }
}

// Home blots left while an opponent checker stands on his bar.
void chargeHomeBlotsAgainstBar() {
    // This block is reached only when featOppBack is 25 and there is at least one home blot. Two
    // or more blots with an entry chance below 89 always lose 10. They lose 90 more when the home
    // board is weak or escape is 0, and the opponent escapes easily or the start rearmost checker
    // is ahead of his.
    if (myHomeBlots > 1 && myEnterChance < 89) {
        if ((featMyHomePoints < 4 || myEscapeChance == 0) &&
            (oppEscapeChance > 25 || myBackBefore > oppBackOutsideBefore))
            featPointValueGain -= 90;
        featPointValueGain -= 10;
    } else {
        // The first case that applies.
        if (featHomePointsGained < 0 && featMyBack < 18 && featHomePointsGained < maxHomePointsGained) {
            featPointValueGain -= 100;
        } else if (myPrimeLow > 19 && myPrimeHigh < 24) {
            featPointValueGain -= 28;
        } else if (featShots > minShots && myEscapeChance < 40 && myEnterChance == 31 && raceLead > 20 &&
                   featMyTrappedBefore == 0) {
            featPointValueGain -= 40;
        }
    }
    if (featOppAnchors + featOppBlotsInMyHomeBefore > 1) scoreTerm5 += 50;
    if (featShots == minShotsLongestPrime && myPrimeHigh == 23 && (featMyTrappedBefore > 0 || myEscapeChance > 40))
        featPointValueGain += 30;
    if (featShots == minShots && myBackBefore == myPrimeLowBefore) featPointValueGain += 30;
    // The product caps this bonus. 9 shots with 2 home blots gives 18 and earns the 32. 10 shots
    // with 2 blots gives 20 and earns nothing.
    if (featShots == minShotsHitTwo && featShots * myHomeBlots < 20) featPointValueGain += 32;
}

// Five home points made with the best home gain of the turn.
void scoreFiveHomePointsWithBestGain() {
    // This function is reached only for the turn's best home gain, with the opponent's rearmost
    // checker not below the run's low point and exactly five home points after the move.
    if (featMyBack > 12) {
        if (Wpos(19) == 0 && myEscapeChance < 40) scoreTerm5 += 1000;
        if (featOppAnchors == 1 && featHomePointsGained > 1) featPointValueGain += 50;
        if (myBackBefore == myPrimeLowBefore && featMyBlotsInMyOuter > 0 && featHits + myHomeBlots == 0) {
            if (maxHits > 0) featPointValueGain -= 20;
            if (featHomePointsGained + maxHits == 0) featPointValueGain -= 50;
        }
    }
    if (myPrimeHigh >= myPrimeHighBefore && (myPrimeHighBefore == 24 || myBackOutsideBefore < 19)) {
        // The negation skips the large bonus only when the opponent has no fewer home blots than
        // before and the run is four or shorter.
        if (!(featOppBlotsInMyHomeBefore <= featOppBlotsInMyHome && myPrimeLength <= 4)) {
            scoreTerm5 += 1000;
            if (oppBackBefore == 25) scoreTerm5 -= 500;
            if (myPrimeLow - myPrimeLowBefore > 1 && featMyTrappedBefore > 0 && Wpos(24) == -featOppTrappedBefore)
                scoreTerm5 -= 1000;
            // This adds 200 per home point gained, but only when the run's top rose. With two
            // points gained, the total from this block is 1000 plus 400.
            if (myPrimeHigh > myPrimeHighBefore) scoreTerm5 += 200 * featHomePointsGained;
        }
        if (myPrimeHigh == maxRaisedPrimeHigh) scoreTerm5 += 100;
    }
    if (featOppBack == 25) scoreTerm5 += 200;
}

// Home points gained, and the run, for the candidate with the best home gain.
void scoreHomeGainWithoutPointValue() {
    if ((myBackOutsideBefore > featOppBack || featHomePointsGained > 0) && featMyBackPastPrime > featOppBack &&
        myBackOutsideBefore > oppBackOutsideBefore)
        featPointValueGain = 0;
    // A negative home gain makes this a charge. For example, losing one home point costs 50.
    scoreTerm5 += 50 * featHomePointsGained;
    // A start run whose low point is above 19 costs 50 per home blot after the move. It costs 50
    // more if those blots grew in number.
    if (myPrimeLowBefore > 19) {
        scoreTerm5 -= 50 * myHomeBlots;
        if (myHomeBlots > myHomeBlotsBefore) scoreTerm5 -= 50;
    }
    if (featHomePointsGained == maxHomePointsGained) {
        if (featOppBack < myPrimeLow) {
            // The opponent has passed the run.
            scoreTerm5 += 10 * myPrimeLength;
            if (myPrimeHigh == 24 && myHomeBlots == 0) scoreTerm5 += 40;
            if (myPrimeLow - myPrimeLowBefore < 2 && Bpos(24) < 2) scoreTerm5 += 300;
        } else {
            if (featShots < 11) {
                if (featMyBack >= myPrimeLowBefore && myPrimeHigh >= myPrimeHighBefore)
                    scoreTerm5 += 170 * (20 - myPrimeLow);
                if (oppPrimeLength == 5 && featMyTrapped == 1 && featMyBack == oppPrimeLow - 1)
                    scoreTerm5 += 4000 * featHits;
            }
            if (featHomePointsGained > 0) {
                if (myBackBefore < myPrimeLowBefore && featOutfieldPointsGained == 0) scoreTerm5 += 1000;
            } else if (featHomePointsGained < 0) {
                if (featOppBack == 25 && myPrimeLength > myPrimeLengthBefore && myPrimeLength == maxPrimeLength)
                    scoreTerm5 += 500;
            }
            scoreTerm5 += 10 * myPrimeLength;
            if (featMyHomePoints == 5) scoreFiveHomePointsWithBestGain();
        }
    } else {
        // For a candidate below the best home gain, this block charges unless it gains outfield
        // points while keeping a run low of 19 or less and a top that did not fall.
        if (!(featOutfieldPointsGained != 0 && myPrimeLow <= 19 && myPrimeHigh >= myPrimeHighBefore)) {
            if (featHomePointsGained < 0) {
                scoreTerm5 -= 1000;
                if (maxMyBack < 13 && myPrimeHigh < 19) scoreTerm5 -= 1000;
            }
            scoreTerm5 -= 500;
            // Home blots raise the point value here, 3 each, even in a branch that cuts the term.
            featPointValueGain += 3 * myHomeBlots;
            if (Wpos(24) - Bpos(24) > 1 && minShotsBestHomeGain < 11) scoreTerm5 -= 1000;
        }
    }
}

// The run, while an opponent checker still stands behind the start-position run.
void scoreRunWithoutPointValue() {
    // This requires a best run longer than three, a start top above 18, and a run shorter than the
    // best. One more of three must also hold: the best is five or more, the trapped balance moved
    // by more than two, or this run falls short of a raised run that beats the start length.
    if (maxPrimeLength > 3 && myPrimeHighBefore > 18 && myPrimeLength < maxPrimeLength &&
        (maxPrimeLength > 4 || featMyTrappedBefore - featOppTrappedBefore > 2 ||
         (myPrimeLength < maxRaisedPrimeLength && maxRaisedPrimeLength > myPrimeLengthBefore))) {
        if (featMyHomePoints < 5 || myBackBefore == myPrimeLowBefore) {
            scoreTerm5 -= 200;
            if (myPrimeHigh < myPrimeHighBefore || myPrimeLow > 19) scoreTerm5 -= 800;
        }
        scoreTerm5 -= 100 * featBlotsBelowOppBack;
    }
    if (featMyBack > 12) {
        if (((featOppAnchors > 1 || featHomePointsGained < 0) && myPrimeHigh < myPrimeHighBefore) ||
            (myPrimeLow > 19 && myPrimeLowBefore < 20)) {
            if (minShotsBestHomeGain < 24 && featHomePointsGained < 1 && featOppBack < 24 &&
                featMyBack < myPrimeLowBefore) {
                // The three charges stack. With featMyBack 10 and a run low of 18, the low is more
                // than six above the checker, which costs 2500. Another 1200 follows, and the gap
                // of 8 costs 1000 more, for 4700 in all.
                if (myPrimeLow > featMyBack + 6) scoreTerm5 -= 2500;
                scoreTerm5 -= 1200;
                if (myPrimeLow - featMyBack > 3) scoreTerm5 -= 1000;
            }
            if (oppBackBefore < 25 && myBackBefore < myPrimeLowBefore) scoreTerm5 -= 600;
        }
        if (oppOutsideBefore == 1 && myPrimeLength > 3 && featOppBack > myPrimeHigh + 1 && myPrimeHighBefore < 23 &&
            (featMyHomePointsBefore < 5 || myPrimeLength > 4))
            scoreTerm5 += 1800 + 400 * featHits;
    }
}

// ---------------------------------------------------------------------------
// Zero best point value
// ---------------------------------------------------------------------------

// No opponent checker on the bar: outfield points and the rearmost checkers.
void scoreZeroValueOpenBar() {
    // This holds when the checkers outside home before the move were exactly the trapped ones plus
    // those on 12, with more than one trapped. The rearmost checker past the run must also be on
    // 12, and Wpos must be below -1 at the opponent's start outside-rearmost point.
    if (featMyCheckersOutsideHomeBefore == featMyTrappedBefore + Bpos(12) && featMyTrappedBefore > 1 &&
        featMyBackPastPrime == 12 && Wpos(oppBackOutsideBefore) < -1)
        scoreTerm5 += 30;
    if (featMyHomePoints == 1 && Bpos(19) - Wpos(19) > 1) scoreTerm5 -= 400;
    // Outfield rules apply only while the rearmost checker is below the opponent's rearmost
    // outfield checker.
    if (featMyBack < featOppBackOutfield) {
        if (featOutfieldPointsGained < 0 && featMyCheckersOutsideHomeBefore > 3) {
            if (!(myBackBefore >= 12 && myPrimeLength >= myPrimeLengthBefore)) {
                scoreTerm5 -= 200 * featMyBlotsInMyOuter;
                if (featMyHomePoints == 1) scoreTerm5 -= 300;
            }
            if (featShots > minShots + 10) scoreTerm5 -= 300;
            if (Bpos(17) > 1 && Wpos(17) < 2) {
                // The 8-point broken.
                if (myBackBefore < oppPrimeLow && minShots < 11 && myPrimeHigh < 22) {
                    scoreTerm5 -= 500;
                    if (featHomePointsGained < 1) scoreTerm5 -= 500;
                }
            }
            // This adds the home points gained to the current count, so the charge of 1400 applies
            // while that sum stays below 3.
            if (featMyHomePoints + featHomePointsGained < 3) scoreTerm5 -= 1400;
        }
        if (myPrimeHigh < 23) scoreTerm5 += 5 * featOutfieldPointsGainedAhead;
        if (featShots < 11 && featMyBlotsInMyOuterBefore + myHomeBlots == 0 && myEnterChance > 56) {
            if (Wpos(12) > 1 && Bpos(12) - Wpos(12) > 1 && oppBackOutsideBefore > 12 && featMyTrappedBefore > 1)
                scoreTerm5 += 50;
            if (featOppTrappedBefore == 1 && featMyTrappedBefore + myEnterChance == 98 &&
                featMyBlotsInMyOuter + featMyBlotsInOppOuter < 2)
                scoreTerm5 += 25;
        }
        // This scales with Wpos on the point just above the run. A negative count there lowers the
        // score.
        if (featOutfieldPointsGainedAhead < 0 && featMyBack < 12) scoreTerm5 += 8 * Wpos(myPrimeHigh + 1);
        if (myPrimeLengthBefore + featMyHomePointsBefore == 2 && minShots > 18 && Wpos(18) > 0) scoreTerm5 += 300;
    } else {
        if (maxMyBack < myPrimeLowBefore && featOppTrapped > 1) scoreTerm5 += 10 * featOutfieldPointsGainedAhead;
    }
}

// Few shots, the rearmost checker not at the foot of the start run.
void scoreZeroValueSafeOffFoot() {
    if (Bpos(19) + Bpos(12) > 8 && featOutfieldPointsGained > -1) {
        if (Bpos(17) < 3 && Bpos(18) == 0 && Bpos(1) < 2 && featCoverRolls > 20) scoreTerm5 += 100;
        if (Bpos(19) + Bpos(12) > 9) {
            scoreTerm5 += 300 * featOutfieldPointsGained;
            if (Wpos(17) > Bpos(17) && featMyTrappedBefore == 0) scoreTerm5 += 300 * featMyBlotsInMyOuter;
        }
    }
    if (featMyBack >= featOppBackOutfield && featMyTrappedBefore == 0) {
        // Both cover-roll rules can match, so the bonus can reach 20 per cover roll.
        if (featMyHomePointsBefore < 3 && Bpos(myPrimeHighBefore + 1) > -1 && maxHitsOutsideHome > 0)
            scoreTerm5 += 10 * featCoverRolls;
        if (raceLead < -10 && Bpos(25) == -1 && myEscapeChanceBefore < 40) scoreTerm5 += 10 * featCoverRolls;
    }
    // These rules need the run's low point to be more than five below the opponent's start
    // rearmost checker.
    if (myPrimeLow < oppBackBefore - 5) {
        if (oppBackBefore < 25 && maxMyBack < oppPrimeLow && oppEscapeChance < 8 && oppEscapeChanceBefore > 10)
            scoreTerm5 += 300;
        if (myBackOutsideBefore > 12) scoreTerm5 += 500 * featHomePointsGained;
    }
    if (Wpos(18) < -1 && Wpos(13) > -2 && Bpos(24) < 2 && myBackBefore < 12)
        scoreTerm5 += 50 * (featMyBlotsInMyOuterBefore - featMyBlotsInMyOuter) + 10 * featOutfieldPointsGainedAhead;
    if (Bpos(myPrimeHighBefore + 1) == 1 && featMyTrappedBefore > 0) scoreTerm5 -= 100;
    if (Bpos(12) > 2 && featOutfieldPointsGainedAhead > 0) {
        if (Wpos(25) == -1 && oppBackOutsideBefore == oppPrimeHigh) scoreTerm5 -= 100;
        if (Wpos(25) == 0 && myPrimeLength + featMyHomePoints > 2 && featMyBlotsInMyOuterBefore == 1 && maxMyBack < 12)
            scoreTerm5 += 60;
        if (myBackBefore == 12 && Wpos(18) < -1) scoreTerm5 -= 40;
    }
}

// The opponent's rearmost checker in the home board or on the bar.
void scoreZeroValueOpponentHome() {
    // scoreTerm5 > 0 reads what earlier blocks of the term have already added, so this block
    // depends on running after them.
    if ((scoreTerm5 > 0 || featOutfieldPointsGained < 0) && (myHomeBlotsBefore == 0 || oppBackBefore == 25)) {
        if (featMyBack < myPrimeLow && featOutfieldPointsGained < 0 && Bpos(25) > -3 && myPrimeHighBefore < 24) {
            // This pays 30 per point the run's low point dropped, minus 50. A low moving from 19
            // to 17 gives +10, and an unchanged low gives -50.
            scoreTerm5 += 30 * (myPrimeLowBefore - myPrimeLow) - 50;
            if (myPrimeHighBefore > 21) {
                scoreTerm5 -= 50;
                if (Wpos(25) > -2 && myBackOutsideBefore > 12) scoreTerm5 -= 300;
            }
        }
        if (Wpos(25) > -2 && featOutfieldPointsGained > 0 && Wpos(24) - Bpos(24) != 2) scoreTerm5 += 50;
        // The outfield rules run only with Wpos(25) exactly 0.
        if (Wpos(25) == 0) scoreZeroValueOpenBar();
        if (myBackBefore > 12 && myEscapeChance < 30 && featShots == minShots) scoreTerm5 += 10;
    }
    if (myBackBefore < 13) {
        // The negation applies the 150 charge unless there were five or more home points before
        // and the opponent's start rearmost checker was off 25.
        if (!(featMyHomePointsBefore >= 5 && oppBackBefore != 25)) {
            if (Wpos(19) < 3 && Bpos(19) - Wpos(19) > 1) scoreTerm5 -= 150;
        }
        if (myPrimeLow > 19 && featHomePointsGained < 1 && raceLead < 0 && featMyCheckersOutsideHomeBefore > 3 &&
            featMyCheckersOutsideHomeBefore > featMyCheckersOutsideHome)
            scoreTerm5 -= 80;
        if (myHomeBlots - myHomeBlotsBefore > 1 && featOppBlotsInMyHomeBefore > 0) scoreTerm5 -= 100;
    }
    if (featShots < 11) {
        if (myBackOutsideBefore > oppBackOutsideBefore && minShotsReleasing == 36 && Bpos(19) == 2 &&
            featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 5)
            scoreTerm5 += 5 * featMyBlotsInMyOuter;
        if (featMyTrappedBefore == 0 && Wpos(25) < -1) scoreTerm5 += 3 * featBlitzBuilders;
        if (myBackBefore == myPrimeLowBefore) {
            // The rearmost checker stood at the foot of the run.
            scoreTerm5 += 25 * myHomeBlots + 10 * (featMyCheckersOutsideHomeBefore - featMyCheckersOutsideHome) + 20;
            if (featOppTrappedBefore > 1) scoreTerm5 += 200 * featHomePointsGained;
            // This scales with how many checkers left the start rearmost point. A start single run
            // only.
            if (myPrimeLengthBefore == 1) scoreTerm5 += 80 * (Bpos(myBackBefore) - Wpos(myBackBefore));
        } else {
            // This is reached only with few shots and a start rearmost checker that was not at the
            // foot of the start run.
            scoreZeroValueSafeOffFoot();
        }
        if (Wpos(12) > 2 && maxHitsOutsideHome < 2) scoreTerm5 += featMyBlotsInMyOuter;
    }
    // The negation skips the outfield bonus only when the start top was 24 or more and Wpos(25) is
    // -2 or below.
    if (!(myPrimeHighBefore >= 24 && Wpos(25) <= -2)) scoreTerm5 += 8 * featOutfieldPointsGained;
}

// The opponent's rearmost checker below the home board.
void scoreZeroValueOpponentPast() {
    // For example, minShots 4 with 9 shots gives -50.
    if (featOutfieldPointsGainedAhead < 0) scoreTerm5 += 10 * (minShots - featShots);
    if (Wpos(19) > 3) scoreTerm5 += 5 * featOutfieldPointsGained;
    if (myPrimeLength > myPrimeLengthBefore && myPrimeHigh < 24) scoreTerm5 += 30;
    if (Bpos(12) > 2 && Wpos(12) == Bpos(12) && myPrimeLengthBefore > 1) scoreTerm5 -= 10;
    if (Bpos(12) > 1 && featHomeSpareChange > 0 && featMyHomePointsBefore < 4) scoreTerm5 -= 300;
    if (Bpos(7) > 1 && featMyHomePointsBefore < 3) scoreTerm5 += featCoverRolls;
}

}  // namespace

// ---------------------------------------------------------------------------
// The blocks
// ---------------------------------------------------------------------------

void scorePointValueWithoutGain(StructureLocals& L) {
    // The order matters. The bar charges add to the freshly rebuilt gain, and the home-gain block
    // may then zero it or add to it again.
    recomputePointValue();
    if (featOppBack == 25 && myHomeBlots > 0) chargeHomeBlotsAgainstBar();
    scoreHomeGainWithoutPointValue();
    if (oppBackBefore > myPrimeHighBefore) scoreRunWithoutPointValue();
    // Here the discount weight is set to -1, unlike the best value family, whose rules set
    // positive weights.
    L.pointValueDiscount = -1;
}

void applyFiveHomePointRules(StructureLocals& L) {
    // q is used only by the ace-side check after barRulesEnd.
    int q = 0;

    // Outfield checkers behind a closed board.
    if (myPrimeHigh == 23 && myHomeBlots == 0 && featOppBack > 23 && myBackOutsideBefore > featOppBackOutfield &&
        myBackBefore < 12) {
        for (int p = 9; p <= 23; ++p) {
            if (Wpos(p) > 0) {
                scoreTerm5 += 2;
                if (p > 11 && Wpos(25) == -1) scoreTerm5 += 10;
                // The product caps this rule. 3 checkers on 18 give 54 and earn the 10. 2 on 23
                // give 46 and earn nothing, and 3 on 17 give 51 and also earn nothing.
                if (Wpos(p) * p > 53 && featOppTrapped < 3) scoreTerm5 += 10;
            }
        }
    }
    // The control flow works in two paths. With no opponent checker on the bar it jumps to
    // noOpponentOnBar. Otherwise the bar rules end at barRulesEnd and jump to lastRule, so
    // lastRule runs on both paths.
    if (Wpos(25) >= 0) goto noOpponentOnBar;

    // An opponent checker on the bar after the candidate.
    if (myHomeBlots == 1 && myEnterChance > 75) goto barRulesEnd;
    if (maxHitsOutsideHome + myHomeBlots == 0 && myPrimeHigh < myPrimeHighBefore && oppBackBefore < 25 &&
        myPrimeLength == maxPrimeLengthHomeHit && myPrimeLengthBefore < 5) {
        if (myBackBefore < 12 || featMyHomePointsBefore < 5) scoreTerm5 += 3000;
        goto barRulesEnd;
    }
    if (featOppTrappedBefore < 2 && featOppTrapped > 1) {
        scoreTerm5 += 800;
        if (Wpos(24) - Bpos(24) > 2) scoreTerm5 -= 200;
        goto barRulesEnd;
    }
    // Five home points before the move take the separate block at fiveHomePointsBefore.
    if (featMyHomePointsBefore >= 5) goto fiveHomePointsBefore;
    if ((myPrimeHigh >= myPrimeHighBefore && myPrimeLow < 20) || myPrimeLowBefore > 19) {
        if (myPrimeLengthBefore > 4 && myPrimeLength < 5) {
            scoreTerm5 -= 50;
            goto runBehindHome;
        }
        if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome || myHomeBlotsBefore + featOppTrappedBefore == 0) {
            if ((myBackBefore < oppPrimeLow || raceLead < 10) && oppBackBefore < 24) {
                // These rules assign rather than add, so a second match leaves the gain at
                // maxPointValueGain.
                featPointValueGain = maxPointValueGain;
                if (myPrimeLength >= myPrimeLengthBefore) scoreTerm5 += 50 * myPrimeLength;
            }
            if (Wpos(25) < -2) featPointValueGain = maxPointValueGain;
            if (myPrimeLength >= myPrimeLengthBefore && myPrimeLowBefore > oppBackBefore - 6)
                featPointValueGain = maxPointValueGain;
        }
        if (maxPointValueGain < 4 && myPrimeHigh > myPrimeHighBefore + 1) scoreTerm5 += 400;
        if (oppBackBefore == 25) {
            if (maxRaisedPrimeLength + maxHits == 0) featPointValueGain = maxPointValueGain;
            if (featOppAnchors == 1) featPointValueGain = maxPointValueGain;
            if (myPrimeLength < myPrimeLengthBefore) scoreTerm5 -= 200;
            if (myHomeBlotsBefore - myHomeBlots > 1) featPointValueGain = maxPointValueGain;
        }
        // Home blots covered with a short best run, or a start run on 20 or higher.
        if ((myHomeBlotsBefore > myHomeBlots && maxPrimeLength < 5 && Bpos(myPrimeHighBefore + 1) == -1) ||
            myPrimeLowBefore > 19) {
            if (myPrimeHigh == 23) {
                scoreTerm5 += 100;
                if (Bpos(23) == 1) scoreTerm5 += 900;
            }
            scoreTerm5 += 400;
            if (oppEscapeChance <= oppEscapeChanceBefore) scoreTerm5 += 100;
            if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore) {
                if (Bpos(25) == -1 && featOppAnchors + featMyHomePoints > 5) scoreTerm5 -= 300;
                if (Bpos(24) > 1) scoreTerm5 += 400;
            }
            if (Bpos(25) < -1) scoreTerm5 += 200;
            if (featMyBack > 12 && raceLead > 0) scoreTerm5 += 200;
            if (myHomeBlotsBefore > 0 || featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) scoreTerm5 += 100;
        }
        if (myPrimeHigh > myPrimeHighBefore + 1 && maxHomeGainWithHomeHit + featMyTrappedBefore == 0 && featShots < 5)
            scoreTerm5 += 400;
    }
runBehindHome:
    if (oppBackBefore < 25 && maxHitsOutsideHome == 0 && featPointValueGain < 0) {
        if (myPrimeHigh < 24 && maxRaisedPrimeLength < 5 && myPrimeLowBefore > oppBackBefore - 6)
            featPointValueGain = maxPointValueGain;
        if (myBackBefore > oppPrimeHigh && minShotsLongestPrime > 10) featPointValueGain = maxPointValueGain;
    }
    // This jump skips the five-home-point block after the runBehindHome rules.
    goto barRulesEnd;

fiveHomePointsBefore:
    // Five home points already in the start position.
    if (featOppAnchors == 1) {
        if (featShots < 3 || myEscapeChance > 50) {
            if (!(featMyBack < oppBackOutsideBefore && myEscapeChance >= 20)) scoreTerm5 -= 20 * featShots;
            scoreTerm5 += 10 * featOutfieldPointsGainedAhead;
            if (Wpos(25) > -2) scoreTerm5 += 10 * featMyBlotsInMyOuter;
            if (myPrimeLength < myPrimeLengthBefore) scoreTerm5 -= 60;
            if (myBackBefore < 12) scoreTerm5 += 5 * Wpos(19) + 5 * featMyCheckersOutsideHome;
        }
        if (featMyBack == myPrimeLow) scoreTerm5 += 100;
        goto barRulesEnd;
    }
    // Any opponent anchor or home blot ends this block straight away.
    if (featOppAnchors + myHomeBlots != 0) goto barRulesEnd;
    // A weak entry chance of 31 or less jumps past every rule down to safestFromBehind.
    if (myEnterChance <= 31) goto safestFromBehind;
    if (featMyTrappedBefore < 2 && oppPrimeHigh < featMyBack + 6 && oppBackBefore < 25 &&
        (myEnterChance < 75 || myEscapeChance < 20))
        featPointValueGain = maxPointValueGain;
    if (myPrimeHigh == 24) scoreTerm5 += 5 * featMyBlotsInMyOuter;
    if (Wpos(25) < -1) {
        // Two or more on the bar.
        if (myPrimeHigh == 24 && myPrimeLengthBefore > 1) {
            if (featMyTrapped < 2 && myHomeBlotsBefore + featMyHomePointsBefore < 6 && myEscapeChance < 70)
                scoreTerm5 += 420 * (-Wpos(25));
            if (featMyTrappedBefore == 0 && Bpos(19) > 1 &&
                (myPrimeLengthBefore < 5 || maxMyBack >= oppBackOutsideBefore)) {
                featPointValueGain = maxPointValueGain;
                // This pays 100 per point the rearmost checker advanced, plus 20 per cover roll.
                scoreTerm5 += 100 * (featMyBack - myBackBefore) + 20 * featCoverRolls;
                scoreTerm5 += 500 * myHomeBlotsBefore;
                if (myPrimeHighBefore == 23) scoreTerm5 += 500 * (-Wpos(25));
            }
            if (featMyBlotsInMyOuter < featMyBlotsInMyOuterBefore) featPointValueGain = 0;
        }
        scoreTerm5 += 40 * featBlitzBuilders;
        if (featMyBlotsInMyOuterBefore > 2) scoreTerm5 += 80 * featOutfieldPointsGained;
        if (Bpos(25) < -1 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome) featPointValueGain = maxPointValueGain;
        if (Bpos(24) > 0 && myBackBefore > 12 && myPrimeHigh < myPrimeHighBefore) scoreTerm5 += 800;
        if (myBackOutsideBefore > 18 && featMyTrappedBefore > 2 && maxTrappedReleased == 0 && myEscapeChance > 10) {
            featPointValueGain = maxPointValueGain;
            if (myPrimeHigh < myPrimeHighBefore) scoreTerm5 -= 200 * featOppBlotsInMyHomeBefore;
        }
    } else {
        // One opponent checker on the bar.
        if (oppEscapeChance <= oppEscapeChanceBefore && myPrimeLength >= oppPrimeLength &&
            featMyCheckersOutsideHomeBefore > 2 && maxHitsOutsideHome == 0 && maxMyBack < 13 &&
            featMyBack <= oppBackOutsideBefore) {
            if (!(myEnterChance <= 56 && maxMyBack >= oppBackOutsideBefore && oppOutsideBefore <= 1))
                scoreTerm5 += 20 * featCoverRolls - 20 * featHomeSpareChange + 30;
            if (featOppBackOutfield > 14) scoreTerm5 += 100 * featOutfieldPointsGainedAhead;
        }
    }
    if (myPrimeLow < 20 && myPrimeHigh >= myPrimeHighBefore && myHomeBlotsBefore == 1)
        featPointValueGain = maxPointValueGain;
safestFromBehind:
    if (featMyBack > myPrimeHighBefore - 6 && featShots == minShots) featPointValueGain = maxPointValueGain;
barRulesEnd:
    if (featOppAnchors == 1 && myBackBefore < myBackOutsideBefore) scoreTerm5 -= 5 * featShots;
    if (Wpos(25) < -1) {
        if (myPrimeHighBefore == 24) featPointValueGain = 0;
        if (featOppAnchors == 1) scoreTerm5 += 10 * featMyBlotsInMyOuter;
        // A hit in the home board that leaves no home blot, five home points before.
        const bool homeHitWithoutBlots =
            featMyHomePointsBefore > 4 && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && myHomeBlots == 0;
        if (homeHitWithoutBlots) {
            if ((featCoverRolls > 1 || featHomeSpareChange == 0 || featMyBack > 12) &&
                (Wpos(19) > 1 || Bpos(24) > 1)) {
                if (myPrimeLengthBefore - myPrimeLength < 3 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore > 1) {
                    // For a top of 23 with 2 cover rolls, this gives 2300 plus 100 minus 1500,
                    // which is 900.
                    if (raceLead > 5) scoreTerm5 += 100 * myPrimeHigh + 50 * featCoverRolls - 1500;
                    featPointValueGain = maxPointValueGain;
                }
                if (featMyBack > 12) {
                    featPointValueGain = maxPointValueGain;
                    scoreTerm5 += 800;
                }
            }
        } else {
            if (featShots < 2 && featPointValueGain > -1 && myPrimeLengthBefore < maxPrimeLengthAheadOfOpp &&
                Wpos(myPrimeHigh + 1) == 0 && myHomeBlotsBefore == 0 && featOppBlotsInMyHomeBefore == 0 &&
                maxRaisedPrimeLength == 0) {
                featPointValueGain = maxPointValueGain;
                scoreTerm5 += 200 * featHomePointsGained + 20 * featBlitzBuilders;
            }
        }
        scoreTerm5 += 10 * featBlitzBuilders;
    } else {
        if (maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && raceLead < 0) {
            // q is the point above the run's top, or the point below its low point when the top is
            // 24. The check then looks at 2q-25. A top of 20 gives q 21 and checks point 17. A top
            // of 24 with a low of 19 gives q 18 and checks point 11.
            q = myPrimeHigh + 1;
            if (q == 25) q = myPrimeLow - 1;
            if (2 * q - 25 < 19 && Wpos(2 * q - 25) > 1) scoreTerm5 += 100;
        }
        if (featOppTrapped < 2) scoreTerm5 -= 50 * myHomeBlots;
    }
    if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore && (featHomePointsGained > 0 || Wpos(25) < -1))
        scoreTerm5 += 50;
    // This jump skips the no-bar rules but still reaches lastRule.
    goto lastRule;

noOpponentOnBar:
    if (featMyHomePointsBefore < 5) {
        if (myPrimeHigh > myPrimeHighBefore) {
            if (featOutfieldPointsGained > -1 || featMyCheckersOutsideHomeBefore > 4) {
                scoreTerm5 += 100;
                if (Wpos(myPrimeHigh + 1) < -1) scoreTerm5 += 50;
            }
            // Once the rearmost checker stands at or above the start run's low point, a rising top
            // zeroes the point value.
            if (featMyBack >= myPrimeLowBefore) featPointValueGain = 0;
        } else {
            if (featOppTrappedBefore > 0 && featHomePointsGained < myPrimeLengthBefore - myPrimeLength)
                scoreTerm5 -= 100;
        }
        // Every candidate on this path with fewer than five home points before gets 100. A top of
        // 24 adds 200 more.
        scoreTerm5 += 100;
        if (myPrimeHigh == 24) scoreTerm5 += 200;
    } else {
        // Five home points before.
        if (myHomeBlots == 1 && oppBackBefore > featMyBack + 1 && (myHomeBlotsBefore == 1 || featShots < 11)) {
            if (!(myPrimeHigh >= 24 && myPrimeLengthBefore >= 4)) {
                if (featCoverRolls > 0) {
                    featPointValueGain = maxPointValueGain;
                    scoreTerm5 += 5 * featCoverRolls;
                }
            }
            if (myPrimeLow < 20 && (myEscapeChance > 40 || featCoverRolls > 1)) scoreTerm5 += 50 * myPrimeLength;
        }
    }

lastRule:
    // This rule runs on every path through the function.
    if (myPrimeLength == 5 && Bpos(20) < 2 && myHomeBlotsBefore - myHomeBlots > 1)
        featPointValueGain = maxPointValueGain;
}

void applyZeroBestPointValueRules(StructureLocals& L) {
    // Above 18 the opponent's rearmost checker is in the mover's home board or on the bar.
    // Otherwise it has passed it.
    if (featOppBack > 18) {
        scoreZeroValueOpponentHome();
    } else {
        scoreZeroValueOpponentPast();
    }
}

}  // namespace corvell::structure
