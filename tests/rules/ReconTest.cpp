/*
 * Tests a recon action in which units picked by their position in the stack at (3, 4) roll to
 * reveal hexes in sight. Recon drives the whole action, with its refusals, spotting levels, redraw
 * list and movement cost, while RollShares calls the single roll underneath it many times to
 * measure its chance. Terrain parameters feed both paths, so a test sets them before it rolls.
 */
#include "CRandom.h"
#include "CommandFixture.h"

namespace {

constexpr int X = 3;
constexpr int Y = 4;

class ReconTest : public CommandTest {
protected:
    // Answers the refusal text, which is empty when the action went ahead. The list is emptied
    // first, so m_changed holds the hexes of the latest call alone.
    std::string Recon(int* positions, int count)
    {
        m_changed.Clear();
        return m_game.ReconSpotting(X, Y, positions, count, m_changed).GetText();
    }
    // The share of rolls from the recon hex at the target that identify and
    // that only detect.
    void RollShares(const CPlacedUnit& unit, int tx, int ty, double& identified, double& detected)
    {
        // With 4000 rolls a share near 0.22 has a standard error of about 0.007, so a tolerance of
        // 0.025 leaves more than three standard errors. Fewer rolls would need a wider tolerance.
        constexpr int kRolls = 4000;
        int identifiedCount = 0;
        int detectedCount = 0;
        for (int i = 0; i < kRolls; ++i) {
            const int level = m_game.RollReconSpotting(unit, X, Y, tx, ty);
            identifiedCount += level == SPOT_IDENTIFIED;
            detectedCount += level == SPOT_DETECTED;
        }
        identified = identifiedCount / static_cast<double>(kRolls);
        detected = detectedCount / static_cast<double>(kRolls);
    }

    CHexList m_changed;
};

} // namespace

TEST_F(ReconTest, RefusalsComeInOrder)
{
    struct Case {
        const char* what;
        int id;
        int used;
        int side;
        bool phased;
        const char* reason;
    };
    // Each row breaks one condition alone, so the reason can come from that condition only. In the
    // last row 26 - 19 leaves 7 points, one short of the 8 needed.
    const Case cases[] = {
        {"fire phase", SCOUTS, 0, 0, true, "Can only perform Recon Spotting in Movement Phase"},
        {"the enemy's hex", SCOUTS, 0, 1, false, "Cannot perform Recon Spotting using units from other side"},
        {"not recon", RIFLES, 0, 0, false, "Selected unit is not a Recon unit"},
        // A quality A foot unit has 26 points; the action takes 8.
        {"short of points", SCOUTS, 19, 0, false,
         "Unit does not have enough Movement Points to perform Recon Spotting"},
    };
    for (const Case& c : cases) {
        // Starts each case from a fresh game; otherwise position 1 could be a unit left by the
        // case before.
        SetUp();
        Place(ENEMY_RIFLES, 3, 2);
        Place(c.id, X, Y).m_movementUsed = c.used;
        m_game.m_turnRecord.m_side = c.side;
        if (c.phased) {
            m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
            m_game.m_turnRecord.m_phase = PHASE_DEFENSIVE_FIRE;
        }
        // A refusal must cost nothing: the hex has to read the same after the call as before it.
        const std::string before = HexText(X, Y);
        int positions[] = {1};
        EXPECT_EQ(Recon(positions, 1), c.reason) << c.what;
        EXPECT_EQ(HexText(X, Y), before) << c.what;
        EXPECT_EQ(m_game.m_spotLevels[c.side].At(3, 2), SPOT_UNSEEN) << c.what;
        EXPECT_TRUE(m_changed.IsEmpty()) << c.what;
    }
    SetUp();
    EXPECT_EQ(Recon(nullptr, 0), "No units have been selected to perform Recon Spotting");
}

TEST_F(ReconTest, TheChanceGrowsWithStrengthAndFallsWithRangeAndShakenUnits)
{
    // 20 men of quality A count as 24: 24 / 124 = 0.194 in the hex next
    // door, times 1.5 for the quality; half of it identifies.
    SetRandomSeed(11);
    struct Case {
        const char* what;
        unsigned int status;
        int ty;
        int terrainModifier;
        double chance;
    };
    const double p = 24.0 / 124.0 * 1.5;
    const Case cases[] = {
        {"next door", 0, 3, 0, p},
        {"three hexes away", 0, 1, 0, p / 1.5},
        {"in cover worth +50%", 0, 3, 50, p * 1.5},
        {"disrupted", DISRUPTED, 3, 0, p / 2},
        {"broken", BROKEN, 3, 0, 0.0},
    };
    for (const Case& c : cases) {
        // Set for every case, so the 50 of the cover case does not carry over to the disrupted and
        // broken ones.
        m_game.m_parameters.m_terrainCombatModifier[KIND_CLEAR] = c.terrainModifier;
        double identified = 0;
        double detected = 0;
        // The unit is not placed on the map and no enemy stands in the target hex; the roll needs
        // neither.
        RollShares(Unit(SCOUTS, c.status), 3, c.ty, identified, detected);
        EXPECT_NEAR(identified, c.chance / 2, 0.025) << c.what;
        EXPECT_NEAR(detected, c.chance / 2, 0.025) << c.what;
    }
}

TEST_F(ReconTest, NoSightNoSpotting)
{
    Place(ENEMY_RIFLES, 3, 1);
    SetTerrain(3, 2, KIND_FOREST);
    m_game.m_parameters.m_terrainElevation[KIND_FOREST] = 30;
    // A modifier of 50 multiplies the chance by 1.5, so 10000 multiplies it by 101. At three hexes
    // that gives 0.194 * 101, about 19.5, and even the identifying half exceeds 1. One roll then
    // settles each check, and only the forest can make it fail.
    m_game.m_parameters.m_terrainCombatModifier[KIND_CLEAR] = 10000;
    EXPECT_EQ(m_game.RollReconSpotting(Unit(SCOUTS), X, Y, 3, 1), SPOT_UNSEEN);
    SetTerrain(3, 2, KIND_CLEAR);
    EXPECT_EQ(m_game.RollReconSpotting(Unit(SCOUTS), X, Y, 3, 1), SPOT_IDENTIFIED);
}

TEST_F(ReconTest, SpottedHexesJoinTheRedrawListAndEachUnitPays)
{
    // A chance far above 1 identifies every enemy hex in sight.
    m_game.m_parameters.m_terrainCombatModifier[KIND_CLEAR] = 10000;
    Place(ENEMY_RIFLES, 3, 2);
    Place(ENEMY_RIFLES, 5, 5);
    Place(ENEMY_RIFLES, 3, 0); // four hexes away: beyond the visibility of 3
    Place(ENEMY_RIFLES, 2, 4);
    SetLevel(0, 2, 4, SPOT_IDENTIFIED);
    Place(SCOUTS, X, Y);
    // Starts with points already used, to show that the cost is added to them and does not replace
    // them.
    Place(ARMORED_CARS, X, Y).m_movementUsed = 5;
    int positions[] = {1, 2};
    ASSERT_EQ(Recon(positions, 2), "");
    EXPECT_EQ(m_game.m_spotLevels[0].At(3, 2), SPOT_IDENTIFIED);
    EXPECT_EQ(m_game.m_spotLevels[0].At(5, 5), SPOT_IDENTIFIED);
    EXPECT_EQ(m_game.m_spotLevels[0].At(3, 0), SPOT_UNSEEN);
    // The two are (3, 2) and (5, 5). Both units look, yet each hex is listed once.
    EXPECT_EQ(m_changed.GetCount(), 2) << "hexes already identified are left as they are";
    EXPECT_EQ(At(X, Y, 1).m_movementUsed, 8);
    EXPECT_EQ(At(X, Y, 2).m_movementUsed, 5 + 40);
}
