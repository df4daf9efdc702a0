// The time-of-day hook: compiled into the library's test build and into the library's
// own tests, never into the shipped library.
#include "tests/support/libengine/timeofday_hook.h"

#include "libengine/engine.h"
#include "libengine/tessaron.h"

extern "C" TESSARON_EXPORT void TessaronSetTimeOfDayForTests(double seconds) { tessaron::FixTimeOfDay(seconds); }
