/*
 * Saves and loads a withdrawal as a date, a chance and the id of the node to take away.
 */
#include "CWithdrawalEvent.h"

#include "RecordText.h"

#include <istream>
#include <ostream>

std::ostream& CWithdrawalEvent::Write(std::ostream& out) const
{
    return m_date.Write(out) << ' ' << m_chance << ' ' << GetReferenceId(m_node);
}

bool CWithdrawalEvent::Read(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    if (!m_date.Read(in) || !(in >> m_chance))
        return false;
    m_node = ReadNodeReference(in, orderOfBattle);
    // An event without a node is refused, so success means m_node is set.
    return m_node != nullptr;
}
