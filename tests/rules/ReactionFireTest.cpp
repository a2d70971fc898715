#include "CGameReactionFire.h"
#include "rules/FireFixture.h"

#include <string>

namespace {

using ReactionGame = CCombatGame<CGameReactionFire>;

// A global seed whose first draw lies in [0.25, 0.5): it passes a chance of
// one half and fails a quarter.
int SeedDrawingBetweenAQuarterAndAHalf()
{
    for (int seed = 1;; ++seed) {
        const double first = CRandom(seed).Next();
        if (first >= 0.25 && first < 0.5)
            return seed;
    }
}

// Side 0 moves into (5, 5); side 1 watches from around it.
class ReactionFireTest : public CombatTest<ReactionGame> {
protected:
    void SetUp() override
    {
        CombatTest<ReactionGame>::SetUp();
        m_game.m_reactionFireFactor = 1.5;
        CRandomChooser::SetSeed(9);
    }
    // Side 1 has identified the moving units' hex.
    void Spot(int x, int y) { m_game.m_spotLevels[1].At(x, y) = SPOT_IDENTIFIED; }
};

TEST_F(ReactionFireTest, AHexTwoAwayFiresAtHalfChanceThenAtAQuarter)
{
    Place(RIFLES, 5, 5);
    Place(ENEMY_RIFLES, 5, 3);
    Spot(5, 5);
    const int seed = SeedDrawingBetweenAQuarterAndAHalf();
    SetRandomSeed(seed);
    ASSERT_TRUE(m_game.SelectReactionFire(5, 5, true));
    EXPECT_EQ(m_game.GetFiringHex(), CHexPair(5, 3));
    EXPECT_EQ(m_game.GetTargetPosition(), 1);
    EXPECT_EQ(m_game.GetFireCounter(), 2);
    // The target's side now knows where the fire came from.
    EXPECT_EQ(m_game.m_spotLevels[0].At(5, 3), SPOT_IDENTIFIED);
    EXPECT_EQ(m_game.GetLastFire().x1, 5);

    SetRandomSeed(seed);
    EXPECT_FALSE(m_game.SelectReactionFire(5, 5, true));
    EXPECT_EQ(m_game.GetFireCounter(), 1);
    EXPECT_FALSE(m_game.IsReactionFirePending());
}

TEST_F(ReactionFireTest, NoFireAtAnUnseenOrEmptyHexNorFromShips)
{
    Place(RIFLES, 5, 5);
    Place(ENEMY_SHIP, 5, 4);
    m_game.m_map.GetCell(5, 4).terrain = KIND_WATER;
    for (int seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        EXPECT_FALSE(m_game.SelectReactionFire(5, 5, true)) << "unseen";
    }
    Spot(5, 5);
    for (int seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        EXPECT_FALSE(m_game.SelectReactionFire(5, 5, true)) << "ships never react";
    }
    Place(ENEMY_RIFLES, 5, 3);
    m_game.GetStackAt(5, 5).Clear();
    SetRandomSeed(1);
    EXPECT_FALSE(m_game.SelectReactionFire(5, 5, true)) << "an emptied hex has no opponent";
    EXPECT_EQ(m_game.GetFireCounter(), 1);
}

TEST_F(ReactionFireTest, APhasedGameHasNoReactionFire)
{
    SetPhased(PHASE_MOVEMENT);
    Place(RIFLES, 5, 5);
    Place(ENEMY_RIFLES, 5, 4);
    Spot(5, 5);
    for (int seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        EXPECT_FALSE(m_game.SelectReactionFire(5, 5, true));
    }
}

TEST_F(ReactionFireTest, IndirectFireReactsToMovementOnlyAtRangeOne)
{
    // Side 1 moves; side 0's guns watch three hexes away with a spotter.
    m_game.m_turnRecord.m_side = 1;
    Place(ENEMY_RIFLES, 5, 5);
    Place(GUNS, 5, 2);
    Place(RIFLES, 5, 4);
    m_game.m_spotLevels[0].At(5, 5) = SPOT_IDENTIFIED;
    const CPlacedUnit& guns = *m_game.GetStackUnit(5, 2, 1);
    ASSERT_TRUE(m_game.CanUnitFireAtHex(guns, 5, 2, 5, 5, FIRE_NORMAL, false));
    EXPECT_FALSE(m_game.CanUnitReactionFire(guns, 5, 2, 5, 5, true));
    EXPECT_TRUE(m_game.CanUnitReactionFire(guns, 5, 2, 5, 5, false));
    EXPECT_TRUE(m_game.CanUnitReactionFire(*m_game.GetStackUnit(5, 4, 1), 5, 4, 5, 5, true));
}

TEST_F(ReactionFireTest, TargetsAreCommittedAttackersThenUnitsInGoodOrderHardFirstForTanks)
{
    CPlacedUnit& rifles = Place(RIFLES, 5, 5);
    CPlacedUnit& tanks = Place(TANKS, 5, 5, DISRUPTED);
    Place(ENGINEERS, 5, 5);
    Place(ENEMY_TANKS, 5, 3);
    Place(ENEMY_RIFLES, 5, 3);
    const CPlacedUnit& enemyTanks = *m_game.GetStackUnit(5, 3, 1);
    const CPlacedUnit& enemyRifles = *m_game.GetStackUnit(5, 3, 2);
    CPlacedUnit target;
    // Tanks prefer the hard target, even a disrupted one, in the last pass;
    // in good order only rifles and engineers are left, and they are soft.
    const int soft = m_game.ChooseTargetUnit(enemyTanks, 5, 3, 5, 5, target);
    EXPECT_TRUE(soft == 1 || soft == 3);
    tanks.ClearStatus(DISRUPTED);
    EXPECT_EQ(m_game.ChooseTargetUnit(enemyTanks, 5, 3, 5, 5, target), 2);
    EXPECT_EQ(target.m_unit->m_id, TANKS);
    // Committed attackers come first.
    rifles.m_marks |= MARK_COMMITTED_TO_ASSAULT;
    EXPECT_EQ(m_game.ChooseTargetUnit(enemyRifles, 5, 3, 5, 5, target), 1);
    EXPECT_EQ(m_game.ChooseTargetUnit(enemyTanks, 5, 3, 5, 5, target), 1);
}

TEST_F(ReactionFireTest, TheReportNamesTheFiringUnitsThenTheFire)
{
    Place(RIFLES, 5, 5);
    Place(ENEMY_RIFLES, 5, 4);
    Spot(5, 5);
    bool set = false;
    for (int seed = 1; seed <= 20 && !set; ++seed) {
        SetRandomSeed(seed);
        set = m_game.SelectReactionFire(5, 5, true);
    }
    ASSERT_TRUE(set);
    const std::string report = m_game.ResolveReactionFire().GetText();
    EXPECT_EQ(report.rfind("Firing unit: ", 0), 0u) << report;
    EXPECT_NE(report.find("\n"), std::string::npos);
    EXPECT_FALSE(m_game.IsReactionFirePending());
    EXPECT_EQ(std::string(m_game.ResolveReactionFire().GetText()), "");
}

TEST_F(ReactionFireTest, AntiAircraftFireTakesAbleUnitsOnceAMission)
{
    // Side 1 flies over (5, 5); side 0's flak and gunships watch.
    m_game.m_turnRecord.m_side = 1;
    Place(FLAK, 5, 3);       // AA 6 at up to 3 hexes, not heavy
    Place(HELICOPTERS, 9, 5); // AA 2 at up to 2 hexes: out of range
    EXPECT_FALSE(m_game.SelectAntiAircraftFire(5, 5, true)) << "heavy only";
    ASSERT_TRUE(m_game.SelectAntiAircraftFire(5, 5, false));
    EXPECT_EQ(m_game.GetFiringHex(), CHexPair(5, 3));
    EXPECT_EQ(m_game.GetFiringPosition(), 1);
    m_game.GetStackUnit(5, 3, 1)->m_marks |= MARK_AA_FIRED;
    EXPECT_FALSE(m_game.SelectAntiAircraftFire(5, 5, false)) << "fired already";
    m_game.ClearAntiAircraftMarks(5, 5);
    EXPECT_TRUE(m_game.SelectAntiAircraftFire(5, 5, false));

    // The fire marks the firer, so it fires once a mission.
    CPlacedUnit airUnit = Unit(ENEMY_HELICOPTERS);
    const std::string report = m_game.ResolveAntiAircraftFire(airUnit).GetText();
    EXPECT_EQ(report.rfind("Firing unit: ", 0), 0u) << report;
    EXPECT_NE(m_game.GetStackUnit(5, 3, 1)->m_marks & MARK_AA_FIRED, 0u);
    EXPECT_EQ(std::string(m_game.ResolveAntiAircraftFire(airUnit).GetText()), "");
    EXPECT_FALSE(m_game.SelectAntiAircraftFire(5, 5, false));

    m_game.ClearAntiAircraftMarks(5, 5);
    m_game.GetStackUnit(5, 3, 1)->SetStatus(BROKEN);
    EXPECT_FALSE(m_game.SelectAntiAircraftFire(5, 5, false)) << "broken";
}

} // namespace
