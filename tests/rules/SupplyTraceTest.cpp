#include "SupplyFixture.h"

#include <functional>

namespace {

const char* const ISOLATED_BANNER = "*** The following units are isolated ***\n";

class SupplyTraceTest : public SupplyTest {
protected:
    // Enemy rifles in every other hex of column 6: with their zones of
    // control no supply crosses the column.
    void BuildEnemyWall()
    {
        for (int y = 0; y < HEIGHT; y += 2)
            Place(ENEMY_RIFLES, 6, y);
    }
    void ClearEnemyWall()
    {
        for (int y = 0; y < HEIGHT; y += 2)
            m_game.GetStackAt(6, y).Clear();
    }
};

} // namespace

TEST_F(SupplyTraceTest, ASideWithoutSourcesIsSuppliedFromItsMapEdgeAtItsLevel)
{
    m_game.m_supplyLevel[0] = 70;
    // No loss over distance, trucks or not.
    m_game.SetOptionalRules(RULE_VIRTUAL_SUPPLY_TRUCKS);
    Place(RIFLES, 6, 4);
    Place(TANKS, 0, 0);
    Place(GUNS, WIDTH - 1, 3);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(m_game.GetHexSupplyValue(6, 4), 70);
    EXPECT_EQ(m_game.GetHexSupplyValue(0, 0), 70);
    EXPECT_EQ(m_game.GetHexSupplyValue(WIDTH - 1, 3), 70);
    // Only the hexes the side holds keep a value.
    EXPECT_EQ(m_game.GetHexSupplyValue(3, 3), 0);
    EXPECT_EQ(m_game.GetHexSupplyValue(-1, 3), 0);
    EXPECT_TRUE(m_changed.IsEmpty());
}

TEST_F(SupplyTraceTest, WithoutTrucksEveryConnectedHexGetsTheBestSourceWhole)
{
    SetSource(0, 2, 0, 50);
    SetSource(0, 6, 0, 80);
    SetSource(WIDTH - 1, 4, 1, 90); // the enemy's
    Place(RIFLES, 1, 2);
    Place(TANKS, WIDTH - 2, 4);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(m_game.GetHexSupplyValue(1, 2), 80);
    EXPECT_EQ(m_game.GetHexSupplyValue(WIDTH - 2, 4), 80);
}

TEST_F(SupplyTraceTest, VirtualTrucksLoseTwiceTheTruckCostAtEachStep)
{
    m_game.SetOptionalRules(RULE_VIRTUAL_SUPPLY_TRUCKS);
    SetSource(0, 4, 0, 10);
    struct StepCase {
        const char* what;
        std::function<void()> arrange;
        int x, y;
        int value;
    };
    const StepCase cases[] = {
        // 50 points a clear hex: a whole supply point a step.
        {"four clear steps", [this] { SetTruckClearCost(50); }, 4, 4, 6},
        // A primary road: 2 points a step in Travel Mode.
        {"four road steps",
         [this] {
             SetTruckClearCost(50);
             for (int x = 0; x < 4; ++x)
                 AddHexside(x, 4, x + 1, 4, HEXSIDE_PRIMARY);
         },
         4, 4, 9},
        // 9.88 points left after one step of 6.
        {"a part of a point", [] {}, 1, 4, 9},
        // The value never falls below a hundredth while supply runs on.
        {"beyond the source's reach", [this] { SetTruckClearCost(50); }, WIDTH - 1, 4, 1},
        // A step the truck cannot make costs a whole point; it can neither
        // enter nor leave a marsh: 10 - 0.2 - 1 - 1 = 7.8.
        {"across a marsh",
         [this] {
             SetTruckClearCost(10);
             for (int y = 0; y < HEIGHT; ++y)
                 SetTerrain(2, y, KIND_MARSH);
         },
         3, 4, 7},
        {"the marsh's control", [this] { SetTruckClearCost(10); }, 3, 4, 9},
        // The farther but stronger source wins once its losses leave more.
        {"a stronger source beyond",
         [this] {
             SetTruckClearCost(50);
             SetSource(WIDTH - 1, 4, 0, 20);
         },
         4, 4, 13},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        m_game.SetOptionalRules(RULE_VIRTUAL_SUPPLY_TRUCKS);
        SetSource(0, 4, 0, 10);
        c.arrange();
        Place(RIFLES, c.x, c.y);
        EXPECT_EQ(Trace(), "");
        EXPECT_EQ(m_game.GetHexSupplyValue(c.x, c.y), c.value);
    }
}

TEST_F(SupplyTraceTest, APocketCutOffByZonesOfControlIsReportedEachTurnUntilRelieved)
{
    SetSource(0, 4, 0, 80);
    BuildEnemyWall();
    Place(RIFLES, 9, 4);
    Place(TANKS, 2, 4);
    Place(RIFLES_2, 9, 5);
    const std::string isolated = std::string(ISOLATED_BANNER) + "    A Coy at (9, 4)\n    C Coy at (9, 5)\n";
    EXPECT_EQ(Trace(), isolated);
    EXPECT_TRUE(IsIsolated(9, 4));
    EXPECT_FALSE(IsIsolated(2, 4));
    EXPECT_EQ(m_game.GetHexSupplyValue(9, 4), 0);
    EXPECT_EQ(m_game.GetHexSupplyValue(2, 4), 80);
    EXPECT_EQ(Changed(), (std::vector<std::pair<int, int>>{{9, 4}, {9, 5}}));

    // Still cut off: listed again, nothing changed.
    EXPECT_EQ(Trace(), isolated);
    EXPECT_TRUE(m_changed.IsEmpty());

    ClearEnemyWall();
    EXPECT_EQ(Trace(), "");
    EXPECT_FALSE(IsIsolated(9, 4));
    EXPECT_EQ(m_game.GetHexSupplyValue(9, 4), 80);
    EXPECT_EQ(Changed(), (std::vector<std::pair<int, int>>{{9, 4}, {9, 5}}));
}

TEST_F(SupplyTraceTest, AUnitInTheEnemyZoneHoldsItsHexForSupply)
{
    SetSource(0, 4, 0, 80);
    Place(ENEMY_RIFLES, 6, 4);
    // Next to the enemy, in its zone of control, but held.
    Place(RIFLES, 5, 4);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(m_game.GetHexSupplyValue(5, 4), 80);
}

TEST_F(SupplyTraceTest, ASourceTheEnemyHoldsOrCoversFeedsNobody)
{
    const std::function<void()> takeSource[] = {
        [this] { Place(ENEMY_RIFLES, 0, 4); },
        [this] { Place(ENEMY_RIFLES, 1, 4); },
    };
    for (const auto& take : takeSource) {
        SetUp();
        SetSource(0, 4, 0, 80);
        take();
        Place(RIFLES, 8, 4);
        // The side has a source, so no edge supply stands in for it.
        EXPECT_EQ(Trace(), std::string(ISOLATED_BANNER) + "    A Coy at (8, 4)\n");
        EXPECT_EQ(m_game.GetHexSupplyValue(8, 4), 0);
        // Nor does it feed the side that took it, which has its map edge.
        m_game.m_turnRecord.m_side = 1;
        m_game.m_supplyLevel[1] = 60;
        EXPECT_EQ(Trace(), "");
        EXPECT_EQ(m_game.GetHexSupplyValue(0, 4) + m_game.GetHexSupplyValue(1, 4), 60);
    }
    // A source held by its own side feeds from inside the enemy's zone.
    SetUp();
    SetSource(0, 4, 0, 80);
    Place(TANKS, 0, 4);
    Place(ENEMY_RIFLES, 1, 4);
    Place(RIFLES, 8, 4);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(m_game.GetHexSupplyValue(8, 4), 80);
}

TEST_F(SupplyTraceTest, SupplyEntersWaterOnlyByAnIntactCrossing)
{
    // Land (3, 4) beside water (4, 4).
    struct CrossingCase {
        const char* what;
        std::function<void()> arrange;
        bool crosses;
    };
    const CrossingCase cases[] = {
        {"no crossing", [] {}, false},
        {"a trail", [this] { AddHexside(3, 4, 4, 4, HEXSIDE_TRAIL); }, true},
        {"a rail line", [this] { AddHexside(3, 4, 4, 4, HEXSIDE_RAIL); }, true},
        {"a medium bridge", [this] { AddHexside(3, 4, 4, 4, HEXSIDE_MED_BRIDGE); }, true},
        {"a ford", [this] { AddHexside(3, 4, 4, 4, HEXSIDE_FORD); }, false},
        {"a pontoon",
         [this] {
             Place(RIFLES, 3, 4, MAINTAINING_BRIDGE).m_facing = CHexDirection::DOWN_RIGHT;
         },
         true},
        {"a damaged hexside",
         [this] {
             AddHexside(3, 4, 4, 4, HEXSIDE_HVY_BRIDGE);
             m_game.SetDamagedHexsides(3, 4, CHexDirection::DOWN_RIGHT);
         },
         false},
        {"a damaged bridge",
         [this] {
             AddHexside(3, 4, 4, 4, HEXSIDE_HVY_BRIDGE);
             m_game.SetHexFlags(4, 4, HEX_BRIDGE_DAMAGED);
         },
         false},
    };
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SetTerrain(4, 4, KIND_WATER);
        c.arrange();
        EXPECT_EQ(m_game.CanSupplyCross(3, 4, 4, 4), c.crosses);
        // Out of the water and over land, supply always passes.
        EXPECT_TRUE(m_game.CanSupplyCross(4, 4, 3, 4));
        EXPECT_TRUE(m_game.CanSupplyCross(3, 4, 3, 5));
    }
}

TEST_F(SupplyTraceTest, ARiverCutsSupplyButWhereABridgeSpansIt)
{
    for (int y = 0; y < HEIGHT; ++y)
        SetTerrain(5, y, KIND_WATER);
    SetSource(0, 4, 0, 80);
    Place(RIFLES, 8, 4);
    EXPECT_EQ(Trace(), std::string(ISOLATED_BANNER) + "    A Coy at (8, 4)\n");
    AddHexside(4, 4, 5, 4, HEXSIDE_HVY_BRIDGE);
    AddHexside(5, 4, 6, 4, HEXSIDE_HVY_BRIDGE);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(m_game.GetHexSupplyValue(8, 4), 80);
}

TEST_F(SupplyTraceTest, HiddenMinesCutSupplyUnlessKnownOrBeingCleared)
{
    struct MineCase {
        const char* what;
        unsigned int flags;
        unsigned int clearer; // status of a second unit in the hex
        bool isolated;
    };
    const MineCase cases[] = {
        {"hidden mines", HEX_MINES_2, 0, true},
        {"known mines", HEX_MINES_2 | HEX_MINES_KNOWN, 0, false},
        {"mines being cleared", HEX_MINES_3, CLEARING, false},
        {"mines beside a unit laying mines", HEX_MINES_1, LAYING_MINES, true},
        {"obstacles", HEX_OBSTACLES, 0, false},
    };
    for (const MineCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        m_game.SetHexFlags(5, 4, c.flags);
        Place(RIFLES, 5, 4);
        if (c.clearer)
            Place(TANKS, 5, 4, c.clearer);
        Trace();
        EXPECT_EQ(IsIsolated(5, 4), c.isolated);
    }
}

TEST_F(SupplyTraceTest, ShipsAndAircraftAreNeverIsolated)
{
    SetSource(0, 4, 0, 80);
    Place(ENEMY_RIFLES, 0, 4);
    Place(SHIP, 8, 4);
    Place(FIGHTERS, 8, 4);
    Place(RIFLES, 8, 4);
    CPlacedUnit& isolatedShip = Place(SHIP, 9, 4, ISOLATED);
    EXPECT_EQ(Trace(), std::string(ISOLATED_BANNER) + "    A Coy at (8, 4)\n");
    EXPECT_FALSE(IsIsolated(8, 4, 1));
    EXPECT_FALSE(IsIsolated(8, 4, 2));
    EXPECT_TRUE(IsIsolated(8, 4, 3));
    // A ship's isolation is left as it was.
    EXPECT_TRUE(isolatedShip.HasStatus(ISOLATED));
    EXPECT_EQ(Changed(), (std::vector<std::pair<int, int>>{{8, 4}}));
}

TEST_F(SupplyTraceTest, TheGridsFollowALoadedMapOfAnotherSize)
{
    m_game.m_map = CHexMap(30, 20);
    ASSERT_TRUE(m_game.LoadData());
    SetSource(0, 0, 0, 40);
    Place(RIFLES, 29, 19);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(m_game.GetHexSupplyValue(29, 19), 40);
}
