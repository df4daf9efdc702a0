// The full rule base's first block and its first two groups: the taker exposed to
// shots, and the taker with checkers trapped behind the doubler's run.
#include "engine/cube/first_block.h"

#include "engine/engine.h"

namespace corvell::cube {

// Runs only when featShots exceeds 10. It reads the precomputed features and the board, and its
// only effect is to assign winChance. Tests run top to bottom, so where several match, the last
// one in the text decides the value. A test that does not match leaves whatever the caller or an
// earlier test stored.
void exposedToShotsGroup() {
    // Everything in the group sits under this test, so with ten shots or fewer the function
    // returns with winChance untouched.
    if (featShots > 10) {
        // Many shots, and at most one doubler checker on the bar.
        if (featShots > 18 && B(25) > -2) {
            // Most tests from here down to the B(25) == 0 check store the same 66, so any one
            // matching is enough and their order among themselves does not matter. Only the later
            // tests that store 0 can undo them.
            if (oppEscapeChance > 50 && oppEnterChance > 56 && featMyCheckersOutsideHome > 2) winChance = 66;
            // The enter-chance thresholds used throughout (97, 89, 75, 56, 31) sit near 100 -
            // 2.778 x n^2 for n = 1 to 5 held points (about 97.2, 88.9, 75.0, 55.6, 30.6). Each
            // such comparison is therefore a test on how many home points the other side holds.
            if (oppEnterChance > 75 && myPrimeLength < 3 && myEnterChance < 89) {
                if (raceLead < 10 && myEnterChance < 75) winChance = 66;
                if (oppEnterChance > 89 && myEscapeChance < 40) winChance = 66;
            }
            if (oppEnterChance > 89 && oppPrimeLength < 4 && featOppTrappedBefore < 2 && featMyTrappedBefore > 0 &&
                myEscapeChance < 40) {
                winChance = 66;
            }
            // The doubler-blot clause passes either when the doubler has no blot in its home or
            // when its escape chance is above 40.
            if (raceLead < -10 && (featOppBlotsInOppHomeBefore == 0 || oppEscapeChance > 40) &&
                featOppTrappedBefore < 2 && featMyTrappedBefore > featOppTrappedBefore) {
                winChance = 66;
            }
            if (oppPrimeLength > 4 && myEscapeChance < 10) winChance = 66;
            // oppPrimeHigh > myBackBefore + 5 asks that the top of the doubler's run lie more than
            // five points above the taker's rearmost checker. For example, myBackBefore 2 needs
            // oppPrimeHigh 8 or higher.
            if (oppPrimeLength > 3 && oppPrimeHigh > myBackBefore + 5 && featMyTrappedBefore > 1 &&
                oppEnterChance > 56 && myPrimeLength < 3) {
                winChance = 66;
            }
            if (oppPrimeLength > 2 && myPrimeLength < 3 && myEscapeChance < 30 && oppEscapeChance > 32 && B(17) < 2 &&
                myBackBefore < 12) {
                winChance = 66;
            }
            if (myEnterChance < 56) winChance = 66;
            // With both escape conditions met, a single trapped taker checker is enough only when
            // cubeOuterPoints is zero. Two trapped checkers, or myEnterChance under 75, are enough
            // on their own.
            if (myEscapeChance < 23 && oppEscapeChance > 32) {
                if (featMyTrappedBefore > 0 && cubeOuterPoints == 0) winChance = 66;
                if (featMyTrappedBefore > 1) winChance = 66;
                if (myEnterChance < 75) winChance = 66;
            }
            // myPrimeLow > oppBackBefore - 6 places the low end of the taker's run at most five
            // points below the doubler's rearmost checker. For example, oppBackBefore 22 admits
            // myPrimeLow 17 or higher. The same test recurs through both groups.
            if (myPrimeLength < 5 && featMyPointsAbovePrime == 0 && featMyBlotsInOppHome > 0 &&
                myPrimeLow > oppBackBefore - 6) {
                winChance = 66;
            }
            if (oppEscapeChance > 30 && raceLead < -10 && oppBackOutsideBefore < 7) winChance = 66;
            // B(0) > 0 means taker checkers on point 0, the opposite end from the doubler's bar at
            // 25.
            if (B(0) > 0) {
                if (myEnterChance < 89 && myEscapeChance < 25) winChance = 66;
                if (myEscapeChance < 20) winChance = 66;
            }
            // Narrows the outer B(25) > -2 to no doubler checker on point 25 at all.
            if (B(25) == 0) {
                // This is the only 75 in this run of tests, and the next line keeps it only while
                // shots stay at 20 or below.
                if (myEnterChance < 75 && raceLead < 0) winChance = 75;
                // This line reads winChance itself, so its effect depends on what came before. Any
                // value above 20, whether set above or by the caller, drops to 66 when shots
                // exceed 20. For example, 75 from the line above with 22 shots becomes 66. A 0 or
                // any value of 20 or less is left alone.
                if (winChance > 20 && featShots > 20) winChance = 66;
            }
            // The zeroing tests start here and come after every 66 above, so a match wipes those
            // results out. Only the tests after the many-shots block can set 66 again.
            if (oppPrimeLength < 5 && featMyTrappedBefore < 4 && myPrimeLength > 2) {
                if (oppEscapeChance < 25) {
                    // oppBackBefore < myPrimeLow has the doubler's rearmost checker below the low
                    // end of the taker's run. The next test instead needs it above myPrimeHigh.
                    if ((featOppBlotsInOppHomeBefore > 0 || myPrimeLength > 4) && oppBackBefore < myPrimeLow &&
                        featMyTrappedBefore == 0 && raceLead > -7) {
                        winChance = 0;
                    }
                    if (oppBackBefore > myPrimeHigh && myBackBefore > 0 && featMyTrappedBefore < 2 &&
                        oppEnterChance < 56) {
                        winChance = 0;
                    }
                }
                // Every board index computed by subtraction in these groups goes through BOrEmpty.
                // Here it reads the point just below the doubler's run and needs two or more taker
                // checkers there.
                if (BOrEmpty(oppPrimeLow - 1) > 1 && myEnterChance > 75) winChance = 0;
            }
            // This test ignores run lengths, so with 19 to 21 shots it can zero the result from
            // the race and back-checker features alone.
            if (featShots < 22 && featMyBack > oppBackOutsideBefore && featEffectiveRaceLeadBefore > -10) winChance = 0;
            if (myPrimeLow < 20) {
                // oppBackBefore > myPrimeHigh means the doubler's rearmost checker is still above
                // the top of the taker's run.
                if (myEnterChance > 31 && oppBackBefore > myPrimeHigh) {
                    if (myEscapeChance > 30) {
                        // B(8) > -2 allows at most one doubler checker on point 8. The last clause
                        // caps the doubler's outer-board points and blots together at one.
                        if (oppPrimeHigh < 7 && oppCheckers == 15 && B(8) > -2 &&
                            featOppPointsInOppOuter + featOppBlotsInOppOuter < 2) {
                            // B(1) and B(2) both below -1 means the doubler holds points 1 and 2.
                            if (B(1) < -1 && B(2) < -1) winChance = 0;
                            if (myEnterChance > 56 && B(1) < 2 && myBackBefore > 0) winChance = 0;
                        }
                        if (myEnterChance > 75 && oppPrimeLength < 2 && featMyTrappedBefore < 3 && B(12) > 1) {
                            winChance = 0;
                        }
                    }
                    // This sits inside the enter-chance and rearmost-checker test but outside the
                    // escape test. So two or more doubler home blots zero the chance even when the
                    // taker's escape chance is low.
                    if (featOppBlotsInOppHomeBefore > 1) winChance = 0;
                }
                if (featShots < 25 && oppPrimeLength < 6 && myBackBefore > oppPrimeHigh && oppEscapeChance < 20 &&
                    featOppTrappedBefore > 2) {
                    winChance = 0;
                }
                if (oppPrimeHigh < 6 && oppEscapeChance < 20 && oppBackBefore > myBackBefore + 5) winChance = 0;
            }
            // This is the last test of the many-shots block. myCheckers under 15 means fewer than
            // 15 taker checkers are counted.
            if (myCheckers < 15 && oppBackBefore < myBackBefore + 6 && oppPrimeLength < 6) winChance = 0;
        }
        // From here on the tests sit only under featShots > 10 and run after the zeroing block. A
        // match here therefore restores 66 (or 71) over a 0 set above.
        if (oppEnterChance > 75 && myEnterChance < 89 && myBackBefore < oppPrimeLow && myPrimeLength == 1 &&
            featMyTrappedBefore > 1 && oppPrimeLength > 2) {
            winChance = 66;
        }
        // oppPrimeLow == 2 with a length above 4 puts the doubler's run on points 2 through 6 or
        // higher.
        if (oppPrimeLength > 4 && oppPrimeLow == 2 && oppEnterChance > 56 && myPrimeLength < 4) {
            if (B(12) > 1) {
                if (featShots > 15 && featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1) winChance = 66;
                if (B(13) < -1 && featShots > 10) winChance = 66;
            }
            // This runs after the two 66 tests and overrides them with 71 when it matches.
            if (featShots > 16 && oppEnterChance > 75) winChance = 71;
        }
        if (featMyTrappedBefore > 1 && myEnterChance < 75 && myPrimeLength < 3 && oppEscapeChance > 30 &&
            oppEnterChance > 56) {
            winChance = 66;
        }
        // As the last test of the group, a match here ends the group at 66 whatever came before.
        if (oppBackBefore < 13 && raceLead < 0) winChance = 66;
    }
}

// Acts only when at least one taker checker is trapped. Like the shots group, it only reads
// features and assigns winChance, and it never reads winChance itself. Since firstBlock runs it
// second, any match here replaces what the shots group stored. Within it, later tests override
// earlier ones.
void trappedBehindRunGroup() {
    if (featMyTrappedBefore > 0) {
        if (myPrimeLength == 1 && oppEnterChance > 31 && oppPrimeHigh > 5) {
            // B(24) > 1 asks for two or more taker checkers on point 24. Trapped counts must be at
            // least equal, and with a single trapped taker checker raceLead must also be negative.
            if (B(24) > 1 && featMyTrappedBefore >= featOppTrappedBefore && myCheckers == 15 &&
                (raceLead < 0 || featMyTrappedBefore > 1)) {
                winChance = 66;
            }
            if (oppEnterChance > 75 && myEnterChance < 89) {
                // This stores 71, but the next line can still replace it with 66 when its own
                // board test matches.
                if (oppEscapeChance > 40 && featShots > 10 && oppPrimeLength > 1 && myEscapeChance < 30) winChance = 71;
                if (B(24) > -2 && B(1) > 2) winChance = 66;
            }
            // The first clause passes for myBackBefore above 3, or when the taker's rearmost
            // checker sits directly below the doubler's run. For example, oppPrimeLow 3 with
            // myBackBefore 2 passes.
            if ((myBackBefore > 3 || myBackBefore == oppPrimeLow - 1) && featOppTrappedBefore < 2 &&
                oppBackOutsideBefore < 12 && raceLead < -10) {
                winChance = 66;
            }
        }
        // The doubler's run reaches above point 5.
        if (oppPrimeHigh > 5) {
            // myBackBefore == 0 puts the taker's rearmost checker on point 0, so this large branch
            // covers the taker with a checker at that end.
            if (myBackBefore == 0) {
                // oppBackBefore < 25 keeps the doubler's rearmost checker off point 25.
                if (myEnterChance < 89 && oppBackBefore < 25 && featOppTrappedBefore < 3) {
                    if (myPrimeLength < 3 && oppEnterChance > 56 &&
                        featOppBlotsInOppOuter + featOppPointsInOppOuter > 0) {
                        // The highest values sit in this branch (78 here, 80 below). Any later
                        // matching test with a lower value replaces them, because nothing compares
                        // before storing.
                        if (featMyBlotsInOppHomeBefore > 0 && cubeOppRunPoints > 0 && B(1) > -1 &&
                            featOppBlotsInMyOuter < 2) {
                            winChance = 78;
                        }
                        if (raceLead < -10 && oppEscapeChance > 30) {
                            if (featOppBlotsInOppHomeBefore == 1) winChance = 78;
                            if (oppEnterChance > 75 && myEnterChance < 75) winChance = 66;
                        }
                    }
                    if (oppPrimeHigh > 5 && myCheckers >= oppCheckers) {
                        // 80 is the largest value either group stores. The 70 tests right after it
                        // overwrite it whenever one of them matches.
                        if (oppPrimeLength > 4 && myPrimeLength < 4) winChance = 80;
                        if (oppPrimeLength > 3 && myPrimeLength < 5) {
                            if (myEnterChance < 56 && featOppTrappedBefore < 3) winChance = 70;
                            if (myPrimeLow > oppBackBefore - 5 && featMyTrappedBefore >= featOppTrappedBefore) {
                                winChance = 70;
                            }
                            // For example, oppPrimeLow 3, oppBackBefore 21 and myPrimeLow 16 pass
                            // the run tests, since 16 is above 21 - 6 = 15.
                            if (oppPrimeLow < 4 && myPrimeLength < 3 && myPrimeLow > oppBackBefore - 6) winChance = 70;
                        }
                        if (oppPrimeLow < 4 && myPrimeLength < 3 && oppBackBefore < 22) winChance = 70;
                        if (oppPrimeLength > 1 && myEnterChance < 89 && B(1) > -1) {
                            if (myPrimeLength == 1 && B(24) > 1 && oppEnterChance > 56 && featOppTrappedBefore < 3) {
                                winChance = 66;
                            }
                            // oppBackBefore == myPrimeHigh + 1 puts the doubler's rearmost checker
                            // on the point just above the taker's run.
                            if (myPrimeLength < 5 && oppBackBefore == myPrimeHigh + 1 && myEnterChance < 75) {
                                winChance = 71;
                            }
                        }
                        // This compares the two enter chances directly rather than against a
                        // threshold.
                        if (myEnterChance < oppEnterChance && myPrimeLength == 1 &&
                            featMyTrappedBefore >= featOppTrappedBefore && oppEscapeChance > 30 &&
                            myEscapeChance < 25) {
                            winChance = 66;
                        }
                        if (oppEnterChance > 56 && myPrimeLength < 4 && myPrimeLow < 20) {
                            if (oppPrimeLength > 2) {
                                if (oppEnterChance > 75 && B(1) > -1) winChance = 70;
                                if (myEnterChance < 56 && oppPrimeLength > 3) winChance = 66;
                            }
                            if (B(24) > -2 && myEnterChance < 56 && myBackOutsideBefore == myPrimeLow) winChance = 66;
                        }
                        if (oppEnterChance > 89 && myEnterChance < 89) {
                            if (featMyTrappedBefore > 1) winChance = 66;
                            if (myEnterChance < 75) winChance = 66;
                        }
                        // myPrimeLow > 19 places the taker's whole run above point 19.
                        if (myPrimeLow > 19 && oppEnterChance > 31 && featOutfieldPointsGainedAhead == 0 &&
                            featMyCheckersOutsideHomeBefore > 2) {
                            winChance = 66;
                        }
                    }
                    // The 70 at the end of this nest comes last. So when myEnterChance is under 56
                    // and myPrimeLength under 5, it replaces a 66 stored just above.
                    if (featOppTrappedBefore < 2) {
                        if (myPrimeLow > oppBackBefore - 6) {
                            if (myPrimeLength < 4) {
                                if (B(17) < 1 && B(8) < -1) winChance = 66;
                                if (oppPrimeLow < 5 && B(8) < -1) winChance = 66;
                            }
                            if (myEnterChance < 56) winChance = 66;
                        }
                        if (myEnterChance < 56 && myPrimeLength < 5) winChance = 70;
                    }
                    // cubeDirectShotTargets counts doubler blots within six points past a taker
                    // checker. When B(0) > 0, computeCubeFeatures replaced it with
                    // featOppBlotsInOppHomeBefore, so in that case this asks for no doubler home
                    // blots.
                    if (myEnterChance < 75 && featOppTrappedBefore < 2 && raceLead < -10 &&
                        cubeDirectShotTargets == 0 && (myPrimeLow > oppBackBefore - 4 || oppEscapeChance > 30)) {
                        winChance = 66;
                    }
                }
                if (oppPrimeHigh > 5 && oppBackBefore < 25) {
                    if (oppPrimeLow < 6) {
                        // cubeOppHomePoints is n recovered from myEnterChance by inverting 100 -
                        // 2.778 x n^2 through ROUND. Equality with 7 - oppPrimeLow asks that count
                        // to match the points from the run's low end up to 6. For example,
                        // oppPrimeLow 3 needs 4 (points 3 to 6), and myEnterChance 56 gives
                        // sqrt(44 / 2.778), about 3.98, which rounds to 4.
                        if (cubeOppHomePoints == 7 - oppPrimeLow && featShots > 10 && myPrimeLow > oppBackBefore - 6 &&
                            myPrimeLength < 4 && featMyCheckersOutsideHomeBefore - featMyTrappedBefore < 2 &&
                            B(6) < -2 && B(8) < -1) {
                            winChance = 66;
                        }
                    }
                    if (myPrimeLength < 4) {
                        // B(20) < -1 means the doubler holds point 20.
                        if (B(20) < -1 && myEnterChance <= oppEnterChance) {
                            if (raceLead < 7) {
                                if (raceLead < -10) winChance = 66;
                                // cubeOppRunPoints counts points over the six from oppPrimeLow:
                                // any doubler checker outside its home, or three or more inside
                                // it. It stays 0 unless myEnterChance < 89 and oppPrimeHigh > 5.
                                if (oppBackBefore == 20 && cubeOppRunPoints > 2) winChance = 66;
                                if (myEnterChance < 75 && B(1) > -1 && oppPrimeLow < 6) winChance = 70;
                            }
                            if (myEnterChance < 56) winChance = 66;
                            if (myEnterChance < 89 && featOppPointsInOppOuter + featOppBlotsInOppOuter > 0 &&
                                featOppAnchors < 2) {
                                if (oppEnterChance > 89 && featMyTrappedBefore > 1) winChance = 66;
                                if (myEnterChance < 75 && oppEnterChance > 56) winChance = 66;
                            }
                        }
                        if (oppEnterChance > 31) {
                            if (myPrimeLength == 1 && oppPrimeLength > 2 && featMyTrappedBefore > 1) winChance = 66;
                            if (myEnterChance < 75 && oppPrimeLength >= myPrimeLength) {
                                // oppPrimeLength > 4 appears in both bracketed clauses, so on its
                                // own it satisfies both.
                                if (featShots > 10 && (B(24) > -3 || oppPrimeLength > 4) &&
                                    (myPrimeLow > oppBackBefore - 6 || featMyTrappedBefore > 1 || oppPrimeLength > 4)) {
                                    winChance = 70;
                                }
                                if (myPrimeLength == 1 && oppPrimeLength > 2) {
                                    if (featOppTrappedBefore < 3 && B(24) > 1 &&
                                        featOppTrappedBefore == -B(oppBackBefore) && myBackOutsideBefore > 13) {
                                        winChance = 66;
                                    }
                                    if (featMyBlotsInOppHome > 0 && B(8) < -1) winChance = 66;
                                }
                            }
                            if (myEnterChance < 56 && myPrimeLength < 3 && B(24) > 1) winChance = 70;
                        }
                        // Needs a doubler blot directly below its run and a doubler point two
                        // below it.
                        if (oppEnterChance > 75 && BOrEmpty(oppPrimeLow - 1) == -1 && BOrEmpty(oppPrimeLow - 2) < -1) {
                            if (oppEscapeChance > 31) {
                                if (B(1) > 1) winChance = 66;
                                if (B(24) > -1 && myEnterChance < 89) winChance = 70;
                            }
                            if (myEscapeChance < 28 && featOppTrappedBefore < 3) winChance = 66;
                        }
                    }
                    // The last of these three needs oppEnterChance over 89; it runs after the
                    // others and stores the same 66.
                    if (oppEnterChance > 56) {
                        if (oppPrimeLow < 5 && featMyCheckersOutsideHomeBefore < 4 &&
                            (myPrimeLow > 19 || myPrimeLength == 1) && (featMyTrappedBefore > 1 || featShots > 10)) {
                            winChance = 70;
                        }
                        if (oppPrimeLow < 3 && oppBackBefore < 25 && myPrimeLength < 5 &&
                            (oppBackOutsideBefore > 7 || myPrimeLength < 3)) {
                            winChance = 66;
                        }
                        if (oppEnterChance > 89 && myEnterChance < 75) winChance = 66;
                    }
                    // B(1) > -3 allows up to two doubler checkers on point 1.
                    if (oppEnterChance > 75 && myPrimeLength == 1 && B(1) > -3) {
                        if (myEnterChance < 89) {
                            // Needs four or more taker checkers on point 12 and three or more
                            // doubler checkers on point 8.
                            if (B(12) > 3 && B(13) > -2 && B(8) < -2) winChance = 66;
                            if (oppPrimeLow < 5 && oppPrimeLength > 3) winChance = 69;
                        }
                        if (oppEnterChance > 89 && oppPrimeLow < 6 && B(8) < 1 && featShots > 10 &&
                            featOppTrappedBefore < 4 && featMyBlotsInOppHomeBefore > 0) {
                            winChance = 66;
                        }
                    }
                    if (featMyTrappedBefore > 1 && B(1) > -1) {
                        if (oppEnterChance > 89) {
                            if (myPrimeLength == 1 && B(12) > 1 && B(13) < -1 && featOppTrappedBefore < 3 &&
                                (oppPrimeLength > 1 || B(8) < -2)) {
                                winChance = 66;
                            }
                            if (myEnterChance < 89) {
                                // This compares escape chances directly. The 68 on the next line
                                // overrides it when two or more taker blots sit in the doubler's
                                // home and cubeOppRunPoints exceeds 2.
                                if (oppEscapeChance > myEscapeChance) winChance = 66;
                                if (featMyBlotsInOppHome > 1 && cubeOppRunPoints > 2) winChance = 68;
                            }
                        }
                        if (oppPrimeLow < 6 && (oppPrimeHigh > 6 || B(8) < 0) && oppEnterChance > 89 &&
                            myPrimeLength < 3 && raceLead < -10) {
                            winChance = 66;
                        }
                    }
                }
                // The trapped difference must be at least 3, for example 4 taker checkers trapped
                // against 1.
                if (featMyTrappedBefore - featOppTrappedBefore > 2 && oppEnterChance < 97 && featMyAnchorsBefore < 2 &&
                    oppEscapeChance > 35 && BOrEmpty(oppPrimeLow - 1) < 2 && (oppPrimeLength > 2 || B(8) < -1)) {
                    winChance = 66;
                }
                if (B(0) > 1 && myPrimeLength < 5 && myEnterChance < 89 && myPrimeLength < 4 &&
                    featMyBlotsInMyOuter + featMyBlotsInOppOuter > 1 && oppBackBefore < 25) {
                    winChance = 66;
                }
            }
            // myPrimeLow > oppBackBefore - 5 is one point stricter than the range test. For
            // example, oppBackBefore 22 now needs myPrimeLow 18 or higher.
            if (myPrimeLow > oppBackBefore - 5 && oppEnterChance > 56) {
                if (featShots > 10 && featMyCheckersOutsideHomeBefore > oppOutsideBefore &&
                    featMyTrappedBefore >= featOppTrappedBefore &&
                    (B(8) < -1 || oppPrimeHigh == 7 || myEnterChance < 89)) {
                    winChance = 66;
                }
                if (featMyTrappedBefore > 1 && myEnterChance < 56 && myBackOutsideBefore == myPrimeLow) winChance = 66;
                if (myPrimeLength == 1 && B(17) < 1 && oppEnterChance > 75 &&
                    featMyTrappedBefore > featOppTrappedBefore && B(1) > -1 && B(5) < 1 && B(4) < 1 &&
                    featMyAnchorsBefore < 2 && (oppPrimeLength > 1 || B(8) < -1)) {
                    winChance = 66;
                }
                if (featMyAnchorsBefore > 1 && oppEnterChance > 75 && BOrEmpty(oppPrimeLow - 1) < 2) winChance = 66;
            }
            // As in the earlier rearmost-point check, every trapped doubler checker must stand on
            // the doubler's rearmost point, here with oppBackBefore below 22.
            if (oppBackBefore < 22 && B(oppBackBefore) == -featOppTrappedBefore && myPrimeLow > oppBackBefore - 6) {
                if (featMyAnchorsBefore > 0) {
                    if (B(1) > 1 && oppPrimeLow < 6 && myEnterChance < 89 && B(12) < 2) winChance = 66;
                    if (oppPrimeHigh > myBackBefore + 5 && oppPrimeLength > 2) winChance = 66;
                }
                // Needs the doubler to hold the point six above the taker's rearmost checker.
                if (B(myBackBefore + 6) < -1 && oppPrimeLength > 3 && featShots > 10) winChance = 66;
            }
        }
        // At most one doubler checker trapped behind the taker's run.
        if (featOppTrappedBefore < 2 && featMyTrappedBefore > 0) {
            // Strictly more taker checkers must be trapped; with the enclosing test that means,
            // for example, 2 against 0 or 1.
            if (featMyTrappedBefore > featOppTrappedBefore) {
                if (oppEnterChance > 75 && myPrimeLength < 3 && myEnterChance < 97) {
                    if (myBackBefore == 0 && oppEnterChance > 89 && featMyTrappedBefore > 1 &&
                        featMyAnchorsBefore == 0) {
                        winChance = 66;
                    }
                    if (B(1) > 1 && featMyTrappedBefore > 2) winChance = 66;
                    if (raceLead < -5 && B(24) > 0) winChance = 66;
                    if (raceLead < -10 && featMyTrappedBefore > 1 && oppBackBefore < 25) {
                        if (B(1) > -1 && oppEscapeChance > 25 && oppEnterChance > 89) winChance = 66;
                        if (myPrimeLength == 1) {
                            if (B(18) == 1 && featMyTrappedBefore > 2) winChance = 66;
                            if (featMyBlotsInOppHome > 1 && myEnterChance < 89) winChance = 68;
                        }
                    }
                }
                // myPrimeHigh == 19 pins the top of the taker's run to point 19.
                if (myPrimeLength < 4 && myPrimeHigh == 19 && oppEnterChance > 75 && B(1) > 0 && raceLead < -5 &&
                    B(8) < -1 && oppBackOutsideBefore < 14) {
                    if (B(24) > 1) winChance = 66;
                    if (B(1) > 2 && myBackOutsideBefore > 12) winChance = 66;
                }
                if (featMyTrappedBefore > 2 && oppBackBefore < 25) {
                    if (B(1) > 1) {
                        // This passes unless myEnterChance is 97 or more and myEscapeChance is 42
                        // or more.
                        if ((myEnterChance < 97) || (myEscapeChance < 42)) winChance = 66;
                    }
                    if (oppEnterChance > 56 && myPrimeLength < 3 && myBackOutsideBefore > 12) winChance = 66;
                    // raceLead < -40 is the steepest race threshold in these groups.
                    if (oppOutsideBefore < featMyCheckersOutsideHomeBefore && oppOutsideBefore < 3 && raceLead < -40) {
                        winChance = 66;
                    }
                }
                if (raceLead < -20 && myPrimeLength < 4 && oppEnterChance > 75 && featMyTrappedBefore > 2 &&
                    featMyAnchorsBefore == 1 && cubeDirectShotTargets == 0 && B(4) < 2 && B(5) < 2) {
                    winChance = 66;
                }
            }
            if (myBackBefore == 0 && myEnterChance < 89 && oppPrimeHigh > 5) {
                // The bracket passes on any one of these: myEnterChance under 56, exactly one
                // doubler home blot, or a doubler run longer than two points.
                if (myEnterChance < 75 && (myEnterChance < 56 || featOppBlotsInOppHome == 1 || oppPrimeLength > 2)) {
                    if (myPrimeLow > oppBackBefore - 5) {
                        // With myPrimeLength 4, the extra test allows at most one doubler checker
                        // six points below oppBackBefore. Shorter runs pass on the next line
                        // without it.
                        if (myPrimeLength == 4 && BOrEmpty(oppBackBefore - 6) > -2) winChance = 70;
                        if (myPrimeLength < 4) winChance = 70;
                    }
                    if (oppBackBefore < myPrimeLow) winChance = 70;
                    // This 67 is stored after the 70 tests, so a match here lowers a 70 just
                    // stored. The 66 test that follows can lower it further.
                    if (featShots > 10 && myPrimeLength < 4 && myPrimeLow > oppBackBefore - 6) winChance = 67;
                    if (myEnterChance < 56 && myPrimeLow > oppBackBefore - 6 &&
                        featOppPointsInOppOuter + featOppBlotsInOppOuter > 0) {
                        winChance = 66;
                    }
                }
                if (raceLead < -30 && featShots > 10 && myPrimeLow > myBackBefore - 4) winChance = 66;
                if (oppPrimeLow < 5 && B(8) < -1 && B(7) < 0 && myPrimeLength < 4 &&
                    myBackOutsideBefore > oppBackOutsideBefore) {
                    winChance = 66;
                }
            }
            if (raceLead < -10 && oppOutsideBefore < 3 && myBackOutsideBefore > 12 && B(24) > 1 &&
                (myEnterChance < 75 || oppPrimeLow == 1)) {
                winChance = 70;
            }
            // The three 70 tests under this share raceLead < -20 and no counted direct-shot
            // targets, and they act as alternatives.
            if (raceLead < -20 && myPrimeLength < 5 && myPrimeLow > oppBackBefore - 6 && cubeDirectShotTargets == 0) {
                if (oppEnterChance > 75 && myPrimeLength < 3 && oppPrimeLength > 1 && myPrimeLow > oppBackBefore - 4) {
                    winChance = 70;
                }
                if (myBackOutsideBefore == myPrimeLow) winChance = 70;
                if (oppBackOutsideBefore < 12 && B(12) < 2 && oppEnterChance > 56) winChance = 70;
            }
        }
        // The doubler holds five points or more in a row.
        if (oppPrimeLength > 4) {
            if (myPrimeLength < 3 && oppEnterChance > 56) {
                if (oppBackBefore < 25) {
                    // Subtracts the taker checkers on the point just below the doubler's run from
                    // the taker's trapped count. For example, 3 trapped with 1 checker there gives
                    // 2, which passes; a doubler checker there raises the difference instead.
                    if (featMyTrappedBefore - BOrEmpty(oppPrimeLow - 1) > 1) winChance = 70;
                    if (oppPrimeLow < 4 && B(19) < 3 && featOppTrappedBefore < 3) winChance = 69;
                }
                if (featMyTrappedBefore > 0 && myPrimeLength == 1 && B(17) < 2) winChance = 66;
            }
            if (myPrimeLength < 5 && myPrimeLow > oppBackBefore - 6) {
                if (oppPrimeLow < 3 && myBackOutsideBefore > 13 && featShots > 10) winChance = 70;
                // The 71 here overrides the 70 from the line above whenever more than two taker
                // checkers are trapped.
                if (featMyTrappedBefore > 2) winChance = 71;
            }
            // myBackBefore < oppPrimeLow - 1 leaves at least one point between the taker's
            // rearmost checker and the doubler's run. For example, myBackBefore 1 with oppPrimeLow
            // 3 passes.
            if (myBackBefore < oppPrimeLow - 1 && myPrimeLength < 5) {
                if (raceLead > 30 && B(24) > -2) winChance = 70;
                if (featOppTrappedBefore < 3 && oppEnterChance > 75) winChance = 69;
                if (myPrimeLow > 18 && B(17) < 2 && oppPrimeLow < 5) winChance = 68;
                // Needs exactly two doubler checkers directly above the taker's run. As the
                // block's last line, its 71 overrides any 68, 69 or 70 set just above.
                if (B(myPrimeHigh + 1) == -2 && oppPrimeLow < 5) winChance = 71;
            }
        }
        // A doubler run of four or more with the taker's rearmost checker below its top.
        if (oppPrimeLength > 3 && myBackBefore < oppPrimeHigh) {
            // This whole nest needs at most one trapped doubler checker or at least one doubler
            // anchor.
            if (featOppTrappedBefore < 2 || featOppAnchors > 0) {
                if (oppEnterChance > 56 && myPrimeLength < 3) {
                    if (B(24) > 1 && B(19) < 2 && oppPrimeHigh > myBackBefore + 5) winChance = 70;
                    if (B(20) < -1 && featOppTrappedBefore < 4 && oppBackBefore < 25 &&
                        (featOppTrappedBefore < 3 || oppEnterChance > 75)) {
                        winChance = 66;
                    }
                }
                if (myPrimeLength < 4) {
                    if (B(myPrimeHigh + 1) < -1) {
                        // BOrEmpty(myPrimeLow - 2) < 2 allows at most one taker checker two points
                        // below its run.
                        if (B(1) > 1 && BOrEmpty(myPrimeLow - 2) < 2) winChance = 71;
                        if (oppPrimeLow < 4 && featMyTrappedBefore > 1 && oppEnterChance > 75 && myPrimeHigh < 21 &&
                            BOrEmpty(myPrimeHigh - 5) < 2) {
                            winChance = 66;
                        }
                    }
                }
                if (myEscapeChance < 12 && featMyTrappedBefore > 1 && B(24) > -1 && myPrimeLength < 3 &&
                    oppEnterChance > 31) {
                    winChance = 66;
                }
                if (oppBackBefore < 23 && myPrimeLength < 3 && oppPrimeHigh > myBackBefore + 5 && B(12) < 2) {
                    winChance = 66;
                }
            }
            // This runs after the nest above, so its 66 and 69 results replace those.
            if (myEnterChance < 75 && myPrimeLength < 5 && featOppTrappedBefore < 4 && oppBackBefore < 25) {
                if (oppPrimeHigh > myBackBefore + 5 && oppEnterChance > 56 && oppBackOutsideBefore > oppPrimeHigh &&
                    (myPrimeLow > oppBackBefore - 6 || myPrimeLength < 4)) {
                    winChance = 66;
                }
                if (oppPrimeLow < 4 && oppPrimeHigh > 5) {
                    if (featMyTrappedBefore > 1 && oppBackBefore == myPrimeHigh + 1 && featShots > 10) winChance = 69;
                    if (myPrimeLow > oppBackBefore - 6 && featOppTrappedBefore < 3 && myPrimeLength < 4 &&
                        featMyBlotsInOppHome > 0) {
                        if (oppEnterChance > 75 && B(13) > -2 && B(1) > -1) winChance = 69;
                        if (oppEnterChance > 56 && myPrimeLength < 3 && oppEscapeChance > 25) winChance = 66;
                    }
                }
            }
        }
        // From here the tests drop the run-length guards above and sit only under the group's
        // trapped test. Each still overwrites earlier results.
        if (myPrimeLength < 4 && myBackBefore < oppPrimeLow && featMyTrappedBefore >= featOppTrappedBefore) {
            // B(25) > -2 allows at most one doubler checker on point 25. With B(1) > 0 also
            // required, the bracket passes with two or more taker checkers on point 1, or when
            // oppBackBefore is under 24.
            if (oppPrimeLength > 2 && featOppTrappedBefore < 3 && B(1) > 0 && B(24) > -1 && B(25) > -2 &&
                (B(1) > 1 || oppBackBefore < 24) && oppEnterChance > 56) {
                winChance = 66;
            }
            if (oppPrimeLength > 1) {
                if (oppPrimeHigh > 5 && myEnterChance < 89 && cubeDirectShotTargets < 2) {
                    if (featOppTrappedBefore < 3 && oppBackBefore < 22 && B(24) > 1) winChance = 66;
                    if (B(1) > -1 && oppEnterChance > 75 && myEnterChance < 89 && B(12) < 2 && B(24) > -2 &&
                        B(8) + B(7) < -1) {
                        winChance = 66;
                    }
                }
                // Needs the point above the taker's run held by the doubler, with the doubler's
                // rearmost checker standing on that same point.
                if (B(myPrimeHigh + 1) < -1 && myEnterChance < 89 && oppEnterChance > 31 && B(1) > 1 &&
                    oppBackBefore == myPrimeHigh + 1) {
                    winChance = 66;
                }
            }
        }
        if (myEnterChance < 89 && oppPrimeLength > 2 && oppPrimeHigh > 5 && myPrimeLow > oppBackBefore - 5) {
            if (myEnterChance < 75 && myEscapeChance < 15 && raceLead < -5 && featOppTrappedBefore < 2) winChance = 70;
            if (myPrimeLength == 2 && oppBackBefore == myPrimeHigh + 1 && BOrEmpty(oppPrimeLow - 1) < 2) {
                if (B(myBackBefore + 6) < -1 && featMyBlotsInOppHome > 0) winChance = 66;
            }
        }
        // These are the group's last tests, so whenever they match with myEnterChance under 56
        // they set its final value.
        if (myEnterChance < 56) {
            // The 70 stored here is turned to 66 on the next line when the taker's rearmost
            // checker is on point 0 and myPrimeLength is 1.
            if (oppEnterChance > 56 && oppEscapeChance > 50) winChance = 70;
            if (myBackBefore == 0 && myPrimeLength == 1 && oppEnterChance > 56) winChance = 66;
        }
    }
}

// Runs the groups in a fixed order, and does nothing to winChance when neither condition holds.
// trappedBehindRunGroup, run second, replaces a result of exposedToShotsGroup whenever one of its
// own tests matches.
void firstBlock() {
    // The doubler holds its 6-point or three or more of its home points.
    if (B(6) < -1 || myEnterChance < 89) {
        // Running first, this group's featShots > 20 test reads the winChance the caller left, not
        // a value from another group.
        exposedToShotsGroup();
        trappedBehindRunGroup();
        weakTakerHomeGroup();
        rearmostCheckersGroup();
        runAheadOfRearmostGroup();
    }
}

}  // namespace corvell::cube
