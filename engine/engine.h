// The engine's routines. They communicate through the module-level words of
// engine/words.h; arguments marked "by reference, only read" are const word&.
#pragma once

#include "engine/words.h"

namespace corvell {

// Legal move generation.
void GenerateMoves();
void ApplyCandidate(const word& i);
// Shows the thinking indicator's last count if it still waits to be shown (the
// indicator shows at most once per display frame while the search runs).
void ShowThinkingIndicator();

// Move search and engine selection.
void EngineMove();
void ChooseMove();
void KeepBestMove(const word& i);

// Position and candidate analysis.
void AnalysePosition();
void AnalyseCandidate();
// Every block of AnalyseCandidate before the point value (which alone reads the
// turn-wide words); AnalyseCandidate keeps its result per candidate.
void AnalyseCandidateBeforePointValue();
void AnalysePrimes();
// The percent chances of the analysis: a checker on the bar entering against n
// made points, 100 - ROUND(2.778 n^2); escaping with n rolls of 36, ROUND(2.78 n).
int EnterChancePercent(int n);
int EscapeChancePercent(int n);

// Roll counting.
void CountHittingRolls(const word& P);
void CountFollowUpRolls();
void SimulateRollStep(const word& p, const word& q, const word& x);

// Candidate pre-pass, phase dispatch and the opening book.
void PrepareCandidates();
void EvaluateCandidate();
void OpeningBook();

// Rollout step and turn restore.
void RolloutStep();
void RestoreTurnStart();

}  // namespace corvell
