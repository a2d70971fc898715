#pragma once

#include "CHexDirection.h"
#include "CPlacedUnit.h"

// One hex's state as read from a hex state text, applied to the game only
// once the whole text (or every text of a record) has read.
struct CHexState {
    CStackList units;
    int spotLevels[2] = {};
    int objectiveOwner = -1;
    int turnCounter = 0;
    CHexDirection damaged;
    unsigned int flags = 0;
    CHexDirection antiTankDitch;
    int fireCount = 0;
    CStackList deceptionUnits;
    int pontoonCountdown[2] = {};
    int airStrikes = 0;
};
