// The Settings menu: the words, the check marks, the strength warning, the
// design and speed steps, the language switch and the reset.
#include "game/actions.h"
#include "game/game.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell::testing::mainwindow {
namespace {

class SettingsCommandsTest : public MainWindowTest {};

// Each case sets a starting level and language, queues the scripted answer and chooses the 100 %
// item. For example, {2, 0, IDNO, 2} starts with Skill60 checked (Skill100 + 2); answering No
// keeps level 2 and that check mark. A level of 0 is already the 100 % level, so no box is shown.
TEST_F(SettingsCommandsTest, StrengthWarningAnswers) {
    Start();
    struct Case {
        int level;
        int language;
        int answer;  // 0: no box expected
        int levelAfter;
    };
    const Case cases[] = {
        {1, 0, IDYES, 0}, {2, 0, IDNO, 2}, {1, 1, IDYES, 0}, {2, 1, IDNO, 2}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Boxes from the previous case are cleared so the size check below counts only this case's
        // box.
        script().messageBoxes.clear();
        skillLevel = static_cast<word>(c.level);
        language = static_cast<word>(c.language);
        // The check mark is set to match the starting level, so the loop below shows whether the
        // command moved it.
        for (int id : {cmd::Skill100, cmd::Skill80, cmd::Skill60}) CheckMenu(id, id == cmd::Skill100 + c.level);
        if (c.answer != 0) script().messageBoxAnswers.push_back(c.answer);
        // A nonzero value, so the expectation below shows that the command resets it to 0 on every
        // path, box or not.
        pendingAction = 55;
        Command(cmd::Skill100);
        EXPECT_EQ(skillLevel, c.levelAfter) << c.level << " " << c.answer;
        EXPECT_EQ(pendingAction, 0);
        for (int id : {cmd::Skill100, cmd::Skill80, cmd::Skill60}) {
            EXPECT_EQ(Checked(id), id == cmd::Skill100 + c.levelAfter) << id;
        }
        if (c.answer == 0) {
            EXPECT_TRUE(script().messageBoxes.empty());
            continue;
        }
        ASSERT_EQ(script().messageBoxes.size(), 1u);
        const ShownMessageBox& box = script().messageBoxes[0];
        EXPECT_EQ(box.flags, MB_YESNO | MB_ICONINFORMATION | MB_TASKMODAL);
        if (c.language == 0) {
            EXPECT_EQ(box.title, " A T T E N T I O N");
            // rfind at position 0 only matches at the start, so this tests that the text begins
            // with these words.
            EXPECT_EQ(box.text.rfind("THIS HIGHES LEVEL IS MADE FOR ADVANCED PLAYER\r\n      WITH TOURNAMENT", 0), 0u);
            EXPECT_NE(box.text.find("fun.\r\n\r\nDo you want this very high level anyway?"), std::string::npos);
        } else {
            EXPECT_EQ(box.title, "!!! A C H T U N G !!!");
            EXPECT_NE(box.text.find("Spa\u00df mehr.\r\n\r\n\r\nM\u00f6chten sie"), std::string::npos);
        }
    }
}

TEST_F(SettingsCommandsTest, LowerLevelsCheckTheirItem) {
    Start();
    Command(cmd::Skill60);
    EXPECT_EQ(skillLevel, 2);
    EXPECT_TRUE(Checked(cmd::Skill60));
    EXPECT_FALSE(Checked(cmd::Skill100));
    Command(cmd::Skill80);
    EXPECT_EQ(skillLevel, 1);
    EXPECT_TRUE(Checked(cmd::Skill80));
    EXPECT_FALSE(Checked(cmd::Skill60));
}

// A switch beeps once and raises the restart notice; choosing the language already in force
// changes nothing and does not beep.
TEST_F(SettingsCommandsTest, LanguageSwitch) {
    Start();
    ASSERT_EQ(language, 0);
    // English while English: nothing.
    Command(cmd::English);
    EXPECT_EQ(script().beeps, 0);
    EXPECT_EQ(panelState, 0);

    Command(cmd::Deutsch);
    EXPECT_EQ(language, 1);
    EXPECT_EQ(script().beeps, 1);
    EXPECT_EQ(panelState, 100);  // the restart notice waits for a click
    EXPECT_TRUE(Checked(cmd::Deutsch));
    EXPECT_FALSE(Checked(cmd::English));
    // The menu stays in the language it was loaded in; Qt's own texts (box
    // buttons, file dialog) follow at once.
    EXPECT_EQ(GetMenuItemText(mainMenu, cmd::StartGame), "&Start game");
    EXPECT_TRUE(script().platformGerman);

    // The notice is cleared so that a repeated German choice can be seen to leave everything
    // alone.
    panelState = 0;
    Command(cmd::Deutsch);
    EXPECT_EQ(script().beeps, 1);

    Command(cmd::English);
    EXPECT_EQ(language, 0);
    EXPECT_FALSE(script().platformGerman);
    EXPECT_EQ(script().beeps, 2);
    EXPECT_TRUE(Checked(cmd::English));
    EXPECT_FALSE(Checked(cmd::Deutsch));
}

// Turning the cube off also turns the Jacoby rule off, but turning it on again leaves Jacoby off
// until its own item is chosen. doublingAllowed stays 0 throughout.
TEST_F(SettingsCommandsTest, CubeOffAlsoSwitchesJacobyOffAndCubeOnLeavesIt) {
    Start();
    ASSERT_EQ(cubeOff, 0);
    ASSERT_EQ(jacobyOff, 0);
    doublingAllowed = 0;
    Command(cmd::CubeUsed);
    EXPECT_EQ(cubeOff, 1);
    EXPECT_EQ(jacobyOff, 1);
    EXPECT_FALSE(Checked(cmd::CubeUsed));
    EXPECT_FALSE(Checked(cmd::JacobyRule));
    EXPECT_EQ(doublingAllowed, 0);
    Command(cmd::CubeUsed);
    EXPECT_EQ(cubeOff, 0);
    EXPECT_EQ(jacobyOff, 1);
    EXPECT_TRUE(Checked(cmd::CubeUsed));
    EXPECT_FALSE(Checked(cmd::JacobyRule));
    Command(cmd::JacobyRule);
    EXPECT_EQ(jacobyOff, 0);
    EXPECT_TRUE(Checked(cmd::JacobyRule));
    // Each cube switch refreshes the board through the dispatcher.
    EXPECT_EQ(callLog().codes, (std::vector<int>{ActionRefresh, ActionRefresh}));
}

TEST_F(SettingsCommandsTest, CubeSwitchClosesAnOpenInformationPanelAndMovesNoChecker) {
    Start();
    // The real game-event handler is hooked in, so a click that went on to the board would
    // actually move a checker.
    shellCalls.handleGameEvent = &HandleGameEvent;
    // Points 0 to 25 are all cleared, leaving two White checkers on 12 and two Black ones on 13.
    // With 13 off for each side, every checker is accounted for.
    for (int i = 0; i <= 25; ++i) board[i] = 0;
    board[12] = 2;
    board[13] = -2;
    whiteOff = blackOff = 13;
    sideToMove = 0;
    die1 = rolledDie1 = 2;
    die2 = rolledDie2 = 5;
    diceToPlay = 2;
    programMode = -5;  // even where a click would go on to the board
    panelState = 1;
    Command(cmd::CubeUsed);
    EXPECT_EQ(panelState, 0);
    // The board and the dice left to play are unchanged: closing the panel played none of the 2-5
    // roll.
    EXPECT_EQ(board[12], 2);
    EXPECT_EQ(board[13], -2);
    EXPECT_EQ(diceToPlay, 2);
}

TEST_F(SettingsCommandsTest, OnOffItems) {
    Start();
    Command(cmd::Sound);
    EXPECT_EQ(soundOff, 1);
    EXPECT_FALSE(Checked(cmd::Sound));
    Command(cmd::Sound);
    EXPECT_EQ(soundOff, 0);
    EXPECT_TRUE(Checked(cmd::Sound));
    Command(cmd::Style3d);
    EXPECT_EQ(style3dOff, 1);
    EXPECT_FALSE(Checked(cmd::Style3d));
    EXPECT_EQ(pendingAction, 0);  // the layout leaves it at 0
    // The starting direction is saved so that the test holds whichever way the layout set it.
    const word direction = directionFlag;
    Command(cmd::ChangeDirection);
    EXPECT_EQ(directionFlag, direction == 0 ? 1 : 0);
}

// A design item's offset from DesignRandom17 is the design number, so DesignRandom17 + 5 gives
// design 5 and DesignRandomAll gives 18. Choosing the item that is already checked turns it off
// and sets the design to -1.
TEST_F(SettingsCommandsTest, DesignStep) {
    Start();
    ASSERT_EQ(boardDesign, 0);
    ASSERT_TRUE(Checked(cmd::DesignRandom17));
    // The checked random item again: no design, no item checked.
    Command(cmd::DesignRandom17);
    EXPECT_EQ(boardDesign, -1);
    for (int id = cmd::DesignRandom17; id <= cmd::DesignRandomAll; ++id) EXPECT_FALSE(Checked(id));
    Command(cmd::DesignRandom17);
    EXPECT_EQ(boardDesign, 0);
    EXPECT_TRUE(Checked(cmd::DesignRandom17));
    // A fixed design: its colours at once.
    Command(cmd::DesignRandom17 + 5);
    EXPECT_EQ(boardDesign, 5);
    EXPECT_TRUE(Checked(cmd::DesignRandom17 + 5));
    EXPECT_FALSE(Checked(cmd::DesignRandom17));
    EXPECT_EQ(pendingAction, 0);
    Command(cmd::DesignRandomAll);
    EXPECT_EQ(boardDesign, 18);
    Command(cmd::DesignRandomAll);
    EXPECT_EQ(boardDesign, -1);
    EXPECT_FALSE(Checked(cmd::DesignRandomAll));
}

TEST_F(SettingsCommandsTest, SpeedAndWallpaperItems) {
    Start();
    struct Case {
        int id;
        int speed;
    };
    // The speed items run from SpeedSlow to SpeedMaximum, as the range loop below assumes. Their
    // speeds are 9, 6, 3 and 0, with Maximum fastest at 0.
    for (const Case& c : {Case{cmd::SpeedSlow, 9}, Case{cmd::SpeedModerate, 6}, Case{cmd::SpeedMaximum, 0},
                          Case{cmd::SpeedFast, 3}}) {
        Command(c.id);
        EXPECT_EQ(pieceSpeed, c.speed);
        EXPECT_EQ(speedMenuItem, c.id);
        for (int id = cmd::SpeedSlow; id <= cmd::SpeedMaximum; ++id) EXPECT_EQ(Checked(id), id == c.id);
    }
    // With no speed item checked (a stored speed outside the four), the chosen
    // item is checked.
    CheckMenu(speedMenuItem, false);
    speedMenuItem = 0;
    Command(cmd::SpeedModerate);
    EXPECT_TRUE(Checked(cmd::SpeedModerate));

    // Wallpaper w is chosen by the item at WallpaperGradient1 + w, for w from 0 to 3.
    for (int w = 0; w <= 3; ++w) {
        Command(cmd::WallpaperGradient1 + w);
        EXPECT_EQ(wallpaper, w);
        for (int id = cmd::WallpaperGradient1; id <= cmd::WallpaperMediterranean; ++id) {
            EXPECT_EQ(Checked(id), id == cmd::WallpaperGradient1 + w);
        }
    }
}

TEST_F(SettingsCommandsTest, ResetSetsTheDefaultsAndLeavesTheCheckMarks) {
    Start();
    Command(cmd::Skill60);
    Command(cmd::Sound);
    // These four values are set by hand to show which of them the reset keeps.
    frameColour = 12;
    diceSeed = 777;
    language = 1;
    windowMode = 900;
    Command(cmd::ResetToDefault);
    EXPECT_EQ(script().beeps, 1);
    EXPECT_EQ(panelState, 100);
    // The reset restores level 1 and sound on, while Skill60 stays checked and Sound stays
    // unchecked, because the check marks are left as they were.
    EXPECT_EQ(skillLevel, 1);
    EXPECT_EQ(soundOff, 0);
    EXPECT_EQ(windowMode, 668);
    EXPECT_EQ(rolloutGames, 360);
    EXPECT_EQ(pieceSpeed, 3);
    EXPECT_EQ(frameColour, 12);
    EXPECT_EQ(diceSeed, 777);
    EXPECT_EQ(language, 1);
    EXPECT_TRUE(Checked(cmd::Skill60));
    EXPECT_FALSE(Checked(cmd::Sound));
}

}  // namespace
}  // namespace corvell::testing::mainwindow
