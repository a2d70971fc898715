/*
 * Works out a broad arrow's outline in ground coordinates, along and across its direction, then
 * turns it into screen pixels and draws it as one polyline.
 */
#include "CArrowPainter.h"

#include "CBrushObject.h"
#include "CDrawContext.h"

#include <cmath>

CArrowPainter::CArrowPainter(CDrawContext& dc, const CPenObject& pen, bool halfHeight)
    : m_dc(dc), m_pen(pen), m_halfHeight(halfHeight)
{
}

void CArrowPainter::Draw(int x1, int y1, int x2, int y2, int width)
{
    const double dx = x2 - x1;
    // In half-height mode screen heights are doubled to measure on the ground and halved again
    // below: (0, 0) to (30, 20) gives dy 40 and length 50, and the tip lands back on (30, 20).
    const double dy = (y2 - y1) * (m_halfHeight ? 2.0 : 1.0);
    const double length = std::hypot(dx, dy);
    const CPenObject* oldPen = m_dc.SelectPen(&m_pen);
    // Without a length there is no direction to divide by. A width of 8 gives radii of 6 and, in
    // half-height mode, 3.
    if (length == 0.0) {
        const CBrushObject hollow = CBrushObject::Hollow();
        const CBrushObject* oldBrush = m_dc.SelectBrush(&hollow);
        const int rx = 3 * width / 4;
        const int ry = m_halfHeight ? rx / 2 : rx;
        m_dc.Ellipse({x1 - rx, y1 - ry, x1 + rx, y1 + ry});
        m_dc.SelectBrush(oldBrush);
        m_dc.SelectPen(oldPen);
        return;
    }
    m_ux = dx / length;
    m_uy = dy / length;
    const double w = width;
    const double frame[8][2] = {{0, w / 2},          {length - w, w / 2}, {length - w, w}, {length, 0},
                                {length - w, -w},    {length - w, -w / 2}, {0, -w / 2},    {0, 0}};
    CPixelPoint points[8];
    for (int i = 0; i < 8; ++i) {
        const double along = frame[i][0];
        const double across = frame[i][1];
        const double sx = along * m_ux - across * m_uy;
        const double sy = (along * m_uy + across * m_ux) * (m_halfHeight ? 0.5 : 1.0);
        points[i] = {x1 + static_cast<int>(std::lround(sx)), y1 + static_cast<int>(std::lround(sy))};
    }
    m_dc.Polyline(points, 8);
    m_dc.SelectPen(oldPen);
}
