#include "CRandom.h"
#include "CommandFixture.h"

#include <functional>

namespace {

// Moves go Up from (3, 4) to (3, 3) unless a test says otherwise.
constexpr int FX = 3;
constexpr int FY = 4;
constexpr int TX = 3;
constexpr int TY = 3;

class MoveTest : public CommandTest {
protected:
    std::string HexesText(int x0, int y0, int x1, int y1) const { return HexText(x0, y0) + "|" + HexText(x1, y1); }
    std::string Move(int x, int y, int nx, int ny, int* positions, int count)
    {
        return m_game.MoveSelectedUnits(x, y, nx, ny, positions, count).GetText();
    }
};

} // namespace

TEST_F(MoveTest, RefusalsComeInOrderAndChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int nx;
        int ny;
        int count; // selected from the top
        const char* reason;
    };
    const Case cases[] = {
        {"nothing selected", [] {}, TX, TY, 0, "No units have been selected to move"},
        {"the enemy's units", [this] { m_game.m_turnRecord.m_side = 1; }, TX, TY, 1,
         "Cannot move units from other side"},
        {"enemy in the target", [this] { Place(ENEMY_RIFLES, TX, TY); }, TX, TY, 1,
         "Cannot move into hex containing enemy units"},
        {"two hexes away", [] {}, 3, 2, 1, "Cannot move units to non-adjacent hex"},
        {"off the map", [] {}, 3, -1, 1, "Cannot move units to non-adjacent hex"},
        {"locking zones of control",
         [this] {
             Place(ENEMY_RIFLES, 4, 3); // beside both hexes
             m_game.SetOptionalRules(RULE_LOCKING_ZOC);
         },
         TX, TY, 1, "Cannot move units from enemy ZOC to enemy ZOC"},
        {"no moves between zones",
         [this] {
             Place(ENEMY_RIFLES, 4, 3);
             m_game.m_parameters.m_zocMovementMultiplier = 0;
         },
         TX, TY, 1, "Cannot move units from enemy ZOC to enemy ZOC"},
        {"not the movement phase",
         [this] {
             m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
             m_game.m_turnRecord.m_phase = PHASE_OFFENSIVE_FIRE;
         },
         TX, TY, 1, "Cannot move units unless in Movement Phase"},
        {"stacking", [this] {
             Place(RIFLES, TX, TY);
             m_game.m_parameters.m_maximumStacking = 150;
         },
         TX, TY, 1, "Movement exceeds maximum stacking limitation"},
        {"the unit's own cost refusal", [this] { SetTerrain(TX, TY, KIND_IMPASSIBLE); },
         TX, TY, 1, "Unit is blocked by terrain"},
        {"points spent", [this] { m_game.GetStackAt(FX, FY).GetHead()->value.m_movementUsed = 20; },
         TX, TY, 1, "Movement allowance exceeded"},
        {"the second unit refuses",
         [this] { Place(GUNS, FX, FY); }, // a towed gun out of Travel Mode
         TX, TY, 2, "Unit must be in Travel Mode to move"},
    };
    for (const Case& c : cases) {
        SetUp();
        Place(RIFLES, FX, FY);
        c.arrange();
        const std::string before = HexesText(FX, FY, TX, TY);
        int positions[] = {1, 2};
        EXPECT_EQ(Move(FX, FY, c.nx, c.ny, positions, c.count), c.reason) << c.what;
        EXPECT_EQ(HexesText(FX, FY, TX, TY), before) << c.what;
        EXPECT_FALSE(m_game.HasUndo()) << c.what;
    }
}

TEST_F(MoveTest, AMoveChargesTheUnitsAndRenumbersTheSelection)
{
    Place(RIFLES, FX, FY);
    Place(ENGINEERS, FX, FY, DIGGING_IN | LAYING_MINES | FACED | STOCKPILED);
    Place(TANKS, FX, FY);
    Place(HQ_UNIT, TX, TY);
    m_game.GetStackAt(FX, FY).GetHead()->next->value.m_marks = MARK_COMMITTED_TO_ASSAULT;
    int positions[] = {3, 2};
    ASSERT_EQ(Move(FX, FY, TX, TY, positions, 2), "");

    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[1], 2);
    ASSERT_EQ(m_game.CountUnitsInHex(TX, TY), 3);
    EXPECT_EQ(m_game.CountUnitsInHex(FX, FY), 1);
    const CPlacedUnit& tanks = At(TX, TY, 1);
    const CPlacedUnit& engineers = At(TX, TY, 2);
    EXPECT_EQ(tanks.m_unit->m_id, TANKS);
    EXPECT_EQ(engineers.m_unit->m_id, ENGINEERS);
    EXPECT_EQ(tanks.m_movementUsed, 6);
    EXPECT_EQ(engineers.m_movementUsed, 6);
    EXPECT_EQ(engineers.m_status, FUEL_USED | ACTED | MOVED_MARK) << "the move ends every activity";
    EXPECT_EQ(engineers.m_marks, 0u);
    EXPECT_EQ(tanks.m_facing, CHexDirection(CHexDirection::UP));
    EXPECT_EQ(m_game.m_spotLevels[0].At(TX, TY), SPOT_IDENTIFIED);
    EXPECT_EQ(m_game.GetTrail(FX, FY), 1) << "the trail points Up";

    m_game.UndoLastMovement();
    EXPECT_EQ(m_game.CountUnitsInHex(FX, FY), 3);
    EXPECT_EQ(At(FX, FY, 2).m_status, DIGGING_IN | LAYING_MINES | FACED | STOCKPILED);
    EXPECT_EQ(m_game.CountUnitsInHex(TX, TY), 1);
}

TEST_F(MoveTest, AFreshUnitMakesOneMoveWhateverItCostsUnlessItSavesPointsForFire)
{
    // Forest and a stream in mud: 24 + 4 points, more than the 24 a rifle
    // company has.
    struct Case {
        const char* what;
        unsigned int status;
        int used;
        const char* reason;
        int usedAfter;
    };
    const Case cases[] = {
        {"fresh", 0, 0, "", 28},
        {"one point used", 0, 1, "Movement allowance exceeded", 1},
        {"saving for fire", SAVED_MOVEMENT_COSTS, 0, "Movement allowance exceeded", 0},
    };
    for (const Case& c : cases) {
        SetUp();
        SetTerrain(TX, TY, KIND_FOREST);
        SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_STREAM);
        m_game.m_groundCondition = CONDITION_MUD;
        CPlacedUnit& rifles = Place(RIFLES, FX, FY, c.status);
        rifles.m_movementUsed = c.used;
        int positions[] = {1};
        EXPECT_EQ(Move(FX, FY, TX, TY, positions, 1), c.reason) << c.what;
        const int x = *c.reason ? FX : TX;
        const int y = *c.reason ? FY : TY;
        EXPECT_EQ(At(x, y, 1).m_movementUsed, c.usedAfter) << c.what;
    }
}

TEST_F(MoveTest, SavedPointsForFireArePaidOnTopOfEachMove)
{
    CPlacedUnit& rifles = Place(RIFLES, FX, FY, SAVED_MOVEMENT_COSTS);
    rifles.m_movementUsed = 2;
    int positions[] = {1};
    ASSERT_EQ(Move(FX, FY, TX, TY, positions, 1), "");
    EXPECT_EQ(At(TX, TY, 1).m_movementUsed, 2 + 6 + 8) << "the move and a third of 24 points";
}

TEST_F(MoveTest, EveryUnitPaysTheCostTheMoveWasCheckedAt)
{
    // Rifles swim the river only beside an idle engineer; the engineer moving
    // with them and paying first must not make their crossing free.
    SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_RIVER);
    Place(ENGINEERS, FX, FY, TRAVEL_MODE);
    Place(RIFLES, FX, FY, TRAVEL_MODE);
    int positions[] = {1, 2};
    ASSERT_EQ(Move(FX, FY, TX, TY, positions, 2), "");
    EXPECT_EQ(At(TX, TY, 1).m_movementUsed, 24) << "the engineers' whole allowance";
    EXPECT_EQ(At(TX, TY, 2).m_movementUsed, 24) << "the rifles' whole allowance";
}

TEST_F(MoveTest, PhasedTurnsEndTheMoveInAnEnemyZone)
{
    m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
    Place(ENEMY_RIFLES, 3, 2); // beside the target only
    Place(TANKS, FX, FY); // 40 points in phased turns
    int positions[] = {1};
    ASSERT_EQ(Move(FX, FY, TX, TY, positions, 1), "");
    EXPECT_EQ(At(TX, TY, 1).m_movementUsed, 40);
    EXPECT_EQ(m_game.m_spotLevels[0].At(3, 2), SPOT_IDENTIFIED) << "contact with the enemy beside the target";

    SetUp();
    Place(ENEMY_RIFLES, 3, 2);
    Place(TANKS, FX, FY);
    ASSERT_EQ(Move(FX, FY, TX, TY, positions, 1), "");
    EXPECT_EQ(At(TX, TY, 1).m_movementUsed, 6) << "unphased turns go on";
}

TEST_F(MoveTest, BrokenUnitsMakeNoContact)
{
    Place(ENEMY_RIFLES, 3, 2);
    SetLevel(0, 3, 2, SPOT_DETECTED); // known, so moving nearer is refused
    Place(RIFLES, 3, 5, BROKEN);
    int positions[] = {1};
    EXPECT_EQ(Move(3, 5, FX, FY, positions, 1), "Broken units cannot move closer to enemy units");
    SetLevel(0, 3, 2, SPOT_UNSEEN);
    ASSERT_EQ(Move(3, 5, FX, FY, positions, 1), "");
    ASSERT_EQ(Move(FX, FY, TX, TY, positions, 1), "");
    EXPECT_EQ(m_game.m_spotLevels[0].At(3, 2), SPOT_UNSEEN);
}

TEST_F(MoveTest, ARefusedMoveIntoObstaclesRevealsThem)
{
    m_game.SetHexFlags(TX, TY, HEX_OBSTACLES);
    Place(RIFLES, FX, FY);
    m_game.GetStackAt(FX, FY).GetHead()->value.m_movementUsed = 20;
    int positions[] = {1};
    EXPECT_EQ(Move(FX, FY, TX, TY, positions, 1), "Movement allowance exceeded");
    EXPECT_EQ(m_game.m_spotLevels[0].At(TX, TY), SPOT_IDENTIFIED);
    EXPECT_EQ(m_game.m_spotLevels[1].At(TX, TY), SPOT_UNSEEN);
}

TEST_F(MoveTest, MineClearersStartClearingAndArtillerySetsUp)
{
    m_game.SetHexFlags(TX, TY, HEX_MINES_1);
    m_game.SetOptionalRules(RULE_ARTILLERY_SET_UP);
    m_game.m_parameters.m_artillerySetUp[0] = 50;
    Place(FLAIL, FX, FY, CLEARING);
    Place(GUNS, FX, FY, TRAVEL_MODE);
    Place(TANKS, FX, FY, CLEARING);
    int positions[] = {1, 2, 3};
    ASSERT_EQ(Move(FX, FY, TX, TY, positions, 3), "");
    EXPECT_TRUE(At(TX, TY, 1).HasStatus(CLEARING));
    EXPECT_FALSE(At(TX, TY, 1).HasStatus(SETTING_UP));
    EXPECT_TRUE(At(TX, TY, 2).HasStatus(SETTING_UP));
    EXPECT_FALSE(At(TX, TY, 3).HasStatus(CLEARING)) << "tanks cannot clear mines";
    EXPECT_TRUE(m_game.TestHexFlags(TX, TY, HEX_MINES_KNOWN));
}

TEST_F(MoveTest, VehiclesBreakDownByTheirSidesRate)
{
    struct Case {
        const char* what;
        int id;
        unsigned int status;
        int strength;
        int breakdown;
        int strengthAfter;
    };
    // The chance is strength x rate x cost / (quality x 40000): 10 x 1000
    // x 6 / 40000 is above 1 for quality C.
    const Case cases[] = {
        {"tanks", TANKS, 0, 10, 1000, 9},
        {"no breakdown rate", TANKS, 0, 10, 0, 10},
        {"a last vehicle", TANKS, 0, 1, 1000, 1},
        {"by rail", TANKS, RAIL_MODE | TRAVEL_MODE, 10, 1000, 10},
        {"men", RIFLES, 0, 100, 1000, 100},
    };
    for (const Case& c : cases) {
        SetUp();
        SetHexside(FX, FY, CHexDirection::UP, HEXSIDE_RAIL);
        m_game.m_parameters.m_breakdown[0] = c.breakdown;
        Place(c.id, FX, FY, c.status).m_strength = c.strength;
        int positions[] = {1};
        ASSERT_EQ(Move(FX, FY, TX, TY, positions, 1), "") << c.what;
        EXPECT_EQ(At(TX, TY, 1).m_strength, c.strengthAfter) << c.what;
    }
}

TEST_F(MoveTest, BreakdownChanceFollowsQuality)
{
    // 2 x 100 x 60 / 40000 = 0.3 for quality C, 0.25 for A (x 1.2).
    SetRandomSeed(7);
    m_game.m_parameters.m_breakdown[0] = 100;
    struct Case {
        int quality;
        double chance;
    };
    const Case cases[] = {{QUALITY_C, 0.3}, {QUALITY_A, 0.25}, {QUALITY_F, 0.3 / 0.7}};
    for (const Case& c : cases) {
        m_game.m_ob.FindById(TANKS)->AsUnit()->m_quality = c.quality;
        int lost = 0;
        for (int i = 0; i < 4000; ++i) {
            CPlacedUnit tanks = Unit(TANKS);
            tanks.m_strength = 2;
            m_game.RollBreakdown(tanks, 60);
            lost += 2 - tanks.m_strength;
        }
        EXPECT_NEAR(lost / 4000.0, c.chance, 0.03) << "quality " << c.quality;
    }
}

TEST_F(MoveTest, FlyingHelicoptersHopOverAnEnemyHex)
{
    Place(ENEMY_RIFLES, TX, TY);
    Place(HELICOPTERS, FX, FY, TRAVEL_MODE);
    Place(HELICOPTERS, FX, FY, TRAVEL_MODE | SAVED_MOVEMENT_COSTS).m_movementUsed = 10;
    int positions[] = {1, 2};
    ASSERT_EQ(Move(FX, FY, 3, 2, positions, 2), "");
    ASSERT_EQ(m_game.CountUnitsInHex(3, 2), 2);
    EXPECT_EQ(At(3, 2, 1).m_movementUsed, 12);
    EXPECT_EQ(At(3, 2, 2).m_movementUsed, 10 + 12 + 100) << "and the fire cost of a third of 300";
    EXPECT_EQ(At(3, 2, 1).m_marks, static_cast<unsigned int>(MARK_OVERFLEW));
    EXPECT_EQ(At(3, 2, 1).m_status, TRAVEL_MODE | FUEL_USED | ACTED | MOVED_MARK);
    EXPECT_EQ(m_game.GetTrail(FX, FY), 1);
    EXPECT_EQ(m_game.GetTrail(TX, TY), 1);
    EXPECT_EQ(m_game.m_spotLevels[0].At(3, 2), SPOT_IDENTIFIED);

    m_game.ClearOverflightMarks(3, 2);
    EXPECT_EQ(At(3, 2, 1).m_marks, 0u);
    m_game.UndoLastMovement();
    EXPECT_EQ(At(FX, FY, 1).m_movementUsed, 0) << "undoing gives the points back";
}

TEST_F(MoveTest, AHopNeedsFlyingHelicoptersAndAnEnemyBetween)
{
    struct Case {
        const char* what;
        unsigned int status;
        int enemyX; // the enemy's hex
        int enemyY;
        int side; // side to move
        int used;
        const char* reason;
    };
    const Case cases[] = {
        {"landed", 0, TX, TY, 0, 0, "Cannot move units to non-adjacent hex"},
        {"no enemy between", TRAVEL_MODE, 0, 0, 0, 0, "Cannot move units to non-adjacent hex"},
        {"enemy in the target", TRAVEL_MODE, 3, 2, 0, 0, "Cannot move into hex containing enemy units"},
        {"other side", TRAVEL_MODE, TX, TY, 1, 0, "Cannot move units from other side"},
        {"spent", TRAVEL_MODE, TX, TY, 0, 290, "Movement allowance exceeded"},
    };
    for (const Case& c : cases) {
        SetUp();
        Place(ENEMY_RIFLES, c.enemyX, c.enemyY);
        Place(HELICOPTERS, FX, FY, c.status).m_movementUsed = c.used;
        m_game.m_turnRecord.m_side = c.side;
        int positions[] = {1};
        EXPECT_EQ(Move(FX, FY, 3, 2, positions, 1), c.reason) << c.what;
        EXPECT_EQ(m_game.CountUnitsInHex(FX, FY), 1) << c.what;
    }
}

TEST_F(MoveTest, DeployedUnitsGetTheTerrainInFire)
{
    struct Case {
        const char* what;
        int id;
        unsigned int status;
        int terrain;
        bool deployed;
    };
    const Case cases[] = {
        {"rifles", RIFLES, 0, KIND_CLEAR, true},
        {"deploying", RIFLES, DEPLOYING, KIND_CLEAR, false},
        {"travel mode", TRUCKS, TRAVEL_MODE, KIND_CLEAR, false},
        {"rail mode", TANKS, RAIL_MODE | TRAVEL_MODE, KIND_CLEAR, false},
        {"flying helicopter", HELICOPTERS, TRAVEL_MODE, KIND_CLEAR, true},
        {"tanks in marsh", TANKS, 0, KIND_MARSH, false},
        {"train", TRAIN, 0, KIND_MARSH, true},
    };
    for (const Case& c : cases) {
        SetTerrain(FX, FY, c.terrain);
        EXPECT_EQ(m_game.IsDeployed(Unit(c.id, c.status), FX, FY), c.deployed) << c.what;
    }
}
