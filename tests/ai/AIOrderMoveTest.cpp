// Order movement of the computer: approach passes and targets, the axis,
// stage choice and the deployment line.

#include "AIMoveFixture.h"

#include "HexGeometry.h"

#include <vector>

namespace {

using AIOrderMove = AIMoveFixture;

// The units are placed in the reverse of the expected order, one for each pass, so the order of
// placement cannot produce the result by itself. The pass is recorded beside each unit to show
// that every class moved in its own pass.
TEST_F(AIOrderMove, ApproachPassesGoByUnitClassAndNeverBack)
{
    Place(MOVE_HEAVY, 1, 2);
    Place(MOVE_GUNS, 1, 6);
    Place(MOVE_SUPPLY, 1, 10);
    Place(MOVE_RIFLES, 1, 14);
    Place(MOVE_RECON, 1, 18);
    Place(MOVE_ENEMY_RIFLES, 23, 23);
    Order(MOVE_DIVISION, 12, 20);
    DropAxis(MOVE_DIVISION);
    std::vector<int> moved;
    std::vector<int> passes;
    // Stage 0 is the approach, so the loop ends with that stage or at the first empty answer.
    while (m_game.GetStage() == 0 && !Step().IsEmpty()) {
        const CHexPair stop = m_path.GetTail()->value;
        int place = 0;
        // The selection holds a position counted from 1, not a unit id. Walking the stack turns it
        // into an id: a selection of 2 picks the second unit.
        for (const CPlacedUnit& unit : m_game.GetStackAt(stop.GetX(), stop.GetY())) {
            if (++place == m_selection[0])
                moved.push_back(unit.m_unit->m_id);
        }
        passes.push_back(m_game.GetPass());
    }
    EXPECT_EQ(moved, (std::vector<int>{MOVE_RECON, MOVE_RIFLES, MOVE_SUPPLY, MOVE_GUNS, MOVE_HEAVY}));
    EXPECT_EQ(passes, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(AIOrderMove, ApproachTargetsChainFromUnitToUnit)
{
    Place(MOVE_RIFLES, 1, 4);
    Place(MOVE_RIFLES_2, 1, 20);
    Place(MOVE_TANKS, 14, 14);
    Place(MOVE_ENEMY_RIFLES, 23, 23);
    Order(MOVE_DIVISION, 12, 12);
    DropAxis(MOVE_DIVISION);
    // The tanks stand nearest and aim at the objective itself.
    ASSERT_FALSE(Step().IsEmpty());
    EXPECT_EQ(m_path.GetHead()->value, CHexPair(14, 14));
    const CHexPair reached = m_path.GetTail()->value;
    // The hex where a unit stops becomes the target for the unit after it.
    EXPECT_EQ(m_game.GetApproachTarget(), reached);
    // The next unit aims at the hex the tanks reached.
    ASSERT_FALSE(Step().IsEmpty());
    const CHexPair first = m_path.GetHead()->value;
    const CHexPair stop = m_path.GetTail()->value;
    // The distance is taken from the start and from the end of the march, so the test asks only
    // that the unit came closer to the tanks, not that it reached them.
    EXPECT_LT(HexDistance(stop.GetX(), stop.GetY(), reached.GetX(), reached.GetY()),
              HexDistance(first.GetX(), first.GetY(), reached.GetX(), reached.GetY()));
    EXPECT_EQ(m_game.GetApproachTarget(), stop);
}

TEST_F(AIOrderMove, ReconLeadsFromTheHexItSteppedFrom)
{
    Place(MOVE_RECON, 1, 12);
    Place(MOVE_ENEMY_RIFLES, 23, 23);
    Order(MOVE_DIVISION, 12, 12);
    DropAxis(MOVE_DIVISION);
    ASSERT_FALSE(Step().IsEmpty());
    // With fewer than two hexes the tail would have no node behind it for the next check to read.
    ASSERT_GE(m_path.GetCount(), 2);
    // The target is the last hex but one: after a path of four hexes it is the third.
    EXPECT_EQ(m_game.GetApproachTarget(), m_path.GetTail()->back->value);
}

// The objective lies one hex from the enemy, so the HQ can keep its distance only by stopping
// short of its order. The check on the column shows that it did march and did not just stay at the
// start.
TEST_F(AIOrderMove, AnHQUnderACorpsStopsAtTheNearEnemyDistance)
{
    Place(MOVE_CORPS_HQ, 0, 12);
    Place(MOVE_ENEMY_RIFLES, 23, 12);
    Order(MOVE_CORPS_HQ, 22, 12);
    DropAxis(MOVE_CORPS_HQ);
    StepAll();
    const CHexPair hex = HexOf(MOVE_CORPS_HQ);
    EXPECT_GT(hex.GetX(), 0);
    EXPECT_GE(m_game.GetEnemyDistance(hex.GetX(), hex.GetY()), 8);
}

TEST_F(AIOrderMove, NearAxisByTruncatedOffsets)
{
    Place(MOVE_RIFLES, 1, 1);
    Place(MOVE_ENEMY_RIFLES, 23, 23);
    Order(MOVE_DIVISION, 10, 10);
    CAIOrder& order = OrderOf(MOVE_DIVISION);
    order.m_axisStart = CHexPair(0, 0);
    order.m_axisEnd = CHexPair(10, 5);
    struct Case {
        int x, y;
        bool near;
    };
    // The line y = x / 2: row offsets 4, 4.5 (truncated to 4) and 5; the
    // smaller of the row and column offsets counts.
    const Case cases[] = {{2, 5, true},   {3, 6, true},  {2, 6, false},  {4, 7, false},
                          {12, 1, false}, {0, 4, true},  {20, 10, true}, {20, 15, false}};
    // At column 2 the line is at row 1, so (2, 5) is 4 rows off and near, while (2, 6) is 5 off
    // and not. (20, 10) lies beyond the axis end at (10, 5) but on the line drawn onward, so the
    // ends do not limit the test.
    for (const Case& c : cases)
        EXPECT_EQ(m_game.IsNearAxis(c.x, c.y), c.near) << c.x << "," << c.y;
    // An axis of one hex is near nothing.
    order.m_axisEnd = order.m_axisStart;
    // Even the axis hex itself is refused, although its offset would be 0.
    EXPECT_FALSE(m_game.IsNearAxis(0, 0));
}

TEST_F(AIOrderMove, TheStageFollowsTheObjectiveAndItsNearestHolder)
{
    Place(MOVE_RIFLES, 2, 2);
    Place(MOVE_ENEMY_RIFLES, 23, 23);
    Order(MOVE_DIVISION, 12, 12);
    struct Case {
        const char* name;
        CObjective objective;
        CHexPair enemy;
        int stage;
    };
    // An enemy at (-1, -1) means that no second enemy is placed. The rifles, ten columns and rows
    // from the objective, are then nearer than the enemy rifles, eleven off each way. The tanks at
    // (15, 15) reverse that.
    const Case cases[] = {
        {"the enemy's objective", {5, NATIONALITY_EAST_GERMAN}, {-1, -1}, 1},
        {"an own exit hex", {-1, NATIONALITY_AMERICAN}, {-1, -1}, 1},
        {"an own objective, nobody near", {5, NATIONALITY_AMERICAN}, {-1, -1}, 2},
        {"an own objective, the enemy nearest", {5, NATIONALITY_AMERICAN}, {15, 15}, 1},
        {"no objective value, own units nearest", {0, -1}, {-1, -1}, 2},
    };
    for (const Case& c : cases) {
        m_game.m_objectives.At(12, 12) = c.objective;
        if (!c.enemy.IsNone())
            Place(MOVE_ENEMY_TANKS, c.enemy.GetX(), c.enemy.GetY());
        EXPECT_EQ(m_game.ChooseStage(), c.stage) << c.name;
        // The tanks are taken off again, or they would be the nearest holder in the last case too.
        if (!c.enemy.IsNone())
            m_game.GetStackAt(c.enemy.GetX(), c.enemy.GetY()).Clear();
    }
}

TEST_F(AIOrderMove, AShortLineCountsTheCarriedUnits)
{
    // Five front-line units for an axis 12 hexes long: 9 < 12.
    const int ids[] = {MOVE_RIFLES, MOVE_RIFLES_2, MOVE_TANKS, MOVE_PLATOON_1, MOVE_PLATOON_2};
    for (int i = 0; i < 5; ++i)
        Place(ids[i], 10 + i, 14);
    Place(MOVE_ENEMY_RIFLES, 12, 23);
    Order(MOVE_DIVISION, 12, 12);
    CAIOrder& order = OrderOf(MOVE_DIVISION);
    order.m_axisStart = CHexPair(6, 12);
    order.m_axisEnd = CHexPair(18, 12);
    // Guards the setup: the case needs an axis longer than 9.
    ASSERT_EQ(HexDistance(6, 12, 18, 12), 12);
    m_game.BuildDeploymentLine();
    EXPECT_TRUE(m_game.DoesLineCountCarriedUnits());
    const CHexList& line = m_game.GetDeploymentLine();
    EXPECT_EQ(line.GetCount(), 5);
    EXPECT_EQ(m_game.GetUnitsPerLineHex(), 1);
    // From one side of the objective through it to the other.
    std::vector<CHexPair> hexes;
    for (const CHexPair& hex : line)
        hexes.push_back(hex);
    // Stops the test before the fixed indices below could run past the end.
    ASSERT_EQ(hexes.size(), 5u);
    EXPECT_EQ(hexes[2], CHexPair(12, 12));
    // The line may be built from either end, so the columns are compared with each other and not
    // with fixed values. Both hexes before the middle lie on one side of column 12, both after it
    // on one side, and the two ends on opposite sides.
    EXPECT_EQ(hexes[0].GetX() < 12, hexes[1].GetX() < 12);
    EXPECT_EQ(hexes[3].GetX() > 12, hexes[4].GetX() > 12);
    EXPECT_NE(hexes[0].GetX() < 12, hexes[4].GetX() < 12);
    // With an axis of 9 or less the carried units are not counted.
    order.m_axisStart = CHexPair(8, 12);
    // From column 8 to column 16 the axis is 8 long.
    order.m_axisEnd = CHexPair(16, 12);
    m_game.BuildDeploymentLine();
    EXPECT_FALSE(m_game.DoesLineCountCarriedUnits());
}

TEST_F(AIOrderMove, ALineOnItsAxisEndStopsThere)
{
    // A company's axis is its objective: the line is that hex alone.
    Place(MOVE_RIFLES, 10, 14);
    Place(MOVE_RIFLES_2, 11, 14);
    Place(MOVE_TANKS, 12, 14);
    Place(MOVE_ENEMY_RIFLES, 12, 23);
    Order(MOVE_DIVISION, 12, 12);
    CAIOrder& order = OrderOf(MOVE_DIVISION);
    order.m_axisStart = order.m_axisEnd = CHexPair(12, 12);
    m_game.BuildDeploymentLine();
    ASSERT_EQ(m_game.GetDeploymentLine().GetCount(), 1);
    EXPECT_EQ(m_game.GetDeploymentLine().GetHead()->value, CHexPair(12, 12));
    // All three units have to share the single hex.
    EXPECT_EQ(m_game.GetUnitsPerLineHex(), 3);
    // One end on the objective: the line runs to the other side only.
    order.m_axisEnd = CHexPair(18, 12);
    m_game.BuildDeploymentLine();
    const CHexList& line = m_game.GetDeploymentLine();
    ASSERT_EQ(line.GetCount(), 2);
    const bool startsOnObjective = line.GetHead()->value == CHexPair(12, 12);
    // The direction of the line is left open, so the hex that is not the objective is looked up
    // first. It stands at column 14, two columns from the objective and well before the axis end
    // at 18.
    EXPECT_EQ(startsOnObjective ? line.GetTail()->value.GetX() : line.GetHead()->value.GetX(), 14);
}

TEST_F(AIOrderMove, LineStepTiesFallTheSameWayForAHex)
{
    Place(MOVE_ENEMY_RIFLES, 12, 23);
    Place(MOVE_RIFLES, 2, 2);
    Order(MOVE_DIVISION, 12, 12);
    const std::vector<int> foot = {MOVEMENT_FOOT};
    // All three candidates alike: the middle one.
    const CHexPair middle = m_game.StepToward(CHexPair(12, 12), CHexPair(12, 6), foot);
    EXPECT_EQ(middle, CHexPair(12, 11));
    // The middle one worse: the same side candidate every time.
    m_game.m_hexFlags.At(12, 11) = HEX_MINES_1;
    const CHexPair side = m_game.StepToward(CHexPair(12, 12), CHexPair(12, 6), foot);
    EXPECT_TRUE(side == CHexPair(11, 12) || side == CHexPair(13, 12)) << side.GetX() << "," << side.GetY();
    // New seeds for both random sources must not change the answer, which shows that the tie is
    // settled without a random draw.
    for (int i = 0; i < 5; ++i) {
        CRandomChooser::SetSeed(100 + i);
        SetRandomSeed(100 + i);
        EXPECT_EQ(m_game.StepToward(CHexPair(12, 12), CHexPair(12, 6), foot), side);
    }
    // A better side hex wins over the middle.
    m_game.m_hexFlags.At(12, 11) = 0;
    // The mines are gone again, so the trench alone makes the difference here.
    m_game.m_hexFlags.At(13, 12) = HEX_TRENCH;
    EXPECT_EQ(m_game.StepToward(CHexPair(12, 12), CHexPair(12, 6), foot), CHexPair(13, 12));
}

TEST_F(AIOrderMove, LineHexValuesInOrder)
{
    Place(MOVE_ENEMY_RIFLES, 12, 23);
    Place(MOVE_RIFLES, 2, 2);
    // The modifiers are set here so that the expected values do not depend on the parameters the
    // fixture starts with.
    m_game.m_parameters.m_terrainCombatModifier[KIND_FOREST] = -20;
    m_game.m_parameters.m_terrainCombatModifier[KIND_CITY] = -50;
    m_game.m_map.GetCell(5, 5).terrain = KIND_FOREST;
    m_game.m_map.GetCell(6, 5).terrain = KIND_CITY;
    m_game.m_map.GetCell(7, 5).terrain = KIND_WATER;
    m_game.m_hexFlags.At(8, 5) = HEX_BUNKER;
    // Mines and bunker together test which one wins: the hex is worth -1, not the 100 of a bunker
    // alone.
    m_game.m_hexFlags.At(9, 5) = HEX_MINES_2 | HEX_BUNKER;
    m_game.m_map.GetCell(10, 5).elevationIndex = 2;
    m_game.m_map.GetCell(6, 5).elevationIndex = 2;
    // The analysis runs after the last change to terrain, flags and elevation, so that it sees the
    // finished map.
    m_game.AnalyzeMap();
    struct Case {
        CHexPair hex;
        int value;
    };
    // (6, 5) is a city at elevation 2 and worth 50, while the same elevation on its own gives 20
    // at (10, 5). The enemy's hex (12, 23) and the hex off the map are refused with -1, as the
    // water is.
    const Case cases[] = {{{5, 5}, 10}, {{6, 5}, 50}, {{7, 5}, -1}, {{8, 5}, 100}, {{9, 5}, -1},
                          {{10, 5}, 20}, {{11, 5}, 0}, {{12, 23}, -1}, {{-1, 5}, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(m_game.GetLineHexValue(c.hex), c.value) << c.hex.GetX() << "," << c.hex.GetY();
}

TEST_F(AIOrderMove, AFrontLineUnitHoldsAnObjectiveByItsCompany)
{
    Place(MOVE_ENEMY_RIFLES, 0, 12);
    Place(MOVE_RIFLES, 23, 0);
    Order(MOVE_DIVISION, 12, 12);
    struct Case {
        const char* name;
        int distance;
        std::vector<int> units;
        bool holding;
    };
    // Both limits are exclusive: a lone unit holds at 7 but not at 8, and one with support at 2
    // but not at 3. A second front-line unit ends the holding even at 2.
    const Case cases[] = {
        {"alone within 8", 7, {MOVE_RIFLES_2}, true},
        {"alone at 8", 8, {MOVE_RIFLES_2}, false},
        {"with support from 3 on", 3, {MOVE_RIFLES_2, MOVE_SUPPLY}, false},
        {"with support nearer than 3", 2, {MOVE_RIFLES_2, MOVE_SUPPLY}, true},
        {"two front-line units", 2, {MOVE_RIFLES_2, MOVE_TANKS}, false},
    };
    for (const Case& c : cases) {
        // The enemy stands at column 0 of the same row, so the column of the hex is also its enemy
        // distance.
        const int x = c.distance;
        m_game.m_objectives.At(x, 12) = CObjective{3, NATIONALITY_AMERICAN};
        for (int id : c.units)
            Place(id, x, 12);
        m_game.AnalyzeMap();
        ASSERT_EQ(m_game.GetEnemyDistance(x, 12), c.distance);
        EXPECT_EQ(m_game.IsHoldingObjective(x, 12), c.holding) << c.name;
        // The last two cases share column 2, so units left standing would be counted in the next
        // company.
        m_game.GetStackAt(x, 12).Clear();
        m_game.m_objectives.At(x, 12) = CObjective();
    }
}

} // namespace
