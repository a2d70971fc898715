// The computer's orders on the shipped scenario.

#include "CGame.h"
#include "CRandom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Starts the scenario with each side run by the computer (1) or by a player (0), without fog for
// either. The scenario file is opened by its bare name, so the tests must run in the folder that
// holds it.
std::unique_ptr<CGame> StartShipped(int computer0, int computer1)
{
    SetRussianSide(1);
    auto game = std::make_unique<CGame>();
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {computer0, computer1};
    const bool fog[2] = {false, false};
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function
    // returns the game.
    EXPECT_TRUE(game->StartScenario(in, computerRun, fog, 0));
    return game;
}

// As text, the orders of two separate games can be compared, list order included.
std::string OrdersText(const CGame& game, int side)
{
    std::ostringstream out;
    for (const CAIOrder& order : game.GetOrderList(side)) {
        order.Write(out);
        out << '\n';
    }
    return out.str();
}

// Searches both sides, so a caller needs only the organisation's id. Null means that neither side
// has an order for it.
const CAIOrder* Order(const CGame& game, int id)
{
    const CObNode* node = game.m_ob.FindById(id);
    for (int side = 0; side < 2; ++side) {
        if (CAIOrderList::Node* order = FindAIOrder(node, game.GetOrderList(side)))
            return &order->value;
    }
    return nullptr;
}

TEST(AIShippedScenario, ScenarioObjectivesBecomeOrdersAndSurviveASave)
{
    // The seed is set before the start because orders are already made while the scenario starts.
    CRandomChooser::SetSeed(11);
    auto game = StartShipped(1, 1);
    for (int id : {310, 320, 400}) {
        const CAIOrder* order = Order(*game, id);
        ASSERT_TRUE(order) << id;
        EXPECT_TRUE(order->HasFlag(AI_ORDER_SCENARIO_TARGET)) << id;
        EXPECT_FALSE(order->IsHold()) << id;
        EXPECT_FALSE(order->m_rect.IsEmpty()) << id;
        EXPECT_TRUE(game->m_map.IsOnMap(order->m_axisStart.GetX(), order->m_axisStart.GetY())) << id;
    }
    for (int id : {110, 200}) {
        const CAIOrder* order = Order(*game, id);
        ASSERT_TRUE(order) << id;
        EXPECT_TRUE(order->HasFlag(AI_ORDER_SCENARIO_HOLD)) << id;
        EXPECT_TRUE(order->IsHold()) << id;
        EXPECT_EQ(order->m_axisStart, CHexPair()) << id;
    }
    // With both sides run by the computer, no objective is left waiting.
    EXPECT_TRUE(game->m_scenarioAIOrders.IsEmpty());

    std::ostringstream saved;
    ASSERT_TRUE(game->WriteBattle(saved));
    CGame reread;
    std::istringstream in(saved.str());
    ASSERT_TRUE(reread.ReadBattle(in, true));
    std::ostringstream again;
    ASSERT_TRUE(reread.WriteBattle(again));
    // Reading the save and writing it again must give the same text, so nothing that is saved may
    // be lost or changed on the way.
    EXPECT_EQ(again.str(), saved.str());
    EXPECT_EQ(OrdersText(reread, 1), OrdersText(*game, 1));
}

TEST(AIShippedScenario, ASideSwitchedInTheOtherSidesTurnGetsTheAxesOfItsOwnTurn)
{
    // With both sides run by players, the scenario's objectives are still waiting when the switch
    // below issues them.
    auto now = StartShipped(0, 0);
    const int other = OtherSide(now->m_turnRecord.m_side);
    CRandomChooser::SetSeed(23);
    now->SetSideAutomatic(other, false);

    // The same objectives issued in that side's own turn (where switching
    // it to the computer would plan at once as well).
    auto own = StartShipped(0, 0);
    own->m_turnRecord.m_side = other;
    // Seeded again right before issuing, so both games draw the same random numbers whatever the
    // start of the second game used.
    CRandomChooser::SetSeed(23);
    own->IssueScenarioAIOrders(other);

    // Two empty lists would also compare equal below.
    ASSERT_FALSE(now->GetOrderList(other).IsEmpty());
    EXPECT_EQ(OrdersText(*now, other), OrdersText(*own, other));
    // The side to move keeps its own analysis.
    own->m_turnRecord.m_side = now->m_turnRecord.m_side;
    // Analysed afresh for the original side to move. If the switch had left the other side's
    // distances behind in the first game, the comparison would fail.
    own->AnalyzeMap();
    for (int x = 0; x < now->m_map.GetWidth(); ++x) {
        for (int y = 0; y < now->m_map.GetHeight(); ++y)
            ASSERT_EQ(now->GetEnemyDistance(x, y), own->GetEnemyDistance(x, y));
    }
}

TEST(AIShippedScenario, OnlyTheComputerSidesObjectivesAreIssued)
{
    // Organisation 310 belongs to side 1 and 110 to side 0, so only the first has an order at the
    // start.
    auto game = StartShipped(0, 1);
    EXPECT_TRUE(Order(*game, 310));
    EXPECT_FALSE(Order(*game, 110));
    // The other side's objectives wait for its turn to the computer.
    EXPECT_FALSE(game->m_scenarioAIOrders.IsEmpty());
    // The second argument makes the computer's control hidden, which SetSideManual later clears
    // together with the orders.
    game->SetSideAutomatic(0, true);
    EXPECT_TRUE(Order(*game, 110));
    EXPECT_TRUE(game->IsSideHiddenAi(0));
    EXPECT_TRUE(game->m_scenarioAIOrders.IsEmpty());
    game->SetSideManual(0);
    EXPECT_FALSE(Order(*game, 110));
    EXPECT_FALSE(game->IsSideHiddenAi(0));
}

} // namespace

namespace {

TEST(AIShippedScenario, AComputerRunSideToMoveStartsWithAPlanForEveryFormation)
{
    // Two generators are seeded, and both must be set again before the second start for the plans
    // to match.
    CRandomChooser::SetSeed(5);
    SetRandomSeed(5);
    auto game = StartShipped(1, 1);
    const int side = game->m_turnRecord.m_side;
    CAIFormationList list;
    game->BuildFormationRecords(list);
    int present = 0;
    for (const CAIFormation& record : list) {
        // An organisation can have a record and still not count as present, for example without an
        // HQ, and then no order is demanded for it.
        if (!CGame::IsFormationPresent(record.m_organization, list))
            continue;
        ++present;
        const CAIOrder* order = Order(*game, record.m_organization->m_id);
        ASSERT_TRUE(order) << record.m_organization->GetName();
        EXPECT_TRUE(game->m_map.IsOnMap(order->m_objective.GetX(), order->m_objective.GetY()))
            << record.m_organization->GetName();
    }
    // Guards against a loop that skipped nearly everything and so checked nothing: at least three
    // formations must have been present.
    EXPECT_GT(present, 2);
    // The other side's orders are its scenario objectives, left for its
    // own plan.
    for (const CAIOrder& order : game->GetOrderList(OtherSide(side)))
        EXPECT_TRUE(order.m_flags != 0) << order.m_organization->GetName();

    // The same seeds plan the same orders.
    CRandomChooser::SetSeed(5);
    SetRandomSeed(5);
    auto again = StartShipped(1, 1);
    EXPECT_EQ(OrdersText(*again, side), OrdersText(*game, side));
}

} // namespace
