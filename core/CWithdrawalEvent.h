#pragma once

#include "CGameDate.h"
#include "CLinkedList.h"

#include <iosfwd>

class CObNode;
class COrderOfBattle;

// Takes an organisation's units (or one unit) off the map from its date on,
// with a chance in percent.
class CWithdrawalEvent {
public:
    // date, chance, id.
    std::ostream& Write(std::ostream& out) const;
    // False when the id names no node or the stream failed.
    bool Read(std::istream& in, const COrderOfBattle& orderOfBattle);

    CGameDate m_date;
    int m_chance = 100;
    const CObNode* m_node = nullptr;
};

using CWithdrawalEventList = CLinkedList<CWithdrawalEvent>;
