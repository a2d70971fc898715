/*
 * Checks a hex direction that doubles as a set of hexsides: six single-bit values, their unions,
 * and a separate NONE value of 64. The tests go through stepping, turning, set operations, index
 * and name lookup, and the map-character and stream forms. Functions that need exactly one side
 * answer NONE, 6 or "No" for an empty set or a union, while the one-step turns also work on a
 * union.
 */
#include "CHexDirection.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using D = CHexDirection;

// Clockwise from Up; the position in this table is the index that DirectionIndex is expected to
// return.
const int kSix[6] = {D::UP, D::UP_RIGHT, D::DOWN_RIGHT, D::DOWN, D::DOWN_LEFT, D::UP_LEFT};

} // namespace

TEST(CHexDirection, NextVisitsTheSixDirectionsClockwiseFromUp)
{
    int visited = 0;
    for (CHexDirection d(D::UP); d.IsValid(); d.Next()) {
        // Stops the test before kSix is read past its end if Next fails to turn invalid after Up
        // Left.
        ASSERT_LT(visited, 6);
        EXPECT_EQ(d.GetValue(), kSix[visited]);
        EXPECT_EQ(DirectionIndex(d), visited);
        EXPECT_EQ(DirectionFromIndex(visited), d);
        ++visited;
    }
    EXPECT_EQ(visited, 6);
}

TEST(CHexDirection, TurningAndOpposites)
{
    struct Case {
        int d;
        int opposite;
        int clockwise;
        int counterClockwise;
    };
    // The NONE row pins that turning no direction still gives no direction, rather than moving its
    // bit to some side.
    const Case cases[] = {
        {D::UP, D::DOWN, D::UP_RIGHT, D::UP_LEFT},
        {D::UP_RIGHT, D::DOWN_LEFT, D::DOWN_RIGHT, D::UP},
        {D::DOWN_RIGHT, D::UP_LEFT, D::DOWN, D::UP_RIGHT},
        {D::DOWN, D::UP, D::DOWN_LEFT, D::DOWN_RIGHT},
        {D::DOWN_LEFT, D::UP_RIGHT, D::UP_LEFT, D::DOWN},
        {D::UP_LEFT, D::DOWN_RIGHT, D::UP, D::DOWN_LEFT},
        {D::NONE, D::NONE, D::NONE, D::NONE},
    };
    for (const Case& c : cases) {
        const CHexDirection d(c.d);
        EXPECT_EQ(d.Opposite().GetValue(), c.opposite) << c.d;
        EXPECT_EQ(d.Clockwise().GetValue(), c.clockwise) << c.d;
        EXPECT_EQ(d.CounterClockwise().GetValue(), c.counterClockwise) << c.d;
        EXPECT_EQ(d.GetValue(), c.d) << "the copies leave the direction alone";
    }
    // Opposite needs exactly one side, so the empty set and a pair both give NONE, unlike
    // Clockwise, which turns a pair.
    EXPECT_EQ(CHexDirection(0).Opposite().GetValue(), D::NONE);
    EXPECT_EQ(CHexDirection(D::UP | D::DOWN).Opposite().GetValue(), D::NONE);
}

TEST(CHexDirection, Rotate)
{
    struct Case {
        int d;
        int steps;
        int expected;
    };
    // Steps wrap modulo 6 both ways. Up Right is index 1, and 1 - 8 = -7 wraps to 5, Up Left; Down
    // is index 3, and 3 - 13 = -10 wraps to 2, Down Right. In C++ the remainder of a negative
    // number is not positive, so the negative rows matter.
    const Case cases[] = {
        {D::UP, -1, D::UP_LEFT},   {D::UP, 7, D::UP_RIGHT},     {D::UP, 6, D::UP},
        {D::UP, 0, D::UP},         {D::UP, 3, D::DOWN},         {D::DOWN_LEFT, 2, D::UP},
        {D::UP_RIGHT, -8, D::UP_LEFT}, {D::DOWN, -13, D::DOWN_RIGHT},
        {D::NONE, 1, D::NONE},     {D::NONE, -5, D::NONE},      {D::NONE, 12, D::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHexDirection(c.d).Rotate(c.steps).GetValue(), c.expected)
            << c.d << " by " << c.steps;
}

TEST(CHexDirection, SetsOfHexsides)
{
    CHexDirection set;
    EXPECT_TRUE(set.IsEmpty());
    // The empty set is valid; it is NONE that is not, as the last check of this test shows.
    EXPECT_TRUE(set.IsValid());
    set.Add(D::UP | D::DOWN_LEFT);
    EXPECT_TRUE(set.Contains(D::UP));
    // One shared side is enough: Down is not in the set, but Down Left is.
    EXPECT_TRUE(set.Contains(D::DOWN | D::DOWN_LEFT));
    EXPECT_FALSE(set.Contains(D::DOWN | D::UP_RIGHT));
    // Removing Down, which is absent, has no effect on the rest.
    set.Remove(D::UP | D::DOWN);
    EXPECT_EQ(set.GetValue(), D::DOWN_LEFT);
    // A set turns as a whole.
    EXPECT_EQ(CHexDirection(D::UP | D::UP_LEFT).Clockwise().GetValue(), D::UP | D::UP_RIGHT);
    // Up wraps round to Up Left (1 to 32) while Down moves to Down Right (8 to 4).
    EXPECT_EQ(CHexDirection(D::UP | D::DOWN).CounterClockwise().GetValue(),
              D::UP_LEFT | D::DOWN_RIGHT);
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(CHexDirection(D::NONE).IsValid());
}

TEST(CHexDirection, IndexOfAnythingButOneDirectionIsSix)
{
    // In turn: the empty set, two sides, all six sides, NONE, a bit beyond NONE, and a negative
    // value with all its bits set.
    for (int value : {0, 3, 63, 64, 128, -1})
        EXPECT_EQ(DirectionIndex(value), 6) << value;
    for (int index : {6, 7, 100, -1})
        EXPECT_EQ(DirectionFromIndex(index).GetValue(), D::NONE) << index;
}

TEST(CHexDirection, Names)
{
    const char* const names[] = {"Up", "Up Right", "Down Right", "Down", "Down Left", "Up Left"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GetDirectionName(kSix[i]), names[i]);
    EXPECT_EQ(GetDirectionName(D::NONE), "No");
    EXPECT_EQ(GetDirectionName(0), "No");
    EXPECT_EQ(GetDirectionName(D::UP | D::DOWN), "No");
}

TEST(CHexDirection, MapCharacterIsTheSetPlus32)
{
    struct Case {
        char c;
        int set;
    };
    // The offset of 32 makes the empty set a space and keeps the sets printable: ')' is 41, so 9,
    // Up (1) with Down (8); '_' is 95, so 63, all six sides.
    for (const Case& c : {Case{' ', 0}, Case{'!', D::UP}, Case{'"', D::UP_RIGHT},
                          Case{'(', D::DOWN}, Case{')', D::UP | D::DOWN}, Case{'_', D::ALL}}) {
        // Starting from NONE shows that the character replaces the old value instead of adding to
        // it.
        CHexDirection d(D::NONE);
        d.SetFromMapChar(c.c);
        EXPECT_EQ(d.GetValue(), c.set) << c.c;
        EXPECT_EQ(CHexDirection(c.set).GetMapChar(), c.c) << c.set;
    }
}

TEST(CHexDirection, StreamsAsADecimalInt)
{
    std::ostringstream out;
    out << CHexDirection(D::DOWN_LEFT) << ' ' << CHexDirection(D::NONE);
    EXPECT_EQ(out.str(), "16 64");

    std::istringstream in(out.str() + " x");
    CHexDirection first, second, third(D::UP);
    in >> first >> second;
    EXPECT_EQ(first.GetValue(), D::DOWN_LEFT);
    EXPECT_EQ(second.GetValue(), D::NONE);
    // The "x" is no number. A failed stream read into an int stores 0, so the direction has to be
    // assigned after the read is known to have worked.
    EXPECT_FALSE(in >> third);
    EXPECT_EQ(third.GetValue(), D::UP) << "a failed read keeps the value";
}
