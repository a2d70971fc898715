/*
 * Checks the order of the computer's steps by driving a single step number: SetStartStepForPhase
 * gives it its first value and AdvanceAIStep moves it on until it returns false. The other tests
 * look at what that last call leaves in the number and at the fire mode and movement kind tied to
 * each value.
 */
#include "AIStepTable.h"
#include "CTurnRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The steps run from the phase's first until the table answers that none
// follows.
std::string StepsOfPhase(bool phased, int phase)
{
    // A start step that was never set would show up as -1 at the head of the list.
    int step = -1;
    SetStartStepForPhase(step, phased, phase);
    std::string steps = std::to_string(step);
    while (AdvanceAIStep(step, phased))
        steps += " " + std::to_string(step);
    return steps;
}

TEST(AIStepTable, EachPhaseRunsItsOwnSteps)
{
    // Without phased turns a whole turn: fire 0, movement, air missions,
    // fire 1, assaults, movement, fire 2, whatever the phase.
    EXPECT_EQ(StepsOfPhase(false, PHASE_MOVEMENT), "0 1 2 3 4 5 6");
    EXPECT_EQ(StepsOfPhase(false, PHASE_ASSAULT), "0 1 2 3 4 5 6");
    const struct {
        int phase;
        const char* steps;
    } phased[] = {
        {PHASE_MOVEMENT, "1"},
        {PHASE_DEFENSIVE_FIRE, "6"},
        {PHASE_OFFENSIVE_FIRE, "2 6"},
        {PHASE_ASSAULT, "4"},
    };
    for (const auto& row : phased)
        EXPECT_EQ(StepsOfPhase(true, row.phase), row.steps) << row.phase;
}

TEST(AIStepTable, TheLastStepStartsTheTurnOverAndTheActivatedStepsEnd)
{
    int step = AI_STEP_FIRE_LAST;
    // False and a reset come together: step 6 ends the turn and leaves 0 for the next one.
    EXPECT_FALSE(AdvanceAIStep(step, false));
    EXPECT_EQ(step, AI_STEP_FIRE_FIRST);
    for (const bool phased : {false, true}) {
        for (const int activated : {AI_STEP_MOVE_ACTIVATED, AI_STEP_FIRE_ACTIVATED}) {
            step = activated;
            EXPECT_FALSE(AdvanceAIStep(step, phased));
            EXPECT_EQ(step, activated);
        }
    }
}

TEST(AIStepTable, StepsNameTheirKindOfAction)
{
    // A fire mode of -1 stands for no fire. Steps 7 to 9 lie outside the turn's 0 to 6; of these,
    // 8 fires in the same mode as 6.
    const struct {
        int step;
        int fireMode;
        bool movement;
    } rows[] = {
        {0, 0, false}, {1, -1, true}, {2, -1, false}, {3, 1, false}, {4, -1, false},
        {5, -1, true}, {6, 2, false}, {7, -1, true},  {8, 2, false}, {9, -1, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GetAIStepFireMode(row.step), row.fireMode) << row.step;
        EXPECT_EQ(IsAIMovementStep(row.step), row.movement) << row.step;
    }
}

} // namespace
