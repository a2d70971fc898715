/*
 * Puts a date and a chance in front of a reinforcement group's own text and leaves the rest to the
 * group.
 */
#include "CScheduledReinforcement.h"

#include <istream>
#include <ostream>

std::ostream& CScheduledReinforcement::Write(std::ostream& out) const
{
    m_date.Write(out) << ' ' << m_chance << ' ';
    return m_group.Write(out);
}

bool CScheduledReinforcement::Read(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    if (!m_date.Read(in) || !(in >> m_chance))
        return false;
    return m_group.Read(in, orderOfBattle);
}
