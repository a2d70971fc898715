/*
 * Keeps inclusive bounds that grow one hex at a time from the empty state.
 */
#include "CHexRect.h"

#include <algorithm>
#include <istream>
#include <ostream>

void CHexRect::Set(int minX, int minY, int maxX, int maxY)
{
    m_minX = minX;
    m_maxX = maxX;
    m_minY = minY;
    m_maxY = maxY;
}

bool CHexRect::IsEmpty() const
{
    return m_minX == -1 && m_maxX == -1 && m_minY == -1 && m_maxY == -1;
}

void CHexRect::Extend(int x, int y)
{
    // Without this case the -1 minima would survive std::min: extending an empty rectangle by (5,
    // 7) would leave both minima at -1.
    if (IsEmpty()) {
        Set(x, y, x, y);
        return;
    }
    m_minX = std::min(m_minX, x);
    m_maxX = std::max(m_maxX, x);
    m_minY = std::min(m_minY, y);
    m_maxY = std::max(m_maxY, y);
}

bool CHexRect::Contains(int x, int y) const
{
    return !IsEmpty() && x >= m_minX && x <= m_maxX && y >= m_minY && y <= m_maxY;
}

std::istream& CHexRect::Read(std::istream& in)
{
    // The text order pairs the bounds by axis, unlike the arguments of Set.
    return in >> m_minX >> m_maxX >> m_minY >> m_maxY;
}

std::ostream& CHexRect::Write(std::ostream& out) const
{
    return out << m_minX << ' ' << m_maxX << ' ' << m_minY << ' ' << m_maxY;
}
