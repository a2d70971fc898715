// A whole player turn of the computer over the shipped scenario.

#include "CGame.h"
#include "CRandom.h"
#include "GameFlags.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

// "The Marrach Line", side 1 run by the computer, at the start of its
// first player turn.
std::unique_ptr<CGame> StartSideOneTurn()
{
    SetRussianSide(1);
    // Two random sources are in play and both need a fixed seed, or the turn could differ from run
    // to run.
    CRandomChooser::SetSeed(9);
    SetRandomSeed(9);
    auto game = std::make_unique<CGame>();
    // The name has no directory, so the test must run where the scenario file lies.
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 1};
    const bool fog[2] = {false, false};
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(game->StartScenario(in, computerRun, fog, 0));
    game->m_turnRecord.m_side = 1;
    game->m_turnRecord.m_phase = PHASE_MOVEMENT;
    game->ClearAIMarks();
    // The map analysis and the order extents come before the plan, and the order cycle starts over
    // after it.
    game->AnalyzeMap();
    game->RebuildOrderExtents();
    game->PlanAI();
    game->RestartOrderCycle();
    return game;
}

// Every step repeats choose, perform and resolve until the choice comes back as empty text, which
// ends the step.
TEST(AITurnShippedScenario, TheComputersFirstPlayerTurnEndsEveryStepAndReadsBack)
{
    auto game = StartSideOneTurn();
    constexpr int kLimit = 2000;
    int actions[7] = {};
    // The unphased order of the steps: fire of artillery, movement, air
    // missions, fire of artillery and unmoved units, assaults, movement,
    // fire of any unit.
    for (int step = 0; step < 7; ++step) {
        for (int i = 0;; ++i) {
            // The cap of 2000 rounds fails the test if a step keeps finding something more to do.
            ASSERT_LT(i, kLimit) << "step " << step << " does not end";
            CStr report;
            CHexPair hex, target;
            int number = 0;
            bool flying = false;
            CStr text;
            if (step == 0 || step == 3 || step == 6) {
                text = game->ChooseFire(report, hex, target, number, flying, step == 0 ? 0 : step == 3 ? 1 : 2);
                if (!text.IsEmpty()) {
                    CStr result;
                    game->PerformFire(result, hex, target);
                }
            } else if (step == 2) {
                text = game->ChooseAirMission(report, target, number);
                if (!text.IsEmpty()) {
                    // The frame marks the air unit flown before the mission.
                    game->GetAirUnit(number)->SetStatus(FLOWN | ACTED);
                    CStr result;
                    CHexList changed;
                    game->PerformAirMission(result, hex, changed);
                }
            } else if (step == 4) {
                text = game->ChooseAssault(report, hex);
                if (!text.IsEmpty()) {
                    CStr result;
                    game->PerformAssault(result, hex);
                }
            } else {
                CHexList path, redraw;
                int selection[CGame::MAX_SELECTION];
                int count = 0, group = 0;
                CHexDirection direction = CHexDirection::NONE;
                text = game->MoveStep(path, selection, count, redraw, group, direction);
                if (!text.IsEmpty()) {
                    // A step that reports text is expected to have a path. Its last hex is where
                    // the mines, the interdiction and the deception left pending by the move are
                    // resolved, in that order.
                    const CHexPair last = path.GetTail()->value;
                    const int x = last.GetX(), y = last.GetY();
                    if (count > 0 && game->IsMineAttackDue(selection, count, x, y))
                        game->ResolveMineAttack(selection, count, x, y);
                    if (game->IsInterdictionPending())
                        game->ResolveInterdiction(x, y);
                    if (count > 0 && game->IsDeceptionPending())
                        game->ApplyDeceptionDisruption(selection, count, x, y);
                }
            }
            // Stands ahead of the break, so pending fire is resolved also after the round that
            // chose nothing.
            if (game->IsReactionFirePending())
                game->ResolveReactionFire();
            if (text.IsEmpty())
                break;
            ++actions[step];
        }
    }
    // Movement is the one kind of action demanded; the other steps may find nothing to do.
    EXPECT_GT(actions[1], 0);
    std::ostringstream saved;
    ASSERT_TRUE(game->WriteBattle(saved));
    CGame reread;
    std::istringstream in(saved.str());
    // Reads the saved battle into a fresh game and writes it again: a saved value lost or changed
    // in reading shows as a difference between the two texts.
    ASSERT_TRUE(reread.ReadBattle(in, true));
    std::ostringstream again;
    ASSERT_TRUE(reread.WriteBattle(again));
    EXPECT_EQ(again.str(), saved.str());
}

} // namespace
