/*
 * Checks the routes and reachable hexes that the path search finds for placed stacks and for
 * notional units, which stand on no hex. A test shapes the fixture's map, runs a search and looks
 * at the hex list and at the number returned: the distance still left to the target, 0 on arrival
 * and -1 for a request that cannot be searched. The corridor tests also ask for the price of a
 * single step. Equal prices are decided by chance, so tests either repeat a search or accept more
 * than one outcome.
 */
#include "PathSearchGame.h"

#include "CRandom.h"

#include <map>
#include <optional>

namespace {

// Selections name units by their place in the stack counted from 1, unlike the positions of
// FindNextActiveStack, which count from 0.
const int kFirst[] = {1};
const int kFirstTwo[] = {1, 2};

// The hexes of a straight row at y: from an odd column the next lies Down
// Right, from an even one Up Right, both at (x + 1, y).
std::vector<std::pair<int, int>> Row(int x0, int x1, int y)
{
    std::vector<std::pair<int, int>> hexes;
    for (int x = x0; x <= x1; ++x)
        hexes.push_back({x, y});
    return hexes;
}

TEST_F(PathSearchTest, AUnitInTravelModeKeepsToTheRoad)
{
    AddPath(Row(1, 13, 5), HEXSIDE_PRIMARY);
    Place(TANKS, 1, 5, TRAVEL_MODE);
    // Steps of equal price are drawn at random, so one good run would prove little. Here the road
    // is the only cheapest way: 12 steps at 1 point, where a step off it costs 2.
    for (int run = 0; run < 10; ++run) {
        CHexList path;
        ASSERT_EQ(m_game->FindStackPath(1, 5, 13, 5, kFirst, 1, path), 0);
        EXPECT_EQ(Hexes(path), Row(1, 13, 5));
    }
}

TEST_F(PathSearchTest, ARiverIsCrossedAtItsBridge)
{
    // The river runs down the east sides of column 7; a heavy bridge spans
    // it at row 3.
    for (int y = 0; y < 10; ++y) {
        // A hex of odd column 7 touches two hexes of column 8, at rows y and y - 1, and both
        // hexsides need the river or the search could slip through. Row 0 has no upper one on the
        // map.
        AddHexside(7, y, 8, y, HEXSIDE_RIVER);
        if (y > 0)
            AddHexside(7, y, 8, y - 1, HEXSIDE_RIVER);
    }
    // The bridge is laid on top of the river, which stays on the hexside. Only this side of (7,3)
    // is spanned; the one to (8,2) remains closed, which is why both ends of the crossing are
    // checked below.
    AddHexside(7, 3, 8, 3, HEXSIDE_HVY_BRIDGE);
    Place(TANKS, 2, 6, TRAVEL_MODE);
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        CHexList path;
        ASSERT_EQ(m_game->FindStackPathWithDetours(2, 6, 13, 4, kFirst, 1, path), 0);
        ExpectConnected(path);
        const auto hexes = Hexes(path);
        int crossings = 0;
        for (size_t i = 1; i < hexes.size(); ++i) {
            if (hexes[i - 1].first == 7 && hexes[i].first == 8) {
                ++crossings;
                EXPECT_EQ(hexes[i - 1], std::make_pair(7, 3));
                EXPECT_EQ(hexes[i], std::make_pair(8, 3));
            }
        }
        // Only steps from west to east are counted. The target lies east of the river, so at least
        // one is needed, and a second would mean a way back over water.
        EXPECT_EQ(crossings, 1);
    }
    // Without detours the walk ends on the west bank unless it meets the
    // bridge head on.
    CHexList path;
    const int shortBy = m_game->FindStackPath(2, 6, 13, 4, kFirst, 1, path);
    EXPECT_TRUE(shortBy == 0 || Hexes(path).back().first == 7) << shortBy;
}

TEST_F(PathSearchTest, DetoursLeadRoundAWallOfWater)
{
    // The wall fills rows 0 to 7 of column 6 and leaves (6,8) and (6,9) open, well below the
    // straight line along row 4.
    for (int y = 0; y < 8; ++y)
        SetTerrain(6, y, KIND_WATER);
    Place(RIFLES, 2, 4);
    CHexList direct;
    // Without detours the walk stops at the water's edge, unless its
    // sideways steps on equal ground happen to carry it round the wall's end.
    const int shortBy = m_game->FindStackPath(2, 4, 10, 4, kFirst, 1, direct);
    const auto [lastX, lastY] = Hexes(direct).back();
    EXPECT_TRUE(shortBy == 0 || lastX == 5) << lastX << "," << lastY;
    // The number returned is the distance from the last hex to the target, not the length of the
    // path: a walk that ends at (5,4) is 5 short of (10,4).
    EXPECT_EQ(shortBy, HexDistance(lastX, lastY, 10, 4));
    for (int run = 0; run < 20; ++run) {
        CHexList path;
        ASSERT_EQ(m_game->FindStackPathWithDetours(2, 4, 10, 4, kFirst, 1, path), 0);
        ExpectConnected(path);
        for (const auto& [x, y] : Hexes(path))
            EXPECT_NE(m_game->GetTerrain(x, y), KIND_WATER) << x << "," << y;
        EXPECT_EQ(Hexes(path).front(), std::make_pair(2, 4));
        EXPECT_EQ(Hexes(path).back(), std::make_pair(10, 4));
    }
}

TEST_F(PathSearchTest, AKnownZoneOfControlIsNotCrossedFromHexToHex)
{
    // Open ground only down column 7 and, dearer, beside it at (6, 3) to
    // (6, 5). The enemy at (8, 4) covers (7, 4) and (7, 5); a multiplier of 0
    // forbids the step between them.
    m_game->m_parameters.m_zocMovementMultiplier = 0;
    // Everything is closed first so that the few hexes opened below are the only possible routes.
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 10; ++y)
            SetTerrain(x, y, KIND_IMPASSIBLE);
    std::vector<std::pair<int, int>> column;
    for (int y = 0; y <= 8; ++y) {
        SetTerrain(7, y, KIND_CLEAR);
        column.push_back({7, y});
    }
    for (int y = 3; y <= 5; ++y)
        SetTerrain(6, y, KIND_FOREST);
    Place(ENEMY_RIFLES, 8, 4);
    Place(RIFLES, 7, 0);
    CHexList path;
    // The enemy is placed but not yet identified, so the zone must not influence the route, even
    // with a multiplier that would forbid the step.
    ASSERT_EQ(m_game->FindStackPath(7, 0, 7, 8, kFirst, 1, path), 0);
    EXPECT_EQ(Hexes(path), column) << "unseen: straight on";

    Identify(0, 8, 4);
    const HexSet zone = {{7, 4}, {7, 5}};
    for (int run = 0; run < 20; ++run) {
        CHexList known;
        ASSERT_EQ(m_game->FindStackPathWithDetours(7, 0, 7, 8, kFirst, 1, known), 0);
        ExpectConnected(known);
        const auto hexes = Hexes(known);
        // Standing in the zone is allowed, only a step between its two hexes is not. The route
        // (7,4), (6,4), (7,5) would pass, because it leaves the zone in between.
        for (size_t i = 1; i < hexes.size(); ++i)
            EXPECT_FALSE(zone.count(hexes[i - 1]) && zone.count(hexes[i]))
                << hexes[i - 1].first << "," << hexes[i - 1].second << " to " << hexes[i].first << ","
                << hexes[i].second;
        EXPECT_TRUE(PathHolds(known, 6, 4) || PathHolds(known, 6, 3) || PathHolds(known, 6, 5));
    }
    // Notional units belong to no side and pay no zone.
    CHexList notional;
    ASSERT_EQ(m_game->FindNotionalUnitPath(7, 0, 7, 8, Record(RIFLES), notional), 0);
    EXPECT_EQ(Hexes(notional), column);
    // The overload without a selection searches for notional foot infantry, so the rifles standing
    // on (7,0) and the identified enemy make no difference to it.
    CHexList infantry;
    ASSERT_EQ(m_game->FindStackPath(7, 0, 7, 8, infantry), 0);
    EXPECT_EQ(Hexes(infantry), column);
}

// A corridor one hex high: (x, 0) to (x + 1, 0) are neighbours.
class PathCorridorTest : public PathSearchTest {
protected:
    // With a single row a hex has at most two neighbours and nothing can be walked round: a
    // refused hex ends the walk just before it.
    void SetUp() override { MakeMap(12, 1); }

    // The price of the step from (x, 0) to (nx, 0) for the first unit of
    // (0, 0), searching toward (tx, 0) (none when negative).
    int StepCost(int x, int nx, int tx = -1, bool avoid = false)
    {
        // Stays empty when no costs could be made. StepCost then answers -1, which cannot be
        // mistaken for 0, the price of a step that is refused.
        std::optional<CMovementStepCosts> costs;
        EXPECT_TRUE(m_game->MakeStackStepCosts(0, 0, kFirst, 1, tx, tx < 0 ? -1 : 0, false, avoid, costs));
        return costs ? costs->GetStepCost(x, 0, nx, 0) : -1;
    }
};

TEST_F(PathCorridorTest, AKnownMinefieldIsAvoidedOrMadeDearAndAnUnknownOneIsNot)
{
    struct Case {
        const char* what;
        int id;
        unsigned int flags;
        bool avoid;
        int cost;
    };
    const Case cases[] = {
        {"open ground", RIFLES, 0, true, CLEAR_COST},
        {"unknown mines", RIFLES, HEX_MINES_2, true, CLEAR_COST},
        {"known mines avoided", RIFLES, HEX_MINES_2 | HEX_MINES_KNOWN, true, 0},
        {"known mines, dear", RIFLES, HEX_MINES_1 | HEX_MINES_KNOWN, false, 20 * CLEAR_COST},
        {"known mines, Russian", ENEMY_TANKS, HEX_MINES_3 | HEX_MINES_KNOWN, false, 2 * CLEAR_COST},
        {"known mines avoided, Russian", ENEMY_TANKS, HEX_MINES_3 | HEX_MINES_KNOWN, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds a new game for each case; otherwise the mines and the unit of the case before
        // would still be on the map.
        SetUp();
        Place(c.id, 0, 0);
        m_game->SetHexFlags(5, 0, c.flags);
        EXPECT_EQ(StepCost(4, 5, -1, c.avoid), c.cost);
        CHexList path;
        const int shortBy = m_game->FindStackPath(0, 0, 11, 0, kFirst, 1, path, false, c.avoid);
        // A refused hex 5 leaves the walk at (4,0), 7 hexes short of column 11. A dear one is
        // still entered, since there is no other way.
        EXPECT_EQ(shortBy, c.cost == 0 ? 7 : 0);
        EXPECT_EQ(Hexes(path).back(), std::make_pair(c.cost == 0 ? 4 : 11, 0));
    }
    // A known minefield that is the target is made dear, never refused.
    SetUp();
    Place(RIFLES, 0, 0);
    m_game->SetHexFlags(5, 0, HEX_MINES_1 | HEX_MINES_KNOWN);
    EXPECT_EQ(StepCost(4, 5, 5, true), 20 * CLEAR_COST);
    CHexList path;
    EXPECT_EQ(m_game->FindStackPath(0, 0, 5, 0, kFirst, 1, path), 0);
}

TEST_F(PathCorridorTest, ASearchKnowsOnlyTheObstaclesItsSideHasSeen)
{
    Place(RIFLES, 0, 0);
    m_game->SetHexFlags(5, 0, HEX_OBSTACLES);
    // With full knowledge switched on, the obstacles would count as known unless the search turned
    // it off for itself. If it were off already, the next check would prove nothing.
    ASSERT_TRUE(m_game->m_fullKnowledge);
    EXPECT_EQ(StepCost(4, 5), CLEAR_COST) << "not seen: not known";
    EXPECT_TRUE(m_game->m_fullKnowledge) << "switched back on";
    Identify(0, 5, 0);
    // The rifles have speed 10 at six points per km/h, so the step is priced at 60 instead of 2.
    EXPECT_EQ(StepCost(4, 5), m_game->GetMovementAllowance(m_game->GetStackAt(0, 0).GetHead()->value))
        << "known: the whole allowance";
}

TEST_F(PathCorridorTest, OnlyTheTargetHexMayBeOverfilled)
{
    m_game->m_parameters.m_maximumStacking = 30;
    Place(RIFLES, 0, 0);
    Place(RIFLES_2, 4, 0);
    Place(RIFLES_2, 5, 0);
    // Together 40 men exceed the limit of 30. Hex 5 holds just as many, but it is the target, so
    // the same sum is accepted there.
    EXPECT_EQ(StepCost(3, 4, 5), 0) << "20 men join 20 on the way";
    EXPECT_EQ(StepCost(4, 5, 5), CLEAR_COST) << "the target";
}

TEST_F(PathCorridorTest, WithDetoursABrokenUnitWalksAtMostAHundredSteps)
{
    MakeMap(130, 1);
    Place(RIFLES, 0, 0, BROKEN);
    CHexList path;
    // The target is 129 steps away. After 100 steps the walk stands on (100,0), 29 short, and the
    // list holds 101 hexes because it includes the start.
    EXPECT_EQ(m_game->FindStackPathWithDetours(0, 0, 129, 0, kFirst, 1, path), 29);
    EXPECT_EQ(path.GetCount(), 101);
    EXPECT_EQ(m_game->FindStackPath(0, 0, 129, 0, kFirst, 1, path), 0) << "no bound without detours";
    m_game->GetStackAt(0, 0).GetHead()->value.ClearStatus(BROKEN);
    EXPECT_EQ(m_game->FindStackPathWithDetours(0, 0, 129, 0, kFirst, 1, path), 0);
}

TEST_F(PathSearchTest, ANotionalUnitMovesAsItsRecordsClassDoes)
{
    // A wall of forest across all rows but the last, as cheap as open ground
    // on foot and closed to tracks.
    for (int c = 0; c < MOVEMENT_CLASS_COUNT; ++c)
        m_game->m_parameters.m_terrainMovementCost[KIND_FOREST][c] = c == MOVEMENT_TRACKED ? 0 : CLEAR_COST;
    for (int y = 0; y < 9; ++y)
        SetTerrain(6, y, KIND_FOREST);
    // Fixes the draws between equal prices, so the tanks' direct walk, which may drift sideways
    // along the wall, ends the same way whenever the test runs.
    CRandomChooser::SetSeed(5);
    for (int run = 0; run < 20; ++run) {
        CHexList rifles;
        ASSERT_EQ(m_game->FindNotionalUnitPath(2, 4, 10, 4, Record(RIFLES), rifles), 0);
        CHexList tanks;
        // Tracks find only (6,9) open in column 6, five rows below the start, and the direct walk
        // does not get there. The search with detours then reuses the same list.
        EXPECT_GT(m_game->FindNotionalUnitPath(2, 4, 10, 4, Record(TANKS), tanks), 0);
        ASSERT_EQ(m_game->FindNotionalUnitPathWithDetours(2, 4, 10, 4, Record(TANKS), tanks), 0);
        EXPECT_TRUE(PathHolds(tanks, 6, 9)) << "round the end of the wall";
        for (const auto& [x, y] : Hexes(tanks))
            EXPECT_NE(m_game->GetTerrain(x, y), KIND_FOREST);
    }
    EXPECT_EQ(m_game->GetStackAt(2, 4).GetCount(), 0) << "nothing is placed";
}

TEST_F(PathSearchTest, EmptyHexesSetANotionalUnitNoStackingLimit)
{
    // A notional unit belongs to no side, and an empty hex to nobody: the
    // stacking limit is not the one of a hex it shares with its own side.
    m_game->m_parameters.m_maximumStacking = 10; // fewer men than the rifles
    CHexList path;
    EXPECT_EQ(m_game->FindNotionalUnitPath(2, 4, 10, 4, Record(RIFLES), path), 0);
    EXPECT_EQ(m_game->FindStackPath(2, 4, 10, 4, path), 0) << "notional foot infantry";
}

TEST_F(PathSearchTest, EqualPricesAreDrawnUniformly)
{
    // On open ground every neighbour that comes no farther costs the same.
    Place(RIFLES, 4, 2);
    const int start = HexDistance(4, 2, 8, 6);
    std::map<std::pair<int, int>, int> second;
    // From (4,2) the target is 6 away. (4,3) and (5,3) are 5 away, (5,2) and (3,3) are 6 away, and
    // the other two neighbours, at 7, must never be the first step.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_game->m_map.GetNeighbour(d, 4, 2, nx, ny) && HexDistance(nx, ny, 8, 6) <= start)
            second[{nx, ny}] = 0;
    }
    ASSERT_EQ(second.size(), 4u) << "two nearer, two as near";
    CRandomChooser::SetSeed(99);
    const int runs = 2000;
    for (int run = 0; run < runs; ++run) {
        CHexList path;
        ASSERT_EQ(m_game->FindStackPath(4, 2, 8, 6, kFirst, 1, path), 0);
        const auto hexes = Hexes(path);
        ASSERT_TRUE(second.count(hexes[1])) << hexes[1].first << "," << hexes[1].second;
        ++second[hexes[1]];
    }
    // Each of the four hexes should come up about 500 times. The margin of 83 is more than four
    // standard deviations (about 19), wide enough for chance but not for a skewed draw.
    for (const auto& [hex, count] : second)
        EXPECT_NEAR(count, runs / 4, runs / 4 / 6) << hex.first << "," << hex.second;
}

TEST_F(PathSearchTest, AHexOffTheMapOrASelectionOfNoUnitFindsNothing)
{
    Place(RIFLES, 2, 2);
    const int beyond[] = {2};
    CHexList path;
    // A hex is put in beforehand to show that a failed search empties the list instead of leaving
    // an old path in it.
    path.Append(CHexPair(0, 0));
    EXPECT_EQ(m_game->FindStackPath(2, 2, 16, 2, kFirst, 1, path), -1);
    EXPECT_EQ(path.GetCount(), 0);
    EXPECT_EQ(m_game->FindStackPathWithDetours(-1, 2, 5, 2, kFirst, 1, path), -1);
    EXPECT_EQ(m_game->FindStackPath(2, 2, 5, 2, beyond, 1, path), -1);
    EXPECT_EQ(m_game->FindNotionalUnitPath(2, 2, 5, 10, Record(RIFLES), path), -1);
    CHexRecordList reachable;
    m_game->FindReachableHexes(2, 2, beyond, 1, reachable);
    EXPECT_EQ(reachable.GetCount(), 0);
    m_game->FindReachableHexes(2, 2, kFirst, 0, reachable);
    EXPECT_EQ(reachable.GetCount(), 0) << "no unit selected";
}

TEST_F(PathSearchTest, ALargerMapIsSearchedAfterTheNextLoad)
{
    // The fixture has already loaded a 16 x 10 map. The new map must be in place before LoadData
    // runs again, and the target (39,29) lies far outside the old bounds.
    m_game->m_map = CHexMap(40, 30);
    ASSERT_TRUE(m_game->LoadData());
    Place(RIFLES, 0, 0);
    CHexList path;
    EXPECT_EQ(m_game->FindStackPath(0, 0, 39, 29, kFirst, 1, path), 0);
    EXPECT_EQ(Hexes(path).back(), std::make_pair(39, 29));
}

// The reachable hexes as {hex: cost}.
std::map<std::pair<int, int>, int> Costs(const CHexRecordList& reachable)
{
    // A map keeps one entry for a hex listed twice, so comparing its size with the list's count
    // reveals duplicates.
    std::map<std::pair<int, int>, int> costs;
    for (const CHexRecord& record : reachable)
        costs[{record.x, record.y}] = record.value;
    return costs;
}

TEST_F(PathSearchTest, TheSlowestSelectedUnitBoundsTheReachableHexes)
{
    Place(RIFLES, 8, 5).m_movementUsed = 50; // 10 points left: five hexes
    Place(TANKS, 8, 5);
    CHexRecordList reachable;
    // Alone, the tanks with 180 points could cross the whole map; the rifles' last 10 points hold
    // the pair to five hexes.
    m_game->FindReachableHexes(8, 5, kFirstTwo, 2, reachable);
    const auto costs = Costs(reachable);
    EXPECT_EQ(static_cast<int>(costs.size()), reachable.GetCount()) << "each hex once";
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 10; ++y) {
            const int distance = HexDistance(8, 5, x, y);
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // The start itself belongs to the result, at distance 0 and cost 0.
            if (distance <= 5) {
                ASSERT_TRUE(costs.count({x, y}));
                EXPECT_EQ(costs.at({x, y}), distance * CLEAR_COST);
            } else {
                EXPECT_FALSE(costs.count({x, y}));
            }
        }
    }
    CHexList path;
    // The path is read back from the list just found. Straight up column 8 is the only way to
    // (8,0) in five steps, so the result does not depend on chance.
    m_game->GetPathToReachableHex(reachable, path, 8, 5, 8, 0);
    EXPECT_EQ(Hexes(path), (std::vector<std::pair<int, int>>{{8, 5}, {8, 4}, {8, 3}, {8, 2}, {8, 1}, {8, 0}}));
}

TEST_F(PathSearchTest, AnUnmovedUnitMayAlsoReachEveryHexItsOneMoveAllows)
{
    // Forest costs more than the rifles' 60 points; water is closed.
    for (int c = 0; c < MOVEMENT_CLASS_COUNT; ++c)
        m_game->m_parameters.m_terrainMovementCost[KIND_FOREST][c] = 70;
    SetTerrain(8, 4, KIND_FOREST);
    SetTerrain(8, 6, KIND_WATER);
    struct Case {
        int used;
        bool forest;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.used);
        // Place adds at the bottom of the stack and kFirst selects the top, so without this the
        // second case would still move the rifles of the first.
        m_game->GetStackAt(8, 5).Clear();
        Place(RIFLES, 8, 5).m_movementUsed = c.used;
        CHexRecordList reachable;
        m_game->FindReachableHexes(8, 5, kFirst, 1, reachable);
        const auto costs = Costs(reachable);
        // Unmoved rifles may enter the forest for 70 points although they have only 60. One point
        // already spent takes that right away, and the 59 left are not enough.
        EXPECT_EQ(costs.count({8, 4}), c.forest ? 1u : 0u);
        if (c.forest) {
            EXPECT_EQ(costs.at({8, 4}), 70);
        }
        // The one free move does not open closed ground: a terrain cost of 0 means no entry,
        // however fresh the unit is.
        EXPECT_FALSE(costs.count({8, 6}));
        EXPECT_TRUE(costs.count({8, 3})) << "round the forest";
        CHexList path;
        m_game->GetPathToReachableHex(reachable, path, 8, 5, 8, 4);
        // The path is the start and the forest hex. For a hex that is not among the reachable ones
        // it comes back empty.
        EXPECT_EQ(path.GetCount(), c.forest ? 2 : 0);
    }
}

} // namespace
