// The middle-game combiner's branches: CombineContactScore chooses one situation
// branch for a contact candidate and the branch combines the terms into
// candidateScore (evalPath 6 .. 1).
#pragma once

#include "engine/words.h"

namespace corvell::combine {

// Branch 6: the rearmost checker past the opponent's run, behind in the race.
void branch6();
// Branch 5: close contact with a safe play in the turn.
void branch5();
// Branch 4: escaping is as likely as entering.
void branch4();
// Branch 3: the opponent in the mover's home board, the rearmost checker past his run.
void branch3();
// The block shared by branches 2 and 1 (point-12 rules; scoreTerm1 := 0 first).
void sharedBlockBeforeBranches2And1();
// Branch 2: no candidate of the turn hits.
void branch2();
// Branch 1: some candidate of the turn hits.
void branch1();

}  // namespace corvell::combine
