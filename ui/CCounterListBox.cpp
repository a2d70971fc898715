/*
 * Builds one text row per unit and turns a row number back into its unit. The two agree because
 * rows are added in list order with none skipped, so row 2 is the third unit.
 */
#include "CCounterListBox.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "GameFlags.h"

CCounterListBox::CCounterListBox(const CStackList& units, CMaskedBitmap* symbols, QWidget* parent)
    : CUnitListBox(symbols, parent), m_units(units)
{
}

std::string CCounterListBox::GetRowText(const CPlacedUnit& unit)
{
    std::string text;
    if (unit.m_unit) {
        text = unit.m_unit->GetName().GetText();
        if (unit.m_unit->m_parent)
            text += std::string(", ") + unit.m_unit->m_parent->GetName().GetText();
    }
    if (unit.HasStatus(TRAVEL_MODE))
        text += " (T)";
    else if (unit.HasStatus(RAIL_MODE))
        text += " (R)";
    return text;
}

// Adds without clearing, so call it once per box.
void CCounterListBox::FillList()
{
    for (CStackNode* node = m_units.GetHead(); node; node = node->next)
        addItem(QString::fromLatin1(GetRowText(node->value).c_str()));
}

const CPlacedUnit* CCounterListBox::GetItemUnit(int row) const
{
    return GetListRowUnit(m_units, row);
}
