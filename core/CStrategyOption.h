#pragma once

#include "CScheduledReinforcement.h"
#include "CStr.h"

// One choice of a strategy decision point: the groups it schedules.
class CStrategyOption {
public:
    CStr m_name;
    CScheduledReinforcementList m_groups;
};

using CStrategyOptionList = CLinkedList<CStrategyOption>;
