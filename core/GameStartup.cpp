/*
 * Holds two process-wide settings and switches shared defaults to this game's values.
 */
#include "GameStartup.h"

#include "Vocabulary.h"

int g_defaultVisibility = 5;
CStr g_gameTitle;

void InitialiseGameSettings()
{
    g_defaultVisibility = 3;
    SetSideNames("NATO", "Warsaw Pact");
    SetRussianSide(1);
    SetDayAndNightAir(true);
}
