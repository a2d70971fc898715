#include "AIPlanFixture.h"

#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"

namespace {

using AIDefensivePlan = AIPlanFixture;

TEST_F(AIDefensivePlan, PreparedPositionsAreRetaskedWithAChanceGrowingWithTheTurn)
{
    Place(DIVISION_1_HQ, 5, 5);
    Place(BRIGADE_RIFLES, 6, 6);
    m_game.CreateAIOrder(Node(DIVISION_1), 8, 8, true);
    const CAIOrder* order = Order(DIVISION_1);
    const CAIFormationList open = Records();
    m_game.SetHexFlags(6, 6, HEX_PILLBOX);
    const CAIFormationList fortified = Records();
    ASSERT_TRUE(Record(fortified, DIVISION_1)->m_fortified);

    SetRandomSeed(11);
    const struct {
        int turn;
        int least;
        int most; // of 300 draws
    } rows[] = {{1, 0, 0}, {2, 70, 130}, {3, 170, 230}, {4, 300, 300}, {9, 300, 300}};
    for (const auto& row : rows) {
        m_game.m_turnRecord.m_turn = row.turn;
        int byOrder = 0;
        int byFormation = 0;
        for (int i = 0; i < 300; ++i) {
            byOrder += m_game.MayRetaskOrder(order, fortified) ? 1 : 0;
            byFormation += m_game.MayRetaskFormation(order, *Record(fortified, DIVISION_1)) ? 1 : 0;
            EXPECT_TRUE(m_game.MayRetaskOrder(order, open));
            EXPECT_TRUE(m_game.MayRetaskFormation(order, *Record(open, DIVISION_1)));
        }
        EXPECT_GE(byOrder, row.least) << row.turn;
        EXPECT_LE(byOrder, row.most) << row.turn;
        EXPECT_GE(byFormation, row.least) << row.turn;
        EXPECT_LE(byFormation, row.most) << row.turn;
    }
    // Without an order nothing is re-tasked, and no chance is drawn.
    SetRandomSeed(5);
    const double next = Random();
    SetRandomSeed(5);
    EXPECT_FALSE(m_game.MayRetaskOrder(nullptr, open));
    EXPECT_FALSE(m_game.MayRetaskFormation(nullptr, *Record(open, DIVISION_1)));
    EXPECT_EQ(Random(), next);
}

// A straight gap down a column, the map wholly uncovered so that every step
// runs along the frontier.
TEST_F(AIDefensivePlan, AStraightGapIsClosedTowardItsMiddle)
{
    const struct {
        int length;
        int from; // row of the hex the walk starts at
        int middle;
    } rows[] = {
        // Five hexes (rows 3 to 7): the third, from either end or the middle.
        {5, 3, 5},
        {5, 7, 5},
        {5, 5, 5},
        // Four hexes (rows 3 to 6): the second from the end reached last.
        {4, 3, 4},
        {4, 6, 5},
        {4, 4, 5},
        {1, 3, 3},
    };
    for (const auto& row : rows) {
        CHexGrid<int> labels(kWidth, kHeight);
        for (int y = 3; y < 3 + row.length; ++y)
            labels.At(5, y) = 2;
        labels.At(6, 4) = 1; // another gap beside it
        EXPECT_EQ(m_game.FindGapMiddle(labels, CHexPair(5, row.from), 2), CHexPair(5, row.middle))
            << row.length << " from " << row.from;
    }
}

class AIFrontierGaps : public AIPlanFixture {
protected:
    std::pair<int, int> MapSize() const override { return {24, 16}; }
    // The enemy down column 1, two own units four columns from it at the
    // top and bottom: their shelters leave a wedge-shaped gap between them,
    // its point at (12, 7), eleven steps from the enemy.
    void SetUp() override
    {
        AIPlanFixture::SetUp();
        PlaceEnemyColumn(1);
        Place(BRIGADE_RIFLES, 4, 1);
        Place(DIVISION_2_HQ, 4, 14);
        Place(DIVISION_2_RIFLES, 4, 14);
        m_game.AnalyzeMap();
    }
    // An order of the second division from its units to the objective with
    // the axis given.
    CAIOrder& StoreOrder(const CHexPair& objective, const CHexPair& start, const CHexPair& end)
    {
        CAIOrder order;
        order.m_organization = Node(DIVISION_2);
        order.m_rect.Extend(4, 14);
        order.SetObjective(objective.GetX(), objective.GetY());
        order.SetAxis(start, end);
        m_game.StoreAIOrder(order, true);
        return FindAIOrder(Node(DIVISION_2), m_game.GetOrderList(0))->value;
    }
    int Depth(const CHexPair& hex) const { return m_game.GetFrontierDistance(hex.GetX(), hex.GetY()); }
};

TEST_F(AIFrontierGaps, TheExposedFrontierFormsOneGapWithItsMiddleAtThePoint)
{
    CHexGrid<int> labels(24, 16);
    CHexList middles;
    m_game.FindFrontierGaps(labels, middles);
    ASSERT_EQ(middles.GetCount(), 1);
    EXPECT_EQ(middles.GetHead()->value, CHexPair(12, 7));
    int exposed = 0;
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 16; ++y) {
            if (m_game.IsExposedFrontierHex(x, y)) {
                ++exposed;
                EXPECT_EQ(labels.At(x, y), 1) << x << "," << y;
            } else {
                EXPECT_EQ(labels.At(x, y), 0) << x << "," << y;
            }
        }
    }
    EXPECT_GT(exposed, 10);
}

TEST_F(AIFrontierGaps, AnAxisEndFarAheadOfTheGapIsDrawnBackIntoTheCover)
{
    ASSERT_EQ(EnemyDistance(CHexPair(12, 7)), 11);
    // One step of enemy distance ahead of the gap's middle: nothing to do.
    CAIOrder& near = StoreOrder(CHexPair(4, 13), CHexPair(11, 7), CHexPair(4, 12));
    ASSERT_EQ(EnemyDistance(CHexPair(11, 7)), 10);
    const CAIOrder before = near;
    CAIFormationList list = Records();
    m_game.CloseFrontierGaps(list);
    EXPECT_EQ(near.m_axisStart, before.m_axisStart);
    EXPECT_EQ(near.m_axisEnd, before.m_axisEnd);
    EXPECT_EQ(near.m_objective, before.m_objective);

    // Six steps ahead: three passes draw the nearest end deeper into the
    // cover, no farther from the gap.
    CAIOrder& far = StoreOrder(CHexPair(4, 13), CHexPair(6, 8), CHexPair(4, 12));
    ASSERT_EQ(EnemyDistance(CHexPair(6, 8)), 5);
    m_game.CloseFrontierGaps(list);
    EXPECT_NE(far.m_axisStart, CHexPair(6, 8));
    EXPECT_GT(Depth(far.m_axisStart), Depth(CHexPair(6, 8)));
    EXPECT_LE(HexDistance(far.m_axisStart.GetX(), far.m_axisStart.GetY(), 12, 7), HexDistance(6, 8, 12, 7));
}

TEST_F(AIFrontierGaps, InTurnOneAFortifiedFormationKeepsItsAxis)
{
    m_game.SetHexFlags(4, 14, HEX_IMPROVED);
    CAIOrder& order = StoreOrder(CHexPair(4, 13), CHexPair(6, 8), CHexPair(4, 12));
    CAIFormationList list = Records();
    m_game.m_turnRecord.m_turn = 1;
    m_game.CloseFrontierGaps(list);
    EXPECT_EQ(order.m_axisStart, CHexPair(6, 8));
    m_game.m_turnRecord.m_turn = 4;
    m_game.CloseFrontierGaps(list);
    EXPECT_NE(order.m_axisStart, CHexPair(6, 8));
}

// A long map with the enemy down its first column: the enemy distance is the
// column.
class AIContact : public AIPlanFixture {
protected:
    std::pair<int, int> MapSize() const override { return {46, 9}; }
    void SetUp() override
    {
        AIPlanFixture::SetUp();
        PlaceEnemyColumn(0);
    }
};

TEST_F(AIContact, AWaitingFormationFarFromTheEnemyHasItsObjectiveBroughtForward)
{
    const struct {
        int objectiveX;
        bool forward; // brought to 10 from the enemy, else on toward it
    } rows[] = {{30, false}, {31, true}};
    for (const auto& row : rows) {
        m_game.GetOrderList(0).Clear();
        m_game.GetAvailableReinforcements(0).Clear();
        m_game.GetAvailableReinforcements(0).Append(Group({DIVISION_2_HQ, DIVISION_2_RIFLES}, 40, 4));
        m_game.AnalyzeMap();
        m_game.CreateAIOrder(Node(DIVISION_2), row.objectiveX, 4, true);
        CAIFormationList list = Records();
        ASSERT_TRUE(Record(list, DIVISION_2)->m_waiting);
        m_game.DirectWaitingFormations(list);
        const int distance = EnemyDistance(Objective(DIVISION_2));
        if (row.forward)
            EXPECT_EQ(distance, 10) << row.objectiveX;
        else
            EXPECT_LT(distance, 10) << row.objectiveX;
    }
    // A scenario target is left alone.
    m_game.GetOrderList(0).Clear();
    m_game.IssueScenarioAIOrder(Node(DIVISION_2), 31, 4);
    CAIFormationList list = Records();
    m_game.DirectWaitingFormations(list);
    EXPECT_EQ(Objective(DIVISION_2), CHexPair(31, 4));
}

TEST_F(AIContact, AnObjectiveIsBroughtForwardOnlyWithItsFrontLineUnitsNear)
{
    const struct {
        const char* name;
        bool scenarioTarget;
        int unitX; // the front-line unit's column; the objective at (40, 4)
        int distance; // of the new objective from the enemy; 40 unchanged
    } rows[] = {
        {"a scenario target, units 2 away", true, 38, 30},
        {"a scenario target, units 3 away", true, 37, 40},
        {"a plain order, units 20 away", false, 20, 10},
        {"a plain order, units 21 away", false, 19, 40},
    };
    for (const auto& row : rows) {
        for (int x = 0; x < 46; ++x)
            for (int y = 0; y < 9; ++y)
                if (m_game.GetHexSide(x, y) == 0)
                    m_game.GetStackAt(x, y).Clear();
        m_game.GetOrderList(0).Clear();
        Place(DIVISION_1_HQ, 43, 6);
        Place(BRIGADE_RIFLES, row.unitX, 4);
        m_game.AnalyzeMap();
        if (row.scenarioTarget)
            m_game.IssueScenarioAIOrder(Node(DIVISION_1), 40, 4);
        else
            m_game.CreateAIOrder(Node(DIVISION_1), 40, 4, true);
        CAIFormationList list = Records();
        m_game.AdvanceToContact(list);
        EXPECT_EQ(EnemyDistance(Objective(DIVISION_1)), row.distance) << row.name;
    }
}

} // namespace
