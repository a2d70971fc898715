#pragma once

#include "CGameDate.h"
#include "CReinforcementGroup.h"

// A group due to arrive on a date with a chance in percent.
class CScheduledReinforcement {
public:
    CReinforcementGroup m_group;
    CGameDate m_date;
    int m_chance = 100;
};

using CScheduledReinforcementList = CLinkedList<CScheduledReinforcement>;
