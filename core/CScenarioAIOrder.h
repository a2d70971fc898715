#pragma once

#include "CLinkedList.h"

#include <iosfwd>

class CObNode;
class COrderOfBattle;

// The scenario's objective for one organisation: the hex the computer
// drives it to, or (-1, -1) to hold where it stands. It becomes an A/I
// order when its side is played by the computer.
class CScenarioAIOrder {
public:
    bool IsHold() const { return m_x == -1 || m_y == -1; }

    // Organisation id, x, y.
    std::ostream& Write(std::ostream& out) const;
    // False when the id names no node or the stream failed. A hex with a -1
    // coordinate reads as hold, (-1, -1).
    bool Read(std::istream& in, const COrderOfBattle& orderOfBattle);

    const CObNode* m_node = nullptr;
    int m_x = -1;
    int m_y = -1;
};

using CScenarioAIOrderList = CLinkedList<CScenarioAIOrder>;
