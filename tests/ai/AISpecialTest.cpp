// Special actions of an order.

#include "AIMoveFixture.h"

#include "HexGeometry.h"

namespace {

using AISpecial = AIMoveFixture;

// The cases share one pair of platoons, with the accepted case last: it merges the two, and a case
// after it would find a single unit and nothing to combine.
TEST_F(AISpecial, PlatoonsCombineOnlyInTheOffensiveAwayFromBeachesAndMines)
{
    Place(MOVE_PLATOON_1, 8, 8);
    Place(MOVE_PLATOON_2, 8, 8);
    Place(MOVE_ENEMY_RIFLES, 22, 22);
    Order(MOVE_DIVISION, 12, 12);
    struct Case {
        const char* name;
        bool offensive;
        int terrain;
        unsigned int flags;
        bool combined;
    };
    const Case cases[] = {
        {"defensive posture", false, KIND_CLEAR, 0, false},
        {"on a beach", true, KIND_BEACH, 0, false},
        {"in a minefield", true, KIND_CLEAR, HEX_MINES_2, false},
        {"open ground", true, KIND_CLEAR, 0, true},
    };
    for (const Case& c : cases) {
        m_game.m_offensivePosture = c.offensive ? 1 : 0;
        m_game.m_map.GetCell(8, 8).terrain = c.terrain;
        m_game.m_hexFlags.At(8, 8) = c.flags;
        m_path.Clear();
        EXPECT_EQ(m_game.CombineUnits(m_path, m_selection, m_count, 8, 8), c.combined) << c.name;
    }
    EXPECT_EQ(m_game.CountUnitsInHex(8, 8), 1);
    EXPECT_EQ(std::string(m_game.GetStatusText().GetText()).substr(0, 26), "Combining units at (8, 8)\n");
    // Positions in a stack count from 1, so the selection now names the merged unit at the head of
    // the stack.
    EXPECT_EQ(m_selection[0], 1);
}

TEST_F(AISpecial, CombiningCollectsAtMostASelection)
{
    // The same record is placed 130 times. Combining takes 128 of them, one unit that carries 127,
    // and leaves two behind: 1 + 2 = 3 in the hex.
    for (int i = 0; i < 130; ++i)
        Place(MOVE_PLATOON_1, 8, 8);
    Place(MOVE_ENEMY_RIFLES, 22, 22);
    Order(MOVE_DIVISION, 12, 12);
    m_game.m_offensivePosture = 1;
    ASSERT_TRUE(m_game.CombineUnits(m_path, m_selection, m_count, 8, 8));
    EXPECT_EQ(m_game.CountUnitsInHex(8, 8), 3);
    EXPECT_EQ(m_game.GetStackAt(8, 8).GetHead()->value.m_carried.GetCount(), 127);
}

// Two rules pull against each other here: a flying helicopter lands on an enemy objective, and a
// landed one within 3 hexes of the enemy takes off. The enemy stands 2 hexes away, so both apply,
// and without a stop the unit would switch modes step after step.
TEST_F(AISpecial, AHelicopterOnAnEnemyObjectiveNearTheEnemyDoesNotLandAndLiftForEver)
{
    m_game.m_optionalRules |= RULE_PHASED_TURNS;
    m_game.m_objectives.At(12, 12) = CObjective{5, NATIONALITY_EAST_GERMAN};
    Place(MOVE_GUNSHIPS, 12, 12);
    // For a helicopter Travel Mode means flying, so it starts in the state that invites a landing.
    Unit(MOVE_GUNSHIPS)->SetStatus(TRAVEL_MODE);
    Place(MOVE_ENEMY_RIFLES, 12, 10);
    Order(MOVE_DIVISION, 12, 12);
    const int steps = StepAll(50);
    // A count of 50 would mean the steps were cut off by the cap, not finished. The empty text
    // from one more Step confirms that nothing is left to do.
    EXPECT_LT(steps, 50) << "the steps never end";
    EXPECT_EQ(Step(), "");
}

// Every stack emptied, for the next case of a table.
void ClearStacks(CGame& game)
{
    // Terrain, hex flags, objectives and changes made to records survive this, so a case that
    // alters them must set them again.
    for (int x = 0; x < game.m_map.GetWidth(); ++x)
        for (int y = 0; y < game.m_map.GetHeight(); ++y)
            game.GetStackAt(x, y).Clear();
}

// A record of the fixture turned into another kind of unit for one test.
void Recast(CGame& game, int id, EMovementClass movementClass)
{
    // The change is made in the order of battle record, which placed units point to, so it holds
    // for the rest of the test, also for units put on the map later.
    game.m_ob.FindById(id)->AsUnit()->m_movementClass = movementClass;
}

TEST_F(AISpecial, AShipOutOfRangeClosesInOverOpenWaterAndOneInRangeStays)
{
    // Open sea west of column 15, the enemy ashore; the heavy guns (range
    // 12) become ships.
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < kHeight; ++y)
            m_game.m_map.GetCell(x, y).terrain = KIND_WATER;
    Recast(m_game, MOVE_HEAVY, MOVEMENT_NAVAL);
    Recast(m_game, MOVE_GUNS, MOVEMENT_NAVAL);
    ASSERT_EQ(Node(MOVE_HEAVY)->AsUnit()->GetMaxRange(), 12);
    Place(MOVE_HEAVY, 1, 12);
    Place(MOVE_GUNS, 12, 4); // range 10, 9 hexes from the enemy
    Place(MOVE_ENEMY_RIFLES, 20, 8);
    Order(MOVE_DIVISION, 20, 8);
    const int far = m_game.GetEnemyDistance(1, 12);
    ASSERT_GE(far, 12);
    ASSERT_LT(m_game.GetEnemyDistance(12, 4), 10);

    EXPECT_FALSE(m_game.BringShipsInRange(m_path, m_selection, m_count, 12, 4));
    EXPECT_EQ(HexOf(MOVE_GUNS), CHexPair(12, 4));
    EXPECT_TRUE(m_path.IsEmpty());

    ASSERT_TRUE(m_game.BringShipsInRange(m_path, m_selection, m_count, 1, 12));
    // A hex in column x is at least 20 - x hexes from the enemy, so a distance under 12 needs
    // column 9 or beyond, while column 14 touches the shore at 15. The ship has to stop between
    // the two.
    const CHexPair ship = HexOf(MOVE_HEAVY);
    EXPECT_EQ(m_path.GetHead()->value, CHexPair(1, 12));
    EXPECT_EQ(m_game.GetTerrain(ship.GetX(), ship.GetY()), KIND_WATER);
    EXPECT_FALSE(m_game.IsCoastalWaterHex(ship.GetX(), ship.GetY())) << ship.GetX() << "," << ship.GetY();
    EXPECT_LT(m_game.GetEnemyDistance(ship.GetX(), ship.GetY()), 12);
}

// Three things keep a unit in the water hex: not being a vehicle, being amphibious, or a bridge
// maintained there. The first row has none of them and is the one that leaves.
TEST_F(AISpecial, AVehicleInAWaterHexDrivesOutToTheFirstLandNeighbour)
{
    struct Case {
        const char* name;
        int id;
        unsigned int abilities;
        bool bridged; // an engineer maintains a bridge in the hex
        bool leaves;
    };
    const Case cases[] = {
        {"tanks", MOVE_TANKS, 0, false, true},
        {"foot infantry", MOVE_RIFLES, 0, false, false},
        {"amphibious tanks", MOVE_TANKS, ABILITY_AMPHIBIOUS, false, false},
        {"tanks on a bridged water hex", MOVE_TANKS, 0, true, false},
    };
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use columns 6, 10, 14 and 18. The water made for a case is not dried
        // afterwards, so the hexes of two cases must not touch.
        x += 4;
        // Water in the hex and above it: Up Right is the first dry neighbour.
        int ux, uy, rx, ry;
        ASSERT_TRUE(m_game.m_map.GetNeighbour(CHexDirection::UP, x, 8, ux, uy));
        ASSERT_TRUE(m_game.m_map.GetNeighbour(CHexDirection::UP_RIGHT, x, 8, rx, ry));
        m_game.m_map.GetCell(x, 8).terrain = KIND_WATER;
        m_game.m_map.GetCell(ux, uy).terrain = KIND_WATER;
        CObUnit* record = m_game.m_ob.FindById(c.id)->AsUnit();
        // The tanks' record serves three rows, so the amphibious flag has to come off again, or
        // the bridge row would pass for the wrong reason.
        const unsigned int abilities = record->m_abilities;
        record->m_abilities |= c.abilities;
        m_game.GetStackAt(x, 8).Clear();
        Place(c.id, x, 8);
        // The bridge layer goes in after the vehicle and is therefore the tail; the vehicle stays
        // at the head, where the check below looks for it.
        if (c.bridged) {
            Place(MOVE_BRIDGE_LAYER, x, 8);
            m_game.GetStackAt(x, 8).GetTail()->value.SetStatus(MAINTAINING_BRIDGE);
        }
        Place(MOVE_ENEMY_RIFLES, 22, 22);
        Order(MOVE_DIVISION, 12, 12);
        m_path.Clear();
        EXPECT_EQ(m_game.LeaveWaterHex(m_path, m_selection, m_count, x, 8), c.leaves);
        if (c.leaves) {
            EXPECT_EQ(HexOf(c.id), CHexPair(rx, ry));
            EXPECT_EQ(PathText(), std::to_string(x) + ",8 " + std::to_string(rx) + "," + std::to_string(ry));
        } else {
            EXPECT_TRUE(m_path.IsEmpty());
            EXPECT_EQ(m_game.GetStackAt(x, 8).GetHead()->value.m_unit, record);
        }
        record->m_abilities = abilities;
        m_game.GetStackAt(x, 8).Clear();
        // Tanks that drove out stand here. Left in place, they would be on the map twice once the
        // next case places them again.
        m_game.GetStackAt(rx, ry).Clear();
    }
}

// Acting and moving are separate outcomes: near the needy hex the unit acts by leaving Travel Mode
// where it stands, so the call returns true without a move.
TEST_F(AISpecial, ASupplyUnitHoldsNearTheNeedyHexDrivesToItOrLeavesItToANearerOne)
{
    // The recon unit becomes a second supply unit.
    m_game.m_ob.FindById(MOVE_RECON)->AsUnit()->m_type = SUP;
    struct Case {
        const char* name;
        int needyX;
        bool otherNearer;
        bool acts;
        bool moves;
    };
    const Case cases[] = {
        {"within its soft range: out of Travel Mode", 7, false, true, false},
        {"far, no supply nearer: drives to it", 14, false, true, true},
        {"far, another supply nearer: nothing", 14, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStacks(m_game);
        Place(MOVE_SUPPLY, 6, 6);
        Unit(MOVE_SUPPLY)->SetStatus(TRAVEL_MODE);
        Place(MOVE_RIFLES, c.needyX, 6);
        Unit(MOVE_RIFLES)->SetStatus(LOW_AMMO);
        // The second supply unit stands 1 hex from the needy rifles, against 8 for the one under
        // test.
        if (c.otherNearer)
            Place(MOVE_RECON, c.needyX + 1, 6);
        Place(MOVE_ENEMY_RIFLES, 22, 22);
        Order(MOVE_DIVISION, 12, 12);
        m_path.Clear();
        EXPECT_EQ(m_game.SupplyRun(m_path, m_selection, m_count, 6, 6), c.acts);
        const CHexPair hex = HexOf(MOVE_SUPPLY);
        if (c.moves) {
            EXPECT_LT(HexDistance(hex.GetX(), hex.GetY(), c.needyX, 6), HexDistance(6, 6, c.needyX, 6));
        } else {
            EXPECT_EQ(hex, CHexPair(6, 6));
            // Of the two cases that stay put, the one that acts has left Travel Mode and the one
            // that does nothing is still in it.
            EXPECT_EQ(Unit(MOVE_SUPPLY)->HasStatus(TRAVEL_MODE), !c.acts);
        }
    }
}

TEST_F(AISpecial, AUnitInRailModeRidesTowardThreeQuartersOfItsTripOrLeavesRailMode)
{
    // Rails along every hexside; the tanks' trip is the leave distance, 10.
    m_game.m_parameters.m_railCapacity[0] = 5;
    const CHexDirection everyWay(CHexDirection::UP | CHexDirection::UP_RIGHT | CHexDirection::DOWN_RIGHT
                                 | CHexDirection::DOWN | CHexDirection::DOWN_LEFT | CHexDirection::UP_LEFT);
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            m_game.m_map.GetCell(x, y).hexsides[HEXSIDE_RAIL] = everyWay;
    struct Case {
        const char* name;
        // The enemy stands at (10, 0) in the same column, so this row is also the distance at the
        // start: 22 or 4.
        int startY;
        bool cut; // the line cut in every neighbour
        bool rides;
    };
    const Case cases[] = {
        {"far from the enemy: toward it", 22, false, true},
        {"near the enemy: away from it", 4, false, true},
        {"the line cut around it: out of Rail Mode", 22, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStacks(m_game);
        // Removes the rail cuts of an earlier case; the rails themselves, set once above, stay.
        m_game.m_hexFlags.Fill(0);
        if (c.cut)
            for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
                int nx, ny;
                if (m_game.m_map.GetNeighbour(d, 10, c.startY, nx, ny))
                    m_game.m_hexFlags.At(nx, ny) |= HEX_RAIL_OUT;
            }
        Place(MOVE_TANKS, 10, c.startY);
        Unit(MOVE_TANKS)->SetStatus(RAIL_MODE);
        Place(MOVE_ENEMY_RIFLES, 10, 0);
        Order(MOVE_DIVISION, 10, 2);
        m_path.Clear();
        ASSERT_TRUE(m_game.RailMove(m_path, m_selection, m_count, 10, c.startY));
        const CHexPair hex = HexOf(MOVE_TANKS);
        if (c.rides) {
            EXPECT_TRUE(Unit(MOVE_TANKS)->HasStatus(RAIL_MODE));
            // 10 * 3 / 4 is 7 in whole hexes. The same distance is reached from both sides: down
            // from 22 and up from 4.
            EXPECT_EQ(m_game.GetEnemyDistance(hex.GetX(), hex.GetY()), 7) << "three quarters of 10";
        } else {
            EXPECT_EQ(hex, CHexPair(10, c.startY));
            EXPECT_FALSE(Unit(MOVE_TANKS)->HasStatus(RAIL_MODE));
            EXPECT_EQ(PathText(), "10,22");
        }
    }
}

TEST_F(AISpecial, AHelicopterBreakOutThatCannotBeMadeLeavesNoPathAndTheNextHexActs)
{
    // Own gunships ringed by the enemy at (10, 10).
    auto ring = [&](int distance) {
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y)
                if (HexDistance(10, 10, x, y) == distance)
                    Place(MOVE_ENEMY_RIFLES, x, y);
    };
    struct Case {
        const char* name;
        bool outerRing; // every hex two steps away held too
        int movementUsed;
        bool breaksOut;
    };
    const Case cases[] = {
        {"free hexes beyond the ring", false, 0, true},
        {"no movement left", false, 10000, false},
        {"every hex beyond held too", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStacks(m_game);
        Place(MOVE_GUNSHIPS, 10, 10);
        Unit(MOVE_GUNSHIPS)->SetStatus(TRAVEL_MODE);
        // A spent movement of 10000 leaves nothing for the flight, though free hexes exist beyond
        // the ring.
        Unit(MOVE_GUNSHIPS)->m_movementUsed = c.movementUsed;
        ring(1);
        if (c.outerRing)
            ring(2);
        Order(MOVE_DIVISION, 10, 10);
        m_path.Clear();
        // The count starts at neither expected result, so the 1 or 0 found afterwards must have
        // been written by the call.
        m_count = 5;
        EXPECT_EQ(m_game.HelicopterBreakout(m_path, m_selection, m_count, 10, 10), c.breaksOut);
        const CHexPair hex = HexOf(MOVE_GUNSHIPS);
        if (c.breaksOut) {
            EXPECT_EQ(HexDistance(10, 10, hex.GetX(), hex.GetY()), 2);
            // The path is the start, one hex of the ring and the end: the flight crosses a hex the
            // enemy holds.
            ASSERT_EQ(m_path.GetCount(), 3);
            EXPECT_EQ(m_path.GetHead()->value, CHexPair(10, 10));
            EXPECT_EQ(m_path.GetTail()->value, hex);
            EXPECT_EQ(m_count, 1);
        } else {
            EXPECT_EQ(hex, CHexPair(10, 10));
            EXPECT_TRUE(m_path.IsEmpty());
            EXPECT_EQ(m_count, 0);
        }
    }

    // Refused at (10, 10), the step goes on to the next hex of the order's
    // rectangle: the tanks below out of the water.
    Place(MOVE_TANKS, 10, 14);
    // The gunships and both enemy rings of the last case are still in place, which is what makes
    // the break-out at (10, 10) fail again. Row 14 lies outside the rings.
    m_game.m_map.GetCell(10, 14).terrain = KIND_WATER;
    Order(MOVE_DIVISION, 10, 12);
    m_path.Clear();
    ASSERT_TRUE(m_game.SpecialActionStep(m_path, m_selection, m_count));
    EXPECT_EQ(HexOf(MOVE_GUNSHIPS), CHexPair(10, 10));
    EXPECT_EQ(m_path.GetHead()->value, CHexPair(10, 14));
    EXPECT_NE(HexOf(MOVE_TANKS), CHexPair(10, 14));
}

TEST_F(AISpecial, ASingleHelicopterLandsOnAnEnemyObjectiveOrTakesOffNearTheEnemyInPlace)
{
    struct Case {
        const char* name;
        bool flying;
        int owner;       // of the objective at (12, 12); -1 none
        int enemyY;      // the enemy at (12, enemyY)
        bool landing;    // the attempt made: landing, else taking off
        bool acts;
    };
    const Case cases[] = {
        {"flying over an enemy objective: lands", true, NATIONALITY_EAST_GERMAN, 2, true, true},
        {"flying over its own objective: stays up", true, NATIONALITY_AMERICAN, 2, true, false},
        {"landed within 3 of the enemy: takes off", false, -1, 9, false, true},
        {"landed 5 from the enemy: stays down", false, -1, 7, false, false},
        {"already flying near the enemy: nothing", true, -1, 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStacks(m_game);
        // Written in every case, with an empty objective for -1, because ClearStacks leaves the
        // last owner in place.
        m_game.m_objectives.At(12, 12) = c.owner < 0 ? CObjective{} : CObjective{5, c.owner};
        Place(MOVE_GUNSHIPS, 12, 12);
        if (c.flying)
            Unit(MOVE_GUNSHIPS)->SetStatus(TRAVEL_MODE);
        Place(MOVE_ENEMY_RIFLES, 12, c.enemyY);
        Order(MOVE_DIVISION, 12, 12);
        m_path.Clear();
        const bool acted = c.landing ? m_game.LandOnObjective(m_path, m_selection, m_count, 12, 12)
                                     : m_game.TakeOffNearEnemy(m_path, m_selection, m_count, 12, 12);
        EXPECT_EQ(acted, c.acts);
        EXPECT_EQ(HexOf(MOVE_GUNSHIPS), CHexPair(12, 12)) << "a mode change alone";
        // An action flips the state and a refusal keeps it: flying and acted gives landed, landed
        // and acted gives flying.
        EXPECT_EQ(Unit(MOVE_GUNSHIPS)->IsFlyingHelicopter(), c.flying != c.acts);
        if (c.acts) {
            EXPECT_EQ(PathText(), "12,12");
            EXPECT_EQ(m_selection[0], 1);
            EXPECT_EQ(std::string(m_game.GetStatusText().GetText()).substr(0, 25), "Moving units at (12, 12)\n");
        }
    }
}

} // namespace
