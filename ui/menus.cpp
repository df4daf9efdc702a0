// The tables of the main window: its buttons (dialog 100), the menus in English
// ("MAINMENU") and German ("SECONDMENU"), and the accelerator keys ("MYCLASS").
// Check marks start cleared; only the program moves them.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/window.h"
#include "ui/main_window.h"

namespace corvell {

namespace {

// A command item with its English and German text.
MenuItemSpec Item(bool german, int id, const char* english, const char* deutsch) {
    // Picks the German text when german is true and the English text otherwise. The id is the same
    // in both menus, so the window procedure never has to test the language to read a command.
    return MenuItemSpec(id, german ? deutsch : english);
}
// The single-text form, for items that read the same in both menus, such as "Designer", the board
// numbers, the skill percentages, "Maximum" and the two language names.
MenuItemSpec Item(int id, const char* text) { return MenuItemSpec(id, text); }
// A separator is an item with id 0 and empty text.
MenuItemSpec Separator() { return MenuItemSpec(0, ""); }

// The Game popup. Opponent, log-file and position-file commands each get their own id, so the two
// items of every pair can be checked or handled apart.
std::vector<MenuItemSpec> GameItems(bool g) {
    return {
        Item(g, cmd::StartGame, "&Start game", "&Spiel starten"),
        Item(g, cmd::ReplaySameDice, "Replay with same dice", "Spiel wiederholen"),
        Item(g, cmd::ResignGame, "Resign game", "Spiel auf&geben"),
        Separator(),
        Item(g, cmd::StartTournament, "Start &Tournament...", "&Match starten"),
        Separator(),
        Item(g, cmd::ComputerOpponent, "Computer Opponent", "Spiel Mensch / Computer"),
        Item(g, cmd::HumanOpponent, "Human Opponent", "Spiel Mensch / Mensch"),
        Separator(),
        Item(g, cmd::ReplayLogFile, "Replay log file", "Match laden (nachspielen)"),
        Item(g, cmd::RecordLogFile, "Record log file", "Match-Protokoll schreiben"),
        Separator(),
        Item(g, cmd::OpenPositionFile, "Open position file", "Position &laden"),
        Item(g, cmd::SavePositionFile, "Save current position", "Position speiche&rn"),
        Separator(),
        Item(g, cmd::StartDemo, "Start Dem&o", "Dem&o starten"),
        Separator(),
        Item(g, cmd::Exit, "E&xit", "Beenden E&xit"),
    };
}

// The Action popup. Its undo and double items share nothing with the window's buttons: ButtonUndo
// (102) and ButtonDouble (103) are separate ids from UndoMove (5100) and Double (5102).
std::vector<MenuItemSpec> ActionItems(bool g) {
    return {
        Item(g, cmd::UndoMove, "&Undo last move", "&Zug zur\u00fcck"),
        Separator(),
        Item(g, cmd::Tip, "&Tip", "Ti&p"),
        Item(g, cmd::Double, "&Double", "&Doppler geben"),
        Item(g, cmd::FinishGame, "&Finish game", "&Zuende spielen"),
        Item(g, cmd::SwapSides, "&Swap sides", "&Seiten tauschen"),
        Item(g, cmd::Rollout, "&Rollout", "&Rollout"),
    };
}

std::vector<MenuItemSpec> EditItems(bool g) {
    return {
        Item(g, cmd::SetUpBoard, "&Set up Board", "Spiel &Aufstellen"),
        Item(g, cmd::ClearBoard, "&Clear Board", "&Leeres Board"),
        Item(g, cmd::EnterSeed, "&Enter Seed", "&Seed eingeben"),
    };
}

std::vector<MenuItemSpec> ViewItems(bool g) {
    return {
        Item(g, cmd::ArchiveBox, "&Archivebox", "&Archivbox"),
        Item(g, cmd::DiceBox, "&Dicebox", "&W\u00fcrfelbox"),
        Separator(),
        Item(g, cmd::Scoreboard, "&Scoreboard", "&Spielstand"),
    };
}

// The board-design submenu. An item id minus DesignRandom17 gives the design number: 5510 is
// "Random 1-17", 5511 to 5527 are boards 1 to 17, and DesignRandomAll (5528) follows directly
// after the last board.
std::vector<MenuItemSpec> BoardDesignItems(bool g) {
    std::vector<MenuItemSpec> items = {
        Item(g, cmd::Style3d, "3D Style", "3D Stil"),
        Separator(),
        Item(cmd::Designer, "Designer"),
        Separator(),
        Item(g, cmd::DesignRandom17, "Random 1-17", "Zufall 1-17"),
    };
    // Worked ids: d = 1 gives 5511 "Board 1", and d = 17 gives 5527 "Board 17". The labels are the
    // same in both languages.
    for (int d = 1; d <= 17; ++d) items.push_back(Item(cmd::DesignRandom17 + d, ("Board " + std::to_string(d)).c_str()));
    items.push_back(Item(g, cmd::DesignRandomAll, "Random all", "Mischmasch"));
    return items;
}

// The Settings popup. The wallpaper items run from 5550 to 5553 (Gradient 1, Gradient 2, tessaron,
// Mediterranean), so an id minus WallpaperGradient1 gives wallpaper 0 to 3. The skill items (5504
// to 5506) and the speed items (5554 to 5557) are also consecutive ids.
std::vector<MenuItemSpec> SettingsItems(bool g) {
    return {
        Item(g, cmd::ChangeDirection, "Change direction", "Zugrichtung \u00e4ndern"),
        Item(g, cmd::Sound, "Sound", "Ger\u00e4usche"),
        Separator(),
        Item(g, cmd::CubeUsed, "Cube used", "Dopplerw\u00fcrfel"),
        Item(g, cmd::JacobyRule, "Jacoby rule", "Jacoby Regel"),
        Separator(),
        MenuItemSpec(g ? "Spielst\u00e4rke" : "Skill level",
                     {Item(cmd::Skill100, "100%"), Item(cmd::Skill80, " 80%"), Item(cmd::Skill60, " 60%")}),
        Separator(),
        MenuItemSpec(g ? "Board Designer" : "Board design", BoardDesignItems(g)),
        MenuItemSpec(g ? "Hintergrund" : "Wallpaper",
                     {Item(cmd::WallpaperGradient1, "Gradient 1"), Item(cmd::WallpaperGradient1 + 1, "Gradient 2"),
                      Item(cmd::WallpaperGradient1 + 2, "tessaron"),
                      Item(g, cmd::WallpaperMediterranean, "Mediterranean", "Mediterran")}),
        Separator(),
        MenuItemSpec(g ? "Steine ziehen" : "Piece speed",
                     {Item(g, cmd::SpeedSlow, "Slow", "Langsam"), Item(g, cmd::SpeedModerate, "Moderate", "Moderat"),
                      Item(g, cmd::SpeedFast, "Fast", "Schnell"), Item(cmd::SpeedMaximum, "Maximum")}),
        Separator(),
        MenuItemSpec(g ? "Sprache" : "Language", {Item(cmd::English, "English"), Item(cmd::Deutsch, "Deutsch")}),
        Separator(),
        Item(g, cmd::ResetToDefault, "Reset to default", "Standardwerte"),
    };
}

// The Info popup. The German labels differ in meaning, not only in language ("&Inhalt" for Manual,
// "&Corvell" for About), but the ids stay the same.
std::vector<MenuItemSpec> InfoItems(bool g) {
    return {
        Item(g, cmd::Manual, "&Manual", "&Inhalt"),
        Item(g, cmd::About, "&About", "&Corvell"),
        Separator(),
        Item(g, cmd::Help, "&Help", "&Hilfe"),
    };
}

// Builds a plain push button in the dialog units of WindowSpec. The other fields keep the defaults
// of ControlSpec.
ControlSpec Button(int id, const char* text, int x, int y, int width, int height) {
    ControlSpec c;
    c.kind = ControlSpec::Button;
    c.id = id;
    c.text = text;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    return c;
}

// Upper-cases byte by byte. The cast to unsigned char keeps bytes above 127 from reaching
// std::toupper as negative values, which the standard leaves undefined.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

// Dialog 100. Six command buttons sit in a row at y 4, and the smaller F11 and Quit buttons sit at
// the right edge at y 3. The ids of the buttons are the same ones the accelerator table sends, so
// a click and a key press reach the window procedure alike.
WindowSpec MainWindowSpec() {
    WindowSpec spec;
    spec.caption = " Corvell BackGammon";
    spec.x = 10;
    spec.y = 10;
    spec.width = 430;
    spec.height = 286;
    spec.iconId = 151;
    spec.controls = {
        Button(cmd::ButtonStart, "&Start", 2, 4, 30, 15),
        Button(cmd::ButtonUndo, "&undo", 50, 4, 30, 15),
        Button(cmd::ButtonDouble, "&double", 81, 4, 30, 15),
        Button(cmd::ButtonEdit, "&Edit", 150, 4, 30, 15),
        Button(cmd::ButtonClear, "&Clear", 181, 4, 30, 15),
        Button(cmd::ButtonDemo, "Dem&o", 212, 4, 30, 15),
        Button(cmd::FullScreen, "F11", 396, 3, 20, 17),
        Button(cmd::ButtonQuit, "&Quit", 418, 3, 20, 17),
    };
    // An image control with id 150, placed between the Demo button and the F11 button. It carries
    // its number also as text, and it is separate from the window's iconId 151.
    ControlSpec icon;
    icon.kind = ControlSpec::IconImage;
    icon.id = 150;
    icon.text = "150";
    icon.x = 360;
    icon.y = 1;
    icon.width = 18;
    icon.height = 20;
    spec.controls.push_back(icon);
    return spec;
}

// The six popups come in the same order in both languages; only the titles are translated, and
// "&Edit" and "&Info" are the same in both. A popup therefore has the same position in either
// menu.
std::vector<MenuPopupSpec> MenuTable(bool german) {
    const bool g = german;
    return {
        {g ? "&Spiel" : "&Game", GameItems(g)},
        {g ? "&Aktion" : "&Action", ActionItems(g)},
        {"&Edit", EditItems(g)},
        {g ? "Ansich&t" : "&View", ViewItems(g)},
        {g ? "&Optionen" : "&Settings", SettingsItems(g)},
        {"&Info", InfoItems(g)},
    };
}

// Because both sides are upper-cased, "mainmenu" and "MainMenu" both load the English menu. Each
// call builds a new menu from the table.
Handle LoadMenuByName(const std::string& name) {
    const std::string n = Upper(name);
    if (n == "MAINMENU") return CreateMenuFromTable(MenuTable(false));
    if (n == "SECONDMENU") return CreateMenuFromTable(MenuTable(true));
    return 0;
}

// Most letters repeat a button's mnemonic. 'Z' also sends ButtonUndo and 'L' also sends
// ButtonClear. Enter and '2' have their own ids (513, 514), which belong to no button.
std::vector<AcceleratorSpec> AcceleratorTable() {
    return {
        {VK_F11, cmd::FullScreen},   {VK_RETURN, cmd::EnterKey}, {'2', cmd::OtherEngineKey},
        {'S', cmd::ButtonStart},     {'U', cmd::ButtonUndo},     {'D', cmd::ButtonDouble},
        {'E', cmd::ButtonEdit},      {'C', cmd::ButtonClear},    {'O', cmd::ButtonDemo},
        {'Q', cmd::ButtonQuit},      {'Z', cmd::ButtonUndo},     {'L', cmd::ButtonClear},
    };
}

}  // namespace corvell
