#include "CGameAssault.h"

#include "CObUnit.h"

const char* g_lastAssaultMessage = "";

namespace {

bool RefuseAssault(const char* reason)
{
    g_lastAssaultMessage = reason;
    return false;
}

} // namespace

CGameAssault::~CGameAssault() = default;

bool CGameAssault::CanUnitAssault(const CPlacedUnit& unit) const
{
    const CObUnit* record = unit.m_unit;
    if (!record)
        return RefuseAssault("Unit is not capable of assaulting");
    if (record->m_type == HQ)
        return RefuseAssault("HQ units cannot assault");
    if (record->m_type == SUP)
        return RefuseAssault("Supply units cannot assault");
    if (unit.IsFlyingHelicopter())
        return RefuseAssault("Flying helicopters cannot assault");
    if (record->m_assault == 0)
        return RefuseAssault("Unit is not capable of assaulting");
    if (unit.HasStatus(RAIL_MODE))
        return RefuseAssault("Units in Rail Mode cannot assault");
    if (record->IsTowedGun())
        return RefuseAssault("Unit is not capable of assaulting");
    if (unit.HasStatus(FIXED))
        return RefuseAssault("Fixed unit cannot assault");
    if (unit.HasStatus(DISRUPTED))
        return RefuseAssault("Cannot assault with Disrupted units");
    if (unit.HasStatus(BROKEN))
        return RefuseAssault("Cannot assault with Broken units");
    if (unit.HasStatus(DIGGING_IN))
        return RefuseAssault("Unit Digging-In cannot assault");
    if (!CanAffordAssaultCost(unit))
        return RefuseAssault("Unit does not have enough Movement Points to assault");
    if (unit.HasStatus(BUILDING_BRIDGE | MAINTAINING_BRIDGE))
        return RefuseAssault("Units building or maintaining bridge cannot assault");
    if (unit.HasStatus(CLEARING | LAYING_MINES))
        return RefuseAssault("Units clearing or laying mines cannot assault");
    if (unit.HasStatus(DEPLOYING))
        return RefuseAssault("Units deploying from Travel Mode cannot assault");
    if (unit.m_fatigue >= CPlacedUnit::MAX_FATIGUE)
        return RefuseAssault("Units at Maximum Fatigue cannot assault");
    return true;
}
