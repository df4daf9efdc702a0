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

    // --- The trapped-count block ---
    // One word in two roles: the point-7 bonus that a group of rules sets and
    // then adds to the term; later the point from which one checker reaches the
    // rearmost checker past the run with both dice.
    word point7Bonus = 0;
    word& originPoint = point7Bonus;

    // --- Locals of the last block: the escaped arm, its other arm and the final
    // rules. Each is set before it is read. ---
    // The weight per point of the rearmost checker's point.
    word backWeight = 0;
    // Opponent points on the six points above the rearmost checker's start.
    word oppPointsAhead = 0;
    // The bonus for the single trapped checker that got out.
    word singleEscapeBonus = 0;
    // The next point above the rearmost checker with an opponent checker, and
    // the mover's checkers from the rearmost checker up to it.
    word nextOppPoint = 0;
    word checkersBehind = 0;
    // The first point above the rearmost checker's start with a stack of three
    // or more opponent checkers (or the top of his run); 0 switches its rules off.
    word stackPoint = 0;
    // The opponent's spare checkers on his run.
    word runSpares = 0;
    // 1 plus the opponent points met below his run.
    word oppPointsBelowRun = 0;
    // The other arm's bonus, added and perhaps taken back.
    word otherArmBonus = 0;
    // The bonus for trapping opponent checkers while releasing the mover's.
    word trapBonus = 0;
    // --- end of the last block's locals ---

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
// Its parts, in order. The count unchanged; the count changed (which goes on
// to the still-trapped rules when checkers stay trapped).
void trappedCountUnchanged();
void trappedCountChanged(SecondBranchLocals& L);
// Checkers still trapped: the new point 7, the shot rules, then the release
// group and the rest.
void stillTrapped(SecondBranchLocals& L);
void pointSevenMade(SecondBranchLocals& L);
void stillTrappedShotRules();
// The release group runs only while the opponent had at most one checker on
// his bar; its main arm or its other arm, then its closing rules.
enum class ReleaseArm { Main, Other, NotRun };
ReleaseArm releaseGroupArm();
// Main arm: the opening rules and one trapped checker left; the shot count;
// the outcome of the move.
void releaseOpeningAndOneTrapped();
void releaseByShotCount();
void releaseByOutcome(SecondBranchLocals& L);
// The other arm, then the closing rules of the group after either arm.
void otherReleaseArm();
void releaseGroupEnd();
// For every still-trapped candidate: the five-point run, the four-point run,
// two trapped checkers, and the opponent's bar.
void fivePointRunAndBarRules();
// The escaped block or its other arm, then the final rules; it may end the term
// early by itself.
void escapedAndFinal(SecondBranchLocals& L);
// Its parts. The escaped arm (no checker left behind the opponent's run, the
// rearmost checker started below its top): the weight of the rearmost point and
// the rules by the shots; the shot-count, point-7 and bar rules; the single
// trapped checker that got out, or else several checkers out; then the closing
// corrections.
void escapedBackWeightAndShots(SecondBranchLocals& L);
void escapedShotCountOutfieldAndBar(SecondBranchLocals& L);
void singleTrappedCheckerOut(SecondBranchLocals& L);
void severalCheckersOut();
void escapedClosingCorrections(SecondBranchLocals& L);
// The other arm of the last block; it may end the term at once.
enum class LastBlockEnd { GoOnToFinalRules, EndTerm };
LastBlockEnd otherArmOfLastBlock(SecondBranchLocals& L);
// The final rules after either arm.
void finalRules(SecondBranchLocals& L);

}  // namespace corvell::backescape
