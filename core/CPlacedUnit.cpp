/*
 * Reads and writes a unit's record on the map and answers questions about it from the order of
 * battle unit it points to. The record holds only ids, so the order of battle must be loaded
 * before Read and must outlive the pointers taken from it. A record may have no unit, and the
 * queries allow for that.
 */
#include "CPlacedUnit.h"

#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "GameFlags.h"
#include "Vocabulary.h"

#include <istream>
#include <ostream>
#include <unordered_set>

namespace {

bool IsSingleDirection(CHexDirection direction)
{
    return DirectionIndex(direction) < 6;
}

} // namespace

CPlacedUnit CPlacedUnit::FromUnit(const CObUnit* unit)
{
    CPlacedUnit placed;
    placed.m_unit = unit;
    placed.m_strength = unit ? unit->m_strength : 0;
    return placed;
}

bool CPlacedUnit::Read(std::istream& in, const COrderOfBattle& ob)
{
    // Clears what the record may not supply: the carried list is present only with COMBINED, and
    // units left from an earlier read would count in GetFullStrength.
    m_carried.Clear();
    m_status = 0;
    m_marks = 0;
    int id = -1;
    if (!(in >> id))
        return false;
    m_unit = nullptr;
    if (id >= 0) {
        // An id that is not found leaves the record without a unit and reading goes on, while the
        // id of an organisation is refused.
        if (const CObNode* node = ob.FindById(id)) {
            m_unit = node->AsUnit();
            if (!m_unit)
                return false;
        }
    }
    if (!(in >> m_facing >> m_place >> m_strength >> m_fatigue >> m_movementUsed >> m_status))
        return false;
    if (!IsSingleDirection(m_facing) || !IsSingleDirection(m_place))
        return false;
    if (HasStatus(COMBINED)) {
        // A unit carried twice would count its strength twice.
        std::unordered_set<const CObUnit*> units = {m_unit};
        // The list ends at -1. Here an unknown id is refused too, as are the main unit's own id
        // and a repeated one.
        for (;;) {
            int carriedId = -1;
            if (!(in >> carriedId))
                return false;
            if (carriedId == -1)
                break;
            const CObNode* node = ob.FindById(carriedId);
            const CObUnit* carried = node ? node->AsUnit() : nullptr;
            if (!carried || !units.insert(carried).second)
                return false;
            m_carried.Append(carried);
        }
    }
    // Must come after the carried units, whose strength counts towards the limit: a unit of 120
    // carrying one of 80 is cut from 250 to 200.
    if (m_unit && m_strength > GetFullStrength())
        m_strength = static_cast<int>(GetFullStrength());
    return true;
}

bool CPlacedUnit::Write(std::ostream& out) const
{
    out << (m_unit ? m_unit->m_id : -1) << ' ' << m_facing << ' ' << m_place << ' ' << m_strength << ' '
        << m_fatigue << ' ' << m_movementUsed << ' ' << m_status;
    // Read looks for a list only under this status, so the closing -1 is written even when nothing
    // is carried.
    if (HasStatus(COMBINED)) {
        for (const CObUnit* carried : m_carried)
            out << ' ' << carried->m_id;
        out << " -1";
    }
    return out.good();
}

std::int64_t CPlacedUnit::GetFullStrength() const
{
    std::int64_t strength = m_unit ? m_unit->m_strength : 0;
    for (const CObUnit* carried : m_carried)
        strength += carried->m_strength;
    return strength;
}

int CPlacedUnit::GetSide() const
{
    const int side = GetNationalitySide(GetNationality());
    return HasStatus(CAPTURED) ? OtherSide(side) : side;
}

int CPlacedUnit::GetNationality() const
{
    return m_unit ? m_unit->m_nationality : NATIONALITY_NONE;
}

int CPlacedUnit::GetTargetClass() const
{
    // The :: is needed because this method's name hides the free function.
    return m_unit ? ::GetTargetClass(*m_unit) : -1;
}

int CPlacedUnit::GetUnitValue() const
{
    // 0 marks the lack of a unit, as a real one is worth at least 1.
    return m_unit ? m_unit->GetUnitValue() : 0;
}

bool CPlacedUnit::IsFlyingHelicopter() const
{
    return m_unit && m_unit->m_movementClass == MOVEMENT_HELICOPTER && HasStatus(TRAVEL_MODE);
}
