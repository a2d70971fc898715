/*
 * Checks when a deception unit may go from a map stack into the deployed list of a hex, or from
 * one deployed list to another. CanDeployDeceptionUnit answers yes or no and leaves its refusal in
 * g_lastRuleMessage; DeployDeceptionUnit returns the same text, or an empty string once the unit
 * has gone. The last argument tells where the node must be found: in the hex's stack for a
 * deployment, in its deployed list for a redeployment. Range, clock and unit status are set by
 * hand.
 */
#include "TurnFixture.h"

namespace {

// A deception range of 2 for side 0: deployments reach 6 hexes,
// redeployments 4.
class DeceptionDeploymentTest : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        m_game.m_parameters.m_deceptionRange[0] = 2;
        // Side 1 gets a different range, so that a lookup by the wrong side gives a different
        // answer.
        m_game.m_parameters.m_deceptionRange[1] = 5;
    }
    // Every unit of the stacks and deployed lists of the map, to show that a
    // refusal changed nothing.
    std::string MapText() const
    {
        std::ostringstream out;
        for (int x = 0; x < m_game.m_map.GetWidth(); ++x)
            for (int y = 0; y < m_game.m_map.GetHeight(); ++y) {
                for (const CPlacedUnit& unit : m_game.GetStackAt(x, y))
                    unit.Write(out << " (" << x << "," << y << ") ");
                for (const CPlacedUnit& unit : m_game.m_deceptionUnits.At(x, y))
                    unit.Write(out << " deployed (" << x << "," << y << ") ");
            }
        return out.str();
    }
};

} // namespace

// The checks run in the order kind of unit, distance, movement spent, Fixed, midnight. Rows break
// several rules at once to pin that order: six hexes away with 5 points spent and FIXED set gives
// the movement text, seven hexes away the distance text.
TEST_F(DeceptionDeploymentTest, RefusalsComeInTheirOrderAndChangeNothing)
{
    struct Case {
        const char* what;
        int id;
        unsigned int status;
        int movementUsed;
        bool deployed;     // the unit stands in the deployed list of (1, 1)
        bool redeployment; // the call's flag
        // A target off the map draws the distance refusal even when it is near: (-1, 1) is two
        // columns from (1, 1), within the reach of 6.
        int tx, ty;
        int hour;
        const char* refusal;
    } cases[] = {
        {"not a deception unit", RIFLES, 0, 0, false, false, 1, 3, 12, "Unit is not a Deception Unit"},
        {"not one, and off the map", RIFLES, FIXED, 5, false, false, 9, 9, 12, "Unit is not a Deception Unit"},
        {"named as deployed but in the stack", DECOY, 0, 0, false, true, 1, 3, 0, "Unit is not a Deception Unit"},
        {"named as in the stack but deployed", DECOY, 0, 0, true, false, 1, 3, 0, "Unit is not a Deception Unit"},
        {"target off the map", DECOY, FIXED, 5, false, false, 1, 8, 12,
         "Distance exceeds valid range for deploying Deception Units"},
        {"target left of the map", DECOY, 0, 0, false, false, -1, 1, 12,
         "Distance exceeds valid range for deploying Deception Units"},
        {"seven hexes", DECOY, FIXED, 5, false, false, 2, 7, 12,
         "Distance exceeds valid range for deploying Deception Units"},
        {"six hexes, moved", DECOY, FIXED, 5, false, false, 1, 7, 12,
         "Deception Units cannot move and deploy in same turn"},
        {"five hexes redeployed", DECOY, 0, 0, true, true, 1, 6, 0,
         "Distance exceeds valid range for deploying Deception Units"},
        {"moved and fixed", DECOY, FIXED, 5, false, false, 1, 3, 12,
         "Deception Units cannot move and deploy in same turn"},
        {"fixed", DECOY, FIXED, 0, false, false, 1, 3, 12, "Fixed Deception Units cannot deploy"},
        {"redeployed by day", DECOY, 0, 0, true, true, 1, 5, 12,
         "Deception Units can only be redeployed on midnight turn"},
    };
    for (const Case& c : cases) {
        // Every row puts its unit in (1, 1), so what the row before placed there has to go first.
        m_game.ClearBattle();
        SetClock(0, PHASE_MOVEMENT, 2, c.hour);
        CStackNode* node = nullptr;
        if (c.deployed) {
            CPlacedUnit unit = Unit(c.id, c.status);
            unit.m_movementUsed = c.movementUsed;
            node = m_game.m_deceptionUnits.At(1, 1).Append(unit);
            // Rifles keep the stack of the hex occupied, so that the deployed list is not the only
            // place with a unit to find.
            Place(RIFLES, 1, 1);
        } else {
            node = Place(c.id, 1, 1, c.status);
            node->value.m_movementUsed = c.movementUsed;
        }
        const char* expected = c.refusal;
        // Taken before both calls, so that neither the query nor the refused command may touch a
        // unit.
        const std::string before = MapText();
        EXPECT_FALSE(m_game.CanDeployDeceptionUnit(node, 1, 1, c.tx, c.ty, c.redeployment)) << c.what;
        EXPECT_STREQ(g_lastRuleMessage, expected) << c.what;
        EXPECT_EQ(m_game.DeployDeceptionUnit(node, 1, 1, c.tx, c.ty, c.redeployment), expected) << c.what;
        EXPECT_EQ(MapText(), before) << c.what;
    }
    EXPECT_FALSE(m_game.CanDeployDeceptionUnit(nullptr, 1, 1, 1, 2, false));
    EXPECT_STREQ(g_lastRuleMessage, "Unit is not a Deception Unit");
    CStackNode* decoy = Place(DECOY, 2, 2);
    EXPECT_EQ(m_game.DeployDeceptionUnit(decoy, 1, 1, 1, 2, false), "Unit is not a Deception Unit")
        << "the node stands in another hex";
    EXPECT_EQ(m_game.DeployDeceptionUnit(decoy, 2, -1, 1, 2, false), "Unit is not a Deception Unit")
        << "a hex off the map";
}

TEST_F(DeceptionDeploymentTest, ADeployedUnitLeavesItsStackHavingSpentItsAllowance)
{
    Place(RIFLES, 1, 1);
    CStackNode* node = Place(DECOY, 1, 1, TRAVEL_MODE | DISRUPTED | DIGGING_IN);
    // Read before the deployment, which clears Travel Mode and with it the larger allowance.
    const int allowance = m_game.GetMovementAllowance(node->value);
    ASSERT_GT(allowance, m_game.GetMovementAllowance(Unit(DECOY))) << "Travel Mode's allowance is the one spent";
    EXPECT_TRUE(m_game.CanDeployDeceptionUnit(node, 1, 1, 1, 7, false));
    EXPECT_EQ(m_game.DeployDeceptionUnit(node, 1, 1, 1, 7, false), "");
    ASSERT_EQ(m_game.GetStackAt(1, 1).GetCount(), 1);
    EXPECT_EQ(m_game.GetStackAt(1, 1).GetHead()->value.m_unit, Node(RIFLES));
    const CStackList& deployed = m_game.m_deceptionUnits.At(1, 7);
    ASSERT_EQ(deployed.GetCount(), 1);
    EXPECT_EQ(deployed.GetHead()->value.m_unit, Node(DECOY));
    // Travel Mode and Disrupted are dropped by the deployment, while digging in goes on.
    EXPECT_EQ(deployed.GetHead()->value.m_status, static_cast<unsigned int>(DIGGING_IN));
    EXPECT_EQ(deployed.GetHead()->value.m_movementUsed, allowance);
    EXPECT_TRUE(m_game.HasDeceptionUnit(1, 7, 0));

    // Next turn it may not move on by day, but may at midnight, within
    // twice the range.
    m_game.ResetTurnCounters();
    // The node is fetched from the deployed list, where a redeployment looks for it; the refusal
    // by day leaves it in place for the second try.
    CStackNode* placed = m_game.m_deceptionUnits.At(1, 7).GetHead();
    EXPECT_EQ(m_game.DeployDeceptionUnit(placed, 1, 7, 1, 3, true),
              "Deception Units can only be redeployed on midnight turn");
    SetClock(0, PHASE_MOVEMENT, 3, 0);
    EXPECT_EQ(m_game.DeployDeceptionUnit(placed, 1, 7, 1, 3, true), "");
    EXPECT_TRUE(m_game.m_deceptionUnits.At(1, 7).IsEmpty());
    EXPECT_TRUE(m_game.HasDeceptionUnit(1, 3, 0));
}

TEST_F(DeceptionDeploymentTest, TheRangeIsThatOfTheUnitsSide)
{
    CStackNode* node = Place(ENEMY_DECOY, 0, 0);
    // In this map's geometry the target is 10 hexes away, which side 0's reach of 6 would refuse.
    EXPECT_TRUE(m_game.CanDeployDeceptionUnit(node, 0, 0, 7, 7, false)) << "range 5 reaches 15 hexes";
    m_game.m_parameters.m_deceptionRange[1] = 0;
    EXPECT_FALSE(m_game.CanDeployDeceptionUnit(node, 0, 0, 0, 1, false));
    EXPECT_TRUE(m_game.CanDeployDeceptionUnit(node, 0, 0, 0, 0, false)) << "a range of 0 deploys in place";
}
