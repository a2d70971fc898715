#pragma once

#include "CGameDate.h"
#include "CLinkedList.h"

#include <iosfwd>

// A change of one side's supply level that may happen at a midnight turn
// from its date on, with a chance in percent; unless once only it may
// happen again at every later midnight.
class CSupplyVariation {
public:
    // date, chance, once only (0 or 1), side, amount.
    std::ostream& Write(std::ostream& out) const;
    // Texts before version 3 carry no date. False on a failed stream or a
    // side other than 0 or 1.
    bool Read(std::istream& in, int version);

    CGameDate m_date;
    int m_chance = 100;
    bool m_onceOnly = false;
    int m_side = -1;
    int m_amount = 0;
};

using CSupplyVariationList = CLinkedList<CSupplyVariation>;
