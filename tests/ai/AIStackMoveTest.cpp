// Stack movement of the computer: leaving a hex, the first step, the walk
// with its reaction stops, mode changes, stand-offs and digging in.

#include "AIMoveFixture.h"

#include "HexGeometry.h"

namespace {

// Move sends one unit toward a hex and leaves the outcome in m_path, m_count and m_selection for
// the test to check. MakeCorridor rewrites the terrain of the whole map, so the tests call it
// before they place the units of the move and run AnalyzeMap.
class AIStackMove : public AIMoveFixture {
protected:
    // Water everywhere but column 4: every route runs straight along it.
    void MakeCorridor()
    {
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 0; y < kHeight; ++y)
                m_game.m_map.GetCell(x, y).terrain = x == 4 ? KIND_CLEAR : KIND_WATER;
        }
    }
    bool Move(int id, int tx, int ty)
    {
        const CHexPair hex = HexOf(id);
        m_path.Clear();
        m_count = 1;
        m_selection[0] = PositionOf(id);
        return m_game.MoveUnitsToward(hex.GetX(), hex.GetY(), tx, ty, m_selection, m_count, m_path);
    }
    int PositionOf(int id) const
    {
        int x, y;
        // FindUnitHex returns the position in the stack, counted from 1; the hex it also writes is
        // not needed here.
        return m_game.FindUnitHex(Node(id)->AsUnit(), x, y);
    }
};

// The hold applies when the whole stack would go and the hex is an objective or an unknown bunker
// near the enemy. An objective holds its garrison at distance 3 but not at 4, and one of two units
// may go even at 2.
TEST_F(AIStackMove, AWholeGarrisonNearTheEnemyStays)
{
    struct Case {
        const char* name;
        int enemyDistance;
        int objectiveValue;
        unsigned int flags;
        bool vehicle;
        bool wholeStack;
        bool mayLeave;
    };
    const Case cases[] = {
        {"objective in contact", 3, 5, 0, false, true, false},
        {"objective beyond contact", 4, 5, 0, false, true, true},
        {"part of the garrison", 2, 5, 0, false, false, true},
        {"unknown bunker", 2, 0, HEX_BUNKER, false, true, false},
        {"vehicles leave an unknown bunker", 2, 0, HEX_BUNKER, true, true, true},
        {"known pillbox", 2, 0, HEX_PILLBOX | HEX_FORTIFICATION_KNOWN, false, true, true},
        {"open ground", 1, 0, 0, false, true, true},
    };
    Place(MOVE_ENEMY_RIFLES, 0, 12);
    for (const Case& c : cases) {
        const int x = c.enemyDistance;
        Place(MOVE_RIFLES, x, 12);
        Place(MOVE_RIFLES_2, x, 12);
        m_game.AnalyzeMap();
        ASSERT_EQ(m_game.GetEnemyDistance(x, 12), c.enemyDistance);
        m_game.m_objectives.At(x, 12) = CObjective{c.objectiveValue, NATIONALITY_AMERICAN};
        m_game.m_hexFlags.At(x, 12) = c.flags;
        // Two units stand in the hex: a count of 2 empties it, a count of 1 leaves a garrison.
        EXPECT_EQ(m_game.MayLeaveHex(x, 12, c.vehicle, c.wholeStack ? 2 : 1), c.mayLeave) << c.name;
        // Four rows share the hex at distance 2, so units, objective and flags must go before the
        // next one.
        m_game.GetStackAt(x, 12).Clear();
        m_game.m_objectives.At(x, 12) = CObjective();
        m_game.m_hexFlags.At(x, 12) = 0;
    }
}

TEST_F(AIStackMove, AFirstStepThatCannotBeMadeIsGivenUpBeforeAnythingMoves)
{
    m_game.m_parameters.m_maximumStacking = 150;
    m_game.m_optionalRules |= RULE_LOCKING_ZOC;
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    // Facing down puts (10, 11) and (11, 11) in the enemy's zone and leaves (10, 12) out of it,
    // which the two zone rows depend on.
    Unit(MOVE_ENEMY_RIFLES)->m_facing = CHexDirection::DOWN;
    m_game.m_spotLevels[0].At(10, 10) = SPOT_IDENTIFIED;
    // Takes up the room in (4, 16): a second rifle unit there would go over the stacking limit of
    // 150.
    Place(MOVE_RIFLES_2, 4, 16);
    m_game.AnalyzeMap();
    struct Case {
        const char* name;
        int id;
        CHexPair from;
        CHexPair to;
        bool allowed;
    };
    const Case cases[] = {
        {"into the enemy", MOVE_RIFLES, {10, 11}, {10, 10}, false},
        {"zone to zone", MOVE_RIFLES, {10, 11}, {11, 11}, false},
        {"out of the zone", MOVE_RIFLES, {10, 11}, {10, 12}, true},
        {"overstacking", MOVE_RIFLES, {4, 15}, {4, 16}, false},
        {"an unlimbered gun into contact", MOVE_GUNS, {10, 12}, {10, 11}, false},
        {"an unlimbered gun short of contact", MOVE_GUNS, {10, 13}, {10, 12}, true},
        {"open ground", MOVE_RIFLES, {4, 4}, {4, 5}, true},
    };
    for (const Case& c : cases) {
        const int x = c.from.GetX(), y = c.from.GetY();
        Place(c.id, x, y);
        CHexList route;
        route.Append(c.from);
        route.Append(c.to);
        const int position = 1;
        EXPECT_EQ(m_game.IsFirstStepAllowed(x, y, &position, 1, route), c.allowed) << c.name;
        m_game.GetStackAt(x, y).Clear();
    }
    // Refused, the gun is not even limbered up.
    m_game.GetStackAt(10, 10).Clear();
    m_game.GetStackAt(4, 16).Clear();
    MakeCorridor();
    Place(MOVE_ENEMY_RIFLES, 4, 10);
    Place(MOVE_GUNS, 4, 8);
    m_game.AnalyzeMap();
    // The step would put the gun next to the enemy, the contact refused in the table above. Its
    // status is checked because a move that is allowed limbers the gun up first.
    EXPECT_FALSE(Move(MOVE_GUNS, 4, 9));
    EXPECT_TRUE(m_path.IsEmpty());
    EXPECT_FALSE(Unit(MOVE_GUNS)->HasStatus(TRAVEL_MODE));
    EXPECT_EQ(HexOf(MOVE_GUNS), CHexPair(4, 8));
}

TEST_F(AIStackMove, AMoveStopsWhereAReactionBecomesDue)
{
    MakeCorridor();
    m_game.m_hexFlags.At(4, 5) = HEX_MINES_1;
    Place(MOVE_TANKS, 4, 2);
    // The enemy is far down the corridor, 18 hexes beyond the mines, so it cannot be the cause of
    // the stop.
    Place(MOVE_ENEMY_RIFLES, 4, 23);
    m_game.AnalyzeMap();
    ASSERT_TRUE(Move(MOVE_TANKS, 4, 12));
    EXPECT_EQ(PathText(), "4,2 4,3 4,4 4,5");
    EXPECT_EQ(HexOf(MOVE_TANKS), CHexPair(4, 5));
    ASSERT_EQ(m_count, 1);
    // The move halts on the mined hex with the attack still due; resolving it is left to the
    // caller.
    EXPECT_TRUE(m_game.IsMineAttackDue(m_selection, m_count, 4, 5));
    EXPECT_TRUE(Unit(MOVE_TANKS)->m_marks & MARK_AI_2);
}

TEST_F(AIStackMove, TowedGunsLimberUpToMoveAndUnlimberNearTheEnemy)
{
    MakeCorridor();
    Place(MOVE_ENEMY_RIFLES, 4, 12);
    struct Case {
        int id;
        int targetY;
        bool travelling;
    };
    // Anti-tank guns unlimber within 2 hexes of the enemy, other guns only
    // next to it.
    const Case cases[] = {{MOVE_ANTITANK, 10, false}, {MOVE_GUNS, 10, true}, {MOVE_ANTITANK, 8, true}};
    for (const Case& c : cases) {
        // Each gun starts 3 hexes short of its target. Targets 10 and 8 lie 2 and 4 hexes from the
        // enemy: at 2 the anti-tank gun unlimbers and the other gun does not, at 4 the anti-tank
        // gun stays limbered as well.
        Place(c.id, 4, c.targetY - 3);
        m_game.AnalyzeMap();
        ASSERT_FALSE(Unit(c.id)->HasStatus(TRAVEL_MODE));
        ASSERT_TRUE(Move(c.id, 4, c.targetY)) << c.id;
        EXPECT_EQ(HexOf(c.id), CHexPair(4, c.targetY)) << c.id << " " << PathText();
        EXPECT_EQ(Unit(c.id)->HasStatus(TRAVEL_MODE), c.travelling) << c.id << " to " << c.targetY;
        m_game.GetStackAt(4, c.targetY).Clear();
    }
}

TEST_F(AIStackMove, StandoffsByKind)
{
    struct Case {
        int id;
        int standoff;
    };
    // Contact distance 3; artillery half its soft range rounded up; recon
    // 2; an HQ under a corps the near-enemy distance.
    const Case cases[] = {{MOVE_RIFLES, 3}, {MOVE_GUNS, 5}, {MOVE_HEAVY, 6},
                          {MOVE_RECON, 2},  {MOVE_HQ, 3},   {MOVE_CORPS_HQ, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(m_game.GetStandoffDistance(CPlacedUnit::FromUnit(Node(c.id)->AsUnit())), c.standoff) << c.id;

    Place(MOVE_ENEMY_RIFLES, 0, 12);
    Place(MOVE_RECON, 3, 12);
    Place(MOVE_RIFLES, 3, 12);
    m_game.AnalyzeMap();
    // Positions follow the order of placing: recon first, then rifles.
    const int recon = 1, rifles = 2, both[2] = {1, 2};
    // Three hexes from the enemy the rifles stop; only a step nearer counts.
    EXPECT_FALSE(m_game.IsWithinStandoff(&recon, 1, 3, 12, 2, 12));
    EXPECT_TRUE(m_game.IsWithinStandoff(&rifles, 1, 3, 12, 2, 12));
    // The unit with the longest stand-off holds the selection back: at distance 3 the recon unit's
    // 2 would allow the step, the rifles' 3 does not.
    EXPECT_TRUE(m_game.IsWithinStandoff(both, 2, 3, 12, 2, 12));
    EXPECT_FALSE(m_game.IsWithinStandoff(&rifles, 1, 3, 12, 4, 12));
}

TEST_F(AIStackMove, DiggingInStartsByItsBand)
{
    Place(MOVE_ENEMY_RIFLES, 0, 12);
    m_game.AnalyzeMap();
    struct Case {
        int distance;
        int lowest;
        int highest;
    };
    // Out of 1000 seeded tries: never at the band's bottom, 9 in 10 a hex
    // above it, 1 in 10 a hex below its top, always from the top on.
    const Case cases[] = {{10, 0, 0}, {11, 860, 940}, {15, 450, 550}, {19, 60, 140}, {20, 1000, 1000}};
    // One seed serves all rows, so adding or reordering rows changes the draws of the later ones.
    // Between the ends the expected chance is (20 - distance) / 10: 11 gives 0.9, 15 gives 0.5, 19
    // gives 0.1. At 20, where this would give 0, the start becomes certain. The bounds leave 40 or
    // 50 tries on either side of the expected count.
    SetRandomSeed(11);
    for (const Case& c : cases) {
        ASSERT_EQ(m_game.GetEnemyDistance(c.distance, 12), c.distance);
        int started = 0;
        for (int i = 0; i < 1000; ++i)
            started += m_game.ShouldStartDiggingIn(c.distance, 12) ? 1 : 0;
        EXPECT_GE(started, c.lowest) << c.distance;
        EXPECT_LE(started, c.highest) << c.distance;
    }
}

TEST_F(AIStackMove, HoldingLeavesAModeOrTogglesDiggingIn)
{
    Place(MOVE_ENEMY_RIFLES, 0, 12);
    Place(MOVE_RIFLES, 22, 12);
    Place(MOVE_RIFLES_2, 4, 12);
    m_game.AnalyzeMap();
    int position = 1;
    CHexList path;
    // Far from the enemy the rifles start digging in.
    ASSERT_TRUE(m_game.HoldPosition(&position, 22, 12, path, true));
    EXPECT_TRUE(Unit(MOVE_RIFLES)->HasStatus(DIGGING_IN));
    EXPECT_NE(std::string(m_game.GetStatusText().GetText()).find("Units toggle Digging-In at (22, 12)\n     "),
              std::string::npos);
    // Without leave to start, nothing is done.
    Unit(MOVE_RIFLES)->ClearStatus(DIGGING_IN);
    path.Clear();
    EXPECT_FALSE(m_game.HoldPosition(&position, 22, 12, path, false));
    EXPECT_TRUE(path.IsEmpty());
    // Near the enemy a unit digging in stops.
    Unit(MOVE_RIFLES_2)->SetStatus(DIGGING_IN);
    ASSERT_TRUE(m_game.HoldPosition(&position, 4, 12, path, true));
    // Distance 4 lies under the band where digging in may start, so the toggle goes the other way.
    EXPECT_FALSE(Unit(MOVE_RIFLES_2)->HasStatus(DIGGING_IN));
    EXPECT_EQ(path.GetTail()->value, CHexPair(4, 12));
    // A travelling unit first leaves Travel Mode.
    Unit(MOVE_RIFLES_2)->SetStatus(TRAVEL_MODE);
    // Movement spent by the earlier calls is given back, so the change of mode does not depend on
    // it.
    Unit(MOVE_RIFLES_2)->m_movementUsed = 0;
    ASSERT_TRUE(m_game.HoldPosition(&position, 4, 12, path, true));
    EXPECT_FALSE(Unit(MOVE_RIFLES_2)->HasStatus(TRAVEL_MODE));
    EXPECT_EQ(std::string(m_game.GetStatusText().GetText()).substr(0, 24), "Moving units at (4, 12)\n");
    EXPECT_TRUE(Unit(MOVE_RIFLES_2)->m_marks & MARK_AI_2);
}

} // namespace
