#pragma once

#include "CPlacedUnit.h"

// Units that arrive together at one hex.
class CReinforcementGroup {
public:
    // The side of the first unit's nationality; -1 for an empty group.
    int GetSide() const;

    CStackList m_units;
    int m_strikeRadius = 0;
    int m_scatterTries = 0;
    unsigned int m_arrivalFlags = 0; // 1 para, 2 glider, 4 amphibious, 8 helicopter
    int m_x = -1;
    int m_y = -1;
};

// Arrived groups of a side waiting for placement.
using CReinforcementGroupList = CLinkedList<CReinforcementGroup>;
