// Blocks of the action-code dispatcher that are visible outside it (for tests):
// the pointer stage's mapping of a click to a point, the cube's click zones, and
// the two stages that HandleGameEvent runs.
#pragma once

#include "engine/numbers.h"

namespace corvell {

// The point under a click at board-relative (x, y) (x from the left edge of the
// playing area, y from its top edge): 0 White's bar, 25 Black's bar, 1..24 the
// points, also when the board is mirrored (directionFlag > 0). Answers false
// (and leaves point alone) when the click lies outside the playing area.
bool BoardPointAt(int x, int y, word& point);

// Whether a click at board-relative (x, y) lies on the doubling cube: the cube
// column (left of the board when it is mirrored, right of it otherwise) at the
// height where the cube stands for cubeOwner.
bool ClickOnCube(int x, int y);

// The pointer stage for codes above 1000. Answers false when the call ends
// there (the event is dropped, consumed by a panel or the designer, or a button
// is held).
bool RunPointerStage();

// The command stage: every block from the figure and panel clean-up to quit.
void RunCommandStage();

}  // namespace corvell
