/*
 * Exercises the game core's hex stacks with GoogleTest: units are put on hexes, then moved,
 * turned, combined, split, exited or destroyed, and the tests read back stack order, hex flags,
 * objectives and loss tallies. Units come from a small battle loaded before each test, are copied
 * and adjusted if needed, and then enter the map through the fixture's helpers. Selections are
 * arrays of positions counted from 1 at the top of the stack, with 0 standing for the last unit.
 * Several table-driven tests clear the battle or the stack at the start of each case, because
 * their cases share one game. The last test compares the game's own lists of occupied and flagged
 * hexes with a scan of the whole map.
 */
#include "CGameCore.h"

#include "GameFlags.h"
#include "core/GameStateTestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using D = CHexDirection;

// GoogleTest builds a new fixture object for each test, so m_game and the changes made to it never
// pass from one test to the next.
class StackTest : public ::testing::Test {
protected:
    void SetUp() override { LoadSmallBattle(m_game); }

    // Returns the unit by value, so a test can set strength, status or carried units on its copy
    // before putting it on the map.
    CPlacedUnit Placed(int id, CHexDirection facing = D::UP) const { return PlacedUnit(m_game, id, facing); }
    void Put(int id, int x, int y, CHexDirection facing = D::UP) { m_game.AddUnitToHex(Placed(id, facing), x, y); }
    void Put(const CPlacedUnit& unit, int x, int y) { m_game.AddUnitToHex(unit, x, y); }
    // Lists unit ids from the top of the stack down. Put adds at the bottom, so after plain Puts
    // the ids come out in the order they were added.
    std::vector<int> Ids(int x, int y) const { return StackIds(m_game.GetStackAt(x, y)); }
    // Walks position - 1 links from the head, so the position must lie between 1 and the stack's
    // size. Unlike the game's selections, 0 does not mean the last unit here: the loop doesn't run
    // and the head is returned. The reference points into the node and is good only while that
    // node stays in the stack.
    CPlacedUnit& At(int x, int y, int position)
    {
        CStackNode* node = m_game.GetStackAt(x, y).GetHead();
        for (int p = 1; p < position; ++p)
            node = node->next;
        return node->value;
    }
    // Gives the place of each unit within the hex, in stack order, so it can be compared with Ids
    // position by position.
    std::vector<int> Places(int x, int y) const
    {
        std::vector<int> places;
        for (const CPlacedUnit& unit : m_game.GetStackAt(x, y))
            places.push_back(unit.m_place.GetValue());
        return places;
    }

    CGameCore m_game;
};

} // namespace

// Seven units share six places. The first takes the place of its facing, the next ones spread
// outwards from it to the opposite side, and the seventh finds nothing free and falls back to the
// facing's own place.
TEST_F(StackTest, AddedUnitsFillThePlacesAroundTheirFacing)
{
    for (int i = 0; i < 7; ++i)
        Put(21, 3, 3, D::UP);
    EXPECT_EQ(Places(3, 3),
              (std::vector<int>{D::UP, D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT, D::DOWN, D::UP}));
    // Facing Down turns the whole order by half a circle: the second choice, Up Left for a unit
    // facing Up, becomes Down Right.
    Put(22, 4, 4, D::DOWN);
    Put(22, 4, 4, D::DOWN);
    EXPECT_EQ(Places(4, 4), (std::vector<int>{D::DOWN, D::DOWN_RIGHT}));
}

// An odd group puts its first unit on the starting place, while an even one leaves that place free
// and fills pairs on both sides of it. Forward starts from the facing and backward from the
// opposite side, so one unit facing Up lands on Down.
TEST_F(StackTest, PlacingSpreadsAnEvenGroupAroundTheStart)
{
    struct Case {
        int units;
        bool backward;
        std::vector<int> places;
    };
    const Case cases[] = {
        {1, false, {D::UP}},
        {2, false, {D::UP_LEFT, D::UP_RIGHT}},
        {3, false, {D::UP, D::UP_LEFT, D::UP_RIGHT}},
        {4, false, {D::UP_LEFT, D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT}},
        {1, true, {D::DOWN}},
        {2, true, {D::DOWN_RIGHT, D::DOWN_LEFT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << (c.backward ? " backward" : " forward"));
        // Without this the positions 1 to c.units would name units left over from the case before.
        m_game.GetStackAt(2, 2).Clear();
        std::vector<int> positions;
        for (int i = 0; i < c.units; ++i) {
            Put(2, 2, 2, D::UP);
            positions.push_back(i + 1);
        }
        const bool placed = c.backward ? m_game.PlaceUnitsBackward(2, 2, positions.data(), c.units)
                                       : m_game.PlaceUnitsForward(2, 2, positions.data(), c.units);
        ASSERT_TRUE(placed);
        EXPECT_EQ(Places(2, 2), c.places);
    }
}

// Selection {3, 1} picks units 4 and 2 out of 2, 3, 4. They arrive above unit 21 as 4, 2, and unit
// 3 stays behind.
TEST_F(StackTest, MovedUnitsLandOnTopInSelectionOrder)
{
    Put(2, 2, 5, D::DOWN);
    Put(3, 2, 5, D::DOWN);
    Put(4, 2, 5, D::DOWN);
    Put(21, 2, 4, D::DOWN);
    // Not const, because MoveUnits writes the units' new positions back into the array.
    int positions[] = {3, 1};
    ASSERT_TRUE(m_game.MoveUnits(2, 5, 2, 4, positions, 2));
    EXPECT_EQ(Ids(2, 4), (std::vector<int>{4, 2, 21}));
    EXPECT_EQ(Ids(2, 5), (std::vector<int>{3}));
    // The selection now names the same two units in their new stack, so a caller can go on using
    // it after the move.
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[1], 2);
    // Going from (2, 5) to (2, 4) is a step Up, so both movers turn from Down to Up. The unit
    // already there keeps its facing.
    EXPECT_EQ(At(2, 4, 1).m_facing, D(D::UP));
    EXPECT_EQ(At(2, 4, 2).m_facing, D(D::UP));
    EXPECT_EQ(At(2, 4, 3).m_facing, D(D::DOWN));
    // The two movers take free places next to their facing; Down is taken.
    EXPECT_EQ(Places(2, 4), (std::vector<int>{D::UP_LEFT, D::UP_RIGHT, D::DOWN}));
}

// With two units in the hex, {3} is past the end, {-1} is below the range and {1, 1} names a unit
// twice. {2, 0} is a duplicate too, since 0 stands for the last unit, which is position 2. The
// whole selection is refused, even where its first entry is valid.
TEST_F(StackTest, RefusedSelectionsChangeNothing)
{
    Put(2, 1, 1);
    Put(3, 1, 1);
    const std::vector<std::vector<int>> refused = {{3}, {-1}, {1, 1}, {2, 0}};
    for (const std::vector<int>& selection : refused) {
        // MoveUnits needs a writable array, so it gets a copy and the other two calls still see
        // the selection as listed.
        std::vector<int> positions = selection;
        EXPECT_FALSE(m_game.MoveUnits(1, 1, 1, 0, positions.data(), static_cast<int>(positions.size())));
        EXPECT_FALSE(m_game.DeleteUnits(1, 1, selection.data(), static_cast<int>(selection.size())));
        EXPECT_FALSE(m_game.CombineOrBreakdown(1, 1, selection.data(), static_cast<int>(selection.size())));
        EXPECT_EQ(Ids(1, 1), (std::vector<int>{2, 3}));
        EXPECT_TRUE(m_game.GetStackAt(1, 0).IsEmpty());
    }
    const int top = 1;
    // The temporary vector supplies a writable int and lives until the end of the full expression,
    // which outlasts the call.
    EXPECT_FALSE(m_game.MoveUnits(1, 1, 99, 0, std::vector<int>{top}.data(), 1));
    EXPECT_FALSE(m_game.DeleteUnits(2, 2, &top, 1)); // an empty hex
    // Position 0 names the last unit.
    const int last = 0;
    ASSERT_TRUE(m_game.DeleteUnits(1, 1, &last, 1));
    EXPECT_EQ(Ids(1, 1), (std::vector<int>{2}));
}

// The mover steps from (4, 5) into the mined hex (4, 4). The same helicopter reveals the mines
// once it is out of travel mode, while for unit 2 travel mode makes no difference.
TEST_F(StackTest, EnteringAMinedHexMakesTheMinesKnownUnlessFlownOver)
{
    struct Case {
        int unitId;
        bool travelMode;
        bool known;
    };
    const Case cases[] = {
        {6, true, false}, // a helicopter in travel mode flies over
        {6, false, true},
        {2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unitId << (c.travelMode ? " travelling" : ""));
        m_game.ClearBattle();
        m_game.SetHexFlags(4, 4, HEX_MINES_2);
        CPlacedUnit mover = Placed(c.unitId);
        if (c.travelMode)
            mover.SetStatus(TRAVEL_MODE);
        Put(mover, 4, 5);
        int positions[] = {1};
        ASSERT_TRUE(m_game.MoveUnits(4, 5, 4, 4, positions, 1));
        EXPECT_EQ(m_game.TestHexFlags(4, 4, HEX_MINES_KNOWN), c.known);
    }
}

// Position 1 leaves the hex in four different ways. With one unit the hex ends up empty and its
// trench becomes known; with two, a unit remains and the trench stays unknown.
TEST_F(StackTest, AFortifiedHexLeftEmptyHasItsFortificationKnown)
{
    for (int units = 1; units <= 2; ++units) {
        for (const char* how : {"move", "delete", "eliminate", "exit"}) {
            SCOPED_TRACE(testing::Message() << how << " with " << units << " units");
            // Resets units and hex flags. The known flag set by the rounds with one unit would
            // otherwise still be there in the rounds with two, which expect it to be off.
            m_game.ClearBattle();
            m_game.SetHexFlags(3, 3, HEX_TRENCH);
            for (int i = 0; i < units; ++i)
                Put(2, 3, 3);
            int positions[] = {1};
            const std::string action = how;
            if (action == "move")
                ASSERT_TRUE(m_game.MoveUnits(3, 3, 3, 2, positions, 1));
            else if (action == "delete")
                ASSERT_TRUE(m_game.DeleteUnits(3, 3, positions, 1));
            else if (action == "eliminate")
                ASSERT_TRUE(m_game.EliminateUnit(3, 3, m_game.GetStackAt(3, 3).GetHead()));
            else
                ASSERT_TRUE(m_game.RemoveUnitsFromMap(3, 3, positions, 1));
            EXPECT_EQ(m_game.TestHexFlags(3, 3, HEX_FORTIFICATION_KNOWN), units == 1);
        }
    }
    // Eliminating every unit of the hex at once leaves the fortification unknown.
    m_game.ClearBattle();
    m_game.SetHexFlags(3, 3, HEX_BUNKER);
    Put(2, 3, 3);
    m_game.EliminateHexUnits(3, 3);
    EXPECT_TRUE(m_game.GetStackAt(3, 3).IsEmpty());
    EXPECT_FALSE(m_game.TestHexFlags(3, 3, HEX_FORTIFICATION_KNOWN));
    // The wiped out unit isn't recorded in m_eliminatedUnits either. The ClearBattle above makes
    // sure that nothing from the loop is left in that list.
    EXPECT_TRUE(m_game.m_eliminatedUnits.IsEmpty());
}

// The move from (5, 3) to (5, 4) goes Down, and a mover normally ends facing the way it went. A
// unit with MAINTAINING_BRIDGE that reaches land turns to Up instead, towards the hex it came
// from; in water it keeps Down.
TEST_F(StackTest, ABridgeKeeperFacesBackAcrossTheBridgeOnLand)
{
    struct Case {
        const char* name;
        bool keeper;
        int destinationTerrain;
        int facing;
    };
    const Case cases[] = {
        {"keeper onto land", true, KIND_CLEAR, D::UP},
        {"keeper into water", true, KIND_WATER, D::DOWN},
        {"other unit onto land", false, KIND_CLEAR, D::DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.ClearBattle();
        // Set in every case, so the water of the second case can't carry over into the third.
        m_game.m_map.GetCell(5, 4).terrain = c.destinationTerrain;
        CPlacedUnit unit = Placed(4);
        if (c.keeper)
            unit.SetStatus(MAINTAINING_BRIDGE);
        Put(unit, 5, 3);
        int positions[] = {1};
        ASSERT_TRUE(m_game.MoveUnits(5, 3, 5, 4, positions, 1));
        EXPECT_EQ(At(5, 4, 1).m_facing, D(c.facing));
    }
}

// The owner becomes the nationality of the unit that moves in. A helicopter takes the objective
// only when it is not in travel mode, the same distinction as for mines.
TEST_F(StackTest, GroundUnitsTakeAnEnemyObjective)
{
    struct Case {
        int unitId;
        bool travelMode;
        int owner;
    };
    const Case cases[] = {
        {2, false, NATIONALITY_AMERICAN},
        {6, true, NATIONALITY_EAST_GERMAN}, // flying over takes nothing
        {6, false, NATIONALITY_AMERICAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitId);
        m_game.ClearBattle();
        m_game.m_objectives.At(6, 6) = CObjective{5, NATIONALITY_EAST_GERMAN};
        CPlacedUnit mover = Placed(c.unitId);
        if (c.travelMode)
            mover.SetStatus(TRAVEL_MODE);
        Put(mover, 6, 7);
        int positions[] = {1};
        ASSERT_TRUE(m_game.MoveUnits(6, 7, 6, 6, positions, 1));
        EXPECT_EQ(m_game.m_objectives.At(6, 6).m_owner, c.owner);
    }
}

// Positions 4 and 2 of 2, 3, 4, 5 are units 5 and 3, which gives 5, 3, 2, 4. The selection is
// const and isn't updated, so in the second call the same positions mean units 4 and 3, which go
// to the bottom in that order.
TEST_F(StackTest, UnitsGoToTheTopOrBottomOfTheirStackInSelectionOrder)
{
    for (int id : {2, 3, 4, 5})
        Put(id, 1, 1);
    const int selection[] = {4, 2};
    ASSERT_TRUE(m_game.MoveUnitsToTop(1, 1, selection, 2));
    EXPECT_EQ(Ids(1, 1), (std::vector<int>{5, 3, 2, 4}));
    ASSERT_TRUE(m_game.MoveUnitsToBottom(1, 1, selection, 2));
    EXPECT_EQ(Ids(1, 1), (std::vector<int>{5, 2, 4, 3}));
}

// One turn is one hexside. Unit 3 goes from Up to Up Right, then two steps back through Up to Up
// Left, while unit 2 keeps facing Up.
TEST_F(StackTest, TurningChangesOnlyTheSelectedFacings)
{
    Put(2, 1, 1);
    Put(3, 1, 1);
    const int second[] = {2};
    ASSERT_TRUE(m_game.TurnUnitsClockwise(1, 1, second, 1));
    EXPECT_EQ(At(1, 1, 2).m_facing, D(D::UP_RIGHT));
    ASSERT_TRUE(m_game.TurnUnitsCounterclockwise(1, 1, second, 1));
    ASSERT_TRUE(m_game.TurnUnitsCounterclockwise(1, 1, second, 1));
    EXPECT_EQ(At(1, 1, 2).m_facing, D(D::UP_LEFT));
    EXPECT_EQ(At(1, 1, 1).m_facing, D(D::UP));
}

// Strengths add up (15 + 8 + 12 = 35), while fatigue and movement used take the highest value, 90
// and 3. Of DISRUPTED and BROKEN only BROKEN is kept, LOW_AMMO carries over from one unit to the
// whole, and COMBINED is set.
TEST_F(StackTest, CombiningJoinsTheSelectionIntoTheFirstUnit)
{
    CPlacedUnit a = Placed(2);
    a.m_strength = 15;
    a.m_fatigue = 40;
    a.m_movementUsed = 3;
    a.m_status = DISRUPTED;
    CPlacedUnit b = Placed(3);
    b.m_strength = 8;
    b.m_fatigue = 90;
    b.m_movementUsed = 1;
    b.m_status = BROKEN | LOW_AMMO;
    CPlacedUnit c = Placed(4);
    c.m_carried.Append(FindUnit(m_game, 21));
    c.m_strength = 12;
    c.m_status = COMBINED;
    // Unit 5 is on top but not selected. The combined unit has to stay at position 2, where the
    // first selected unit stood.
    Put(5, 1, 1);
    Put(a, 1, 1);
    Put(b, 1, 1);
    Put(c, 1, 1);
    const int selection[] = {2, 3, 4};
    ASSERT_TRUE(m_game.CombineOrBreakdown(1, 1, selection, 3));
    EXPECT_EQ(Ids(1, 1), (std::vector<int>{5, 2}));
    const CPlacedUnit& combined = At(1, 1, 2);
    EXPECT_EQ(combined.m_strength, 35);
    EXPECT_EQ(combined.m_fatigue, 90);
    EXPECT_EQ(combined.m_movementUsed, 3);
    EXPECT_EQ(combined.m_status, BROKEN | LOW_AMMO | COMBINED);
    // The carried list is flat: unit 3, then unit 4, followed by unit 21, which unit 4 was itself
    // carrying.
    std::vector<int> carried;
    for (const CObUnit* unit : combined.m_carried)
        carried.push_back(unit->m_id);
    EXPECT_EQ(carried, (std::vector<int>{3, 4, 21}));
    // A single unit that is not combined stays as it is.
    const int one[] = {1};
    ASSERT_TRUE(m_game.CombineOrBreakdown(1, 1, one, 1));
    EXPECT_EQ(Ids(1, 1), (std::vector<int>{5, 2}));
}

// The share is the strength divided by the carrier plus its carried units: 30 / 3 = 10, and 2 / 3
// rounds down to 0. In the last case 25 / 2 = 12 would leave 13 on the carrier, but unit 3 alone
// holds 10, so the split unit gets 15.
TEST_F(StackTest, BreakdownSplitsOffTheLastCarriedUnit)
{
    struct Case {
        const char* name;
        int carrierId;
        std::vector<int> carriedIds;
        int strength;
        int share; // 0: the carried unit leaves without a new unit
    };
    const Case cases[] = {
        {"even share", 3, {4, 21}, 30, 10},
        {"share of 0", 3, {4, 21}, 2, 0},
        // The carrier keeps no more than its remaining units hold.
        {"carrier full", 3, {2}, 25, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.ClearBattle();
        CPlacedUnit carrier = Placed(c.carrierId);
        for (int id : c.carriedIds)
            carrier.m_carried.Append(FindUnit(m_game, id));
        carrier.m_strength = c.strength;
        carrier.m_fatigue = 50;
        carrier.m_movementUsed = 4;
        carrier.m_status = COMBINED | FIRED;
        Put(carrier, 2, 2);
        // A unit below the carrier shows where the split unit goes: directly under its carrier,
        // not at the bottom of the stack.
        Put(22, 2, 2);
        const int selection[] = {1};
        ASSERT_TRUE(m_game.CombineOrBreakdown(2, 2, selection, 1));
        const CPlacedUnit& after = At(2, 2, 1);
        const bool lastCarried = c.carriedIds.size() == 1;
        EXPECT_EQ(after.m_carried.GetCount(), static_cast<int>(c.carriedIds.size()) - 1);
        // COMBINED goes away together with the last carried unit.
        EXPECT_EQ(after.HasStatus(COMBINED), !lastCarried);
        EXPECT_EQ(after.m_strength, c.strength - c.share);
        // With a share of 0 the carried unit is still taken off the carrier's list, but no
        // strength moves and the stack gains no entry.
        if (c.share == 0) {
            EXPECT_EQ(Ids(2, 2), (std::vector<int>{c.carrierId, 22}));
            continue;
        }
        EXPECT_EQ(Ids(2, 2), (std::vector<int>{c.carrierId, c.carriedIds.back(), 22}));
        const CPlacedUnit& split = At(2, 2, 2);
        EXPECT_EQ(split.m_strength, c.share);
        EXPECT_EQ(split.m_fatigue, 50);
        EXPECT_EQ(split.m_movementUsed, 4);
        // The split unit inherits FIRED, fatigue and movement used from the carrier, but not
        // COMBINED, since it carries nothing.
        EXPECT_EQ(split.m_status, FIRED);
        EXPECT_NE(split.m_place, after.m_place);
    }
}

// An exit's value starts at -1 and goes down by strength times unit value, times ten for vehicles.
// Seven men of unit value v leave it at -1 - 7v, seven vehicles at -1 - 70v. Units leaving by the
// other side's exit are still removed and recorded, but the value stays at -1.
TEST_F(StackTest, UnitsLeavingByAnExitHexCreditIt)
{
    struct Case {
        const char* name;
        int owner;
        int unitId;
        int multiplier; // 0 when the hex is not credited
    };
    const Case cases[] = {
        {"men", NATIONALITY_AMERICAN, 2, 1},
        {"vehicles count ten times", NATIONALITY_AMERICAN, 4, 10},
        {"the other side's exit", NATIONALITY_EAST_GERMAN, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also empties m_exitedUnits; otherwise the count of 1 checked below would fail from the
        // second case on.
        m_game.ClearBattle();
        m_game.m_objectives.At(0, 3) = CObjective{-1, c.owner};
        CPlacedUnit unit = Placed(c.unitId);
        unit.m_strength = 7;
        Put(unit, 0, 3);
        const int selection[] = {1};
        ASSERT_TRUE(m_game.RemoveUnitsFromMap(0, 3, selection, 1));
        EXPECT_TRUE(m_game.GetStackAt(0, 3).IsEmpty());
        ASSERT_EQ(m_game.m_exitedUnits.GetCount(), 1);
        EXPECT_EQ(m_game.m_exitedUnits.GetHead()->value.m_strength, 7);
        const int value = 7 * FindUnit(m_game, c.unitId)->GetUnitValue() * c.multiplier;
        EXPECT_EQ(m_game.m_objectives.At(0, 3).m_value, -1 - value);
    }
}

// Leaving doesn't break the unit down: the entry keeps the full strength of 30 and the carried
// unit, compared by pointer because m_carried refers to the battle's own CObUnit objects.
TEST_F(StackTest, ACombinedUnitLeavesAsOneExitEntry)
{
    CPlacedUnit carrier = Placed(2);
    carrier.m_carried.Append(FindUnit(m_game, 3));
    carrier.m_status = COMBINED;
    carrier.m_strength = 30;
    Put(carrier, 0, 0);
    const int selection[] = {1};
    ASSERT_TRUE(m_game.RemoveUnitsFromMap(0, 0, selection, 1));
    ASSERT_EQ(m_game.m_exitedUnits.GetCount(), 1);
    const CPlacedUnit& exited = m_game.m_exitedUnits.GetHead()->value;
    EXPECT_EQ(exited.m_strength, 30);
    ASSERT_EQ(exited.m_carried.GetCount(), 1);
    EXPECT_EQ(exited.m_carried.GetHead()->value, FindUnit(m_game, 3));
}

// ApplyLosses answers whether the unit was destroyed. Points are losses times unit value in every
// case, but the count differs for a turret: it stays 0 while the turret survives and goes up by
// one, not by three, when it is sunk.
TEST_F(StackTest, LossesFeedTheTalliesOfTheUnitsSide)
{
    struct Case {
        const char* name;
        int unitId;
        int strength;
        int losses;
        int targetClass;
        int side;
        int lossCount;
        bool destroyed;
    };
    const Case cases[] = {
        {"men", 2, 20, 3, 0, 0, 3, false},
        {"vehicles of side 1", 22, 10, 10, 2, 1, 10, true},
        {"a turret hit but not sunk", 7, 3, 2, 4, 0, 0, false},
        {"a turret sunk", 7, 3, 3, 4, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.ClearBattle();
        CPlacedUnit unit = Placed(c.unitId);
        unit.m_strength = c.strength;
        EXPECT_EQ(m_game.ApplyLosses(unit, c.losses), c.destroyed);
        EXPECT_EQ(unit.m_strength, c.strength - c.losses);
        EXPECT_EQ(m_game.m_losses[c.targetClass][c.side], c.lossCount);
        EXPECT_EQ(m_game.m_lossPoints[c.targetClass][c.side], c.losses * FindUnit(m_game, c.unitId)->GetUnitValue());
        EXPECT_EQ(m_game.m_losses[c.targetClass][1 - c.side], 0);
    }
}

// Sums that would pass the end of the int range stop there instead of wrapping. The case that
// starts at the bottom isn't clamped: adding to the least int is in range, so the result is exact.
TEST_F(StackTest, LossTalliesAndExitValuesStopAtTheEndsOfTheIntRange)
{
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const int value = FindUnit(m_game, 4)->GetUnitValue();
    // With a unit value of 1 the points of the first case would just reach the maximum without
    // passing it, and the case would show nothing.
    ASSERT_GE(value, 2);
    struct Case {
        const char* name;
        int lossesBefore;
        int pointsBefore;
        int losses;
        int lossesAfter;
        int pointsAfter;
    };
    const Case cases[] = {
        {"points of a huge loss", 0, 0, most, most, most},
        {"tallies a file left near the top", most - 1, most - 1, 3, most, most},
        {"tallies a file left at the bottom", least, least, 1, least + 1, least + value},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.ClearBattle();
        m_game.m_losses[TARGET_VEHICLES][0] = c.lossesBefore;
        m_game.m_lossPoints[TARGET_VEHICLES][0] = c.pointsBefore;
        CPlacedUnit tanks = Placed(4);
        tanks.m_strength = c.losses;
        EXPECT_TRUE(m_game.ApplyLosses(tanks, c.losses));
        EXPECT_EQ(m_game.m_losses[TARGET_VEHICLES][0], c.lossesAfter);
        EXPECT_EQ(m_game.m_lossPoints[TARGET_VEHICLES][0], c.pointsAfter);
    }

    m_game.ClearBattle();
    m_game.m_objectives.At(0, 3) = CObjective{-1, NATIONALITY_AMERICAN};
    CPlacedUnit tanks = Placed(4);
    tanks.m_strength = most;
    Put(tanks, 0, 3);
    // The second unit is subtracted from a value that the first has already driven to the least
    // int, so stopping there has to hold for repeated exits too.
    Put(tanks, 0, 3);
    // Two exits each worth far more than an int, ten times over.
    const int both[] = {1, 2};
    ASSERT_TRUE(m_game.RemoveUnitsFromMap(0, 3, both, 2));
    EXPECT_EQ(m_game.m_objectives.At(0, 3).m_value, std::numeric_limits<int>::min());
}

// Both units count towards organisation 1, an ancestor of unit 2, and together exceed what an int
// can hold.
TEST_F(StackTest, OrganisationTotalsAreSummedIn64Bits)
{
    CPlacedUnit men = Placed(2);
    men.m_strength = std::numeric_limits<int>::max();
    Put(men, 1, 1);
    Put(men, 2, 2);
    COrganisationTallies totals;
    m_game.TallyOrganisationStrength(totals);
    // The braces make the operand 64 bits wide before the multiplication; in plain int the
    // expected value itself would overflow.
    EXPECT_EQ(totals[1][TARGET_MEN], 2 * std::int64_t{std::numeric_limits<int>::max()});
}

// Only points are scaled, by integer division that depends on the target class: 1234 becomes 12
// (by 100), 123 (by 10), 617 (by 2) or stays as it is. Counts of losses come out unchanged.
TEST_F(StackTest, LossTalliesAreScaledForDisplay)
{
    const int stored[TARGET_CLASS_COUNT] = {1234, 1234, 1234, 1234, 1234, 1234};
    const int shown[TARGET_CLASS_COUNT] = {12, 123, 123, 617, 1234, 1234};
    for (int c = 0; c < TARGET_CLASS_COUNT; ++c) {
        m_game.m_lossPoints[c][1] = stored[c];
        // A different count for each class, so results in the wrong order would show.
        m_game.m_losses[c][0] = c + 1;
    }
    int losses[12] = {};
    int points[12] = {};
    m_game.GetLossTallies(losses, points);
    for (int c = 0; c < TARGET_CLASS_COUNT; ++c) {
        SCOPED_TRACE(c);
        // The output arrays hold two entries per class, one for each side: class c and side s are
        // at c * 2 + s.
        EXPECT_EQ(points[c * 2 + 1], shown[c]);
        EXPECT_EQ(points[c * 2], 0);
        EXPECT_EQ(losses[c * 2], c + 1);
    }
}

// Both units are at full strength, so 20 men and 10 vehicles go to the tallies of side 0.
TEST_F(StackTest, EliminatingAHexCountsEveryUnitsLosses)
{
    Put(2, 5, 5);
    Put(4, 5, 5);
    m_game.EliminateHexUnits(5, 5);
    EXPECT_EQ(m_game.m_losses[0][0], 20);
    EXPECT_EQ(m_game.m_losses[2][0], 10);
}

// Strength is counted for units on the map, in scheduled groups and in the air, both under the
// unit's own id and under the organisations above it. Unit 22 adds its 6 vehicles to entry 22 and
// to entry 20. Entry 3 exists but stays 0, since unit 3 isn't in play.
TEST_F(StackTest, OrganisationTalliesCoverEveryIdAndAncestor)
{
    Put(2, 1, 1);                  // men of the 1st Division
    Put(7, 1, 2);                  // a turret counts one
    CPlacedUnit tanks = Placed(22); // vehicles of the 7th Division, scheduled
    tanks.m_strength = 6;
    CScheduledReinforcement scheduled;
    scheduled.m_group.m_units.Append(tanks);
    m_game.m_scheduledReinforcements.Append(scheduled);
    m_game.m_airUnits.Append(Placed(8));
    COrganisationTallies totals;
    m_game.TallyOrganisationStrength(totals);
    // Sized by the largest id, not by the header's next free id.
    ASSERT_EQ(totals.size(), 23u);
    EXPECT_EQ(totals[2][0], 20);
    EXPECT_EQ(totals[1][0], 20);
    EXPECT_EQ(totals[1][4], 1);
    EXPECT_EQ(totals[1][3], 4);
    EXPECT_EQ(totals[22][2], 6);
    EXPECT_EQ(totals[20][2], 6);
    EXPECT_EQ(totals[20][0], 0);
    EXPECT_EQ(totals[3][0], 0);
}

// The result is the position counted from 1, and 0 means the unit is on no hex. Starting x and y
// at -1 proves that the call wrote them.
TEST_F(StackTest, FindUnitHexAnswersThePositionInTheStack)
{
    Put(2, 3, 4);
    Put(4, 3, 4);
    int x = -1;
    int y = -1;
    EXPECT_EQ(m_game.FindUnitHex(FindUnit(m_game, 4), x, y), 2);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(m_game.FindUnitHex(FindUnit(m_game, 21), x, y), 0);
}

// The rule survives only if it is on and the battle has supply units. Otherwise it is switched off
// and supply units are taken out of the stacks and the scheduled groups; a group left with no
// units is dropped, as happens to onlySupply in the last case.
TEST_F(StackTest, ExplicitSupplyRuleKeepsOrDropsSupplyUnits)
{
    struct Case {
        bool rule;
        bool supplyPresent;
        bool ruleAfter;
        bool supplyAfter;
    };
    const Case cases[] = {
        {true, true, true, true},
        {true, false, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << c.supplyPresent);
        m_game.ClearBattle();
        m_game.SetOptionalRules(c.rule ? RULE_EXPLICIT_SUPPLY | RULE_RECON_SPOTTING : RULE_RECON_SPOTTING);
        Put(2, 1, 1);
        CScheduledReinforcement onlySupply;
        CScheduledReinforcement mixed;
        mixed.m_group.m_units.Append(Placed(3));
        if (c.supplyPresent) {
            Put(5, 1, 1);
            onlySupply.m_group.m_units.Append(Placed(5));
            mixed.m_group.m_units.Append(Placed(5));
            m_game.m_scheduledReinforcements.Append(onlySupply);
        }
        m_game.m_scheduledReinforcements.Append(mixed);
        m_game.ApplyExplicitSupplyRule();
        EXPECT_EQ(m_game.HasOptionalRule(RULE_EXPLICIT_SUPPLY), c.ruleAfter);
        // Only the supply rule's bit may change; other optional rules stay as they were set.
        EXPECT_TRUE(m_game.HasOptionalRule(RULE_RECON_SPOTTING));
        EXPECT_EQ(Ids(1, 1), c.supplyAfter ? (std::vector<int>{2, 5}) : (std::vector<int>{2}));
        const int groups = c.supplyAfter ? 2 : 1;
        ASSERT_EQ(m_game.m_scheduledReinforcements.GetCount(), groups);
        // The mixed group is appended last, so it is the tail whether or not the group before it
        // was dropped.
        EXPECT_EQ(StackIds(m_game.m_scheduledReinforcements.GetTail()->value.m_group.m_units),
                  c.supplyAfter ? (std::vector<int>{3, 5}) : (std::vector<int>{3}));
    }
}

// An empty hex has no side or nationality, which both calls report as -1.
TEST_F(StackTest, HexSideAndVisibilityWithoutFogOfWar)
{
    EXPECT_EQ(m_game.GetHexSide(1, 1), -1);
    EXPECT_EQ(m_game.GetTopUnitNationality(1, 1), -1);
    EXPECT_EQ(m_game.GetEnemySpotLevel(1, 1), SPOT_UNSEEN);
    EXPECT_TRUE(m_game.IsHexVisibleToPlayer(1, 1));
    Put(21, 1, 1);
    // The two sides get different levels so that reading the wrong one shows. For a hex held by
    // side 1 the answer comes from entry 0, the opposing side's view.
    m_game.m_spotLevels[0].At(1, 1) = SPOT_DETECTED;
    m_game.m_spotLevels[1].At(1, 1) = SPOT_IDENTIFIED;
    EXPECT_EQ(m_game.GetHexSide(1, 1), 1);
    EXPECT_EQ(m_game.GetTopUnitNationality(1, 1), NATIONALITY_EAST_GERMAN);
    EXPECT_EQ(m_game.GetEnemySpotLevel(1, 1), SPOT_DETECTED);
    EXPECT_TRUE(m_game.IsHexDetected(1, 1));
    EXPECT_TRUE(m_game.IsHexShowingUnits(1, 1));
    EXPECT_TRUE(m_game.IsHexVisibleToPlayer(1, 1));
}

TEST_F(StackTest, DeceptionUnitsAndWaitingReinforcementsBySide)
{
    m_game.m_deceptionUnits.At(2, 2).Append(Placed(21));
    EXPECT_TRUE(m_game.HasDeceptionUnit(2, 2, 1));
    EXPECT_FALSE(m_game.HasDeceptionUnit(2, 2, 0));
    EXPECT_FALSE(m_game.HasUnplacedReinforcements());
    CReinforcementGroup group;
    group.m_units.Append(Placed(2));
    m_game.GetAvailableReinforcements(0).Append(group);
    EXPECT_EQ(group.GetSide(), 0);
    EXPECT_TRUE(m_game.HasUnplacedReinforcements());
    // Compares addresses: side -1 has to give the very list of side 0, not an equal copy.
    EXPECT_EQ(&m_game.GetAvailableReinforcements(-1), &m_game.m_availableReinforcements[0]);
    m_game.m_turnRecord.m_phase = PHASE_ASSAULT;
    // The group of side 0 is still waiting, but during the assault phase the answer is no.
    EXPECT_FALSE(m_game.HasUnplacedReinforcements());
    m_game.m_turnRecord.m_phase = PHASE_MOVEMENT;
    // Back in the movement phase, the answer depends on the side to move, and side 1 has no group
    // waiting.
    m_game.m_turnRecord.m_side = 1;
    EXPECT_FALSE(m_game.HasUnplacedReinforcements());
}

// The hex (4, 0) is both flagged and already in the list, so it must not be added again; (1, 2)
// goes to the end. The flag is cleared on both, while other flags such as HEX_RUBBLE stay.
TEST_F(StackTest, VacatedHexesAreCollectedOnceAndForgotten)
{
    m_game.SetHexFlags(1, 2, HEX_VACATED_BY_FIRE | HEX_RUBBLE);
    m_game.SetHexFlags(4, 0, HEX_VACATED_BY_FIRE);
    CHexList list;
    list.Append(CHexPair(4, 0));
    m_game.CollectVacatedHexes(list);
    std::vector<CHexPair> hexes;
    for (const CHexPair& hex : list)
        hexes.push_back(hex);
    EXPECT_EQ(hexes, (std::vector<CHexPair>{{4, 0}, {1, 2}}));
    EXPECT_EQ(m_game.GetHexFlags(1, 2), static_cast<unsigned>(HEX_RUBBLE));
    EXPECT_FALSE(m_game.TestHexFlags(4, 0, HEX_VACATED_BY_FIRE));
}

// Directions combine as bits, and each damaged side is also stored on the neighbour as the
// opposite direction: Up on (3, 3) is Down on (3, 2), and Up Right is Down Left on (4, 2).
TEST_F(StackTest, DamagedHexsidesAreKeptOnBothHexes)
{
    // (3, 3) is an odd column: its Up Right neighbour is (4, 2).
    m_game.SetDamagedHexsides(3, 3, D(D::UP | D::UP_RIGHT));
    EXPECT_EQ(m_game.m_damagedHexsides.At(3, 3), D(D::UP | D::UP_RIGHT));
    EXPECT_EQ(m_game.m_damagedHexsides.At(3, 2), D(D::DOWN));
    EXPECT_EQ(m_game.m_damagedHexsides.At(4, 2), D(D::DOWN_LEFT));
    // A side on the map's edge has no neighbour to mirror it.
    m_game.SetDamagedHexsides(0, 0, D(D::UP));
    EXPECT_EQ(m_game.m_damagedHexsides.At(0, 0), D(D::UP));
}

// Clearing resets the turn counters and fire counts but leaves air strikes alone.
TEST_F(StackTest, TurnCountersAndBridgeCountdownsByHex)
{
    m_game.m_turnCounters.At(2, 2) = 3;
    m_game.m_fireCounts.At(2, 3) = 4;
    m_game.m_airStrikes.At(2, 4) = 1;
    m_game.ClearTurnHexCounters();
    EXPECT_EQ(m_game.m_turnCounters.At(2, 2), 0);
    EXPECT_EQ(m_game.m_fireCounts.At(2, 3), 0);
    EXPECT_EQ(m_game.m_airStrikes.At(2, 4), 1);
    m_game.SetBridgeCountdown(5, 5, 0, 2);
    // A second countdown on the same hex under another index must not overwrite the first.
    m_game.SetBridgeCountdown(5, 5, 1, 7);
    EXPECT_EQ(m_game.GetBridgeCountdown(5, 5, 0), 2);
    EXPECT_EQ(m_game.GetBridgeCountdown(5, 5, 1), 7);
}

namespace {

using Hexes = std::vector<std::pair<int, int>>;

// What the game lists as occupied and flagged, listed twice so that a hex
// forgotten by the first listing shows; and the same found by looking at
// every hex.
struct Listings {
    Hexes occupied, flagged;
    // The defaulted comparison covers both vectors including their order, so the game has to list
    // hexes in the order in which Scanned visits them.
    bool operator==(const Listings&) const = default;
};

Listings Listed(CGameCore& game)
{
    Listings listed;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<CHexPair> occupied;
        std::vector<int> flagged;
        game.ListOccupiedHexes(occupied);
        game.ListFlaggedHexes(flagged);
        // Starts afresh on each pass, so only the second listing is returned.
        listed = {};
        for (const CHexPair& hex : occupied)
            listed.occupied.emplace_back(hex.GetX(), hex.GetY());
        // A flagged hex is given as one number, column times map height plus row. On a map 11
        // high, cell 54 is column 4, row 10.
        for (const int cell : flagged)
            listed.flagged.emplace_back(cell / game.m_map.GetHeight(), cell % game.m_map.GetHeight());
    }
    return listed;
}

// Visits column by column and rows within each column, the order that the comparison with Listed
// relies on.
Listings Scanned(const CGameCore& game)
{
    Listings scanned;
    for (int x = 0; x < game.m_map.GetWidth(); ++x)
        for (int y = 0; y < game.m_map.GetHeight(); ++y) {
            if (!game.GetStackAt(x, y).IsEmpty())
                scanned.occupied.emplace_back(x, y);
            if (game.GetHexFlags(x, y))
                scanned.flagged.emplace_back(x, y);
        }
    return scanned;
}

} // namespace

// The steps run in order on one game, and each starts from what the one before left behind, so
// adding or moving a step changes the state for those after it.
TEST_F(StackTest, OccupiedAndFlaggedHexesStayListedThroughEveryChange)
{
    // Filled by the step that writes the battle and used by the one that reads it back; the
    // lambdas capture it by reference.
    std::string battle;
    // A failed ASSERT inside a step returns from that lambda only, so the loop still goes on to
    // the comparison and to the later steps.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"units added", [&] { Put(2, 1, 1); Put(3, 1, 1); Put(21, 5, 3); Put(22, 7, 7); }},
        {"units pushed onto a stack", [&] { m_game.GetStackAt(0, 4).Append(Placed(4)); }},
        {"flags set and cleared", [&] { m_game.SetHexFlags(2, 6, HEX_MINES_1); m_game.SetHexFlags(3, 3, HEX_RECON_SPOTTED);
                                        // The flag goes off again within the same step, so a hex
                                        // left without flags must not stay in the flagged list.
                                        m_game.ClearHexFlags(3, 3, HEX_RECON_SPOTTED); }},
        {"a stack moved away", [&] { int positions[] = {1, 2}; ASSERT_TRUE(m_game.MoveUnits(1, 1, 6, 2, positions, 2)); }},
        {"units deleted", [&] { const int positions[] = {1}; ASSERT_TRUE(m_game.DeleteUnits(5, 3, positions, 1)); }},
        {"units combined", [&] { const int positions[] = {1, 2}; ASSERT_TRUE(m_game.CombineOrBreakdown(6, 2, positions, 2)); }},
        {"a hex wiped out", [&] { m_game.EliminateHexUnits(7, 7); }},
        {"the battle written", [&] { std::ostringstream out; ASSERT_TRUE(m_game.WriteBattle(out)); battle = out.str(); }},
        {"units and flags changed", [&] { Put(21, 4, 4); m_game.EliminateHexUnits(6, 2); m_game.SetHexFlags(1, 5, HEX_TRENCH); }},
        {"the battle read back", [&] { std::istringstream in(battle); ASSERT_TRUE(m_game.ReadBattle(in, true)); }},
        {"a map of another size", [&] { m_game.m_map = CHexMap(5, 11); ASSERT_TRUE(m_game.LoadData()); }},
        {"a unit and flags on it", [&] { Put(2, 4, 10); m_game.SetHexFlags(0, 9, HEX_OBSTACLES); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        EXPECT_EQ(Listed(m_game), Scanned(m_game));
    }
    // Only the unit put on the 5 by 11 map is left, so LoadData kept none of the stacks from the
    // battle read back before it.
    EXPECT_EQ(Scanned(m_game).occupied, (Hexes{{4, 10}})) << "the steps leave something to list";
}
