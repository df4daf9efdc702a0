// Inside the structure term: the routine's local words that live across its blocks,
// and the blocks in the order ScoreStructure runs them. Shared by the files that hold
// the blocks (structure.cpp and the structure_*.cpp beside it) and by the tests.
// Everything else calls ScoreStructure (engine/terms/terms.h).
#pragma once

#include "engine/words.h"

namespace corvell::structure {

// Position reads for the term. Cells 26..30 are not part of a position (the move
// generator may park borne-off checkers there), so they read as empty.
inline int Wpos(int p) { return p >= 26 && p <= 30 ? 0 : W(p); }
inline int Bpos(int p) { return p >= 26 && p <= 30 ? 0 : B(p); }

// The local words of ScoreStructure that carry from one block to a later one. They
// start at 0 on every call; the scan points and counters of a block stay inside it.
struct StructureLocals {
    // Weight per unit of featPointValueGain that the point-value discount subtracts:
    // 0 from the mid-point rules (40 on one rule), -1 on the branch taken when no
    // candidate of the turn keeps its point value, other values from the point-value
    // families; the closing subtraction and the exposure rules read it.
    word pointValueDiscount = 0;
    // Bonus held back by the lower point value rules; 0 at the family gate.
    word deferredBonus = 0;
    // The grade of the home-blot exposure judgement: 0 = the blots may not be left,
    // 1 or more = acceptable; 0 when the judgement is not made.
    word exposureGrade = 0;

    // One word in three roles: the highest exposed point that the judgement finds,
    // the top point of the builder rules when no blot stands below the opponent's
    // checker, and the divisor of the term when no opponent checker stands in the
    // home board. The last rules of the term read it whatever role it last had.
    word sharedPoint = 0;
    word& exposedBlotPoint() { return sharedPoint; }
    word& builderTop() { return sharedPoint; }
    word& structureDivisor() { return sharedPoint; }
};

// ---------------------------------------------------------------------------
// The sections of ScoreStructure, in order
// ---------------------------------------------------------------------------

// Cover rolls, mid-point rules, safe follow-up, home-board stacking, spares and
// outfield points.
void scoreCoverAndHomeShape(StructureLocals& L);
// The point-value families: the branch for a turn where no candidate keeps its point
// value, or the five-home-point rules, the family gate, the families and the join
// with the point-value discount.
void scorePointValueFamilies(StructureLocals& L);
// The exposure part: its entry, then the rules for an open home board with the
// divisor, or the rules for an opponent checker in the home board.
void scoreExposure(StructureLocals& L);

// ---------------------------------------------------------------------------
// The blocks (structure.cpp)
// ---------------------------------------------------------------------------

// Marks in rollTable cells 100..166 the mover's next rolls that cover or use the
// blots left, sets scoreTerm5 to 0 first and featCoverRolls to the number of marks.
void countCoverRolls(StructureLocals& L);
// Checkers taken off the mid-point; starts pointValueDiscount.
void applyMidPointRules(StructureLocals& L);
// The fallback count when no cover roll was found, then featCoverRolls into the term.
void addCoverRolls(StructureLocals& L);
// Among the safest candidates, the one-roll look-ahead (CountFollowUpRolls).
void applySafeFollowUpRule(StructureLocals& L);
// Stacking on the home points and the heap on the ace point. Returns false when the
// mover holds a run of six or more: then the spare and outfield rules are skipped too.
bool scoreHomeStacking(StructureLocals& L);
// Deep home points, spare distribution, the ace-point blot and slot, outfield points
// and the heap on point 19; may raise featCoverRolls.
void scoreSparesSlotsAndOutfield(StructureLocals& L);

// ---------------------------------------------------------------------------
// The later blocks (structure_pointvalue*.cpp, structure_join.cpp,
// structure_exposure.cpp, structure_homeexposure.cpp, structure_final.cpp)
// ---------------------------------------------------------------------------

// featPointValueGain recomputed when no candidate of the turn keeps its point value,
// with its home-gain and run rules; sets pointValueDiscount to -1.
void scorePointValueWithoutGain(StructureLocals& L);
// Five home points made, no six-point run this turn, the rearmost checker can escape.
void applyFiveHomePointRules(StructureLocals& L);
// Point value equal to the turn's best, and that best is 0.
void applyZeroBestPointValueRules(StructureLocals& L);
// Point value equal to the turn's best, which is not 0: run length kept or changed,
// then the common rules.
void applyBestPointValueRules(StructureLocals& L);
// After the best point value families: hits with home gains and the outfield window.
void applyHitAndOutfieldWindowRules(StructureLocals& L);
// Point value 0 or more but below the turn's best.
void applyLowerPointValueRules(StructureLocals& L);
// Point value below 0 and below the turn's best.
void applyNegativePointValueRules(StructureLocals& L);
// The join of the families and the point-value discount section with its closing
// subtraction.
void applyJoinAndPointValueDiscount(StructureLocals& L);
// Entry of the exposure part: a run of six or more, then 50 x featPointValueGain.
void applyExposureEntry(StructureLocals& L);
// No opponent checker in the home board: home blots, run growth, stacking, outfield.
void applyOpenHomeBoardRules(StructureLocals& L);
// No opponent checker in the home board: the divisor of the term.
void applyStructureDivisor(StructureLocals& L);
// An opponent checker in the home board: JudgeBlotExposure and the rules on the
// exposed blots.
void applyHomeBoardExposureRules(StructureLocals& L);
// The last rules of the term (may call CountFollowUpRolls).
void applyFinalAdjustments(StructureLocals& L);

}  // namespace corvell::structure
