/*
 * Saves and loads a group of units that arrive together as plain text. The text carries no field
 * names, so Write and Read must keep the same order of fields.
 */
#include "CReinforcementGroup.h"

#include "RecordText.h"
#include "Vocabulary.h"

#include <istream>
#include <ostream>

int CReinforcementGroup::GetSide() const
{
    // The head unit alone decides, so a group of mixed nationalities takes the side of its first
    // unit.
    return m_units.IsEmpty() ? -1 : GetNationalitySide(m_units.GetHead()->value.GetNationality());
}

std::ostream& CReinforcementGroup::Write(std::ostream& out) const
{
    out << m_strikeRadius << ' ' << m_scatterTries << ' ' << m_arrivalFlags << ' ' << m_x << ' '
        << m_y << ' ' << m_units.GetCount();
    for (const CPlacedUnit& unit : m_units) {
        out << "\n    ";
        unit.Write(out);
    }
    return out;
}

bool CReinforcementGroup::Read(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    // A read that fails further on leaves the units appended so far in the list.
    m_units.Clear();
    int count = 0;
    if (!(in >> m_strikeRadius >> m_scatterTries >> m_arrivalFlags >> m_x >> m_y))
        return false;
    if (!ReadCount(in, count))
        return false;
    for (int i = 0; i < count; ++i) {
        CPlacedUnit unit;
        if (!ReadNamedUnit(in, orderOfBattle, unit))
            return false;
        m_units.Append(unit);
    }
    return true;
}
