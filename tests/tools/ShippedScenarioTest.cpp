// The shipped scenario as the build leaves it in the folder the game runs
// from (the tests' working folder), read with the game's own readers.

#include "COrderOfBattle.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CParameterData.h"
#include "GameStartup.h"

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
        InitialiseGameSettings();
        std::ifstream in("Marrach.oob");
        ASSERT_TRUE(in) << "the build puts Marrach.oob into the run folder";
        ASSERT_TRUE(m_orderOfBattle.Read(in));
        CollectUnits(m_orderOfBattle.m_nodes, m_units);
    }

    std::vector<const CObUnit*> UnitsOfSide(int side) const
    {
        std::vector<const CObUnit*> units;
        for (const CObUnit* unit : m_units)
            if (GetNationalitySide(unit->m_nationality) == side)
                units.push_back(unit);
        return units;
    }

    COrderOfBattle m_orderOfBattle;
    std::vector<const CObUnit*> m_units;
};

TEST_F(ShippedOrderOfBattle, EachSideIsADivisionOfTwoNationsWithEveryKindOfUnit)
{
    const struct {
        int side;
        ENationality nations[2];
    } sides[] = {
        {0, {NATIONALITY_AMERICAN, NATIONALITY_WEST_GERMAN}},
        {1, {NATIONALITY_RUSSIAN, NATIONALITY_EAST_GERMAN}},
    };
    const EUnitType kinds[] = {HQ, INF, ARM, REC, ART, MOR, ROC, AT, AA, ENG, SUP};
    for (const auto& s : sides) {
        const std::vector<const CObUnit*> units = UnitsOfSide(s.side);
        EXPECT_GE(units.size(), 30u) << s.side;
        EXPECT_LE(units.size(), 60u) << s.side;
        std::set<int> nations;
        std::set<int> types;
        int bridgeLayers = 0;
        int helicopters = 0;
        int aircraft = 0;
        for (const CObUnit* unit : units) {
            nations.insert(unit->m_nationality);
            types.insert(unit->m_type);
            bridgeLayers += unit->IsBridgeLayer();
            helicopters += unit->m_movementClass == MOVEMENT_HELICOPTER;
            aircraft += unit->IsAircraft();
        }
        EXPECT_EQ(nations, std::set<int>(std::begin(s.nations), std::end(s.nations))) << s.side;
        for (const EUnitType kind : kinds)
            EXPECT_TRUE(types.count(kind)) << "side " << s.side << " lacks " << GetUnitTypeToken(kind);
        EXPECT_GE(bridgeLayers, 1) << s.side;
        EXPECT_GE(helicopters, 1) << s.side;
        EXPECT_GE(aircraft, 2) << s.side;
    }
}

TEST_F(ShippedOrderOfBattle, IdsAreUniqueAndBelowTheNextFreeId)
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
