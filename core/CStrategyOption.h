#pragma once

#include "CLinkedList.h"
#include "CScheduledReinforcement.h"
#include "CStr.h"

#include <iosfwd>

// One choice of a strategy decision: the operation's name and the
// reinforcement groups it brings.
class CStrategyOption {
public:
    CStrategyOption() = default;
    CStrategyOption(const CStr& name, const CScheduledReinforcementList& groups);
    ~CStrategyOption() = default;

    // The name line, then four blanks and the group count; each group
    // follows on a new line.
    std::ostream& Write(std::ostream& out) const;
    // Reads from the start of the name line.
    bool Read(std::istream& in, const COrderOfBattle& orderOfBattle);

    CStr m_name;
    CScheduledReinforcementList m_groups;
};

using CStrategyOptionList = CLinkedList<CStrategyOption>;
