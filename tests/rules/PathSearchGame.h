#pragma once

#include "CGamePathSearch.h"
#include "CObNode.h"
#include "CObUnit.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "HexGeometry.h"
#include "core/UnitRecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Side 0 (American) below id 500, side 1 (Russian) above. Quality C: six
// points per km/h.
enum PathUnit : int {
    RIFLES = 2,       // foot, speed 10: 60 points
    TANKS = 3,        // tracked, speed 30: 180 points
    RIFLES_2 = 4,     // foot, speed 10
    ENEMY_RIFLES = 501,
    ENEMY_TANKS = 502, // Russian tanks, speed 30
};

inline std::string PathOobText()
{
    std::string text = "1 1000\nAmerican B 1 1st Battalion\n  Begin\n";
    text += UnitRecordLine({.id = RIFLES, .strength = 20, .speed = 10, .name = "A Coy"});
    text += UnitRecordLine({.id = TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .speed = 30,
                            .name = "B Coy", .component = "Tank"});
    text += UnitRecordLine({.id = RIFLES_2, .strength = 20, .speed = 10, .name = "C Coy"});
    text += "  End\nRussian B 500 7th Battalion\n  Begin\n";
    text += UnitRecordLine({.id = ENEMY_RIFLES, .strength = 20, .speed = 10, .name = "1st Coy"});
    text += UnitRecordLine({.id = ENEMY_TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .speed = 30,
                            .name = "2nd Coy", .component = "Tank"});
    return text + "  End\n";
}

using HexSet = std::set<std::pair<int, int>>;

// The path search over a clear, flat map at noon, side 0 to move. Every
// class pays 2 for open ground and 6 for forest; water cannot be entered; a
// primary road costs 1 in Travel Mode; a river is closed but where a heavy
// bridge spans it. SetUp may run again inside a test to start afresh.
class PathSearchTest : public ::testing::Test {
protected:
    static constexpr int CLEAR_COST = 2;
    static constexpr int FOREST_COST = 6;
    static constexpr int ROAD_COST = 1;

    void SetUp() override { MakeMap(16, 10); }

    void MakeMap(int width, int height)
    {
        InitialiseGameSettings();
        m_game = std::make_unique<CGamePathSearch>();
        std::istringstream in(PathOobText());
        ASSERT_TRUE(m_game->m_ob.Read(in));
        m_game->m_map = CHexMap(width, height);
        ASSERT_TRUE(m_game->LoadData());
        m_game->m_turnRecord.m_side = 0;
        m_game->m_turnRecord.m_date.m_hour = 12;
        CParameterData& p = m_game->m_parameters;
        for (int c = 0; c < MOVEMENT_CLASS_COUNT; ++c) {
            for (int g = 0; g < CParameterData::GROUND_CONDITION_COUNT; ++g)
                p.m_movementModifier[g][c] = 100;
            for (int t = 0; t < TERRAIN_COUNT; ++t)
                p.m_terrainMovementCost[t][c] = CLEAR_COST;
            p.m_terrainMovementCost[KIND_FOREST][c] = FOREST_COST;
            p.m_terrainMovementCost[KIND_WATER][c] = 0;
            p.m_terrainMovementCost[KIND_IMPASSIBLE][c] = 0;
            for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
                p.m_hexsideMovementCost[layer][c] = 0;
            p.m_hexsideMovementCost[HEXSIDE_PRIMARY][c] = ROAD_COST;
            p.m_hexsideMovementCost[HEXSIDE_RIVER][c] = -1;
        }
    }

    CPlacedUnit& Place(int id, int x, int y, unsigned int status = 0)
    {
        const CObNode* node = m_game->m_ob.FindById(id);
        EXPECT_TRUE(node && node->AsUnit()) << "no unit " << id;
        CPlacedUnit unit = CPlacedUnit::FromUnit(node ? node->AsUnit() : nullptr);
        unit.m_status = status;
        m_game->AddUnitToHex(unit, x, y);
        return m_game->GetStackAt(x, y).GetTail()->value;
    }

    const CObUnit& Record(int id) const { return *m_game->m_ob.FindById(id)->AsUnit(); }
    void SetTerrain(int x, int y, int terrain) { m_game->m_map.GetCell(x, y).terrain = terrain; }

    // Puts the layer on the hexside between two neighbours, on both hexes.
    void AddHexside(int x, int y, int nx, int ny, int layer)
    {
        CHexDirection d;
        d.SetBetween(x, y, nx, ny);
        ASSERT_TRUE(d.IsValid()) << "not neighbours";
        CHexMap::SetHexside(m_game->m_map.GetCell(x, y), d, layer);
        CHexMap::SetHexside(m_game->m_map.GetCell(nx, ny), d.Opposite(), layer);
    }

    // Lays the layer along a chain of neighbouring hexes.
    void AddPath(const std::vector<std::pair<int, int>>& hexes, int layer)
    {
        for (size_t i = 1; i < hexes.size(); ++i)
            AddHexside(hexes[i - 1].first, hexes[i - 1].second, hexes[i].first, hexes[i].second, layer);
    }

    void Identify(int side, int x, int y) { m_game->m_spotLevels[side].At(x, y) = SPOT_IDENTIFIED; }

    std::unique_ptr<CGamePathSearch> m_game;
};

inline std::vector<std::pair<int, int>> Hexes(const CHexList& path)
{
    std::vector<std::pair<int, int>> hexes;
    for (const CHexPair& hex : path)
        hexes.push_back({hex.GetX(), hex.GetY()});
    return hexes;
}

// Every step of the path goes to a neighbour, no hex twice.
inline void ExpectConnected(const CHexList& path)
{
    const std::vector<std::pair<int, int>> hexes = Hexes(path);
    for (size_t i = 1; i < hexes.size(); ++i)
        EXPECT_EQ(HexDistance(hexes[i - 1].first, hexes[i - 1].second, hexes[i].first, hexes[i].second), 1);
    EXPECT_EQ(HexSet(hexes.begin(), hexes.end()).size(), hexes.size()) << "a hex twice";
}

inline bool PathHolds(const CHexList& path, int x, int y)
{
    for (const CHexPair& hex : path)
        if (hex == CHexPair(x, y))
            return true;
    return false;
}
