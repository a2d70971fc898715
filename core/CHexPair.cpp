/*
 * Streams the pair as two blank-separated integers, so Read takes back Write's output.
 */
#include "CHexPair.h"

#include <istream>
#include <ostream>

std::istream& CHexPair::Read(std::istream& in)
{
    return in >> m_first >> m_second;
}

std::ostream& CHexPair::Write(std::ostream& out) const
{
    return out << m_first << ' ' << m_second;
}
