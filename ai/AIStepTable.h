#pragma once

// The steps by which the computer plays a side, one action at a time: each
// step asks for actions of one kind until it finds none, then the table
// names the next.
enum EAIStep : int {
    AI_STEP_FIRE_FIRST = 0,      // fire, mode 0
    AI_STEP_MOVE = 1,            // movement
    AI_STEP_AIR = 2,             // air missions
    AI_STEP_FIRE_SECOND = 3,     // fire, mode 1
    AI_STEP_ASSAULT = 4,         // assaults
    AI_STEP_MOVE_AGAIN = 5,      // movement
    AI_STEP_FIRE_LAST = 6,       // fire, mode 2
    AI_STEP_MOVE_ACTIVATED = 7,  // movement asked for by the player
    AI_STEP_FIRE_ACTIVATED = 8,  // fire, mode 2, asked for by the player
};

// The first step of the phase: the whole sequence from its first fire
// without phased turns; with them the phase's own step.
void SetStartStepForPhase(int& step, bool phased, int phase);
// The step after the given one; answers whether another step follows (the
// unphased sequence then starts over at its first fire).
bool AdvanceAIStep(int& step, bool phased);

// The fire mode of a fire step; -1 for any other step.
int GetAIStepFireMode(int step);
// Steps 1, 5, 7 and any step the table does not name move units.
bool IsAIMovementStep(int step);
