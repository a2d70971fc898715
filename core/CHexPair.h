#pragma once

#include "CLinkedList.h"

#include <iosfwd>

// A hex position {x = column, y = place in the column}, (-1, -1) for none,
// or a pair {value, owner}. As text: the two numbers separated by a blank.
class CHexPair {
public:
    CHexPair() = default;
    CHexPair(int first, int second) : m_first(first), m_second(second) {}

    int GetX() const { return m_first; }
    int GetY() const { return m_second; }
    bool IsNone() const { return m_first == -1 && m_second == -1; }
    bool operator==(const CHexPair&) const = default;

    std::istream& Read(std::istream& in);
    std::ostream& Write(std::ostream& out) const;

    int m_first = -1;
    int m_second = -1;
};

using CHexList = CLinkedList<CHexPair>;
