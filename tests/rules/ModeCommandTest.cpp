/*
 * Tests the commands that switch units of one hex into or out of Travel Mode and Rail Mode. Both
 * take stack positions and return a text, empty when the change was made and otherwise the reason
 * for refusing it. A refusal must leave the hex as it was, which is checked by comparing HexText
 * before and after. The table tests call SetUp again for each case, because position 1 must name
 * the unit that the case itself places. Accepted changes are judged by movement used, status and
 * marks.
 */
#include "CommandFixture.h"

#include <functional>

namespace {

constexpr int X = 3;
constexpr int Y = 4;

class ModeCommandTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // Gives the test hex a rail line, without which Rail Mode is refused before the later
        // checks are reached.
        SetHexside(X, Y, CHexDirection::UP, HEXSIDE_RAIL);
        m_game.m_parameters.m_railroadMovement = 20;
    }
    std::string Travel(int* positions, int count)
    {
        return m_game.ChangeTravelMode(X, Y, positions, count).GetText();
    }
    std::string Rail(int* positions, int count) { return m_game.ChangeRailMode(X, Y, positions, count).GetText(); }
};

// A refusal case: the units placed in the hex, what else the test needs,
// and the answer.
struct RefusalCase {
    const char* what;
    // Run after SetUp has prepared the game, so it can place units and override whatever SetUp
    // set.
    std::function<void()> arrange;
    const char* reason;
};

} // namespace

// The gun case sits one point over the limit: 41 used plus 20 for hitching makes 61 of 60. In the
// last case the trucks could change but the ship behind them cannot, and the unchanged hex text
// shows that the trucks are not switched on their own.
TEST_F(ModeCommandTest, TravelModeRefusalsComeInOrderAndKeepOnlyTheSnapshot)
{
    const RefusalCase cases[] = {
        {"fire phase",
         [this] {
             Place(TRUCKS, X, Y);
             m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
             m_game.m_turnRecord.m_phase = PHASE_DEFENSIVE_FIRE;
         },
         "Unit can only change Travel Mode in Movement Phase"},
        {"the enemy's hex",
         [this] {
             Place(TRUCKS, X, Y);
             // The trucks stay as placed and the turn passes to side 1, which makes them the other
             // side's units.
             m_game.m_turnRecord.m_side = 1;
         },
         "Cannot change Travel Mode of units from other side"},
        {"ship", [this] { Place(SHIP, X, Y); }, "Ships do not have a Travel Mode"},
        {"train", [this] { Place(TRAIN, X, Y); }, "Rail units do not have a Travel Mode"},
        {"no speed", [this] { Place(FIXED_GUN, X, Y); }, "Units with no movement factor cannot change Travel Mode"},
        // Hitching a towed gun costs a third of its 60 points.
        {"gun short of points", [this] { Place(GUNS, X, Y).m_movementUsed = 41; }, "Movement allowance exceeded"},
        {"bridge work", [this] { Place(BRIDGE_LAYER, X, Y, BUILDING_BRIDGE); },
         "Units building bridge cannot change Travel Mode"},
        {"tanks on a marsh road",
         [this] {
             // The tanks arrive in Travel Mode, so the change would deploy them, and that is what
             // the marsh forbids.
             SetTerrain(X, Y, KIND_MARSH);
             Place(TANKS, X, Y, TRAVEL_MODE);
         },
         "Unit cannot deploy in current terrain"},
        {"rail mode", [this] { Place(TANKS, X, Y, RAIL_MODE | TRAVEL_MODE); },
         "Unit in Rail Mode cannot change Travel Mode"},
        {"the second unit",
         [this] {
             Place(TRUCKS, X, Y);
             Place(SHIP, X, Y);
         },
         "Ships do not have a Travel Mode"},
    };
    for (const RefusalCase& c : cases) {
        SetUp();
        c.arrange();
        const std::string before = HexText(X, Y);
        // Holds enough entries for the largest case; the count passed below limits it to the units
        // actually placed.
        int positions[] = {1, 2};
        EXPECT_EQ(Travel(positions, m_game.CountUnitsInHex(X, Y)), c.reason) << c.what;
        EXPECT_EQ(HexText(X, Y), before) << c.what;
        EXPECT_TRUE(m_game.HasUndo()) << c.what << ": the snapshot stays";
    }
    SetUp();
    EXPECT_EQ(Travel(nullptr, 0), "No units have been selected to change Travel Mode");
}

// Movement left is carried over as a fraction of the allowance, after the cost of the change is
// paid in points of the old mode. In phased turns the trucks have used 40 of 80, so half remains
// and they end with 8 of 16 used.
TEST_F(ModeCommandTest, TheUnspentShareOfTheAllowanceCarriesOver)
{
    struct Case {
        const char* what;
        int id;
        unsigned int status;
        unsigned int rules;
        int used;
        // Counted in points of the new mode, so it can be lower than the value before the change.
        int usedAfter;
        unsigned int statusAfter;
    };
    const Case cases[] = {
        // 120 points mounted, 24 on foot. Dismounting costs a third of 120
        // first: 30 + 40 = 70, so 50 of 120 are left, 10 of 24.
        {"trucks dismount", TRUCKS, TRAVEL_MODE, 0, 30, 14, ACTED},
        // 12 of 24 left on foot become 60 of 120.
        {"trucks mount", TRUCKS, 0, 0, 12, 60, TRAVEL_MODE | ACTED},
        // Rifles keep their 24 points either way and mount for nothing.
        {"rifles mount", RIFLES, 0, 0, 5, 5, TRAVEL_MODE | ACTED},
        // A towed gun pays a third of 60 to hitch up.
        {"gun hitches", GUNS, 0, 0, 10, 30, TRAVEL_MODE | ACTED},
        // Heavy artillery pays its whole allowance.
        {"heavy gun hitches", HEAVY_GUNS, 0, 0, 0, 60, TRAVEL_MODE | ACTED},
        {"heavy gun unhitches", HEAVY_GUNS, TRAVEL_MODE, 0, 0, 60, ACTED},
        // Phased turns: 80 points mounted, 16 on foot; no cost, but deploying.
        {"phased trucks dismount", TRUCKS, TRAVEL_MODE, RULE_MANUAL_DEFENSIVE_FIRE, 40, 8, ACTED | DEPLOYING},
        {"phased helicopters land", HELICOPTERS, TRAVEL_MODE, RULE_MANUAL_DEFENSIVE_FIRE, 0, 0, ACTED},
        {"phased heavy gun unhitches", HEAVY_GUNS, TRAVEL_MODE, RULE_MANUAL_DEFENSIVE_FIRE, 0, 40, ACTED},
        // Activities end; mounting also ends laying and clearing.
        {"engineers mount", ENGINEERS, DIGGING_IN | LAYING_MINES | CLEARING, 0, 0, 0, TRAVEL_MODE | ACTED},
    };
    for (const Case& c : cases) {
        SetUp();
        m_game.SetOptionalRules(c.rules);
        CPlacedUnit& unit = Place(c.id, X, Y, c.status);
        unit.m_movementUsed = c.used;
        // Set beforehand so that the zero expected below proves the command clears it.
        unit.m_marks = MARK_COMMITTED_TO_ASSAULT;
        int positions[] = {1};
        ASSERT_EQ(Travel(positions, 1), "") << c.what;
        EXPECT_EQ(At(X, Y, 1).m_movementUsed, c.usedAfter) << c.what;
        EXPECT_EQ(At(X, Y, 1).m_status, c.statusAfter) << c.what;
        EXPECT_EQ(At(X, Y, 1).m_marks, 0u) << c.what;
    }
}

// The objective starts with the East German owner and becomes American once the helicopters leave
// Travel Mode; no movement into the hex is needed.
TEST_F(ModeCommandTest, LandingHelicoptersGiveUpAnObjective)
{
    m_game.m_objectives.At(X, Y) = CObjective{10, NATIONALITY_EAST_GERMAN};
    Place(HELICOPTERS, X, Y, TRAVEL_MODE);
    int positions[] = {1};
    ASSERT_EQ(Travel(positions, 1), "");
    EXPECT_EQ(m_game.m_objectives.At(X, Y).m_owner, NATIONALITY_AMERICAN) << "landed, they hold the ground";
}

TEST_F(ModeCommandTest, RailModeRefusalsComeInOrder)
{
    const RefusalCase cases[] = {
        {"fire phase",
         [this] {
             Place(TANKS, X, Y);
             m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
             m_game.m_turnRecord.m_phase = PHASE_ASSAULT;
         },
         "Unit can only change Rail Mode in Movement Phase"},
        {"the enemy's hex",
         [this] {
             Place(TANKS, X, Y);
             m_game.m_turnRecord.m_side = 1;
         },
         "Cannot change Rail Mode of units from other side"},
        {"no rail",
         [this] {
             // An empty cell replaces the one prepared in SetUp and takes its rail hexside away.
             m_game.m_map.GetCell(X, Y) = CMapCell();
             Place(TANKS, X, Y);
         },
         "Can only change to Rail Mode in hex containing valid rail line"},
        {"moved", [this] { Place(TANKS, X, Y).m_movementUsed = 1; }, "Movement allowance exceeded"},
        {"fixed", [this] { Place(TANKS, X, Y, FIXED); }, "Fixed units cannot change Rail Mode"},
        {"bridge work", [this] { Place(BRIDGE_LAYER, X, Y, BUILDING_BRIDGE); },
         "Units building bridge cannot change Rail Mode"},
        {"tanks leaving in a marsh",
         [this] {
             SetTerrain(X, Y, KIND_MARSH);
             Place(TANKS, X, Y, RAIL_MODE | TRAVEL_MODE);
         },
         "Unit cannot deploy in current terrain"},
        {"broken", [this] { Place(TANKS, X, Y, BROKEN); }, "Broken units cannot use Rail Mode"},
        {"no capacity", [this] { Place(TANKS, X, Y); }, "Rail capacity exceeded"},
    };
    for (const RefusalCase& c : cases) {
        SetUp();
        // Capacity is zero just for the case that expects that refusal, so it cannot be the cause
        // in the others. Building a std::string makes the comparison look at the characters and
        // not at the pointers.
        m_game.m_parameters.m_railCapacity[0] = c.reason == std::string("Rail capacity exceeded") ? 0 : 5;
        c.arrange();
        const std::string before = HexText(X, Y);
        int positions[] = {1};
        EXPECT_EQ(Rail(positions, 1), c.reason) << c.what;
        EXPECT_EQ(HexText(X, Y), before) << c.what;
    }
    SetUp();
    EXPECT_EQ(Rail(nullptr, 0), "No units have been selected to change Rail Mode");
}

// The limit of 3 covers the whole map: the trucks at (6, 6) take one place, while the train and
// the enemy tanks take none. Three more units would make 4 and are refused; two make exactly 3 and
// are accepted.
TEST_F(ModeCommandTest, RailCapacityCountsTheSidesUnitsAlreadyOnTheRails)
{
    m_game.m_parameters.m_railCapacity[0] = 3;
    Place(TRUCKS, 6, 6, RAIL_MODE | TRAVEL_MODE);
    Place(TRAIN, 6, 6, RAIL_MODE | TRAVEL_MODE); // trains run outside the capacity
    Place(ENEMY_TANKS, 0, 0, RAIL_MODE | TRAVEL_MODE);
    Place(TANKS, X, Y);
    Place(RIFLES, X, Y);
    Place(ENGINEERS, X, Y);
    int three[] = {1, 2, 3};
    EXPECT_EQ(Rail(three, 3), "Rail capacity exceeded");
    int two[] = {1, 2};
    ASSERT_EQ(Rail(two, 2), "");

    // A unit leaving makes room for one entering.
    Place(TRUCKS, X, Y);
    // Position 1 is a tank unit already on the rails and 4 the new trucks, so the total stays at 3
    // - 1 + 1 = 3.
    int swap[] = {1, 4};
    EXPECT_EQ(Rail(swap, 2), "Movement allowance exceeded") << "the tanks have spent their points";
    // Entraining used up the tanks' points, so they are given back to let the capacity rule decide
    // the second attempt.
    At(X, Y, 1).m_movementUsed = 0;
    ASSERT_EQ(Rail(swap, 2), "");
    EXPECT_FALSE(At(X, Y, 1).HasStatus(RAIL_MODE));
    EXPECT_TRUE(At(X, Y, 4).HasStatus(RAIL_MODE));
}

// A change of Rail Mode uses up the whole allowance of the mode being entered, so no movement is
// left afterwards. Tanks that detrain stay in Travel Mode, whereas a train that stops loses both
// flags. Digging in, stockpiling and mine laying end when the tanks entrain.
TEST_F(ModeCommandTest, RailModeSpendsTheAllowanceOfTheNewMode)
{
    struct Case {
        const char* what;
        int id;
        unsigned int status;
        unsigned int rules;
        int usedAfter;
        unsigned int statusAfter;
    };
    const Case cases[] = {
        // Twice the "Railroad movement" of 20.
        {"tanks entrain", TANKS, DIGGING_IN | STOCKPILED | LAYING_MINES, 0, 40, RAIL_MODE | TRAVEL_MODE | ACTED},
        {"phased tanks entrain", TANKS, 0, RULE_MANUAL_DEFENSIVE_FIRE, 40,
         RAIL_MODE | TRAVEL_MODE | ACTED | DEPLOYING},
        // Leaving, the tanks spend the 60 points of their Travel Mode.
        {"tanks detrain", TANKS, RAIL_MODE | TRAVEL_MODE, 0, 60, TRAVEL_MODE | ACTED},
        {"a train stops", TRAIN, RAIL_MODE | TRAVEL_MODE, 0, 60, ACTED},
    };
    for (const Case& c : cases) {
        SetUp();
        // Leaves room for the one unit in the hex, so the capacity check cannot refuse it.
        m_game.m_parameters.m_railCapacity[0] = 5;
        m_game.SetOptionalRules(c.rules);
        Place(c.id, X, Y, c.status).m_marks = MARK_COMMITTED_TO_ASSAULT;
        int positions[] = {1};
        ASSERT_EQ(Rail(positions, 1), "") << c.what;
        EXPECT_EQ(At(X, Y, 1).m_movementUsed, c.usedAfter) << c.what;
        EXPECT_EQ(At(X, Y, 1).m_status, c.statusAfter) << c.what;
        EXPECT_EQ(At(X, Y, 1).m_marks, 0u) << c.what;
    }
}
