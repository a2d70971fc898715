#pragma once

#include "CGameSpotting.h"
#include "CObNode.h"
#include "CObUnit.h"
#include "GameFlags.h"
#include "core/CommandOobData.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

// The rules layers up to spotting, with the two answers of the computer
// opponent's fog of war under the test's control.
class SightGame : public CGameSpotting {
public:
    // Hexes held by this side count as empty to the occupancy test.
    int m_unseenSide = -1;
    bool m_hiddenAi[2] = {false, false};

    bool IsHexOccupied(int x, int y) const override
    {
        return GetHexSide(x, y) != m_unseenSide && CGameSpotting::IsHexOccupied(x, y);
    }
    bool IsSideHiddenAi(int side) const override { return (side == 0 || side == 1) && m_hiddenAi[side]; }
};

using HexSet = std::set<std::pair<int, int>>;

// A blank map at noon with visibility 3, flat and clear, forest 30 metres
// high, side 0 to move.
class SightTest : public ::testing::Test {
protected:
    static constexpr int NOON = 12;
    static constexpr int NIGHT = 23;
    static constexpr int FOREST_HEIGHT = 30;

    void SetUp() override { MakeMap(8, 8); }

    void MakeMap(int width, int height)
    {
        std::istringstream in(CommandOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(width, height);
        ASSERT_TRUE(m_game.LoadData());
        m_game.m_turnRecord.m_side = 0;
        m_game.m_turnRecord.m_date.m_hour = NOON;
        m_game.m_visibility = 3;
        m_game.m_parameters.m_terrainElevation[KIND_FOREST] = FOREST_HEIGHT;
    }

    // Puts the unit at the bottom of the hex's stack; answers it there.
    CPlacedUnit& Place(int id, int x, int y, unsigned int status = 0)
    {
        const CObNode* node = m_game.m_ob.FindById(id);
        EXPECT_TRUE(node && node->AsUnit()) << "no unit " << id;
        CPlacedUnit unit = CPlacedUnit::FromUnit(node ? node->AsUnit() : nullptr);
        unit.m_status = status;
        m_game.GetStackAt(x, y).Append(unit);
        return m_game.GetStackAt(x, y).GetTail()->value;
    }

    void SetTerrain(int x, int y, int terrain) { m_game.m_map.GetCell(x, y).terrain = terrain; }
    // Index into the default elevation table: 50 metres a step.
    void SetElevation(int x, int y, int index) { m_game.m_map.GetCell(x, y).elevationIndex = index; }
    int Level(int side, int x, int y) const { return m_game.m_spotLevels[side].At(x, y); }
    void SetLevel(int side, int x, int y, int level) { m_game.m_spotLevels[side].At(x, y) = level; }

    // Every hex of the map but those named.
    HexSet AllHexesBut(const HexSet& excluded) const
    {
        HexSet hexes;
        for (int x = 0; x < m_game.m_map.GetWidth(); ++x)
            for (int y = 0; y < m_game.m_map.GetHeight(); ++y)
                if (!excluded.count({x, y}))
                    hexes.insert({x, y});
        return hexes;
    }

    SightGame m_game;
};
