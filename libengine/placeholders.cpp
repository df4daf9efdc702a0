// Routines of the library engine that are not built yet. Each placeholder leaves
// the words as they were set, except that the pre-pass starts every search with no
// rule set (evalPath -1), or with the opening book (evalPath 0) on the first move
// of a game, and the scorer hands the first move of a game to the opening book and
// gives every other candidate 0, so that all plays tie and the pick chooses among
// them. A routine's placeholder goes away when the routine is built.
#include "libengine/engine.h"

namespace tessaron {

void OldPrepareCandidates() { evalPath = OldIsStartOfGame() ? EvalPathCode::Opening : EvalPathCode::None; }
void OldEvaluateCandidate() {
    if (evalPath == EvalPathCode::Opening) {
        OldOpeningBook();
        return;
    }
    candidateScore = 0;
}

void OldScoreRace() {}
void OldCountBearOffRolls() {}
void OldCountBearInRolls() {}
void OldScoreBearIn() {}
void OldScoreBearOff() {}
void OldScoreBearOffContact() {}
void OldJudgeBlotExposure(word&, word&) {}
void OldScoreStructure() {}
void OldScoreHitting() {}
void OldScoreBackEscape() {}
void OldCombineContactScore() {}

}  // namespace tessaron
