// The move search and the choice of engine by skill level.
//
// ChooseMove generates the plays, analyses the position, runs the pre-pass and
// scores every candidate; the plays tied for the best score gather at the front
// of the lists. Among two or more tied plays, those that leave the opponent the
// fewest shots stay, and the last digit of the time of day picks one of them.
// EngineMove runs this search at skill 100% and the library's older engine at 80%
// and 60%; both end with game control making the chosen play.
#include <cmath>
#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/search.h"
#include "engine/textnum.h"
#include "game/game.h"
#include "libengine/tessaron.h"

namespace corvell {

#include "engine/shared/keep_best_move.inc"

namespace {

// Start values of the two passes: the main pass keeps nothing below -32000; no
// candidate leaves as many as 100 shots.
constexpr int kMainPassStart = -32000;
constexpr int kFewestShotsStart = -100;

void mainPass() {
    bestScore = kMainPassStart;
    chosenMove = 0;
    const int n = lastCandidate;  // read once: the opening book rewrites it
    bool keptAny = false;
    for (loopIndex = 0; loopIndex <= n; ++loopIndex) {
        ApplyCandidate(loopIndex);
        AnalyseCandidate();
        EvaluateCandidate();
        KeepIfBest(loopIndex, keptAny);
    }
}

void pickAmongTiedPlays() {
    const int ties = chosenMove + 1;
    chosenMove = TiedPlayIndex(ties, TimeOfDayDigit(theClock().TimeOfDay()));
}

}  // namespace

int TimeOfDayDigit(double timeOfDay) {
    // Millisecond resolution: at most three decimals reach the text.
    const double t = std::round(timeOfDay * 1000.0) / 1000.0;
    const std::string text = NumText15(t);
    const char last = text.empty() ? '0' : text.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

word TiedPlayIndex(int ties, int digit) {
    const ext share = 10.0L / static_cast<ext>(ties);
    return static_cast<word>(FIXI(static_cast<ext>(digit) / share));
}


// Among the tied plays 0..chosenMove keep those that leave the fewest shots. No
// evaluation runs here.
void KeepFewestShots() {
    bestScore = kFewestShotsStart;
    const int n = chosenMove;
    chosenMove = 0;
    bool keptAny = false;
    for (loopIndex = 0; loopIndex <= n; ++loopIndex) {
        ApplyCandidate(loopIndex);
        AnalyseCandidate();
        candidateScore = -featShots;
        KeepIfBest(loopIndex, keptAny);
    }
}

void ChooseMove() {
    GenerateMoves();
    loopIndex = -1;
    AnalysePosition();
    PrepareCandidates();
    mainPass();
    if (chosenMove > 0) {
        // Only a rule set leaves a positive path; the opening book leaves 0.
        if (evalPath > 0) KeepFewestShots();
        pickAmongTiedPlays();
    }
    ShowThinkingIndicator();
    PlayChosenMove();
}

void EngineMove() {
    if (skillLevel == 0) {
        ChooseMove();
        return;
    }
    // The library writes the board back in the mover's view and the plays up to
    // the chosen one; game control turns the board back and makes the play.
    OLD(&sideToMove, &chosenMove, &diceToPlay, &die1, &die2, board.a, moveStep1.a, moveStep2.a, moveStep3.a,
        moveStep4.a);
    PlayChosenMove();
}

}  // namespace corvell
