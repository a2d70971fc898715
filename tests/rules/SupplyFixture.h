#pragma once

#include "CGameEndTurnChecks.h"
#include "CObNode.h"
#include "CObUnit.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "core/UnitRecordText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Side 0: a division whose HQ commands a brigade with its own HQ, units
// under the division alone, and a Kampfgruppe of its own whose HQ no check
// of the command chain examines. Side 1: one battalion. Quality C
// throughout unless named.
enum SupplyUnit : int {
    DIVISION = 1,
    DIVISION_HQ = 2,      // command range 6
    SUPPLY_COLUMN = 3,    // supply range 4, strength 10
    SHIP = 4,
    FIGHTERS = 5,
    BRIGADE = 10,
    BRIGADE_HQ = 11,      // command range 4
    RIFLES = 12,          // foot, strength 100
    TANKS = 13,           // tracked, strength 10, needs fuel
    GUNS = 14,            // motorized artillery
    RIFLES_2 = 15,
    KAMPFGRUPPE = 30,
    KAMPFGRUPPE_HQ = 31,
    ENEMY_BATTALION = 500,
    ENEMY_HQ = 501,
    ENEMY_RIFLES = 502,
    ENEMY_RIFLES_2 = 503,
};

inline std::string SupplyOobText()
{
    std::string text = "1 1000\nAmerican D 1 1st Division\n  Begin\n";
    text += UnitRecordLine({.id = DIVISION_HQ, .type = "HQ", .movement = "MOT", .strength = 20, .softRange = 6,
                            .echelon = "D.", .name = "Div HQ", .component = "Staff"});
    text += UnitRecordLine({.id = SUPPLY_COLUMN, .type = "SUP", .movement = "MOT", .strength = 10, .softRange = 4,
                            .name = "Supply Coy", .component = "Trucks"});
    text += UnitRecordLine({.id = SHIP, .type = "DES", .movement = "NAV", .strength = 1, .name = "Destroyer",
                            .component = "DD"});
    text += UnitRecordLine({.id = FIGHTERS, .type = "FI", .movement = "AIR", .strength = 4, .speed = 100,
                            .name = "Fighters", .component = "Jet"});
    text += "  G 10 1st Brigade\n    Begin\n";
    text += UnitRecordLine({.id = BRIGADE_HQ, .type = "HQ", .movement = "MOT", .strength = 20, .softRange = 4,
                            .echelon = "G.", .name = "Bde HQ", .component = "Staff"});
    text += UnitRecordLine({.id = RIFLES, .strength = 100, .speed = 4, .softAttack = 5, .name = "A Coy"});
    text += UnitRecordLine({.id = TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .speed = 10,
                            .softAttack = 8, .name = "B Coy", .component = "Tank"});
    text += UnitRecordLine({.id = GUNS, .type = "ART", .movement = "MOT", .strength = 6, .speed = 10,
                            .abilities = ABILITY_INDIRECT_FIRE, .softAttack = 20, .name = "A Btry",
                            .component = "Howitzer"});
    text += UnitRecordLine({.id = RIFLES_2, .strength = 100, .speed = 4, .softAttack = 5, .name = "C Coy"});
    text += "    End\n  End\nAmerican KG 30 KG Nord\n  Begin\n";
    text += UnitRecordLine({.id = KAMPFGRUPPE_HQ, .type = "HQ", .movement = "MOT", .strength = 20, .softRange = 4,
                            .echelon = "KG.", .name = "KG HQ", .component = "Staff"});
    text += "  End\nEast-German B 500 7th Battalion\n  Begin\n";
    text += UnitRecordLine({.id = ENEMY_HQ, .type = "HQ", .movement = "MOT", .strength = 20, .softRange = 4,
                            .echelon = "B.", .name = "Staff", .component = "Staff"});
    text += UnitRecordLine({.id = ENEMY_RIFLES, .strength = 100, .speed = 4, .softAttack = 5, .name = "1st Coy"});
    text += UnitRecordLine({.id = ENEMY_RIFLES_2, .strength = 100, .speed = 4, .softAttack = 5, .name = "2nd Coy"});
    return text + "  End\n";
}

// Every class pays 6 points for land (12 for forest, marsh closed to
// vehicles) and cannot enter water but ships, which pay 2; a primary road
// costs 2; the ground condition changes nothing.
inline void SetSupplyMovementTables(CParameterData& parameters)
{
    for (int c = 0; c < MOVEMENT_CLASS_COUNT; ++c) {
        const bool naval = c == MOVEMENT_NAVAL;
        const bool vehicle = c >= MOVEMENT_MOTORCYCLE && c <= MOVEMENT_TRACKED;
        for (int g = 0; g < CParameterData::GROUND_CONDITION_COUNT; ++g)
            parameters.m_movementModifier[g][c] = 100;
        for (int t = 0; t < TERRAIN_COUNT; ++t)
            parameters.m_terrainMovementCost[t][c] = naval ? 0 : 6;
        parameters.m_terrainMovementCost[KIND_FOREST][c] = naval ? 0 : 12;
        parameters.m_terrainMovementCost[KIND_MARSH][c] = vehicle || naval ? 0 : 9;
        parameters.m_terrainMovementCost[KIND_WATER][c] = naval ? 2 : 0;
        parameters.m_terrainMovementCost[KIND_IMPASSIBLE][c] = 0;
        for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
            parameters.m_hexsideMovementCost[layer][c] = 0;
        parameters.m_hexsideMovementCost[HEXSIDE_PRIMARY][c] = 2;
    }
}

// The supply and end-of-turn layers over a 12 x 8 clear, flat map at noon,
// side 0 to move, unphased turns, no supply source. SetUp may run again
// inside a test to start afresh.
class SupplyTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 12;
    static constexpr int HEIGHT = 8;

    void SetUp() override
    {
        InitialiseGameSettings();
        std::istringstream in(SupplyOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(WIDTH, HEIGHT);
        ASSERT_TRUE(m_game.LoadData());
        m_game.m_turnRecord.m_side = 0;
        m_game.m_turnRecord.m_date.m_hour = 12;
        m_game.SetOptionalRules(0);
        m_game.m_parameters = CParameterData();
        SetSupplyMovementTables(m_game.m_parameters);
    }

    CPlacedUnit& Place(int id, int x, int y, unsigned int status = 0)
    {
        const CObNode* node = m_game.m_ob.FindById(id);
        EXPECT_TRUE(node && node->AsUnit()) << "no unit " << id;
        CPlacedUnit unit = CPlacedUnit::FromUnit(node ? node->AsUnit() : nullptr);
        unit.m_status = status;
        m_game.AddUnitToHex(unit, x, y);
        return m_game.GetStackAt(x, y).GetTail()->value;
    }
    CObUnit& Record(int id) { return *m_game.m_ob.FindById(id)->AsUnit(); }
    void SetSource(int x, int y, int side, int value) { m_game.m_supplySources.At(x, y) = {side, value}; }
    void SetTerrain(int x, int y, int terrain) { m_game.m_map.GetCell(x, y).terrain = terrain; }
    // Puts the layer on the hexside between two neighbours, on both hexes.
    void AddHexside(int x, int y, int nx, int ny, int layer)
    {
        CHexDirection d;
        d.SetBetween(x, y, nx, ny);
        ASSERT_TRUE(d.IsValid()) << "not neighbours";
        CHexMap::SetHexside(m_game.m_map.GetCell(x, y), d, layer);
        CHexMap::SetHexside(m_game.m_map.GetCell(nx, ny), d.Opposite(), layer);
    }
    // A motorized move over clear ground costs the points.
    void SetTruckClearCost(int points)
    {
        m_game.m_parameters.m_terrainMovementCost[KIND_CLEAR][MOVEMENT_MOTORIZED] = points;
    }

    std::string Trace()
    {
        CStr report;
        m_changed.Clear();
        m_game.TraceSupply(report, m_changed);
        return report.GetText();
    }
    bool IsIsolated(int x, int y, int position = 1) const
    {
        const CStackNode* node = m_game.GetStackAt(x, y).GetHead();
        for (int i = 1; node && i < position; ++i)
            node = node->next;
        return node && node->value.HasStatus(ISOLATED);
    }
    std::vector<std::pair<int, int>> Changed() const
    {
        std::vector<std::pair<int, int>> hexes;
        for (const CHexPair& hex : m_changed)
            hexes.push_back({hex.GetX(), hex.GetY()});
        return hexes;
    }

    CGameEndTurnChecks m_game;
    CHexList m_changed;
};
