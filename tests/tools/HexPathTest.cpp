/*
 * Tests the helpers that turn waypoints into a walk over hexes and list the hexsides along its
 * left or right hand. Routes made by RouteThrough are fed to GetSidesAlongPath, and its result is
 * judged by geometry: SideEnds turns a hexside into two corner points, so neighbouring sides can
 * be tested for a common corner. Smaller tables cover the parsing of a hex and the step to a
 * neighbour.
 */
#include "HexPath.h"

#include "HexGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using CPoint = std::pair<double, double>;

// The two corners that bound a hexside, from the hex's centre.
std::pair<CPoint, CPoint> SideEnds(const CHexside& side)
{
    // A hex is 1 high, so its flat top and bottom lie 0.5 from the centre, and y grows downwards.
    // The left and right corners lie one side length from the centre, the other four half a side
    // length.
    const double x = HexCentreX(side.hex.GetX());
    const double y = HexCentreY(side.hex.GetX(), side.hex.GetY());
    const double s = HEX_SIDE_LENGTH;
    const double h = HEX_HALF_SIDE;
    // The corners run clockwise: the second corner of a side is the first of the next, and the
    // default case, up left, closes the ring.
    switch (side.direction.GetValue()) {
    case CHexDirection::UP:
        return {{x - h, y - 0.5}, {x + h, y - 0.5}};
    case CHexDirection::UP_RIGHT:
        return {{x + h, y - 0.5}, {x + s, y}};
    case CHexDirection::DOWN_RIGHT:
        return {{x + s, y}, {x + h, y + 0.5}};
    case CHexDirection::DOWN:
        return {{x + h, y + 0.5}, {x - h, y + 0.5}};
    case CHexDirection::DOWN_LEFT:
        return {{x - h, y + 0.5}, {x - s, y}};
    default:
        return {{x - s, y}, {x - h, y - 0.5}};
    }
}

bool SamePoint(const CPoint& a, const CPoint& b)
{
    // A corner shared by two hexes is computed from two different centres, so rounding may leave a
    // tiny difference that an exact comparison would reject.
    return std::abs(a.first - b.first) < 1e-9 && std::abs(a.second - b.second) < 1e-9;
}

bool ShareCorner(const CHexside& a, const CHexside& b)
{
    const auto [a1, a2] = SideEnds(a);
    const auto [b1, b2] = SideEnds(b);
    // The order of the two corners depends on which hex the side is seen from, hence all four
    // pairings. One side seen from both its hexes counts as sharing a corner too.
    return SamePoint(a1, b1) || SamePoint(a1, b2) || SamePoint(a2, b1) || SamePoint(a2, b2);
}

bool AreNeighbours(const CHexPair& a, const CHexPair& b)
{
    // A hex is at distance 0 from itself, so a path that repeats a hex fails this test.
    return HexDistance(a.GetX(), a.GetY(), b.GetX(), b.GetY()) == 1;
}

TEST(ParseHex, ReadsTwoWholeNumbersAroundOneComma)
{
    // Negative numbers are read as they stand: parsing knows nothing of the map's bounds. The x
    // and y of refused words are not compared.
    const struct {
        const char* word;
        bool ok;
        int x, y;
    } cases[] = {
        {"3,4", true, 3, 4},   {"-1,12", true, -1, 12}, {"3", false, 0, 0},
        {"3,", false, 0, 0},   {",4", false, 0, 0},     {"a,b", false, 0, 0},
        {"3,4x", false, 0, 0}, {"3,,4", false, 0, 0},   {"3,4,5", false, 0, 0},
    };
    for (const auto& c : cases) {
        // No case expects -7, so a parse that reports success without storing a value is noticed.
        CHexPair hex(-7, -7);
        EXPECT_EQ(ParseHex(c.word, hex), c.ok) << c.word;
        if (c.ok) {
            EXPECT_EQ(hex, CHexPair(c.x, c.y)) << c.word;
        }
    }
}

TEST(RouteThrough, JoinsWaypointsWithNeighboursOnly)
{
    const CHexPath waypoints = {{32, 0}, {31, 8}, {30, 12}, {29, 16}, {29, 24}, {27, 43}, {0, 23}};
    const CHexPath path = RouteThrough(waypoints);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), waypoints.front());
    EXPECT_EQ(path.back(), waypoints.back());
    // Waypoint 0 was matched as the front of the path, so the search starts at 1. The index moves
    // on just when the awaited waypoint is met; one visited out of order or left out would keep it
    // below 7.
    size_t next = 1;
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_TRUE(AreNeighbours(path[i - 1], path[i])) << i;
        if (next < waypoints.size() && path[i] == waypoints[next])
            ++next;
    }
    EXPECT_EQ(next, waypoints.size()) << "every waypoint lies on the path, in order";
}

TEST(RouteThrough, TakesTheShortestRouteAndBreaksTiesClockwiseFromUp)
{
    // From {0,0}, Up Right is {1,0} and Down Right is {1,1}, both equally near {4,0}. A waypoint
    // repeated at once, as {5,5} is, must not put the hex in the path twice.
    const struct {
        CHexPath waypoints;
        CHexPath path;
    } cases[] = {
        {{{2, 0}, {2, 3}}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        // Along a row the first step from an even column has two equally
        // near neighbours; Up Right comes first.
        {{{0, 0}, {4, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {{{5, 5}, {5, 5}, {5, 6}}, {{5, 5}, {5, 6}}},
    };
    for (const auto& c : cases) {
        const CHexPath path = RouteThrough(c.waypoints);
        EXPECT_EQ(path, c.path);
        const CHexPair& from = c.waypoints.front();
        const CHexPair& to = c.waypoints.back();
        // A path of n hexes has n - 1 steps: {2,0} to {2,3} takes 4 hexes and 3 steps. This works
        // with the ends alone because no waypoint in these cases forces a detour.
        EXPECT_EQ(static_cast<int>(path.size()) - 1,
                  HexDistance(from.GetX(), from.GetY(), to.GetX(), to.GetY()));
    }
}

TEST(GetSidesAlongPath, StraightColumnHasTheTwoSidesFacingOneWay)
{
    const CHexPath path = {{4, 2}, {4, 3}, {4, 4}};
    std::vector<CHexside> left;
    std::vector<CHexside> right;
    ASSERT_TRUE(GetSidesAlongPath(path, true, left));
    ASSERT_TRUE(GetSidesAlongPath(path, false, right));
    // Walking down, the left hand points east.
    std::vector<CHexside> east;
    std::vector<CHexside> west;
    // Sides are expected in walking order, so the upper side of a hex comes before the lower one.
    // The first and last hexes give two sides like the middle one, six for each hand, and the
    // vector comparison checks the order as well.
    for (const CHexPair& hex : path) {
        east.push_back({hex, CHexDirection::UP_RIGHT});
        east.push_back({hex, CHexDirection::DOWN_RIGHT});
        west.push_back({hex, CHexDirection::UP_LEFT});
        west.push_back({hex, CHexDirection::DOWN_LEFT});
    }
    EXPECT_EQ(left, east);
    EXPECT_EQ(right, west);
}

TEST(GetSidesAlongPath, WindingPathGivesOneUnbrokenLineThatNeverCutsThePath)
{
    // The last path is written out by hand and steps up right, up and up left, so it keeps bending
    // to the left and has a clear inner and outer side.
    const CHexPath paths[] = {
        RouteThrough({{32, 0}, {31, 8}, {30, 12}, {29, 16}, {29, 24}, {30, 29}, {27, 43}}),
        RouteThrough({{53, 32}, {45, 34}, {38, 35}, {31, 36}}),
        RouteThrough({{12, 14}, {18, 13}, {24, 15}, {28, 17}}),
        {{10, 10}, {11, 10}, {11, 9}, {10, 8}},
    };
    for (const CHexPath& path : paths)
        for (const bool left : {true, false}) {
            std::vector<CHexside> sides;
            ASSERT_TRUE(GetSidesAlongPath(path, left, sides));
            // Without this an empty or very short list would pass the loops below unnoticed.
            ASSERT_GE(sides.size(), path.size());
            for (size_t i = 1; i < sides.size(); ++i)
                EXPECT_TRUE(ShareCorner(sides[i - 1], sides[i])) << "side " << i << " left " << left;
            for (const CHexside& side : sides) {
                // A side whose far hex is also on the path lies between two path hexes, and a line
                // drawn there would cross the walk.
                const CHexPair across = GetNeighbourHex(side.hex, side.direction);
                for (const CHexPair& hex : path)
                    EXPECT_FALSE(across == hex) << "a side between two hexes of the path";
            }
        }
}

TEST(GetSidesAlongPath, RefusesPathsThatAreNotWalks)
{
    const CHexPath cases[] = {
        {{3, 3}},                 // a single hex has no direction
        {{3, 3}, {3, 5}},         // not neighbours
        {{3, 3}, {3, 4}, {3, 3}}, // turns straight back
    };
    for (const CHexPath& path : cases) {
        std::vector<CHexside> sides;
        // The three paths have 1, 2 and 3 hexes, so the size alone tells which case failed.
        EXPECT_FALSE(GetSidesAlongPath(path, true, sides)) << path.size();
    }
}

TEST(GetNeighbourHex, FollowsTheColumnParity)
{
    // Odd columns sit half a hex higher than even ones. Up Right from {2,5} therefore keeps row 5,
    // while from {3,5} it goes to row 4; Down Left from {3,5} leads back to {2,5}. Swapping the
    // parity would shift every sideways step by a row.
    const struct {
        CHexPair hex;
        int direction;
        CHexPair neighbour;
    } cases[] = {
        {{2, 5}, CHexDirection::UP_RIGHT, {3, 5}},   {{2, 5}, CHexDirection::DOWN_RIGHT, {3, 6}},
        {{3, 5}, CHexDirection::UP_RIGHT, {4, 4}},   {{3, 5}, CHexDirection::DOWN_LEFT, {2, 5}},
        {{3, 5}, CHexDirection::UP, {3, 4}},         {{2, 5}, CHexDirection::UP_LEFT, {1, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNeighbourHex(c.hex, c.direction), c.neighbour) << c.direction;
}

} // namespace
