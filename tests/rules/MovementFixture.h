#pragma once

#include "CGameMovement.h"
#include "CObNode.h"
#include "CObUnit.h"
#include "GameFlags.h"
#include "core/UnitRecordText.h"
#include "rules/MovementTables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Units of side 0 (ids below 500) and side 1 (above 500). Quality C, so the
// allowance is six points per km/h.
enum MovementUnit : int {
    RIFLES = 2,        // foot infantry, speed 4: 24 points
    TANKS = 3,         // tracked armor, speed 10: 60 points
    TRUCKS = 4,        // motorized infantry, speed 20: 120 points, 24 on foot
    GUNS = 5,          // towed artillery, speed 10
    HELICOPTERS = 6,   // speed 50: 300 points
    SHIP = 7,          // speed 10
    ENGINEERS = 8,     // foot engineers, speed 4
    BRIDGE_LAYER = 9,  // tracked bridge engineers, speed 10
    COMMANDOS = 10,    // speed 4
    TRAIN = 11,        // rail artillery, speed 10
    AMPHIBIANS = 12,   // amphibious tanks, speed 10
    FLAIL = 13,        // tracked mine clearers, speed 10
    ARMORED_CARS = 14, // recon, speed 20
    FIXED_GUN = 15,    // foot anti-tank gun without a speed
    SUPPLY = 16,       // motorized supply column, speed 10
    HEAVY_GUNS = 17,   // towed heavy artillery, speed 10
    SCOUTS = 18,       // foot recon, speed 4, quality A
    PLATOON_1 = 19,    // two platoons of one component
    PLATOON_2 = 20,
    HQ_UNIT = 21,
    ENEMY_RIFLES = 501,
    ENEMY_TANKS = 502,
    ENEMY_HQ = 503,
};

inline std::string MovementOobText()
{
    const std::vector<UnitSpec> side0 = {
        {.id = RIFLES, .strength = 100, .speed = 4, .softAttack = 5, .name = "A Coy"},
        {.id = TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .speed = 10, .softAttack = 8, .name = "B Coy",
         .component = "Tank"},
        {.id = TRUCKS, .movement = "MOT", .strength = 100, .speed = 20, .softAttack = 5, .name = "C Coy"},
        {.id = GUNS, .type = "ART", .movement = "MOT", .strength = 6, .speed = 10, .abilities = ABILITY_INDIRECT_FIRE,
         .softAttack = 20, .name = "A Btry", .component = "Howitzer"},
        {.id = HELICOPTERS, .type = "ARM", .movement = "HEL", .strength = 4, .speed = 50, .softAttack = 6,
         .name = "Flight", .component = "Gunship"},
        {.id = SHIP, .type = "DES", .movement = "NAV", .strength = 1, .speed = 10, .name = "Destroyer",
         .component = "DD"},
        {.id = ENGINEERS, .type = "ENG", .strength = 40, .speed = 4, .name = "Pioneers", .component = "Sappers"},
        {.id = BRIDGE_LAYER, .type = "ENG", .movement = "TRK", .strength = 5, .speed = 10,
         .abilities = ABILITY_BRIDGE_ENGINEER, .name = "Bridge Coy", .component = "Bridger"},
        {.id = COMMANDOS, .type = "COM", .strength = 20, .speed = 4, .name = "Raiders", .component = "Raider"},
        {.id = TRAIN, .type = "ART", .movement = "RL", .strength = 4, .speed = 10, .abilities = ABILITY_INDIRECT_FIRE,
         .name = "Rail Btry", .component = "Rail Gun"},
        {.id = AMPHIBIANS, .type = "ARM", .movement = "TRK", .strength = 10, .speed = 10,
         .abilities = ABILITY_AMPHIBIOUS, .name = "Amphibians", .component = "Amtrac"},
        {.id = FLAIL, .type = "ENG", .movement = "TRK", .strength = 5, .speed = 10, .abilities = ABILITY_MINE_CLEARING,
         .name = "Flails", .component = "Flail"},
        {.id = ARMORED_CARS, .type = "REC", .movement = "PM", .strength = 6, .speed = 20, .name = "Cavalry",
         .component = "Scout Car"},
        {.id = FIXED_GUN, .type = "AT", .strength = 4, .speed = 0, .softAttack = 4, .name = "AT Gun",
         .component = "Pak"},
        {.id = SUPPLY, .type = "SUP", .movement = "MOT", .strength = 10, .speed = 10, .name = "Supply",
         .component = "Trucks"},
        {.id = HEAVY_GUNS, .type = "HART", .movement = "MOT", .strength = 4, .speed = 10,
         .abilities = ABILITY_INDIRECT_FIRE, .softAttack = 30, .name = "Heavy Btry", .component = "Heavy Gun"},
        {.id = SCOUTS, .type = "REC", .strength = 20, .quality = QUALITY_A, .speed = 4, .name = "Scouts",
         .component = "Scout"},
        {.id = PLATOON_1, .strength = 30, .speed = 4, .echelon = "P.", .name = "1 Pl", .component = "Section"},
        {.id = PLATOON_2, .strength = 30, .speed = 4, .echelon = "P.", .name = "2 Pl", .component = "Section"},
        {.id = HQ_UNIT, .type = "HQ", .movement = "MOT", .strength = 20, .speed = 10, .name = "HQ",
         .component = "Staff"},
    };
    const std::vector<UnitSpec> side1 = {
        {.id = ENEMY_RIFLES, .strength = 100, .speed = 4, .softAttack = 5, .name = "1st Coy"},
        {.id = ENEMY_TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .speed = 10, .softAttack = 8,
         .name = "2nd Coy", .component = "Tank"},
        {.id = ENEMY_HQ, .type = "HQ", .movement = "MOT", .strength = 20, .speed = 10, .name = "Staff",
         .component = "Staff"},
    };
    return TwoSideOobText(side0, side1);
}

// The movement layer over an 8 x 8 clear, flat map at noon, side 0 to move,
// unphased turns. SetUp may run again inside a test to start afresh.
class MovementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(MovementOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(8, 8);
        ASSERT_TRUE(m_game.LoadData());
        m_game.m_turnRecord.m_side = 0;
        m_game.m_turnRecord.m_date.m_hour = 12;
        m_game.m_visibility = 3;
        m_game.m_groundCondition = CONDITION_NORMAL;
        m_game.SetOptionalRules(0);
        m_game.m_fullKnowledge = true;
        m_game.m_parameters = CParameterData();
        SetMovementTables(m_game.m_parameters);
        g_lastRuleMessage = "";
    }

    CPlacedUnit Unit(int id, unsigned int status = 0) const
    {
        const CObNode* node = m_game.m_ob.FindById(id);
        EXPECT_TRUE(node && node->AsUnit()) << "no unit " << id;
        CPlacedUnit unit = CPlacedUnit::FromUnit(node ? node->AsUnit() : nullptr);
        unit.m_status = status;
        return unit;
    }
    // Puts the unit at the bottom of the hex's stack; answers it there.
    CPlacedUnit& Place(int id, int x, int y, unsigned int status = 0, CHexDirection facing = CHexDirection::UP)
    {
        CPlacedUnit unit = Unit(id, status);
        unit.m_facing = facing;
        m_game.AddUnitToHex(unit, x, y);
        return m_game.GetStackAt(x, y).GetTail()->value;
    }
    void SetHexside(int x, int y, CHexDirection d, int layer)
    {
        CHexMap::SetHexside(m_game.m_map.GetCell(x, y), d, layer);
    }
    void SetTerrain(int x, int y, int terrain) { m_game.m_map.GetCell(x, y).terrain = terrain; }
    // Index into the default elevation table: 50 metres a step.
    void SetElevation(int x, int y, int index) { m_game.m_map.GetCell(x, y).elevationIndex = index; }
    void SetLevel(int side, int x, int y, int level) { m_game.m_spotLevels[side].At(x, y) = level; }

    // The cost of a lone unit's move, its own stacking moving.
    int Cost(const CPlacedUnit& unit, int x, int y, int nx, int ny)
    {
        return m_game.GetMoveCost(unit, x, y, nx, ny, 1, m_game.GetStackingStrength(unit));
    }

    CGameMovement m_game;
};

// A cost and, for a refusal, its reason.
struct CostCase {
    const char* what;
    int id;
    unsigned int status;
    int cost;
    const char* reason; // "" when the move is allowed
};

// The result of a move as "cost" or "0: reason", for one comparison.
inline std::string CostText(int cost)
{
    return cost > 0 ? std::to_string(cost) : "0: " + std::string(g_lastRuleMessage);
}

inline std::string ExpectedText(const CostCase& c)
{
    return c.cost > 0 ? std::to_string(c.cost) : "0: " + std::string(c.reason);
}
