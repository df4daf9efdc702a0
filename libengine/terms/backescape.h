// Inside the library's back-escape term: its local words and the blocks of its
// second branch that run after the escape rules, shared by the two files of the
// term. Everything else calls OldScoreBackEscape (libengine/engine.h).
#pragma once

#include "libengine/words.h"

namespace tessaron::backescape {

// The term's local words. They start at 0 on every call.
struct BackEscapeLocals {
    // The mover's checkers on 0..oppPrimeLow in the start position, bar included.
    word trappedAtStart = 0;
    // Anchors behind his run met so far with a poor escape chance.
    word poorEscapeAnchors = 0;
    // Set when an escape with every trapped checker counts as a sound one.
    word soundEscape = 0;
};

// The blocks after the escape rules, in the order the term runs them.

// Some trapped checkers released, not all (the caller tests it).
void scorePartlyReleased(BackEscapeLocals& L);
// ... the rules for his checkers on the bar and the points made near the rear.
void scoreBarAfterRelease();
// Every trapped checker escaped.
void scoreAllEscaped(BackEscapeLocals& L);
// Still trapped.
void scoreStillTrapped();
// Behind in the race with no hit possible.
void scoreBehindInRace();
// Two last rules that replace the whole value.
void applyLastRules();

}  // namespace tessaron::backescape
