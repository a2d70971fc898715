/*
 * Keeps a selected flag for each stack position and checks positions before touching an entry, so
 * one outside the list is refused or counts as not selected.
 */
#include "CUnitSelectionList.h"

bool CUnitSelectionList::SetSelected(int position, bool selected)
{
    if (!IsInside(position))
        return false;
    m_entries[position].selected = selected;
    return true;
}

bool CUnitSelectionList::Toggle(int position)
{
    // The range check must come first, as the entry is read to find its opposite value.
    return IsInside(position) && SetSelected(position, !m_entries[position].selected);
}

void CUnitSelectionList::SelectAll(bool selected)
{
    for (CEntry& entry : m_entries)
        entry.selected = selected;
}

bool CUnitSelectionList::IsSelected(int position) const
{
    return IsInside(position) && m_entries[position].selected;
}

int CUnitSelectionList::GetSelectedItems(int* positions, int maxCount) const
{
    int count = 0;
    // Stops when the buffer is full: with 0, 2 and 3 selected and room for two, it writes 0 and 2.
    // A maxCount of 0 or less writes nothing.
    for (int i = 0; i < GetCount() && count < maxCount; ++i)
        if (m_entries[i].selected)
            positions[count++] = i;
    return count;
}

int CUnitSelectionList::GetSelectedCount() const
{
    int count = 0;
    for (const CEntry& entry : m_entries)
        count += entry.selected ? 1 : 0;
    return count;
}
