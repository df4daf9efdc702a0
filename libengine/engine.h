// The library engine's routines. They communicate through the module-level words
// of libengine/words.h; arguments marked "by reference, only read" are const word&.
#pragma once

#include "libengine/words.h"

namespace tessaron {

// Search driver: one complete move search per call of OLD.
void OldChooseMove();

// Move generator and candidate application.
void OldGenerateMoves();
void OldApplyCandidate(const word& i);

// Position and candidate analysis.
void OldAnalysePosition();
void OldAnalyseCandidate();
void OldAnalysePrimes();

// Follow-up rolls.
void OldCountFollowUpRolls();
void OldSimulateRollStep(const word& f, const word& g, const word& d);

// Opening book, pre-pass and phase dispatch. OldIsStartOfGame is the pre-pass's
// test for the first move of a game: cells 0..25 of `board` hold exactly the
// standard start (a symmetric position set up otherwise does not count).
bool OldIsStartOfGame();
void OldOpeningBook();
void OldPrepareCandidates();
void OldEvaluateCandidate();

// Sets the six score words to 0 (the race and bear-in rule sets start a candidate
// from a clean vector this way).
inline void ClearScoreWords() {
    scoreTerm1 = 0;
    scoreTerm2 = 0;
    scoreTerm3 = 0;
    scoreTerm4 = 0;
    scoreTerm5 = 0;
    scoreTerm6 = 0;
}

// Rule sets without contact: the race, the bear-in with its roll tables, the
// bear-off with and without contact.
void OldScoreRace();
void OldCountBearOffRolls();
void OldCountBearInRolls();
void OldScoreBearIn();
void OldScoreBearOff();
void OldScoreBearOffContact();

// Contact terms: the blot-exposure verdict, the structure term, the hitting term
// and the back-escape term.
void OldJudgeBlotExposure(word& verdict, word& blotPoint);
void OldScoreStructure();
void OldScoreHitting();
void OldScoreBackEscape();

// Contact rule sets: the middle-game combiner, the trapped, closed-board,
// prime-game and late-contact rule sets.
void OldCombineContactScore();
void OldScoreTrapped();
void OldScoreClosedBoard();
void OldRateClosedBoardRolls();
void OldScorePrimeGame();
void OldScoreLateContact();
void OldScoreBackCheckers(word& result);

// The routines shared with the program's engine, on the library's storage.
void KeepBestMove(const word& i);
void KeepIfBest(const word& i, bool& keptAny);
void MirrorBoard();
void CountHittingRolls(const word& p);

// Seconds since local midnight, milliseconds included (the pick's seed).
double TimeOfDay();
// Every later TimeOfDay() returns seconds instead; a negative value returns to the
// real clock.
void FixTimeOfDay(double seconds);

}  // namespace tessaron
