/*
 * Walks FindNextActiveStack from stack to stack and compares its answers as one line of text. A
 * test places units, calls Walk and reads off which hexes and stack positions come up, with "-"
 * for the end of a round. The game keeps the search's place between calls, so an expected text
 * also depends on the walks before it.
 */
#include "TurnFixture.h"

namespace {

// Each call's hex and, with a position, the place it offered.
std::string Walk(CGameTurn& game, bool movementOnly, bool withPosition, int calls)
{
    std::ostringstream text;
    for (int i = 0; i < calls; ++i) {
        // No test expects -9, so a call that left found unset would show up as "?".
        int position = -9;
        int found = -9;
        const CHexPair hex = game.FindNextActiveStack(movementOnly, withPosition ? &position : nullptr, &found);
        text << "(" << hex.GetX() << "," << hex.GetY() << ")";
        if (withPosition && found)
            text << position;
        text << (found == 1 ? "" : found == 0 ? "-" : "?") << " ";
    }
    return text.str();
}

} // namespace

TEST_F(TurnTest, NextActiveStackOffersEachUnitThatCanStillMoveOncePerVisit)
{
    CStackNode* moved = Place(RIFLES, 1, 1);
    moved->value.m_movementUsed = 5;
    Place(TANKS, 1, 1);
    Place(RIFLES, 1, 3);
    Place(ENEMY_RIFLES, 2, 0);
    Place(TANKS, 3, 3, FIXED);
    Place(DECOY, 3, 3);
    EXPECT_EQ(Walk(m_game, true, true, 5), "(1,1)1 (1,3)0 (3,3)1 (-1,-1)- (1,1)1 ");
    EXPECT_EQ(Walk(m_game, true, false, 4), "(1,3) (3,3) (-1,-1)- (1,1) ");
    // A new phase starts the search afresh.
    ASSERT_TRUE(m_game.AdvancePhase());
    ASSERT_TRUE(m_game.AdvancePhase());
    // The last walk ended on (1,1); without a fresh start the next offer would be (1,3).
    EXPECT_EQ(Walk(m_game, true, true, 1), "(1,1)0 ") << "the moved rifles start the new turn unmoved";
}

TEST_F(TurnTest, NextActiveStackInAFirePhaseOffersUnitsThatCanHitAnEnemyHex)
{
    m_game.SetOptionalRules(RULE_PHASED_TURNS);
    SetClock(0, PHASE_OFFENSIVE_FIRE, 2, 12);
    m_game.m_visibility = 3;
    Place(DECOY, 2, 2);
    Place(RIFLES, 2, 2);
    Place(RIFLES, 5, 1, FIRED);
    Place(ENEMY_RIFLES, 2, 4);
    Place(ENEMY_RIFLES, 5, 3);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            m_game.m_spotLevels[0].At(x, y) = SPOT_IDENTIFIED;
    EXPECT_EQ(Walk(m_game, false, true, 3), "(2,2)1 (-1,-1)- (2,2)1 ");
    // In the Movement Phase without movementOnly the same test decides.
    m_game.GetStackAt(5, 1).Clear();
    SetClock(0, PHASE_MOVEMENT, 2, 12);
    m_game.SetOptionalRules(0);
    // The last walk stopped on (2,2) and SetClock does not restart the search, so the end of the
    // round comes first.
    EXPECT_EQ(Walk(m_game, false, false, 2), "(-1,-1)- (2,2) ");
}

TEST_F(TurnTest, NextActiveStackInTheAssaultPhaseOffersUnitsThatMayJoinAnAssault)
{
    m_game.SetOptionalRules(RULE_PHASED_TURNS);
    SetClock(0, PHASE_ASSAULT, 2, 12);
    Place(DECOY, 4, 3);
    Place(RIFLES, 4, 3);
    Place(TANKS, 4, 3);
    Place(RIFLES, 6, 6);
    Place(ENEMY_RIFLES, 4, 4);
    // The decoy at position 0 and the rifles at (6,6), next to no enemy, are passed over.
    EXPECT_EQ(Walk(m_game, false, true, 4), "(4,3)1 (4,3)2 (-1,-1)- (4,3)1 ");
    EXPECT_EQ(m_game.GetDefendingHex(), CHexPair(-1, -1)) << "the search leaves no assault behind";
    for (const CPlacedUnit& unit : m_game.GetStackAt(4, 3))
        EXPECT_EQ(unit.m_marks, 0u);
}
