/*
 * Checks the rules CGameParameters applies to units and hexes, from movement costs, combat values
 * and stacking to zones of control, bridges, spotting, names and morale. Two functions describe
 * the units of each side, the fixture turns them into an order of battle beside a 10 by 10 map,
 * and Place puts units on that map. Many tests are tables run in a loop, with a message telling
 * which row failed. Some change a unit's record through const_cast; that change stays in force for
 * the rest of the test, so the order of steps matters.
 */
#include "CGameParameters.h"
#include "CObOrganization.h"
#include "CRandom.h"
#include "UnitRecordText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Units of side 0 (ids below 500) and side 1 (above 500).
enum : int {
    RIFLES = 2,       // foot infantry, speed 4
    TANKS = 3,        // tracked armor, speed 10
    TRUCKED = 4,      // motorized infantry, speed 30
    TOWED_GUN = 5,    // motorized artillery, indirect fire
    HQ_UNIT = 6,
    HELICOPTER = 7,   // armed helicopter
    SHIP = 8,
    MORTAR = 9,       // foot mortar
    ENGINEER = 10,    // foot engineers
    PLATOON_A = 11,   // two platoons of one component
    PLATOON_B = 12,
    HEAVY_GUN = 13,   // HART, motorized
    ENEMY_RIFLES = 501,
    ENEMY_TANKS = 502,
    ENEMY_HQ = 503,
};

// Expected numbers further down are worked out from these strengths and speeds, so changing a row
// changes several tests: speed 10 gives TANKS an allowance of 60, and strength 10 makes them stack
// as 100. Designated initialisers have to follow the order in which UnitSpec declares its members,
// and members left out keep their defaults.
std::vector<UnitSpec> SideZeroUnits()
{
    return {
        {.id = RIFLES, .type = "INF", .movement = "FT", .strength = 100, .speed = 4, .name = "A Coy"},
        {.id = TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .defense = 8, .speed = 10, .name = "B Coy",
         .component = "Tank"},
        {.id = TRUCKED, .type = "INF", .movement = "MOT", .strength = 100, .speed = 30, .name = "C Coy"},
        {.id = TOWED_GUN, .type = "ART", .movement = "MOT", .strength = 6, .speed = 30, .abilities = ABILITY_INDIRECT_FIRE,
         .softAttack = 20, .name = "Battery", .component = "Howitzer"},
        {.id = HQ_UNIT, .type = "HQ", .movement = "MOT", .strength = 20, .speed = 30, .name = "HQ", .component = "Staff"},
        {.id = HELICOPTER, .type = "ARM", .movement = "HEL", .strength = 4, .speed = 100, .name = "Flight",
         .component = "Gunship"},
        {.id = SHIP, .type = "DES", .movement = "NAV", .strength = 1, .speed = 20, .name = "Destroyer", .component = "DD"},
        {.id = MORTAR, .type = "MOR", .movement = "FT", .strength = 30, .speed = 4, .name = "Mortars", .component = "Tubes"},
        {.id = ENGINEER, .type = "ENG", .movement = "FT", .strength = 40, .speed = 4, .name = "Pioneers",
         .component = "Sappers"},
        {.id = PLATOON_A, .type = "INF", .movement = "FT", .strength = 30, .speed = 4, .echelon = "P.", .name = "1 Pl"},
        {.id = PLATOON_B, .type = "INF", .movement = "FT", .strength = 30, .speed = 4, .echelon = "P.", .name = "2 Pl"},
        {.id = HEAVY_GUN, .type = "HART", .movement = "MOT", .strength = 4, .speed = 20,
         .abilities = ABILITY_INDIRECT_FIRE, .name = "Heavy Battery", .component = "Gun"},
    };
}

std::vector<UnitSpec> SideOneUnits()
{
    return {
        {.id = ENEMY_RIFLES, .type = "INF", .movement = "FT", .strength = 100, .speed = 4, .name = "1st Coy"},
        {.id = ENEMY_TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .speed = 10, .name = "2nd Coy",
         .component = "Tank"},
        {.id = ENEMY_HQ, .type = "HQ", .movement = "MOT", .strength = 20, .speed = 30, .name = "Staff",
         .component = "Staff"},
    };
}

// A game whose computer side may hide its units.
class CHidingGame : public CGameParameters {
public:
    bool IsSideHiddenAi(int side) const override { return side == m_hiddenSide; }
    // No side has the number -1, so nothing is hidden until a test sets this.
    int m_hiddenSide = -1;
};

class CGameParametersRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(TwoSideOobText(SideZeroUnits(), SideOneUnits()));
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(10, 10);
        ASSERT_TRUE(m_game.LoadData());
    }

    // The record is the unit's entry in the order of battle, from which placed units are made. The
    // lookup is unchecked, so id must be a unit from one of the two lists.
    const CObUnit* Record(int id) const { return m_game.m_ob.FindById(id)->AsUnit(); }
    CPlacedUnit Unit(int id, unsigned status = 0) const
    {
        CPlacedUnit unit = CPlacedUnit::FromUnit(Record(id));
        unit.m_status = status;
        return unit;
    }
    void Place(int id, int x, int y, unsigned status = 0, CHexDirection facing = CHexDirection::UP)
    {
        CPlacedUnit unit = Unit(id, status);
        unit.m_facing = facing;
        m_game.AddUnitToHex(unit, x, y);
    }
    // Hands over one cell only, so the neighbour's cell is not marked and a query asked from there
    // has to look across the side.
    void SetHexside(int x, int y, CHexDirection d, int layer)
    {
        CHexMap::SetHexside(m_game.m_map.GetCell(x, y), d, layer);
    }

    CHidingGame m_game;
};

} // namespace

TEST_F(CGameParametersRulesTest, AllowanceFollowsSpeedTurnLengthQualityAndStatus)
{
    struct Case {
        const char* what;
        int id;
        int quality;
        unsigned status;
        bool phased;
        int allowance;
    };
    // Unphased, the allowance is six times the speed, 10 * 6 = 60; phased, it is four times, 40.
    // Quality moves the tanks between 72 (A) and 42 (F), while foot units swing less, from 24 to
    // 26 or 19. Being disrupted halves the allowance, and being broken and low on fuel halves it
    // twice, 60 to 30 to 15. Rail mode gives 40 from the railroad movement of 20 instead of the 60
    // from speed.
    const Case cases[] = {
        {"speed 10, quality C, unphased", TANKS, QUALITY_C, 0, false, 60},
        {"speed 10, quality C, phased", TANKS, QUALITY_C, 0, true, 40},
        {"motorized quality A", TANKS, QUALITY_A, 0, false, 72},
        {"motorized quality F", TANKS, QUALITY_F, 0, false, 42},
        {"motorized quality E", TANKS, QUALITY_E, 0, false, 48},
        {"quality D", TANKS, QUALITY_D, 0, false, 54},
        {"quality B", TANKS, QUALITY_B, 0, false, 66},
        {"quality X", TANKS, QUALITY_X, 0, false, 60},
        {"foot quality A", RIFLES, QUALITY_A, 0, false, 26},
        {"foot quality F", RIFLES, QUALITY_F, 0, false, 19},
        {"disrupted", TANKS, QUALITY_C, DISRUPTED, false, 30},
        {"broken and low on fuel", TANKS, QUALITY_C, BROKEN | LOW_FUEL, false, 15},
        // Dismounted motorized infantry moves at the foot speed (4, not 30),
        // and low fuel does not slow a unit that walks.
        {"dismounted", TRUCKED, QUALITY_C, LOW_FUEL, false, 24},
        {"mounted", TRUCKED, QUALITY_C, TRAVEL_MODE, false, 180},
        {"rail mode", TANKS, QUALITY_C, RAIL_MODE, false, 40},
    };
    m_game.m_parameters.m_footSpeed = 4;
    m_game.m_parameters.m_railroadMovement = 20;
    for (const Case& c : cases) {
        const_cast<CObUnit*>(Record(c.id))->m_quality = c.quality;
        m_game.SetOptionalRules(c.phased ? RULE_PHASED_TURNS : 0u);
        EXPECT_EQ(m_game.GetMovementAllowance(Unit(c.id, c.status)), c.allowance) << c.what;
    }
}

// An action costs a third of the unphased allowance but half of the phased one, so it stays 20 for
// tanks at 60 and at 40. An assault takes two thirds, rounded down: 40 * 2 / 3 = 26. A mode change
// takes the whole allowance for heavy artillery and in rail mode. Indirect fire takes half, 180 /
// 2 = 90, or the whole 180 under RULE_ALT_INDIRECT_FIRE.
TEST_F(CGameParametersRulesTest, CostsAreSharesOfTheAllowanceAndNeverZero)
{
    struct Case {
        const char* what;
        int id;
        unsigned status;
        bool phased;
        unsigned rules;
        int action, modeChange, assault, fire;
    };
    // Allowances: tanks 60 (40 phased), heavy guns 120, towed guns 180,
    // rail mode 40; a ship 120; the HQ in rail mode 40.
    const Case cases[] = {
        {"tanks", TANKS, 0, false, 0, 20, 20, 40, 20},
        {"tanks, phased", TANKS, 0, true, 0, 20, 20, 26, 20},
        {"heavy artillery changes mode for all of it", HEAVY_GUN, 0, false, 0, 40, 120, 80, 60},
        {"rail mode changes cost all", TANKS, RAIL_MODE, false, 0, 13, 40, 26, 13},
        {"indirect fire costs half", TOWED_GUN, TRAVEL_MODE, false, 0, 60, 60, 120, 90},
        {"alternative indirect fire costs all", TOWED_GUN, TRAVEL_MODE, false, RULE_ALT_INDIRECT_FIRE, 60, 60, 120,
         180},
        {"ships fire for all", SHIP, 0, false, 0, 40, 40, 80, 120},
    };
    for (const Case& c : cases) {
        m_game.SetOptionalRules(c.rules | (c.phased ? RULE_PHASED_TURNS : 0u));
        const CPlacedUnit unit = Unit(c.id, c.status);
        EXPECT_EQ(m_game.GetActionCost(unit), c.action) << c.what;
        EXPECT_EQ(m_game.GetModeChangeCost(unit), c.modeChange) << c.what;
        EXPECT_EQ(m_game.GetAssaultCost(unit), c.assault) << c.what;
        EXPECT_EQ(m_game.GetFireCost(unit), c.fire) << c.what;
    }

    // A unit without an allowance still pays at least a point, and its fire
    // is a share of 2 (indirect fire) or 3.
    m_game.SetOptionalRules(0);
    // The unit is made before the speed is cleared and still gets allowance 0: the speed is read
    // from the record when asked for, not copied into the unit.
    CPlacedUnit immobile = Unit(TANKS);
    const_cast<CObUnit*>(Record(TANKS))->m_speed = 0;
    EXPECT_EQ(m_game.GetMovementAllowance(immobile), 0);
    // 3 is the smallest base whose third is a whole point, 3 / 3 = 1; for the towed gun, which
    // pays half, 2 does the same.
    EXPECT_EQ(m_game.GetAllowanceForFireCost(immobile), 3);
    EXPECT_EQ(m_game.GetFireCost(immobile), 1);
    EXPECT_EQ(m_game.GetActionCost(immobile), 1);
    EXPECT_EQ(m_game.GetAssaultCost(immobile), 1);
    const_cast<CObUnit*>(Record(TOWED_GUN))->m_speed = 0;
    EXPECT_EQ(m_game.GetAllowanceForFireCost(Unit(TOWED_GUN)), 2);
}

TEST_F(CGameParametersRulesTest, AffordingACostComparesWithTheMovementUsed)
{
    CPlacedUnit tanks = Unit(TANKS); // allowance 60, fire 20, assault 40, mode 20
    struct Case {
        int used;
        bool phased;
        bool fire, assault, mode;
    };
    // A cost is affordable while movement used plus cost stays within the allowance, the equal
    // case included: 40 + 20 = 60 allows fire, 41 + 20 = 61 does not. In the phased row 60 points
    // are used of an allowance of 40, yet fire and assault remain possible; the mode change is
    // still held to the allowance.
    const Case cases[] = {
        {40, false, true, false, true},
        {41, false, false, false, false},
        {20, false, true, true, true},
        {21, false, true, false, true},
        {60, true, true, true, false},
    };
    for (const Case& c : cases) {
        m_game.SetOptionalRules(c.phased ? RULE_PHASED_TURNS : 0u);
        tanks.m_movementUsed = c.used;
        EXPECT_EQ(m_game.CanAffordFireCost(tanks), c.fire) << c.used;
        EXPECT_EQ(m_game.CanAffordAssaultCost(tanks), c.assault) << c.used;
        EXPECT_EQ(m_game.CanAffordModeChange(tanks), c.mode) << c.used;
    }
}

TEST_F(CGameParametersRulesTest, DismountingAndFootSpeed)
{
    struct Case {
        const char* what;
        int id;
        unsigned status;
        bool dismounted, footSpeed, vehicle;
    };
    // Foot infantry already moves at its own walking speed, so it counts as neither dismounted nor
    // moving at foot speed until ON_FOOT is set. Trucked infantry needs no such flag: it is
    // dismounted when in neither travel nor rail mode. A deployed mortar moves at foot speed
    // although it is not dismounted.
    const Case cases[] = {
        {"foot infantry is not dismounted", RIFLES, 0, false, false, false},
        {"foot infantry on foot", RIFLES, ON_FOOT, true, true, false},
        {"trucked infantry out of its trucks", TRUCKED, 0, true, true, false},
        {"trucked infantry in travel mode", TRUCKED, TRAVEL_MODE, false, false, true},
        {"trucked infantry in rail mode", TRUCKED, RAIL_MODE, false, false, true},
        {"tanks", TANKS, 0, false, false, true},
        {"a mortar deployed", MORTAR, 0, false, true, false},
        {"a mortar on the march", MORTAR, TRAVEL_MODE, false, false, false},
    };
    for (const Case& c : cases) {
        const CPlacedUnit unit = Unit(c.id, c.status);
        EXPECT_EQ(IsDismounted(unit), c.dismounted) << c.what;
        EXPECT_EQ(m_game.MovesAtFootSpeed(unit), c.footSpeed) << c.what;
        EXPECT_EQ(IsVehicleUnit(unit), c.vehicle) << c.what;
    }
}

TEST_F(CGameParametersRulesTest, DefenseHardnessAndFortifications)
{
    // Distinct values let a sum show what went into it: 62 is a base of 2 plus bunker 20 plus
    // pillbox 40, and 36 is the infantry defense 16 plus bunker 20 for trucked infantry out of its
    // trucks.
    m_game.m_parameters.m_infantryDefense = 16;
    m_game.m_parameters.m_bunkerDefense = 20;
    m_game.m_parameters.m_pillboxDefense = 40;
    m_game.SetHexFlags(1, 1, HEX_BUNKER);
    m_game.SetHexFlags(2, 2, HEX_BUNKER | HEX_PILLBOX);
    struct Case {
        const char* what;
        int id;
        unsigned status;
        int x, y;
        int defense;
        bool fortifies, armored, hard;
    };
    // Infantry becomes a hard target through a fortification it can use: on the march in the same
    // bunker hex it falls back to 2 and is soft. Tanks are hard without one and keep the 8 of
    // their record even in a bunker hex.
    const Case cases[] = {
        {"infantry in the open", RIFLES, 0, 0, 0, 2, true, false, false},
        {"infantry in a bunker", RIFLES, 0, 1, 1, 22, true, false, true},
        {"infantry in bunker and pillbox", RIFLES, 0, 2, 2, 62, true, false, true},
        {"infantry on the march", RIFLES, TRAVEL_MODE, 1, 1, 2, false, false, false},
        {"dismounted infantry", TRUCKED, 0, 1, 1, 36, true, false, true},
        {"tanks never use a bunker", TANKS, 0, 1, 1, 8, false, true, true},
        {"a towed gun uses one", TOWED_GUN, 0, 1, 1, 22, true, false, true},
        {"a ship", SHIP, 0, 0, 0, 2, true, true, true},
    };
    for (const Case& c : cases) {
        const CPlacedUnit unit = Unit(c.id, c.status);
        EXPECT_EQ(m_game.GetDefenseValue(unit, c.x, c.y), c.defense) << c.what;
        EXPECT_EQ(m_game.CanUseFortifications(unit), c.fortifies) << c.what;
        EXPECT_EQ(m_game.IsArmoredUnit(unit), c.armored) << c.what;
        EXPECT_EQ(m_game.IsHardTarget(unit, c.x, c.y), c.hard) << c.what;
    }
    // The base defense has a floor of 1, even when the record holds 0.
    const_cast<CObUnit*>(Record(TANKS))->m_defense = 0;
    EXPECT_EQ(m_game.GetBaseDefense(Unit(TANKS)), 1);
}

TEST_F(CGameParametersRulesTest, CombatModifierByQualityAndFatigue)
{
    struct Case {
        int quality;
        int fatigue;
        int modifier;
        int fatigueLevel;
    };
    // Quality gives -30 for F up to +20 for A in steps of 10, and fatigue takes off a tenth of
    // itself, rounded down: A with 150 is 20 - 15 = 5, and a fatigue of 9 costs nothing. The level
    // is fatigue / 100 but stops at 2, so 300 is still level 2.
    const Case cases[] = {
        {QUALITY_F, 0, -30, 0},   {QUALITY_E, 0, -20, 0},   {QUALITY_D, 0, -10, 0}, {QUALITY_C, 0, 0, 0},
        {QUALITY_B, 0, 10, 0},    {QUALITY_A, 0, 20, 0},    {QUALITY_X, 0, 0, 0},   {QUALITY_A, 150, 5, 1},
        {QUALITY_C, 300, -30, 2}, {QUALITY_C, 9, 0, 0},     {QUALITY_C, 99, -9, 0}, {QUALITY_C, 100, -10, 1},
        {QUALITY_C, 199, -19, 1}, {QUALITY_C, 200, -20, 2},
    };
    for (const Case& c : cases) {
        const_cast<CObUnit*>(Record(TANKS))->m_quality = c.quality;
        CPlacedUnit unit = Unit(TANKS);
        unit.m_fatigue = c.fatigue;
        EXPECT_EQ(m_game.GetCombatModifier(unit), c.modifier) << c.quality << " " << c.fatigue;
        EXPECT_EQ(GetFatigueLevel(unit), c.fatigueLevel) << c.fatigue;
    }
}

TEST_F(CGameParametersRulesTest, ArtilleryReadiness)
{
    struct Case {
        int id;
        unsigned status;
        bool ready;
    };
    // SETTING_UP is required, and any one of the other flags tried here cancels the readiness.
    // Tanks are not ready even with SETTING_UP.
    const Case cases[] = {
        {TOWED_GUN, SETTING_UP, true},
        {TOWED_GUN, 0, false},
        {TOWED_GUN, SETTING_UP | TRAVEL_MODE, false},
        {TOWED_GUN, SETTING_UP | ACTED, false},
        {TOWED_GUN, SETTING_UP | DISRUPTED, false},
        {TOWED_GUN, SETTING_UP | BROKEN, false},
        {TOWED_GUN, SETTING_UP | LOW_AMMO, false},
        {TANKS, SETTING_UP, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_game.IsArtilleryReady(Unit(c.id, c.status)), c.ready) << c.id << " " << c.status;
    }
}

TEST_F(CGameParametersRulesTest, StackingLimitsOnLandOnWaterAndAtSea)
{
    m_game.m_parameters.m_maximumStacking = 300;
    m_game.m_parameters.m_roadStacking = 150;
    Place(TANKS, 1, 1);                         // 100 men's worth
    Place(RIFLES, 1, 1, MAINTAINING_BRIDGE);    // 100, a bridge unit
    m_game.m_map.GetCell(3, 3).terrain = KIND_WATER;
    m_game.m_map.GetCell(4, 4).terrain = KIND_WATER;
    Place(SHIP, 4, 4);

    EXPECT_EQ(m_game.GetStackingStrength(Unit(TANKS)), 100);
    EXPECT_EQ(m_game.GetStackingStrength(Unit(RIFLES)), 100);
    // The last argument says whether units maintaining a bridge count: 100 without the rifles, 200
    // with them.
    EXPECT_EQ(m_game.GetHexStacking(1, 1, false), 100);
    EXPECT_EQ(m_game.GetHexStacking(1, 1, true), 200);
    // A selection lists positions in the stack counted from 1, and its length is passed
    // separately.
    const int top[] = {1, 2};
    EXPECT_EQ(m_game.SumSelectionStacking(1, 1, top, 2), 200);

    struct Case {
        const char* what;
        int count, stacking, x, y;
        bool naval;
        bool exceeds;
    };
    // Hex (1, 1) already holds 200, so 100 more just meets the limit of 300 and 101 passes it. On
    // water the number of units decides, not their size: one in an empty hex, or four with the
    // naval flag, where the ship already there makes 1 + 3 = 4 fit.
    const Case cases[] = {
        {"land up to the maximum", 1, 100, 1, 1, false, false},
        {"land beyond it, bridge units counted", 1, 101, 1, 1, false, true},
        {"empty water takes one unit", 1, 1000, 3, 3, false, false},
        {"empty water takes no second", 2, 10, 3, 3, false, true},
        {"water already holding a unit", 1, 10, 4, 4, false, true},
        {"at sea four units", 3, 0, 4, 4, true, false},
        {"at sea no fifth", 4, 0, 4, 4, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_game.ExceedsStackingLimit(c.count, c.stacking, c.x, c.y, c.naval), c.exceeds) << c.what;
    }
    // Road stacking counts bridge units too: the hex holds 200 with the rifles, above 150, while
    // the tanks' 100 alone would fit.
    EXPECT_FALSE(m_game.IsWithinRoadStacking(1, 1));
    EXPECT_TRUE(m_game.IsWithinRoadStacking(3, 3));
    EXPECT_TRUE(m_game.IsWithinRoadStacking(4, 4));
    Place(RIFLES, 5, 5);
    Place(RIFLES, 5, 5);
    EXPECT_FALSE(m_game.IsWithinRoadStacking(5, 5));
    m_game.m_parameters.m_roadStacking = 200;
    EXPECT_TRUE(m_game.IsWithinRoadStacking(5, 5));
}

TEST_F(CGameParametersRulesTest, ZonesOfControlAcrossTheSharedHexside)
{
    // Hex (4, 4) is even; its Up neighbour is (4, 3), its Down Right (5, 5).
    struct Case {
        const char* what;
        int enemy;
        unsigned status;
        CHexDirection facing;
        bool inZoc;
    };
    // The enemy stands above the asking hex, so Down points straight at it. Without FACED the
    // facing is ignored, and a unit facing Up still reaches the hex. With FACED the zone covers
    // the faced side and its neighbours: Down Left still reaches, while Up Left, two steps from
    // Down, does not. Broken infantry and an HQ exert no zone.
    const Case cases[] = {
        {"infantry", ENEMY_RIFLES, 0, CHexDirection::UP, true},
        {"broken infantry", ENEMY_RIFLES, BROKEN, CHexDirection::UP, false},
        {"an HQ", ENEMY_HQ, 0, CHexDirection::UP, false},
        {"faced toward the hex", ENEMY_RIFLES, FACED, CHexDirection::DOWN, true},
        {"faced beside it", ENEMY_RIFLES, FACED, CHexDirection::DOWN_LEFT, true},
        {"faced away", ENEMY_RIFLES, FACED, CHexDirection::UP, false},
        {"faced two steps off", ENEMY_RIFLES, FACED, CHexDirection::UP_LEFT, false},
    };
    for (const Case& c : cases) {
        // Without this the unit of the row before would still exert its zone.
        m_game.GetStackAt(4, 3).Clear();
        Place(c.enemy, 4, 3, c.status, c.facing);
        EXPECT_EQ(m_game.IsInEnemyZoc(4, 4, 0), c.inZoc) << c.what;
        EXPECT_FALSE(m_game.IsInEnemyZoc(4, 4, 1)) << c.what;
        // The spot level is the starting one in the first row and the SPOT_DETECTED left by the
        // row before in later ones. Neither is enough for a known zone, which needs
        // SPOT_IDENTIFIED.
        EXPECT_FALSE(m_game.IsInKnownEnemyZoc(4, 4, 0)) << c.what;
        m_game.m_spotLevels[0].At(4, 3) = SPOT_IDENTIFIED;
        EXPECT_EQ(m_game.IsInKnownEnemyZoc(4, 4, 0), c.inZoc) << c.what;
        m_game.m_spotLevels[0].At(4, 3) = SPOT_DETECTED;
        EXPECT_FALSE(m_game.IsInKnownEnemyZoc(4, 4, 0)) << c.what;
    }
    // A flying helicopter exerts none; a side of -1 is never in one.
    m_game.GetStackAt(4, 3).Clear();
    Place(HELICOPTER, 4, 3, TRAVEL_MODE);
    EXPECT_FALSE(m_game.IsInEnemyZoc(4, 4, 1));
    EXPECT_FALSE(m_game.IsInEnemyZoc(4, 4, -1));
}

TEST_F(CGameParametersRulesTest, HexsidesAreFoundFromEitherEnd)
{
    // (2, 2) is even: its Down Right neighbour is (3, 3).
    SetHexside(2, 2, CHexDirection::DOWN_RIGHT, HEXSIDE_RIVER);
    // These two sides are marked in one cell and asked about from the other: Down of (3, 3) is
    // shared with (3, 4), and Up of (5, 5) with (5, 4).
    SetHexside(3, 3, CHexDirection::DOWN, HEXSIDE_SECONDARY);
    SetHexside(5, 5, CHexDirection::UP, HEXSIDE_RAIL);
    EXPECT_TRUE(m_game.IsRiverHexside(2, 2, 3, 3));
    EXPECT_TRUE(m_game.IsRiverHexside(3, 3, 2, 2));
    EXPECT_FALSE(m_game.IsRiverHexside(2, 2, 2, 3));
    EXPECT_FALSE(m_game.IsRiverHexside(2, 2, 4, 4)); // not adjacent
    EXPECT_TRUE(m_game.IsRoadConnected(3, 4, 3, 3));
    EXPECT_TRUE(m_game.HasRoadConnection(3, 4));
    EXPECT_FALSE(m_game.HasRoadConnection(2, 2));
    EXPECT_TRUE(m_game.HasRailHexside(5, 4, 5, 5));
    EXPECT_TRUE(m_game.HasRailLine(5, 4));
    EXPECT_FALSE(m_game.HasRailLine(3, 3));

    // Rivers vanish under Frozen conditions.
    m_game.m_groundCondition = CONDITION_FROZEN;
    EXPECT_FALSE(m_game.IsRiverHexside(2, 2, 3, 3));
    // The layer itself stays on the map, and the side marked HEXSIDE_RIVER answers to
    // HEXSIDE_GULLY too. Frozen ground is weighed in the river query, not in this one.
    EXPECT_TRUE(m_game.HasHexsideLayer(2, 2, 3, 3, HEXSIDE_GULLY));
}

TEST_F(CGameParametersRulesTest, BridgesIntactDamagedAndBuiltByUnits)
{
    // The two crossings differ in their bridge: the medium one at (2, 2) leaves the side
    // bridgeable by a unit, the heavy one at (6, 6) does not until it is damaged. The intact
    // checks have to come before the damage is set.
    SetHexside(2, 2, CHexDirection::DOWN, HEXSIDE_RIVER);
    SetHexside(2, 2, CHexDirection::DOWN, HEXSIDE_MED_BRIDGE);
    SetHexside(6, 6, CHexDirection::DOWN, HEXSIDE_RIVER);
    SetHexside(6, 6, CHexDirection::DOWN, HEXSIDE_HVY_BRIDGE);
    EXPECT_TRUE(m_game.HasIntactBridge(2, 3, 2, 2));
    EXPECT_TRUE(m_game.HasIntactBridgeAdjacent(2, 3));
    EXPECT_TRUE(m_game.IsBridgeableHexside(2, 2, 2, 3));
    EXPECT_FALSE(m_game.IsBridgeableHexside(6, 6, 6, 7)); // a heavy bridge stands
    m_game.SetDamagedHexsides(6, 6, CHexDirection::DOWN);
    EXPECT_TRUE(m_game.IsBridgeableHexside(6, 7, 6, 6));
    EXPECT_FALSE(m_game.HasIntactBridge(6, 6, 6, 7));
    m_game.SetDamagedHexsides(2, 2, CHexDirection::DOWN);
    EXPECT_FALSE(m_game.HasIntactBridgeAdjacent(2, 3));

    // An engineer maintaining a bridge spans the hexside it faces.
    EXPECT_TRUE(m_game.HasUnbridgedCrossingAdjacent(2, 2));
    Place(ENGINEER, 2, 3, MAINTAINING_BRIDGE, CHexDirection::UP);
    // The engineer stands in (2, 3) and faces Up, so its bridge is found from the far hex too, and
    // the crossing stops being bridgeable while it stands. The side toward (2, 4) is not spanned.
    EXPECT_TRUE(m_game.HasUnitBridge(2, 2, 2, 3));
    EXPECT_TRUE(m_game.HasUnitBridgeAdjacent(2, 2));
    EXPECT_FALSE(m_game.IsBridgeableHexside(2, 2, 2, 3));
    EXPECT_FALSE(m_game.HasUnbridgedCrossingAdjacent(2, 2));
    EXPECT_FALSE(m_game.HasUnitBridge(2, 3, 2, 4));

    // An anti-tank ditch is bridgeable too.
    m_game.m_antiTankDitches.At(8, 8) = CHexDirection(CHexDirection::UP);
    // The ditch is stored in (8, 8) as a direction; Up makes it the side shared with (8, 7).
    EXPECT_TRUE(m_game.IsBridgeableHexside(8, 7, 8, 8));
    EXPECT_TRUE(m_game.HasBridgeableHexside(8, 7));
    EXPECT_FALSE(m_game.HasBridgeableHexside(0, 0));
}

TEST_F(CGameParametersRulesTest, PontoonsWiredBridgesAndCoasts)
{
    m_game.m_map.GetCell(4, 4).terrain = KIND_WATER;
    m_game.m_map.GetCell(4, 5).terrain = KIND_WATER;
    EXPECT_TRUE(m_game.IsCoastalWaterHex(4, 4));
    EXPECT_FALSE(m_game.IsCoastalWaterHex(3, 3));
    EXPECT_FALSE(m_game.HasBridgedWaterAdjacent(4, 4));
    Place(ENGINEER, 4, 3, MAINTAINING_BRIDGE, CHexDirection::DOWN);
    // The question is about the water hex itself: (4, 4) is bridged because the engineer in (4, 3)
    // faces into it, and (4, 5) is not until an engineer stands in it.
    EXPECT_TRUE(m_game.HasBridgedWaterAdjacent(4, 4));
    EXPECT_FALSE(m_game.HasBridgedWaterAdjacent(4, 5));
    EXPECT_FALSE(m_game.HasBridgedWaterAdjacent(4, 3)); // land is never bridged water
    Place(ENGINEER, 4, 5, MAINTAINING_BRIDGE, CHexDirection::DOWN);
    EXPECT_TRUE(m_game.HasBridgedWaterAdjacent(4, 5));

    m_game.SetHexFlags(7, 7, HEX_BRIDGE_WIRED);
    // The flag on (7, 7) is seen from the hex above, not from the flagged hex itself.
    EXPECT_TRUE(m_game.HasWiredBridgeAdjacent(7, 6));
    EXPECT_FALSE(m_game.HasWiredBridgeAdjacent(7, 7));
}

TEST_F(CGameParametersRulesTest, PontoonAxesAndUnitBridgesFromAHex)
{
    m_game.m_map.GetCell(4, 4).terrain = KIND_WATER;
    // An engineer above the water faces down into it: the Up axis.
    Place(ENGINEER, 4, 3, MAINTAINING_BRIDGE, CHexDirection::DOWN);
    // HasUnitBridgeFrom looks at units in the named hex and at their facing, so the same bridge is
    // not found from (4, 4) looking Up.
    EXPECT_TRUE(m_game.HasUnitBridgeFrom(4, 3, CHexDirection::DOWN));
    EXPECT_FALSE(m_game.HasUnitBridgeFrom(4, 3, CHexDirection::UP));
    EXPECT_FALSE(m_game.HasUnitBridgeFrom(4, 4, CHexDirection::UP));
    // IsWaterHexBridged asks about an axis through the hex, named by one of its two directions:
    // the bridge answers for Up although the engineer faces Down.
    EXPECT_TRUE(m_game.IsWaterHexBridged(4, 4, CHexDirection::UP));
    EXPECT_FALSE(m_game.IsWaterHexBridged(4, 4, CHexDirection::UP_RIGHT));
    EXPECT_FALSE(m_game.IsWaterHexBridged(4, 4, CHexDirection::DOWN_RIGHT));
    // A unit facing away from the water, or not maintaining its bridge,
    // spans nothing; land is never bridged water.
    Place(ENGINEER, 3, 4, MAINTAINING_BRIDGE, CHexDirection::UP_LEFT);
    Place(ENGINEER, 5, 4, BUILDING_BRIDGE, CHexDirection::UP_LEFT);
    EXPECT_FALSE(m_game.IsWaterHexBridged(4, 4, CHexDirection::DOWN_RIGHT));
    EXPECT_FALSE(m_game.IsWaterHexBridged(4, 3, CHexDirection::UP));
    // One standing in the water spans it along its facing either way.
    Place(ENGINEER, 4, 4, MAINTAINING_BRIDGE, CHexDirection::UP_LEFT);
    EXPECT_TRUE(m_game.IsWaterHexBridged(4, 4, CHexDirection::DOWN_RIGHT));
    EXPECT_FALSE(m_game.IsWaterHexBridged(4, 4, CHexDirection::UP_RIGHT));
}

TEST_F(CGameParametersRulesTest, UnitsOfAHexAndOfASelection)
{
    Place(RIFLES, 1, 1, BROKEN);
    Place(TANKS, 1, 1);
    Place(HELICOPTER, 2, 2, TRAVEL_MODE);
    const int first[] = {1};
    const int both[] = {1, 2};
    EXPECT_FALSE(m_game.AreAllUnitsBroken(1, 1));
    // An empty hex, like the empty selection further down, counts as all broken because no unit
    // contradicts it. A caller that needs at least one unit has to check for that itself.
    EXPECT_TRUE(m_game.AreAllUnitsBroken(0, 0));
    EXPECT_TRUE(m_game.AreSelectedAllBroken(1, 1, first, 1));
    EXPECT_FALSE(m_game.AreSelectedAllBroken(1, 1, both, 2));
    EXPECT_TRUE(m_game.AreSelectedAllBroken(1, 1, both, 0));
    EXPECT_TRUE(m_game.AreAllFlyingHelicopters(2, 2));
    EXPECT_FALSE(m_game.AreAllFlyingHelicopters(1, 1));
    EXPECT_TRUE(m_game.AreSelectedAllFlyingHelicopters(2, 2, first, 1));
    EXPECT_FALSE(m_game.AreSelectedAllFlyingHelicopters(1, 1, first, 1));

    EXPECT_FALSE(m_game.HasUnitsCommittedToAssault(1, 1));
    // The mark lives in m_marks, apart from the status flags, and one marked unit is enough.
    m_game.GetStackAt(1, 1).GetTail()->value.m_marks |= MARK_COMMITTED_TO_ASSAULT;
    EXPECT_TRUE(m_game.HasUnitsCommittedToAssault(1, 1));
    EXPECT_FALSE(m_game.HasUnitLowOnAmmoOrFuel(1, 1));
    m_game.GetStackAt(1, 1).GetHead()->value.SetStatus(LOW_FUEL);
    EXPECT_TRUE(m_game.HasUnitLowOnAmmoOrFuel(1, 1));

    // Membership follows the chain of command: node 1 stands above these side 0 units, node 500 is
    // on the other side, and a unit's own record counts as well.
    EXPECT_TRUE(m_game.HasUnitOfOrganization(1, 1, m_game.m_ob.FindById(1)));
    EXPECT_FALSE(m_game.HasUnitOfOrganization(1, 1, m_game.m_ob.FindById(500)));
    EXPECT_TRUE(m_game.HasUnitOfOrganization(1, 1, Record(TANKS)));
}

TEST_F(CGameParametersRulesTest, EngineersThatHelpOthersCross)
{
    Place(ENGINEER, 3, 3);
    EXPECT_TRUE(m_game.HasIdleEngineer(3, 3, 0));
    EXPECT_FALSE(m_game.HasIdleEngineer(3, 3, 1));
    m_game.GetStackAt(3, 3).GetHead()->value.m_movementUsed = 1;
    EXPECT_FALSE(m_game.HasIdleEngineer(3, 3, 0));

    EXPECT_FALSE(m_game.HasSettingUpEngineerNear(3, 4, 0));
    // The engineer still has movement used, which ends idleness but does not matter here. Near
    // means the same hex or a neighbouring one; (3, 5) is two away.
    m_game.GetStackAt(3, 3).GetHead()->value.SetStatus(SETTING_UP);
    EXPECT_TRUE(m_game.HasSettingUpEngineerNear(3, 4, 0));
    EXPECT_TRUE(m_game.HasSettingUpEngineerNear(3, 3, 0));
    EXPECT_FALSE(m_game.HasSettingUpEngineerNear(3, 5, 0));
}

TEST_F(CGameParametersRulesTest, DistanceToTheNearestKnownEnemy)
{
    // 6 stands for no known enemy within 5 hexes. Detection is enough to be known here, unlike for
    // zones of control: from (5, 5) the unit at (5, 1) gives 4, and the closer one at (5, 4) gives
    // 1 once it is seen too.
    Place(ENEMY_RIFLES, 5, 1);
    Place(ENEMY_TANKS, 5, 4);
    EXPECT_EQ(m_game.DistanceToKnownEnemy(5, 5, 0), 6); // none seen yet
    m_game.m_spotLevels[0].At(5, 1) = SPOT_DETECTED;
    EXPECT_EQ(m_game.DistanceToKnownEnemy(5, 5, 0), 4);
    m_game.m_spotLevels[0].At(5, 4) = SPOT_IDENTIFIED;
    EXPECT_EQ(m_game.DistanceToKnownEnemy(5, 5, 0), 1);
    EXPECT_EQ(m_game.DistanceToKnownEnemy(5, 5, 1), 6);
    EXPECT_EQ(m_game.DistanceToKnownEnemy(0, 9, 0), 6); // beyond 5 hexes

    // The arguments are the hex, the range and the side: (5, 6) is 2 hexes from the unit at (5,
    // 4), and (5, 7) is 3.
    EXPECT_TRUE(m_game.IsSideWithinRange(5, 6, 2, 1));
    EXPECT_FALSE(m_game.IsSideWithinRange(5, 7, 2, 1));
}

TEST_F(CGameParametersRulesTest, ExitHexesBelongToTheOwnersSide)
{
    // A negative value marks an exit hex, so the objective worth 50 is none. The nationality picks
    // the side: here American is side 0 and East German side 1.
    m_game.m_objectives.At(0, 0) = CObjective{-50, NATIONALITY_AMERICAN};
    m_game.m_objectives.At(1, 0) = CObjective{50, NATIONALITY_AMERICAN};
    m_game.m_objectives.At(2, 0) = CObjective{-50, NATIONALITY_EAST_GERMAN};
    m_game.m_turnRecord.m_side = 0;
    EXPECT_TRUE(m_game.IsExitHexOfSide(0, 0, 0));
    // IsValidExitHex takes no side and goes by the one whose turn it is, which is why m_side is
    // switched below.
    EXPECT_TRUE(m_game.IsValidExitHex(0, 0));
    EXPECT_FALSE(m_game.IsExitHexOfSide(1, 0, 0));
    EXPECT_FALSE(m_game.IsValidExitHex(2, 0));
    EXPECT_TRUE(m_game.IsExitHexOfSide(2, 0, 1));
    m_game.m_turnRecord.m_side = 1;
    EXPECT_TRUE(m_game.IsValidExitHex(2, 0));
}

TEST_F(CGameParametersRulesTest, ObstaclesAndChemicalsAreKnownByFullKnowledgeOrIdentification)
{
    m_game.SetHexFlags(3, 3, HEX_OBSTACLES | HEX_CHEMICALS);
    EXPECT_TRUE(m_game.IsKnownObstacleHex(3, 3, 0));
    EXPECT_TRUE(m_game.IsKnownChemicalHex(3, 3, 1));
    EXPECT_FALSE(m_game.IsKnownObstacleHex(3, 4, 0));
    // The checks above need no spotting because full knowledge is on from the start. Without it a
    // side must have identified the hex, and side 0's spot level tells side 1 nothing.
    m_game.m_fullKnowledge = false;
    EXPECT_FALSE(m_game.IsKnownObstacleHex(3, 3, 0));
    EXPECT_FALSE(m_game.IsKnownChemicalHex(3, 3, 0));
    m_game.m_spotLevels[0].At(3, 3) = SPOT_IDENTIFIED;
    EXPECT_TRUE(m_game.IsKnownObstacleHex(3, 3, 0));
    EXPECT_TRUE(m_game.IsKnownChemicalHex(3, 3, 0));
    EXPECT_FALSE(m_game.IsKnownChemicalHex(3, 3, 1));
}

TEST_F(CGameParametersRulesTest, NamesOfCombinedUnitsAndReportTexts)
{
    CPlacedUnit platoon = Unit(PLATOON_A);
    EXPECT_EQ(m_game.GetPlacedUnitName(platoon), "1 Pl");
    platoon.SetStatus(COMBINED);
    platoon.m_carried.Append(Record(PLATOON_B));
    EXPECT_EQ(m_game.GetPlacedUnitName(platoon), "1 Pl +++");

    // A unit that carries every other unit of its parent takes its name.
    const CObOrganization* battalion = Record(RIFLES)->m_parent;
    CPlacedUnit everything = Unit(RIFLES);
    everything.SetStatus(COMBINED);
    for (const CObNode* child : battalion->m_children) {
        // Children may be organisations too, so units alone are appended, and the carrier itself
        // is skipped.
        if (child->IsUnit() && child->m_id != RIFLES)
            everything.m_carried.Append(child->AsUnit());
    }
    EXPECT_EQ(m_game.GetPlacedUnitName(everything), "1st Battalion +++");

    const CPlacedUnit tanks = Unit(TANKS);
    EXPECT_EQ(m_game.GetUnitReportText(tanks, 2, 3, true), "B Coy (1st Battalion)");
    EXPECT_EQ(m_game.GetDualViewUnitText(tanks, 2, 3), "<B Coy (1st Battalion)|B Coy (1st Battalion)> at (2, 3)");

    // The computer's side is hidden: texts judged by it name nothing, and a
    // hex of its own that the player has not seen shows no formation.
    m_game.m_hiddenSide = 1;
    // The text holds two views of the unit. Hiding side 1 blanks the second view of a side 0 unit,
    // and the first view of a side 1 unit below.
    EXPECT_EQ(m_game.GetDualViewUnitText(tanks, 2, 3), "<B Coy (1st Battalion)|Unknown> at (2, 3)");
    Place(ENEMY_TANKS, 5, 5);
    const CPlacedUnit enemy = Unit(ENEMY_TANKS);
    EXPECT_EQ(m_game.GetDualViewUnitText(enemy, 5, 5), "<Unknown|2nd Coy> at (5, 5)");
    // Identifying the hex for side 0 adds the formation to the second view; the first stays
    // Unknown while the side is hidden.
    m_game.m_spotLevels[0].At(5, 5) = SPOT_IDENTIFIED;
    EXPECT_EQ(m_game.GetDualViewUnitText(enemy, 5, 5), "<Unknown|2nd Coy (7th Battalion)> at (5, 5)");
}

TEST_F(CGameParametersRulesTest, MarkupInNamesIsCleanedInDualTexts)
{
    // Angle brackets and the bar frame the dual text, so inside a name the brackets become dashes
    // and the bar a space. Left in, they would split the text in the wrong place.
    const_cast<CObUnit*>(Record(TANKS))->m_name = "<B|Coy>";
    EXPECT_EQ(m_game.GetDualViewUnitText(Unit(TANKS), 0, 1),
              "<-B Coy- (1st Battalion)|-B Coy- (1st Battalion)> at (0, 1)");
}

TEST_F(CGameParametersRulesTest, MidnightTurnIsTheFirstNightTurnOfTheDay)
{
    m_game.m_parameters.m_nightTurnHours = 4;
    struct Case {
        int hour;
        bool midnight;
    };
    // With night turns of 4 hours the first one covers hours 0 to 3, so hour 4 is already outside.
    const Case cases[] = {{0, true}, {3, true}, {4, false}, {23, false}};
    for (const Case& c : cases) {
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        EXPECT_EQ(m_game.IsMidnightTurn(), c.midnight) << c.hour;
    }
}

TEST_F(CGameParametersRulesTest, FatigueGainScalesWithEchelonAndCarriedUnits)
{
    // A seed whose first draw is high, so that every k gives its own gain.
    int seed = 0;
    // Each try seeds anew and looks at the first draw alone. With a draw of at least 0.9, k of 2,
    // 4 and 6 gives gains of 18 to 20, 36 to 40 and 54 to 60, which cannot be confused; a draw
    // near 0 would give 0 for all three.
    do {
        SetRandomSeed(++seed);
    } while (Random() < 0.9);
    // The loop has used up the draw, so the seed is set again to get it back.
    SetRandomSeed(seed);
    const double draw = Random();

    struct Case {
        const char* what;
        int id;
        int carried;
        int k;
    };
    const Case cases[] = {
        {"company alone", RIFLES, 0, 6},
        {"company carrying one", RIFLES, 1, 4},
        {"company carrying two", RIFLES, 2, 2},
        {"platoon", PLATOON_A, 0, 6},
        {"platoon carrying two", PLATOON_A, 2, 6},
        {"battalion-sized headquarters", HQ_UNIT, 0, 2},
    };
    const_cast<CObUnit*>(Record(HQ_UNIT))->m_echelon = ECHELON_BATTALION;
    for (const Case& c : cases) {
        CPlacedUnit unit = Unit(c.id);
        for (int i = 0; i < c.carried; ++i)
            unit.m_carried.Append(Record(TANKS));
        // The roll has to start from the same point in the sequence as draw did, or the formula
        // below would not match.
        SetRandomSeed(seed);
        EXPECT_EQ(m_game.RollFatigueGain(unit, 10), static_cast<int>(draw * (10 * c.k + 1))) << c.what;
    }
    CPlacedUnit tired = Unit(RIFLES);
    tired.m_fatigue = 290;
    // 290 + 30 would be 320; the sum stops at 300.
    AddFatigue(tired, 30);
    EXPECT_EQ(tired.m_fatigue, 300);
    tired.m_fatigue = 310; // out of range already: left as it is
    AddFatigue(tired, 30);
    EXPECT_EQ(tired.m_fatigue, 310);
}

TEST_F(CGameParametersRulesTest, InfantryFightsWithTheEffectivenessOfItsShareOfMen)
{
    struct Case {
        int id;
        int strength;
        int share;  // "Infantry Strength of P% men"
        int effect; // "= E% effectiveness"
        int combat;
    };
    // Full strength 100: 70% men fight as 90, the line on to 100 above.
    const Case cases[] = {
        {RIFLES, 100, 70, 90, 100}, {RIFLES, 85, 70, 90, 95},  {RIFLES, 71, 70, 90, 90},
        {RIFLES, 70, 70, 90, 90},   {RIFLES, 35, 70, 90, 45},  {RIFLES, 1, 70, 90, 1},
        {RIFLES, 0, 70, 90, 0},     {RIFLES, 40, 50, 50, 40},  {RIFLES, 40, 100, 90, 40},
        {RIFLES, 40, 0, 90, 40},    {ENGINEER, 20, 70, 90, 25}, {TANKS, 5, 70, 90, 5},
        {HQ_UNIT, 10, 70, 90, 10},  {MORTAR, 10, 70, 90, 10},
    };
    // Below the share the line runs up from 0: 35 * 90 / 70 = 45. Above it, it climbs from the
    // effect to full strength: 90 + (85 - 70) * 10 / 30 = 95. The engineers' full strength is 40,
    // so 20 men are half and fight as 25. With a share of 0 or 100 the 40 men count as 40, and
    // tanks, headquarters and mortars keep their own strength.
    for (const Case& c : cases) {
        m_game.m_parameters.m_infantryStrengthPercent = c.share;
        m_game.m_parameters.m_infantryEffectivenessPercent = c.effect;
        CPlacedUnit unit = Unit(c.id);
        unit.m_strength = c.strength;
        EXPECT_EQ(m_game.GetCombatStrength(unit), c.combat) << c.id << " " << c.strength << " " << c.share;
    }
    // A record of no strength fights with what it has.
    CPlacedUnit reinforced = Unit(RIFLES);
    // The share is measured against the record's full strength, so with 0 there is nothing to
    // divide by and the unit's own 30 is used.
    const_cast<CObUnit*>(Record(RIFLES))->m_strength = 0;
    reinforced.m_strength = 30;
    EXPECT_EQ(m_game.GetCombatStrength(reinforced), 30);
}

TEST_F(CGameParametersRulesTest, DeceptionUnitsCountWithinTheirSidesRange)
{
    m_game.m_deceptionUnits.At(5, 3).Append(Unit(ENEMY_RIFLES));
    // The range belongs to the side that owns the deception unit. Side 0's larger 9 would put (5,
    // 6), 3 hexes away, in range if it were used for side 1's unit.
    m_game.m_parameters.m_deceptionRange[1] = 2;
    m_game.m_parameters.m_deceptionRange[0] = 9;
    EXPECT_TRUE(m_game.IsDeceptionUnitInRange(5, 5, 1));
    EXPECT_TRUE(m_game.IsDeceptionUnitInRange(5, 3, 1));
    EXPECT_FALSE(m_game.IsDeceptionUnitInRange(5, 6, 1));
    EXPECT_FALSE(m_game.IsDeceptionUnitInRange(5, 5, 0)); // the unit is side 1's
    EXPECT_FALSE(m_game.IsDeceptionUnitInRange(5, 5, -1));
    // A range of 0 leaves just the unit's own hex.
    m_game.m_parameters.m_deceptionRange[1] = 0;
    EXPECT_TRUE(m_game.IsDeceptionUnitInRange(5, 3, 1));
    EXPECT_FALSE(m_game.IsDeceptionUnitInRange(5, 4, 1));
    Place(ENEMY_RIFLES, 5, 4); // a unit on the map deceives nobody
    EXPECT_FALSE(m_game.IsDeceptionUnitInRange(5, 4, 1));
}

TEST_F(CGameParametersRulesTest, MoraleIsQualityLessFatigueSupplyShockAndIsolation)
{
    struct Case {
        int quality;
        int fatigue;
        unsigned status;
        int morale;
    };
    // Quality A starts at 6 and C at 4. Fatigue takes off 1 from 100, 2 from 200 and 4 from 300.
    // Low ammo and low fuel cost 1 point even together, as do disrupted and broken, and isolation
    // costs 1 more, so A with one flag of each kind has 6 - 3 = 3.
    const Case cases[] = {
        {QUALITY_A, 0, 0, 6},
        {QUALITY_A, 99, 0, 6},
        {QUALITY_A, 100, 0, 5},
        {QUALITY_A, 199, 0, 5},
        {QUALITY_A, 200, 0, 4},
        {QUALITY_A, 299, 0, 4},
        {QUALITY_A, 300, 0, 2},
        {QUALITY_A, 0, LOW_AMMO, 5},
        {QUALITY_A, 0, LOW_FUEL, 5},
        {QUALITY_A, 0, LOW_AMMO | LOW_FUEL, 5},
        {QUALITY_A, 0, DISRUPTED, 5},
        {QUALITY_A, 0, BROKEN, 5},
        {QUALITY_A, 0, DISRUPTED | BROKEN, 5},
        {QUALITY_A, 0, ISOLATED, 5},
        {QUALITY_A, 0, LOW_AMMO | DISRUPTED | ISOLATED, 3},
        {QUALITY_A, 300, LOW_AMMO | DISRUPTED | ISOLATED, 0}, // -1 counts as 0
        {QUALITY_C, 0, 0, 4},
        {QUALITY_F, 100, LOW_FUEL, 0},
        {QUALITY_X, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const_cast<CObUnit*>(Record(TANKS))->m_quality = c.quality;
        CPlacedUnit unit = Unit(TANKS, c.status);
        unit.m_fatigue = c.fatigue;
        EXPECT_EQ(GetMoraleValue(unit), c.morale) << c.quality << " " << c.fatigue << " " << c.status;
    }
}
