/*
 * Checks how far contact raises a side's spotting level of a hex. MarkHexSpotted works on one hex
 * and MarkAdjacentEnemyHexes on the neighbours that hold units of the other side. Levels are kept
 * per side, so a mark made for one leaves the other's alone; both calls take -1 for the side to
 * move.
 */
#include "SightGame.h"

namespace {

using ContactTest = SightTest;

TEST_F(ContactTest, ContactIdentifiesUnlessTheHiddenOpponentIsOnlyDetected)
{
    struct Case {
        bool manualDefensiveFire;
        bool opponentHidden;
        int before;
        int after;
    };
    // Only the rule and a hidden opponent together hold contact at SPOT_DETECTED, and a level
    // already at SPOT_IDENTIFIED is not lowered by it.
    const Case cases[] = {
        {false, false, SPOT_UNSEEN, SPOT_IDENTIFIED},  {false, true, SPOT_UNSEEN, SPOT_IDENTIFIED},
        {true, false, SPOT_UNSEEN, SPOT_IDENTIFIED},   {true, true, SPOT_UNSEEN, SPOT_DETECTED},
        {true, true, SPOT_IDENTIFIED, SPOT_IDENTIFIED}, {true, true, SPOT_DETECTED, SPOT_DETECTED},
        {false, true, SPOT_DETECTED, SPOT_IDENTIFIED},
    };
    for (const Case& c : cases) {
        m_game.SetOptionalRules(c.manualDefensiveFire ? RULE_MANUAL_DEFENSIVE_FIRE : 0u);
        // The spotting side is 0, so it is the flag of side 1, its opponent, that counts.
        m_game.m_hiddenAi[1] = c.opponentHidden;
        SetLevel(0, 3, 3, c.before);
        m_game.MarkHexSpotted(3, 3, 0);
        EXPECT_EQ(Level(0, 3, 3), c.after) << "rule " << c.manualDefensiveFire << " hidden " << c.opponentHidden
                                           << " from " << c.before;
        EXPECT_EQ(Level(1, 3, 3), SPOT_UNSEEN);
    }
}

TEST_F(ContactTest, SideMinusOneIsTheSideToMove)
{
    m_game.m_turnRecord.m_side = 1;
    m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
    m_game.m_hiddenAi[0] = true;
    m_game.MarkHexSpotted(2, 2, -1);
    EXPECT_EQ(Level(1, 2, 2), SPOT_DETECTED);
    EXPECT_EQ(Level(0, 2, 2), SPOT_UNSEEN);
}

TEST_F(ContactTest, MarksEveryEnemyNeighbourAndNothingElse)
{
    // Around (3, 3): enemies Up (3, 2), Down Right (4, 3) and Down Left
    // (2, 3); an own unit Down (3, 4); enemies two hexes away at (2, 4) and
    // (3, 1).
    Place(21, 3, 2);
    Place(22, 4, 3);
    Place(23, 2, 3);
    Place(5, 3, 4);
    Place(22, 2, 4);
    Place(21, 3, 1);
    m_game.MarkAdjacentEnemyHexes(3, 3, 0);
    const HexSet marked{{3, 2}, {4, 3}, {2, 3}};
    for (const auto& [x, y] : AllHexesBut({}))
        EXPECT_EQ(Level(0, x, y), marked.count({x, y}) ? SPOT_IDENTIFIED : SPOT_UNSEEN) << x << ", " << y;

    // For side 1 the one enemy neighbour is the side 0 unit.
    m_game.MarkAdjacentEnemyHexes(3, 3, 1);
    for (const auto& [x, y] : AllHexesBut({}))
        EXPECT_EQ(Level(1, x, y), x == 3 && y == 4 ? SPOT_IDENTIFIED : SPOT_UNSEEN) << x << ", " << y;
}

TEST_F(ContactTest, NeighboursOffTheMapAreSkipped)
{
    Place(21, 1, 0);
    Place(22, 0, 1);
    // From the corner (0, 0) some neighbour coordinates are negative; they must be passed over
    // while the two enemies on the map are still marked.
    m_game.MarkAdjacentEnemyHexes(0, 0, -1);
    EXPECT_EQ(Level(0, 1, 0), SPOT_IDENTIFIED);
    EXPECT_EQ(Level(0, 0, 1), SPOT_IDENTIFIED);
}

} // namespace
