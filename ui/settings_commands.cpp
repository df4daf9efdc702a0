// The Settings menu: each item changes a settings word, moves the menu's check
// marks and redraws what the change affects. The words are written to the
// settings file at quit. Board designs and piece speeds end in a common step.
#include <initializer_list>
#include <string>

#include "engine/words.h"
#include "game/actions.h"
#include "game/game.h"
#include "game/shell.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"
#include "platform/window.h"
#include "ui/main_window.h"

namespace corvell {

namespace {

// The on/off items: a word 0 (on) becomes 1 and the item is unchecked,
// anything else becomes 0 and the item is checked.
void ToggleOff(word& off, int id) {
    if (off == 0) {
        off = 1;
        CheckMenu(id, false);
    } else {
        off = 0;
        CheckMenu(id, true);
    }
}

// After the cube is switched on or off: the dispatcher refreshes the board
// (an open information panel closes; the refresh never counts as a click), and
// the cube is drawn with its normal face even while doubling is not allowed at
// the moment.
void CubeStep() {
    pendingAction = ActionRefresh;
    shellCalls.handleGameEvent();
    const word allowed = doublingAllowed;
    doublingAllowed = 1;
    DrawCube();
    doublingAllowed = allowed;
    PaintMainWindow();
}

// Lines of a message box's text, joined by CR LF.
std::string JoinLines(std::initializer_list<const char*> lines) {
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

// 100%: asks first unless the level is already 100%.
void StrengthWarning() {
    if (skillLevel != 0) {
        int answer;
        if (language > 0) {
            answer = MessageBox(mainWindow,
                                JoinLines({"Dieser h\u00f6chste Level ist wirklich nur f\u00fcr Spieler mit "
                                           "Tuniererfahrung gemacht.",
                                           "",
                                           "Das Spiel auf diesem h\u00f6chsten Level kann sehr frustrierend sein !",
                                           "Sogar gute Spieler halten dann schnell die W\u00fcrfel f\u00fcr manipuliert",
                                           "und es macht ihnen bald keinen Spa\u00df mehr.",
                                           "",
                                           "",
                                           "M\u00f6chten sie trotzdem jetzt den h\u00f6chsten Level w\u00e4hlen?"}),
                                "!!! A C H T U N G !!!", MB_YESNO | MB_ICONINFORMATION | MB_TASKMODAL);
        } else {
            answer = MessageBox(mainWindow,
                                JoinLines({"THIS HIGHES LEVEL IS MADE FOR ADVANCED PLAYER",
                                           "      WITH TOURNAMENT EXPERIENCE !!!",
                                           "",
                                           "To play this highest level might be most frustating.",
                                           "It might make you think the dice rolls are bias",
                                           "and soon it will no longer be fun.",
                                           "",
                                           "Do you want this very high level anyway?"}),
                                " A T T E N T I O N", MB_YESNO | MB_ICONINFORMATION | MB_TASKMODAL);
        }
        if (answer == IDYES) {
            CheckMenu(cmd::Skill100, true);
            CheckMenu(cmd::Skill80, false);
            CheckMenu(cmd::Skill60, false);
            skillLevel = 0;
        }
    }
    pendingAction = 0;
    PaintMainWindow();
}

void ChooseSkill(int id, word level) {
    for (int item : {cmd::Skill100, cmd::Skill80, cmd::Skill60}) CheckMenu(item, item == id);
    skillLevel = level;
    PaintMainWindow();
}

void ChooseWallpaper(int id) {
    wallpaper = static_cast<word>(id - cmd::WallpaperGradient1);
    PaintMainWindow();
    for (int item = cmd::WallpaperGradient1; item <= cmd::WallpaperMediterranean; ++item) CheckMenu(item, item == id);
}

void SwitchLanguage(int id) {
    if (id == cmd::English) {
        if (language > 0) {
            CheckMenu(cmd::English, true);
            CheckMenu(cmd::Deutsch, false);
            ShowMessagePanel("English", "Please quit and relaunch#for a complete change.", 30);
            Beep();
        }
        language = 0;
    } else {
        if (language != 1) {
            CheckMenu(cmd::Deutsch, true);
            CheckMenu(cmd::English, false);
            ShowMessagePanel("Deutsch", "Programm bitte neu starten.", 30);
            Beep();
        }
        language = 1;
    }
    // The platform's own texts (box buttons, file dialog) follow at once.
    SetPlatformLanguage(language > 0);
}

// The defaults take effect where they are read; menus and window follow them
// after a restart.
void ResetToDefault() {
    ShowMessagePanel("Reset", "Please quit and relaunch#for a complete reset.", 30);
    Beep();
    ResetSettingsToDefault();
}

// Board designs 5510..5528: choosing the checked random item again keeps the
// current colours with no design active.
void DesignStep(int id) {
    if (boardDesign > -1) CheckMenu(cmd::DesignRandom17 + boardDesign, false);
    if ((id == cmd::DesignRandom17 && boardDesign == 0) || (id == cmd::DesignRandomAll && boardDesign == 18)) {
        boardDesign = -1;
    } else {
        CheckMenu(id, true);
        boardDesign = static_cast<word>(id - cmd::DesignRandom17);
    }
    if (boardDesign > 0) {
        pendingAction = ActionRelayout;
        LayOutBoard();
    }
}

// Piece speeds 5554..5557: the new speed applies to the next animation.
void SpeedStep(int id) {
    if (speedMenuItem != 0) CheckMenu(speedMenuItem, false);
    speedMenuItem = static_cast<word>(id);
    CheckMenu(id, true);
}

}  // namespace

bool RunSettingsCommand(int id) {
    switch (id) {
        case cmd::ChangeDirection:
            directionFlag = directionFlag == 0 ? 1 : 0;
            pendingAction = ActionRelayout;
            LayOutBoard();
            break;
        case cmd::Sound: ToggleOff(soundOff, cmd::Sound); break;
        case cmd::CubeUsed:
            if (cubeOff == 0) {
                cubeOff = 1;
                CheckMenu(cmd::CubeUsed, false);
                jacobyOff = 1;
                CheckMenu(cmd::JacobyRule, false);
            } else {
                cubeOff = 0;
                CheckMenu(cmd::CubeUsed, true);
            }
            CubeStep();
            break;
        case cmd::JacobyRule: ToggleOff(jacobyOff, cmd::JacobyRule); break;
        case cmd::Skill100: StrengthWarning(); break;
        case cmd::Skill80: ChooseSkill(cmd::Skill80, 1); break;
        case cmd::Skill60: ChooseSkill(cmd::Skill60, 2); break;
        case cmd::Style3d:
            ToggleOff(style3dOff, cmd::Style3d);
            pendingAction = 1;  // any code but 0 lays the board out again
            LayOutBoard();
            break;
        case cmd::Designer: ShowBoardDesigner(2); break;
        case cmd::SpeedSlow: pieceSpeed = 9; break;
        case cmd::SpeedModerate: pieceSpeed = 6; break;
        case cmd::SpeedFast: pieceSpeed = 3; break;
        case cmd::SpeedMaximum: pieceSpeed = 0; break;
        case cmd::English:
        case cmd::Deutsch: SwitchLanguage(id); break;
        case cmd::ResetToDefault: ResetToDefault(); break;
        default:
            if (id >= cmd::WallpaperGradient1 && id <= cmd::WallpaperMediterranean) {
                ChooseWallpaper(id);
            } else if (!(id >= cmd::DesignRandom17 && id <= cmd::DesignRandomAll)) {
                return false;
            }
            break;
    }
    if (id >= cmd::DesignRandom17 && id <= cmd::DesignRandomAll) DesignStep(id);
    if (id >= cmd::SpeedSlow && id <= cmd::SpeedMaximum) SpeedStep(id);
    return true;
}

}  // namespace corvell
