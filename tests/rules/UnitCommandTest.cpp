/*
 * Exercises the commands that act on units picked from one hex: restacking, turning, saving
 * movement costs, going on foot, combining and leaving the map. A selection is an array of stack
 * positions counted from 1, with 0 for the last unit, and its order matters to some commands. A
 * command answers with a refusal text, or an empty string both when it worked and when it quietly
 * did nothing, so tests also look at the stack, the status flags or the undo state afterwards.
 * Table tests call SetUp() again for each row to start from a fresh game.
 */
#include "CommandFixture.h"

#include <functional>

namespace {

// The hex the tests share. The wrappers below bind it, so a Command needs only the selection.
constexpr int X = 3;
constexpr int Y = 4;

using Command = std::function<CStr(CGameMovement&, int* positions, int count)>;

class UnitCommandTest : public CommandTest {
protected:
    // Runs the command on the hex and, for a refusal, checks that the hex is
    // as it was.
    std::string Run(const Command& command, int* positions, int count)
    {
        // Taken before the call, because the command changes the hex in place.
        const std::string before = HexText(X, Y);
        const std::string result = command(m_game, positions, count).GetText();
        // An empty answer skips the comparison: a command that worked gives the same answer and
        // may well have changed the hex.
        if (!result.empty()) {
            EXPECT_EQ(HexText(X, Y), before) << "refused with " << result;
        }
        return result;
    }
};

// Fits commands that take just a hex and a selection. Combining has a further flag and needs a
// lambda of its own. The member pointer is captured by value, so the wrapper stays valid after
// this function returns.
Command StackCommand(CStr (CGameMovement::*command)(int, int, const int*, int))
{
    return [command](CGameMovement& game, int* positions, int count) {
        return (game.*command)(X, Y, positions, count);
    };
}

} // namespace

TEST_F(UnitCommandTest, RearrangingCommandsRefuseTheEnemysHexAndAnEmptySelection)
{
    struct Case {
        const char* what;
        Command command;
        const char* empty; // the answer for no selection
        const char* otherSide;
    };
    const Case cases[] = {
        {"to top", StackCommand(&CGameMovement::MoveToTopOfStack), "", "Cannot change units from other side"},
        {"to bottom", StackCommand(&CGameMovement::MoveToBottomOfStack), "", "Cannot change units from other side"},
        {"forward", StackCommand(&CGameMovement::MoveForwardInStack), "No units have been selected to move forward",
         "Cannot move units from other side forward"},
        {"backward", StackCommand(&CGameMovement::MoveBackwardInStack),
         "No units have been selected to move backward", "Cannot move units from other side backward"},
        {"clockwise", StackCommand(&CGameMovement::TurnClockwise), "No units have been selected to change facing",
         "Cannot change facing of units from other side"},
        {"counterclockwise", StackCommand(&CGameMovement::TurnCounterclockwise),
         "No units have been selected to change facing", "Cannot change facing of units from other side"},
        {"save costs", StackCommand(&CGameMovement::SaveMovementCosts), "", "Cannot change units from other side"},
        {"on foot", StackCommand(&CGameMovement::GoOnFoot), "", "Cannot change on-foot mode of units from other side"},
        {"remove", StackCommand(&CGameMovement::RemoveFromMap), "No units have been selected to remove",
         "Cannot remove units from other side"},
        {"combine",
         [](CGameMovement& game, int* positions, int count) {
             return game.CombineOrBreakdownUnits(X, Y, positions, count, false);
         },
         "No units have been selected to Combine/Breakdown", "Cannot Combine/Breakdown units from other side"},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp() once per test, not per row. Without this call a row would
        // inherit the units of the row before and its switch to side 1.
        SetUp();
        Place(TRUCKS, X, Y);
        Place(PLATOON_1, X, Y);
        // Filled even for the first check, where the count of 0 alone makes the selection empty.
        int positions[] = {2, 1};
        EXPECT_EQ(Run(c.command, positions, 0), c.empty) << c.what;
        // The stack holds two units, so position 3 matches none and counts as no selection.
        int beyond[] = {3};
        EXPECT_EQ(Run(c.command, beyond, 1), c.empty) << c.what << ": a position beyond the stack";
        // The same units become the enemy's once side 1 is to move. The selection is valid now, so
        // ownership is the only ground left for refusal.
        m_game.m_turnRecord.m_side = 1;
        EXPECT_EQ(Run(c.command, positions, 2), c.otherSide) << c.what;
    }
}

TEST_F(UnitCommandTest, StackOrderKeepsTheSelectionsOrder)
{
    Place(RIFLES, X, Y);
    Place(TANKS, X, Y);
    Place(TRUCKS, X, Y);
    Place(ENGINEERS, X, Y);
    // Picks ENGINEERS, then TANKS. They lead the stack in that order and the others close up
    // behind: ENGINEERS, TANKS, RIFLES, TRUCKS.
    int positions[] = {4, 2};
    ASSERT_EQ(m_game.MoveToTopOfStack(X, Y, positions, 2), "");
    EXPECT_EQ(UnitId(X, Y, 1), ENGINEERS);
    EXPECT_EQ(UnitId(X, Y, 2), TANKS);
    EXPECT_EQ(UnitId(X, Y, 3), RIFLES);
    int top[] = {1, 0}; // 0 is the last unit
    // Picks ENGINEERS and the last unit, TRUCKS, which end up below the rest in that order: TANKS,
    // RIFLES, ENGINEERS, TRUCKS.
    ASSERT_EQ(m_game.MoveToBottomOfStack(X, Y, top, 2), "");
    EXPECT_EQ(UnitId(X, Y, 1), TANKS);
    EXPECT_EQ(UnitId(X, Y, 3), ENGINEERS);
    EXPECT_EQ(UnitId(X, Y, 4), TRUCKS);
    EXPECT_FALSE(m_game.HasUndo());
}

TEST_F(UnitCommandTest, PlacesComeFromTheFacingOrItsOpposite)
{
    // The unit starts at the place opposite its facing, so moving forward has a visible effect:
    // the place goes from UP to DOWN, and backward returns it to UP.
    Place(RIFLES, X, Y, 0, CHexDirection::DOWN).m_place = CHexDirection::UP;
    int positions[] = {1};
    ASSERT_EQ(m_game.MoveForwardInStack(X, Y, positions, 1), "");
    EXPECT_EQ(At(X, Y, 1).m_place, CHexDirection(CHexDirection::DOWN));
    ASSERT_EQ(m_game.MoveBackwardInStack(X, Y, positions, 1), "");
    EXPECT_EQ(At(X, Y, 1).m_place, CHexDirection(CHexDirection::UP));
}

TEST_F(UnitCommandTest, TurningStepsTheFacingAndReplacesTheUnits)
{
    Place(RIFLES, X, Y, 0, CHexDirection::UP);
    // UP_LEFT is the last direction before UP, so this unit checks that a clockwise turn wraps
    // around.
    Place(TANKS, X, Y, 0, CHexDirection::UP_LEFT);
    int positions[] = {1, 2};
    ASSERT_EQ(m_game.TurnClockwise(X, Y, positions, 2), "");
    EXPECT_EQ(At(X, Y, 1).m_facing, CHexDirection(CHexDirection::UP_RIGHT));
    EXPECT_EQ(At(X, Y, 2).m_facing, CHexDirection(CHexDirection::UP));
    EXPECT_NE(At(X, Y, 1).m_place, At(X, Y, 2).m_place) << "two units, two places";
    EXPECT_TRUE(m_game.HasUndo());
    ASSERT_EQ(m_game.TurnCounterclockwise(X, Y, positions, 1), "");
    EXPECT_EQ(At(X, Y, 1).m_facing, CHexDirection(CHexDirection::UP));
    EXPECT_EQ(At(X, Y, 1).m_place, CHexDirection(CHexDirection::UP));

    for (unsigned int work : {BUILDING_BRIDGE, MAINTAINING_BRIDGE}) {
        // Only the second unit is at work, yet the whole selection is refused, and Run checks that
        // the first has not turned either. Assigning the status leaves one flag at a time.
        At(X, Y, 2).m_status = work;
        EXPECT_EQ(Run(StackCommand(&CGameMovement::TurnClockwise), positions, 2),
                  "Units building or maintaining bridge cannot turn");
    }
}

TEST_F(UnitCommandTest, SavingMovementCostsNeedsAttackAndTheFireCost)
{
    struct Case {
        const char* what;
        int id;
        unsigned int status;
        int used;
        bool saved;
    };
    // Saving needs points used plus the fire cost of 8 to stay within 24: 16 just fits, 17 makes
    // 25. The last row shows the command works as a switch: a unit that has saved gives it up,
    // even with 30 points used.
    const Case cases[] = {
        {"rifles", RIFLES, 0, 0, true},
        {"rifles with the fire cost left", RIFLES, 0, 16, true}, // 16 + 8 = 24
        {"rifles short of it", RIFLES, 0, 17, false},
        {"no attack factors", ENGINEERS, 0, 0, false},
        {"already saved", RIFLES, SAVED_MOVEMENT_COSTS, 30, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Place(c.id, X, Y, c.status).m_movementUsed = c.used;
        int positions[] = {1};
        // The answer is empty whether or not the unit saves, so only the flag tells the rows
        // apart.
        ASSERT_EQ(m_game.SaveMovementCosts(X, Y, positions, 1), "") << c.what;
        EXPECT_EQ(At(X, Y, 1).HasStatus(SAVED_MOVEMENT_COSTS), c.saved) << c.what;
    }

    SetUp();
    m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
    // The same unused rifles that save in the first row, so the optional rule makes the
    // difference.
    Place(RIFLES, X, Y);
    int positions[] = {1};
    EXPECT_EQ(Run(StackCommand(&CGameMovement::SaveMovementCosts), positions, 1), "");
    EXPECT_EQ(At(X, Y, 1).m_status, 0u) << "phased turns save nothing";
}

TEST_F(UnitCommandTest, RemovalNeedsTheMovementPhaseAnExitHexAndUnitsThatMayLeave)
{
    struct Case {
        const char* what;
        int phase;
        int owner;
        unsigned int status;
        const char* reason;
    };
    const Case cases[] = {
        {"fire phase", PHASE_DEFENSIVE_FIRE, NATIONALITY_AMERICAN, 0, "Cannot remove units unless in Movement Phase"},
        {"the enemy's exit", PHASE_MOVEMENT, NATIONALITY_EAST_GERMAN, 0, "Units are not on a valid exit hex"},
        {"fixed", PHASE_MOVEMENT, NATIONALITY_AMERICAN, FIXED, "Fixed unit cannot be removed"},
        {"removed", PHASE_MOVEMENT, NATIONALITY_AMERICAN, 0, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        // The value -1 with a nationality as owner makes the hex an exit for that nationality.
        m_game.m_objectives.At(X, Y) = CObjective{-1, c.owner};
        m_game.m_turnRecord.m_phase = c.phase; // unphased turns too
        Place(RIFLES, X, Y);
        // Only the second unit carries the row's status, so the fixed row shows that one unit
        // holds back the whole selection.
        Place(TANKS, X, Y, c.status);
        int positions[] = {1, 2};
        EXPECT_EQ(Run(StackCommand(&CGameMovement::RemoveFromMap), positions, 2), c.reason) << c.what;
        // An empty reason starts with the terminating zero, which stands for success here: both
        // units must have left, otherwise none.
        EXPECT_EQ(m_game.m_exitedUnits.GetCount(), *c.reason ? 0 : 2) << c.what;
    }
}

TEST_F(UnitCommandTest, CombiningNeedsTwinsOfTheFirstSelectedUnit)
{
    Place(PLATOON_1, X, Y);
    Place(RIFLES, X, Y);
    Place(PLATOON_2, X, Y);
    int mixed[] = {1, 2};
    const Command combine = [](CGameMovement& game, int* positions, int count) {
        return game.CombineOrBreakdownUnits(X, Y, positions, count, false);
    };
    EXPECT_EQ(Run(combine, mixed, 2), "Units cannot be combined");
    // The first position chosen decides which unit remains: PLATOON_2 at 3 absorbs PLATOON_1,
    // leaving RIFLES above it.
    int twins[] = {3, 1};
    ASSERT_EQ(Run(combine, twins, 2), "");
    ASSERT_EQ(m_game.CountUnitsInHex(X, Y), 2);
    EXPECT_EQ(UnitId(X, Y, 2), PLATOON_2);
    EXPECT_TRUE(At(X, Y, 2).HasStatus(COMBINED));
    EXPECT_EQ(At(X, Y, 2).m_strength, 60);

    int combined[] = {2};
    ASSERT_EQ(Run(combine, combined, 1), "") << "every selected unit combined: it breaks down";
    EXPECT_EQ(m_game.CountUnitsInHex(X, Y), 3);
    EXPECT_FALSE(m_game.HasUndo());
}

TEST_F(UnitCommandTest, CombiningEveryUnitJoinsAllTwinsOfTheHex)
{
    Place(RIFLES, X, Y);
    Place(PLATOON_2, X, Y);
    Place(HQ_UNIT, X, Y);
    Place(PLATOON_1, X, Y);
    // The flag takes in the whole hex, so no selection is passed. The twin higher in the stack
    // absorbs the lower one, wherever other units stand between them: PLATOON_2 stays at position
    // 2.
    ASSERT_EQ(m_game.CombineOrBreakdownUnits(X, Y, nullptr, 0, true), "");
    ASSERT_EQ(m_game.CountUnitsInHex(X, Y), 3);
    EXPECT_EQ(UnitId(X, Y, 2), PLATOON_2);
    EXPECT_TRUE(At(X, Y, 2).HasStatus(COMBINED));
    EXPECT_FALSE(At(X, Y, 1).HasStatus(COMBINED)) << "a company without a twin stays as it is";
    EXPECT_EQ(m_game.CombineOrBreakdownUnits(5, 5, nullptr, 0, true), "") << "an empty hex";
}

TEST_F(UnitCommandTest, GoingOnFootTakesUnitsThatCan)
{
    Place(TRUCKS, X, Y, TRAVEL_MODE);
    Place(RIFLES, X, Y);
    Place(TANKS, X, Y);
    int positions[] = {1, 2, 3};
    ASSERT_EQ(m_game.GoOnFoot(X, Y, positions, 3), "");
    // The mode is added to the status, so Travel Mode survives.
    EXPECT_EQ(At(X, Y, 1).m_status, TRAVEL_MODE | ON_FOOT);
    EXPECT_EQ(At(X, Y, 2).m_status, 0u) << "already a foot unit";
    // Tanks cannot go on foot. They are passed over without a refusal, and the trucks in the same
    // selection still change.
    EXPECT_EQ(At(X, Y, 3).m_status, 0u);
    // A second call checks that the command is not a switch, unlike saving movement costs.
    ASSERT_EQ(m_game.GoOnFoot(X, Y, positions, 1), "");
    EXPECT_TRUE(At(X, Y, 1).HasStatus(ON_FOOT)) << "never cleared by the command";
}
