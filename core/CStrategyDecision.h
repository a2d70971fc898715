#pragma once

#include "CGameDate.h"
#include "CStr.h"
#include "CStrategyOption.h"

// A decision point of a side from a date on, with its options in order.
class CStrategyDecision {
public:
    CStr m_title;
    int m_side = -1;
    CGameDate m_date;
    CStrategyOptionList m_options;
};

using CStrategyDecisionList = CLinkedList<CStrategyDecision>;
