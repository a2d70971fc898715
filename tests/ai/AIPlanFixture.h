#pragma once

#include "AIFixture.h"

#include "CObjective.h"
#include "CScheduledReinforcement.h"

// The computer's fixture with the helpers its planning tests share.
class AIPlanFixture : public AIFixture {
protected:
    // An objective of the side's nationality.
    void SetObjective(int x, int y, int value, int side)
    {
        const int nationality = Node(side == 0 ? CORPS : ENEMY_BATTALION)->m_nationality;
        m_game.m_objectives.At(x, y) = CObjective{value, nationality};
    }
    // The same enemy company in every hex of the column.
    void PlaceEnemyColumn(int x)
    {
        for (int y = 0; y < m_game.m_map.GetHeight(); ++y)
            Place(ENEMY_RIFLES, x, y);
    }
    // A group of the given units at the hex.
    CReinforcementGroup Group(std::initializer_list<int> ids, int x, int y, unsigned int flags = 0) const
    {
        CReinforcementGroup group;
        for (const int id : ids)
            group.m_units.Append(CPlacedUnit::FromUnit(Node(id)->AsUnit()));
        group.m_x = x;
        group.m_y = y;
        group.m_arrivalFlags = flags;
        return group;
    }
    void Schedule(const CReinforcementGroup& group)
    {
        CScheduledReinforcement scheduled;
        scheduled.m_group = group;
        m_game.m_scheduledReinforcements.Append(scheduled);
    }
    CHexPair Objective(int id) const
    {
        const CAIOrder* order = Order(id);
        return order ? order->m_objective : CHexPair(-2, -2);
    }
    int EnemyDistance(const CHexPair& hex) const { return m_game.GetEnemyDistance(hex.GetX(), hex.GetY()); }
    // The formation records of the side to move, as the planner makes them.
    CAIFormationList Records()
    {
        CAIFormationList list;
        m_game.BuildFormationRecords(list);
        return list;
    }
    const CAIFormation* Record(const CAIFormationList& list, int id) const
    {
        const CAIFormationList::Node* node = FindAIOrder(Node(id), list);
        return node ? &node->value : nullptr;
    }
    // The objectives the side's orders aim at, one per order.
    int CountOrdersAt(int side, const CHexPair& hex) const
    {
        int count = 0;
        for (const CAIOrder& order : m_game.GetOrderList(side))
            count += order.m_objective == hex ? 1 : 0;
        return count;
    }
};
