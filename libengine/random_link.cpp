// The library's generator is the program's kind of generator (engine/random.h)
// with its own state; its seeding routine is compiled into the library, which
// links against no other deliverable. Only OLD is exported, so this copy stays
// private to the library.
#include "engine/random.cpp"
