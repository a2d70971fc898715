/*
 * Checks what CGameParameters answers about the hour of the turn, the units of a hex, the chain of
 * command and corps attachments. The fixture reads an order of battle from text, gives the game a
 * small map and loads its data, so each test starts from a fresh game. The tests then write game
 * fields or place units and ask their questions. Numbers such as 5 or 21 are ids in that order of
 * battle.
 */
#include "CGameParameters.h"

#include "CObOrganization.h"
#include "core/CommandOobData.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class ParameterQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of battle and the map are in place before LoadData runs. A failed ASSERT here
        // keeps the test body from running on a half-built game.
        std::istringstream in(CommandOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(4, 4);
        ASSERT_TRUE(m_game.LoadData());
    }

    // id must name a unit of the order of battle, as the lookup result is used unchecked.
    CPlacedUnit Unit(int id) const { return CPlacedUnit::FromUnit(m_game.m_ob.FindById(id)->AsUnit()); }
    const CObNode* Node(int id) const { return m_game.m_ob.FindById(id); }

    CGameParameters m_game;
};

TEST_F(ParameterQueryTest, TimeOfDayByTheHourOfTheTurn)
{
    struct Case {
        int dawn;
        int dusk;
        bool dawnAndDusk;
        int hour;
        bool daylight;
        bool dawnTurn;
        bool duskTurn;
    };
    // With dawn and dusk turns, hours 4 to 18 are daylight and the two end hours are the special
    // turns. Without them hour 18 is already night, and hour 4 is plain daylight.
    const Case cases[] = {
        {4, 18, true, 3, false, false, false},   {4, 18, true, 4, true, true, false},
        {4, 18, true, 12, true, false, false},   {4, 18, true, 17, true, false, false},
        {4, 18, true, 18, true, false, true},    {4, 18, true, 19, false, false, false},
        {4, 18, false, 4, true, false, false},   {4, 18, false, 18, false, false, false},
        {6, 20, true, 5, false, false, false},   {6, 20, true, 20, true, false, true},
    };
    for (const Case& c : cases) {
        m_game.m_parameters.m_dawnHour = c.dawn;
        m_game.m_parameters.m_duskHour = c.dusk;
        m_game.m_parameters.m_hasDawnAndDusk = c.dawnAndDusk;
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        SCOPED_TRACE(testing::Message() << "dawn " << c.dawn << " dusk " << c.dusk << " with turns "
                                        << c.dawnAndDusk << " hour " << c.hour);
        EXPECT_EQ(m_game.IsDaylight(), c.daylight);
        EXPECT_EQ(m_game.IsDawnTurn(), c.dawnTurn);
        EXPECT_EQ(m_game.IsDuskTurn(), c.duskTurn);
    }
}

TEST_F(ParameterQueryTest, CountsTheUnitsOfOneHex)
{
    m_game.AddUnitToHex(Unit(5), 1, 2);
    m_game.AddUnitToHex(Unit(6), 1, 2);
    // Hex (2, 1) mirrors (1, 2), so swapped coordinates would give wrong counts.
    m_game.AddUnitToHex(Unit(21), 2, 1);
    EXPECT_EQ(m_game.CountUnitsInHex(1, 2), 2);
    EXPECT_EQ(m_game.CountUnitsInHex(2, 1), 1);
    EXPECT_EQ(m_game.CountUnitsInHex(2, 2), 0);
}

TEST_F(ParameterQueryTest, CommandingOrganisationIsTheNearestOneWithAnHq)
{
    struct Case {
        int unit;
        bool hqFromAbove;
        int organisation; // -1: none
    };
    const Case cases[] = {
        {4, false, 1},   // through its battalion, which has no HQ
        {5, true, 1},    // the flag changes nothing for a unit that is no HQ
        {12, false, 10}, // directly under its division
        {2, false, 1},   // an HQ commands its own organisation
        {2, true, -1},   // nothing above the division
        {16, false, -1}, // no HQ anywhere above
        {21, false, -1},
    };
    for (const Case& c : cases) {
        const CObOrganization* organisation = m_game.GetCommandingOrganization(Unit(c.unit), c.hqFromAbove);
        // The result is compared by address with the node found by id; null stands for no
        // commanding organisation.
        const CObNode* expected = c.organisation < 0 ? nullptr : Node(c.organisation);
        EXPECT_EQ(organisation, expected) << "unit " << c.unit << " flag " << c.hqFromAbove;
    }
    EXPECT_EQ(m_game.GetCommandingOrganization(CPlacedUnit(), false), nullptr);
}

} // namespace

TEST_F(ParameterQueryTest, CombinableTwinIsAnotherUnitOfTheHexWithACombinableRecord)
{
    // 5 and 6 are rifle companies of one battalion; 12 belongs to another division.
    m_game.AddUnitToHex(Unit(5), 1, 1);
    EXPECT_FALSE(m_game.HasCombinableTwin(m_game.GetStackAt(1, 1).GetHead()->value, 1, 1)); // not itself
    m_game.AddUnitToHex(Unit(12), 1, 1);
    EXPECT_FALSE(m_game.HasCombinableTwin(m_game.GetStackAt(1, 1).GetHead()->value, 1, 1));
    m_game.AddUnitToHex(Unit(6), 2, 2);
    EXPECT_FALSE(m_game.HasCombinableTwin(m_game.GetStackAt(1, 1).GetHead()->value, 1, 1)); // another hex
    m_game.AddUnitToHex(Unit(6), 1, 1);
    EXPECT_TRUE(m_game.HasCombinableTwin(m_game.GetStackAt(1, 1).GetHead()->value, 1, 1));
    // Head and tail are both expected to have a twin, so the answer must hold from either
    // partner's side.
    EXPECT_TRUE(m_game.HasCombinableTwin(m_game.GetStackAt(1, 1).GetTail()->value, 1, 1));
}

TEST_F(ParameterQueryTest, CorpsAttachedToOnlyTheNewParentOfAnAttachment)
{
    CObNode* battalion = m_game.m_ob.FindById(3);
    CObOrganization* oldParent = battalion->m_parent;
    auto* newParent = static_cast<CObOrganization*>(m_game.m_ob.FindById(10));
    EXPECT_FALSE(m_game.IsCorpsAttachedTo(battalion, newParent));
    // Only the attachment record is added and the test leaves m_parent alone, so the changed
    // answer comes from this list and not from the tree.
    m_game.m_corpsAttachments.Append(CCorpsAttachment(battalion, oldParent, newParent));
    EXPECT_TRUE(m_game.IsCorpsAttachedTo(battalion, newParent));
    EXPECT_FALSE(m_game.IsCorpsAttachedTo(battalion, oldParent));
    EXPECT_FALSE(m_game.IsCorpsAttachedTo(Node(5), newParent));
}
