// The computer's movement over the shipped scenario.

#include "CGame.h"
#include "CObNode.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {

// "The Marrach Line" with side 1 run by the computer, in side 1's first
// Movement Phase.
std::unique_ptr<CGame> StartSideOneTurn(int seed)
{
    SetRussianSide(1);
    // Both random sources are seeded before the game is built, so anything the scenario start
    // draws is fixed by the seed as well.
    CRandomChooser::SetSeed(seed);
    SetRandomSeed(seed);
    auto game = std::make_unique<CGame>();
    // The relative name is looked up in the working directory of the test run.
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 1};
    const bool fog[2] = {false, false};
    // This is an EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one. After a failed start the helper therefore goes on and still
    // returns the game.
    EXPECT_TRUE(game->StartScenario(in, computerRun, fog, 0));
    // The turn is set by hand rather than played up to. The marks, the map analysis, the order
    // extents and the order cycle are then brought up to date by explicit calls, before a test
    // asks for a step.
    game->m_turnRecord.m_side = 1;
    game->m_turnRecord.m_phase = PHASE_MOVEMENT;
    game->ClearAIMarks();
    game->AnalyzeMap();
    game->RebuildOrderExtents();
    game->RestartOrderCycle();
    return game;
}

// The battle the computer left is written, read and written again alike.
void ExpectBattleReadsBack(const CGame& game)
{
    // Only the two written texts are compared, so a value the writer leaves out goes unnoticed
    // here. A failed ASSERT leaves this helper alone, not the test that called it.
    std::ostringstream saved;
    ASSERT_TRUE(game.WriteBattle(saved));
    CGame reread;
    std::istringstream in(saved.str());
    ASSERT_TRUE(reread.ReadBattle(in, true));
    std::ostringstream again;
    ASSERT_TRUE(reread.WriteBattle(again));
    EXPECT_EQ(again.str(), saved.str());
}

// A hex counts with its whole stack for the side GetHexSide gives it, so the sum relies on no
// stack mixing the sides.
int CountUnitsOfSide(const CGame& game, int side)
{
    int units = 0;
    for (int x = 0; x < game.m_map.GetWidth(); ++x) {
        for (int y = 0; y < game.m_map.GetHeight(); ++y) {
            if (game.GetHexSide(x, y) == side)
                units += game.CountUnitsInHex(x, y);
        }
    }
    return units;
}

TEST(AIMoveShippedScenario, SideOneMarchesItsOrdersUntilNothingIsLeft)
{
    auto game = StartSideOneTurn(5);
    ASSERT_FALSE(game->GetOrderList(1).IsEmpty());
    const int units = CountUnitsOfSide(*game, 1);
    ASSERT_GT(units, 0);
    int steps = 0;
    int marches = 0;
    int distanceChange = 0;
    // The loop ends at the first empty text. The bound scales with the units, so 40 units may take
    // 400 steps before the test fails instead of hanging.
    for (;; ++steps) {
        ASSERT_LT(steps, 10 * units) << "the steps do not end";
        // Read before the step: the distances below are measured to the objective of the order
        // current at this moment.
        const CAIOrder* order = game->GetCurrentOrder();
        CHexList path, redraw;
        int selection[CGame::MAX_SELECTION];
        int count = 0;
        int group = 0;
        CHexDirection direction = CHexDirection::NONE;
        const CStr text = game->MoveStep(path, selection, count, redraw, group, direction);
        if (text.IsEmpty())
            break;
        // Checked only after a step has answered, since there is no current order once the cycle
        // has run out.
        ASSERT_TRUE(order);
        ASSERT_FALSE(path.IsEmpty()) << text;
        // Each hex once, each a step from the one before.
        std::set<std::pair<int, int>> seen;
        const CHexList::Node* previous = nullptr;
        for (const CHexList::Node* node = path.GetHead(); node; node = node->next) {
            // The second member of the insert result is false for a hex already in the set.
            EXPECT_TRUE(seen.insert({node->value.GetX(), node->value.GetY()}).second) << text;
            if (previous) {
                EXPECT_EQ(HexDistance(previous->value.GetX(), previous->value.GetY(), node->value.GetX(),
                                      node->value.GetY()),
                          1)
                    << text;
            }
            previous = node;
        }
        // The selection names units of side 1 in the last hex.
        const CHexPair last = path.GetTail()->value;
        ASSERT_GE(count, 0);
        ASSERT_LE(count, game->CountUnitsInHex(last.GetX(), last.GetY())) << text;
        for (int i = 0; i < count; ++i) {
            // Positions count from 1: in a stack of three the valid ones are 1 to 3.
            ASSERT_GE(selection[i], 1);
            ASSERT_LE(selection[i], game->CountUnitsInHex(last.GetX(), last.GetY()));
        }
        // A step may select nothing, as when its units have left the map, and then the last hex
        // need not belong to side 1.
        if (count > 0) {
            EXPECT_EQ(game->GetHexSide(last.GetX(), last.GetY()), 1);
        }
        EXPECT_NE(std::string(text.GetText()).find("Moving units at ("), std::string::npos) << text;
        // A path of one hex is a step in place, not a march.
        if (path.GetCount() > 1) {
            ++marches;
            const CHexPair first = path.GetHead()->value;
            const CHexPair objective = order->m_objective;
            // A march from distance 10 to 6 adds -4 and one from 3 to 5 adds 2. Single marches may
            // lead away as long as the sum stays below 0.
            distanceChange += HexDistance(last.GetX(), last.GetY(), objective.GetX(), objective.GetY())
                - HexDistance(first.GetX(), first.GetY(), objective.GetX(), objective.GetY());
        }
    }
    EXPECT_GT(marches, 0);
    EXPECT_LT(distanceChange, 0) << "the marches lead away from the objectives";
    // Nothing is left until an order changes or a phase starts.
    CHexList path, redraw;
    int selection[CGame::MAX_SELECTION];
    int count = 0, group = 0;
    CHexDirection direction = CHexDirection::NONE;
    EXPECT_EQ(game->MoveStep(path, selection, count, redraw, group, direction), "");
    EXPECT_FALSE(game->GetCurrentOrder());

    ExpectBattleReadsBack(*game);
}

TEST(AIMoveShippedScenario, TheComputersFirstPlayerTurnEndsEveryStepAndReadsBack)
{
    auto game = StartSideOneTurn(9);
    game->PlanAI();
    // The limit applies to each of the seven steps separately.
    constexpr int kLimit = 2000;
    int actions[7] = {};
    // The unphased order of the steps: fire of artillery, movement, air
    // missions, fire of artillery and unmoved units, assaults, movement,
    // fire of any unit.
    for (int step = 0; step < 7; ++step) {
        for (int i = 0;; ++i) {
            ASSERT_LT(i, kLimit) << "step " << step << " does not end";
            CStr report;
            CHexPair hex, target;
            int number = 0;
            bool flying = false;
            CStr text;
            if (step == 0 || step == 3 || step == 6) {
                // The last argument widens the choice of firing units: 0 for artillery, 1 for
                // artillery and unmoved units, 2 for any unit.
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
                    // The tail is read without a check because a step with a text comes with a
                    // path, as the test above asserts.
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
            // This stands before the test for an empty text, so reaction fire still pending after
            // the last answer is resolved before the next step begins.
            if (game->IsReactionFirePending())
                game->ResolveReactionFire();
            if (text.IsEmpty())
                break;
            ++actions[step];
        }
    }
    // Only the first movement step has to act; the other steps may find nothing to do.
    EXPECT_GT(actions[1], 0);
    ExpectBattleReadsBack(*game);
}

} // namespace
