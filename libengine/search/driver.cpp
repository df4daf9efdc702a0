// The library's move search: generate the plays, analyse the start position, run
// the pre-pass, score every candidate and gather the equal best at the front of the
// lists, break their tie by the fewest opponent hitting rolls when the scoring rule
// set asks for it, and pick one of the remaining equal plays with the library's own
// generator, re-seeded from the time of day.
#include "libengine/engine.h"

namespace tessaron {

namespace {

// Every candidate is applied, analysed and scored once; the plays tied for the
// best score gather at indices 0..chosenMove.
void ScoreEveryCandidate() {
    bestScore = -32000;
    chosenMove = 0;
    bool keptAny = false;
    const int last = lastCandidate;  // read once: the bound does not change
    for (int k = 0; k <= last; ++k) {
        const word i = static_cast<word>(k);
        OldApplyCandidate(i);
        OldAnalyseCandidate();
        OldEvaluateCandidate();
        KeepIfBest(i, keptAny);
    }
}

// Among the tied plays keep those that leave the fewest opponent hitting rolls.
// Only a rule set (a positive evalPath) asks for it, not the opening book.
void BreakTieByFewestShots() {
    if (!(chosenMove > 0 && evalPath > 0)) return;
    const int last = chosenMove;
    bestScore = -100;
    chosenMove = 0;
    bool keptAny = false;
    for (int k = 0; k <= last; ++k) {
        const word i = static_cast<word>(k);
        OldApplyCandidate(i);
        OldAnalyseCandidate();
        candidateScore = -featShots;
        KeepIfBest(i, keptAny);
    }
}

// Picks one of the plays 0..chosenMove: chosenMove x r rounded half to even, r
// drawn from the library's generator seeded with the time of day as a single.
void PickAmongTiedPlays() {
    libraryRandom.Seed(TimeOfDay());
    const double r = libraryRandom.Next();
    chosenMove = static_cast<word>(ROUND(static_cast<ext>(chosenMove) * static_cast<ext>(r)));
}

}  // namespace

void OldChooseMove() {
    OldGenerateMoves();
    OldAnalysePosition();
    OldPrepareCandidates();
    ScoreEveryCandidate();
    BreakTieByFewestShots();
    PickAmongTiedPlays();
}

}  // namespace tessaron
