// The match-log writer: records every game played while "Record log file" is on
// in "TESSARON.MAT" (a tournament match) or "TESSARON.GAM" (a single game), in
// the numbered two-column layout the log reader reads back.
//
// Each entry is added to the end of the log. The log is never left half-written:
// the whole new content (the log so far and the entry) replaces the file in one
// step through the safe-write routine. Starting a new log moves the old one to
// "PREVIOUS" + extension with a single rename, which replaces an older previous
// log only once the move succeeds; when the old log cannot be moved, no new log
// is started over it.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/numbers.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "game/filewrite.h"
#include "game/game.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

constexpr const char* kLineEnd = "\r\n";

// The recording buffer in workArray.
word& logEvent() { return workArray.a[880]; }
word& logSavedSide() { return workArray.a[885]; }
constexpr int kFirstMoveCode = 881;
constexpr int kLastMoveCode = 884;

// The scratch boards of one call, in the mover's view: the position now (cells
// 0..25) and at the start of the turn (cells 100..125). Points a move reaches
// beyond 25 read as empty.
word& Now(int p) {
    static word outside;
    outside = 0;
    return p >= 0 && p <= 50 ? workArray.a[p] : outside;
}
word& Start(int p) {
    static word outside;
    outside = 0;
    return p >= 0 && p <= 50 ? workArray.a[100 + p] : outside;
}

// Text padded with spaces or cut to exactly n characters.
std::string Fit(std::string text, std::size_t n) {
    text.resize(n, ' ');
    return text;
}

std::string LastTwo(const std::string& text) { return text.size() > 2 ? text.substr(text.size() - 2) : text; }

// The move number field: «  1) », " 12) ", the last two digits from 100 on.
std::string NumberField(word n) { return " " + LastTwo(NumText(n)) + ") "; }

std::string Extension() { return matchLength > 0 ? ".MAT" : ".GAM"; }

// The scores with which the current game of the log began: taken when the log
// starts and after each result that lets the match go on. A game whose first
// entry is its result (a resignation before any roll was logged) is written
// after its points have been added; its names line still shows these.
word gameStartWhiteScore = 0;
word gameStartBlackScore = 0;

// The log's names line: White left, Black from column 34, with the scores
// before the game during a match.
std::string NamesLine(bool result) {
    std::string left = " " + whiteName;
    std::string right = blackName;
    if (matchLength > 0) {
        left += " :" + NumText(result ? gameStartWhiteScore : whiteScore);
        right += " :" + NumText(result ? gameStartBlackScore : blackScore);
    }
    return Fit(left, 33) + right + kLineEnd;
}

void TellUnsaved(const std::string& name) {
    const std::string text = language > 0 ? "Die Datei " + name + " konnte nicht gespeichert werden !"
                                          : "The file " + name + " could not be saved !";
    MessageBox(mainWindow, text, language > 0 ? "Fehler" : "Error", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

// Adds text to the end of the log, all or nothing. Answers false (the player
// has been told) when the log could not be read or written.
bool AppendToLog(const std::string& name, const std::string& text) {
    std::string content;
    // A log that exists and cannot be read whole is never replaced.
    if (!MayWriteOver(ReadKeptFile(name, content, kMaxChangedFileBytes))) {
        TellUnsaved(name);
        return false;
    }
    return SaveWholeFile(name, content + text);
}

// A new log: the running one becomes the previous one, the new file starts with
// the match header during a match.
void StartLog() {
    const std::string name = "TESSARON" + Extension();
    const std::string previous = "PREVIOUS" + Extension();
    bool started = true;
    if (FileExists(name)) {
        // One rename replaces an older previous log only when it succeeds.
        std::error_code ec;
        std::filesystem::rename(name, previous, ec);
        if (ec) {
            TellUnsaved(previous);
            started = false;
        }
    }
    if (started) {
        logMoveNo = 0;
        std::string header;
        if (matchLength > 0) {
            header = NumText(matchLength) + " point match" + kLineEnd + kLineEnd + " Game" + NumText(1) + kLineEnd;
        }
        started = SaveWholeFile(name, header);
    }
    logMoveNo = 0;
    logGameNo = 0;
    logCursor = 880;
    logEvent() = 0;
    gameStartWhiteScore = whiteScore;
    gameStartBlackScore = blackScore;
    // A log that could not be started stays requested: the next game tries again.
    if (!started) logCursor = 1;
}

// Orders the turn's move codes by their from-point, lowest first.
void SortMoveCodes() {
    for (int i = kFirstMoveCode; i <= kLastMoveCode; ++i) {
        int best = i;
        for (int j = i; j <= kLastMoveCode && workArray[j] >= 1; ++j) {
            if (INTI(workArray[j] / 10.0L) < INTI(workArray[best] / 10.0L)) best = j;
        }
        std::swap(workArray.a[i], workArray.a[best]);
    }
}

// One printed item of a turn, in the mover's view: a checker from point `from`
// (0: the bar) to point `to` (25: borne off), with "*" when it hit a blot.
struct MoveItem {
    int from;
    int to;
    bool hit;
};

// A position in the mover's view, cells 0..25: the mover's checkers positive,
// the opponent's negative, 25 the opponent's bar.
using ViewBoard = std::array<int, 26>;

ViewBoard CopyView(word& (*cell)(int)) {
    ViewBoard b{};
    for (int p = 0; p <= 25; ++p) b[p] = cell(p);
    return b;
}

// One checker move on a mover's-view position, as the log's reader makes it: a
// blot on the destination goes to the opponent's bar. Answers false when the
// move cannot be made (no checker on `from`, or a point the opponent holds);
// hit tells whether it hit.
bool MakeMove(ViewBoard& b, int from, int to, bool& hit) {
    hit = false;
    if (from < 0 || from > 24 || to <= from || b[from] < 1) return false;
    b[from] -= 1;
    if (to >= 25) return true;
    if (b[to] < -1) return false;
    if (b[to] == -1) {
        hit = true;
        b[to] = 0;
        b[25] -= 1;
    }
    b[to] += 1;
    return true;
}

// Whether the items, made one after another from the start position, reach the
// position now with each hit marked where it happens.
bool ItemsReplay(const std::vector<MoveItem>& items, ViewBoard b, const ViewBoard& now) {
    for (const MoveItem& item : items) {
        bool hit = false;
        if (!MakeMove(b, item.from, item.to, hit) || hit != item.hit) return false;
    }
    return b == now;
}

// The moves of the turn as printed items by the chain rules: a checker that
// moves on without stopping is one item from where it started, a hit is marked
// with "*". Works on the scratch boards.
std::vector<MoveItem> ChainItems() {
    std::vector<MoveItem> items;
    const int d = rolledDie1;
    const bool doublet = rolledDie1 == rolledDie2;
    int r = 4;
    int c = -1;  // start of the open chain; -1: none
    for (int cell = kFirstMoveCode; cell <= kLastMoveCode; ++cell) {
        const int code = workArray[cell];
        if (!(code > 0 && r > 0)) break;
        const int from = INTI(code / 10.0L);
        if (c < 0) c = from;
        r -= 1;
        int to = code - 9 * from;
        bool print = true;
        if (doublet && to < 25) {
            if (Start(c) < 1) {
                print = false;
                r += 1;
                c = -1;
            } else if (Start(to) == -1) {
                // An opponent blot stood there: printed.
            } else if (Now(c) >= Start(c)) {
                print = false;
                r += 1;
                c = -1;
            } else if (Now(to) > 0 && Now(to) > Start(to)) {
                Now(to) = static_cast<word>(Now(to) - 1);
            } else {
                while (r > 0 && to < 25 && Now(to) < Start(to) + 1) {
                    r -= 1;
                    to += d;
                }
                if (r > 0 && to + d < 25 && Now(to + d) > Start(to + d) && Start(to) > -1) {
                    r -= 1;
                    to += d;
                }
            }
        } else if (to < 25 && Now(to) == Start(to)) {
            // The checker did not stay there: the chain stays open.
            print = false;
        }
        if (c >= 0) Start(c) = static_cast<word>(Start(c) - 1);
        if (!print) continue;
        if (to > 24) to = 25;
        MoveItem item{c, to, false};
        c = -1;
        if (to < 25 && Start(to) == -1) {
            item.hit = true;
            Start(to) = 1;
        }
        items.push_back(item);
    }
    return items;
}

// The moves of the turn as printed items made from the recorded checker moves
// themselves: a move that goes on from where an earlier item ended without a
// hit there lengthens that item. Every item names checkers that moved, and the
// items replay to the position the moves reached.
std::vector<MoveItem> StepItems(const std::vector<int>& codes, ViewBoard start) {
    std::vector<MoveItem> items;
    ViewBoard b = start;
    for (const int code : codes) {
        const int from = INTI(code / 10.0L);
        const int to = std::min(code - 9 * from, 25);
        bool hit = false;
        MakeMove(b, from, to, hit);
        MoveItem* longer = nullptr;
        for (MoveItem& item : items) {
            if (item.to == from && !item.hit) longer = &item;
        }
        if (longer != nullptr) {
            longer->to = to;
            longer->hit = hit;
        } else {
            items.push_back({from, to, hit});
        }
    }
    // The hit marks go where the items, made in their printed order, hit.
    for (MoveItem& item : items) MakeMove(start, item.from, item.to, item.hit);
    return items;
}

// The moves of the turn as printed: " " + from + "/" + to in the mover's own
// numbering (25 the bar, 0 borne off), "*" after a hit. The chain rules give
// the printed form; where their items would not replay to the position the
// turn reached (some doublets that bear off), the items are made from the
// recorded moves instead.
std::string PrintMoves() {
    const ViewBoard start = CopyView(Start);
    const ViewBoard now = CopyView(Now);
    std::vector<int> codes;
    for (int cell = kFirstMoveCode; cell <= kLastMoveCode && workArray[cell] > 0; ++cell) {
        codes.push_back(workArray[cell]);
    }

    std::vector<MoveItem> items = ChainItems();
    if (!ItemsReplay(items, start, now)) items = StepItems(codes, start);

    std::string text;
    for (const MoveItem& item : items) {
        text += " " + std::to_string(25 - item.from) + "/" + std::to_string(25 - item.to);
        if (item.hit) text += "*";
    }
    return text;
}

// The turn played last, written in the mover's column.
std::string TurnText(bool rollerWhite) {
    std::string out;
    std::string text;
    if (!rollerWhite || logMoveNo == 0) {
        logMoveNo = static_cast<word>(logMoveNo + 1);
        text = NumberField(logMoveNo);
        if (rollerWhite) text = Fit(text, std::max<std::size_t>(text.size(), 33));
    }
    text += std::to_string(std::max(rolledDie1, rolledDie2)) + std::to_string(std::min(rolledDie1, rolledDie2)) + ":";
    if (rolledDie2 <= 0) return out;
    SortMoveCodes();
    text += PrintMoves();
    // White's turn fills the left column up to Black's in column 34; a turn of
    // 33 characters or more is kept whole and one space parts it from Black's.
    if (!rollerWhite) return text.size() >= 33 ? text + " " : Fit(text, 33);
    return text + kLineEnd;
}

// A double and its answer; the roller is the doubler.
std::string DoubleText(bool rollerWhite) {
    std::string out;
    std::string text;
    if (rollerWhite) {
        logMoveNo = static_cast<word>(logMoveNo + 1);
        text = NumberField(logMoveNo);
    }
    out += text + " Doubles =>" + NumText(2 * cubeValue);
    const bool taken = pendingAction == 6;
    const std::string answer = taken ? "Takes" : "Drops";
    rolledDie2 = 0;
    if (rollerWhite) {
        out += " " + std::string(15, ' ') + answer + kLineEnd;
    } else {
        logMoveNo = static_cast<word>(logMoveNo + 1);
        out += kLineEnd;
        out += Fit(" " + LastTwo(NumText(logMoveNo)) + ")  " + answer, 33);
    }
    if (taken) rolledDie1 = 0;
    return out;
}

// A result in the winner's column: White's from column 1, Black's with "wins"
// in column 34. Without a resignation the side about to roll lost (it could not
// bear off first, or its double was dropped, or it dropped); after a
// resignation the resigning side lost. Answers in finished whether the log ends
// with it.
std::string ResultText(bool rollerWhite, bool resigned, bool& finished) {
    std::string out;
    const int points = logEvent() / -10;
    std::string text = "     wins" + NumText(points) + " point";
    const bool blackWins = resigned ? logResigningSide == 0 : rollerWhite;
    // The last line holds White's column only when White moved last: his turn,
    // or his answer to Black's double.
    const bool lineOpen = logSavedSide() == 0;
    if (blackWins) {
        text = std::string(28, ' ') + text;
        if (lineOpen) {
            if (resigned) {
                out += kLineEnd;
            } else {
                // White dropped: the result follows "Drops" on its line.
                text = text.substr(32);
            }
        }
    } else if (lineOpen) {
        out += kLineEnd;
    }
    if (matchLength > 0 && blackScore < matchLength && whiteScore < matchLength) {
        logMoveNo = 0;
        logGameNo = static_cast<word>(logGameNo + 1);
        out += text + kLineEnd + kLineEnd + " Game" + NumText(logGameNo + 1) + kLineEnd;
        gameStartWhiteScore = whiteScore;
        gameStartBlackScore = blackScore;
    } else {
        if (matchLength > 0) text += " and the match";
        out += text + kLineEnd;
        finished = true;
    }
    return out;
}

// An entry for what has happened since the last call.
void WriteEntry() {
    // An entry is written while both sides have checkers on the board, or when
    // the last turn changed the position; never while rolledDie1 is 0. The
    // result of a resignation is always written: it may come before any roll
    // after a taken double, or after a turn that could not move.
    int p = 25;
    for (int i = 0; i <= 24; ++i) {
        if (workBoard[i] != board[i]) {
            p = i;
            break;
        }
    }
    if (myCheckers > 0 && oppCheckers > 0) p = 1;
    const bool resigned = logEvent() < -2 && (logResigningSide == 0 || logResigningSide == 1);

    bool finished = false;
    bool written = true;
    if (resigned || !(p == 25 || rolledDie1 <= 0)) {
        const std::string name = "TESSARON" + Extension();
        std::string out;
        if (logMoveNo == 0) out += NamesLine(logEvent() < -2);

        workArray.clear(0, 50);
        workArray.clear(100, 150);
        logSavedSide() = sideToMove;
        if (logEvent() < -1 && rolledDie2 > 0) sideToMove = sideToMove == 0 ? 1 : 0;
        const bool rollerWhite = sideToMove == 0;

        for (int q = 0; q <= 25; ++q) {
            if (rollerWhite) {
                Now(q) = static_cast<word>(-board[25 - q]);
                Start(q) = static_cast<word>(-workBoard[25 - q]);
            } else {
                Now(q) = board[q];
                Start(q) = workBoard[q];
            }
        }

        // After a taken double (rolledDie1 0) the last turn is written already.
        if (rolledDie1 > 0) out += TurnText(rollerWhite);
        if (logEvent() == -2) out += DoubleText(rollerWhite);
        if (logEvent() < -2) out += ResultText(rollerWhite, resigned, finished);

        written = AppendToLog(name, out);
        sideToMove = logSavedSide();
    }

    workArray.clear(880, 884);
    logCursor = 880;
    if (finished) logCursor = 1;
    // After a failed write the log stops (the player has been told once); the
    // next game starts a new one.
    if (!written) logCursor = 1;
}

}  // namespace

void WriteMatchLog() {
    if (logCursor == 10) {
        StartLog();
    } else {
        WriteEntry();
    }
}

}  // namespace corvell
