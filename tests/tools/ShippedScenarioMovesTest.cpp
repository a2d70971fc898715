// Unit commands and moves on the shipped scenario, as the Warsaw Pact opens
// it: along the roads and the railway east of the Marrach, over its bridges
// and against the NATO line.

#include "CGame.h"
#include "CObUnit.h"
#include "GameStartup.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

// SetUp starts every battle of this fixture with these two rules. A test that needs another rule
// ORs it onto this set, so that explicit supply and programmed weather stay on.
constexpr unsigned int kRules = RULE_EXPLICIT_SUPPLY | RULE_PROGRAMMED_WEATHER;

// Units of the scenario, by order-of-battle id.
enum ShippedUnit : int {
    // The values have to match the ids in Marrach.scn. The enum is unscoped, so they pass straight
    // into the int id of Find and Relocate.
    NATO_INFANTRY = 114,     // 1-15 Infantry, tracked
    MOTOR_RIFLES_1 = 322,    // BTR-70 battalions, amphibious
    MOTOR_RIFLES_2 = 323,
    MOTOR_RIFLES_3 = 324,
    TANKS = 313,             // T-80B battalion
    MORTARS = 327,           // on the railway at (36, 22)
    GUARDS_ENGINEERS = 336,  // clear mines
    BRIDGE_LAYERS = 337,     // MTU-20 company
};

// Googletest builds a new fixture for each test, so every test starts from a freshly loaded battle
// and may move, delete or alter units freely. The game's commands name units by hex and 1-based
// position in the stack. The helpers below translate from an order-of-battle id to that form.
class ShippedScenarioMoves : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseGameSettings();
        m_game = std::make_unique<CGame>();
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {0, 0};
        const bool aiFog[2] = {false, false};
        // The stream is tested first, so a file that did not open fails here without StartScenario
        // being called. A fatal failure in SetUp also keeps the test body from running on a game
        // that did not start.
        ASSERT_TRUE(in && m_game->StartScenario(in, computerRun, aiFog, kRules));
        // The tests command Pact units. If the other side opened, those commands would be refused
        // for their side and not for the reason under test.
        ASSERT_EQ(m_game->m_turnRecord.m_side, 1) << "the Pact moves first";
    }

    // Writes the unit's hex to x and y and returns a reference into the stack itself, so a change
    // made through it changes the game. The id must belong to a unit that is on the map.
    CPlacedUnit& Find(int id, int& x, int& y)
    {
        const CObNode* node = m_game->m_ob.FindById(id);
        // An unknown id, or a node that is not a unit, gives position 0, which the next
        // expectation reports.
        const int position = node && node->AsUnit() ? m_game->FindUnitHex(node->AsUnit(), x, y) : 0;
        EXPECT_GT(position, 0) << "unit " << id << " on the map";
        CStackNode* stack = m_game->GetStackAt(x, y).GetHead();
        // Position 1 is the head, so the loop takes one step less than the position: for position
        // 3 it goes from the head to the second entry and then to the third.
        for (int p = 1; p < position; ++p)
            stack = stack->next;
        return stack->value;
    }
    // Takes the unit from where it stands to the bottom of (x, y).
    CPlacedUnit& Relocate(int id, int x, int y)
    {
        int fromX = 0;
        int fromY = 0;
        // This has to be a copy. DeleteUnits removes the stack entry that Find refers to, and the
        // copy, with its status and movement used, is what goes into the new hex.
        const CPlacedUnit unit = Find(id, fromX, fromY);
        int position = m_game->FindUnitHex(unit.m_unit, fromX, fromY);
        m_game->DeleteUnits(fromX, fromY, &position, 1);
        m_game->AddUnitToHex(unit, x, y);
        return m_game->GetStackAt(x, y).GetTail()->value;
    }
    // The hex must not be empty. The tests call this again after a successful move, because the
    // unit then sits in the stack of another hex and an older reference no longer serves.
    CPlacedUnit& Top(int x, int y) { return m_game->GetStackAt(x, y).GetHead()->value; }
    void Neighbour(int x, int y, CHexDirection d, int& nx, int& ny)
    {
        // ASSERT_TRUE returns from the function on failure, which is why this helper is void and
        // hands its result back through nx and ny. A failure ends the helper, not the test that
        // called it.
        ASSERT_TRUE(m_game->m_map.GetNeighbour(d, x, y, nx, ny));
    }
    std::string Move(int x, int y, int nx, int ny)
    {
        // Position 1 moves the top unit and leaves the rest of the stack behind. The result is the
        // reason for a refusal, or an empty text when the move was made.
        int positions[] = {1};
        return m_game->MoveSelectedUnits(x, y, nx, ny, positions, 1).GetText();
    }
    // The battle in the form the game saves it. Comparing two of these texts shows a change in
    // anything that WriteBattle records, without naming the fields one by one.
    std::string BattleText() const
    {
        std::ostringstream out;
        m_game->WriteBattle(out);
        return out.str();
    }

    std::unique_ptr<CGame> m_game;
};

} // namespace

TEST_F(ShippedScenarioMoves, RefusedCommandsLeaveTheBattleAsItWas)
{
    int nx = 0;
    int ny = 0;
    Find(NATO_INFANTRY, nx, ny);
    int mx = 0;
    int my = 0;
    Find(MORTARS, mx, my);
    int one[] = {1};
    struct Case {
        const char* what;
        // The command is stored as a callable so that it runs inside the loop, between the two
        // battle texts, and not while the table is being built.
        std::function<CStr()> command;
        const char* reason;
    };
    CHexList changed;
    // The first three cases command a NATO unit during the Pact's turn. The other four command the
    // Pact's own mortars, which are refused for what they are, where they stand or how far they
    // are sent.
    const Case cases[] = {
        {"travel mode", [&] { return m_game->ChangeTravelMode(nx, ny, one, 1); },
         "Cannot change Travel Mode of units from other side"},
        {"move", [&] { return m_game->MoveSelectedUnits(nx, ny, nx, ny + 1, one, 1); },
         "Cannot move units from other side"},
        {"digging in", [&] { return m_game->ToggleDiggingIn(nx, ny, one, 1); },
         "Cannot change Digging-In of units from other side"},
        {"recon", [&] { return m_game->ReconSpotting(mx, my, one, 1, changed); }, "Selected unit is not a Recon unit"},
        {"bridge", [&] { return m_game->BridgeOperations(mx, my, one, 1, CHexDirection::NONE); },
         "No valid location for bridge exists from current hex"},
        {"remove", [&] { return m_game->RemoveFromMap(mx, my, one, 1); }, "Units are not on a valid exit hex"},
        {"two hexes", [&] { return m_game->MoveSelectedUnits(mx, my, mx, my + 2, one, 1); },
         "Cannot move units to non-adjacent hex"},
    };
    for (const Case& c : cases) {
        // Taken anew for every case, so a command that does change the battle fails its own case
        // and does not spoil those after it.
        const std::string before = BattleText();
        EXPECT_EQ(c.command(), c.reason) << c.what;
        EXPECT_EQ(BattleText(), before) << c.what;
    }
}

TEST_F(ShippedScenarioMoves, TheRoadWestIsCheapInTravelModeUnderEveryGroundCondition)
{
    int x = 0;
    int y = 0;
    Find(MOTOR_RIFLES_1, x, y); // on the primary road at (34, 20)
    int one[] = {1};
    ASSERT_EQ(m_game->ChangeTravelMode(x, y, one, 1), "");
    // A reference into the stack at (x, y). It serves for the cost queries below, but after the
    // move the unit has to be read from (rx, ry).
    const CPlacedUnit& riflemen = Top(x, y);
    ASSERT_TRUE(riflemen.HasStatus(TRAVEL_MODE));
    EXPECT_EQ(riflemen.m_movementUsed, 0) << "nothing spent, nothing carried";

    // Along the road to the north-west, and off it to the south.
    int rx = 0;
    int ry = 0;
    Neighbour(x, y, CHexDirection::UP_LEFT, rx, ry);
    ASSERT_TRUE(m_game->IsRoadConnected(x, y, rx, ry));
    int ox = 0;
    int oy = 0;
    Neighbour(x, y, CHexDirection::DOWN, ox, oy);
    ASSERT_FALSE(m_game->IsRoadConnected(x, y, ox, oy));
    const int stacking = m_game->GetStackingStrength(riflemen);
    int previousCrossCountry = 0;
    // The order matters: the conditions run from the best ground to the worst, and each
    // cross-country cost is compared with the one before it. The zero start lets the first
    // comparison pass.
    for (int condition : {CONDITION_NORMAL, CONDITION_SOFT, CONDITION_MUD}) {
        m_game->m_groundCondition = condition;
        const int road = m_game->GetMoveCost(riflemen, x, y, rx, ry, 1, stacking);
        const int crossCountry = m_game->GetMoveCost(riflemen, x, y, ox, oy, 1, stacking);
        EXPECT_EQ(road, m_game->m_parameters.m_hexsideMovementCost[HEXSIDE_PRIMARY][MOVEMENT_ARMORED_CAR])
            << "a primary road costs the same whatever the ground";
        EXPECT_LT(road, crossCountry) << condition;
        EXPECT_GE(crossCountry, previousCrossCountry) << "worse ground costs more: " << condition;
        previousCrossCountry = crossCountry;
    }
    // The loop leaves mud behind. Normal ground is put back so that the predicted cost and the
    // real move share the same condition.
    m_game->m_groundCondition = CONDITION_NORMAL;
    // Asked before the move, while the unit still stands at (x, y). Afterwards it is compared with
    // what the move really charged.
    const int cost = m_game->GetMoveCost(riflemen, x, y, rx, ry, 1, stacking);
    ASSERT_EQ(Move(x, y, rx, ry), "");
    EXPECT_EQ(Top(rx, ry).m_movementUsed, cost);
    // Masking with the three flags and comparing with the same three demands that all of them are
    // set and ignores any other status.
    EXPECT_EQ(Top(rx, ry).m_status & (FUEL_USED | ACTED | MOVED_MARK), FUEL_USED | ACTED | MOVED_MARK);
}

TEST_F(ShippedScenarioMoves, TheMarrachIsCrossedByItsBridgeOrBySwimming)
{
    // (30, 21) is a town on the east bank whose primary road crosses the
    // river by a heavy bridge to the north-west.
    constexpr int BX = 30;
    constexpr int BY = 21;
    int wx = 0;
    int wy = 0;
    Neighbour(BX, BY, CHexDirection::UP_LEFT, wx, wy);
    ASSERT_TRUE(m_game->IsRiverHexside(BX, BY, wx, wy));
    ASSERT_TRUE(m_game->HasIntactBridge(BX, BY, wx, wy));
    ASSERT_TRUE(m_game->GetStackAt(wx, wy).IsEmpty());

    // Relocate puts the tanks at the bottom of the stack, while Move and Top take position 1. The
    // test therefore relies on no other unit standing in this hex.
    Relocate(TANKS, BX, BY);
    EXPECT_EQ(Move(BX, BY, wx, wy), "Unit must be in Travel Mode to use bridge");
    // The refused move left the tanks in place, so the same move can be tried again. The flag is
    // set directly, not through ChangeTravelMode, to keep that command out of this test.
    Top(BX, BY).SetStatus(TRAVEL_MODE);
    ASSERT_EQ(Move(BX, BY, wx, wy), "");

    // South of the bridge the tanks cannot cross; the amphibious BTRs swim
    // it at the cost of their whole allowance.
    int sx = 0;
    int sy = 0;
    Neighbour(BX, BY, CHexDirection::DOWN, sx, sy);
    int swx = 0;
    int swy = 0;
    Neighbour(sx, sy, CHexDirection::UP_LEFT, swx, swy);
    ASSERT_TRUE(m_game->IsRiverHexside(sx, sy, swx, swy));
    ASSERT_FALSE(m_game->HasIntactBridge(sx, sy, swx, swy));
    // The tanks now stand across the river, and Relocate finds them there by id. The movement they
    // used on the bridge is cleared, so the refusal below must come from the river and not from a
    // spent allowance.
    Relocate(TANKS, sx, sy).m_movementUsed = 0;
    EXPECT_EQ(Move(sx, sy, swx, swy), "Unit cannot cross river hexside");
    // The tanks leave the map so that the riflemen placed next are at position 1, the one Move
    // takes. The temporary array lives until the end of this statement, which is long enough for
    // the call.
    m_game->DeleteUnits(sx, sy, std::array<int, 1>{1}.data(), 1);
    CPlacedUnit& swimmers = Relocate(MOTOR_RIFLES_1, sx, sy);
    const int allowance = m_game->GetMovementAllowance(swimmers);
    ASSERT_EQ(Move(sx, sy, swx, swy), "");
    EXPECT_GE(Top(swx, swy).m_movementUsed, allowance);
}

TEST_F(ShippedScenarioMoves, EnemyZonesDoubleTheCostLockUnderTheRuleAndEndPhasedMoves)
{
    int x = 0;
    int y = 0;
    CPlacedUnit& riflemen = Find(MOTOR_RIFLES_1, x, y);
    int ex = 0;
    int ey = 0;
    Neighbour(x, y, CHexDirection::UP_LEFT, ex, ey);
    Relocate(NATO_INFANTRY, ex, ey);
    m_game->m_spotLevels[1].At(ex, ey) = SPOT_IDENTIFIED;
    int tx = 0;
    int ty = 0;
    Neighbour(x, y, CHexDirection::UP, tx, ty); // also beside the Americans
    const int stacking = m_game->GetStackingStrength(riflemen);
    // The cost from terrain alone, without the enemy zone. Multiplied by the zone factor it must
    // give the full cost that GetMoveCost reports.
    const int costFree = m_game->GetTerrainMoveCost(riflemen, x, y, tx, ty, 1, 0);
    EXPECT_EQ(m_game->GetMoveCost(riflemen, x, y, tx, ty, 1, stacking),
              costFree * m_game->m_parameters.m_zocMovementMultiplier);

    // The rules are handed over as a whole set, so kRules is repeated here and again below, where
    // the locking rule is left out.
    m_game->SetOptionalRules(kRules | RULE_LOCKING_ZOC);
    EXPECT_EQ(Move(x, y, tx, ty), "Cannot move units from enemy ZOC to enemy ZOC");

    // Phased turns: a move into an enemy zone spends what is left.
    m_game->SetOptionalRules(kRules | RULE_MANUAL_DEFENSIVE_FIRE);
    riflemen.SetStatus(TRAVEL_MODE);
    int bx = 0;
    int by = 0;
    // DOWN_RIGHT is opposite to UP_LEFT, where the infantry stands, so this hex does not touch the
    // infantry's. UP, used above, lies next to UP_LEFT and does.
    Neighbour(x, y, CHexDirection::DOWN_RIGHT, bx, by);
    ASSERT_EQ(Move(x, y, bx, by), "") << "away from the Americans";
    // Some allowance must be left after the step away. Otherwise the full allowance found after
    // the step back would prove nothing about the enemy zone.
    EXPECT_LT(Top(bx, by).m_movementUsed, m_game->GetMovementAllowance(Top(bx, by)));
    ASSERT_EQ(Move(bx, by, x, y), "") << "back beside them";
    EXPECT_EQ(Top(x, y).m_movementUsed, m_game->GetMovementAllowance(Top(x, y)));
}

TEST_F(ShippedScenarioMoves, ThreeBattalionsFillAHexAndTheEngineersFindNoRoom)
{
    int x = 0;
    int y = 0;
    Find(MOTOR_RIFLES_1, x, y);
    int fx = 0;
    int fy = 0;
    Neighbour(x, y, CHexDirection::DOWN, fx, fy);
    ASSERT_TRUE(m_game->GetStackAt(fx, fy).IsEmpty());
    // Each unit goes to the bottom, so the stack from the top is rifles 2, rifles 3, engineers.
    // Move takes the top one, which makes the engineers the third to go: 450 + 450 + 450 = 1350
    // fits, and 1350 + 300 = 1650 does not.
    for (int id : {MOTOR_RIFLES_2, MOTOR_RIFLES_3, GUARDS_ENGINEERS})
        Relocate(id, fx, fy);
    // 450 men in the hex, 450 and 450 moving in, then 300 more: above 1600.
    ASSERT_EQ(Move(fx, fy, x, y), "");
    ASSERT_EQ(Move(fx, fy, x, y), "");
    EXPECT_EQ(m_game->CountUnitsInHex(x, y), 3);
    EXPECT_EQ(Move(fx, fy, x, y), "Movement exceeds maximum stacking limitation");
}

TEST_F(ShippedScenarioMoves, RailModeRunsTheMortarsUntilTheRailIsCut)
{
    int x = 0;
    int y = 0;
    Find(MORTARS, x, y);
    ASSERT_TRUE(m_game->HasRailLine(x, y));
    int one[] = {1};
    ASSERT_EQ(m_game->ChangeRailMode(x, y, one, 1), "");
    CPlacedUnit& mortars = Top(x, y);
    EXPECT_TRUE(mortars.HasStatus(RAIL_MODE | TRAVEL_MODE));
    EXPECT_EQ(mortars.m_movementUsed, 2 * m_game->m_parameters.m_railroadMovement);
    // Changing to rail mode charged twice the railroad movement, so the count is cleared by hand
    // in place of playing on to the next turn.
    mortars.m_movementUsed = 0; // the next turn

    // Follow the rail one hex, then find it cut in the next.
    CHexDirection along;
    int rx = 0;
    int ry = 0;
    // GetNeighbour runs first because it fills rx and ry for the two tests after it. Once a
    // direction is stored in along, the loop condition ends the search before another call, so rx
    // and ry still hold the hex that matched.
    for (CHexDirection d = CHexDirection::UP; d.IsValid() && along.IsEmpty(); d.Next())
        if (m_game->m_map.GetNeighbour(d, x, y, rx, ry) && m_game->HasRailHexside(x, y, rx, ry)
            && m_game->GetStackAt(rx, ry).IsEmpty())
            along = d;
    ASSERT_FALSE(along.IsEmpty());
    ASSERT_EQ(Move(x, y, rx, ry), "");
    EXPECT_EQ(Top(rx, ry).m_movementUsed, 1);

    int sx = 0;
    int sy = 0;
    bool found = false;
    // The same kind of search from the new hex. The hex the mortars came from is ruled out, since
    // the rail leads back there too.
    for (CHexDirection d = CHexDirection::UP; d.IsValid() && !found; d.Next())
        found = m_game->m_map.GetNeighbour(d, rx, ry, sx, sy) && (sx != x || sy != y)
            && m_game->HasRailHexside(rx, ry, sx, sy) && m_game->GetStackAt(sx, sy).IsEmpty();
    ASSERT_TRUE(found);
    // A unit has to stand in the hex to damage its rail. The hex was found empty, so the riflemen
    // are at position 1 there.
    Relocate(MOTOR_RIFLES_3, sx, sy);
    EXPECT_EQ(m_game->DamageRail(sx, sy, one, 1), "");
    EXPECT_TRUE(m_game->TestHexFlags(sx, sy, HEX_RAIL_OUT));
    // With the riflemen gone the hex is as empty as before, and the damaged rail is what stops the
    // mortars.
    m_game->DeleteUnits(sx, sy, one, 1);
    EXPECT_EQ(Move(rx, ry, sx, sy), "Rail line has been damaged");
}

TEST_F(ShippedScenarioMoves, EngineersDigInBridgeTheRiverAndWorkMines)
{
    int x = 0;
    int y = 0;
    Find(MOTOR_RIFLES_3, x, y);
    int one[] = {1};
    ASSERT_EQ(m_game->ToggleDiggingIn(x, y, one, 1), "");
    EXPECT_TRUE(Top(x, y).HasStatus(DIGGING_IN));

    // On the east bank south of the town the river runs along the west
    // hexsides.
    constexpr int RX = 30;
    constexpr int RY = 23;
    CPlacedUnit& bridgers = Relocate(BRIDGE_LAYERS, RX, RY);
    const int allowance = m_game->GetMovementAllowance(bridgers);
    // One CHexDirection can hold several directions at once, so the result is a set that Contains
    // can be asked about.
    const CHexDirection directions = m_game->GetBridgeDirections(RX, RY, one, 1);
    EXPECT_TRUE(directions.Contains(CHexDirection::UP_LEFT));
    EXPECT_TRUE(directions.Contains(CHexDirection::DOWN_LEFT));
    EXPECT_FALSE(directions.Contains(CHexDirection::UP_RIGHT));
    // The allowance was read before this order, while the bridge layers had not started building.
    // A third of it, in whole numbers, is what the order must charge.
    ASSERT_EQ(m_game->BridgeOperations(RX, RY, one, 1, CHexDirection::UP_LEFT), "");
    EXPECT_TRUE(Top(RX, RY).HasStatus(BUILDING_BRIDGE));
    EXPECT_EQ(Top(RX, RY).m_facing, CHexDirection(CHexDirection::UP_LEFT));
    EXPECT_EQ(Top(RX, RY).m_movementUsed, allowance / 3) << "tracked bridge layers";

    // Called for the coordinates alone, and x and y now leave the riflemen's hex. The commands
    // below use position 1, so the engineers must be on top of their stack.
    Find(GUARDS_ENGINEERS, x, y);
    ASSERT_EQ(m_game->LayMines(x, y, one, 1), "");
    EXPECT_TRUE(Top(x, y).HasStatus(LAYING_MINES));
    // Mines are put in the hex by hand, so that there is something to clear without waiting for
    // the engineers' own work.
    m_game->SetHexFlags(x, y, HEX_MINES_1);
    ASSERT_EQ(m_game->ClearMinesOrRubble(x, y, one, 1), "");
    // Both flags are masked, so this also checks that the order to clear has ended the laying of
    // mines. The cast gives both sides of the comparison the same unsigned type.
    EXPECT_EQ(Top(x, y).m_status & (CLEARING | LAYING_MINES), static_cast<unsigned int>(CLEARING));
}
