// The values of panelState, the one word through which the window procedure,
// the dispatcher and the button tracker agree on what a mouse event means while
// on-board panels are shown, and the input lock that drops stray clicks after a
// panel has opened.
#pragma once

#include <cstdint>

#include "engine/numbers.h"
#include "game/shell_words.h"

namespace corvell {

// No panel that a click closes is open: the plain board, or a side panel that
// stays open (dice box, archive box, log-replay panel, tournament scoreboard).
constexpr word kPanelNone = 0;
// A panel is open; the next mouse press that is not on one of its buttons
// closes it.
constexpr word kPanelOpen = 1;
// A message panel without buttons is open; the next mouse event of any kind, a
// button release included, turns the state into kPanelOpen and closes it.
constexpr word kPanelMessage = 100;
// The board designer is open; mouse presses go to the designer.
constexpr word kPanelDesigner = -1;
// A button press raises the state by this step and its release lowers it again:
// 10 a button held with no panel open, 11 a button of a panel or of the designer
// (a press from the designer goes through 9 and becomes 11).
constexpr word kButtonHeldStep = 10;

// Whether a mouse event that happened at messageTime (a tick count) is dropped:
// while no click-closing panel is open, events in the 10 seconds before
// inputLockUntil are stale clicks (opening a panel sets the lock half a second
// ahead). Both times are compared as signed 32-bit tick counts.
inline bool MouseInputLocked(std::uint32_t messageTime) {
    if (panelState != kPanelNone) return false;
    const std::int64_t lock = static_cast<std::int32_t>(inputLockUntil);
    const std::int64_t t = static_cast<std::int32_t>(messageTime);
    return lock - 10000 < t && t < lock;
}

}  // namespace corvell
