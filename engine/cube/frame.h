// Steps of the cube decision's frame, visible for tests.
#pragma once

#include "engine/cube/cube.h"
#include "engine/engine.h"

namespace corvell::cube {

// The common tail: redouble, log-replay, match-play, demo and cube-at-64 rules.
void commonTail();
// The verification rollout, when verifyFlag asks for it; its result replaces winChance.
void verificationRollout();
// winChance to cubeDecision.
void mapToVerdict();
// The rollout step the verification rollout calls (tests script it).
inline void (*rolloutStep)() = &RolloutStep;

}  // namespace corvell::cube
