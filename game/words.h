// Module-level words of game control (beyond the shared game words in
// engine/words.h): dice seed, log state, settings, counters and the like.
#pragma once

#include <cstdint>
#include <string>

#include "engine/numbers.h"
#include "engine/words.h"

namespace corvell {

// Checkers drawn in the borne-off trays (the shell redraws a tray whose shown
// count differs from its count of checkers off).
inline word whiteOffShown = 0;
inline word blackOffShown = 0;

// Match-log state and cursor of its recording buffer: 0 off; 1 recording
// requested; 10 a new log is to be started; 880 a log runs and nothing is
// recorded for this turn; 881..884 the workArray cell of the last move code.
inline word logCursor = 0;
// The match-log writer: the number of the current line within the game (0: the
// names line of this game is still to be written), and the games of the log
// that have ended while the match went on.
inline word logMoveNo = 0;
inline word logGameNo = 0;
// The side whose resignation ends the game being scored (0 White, 1 Black), set
// by the resignation around its scoring; -1 otherwise. The match log writes the
// result in the other side's column.
inline word logResigningSide = -1;

// The log replay: the position in the replay script of the separator that ends
// the last token read (0: before the first token), the token being worked on,
// the game and move numbers shown, and the scores of the first and the second
// player at the start of the game.
inline word replayCursor = 0;
inline std::string replayText;
inline word replayGameNo = 0;
inline word replayMoveNo = 0;
inline word replayWhiteScore = 0;
inline word replayBlackScore = 0;

// The dice seed (shown in the status bar; negative: marked for reuse).
inline std::int32_t diceSeed = 0;
// The seed with its sign turned; the lowest seed becomes the highest instead of
// overflowing (a settings file may hold any 32-bit value).
inline std::int32_t NegatedSeed(std::int32_t seed) { return seed == INT32_MIN ? INT32_MAX : -seed; }

// Demo pacing: above 0 while the demo (or the automatic log replay) runs.
inline word demoTicks = 0;

// 1: no doubling cube is used.
inline word cubeOff = 0;

// 1: the Jacoby rule is off (gammons count also with the cube at 1).
inline word jacobyOff = 0;
// Rollout games shown in the rollout dialog (settings field 12).
inline word rolloutGames = 0;

// The skill level the person chose, while key "2" lets the other engine play
// one of White's moves (-1 otherwise): the end of that turn puts it back, so
// that the cube decision runs at the chosen level.
inline word chosenSkillLevel = -1;

// The match length restored after a won match (a copy of matchLength taken
// whenever a match runs).
inline word lastMatchLength = 0;
// The states of crawfordState.
namespace CrawfordState {
constexpr int Off = 0;          // the Crawford rule is not used
constexpr int On = 1;           // on, not yet reached
constexpr int NextGame = 2;     // the next game is the Crawford game
constexpr int Playing = 3;      // the Crawford game is being played
constexpr int Played = 99;      // the Crawford game has been played
}  // namespace CrawfordState

// The twelve result counters: points and games of each side against the
// computer and with a human opponent, then the matches won.
inline word whitePointsVsComputer = 0;
inline word whiteGamesVsComputer = 0;
inline word blackPointsVsComputer = 0;
inline word blackGamesVsComputer = 0;
inline word whitePointsVsHuman = 0;
inline word whiteGamesVsHuman = 0;
inline word blackPointsVsHuman = 0;
inline word blackGamesVsHuman = 0;
inline word whiteMatchesVsComputer = 0;
inline word blackMatchesVsComputer = 0;
inline word whiteMatchesVsHuman = 0;
inline word blackMatchesVsHuman = 0;

}  // namespace corvell
