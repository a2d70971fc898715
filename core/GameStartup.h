#pragma once

#include "CStr.h"

// The visibility, in hexes, that a new game state starts with: 5 in the
// shared code until the game's start-up sets 3, which must happen before the
// game state is built (its constructor copies the value).
extern int g_defaultVisibility;

// The game's title: empty in the shared code until the game's start-up sets
// it, before any map is read.
extern CStr g_gameTitle;

// Sets the process-wide values of the game: side names "NATO" and
// "Warsaw Pact", side 1 for the Russian, Polish and Russian-Guards
// nationalities, day-and-night air on and a default visibility of 3.
// The game calls it first thing at start; tests call it so that their
// results match the game's.
void InitialiseGameSettings();
