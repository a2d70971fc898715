// The shipped map and parameter data as the build leaves them in the folder
// the game runs from (the tests' working folder), read with the game's own
// readers.

#include "CHexMap.h"
#include "CParameterData.h"
#include "RiverBanks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Every land terrain the scenario promises, and the hexside kinds.
constexpr int kPromisedTerrain[] = {KIND_CLEAR, KIND_WATER,  KIND_FIELD,  KIND_FOREST,
                                    KIND_BRUSH, KIND_MARSH,  KIND_VILLAGE, KIND_TOWN,
                                    KIND_CITY,  KIND_BROKEN, KIND_ROUGH};
// These are checked one way only: each must occur on the map, but other layers may occur as well.
constexpr int kPromisedHexsides[] = {HEXSIDE_RIVER,     HEXSIDE_STREAM,    HEXSIDE_CANAL,
                                     HEXSIDE_PRIMARY,   HEXSIDE_SECONDARY, HEXSIDE_RAIL,
                                     HEXSIDE_TRAIL,     HEXSIDE_FORD,      HEXSIDE_LT_BRIDGE,
                                     HEXSIDE_MED_BRIDGE, HEXSIDE_HVY_BRIDGE};
// The same four layers are listed in ReachFromWestEdge(). Keep the two lists alike, or the walk
// over the crossings and the check of the river's crossings will no longer speak of the same
// things.
constexpr int kCrossings[] = {HEXSIDE_FORD, HEXSIDE_LT_BRIDGE, HEXSIDE_MED_BRIDGE,
                              HEXSIDE_HVY_BRIDGE};
// Land units of every kind the scenario fields, by movement class.
constexpr int kLandClasses[] = {MOVEMENT_FOOT, MOVEMENT_MOTORIZED, MOVEMENT_ARMORED_CAR,
                                MOVEMENT_TRACKED};

// The framework builds a new fixture for every test, so both files are read afresh each time. A
// failed ASSERT in SetUp() keeps the test body from running on half-loaded data.
class ShippedMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream map("Marrach.map");
        // Tested apart from the read, so that a missing file is told from one that cannot be
        // parsed.
        ASSERT_TRUE(map) << "the build puts Marrach.map into the run folder";
        ASSERT_TRUE(m_map.Read(map));
        std::ifstream parameters("Marrach.pdt");
        ASSERT_TRUE(m_parameters.Read(parameters));
    }

    // Takes the direction object, so that loops over CHexDirection can pass their variable
    // straight in; Contains() is given its plain value.
    bool Carries(int x, int y, CHexDirection d, int layer) const
    {
        return m_map.GetHexsides(x, y, layer).Contains(d.GetValue());
    }

    CHexMap m_map;
    CParameterData m_parameters;
};

TEST_F(ShippedMap, HoldsEveryPromisedTerrainKindOnHillsAndValleys)
{
    EXPECT_EQ(m_map.GetWidth(), 60);
    EXPECT_EQ(m_map.GetHeight(), 44);
    // Sets keep each kind once, however many hexes have it, so one hex anywhere is enough to
    // count.
    std::set<int> terrain;
    std::set<int> levels;
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            terrain.insert(m_map.GetTerrain(x, y));
            levels.insert(m_map.GetElevationIndex(x, y));
        }
    for (const int kind : kPromisedTerrain)
        EXPECT_TRUE(terrain.count(kind)) << GetTerrainName(kind);
    EXPECT_FALSE(terrain.count(KIND_IMPASSIBLE));
    EXPECT_GE(levels.size(), 8u);
    EXPECT_LT(m_map.GetElevation(0, 0), m_map.GetElevationLevel(13));
    // The set is ordered, so its first and last entries are the lowest and highest index in use,
    // and the difference is taken between their heights, not between the indexes.
    EXPECT_GT(m_map.GetElevationLevel(*levels.rbegin()) - m_map.GetElevationLevel(*levels.begin()),
              200) << "the ridges stand well above the river";
}

TEST_F(ShippedMap, HoldsEveryPromisedHexsideKindOnBothItsHexes)
{
    std::set<int> layers;
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
                for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
                    if (!Carries(x, y, d, layer))
                        continue;
                    layers.insert(layer);
                    int nx = 0;
                    int ny = 0;
                    // A side that faces off the map has no neighbour and may carry nothing. The
                    // test stops here on failure because the coordinates below would not belong to
                    // a real neighbour.
                    ASSERT_TRUE(m_map.GetNeighbour(d, x, y, nx, ny)) << "no side toward the edge";
                    // Only symmetric layers must be mirrored. A road on the Up side of 5,5 has to
                    // be on the Down side of 5,4 too, while a layer that faces one way may stand
                    // on one hex alone.
                    if (IsSymmetricHexsideLayer(layer)) {
                        EXPECT_TRUE(Carries(nx, ny, d.Opposite(), layer))
                            << GetHexsideName(layer) << " at " << x << "," << y;
                    }
                }
    for (const int layer : kPromisedHexsides)
        EXPECT_TRUE(layers.count(layer)) << GetHexsideName(layer);
}

TEST_F(ShippedMap, TheRiverRunsFromEdgeToEdgeAndOnlyItsCrossingsJoinTheBanks)
{
    // Two walks from the west edge: the first treats the river as a wall, the second may also use
    // its fords and bridges. The east column must be out of reach in the first and wholly within
    // reach in the second, so a gap in the river fails the first check and a cut-off bank the
    // second.
    const auto westOnly = ReachFromWestEdge(m_map, false);
    const auto joined = ReachFromWestEdge(m_map, true);
    int westHexes = 0;
    for (int y = 0; y < m_map.GetHeight(); ++y) {
        EXPECT_FALSE(westOnly[m_map.GetWidth() - 1][y]) << "the river leaves a way round at " << y;
        EXPECT_TRUE(joined[m_map.GetWidth() - 1][y]) << y;
    }
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            westHexes += westOnly[x][y];
    // The river runs down the middle of the map.
    const int hexes = m_map.GetWidth() * m_map.GetHeight();
    // With 60 x 44 = 2640 hexes the bounds are 1056 and 1584, so the west bank must hold between
    // 1057 and 1583 of them.
    EXPECT_GT(westHexes, hexes * 2 / 5);
    EXPECT_LT(westHexes, hexes * 3 / 5);

    // Each weight of bridge and a ford cross the river itself, each with a road.
    std::set<int> riverCrossings;
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next())
                for (const int crossing : kCrossings)
                    if (Carries(x, y, d, crossing) && Carries(x, y, d, HEXSIDE_RIVER)) {
                        // Only crossings on a side that also carries the river get here; a bridge
                        // over a stream or canal does not count. Each side is met from both of its
                        // hexes, which the set absorbs.
                        riverCrossings.insert(crossing);
                        const bool road = Carries(x, y, d, HEXSIDE_TRAIL)
                            || Carries(x, y, d, HEXSIDE_SECONDARY) || Carries(x, y, d, HEXSIDE_PRIMARY)
                            || Carries(x, y, d, HEXSIDE_RAIL);
                        EXPECT_TRUE(road) << x << "," << y;
                    }
    // The sets must be equal, so a kind of crossing that is found only away from the river fails
    // the test.
    EXPECT_EQ(riverCrossings, std::set<int>(std::begin(kCrossings), std::end(kCrossings)));
}

TEST_F(ShippedMap, ARoadCrossesWaterOnADam)
{
    int dams = 0;
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            dams += m_map.IsWaterHexWithRoadAcross(x, y);
    // Exactly one: a second such water hex fails this as surely as none at all.
    EXPECT_EQ(dams, 1);
}

TEST_F(ShippedMap, LabelsNameTheCityAndTheRiver)
{
    std::set<std::string> texts;
    for (const CMapLabel& label : m_map.GetLabels()) {
        texts.insert(label.text.GetText());
        // The cast cuts off the fraction, so a label at x 2.5 is tested against column 2.
        EXPECT_TRUE(m_map.IsOnMap(static_cast<int>(label.x), static_cast<int>(label.y)));
    }
    EXPECT_TRUE(texts.count("Kaltenbrunn"));
    EXPECT_TRUE(texts.count("Marrach"));
    // Counts different texts, since a name used for several labels is held once.
    EXPECT_GE(texts.size(), 25u);
}

TEST_F(ShippedMap, EveryLandHexCanBeEnteredAndRoadsAreFaster)
{
    // Only the terrain kinds that occur on the map are checked below, so a kind the map does not
    // use may have any cost.
    std::set<int> terrain;
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            terrain.insert(m_map.GetTerrain(x, y));
    const auto& cost = m_parameters.m_terrainMovementCost;
    const auto& road = m_parameters.m_hexsideMovementCost;
    for (const int kind : terrain) {
        // A cost of 0 means no entry. Water must be closed to all the land classes, and the
        // continue keeps it away from the land checks, which demand a cost above 0 for men on
        // foot.
        if (kind == KIND_WATER) {
            for (const int c : kLandClasses)
                EXPECT_EQ(cost[kind][c], 0) << GetMovementClassToken(c);
            continue;
        }
        // Men on foot go everywhere on land; swamp stops every vehicle, and
        // marsh the wheeled ones too.
        const bool boggy = kind == KIND_MARSH || kind == KIND_SWAMP;
        EXPECT_GT(cost[kind][MOVEMENT_FOOT], 0) << GetTerrainName(kind);
        // Both sides are yes or no, so this holds in two directions: tracked units must get into
        // all land but swamp, and must not get into swamp.
        EXPECT_EQ(cost[kind][MOVEMENT_TRACKED] > 0, kind != KIND_SWAMP) << GetTerrainName(kind);
        EXPECT_EQ(cost[kind][MOVEMENT_MOTORIZED] > 0, !boggy) << GetTerrainName(kind);
    }
    for (const int c : kLandClasses) {
        // For whole numbers, less than b + 1 is the same as at most b. A better road may thus cost
        // as much as the next lesser one, but never more.
        EXPECT_LT(road[HEXSIDE_PRIMARY][c], road[HEXSIDE_SECONDARY][c] + 1) << c;
        EXPECT_LT(road[HEXSIDE_SECONDARY][c], road[HEXSIDE_TRAIL][c] + 1) << c;
        // This one is strict: a secondary road has to be cheaper than open ground, whereas a trail
        // may cost as much as forest.
        EXPECT_LT(road[HEXSIDE_SECONDARY][c], cost[KIND_CLEAR][c]) << c;
        EXPECT_LE(road[HEXSIDE_TRAIL][c], cost[KIND_FOREST][c]) << c;
        // Worse ground never speeds a unit up.
        for (int ground = CONDITION_SOFT; ground <= CONDITION_MUD; ++ground)
            EXPECT_GE(m_parameters.m_movementModifier[ground][c],
                      m_parameters.m_movementModifier[ground - 1][c]);
    }
    // Forests, towns and cities hide what lies behind them; open ground does not.
    EXPECT_GT(m_parameters.m_terrainElevation[KIND_FOREST], 0);
    EXPECT_GT(m_parameters.m_terrainElevation[KIND_CITY], 0);
    EXPECT_EQ(m_parameters.m_terrainElevation[KIND_CLEAR], 0);
    EXPECT_LT(m_parameters.m_terrainCombatModifier[KIND_CITY],
              m_parameters.m_terrainCombatModifier[KIND_CLEAR]);
}

} // namespace
