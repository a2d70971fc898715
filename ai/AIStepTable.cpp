/*
 * Keeps no state of its own: the caller holds the step, has it set for the phase, and advances it
 * until the answer is false.
 */
#include "AIStepTable.h"

#include "CTurnRecord.h"

void SetStartStepForPhase(int& step, bool phased, int phase)
{
    if (!phased) {
        step = AI_STEP_FIRE_FIRST;
        return;
    }
    switch (phase) {
    case PHASE_MOVEMENT: step = AI_STEP_MOVE; break;
    case PHASE_DEFENSIVE_FIRE: step = AI_STEP_FIRE_LAST; break;
    case PHASE_OFFENSIVE_FIRE: step = AI_STEP_AIR; break;
    case PHASE_ASSAULT: step = AI_STEP_ASSAULT; break;
    // A phase without a case leaves the step as it was.
    default: break;
    }
}

bool AdvanceAIStep(int& step, bool phased)
{
    if (phased) {
        // Air missions, then fire, in the Offensive Fire Phase.
        if (step != AI_STEP_AIR)
            return false;
        step = AI_STEP_FIRE_LAST;
        return true;
    }
    // Steps 0 to 5 count up to 6; the two steps asked for by the player, 7 and 8, fall through
    // unchanged and end at once.
    if (step >= AI_STEP_FIRE_FIRST && step < AI_STEP_FIRE_LAST) {
        ++step;
        return true;
    }
    if (step == AI_STEP_FIRE_LAST)
        step = AI_STEP_FIRE_FIRST;
    return false;
}

int GetAIStepFireMode(int step)
{
    switch (step) {
    case AI_STEP_FIRE_FIRST: return 0;
    case AI_STEP_FIRE_SECOND: return 1;
    case AI_STEP_FIRE_LAST:
    case AI_STEP_FIRE_ACTIVATED: return 2;
    default: return -1;
    }
}

bool IsAIMovementStep(int step)
{
    return GetAIStepFireMode(step) < 0 && step != AI_STEP_AIR && step != AI_STEP_ASSAULT;
}
