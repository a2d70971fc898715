/*
 * Writes a bridge task as six values parted by blanks and reads them back in the same order,
 * refusing a side, direction or kind out of range.
 */
#include "CAIEngineerAction.h"

#include <istream>
#include <ostream>

std::ostream& CAIEngineerAction::Write(std::ostream& out) const
{
    return out << m_side << ' ' << m_x << ' ' << m_y << ' ' << m_direction << ' ' << m_kind << ' '
               << m_turn;
}

bool CAIEngineerAction::Read(std::istream& in)
{
    if (!(in >> m_side >> m_x >> m_y >> m_direction >> m_kind >> m_turn))
        return false;
    return (m_side == 0 || m_side == 1) && DirectionIndex(m_direction) < 6
        && m_kind >= ENGINEER_BUILD_BRIDGE && m_kind <= ENGINEER_DAMAGE;
}
