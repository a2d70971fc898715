#include "CReinforcementGroup.h"

#include "Vocabulary.h"

int CReinforcementGroup::GetSide() const
{
    return m_units.IsEmpty() ? -1 : GetNationalitySide(m_units.GetHead()->value.GetNationality());
}
