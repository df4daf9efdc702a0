// The last three groups of the full rule base's first block: the taker's weak home
// board, the rearmost checkers, and the doubler's run ahead of the taker's rearmost.
#include "engine/cube/first_block.h"

#include "engine/engine.h"

namespace corvell::cube {

// Every rule inside that matches assigns winChance in source order, so the last matching rule
// decides and can lower an earlier, higher value. When the gate below fails, winChance keeps
// whatever earlier groups wrote.
void weakTakerHomeGroup() {
    // The gate for the whole group is oppEnterChance above 75 (the header's at most two taker home
    // points) and fewer than two taker points in the doubler's home board.
    if (oppEnterChance > 75 && featMyAnchorsBefore < 2) {
        // This needs a doubler run of five or more points with a taker checker trapped behind it.
        // B(24) > 1 asks for two or more taker checkers on point 24, since positive counts are the
        // taker's and negative ones the doubler's.
        if (oppPrimeLength > 4 && featMyTrappedBefore > 0 && oppEnterChance > 75 && B(24) > 1) winChance = 71;
        // BOrEmpty(oppPrimeLow - 1) < 1 asks that the point just below the doubler's four-point
        // run holds no taker checker. oppBackOutsideBefore must lie above the run's top, and the
        // taker needs two or more trapped checkers while its own run stays under four points.
        if (oppPrimeLength == 4 && BOrEmpty(oppPrimeLow - 1) < 1 && myEnterChance < 75 &&
            oppBackOutsideBefore > oppPrimeHigh && featMyTrappedBefore > 1 && oppEnterChance > 75 &&
            myPrimeLength < 4 && featOppTrappedBefore < 4) {
            winChance = 72;
        }
        // The taker's longest run is a single point.
        if (myPrimeLength == 1) {
            // B(17) < 2 means the taker has not made point 17. myBackBefore < oppPrimeLow puts the
            // taker's rearmost checker below the low end of a doubler run of four or more.
            if (B(17) < 2 && oppPrimeLength > 3 && myBackBefore < oppPrimeLow) winChance = 66;
            if (featOppTrappedBefore < 2) {
                if (B(18) < -1 && B(12) > 2 && oppBackBefore > 23 && oppPrimeLength > 1 && oppPrimeHigh > 5 &&
                    raceLead < -8) {
                    winChance = 66;
                }
                if (oppEnterChance > 75 && myEnterChance < 75 && oppBackBefore < 25 && raceLead < -20 &&
                    myBackOutsideBefore > oppBackOutsideBefore) {
                    winChance = 66;
                }
                if (featOppTrappedBefore < 2 && oppEnterChance == 97 && oppPrimeLow < 6 && oppPrimeHigh > 5 &&
                    raceLead < -10 && oppBackBefore < 23 && B(13) < -1 && featOppPointsInOppOuter > 0) {
                    winChance = 66;
                }
            }
            // B(2) + B(1) > 2 adds the taker's checkers on points 1 and 2. For example, two on
            // point 1 and one on point 2 give 3 and pass.
            if (featMyTrappedBefore > 3 && myEnterChance < 89 && B(2) + B(1) > 2) {
                // B(myPrimeHigh + 1) == -2 needs exactly two doubler checkers on the point right
                // above the taker's run; three or more doubler checkers there do not match.
                if (B(myPrimeHigh + 1) == -2 || featOppTrappedBefore < 2) winChance = 66;
            }
            if (myEnterChance < 75 && myEscapeChance < 25 && featMyAnchorsBefore == 0 &&
                oppBackOutsideBefore < myBackOutsideBefore && raceLead < -10 && featOppTrappedBefore < 2) {
                winChance = 66;
            }
            if (B(24) > 1 && featMyTrappedBefore > 0 && myCheckers == 15) winChance = 66;
            // This is the last rule in this branch, so its 70 replaces any 66 from the rules above
            // when the taker holds point 1 against a doubler run of four or more.
            if (B(12) < 2 && oppPrimeLength > 3 && B(1) > 1) winChance = 70;
        } else {
            if (myPrimeLength == 2 && B(17) < 2 && oppEnterChance > 75 && myBackBefore == 0 && myEnterChance < 89 &&
                oppPrimeLength > 1 && oppPrimeHigh > 5) {
                winChance = 69;
            }
        }
        if (B(1) > 1) {
            // myPrimeHigh < 22 keeps the point read by B(myPrimeHigh + 1) at 22 or below.
            // B(myPrimeHigh + 1) < -1 needs a doubler point directly above the taker's run.
            if (B(myPrimeHigh + 1) < -1 && myPrimeHigh < 22 && oppEscapeChance > 20 && B(24) > 1) winChance = 70;
        }
        // The taker holds at most one home point.
        if (oppEnterChance > 89) {
            // This branch covers oppEnterChance above 89. The rule asks for myBackBefore 0, a
            // doubler run of two or more topping out above point 5, and at most one trapped
            // doubler checker.
            if (myBackBefore == 0 && oppBackBefore < 25 && oppPrimeHigh > 5 && featOppTrappedBefore < 2 &&
                myPrimeLength < 5 && oppPrimeLength > 1) {
                winChance = 71;
            }
            if (oppPrimeHigh > 5 && featMyTrappedBefore > 0) {
                // myPrimeLow > myBackBefore + 5 keeps the taker's run more than five points above
                // its rearmost checker. For example, myBackBefore 3 needs myPrimeLow 9 or more.
                if (oppPrimeLength > 3 && oppBackOutsideBefore > oppPrimeHigh && myPrimeLow > myBackBefore + 5) {
                    if (featMyTrappedBefore > 1) winChance = 66;
                    if (featOppTrappedBefore < 3 && featOppBlotsInMyHome < 2 && myPrimeLow > oppBackBefore - 6) {
                        winChance = 66;
                    }
                }
                if (B(20) < -1 && featOppTrappedBefore < 4 && myEnterChance < 97 && oppBackBefore < 25 &&
                    oppBackOutsideBefore > myBackBefore + 6) {
                    if (featMyTrappedBefore > 1 || featOppTrappedBefore < 3) winChance = 67;
                    if (oppPrimeLow < 6 && myEnterChance < 89 && myEscapeChance < 30) winChance = 66;
                }
                if (myPrimeLength == 1 && myEnterChance < 97 && B(1) > -1 && featOppTrappedBefore < 3 && B(24) > -2 &&
                    oppBackBefore < 25 && myEscapeChance < 38) {
                    if (featShots > 10) {
                        if (oppPrimeLow < 6 && featMyBlotsInOppOuter > 0) winChance = 66;
                        if (B(1) > 1) winChance = 66;
                    }
                    // B(7) < -1 is a doubler point on 7. The rule also needs either no taker
                    // anchor or the taker's point on 1, and either two or more trapped taker
                    // checkers or more than 10 shots.
                    if (B(7) < -1 && myEnterChance < 89 && (featMyAnchorsBefore == 0 || B(1) > 1) &&
                        (featMyTrappedBefore > 1 || featShots > 10)) {
                        winChance = 66;
                    }
                }
                // Order matters here. With oppPrimeLow 3 this sets 77. The next rule can drop it
                // to 66 (myBackBefore 0, two trapped taker checkers, taker run under four). With a
                // five-point doubler run, the rule under oppPrimeLow < 5 then raises it to 70.
                if (oppPrimeLow < 4) {
                    if (oppEnterChance > 75) winChance = 77;
                    if (myBackBefore == 0 && featMyTrappedBefore > 1 && featOppTrappedBefore < 5 && myPrimeLength < 4) {
                        winChance = 66;
                    }
                }
                if (oppPrimeLow < 5) {
                    if (featMyTrappedBefore > 1 && oppPrimeLength > 3) {
                        if (oppPrimeLength > 4) winChance = 70;
                        if (B(1) > 1 && B(24) > -2) winChance = 71;
                    }
                    if (myPrimeLength == 1 && featOppTrappedBefore < 3 &&
                        (B(1) > 0 || oppPrimeHigh > myBackBefore + 5 || myEnterChance < 75)) {
                        winChance = 66;
                    }
                }
                if (oppPrimeLow < 6 && myEnterChance < 89 && B(1) > -1 && myPrimeLength < 4 &&
                    featMyTrappedBefore > 1 && featOppTrappedBefore < 3 && B(24) > -2 &&
                    (B(1) > 1 || featMyAnchorsBefore == 0)) {
                    winChance = 66;
                }
                if (myPrimeLength < 4 && myEnterChance < 89) {
                    if (featOppTrappedBefore < 3 && myPrimeLow > oppBackBefore - 6 && featMyTrappedBefore > 1) {
                        if (oppPrimeLength > 1) winChance = 66;
                        // This follows the 66 rule, so 72 stands when the taker's
                        // myBackOutsideBefore exceeds the doubler's and the doubler holds point
                        // 13.
                        if (myBackOutsideBefore > oppBackOutsideBefore && B(13) < -1) winChance = 72;
                    }
                    // A myEnterChance below 56 overrides both rules above with 68, provided point
                    // 24 is not a doubler point (B(24) > -2).
                    if (myEnterChance < 56 && B(24) > -2) winChance = 68;
                }
            }
            if (B(1) > 1) {
                if (B(24) > -2 && featMyTrappedBefore >= featOppTrappedBefore && oppPrimeHigh > 5 &&
                    oppPrimeLength > 2 && oppPrimeLength >= myPrimeLength) {
                    winChance = 66;
                }
                if (myBackOutsideBefore == myPrimeLow) winChance = 66;
                if (featMyTrappedBefore > 2 && oppBackBefore < 25) {
                    if (B(1) > 2 && myEnterChance < 97 && myPrimeLength == 1) winChance = 68;
                    if (B(12) < 3 && oppBackBefore < myPrimeLow) winChance = 66;
                }
                if (myPrimeLength < 4 && featMyTrappedBefore >= featOppTrappedBefore) {
                    if (myEnterChance < 89 && oppPrimeHigh > 5 && oppPrimeLength > 1 &&
                        oppEscapeChance >= myEscapeChance) {
                        winChance = 66;
                    }
                    if (oppBackBefore < 24 && B(24) > -2) winChance = 66;
                }
                if (myPrimeLength == 1 && B(7) < -1 && myEscapeChance < 15 && myEnterChance < 75) winChance = 66;
            }
            if (featMyTrappedBefore > 1 && featShots > 10 && B(1) > -1 && oppPrimeLength > 3 && myPrimeLength < 4) {
                winChance = 66;
            }
            // Two race rules apply here: 68 for B(12) > 1 with raceLead below -20, then 66 for
            // exactly two doubler checkers on point 20 with raceLead below -10. When both hold,
            // the later 66 stands.
            if (featOppTrappedBefore < 3 && myPrimeLength < 4 && myEnterChance < 75 && oppPrimeHigh > 5) {
                if (B(12) > 1 && raceLead < -20) winChance = 68;
                if (B(20) == -2 && raceLead < -10) winChance = 66;
            }
        } else {
            if (oppEnterChance > 75) {
                if (myBackBefore < oppPrimeLow && B(24) > 1 && oppBackBefore < 25 &&
                    featMyTrappedBefore >= featOppTrappedBefore) {
                    winChance = 71;
                }
                if (oppBackBefore < 25 && featMyTrappedBefore > 0 && oppPrimeLength > 4 && oppEscapeChance > 20) {
                    winChance = 66;
                }
                // B(17) == 0 means point 17 holds no checker of either side, and myPrimeLow above
                // 18 starts the taker's run at 19 or higher.
                if (B(17) == 0 && myPrimeLow > 18 && featMyTrappedBefore > 3) winChance = 70;
                if (B(20) < -1 && oppBackBefore == 20 && cubeDirectShotTargets < 2 && featOppBlotsInOppHome == 0 &&
                    (B(1) > 1 || featMyBlotsInOppHome > 1)) {
                    winChance = 66;
                }
            }
        }
        // This runs after both branches, so when it matches its 66 replaces any value they set. It
        // needs myBackBefore below 12 and oppBackBefore more than five points above it.
        if (myPrimeLow > 19 && oppEscapeChance > 70 && oppPrimeHigh > 5 && oppPrimeLength > 2 && B(1) > -2 &&
            myBackBefore < oppBackOutsideBefore && myBackBefore < 12 && oppBackBefore > myBackBefore + 5 &&
            featOppPointsInOppOuter > 0) {
            winChance = 66;
        }
    }
}

// There is no outer gate, so one of the two branches runs on every call. Every assignment except
// the 73, 72, 68 and 69 rules sets the double level 66.
void rearmostCheckersGroup() {
    // The doubler's rearmost checker above the taker's rearmost, below the taker's lowest outside checker.
    if (oppBackBefore < myBackOutsideBefore && featMyBack < oppBackBefore) {
        if (raceLead < -10 && featOppPointsInOppOuter + featOppBlotsInOppOuter > 0) winChance = 66;
        if (raceLead < -5 && myEnterChance < 75) winChance = 66;
    } else {
        // Otherwise the taker's rearmost checker (featMyBack) must be below 12 and more than two
        // points below featOppBackOutfield, or nothing in this group fires.
        if (featMyBack < 12 && featOppBackOutfield - featMyBack > 2) {
            if (featMyBack < oppPrimeLow) {
                if (oppEnterChance > 56 && oppEscapeChance > 30 && myEscapeChance < 20 && B(24) > 1 &&
                    (oppPrimeHigh > myBackBefore + 5 || myEnterChance < 56 || featMyTrappedBefore > 1)) {
                    winChance = 73;
                }
                // oppBackBefore == myPrimeHigh + 1 puts the doubler's rearmost checker right above
                // the taker's run. The inner test then asks that point to be a doubler point.
                if (oppEnterChance > 75 && oppEscapeChance > 20 && myEnterChance < 89 && (B(1) > 1 || featShots > 20) &&
                    oppBackBefore == myPrimeHigh + 1) {
                    if (B(myPrimeHigh + 1) < -1) winChance = 66;
                }
                if (raceLead < 0 && featOppPointsInOppOuter > 0) {
                    if (featMyCheckersOutsideHomeBefore > oppOutsideBefore && oppBackBefore < 17) winChance = 66;
                    if (oppBackBefore < 13) winChance = 66;
                }
                // B(0) counts the taker's checkers on the bar, so this block needs at least one
                // there. B(0) > 1 below needs two, and B(0) > 2 needs three.
                if (B(0) > 0 && myPrimeLength < 5) {
                    if (featOppTrappedBefore < 2 && myEnterChance < 56 && myPrimeLength < 4 && raceLead < -40) {
                        winChance = 66;
                    }
                    if (myEnterChance < 97 && B(0) > 1) {
                        if (oppEnterChance > 89 && myBackOutsideBefore == myPrimeLow) winChance = 66;
                        if (oppPrimeHigh > 5 && myEnterChance < 97) {
                            if (oppPrimeLow < 5) winChance = 66;
                            if (myEnterChance == 31 && oppBackBefore < 25) winChance = 66;
                            if (myEnterChance < 89) {
                                if (B(0) > 2) winChance = 66;
                                if (oppEnterChance > 89 && myPrimeLength == 1 && oppEscapeChance > 40 &&
                                    cubeOppRunPoints > 0 &&
                                    featBlotsInDirectRangeOutfield + featBlotsBelowOppBack > 0) {
                                    winChance = 66;
                                }
                                if (featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1) winChance = 66;
                                if (oppEnterChance > 75 && featOppTrappedBefore < 4) {
                                    if (B(1) == 1) winChance = 66;
                                    if (oppPrimeLength > 2) winChance = 66;
                                }
                                if (B(1) > -1 && featOppBlotsInOppHomeBefore > 0) winChance = 66;
                                if (myEnterChance < 75 && oppBackBefore < 25 && oppEscapeChance >= myEscapeChance) {
                                    winChance = 66;
                                }
                            }
                        } else {
                            // myEnterChance < 97 already holds here, so this else means
                            // oppPrimeHigh is 5 or less. It repeats the exact myEnterChance == 31
                            // test and also requires a doubler checker in its outer board.
                            if (myEnterChance == 31 && oppBackBefore < 25 &&
                                featOppBlotsInOppOuter + featOppPointsInOppOuter > 0) {
                                winChance = 66;
                            }
                        }
                        if (oppEnterChance > 75 && B(1) > -2 && oppEnterChance == 97 && featOppTrappedBefore < 3) {
                            winChance = 66;
                        }
                    }
                }
            }
            // This is a second set of rules, independent of the featMyBack < oppPrimeLow test, for
            // a doubler point on 20 with myEnterChance below 89.
            if (B(20) < -1 && myEnterChance < 89) {
                if (myEnterChance < 75 && featMyTrappedBefore > 0 && myPrimeLow > oppBackBefore - 6 &&
                    featOppTrappedBefore < 4 && raceLead < 0 && oppEnterChance > 75) {
                    if (oppPrimeLow < 6) winChance = 66;
                    if (B(8) + B(7) < -1) winChance = 66;
                }
                if (myEnterChance < 56 && raceLead < 0 && featOppTrappedBefore < 3 &&
                    (featShots > 10 || featMyBlotsInOppHome == 1)) {
                    winChance = 66;
                }
                if (myEnterChance < oppEnterChance && featMyTrappedBefore > 1 && B(13) < -1 &&
                    featOppTrappedBefore < 3 && B(8) < -1) {
                    winChance = 66;
                }
                if (oppPrimeHigh > 5 && featMyTrappedBefore > 0) {
                    if (oppPrimeLow < 6 && oppEnterChance > 31) {
                        if (featShots > 10) {
                            if (B(1) > -1 && B(7) < -1 && oppPrimeLength > 2) winChance = 66;
                            // BOrEmpty(oppPrimeLow - 1) == -1 is a single doubler checker just
                            // below its run, and BOrEmpty(oppPrimeLow - 2) < -1 is a doubler point
                            // two below. With oppPrimeLow 4, these are points 3 and 2.
                            if (BOrEmpty(oppPrimeLow - 1) == -1 && BOrEmpty(oppPrimeLow - 2) < -1 &&
                                oppEnterChance > 56) {
                                winChance = 66;
                            }
                        }
                        if (featMyTrappedBefore > 2 && myBackOutsideBefore == myPrimeLow && myEnterChance > 56) {
                            winChance = 72;
                        }
                        if (oppPrimeLength > 3 && myEnterChance < 89 && oppEnterChance > 56 && B(24) > 0 && B(1) > -1 &&
                            B(12) < 2) {
                            winChance = 68;
                        }
                    }
                    if (oppPrimeLow < 5 && featMyTrappedBefore > 0 && oppBackBefore < 25) {
                        if (B(8) < -1) {
                            // B(myBackBefore + 6) < -1 asks for a doubler point exactly six above
                            // the taker's rearmost checker; myBackBefore 5 reads point 11.
                            if (B(myBackBefore + 6) < -1 && featMyTrappedBefore > 1) winChance = 66;
                            if (featShots > 0 && oppEnterChance > 56) winChance = 66;
                        }
                        if (myEnterChance < 75 && featShots > 10 && oppEnterChance > 56) winChance = 69;
                    }
                    if (oppPrimeLow < 4 && featMyTrappedBefore > 1 && myPrimeLength < 4) winChance = 66;
                    if (oppEnterChance > 75 && myEnterChance < 89 && B(8) < -1 && myBackOutsideBefore < 13 &&
                        oppPrimeLength < 4 && featShots > 10 && featOppTrappedBefore == 2) {
                        winChance = 66;
                    }
                    if (myEscapeChance < 20 && oppPrimeHigh > myBackBefore + 5 && featOppTrappedBefore < 4 &&
                        raceLead < 0) {
                        winChance = 66;
                    }
                    if (myEscapeChance < 10 && myEnterChance < 75 && oppEnterChance > 31 &&
                        (featMyTrappedBefore > 1 || featOppTrappedBefore < 3)) {
                        winChance = 66;
                    }
                }
                if (featShots > 10 && raceLead < 0 && featOppBlotsInOppHome == 0 && featOppTrappedBefore < 3) {
                    winChance = 66;
                }
                if (B(1) > 1 && oppBackBefore < 25) winChance = 66;
            }
            // This sits outside the B(20) block but still inside the else branch. It covers a
            // doubler run of five or more starting at point 2 against a taker run starting at 20
            // or higher.
            if (oppPrimeLength > 4 && oppPrimeLow == 2 && myPrimeLow > 19 && oppEnterChance > 31 && raceLead < 20 &&
                featMyCheckersOutsideHomeBefore > 1 && oppBackBefore > myBackBefore + 5) {
                winChance = 66;
            }
        }
    }
}

void runAheadOfRearmostGroup() {
    // The condition requires myBackOutsideBefore above 18 or equal to myPrimeLow, and a doubler
    // run of three or more whose top exceeds both point 5 and myBackBefore + 4. For example,
    // myBackBefore 2 needs oppPrimeHigh 7 or more.
    if ((myBackOutsideBefore > 18 || myBackOutsideBefore == myPrimeLow) && oppPrimeLength > 2 &&
        oppPrimeHigh > myBackBefore + 4 && oppPrimeHigh > 5) {
        if (oppPrimeLength > 3 && oppEnterChance > 31 &&
            (featMyTrappedBefore > 1 || featOppTrappedBefore < 3 || myBackOutsideBefore > 18) &&
            (oppBackBefore < 24 || oppEscapeChance > 30 || oppPrimeLength == 5)) {
            winChance = 66;
        }
        // This adds a single doubler checker just below a run starting under point 4, and more
        // than two occupied points among the six counted by cubeOppRunPoints.
        if (oppPrimeHigh > 5 && oppPrimeLow < 4 && BOrEmpty(oppPrimeLow - 1) == -1 && cubeOppRunPoints > 2) {
            winChance = 66;
        }
    }
}

}  // namespace corvell::cube
