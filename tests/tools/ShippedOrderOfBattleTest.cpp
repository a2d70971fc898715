// The shipped order of battle as the build leaves it in the folder the game
// runs from (the tests' working folder), read with the game's own reader.

#include "COrderOfBattle.h"
#include "CObOrganization.h"
#include "CObUnit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

namespace {

void CollectUnits(const CObNodeList& nodes, std::vector<const CObUnit*>& units)
{
    for (const CObNode* node : nodes) {
        if (const CObUnit* unit = node->AsUnit())
            units.push_back(unit);
        else
            CollectUnits(static_cast<const CObOrganization*>(node)->m_children, units);
    }
}

class ShippedOrderOfBattle : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream in("Marrach.oob");
        ASSERT_TRUE(in) << "the build puts Marrach.oob into the run folder";
        ASSERT_TRUE(m_orderOfBattle.Read(in));
        CollectUnits(m_orderOfBattle.m_nodes, m_units);
    }

    COrderOfBattle m_orderOfBattle;
    std::vector<const CObUnit*> m_units;
};

TEST_F(ShippedOrderOfBattle, UnitsHaveUniqueIdsAndTheValuesTheirKindNeeds)
{
    std::set<int> ids;
    for (const CObUnit* unit : m_units) {
        EXPECT_TRUE(ids.insert(unit->m_id).second) << unit->m_id;
        EXPECT_LT(unit->m_id, m_orderOfBattle.m_nextId);
        EXPECT_GT(unit->m_strength, 0) << unit->m_id;
        // Every unit that fights has an attack; HQs command within their range.
        if (unit->IsHQ()) {
            EXPECT_GT(unit->m_softRange, 0) << unit->m_id;
        } else if (unit->m_type != SUP && unit->m_type != RA && !unit->IsBridgeLayer()) {
            EXPECT_TRUE(unit->HasAttackFactors()) << unit->m_id;
        }
        if (!unit->IsAircraft()) {
            EXPECT_GT(unit->m_speed, 0) << unit->m_id;
        }
    }
}

} // namespace
