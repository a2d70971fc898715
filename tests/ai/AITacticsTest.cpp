// Unit tactics of the computer's stage moves.

#include "AIMoveFixture.h"

#include "HexGeometry.h"

namespace {

class AITactics : public AIMoveFixture {
protected:
    // The unit alone selected in its hex.
    int* Select(int id)
    {
        // The position is looked up for each call because stacks change between them. With the
        // path cleared too, a check after a tactic speaks for that call alone.
        int x, y;
        m_selection[0] = m_game.FindUnitHex(Node(id)->AsUnit(), x, y);
        m_count = 1;
        m_path.Clear();
        return m_selection;
    }
};

// The stages build on one another: the recon unit is removed from wherever it stopped and placed
// anew, and AnalyzeMap follows so that the enemy distances fit the new positions.
TEST_F(AITactics, AReconUnitHoldsAnObjectiveAloneAndPullsBackOnceOthersArrive)
{
    Place(MOVE_ENEMY_RIFLES, 12, 6);
    Place(MOVE_RECON, 12, 18);
    Order(MOVE_DIVISION, 12, 12);
    // An empty objective: the recon unit goes there.
    ASSERT_TRUE(m_game.ReconTactic(Select(MOVE_RECON), m_count, 12, 18, m_path));
    // 6 is the distance from (12, 18), so the unit has come nearer, whether or not it arrived.
    EXPECT_LT(HexDistance(HexOf(MOVE_RECON).GetX(), HexOf(MOVE_RECON).GetY(), 12, 12), 6);
    m_game.GetStackAt(HexOf(MOVE_RECON).GetX(), HexOf(MOVE_RECON).GetY()).Clear();
    Place(MOVE_RECON, 12, 12);
    m_game.AnalyzeMap();
    // Alone on it, it stays.
    EXPECT_FALSE(m_game.ReconTactic(Select(MOVE_RECON), m_count, 12, 12, m_path));
    EXPECT_TRUE(m_path.IsEmpty());
    // With company and the enemy within 8 hexes it pulls back.
    Place(MOVE_RIFLES, 12, 12);
    const int objectiveDistance = m_game.GetEnemyDistance(12, 12);
    ASSERT_LT(objectiveDistance, 8);
    ASSERT_TRUE(m_game.ReconTactic(Select(MOVE_RECON), m_count, 12, 12, m_path));
    const CHexPair hex = HexOf(MOVE_RECON);
    // The enemy is 6 hexes from the objective, so the retreat has to end 7 to 11 hexes from the
    // enemy.
    EXPECT_GT(m_game.GetEnemyDistance(hex.GetX(), hex.GetY()), objectiveDistance);
    EXPECT_LE(m_game.GetEnemyDistance(hex.GetX(), hex.GetY()), objectiveDistance + 5);
    // An objective the enemy holds: no action.
    m_game.GetStackAt(hex.GetX(), hex.GetY()).Clear();
    Place(MOVE_RECON, 12, 18);
    Place(MOVE_ENEMY_TANKS, 12, 11);
    // The own rifles have to go first, or both sides would stand on the objective.
    m_game.GetStackAt(12, 12).Clear();
    Place(MOVE_ENEMY_RIFLES, 12, 12);
    m_game.AnalyzeMap();
    EXPECT_FALSE(m_game.ReconTactic(Select(MOVE_RECON), m_count, 12, 18, m_path));
}

TEST_F(AITactics, ASpottedHQHidesWhereTheEnemyCannotSeeIt)
{
    Place(MOVE_ENEMY_RIFLES, 12, 0);
    Place(MOVE_HQ, 12, 14);
    Order(MOVE_DIVISION, 12, 12);
    // Unspotted, the HQ does nothing in this tactic.
    EXPECT_FALSE(m_game.HQTactic(Select(MOVE_HQ), m_count, 12, 14, m_path));
    // Index 1 is the enemy's sight of the map; this is what makes the HQ spotted.
    m_game.m_spotLevels[1].At(12, 14) = SPOT_IDENTIFIED;
    ASSERT_TRUE(m_game.HQTactic(Select(MOVE_HQ), m_count, 12, 14, m_path));
    const CHexPair hex = HexOf(MOVE_HQ);
    EXPECT_NE(hex, CHexPair(12, 14));
    // Hiding is bounded both ways: within 3 hexes of the old place and no nearer to the enemy.
    EXPECT_LE(HexDistance(hex.GetX(), hex.GetY(), 12, 14), 3);
    EXPECT_GE(m_game.GetEnemyDistance(hex.GetX(), hex.GetY()), m_game.GetEnemyDistance(12, 14));
    EXPECT_EQ(m_game.m_spotLevels[1].At(hex.GetX(), hex.GetY()), SPOT_UNSEEN);
}

TEST_F(AITactics, AnAntiTankGunGoesWhereEnemyArmourFacesItsFormation)
{
    Place(MOVE_ANTITANK, 6, 16);
    Place(MOVE_RIFLES, 10, 12);
    Place(MOVE_ENEMY_RIFLES, 10, 2);
    Order(MOVE_DIVISION, 12, 12);
    // No armour anywhere: nothing here, the later attempts follow.
    EXPECT_FALSE(m_game.AntiTankPosition(Select(MOVE_ANTITANK), m_count, 6, 16, m_path));
    EXPECT_TRUE(m_path.IsEmpty());
    // The tanks stand next to the rifles at (10, 12), the formation the gun is to cover, so the
    // gun has to end nearer to those rifles.
    Place(MOVE_ENEMY_TANKS, 10, 11);
    m_game.AnalyzeMap();
    ASSERT_TRUE(m_game.AntiTankPosition(Select(MOVE_ANTITANK), m_count, 6, 16, m_path));
    EXPECT_EQ(m_path.GetHead()->value, CHexPair(6, 16));
    const CHexPair hex = HexOf(MOVE_ANTITANK);
    EXPECT_LT(HexDistance(hex.GetX(), hex.GetY(), 10, 12), HexDistance(6, 16, 10, 12));
}

TEST_F(AITactics, RailLinesAreDamagedOnlyAgainstASideWithRailCapacity)
{
    Place(MOVE_ENGINEERS, 8, 8);
    Place(MOVE_ENEMY_RIFLES, 20, 20);
    m_game.m_map.GetCell(8, 8).hexsides[HEXSIDE_RAIL] = CHexDirection(CHexDirection::UP | CHexDirection::DOWN);
    Order(MOVE_DIVISION, 12, 12);
    struct Case {
        int own;
        int enemy;
        bool damaged;
    };
    // The row that succeeds stands last, since it marks the hex with HEX_RAIL_OUT and a later row
    // would find the line already cut. A side with capacity of its own spares the line even if the
    // enemy has some too: {5, 5} does nothing.
    const Case cases[] = {{5, 5, false}, {0, 0, false}, {5, 0, false}, {0, 5, true}};
    for (const Case& c : cases) {
        m_game.m_parameters.m_railCapacity[0] = c.own;
        m_game.m_parameters.m_railCapacity[1] = c.enemy;
        m_path.Clear();
        EXPECT_EQ(m_game.DamageRailLine(Select(MOVE_ENGINEERS), 8, 8, m_path), c.damaged) << c.own << " " << c.enemy;
        EXPECT_EQ(m_path.IsEmpty(), !c.damaged);
    }
    EXPECT_TRUE(m_game.TestHexFlags(8, 8, HEX_RAIL_OUT));
    EXPECT_EQ(std::string(m_game.GetStatusText().GetText()).substr(0, 30), "Damaging rail line at (8, 8)\n ");
}

TEST_F(AITactics, ABrokenUnitWithdrawsTowardItsLeader)
{
    Place(MOVE_ENEMY_RIFLES, 12, 4);
    Place(MOVE_RIFLES, 12, 7);
    Place(MOVE_HQ, 6, 12);
    Order(MOVE_DIVISION, 12, 8);
    // The order takes its leader hex from the placed HQ, so the HQ must be on the map before Order
    // is called.
    ASSERT_EQ(m_game.GetCurrentOrder()->m_leaderHex, CHexPair(6, 12));
    Unit(MOVE_RIFLES)->SetStatus(BROKEN);
    // The limit is 5 and the unit stands 3 hexes from the enemy, so there is room to withdraw.
    ASSERT_TRUE(m_game.Withdraw(Select(MOVE_RIFLES), m_count, 12, 7, 5, m_path));
    // Away from the enemy and no farther from the leader.
    const CHexPair end = HexOf(MOVE_RIFLES);
    EXPECT_GT(m_game.GetEnemyDistance(end.GetX(), end.GetY()), 3);
    EXPECT_LE(HexDistance(end.GetX(), end.GetY(), 6, 12), HexDistance(12, 7, 6, 12));
    // At the limit nothing is done.
    m_path.Clear();
    const CHexPair hex = HexOf(MOVE_RIFLES);
    // Passing the present distance as the limit shows that a unit exactly at the limit already
    // counts as far enough.
    EXPECT_FALSE(m_game.Withdraw(Select(MOVE_RIFLES), m_count, hex.GetX(), hex.GetY(),
                                 m_game.GetEnemyDistance(hex.GetX(), hex.GetY()), m_path));
}

} // namespace
