/*
 * Holds the constant tables behind the editor's menus. A COMMANDS row ties a command id to its
 * menu, label, optional key and tip, MENU_TITLES is indexed by EMenu, and CONTEXT_MENU refers to
 * rows of COMMANDS by id alone.
 */
#include "EditorCommands.h"

#include <iterator>

namespace editor {

// The titles follow the order of EMenu: MENU_DATA is 2 and gives "Data". A new menu needs its
// title at the same position as its enum value; one title too few still compiles and leaves a null
// pointer at the end.
const char* const MENU_TITLES[MENU_COUNT] = {"File", "Components", "Data", "Help"};

// Rows do not follow the order of the ids: ID_CHANGE_NAME is 203 but comes before
// ID_UPDATE_VALUES, 201. Find a row by its id, not by its position.
const CCommand COMMANDS[] = {
    {ID_FILE_NEW, MENU_FILE, "New", nullptr, "Start a new order of battle\nNew"},
    {ID_FILE_OPEN, MENU_FILE, "Open...", nullptr, "Open an order of battle file\nOpen"},
    {ID_FILE_SAVE, MENU_FILE, "Save", nullptr, "Save the order of battle\nSave"},
    {ID_FILE_SAVE_AS, MENU_FILE, "Save As...", nullptr, "Save the order of battle under a new name\nSave As"},
    {ID_SAVE_ALL, MENU_FILE, "Save All...", nullptr, "Save the units' values into the component files\nSave All"},
    {ID_PRINT, MENU_FILE, "Print...", nullptr, "Write the order of battle as a list of names\nPrint"},
    {ID_FIX_INDEXING, MENU_FILE, "Fix Indexing Errors", nullptr, "Repair repeated and out-of-range ids\nFix Indexing"},
    {ID_FILE_EXIT, MENU_FILE, "Exit", nullptr, "Quit the editor\nExit"},
    {ID_CHANGE_NAME, MENU_COMPONENTS, "Change Name", nullptr, "Rename a component of a nation\nChange Name"},
    {ID_UPDATE_VALUES, MENU_COMPONENTS, "Update Values", nullptr,
     "Copy the component files' values into every unit\nUpdate Values"},
    {ID_UPDATE_UNIT_VALUE, MENU_COMPONENTS, "Update Unit Value", nullptr,
     "Copy the component file's values into the units of the selected unit's component\nUpdate Unit Value"},
    {ID_UPDATE_STRENGTH, MENU_COMPONENTS, "Update Strength", nullptr,
     "Copy the component files' strengths into every unit\nUpdate Strength"},
    {ID_UPDATE_UNIT_STRENGTH, MENU_COMPONENTS, "Update Unit Strength", nullptr,
     "Copy the component file's strength into the units of the selected unit's component\nUpdate Unit Strength"},
    {ID_ADD, MENU_DATA, "Add", nullptr, "Add an organisation or unit below the selection\nAdd"},
    {ID_EDIT, MENU_DATA, "Edit", nullptr, "Edit the selected organisation or unit\nEdit"},
    {ID_DELETE, MENU_DATA, "Delete", nullptr, "Cut the selection out, keeping it for Paste\nDelete"},
    {ID_COPY, MENU_DATA, "Copy", nullptr, "Keep a copy of the selection for Paste\nCopy"},
    {ID_PASTE, MENU_DATA, "Paste", nullptr, "Paste the kept node below the selection\nPaste"},
    {ID_RAISE, MENU_DATA, "Raise", nullptr, "Move the selection up among its siblings\nRaise"},
    {ID_LOWER, MENU_DATA, "Lower", nullptr, "Move the selection down among its siblings\nLower"},
    {ID_FIND, MENU_DATA, "Find", nullptr, "Find a name or component\nFind"},
    {ID_FIND_NEXT, MENU_DATA, "Find Next", nullptr, "Find the next match\nFind Next"},
    {ID_HELP_CONTENTS, MENU_HELP, "Contents", "F1", "Show the help contents\nHelp"},
};
// The header declares the array without a size, so std::size works only here, where the rows are
// visible; other files depend on this count.
const int COMMAND_COUNT = int(std::size(COMMANDS));

// Zero can mark a separator because no command has that id. It is counted too: nine commands and
// one separator give 10.
const int CONTEXT_MENU[] = {ID_ADD, ID_EDIT, 0, ID_DELETE, ID_COPY, ID_PASTE, ID_RAISE, ID_LOWER, ID_FIND, ID_FIND_NEXT};
const int CONTEXT_MENU_COUNT = int(std::size(CONTEXT_MENU));

} // namespace editor
