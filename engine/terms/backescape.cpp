// The back-checker term of a contact candidate: scoreTerm6, how well the
// candidate runs, keeps or escapes the mover's rearmost checkers.
//
// The term starts at the rearmost checker's point (negated when several checkers
// were trapped before the move, the rearmost checker has not got past point 12
// and the bar enters at 97 percent). Then one of two branches runs:
//  - the first, when the rearmost checker stood below the mover's own run and
//    had already left the opponent's home board or passed his outfield checkers
//    or his run of points; it ends the term;
//  - otherwise the second, four blocks in turn.
#include "engine/terms/backescape.h"
#include "engine/terms/terms.h"

namespace corvell {

void ScoreBackEscape() {
    scoreTerm6 = featMyBack;
    if (featMyTrappedBefore > 1 && featMyBackPastPrime < 13 && myEnterChance == 97) scoreTerm6 = -1 * featMyBack;

    const bool rearCheckerOutside =
        myBackBefore < myPrimeLow &&
        (myBackBefore > 6 || myBackBefore > oppBackOutsideBefore || myBackBefore > oppPrimeHigh);
    if (rearCheckerOutside) {
        if (featMyBack < featOppBackOutfield) {
            backescape::belowOutfieldShotAndRaceRules();
            backescape::belowOutfieldAboveRunRules();
        } else {
            backescape::pastOutfield();
        }
        backescape::closeFirstBranch();
        return;
    }

    backescape::SecondBranchLocals locals;
    backescape::stillInOppHome();
    backescape::behindOppRun(locals);
    backescape::trappedCountChange(locals);
    backescape::escapedAndFinal(locals);
}

}  // namespace corvell
