// The shipped scenario advanced through its turns, as "Next" does.

#include "CGame.h"
#include "GameStartup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

constexpr unsigned int kRules = RULE_EXPLICIT_SUPPLY | RULE_PROGRAMMED_WEATHER;

std::unique_ptr<CGame> Start(unsigned int rules)
{
    InitialiseGameSettings();
    auto game = std::make_unique<CGame>();
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 0};
    const bool aiFog[2] = {false, false};
    if (!in || !game->StartScenario(in, computerRun, aiFog, rules))
        return nullptr;
    return game;
}

} // namespace

TEST(ShippedScenarioTurns, AdvancesThroughAllTwentyTurnsAndEndsOnlyAfterTheLast)
{
    for (const unsigned int rules : {kRules, kRules | RULE_PHASED_TURNS}) {
        const std::unique_ptr<CGame> game = Start(rules);
        ASSERT_TRUE(game);
        const int playerTurns = 2 * game->m_turnRecord.m_lastTurn;
        const int advances = playerTurns * (rules & RULE_PHASED_TURNS ? 4 : 1) - 1;
        int movementPhases = 1;
        for (int i = 0; i < advances; ++i) {
            ASSERT_TRUE(game->AdvancePhase()) << "advance " << i + 1 << " at " << game->TurnText();
            movementPhases += game->m_turnRecord.m_phase == PHASE_MOVEMENT;
        }
        EXPECT_EQ(movementPhases, playerTurns);
        EXPECT_EQ(game->m_turnRecord.m_turn, 20);
        EXPECT_NE(game->m_turnRecord.m_side, game->m_firstSide) << "the second side's last player turn";
        const CTurnRecord last = game->m_turnRecord;
        EXPECT_FALSE(game->AdvancePhase());
        EXPECT_EQ(game->m_turnRecord, last) << "the game ended where it stood";
        // 19 game turns passed: from dawn on 18 June through one night (11
        // turns) and 8 day turns more, to the dusk turn of 19 June.
        EXPECT_EQ(last.m_date.m_day, 19);
        EXPECT_EQ(last.m_date.m_hour, game->m_parameters.m_duskHour);
        EXPECT_FALSE(game->IsSuddenDeathReached());
    }
}
