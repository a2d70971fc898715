#include "MovementFixture.h"

namespace {

// Every move of these tests goes Up from (3, 4) to (3, 3); (4, 3) borders
// both hexes.
constexpr int FX = 3;
constexpr int FY = 4;
constexpr int TX = 3;
constexpr int TY = 3;

class MovementCostTest : public MovementTest {
protected:
    void ExpectCosts(const CostCase* begin, const CostCase* end)
    {
        for (const CostCase* c = begin; c != end; ++c)
            EXPECT_EQ(CostText(Cost(Unit(c->id, c->status), FX, FY, TX, TY)), ExpectedText(*c)) << c->what;
    }
    template <size_t N>
    void ExpectCosts(const CostCase (&cases)[N])
    {
        ExpectCosts(cases, cases + N);
    }
};

} // namespace

TEST_F(MovementCostTest, RoadsAndCrossCountryUnderEachGroundCondition)
{
    struct Case {
        int layer; // -1: no road
        unsigned int status;
        int cost[CParameterData::GROUND_CONDITION_COUNT]; // normal, soft, mud, snow, frozen
    };
    const Case cases[] = {
        // Snow and frost cover trails: the tanks go cross-country.
        {HEXSIDE_TRAIL, TRAVEL_MODE, {4, 6, 8, 9, 6}},
        {HEXSIDE_SECONDARY, TRAVEL_MODE, {3, 4, 6, 4, 3}},
        // Primary roads cost the same under any condition.
        {HEXSIDE_PRIMARY, TRAVEL_MODE, {2, 2, 2, 2, 2}},
        {HEXSIDE_RAIL, TRAVEL_MODE, {5, 7, 10, 7, 5}},
        {-1, TRAVEL_MODE, {6, 9, 12, 9, 6}},
        // Only units in Travel Mode use roads.
        {HEXSIDE_PRIMARY, 0, {6, 9, 12, 9, 6}},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.layer >= 0)
            SetHexside(FX, FY, CHexDirection::UP, c.layer);
        for (int condition = 0; condition < CParameterData::GROUND_CONDITION_COUNT; ++condition) {
            m_game.m_groundCondition = condition;
            EXPECT_EQ(Cost(Unit(TANKS, c.status), FX, FY, TX, TY), c.cost[condition])
                << "layer " << c.layer << " status " << c.status << " condition " << condition;
        }
    }
}

TEST_F(MovementCostTest, RoadMovementNeedsRoomInTheTargetForMoreThanOneUnit)
{
    SetHexside(TX, TY, CHexDirection::DOWN, HEXSIDE_PRIMARY); // read from the far end
    m_game.m_parameters.m_roadStacking = 150;
    const CPlacedUnit trucks = Unit(TRUCKS, TRAVEL_MODE); // 100 men
    EXPECT_EQ(m_game.GetMoveCost(trucks, FX, FY, TX, TY, 1, 100), 2);
    EXPECT_EQ(m_game.GetMoveCost(trucks, FX, FY, TX, TY, 2, 200), 6) << "two units over the road limit";
    Place(RIFLES, TX, TY);
    EXPECT_EQ(m_game.GetMoveCost(trucks, FX, FY, TX, TY, 1, 100), 6) << "the target's units count";
    m_game.m_parameters.m_roadStacking = 200;
    EXPECT_EQ(m_game.GetMoveCost(trucks, FX, FY, TX, TY, 1, 100), 2);
}

TEST_F(MovementCostTest, HexsidesAddTheirCostsOrBlock)
{
    struct Case {
        const char* what;
        int layer;
        int condition;
        CostCase move;
    };
    const Case cases[] = {
        {"stream", HEXSIDE_STREAM, CONDITION_NORMAL, {"", TANKS, TRAVEL_MODE, 8, ""}},
        {"stream in mud", HEXSIDE_STREAM, CONDITION_MUD, {"", TANKS, TRAVEL_MODE, 16, ""}},
        {"a frozen stream is a gully", HEXSIDE_STREAM, CONDITION_FROZEN, {"", TANKS, TRAVEL_MODE, 9, ""}},
        {"gully", HEXSIDE_GULLY, CONDITION_NORMAL, {"", TANKS, 0, 9, ""}},
        {"dune", HEXSIDE_DUNE, CONDITION_NORMAL, {"", TANKS, 0, 7, ""}},
        {"embankment", HEXSIDE_EMBANK, CONDITION_NORMAL, {"", RIFLES, 0, 8, ""}},
        {"dike", HEXSIDE_DIKE, CONDITION_NORMAL, {"", RIFLES, 0, 10, ""}},
        {"escarpment on foot", HEXSIDE_ESCARP, CONDITION_NORMAL, {"", RIFLES, 0, 11, ""}},
        {"escarpment closed to tracks", HEXSIDE_ESCARP, CONDITION_NORMAL,
         {"", TANKS, 0, 0, "Unit is blocked by hexside"}},
        {"cliff", HEXSIDE_CLIFF, CONDITION_NORMAL, {"", RIFLES, 0, 0, "Unit is blocked by hexside"}},
        {"commandos climb a cliff for all they have", HEXSIDE_CLIFF, CONDITION_NORMAL, {"", COMMANDOS, 0, 24, ""}},
        {"a flying helicopter ignores the cliff", HEXSIDE_CLIFF, CONDITION_NORMAL, {"", HELICOPTERS, TRAVEL_MODE, 4, ""}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetHexside(FX, FY, CHexDirection::UP, c.layer);
        m_game.m_groundCondition = c.condition;
        EXPECT_EQ(CostText(Cost(Unit(c.move.id, c.move.status), FX, FY, TX, TY)), ExpectedText(c.move)) << c.what;
    }
}

TEST_F(MovementCostTest, StreamsOnRoadsAndBridgesThatCannotCarryTheUnit)
{
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_PRIMARY);
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_STREAM);
    EXPECT_EQ(Cost(Unit(TANKS, TRAVEL_MODE), FX, FY, TX, TY), 4) << "the road fords the stream";
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_LT_BRIDGE);
    const CostCase cases[] = {
        {"a light bridge cannot carry tanks: cross-country", TANKS, TRAVEL_MODE, 8, ""},
        {"it carries foot units along the road", RIFLES, TRAVEL_MODE, 2, ""},
    };
    ExpectCosts(cases);
}

TEST_F(MovementCostTest, RiversAreCrossedByBridgesThatCarryTheUnit)
{
    struct Case {
        const char* what;
        int crossing; // -1: none
        bool damaged;
        CostCase move;
    };
    const Case cases[] = {
        {"no bridge", -1, false, {"", TANKS, TRAVEL_MODE, 0, "Unit cannot cross river hexside"}},
        {"heavy bridge", HEXSIDE_HVY_BRIDGE, false, {"", TANKS, TRAVEL_MODE, 6, ""}},
        {"bridges need Travel Mode", HEXSIDE_HVY_BRIDGE, false,
         {"", TANKS, 0, 0, "Unit must be in Travel Mode to use bridge"}},
        {"damaged heavy bridge", HEXSIDE_HVY_BRIDGE, true, {"", TANKS, TRAVEL_MODE, 0, "Bridge cannot support unit"}},
        {"medium bridge and tracks", HEXSIDE_MED_BRIDGE, false,
         {"", TANKS, TRAVEL_MODE, 0, "Bridge cannot support unit"}},
        {"medium bridge and armored cars", HEXSIDE_MED_BRIDGE, false,
         {"", ARMORED_CARS, TRAVEL_MODE, 0, "Bridge cannot support unit"}},
        {"medium bridge and trucks", HEXSIDE_MED_BRIDGE, false, {"", TRUCKS, TRAVEL_MODE, 6, ""}},
        {"light bridge and trucks", HEXSIDE_LT_BRIDGE, false,
         {"", TRUCKS, TRAVEL_MODE, 0, "Bridge cannot support unit"}},
        {"light bridge and trucks on foot", HEXSIDE_LT_BRIDGE, false, {"", TRUCKS, TRAVEL_MODE | ON_FOOT, 6, ""}},
        {"light bridge and foot", HEXSIDE_LT_BRIDGE, false, {"", RIFLES, TRAVEL_MODE, 6, ""}},
        {"ford", HEXSIDE_FORD, false, {"", TANKS, TRAVEL_MODE, 6, ""}},
        {"amphibians need no bridge", -1, false, {"", AMPHIBIANS, 0, 60, ""}},
        {"engineers swim across for all they have", -1, false, {"", ENGINEERS, TRAVEL_MODE, 24, ""}},
        {"not in Travel Mode", -1, false, {"", ENGINEERS, 0, 0, "Unit cannot cross river hexside"}},
        {"not unbroken", -1, false, {"", ENGINEERS, TRAVEL_MODE | BROKEN, 0, "Unit cannot cross river hexside"}},
        {"bridge layers are not foot units", -1, false,
         {"", BRIDGE_LAYER, TRAVEL_MODE, 0, "Unit cannot cross river hexside"}},
        {"helicopters fly over", -1, false, {"", HELICOPTERS, TRAVEL_MODE, 4, ""}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_RIVER);
        if (c.crossing >= 0)
            SetHexside(TX, TY, CHexDirection::DOWN, c.crossing);
        if (c.damaged)
            m_game.SetDamagedHexsides(FX, FY, CHexDirection::UP);
        EXPECT_EQ(CostText(Cost(Unit(c.move.id, c.move.status), FX, FY, TX, TY)), ExpectedText(c.move)) << c.what;
    }

    // Frozen, a river is crossed like a gully.
    SetUp();
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_RIVER);
    m_game.m_groundCondition = CONDITION_FROZEN;
    EXPECT_EQ(Cost(Unit(TANKS, TRAVEL_MODE), FX, FY, TX, TY), 9);
}

TEST_F(MovementCostTest, FootUnitsSwimARiverOnlyWithAnIdleEngineer)
{
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_RIVER);
    const CPlacedUnit rifles = Unit(RIFLES, TRAVEL_MODE);
    EXPECT_EQ(CostText(Cost(rifles, FX, FY, TX, TY)), "0: Unit cannot cross river hexside");
    CPlacedUnit& engineers = Place(ENGINEERS, TX, TY);
    EXPECT_EQ(Cost(rifles, FX, FY, TX, TY), 24) << "an engineer across the river helps";
    engineers.m_movementUsed = 1;
    EXPECT_EQ(Cost(rifles, FX, FY, TX, TY), 0) << "an engineer that has moved does not";
    Place(ENGINEERS, FX, FY, DISRUPTED);
    EXPECT_EQ(Cost(rifles, FX, FY, TX, TY), 0) << "nor a disrupted one";
    Place(ENGINEERS, FX, FY);
    EXPECT_EQ(Cost(rifles, FX, FY, TX, TY), 24);
    CPlacedUnit moved = rifles;
    moved.m_movementUsed = 1;
    EXPECT_EQ(Cost(moved, FX, FY, TX, TY), 0) << "the swimmers must not have moved";
}

TEST_F(MovementCostTest, UnitBridgesCarryEveryUnitInTravelMode)
{
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_RIVER);
    Place(BRIDGE_LAYER, TX, TY, MAINTAINING_BRIDGE, CHexDirection::DOWN);
    EXPECT_EQ(Cost(Unit(TANKS, TRAVEL_MODE), FX, FY, TX, TY), 6);
    EXPECT_EQ(CostText(Cost(Unit(TANKS), FX, FY, TX, TY)), "0: Unit must be in Travel Mode to use bridge");
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_TRAIL);
    EXPECT_EQ(Cost(Unit(TANKS, TRAVEL_MODE), FX, FY, TX, TY), 2) << "a road across a unit bridge costs as a primary";
}

TEST_F(MovementCostTest, AntiTankDitchesCostACanalOrWhenDamagedAGully)
{
    m_game.m_antiTankDitches.At(TX, TY).Add(CHexDirection::DOWN);
    const CostCase intact[] = {
        {"tracks", TANKS, 0, 0, "Unit cannot cross Anti-Tank Ditch"},
        {"foot", RIFLES, 0, 14, ""},
    };
    ExpectCosts(intact);
    m_game.SetDamagedHexsides(FX, FY, CHexDirection::UP);
    const CostCase damaged[] = {
        {"tracks", TANKS, 0, 9, ""},
        {"foot", RIFLES, 0, 9, ""},
    };
    ExpectCosts(damaged);
}

TEST_F(MovementCostTest, TerrainEntryByClassWorksAndElevation)
{
    struct Case {
        const char* what;
        int from;
        int to;
        unsigned int flags;
        CostCase move;
    };
    const Case cases[] = {
        {"forest", KIND_CLEAR, KIND_FOREST, 0, {"", TANKS, 0, 12, ""}},
        {"marsh on foot", KIND_CLEAR, KIND_MARSH, 0, {"", RIFLES, 0, 9, ""}},
        {"marsh closed to tracks", KIND_CLEAR, KIND_MARSH, 0, {"", TANKS, 0, 0, "Unit is blocked by terrain"}},
        {"mounted infantry", KIND_CLEAR, KIND_MARSH, 0, {"", TRUCKS, TRAVEL_MODE, 0, "Unit is blocked by terrain"}},
        {"dismounted infantry walks", KIND_CLEAR, KIND_MARSH, 0, {"", TRUCKS, 0, 9, ""}},
        {"leaving closed terrain", KIND_MARSH, KIND_CLEAR, 0, {"", TANKS, 0, 0, "Unit cannot move from terrain"}},
        {"impassible terrain", KIND_CLEAR, KIND_IMPASSIBLE, 0, {"", RIFLES, 0, 0, "Unit is blocked by terrain"}},
        {"impassable hex", KIND_CLEAR, KIND_CLEAR, HEX_IMPASSABLE,
         {"", HELICOPTERS, TRAVEL_MODE, 0, "Cannot move into Impassible hex"}},
        {"rubble triples", KIND_CLEAR, KIND_FOREST, HEX_RUBBLE, {"", RIFLES, 0, 36, ""}},
        {"chemicals add half the allowance", KIND_CLEAR, KIND_CLEAR, HEX_CHEMICALS, {"", TANKS, 0, 36, ""}},
        {"obstacles with unknown mines cost all", KIND_CLEAR, KIND_CLEAR, HEX_OBSTACLES, {"", TANKS, 0, 60, ""}},
        {"known obstacles add a quarter", KIND_CLEAR, KIND_CLEAR, HEX_OBSTACLES | HEX_MINES_KNOWN,
         {"", TANKS, 0, 21, ""}},
        {"not in Travel Mode", KIND_CLEAR, KIND_CLEAR, HEX_OBSTACLES | HEX_MINES_KNOWN,
         {"", TANKS, TRAVEL_MODE, 6, ""}},
        {"mine clearers pay an action in a minefield", KIND_CLEAR, KIND_CLEAR, HEX_MINES_2, {"", FLAIL, TRAVEL_MODE, 26, ""}},
        {"others do not here", KIND_CLEAR, KIND_CLEAR, HEX_MINES_2, {"", TANKS, 0, 6, ""}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetTerrain(FX, FY, c.from);
        SetTerrain(TX, TY, c.to);
        m_game.SetHexFlags(TX, TY, c.flags);
        EXPECT_EQ(CostText(Cost(Unit(c.move.id, c.move.status), FX, FY, TX, TY)), ExpectedText(c.move)) << c.what;
    }

    // Climbing 100 metres adds ten points; going down adds nothing.
    SetUp();
    SetElevation(TX, TY, 2);
    EXPECT_EQ(Cost(Unit(TANKS), FX, FY, TX, TY), 16);
    EXPECT_EQ(Cost(Unit(TANKS), TX, TY, FX, FY), 6);
}

TEST_F(MovementCostTest, ObstaclesAndChemicalsCountOnlyWhereTheSideKnowsThem)
{
    m_game.SetHexFlags(TX, TY, HEX_OBSTACLES | HEX_CHEMICALS);
    m_game.m_fullKnowledge = false;
    EXPECT_EQ(Cost(Unit(TANKS), FX, FY, TX, TY), 6);
    SetLevel(0, TX, TY, SPOT_IDENTIFIED);
    EXPECT_EQ(Cost(Unit(TANKS), FX, FY, TX, TY), 60);
}

TEST_F(MovementCostTest, RailModeMovesOnePointAHexAlongIntactRail)
{
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_RAIL);
    m_game.m_parameters.m_roadStacking = 50;
    const CPlacedUnit train = Unit(TRAIN, RAIL_MODE);
    EXPECT_EQ(m_game.GetMoveCost(train, FX, FY, TX, TY, 1, 5000), 1) << "alone into an empty hex";
    EXPECT_EQ(m_game.GetMoveCost(train, FX, FY, TX, TY, 2, 40), 1);
    EXPECT_EQ(m_game.GetMoveCost(train, FX, FY, TX, TY, 2, 60), 0);
    EXPECT_STREQ(g_lastRuleMessage, "Stacking in destination hex exceeds rail capacity");
    EXPECT_EQ(Cost(Unit(TANKS, RAIL_MODE), FX, FY, TX, TY), 1) << "any unit in Rail Mode";
    SetElevation(TX, TY, 4);
    m_game.m_groundCondition = CONDITION_MUD;
    EXPECT_EQ(Cost(train, FX, FY, TX, TY), 1) << "uphill in mud";

    EXPECT_EQ(CostText(Cost(Unit(TRAIN), FX, FY, TX, TY)), "0: Unit must be in Rail Mode to move");
    EXPECT_EQ(CostText(Cost(train, FX, FY, 4, 4)), "0: Valid rail line does not exist in selected direction");
    m_game.SetHexFlags(TX, TY, HEX_RAIL_OUT);
    EXPECT_EQ(CostText(Cost(train, FX, FY, TX, TY)), "0: Rail line has been damaged");
    m_game.ClearHexFlags(TX, TY, HEX_RAIL_OUT);
    m_game.SetDamagedHexsides(TX, TY, CHexDirection::DOWN);
    EXPECT_EQ(CostText(Cost(train, FX, FY, TX, TY)), "0: Rail line has been damaged");
}

TEST_F(MovementCostTest, UnitsThatCannotMove)
{
    const CostCase cases[] = {
        {"no speed", FIXED_GUN, 0, 0, "Unit is not capable of movement"},
        {"landed helicopter", HELICOPTERS, 0, 0, "Helicopters must be in Travel Mode to move"},
        {"towed gun deployed", GUNS, 0, 0, "Unit must be in Travel Mode to move"},
        {"towed gun in Travel Mode", GUNS, TRAVEL_MODE, 6, ""},
        {"fixed", RIFLES, FIXED, 0, "Fixed unit cannot move"},
        {"building a bridge", BRIDGE_LAYER, BUILDING_BRIDGE, 0,
         "Units building or maintaining bridge cannot move away from bridge"},
        {"maintaining a bridge, facing the move", BRIDGE_LAYER, MAINTAINING_BRIDGE, 6, ""},
    };
    ExpectCosts(cases);

    CPlacedUnit keeper = Unit(BRIDGE_LAYER, MAINTAINING_BRIDGE);
    keeper.m_facing = CHexDirection::DOWN;
    EXPECT_EQ(CostText(Cost(keeper, FX, FY, TX, TY)),
              "0: Units building or maintaining bridge cannot move away from bridge");
    SetTerrain(FX, FY, KIND_WATER);
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_PRIMARY);
    keeper.SetStatus(TRAVEL_MODE);
    EXPECT_EQ(Cost(keeper, FX, FY, TX, TY), 2) << "on a pontoon the keeper may leave either way";
}

TEST_F(MovementCostTest, BrokenUnitsMayOnlyMoveAwayFromKnownEnemies)
{
    Place(ENEMY_RIFLES, 3, 0);
    const CPlacedUnit broken = Unit(RIFLES, BROKEN);
    EXPECT_EQ(Cost(broken, FX, FY, TX, TY), 6) << "the enemy is not known";
    SetLevel(0, 3, 0, SPOT_DETECTED);
    EXPECT_EQ(CostText(Cost(broken, FX, FY, TX, TY)), "0: Broken units cannot move closer to enemy units");
    EXPECT_EQ(Cost(broken, TX, TY, FX, FY), 6);
    EXPECT_EQ(Cost(broken, 3, 7, 3, 6), 6) << "no known enemy within five hexes of either";
    EXPECT_EQ(Cost(Unit(RIFLES), FX, FY, TX, TY), 6);
}

TEST_F(MovementCostTest, ZonesOfControlKnownToTheSide)
{
    // The enemy at (4, 3) borders both hexes of the move.
    CPlacedUnit& enemy = Place(ENEMY_RIFLES, 4, 3);
    const CPlacedUnit tanks = Unit(TANKS);
    const CPlacedUnit helicopters = Unit(HELICOPTERS, TRAVEL_MODE);
    EXPECT_EQ(Cost(tanks, FX, FY, TX, TY), 6) << "an enemy not identified";
    SetLevel(0, 4, 3, SPOT_IDENTIFIED);
    EXPECT_EQ(Cost(tanks, FX, FY, TX, TY), 6) << "multiplier 1";
    m_game.m_parameters.m_zocMovementMultiplier = 3;
    EXPECT_EQ(Cost(tanks, FX, FY, TX, TY), 18);
    EXPECT_EQ(m_game.GetMoveCost(tanks, FX, FY, TX, TY, 1, 0), 6) << "no moving stacking, no zone";

    m_game.m_parameters.m_zocMovementMultiplier = 0;
    EXPECT_EQ(CostText(Cost(tanks, FX, FY, TX, TY)), "0: Cannot move units from enemy ZOC to enemy ZOC");
    EXPECT_EQ(Cost(helicopters, FX, FY, TX, TY), 300) << "a flying helicopter pays its whole allowance";
    Place(RIFLES, TX, TY);
    EXPECT_EQ(Cost(tanks, FX, FY, TX, TY), 60) << "into a hex of the side: the whole allowance";

    m_game.SetOptionalRules(RULE_LOCKING_ZOC);
    EXPECT_EQ(CostText(Cost(tanks, FX, FY, TX, TY)), "0: Cannot move units from enemy ZOC to enemy ZOC");
    EXPECT_EQ(Cost(helicopters, FX, FY, TX, TY), 300);

    // A unit facing away exerts no zone across the hexsides behind it.
    enemy.SetStatus(FACED);
    enemy.m_facing = CHexDirection::DOWN_RIGHT;
    EXPECT_EQ(Cost(tanks, FX, FY, TX, TY), 6);
}

TEST_F(MovementCostTest, StackingLimitsOfTheTarget)
{
    m_game.m_parameters.m_maximumStacking = 250;
    Place(RIFLES, TX, TY); // 100 men
    const CPlacedUnit rifles = Unit(RIFLES);
    EXPECT_EQ(m_game.GetMoveCost(rifles, FX, FY, TX, TY, 1, 100), 6);
    EXPECT_EQ(m_game.GetMoveCost(rifles, FX, FY, TX, TY, 2, 200), 0);
    EXPECT_STREQ(g_lastRuleMessage, "Movement exceeds maximum stacking limitation");
    EXPECT_EQ(m_game.GetTerrainMoveCost(rifles, FX, FY, TX, TY, 2, 200), 6) << "the terrain cost alone";
    EXPECT_EQ(m_game.GetMoveCost(rifles, FX, FY, 4, 4, 3, 300), 6) << "an empty land hex is never full";
    Place(BRIDGE_LAYER, TX, TY, MAINTAINING_BRIDGE); // 50 men
    EXPECT_EQ(m_game.GetMoveCost(rifles, FX, FY, TX, TY, 1, 100), 6);
    EXPECT_EQ(m_game.GetMoveCost(rifles, FX, FY, TX, TY, 1, 101), 0) << "bridge keepers count";
}

TEST_F(MovementCostTest, WaterHexesAndShips)
{
    // Columns 0 to 5 are water; column 6 and 7 land.
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 8; ++y)
            SetTerrain(x, y, KIND_WATER);
    const CPlacedUnit ship = Unit(SHIP);
    EXPECT_EQ(Cost(ship, FX, FY, TX, TY), 2);
    EXPECT_EQ(CostText(Cost(ship, 4, 4, 5, 4)), "0: Naval units cannot move adjacent to ground hexes");
    for (int i = 0; i < 3; ++i)
        Place(SHIP, TX, TY);
    EXPECT_EQ(m_game.GetMoveCost(ship, FX, FY, TX, TY, 1, 10), 2) << "four ships to a hex";
    EXPECT_EQ(m_game.GetMoveCost(ship, FX, FY, TX, TY, 2, 20), 0);
    EXPECT_STREQ(g_lastRuleMessage, "Movement exceeds maximum stacking limitation");

    const CPlacedUnit helicopters = Unit(HELICOPTERS, TRAVEL_MODE);
    EXPECT_EQ(m_game.GetMoveCost(helicopters, FX, FY, 3, 5, 1, 40), 4);
    EXPECT_EQ(m_game.GetMoveCost(helicopters, FX, FY, 3, 5, 2, 80), 0) << "one unit at a time onto water";
    EXPECT_EQ(m_game.GetMoveCost(helicopters, FX, FY, TX, TY, 1, 40), 0) << "onto water that holds a unit";

    // Out of the water onto land costs a land unit everything; into the
    // water a foot unit goes only beside an engineer setting up.
    const CPlacedUnit rifles = Unit(RIFLES, TRAVEL_MODE);
    EXPECT_EQ(Cost(rifles, 5, 4, 6, 4), 24);
    EXPECT_EQ(CostText(Cost(rifles, 6, 4, 5, 4)), "0: Unit is blocked by terrain");
    Place(ENGINEERS, 6, 4, SETTING_UP);
    EXPECT_EQ(Cost(rifles, 6, 4, 5, 4), 24);
    EXPECT_EQ(CostText(Cost(Unit(RIFLES), 6, 4, 5, 4)), "0: Unit is blocked by terrain") << "not in Travel Mode";
}
