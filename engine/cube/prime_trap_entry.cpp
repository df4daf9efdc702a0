// Nine blocks of the full cube rule base for positions in which the taker's run
// holds the doubler's rear checkers, one side's checkers are trapped, or the
// chances to enter from the bar decide. Each block is entered on its own
// condition; the last rule that fires sets the level.
#include <cmath>

#include "engine/cube/full_rules.h"

namespace corvell::cube {

namespace {

// The taker's run in front of the doubler's rear checker.
void runInFrontOfRearChecker() {
    // The block is entered only when the doubler's rear checker is above the top of the taker's
    // run and at least six points above its low end, and the run is four or more points long. For
    // example, oppBackBefore 20 with a run from 10 to 14 passes, since 10 < 15 and the length is
    // 5.
    if (!(oppBackBefore > myPrimeHigh && myPrimeLow < oppBackBefore - 5 && myPrimeLength > 3)) return;
    // Both rules below can fire. The second is tested last, so when both hold the level ends at
    // 55, not 50.
    if (oppPrimeHigh < myBackBefore + 5 && myBackOutsideBefore < myPrimeLow) winChance = 50;
    if (oppBackBefore == 25 && oppEscapeChance < 10 && myBackOutsideBefore < 19) winChance = 55;
}

// Every one of the eight tests must hold together to set 53. Because this block runs after the
// previous one, 53 replaces any 50 or 55 already set.
void directShotsWithTheTakerOnItsBar() {
    if (cubeDirectShotTargets > 0 && oppEnterChance < 56 && myPrimeLength > 3 && myPrimeLow < 20 && myEnterChance > 56 &&
        oppPrimeLength < 5 && myBackBefore == 0 && featOppBlotsInOppHome > 0) {
        winChance = 53;
    }
}

// The taker's run of four or more below point 20.
void longRunBelow20() {
    // The block needs a taker run of four or more points, starting below 20, and a taker enter
    // chance above 31.
    if (!(myPrimeLength > 3 && myPrimeLow < 20 && myEnterChance > 31)) return;
    // This group needs both rear checkers placed against the runs. The taker's rear checker is
    // above 0 and below the doubler's run, the doubler's rear checker is above 12, and B(12) > 1.
    if (B(12) > 1 && oppBackBefore > 12 && myBackBefore < oppPrimeLow && myBackBefore > 0 && oppOutsideBefore > 1) {
        if ((myEscapeChance > 25 || raceLead > -7) && oppPrimeLength < 3 && myEnterChance > 56 && B(8) > -2 && myBackBefore == 1 &&
            featMyTrappedBefore < 3) {
            winChance = 60;
        }
        // This rule is tested after the one that sets 60. When both hold, the level ends at the
        // lower value 56.
        if (oppPrimeLength < 3 && oppPrimeHigh < 7 && B(8) > -2 && featMyAnchorsBefore > 0 &&
            (B(oppPrimeHigh) == -2 || featOppBlotsInOppOuter == 0)) {
            winChance = 56;
        }
    }
    // This rule stands outside the B(12) group, so it can set 56 on its own and overwrites either
    // value from above.
    if (oppPrimeHigh < 6 && myEnterChance > 75 && oppBackBefore > myBackBefore + 4 && oppOutsideBefore == 2 && B(oppBackBefore) == -2) {
        winChance = 56;
    }
}

// A zero here replaces any level set by the earlier blocks. It needs the taker's rear checker
// above 12 and raceLead above 24, with either featShots below 20 or a doubler run shorter than
// four.
void takerFarAheadInTheRace() {
    if (myBackBefore > 12 && raceLead > 24 && oppEnterChance < 75 && (featShots < 20 || oppPrimeLength < 4)) winChance = 0;
}

// The taker enters easily.
void takerEntersEasily() {
    if (!(myEnterChance > 89 && myPrimeLow < 20 && B(24) < 2 && oppBackBefore > myPrimeHigh)) return;
    if (featMyAnchorsBefore > 1 && featOppTrappedBefore > 1 && B(20) > -2) {
        if (B(5) > 1 && featMyTrappedBefore > 5) winChance = 60;
        if (B(24) < -1) winChance = 60;
        if (B(12) > 1) winChance = 60;
    }
    if (featMyAnchorsBefore > 2 && myPrimeLength > 2) winChance = 60;
}

// The doubler has at least as many trapped checkers as the taker.
void doublerTrappedAsMuch() {
    // The test uses >=, so equal trapped counts also enter. For example, 2 against 2 passes.
    if (!(featOppTrappedBefore >= featMyTrappedBefore)) return;
    // This first zero leaves verifyFlag as it was. The later zeros in this block also clear
    // verifyFlag.
    if (myBackBefore == 0 && featOppBlotsInOppHomeBefore > 0 && featOppBlotsInMyHomeBefore > 1 && oppEnterChance < 75 && myEnterChance > 56) {
        winChance = 0;
    }
    if (oppBackBefore > 23 && myBackBefore > 0 && featMyTrappedBefore == 1 && featOppTrappedBefore > 1 && oppEscapeChance < 20 &&
        oppEnterChance < 89) {
        winChance = 0;
    }
    if (oppEscapeChance <= myEscapeChance && featOppTrappedBefore > featMyTrappedBefore && oppEscapeChance < 25 && oppEnterChance < 75) {
        // Either rule in this group sets the level to zero and clears the flag. The group's outer
        // tests already require the doubler to have strictly more trapped checkers and no better
        // escape chance.
        if (B(0) < 2 && featOppTrappedBefore > 2 && oppPrimeLength < 4) {
            winChance = 0;
            verifyFlag = 0;
        }
        if (B(oppBackBefore - 6) > 1) {
            winChance = 0;
            verifyFlag = 0;
        }
    }
    if (myPrimeLength > 3 && oppEscapeChance < 15 && myPrimeLow < oppBackBefore - 5 && B(24) < -1) {
        winChance = 0;
        verifyFlag = 0;
    }
}

// The doubler's run low in its home board.
void doublerRunLow() {
    // The block is entered only when the doubler's run tops out below point 5 and the taker's run
    // starts below 20.
    if (!(oppPrimeHigh < 5 && myPrimeLow < 20)) return;
    if (oppOutsideBefore > 1 && myBackOutsideBefore < oppBackBefore - 4 && myEscapeChance > 50 && myBackBefore < 7 &&
        myBackBefore > oppPrimeHigh) {
        if (featOppPointsInOppOuter == 0 && (myEnterChance > 56 || myPrimeLength > 3 || oppOutsideBefore > 2)) winChance = 4;
        // This rule adds a second path to 4 that needs B(8) > -4 and MOD(oppOutsideBefore, 2) ==
        // 1. The outer test oppOutsideBefore > 1 means the first value it accepts is 3.
        if (B(8) > -4 && MOD(oppOutsideBefore, 2) == 1) winChance = 4;
    }
    // This rule is tested after the group, so its 5 replaces a 4 whenever the taker has fewer than
    // three checkers outside home and raceLead is above -10.
    if (featMyCheckersOutsideHomeBefore < 3 && raceLead > -10) winChance = 5;
}

// A short doubler run.
void shortDoublerRun() {
    if (!(oppPrimeHigh < 7 && B(8) > -2 && myEnterChance > 31 && oppPrimeLength < 4)) return;
    if (myPrimeLength > 2 && oppBackBefore > myPrimeHigh) {
        // The second rule in this group is tested later, so 2 wins over 1 when both hold.
        if (B(25) < 0 && featOppTrappedBefore > 1 && B(12) > 1) winChance = 1;
        if (oppPrimeLow > 3 && B(oppPrimeLow - 1) > 1 && myBackBefore > 0 && featMyTrappedBefore < 5 && oppBackOutsideBefore > 12 &&
            oppBackOutsideBefore < myPrimeLow) {
            winChance = 2;
        }
    }
    if (myCheckers < 15 && oppCheckers > myCheckers && myEnterChance > 56) winChance = 3;
    // This is the block's last rule. Its 4 overrides the 1, 2 or 3 set above.
    if (oppPrimeHigh < 6 && oppEscapeChance < 20 && oppOutsideBefore > 1 && raceLead > -10 && oppBackBefore > myBackBefore + 5) winChance = 4;
}

// The doubler on the bar, and the taker's anchors against it.
void entryWithEasyEscape() {
    // This block is reached only through doublerRunAbove4, with myEnterChance above 75,
    // myEscapeChance above 20 and oppPrimeLow above 4. The 45 rule is tested after the 60 rule and
    // overrides it.
    if (oppBackBefore == 25 && myEscapeChance > 30 && oppPrimeLength < 3) {
        if (oppEnterChance < 97 && featMyTrappedBefore < 3 && oppEscapeChance < 50 && B(12) > 1 && B(0) < 2) winChance = 60;
        if (myPrimeLength > 2 && oppBackOutsideBefore == oppPrimeHigh && myBackBefore == 1) winChance = 45;
    }
    // Inside this group, 59 can replace 55. The final rule of the group then drops any of them to
    // 4.
    if (oppBackBefore == 25 && featMyCheckersInOppHome - featOppTrappedBefore < 4 &&
        (featOppTrappedBefore > 1 || featOppBlotsInOppHomeBefore > 0 || oppBackOutsideBefore > 13)) {
        if (featMyTrappedBefore < 4) {
            if (B(17) > 1 && B(1) < 2 && oppPrimeLow > 5) winChance = 55;
            if (B(25) < -1 && (B(1) < 2 || featMyTrappedBefore < 3)) winChance = 59;
        }
        if (myPrimeHigh > 19 && featShots < 18) winChance = 59;
        if (oppEnterChance < 97 && featMyTrappedBefore - featOppTrappedBefore < 2 && oppEscapeChance < 50 &&
            (B(13) < -2 || myPrimeLength < 3) && (oppEscapeChance < 40 || featOppTrappedBefore > 1)) {
            winChance = 4;
        }
    }
    if (B(0) < 2 && B(6) < -1 && B(13) < -1 && myBackBefore < 6) {
        // Every clause must hold, including an exact myEnterChance of 97 and B(1) below 3.
        const bool holdsTheMidpointGame =
            (oppEscapeChance < 36 || B(1) < 2 || B(18) > 0 || featMyHomePoints > 2 || B(18) < -1) && oppPrimeLength < 3 &&
            oppBackBefore > myBackOutsideBefore && featMyCheckersInOppHome - featOppTrappedBefore < 4 && myEnterChance == 97 &&
            (oppEnterChance < 97 || oppBackBefore > myPrimeHigh || B(1) < 2) && (B(1) < 2 || oppBackBefore > 13 || myPrimeLength > 1) &&
            (oppBackBefore > 13 || oppEnterChance < 97) &&
            (oppBackBefore > myPrimeHigh || featMyBlotsInOppHomeBefore + featMyAnchorsBefore > 1) && myBackBefore > 0 &&
            myBackOutsideBefore < myPrimeLow && B(1) < 3 && featMyAnchorsBefore < 2 && (B(24) < 2 || featOppTrappedBefore > 1 || B(7) > 1);
        if (holdsTheMidpointGame) winChance = 60;
        // These rules follow the 60 rule, so any of them can lower the level that
        // holdsTheMidpointGame set. Within the group, 5 replaces 0 when both hold.
        if (featOppTrappedBefore > 1) {
            if (oppBackBefore == 25) {
                if (B(1) < 1 && myPrimeLength > 1) winChance = 0;
                if (oppEnterChance < 89 && myEnterChance > 75 && oppEscapeChance < 35) winChance = 5;
            }
            if (oppEscapeChance < 30 && myPrimeLow < oppBackBefore - 5 && featOppTrappedBefore > 2) winChance = 5;
        }
        if (oppPrimeLength == 1 && myEscapeChance > 30 && B(20) > -2 && featMyAnchorsBefore > 1 && myBackBefore < 3 &&
            (oppEscapeChance < 20 || featOppPointsInOppOuter < 2) && (myEnterChance > 89 || myPrimeLow < 19 || myPrimeLength > 1) &&
            (B(1) + B(2) < 4 || myEscapeChance > 45)) {
            winChance = 6;
        }
    }
    // This is the last rule of the block. Its 7 overrides every value set above it.
    if (B(19) > 1 && B(17) > 1 && B(18) > 0 && B(1) < 2 && featOppBlotsInMyHomeBefore > 1 && featMyTrappedBefore < 3) winChance = 7;
}

// This block runs only when oppBackBefore is 25 and the doublerRunAbove4 gate holds. In the first
// group, 57 is tested last and replaces an 8.
void doublerOnItsBar() {
    if (myBackOutsideBefore < oppBackOutsideBefore && myEnterChance > 89 && myPrimeLow < 20 && oppEscapeChance < 50) {
        if (myPrimeLength > 1 && featMyTrappedBefore < 4 && B(1) < 3 && (myPrimeLength < oppPrimeLength || B(24) < 0)) winChance = 8;
        if (oppPrimeLength == 1) winChance = 8;
        if (cubeDirectShotTargets > 0 && oppEnterChance < 89 && B(19) > 2) winChance = 57;
    }
    // This group's two rules both set 9, so either one is enough. They can replace an 8 or a 57
    // from the group above.
    if (featOppTrappedBefore > 1) {
        if (oppEnterChance < 75 && oppEscapeChance < 20) winChance = 9;
        if (myPrimeLength > 2 && oppEscapeChance < 30 && B(24) == -1 && featMyTrappedBefore < 3 && oppPrimeHigh < myBackBefore + 6) {
            winChance = 9;
        }
    }
}

// The doubler's home points the taker's enter chance stands for.
word homePointsFromEnterChance() { return static_cast<word>(ROUND(std::sqrt((100 - myEnterChance) / F(2.778f)))); }

// This block is reached when the doubler's run is shorter than four and its rear checker is above
// the taker's rearmost checker outside home.
void doublerBehindTheTaker() {
    if (oppBackBefore > 13 && cubeOppRunPoints < 2 && B(1) < -1 && oppBackBefore > myBackBefore + 6 && B(24) < 2 &&
        (oppPrimeLength < 3 || oppBackBefore > myPrimeHigh || cubeDirectShotTargets > 1) &&
        (myPrimeLength > 1 || featMyAnchorsBefore > 1 || raceLead > -20 || oppBackBefore == 25 || featOppTrappedBefore > 1) &&
        (myBackBefore > 0 || featOppBlotsInOppHomeBefore > 0)) {
        winChance = 10;
    }
    if (raceLead > 0) {
        if (myBackBefore > 3 && featShots < 28 && (oppEnterChance < 97 || oppBackBefore == 25) &&
            (B(24) < 1 || myEnterChance > 75 || featMyTrappedBefore < 2) && (oppEnterChance < 75 || myPrimeLow < 20)) {
            // All three rules set 11, so any one of them firing is enough.
            if ((oppEscapeChance < 25 || featShots < 11) && cubeOppPointsAbove12 > 0 && myEscapeChance > 15) winChance = 11;
            if (oppBackBefore == 25) winChance = 11;
            if (myEnterChance > 75) winChance = 11;
        }
        if (featMyTrappedBefore < 2 && raceLead > 20 && myPrimeLow < 20) {
            // When the taker has a rear checker, the home test passes at once. Otherwise the
            // doubler's home points are estimated from the enter chance. For example,
            // myEnterChance 75 gives sqrt(25 / 2.778), about 3. Since the entry gate keeps
            // oppPrimeLow above 4, 7 - oppPrimeLow is at most 2, and 3 passes.
            bool homeTest = myBackBefore > 0;
            if (!homeTest) {
                // The estimate is stored in cubeOppHomePoints rather than a local, so it stays set
                // after this call.
                cubeOppHomePoints = homePointsFromEnterChance();
                homeTest = cubeOppHomePoints > 7 - oppPrimeLow;
            }
            if (homeTest && (raceLead > 30 || featOppTrappedBefore > 1 || W(18) < -1)) winChance = 11;
        }
    }
    if (oppEnterChance < 89 && oppBackBefore > myBackBefore + 6 && featMyTrappedBefore < 5) {
        if (oppBackBefore == 25 && myPrimeHigh > 20 && oppEscapeChance < myEscapeChance) winChance = 13;
        // This rule needs an enter chance of exactly 31. Besides setting 13, it clears verifyFlag.
        if (oppEnterChance == 31 && featOppBlotsInOppHomeBefore > 0 && myBackBefore > 0 && oppBackBefore > 12 &&
            (featMyTrappedBefore < 2 || B(oppBackBefore) < -2) && (raceLead > -10 || oppOutsideBefore > 6)) {
            winChance = 13;
            verifyFlag = 0;
        }
        if (oppEnterChance < 75 && oppEscapeChance < 20 && oppBackBefore > myPrimeHigh) {
            if (featOppTrappedBefore > 0 && B(0) < 2) {
                if (oppEnterChance < 56) winChance = 13;
                if (myBackOutsideBefore < oppBackBefore - 6 && oppBackBefore > 20) winChance = 13;
            }
            // The 49 is tested after the 13 rules of this group, so it replaces them when the
            // taker also has an escape chance above 33 and a race lead.
            if (myEscapeChance > 33 && myEnterChance > 56 && raceLead > 0) winChance = 49;
        }
        if (featMyAnchorsBefore > 0 && oppBackBefore == 25 && B(oppPrimeLow - 1) > 1 && myBackBefore < oppPrimeLow - 1 &&
            (oppPrimeLength < 2 || B(1) < -1)) {
            winChance = 13;
        }
        // This is the block's last rule. A zero here replaces every level set above.
        if (B(24) < -1 && featMyTrappedBefore < 4 && raceLead > 0 && oppEscapeChance < 40) winChance = 0;
    }
}

// The doubler's run starts above point 4.
void doublerRunAbove4() {
    // The three sub-blocks run in this order, and a later one can overwrite an earlier one. When
    // oppBackBefore is 25, both entryWithEasyEscape and doublerOnItsBar may run.
    if (!(myEnterChance > 56 && oppPrimeLow > 4)) return;
    if (myEnterChance > 75 && myEscapeChance > 20) entryWithEasyEscape();
    if (oppBackBefore == 25) doublerOnItsBar();
    if (oppPrimeLength < 4 && oppBackBefore > myBackOutsideBefore) doublerBehindTheTaker();
}

}  // namespace

// Each block checks its own entry, so all nine run every time. Values set by doublerRunAbove4 take
// precedence over those of the earlier blocks.
void primeTrapAndEntryBlocks() {
    runInFrontOfRearChecker();
    directShotsWithTheTakerOnItsBar();
    longRunBelow20();
    takerFarAheadInTheRace();
    takerEntersEasily();
    doublerTrappedAsMuch();
    doublerRunLow();
    shortDoublerRun();
    doublerRunAbove4();
}

}  // namespace corvell::cube
