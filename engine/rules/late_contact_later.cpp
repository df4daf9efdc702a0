// Groups of the late-contact rule set that are not built yet. ScoreLateContact
// already calls each in its place; each leaves the score words as the frame set
// them until its rules land in their own file.
#include "engine/rules/late_contact.h"

namespace corvell::late_contact {

void hittingGroup(word) {}

}  // namespace corvell::late_contact
