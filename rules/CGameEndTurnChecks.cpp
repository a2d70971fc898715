#include "CGameEndTurnChecks.h"

#include "CObUnit.h"

#include <algorithm>

CGameEndTurnChecks::~CGameEndTurnChecks() = default;

int CGameEndTurnChecks::GetCommandRange(const CPlacedUnit& hq) const
{
    if (hq.HasStatus(BROKEN))
        return 0;
    int range = GetBaseCommandRange(hq);
    if (hq.HasStatus(DISRUPTED))
        range /= 2;
    if (hq.HasStatus(TRAVEL_MODE))
        range = range * 3 / 4;
    return range;
}

int CGameEndTurnChecks::GetBaseCommandRange(const CPlacedUnit& unit)
{
    if (!unit.m_unit)
        return 0;
    // A tenth of the quality's combat modifier: F -3 .. A +2.
    return std::max(0, unit.m_unit->m_softRange + GetQualityModifier(unit.m_unit->m_quality) / 10);
}
