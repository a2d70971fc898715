#pragma once

#include "CRegion.h"

// A clip list for blits into a surface. While a surface holds a clipper, its
// blits reach only the pixels inside the list; an empty list lets none through.
class CClipper {
public:
    void SetClipList(const CRegion& list) { m_list = list; }
    void ClearClipList() { m_list = CRegion(); }
    const CRegion& GetClipList() const { return m_list; }

private:
    CRegion m_list;
};
