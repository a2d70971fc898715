/*
 * Builds a small two-sided order of battle as text, reads it into a game and gives tests helpers
 * to place units and look up orders. The enum's ids tie the parts together: the text declares
 * nodes under them, and the helpers find the nodes again by the same numbers. SetUp must finish
 * before a helper is used, since it fills the order of battle that they search. They all work on
 * the one game object of the fixture.
 */
#pragma once

#include "CGame.h"
#include "CObNode.h"
#include "CObUnit.h"
#include "core/UnitRecordText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

// Organisations and units of the computer's fixture. Side 0: a corps of
// three divisions with HQs; the first division holds a brigade without an
// HQ. Side 1: one battalion.
enum AIFixtureNode : int {
    CORPS = 10,
    CORPS_HQ = 11,
    DIVISION_1 = 20,
    DIVISION_1_HQ = 21,
    BRIGADE = 30,
    BRIGADE_RIFLES = 31,
    BRIGADE_TANKS = 32,
    DIVISION_2 = 40,
    DIVISION_2_HQ = 41,
    DIVISION_2_RIFLES = 42,
    DIVISION_3 = 50,
    DIVISION_3_HQ = 51,
    COMPANY_RIFLES = 60, // a unit straight under the corps
    ENEMY_BATTALION = 500,
    ENEMY_RIFLES = 501,
    ENEMY_TANKS = 502,
};

// The organisation ids stand as literals in the text (10, 20, 30, 40, 50, 500), so a change to
// their enum values must be repeated here. Unit ids are taken from the enum.
inline std::string AIFixtureOobText()
{
    const auto unit = [](int id, const std::string& type, const std::string& echelon, const std::string& name) {
        return UnitRecordLine({.id = id, .type = type, .echelon = echelon, .name = name});
    };
    return "1 1000\n"
           "American K 10 1st Corps\n  Begin\n"
        + unit(CORPS_HQ, "HQ", "K.", "Corps HQ") + unit(COMPANY_RIFLES, "INF", "C.", "Corps Rifles")
        + "  D 20 1st Division\n    Begin\n" + unit(DIVISION_1_HQ, "HQ", "D.", "1st HQ")
        + "    G 30 1st Brigade\n      Begin\n" + unit(BRIGADE_RIFLES, "INF", "B.", "1-1 Rifles")
        + unit(BRIGADE_TANKS, "ARM", "B.", "1-2 Armor") + "      End\n    End\n"
        + "  D 40 2nd Division\n    Begin\n" + unit(DIVISION_2_HQ, "HQ", "D.", "2nd HQ")
        + unit(DIVISION_2_RIFLES, "INF", "B.", "2-1 Rifles") + "    End\n"
        + "  D 50 3rd Division\n    Begin\n" + unit(DIVISION_3_HQ, "HQ", "D.", "3rd HQ") + "    End\n"
        + "  End\n"
          "East-German B 500 7th Battalion\n  Begin\n"
        + unit(ENEMY_RIFLES, "INF", "C.", "1st Coy") + unit(ENEMY_TANKS, "ARM", "C.", "2nd Coy") + "  End\n";
}

// The whole game state over a clear, flat map at noon, side 0 to move.
class AIFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(AIFixtureOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        const auto [width, height] = MapSize();
        m_game.m_map = CHexMap(width, height);
        ASSERT_TRUE(m_game.LoadData());
        m_game.m_turnRecord.m_side = 0;
        m_game.m_turnRecord.m_date.m_hour = 12;
        CRandomChooser::SetSeed(7);
        // Every class pays 2 for a hex and cannot enter water.
        CParameterData& p = m_game.m_parameters;
        for (int c = 0; c < MOVEMENT_CLASS_COUNT; ++c) {
            for (int g = 0; g < CParameterData::GROUND_CONDITION_COUNT; ++g)
                p.m_movementModifier[g][c] = 100;
            for (int t = 0; t < TERRAIN_COUNT; ++t)
                p.m_terrainMovementCost[t][c] = 2;
            // These zeros must follow the terrain loop, which would otherwise put the cost back to
            // 2.
            p.m_terrainMovementCost[KIND_WATER][c] = 0;
            p.m_terrainMovementCost[KIND_IMPASSIBLE][c] = 0;
        }
    }

    // SetUp calls this, not a constructor, so an override in a derived fixture takes effect.
    // kWidth and kHeight still stay 16 then.
    virtual std::pair<int, int> MapSize() const { return {kWidth, kHeight}; }

    // An unknown id records a failure but does not stop the test: null is returned.
    const CObNode* Node(int id) const
    {
        const CObNode* node = m_game.m_ob.FindById(id);
        EXPECT_TRUE(node) << "no node " << id;
        return node;
    }
    void Place(int id, int x, int y)
    {
        m_game.AddUnitToHex(CPlacedUnit::FromUnit(Node(id)->AsUnit()), x, y);
    }
    // The organisation ids of the side's orders, in list order.
    std::string OrderIds(int side) const
    {
        // Ids are parted by single spaces, such as "20 40"; a side without orders gives an empty
        // string.
        std::string ids;
        for (const CAIOrder& order : m_game.GetOrderList(side))
            ids += (ids.empty() ? "" : " ") + std::to_string(order.m_organization->m_id);
        return ids;
    }
    // Searches side 0's list, then side 1's, and answers null if neither holds an order. The
    // pointer leads into the list itself, so it shows later changes and must not be used once that
    // order is removed.
    const CAIOrder* Order(int id) const
    {
        const CObNode* node = Node(id);
        for (int side = 0; side < 2; ++side) {
            if (CAIOrderList::Node* order = FindAIOrder(node, m_game.GetOrderList(side)))
                return &order->value;
        }
        return nullptr;
    }

    static constexpr int kWidth = 16;
    static constexpr int kHeight = 16;
    CGame m_game;
};
