#pragma once

#include "CGame.h"
#include "GameStartup.h"

#include <fstream>

// Starts the shipped scenario, people playing both sides, after the game's
// process-wide settings; false when it cannot be read. Tests run in the
// folder the game runs from.
inline bool StartShippedScenario(CGame& game)
{
    InitialiseGameSettings();
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 0};
    const bool fog[2] = {false, false};
    return in && game.StartScenario(in, computerRun, fog, 0);
}
