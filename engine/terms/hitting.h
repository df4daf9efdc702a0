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
// The second bonus level (not built yet: hitting_later.cpp).
void scoreSecondBonus(HittingLocals& L);
// The vetoes that replace the term by a fixed low value (not built yet: hitting_later.cpp).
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
inline int boardSixBelowOppBack() {
    const int p = oppBackBefore - 6;
    return p < 0 ? 0 : B(p);
}

}  // namespace corvell::hitting
