#pragma once

// What a right click or the end of a drag on the map asks the frame to do,
// decided from the facts of the moment in a fixed order.
enum EMapAction {
    MAP_REFUSE_REMOTE,      // "Invalid command while under Remote Control"
    MAP_FIRE_BATTERY,       // the artillery dialog's battery fires at the target
    MAP_SELECT_ASSAULT_HEX, // the target becomes the hex to be assaulted
    MAP_ASSAULT,            // the selected units assault the target
    MAP_MOVE,               // the selected units move to the target
    MAP_FIRE,               // the selected units fire at the target
    MAP_MOVE_HOT_SPOT,      // the hot spot moves to the target
};

struct CMapClickFacts {
    bool localControl = true;
    bool batterySelected = false; // in the artillery dialog (right click only)
    bool moveMode = true;         // the click mode, Ctrl already applied
    bool assaultPhase = false;
    bool unitsSelected = false;   // in the hex information window (drag only)
    bool adjacent = false;        // the target borders the source hex
    bool targetShowsUnits = false;
    bool targetHeldByEnemy = false;   // by the enemy of the source hex's side
    bool targetVacatedByFire = false; // HEX_VACATED_BY_FIRE (drag only)
};

// A right click: remote control, battery, then by the click mode: in the
// Assault Phase the assault hex, an adjacent enemy hex showing units an
// assault, else a move; in fire mode a fire.
EMapAction ChooseRightClickAction(const CMapClickFacts& facts);
// A drag's end: remote control; no selection only moves the hot spot; fire
// mode fires; an adjacent enemy hex showing units or vacated by fire is
// assaulted; anything else is a move hex by hex.
EMapAction ChooseDragAction(const CMapClickFacts& facts);
