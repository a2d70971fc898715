#pragma once

#include <vector>

class CGameCore;

// Units of one hex kept by their order-of-battle ids. Stack positions read
// before an action that may eliminate, retreat or reorder units would name
// other units after it; these are found again before each use, and the
// units no longer in the hex are dropped.
class CKeptUnits {
public:
    // The units at the 1-based stack positions of the hex (0 the last
    // unit); positions naming no unit are left out.
    CKeptUnits(const CGameCore& game, int x, int y, const int* positions, int count);

    // The kept units still in the hex, in the order kept, as their 1-based
    // stack positions now; answers the count (at most the count kept).
    int FindPositions(const CGameCore& game, int x, int y, int* positions) const;
    int GetCount() const { return static_cast<int>(m_ids.size()); }

private:
    std::vector<int> m_ids;
};
