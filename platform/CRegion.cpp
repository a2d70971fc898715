/*
 * Wraps QRegion and translates between its rectangles and CPixelRect, so that callers work in
 * pixel rectangles whose right and bottom edges are exclusive.
 */
#include "CRegion.h"

#include <QPolygon>

namespace {
QRect ToQRect(const CPixelRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

CPixelRect FromQRect(const QRect& rect)
{
    // Built from the size because QRect::right() is inclusive: columns 10 up to 30 have width 20,
    // but right() answers 29.
    return CPixelRect::FromSize(rect.x(), rect.y(), rect.width(), rect.height());
}
}

CRegion::CRegion(const CPixelRect& rect)
{
    // An empty rectangle leaves the region empty.
    if (!rect.IsEmpty())
        m_area = QRegion(ToQRect(rect));
}

CRegion CRegion::FromPolygon(const CPixelPoint* points, int count)
{
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    CRegion region;
    region.m_area = QRegion(polygon, Qt::OddEvenFill);
    return region;
}

bool CRegion::Contains(int x, int y) const
{
    return m_area.contains(QPoint(x, y));
}

CPixelRect CRegion::GetBounds() const
{
    return m_area.isEmpty() ? CPixelRect{} : FromQRect(m_area.boundingRect());
}

std::vector<CPixelRect> CRegion::GetRects() const
{
    std::vector<CPixelRect> rects;
    for (const QRect& rect : m_area)
        rects.push_back(FromQRect(rect));
    return rects;
}
