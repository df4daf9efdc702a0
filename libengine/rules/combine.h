// The library's middle-game combiner: OldCombineContactScore picks one branch for a
// contact candidate, and the branch turns the contact terms (scoreTerm2 hitting,
// scoreTerm3 36 - shots, scoreTerm5 structure, scoreTerm6 back escape) into
// candidateScore and sets its number in evalPath (6 .. 1).
#pragma once

#include "libengine/words.h"

namespace tessaron::combine {

// Branch 6: both sides past each other's runs, no hit possible, the mover trailing.
void TrailingPastTheRuns();
// Branch 5: the mover leading, no hit possible, a safe candidate close behind the
// opponent's rearmost checker.
void LeadingSafeAndClose();
// Branch 4: escaping as likely as entering.
void EscapeAsLikelyAsEntering();
// Branch 3: the mover's rear past the opponent's run, opponent checkers still
// behind the mover's run.
void RearPastTheOpponentsRun();
// The rules on the mid-point (point 12) that branches 2 and 1 share: scoreTerm1
// from 0.
void MidpointRules();
// Branch 2: no candidate of the turn can hit.
void NoHitPossible();
// Branch 1: some candidate of the turn hits.
void HitsPossible();

// The candidate hits an opponent blot in the mover's home board.
inline bool HitsInHomeBoard() { return featOppBlotsInMyHomeBefore > featOppBlotsInMyHome; }

}  // namespace tessaron::combine
