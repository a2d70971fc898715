#pragma once

#include "CGameDate.h"
#include "CPlacedUnit.h"

// Air units that become available (or unavailable) on a date.
class CAirAvailabilityEvent {
public:
    // The side of the first unit's nationality; -1 without units.
    int GetSide() const;

    CObUnitRefList m_units;
    CGameDate m_date;
    bool m_available = true;
};

using CAirAvailabilityEventList = CLinkedList<CAirAvailabilityEvent>;
