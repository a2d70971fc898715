/*
 * Animates a dashed tracer one step per Tick. Start stores the line and resets the counters, and
 * GetSegment then works out each dash from its number alone. Tick saves the picture under a dash
 * before drawing it, and once drawing is finished it restores one saved box per call, oldest
 * first. The drawn and erased counters, taken modulo the slot count, choose the background and
 * pen. ClipStart is independent of this state.
 */
#include "CTracerLine.h"

#include "CDrawContext.h"
#include "Colour.h"

#include <algorithm>
#include <cstdlib>

CTracerLine::CTracerLine(const CDrawContext& compatible)
    : m_pens{CPenObject(PEN_SOLID, 1, MakeColour(0xF5, 0xA0, 0x00)),
             CPenObject(PEN_SOLID, 1, MakeColour(0xF5, 0xBE, 0x00)),
             CPenObject(PEN_SOLID, 1, MakeColour(0xF5, 0xB4, 0x00)),
             CPenObject(PEN_SOLID, 1, MakeColour(0xF5, 0xAA, 0x00))}
{
    for (auto& background : m_backgrounds)
        background = std::make_unique<CBackgroundSaver>(compatible, BOX, BOX);
}

CTracerLine::~CTracerLine() = default;

void CTracerLine::Start(int x1, int y1, int x2, int y2, int segmentLength)
{
    m_start = {x1, y1};
    m_end = {x2, y2};
    // At 12 pixels plus a margin of one, a segment just fits the 14-pixel box that is saved; a
    // longer one would leave traces after erasing.
    m_length = std::clamp(segmentLength, 1, MAX_SEGMENT);
    // The longer axis leads, so the other offset never exceeds it and GetSegment divides by a
    // non-zero span for any line with length.
    m_xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    m_drawn = 0;
    m_erased = 0;
    // A line of no length has no slope and no segments.
    m_finished = x1 == x2 && y1 == y2;
}

bool CTracerLine::GetSegment(int k, CPixelPoint& from, CPixelPoint& to) const
{
    const int major = m_xMajor ? m_end.x - m_start.x : m_end.y - m_start.y;
    const int minor = m_xMajor ? m_end.y - m_start.y : m_end.x - m_start.x;
    const int span = std::abs(major);
    // Dashes and gaps are equally long. From (0, 0) to (100, 50) with length 10, segment 1 covers
    // 20 to 30 along x, from (20, 10) to (30, 15); segment 5 would end at 110, past the span of
    // 100, and is refused.
    const int a = 2 * k * m_length;
    const int b = a + m_length;
    if (b > span)
        return false;
    const int sign = major < 0 ? -1 : 1;
    const auto point = [&](int along) {
        const int m = sign * along;
        const int n = minor * along / span;
        return m_xMajor ? CPixelPoint{m_start.x + m, m_start.y + n} : CPixelPoint{m_start.x + n, m_start.y + m};
    };
    from = point(a);
    to = point(b);
    return true;
}

bool CTracerLine::Tick(CDrawContext& dc)
{
    // Tested before drawing, so the tick that finishes the drawing erases nothing yet. With two
    // segments drawn, the third tick finds the end and the fourth and fifth erase.
    if (m_finished && m_erased < m_drawn) {
        m_backgrounds[m_erased % SLOTS]->Restore(dc);
        ++m_erased;
    }
    if (!m_finished) {
        CPixelPoint from;
        CPixelPoint to;
        if (!GetSegment(m_drawn, from, to)) {
            m_finished = true;
        } else {
            const int slot = m_drawn % SLOTS;
            const CPixelRect box =
                CPixelRect::FromSize(std::min(from.x, to.x) - 1, std::min(from.y, to.y) - 1, BOX, BOX);
            // The save must precede the drawing, or Restore would put the segment itself back.
            m_backgrounds[slot]->Save(dc, box);
            const CPenObject* old = dc.SelectPen(&m_pens[slot]);
            dc.MoveTo(from.x, from.y);
            dc.LineTo(to.x, to.y);
            dc.SelectPen(old);
            ++m_drawn;
            // Nothing is erased while drawing goes on, so this stops after four segments, before a
            // fifth would overwrite a background still needed.
            if (m_drawn == m_erased + SLOTS)
                m_finished = true;
        }
    }
    return m_erased < m_drawn;
}

CPixelPoint CTracerLine::ClipStart(CPixelPoint start, CPixelPoint end, const CPixelRect& rect)
{
    // Only along the axes the line runs on: a vertical line keeps its x.
    CPixelPoint p = start;
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    // The right edge is exclusive, hence right - 1. From (-10, 0) toward (10, 20) with left at 0,
    // y becomes 20 * 10 / 20 = 10. The product is taken in long long so that it cannot overflow
    // int.
    if (dx != 0 && (p.x < rect.left || p.x >= rect.right)) {
        const int edge = p.x < rect.left ? rect.left : rect.right - 1;
        p.y = start.y + static_cast<int>(static_cast<long long>(dy) * (edge - start.x) / dx);
        p.x = edge;
    }
    // Tests the point already moved, but computes from the original start, so the first step's
    // rounding is not carried over.
    if (dy != 0 && (p.y < rect.top || p.y >= rect.bottom)) {
        const int edge = p.y < rect.top ? rect.top : rect.bottom - 1;
        p.x = start.x + static_cast<int>(static_cast<long long>(dx) * (edge - start.y) / dy);
        p.y = edge;
    }
    return p;
}
