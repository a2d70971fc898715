// Engineers of the computer: scripted actions, the engineer search and
// bridge work.

#include "AIMoveFixture.h"

#include "CAIEngineerAction.h"

namespace {

class AIEngineers : public AIMoveFixture {
protected:
    void Script(int x, int y, int direction, int kind, int turn)
    {
        CAIEngineerAction action;
        action.m_side = 0;
        action.m_x = x;
        action.m_y = y;
        action.m_direction = direction;
        action.m_kind = kind;
        action.m_turn = turn;
        m_game.m_aiEngineerActions.Append(action);
    }
};

TEST_F(AIEngineers, OnlyEngineersOfTheSideToMoveAreFound)
{
    Place(MOVE_ENEMY_ENGINEERS, 10, 11);
    Place(MOVE_ENGINEERS, 10, 16);
    Place(MOVE_RIFLES, 10, 12);
    Place(MOVE_BRIDGE_LAYER, 10, 14);
    CHexPair hex;
    int position = 0;
    ASSERT_TRUE(m_game.FindEngineer(nullptr, 10, 10, false, hex, position));
    EXPECT_EQ(hex, CHexPair(10, 14));
    // The bridge layer is busy: the next one nearest.
    Unit(MOVE_BRIDGE_LAYER)->m_marks |= MARK_AI_4;
    ASSERT_TRUE(m_game.FindEngineer(nullptr, 10, 10, false, hex, position));
    EXPECT_EQ(hex, CHexPair(10, 16));
    EXPECT_FALSE(m_game.FindEngineer(nullptr, 10, 10, true, hex, position));
    // Within one command of another organisation: none.
    EXPECT_FALSE(m_game.FindEngineer(Node(MOVE_ENEMY), 10, 10, false, hex, position));
}

TEST_F(AIEngineers, ScriptedActionsRunOncePerPhaseFromTenTurnsBefore)
{
    Place(MOVE_BRIDGE_LAYER, 4, 16);
    Place(MOVE_ENEMY_RIFLES, 20, 2);
    // Off the map across its hexside: nothing, and no engineer taken.
    Script(0, 0, CHexDirection::UP, ENGINEER_BUILD_BRIDGE, 1);
    Script(10, 10, CHexDirection::DOWN, ENGINEER_BUILD_BRIDGE, 15);
    m_game.m_turnRecord.m_turn = 4;
    m_game.AnalyzeMap();
    // The step state of a phase start: the scripted actions from their first.
    m_game.ResetSideMovement(0);
    EXPECT_EQ(Step(), "");
    EXPECT_FALSE(Unit(MOVE_BRIDGE_LAYER)->m_marks & MARK_AI_4);
    EXPECT_EQ(HexOf(MOVE_BRIDGE_LAYER), CHexPair(4, 16));
    // Ten turns before its turn the engineer sets out, once a phase start.
    m_game.m_turnRecord.m_turn = 5;
    m_game.ClearAIMarks();
    m_game.ResetSideMovement(0);
    ASSERT_FALSE(Step().IsEmpty());
    EXPECT_EQ(m_path.GetHead()->value, CHexPair(4, 16));
    EXPECT_TRUE(Unit(MOVE_BRIDGE_LAYER)->m_marks & MARK_AI_4);
    EXPECT_EQ(Step(), "");
}

TEST_F(AIEngineers, ALaterActionOnTheHexsideFromTheOtherEndSupersedesAnEarlierOne)
{
    Script(10, 10, CHexDirection::DOWN, ENGINEER_BUILD_BRIDGE, 2);
    Script(10, 11, CHexDirection::UP, ENGINEER_REMOVE_BRIDGE, 6);
    Script(10, 11, CHexDirection::DOWN, ENGINEER_REMOVE_BRIDGE, 6);
    const CAIEngineerActionList::Node* first = m_game.m_aiEngineerActions.GetHead();
    struct Case {
        int turn;
        bool superseded;
    };
    for (const Case& c : {Case{5, false}, Case{6, true}, Case{9, true}}) {
        m_game.m_turnRecord.m_turn = c.turn;
        EXPECT_EQ(m_game.IsActionSuperseded(first), c.superseded) << c.turn;
    }
    // The other hexside of the same hex supersedes nothing.
    EXPECT_FALSE(m_game.IsActionSuperseded(first->next->next));
}

TEST_F(AIEngineers, ABridgeAlreadyUnderWayBlocksTheScriptedOneAndKeepsItsEngineer)
{
    m_game.m_map.GetCell(10, 10).hexsides[HEXSIDE_RIVER] = CHexDirection(CHexDirection::DOWN);
    Place(MOVE_BRIDGE_LAYER, 10, 11);
    Unit(MOVE_BRIDGE_LAYER)->SetStatus(BUILDING_BRIDGE);
    Unit(MOVE_BRIDGE_LAYER)->m_facing = CHexDirection::UP;
    Place(MOVE_ENGINEERS, 8, 8);
    Place(MOVE_ENEMY_RIFLES, 20, 2);
    Script(10, 10, CHexDirection::DOWN, ENGINEER_BUILD_BRIDGE, 1);
    m_game.AnalyzeMap();
    // The step state of a phase start: the scripted actions from their first.
    m_game.ResetSideMovement(0);
    EXPECT_EQ(Step(), "");
    EXPECT_TRUE(Unit(MOVE_BRIDGE_LAYER)->m_marks & MARK_AI_4);
    CHexPair hex;
    int position = 0;
    EXPECT_FALSE(m_game.FindEngineer(nullptr, 10, 10, true, hex, position));
}

TEST_F(AIEngineers, AnEngineerTakenForATaskStaysTakenWhenTheTaskDoesNothing)
{
    Place(MOVE_ENGINEERS, 10, 10);
    Unit(MOVE_ENGINEERS)->SetStatus(TRAVEL_MODE);
    Unit(MOVE_ENGINEERS)->m_movementUsed = 1000;
    Place(MOVE_ENEMY_RIFLES, 20, 2);
    // A damage task whose turn has not come: the engineer is there already.
    Script(10, 10, CHexDirection::DOWN, ENGINEER_DAMAGE, 8);
    m_game.AnalyzeMap();
    // The step state of a phase start: the scripted actions from their first.
    m_game.ResetSideMovement(0);
    Step();
    EXPECT_TRUE(Unit(MOVE_ENGINEERS)->m_marks & MARK_AI_4);
    // The phase start frees it.
    m_game.ClearAIMarks();
    EXPECT_FALSE(Unit(MOVE_ENGINEERS)->m_marks & MARK_AI_4);
}

} // namespace
