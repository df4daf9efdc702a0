// Late-contact rule set, no hit possible and no mover checker left in the
// opponent's home board: the outfield group, and the borne-off tail that also
// follows the back-checker group.
#include "engine/rules/late_contact.h"

namespace corvell::late_contact {

namespace {

void escapeAndHomePoints() {
    if (featShots > 10 && maxMyBack > oppBackBefore && oppPrimeLength > 4) scoreTerm1 = -5000;
    scoreTerm1 += 10 * featHomePointsGained;
    if (oppBackBefore < myPrimeLowBefore) {
        if (raceLead < 0) scoreTerm1 += 10 * (24 - featMyBack);
        if (myPrimeLowBefore < 19) scoreTerm1 += 10 * myPrimeLength;
    }
    if (featHomePointsGained < 0) scoreTerm1 -= 200;
    if (myPrimeHigh < myPrimeHighBefore) scoreTerm1 -= 10;
    if (featOppBlotsInOppHome > 1) scoreTerm1 += 250 * featHomePointsGained;
}

// Few shots left: safe running and home-board building.
void safePlay() {
    if (featShots < 11) {
        if (featMyBack > oppPrimeHigh && featOppTrapped == 0) {
            if (featMyPointsAbovePrime > 0) scoreTerm1 += 20;
            if (featOppBack > featMyBack + 6) scoreTerm1 += 100;
            if (featMyCheckersOutsideHome < 3) scoreTerm1 += 10;
        }
        scoreTerm1 -= 2 * featHomeSpareChange;
        if (B(24) >= 1) scoreTerm1 += 2 * myHomeBlots;
        if (featOppBack > myPrimeHigh) scoreTerm1 += 15 * myPrimeLength - 5 * featHomeSpareChange;
        if (raceLead < -15 && maxMyBack >= myPrimeLowBefore) scoreTerm1 += 200 * featHomePointsGained;
        if (myEscapeChance == 0) scoreTerm1 += 500;
    }
}

void opponentEscape() {
    if (myPrimeLow > 19 && maxPointValueGain > -1) scoreTerm1 -= 100;
    if (featOppBack > myPrimeHighBefore) {
        scoreTerm1 -= oppEscapeChance;
        if (myPrimeLength > myPrimeLengthBefore && featOutfieldPointsGained > 0) scoreTerm1 += 100;
    }
    if (raceLead > -1 && featMyBack > 12) scoreTerm1 += 100;
}

// The second word: the structure term less the mover's checkers from the
// opponent's last checker up to point 12.
void checkersAheadOfOpponent() {
    scoreTerm2 = scoreTerm5;
    for (int p = oppBackBefore; p < 13; ++p) {
        scoreTerm2 -= 30 * W(p);
        if (B(p + 1) - W(p + 1) > 1) scoreTerm2 -= 30;
    }
}

void exposure() {
    if (myEscapeChance < 30) scoreTerm1 -= 5 * featShots;
    if (myEscapeChance > 60 && featOppBack > myPrimeHighBefore && raceLead < -2 && maxMyBack < myPrimeLowBefore) {
        scoreTerm1 = scoreTerm5;
        if (featShots > 10) scoreTerm1 -= featShots;
    }
}

}  // namespace

void outfieldGroup() {
    escapeAndHomePoints();
    safePlay();
    opponentEscape();
    checkersAheadOfOpponent();
    exposure();
}

void borneOffTail() {
    if (oppCheckers < offThisMove + myCheckers) {
        if (myCheckers - oppCheckers > 10 && featOppBack > myPrimeHigh && maxMyBack < 19 && featOppBlotsInOppHome > 0)
            scoreTerm1 = 5000 + 200 * myPrimeLength + 10 * featShots;
        scoreTerm1 += 10 * offThisMove;
        if (W(1) > 1 && oppBackBefore < 6) scoreTerm1 += 100 * (B(1) - W(1));
    }
}

}  // namespace corvell::late_contact
