// Special actions of an order.

#include "AIMoveFixture.h"

namespace {

using AISpecial = AIMoveFixture;

TEST_F(AISpecial, PlatoonsCombineOnlyInTheOffensiveAwayFromBeachesAndMines)
{
    Place(MOVE_PLATOON_1, 8, 8);
    Place(MOVE_PLATOON_2, 8, 8);
    Place(MOVE_ENEMY_RIFLES, 22, 22);
    Order(MOVE_DIVISION, 12, 12);
    struct Case {
        const char* name;
        bool offensive;
        int terrain;
        unsigned int flags;
        bool combined;
    };
    const Case cases[] = {
        {"defensive posture", false, KIND_CLEAR, 0, false},
        {"on a beach", true, KIND_BEACH, 0, false},
        {"in a minefield", true, KIND_CLEAR, HEX_MINES_2, false},
        {"open ground", true, KIND_CLEAR, 0, true},
    };
    for (const Case& c : cases) {
        m_game.m_offensivePosture = c.offensive ? 1 : 0;
        m_game.m_map.GetCell(8, 8).terrain = c.terrain;
        m_game.m_hexFlags.At(8, 8) = c.flags;
        m_path.Clear();
        EXPECT_EQ(m_game.CombineUnits(m_path, m_selection, m_count, 8, 8), c.combined) << c.name;
    }
    EXPECT_EQ(m_game.CountUnitsInHex(8, 8), 1);
    EXPECT_EQ(std::string(m_game.GetStatusText().GetText()).substr(0, 26), "Combining units at (8, 8)\n");
    EXPECT_EQ(m_selection[0], 1);
}

TEST_F(AISpecial, CombiningCollectsAtMostASelection)
{
    for (int i = 0; i < 130; ++i)
        Place(MOVE_PLATOON_1, 8, 8);
    Place(MOVE_ENEMY_RIFLES, 22, 22);
    Order(MOVE_DIVISION, 12, 12);
    m_game.m_offensivePosture = 1;
    ASSERT_TRUE(m_game.CombineUnits(m_path, m_selection, m_count, 8, 8));
    EXPECT_EQ(m_game.CountUnitsInHex(8, 8), 3);
    EXPECT_EQ(m_game.GetStackAt(8, 8).GetHead()->value.m_carried.GetCount(), 127);
}

TEST_F(AISpecial, AHelicopterOnAnEnemyObjectiveNearTheEnemyDoesNotLandAndLiftForEver)
{
    m_game.m_optionalRules |= RULE_PHASED_TURNS;
    m_game.m_objectives.At(12, 12) = CObjective{5, NATIONALITY_EAST_GERMAN};
    Place(MOVE_GUNSHIPS, 12, 12);
    Unit(MOVE_GUNSHIPS)->SetStatus(TRAVEL_MODE);
    Place(MOVE_ENEMY_RIFLES, 12, 10);
    Order(MOVE_DIVISION, 12, 12);
    const int steps = StepAll(50);
    EXPECT_LT(steps, 50) << "the steps never end";
    EXPECT_EQ(Step(), "");
}

} // namespace
