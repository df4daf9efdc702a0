// The time-of-day hook of the library's test build (libtessaron_testing.so, and the
// library's objects linked into its own tests): fixes the time of day that seeds
// the pick among equal plays, so that a search chooses the same play on every run.
// The shipped library exports OLD alone and has no such hook.
#pragma once

extern "C" {

// Every later search reads this time of day (seconds since local midnight) instead
// of the real one; a negative value returns to the real clock.
void TessaronSetTimeOfDayForTests(double seconds);

}  // extern "C"
