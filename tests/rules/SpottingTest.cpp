#include "SightGame.h"

#include "CRandom.h"

#include <algorithm>
#include <vector>

namespace {

using Hex = std::pair<int, int>;

class SpottingTest : public SightTest {
protected:
    std::vector<Hex> ListChanges(CHexList& list)
    {
        m_game.RecomputeAndListChanges(list);
        std::vector<Hex> hexes;
        for (const CHexPair& hex : list)
            hexes.push_back({hex.GetX(), hex.GetY()});
        return hexes;
    }
    std::vector<Hex> ListChanges()
    {
        CHexList list;
        return ListChanges(list);
    }
    void MoveStack(Hex from, Hex to)
    {
        m_game.GetStackAt(to.first, to.second) = std::move(m_game.GetStackAt(from.first, from.second));
    }
    // The value the global generator gives after `draws` draws from the seed.
    static double NextAfterDraws(int seed, int draws)
    {
        SetRandomSeed(seed);
        for (int i = 0; i < draws; ++i)
            Random();
        return Random();
    }
};

TEST_F(SpottingTest, SightBetweenTheSidesIsMutualAndBrokenUnitsOnlyDetect)
{
    struct Case {
        bool moverBroken;
        bool enemyBroken;
        int moverSeesEnemy;
        int enemySeesMover;
    };
    const Case cases[] = {
        {false, false, SPOT_IDENTIFIED, SPOT_IDENTIFIED},
        {false, true, SPOT_IDENTIFIED, SPOT_DETECTED},
        {true, false, SPOT_DETECTED, SPOT_IDENTIFIED},
        {true, true, SPOT_DETECTED, SPOT_DETECTED},
    };
    for (const Case& c : cases) {
        m_game.GetStackAt(2, 2).Clear();
        m_game.GetStackAt(2, 4).Clear();
        Place(5, 2, 2, c.moverBroken ? BROKEN : 0u);
        Place(21, 2, 4, c.enemyBroken ? BROKEN : 0u);
        m_game.RecomputeSpotting();
        SCOPED_TRACE(testing::Message() << "mover broken " << c.moverBroken << " enemy broken " << c.enemyBroken);
        EXPECT_EQ(Level(0, 2, 4), c.moverSeesEnemy);
        EXPECT_EQ(Level(1, 2, 2), c.enemySeesMover);
        EXPECT_EQ(Level(0, 2, 2), SPOT_IDENTIFIED);
        EXPECT_EQ(Level(1, 2, 4), SPOT_IDENTIFIED);
    }
}

TEST_F(SpottingTest, OneUnbrokenUnitOfAStackIsEnoughToIdentify)
{
    Place(5, 2, 2, BROKEN);
    Place(6, 2, 2);
    Place(21, 2, 4, BROKEN);
    m_game.RecomputeSpotting();
    EXPECT_EQ(Level(0, 2, 4), SPOT_IDENTIFIED);
    EXPECT_EQ(Level(1, 2, 2), SPOT_DETECTED);
}

TEST_F(SpottingTest, RecomputeStartsFromNothingAndLeavesUnseenWhatNoOneSees)
{
    // The side to move at (0, 0) and (1, 0); the enemy beyond range at
    // (0, 5), behind a forest at (0, 3), and in sight of both at (3, 1). The
    // hexes of one side never look at each other.
    Place(5, 0, 0);
    Place(6, 1, 0);
    Place(21, 0, 5);
    Place(22, 0, 3);
    SetTerrain(0, 2, KIND_FOREST);
    Place(23, 3, 1);
    for (const auto& [x, y] : AllHexesBut({})) {
        SetLevel(0, x, y, SPOT_IDENTIFIED);
        SetLevel(1, x, y, SPOT_DETECTED);
        m_game.SetHexFlags(x, y, HEX_RECON_SPOTTED);
    }
    m_game.RecomputeSpotting();

    const HexSet ownOfSide0{{0, 0}, {1, 0}};
    const HexSet ownOfSide1{{0, 5}, {0, 3}, {3, 1}};
    for (const auto& [x, y] : AllHexesBut({})) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const bool seenBy0 = ownOfSide0.count({x, y}) || (x == 3 && y == 1);
        const bool seenBy1 = ownOfSide1.count({x, y}) || ownOfSide0.count({x, y});
        EXPECT_EQ(Level(0, x, y), seenBy0 ? SPOT_IDENTIFIED : SPOT_UNSEEN);
        EXPECT_EQ(Level(1, x, y), seenBy1 ? SPOT_IDENTIFIED : SPOT_UNSEEN);
        EXPECT_FALSE(m_game.TestHexFlags(x, y, HEX_RECON_SPOTTED));
    }
}

TEST_F(SpottingTest, RecomputeFindsHeldHexesAndWorksInEveryRow)
{
    // A map whose columns do not split into equal parts. In each row y in
    // turn, with a range of 1: side 0 at (0, y) next to side 1 at (1, y),
    // side 1 at (2, y) next to mines at (3, y).
    MakeMap(5, 19);
    m_game.m_visibility = 1;
    for (int mover = 0; mover < 2; ++mover) {
        for (int y = 0; y < 19; ++y) {
            for (const auto& [x, place] : AllHexesBut({})) {
                m_game.GetStackAt(x, place).Clear();
                m_game.ClearHexFlags(x, place, HEX_MINES_1);
            }
            Place(5, 0, y);
            Place(21, 1, y);
            Place(22, 2, y);
            m_game.SetHexFlags(3, y, HEX_MINES_1);
            m_game.m_turnRecord.m_side = mover;
            m_game.RecomputeSpotting();

            const HexSet seenBy0{{0, y}, {1, y}};
            const HexSet seenBy1{{0, y}, {1, y}, {2, y}, {3, y}};
            SCOPED_TRACE(testing::Message() << "side " << mover << " to move, row " << y);
            for (const auto& [x, place] : AllHexesBut({})) {
                EXPECT_EQ(Level(0, x, place), seenBy0.count({x, place}) ? SPOT_IDENTIFIED : SPOT_UNSEEN) << x << ", " << place;
                EXPECT_EQ(Level(1, x, place), seenBy1.count({x, place}) ? SPOT_IDENTIFIED : SPOT_UNSEEN) << x << ", " << place;
            }
        }
    }
}

TEST_F(SpottingTest, WorksInAnEmptyHexBecomeKnownToEverySideThatSeesThem)
{
    struct Case {
        unsigned int flag;
        bool works;
    };
    const Case cases[] = {
        {HEX_IMPROVED, true}, {HEX_TRENCH, true},    {HEX_PILLBOX, true},  {HEX_BUNKER, true},
        {HEX_MINES_1, true},  {HEX_MINES_2, true},   {HEX_MINES_3, true},  {HEX_OBSTACLES, true},
        {HEX_CHEMICALS, true}, {HEX_RUBBLE, false},  {HEX_MINES_KNOWN, false},
    };
    // A broken unit of the side not moving two hexes from the works; the
    // side to move beyond range.
    Place(21, 4, 4, BROKEN);
    Place(5, 4, 0);
    for (const Case& c : cases) {
        m_game.ClearHexFlags(4, 6, ~0u);
        m_game.SetHexFlags(4, 6, c.flag);
        m_game.RecomputeSpotting();
        EXPECT_EQ(Level(1, 4, 6), c.works ? SPOT_IDENTIFIED : SPOT_UNSEEN) << "flag " << c.flag;
        EXPECT_EQ(Level(0, 4, 6), SPOT_UNSEEN) << "flag " << c.flag;
    }
    // Works the line of sight cannot reach stay unknown.
    m_game.SetHexFlags(4, 6, HEX_MINES_1);
    SetTerrain(4, 5, KIND_FOREST);
    m_game.RecomputeSpotting();
    EXPECT_EQ(Level(1, 4, 6), SPOT_UNSEEN);
    // A neighbour sees them even when nothing farther is visible.
    m_game.m_visibility = 0;
    Place(22, 4, 7, BROKEN);
    m_game.RecomputeSpotting();
    EXPECT_EQ(Level(1, 4, 6), SPOT_IDENTIFIED);
}

TEST_F(SpottingTest, RecomputeCountsUnitsThatTheOccupancyTestHides)
{
    // A unit of side 1 at (0, 1) stands between (0, 0) and (0, 2); the
    // occupancy test hides side 1's hexes.
    Place(5, 0, 0);
    Place(21, 0, 1);
    Place(22, 0, 2);
    m_game.m_unseenSide = 1;
    EXPECT_TRUE(m_game.TestLineOfSight(0, 0, 0, 2));
    m_game.RecomputeSpotting();
    EXPECT_EQ(Level(0, 0, 1), SPOT_IDENTIFIED);
    EXPECT_EQ(Level(0, 0, 2), SPOT_UNSEEN);
    EXPECT_TRUE(m_game.TestLineOfSight(0, 0, 0, 2)) << "the count-all-units flag outlived the recompute";
}

class DetectionTest : public SpottingTest {
protected:
    // A wide map; the side not moving at (0, 1) with a unit of strength 400
    // (Road 400: the chance is 10 / distance times the viewer's percentage).
    void SetUp() override
    {
        MakeMap(14, 4);
        m_game.m_parameters.m_roadStacking = 400;
        m_game.m_parameters.m_counterbattery[0] = 100;
        m_game.m_parameters.m_dustSpotting[0] = 100;
    }
    CPlacedUnit& PlaceTarget(unsigned int status)
    {
        CPlacedUnit& unit = Place(21, 0, 1, status);
        unit.m_strength = 400;
        return unit;
    }
};

TEST_F(DetectionTest, MarkedArtilleryIsDetectedWithinTenHexes)
{
    struct Case {
        int viewerColumn; // the side to move's hex (x, 1)
        int percent;
        bool detected;
        int draws;
    };
    const Case cases[] = {
        {5, 100, true, 1},  // chance 2: certain
        {10, 100, true, 1}, // chance 1
        {5, 0, false, 1},   // drawn, never below 0
        {12, 100, false, 0}, // nearest viewer beyond ten hexes: no draw
    };
    for (const Case& c : cases) {
        m_game.GetStackAt(0, 1).Clear();
        for (int x = 1; x < 14; ++x)
            m_game.GetStackAt(x, 1).Clear();
        Place(5, c.viewerColumn, 1);
        const CPlacedUnit& target = PlaceTarget(COUNTERBATTERY_MARK | TRAVEL_MODE);
        m_game.m_parameters.m_counterbattery[0] = c.percent;
        const double next = NextAfterDraws(11, c.draws);
        SetRandomSeed(11);
        m_game.RecomputeSpotting();
        SCOPED_TRACE(testing::Message() << "viewer at " << c.viewerColumn << " percent " << c.percent);
        EXPECT_EQ(Random(), next) << "draws";
        EXPECT_EQ(Level(0, 0, 1), c.detected ? SPOT_DETECTED : SPOT_UNSEEN);
        EXPECT_EQ(m_game.TestHexFlags(0, 1, HEX_RECON_SPOTTED), c.detected);
        EXPECT_FALSE(target.HasStatus(COUNTERBATTERY_MARK));
        EXPECT_TRUE(target.HasStatus(TRAVEL_MODE));
    }
}

TEST_F(DetectionTest, OneDetectionSparesTheOtherUnitsOfTheHexTheirDraws)
{
    Place(5, 5, 1);
    PlaceTarget(COUNTERBATTERY_MARK);
    PlaceTarget(COUNTERBATTERY_MARK | MOVED_MARK);
    const double next = NextAfterDraws(3, 1);
    SetRandomSeed(3);
    m_game.RecomputeSpotting();
    EXPECT_EQ(Random(), next);
    for (const CPlacedUnit& unit : m_game.GetStackAt(0, 1))
        EXPECT_FALSE(unit.HasStatus(COUNTERBATTERY_MARK | MOVED_MARK));
}

TEST_F(DetectionTest, DustIsSeenOnlyByDaylightOnNormalGround)
{
    struct Case {
        int hour;
        int condition;
        bool detected;
    };
    const Case cases[] = {
        {NOON, CONDITION_NORMAL, true},  {4, CONDITION_NORMAL, true},    {18, CONDITION_NORMAL, true},
        {NIGHT, CONDITION_NORMAL, false}, {NOON, CONDITION_SOFT, false}, {NOON, CONDITION_MUD, false},
        {NOON, CONDITION_SNOW, false},   {NOON, CONDITION_FROZEN, false},
    };
    // The viewer two hexes off along a row, both hexes of the hexside
    // between them forest: only the dust can give the target away.
    SetTerrain(1, 1, KIND_FOREST);
    SetTerrain(1, 2, KIND_FOREST);
    for (const Case& c : cases) {
        m_game.GetStackAt(0, 1).Clear();
        m_game.GetStackAt(2, 1).Clear();
        CPlacedUnit& viewer = Place(5, 2, 1, MOVED_MARK);
        const CPlacedUnit& target = PlaceTarget(MOVED_MARK);
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        m_game.m_groundCondition = c.condition;
        m_game.RecomputeSpotting();
        SCOPED_TRACE(testing::Message() << "hour " << c.hour << " ground " << c.condition);
        EXPECT_EQ(Level(0, 0, 1), c.detected ? SPOT_DETECTED : SPOT_UNSEEN);
        EXPECT_FALSE(target.HasStatus(MOVED_MARK));
        EXPECT_TRUE(viewer.HasStatus(MOVED_MARK)) << "the side to move keeps its marks";
    }
}

TEST_F(DetectionTest, DustCarriesTwiceTheVisibilityRange)
{
    // Visibility 2 by day: dust within 4 hexes.
    m_game.m_visibility = 2;
    for (int column : {4, 5}) {
        m_game.GetStackAt(0, 1).Clear();
        m_game.GetStackAt(4, 1).Clear();
        Place(5, column, 1);
        PlaceTarget(MOVED_MARK);
        m_game.RecomputeSpotting();
        EXPECT_EQ(Level(0, 0, 1), column == 4 ? SPOT_DETECTED : SPOT_UNSEEN) << column;
        m_game.GetStackAt(column, 1).Clear();
    }
}

TEST_F(SpottingTest, ListsExactlyTheHexesWhoseLevelsChangedEachOnce)
{
    // Side 0 at (1, 1); side 1 far off at (1, 6) and at (6, 1), which a
    // single-hex update finds seen from (5, 1).
    Place(5, 1, 1);
    Place(21, 1, 6);
    Place(22, 6, 1);
    m_game.RecomputeSpotting();
    EXPECT_TRUE(ListChanges().empty());

    Place(6, 6, 3);
    m_game.UpdateHexSpotting(6, 1);
    EXPECT_EQ(Level(0, 6, 1), SPOT_IDENTIFIED);
    MoveStack({1, 6}, {1, 3});

    CHexList list;
    list.Append(CHexPair(7, 7));
    const std::vector<Hex> expected{{7, 7}, {1, 1}, {1, 3}, {1, 6}, {6, 1}, {6, 3}};
    EXPECT_EQ(ListChanges(list), expected);
    EXPECT_TRUE(ListChanges().empty()) << "the single-hex marks are cleared once listed";
}

TEST_F(SpottingTest, ListsAReconMarkedHexEvenWhenItsLevelsStayed)
{
    // A broken viewer only detects the battery's hex; the battery's fire
    // mark detects it as well and marks it.
    Place(5, 0, 0, BROKEN);
    m_game.m_parameters.m_roadStacking = 1;
    Place(21, 0, 2, COUNTERBATTERY_MARK);
    m_game.RecomputeSpotting();
    ASSERT_EQ(Level(0, 0, 2), SPOT_DETECTED);
    ASSERT_TRUE(m_game.TestHexFlags(0, 2, HEX_RECON_SPOTTED));

    m_game.GetStackAt(0, 2).GetHead()->value.SetStatus(COUNTERBATTERY_MARK);
    EXPECT_EQ(ListChanges(), (std::vector<Hex>{{0, 2}}));
}

TEST_F(SpottingTest, SingleHexUpdateIdentifiesOnlyWhatAnUnbrokenUnitSeesNow)
{
    // Side 1 looks from (2, 1) at side 0's hex (2, 4), three hexes off.
    struct Case {
        const char* name;
        bool viewerBroken;
        bool forest;
        int before;
        int after;
        bool listed; // by the next listing of changes
    };
    const Case cases[] = {
        {"seen", false, false, SPOT_UNSEEN, SPOT_IDENTIFIED, true},
        {"seen when detected", false, false, SPOT_DETECTED, SPOT_IDENTIFIED, true},
        {"only broken viewers", true, false, SPOT_UNSEEN, SPOT_UNSEEN, true},
        {"out of sight", false, true, SPOT_DETECTED, SPOT_DETECTED, true},
        {"already identified", false, false, SPOT_IDENTIFIED, SPOT_IDENTIFIED, false},
    };
    for (const Case& c : cases) {
        m_game.GetStackAt(2, 1).Clear();
        m_game.GetStackAt(2, 4).Clear();
        SetTerrain(2, 3, c.forest ? KIND_FOREST : KIND_CLEAR);
        Place(21, 2, 1, c.viewerBroken ? BROKEN : 0u);
        Place(5, 2, 4);
        m_game.RecomputeSpotting();
        SetLevel(1, 2, 4, c.before);
        m_game.UpdateHexSpotting(2, 4);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Level(1, 2, 4), c.after);
        // The listing recomputes: a level the update set and the recompute
        // keeps is listed for the update's mark alone.
        const std::vector<Hex> listed = ListChanges();
        EXPECT_EQ(std::count(listed.begin(), listed.end(), Hex(2, 4)), c.listed ? 1 : 0);
    }
}

TEST_F(SpottingTest, SingleHexUpdateOfAnEmptyHexLooksForTheSideToMove)
{
    // Mines at (3, 3): side 0 sees them from (3, 1), side 1 not from (3, 7).
    m_game.SetHexFlags(3, 3, HEX_MINES_1);
    Place(5, 3, 1);
    Place(21, 3, 7);
    m_game.RecomputeSpotting();
    SetLevel(0, 3, 3, SPOT_UNSEEN);

    m_game.m_turnRecord.m_side = 1;
    m_game.UpdateHexSpotting(3, 3);
    EXPECT_EQ(Level(0, 3, 3), SPOT_UNSEEN);
    EXPECT_EQ(Level(1, 3, 3), SPOT_UNSEEN);

    m_game.m_turnRecord.m_side = 0;
    m_game.UpdateHexSpotting(3, 3);
    EXPECT_EQ(Level(0, 3, 3), SPOT_IDENTIFIED);
    // The recompute keeps that level: the hex is listed for the update alone.
    EXPECT_EQ(ListChanges(), (std::vector<Hex>{{3, 3}}));

    // An update that finds the hex identified already raises nothing.
    m_game.UpdateHexSpotting(3, 3);
    EXPECT_TRUE(ListChanges().empty());
}

TEST_F(SpottingTest, AHexIsSeenByAnUnbrokenUnitOfTheSideInRangeAndSight)
{
    struct Case {
        const char* name;
        Hex viewer;
        unsigned int status;
        bool forest;
        bool seen;
    };
    const Case cases[] = {
        {"in sight", {2, 1}, 0, false, true},
        {"at the range", {2, 0}, 0, false, true},
        {"broken", {2, 1}, BROKEN, false, false},
        {"behind a forest", {2, 1}, 0, true, false},
        {"beyond the range", {2, 7}, 0, false, false},
    };
    Place(21, 2, 3);
    for (const Case& c : cases) {
        for (const auto& [x, y] : AllHexesBut({{2, 3}}))
            m_game.GetStackAt(x, y).Clear();
        SetTerrain(2, 2, c.forest ? KIND_FOREST : KIND_CLEAR);
        Place(5, c.viewer.first, c.viewer.second, c.status);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_game.IsHexSeenBySide(2, 3, 0), c.seen);
        EXPECT_TRUE(CGameLineOfSight::GetBlockedHex().IsNone());
    }
}

TEST_F(SpottingTest, SpottedMeansIdentifiedOrSeenNow)
{
    // Four hexes apart, visibility 3.
    Place(21, 2, 3);
    Place(5, 6, 3);
    EXPECT_FALSE(m_game.IsHexSpotted(2, 3, -1));
    SetLevel(0, 2, 3, SPOT_DETECTED);
    EXPECT_FALSE(m_game.IsHexSpotted(2, 3, 0));
    SetLevel(0, 2, 3, SPOT_IDENTIFIED);
    EXPECT_TRUE(m_game.IsHexSpotted(2, 3, -1));
    EXPECT_FALSE(m_game.IsHexSpotted(6, 3, -1)) << "side 1 neither identifies nor sees side 0";
    MoveStack({6, 3}, {4, 3});
    EXPECT_TRUE(m_game.IsHexSpotted(4, 3, -1));
    EXPECT_TRUE(m_game.IsHexSpotted(4, 3, 1));
}

TEST_F(SpottingTest, AFirerIsSpottedForBySeeingUnitsUnderItsCommand)
{
    // The target (6, 3); the spotter two hexes off at (6, 5), the firer far
    // off at (0, 0).
    struct Case {
        const char* name;
        int firer;
        int spotter;
        unsigned int status;
        bool forest;
        bool recon;
        bool spotted;
    };
    const Case cases[] = {
        {"company of the battery's division", 4, 5, 0, false, false, true},
        {"the division's HQ", 4, 2, 0, false, false, true},
        {"another division", 4, 12, 0, false, false, false},
        {"broken", 4, 5, BROKEN, false, false, false},
        {"out of sight", 4, 5, 0, true, false, false},
        {"recon marked", 4, 12, 0, true, true, true},
        {"no commanding organisation", 16, 12, 0, false, false, true},
        {"the enemy", 16, 22, 0, false, false, false},
    };
    Place(21, 6, 3);
    for (const Case& c : cases) {
        m_game.GetStackAt(6, 5).Clear();
        SetTerrain(6, 4, c.forest ? KIND_FOREST : KIND_CLEAR);
        m_game.ClearHexFlags(6, 3, HEX_RECON_SPOTTED);
        if (c.recon)
            m_game.SetHexFlags(6, 3, HEX_RECON_SPOTTED);
        Place(c.spotter, 6, 5, c.status);
        const CPlacedUnit firer = CPlacedUnit::FromUnit(m_game.m_ob.FindById(c.firer)->AsUnit());
        EXPECT_EQ(m_game.IsHexSpottedForUnit(firer, 6, 3), c.spotted) << c.name;
    }
}

} // namespace
