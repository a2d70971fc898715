// Both sides of the shipped scenario played by the computer from start to
// end, without a window.

#include "CComputerBattle.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "HexGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The Soviet division attacks across the river.
constexpr int kAttacker = 1;

// The mean distance of the side's units on the map from the nearest
// objective of the other side's.
double MeanDistanceToObjectives(const CGame& game, int side)
{
    std::vector<CHexPair> objectives;
    for (int x = 0; x < game.m_map.GetWidth(); ++x)
        for (int y = 0; y < game.m_map.GetHeight(); ++y) {
            const CObjective& objective = game.m_objectives.At(x, y);
            if (objective.m_value > 0 && GetNationalitySide(objective.m_owner) == OtherSide(side))
                objectives.push_back(CHexPair(x, y));
        }
    double sum = 0;
    int units = 0;
    for (int x = 0; x < game.m_map.GetWidth(); ++x)
        for (int y = 0; y < game.m_map.GetHeight(); ++y) {
            if (game.GetHexSide(x, y) != side)
                continue;
            int nearest = INT_MAX;
            for (const CHexPair& hex : objectives)
                nearest = std::min(nearest, HexDistance(x, y, hex.GetX(), hex.GetY()));
            const int count = game.GetStackAt(x, y).GetCount();
            sum += static_cast<double>(nearest) * count;
            units += count;
        }
    return units ? sum / units : 0;
}

// One battle from its seed: the battle text at every phase start and at
// the end, and the game as it ended.
struct CPlayedBattle {
    std::vector<std::string> texts;
    std::vector<CComputerBattle::CPhaseRecord> phases;
    std::string narrative;
    int mostActions = 0;
    bool started = false;
    bool readsBack = true;
    double startDistance = 0; // of the attacker's units to its objectives
    std::unique_ptr<CGame> game;
};

std::string BattleText(const CGame& game)
{
    std::ostringstream text;
    game.WriteBattle(text);
    return text.str();
}

CPlayedBattle PlayBattle(int seed, unsigned int rules = 0)
{
    InitialiseGameSettings();
    SetRandomSeed(seed);
    CRandomChooser::SetSeed(seed);
    CPlayedBattle played;
    played.game = std::make_unique<CGame>();
    std::ostringstream narrative;
    CComputerBattle battle(*played.game, narrative);
    std::ifstream in("Marrach.scn");
    played.started = battle.Start(in, rules);
    if (!played.started)
        return played;
    played.startDistance = MeanDistanceToObjectives(*played.game, kAttacker);
    battle.Play([&](const CGame& game) {
        std::string text = BattleText(game);
        CGame reread;
        std::istringstream again(text);
        if (!reread.ReadBattle(again, true) || BattleText(reread) != text)
            played.readsBack = false;
        played.texts.push_back(std::move(text));
    });
    played.texts.push_back(BattleText(*played.game));
    played.phases = battle.GetPhases();
    played.mostActions = battle.GetMostPhaseActions();
    played.narrative = narrative.str();
    return played;
}

// Each side acted in every turn of the battle.
void ExpectEachSideActsEveryTurn(const CPlayedBattle& played)
{
    std::set<std::pair<int, int>> acted;
    for (const CComputerBattle::CPhaseRecord& phase : played.phases)
        if (phase.actions > 0)
            acted.insert({phase.turn, phase.side});
    for (int turn = 1; turn <= played.game->m_turnRecord.m_lastTurn; ++turn)
        for (const int side : {0, 1})
            EXPECT_TRUE(acted.count({turn, side})) << "turn " << turn << ", side " << side;
}

TEST(Autoplay, TheShippedBattleIsPlayedToItsEndByTheComputer)
{
    const CPlayedBattle first = PlayBattle(1985);
    ASSERT_TRUE(first.started);
    const CGame& game = *first.game;
    EXPECT_EQ(game.m_turnRecord.m_turn, game.m_turnRecord.m_lastTurn);
    EXPECT_TRUE(first.readsBack);
    EXPECT_LT(first.mostActions, CComputerBattle::MAX_PHASE_ACTIONS);

    ExpectEachSideActsEveryTurn(first);

    // Both lose units.
    int losses[2 * TARGET_CLASS_COUNT] = {};
    int points[2 * TARGET_CLASS_COUNT] = {};
    game.GetLossTallies(losses, points);
    int lost[2] = {};
    for (int i = 0; i < 2 * TARGET_CLASS_COUNT; ++i)
        lost[i % 2] += losses[i];
    EXPECT_GT(lost[0], 0);
    EXPECT_GT(lost[1], 0);

    // The attacker has come nearer the objectives it attacks.
    EXPECT_LT(MeanDistanceToObjectives(game, kAttacker), first.startDistance);

    // The same seeds play the same battle; others another.
    const CPlayedBattle again = PlayBattle(1985);
    ASSERT_EQ(again.texts.size(), first.texts.size());
    for (size_t i = 0; i < first.texts.size(); ++i)
        ASSERT_EQ(again.texts[i], first.texts[i]) << "phase start " << i;
    EXPECT_EQ(again.narrative, first.narrative);
    const CPlayedBattle other = PlayBattle(2026);
    EXPECT_NE(other.texts.back(), first.texts.back());
}

TEST(Autoplay, APhasedBattleRunsEachPhaseToItsEnd)
{
    const CPlayedBattle played = PlayBattle(7, RULE_PHASED_TURNS);
    ASSERT_TRUE(played.started);
    EXPECT_EQ(played.game->m_turnRecord.m_turn, played.game->m_turnRecord.m_lastTurn);
    EXPECT_TRUE(played.readsBack);
    EXPECT_LT(played.mostActions, CComputerBattle::MAX_PHASE_ACTIONS);
    // Four phases for each side's player turn.
    EXPECT_EQ(played.phases.size(), 8u * played.game->m_turnRecord.m_lastTurn);
    ExpectEachSideActsEveryTurn(played);
}

} // namespace
