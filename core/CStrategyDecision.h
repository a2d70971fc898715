#pragma once

#include "CGameDate.h"
#include "CLinkedList.h"
#include "CStrategyOption.h"
#include "CStr.h"

#include <iosfwd>

// A point at which one side chooses among operations, each bringing its own
// reinforcements.
class CStrategyDecision {
public:
    // The title line, then side and date, then four blanks and the option
    // count; each option follows on a new line. No line end at the end.
    std::ostream& Write(std::ostream& out) const;
    // Blanks before the title are skipped (line ends are not, so an empty
    // title reads back empty). False on a failed stream, a negative count
    // or a failed option.
    bool Read(std::istream& in, const COrderOfBattle& orderOfBattle);

    CStr m_title;
    int m_side = -1;
    CGameDate m_date;
    CStrategyOptionList m_options;
};

using CStrategyDecisionList = CLinkedList<CStrategyDecision>;
