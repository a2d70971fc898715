/*
 * Puts reinforcement groups on a small map through PlaceReinforcements and checks where each unit
 * lands, what it loses and what it pays. The fixture rebuilds the whole game in SetUp, which the
 * table-driven tests call again for every case. Group describes an arrival, Place carries it out
 * and keeps the landing hex, positions and changed hexes in the fixture, and Find looks the unit
 * up afterwards. Where chance decides, a test seeds the global generator just before Place and
 * works out the expected result from the same draws, so the order in which the game draws numbers
 * is part of what is tested.
 */
#include "CGameMovement.h"
#include "CObNode.h"
#include "CRandom.h"
#include "GameStartup.h"
#include "HexGeometry.h"
#include "core/UnitRecordText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Side 0: rifle companies, a mine-clearing engineer, a battery and air
// cavalry; side 1: rifle companies. Speed 10, quality C: 60 points, an
// action costs 20.
constexpr int RIFLE = 2;
constexpr int RIFLE_2 = 3;
constexpr int RIFLE_3 = 4;
constexpr int ENGINEER = 5;
constexpr int BATTERY = 6;
constexpr int AIR_CAV = 7;
constexpr int ENEMY = 501;
constexpr int ENEMY_2 = 502;
constexpr int ENEMY_3 = 503;
constexpr int ACTION_COST = 20;
// Chosen so that the fixed loss shares give whole men: 0.8 of 20 is 16 and 0.4 of 20 is 8.
constexpr int STRENGTH = 20;

// The order of battle shared by these tests. Fields left out take the record's defaults; the
// abilities listed matter to the tests on mine clearing and artillery set-up.
std::string PlacementOobText()
{
    return TwoSideOobText(
        {{.id = RIFLE, .strength = STRENGTH},
         {.id = RIFLE_2, .strength = STRENGTH},
         {.id = RIFLE_3, .strength = STRENGTH},
         {.id = ENGINEER, .type = "ENG", .strength = STRENGTH, .abilities = ABILITY_MINE_CLEARING},
         {.id = BATTERY, .type = "ART", .movement = "MOT", .abilities = ABILITY_INDIRECT_FIRE},
         {.id = AIR_CAV, .movement = "HEL", .strength = STRENGTH}},
        {{.id = ENEMY}, {.id = ENEMY_2}, {.id = ENEMY_3}});
}

using HexSet = std::set<std::pair<int, int>>;

// A clear 10 x 10 map at noon, side 0 to move, every landing loss at 100%.
class PlacementTest : public ::testing::Test {
protected:
    // The default landing hex lies far enough from the edges of the 10 x 10 map to have all six
    // neighbours.
    static constexpr int X = 5;
    static constexpr int Y = 5;

    // Runs before each test and again inside many loops. Making a new game discards the old one,
    // so pointers and references into the previous board are dead afterwards. The result members
    // are not reset here; they keep their values until the next Place.
    void SetUp() override
    {
        InitialiseGameSettings();
        m_game = std::make_unique<CGameMovement>();
        std::istringstream in(PlacementOobText());
        ASSERT_TRUE(m_game->m_ob.Read(in));
        m_game->m_map = CHexMap(10, 10);
        ASSERT_TRUE(m_game->LoadData());
        m_game->m_turnRecord.m_side = 0;
        m_game->m_turnRecord.m_date.m_hour = 12;
        m_game->m_parameters.m_landingLoss[0] = 100;
    }

    CPlacedUnit Unit(int id, unsigned int status = 0) const
    {
        CPlacedUnit unit = CPlacedUnit::FromUnit(m_game->m_ob.FindById(id)->AsUnit());
        unit.m_status = status;
        return unit;
    }

    // Sets up the starting position by appending straight to the stack, without the checks, costs
    // and losses of a landing. The reference allows changes such as a larger strength.
    CPlacedUnit& Put(int id, int x, int y, unsigned int status = 0)
    {
        m_game->GetStackAt(x, y).Append(Unit(id, status));
        return m_game->GetStackAt(x, y).GetTail()->value;
    }

    // Builds a group with one arrival method, where 0 means an ordinary arrival. The status is
    // given to every unit in it, and scatter and strike values are left for the test to set.
    CReinforcementGroup Group(unsigned int arrival, const std::vector<int>& ids, int x = X, int y = Y,
                              unsigned int status = 0) const
    {
        CReinforcementGroup group;
        group.m_arrivalFlags = arrival;
        group.m_x = x;
        group.m_y = y;
        for (int id : ids)
            group.m_units.Append(Unit(id, status));
        return group;
    }

    // Returns the refusal text, or an empty string when the landing went ahead. Units that have
    // been dealt with leave the group, which is why it is taken by reference. Clearing the list
    // first makes Changed speak of the latest call alone.
    std::string Place(CReinforcementGroup& group)
    {
        m_changed.Clear();
        return m_game->PlaceReinforcements(group, m_positions, m_count, m_hex, m_changed).GetText();
    }

    // Returns the unit as it stands on the board, or null when it is not there, for instance after
    // it was eliminated. FindUnitHex gives a position counted from 1, with 0 for not found, so the
    // walk counts from 1 too: position 2 is the second unit of the stack.
    const CPlacedUnit* Find(int id, int& x, int& y) const
    {
        const int position = m_game->FindUnitHex(m_game->m_ob.FindById(id)->AsUnit(), x, y);
        if (position == 0)
            return nullptr;
        int i = 1;
        for (const CPlacedUnit& unit : m_game->GetStackAt(x, y))
            if (i++ == position)
                return &unit;
        return nullptr;
    }

    const CPlacedUnit* Find(int id) const
    {
        int x, y;
        return Find(id, x, y);
    }

    // Looks up an adjacent hex that must exist. EXPECT_TRUE is used because the ASSERT macros
    // cannot be used in a function that returns a value; a failure leaves a coordinate of -1
    // unless the map sets one.
    std::pair<int, int> Neighbour(CHexDirection d, int x = X, int y = Y) const
    {
        int nx = -1, ny = -1;
        EXPECT_TRUE(m_game->m_map.GetNeighbour(d, x, y, nx, ny));
        return {nx, ny};
    }

    // A set, since these tests ask whether a hex was reported and not in what order or how often.
    HexSet Changed() const
    {
        HexSet hexes;
        for (const CHexPair& hex : m_changed)
            hexes.insert({hex.GetX(), hex.GetY()});
        return hexes;
    }

    // Held by pointer so that SetUp can swap in a new game within a test.
    std::unique_ptr<CGameMovement> m_game;
    int m_positions[CGameMovement::MAX_SELECTION] = {};
    // Starts at a value no landing can produce, so a count that was never written is noticed.
    int m_count = -1;
    CHexPair m_hex;
    CHexList m_changed;
};

// The first numbers the global generator gives after the seed.
std::vector<double> Draws(int seed, int n)
{
    // A separate generator with the same seed: reading ahead here uses up none of the global draws
    // the game is about to take.
    CRandom random(seed);
    std::vector<double> draws;
    for (int i = 0; i < n; ++i)
        draws.push_back(random.Next());
    return draws;
}

// A refused group keeps its unit and leaves the board alone. An airborne group is accepted, but
// its unit does not join the enemy's stack.
TEST_F(PlacementTest, AnEnemyHeldHexTakesOnlyAirborneLandings)
{
    struct Case {
        unsigned int arrival;
        const char* expected;
    };
    const Case cases[] = {
        {0, "Cannot place unit with enemy units"},
        {ARRIVAL_AMPHIB, "Cannot place unit with enemy units"},
        {ARRIVAL_HELI, "Cannot place unit with enemy units"},
        {ARRIVAL_PARA, ""},
        {ARRIVAL_GLIDER, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        SetUp();
        Put(ENEMY, X, Y);
        CReinforcementGroup group = Group(c.arrival, {RIFLE});
        EXPECT_EQ(Place(group), c.expected);
        const bool refused = *c.expected != 0;
        EXPECT_EQ(group.m_units.GetCount(), refused ? 1 : 0);
        // One in either case: the enemy unit itself. The airborne unit has to come down elsewhere.
        EXPECT_EQ(m_game->GetStackAt(X, Y).GetCount(), 1);
        EXPECT_EQ(m_game->GetHexSide(X, Y), 1);
    }
}

// The limit is checked against the men present plus those arriving: 160 + 40 is 200, exactly twice
// the maximum of 100, and 161 + 40 is one too many. Ordinary and parachute arrivals pass even at
// 500.
TEST_F(PlacementTest, AnAmphibiousLandingMayFillTheHexToTwiceTheMaximum)
{
    struct Case {
        unsigned int arrival;
        int alreadyThere; // men of side 0 in the hex
        const char* expected;
    };
    // Maximum 100 men; the group brings two companies of 20.
    const Case cases[] = {
        {ARRIVAL_AMPHIB, 160, ""},
        {ARRIVAL_AMPHIB, 161, "Placement exceeds maximum stack limitation"},
        {0, 500, ""},
        {ARRIVAL_PARA, 500, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alreadyThere);
        SetUp();
        m_game->m_parameters.m_maximumStacking = 100;
        m_game->m_parameters.m_landingLoss[0] = 0;
        Put(RIFLE_3, X, Y).m_strength = c.alreadyThere;
        CReinforcementGroup group = Group(c.arrival, {RIFLE, RIFLE_2});
        EXPECT_EQ(Place(group), c.expected);
        // A refusal is for the whole group: no company lands, even though one alone would have
        // fitted.
        EXPECT_EQ(m_game->GetStackAt(X, Y).GetCount(), *c.expected ? 1 : 3);
    }
}

// Ties each way of arriving to its movement cost. Every unit ends up marked as having acted,
// including those that pay nothing.
TEST_F(PlacementTest, ArrivalsPayByHowTheyCome)
{
    struct Case {
        unsigned int arrival;
        int used;
        bool disrupted;
    };
    const Case cases[] = {
        {0, 0, false},
        {ARRIVAL_AMPHIB, ACTION_COST, false},
        {ARRIVAL_PARA, 2 * ACTION_COST / 2, true}, // disrupted first: half the points
        {ARRIVAL_GLIDER, ACTION_COST, false},
        {ARRIVAL_HELI, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        SetUp();
        // Without losses the strength check below shows that paying for the landing costs no men.
        m_game->m_parameters.m_landingLoss[0] = 0;
        // The units arrive with a mine-laying order so that the test can show that landing cancels
        // it.
        CReinforcementGroup group = Group(c.arrival, {RIFLE}, X, Y, LAYING_MINES);
        ASSERT_EQ(Place(group), "");
        const CPlacedUnit* unit = Find(RIFLE);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->m_movementUsed, c.used);
        EXPECT_EQ(unit->HasStatus(DISRUPTED), c.disrupted);
        EXPECT_TRUE(unit->HasStatus(ACTED));
        EXPECT_FALSE(unit->HasStatus(LAYING_MINES));
        EXPECT_EQ(unit->m_strength, STRENGTH);
    }
}

// Recomputes the loss for each arrival and terrain. Marsh and swamp raise the factor from 0.2 to
// 0.6, as do forest and city for gliders; each level of mines adds 0.02. A helicopter landing in
// marsh loses nobody but is still disrupted.
TEST_F(PlacementTest, LandingLossIsTheDrawTimesThePercentTheFactorAndTheStrength)
{
    struct Case {
        unsigned int arrival;
        int terrain;
        unsigned int mines;
        double factor;
        bool disrupted;
    };
    const Case cases[] = {
        {ARRIVAL_PARA, KIND_CLEAR, 0, 0.2, true},
        {ARRIVAL_GLIDER, KIND_CLEAR, 0, 0.2, false},
        {ARRIVAL_PARA, KIND_MARSH, 0, 0.6, true},
        {ARRIVAL_GLIDER, KIND_SWAMP, 0, 0.6, true},
        {ARRIVAL_PARA, KIND_FOREST, 0, 0.2, true},
        {ARRIVAL_GLIDER, KIND_FOREST, 0, 0.6, true},
        {ARRIVAL_GLIDER, KIND_CITY, 0, 0.6, true},
        {ARRIVAL_HELI, KIND_MARSH, 0, 0.0, true},
        {ARRIVAL_HELI, KIND_CLEAR, HEX_MINES_3, 0.06, false},
        {ARRIVAL_PARA, KIND_CLEAR, HEX_MINES_1, 0.22, true},
        {ARRIVAL_GLIDER, KIND_CLEAR, HEX_MINES_2, 0.24, false},
    };
    const int seeds[] = {1, 77, 4242, 99991};
    for (const Case& c : cases) {
        for (int seed : seeds) {
            SCOPED_TRACE(testing::Message() << c.arrival << " on " << c.terrain << " seed " << seed);
            SetUp();
            m_game->m_parameters.m_landingLoss[0] = 50;
            m_game->m_map.GetCell(X, Y).terrain = c.terrain;
            m_game->SetHexFlags(X, Y, c.mines);
            CReinforcementGroup group = Group(c.arrival, {RIFLE});
            // The seed is set after the group is built and right before the landing, so the
            // landing takes the first draw.
            SetRandomSeed(seed);
            ASSERT_EQ(Place(group), "");
            // No scatter: the loss takes the first draw.
            const int loss = static_cast<int>(std::floor(Draws(seed, 1)[0] * 50 * c.factor * 0.01 * STRENGTH));
            const CPlacedUnit* unit = Find(RIFLE);
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->m_strength, STRENGTH - loss);
            EXPECT_EQ(unit->HasStatus(DISRUPTED), c.disrupted);
            // The men lost must also appear in the side's tally, not just be missing from the
            // unit.
            EXPECT_EQ(m_game->m_losses[TARGET_MEN][0], loss);
        }
    }
}

// At 1000 percent and a marsh factor of 0.6 the raw loss is 120 times the draw, so a draw of 1/6
// or more wipes out the 20 men. The tally must then show 20 and not the larger raw figure.
TEST_F(PlacementTest, TheLossNeverExceedsTheStrength)
{
    int eliminated = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        SetUp();
        m_game->m_parameters.m_landingLoss[0] = 1000;
        m_game->m_map.GetCell(X, Y).terrain = KIND_MARSH;
        SetRandomSeed(seed);
        CReinforcementGroup group = Group(ARRIVAL_PARA, {RIFLE});
        ASSERT_EQ(Place(group), "");
        const CPlacedUnit* unit = Find(RIFLE);
        if (!unit) {
            ++eliminated;
            EXPECT_EQ(m_game->m_losses[TARGET_MEN][0], STRENGTH);
            EXPECT_EQ(m_game->m_eliminatedUnits.GetCount(), 1);
            // The eliminated unit must not be counted among those that landed.
            EXPECT_EQ(m_count, 0);
        } else {
            EXPECT_GT(unit->m_strength, 0);
        }
    }
    // Makes sure the elimination branch was reached for at least one seed; otherwise the loop
    // could pass without testing the cap.
    EXPECT_GT(eliminated, 0);
}

// Impassable ground is tried both as a terrain kind and as a hex flag. The airborne units are lost
// in full and still leave the group, while an amphibious landing in a water hex is placed without
// loss.
TEST_F(PlacementTest, AirborneUnitsComingDownInWaterOrImpassableGroundAreLost)
{
    struct Case {
        int terrain;
        unsigned int flags;
        unsigned int arrival;
        bool placed;
    };
    const Case cases[] = {
        {KIND_WATER, 0, ARRIVAL_PARA, false},
        {KIND_IMPASSIBLE, 0, ARRIVAL_GLIDER, false},
        {KIND_CLEAR, HEX_IMPASSABLE, ARRIVAL_HELI, false},
        {KIND_WATER, 0, ARRIVAL_AMPHIB, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terrain);
        SetUp();
        m_game->m_map.GetCell(X, Y).terrain = c.terrain;
        m_game->SetHexFlags(X, Y, c.flags);
        CReinforcementGroup group = Group(c.arrival, {RIFLE});
        ASSERT_EQ(Place(group), "");
        EXPECT_EQ(group.m_units.GetCount(), 0);
        EXPECT_EQ(m_game->GetStackAt(X, Y).GetCount(), c.placed ? 1 : 0);
        EXPECT_EQ(m_count, c.placed ? 1 : 0);
        EXPECT_EQ(m_game->m_eliminatedUnits.GetCount(), c.placed ? 0 : 1);
        EXPECT_EQ(m_game->m_losses[TARGET_MEN][0], c.placed ? 0 : STRENGTH);
    }
}

// The enemy keeps the landing hex and the unit goes to an adjacent one. This loss is a fixed share
// and does not follow the drawn formula for ordinary landings.
TEST_F(PlacementTest, OnAnEnemyHeldHexAirborneUnitsLandBesideItWithHeavyLosses)
{
    struct Case {
        unsigned int arrival;
        int strengthLeft;
    };
    // 0.8 of 20 is 16: a whole number, so no draw decides.
    for (unsigned int arrival : {ARRIVAL_PARA, ARRIVAL_GLIDER}) {
        SCOPED_TRACE(arrival);
        SetUp();
        Put(ENEMY, X, Y);
        // A second enemy fills one neighbour, so the unit must also pass over adjacent hexes held
        // by the enemy.
        Put(ENEMY_2, X, Y - 1);
        CReinforcementGroup group = Group(arrival, {RIFLE});
        ASSERT_EQ(Place(group), "");
        int x, y;
        const CPlacedUnit* unit = Find(RIFLE, x, y);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(HexDistance(X, Y, x, y), 1);
        EXPECT_EQ(m_game->GetHexSide(x, y), 0);
        // 20 - 16 leaves 4 men, whatever the seed.
        EXPECT_EQ(unit->m_strength, 4);
        EXPECT_EQ(m_game->GetStackAt(X, Y).GetCount(), 1) << "the enemy stays";
        EXPECT_TRUE(Changed().count({x, y}));
        // The count covers units standing in m_hex, so the survivor next to it is not included.
        EXPECT_EQ(m_count, 0) << "no unit stands in the landing hex";
    }
}

TEST_F(PlacementTest, AHelicopterGroupDriftingOntoAnEnemyHexLandsBesideItWithLighterLosses)
{
    // A seed whose drift draw leaves the hex; the enemy waits where it leads.
    int seed = 1;
    // A drift draw is turned into floor(7 * draw): 0 to 5 pick a direction and 6 means no
    // movement. The loop skips seeds whose first draw would leave the group where it is.
    while (std::floor(7 * Draws(seed, 1)[0]) >= 6)
        ++seed;
    const CHexDirection d = DirectionFromIndex(static_cast<int>(std::floor(7 * Draws(seed, 1)[0])));
    const auto [ex, ey] = Neighbour(d);
    // The landing hex is empty at first; the enemy is met only because the drift leads to it.
    // Without the drift this arrival by helicopter would be refused.
    Put(ENEMY, ex, ey);
    CReinforcementGroup group = Group(ARRIVAL_HELI, {RIFLE});
    group.m_scatterTries = 1;
    SetRandomSeed(seed);
    ASSERT_EQ(Place(group), "");
    // The reported hex is where the drift ended, not the neighbouring hex in which the unit
    // stands.
    EXPECT_EQ(m_hex, CHexPair(ex, ey));
    int x, y;
    const CPlacedUnit* unit = Find(RIFLE, x, y);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(HexDistance(ex, ey, x, y), 1);
    EXPECT_EQ(unit->m_strength, 12) << "0.4 of 20 lost";
}

// Tries 60 seeds and collects what occurs, so both free neighbours and both roundings must turn
// up. The share of 10.4 men costs 10 or 11, which leaves 3 or 2.
TEST_F(PlacementTest, BesideAnEnemyHexTheNeighbourIsDrawnUniformlyAndAFractionalLossByItsChance)
{
    // Only Down and Down Right of (5, 5) are free; 0.8 of 13 is 10.4.
    const CHexDirection held[] = {CHexDirection::UP, CHexDirection::UP_RIGHT, CHexDirection::DOWN_LEFT,
                                  CHexDirection::UP_LEFT};
    std::set<std::pair<int, int>> used;
    std::set<int> left;
    for (int i = 0; i < 60; ++i) {
        SetUp();
        Put(ENEMY, X, Y);
        for (CHexDirection d : held)
            Put(ENEMY_2, Neighbour(d).first, Neighbour(d).second);
        CReinforcementGroup group = Group(ARRIVAL_PARA, {RIFLE});
        group.m_units.GetHead()->value.m_strength = 13;
        SetRandomSeed(i + 1);
        ASSERT_EQ(Place(group), "");
        int x, y;
        const CPlacedUnit* unit = Find(RIFLE, x, y);
        ASSERT_NE(unit, nullptr);
        used.insert({x, y});
        left.insert(unit->m_strength);
    }
    EXPECT_EQ(used, (HexSet{Neighbour(CHexDirection::DOWN), Neighbour(CHexDirection::DOWN_RIGHT)}));
    EXPECT_EQ(left, (std::set<int>{2, 3}));
}

// The enemy holds the landing hex and all six around it, so both units are eliminated, the group
// is emptied and nothing counts as landed.
TEST_F(PlacementTest, WithNoFreeNeighbourBesideTheEnemyTheUnitIsLost)
{
    Put(ENEMY, X, Y);
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        ASSERT_TRUE(m_game->m_map.GetNeighbour(d, X, Y, nx, ny));
        // The same record serves for all six blockers, as Put builds a new placed unit each time.
        Put(ENEMY_2, nx, ny);
    }
    CReinforcementGroup group = Group(ARRIVAL_PARA, {RIFLE, RIFLE_2});
    ASSERT_EQ(Place(group), "");
    EXPECT_EQ(Find(RIFLE), nullptr);
    EXPECT_EQ(Find(RIFLE_2), nullptr);
    EXPECT_EQ(m_count, 0);
    EXPECT_EQ(m_game->m_eliminatedUnits.GetCount(), 2);
    EXPECT_EQ(group.m_units.GetCount(), 0);
}

// Follows the drift by hand with the same draws the game uses. With scatter tries set, a call
// lands just the first unit of the group, so three calls are needed to empty it.
TEST_F(PlacementTest, AScatteringGroupLandsOneUnitPerCallWhereTheDrawsTakeIt)
{
    // From (5, 5) and from a corner, where some draws point off the map.
    const std::pair<int, int> starts[] = {{X, Y}, {0, 0}};
    for (const auto& [sx, sy] : starts) {
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << sx << "," << sy << " seed " << seed);
            SetUp();
            CReinforcementGroup group = Group(ARRIVAL_PARA, {RIFLE, RIFLE_2, RIFLE_3}, sx, sy);
            group.m_scatterTries = 2;
            SetRandomSeed(seed);
            ASSERT_EQ(Place(group), "");
            // Two drift draws, then the loss draw of the one unit landed.
            const std::vector<double> draws = Draws(seed, 3);
            int x = sx;
            int y = sy;
            for (int step = 0; step < 2; ++step) {
                const int roll = static_cast<int>(std::floor(7 * draws[step]));
                int nx, ny;
                // A draw that points off the map is spent without moving the group, so the next
                // step still uses the next draw.
                if (roll < 6 && m_game->m_map.GetNeighbour(DirectionFromIndex(roll), x, y, nx, ny)) {
                    x = nx;
                    y = ny;
                }
            }
            // The distance counts, not the number of steps: one hex out and back again is a drift
            // of 0.
            const int drift = HexDistance(sx, sy, x, y);
            // Each hex of drift adds 0.1. At a drift of 2 the factor is 0.4, and a draw of 0.5
            // costs 0.5 * 100 * 0.4 * 0.01 * 20 = 4 men.
            const double factor = 0.2 + 0.1 * drift;
            const int loss = static_cast<int>(std::floor(draws[2] * 100 * factor * 0.01 * STRENGTH));
            EXPECT_EQ(m_hex, CHexPair(x, y));
            EXPECT_EQ(m_count, 1);
            EXPECT_EQ(group.m_units.GetCount(), 2);
            const CPlacedUnit* unit = Find(RIFLE);
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(m_game->GetStackAt(x, y).GetHead()->value.m_unit, unit->m_unit);
            EXPECT_EQ(unit->m_strength, STRENGTH - loss);
            // No seed is set again; the later units go on with the draws that follow, so only
            // their landing is checked and not their losses.
            ASSERT_EQ(Place(group), "");
            ASSERT_EQ(Place(group), "");
            EXPECT_EQ(group.m_units.GetCount(), 0);
            EXPECT_NE(Find(RIFLE_3), nullptr);
        }
    }
}

// The strike comes before the check for enemy units: an ordinary arrival, otherwise refused here,
// finds the hex empty and takes it.
TEST_F(PlacementTest, AStrikeDeletesTheEnemyInTheLandingHexAndBreaksThoseNearerThanItsRadius)
{
    Put(ENEMY, X, Y);
    Put(ENEMY_2, X, Y - 1, DISRUPTED);   // distance 1
    Put(ENEMY_3, X, Y + 2);              // distance 2
    Put(RIFLE_3, X + 1, Y);              // own, distance 1
    CReinforcementGroup group = Group(0, {RIFLE});
    // The radius itself is excluded: with 2, the enemy at distance 1 breaks and the one at
    // distance 2 does not. The unit's own side is spared.
    group.m_strikeRadius = 2;
    ASSERT_EQ(Place(group), "");
    EXPECT_EQ(Find(ENEMY), nullptr);
    EXPECT_EQ(m_game->m_eliminatedUnits.GetCount(), 0) << "deleted, not eliminated";
    const CPlacedUnit* near = Find(ENEMY_2);
    ASSERT_NE(near, nullptr);
    EXPECT_TRUE(near->HasStatus(BROKEN));
    // Breaking replaces the earlier disruption; the two must not stand together.
    EXPECT_FALSE(near->HasStatus(DISRUPTED));
    EXPECT_FALSE(Find(ENEMY_3)->HasStatus(BROKEN));
    EXPECT_FALSE(Find(RIFLE_3)->HasStatus(BROKEN));
    EXPECT_TRUE(Changed().count({X, Y - 1}));
    EXPECT_FALSE(Changed().count({X, Y + 2}));
    EXPECT_NE(Find(RIFLE), nullptr);
    EXPECT_EQ(m_game->GetHexSide(X, Y), 0);
}

// The company already there holds position 1, so the arrivals are reported at 2 and 3, the
// numbering used for a selection in that hex.
TEST_F(PlacementTest, TheUnitsTakeTheNextPlacesOfTheLandingHex)
{
    Put(RIFLE_3, X, Y);
    CReinforcementGroup group = Group(0, {RIFLE, RIFLE_2});
    ASSERT_EQ(Place(group), "");
    EXPECT_EQ(m_hex, CHexPair(X, Y));
    ASSERT_EQ(m_count, 2);
    EXPECT_EQ(m_positions[0], 2);
    EXPECT_EQ(m_positions[1], 3);
    EXPECT_EQ(group.m_units.GetCount(), 0);
}

// Separates what a landing reveals. A broken unit finds the mines but does not spot the enemy next
// door; air cavalry in travel mode spots the enemy but does not discover the mines. The engineer
// also starts clearing at once.
TEST_F(PlacementTest, LandingMakesMinesAndNeighboursKnown)
{
    struct Case {
        int id;
        unsigned int status;
        bool clearing;
        bool minesKnown;
        bool enemySeen;
    };
    const Case cases[] = {
        {ENGINEER, 0, true, true, true},
        {RIFLE, 0, false, true, true},
        {RIFLE, BROKEN, false, true, false},
        {AIR_CAV, TRAVEL_MODE, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SetUp();
        m_game->m_parameters.m_landingLoss[0] = 0;
        m_game->SetHexFlags(X, Y, HEX_MINES_2);
        // Next to the landing hex and not in it, so the landing is allowed and the enemy can be
        // seen only by spotting.
        Put(ENEMY, X + 1, Y);
        CReinforcementGroup group = Group(ARRIVAL_HELI, {c.id}, X, Y, c.status);
        ASSERT_EQ(Place(group), "");
        const CPlacedUnit* unit = Find(c.id);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->HasStatus(CLEARING), c.clearing);
        EXPECT_EQ(m_game->TestHexFlags(X, Y, HEX_MINES_KNOWN), c.minesKnown);
        EXPECT_EQ(m_game->m_spotLevels[0].At(X + 1, Y), c.enemySeen ? SPOT_IDENTIFIED : SPOT_UNSEEN);
    }
}

// Set-up begins only when the rule is on and the parameter is below 100; at 100 the battery is
// ready on arrival. The rifles land in the same group to show that other units are unaffected.
TEST_F(PlacementTest, ArtilleryBeginsSettingUpUnderTheRule)
{
    struct Case {
        bool rule;
        int setUp;
        bool settingUp;
    };
    const Case cases[] = {{true, 50, true}, {true, 100, false}, {false, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << " " << c.setUp);
        SetUp();
        m_game->SetOptionalRules(c.rule ? RULE_ARTILLERY_SET_UP : 0u);
        m_game->m_parameters.m_artillerySetUp[0] = c.setUp;
        CReinforcementGroup group = Group(0, {BATTERY, RIFLE});
        ASSERT_EQ(Place(group), "");
        EXPECT_EQ(Find(BATTERY)->HasStatus(SETTING_UP), c.settingUp);
        EXPECT_FALSE(Find(RIFLE)->HasStatus(SETTING_UP));
    }
}

// Columns run from 0 to 9 on this map, so 10 is the first one outside. The unit stays in the group
// after the refusal.
TEST_F(PlacementTest, AGroupBoundForAHexOffTheMapIsRefused)
{
    CReinforcementGroup group = Group(0, {RIFLE}, 10, 3);
    EXPECT_EQ(Place(group), "Arrival hex is not on the map");
    EXPECT_EQ(group.m_units.GetCount(), 1);
}

} // namespace
