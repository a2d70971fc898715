/*
 * Saves and loads a supply change as text; Write gives the dated form, while Read also takes the
 * form without a date.
 */
#include "CSupplyVariation.h"

#include <istream>
#include <ostream>

std::ostream& CSupplyVariation::Write(std::ostream& out) const
{
    m_date.Write(out) << ' ' << m_chance << ' ' << (m_onceOnly ? 1 : 0) << ' ' << m_side << ' '
                      << m_amount;
    return out;
}

bool CSupplyVariation::Read(std::istream& in, int version)
{
    // For version 2 the date is not read and m_date keeps its earlier value.
    if (version >= 3 && !m_date.Read(in))
        return false;
    int onceOnly = 0;
    if (!(in >> m_chance >> onceOnly >> m_side >> m_amount))
        return false;
    m_onceOnly = onceOnly != 0;
    return m_side == 0 || m_side == 1;
}
