// Game control's routines: the turn cycle, the dice, the human move and the
// routines of the other game-control blocks. They work on the module-level words
// of engine/words.h, game/words.h and game/shell_words.h.
#pragma once

#include "engine/words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

// ---------------------------------------------------------------------------
// Dice
// ---------------------------------------------------------------------------

// Passes the turn to the other side, rolls when no dice are set (die1 = 0),
// orders, draws and animates the dice, and starts the next side's turn. Also the
// opening roll (sideToMove = 2), the redraw (programMode = 8), the blank redisplay
// (die1 = -1) and the editor's dice (programMode = 9).
void RollDice();
// Draws the pips of the value in die2 on a die face at (x, y).
void DrawDieFace(Handle dc, int x, int y, int pipColour, int faceColour);
// The dice box and the checker steps of the position editor (programMode = 9).
void HandleDiceBoxInput();
// A digit typed with no dice on the board during play: the first digit shows
// on the left die, the second makes the roll. The caller offers a pending
// computer double first.
void EnterDieByHand();

// ---------------------------------------------------------------------------
// Turn cycle
// ---------------------------------------------------------------------------

// Makes the engine's chosen play (candidate chosenMove) checker by checker.
void PlayChosenMove();
// Makes one checker move (a MoveCode in the mover's numbering) for sideToMove.
// The word may hold only its last digit on return: pass a copy.
void ExecuteHalfMove(word& code);
// Greys the used dice: the last digit of usedDie is the die just used; 0 at the
// end of a turn; -1 redraws the used-dice state of the turn. Pass a copy.
void UpdateDiceDisplay(word& usedDie);
// Closes a turn: game over, report of unplayable dice (movesMade = 0), Black's
// resignation of a lost race, the computer's cube decision, the pip counts.
// The word is used as scratch: pass a copy.
void FinishTurn(word& movesMade);

// ---------------------------------------------------------------------------
// Human moves
// ---------------------------------------------------------------------------

// A person's checker move from clickPoint with the die in pendingAction: checked
// against the rules, made, or refused with a message. Does nothing unless dice
// are on the board, the code is a die 1..6, programMode < 9 and clickPoint is
// a point 0..25.
void PlayHumanMove();
// Code 350 (a click whose chosen die was 0): "You can' t move !!!" while the
// turn's dice could not be played.
void ReportCannotMove();

// ---------------------------------------------------------------------------
// Waits inside event handling
// ---------------------------------------------------------------------------

// Busy wait on the time of day until it passes the start + seconds; ends early
// when the time of day falls below one second (midnight).
void WaitOnTimeOfDay(double seconds);

// ---------------------------------------------------------------------------
// Other game-control routines
// ---------------------------------------------------------------------------

// End-of-game scoring and the scoreboard.
void ScoreGame();

// Doubling: the offer and its answer through message boxes; a take doubles the
// cube and gives it to the taker, a drop scores the game for the doubler.
void OfferDouble();
// Code 68: the person's double, the editor's cube step, or the refusal.
void HandleDoubleRequest();
// The editor's cube step: centred 1, White 2, Black 2, White 4, ..., Black 64,
// centred 1.
void StepEditorCube();
// The computer's double pending from the end of the last turn, offered before
// the next roll; with continueCode (code 13) the demo shows it on the board.
void OfferPendingDouble(bool continueCode);

// New game (code 83: the resignation question while a game runs, otherwise the
// deal and the opening roll) and clear (any other code: an empty board).
void NewGame();
// The resignation question of code 83 while a game runs.
void AskResignation();

// Settings file "TESSARON.SET" and results file "TESSARON.RES" in the current
// directory. A file that exists at start-up and cannot be read whole is never
// written over in that run: its saves fail with the message that names it.
void WriteSettingsFile();
// Reads the settings file when it exists and applies the start-up
// normalisations (also without a file).
void ReadSettingsFile();
// The dice seed at start-up: without a resume file a new seed from the clock.
void SeedDiceAtStartup();
// The values "Reset to default" gives the settings.
void ResetSettingsToDefault();
void SaveResultCounters();
// Reads the results file when it exists; without one the counters stay.
void ReadResultsFile();

// The tournament match: scores a finished match game, the Crawford rule, the
// end of a match, the side panel and the match scoreboard.
void ShowMatchScoreboard();
// The match-log writer.
void WriteMatchLog();
// The first n characters of a name (UTF-8: characters, not bytes, are counted).
std::string FirstCharacters(const std::string& text, std::size_t n);

// The dispatcher: handles the one action code in pendingAction (and may
// replace it).
void HandleGameEvent();
// The match-log replay; mode 1 draws the replay panel again, 0 (the menu
// command) opens the log named by fileName and starts the replay.
void ReplayMatchLog(word& mode);

// Position files and the resume file: pendingAction 390 writes fileName, any
// other code reads it.
void TransferPositionFile();
// The position archive "TESSARON.ARC": recall a record (codes 371, 373, 379,
// 381 in pendingAction), append the turn's start position, erase the record
// read last.
void RecallArchivePosition();
void StoreArchivePosition();
void EraseArchivePosition();

}  // namespace corvell
