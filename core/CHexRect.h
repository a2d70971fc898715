#pragma once

#include <iosfwd>

// A rectangle of hexes; all four bounds -1 is the empty rectangle.
class CHexRect {
public:
    // Note the argument order: both minima first.
    void Set(int minX, int minY, int maxX, int maxY);
    bool IsEmpty() const;
    // Widens the rectangle to hold (x, y); an empty one becomes that hex.
    void Extend(int x, int y);
    bool Contains(int x, int y) const;
    bool operator==(const CHexRect&) const = default;

    // As text: min x, max x, min y, max y separated by blanks.
    std::istream& Read(std::istream& in);
    std::ostream& Write(std::ostream& out) const;

    int m_minX = -1;
    int m_maxX = -1;
    int m_minY = -1;
    int m_maxY = -1;
};
