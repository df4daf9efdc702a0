// Six blocks of the full cube rule base: the taker on the bar, a taker checker
// held far back or hardly able to escape, and runs of five or six points on
// either side. These blocks also raise the level to doubles and ask for the
// verification rollout.
#include "engine/cube/full_rules.h"
#include "engine/cube/later_blocks.h"

namespace corvell::cube {

namespace {

// The doubler's spare checkers on his unbroken run of points from point 1.
word countOppLowPointSpares() {
    // Walks up from point 1 while B(p) is below -1 and adds -B(p) - 2 for each point. For example,
    // values -3, -2 and -4 on points 1 to 3 give 1 + 0 + 2 = 3. The walk stops at the first point
    // whose value is -1 or higher.
    word n = 0;
    for (int p = 1; B(p) < -1; ++p) n = static_cast<word>(n + (-B(p)) - 2);
    return n;
}

// Three rule groups can set winChance to 66. The first two need featOppTrappedBefore below 2 and a
// checker difference under 12; the third needs the opposite of those two terms. So a position that
// reaches the third group cannot reach the first two.
void takerFarBehindOnTheBar() {
    if (featOppTrappedBefore < 2 && oppCheckers - myCheckers < 12 && (myPrimeHigh < 21 || oppBackBefore < myPrimeLow || myEnterChance < 75) &&
        (myPrimeLength < 4 || oppBackBefore < myBackOutsideBefore || featOppBlotsInOppHomeBefore == 0 || myEnterChance < 56) &&
        (featMyTrappedBefore > 1 || oppBackBefore < myPrimeLow || oppPrimeHigh < 6)) {
        if (featMyAnchors == 0 && raceLead < -20) {
            if ((oppPrimeHigh > 6 || B(8) < -1 || oppBackBefore < myPrimeLow || oppOutsideBefore == 1 || oppEnterChance > 89) &&
                (featMyTrappedBefore - featOppTrappedBefore > 1 || raceLead < -30) &&
                (myPrimeLow > oppBackBefore - 6 || featOppPointsInOppOuter > 0 || myEnterChance < 56) &&
                (myPrimeLength < 3 || oppBackBefore < myPrimeLow || myEnterChance < 89) && (myPrimeHigh < 22 || oppBackBefore < myPrimeLow)) {
                // Like the B(0) rule below, this clears verifyFlag along with the 66. The 66 in
                // the opposite outer branch leaves verifyFlag as it was.
                winChance = 66;
                verifyFlag = 0;
            }
            // A second rule stands here (66 when oppPrimeLength > 3 and a second
            // value is below 75), but the rule base never names that value: its
            // test counts as false and the rule never fires.
        }
        // Runs whenever the outer test passes, independent of the anchor and race test above.
        if (B(0) > 1) {
            winChance = 66;
            verifyFlag = 0;
        }
    }
    // The negation of the first two terms of the outer test above.
    if (featOppTrappedBefore >= 2 || oppCheckers - myCheckers >= 12) {
        if (myPrimeLength < 4 && raceLead < -20 && myEnterChance < 75 && oppEnterChance > 75 &&
            (oppBackOutsideBefore > 6 || featOppTrappedBefore < 3) && B(24) > -2 && cubeDirectShotTargets == 0) {
            winChance = 66;
        }
    }
}

void takerAnchoredAgainstAShortRun() {
    if (!(oppPrimeLow > 1 && myEnterChance > 31 && featMyAnchorsBefore + featMyBlotsInOppHomeBefore > 0 && oppPrimeLength < 3)) return;
    if (B(0) > 1 && featMyAnchorsBefore > 0 && myEnterChance > 75 && oppBackOutsideBefore > myBackOutsideBefore) {
        if (featOppBlotsInOppHomeBefore == 0 && oppPrimeLow == 6) winChance = 60;
        if (B(1) == -1) winChance = 60;
    }
    // Reset before the test so that a count from an earlier position cannot reach the rule below
    // when the counting condition fails.
    cubeOppLowPointSpares = 0;
    if (B(1) < -1 && oppPrimeHigh < 7 && featOppPointsInOppOuter + featOppBlotsInOppOuter == 0) {
        cubeOppLowPointSpares = countOppLowPointSpares();
    }
    // Fires when two or more spares are counted (for example, the walk returning 3), oppBackBefore
    // lies above myPrimeHigh and more than one checker is outside.
    if (cubeOppLowPointSpares > 1 && oppBackBefore > myPrimeHigh && oppOutsideBefore > 1) winChance = 60;
}

// Only ever sets cubeBarExemption to 1; doublerHeldBehindTheTaker clears it before calling. Each
// rule is an independent alternative, so their order does not change the result.
void exemptionsWithTheTakerOnTheBar() {
    if (B(0) > 1 && myPrimeLength < 6) {
        if (oppBackBefore == myPrimeHigh + 1) cubeBarExemption = 1;
        if (featMyBlotsInOppHomeBefore == 0 && myEnterChance < 56 && myPrimeLength < 5 && featOppTrappedBefore < 2 && oppBackOutsideBefore > 12) {
            cubeBarExemption = 1;
        }
        if (B(oppPrimeLow - 1) == -1 && cubeOppRunPoints > 0) {
            if (myEnterChance < 75 && oppEnterChance > 75 && oppPrimeHigh > 5 && B(oppPrimeLow + 2) < -1) cubeBarExemption = 1;
            if (myPrimeLow > oppBackBefore - 6 || oppEscapeChance > 30) cubeBarExemption = 1;
        }
        if (featOppTrappedBefore < 2 && myPrimeLow > oppBackBefore - 6 && featMyBlotsInOppHomeBefore > 0) cubeBarExemption = 1;
    }
}

// Like the bar rules, this only raises cubeBarExemption. The two top-level groups overlap: for
// example, featOppTrappedBefore 1, myPrimeLow above oppBackBefore - 6 and myPrimeLength 4 pass
// both, and either group can set the flag.
void exemptionsWithTheTakerBehind() {
    if (!(myBackBefore == 0 && myEnterChance < 89 && featOppTrappedBefore < 4)) return;
    if (featOppTrappedBefore < 2) {
        if (myPrimeLow > oppBackBefore - 6) {
            if (myEnterChance < 56) cubeBarExemption = 1;
            if (myPrimeLength < 5) cubeBarExemption = 1;
            if (featShots > 10 && featMyTrappedBefore > 1 && featMyAnchorsBefore == 0) cubeBarExemption = 1;
        }
        if (myPrimeLength < 5) {
            if (myEnterChance < 56 && oppBackOutsideBefore > oppPrimeHigh && myBackOutsideBefore > 12 &&
                (oppEscapeChance > 10 || myPrimeLow > oppBackBefore - 6)) {
                cubeBarExemption = 1;
            }
            if (B(1) > 1 && oppPrimeHigh > 5 && oppPrimeLength > 1 && cubeDirectShotTargets == 0) cubeBarExemption = 1;
        }
    }
    // Also reached with featOppTrappedBefore at 2 or 3, which the group above excludes. The inner
    // check below 3 then limits three of its rules.
    if (myPrimeLow > oppBackBefore - 6 && myPrimeLength < 5) {
        if (featOppTrappedBefore < 3) {
            if (B(1) > 0) cubeBarExemption = 1;
            if (oppPrimeLength > 4 && featMyTrappedBefore >= featOppTrappedBefore) cubeBarExemption = 1;
            if (myEnterChance < 75 && B(1) > -1 && oppPrimeHigh > 5) cubeBarExemption = 1;
        }
        if (B(20) < -1 && oppEnterChance > 75 && myEnterChance < 75) cubeBarExemption = 1;
        if (oppPrimeLength > 4) {
            if (myPrimeLow > oppBackBefore - 5) cubeBarExemption = 1;
            if (oppPrimeLow == 2 && featMyTrappedBefore > 1) cubeBarExemption = 1;
        }
    }
}

// The doubler's rear checker is held behind a taker run of four or more.
void doublerHeldBehindTheTaker() {
    // Cleared before the early return so that a position failing the entry test keeps no exemption
    // from an earlier call.
    cubeBarExemption = 0;
    if (!(oppBackBefore > myPrimeHigh && myPrimeLength > 3 && oppEscapeChance < 20)) return;
    if (myEscapeChance < 20 && oppEscapeChance > myEscapeChance && myEnterChance < 75 && myPrimeLow > 18 && oppEnterChance > 31 &&
        featOppTrappedBefore > 1) {
        cubeBarExemption = 1;
    }
    // Every rule here and in the two helpers only sets the flag to 1. So after the last rule the
    // flag is 1 if any one of them fired, whatever their order.
    exemptionsWithTheTakerOnTheBar();
    if (featOppBlotsInOppHome == 0 && featShots > 20 && myEscapeChance < 20) cubeBarExemption = 1;
    exemptionsWithTheTakerBehind();
    if (oppPrimeLow < 4 && oppPrimeHigh > 5 && myPrimeLength < 5 && oppEscapeChance > myEscapeChance && oppBackOutsideBefore > oppPrimeHigh + 1) {
        cubeBarExemption = 1;
    }
    // Only here does the exemption matter: an exempt position keeps whatever winChance the earlier
    // rules set.
    if (cubeBarExemption == 0) {
        if (oppPrimeLength < 4 && B(0) < 3) winChance = 0;
        if (featOppTrappedBefore > 1 && oppBackOutsideBefore < 12) winChance = 0;
    }
}

// The taker has at least one checker on the bar.
void takerOnTheBar() {
    if (!(B(0) > 0)) return;
    if (featShots > 19 && myPrimeLow > 19 && cubeOuterPoints == 0) winChance = 66;
    // Order matters because later calls overwrite winChance. The anchored and held-behind rules
    // therefore have the last word over the 66 set above and in takerFarBehindOnTheBar.
    takerFarBehindOnTheBar();
    // This 0 can undo a 66 set just above, and it also clears verifyFlag. The two helpers after it
    // can set winChance again.
    if (myEnterChance > 75 && featOppBlotsInOppHomeBefore == 0 && oppCheckers == 15 && (B(1) < -1 || B(6) > -2)) {
        winChance = 0;
        verifyFlag = 0;
    }
    takerAnchoredAgainstAShortRun();
    doublerHeldBehindTheTaker();
}

// A taker checker held far back.
void takerHeldFarBack() {
    // Both rules set 66 independently and leave verifyFlag alone. The first needs B(myPrimeLow) to
    // be exactly 2, so a value of 3 there fails it.
    if (!(myBackOutsideBefore > 12 && myBackBefore < oppPrimeLow)) return;
    if (myBackOutsideBefore > 18 && oppPrimeLength > 2 && oppPrimeHigh > myBackBefore + 5 && myEscapeChance < 25 && oppPrimeHigh > 5 &&
        myCheckers == 15 && featOppAnchors == 1 && B(myPrimeLow) == 2 && oppBackOutsideBefore > 11 && myEnterChance < 89 &&
        featOppBlotsInOppHomeBefore == 0) {
        winChance = 66;
    }
    if (B(1) > 1 && myEnterChance < 89 && oppPrimeLength > 2 && oppPrimeHigh > 5 && myPrimeLow > oppBackBefore - 6 && oppBackBefore < 23 &&
        featOppTrappedBefore < 3 && featOppBlotsInMyHome < 2 && myEscapeChance < 25 && featMyAnchorsBefore == 1) {
        winChance = 66;
    }
}

// A taker checker that can hardly escape.
void takerHardlyEscapes() {
    if (!(myEscapeChance < 12 && featMyAnchors < 2 && oppPrimeLow < 4 && featOppTrappedBefore < 2 && myCheckers >= oppCheckers &&
          myBackOutsideBefore > oppBackOutsideBefore)) {
        return;
    }
    // The 70 rule below runs after this one, so when both fire winChance ends at 70.
    if (myPrimeLength < 5 && myPrimeLow > 18 && B(24) > 0 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2 && oppPrimeLength > 3 &&
        featMyAnchors == 1) {
        winChance = 66;
    }
    // The point below the doubler's run counts with its sign.
    if (oppPrimeLength == 5 && featMyTrappedBefore - B(oppPrimeLow - 1) > 1) winChance = 70;
}

// A taker run of five or more.
void takerRunOfFive() {
    if (!(myPrimeLength > 4)) return;
    // With myPrimeHigh at 23, the 55 rules come after the 40 rule and win when both fire.
    if (myPrimeHigh == 23) {
        if (oppBackBefore > myPrimeHigh && myEnterChance > 31 && oppPrimeLength < 4 && B(0) < 2 && myBackBefore > 0) winChance = 40;
        if (oppPrimeLength < 4 && oppPrimeHigh > 5 && myEnterChance > 56 && B(13) > -2 && B(1) > 1 && myBackOutsideBefore < 19) {
            if (featMyBlotsInOppHomeBefore > 0) winChance = 55;
            if (featOppBlotsInOppHomeBefore > 0 && B(2) != -1) winChance = 55;
        }
    }
    // Later rules overwrite earlier ones. For example, the 1 is replaced by 0 when
    // featOppTrappedBefore is 2 and featMyTrappedBefore is 1.
    if (oppBackBefore > myPrimeHigh + 1 && myBackOutsideBefore < 19) {
        if (oppPrimeLength < 5 || oppPrimeHigh > 7) winChance = 1;
        if (featOppTrappedBefore >= featMyTrappedBefore || myBackBefore > oppPrimeHigh) winChance = 0;
    }
    if (myPrimeLow < 20 && oppBackBefore < myPrimeHigh && oppBackBefore > myBackOutsideBefore && featMyBack < oppPrimeLow && B(0) < 2 &&
        oppOutsideBefore > 1 && myEnterChance > 31 && B(1) < 2 &&
        (featMyBlotsInOppHome == 0 || myEnterChance > 56 || B(7) > 1 || cubeDirectShotTargets > 1) &&
        (featMyPointsAbovePrime > 1 || oppBackBefore - myBackOutsideBefore > 2) && (featShots < 20 || featOppBlotsInOppHome > 0) &&
        (cubeDirectShotTargets > 1 || oppPrimeLength < 4) && myBackBefore < 2 && oppBackBefore > 12) {
        winChance = 10;
    }
    // Runs last, so when it fires its 10 replaces any value set earlier in this function.
    if (myBackBefore > oppPrimeHigh && featShots > 10 && featOppBlotsInOppHome > 0 && raceLead > -10) winChance = 10;
}

// A full taker run.
void fullTakerRun() {
    // Runs after takerRunOfFive, so its 0 replaces any value that function set when the run is
    // full.
    if (!(myPrimeLength > 5)) return;
    if (myPrimeHigh == 24 && oppBackBefore < myPrimeLow && featMyCheckersOutsideHomeBefore == 1 && oppBackBefore > oppPrimeHigh &&
        oppOutsideBefore > 4) {
        winChance = 0;
    }
    if (featOppBack > myPrimeHigh) winChance = 0;
}

// Most rules here only clear verifyFlag. The 80 and 73 rules at the end run last and override the
// 0 set when oppCheckers exceeds myCheckers, while verifyFlag stays 0.
void fullDoublerRunTakerPast() {
    if (myPrimeLength > 5 && featOppBack > myPrimeHigh) verifyFlag = 0;
    if (myBackBefore > 12 && raceLead > 5 && featShots < 20) verifyFlag = 0;
    if (oppCheckers - myCheckers > 0 && featEffectiveRaceLeadBefore > -10) {
        winChance = 0;
        verifyFlag = 0;
    }
    if (featMyCheckersOutsideHomeBefore > 2) verifyFlag = 0;
    if (oppBackBefore > myPrimeHigh && myPrimeHigh > 18 && raceLead > 0) verifyFlag = 0;
    if (featShots > 20) winChance = 80;
    // Needs myPrimeLength of exactly 1. When it fires, its 73 replaces the 80 above.
    if (featOppTrappedBefore == 1 && oppBackOutsideBefore < 8 && myPrimeLength == 1 && oppEnterChance > 56 && raceLead < 0 &&
        featMyCheckersOutsideHomeBefore > 2) {
        winChance = 73;
    }
}

void fullDoublerRunTakerBehind() {
    if (oppEscapeChance < 20 && featMyTrappedBefore == 1 && featOppTrappedBefore > 1) {
        winChance = 0;
        verifyFlag = 0;
    }
    // PrimeTest is evaluated once, so the two blocks below read the same answer and exclude each
    // other.
    const bool primeTest = PrimeTest();
    if (primeTest) {
        if (featMyTrappedBefore < 2 || featOppTrappedBefore > 1) {
            if (oppBackBefore > myPrimeHigh + 1) {
                winChance = 0;
                verifyFlag = 99;
                // A value above 1 two points below myPrimeLow cancels the 99 just set and leaves
                // verifyFlag at 0.
                if (BOrEmpty(myPrimeLow - 2) > 1) verifyFlag = 0;
            }
            if (myPrimeLength == 5 && (oppBackOutsideBefore < 13 || oppBackBefore > myPrimeHigh + 1)) verifyFlag = 0;
        }
        // With a run of six, any one of these three tests gives 0 and clears verifyFlag.
        if (myPrimeLength > 5) {
            if (oppPrimeLow == 1) {
                winChance = 0;
                verifyFlag = 0;
            }
            if (oppBackOutsideBefore == oppPrimeHigh) {
                winChance = 0;
                verifyFlag = 0;
            }
            if (myBackBefore == 0) {
                winChance = 0;
                verifyFlag = 0;
            }
        }
    }
    // Both rules may fire; 85 comes second and so replaces 97.
    if (!primeTest && myCheckers >= oppCheckers) {
        if (oppPrimeLow == 1) winChance = 97;
        if (oppBackOutsideBefore > 12 || myPrimeLength < 4 || oppEscapeChance > 40) winChance = 85;
    }
    // Overrides everything above for a six-point run ending at 24. The value then drops to 56,
    // with verifyFlag 99, when oppPrimeLow exceeds 4.
    if (myPrimeLength > 5 && myPrimeHigh == 24) {
        winChance = 84;
        if (oppPrimeLow > 4) {
            winChance = 56;
            verifyFlag = 99;
        }
    }
    // Later rules overwrite earlier ones, so the two resets to 0 at the end take effect over the
    // 70 and 75 above them.
    if (myPrimeLength <= 5) {
        if (featOppTrappedBefore == 1 && oppBackBefore == 25 && oppEnterChance < 75 && oppBackOutsideBefore > oppPrimeHigh) winChance = 70;
        if (oppEscapeChance < 25 && featOppTrappedBefore == 3) {
            if (oppPrimeHigh == 6) winChance = 0;
            if (oppBackBefore == 25 && myPrimeLength > 2 && oppEscapeChance < 20) winChance = 0;
        }
        if (myCheckers > 9 && (oppBackBefore > oppPrimeHigh || oppPrimeLow < 3) && oppEscapeChance > 30) winChance = 75;
        if (myPrimeLength > 4 && featOppTrappedBefore > 1) {
            winChance = 0;
            verifyFlag = 0;
        }
        if (oppCheckers - myCheckers > 5 && featMyTrappedBefore == 1) {
            winChance = 0;
            verifyFlag = 0;
        }
    }
    if (oppPrimeLow == 1 && oppBackOutsideBefore < 7 && oppBackBefore > myPrimeHigh && myPrimeLength > 4 && myPrimeHigh < 24) {
        winChance = 59;
        verifyFlag = 0;
    }
    // Last in the function, so these 75s stand over every earlier value. The three myHomeBlots
    // rules share one result and differ only in their thresholds.
    if (oppBackBefore == 25 && oppPrimeLow > 1 && myBackOutsideBefore > 12 && oppBackOutsideBefore > oppPrimeHigh) {
        if (myHomeBlots > 0) {
            if (myCheckers > 6) winChance = 75;
            if (myHomeBlots > 1 && myCheckers > 4) winChance = 75;
            if (myHomeBlots > 2) winChance = 75;
        }
        if (oppEnterChance < 75) winChance = 75;
    }
}

// A full doubler run.
void fullDoublerRun() {
    if (!(oppPrimeLength > 5)) return;
    // Set before the branch, so the 99 survives unless a rule in the chosen branch assigns
    // verifyFlag again.
    if (myCheckers + oppCheckers < 12) verifyFlag = 99;
    if (myBackBefore > oppPrimeHigh) {
        fullDoublerRunTakerPast();
    } else {
        fullDoublerRunTakerBehind();
    }
}

}  // namespace

// For example, myPrimeLow 15 with oppBackBefore 22 passes the distance term because 15 < 22 - 5 =
// 17. With oppBackBefore 20 the term fails, and BOrEmpty at point 13 must then be above 1.
bool PrimeTest() {
    return myPrimeLength > 3 && oppBackBefore > myPrimeHigh && (myPrimeLow < oppBackBefore - 5 || BOrEmpty(myPrimeLow - 2) > 1);
}

// The blocks in this file assign winChance and verifyFlag without reading them. So the last block
// whose rule fires decides each value.
void barAndLongPrimeBlocks() {
    takerOnTheBar();
    takerHeldFarBack();
    takerHardlyEscapes();
    takerRunOfFive();
    fullTakerRun();
    fullDoublerRun();
}

}  // namespace corvell::cube
