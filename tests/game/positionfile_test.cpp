// Position files and the resume file: the written layout byte for byte, the
// read-back of the game words, the old layout, the 130-byte rule, damaged files,
// long matches and names, and the resume file written at quit.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/positionfile.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/script.h"
#include "tests/game/match_fixture.h"
#include "tests/game/no_read_right.h"

namespace corvell {
namespace {

using PositionFileTest = testing::GameControlTest;
using Points = std::array<int, 26>;

// A middle-game position and the position before the last move, White positive.
constexpr Points kBoard = {0, 2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5, -5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2, 0};
// This differs from kBoard only at points 17 and 19, where one White checker went from 19 to 17.
// Each side has 15 checkers on the board, so both off counters read 0.
constexpr Points kTurnStart = {0, 2, 0, 0, 0, 0, -5, 0, -3, 0, 0, 0, 5, -5, 0, 0, 0, 2, 0, 6, 0, 0, 0, 0, -2, 0};

// The file the layout prescribes: header words 1..18, the names, die 2 as two
// bytes, rolledDie1 and both positions.
std::string LayoutFile(const std::array<int, 19>& w, const std::string& black, const std::string& white, int d2Low,
                       int d2High, int d1, const Points& b, const Points& t) {
    // Byte offsets, with L1 and L2 the name lengths: the mark is at 0, words 2..16 at 6..34, the
    // first name's length at 36 and the second at 37+L1. Words 17 and 18 are at 40+L1+L2 and
    // 42+L1+L2, die 2 at 45+L1+L2, die 1 at 47+L1+L2 and the points from 48+L1+L2.
    std::string f;
    // Each value is appended as its low byte, so -7 is stored as 249 and anything above 255 loses
    // its high bits.
    auto put = [&f](int v) { f += static_cast<char>(static_cast<unsigned char>(v)); };
    put(w[1]);
    for (int i = 0; i < 4; ++i) put(0);
    // Each word takes a zero byte and then its value, so word k's value lies at 6 + 2(k-2): word 2
    // at 6, word 5 (the cube) at 12, word 6 at 14 and word 8 at 18.
    for (int k = 2; k <= 16; ++k) {
        put(0);
        put(w[k]);
    }
    put(0);
    // A single length byte precedes each name, so a name cannot hold more than 255 bytes.
    put(static_cast<int>(black.size()));
    f += black;
    put(static_cast<int>(white.size()));
    f += white;
    put(0);
    put(0);
    put(w[17]);
    put(0);
    put(w[18]);
    put(0);
    put(0);
    // Die 2 takes two bytes, low byte first.
    put(d2Low);
    put(d2High);
    put(d1);
    // Each point takes four bytes: zero, the board count + 20, zero, the turn-start count + 20.
    // Thus -5 is stored as 15 and 5 as 25.
    for (int i = 0; i <= 25; ++i) {
        put(0);
        put(b[i] + 20);
        put(0);
        put(t[i] + 20);
    }
    // The file ends with two zero bytes, for 154 + L1 + L2 bytes in all; for example, 165 bytes
    // with "Corvell" and "Anna".
    put(0);
    put(0);
    return f;
}

// The game words a position file writes or reads.
struct GameWords {
    // The defaulted == lets a test show that a refused read changed nothing, by comparing
    // snapshots taken before and after.
    Points board, turnStart;
    int die1, die2, rolledDie1, rolledDie2, diceToPlay, sideToMove, cubeValue, cubeOwner, doublingAllowed;
    int programMode, playMode, matchLength, blackScore, whiteScore, crawfordState, whiteOff, blackOff, logCursor;
    std::string blackName, whiteName;
    bool operator==(const GameWords&) const = default;
};

// Copies the game words into a snapshot. The turn start is taken from workBoard.
GameWords Current() {
    GameWords g{};
    for (int i = 0; i <= 25; ++i) {
        g.board[i] = board[i];
        g.turnStart[i] = workBoard[i];
    }
    g.die1 = die1;
    g.die2 = die2;
    g.rolledDie1 = rolledDie1;
    g.rolledDie2 = rolledDie2;
    g.diceToPlay = diceToPlay;
    g.sideToMove = sideToMove;
    g.cubeValue = cubeValue;
    g.cubeOwner = cubeOwner;
    g.doublingAllowed = doublingAllowed;
    g.programMode = programMode;
    g.playMode = playMode;
    g.matchLength = matchLength;
    g.blackScore = blackScore;
    g.whiteScore = whiteScore;
    g.crawfordState = crawfordState;
    g.whiteOff = whiteOff;
    g.blackOff = blackOff;
    g.logCursor = logCursor;
    g.blackName = blackName;
    g.whiteName = whiteName;
    return g;
}

// Sets both boards and derives the off counters from the board alone. With kBoard, White has
// 2+5+3+5 = 15 on the board, so whiteOff is 0.
void SetPositions(const Points& b, const Points& t) {
    int white = 0, black = 0;
    for (int i = 0; i <= 25; ++i) {
        board[i] = static_cast<word>(b[i]);
        workBoard[i] = static_cast<word>(t[i]);
        if (b[i] > 0) white += b[i];
        if (b[i] < 0) black -= b[i];
    }
    whiteOff = static_cast<word>(15 - white);
    blackOff = static_cast<word>(15 - black);
}

// Some other state, so that a read shows what it restores.
void Scramble() {
    // Empty boards give both off counters the value 15, which differs from every position saved
    // here.
    SetPositions({}, {});
    die1 = die2 = rolledDie1 = rolledDie2 = 0;
    diceToPlay = 0;
    sideToMove = 0;
    cubeValue = 1;
    cubeOwner = 0;
    doublingAllowed = 0;
    programMode = 0;
    blackName = "x";
    whiteName = "y";
}

// Sets the file name and the action that TransferPositionFile carries out.
void Transfer(int action, const std::string& name) {
    fileName = name;
    pendingAction = static_cast<word>(action);
    TransferPositionFile();
}

// A game state to save, the file it must give, and what reading it back must restore. Header index
// 0 is unused. The owner code in word 6 is 0 for owner 0, 2 for owner 1 and 1 for owner -1, as the
// rows show.
struct SavedState {
    const char* what;
    // The game words set before the save.
    int side, die1, die2, rolled1, rolled2, diceToPlay, programMode, cubeValue, cubeOwner;
    int matchLength, blackScore, whiteScore, crawford;
    // Header words 2..18 expected in the file, and die 2's bytes.
    std::array<int, 19> header;
    int d2Low, d2High;
    // What reading gives back where it differs from the saved words.
    int readDie1, readDie2, readDiceToPlay, readSide, readProgramMode;
};

TEST_F(PositionFileTest, WritesTheLayoutByteForByteAndReadsTheGameBack) {
    // In the third row, both dice are 0 after the turn ended, and die 2 is written as the bytes
    // 250 and 255. On reading, the dice stay 0 and the mode becomes 1. The between-games row reads
    // back mode 0.
    const SavedState states[] = {
        {"White after playing the 5 of 3-5", 0, 3, 3, 3, 5, 1, 1, 1, 0, 0, 0, 0, 0,
         {0, 126, 1, 1, 0, 1, 0, 2, 0, 1, 9, 3, 0, 0, 0, 0, 0, 0, 0}, 5, 0, 3, 3, 1, 0, 1},
        {"Black with 4-4 and three moves left", 1, 4, 4, 4, 4, 3, 1, 1, 0, 0, 0, 0, 0,
         {0, 126, 1, 1, 0, 1, 0, 1, 3, 0, 9, 3, 1, 0, 0, 0, 0, 0, 0}, 4, 0, 4, 4, 3, 1, 1},
        {"Black has just finished his turn", 1, 0, 0, 2, 6, 0, 1, 1, 0, 0, 0, 0, 0,
         {0, 126, 1, 1, 0, 1, 0, 2, 0, 0, 9, 3, 0, 0, 0, 0, 0, 0, 0}, 250, 255, 0, 0, 0, 1, 1},
        {"between games, cube 4 owned by White", 0, 0, 0, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0,
         {0, 126, 1, 1, 0, 4, 2, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0},
        {"a 7-point match at 3 to 5, Crawford, cube 2 owned by Black", 0, 2, 6, 2, 6, 2, 1, 2, -1, 7, 3, 5, 1,
         {0, 126, 1, 1, 0, 2, 1, 2, 1, 1, 9, 3, 0, 0, 7, 3, 5, 0, 1}, 6, 0, 2, 6, 2, 0, 1},
    };
    for (const SavedState& s : states) {
        SCOPED_TRACE(s.what);
        // All rows run in one test, so the fixture is set up again by hand for each row.
        SetUp();
        SetPositions(kBoard, kTurnStart);
        sideToMove = static_cast<word>(s.side);
        die1 = static_cast<word>(s.die1);
        die2 = static_cast<word>(s.die2);
        rolledDie1 = static_cast<word>(s.rolled1);
        rolledDie2 = static_cast<word>(s.rolled2);
        diceToPlay = static_cast<word>(s.diceToPlay);
        programMode = static_cast<word>(s.programMode);
        cubeValue = static_cast<word>(s.cubeValue);
        cubeOwner = static_cast<word>(s.cubeOwner);
        matchLength = static_cast<word>(s.matchLength);
        blackScore = static_cast<word>(s.blackScore);
        whiteScore = static_cast<word>(s.whiteScore);
        crawfordState = static_cast<word>(s.crawford);
        doublingAllowed = 1;
        blackName = "Corvell";
        whiteName = "Anna";
        Transfer(ActionSavePosition, "GAME.POS");
        const std::string file = testing::FileContent("GAME.POS");
        // 154 bytes plus "Corvell" (7) and "Anna" (4).
        EXPECT_EQ(file.size(), 154u + 7 + 4);
        // The die 1 byte of the file is rolledDie1, not die1.
        EXPECT_EQ(file, LayoutFile(s.header, "Corvell", "Anna", s.d2Low, s.d2High, s.rolled1, kBoard, kTurnStart));

        const int match = s.matchLength;
        Scramble();
        // Both match words are zeroed so that a match can only come back from the file. A read
        // sets playMode to 2 only when the file holds a match.
        matchLength = 0;
        playMode = 0;
        Shell().Clear();
        Transfer(ActionLoadPosition, "GAME.POS");
        for (int i = 0; i <= 25; ++i) {
            EXPECT_EQ(board[i], kBoard[i]) << "point " << i;
            EXPECT_EQ(workBoard[i], kTurnStart[i]) << "point " << i;
        }
        EXPECT_EQ(whiteOff, 0);
        EXPECT_EQ(blackOff, 0);
        EXPECT_EQ(die1, s.readDie1);
        EXPECT_EQ(die2, s.readDie2);
        EXPECT_EQ(diceToPlay, s.readDiceToPlay);
        EXPECT_EQ(sideToMove, s.readSide);
        EXPECT_EQ(programMode, s.readProgramMode);
        EXPECT_EQ(cubeValue, s.cubeValue);
        EXPECT_EQ(cubeOwner, s.cubeOwner);
        EXPECT_EQ(doublingAllowed, 1);
        EXPECT_EQ(blackName, "Corvell");
        EXPECT_EQ(whiteName, "Anna");
        EXPECT_EQ(matchLength, match);
        EXPECT_EQ(playMode, match > 0 ? 2 : 0);
        if (match > 0) {
            EXPECT_EQ(blackScore, s.blackScore);
            EXPECT_EQ(whiteScore, s.whiteScore);
            EXPECT_EQ(crawfordState, s.crawford);
        }
        // The read redraws all points once and draws the cube only when the mode read is 1. It
        // repaints the main window only for a match, and it opens no panel.
        EXPECT_EQ(calls("RedrawAllPoints"), 1);
        EXPECT_EQ(calls("DrawCube"), s.readProgramMode);
        EXPECT_EQ(calls("PaintMainWindow"), match > 0 ? 1 : 0);
        EXPECT_TRUE(panels().empty());
        EXPECT_TRUE(std::filesystem::exists("GAME.POS"));  // a read never deletes the file
    }
}

// With the cube switched off, word 2 is saved as 0 even though doubling is allowed, and with the
// Jacoby rule off, word 3 is saved as 0. Reading the file gives no doubling and resets the log
// cursor to 1.
TEST_F(PositionFileTest, NoDoublingWithTheCubeSwitchedOffAndARequestedLogStartsAnew) {
    SetPositions(kBoard, kTurnStart);
    doublingAllowed = 1;
    cubeOff = 1;
    jacobyOff = 1;
    Transfer(ActionSavePosition, "A.POS");
    const std::string file = testing::FileContent("A.POS");
    ASSERT_GT(file.size(), 10u);
    EXPECT_EQ(file[6], 0);  // word 2: doubling
    EXPECT_EQ(file[8], 0);  // word 3: Jacoby rule
    logCursor = 884;
    doublingAllowed = 1;
    Transfer(ActionLoadPosition, "A.POS");
    EXPECT_EQ(doublingAllowed, 0);
    EXPECT_EQ(logCursor, 1);
    EXPECT_EQ(cubeOff, 1);  // settings are not part of the file
}

// A file without a match does not touch the match words that are already set.
TEST_F(PositionFileTest, AMatchWordsWithoutAMatchAreLeftAsTheyAre) {
    SetPositions(kBoard, kTurnStart);
    Transfer(ActionSavePosition, "A.POS");
    matchLength = 5;
    blackScore = 2;
    whiteScore = 1;
    crawfordState = 2;
    Transfer(ActionLoadPosition, "A.POS");
    EXPECT_EQ(matchLength, 5);
    EXPECT_EQ(blackScore, 2);
    EXPECT_EQ(whiteScore, 1);
    EXPECT_EQ(crawfordState, 2);
}

// A file of the old layout lacks words 2, 3 and 4 (six bytes); it loads with
// doubling not allowed.
TEST_F(PositionFileTest, ReadsTheOldLayout) {
    // The mark in w[1] is replaced for each case; word 5 (cube) is 2 and word 6 (owner code) is 2.
    std::array<int, 19> w = {0, 126, 1, 1, 0, 2, 2, 2, 1, 1, 9, 3, 0, 0, 0, 0, 0, 0, 0};
    for (const int mark : {120, 122, 124}) {
        SCOPED_TRACE(mark);
        SetUp();
        w[1] = mark;
        std::string file = LayoutFile(w, "Corvell", "Player2", 5, 0, 3, kBoard, kTurnStart);
        // Removing bytes 6..11 takes out words 2, 3 and 4 (and word 5's zero byte), which moves
        // word 5's value from offset 12 to offset 6.
        file.erase(6, 6);
        ASSERT_EQ(static_cast<unsigned char>(file[6]), 2u);  // word 5 at old offset 6
        testing::WriteFileContent("OLD.POS", file);
        Scramble();
        doublingAllowed = 1;
        Transfer(ActionLoadPosition, "OLD.POS");
        EXPECT_EQ(doublingAllowed, 0);
        EXPECT_EQ(cubeValue, 2);
        EXPECT_EQ(cubeOwner, 1);
        EXPECT_EQ(programMode, 1);
        EXPECT_EQ(blackName, "Corvell");
        EXPECT_EQ(whiteName, "Player2");
        for (int i = 0; i <= 25; ++i) EXPECT_EQ(board[i], kBoard[i]) << "point " << i;
        // Die 1 comes from the die 1 byte (3) and die 2 from its low byte (5).
        EXPECT_EQ(die1, 3);
        EXPECT_EQ(die2, 5);
        EXPECT_TRUE(panels().empty());
    }
}

// A long match, high scores and long names: the layout is decided by the mark
// and the whole file is read, so the file reads back as written.
TEST_F(PositionFileTest, LongMatchesAndLongNamesReadBackAsWritten) {
    // Every value written as a single byte, up to 255, must come back whole.
    SetPositions(kBoard, kTurnStart);
    matchLength = 255;
    blackScore = 200;
    whiteScore = 254;
    crawfordState = 1;
    blackName = std::string(200, 'B');
    whiteName = std::string(300, 'W');  // more than a length byte: cut to 255
    programMode = 1;
    die1 = rolledDie1 = 1;
    die2 = rolledDie2 = 2;
    diceToPlay = 2;
    Transfer(ActionSavePosition, "LONG.POS");
    // 154 + 200 + 255 = 609 bytes: the 300-character name is written as 255 bytes.
    EXPECT_EQ(testing::FileContent("LONG.POS").size(), 154u + 200 + 255);
    Scramble();
    matchLength = 0;
    Transfer(ActionLoadPosition, "LONG.POS");
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(matchLength, 255);
    EXPECT_EQ(blackScore, 200);
    EXPECT_EQ(whiteScore, 254);
    EXPECT_EQ(crawfordState, 1);
    EXPECT_EQ(blackName, std::string(200, 'B'));
    EXPECT_EQ(whiteName, std::string(255, 'W'));
    for (int i = 0; i <= 25; ++i) {
        EXPECT_EQ(board[i], kBoard[i]) << "point " << i;
        EXPECT_EQ(workBoard[i], kTurnStart[i]) << "point " << i;
    }
    EXPECT_EQ(die1, 1);
    EXPECT_EQ(die2, 2);
    EXPECT_EQ(diceToPlay, 2);
}

// A file under 130 bytes with an accepted mark is ignored silently. A wrong mark, an empty file, a
// missing file or a directory is each refused with the error panel and one beep. None of these
// changes the game.
TEST_F(PositionFileTest, ShortFilesAndWrongMarks) {
    SetPositions(kBoard, kTurnStart);
    Transfer(ActionSavePosition, "GOOD.POS");
    const std::string good = testing::FileContent("GOOD.POS");
    Scramble();
    const GameWords before = Current();

    // 129 bytes with an acceptable mark: nothing happens and nothing is shown.
    testing::WriteFileContent("SHORT.POS", good.substr(0, 129));
    Transfer(ActionLoadPosition, "SHORT.POS");
    EXPECT_EQ(Current(), before);
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(script().beeps, 0);

    // A mark below 120, an empty file, a missing file, a directory.
    std::string low = good;
    // 119 lies just below 120, the lowest mark accepted in ReadsTheOldLayout.
    low[0] = static_cast<char>(119);
    testing::WriteFileContent("LOW.POS", low);
    testing::WriteFileContent("EMPTY.POS", "");
    std::filesystem::create_directory("DIR.POS");
    for (const char* name : {"LOW.POS", "EMPTY.POS", "MISSING.POS", "DIR.POS"}) {
        SCOPED_TRACE(name);
        Shell().Clear();
        // The beeps are reset for each case, so that each refusal must beep exactly once.
        script().beeps = 0;
        Transfer(ActionLoadPosition, name);
        EXPECT_EQ(Current(), before);
        ASSERT_EQ(panels().size(), 1u);
        EXPECT_EQ(panels()[0].title, "Error");
        EXPECT_EQ(panels()[0].text, "Wrong file format !");
        EXPECT_EQ(panels()[0].kind, 0);
        EXPECT_EQ(script().beeps, 1);
    }
}

// Damaged files: each is refused with "Wrong file format !" and changes nothing.
TEST_F(PositionFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    // Dice are set so that the good file has nonzero dice bytes to damage.
    SetPositions(kBoard, kTurnStart);
    blackName = "Corvell";
    whiteName = "Anna";
    die1 = rolledDie1 = 3;
    die2 = rolledDie2 = 5;
    diceToPlay = 2;
    Transfer(ActionSavePosition, "GOOD.POS");
    const std::string good = testing::FileContent("GOOD.POS");
    // Offsets with L1 = 7, L2 = 4.
    const std::size_t dice = 45 + 11;            // die 2's low byte
    const std::size_t point = 48 + 11;           // point 0: 0, board + 20, 0, turn start + 20
    struct Damage {
        const char* what;
        std::size_t offset;
        int value;  // -1: cut the file at the offset
    };
    // point + 4p + 1 is point p's board byte and point + 4p + 3 its turn-start byte. So 36 puts 16
    // White checkers on point 3 and 4 puts 16 Black. Cutting at point + 90 leaves 149 bytes, so
    // the 130-byte rule does not apply and the board check has to refuse the file.
    const Damage damages[] = {
        {"a point of 16 White checkers", point + 4 * 3 + 1, 36},
        {"a point of 16 Black checkers", point + 4 * 3 + 1, 4},
        {"a turn-start point of 200", point + 4 * 3 + 3, 220},
        {"16 White checkers in all", point + 4 * 2 + 1, 20 + 13},
        {"16 Black checkers in the turn start", point + 4 * 2 + 3, 20 - 4},
        {"die 2 of 7", dice, 7},
        {"die 2 stored as -7", dice, 249},
        {"die 1 of 9", dice + 2, 9},
        {"a cube of 3", 12, 3},
        {"a cube of 0", 12, 0},
        {"cube owner code 3", 14, 3},
        {"Crawford state 4", 42 + 11, 4},
        {"five dice to play", 18, 5},
        {"two moves of die 1", 20, 2},
        {"the board cut short (but 130 bytes or more)", point + 90, -1},
        {"the names longer than the file", 36, 200},
        {"the second name longer than the file", 37 + 7, 250},
        {"a skip count past the end", 44 + 11, 255},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::string file = good;
        ASSERT_LT(d.offset, file.size());
        // A value of -1 cuts the file at the offset instead of writing a byte.
        if (d.value < 0) {
            file.resize(d.offset);
        } else {
            file[d.offset] = static_cast<char>(d.value);
        }
        testing::WriteFileContent("BAD.POS", file);
        Scramble();
        Shell().Clear();
        const GameWords before = Current();
        Transfer(ActionLoadPosition, "BAD.POS");
        EXPECT_EQ(Current(), before);
        ASSERT_EQ(panels().size(), 1u);
        EXPECT_EQ(panels()[0].text, "Wrong file format !");
        // A refused file must not go on to roll the dice.
        EXPECT_EQ(calls("RollDice"), 0);
    }
}

// A save onto a directory, or into a folder that does not exist, shows a box naming the file and
// leaves what is on disk as it was. OLD.POS in the current folder keeps "old".
TEST_F(PositionFileTest, ASaveTheSystemCannotCarryOutIsToldAndKeepsTheOldFile) {
    SetPositions(kBoard, kTurnStart);
    std::filesystem::create_directory("GAME.POS");
    Transfer(ActionSavePosition, "GAME.POS");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "The file GAME.POS could not be saved !");
    EXPECT_TRUE(std::filesystem::is_directory("GAME.POS"));
    testing::WriteFileContent("OLD.POS", "old");
    Transfer(ActionSavePosition, "missing/OLD.POS");
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(testing::FileContent("OLD.POS"), "old");
}

// Quit during a game writes the resume file; reading it at the next start gives
// the game back as it was left.
TEST_F(PositionFileTest, QuitWritesTheResumeFileAndItResumesTheGame) {
    // The resume file must bring back every word as left, the unusual Crawford value 99 included.
    // The one exception is playMode, which the read derives from the match.
    SetPositions(kBoard, kTurnStart);
    programMode = 1;
    sideToMove = 0;
    die1 = rolledDie1 = 2;
    die2 = rolledDie2 = 6;
    diceToPlay = 2;
    turnMoves = 2;
    cubeValue = 2;
    cubeOwner = 1;
    matchLength = 9;
    blackScore = 4;
    whiteScore = 7;
    crawfordState = 99;
    blackName = "Corvell";
    whiteName = "Eva";
    const GameWords left = Current();
    pendingAction = ActionQuit;
    HandleGameEvent();
    // Quitting leaves the pending action as ActionQuit.
    EXPECT_EQ(pendingAction, ActionQuit);
    ASSERT_TRUE(std::filesystem::is_regular_file("TESSARON.LPS"));

    Scramble();
    matchLength = 0;
    playMode = 0;
    Transfer(ActionLoadPosition, "TESSARON.LPS");
    GameWords resumed = Current();
    EXPECT_EQ(resumed.playMode, 2);
    // The read sets playMode to 2 for the 9-point match, so it is checked above and then copied
    // over before the whole snapshots are compared.
    resumed.playMode = left.playMode;
    EXPECT_EQ(resumed, left);
    EXPECT_TRUE(std::filesystem::exists("TESSARON.LPS"));
}

// A resume file that exists and cannot be read (its game was never resumed) is
// kept at quit: not written over by the game left now, which is told as not
// saved, and not deleted when no game is left.
TEST_F(PositionFileTest, AResumeFileThatCannotBeReadIsKeptAtQuit) {
    // The same run is made with a game left (mode 1) and without one (mode 0). Each time it starts
    // from a fresh, unreadable resume file.
    const std::string unfinished = "an unfinished game of the last run";
    SetPositions(kBoard, kTurnStart);
    for (const bool gameLeft : {true, false}) {
        SCOPED_TRACE(gameLeft ? "a game left" : "no game left");
        programMode = gameLeft ? 1 : 0;
        testing::WriteFileContent("TESSARON.LPS", unfinished);
        script().messageBoxes.clear();
        {
            // Scoping the guard gives the read right back before the file's content is checked
            // below.
            const testing::NoReadRight noRead("TESSARON.LPS");
            ASSERT_TRUE(noRead.Holds());
            pendingAction = ActionQuit;
            HandleGameEvent();
            EXPECT_EQ(pendingAction, ActionQuit);
        }
        EXPECT_EQ(testing::FileContent("TESSARON.LPS"), unfinished);
        if (gameLeft) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].text, "The file TESSARON.LPS could not be saved !");
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
        EXPECT_TRUE(gametest::FileExistsHere("TESSARON.SET"));  // the settings are written
    }
    // Readable, it is deleted when no game is left.
    script().messageBoxes.clear();
    // Now readable, and with no game left, the resume file is deleted at quit without a box.
    programMode = 0;
    pendingAction = ActionQuit;
    HandleGameEvent();
    EXPECT_FALSE(std::filesystem::exists("TESSARON.LPS"));
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace corvell
