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

TEST_F(AIEngineers, ADamageAttemptSpoiledByDeceptionStillEndsTheStepWithItsText)
{
    // A scripted damage across the river below (10, 10), due; an enemy
    // deception unit in range of the engineers spoils it every time, or is
    // out of range.
    m_game.m_map.GetCell(10, 10).hexsides[HEXSIDE_RIVER] = CHexDirection(CHexDirection::DOWN);
    m_game.m_parameters.m_deceptionRange[1] = 3;
    m_game.m_parameters.m_deceptionDamage[1] = 100;
    Place(MOVE_ENEMY_RIFLES, 20, 2);
    struct Case {
        const char* name;
        int decoyX;
        const char* text;
    };
    const Case cases[] = {
        {"a deception unit in range", 12, "Damage attempt failed due to Deception at (10, 10)\n"},
        {"none in range", 16, "Attempting damage at (10, 10)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.GetStackAt(10, 10).Clear();
        m_game.m_aiEngineerActions.Clear();
        for (int x = 0; x < kWidth; ++x)
            m_game.m_deceptionUnits.At(x, 10).Clear();
        Place(MOVE_ENGINEERS, 10, 10);
        CPlacedUnit decoy = CPlacedUnit::FromUnit(Node(MOVE_ENEMY_RIFLES)->AsUnit());
        m_game.m_ob.FindById(MOVE_ENEMY_RIFLES)->AsUnit()->m_abilities |= ABILITY_DECEPTION_UNIT;
        m_game.m_deceptionUnits.At(c.decoyX, 10).Append(decoy);
        Script(10, 10, CHexDirection::DOWN, ENGINEER_DAMAGE, 1);
        m_game.m_turnRecord.m_turn = 1;
        m_game.AnalyzeMap();
        m_game.ClearAIMarks();
        m_game.ResetSideMovement(0);
        const std::string text = Step().GetText();
        EXPECT_EQ(text.substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(PathText().substr(0, 5), "10,10");
        EXPECT_EQ(Unit(MOVE_ENGINEERS)->m_movementUsed, m_game.GetMovementAllowance(*Unit(MOVE_ENGINEERS)))
            << "the attempt spent the engineers' turn";
    }
}

} // namespace
