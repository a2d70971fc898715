/*
 * Checks the line-of-sight rules on a small hex map: how far a unit sees at a given hour, what
 * terrain and units do to the line, and which hexes the line crosses in each direction. Tests set
 * terrain, elevation, hour and visibility on the shared m_game, ask Sees, and then read the
 * outcome through CGameLineOfSight. The blocked hex and the message are kept there rather than
 * returned, so they have to be read before the next query can change them. The shape tests feed
 * tables through Run, which clears the map between cases.
 */
#include "SightGame.h"

#include "HexGeometry.h"

#include <string>
#include <vector>

namespace {

using Hex = std::pair<int, int>;

class LineOfSightTest : public SightTest {
protected:
    // Forest is added to what the map already holds, so a test that reuses the map has to set the
    // old hexes back to clear itself.
    void Forest(const HexSet& hexes)
    {
        for (const Hex& hex : hexes)
            SetTerrain(hex.first, hex.second, KIND_FOREST);
    }
    // With report left false the query still records the blocked hex but leaves the message text
    // alone, so tests that compare the text pass true.
    bool Sees(Hex from, Hex to, bool report = false) const
    {
        return m_game.HasLineOfSight(from.first, from.second, to.first, to.second, report);
    }
    // Converts the recorded hex to a pair so that the test macros can compare it with a table
    // value. It belongs to the latest query.
    Hex Blocked() const
    {
        const CHexPair hex = CGameLineOfSight::GetBlockedHex();
        return {hex.GetX(), hex.GetY()};
    }
};

// What Blocked gives when no hex stopped the line: after a clear view, after a refusal for range,
// or after a reset.
constexpr Hex NONE{-1, -1};

struct RangeCase {
    int hour;
    bool dawnAndDusk;
    int visibility;
    // Expected result in hexes; a target at exactly this distance is still within range.
    int range;
};

// The dawn and dusk rows halve the visibility, round down and stop at one hex: 7 gives 3, 3 gives
// 1, and 1 still gives 1. Hours 17 and 3 lie just outside those two turns, so a shifted boundary
// would show: 17 keeps the full 6 and 3 gets the night range of 1.
TEST_F(LineOfSightTest, VisibilityRangeFollowsTheTimeOfDay)
{
    // Dawn at 4, dusk at 18.
    const RangeCase cases[] = {
        {NOON, true, 5, 5}, {4, true, 3, 1},  {4, true, 1, 1},  {4, true, 7, 3},   {18, true, 6, 3},
        {17, true, 6, 6},   {3, true, 6, 1},  {19, true, 6, 1}, {NIGHT, true, 9, 1},
        // Without dawn and dusk turns the dawn hour is full day and the dusk
        // hour night.
        {4, false, 6, 6},   {18, false, 6, 1},
    };
    for (const RangeCase& c : cases) {
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        m_game.m_parameters.m_hasDawnAndDusk = c.dawnAndDusk;
        m_game.m_visibility = c.visibility;
        EXPECT_EQ(m_game.GetVisibilityRange(), c.range) << "hour " << c.hour << " visibility " << c.visibility;
    }
}

struct LimitCase {
    int hour;
    int visibility;
    Hex target;
    bool seen;
    // Null where the target is seen, because there is no refusal text to compare.
    const char* text;
};

// The limit includes its own distance. Visibility 3 at noon shows a target three hexes away and
// refuses one at four. At dawn visibility 4 is halved to 2, just enough for (0, 2), while 3 is
// halved to 1 and falls short.
TEST_F(LineOfSightTest, TargetsBeyondTheRangeAreRefusedWithTheTextOfTheTimeOfDay)
{
    // From (0, 0): (0, 2) is two hexes away, (0, 3) three, (0, 4) four.
    const LimitCase cases[] = {
        {NIGHT, 5, {0, 2}, false, "Cannot see more than one hex during night turns"},
        {4, 3, {0, 2}, false, "Maximum visibility during dawn and dusk turns exceeded"},
        {18, 3, {0, 2}, false, "Maximum visibility during dawn and dusk turns exceeded"},
        {NOON, 3, {0, 4}, false, "Range exceeds maximum visibility"},
        {NOON, 3, {0, 3}, true, nullptr},
        {4, 4, {0, 2}, true, nullptr},
    };
    for (const LimitCase& c : cases) {
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        m_game.m_visibility = c.visibility;
        EXPECT_EQ(Sees({0, 0}, c.target, true), c.seen) << "hour " << c.hour;
        if (c.text) {
            EXPECT_STREQ(CGameLineOfSight::GetLosMessage().GetText(), c.text) << "hour " << c.hour;
        }
    }
}

TEST_F(LineOfSightTest, AHexAlwaysSeesItselfAndItsNeighbours)
{
    // Night, visibility 0 and forest on the whole map apply together, so a neighbour is seen here
    // only if a distance of one is exempt from both range and terrain.
    m_game.m_turnRecord.m_date.m_hour = NIGHT;
    m_game.m_visibility = 0;
    Forest(AllHexesBut({}));
    // The block holds (3, 3), its six neighbours and two hexes at distance two, so the loop also
    // checks that the exemption ends after one hex.
    for (int x = 2; x <= 4; ++x)
        for (int y = 2; y <= 4; ++y)
            EXPECT_EQ(Sees({3, 3}, {x, y}), HexDistance(3, 3, x, y) <= 1) << x << ", " << y;
}

TEST_F(LineOfSightTest, TerrainBlocksWhenItsTopReachesAboveTheLine)
{
    // From (0, 0) to (0, 4) down a column; the hex checked is (0, 2), halfway.
    // The viewer stands at 100 metres, the target and the hex between at 0:
    // the line passes 50 metres above the hex.
    struct Case {
        int viewer;
        int height;
        bool seen;
    };
    const Case cases[] = {
        {2, 50, true}, {2, 49, true}, {2, 51, false}, {0, 1, false}, {0, 0, true}, {1, 25, true}, {1, 26, false},
    };
    m_game.m_visibility = 5;
    SetTerrain(0, 2, KIND_FOREST);
    for (const Case& c : cases) {
        SetElevation(0, 0, c.viewer);
        // The height belongs to the terrain kind, not to the hex, so the forest at (0, 2) can stay
        // in place while the parameter changes.
        m_game.m_parameters.m_terrainElevation[KIND_FOREST] = c.height;
        EXPECT_EQ(Sees({0, 0}, {0, 4}, true), c.seen) << "viewer " << c.viewer << " height " << c.height;
        if (!c.seen) {
            EXPECT_EQ(Blocked(), Hex(0, 2));
            EXPECT_STREQ(CGameLineOfSight::GetLosMessage().GetText(), "Line-Of-Sight is blocked by terrain at (0, 2)");
        }
    }
}

TEST_F(LineOfSightTest, TerrainUsesTheGroundConditionOfTheTurn)
{
    // Under snow swamp counts as forest.
    SetTerrain(0, 1, KIND_SWAMP);
    // Seen first under the starting ground condition, which shows that the snow alone causes the
    // block below.
    EXPECT_TRUE(Sees({0, 0}, {0, 2}));
    m_game.m_groundCondition = CONDITION_SNOW;
    EXPECT_FALSE(Sees({0, 0}, {0, 2}));
}

// Units differ from terrain at the tie: a line level with the unit's ground is blocked. Indices 0,
// 1, 2 put the line at 1 halfway, equal to the unit's hex, and it is stopped; 0, 1, 3 put it at
// 1.5 and it passes.
TEST_F(LineOfSightTest, UnitsBlockWhereTheLinePassesAtOrBelowTheirGround)
{
    // From (0, 0) to (0, 4) with a unit at (0, 2), elevation indices of the
    // viewer, the unit's hex and the target.
    struct Case {
        int viewer;
        int middle;
        int target;
        bool seen;
    };
    const Case cases[] = {
        {0, 0, 0, false}, // flat ground
        {0, 0, 2, true},  // low to high passes over the unit
        {2, 0, 0, true},  // high to low as well
        {0, 1, 2, false}, // grazing the unit's ground
        {0, 1, 3, true},
    };
    m_game.m_visibility = 5;
    Place(21, 0, 2);
    for (const Case& c : cases) {
        SetElevation(0, 0, c.viewer);
        SetElevation(0, 2, c.middle);
        SetElevation(0, 4, c.target);
        EXPECT_EQ(Sees({0, 0}, {0, 4}, true), c.seen) << c.viewer << " " << c.middle << " " << c.target;
        if (!c.seen) {
            EXPECT_STREQ(CGameLineOfSight::GetLosMessage().GetText(), "Line-Of-Sight is blocked by units at (0, 2)");
        }
    }
}

TEST_F(LineOfSightTest, UnitsHiddenFromTheOccupancyTestDoNotBlock)
{
    Place(21, 0, 1);
    // The ground is flat, so a unit that counts would block. It stays in place while the setting
    // goes from 1 to -1, which makes the setting the sole cause of the different answers.
    m_game.m_unseenSide = 1;
    EXPECT_TRUE(Sees({0, 0}, {0, 2}));
    m_game.m_unseenSide = -1;
    EXPECT_FALSE(Sees({0, 0}, {0, 2}));
}

TEST_F(LineOfSightTest, TheEndsNeverBlockWhateverTheShape)
{
    // Column, row, the four spines and a general walk, both ways each.
    const std::pair<Hex, Hex> lines[] = {
        {{0, 0}, {0, 3}}, {{0, 2}, {4, 2}}, {{1, 6}, {3, 3}}, {{3, 6}, {1, 3}},
        {{1, 1}, {3, 4}}, {{3, 1}, {1, 4}}, {{0, 1}, {4, 3}},
    };
    m_game.m_visibility = 8;
    for (const auto& [from, to] : lines) {
        // Both ends get forest and a unit on flat ground, where either would stop the line if the
        // end hexes were examined.
        Forest({from, to});
        Place(21, from.first, from.second);
        Place(22, to.first, to.second);
        EXPECT_TRUE(Sees(from, to)) << from.first << ", " << from.second;
        EXPECT_TRUE(Sees(to, from)) << to.first << ", " << to.second;
        // The ends are emptied before the next line. Forest left at (3, 3) by the third line would
        // block the last one, which crosses that hex on its way from (0, 1) to (4, 3).
        for (const Hex& end : {from, to}) {
            SetTerrain(end.first, end.second, KIND_CLEAR);
            m_game.GetStackAt(end.first, end.second).Clear();
        }
    }
}

struct ShapeCase {
    const char* name;
    Hex viewer;
    Hex target;
    HexSet forest;
    bool seen;
    Hex blocked; // after the test
};

class SightShapeTest : public LineOfSightTest {
protected:
    // The cases share one map, so the order matters: clear the map, plant the forest, query, then
    // read the blocked hex while it still belongs to this query.
    void Run(const std::vector<ShapeCase>& cases)
    {
        // Wide enough for the lines in the tables, so that a refusal comes from the forest and not
        // from the range.
        m_game.m_visibility = 8;
        for (const ShapeCase& c : cases) {
            for (int x = 0; x < m_game.m_map.GetWidth(); ++x)
                for (int y = 0; y < m_game.m_map.GetHeight(); ++y)
                    SetTerrain(x, y, KIND_CLEAR);
            Forest(c.forest);
            EXPECT_EQ(Sees(c.viewer, c.target), c.seen) << c.name;
            // Also compared when the target is seen: the hex must then be NONE, so a value left
            // over from the previous case fails.
            EXPECT_EQ(Blocked(), c.blocked) << c.name;
        }
    }
};

TEST_F(SightShapeTest, ColumnChecksEveryHexBetween)
{
    // The walk starts at the viewer and stops at the first blocking hex: looking up from (2, 5)
    // with forest at (2, 4) and (2, 2), it reports (2, 4).
    Run({
        {"clear down", {2, 1}, {2, 5}, {}, true, NONE},
        {"forest down", {2, 1}, {2, 5}, {{2, 3}}, false, {2, 3}},
        {"first hex up", {2, 5}, {2, 1}, {{2, 4}, {2, 2}}, false, {2, 4}},
        {"beside the column", {2, 1}, {2, 5}, {{1, 3}, {3, 3}}, true, NONE},
    });
}

// Of a blocking pair, the hex reported is the one whose row differs from the viewer's: (1, 3) when
// looking from (0, 2), and (2, 2) when looking from (1, 3). A partner off the map does not count
// as blocking, so forest at (2, 0) and (4, 0) leaves row 0 open.
TEST_F(SightShapeTest, RowAcrossColumnsBlocksAtAHexsideOnlyWhenBothHexesBlock)
{
    // From (0, 2) to (4, 2): centres (2, 2); hexside pairs (1, 2)-(1, 3) and
    // (3, 2)-(3, 3). From the odd column 1 in row 0 the pairs of the even
    // columns lie partly off the map.
    Run({
        {"clear", {0, 2}, {4, 2}, {}, true, NONE},
        {"centre", {0, 2}, {4, 2}, {{2, 2}}, false, {2, 2}},
        {"one half", {0, 2}, {4, 2}, {{1, 2}}, true, NONE},
        {"other half", {0, 2}, {4, 2}, {{1, 3}}, true, NONE},
        {"both halves", {0, 2}, {4, 2}, {{1, 2}, {1, 3}}, false, {1, 3}},
        {"halves of two pairs", {0, 2}, {4, 2}, {{1, 2}, {3, 3}}, true, NONE},
        {"leftward pair", {4, 2}, {0, 2}, {{3, 2}, {3, 3}}, false, {3, 3}},
        {"leftward centre", {4, 2}, {0, 2}, {{2, 2}}, false, {2, 2}},
        {"partner off the map", {1, 0}, {5, 0}, {{2, 0}, {4, 0}}, true, NONE},
        {"odd row centre", {1, 0}, {5, 0}, {{3, 0}}, false, {3, 0}},
        {"partner above", {1, 3}, {5, 3}, {{2, 3}, {2, 2}}, false, {2, 2}},
    });
}

// Of a blocking pair, the hex in the column farther from the viewer is reported: (1, 5) with (2,
// 5), seen from column 1, gives (2, 5). One forest hex from each of the two pairs leaves the view
// open, since neither hexside is closed on both sides.
TEST_F(SightShapeTest, SpinesBlockAtAHexsideOnlyWhenBothHexesBlock)
{
    // Each spine runs through one centre between the ends and along two
    // hexsides: near-side hex of one column, far-side hex of the next.
    Run({
        {"up right clear", {1, 6}, {3, 3}, {}, true, NONE},
        {"up right centre", {1, 6}, {3, 3}, {{2, 4}}, false, {2, 4}},
        {"up right first near side", {1, 6}, {3, 3}, {{1, 5}}, true, NONE},
        {"up right first far side", {1, 6}, {3, 3}, {{2, 5}}, true, NONE},
        {"up right first pair", {1, 6}, {3, 3}, {{1, 5}, {2, 5}}, false, {2, 5}},
        {"up right second pair", {1, 6}, {3, 3}, {{2, 3}, {3, 4}}, false, {3, 4}},
        {"up right crossed halves", {1, 6}, {3, 3}, {{1, 5}, {3, 4}}, true, NONE},
        {"up left centre", {3, 6}, {1, 3}, {{2, 4}}, false, {2, 4}},
        {"up left first pair", {3, 6}, {1, 3}, {{3, 5}, {2, 5}}, false, {2, 5}},
        {"up left second pair", {3, 6}, {1, 3}, {{2, 3}, {1, 4}}, false, {1, 4}},
        {"up left halves", {3, 6}, {1, 3}, {{3, 5}, {1, 4}}, true, NONE},
        {"down right centre", {1, 1}, {3, 4}, {{2, 2}}, false, {2, 2}},
        {"down right first pair", {1, 1}, {3, 4}, {{1, 2}, {2, 1}}, false, {2, 1}},
        {"down right second pair", {1, 1}, {3, 4}, {{2, 3}, {3, 3}}, false, {3, 3}},
        {"down right halves", {1, 1}, {3, 4}, {{1, 2}, {3, 3}}, true, NONE},
        {"down left centre", {3, 1}, {1, 4}, {{2, 2}}, false, {2, 2}},
        {"down left first pair", {3, 1}, {1, 4}, {{3, 2}, {2, 1}}, false, {2, 1}},
        {"down left second pair", {3, 1}, {1, 4}, {{2, 3}, {1, 3}}, false, {1, 3}},
        {"down left halves", {3, 1}, {1, 4}, {{2, 1}, {2, 3}}, true, NONE},
    });
}

TEST_F(SightShapeTest, GeneralWalkChecksExactlyTheHexesTheLinePasses)
{
    // The hexes each line passes between its ends, worked out from the
    // geometry of the hexes; none of these lines comes near a corner.
    struct Walk {
        Hex viewer;
        Hex target;
        HexSet between;
    };
    const Walk walks[] = {
        {{0, 1}, {4, 3}, {{1, 2}, {2, 2}, {3, 3}}},
        {{1, 5}, {5, 1}, {{2, 4}, {2, 3}, {3, 3}, {4, 2}, {4, 1}}},
        {{6, 2}, {1, 5}, {{5, 3}, {4, 3}, {3, 4}, {2, 4}}},
        {{0, 0}, {5, 2}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{2, 6}, {3, 1}, {{2, 5}, {2, 4}, {3, 4}, {2, 3}, {3, 3}, {3, 2}}},
        {{4, 1}, {1, 2}, {{3, 2}, {2, 1}}},
        {{0, 3}, {3, 2}, {{1, 3}, {2, 2}}},
    };
    for (const Walk& walk : walks) {
        std::vector<ShapeCase> cases;
        // With forest on the whole map except the line and its ends, the target must still be
        // seen, so a walk that strays onto a wrong hex fails. The single-hex cases below catch the
        // opposite error, a hex that the walk skips.
        HexSet elsewhere = AllHexesBut(walk.between);
        elsewhere.erase(walk.viewer);
        elsewhere.erase(walk.target);
        cases.push_back({"clear", walk.viewer, walk.target, {}, true, NONE});
        cases.push_back({"forest off the line", walk.viewer, walk.target, elsewhere, true, NONE});
        for (const Hex& hex : walk.between)
            cases.push_back({"forest on the line", walk.viewer, walk.target, {hex}, false, hex});
        // Case names repeat from walk to walk, so the trace tells which walk failed.
        SCOPED_TRACE(testing::Message() << "walk to " << walk.target.first << ", " << walk.target.second);
        Run(cases);
    }
}

TEST_F(LineOfSightTest, BlockedHexIsKeptWithoutReportingAndForgottenByTheNextTest)
{
    SetTerrain(0, 1, KIND_FOREST);
    EXPECT_FALSE(Sees({0, 0}, {0, 2}, true));
    // Copied into a string, so the later comparison does not depend on storage that another query
    // may change.
    const std::string reported = CGameLineOfSight::GetLosMessage().GetText();

    // A failure without reporting keeps the hex but leaves the text alone.
    EXPECT_FALSE(Sees({0, 0}, {0, 7}));
    // The line to (0, 7) crosses the forest at (0, 1) too, yet no hex is recorded, so this refusal
    // does not come from the walk along the line.
    EXPECT_EQ(Blocked(), NONE);
    EXPECT_FALSE(Sees({0, 3}, {0, 0}));
    EXPECT_EQ(Blocked(), Hex(0, 1));
    EXPECT_EQ(CGameLineOfSight::GetLosMessage().GetText(), reported);

    // A clear view forgets the hex recorded by the failure before it.
    EXPECT_TRUE(Sees({1, 0}, {1, 2}));
    EXPECT_EQ(Blocked(), NONE);

    // TestLineOfSight gives the same refusal for this line but leaves no blocked hex behind,
    // unlike HasLineOfSight just after it.
    EXPECT_FALSE(m_game.TestLineOfSight(0, 0, 0, 2));
    EXPECT_EQ(Blocked(), NONE);
    EXPECT_FALSE(Sees({0, 0}, {0, 2}));
    EXPECT_EQ(Blocked(), Hex(0, 1));
    CGameLineOfSight::ResetBlockedHex();
    EXPECT_EQ(Blocked(), NONE);
}

} // namespace
