/*
 * Exercises the orders a player gives to units in a hex: digging in, damaging rail, bridging,
 * clearing and laying mines. An order returns a text, empty when it is accepted and the reason
 * when it is refused. Refusals run from tables: a row arranges the hex, the order goes to all
 * units in it, and the hex must read the same afterwards. The other tests place units, give an
 * order and read back status, movement points, marks or hex flags. Units are addressed by
 * position, counted from 1 in the order they were placed.
 */
#include "CommandFixture.h"

#include <functional>

namespace {

// The hex directly Up of this one is (3, 3), which the bridge tests flood, so moving X or Y means
// changing those coordinates too.
constexpr int X = 3;
constexpr int Y = 4;

struct RefusalCase {
    const char* what;
    // Runs on a freshly set up game and should break just one rule, otherwise another check may
    // answer first with its own reason.
    std::function<void()> arrange;
    const char* reason;
};

class WorksCommandTest : public CommandTest {
protected:
    using Command = std::function<std::string(int* positions, int count)>;

    // Each case arranges the hex afresh; every unit of the hex is selected.
    void ExpectRefusals(const RefusalCase* begin, const RefusalCase* end, const Command& command)
    {
        for (const RefusalCase* c = begin; c != end; ++c) {
            // Google Test calls SetUp once per test, so the loop calls it again to clear the
            // units, flags and conditions the previous row left behind.
            SetUp();
            c->arrange();
            // Taken after arranging, so the comparison below sees only what the command changed.
            // This catches an order that alters one unit and then refuses because of another.
            const std::string before = HexText(X, Y);
            // Room for three units: a row that places more would pass a count beyond this array.
            // With an empty hex the count is 0, which is how the rows for an empty selection work.
            int positions[] = {1, 2, 3};
            EXPECT_EQ(command(positions, m_game.CountUnitsInHex(X, Y)), c->reason) << c->what;
            EXPECT_EQ(HexText(X, Y), before) << c->what;
        }
    }
    template <size_t N>
    void ExpectRefusals(const RefusalCase (&cases)[N], const Command& command)
    {
        // Passing two pointers picks the overload above; N comes from the array itself, so rows
        // can be added without keeping a count.
        ExpectRefusals(cases, cases + N, command);
    }

    std::string Dig(int* positions, int count) { return m_game.ToggleDiggingIn(X, Y, positions, count).GetText(); }
    std::string DamageRail(int* positions, int count) { return m_game.DamageRail(X, Y, positions, count).GetText(); }
    std::string Bridge(int* positions, int count, int direction = CHexDirection::NONE)
    {
        return m_game.BridgeOperations(X, Y, positions, count, direction).GetText();
    }
    std::string LayMines(int* positions, int count) { return m_game.LayMines(X, Y, positions, count).GetText(); }
    void Phased()
    {
        m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
        m_game.m_turnRecord.m_phase = PHASE_OFFENSIVE_FIRE;
    }
};

} // namespace

TEST_F(WorksCommandTest, DiggingInRefusals)
{
    const RefusalCase cases[] = {
        {"fire phase",
         [this] {
             Place(RIFLES, X, Y);
             Phased();
         },
         "Unit can only change Digging-In in Movement Phase"},
        {"nothing selected", [] {}, "No units have been selected to change Digging-In"},
        {"the enemy's hex", [this] { Place(ENEMY_RIFLES, X, Y); }, "Cannot change Digging-In of units from other side"},
        {"pillbox",
         [this] {
             // These rifles already dig in, so the pillbox refuses even an order that would
             // otherwise stop the work.
             Place(RIFLES, X, Y, DIGGING_IN);
             m_game.SetHexFlags(X, Y, HEX_PILLBOX | HEX_FORTIFICATION_KNOWN);
         },
         "Cannot initiate Digging-In in hex with fortifications"},
        {"unknown trench",
         [this] {
             Place(RIFLES, X, Y);
             // Without HEX_FORTIFICATION_KNOWN the trench blocks digging; with both flags set the
             // next test expects the order to go through.
             m_game.SetHexFlags(X, Y, HEX_TRENCH);
         },
         "Cannot initiate Digging-In in hex with fortifications"},
        {"frozen",
         [this] {
             Place(RIFLES, X, Y);
             m_game.m_groundCondition = CONDITION_FROZEN;
         },
         "Cannot initiate Digging-In under Frozen Conditions"},
        {"ship", [this] { Place(SHIP, X, Y); }, "Ships cannot initiate Digging-In"},
        {"supply", [this] { Place(SUPPLY, X, Y); }, "Supply Units cannot initiate Digging-In"},
        {"bridge work", [this] { Place(BRIDGE_LAYER, X, Y, BUILDING_BRIDGE); },
         "Units making bridge cannot initiate Digging-In"},
        {"travel mode", [this] { Place(TRUCKS, X, Y, TRAVEL_MODE); },
         "Units in Travel or Rail Mode cannot initiate Digging-In"},
        {"disrupted", [this] { Place(RIFLES, X, Y, DISRUPTED); },
         "Units which are Disrupted or Broken cannot initiate Digging-In"},
        {"moved", [this] { Place(RIFLES, X, Y).m_movementUsed = 1; },
         "Units which have moved or fired cannot initiate Digging-In"},
        {"the second unit",
         [this] {
             // The first rifles could dig in alone. One unfit unit refuses the whole order, and
             // the unchanged hex proves the first was not started.
             Place(RIFLES, X, Y);
             Place(RIFLES, X, Y, BROKEN);
         },
         "Units which are Disrupted or Broken cannot initiate Digging-In"},
    };
    ExpectRefusals(cases, [this](int* positions, int count) { return Dig(positions, count); });
}

TEST_F(WorksCommandTest, DiggingInTogglesAndEndsOtherWork)
{
    m_game.SetHexFlags(X, Y, HEX_TRENCH | HEX_FORTIFICATION_KNOWN); // a known trench may be improved
    // Two other works and an assault mark, all of which starting to dig must remove.
    Place(ENGINEERS, X, Y, LAYING_MINES | CLEARING).m_marks = MARK_COMMITTED_TO_ASSAULT;
    Place(RIFLES, X, Y, DIGGING_IN | BROKEN); // stopping needs no check
    int positions[] = {1, 2};
    // Each unit toggles by its own status, so a single order starts position 1 and stops position
    // 2.
    ASSERT_EQ(Dig(positions, 2), "");
    EXPECT_EQ(At(X, Y, 1).m_status, DIGGING_IN | ACTED);
    EXPECT_EQ(At(X, Y, 1).m_marks, 0u);
    EXPECT_EQ(At(X, Y, 2).m_status, BROKEN | ACTED);
    EXPECT_TRUE(m_game.HasUndo());

    // Position 1 now carries ACTED, which does not keep it from stopping.
    int diggers[] = {1};
    ASSERT_EQ(Dig(diggers, 1), "") << "units already digging in stop";
    EXPECT_EQ(At(X, Y, 1).m_status, ACTED);
}

TEST_F(WorksCommandTest, RailDamageRefusals)
{
    // A rail hexside is what makes the hex count as having a rail line. Rows about other rules lay
    // it first, or the missing rail could be the reason returned instead.
    auto railHex = [this] { SetHexside(X, Y, CHexDirection::UP, HEXSIDE_RAIL); };
    const RefusalCase cases[] = {
        {"fire phase",
         [this, railHex] {
             railHex();
             Place(RIFLES, X, Y);
             Phased();
         },
         "Units can only damage rail in Movement Phase"},
        {"nothing selected", railHex, "No units have been selected to damage rail"},
        {"the enemy's hex",
         [this, railHex] {
             railHex();
             Place(ENEMY_RIFLES, X, Y);
         },
         "Cannot damage rail using units from other side"},
        {"no rail", [this] { Place(RIFLES, X, Y); }, "Can only damage rail in hex containing valid rail line"},
        {"already out",
         [this, railHex] {
             railHex();
             m_game.SetHexFlags(X, Y, HEX_RAIL_OUT);
             Place(RIFLES, X, Y);
         },
         "Can only damage rail in hex containing valid rail line"},
        {"a train in the hex",
         [this, railHex] {
             railHex();
             Place(RIFLES, X, Y);
             // The rifles could do the work; a unit in Rail Mode in the same hex stops it for
             // everybody.
             Place(TRAIN, X, Y, RAIL_MODE | TRAVEL_MODE);
         },
         "Cannot damage rail in hex with units in Rail Mode"},
        {"nobody able",
         [this, railHex] {
             railHex();
             // Three units fail for different causes: travel mode, saved movement costs, and too
             // few points. The last has 24 - 17 = 7 left where 8 are needed.
             Place(TRUCKS, X, Y, TRAVEL_MODE);
             Place(RIFLES, X, Y, SAVED_MOVEMENT_COSTS);
             Place(RIFLES, X, Y).m_movementUsed = 17; // 8 points needed of 24
         },
         "No valid units have been selected to damage rail"},
    };
    ExpectRefusals(cases, [this](int* positions, int count) { return DamageRail(positions, count); });
}

TEST_F(WorksCommandTest, TheFirstAbleUnitDamagesTheRail)
{
    SetHexside(X, Y, CHexDirection::UP, HEXSIDE_RAIL);
    // Skipped without refusing the order, unlike digging in, where one unfit unit refuses it for
    // all.
    Place(TRUCKS, X, Y, TRAVEL_MODE);
    // With 4 of 24 points used, 20 remain, enough for the 8 this costs, so position 2 does the
    // work and ends at 12.
    Place(RIFLES, X, Y).m_movementUsed = 4;
    Place(TANKS, X, Y);
    int positions[] = {1, 2, 3};
    ASSERT_EQ(DamageRail(positions, 3), "");
    EXPECT_TRUE(m_game.TestHexFlags(X, Y, HEX_RAIL_OUT));
    EXPECT_EQ(At(X, Y, 1).m_movementUsed, 0);
    EXPECT_EQ(At(X, Y, 2).m_movementUsed, 4 + 8);
    EXPECT_EQ(At(X, Y, 3).m_movementUsed, 0);
}

TEST_F(WorksCommandTest, BridgeOperationRefusals)
{
    auto river = [this] { SetHexside(X, Y, CHexDirection::UP, HEXSIDE_RIVER); };
    const RefusalCase cases[] = {
        {"the enemy's hex", [this] { Place(ENEMY_RIFLES, X, Y); },
         "Cannot do bridge operations with units from other side"},
        {"on a bridge in the water",
         [this] {
             SetTerrain(X, Y, KIND_WATER);
             Place(BRIDGE_LAYER, X, Y, BUILDING_BRIDGE | MAINTAINING_BRIDGE);
         },
         "Cannot unbuild bridge while on bridge"},
        {"nothing to span", [this] { Place(BRIDGE_LAYER, X, Y); },
         "No valid location for bridge exists from current hex"},
        {"not a bridge engineer",
         [this, river] {
             river();
             Place(ENGINEERS, X, Y);
         },
         "Only bridge engineers can build bridge"},
        {"disrupted",
         [this, river] {
             river();
             Place(BRIDGE_LAYER, X, Y, DISRUPTED);
         },
         "Disrupted or Broken units cannot build bridge"},
        {"travel mode",
         [this, river] {
             river();
             Place(BRIDGE_LAYER, X, Y, TRAVEL_MODE);
         },
         "Units in Travel or Rail Mode cannot build bridge"},
        // Tracks need a third of their 60 points.
        {"short of points",
         [this, river] {
             river();
             // A third of 60 is 20, and 60 - 41 leaves 19, one point short.
             Place(BRIDGE_LAYER, X, Y).m_movementUsed = 41;
         },
         "Unit does not have enough Movement Points to build Bridge"},
        {"the second unit",
         [this, river] {
             river();
             Place(BRIDGE_LAYER, X, Y);
             Place(RIFLES, X, Y);
         },
         "Only bridge engineers can build bridge"},
    };
    ExpectRefusals(cases, [this](int* positions, int count) { return Bridge(positions, count); });
}

TEST_F(WorksCommandTest, BuildingABridgeFacesTheCrossingAndCountsDownThePontoons)
{
    // Water Up of the hex, land beyond it: a bridge site.
    SetTerrain(3, 3, KIND_WATER);
    // A water site is offered only when pontoons are available, as the next test shows by raising
    // this value from its starting state.
    m_game.m_parameters.m_pontoonValue[0] = 3;
    Place(BRIDGE_LAYER, X, Y).m_marks = MARK_COMMITTED_TO_ASSAULT;
    Place(BRIDGE_LAYER, X, Y, DIGGING_IN);
    int positions[] = {1, 2};
    EXPECT_EQ(m_game.GetBridgeDirections(X, Y, positions, 2), CHexDirection(CHexDirection::UP));
    ASSERT_EQ(Bridge(positions, 2, CHexDirection::UP), "");
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(At(X, Y, p).m_status, BUILDING_BRIDGE | ACTED) << p;
        EXPECT_EQ(At(X, Y, p).m_facing, CHexDirection(CHexDirection::UP)) << p;
        // A third of the 60 points, charged to each unit taking part.
        EXPECT_EQ(At(X, Y, p).m_movementUsed, 20) << p;
        EXPECT_EQ(At(X, Y, p).m_marks, 0u) << p;
    }
    // One order takes the count from 3 to 2, although two layers joined in.
    EXPECT_EQ(m_game.GetBridgeCountdown(3, 3, 0), 2);
    EXPECT_TRUE(m_game.GetBridgeDirections(X, Y, positions, 2).IsEmpty()) << "all at work already";

    // Without a direction, a unit that is building stops. The points are not given back, so 20
    // stay used.
    ASSERT_EQ(Bridge(positions, 1), "") << "building stops";
    EXPECT_EQ(At(X, Y, 1).m_status, ACTED);
    EXPECT_EQ(At(X, Y, 1).m_movementUsed, 20);
}

TEST_F(WorksCommandTest, BridgeDirectionsAreTheUnspannedCrossingsAndSites)
{
    SetHexside(X, Y, CHexDirection::DOWN, HEXSIDE_STREAM);
    SetHexside(X, Y, CHexDirection::UP_RIGHT, HEXSIDE_CANAL);
    Place(BRIDGE_LAYER, X, Y);
    int positions[] = {1};
    EXPECT_EQ(m_game.GetBridgeDirections(X, Y, positions, 1),
              CHexDirection(CHexDirection::DOWN | CHexDirection::UP_RIGHT));

    // A neighbour's bridge already spans the stream; a water site needs
    // pontoons.
    int dx = 0;
    int dy = 0;
    ASSERT_TRUE(m_game.m_map.GetNeighbour(CHexDirection::DOWN, X, Y, dx, dy));
    // The neighbour faces Up, back to this hex, so its bridge covers the shared hexside and Down
    // drops out of the answer.
    Place(BRIDGE_LAYER, dx, dy, MAINTAINING_BRIDGE, CHexDirection::UP);
    SetTerrain(3, 3, KIND_WATER);
    EXPECT_EQ(m_game.GetBridgeDirections(X, Y, positions, 1), CHexDirection(CHexDirection::UP_RIGHT));
    m_game.m_parameters.m_pontoonValue[0] = 1;
    EXPECT_EQ(m_game.GetBridgeDirections(X, Y, positions, 1),
              CHexDirection(CHexDirection::UP | CHexDirection::UP_RIGHT));

    m_game.m_turnRecord.m_side = 1;
    EXPECT_TRUE(m_game.GetBridgeDirections(X, Y, positions, 1).IsEmpty()) << "the enemy's hex";
}

TEST_F(WorksCommandTest, ClearingNeedsMinesForClearersOrRubbleForEngineers)
{
    struct Case {
        const char* what;
        int id;
        unsigned int hexFlags;
        // False means the unit keeps its old work; the order is still accepted.
        bool clears;
    };
    // Flails clear mines, obstacles and rubble. Engineers take only rubble that is neither mined
    // nor cleared already, and the bridge layers and rifles here clear nothing.
    const Case cases[] = {
        {"flails in mines", FLAIL, HEX_MINES_2, true},
        {"flails in obstacles", FLAIL, HEX_OBSTACLES, true},
        {"flails in rubble", FLAIL, HEX_RUBBLE, true}, // engineers too
        {"engineers in rubble", ENGINEERS, HEX_RUBBLE, true},
        {"engineers in cleared rubble", ENGINEERS, HEX_RUBBLE | HEX_RUBBLE_CLEARED, false},
        {"engineers in mined rubble", ENGINEERS, HEX_RUBBLE | HEX_MINES_1, false},
        {"bridge layers in rubble", BRIDGE_LAYER, HEX_RUBBLE, false},
        {"rifles in mines", RIFLES, HEX_MINES_1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        m_game.SetHexFlags(X, Y, c.hexFlags);
        // Other work is set beforehand so that both outcomes show: CLEARING replaces it, while a
        // unit that cannot clear keeps it untouched.
        Place(c.id, X, Y, LAYING_MINES | DIGGING_IN);
        int positions[] = {1};
        ASSERT_EQ(m_game.ClearMinesOrRubble(X, Y, positions, 1), "") << c.what;
        EXPECT_EQ(At(X, Y, 1).m_status, c.clears ? CLEARING : LAYING_MINES | DIGGING_IN) << c.what;
    }
    // Unlike digging in or laying mines, clearing accepts an empty selection.
    ASSERT_EQ(m_game.ClearMinesOrRubble(X, Y, nullptr, 0), "");
    SetUp();
    Place(FLAIL, X, Y, CLEARING);
    int positions[] = {1};
    ASSERT_EQ(m_game.ClearMinesOrRubble(X, Y, positions, 1), "");
    EXPECT_EQ(At(X, Y, 1).m_status, 0u) << "a second order stops clearing";
    m_game.m_turnRecord.m_side = 1;
    EXPECT_EQ(m_game.ClearMinesOrRubble(X, Y, positions, 1), "Cannot change units from other side");
}

TEST_F(WorksCommandTest, LayingMinesRefusals)
{
    const RefusalCase cases[] = {
        {"nothing selected", [] {}, "No units have been selected for Laying Mines"},
        {"the enemy's hex", [this] { Place(ENEMY_RIFLES, X, Y); }, "Cannot change units from other side"},
        {"fire phase",
         [this] {
             Place(ENGINEERS, X, Y);
             Phased();
         },
         "Unit can only change Laying Mines in Movement Phase"},
        {"frozen",
         [this] {
             Place(ENGINEERS, X, Y);
             m_game.m_groundCondition = CONDITION_FROZEN;
         },
         "Cannot initiate Laying Mines under Frozen Conditions"},
        {"a minefield",
         [this] {
             Place(ENGINEERS, X, Y);
             m_game.SetHexFlags(X, Y, HEX_MINES_3);
         },
         "Cannot lay mines in existing minefield"},
        {"moved", [this] { Place(ENGINEERS, X, Y).m_movementUsed = 1; },
         "Units which have moved or fired cannot initiate Laying Mines"},
        {"bridge layer", [this] { Place(BRIDGE_LAYER, X, Y); }, "Bridge laying units cannot lay mines"},
    };
    ExpectRefusals(cases, [this](int* positions, int count) { return LayMines(positions, count); });
}

TEST_F(WorksCommandTest, EngineersLayMinesOthersAreLeftAlone)
{
    Place(ENGINEERS, X, Y, CLEARING | DIGGING_IN);
    // Moved rifles do not trip the rule about moved units, because the order skips them
    // altogether.
    Place(RIFLES, X, Y).m_movementUsed = 3;
    Place(ENGINEERS, X, Y, LAYING_MINES).m_movementUsed = 3; // stopping needs no check
    int positions[] = {1, 2, 3};
    ASSERT_EQ(LayMines(positions, 3), "");
    // Clearing and digging give way to the new work, and no ACTED is set, unlike digging in.
    EXPECT_EQ(At(X, Y, 1).m_status, LAYING_MINES);
    EXPECT_EQ(At(X, Y, 2).m_status, 0u);
    EXPECT_EQ(At(X, Y, 3).m_status, 0u);
    // Laying mines leaves nothing to undo, where digging in does.
    EXPECT_FALSE(m_game.HasUndo());
}
