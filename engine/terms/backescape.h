// The rule groups of the back-checker term ScoreBackEscape (scoreTerm6), shared
// by the files that hold them. Only ScoreBackEscape (engine/terms/terms.h) is
// called from outside.
//
// The term has two branches. The first scores a rearmost checker that already
// stands outside the opponent's home board (or past his outfield checkers or his
// run of points): one group for a rearmost checker still below the opponent's
// highest outfield checker after the candidate, one for a checker that got past
// them, and two closing rules. The second branch, for back checkers still in the
// opponent's home board, runs four blocks in turn.
//
// Every function here reads and writes the engine words directly; its local
// words start afresh at each call.
#pragma once

#include "engine/words.h"

namespace corvell::backescape {

// First branch: the rearmost checker is still below the opponent's highest
// outfield checker. First the rules on the shots left, the leaving of the
// rearmost point and the race; then the rules for a rearmost checker that
// started above the opponent's run of points.
void belowOutfieldShotAndRaceRules();
void belowOutfieldAboveRunRules();

// First branch: the rearmost checker is level with or past the opponent's
// highest outfield checker.
void pastOutfield();

// First branch: the two closing rules, after either case.
void closeFirstBranch();

// Local words of the second branch that carry from one group of its rules to
// the next. ScoreBackEscape makes them afresh (all 0) at every call.
struct SecondBranchLocals {
    // One word in three roles: the amount that a group of rules sets, adjusts
    // and then adds to the term; the mover's lowest point with two or more
    // checkers at the start (when the candidate keeps no anchor); and the point
    // where the scan up to the opponent's run stops.
    word pendingBonus = 0;
    word& startAnchorPoint = pendingBonus;
    word& runScanPoint = pendingBonus;
    // The highest point below the opponent's run with two or more of the mover's
    // checkers after the candidate (0 when there is none).
    word anchorBelowRun = 0;
    // A count of opponent points near the rearmost checker, then a weight; in
    // the scan below the run, the point of an opponent blot.
    word auxWord = 0;

    SecondBranchLocals() = default;
    SecondBranchLocals(const SecondBranchLocals&) = delete;
    SecondBranchLocals& operator=(const SecondBranchLocals&) = delete;
};

// Second branch, block by block. Each block starts its own local words at 0.
// Back checkers still in the opponent's home board.
void stillInOppHome();
// Against a five-point run that every candidate stays behind, or the anchor,
// escape and four-point-run rules otherwise.
void behindOppRun(SecondBranchLocals& L);
// Its parts: the five-point run; the anchors given up and kept (which hands a
// candidate that keeps no anchor to the next); no anchor kept; the escape from
// below the run and the four-point run.
void behindFivePointRun(SecondBranchLocals& L);
void anchorsGivenUpAndKept(SecondBranchLocals& L);
void noAnchorKept(SecondBranchLocals& L);
void escapeBelowRunAndFourPointRun(SecondBranchLocals& L);
// The change in the number of the mover's trapped checkers.
void trappedCountChange(SecondBranchLocals& L);
// The escaped block or its other arm, then the final rules; it may end the term
// early by itself.
void escapedAndFinal(SecondBranchLocals& L);

}  // namespace corvell::backescape
