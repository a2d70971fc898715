/*
 * Holds the frame's fixed command data: a title for each menu, one table row for each command, and
 * a lookup from id to row. The rows contain no handlers; the id is the link between a row and the
 * code that acts on it, and the ids used by name are repeated as enumerators in the header, so
 * both places must change together. Nothing here changes at run time, so a pointer to a row stays
 * valid and nobody has to free it. A key named in a menu text, as in "General Help (F1)", is plain
 * text and must be kept in step with the row's keys.
 */
#include "FrameCommands.h"

#include <iterator>

namespace frame {

// EMenu is the index into this array, so the titles must stand in the enum's order: MENU_FILE is 0
// and gives "File", MENU_AI is 8 and gives "A/I", MENU_HELP is 11 and comes last. MENU_NONE is -1
// and must be ruled out before indexing. A title too many does not compile, but an enumerator
// added without a title leaves a null pointer at the end, and one added in the middle also shifts
// the later titles against their menus. The extern declaration in the header gives this const
// array external linkage.
const char* const MENU_TITLES[MENU_COUNT] = {
    "File", "Phase", "Command", "Engineer", "Assault", "Units", "Info", "View", "A/I", "Mode", "Settings", "Help",
};

namespace {
// Submenu names for the rows below, each written once, so the rows of a submenu share the same
// pointer as well as the same text and comparing either gives the same grouping. A misspelt
// constant fails to compile, where a misspelt string would pass as a different submenu name. This
// one groups the eight rows 901 to 908.
constexpr const char* SHADE = "Shade";
// Groups the rows 1001 to 1017, sixteen of them, because 1013 has no row. Ids can have gaps even
// inside a submenu, so code that counts from one id to the next must be ready for a null from
// FindCommand.
constexpr const char* HIGHLIGHT = "Highlight";
// Groups the rows 1401 to 1405. Four of their texts also stand directly in the View menu: "2D
// Normal View" is both 818 and 1403. A text therefore does not identify a command; the id does.
constexpr const char* INITIAL_VIEW = "Initial View";
// Groups the rows 1501 to 1504. Their order of left, right, top, bottom is also the order of
// infoPosition in ComputeFrameLayout, where 1 is right, 2 is top, 3 is bottom and other values
// mean left. Check one against the other before reordering.
constexpr const char* INFO_WINDOW = "Info Window";
}

// Row order is not id order: 1701 to 1703 stand before 1100, 1322 after 1504 and 1604 before 1603,
// so the table can be neither indexed by id nor binary searched. Ids must stay unique, since
// FindCommand returns the first match, and so must key sequences, since Qt shortcuts that share
// one become ambiguous. The ids 1100 to 1105 are 1100 + 3 * side + mode: 1104 is side 1, mode 1,
// "Axis (Automatic)". In a tip such as "Save the battle\nSave", "Save the battle" is the status
// text and "Save" the tool tip.
const CCommand COMMANDS[] = {
    {101, MENU_FILE, nullptr, "New...", nullptr, "Start a new battle from a scenario\nNew"},
    {102, MENU_FILE, nullptr, "Open...", nullptr, "Open a saved battle\nOpen"},
    {103, MENU_FILE, nullptr, "Save", nullptr, "Save the battle\nSave"},
    {104, MENU_FILE, nullptr, "Save As...", nullptr, "Save the battle under a new name\nSave As"},
    {105, MENU_FILE, nullptr, "File Selection...", nullptr, "Choose a scenario or battle and the play mode\nFile Selection"},
    {106, MENU_FILE, nullptr, "Snapshot...", nullptr, "Save a picture of the map\nSnapshot"},
    {107, MENU_FILE, nullptr, "Replay...", nullptr, "Replay a recorded battle\nReplay"},
    {108, MENU_FILE, nullptr, "Exit", nullptr, "Quit the game\nExit"},

    {201, MENU_TURN, nullptr, "Next", nullptr, "Advance to the next phase\nNext Phase"},
    // In place of 201 while turns are not phased.
    {202, MENU_NONE, nullptr, "Next", nullptr, "Advance to the next turn\nNext Turn"},

    {301, MENU_COMMAND, nullptr, "To Top of Stack", nullptr, nullptr},
    {302, MENU_COMMAND, nullptr, "To Bottom of Stack", nullptr, nullptr},
    {303, MENU_COMMAND, nullptr, "Turn Clockwise", "R; Num+6; PgDown", nullptr},
    {304, MENU_COMMAND, nullptr, "Turn Counterclockwise", "L; Num+4; Del", nullptr},
    {305, MENU_COMMAND, nullptr, "Change Travel Mode", "T; Num+0", "Change travel mode\nTravel Mode"},
    {306, MENU_COMMAND, nullptr, "Change Rail Mode", nullptr, nullptr},
    {307, MENU_COMMAND, nullptr, "Save Movement Costs", nullptr, "Save movement costs\nSave Movement Costs"},
    {308, MENU_COMMAND, nullptr, "Toggle Digging-In", "D", "Toggle digging-in\nDigging-In"},
    {309, MENU_COMMAND, nullptr, "Damage Rail", nullptr, nullptr},
    {310, MENU_COMMAND, nullptr, "Combine/Breakdown", nullptr, "Combine or break down units\nCombine/Breakdown"},
    {311, MENU_COMMAND, nullptr, "Recon Spotting", nullptr, nullptr},
    {312, MENU_COMMAND, nullptr, "Go On Foot", nullptr, nullptr},
    {313, MENU_COMMAND, nullptr, "Remove From Map", "X", nullptr},
    {314, MENU_COMMAND, nullptr, "Artillery Dialog...", "E", "Show the artillery dialog\nArtillery"},
    {315, MENU_COMMAND, nullptr, "Air Mission", "A", "Fly an air mission\nAir Mission"},
    {316, MENU_COMMAND, nullptr, "Use Alternate Fire", nullptr, nullptr},
    {317, MENU_COMMAND, nullptr, "Undo Last Movement", "U", nullptr},

    {401, MENU_ENGINEER, nullptr, "Bridge Operations", nullptr, nullptr},
    {402, MENU_ENGINEER, nullptr, "Clear Mines or Rubble", nullptr, nullptr},
    {403, MENU_ENGINEER, nullptr, "Lay Mines", nullptr, nullptr},
    {404, MENU_ENGINEER, nullptr, "Damage Bridge or AT Ditch", nullptr, nullptr},

    {501, MENU_ASSAULT, nullptr, "Begin Assault", nullptr, nullptr},
    {502, MENU_ASSAULT, nullptr, "Cancel Assault", nullptr, nullptr},
    {503, MENU_ASSAULT, nullptr, "Add to Assault", nullptr, nullptr},
    {504, MENU_ASSAULT, nullptr, "Resolve Assault", nullptr, "Resolve the assault\nResolve Assault"},
    {505, MENU_ASSAULT, nullptr, "Show Odds", nullptr, nullptr},

    {601, MENU_UNITS, nullptr, "Scheduled", nullptr, "Display scheduled reinforcements\nReinforcements"},
    {602, MENU_UNITS, nullptr, "Arrived", "M", "Display reinforcements that have arrived\nArrived Units"},
    {603, MENU_UNITS, nullptr, "Releases", nullptr, "Display fixed-unit releases\nReleases"},
    {604, MENU_UNITS, nullptr, "Air Availability", nullptr, "Display air availability changes\nAir Availability"},
    {605, MENU_UNITS, nullptr, "Corps Attachments", nullptr, "Display corps attachments\nCorps Attachments"},
    {606, MENU_UNITS, nullptr, "Supply Variations", nullptr, "Display supply variations\nSupply Variations"},
    {607, MENU_UNITS, nullptr, "Withdrawals", nullptr, "Display list of withdrawals\nWithdrawals"},
    {608, MENU_UNITS, nullptr, "Deception Units", nullptr, "Deploy Deception Units\nDeception Units"},
    {609, MENU_UNITS, nullptr, "Strategies", nullptr, "View Reinforcement Strategies\nStrategies"},

    {701, MENU_INFO, nullptr, "Strength...", nullptr, "Display current strengths\nStrengths"},
    {702, MENU_INFO, nullptr, "Objectives...", nullptr, "List Objectives\nObjectives"},
    {703, MENU_INFO, nullptr, "Supply Sources...", nullptr, "List Supply Sources\nSupply Sources"},
    {704, MENU_INFO, nullptr, "Removed Units...", nullptr,
     "Display list of units that have been removed from map\nRemoved Units"},
    {705, MENU_INFO, nullptr, "Victory...", nullptr, "Display victory conditions\nVictory Conditions"},
    {706, MENU_INFO, nullptr, "Last Command Report...", nullptr, "Display last command report\nLast Command Report"},
    {707, MENU_INFO, nullptr, "Weather...", nullptr, "Display weather report\nWeather"},

    {801, MENU_VIEW, nullptr, "Units Off", nullptr, "Hide the units\nUnits Off"},
    {802, MENU_VIEW, nullptr, "Unit Bases Off", nullptr, "Hide the unit bases\nUnit Bases Off"},
    {803, MENU_VIEW, nullptr, "Objectives", nullptr, "Show the objectives\nObjectives"},
    {804, MENU_VIEW, nullptr, "Supply Sources", nullptr, nullptr},
    {805, MENU_VIEW, nullptr, "Locations...", nullptr, nullptr},
    {806, MENU_VIEW, nullptr, "Full Screen Map", "Z", "Show the map without the information area\nFull Screen Map"},
    {807, MENU_VIEW, nullptr, "Map Contours", nullptr, "Show the map contours\nMap Contours"},
    {808, MENU_VIEW, nullptr, "Show Organization...", "P", nullptr},
    {809, MENU_VIEW, nullptr, "Find Unit...", nullptr, nullptr},
    {810, MENU_VIEW, nullptr, "Jump Map...", "J", "Jump to a place on the whole map\nJump Map"},
    {811, MENU_VIEW, nullptr, "Divisional Markings", "V", "Show divisional markings\nDivisional Markings"},
    {812, MENU_VIEW, nullptr, "Special Markers On Top", nullptr, nullptr},
    {813, MENU_VIEW, nullptr, "A/I Orders", nullptr, nullptr},
    {814, MENU_VIEW, nullptr, "Local Supply Values", nullptr, nullptr},
    {815, MENU_VIEW, nullptr, "Area Boundaries", nullptr, nullptr},
    {816, MENU_VIEW, nullptr, "Hex By Coordinate...", nullptr, nullptr},
    {817, MENU_VIEW, nullptr, "2D Zoom-Out View", "1", nullptr},
    {818, MENU_VIEW, nullptr, "2D Normal View", "2", nullptr},
    {819, MENU_VIEW, nullptr, "3D Normal View", "4", nullptr},
    {820, MENU_VIEW, nullptr, "3D Zoom-Out View", "3", nullptr},
    {901, MENU_VIEW, SHADE, "Visible Hexes", "S", "Shade the hexes the selected units see\nVisible Hexes"},
    {902, MENU_VIEW, SHADE, "Command Range", "K", nullptr},
    {903, MENU_VIEW, SHADE, "Target Hexes", "G", nullptr},
    {904, MENU_VIEW, SHADE, "Maximum Range", "H", nullptr},
    {905, MENU_VIEW, SHADE, "Reachable Hexes", "Y", "Shade the hexes the selected units can reach\nReachable Hexes"},
    {906, MENU_VIEW, SHADE, "SAM Coverage", nullptr, nullptr},
    {907, MENU_VIEW, SHADE, "Air Strike Limits", nullptr, nullptr},
    {908, MENU_VIEW, SHADE, "Protected Hexes", nullptr, nullptr},
    {1001, MENU_VIEW, HIGHLIGHT, "Spotted Units", nullptr, "Highlight the units the enemy has spotted\nSpotted Units"},
    {1002, MENU_VIEW, HIGHLIGHT, "Using Movement Points", nullptr, "Highlight the units that have moved\nMoved Units"},
    {1003, MENU_VIEW, HIGHLIGHT, "Disrupted or Broken", nullptr, "Highlight disrupted and broken units\nDisrupted Units"},
    {1004, MENU_VIEW, HIGHLIGHT, "Headquarters", "Q", nullptr},
    {1005, MENU_VIEW, HIGHLIGHT, "Engineers", nullptr, nullptr},
    {1006, MENU_VIEW, HIGHLIGHT, "Non-Full Strength", nullptr, nullptr},
    {1007, MENU_VIEW, HIGHLIGHT, "Fixed Units", nullptr, "Highlight fixed units\nFixed Units"},
    {1008, MENU_VIEW, HIGHLIGHT, "Isolated Units", nullptr, nullptr},
    {1009, MENU_VIEW, HIGHLIGHT, "Organization", "O; Alt+O", "Highlight the selected unit's organization\nOrganization"},
    {1010, MENU_VIEW, HIGHLIGHT, "Low Ammo or Fuel", nullptr, "Highlight units low on ammunition or fuel\nLow Ammo or Fuel"},
    {1011, MENU_VIEW, HIGHLIGHT, "High Fatigue", nullptr, nullptr},
    {1012, MENU_VIEW, HIGHLIGHT, "Detached Units", nullptr, nullptr},
    {1014, MENU_VIEW, HIGHLIGHT, "Commanded Units", nullptr, nullptr},
    {1015, MENU_VIEW, HIGHLIGHT, "Road Stacking Limits", nullptr, nullptr},
    {1016, MENU_VIEW, HIGHLIGHT, "Single Use", nullptr, nullptr},
    {1017, MENU_VIEW, HIGHLIGHT, "Indirect Fire Spotters", "W", nullptr},
    {1701, MENU_NONE, nullptr, "Zoom In", nullptr, "Zoom in\nZoom In"},
    {1702, MENU_NONE, nullptr, "Zoom Out", nullptr, "Zoom out\nZoom Out"},
    {1703, MENU_NONE, nullptr, "Next Stack", "N; Alt+N; Ctrl+N; Ctrl+Alt+N", "Go to the next stack that can act\nNext Stack"},

    {1100, MENU_AI, nullptr, "Allied (Manual)", nullptr, nullptr},
    {1101, MENU_AI, nullptr, "Allied (Automatic)", nullptr, nullptr},
    {1102, MENU_AI, nullptr, "Allied (Automatic with Fog-of-War)", nullptr, nullptr},
    {1103, MENU_AI, nullptr, "Axis (Manual)", nullptr, nullptr},
    {1104, MENU_AI, nullptr, "Axis (Automatic)", nullptr, nullptr},
    {1105, MENU_AI, nullptr, "Axis (Automatic with Fog-of-War)", nullptr, nullptr},
    {1106, MENU_AI, nullptr, "Set Advantage", nullptr, nullptr},
    {1107, MENU_AI, nullptr, "Activate A/I", "I", "Let the computer play the side to move\nActivate A/I"},
    {1108, MENU_AI, nullptr, "Activate A/I Firing", nullptr, nullptr},
    {1109, MENU_AI, nullptr, "Activate A/I Movement", nullptr, nullptr},
    {1110, MENU_AI, nullptr, "View/Delete A/I Orders", nullptr, nullptr},

    {1201, MENU_MODE, nullptr, "Direct-Play Host", nullptr, nullptr},
    {1202, MENU_MODE, nullptr, "Direct-Play Caller", nullptr, nullptr},
    {1203, MENU_MODE, nullptr, "Play by E-Mail", nullptr, nullptr},
    {1204, MENU_MODE, nullptr, "Two-Player Hot-Seat", nullptr, nullptr},
    {1205, MENU_MODE, nullptr, "Record Battle", nullptr, nullptr},
    {1206, MENU_MODE, nullptr, "New Encryption Key", nullptr, nullptr},
    {1207, MENU_MODE, nullptr, "Resync with Remote", nullptr, nullptr},
    {1208, MENU_MODE, nullptr, "Restart Replay", nullptr, nullptr},
    {1209, MENU_MODE, nullptr, "Communication Dialog...", nullptr, nullptr},
    {1210, MENU_MODE, nullptr, "Set Multi-Player Timer", nullptr, nullptr},
    {1211, MENU_MODE, nullptr, "Multi-Player Dialog...", nullptr, nullptr},
    {1212, MENU_MODE, nullptr, "Scroll to View Enemy Action", nullptr, nullptr},

    {1301, MENU_SETTINGS, nullptr, "Introduction", nullptr, nullptr},
    {1302, MENU_SETTINGS, nullptr, "Prompt for Scenario", nullptr, nullptr},
    {1303, MENU_SETTINGS, nullptr, "Beep on Error", nullptr, nullptr},
    {1304, MENU_SETTINGS, nullptr, "Blink Hot Spot", nullptr, nullptr},
    {1305, MENU_SETTINGS, nullptr, "Smooth Scroll", nullptr, nullptr},
    {1306, MENU_SETTINGS, nullptr, "Auto Scroll", nullptr, nullptr},
    {1307, MENU_SETTINGS, nullptr, "Sound Effects", nullptr, nullptr},
    {1308, MENU_SETTINGS, nullptr, "Background Sound", nullptr, nullptr},
    {1309, MENU_SETTINGS, nullptr, "Graphical Unit Icons", nullptr, nullptr},
    {1311, MENU_SETTINGS, nullptr, "Hex Outlines", nullptr, nullptr},
    {1312, MENU_SETTINGS, nullptr, "Auto Save", nullptr, nullptr},
    {1313, MENU_SETTINGS, nullptr, "Complete Toolbar", nullptr, nullptr},
    {1314, MENU_SETTINGS, nullptr, "Alternative Highlighting", nullptr, nullptr},
    {1315, MENU_SETTINGS, nullptr, "PBEM Encryption", nullptr, nullptr},
    {1316, MENU_SETTINGS, nullptr, "PBEM No File Save", nullptr, nullptr},
    {1317, MENU_SETTINGS, nullptr, "Ask Before Advancing", nullptr, nullptr},
    {1318, MENU_SETTINGS, nullptr, "Continuous Action", nullptr, nullptr},
    {1319, MENU_SETTINGS, nullptr, "Alt Label Style", nullptr, nullptr},
    {1320, MENU_SETTINGS, nullptr, "3D Counters", nullptr, nullptr},
    {1321, MENU_SETTINGS, nullptr, "Alternative Scrolling", nullptr, nullptr},
    {1401, MENU_SETTINGS, INITIAL_VIEW, "Last View", nullptr, nullptr},
    {1402, MENU_SETTINGS, INITIAL_VIEW, "2D Zoom-Out View", nullptr, nullptr},
    {1403, MENU_SETTINGS, INITIAL_VIEW, "2D Normal View", nullptr, nullptr},
    {1404, MENU_SETTINGS, INITIAL_VIEW, "3D Normal View", nullptr, nullptr},
    {1405, MENU_SETTINGS, INITIAL_VIEW, "3D Zoom-Out View", nullptr, nullptr},
    {1501, MENU_SETTINGS, INFO_WINDOW, "Left", nullptr, nullptr},
    {1502, MENU_SETTINGS, INFO_WINDOW, "Right", nullptr, nullptr},
    {1503, MENU_SETTINGS, INFO_WINDOW, "Top", nullptr, nullptr},
    {1504, MENU_SETTINGS, INFO_WINDOW, "Bottom", nullptr, nullptr},
    {1322, MENU_SETTINGS, nullptr, "Optional Rules...", nullptr, nullptr},

    {1601, MENU_HELP, nullptr, "General Help (F1)", "F1", "Open the game's help\nHelp"},
    {1602, MENU_HELP, nullptr, "Users Manual (F2)", "F2", nullptr},
    {1604, MENU_HELP, nullptr, "Campaign Notes (F3)", "F3", nullptr},
    {1603, MENU_HELP, nullptr, "Parameter Data (F4)", "F4", nullptr},

    {1704, MENU_NONE, nullptr, "Continuous Mode", "C", nullptr},
    {1801, MENU_NONE, nullptr, "Move Down Left", "Num+1", nullptr},
    {1802, MENU_NONE, nullptr, "Move Down", "Num+2", nullptr},
    {1803, MENU_NONE, nullptr, "Move Down Right", "Num+3", nullptr},
    {1804, MENU_NONE, nullptr, "Move Up Left", "Num+7", nullptr},
    {1805, MENU_NONE, nullptr, "Move Up", "Num+8", nullptr},
    {1806, MENU_NONE, nullptr, "Move Up Right", "Num+9", nullptr},
    {1807, MENU_NONE, nullptr, "Move Forward in Stack", "F; Home", nullptr},
    {1808, MENU_NONE, nullptr, "Move Backward in Stack", "B; End", nullptr},
    {1809, MENU_NONE, nullptr, "A/I Fastest", "F8", nullptr},
    {1810, MENU_NONE, nullptr, "A/I Faster", "F7", nullptr},
    {1811, MENU_NONE, nullptr, "A/I Normal Speed", "F6", nullptr},
    {1812, MENU_NONE, nullptr, "A/I Slower", "F5", nullptr},
    {1813, MENU_NONE, nullptr, "Selection Dialog", "Space", nullptr},
    {1814, MENU_NONE, nullptr, "Toggle Move/Fire Mode", nullptr, "Toggle between move and fire mode\nToggle Move/Fire Mode"},
    {1815, MENU_NONE, nullptr, "Hidden Switch", "Ctrl+Alt+T", nullptr},
};

// The header declares COMMANDS without a bound, so std::size works only here, after the
// definition, and other code needs this count to know where the rows end. It is taken from the
// array itself, so adding or removing a row needs no second edit. The value is a constant
// expression, fixed before any dynamic initialisation, so constructors of static objects elsewhere
// can already read it.
const int COMMAND_COUNT = static_cast<int>(std::size(COMMANDS));

// Walks the table from the first row and returns a pointer into it, so the same id gives the same
// address each time. FindCommand(202) passes nine rows and returns the tenth, whose menu is
// MENU_NONE: a row that is found need not be a menu item, and its menu must be tested before it
// indexes MENU_TITLES. The submenu, keys and tip of a found row can be null as well.
const CCommand* FindCommand(int id)
{
    // The loop variable must stay a reference. With a copy, the returned address would belong to
    // an object that dies with the loop step instead of to the table. An unknown id costs a pass
    // over every row.
    for (const CCommand& command : COMMANDS)
        if (command.id == id)
            return &command;
    // Reached for ids without a row, such as 1013 and 1310, and for 0, which marks a separator in
    // the toolbar lists. Code that walks such a list has to deal with the zeros before it uses the
    // result.
    return nullptr;
}

} // namespace frame
