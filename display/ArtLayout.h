#pragma once

// Layout of every bitmap the map display, the hex information window and the
// frame load: file names, cell sizes, grids and the cell tables that the
// drawing picks from. The art generator draws to this table and the display
// reads by it, so neither can drift from the other.
//
// Cell i of a sheet lies at (cellWidth * (i mod columns), cellHeight * (i div
// columns)). A half-size ("50") terrain sheet holds every cell of its "100"
// sheet with position and size halved by integer division, so its size is the
// "100" size halved the same way. Directions are the hexside bits Up 1, Up
// Right 2, Down Right 4, Down 8, Down Left 16, Up Left 32; a direction index
// is 0 (Up) .. 5 (Up Left).

namespace art {

// ---------------------------------------------------------------------------
// Sheets and their grids

struct SheetGrid {
    int cellWidth;
    int cellHeight;
    int columns;
    int rows;
};

constexpr int SheetWidth(SheetGrid g) { return g.cellWidth * g.columns; }
constexpr int SheetHeight(SheetGrid g) { return g.cellHeight * g.rows; }
// The half-size sheet's grid: cells halved, the count of cells kept.
constexpr SheetGrid HalfGrid(SheetGrid g) { return {g.cellWidth / 2, g.cellHeight / 2, g.columns, g.rows}; }
// Top-left of cell (column, row) on a full sheet, and on its half-size sheet.
constexpr int CellX(SheetGrid g, int column) { return g.cellWidth * column; }
constexpr int CellY(SheetGrid g, int row) { return g.cellHeight * row; }
constexpr int HalfCellX(SheetGrid g, int column) { return g.cellWidth * column / 2; }
constexpr int HalfCellY(SheetGrid g, int row) { return g.cellHeight * row / 2; }

// How the transparent colour of a sheet is chosen when it is loaded.
enum class Keying {
    OPAQUE_PICTURE, // drawn whole
    FIRST_PIXEL,    // top-left pixel is the key: always KEY_RED/GREEN/BLUE
    WHITE,          // white is the mask colour (image lists, masked strips)
};

// The one key colour of every keyed sheet; it occurs nowhere in the art.
constexpr int KEY_RED = 255;
constexpr int KEY_GREEN = 0;
constexpr int KEY_BLUE = 255;

// ---------------------------------------------------------------------------
// Folders. Paths are relative to the working folder; nation folders are the
// nationality file tokens.

constexpr const char* MAP_FOLDER = "Map/";
constexpr const char* INFO_FOLDER = "Info/";
constexpr const char* UNITS_FOLDER = "Units/"; // inside a nation folder
constexpr const char* RESOURCE_FOLDER = "Resources/";

// ---------------------------------------------------------------------------
// Terrain sheets under "Map/" (the "100" grids)

constexpr SheetGrid GROUND_2D = {38, 32, 12, 15};
constexpr int GROUND_2D_VARIANTS = 12;
constexpr int GROUND_2D_BEACH_ROW = 14;   // Beach and Sand
constexpr int ELEVATION_ROWS = 14;        // rows 0..13 by elevation index

constexpr SheetGrid FEATURES_2D = {36, 30, 6, 28};
constexpr int FEATURE_VARIANTS = 6;
enum EFeatureRow2D : int {
    ROW2D_FOREST = 0,
    ROW2D_ORCHARD = 1,
    ROW2D_ROUGH = 2,
    ROW2D_MARSH = 3,
    ROW2D_SWAMP = 4,
    ROW2D_FIELD = 5,
    ROW2D_INDUSTRIAL = 6,
    ROW2D_CITY = 7,
    ROW2D_TOWN = 8,
    ROW2D_VILLAGE = 9,
    ROW2D_WATER = 10,
    ROW2D_FOREST_ROAD = 12, // rows 12..14
    ROW2D_VILLAGE_ROAD = 15, // rows 15..16
    ROW2D_ORCHARD_ROAD = 17,
    ROW2D_RUBBLE = 18,      // columns 0-2 Village/Town, 3-5 City/Industrial
    ROW2D_WATER_BRIDGE = 19, // columns 0-2 damaged Up/Up Right/Down Right, 3-5 whole
    ROW2D_IMPASSIBLE = 21,  // column 0
    ROW2D_BOCAGE = 22,
    ROW2D_VINEYARD = 23,
    ROW2D_BRUSH = 24,
    ROW2D_BRUSH_ROAD = 25,
    ROW2D_BROKEN = 26,
    ROW2D_JUNGLE = 27,
};

constexpr SheetGrid HEXSIDES_2D = {42, 36, 7, 14};
enum EHexsideRow2D : int {
    // Lines: column n - 1, n = Up 1 + Up Right 2 + Down Right 4 of the hex.
    HEXROW_STREAM = 0,
    HEXROW_RIVER = 1,
    HEXROW_GULLY = 2,
    HEXROW_CANAL = 9,
    HEXROW_DUNES = 12,
    HEXROW_DITCH = 13,
    // Crossings: columns 0, 1, 2 for the Up, Up Right and Down Right sides.
    HEXROW_LT_BRIDGE = 3,
    HEXROW_MED_BRIDGE = 4,
    HEXROW_HVY_BRIDGE = 5,
    HEXROW_FORD = 8,
    // Banks and slopes: column = direction index 0..5.
    HEXROW_CLIFF = 6,
    HEXROW_EMBANK = 7,
    HEXROW_DIKE = 10,
    HEXROW_ESCARP = 11,
};

// Trails, Secondary, Primary, Rails, Damage (damaged rails), 2D and 3D: the
// cell of road place p is (p mod 6, p div 6).
constexpr SheetGrid ROADS_2D = {36, 30, 6, 11};
constexpr SheetGrid ROADS_3D = {84, 43, 6, 11};
constexpr int ROAD_PATTERN_COUNT = 63;
constexpr int ROAD_PATTERNS[ROAD_PATTERN_COUNT] = {
    27, 45, 43, 23, 46, 29, 6,  10, 18, 34, 12, 2,  3,  5,  9,  17, 33, 1,  20, 36, 24,
    40, 48, 4,  51, 39, 61, 59, 55, 47, 52, 44, 21, 42, 49, 32, 35, 7,  14, 28, 56, 54,
    19, 22, 26, 38, 37, 16, 25, 13, 11, 41, 50, 8,  58, 53, 15, 30, 60, 57, 31, 62, 63,
};
// The place of a direction set in the table; -1 when it is not there.
constexpr int RoadPatternPlace(int directions)
{
    for (int p = 0; p < ROAD_PATTERN_COUNT; ++p)
        if (ROAD_PATTERNS[p] == directions)
            return p;
    return -1;
}

// Loaded but never drawn: fords come from the hexside sheet.
constexpr SheetGrid FORDS_2D = {36, 30, 3, 1};

constexpr SheetGrid GROUND_3D = {102, 62, 6, 18};
constexpr int GROUND_3D_VARIANTS = 6;
enum EGroundRow3D : int {
    ROW3D_MARSH = 14, // Marsh and Swamp
    ROW3D_ROUGH = 15,
    ROW3D_IMPASSIBLE = 16, // column 0
    ROW3D_BEACH = 17,      // Beach and Sand
};
// Drawn this far below the hex centre ("100" / "50").
constexpr int GROUND_3D_DROP = 10;
constexpr int GROUND_3D_DROP_HALF = 5;
constexpr int GROUND_2D_DROP = 1;

constexpr SheetGrid WATER_3D = {102, 43, 6, 1};

constexpr SheetGrid FEATURES_3D = {100, 62, 6, 16};
enum EFeatureRow3D : int {
    ROW3D_FIELD = 0,
    ROW3D_VINEYARD = 1,
    ROW3D_BOCAGE = 2,
    ROW3D_SWAMP = 3,
    ROW3D_BROKEN = 4,
    ROW3D_VILLAGE = 5,
    ROW3D_TOWN = 6,
    ROW3D_CITY = 7,
    ROW3D_INDUSTRIAL = 8,
    ROW3D_RUBBLE = 9,        // columns 0-2 Village/Town, 3-5 City/Industrial
    ROW3D_TRENCH = 10,       // variant of 6
    ROW3D_FORTIFICATION = 11, // columns FORT3D_...
    ROW3D_VILLAGE_ROAD = 12, // rows 12..13
    ROW3D_SWAMP_ROAD = 14,
    ROW3D_WATER_BRIDGE = 15, // columns 0-2 damaged Up/Up Right/Down Right, 3-5 whole
};
enum EFortification3D : int {
    FORT3D_BUNKER = 0,
    FORT3D_PILLBOX = 1,
    FORT3D_IMPROVED = 2,
    FORT3D_OBSTACLES = 3,
};

// "3DTrees" and "3DTreesSnow" (the latter in Snow and Frozen ground).
constexpr SheetGrid TREES_3D = {100, 62, 6, 9};
enum ETreeRow3D : int {
    ROW3D_FOREST = 0,
    ROW3D_ORCHARD = 1,
    ROW3D_BRUSH = 2,
    ROW3D_JUNGLE = 3,
    ROW3D_FOREST_ROAD = 4, // rows 4..6
    ROW3D_ORCHARD_ROAD = 7,
    ROW3D_BRUSH_ROAD = 8,
};

// ---------------------------------------------------------------------------
// 3D hexside pieces
//
// A 3D hex's top face has the corners C0 (-Q, -H), C1 (Q, -H), C2 (K - Q, 0),
// C3 (Q, R - H), C4 (-Q, R - H), C5 (Q - K, 0) around its centre; side d runs
// from corner d to corner d + 1 (mod 6).

struct Offset {
    int dx;
    int dy;
};

constexpr Offset HEX3D_CORNERS[6] = {{-26, -21}, {26, -21}, {50, 0}, {26, 22}, {-26, 22}, {-50, 0}};
constexpr Offset HEX3D_CORNERS_HALF[6] = {{-13, -10}, {13, -10}, {25, 0}, {13, 11}, {-13, 11}, {-25, 0}};

// Streams, rivers, canals, gullies and dunes: each side is drawn as two half
// segments, half 0 from the side's first corner to its middle, half 1 from
// the middle to its second corner. Column = 2 * direction index + half; the
// row says whether the line goes on past the half's corner (on another side
// of this hex or of a hex meeting at that corner) and whether the neighbour
// across the side is lower.
constexpr SheetGrid SEGMENTS_3D = {40, 20, 12, 4};
constexpr int SegmentColumn(int directionIndex, int half) { return 2 * directionIndex + half; }
constexpr int SegmentRow(bool continuesAtCorner, bool neighbourLower)
{
    return (continuesAtCorner ? 0 : 2) + (neighbourLower ? 1 : 0);
}
// The middle of a half segment: halfway between its corner and the side's middle.
constexpr Offset HalfSegmentMiddle(const Offset* corners, int directionIndex, int half)
{
    const Offset a = corners[directionIndex];
    const Offset b = corners[(directionIndex + 1) % 6];
    const Offset corner = half == 0 ? a : b;
    // Twice the side's middle plus twice the corner, over four.
    const int mx2 = a.dx + b.dx;
    const int my2 = a.dy + b.dy;
    return {(mx2 + 2 * corner.dx) / 4, (my2 + 2 * corner.dy) / 4};
}
// Top-left of a segment cell relative to the hex centre (the cell's middle
// sits on the half segment's middle).
constexpr Offset SegmentOffset(int directionIndex, int half)
{
    const Offset m = HalfSegmentMiddle(HEX3D_CORNERS, directionIndex, half);
    return {m.dx - SEGMENTS_3D.cellWidth / 2, m.dy - SEGMENTS_3D.cellHeight / 2};
}
constexpr Offset SegmentOffsetHalf(int directionIndex, int half)
{
    const Offset m = HalfSegmentMiddle(HEX3D_CORNERS_HALF, directionIndex, half);
    return {m.dx - SEGMENTS_3D.cellWidth / 4, m.dy - SEGMENTS_3D.cellHeight / 4};
}

// Walls (embankments, dikes, anti-tank ditches), drops (escarpments, cliffs)
// and crossings (fords, bridges): one cell per side, column = direction
// index, the cell's middle on the side's middle.
constexpr SheetGrid WALLS_3D = {54, 32, 6, 3};
enum EWallRow3D : int { WALL3D_EMBANK = 0, WALL3D_DIKE = 1, WALL3D_DITCH = 2 };
constexpr SheetGrid DROPS_3D = {32, 24, 6, 2};
enum EDropRow3D : int { DROP3D_ESCARP = 0, DROP3D_CLIFF = 1 };
constexpr SheetGrid SM_BRIDGES_3D = {48, 28, 6, 2};
enum ESmBridgeRow3D : int { SMBRIDGE3D_FORD = 0, SMBRIDGE3D_LIGHT = 1 };
constexpr SheetGrid LG_BRIDGES_3D = {48, 28, 6, 2};
enum ELgBridgeRow3D : int { LGBRIDGE3D_MEDIUM = 0, LGBRIDGE3D_HEAVY = 1 };

constexpr Offset SideMiddle(const Offset* corners, int directionIndex)
{
    const Offset a = corners[directionIndex];
    const Offset b = corners[(directionIndex + 1) % 6];
    return {(a.dx + b.dx) / 2, (a.dy + b.dy) / 2};
}
// Top-left of a side piece of the given "100" grid relative to the hex centre.
constexpr Offset SidePieceOffset(SheetGrid g, int directionIndex)
{
    const Offset m = SideMiddle(HEX3D_CORNERS, directionIndex);
    return {m.dx - g.cellWidth / 2, m.dy - g.cellHeight / 2};
}
constexpr Offset SidePieceOffsetHalf(SheetGrid g, int directionIndex)
{
    const Offset m = SideMiddle(HEX3D_CORNERS_HALF, directionIndex);
    return {m.dx - g.cellWidth / 4, m.dy - g.cellHeight / 4};
}

// ---------------------------------------------------------------------------
// Road-aware feature cells: a wood, orchard, brush, swamp or village with a
// road through it takes the cell whose clearings cover the hex's road
// pattern with the fewest directions; "63" clears every direction, so each
// pattern finds one.

struct RoadAwareCell {
    int column;
    int row;
    int clear; // directions whose corridors are kept free
};

constexpr RoadAwareCell FOREST_ROAD_2D[18] = {
    {0, 12, 9},  {1, 12, 18}, {2, 12, 36}, {3, 12, 5},  {4, 12, 10}, {5, 12, 20},
    {0, 13, 40}, {1, 13, 17}, {2, 13, 34}, {3, 13, 3},  {4, 13, 6},  {5, 13, 12},
    {0, 14, 24}, {1, 14, 48}, {2, 14, 33}, {3, 14, 21}, {4, 14, 42}, {5, 14, 63},
};
constexpr RoadAwareCell VILLAGE_ROAD_2D[12] = {
    {0, 15, 9},  {1, 15, 18}, {2, 15, 36}, {3, 15, 5},  {4, 15, 10}, {5, 15, 20},
    {0, 16, 40}, {1, 16, 17}, {2, 16, 34}, {3, 16, 21}, {4, 16, 42}, {5, 16, 63},
};
constexpr RoadAwareCell ORCHARD_ROAD_2D[6] = {
    {0, 17, 9}, {1, 17, 18}, {2, 17, 36}, {3, 17, 21}, {4, 17, 42}, {5, 17, 63},
};
constexpr RoadAwareCell BRUSH_ROAD_2D[6] = {
    {0, 25, 9}, {1, 25, 18}, {2, 25, 36}, {3, 25, 21}, {4, 25, 42}, {5, 25, 63},
};
constexpr RoadAwareCell FOREST_ROAD_3D[18] = {
    {0, 4, 9},  {1, 4, 18}, {2, 4, 36}, {3, 4, 5},  {4, 4, 10}, {5, 4, 20},
    {0, 5, 40}, {1, 5, 17}, {2, 5, 34}, {3, 5, 3},  {4, 5, 6},  {5, 5, 12},
    {0, 6, 24}, {1, 6, 48}, {2, 6, 33}, {3, 6, 21}, {4, 6, 42}, {5, 6, 63},
};
constexpr RoadAwareCell ORCHARD_ROAD_3D[6] = {
    {0, 7, 9}, {1, 7, 18}, {2, 7, 36}, {3, 7, 21}, {4, 7, 42}, {5, 7, 63},
};
constexpr RoadAwareCell BRUSH_ROAD_3D[6] = {
    {0, 8, 9}, {1, 8, 18}, {2, 8, 36}, {3, 8, 21}, {4, 8, 42}, {5, 8, 63},
};
constexpr RoadAwareCell VILLAGE_ROAD_3D[12] = {
    {0, 12, 9},  {1, 12, 18}, {2, 12, 36}, {3, 12, 5},  {4, 12, 10}, {5, 12, 20},
    {0, 13, 40}, {1, 13, 17}, {2, 13, 34}, {3, 13, 21}, {4, 13, 42}, {5, 13, 63},
};
constexpr RoadAwareCell SWAMP_ROAD_3D[6] = {
    {0, 14, 9}, {1, 14, 18}, {2, 14, 36}, {3, 14, 21}, {4, 14, 42}, {5, 14, 63},
};

constexpr int CountDirections(int set)
{
    int n = 0;
    for (int bit = 1; bit < 64; bit *= 2)
        n += (set & bit) ? 1 : 0;
    return n;
}
// The cell for a road pattern (any non-empty set); the first of the fewest
// clearings wins.
template <int N>
constexpr RoadAwareCell FindRoadAwareCell(const RoadAwareCell (&cells)[N], int pattern)
{
    int best = N - 1;
    for (int i = 0; i < N; ++i) {
        const bool covers = (cells[i].clear & pattern) == pattern;
        if (covers && CountDirections(cells[i].clear) < CountDirections(cells[best].clear))
            best = i;
    }
    return cells[best];
}

// ---------------------------------------------------------------------------
// Symbol sheets: 12 cells a row

constexpr int SYMBOL_COLUMNS = 12;
constexpr SheetGrid SYMBOLS_2D_LARGE = {32, 32, 12, 18};  // "2DSymbolsLg"
constexpr SheetGrid SYMBOLS_2D_SMALL = {32, 32, 12, 11};  // "2DSymbolsSm"
constexpr SheetGrid SYMBOLS_3D = {32, 32, 12, 37};        // "3DSymbols100"
constexpr SheetGrid SYMBOLS_3D_HALF = {16, 16, 12, 37};   // "3DSymbols50"

// On the small 2D sheet a regiment's headquarters would fall on cell 29, the
// blocked line-of-sight mark; it takes this cell instead.
constexpr int SMALL_REGIMENT_HQ_CELL = 92;

// 2D marker cells (both 2D sheets unless stated).
enum EMarker2D : int {
    MARK2D_UNITS_HERE = 0,
    MARK2D_MINES_1 = 1,
    MARK2D_MINES_2 = 2,
    MARK2D_MINES_3 = 3,
    MARK2D_UNIDENTIFIED = 4,
    MARK2D_BUNKER = 5,
    MARK2D_IMPROVED = 6,
    MARK2D_SUPPLY_SIDE_0 = 7,
    MARK2D_SUPPLY_SIDE_1 = 8,
    MARK2D_OBSTACLES = 9,
    MARK2D_PILLBOX = 10,
    MARK2D_TRENCH = 11,
    MARK2D_DAMAGED_HEXSIDE = 12,
    MARK2D_TARGET = 13,
    MARK2D_TRAVEL = 14,     // also mines known
    MARK2D_TRAIL = 15,      // 15..20: exit direction index 0..5
    MARK2D_DISRUPTED = 21,
    MARK2D_BROKEN = 22,
    MARK2D_SPOTTED = 23,
    MARK2D_COMPASS = 24,       // large sheet only
    MARK2D_LOCAL = 25,         // 25..28: status bar control states
    MARK2D_LOCAL_WARNING = 26,
    MARK2D_REMOTE = 27,
    MARK2D_REMOTE_WARNING = 28,
    MARK2D_BLOCKED_SIGHT = 29,
    MARK2D_UNIT_BRIDGE = 30,   // 30..35: direction index, 2D Normal only
    MARK2D_VACATED = 191,      // large sheet only
    MARK2D_AIR_DEFENCE = 201,  // + side
    MARK2D_CHEMICALS = 203,
    MARK2D_DECEPTION = 204,    // + side
    MARKSM_AIR_DEFENCE = 93,   // small sheet: + side
    MARKSM_CHEMICALS = 95,
    MARKSM_DECEPTION = 96,     // + side
};
constexpr int SYMBOL_BASE_LARGE = 36;
constexpr int SYMBOL_BASE_SMALL = 24;
constexpr int ICON_BASE_SIDE_1 = 96;
constexpr int ICON_BASE_SIDE_0 = 144;
constexpr int ICON_PICTURES = 47;

// 3D marker cells on "3DSymbols100"/"3DSymbols50".
enum EMarker3D : int {
    MARK3D_BASE = 0,
    MARK3D_HIGHLIGHT = 1,
    MARK3D_MINES_3 = 2,
    MARK3D_MINES_2 = 3,
    MARK3D_MINES_1 = 4,
    MARK3D_TARGET = 5,
    MARK3D_BLOCKED_SIGHT = 9,
    MARK3D_UNIDENTIFIED = 10, // + side; also deception units
    MARK3D_TRAIL = 12,        // 12..17
    MARK3D_CHEMICALS = 18,
    MARK3D_SUPPLY = 19,       // + side
    MARK3D_AIR_DEFENCE = 21,  // + side
    MARK3D_UNIT_BRIDGE = 24,  // 24..29
    MARK3D_VACATED = 35,
};
constexpr int FIGURE_BASE_SIDE_1 = 36;
constexpr int FIGURE_BASE_SIDE_0 = 42;
constexpr int FIGURE_ROWS = 34;
constexpr int FIGURE_UNUSED_ROW = 21;

// ---------------------------------------------------------------------------
// Animation sheets: one animation a row, frames left to right

constexpr SheetGrid EXPLOSIONS = {32, 32, 12, 10};
constexpr SheetGrid EXPLOSIONS_HALF = {16, 16, 12, 10};
constexpr int EXPLOSION_FIRST_ROW = 1; // row 0 is not used
constexpr SheetGrid FIRING = {32, 32, 7, 6};      // row = facing index
constexpr SheetGrid FIRING_HALF = {16, 16, 7, 6};

// Counters for the 3D views: cell 0 counter, 1 highlighted, 2 under the
// alternative highlighting ("Map/" holds the blank back in cell 0).
constexpr SheetGrid COUNTERS_3D = {64, 64, 3, 1};
constexpr SheetGrid COUNTERS_3D_HALF = {32, 32, 3, 1};

// ---------------------------------------------------------------------------
// Nation folders

// "2DSymbolsLg" and "2DSymbolsSm" of a nation: 0 counter, 1 highlighted,
// 2 alternative highlighting, 3 objective, 4 flag (large sheet).
constexpr SheetGrid NATION_SYMBOLS_2D = {32, 32, 12, 1};
enum ENationCell2D : int { NATION_COUNTER = 0, NATION_HIGHLIGHTED = 1, NATION_ALT_HIGHLIGHTED = 2, NATION_OBJECTIVE = 3, NATION_FLAG = 4 };
// "3DSymbols100"/"3DSymbols50" of a nation: 0 base under the selected unit of
// the hot spot, 1 the same highlighted, 2 base, 3 base highlighted, 4 objective.
constexpr SheetGrid NATION_SYMBOLS_3D = {32, 32, 12, 1};
constexpr SheetGrid NATION_SYMBOLS_3D_HALF = {16, 16, 12, 1};
enum ENationCell3D : int { NATION3D_SELECTED_BASE = 0, NATION3D_SELECTED_BASE_HIGHLIGHTED = 1, NATION3D_BASE = 2, NATION3D_BASE_HIGHLIGHTED = 3, NATION3D_OBJECTIVE = 4 };

// The unit box: unselected left, selected right.
constexpr int UNIT_BOX_WIDTH = 188;
constexpr int UNIT_BOX_HEIGHT = 125;
constexpr int FLAG_WIDTH = 18; // "Flag.bmp" and the image-list strips
constexpr int FLAG_HEIGHT = 12;
// A unit picture, centred at the top of its box above the name plate.
constexpr int UNIT_PICTURE_WIDTH = 104;
constexpr int UNIT_PICTURE_HEIGHT = 56;

// ---------------------------------------------------------------------------
// "Info/" pictures

struct PictureSize {
    int width;
    int height;
};
constexpr PictureSize INFO_TERRAIN_V = {188, 125};
constexpr PictureSize INFO_TERRAIN_H = {124, 125};
constexpr PictureSize INFO_BLANKBOX_V = {188, 125};
constexpr PictureSize INFO_BLANKBOX_H = {188, 125};
constexpr PictureSize INFO_UNIT_NAME = {110, 18};
constexpr PictureSize INFO_UNKNOWN = {2 * UNIT_PICTURE_WIDTH, UNIT_PICTURE_HEIGHT}; // side 0 left
constexpr PictureSize INFO_SHIFT_VERTICAL = {94, 16};   // Up and Down
constexpr PictureSize INFO_SHIFT_HORIZONTAL = {24, 62}; // Left and Right

// ---------------------------------------------------------------------------
// Working-folder pictures

// "phasebox.bmp": 100 x 150 cells at x = column * 100 + 1, column 0 for an
// unphased game and 1..4 for the phases; side 1's row at y 0, side 0's at 150.
constexpr PictureSize PHASE_BOX = {501, 300};
constexpr int PHASE_CELL_WIDTH = 100;
constexpr int PHASE_CELL_HEIGHT = 150;
constexpr int PHASE_COLUMNS = 5;
// Full-screen pictures: "cover.bmp", "avictory.bmp", "xvictory.bmp", "nvictory.bmp".
constexpr PictureSize FULL_SCREEN_PICTURE = {640, 480};

// ---------------------------------------------------------------------------
// Program bitmaps under "Resources/" (the frame's toolbar, status bar and
// image lists)

// The toolbar's three button tables (command ids, 0 a separator) and their
// image strips "Toolbar1.bmp", "Toolbar2.bmp" and "Toolbar3.bmp": image i of a
// strip is the i-th button of its table, 20 x 20, white showing button face.
constexpr int TOOLBAR_IMAGE_SIZE = 20;
constexpr int TOOLBAR_BUTTONS_LARGE[40] = {
    1814, 0,   101, 102, 103, 0,    201,  0,   305,  307,  308,  314,  315,  310,  0,    504,  602,  1107, 0,    1701,
    1702, 811, 801, 802, 803, 901,  905,  807, 806,  810,  1703, 0,    1007, 1001, 1002, 1003, 1010, 1009, 0,    1601,
};
constexpr int TOOLBAR_BUTTONS_MEDIUM[32] = {
    1814, 0,   201, 0,   305, 308, 314, 315, 0,   504,  602, 1107, 0,    1701, 1702, 811,
    801,  802, 803, 901, 905, 807, 806, 810, 1703, 0,   1007, 1001, 1002, 1003, 1010, 1009,
};
constexpr int TOOLBAR_BUTTONS_SMALL[26] = {
    1814, 0,   201, 0,   305, 314, 0,    504,  602,  1107, 0,    811,  801,
    803,  901, 905, 806, 810, 1703, 0,   1007, 1001, 1002, 1003, 1010, 1009,
};
template <int N>
constexpr int CountToolbarImages(const int (&buttons)[N])
{
    int n = 0;
    for (int id : buttons)
        n += id != 0 ? 1 : 0;
    return n;
}
constexpr int TOOLBAR_IMAGES_LARGE = CountToolbarImages(TOOLBAR_BUTTONS_LARGE);   // 33
constexpr int TOOLBAR_IMAGES_MEDIUM = CountToolbarImages(TOOLBAR_BUTTONS_MEDIUM); // 27
constexpr int TOOLBAR_IMAGES_SMALL = CountToolbarImages(TOOLBAR_BUTTONS_SMALL);   // 21
// The editor's toolbar and its strip "EditorToolbar.bmp", as the frame's:
// New, Open, Save | Add, Edit, Delete, Copy, Paste, Raise, Lower, Find,
// Find Next | Help Contents.
constexpr int EDITOR_TOOLBAR_BUTTONS[15] = {101, 102, 103, 0, 301, 302, 303, 304, 305, 306, 307, 308, 309, 0, 401};
constexpr int EDITOR_TOOLBAR_IMAGES = CountToolbarImages(EDITOR_TOOLBAR_BUTTONS); // 13
// "DayBar.bmp", "NightBar.bmp", "TwilightBar.bmp": one day in three colourings.
constexpr PictureSize DAY_BAR = {76, 16};
constexpr int ECHELON_IMAGES = 12;  // "Orgs.bmp", AG .. TF
constexpr int PLAYER_IMAGES = 9;    // "Players.bmp": 0 empty box, 1..8 player colours
// The window's icons "ProgramIcon_lg.bmp" and "ProgramIcon_sm.bmp", keyed by
// their first pixel.
constexpr int PROGRAM_ICON_LARGE = 32;
constexpr int PROGRAM_ICON_SMALL = 16;

} // namespace art
