/*
 * Checks how the game keeps the two sides' lists of computer orders: where a new order is
 * inserted, which rectangle, leader, axis and flags it gets, and what survives when orders are
 * replaced, rebuilt or deleted. The fixture places a small set of units before each test; the
 * tests then change orders through m_game and read them back by organisation or as a string of ids
 * in list order. The two tests that compare enemy distances call AnalyzeMap after the units are
 * placed and before creating orders.
 */
#include "AIFixture.h"

#include "HexGeometry.h"

#include <set>

namespace {

class AIOrders : public AIFixture {
protected:
    // The expected rectangles and distances below are worked out from these hexes. The single
    // enemy stack makes the enemy distance of a hex equal to its plain hex distance from (8, 12).
    void SetUp() override
    {
        AIFixture::SetUp();
        Place(BRIGADE_RIFLES, 4, 4);
        Place(BRIGADE_TANKS, 6, 3);
        Place(DIVISION_1_HQ, 5, 5);
        Place(DIVISION_2_HQ, 9, 4);
        Place(DIVISION_2_RIFLES, 10, 6);
        Place(CORPS_HQ, 2, 2);
        Place(ENEMY_RIFLES, 8, 12);
    }
};

TEST_F(AIOrders, SubordinatesStandBeforeTheirSuperiors)
{
    m_game.CreateAIOrder(Node(DIVISION_1), 8, 10, false);
    m_game.CreateAIOrder(Node(BRIGADE), 8, 10, false);
    m_game.CreateAIOrder(Node(CORPS), 8, 10, false);
    m_game.CreateAIOrder(Node(DIVISION_2), 8, 10, false);
    // Division 20 comes first, brigade 30 goes in ahead of it, corps 10 goes to the end, and
    // division 40 is inserted before the corps instead of after it.
    EXPECT_EQ(OrderIds(0), "30 20 40 10");
    EXPECT_EQ(OrderIds(1), "");
}

TEST_F(AIOrders, AnOrderCoversItsUnitsAndIsLedByItsOwnHQ)
{
    m_game.CreateAIOrder(Node(DIVISION_1), 8, 10, false);
    const CAIOrder* order = Order(DIVISION_1);
    ASSERT_TRUE(order);
    CHexRect expected;
    // The brigade's units at (4, 4) and (6, 3) count for the division along with its HQ at (5, 5),
    // giving x 4..6 and y 3..5, both ends included.
    expected.Set(4, 3, 6, 5);
    EXPECT_EQ(order->m_rect, expected);
    ASSERT_TRUE(order->m_leader.m_unit);
    EXPECT_EQ(order->m_leader.m_unit->m_id, DIVISION_1_HQ);
    EXPECT_EQ(order->m_leaderHex, CHexPair(5, 5));
    EXPECT_EQ(order->m_objective, CHexPair(8, 10));
    // A plain CreateAIOrder sets neither scenario flag; those come from IssueScenarioAIOrder.
    EXPECT_EQ(order->m_flags, 0u);

    // The brigade has no HQ of its own: no leader.
    m_game.CreateAIOrder(Node(BRIGADE), 8, 10, false);
    EXPECT_FALSE(Order(BRIGADE)->m_leader.m_unit);
    EXPECT_EQ(Order(BRIGADE)->m_leaderHex, CHexPair());

    // Nothing on the map: an empty rectangle and no leader; a hold order,
    // without an axis, keeps the scan order from (-1, -1).
    m_game.CreateAIOrder(Node(DIVISION_3), 8, 10, false);
    ASSERT_TRUE(Order(DIVISION_3));
    EXPECT_TRUE(Order(DIVISION_3)->m_rect.IsEmpty());
    EXPECT_FALSE(Order(DIVISION_3)->m_leader.m_unit);
    // The replace argument must be true here, since the order made above would otherwise stay as
    // it is.
    m_game.CreateAIOrder(Node(DIVISION_3), -1, -1, true);
    EXPECT_EQ(Order(DIVISION_3)->m_scanOrder, ChooseScanOrder(CHexPair(-1, -1), CHexPair(-1, -1)));
}

TEST_F(AIOrders, ReplacingKeepsAHoldFlagAndDropsATargetFlag)
{
    // An objective of (-1, -1) makes a hold order, which has no axis either.
    m_game.IssueScenarioAIOrder(Node(DIVISION_2), -1, -1);
    ASSERT_EQ(Order(DIVISION_2)->m_flags, static_cast<unsigned>(AI_ORDER_SCENARIO_HOLD));
    EXPECT_EQ(Order(DIVISION_2)->m_axisStart, CHexPair());
    m_game.CreateAIOrder(Node(DIVISION_2), 7, 7, true);
    EXPECT_EQ(Order(DIVISION_2)->m_objective, CHexPair(7, 7));
    // The hold flag survives although the order now has an objective.
    EXPECT_EQ(Order(DIVISION_2)->m_flags, static_cast<unsigned>(AI_ORDER_SCENARIO_HOLD));

    m_game.IssueScenarioAIOrder(Node(BRIGADE), 6, 6);
    ASSERT_EQ(Order(BRIGADE)->m_flags, static_cast<unsigned>(AI_ORDER_SCENARIO_TARGET));
    m_game.CreateAIOrder(Node(BRIGADE), 7, 7, true);
    EXPECT_EQ(Order(BRIGADE)->m_flags, 0u);

    // Without replace an existing order stays as it is.
    m_game.CreateAIOrder(Node(BRIGADE), 9, 9, false);
    EXPECT_EQ(Order(BRIGADE)->m_objective, CHexPair(7, 7));
    // Replacing adds no second entry. Neither organisation is above the other, so the division
    // issued first stays in front.
    EXPECT_EQ(OrderIds(0), "40 30");
}

TEST_F(AIOrders, ACorpsObjectiveReachesEveryDivisionWithAnHQ)
{
    m_game.IssueScenarioAIOrder(Node(CORPS), 8, 10);
    std::set<int> ids;
    for (const CAIOrder& order : m_game.GetOrderList(0)) {
        // A set, because the order of the divisions among themselves is not checked, only that the
        // corps comes last.
        ids.insert(order.m_organization->m_id);
        EXPECT_EQ(order.m_objective, CHexPair(8, 10));
        EXPECT_EQ(order.m_flags, static_cast<unsigned>(AI_ORDER_SCENARIO_TARGET));
    }
    // Division 3 is included without a unit on the map. The brigade, which has no HQ, gets no
    // order.
    EXPECT_EQ(ids, (std::set<int>{CORPS, DIVISION_1, DIVISION_2, DIVISION_3}));
    EXPECT_EQ(m_game.GetOrderList(0).GetTail()->value.m_organization->m_id, CORPS);
}

TEST_F(AIOrders, AxisEndsFollowTheLineOfEqualEnemyDistance)
{
    m_game.AnalyzeMap();
    const int distance = m_game.GetEnemyDistance(8, 8);
    // Four hexes: every hex at this distance lies on a ring of radius 4 round the enemy, and the
    // axis ends must stay on that ring.
    ASSERT_EQ(distance, HexDistance(8, 12, 8, 8));
    struct Case {
        int id;
        int steps;
    } cases[] = {{COMPANY_RIFLES, 0}, {BRIGADE, 3}, {DIVISION_1, 7}, {CORPS, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(CGame::GetAxisSteps(Node(c.id)), c.steps) << c.id;
        m_game.CreateAIOrder(Node(c.id), 8, 8, true);
        const CAIOrder* order = Order(c.id);
        ASSERT_TRUE(order);
        for (const CHexPair& end : {order->m_axisStart, order->m_axisEnd}) {
            ASSERT_TRUE(m_game.m_map.IsOnMap(end.GetX(), end.GetY())) << c.id;
            EXPECT_EQ(m_game.GetEnemyDistance(end.GetX(), end.GetY()), distance) << c.id;
            // An upper bound, because the steps follow the bent ring. Two hexes on a ring of
            // radius 4 are at most 8 apart, so the corps' 15 steps can never end 15 hexes away.
            EXPECT_LE(HexDistance(8, 8, end.GetX(), end.GetY()), c.steps) << c.id;
        }
        if (c.steps == 0)
            EXPECT_EQ(order->m_axisStart, CHexPair(8, 8));
        else
            EXPECT_NE(order->m_axisStart, order->m_axisEnd) << c.id;
    }
    // The brigade's ring of radius 4 round the enemy is whole: its ends
    // lie the full three steps away.
    EXPECT_EQ(HexDistance(8, 8, Order(BRIGADE)->m_axisStart.GetX(), Order(BRIGADE)->m_axisStart.GetY()), 3);

    // An objective the enemy holds gets both ends on it.
    m_game.CreateAIOrder(Node(DIVISION_2), 8, 12, true);
    // Here the ring has radius zero and the objective is its only hex.
    EXPECT_EQ(Order(DIVISION_2)->m_axisStart, CHexPair(8, 12));
    EXPECT_EQ(Order(DIVISION_2)->m_axisEnd, CHexPair(8, 12));
}

TEST_F(AIOrders, AnAxisStopsAtTheMapEdge)
{
    // The enemy in a corner: the rings round it are cut by two edges, and a
    // corps' fifteen steps run off neither.
    m_game.GetStackAt(8, 12).Clear();
    Place(ENEMY_RIFLES, 0, 0);
    m_game.AnalyzeMap();
    m_game.CreateAIOrder(Node(CORPS), 2, 2, true);
    const CAIOrder* order = Order(CORPS);
    for (const CHexPair& end : {order->m_axisStart, order->m_axisEnd}) {
        ASSERT_TRUE(m_game.m_map.IsOnMap(end.GetX(), end.GetY()));
        // Only the distance is compared, since the edges decide how far each end gets.
        EXPECT_EQ(m_game.GetEnemyDistance(end.GetX(), end.GetY()), m_game.GetEnemyDistance(2, 2));
    }
}

TEST_F(AIOrders, RebuildingExtentsFollowsTheUnitsAndKeepsTheRest)
{
    m_game.IssueScenarioAIOrder(Node(DIVISION_1), 8, 10);
    // A copy, because a pointer into the list would show the values after the rebuild.
    const CAIOrder before = *Order(DIVISION_1);
    // Each of the two stacks holds one unit, picked by position 1.
    int positions[] = {1};
    ASSERT_TRUE(m_game.MoveUnits(4, 4, 3, 4, positions, 1));
    ASSERT_TRUE(m_game.MoveUnits(5, 5, 5, 6, positions, 1));
    m_game.RebuildOrderExtents();
    const CAIOrder* after = Order(DIVISION_1);
    CHexRect expected;
    // The rifles are now at (3, 4), the tanks still at (6, 3) and the HQ at (5, 6): x 3..6, y
    // 3..6.
    expected.Set(3, 3, 6, 6);
    EXPECT_EQ(after->m_rect, expected);
    EXPECT_EQ(after->m_leaderHex, CHexPair(5, 6));
    EXPECT_EQ(after->m_objective, before.m_objective);
    EXPECT_EQ(after->m_axisStart, before.m_axisStart);
    EXPECT_EQ(after->m_scanOrder, before.m_scanOrder);
    EXPECT_EQ(after->m_flags, before.m_flags);
}

TEST_F(AIOrders, TheCycleRestartsForTheSideToMoveOnly)
{
    m_game.CreateAIOrder(Node(DIVISION_1), 8, 10, false);
    // The side's first order becomes the current one without a further call, and its objective is
    // the approach target.
    ASSERT_TRUE(m_game.GetCurrentOrder());
    EXPECT_EQ(m_game.GetCurrentOrder()->m_organization->m_id, DIVISION_1);
    EXPECT_EQ(m_game.GetApproachTarget(), CHexPair(8, 10));

    // An order of the other side leaves the current order alone.
    m_game.CreateAIOrder(Node(ENEMY_BATTALION), 4, 4, false);
    EXPECT_EQ(m_game.GetCurrentOrder()->m_organization->m_id, DIVISION_1);
    EXPECT_EQ(OrderIds(1), "500");

    // Deleting any order starts the side to move's cycle at its first order.
    m_game.CreateAIOrder(Node(BRIGADE), 8, 10, false);
    m_game.DeleteAIOrder(Node(ENEMY_BATTALION));
    // The brigade was inserted ahead of its division, so it is first in the list when the cycle
    // restarts, even though the deleted order belonged to the other side.
    EXPECT_EQ(m_game.GetCurrentOrder()->m_organization->m_id, BRIGADE);
    EXPECT_EQ(OrderIds(1), "");

    // Handing the side back to a player removes its orders, which leaves no current order.
    m_game.SetSideManual(0);
    EXPECT_FALSE(m_game.GetCurrentOrder());
    EXPECT_EQ(OrderIds(0), "");
}

} // namespace
