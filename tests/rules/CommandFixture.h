#pragma once

#include "MovementFixture.h"

#include <sstream>
#include <string>

// The movement fixture with what the command tests compare: the units of a
// hex as text and the unit at a stack position.
class CommandTest : public MovementTest {
protected:
    // Every unit of the hex, its marks included, to show that a refusal
    // changed nothing.
    std::string HexText(int x, int y) const
    {
        std::ostringstream out;
        for (const CPlacedUnit& unit : m_game.GetStackAt(x, y)) {
            unit.Write(out);
            out << " " << unit.m_marks << ";";
        }
        out << " flags " << m_game.GetHexFlags(x, y);
        return out.str();
    }
    // The unit at the stack position; an empty unit when there is none.
    CPlacedUnit& At(int x, int y, int position)
    {
        static CPlacedUnit none;
        CStackNode* node = m_game.GetStackAt(x, y).GetHead();
        for (int p = 1; p < position && node; ++p)
            node = node->next;
        none = CPlacedUnit();
        return node ? node->value : none;
    }
    int UnitId(int x, int y, int position)
    {
        const CPlacedUnit& unit = At(x, y, position);
        return unit.m_unit ? unit.m_unit->m_id : -1;
    }
};
