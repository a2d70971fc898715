#pragma once

#include "PixelGeometry.h"

#include <QRegion>

#include <vector>

// An area of pixels held as a list of non-overlapping rectangles: what limits
// blits (a clip list) and drawing (a context's clip region).
class CRegion {
public:
    CRegion() = default;
    explicit CRegion(const CPixelRect& rect);
    // The pixels inside a closed polygon (alternate filling).
    static CRegion FromPolygon(const CPixelPoint* points, int count);

    bool IsEmpty() const { return m_area.isEmpty(); }
    bool Contains(int x, int y) const;
    CPixelRect GetBounds() const;
    std::vector<CPixelRect> GetRects() const;

    void Intersect(const CRegion& other) { m_area &= other.m_area; }
    void Subtract(const CRegion& other) { m_area -= other.m_area; }
    void Offset(int dx, int dy) { m_area.translate(dx, dy); }

    const QRegion& AsQRegion() const { return m_area; }
    bool operator==(const CRegion& other) const { return m_area == other.m_area; }

private:
    QRegion m_area;
};
