#pragma once

#include "CGameDate.h"
#include "CPlacedUnit.h"

#include <iosfwd>

class COrderOfBattle;

// From its date on, the listed air units become available (or grounded).
class CAirAvailabilityEvent {
public:
    // The side of the first unit's nationality; -1 without units.
    int GetSide() const;

    // The unit count, the unit ids, the date and available as 0 or 1.
    std::ostream& Write(std::ostream& out) const;
    // Empties the unit list first; false when an id names no unit record or
    // the stream failed.
    bool Read(std::istream& in, const COrderOfBattle& orderOfBattle);

    CObUnitRefList m_units;
    CGameDate m_date;
    bool m_available = true;
};

using CAirAvailabilityEventList = CLinkedList<CAirAvailabilityEvent>;
