/*
 * Checks the hex grid functions against hand-written tables and against results worked out in a
 * second way: breadth-first walks for distances, and bearings between hex centres for directions
 * and arcs. The grid has upright columns in which y grows downward and even columns sit half a row
 * lower than odd ones, so most cases are tried from both column parities. kSix ties the two views
 * together, since its index k stands for the bearing of 60k degrees.
 */
#include "HexGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

namespace {

using D = CHexDirection;

// Clockwise from straight up. The order matters: the tests below use the index as an angle, and
// NeighbourOf() uses the same index for its offsets.
const int kSix[6] = {D::UP, D::UP_RIGHT, D::DOWN_RIGHT, D::DOWN, D::DOWN_LEFT, D::UP_LEFT};

struct Neighbour {
    int x, y;
    int direction;
    int nx, ny;
};

// Every neighbour of one hex in an even and one in an odd column.
const Neighbour kNeighbours[] = {
    {2, 5, D::UP, 2, 4},         {2, 5, D::UP_RIGHT, 3, 5},  {2, 5, D::DOWN_RIGHT, 3, 6},
    {2, 5, D::DOWN, 2, 6},       {2, 5, D::DOWN_LEFT, 1, 6}, {2, 5, D::UP_LEFT, 1, 5},
    {3, 5, D::UP, 3, 4},         {3, 5, D::UP_RIGHT, 4, 4},  {3, 5, D::DOWN_RIGHT, 4, 5},
    {3, 5, D::DOWN, 3, 6},       {3, 5, D::DOWN_LEFT, 2, 5}, {3, 5, D::UP_LEFT, 2, 4},
};

// The neighbour offsets written out independently of the code under test.
void NeighbourOf(int x, int y, int index, int& nx, int& ny)
{
    // Rows follow the order of kSix. Index 1 (up right) leads from (2, 5) to (3, 5) but from (3,
    // 5) to (4, 4), because the odd column sits half a row higher.
    static const int even[6][2] = {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    static const int odd[6][2] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}};
    const int(*offsets)[2] = x % 2 == 1 ? odd : even;
    nx = x + offsets[index][0];
    ny = y + offsets[index][1];
}

// Angle of B seen from A, in degrees clockwise from straight up.
double BearingDegrees(int x1, int y1, int x2, int y2)
{
    const double dx = HexCentreX(x2) - HexCentreX(x1);
    const double dy = HexCentreY(x2, y2) - HexCentreY(x1, y1);
    // The swapped arguments and the minus put zero at straight up and make angles grow clockwise
    // while y grows downward. From (2, 5) to (3, 5), dx is 0.866 and dy is -0.5, which gives 60
    // degrees. Coinciding centres have no bearing, so both callers treat that case before calling.
    double degrees = std::atan2(dx, -dy) * 180.0 / M_PI;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace

TEST(HexGeometry, NeighboursInAllSixDirectionsFromEvenAndOddColumns)
{
    for (const Neighbour& n : kNeighbours) {
        CHexDirection d;
        d.SetBetween(n.x, n.y, n.nx, n.ny);
        EXPECT_EQ(d.GetValue(), n.direction) << n.x << "," << n.y << " -> " << n.nx << "," << n.ny;
        d.SetBetween(n.nx, n.ny, n.x, n.y);
        EXPECT_EQ(d, CHexDirection(n.direction).Opposite()) << "back from " << n.nx << "," << n.ny;
        EXPECT_EQ(HexDistance(n.x, n.y, n.nx, n.ny), 1);
    }
}

TEST(HexGeometry, SetBetweenAnswersNoneForHexesThatAreNotAdjacent)
{
    struct Case {
        int ax, ay, bx, by;
    };
    // Besides the hex itself and hexes two away, these take the offsets of the wrong parity: (2,
    // 5) to (3, 4) would be a step up right from an odd column, but is two steps from an even one.
    for (const Case& c : {Case{2, 5, 2, 5}, Case{2, 5, 4, 5}, Case{2, 5, 2, 7}, Case{2, 5, 3, 4},
                          Case{3, 5, 4, 6}, Case{2, 5, 1, 4}, Case{3, 5, 2, 6}}) {
        // Starts as a real direction, so a NONE afterwards must have been set by the call.
        CHexDirection d(D::UP);
        d.SetBetween(c.ax, c.ay, c.bx, c.by);
        EXPECT_EQ(d.GetValue(), D::NONE) << c.ax << "," << c.ay << " -> " << c.bx << "," << c.by;
    }
}

TEST(HexGeometry, DistanceCases)
{
    struct Case {
        int x1, y1, x2, y2;
        int distance;
    };
    // Each column step can also gain half a row. From (5, 5) to (1, 9) the four column steps cover
    // two of the four rows, and two more steps down make 6; from (0, 0) to (4, 2) the columns
    // cover both rows, so 4 is enough.
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 0, 1, 1, 1}, {1, 1, 2, 0, 1}, {1, 1, 2, 2, 2},
        {0, 0, 0, 5, 5}, {0, 0, 4, 0, 4}, {0, 0, 4, 2, 4}, {0, 0, 4, 3, 5}, {5, 5, 1, 3, 4},
        {5, 5, 1, 9, 6}, {3, 2, 3, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDistance(c.x1, c.y1, c.x2, c.y2), c.distance)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_EQ(HexDistance(c.x2, c.y2, c.x1, c.y1), c.distance) << "the other way round";
    }
}

TEST(HexGeometry, DistanceCountsTheStepsOfAShortestWalk)
{
    // Breadth-first walks over a wide board give the step counts between the
    // hexes of its middle; every walk that short stays on the board.
    const int size = 52;
    // Both bounds leave 20 hexes to the edge of the board (20 - 0 and 51 - 31), while two tested
    // hexes are at most 17 steps apart: 11 columns plus the 6 rows those do not cover.
    const int low = 20, high = 32;
    // Column 20 is even, 25 and 31 are odd, so walks start from both parities.
    for (int sx : {low, low + 5, high - 1})
        for (int sy : {low, low + 6}) {
            std::vector<int> steps(size * size, -1);
            std::deque<std::pair<int, int>> queue{{sx, sy}};
            steps[sx * size + sy] = 0;
            while (!queue.empty()) {
                // A copy, not a reference: pop_front() destroys the element that a reference would
                // still name.
                const auto [x, y] = queue.front();
                queue.pop_front();
                for (int i = 0; i < 6; ++i) {
                    int nx, ny;
                    NeighbourOf(x, y, i, nx, ny);
                    // A count of 0 or more marks a visited hex. Breadth-first order reaches a hex
                    // first by a shortest walk, so the first count must stand.
                    if (nx < 0 || ny < 0 || nx >= size || ny >= size || steps[nx * size + ny] >= 0)
                        continue;
                    steps[nx * size + ny] = steps[x * size + y] + 1;
                    queue.push_back({nx, ny});
                }
            }
            for (int x = low; x < high; ++x)
                for (int y = low; y < high; ++y)
                    EXPECT_EQ(HexDistance(sx, sy, x, y), steps[x * size + y])
                        << sx << "," << sy << " -> " << x << "," << y;
        }
}

TEST(HexGeometry, DirectionsTowardCases)
{
    struct Case {
        int x1, y1, x2, y2;
        int first, second;
    };
    // The two answers differ when the bearing falls on the boundary of two sectors; the first is
    // then the counter-clockwise one. From (0, 0) to (2, 0) the bearing is 90 degrees, between
    // UP_RIGHT and DOWN_RIGHT. A hex has no direction toward itself, hence NONE twice.
    const Case cases[] = {
        {0, 0, 2, 0, D::UP_RIGHT, D::DOWN_RIGHT},
        {0, 3, 1, 2, D::UP, D::UP_RIGHT},
        {0, 3, 1, 1, D::UP, D::UP},
        {4, 4, 4, 4, D::NONE, D::NONE},
        {4, 4, 4, 1, D::UP, D::UP},
        {4, 4, 4, 9, D::DOWN, D::DOWN},
        {4, 4, 2, 4, D::DOWN_LEFT, D::UP_LEFT},
        {4, 4, 3, 4, D::UP_LEFT, D::UP_LEFT},
        {5, 4, 4, 4, D::DOWN_LEFT, D::DOWN_LEFT},
        {5, 4, 6, 4, D::DOWN_RIGHT, D::DOWN_RIGHT},
        {4, 4, 3, 3, D::UP_LEFT, D::UP},
        {4, 4, 3, 6, D::DOWN, D::DOWN_LEFT},
        {4, 4, 5, 6, D::DOWN_RIGHT, D::DOWN},
        {4, 4, 5, 5, D::DOWN_RIGHT, D::DOWN_RIGHT},
    };
    for (const Case& c : cases) {
        CHexDirection first, second;
        DirectionsToward(c.x1, c.y1, c.x2, c.y2, first, second);
        EXPECT_EQ(first.GetValue(), c.first) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_EQ(second.GetValue(), c.second) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST(HexGeometry, DirectionsTowardMatchesTheBearingOfTheHexCentres)
{
    // The sector of direction k spans 60k - 30 to 60k + 30 degrees from up;
    // a bearing on a boundary belongs to both neighbouring sectors.
    for (int x1 : {6, 7})
        for (int x2 = 0; x2 < 14; ++x2)
            for (int y2 = 0; y2 < 14; ++y2) {
                if (x2 == x1 && y2 == 7)
                    continue;
                // The added half sector makes sector k run from k to k + 1. A bearing of 90 gives
                // t = 2.0, a boundary, so first is kSix[1] and second kSix[2].
                const double t = BearingDegrees(x1, 7, x2, y2) / 60.0 + 0.5;
                const double nearest = std::round(t);
                int first, second;
                // Boundary bearings come out of atan2 with rounding errors, so an exact comparison
                // would miss some of them.
                if (std::fabs(t - nearest) < 1e-9) {
                    first = kSix[(static_cast<int>(nearest) + 5) % 6];
                    second = kSix[static_cast<int>(nearest) % 6];
                } else {
                    // The remainder wraps the part of the UP sector left of straight up: 345
                    // degrees gives t = 6.25, floor 6, index 0.
                    first = second = kSix[static_cast<int>(std::floor(t)) % 6];
                }
                CHexDirection a, b;
                DirectionsToward(x1, 7, x2, y2, a, b);
                EXPECT_EQ(a.GetValue(), first) << x1 << ",7 -> " << x2 << "," << y2;
                EXPECT_EQ(b.GetValue(), second) << x1 << ",7 -> " << x2 << "," << y2;
            }
}

TEST(HexGeometry, FacingArcIsTheHundredAndTwentyDegreesAroundTheFacing)
{
    for (int k = 0; k < 6; ++k)
        for (int x1 : {6, 7})
            for (int x2 = 0; x2 < 14; ++x2)
                for (int y2 = 0; y2 < 14; ++y2) {
                    // The hex itself counts as inside for each of the six facings, although it has
                    // no bearing.
                    bool inside = x2 == x1 && y2 == 7;
                    if (!inside) {
                        const double off = std::fabs(BearingDegrees(x1, 7, x2, y2) - 60.0 * k);
                        // Takes the shorter way round the circle: a bearing of 330 is 30 degrees
                        // off facing 0, not 330. Both edges of the arc belong to it, and the small
                        // allowance keeps rounding from dropping hexes that lie exactly 60 degrees
                        // off.
                        inside = std::min(off, 360.0 - off) <= 60.0 + 1e-9;
                    }
                    EXPECT_EQ(IsInFacingArc(x1, 7, kSix[k], x2, y2), inside)
                        << "facing " << kSix[k] << " from " << x1 << ",7 to " << x2 << "," << y2;
                }
}

TEST(HexGeometry, NoFacingHasNoArc)
{
    // The third value joins two directions and so is no single facing. The target range includes
    // (4, 4) itself, which is outside here although a real facing would include it.
    for (int facing : {0, int(D::NONE), D::UP | D::DOWN})
        for (int x2 = 2; x2 < 7; ++x2)
            for (int y2 = 2; y2 < 7; ++y2)
                EXPECT_FALSE(IsInFacingArc(4, 4, facing, x2, y2)) << facing;
}

TEST(HexGeometry, NearerDirection)
{
    struct Case {
        int a, b, current;
        int expected;
    };
    // The direction needing fewer 60-degree turns from current wins, and a tie goes to the first:
    // from UP, DOWN is three turns away and UP_LEFT one, while UP_RIGHT and UP_LEFT tie at one. If
    // either candidate is NONE, current is returned.
    const Case cases[] = {
        {D::UP_RIGHT, D::UP_LEFT, D::UP, D::UP_RIGHT},
        {D::UP, D::DOWN, D::UP, D::UP},
        {D::DOWN, D::UP_LEFT, D::UP, D::UP_LEFT},
        {D::DOWN_RIGHT, D::UP_LEFT, D::UP, D::UP_LEFT},
        {D::DOWN_RIGHT, D::DOWN_LEFT, D::UP, D::DOWN_RIGHT},
        {D::DOWN, D::DOWN, D::UP, D::DOWN},
        {D::UP, D::UP_RIGHT, D::UP_LEFT, D::UP},
        {D::NONE, D::UP, D::DOWN, D::DOWN},
        {D::UP, D::NONE, D::DOWN, D::DOWN},
        {D::UP, D::DOWN, D::NONE, D::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearerDirection(c.a, c.b, c.current).GetValue(), c.expected)
            << c.a << " " << c.b << " from " << c.current;
}

TEST(HexGeometry, RowSpans)
{
    struct Case {
        int x1, x2;
        int up, down;
    };
    // The expected values are 1.5 rows for each column crossed, shifted by half a row when the
    // parity changes: from 0 to 1 that is 1 up and 2 down, from 1 to 2 the reverse. Swapping the
    // columns therefore swaps up and down, as 1 to 4 and 4 to 1 show.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{0, 1, 1, 2}, Case{1, 2, 2, 1}, Case{0, 2, 3, 3},
                          Case{1, 4, 5, 4}, Case{4, 1, 4, 5}}) {
        EXPECT_EQ(RowSpanUp(c.x1, c.x2), c.up) << c.x1 << " " << c.x2;
        EXPECT_EQ(RowSpanDown(c.x1, c.x2), c.down) << c.x1 << " " << c.x2;
    }
}

TEST(HexGeometry, HexCentres)
{
    // Rows are one unit apart and columns half the square root of 3, which puts all six
    // neighbouring centres at distance 1.
    EXPECT_DOUBLE_EQ(HexCentreX(0), 0.0);
    EXPECT_DOUBLE_EQ(HexCentreX(3), 3 * 0.8660254037844386);
    EXPECT_DOUBLE_EQ(HexCentreY(2, 4), 4.5);
    EXPECT_DOUBLE_EQ(HexCentreY(3, 4), 4.0);
    EXPECT_DOUBLE_EQ(HexCentreY(-1, 4), 4.5) << "a negative odd column counts as even";
}

TEST(HexGeometry, LineThroughHexCentresPassesThroughBoth)
{
    struct Case {
        int x1, y1, x2, y2;
    };
    for (const Case& c : {Case{0, 0, 3, 2}, Case{5, 1, 2, 7}, Case{2, 2, 3, 2}, Case{1, 4, 9, 4}}) {
        double slope, intercept;
        LineThroughHexCentres(c.x1, c.y1, c.x2, c.y2, slope, intercept);
        EXPECT_NEAR(slope * HexCentreX(c.x1) + intercept, HexCentreY(c.x1, c.y1), 1e-12);
        EXPECT_NEAR(slope * HexCentreX(c.x2) + intercept, HexCentreY(c.x2, c.y2), 1e-12);
    }
}

TEST(HexGeometry, LineToASideNeighbourCrossesOnlyTheSharedSideAndItsOpposite)
{
    for (const Neighbour& n : kNeighbours) {
        if (n.nx == n.x)
            continue; // a line needs two columns
        double slope, intercept;
        LineThroughHexCentres(n.x, n.y, n.nx, n.ny, slope, intercept);
        const CHexDirection shared(n.direction);
        // The line extends beyond both centres, so it also leaves the hex through the side
        // opposite the shared one. The other four sides must stay uncrossed.
        for (int d : kSix) {
            const bool expected = d == shared.GetValue() || d == shared.Opposite().GetValue();
            EXPECT_EQ(LineCrossesHexside(d, n.x, n.y, slope, intercept), expected)
                << "side " << d << " of " << n.x << "," << n.y << " toward " << n.direction;
        }
        // The shared side seen from the neighbour, where it carries the opposite direction.
        EXPECT_TRUE(LineCrossesHexside(shared.Opposite(), n.nx, n.ny, slope, intercept));
    }
}

TEST(HexGeometry, ParallelLinesAndNoDirectionNeverCross)
{
    // Along the top and bottom sides of (4, 4).
    EXPECT_FALSE(LineCrossesHexside(D::UP, 4, 4, 0.0, HexCentreY(4, 4) - 0.5));
    EXPECT_FALSE(LineCrossesHexside(D::DOWN, 4, 4, 0.0, HexCentreY(4, 4) + 0.5));
    // Along the Up Right side of (3, 3), from its upper corner to its right one.
    const double xa = HexCentreX(3) + HEX_HALF_SIDE, ya = HexCentreY(3, 3) - 0.5;
    const double xb = HexCentreX(3) + HEX_SIDE_LENGTH, yb = HexCentreY(3, 3);
    // The slope of the side itself. With the matching intercept the line lies right on the side,
    // and still counts as not crossing it.
    const double e = (yb - ya) / (xb - xa);
    EXPECT_FALSE(LineCrossesHexside(D::UP_RIGHT, 3, 3, e, ya - xa * e));
    EXPECT_TRUE(LineCrossesHexside(D::UP_RIGHT, 3, 3, -e, ya + xa * e)) << "the same corner, not parallel";

    // This line passes through the centre of (1, 1): it starts at height 0.5 in column 0 and has
    // risen by 0.5 one column on. So the false below can come only from the direction value.
    double slope, intercept;
    LineThroughHexCentres(0, 0, 3, 2, slope, intercept);
    for (int d : {0, int(D::NONE), D::UP | D::DOWN})
        EXPECT_FALSE(LineCrossesHexside(d, 1, 1, slope, intercept)) << d;
}

TEST(HexGeometry, ALineThroughACornerCrossesBothSidesThatMeetThere)
{
    // The right-hand corner of a hex ends its Up Right and Down Right sides;
    // a shallow line through it must be taken by both, however far out the
    // hex lies, so that a sight line never slips between two sides.
    for (int x = 0; x < 200; ++x)
        for (double slope : {0.1, -0.3, 0.7}) {
            const int y = 3;
            // The right-hand corner lies level with the centre, so this intercept puts the line
            // exactly through it. The rounding error of the product grows with x, which is why
            // columns up to 199 are tried.
            const double cornerX = HexCentreX(x) + HEX_SIDE_LENGTH;
            const double intercept = HexCentreY(x, y) - slope * cornerX;
            EXPECT_TRUE(LineCrossesHexside(D::UP_RIGHT, x, y, slope, intercept)) << x << " " << slope;
            EXPECT_TRUE(LineCrossesHexside(D::DOWN_RIGHT, x, y, slope, intercept)) << x << " " << slope;
        }
}
