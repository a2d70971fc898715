#pragma once

#include <string>
#include <vector>

// The command selection of the hex information window: one entry per stack
// position of the shown hex (0 the top unit) with the unit's name, each
// selected or not. It stands where a hidden multiple-selection list box
// would: the frame reads the selected positions from it.
class CUnitSelectionList {
public:
    void Reset() { m_entries.clear(); }
    void AddEntry(const std::string& name) { m_entries.push_back({name, false}); }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const std::string& GetName(int position) const { return m_entries.at(position).name; }

    // False, changing nothing, for a position outside the stack.
    bool SetSelected(int position, bool selected);
    bool Toggle(int position);
    void SelectAll(bool selected);
    bool IsSelected(int position) const;

    // The selected positions, ascending, at most maxCount of them; answers
    // how many were written.
    int GetSelectedItems(int* positions, int maxCount) const;
    int GetSelectedCount() const;

private:
    struct CEntry {
        std::string name;
        bool selected;
    };
    bool IsInside(int position) const { return position >= 0 && position < GetCount(); }

    std::vector<CEntry> m_entries;
};
