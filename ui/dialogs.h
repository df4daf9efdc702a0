// The rollout dialog and the tournament match dialog: their control tables and
// their dialog procedures, run modally with DialogBox (platform/window.h).
#pragma once

#include <cstdint>
#include <string>

#include "engine/numbers.h"
#include "platform/api.h"
#include "platform/window.h"

namespace corvell {

// ---------------------------------------------------------------------------
// Rollout dialog: a rollout of the current position, one slice per tick of
// the main window's timer, with its counts and bars.
constexpr int kRolloutDialogGames = 5701;
constexpr int kRolloutDialogStart = 5702;
constexpr int kRolloutDialogStop = 5703;
constexpr int kRolloutDialogCancel = 5704;

WindowSpec RolloutDialogSpec();
std::intptr_t ROLLOUTDLGWNDPROC(Handle dialog, unsigned message, WParam wParam, LParam lParam);

// The rollout dialog's window while it is open; the timer sends it WM_PAINT
// after each slice.
inline Handle rolloutDialog = 0;

// One rollout slice, run by Cancel to end a running rollout at once. It is the
// engine's RolloutStep; tests put their own slice here.
void RunRolloutStep();
using RolloutSlice = void (*)();
RolloutSlice SetRolloutSlice(RolloutSlice slice);

// The share of the games played so far that count stands for, in percent with
// one decimal, as the dialog writes it (" 53.4", " .5", " 100.0"; " 0.0" when no
// game has been played).
std::string RolloutPercentText(int count);

// ---------------------------------------------------------------------------
// Tournament match dialog: match length, Crawford rule, names and starting
// scores; Ok starts the match.
constexpr int kMatchDialogLength = 5801;
constexpr int kMatchDialogName1 = 5802;
constexpr int kMatchDialogScore1 = 5803;
constexpr int kMatchDialogName2 = 5804;
constexpr int kMatchDialogScore2 = 5805;
constexpr int kMatchDialogCrawford = 5806;
constexpr int kMatchDialogOk = 5807;
constexpr int kMatchDialogCancel = 5808;

// The longest player name kept, in bytes: the resume file reads both names
// back only while they hold 48 bytes together.
constexpr std::size_t kMaxPlayerNameBytes = 24;

WindowSpec MatchDialogSpec();
std::intptr_t MATCHDLGWNDPROC(Handle dialog, unsigned message, WParam wParam, LParam lParam);

// A name box's text as the match keeps it: NUL characters at both ends
// removed, spaces kept, cut to kMaxPlayerNameBytes (never inside a character);
// an empty name becomes fallback.
std::string PlayerNameFromBox(const std::string& text, const std::string& fallback);

}  // namespace corvell
