/*
 * Tests the computer's map analysis on small hand-made positions: distances to the enemy, the
 * cover own units give, the frontier, and the steps and targets derived from them. Each test
 * places units, runs AnalyzeMap and then queries single hexes; units or spot levels changed later
 * count only after another AnalyzeMap.
 */
#include "AIFixture.h"

#include "GameFlags.h"
#include "HexGeometry.h"

#include <climits>

namespace {

using AIAnalysis = AIFixture;

TEST_F(AIAnalysis, WithoutEnemiesNothingIsReachedAndCoverSpreadsNowhere)
{
    Place(BRIGADE_RIFLES, 5, 5);
    m_game.AnalyzeMap();
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y)
            EXPECT_EQ(m_game.GetEnemyDistance(x, y), INT_MAX);
    }
    // The cover value of an own unit's hex is its enemy distance, here the INT_MAX that stands for
    // no enemy.
    EXPECT_EQ(m_game.GetCoverValue(5, 5), static_cast<double>(INT_MAX));
    EXPECT_FALSE(m_game.IsCovered(5, 6));
    EXPECT_TRUE(m_game.IsFrontierHex(5, 5));
    EXPECT_EQ(m_game.GetFrontierDistance(5, 5), 0);
    // Frontier distance is negative on the uncovered side: (5, 7) lies two hexes from the only
    // frontier hex, hence -2.
    EXPECT_EQ(m_game.GetFrontierDistance(5, 7), -2);
}

TEST_F(AIAnalysis, EnemyDistanceCountsStepsOnTheGrid)
{
    Place(ENEMY_RIFLES, 6, 7);
    m_game.AnalyzeMap();
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y)
            EXPECT_EQ(m_game.GetEnemyDistance(x, y), HexDistance(6, 7, x, y)) << x << "," << y;
    }
}

// Under fog of war, a merely detected enemy and a scheduled enemy arrival both stay out of the
// distance field. Identifying the enemy brings in its hex alone; the arrival hex counts only once
// the fog is lifted.
TEST_F(AIAnalysis, HiddenEnemiesAndTheirArrivalsAreNoSeeds)
{
    Place(ENEMY_RIFLES, 6, 7);
    CScheduledReinforcement scheduled;
    scheduled.m_group.m_units.Append(CPlacedUnit::FromUnit(Node(ENEMY_TANKS)->AsUnit()));
    scheduled.m_group.m_x = 12;
    scheduled.m_group.m_y = 3;
    m_game.m_scheduledReinforcements.Append(scheduled);

    m_game.SetAIFogOfWar(1, true);
    m_game.m_spotLevels[0].At(6, 7) = SPOT_DETECTED;
    m_game.AnalyzeMap();
    EXPECT_EQ(m_game.GetEnemyDistance(6, 7), INT_MAX);
    EXPECT_EQ(m_game.GetEnemyDistance(12, 3), INT_MAX);

    m_game.m_spotLevels[0].At(6, 7) = SPOT_IDENTIFIED;
    m_game.AnalyzeMap();
    EXPECT_EQ(m_game.GetEnemyDistance(6, 7), 0);
    // The distance is still measured from the identified enemy at (6, 7), so the arrival at (12,
    // 3) is no seed yet.
    EXPECT_EQ(m_game.GetEnemyDistance(12, 3), HexDistance(6, 7, 12, 3));

    m_game.SetAIFogOfWar(1, false);
    m_game.AnalyzeMap();
    EXPECT_EQ(m_game.GetEnemyDistance(12, 3), 0);
}

TEST_F(AIAnalysis, CoverRunsAwayFromTheEnemyAndWidensSlowly)
{
    // The enemy in column 8, an own unit three columns west of it.
    Place(ENEMY_RIFLES, 8, 8);
    Place(BRIGADE_RIFLES, 5, 8);
    m_game.AnalyzeMap();
    ASSERT_EQ(m_game.GetEnemyDistance(5, 8), 3);
    EXPECT_EQ(m_game.GetCoverValue(5, 8), 3.0);
    // One step straight away from the enemy: 3 + (1 - 0.5 x 3 / 3).
    EXPECT_EQ(m_game.GetCoverValue(4, 8), 3.5);
    // Sideways, at the same enemy distance: no slack yet.
    EXPECT_FALSE(m_game.IsCovered(5, 7));
    EXPECT_FALSE(m_game.IsCovered(6, 8));
    EXPECT_TRUE(m_game.IsFrontierHex(5, 8));
    // Positive behind the frontier, away from the enemy, and negative between the frontier and the
    // enemy.
    EXPECT_GT(m_game.GetFrontierDistance(2, 8), 0);
    EXPECT_LT(m_game.GetFrontierDistance(7, 8), 0);
}

// An enemy arrival due on an own hex puts the enemy distance there at 0, so the unit has no cover
// to give, neither to its own hex nor to its neighbour.
TEST_F(AIAnalysis, AnOwnHexOnAnEnemyArrivalHexHasNoCover)
{
    Place(BRIGADE_RIFLES, 3, 3);
    CScheduledReinforcement scheduled;
    scheduled.m_group.m_units.Append(CPlacedUnit::FromUnit(Node(ENEMY_TANKS)->AsUnit()));
    scheduled.m_group.m_x = 3;
    scheduled.m_group.m_y = 3;
    m_game.m_scheduledReinforcements.Append(scheduled);
    m_game.AnalyzeMap();
    EXPECT_EQ(m_game.GetEnemyDistance(3, 3), 0);
    EXPECT_FALSE(m_game.IsCovered(3, 3));
    EXPECT_FALSE(m_game.IsCovered(2, 3));
    EXPECT_FALSE(m_game.IsFrontierHex(3, 3));
}

TEST_F(AIAnalysis, ACoveredWaterHexIsNoFrontierHex)
{
    Place(ENEMY_RIFLES, 15, 8);
    Place(BRIGADE_RIFLES, 4, 8);
    m_game.m_map.GetCell(3, 8).terrain = KIND_WATER;
    m_game.AnalyzeMap();
    ASSERT_TRUE(m_game.IsCovered(3, 8));
    EXPECT_FALSE(m_game.IsFrontierHex(3, 8));
    EXPECT_TRUE(m_game.IsFrontierHex(4, 8));
    m_game.m_map.GetCell(3, 8).terrain = KIND_CLEAR;
    // The same hex turns into a frontier hex as soon as its terrain is clear, without a new
    // AnalyzeMap: the cover is kept from the analysis, but the terrain is read when asked.
    EXPECT_TRUE(m_game.IsFrontierHex(3, 8));
}

TEST_F(AIAnalysis, TargetTowardTheEnemyAvoidsMarshOrFallsBackToTheNearestEnemy)
{
    Place(ENEMY_RIFLES, 10, 8);
    Place(ENEMY_TANKS, 13, 13);
    m_game.AnalyzeMap();
    // Open ground: the walk reaches an enemy hex.
    EXPECT_EQ(m_game.FindTargetTowardEnemy(4, 8), CHexPair(10, 8));

    // Every neighbour nearer the enemy is marsh: no step; the nearest usable
    // enemy hex instead.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        // (4, 8) is 6 steps from the enemy at (10, 8), so a distance below 6 picks exactly the
        // neighbours that lead nearer.
        if (m_game.m_map.GetNeighbour(d, 4, 8, nx, ny) && m_game.GetEnemyDistance(nx, ny) < 6)
            m_game.m_map.GetCell(nx, ny).terrain = KIND_MARSH;
    }
    EXPECT_EQ(m_game.FindTargetTowardEnemy(4, 8), CHexPair(10, 8));
    // With swamp under the nearest enemy the farther one is chosen, and with water under that one
    // too, the start hex itself is returned.
    m_game.m_map.GetCell(10, 8).terrain = KIND_SWAMP;
    EXPECT_EQ(m_game.FindTargetTowardEnemy(4, 8), CHexPair(13, 13));
    m_game.m_map.GetCell(13, 13).terrain = KIND_WATER;
    EXPECT_EQ(m_game.FindTargetTowardEnemy(4, 8), CHexPair(4, 8));
}

TEST_F(AIAnalysis, DryStepsAvoidRiversAndDitches)
{
    Place(ENEMY_RIFLES, 8, 2);
    m_game.AnalyzeMap();
    const int distance = m_game.GetEnemyDistance(8, 6);
    const CHexPair step = m_game.PickDryStepTowardEnemy(8, 6);
    ASSERT_FALSE(step.IsNone());
    EXPECT_EQ(m_game.GetEnemyDistance(step.GetX(), step.GetY()), distance - 1);

    // A river on every side toward the enemy leaves no dry step.
    CHexDirection nearer;
    // The river is set on both hexes that share a side, as each cell keeps its own hexsides. The
    // directions gathered in nearer are used again for the ditches below.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_game.m_map.GetNeighbour(d, 8, 6, nx, ny) && m_game.GetEnemyDistance(nx, ny) < distance) {
            nearer.Add(d.GetValue());
            CHexMap::SetHexside(m_game.m_map.GetCell(8, 6), d, HEXSIDE_RIVER);
            CHexMap::SetHexside(m_game.m_map.GetCell(nx, ny), d.Opposite(), HEXSIDE_RIVER);
        }
    }
    EXPECT_TRUE(m_game.PickDryStepTowardEnemy(8, 6).IsNone());

    // So does an anti-tank ditch on those sides.
    m_game.m_map = CHexMap(kWidth, kHeight);
    // The new map has no rivers, so a dry step exists again; this makes sure that the ditches
    // alone cause the next refusal.
    ASSERT_FALSE(m_game.PickDryStepTowardEnemy(8, 6).IsNone());
    m_game.m_antiTankDitches.At(8, 6) = nearer;
    EXPECT_TRUE(m_game.PickDryStepTowardEnemy(8, 6).IsNone());
}

} // namespace
