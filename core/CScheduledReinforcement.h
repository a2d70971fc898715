#pragma once

#include "CGameDate.h"
#include "CLinkedList.h"
#include "CReinforcementGroup.h"

#include <iosfwd>

// A reinforcement group that may arrive from its date on, with a chance in
// percent each time its side's turn starts.
class CScheduledReinforcement {
public:
    // date, chance, group.
    std::ostream& Write(std::ostream& out) const;
    bool Read(std::istream& in, const COrderOfBattle& orderOfBattle);

    CReinforcementGroup m_group;
    CGameDate m_date;
    int m_chance = 100;
};

using CScheduledReinforcementList = CLinkedList<CScheduledReinforcement>;
