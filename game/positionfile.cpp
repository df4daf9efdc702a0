// Position files and the resume file: one binary layout written and read by
// TransferPositionFile.
//
// A file is outside input: the reader takes it whole, decides the layout by its
// mark alone and refuses, with "Wrong file format !" and without changing
// anything, a file that is cut short or whose point counts, dice, cube, Crawford
// state or checker totals are beyond what a game can hold. Every file the
// program writes reads back as written, also for long matches and long names.
#include "game/positionfile.h"

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/words.h"
#include "game/actions.h"
#include "game/filewrite.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

constexpr int kFormatMark = 126;
constexpr int kOldLayoutMarkFrom = 120;
constexpr int kCurrentLayoutMarkFrom = 125;
// Offset of the first name's length in the current layout.
constexpr std::size_t kNamesOffset = 36;
// A name is stored with a one-byte length.
constexpr std::size_t kMaxNameBytes = 255;

char Byte(int value) { return static_cast<char>(static_cast<unsigned char>(value & 0xFF)); }

// The header words 1..18 of the current game.
std::array<int, 19> HeaderWords() {
    std::array<int, 19> w{};
    w[1] = kFormatMark;
    w[2] = cubeOff == 1 ? 0 : doublingAllowed;
    w[3] = jacobyOff != 1 ? 1 : 0;
    w[4] = 0;
    w[5] = cubeValue;
    w[6] = -cubeOwner;
    if (w[6] == -1) w[6] = 2;
    if (rolledDie1 == rolledDie2) {
        w[8] = diceToPlay;
        w[9] = 0;
    } else {
        w[8] = die2 == rolledDie2 ? 1 : 0;
        w[9] = die1 == rolledDie1 ? 1 : 0;
    }
    w[7] = sideToMove == 1 && w[8] + w[9] != 0 ? 1 : 2;
    w[10] = programMode == 1 ? 9 : 0;
    w[11] = 3;
    w[12] = w[7] == 1 && w[8] + w[9] > 0 ? 1 : 0;
    w[13] = 0;
    w[14] = matchLength;
    w[15] = blackScore;
    w[16] = whiteScore;
    w[17] = 0;
    w[18] = crawfordState;
    return w;
}

// The name with its length byte; a name longer than a length byte can say is
// cut, so that the rest of the file stays where the reader looks for it.
void AppendName(std::string& record, const std::string& name) {
    const std::size_t n = name.size() < kMaxNameBytes ? name.size() : kMaxNameBytes;
    record += Byte(static_cast<int>(n));
    record.append(name, 0, n);
}

// The byte at offset i, or -1 beyond the end.
int At(std::string_view s, std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : -1; }

// A cube a game can hold: 1, 2, 4, ..., 128 (a byte).
bool IsCubeValue(int v) { return v >= 1 && v <= 128 && (v & (v - 1)) == 0; }

bool IsCrawfordState(int v) {
    return v == CrawfordState::Off || v == CrawfordState::On || v == CrawfordState::NextGame ||
           v == CrawfordState::Playing || v == CrawfordState::Played;
}

// Point counts of -15..15 and at most 15 checkers of each side.
bool IsPosition(const std::array<int, 26>& points) {
    int white = 0;
    int black = 0;
    for (const int n : points) {
        if (n < -15 || n > 15) return false;
        if (n > 0) white += n;
        if (n < 0) black -= n;
    }
    return white <= 15 && black <= 15;
}

// Whether a game can hold what the file says.
bool GameCanHold(const PositionFileContent& c) {
    const auto& w = c.header;
    if (!IsPosition(c.board) || !IsPosition(c.turnStart)) return false;
    // Die 2 is 0..6, or stored negative (256 - die) for Black to move.
    if (!(c.die2Byte <= 6 || c.die2Byte >= 250)) return false;
    if (c.rolledDie1 > 6) return false;
    // Dice still to play: at most four moves of a doublet, one of each die
    // otherwise.
    if (w[8] + w[9] > 4 || w[9] > 1) return false;
    if (!IsCubeValue(w[5])) return false;
    if (w[6] > 2) return false;
    if (!IsCrawfordState(w[18])) return false;
    return true;
}

void ApplyPositionFile(const PositionFileContent& c) {
    std::array<int, 19> w = c.header;
    blackName = c.blackName;
    whiteName = c.whiteName;
    whiteOff = 15;
    blackOff = 15;
    for (int i = 0; i <= 25; ++i) {
        board[i] = static_cast<word>(c.board[i]);
        workBoard[i] = static_cast<word>(c.turnStart[i]);
        if (board[i] > 0) whiteOff = static_cast<word>(whiteOff - board[i]);
        if (board[i] < 0) blackOff = static_cast<word>(blackOff + board[i]);
    }
    rolledDie2 = static_cast<word>(c.die2Byte);
    if (c.die2Byte > 6) {
        rolledDie2 = static_cast<word>(256 - c.die2Byte);
        w[7] = 1;
    }
    rolledDie1 = static_cast<word>(c.rolledDie1);
    die1 = rolledDie1;
    die2 = rolledDie2;
    // The opposite of the saved side: the dice redraw below toggles it back.
    sideToMove = w[7] == 1 ? 0 : 1;
    cubeValue = static_cast<word>(w[5]);
    doublingAllowed = static_cast<word>(w[2]);
    cubeOwner = static_cast<word>(-w[6]);
    if (cubeOwner == -2) cubeOwner = 1;
    RedrawAllPoints();

    pendingAction = ActionUndo;
    programMode = 8;
    RollDice();
    pendingAction = 0;
    programMode = 0;

    diceToPlay = static_cast<word>(w[8] + w[9]);
    if (diceToPlay == 0 || diceToPlay > 4) {
        die1 = 0;
        die2 = 0;
    }
    if (w[8] > 0 && w[9] == 0) die1 = die2;
    if (w[9] > 0 && w[8] == 0) die2 = die1;

    if (w[10] == 9) {
        programMode = 1;
        DrawCube();
    }
    if (w[14] > 0) {
        matchLength = static_cast<word>(w[14]);
        blackScore = static_cast<word>(w[15]);
        whiteScore = static_cast<word>(w[16]);
        crawfordState = static_cast<word>(w[18]);
        playMode = 2;
        PaintMainWindow();
    }
    if (logCursor > 0) logCursor = 1;
}

void ReadPositionFile() {
    std::string bytes;
    ReadRegularFile(fileName, bytes, kMaxPositionFileBytes);
    PositionFileContent content;
    switch (ParsePositionFile(bytes, content)) {
        case PositionFileRead::Read: ApplyPositionFile(content); break;
        case PositionFileRead::TooShort: break;
        case PositionFileRead::WrongFormat:
            ShowMessagePanel("Error", "Wrong file format !", 0);
            Beep();
            break;
    }
}

}  // namespace

std::string BuildPositionRecord() {
    const std::array<int, 19> w = HeaderWords();
    std::string r;
    r += Byte(w[1]);
    r.append(4, '\0');
    for (int k = 2; k <= 16; ++k) {
        r += '\0';
        r += Byte(w[k]);
    }
    r += '\0';
    AppendName(r, blackName);
    AppendName(r, whiteName);
    r += '\0';
    r += '\0';
    r += Byte(w[17]);
    r += '\0';
    r += Byte(w[18]);
    r += '\0';
    r += '\0';  // skip count
    const int d2 = sideToMove == 1 && w[8] + w[9] == 0 ? -rolledDie2 : rolledDie2;
    r += Byte(d2);
    r += Byte(d2 >> 8);
    r += Byte(rolledDie1);
    for (int i = 0; i <= 25; ++i) {
        r += '\0';
        r += Byte(board[i] + 20);
        r += '\0';
        r += Byte(workBoard[i] + 20);
    }
    r += '\0';
    r += '\0';
    return r;
}

PositionFileRead ParsePositionFile(std::string_view bytes, PositionFileContent& c) {
    if (bytes.empty() || At(bytes, 0) < kOldLayoutMarkFrom) return PositionFileRead::WrongFormat;
    if (bytes.size() < kMinPositionFileBytes) return PositionFileRead::TooShort;

    // The old layout lacks words 2, 3 and 4: read it as the current one with
    // those six bytes 0.
    std::string s(bytes);
    if (At(s, 0) < kCurrentLayoutMarkFrom) s.insert(6, 6, '\0');

    c = PositionFileContent{};
    c.header[1] = At(s, 0);
    for (int k = 2; k <= 16; ++k) c.header[static_cast<std::size_t>(k)] = At(s, static_cast<std::size_t>(2 * k + 2));

    std::size_t i = kNamesOffset;
    const std::size_t l1 = static_cast<std::size_t>(At(s, i++));
    if (i + l1 >= s.size()) return PositionFileRead::WrongFormat;
    c.blackName = s.substr(i, l1);
    i += l1;
    const std::size_t l2 = static_cast<std::size_t>(At(s, i++));
    if (i + l2 > s.size()) return PositionFileRead::WrongFormat;
    c.whiteName = s.substr(i, l2);
    i += l2;

    // Two 0 bytes, word 17, a 0 byte, word 18, a 0 byte, the skip count.
    i += 2;
    c.header[17] = At(s, i);
    c.header[18] = At(s, i + 2);
    const int skip = At(s, i + 4);
    if (skip < 0) return PositionFileRead::WrongFormat;
    i += 5 + static_cast<std::size_t>(skip);
    c.die2Byte = At(s, i);
    c.rolledDie1 = At(s, i + 2);
    if (c.rolledDie1 < 0) return PositionFileRead::WrongFormat;
    i += 3;

    // The point groups: the bytes after the dice without their 0 bytes.
    std::string points;
    for (; i < s.size() && points.size() < 52; ++i) {
        if (s[i] != '\0') points += s[i];
    }
    if (points.size() < 52) return PositionFileRead::WrongFormat;
    for (std::size_t p = 0; p <= 25; ++p) {
        c.board[p] = At(points, 2 * p) - 20;
        c.turnStart[p] = At(points, 2 * p + 1) - 20;
    }
    return GameCanHold(c) ? PositionFileRead::Read : PositionFileRead::WrongFormat;
}

void TransferPositionFile() {
    if (pendingAction == ActionSavePosition) {
        SaveWholeFile(fileName, BuildPositionRecord());
    } else {
        ReadPositionFile();
    }
}

}  // namespace corvell
