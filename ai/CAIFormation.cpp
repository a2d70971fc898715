/*
 * Accumulates one organisation's units as running sums, so the centroid needs no list of them.
 */
#include "CAIFormation.h"

#include "CObOrganization.h"
#include "CObUnit.h"

void CAIFormation::AddUnit(const CPlacedUnit& unit, int x, int y, bool waiting, bool fortified)
{
    m_rect.Extend(x, y);
    m_waiting = waiting;
    if (fortified)
        m_fortified = true;
    // An HQ directly under the organisation replaces whatever leads, so of several such the last
    // added stays.
    if (unit.m_unit && unit.m_unit->IsHQ() && (unit.m_unit->m_parent == m_organization || !HasLeaderHex())) {
        m_leader = unit;
        m_leaderHex = CHexPair(x, y);
    }
    ++m_count;
    m_sumX += x;
    m_sumY += y;
}

CHexPair CAIFormation::GetCentroid() const
{
    if (m_count == 0)
        return CHexPair();
    return CHexPair(static_cast<int>(m_sumX / m_count), static_cast<int>(m_sumY / m_count));
}
