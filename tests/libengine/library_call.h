// Helpers for the library engine's tests: a call of OLD with the program's array
// shapes, a fixed time of day, and an independent check of backgammon's rules for
// the plays the library hands back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "engine/random.h"
#include "libengine/tessaron.h"
#include "tests/support/libengine/timeofday_hook.h"

namespace libtest {

using Board = std::array<int, 26>;  // cells 0..25 in the mover's view

// The start of a game in the mover's view (and, being symmetric, in White's).
Board StartPosition();
// The board turned to the other side's view: cell p := -cell (25 - p).
Board Turned(const Board& b);

// Every array of the call, in the program's shapes, with list cells preset to a
// marker so that the cells the library does not write can be seen.
struct Call {
    static constexpr std::int16_t kMarker = 7777;
    std::int16_t side = 0, chosen = -5, movesPerPlay = -5, die1 = 0, die2 = 0;
    std::array<std::int16_t, 31> board{};
    std::array<std::int16_t, 801> step1{}, step2{}, step3{}, step4{};

    Call(int side, const Board& whiteView, int die1, int die2);
    void Run();
    // The four codes of play i.
    std::array<int, 4> Play(int i) const { return {step1[i], step2[i], step3[i], step4[i]}; }
    Board BoardBack() const;
};

// Fixes the library's time of day for the lifetime of the object.
class FixedTimeOfDay {
public:
    explicit FixedTimeOfDay(double seconds) { TessaronSetTimeOfDayForTests(seconds); }
    ~FixedTimeOfDay() { TessaronSetTimeOfDayForTests(-1.0); }
    FixedTimeOfDay(const FixedTimeOfDay&) = delete;
    FixedTimeOfDay& operator=(const FixedTimeOfDay&) = delete;
};

// The draw in [0, 1) that a generator seeded with this time of day makes first.
double DrawAt(double timeOfDay);
// The pick among tiedPlays equal plays for this time of day: (tiedPlays - 1) x r
// rounded half to even.
int PickAt(double timeOfDay, int tiedPlays);
// A time of day (whole milliseconds from 10:00) whose pick among tiedPlays is want.
double TimeForPick(int tiedPlays, int want);

// Rules of the game, independent of the library.
struct Rules {
    Board b;
    int die1, die2;
    Rules(const Board& moverView, int d1, int d2) : b(moverView), die1(d1), die2(d2) {}
    static bool LegalSingle(const Board& b, int from, int die);
    static void Apply(Board& b, int from, int die);
    // The most checker moves any play of the roll can make (0..4).
    int MostMoves() const;
    // Empty when the play is legal, else what is wrong with it.
    std::string Check(const std::array<int, 4>& codes) const;
};

}  // namespace libtest
