#pragma once

#include "CHexDirection.h"
#include "CHexPair.h"
#include "CPlacedUnit.h"
#include "CReinforcementGroup.h"
#include "CStr.h"

class CGame;

// The readers of the action records. Each parses and checks the whole
// payload against the game state before it changes anything: a refused
// record leaves the battle as it was. What the frame must then show is
// answered in a CRecordOutcome.

// How the local player stands toward the sender of the records.
struct CRecordContext {
    int localSide = 0;
    bool onSendersSide = false; // the local player plays the sender's side of full states
    bool replaying = false;
};

// What a record that was applied asks of the frame.
struct CRecordOutcome {
    bool changed = false;        // the battle changed: the file-changed flag
    bool redrawAll = false;      // the whole map is redrawn
    CHexPair hex;                // the record's hex: a move's destination, a fire's target
    CHexPair from;               // a move's origin, the firing hex
    // Whether the action in each hex may be shown (IsActionVisible), asked
    // at the moment the record's effect says.
    bool hexVisible = false;
    bool fromVisible = false;
    bool objectiveAtHex = false; // a move's destination holds an objective of positive value
    CPlacedUnit unit;            // "B": the air unit; "f": the firing unit
    CHexDirection marker;        // "f": the target unit's place in its hex
    int animation = 0;           // "f": 1 animates an air strike
    CReinforcementGroup group;   // "r": the group that was placed
    CStr text;                   // "m", "n": the report
    int side = -1;               // "n": the report's side; "s": the new local side
};

// Applies a record (its letter first) to the game; false when it was
// refused or its letter is not a game record's.
bool ReadActionRecord(CGame& game, const char* record, const CRecordContext& context, CRecordOutcome& outcome);

// Whether the action in a hex may be shown to the player: always when the
// side to move is not hidden by the computer's fog of war, else only when
// the other side has seen the hex.
bool IsActionVisible(const CGame& game, int x, int y);
