// Inside the home-blot exposure judgement JudgeBlotExposure: its local words and its
// blocks, shared by the files that hold them (exposure.cpp, exposure_situation.cpp,
// exposure_common.cpp, exposure_grading.cpp) and by the tests. Everything else calls
// JudgeBlotExposure (engine/terms/terms.h).
//
// The judgement looks at the mover's blots on the six points below the opponent's
// rearmost checker when that checker stands in the mover's home board or on the
// bar. Several blots, or a single blot struck by a veto, are judged by the
// several-blot rules; a single blot that is not the mover's rearmost checker goes
// through the single-blot judgement: the situation rules, the common acceptance
// rules and, when the blot was accepted, the grading rules.
#pragma once

#include "engine/words.h"

namespace corvell::exposure {

// The routine's words. `verdict` and `topBlot` are the caller's two words (its
// exposure grade and exposed point); the others are local words that start at 0 on
// every call.
struct ExposureLocals {
    ExposureLocals(word& grade, word& point) : verdict(grade), topBlot(point) {}

    // During the blot scan the number of blots found; from the frame rules on the
    // verdict: 0 not accepted, 1 accepted, above 1 accepted more strongly.
    word& verdict;
    // The highest blot found (the first one the scan meets).
    word& topBlot;
    // The acceptance flag of the single-blot judgement: the grading rules run only
    // when it ends at 1.
    word blotAccepted = 0;
    // One extra grade for a home-board hit, added once by the grading rules.
    word extraPoint = 0;
    // Opponent's made points straight below the point under his run.
    word oppPointsBelowGap = 0;
    // The mover's made points of the start position on the seven points up to the
    // opponent's rearmost checker.
    word ownPointsNearOppBack = 0;
};

// ---------------------------------------------------------------------------
// Frame, blot scan and several-blot rules (exposure.cpp)
// ---------------------------------------------------------------------------

// Counts the blots on the six points below the opponent's rearmost checker and the
// opponent rolls that hit them; the highest blot goes into topBlot.
void scanBlotsBelowOppBack(ExposureLocals& L);
// Several blots turn into a 0 verdict with hitRollCount 99; two vetoes follow.
void applyFrameRules(ExposureLocals& L);
// The blot found first is the mover's rearmost checker: three vetoes.
void applyRearmostBlotVetoes(ExposureLocals& L);
// Two or more blots, or a single blot vetoed by the frame.
void applySeveralBlotRules(ExposureLocals& L);
// maxMyBack above 18 accepts whatever the rules said; the copy into exposureVerdict.
void applyFinalRules(ExposureLocals& L);

// The single-blot judgement: clears the verdict, runs the situation rules, the
// common acceptance rules and, when the blot was accepted, the grading rules.
void judgeSingleBlot(ExposureLocals& L);

// ---------------------------------------------------------------------------
// Single blot: situation rules (exposure_situation.cpp)
// ---------------------------------------------------------------------------

// The situation rules, by the shape of the mover's home board.
void applySituationRules(ExposureLocals& L);
// Five home points and one blot in the home board.
void fiveHomePointsOneHomeBlot(ExposureLocals& L);
// Every other home board: the opponent's rearmost checker on his bar, the block for
// an opponent without a long run, and the closing rules.
void otherHomeBoards(ExposureLocals& L);

// ---------------------------------------------------------------------------
// Single blot: common acceptance rules (exposure_common.cpp)
// ---------------------------------------------------------------------------

void applyCommonAcceptanceRules(ExposureLocals& L);

// ---------------------------------------------------------------------------
// Single blot: grading rules (exposure_grading.cpp)
// ---------------------------------------------------------------------------

void applyGradingRules(ExposureLocals& L);

}  // namespace corvell::exposure
