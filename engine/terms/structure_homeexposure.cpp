// The structure term's exposure branch for a candidate that leaves an opponent
// checker in the mover's home board or on the bar: first rules, then the mover's
// blots on the six points just below that checker, which it can hit directly. The
// home-blot exposure judgement (JudgeBlotExposure) grades them: an unacceptable
// exposure costs a penalty; an acceptable one is weighed by the exposed point, the
// hit it may follow and what the blot builds. A single home blot then counts its
// cover numbers. Without a blot below the opponent's checker, closed-board and
// trapping bonuses apply while an opponent checker is on the bar.
//
// Rules keep their order, one statement each; odd-looking rules are intended.
// W and B are the positions after and before the candidate, both in the mover's view.
#include "engine/engine.h"
#include "engine/terms/structure.h"
#include "engine/terms/terms.h"

namespace corvell::structure {

namespace {

// Reads of the builder rules: the opponent's run can lie so low that a distance
// reaches below point 0; such a point is off the board and holds nothing.
int Wboard(int p) { return p < 0 ? 0 : Wpos(p); }

// ---------------------------------------------------------------------------
// First rules
// ---------------------------------------------------------------------------

void applyFirstExposureRules() {
    if (featOutfieldPointsGained + featHomePointsGained > 0 && featOppBack > featNewHomePointTop && myBackBefore < 12 &&
        oppPrimeLength < 6 && oppEscapeChanceBefore > oppEscapeChance &&
        (featHomePointsGained > 1 || myPrimeLength > 4 || featPointValueGain == maxPointValueGain) &&
        (featOppAnchors > 0 || Wpos(25) > -2))
        scoreTerm5 += 10 * (oppEscapeChanceBefore - oppEscapeChance);
    if (myHomeBlots > 1 && raceLead < 0) scoreTerm5 -= 20;
    if (featMyBlotsInMyOuter > 1 && featShots > 19 && featOppBack < 25 && featHomePointsGained < 1)
        scoreTerm5 -= 5 * featShots;
    if (featOppBack < 22 && Wpos(featOppBack + 1) > 0) scoreTerm5 += 1;
    if (Wpos(25) > -2 && featMyBlotsInMyOuter + featMyBlotsInOppOuter > 2 && featMyHomePoints < 5 &&
        myEscapeChance < 30 && (featOppBack < 24 || featOppTrapped > 1 || featMyBackPastPrime < oppBackOutsideBefore) &&
        (featShots > 3 || (featMyBlotsInOppHome > 0 && myBackOutsideBefore > oppBackOutsideBefore))) {
        scoreTerm5 -= 8 * (featMyBlotsInOppOuter + featMyBlotsInMyOuter);
        if (myBackBefore == 1) scoreTerm5 += 10;
    }
    scoreTerm5 += 3 * featOutfieldPointsGained;
}

// ---------------------------------------------------------------------------
// After the judgement
// ---------------------------------------------------------------------------

// Rules for every judged candidate; x is the exposed point.
void applyJudgedExposureRules(int x) {
    if (minShots < 11 && Wpos(25) == -1) {
        scoreTerm5 += 110 - 10 * hitRollCount;
        if (featOppBlotsInMyHome > 0) scoreTerm5 += 5 * (hitRollCount - featShots);
        if (myPrimeLength < maxPrimeLength && Bpos(x) == 0) scoreTerm5 -= 30;
    }
    if (x > myPrimeHigh) {
        for (int p = myPrimeLow; p <= myPrimeHigh; ++p) {
            if (Wpos(p) > 2) scoreTerm5 += 1;
        }
        if (myBackOutsideBefore == myPrimeLowBefore && Bpos(x) == -1 && featOppBlotsInMyHomeBefore > 1)
            scoreTerm5 += 7;
    }
    if (featBlotsInDirectRangeOutfield > 2) scoreTerm5 -= 4;
}

// The exposure was judged unacceptable: the penalty P, the last assignment winning.
void scoreUnacceptableExposure(StructureLocals& L) {
    int P = 0;
    if (myEscapeChance < 12 || oppPrimeLength > 4) P = 1000;
    if (featShots > 19) {
        if (myBackBefore > 11) P = 1000;
        if (featBlotsBelowOppBack > 1) {
            P = 1000;
            if (featOppBlotsInMyHomeBefore == featOppBlotsInMyHome) P = 2000;
        }
    }
    if (minShots < 11 && myEnterChance < 97 && (Wpos(25) > -2 || featMyBack < oppPrimeLow || featMyBack > 12)) {
        if (myEscapeChance < oppEscapeChance) P = 2000;
        if (maxHomeGainWithHomeHit > featHits) P = 2000;
    }
    if (oppPrimeLength > 5) P = 2000;
    if (featMyBack > oppPrimeHigh && myEscapeChance < 20 && raceLead > 0) P = 2000;

    if (P > 0) {
        if (featPointValueGain > 0 && L.pointValueDiscount == 0) scoreTerm5 -= 40 * featPointValueGain;
        scoreTerm5 -= P;
        if (myPrimeLength > 4) scoreTerm5 += 400;
    }
    scoreTerm5 += 10 * featBlitzBuilders - 500;
}

// ---------------------------------------------------------------------------
// Acceptable exposure: exposed point and hit rules
// ---------------------------------------------------------------------------

// A covering play that keeps a lead in the outfield, with the exposed point x.
void scoreCoveringLead(int x) {
    int f = 0;
    if (featMyBack > featOppBackOutfield) f = 1;
    if (myBackBefore < oppPrimeLow && myPrimeLength >= myPrimeLengthBefore) {
        if (featMyBlotsInMyOuter < featMyBlotsInMyOuterBefore && Bpos(12) != 1) f = 1;
        if (featMyBlotsInMyOuterBefore == 1 &&
            featMyCheckersOutsideHomeBefore == Bpos(12) + featMyBlotsInMyOuterBefore + featMyTrappedBefore)
            f = 1;
    }
    if (x == myPrimeHighBefore + 1 && maxRaisedPrimeHigh == 0 && featPointValueGain > 0) f = 1;
    if (f == 1 && Bpos(x) < 1) {
        scoreTerm5 += 100;
        if (Bpos(x) == -1) scoreTerm5 += 400;
        if (myHomeBlotsBefore == 0 && maxMyBack > oppPrimeHigh) scoreTerm5 -= 50;
    }
}

// Two or more opponent checkers on the bar after a hit with the best home gain; b is
// the hit bonus as it stands.
void chooseBonusWithOpponentsOnBar(int x, int& b) {
    if (featMyHomePoints > 3) {
        if (featOppBlotsInMyHomeBefore - featOppBlotsInMyHome > 1) b = 500;
        if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && myHomeBlotsBefore > 0) b = 500;
    }
    if (myPrimeLength >= myPrimeLengthBefore) {
        if (featOppTrapped > featOppTrappedBefore && featOppBlotsInMyHomeBefore > featOppBlotsInMyHome && x < 24 &&
            myPrimeLowBefore > x - 6 && featMyHomePoints > 2 &&
            oppHomeHitFlag == featOppBlotsInOppHomeBefore - featOppBlotsInOppHome)
            b = 500;
        if (featOppBlotsInMyHomeBefore > featOppBlotsInMyHome + 1) {
            // Two or more home-board hits.
            if (minShotsHitTwo > 10) {
                if (featHomePointsGained > 0 || minShots > 10) b = 500;
                if (minShotsLongestPrime > 10 && featOutfieldPointsGained > -1) b = 500;
                if (maxPointValueGain == 0 && Wpos(24) < 1) b = 500;
            }
            if (maxTrappedReleased == 0 && myPrimeLength == 5) b = 1000;
        }
        if (myPrimeLow < 20) {
            if (myPrimeHigh > myPrimeHighBefore) b = 500;
            if (Bpos(myPrimeHighBefore + 1) == -1 && Wpos(myPrimeHighBefore + 1) == 1 &&
                maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore && oppBackOutsideBefore < 13 &&
                myHomeBlots < 2)
                b = 1000;
        }
    }
    if (Bpos(25) < -1 && featPointValueGain > -1 && maxHitsOutsideHome == featOppTrapped - featOppTrappedBefore) {
        if (Bpos(24) == -1) {
            if (Wpos(24) == 1 && featMyHomePoints < 4) scoreTerm5 -= 600;
        } else {
            if (featMyCheckersOutsideHomeBefore < 9 && (featMyHomePointsBefore == 5 || oppBackOutsideBefore > 6)) {
                scoreTerm5 += 50 * featCoverRolls;
                if (myHomeBlots <= myHomeBlotsBefore) scoreTerm5 += 20 * featBlitzBuilders;
            }
        }
    }
}

// The hit bonus of a hitting candidate; returns b (0 when the candidate does not hit).
int scoreHitBonus(int x) {
    int b = 0;
    if (featHits > 0) {
        if (featHomePointsGained == maxHomePointsGained) {
            if (featOppTrappedBefore == 1 && minShotsHitOne > 10 && myPrimeLowBefore < 20 &&
                oppBackBefore == myPrimeHighBefore + 1) {
                b = 100;
                if (Wpos(myPrimeHighBefore + 1) == 0) scoreTerm5 -= 10;
                if (myPrimeLength > 1 && myPrimeLow - myPrimeLowBefore < 3) b = 500;
                if (featHomePointsGained > 1) b = 500;
                if (x < 23 && Wpos(17) > 1 && myBackBefore < 12) b = 500;
            }
            if (Wpos(25) < -1) chooseBonusWithOpponentsOnBar(x, b);
        }
        scoreTerm5 += b;
        if (oppBackBefore < 25 && myPrimeLengthBefore > 4 && (myPrimeLow > 19 || myPrimeLength < 5)) scoreTerm5 -= b;
        if (Bpos(x) > -1 && myPrimeLow > x - 6) {
            if (Bpos(myPrimeHighBefore + 1) == -1 && Wpos(myPrimeHighBefore + 1) == 0) scoreTerm5 -= 100;
            if (oppBackBefore == 25 && minShotsHitOne < 11) scoreTerm5 -= 100;
        }
    }
    return b;
}

// Returns the hit bonus b, which the exposed-point rules read.
int scoreExposedPointAndHits(int x) {
    if (Bpos(x) < 1 && featOppBack < 25) {
        if (myBackOutsideBefore < 13 && featMyBlotsInOppOuter + myHomeBlots > 0)
            scoreTerm5 -= 200 * featBlotsInDirectRangeOutfield;
        if (featMyBackPastPrime >= myPrimeLowBefore && featCoverRolls < 10 && maxTrappedReleased > 0) scoreTerm5 -= 300;
    }
    if (myEnterChance > 75) {
        if (maxPointValueGain == 0 && featOutfieldPointsGained > -1 && x == 18 && Bpos(12) > 1 &&
            maxPrimeLengthAheadOfOpp == 0) {
            if (Bpos(x) == 1 && Wpos(24) < -1) scoreTerm5 += 800;
            if (raceLead < 0 && oppBackBefore == myPrimeHighBefore + 1) scoreTerm5 += 150;
        }
        // The opponent's trapped checkers exactly twice his anchors.
        if (featOppAnchors > 1 && static_cast<ext>(featOppTrapped) / featOppAnchors == 2 && myHomeBlotsBefore == 0 &&
            myBackBefore > 11)
            scoreTerm5 += 300;
        if (myHomeBlotsBefore + featMyHomePointsBefore == 6 && maxHitsOutsideHome + Bpos(25) == -1) scoreTerm5 += 200;
    }
    if (featCoverRolls > 10 && minShots > 10 && 17 < x && x < 24 &&
        (x == myPrimeHigh + 1 || (featShots < minShots + 5 && Bpos(x) == -1)))
        scoreCoveringLead(x);
    return scoreHitBonus(x);
}

// ---------------------------------------------------------------------------
// Acceptable exposure: exposed point beside the run or with five home points
// ---------------------------------------------------------------------------

// Five home points, the exposed point above the rearmost checker, an opponent
// checker on the bar.
void scoreFiveHomePointsExposed(StructureLocals& L) {
    if (myPrimeLength == 5 && myPrimeHigh < 24) {
        if (Bpos(myPrimeHigh + 1) == -1 || featCoverRolls > 10) {
            if (featPointValueGain == maxPointValueGain) {
                if (myPrimeHighBefore - myHomeBlotsBefore - maxHitsOutsideHome - featOppBlotsInMyHomeBefore == 23 &&
                    raceLead > 0)
                    scoreTerm5 -= 600;
                scoreTerm5 += 100;
                if (Bpos(24) == -1) scoreTerm5 += 500;
                if (featMyBackPastPrime < 18 && Wpos(18) == 1) scoreTerm5 += 18;
            }
            scoreTerm5 += 50 * (maxPointValueGain - featPointValueGain) + 500;
        }
    } else {
        if ((myHomeBlotsBefore < 1 || oppEnterChanceBefore > 31 || myEscapeChance > 30) &&
            featMyHomePointsBefore == 5 && myPrimeHigh == myPrimeHighBefore) {
            scoreTerm5 += 300 + 200 * featOppBlotsInMyHomeBefore + 48 * (maxPointValueGain - featPointValueGain) -
                          L.pointValueDiscount * maxPointValueGain;
            if (Bpos(19) == -1) scoreTerm5 += 1000;
            if (Bpos(myBackOutsideBefore) == 1 && Bpos(25) == -1 && featCoverRolls < 11)
                scoreTerm5 -= 200 * featMyBlotsInOppOuter;
        }
    }
    if (Wpos(25) < -1) {
        if (myHomeBlotsBefore > 0 && myPrimeHigh < 24 && myPrimeLength == maxPrimeLength) {
            scoreTerm5 += 200 * myPrimeLength + 50 * featBlitzBuilders;
        } else {
            if (Bpos(myPrimeHigh + 1) == 0 && oppCheckers >= myCheckers && oppPrimeHigh > 5) scoreTerm5 -= 1000;
        }
        scoreTerm5 += 20 * featBlitzBuilders;
    }
}

// A five-point run with more than ten cover rolls.
void scoreFivePointRunExposed(int x) {
    if ((Bpos(myPrimeHigh + 1) < 0 || myEscapeChance > 42 || Bpos(myPrimeHigh + 1) == 1) && x > featMyBack &&
        maxPointValueGain > -1) {
        scoreTerm5 += 1000;
        if (maxPointValueGain > 32) scoreTerm5 -= 500;
        if (x == maxRaisedPrimeHigh && oppPrimeHigh > 5) {
            if (oppBackBefore == 25) scoreTerm5 -= 1000;
            if (Bpos(x) < 1) scoreTerm5 -= 500;
            if (x == myPrimeHighBefore + 1 && featHomePointsGained > 0) scoreTerm5 -= 500;
        }
    }
    for (int p = myPrimeLow; p <= myPrimeHigh; ++p) {
        if (Wpos(p) > 2) scoreTerm5 += 5;
    }
}

// The blot stands where an opponent blot stood; b is the hit bonus.
void scoreBlotOnHitPoint(int x, int b) {
    if (featOppTrappedBefore == 1) {
        if (myPrimeLength == maxRaisedPrimeLength) {
            if (myPrimeHigh - myPrimeHighBefore > 1) scoreTerm5 += 48 * (maxPointValueGain - featPointValueGain);
        } else {
            if (maxRaisedPrimeLength == 0 && maxPointValueGain > -1) {
                if (featHits > 1 && myBackBefore < oppPrimeLow) {
                    if (minShotsHitTwo > 10 && featOutfieldPointsGained > -1)
                        scoreTerm5 += 40 * (maxPointValueGain - featPointValueGain);
                } else {
                    if (myPrimeLow < 20) {
                        if (featPointValueGain < maxPointValueGain && oppEscapeChance < myEscapeChance &&
                            raceLead < -20) {
                            scoreTerm5 += 50 * (maxPointValueGain - featPointValueGain) - b;
                        } else {
                            if (featMyTrappedBefore == 0 && myBackBefore < 11) scoreTerm5 += 100;
                        }
                    }
                }
            }
        }
    } else {
        // Only the first bonus that applies.
        if (myEscapeChance > 33) {
            scoreTerm5 += 100;
        } else if (featOppTrapped > 4 && featOppAnchors > 0) {
            scoreTerm5 += 100;
        } else if (featMyHomePoints > 3 && myEnterChance > 56) {
            scoreTerm5 += 100;
            if (Bpos(13) > -2) scoreTerm5 += 300;
        } else if (x < 23 && Wpos(25) == -featOppTrapped && maxHitsOutsideHome + maxRaisedPrimeHigh == 0) {
            scoreTerm5 += 600;
        }
    }
}

// The exposed point just above the run, or five home points.
void scoreExposedBesideRun(StructureLocals& L, int x, int b) {
    if (featPointValueGain < 0 && Bpos(25) < 0 && featMyHomePoints < 5) return;
    if (myPrimeLength >= 6) return;
    if (featCoverRolls > 10) scoreTerm5 += 20;
    if (Bpos(myPrimeHighBefore + 1) == -1 && x == maxRaisedPrimeHigh) scoreTerm5 -= 30;
    if (featMyHomePoints == 5 && x > featMyBack) {
        if (!(maxPointValueGain > -1 && featOppBack == 25)) return;
        scoreFiveHomePointsExposed(L);
        return;
    }
    if (myPrimeLength == 5 && featCoverRolls > 10) {
        scoreFivePointRunExposed(x);
        return;
    }
    if (Bpos(x) == -1) {
        scoreBlotOnHitPoint(x, b);
        return;
    }
    if (Bpos(myPrimeHigh + 2) > 1 && Bpos(x) < 2 && myPrimeLow < 20) {
        if (featOppBack < 25 && featMyTrappedBefore > 1) {
            if (myPrimeLength == 4) {
                scoreTerm5 += 600;
                if (maxRaisedPrimeHigh == 23) scoreTerm5 -= 500;
            }
            if (myEnterChance > 75 && featCoverRolls > 10 && featOppTrappedBefore == 1) scoreTerm5 += 100;
        }
        if (featOppBack == 25 && featMyHomePoints > 3 && featCoverRolls > 5) {
            if (myEscapeChance > 30 && myEnterChance > 56) scoreTerm5 += 100;
            if (featOppTrappedBefore == 0 || minShots > 10) scoreTerm5 += 100;
        }
    }
    if (oppBackBefore >= x && myPrimeLength == maxPrimeLength && myPrimeHigh >= maxRaisedPrimeHigh) {
        if (featShots == minShots || Bpos(myPrimeHigh + 1) == 1) {
            scoreTerm5 += 102;
            if (maxHomeGainWithHomeHit > 0) scoreTerm5 += 200;
        }
        if (oppPrimeHigh < 6 && Bpos(myPrimeHighBefore + 1) == 0) scoreTerm5 += 100;
    }
}

void scoreAcceptableExposure(StructureLocals& L) {
    const int x = L.exposedBlotPoint();
    const int b = scoreExposedPointAndHits(x);
    if (x == myPrimeHigh + 1 || featMyHomePoints == 5) {
        scoreExposedBesideRun(L, x, b);
    } else {
        if (myPrimeLow < x - 5 && featMyTrappedBefore == 0 && raceLead > -20 && myPrimeLengthBefore == 5 &&
            oppBackBefore == myPrimeHighBefore + 1)
            scoreTerm5 += 1100;
    }
    scoreTerm5 += 10 * L.exposureGrade - 10;
    if (featMyHomePointsBefore == 1 && oppPrimeLength + myPrimeLengthBefore > 2 && Wpos(19) + Wpos(17) > 7 &&
        Bpos(0) + maxHomePointsGained == 0 && Wpos(24) == -2 && featMyTrappedBefore >= featOppTrappedBefore &&
        featMyBlotsInOppHome + featMyAnchors > 1)
        scoreTerm5 += 250;
}

// ---------------------------------------------------------------------------
// Single home blot
// ---------------------------------------------------------------------------

// For each distance, the builders that could cover the exposed blot x with it.
void scoreSingleHomeBlot(int x) {
    if (myBackBefore < oppPrimeLow) {
        if (oppPrimeLength > 3 || myEnterChance < 75 || featMyHomePoints == 5) {
            for (int i = 1; i <= 6; ++i) {
                if (!(oppPrimeHigh > featMyBack + i || Wpos(featMyBack + i) < -1)) continue;
                if (!(Wpos(x - i) > 2 || (Wpos(x - i) > 0 && x - i < 19))) continue;
                if (featMyHomePoints == 5) {
                    if (Wpos(i) <= -2 && oppPrimeLength <= 3) {
                        scoreTerm5 += 20;
                    } else {
                        scoreTerm5 += 10;
                    }
                }
                scoreTerm5 += 1;
            }
        }
    } else if (featOppBack == 25) {
        for (int i = 1; i <= 6; ++i) {
            if (Wpos(x - i) > 2) {
                scoreTerm5 += 15;
                if (Wpos(i) < -1) scoreTerm5 += 8;
            } else if (Wpos(x - i) > 0 && x - i < 19) {
                if (Wpos(x - i) > 1) scoreTerm5 += 10;
                if (myEnterChance > 31) {
                    scoreTerm5 += 5;
                    if (x - i == myPrimeLow - 1) scoreTerm5 += 10;
                }
                if (Wpos(i) < -1) scoreTerm5 += 8;
            }
            if (Wpos(25 - i) >= 2 && Wpos(25) > -2 && Wpos(featMyBack) == 1 && Wpos(featMyBack + i) < 0)
                scoreTerm5 -= 10;
        }
        if (Bpos(24) == 1 && Wpos(24) > 1) scoreTerm5 -= 40;
    }
}

// ---------------------------------------------------------------------------
// No blot below the opponent's checker, an opponent checker on the bar
// ---------------------------------------------------------------------------

void scoreNoBlotBelowOpponent(StructureLocals& L) {
    if (myPrimeLength > 3 && myPrimeLength == maxPrimeLength) scoreTerm5 += featCoverRolls;
    if (featMyHomePoints == 5 && myPrimeLength < 6 && myBackBefore < oppPrimeLow) {
        if (myEscapeChance < 20 && myPrimeLength == 5 && myPrimeHigh == 23) {
            if (((myBackOutsideBefore > 17 && maxTrappedReleased == 0) || myPrimeLengthBefore < 5) &&
                (featMyCheckersOutsideHome - featMyTrapped > 1 || oppPrimeLength < 5) &&
                (featMyBackPastPrime < 19 || maxMyBack < oppPrimeLow) &&
                featOppTrapped == maxHitsOutsideHome + featOppTrappedBefore) {
                if (featPointValueGain == 0 || featMyTrappedBefore > 1) scoreTerm5 += 1000;
                if (myPrimeLengthBefore < 4 || myHomeBlotsBefore > 0) scoreTerm5 += 1500;
            }
            if (featMyBackPastPrime < 18 && featOppTrappedBefore == 1) scoreTerm5 += 10 * featMyBlotsInMyOuter + 20;
        }
        if (featOppBlotsInMyHome < featOppBlotsInMyHomeBefore) {
            // The candidate hits in the home board.
            if (myPrimeLength == maxPrimeLengthHomeHit && myPrimeLengthBefore < 5 && myEscapeChance < oppEscapeChance)
                scoreTerm5 += 500 * featMyAnchorsBefore;
            if (featHits > 1 && myPrimeHighBefore < 23) scoreTerm5 += 400;
        }
    }

    // Builders that the rearmost checker will need, below the top point t.
    int w = 1;
    word& t = L.builderTop();
    t = myPrimeHigh + 1;
    if (myPrimeLength == 5 && myPrimeHigh == 24) t = 19;
    if (myBackBefore < oppPrimeLow && featMyCheckersOutsideHomeBefore > 1 && featMyBack < oppPrimeLow &&
        (myEnterChance < 75 || oppPrimeLength > 3)) {
        if (oppPrimeLength == 5) {
            w = 10;
            if (featMyTrappedBefore > 1 && Bpos(t - 6) == 1 && Wpos(25) > -2) w = 50;
        }
        for (int i = 1; i <= 6; ++i) {
            if (Wpos(t - i) > 0 && (myPrimeLow > t - i || Wpos(t - i) > 2)) {
                if (Wboard(oppPrimeHigh - i + 1) > 0 && featMyAnchors < 2 && myBackOutsideBefore > oppBackOutsideBefore)
                    scoreTerm5 -= w;
                if (maxMyBack < oppPrimeLow && oppPrimeHigh > myBackBefore + 5 && Wpos(myBackBefore + i) > -2 &&
                    oppPrimeHigh < myBackBefore + i + 6 && Wpos(myBackBefore + i) == Bpos(myBackBefore + i)) {
                    scoreTerm5 -= 1;
                    if (Wboard(oppPrimeLow - 2) < -1 && oppPrimeLength > 3) scoreTerm5 -= 10;
                }
            }
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The block
// ---------------------------------------------------------------------------

void applyHomeBoardExposureRules(StructureLocals& L) {
    applyFirstExposureRules();
    if (featBlotsBelowOppBack <= 0) {
        // No blot below the opponent's checker.
        if (Wpos(25) < 0) scoreNoBlotBelowOpponent(L);
        return;
    }
    JudgeBlotExposure(L.exposureGrade, L.exposedBlotPoint());
    applyJudgedExposureRules(L.exposedBlotPoint());
    if (L.exposureGrade != 0) {
        scoreAcceptableExposure(L);
    } else {
        scoreUnacceptableExposure(L);
    }
    if (myHomeBlots == 1 && myEnterChance < 97) scoreSingleHomeBlot(L.exposedBlotPoint());
}

}  // namespace corvell::structure
