// The library's middle-game combiner: the chain of branches, and branches 6, 5
// and 4.
//
// The branches are tried in a fixed order and the first whose entry test holds
// scores the candidate. Most entry tests read only start-position and turn-wide
// words; those of branches 5 and 4 and one alternative of branch 3 also read the
// candidate's own features, so the candidates of one turn can land in different
// branches. Score words saturate, so a large bonus (5000 per hit, 200 per pip of
// distance) stays the largest value instead of wrapping into a loss.
#include "libengine/engine.h"
#include "libengine/rules/combine.h"

namespace tessaron {

namespace {

// Both sides have passed each other's runs, no candidate hits, and the mover
// trails by more than 12 pips.
bool TrailingPastTheRunsTest() {
    return oppBackBefore < myPrimeLowBefore && myBackBefore > oppPrimeHigh && maxHits == 0 &&
           (raceLead < -12 || featEffectiveRaceLeadBefore < -12);
}

// The mover leads, no candidate hits, and this candidate leaves no shot with its
// rearmost checker within five points below the opponent's rearmost.
bool LeadingSafeAndCloseTest() {
    return featOppBack - featMyBack < 6 && myBackBefore > oppPrimeHigh && maxHits == 0 && raceLead > 0 &&
           minShotsNoBackBlots == 0 && featShots == 0 && oppBackBefore < 19;
}

bool EscapeAsLikelyAsEnteringTest() {
    return myEscapeChance == myEnterChance && (myEnterChance > oppEnterChance || myEnterChance > 60);
}

// The mover's rear is past the opponent's run while opponent checkers are still
// behind the mover's run.
bool RearPastTheOpponentsRunTest() {
    return oppBackBefore > myPrimeHighBefore && myBackBefore > oppPrimeHigh &&
           (myBackBefore > oppBackOutsideBefore || myBackBefore > 12 || oppPrimeLength > 5 ||
            maxMyBack >= myPrimeLowBefore || (featEffectiveRaceLead > 20 && maxMyBack > oppBackOutsideBefore));
}

}  // namespace

void OldCombineContactScore() {
    if (TrailingPastTheRunsTest()) {
        combine::TrailingPastTheRuns();
        return;
    }
    if (LeadingSafeAndCloseTest()) {
        combine::LeadingSafeAndClose();
        return;
    }
    if (EscapeAsLikelyAsEnteringTest()) {
        combine::EscapeAsLikelyAsEntering();
        return;
    }
    if (RearPastTheOpponentsRunTest()) {
        combine::RearPastTheOpponentsRun();
        return;
    }
    combine::MidpointRules();
    if (maxHits == 0) {
        combine::NoHitPossible();
        return;
    }
    combine::HitsPossible();
}

namespace combine {

// ---------------------------------------------------------------------------
// Branch 6: trailing, both sides past each other's runs
// ---------------------------------------------------------------------------

namespace {

// The way from the candidate's rearmost checker up to the opponent's rearmost
// start point: every point the mover occupies scores its distance below that
// point, and the blots on the way are counted. The walk stops short of a strong
// opponent point (three or more checkers) at its last four points.
word WalkToTheOpponentsRear() {
    word blots = 0;
    for (int p = featMyBack; p <= oppBackBefore; ++p) {
        if (W(oppBackBefore) < -2 && p > oppBackBefore - 4) break;
        if (W(p) > 0) {
            candidateScore += 200 * (oppBackBefore - p);
            if (W(p) == 1) ++blots;
        }
    }
    return blots;
}

}  // namespace

void TrailingPastTheRuns() {
    evalPath = 6;
    candidateScore = scoreTerm5;
    const word blots = WalkToTheOpponentsRear();
    if (myPrimeLength > 5 || blots < 2) candidateScore += 100 * (oppBackBefore - featMyBack);
    if (featShots > 19) candidateScore -= 2000;
    if (W(featMyBack) > 1 && featOppBackOutfield - featMyBack > 5) candidateScore += 1000;
    // Breaking the contact while trailing.
    if (featMyBack > featOppBack) candidateScore -= 10000;
    if (featShots > 10 && minShots < 11 && (myEscapeChance < 50 || myEnterChance < 75)) candidateScore -= 2000;
    if (myEscapeChance > 50 && featHomePointsGained > -1 && featMyBack == minMyBack) candidateScore += 500;
}

// ---------------------------------------------------------------------------
// Branch 5: leading, safe and close
// ---------------------------------------------------------------------------

namespace {

// The advancement word: points newly made and checkers moved up between the
// mover's rearmost start point and the opponent's rearmost checker.
void AdvancementWord() {
    scoreTerm1 = 0;
    for (int p = myBackBefore; p <= featOppBack; ++p) {
        if (B(p) < 2 && W(p) > 1) scoreTerm1 += 100;
        if (B(p) > 0) scoreTerm1 += 100 * B(p);
        if (W(p) > 0) {
            scoreTerm1 -= 100 * W(p);
            scoreTerm1 += 6 * W(p) * (p - myBackBefore);
        }
    }
}

// Refinements for the candidates that are best on the advancement word: the
// checkers kept between the opponent's rearmost checker and 18, the home board,
// and how the checkers come home.
void BestAdvancementRefinements() {
    for (int p = oppBackBefore; p <= 18; ++p) {
        if (W(p) > 0) {
            scoreTerm2 += W(p);
            candidateScore += 1;
        }
    }
    candidateScore += scoreTerm2;
    if (scoreTerm2 > 0) candidateScore += myPrimeLength;
    candidateScore += 2 * myHomeBlots + 5 * (featMyHomePoints - featMyHomePointsBefore);
    if (featOppBack - featMyBack < 4) {
        candidateScore += 5 * (W(19) - B(19)) + scoreTerm5;
    } else if (featMyBack == maxMyBack) {
        for (int p = oppBackBefore; p <= 23; ++p) {
            const int w = p >= 19 ? (24 - p) * (24 - p) : 36;
            candidateScore += W(p) * w;
        }
        candidateScore += 20 * featHomePointsGained;
    }
}

}  // namespace

void LeadingSafeAndClose() {
    evalPath = 5;
    AdvancementWord();
    candidateScore = 5000 + scoreTerm1;
    scoreTerm2 = 0;
    if (scoreTerm1 == bestTerm1) BestAdvancementRefinements();
}

// ---------------------------------------------------------------------------
// Branch 4: escaping as likely as entering
// ---------------------------------------------------------------------------

namespace {

// The lowest home point on which the candidate hit an opponent blot; 25 when it
// hit none there.
int LowestHomeHit() {
    int h = 19;
    while (h <= 24 && !(B(h) == -1 && W(h) > -1)) ++h;
    return h;
}

}  // namespace

void EscapeAsLikelyAsEntering() {
    evalPath = 4;
    candidateScore = scoreTerm2 + scoreTerm3 + scoreTerm5;
    if (myBackBefore > 6) candidateScore += scoreTerm6;

    if (minShots > 10 && featMyBack >= myPrimeLowBefore && myPrimeLength == maxPrimeLength) candidateScore += 1000;
    if (minShots > 10 && featShots - minShots > 10) candidateScore -= 1000;
    if (0 < minShots && minShots <= 10 && featPointValueGain < 0 && featShots > minShots) candidateScore -= 1000;
    if (0 < minShots && minShots <= 10 && raceLead > 7 && featShots == minShots) candidateScore += 1000;
    if (featOppBack == 25 && featShots < 11) candidateScore += 5 * featShots;
    // The hitting term values the candidate's hit.
    if (scoreTerm2 > 0) {
        candidateScore += 1000;
        if (featOppTrappedBefore < 2 && featOppTrapped > 1) candidateScore += 4000;
    }
    // Far behind, a hit in the home board that traps checkers or sits in front of
    // the mover's run.
    if (featEffectiveRaceLeadBefore < -10 && maxHitsOutsideHome == 0 && featHits > 0 && featHomePointsGained > -1 &&
        myPrimeHigh >= myPrimeHighBefore && (myPrimeLow < 20 || myPrimeLowBefore > 19)) {
        const int h = LowestHomeHit();
        if (featOppTrapped > featOppTrappedBefore || myPrimeLow > h - 6) {
            candidateScore += 5000 * featHits;
            if (featShots == minShotsHitOne) candidateScore += featOppBlotsInDirectRange + featCoverRolls;
        }
    }
    if (featEffectiveRaceLeadBefore < -10 && maxHitsOutsideHome == 0 && myEscapeChance > 60 &&
        featOppBackOutfield < myBackBefore && featOppBack > myPrimeHigh && featShots < 11) {
        if (W(25) < 0 && featOppBlotsInMyHome > 0) candidateScore += 50 * featShots * featMyBlotsInMyOuter;
        candidateScore += 5 * featMyBlotsInOppOuter + featMyBlotsInMyOuter;
    }
}

}  // namespace combine

}  // namespace tessaron
