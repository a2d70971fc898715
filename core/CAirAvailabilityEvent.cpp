/*
 * Turns an air availability change into a text record and back, with the unit count first so that
 * the reader knows where the ids end and the date begins.
 */
#include "CAirAvailabilityEvent.h"

#include "CObUnit.h"
#include "RecordText.h"
#include "Vocabulary.h"

#include <istream>
#include <ostream>

int CAirAvailabilityEvent::GetSide() const
{
    // The empty test must come first, as the head is dereferenced.
    return m_units.IsEmpty() ? -1 : GetNationalitySide(m_units.GetHead()->value->m_nationality);
}

std::ostream& CAirAvailabilityEvent::Write(std::ostream& out) const
{
    out << m_units.GetCount();
    for (const CObUnit* unit : m_units)
        out << ' ' << GetReferenceId(unit);
    out << ' ';
    return m_date.Write(out) << ' ' << (m_available ? 1 : 0);
}

bool CAirAvailabilityEvent::Read(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    m_units.Clear();
    int count = 0;
    if (!ReadCount(in, count))
        return false;
    for (int i = 0; i < count; ++i) {
        const CObUnit* unit = ReadUnitReference(in, orderOfBattle);
        if (!unit)
            return false;
        m_units.Append(unit);
    }
    int available = 0;
    if (!m_date.Read(in) || !(in >> available))
        return false;
    // Any number but 0 counts as available.
    m_available = available != 0;
    return true;
}
