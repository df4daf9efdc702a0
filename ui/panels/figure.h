// The animated figure beside the mouse pointer after a game against the
// computer: its own words and the choice of its look.
#pragma once

#include <string>

#include "engine/numbers.h"

namespace corvell {

// The figure's left edge and baseline in the window, set when it has risen.
inline word figureX = 0;
inline word figureY = 0;
// The colour code of the head, or 0 under the dark band; the eyelids of a blink
// are drawn in it.
inline word figureLook = 0;

// The day of the month from 27 November to 26 December (the season of the
// figure's cap), otherwise 0, for a date written month-day-year ("12-24-2026").
int FigureSeasonDay(const std::string& date);

// How the figure looks after this game: the head's colour code (14, 15, 39 or
// 10), the dark band over the eyes, and the red crescent behind the head.
struct FigureLookChoice {
    int look = 14;
    bool band = false;
    bool crescent = false;
};
// From the winner mark in loopIndex (1: White, the person, won), the cube, the
// end-of-game analysis words, the results against the computer and the season
// day.
FigureLookChoice ChooseFigureLook(int seasonDay);

}  // namespace corvell
