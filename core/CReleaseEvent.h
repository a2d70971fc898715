#pragma once

#include "CGameDate.h"
#include "CLinkedList.h"

#include <iosfwd>

class CObNode;
class COrderOfBattle;

// Frees the fixed units of an organisation (or one unit) from its date on,
// with a chance in percent, or as soon as the enemy identifies one of them.
class CReleaseEvent {
public:
    // date, chance, id and a line end; the chance is written negated when
    // the units are released on being spotted.
    std::ostream& Write(std::ostream& out) const;
    // A chance below 1 sets release-when-spotted and keeps its absolute
    // value; false when the id names no node or the stream failed.
    bool Read(std::istream& in, const COrderOfBattle& orderOfBattle);

    CGameDate m_date;
    int m_chance = 100;
    const CObNode* m_node = nullptr;
    bool m_releaseWhenSpotted = false;
};

using CReleaseEventList = CLinkedList<CReleaseEvent>;
