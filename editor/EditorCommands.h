#pragma once

// The editor's commands: every menu item and toolbar button, one row each.
// The menus and the context menu are built from these tables, the toolbar
// from its button table beside the art that draws its pictures.

namespace editor {

enum EMenu { MENU_FILE, MENU_COMPONENTS, MENU_DATA, MENU_HELP, MENU_COUNT };
extern const char* const MENU_TITLES[MENU_COUNT];

struct CCommand {
    int id;
    EMenu menu;
    const char* text;
    const char* keys; // a Qt key sequence, null for none
    const char* tip;  // status text, then "\n" and the tool tip
};

extern const CCommand COMMANDS[];
extern const int COMMAND_COUNT;

// The context menu's entries in order, 0 for a separator.
extern const int CONTEXT_MENU[];
extern const int CONTEXT_MENU_COUNT;

enum : int {
    ID_FILE_NEW = 101,
    ID_FILE_OPEN = 102,
    ID_FILE_SAVE = 103,
    ID_FILE_SAVE_AS = 104,
    ID_SAVE_ALL = 105,
    ID_PRINT = 106,
    ID_FIX_INDEXING = 107,
    ID_FILE_EXIT = 108,
    ID_UPDATE_VALUES = 201,
    ID_UPDATE_UNIT_VALUE = 202,
    ID_CHANGE_NAME = 203,
    ID_UPDATE_STRENGTH = 204,
    ID_UPDATE_UNIT_STRENGTH = 205,
    ID_ADD = 301,
    ID_EDIT = 302,
    ID_DELETE = 303,
    ID_COPY = 304,
    ID_PASTE = 305,
    ID_RAISE = 306,
    ID_LOWER = 307,
    ID_FIND = 308,
    ID_FIND_NEXT = 309,
    ID_HELP_CONTENTS = 401,
};

// The tree control's id.
constexpr int ID_TREE = 101;

} // namespace editor
