/*
 * Maps a set of facts to one action through early returns: the first test that matches wins, and
 * no state is changed here.
 */
#include "MapClickDispatch.h"

EMapAction ChooseRightClickAction(const CMapClickFacts& facts)
{
    if (!facts.localControl)
        return MAP_REFUSE_REMOTE;
    if (facts.batterySelected)
        return MAP_FIRE_BATTERY;
    if (!facts.moveMode)
        return MAP_FIRE;
    // Tested before adjacency, so in this phase even an adjacent enemy hex is selected rather than
    // assaulted.
    if (facts.assaultPhase)
        return MAP_SELECT_ASSAULT_HEX;
    if (facts.targetShowsUnits && facts.targetHeldByEnemy && facts.adjacent)
        return MAP_ASSAULT;
    return MAP_MOVE;
}

EMapAction ChooseDragAction(const CMapClickFacts& facts)
{
    if (!facts.localControl)
        return MAP_REFUSE_REMOTE;
    if (!facts.unitsSelected)
        return MAP_MOVE_HOT_SPOT;
    if (!facts.moveMode)
        return MAP_FIRE;
    if (facts.adjacent && ((facts.targetShowsUnits && facts.targetHeldByEnemy) || facts.targetVacatedByFire))
        return MAP_ASSAULT;
    return MAP_MOVE;
}
