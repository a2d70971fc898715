#include "CAirAvailabilityEvent.h"

#include "CObUnit.h"
#include "Vocabulary.h"

int CAirAvailabilityEvent::GetSide() const
{
    return m_units.IsEmpty() ? -1 : GetNationalitySide(m_units.GetHead()->value->m_nationality);
}
