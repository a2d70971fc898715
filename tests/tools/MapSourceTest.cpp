/*
 * Feeds short source texts to the terrain, elevation, hexside and label readers and checks either
 * the CHexMap they fill or the error they give. Each text goes through ReadPart, which wraps it in
 * a stream and names it source.txt. The terrain text gives the map its size, so the tests of the
 * other three readers start from SmallValley() and write their grids, paths and points to fit its
 * 6 x 4 hexes. Refusals are kept in tables or lists and matched on part of the message or on its
 * opening.
 */
#include "MapSource.h"

#include "CHexMap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Legend lines come first, then one text row for each y with one character for each x. The F in
// the first grid row stands at column 2, so it is hex 2,0, and the ~ in the second row is hex 1,1.
constexpr const char* kTerrain = "# a small valley\n"
                                 "= . Clear\n"
                                 "= F Forest\n"
                                 "= ~ Water\n"
                                 "..F...\n"
                                 ".~F...\n"
                                 "......\n"
                                 "....FF\n";

// The four readers share one signature, so the reader itself is passed in. The name given here
// comes back at the front of the error texts, which the tests below rely on.
bool ReadPart(bool (*read)(std::istream&, const std::string&, CHexMap&, std::string&),
              const std::string& text, CHexMap& map, std::string& error)
{
    std::istringstream in(text);
    return read(in, "source.txt", map, error);
}

// A 6 x 4 map of the small valley.
CHexMap SmallValley()
{
    CHexMap map;
    std::string error;
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function has to
    // return a map.
    EXPECT_TRUE(ReadPart(ReadTerrainSource, kTerrain, map, error)) << error;
    return map;
}

// Looks at one hex only. A feature that should stand on both hexes of a side needs two calls, the
// second with the neighbour and the opposite direction.
bool Carries(const CHexMap& map, int x, int y, int d, int layer)
{
    return map.GetHexsides(x, y, layer).Contains(d);
}

TEST(TerrainSource, TheGridGivesSizeAndTerrainByTheLegend)
{
    const CHexMap map = SmallValley();
    EXPECT_EQ(map.GetWidth(), 6);
    EXPECT_EQ(map.GetHeight(), 4);
    EXPECT_EQ(map.GetTerrain(2, 0), KIND_FOREST);
    EXPECT_EQ(map.GetTerrain(1, 1), KIND_WATER);
    EXPECT_EQ(map.GetTerrain(5, 3), KIND_FOREST);
    EXPECT_EQ(map.GetTerrain(0, 3), KIND_CLEAR);
}

TEST(TerrainSource, RefusesWhatTheMapCannotHold)
{
    // Hexes and rows are counted from 0 in the messages: the x in ".x" is at 1,1, and the ragged
    // row called row 1 is the second one. A text with no grid is refused by the same rule as an
    // odd width.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"unknown character", "= . Clear\n..\n.x\n", "'x' at 1,1 is not in the legend"},
        {"unknown terrain", "= . Clear\n= h Hedge\n..\n", "\"Hedge\" names no terrain"},
        {"character twice", "= . Clear\n= . Field\n..\n", "the character is given twice"},
        {"odd width", "= . Clear\n...\n...\n", "even number of hexes wide"},
        {"ragged rows", "= . Clear\n....\n...\n", "row 1 is 3 hexes wide, not 4"},
        {"no grid", "= . Clear\n", "even number of hexes wide"},
    };
    for (const auto& c : cases) {
        CHexMap map;
        std::string error;
        EXPECT_FALSE(ReadPart(ReadTerrainSource, c.text, map, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ElevationSource, LevelsAndGridFollowTheMapFileCharacters)
{
    CHexMap map = SmallValley();
    std::string error;
    // Fourteen levels answer to the characters 0 to 9 and a to d, as indexes 0 to 13. In the row
    // "0123ab" the a at x 4 is index 10, height 200, and the b at x 5 is index 11.
    ASSERT_TRUE(ReadPart(ReadElevationSource,
                         "levels 100 110 120 130 140 150 160 170 180 190 200 210 220 230\n"
                         "0123ab\n"
                         "000000\n"
                         "999999\n"
                         "cd0000\n",
                         map, error))
        << error;
    EXPECT_EQ(map.GetElevationLevel(13), 230);
    EXPECT_EQ(map.GetElevationIndex(3, 0), 3);
    EXPECT_EQ(map.GetElevationIndex(5, 0), 11);
    EXPECT_EQ(map.GetElevationIndex(1, 3), 13);
    EXPECT_EQ(map.GetElevation(4, 0), 200);
}

TEST(ElevationSource, RefusesBadLevelsAndGrids)
{
    const std::string levels = "levels 100 110 120 130 140 150 160 170 180 190 200 210 220 230\n";
    const std::string rows = "000000\n000000\n000000\n000000\n";
    // The heights must be fourteen and must rise. The row that starts -5 -1 3 does rise and has
    // fourteen numbers, yet it is refused too, so count and order are not the whole rule.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"no levels", rows, "\"levels\" is missing"},
        {"thirteen levels", "levels 1 2 3 4 5 6 7 8 9 10 11 12 13\n" + rows, "rising heights"},
        {"falling levels", "levels 1 2 3 4 5 6 7 8 9 10 11 12 14 13\n" + rows, "rising heights"},
        {"end mark as level", "levels -5 -1 3 4 5 6 7 8 9 10 11 12 13 14\n" + rows, "rising heights"},
        {"levels twice", levels + levels + rows, "given once"},
        {"level beyond d", levels + "00000e\n000000\n000000\n000000\n", "'e' at 5,0 names no elevation level"},
        {"short grid", levels + "000000\n000000\n000000\n", "3 rows where 4 are needed"},
    };
    for (const auto& c : cases) {
        // A fresh map for each case keeps whatever a refused read left behind out of the next one.
        CHexMap map = SmallValley();
        std::string error;
        EXPECT_FALSE(ReadPart(ReadElevationSource, c.text, map, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(HexsideSource, RoadsJoinConsecutiveHexesAndWaterRunsAlongAPathSide)
{
    CHexMap map = SmallValley();
    std::string error;
    // Paths name only some of their hexes: 3,0 to 3,3 also takes in 3,1 and 3,2. Going down the
    // column, the left hand is east. The bridge follows the road on a later line, so the road
    // cannot be refused for meeting the river at the moment its own line is read.
    ASSERT_TRUE(ReadPart(ReadHexsideSource,
                         "# a river down column 3, east of its west bank\n"
                         "River left 3,0 3,3\n"
                         "Secondary 0,2 1,2 2,2 3,2 4,2 5,2\n"
                         "Hvy-Bridge 3,2 4,2\n"
                         "Cliff 1,3 2,3\n",
                         map, error))
        << error;
    // The road runs (0,2) (1,2) (2,2) (3,2) (4,2) (5,2); each hexside on both hexes.
    EXPECT_TRUE(Carries(map, 0, 2, CHexDirection::UP_RIGHT, HEXSIDE_SECONDARY));
    // Odd columns sit half a hex higher than even ones. From 0,2 the hex 1,2 is therefore Up
    // Right, while from 3,2 the hex 4,2 is Down Right.
    EXPECT_TRUE(Carries(map, 1, 2, CHexDirection::DOWN_LEFT, HEXSIDE_SECONDARY));
    EXPECT_TRUE(Carries(map, 3, 2, CHexDirection::DOWN_RIGHT, HEXSIDE_SECONDARY));
    EXPECT_TRUE(Carries(map, 4, 2, CHexDirection::UP_LEFT, HEXSIDE_SECONDARY));
    // Column 3 is odd: its east sides are Up Right and Down Right.
    for (int y = 0; y < 4; ++y) {
        // Up Right of 3,y is 4,y-1, which for y 0 lies off the map, so the top hex is excused from
        // this check.
        EXPECT_TRUE(Carries(map, 3, y, CHexDirection::UP_RIGHT, HEXSIDE_RIVER) || y == 0) << y;
        EXPECT_TRUE(Carries(map, 3, y, CHexDirection::DOWN_RIGHT, HEXSIDE_RIVER)) << y;
        EXPECT_FALSE(map.GetHexsides(3, y, HEXSIDE_RIVER).Contains(CHexDirection::UP_LEFT)) << y;
    }
    EXPECT_TRUE(Carries(map, 4, 2, CHexDirection::UP_LEFT, HEXSIDE_RIVER));
    // The Up Left side of 4,2 is the Down Right side of 3,2, where river, road and bridge all
    // meet.
    EXPECT_TRUE(Carries(map, 4, 2, CHexDirection::UP_LEFT, HEXSIDE_HVY_BRIDGE));
    // A cliff faces one way only.
    EXPECT_TRUE(Carries(map, 1, 3, CHexDirection::DOWN_RIGHT, HEXSIDE_CLIFF));
    EXPECT_FALSE(Carries(map, 2, 3, CHexDirection::UP_LEFT, HEXSIDE_CLIFF));
}

TEST(HexsideSource, RefusesFeaturesThatCannotStandOnTheMap)
{
    // In the group clash the Trail from 0,2 to 2,2 passes through 1,2, so the Rail from 1,2 to 2,2
    // lands on a side that is already taken.
    const struct {
        const char* what;
        const char* text;
        const char* message;
    } cases[] = {
        {"unknown layer", "Motorway 0,0 1,0\n", "\"Motorway\" names no hexside layer"},
        {"bad hex", "Trail 0,0 1;0\n", "\"1;0\" is not a hex x,y"},
        {"off the map", "Trail 0,0 6,0\n", "6,0 lies off the map"},
        {"one hex", "Trail 2,2 2,2\n", "a path needs two different hexes"},
        {"turns back", "Stream left 2,1 2,2 2,1\n", "the path turns straight back"},
        {"group clash", "Trail 0,2 2,2\nRail 1,2 2,2\n", "already carries Trail, which excludes Rail"},
        {"road meets river", "River left 3,0 3,3\nSecondary 0,2 1,2 2,2 3,2 4,2 5,2\n",
         "meets the water with no bridge or ford"},
        {"bridge over dry land", "Secondary 0,2 1,2 2,2 3,2 4,2 5,2\nLt-Bridge 3,2 4,2\n",
         "needs a road and a watercourse"},
        {"bridge without road", "River left 3,0 3,3\nMed-Bridge 3,2 4,2\n",
         "needs a road and a watercourse"},
    };
    for (const auto& c : cases) {
        CHexMap map = SmallValley();
        std::string error;
        EXPECT_FALSE(ReadPart(ReadHexsideSource, c.text, map, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        // Searching backwards from position 0 can match only at the very start, so this asks that
        // the error open with the source name.
        EXPECT_EQ(error.rfind("source.txt:", 0), 0u) << c.what << ": " << error;
    }
}

TEST(LabelSource, ReadsPointStyleAndTextAndRefusesTheRest)
{
    CHexMap map = SmallValley();
    std::string error;
    ASSERT_TRUE(ReadPart(ReadLabelSource, "2.5 1.5 2 1 1  Bad Alt  \n0 0 0 0 0 X\n", map, error))
        << error;
    // This must stop the test on a wrong count, since the next line dereferences begin().
    ASSERT_EQ(map.GetLabels().GetCount(), 2);
    const CMapLabel& first = *map.GetLabels().begin();
    EXPECT_DOUBLE_EQ(first.x, 2.5);
    EXPECT_DOUBLE_EQ(first.y, 1.5);
    EXPECT_EQ(first.font, 2);
    EXPECT_EQ(first.alignment, CMapLabel::ALIGN_CENTRE);
    EXPECT_EQ(first.colour, 1);
    // The spaces between the colour and the text are dropped, but those at the end of the line are
    // kept.
    EXPECT_EQ(first.text, "Bad Alt  ");

    // Each line spoils one thing: font 4, alignment 3, colour 3, an x of 7 on a map 6 wide, no
    // text, and a y that is no number.
    const char* faults[] = {
        "1 1 4 0 0 Font too large\n", "1 1 0 3 0 Alignment\n", "1 1 0 0 3 Colour\n",
        "7 1 0 0 0 East of the map\n", "1 1 0 0 0\n",           "1 x 0 0 0 Text\n",
    };
    for (const char* fault : faults) {
        CHexMap other = SmallValley();
        EXPECT_FALSE(ReadPart(ReadLabelSource, fault, other, error)) << fault;
        EXPECT_EQ(error.rfind("source.txt:1:", 0), 0u) << error;
    }
}

} // namespace
