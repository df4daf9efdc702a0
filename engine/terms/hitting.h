// Inside the hitting term: the routine's local words and its blocks, shared by the
// files that hold the blocks (hitting.cpp and the blocks built beside it) and by the
// tests. Everything else calls ScoreHitting (engine/terms/terms.h).
#pragma once

#include "engine/words.h"

namespace corvell::hitting {

// The local words of ScoreHitting. They start at 0 on every call; each block reads
// what the blocks before it left.
struct HittingLocals {
    word hitValue = 0;      // value of the point being hit in the hit loop
    word lastHitPoint = 0;  // highest point on which the candidate hits
    word hitBonus = 0;      // penalty in the adjustments; then each bonus block's level
    word scanPoint = 0;     // working words of the scans of the second bonus block
    word runSideSum = 0;
};

// The blocks, in the order ScoreHitting runs them.

// The value of every point the candidate hits, added to scoreTerm2.
void scoreHitPoints(HittingLocals& L);
// Adjustments after the hit loop: a penalty and bonuses for hits in the opponent's home.
void adjustAfterHits(HittingLocals& L);
// The bar bonus: a level for leaving two or more opponent checkers on the bar.
void scoreBarBonus(HittingLocals& L);
// The second bonus level, added to scoreTerm2; hitBonus keeps it for the vetoes.
void scoreSecondBonus(HittingLocals& L);
// The vetoes that replace the term by a fixed low value (or lower it).
void applyHitVetoes(HittingLocals& L);

// The parts of the bar bonus, in order (scoreBarBonus runs them).

// Two or more opponent checkers stood on the bar before the move.
void barBonusOppAlreadyOnBar(HittingLocals& L);
// The move brings the opponent's bar to two or more checkers: the levels.
void barBonusLevels(HittingLocals& L);
// ... its hits in the mover's home board: cancellations and scalings.
void barBonusHomeBoardHits(HittingLocals& L);
// ... no home point gained while the mover's run starts below 20.
void barBonusNoHomeGain(HittingLocals& L);
// ... the opponent's rearmost checker stood on his bar.
void barBonusOppBackOnBar(HittingLocals& L);
// ... the closing levels.
void barBonusClosingLevels(HittingLocals& L);

// B[oppBackBefore - 6], the point six below the opponent's rearmost checker. With
// that checker on point 5 or lower the point lies off the board; an off-board cell
// is read as empty.
inline int boardSixBelowOppBack() { return BOrEmpty(oppBackBefore - 6); }

// The parts of the second bonus level, in order (scoreSecondBonus runs them).

// First rules for every hitting candidate.
void secondBonusFirstRules(HittingLocals& L);
// A hit that traps more of his checkers behind the mover's run.
void secondBonusTrappingHits(HittingLocals& L);
// A hit that traps no further checker (only while every hitting play hits at home).
void secondBonusNoFurtherTrap(HittingLocals& L);
// ... its first levels: 24 made, few shots, his trapped checkers, double hits.
void noFurtherTrapFirstLevels(HittingLocals& L);
// ... hits beside the mover's run.
void noFurtherTrapBesideTheRun(HittingLocals& L);
// ... no own home blot left.
void noFurtherTrapNoHomeBlot(HittingLocals& L);
// ... his blot on the point just above the mover's run.
void noFurtherTrapAboveTheRun(HittingLocals& L);
// ... at most one of his checkers trapped before the move.
void noFurtherTrapFewOppTrapped(HittingLocals& L);
// ... his five-point run.
void noFurtherTrapHisFivePointRun(HittingLocals& L);
// ... the mover's run starting outside the home board, with the outfield scan.
void noFurtherTrapRunOutsideHome(HittingLocals& L);
// Closing rules: two points in run and home board before the move.
void secondBonusTwoPointsBefore(HittingLocals& L);
// ... four home points and a home-board hit.
void secondBonusFourHomePoints(HittingLocals& L);
// ... a hit in the home board beside his point there.
void secondBonusBesideHisAnchor(HittingLocals& L);
// ... a home point gained with a home-board hit.
void secondBonusHomeGainWithHomeHit(HittingLocals& L);
// ... at most one of his checkers trapped before the move.
void secondBonusFewOppTrappedBefore(HittingLocals& L);
// ... ... none of them trapped.
void secondBonusNoneOfHisTrapped(HittingLocals& L);
// ... ... exactly one trapped.
void secondBonusOneOfHisTrapped(HittingLocals& L);
// ... ... ... with the mover's run starting outside the home board.
void oneOfHisTrappedRunOutsideHome(HittingLocals& L);
// ... ... ... the run in the home board, his outfield passed, the run kept.
void oneOfHisTrappedLaterLevels(HittingLocals& L);
// ... ... the candidate traps two or more.
void secondBonusTrapsTwoOrMore(HittingLocals& L);
// Last rules: the run lost by every play, or five home points.
void secondBonusRunLostOrFiveHomePoints(HittingLocals& L);
// ... one checker of the mover's trapped, with the scan beside his run.
void secondBonusOneOfMineTrapped(HittingLocals& L);
// ... a strong home board ahead of his rearmost checker, else the divisions.
void secondBonusStrongHomeAndDivisions(HittingLocals& L);

// The parts of the vetoes, in order (applyHitVetoes runs them).

// Own blots left in the home board.
void vetoesOwnHomeBlots(HittingLocals& L);
// ... below a level of 2001: a safer play exists or the mover leads the race.
void homeBlotVetoesByShotsAndRace(HittingLocals& L);
// ... below a level of 2001: no further checker of his trapped.
void homeBlotVetoesNothingMoreTrapped(HittingLocals& L);
// ... below a level of 2001: one of his on the bar, and the rearmost checkers.
void homeBlotVetoesOneOnHisBar(HittingLocals& L);
// Four or more further checkers put on 24.
void vetoesStackOnTwentyFour(HittingLocals& L);
// Two vetoes for every hitting candidate.
void vetoesEveryHit(HittingLocals& L);
// A hit that traps more of his checkers.
void vetoesTrappingHits(HittingLocals& L);
// A hit that traps no further checker of his.
void vetoesNoFurtherTrap(HittingLocals& L);
// ... exactly one of his on the bar after the move.
void noFurtherTrapVetoesOneOnHisBar(HittingLocals& L);
// ... ... the last hit on 24.
void oneOnHisBarHitOnTwentyFour(HittingLocals& L);
// ... ... a five-point run of the mover's broken.
void oneOnHisBarFivePointRunBroken(HittingLocals& L);
// ... ... no home point gained while 19 was made.
void oneOnHisBarHomePointsKept(HittingLocals& L);
// ... ... his rearmost checker just above the run; the mover's rear.
void oneOnHisBarHisBackAndMyRear(HittingLocals& L);
// ... ... no blot of his left above the mover's run; longer runs elsewhere.
void oneOnHisBarRunAndHisBlot(HittingLocals& L);
// The last vetoes, for every hitting candidate.
void vetoesLast(HittingLocals& L);

}  // namespace corvell::hitting
