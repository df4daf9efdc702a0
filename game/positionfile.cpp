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
    PositionFileContent c;
    c.header = HeaderWords();
    c.blackName = blackName;
    c.whiteName = whiteName;
    // Die 2 as a signed 16-bit value: negative when Black is to move without dice.
    const int rolled2 = rolledDie2;
    const int d2 = sideToMove == 1 && c.header[8] + c.header[9] == 0 ? -rolled2 : rolled2;
    c.die2Byte = d2 & 0xFF;
    c.die2HighByte = (d2 >> 8) & 0xFF;
    c.rolledDie1 = rolledDie1;
    for (std::size_t i = 0; i <= 25; ++i) {
        c.board[i] = board[static_cast<int>(i)];
        c.turnStart[i] = workBoard[static_cast<int>(i)];
    }
    return LayoutRecord(c);
}

void TransferPositionFile() {
    if (pendingAction == ActionSavePosition) {
        SaveWholeFile(fileName, BuildPositionRecord());
    } else {
        ReadPositionFile();
    }
}

}  // namespace corvell
