#pragma once

#include "CLinkedList.h"
#include "CPlacedUnit.h"

#include <iosfwd>

class COrderOfBattle;

// How a reinforcement group enters the map.
enum EArrivalMode : unsigned int {
    ARRIVAL_PARA = 0x1,
    ARRIVAL_GLIDER = 0x2,
    ARRIVAL_AMPHIB = 0x4,
    ARRIVAL_HELI = 0x8,
};

// Units that arrive together at one hex.
class CReinforcementGroup {
public:
    // The side of the first unit's nationality; -1 without units.
    int GetSide() const;

    // radius, scatter, flags, x, y and the unit count, then each unit on a
    // line of its own after four blanks.
    std::ostream& Write(std::ostream& out) const;
    // Empties the group first; false on a failed stream, a negative count or
    // a unit text that names no unit record.
    bool Read(std::istream& in, const COrderOfBattle& orderOfBattle);

    CStackList m_units;
    int m_strikeRadius = 0;
    int m_scatterTries = 0;
    unsigned int m_arrivalFlags = 0; // EArrivalMode bits
    int m_x = -1;
    int m_y = -1;
};

using CReinforcementGroupList = CLinkedList<CReinforcementGroup>;
