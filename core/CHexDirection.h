#pragma once

#include "CStr.h"

#include <iosfwd>

// One int used either as one direction or as a set of hexsides (any OR of
// the six direction bits). Clockwise order is Up, Up Right, Down Right, Down,
// Down Left, Up Left; NONE (64) is the value after the last and the answer
// for "no direction". The default value is the empty set (0).
class CHexDirection {
public:
    enum : int {
        UP = 1,
        UP_RIGHT = 2,
        DOWN_RIGHT = 4,
        DOWN = 8,
        DOWN_LEFT = 16,
        UP_LEFT = 32,
        NONE = 64,
        ALL = 63,
    };

    CHexDirection() = default;
    CHexDirection(int value) : m_value(value) {}

    int GetValue() const { return m_value; }
    void Set(int value) { m_value = value; }
    void Clear() { m_value = 0; }
    bool IsEmpty() const { return m_value == 0; }
    // False only for NONE: the test that ends a loop over the six directions.
    bool IsValid() const { return m_value != NONE; }
    // Steps to the next direction clockwise from Up; after Up Left comes NONE.
    void Next() { m_value *= 2; }

    // The copies below leave this direction unchanged. They are meant for
    // single directions; NONE stays NONE, and a set turns bit by bit.
    CHexDirection Opposite() const;         // NONE for anything but one direction
    CHexDirection Clockwise() const;        // Up Left -> Up
    CHexDirection CounterClockwise() const; // Up -> Up Left
    CHexDirection Rotate(int steps) const;  // > 0 clockwise, < 0 counter-clockwise

    void Add(int bits) { m_value |= bits; }
    void Remove(int bits) { m_value &= ~bits; }
    bool Contains(int bits) const { return (m_value & bits) != 0; } // any of the bits

    // The direction from hex A to the adjacent hex B; NONE when B is not
    // adjacent (also when B is A).
    void SetBetween(int ax, int ay, int bx, int by);

    // Map-file form: one character, the set plus 32 (a blank is the empty set).
    void SetFromMapChar(char c) { m_value = static_cast<signed char>(c) - 32; }
    char GetMapChar() const { return static_cast<char>(32 + m_value); }

    bool operator==(const CHexDirection&) const = default;

private:
    int m_value = 0;
};

// Written and read as a decimal int.
std::ostream& operator<<(std::ostream& out, const CHexDirection& direction);
std::istream& operator>>(std::istream& in, CHexDirection& direction);

// 0 (Up) .. 5 (Up Left); 6 for anything that is not one of the six.
int DirectionIndex(CHexDirection direction);
// 1 << index for 0..5; NONE from 6 on (and for a negative index).
CHexDirection DirectionFromIndex(int index);
// "Up" .. "Up Left"; "No" for anything that is not one of the six.
CStr GetDirectionName(CHexDirection direction);
