/*
 * Exercises the hex grid map: sizing, resizing and shifting, neighbours, hexside layers, ground
 * conditions, roads, bridge sites and box clipping. The tests build small maps of their own, so
 * they share no state and can run in any order. The larger ones write values derived from x and y
 * into the cells, perform one operation, and compare the result with a table, so a misplaced hex
 * shows up as a wrong number. Columns are staggered, which makes the parity of x matter both for
 * neighbours and for shifts.
 */
#include "CHexMap.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>

namespace {

using D = CHexDirection;

// Label coordinates are measured in hexes and may be fractional: a label at x = 1.99 still belongs
// to column 1, one at 2.0 to column 2.
CMapLabel Label(double x, double y, const char* text)
{
    CMapLabel label;
    label.x = x;
    label.y = y;
    label.text = text;
    return label;
}

// Joins the label texts in list order, each closed by a semicolon, so one string comparison checks
// which labels remain and in what order. A map without labels gives an empty string.
std::string LabelTexts(const CHexMap& map)
{
    std::string texts;
    for (const CMapLabel& label : map.GetLabels())
        texts += std::string(label.text.GetText()) + ";";
    return texts;
}

} // namespace

// Width is rounded up to even (7 becomes 8, 3 becomes 4), while height is kept as given. Values
// below 1 become 1, and a width of 1 stays 1 instead of growing to 2. The constructor and Resize
// have to agree on this, so every case runs through both.
TEST(CHexMap, ConstructionAndResizeRoundTheWidthUpToEven)
{
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {
        {7, 5, 8, 5}, {8, 5, 8, 5}, {1, 0, 1, 1}, {0, -3, 1, 1}, {-4, 1, 1, 1}, {2, 2, 2, 2}, {3, 1, 4, 1},
    };
    for (const Case& c : cases) {
        const CHexMap constructed(c.width, c.height);
        EXPECT_EQ(constructed.GetWidth(), c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(constructed.GetHeight(), c.expectedHeight) << c.width << "x" << c.height;
        // Starting from 4 x 4 makes Resize grow in some cases (8 x 5) and shrink in others (1 x
        // 1).
        CHexMap resized(4, 4);
        resized.Resize(c.width, c.height);
        EXPECT_EQ(resized.GetWidth(), c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(resized.GetHeight(), c.expectedHeight) << c.width << "x" << c.height;
    }
    const CHexMap map(4, 3);
    EXPECT_EQ(map.GetFormat(), 2);
    // Hex (3, 2) is the last one of a 4 x 3 map, so reading it also shows that the defaults reach
    // the far corner.
    EXPECT_EQ(map.GetLetter(3, 2), CHexMap::NO_LETTER);
    EXPECT_EQ(map.GetCell(3, 2), CMapCell());
    // Elevation levels start out 50 apart: level 0 is 0, level 2 is 100. The Reset test relies on
    // that 100.
    for (int level = 0; level < CHexMap::ELEVATION_LEVELS; ++level)
        EXPECT_EQ(map.GetElevationLevel(level), 50 * level);
}

// Each setting is first moved away from its default, so a field that Reset left alone would show.
// Labels are the exception and stay. The one here sits at (1, 1), beyond the single hex that
// remains, so Reset does not filter labels by position the way Resize does.
TEST(CHexMap, ResetMakesOneDefaultHexAndKeepsTheLabels)
{
    CHexMap map(6, 4);
    map.GetCell(0, 0).terrain = KIND_FOREST;
    map.SetLetter(0, 0, 3);
    map.SetElevationLevel(2, 999);
    map.SetCompassOrientation(5);
    map.SetSecondHeaderValue(9);
    map.GetLabels().Append(Label(1, 1, "Kept"));
    map.Reset();
    EXPECT_EQ(map.GetWidth(), 1);
    EXPECT_EQ(map.GetHeight(), 1);
    EXPECT_EQ(map.GetCell(0, 0), CMapCell());
    EXPECT_EQ(map.GetLetter(0, 0), CHexMap::NO_LETTER);
    EXPECT_EQ(map.GetElevationLevel(2), 100);
    EXPECT_EQ(map.GetCompassOrientation(), 0);
    EXPECT_EQ(map.GetSecondHeaderValue(), 0);
    EXPECT_EQ(LabelTexts(map), "Kept;");
}

// Each hex carries its own coordinates: terrain 1 + x, elevation index y, letter 10 * x + y. Hex
// (1, 2) therefore reads 2, 2 and 12 wherever it is kept. Adding 1 to x keeps column 0 distinct
// from the default terrain 0.
TEST(CHexMap, ResizeKeepsTheOverlapAndDropsLabelsBeyondTheNewEdges)
{
    CHexMap map(4, 4);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            map.GetCell(x, y).terrain = 1 + x;
            map.GetCell(x, y).elevationIndex = y;
            map.SetLetter(x, y, 10 * x + y);
        }
    }
    // The limits are half open. On the coming 2 x 3 map a label needs x below 2 and y below 3, so
    // (1.99, 2.99) stays while x = 2.0 or y = 3.0, exactly on the new edge, is dropped.
    map.GetLabels().Append(Label(1.99, 2.99, "Inside"));
    map.GetLabels().Append(Label(2.0, 0.5, "Right"));
    map.GetLabels().Append(Label(0.5, 3.0, "Below"));
    map.Resize(2, 3);
    ASSERT_EQ(map.GetWidth(), 2);
    ASSERT_EQ(map.GetHeight(), 3);
    EXPECT_EQ(map.GetTerrain(1, 2), 2);
    EXPECT_EQ(map.GetElevationIndex(1, 2), 2);
    EXPECT_EQ(map.GetLetter(1, 2), 12);
    EXPECT_EQ(LabelTexts(map), "Inside;");

    // Growing again must not bring back what the shrink cut off. Hex (1, 3) held terrain 2 and
    // letter 13 on the first map but now reads as default, just like the new column 5.
    map.Resize(5, 4); // rounds to 6
    ASSERT_EQ(map.GetWidth(), 6);
    EXPECT_EQ(map.GetTerrain(1, 2), 2);
    EXPECT_EQ(map.GetLetter(0, 1), 1);
    EXPECT_EQ(map.GetCell(1, 3), CMapCell());
    EXPECT_EQ(map.GetCell(5, 0), CMapCell());
    EXPECT_EQ(map.GetLetter(1, 3), CHexMap::NO_LETTER);
    EXPECT_EQ(map.GetLetter(5, 0), CHexMap::NO_LETTER);
}

// An odd column shift is widened to the next even number away from zero: 3 moves 4 columns, -3
// moves -4 and -1 moves -2. Which rows touch diagonally depends on column parity, so an odd move
// would change the neighbours of the shifted hexes. Row shifts are made exactly as asked.
TEST(CHexMap, ShiftMovesHexesLettersAndLabelsKeepingColumnParity)
{
    struct Case {
        int dx, dy, columns; // columns: the whole shift actually made
    } cases[] = {{3, 0, 4}, {-3, 0, -4}, {2, 1, 2}, {0, -1, 0}, {-1, 1, -2}};
    for (const Case& c : cases) {
        CHexMap map(8, 4);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 4; ++y) {
                map.GetCell(x, y).terrain = 1 + x;
                map.GetCell(x, y).elevationIndex = y;
                map.SetLetter(x, y, x);
            }
        }
        map.GetLabels().Append(Label(3.5, 1.5, "Moved"));
        map.Shift(c.dx, c.dy);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 4; ++y) {
                // Works backwards from the target hex to its source. With dx = 3, hex (5, 2) takes
                // its contents from (1, 2), so terrain 2 and letter 1 are expected. Columns 0 to 3
                // have no source on the map and must read as default.
                const int sx = x - c.columns;
                const int sy = y - c.dy;
                const bool covered = sx >= 0 && sx < 8 && sy >= 0 && sy < 4;
                EXPECT_EQ(map.GetTerrain(x, y), covered ? 1 + sx : 0) << c.dx << " at " << x << "," << y;
                EXPECT_EQ(map.GetElevationIndex(x, y), covered ? sy : 0) << c.dx << " at " << x << "," << y;
                EXPECT_EQ(map.GetLetter(x, y), covered ? sx : CHexMap::NO_LETTER) << c.dx << " at " << x << "," << y;
            }
        }
        // Labels move by the widened column count, not by the dx passed in. For dx = 3 the label
        // lands at 7.5 and stays; for dx = -3 it lands at -0.5 and the list must be empty. Only x
        // is tested for leaving, because y stays between 0.5 and 2.5 on a map four rows high.
        const double lx = 3.5 + c.columns;
        const double ly = 1.5 + c.dy;
        if (lx < 0 || lx >= 8) {
            EXPECT_TRUE(map.GetLabels().IsEmpty()) << c.dx;
            continue;
        }
        // An ASSERT, because the next lines dereference the list head.
        ASSERT_EQ(map.GetLabels().GetCount(), 1) << c.dx;
        EXPECT_DOUBLE_EQ(map.GetLabels().GetHead()->value.x, lx);
        EXPECT_DOUBLE_EQ(map.GetLabels().GetHead()->value.y, ly);
    }
}

// The lower limit is inclusive. Four columns left puts "Edge" at exactly 0.0, which stays, and
// "West" at -3.5, which goes. One row up then takes "Edge" to y = -0.5 and "North" to -0.8,
// leaving only "East" at 2.9.
TEST(CHexMap, ShiftDropsLabelsThatLeaveTheMap)
{
    CHexMap map(8, 4);
    map.GetLabels().Append(Label(0.5, 0.5, "West"));
    map.GetLabels().Append(Label(4.0, 0.5, "Edge"));
    map.GetLabels().Append(Label(7.5, 3.9, "East"));
    map.GetLabels().Append(Label(5.0, 0.2, "North"));
    map.Shift(-3, 0); // four columns left
    EXPECT_EQ(LabelTexts(map), "Edge;East;North;");
    map.Shift(0, -1);
    EXPECT_EQ(LabelTexts(map), "East;");
}

// Even columns sit half a hex lower than odd ones. From an even column the upper diagonals keep
// row y and the lower ones go to y + 1, so (2, 1) reaches (3, 1) and (3, 2). From an odd column
// they go to y - 1 and y, so (1, 1) reaches (2, 0) and (2, 1).
TEST(CHexMap, GetNeighbourStopsAtEveryEdgeOfEvenAndOddColumns)
{
    // 4 x 3: columns 0 and 2 even, 1 and 3 odd; column 3 is the last.
    const CHexMap map(4, 3);
    struct Case {
        int x, y;
        int expected[6][2]; // Up, Up Right, Down Right, Down, Down Left, Up Left; {-9, -9} = off the map
    };
    const int off = -9;
    const Case cases[] = {
        {0, 0, {{off, off}, {1, 0}, {1, 1}, {0, 1}, {off, off}, {off, off}}},
        {1, 0, {{off, off}, {off, off}, {2, 0}, {1, 1}, {0, 0}, {off, off}}},
        {2, 0, {{off, off}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {1, 0}}},
        {3, 0, {{off, off}, {off, off}, {off, off}, {3, 1}, {2, 0}, {off, off}}},
        {1, 1, {{1, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 1}, {0, 0}}},
        {2, 1, {{2, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 1}}},
        {0, 2, {{0, 1}, {1, 2}, {off, off}, {off, off}, {off, off}, {off, off}}},
        {1, 2, {{1, 1}, {2, 1}, {2, 2}, {off, off}, {0, 2}, {0, 1}}},
        {2, 2, {{2, 1}, {3, 2}, {off, off}, {off, off}, {off, off}, {1, 2}}},
        {3, 2, {{3, 1}, {off, off}, {off, off}, {off, off}, {2, 2}, {2, 1}}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            // The outputs begin at -5, a value no neighbour can have, to prove that a failed
            // lookup leaves them untouched.
            int nx = -5, ny = -5;
            const bool found = map.GetNeighbour(DirectionFromIndex(i), c.x, c.y, nx, ny);
            const bool onMap = c.expected[i][0] != off;
            EXPECT_EQ(found, onMap) << "(" << c.x << ", " << c.y << ") direction " << i;
            EXPECT_EQ(nx, onMap ? c.expected[i][0] : -5) << "(" << c.x << ", " << c.y << ") direction " << i;
            EXPECT_EQ(ny, onMap ? c.expected[i][1] : -5) << "(" << c.x << ", " << c.y << ") direction " << i;
        }
    }
    // The direction must name exactly one side. Hex (1, 1) has a neighbour on all six sides, so a
    // refusal here can only come from the argument: no side, two sides at once, or bits that are
    // not a direction.
    for (int notOne : {0, D::UP | D::DOWN, int(D::NONE), 128, -1}) {
        int nx = -5, ny = -5;
        EXPECT_FALSE(map.GetNeighbour(notOne, 1, 1, nx, ny)) << notOne;
        EXPECT_EQ(nx, -5);
    }
    const CHexMap single(1, 1);
    for (int i = 0; i < 6; ++i) {
        int nx, ny;
        EXPECT_FALSE(single.GetNeighbour(DirectionFromIndex(i), 0, 0, nx, ny)) << i;
    }
}

// River, stream and gully exclude one another on a side. Setting the river on UP takes UP away
// from the stream, which keeps DOWN, and from the gully, which ends up empty. Trail and ford lie
// outside that group and keep their UP.
TEST(CHexMap, SetHexsideClearsTheSideFromItsGroupOnly)
{
    CMapCell cell;
    cell.hexsides[HEXSIDE_STREAM] = D::UP | D::DOWN;
    cell.hexsides[HEXSIDE_GULLY] = D::UP;
    cell.hexsides[HEXSIDE_TRAIL] = D::UP;
    cell.hexsides[HEXSIDE_FORD] = D::UP;
    CHexMap::SetHexside(cell, D::UP, HEXSIDE_RIVER);
    EXPECT_EQ(cell.hexsides[HEXSIDE_RIVER], D(D::UP));
    EXPECT_EQ(cell.hexsides[HEXSIDE_STREAM], D(D::DOWN));
    EXPECT_EQ(cell.hexsides[HEXSIDE_GULLY], D());
    EXPECT_EQ(cell.hexsides[HEXSIDE_TRAIL], D(D::UP));
    EXPECT_EQ(cell.hexsides[HEXSIDE_FORD], D(D::UP));
    // A second call adds to the river's sides instead of replacing them, and takes the stream's
    // last side.
    CHexMap::SetHexside(cell, D::DOWN, HEXSIDE_RIVER);
    EXPECT_EQ(cell.hexsides[HEXSIDE_RIVER], D(D::UP | D::DOWN));
    EXPECT_EQ(cell.hexsides[HEXSIDE_STREAM], D());
}

TEST(CHexMap, GroundConditionsChangeTerrainAndHexsides)
{
    struct TerrainCase {
        int terrain, condition, expected;
    } terrainCases[] = {
        {KIND_FIELD, CONDITION_SNOW, KIND_CLEAR},     {KIND_MARSH, CONDITION_FROZEN, KIND_CLEAR},
        {KIND_SWAMP, CONDITION_SNOW, KIND_FOREST},    {KIND_SWAMP, CONDITION_FROZEN, KIND_FOREST},
        {KIND_FIELD, CONDITION_MUD, KIND_FIELD},      {KIND_SWAMP, CONDITION_NORMAL, KIND_SWAMP},
        {KIND_MARSH, CONDITION_SOFT, KIND_MARSH},     {KIND_FOREST, CONDITION_FROZEN, KIND_FOREST},
        {KIND_WATER, CONDITION_FROZEN, KIND_WATER},   {KIND_FIELD, 9, KIND_FIELD},
    };
    for (const TerrainCase& c : terrainCases) {
        CHexMap map(2, 1);
        map.GetCell(1, 0).terrain = c.terrain;
        EXPECT_EQ(map.GetTerrainInConditions(1, 0, c.condition), c.expected) << c.terrain << " in " << c.condition;
        // The condition affects the answer only; the stored terrain must stay as it was. Condition
        // 9, which has no rule, returns the terrain unchanged.
        EXPECT_EQ(map.GetTerrain(1, 0), c.terrain);
    }

    CHexMap map(2, 1);
    // Apart from trail and river, which share UP, every layer gets a side of its own, so an answer
    // read from the wrong layer is noticed.
    CMapCell& cell = map.GetCell(0, 0);
    cell.hexsides[HEXSIDE_TRAIL] = D::UP;
    cell.hexsides[HEXSIDE_STREAM] = D::UP_RIGHT;
    cell.hexsides[HEXSIDE_CANAL] = D::DOWN_RIGHT;
    cell.hexsides[HEXSIDE_RIVER] = D::UP;
    cell.hexsides[HEXSIDE_GULLY] = D::DOWN;
    cell.hexsides[HEXSIDE_FORD] = D::DOWN_LEFT;
    cell.hexsides[HEXSIDE_PRIMARY] = D::UP_LEFT;
    // Snow hides trails only. Frost also hides streams, canals, rivers and fords, while primary
    // roads remain. The frozen gully result joins the river's UP, the stream's UP_RIGHT and the
    // canal's DOWN_RIGHT; the gully's own DOWN drops out.
    struct SideCase {
        int layer, condition, expected;
    } sideCases[] = {
        {HEXSIDE_TRAIL, CONDITION_NORMAL, D::UP},         {HEXSIDE_TRAIL, CONDITION_MUD, D::UP},
        {HEXSIDE_TRAIL, CONDITION_SNOW, 0},               {HEXSIDE_TRAIL, CONDITION_FROZEN, 0},
        {HEXSIDE_STREAM, CONDITION_SNOW, D::UP_RIGHT},    {HEXSIDE_STREAM, CONDITION_FROZEN, 0},
        {HEXSIDE_CANAL, CONDITION_FROZEN, 0},             {HEXSIDE_RIVER, CONDITION_FROZEN, 0},
        {HEXSIDE_RIVER, CONDITION_SNOW, D::UP},           {HEXSIDE_FORD, CONDITION_FROZEN, 0},
        {HEXSIDE_FORD, CONDITION_SNOW, D::DOWN_LEFT},     {HEXSIDE_GULLY, CONDITION_SNOW, D::DOWN},
        // Frozen: the gully answer is the frozen watercourses, not the gully itself.
        {HEXSIDE_GULLY, CONDITION_FROZEN, D::UP | D::UP_RIGHT | D::DOWN_RIGHT},
        {HEXSIDE_PRIMARY, CONDITION_FROZEN, D::UP_LEFT},
    };
    for (const SideCase& c : sideCases)
        EXPECT_EQ(map.GetHexsidesInConditions(0, 0, c.layer, c.condition), D(c.expected)) << c.layer << " in " << c.condition;
}

TEST(CHexMap, RoadsWaterCrossingsAndBridgeSites)
{
    // A road goes through when both the given side and the one straight opposite carry it.
    // Secondary and primary roads may supply one half each, but a trail does not count. UP with
    // UP_RIGHT is a bend, so it fails toward UP because DOWN is bare.
    struct RoadCase {
        int layer1, sides1, layer2, sides2, direction;
        bool through;
    } roadCases[] = {
        {HEXSIDE_SECONDARY, D::UP, HEXSIDE_PRIMARY, D::DOWN, D::UP, true},
        {HEXSIDE_SECONDARY, D::UP, HEXSIDE_PRIMARY, D::DOWN, D::DOWN, true},
        {HEXSIDE_RAIL, D::UP_RIGHT | D::DOWN_LEFT, HEXSIDE_RAIL, 0, D::DOWN_LEFT, true},
        {HEXSIDE_TRAIL, D::UP, HEXSIDE_SECONDARY, D::DOWN, D::UP, false},
        {HEXSIDE_PRIMARY, D::UP | D::UP_RIGHT, HEXSIDE_PRIMARY, 0, D::UP, false},
        {HEXSIDE_PRIMARY, D::UP | D::DOWN, HEXSIDE_PRIMARY, 0, D::UP_RIGHT, false},
    };
    for (const RoadCase& c : roadCases) {
        CHexMap map(2, 2);
        map.GetCell(0, 0).hexsides[c.layer1].Add(c.sides1);
        // Add merges with the sides already there, so the cases that name one layer twice, with 0
        // the second time, keep their first set.
        map.GetCell(0, 0).hexsides[c.layer2].Add(c.sides2);
        EXPECT_EQ(map.HasRoadThrough(0, 0, c.direction), c.through) << c.layer1 << "/" << c.layer2 << " toward " << c.direction;
    }

    // The hex must be water, and a road or railway must cross it in a straight line. The passing
    // rows take one of the three axes each; the failing ones have a trail, a bend or dry ground.
    struct CrossingCase {
        int terrain, layer, sides;
        bool across;
    } crossingCases[] = {
        {KIND_WATER, HEXSIDE_SECONDARY, D::UP | D::DOWN, true},
        {KIND_WATER, HEXSIDE_RAIL, D::DOWN_LEFT | D::UP_RIGHT, true},
        {KIND_WATER, HEXSIDE_PRIMARY, D::UP_LEFT | D::DOWN_RIGHT, true},
        {KIND_WATER, HEXSIDE_TRAIL, D::UP | D::DOWN, false},
        {KIND_WATER, HEXSIDE_PRIMARY, D::UP | D::UP_RIGHT, false},
        {KIND_CLEAR, HEXSIDE_PRIMARY, D::UP | D::DOWN, false},
    };
    for (const CrossingCase& c : crossingCases) {
        CHexMap map(2, 2);
        map.GetCell(1, 1).terrain = c.terrain;
        map.GetCell(1, 1).hexsides[c.layer] = c.sides;
        EXPECT_EQ(map.IsWaterHexWithRoadAcross(1, 1), c.across) << c.terrain << " " << c.layer << " " << c.sides;
    }

    // Column 0 from the top: land, water, land, water, water, land.
    CHexMap river(2, 6);
    // A bridge site needs exactly one water hex in the given direction with land straight behind
    // it. Going down from (0, 0) meets water at (0, 1) and land at (0, 2); going down from (0, 2)
    // meets water at both (0, 3) and (0, 4).
    for (int y : {1, 3, 4})
        river.GetCell(0, y).terrain = KIND_WATER;
    EXPECT_TRUE(river.IsBridgeSite(0, 0, D::DOWN));
    EXPECT_TRUE(river.IsBridgeSite(0, 2, D::UP));
    EXPECT_FALSE(river.IsBridgeSite(0, 2, D::DOWN)); // two water hexes
    EXPECT_FALSE(river.IsBridgeSite(0, 0, D::UP));   // off the map
    EXPECT_FALSE(river.IsBridgeSite(0, 1, D::DOWN)); // the neighbour is land
    EXPECT_TRUE(river.HasBridgeSite(0, 0));
    EXPECT_TRUE(river.HasBridgeSite(0, 2));
    // Water at (0, 1) does touch (1, 1) on its lower left, but the hex beyond it would lie left of
    // column 0.
    EXPECT_FALSE(river.HasBridgeSite(1, 1));
    CHexMap edge(2, 2);
    edge.GetCell(0, 1).terrain = KIND_WATER;
    EXPECT_FALSE(edge.IsBridgeSite(0, 0, D::DOWN)); // nothing beyond the water
    EXPECT_FALSE(edge.HasBridgeSite(0, 0));
}

TEST(CHexMap, BuiltUpElevationBoxAndLocation)
{
    CHexMap map(10, 8);
    // Runs through every terrain code. The range comparison holds only while the built-up kinds
    // stay consecutive from village to industrial.
    for (int terrain = 0; terrain < TERRAIN_COUNT; ++terrain) {
        map.GetCell(0, 0).terrain = terrain;
        EXPECT_EQ(map.IsBuiltUp(0, 0), terrain >= KIND_VILLAGE && terrain <= KIND_INDUSTRIAL) << terrain;
    }
    // A cell stores an index into the map's level table, not a height. Changing level 13 therefore
    // changes the elevation of (4, 5), while (4, 4) still uses level 0.
    map.SetElevationLevel(13, 1234);
    map.GetCell(4, 5).elevationIndex = 13;
    EXPECT_EQ(map.GetElevation(4, 5), 1234);
    EXPECT_EQ(map.GetElevation(4, 4), 0);

    // The box is the centre plus and minus r, cut to columns 0 to 9 and rows 0 to 7: (1, 1) with r
    // = 3 would start at -2 and starts at 0 instead. In the last case 4 + r does not fit in an
    // int, yet the whole map is expected.
    struct BoxCase {
        int x, y, r, x0, x1, y0, y1;
    } boxes[] = {{5, 4, 2, 3, 7, 2, 6}, {1, 1, 3, 0, 4, 0, 4}, {9, 7, 20, 0, 9, 0, 7}, {3, 3, 0, 3, 3, 3, 3},
                   {4, 4, std::numeric_limits<int>::max(), 0, 9, 0, 7}};
    for (const BoxCase& c : boxes) {
        int x0, x1, y0, y1;
        map.GetClippedBox(c.x, c.y, c.r, x0, x1, y0, y1);
        EXPECT_EQ(x0, c.x0);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y0, c.y0);
        EXPECT_EQ(y1, c.y1);
    }
    EXPECT_EQ(CHexMap::FormatHexLocation(3, 12), " at (3, 12)");
    EXPECT_EQ(CHexMap::FormatHexLocation(0, 0), " at (0, 0)");
}
