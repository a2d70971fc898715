#include "AIPlanFixture.h"

#include "CObOrganization.h"
#include "GameFlags.h"
#include "HexGeometry.h"

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

using AIPlanning = AIPlanFixture;

TEST_F(AIPlanning, EveryOrganisationAboveAUnitGetsARecord)
{
    Place(BRIGADE_RIFLES, 4, 4);
    m_game.SetHexFlags(4, 4, HEX_TRENCH);
    Place(DIVISION_1_HQ, 5, 5);
    Place(BRIGADE_TANKS, 6, 3);
    Place(DIVISION_2_HQ, 9, 4);
    Place(CORPS_HQ, 14, 2);
    Place(ENEMY_RIFLES, 8, 12);
    Schedule(Group({DIVISION_3_HQ}, 12, 12));
    m_game.GetAvailableReinforcements(0).Append(Group({DIVISION_2_RIFLES}, 10, 6));
    // Off the map a group has no place in a record.
    m_game.GetAvailableReinforcements(0).Append(Group({COMPANY_RIFLES}, -1, -1));
    const CAIFormationList list = Records();

    // Parents before the organisations first met above them, x outer.
    std::string ids;
    for (const CAIFormation& record : list)
        ids += std::to_string(record.m_organization->m_id) + " ";
    EXPECT_EQ(ids, "30 20 10 40 50 ");

    const struct {
        int id;
        int count;
        CHexPair centroid;
        int leader; // -1 for none
        CHexPair leaderHex;
        bool waiting;
        bool fortified;
    } rows[] = {
        // No HQ under the brigade.
        {BRIGADE, 2, {5, 3}, -1, {}, false, true},
        {DIVISION_1, 3, {5, 4}, DIVISION_1_HQ, {5, 5}, false, true},
        // The corps' own HQ leads though met last; the last unit added was
        // waiting.
        {CORPS, 7, {8, 5}, CORPS_HQ, {14, 2}, true, true},
        {DIVISION_2, 2, {9, 5}, DIVISION_2_HQ, {9, 4}, true, false},
        // A scheduled group is neither waiting nor fortified.
        {DIVISION_3, 1, {12, 12}, DIVISION_3_HQ, {12, 12}, false, false},
    };
    for (const auto& row : rows) {
        const CAIFormation* record = Record(list, row.id);
        ASSERT_TRUE(record) << row.id;
        EXPECT_EQ(record->m_count, row.count) << row.id;
        EXPECT_EQ(record->GetCentroid(), row.centroid) << row.id;
        EXPECT_EQ(record->m_leader.m_unit ? record->m_leader.m_unit->m_id : -1, row.leader) << row.id;
        EXPECT_EQ(record->m_leaderHex, row.leaderHex) << row.id;
        EXPECT_EQ(record->m_waiting, row.waiting) << row.id;
        EXPECT_EQ(record->m_fortified, row.fortified) << row.id;
    }
    EXPECT_FALSE(Record(list, ENEMY_BATTALION));
}

TEST_F(AIPlanning, WithoutItsOwnHQTheFirstHQBelowLeads)
{
    Place(BRIGADE_RIFLES, 2, 2);
    Place(DIVISION_2_HQ, 3, 9);
    Place(DIVISION_1_HQ, 6, 1);
    const CAIFormationList list = Records();
    const CAIFormation* corps = Record(list, CORPS);
    ASSERT_TRUE(corps);
    EXPECT_EQ(corps->m_leader.m_unit->m_id, DIVISION_2_HQ);
    EXPECT_EQ(corps->m_leaderHex, CHexPair(3, 9));
    // Present: an HQ in the order of battle, a record and units.
    EXPECT_TRUE(CGame::IsFormationPresent(Node(CORPS), list));
    EXPECT_FALSE(CGame::IsFormationPresent(Node(BRIGADE), list));
    EXPECT_FALSE(CGame::IsFormationPresent(Node(DIVISION_3), list));
}

TEST_F(AIPlanning, TheSideGoesOnTheOffensiveByObjectivesLandingsAndForces)
{
    Place(DIVISION_2_RIFLES, 5, 5);
    Place(ENEMY_RIFLES, 10, 10);
    const struct {
        const char* name;
        std::vector<std::array<int, 4>> objectives; // x, y, value, side
        int amphibiousSide;                         // -1 none
        bool offensive;
    } rows[] = {
        {"an own exit", {{3, 3, -1, 0}, {9, 9, 20, 1}, {2, 2, 20, 0}}, -1, true},
        {"no objective", {}, -1, false},
        {"no positive objective", {{3, 3, 0, 0}, {9, 9, -1, 1}}, -1, false},
        {"every positive objective own", {{3, 3, 20, 0}, {9, 9, -1, 1}}, 1, false},
        {"every positive objective the enemy's", {{3, 3, 0, 0}, {9, 9, 20, 1}}, -1, true},
        {"an own landing", {{3, 3, 20, 0}, {9, 9, 20, 1}}, 0, true},
        {"an enemy landing", {{3, 3, 20, 0}, {9, 9, 20, 1}}, 1, false},
    };
    for (const auto& row : rows) {
        m_game.m_objectives.Fill(CObjective());
        for (const auto& [x, y, value, side] : row.objectives)
            SetObjective(x, y, value, side);
        m_game.m_scheduledReinforcements.Clear();
        if (row.amphibiousSide >= 0)
            Schedule(Group({row.amphibiousSide == 0 ? DIVISION_3_HQ : ENEMY_TANKS}, 1, 1, ARRIVAL_AMPHIB));
        CHexList objectives;
        m_game.CollectObjectiveHexes(objectives);
        EXPECT_EQ(m_game.ChooseOffensive(objectives), row.offensive) << row.name;
    }
}

TEST_F(AIPlanning, ForcesWeighStrengthByValueInSixtyFourBits)
{
    Place(DIVISION_2_RIFLES, 5, 5);
    Place(ENEMY_TANKS, 10, 10);
    Place(ENEMY_RIFLES, 11, 10);
    // Equal strength and value: the enemy's tanks weigh ten times.
    EXPECT_FALSE(m_game.HasForceAdvantage(0));
    EXPECT_TRUE(m_game.HasForceAdvantage(1));

    // Strengths whose weight passes the int range.
    CPlacedUnit& rifles = m_game.GetStackAt(5, 5).GetHead()->value;
    rifles.m_strength = 500'000'000;
    ASSERT_GT(std::int64_t{rifles.m_strength} * rifles.GetUnitValue(), std::int64_t{INT_MAX});
    EXPECT_TRUE(m_game.HasForceAdvantage(0));
    EXPECT_FALSE(m_game.HasForceAdvantage(1));
    // A captured unit counts for its captor.
    rifles.SetStatus(CAPTURED);
    EXPECT_FALSE(m_game.HasForceAdvantage(0));
}

TEST_F(AIPlanning, AllObjectivesOwnExitsSendEveryFormationToOne)
{
    Place(DIVISION_1_HQ, 2, 5);
    Place(BRIGADE_RIFLES, 2, 6);
    Place(DIVISION_2_HQ, 3, 10);
    Place(CORPS_HQ, 1, 8);
    Place(ENEMY_RIFLES, 8, 1);
    SetObjective(12, 3, -1, 0);
    SetObjective(12, 12, -1, 0);
    // The corps keeps an order; the division's order sits at a unit bridge
    // and is replaced.
    CPlacedUnit bridge = CPlacedUnit::FromUnit(Node(DIVISION_3_HQ)->AsUnit());
    bridge.SetStatus(MAINTAINING_BRIDGE);
    bridge.m_facing = CHexDirection::DOWN;
    m_game.AddUnitToHex(bridge, 7, 7);
    m_game.CreateAIOrder(Node(CORPS), 6, 6, true);
    m_game.CreateAIOrder(Node(DIVISION_2), 7, 7, true);

    m_game.PlanAI();
    EXPECT_EQ(Objective(CORPS), CHexPair(6, 6));
    for (const int id : {DIVISION_1, DIVISION_2, DIVISION_3}) {
        const CHexPair objective = Objective(id);
        EXPECT_TRUE(objective == CHexPair(12, 3) || objective == CHexPair(12, 12)) << id;
    }
    // No HQ of its own: the brigade is never planned for.
    EXPECT_FALSE(Order(BRIGADE));
}

TEST_F(AIPlanning, AllObjectivesEnemyExitsAreBlockedHalfwayFromTheNearestEnemy)
{
    Place(DIVISION_2_HQ, 11, 3);
    Place(DIVISION_2_RIFLES, 12, 4);
    SetObjective(5, 9, -1, 1);
    SetObjective(14, 14, -1, 1);
    // Without an enemy on the map the order goes to the exit itself.
    m_game.PlanAI();
    EXPECT_EQ(Objective(DIVISION_2), CHexPair(5, 9));

    // From the enemy straight down a column between water to the exit:
    // eight hexes, the fourth is the middle.
    for (int y = 0; y < 11; ++y) {
        m_game.m_map.GetCell(4, y).terrain = KIND_WATER;
        m_game.m_map.GetCell(6, y).terrain = KIND_WATER;
    }
    m_game.m_map.GetCell(5, 1).terrain = KIND_WATER;
    Place(ENEMY_RIFLES, 5, 2);
    CHexList path;
    m_game.FindStackPath(5, 2, 5, 9, path);
    ASSERT_EQ(path.GetCount(), 8);
    m_game.PlanAI();
    EXPECT_EQ(Objective(DIVISION_2), CHexPair(5, 5));
    EXPECT_EQ(m_game.GetOffensivePosture(), 0);
}

TEST_F(AIPlanning, AFormationWithoutLeaderMeasuresFromItsCentroid)
{
    // The division's HQ waits off the map: only its rifles stand, near the
    // lower exit. No enemy on the map: the order goes to the exit itself.
    Place(DIVISION_2_RIFLES, 12, 12);
    Place(DIVISION_2_RIFLES, 12, 14);
    SetObjective(2, 3, -1, 1);
    SetObjective(13, 10, -1, 1);
    CAIFormationList list = Records();
    CHexList objectives;
    m_game.CollectObjectiveHexes(objectives);
    m_game.BlockEnemyExit(Node(DIVISION_2), list, objectives);
    EXPECT_EQ(Objective(DIVISION_2), CHexPair(13, 10));
}

TEST_F(AIPlanning, ALoneDivisionWithOneOwnObjectiveTakesTheCentralObjective)
{
    Place(DIVISION_1_HQ, 2, 5);
    Place(BRIGADE_RIFLES, 2, 6);
    for (const int x : {12, 13, 14})
        PlaceEnemyColumn(x);
    SetObjective(3, 3, 10, 0);
    SetObjective(9, 7, 20, 1);
    SetObjective(13, 13, 30, 1);
    m_game.PlanAI();
    EXPECT_EQ(m_game.GetOffensivePosture(), 1);
    // The objective nearest the map's centre (8, 8).
    EXPECT_EQ(Objective(DIVISION_1), CHexPair(9, 7));
    EXPECT_FALSE(Order(BRIGADE));

    // A second own objective makes it the main strategy.
    SetObjective(4, 3, 10, 0);
    m_game.GetOrderList(0).Clear();
    m_game.PlanAI();
    EXPECT_NE(Objective(DIVISION_1), CHexPair(9, 7));
    // Outnumbered, it defends.
    EXPECT_EQ(m_game.GetOffensivePosture(), 0);
}

TEST_F(AIPlanning, WithoutPositiveObjectivesTheSideDefends)
{
    Place(DIVISION_1_HQ, 3, 5);
    Place(BRIGADE_RIFLES, 4, 6);
    Place(DIVISION_2_HQ, 3, 10);
    Place(DIVISION_2_RIFLES, 4, 10);
    Place(ENEMY_RIFLES, 12, 8);
    SetObjective(3, 3, 0, 0);
    SetObjective(12, 12, -1, 1);
    m_game.PlanAI();
    EXPECT_EQ(m_game.GetOffensivePosture(), 0);
    // The missing orders were completed.
    EXPECT_TRUE(Order(DIVISION_1));
    EXPECT_TRUE(Order(DIVISION_2));
    EXPECT_TRUE(Order(CORPS));
}

TEST_F(AIPlanning, MissingOrdersAimAtTheMiddleOfTheFrontLine)
{
    // The corps' front-line units in a column, the enemy to the right.
    Place(CORPS_HQ, 1, 1);
    Place(COMPANY_RIFLES, 6, 2);
    Place(BRIGADE_RIFLES, 6, 4);
    Place(BRIGADE_TANKS, 6, 6);
    Place(DIVISION_2_RIFLES, 6, 8);
    Place(ENEMY_RIFLES, 12, 12);
    m_game.AnalyzeMap();
    CAIFormationList list = Records();
    m_game.CompleteFormationOrder(Node(CORPS), list, Record(list, CORPS)->m_rect);
    const CAIOrder* order = Order(CORPS);
    ASSERT_TRUE(order);
    // Both hexes two from one end and four from the other; the one nearer
    // the enemy wins.
    EXPECT_EQ(order->m_objective, CHexPair(6, 6));
    EXPECT_EQ(order->m_axisStart, CHexPair(6, 8));
    EXPECT_EQ(order->m_axisEnd, CHexPair(6, 2));
    EXPECT_EQ(order->m_leaderHex, CHexPair(1, 1));
    CHexRect rect;
    rect.Set(1, 1, 6, 8);
    EXPECT_EQ(order->m_rect, rect);

    // An order with an objective is kept; a hold order gets one and stays
    // hold.
    m_game.CreateAIOrder(Node(CORPS), 2, 2, true);
    m_game.CompleteFormationOrder(Node(CORPS), list, Record(list, CORPS)->m_rect);
    EXPECT_EQ(Objective(CORPS), CHexPair(2, 2));
    m_game.IssueScenarioAIOrder(Node(CORPS), -1, -1);
    m_game.CompleteFormationOrder(Node(CORPS), list, Record(list, CORPS)->m_rect);
    EXPECT_EQ(Objective(CORPS), CHexPair(6, 6));
    EXPECT_TRUE(Order(CORPS)->HasFlag(AI_ORDER_SCENARIO_HOLD));

    // A middle on water gives way to the leader's hex.
    m_game.RemoveAIOrder(Node(CORPS));
    m_game.m_map.GetCell(6, 6).terrain = KIND_WATER;
    m_game.CompleteFormationOrder(Node(CORPS), list, Record(list, CORPS)->m_rect);
    EXPECT_EQ(Objective(CORPS), CHexPair(1, 1));
}

TEST_F(AIPlanning, AFormationWithoutFrontLineUnitsAimsAtItsRectanglesCentre)
{
    m_game.m_ob.FindById(DIVISION_2_RIFLES)->AsUnit()->m_type = SUP;
    Place(DIVISION_2_HQ, 9, 4);
    Place(DIVISION_2_RIFLES, 13, 10);
    Place(ENEMY_RIFLES, 1, 14);
    m_game.AnalyzeMap();
    CAIFormationList list = Records();
    m_game.CompleteFormationOrder(Node(DIVISION_2), list, Record(list, DIVISION_2)->m_rect);
    ASSERT_TRUE(Order(DIVISION_2));
    EXPECT_EQ(Objective(DIVISION_2), CHexPair(11, 7));
}

TEST_F(AIPlanning, TheSideToMoveIsPlannedForAtItsMovementPhaseOnly)
{
    Place(DIVISION_1_HQ, 3, 5);
    Place(DIVISION_2_HQ, 3, 10);
    Place(DIVISION_2_RIFLES, 4, 10);
    Place(ENEMY_RIFLES, 12, 8);
    SetObjective(12, 12, 20, 1);
    SetObjective(2, 2, 20, 0);
    m_game.SetOptionalRules(RULE_PHASED_TURNS);
    // Switched on in its own turn the side is planned for at once.
    m_game.SetSideAutomatic(0, false);
    EXPECT_TRUE(Order(DIVISION_2));

    const auto planned = [&](int phase) {
        m_game.GetOrderList(0).Clear();
        m_game.m_turnRecord.m_phase = phase;
        CStr report;
        CHexList changed;
        CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
        m_game.ReportPhaseStart(report, changed, arrivals, releases, supplyEvents, restored, airUnits, withdrawals);
        return !m_game.GetOrderList(0).IsEmpty();
    };
    EXPECT_FALSE(planned(PHASE_OFFENSIVE_FIRE));
    EXPECT_FALSE(planned(PHASE_ASSAULT));
    EXPECT_TRUE(planned(PHASE_MOVEMENT));
    m_game.SetSideManual(0);
    EXPECT_FALSE(planned(PHASE_MOVEMENT));
}

} // namespace
