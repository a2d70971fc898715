// The movement step: its order cycle, outputs and status texts.

#include "AIMoveFixture.h"

#include "HexGeometry.h"

namespace {

using AIMoveStep = AIMoveFixture;

TEST_F(AIMoveStep, NothingToDoAnswersEmptyAtOnce)
{
    Place(MOVE_RIFLES, 4, 4);
    Place(MOVE_ENEMY_RIFLES, 20, 20);
    m_game.AnalyzeMap();
    m_game.RestartOrderCycle();
    EXPECT_EQ(Step(), "");
    EXPECT_TRUE(m_path.IsEmpty());
    EXPECT_EQ(HexOf(MOVE_RIFLES), CHexPair(4, 4));
}

TEST_F(AIMoveStep, HoldOrdersAndObjectivesOffTheMapNeverMove)
{
    Place(MOVE_RIFLES, 4, 4);
    Place(MOVE_CORPS_HQ, 5, 5);
    Place(MOVE_ENEMY_RIFLES, 20, 20);
    m_game.AnalyzeMap();
    m_game.IssueScenarioAIOrder(Node(MOVE_DIVISION), -1, -1);
    // An order given without the hold flag and without an objective, as
    // the Alt+click or a peer's record may give it.
    m_game.CreateAIOrder(Node(MOVE_CORPS_HQ), -1, -1, true);
    ASSERT_FALSE(Unit(MOVE_CORPS_HQ)->m_marks & MARK_AI_2);
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(HexOf(MOVE_RIFLES), CHexPair(4, 4));
    EXPECT_EQ(HexOf(MOVE_CORPS_HQ), CHexPair(5, 5));
    EXPECT_FALSE(Unit(MOVE_RIFLES)->m_marks & MARK_AI_2);
    EXPECT_FALSE(m_game.GetCurrentOrder());
}

TEST_F(AIMoveStep, EmptyStaysUntilAnOrderIsAddedOrDeleted)
{
    Place(MOVE_RIFLES, 2, 2);
    Place(MOVE_CORPS_HQ, 3, 20);
    Place(MOVE_ENEMY_RIFLES, 22, 12);
    Order(MOVE_DIVISION, 12, 12);
    EXPECT_GT(StepAll(), 0);
    EXPECT_FALSE(m_game.GetCurrentOrder());
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(Step(), "");
    // An order of the other side leaves the side to move alone.
    m_game.CreateAIOrder(Node(MOVE_ENEMY), 5, 5, true);
    EXPECT_FALSE(m_game.GetCurrentOrder());
    EXPECT_EQ(Step(), "");
    m_game.CreateAIOrder(Node(MOVE_CORPS_HQ), 8, 18, true);
    ASSERT_TRUE(m_game.GetCurrentOrder());
    EXPECT_EQ(m_game.GetCurrentOrder(), &m_game.GetOrderList(0).GetHead()->value);
    ASSERT_FALSE(Step().IsEmpty());
    EXPECT_EQ(m_path.GetHead()->value, CHexPair(3, 20));
    StepAll();
    // Deleting any order, of either side, starts the cycle again.
    m_game.DeleteAIOrder(Node(MOVE_ENEMY));
    EXPECT_EQ(m_game.GetCurrentOrder(), &m_game.GetOrderList(0).GetHead()->value);
}

TEST_F(AIMoveStep, AMarchReportsItsPathAndTheUnitWhereItStopped)
{
    Place(MOVE_RIFLES_2, 2, 3);
    Place(MOVE_RIFLES, 2, 3);
    Place(MOVE_ENEMY_RIFLES, 22, 3);
    Order(MOVE_DIVISION, 12, 3);
    ASSERT_FALSE(Step().IsEmpty());
    // Foot infantry in Travel Mode goes four clear hexes.
    ASSERT_EQ(m_path.GetCount(), 5) << PathText();
    EXPECT_EQ(m_path.GetHead()->value, CHexPair(2, 3));
    const CHexPair stop = m_path.GetTail()->value;
    EXPECT_LT(HexDistance(stop.GetX(), stop.GetY(), 12, 3), 10) << PathText();
    ASSERT_EQ(m_count, 1);
    const CPlacedUnit* moved = &*m_game.GetStackAt(stop.GetX(), stop.GetY()).begin();
    EXPECT_EQ(m_selection[0], 1);
    EXPECT_EQ(moved->m_unit->m_id, MOVE_RIFLES_2);
    EXPECT_TRUE(moved->m_marks & MARK_AI_2);
    EXPECT_EQ(m_direction, CHexDirection(CHexDirection::NONE));
    EXPECT_EQ(std::string(m_text.GetText()), std::string("Moving units at (2, 3)\n     ")
                                                 + m_game.GetUnitReportText(*moved, stop.GetX(), stop.GetY(), true).GetText()
                                                 + "\nto hex" + CHexMap::FormatHexLocation(stop.GetX(), stop.GetY()).GetText());
    // The order's rectangle follows the unit.
    EXPECT_TRUE(m_game.GetCurrentOrder()->m_rect.Contains(stop.GetX(), stop.GetY()));
}

TEST_F(AIMoveStep, ActionsTheHumanMayNotSeeHideTheirPlaces)
{
    Place(MOVE_RIFLES, 2, 3);
    Place(MOVE_ENEMY_RIFLES, 22, 3);
    m_game.SetAIFogOfWar(0, true);
    Order(MOVE_DIVISION, 12, 3);
    ASSERT_FALSE(Step().IsEmpty());
    EXPECT_EQ(m_text, "Moving units at unknown location\nto hex at unknown location");
    // The hold of a unit in place hides the same way.
    CHexList path;
    int selection[1] = {1};
    const CHexPair stop = HexOf(MOVE_RIFLES);
    CPlacedUnit* rifles = Unit(MOVE_RIFLES);
    ASSERT_TRUE(rifles->HasStatus(TRAVEL_MODE));
    rifles->m_movementUsed = 0;
    ASSERT_TRUE(m_game.HoldPosition(selection, stop.GetX(), stop.GetY(), path, false));
    EXPECT_EQ(m_game.GetStatusText(), "Moving units at unknown location\nto hex at unknown location");
}

TEST_F(AIMoveStep, AFailedAttemptLeavesItsUnitMarked)
{
    // Water all around: the rifles, already in Travel Mode, cannot march.
    Place(MOVE_RIFLES, 5, 5);
    Unit(MOVE_RIFLES)->SetStatus(TRAVEL_MODE);
    Place(MOVE_TANKS, 2, 22);
    Place(MOVE_ENEMY_RIFLES, 22, 12);
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        ASSERT_TRUE(m_game.m_map.GetNeighbour(d, 5, 5, nx, ny));
        m_game.m_map.GetCell(nx, ny).terrain = KIND_WATER;
    }
    Order(MOVE_DIVISION, 12, 12);
    DropAxis(MOVE_DIVISION);
    ASSERT_FALSE(Step().IsEmpty());
    EXPECT_EQ(m_path.GetHead()->value, CHexPair(2, 22)) << m_text;
    EXPECT_EQ(HexOf(MOVE_RIFLES), CHexPair(5, 5));
    EXPECT_TRUE(Unit(MOVE_RIFLES)->m_marks & MARK_AI_2);
    // The rest of the approach never tries the rifles again.
    while (m_game.GetStage() == 0 && !Step().IsEmpty())
        EXPECT_NE(m_path.GetHead()->value, CHexPair(5, 5)) << m_text;
}

TEST_F(AIMoveStep, UnitsLeavingAtAnExitHexLeaveNoSelection)
{
    m_game.m_objectives.At(5, 3) = CObjective{-1, NATIONALITY_AMERICAN};
    Place(MOVE_RECON, 2, 3);
    Place(MOVE_RIFLES, 2, 20);
    Place(MOVE_ENEMY_RIFLES, 22, 20);
    Order(MOVE_DIVISION, 5, 3);
    DropAxis(MOVE_DIVISION);
    // The path search may wander: step until the recon unit is gone.
    for (int i = 0; i < 10 && !HexOf(MOVE_RECON).IsNone(); ++i)
        ASSERT_FALSE(Step().IsEmpty());
    ASSERT_TRUE(HexOf(MOVE_RECON).IsNone());
    EXPECT_EQ(m_path.GetTail()->value, CHexPair(5, 3)) << PathText();
    // The positions would name whatever stands there now.
    EXPECT_EQ(m_count, 0);
    EXPECT_TRUE(m_game.GetStackAt(5, 3).IsEmpty());
    const std::string text = m_text.GetText();
    EXPECT_EQ(text.substr(text.size() - 40), "to hex at (5, 3)\nRemoving units from map") << text;
    EXPECT_FALSE(HexOf(MOVE_RIFLES).IsNone());
}

} // namespace
