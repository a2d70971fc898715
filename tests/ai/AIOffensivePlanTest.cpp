#include "AIPlanFixture.h"

#include "GameFlags.h"

namespace {

class AIOffensivePlan : public AIPlanFixture {
protected:
    // The objectives of the map handed out as the offensive plan's first
    // step does.
    void AssignObjectives()
    {
        m_game.AnalyzeMap();
        CAIFormationList list = Records();
        CHexList objectives;
        m_game.CollectObjectiveHexes(objectives);
        m_game.AssignObjectives(list, objectives);
    }
};

TEST_F(AIOffensivePlan, AnOwnObjectiveIsGarrisonedByItsValuePerStepFromTheEnemy)
{
    // The enemy at the top of column 2: down the column the enemy distance
    // is the row.
    Place(ENEMY_RIFLES, 2, 0);
    Place(DIVISION_1_HQ, 9, 9);
    m_game.AnalyzeMap();
    const struct {
        const char* name;
        int y;
        int value;
        bool aheadNeighbour; // an own objective one row nearer the enemy
        bool targeted;       // an order aims at it already
        bool garrison;
    } rows[] = {
        {"50 at distance 4", 4, 50, false, false, true},
        {"40 at distance 4", 4, 40, false, false, true},
        {"39 at distance 4", 4, 39, false, false, false},
        {"50 at distance 6", 6, 50, false, false, false},
        {"an objective ahead", 4, 50, true, false, false},
        {"an exit far behind", 12, -1, false, false, true},
        {"an exit already targeted", 12, -1, false, true, false},
    };
    for (const auto& row : rows) {
        m_game.m_objectives.Fill(CObjective());
        m_game.GetOrderList(0).Clear();
        SetObjective(2, row.y, row.value, 0);
        if (row.aheadNeighbour)
            SetObjective(2, row.y - 1, 10, 0);
        if (row.targeted)
            m_game.CreateAIOrder(Node(DIVISION_1), 2, row.y, true);
        EXPECT_EQ(m_game.NeedsGarrison(2, row.y), row.garrison) << row.name;
    }
    // The enemy's objective is never garrisoned, nor is one an unreached
    // enemy distance makes worthless.
    SetObjective(5, 5, 50, 1);
    EXPECT_FALSE(m_game.NeedsGarrison(5, 5));
    m_game.GetStackAt(2, 0).Clear();
    m_game.AnalyzeMap();
    SetObjective(2, 4, 1000000, 0);
    EXPECT_FALSE(m_game.NeedsGarrison(2, 4));
}

TEST_F(AIOffensivePlan, EachEnemyObjectiveIsAttackedByTheNearestFormationAlone)
{
    Place(DIVISION_1_HQ, 3, 3);
    Place(BRIGADE_RIFLES, 3, 4);
    Place(DIVISION_2_HQ, 12, 3);
    Place(DIVISION_2_RIFLES, 12, 4);
    Place(DIVISION_3_HQ, 8, 2);
    Place(ENEMY_RIFLES, 7, 14);
    SetObjective(3, 9, 20, 1);
    SetObjective(12, 10, 20, 1);
    AssignObjectives();
    // Of the division and the corps whose leaders stand at (3, 3), the
    // division comes first in the list.
    EXPECT_EQ(Objective(DIVISION_1), CHexPair(3, 9));
    EXPECT_EQ(Objective(DIVISION_2), CHexPair(12, 10));
    EXPECT_FALSE(Order(DIVISION_3));
    EXPECT_EQ(CountOrdersAt(0, CHexPair(3, 9)), 1);
    EXPECT_EQ(CountOrdersAt(0, CHexPair(12, 10)), 1);
}

TEST_F(AIOffensivePlan, AFormationKeepingANearerTargetLeavesTheObjectiveUnclaimed)
{
    Place(DIVISION_1_HQ, 3, 3);
    Place(DIVISION_2_HQ, 14, 1);
    Place(ENEMY_RIFLES, 7, 14);
    SetObjective(4, 7, 20, 1);
    SetObjective(5, 12, 20, 1);
    AssignObjectives();
    EXPECT_EQ(Objective(DIVISION_1), CHexPair(4, 7));
    EXPECT_EQ(CountOrdersAt(0, CHexPair(5, 12)), 0);

    // A scenario target is kept whatever lies nearer; so is a nearer
    // objective the enemy holds, while one the side holds is not.
    m_game.GetOrderList(0).Clear();
    m_game.IssueScenarioAIOrder(Node(DIVISION_1), 14, 14);
    EXPECT_TRUE(m_game.KeepsCurrentTarget(Node(DIVISION_1), CHexPair(3, 3), 4, 7));
    m_game.CreateAIOrder(Node(DIVISION_1), 7, 14, true);
    EXPECT_FALSE(m_game.KeepsCurrentTarget(Node(DIVISION_1), CHexPair(3, 3), 4, 7));
    EXPECT_TRUE(m_game.KeepsCurrentTarget(Node(DIVISION_1), CHexPair(3, 3), 9, 15));
    Place(BRIGADE_RIFLES, 5, 8);
    m_game.CreateAIOrder(Node(DIVISION_1), 5, 8, true);
    EXPECT_FALSE(m_game.KeepsCurrentTarget(Node(DIVISION_1), CHexPair(3, 3), 9, 15));
    m_game.CreateAIOrder(Node(DIVISION_1), -1, -1, true);
    EXPECT_FALSE(m_game.KeepsCurrentTarget(Node(DIVISION_1), CHexPair(3, 3), 9, 15));
    EXPECT_FALSE(m_game.KeepsCurrentTarget(Node(DIVISION_2), CHexPair(14, 1), 9, 15));
}

TEST_F(AIOffensivePlan, AFormationThatHasTakenItsObjectiveGoesOnTowardTheEnemy)
{
    Place(DIVISION_1_HQ, 5, 6);
    Place(BRIGADE_RIFLES, 5, 7);
    Place(ENEMY_RIFLES, 5, 14);
    m_game.AnalyzeMap();
    m_game.CreateAIOrder(Node(DIVISION_1), 5, 7, true);
    CAIFormationList list = Records();
    m_game.RefreshOffensiveOrders(list);
    const CHexPair onward = Objective(DIVISION_1);
    EXPECT_NE(onward, CHexPair(5, 7));
    EXPECT_LT(EnemyDistance(onward), EnemyDistance(CHexPair(5, 7)));

    // Not taken yet: the order stays.
    m_game.CreateAIOrder(Node(DIVISION_1), 5, 10, true);
    m_game.RefreshOffensiveOrders(list);
    EXPECT_EQ(Objective(DIVISION_1), CHexPair(5, 10));
    // A hold order is never refreshed.
    m_game.IssueScenarioAIOrder(Node(DIVISION_1), 5, 7);
    FindAIOrder(Node(DIVISION_1), m_game.GetOrderList(0))->value.m_flags = AI_ORDER_SCENARIO_HOLD;
    m_game.RefreshOffensiveOrders(list);
    EXPECT_EQ(Objective(DIVISION_1), CHexPair(5, 7));
}

TEST_F(AIOffensivePlan, FromAUnitBridgeTheNewObjectiveLiesAcrossIt)
{
    Place(DIVISION_1_HQ, 5, 6);
    CPlacedUnit engineers = CPlacedUnit::FromUnit(Node(BRIGADE_RIFLES)->AsUnit());
    engineers.SetStatus(MAINTAINING_BRIDGE);
    engineers.m_facing = CHexDirection::DOWN;
    m_game.AddUnitToHex(engineers, 5, 7);
    Place(ENEMY_RIFLES, 5, 14);
    m_game.AnalyzeMap();
    m_game.CreateAIOrder(Node(DIVISION_1), 5, 7, true);
    CAIFormationList list = Records();
    m_game.RefreshOffensiveOrders(list);
    // Over the bridge and on by dry steps to the enemy.
    const CHexPair onward = Objective(DIVISION_1);
    EXPECT_GT(onward.GetY(), 7);
    EXPECT_EQ(EnemyDistance(onward), 0);
}

TEST_F(AIOffensivePlan, AFormationWithoutOrderOrLeaderAdvancesFromItsCentroid)
{
    Place(DIVISION_2_RIFLES, 10, 4);
    Place(DIVISION_2_RIFLES, 10, 6);
    Place(ENEMY_RIFLES, 10, 14);
    m_game.AnalyzeMap();
    CAIFormationList list = Records();
    m_game.RefreshOffensiveOrders(list);
    const CHexPair onward = Objective(DIVISION_2);
    EXPECT_LT(EnemyDistance(onward), EnemyDistance(CHexPair(10, 5)));

    // From a centroid in a marsh nothing is ordered.
    m_game.GetOrderList(0).Clear();
    m_game.m_map.GetCell(10, 5).terrain = KIND_MARSH;
    m_game.RefreshOffensiveOrders(list);
    EXPECT_FALSE(Order(DIVISION_2));
}

TEST_F(AIOffensivePlan, AnOffensivePlanTurnsThePostureAndTakesTheEnemysObjectives)
{
    Place(DIVISION_1_HQ, 3, 3);
    Place(BRIGADE_RIFLES, 3, 4);
    Place(BRIGADE_TANKS, 4, 4);
    Place(DIVISION_2_HQ, 12, 3);
    Place(DIVISION_2_RIFLES, 12, 4);
    Place(ENEMY_RIFLES, 7, 14);
    SetObjective(3, 9, 20, 1);
    SetObjective(12, 10, 20, 1);
    m_game.PlanAI();
    EXPECT_EQ(m_game.GetOffensivePosture(), 1);
    EXPECT_EQ(Objective(DIVISION_1), CHexPair(3, 9));
    EXPECT_EQ(Objective(DIVISION_2), CHexPair(12, 10));
}

} // namespace
