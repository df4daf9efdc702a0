// The match logs: the writer's file names, the reader of the three dialects and
// the replay script it builds, and the checks a turn of the script passes before
// it reaches the board.
//
// The replay script is one string of tokens, each followed by the separator "@".
// Its positions are 16-bit words, so a finished script longer than
// kMaxScriptLength characters (32,768 or more) is refused.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace corvell {

// The dialects a log is read in (the codes the recognition leaves).
enum LogDialect : int {
    BoardLineDialect = 50,
    NumberedMoveDialect = 60,
    ServerDialect = 70,
};

constexpr char kScriptSeparator = '@';
constexpr std::size_t kMaxScriptLength = 32767;

// A log file larger than this is refused unread. The longest script the replay
// takes comes from logs of a few hundred kilobytes at most, so this leaves room
// for lines the conversion passes over without letting a huge file freeze the
// window while it is read.
constexpr std::size_t kMaxLogFileBytes = 4 * 1024 * 1024;

// The number at position pos of a text: spaces, TABs and line feeds skipped,
// then an optional sign, digits and a decimal point up to the first other
// character. No digits (or a position past the end) give 0.
double LeadNumber(const std::string& text, std::size_t pos = 0);

// The recognition over the first seven lines of a log: the dialect's code, or
// the number of lines read (7 or fewer) when no line marks a dialect.
int RecogniseLogDialect(std::istream& in);

// Converts a whole log in the given dialect into the replay script. Sets the
// words the conversion uses (names, scores, the cube value, workArray cells
// 1..24, replayText); the scores and replayText start from 0 and empty.
// nullopt when the finished script would be longer than kMaxScriptLength. A
// script can still shrink while it is converted (a match header in the
// numbered log starts it anew, a game from another position in the board-line
// log drops it), so only the finished script counts; reading stops as soon as
// a script that is too long can no longer shrink.
std::optional<std::string> ConvertMatchLog(int dialect, std::istream& in);

// Opens the match log name for reading: only a regular file of at most
// kMaxLogFileBytes. A pipe, a device or a directory is never opened, so nothing
// blocks or is read for ever. The file descriptor, or -1.
int OpenLogFile(const std::string& name);

// Recognises and converts the log open at fd, read from its start: the script,
// or nullopt when the log is in no dialect, its script is too long, more than
// kMaxLogFileBytes can be read, or a read fails.
std::optional<std::string> ReadLogScript(int fd);

// The loading half of ReplayMatchLog: reads the log named by fileName, and
// either puts its script into fileName and starts the replay (playMode 1) or
// refuses it with "Unable to open this file" (playMode 0).
void LoadMatchLog();

// One checker move of a turn token, in the mover's own numbering (bar 25, off 0).
struct LogMove {
    int from = 0;
    int to = 0;
};

// The checker moves of a turn token's move part (after the dice): each item
// "from/to" (with an optional hit mark "*"; the server's log spells the bar
// "25ar" and a bear-off "0ff") as the replay reads it, up to the first word
// that neither holds a "/" nor starts with a number above 0. Items are
// separated by blanks (spaces, TABs, line ends). nullopt when an item is
// incomplete: a number without a "/" (a log cut in the middle of a move), or an
// item with a "/" in any other form than the one above, such as "6/", "0/13",
// "x/13", "-13/8", "*24/18" or one with a count, "24/18(2)".
std::optional<std::vector<LogMove>> ParseLogMoves(const std::string& moves);

// Whether the moves are a legal play for side (0 White, 1 Black) with the dice
// die1 and die2 (a doublet gives four moves) on the position b (cells 0..25,
// White positive). Each item moves one checker by one of the dice, or by
// several of them in turn (a merged move such as 24/14 for 6-4), and the single
// steps of all items can be made in some order with each die used at most once,
// every step a legal checker move: from a point that holds a checker of the
// mover, the bar first while the mover has a checker there, onto no point held
// by two or more of the opponent's checkers, and bearing off only with all the
// mover's checkers in its home board, with a die larger than needed only from
// the rearmost point. The items can also be made whole in the order written, as
// the replay makes them. Dice left unused are not checked.
bool LogMovesFit(const std::vector<LogMove>& moves, int side, int die1, int die2, const int (&b)[26]);

}  // namespace corvell
