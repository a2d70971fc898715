/*
 * Turns a release event into a line of text and back, folding the spotted flag into the sign of
 * the chance.
 */
#include "CReleaseEvent.h"

#include "RecordText.h"

#include <istream>
#include <ostream>

std::ostream& CReleaseEvent::Write(std::ostream& out) const
{
    m_date.Write(out) << ' ' << (m_releaseWhenSpotted ? -m_chance : m_chance) << ' '
                      << GetReferenceId(m_node);
    return out << '\n';
}

bool CReleaseEvent::Read(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    int chance = 0;
    if (!m_date.Read(in) || !(in >> chance))
        return false;
    // Reading -40 sets the flag and keeps 40, so Write gives -40 again.
    m_releaseWhenSpotted = chance < 1;
    m_chance = chance < 0 ? -chance : chance;
    m_node = ReadNodeReference(in, orderOfBattle);
    return m_node != nullptr;
}
