// Reinforcement placement and deception units of the computer.

#include "AIMoveFixture.h"

namespace {

// Runs the arrivals of side 0 one Step at a time; an empty text from Step means that nothing was
// done. Units are placed and groups added before StartPhase, because its AnalyzeMap has to see the
// enemies that stand on the map by then.
class AIArrivals : public AIMoveFixture {
protected:
    void AddGroup(int id, int x, int y)
    {
        CReinforcementGroup group;
        group.m_units.Append(CPlacedUnit::FromUnit(Node(id)->AsUnit()));
        group.m_x = x;
        group.m_y = y;
        m_game.GetAvailableReinforcements(0).Append(group);
    }
    void StartPhase()
    {
        m_game.AnalyzeMap();
        m_game.ResetSideMovement(0);
    }
};

// The first group's hex is held by the enemy, so the step passes over it and lands the second
// group.
TEST_F(AIArrivals, AGroupThatCannotLandIsSkippedForTheNext)
{
    Place(MOVE_ENEMY_RIFLES, 5, 5);
    AddGroup(MOVE_RIFLES, 5, 5);
    AddGroup(MOVE_TANKS, 12, 12);
    StartPhase();
    ASSERT_EQ(std::string(Step().GetText()).substr(0, 35), "Placing reinforcements at (12, 12)\n");
    // Groups are numbered from 1 in list order, and 0 means none: the skipped group is 1, the
    // landed one 2.
    EXPECT_EQ(m_group, 2);
    EXPECT_EQ(m_path.GetTail()->value, CHexPair(12, 12));
    EXPECT_EQ(m_count, 1);
    EXPECT_EQ(HexOf(MOVE_TANKS), CHexPair(12, 12));
    // Landed whole, the group has left the list; the other cannot land.
    EXPECT_EQ(m_game.GetAvailableReinforcements(0).GetCount(), 1);
    // What the frame announces is the placed group's copy, not the group
    // that now stands at its number or none.
    const CReinforcementGroup& placed = m_game.GetPlacedGroup();
    EXPECT_EQ(CHexPair(placed.m_x, placed.m_y), CHexPair(12, 12));
    // The copy keeps the group's hex, but its unit has already moved to the map.
    EXPECT_TRUE(placed.m_units.IsEmpty());
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(m_group, 0);
}

TEST_F(AIArrivals, AGroupPlacedAfterAnotherLandedWholeIsReportedAsNew)
{
    Place(MOVE_ENEMY_RIFLES, 22, 22);
    AddGroup(MOVE_RIFLES, 5, 5);
    StartPhase();
    ASSERT_FALSE(Step().IsEmpty());
    EXPECT_EQ(m_group, 1);
    // The next group may take the freed group's place in memory.
    AddGroup(MOVE_TANKS, 8, 8);
    StartPhase();
    ASSERT_FALSE(Step().IsEmpty());
    EXPECT_EQ(HexOf(MOVE_TANKS), CHexPair(8, 8));
    // The first group left the list when it landed, so the second is number 1 as well. The number
    // alone can't tell the two apart, yet the step must still report the new landing.
    EXPECT_EQ(m_group, 1);
}

TEST_F(AIArrivals, DeceptionUnitsNeedARange)
{
    Place(MOVE_DECEPTION, 6, 6);
    Place(MOVE_ENEMY_RIFLES, 14, 6);
    // The offered hex is 2 from the enemy at (14, 6), within the range of 3 set later; the first
    // step does nothing because that range is not set yet.
    m_game.m_aiDeceptionHexes.Append(CHexPair(12, 6));
    StartPhase();
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(HexOf(MOVE_DECEPTION), CHexPair(6, 6));
    m_game.m_parameters.m_deceptionRange[0] = 3;
    StartPhase();
    const std::string text = Step().GetText();
    EXPECT_EQ(text.substr(0, 49), "Deploying/redeploying Deception Unit at (6, 6)\n");
    EXPECT_EQ(m_count, 0);
    // The path ends at the hex the unit came from, while the redraw list ends at the hex where it
    // is deployed.
    EXPECT_EQ(m_path.GetTail()->value, CHexPair(6, 6));
    EXPECT_EQ(m_redraw.GetTail()->value, CHexPair(12, 6));
    EXPECT_TRUE(m_game.HasDeceptionUnit(12, 6, 0));
}

TEST_F(AIArrivals, DeployedDeceptionUnitsMoveOnlyAtMidnightAndOnlyAwayFromTheEnemyOrTowardOwnUnits)
{
    m_game.m_parameters.m_deceptionRange[0] = 3;
    // The one deception hex: 2 from the enemy at (12, 6), 4 from the unit.
    m_game.m_aiDeceptionHexes.Append(CHexPair(10, 6));
    struct Case {
        const char* name;
        int hour;
        int enemyX;
        bool ownNear; // own rifles within range of the unit's hex
        bool moves;
    };
    // The unit stands at (6, 6) with a range of 3. An enemy in column 12 is 6 away and out of
    // range, one in column 8 is 2 away and in range; the own rifles at (5, 6) are 1 away.
    const Case cases[] = {
        {"noon, the enemy out of range", 12, 12, false, false},
        {"midnight, the enemy out of range", 0, 12, false, true},
        {"midnight, the enemy in range", 0, 8, false, false},
        {"midnight, the enemy and own units in range", 0, 8, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y) {
                // Both grids are emptied, since a deception unit that moved in one case would
                // otherwise still stand at (10, 6) in the next.
                m_game.GetStackAt(x, y).Clear();
                m_game.m_deceptionUnits.At(x, y).Clear();
            }
        // Put straight among the deception units, so that the case starts with a unit already
        // deployed.
        m_game.m_deceptionUnits.At(6, 6).Append(CPlacedUnit::FromUnit(Node(MOVE_DECEPTION)->AsUnit()));
        Place(MOVE_ENEMY_RIFLES, c.enemyX, 6);
        if (c.ownNear)
            Place(MOVE_RIFLES, 5, 6);
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        StartPhase();
        const std::string text = Step().GetText();
        EXPECT_EQ(m_game.HasDeceptionUnit(10, 6, 0), c.moves);
        // A redeployed unit must leave its old hex: it stands in one of the two, never in both.
        EXPECT_EQ(m_game.HasDeceptionUnit(6, 6, 0), !c.moves);
        if (c.moves) {
            EXPECT_EQ(text.substr(0, 49), "Deploying/redeploying Deception Unit at (6, 6)\n");
            EXPECT_EQ(m_redraw.GetTail()->value, CHexPair(10, 6));
        }
    }
}

} // namespace
