// The late-contact rule set's groups for candidates that keep contact. Each is a
// step of ScoreLateContact over the shared engine words; backValue is the
// routine's value of the mover's back checkers (the back-checker group adds to it).
#pragma once

#include "engine/words.h"

namespace corvell::late_contact {

void hittingGroup(word backValue);      // some candidate of the turn hits
void barGroup(word backValue);          // no hit possible, an opponent checker on the bar
void outfieldGroup();                   // no hit possible, no mover checker left back
void backCheckerGroup(word& backValue); // no hit possible, some mover checker left back
void borneOffTail();                    // after the outfield and back-checker groups

}  // namespace corvell::late_contact
