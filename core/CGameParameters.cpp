#include "CGameParameters.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "DataFile.h"

#include <fstream>

CGameParameters::~CGameParameters() = default;

bool CGameParameters::LoadData()
{
    bool ok = CGameCore::LoadData();
    if (!m_parameterFileName.IsEmpty()) {
        std::ifstream file;
        const bool read = OpenDataFile(m_parameterFileName.GetText(), file) && m_parameters.Read(file);
        ok = ok && read;
    }
    return ok;
}

bool CGameParameters::IsDaylight() const
{
    const int hour = m_turnRecord.m_date.m_hour;
    return hour >= m_parameters.m_dawnHour && (hour < m_parameters.m_duskHour || IsDuskTurn());
}

bool CGameParameters::IsDawnTurn() const
{
    return m_parameters.m_hasDawnAndDusk && m_turnRecord.m_date.m_hour == m_parameters.m_dawnHour;
}

bool CGameParameters::IsDuskTurn() const
{
    return m_parameters.m_hasDawnAndDusk && m_turnRecord.m_date.m_hour == m_parameters.m_duskHour;
}

int CGameParameters::CountUnitsInHex(int x, int y) const
{
    return GetStackAt(x, y).GetCount();
}

const CObOrganization* CGameParameters::GetCommandingOrganization(const CPlacedUnit& unit, bool hqFromAbove) const
{
    if (!unit.m_unit)
        return nullptr;
    const CObOrganization* organisation = unit.m_unit->m_parent;
    if (hqFromAbove && unit.m_unit->IsHQ() && organisation)
        organisation = organisation->m_parent;
    while (organisation && !organisation->HasHQUnit())
        organisation = organisation->m_parent;
    return organisation;
}
