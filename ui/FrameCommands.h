#pragma once

// The main frame's commands: every menu item, toolbar button and key of the
// game, one row each. The menus, the toolbars and the keys are all built
// from this table; a frame layer binds the ids it handles in its
// constructor, and an item nobody binds stays disabled. The keys are the
// window's accelerators, not the items' shortcuts, so a menu text carries
// its key only where the text says so.

namespace frame {

// The menus of "MainMenu", in menu bar order.
enum EMenu {
    MENU_NONE = -1, // a toolbar button or key without a menu item
    MENU_FILE,
    MENU_TURN,
    MENU_COMMAND,
    MENU_ENGINEER,
    MENU_ASSAULT,
    MENU_UNITS,
    MENU_INFO,
    MENU_VIEW,
    MENU_AI,
    MENU_MODE,
    MENU_SETTINGS,
    MENU_HELP,
    MENU_COUNT,
};
// Menu titles; the Turn menu is titled "Phase" while turns are phased.
extern const char* const MENU_TITLES[MENU_COUNT];

struct CCommand {
    int id;
    EMenu menu;
    const char* submenu; // null: directly in the menu
    const char* text;    // menu text; for a command without one, what it does
    const char* keys;    // Qt key sequences separated by "; ", null for none; "Num+" is the keypad
    const char* tip;     // status text, then "\n" and the tool tip; null for none
};

extern const CCommand COMMANDS[];
extern const int COMMAND_COUNT;

// The row of an id; null when the table has none.
const CCommand* FindCommand(int id);

// The ids the layers handle by name.
enum : int {
    ID_FILE_NEW = 101,
    ID_FILE_OPEN = 102,
    ID_FILE_SAVE = 103,
    ID_FILE_SAVE_AS = 104,
    ID_FILE_SELECTION = 105,
    ID_FILE_SNAPSHOT = 106,
    ID_FILE_REPLAY = 107,
    ID_FILE_EXIT = 108,
    ID_NEXT_PHASE = 201,
    ID_NEXT_TURN = 202,
    ID_VICTORY = 705,
    ID_LAST_COMMAND_REPORT = 706,
    ID_AI_SIDE0_MANUAL = 1100, // 1100-1102 side 0, 1103-1105 side 1
    ID_CONTINUOUS_MODE = 1704,
    ID_TOGGLE_MOVE_FIRE = 1814,
    ID_HIDDEN_SWITCH = 1815,
};

} // namespace frame
