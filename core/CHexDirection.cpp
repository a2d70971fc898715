/*
 * Does the bit arithmetic of hex directions, where one bit is a direction and several are a set of
 * sides. Turning rotates the six bits as a ring, SetBetween finds the bit from two hex positions,
 * and the index functions convert between bits and 0..5, with 6 standing for everything else.
 */
#include "CHexDirection.h"

#include "HexGeometry.h"

#include <istream>
#include <ostream>

namespace {

const char* const g_directionNames[7] = {
    "Up", "Up Right", "Down Right", "Down", "Down Left", "Up Left", "No",
};

bool IsSet(int value)
{
    return value >= 0 && value <= CHexDirection::ALL;
}

} // namespace

CHexDirection CHexDirection::Opposite() const
{
    switch (m_value) {
    case UP:
        return DOWN;
    case DOWN:
        return UP;
    case UP_RIGHT:
        return DOWN_LEFT;
    case DOWN_LEFT:
        return UP_RIGHT;
    case DOWN_RIGHT:
        return UP_LEFT;
    case UP_LEFT:
        return DOWN_RIGHT;
    default:
        return NONE;
    }
}

CHexDirection CHexDirection::Clockwise() const
{
    // Without this test NONE would turn into a real direction: (128 | 2) & 63 is 2, Up Right.
    if (!IsSet(m_value))
        return *this;
    // The shift by 5 brings the top bit round: Up Left, 32, gives (64 | 1) & 63 = 1, Up.
    return ((m_value << 1) | (m_value >> 5)) & ALL;
}

CHexDirection CHexDirection::CounterClockwise() const
{
    if (!IsSet(m_value))
        return *this;
    return ((m_value >> 1) | (m_value << 5)) & ALL;
}

CHexDirection CHexDirection::Rotate(int steps) const
{
    // The remainder keeps the sign of steps, so -1 stays -1 and becomes five clockwise steps
    // below.
    int clockwiseSteps = steps % 6;
    if (clockwiseSteps < 0)
        clockwiseSteps += 6;
    CHexDirection turned = *this;
    for (int i = 0; i < clockwiseSteps; ++i)
        turned = turned.Clockwise();
    return turned;
}

void CHexDirection::SetBetween(int ax, int ay, int bx, int by)
{
    const int dy = by - ay;
    if (bx == ax) {
        m_value = dy == -1 ? UP : dy == 1 ? DOWN : NONE;
        return;
    }
    if (bx != ax + 1 && bx != ax - 1) {
        m_value = NONE;
        return;
    }
    // Seen from an odd column the hexes beside it sit half a row lower, so
    // the upper side neighbour is one row up; from an even column, level.
    const int upper = IsOddColumn(ax) ? -1 : 0;
    const bool right = bx > ax;
    // From (3, 4), an odd column, upper is -1: (4, 3) is Up Right and (4, 4) is Down Right.
    if (dy == upper)
        m_value = right ? UP_RIGHT : UP_LEFT;
    else if (dy == upper + 1)
        m_value = right ? DOWN_RIGHT : DOWN_LEFT;
    else
        m_value = NONE;
}

std::ostream& operator<<(std::ostream& out, const CHexDirection& direction)
{
    return out << direction.GetValue();
}

std::istream& operator>>(std::istream& in, CHexDirection& direction)
{
    int value = 0;
    if (in >> value)
        direction.Set(value);
    return in;
}

int DirectionIndex(CHexDirection direction)
{
    // Compares the whole value, so a set of two or more sides matches no bit and gives 6.
    for (int i = 0; i < 6; ++i)
        if (direction.GetValue() == 1 << i)
            return i;
    return 6;
}

CHexDirection DirectionFromIndex(int index)
{
    return index >= 0 && index <= 5 ? CHexDirection(1 << index) : CHexDirection(CHexDirection::NONE);
}

CStr GetDirectionName(CHexDirection direction)
{
    return g_directionNames[DirectionIndex(direction)];
}
