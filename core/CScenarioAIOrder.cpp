/*
 * Saves and loads an organisation's objective as an id and a hex.
 */
#include "CScenarioAIOrder.h"

#include "RecordText.h"

#include <istream>
#include <ostream>

std::ostream& CScenarioAIOrder::Write(std::ostream& out) const
{
    return out << GetReferenceId(m_node) << ' ' << m_x << ' ' << m_y;
}

bool CScenarioAIOrder::Read(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    m_node = ReadNodeReference(in, orderOfBattle);
    if (!m_node || !(in >> m_x >> m_y))
        return false;
    // One -1 is enough: (5, -1) becomes (-1, -1), which leaves a single stored form of hold.
    if (IsHold())
        m_x = m_y = -1;
    return true;
}
